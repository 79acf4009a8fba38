/*
 * Reads and writes the register configuration of farms in T_REGISTROCONF and numbers a farm's
 * declared entries from it. The list in CamposConfRegistro drives the full query, the check and
 * the saving, so box texts travel as a list in that same order. SincronizaConfRegistro gives own
 * farms their row, and NumeraApuntesDeclarados needs such a row for its starting sheet and
 * balances.
 */
#include "register/ConfRegistro.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Numeros.h"

namespace registro {

const QVector<CampoConf>& CamposConfRegistro() {
  // Built once and shared by reference. The position of a box here is its index in the text lists
  // and in the result of CompruebaConfRegistro, so moving a line means changing the order in which
  // the texts are collected.
  static const QVector<CampoConf> campos{
      {"txtBalanceH", "BalanceInicialH", nullptr, "El balance inical de las hembras debe ser un número"},
      {"txtBalanceM", "BalanceInicialM", nullptr, "El balance inical de los machos debe ser un número"},
      {"txtHojaComienzo", "HojaInicial", nullptr, "La hoja de comienzo de los machos debe ser un número"},
      {"txtOrdenPortugal", "ordenportugal", "ordenextremadura", "El último número utilizado debe ser un número."},
      {"txtHojaInicialREproductores", "HojaInicialReproductores", nullptr,
       "El último número utilizado debe ser un número."},
      {"txtBIHReprod", "BIHReprod", nullptr, "El balance debe ser un número."},
      {"txtBIMReprod", "BIMReprod", nullptr, "El balance debe ser un número."},
      {"txtHojaInicialNoReproductores", "HojaInicialNoReproductores", nullptr,
       "El último número utilizado debe ser un número."},
      {"txtBIHNoReprod", "BIHNoReprod", nullptr, "El balance debe ser un número."},
      {"txtBIMNoReprod", "BIMNoReprod", nullptr, "El balance debe ser un número."},
      {"txtbHojaInicialReprod", "BHojaInicialReprod", nullptr, "El último número utilizado debe ser un número."},
      {"txtBHojaInicialNoReprod", "BHojaInicialNoReprod", nullptr, "El balance debe ser un número."},
      {"txtHojaInicialMachos", "HojaInicialMachos", nullptr, "El último número utilizado debe ser un número."},
      {"txtBalanceInicialMachos", "BalanceInicialMachos", nullptr, "El balance debe ser un número."},
      {"txtHIHembrasReprod", "HIHembrasReprod", nullptr, "El último número utilizado debe ser un número."},
      {"txtBIHembrasReprod", "BIHembrasReprod", nullptr, "El balance debe ser un número."},
      {"txtHIHembrasNoReprod", "HIHembrasNoReprod", nullptr, "El último número utilizado debe ser un número."},
      {"txtBIHembrasNoReprod", "BIHembrasNoReprod", nullptr, "El balance debe ser un número."},
  };
  return campos;
}

db::Snapshot DameExplotacionesRegistro() {
  // The left join keeps own farms without a configuration row; their configuration columns come
  // back null.
  return core::bd().snapshot(QStringLiteral(
      "SELECT E.A_Explotaciones, E.Sigla, E.Nombre, E.Propia, E.NumExplotacion, C.HojaInicial, C.BalanceInicialM, "
      "C.Raza, C.BalanceInicialH FROM T_EXPLOTACIONES E "
      "LEFT JOIN T_REGISTROCONF C ON E.A_Explotaciones = C.a_Explotaciones "
      "WHERE E.Propia <> 0 ORDER BY E.A_Explotaciones"));
}

db::Snapshot DameConfiguracionesRegistro() {
  // The columns come from the list of boxes, so a box added there is also read here. The names go
  // into the SQL as they stand, which requires them to be real columns of T_REGISTROCONF.
  QString campos;
  for (const CampoConf& c : CamposConfRegistro()) {
    campos += QStringLiteral(", C.") + QString::fromLatin1(c.campo);
    if (c.campo2) campos += QStringLiteral(", C.") + QString::fromLatin1(c.campo2);
  }
  return core::bd().snapshot(
      QStringLiteral("SELECT C.a_Explotaciones AS a_ExplotacionesConf, C.Raza") + campos +
      QStringLiteral(", E.A_Explotaciones, E.Sigla, E.Nombre, E.Propia, E.NumExplotacion FROM T_EXPLOTACIONES E "
                     "LEFT JOIN T_REGISTROCONF C ON E.A_Explotaciones = C.a_Explotaciones "
                     "WHERE E.Propia <> 0 ORDER BY E.A_Explotaciones"));
}

db::Snapshot DameExplotacionesGanaderia() {
  // Here the herd selects the farms and Propia does not, so farms that are not own are included.
  return core::bd().snapshot(
      QStringLiteral("SELECT E.*, C.HojaInicial, C.BalanceInicialM, C.BalanceInicialH, C.Raza FROM T_EXPLOTACIONES E "
                     "LEFT JOIN T_REGISTROCONF C ON E.A_Explotaciones = C.a_Explotaciones "
                     "WHERE E.A_Ganaderias = ? ORDER BY E.A_Explotaciones"),
      {g::idGanaderia});
}

void SincronizaConfRegistro() {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // NOT EXISTS makes repeated runs harmless: a farm that has its row gets no second one. A farm
    // that is no longer own but still exists keeps its row, because the deletion below only looks
    // at existence.
    bd.execute(QStringLiteral(
        "INSERT INTO T_REGISTROCONF (a_Explotaciones) SELECT E.A_Explotaciones FROM T_EXPLOTACIONES E "
        "WHERE E.Propia <> 0 AND NOT EXISTS (SELECT 1 FROM T_REGISTROCONF C "
        "WHERE C.a_Explotaciones = E.A_Explotaciones) ORDER BY E.A_Explotaciones"));
    bd.execute(QStringLiteral("DELETE FROM T_REGISTROCONF WHERE NOT EXISTS (SELECT 1 FROM T_EXPLOTACIONES E "
                              "WHERE E.A_Explotaciones = T_REGISTROCONF.a_Explotaciones)"));
  });
}

namespace {
// On failure the target keeps its earlier value; a null pointer asks only whether the text can be
// read.
bool leeEntero(const QString& texto, qint32* valor) {
  const std::optional<int> v = numeros::LeeEntero(texto);
  if (v && valor) *valor = *v;
  return v.has_value();
}
}  // namespace

int CompruebaConfRegistro(const QStringList& textos) {
  // A list that is too short fails at its first absent position: five valid texts return 5.
  for (int i = 0; i < CamposConfRegistro().size(); ++i)
    if (i >= textos.size() || !leeEntero(textos[i], nullptr)) return i;
  return -1;
}

void GuardaConfRegistro(qint32 idExplotacion, const QStringList& textos) {
  QStringList columnas{QStringLiteral("a_Explotaciones")};
  db::Params valores{idExplotacion};
  for (int i = 0; i < CamposConfRegistro().size(); ++i) {
    const CampoConf& c = CamposConfRegistro()[i];
    // A text that is absent or cannot be read is stored as 0, so CompruebaConfRegistro has to
    // accept the same list before this is called.
    qint32 v = 0;
    leeEntero(textos.value(i), &v);
    columnas << QString::fromLatin1(c.campo);
    valores << v;
    // The second field receives the same number, as with txtOrdenPortugal, which fills
    // ordenportugal and ordenextremadura.
    if (c.campo2) {
      columnas << QString::fromLatin1(c.campo2);
      valores << v;
    }
  }
  // On conflict each column except the key takes the value of the rejected insert. Columns outside
  // the list, such as Raza, keep their content. The clause requires a unique a_Explotaciones.
  QStringList cambios;
  for (const QString& col : columnas)
    if (col != QLatin1String("a_Explotaciones")) cambios << col + QStringLiteral(" = excluded.") + col;
  core::bd().execute(QStringLiteral("INSERT INTO T_REGISTROCONF (") + columnas.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + db::marcas(columnas.size()) +
                         QStringLiteral(") ON CONFLICT(a_Explotaciones) DO UPDATE SET ") +
                         cambios.join(QStringLiteral(", ")),
                     valores);
}

// Starts from the configured values on each run and overwrites the numbers of the run before, so
// repeating it does not accumulate. Entries are taken in the order of their key, not of their
// date.
bool NumeraApuntesDeclarados(qint32 idExplotacion) {
  db::Database& bd = core::bd();
  const db::Snapshot apuntes = bd.snapshot(
      QStringLiteral("SELECT R.A_Registro, R.AltaBaja, F.Sexo FROM T_REGISTRO R "
                     "LEFT JOIN T_FICHAS F ON F.A_Fichas = R.A_Fichas "
                     "WHERE R.Declarado <> 0 AND R.A_Explotaciones = ? ORDER BY R.A_Registro"),
      {idExplotacion});
  const db::Snapshot conf = bd.snapshot(QStringLiteral("SELECT HojaInicial, BalanceInicialM, BalanceInicialH FROM "
                                                       "T_REGISTROCONF WHERE a_Explotaciones = ? LIMIT 1"),
                                        {idExplotacion});
  // Both are needed: entries to number and the configuration row that holds the starting values.
  if (apuntes.vacio() || conf.vacio()) {
    core::MuestraInformacion(QStringLiteral(
        "No existen ejemplares a mostrar o bien no ha configurado los datos para esta explotación"));
    return false;
  }
  const qint64 hoja = conf.campo(0).toLongLong();
  qint64 machos = conf.campo(1).toLongLong();
  qint64 hembras = conf.campo(2).toLongLong();
  // One transaction for all the updates, so that a failure does not leave half of the book with
  // new numbers.
  bd.transaccion([&] {
    qint64 n = 0;
    for (const auto& f : apuntes.filas()) {
      const int paso = f[1].toString().toUpper() == QLatin1String("ALTA") ? 1 : -1;
      // The balance is moved before the update, so each entry stores the balance after itself:
      // starting from 10 males, an ALTA of a male stores 11.
      if (f[2].toString() == QLatin1String("M"))
        machos += paso;
      else
        hembras += paso;
      // Numbers start at 0 and the division is whole: with starting sheet 5, numbers 0 to 19 go to
      // sheet 5 and number 20 to sheet 6.
      bd.execute(QStringLiteral("UPDATE T_REGISTRO SET Numero = ?, Hoja = ?, BalanceM = ?, BalanceH = ? "
                                "WHERE A_Registro = ?"),
                 {n, hoja + n / 20, machos, hembras, f[0]});
      ++n;
    }
  });
  return true;
}

}  // namespace registro
