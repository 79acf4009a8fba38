/*
 * Builds the shared widgets and hands back plain pointers; the note and the date box belong to the
 * parent passed in, which deletes them.
 */
#include "reproduction/ControlesLote.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace reproduction {

QLabel* NotaLote(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setWordWrap(true);
  // Works on a copy of the label's own font, so only the slant changes.
  QFont f = l->font();
  f.setItalic(true);
  l->setFont(f);
  return l;
}

QDateEdit* FechaLote(const char* nombre, QWidget* padre) {
  auto* d = new ui::CajaFecha(padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

BotonesCierre PieAceptarCancelarSalir(QBoxLayout* raiz, QWidget* padre) {
  auto* botones = new QHBoxLayout;
  // The stretch comes first and takes the spare width, pushing the buttons right.
  botones->addStretch(1);
  const BotonesCierre b{ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), padre),
                        ui::Boton("cmdCancelar", QStringLiteral("Cancelar"), padre),
                        ui::Boton("btnSalir", QStringLiteral("Salir"), padre)};
  botones->addWidget(b.aceptar);
  botones->addWidget(b.cancelar);
  botones->addWidget(b.salir);
  // The row has no parent until this call, when `raiz` takes ownership of it.
  raiz->addLayout(botones);
  return b;
}

}  // namespace reproduction
