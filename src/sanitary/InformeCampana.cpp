/*
 * Asks for the order, guarismo range and sex of a campaign report and then shows it.
 * cmdAceptar_Click checks the entries, packs them in a FiltroInforme and hands it with the
 * campaign key to a frmInformeCampana, opened modally. The viewer builds the report the first time
 * it is shown, so key and filter must be in place before that. The filter window in turn needs its
 * own IdCampana set by its opener.
 */
#include "sanitary/InformeCampana.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "sanitary/frmSeleccGuarCtrSan.h"
#include "ui/Constructores.h"

namespace sanitary {

frmParametrosCampana::frmParametrosCampana(QWidget* padre) : VentanaSanitaria("frmParametrosCampana", padre) {
  sinSecuenciaCarga();
  setWindowTitle(QStringLiteral("Filtros Campaña Saneamiento"));
  auto* orden = new QGroupBox(QStringLiteral("Ordenado por:"), this);
  opGuarismo_ = ui::Opcion("opGuarismo", QStringLiteral("Guarismo"), orden);
  opIdentificacion_ = ui::Opcion("opIdentificacion", QStringLiteral("Nº Identificación"), orden);
  opCrotal_ = ui::Opcion("opCrotal", QStringLiteral("Crotal"), orden);
  // Each set of options sits in its own group box, so choosing an order does not clear the chosen
  // sex. Both sets start with one option ticked.
  opGuarismo_->setChecked(true);
  auto* vo = new QVBoxLayout(orden);
  for (QRadioButton* o : {opGuarismo_, opIdentificacion_, opCrotal_}) vo->addWidget(o);

  auto* guarismo = new QGroupBox(QStringLiteral("Guarismo"), this);
  txtGuarismoIni_ = ui::Caja("txtGuarismoIni", 4, guarismo);
  txtGuarismoFin_ = ui::Caja("txtGuarismoFin", 4, guarismo);
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismoFin_}) c->setText(QStringLiteral("0"));
  auto* g = new QGridLayout(guarismo);
  g->addWidget(new QLabel(QStringLiteral("Del"), guarismo), 0, 0);
  g->addWidget(txtGuarismoIni_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Al"), guarismo), 0, 2);
  g->addWidget(txtGuarismoFin_, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("*Utilice 4 digitos para el guarismo"), guarismo), 1, 0, 1, 4);

  auto* sexo = new QGroupBox(QStringLiteral("Sexo"), this);
  opMachos_ = ui::Opcion("opMachos", QStringLiteral("Machos"), sexo);
  opHembras_ = ui::Opcion("opHembras", QStringLiteral("Hembras"), sexo);
  opAmbos_ = ui::Opcion("opAmbos", QStringLiteral("Ambos"), sexo);
  opAmbos_->setChecked(true);
  auto* vs = new QVBoxLayout(sexo);
  for (QRadioButton* o : {opMachos_, opHembras_, opAmbos_}) vs->addWidget(o);

  auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cancelar = boton("btnCancelar", QStringLiteral("Cancelar"));
  connect(aceptar, &QPushButton::clicked, this, &frmParametrosCampana::cmdAceptar_Click);
  connect(cancelar, &QPushButton::clicked, this, &QWidget::close);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(orden);
  arriba->addWidget(sexo);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(aceptar);
  b->addWidget(cancelar);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(guarismo);
  v->addLayout(b);
}

void frmParametrosCampana::cmdAceptar_Click() {
  FiltroInforme f;
  if (!LeeGuarismos(txtGuarismoIni_->text(), txtGuarismoFin_->text(), f.del, f.al)) {
    Informa(QStringLiteral("Los guarismos deben de ser numeros de 4 digitos"));
    txtGuarismoIni_->setFocus();
    return;
  }
  // A second check on the same limits; on failure the window stays open with the entries as typed.
  if (!core::LeeRangoCajas(txtGuarismoIni_, txtGuarismoFin_, QStringLiteral("El guarismo de inicio"), QStringLiteral("El guarismo de fin"),
                           f.del, f.al))
    return;
  // 1 stands for males, 2 for females and 3 for both, which is also the result when neither of the
  // first two is ticked.
  f.sexo = opMachos_->isChecked() ? 1 : opHembras_->isChecked() ? 2 : 3;
  f.orden = opIdentificacion_->isChecked() ? OrdenCampana::Identificacion
            : opCrotal_->isChecked()       ? OrdenCampana::Crotal
                                           : OrdenCampana::Guarismo;
  // The viewer has no parent and deletes itself on closing through WA_DeleteOnClose, so the
  // pointer must not be used after modal().
  auto* visor = new frmInformeCampana;
  visor->setProperty("IdCampana", campana_);
  visor->ponFiltro(f);
  modal(visor);
}

frmInformeCampana::frmInformeCampana(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeCampana"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
}

void frmInformeCampana::showEvent(QShowEvent* e) {
  // The flag goes up before the load, so a failed report is not tried again, and hiding and
  // showing the window does not rebuild it. The herd's name is looked up inside Intenta too, so a
  // failure there is handled like one in the report.
  if (!cargado_) {
    cargado_ = true;
    Intenta([&] { muestra(InformeCampana(campana_, filtro_, core::DameNombreGanaderia(g::idGanaderia))); });
    setWindowTitle(g::tituloAplicacion);
    zoom(100);
  }
  VisorInforme::showEvent(e);
}

}  // namespace sanitary
