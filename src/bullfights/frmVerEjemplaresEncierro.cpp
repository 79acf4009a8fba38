/*
 * Shows the animals that bullfights::VerEjemplaresEncierro returns for idEncierro in a grid, with
 * a text pane below that follows the current row. The constructor only builds the model, the grid
 * and the labels; the query waits for Form_Load, so idEncierro has to be set before that runs.
 * From then on the pane changes only through the grid's selection signal.
 */
#include "bullfights/frmVerEjemplaresEncierro.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/Encierros.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

frmVerEjemplaresEncierro::frmVerEjemplaresEncierro(QWidget* padre)
    : VentanaMovimiento("frmVerEjemplaresEncierro", padre) {
  modelo_ = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("CodGen")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")}},
                                this);
  gridEncierros_ = rejilla("gridEncierros", modelo_);
  lblObservaciones_ = etiqueta(QString(), "lblObservaciones");
  lblObservaciones_->setWordWrap(true);
  lblObservaciones_->setFrameShape(QFrame::StyledPanel);
  lblObservaciones_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblObservaciones_->setMinimumHeight(70);
  auto* btnGrabar = boton("btnGrabar", QStringLiteral("Grabar"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnGrabar);
  pie->addWidget(btnSalir);
  auto* v = new QVBoxLayout(this);
  v->addWidget(gridEncierros_, 1);
  v->addWidget(etiqueta(QStringLiteral("Observaciones")));
  v->addWidget(lblObservaciones_);
  v->addLayout(pie);
  connect(btnGrabar, &QPushButton::clicked, this, &QWidget::close);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmVerEjemplaresEncierro::Form_Load() {
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
  try {
    modelo_->carga(bullfights::VerEjemplaresEncierro(idEncierro));
  } catch (const db::Error& e) {
    // A failed query is reported here and goes no further, so the window still finishes loading.
    core::MuestraError(e.mensaje());
  }
  gridEncierros_->resizeColumnsToContents();
  connect(gridEncierros_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    const int f = movements::FilaActual(gridEncierros_);
    // ObservacionesA has no grid column: it is read from the model's row by field name, so the
    // query must keep returning it. With no current row the pane is emptied.
    lblObservaciones_->setText(f < 0 ? QString()
                                     : core::TextoDeValor(modelo_->valor(f, QStringLiteral("ObservacionesA"))));
  });
  // Selecting the first row comes after the connect, so that this change already reaches the
  // lambda and fills the pane.
  movements::PonFila(gridEncierros_, 0);
}
