/*
 * Turns a census key into an SQL condition over T_FICHAS and counts or lists the animals that meet
 * it. The table kClases holds the rules, busca picks the row for a key and sex, and condicion
 * writes the WHERE text with its bound values in step. A Lectura tells condicion which expressions
 * to use, so the single counts and the one-pass census share the same rules: CondicionClase reads
 * the table directly, while CuentasCenso reads columns computed beforehand. CuentaEjemplaresEstado
 * depends on the shared siglaEstado, which must be set before a sigla key is counted.
 */
#include "reports/Censo.h"

#include <climits>

#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"

namespace reports {

namespace {

// The one extra test a class makes besides sex, age, exit and herd. condicion has a case for each
// value, so a new one needs its SQL there as well.
enum class Cond {
  Ninguna,
  Venta,       // destino 2
  Semental,    // destino 3
  Lidia,       // destino 6
  Ganaderia,   // destino 7
  NoSemental,  // not destino 3 (a Null destino is not a sire)
  SinDestino,  // -1 or 0
  Mamando,
  Destetada,
  Herrada,
  SinHerrar,
  Chapada,
  SinChapar,
  Tentada,
  SinTentar,
  Parida,
  Sigla,
};

// Marks a missing lower bound. It cannot be 0 or -1, because those could be real limits:
// "Semental" uses -1 to take ages from 0 up.
constexpr int kSin = INT_MIN;  // no bound

// One row of the census table. The age range is open below and closed above, so 1 to 2 means age 2
// only, and neighbouring ranges such as 1 to 2 and 2 to 3 do not overlap. A key may have two rows
// when its rule depends on the sex.
struct Clase {
  const char* clave;
  char regla;  // '*' any sex, 'H' exactly "H", 'M' any other sex
  int desde;   // D > desde (kSin: no bound)
  int hasta;   // D <= hasta (INT_MAX: no bound)
  Cond cond;
  bool soloSinBaja = false;  // no exit at all, in place of alive at the date
};

// Used as the upper bound of open-ended classes; condicion compares with it to leave the upper
// test out of the SQL.
constexpr int kMax = INT_MAX;

// The census classes; D is the cattle age (census cattle year minus the
// animal's). Feminine keys serve for males too.
const Clase kClases[] = {
    {"Mamon", '*', kSin, 1, Cond::Ninguna},
    {"Mamando", '*', kSin, 1, Cond::Mamando},
    {"Destetadas", '*', kSin, 1, Cond::Destetada},
    {"Herradas", '*', kSin, 1, Cond::Herrada},
    {"Sin Herrar", '*', kSin, 1, Cond::SinHerrar},
    {"Chapadas", '*', kSin, 1, Cond::Chapada},
    {"Sin Chapar", '*', kSin, 1, Cond::SinChapar},
    {"Venta", '*', kSin, 1, Cond::Venta},
    {"Lidia", '*', kSin, 1, Cond::Lidia},
    {"Semental", '*', -1, kMax, Cond::Semental},
    {"Añojas", '*', 1, 2, Cond::Ninguna},
    {"VentaAñojas", '*', 1, 2, Cond::Venta},
    {"LidiaAñojas", '*', 1, 2, Cond::Lidia},
    {"MamandoAñojas", '*', 1, 2, Cond::Mamando},
    {"DestetadasAñojas", '*', 1, 2, Cond::Destetada},
    {"HerradasAñojas", '*', 1, 2, Cond::Herrada},
    {"Sin HerrarAñojas", '*', 1, 2, Cond::SinHerrar},
    {"ChapadasAñojas", '*', 1, 2, Cond::Chapada},
    {"Sin ChaparAñojas", '*', 1, 2, Cond::SinChapar},
    {"Eralas", '*', 2, 3, Cond::Ninguna},
    {"VentaEralas", '*', 2, 3, Cond::Venta},
    {"LidiaEralas", '*', 2, 3, Cond::Lidia},
    {"TentadasEralas", '*', 2, 3, Cond::Tentada},
    {"Sin TentarEralas", '*', 2, 3, Cond::SinTentar},
    {"ParidasEralas", '*', 2, 3, Cond::Parida},
    {"Sin DestinoEralas", '*', 2, 3, Cond::SinDestino},
    {"DestinoGanaderiaEralas", '*', 2, 3, Cond::Ganaderia},
    {"SiglasEralas", '*', 2, 3, Cond::Sigla},
    {"Utreras", 'H', 3, 4, Cond::Ninguna},
    {"Utreras", 'M', 3, 4, Cond::NoSemental},
    {"SementalUtrero", '*', 3, 4, Cond::Semental},
    {"LidiaUtreras", '*', 3, 4, Cond::Lidia},
    {"VentaUtreras", '*', 3, 4, Cond::Venta},
    {"TentadasUtreras", '*', 3, 4, Cond::Tentada},
    {"Sin TentarUtreras", '*', 3, 4, Cond::SinTentar},
    {"ParidasUtreras", '*', 3, 4, Cond::Parida},
    {"Sin DestinoUtreras", '*', 3, 4, Cond::SinDestino},
    {"DestinoGanaderiaUtreras", '*', 3, 4, Cond::Ganaderia},
    {"SiglasUtreras", '*', 3, 4, Cond::Sigla},
    {"Cuatreñas", 'H', 4, kMax, Cond::Ninguna},
    {"Cuatreñas", 'M', 4, 5, Cond::NoSemental},
    {"VentaCuatreñas", '*', 4, 5, Cond::Venta},
    {"LidiaCuatreñas", '*', 4, 5, Cond::Lidia},
    {"SementalCuatreño", '*', 4, 5, Cond::Semental},
    {"TentadasCuatreñas", '*', 4, kMax, Cond::Tentada},
    {"Sin TentarCuatreñas", '*', 4, kMax, Cond::SinTentar},
    {"ParidasCuatreñas", '*', 4, kMax, Cond::Parida},
    {"Sin DestinoCuatreñas", '*', 4, kMax, Cond::SinDestino, true},
    {"DestinoGanaderiaCuatreñas", '*', 4, kMax, Cond::Ganaderia},
    {"SiglasCuatreñas", '*', 4, kMax, Cond::Sigla},
    {"Cinqueños", '*', 5, kMax, Cond::NoSemental},
    {"VentaCinqueños", '*', 5, kMax, Cond::Venta},
    {"LidiaCinqueños", '*', 5, kMax, Cond::Lidia},
    {"SementalCinqueños", '*', 5, kMax, Cond::Semental},
};

const Clase* busca(const QString& clave, const QString& sexo) {
  for (const Clase& c : kClases) {
    if (clave != QString::fromUtf8(c.clave)) continue;
    const bool hembra = sexo == QLatin1String("H");
    // A '*' row fits at once. Otherwise the row must agree with the sex: for "Utreras" and "H" the
    // 'H' row is taken, while "M", or any other text, passes over it and takes the 'M' row with
    // its NoSemental test.
    if (c.regla == '*' || (c.regla == 'H') == hembra) return &c;
  }
  return nullptr;
}

// Keeps the first ten characters of a stored date, the day without any time. Otherwise a time
// after the day would make the text compare greater than the same day alone.
const QString kDia = QStringLiteral("substr(%1, 1, 10)");
QString dia(const char* campo) { return kDia.arg(QLatin1String(campo)); }

// How a condition reads the animal's values: straight from T_FICHAS, or from the columns the one-pass
// census works out once per animal.
struct Lectura {
  // Each member is a piece of SQL: the cattle year, the birth, weaning and exit days, the numeric
  // value of Numero, and the table in which Parida looks for calves.
  QString anio, nace, destete, baja, numero, tabla;
};
const Lectura& directa() {
  static const Lectura l{QStringLiteral("anioganadero(T_FICHAS.FechaNacimiento)"), dia("T_FICHAS.FechaNacimiento"),
                         dia("T_FICHAS.FechaDestete"), dia("T_FICHAS.FechaBaja"), QStringLiteral("val(T_FICHAS.Numero)"),
                         QStringLiteral("T_FICHAS")};
  return l;
}
// In the one-pass query the name T_FICHAS stands for the WITH table, which holds one herd only.
// The search for calves names main.T_FICHAS to reach the real table, so a calf kept in another
// herd still makes its mother count, as it does with directa().
const Lectura& precalculada() {
  static const Lectura l{QStringLiteral("T_FICHAS.c_anio"),    QStringLiteral("T_FICHAS.c_nace"),
                         QStringLiteral("T_FICHAS.c_destete"), QStringLiteral("T_FICHAS.c_baja"),
                         QStringLiteral("T_FICHAS.c_numero"),  QStringLiteral("main.T_FICHAS")};
  return l;
}
// The animals of a herd with those columns, once each: the one-pass census reads them as T_FICHAS.
const QString kHerdPrecalculada = QStringLiteral(
    "WITH T_FICHAS AS MATERIALIZED (SELECT A_Fichas, A_Ganaderias, Sexo, Sigla, A_Destinos, FechaNacimiento, "
    "FechaDestete, FechaBaja, Numero, NumeroIdentificacion, Tentado, anioganadero(FechaNacimiento) AS c_anio, "
    "substr(FechaNacimiento, 1, 10) AS c_nace, substr(FechaDestete, 1, 10) AS c_destete, "
    "substr(FechaBaja, 1, 10) AS c_baja, val(Numero) AS c_numero FROM main.T_FICHAS WHERE A_Ganaderias = ?) ");

// Declared ahead because CondicionClase calls it before its definition below.
std::optional<CondicionCenso> condicion(const QString& sexo, const QDate& fecha, const QString& categoria,
                                        qint32 idGanaderia, const QString& sigla, const Lectura& x);

}  // namespace

QStringList ClavesCenso() {
  QStringList claves;
  // "Utreras" and "Cuatreñas" have a row for each sex rule, so a key already listed is not added
  // again.
  for (const Clase& c : kClases)
    if (!claves.contains(QString::fromUtf8(c.clave))) claves << QString::fromUtf8(c.clave);
  return claves;
}

std::optional<CondicionCenso> CondicionClase(const QString& sexo, const QDate& fecha, const QString& categoria,
                                             qint32 idGanaderia, const QString& sigla) {
  return condicion(sexo, fecha, categoria, idGanaderia, sigla, directa());
}

namespace {
// Builds the condition as a list of tests joined by AND. Every test that contains a "?" adds its
// value to params right beside it, because values are bound by position; a test moved without its
// value would shift the ones after it.
std::optional<CondicionCenso> condicion(const QString& sexo, const QDate& fecha, const QString& categoria,
                                        qint32 idGanaderia, const QString& sigla, const Lectura& x) {
  const Clase* c = busca(categoria, sexo);
  if (!c) return std::nullopt;
  const QString f = db::fechaIso(fecha);
  const int anioCenso = cg::anioGanadero(fecha);
  CondicionCenso r;
  QStringList y;
  y << QStringLiteral("T_FICHAS.A_Fichas <> 1") << QStringLiteral("T_FICHAS.Sexo = ?");
  r.params << sexo;
  // The birth must fall strictly before the census day. An animal with no birth date yields NULL
  // here and is not counted.
  y << x.nace + QStringLiteral(" < ?");
  r.params << f;
  // The age is a difference of cattle years, not of birthdays. With a census year of 2024 and an
  // animal of 2022 it is 2, which passes "> 1" and "<= 2" and so belongs to "Añojas", not to
  // "Eralas", which needs more than 2.
  const QString edad = QStringLiteral("(%1 - %2)").arg(anioCenso).arg(x.anio);
  if (c->desde != kSin) y << edad + QStringLiteral(" > %1").arg(c->desde);
  if (c->hasta != kMax) y << edad + QStringLiteral(" <= %1").arg(c->hasta);
  switch (c->cond) {
    case Cond::Ninguna: break;
    case Cond::Venta: y << QStringLiteral("T_FICHAS.A_Destinos = 2"); break;
    case Cond::Semental: y << QStringLiteral("T_FICHAS.A_Destinos = 3"); break;
    case Cond::Lidia: y << QStringLiteral("T_FICHAS.A_Destinos = 6"); break;
    case Cond::Ganaderia: y << QStringLiteral("T_FICHAS.A_Destinos = 7"); break;
    case Cond::NoSemental: y << QStringLiteral("ifnull(T_FICHAS.A_Destinos, 0) <> 3"); break;
    // A NULL destination does not match this list, so such an animal is not counted as lacking
    // one, though it does pass the NoSemental test above.
    case Cond::SinDestino: y << QStringLiteral("T_FICHAS.A_Destinos IN (-1, 0)"); break;
    case Cond::Mamando:
      // The parentheses keep the OR inside this test once all tests are joined with AND. An animal
      // with no weaning date counts as still suckling.
      y << QStringLiteral("(T_FICHAS.FechaDestete IS NULL OR %1 > ?)").arg(x.destete);
      r.params << f;
      break;
    case Cond::Destetada:
      y << x.destete + QStringLiteral(" < ?");
      r.params << f;
      break;
    case Cond::Herrada: y << x.numero + QStringLiteral(" > 0"); break;
    case Cond::SinHerrar: y << x.numero + QStringLiteral(" = 0"); break;
    // NULL and empty text both mean that there is no identification, so this test and the next one
    // split the animals without leaving any out.
    case Cond::Chapada: y << QStringLiteral("ifnull(T_FICHAS.NumeroIdentificacion, '') <> ''"); break;
    case Cond::SinChapar: y << QStringLiteral("ifnull(T_FICHAS.NumeroIdentificacion, '') = ''"); break;
    case Cond::Tentada: y << QStringLiteral("ifnull(T_FICHAS.Tentado, 0) <> 0"); break;
    case Cond::SinTentar: y << QStringLiteral("ifnull(T_FICHAS.Tentado, 0) = 0"); break;
    case Cond::Parida:
      // A calf born on or before the census date.
      y << QStringLiteral("EXISTS (SELECT 1 FROM %1 AS cria WHERE cria.A_Madre = T_FICHAS.A_Fichas AND %2 <= ?)")
               .arg(x.tabla, dia("cria.FechaNacimiento"));
      r.params << f;
      break;
    case Cond::Sigla:
      y << QStringLiteral("T_FICHAS.Sigla = ?");
      r.params << sigla;
      break;
  }
  // The usual test goes back in time: an animal that left after the census day still counts as
  // present on it. With soloSinBaja any recorded exit rules the animal out, whatever its date, and
  // no value is bound.
  if (c->soloSinBaja) {
    y << QStringLiteral("T_FICHAS.FechaBaja IS NULL");
  } else {
    y << QStringLiteral("(T_FICHAS.FechaBaja IS NULL OR %1 > ?)").arg(x.baja);
    r.params << f;
  }
  // The one-pass census has already narrowed its rows to the herd, but the test stays so that the
  // same text also works on the full table.
  y << QStringLiteral("T_FICHAS.A_Ganaderias = ?");
  r.params << idGanaderia;
  r.sql = y.join(QStringLiteral(" AND "));
  return r;
}

}  // namespace

qint64 CuentaCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                   qint32 idGanaderia, const QString& sigla) {
  const auto c = CondicionClase(sexo, fecha, categoria, idGanaderia, sigla);
  // -1 tells an unknown key apart from a class that has no animals, which gives 0.
  if (!c) return -1;
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE ") + c->sql, c->params).toLongLong();
}

QHash<QString, qint64> CuentasCenso(db::Database& bd, const QDate& fecha, qint32 idGanaderia) {
  QStringList sumas, claves;
  db::Params params;
  for (const char* sexo : {"H", "M"})
    for (const Clase& c : kClases) {
      // These keys need a sigla, and none is given in this call.
      if (c.cond == Cond::Sigla) continue;
      const QString clave = QString::fromLatin1(sexo) + QLatin1Char('|') + QString::fromUtf8(c.clave);
      // condicion chooses the row by sex itself, so the second "Utreras" row would only produce
      // the same sum again under the same key.
      if (claves.contains(clave)) continue;  // a key of two rules takes the one for its sex
      const auto k =
          condicion(QString::fromLatin1(sexo), fecha, QString::fromUtf8(c.clave), idGanaderia, {}, precalculada());
      if (!k) continue;
      claves << clave;
      // A condition that comes out NULL falls to ELSE and adds 0. total() gives 0.0 over no rows,
      // where sum() would give NULL, so an empty herd yields zeros.
      sumas << QStringLiteral("total(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(k->sql);
      params << k->params;
    }
  // The herd's animals are read once, each with its values worked out once; every count sums its
  // condition over them.
  params.prepend(idGanaderia);
  // The herd's "?" in the WITH part comes first in the text, which is why its value was put ahead
  // of all the others.
  const db::Snapshot s = bd.snapshot(kHerdPrecalculada + QStringLiteral("SELECT ") + sumas.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM T_FICHAS"),
                                     params);
  QHash<QString, qint64> r;
  // claves and sumas grew together, so column i holds the count of claves[i]. total() returns a
  // floating-point number, hence the conversion.
  for (int i = 0; i < claves.size(); ++i) r.insert(claves[i], static_cast<qint64>(s.campo(i).toDouble()));
  return r;
}

qint64 CuentaEjemplaresEstado(const QString& sexo, const QDate& fecha, const QString& categoria) {
  // siglaEstado only matters for the sigla keys; the other conditions ignore it.
  return CuentaCenso(core::bd(), sexo, fecha, categoria, g::idGanaderia, siglaEstado);
}

QStringList SiglasCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                        qint32 idGanaderia) {
  const auto c = CondicionClase(sexo, fecha, categoria, idGanaderia);
  if (!c) return {};
  // The condition is a plain chain of ANDs, so one more test can be added at its end without
  // parentheses. Animals with a NULL sigla are left out of the list.
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT DISTINCT Sigla FROM T_FICHAS WHERE ") + c->sql +
                                         QStringLiteral(" AND Sigla IS NOT NULL ORDER BY Sigla"),
                                     c->params);
  QStringList siglas;
  for (const auto& fila : s.filas()) siglas << fila.value(0).toString();
  return siglas;
}

}  // namespace reports
