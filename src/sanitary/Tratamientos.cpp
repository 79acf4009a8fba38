/*
 * Builds the queries behind the treatment lists and carries out the writes on treatment groups,
 * their animals and campaigns. The Consulta functions only pair SQL text with its parameters;
 * nothing is read until lee runs them. The state shared between steps is in the animal table
 * itself: MarcaDes says which animals are chosen and DosisDes holds the dose typed for them.
 * Animals are marked first, then CreaControles, AnadeEjemplaresControl or RegistraGrupo copies the
 * marked ones of one holding into a group. None of these clears the marks, so the caller has to do
 * it with the LimpiaMarcas functions.
 */
#include "sanitary/Tratamientos.h"

#include "core/Globales.h"

namespace sanitary {

namespace {

// Identity columns of an animal (f) and its dam (m) shared by the lists.
QString madre() { return QStringLiteral("amp(m.Numero, ' ', m.Nombre) AS Madre"); }
// A left join, so an animal whose dam has no record is still listed. It needs the animal under the
// alias f and provides m for madre().
const QString kConMadre = QStringLiteral(" LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre");
// Holds one placeholder, the reference date, to be bound at its place in the text. The comparison
// is strict: an animal that left on the 10th counts as present on the 9th but not on the 10th.
const QString kVivo = QStringLiteral("(f.FechaBaja IS NULL OR f.FechaBaja = '' OR f.FechaBaja > ?)");

}  // namespace

// The position of each row is its TipoClase value, since DameClase indexes with it; rows and
// enumerators must be reordered or added together. The name is also what CreaControles stores in
// TipoTratamiento, so changing one stops ConsultaControles from recognising stored groups by it.
const QVector<Clase>& Clases() {
  static const QVector<Clase> c = {
      {"Desparasitado", "DES", "DESPARASITADO", "", "T_TIPOS_DESPARASITADO", "CodTiposDesparasitado"},
      {"Complejo Vitamínico", "VIT", "COMPLEJO VITAMÍNICO", "CV", "T_COMPLEJOS_VITAMINICOS", "CodComplejosVitaminicos"},
      {"T.Infecciones", "INF", "INFECCIONES", "TI", "T_INFECCIONES", "CodInfecciones"},
      {"Curas Específicas", "CUR", "CURAS ESPECÍFICAS", "CE", "T_TIPOS_CURAS", "CodTiposCuras"},
      {"Otros Tratamientos", "OTR", "OTRAS CURAS", "OTROS", "T_OTROS_TRATAMIENTOS", "CodOtrosTratamientos"},
  };
  return c;
}

const Clase& DameClase(TipoClase t) { return Clases()[t]; }

db::Snapshot Consulta::lee() const { return core::bd().snapshot(sql, params); }

// Conditions and parameters grow side by side, because the placeholders are matched by position:
// whoever adds a condition must append its value at the same point. Holding 7, excluded group 12,
// no campaign, sex 1 and guarismos 0 to 0 under Regla::Control gives the parameters 7, 12, "M" and
// the date. An excluded key of 0 or less adds no condition.
Consulta ConsultaCandidatos(const Filtro& f, Regla r, qint32 ganaderia, qint32 grupoExcluido,
                            qint32 campanaExcluida) {
  Consulta c;
  QStringList donde{QStringLiteral("f.A_Ganaderias = ?")};
  c.params << ganaderia;
  if (grupoExcluido > 0) {
    donde << QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM T_EJEMPLARES_SANEAMIENTO e WHERE e.A_FICHAS = f.A_Fichas AND "
        "e.A_GRUPOS_SANEAMIENTO = ?)");
    c.params << grupoExcluido;
  }
  if (campanaExcluida > 0) {
    donde << QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM T_Ejem_Campana_Saneamiento e WHERE e.Id_Ficha = f.A_Fichas AND "
        "e.Id_CamapanaSaneamiento = ?)");
    c.params << campanaExcluida;
  }
  QString sexo;
  // The rules differ on a sex code outside 1 to 3: Control then applies no sex condition, the
  // other rule takes males.
  if (r == Regla::Control) sexo = f.sexo == 1 ? "M" : f.sexo == 2 ? "H" : "";
  else sexo = f.sexo == 3 ? "" : f.sexo == 2 ? "H" : "M";
  if (!sexo.isEmpty()) {
    donde << QStringLiteral("upper(f.Sexo) = ?");
    c.params << sexo;
  }
  // With 0 to 15, Control filters between 0 and 15, while the other rule needs both ends non-zero
  // and so applies no range. With 0 to 0 neither filters.
  const bool rango = r == Regla::Control ? (f.guarismoIni != 0 || f.guarismoFin != 0)
                                         : (f.guarismoIni != 0 && f.guarismoFin != 0);
  if (rango) {
    donde << QStringLiteral("anioganadero(f.FechaNacimiento) BETWEEN ? AND ?");
    c.params << f.guarismoIni << f.guarismoFin;
  }
  donde << kVivo;
  // An invalid date is replaced by the default one of Filtro, so the placeholder in kVivo always
  // gets its value.
  c.params << (f.fecha.isValid() ? f.fecha : Filtro{}.fecha);
  // NumA splits off the last four characters of the identification: "ABC1234" becomes "ABC 1234",
  // and one of four characters or fewer becomes empty. Neither select list has placeholders, so
  // the parameters collected above still line up. Both must keep A_Fichas, which MarcaTodas
  // selects from them.
  if (r == Regla::Control) {
    c.sql = QStringLiteral(
                "SELECT f.NumeroIdentificacion AS numeroidentificacion, "
                "CASE WHEN length(ifnull(f.NumeroIdentificacion, '')) > 4 THEN "
                "substr(f.NumeroIdentificacion, 1, length(f.NumeroIdentificacion) - 4) || ' ' || "
                "substr(f.NumeroIdentificacion, -4) ELSE '' END AS NumA, "
                "f.A_Ganaderias AS a_ganaderias, f.MarcaDes, f.A_Fichas, guarismo(f.FechaNacimiento, 3) AS GUARISMO, "
                "f.Sigla, formato(f.Numero, '000') AS numero, f.Sexo, f.Nombre, ") +
            madre() + QStringLiteral(" FROM T_FICHAS f") + kConMadre + QStringLiteral(" WHERE ") +
            donde.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY f.Sexo, guarismo(f.FechaNacimiento, 3), val(f.Numero), f.A_Fichas");
  } else {
    c.sql = QStringLiteral(
                "SELECT f.A_Ganaderias AS a_ganaderias, f.MarcaDes AS MARCADES, f.A_Fichas, "
                "guarismo(f.FechaNacimiento, 2) AS GUARISMO, f.Sigla, f.Numero, f.Sexo, f.Nombre, ") +
            madre() + QStringLiteral(" FROM T_FICHAS f") + kConMadre + QStringLiteral(" WHERE ") +
            donde.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY anioganadero(f.FechaNacimiento), f.A_Fichas");
  }
  return c;
}

Consulta ConsultaControles(qint32 ganaderia) {
  // "Tipo": the kind's text for its name or its list code, compared as typed.
  Consulta c;
  // The CASE stands in the select list, ahead of the WHERE, so its three values for each kind have
  // to be bound before the holding. A stored "Curas Específicas" or a text starting with "CUR"
  // shows as CURAS ESPECÍFICAS; "Vacuna" matches no kind and shows as "Vac".
  QString caso = QStringLiteral("CASE");
  for (const Clase& k : Clases()) {
    caso += QStringLiteral(
        " WHEN TipoTratamiento = ? COLLATE BINARY OR substr(TipoTratamiento, 1, 3) = ? COLLATE BINARY THEN ?");
    c.params << k.nombre << k.codigoLista << k.texto;
  }
  caso += QStringLiteral(" ELSE substr(TipoTratamiento, 1, 3) END");
  c.sql = QStringLiteral("SELECT T_GRUPOS_SANEAMIENTO.*, substr(TipoTratamiento, 1, 3) AS tipo, %1 AS TipoTexto "
                         "FROM T_GRUPOS_SANEAMIENTO WHERE A_GANADERIAS = ? ORDER BY A_Grupos_Saneamiento")
              .arg(caso);
  c.params << ganaderia;
  return c;
}

// The inner join leaves out rows whose animal has no record, unlike ConsultaListaGrupo, which
// keeps them with empty animal columns.
Consulta ConsultaEjemplaresControl(qint32 grupo) {
  return {QStringLiteral("SELECT e.A_FICHAS, e.DOSIS AS Dosis, f.Sigla, f.Numero, f.Sexo, f.Nombre, "
                         "guarismo(f.FechaNacimiento, 3) AS GUARISMO, ") +
              madre() +
              QStringLiteral(" FROM T_EJEMPLARES_SANEAMIENTO e INNER JOIN T_FICHAS f ON f.A_Fichas = e.A_FICHAS") +
              kConMadre +
              QStringLiteral(" WHERE e.A_GRUPOS_SANEAMIENTO = ? "
                             "ORDER BY f.Sexo, guarismo(f.FechaNacimiento, 3), val(f.Numero), e.rowid"),
          {grupo}};
}

// The dose comes from the animal's DosisDes, under the same column name Dosis that
// ConsultaEjemplaresControl gives the dose stored in a group.
Consulta ConsultaMarcados(qint32 ganaderia) {
  return {QStringLiteral("SELECT f.A_Fichas, f.MarcaDes, f.Sigla, f.Numero, f.Sexo, f.Nombre, "
                         "guarismo(f.FechaNacimiento, 2) AS GUARISMO, f.DosisDes AS Dosis, ") +
              madre() + QStringLiteral(" FROM T_FICHAS f") + kConMadre +
              QStringLiteral(" WHERE f.MarcaDes <> 0 AND f.A_Ganaderias = ? ORDER BY f.A_Fichas"),
          {ganaderia}};
}

// Table and column names cannot be bound as parameters, so they are put into the text from the
// Clases table; the values are bound. The left join keeps a group whose type is not in the
// catalogue, with no description.
Consulta ConsultaRegistro(TipoClase t, qint32 ganaderia) {
  const Clase& k = DameClase(t);
  Consulta c;
  c.sql = QStringLiteral(
              "SELECT g.tiposaneamiento, g.A_GANADERIAS, g.A_Grupos_Saneamiento, g.FechaTratamiento, "
              "c.Descripcion, g.Producto, g.Observaciones FROM T_GRUPOS_SANEAMIENTO g LEFT JOIN %1 c "
              "ON g.TipoTratamiento = c.%2 WHERE g.A_GANADERIAS = ? AND ")
              .arg(k.catalogo, k.columnaCodigo);
  c.params << ganaderia;
  if (k.codigoRegistro.isEmpty()) {
    // Deworming has no register code: the generic controls of the kind and
    // groups typed from its catalogue.
    c.sql += QStringLiteral(
        "ifnull(g.tiposaneamiento, '') = '' AND (g.TipoTratamiento = ? OR EXISTS "
        "(SELECT 1 FROM T_TIPOS_DESPARASITADO d WHERE d.CodTiposDesparasitado = g.TipoTratamiento))");
    c.params << k.nombre;
  } else {
    c.sql += QStringLiteral("g.tiposaneamiento = ?");
    c.params << k.codigoRegistro;
  }
  c.sql += QStringLiteral(" ORDER BY g.A_Grupos_Saneamiento");
  return c;
}

// Each row is one animal with the data of its group repeated, so a group without animals gives no
// rows at all. The arg call applies only to the last literal, the one that holds %1 and %2; a
// marker placed in an earlier piece would stay unreplaced.
Consulta ConsultaListaGrupo(TipoClase t, qint32 grupo) {
  const Clase& k = DameClase(t);
  return {QStringLiteral("SELECT g.A_Grupos_Saneamiento, g.FechaTratamiento, g.TipoTratamiento, c.Descripcion, "
                         "g.Producto, g.Observaciones, e.DOSIS AS Dosis, f.Nombre, f.Sigla, f.Numero, f.Sexo, "
                         "guarismo(f.FechaNacimiento, 2) AS GUARISMO, ") +
              madre() +
              QStringLiteral(" FROM T_EJEMPLARES_SANEAMIENTO e LEFT JOIN T_FICHAS f ON f.A_Fichas = e.A_FICHAS") +
              kConMadre +
              QStringLiteral(" LEFT JOIN T_GRUPOS_SANEAMIENTO g ON g.A_Grupos_Saneamiento = e.A_GRUPOS_SANEAMIENTO "
                             "LEFT JOIN %1 c ON g.TipoTratamiento = c.%2 "
                             "WHERE g.A_Grupos_Saneamiento = ? ORDER BY e.rowid")
                  .arg(k.catalogo, k.columnaCodigo),
          {grupo}};
}

Consulta ConsultaCatalogo(TipoClase t) {
  const Clase& k = DameClase(t);
  return {QStringLiteral("SELECT %1 AS Cod, Descripcion FROM %2 ORDER BY rowid").arg(k.columnaCodigo, k.catalogo),
          {}};
}

// Counting e.Id_Ficha instead of rows gives 0 for a campaign without animals, which the left join
// still returns, and the CASE then answers '0' without dividing. Porcentaje is text with two
// decimals, a decimal comma and zeros up to five characters: 1 positive of 30 gives "03,33", 1 of
// 1 gives "100,00". The key column is spelt differently in the two tables, and the join needs both
// spellings.
Consulta ConsultaCampanas() {
  return {QStringLiteral(
              "SELECT c.Tipo, c.Id_CampanaSaneamiento, c.FechaP, c.Producto AS producto, c.FechaComp, "
              "count(e.Id_Ficha) AS CuentaDeId_Ficha, "
              "sum(CASE WHEN e.Positivo <> 0 THEN 1 ELSE 0 END) AS positivos, "
              "CASE WHEN count(e.Id_Ficha) = 0 THEN '0' ELSE replace(printf('%05.2f', "
              "sum(CASE WHEN e.Positivo <> 0 THEN 1 ELSE 0 END) * 100.0 / count(e.Id_Ficha)), '.', ',') END "
              "AS Porcentaje "
              "FROM T_CampanaSaneamiento c LEFT JOIN T_Ejem_Campana_Saneamiento e "
              "ON c.Id_CampanaSaneamiento = e.Id_CamapanaSaneamiento "
              "WHERE ifnull(c.Tipo, '') <> '' GROUP BY c.Id_CampanaSaneamiento "
              "ORDER BY c.FechaP DESC, c.Tipo, c.Id_CampanaSaneamiento"),
          {}};
}

// Any leaving date excludes the animal here, even a future one, unlike kVivo, which compares it
// with a reference date. The list is not limited to one holding.
Consulta ConsultaEjemplaresCampana(const QString& sexo) {
  return {QStringLiteral("SELECT A_Fichas, guarismo(FechaNacimiento, 3) AS Guarismo, Numero, Nombre FROM T_FICHAS "
                         "WHERE Sexo = ? AND (FechaBaja IS NULL OR FechaBaja = '') ORDER BY A_Fichas"),
          {sexo}};
}

// Covers the animals of every holding and leaves their doses in place; LimpiaMarcasGanaderia keeps
// to one holding and clears the dose together with the mark.
void LimpiaMarcas() { core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET MarcaDes = 0 WHERE MarcaDes <> 0")); }

void LimpiaMarcasGanaderia(qint32 ganaderia) {
  core::bd().execute(
      QStringLiteral("UPDATE T_FICHAS SET MarcaDes = 0, DosisDes = NULL WHERE MarcaDes <> 0 AND A_Ganaderias = ?"),
      {ganaderia});
}

void Marca(qint32 ficha, bool marcada) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET MarcaDes = ? WHERE A_Fichas = ?"), {marcada ? 1 : 0, ficha});
}

// Uses the list's own query as a subquery, so exactly the animals it lists are changed. The mark
// goes first in the parameters because its placeholder comes before those of the embedded query.
void MarcaTodas(const Consulta& candidatos, bool marcada) {
  db::Params p{marcada ? 1 : 0};
  p += candidatos.params;
  core::bd().execute(
      QStringLiteral("UPDATE T_FICHAS SET MarcaDes = ? WHERE A_Fichas IN (SELECT A_Fichas FROM (%1))").arg(candidatos.sql),
      p);
}

// Same condition as the copies in CreaControles and RegistraGrupo, so this is the number of
// animals they would take.
int CuentaMarcadas(qint32 ganaderia) {
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE MarcaDes <> 0 AND A_Ganaderias = ?"), {ganaderia})
      .toInt();
}

// Creates one group per kind, each with all the marked animals of the holding, and returns the
// keys in the order of clases. With nothing marked the groups are still created, without animals.
// Doses are not copied; only RegistraGrupo does that.
QVector<qint32> CreaControles(const QVector<TipoClase>& clases, const QDate& fecha, qint32 ganaderia) {
  QVector<qint32> claves;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // The list is emptied inside the transaction body, so it only holds keys from the current run
    // of it.
    claves.clear();
    for (TipoClase t : clases) {
      // Takes EDITANDO off every group before each insert, so after several kinds only the last
      // group created carries it.
      bd.execute(QStringLiteral("UPDATE T_GRUPOS_SANEAMIENTO SET EDITANDO = 0 WHERE EDITANDO <> 0"));
      const auto id = static_cast<qint32>(bd.insert(QStringLiteral("T_GRUPOS_SANEAMIENTO"),
                                                    {{"EDITANDO", 1},
                                                     {"FechaTratamiento", fecha},
                                                     {"TipoTratamiento", DameClase(t).nombre},
                                                     {"A_GANADERIAS", ganaderia}}));
      bd.execute(QStringLiteral("INSERT INTO T_EJEMPLARES_SANEAMIENTO (A_GRUPOS_SANEAMIENTO, A_FICHAS) "
                                "SELECT ?, A_Fichas FROM T_FICHAS WHERE MarcaDes <> 0 AND A_Ganaderias = ? "
                                "ORDER BY A_Fichas"),
                 {id, ganaderia});
      claves << id;
    }
  });
  return claves;
}

// Skips animals already in the group, so it can be repeated without duplicating them. The group is
// bound twice, as the value to insert and in the NOT EXISTS test. The result is the count that
// execute reports.
int AnadeEjemplaresControl(qint32 grupo, qint32 ganaderia) {
  return core::bd().execute(
      QStringLiteral("INSERT INTO T_EJEMPLARES_SANEAMIENTO (A_GRUPOS_SANEAMIENTO, A_FICHAS) "
                     "SELECT ?, f.A_Fichas FROM T_FICHAS f WHERE f.MarcaDes <> 0 AND f.A_Ganaderias = ? "
                     "AND NOT EXISTS (SELECT 1 FROM T_EJEMPLARES_SANEAMIENTO e "
                     "WHERE e.A_GRUPOS_SANEAMIENTO = ? AND e.A_FICHAS = f.A_Fichas) ORDER BY f.A_Fichas"),
      {grupo, ganaderia, grupo});
}

// An invalid date is saved as NULL, while null texts are swapped for empty ones before they are
// handed over.
void GuardaControl(qint32 grupo, const QDate& fecha, const QString& tipo, const QString& producto,
                   const QString& observaciones) {
  core::bd().update(QStringLiteral("T_GRUPOS_SANEAMIENTO"), QStringLiteral("A_Grupos_Saneamiento"), grupo,
                    {{"FechaTratamiento", fecha.isValid() ? QVariant(fecha) : db::nulo()},
                     {"TipoTratamiento", tipo.isNull() ? QString("") : tipo},
                     {"Producto", producto.isNull() ? QString("") : producto},
                     {"Observaciones", observaciones.isNull() ? QString("") : observaciones}});
}

void PonDosis(qint32 grupo, qint32 ficha, const QString& dosis) {
  core::bd().execute(
      QStringLiteral("UPDATE T_EJEMPLARES_SANEAMIENTO SET DOSIS = ? WHERE A_GRUPOS_SANEAMIENTO = ? AND A_FICHAS = ?"),
      {dosis.isNull() ? QString("") : dosis, grupo, ficha});
}

// Keeps the dose on the animal while no group exists yet; RegistraGrupo later copies it into the
// group's row, and PonDosis changes it there.
void PonDosisMarca(qint32 ficha, const QString& dosis) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET DosisDes = ? WHERE A_Fichas = ?"),
                     {dosis.isNull() ? QString("") : dosis, ficha});
}

void QuitaEjemplar(qint32 grupo, qint32 ficha) {
  core::bd().execute(
      QStringLiteral("DELETE FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ? AND A_FICHAS = ?"),
      {grupo, ficha});
}

// Unlike CreaControles, it stores the type it is given instead of the kind's name, and adds the
// register code by which ConsultaRegistro finds the group. For deworming that code is empty, so
// the group appears there only if its type is the kind's name or a code of the deworming
// catalogue.
qint32 RegistraGrupo(TipoClase t, const QDate& fecha, const QString& tipo, const QString& producto,
                     const QString& observaciones, qint32 ganaderia) {
  qint32 id = 0;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    id = static_cast<qint32>(bd.insert(QStringLiteral("T_GRUPOS_SANEAMIENTO"),
                                       {{"FechaTratamiento", fecha.isValid() ? QVariant(fecha) : db::nulo()},
                                        {"TipoTratamiento", tipo.isNull() ? QString("") : tipo},
                                        {"Producto", producto.isNull() ? QString("") : producto},
                                        {"Observaciones", observaciones.isNull() ? QString("") : observaciones},
                                        {"A_GANADERIAS", ganaderia},
                                        {"tiposaneamiento", DameClase(t).codigoRegistro}}));
    bd.execute(QStringLiteral("INSERT INTO T_EJEMPLARES_SANEAMIENTO (A_GRUPOS_SANEAMIENTO, A_FICHAS, DOSIS) "
                              "SELECT ?, A_Fichas, DosisDes FROM T_FICHAS WHERE MarcaDes <> 0 AND A_Ganaderias = ? "
                              "ORDER BY A_Fichas"),
               {id, ganaderia});
  });
  return id;
}

// The animal rows go before the group, so at no step do they point to a group that is gone; the
// transaction joins both deletions. EliminaCampana follows the same order.
void EliminaControl(qint32 grupo) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ?"), {grupo});
    bd.execute(QStringLiteral("DELETE FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?"), {grupo});
  });
}

// The test and the deletion share one transaction, so they act on the same state. The return
// inside the body leaves only the lambda, with borrado still false. True means that no animals
// were found, even if the group itself did not exist.
bool EliminaGrupoSinEjemplares(qint32 grupo) {
  bool borrado = false;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    if (!bd.scalar(QStringLiteral("SELECT 1 FROM T_EJEMPLARES_SANEAMIENTO WHERE A_GRUPOS_SANEAMIENTO = ? LIMIT 1"),
                   {grupo})
             .isNull())
      return;
    bd.execute(QStringLiteral("DELETE FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?"), {grupo});
    borrado = true;
  });
  return borrado;
}

QString LeeObservaciones(qint32 grupo) {
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT Observaciones FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?"), {grupo});
  // A group that does not exist and one whose comments are NULL both give a null string.
  return v.isNull() ? QString() : v.toString();
}

// True when a row with that key was updated, so false tells the caller that the group no longer
// exists.
bool GuardaObservaciones(qint32 grupo, const QString& texto) {
  return core::bd().execute(
             QStringLiteral("UPDATE T_GRUPOS_SANEAMIENTO SET Observaciones = ? WHERE A_Grupos_Saneamiento = ?"),
             {texto.isNull() ? QString("") : texto, grupo}) > 0;
}

void EliminaCampana(qint32 campana) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_Ejem_Campana_Saneamiento WHERE Id_CamapanaSaneamiento = ?"), {campana});
    bd.execute(QStringLiteral("DELETE FROM T_CampanaSaneamiento WHERE Id_CampanaSaneamiento = ?"), {campana});
  });
}

}  // namespace sanitary
