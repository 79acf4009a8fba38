#pragma once
// The two finders of the lots window: the lots of a sire by his number, the
// lots of a cow by hers; each with the cows of a lot and the calves a cow
// gave in a closed lot. "Seleccionar" hands the lot and cow to frmLotes.

#include <QDialog>

#include "platform/Db.h"

class QLabel;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

// What the twin finders share.
class LocalizaLote : public QDialog {
  Q_OBJECT
 public:
  void cmdSeleccionar_Click();
  // Closes the window at once (with its message) when nothing was found;
  // true when it did.
  bool Form_Activate();
  int filaLote() const;
  int filaVaca() const;
  void seleccionaLote(int fila);
  void seleccionaVaca(int fila);

 protected:
  LocalizaLote(const QString& nombre, bool porVaca, QWidget* padre);
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void cargaLotes(db::Snapshot s);
  void cargaVacas(db::Snapshot s);
  void cargaHijos();
  virtual void carga() = 0;
  virtual void alCambiarPrincipal() = 0;

  db::ModeloTabla* lotes_;
  db::ModeloTabla* vacas_;
  db::ModeloTabla* hijos_;
  QTableView* gridLotes;
  QTableView* gridHembras;
  QTableView* gridHijos;
  bool activado_ = false;
  bool cargado_ = false;
  bool porVaca_;
};

class frmLocalizaSementalLote : public LocalizaLote {
  Q_OBJECT
  Q_PROPERTY(QString numero MEMBER numero)
 public:
  explicit frmLocalizaSementalLote(QWidget* padre = nullptr);
  QString numero;

 protected:
  void carga() override;
  void alCambiarPrincipal() override;
};

class frmLocalizaVacasLote : public LocalizaLote {
  Q_OBJECT
  Q_PROPERTY(qint64 numero MEMBER numero)
 public:
  explicit frmLocalizaVacasLote(QWidget* padre = nullptr);
  qint64 numero = 0;

 protected:
  void carga() override;
  void alCambiarPrincipal() override;
};

}  // namespace reproduction
