#include "reports/Censo.h"

#include <climits>

#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"

namespace reports {

namespace {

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

constexpr int kSin = INT_MIN;  // no bound

struct Clase {
  const char* clave;
  char regla;  // '*' any sex, 'H' exactly "H", 'M' any other sex
  int desde;   // D > desde (kSin: no bound)
  int hasta;   // D <= hasta (INT_MAX: no bound)
  Cond cond;
  bool soloSinBaja = false;  // no exit at all, in place of alive at the date
};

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
    if (c.regla == '*' || (c.regla == 'H') == hembra) return &c;
  }
  return nullptr;
}

const QString kDia = QStringLiteral("substr(%1, 1, 10)");
QString dia(const char* campo) { return kDia.arg(QLatin1String(campo)); }

}  // namespace

QStringList ClavesCenso() {
  QStringList claves;
  for (const Clase& c : kClases)
    if (!claves.contains(QString::fromUtf8(c.clave))) claves << QString::fromUtf8(c.clave);
  return claves;
}

std::optional<CondicionCenso> CondicionClase(const QString& sexo, const QDate& fecha, const QString& categoria,
                                             qint32 idGanaderia, const QString& sigla) {
  const Clase* c = busca(categoria, sexo);
  if (!c) return std::nullopt;
  const QString f = db::fechaIso(fecha);
  const int anioCenso = cg::anioGanadero(fecha);
  CondicionCenso r;
  QStringList y;
  y << QStringLiteral("T_FICHAS.A_Fichas <> 1") << QStringLiteral("T_FICHAS.Sexo = ?");
  r.params << sexo;
  y << dia("T_FICHAS.FechaNacimiento") + QStringLiteral(" < ?");
  r.params << f;
  const QString edad = QStringLiteral("(%1 - anioganadero(T_FICHAS.FechaNacimiento))").arg(anioCenso);
  if (c->desde != kSin) y << edad + QStringLiteral(" > %1").arg(c->desde);
  if (c->hasta != kMax) y << edad + QStringLiteral(" <= %1").arg(c->hasta);
  switch (c->cond) {
    case Cond::Ninguna: break;
    case Cond::Venta: y << QStringLiteral("T_FICHAS.A_Destinos = 2"); break;
    case Cond::Semental: y << QStringLiteral("T_FICHAS.A_Destinos = 3"); break;
    case Cond::Lidia: y << QStringLiteral("T_FICHAS.A_Destinos = 6"); break;
    case Cond::Ganaderia: y << QStringLiteral("T_FICHAS.A_Destinos = 7"); break;
    case Cond::NoSemental: y << QStringLiteral("ifnull(T_FICHAS.A_Destinos, 0) <> 3"); break;
    case Cond::SinDestino: y << QStringLiteral("T_FICHAS.A_Destinos IN (-1, 0)"); break;
    case Cond::Mamando:
      y << QStringLiteral("(T_FICHAS.FechaDestete IS NULL OR %1 > ?)").arg(dia("T_FICHAS.FechaDestete"));
      r.params << f;
      break;
    case Cond::Destetada:
      y << dia("T_FICHAS.FechaDestete") + QStringLiteral(" < ?");
      r.params << f;
      break;
    case Cond::Herrada: y << QStringLiteral("val(T_FICHAS.Numero) > 0"); break;
    case Cond::SinHerrar: y << QStringLiteral("val(T_FICHAS.Numero) = 0"); break;
    case Cond::Chapada: y << QStringLiteral("ifnull(T_FICHAS.NumeroIdentificacion, '') <> ''"); break;
    case Cond::SinChapar: y << QStringLiteral("ifnull(T_FICHAS.NumeroIdentificacion, '') = ''"); break;
    case Cond::Tentada: y << QStringLiteral("ifnull(T_FICHAS.Tentado, 0) <> 0"); break;
    case Cond::SinTentar: y << QStringLiteral("ifnull(T_FICHAS.Tentado, 0) = 0"); break;
    case Cond::Parida:
      // A calf born on or before the census date.
      y << QStringLiteral("EXISTS (SELECT 1 FROM T_FICHAS AS cria WHERE cria.A_Madre = T_FICHAS.A_Fichas AND %1 <= ?)")
               .arg(dia("cria.FechaNacimiento"));
      r.params << f;
      break;
    case Cond::Sigla:
      y << QStringLiteral("T_FICHAS.Sigla = ?");
      r.params << sigla;
      break;
  }
  if (c->soloSinBaja) {
    y << QStringLiteral("T_FICHAS.FechaBaja IS NULL");
  } else {
    y << QStringLiteral("(T_FICHAS.FechaBaja IS NULL OR %1 > ?)").arg(dia("T_FICHAS.FechaBaja"));
    r.params << f;
  }
  y << QStringLiteral("T_FICHAS.A_Ganaderias = ?");
  r.params << idGanaderia;
  r.sql = y.join(QStringLiteral(" AND "));
  return r;
}

qint64 CuentaCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                   qint32 idGanaderia, const QString& sigla) {
  const auto c = CondicionClase(sexo, fecha, categoria, idGanaderia, sigla);
  if (!c) return -1;
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE ") + c->sql, c->params).toLongLong();
}

qint64 CuentaEjemplaresEstado(const QString& sexo, const QDate& fecha, const QString& categoria) {
  return CuentaCenso(core::bd(), sexo, fecha, categoria, g::idGanaderia, siglaEstado);
}

QStringList SiglasCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                        qint32 idGanaderia) {
  const auto c = CondicionClase(sexo, fecha, categoria, idGanaderia);
  if (!c) return {};
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT DISTINCT Sigla FROM T_FICHAS WHERE ") + c->sql +
                                         QStringLiteral(" AND Sigla IS NOT NULL ORDER BY Sigla"),
                                     c->params);
  QStringList siglas;
  for (const auto& fila : s.filas()) siglas << fila.value(0).toString();
  return siglas;
}

}  // namespace reports
