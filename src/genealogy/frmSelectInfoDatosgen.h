#pragma once
// The saved genealogical data report definitions, newest first, and the
// summary of one of them.

#include <QDialog>

class QLabel;
class QListWidget;
class QTableWidget;

class frmSelectInfoDatosgen : public QDialog {
  Q_OBJECT
 public:
  explicit frmSelectInfoDatosgen(QWidget* padre = nullptr);

  void CargaListaInformes();
  qint64 actual() const;  // key of the selected definition, 0 with none
  void selecciona(qint64 id);
  void btnAnadir_Click();
  void btnBorrar_Click();
  void btnModificar_Click();
  void cmdImprimir_Click();
  void cmdVerResumen_Click();

  QTableWidget* gridSelecInformes;

 protected:
  bool event(QEvent* e) override;
};

class frmResumenGenInformes : public QDialog {
  Q_OBJECT
 public:
  explicit frmResumenGenInformes(QWidget* padre = nullptr);
  qint64 idInforme = 0;
  void carga();

  QLabel *lblNombre, *lblFecha, *lblObservaciones;
  QTableWidget* gridSelecInformes;
  QListWidget* lstFiltros;
};
