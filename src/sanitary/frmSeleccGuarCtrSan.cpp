#include "sanitary/frmSeleccGuarCtrSan.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ui/Constructores.h"

namespace sanitary {

namespace {
QString& campanaGuardada() {
  static QString c;
  return c;
}
}  // namespace

bool LeeGuarismos(const QString& ini, const QString& fin, int& guarismoIni, int& guarismoFin) {
  static const QRegularExpression cuatro(QStringLiteral("^\\d{1,4}$"));
  const QString a = ini.trimmed(), b = fin.trimmed();
  if (!cuatro.match(a).hasMatch() || !cuatro.match(b).hasMatch()) return false;
  guarismoIni = a.toInt();
  guarismoFin = b.toInt();
  return true;
}

frmSeleccGuarCtrSan::frmSeleccGuarCtrSan(QWidget* padre) : VentanaSanitaria("frmSeleccGuarCtrSan", padre) {
  txtGuarismoIni_ = ui::Caja("txtGuarismoIni", 4, this);
  txtGuarismoFin_ = ui::Caja("txtGuarismoFin", 4, this);
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismoFin_}) c->setText(QStringLiteral("0"));
  opMachos_ = new QRadioButton(QStringLiteral("Machos"), this);
  opMachos_->setObjectName(QStringLiteral("opMachos"));
  opHembras_ = new QRadioButton(QStringLiteral("Hembras"), this);
  opHembras_->setObjectName(QStringLiteral("opHembras"));
  opAmbos_ = new QRadioButton(QStringLiteral("Ambos"), this);
  opAmbos_->setObjectName(QStringLiteral("opAmbos"));
  opAmbos_->setChecked(true);
  dtFecha_ = new QDateEdit(QDate::currentDate(), this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("cmdSalir", QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &frmSeleccGuarCtrSan::cmdAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);

  auto* r = new QGridLayout;
  r->addWidget(etiqueta(QStringLiteral("Guarismo")), 0, 0, 1, 4);
  r->addWidget(etiqueta(QStringLiteral("Del")), 1, 0);
  r->addWidget(txtGuarismoIni_, 1, 1);
  r->addWidget(etiqueta(QStringLiteral("Al")), 1, 2);
  r->addWidget(txtGuarismoFin_, 1, 3);
  r->addWidget(etiqueta(QStringLiteral("*Utilice 4 digitos para el guarismo")), 2, 0, 1, 4);
  auto* sexos = new QHBoxLayout;
  for (QRadioButton* o : {opMachos_, opHembras_, opAmbos_}) sexos->addWidget(o);
  r->addLayout(sexos, 3, 0, 1, 4);
  r->addWidget(etiqueta(QStringLiteral("Campaña a la fecha")), 4, 0, 1, 2);
  r->addWidget(dtFecha_, 4, 2, 1, 2);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  auto* v = new QVBoxLayout(this);
  v->addStretch();
  v->addLayout(r);
  v->addStretch();
  v->addLayout(botones);
}

QString frmSeleccGuarCtrSan::campana() const { return campanaGuardada(); }
void frmSeleccGuarCtrSan::setCampana(const QString& v) { campanaGuardada() = v; }

void frmSeleccGuarCtrSan::cmdAceptar_Click() {
  int ini = 0, fin = 0;
  if (!LeeGuarismos(txtGuarismoIni_->text(), txtGuarismoFin_->text(), ini, fin)) {
    Informa(QStringLiteral("Los guarismos deben de ser numeros de 4 digitos"));
    txtGuarismoIni_->setFocus();
    return;
  }
  const int sexo = opAmbos_->isChecked() ? 3 : opMachos_->isChecked() ? 1 : 2;
  const QDate fecha = dtFecha_->date();
  abre(QStringLiteral("frmOpcCtrlSanitario"), campana(), [&](QWidget* w) {
    w->setProperty("GuarismoIni", ini);
    w->setProperty("GuarismoFin", fin);
    w->setProperty("sexo", sexo);
    w->setProperty("fecha", fecha);
    w->setWindowTitle(campana());
  });
  close();
}

}  // namespace sanitary
