#pragma once
// The fields a genealogical data report may show: the animal, its sire, its
// dam and its four grandparents. Each field names the column of the report
// query it shows and the expression that sorts by it. The sort clause that
// a definition stores is written with these expressions and read back only
// by matching them: a stored clause is never run as it stands.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace genealogy::datosgen {

struct CampoDatosGen {
  QString nombre;        // display name, also the column's caption
  QString campo;         // column of the report query
  QString orden;         // sort expression as a definition stores it
  QStringList claves;    // the same sort, as run here (one or two keys)
  int caracteres = 10;   // default width in characters
  bool caracteristica = false;  // needs the query with characteristics
  bool fecha = false;           // the column holds a date
};

const QVector<CampoDatosGen>& CatalogoCampos();
// The entry of a display name (exact, spaces and case counted; the two
// older spellings included), or nullptr.
const CampoDatosGen* buscaCampo(const QString& nombre);

// The query column of a display name; "" for a name outside the catalogue
// (the caller tells the user). caracteristica tells whether it needs the
// query with characteristics.
QString DameCampoSQL(const QString& nombre, bool* caracteristica = nullptr);
// The stored sort expression of a display name (leading and trailing blanks
// ignored); "Nº Identificación" by its last 8 characters when ochoDigitos.
QString DameExpresionOrden(const QString& nombre, bool ochoDigitos = false);
// Default width in twips for the type size 7 or 10.
double DameTamanoCampo(const QString& nombre, int tamanoLetra);

// The 8-digit identification expression that may close a sort clause.
QString expresionOchoDigitos();

// The sort clause of a definition: "" or " order by " and the fields'
// expressions, each followed by the one direction, then the 8-digit key.
QString clausulaOrden(const QStringList& nombres, bool descendente, bool ochoDigitos);

// A stored sort clause read back: the fields it sorts by and how.
struct ClaveOrden {
  int campo = -1;            // index in CatalogoCampos(); -1 the 8-digit key
  bool descendente = false;  // the direction written after the expression
};
// One expression of the sort as run here.
struct TerminoOrden {
  QString expresion;
  bool descendente = false;
};
struct OrdenLeido {
  QVector<ClaveOrden> claves;
  QString error;  // "" or why the stored text is refused
  // Each field's keys, the direction applied to its last key as the stored clause does.
  QVector<TerminoOrden> terminos() const;
  // What follows ORDER BY here ("" when no order): each field's keys, the
  // direction applied to its last key as the stored clause does.
  QString sql() const;
};
OrdenLeido leeOrden(const QString& clausula);

}  // namespace genealogy::datosgen
