#pragma once
// The camada book window: the herd's animals of a guarismo range, filtered,
// ordered and searched; the preview of the current animal's record, its
// printing page by page into the paper book, and the page it stands at.

#include <QDate>
#include <QDialog>
#include <QString>

#include "reports/Camada.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTableView;
namespace db {
class ModeloTabla;
}

class frmSeleccionarVacasCamada : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString GuarismoIni MEMBER GuarismoIni)
  Q_PROPERTY(QString GuarismoFin MEMBER GuarismoFin)
 public:
  explicit frmSeleccionarVacasCamada(QWidget* padre = nullptr);
  QString GuarismoIni, GuarismoFin;
  int nLineasCorvino = reports::camada::kLineasPorPagina;
  bool bImprimirTodo = false;

  QTableView* gridToros;
  QComboBox *cmbEstado, *cmbDestino;
  QRadioButton *O_Numero, *O_Nombre, *O_Crotal;
  QLineEdit *txtGuarismo, *txtCrotal, *txtSexo, *txtBuscaNumero, *txtBuscaNombre;
  QLineEdit *txtAjustaEjemplar, *txtAjustaLinea;
  QDateEdit* dtFechaImpresion;
  QFrame* frVistaPrevia;
  QPlainTextEdit* txtVistaPrevia;
  QMenu* mnuImprimir;

  // The list's current animal (0 when the list is empty).
  qint64 idActual() const;
  void RefrescaVacas();
  void FiltraVacas();
  void BuscaNumero();
  void BuscaNombre();
  void BuscaCrotal();
  void BuscaGuarismo();
  // Preview (imprimir false) or printing of the current animal's record.
  void ImprimeCorvino(bool imprimir, bool nueva);
  void mnuNueva_Click();
  void mnuContinuar_Click();
  void cmdEditarPagina_Click();
  void cmdVerProductos_Click();
  // Checks an adjustment box as leaving it does; false after the message.
  bool ValidaAjuste(QLineEdit* caja);

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void carga(db::Snapshot s);
  void irAFila(int fila);
  bool cargada_ = false;
  db::ModeloTabla* modelo_;
};

// The page dialog: the page at which the animal's record stands.
class frmPaginaCorvino : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(int pag MEMBER pag)
 public:
  explicit frmPaginaCorvino(QWidget* padre = nullptr);
  qint64 id = 0;
  int pag = 0;
  QSpinBox* txtPagina;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};
