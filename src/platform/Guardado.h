#pragma once
// Saving a document the user asked for: the user picks the file, an
// existing file is replaced only after the user agreed, and the document is
// written under a temporary name beside the target and renamed when
// complete, so that a failure never leaves a half-written file.

#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>

namespace guardado {

// Writes a document to the path it is given; gives "" or the reason.
using Escritor = std::function<QString(const QString& ruta)>;

// Why ruta may not be written by a save: the live database and its
// companions (-wal, -shm, -journal), the key file, the exchange template,
// the lock file, the staged database and template of Informes, and
// anything inside the fotos, DivHie and img folders of
// the program folder, also reached through a link, a hard link or another
// spelling of the path. "" when it may be written.
QString destinoProhibido(const QString& ruta);

// Asks for the file to save. filtro as "Documento de PDF|*.pdf" or
// "Documento de PDF (*.pdf)"; the filter's extension is added when the name
// has none. An existing file is replaced only on Yes to "El archivo ... ya
// existe. ¿Desea reemplazarlo?"; one of the program's own files is refused
// with destinoProhibido's reason. "" when the user cancelled or was refused.
QString pideRuta(const QString& titulo, const QString& propuesta, const QString& filtro);
// The program's temporary files carry one mark that no date or word makes:
// ".~ferrumba-<16 hex>~.tmp". Whether `nombre` (a file name) is one of them:
// the mark alone, or with the tail the database engine (-journal, -wal,
// -shm) or the zip library (its own temporary beside the archive) adds to
// it. No other file is ever taken for one of ours.
bool esTemporalPropio(const QString& nombre);
// A hidden temporary file beside a target, with the mark, which takes the
// target's place when whole; removed, with the engine's side files, when
// the object goes. Making one first removes the program's own temporaries
// that a save or a backup cut short (a power cut, a killed program) left in
// that folder: those that carry the mark, no save of this program is using
// and nothing has written to for some minutes. Files of any other name stay.
class Temporal {
 public:
  explicit Temporal(const QString& destino);
  ~Temporal();
  Temporal(const Temporal&) = delete;
  Temporal& operator=(const Temporal&) = delete;
  const QString& ruta() const { return ruta_; }

 private:
  QString ruta_;
};

// Runs escribe on a temporary file beside ruta, forces it out to the disk
// and renames it over ruta when all of it succeeded; on failure removes the
// temporary file and leaves ruta as it was, byte for byte. Refuses the
// program's own files (destinoProhibido). Gives "" or the reason; a full
// disk is named as such, with its folder.
QString escribeSeguro(const QString& ruta, const Escritor& escribe);
// The reason given when the disk that holds ruta's folder is full.
QString mensajeSinEspacio(const QString& ruta);
// The reason given when another program holds the file open.
QString mensajeEnUso(const QString& ruta);

// Why writing a file failed, as the system tells it.
enum class Causa { SinEspacio, SinCarpeta, SinPermiso, SoloLectura, EnUso, Otra };
// Finds out why writing ruta (the target or a temporary of it) failed: a
// full disk (also when `sinEspacio`), a folder that does not exist or that
// the user may not write (no permission, a read-only disk), a target that
// is read-only or that another program holds; else Otra.
Causa causaEscritura(const QString& ruta, bool sinEspacio = false);
// The reason every save gives when writing ruta failed, naming the user's
// file and the cause causaEscritura finds.
QString motivoEscritura(const QString& ruta, bool sinEspacio = false);

// A file written for the user through one device: the first failed write
// is kept with its cause (a full disk told apart from the rest), and
// termina() flushes it, puts it on the disk and closes it. Writers that
// take a device (QPdfWriter, streams) write through it.
class Salida : public QIODevice {
 public:
  explicit Salida(const QString& ruta);
  ~Salida() override;
  // Creates or empties the file for writing.
  bool abre();
  // "" when every byte reached the disk, else the reason (motivoEscritura).
  QString termina();
  bool sinEspacio() const { return sinEspacio_; }
  QString motivo() const;  // the reason of the first failure, "" when none
  bool seek(qint64 pos) override;
  qint64 size() const override;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* datos, qint64 largo) override;

 private:
  void anotaFallo();
  QFile archivo_;
  bool fallo_ = false;
  bool sinEspacio_ = false;
};
// Writes `datos` whole to ruta through a Salida: "" or the reason.
QString escribeDatos(const QString& ruta, const QByteArray& datos);

namespace pruebas {
// Every Salida fails, as on a full disk, once it would hold more than
// `bytes` (-1 turns it off).
void fijaCapacidad(qint64 bytes);
// Files of `carpeta` cannot be created nor written, as in a read-only
// folder ("" turns it off).
void fijaSinPermiso(const QString& carpeta);
}  // namespace pruebas

// What an Escritor gives when the user stopped it: nothing is written and
// guardaComo tells nothing.
QString cancelado();
// Both, telling the user of a failure ("No se ha podido guardar el
// archivo ..."). Gives the path written, or "" when cancelled or failed.
QString guardaComo(const QString& titulo, const QString& propuesta, const QString& filtro,
                   const Escritor& escribe);
// Opens a document with the program the system has for it (tests replace
// the opener). Gives false when nothing could open it.
bool abreDocumento(const QString& ruta);
void fijaAbridor(std::function<bool(const QString&)> abridor);  // tests; {} restores

// Filter in the pickers' form "Texto (*.ext)" from "Texto|*.ext".
QString filtroQt(const QString& filtro);

}  // namespace guardado
