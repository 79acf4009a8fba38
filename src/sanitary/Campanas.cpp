/*
 * Stores and reads sanitary campaigns: one header row in T_CampanaSaneamiento and one row per
 * animal in T_Ejem_Campana_Saneamiento. The creating functions insert the header first, because
 * its new key goes into the animal rows they then copy from the marked cards. Lists are handed
 * back as a Consulta, SQL text with its parameters, while the functions that change data or read
 * one campaign run at once on the shared database. The percentage of positives is worked out both
 * in C++, for the report, and in SQL, for the list by kind, and the two must round alike.
 */
#include "sanitary/Campanas.h"

#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "platform/Numeros.h"

namespace sanitary {

namespace {

// The left join keeps an animal row whose card is not in T_FICHAS; its f columns are then null.
// The single ? is the campaign key. The animal table spells its key column Id_CamapanaSaneamiento,
// unlike Id_CampanaSaneamiento in the header table.
const QString kAnimalesDe = QStringLiteral(
    " FROM T_Ejem_Campana_Saneamiento e LEFT JOIN T_FICHAS f ON f.A_Fichas = e.Id_Ficha "
    "WHERE e.Id_CamapanaSaneamiento = ?");

// The text relies on the aliases f and e, so a query that appends it must name its tables that
// way. Each order ends in e.rowid, which settles ties and keeps equal animals in the same sequence
// on every reading.
QString orden(OrdenCampana o) {
  switch (o) {
    // Only the last four characters count: a number ending in 0123 comes before one ending in
    // 0200, whatever precedes them.
    case OrdenCampana::Crotal: return QStringLiteral(" ORDER BY substr(f.NumeroIdentificacion, -4), e.rowid");
    case OrdenCampana::Identificacion:
      return QStringLiteral(" ORDER BY f.NumeroIdentificacion, f.Nombre, e.rowid");
    case OrdenCampana::Guarismo:
      return QStringLiteral(
          " ORDER BY anioganadero(f.FechaNacimiento), f.Sexo, val(ifnull(f.Numero, 0)), f.FechaNacimiento, e.rowid");
    case OrdenCampana::Ninguno: break;
  }
  return QStringLiteral(" ORDER BY e.rowid");
}

// An unset date is stored as null, which LeeCampana gives back as an invalid QDate.
QVariant fechaONulo(const QDate& d) { return d.isValid() ? QVariant(d) : db::nulo(); }

}  // namespace

// Whole numbers keep the rounding exact, with no binary fraction to tilt a tie. 1 positive of 3
// gives 10000 / 3 = 3333 with remainder 1, that is 33.33 per cent.
qint64 Centesimas(qint64 positivos, qint64 animales) {
  if (animales <= 0) return 0;
  const qint64 n = positivos * 10000;
  qint64 q = n / animales;
  const qint64 resto = n % animales;
  // Twice the remainder against the divisor tells below, at or above half. 1 of 32 gives 312 with
  // remainder 16, an exact half, and stays at the even 312; 3 of 32 gives 937 with remainder 16
  // and goes up to 938.
  if (2 * resto > animales || (2 * resto == animales && q % 2 == 1)) ++q;
  return q;
}

QString TextoPorcentaje(qint64 positivos, qint64 animales) {
  return numeros::EscribeCorto(static_cast<double>(Centesimas(positivos, animales)) / 100.0, 2);
}

// Mirrors Centesimas and TextoPorcentaje, so a change of rounding or format in one must be made in
// the other. Both arguments must give integers, since / has to drop the fraction here.
QString SqlPorcentaje(const QString& positivos, const QString& animales) {
  // q: hundredths, rounded half to even in whole numbers.
  const QString n = QStringLiteral("((%1) * 10000)").arg(positivos);
  // The parentheses keep a compound argument whole once it is pasted beside / and %.
  const QString a = QStringLiteral("(%1)").arg(animales);
  // The zero test comes first, so a campaign with no animals gives 0 instead of dividing by zero.
  const QString q = QStringLiteral(
                        "(CASE WHEN %2 = 0 THEN 0 ELSE %1 / %2 + (CASE WHEN 2 * (%1 % %2) > %2 OR "
                        "(2 * (%1 % %2) = %2 AND (%1 / %2) % 2 = 1) THEN 1 ELSE 0 END) END)")
                        .arg(n, a);
  // With q = 3333 this gives 33,33; 1250 leaves 50, a multiple of 10, and gives 12,5; 1205 needs
  // the padded form for 12,05. A single arg call replaces only the lowest marker, %1, so the %02d
  // meant for printf stays in the text.
  return QStringLiteral(
             "(CAST(%1 / 100 AS TEXT) || CASE WHEN %1 % 100 = 0 THEN '' WHEN %1 % 10 = 0 THEN ',' || "
             "CAST((%1 % 100) / 10 AS TEXT) ELSE ',' || printf('%02d', %1 % 100) END)")
      .arg(q);
}

Resumen DameResumen(qint32 campana) {
  // sum over no rows is null, hence the ifnull. Any Positivo other than 0 counts as one positive,
  // and a null one counts as negative.
  db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT count(*) AS n, ifnull(sum(CASE WHEN Positivo <> 0 THEN 1 ELSE 0 END), 0) AS p "
                     "FROM T_Ejem_Campana_Saneamiento WHERE Id_CamapanaSaneamiento = ?"),
      {campana});
  Resumen r;
  if (s.vacio()) return r;
  s.moveFirst();
  r.animales = s.campo("n").toLongLong();
  r.positivos = s.campo("p").toLongLong();
  return r;
}

// When no row has that key, existe stays false and the other fields stay empty, which lets a
// caller tell a missing campaign from one with blank fields.
DatosCampana LeeCampana(qint32 campana) {
  db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT Tipo, FechaP, FechaComp, Producto, Observaciones FROM T_CampanaSaneamiento "
                     "WHERE Id_CampanaSaneamiento = ?"),
      {campana});
  DatosCampana d;
  if (s.vacio()) return d;
  s.moveFirst();
  d.existe = true;
  d.tipo = s.campo("Tipo").toString();
  d.fechaP = s.campo("FechaP").toDate();
  d.fechaComp = s.campo("FechaComp").toDate();
  d.producto = s.campo("Producto").toString();
  d.observaciones = s.campo("Observaciones").toString();
  return d;
}

Consulta ConsultaCandidatosCampana(const Filtro& f, qint32 ganaderia, qint32 campana) {
  return ConsultaCandidatos(f, Regla::Control, ganaderia, 0, campana);
}

Filtro FiltroAnadir(qint32 campana) {
  Filtro f;
  const QDate d = LeeCampana(campana).fechaP;
  // A campaign without a test date leaves the date that Filtro starts with.
  if (d.isValid()) f.fecha = d;
  return f;
}

// All campaigns are created in one transaction, so a failure on one kind does not leave the
// earlier ones behind. An empty list of kinds creates nothing and clears no Editando.
QVector<qint32> CreaCampanas(const QStringList& tipos, const QDate& fecha, qint32 ganaderia) {
  QVector<qint32> claves;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // Starts the list afresh inside the block, so it holds only the keys of this run of it.
    claves.clear();
    for (const QString& tipo : tipos) {
      // Clearing the mark before each insert leaves Editando on one campaign at most, the newest.
      bd.execute(QStringLiteral("UPDATE T_CampanaSaneamiento SET Editando = 0 WHERE Editando <> 0"));
      const auto id = static_cast<qint32>(bd.insert(
          QStringLiteral("T_CampanaSaneamiento"), {{"Editando", 1}, {"FechaP", fechaONulo(fecha)}, {"Tipo", tipo}}));
      // The order by key fixes the order in which the animal rows are stored, and the lists sorted
      // by rowid show that order.
      bd.execute(QStringLiteral("INSERT INTO T_Ejem_Campana_Saneamiento (Id_CamapanaSaneamiento, Id_Ficha) "
                                "SELECT ?, A_Fichas FROM T_FICHAS WHERE MarcaDes <> 0 AND A_Ganaderias = ? "
                                "ORDER BY A_Fichas"),
                 {id, ganaderia});
      claves << id;
    }
  });
  return claves;
}

// Follows the same steps as CreaCampanas for a single header; Tipo and FechaP are left out of the
// insert and can be filled in later by GuardaResultados.
qint32 CreaCampanaSinTipo(qint32 ganaderia) {
  qint32 id = 0;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_CampanaSaneamiento SET Editando = 0 WHERE Editando <> 0"));
    id = static_cast<qint32>(bd.insert(QStringLiteral("T_CampanaSaneamiento"), {{"Editando", 1}}));
    bd.execute(QStringLiteral("INSERT INTO T_Ejem_Campana_Saneamiento (Id_CamapanaSaneamiento, Id_Ficha) "
                              "SELECT ?, A_Fichas FROM T_FICHAS WHERE MarcaDes <> 0 AND A_Ganaderias = ? "
                              "ORDER BY A_Fichas"),
               {id, ganaderia});
  });
  return id;
}

// The campaign key is bound twice, once for the new rows and once for the NOT EXISTS test. That
// test makes the call repeatable: a second run with the same marks adds nothing and gives 0.
int AnadeEjemplaresCampana(qint32 campana, qint32 ganaderia) {
  return core::bd().execute(
      QStringLiteral("INSERT INTO T_Ejem_Campana_Saneamiento (Id_CamapanaSaneamiento, Id_Ficha) "
                     "SELECT ?, f.A_Fichas FROM T_FICHAS f WHERE f.MarcaDes <> 0 AND f.A_Ganaderias = ? "
                     "AND NOT EXISTS (SELECT 1 FROM T_Ejem_Campana_Saneamiento e "
                     "WHERE e.Id_CamapanaSaneamiento = ? AND e.Id_Ficha = f.A_Fichas) ORDER BY f.A_Fichas"),
      {campana, ganaderia, campana});
}

// A null result fails the <> 0 test and so becomes 1, as 0 does.
void InviertePositivo(qint64 fila) {
  core::bd().execute(QStringLiteral("UPDATE T_Ejem_Campana_Saneamiento SET Positivo = "
                                    "CASE WHEN Positivo <> 0 THEN 0 ELSE 1 END WHERE rowid = ?"),
                     {fila});
}

bool GuardaResultados(qint32 campana, const QDate& fechaP, const QDate& fechaComp, const QString& producto,
                      const QString& observaciones, const QString& tipo) {
  // The placeholders and the parameters grow side by side, so each piece of SQL must be added in
  // the same order as its value.
  QString sql = QStringLiteral("UPDATE T_CampanaSaneamiento SET FechaP = ?, FechaComp = ?, ");
  db::Params p{fechaONulo(fechaP), fechaONulo(fechaComp)};
  // An empty kind leaves the stored Tipo as it is instead of blanking it.
  if (!tipo.isEmpty()) {
    sql += QStringLiteral("Tipo = ?, ");
    p << tipo;
  }
  sql += QStringLiteral("Producto = ?, Observaciones = ? WHERE Id_CampanaSaneamiento = ?");
  // A null text is swapped for an empty one before it is bound.
  p << (producto.isNull() ? QString("") : producto) << (observaciones.isNull() ? QString("") : observaciones)
    << campana;
  return core::bd().execute(sql, p) > 0;
}

bool GuardaObservacionesCampana(qint32 campana, const QString& texto) {
  return core::bd().execute(
             QStringLiteral("UPDATE T_CampanaSaneamiento SET Observaciones = ? WHERE Id_CampanaSaneamiento = ?"),
             {texto.isNull() ? QString("") : texto, campana}) > 0;
}

bool GuardaProductoCampana(qint32 campana, const QString& producto) {
  return core::bd().execute(
             QStringLiteral("UPDATE T_CampanaSaneamiento SET Producto = ? WHERE Id_CampanaSaneamiento = ?"),
             {producto, campana}) > 0;
}

Consulta ConsultaResultados(qint32 campana, OrdenCampana o, int digitos) {
  return {QStringLiteral("SELECT e.rowid AS fila, e.Id_Ficha, e.Positivo, f.Sexo, f.Numero, f.Sigla, "
                         "guarismo(f.FechaNacimiento, %1) AS GUARISMO, f.Nombre, f.NumeroIdentificacion")
                  .arg(digitos) +
              kAnimalesDe + orden(o),
          {campana}};
}

// The generic list sorts on the same three-digit guarismo it shows; the other keeps the order of
// insertion.
Consulta ConsultaEjemplaresDeCampana(qint32 campana, bool generico) {
  return {QStringLiteral("SELECT e.rowid AS fila, e.Id_Ficha, e.Positivo, f.Sigla, f.Numero, f.Sexo, f.Nombre, "
                         "f.NumeroIdentificacion, guarismo(f.FechaNacimiento, %1) AS GUARISMO")
                  .arg(generico ? 3 : 2) +
              kAnimalesDe +
              (generico ? QStringLiteral(" ORDER BY f.Sexo, guarismo(f.FechaNacimiento, 3), val(f.Numero), e.rowid")
                        : QStringLiteral(" ORDER BY e.rowid")),
          {campana}};
}

// The left join keeps campaigns without animals, and count(e.Id_Ficha) skips their null row, so
// they show 0 animals and 0 per cent. With 8 animals and 1 positive, Porcentaje is 12,5.
Consulta ConsultaCampanasDeTipo(const QString& tipo) {
  const QString n = QStringLiteral("count(e.Id_Ficha)");
  const QString p = QStringLiteral("ifnull(sum(CASE WHEN e.Positivo <> 0 THEN 1 ELSE 0 END), 0)");
  // The three texts go in through one arg call: the percentage expression contains %02d, which a
  // further arg call could take for a marker.
  return {QStringLiteral("SELECT c.Id_CampanaSaneamiento, c.FechaP, c.Producto AS producto, c.FechaComp, "
                         "%1 AS CuentaDeId_Ficha, %2 AS positivos, c.Tipo, %3 AS Porcentaje "
                         "FROM T_CampanaSaneamiento c LEFT JOIN T_Ejem_Campana_Saneamiento e "
                         "ON c.Id_CampanaSaneamiento = e.Id_CamapanaSaneamiento "
                         "WHERE c.Tipo = ? GROUP BY c.Id_CampanaSaneamiento ORDER BY c.Id_CampanaSaneamiento")
              .arg(n, p, SqlPorcentaje(p, n)),
          {tipo}};
}

Consulta ConsultaInformeCampana(qint32 campana, const FiltroInforme& f) {
  Consulta c;
  c.sql = QStringLiteral(
              "SELECT amp(f.Sigla, guarismo(f.FechaNacimiento, 3), f.Sexo, f.Numero) AS CodGen, "
              "c.Id_CampanaSaneamiento, c.FechaP, c.FechaComp, c.Tipo, c.Observaciones, c.Producto, f.Sigla, "
              "f.Sexo, f.Numero, f.NumeroIdentificacion, f.FechaNacimiento, e.Positivo, f.A_Fichas, f.Nombre AS nombre "
              "FROM T_Ejem_Campana_Saneamiento e INNER JOIN T_CampanaSaneamiento c "
              "ON c.Id_CampanaSaneamiento = e.Id_CamapanaSaneamiento "
              "LEFT JOIN T_FICHAS f ON f.A_Fichas = e.Id_Ficha WHERE c.Id_CampanaSaneamiento = ?");
  c.params << campana;
  // A range with one end at 0 is ignored altogether; otherwise both end years are included.
  if (f.del != 0 && f.al != 0) {
    c.sql += QStringLiteral(" AND anioganadero(f.FechaNacimiento) >= ? AND anioganadero(f.FechaNacimiento) <= ?");
    c.params << f.del << f.al;
  }
  // An animal row without a card has a null sex, fails this comparison and drops out; with any
  // other value of sexo it stays.
  if (f.sexo == 1 || f.sexo == 2) {
    c.sql += QStringLiteral(" AND upper(f.Sexo) = ?");
    c.params << QString(f.sexo == 1 ? "M" : "H");
  }
  c.sql += orden(f.orden);
  return c;
}

informe::Documento InformeCampana(qint32 campana, const FiltroInforme& f, const QString& ganaderia) {
  using namespace informe;
  const DatosCampana d = LeeCampana(campana);
  // These counts cover the whole campaign, so with a year or sex filter they can exceed the rows
  // of the table below.
  const Resumen r = DameResumen(campana);
  Documento doc(QStringLiteral("Campaña de Saneamiento"));
  const Fuente normal;
  const Fuente negrita = normal.bold();
  // Both titles share one rectangle, the herd's name at the left and the heading at the right, so
  // y moves on only after the second.
  Redactor red(doc, [&](Redactor& x) {
    x.texto({x.izquierda(), x.y, x.anchoUtil(), pt(18)}, ganaderia, negrita.tam(12));
    x.texto({x.izquierda(), x.y, x.anchoUtil(), pt(18)}, QStringLiteral("CAMPAÑA DE SANEAMIENTO"), negrita.tam(12),
            Qt::AlignRight | Qt::AlignTop);
    x.y += pt(24);
  });
  const double col = red.anchoUtil() / 2;
  // Draws one label and value in half the width without moving y. Two calls therefore share a
  // line, and the caller steps down afterwards.
  auto par = [&](double x, const QString& etiqueta, const QString& valor) {
    core::EtiquetaValor(red, red.izquierda() + x, mm(38), col - mm(40), etiqueta, valor);
  };
  par(0, QStringLiteral("Campaña"), d.tipo);
  par(col, QStringLiteral("Producto"), d.producto);
  red.y += pt(16);
  par(0, QStringLiteral("Fecha Prueba"), informe::fecha(QVariant(d.fechaP)));
  par(col, QStringLiteral("Fecha Comprobación"), informe::fecha(QVariant(d.fechaComp)));
  red.y += pt(16);
  if (!d.observaciones.isEmpty()) {
    red.texto({red.izquierda(), red.y, mm(38), pt(14)}, QStringLiteral("Observaciones"), negrita);
    red.y += pt(14);
    red.parrafo(d.observaciones, normal);
  }
  red.y += pt(8);
  par(0, QStringLiteral("Número de Animales"), QString::number(r.animales));
  par(col, QStringLiteral("Número de Positivos"), QString::number(r.positivos));
  red.y += pt(16);
  par(0, QStringLiteral("% Positivos"), r.porcentaje());
  red.y += pt(24);

  const Consulta c = ConsultaInformeCampana(campana, f);
  // The last text of each column is a field name and must match one the query selects, such as
  // CodGen or nombre.
  QVector<Columna> columnas{{QStringLiteral("Código"), mm(38), Qt::AlignLeft, QStringLiteral("CodGen")},
                            {QStringLiteral("Nº Identificación"), mm(40), Qt::AlignLeft,
                             QStringLiteral("NumeroIdentificacion")},
                            {QStringLiteral("Nombre"), mm(50), Qt::AlignLeft, QStringLiteral("nombre")},
                            {QStringLiteral("F. Nacimiento"), mm(25), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
                            {QStringLiteral("Positivo"), mm(22), Qt::AlignHCenter}};
  // Positivo has no field name in its column because the stored number is turned into a word here.
  columnas.last().valor = [](const db::Snapshot& s) {
    return s.campo(QStringLiteral("Positivo")).toInt() != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
  };
  tabla(red, c.lee(), columnas);
  red.termina();
  return doc;
}

}  // namespace sanitary
