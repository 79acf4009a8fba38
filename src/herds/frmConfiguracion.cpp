/*
 * Builds the settings dialog entirely in code, fills it from one read of LeeConfiguracion and
 * writes it back through GuardaConfiguracion when Aceptar is pressed. The constructor creates the
 * controls, connects them and only then loads the values, because the loader writes to the
 * controls without checking them. Between load and save the controls are the only copy of the
 * settings: closing with Cancelar discards the edits. Saving fills a new Configuracion, so a field
 * added to that struct also needs a line in both the loader and cmdAceptar_Click to survive a
 * save.
 */
#include "herds/frmConfiguracion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Carpetas.h"
#include "core/Mensajes.h"
#include "herds/Configuracion.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

frmConfiguracion::frmConfiguracion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConfiguracion"));
  // Qt destroys the dialog once it closes, by accept or reject alike, so it must be created with
  // new and its pointer must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  chkReparaCaracteristicas_ =
      new QCheckBox(QStringLiteral("Reparar automáticamente características duplicadas al entrar en la aplicación"));
  chkReparaCaracteristicas_->setObjectName(QStringLiteral("chkReparaCaracteristicas"));
  chkCopiaSeguridadAuto_ = new QCheckBox(QStringLiteral("Realizar copia de seguridad automática (sólo DATOS)"));
  chkCopiaSeguridadAuto_->setObjectName(QStringLiteral("chkCopiaSeguridadAuto"));
  cmbDestinoCopia_ = new QComboBox;
  cmbDestinoCopia_->setObjectName(QStringLiteral("cmbDestinoCopia"));
  // The position of an entry is the value stored as copiaSeguridadAutoModo: 0 on leaving, 1 on
  // entering, 2 for both. Reordering the texts would change the meaning of settings already saved.
  cmbDestinoCopia_->addItems({QStringLiteral("Al salir de la ganadería"), QStringLiteral("Al entrar en la ganadería"),
                              QStringLiteral("Al entrar y salir")});
  // Sends the combo's events through eventFilter, which drops typed characters.
  cmbDestinoCopia_->installEventFilter(this);
  txtRutaCopiaSeguridad_ = ctl::caja("txtRutaCopiaSeguridad");
  // The path is for display only and is not among the controls that chkCopiaSeguridadAuto_Click
  // enables. It changes through the browse and default buttons, not by typing.
  txtRutaCopiaSeguridad_->setEnabled(false);
  cmdExplorarRuta_ = ctl::botonPuntos("cmdExplorarRuta");
  cmdRutaDefecto_ = ctl::boton("cmdRutaDefecto", QStringLiteral("Restaurar Ruta Por Defecto..."));
  auto* lblRuta = new QLabel(QStringLiteral("Ruta Copia Seguridad Automática:"));
  lblRuta->setObjectName(QStringLiteral("lblRutaCopiaSeguridadAuto"));

  auto* marco = new QGroupBox(QStringLiteral("Copia de seguridad"));
  auto* m = new QVBoxLayout(marco);
  m->addWidget(chkCopiaSeguridadAuto_);
  m->addWidget(cmbDestinoCopia_);
  m->addSpacing(6);
  m->addWidget(lblRuta);
  auto* ruta = new QHBoxLayout;
  ruta->addWidget(txtRutaCopiaSeguridad_, 1);
  ruta->addWidget(cmdExplorarRuta_);
  m->addLayout(ruta);
  m->addWidget(cmdRutaDefecto_, 0, Qt::AlignRight);

  // Mail server.
  txtServidorCorreo_ = ctl::caja("txtServidorCorreo", 253);
  txtPuertoCorreo_ = new QSpinBox;
  txtPuertoCorreo_->setObjectName(QStringLiteral("txtPuertoCorreo"));
  // Must be set before the load: a QSpinBox starts with the range 0 to 99 and clamps what it is
  // given, so a stored 587 would turn into 99.
  txtPuertoCorreo_->setRange(1, 65535);
  cmbSeguridadCorreo_ = new QComboBox;
  cmbSeguridadCorreo_->setObjectName(QStringLiteral("cmbSeguridadCorreo"));
  // Index 1 means SSL/TLS in three other places: the port lambda below, the loader and
  // cmdAceptar_Click. Keep them in step with this order.
  cmbSeguridadCorreo_->addItems({QStringLiteral("STARTTLS (puerto 587)"), QStringLiteral("SSL/TLS (puerto 465)")});
  txtUsuarioCorreo_ = ctl::caja("txtUsuarioCorreo", 254);
  txtClaveCorreo_ = ctl::caja("txtClaveCorreo", 254);
  // Masks only what is displayed; text() still returns the real characters, which is what gets
  // saved.
  txtClaveCorreo_->setEchoMode(QLineEdit::Password);
  txtNombreRemitente_ = ctl::caja("txtNombreRemitente", 100);
  txtDireccionRemitente_ = ctl::caja("txtDireccionRemitente", 254);
  auto* marcoCorreo = new QGroupBox(QStringLiteral("Correo electrónico (envío)"));
  marcoCorreo->setObjectName(QStringLiteral("fraCorreo"));
  auto* fc = new QFormLayout(marcoCorreo);
  auto* servidor = new QHBoxLayout;
  servidor->addWidget(txtServidorCorreo_, 1);
  servidor->addWidget(new QLabel(QStringLiteral("Puerto:")));
  servidor->addWidget(txtPuertoCorreo_);
  fc->addRow(QStringLiteral("Servidor SMTP:"), servidor);
  fc->addRow(QStringLiteral("Conexión cifrada:"), cmbSeguridadCorreo_);
  fc->addRow(QStringLiteral("Usuario:"), txtUsuarioCorreo_);
  fc->addRow(QStringLiteral("Contraseña:"), txtClaveCorreo_);
  fc->addRow(QStringLiteral("Nombre del remitente:"), txtNombreRemitente_);
  fc->addRow(QStringLiteral("Dirección del remitente:"), txtDireccionRemitente_);
  // Choosing an encryption proposes its usual port. The activated signal fires for a choice by the
  // user, not for setCurrentIndex, so a stored port of 2525 with SSL survives the load; with
  // currentIndexChanged it would be replaced by 465, since the loader sets the port before the
  // encryption.
  connect(cmbSeguridadCorreo_, &QComboBox::activated, this,
          [this](int i) { txtPuertoCorreo_->setValue(i == 1 ? 465 : 587); });

  // Outside registry (pre-registrations), read through ODBC.
  txtControladorRegistro_ = ctl::caja("txtControladorRegistro", 254);
  txtOrigenRegistro_ = ctl::caja("txtOrigenRegistro", 254);
  txtServidorRegistro_ = ctl::caja("txtServidorRegistro", 254);
  txtBaseRegistro_ = ctl::caja("txtBaseRegistro", 254);
  txtUsuarioRegistro_ = ctl::caja("txtUsuarioRegistro", 254);
  txtClaveRegistro_ = ctl::caja("txtClaveRegistro", 254);
  txtClaveRegistro_->setEchoMode(QLineEdit::Password);
  auto* marcoRegistro = new QGroupBox(QStringLiteral("Registro externo (preinscripciones)"));
  marcoRegistro->setObjectName(QStringLiteral("fraRegistro"));
  auto* fr = new QFormLayout(marcoRegistro);
  auto* origen = new QHBoxLayout;
  origen->addWidget(txtControladorRegistro_, 1);
  origen->addWidget(new QLabel(QStringLiteral("u origen de datos:")));
  origen->addWidget(txtOrigenRegistro_, 1);
  fr->addRow(QStringLiteral("Controlador ODBC:"), origen);
  auto* servidorRegistro = new QHBoxLayout;
  servidorRegistro->addWidget(txtServidorRegistro_, 1);
  servidorRegistro->addWidget(new QLabel(QStringLiteral("Base de datos:")));
  servidorRegistro->addWidget(txtBaseRegistro_, 1);
  fr->addRow(QStringLiteral("Servidor:"), servidorRegistro);
  auto* usuarioRegistro = new QHBoxLayout;
  usuarioRegistro->addWidget(txtUsuarioRegistro_, 1);
  usuarioRegistro->addWidget(new QLabel(QStringLiteral("Contraseña:")));
  usuarioRegistro->addWidget(txtClaveRegistro_, 1);
  fr->addRow(QStringLiteral("Usuario:"), usuarioRegistro);

  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ctl::boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdServiciosWeb = ctl::boton("cmdServiciosWeb", QStringLiteral("Servicios web..."));
  auto* pie = ctl::fila({cmdServiciosWeb}, {cmdAceptar, cmdCancelar});

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(chkReparaCaracteristicas_);
  raiz->addSpacing(8);
  raiz->addWidget(marco);
  raiz->addSpacing(8);
  raiz->addWidget(marcoCorreo);
  raiz->addSpacing(8);
  raiz->addWidget(marcoRegistro);
  raiz->addStretch();
  raiz->addLayout(pie);

  // toggled also fires when code changes the tick, but not when setChecked repeats the present
  // state; the loader therefore calls the slot itself as well.
  connect(chkCopiaSeguridadAuto_, &QCheckBox::toggled, this, &frmConfiguracion::chkCopiaSeguridadAuto_Click);
  connect(cmdExplorarRuta_, &QPushButton::clicked, this, &frmConfiguracion::cmdExplorarRuta_Click);
  connect(cmdRutaDefecto_, &QPushButton::clicked, this, &frmConfiguracion::cmdRutaDefecto_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmConfiguracion::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Opens a separate modal window by its registered name. The edits in this dialog stay pending
  // meanwhile and are not saved by it.
  connect(cmdServiciosWeb, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmServiciosWeb"), QStringLiteral("Servicios web")); });

  CargarValoresConfiguracion();
  ui::SecuenciaCarga(this, ui::Divisores{2.5, 2.3});
  setWindowTitle(QStringLiteral("Configuración FERRUMBA"));
}

// Copies a single read of the settings into the controls. Calling it again drops whatever the user
// has changed and not yet saved.
void frmConfiguracion::CargarValoresConfiguracion() {
  const Configuracion c = LeeConfiguracion();
  chkReparaCaracteristicas_->setChecked(c.repararCaracteristicas);
  chkCopiaSeguridadAuto_->setChecked(c.copiaSeguridadAuto);
  // Needed when the stored value is false: the new check box is already unticked,
  // setChecked(false) emits nothing, and the backup controls would stay enabled.
  chkCopiaSeguridadAuto_Click();
  cmbDestinoCopia_->setCurrentIndex(c.copiaSeguridadAutoModo);
  txtRutaCopiaSeguridad_->setText(c.copiaSeguridadAutoRuta);
  txtServidorCorreo_->setText(c.correo.servidor);
  txtPuertoCorreo_->setValue(c.correo.puerto);
  cmbSeguridadCorreo_->setCurrentIndex(c.correo.ssl ? 1 : 0);
  txtUsuarioCorreo_->setText(c.correo.usuario);
  txtClaveCorreo_->setText(c.correo.clave);
  txtNombreRemitente_->setText(c.correo.nombreRemitente);
  txtDireccionRemitente_->setText(c.correo.direccionRemitente);
  txtControladorRegistro_->setText(c.registro.controlador);
  txtOrigenRegistro_->setText(c.registro.origen);
  txtServidorRegistro_->setText(c.registro.servidor);
  txtBaseRegistro_->setText(c.registro.baseDatos);
  txtUsuarioRegistro_->setText(c.registro.usuario);
  txtClaveRegistro_->setText(c.registro.clave);
}

// Ties the mode combo and the two path buttons to the tick. Disabling them does not clear them, so
// mode and path are still saved while the backup is off and reappear when it is turned on again.
void frmConfiguracion::chkCopiaSeguridadAuto_Click() {
  const bool activa = chkCopiaSeguridadAuto_->isChecked();
  // The casts give the braced list one element type; combo and button pointers mixed would not
  // deduce one.
  for (QWidget* w : {static_cast<QWidget*>(cmbDestinoCopia_), static_cast<QWidget*>(cmdExplorarRuta_),
                     static_cast<QWidget*>(cmdRutaDefecto_)})
    w->setEnabled(activa);
}

bool frmConfiguracion::eventFilter(QObject* o, QEvent* e) {
  // Typing in the combo changes nothing; arrow keys still choose.
  if (o == cmbDestinoCopia_ && e->type() == QEvent::KeyPress) {
    // The cast is valid because the event type was tested just before.
    const auto* k = static_cast<QKeyEvent*>(e);
    // Arrows give an empty text, and Tab, Enter or Escape a control character, so they pass
    // through. A letter such as "A" is swallowed before the combo can jump to an entry that starts
    // with it, and so is the space bar, which would open the list. The emptiness test must come
    // first, as at(0) needs a character.
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
  }
  return QDialog::eventFilter(o, e);
}

// Asks again until a writable folder is chosen or the user cancels. Cancelling gives an empty path
// and leaves the present one as it was.
void frmConfiguracion::cmdExplorarRuta_Click() {
  for (;;) {
    const QString carpeta = core::EligeCarpeta(QStringLiteral("Seleccionar carpeta Copia Seguridad"));
    if (carpeta.isEmpty()) return;
    if (core::CompruebaEscrituraCarpeta(carpeta)) {
      // Shown and stored with the platform's separators, so on Windows the slashes become
      // backslashes.
      txtRutaCopiaSeguridad_->setText(QDir::toNativeSeparators(carpeta));
      return;
    }
    core::MuestraInformacion(
        QStringLiteral("No tienes permiso de escritura para esta carpeta / unidad - Selecciona otra"));
  }
}

// Puts the program's own folder in the box; like the other edits, it is stored only by Aceptar.
void frmConfiguracion::cmdRutaDefecto_Click() {
  txtRutaCopiaSeguridad_->setText(QDir::toNativeSeparators(archivos::carpetaPrograma()));
}

// Collects the controls, checks the mail data and saves, and closes only when all of that
// succeeds. On a failure it returns with the dialog open and the input intact, so the user can
// correct it or try again.
void frmConfiguracion::cmdAceptar_Click() {
  Configuracion c;
  c.repararCaracteristicas = chkReparaCaracteristicas_->isChecked();
  c.copiaSeguridadAuto = chkCopiaSeguridadAuto_->isChecked();
  c.copiaSeguridadAutoModo = cmbDestinoCopia_->currentIndex();
  c.copiaSeguridadAutoRuta = txtRutaCopiaSeguridad_->text();
  // Server names, addresses and similar fields lose surrounding blanks, while user names and
  // passwords are taken exactly as typed, since a blank can be part of them.
  c.correo.servidor = txtServidorCorreo_->text().trimmed();
  c.correo.puerto = txtPuertoCorreo_->value();
  c.correo.ssl = cmbSeguridadCorreo_->currentIndex() == 1;
  c.correo.usuario = txtUsuarioCorreo_->text();
  c.correo.clave = txtClaveCorreo_->text();
  c.correo.nombreRemitente = txtNombreRemitente_->text().trimmed();
  c.correo.direccionRemitente = txtDireccionRemitente_->text().trimmed();
  c.registro.controlador = txtControladorRegistro_->text().trimmed();
  c.registro.origen = txtOrigenRegistro_->text().trimmed();
  c.registro.servidor = txtServidorRegistro_->text().trimmed();
  c.registro.baseDatos = txtBaseRegistro_->text().trimmed();
  c.registro.usuario = txtUsuarioRegistro_->text();
  c.registro.clave = txtClaveRegistro_->text();
  // An empty string means the mail data is acceptable; otherwise the text is the reason to show,
  // and nothing has been written yet.
  if (const QString error = CompruebaCorreo(c.correo); !error.isEmpty()) {
    core::MuestraInformacion(error);
    return;
  }
  // A database error brings its own text through mensaje(), while a runtime_error carries bytes
  // that are read as UTF-8. Other exception types are not caught here.
  try {
    GuardaConfiguracion(c);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se pudo guardar la configuración: %1").arg(e.mensaje()));
    return;
  } catch (const std::runtime_error& e) {
    core::MuestraError(QStringLiteral("No se pudo guardar la configuración: %1").arg(QString::fromUtf8(e.what())));
    return;
  }
  accept();
}
