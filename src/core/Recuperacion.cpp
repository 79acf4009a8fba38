// The start's recovery of the live database, step by step, each written
// down before it is taken.
//
// What the start finds, and what it does:
//   a record of a recovery cut short   its step is taken again (below) first
//   a journal or log of its own        copy, play back, check; the copy goes
//                                      once the file passes the full check
//   one that is not this file's        set aside unplayed; the file as it is
//   one nothing decides                copy, play back, check; if the file
//                                      fails and the copy passes, the copy is
//                                      put back and the log set aside; else
//                                      the copy stays and the user is told
//   a log damaged before its end       played as far as it goes; the copy
//                                      with the whole log stays, told
//   indexes alone damaged (worker)     copy, note the rows that disagree,
//                                      rebuild; the copy goes only when none
//                                      disagreed; a failure is told as such
//   pages or records damaged           told, naming a copy kept at this start
//
// The steps of a record, each one safe to take again:
//   copiando      the copy is being made; the live file untouched: the
//                 half-made copy goes and the copy is made again
//   reproduciendo the log is being played back into the live file, the copy
//                 whole: played back again (the engine's playback resumes)
//   apartando     a log that is not this file's is being set aside
//   reponiendo    the copy is being put back and the log set aside
//   reparando     the indexes are being rebuilt, the copy whole
//   quitando      the file holding all of the copy passed the full check:
//                 the copy is being removed
#include "core/Recuperacion.h"

#include <QSet>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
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

// --- The record -----------------------------------------------------------

struct Registro {
  QString paso;
  QString motivo;  // "diario" or "indices"
  QString origen;  // of the log: "propio", "ajeno", "indeciso"
  bool danadoEnMedio = false;
  QString copia;
  QStringList diarios;    // the suffixes of the logs the event found
  QStringList apartados;  // where each log is set aside
  bool notadas = false;   // the disagreeing rows are noted
  QStringList discordantes;
  QString aviso;       // what the user is told
  bool dicha = false;  // the copy is named to the user: it stays
};

QString rutaDelRegistro(const QString& ruta) { return ruta + QStringLiteral(".recuperacion"); }

std::optional<Registro> leeRegistro(const QString& ruta) {
  QFile f(rutaDelRegistro(ruta));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonObject o = QJsonDocument::fromJson(f.read(1 << 20)).object();
  Registro r;
  r.paso = o.value("paso").toString();
  // A record cut short as it was written is replaced whole (QSaveFile), so
  // an unreadable one is none of ours.
  if (r.paso.isEmpty()) return std::nullopt;
  const auto lista = [&](const char* k) {
    QStringList l;
    for (const QJsonValue& v : o.value(QLatin1String(k)).toArray()) l << v.toString();
    return l;
  };
  r.motivo = o.value("motivo").toString();
  r.origen = o.value("origen").toString();
  r.danadoEnMedio = o.value("danadoEnMedio").toBool();
  r.copia = o.value("copia").toString();
  r.diarios = lista("diarios");
  r.apartados = lista("apartados");
  r.notadas = o.value("notadas").toBool();
  r.discordantes = lista("discordantes");
  r.aviso = o.value("aviso").toString();
  r.dicha = o.value("dicha").toBool();
  return r;
}

// Written and out to the disk before the step it names is taken.
bool anota(const QString& ruta, const Registro& r) {
  QJsonObject o{{"paso", r.paso},
                {"motivo", r.motivo},
                {"origen", r.origen},
                {"danadoEnMedio", r.danadoEnMedio},
                {"copia", r.copia},
                {"diarios", QJsonArray::fromStringList(r.diarios)},
                {"apartados", QJsonArray::fromStringList(r.apartados)},
                {"notadas", r.notadas},
                {"discordantes", QJsonArray::fromStringList(r.discordantes)},
                {"aviso", r.aviso},
                {"dicha", r.dicha}};
  QSaveFile f(rutaDelRegistro(ruta));
  const bool bien = f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(o).toJson()) > 0 && f.commit() &&
                    archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  puntoDeCorte();
  return bien;
}

void terminaRegistro(const QString& ruta) {
  borra(rutaDelRegistro(ruta));
  archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  puntoDeCorte();
}

// --- What the start found -------------------------------------------------

struct Estado {
  std::mutex m;
  std::condition_variable hecho;
  QString ruta, copia;  // the copy kept at this start, named to the user
  QString motivoCopia, origenCopia;
  std::optional<db::Revision> veredicto;  // of a recovery at this start
  QString aviso;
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

void anadeAviso(const QString& aviso) {
  if (aviso.isEmpty()) return;
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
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

// --- Messages -------------------------------------------------------------

QString comoVolverALaCopia(const QString& ruta) {
  return QStringLiteral("Para volver a ella, cierre el programa, cambie el nombre de \"%1\" y dé ese nombre a la "
                        "copia.")
      .arg(QFileInfo(ruta).fileName());
}

QString sinCopia(const QString& carpeta) {
  return archivos::discoLleno(carpeta)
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

// What the kept copy is, for a file the start changed.
QString dondeEstaLaCopia(const QString& ruta, const Registro& r) {
  const QString antes =
      r.motivo == QLatin1String("indices")
          ? QStringLiteral("Antes de reparar sus índices, el programa guardó la base de datos tal como estaba")
          : QStringLiteral("Junto a ella había un diario de cambios sin aplicar (de un guardado que se cortó o de otra "
                           "base de datos) y, al aplicarlo, el archivo ha cambiado. Antes, el programa guardó la base "
                           "de datos tal como estaba, con su diario aparte,");
  // After a log of the file's own, the file holds more than the copy.
  const QString porque = r.motivo == QLatin1String("diario") && r.origen != QLatin1String("propio")
                             ? QStringLiteral(", porque es la copia que conserva más datos")
                             : QString();
  return QStringLiteral("%1 en \"%2\": consérvela%3. %4").arg(antes, nativa(r.copia), porque, comoVolverALaCopia(ruta));
}

// The copy kept at this start, as the record that made it says.
std::optional<Registro> copiaGuardada(const QString& ruta) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  if (e.ruta != ruta || e.copia.isEmpty()) return std::nullopt;
  Registro r;
  r.copia = e.copia;
  r.motivo = e.motivoCopia;
  r.origen = e.origenCopia;
  return r;
}

QString mensajeIndicesDiscordantes(const QString& ruta, const Registro& r) {
  return QStringLiteral("Al comprobar la base de datos \"%1\" el programa ha encontrado que algunos de sus índices "
                        "(los que usa para buscar y ordenar los datos) no coincidían con los datos de estos "
                        "registros: %2. Ha rehecho los índices a partir de los datos tal como están; revise esos "
                        "registros, porque pueden haber cambiado por el daño. Antes de rehacerlos, el programa guardó "
                        "la base de datos tal como estaba en \"%3\": consérvela. %4")
      .arg(nativa(ruta), r.discordantes.join(QStringLiteral("; ")), nativa(r.copia), comoVolverALaCopia(ruta));
}

QString mensajeReparacionFallida(const QString& ruta, const Registro& r, const QString& causa) {
  return QStringLiteral("Algunos índices de la base de datos \"%1\" (los que usa para buscar y ordenar los datos) "
                        "están dañados y el programa no ha podido repararlos: %2. Antes de intentarlo guardó la base "
                        "de datos tal como estaba en \"%3\": consérvela. Restaure la última copia de seguridad buena "
                        "(Copia de seguridad, Restaurar copia).")
      .arg(nativa(ruta), causa, nativa(r.copia));
}

// --- Steps ----------------------------------------------------------------

// The copy of an event and the logs beside it, gone (a half-made one too).
void quitaCopia(const QString& copia) {
  for (const QString& s : {QString(), kDiarioAparte, kRegistroAparte})
    for (const QString& t : {QString(), QStringLiteral(".copiando")}) borra(copia + s + t);
  archivos::vuelcaADisco(QFileInfo(copia).absolutePath());
}

// The live file and its logs copied whole under the record's name, the logs
// first: the copy takes its name last, so that a copy under that name always
// has its logs.
bool haceCopia(const QString& ruta, const Registro& r) {
  const QString carpeta = QFileInfo(ruta).absolutePath();
  qint64 tamano = QFileInfo(ruta).size();
  for (const QString& d : r.diarios) tamano += QFileInfo(ruta + d).size();
  if (archivos::discoLleno(carpeta, tamano)) return false;
  for (const QString& d : r.diarios) {
    if (!QFileInfo::exists(ruta + d)) continue;
    const QString a = apartadoDe(r.copia, d);
    if (!copiaEntera(ruta + d, a + QStringLiteral(".copiando")) || !QFile::rename(a + QStringLiteral(".copiando"), a))
      return false;
  }
  if (r.motivo == QLatin1String("indices")) {
    // Windows may be reading and writing it already: the engine's own copy,
    // as one moment of it.
    try {
      db::Database::en(ruta).copiaCompleta(r.copia + QStringLiteral(".copiando"));
    } catch (const db::Error& e) {
      qWarning().noquote() << "Copia antes de reparar" << ruta << ":" << e.mensaje();
      db::Database::cierra(ruta);
      return false;
    }
    db::Database::cierra(ruta);
    return archivos::vuelcaADisco(r.copia + QStringLiteral(".copiando")) &&
           QFile::rename(r.copia + QStringLiteral(".copiando"), r.copia) && archivos::vuelcaADisco(carpeta);
  }
  return copiaEntera(ruta, r.copia + QStringLiteral(".copiando")) &&
         QFile::rename(r.copia + QStringLiteral(".copiando"), r.copia) && archivos::vuelcaADisco(carpeta);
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

QString MensajeApartado(const QString& ruta, const Registro& r) {
  return r.apartados.isEmpty() ? QString() : MensajeDiarioAjenoApartado(ruta, r.apartados.first());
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

// Takes the record from its step to its end. "" when the start goes on,
// else why not.
QString avanza(const QString& ruta, Registro& r) {
  Estado& e = estado();
  const auto fija = [&](std::optional<db::Revision> veredicto) {
    std::lock_guard<std::mutex> l(e.m);
    e.ruta = ruta;
    e.copia = r.dicha ? r.copia : QString();
    e.motivoCopia = r.motivo;
    e.origenCopia = r.origen;
    if (veredicto) e.veredicto = veredicto;
  };
  for (;;) {
    if (r.paso == QLatin1String("copiando")) {
      quitaCopia(r.copia);
      if (r.motivo == QLatin1String("diario")) {
        r.diarios.clear();
        for (const QString& d : db::diariosPendientes(ruta)) r.diarios << d.mid(ruta.size());
      }
      if (!haceCopia(ruta, r)) {
        quitaCopia(r.copia);
        terminaRegistro(ruta);
        const QString motivo = sinCopia(QFileInfo(ruta).absolutePath());
        return r.motivo == QLatin1String("indices") ? sinCopiaDeIndices(ruta, motivo) : sinCopiaDelDiario(ruta, motivo);
      }
      r.paso = r.motivo == QLatin1String("indices") ? QStringLiteral("reparando") : QStringLiteral("reproduciendo");
      if (!anota(ruta, r)) return sinCopiaDelDiario(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
      continue;
    }
    if (r.paso == QLatin1String("reproduciendo")) {
      // Opening the file plays the log back; the file it leaves must pass
      // the full check.
      QStringList tablas;
      const db::Revision esquema = db::revisa(ruta, db::Examen::Esquema, {}, &tablas);
      puntoDeCorte();
      const bool nuestra = esquema == db::Revision::Sana && esDelPrograma(tablas);
      const db::Revision entera = nuestra ? db::revisa(ruta, db::Examen::Entero) : esquema;
      if (esquema == db::Revision::Ilegible || esquema == db::Revision::Interrumpida) {
        // Nothing decided: the next start takes it again.
        fija(std::nullopt);
        return {};
      }
      const bool sana = nuestra && entera == db::Revision::Sana;
      QStringList suyas;
      // Indexes alone damaged are repaired (the worker), not undone.
      if (!sana && entera != db::Revision::IndiceDanado && r.origen != QLatin1String("propio") &&
          db::revisaSola(r.copia, db::Examen::Entero, &suyas) == db::Revision::Sana && esDelPrograma(suyas)) {
        // The log broke the file and the copy alone is sound: the log was
        // not this file's.
        r.paso = QStringLiteral("reponiendo");
        r.apartados = nombresApartados(ruta, r.diarios.size());
      } else if (sana && r.origen == QLatin1String("propio") && !r.danadoEnMedio) {
        r.paso = QStringLiteral("quitando");
      } else {
        // The copy holds what the file may lack: it stays, named.
        r.dicha = true;
        if (sana) r.aviso = r.danadoEnMedio ? mensajeDanadoEnMedio(ruta, r.copia) : mensajeIndeciso(ruta, r.copia);
        r.paso = QStringLiteral("hecho");
      }
      if (!anota(ruta, r)) return sinCopiaDelDiario(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
      fija(nuestra ? std::optional<db::Revision>(entera) : std::nullopt);
      continue;
    }
    if (r.paso == QLatin1String("reponiendo")) {
      db::Database::cierra(ruta);
      bool bien = true;
      for (int i = 0; i < r.diarios.size() && i < r.apartados.size(); ++i)
        bien = bien && aparta(ruta, apartadoDe(r.copia, r.diarios[i]), r.apartados[i]);
      quitaDiarios(ruta);
      puntoDeCorte();
      if (bien && QFileInfo::exists(r.copia))
        bien = std::rename(QFile::encodeName(r.copia).constData(), QFile::encodeName(ruta).constData()) == 0;
      archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
      puntoDeCorte();
      if (!bien) {
        r.dicha = true;
        r.paso = QStringLiteral("hecho");
        fija(std::nullopt);
        continue;
      }
      r.aviso = MensajeApartado(ruta, r);
      r.dicha = false;
      r.paso = QStringLiteral("hecho");
      fija(db::Revision::Sana);
      continue;
    }
    if (r.paso == QLatin1String("apartando")) {
      db::Database::cierra(ruta);
      bool bien = true;
      for (int i = 0; i < r.diarios.size() && i < r.apartados.size(); ++i)
        bien = bien && aparta(ruta, ruta + r.diarios[i], r.apartados[i]);
      if (bien) borra(ruta + QStringLiteral("-shm"));
      archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
      puntoDeCorte();
      if (!bien)
        return QStringLiteral("Junto a la base de datos \"%1\" hay un diario de cambios que no es suyo, y el programa "
                              "no lo ha podido apartar: %2 El programa no ha modificado \"%1\".")
            .arg(nativa(ruta), sinCopia(QFileInfo(ruta).absolutePath()));
      r.aviso = MensajeApartado(ruta, r);
      r.paso = QStringLiteral("hecho");
      continue;
    }
    if (r.paso == QLatin1String("reparando")) {
      if (!r.notadas) {
        // Before anything is rebuilt: which rows the damaged indexes disagree with.
        r.discordantes = nombraDiscordantes(ruta, db::entradasDiscordantes(ruta));
        r.notadas = true;
        if (!anota(ruta, r)) return QString();
      }
      db::Database::cierra(ruta);
      const QString causa = db::reconstruyeIndices(ruta);
      puntoDeCorte();
      const db::Revision tras = causa.isEmpty() ? db::revisa(ruta, db::Examen::Entero) : db::Revision::IndiceDanado;
      if (tras == db::Revision::Sana && r.discordantes.isEmpty()) {
        r.aviso = MensajeIndicesReparados(ruta);
        // A copy an earlier step of this start kept stays: it is named.
        if (r.dicha) r.aviso += QLatin1Char(' ') + dondeEstaLaCopia(ruta, copiaGuardada(ruta).value_or(r));
        r.paso = QStringLiteral("quitando");
      } else {
        r.dicha = true;
        r.aviso = tras == db::Revision::Sana
                      ? mensajeIndicesDiscordantes(ruta, r)
                      : mensajeReparacionFallida(
                            ruta, r,
                            causa.isEmpty() ? QStringLiteral("tras rehacerlos, la comprobación sigue encontrando daños")
                                            : causa);
        r.paso = QStringLiteral("hecho");
      }
      anota(ruta, r);
      // Data whole (the failed repair tells itself): backups go on.
      fija(tras == db::Revision::Danada ? tras : db::Revision::Sana);
      continue;
    }
    if (r.paso == QLatin1String("quitando")) {
      if (!r.dicha) quitaCopia(r.copia);
      puntoDeCorte();
      r.paso = QStringLiteral("hecho");
      continue;
    }
    // "hecho", or a step this program does not know: nothing more to take.
    fija(std::nullopt);
    anadeAviso(r.aviso);
    terminaRegistro(ruta);
    return {};
  }
}

// A new event for the logs beside the live file.
QString recuperaDiarios(const QString& ruta, const QStringList& diarios) {
  Registro r;
  r.motivo = QStringLiteral("diario");
  r.origen = QStringLiteral("propio");
  for (const QString& d : diarios) {
    r.diarios << d.mid(ruta.size());
    const db::Origen o = db::origenDelDiario(ruta, d);
    if (o == db::Origen::Ajeno) r.origen = QStringLiteral("ajeno");
    if (o == db::Origen::Indeciso && r.origen == QLatin1String("propio")) r.origen = QStringLiteral("indeciso");
    if (d.endsWith(QLatin1String("-wal")) && db::registroDanadoEnMedio(d)) r.danadoEnMedio = true;
  }
  if (r.origen == QLatin1String("ajeno")) {
    r.paso = QStringLiteral("apartando");
    r.apartados = nombresApartados(ruta, r.diarios.size());
  } else {
    r.paso = QStringLiteral("copiando");
    r.copia = nombreLibre(ruta + QStringLiteral(".sin-recuperar-") + fecha());
  }
  if (!anota(ruta, r)) {
    borra(rutaDelRegistro(ruta));
    return sinCopiaDelDiario(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
  }
  return avanza(ruta, r);
}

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
    Registro r;
    r.motivo = QStringLiteral("indices");
    // A copy kept at this start before a log was played back is the file as
    // it was before any write: it stays the one kept, named.
    r.copia = copiaDe(ruta);
    r.dicha = !r.copia.isEmpty();
    r.paso = r.dicha ? QStringLiteral("reparando") : QStringLiteral("copiando");
    if (r.copia.isEmpty()) r.copia = nombreLibre(ruta + QStringLiteral(".sin-recuperar-") + fecha());
    if (!anota(ruta, r)) {
      borra(rutaDelRegistro(ruta));
      return sinCopiaDeIndices(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
    }
    dicho = avanza(ruta, r);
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
  if (const std::optional<Registro> c = copiaGuardada(ruta)) r += dondeEstaLaCopia(ruta, *c) + QLatin1Char(' ');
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
  if (const std::optional<Registro> c = copiaGuardada(ruta)) return dondeEstaLaCopia(ruta, *c) + QLatin1Char(' ') + r;
  if (intacta) r += QStringLiteral(" El programa no ha modificado \"%1\".").arg(nativa(ruta));
  return r;
}

void olvidaBaseAnterior(const QString& ruta) {
  db::olvidaRegistros(ruta);
  if (QFileInfo::exists(rutaDelRegistro(ruta))) terminaRegistro(ruta);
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
  e.resultado = QString();
  e.avisoDelResultadoDado = false;
}

QString tomaAviso() {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  QString r;
  std::swap(r, e.aviso);
  return r;
}

QString recuperaBaseViva(const QString& ruta) {
  {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.ruta = ruta;
  }
  // A recovery a cut left unfinished comes first.
  if (std::optional<Registro> r = leeRegistro(ruta)) {
    if (const QString error = avanza(ruta, *r); !error.isEmpty()) return error;
  }
  // A file that is no database is never opened, so its journal is never
  // played back.
  const QStringList diarios = db::diariosPendientes(ruta);
  if (diarios.isEmpty() || QFileInfo(ruta).size() == 0 || !esSqlite(ruta)) return {};
  return recuperaDiarios(ruta, diarios);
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
