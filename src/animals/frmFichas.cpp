#include "animals/frmFichas.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Navegacion.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

frmFichas::frmFichas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmFichas"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  lblNumero_ = new QLabel;
  lblNumero_->setObjectName(QStringLiteral("lblNumero"));
  gridFichas_ = new QTableView;
  gridFichas_->setObjectName(QStringLiteral("gridFichas"));
  gridFichas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridFichas_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridFichas_->verticalHeader()->hide();
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(gridFichas_, 1);
  raiz->addWidget(lblNumero_);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaFichas();
}

void frmFichas::CargaFichas() {
  auto* modelo = new db::ModeloTabla({{QStringLiteral("CG"), QStringLiteral("CG")},
                                      {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                      {QStringLiteral("Identificación"), QStringLiteral("NumeroIdentificacion")}},
                                     gridFichas_);
  modelo->carga(core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas, cg(Sigla, FechaNacimiento, Sexo, Numero, 1) AS CG, Nombre, "
                     "NumeroIdentificacion FROM T_FICHAS WHERE A_Ganaderias = ? AND A_Fichas <> 1 "
                     "ORDER BY anioganadero(FechaNacimiento), Sexo, val(Numero)"),
      {g::idGanaderia}));
  gridFichas_->setModel(modelo);
  gridFichas_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lblNumero_->setText(QString::number(modelo->rowCount()));
}

void frmFichas::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (g::idGanaderiaEncontrada == 0 && nav::muestraSelectorGanaderia) nav::muestraSelectorGanaderia();
}
