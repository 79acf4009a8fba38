/*
 * Puts the date mask on boxes and reads them back, stripping the mask's blanks before
 * core::LeeFechaTecleada interprets the figures. The reading that talks to the user is built on
 * the silent one.
 */
#include "ui/FechaMascara.h"

#include <QLineEdit>
#include <QStringList>

#include "core/Mensajes.h"
#include "ui/Constructores.h"

namespace ui {

QLineEdit* CajaFechaMascara(const char* nombre, QWidget* padre) {
  QLineEdit* c = Caja(nombre, 0, padre);
  PonMascaraFecha(c);
  return c;
}

void PonMascaraFecha(QLineEdit* caja) { caja->setInputMask(QString::fromLatin1(kMascaraFecha)); }

core::FechaTecleada LeeFechaMascara(const QLineEdit* caja) {
  // the figures of each part, the mask's blanks left out: "1_/3_/21__" is 1/3/21
  QStringList partes = caja->displayText().split(QLatin1Char('/'));
  bool vacia = true;
  for (QString& p : partes) {
    p.remove(QLatin1Char('_'));
    p = p.trimmed();
    if (!p.isEmpty()) vacia = false;
  }
  // An untouched mask is passed on as an empty text, so it is not taken for a half-typed date.
  if (vacia) return core::LeeFechaTecleada(QString());
  // "12/__/2021" leaves an empty middle part and is refused here.
  if (partes.size() != 3 || partes.contains(QString())) {
    core::FechaTecleada r;
    r.error = QStringLiteral("La fecha «%1» está a medio escribir. Escríbala como día/mes/año, por ejemplo 10/03/2021.")
                  .arg(caja->displayText());
    return r;
  }
  return core::LeeFechaTecleada(partes.join(QLatin1Char('/')));
}

// On failure `fecha` keeps the value it had, so callers must look at the result before using it.
bool LeeFechaMascara(QLineEdit* caja, const QString& que, QDate& fecha) {
  const core::FechaTecleada f = LeeFechaMascara(caja);
  if (f.vacia) {
    fecha = QDate();
    return true;
  }
  if (f.fecha.isValid()) {
    fecha = f.fecha;
    return true;
  }
  core::MuestraAviso(que + QStringLiteral(": ") + f.error);
  caja->setFocus(Qt::OtherFocusReason);
  caja->selectAll();
  return false;
}

}  // namespace ui
