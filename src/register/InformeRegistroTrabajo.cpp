/*
 * Selects the entries of one farm with SQL assembled from shared pieces, then sets them out as a
 * printed table with three animal counts. DameDatosInformeRegistroTrabajo runs first and its
 * result feeds InformeRegistroTrabajo, which doesn't touch the database. The selection reads
 * T_REGISTRO directly or, in the last-entry mode, goes through T_TEMP; both ways deliver the same
 * fields under the same names, so the drawing needn't know which was used. T_TEMP is an ordinary
 * table, rebuilt at each last-entry run and left in place afterwards, so its content belongs to
 * the latest such run.
 */
#include "register/InformeRegistroTrabajo.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "register/CoherenciaRegistro.h"

namespace registro {

namespace {

using informe::mm;

// The aliases matter twice: the printed table finds its fields by them, and their order must
// follow kCreaTemp from its second column on, because the INSERT into T_TEMP goes by position. A
// null Reproductor or Declarado fails the test and reads 'No'.
const QString kColumnas = QStringLiteral(
    "r.idMatadero AS idMatadero, r.A_Registro AS A_Registro, r.Causa AS causa, r.A_Fichas AS A_Fichas, "
    "r.FechaAltaBaja AS FechaAltaBaja, CASE WHEN r.Reproductor <> 0 THEN 'Si' ELSE 'No' END AS EjemplarReproductor, "
    "r.A_Explotaciones AS A_Explotaciones, f.NumeroIdentificacion AS NumeroIdentificacion, "
    "f.FechaNacimiento AS FechaNacimiento, f.Sexo AS Sexo, r.AltaBaja AS AltaBaja, "
    "r.CodigoProcenDest AS CodigoProcenDest, r.NumeroGuia AS NumeroGuia, r.BalanceM AS BalanceM, "
    "r.BalanceH AS BalanceH, CASE WHEN r.Declarado <> 0 THEN 'Si' ELSE 'No' END AS EjemplarDeclarado, "
    "e.NumExplotacion AS NumExplotacion, c.Raza AS Raza, c.HojaInicial AS HojaInicial, "
    "c.BalanceInicialM AS BalanceInicialM, c.BalanceInicialH AS BalanceInicialH, z.Descripcion AS Descripcion");

// Left joins keep an entry whose animal, farm, settings or breed row is missing; the fields of
// that row come out null.
const QString kUniones = QStringLiteral(
    " FROM T_REGISTRO r LEFT JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas "
    "LEFT JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = r.A_Explotaciones "
    "LEFT JOIN T_REGISTROCONF c ON c.a_Explotaciones = r.A_Explotaciones "
    "LEFT JOIN T_RAZAS z ON z.a_Razas = f.a_Razas");

// FechaBaja is not a field of the report. It is carried here so that the Vivos and Muertos filters
// can be applied to T_TEMP as well.
const QString kCreaTemp = QStringLiteral(
    "CREATE TABLE T_TEMP (FechaBaja DATE, idMatadero TEXT(50) COLLATE ES, A_Registro INTEGER, "
    "causa TEXT(50) COLLATE ES, A_Fichas INTEGER, FechaAltaBaja DATE, EjemplarReproductor TEXT(255) COLLATE ES, "
    "A_Explotaciones INTEGER, NumeroIdentificacion TEXT(14) COLLATE ES, FechaNacimiento DATE, "
    "Sexo TEXT(1) COLLATE ES, AltaBaja TEXT(50) COLLATE ES, CodigoProcenDest TEXT(50) COLLATE ES, "
    "NumeroGuia TEXT(50) COLLATE ES, BalanceM INTEGER, BalanceH INTEGER, EjemplarDeclarado TEXT(255) COLLATE ES, "
    "NumExplotacion TEXT(50) COLLATE ES, Raza TEXT(50) COLLATE ES, HojaInicial INTEGER, BalanceInicialM INTEGER, "
    "BalanceInicialH INTEGER, Descripcion TEXT(50) COLLATE ES)");

// Must list the same fields as kColumnas; FechaBaja is left out so that both modes return alike
// rows.
const QString kColumnasTemp = QStringLiteral(
    "idMatadero, A_Registro, causa, A_Fichas, FechaAltaBaja, EjemplarReproductor, A_Explotaciones, "
    "NumeroIdentificacion, FechaNacimiento, Sexo, AltaBaja, CodigoProcenDest, NumeroGuia, BalanceM, BalanceH, "
    "EjemplarDeclarado, NumExplotacion, Raza, HojaInicial, BalanceInicialM, BalanceInicialH, Descripcion");

// The filter conditions on the columns of the entry (r), the animal (f) or
// the work table (t).
QString condiciones(const FiltrosInformeRegistro& f, const QString& registro, const QString& ficha) {
  QString s;
  using F = FiltrosInformeRegistro;
  if (f.ejemplares == F::Ejemplares::Vivos) s += QStringLiteral(" AND %1.FechaBaja IS NULL").arg(ficha);
  if (f.ejemplares == F::Ejemplares::Muertos) s += QStringLiteral(" AND %1.FechaBaja IS NOT NULL").arg(ficha);
  // Compared in capitals, so the stored spelling of the sense doesn't matter. On T_TEMP this tests
  // the animal's last entry: with Bajas, an animal that left and came back is not listed.
  if (f.estado == F::Estado::Altas) s += QStringLiteral(" AND upper(%1.AltaBaja) = 'ALTA'").arg(registro);
  if (f.estado == F::Estado::Bajas) s += QStringLiteral(" AND upper(%1.AltaBaja) = 'BAJA'").arg(registro);
  if (f.sexo == F::Sexo::Machos) s += QStringLiteral(" AND %1.Sexo = 'M'").arg(ficha);
  if (f.sexo == F::Sexo::Hembras) s += QStringLiteral(" AND %1.Sexo = 'H'").arg(ficha);
  return s;
}

// Both aliases are "t" when sorting T_TEMP, which holds the entry's and the animal's fields
// together.
QString orden(const FiltrosInformeRegistro& f, const QString& registro, const QString& ficha) {
  using O = FiltrosInformeRegistro::Orden;
  const QString fecha = registro + QStringLiteral(".FechaAltaBaja");
  const QString ident = ficha + QStringLiteral(".NumeroIdentificacion");
  QString o;
  switch (f.orden) {
    case O::FechaMovimiento: o = fecha; break;
    case O::Identificacion: o = ident + QStringLiteral(", ") + fecha; break;
    case O::NumeroGuia: o = registro + QStringLiteral(".NumeroGuia DESC, ") + fecha; break;
    // Sorts by the end of the number: for ES010203040506 the key is 03040506 here and 0506 in the
    // next case. The collation is written out because a computed value doesn't inherit the
    // column's.
    case O::OchoDigitos: o = QStringLiteral("substr(%1, -8) COLLATE ES, %2").arg(ident, fecha); break;
    case O::CuatroDigitos: o = QStringLiteral("substr(%1, -4) COLLATE ES, %2").arg(ident, fecha); break;
  }
  // The entry's key comes last so that rows equal in everything else keep a fixed order.
  return QStringLiteral(" ORDER BY ") + o + QStringLiteral(", ") + registro + QStringLiteral(".A_Registro");
}

}  // namespace

DatosInformeRegistro DameDatosInformeRegistroTrabajo(qint32 idExplotacion, const FiltrosInformeRegistro& f) {
  db::Database& bd = core::bd();
  DatosInformeRegistro d;
  // Runs a count with an extra condition added at its end. The statement must hold exactly one
  // placeholder, the farm, and end inside its WHERE.
  auto cuenta = [&](const QString& sql, const QString& sexo) {
    return bd.scalar(sql + sexo, {idExplotacion}).toLongLong();
  };
  if (!f.registrosUnicos) {
    const QString donde = QStringLiteral(" WHERE r.A_Explotaciones = ?") + condiciones(f, QStringLiteral("r"), QStringLiteral("f"));
    d.filas = bd.snapshot(QStringLiteral("SELECT ") + kColumnas + kUniones + donde +
                              orden(f, QStringLiteral("r"), QStringLiteral("f")),
                          {idExplotacion});
    // Counts animals, not rows: one with an alta and a baja listed fills two rows and counts once.
    // Animals whose Sexo is neither 'M' nor 'H' appear only in the total, so the other two counts
    // may not add up to it.
    const QString sql = QStringLiteral("SELECT count(DISTINCT r.A_Fichas)") + kUniones + donde;
    d.animales = cuenta(sql, {});
    d.machos = cuenta(sql, QStringLiteral(" AND f.Sexo = 'M'"));
    d.hembras = cuenta(sql, QStringLiteral(" AND f.Sexo = 'H'"));
    return d;
  }
  bd.transaccion([&] {
    // The table of an earlier run is still there and may hold another farm's rows.
    if (ExisteTabla(QStringLiteral("T_TEMP"), bd)) bd.execute(QStringLiteral("drop table t_temp"));
    bd.execute(kCreaTemp);
    // Numbers each animal's entries on this farm from the latest back and keeps number 1. On equal
    // dates the higher key wins: of entries 5 and 9 on one day, 9 stays. The filters are applied
    // later, to these last entries; filtering here would pick the last matching entry instead.
    bd.execute(QStringLiteral("INSERT INTO T_TEMP SELECT f.FechaBaja AS FechaBaja, ") + kColumnas + kUniones +
                   QStringLiteral(" WHERE r.A_Registro IN (SELECT A_Registro FROM (SELECT A_Registro, row_number() "
                                  "OVER (PARTITION BY A_Fichas ORDER BY FechaAltaBaja DESC, A_Registro DESC) n "
                                  "FROM T_REGISTRO WHERE A_Explotaciones = ?) WHERE n = 1)"),
               {idExplotacion});
  });
  // T_TEMP holds only this farm's rows already; the condition supplies the WHERE that the filters
  // extend and the placeholder that cuenta binds.
  const QString donde = QStringLiteral(" FROM T_TEMP t WHERE t.A_Explotaciones = ?") +
                        condiciones(f, QStringLiteral("t"), QStringLiteral("t"));
  d.filas = bd.snapshot(QStringLiteral("SELECT ") + kColumnasTemp + donde + orden(f, QStringLiteral("t"), QStringLiteral("t")),
                        {idExplotacion});
  // A plain count is enough here, as each animal has kept a single entry.
  const QString sql = QStringLiteral("SELECT count(*)") + donde;
  d.animales = cuenta(sql, {});
  d.machos = cuenta(sql, QStringLiteral(" AND t.Sexo = 'M'"));
  d.hembras = cuenta(sql, QStringLiteral(" AND t.Sexo = 'H'"));
  return d;
}

informe::Documento InformeRegistroTrabajo(const QString& titulo, const DatosInformeRegistro& d) {
  // The default title names the document only; the page heading below gets the title as it was
  // passed.
  informe::Documento doc(titulo.isEmpty() ? QStringLiteral("Registro de explotación") : titulo, true);
  const QString cuentas = QStringLiteral("Nº Ejemplares: %1     Machos: %2     Hembras: %3")
                              .arg(d.animales)
                              .arg(d.machos)
                              .arg(d.hembras);
  informe::Redactor r(doc, informe::cabeceraListado(titulo, cuentas));
  // The last value of each column is an alias from kColumnas, so renaming one there means changing
  // it here. The widths add up to 252 mm.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Fecha"), mm(20), Qt::AlignLeft, QStringLiteral("FechaAltaBaja")},
      {QStringLiteral("Alta/Baja"), mm(15), Qt::AlignLeft, QStringLiteral("AltaBaja")},
      {QStringLiteral("Causa"), mm(38), Qt::AlignLeft, QStringLiteral("causa")},
      {QStringLiteral("Nº Identificación"), mm(30), Qt::AlignLeft, QStringLiteral("NumeroIdentificacion")},
      {QStringLiteral("Sexo"), mm(9), Qt::AlignHCenter, QStringLiteral("Sexo")},
      {QStringLiteral("F. Nacimiento"), mm(20), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
      {QStringLiteral("Raza"), mm(25), Qt::AlignLeft, QStringLiteral("Descripcion")},
      {QStringLiteral("Origen/Destino"), mm(28), Qt::AlignLeft, QStringLiteral("CodigoProcenDest")},
      {QStringLiteral("Nº Guía"), mm(25), Qt::AlignLeft, QStringLiteral("NumeroGuia")},
      {QStringLiteral("Reprod."), mm(13), Qt::AlignHCenter, QStringLiteral("EjemplarReproductor")},
      {QStringLiteral("Declar."), mm(13), Qt::AlignHCenter, QStringLiteral("EjemplarDeclarado")},
      {QStringLiteral("Matadero"), mm(16), Qt::AlignLeft, QStringLiteral("idMatadero")}};
  informe::OpcionesTabla o;
  o.cuerpo = informe::Fuente().tam(8);
  o.cabecera = informe::Fuente().tam(8).bold();
  o.paraExcel = false;
  informe::tabla(r, d.filas, columnas, o);
  r.termina();
  return doc;
}

}  // namespace registro
