/*
 * Lets the user pick a bitmap from disk and passes it to CopiaHierro under the herd's sigla. The
 * drive box and the folder list both lead to ponCarpeta, which refills the folder and file lists;
 * a change of row in the file list then draws the preview. archivoElegido joins carpeta_ with the
 * current row, so the lists and carpeta_ must change together.
 */
#include "herds/frmModificarHierro.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Hierros.h"
#include "platform/LectorImagen.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

frmModificarHierro::frmModificarHierro(const QString& nombre, const QString& sigla_, QWidget* padre)
    : QDialog(padre), Nombre(nombre), sigla(sigla_) {
  setObjectName(QStringLiteral("frmModificarHierro"));
  // The dialog frees itself once closed: create it with new and read nothing from it afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtNombre_ = ctl::caja("txtNombre");
  txtNombre_->setEnabled(false);
  txtNombre_->setText(Nombre);

  Drive1_ = new QComboBox;
  Drive1_->setObjectName(QStringLiteral("Drive1"));
  for (const QFileInfo& d : QDir::drives()) Drive1_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
  Dir1_ = new QListWidget;
  Dir1_->setObjectName(QStringLiteral("Dir1"));
  // The folder being browsed, in full.
  lblCarpeta_ = new QLabel;
  lblCarpeta_->setObjectName(QStringLiteral("lblCarpeta"));
  lblCarpeta_->setWordWrap(true);
  lblCarpeta_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  File1_ = new QListWidget;
  File1_->setObjectName(QStringLiteral("File1"));
  FOTO_ = new QLabel;
  FOTO_->setObjectName(QStringLiteral("FOTO"));
  FOTO_->setMinimumSize(220, 180);
  FOTO_->setAlignment(Qt::AlignCenter);
  FOTO_->setFrameShape(QFrame::StyledPanel);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(ctl::rotulo(QStringLiteral("Nombre"), txtNombre_));
  cabecera->addWidget(txtNombre_, 1);

  auto* listas = new QVBoxLayout;
  listas->addWidget(Drive1_);
  listas->addWidget(lblCarpeta_);
  listas->addWidget(Dir1_, 1);
  auto* archivos = new QVBoxLayout;
  archivos->addWidget(new QLabel(QStringLiteral("Archivos (*.bmp)")));
  archivos->addWidget(File1_, 1);
  auto* vista = new QVBoxLayout;
  vista->addWidget(new QLabel(QStringLiteral("Previsualización")));
  vista->addWidget(FOTO_, 1);
  auto* centro = new QHBoxLayout;
  centro->addLayout(listas, 2);
  centro->addLayout(archivos, 2);
  centro->addLayout(vista, 3);

  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* pie = ctl::fila({}, {cmdAceptar, cmdSalir});

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("MODIFICAR HIERRO")));
  raiz->addLayout(cabecera);
  raiz->addLayout(centro, 1);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmModificarHierro::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  // activated comes only from the user's choice, also when the same drive is picked again, so the
  // box still leads to the root of its shown drive while the lists stand in another folder.
  connect(Drive1_, &QComboBox::activated, this,
          [this](int i) { ponCarpeta(QDir::fromNativeSeparators(Drive1_->itemText(i))); });
  // ponCarpeta clears Dir1_ and so deletes the item; the path is built in full before the call.
  connect(Dir1_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* it) { ponCarpeta(QDir(carpeta_).absoluteFilePath(it->text())); });
  connect(File1_, &QListWidget::currentRowChanged, this, &frmModificarHierro::muestraVistaPrevia);

  ponCarpeta(CarpetaHierros());
  ui::SecuenciaCarga(this);
}

// A folder that does not exist changes nothing: lists, label and carpeta_ keep the last good one.
void frmModificarHierro::ponCarpeta(const QString& carpeta) {
  QDir d(carpeta);
  if (!d.exists()) return;
  // cleanPath folds the ".." entry: a step up from C:/fotos/hierros arrives as C:/fotos/hierros/..
  // and is stored as C:/fotos.
  carpeta_ = QDir::cleanPath(d.absolutePath());
  lblCarpeta_->setText(QDir::toNativeSeparators(carpeta_));
  Dir1_->clear();
  // NoDotAndDotDot drops the parent entry from the listing, so it is put in by hand, except at a
  // root, which has no parent.
  if (!d.isRoot()) Dir1_->addItem(QStringLiteral(".."));
  Dir1_->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  File1_->clear();
  File1_->addItems(
      d.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  FOTO_->clear();
}

bool frmModificarHierro::eligeArchivo(const QString& nombre) {
  const auto items = File1_->findItems(nombre, Qt::MatchExactly);
  if (items.isEmpty()) return false;
  File1_->setCurrentItem(items.first());
  return true;
}

QString frmModificarHierro::archivoElegido() const {
  const QListWidgetItem* it = File1_->currentItem();
  return it ? QDir(carpeta_).filePath(it->text()) : QString();
}

void frmModificarHierro::muestraVistaPrevia() {
  // Eight pixels less than the label leave room for its frame: at the minimum size of 220 x 180
  // the box is 212 x 172, and an image of 400 x 200 is drawn at 212 x 106.
  const QSize caja = FOTO_->size() - QSize(8, 8);
  const QString ruta = archivoElegido();
  const QImage p = ruta.isEmpty() ? QImage() : imagen::Imagen(ruta, caja);
  if (p.isNull()) {
    FOTO_->clear();
    return;
  }
  FOTO_->setPixmap(QPixmap::fromImage(p.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmModificarHierro::cmdAceptar_Click() {
  const QString elegido = archivoElegido();
  if (elegido.isEmpty()) {
    core::MuestraInformacion(kSinArchivoHierro);
    return;
  }
  QString error;
  switch (CopiaHierro(elegido, sigla, &error)) {
    case CopiaHierroResultado::FaltaGif:
      core::MuestraInformacion(kFaltaGifHierro);
      break;
    case CopiaHierroResultado::Error:
      core::MuestraAviso(error);
      break;
    case CopiaHierroResultado::Copiado:
      break;
  }
  g::carpetaUltimaImagen = QDir::toNativeSeparators(carpeta_ + QLatin1Char('/'));
  if (g::carpetaUltimaImagen.endsWith(QStringLiteral("//")) || g::carpetaUltimaImagen.endsWith(QStringLiteral("\\\\")))
    g::carpetaUltimaImagen.chop(1);
  accept();
}
