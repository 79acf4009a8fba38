#pragma once
// Program start: single instance, installation of a missing database, the
// swap of a staged database, the version gate and the upgrade steps.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/Recuperacion.h"

namespace instancia {
class Bloqueo;
}

namespace core {

inline const QString kMensajeOtraInstancia = QStringLiteral("Hay otra instancia de FERRUMBA abierta.");
inline const QString kMensajeVersion = QStringLiteral(
    "Necesita ejecutar la actuali+++-zación de nuevo. Es posible que la haya pasado con Ferrumba abierto. Si "
    "vuelve a recibir este mensaje después de haber ejecutado otra vez la actualización contacte con Soporte "
    "Técnico. Gracias.");

enum class Resultado { Correcto, OtraInstancia, VersionIncorrecta, Error };

struct Arranque {
  Resultado resultado = Resultado::Error;
  bool instalacionNueva = false;  // the database was created at this start
  std::shared_ptr<instancia::Bloqueo> bloqueo;  // held while the program runs
};

// Everything before the first window. `carpeta` is the program folder.
Arranque Main(const QString& carpeta);

inline const QString kMensajeRestauracionCompletada = QStringLiteral(
    "La restauración de la copia de seguridad se interrumpió al iniciar el programa y se ha completado ahora: se "
    "trabaja con los datos restaurados.");

// A long step of the start (the swap of a staged database), given a way to
// report its steps done out of a total.
using Trabajo = std::function<void(const std::function<void(int hechos, int total)>& avance)>;
// How the start runs such a step: the program shows it behind a progress
// window; unset, it runs on the calling thread with nothing shown.
using EjecutorArranque = std::function<void(const QString& rotulo, const Trabajo& trabajo)>;
void fijaEjecutorArranque(EjecutorArranque ejecutor);

// Removes what a restore or an import cut short left behind: the staging
// files in Informes, half-made copies of the previous database and the
// import's staged items.
void QuitaRestosDePreparacion(const QString& carpeta);

// Replaces the live database with Informes/ferrumba.imp when it exists,
// keeping the live VERSION and fechaactualizacion and the live file's
// permissions. Returns false (after telling the user) when the staged file
// was refused; the live one stays. Safe against a cut at any instant: the
// previous database is saved before the point of no return, the new one
// takes its place in one rename, and a start that finds a swap cut short
// finishes it and says so.
bool PasaBaseDatosPendiente(const QString& carpeta);

namespace pruebas {
// The swap stops dead, as a killed program would, where it would report step
// `paso` (0 = before the copy, 5 = right after the new file took the live
// one's place); -1 turns it off.
void cortaCambioEn(int paso);
// Called as CompruebaPaginasBaseRestaurada begins; {} removes it.
void alComprobarPaginas(std::function<void()> f);
}  // namespace pruebas

// Why the database file at `ruta` cannot take the live one's place: not a
// database, damaged, lacking tables, columns or its configuration row, or
// holding views or triggers that are not the program's (or a table in the
// place of one of its views). Tables and columns the program lacks are
// accepted and kept. "" when it can. Nothing the file holds is run.
// `entera` false skips the soundness check, for a file the program has just
// built itself.
QString CompruebaBaseRestaurada(const QString& ruta, bool entera = true);
// The soundness part alone (the engine's page and record check: the
// indexes are built anew by a restore); "" or the reason
// CompruebaBaseRestaurada would give for it. `parar` giving true stops it,
// and it gives "".
QString CompruebaPaginasBaseRestaurada(const QString& ruta, const std::function<bool()>& parar = {});

// True when VERSION is exactly "4.19"; otherwise shows the message.
bool CompruebaVersionBaseDatos();
QString DameVersionBaseDatos();

}  // namespace core
