#pragma once
// The uploads of pictures to the tablet web host over FTPS: one photo of
// each animal of the current herd into the herd's folder, and the herd's
// brand and colours pictures into the shared folder "divhie", both below
// the configured base folder.
//
// Every file goes to one absolute remote path, its missing folders created,
// so that a failed change of folder never sends it elsewhere. The herd's
// folder comes from its sigla and a remote name from the photo's stored name
// only when they are plain names (letters, digits, ".", "_", "-"); a local
// file must lie inside "fotos" or "DivHie" of the program folder.

#include <QList>
#include <QString>
#include <functional>

#include "ui/Progreso.h"

namespace db {
class Database;
class Snapshot;
}  // namespace db

namespace sincro {

// One file to send.
struct ArchivoSubida {
  QString local;
  QString remoto;
};

// What an upload did.
struct ResultadoSubida {
  bool conectado = false;
  int enviados = 0;
  int faltan = 0;    // not on disk
  int fallidos = 0;  // refused names, failed transfers
  bool cancelada = false;
};

// True for a name of letters, digits, ".", "_" and "-" that is not "." or
// "..".
bool NombreSimple(const QString& nombre);
// "i de n<palabras>\r\np %": the percentage is i*100/n in single precision,
// rounded with halves to even.
QString TextoPorcentaje(int i, int n, const QString& palabras);

// One photo of each animal of the herd that has any, by animal: its default
// one, else its first. Columns: the animal, the stored file name.
db::Snapshot FotoDeCadaAnimal(db::Database& bd, qint32 idGanaderia);

// The photos of the current herd, one per animal (its default one, else
// any): the files to send and how many were refused or are missing.
QList<ArchivoSubida> FotosGanaderia(const QString& baseRemota, ResultadoSubida& r);
// The herd's brand and colours pictures that exist on disk.
QList<ArchivoSubida> ImagenesGanaderia(const QString& baseRemota, ResultadoSubida& r);

// Sends the files with the configured account, on the calling thread:
// connects, creates `carpetaPrevia` when given (an existing one is fine),
// then each file; progress on `avance` with the counter words, and a cancel
// there stops it. Counts into `r`.
void EnviaArchivos(const QList<ArchivoSubida>& archivos, const QString& carpetaPrevia, const QString& palabras,
                   ui::Avance& avance, ResultadoSubida& r);

// Tells the user that the FTP server could not be reached.
void AvisaFalloConexion();
// Checks the configured account on the interface thread; false, after the
// FTP class's message and the failure message, when it is incomplete.
bool CuentaFtpCompleta();

// The closing message of an upload that connected.
QString MensajeSubida(const ResultadoSubida& r);

// The menu's "Subir Fotos": asks, then sends behind the progress dialog and
// tells the result.
void SubirFotos();
// The data upload's last step: the herd's two pictures, asking nothing; a
// cancelled avance sends nothing.
ResultadoSubida SubirImagenesGanaderia(ui::Avance& avance);

}  // namespace sincro
