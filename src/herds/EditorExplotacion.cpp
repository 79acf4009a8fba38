/*
 * Builds the farm form and handles what its windows share: choosing the place and reading the
 * boxes. Province and municipality are picked in two lists inside a side frame, of which one shows
 * at a time. The handlers of the lists copy the chosen name to its box and the key to idProvincia_
 * or idLocalidad_, and lugarCambiado_ records that the place was touched. Choosing a province
 * discards the municipality, so the province comes first. The reading methods fill a
 * DatosExplotacion and save nothing themselves.
 */
#include "herds/EditorExplotacion.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/AltaLocalidad.h"
#include "lookup/Lugares.h"
#include "platform/Formularios.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

EditorExplotacion::EditorExplotacion(const char* nombre, const QString& titulo, bool conBotonGanaderia, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QString::fromLatin1(nombre));
  // The dialog deletes itself on closing, so it has to be created with new and its pointer must
  // not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtNumExplotacion_ = ctl::caja("txtNumExplotacion");
  txtSigla_ = ctl::caja("txtSigla", 0, true);
  txtSigla_->setMaximumWidth(70);
  txtNombreGanaderia_ = ctl::caja("txtNombreGanaderia", 0, true);
  txtNombre_ = ctl::caja("txtNombre");
  txtProvincia_ = ctl::caja("txtProvincia", 0, true);
  txtMunicipio_ = ctl::caja("txtMunicipio", 0, true);
  txtHectareas_ = ctl::caja("txtHectareas");
  txtUGM_ = ctl::caja("txtUGM");
  txtRazonSocial_ = ctl::caja("txtRazonSocial");
  txtDni_ = ctl::caja("txtDni");
  for (auto* corta : {txtHectareas_, txtUGM_}) corta->setMaximumWidth(140);
  cmdMuestraProvincia_ = ctl::botonPuntos("cmdMuestraProvincia");
  cmdMuestraMunicipio_ = ctl::botonPuntos("cmdMuestraMunicipio");
  chkPropia_ = new QCheckBox(QStringLiteral("Propia"));
  chkPropia_->setObjectName(QStringLiteral("chkPropia"));
  chkDefecto_ = new QCheckBox(QStringLiteral("Explotación por defecto"));
  chkDefecto_->setObjectName(QStringLiteral("chkDefecto"));

  lstProvincias_ = new QListWidget;
  lstProvincias_->setObjectName(QStringLiteral("lstProvincias"));
  lstMunicipios_ = new QListWidget;
  lstMunicipios_->setObjectName(QStringLiteral("lstMunicipios"));
  Marco1_ = new QFrame;
  Marco1_->setObjectName(QStringLiteral("Marco1"));
  Marco1_->setFrameShape(QFrame::StyledPanel);
  // A fixed width, and lists that ask for no room of their own: the boxes
  // and their "..." buttons stay where they are when a list opens.
  Marco1_->setFixedWidth(240);
  for (QListWidget* l : {lstProvincias_, lstMunicipios_}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* marco = new QVBoxLayout(Marco1_);
  marco->addWidget(lstProvincias_);
  marco->addWidget(lstMunicipios_);
  lstProvincias_->hide();
  lstMunicipios_->hide();
  // The frame keeps its room while hidden: the boxes and their buttons do
  // not move when a list opens or closes.
  QSizePolicy sp = Marco1_->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  Marco1_->setSizePolicy(sp);
  Marco1_->hide();

  auto* herd = new QHBoxLayout;
  herd->addWidget(txtSigla_);
  herd->addWidget(txtNombreGanaderia_, 1);
  if (conBotonGanaderia) {
    // Created just when the caller asks for it, so code that uses cmdGanaderia_ must allow for
    // windows without the button. Its click is not connected in this constructor.
    cmdGanaderia_ = ctl::botonPuntos("cmdGanaderia");
    herd->addWidget(cmdGanaderia_);
  }
  auto conBoton = [](QLineEdit* caja, QPushButton* b) {
    auto* h = new QHBoxLayout;
    h->addWidget(caja, 1);
    h->addWidget(b);
    return h;
  };

  auto* form = new QGridLayout;
  form->setColumnStretch(1, 1);
  int fila = 0;
  // Adds one row and moves fila on. When a layout is given it must already hold w, since then the
  // layout alone goes into the grid and w serves for the label.
  auto linea = [&](const QString& texto, QWidget* w, QLayout* l = nullptr) {
    form->addWidget(ctl::rotulo(texto, w), fila, 0);
    if (l)
      form->addLayout(l, fila, 1);
    else
      form->addWidget(w, fila, 1);
    ++fila;
  };
  linea(QStringLiteral("Nº Explotación"), txtNumExplotacion_);
  linea(QStringLiteral("Sigla"), txtSigla_, herd);
  linea(QStringLiteral("Nombre"), txtNombre_);
  linea(QStringLiteral("Provincia"), txtProvincia_, conBoton(txtProvincia_, cmdMuestraProvincia_));
  linea(QStringLiteral("Municipio"), txtMunicipio_, conBoton(txtMunicipio_, cmdMuestraMunicipio_));
  linea(QStringLiteral("Hectareas"), txtHectareas_);
  linea(QStringLiteral("UGM"), txtUGM_);
  auto* extremadura = new QLabel(QStringLiteral("Para el libro de Extremadura"));
  QFont f = extremadura->font();
  f.setBold(true);
  extremadura->setFont(f);
  form->addWidget(extremadura, fila++, 0, 1, 2);
  linea(QStringLiteral("Razón Social"), txtRazonSocial_);
  linea(QStringLiteral("D.N.I."), txtDni_);
  auto* marcas = new QHBoxLayout;
  marcas->addWidget(chkPropia_);
  marcas->addSpacing(24);
  marcas->addWidget(chkDefecto_);
  marcas->addStretch();
  form->addLayout(marcas, fila++, 1);
  // After the last row fila points to the first free one, here 11, which takes the spare height so
  // that the rows above stay together at the top.
  form->setRowStretch(fila, 1);

  auto* centro = new QHBoxLayout;
  centro->addLayout(form, 1);
  centro->addWidget(Marco1_);

  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* cabecera = ctl::cabecera(titulo, cmdExit);

  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ctl::boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* pie = ctl::fila({}, {cmdAceptar, cmdCancelar});

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(centro, 1);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &EditorExplotacion::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdMuestraProvincia_, &QPushButton::clicked, this, &EditorExplotacion::cmdMuestraProvincia_Click);
  connect(cmdMuestraMunicipio_, &QPushButton::clicked, this, &EditorExplotacion::cmdMuestraMunicipio_Click);
  // A choice in a list shows its name and keeps its key.
  connect(lstProvincias_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
    txtProvincia_->setText(actual ? actual->text() : QString());
    // With no current entry the name is emptied and claveProvincia gives -1, so box and key change
    // together.
    idProvincia_ = claveProvincia(actual);
  });
  connect(lstMunicipios_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
    // Unlike the province handler, this one ignores the loss of the current entry: emptying the
    // list must not wipe the municipality already shown or its key.
    if (!actual) return;
    txtMunicipio_->setText(actual->text());
    idLocalidad_ = actual->data(Qt::UserRole).toInt();
    lugarCambiado_ = true;
  });
  // Has to come last: the controls are created without a parent and become children of the dialog
  // when the layouts are installed, and findChildren would miss them before that.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QString EditorExplotacion::provincia() const { return txtProvincia_->text(); }
QString EditorExplotacion::municipio() const { return txtMunicipio_->text(); }

// Closes the lists when the focus leaves one of them for another control. The event is passed on
// to the base class in any case.
bool EditorExplotacion::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (o == lstProvincias_ || o == lstMunicipios_)) {
    const auto razon = static_cast<QFocusEvent*>(e)->reason();
    // Switching to another window or opening a popup also takes the focus away, but the user is
    // still choosing, so the list stays open.
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) ocultaListas();
  }
  return QDialog::eventFilter(o, e);
}

void EditorExplotacion::ocultaListas() {
  lstProvincias_->hide();
  lstMunicipios_->hide();
  Marco1_->hide();
}

// Opening the list already discards the former place, before the user has picked anything. Leaving
// it without a choice does not bring the old province or municipality back.
void EditorExplotacion::cmdMuestraProvincia_Click() {
  Marco1_->show();
  lstProvincias_->show();
  lstMunicipios_->hide();
  lstProvincias_->setFocus();
  lstProvincias_->clear();
  lstMunicipios_->clear();
  txtProvincia_->clear();
  txtMunicipio_->clear();
  // -1 stands for no province and 0 for no locality, the values that claveProvincia and
  // localidadElegida give for nothing chosen.
  idProvincia_ = -1;
  idLocalidad_ = 0;
  lugarCambiado_ = true;
  ui::ctl::llenaConClaves(lstProvincias_, lookup::DameProvincias());
  // Selecting the first row lets the currentItemChanged handler fill the box and the key. With no
  // provinces the box stays empty and the key -1.
  if (lstProvincias_->count() > 0) lstProvincias_->setCurrentRow(0);
}

// Lists the localities of the province that provinciaDeMunicipios gives and selects one. Unlike
// the province button, it does not empty the municipality box first, so the old value stays until
// an entry is selected.
void EditorExplotacion::cmdMuestraMunicipio_Click() {
  Marco1_->show();
  lstMunicipios_->show();
  lstMunicipios_->clear();
  lstProvincias_->hide();
  lstMunicipios_->setFocus();
  const qint32 provincia = provinciaDeMunicipios();
  // A negative key means there is no province to list: the frame stays open with an empty list.
  if (provincia < 0) return;
  // Refills the list and selects the row that llenaConClaves returns, so the handler writes that
  // municipality to the box. The argument is the key to choose, or nullopt for no preference.
  const auto llena = [&](std::optional<qint64> elegir) {
    lstMunicipios_->clear();
    const int fila =
        ui::ctl::llenaConClaves(lstMunicipios_, lookup::DameLocalidades(provincia, municipiosOrdenados()), elegir);
    if (lstMunicipios_->count() > 0) lstMunicipios_->setCurrentRow(fila);
  };
  llena(std::nullopt);
  // A province without localities (a new office has none): the first one
  // is added here and chosen.
  if (lstMunicipios_->count() == 0)
    if (const auto nueva = lookup::OfreceLocalidadNueva(provincia, txtProvincia_->text(), this)) {
      llena(nueva);
      // Offering the new locality can take the focus from the list, and eventFilter may then have
      // hidden the frame, so frame and list are shown again before the focus returns.
      Marco1_->show();
      lstMunicipios_->show();
      lstMunicipios_->setFocus();
    }
}

// Reads both numbers and stops at the first bad one, with a message and the focus on its box. On
// false d may already be partly written, so the caller must not save it.
bool EditorExplotacion::leeNumeros(DatosExplotacion& d, bool hectareasObligatorias) {
  bool ok = false;
  d.hectareas = NumeroONulo(txtHectareas_->text(), &ok);
  // A null with ok set is accepted as no value, unless hectareasObligatorias asks for a number.
  // The UGM below may be null in either case.
  if (!ok || (hectareasObligatorias && d.hectareas.isNull())) {
    core::MuestraInformacion(kHectareasNoNumero);
    txtHectareas_->clear();
    txtHectareas_->setFocus();
    return false;
  }
  d.ugm = NumeroONulo(txtUGM_->text(), &ok);
  if (!ok) {
    core::MuestraInformacion(kUgmNoNumero);
    txtUGM_->setFocus();
    // The bad text is kept and selected so that typing replaces it, while a bad number of hectares
    // is erased.
    txtUGM_->selectAll();
    return false;
  }
  return true;
}

// Copies the boxes that need no check. Hectares and UGM come from leeNumeros, and the place is not
// filled here, so this method alone does not complete d.
void EditorExplotacion::leeCajas(DatosExplotacion& d) const {
  d.numExplotacion = txtNumExplotacion_->text();
  d.sigla = txtSigla_->text();
  d.nombre = txtNombre_->text();
  d.propia = chkPropia_->isChecked();
  d.defecto = chkDefecto_->isChecked();
  d.razonSocial = txtRazonSocial_->text();
  d.dni = txtDni_->text();
}

// The key is looked up again because the locality may have gone from the tables since it was
// chosen. 0 means that there is no usable locality.
qint32 EditorExplotacion::localidadElegida() const {
  return idLocalidad_ > 0 && lookup::ExisteLocalidad(idLocalidad_) ? idLocalidad_ : 0;
}

qint32 EditorExplotacion::claveProvincia(const QListWidgetItem* entrada) {
  return entrada ? entrada->data(Qt::UserRole).toInt() : -1;
}

// The list is found by its form name and Requery is called by name at run time, so renaming either
// one still compiles but stops the refresh. With the list closed nothing happens.
void EditorExplotacion::refrescaListaPropias() {
  // The list of own farms, when open, shows the change.
  if (QWidget* lista = forms::busca(QStringLiteral("frmExplotaciones"))) QMetaObject::invokeMethod(lista, "Requery");
}
