#pragma once
// Reports the user defines: a description (title, paper, columns, sort and
// filters) made only of entries of a field catalogue that the code holds,
// operators from a fixed list and typed values. The query is built from
// the catalogue's own expressions, every value bound as a parameter; no SQL
// text is ever stored, typed or run from a description. A description is
// kept as JSON text (in a column of the database) and laid out as a table
// document with its Excel sheet.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace informe {

// A field the user can choose: its key (what a description stores), its
// caption, the SQL expression (code's own, over the catalogue's source),
// its type, width and alignment.
struct CampoCatalogo {
  enum class Tipo { Texto, Numero, Fecha, SiNo };
  QString clave;
  QString titulo;
  QString expresion;
  Tipo tipo = Tipo::Texto;
  double anchoMm = 25;
  int alineacion = Qt::AlignLeft;
  int decimales = 0;
};

struct Catalogo {
  QString origen;         // what follows FROM (tables and joins), code's own text
  QString condicionFija;  // "" or a condition always applied (code's own text)
  QVector<CampoCatalogo> campos;
  const CampoCatalogo* campo(const QString& clave) const;
};

enum class Operador { Igual, Distinto, Menor, MenorOIgual, Mayor, MayorOIgual, Contiene, EmpiezaPor, EsNulo, NoEsNulo };

struct FiltroUsuario {
  QString campo;  // catalogue key
  Operador operador = Operador::Igual;
  QVariant valor;  // typed as the field (not read by EsNulo / NoEsNulo)
};

struct OrdenUsuario {
  QString campo;  // catalogue key
  bool descendente = false;
};

struct ColumnaUsuario {
  QString campo;   // catalogue key
  QString titulo;  // "" the catalogue's caption
  double anchoMm = 0;  // 0 the catalogue's width
};

struct DescripcionInforme {
  QString titulo;
  Papel papel = Papel::A4;
  bool apaisado = false;
  QVector<ColumnaUsuario> columnas;
  QVector<OrdenUsuario> orden;
  QVector<FiltroUsuario> filtros;

  QByteArray aJson() const;
  // Nothing when the text is not a description.
  static std::optional<DescripcionInforme> deJson(const QByteArray& json);
};

// "" or why the description does not fit the catalogue (a field it does not
// have, an operator the field's type does not take, a value that is not of
// the field's type).
QString valida(const DescripcionInforme& d, const Catalogo& c);

// The rows of the report, their columns named c0, c1... in the order of
// the description's columns. Throws db::Error; call valida first.
db::Snapshot lee(db::Database& bd, const Catalogo& c, const DescripcionInforme& d);

// The report as a table document (and its Excel sheet).
Documento documento(const Catalogo& c, const DescripcionInforme& d, const db::Snapshot& filas);

}  // namespace informe
