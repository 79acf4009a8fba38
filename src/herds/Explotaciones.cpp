/*
 * Reads and writes the farm rows of T_EXPLOTACIONES over the connection core::bd() gives, and
 * turns typed numbers into column values and stored ones back into text. Adding and modifying take
 * their values from one common column list and clear the old default mark first, inside the same
 * transaction. Deleting counts the rows that refer to the farm before it removes anything. The
 * picker's marks live in the table's sel column, not in memory, so they stay until they are
 * cleared.
 */
#include "herds/Explotaciones.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lugares.h"
#include "platform/Numeros.h"

namespace herds {

// Gives 0 both for a typed "0" and for text that cannot be read, so a caller that must tell them
// apart has to pass ok.
double LeeNumero(const QString& texto, bool* ok) {
  const std::optional<double> n = numeros::Lee(texto);
  if (ok) *ok = n.has_value();
  return n.value_or(0);
}

QString MuestraNumero(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  bool ok = false;
  const double n = v.toDouble(&ok);
  // Stored text that is not a number is shown as it is, not as 0.
  if (!ok) return v.toString();
  return core::TextoDeValor(QVariant(n));
}

// A blank box and an unreadable one both give Null. Only ok tells them apart: true for "  ", false
// for "abc".
QVariant NumeroONulo(const QString& texto, bool* ok) {
  if (texto.trimmed().isEmpty()) {
    if (ok) *ok = true;
    return db::nulo();
  }
  bool bien = false;
  const double n = LeeNumero(texto, &bien);
  if (ok) *ok = bien;
  return bien ? QVariant(n) : db::nulo();
}

namespace {

// The herd key is left out because both saves use this list and a modification must not move the
// farm to another herd; AnadeExplotacion appends it.
QVector<QPair<QString, QVariant>> columnas(const DatosExplotacion& d) {
  QVector<QPair<QString, QVariant>> c = {
      {"NumExplotacion", d.numExplotacion}, {"Sigla", d.sigla}, {"Nombre", d.nombre}, {"A_Localidades", d.aLocalidades},
      {"HECTAREAS", d.hectareas},           {"UGM", d.ugm},     {"Propia", d.propia}, {"defecto", d.defecto},
      {"razonsocial", d.razonSocial},       {"dni", d.dni}};
  // Names in nulas are compared exactly, case included: "dni" matches, "DNI" would not. The
  // binding is a reference, so the Null replaces the value inside c.
  for (auto& [columna, valor] : c)
    if (d.nulas.contains(columna)) valor = db::nulo();
  return c;
}

void quitaDefecto(db::Database& b) {
  b.execute(QStringLiteral("UPDATE T_EXPLOTACIONES SET defecto = 0 WHERE defecto <> 0"));
}

}  // namespace

qint32 AnadeExplotacion(const DatosExplotacion& d) {
  db::Database& b = core::bd();
  qint32 id = 0;
  b.transaccion([&] {
    // Clearing comes before the insert; the other way round it would also wipe the mark just
    // written for this farm.
    if (d.defecto) quitaDefecto(b);
    auto valores = columnas(d);
    valores.append({QStringLiteral("A_Ganaderias"), d.aGanaderias});
    id = static_cast<qint32>(b.insert(QStringLiteral("T_EXPLOTACIONES"), valores));
  });
  return id;
}

void ModificaExplotacion(qint32 id, const DatosExplotacion& d) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    if (d.defecto) quitaDefecto(b);
    b.update(QStringLiteral("T_EXPLOTACIONES"), QStringLiteral("A_Explotaciones"), id, columnas(d));
  });
}

db::Snapshot LeeExplotacion(qint32 id) {
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"), {id});
}

QString EliminaExplotacion(qint32 id) {
  db::Database& b = core::bd();
  struct Ref {
    const char* tabla;
    const char* columna;
    const char* texto;
  };
  // Each entry names its column because T_FICHAS_EXPLOTACIONES spells the key differently. Rows of
  // a table not listed here do not hold back the delete.
  const Ref refs[] = {{"T_FICHAS", "A_Explotaciones", "ejemplares"},
                      {"T_REGISTRO", "A_Explotaciones", "apuntes del libro de registro"},
                      {"T_REGISTROTEMP", "A_Explotaciones", "apuntes del libro de registro en revisión"},
                      {"T_FICHAS_EXPLOTACIONES", "a_explotacion", "ejemplares del libro de Extremadura"}};
  try {
    QString motivo;
    b.transaccion([&] {
      QStringList usos;
      for (const Ref& r : refs) {
        const QString tabla = QString::fromLatin1(r.tabla), col = QString::fromLatin1(r.columna);
        if (!b.existeColumna(tabla, col)) continue;
        // Table and column names cannot be bound as parameters, so they are quoted into the text
        // and only the key is bound.
        const int n =
            b.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(db::cita(tabla), db::cita(col)), {id})
                .toInt();
        if (n > 0) usos << QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(r.texto));
      }
      if (!usos.isEmpty()) {
        motivo =
            QStringLiteral("No se puede eliminar la explotación porque tiene %1.").arg(usos.join(QStringLiteral(", ")));
        // Leaves only the lambda, before either DELETE; motivo is captured by reference and
        // carries the reason out.
        return;
      }
      if (b.existeColumna(QStringLiteral("T_REGISTROCONF"), QStringLiteral("a_Explotaciones")))
        b.execute(QStringLiteral("DELETE FROM T_REGISTROCONF WHERE a_Explotaciones = ?"), {id});
      b.execute(QStringLiteral("DELETE FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"), {id});
    });
    return motivo;
  } catch (const db::Error& e) {
    return QStringLiteral("No se pudo eliminar la explotación: %1").arg(e.mensaje());
  }
}

void DameLugar(const QVariant& aLocalidades, QString& localidad, QString& provincia) {
  const lookup::LocalidadYProvincia l = lookup::BuscaLocalidad(aLocalidades);
  // Both outputs are overwritten even when the locality is not found, so no earlier text survives
  // in them.
  localidad = l.existe ? l.localidad : QString();
  provincia = l.existe ? l.provincia : QString();
}

db::Snapshot DameExplotacionesPropiasConSigla() {
  return core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_EXPLOTACIONES WHERE length(SIGLA) = 3 AND PROPIA <> 0 ORDER BY SIGLA"));
}

db::Snapshot DameTodasExplotaciones() {
  return core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_EXPLOTACIONES WHERE length(SIGLA) >= 1 ORDER BY NOMBRE ASC"));
}

db::Snapshot DameExplotacionesPropias() {
  return core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_EXPLOTACIONES WHERE PROPIA <> 0 ORDER BY A_Explotaciones"));
}

int BuscaExplotacionPorNombre(const db::Snapshot& filas, const QString& texto) {
  const QString buscado = db::pliegaTexto(texto);
  const int col = filas.columnas().indice(QStringLiteral("Nombre"));
  // A snapshot without a Nombre column gives -1, the same as no match.
  if (col < 0) return -1;
  for (int i = 0; i < filas.recordCount(); ++i)
    if (db::pliegaTexto(filas.filas()[i][col].toString()).contains(buscado)) return i;
  return -1;
}

void DesmarcaExplotaciones() {
  core::bd().execute(QStringLiteral("UPDATE T_EXPLOTACIONES SET sel = 0 WHERE sel <> 0"));
}

void InvierteMarcaExplotacion(qint32 id) {
  // A Null mark counts as unmarked: the first call turns Null into 1, the next turns 1 into 0.
  core::bd().execute(
      QStringLiteral("UPDATE T_EXPLOTACIONES SET sel = CASE WHEN ifnull(sel, 0) <> 0 THEN 0 ELSE 1 END WHERE "
                     "A_Explotaciones = ?"),
      {id});
}

db::Snapshot DameExplotacionesMarcadas() {
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_EXPLOTACIONES WHERE sel <> 0 ORDER BY A_Explotaciones"));
}

}  // namespace herds
