// The start's recovery of the live database, step by step, each written
// down before it is taken.
//
// What the start finds, and what it does:
//   a record of a recovery cut short   its step is taken again (below) first,
//                                      when the record is of this folder, this
//                                      file and its copy; else every copy is
//                                      kept and named with its size
//   a journal or log of its own        copy, play back the copy's twin, full
//                                      check, put it in place; the copy goes
//   one that is not this file's, or    set aside unplayed; the file as it is
//   one whose frames are in it already
//   one nothing decides                copy, play back, check; the copy stays
//                                      and the user is told
//   a playback that fails the check    the file stays as it was, the log set
//                                      aside, told; only a file that passes
//                                      the full check is put in place
//   a log damaged before its end       played as far as it goes; the copy
//                                      with the whole log stays, told
//   indexes alone damaged (worker)     copy, note the rows that disagree,
//                                      rebuild; the copy goes only when none
//                                      disagreed; a failure is told as such
//   pages or records damaged           told, naming a copy kept at this start
//   copies no record names             named with their sizes, once
//
// The steps of a record, each one safe to take again:
//   copiando      the copy is being made; the live file untouched: the
//                 half-made copy goes and the copy is made again
//   reproduciendo a twin of the copy is played back and checked, the live
//                 file untouched: the twin is made and played again
//   colocando     the twin passed: the live file's logs go (the copy holds
//                 them) and the twin takes its place in one rename
//   apartando     a log is being set aside unplayed
//   reparando     the indexes are being rebuilt, the copy whole: the same
//                 repair is called again
//   quitando      the file holding all of the copy passed the full check:
//                 the copy is being removed
#include "core/Recuperacion.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QtDebug>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/ArranqueArchivos.h"
#include "platform/Archivos.h"
#include "platform/Guardado.h"

namespace core {

using namespace inicio;

namespace {

// --- What the start found -------------------------------------------------

struct Estado {
  std::mutex m;
  std::condition_variable hecho;
  QString ruta, copia;  // the copy kept at this start, named to the user
  QString motivoCopia, origenCopia;
  std::optional<db::Revision> veredicto;  // of a recovery at this start
  QString aviso;
  QStringList nombradas;  // the copies the aviso names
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
Estado& estado() {
  static Estado e;
  return e;
}

QString copiaDe(const QString& ruta) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  return e.ruta == ruta ? e.copia : QString();
}

void anadeAviso(const QString& aviso, const QStringList& nombradas = {}) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  e.nombradas << nombradas;
  if (aviso.isEmpty()) return;
  e.aviso += (e.aviso.isEmpty() ? QString() : QStringLiteral("\n\n")) + aviso;
}

// Tests: called on the worker as the full check begins.
std::function<void()>& alComprobarEntera() {
  static std::function<void()> f;
  return f;
}

QString fecha() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

bool esDelPrograma(const QStringList& tablas) {
  return tablas.contains(QStringLiteral("t_sistema"), Qt::CaseInsensitive);
}

// --- The copies the user has been told about ------------------------------

// Beside the live file, one name a line: what a message has named, so that
// a copy no record names is named once.
QString rutaDeDichas(const QString& ruta) { return ruta + QStringLiteral(".copias-dichas"); }

QStringList leeDichas(const QString& ruta) {
  QFile f(rutaDeDichas(ruta));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.read(1 << 20)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void anotaDichas(const QString& ruta, const QStringList& nombres) {
  if (nombres.isEmpty()) return;
  const QDir dir(QFileInfo(ruta).absolutePath());
  QStringList todas;
  // Those gone from the folder are forgotten.
  for (const QString& n : leeDichas(ruta) + nombres)
    if (!todas.contains(n) && QFileInfo::exists(dir.filePath(n))) todas << n;
  QSaveFile f(rutaDeDichas(ruta));
  if (!f.open(QIODevice::WriteOnly) || f.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) <= 0 ||
      !f.commit())
    qWarning().noquote() << "No se ha podido anotar" << rutaDeDichas(ruta);
}

// The copies a recovery made and nothing has named yet (a record lost or
// damaged left them): each "name (size)".
QStringList copiasSinNombrar(const QString& ruta) {
  const QFileInfo base(ruta);
  const QDir dir(base.absolutePath());
  QStringList dichas = leeDichas(ruta);
  {
    // Those a message of this start names already.
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    dichas << e.nombradas;
  }
  QStringList r;
  for (const QFileInfo& fi : dir.entryInfoList({base.fileName() + QStringLiteral(".sin-recuperar-*"),
                                                base.fileName() + QStringLiteral(".reproduciendo-*")},
                                               QDir::Files, QDir::Name)) {
    const QString n = fi.fileName();
    // The logs kept with a copy go with its name.
    QString de = n;
    for (const QString& s : {kDiarioAparte, kRegistroAparte})
      if (n.endsWith(s)) de = n.chopped(s.size());
    if (dichas.contains(n) || dichas.contains(de)) continue;
    bool resto = false;
    for (const QString& s : {QStringLiteral(".copiando"), QStringLiteral("-wal"), QStringLiteral("-shm"),
                             QStringLiteral("-journal")})
      resto = resto || n.endsWith(s);
    if (!resto) r << n;
  }
  return r;
}

// --- Messages -------------------------------------------------------------

QString comoVolverALaCopia(const QString& ruta) {
  return QStringLiteral("Para volver a ella, cierre el programa, cambie el nombre de \"%1\" y dé ese nombre a la "
                        "copia.")
      .arg(QFileInfo(ruta).fileName());
}

// Why a copy of `bytes` could not be made.
QString sinCopia(const QString& carpeta, qint64 bytes = 0) {
  return archivos::discoLleno(carpeta, bytes)
             ? QStringLiteral("no hay espacio libre suficiente en el disco de la carpeta \"%1\".%2 Libere espacio en "
                              "ese disco y vuelva a abrir el programa.")
                   .arg(nativa(carpeta), loQuePuedeBorrar(carpeta))
             : QStringLiteral("no se puede escribir en la carpeta \"%1\". Compruebe que tiene permiso para escribir "
                              "en ella y vuelva a abrir el programa.")
                   .arg(nativa(carpeta));
}

QString sinCopiaDelDiario(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Junto a la base de datos \"%1\" hay un diario de cambios sin aplicar (de un guardado que "
                        "se cortó o de otra base de datos), y el programa no lo aplica sin guardar antes una copia de "
                        "los dos tal como están. La copia no se ha podido hacer: %2 El programa no ha modificado "
                        "\"%1\".")
      .arg(nativa(ruta), motivo);
}

QString sinCopiaDeIndices(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Algunos índices de la base de datos \"%1\" están dañados. El programa los repara al "
                        "iniciar, pero antes guarda una copia de la base de datos tal como está, y la copia no se ha "
                        "podido hacer: %2 El programa no ha modificado \"%1\".")
      .arg(nativa(ruta), motivo);
}

QString mensajeIndeciso(const QString& ruta, const QString& copia) {
  return QStringLiteral("Junto a la base de datos \"%1\" había un diario de cambios sin aplicar del que el programa no "
                        "sabe si es suyo (quizá de un guardado que se cortó, quizá de una copia anterior de la "
                        "base de datos). Lo ha aplicado y la base de datos está entera, pero antes guardó la base de "
                        "datos tal como estaba, con su diario aparte, en \"%2\": consérvela hasta comprobar que sus "
                        "últimos cambios están. %3")
      .arg(nativa(ruta), nativa(copia), comoVolverALaCopia(ruta));
}

QString mensajeDanadoEnMedio(const QString& ruta, const QString& copia) {
  return QStringLiteral("El diario de cambios que había junto a la base de datos \"%1\" estaba dañado antes de su "
                        "final: el programa ha aplicado los cambios guardados antes del daño, y los de después no se "
                        "han podido aplicar. Antes guardó la base de datos con el diario entero en \"%2\": "
                        "consérvela, porque es la copia que conserva más datos. %3")
      .arg(nativa(ruta), nativa(copia), comoVolverALaCopia(ruta));
}

// A record left by a start cut short that is not of the files now there.
QString mensajeNoEsSuyo(const QString& ruta, const QStringList& guardados) {
  return QStringLiteral("Junto a la base de datos \"%1\" había anotada una recuperación que un arranque anterior dejó "
                        "a medias, pero la base de datos o su carpeta ya no son las de entonces (se ha puesto otro "
                        "archivo en su lugar o se ha copiado la carpeta), y el programa no la ha continuado. No ha "
                        "tocado lo que guardó entonces: %2. Consérvelo hasta comprobar que la base de datos tiene "
                        "todos sus datos.")
      .arg(nativa(ruta), guardados.join(QStringLiteral(", ")));
}

QString mensajeCopiasSinNombrar(const QString& ruta, const QStringList& copias) {
  return QStringLiteral("En la carpeta de la base de datos \"%1\" hay copias que el programa guardó en una "
                        "recuperación anterior y de las que no queda anotación: %2. Consérvelas hasta comprobar que "
                        "la base de datos tiene todos sus datos; después puede borrarlas.")
      .arg(nativa(ruta), copias.join(QStringLiteral(", ")));
}

// What the kept copy is, for a file the start changed.
QString dondeEstaLaCopia(const QString& ruta, const QString& copia, const QString& motivo, const QString& origen) {
  const QString antes =
      motivo == QLatin1String("indices")
          ? QStringLiteral("Antes de reparar sus índices, el programa guardó la base de datos tal como estaba")
          : QStringLiteral("Junto a ella había un diario de cambios sin aplicar (de un guardado que se cortó o de otra "
                           "base de datos) y, al aplicarlo, el archivo ha cambiado. Antes, el programa guardó la base "
                           "de datos tal como estaba, con su diario aparte,");
  // After a log of the file's own, the file holds more than the copy.
  const QString porque = motivo == QLatin1String("diario") && origen != QLatin1String("propio")
                             ? QStringLiteral(", porque es la copia que conserva más datos")
                             : QString();
  return QStringLiteral("%1 en \"%2\": consérvela%3. %4").arg(antes, nativa(copia), porque, comoVolverALaCopia(ruta));
}

// The copy kept at this start, as the record that made it says.
QString copiaGuardada(const QString& ruta) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  if (e.ruta != ruta || e.copia.isEmpty()) return {};
  return dondeEstaLaCopia(ruta, e.copia, e.motivoCopia, e.origenCopia);
}

QString mensajeIndicesDiscordantes(const QString& ruta, const QString& copia, const QStringList& discordantes) {
  return QStringLiteral("Al comprobar la base de datos \"%1\" el programa ha encontrado que algunos de sus índices "
                        "(los que usa para buscar y ordenar los datos) no coincidían con los datos de estos "
                        "registros: %2. Ha rehecho los índices a partir de los datos tal como están; revise esos "
                        "registros, porque pueden haber cambiado por el daño. Antes de rehacerlos, el programa guardó "
                        "la base de datos tal como estaba en \"%3\": consérvela. %4")
      .arg(nativa(ruta), discordantes.join(QStringLiteral("; ")), nativa(copia), comoVolverALaCopia(ruta));
}

QString mensajeReparacionFallida(const QString& ruta, const QString& copia, const QString& causa) {
  return QStringLiteral("Algunos índices de la base de datos \"%1\" (los que usa para buscar y ordenar los datos) "
                        "están dañados y el programa no ha podido repararlos: %2. Antes de intentarlo guardó la base "
                        "de datos tal como estaba en \"%3\": consérvela. Restaure la última copia de seguridad buena "
                        "(Copia de seguridad, Restaurar copia).")
      .arg(nativa(ruta), causa, nativa(copia));
}

// --- Files ----------------------------------------------------------------

// The copy of an event and the logs beside it, gone (a half-made one too).
void quitaCopia(const QString& copia) {
  if (copia.isEmpty()) return;
  for (const QString& s : {QString(), kDiarioAparte, kRegistroAparte})
    for (const QString& t : {QString(), QStringLiteral(".copiando")}) borra(copia + s + t);
  archivos::vuelcaADisco(QFileInfo(copia).absolutePath());
}

// A log set aside whose bytes another one set aside already holds: the one
// kept earlier, so that the same log is not kept twice.
QString igualApartado(const QString& ruta, const QString& diario) {
  const QFileInfo fi(diario);
  const QDir dir(QFileInfo(ruta).absolutePath());
  QByteArray propio;
  for (const QFileInfo& otro :
       dir.entryInfoList({QFileInfo(ruta).fileName() + QStringLiteral(".diario-ajeno-*")}, QDir::Files, QDir::Name)) {
    if (otro.size() != fi.size() || otro.absoluteFilePath() == fi.absoluteFilePath()) continue;
    QFile a(diario), b(otro.filePath());
    if (propio.isEmpty() && a.open(QIODevice::ReadOnly)) propio = a.readAll();
    if (b.open(QIODevice::ReadOnly) && b.readAll() == propio) return otro.filePath();
  }
  return {};
}

// Moves `de` to `a`, unless it went there already; one held already under
// another name goes (and that name stands in `a`).
bool aparta(const QString& ruta, const QString& de, QString& a) {
  if (!QFileInfo::exists(de)) return true;  // moved already
  if (const QString igual = igualApartado(ruta, de); !igual.isEmpty()) {
    a = igual;
    return borra(de);
  }
  return QFile::rename(de, a);
}

// The names a log of the event is set aside under.
QStringList nombresApartados(const QString& ruta, int cuantos) {
  QStringList r;
  const QString base = nombreLibre(ruta + QStringLiteral(".diario-ajeno-") + fecha());
  for (int i = 0; i < cuantos; ++i) r << (i == 0 ? base : nombreLibre(base + QStringLiteral("-%1").arg(i + 1)));
  return r;
}

// The animals (or records) whose entries disagreed, named for the user.
QStringList nombraDiscordantes(const QString& ruta, const QList<db::Discordancia>& lista) {
  QStringList r;
  QSet<QString> vistas;
  for (const db::Discordancia& d : lista) {
    const QString clave = d.tabla.toLower() + QLatin1Char(':') + QString::number(d.fila);
    if (vistas.contains(clave)) continue;
    vistas.insert(clave);
    if (r.size() == 50) {
      r << QStringLiteral("y otros");
      break;
    }
    QString nombre;
    if (d.tabla.compare(QLatin1String("T_FICHAS"), Qt::CaseInsensitive) == 0) {
      try {
        const db::Snapshot s = db::Database::en(ruta).snapshot(
            QStringLiteral("SELECT Nombre FROM T_FICHAS NOT INDEXED WHERE A_Fichas = ?"), {d.fila});
        if (!s.vacio()) nombre = QStringLiteral("el animal \"%1\" (ficha %2)").arg(s.campo(0).toString()).arg(d.fila);
      } catch (const db::Error&) {
      }
      db::Database::cierra(ruta);
    }
    r << (nombre.isEmpty() ? QStringLiteral("el registro %1 de la tabla %2").arg(d.fila).arg(d.tabla) : nombre);
  }
  return r;
}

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
QString sumaDe(const QStringList& rutas) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const QString& r : rutas) {
    QFile f(r);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) return {};
  }
  return QString::fromLatin1(h.result().toHex());
}

// One recovery of the live file at `ruta`: its record, what identifies that
// file and its folder, and its copy. Every step works on the files the
// record names, in the record's folder, and only when they are the ones it
// was written for.
class Recuperacion {
 public:
  // The record a start cut short left beside the live file.
  static std::optional<Recuperacion> pendiente(const QString& ruta) {
    QFile f(rutaDelRegistro(ruta));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(f.read(1 << 20)).object();
    Recuperacion r(ruta);
    r.paso_ = o.value("paso").toString();
    // A record cut short as it was written is replaced whole (QSaveFile), so
    // an unreadable one is none of ours.
    if (r.paso_.isEmpty()) return std::nullopt;
    const auto lista = [&](const char* k) {
      QStringList l;
      for (const QJsonValue& v : o.value(QLatin1String(k)).toArray()) l << v.toString();
      return l;
    };
    r.base_ = o.value("base").toString();
    r.carpetaRuta_ = o.value("carpeta").toObject().value("ruta").toString();
    r.carpetaId_ = o.value("carpeta").toObject().value("id").toString();
    r.viva_ = Huella::de(o.value("viva").toObject());
    r.colocada_ = Huella::de(o.value("colocada").toObject());
    r.motivo_ = o.value("motivo").toString();
    r.origen_ = o.value("origen").toString();
    r.danadoEnMedio_ = o.value("danadoEnMedio").toBool();
    r.copia_ = o.value("copia").toString();
    r.sumaCopia_ = o.value("sumaCopia").toString();
    r.trabajo_ = o.value("trabajo").toString();
    r.cabecera_ = o.value("cabecera").toString();
    r.diarios_ = lista("diarios");
    r.apartados_ = lista("apartados");
    r.veredicto_ = o.value("veredicto").toInt(-1);
    r.notadas_ = o.value("notadas").toBool();
    r.discordantes_ = lista("discordantes");
    r.aviso_ = o.value("aviso").toString();
    r.dicha_ = o.value("dicha").toBool();
    r.retomada_ = true;
    return r;
  }

  // A new one for the logs beside the live file.
  static Recuperacion deDiarios(const QString& ruta, const QStringList& diarios) {
    Recuperacion r(ruta);
    r.motivo_ = QStringLiteral("diario");
    r.origen_ = QStringLiteral("propio");
    for (const QString& d : diarios) {
      r.diarios_ << d.mid(ruta.size());
      const db::Origen o = db::origenDelDiario(ruta, d);
      if (o == db::Origen::Ajeno) r.origen_ = QStringLiteral("ajeno");
      if (o == db::Origen::Indeciso && r.origen_ == QLatin1String("propio")) r.origen_ = QStringLiteral("indeciso");
      if (d.endsWith(QLatin1String("-wal"))) {
        if (db::registroDanadoEnMedio(d)) r.danadoEnMedio_ = true;
        r.cabecera_ = QString::fromLatin1(db::cabeceraDelRegistro(d).toHex());
      }
    }
    if (r.origen_ == QLatin1String("ajeno")) {
      r.paso_ = QStringLiteral("apartando");
      r.apartados_ = r.relativos(nombresApartados(ruta, r.diarios_.size()));
    } else {
      r.paso_ = QStringLiteral("copiando");
      r.nombraCopia();
    }
    return r;
  }

  // A new one for the damaged indexes of the live file; `copia` one kept at
  // this start, which stays the one kept.
  static Recuperacion deIndices(const QString& ruta, const QString& copia) {
    Recuperacion r(ruta);
    r.motivo_ = QStringLiteral("indices");
    r.dicha_ = !copia.isEmpty();
    r.paso_ = r.dicha_ ? QStringLiteral("reparando") : QStringLiteral("copiando");
    if (r.dicha_) {
      r.copia_ = QFileInfo(copia).fileName();
      r.sumaCopia_ = sumaDe({copia});
    } else {
      r.nombraCopia();
    }
    return r;
  }

  // Written down for the first time; false when it could not be.
  bool empieza() {
    carpetaRuta_ = QFileInfo(carpeta_).canonicalFilePath();
    carpetaId_ = archivos::identidad(carpeta_);
    base_ = QFileInfo(ruta_).fileName();
    if (anota()) return true;
    borra(rutaDelRegistro(ruta_));
    return false;
  }

  // From its step to its end: "" when the start goes on, else why not.
  QString avanza() {
    if (retomada_ && !esSuya()) return noEsSuya();
    for (;;) {
      std::optional<QString> fin;
      if (paso_ == QLatin1String("copiando"))
        fin = copiando();
      else if (paso_ == QLatin1String("reproduciendo"))
        fin = reproduciendo();
      else if (paso_ == QLatin1String("colocando"))
        fin = colocando();
      else if (paso_ == QLatin1String("apartando"))
        fin = apartando();
      else if (paso_ == QLatin1String("reparando"))
        fin = reparando();
      else if (paso_ == QLatin1String("quitando"))
        fin = quitando();
      else
        fin = termina();  // "hecho", or a step this program does not know
      if (fin) return *fin;
    }
  }

 private:
  explicit Recuperacion(const QString& ruta) : ruta_(ruta), carpeta_(QFileInfo(ruta).absolutePath()) {}

  static QString rutaDelRegistro(const QString& ruta) { return ruta + QStringLiteral(".recuperacion"); }
  // A name of the record, in the record's folder: only the file's own name
  // counts, whatever folder an older record wrote.
  QString en(const QString& nombre) const {
    return nombre.isEmpty() ? QString() : QDir(carpeta_).filePath(QFileInfo(nombre).fileName());
  }
  QStringList relativos(const QStringList& rutas) const {
    QStringList r;
    for (const QString& x : rutas) r << QFileInfo(x).fileName();
    return r;
  }
  QString copia() const { return en(copia_); }
  QString trabajo() const { return en(trabajo_); }
  QString apartado(int i) const { return en(apartados_.value(i)); }
  // The copy and the logs kept with it, as the sum counts them.
  QStringList archivosDeLaCopia() const {
    QStringList r;
    for (const QString& d : diarios_)
      if (QFileInfo::exists(apartadoDe(copia(), d))) r << apartadoDe(copia(), d);
    return r << copia();
  }
  qint64 tamanoDelEvento() const {
    qint64 t = QFileInfo(ruta_).size();
    for (const QString& d : diarios_) t += QFileInfo(ruta_ + d).size();
    return t;
  }

  void nombraCopia() {
    const QString sello = fecha();
    copia_ = QFileInfo(nombreLibre(ruta_ + QStringLiteral(".sin-recuperar-") + sello)).fileName();
    trabajo_ = QFileInfo(nombreLibre(ruta_ + QStringLiteral(".reproduciendo-") + sello)).fileName();
  }

  // Written and out to the disk before the step it names is taken, with
  // the live file as it then stands.
  bool anota() {
    viva_ = Huella::de(ruta_);
    QJsonObject o{{"paso", paso_},
                  {"base", base_},
                  {"carpeta", QJsonObject{{"ruta", carpetaRuta_}, {"id", carpetaId_}}},
                  {"viva", viva_.json()},
                  {"colocada", colocada_.json()},
                  {"motivo", motivo_},
                  {"origen", origen_},
                  {"danadoEnMedio", danadoEnMedio_},
                  {"copia", copia_},
                  {"sumaCopia", sumaCopia_},
                  {"trabajo", trabajo_},
                  {"cabecera", cabecera_},
                  {"diarios", QJsonArray::fromStringList(diarios_)},
                  {"apartados", QJsonArray::fromStringList(apartados_)},
                  {"veredicto", veredicto_},
                  {"notadas", notadas_},
                  {"discordantes", QJsonArray::fromStringList(discordantes_)},
                  {"aviso", aviso_},
                  {"dicha", dicha_}};
    QSaveFile f(rutaDelRegistro(ruta_));
    const bool bien = f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(o).toJson()) > 0 && f.commit() &&
                      archivos::vuelcaADisco(carpeta_);
    puntoDeCorte();
    return bien;
  }

  void olvida() {
    borra(rutaDelRegistro(ruta_));
    archivos::vuelcaADisco(carpeta_);
    puntoDeCorte();
  }

  // What this start tells and keeps of the record.
  void fija(std::optional<db::Revision> veredicto) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.ruta = ruta_;
    e.copia = dicha_ ? copia() : QString();
    e.motivoCopia = motivo_;
    e.origenCopia = origen_;
    if (veredicto) e.veredicto = veredicto;
  }
  std::optional<db::Revision> veredicto() const {
    if (veredicto_ < 0) return std::nullopt;
    return db::Revision(veredicto_);
  }

  // The record is of this folder, this file and its copy. A step that
  // changes the file in its place (the repair) finds it changed, the same
  // file; the rename that puts the played twin in place leaves it as that
  // twin was.
  bool esSuya() const {
    if (base_ != QFileInfo(ruta_).fileName() || carpetaId_.isEmpty()) return false;
    if (carpetaId_ != archivos::identidad(carpeta_) && carpetaRuta_ != QFileInfo(carpeta_).canonicalFilePath())
      return false;
    const Huella ahora = Huella::de(ruta_);
    const bool enSuSitio = paso_ == QLatin1String("reparando") ? !ahora.id.isEmpty() && ahora.id == viva_.id
                           : paso_ == QLatin1String("colocando") ? ahora == viva_ || ahora == colocada_
                                                                  : ahora == viva_;
    if (!enSuSitio) return false;
    // A step that needs the copy needs it whole: one gone never counts as done.
    const bool necesitaCopia = paso_ == QLatin1String("reproduciendo") || paso_ == QLatin1String("colocando") ||
                               paso_ == QLatin1String("reparando");
    if (necesitaCopia || (!copia_.isEmpty() && QFileInfo::exists(copia()) && paso_ != QLatin1String("copiando")))
      return !sumaCopia_.isEmpty() && sumaDe(archivosDeLaCopia()) == sumaCopia_;
    return true;
  }

  // Not of the files now there: nothing is taken, every file it kept stays,
  // named with its size, and the record is forgotten.
  QString noEsSuya() {
    QStringList guardados, nombres;
    const auto guarda = [&](const QString& r) {
      if (r.isEmpty() || !QFileInfo::exists(r)) return;
      guardados << conTamano(QFileInfo(r));
      nombres << QFileInfo(r).fileName();
    };
    if (!copia_.isEmpty())
      for (const QString& s : {QString(), kDiarioAparte, kRegistroAparte}) guarda(copia() + s);
    for (int i = 0; i < apartados_.size(); ++i) guarda(apartado(i));
    // The played twin of a copy that is whole (or what a cut left of it)
    // holds nothing more than the copy.
    if (!trabajo_.isEmpty()) {
      if (!sumaCopia_.isEmpty() && QFileInfo::exists(copia()) && sumaDe(archivosDeLaCopia()) == sumaCopia_)
        quitaTrabajo(trabajo());
      else
        for (const QString& s : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) guarda(trabajo() + s);
    }
    if (!guardados.isEmpty()) anadeAviso(mensajeNoEsSuyo(ruta_, guardados), nombres);
    olvida();
    return QString();
  }

  // The live file and its logs copied whole under the copy's name, the logs
  // first: the copy takes its name last, so that a copy under that name
  // always has its logs.
  bool haceCopia() {
    QCryptographicHash suma(QCryptographicHash::Sha1);
    // Room for the copy, and for its twin when a log is played back.
    if (archivos::discoLleno(carpeta_, tamanoDelEvento() * (motivo_ == QLatin1String("diario") ? 2 : 1)))
      return false;
    for (const QString& d : diarios_) {
      if (!QFileInfo::exists(ruta_ + d)) continue;
      const QString a = apartadoDe(copia(), d);
      if (!copiaEntera(ruta_ + d, a + QStringLiteral(".copiando"), &suma) ||
          !QFile::rename(a + QStringLiteral(".copiando"), a))
        return false;
    }
    const QString copiando = copia() + QStringLiteral(".copiando");
    if (motivo_ == QLatin1String("indices")) {
      // Windows may be reading and writing it already: the engine's own copy,
      // as one moment of it.
      try {
        db::Database::en(ruta_).copiaCompleta(copiando);
      } catch (const db::Error& e) {
        qWarning().noquote() << "Copia antes de reparar" << ruta_ << ":" << e.mensaje();
        db::Database::cierra(ruta_);
        return false;
      }
      db::Database::cierra(ruta_);
      if (!archivos::vuelcaADisco(copiando)) return false;
      sumaCopia_ = sumaDe({copiando});
    } else {
      if (!copiaEntera(ruta_, copiando, &suma)) return false;
      sumaCopia_ = QString::fromLatin1(suma.result().toHex());
    }
    return !sumaCopia_.isEmpty() && QFile::rename(copiando, copia()) && archivos::vuelcaADisco(carpeta_);
  }

  // --- Steps: each gives what ends the recovery, or nothing to go on ---

  std::optional<QString> copiando() {
    quitaCopia(copia());
    if (motivo_ == QLatin1String("diario")) {
      diarios_.clear();
      for (const QString& d : db::diariosPendientes(ruta_)) diarios_ << d.mid(ruta_.size());
    }
    if (!haceCopia()) {
      quitaCopia(copia());
      olvida();
      const QString motivo = sinCopia(carpeta_, tamanoDelEvento() * (motivo_ == QLatin1String("diario") ? 2 : 1));
      return motivo_ == QLatin1String("indices") ? sinCopiaDeIndices(ruta_, motivo) : sinCopiaDelDiario(ruta_, motivo);
    }
    paso_ = motivo_ == QLatin1String("indices") ? QStringLiteral("reparando") : QStringLiteral("reproduciendo");
    if (!anota()) return sinCopiaDelDiario(ruta_, sinCopia(carpeta_));
    return std::nullopt;
  }

  // The copy's twin, with the logs under the names that pair them, played
  // back and checked; the live file is not touched.
  std::optional<QString> reproduciendo() {
    quitaTrabajo(trabajo());
    bool bien = true;
    for (const QString& d : diarios_)
      if (QFileInfo::exists(apartadoDe(copia(), d))) bien = bien && copiaEntera(apartadoDe(copia(), d), trabajo() + d);
    bien = bien && copiaEntera(copia(), trabajo());
    if (!bien) {
      quitaTrabajo(trabajo());
      return sinCopiaDelDiario(ruta_, sinCopia(carpeta_, tamanoDelEvento()));
    }
    QStringList tablas;
    const db::Revision esquema = db::revisa(trabajo(), db::Examen::Esquema, {}, &tablas);
    puntoDeCorte();
    const bool nuestra = esquema == db::Revision::Sana && esDelPrograma(tablas);
    const db::Revision entera = nuestra ? db::revisa(trabajo(), db::Examen::Entero) : esquema;
    db::Database::cierra(trabajo());
    // Played back whole: no log is left beside it.
    const bool jugada = db::diariosPendientes(trabajo()).isEmpty();
    puntoDeCorte();
    if (jugada && nuestra && (entera == db::Revision::Sana || entera == db::Revision::IndiceDanado)) {
      coloca(entera);
    } else {
      QStringList suyas;
      const db::Revision sola = db::revisaSola(copia(), db::Examen::Entero, &suyas);
      const bool sana = (sola == db::Revision::Sana || sola == db::Revision::IndiceDanado) && esDelPrograma(suyas);
      if (!sana && jugada && nuestra && entera == db::Revision::Danada) {
        // Both damaged: the played one holds more; the copy stays, named.
        dicha_ = true;
        coloca(entera);
      } else {
        // The log broke the file: it is set aside, the file stays as it was.
        paso_ = QStringLiteral("apartando");
        apartados_ = relativos(nombresApartados(ruta_, diarios_.size()));
        dicha_ = !sana;
        veredicto_ = sana ? int(sola) : -1;
      }
    }
    if (!anota()) return sinCopiaDelDiario(ruta_, sinCopia(carpeta_));
    return std::nullopt;
  }

  void coloca(db::Revision entera) {
    paso_ = QStringLiteral("colocando");
    colocada_ = Huella::de(trabajo());
    veredicto_ = int(entera);
    // The copy holds what the file may lack, or the file is to be repaired:
    // it stays, named.
    if (origen_ != QLatin1String("propio") || danadoEnMedio_ || entera != db::Revision::Sana) dicha_ = true;
    if (dicha_ && entera == db::Revision::Sana)
      aviso_ = danadoEnMedio_ ? mensajeDanadoEnMedio(ruta_, copia()) : mensajeIndeciso(ruta_, copia());
  }

  std::optional<QString> colocando() {
    db::Database::cierra(ruta_);
    const QString antes = viva_.id;
    if (!(Huella::de(ruta_) == colocada_)) {
      if (!(Huella::de(trabajo()) == colocada_)) {
        // The twin is gone or changed; the live file is as it was: played again.
        paso_ = QStringLiteral("reproduciendo");
        return std::nullopt;
      }
      // The live file's logs are in the copy.
      quitaDiarios(ruta_);
      quitaDiarios(trabajo());
      puntoDeCorte();
      if (!archivos::renombraEncima(trabajo(), ruta_))
        return QStringLiteral("El programa ha recuperado los cambios sin aplicar de la base de datos \"%1\" en "
                              "\"%2\", pero no ha podido ponerla en su lugar: %3")
            .arg(nativa(ruta_), nativa(trabajo()), sinCopia(carpeta_));
      archivos::vuelcaADisco(carpeta_);
      puntoDeCorte();
    }
    // The frames of the log are in the file now; its notes go with it.
    db::anotaRegistroAplicado(ruta_, QByteArray::fromHex(cabecera_.toLatin1()), antes);
    paso_ = dicha_ ? QStringLiteral("hecho") : QStringLiteral("quitando");
    anota();
    fija(veredicto());
    return std::nullopt;
  }

  std::optional<QString> apartando() {
    db::Database::cierra(ruta_);
    bool bien = true;
    for (int i = 0; i < diarios_.size() && i < apartados_.size(); ++i) {
      QString a = apartado(i);
      bien = bien && aparta(ruta_, ruta_ + diarios_[i], a);
      apartados_[i] = QFileInfo(a).fileName();
    }
    if (bien) borra(ruta_ + QStringLiteral("-shm"));
    archivos::vuelcaADisco(carpeta_);
    puntoDeCorte();
    if (!bien)
      return QStringLiteral("Junto a la base de datos \"%1\" hay un diario de cambios que no es suyo, y el programa "
                            "no lo ha podido apartar: %2 El programa no ha modificado \"%1\".")
          .arg(nativa(ruta_), sinCopia(carpeta_));
    quitaTrabajo(trabajo());
    if (!apartados_.isEmpty())
      aviso_ = MensajeDiarioAjenoApartado(ruta_, apartado(0));
    // The file as it stood and the log set aside hold all the copy holds.
    paso_ = !copia_.isEmpty() && !dicha_ ? QStringLiteral("quitando") : QStringLiteral("hecho");
    anota();
    fija(veredicto());
    return std::nullopt;
  }

  std::optional<QString> reparando() {
    if (!notadas_) {
      // Before anything is rebuilt: which rows the damaged indexes disagree with.
      discordantes_ = nombraDiscordantes(ruta_, db::entradasDiscordantes(ruta_));
      notadas_ = true;
      if (!anota()) return QString();
    }
    db::Database::cierra(ruta_);
    // Taken again after a cut, the same repair finishes what it began.
    const QString causa = db::reconstruyeIndices(ruta_);
    puntoDeCorte();
    const db::Revision tras = causa.isEmpty() ? db::revisa(ruta_, db::Examen::Entero) : db::Revision::IndiceDanado;
    if (tras == db::Revision::Sana && discordantes_.isEmpty()) {
      aviso_ = MensajeIndicesReparados(ruta_);
      // A copy an earlier step of this start kept stays: it is named.
      if (dicha_) {
        const QString guardada = copiaGuardada(ruta_);
        aviso_ += QLatin1Char(' ') +
                  (guardada.isEmpty() ? dondeEstaLaCopia(ruta_, copia(), motivo_, origen_) : guardada);
      }
      paso_ = QStringLiteral("quitando");
    } else {
      dicha_ = true;
      aviso_ = tras == db::Revision::Sana
                   ? mensajeIndicesDiscordantes(ruta_, copia(), discordantes_)
                   : mensajeReparacionFallida(
                         ruta_, copia(),
                         causa.isEmpty() ? QStringLiteral("tras rehacerlos, la comprobación sigue encontrando daños")
                                         : causa);
      paso_ = QStringLiteral("hecho");
    }
    anota();
    // Data whole (the failed repair tells itself): backups go on.
    veredicto_ = int(tras == db::Revision::Danada ? tras : db::Revision::Sana);
    fija(veredicto());
    return std::nullopt;
  }

  std::optional<QString> quitando() {
    if (!dicha_) quitaCopia(copia());
    quitaTrabajo(trabajo());
    puntoDeCorte();
    paso_ = QStringLiteral("hecho");
    return std::nullopt;
  }

  std::optional<QString> termina() {
    QStringList nombradas;
    if (dicha_ && !copia_.isEmpty() && QFileInfo::exists(copia())) nombradas << relativos(archivosDeLaCopia());
    fija(std::nullopt);
    anadeAviso(aviso_, nombradas);
    olvida();
    return QString();
  }

  static void quitaTrabajo(const QString& trabajo) {
    if (trabajo.isEmpty()) return;
    db::Database::cierra(trabajo);
    for (const char* s : {"", "-wal", "-shm", "-journal"}) borra(trabajo + QString::fromLatin1(s));
  }

  QString ruta_, carpeta_;
  // The record.
  QString paso_, base_, carpetaRuta_, carpetaId_;
  Huella viva_, colocada_;  // the live file as the record was written; the played twin
  QString motivo_;          // "diario" or "indices"
  QString origen_;          // of the log: "propio", "ajeno", "indeciso"
  bool danadoEnMedio_ = false;
  QString copia_, sumaCopia_, trabajo_;
  QString cabecera_;        // of the write-ahead log, for its notes
  QStringList diarios_;     // the suffixes of the logs the event found
  QStringList apartados_;   // where each log is set aside
  int veredicto_ = -1;      // of the file put in place
  bool notadas_ = false;    // the disagreeing rows are noted
  QStringList discordantes_;
  QString aviso_;       // what the user is told
  bool dicha_ = false;  // the copy is named to the user: it stays
  bool retomada_ = false;
};

// The full check, on the worker: the verdict, or the repair of the indexes.
QString compruebaEntera(const QString& ruta, const std::function<bool()>& parar) {
  Estado& e = estado();
  std::optional<db::Revision> sabido;
  {
    std::lock_guard<std::mutex> l(e.m);
    if (e.ruta == ruta) sabido = e.veredicto;
  }
  db::Revision v = sabido ? *sabido : db::revisa(ruta, db::Examen::Entero, parar);
  QString dicho;
  // Damaged pages of indexes alone, the rows whole: the indexes are made
  // again as well (the full check after says whether it held).
  if (v == db::Revision::Danada && db::soloIndicesIlegibles(ruta)) v = db::Revision::IndiceDanado;
  if (v == db::Revision::IndiceDanado) {
    // A copy kept at this start before a log was played back is the file as
    // it was before any write: it stays the one kept, named.
    Recuperacion r = Recuperacion::deIndices(ruta, copiaDe(ruta));
    if (!r.empieza()) return sinCopiaDeIndices(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
    dicho = r.avanza();
    std::lock_guard<std::mutex> l(e.m);
    v = e.veredicto.value_or(db::Revision::Danada);
  }
  QString aviso = tomaAviso();
  if (!dicho.isEmpty()) aviso += (aviso.isEmpty() ? QString() : QStringLiteral("\n\n")) + dicho;
  if (v == db::Revision::Danada)
    aviso += (aviso.isEmpty() ? QString() : QStringLiteral("\n\n")) + MensajeBaseDanada(ruta);
  return aviso;
}

}  // namespace

// --- What Main and the windows see ----------------------------------------

QString MensajeBaseDanada(const QString& ruta) {
  QString r = QStringLiteral("La base de datos \"%1\" está dañada: una parte de sus datos no se puede leer. ")
                  .arg(nativa(ruta));
  if (const QString c = copiaGuardada(ruta); !c.isEmpty()) r += c + QLatin1Char(' ');
  return r + QStringLiteral("Mientras siga dañada no se harán copias de seguridad, porque no servirían para "
                            "recuperar los datos. Restaure la última copia de seguridad buena (Copia de seguridad, "
                            "Restaurar copia): el programa guarda aparte la base de datos dañada y no la borra.");
}

QString MensajeIndicesReparados(const QString& ruta) {
  return QStringLiteral("Al comprobar la base de datos \"%1\" el programa ha encontrado dañados algunos de sus "
                        "índices (los que usa para buscar y ordenar los datos) y los ha reparado: los datos están "
                        "enteros y no se ha perdido ninguno.")
      .arg(nativa(ruta));
}

QString MensajeDiarioAjenoApartado(const QString& ruta, const QString& apartado) {
  return QStringLiteral("Junto a la base de datos \"%1\" había un diario de cambios que no era suyo (de otra base de "
                        "datos, o de una copia anterior de esta) y el programa lo ha apartado sin aplicarlo, como "
                        "\"%2\". Los datos están como en su último guardado.")
      .arg(nativa(ruta), nativa(apartado));
}

namespace inicio {

QString apartela(const QString& ruta, bool intacta) {
  QString r = QStringLiteral("Cámbiele el nombre (o muévalo a otra carpeta) y vuelva a abrir el programa: se creará "
                             "una base de datos nueva en la que podrá restaurar su última copia de seguridad buena "
                             "(Copia de seguridad, Restaurar copia).");
  if (const QString c = copiaGuardada(ruta); !c.isEmpty()) return c + QLatin1Char(' ') + r;
  if (intacta) r += QStringLiteral(" El programa no ha modificado \"%1\".").arg(nativa(ruta));
  return r;
}

void olvidaBaseAnterior(const QString& ruta) {
  db::olvidaRegistros(ruta);
  // What that recovery kept stays; the next start names it.
  if (QFileInfo::exists(ruta + QStringLiteral(".recuperacion"))) {
    borra(ruta + QStringLiteral(".recuperacion"));
    archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  }
}

void empiezaArranque() {
  Estado& e = estado();
  e.parar = true;
  if (e.hilo.joinable()) e.hilo.join();
  e.parar = false;
  std::lock_guard<std::mutex> l(e.m);
  e.ruta.clear();
  e.copia.clear();
  e.veredicto.reset();
  e.aviso.clear();
  e.nombradas.clear();
  e.resultado = QString();
  e.avisoDelResultadoDado = false;
}

QString tomaAviso() {
  Estado& e = estado();
  QString r, ruta;
  QStringList nombradas;
  {
    std::lock_guard<std::mutex> l(e.m);
    std::swap(r, e.aviso);
    std::swap(nombradas, e.nombradas);
    ruta = e.ruta;
  }
  // Told now: not named again as copies nothing names.
  if (!ruta.isEmpty()) anotaDichas(ruta, nombradas);
  return r;
}

QString recuperaBaseViva(const QString& ruta) {
  {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.ruta = ruta;
  }
  // A recovery a cut left unfinished comes first.
  if (std::optional<Recuperacion> r = Recuperacion::pendiente(ruta)) {
    if (const QString error = r->avanza(); !error.isEmpty()) return error;
  }
  // Copies a record lost or damaged left, named once.
  if (const QStringList sueltas = copiasSinNombrar(ruta); !sueltas.isEmpty()) {
    QStringList guardados;
    const QDir dir(QFileInfo(ruta).absolutePath());
    for (const QString& n : sueltas) guardados << conTamano(QFileInfo(dir.filePath(n)));
    anadeAviso(mensajeCopiasSinNombrar(ruta, guardados), sueltas);
  }
  // A file that is no database is never opened, so its journal is never
  // played back.
  const QStringList diarios = db::diariosPendientes(ruta);
  if (diarios.isEmpty() || QFileInfo(ruta).size() == 0 || !esSqlite(ruta)) return {};
  Recuperacion r = Recuperacion::deDiarios(ruta, diarios);
  if (!r.empieza()) return sinCopiaDelDiario(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
  return r.avanza();
}

void iniciaComprobacion(const QString& ruta) {
  Estado& e = estado();
  {
    std::lock_guard<std::mutex> l(e.m);
    e.resultado.reset();
  }
  e.hilo = std::thread([ruta, &e] {
    if (alComprobarEntera()) alComprobarEntera()();
    const QString r = compruebaEntera(ruta, [&e] { return e.parar.load(); });
    db::Database::cierra(ruta);
    std::function<void()> alTerminar;
    {
      std::lock_guard<std::mutex> l(e.m);
      e.resultado = r;
      alTerminar = e.alTerminar;
    }
    e.hecho.notify_all();
    if (alTerminar) alTerminar();
  });
}

}  // namespace inicio

QString CompruebaBaseViva(const QString& ruta) {
  const QFileInfo fi(ruta);
  if (fi.isDir())
    return QStringLiteral("En el lugar de la base de datos del programa hay una carpeta, \"%1\", y no un archivo. "
                          "Cámbiele el nombre (o muévala a otra carpeta) y vuelva a abrir el programa.")
        .arg(nativa(ruta));
  if (const QString error = recuperaBaseViva(ruta); !error.isEmpty()) return error;
  QStringList tablas;
  const db::Revision r = db::revisa(ruta, db::Examen::Esquema, {}, &tablas);
  switch (r) {
    case db::Revision::Vacia:
      return QStringLiteral("La base de datos \"%1\" está vacía: el archivo tiene 0 bytes y no contiene ningún dato. ")
                 .arg(nativa(ruta)) +
             apartela(ruta);
    case db::Revision::NoEsBase:
      return QStringLiteral("El archivo \"%1\" no es una base de datos. ").arg(nativa(ruta)) + apartela(ruta);
    case db::Revision::Danada:
    case db::Revision::IndiceDanado:
      return QStringLiteral("La base de datos \"%1\" está dañada y el programa no puede trabajar con ella. ")
                 .arg(nativa(ruta)) +
             apartela(ruta);
    case db::Revision::Ilegible:
    case db::Revision::Interrumpida:
      if (archivos::discoLleno(fi.absolutePath())) return guardado::mensajeSinEspacio(ruta);
      return QStringLiteral("No se puede leer la base de datos \"%1\". Compruebe que tiene permiso para leer y "
                            "modificar ese archivo.")
          .arg(nativa(ruta));
    case db::Revision::Sana:
      break;
  }
  if (!esDelPrograma(tablas))
    return QStringLiteral("El archivo \"%1\" no es una base de datos de Ferrumba. ").arg(nativa(ruta)) +
           apartela(ruta);
  // The read-only mark counts even where the system would let us write.
  if (!fi.isWritable() || !(fi.permissions() & QFileDevice::WriteOwner))
    return QStringLiteral("La base de datos \"%1\" es de solo lectura: el programa no podría guardar ningún "
                          "cambio. Quítele la marca de solo lectura (o pida permiso para modificarla) y vuelva a "
                          "abrir el programa.")
        .arg(nativa(ruta));
  return {};
}

std::optional<QString> ResultadoComprobacionBase(bool esperar) {
  Estado& e = estado();
  std::unique_lock<std::mutex> l(e.m);
  if (esperar) e.hecho.wait(l, [&] { return e.resultado.has_value(); });
  return e.resultado;
}

QString TomaAvisoComprobacionBase() {
  Estado& e = estado();
  std::unique_lock<std::mutex> l(e.m);
  e.hecho.wait(l, [&] { return e.resultado.has_value(); });
  if (e.avisoDelResultadoDado) return {};
  e.avisoDelResultadoDado = true;
  return *e.resultado;
}

void AlTerminarComprobacionBase(std::function<void()> f) {
  Estado& e = estado();
  bool ya = false;
  {
    std::lock_guard<std::mutex> l(e.m);
    e.alTerminar = f;
    ya = e.resultado.has_value();
  }
  if (ya && f) f();
}

namespace pruebas {
void alComprobarBaseEntera(std::function<void()> f) { alComprobarEntera() = std::move(f); }
}  // namespace pruebas

void ParaComprobacionBase() {
  Estado& e = estado();
  e.parar = true;
  if (e.hilo.joinable()) e.hilo.join();
}

}  // namespace core
