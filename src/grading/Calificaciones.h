#pragma once
// The tienta and lidia grading catalogues: categories (apartados), their
// sub-categories and the grade types of each category. The catalogues belong
// to the installation, not to a herd.

#include <QString>
#include <QVariant>
#include <optional>

#include "lookup/Catalogos.h"

namespace grading {

enum class Modalidad { Tienta, Lidia };
enum class Nivel { Categoria, Subcategoria, Tipo };

// Table and column names of one catalogue.
struct TablasCalificacion {
  QString categorias, claveCategoria, codCategoria;
  QString subcategorias, claveSubcategoria, codSubcategoria;
  QString tipos, claveTipo, codTipo;
  QString notas;  // the animals' grades
};
const TablasCalificacion& Tablas(Modalidad m);

// Queries of the catalogue window's lists; the last two take the category's
// key as their one parameter (-10 lists nothing).
QString ConsultaCategorias(Modalidad m);
QString ConsultaSubcategorias(Modalidad m, bool porNumero);
QString ConsultaTipos(Modalidad m);

// A number as the user's boxes read it, the Spanish way; nullopt when the
// text is empty or not a number.
std::optional<double> LeeNumeroEs(const QString& texto);
// The number rounded to a whole one as a Long column takes it (halves to
// even); nullopt when it does not fit.
std::optional<qint32> EnteroLargo(double n);

// The order proposed for a new grade type of the category: the greatest one
// stored (compared as text), "1" when the category has none.
QString OrdenPropuesto(Modalidad m, qint64 categoria);

// Adds a category; gives its key.
qint64 AnadeCategoria(Modalidad m, const QString& numero, const QString& descripcion);
// Rewrites the number and the name of a category.
void ModificaCategoria(Modalidad m, qint64 clave, const QString& numero, const QString& descripcion);
// Adds a sub-category to the category; gives its key.
qint64 AnadeSubcategoria(Modalidad m, qint64 categoria, const QString& numero, const QString& descripcion);
// Rewrites the number and the name of a sub-category.
void ModificaSubcategoria(Modalidad m, qint64 clave, const QString& numero, const QString& descripcion);
// Whether another sub-category of the category (not `excepto`) has that number.
bool ExisteNumeroSubcategoria(Modalidad m, qint64 categoria, const QString& numero, qint64 excepto = -1);

struct TipoCalificacion {
  QString codigo, descripcion, descripcionH, orden, abreviatura;
  QVariant valor, porcentaje;  // whole numbers or Null
};
// Adds a grade type to the category; gives its key.
qint64 AnadeTipoCalificacion(Modalidad m, qint64 categoria, const TipoCalificacion& t);
// Rewrites the eight columns of a grade type.
void ModificaTipoCalificacion(Modalidad m, qint64 clave, qint64 categoria, const TipoCalificacion& t);

// A row of the catalogue as the deletion sees it: lidia rows that animals'
// grades still hold are refused with their number.
lookup::Catalogo CatalogoCalificacion(Modalidad m, Nivel n);
// What goes with a row: tienta, the animals' grades that refer to it (every
// herd); a category, its sub-categories and grade types.
void BorraDependientes(Modalidad m, Nivel n, qint64 clave);
// Deletes the row with what goes with it in one transaction; gives the
// refusal ("" when deleted).
QString EliminaCalificacion(Modalidad m, Nivel n, qint64 clave);

}  // namespace grading
