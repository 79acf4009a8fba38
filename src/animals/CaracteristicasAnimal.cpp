/*
 * Reads and changes the rows of T_CARACTERISTICAS that tie an animal to an apartado and,
 * optionally, a subapartado and a tipo, where key 0 stands for none. The Marca functions copy what
 * one animal holds into the Datos column of the catalogue tables, so those marks belong to one
 * animal at a time. The DaAlta and DaBaja functions change rows and write the history inside one
 * transaction. TextoConfirmacion only builds the question and changes nothing.
 */
#include "animals/CaracteristicasAnimal.h"

#include "animals/CatalogoCaracteristicas.h"
#include "core/Caracteristicas.h"
#include "core/Globales.h"

namespace animals {

namespace {

// These words go into the history as the state, and TextoConfirmacion compares its accion with the
// first one.
const QString kAlta = QStringLiteral("ALTA");
const QString kBaja = QStringLiteral("BAJA");

// An animal's row: its key and one of its catalogue keys (0 for none).
struct Fila {
  // Stays at -1 when no row was found, which callers test with clave < 0.
  qint64 clave = -1;
  qint64 valor = 0;
};

// The animal's first row (lowest key) matching `donde`, with `campo`.
Fila PrimeraFila(const QString& campo, const QString& donde, const db::Params& p) {
  // `campo` and `donde` become part of the SQL text, so they must be fixed fragments from this
  // code; values travel in `p`.
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT A_Caracteristricas, %1 AS v FROM T_CARACTERISTICAS WHERE %2 "
                     "ORDER BY A_Caracteristricas LIMIT 1")
          .arg(ClaveSql(campo), donde),
      p);
  if (rs.vacio()) return {};
  return {rs.campo(0).toLongLong(), rs.campo(1).toLongLong()};
}

void Inserta(qint32 ficha, qint64 a, qint64 s, qint64 t) {
  // The row is stamped with the current ganadería, which the catalogue later uses to tell one
  // ganadería's rows from another's.
  core::bd().insert(QStringLiteral("T_CARACTERISTICAS"), {{QStringLiteral("A_Fichas"), ficha},
                                                          {QStringLiteral("A_Apartados"), a},
                                                          {QStringLiteral("A_SubApartados"), s},
                                                          {QStringLiteral("A_Tipos_Caracteristicas"), t},
                                                          {QStringLiteral("a_GANADERIAS"), g::idGanaderia}});
}

void Historia(qint32 ficha, qint64 a, qint64 s, qint64 t, const QString& estado, const QDate& fecha) {
  // The history receives descriptions and not keys, so they are looked up at the time of the
  // change.
  const core::DescripcionCaracteristica d = core::DameDescripcionCaracteristica(a, s, t);
  core::AnadeHistoricoCaracteristica(d.apartado, d.subapartado, d.caracteristica, ficha, estado, fecha);
}

void Marca(const QString& sql, const db::Params& p) { core::bd().execute(sql, p); }

}  // namespace

QString SqlApartadosAnimal() {
  // Apartados without an order are left out. val is not standard SQL, so the database connection
  // has to supply it.
  return QStringLiteral("SELECT * FROM T_APARTADOS WHERE Orden IS NOT NULL ORDER BY val(Orden), A_Apartados");
}

// The condition limits the write to rows that carry a mark.
void QuitaMarcasApartados() { Marca(QStringLiteral("UPDATE T_APARTADOS SET Datos = 0 WHERE Datos <> 0"), {}); }
void QuitaMarcasSubapartados() {
  Marca(QStringLiteral("UPDATE T_SUBAPARTADOS SET Datos = 0 WHERE Datos <> 0"), {});
}
void QuitaMarcasTiposCaracteristicas() {
  Marca(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 0 WHERE Datos <> 0"), {});
}

void MarcaApartados(qint32 ficha) {
  // The animal's first row of each apartado decides.
  Marca(QStringLiteral("UPDATE T_APARTADOS SET Datos = ifnull((SELECT %1 > 0 OR %2 > 0 FROM T_CARACTERISTICAS c "
                       "WHERE c.A_Fichas = ? AND c.A_Apartados = T_APARTADOS.A_Apartados "
                       "ORDER BY c.A_Caracteristricas LIMIT 1), 0)")
            .arg(ClaveSql(QStringLiteral("c.A_SubApartados")), ClaveSql(QStringLiteral("c.A_Tipos_Caracteristicas"))),
        {ficha});
}

void MarcaSubapartados(qint32 ficha, qint64 idApartado) {
  // IN yields NULL for a key that is not found when the subquery contains a NULL; ifnull turns
  // that into 0.
  Marca(QStringLiteral("UPDATE T_SUBAPARTADOS SET Datos = ifnull(A_SubAPartados IN (SELECT A_SubApartados FROM "
                       "T_CARACTERISTICAS WHERE A_Fichas = ? AND A_Apartados = ?), 0)"),
        {ficha, idApartado});
}

void MarcaTiposCaracteristicas(qint32 ficha, qint64 idApartado, bool modoSubapartado, qint64 idSub) {
  QString filas = QStringLiteral("SELECT A_Tipos_Caracteristicas FROM T_CARACTERISTICAS WHERE A_Fichas = ? AND "
                                 "A_Apartados = ?");
  // The order follows the placeholders in the final statement: the apartado of the outer
  // comparison comes first, then the values of the inner SELECT, and idSub last.
  db::Params p{idApartado, ficha, idApartado};
  if (modoSubapartado) {
    // The > 0 test matters when idSub is 0: without it, the tipos held directly under the
    // apartado, whose subapartado is also 0, would be marked.
    filas += QStringLiteral(" AND A_SubApartados = ? AND %1 > 0").arg(ClaveSql(QStringLiteral("A_SubApartados")));
    p << idSub;
  }
  Marca(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = ifnull(A_Apartados = ? AND "
                       "A_Tipos_Caracteristicas IN (%1), 0)")
            .arg(filas),
        p);
}

void DaAltaCaracteristica(qint32 ficha, qint64 idApartado, bool modoSubapartado, qint64 idSub, qint64 idTipo,
                          const QDate& fecha) {
  if (ficha == 0) return;
  core::bd().transaccion([&] {
    // In apartado mode the tipo gets a new row of its own with subapartado 0, whatever rows the
    // animal already has there.
    if (!modoSubapartado) {
      Inserta(ficha, idApartado, 0, idTipo);
      Historia(ficha, idApartado, 0, idTipo, kAlta, fecha);
      return;
    }
    const Fila f = PrimeraFila(QStringLiteral("A_Tipos_Caracteristicas"),
                               QStringLiteral("A_Fichas = ? AND A_Apartados = ? AND A_SubApartados = ?"),
                               {ficha, idApartado, idSub});
    // No row yet for this subapartado, so one is created with both keys. A row left by
    // DaAltaSubapartado has tipo 0 and takes the other branch, where it is filled in.
    if (f.clave < 0) {
      Inserta(ficha, idApartado, idSub, idTipo);
    } else {
      // One characteristic under a subapartado: the one it held goes.
      if (f.valor > 0 && f.valor != idTipo) Historia(ficha, idApartado, idSub, f.valor, kBaja, fecha);
      core::bd().execute(
          QStringLiteral("UPDATE T_CARACTERISTICAS SET A_Tipos_Caracteristicas = ? WHERE A_Caracteristricas = ?"),
          {idTipo, f.clave});
    }
    Historia(ficha, idApartado, idSub, idTipo, kAlta, fecha);
  });
}

void DaBajaCaracteristica(qint32 ficha, qint64 idApartado, qint64 idTipo, const QDate& fecha) {
  if (ficha == 0) return;
  db::Database& b = core::bd();
  b.transaccion([&] {
    const Fila f = PrimeraFila(QStringLiteral("A_SubApartados"),
                               QStringLiteral("A_Fichas = ? AND A_Apartados = ? AND A_Tipos_Caracteristicas = ?"),
                               {ficha, idApartado, idTipo});
    if (f.clave >= 0) {
      // The first row decides the kind of removal. Without a subapartado the row has nothing else
      // to keep and is deleted; under one, the tipo alone is set to 0, so a row with subapartado 4
      // and tipo 7 becomes 4 and 0 and the animal keeps the subapartado.
      if (f.valor <= 0)
        b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas = ? AND A_Apartados = ? AND %1 <= 0 "
                                 "AND A_Tipos_Caracteristicas = ?")
                      .arg(ClaveSql(QStringLiteral("A_SubApartados"))),
                  {ficha, idApartado, idTipo});
      else
        b.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_Tipos_Caracteristicas = 0 WHERE A_Fichas = ? AND "
                                 "A_SubApartados = ? AND A_Tipos_Caracteristicas = ?"),
                  {ficha, f.valor, idTipo});
    }
    Historia(ficha, idApartado, 0, idTipo, kBaja, fecha);
  });
}

void DaAltaSubapartado(qint32 ficha, qint64 idApartado, qint64 idSub, const QDate& fecha) {
  if (ficha == 0) return;
  core::bd().transaccion([&] {
    // Tipo 0 marks a subapartado held without a characteristic.
    Inserta(ficha, idApartado, idSub, 0);
    Historia(ficha, idApartado, idSub, 0, kAlta, fecha);
  });
}

void DaBajaSubapartado(qint32 ficha, qint64 idApartado, qint64 idSub, const QDate& fecha) {
  if (ficha == 0) return;
  db::Database& b = core::bd();
  b.transaccion([&] {
    const Fila f = PrimeraFila(QStringLiteral("A_Tipos_Caracteristicas"),
                               QStringLiteral("A_Fichas = ? AND A_Apartados = ? AND A_SubApartados = ?"),
                               {ficha, idApartado, idSub});
    if (f.clave >= 0) {
      // Mirror of DaBajaCaracteristica. A row without a tipo is deleted, while a row with
      // subapartado 4 and tipo 7 becomes 0 and 7, so the characteristic stays directly under the
      // apartado.
      if (f.valor <= 0)
        b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas = ? AND A_Apartados = ? AND %1 <= 0 "
                                 "AND A_SubApartados = ?")
                      .arg(ClaveSql(QStringLiteral("A_Tipos_Caracteristicas"))),
                  {ficha, idApartado, idSub});
      else
        b.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_SubApartados = 0 WHERE A_Fichas = ? AND "
                                 "A_SubApartados = ? AND A_Tipos_Caracteristicas = ?"),
                  {ficha, idSub, f.valor});
    }
    Historia(ficha, idApartado, idSub, 0, kBaja, fecha);
  });
}

QString TextoConfirmacion(const QString& accion, const QString& elemento, const QString& nombre,
                          const QString& codigo, const QString& apartado, const QString& subapartado,
                          const QString& caracteristica, const QStringList& marcados) {
  const QString n = QStringLiteral("\n");
  QString lista;
  for (const QString& m : marcados) lista += QStringLiteral("   ") + m + n;
  // Any accion other than "ALTA" is worded as a removal.
  const bool alta = accion == kAlta;
  const bool esCaracteristica = elemento == QLatin1String("CARACTERISTICA");
  QString t = alta ? QStringLiteral("VA A DAR UN ALTA ") : QStringLiteral("VA A DAR UNA BAJA de ");
  t += esCaracteristica ? QStringLiteral("una CARACTERISTICA") : QStringLiteral("un SUBAPARTADO");
  t += QStringLiteral(" en el animal ") + nombre + QStringLiteral("(") + codigo + QStringLiteral(")") + n + n;
  t += QStringLiteral("Apartado: ") + apartado + n;
  if (esCaracteristica) {
    // The marked rows of the other list appear for an ALTA alone; a BAJA ignores `marcados`. An
    // empty list drops the heading as well.
    if (alta && !marcados.isEmpty()) t += QStringLiteral("Subapartados: ") + n + lista;
    t += QStringLiteral("Caracteristica: ") + caracteristica + n + n;
  } else {
    t += QStringLiteral("Subapartado: ") + subapartado + n;
    if (alta && !marcados.isEmpty()) t += QStringLiteral("Caracteristicas: ") + n + lista;
    t += n;
  }
  return t + QStringLiteral("¿Está seguro?");
}

}  // namespace animals
