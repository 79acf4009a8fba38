#include "grading/Comun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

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
  QWidget* ayuda = forms::crea(QStringLiteral("frmAyuda"));
  if (!ayuda) {
    forms::noDisponible(QStringLiteral("Ayuda"));
    return;
  }
  // The lines of the help window are labels named Ayuda with their index.
  static const QRegularExpression nombre(QStringLiteral("^Ayuda[_(]?(\\d+)\\)?$"));
  QVector<QPair<int, QLabel*>> etiquetas;
  for (QLabel* l : ayuda->findChildren<QLabel*>()) {
    if (const auto m = nombre.match(l->objectName()); m.hasMatch()) etiquetas.append({m.captured(1).toInt(), l});
    else if (l->objectName() == QLatin1String("Ayuda") && l->property("indice").isValid())
      etiquetas.append({l->property("indice").toInt(), l});
  }
  std::sort(etiquetas.begin(), etiquetas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int i = 0; i < lineas.size() && i < etiquetas.size(); ++i) etiquetas[i].second->setText(lineas[i]);
  ayuda->setProperty("lineas", lineas);
  forms::muestraModal(ayuda);
}

}  // namespace grading
