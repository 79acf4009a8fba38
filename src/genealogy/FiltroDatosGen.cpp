/*
 * Turns the choices of the filter window into an SQL condition and into the text of the report's
 * header, then prepares the chosen animals. The SelGen column of T_FICHAS links the steps:
 * marcaSeleccion sets it from the result of condicion, and calculaConsanguinidadMarcados later
 * reads the marked rows and stores their coefficients, so marking has to come first. The
 * characteristics are described separately, from the Datos flags in their own tables.
 */
#include "genealogy/FiltroDatosGen.h"

#include "animals/FiltroCaracteristicas.h"

namespace genealogy::datosgen {

namespace {

// A range counts only when both ends hold something other than blanks; with one end missing it is
// ignored.
bool lleno(const QString& a, const QString& b) { return !a.trimmed().isEmpty() && !b.trimmed().isEmpty(); }

}  // namespace

Condicion condicion(const FiltroDatosGen& f) {
  Condicion c;
  QStringList t;
  // Each of the three cases adds a term, so the list is never empty. The final " WHERE " therefore
  // has something to follow it, and marcaSeleccion can append " AND ..." directly.
  switch (f.vivos) {
    case FiltroDatosGen::Vivos::Todos:
      t << QStringLiteral("t_fichas.A_Fichas > -1");
      break;
    case FiltroDatosGen::Vivos::Muertos:
      t << QStringLiteral("t_fichas.FechaBaja IS NOT NULL");
      break;
    case FiltroDatosGen::Vivos::Vivos:
      t << QStringLiteral("t_fichas.FechaBaja IS NULL");
      break;
  }
  if (f.caracteristicas) t << animals::CondicionFiltrados(QStringLiteral("t_fichas"));
  // Adds a term and its values together, so the values stay in the order of the question marks in
  // the joined text.
  const auto anade = [&](const QString& termino, const db::Params& valores) {
    t << termino;
    c.params << valores;
  };
  if (f.explotacion) anade(QStringLiteral("t_fichas.A_Explotaciones = ?"), {*f.explotacion});
  if (f.destino) anade(QStringLiteral("t_fichas.A_Destinos = ?"), {*f.destino});
  bool ini = false, fin = false;
  // Text that is not a whole number leaves its flag false and the range is dropped. "2010" and
  // "2012" bind 2010 and 2012, both included.
  const int gIni = f.guarismoIni.trimmed().toInt(&ini), gFin = f.guarismoFin.trimmed().toInt(&fin);
  if (ini && fin) anade(QStringLiteral("anioganadero(t_fichas.FechaNacimiento) BETWEEN ? AND ?"), {gIni, gFin});
  // A NULL Numero is taken as 0, so a range that starts at 0 also finds animals without a number.
  if (lleno(f.numeroIni, f.numeroFin))
    anade(QStringLiteral("val(ifnull(t_fichas.Numero, 0)) >= ? AND val(ifnull(t_fichas.Numero, 0)) <= ?"),
          {db::val(f.numeroIni), db::val(f.numeroFin)});
  // Compares the last four characters as text: from "0100" to "0250" finds an identification
  // ending in 0175.
  if (lleno(f.crotalIni, f.crotalFin))
    anade(QStringLiteral("substr(t_fichas.NumeroIdentificacion, -4) BETWEEN ? AND ?"), {f.crotalIni, f.crotalFin});
  if (f.nacimientoIni.isValid() && f.nacimientoFin.isValid())
    anade(QStringLiteral("t_fichas.FechaNacimiento >= ? AND t_fichas.FechaNacimiento <= ?"),
          {db::fechaIso(f.nacimientoIni), db::fechaIso(f.nacimientoFin)});
  // A NULL FechaBaja fails both comparisons, so this range leaves out animals without a leaving
  // date; together with Vivos::Vivos it finds nothing.
  if (f.bajaIni.isValid() && f.bajaFin.isValid())
    anade(QStringLiteral("t_fichas.FechaBaja >= ? AND t_fichas.FechaBaja <= ?"),
          {db::fechaIso(f.bajaIni), db::fechaIso(f.bajaFin)});
  if (f.causaBaja) anade(QStringLiteral("t_fichas.A_CausaBaja = ?"), {*f.causaBaja});
  // Any other value, including the null character, adds no term and so lets both sexes through.
  if (f.sexo == QLatin1Char('M') || f.sexo == QLatin1Char('H')) anade(QStringLiteral("t_fichas.Sexo = ?"), {QString(f.sexo)});
  if (!f.sigla.trimmed().isEmpty()) anade(QStringLiteral("t_fichas.Sigla = ?"), {f.sigla.trimmed().toUpper()});
  // For living females the text is " WHERE t_fichas.FechaBaja IS NULL AND t_fichas.Sexo = ?", with
  // "H" as its single value.
  c.sql = QStringLiteral(" WHERE ") + t.join(QStringLiteral(" AND "));
  return c;
}

QString descripcion(const FiltroDatosGen& f) {
  QString d;
  if (f.sexoElegido)
    d = f.sexo == QLatin1Char('H')   ? QStringLiteral("Sexo: Hembras")
        : f.sexo == QLatin1Char('M') ? QStringLiteral("Sexo: Machos")
                                     : QStringLiteral("Sexo: Ambos");
  d += f.vivos == FiltroDatosGen::Vivos::Todos   ? QStringLiteral(",Ejemplares: Todos")
       : f.vivos == FiltroDatosGen::Vivos::Muertos ? QStringLiteral(",Ejemplares: Muertos")
                                                   : QStringLiteral(",Ejemplares: Vivos");
  const auto fecha = [](const QDate& x) { return x.toString(QStringLiteral("dd/MM/yyyy")); };
  // Passing both texts to one arg call fills the marks in a single pass, so a "%2" typed in the
  // first limit stays as typed.
  if (lleno(f.guarismoIni, f.guarismoFin))
    d += QStringLiteral(",Guarismo: del %1 al %2").arg(f.guarismoIni, f.guarismoFin);
  if (f.nacimientoIni.isValid() && f.nacimientoFin.isValid())
    d += QStringLiteral(",Fecha de Nacimiento: del %1 al %2").arg(fecha(f.nacimientoIni), fecha(f.nacimientoFin));
  if (f.bajaIni.isValid() && f.bajaFin.isValid())
    d += QStringLiteral(",Fecha de Baja: del %1 al %2").arg(fecha(f.bajaIni), fecha(f.bajaFin));
  if (lleno(f.crotalIni, f.crotalFin)) d += QStringLiteral(",Crotal: del %1 al %2").arg(f.crotalIni, f.crotalFin);
  if (f.destino) d += QStringLiteral(",Destino: ") + f.descripcionDestino;
  if (f.caracteristicas) d += QStringLiteral(",Caracteristicas: ") + f.descripcionCaracteristicas;
  if (f.explotacion) d += QStringLiteral(",Explotación: ") + f.descripcionExplotacion;
  return d;
}

void marcaSeleccion(db::Database& bd, const Condicion& c, qint32 idGanaderia) {
  bd.transaccion([&] {
    // Old marks go first, for all herds; the WHERE avoids rewriting rows that are already 0.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 0 WHERE SelGen <> 0"));
    db::Params p = c.params;
    // The herd's question mark comes after those in c.sql, so its value goes last: with two values
    // in the condition it is the third.
    p << idGanaderia;
    // The subquery names the table t_fichas because the terms of condicion use that alias.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 1 WHERE A_Fichas IN (SELECT t_fichas.A_Fichas FROM "
                              "T_FICHAS AS t_fichas") +
                   c.sql + QStringLiteral(" AND t_fichas.A_Ganaderias = ?)"),
               p);
  });
}

bool compruebaCampoConsanguinidad(db::Database& bd, qint64 idInforme) {
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_INFORMEDATOSGEN_CONF WHERE campo = 'cons_ejemplar' AND "
                                  "idinforme = ?"),
                   {idInforme})
             .toInt() > 0;
}

bool calculaConsanguinidadMarcados(db::Database& bd, Progreso& progreso) {
  QList<qint32> ids;
  db::Snapshot s = bd.snapshot(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE SelGen <> 0 ORDER BY A_Fichas"));
  for (; !s.eof(); s.moveNext()) ids << s.campo(0).toInt();
  // With nothing marked the work counts as complete, and the pedigree is not loaded.
  if (ids.isEmpty()) return true;
  const Pedigri pedigri = Pedigri::carga(bd);
  Calculador calculador(pedigri);
  QVector<QPair<qint32, QString>> textos;
  bool cancelado = false;
  progreso.fase(QStringLiteral("Calculando consanguinidad..."));
  for (int i = 0; i < ids.size(); ++i) {
    // A cancel noticed here, between two animals, queues nothing for the next one, so its stored
    // value stays.
    if (progreso.cancelado()) {
      cancelado = true;
      break;
    }
    // The calculator receives progreso too, so a cancel can also stop it in the middle of one
    // animal.
    const Resultado r = calculador.animal(ids[i], &progreso);
    if (r.estado == Resultado::Estado::Cancelado) {
      textos.append({ids[i], QString()});
      cancelado = true;
      break;
    }
    textos.append({ids[i], r.texto()});
    progreso.avance(i + 1, ids.size());
  }
  // Reached after a cancel as well. If the third of five animals is interrupted, three rows are
  // written: two results and one empty text.
  bd.transaccion([&] {
    db::Preparada escribe(bd, QStringLiteral("UPDATE T_FICHAS SET Consanguinidad = ? WHERE A_Fichas = ?"));
    for (const auto& [id, texto] : textos) escribe.ejecuta({texto, id});
  });
  return !cancelado;
}

}  // namespace genealogy::datosgen

namespace genealogy::datosgen {

// Three passes go from the most specific choice to the least: types, then subapartados, then
// apartados. The later ones skip what an earlier one covers, so an apartado with a flagged type
// appears only in the first pass.
QString DameFiltroCaracteristicas(db::Database& bd) {
  QString r;
  // The inner query takes the flagged subapartado with the lowest id, which keeps one row per type
  // even when several are flagged.
  db::Snapshot tipos = bd.snapshot(QStringLiteral(
      "SELECT t.Descripcion, t.A_Apartados, a.Descripcion AS apartado, "
      "(SELECT s.Descripcion FROM T_SUBAPARTADOS s WHERE s.Datos <> 0 AND s.A_Apartados = t.A_Apartados "
      "ORDER BY s.A_SubApartados LIMIT 1) AS sub "
      "FROM T_TIPOS_CARACTERISTICAS t LEFT JOIN T_APARTADOS a ON a.A_Apartados = t.A_Apartados "
      "WHERE t.Datos <> 0 ORDER BY t.A_Tipos_Caracteristicas"));
  for (; !tipos.eof(); tipos.moveNext()) {
    const QVariant sub = tipos.campo("sub");
    r += QStringLiteral("Apartado: ") + tipos.campo("apartado").toString() + QLatin1Char(' ') +
         (sub.isNull() ? QStringLiteral("Subapartado: Ninguno") : QStringLiteral("Subapartado: ") + sub.toString()) +
         QLatin1Char(' ') + QStringLiteral("Caracteristica: ") + tipos.campo("Descripcion").toString() +
         QLatin1Char(' ');
  }
  // %1 receives the alias of the outer table, "s" in the second pass and "a" in the third.
  const QString sinTipo = QStringLiteral(
      "NOT EXISTS (SELECT 1 FROM T_TIPOS_CARACTERISTICAS t WHERE t.Datos <> 0 AND t.A_Apartados = %1.A_Apartados)");
  db::Snapshot subs = bd.snapshot(
      QStringLiteral("SELECT s.Descripcion, a.Descripcion AS apartado FROM T_SUBAPARTADOS s LEFT JOIN T_APARTADOS a "
                     "ON a.A_Apartados = s.A_Apartados WHERE s.Datos <> 0 AND ") +
      sinTipo.arg(QStringLiteral("s")) + QStringLiteral(" ORDER BY s.A_SubApartados"));
  for (; !subs.eof(); subs.moveNext())
    r += QStringLiteral("Apartado :") + subs.campo("apartado").toString() + QLatin1Char(' ') +
         QStringLiteral("Subapartado :") + subs.campo("Descripcion").toString() + QLatin1Char(' ') +
         QStringLiteral("Características: Cualquier o ninguna Característica ");
  // Only apartados flagged on their own get here, with neither a flagged type nor a flagged
  // subapartado under them.
  db::Snapshot aps = bd.snapshot(
      QStringLiteral("SELECT a.Descripcion FROM T_APARTADOS a WHERE a.Datos <> 0 AND ") + sinTipo.arg("a") +
      QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM T_SUBAPARTADOS s WHERE s.Datos <> 0 AND s.A_Apartados = "
                     "a.A_Apartados) ORDER BY a.A_Apartados"));
  for (; !aps.eof(); aps.moveNext())
    r += QStringLiteral("Apartado :") + aps.campo("Descripcion").toString() + QLatin1Char(' ') +
         QStringLiteral("Subapartado : Cualquier Subapartado") + QLatin1Char(' ') +
         QStringLiteral("Características: Cualquier o ninguna Característica ");
  return r;
}

}  // namespace genealogy::datosgen
