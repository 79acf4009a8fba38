/*
 * Lets the user name a folder on a drive and stores it in T_MEDIOS as a new or changed medium. The
 * opener sets situacion, and idMedio when editing, before the dialog is shown, because showEvent
 * reads them to fill the fields. Picking a drive moves the folder list, and the folder list's path
 * is the one that gets saved. If the stored folder cannot be opened, its drive and path are kept
 * aside, and cmdAceptar_Click writes them back unless another folder has been picked meanwhile.
 */
#include "media/frmAnadirFuente.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "platform/Volumenes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using ui::Etiqueta;

namespace {
const QString kUnidadNoLista = QStringLiteral(
    "Si se trata de una lectora de DVD o CD introduzca un disco a leer, en otro caso haga un scandisk de esta unidad "
    "ya que no se puede acceder a ella.");
}

frmAnadirFuente::frmAnadirFuente(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAnadirFuente"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  txtTitulo = ui::Caja("txtTitulo", 100, this);
  txtDescripcion = ui::Caja("txtDescripcion", 0, this);
  Drive1 = new media::ListaUnidades("Drive1", this);
  Dir1 = new media::ListaCarpetas("Dir1", this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* datos = new QGridLayout;
  datos->addWidget(Etiqueta("Label1", QStringLiteral("Nombre de la Fuente"), this), 0, 0);
  datos->addWidget(txtTitulo, 0, 1);
  datos->addWidget(Etiqueta("Label2", QStringLiteral("Descripción"), this), 1, 0);
  datos->addWidget(txtDescripcion, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(btnSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  raiz->addLayout(datos);
  raiz->addWidget(Etiqueta("Label3", QStringLiteral("Seleccione la carpeta definida para este medio"), this));
  raiz->addWidget(Drive1);
  raiz->addWidget(Dir1, 1);
  raiz->addLayout(botones);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmAnadirFuente::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(Drive1, &media::ListaUnidades::cambiada, this, [this](const QString& raiz) {
    // A drive that cannot be opened does not count as a change of folder, so a stored folder kept
    // aside survives the failed attempt.
    if (!Dir1->fijaRuta(raiz)) {
      core::MuestraInformacion(kUnidadNoLista);
      Drive1->situaEn(Dir1->ruta());  // the drive list follows the folder list
      return;
    }
    carpetaCambiada_ = true;
  });
  connect(Dir1, &media::ListaCarpetas::cambiada, this, [this] { carpetaCambiada_ = true; });
  ui::SecuenciaCarga(this);
  ui::CentraFormulario(this);
}

void frmAnadirFuente::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog can get more than one show event; the flag keeps a later one from writing over what
  // the user has typed.
  if (cargado_) return;
  cargado_ = true;
  Dir1->fijaRuta(QDir::currentPath());
  if (property("situacion").toString() == QLatin1String("Editar")) {
    const db::Snapshot m = core::bd().snapshot(QStringLiteral("SELECT * FROM T_MEDIOS WHERE A_MEDIO = ?"),
                                               {property("idMedio").toLongLong()});
    if (!m.vacio()) {
      txtTitulo->setText(core::TextoDeValor(m.campo("TITULO")));
      txtDescripcion->setText(core::TextoDeValor(m.campo("DESCRIPCION")));
      const QString ruta = core::TextoDeValor(m.campo("RUTADIRECTORIO"));
      // The tests run from left to right, so Dir1 is given only a path that is not empty and was
      // found. When the stored path is empty, rutaGuardada_ stays empty too, and accepting then
      // saves the folder on screen.
      if (ruta.isEmpty() || !vol::ExisteConEspera(ruta) || !Dir1->fijaRuta(ruta)) {
        core::MuestraInformacion(kUnidadNoLista);
        unidadGuardada_ = core::TextoDeValor(m.campo("UNIDAD"));
        rutaGuardada_ = ruta;
      }
    }
  }
  Drive1->situaEn(Dir1->ruta());
}

void frmAnadirFuente::cmdAceptar_Click() {
  if (txtTitulo->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("El Titulo no puede estar en blanco."));
    txtTitulo->setFocus();
    return;
  }
  media::Medio m{txtTitulo->text(), txtDescripcion->text(), {}, Dir1->ruta()};
  // Drive and folder from the one folder chosen, so that they always name
  // the same drive.
  m.unidad = vol::TextoUnidad(vol::proveedor().volumen(m.rutaDirectorio));
  // Example: a medium is stored with the folder D:\videos and its disc is out. Changing only the
  // title saves D:\videos again, and not the working folder that the list shows instead.
  if (!rutaGuardada_.isEmpty() && !carpetaCambiada_) {
    m.unidad = unidadGuardada_;
    m.rutaDirectorio = rutaGuardada_;
  }
  try {
    const QString situacion = property("situacion").toString();
    if (situacion == QLatin1String("Alta"))
      media::AnadeMedio(m);
    else if (situacion == QLatin1String("Editar"))
      media::EditaMedio(property("idMedio").toLongLong(), m);
  } catch (const db::Error& e) {
    // A failed write leaves the dialog open with the typed text still in it; accept() is reached
    // only when no database error was raised.
    core::MuestraError(e.mensaje());
    return;
  }
  accept();
}

void frmAnadirFuente::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    cmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}
