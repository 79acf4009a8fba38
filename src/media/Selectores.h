#pragma once
// The drive, folder and file lists of the media windows: a drive list of
// the machine's volumes, a folder list that enters a folder on a double
// click, and a file list of one folder filtered by patterns.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace media {

class ListaUnidades : public QComboBox {
  Q_OBJECT
 public:
  explicit ListaUnidades(const char* nombre, QWidget* padre = nullptr);
  // The drive as shown ("/media/usb [FOTOS]").
  QString texto() const { return currentText(); }
  // The root of the chosen drive.
  QString raiz() const { return currentData().toString(); }
  // Chooses the drive that holds the path (without it counting as a change
  // by the user).
  void situaEn(const QString& ruta);
 signals:
  void cambiada(const QString& raiz);
};

class ListaCarpetas : public QWidget {
  Q_OBJECT
 public:
  explicit ListaCarpetas(const char* nombre, QWidget* padre = nullptr);
  QString ruta() const { return ruta_; }
  // Lists the folder; false, with the list unchanged, when it cannot be read.
  bool fijaRuta(const QString& ruta);
  QListWidget* lista() const { return lista_; }
 signals:
  void cambiada(const QString& ruta);

 private:
  QLabel* rotulo_;
  QListWidget* lista_;
  QString ruta_;
};

class ListaArchivos : public QListWidget {
  Q_OBJECT
 public:
  explicit ListaArchivos(const char* nombre, QWidget* padre = nullptr);
  // Patterns separated by ';' ("*.jpg"), letter case ignored.
  void fijaPatron(const QString& patron);
  // Lists the folder's plain files that match; "" empties the list.
  void fijaRuta(const QString& ruta);
  QString ruta() const { return ruta_; }
  // The selected file's name, "" when none.
  QString seleccionado() const;
  bool selecciona(const QString& nombre);

 private:
  QString ruta_;
  QStringList patrones_;
};

// A chosen folder with its separator, as remembered for the next picker
// (a root stays as it is).
QString ConBarra(const QString& carpeta);

}  // namespace media
