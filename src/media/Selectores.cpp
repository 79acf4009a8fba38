/*
 * Three list widgets that a picker window puts together: the machine's volumes, the subfolders of
 * a folder, and the files of a folder that match some patterns. They do not know each other. The
 * drive and folder lists emit cambiada when the user activates a row, and the window hands the
 * path on with the next list's fijaRuta. Calls from code (situaEn, fijaRuta) emit nothing, so the
 * caller must then bring the other lists into step itself.
 */
#include "media/Selectores.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Volumenes.h"

namespace media {

ListaUnidades::ListaUnidades(const char* nombre, QWidget* padre) : QComboBox(padre) {
  setObjectName(QString::fromLatin1(nombre));
  for (const vol::Volumen& v : vol::proveedor().volumenes()) addItem(vol::TextoUnidad(v), v.raiz);
  connect(this, &QComboBox::activated, this, [this] { emit cambiada(raiz()); });
}

void ListaUnidades::situaEn(const QString& ruta) {
  // The volumes are listed once, in the constructor; a root that is not among them gives -1 and
  // the choice stays as it was.
  const QString r = vol::proveedor().volumen(ruta).raiz;
  const QSignalBlocker b(this);
  const int i = findData(r);
  if (i >= 0) setCurrentIndex(i);
}

ListaCarpetas::ListaCarpetas(const char* nombre, QWidget* padre) : QWidget(padre) {
  setObjectName(QString::fromLatin1(nombre));
  rotulo_ = new QLabel(this);
  rotulo_->setObjectName(QStringLiteral("lblRutaCarpeta"));
  rotulo_->setWordWrap(true);
  lista_ = new QListWidget(this);
  lista_->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Lista"));
  lista_->setIconSize(QSize(16, 16));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(rotulo_);
  l->addWidget(lista_, 1);
  connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
    // fijaRuta clears the list and so deletes the activated item; its path is copied out first,
    // and the item must not be used afterwards.
    if (fijaRuta(i->data(Qt::UserRole).toString())) emit cambiada(ruta_);
  });
}

bool ListaCarpetas::fijaRuta(const QString& ruta) {
  QDir d(ruta);
  // An empty path is refused because QDir would take it as the working directory. The tests come
  // before any change, so a refusal keeps the old path, label and rows.
  if (ruta.isEmpty() || !d.exists() || !d.isReadable()) return false;
  ruta_ = QDir::cleanPath(d.absolutePath());
  rotulo_->setText(QDir::toNativeSeparators(ruta_));
  lista_->clear();
  QDir arriba(ruta_);
  // cdUp fails at a root, which therefore gets no ".." row; "/media/usb" gets one that leads to
  // "/media".
  if (arriba.cdUp()) {
    auto* i = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."), lista_);
    i->setData(Qt::UserRole, arriba.absolutePath());
  }
  for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* i = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), f.fileName(), lista_);
    i->setData(Qt::UserRole, f.absoluteFilePath());
  }
  return true;
}

ListaArchivos::ListaArchivos(const char* nombre, QWidget* padre) : QListWidget(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setIconSize(QSize(16, 16));
}

void ListaArchivos::fijaPatron(const QString& patron) {
  // "*.jpg;*.png" gives two patterns; an empty text gives none, and then every file is listed.
  patrones_ = patron.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // Lists again, so the pattern may be set before or after the folder.
  if (!ruta_.isEmpty()) fijaRuta(ruta_);
}

void ListaArchivos::fijaRuta(const QString& ruta) {
  ruta_ = ruta;
  clear();
  if (ruta.isEmpty()) return;
  QDir d(ruta);
  d.setNameFilters(patrones_);
  for (const QString& n : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), n));
}

QString ListaArchivos::seleccionado() const {
  const QListWidgetItem* i = currentItem();
  // The current row can be unselected, so being current is not enough to count as chosen.
  return i && i->isSelected() ? i->text() : QString();
}

bool ListaArchivos::selecciona(const QString& nombre) {
  const auto r = findItems(nombre, Qt::MatchExactly);
  if (r.isEmpty()) return false;
  setCurrentItem(r.first());
  return true;
}

QString ConBarra(const QString& carpeta) {
  return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

}  // namespace media
