#pragma once
// One animal's tienta and lidia results: its grades (ticks against the
// grading catalogue, at category level or in a sub-category), its scores (one
// catalogue value per scoring item), what the enlarged views show of its
// tienta and its bull row, and the blank tienta.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "grading/Calificaciones.h"
#include "grading/CatalogoPuntuaciones.h"

namespace grading {

// ---- Grades

// Marks (Datos) the categories where the animal's first category-level grade
// names a type. One statement.
void MarcaCategorias(Modalidad m, qint32 ficha);
// Marks the sub-categories where the animal has a grade of the category
// (categoria < 0: clears them all).
void MarcaSubcategorias(Modalidad m, qint32 ficha, qint64 categoria);
// Marks the category's types the animal holds at the level: subcategoria 0
// is the category level (rows with 0 or -1), above 0 that sub-category;
// categoria < 0 clears them all.
void MarcaTipos(Modalidad m, qint32 ficha, qint64 categoria, qint64 subcategoria);
// The grade types of a category (one parameter) with the text shown, `descrip`.
QString ConsultaTiposAnimal(Modalidad m);
// The category total: PorcGrupo × ValorCalificacion / 100 over the animal's
// grades of the category, both levels; nullopt with no category.
double TotalApartado(Modalidad m, qint32 ficha, qint64 categoria);
// The total as the window shows it ("4", "2,5").
QString TextoTotal(double total);
// Gives the type at the level (subcategoria 0: category level) or removes
// every row of it at that level. A sub-category level without a
// sub-category (subcategoria < 0) writes nothing.
void CambiaCalificacion(Modalidad m, qint32 ficha, qint64 categoria, qint64 subcategoria, qint64 tipo, bool dar);

// ---- Scores

// The Activo flag of the tienta window of one animal: it re-reads its scores
// the next time it becomes active.
inline bool TientasGrandeActivo = false;

// The animal's scores (its key the one parameter).
QString ConsultaNotasAnimal(Sistema s);
struct NotaElegida {
  QString apartado, puntuacion;
  qint64 item = 0, valor = 0;
};
// Whether the value belongs to the item.
bool ValorDelItem(Sistema s, qint64 valor, qint64 item);
// Adds a score and rebuilds PuntuaTemp, in one transaction; gives its key.
qint64 AnadeNota(Sistema s, qint32 ficha, const NotaElegida& n);
// Rewrites the score row and rebuilds PuntuaTemp, in one transaction.
void ModificaNota(Sistema s, qint64 clave, qint32 ficha, const NotaElegida& n);
// Deletes the score row and rebuilds PuntuaTemp, in one transaction.
void EliminaNota(Sistema s, qint64 clave, qint32 ficha);

// ---- Enlarged views

// The animal's key, name and code (ABC010M007); nullopt when its row is gone.
struct FichaCalificable {
  qint32 ficha = -1;
  qint32 ganaderia = 0;
  QString nombre, codigo;
};
std::optional<FichaCalificable> LeeFichaCalificable(qint32 ficha);
// Whether the grading catalogue has a category.
bool HayCategorias(Modalidad m);

struct DatosTienta {
  QString fecha, torero, lugar, obsAnimal, obsTorero;
};
// The animal's first tienta; nullopt without one.
std::optional<DatosTienta> LeeDatosTienta(qint32 ficha);

struct DatosLidia {
  QString trofeoMatador, trofeoToro, pesoVivo, pesoCanal, indultado, encierro, ordenSalida, empresario,
      representante, fechaContrato, fechaLidia, torero, plaza, obsAnimal, obsTorero;
};
// The animal's latest bull row (by the bullfight's or encierro's date, a
// bullfight before an encierro of the same day); nullopt without one.
std::optional<DatosLidia> LeeDatosLidia(qint32 ficha);
// Whether the animal has a bull row.
bool TieneFilaToro(qint32 ficha);

// Grades with their category, sub-category and text (one parameter: the
// animal). Tienta grades show DescripcionH first, lidia Descripcion first.
QString ConsultaCalificacionesAnimal(Modalidad m, bool ordenadas);
// Scores with their item's description (one parameter: the animal).
// Tienta by the item's order as stored; lidia by its value (Null as 0).
QString ConsultaNotasVista(Sistema s, bool ordenadas);

enum class EstadoTienta { SinFicha, SinTienta, ConTienta };
EstadoTienta EstadoTientaFicha(qint32 ficha);
// The date of a blank tienta: 24 months after the birth, or today without one.
QDate FechaTientaEnBlanco(const QDate& nacimiento);
// Adds a blank tienta (torero 0) and marks the animal as tested, in one
// transaction.
void CreaTientaEnBlanco(qint32 ficha);

// ---- Canon summary

struct ResultadoCanon {
  int ejemplares = 0;
  QStringList recortados;  // codes of the animals with more than 120 grades
};
// Empties T_CANON and fills it with the herd's animals, in one transaction.
ResultadoCanon LlenaCanon(qint32 ganaderia);
// One grade as the canon writes it: category, sub-category, type codes.
QString TextoCalificacionCanon(const QString& categoria, const QString& subcategoria, const QString& tipo);

}  // namespace grading
