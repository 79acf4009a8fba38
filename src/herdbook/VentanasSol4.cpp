// The request of birth certificates (SOL4): its filter window and the
// registration of its chain of windows, for any variant.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"

namespace herdbook {

namespace {

// Decodes the literal as UTF-8, which the accented texts of this window need; fromLatin1 would
// turn each accented letter into two characters.
QString txt(const char* s) { return QString::fromUtf8(s); }

// A framed group of three options, the middle one or the last chosen.
QGroupBox* grupo(QWidget* padre, const QString& titulo, QList<QRadioButton*> opciones, QRadioButton* elegida) {
  auto* g = new QGroupBox(titulo, padre);
  auto* l = new QVBoxLayout(g);
  auto* botones = new QButtonGroup(g);
  // The buttons arrive as children of the window and are moved into the frame. The button group
  // makes them exclusive among themselves, so choosing a sex does not clear the chosen state.
  for (QRadioButton* o : opciones) {
    o->setParent(g);
    l->addWidget(o);
    botones->addButton(o);
  }
  // Checked once all the buttons are in the group, so the group starts with exactly one option
  // chosen.
  elegida->setChecked(true);
  return g;
}

}  // namespace

// FiltroGuarismo (SOL4) -----------------------------------------------------------

FiltroGuarismo::FiltroGuarismo(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  enterComoTab();
  txtGuarismoIni_ = ui::Caja("txtGuarismoIni", 4, this);
  txtGuarismoFin_ = ui::Caja("txtGuarismoFin", 4, this);
  txtGuarismoIni_->setText(QStringLiteral("1900"));
  txtGuarismoFin_->setText(QStringLiteral("2002"));
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismoFin_}) c->setMaximumWidth(80);
  auto* opTodos = ui::Opcion("opTodos", txt("Todos"), this);
  opVivos_ = ui::Opcion("opVivos", txt("Altas"), this);
  opMuertos_ = ui::Opcion("opMuertos", txt("Bajas"), this);
  auto* opTodos2 = ui::Opcion("opTodos2", txt("Todos"), this);
  opHembra_ = ui::Opcion("opHembra", txt("Hembra"), this);
  opMacho_ = ui::Opcion("opMacho", txt("Macho"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);

  auto* anios = new QGridLayout;
  anios->addWidget(new QLabel(QStringLiteral("* Seleccionar ejemplares desde el guarismo"), this), 0, 0);
  anios->addWidget(txtGuarismoIni_, 0, 1);
  anios->addWidget(new QLabel(QStringLiteral("Hasta"), this), 0, 2);
  anios->addWidget(txtGuarismoFin_, 0, 3);
  anios->setColumnStretch(4, 1);
  auto* aviso = new QLabel(txt("* Introduzca el guarismo con 4 dígitos"), this);
  auto* grupos = new QHBoxLayout;
  // Left untouched, the window gives a filter of state Altas, sex "M" and years 1900 to 2002.
  grupos->addWidget(grupo(this, QStringLiteral("Estado"), {opTodos, opVivos_, opMuertos_}, opVivos_));
  grupos->addWidget(grupo(this, QStringLiteral("Sexo"), {opTodos2, opHembra_, opMacho_}, opMacho_));
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(cmdSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(anios);
  raiz->addWidget(aviso);
  raiz->addLayout(grupos);
  raiz->addStretch();
  raiz->addLayout(b);
  connect(cmdAceptar, &QPushButton::clicked, this, &FiltroGuarismo::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

// Only reads the controls. The years stay as trimmed text and are not checked here, so a caller
// must pass the result through GuarismosValidos before using it.
FiltroSol4 FiltroGuarismo::DameFiltroSol4() const {
  FiltroSol4 f;
  f.desde = txtGuarismoIni_->text().trimmed();
  f.hasta = txtGuarismoFin_->text().trimmed();
  // An empty sex stands for both sexes.
  f.sexo = opMacho_->isChecked() ? QStringLiteral("M") : opHembra_->isChecked() ? QStringLiteral("H") : QString();
  f.estado = opVivos_->isChecked()     ? FiltroSol4::Estado::Altas
             : opMuertos_->isChecked() ? FiltroSol4::Estado::Bajas
                                       : FiltroSol4::Estado::Todos;
  return f;
}

void FiltroGuarismo::cmdAceptar_Click() {
  const FiltroSol4 f = DameFiltroSol4();
  // The focus goes to the first box whichever of the two years was refused.
  if (!GuarismosValidos(f)) {
    core::MuestraInformacion(txt("* Introduzca el guarismo con 4 dígitos"));
    txtGuarismoIni_->setFocus();
    return;
  }
  // Stored only after the check, so a refused range leaves the previous filter in place, and
  // before the list opens, since the list is given this window's data.
  filtroSol4 = f;
  // The filter stays open for another selection.
  abreSiguiente(perfil_->lista, QStringLiteral("SOL4"));
}

// Registration ---------------------------------------------------------------------

void RegistraCadenaSol4(const Perfil& sol4) {
  // The lambdas keep a reference to the profile, not a copy, and run whenever a window is asked
  // for. The profile passed in must therefore outlive the registration; a temporary would leave
  // them dangling.
  forms::registra(QString::fromLatin1(sol4.seleccion), [&sol4] { return new FiltroGuarismo(sol4); });
  forms::registra(QString::fromLatin1(sol4.lista), [&sol4] { return new ListaTrabajo(sol4); });
  // The four names come from the profile's row, so each variant gets its own windows from the same
  // classes, provided its names differ from those of the other chains.
  forms::registra(QString::fromLatin1(sol4.cabecera), [&sol4] { return new DatosCabecera(sol4); });
  forms::registra(QString::fromLatin1(sol4.visor), [&sol4] { return new VisorDocumento(sol4); });
}

}  // namespace herdbook
