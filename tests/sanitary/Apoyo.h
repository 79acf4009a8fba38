/*
 * Gives sanitary tests a ready database and short helpers that insert rows directly and return
 * their keys, without going through the windows. Sanidad sets up two herds and makes the first one
 * current; helpers fall back to it when no herd is given. Columns can be read back either from a
 * query or from a grid, as lists of text to compare.
 */
#pragma once
// Fixtures of the sanitary tests: a fresh program folder with two herds,
// scripted dialogs, the area's windows registered, and animals and groups
// made to measure.

#include <gtest/gtest.h>

#include <QDate>
#include <QTableView>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "sanitary/Tratamientos.h"
#include "sanitary/Ventanas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace prueba {

// Filled by position, so the order of the fields matters to callers. Leaving out the birth date
// gives 2012-03-01, while writing {} in its place gives an invalid date, which animal stores as
// null.
struct Animal {
  QString nombre;
  QString sexo = QStringLiteral("H");
  QDate nacimiento{2012, 3, 1};
  QDate baja{};
  QString numero = QStringLiteral("7");
  QString identificacion{};
  QVariant madre{};
};

class Sanidad : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  qint32 herd = 0, otra = 0;

  Sanidad() {
    herd = anadeGanaderia(bd(), QStringLiteral("ABC"), QStringLiteral("Casa"));
    otra = anadeGanaderia(bd(), QStringLiteral("XYZ"), QStringLiteral("Otra"));
    g::idGanaderia = herd;
    sanitary::RegistraVentanas();
    forms::olvidaModales();
  }
  // The modal handling is shared state that a test may have changed, so it is reset for the next
  // one. This body runs before the members are destroyed, so the windows close while the database
  // still exists.
  ~Sanidad() override {
    forms::olvidaModales();
    forms::cierraModalesSinAccion(false);
    cierraVentanas();
  }

  db::Database& bd() { return carpeta.bd(); }
  QVariant valor(const QString& sql, const db::Params& p = {}) { return bd().scalar(sql, p); }
  int cuenta(const QString& sql, const db::Params& p = {}) { return valor(sql, p).toInt(); }

  // With ganaderia at -1 the animal goes to herd. The brand follows the herd: XYZ for otra, ABC
  // otherwise. Empty or invalid values are stored as null, not as blank text.
  qint32 animal(const Animal& a, qint32 ganaderia = -1) {
    return static_cast<qint32>(bd().insert(
        QStringLiteral("T_FICHAS"),
        {{"Sigla", ganaderia == otra ? "XYZ" : "ABC"},
         {"Nombre", a.nombre},
         {"Sexo", a.sexo},
         {"Numero", a.numero},
         {"FechaNacimiento", a.nacimiento.isValid() ? QVariant(a.nacimiento) : db::nulo()},
         {"FechaBaja", a.baja.isValid() ? QVariant(a.baja) : db::nulo()},
         {"NumeroIdentificacion", a.identificacion.isEmpty() ? db::nulo() : QVariant(a.identificacion)},
         {"A_Madre", a.madre.isValid() ? a.madre : db::nulo()},
         {"A_Ganaderias", ganaderia < 0 ? herd : ganaderia}}));
  }
  // Sets the mark that the windows use for chosen animals. Without a dose, any earlier one is
  // overwritten with null.
  void marca(qint32 ficha, const QString& dosis = {}) {
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET MarcaDes = 1, DosisDes = ? WHERE A_Fichas = ?"),
                 {dosis.isEmpty() ? db::nulo() : QVariant(dosis), ficha});
  }
  qint32 grupo(const QString& tipo, const QDate& fecha, const QString& registro = {}, qint32 ganaderia = -1) {
    return static_cast<qint32>(bd().insert(QStringLiteral("T_GRUPOS_SANEAMIENTO"),
                                           {{"TipoTratamiento", tipo},
                                            {"FechaTratamiento", fecha},
                                            {"tiposaneamiento", registro.isEmpty() ? db::nulo() : QVariant(registro)},
                                            {"A_GANADERIAS", ganaderia < 0 ? herd : ganaderia}}));
  }
  void enlaza(qint32 g, qint32 ficha, const QVariant& dosis = {}) {
    bd().insert(QStringLiteral("T_EJEMPLARES_SANEAMIENTO"),
                {{"A_GRUPOS_SANEAMIENTO", g}, {"A_FICHAS", ficha}, {"DOSIS", dosis.isValid() ? dosis : db::nulo()}});
  }
  // A column of a query's rows.
  QStringList columna(const sanitary::Consulta& c, const QString& campo) {
    QStringList r;
    db::Snapshot s = c.lee();
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo(campo).toString();
    return r;
  }
};

// The texts of a grid's column by heading.
inline QStringList columnaGrid(QTableView* grid, const QString& titulo) {
  for (int c = 0; c < grid->model()->columnCount(); ++c)
    if (grid->model()->headerData(c, Qt::Horizontal).toString() == titulo) return columna(grid, c);
  // A missing heading fails the test but lets it go on with an empty list, so the comparison in
  // the caller fails too and shows where.
  ADD_FAILURE() << "no column " << titulo.toStdString();
  return {};
}

}  // namespace prueba
