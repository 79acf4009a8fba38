#include "grading/Comun.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "animals/frmAyuda.h"
#include "platform/Formularios.h"

namespace grading {

TeclasCtrl::TeclasCtrl(QWidget* ventana, std::function<bool(char)> accion)
    : QObject(ventana), ventana_(ventana), accion_(std::move(accion)) {
  qApp->installEventFilter(this);
}

bool TeclasCtrl::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<QKeyEvent*>(e);
  if (!(k->modifiers() & Qt::ControlModifier) || k->key() < Qt::Key_A || k->key() > Qt::Key_Z) return false;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window() != ventana_ || !ventana_->isVisible()) return false;
  return accion_(static_cast<char>('A' + (k->key() - Qt::Key_A)));
}

void MuestraAyuda(const QStringList& lineas) {
  auto* ayuda = qobject_cast<frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
  if (!ayuda) {
    forms::noDisponible(QStringLiteral("Ayuda"));
    return;
  }
  for (int i = 0; i < lineas.size() && i < frmAyuda::kLineas; ++i) ayuda->Ayuda(i)->setText(lineas[i]);
  forms::muestraModal(ayuda);
}

Observaciones AnadeObservaciones(QGridLayout* g, int& fila) {
  Observaciones o{new QPlainTextEdit, new QPlainTextEdit};
  o.animal->setObjectName(QStringLiteral("txtObserAnimal"));
  o.torero->setObjectName(QStringLiteral("txtObservTorero"));
  g->addWidget(new QLabel(QStringLiteral("Observaciones del Ejemplar")), fila++, 0, 1, 3);
  g->addWidget(o.animal, fila++, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Observaciones del Torero")), fila++, 0, 1, 3);
  g->addWidget(o.torero, fila++, 0, 1, 3);
  return o;
}

}  // namespace grading
