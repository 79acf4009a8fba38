/*
 * Joins a tick box and a date editor so that an unticked box reads as an invalid QDate. A change
 * of the tick, or a new date while ticked, emits cambiada. ponFecha sets both controls under the
 * flag callado_, which both handlers read before emitting.
 */
#include "animals/FechaOpcional.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

#include "ui/CajaFecha.h"

namespace animals {

FechaOpcional::FechaOpcional(const char* nombre, QWidget* padre) : QWidget(padre) {
  setObjectName(QString::fromLatin1(nombre));
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  marca_ = new QCheckBox(this);
  auto* caja = new ui::CajaFecha(this);
  caja->exime(marca_);  // unticking drops what was typed
  editor_ = caja;
  editor_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  editor_->setCalendarPopup(true);
  editor_->setDate(QDate::currentDate());
  editor_->setEnabled(false);
  // A typed date counts once it is complete (Enter or leaving the box), not at every digit.
  editor_->setKeyboardTracking(false);
  h->addWidget(marca_);
  h->addWidget(editor_, 1);
  connect(marca_, &QCheckBox::toggled, this, [this](bool si) {
    editor_->setEnabled(si);
    if (!callado_) emit cambiada();
  });
  connect(editor_, &QDateEdit::dateChanged, this, [this] {
    if (!callado_ && marca_->isChecked()) emit cambiada();
  });
}

QDate FechaOpcional::fecha() const { return marca_->isChecked() ? editor_->date() : QDate(); }

void FechaOpcional::ponFecha(const QDate& fecha) {
  // The flag must go up before the first setter and down after the last, since the setters run the
  // handlers at once.
  callado_ = true;
  marca_->setChecked(fecha.isValid());
  if (fecha.isValid()) editor_->setDate(fecha);
  editor_->setEnabled(fecha.isValid());
  callado_ = false;
}

}  // namespace animals
