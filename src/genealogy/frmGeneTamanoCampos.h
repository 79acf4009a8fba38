#pragma once
// The widths of a genealogical data report's columns, in characters of
// the chosen type size, with the room left on the page.

#include <QDialog>

class QLineEdit;
class QTableWidget;

class frmGeneTamanoCampos : public QDialog {
  Q_OBJECT
 public:
  explicit frmGeneTamanoCampos(QWidget* padre = nullptr);

  qint64 idInforme = -1;
  bool Vertical = false, Cuartilla = false, Puntuaciones = false;
  double tam = 0;
  QString NombreInforme;

  // Lists the definition's columns; call after setting the properties.
  void carga();
  void cmdOK_Click();
  void btnAceptar_Click();
  void CalculaTamanoDisponible();

  QTableWidget* gridTamanoCampos;
  QLineEdit *txtTamanoCampos2, *txtDisponible;

 private:
  QVector<qint64> claves_;  // row keys, in column order
  QVector<double> tamanos_;
};
