/*
 * Runs the window that stores the app account, registers this computer's name with the web service
 * and sends it an export of the database. AplicaEstadoConfiguracion decides which controls are
 * usable from what is stored, on opening and after each save of the account. The two sending
 * handlers take the account from the text boxes and the service address from fields filled in the
 * constructor, and make their requests through enviaConProgreso. Progress goes to the list
 * lstTareas, and errors are caught in the handlers and shown in the window.
 */
#include "sync/frmAPP.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "sync/ConfigAPP.h"
#include "sync/ExportacionAPP.h"
#include "sync/SubidaAPP.h"
#include "sync/clsMD5.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

namespace {
db::Database& bd() { return db::Database::en(g::rutaBaseDatos); }
QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}
// Runs a request off the interface thread behind the progress dialog.
web::Respuesta enviaConProgreso(const web::Peticion& p, QWidget* padre) {
  web::Respuesta r;
  const bool terminado = ui::ejecutaConProgreso(
      g::tituloAplicacion, QStringLiteral("Conectando con el Servicio Web..."),
      [&](ui::Avance& a) { r = web::envia(p, [&a] { return !a.cancelado(); }); }, padre);
  // After a cancel the reply may still hold part of a result. Marking it as not received, with a
  // reason, lets the callers treat it like a failed request.
  if (!terminado) {
    r.recibida = false;
    r.error = QStringLiteral("Cancelado por el usuario.");
  }
  return r;
}
}  // namespace

frmAPP::frmAPP(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAPP"));
  // Closing the window deletes it, so it has to be made with new and must not be used once closed.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);

  auto* Frame2 = new QGroupBox(QStringLiteral("Datos de Conexión"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* r2 = new QGridLayout(Frame2);
  lblUsuario = etiqueta("lblUsuario", QStringLiteral("Usuario"), Frame2);
  txtUsuario = ui::Caja("txtUsuario", 50, Frame2);
  lblPassword = etiqueta("lblPassword", QStringLiteral("Contraseña:"), Frame2);
  txtPassword = ui::Caja("txtPassword", 50, Frame2);
  txtPassword->setEchoMode(QLineEdit::Password);
  wkGuardarLogin = ui::Boton("wkGuardarLogin", QStringLiteral("Guardar"), Frame2);
  lblReultadoGuardarLogin = etiqueta("lblReultadoGuardarLogin", {}, Frame2);
  lblReultadoGuardarLogin->setWordWrap(true);
  r2->addWidget(lblUsuario, 0, 0);
  r2->addWidget(txtUsuario, 0, 1);
  r2->addWidget(lblPassword, 1, 0);
  r2->addWidget(txtPassword, 1, 1);
  r2->addWidget(wkGuardarLogin, 0, 2, 2, 1);
  r2->addWidget(lblReultadoGuardarLogin, 2, 0, 1, 3);
  raiz->addWidget(Frame2);

  auto* Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* r1 = new QGridLayout(Frame1);
  lblNombreEquipo = etiqueta("lblNombreEquipo", QStringLiteral("Nombrre del equipo:"), Frame1);
  txtNombreEquipo = ui::Caja("txtNombreEquipo", 50, Frame1);
  wkGuardarNombre = ui::Boton("wkGuardarNombre", QStringLiteral("Guardar"), Frame1);
  lblResultadoGuardarNombre = etiqueta(
      "lblResultadoGuardarNombre",
      QStringLiteral("IMPORTANTE: Una vez guardado el nombre dle equipo, YA NO SE PODRÁ MODIFICAR."), Frame1);
  lblResultadoGuardarNombre->setWordWrap(true);
  chkActualizaBD =
      ui::Casilla("chkActualizaBD", QStringLiteral("Actualizar nombre del equipo en Base de Datos"), Frame1, true);
  r1->addWidget(lblNombreEquipo, 0, 0);
  r1->addWidget(txtNombreEquipo, 0, 1);
  r1->addWidget(wkGuardarNombre, 0, 2);
  r1->addWidget(lblResultadoGuardarNombre, 1, 0, 1, 3);
  r1->addWidget(chkActualizaBD, 2, 0, 1, 3);
  raiz->addWidget(Frame1);

  lstTareas = new QListWidget(this);
  lstTareas->setObjectName(QStringLiteral("lstTareas"));
  raiz->addWidget(lstTareas, 1);

  auto* abajo = new QHBoxLayout;
  wkSalir = ui::Boton("wkSalir", QStringLiteral("Salir"), this);
  chkEliminarTemporal = ui::Casilla("chkEliminarTemporal", QStringLiteral("Eliminar archivo temporal"), this, true);
  chkEncriptarPassword = ui::Casilla("chkEncriptarPassword", QStringLiteral("Enviar password encriptado"), this, true);
  wkActualizarAPP = ui::Boton("wkActualizarAPP", QStringLiteral("Actualizar APP"), this);
  // Off until AplicaEstadoConfiguracion, called at the end of this constructor, turns it on.
  wkActualizarAPP->setEnabled(false);
  abajo->addWidget(wkSalir);
  abajo->addStretch(1);
  abajo->addWidget(chkEliminarTemporal);
  abajo->addWidget(chkEncriptarPassword);
  abajo->addStretch(1);
  abajo->addWidget(wkActualizarAPP);
  raiz->addLayout(abajo);

  connect(wkSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(wkGuardarLogin, &QPushButton::clicked, this, &frmAPP::wkGuardarLogin_Click);
  connect(wkGuardarNombre, &QPushButton::clicked, this, &frmAPP::wkGuardarNombre_Click);
  connect(wkActualizarAPP, &QPushButton::clicked, this, &frmAPP::wkActualizarAPP_Click);
  ui::SecuenciaCarga(this, ui::Divisores{1.2, 1.5});

  // AplicaEstadoConfiguracion goes first because it calls CreaTablaAppConfig before the
  // configuration is read. A database error is shown in the window, which still opens, instead of
  // escaping from the constructor.
  try {
    AplicaEstadoConfiguracion();
    const sincro::ConfigAPP c = sincro::LeeConfigAPP(bd());
    // Read once here and kept for the requests, so a change in the stored settings takes effect
    // when the window is opened again.
    wsURL = c.wsURL;
    ws_CreaEquipo = c.wsCrearEquipo;
    ws_SubeBD = c.wsSubidaBD;
  } catch (const std::exception& e) {
    lblResultadoGuardarNombre->setText(QString::fromUtf8(e.what()));
    anota(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
}

void frmAPP::anota(const QString& linea) {
  lstTareas->addItem(linea);
  // Keeps the newest line in view during a long run.
  lstTareas->scrollToBottom();
}

// Starts with the account and name controls off and turns on what the stored state allows: the
// account boxes when nothing is stored, "Editar" when something is, and the name controls too
// while no name is stored.
void frmAPP::AplicaEstadoConfiguracion() {
  for (QWidget* w : std::initializer_list<QWidget*>{lblUsuario, txtUsuario, lblPassword, txtPassword, wkGuardarLogin,
                                                   lblNombreEquipo, txtNombreEquipo, wkGuardarNombre})
    w->setEnabled(false);
  // Each way out of this method leaves the update button on; wkGuardarLogin_Click relies on this
  // to get it back after a save.
  wkActualizarAPP->setEnabled(true);
  auto ofrece = [this] {
    for (QWidget* w : std::initializer_list<QWidget*>{lblUsuario, txtUsuario, lblPassword, txtPassword, wkGuardarLogin})
      w->setEnabled(true);
  };
  if (!sincro::CreaTablaAppConfig(bd())) return ofrece();
  const sincro::ConfigAPP c = sincro::LeeConfigAPP(bd());
  // All three must be empty to count as not configured. A stored user without a computer name goes
  // on below, where the name can be entered.
  if (c.nombreEquipo.isEmpty() && c.usuario.isEmpty() && c.password.isEmpty()) return ofrece();
  txtUsuario->setText(c.usuario);
  txtPassword->setText(c.password);
  wkGuardarLogin->setEnabled(true);
  // The caption is also the state that wkGuardarLogin_Click reads to choose between unlocking the
  // boxes and saving them.
  wkGuardarLogin->setText(QStringLiteral("Editar"));
  if (c.nombreEquipo.isEmpty()) {
    lblNombreEquipo->setEnabled(true);
    txtNombreEquipo->setEnabled(true);
    wkGuardarNombre->setEnabled(true);
    wkGuardarNombre->setVisible(true);
  } else {
    // With a name stored, its box stays disabled and the save button is hidden, so the name can be
    // seen but not changed.
    txtNombreEquipo->setText(c.nombreEquipo);
    wkGuardarNombre->setVisible(false);
    wkActualizarAPP->setEnabled(true);
  }
}

void frmAPP::wkGuardarLogin_Click() {
  // Off while the account is being edited, so that no export goes out with half-typed data. It
  // comes back when a save reaches AplicaEstadoConfiguracion.
  wkActualizarAPP->setEnabled(false);
  try {
    // One button does two jobs, told apart by its caption, so a change of that text must be made
    // here too. Under "Editar" a click reloads the stored values and unlocks the boxes; under
    // "Guardar" it saves them.
    if (wkGuardarLogin->text() == QLatin1String("Editar")) {
      const sincro::ConfigAPP c = sincro::LeeConfigAPP(bd());
      txtUsuario->setText(c.usuario);
      txtPassword->setText(c.password);
      // The name box is handed over with the account when saving, so it is reloaded too and the
      // stored name goes back unchanged.
      txtNombreEquipo->setText(c.nombreEquipo);
      for (QWidget* w : std::initializer_list<QWidget*>{lblUsuario, txtUsuario, lblPassword, txtPassword})
        w->setEnabled(true);
      wkGuardarLogin->setText(QStringLiteral("Guardar"));
      wkGuardarNombre->setVisible(false);
      return;
    }
    // An empty box stops the save and leaves the caption at "Guardar", so the next click tries
    // again.
    if (txtUsuario->text().isEmpty() || txtPassword->text().isEmpty()) {
      lblReultadoGuardarLogin->setText(QStringLiteral("Debe cumplimentar usuario y contraseña facilitados"));
      return;
    }
    sincro::GuardaCredencialesAPP(bd(), txtNombreEquipo->text(), txtUsuario->text(), txtPassword->text());
    lblReultadoGuardarLogin->setText(QStringLiteral("Se ha guardado correctamente usuario y contraseña en Base de Datos"));
    wkGuardarLogin->setText(QStringLiteral("Editar"));
    // Locks the account boxes again and, while no computer name is stored, opens the name controls
    // for the next step.
    AplicaEstadoConfiguracion();
  } catch (const std::exception& e) {
    lblReultadoGuardarLogin->setText(QString::fromUtf8(e.what()));
  }
}

void frmAPP::wkGuardarNombre_Click() {
  const QString nombre = txtNombreEquipo->text();
  if (nombre.isEmpty()) {
    lblResultadoGuardarNombre->setText(QStringLiteral("Debe introducir un nombre de equipo"));
    return;
  }
  lstTareas->clear();
  anota(QStringLiteral("--> Establecer Nombre del equipo: Iniciando llamada a Servicio Web"));
  try {
    const QString clave = sincro::ClaveParaEnvio(txtPassword->text(), chkEncriptarPassword->isChecked());
    const web::Respuesta r =
        enviaConProgreso(sincro::PeticionEquipo(wsURL, ws_CreaEquipo, txtUsuario->text(), clave, nombre), this);
    // An empty text means that the service accepted the name. Otherwise it is the reason, and
    // returning here keeps a refused name out of the database.
    const QString rechazo = sincro::RechazoEquipo(r);
    if (!rechazo.isEmpty()) {
      anota(rechazo);
      return;
    }
    anota(QStringLiteral("--> Respuesta Servicio Web: ") + sincro::CabezaRespuesta(r.cuerpo));
    // With the box unticked the service knows the name but the database does not, so the window
    // will offer the name controls again the next time it is opened.
    if (chkActualizaBD->isChecked()) {
      anota(QStringLiteral("Actualizando Nombre Equipo en Base de Datos -> ") + nombre);
      sincro::GuardaNombreEquipoAPP(bd(), nombre);
      anota(QStringLiteral("Actualizado Nombre Equipo en Base de Datos -> ") + nombre);
    }
    wkGuardarNombre->setVisible(false);
  } catch (const std::exception& e) {
    lblResultadoGuardarNombre->setText(QString::fromUtf8(e.what()));
    anota(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
}

void frmAPP::wkActualizarAPP_Click() {
  // The boxes are checked and not the database, because the request below is built from their
  // text.
  if (txtUsuario->text().isEmpty() || txtPassword->text().isEmpty()) {
    lblResultadoGuardarNombre->setText(QStringLiteral("Debe existir un usuario y contraseña definidos"));
    return;
  }
  lstTareas->clear();
  anota(QStringLiteral("Creando archivo de exportación..."));
  const QString carpeta = archivos::carpetaPrograma() + QLatin1Char('/');
  // The range and the database path are fetched before the work starts, so the export runs on
  // fixed copies.
  const sincro::RangoGuarismos rango = sincro::RangoDeVentanaAPP();
  const QString rutaBase = g::rutaBaseDatos;
  sincro::ResultadoAPP hecho;
  try {
    const QString nombre = sincro::NombreFicheroAPP(bd(), QDateTime::currentDateTime());
    // A false result means that the user stopped the export. hecho is then replaced as a whole, so
    // that no path left in it is taken for a finished file.
    if (!ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("Creando archivo de exportación..."),
                                [&](ui::Avance& a) {
                                  hecho = sincro::EscribeFicheroAPP(
                                      db::Database::en(rutaBase), carpeta + nombre, rango,
                                      [&a](const QString& t) { a.rotulo(QStringLiteral("Procesando ") + t + "..."); },
                                      {}, &a);
                                },
                                this))
      hecho = {false, QStringLiteral("Proceso cancelado. No se ha creado ningún archivo.")};
  } catch (const std::exception& e) {
    hecho = {false, QStringLiteral("Error: ") + QString::fromUtf8(e.what())};
  }
  if (!hecho.correcto) {
    anota(hecho.texto);
    return;
  }
  // texto has two meanings: the path of the written file when correcto is true, and the message
  // logged just above when it is not.
  const QString ruta = hecho.texto;
  anota(QDir::toNativeSeparators(ruta) + QStringLiteral(" creado correctamente."));
  anota(QStringLiteral("Enviando archivo a WebService..."));
  anota(QStringLiteral("--> Cargando archivo en memoria.."));
  // Sending has its own try block, so that a failure here still goes on to deal with the exported
  // file at the end.
  try {
    if (!QFile::exists(ruta)) throw std::runtime_error("No se puede leer el archivo.");
    anota(QStringLiteral("--> Archivo cargado correctamente"));
    anota(QStringLiteral("--> Iniciando llamada a Servicio Web"));
    const QString clave = sincro::ClaveParaEnvio(txtPassword->text(), chkEncriptarPassword->isChecked());
    const web::Respuesta r =
        enviaConProgreso(sincro::PeticionSubida(wsURL, ws_SubeBD, ruta, txtUsuario->text(), clave), this);
    // Turns a failed or cancelled request into an exception, so that it is reported in the same
    // place as a missing file. toStdString gives UTF-8, which fromUtf8 reads back with its accents
    // intact.
    if (!r.correcta()) throw std::runtime_error(r.error.toStdString());
    anota(QStringLiteral("--> Respuesta Servicio Web: ") + sincro::CabezaRespuesta(r.cuerpo));
  } catch (const std::exception& e) {
    lblResultadoGuardarNombre->setText(QString::fromUtf8(e.what()));
    anota(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
  // Reached after a failed send as well as a good one: with the box ticked the file goes in both
  // cases, and a new try writes a new export.
  if (chkEliminarTemporal->isChecked()) {
    anota(QStringLiteral("Eliminando fichero temporal: ") + QDir::toNativeSeparators(ruta));
    // A failed deletion is only logged, and the file stays in the program folder.
    if (QFile::remove(ruta))
      anota(QStringLiteral("--> Fichero eliminado correctamente."));
    else
      anota(QStringLiteral("Error: No se ha podido eliminar el fichero temporal."));
  } else {
    anota(QStringLiteral("Se ha dejado el Fichero temporal en la sigiente ruta: ") + QDir::toNativeSeparators(ruta));
  }
}
