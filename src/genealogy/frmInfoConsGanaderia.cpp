#include "genealogy/frmInfoConsGanaderia.h"

#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/EstudioGanaderia.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

using namespace genealogy;

frmInfoConsGanaderia::frmInfoConsGanaderia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoConsGanaderia"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* titulo = new QLabel(QStringLiteral("Consanguinidad de la ganadería"));
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  titulo->setFont(f);
  lblGanaderia_ = new QLabel;
  lblGanaderia_->setObjectName(QStringLiteral("lblGanaderia"));
  lblFecha_ = new QLabel;
  lblFecha_->setObjectName(QStringLiteral("lblFecha"));
  lblCadena_ = new QLabel;
  lblCadena_->setObjectName(QStringLiteral("lblCadena"));
  modelo_ = new db::ModeloTabla({{QStringLiteral("Cod. Gen. Hembra"), QStringLiteral("CodGenH")},
                                 {QStringLiteral("Hembra"), QStringLiteral("NombreH")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Últ. Parto"), QStringLiteral("FechaUltimoParto")},
                                 {QStringLiteral("Puntuación"), QStringLiteral("PUNTUATEMP")},
                                 {QStringLiteral("Cod. Gen. Semental"), QStringLiteral("CodGenM")},
                                 {QStringLiteral("Semental"), QStringLiteral("NombreM")},
                                 {QStringLiteral("Consanguinidad"), QStringLiteral("cons")}},
                                this);
  CRViewer1_ = new QTableView;
  CRViewer1_->setObjectName(QStringLiteral("CRViewer1"));
  CRViewer1_->setModel(modelo_);
  CRViewer1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CRViewer1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  CRViewer1_->verticalHeader()->hide();
  CRViewer1_->horizontalHeader()->setStretchLastSection(true);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(titulo);
  cabecera->addStretch(1);
  cabecera->addWidget(lblFecha_);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addLayout(cabecera);
  cuerpo->addWidget(lblGanaderia_);
  cuerpo->addWidget(lblCadena_);
  cuerpo->addWidget(CRViewer1_, 1);
  ui::SecuenciaCarga(this);
}

void frmInfoConsGanaderia::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  QDialog::showEvent(e);
}

void frmInfoConsGanaderia::Carga() {
  cargado_ = true;
  db::Database& bd = core::bd();
  const db::Snapshot filas = FilasInformeEstudio(bd, idInforme);
  lblGanaderia_->setText(QStringLiteral("Ganadería: ") + GanaderiaDelEstudio(bd, idInforme, g::idGanaderia));
  lblFecha_->setText(QLocale(QLocale::Spanish, QLocale::Spain).toString(QDate::currentDate(), QLocale::ShortFormat));
  lblCadena_->setText(filas.vacio() ? QString() : core::LeeCampo(filas, QStringLiteral("Cadena")));
  modelo_->carga(filas);
  CRViewer1_->resizeColumnsToContents();
}

void frmInfoConsGanaderia::closeEvent(QCloseEvent* e) {
  if (!cerrado_ && !Reimpresion) {
    cerrado_ = true;
    db::Database& bd = core::bd();
    try {
      if (core::PreguntaSiNo(QStringLiteral("¿Desea guardar este informe?"))) {
        const std::optional<QString> titulo = dlg::dialogos().entrada(
            QStringLiteral("Ferrumba"), QStringLiteral("Introduzca un Título para el Informe:"), QString());
        GuardaEstudio(bd, idInforme, QDate::currentDate(), titulo.value_or(QString()), g::idGanaderia);
      } else {
        BorraEstudio(bd, idInforme);
      }
    } catch (const db::Error& err) {
      core::MuestraError(QStringLiteral("No se ha podido guardar el informe: ") + err.mensaje());
    }
  }
  QDialog::closeEvent(e);
}
