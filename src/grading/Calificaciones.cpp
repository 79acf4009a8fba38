/*
 * Builds the SQL of the tienta and lidia grading catalogues and runs their inserts, updates and
 * deletions. Both modes go through the same functions: Tablas turns the mode into table and column
 * names that are spliced into the statements, while keys and typed texts travel as parameters or
 * column values. A deletion goes through lookup::EliminaFila, which receives the row's description
 * from CatalogoCalificacion and BorraDependientes as a callback. The modes part ways in the lists'
 * order and in what a deletion does with the animals' grades.
 */
#include "grading/Calificaciones.h"

#include <cmath>
#include <limits>

#include "core/Globales.h"
#include "herds/Explotaciones.h"

namespace grading {

// The names follow the member order of TablasCalificacion: three for each level, then the grades
// table. The sets are built on first use and live until the program ends, so callers may hold on
// to the reference.
const TablasCalificacion& Tablas(Modalidad m) {
  static const TablasCalificacion tienta{
      "T_CATEGORIAS_TIENTA",    "A_Categorias_Tienta",           "CodCategoriasTienta",
      "T_SUBCATEGORIAS_TIENTA", "A_Subcategorias_Tienta",        "CodCalificacionTienta",
      "T_TIPOS_CALIFICACIONES_TIENTA", "A_Tipos_Calificaciones_Tienta", "CodCalificacionTienta",
      "T_CALIFICACIONES_TIENTA"};
  static const TablasCalificacion lidia{
      "T_CATEGORIAS_LIDIA",    "A_Categorias_Lidia",           "CodCategoriasLidia",
      "T_SUBCATEGORIAS_LIDIA", "A_Subcategorias_Lidia",        "CodCalificacionLidia",
      "T_TIPOS_CALIFICACIONES_LIDIA", "A_Tipos_Calificaciones_Lidia", "CodCalificacionLidia",
      "T_CALIFICACIONES_LIDIA"};
  return m == Modalidad::Tienta ? tienta : lidia;
}

// In the lidia order, IS NOT NULL gives 0 for a missing number and 1 for the others, which puts
// the missing ones first. Ordering by val places 10 after 9, and the key settles equal numbers.
QString ConsultaCategorias(Modalidad m) {
  const auto& t = Tablas(m);
  // Tienta by the number's value; lidia the same with the categories
  // without number first.
  const QString orden = m == Modalidad::Tienta ? QStringLiteral("val(%1)").arg(t.codCategoria)
                                               : QStringLiteral("(%1 IS NOT NULL), val(%1)").arg(t.codCategoria);
  return QStringLiteral("SELECT * FROM %1 ORDER BY %2, %3").arg(t.categorias, orden, t.claveCategoria);
}

// Without porNumero the number column and its comma both vanish from the ORDER BY, leaving the key
// alone. The category's key is still bound in either case.
QString ConsultaSubcategorias(Modalidad m, bool porNumero) {
  const auto& t = Tablas(m);
  return QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3%4")
      .arg(t.subcategorias, t.claveCategoria, porNumero ? t.codSubcategoria + QStringLiteral(", ") : QString(),
           t.claveSubcategoria);
}

QString ConsultaTipos(Modalidad m) {
  const auto& t = Tablas(m);
  // Tienta orders by the order's value, lidia by the order as text.
  const QString orden = m == Modalidad::Tienta ? QStringLiteral("val(Orden)") : QStringLiteral("Orden");
  return QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3, %4, %5")
      .arg(t.tipos, t.claveCategoria, orden, t.codTipo, t.claveTipo);
}

std::optional<double> LeeNumeroEs(const QString& texto) {
  bool ok = false;
  const double n = herds::LeeNumero(texto, &ok);
  // A reading that is infinite or not a number is refused too, so the result can go straight to
  // EnteroLargo.
  if (!ok || !std::isfinite(n)) return std::nullopt;
  return n;
}

// Expects a finite number, since NaN would pass both range comparisons. With the default rounding
// mode 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding: 2147483647.4 still fits,
// 2147483647.5 becomes 2147483648 and gives nullopt.
std::optional<qint32> EnteroLargo(double n) {
  const double r = std::nearbyint(n);
  if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(r);
}

// The stored order is proposed as it is, not one more. Compared as text, a category holding 9 and
// 10 proposes 9. max gives Null when there are no rows, which leads to the "1".
QString OrdenPropuesto(Modalidad m, qint64 categoria) {
  const auto& t = Tablas(m);
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT max(Orden) AS ultimo FROM %1 WHERE %2 = ?").arg(t.tipos, t.claveCategoria), {categoria});
  return v.isNull() ? QStringLiteral("1") : v.toString();
}

qint64 AnadeCategoria(Modalidad m, const QString& numero, const QString& descripcion) {
  const auto& t = Tablas(m);
  return core::bd().insert(t.categorias, {{t.codCategoria, numero}, {QStringLiteral("Descripcion"), descripcion}});
}

void ModificaCategoria(Modalidad m, qint64 clave, const QString& numero, const QString& descripcion) {
  const auto& t = Tablas(m);
  core::bd().update(t.categorias, t.claveCategoria, clave,
                    {{t.codCategoria, numero}, {QStringLiteral("Descripcion"), descripcion}});
}

qint64 AnadeSubcategoria(Modalidad m, qint64 categoria, const QString& numero, const QString& descripcion) {
  const auto& t = Tablas(m);
  return core::bd().insert(t.subcategorias, {{t.codSubcategoria, numero},
                                             {QStringLiteral("Descripcion"), descripcion},
                                             {t.claveCategoria, categoria}});
}

// The parent category is not among the columns written, so a sub-category stays where
// AnadeSubcategoria put it.
void ModificaSubcategoria(Modalidad m, qint64 clave, const QString& numero, const QString& descripcion) {
  const auto& t = Tablas(m);
  core::bd().update(t.subcategorias, t.claveSubcategoria, clave,
                    {{t.codSubcategoria, numero}, {QStringLiteral("Descripcion"), descripcion}});
}

// When a row is being edited its own key must go in excepto, or its unchanged number would be
// found as a duplicate of itself. The search stays within one category, so two categories may use
// the same number.
bool ExisteNumeroSubcategoria(Modalidad m, qint64 categoria, const QString& numero, qint64 excepto) {
  const auto& t = Tablas(m);
  return core::bd()
             .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = ? AND %4 <> ?")
                         .arg(t.subcategorias, t.claveCategoria, t.codSubcategoria, t.claveSubcategoria),
                     {categoria, numero, excepto})
             .toInt() > 0;
}

namespace {
// One column list serves both the insert and the update, so the two cannot drift apart. A valor or
// porcentaje that was never set is an invalid QVariant and is turned into an explicit Null here.
QVector<QPair<QString, QVariant>> columnasTipo(Modalidad m, qint64 categoria, const TipoCalificacion& t) {
  const auto& n = Tablas(m);
  return {{n.codTipo, t.codigo},
          {QStringLiteral("Descripcion"), t.descripcion},
          {QStringLiteral("DescripcionH"), t.descripcionH},
          {QStringLiteral("Orden"), t.orden},
          {n.claveCategoria, categoria},
          {QStringLiteral("ValorCalificacion"), t.valor.isValid() ? t.valor : db::nulo()},
          {QStringLiteral("PorcGrupo"), t.porcentaje.isValid() ? t.porcentaje : db::nulo()},
          {QStringLiteral("Abreviatura"), t.abreviatura}};
}
}  // namespace

qint64 AnadeTipoCalificacion(Modalidad m, qint64 categoria, const TipoCalificacion& t) {
  return core::bd().insert(Tablas(m).tipos, columnasTipo(m, categoria, t));
}

// The category is rewritten along with the rest, so the caller must pass the present one; another
// key would move the grade type to that category.
void ModificaTipoCalificacion(Modalidad m, qint64 clave, qint64 categoria, const TipoCalificacion& t) {
  core::bd().update(Tablas(m).tipos, Tablas(m).claveTipo, clave, columnasTipo(m, categoria, t));
}

lookup::Catalogo CatalogoCalificacion(Modalidad m, Nivel n) {
  const auto& t = Tablas(m);
  lookup::Catalogo c;
  switch (n) {
    case Nivel::Categoria:
      c = {t.categorias, t.claveCategoria, QStringLiteral("este apartado"), QStringLiteral("lo"), {}};
      break;
    case Nivel::Subcategoria:
      c = {t.subcategorias, t.claveSubcategoria, QStringLiteral("este subapartado"), QStringLiteral("lo"), {}};
      break;
    case Nivel::Tipo:
      c = {t.tipos, t.claveTipo, QStringLiteral("esta calificación"), QStringLiteral("la"), {}};
      break;
  }
  // Only lidia declares a use, which is what makes EliminaFila refuse a row with grades. Tienta
  // declares none because BorraDependientes removes the grades instead.
  if (m == Modalidad::Lidia) {
    // The grades table names its references like the catalogue's own key columns, so the key name
    // of the level is also the column to search there.
    const QString columna =
        n == Nivel::Categoria ? t.claveCategoria : n == Nivel::Subcategoria ? t.claveSubcategoria : t.claveTipo;
    c.usos << lookup::Uso{t.notas, columna, QStringLiteral("calificación de lidia de un ejemplar"),
                          QStringLiteral("calificaciones de lidia de ejemplares")};
  }
  return c;
}

// Opens no transaction of its own and leaves the row itself to EliminaFila. For a lidia
// sub-category or grade type there is nothing to delete here. A tienta category loses its grades
// first, then its sub-categories and grade types, so no grade is left pointing at a deleted row.
void BorraDependientes(Modalidad m, Nivel n, qint64 clave) {
  const auto& t = Tablas(m);
  db::Database& b = core::bd();
  const QString columna =
      n == Nivel::Categoria ? t.claveCategoria : n == Nivel::Subcategoria ? t.claveSubcategoria : t.claveTipo;
  if (m == Modalidad::Tienta)
    b.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.notas, columna), {clave});
  if (n == Nivel::Categoria) {
    b.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.subcategorias, t.claveCategoria), {clave});
    b.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.tipos, t.claveCategoria), {clave});
  }
}

QString EliminaCalificacion(Modalidad m, Nivel n, qint64 clave) {
  return lookup::EliminaFila(CatalogoCalificacion(m, n), clave, [&] { BorraDependientes(m, n, clave); });
}

}  // namespace grading
