#pragma once
// Program start: single instance, installation of a missing database, the
// swap of a staged database, the version gate and the upgrade steps.

#include <QString>
#include <memory>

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

// Replaces the live database with Informes/ferrumba.imp when it exists,
// keeping the live VERSION and fechaactualizacion. Returns false (after
// telling the user) when the staged file was refused; the live one stays.
bool PasaBaseDatosPendiente(const QString& carpeta);

// Why the database file at `ruta` cannot take the live one's place: not a
// database, damaged, lacking tables, columns or its configuration row, or
// holding views or triggers that are not the program's (or a table in the
// place of one of its views). Tables and columns the program lacks are
// accepted and kept. "" when it can. Nothing the file holds is run.
QString CompruebaBaseRestaurada(const QString& ruta);

// True when VERSION is exactly "4.19"; otherwise shows the message.
bool CompruebaVersionBaseDatos();
QString DameVersionBaseDatos();

}  // namespace core
