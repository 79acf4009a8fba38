#pragma once
// Fixtures of the media tests: animals, small pictures, a fake volume
// provider.

#include <QDate>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QThread>

#include "core/Globales.h"
#include "platform/Volumenes.h"
#include "support/Entorno.h"

namespace prueba {

inline qint32 anadeAnimal(db::Database& bd, qint32 ganaderia, const QString& sigla, const QString& sexo,
                          const QString& numero, const QDate& nacimiento, const QString& nombre = {}) {
  return qint32(bd.insert("T_FICHAS", {{"Sigla", sigla},
                                       {"Sexo", sexo},
                                       {"Numero", numero},
                                       {"Nombre", nombre},
                                       {"FechaNacimiento", nacimiento},
                                       {"A_Ganaderias", ganaderia}}));
}

// A small picture of w x h written as JPEG.
inline QString creaJpg(const QString& ruta, int w = 40, int h = 30) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(Qt::darkGreen);
  i.save(ruta, "JPG");
  return ruta;
}

// Volumes for tests: the folders named present exist, those named slow
// never answer in time; everything else is the real file system.
class VolumenesFalsos : public vol::Proveedor {
 public:
  QSet<QString> lentas;
  vol::Volumen volumen(const QString& ruta) override {
    return {ruta.left(1), QStringLiteral("DATOS"), QStringLiteral("ABCD"), vol::kTipoFijo};
  }
  QList<vol::Volumen> volumenes() override { return {volumen(QStringLiteral("/"))}; }
  bool existe(const QString& ruta) override {
    if (lentas.contains(ruta)) QThread::msleep(400);
    return QFileInfo::exists(ruta);
  }
};

}  // namespace prueba
