/*
 * Checks and stores the herds of T_GANADERIAS and gives the row lists their pickers show.
 * TIPOGANADERIA splits the table: 'U' marks the user's own herds, while Null or empty text marks
 * those of other breeders, and the lists, the count and the delete rely on it. Saves check the
 * boxes first, then look for the sigla in other rows, and only then write. A duplicate key
 * reported by the database during the write gives the same message as that look-up. Failures come
 * back as text for the user, and an empty text means nothing went wrong.
 */
#include "herds/Ganaderias.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Numeros.h"

namespace herds {

// Outer spaces and case do not count: " abc " is checked as "ABC" and passes, while "AB" fails on
// length and "ÁBC" on its accent. A caller that stores the text untrimmed has to check the spaces
// itself.
QString CompruebaSigla(const QString& sigla) {
  // Checked as it is stored: upper case first (ß becomes SS, one more).
  const QString s = sigla.trimmed().toUpper();
  bool ok = s.size() == 3;
  // Ñ (0x00D1) is the one letter accepted outside A to Z. Once ok is false, no later character can
  // make it true again.
  for (QChar c : s)
    ok = ok && ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                c == QChar(0x00D1));
  return ok ? QString() : kSiglaInvalida;
}

namespace {

// True when another herd already has this sigla (case and accents aside).
bool siglaUsada(db::Database& b, const QString& sigla, qint32 excepto) {
  // excepto is the key of the herd being edited, so its own row is not taken for a duplicate. New
  // herds have no key yet and pass 0.
  return b.scalar(QStringLiteral("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = ? AND A_Ganaderias <> ?"),
                  {sigla.trimmed(), excepto})
             .toInt() > 0;
}

// siVacio is what an empty box stores: Null when a herd is edited, 0 when another breeder's herd
// is added. Unreadable text would become 0, so both saves call MesesValidos first.
QVariant meses(const QString& texto, const QVariant& siVacio) {
  const QString t = texto.trimmed();
  return t.isEmpty() ? siVacio : QVariant(numeros::LeeEntero(t).value_or(0));
}

// The comparison is exact, so "propietario" or an empty combo gives 'R'. TextoTipoRepresentante
// does the reverse when a row is shown.
QString tipoRepresentante(const QString& combo) {
  return combo == QLatin1String("Propietario") ? QStringLiteral("P") : QStringLiteral("R");
}

// The look-up in siglaUsada and the write are separate steps, so the database may still report a
// duplicate key. That case sets culpaSigla; for other errors it stays false and the window leaves
// the sigla box alone.
ResultadoGuardar errorBd(const db::Error& e) {
  if (e.esClaveDuplicada()) return {kSiglaDuplicada, true};
  return {QStringLiteral("No se pudo guardar la ganadería: %1").arg(e.mensaje())};
}

}  // namespace

// The tipoRepresentante parameter hides the helper of that name, so the value goes to the column
// without being mapped to 'P' or 'R'. id is written only when the insert succeeds.
QString AnadeGanaderiaPropia(const QString& sigla, const QString& nombre, const QString& representante,
                             const QString& tipoRepresentante, qint32& id) {
  if (const QString e = CompruebaSigla(sigla); !e.isEmpty()) return e;
  if (nombre.trimmed().isEmpty()) return QStringLiteral("Escriba el nombre de la ganadería.");
  db::Database& b = core::bd();
  if (siglaUsada(b, sigla, 0)) return kSiglaDuplicada;
  try {
    id = static_cast<qint32>(
        b.insert(QStringLiteral("T_GANADERIAS"), {{"SIGLA", sigla.trimmed().toUpper()},
                                                  {"NOMBRE", nombre.trimmed()},
                                                  {"REPRESENTANTE", core::TextoONulo(representante.trimmed())},
                                                  {"TIPOREPRESENTANTE", core::TextoONulo(tipoRepresentante)},
                                                  {"TIPOGANADERIA", QStringLiteral("U")}}));
  } catch (const db::Error& e) {
    // A duplicate key that got past the look-up above gives the same message as the look-up.
    if (e.esClaveDuplicada()) return kSiglaDuplicada;
    return e.mensaje();
  }
  return {};
}

int CuentaGanaderiasPropias() {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U'")).toInt();
}

db::Snapshot LeeGanaderia(qint32 id) {
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_GANADERIAS WHERE A_GANADERIAS = ?"), {id});
}

QString TextoTipoRepresentante(const QVariant& tipo) {
  if (!tipo.isValid() || tipo.isNull()) return {};
  // Case is ignored here, so a stored 'p' also reads as the owner.
  return tipo.toString().toUpper() == QLatin1String("P") ? QStringLiteral("Propietario")
                                                         : QStringLiteral("Representante");
}

bool MesesValidos(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() || numeros::LeeEntero(t).has_value();
}

ResultadoGuardar GuardaGanaderia(qint32 id, const DatosGanaderia& d) {
  if (d.sigla.isEmpty()) return {kSiglaVacia, true};
  db::Database& b = core::bd();
  const QString actual =
      b.scalar(QStringLiteral("SELECT SIGLA FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {id}).toString();
  // Only a changed sigla is checked, so a herd whose stored sigla breaks the rule can still have
  // its other boxes saved. The comparison is exact: going from "abc" to "ABC" counts as a change.
  // Outer spaces are refused separately because CompruebaSigla trims them, yet the text is stored
  // as typed.
  if (d.sigla != actual) {
    // The sigla names the brand files: only three letters or digits.
    if (!CompruebaSigla(d.sigla).isEmpty() || d.sigla.trimmed() != d.sigla) return {kSiglaInvalida, true};
    if (siglaUsada(b, d.sigla, id)) return {kSiglaDuplicada, true};
  }
  // Must come before the write, where meses would turn unreadable text into 0.
  if (!MesesValidos(d.mesesTienta)) return {kMesesNoNumero};
  try {
    // TIPOGANADERIA and SIGLA_UNION are not in the list, so an edit leaves both as they were.
    b.update(QStringLiteral("T_GANADERIAS"), QStringLiteral("A_Ganaderias"), id,
             {{"CARTILLA", d.cartilla},
              {"EXPLOTACION", d.explotacion},
              {"FAX", d.fax},
              {"MESESTIENTA", meses(d.mesesTienta, db::nulo())},
              {"NOMBRE", d.nombre},
              {"OREJA", d.oreja.trimmed()},
              {"REPRESENTANTE", d.representante},
              {"TIPOREPRESENTANTE", tipoRepresentante(d.propietario)},
              {"SIGLA", d.sigla},
              {"TELEFONO1", d.telefono1},
              {"TELEFONO2", d.telefono2},
              {"OBSERVACIONES", d.observaciones.trimmed()}});
  } catch (const db::Error& e) {
    return errorBd(e);
  }
  return {};
}

ResultadoGuardar AnadeGanaderiaOtra(const DatosGanaderia& d, qint32* id) {
  const QString sigla = d.sigla.trimmed().toUpper();
  if (sigla.isEmpty() || d.nombre.isEmpty()) return {kObligatorios};
  // Short siglas get their own message: "AB" stops here, while "ABCD" or "A-1" goes on to
  // CompruebaSigla and also blames the sigla box.
  if (sigla.size() < 3) return {kLongitudSigla};
  if (const QString e = CompruebaSigla(sigla); !e.isEmpty()) return {e, true};
  if (!MesesValidos(d.mesesTienta)) return {kMesesNoNumero};
  db::Database& b = core::bd();
  if (siglaUsada(b, sigla, 0)) return {kSiglaDuplicada, true};
  try {
    // TIPOGANADERIA is not written. Setting it to 'U' here would turn the row into one of the
    // user's own herds and drop it from DameOtrasGanaderias.
    const qint64 nuevo =
        b.insert(QStringLiteral("T_GANADERIAS"), {{"CARTILLA", d.cartilla},
                                                  {"EXPLOTACION", d.explotacion},
                                                  {"FAX", d.fax},
                                                  {"MESESTIENTA", meses(d.mesesTienta, 0)},
                                                  {"NOMBRE", d.nombre},
                                                  {"OREJA", d.oreja},
                                                  {"REPRESENTANTE", d.representante},
                                                  {"SIGLA", sigla},
                                                  {"SIGLA_UNION", d.siglaUnion.trimmed().toUpper()},
                                                  {"TIPOREPRESENTANTE", tipoRepresentante(d.propietario)},
                                                  {"TELEFONO1", d.telefono1},
                                                  {"TELEFONO2", d.telefono2},
                                                  {"Observaciones", d.observaciones}});
    // The key is optional; a caller that does not need it leaves the pointer null.
    if (id) *id = static_cast<qint32>(nuevo);
  } catch (const db::Error& e) {
    return errorBd(e);
  }
  return {};
}

db::Snapshot DameOtrasGanaderias() {
  // The private breeder is recognised by its name, so kGanaderoParticular has to match the stored
  // text or that row would appear in the list.
  return core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_GANADERIAS WHERE (TIPOGANADERIA IS NULL OR TIPOGANADERIA = '') AND "
                     "NOMBRE IS NOT NULL AND NOMBRE <> ? ORDER BY A_Ganaderias"),
      {kGanaderoParticular});
}

namespace {
// Rows of other tables that still belong to the herd, as "N ejemplares".
QStringList dependientes(db::Database& b, qint32 id) {
  QStringList r;
  struct Ref {
    const char* tabla;
    const char* texto;
  };
  for (const Ref& ref : {Ref{"T_FICHAS", "ejemplares"}, Ref{"T_EXPLOTACIONES", "explotaciones"}}) {
    const QString tabla = QString::fromLatin1(ref.tabla);
    // A database without the table has no dependent rows there, and counting in it would fail.
    if (!b.existeTabla(tabla)) continue;
    const int n =
        b.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE A_Ganaderias = ?").arg(db::cita(tabla)), {id}).toInt();
    if (n > 0) r << QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(ref.texto));
  }
  return r;
}
}  // namespace

QString EliminaGanaderiaOtra(qint32 id) {
  db::Database& b = core::bd();
  try {
    QString motivo;
    b.transaccion([&] {
      // Counting inside the transaction that deletes keeps both steps together. With 3 animals and
      // 1 farm the reason reads "3 ejemplares y 1 explotaciones".
      const QStringList dep = dependientes(b, id);
      if (!dep.isEmpty()) {
        motivo = QStringLiteral(
                     "No se puede eliminar la ganadería porque tiene %1. Asígnelos antes a otra "
                     "ganadería.")
                     .arg(dep.join(QStringLiteral(" y ")));
        return;
      }
      // The type condition protects the user's own herds: for a 'U' row nothing is deleted, even
      // if its key is passed.
      b.execute(QStringLiteral("DELETE FROM T_GANADERIAS WHERE A_Ganaderias = ? AND ifnull(TIPOGANADERIA, '') = ''"),
                {id});
    });
    return motivo;
  } catch (const db::Error& e) {
    return QStringLiteral("No se pudo eliminar la ganadería: %1").arg(e.mensaje());
  }
}

db::Snapshot DameGanaderiasAyuda(const QString& origen) {
  // The two transfer origins offer only the user's own herds. Any other text, compared exactly,
  // gets both kinds, except the row with key 33.
  if (origen == QLatin1String("TraspasoGanaderiaOrigen") || origen == QLatin1String("TraspasoGanaderiaDestino"))
    return core::bd().snapshot(QStringLiteral("SELECT * FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY SIGLA"));
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_GANADERIAS WHERE A_Ganaderias <> 33 ORDER BY SIGLA"));
}

// Only a Null type qualifies, so a herd with an empty text there is missing here although
// DameOtrasGanaderias lists it. The comparison in ORDER BY gives 1 for "PAR" and 0 for other
// siglas, hence DESC.
db::Snapshot DameGanaderiasVendedoras() {
  // "PAR" first, the rest in the table's order.
  return core::bd().snapshot(QStringLiteral(
      "SELECT * FROM T_GANADERIAS WHERE TIPOGANADERIA IS NULL ORDER BY (SIGLA = 'PAR') DESC, A_Ganaderias"));
}

}  // namespace herds
