/*
 * Builds the query behind the sire and dam picker and searches the rows it returns. One of the
 * Condicion functions describes who qualifies, ListaSeleccion turns that into SQL with bound
 * values and runs it, and the Busca functions then give a row index in that snapshot. Nothing is
 * kept between calls. CompruebaUltimoParto stands apart and checks a chosen cow against a date.
 */
#include "animals/SelecToro.h"

#include "animals/AltaEjemplar.h"
#include "core/Globales.h"

namespace animals {

namespace {

const char* const kSelect =
    "SELECT T_FICHAS.A_Fichas, T_FICHAS.Sigla, guarismo(T_FICHAS.FechaNacimiento) AS Guarismo, "
    "formato(T_FICHAS.Numero, '000') AS Numero, T_FICHAS.FechaNacimiento, T_FICHAS.NumeroIdentificacion, "
    "T_FICHAS.Nombre, T_FICHAS.NumeroCrotal, T_DESTINOS.codDestino, T_FICHAS.Sexo, T_FICHAS.Tentado, "
    "T_DESTINOS.Descripcion, T_FICHAS.A_Ganaderias, T_FICHAS.FechaBaja, "
    "substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) AS Crotal4, T_FICHAS.Numero AS NumeroGuardado "
    "FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos";

QString condicion(const CondicionSeleccion& c, db::Params& p) {
  // This first part is unconditional, so WHERE never stands empty. From here on each value must go
  // into `p` in the same order as its ? goes into the text.
  QStringList partes{QStringLiteral("T_FICHAS.A_Fichas <> 1")};
  if (!c.sexo.isEmpty()) {
    partes << QStringLiteral("T_FICHAS.Sexo = ?");
    p << c.sexo;
  }
  if (c.conNumero) partes << QStringLiteral("T_FICHAS.Numero IS NOT NULL");
  // An OR group has to be put in brackets where it is used, since the parts are joined with AND,
  // which binds tighter.
  const QString sementales =
      QStringLiteral("T_DESTINOS.Descripcion = 'SEMENTAL' OR T_DESTINOS.Descripcion = 'INSEMINAR'");
  if (c.destino == CondicionSeleccion::Destino::SementalOInseminar)
    partes << QStringLiteral("(") + sementales + QStringLiteral(")");
  else if (c.destino == CondicionSeleccion::Destino::SementalOInseminarOSinGanaderia)
    partes << QStringLiteral("(") + sementales + QStringLiteral(" OR T_FICHAS.A_Ganaderias = -1)");
  if (c.soloTentadas) partes << QStringLiteral("T_FICHAS.Tentado = 1");
  if (c.vivaDespues.isValid()) {
    partes << QStringLiteral("(T_FICHAS.FechaBaja IS NULL OR T_FICHAS.FechaBaja > ?)");
    p << db::fechaIso(c.vivaDespues);
  }
  if (!c.numero.isEmpty()) {
    partes << QStringLiteral("val(T_FICHAS.Numero) = ?");
    p << db::val(c.numero);
  }
  if (!c.crotal.isEmpty()) {
    partes << QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) = ?");
    p << c.crotal;
  }
  return QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
}

}  // namespace

CondicionSeleccion CondicionMadre(const QDate& nacimiento) {
  CondicionSeleccion c;
  c.sexo = QStringLiteral("H");
  c.vivaDespues = nacimiento;
  return c;
}

CondicionSeleccion CondicionPadre(const QDate& nacimiento) {
  CondicionSeleccion c;
  c.sexo = QStringLiteral("M");
  c.destino = CondicionSeleccion::Destino::SementalOInseminarOSinGanaderia;
  // A birth on 20/03/2020 gives 05/03/2020 and then 05/06/2019: the sire must not have left by
  // that day. Without a birth date, 1900 lets through practically any exit.
  c.vivaDespues = nacimiento.isValid() ? nacimiento.addDays(-15).addMonths(-9) : QDate(1900, 1, 1);
  return c;
}

CondicionSeleccion CondicionConMuertos(const QString& sexo, bool todos) {
  CondicionSeleccion c;
  c.sexo = sexo;
  if (sexo == QLatin1String("M"))
    c.destino = todos ? CondicionSeleccion::Destino::SementalOInseminarOSinGanaderia
                      : CondicionSeleccion::Destino::SementalOInseminar;
  else
    c.soloTentadas = !todos;
  return c;
}

db::Snapshot ListaSeleccion(const CondicionSeleccion& c, AlcanceSeleccion alcance, OrdenSeleccion orden) {
  db::Params p;
  QString sql = QString::fromLatin1(kSelect) + condicion(c, p);
  if (alcance != AlcanceSeleccion::Todas) {
    sql += alcance == AlcanceSeleccion::Ganaderia
               ? QStringLiteral(" AND T_FICHAS.A_Ganaderias = ?")
               : QStringLiteral(" AND (T_FICHAS.A_Ganaderias = ? OR T_FICHAS.A_Ganaderias = -1)");
    // Added after condicion has put in its own values, as this ? comes last in the text.
    p << g::idGanaderia;
  }
  switch (orden) {
    case OrdenSeleccion::Crotal:
      // Binary collation agrees with the plain text comparison of BuscaCrotal, whose second pass
      // needs ascending tags.
      sql += QStringLiteral(" ORDER BY Crotal4 COLLATE BINARY, T_FICHAS.FechaNacimiento");
      break;
    case OrdenSeleccion::Guarismo:
      sql += QStringLiteral(" ORDER BY anioganadero(T_FICHAS.FechaNacimiento), T_FICHAS.Sexo, T_FICHAS.Numero");
      break;
    case OrdenSeleccion::Numero:
      sql += QStringLiteral(" ORDER BY val(ifnull(T_FICHAS.Numero, 0))");
      break;
    case OrdenSeleccion::Nombre:
      sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre");
      break;
  }
  return core::bd().snapshot(sql, p);
}

QString CrotalDeFila(const db::Snapshot& lista, int fila) {
  return lista.filas().value(fila).value(lista.columnas().indice(QStringLiteral("Crotal4"))).toString();
}

// The exact tag wins wherever it is; failing that, the first one that sorts after the text. Among
// 0412, 0871 and 1530, "0900" gives row 2 and "1600" gives -1. Tags compare as text, so this
// nearest row makes sense only in a list ordered by Crotal.
int BuscaCrotal(const db::Snapshot& lista, const QString& texto) {
  for (int i = 0; i < lista.recordCount(); ++i)
    if (CrotalDeFila(lista, i) == texto) return i;
  for (int i = 0; i < lista.recordCount(); ++i)
    if (CrotalDeFila(lista, i) > texto) return i;
  return -1;
}

int BuscaNumero(const db::Snapshot& lista, const QString& texto, const QString& columna) {
  const double buscado = db::val(texto);
  const int col = lista.columnas().indice(columna);
  if (col < 0) return -1;
  for (int i = 0; i < lista.recordCount(); ++i)
    if (db::val(lista.filas()[i][col].toString()) == buscado) return i;
  for (int i = 0; i < lista.recordCount(); ++i)
    if (db::val(lista.filas()[i][col].toString()) > buscado) return i;
  return -1;
}

// Finds the text anywhere in the name, both folded by pliegaTexto; rows without a name are passed
// over.
int BuscaNombre(const db::Snapshot& lista, const QString& texto) {
  const QString buscado = db::pliegaTexto(texto);
  const int col = lista.columnas().indice(QStringLiteral("Nombre"));
  for (int i = 0; i < lista.recordCount(); ++i) {
    const QVariant v = lista.filas()[i][col];
    if (!v.isNull() && db::pliegaTexto(v.toString()).contains(buscado)) return i;
  }
  return -1;
}

bool CompruebaUltimoParto(qint32 vaca, const QDate& fecha) {
  ActualizaUltimosPartos(vaca);
  const QDate ultimo = db::aFecha(
      core::bd().scalar(QStringLiteral("SELECT FechaUltimoParto FROM T_FICHAS WHERE A_Fichas = ?"), {vaca}));
  if (!ultimo.isValid()) return true;
  // After a calving on 01/01/2020, 17/10/2020 is 290 days later and passes, 16/10/2020 does not. A
  // cow with no calving on record has already passed above; with one, an invalid date fails.
  return fecha.isValid() && ultimo.daysTo(fecha) >= 290;
}

}  // namespace animals
