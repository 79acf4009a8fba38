#pragma once
// What the two farm list windows share: the grid, the marks and place of
// the current farm, the add, modify, delete and accept commands.

#include <QDialog>

#include "platform/Db.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class ListaExplotaciones : public QDialog {
  Q_OBJECT
  // Set by the caller before showing the window.
  Q_PROPERTY(bool modo MEMBER modo_)
 public:
  // True: a picker, with "Aceptar".
  bool modo() const { return modo_; }
  QTableView* grid() const { return grid_; }
  // Re-runs the list's query; the first farm becomes current.
  Q_INVOKABLE void Requery();

 public slots:
  void btnAceptar_Click();
  void cmdAnadir_Click();
  void cmdModificar_Click();
  virtual void cmdEliminar_Click() = 0;

 protected:
  ListaExplotaciones(const char* nombre, bool modo, QWidget* padre);
  virtual db::Snapshot consulta() const = 0;
  // Each time the window becomes active: fresh rows; an empty list offers to
  // add a farm.
  void alActivar();
  void showEvent(QShowEvent* e) override;
  void filaCambiada();
  void vaciaEtiquetas();
  qint32 actual() const;
  QString campoActual(const char* campo) const;
  // Lays out the window; `extra` goes above the grid.
  void monta(const QString& tituloLista, const QString& rotuloMunicipio, const QString& rotuloProvincia,
             QLayout* extra);

  bool modo_;
  bool activado_ = false;
  db::ModeloTabla* modelo_;
  QTableView* grid_;
  QCheckBox *chkPropia_, *chkDefecto_;
  QLabel *lblNomMuni_, *lblNomProvi_;
  QPushButton* btnAceptar_;
};
