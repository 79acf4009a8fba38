#pragma once
// Saves the definition of the genealogical data report on screen: a new
// one takes over the definition being designed, a saved one has its header
// rewritten.

#include <QDialog>

class QLineEdit;
class QTextEdit;

namespace ui {
class CajaFecha;
}

class frmGuardarInformeGenealogicos : public QDialog {
  Q_OBJECT
 public:
  explicit frmGuardarInformeGenealogicos(QWidget* padre = nullptr);

  qint64 idInforme = -1;  // after a new save, its key
  QString orden;
  bool Cuartilla = false, Vertical = false, Siete = false, Puntuaciones = false;
  int OrdenPuntuaciones = 0;

  // Fills the boxes of a saved definition; call after setting idInforme.
  void carga();
  void btnAceptar_Click();

  QLineEdit* txtNombre;
  QTextEdit* txtObservaciones;
  ui::CajaFecha* dtFecha;  // empty for a definition stored with no date
};
