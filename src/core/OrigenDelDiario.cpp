// A log found beside the live file judged by what decides its origin, and
// one that is not the file's set aside unplayed.
#include "core/Recuperacion.h"
#include "core/RecuperacionInterna.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::recuperacion {

using namespace inicio;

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

// A new one for the logs beside the live file.
Recuperacion Recuperacion::deDiarios(const QString& ruta, const QStringList& diarios) {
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
  } else if (r.origen_ == QLatin1String("propio") && !r.danadoEnMedio_) {
    // The file's own save cut short: played back on a twin of the file and
    // its logs as they stand, which stay untouched until the checked twin
    // takes their place. Nothing to go back to: no copy is kept.
    r.paso_ = QStringLiteral("reproduciendo");
    r.nombraCopia();
    r.copia_.clear();
    r.anotaDiarios();
  } else {
    r.paso_ = QStringLiteral("copiando");
    r.nombraCopia();
  }
  return r;
}

std::optional<QString> Recuperacion::apartando() {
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

}  // namespace core::recuperacion
