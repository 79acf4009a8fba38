/*
 * Loads Qt's own Spanish texts once and installs them in the application object, which must
 * already exist; a failed load leaves nothing behind, so a later call tries again.
 */
#include "ui/Traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool InstalaTraduccion() {
  static QTranslator* instalada = nullptr;
  if (instalada) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  instalada = t;
  return true;
}

}  // namespace ui
