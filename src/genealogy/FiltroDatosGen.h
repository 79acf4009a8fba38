#pragma once
// The animals a genealogical data report may hold: what the user chose in
// the filter window, turned into a condition on T_FICHAS with every typed
// value bound, and the description printed in the report's header. Then
// the marked animals' coefficients before the report.

#include <QDate>
#include <QString>
#include <optional>

#include "core/Consanguinidad.h"
#include "platform/Db.h"

namespace genealogy::datosgen {

struct FiltroDatosGen {
  enum class Vivos { Todos, Vivos, Muertos };
  Vivos vivos = Vivos::Todos;
  QChar sexo;  // 'M', 'H' or none
  bool caracteristicas = false;  // only the animals the characteristics filter chose
  std::optional<qint64> explotacion, destino, causaBaja;
  QString guarismoIni, guarismoFin, numeroIni, numeroFin, crotalIni, crotalFin, sigla;
  QDate nacimientoIni, nacimientoFin, bajaIni, bajaFin;

  // What the header says of it: names of the chosen farm, destino and
  // characteristics, given by the window.
  QString descripcionDestino, descripcionExplotacion, descripcionCaracteristicas;
  bool sexoElegido = true;  // the sex frame was offered
};

struct Condicion {
  QString sql;  // " WHERE ..." over T_FICHAS (alias t_fichas)
  db::Params params;
};

// The condition; without the characteristics filter the animals carry no
// mark of it, so none is needed or written.
Condicion condicion(const FiltroDatosGen& f);
// "Sexo: Ambos,Ejemplares: Todos,Guarismo: del 2010 al 2012..."
QString descripcion(const FiltroDatosGen& f);

// Marks (selgen) exactly the animals of the herd that the condition finds,
// unmarking every other, in one statement each.
void marcaSeleccion(db::Database& bd, const Condicion& c, qint32 idGanaderia);

// The definition shows the coefficient column.
bool compruebaCampoConsanguinidad(db::Database& bd, qint64 idInforme);

// Computes the coefficient of every marked animal with the pedigree read
// once and stores the texts in one transaction. On a cancel the animals
// done so far keep their new value, the one interrupted gets "" and the
// rest keep theirs. Gives false when cancelled.
bool calculaConsanguinidadMarcados(db::Database& bd, Progreso& progreso);

}  // namespace genealogy::datosgen

namespace genealogy::datosgen {
// The characteristics chosen in the characteristics filter (their Datos
// flags), as the report's header describes them.
QString DameFiltroCaracteristicas(db::Database& bd);
}  // namespace genealogy::datosgen
