/*
 * Loads, saves and deletes report definitions spread over a header table, a column table and a
 * filter table that share the definition's key. A definition in design has rows only in the last
 * two, under kDefinicionEnCurso, where escribeEnCurso puts them. On its first save guarda creates
 * the header and moves those rows to the new key, so escribeEnCurso has to come before it. The
 * columns and filters held in the object itself are filled by carga and not written by guarda.
 */
#include "genealogy/DefinicionDatosGen.h"

namespace genealogy::datosgen {

namespace {

// No position is stored: carga sorts by the rows' own key, so inserting in list order is what
// keeps the column order. The callers delete the old rows first and hold the transaction.
void insertaColumnas(db::Database& bd, qint64 id, const QVector<ColumnaDatosGen>& columnas) {
  for (const ColumnaDatosGen& c : columnas)
    bd.insert(QStringLiteral("T_INFORMEDATOSGEN_CONF"),
              {{"idinforme", id}, {"nombre", c.nombre}, {"campo", c.campo}, {"tamano", c.tamano}});
}

}  // namespace

DefinicionDatosGen DefinicionDatosGen::carga(db::Database& bd, qint64 id) {
  DefinicionDatosGen d;
  d.id = id;
  // The definition in design has no header, so existe stays false and the header members keep
  // their defaults. A key that is not found ends the same way, without an error.
  if (id != kDefinicionEnCurso) {
    db::Snapshot s = bd.snapshot(QStringLiteral("SELECT * FROM T_INFORMES_DATOS_GENEALOGIA WHERE idinforme = ?"), {id});
    if (!s.eof()) {
      d.existe = true;
      d.nombre = s.campo("Nombre").toString();
      d.orden = s.campo("Orden").toString();
      d.observaciones = s.campo("observaciones").toString();
      d.cuartilla = s.campo("cuartilla").toBool();
      d.vertical = s.campo("vertical").toBool();
      d.siete = s.campo("siete").toBool();
      d.fechacreacion = s.campo("fechacreacion").toDate();
    }
  }
  db::Snapshot c = bd.snapshot(
      QStringLiteral("SELECT nombre, campo, tamano FROM T_INFORMEDATOSGEN_CONF WHERE idinforme = ? "
                     "ORDER BY A_InformeDatosGen_Conf"),
      {id});
  for (; !c.eof(); c.moveNext())
    d.columnas.append({c.campo("nombre").toString(), c.campo("campo").toString(), c.campo("tamano").toDouble()});
  db::Snapshot f = bd.snapshot(QStringLiteral("SELECT * FROM T_INFOCONSFILTRO WHERE a_informe = ? LIMIT 1"), {id});
  if (!f.eof()) {
    PreguntasFiltro& p = d.filtros;
    // Tells a row with every flag false, which asks for no filter, from a missing row, which
    // offers them all.
    p.hay = true;
    p.fechabaja = f.campo("fechabaja").toBool();
    p.fechanacimiento = f.campo("fechanacimiento").toBool();
    p.vivos = f.campo("Vivos").toBool();
    p.crotal = f.campo("crotal").toBool();
    p.guarismo = f.campo("guarismo").toBool();
    p.sexo = f.campo("sexo").toBool();
    p.numero = f.campo("numero").toBool();
  }
  return d;
}

void DefinicionDatosGen::escribeEnCurso(db::Database& bd, const QVector<ColumnaDatosGen>& columnas,
                                        const PreguntasFiltro& p) {
  bd.transaccion([&] {
    // Without these deletes a second write would add its columns after those of the previous
    // design.
    bd.execute(QStringLiteral("DELETE FROM T_INFORMEDATOSGEN_CONF WHERE idinforme = ?"), {kDefinicionEnCurso});
    bd.execute(QStringLiteral("DELETE FROM T_INFOCONSFILTRO WHERE a_informe = ?"), {kDefinicionEnCurso});
    insertaColumnas(bd, kDefinicionEnCurso, columnas);
    // The row is written even when every flag is false, so carga later reads it back with hay set;
    // p.hay itself is not stored.
    bd.insert(QStringLiteral("T_INFOCONSFILTRO"),
              {{"a_informe", kDefinicionEnCurso},
               {"fechabaja", p.fechabaja},
               {"fechanacimiento", p.fechanacimiento},
               {"Vivos", p.vivos},
               {"crotal", p.crotal},
               {"guarismo", p.guarismo},
               {"sexo", p.sexo},
               {"numero", p.numero}});
  });
}

void DefinicionDatosGen::guarda(db::Database& bd) {
  // An invalid date is stored as NULL.
  const QVariant fecha = fechacreacion.isValid() ? QVariant(fechacreacion) : QVariant();
  if (id != kDefinicionEnCurso) {
    // observaciones is left out so that the stored notes survive. Columns and filters are not
    // touched here either; reescribeColumnas replaces the columns.
    bd.update(QStringLiteral("T_INFORMES_DATOS_GENEALOGIA"), QStringLiteral("idinforme"), id,
              {{"Nombre", nombre},
               {"Orden", orden},
               {"cuartilla", cuartilla},
               {"fechacreacion", fecha},
               {"vertical", vertical},
               {"siete", siete}});
    return;
  }
  // The new key is held apart and reaches id only after the transaction. If that throws, id is
  // still -1 and another attempt creates the definition instead of updating a row that does not
  // exist.
  qint64 nuevo = 0;
  bd.transaccion([&] {
    nuevo = bd.insert(QStringLiteral("T_INFORMES_DATOS_GENEALOGIA"), {{"Nombre", nombre},
                                                                       {"Orden", orden},
                                                                       {"observaciones", observaciones},
                                                                       {"cuartilla", cuartilla},
                                                                       {"fechacreacion", fecha},
                                                                       {"vertical", vertical},
                                                                       {"siete", siete}});
    // The rows change owner rather than being copied: with a new key of 12, those under -1 become
    // 12 and nothing is left under -1 for the next design.
    bd.execute(QStringLiteral("UPDATE T_INFORMEDATOSGEN_CONF SET idinforme = ? WHERE idinforme = ?"),
               {nuevo, kDefinicionEnCurso});
    bd.execute(QStringLiteral("UPDATE T_INFOCONSFILTRO SET a_informe = ? WHERE a_informe = ?"),
               {nuevo, kDefinicionEnCurso});
  });
  id = nuevo;
}

void DefinicionDatosGen::borra(db::Database& bd, qint64 id) {
  // One transaction, so a failure cannot leave a header without its columns or rows without their
  // header. Called with -1, it discards the columns and filters in design.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFORMEDATOSGEN_CONF WHERE idinforme = ?"), {id});
    bd.execute(QStringLiteral("DELETE FROM T_INFOCONSFILTRO WHERE a_informe = ?"), {id});
    bd.execute(QStringLiteral("DELETE FROM T_INFORMES_DATOS_GENEALOGIA WHERE idinforme = ?"), {id});
  });
}

void DefinicionDatosGen::reescribeColumnas(db::Database& bd, qint64 id, const QVector<ColumnaDatosGen>& columnas) {
  // Deleting and inserting together means a failed insert brings the old columns back. Header and
  // filters stay as they are.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFORMEDATOSGEN_CONF WHERE idinforme = ?"), {id});
    insertaColumnas(bd, id, columnas);
  });
}

}  // namespace genealogy::datosgen
