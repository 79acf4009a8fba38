/*
 * Shows the marking windows for campaigns and creates campaigns from the marked animals. The
 * generic window either makes one campaign per ticked disease or adds the animals to an existing
 * campaign, depending on a flag and a number kept outside the object and set before the window
 * loads. The windows of a single disease first create a campaign without a type, pass its number
 * to a results window and delete it if the type is still empty afterwards.
 */
#include "sanitary/MarcadoCampana.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "sanitary/Campanas.h"
#include "ui/Constructores.h"

namespace sanitary {

namespace {

// Regla::Control brings the identification column and the search by its last four characters. The
// kind list is empty because the constructor below adds disease boxes of its own.
const DefinicionMarcado kCampana{"frmTuberculosisMultiple", "", Regla::Control, {}, true, "cmdExit", "Salir", nullptr};

const DefinicionEnfermedad kBrucelosis{
    {"frmBrucelosisMultiple", "BRUCELOSIS", Regla::PorClase, {}, false, "cmdSalir", "Salir", "frmBrucelosisAcc"},
    "BRUCELOSIS",
    2,
    false};
const DefinicionEnfermedad kPerineumonia{
    {"frmPerineumoniaMultiple", "", Regla::PorClase, {}, false, "btnSalir", "Salir", "frmPerineumoniaAcc"},
    "PERINEUMONIA",
    2,
    true};
const DefinicionEnfermedad kLeucosis{
    {"frmLeucosisMultiple", "LEUCOSIS", Regla::PorClase, {}, false, "btnSalir", "Salir", "frmLeucosisAcc"},
    "LEUCOSIS",
    3,
    true};

// Has to equal the hint text in the VentanaMarcado constructor, since the label is found by
// comparing texts.
const QString kPista = QStringLiteral("*Doble click o barra espaciadora para marcar/desmarcar el ejemplar");

bool modoAnadir = false;
qint32 campanaAnadir = 0;

}  // namespace

frmTuberculosisMultiple::frmTuberculosisMultiple(QWidget* padre) : VentanaMarcado(kCampana, padre) {
  // The disease boxes in creation order, then another kind, in a row of
  // their own above the buttons.
  auto* cajas = new QGroupBox(QStringLiteral("Campañas"), this);
  auto* fila = new QHBoxLayout(cajas);
  // This order is also the order of palabras in cmdAceptar_Click(), which turns a box index into
  // the stored word.
  for (const auto& [nombre, texto] : {std::pair{"ckBrucelosis", "Brucelosis"}, std::pair{"ckLeucosis", "Leucosis"},
                                      std::pair{"ckPerineumonia", "Perineumonia"},
                                      std::pair{"ckTuberculosis", "Tuberculosis"}}) {
    auto* ck = new QCheckBox(QString::fromLatin1(texto), cajas);
    ck->setObjectName(QString::fromLatin1(nombre));
    enfermedades_ << ck;
    fila->addWidget(ck);
  }
  chkOtras_ = new QCheckBox(QStringLiteral("Otras Campañas"), cajas);
  chkOtras_->setObjectName(QStringLiteral("chkOtras"));
  txtOtras_ = ui::Caja("txtOtras", 50, cajas);
  fila->addSpacing(12);
  fila->addWidget(chkOtras_);
  fila->addWidget(txtOtras_, 1);
  qobject_cast<QBoxLayout*>(layout())->insertWidget(3, cajas);
  Label1_->hide();
}

frmTuberculosisMultiple::~frmTuberculosisMultiple() { modoAnadir = false; }

// A window can be hidden without being destroyed, so add mode ends here as well as in the
// destructor. The caller sets editar again before each opening that adds animals.
void frmTuberculosisMultiple::hideEvent(QHideEvent* e) {
  modoAnadir = false;
  VentanaMarcado::hideEvent(e);
}

bool frmTuberculosisMultiple::editar() const { return modoAnadir; }
void frmTuberculosisMultiple::setEditar(bool v) { modoAnadir = v; }
int frmTuberculosisMultiple::campana() const { return campanaAnadir; }
void frmTuberculosisMultiple::setCampana(int v) { campanaAnadir = v; }

// In add mode the filter comes from the campaign itself through FiltroAnadir(), and the filter set
// on the window is ignored.
Consulta frmTuberculosisMultiple::candidatos() const {
  if (modoAnadir) return ConsultaCandidatosCampana(FiltroAnadir(campanaAnadir), g::idGanaderia, campanaAnadir);
  return ConsultaCandidatosCampana(filtro(), g::idGanaderia);
}

void frmTuberculosisMultiple::CargaCandidatos() {
  Intenta([&] {
    LimpiaMarcas();
    const Consulta c = candidatos();
    lista_->consulta(c.sql, c.params);
  });
  for (QCheckBox* c : enfermedades_) c->setVisible(!modoAnadir);
  if (modoAnadir) setWindowTitle(QStringLiteral("Añadir Nuevo Ejemplar"));
}

void frmTuberculosisMultiple::cmdAceptar_Click() {
  int marcadas = 0;
  if (!Intenta([&] { marcadas = CuentaMarcadas(g::idGanaderia); })) return;
  if (marcadas == 0) {
    Informa(QStringLiteral("Debe seleccionar al menos un ejemplar para dar de alta una campaña"));
    return;
  }
  if (modoAnadir) {
    int n = 0;
    if (!Intenta([&] { n = AnadeEjemplaresCampana(campanaAnadir, g::idGanaderia); })) return;
    Informa(QStringLiteral("Se han añadido ") + QString::number(n) + QStringLiteral(" ejemplar/es"));
    if (QWidget* lista = forms::busca(QStringLiteral("frmListaEjemTuberculosis")))
      QMetaObject::invokeMethod(lista, "refresca");
    // Clears the marks and lists the candidates again, so a further batch can be added without
    // reopening the window.
    CargaCandidatos();
    return;
  }
  // Checked before any type is collected, so that no campaign is created with an empty type. An
  // empty type is what marks an abandoned campaign in VentanaMarcadoEnfermedad.
  if (chkOtras_->isChecked() && txtOtras_->text().isEmpty()) {
    Informa(QStringLiteral("Debe especificar una descripción de la campaña"));
    txtOtras_->setFocus();
    return;
  }
  QStringList tipos;
  // Same order as enfermedades_. With boxes 1 and 3 ticked and "Otra" typed as the other campaign,
  // tipos becomes LEUCOSIS, TUBERCULOSIS, OTRA.
  static const char* const palabras[] = {"BRUCELOSIS", "LEUCOSIS", "PERINEUMONIA", "TUBERCULOSIS"};
  for (int i = 0; i < enfermedades_.size(); ++i)
    if (enfermedades_[i]->isChecked()) tipos << QString::fromLatin1(palabras[i]);
  if (chkOtras_->isChecked()) tipos << txtOtras_->text().toUpper();
  if (tipos.isEmpty()) {
    Informa(QStringLiteral("Debe seleccionar al menos una campaña"));
    return;
  }
  if (Intenta([&] { CreaCampanas(tipos, filtro().fecha, g::idGanaderia); })) close();
}

VentanaMarcadoEnfermedad::VentanaMarcadoEnfermedad(const DefinicionEnfermedad& def, QWidget* padre)
    : VentanaMarcado(def.marcado, padre), enf_(def) {
  if (def.marcado.titulo.isEmpty()) Label1_->hide();
  if (!def.pista)
    for (QLabel* l : findChildren<QLabel*>())
      if (l->text() == kPista) l->hide();
}

// Changes the digits of the "Gmo." column by editing the SQL text: for kLeucosis the 2 in the call
// becomes 3. The searched text must match the base query to the letter, otherwise replace()
// changes nothing and reports nothing.
Consulta VentanaMarcadoEnfermedad::candidatos() const {
  Consulta c = VentanaMarcado::candidatos();
  if (enf_.digitos != 2)
    c.sql.replace(QStringLiteral("guarismo(f.FechaNacimiento, 2)"),
                  QStringLiteral("guarismo(f.FechaNacimiento, %1)").arg(enf_.digitos));
  return c;
}

void VentanaMarcadoEnfermedad::cmdAceptar_Click() {
  int marcadas = 0;
  if (!Intenta([&] { marcadas = CuentaMarcadas(g::idGanaderia); })) return;
  if (marcadas == 0) {
    Informa(QStringLiteral("Debe seleccionar al menos un ejemplar para poder realizar un Camapaña de Saneamiento"));
    return;
  }
  qint32 id = 0;
  if (!Intenta([&] { id = CreaCampanaSinTipo(g::idGanaderia); })) return;
  // setProperty() accepts unknown names without an error at build time, so "IdCamapana" has to be
  // spelled just as the results window declares it.
  abre(QString::fromLatin1(enf_.marcado.recepcion), enf_.palabra,
       [&](QWidget* w) { w->setProperty("IdCamapana", id); });
  // Left without accepting: the campaign goes.
  Intenta([&] {
    // Relies on abre() returning only once the results window is closed. If it returned earlier,
    // the type would still be empty and the campaign would be deleted while in use.
    if (LeeCampana(id).tipo.isEmpty()) EliminaCampana(id);
  });
  close();
}

frmBrucelosisMultiple::frmBrucelosisMultiple(QWidget* padre) : VentanaMarcadoEnfermedad(kBrucelosis, padre) {}
frmPerineumoniaMultiple::frmPerineumoniaMultiple(QWidget* padre) : VentanaMarcadoEnfermedad(kPerineumonia, padre) {}
frmLeucosisMultiple::frmLeucosisMultiple(QWidget* padre) : VentanaMarcadoEnfermedad(kLeucosis, padre) {}

}  // namespace sanitary
