// The start's recovery of the live database, step by step, each written
// down before it is taken.
//
// What the start finds, and what it does:
//   a record of a recovery cut short   its step is taken again (below) first,
//                                      when the record is of this folder, this
//                                      file and its copy; else every copy is
//                                      kept and named with its size
//   a log with no committed save       nothing: the engine ignores its frames
//   a journal or log of its own        play back a twin of the file and its
//                                      logs, full check, put it in place; no
//                                      copy (one that fails: as undecided)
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
//   reproduciendo a twin of the copy (with none, of the live file and its
//                 logs) is played back and checked, the live file
//                 untouched: the twin is made and played again
//   colocando     the twin passed: the live file's logs go (the copy holds
//                 them; with none, they are held under the twin's name) and
//                 the twin takes its place in one rename
//   apartando     a log is being set aside unplayed
//   reparando     the indexes are being rebuilt, the copy whole: the same
//                 repair is called again
//   quitando      the file holding all of the copy passed the full check:
//                 the copy is being removed
#include "core/Recuperacion.h"
#include "core/RecuperacionInterna.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QtDebug>

namespace core::recuperacion {

using namespace inicio;

// The copy of an event and the logs beside it, gone (a half-made one too).
void quitaCopia(const QString& copia) {
  if (copia.isEmpty()) return;
  for (const QString& s : {QString(), kDiarioAparte, kRegistroAparte})
    for (const QString& t : {QString(), QStringLiteral(".copiando")}) borra(copia + s + t);
  archivos::vuelcaADisco(QFileInfo(copia).absolutePath());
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

// A sum of the bytes of the files, in order; "" when one cannot be read.
QString sumaDe(const QStringList& rutas) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const QString& r : rutas) {
    QFile f(r);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) return {};
  }
  return QString::fromLatin1(h.result().toHex());
}

// The record a start cut short left beside the live file.
std::optional<Recuperacion> Recuperacion::pendiente(const QString& ruta) {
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
  r.vistos_ = o.value("vistos").toObject();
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

// A new one for the damaged indexes of the live file; `copia` one kept at
// this start, which stays the one kept.
Recuperacion Recuperacion::deIndices(const QString& ruta, const QString& copia) {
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
bool Recuperacion::empieza() {
  carpetaRuta_ = QFileInfo(carpeta_).canonicalFilePath();
  carpetaId_ = archivos::identidad(carpeta_);
  base_ = QFileInfo(ruta_).fileName();
  if (anota()) return true;
  borra(rutaDelRegistro(ruta_));
  return false;
}

// From its step to its end: "" when the start goes on, else why not.
QString Recuperacion::avanza() {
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

// A name of the record, in the record's folder: only the file's own name
// counts, whatever folder an older record wrote.
QString Recuperacion::en(const QString& nombre) const {
  return nombre.isEmpty() ? QString() : QDir(carpeta_).filePath(QFileInfo(nombre).fileName());
}

QStringList Recuperacion::relativos(const QStringList& rutas) const {
  QStringList r;
  for (const QString& x : rutas) r << QFileInfo(x).fileName();
  return r;
}

// The copy and the logs kept with it, as the sum counts them.
QStringList Recuperacion::archivosDeLaCopia() const {
  QStringList r;
  for (const QString& d : diarios_)
    if (QFileInfo::exists(apartadoDe(copia(), d))) r << apartadoDe(copia(), d);
  return r << copia();
}

qint64 Recuperacion::tamanoDelEvento() const {
  qint64 t = QFileInfo(ruta_).size();
  for (const QString& d : diarios_) t += QFileInfo(ruta_ + d).size();
  return t;
}

void Recuperacion::nombraCopia() {
  const QString sello = fecha();
  copia_ = QFileInfo(nombreLibre(ruta_ + QStringLiteral(".sin-recuperar-") + sello)).fileName();
  trabajo_ = QFileInfo(nombreLibre(ruta_ + QStringLiteral(".reproduciendo-") + sello)).fileName();
}

// Written and out to the disk before the step it names is taken, with
// the live file as it then stands.
bool Recuperacion::anota() {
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
                {"vistos", vistos_},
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

void Recuperacion::anotaDiarios() {
  vistos_ = {};
  for (const QString& d : diarios_) vistos_.insert(d, Huella::de(ruta_ + d).json());
}

bool Recuperacion::diariosComoEstaban() const {
  for (const QString& d : diarios_) {
    const Huella antes = Huella::de(vistos_.value(d).toObject());
    if (!(Huella::de(ruta_ + d) == antes) && !(Huella::de(retenido(d)) == antes)) return false;
  }
  return true;
}

void Recuperacion::devuelveDiarios() {
  if (!copia_.isEmpty()) return;
  for (const QString& d : diarios_)
    if (!QFileInfo::exists(ruta_ + d) && QFileInfo::exists(retenido(d))) QFile::rename(retenido(d), ruta_ + d);
}

void Recuperacion::olvida() {
  borra(rutaDelRegistro(ruta_));
  archivos::vuelcaADisco(carpeta_);
  puntoDeCorte();
}

// What this start tells and keeps of the record.
void Recuperacion::fija(std::optional<db::Revision> veredicto) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  e.ruta = ruta_;
  e.copia = dicha_ ? copia() : QString();
  e.motivoCopia = motivo_;
  e.origenCopia = origen_;
  if (veredicto) e.veredicto = veredicto;
}

std::optional<db::Revision> Recuperacion::veredicto() const {
  if (veredicto_ < 0) return std::nullopt;
  return db::Revision(veredicto_);
}

// The record is of this folder, this file and its copy. A step that
// changes the file in its place (the repair) finds it changed, the same
// file; the rename that puts the played twin in place leaves it as that
// twin was.
bool Recuperacion::esSuya() const {
  if (base_ != QFileInfo(ruta_).fileName() || carpetaId_.isEmpty()) return false;
  if (carpetaId_ != archivos::identidad(carpeta_) && carpetaRuta_ != QFileInfo(carpeta_).canonicalFilePath())
    return false;
  const Huella ahora = Huella::de(ruta_);
  const bool enSuSitio = paso_ == QLatin1String("reparando") ? !ahora.id.isEmpty() && ahora.id == viva_.id
                         : paso_ == QLatin1String("colocando") ? ahora == viva_ || ahora == colocada_
                                                                : ahora == viva_;
  if (!enSuSitio) return false;
  // With no copy, the live file's logs are what is played back.
  if (copia_.isEmpty() && paso_ == QLatin1String("reproduciendo")) return diariosComoEstaban();
  // A step that needs the copy needs it whole: one gone never counts as done.
  const bool necesitaCopia = (paso_ == QLatin1String("reproduciendo") || paso_ == QLatin1String("colocando") ||
                              paso_ == QLatin1String("reparando")) &&
                             !copia_.isEmpty();
  if (necesitaCopia || (!copia_.isEmpty() && QFileInfo::exists(copia()) && paso_ != QLatin1String("copiando")))
    return !sumaCopia_.isEmpty() && sumaDe(archivosDeLaCopia()) == sumaCopia_;
  return true;
}

// Not of the files now there: nothing is taken, every file it kept stays,
// named with its size, and the record is forgotten.
QString Recuperacion::noEsSuya() {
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
    if (!sumaCopia_.isEmpty() && QFileInfo::exists(copia()) && sumaDe(archivosDeLaCopia()) == sumaCopia_) {
      quitaTrabajo(trabajo());
    } else {
      // Kept apart from its logs, so that no engine pairs them.
      for (const char* d : {"-wal", "-journal"})
        if (const QString l = trabajo() + QLatin1String(d); QFileInfo::exists(l))
          QFile::rename(l, nombreLibre(apartadoDe(trabajo(), QLatin1String(d))));
      borra(trabajo() + QStringLiteral("-shm"));
      for (const QString& s : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal"), kDiarioAparte,
                               kRegistroAparte})
        guarda(trabajo() + s);
    }
  }
  if (!guardados.isEmpty()) anadeAviso(mensajeNoEsSuyo(ruta_, guardados), nombres);
  olvida();
  return QString();
}

// The live file and its logs copied whole under the copy's name, the logs
// first: the copy takes its name last, so that a copy under that name
// always has its logs.
bool Recuperacion::haceCopia() {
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

std::optional<QString> Recuperacion::copiando() {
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

// The twin of the copy (or, with no copy, of the live file), with the logs
// under the names that pair them, played back and checked; the live file
// is not touched. The twin has the live file's permissions.
std::optional<QString> Recuperacion::reproduciendo() {
  devuelveDiarios();
  quitaTrabajo(trabajo());
  const bool conCopia = !copia_.isEmpty();
  if (!conCopia && archivos::discoLleno(carpeta_, tamanoDelEvento()))
    return sinCopiaDelDiario(ruta_, sinCopia(carpeta_, tamanoDelEvento()));
  const auto de = [&](const QString& d) { return conCopia ? apartadoDe(copia(), d) : ruta_ + d; };
  bool bien = true;
  for (const QString& d : diarios_)
    if (QFileInfo::exists(de(d))) bien = bien && copiaEntera(de(d), trabajo() + d);
  bien = bien && copiaEntera(conCopia ? copia() : ruta_, trabajo()) &&
         QFile::setPermissions(trabajo(), QFile::permissions(ruta_) | QFile::ReadOwner | QFile::WriteOwner);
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
  } else if (!conCopia) {
    // The file's own log did not play back into a sound file: what to keep
    // is decided with a copy of the file and its logs as they stand.
    quitaTrabajo(trabajo());
    paso_ = QStringLiteral("copiando");
    nombraCopia();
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

void Recuperacion::coloca(db::Revision entera) {
  paso_ = QStringLiteral("colocando");
  colocada_ = Huella::de(trabajo());
  veredicto_ = int(entera);
  // The copy holds what the file may lack, or the file is to be repaired:
  // it stays, named.
  if (!copia_.isEmpty() && (origen_ != QLatin1String("propio") || danadoEnMedio_ || entera != db::Revision::Sana))
    dicha_ = true;
  if (dicha_ && entera == db::Revision::Sana)
    aviso_ = danadoEnMedio_ ? mensajeDanadoEnMedio(ruta_, copia()) : mensajeIndeciso(ruta_, copia());
}

std::optional<QString> Recuperacion::colocando() {
  db::Database::cierra(ruta_);
  const QString antes = viva_.id;
  const auto noSeColoca = [this] {
    return QStringLiteral("El programa ha recuperado los cambios sin aplicar de la base de datos \"%1\" en \"%2\", "
                          "pero no ha podido ponerla en su lugar: %3")
        .arg(nativa(ruta_), nativa(trabajo()), sinCopia(carpeta_));
  };
  if (!(Huella::de(ruta_) == colocada_)) {
    if (!(Huella::de(trabajo()) == colocada_)) {
      // The twin is gone or changed; the live file is as it was: played again.
      devuelveDiarios();
      paso_ = QStringLiteral("reproduciendo");
      return std::nullopt;
    }
    if (copia_.isEmpty()) {
      // Held under the twin's name until it stands in the file's place.
      for (const QString& d : diarios_)
        if (QFileInfo::exists(ruta_ + d) && !QFile::rename(ruta_ + d, retenido(d)))
          return noSeColoca();
    }
    // The live file's logs are in the copy, or held.
    quitaDiarios(ruta_);
    quitaDiarios(trabajo());
    puntoDeCorte();
    if (!archivos::renombraEncima(trabajo(), ruta_))
      return noSeColoca();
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

std::optional<QString> Recuperacion::reparando() {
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

std::optional<QString> Recuperacion::quitando() {
  if (!dicha_) quitaCopia(copia());
  quitaTrabajo(trabajo());
  puntoDeCorte();
  paso_ = QStringLiteral("hecho");
  return std::nullopt;
}

std::optional<QString> Recuperacion::termina() {
  QStringList nombradas;
  if (dicha_ && !copia_.isEmpty() && QFileInfo::exists(copia())) nombradas << relativos(archivosDeLaCopia());
  fija(std::nullopt);
  anadeAviso(aviso_, nombradas);
  olvida();
  return QString();
}

void Recuperacion::quitaTrabajo(const QString& trabajo) {
  if (trabajo.isEmpty()) return;
  db::Database::cierra(trabajo);
  for (const QString& s : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal"),
                           kDiarioAparte, kRegistroAparte})
    borra(trabajo + s);
}


}  // namespace core::recuperacion
