#pragma once
// The other end of a movement: the farms, slaughterhouses and bullrings a
// movement window can pick, and what each opener of the chooser receives.

#include <QString>
#include <functional>

#include "platform/Db.h"

namespace movements {

// Farms with a three-letter sigla, own farms first, then by name; with
// Localidad and idprovincia of their town.
db::Snapshot ListaExplotacionesMovimiento();
// Every slaughterhouse, by name, with its town where it has one.
db::Snapshot ListaMataderosMovimiento();
// Every bullring, by name, with its town where it has one.
db::Snapshot ListaPlazasMovimiento();

// The kind of a picked row.
enum class TipoFila { Explotacion, Matadero, Plaza };

// What one value of `origen` hands back, and into which window.
struct Receptor {
  QString origen;
  QString ventana;          // the opener's window name
  bool cualquierFila;       // false: farms only
  bool tresTextos;          // nombreExplotacion, municipioExplotacion, idProvincia
  const char* caja;         // the text box that takes the number
  const char* clave;        // the public key that takes the row's key, or nullptr
  bool claveMatadero;       // the key is written for a slaughterhouse too
  bool soloExplotaciones;   // the chooser shows the farms list alone
};

// The receiver of `origen` (compared exactly), or nullptr when none. Where
// several windows open the chooser with one `origen`, the first whose window
// `esReceptor` accepts, else the first of them.
const Receptor* ReceptorDe(const QString& origen, const std::function<bool(const QString&)>& esReceptor = {});
// Every receiver, in a fixed order.
const QList<Receptor>& Receptores();

}  // namespace movements
