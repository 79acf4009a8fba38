#pragma once
// What the files of the start's recovery share: what this start found and
// has to tell, the messages, and the record of a recovery with its steps.

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/ArranqueArchivos.h"
#include "platform/Archivos.h"
#include "platform/Db.h"

namespace core::recuperacion {

// --- What the start found -------------------------------------------------

struct AvisoPendiente {
  QString texto;
  QStringList copias;
};


struct Estado {
  std::mutex m;
  std::condition_variable hecho;
  QString ruta, copia;  // the copy kept at this start, named to the user
  QString motivoCopia, origenCopia;
  std::optional<db::Revision> veredicto;  // of a recovery at this start
  // What this start has to tell, not yet taken, each with the copies it
  // names (a copy with no text: a message to come names it).
  QList<AvisoPendiente> avisos;
  // The parts of what the check's result tells and the copies it names,
  // marked as told once it is shown.
  QStringList textosDelResultado, copiasDelResultado;
  std::optional<QString> resultado = QString();  // the check's, once over
  bool avisoDelResultadoDado = false;
  std::thread hilo;
  std::atomic<bool> parar{false};
  std::function<void()> alTerminar;
  ~Estado() {
    parar = true;
    if (hilo.joinable()) hilo.join();
  }
};
Estado& estado();
// The copy kept at this start of the file at `ruta`, "" when none.
QString copiaDe(const QString& ruta);
// What this start tells, and the copies it names; written down beside the
// file until a shown message has told it.
void anadeAviso(const QString& aviso, const QStringList& nombradas = {});

// Tests: called on the worker as the full check begins.
std::function<void()>& alComprobarEntera();
QString fecha();
bool esDelPrograma(const QStringList& tablas);

// --- The copies the user has been told about ------------------------------

// Beside the live file, one name a line: what a message has named, so that
// a copy no record names is named once.
QString rutaDeDichas(const QString& ruta);
QStringList leeDichas(const QString& ruta);
void anotaDichas(const QString& ruta, const QStringList& nombres);
// What a start had to tell and no message showed yet ("<base>.avisos-
// pendientes"): each text and the copies it names, oldest first. A warning
// is written there before the step after it is taken, and goes once a
// shown message told it; the next start tells what is left.
QList<AvisoPendiente> leeAvisosPendientes(const QString& ruta);
void guardaAvisoPendiente(const QString& ruta, const AvisoPendiente& aviso);
void quitaAvisosPendientes(const QString& ruta, const QStringList& textos);

// The copies a recovery made and nothing has named yet (a record lost or
// damaged left them): each "name (size)".
QStringList copiasSinNombrar(const QString& ruta);

// --- Messages -------------------------------------------------------------

QString comoVolverALaCopia(const QString& ruta);

// Why a copy of `bytes` could not be made.
QString sinCopia(const QString& carpeta, qint64 bytes = 0);
QString sinCopiaDelDiario(const QString& ruta, const QString& motivo);
QString sinCopiaDeIndices(const QString& ruta, const QString& motivo);
QString mensajeIndeciso(const QString& ruta, const QString& copia);
QString mensajeDanadoEnMedio(const QString& ruta, const QString& copia);

// A record left by a start cut short that is not of the files now there.
QString mensajeNoEsSuyo(const QString& ruta, const QStringList& guardados);
QString mensajeCopiasSinNombrar(const QString& ruta, const QStringList& copias);

// What the kept copy is, for a file the start changed.
QString dondeEstaLaCopia(const QString& ruta, const QString& copia, const QString& motivo, const QString& origen);

// The copy kept at this start, as the record that made it says.
QString copiaGuardada(const QString& ruta);
QString mensajeIndicesDiscordantes(const QString& ruta, const QString& copia, const QStringList& discordantes);
QString mensajeReparacionFallida(const QString& ruta, const QString& copia, const QString& causa);

// --- Files ----------------------------------------------------------------

// The copy of an event and the logs beside it, gone (a half-made one too).
void quitaCopia(const QString& copia);

// The animals (or records) whose entries disagreed, named for the user.
QStringList nombraDiscordantes(const QString& ruta, const QList<db::Discordancia>& lista);

// A log set aside whose bytes another one set aside already holds: the one
// kept earlier, so that the same log is not kept twice.
QString igualApartado(const QString& ruta, const QString& diario);

// Moves `de` to `a`, unless it went there already; one held already under
// another name goes (and that name stands in `a`).
bool aparta(const QString& ruta, const QString& de, QString& a);

// The names a log of the event is set aside under.
QStringList nombresApartados(const QString& ruta, int cuantos);

// --- The record -----------------------------------------------------------

// What tells a file as it stood: its identity on the disk (a copy has
// another), its size and the header of its first page.
struct Huella {
  QString id;
  qint64 tamano = -1;
  QString cabecera;

  static Huella de(const QString& ruta) {
    Huella h;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return h;
    h.id = archivos::identidad(ruta);
    h.tamano = f.size();
    h.cabecera = QString::fromLatin1(f.read(100).toHex());
    return h;
  }
  static Huella de(const QJsonObject& o) {
    return {o.value("id").toString(), qint64(o.value("tamano").toDouble(-1)), o.value("cabecera").toString()};
  }
  QJsonObject json() const { return {{"id", id}, {"tamano", double(tamano)}, {"cabecera", cabecera}}; }
  bool operator==(const Huella& o) const {
    return !id.isEmpty() && id == o.id && tamano == o.tamano && cabecera == o.cabecera;
  }
};

// A sum of the bytes of the files, in order; "" when one cannot be read.
QString sumaDe(const QStringList& rutas);

// One recovery of the live file at `ruta`: its record, what identifies that
// file and its folder, and its copy. Every step works on the files the
// record names, in the record's folder, and only when they are the ones it
// was written for.
class Recuperacion {
 public:
  // The record a start cut short left beside the live file.
  static std::optional<Recuperacion> pendiente(const QString& ruta);

  // A new one for the logs beside the live file.
  static Recuperacion deDiarios(const QString& ruta, const QStringList& diarios);

  // A new one for the damaged indexes of the live file; `copia` one kept at
  // this start, which stays the one kept.
  static Recuperacion deIndices(const QString& ruta, const QString& copia);

  // Written down for the first time; false when it could not be.
  bool empieza();

  // From its step to its end: "" when the start goes on, else why not.
  QString avanza();

 private:
  explicit Recuperacion(const QString& ruta) : ruta_(ruta), carpeta_(QFileInfo(ruta).absolutePath()) {}

  static QString rutaDelRegistro(const QString& ruta) { return ruta + QStringLiteral(".recuperacion"); }
  // A name of the record, in the record's folder: only the file's own name
  // counts, whatever folder an older record wrote.
  QString en(const QString& nombre) const;
  QStringList relativos(const QStringList& rutas) const;
  QString copia() const { return en(copia_); }
  QString trabajo() const { return en(trabajo_); }
  QString apartado(int i) const { return en(apartados_.value(i)); }
  // The copy and the logs kept with it, as the sum counts them.
  QStringList archivosDeLaCopia() const;
  qint64 tamanoDelEvento() const;

  void nombraCopia();
  // The live file's logs as they stand, for a playback with no copy; true
  // when they (or the twin's hold of them) are still those.
  void anotaDiarios();
  bool diariosComoEstaban() const;
  // With no copy, the live file's logs are held under the twin's name
  // while it takes the file's place; put back if the twin is lost.
  QString retenido(const QString& diario) const { return inicio::apartadoDe(trabajo(), diario); }
  void devuelveDiarios();

  // Written and out to the disk before the step it names is taken, with
  // the live file as it then stands.
  bool anota();

  void olvida();

  // What this start tells and keeps of the record.
  void fija(std::optional<db::Revision> veredicto);
  std::optional<db::Revision> veredicto() const;

  // The record is of this folder, this file and its copy. A step that
  // changes the file in its place (the repair) finds it changed, the same
  // file; the rename that puts the played twin in place leaves it as that
  // twin was.
  bool esSuya() const;

  // Not of the files now there: nothing is taken, every file it kept stays,
  // named with its size, and the record is forgotten.
  QString noEsSuya();

  // The live file and its logs copied whole under the copy's name, the logs
  // first: the copy takes its name last, so that a copy under that name
  // always has its logs.
  bool haceCopia();

  // --- Steps: each gives what ends the recovery, or nothing to go on ---

  std::optional<QString> copiando();

  // The copy's twin, with the logs under the names that pair them, played
  // back and checked; the live file is not touched.
  std::optional<QString> reproduciendo();

  void coloca(db::Revision entera);

  std::optional<QString> colocando();

  std::optional<QString> apartando();

  std::optional<QString> reparando();

  std::optional<QString> quitando();

  std::optional<QString> termina();

  static void quitaTrabajo(const QString& trabajo);

  QString ruta_, carpeta_;
  // The record.
  QString paso_, base_, carpetaRuta_, carpetaId_;
  Huella viva_, colocada_;  // the live file as the record was written; the played twin
  QString motivo_;          // "diario" or "indices"
  QString origen_;          // of the log: "propio", "ajeno", "indeciso"
  bool danadoEnMedio_ = false;
  QString copia_, sumaCopia_, trabajo_;
  QString cabecera_;        // of the write-ahead log, for its notes
  QJsonObject vistos_;      // the live file's logs, when no copy holds them
  QStringList diarios_;     // the suffixes of the logs the event found
  QStringList apartados_;   // where each log is set aside
  int veredicto_ = -1;      // of the file put in place
  bool notadas_ = false;    // the disagreeing rows are noted
  QStringList discordantes_;
  QString aviso_;       // what the user is told
  bool dicha_ = false;  // the copy is named to the user: it stays
  bool retomada_ = false;
};


}  // namespace core::recuperacion
