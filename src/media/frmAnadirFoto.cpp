/*
 * Dialog that picks a picture file and stores it as a new photo of an animal or in place of an
 * existing one. The opener passes its data as dynamic properties, read at the first show and again
 * on accepting. A choice flows from drive to folder to file list and on to the preview. Accepting
 * hands the file and title to media::AnadeFoto or media::CambiaFoto according to "situacion"; a
 * reported failure keeps the dialog open. However it ends, done sends frmFotos the "Cargar"
 * notice.
 */
#include "media/frmAnadirFoto.h"

#include <QLabel>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/MarcoFoto.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "platform/Archivos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using ui::Etiqueta;

frmAnadirFoto::frmAnadirFoto(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAnadirFoto"));
  // The dialog deletes itself once closed, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  txtNombre = ui::Caja("txtNombre", 0, this);
  txtNombre->setReadOnly(true);
  txtCodGenealogico = ui::Caja("txtCodGenealogico", 0, this);
  txtCodGenealogico->setReadOnly(true);
  txtTitulo = ui::Caja("txtTitulo", 100, this);
  Frame2 = new media::MarcoFoto("Frame2", this);
  Drive1 = new media::ListaUnidades("Drive1", this);
  Dir1 = new media::ListaCarpetas("Dir1", this);
  File1 = new media::ListaArchivos("File1", this);
  File1->fijaPatron(QStringLiteral("*.jpg"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  auto* datos = new QGridLayout;
  datos->addWidget(Etiqueta("lblNombre", QStringLiteral("Nombre"), this), 0, 0);
  datos->addWidget(txtNombre, 0, 1);
  datos->addWidget(Etiqueta("lblCodGen", QStringLiteral("Código Genealogico"), this), 1, 0);
  datos->addWidget(txtCodGenealogico, 1, 1);
  datos->addWidget(Etiqueta("Label1", QStringLiteral("Titulo"), this), 2, 0);
  datos->addWidget(txtTitulo, 2, 1);
  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(datos);
  izquierda->addWidget(Etiqueta("Label2", QStringLiteral("Previsualización"), this));
  izquierda->addWidget(Frame2, 1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(Drive1);
  derecha->addWidget(Dir1, 1);
  derecha->addWidget(File1, 1);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 3);
  cuerpo->addLayout(derecha, 2);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(cmdAceptar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(cuerpo, 1);
  raiz->addLayout(abajo);

  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmAnadirFoto::cmdAceptar_Click);
  connect(File1, &QListWidget::itemClicked, this, &frmAnadirFoto::File1_Click);
  // Covers moving through the list with the keys; itemClicked alone would miss it, while a click
  // on the row already current is seen only by itemClicked.
  connect(File1, &QListWidget::currentItemChanged, this, &frmAnadirFoto::File1_Click);
  connect(Dir1, &media::ListaCarpetas::cambiada, this, [this](const QString& r) { File1->fijaRuta(r); });
  connect(Drive1, &media::ListaUnidades::cambiada, this, [this](const QString& raiz) {
    // A failed fijaRuta leaves Dir1 on its former folder, so returning here keeps File1 in step
    // with it.
    if (!Dir1->fijaRuta(raiz)) {
      core::MuestraInformacion(QStringLiteral("La unidad no esta disponible"));
      return;
    }
    File1->fijaRuta(Dir1->ruta());
  });
  ui::SecuenciaCarga(this);
  ui::CentraFormulario(this);
}

void frmAnadirFoto::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event can come more than once; loading again would overwrite the title typed and the
  // folder chosen. Loading waits for the show because the properties are not yet set in the
  // constructor.
  if (cargado_) return;
  cargado_ = true;
  Form_Load();
}

void frmAnadirFoto::irA(const QString& carpeta) {
  // The remembered folder may be gone or its drive unplugged; the home folder then takes its
  // place.
  if (!Dir1->fijaRuta(carpeta)) Dir1->fijaRuta(QDir::homePath());
  // Setting Dir1 from code emits no cambiada, so the other two lists are moved by hand. Both use
  // Dir1->ruta() and not carpeta, since the fallback may have changed the folder.
  File1->fijaRuta(Dir1->ruta());
  Drive1->situaEn(Dir1->ruta());
}

void frmAnadirFoto::Form_Load() {
  irA(g::carpetaUltimaImagen.isEmpty() ? QDir::homePath() : g::carpetaUltimaImagen);
  txtNombre->setText(property("Nombre").toString());
  txtCodGenealogico->setText(property("cg").toString());
  if (property("situacion").toString() == QLatin1String("Editar")) {
    txtTitulo->setText(property("titulo").toString());
    // Replaces the starting folder set above: an edit begins in the program's own fotos folder.
    irA(media::CarpetaFotos());
  }
}

void frmAnadirFoto::File1_Click() {
  const QString n = File1->seleccionado();
  // With nothing selected the last preview stays.
  if (n.isEmpty()) return;
  if (!Frame2->muestra(QDir(File1->ruta()).filePath(n)))
    core::MuestraInformacion(QStringLiteral("No se puede mostrar la imagen: %1").arg(Frame2->error()));
}

void frmAnadirFoto::cmdAceptar_Click() {
  const QString n = File1->seleccionado();
  if (n.isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe seleccionar un archivo de fotografia"));
    return;
  }
  const QString origen = QDir(File1->ruta()).filePath(n);
  const qint32 ficha = property("fichas").toInt();
  try {
    // "Archivo" matters only for an edit: together with the animal it tells CambiaFoto which photo
    // gets the new copy and title.
    if (property("situacion").toString() == QLatin1String("Anadir"))
      media::AnadeFoto(ficha, origen, txtTitulo->text());
    else if (property("situacion").toString() == QLatin1String("Editar"))
      media::CambiaFoto(ficha, property("Archivo").toString(), origen, txtTitulo->text());
  } catch (const media::Error& e) {
    core::MuestraInformacion(e.texto());
    // Returning without accept keeps the title and the selection, so the user can choose another
    // file and try again.
    return;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // Remembered only after the photo is stored; Form_Load starts the next dialog there. "/home/ana"
  // is kept as "/home/ana/".
  g::carpetaUltimaImagen = media::ConBarra(File1->ruta());
  accept();
}

void frmAnadirFoto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter in the drive or folder list only chooses there (the list has
    // already done it); anywhere else it is "Aceptar".
    const QWidget* foco = focusWidget();
    // Dir1 is a container whose inner list takes the focus, hence the ancestor test. File1 is left
    // out, so Enter on a file accepts it.
    if (foco && (foco == Drive1 || Drive1->isAncestorOf(foco) || Dir1->isAncestorOf(foco))) return;
    cmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmAnadirFoto::done(int r) {
  // Both accept and reject end in done, so the notice also goes out after a cancel. It is sent
  // before the base call closes the dialog.
  media::AvisaVentana(QStringLiteral("frmFotos"), QStringLiteral("Cargar"));
  QDialog::done(r);
}
