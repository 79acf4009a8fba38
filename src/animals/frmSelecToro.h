#pragma once
// Picks a sire or a dam for another window: a searchable, orderable list of
// the animals the caller's condition lets through. The choice goes back in
// g::idFichaSel (-1 when cancelled or the list is empty).

#include <QDate>
#include <QDialog>

#include "animals/SelecToro.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmSelecToro : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString sexo MEMBER sexo)
  Q_PROPERTY(bool Todos MEMBER Todos)
  Q_PROPERTY(QDate fecha MEMBER fecha)

 public:
  explicit frmSelecToro(QWidget* padre = nullptr);

  // Set by the caller before showing the window.
  animals::CondicionSeleccion Cond;
  QString sexo;
  QDate fecha;  // reference date of the calving check
  bool Todos = false;

  // Builds the first list (runs when the window is first shown).
  void Form_Load();
  void btnAceptar_Click();
  void btnBuscar_Click();
  void btnBuscarCrotal_Click();
  void btnBuscarNumero_Click();
  // The listed rows and the current one (-1 when none).
  const db::Snapshot& lista() const;
  int filaActual() const;
  void ponFila(int fila);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PreparaConsulta();
  void carga(animals::OrdenSeleccion orden);

  animals::CondicionSeleccion actual_;
  animals::AlcanceSeleccion alcance_ = animals::AlcanceSeleccion::Ganaderia;
  bool cargada_ = false;
  db::ModeloTabla* modelo_;
  QTableView* gridFichas_;
  QLineEdit *txtNombre_, *txtCrotal_, *txtNumero_;
  QCheckBox *ckMuertos_, *ckTodos_;
  QRadioButton *O_Fecha_Nac_, *O_Nombre_, *opNumero_;
};
