#include "ui/Constructores.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui {

QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromUtf8(nombre));
  b->setAutoDefault(false);
  b->setMinimumHeight(30);
  b->setMinimumWidth(std::max(96, b->sizeHint().width()));
  return b;
}

void OrdenTabulacion(const QList<QWidget*>& orden) {
  for (int i = 1; i < orden.size(); ++i)
    if (orden[i - 1] && orden[i]) QWidget::setTabOrder(orden[i - 1], orden[i]);
}

QLineEdit* Caja(const char* nombre, int maximo, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromUtf8(nombre));
  if (maximo > 0) c->setMaxLength(maximo);
  return c;
}

}  // namespace ui
