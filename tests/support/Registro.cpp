/*
 * Gathers what Qt's message handler receives into a single process-wide list guarded by a mutex,
 * from the constructor, which empties it, until the destructor puts the earlier handler back.
 */
#include "support/Registro.h"

#include <QMutex>
#include <QMutexLocker>

namespace prueba {

namespace {
QMutex cerrojo;
QStringList lineas;

void guarda(QtMsgType, const QMessageLogContext&, const QString& texto) {
  QMutexLocker l(&cerrojo);
  lineas << texto;
}
}  // namespace

Registro::Registro() {
  QMutexLocker l(&cerrojo);
  lineas.clear();
  anterior_ = qInstallMessageHandler(guarda);
}

Registro::~Registro() { qInstallMessageHandler(anterior_); }

QString Registro::texto() const {
  QMutexLocker l(&cerrojo);
  return lineas.join(QLatin1Char('\n'));
}

}  // namespace prueba
