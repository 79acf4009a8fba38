/*
 * Builds a dialog with a logo, a fixed column of empty labels and two buttons that both close it.
 * The labels stay in ayuda_ in top-to-bottom order, so a caller can write one through Ayuda(i), or
 * set the dynamic property "lineas" and let event() spread the list over them. The dialog deletes
 * itself on close, so a pointer to it must not be used afterwards.
 */
#include "animals/frmAyuda.h"

#include <QDynamicPropertyChangeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmAyuda::frmAyuda(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAyuda"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QHBoxLayout(this);
  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("imgLogo"));
  logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  raiz->addWidget(logo);
  auto* columna = new QVBoxLayout;
  columna->setSpacing(2);
  for (int i = 0; i < kLineas; ++i) {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("Ayuda_%1").arg(i));
    l->setProperty("indice", i);
    columna->addWidget(l);
    ayuda_ << l;
  }
  columna->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  for (auto [nombre, texto] : {std::pair{"btnSalir", "Salir"}, std::pair{"cmdExit", "Exit"}}) {
    auto* b = ui::Boton(nombre, QString::fromLatin1(texto));
    connect(b, &QPushButton::clicked, this, &QDialog::close);
    botones->addWidget(b);
  }
  columna->addLayout(botones);
  raiz->addLayout(columna, 1);
  ui::SecuenciaCarga(this);
}

QLabel* frmAyuda::Ayuda(int i) const { return i >= 0 && i < ayuda_.size() ? ayuda_[i] : nullptr; }

bool frmAyuda::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange &&
      static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "lineas") {
    const QStringList lineas = property("lineas").toStringList();
    // A short list blanks the remaining labels: 3 strings leave labels 3 to 21 empty. Strings past
    // the last label are ignored.
    for (int i = 0; i < ayuda_.size(); ++i) ayuda_[i]->setText(i < lineas.size() ? lineas[i] : QString());
  }
  return QDialog::event(e);
}
