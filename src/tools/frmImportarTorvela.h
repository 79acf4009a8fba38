#pragma once
// Replacing the program's data by an installation of the older program:
// the two folders detected, then the import, after which the program ends
// (a cancelled import changes nothing and the window stays).

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tools {

class frmImportarTorvela : public QDialog {
  Q_OBJECT
 public:
  explicit frmImportarTorvela(QWidget* padre = nullptr);

  // What ends the program after an import (tests replace it).
  static void fijaFinPrograma(std::function<void()> fin);
  // True while a detection still reads the older database.
  bool detectando() const;

 public slots:
  void cmdDetectaTorvela_Click();
  void cmdImportar_Click();

 private:
  void detecta(bool alAbrir);
  static void estado(QLabel* l, const QString& texto, bool rojo);
  QLineEdit *txtRutaTORVELA_, *txtRutaFerrumba_;
  QLabel *lblBDTorvela_, *lblBDFerrumba_;
  QPushButton* cmdImportar_;
  int deteccion_ = 0;   // the latest detection, or edit of a path
  int pendientes_ = 0;  // readings of the older database still running
};

}  // namespace tools
