#pragma once
// Choice of a new brand picture for a herd: a bitmap with its GIF twin,
// copied into DivHie under the herd's sigla.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class frmModificarHierro : public QDialog {
  Q_OBJECT
 public:
  frmModificarHierro(const QString& nombre, const QString& sigla, QWidget* padre = nullptr);

  QString Nombre;
  QString sigla;

  // The folder the lists show; moving there re-reads them.
  QString carpeta() const { return carpeta_; }
  void ponCarpeta(const QString& carpeta);
  // Chooses a file of the file list by name; false when it is not listed.
  bool eligeArchivo(const QString& nombre);

 public slots:
  void cmdAceptar_Click();

 private:
  void muestraVistaPrevia();
  QString archivoElegido() const;

  QString carpeta_;
  QComboBox* Drive1_;
  QListWidget *Dir1_, *File1_;
  QLabel* lblCarpeta_ = nullptr;
  QLabel* FOTO_;
  QLineEdit* txtNombre_;
};
