/*
 * Keeps seven two-character boxes and a label in step. Typing reaches cambio through textChanged,
 * leaving a box reaches salida through the event filter, and both end in refresca, which rebuilds
 * the label from the joined codes.
 */
#include "animals/CajasPelo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "animals/AltaEjemplar.h"
#include "core/Resenas.h"
#include "ui/Constructores.h"

namespace animals {

CajasPelo::CajasPelo(QLabel* lblResenas, bool compruebaAlSalir, std::function<bool()> macho, QWidget* padre)
    : QWidget(padre), lblResenas_(lblResenas), compruebaAlSalir_(compruebaAlSalir), macho_(std::move(macho)) {
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  for (int k = 1; k <= 7; ++k) {
    auto* p = ui::Caja(QStringLiteral("txtP%1").arg(k).toLatin1().constData(), 2);
    p->setFixedWidth(40);
    p->installEventFilter(this);
    connect(p, &QLineEdit::textChanged, this, [this, p] { cambio(p); });
    h->addWidget(p);
    cajas_ << p;
  }
}

QStringList CajasPelo::codigos() const {
  QStringList r;
  for (QLineEdit* p : cajas_) r << p->text();
  return r;
}

QString CajasPelo::resena() const { return UneResena(codigos()); }

void CajasPelo::ponResena(const QString& resena) {
  for (int i = 0; i < cajas_.size(); ++i) {
    // Past the end of the text mid gives an empty string, which empties the remaining boxes. "ABC"
    // fills the first two with "AB" and " C".
    QString trozo = resena.mid(2 * i, 2);
    if (trozo.size() == 1) trozo.prepend(QLatin1Char(' '));
    cajas_[i]->setText(trozo);
  }
  // Needed even though setText already refreshes through cambio: textChanged does not fire when
  // the texts stay the same.
  refresca();
}

// The sex is asked for each time, so a window that changes it must call this again.
void CajasPelo::refresca() { lblResenas_->setText(core::DameTextoResenas(resena(), macho_())); }

void CajasPelo::cambio(QLineEdit* caja) {
  const QString t = caja->text();
  // setText enters cambio again, but the text is then in capitals and the recursion stops.
  if (!core::DameTextoResena(t, macho_()).isEmpty() && t != t.toUpper()) caja->setText(t.toUpper());
  caja->setCursorPosition(caja->text().size());
  refresca();
}

void CajasPelo::salida(QLineEdit* caja) {
  const QString t = caja->text();
  if (compruebaAlSalir_ && core::DameTextoResena(t, macho_()).isEmpty())
    caja->clear();
  else if (t.size() == 1)
    caja->setText(QLatin1Char(' ') + t);
  else
    caja->setText(t.toUpper());
  refresca();
}

bool CajasPelo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut)
    if (auto* p = qobject_cast<QLineEdit*>(o); p && cajas_.contains(p)) salida(p);
  // The event is passed on so that the line edit still does its own focus handling.
  return QWidget::eventFilter(o, e);
}

}  // namespace animals
