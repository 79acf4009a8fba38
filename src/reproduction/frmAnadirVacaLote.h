#pragma once
// The cow dialog of the lots window (add a cow to the current lot, or change
// one membership) and the lot dialog (add a lot, or change the current one),
// built on the same pattern: a list with its labels, searches and order,
// and the dates.

#include <QDialog>

#include "platform/Db.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace animals {
class FechaOpcional;
}
namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmLotes;

class DialogoLote : public QDialog {
  Q_OBJECT
 public:
  int filaActual() const;
  void seleccionaFila(int fila);
  void btnBuscar_Click();
  void btnBuscarNumero_Click();
  virtual void btnAceptar_Click() = 0;
  virtual void btnModificar_Click() = 0;

  QDateEdit* dtFechaInicio;
  animals::FechaOpcional* dtFechaFin;
  QLineEdit* txtNombre;
  QLineEdit* txtNumero;

 protected:
  DialogoLote(const QString& nombre, const QString& rotuloNumero, QWidget* padre);
  virtual db::Snapshot lista(bool porNumero) = 0;
  virtual int buscaNumero(const db::Snapshot& s, const QString& texto) = 0;
  void carga(db::Snapshot s);
  void alCambiarFila();
  bool eventFilter(QObject* o, QEvent* e) override;
  static frmLotes* lotes();

  QTableView* gridFichas;
  db::ModeloTabla* fichas_;
  QLabel *lblSigla, *lblSexo, *lblNumero, *lblGuarismo;
  QPushButton *btnAceptar, *btnModificar;
  QRadioButton *O_Nombre, *O_Fecha_Nac;
  bool todas_ = false;  // the list of every herd (after a search)
};

class frmAnadirVacaLote : public DialogoLote {
  Q_OBJECT
  Q_PROPERTY(qint32 VL_A_Vacas_Lote MEMBER VL_A_Vacas_Lote)
 public:
  explicit frmAnadirVacaLote(QWidget* padre = nullptr);
  qint32 VL_A_Vacas_Lote = -1;
  void btnAceptar_Click() override;
  void btnModificar_Click() override;

 protected:
  void showEvent(QShowEvent* e) override;
  db::Snapshot lista(bool porNumero) override;
  int buscaNumero(const db::Snapshot& s, const QString& texto) override;

 private:
  bool preparado_ = false;
};

class frmAnadirLote : public DialogoLote {
  Q_OBJECT
  Q_PROPERTY(qint32 VL_A_Lotes MEMBER VL_A_Lotes)
 public:
  explicit frmAnadirLote(QWidget* padre = nullptr);
  qint32 VL_A_Lotes = -1;
  QLineEdit* txtDestino;
  void btnAceptar_Click() override;
  void btnModificar_Click() override;
  void cmdSelecExplotacion_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  db::Snapshot lista(bool porNumero) override;
  int buscaNumero(const db::Snapshot& s, const QString& texto) override;

 private:
  void vuelveALote();
  bool preparado_ = false;
};

}  // namespace reproduction
