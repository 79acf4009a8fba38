/*
 * Lets the user pick one cause of exit from a read-only grid. Form_Load first resets the two
 * shared result variables and then fills the grid; btnAceptar_Click copies the current row into
 * them and closes. Cancelar and Salir just close, so the caller finds the reset values and can
 * tell that nothing was chosen.
 */
#include "lookup/frmCausasBaja.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "lookup/Catalogos.h"

frmCausasBaja::frmCausasBaja(QWidget* padre) : Ventana("frmCausasBaja", padre) {
  // Clears just these two bits and leaves the other window flags as they were.
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  gridBajas_ = new QTableWidget(0, 2, this);
  gridBajas_->setObjectName(QStringLiteral("gridBajas"));
  gridBajas_->setHorizontalHeaderLabels({QStringLiteral("Cód."), QStringLiteral("Descripción")});
  gridBajas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridBajas_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridBajas_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridBajas_->verticalHeader()->hide();
  gridBajas_->horizontalHeader()->setStretchLastSection(true);
  QPalette p = gridBajas_->palette();
  // Draws the rows' normal text in the palette's highlight colour, so it follows the user's theme.
  p.setColor(QPalette::Text, p.color(QPalette::Highlight));
  gridBajas_->setPalette(p);

  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnCancelar = boton("btnCancelar", QStringLiteral("Cancelar"));
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdExit);
  botones->addSpacing(24);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  botones->addStretch();
  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addWidget(gridBajas_, 1, 0);
  rejilla->addLayout(botones, 0, 1, 2, 1);
  rejilla->setRowStretch(1, 1);

  connect(btnAceptar, &QPushButton::clicked, this, &frmCausasBaja::btnAceptar_Click);
  connect(btnCancelar, &QPushButton::clicked, this, &frmCausasBaja::btnCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCausasBaja::cmdExit_Click);
  dimensiona(1.8, 1.8);
}

void frmCausasBaja::Form_Load() {
  // Reset on load, so that a choice from an earlier opening cannot be taken for a new one.
  g::codCausaBajaSel = QStringLiteral("-1");
  g::causaBajaSel.clear();
  const int ancho = gridBajas_->viewport()->width();
  // A viewport of 500 pixels gives the code column 100; the description, as the last section,
  // stretches over the rest.
  gridBajas_->setColumnWidth(0, int(ancho * 0.2));
  gridBajas_->setColumnWidth(1, int(ancho * 0.7));
  for (const lookup::CausaBaja& c : lookup::CausasBaja()) {
    // The count before the insertion is the index of the new last row.
    const int f = gridBajas_->rowCount();
    gridBajas_->insertRow(f);
    auto* codigo = new QTableWidgetItem(c.codigo);
    codigo->setTextAlignment(Qt::AlignCenter);
    auto* texto = new QTableWidgetItem(c.texto);
    texto->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridBajas_->setItem(f, 0, codigo);
    gridBajas_->setItem(f, 1, texto);
  }
  // Leaves no current row, so Aceptar does nothing until the user picks one.
  gridBajas_->setCurrentCell(-1, -1);
}

void frmCausasBaja::btnAceptar_Click() {
  const int f = gridBajas_->currentRow();
  // The window stays open and the results keep their reset values.
  if (f < 0) return;
  g::codCausaBajaSel = gridBajas_->item(f, 0)->text();
  g::causaBajaSel = gridBajas_->item(f, 1)->text();
  close();
}

void frmCausasBaja::btnCancelar_Click() { close(); }
void frmCausasBaja::cmdExit_Click() { close(); }

// Enter does the same as Aceptar wherever the focus is.
bool frmCausasBaja::teclaEnter(QWidget*) {
  btnAceptar_Click();
  return true;
}
