#pragma once
// The production report road: set-up, cow picker, menu and viewer, and the
// two small windows that no command opens.

#include <QDialog>

#include "reports/Produccion.h"
#include "ui/SelectorEjemplares.h"
#include "ui/VisorInforme.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;
namespace db {
class ModeloTabla;
}

class frmConfInfoProduccion : public QDialog {
  Q_OBJECT
 public:
  explicit frmConfInfoProduccion(QWidget* padre = nullptr);
  QComboBox* cmbDestino;
  QRadioButton *optVivas, *optTodas;
  QLineEdit* txtAnosPartos;
  QSpinBox* ntAnos;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};

// The cows of the work table (mark selgen); Imprimir opens the menu with
// the set-up's values.
class frmEjemplaresInformeGuarismos : public reports::SelectorEjemplares {
  Q_OBJECT
  Q_PROPERTY(QString txtDestino MEMBER txtDestino)
  Q_PROPERTY(int anosparto MEMBER anosparto)
  Q_PROPERTY(int anos MEMBER anos)
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmEjemplaresInformeGuarismos(QWidget* padre = nullptr);
  QString txtDestino;
  int anosparto = 3;
  int anos = 5;
  QString modo = QStringLiteral("NoGuarismo");
  void cmdImprimir_Click();

 protected:
  QPair<QString, db::Params> filtroPropio() const override;
};

class frmMenuProduccion : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString txtDestino MEMBER txtDestino)
  Q_PROPERTY(int anosparto MEMBER anosparto)
  Q_PROPERTY(int anos MEMBER anos)
 public:
  explicit frmMenuProduccion(QWidget* padre = nullptr, const QDate& hoy = QDate::currentDate());
  QString txtDestino;
  int anosparto = 3;
  int anos = 5;
  QString modo;

  QRadioButton *optInformeAnosNacimiento, *optInformeGMOsNacimiento, *o_Sementales_Codigo, *o_Sementales_Fecha_Inicio,
      *O_CodGen, *O_Tasa;
  QLineEdit *txtAnoNacimientoHasta, *txtGMONacimientoHasta;
  QCheckBox* chkFiltroPorSemental;
  QTableView* gridSemental;

  void CargaLotesProduccion();
  // The lot of the filter when ticked: the current row of the lot list.
  std::optional<reports::LoteProduccion> loteElegido() const;
  // Checks, computes and builds the viewer; nullptr after a refusal.
  QWidget* preparaInforme();
  void btnImprimir_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::ModeloTabla* lotes_;
  bool cargada_ = false;
};

class frmInformeProduccion : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeProduccion(QWidget* padre = nullptr);
  reports::DatosInformeProduccion datos;
  // "&Guardar en PDF"; the file written, or "" (cancelled, or the failure told).
  QString GuardaPdf();
};

class frmHembrasDisponibles : public QDialog {
  Q_OBJECT
 public:
  explicit frmHembrasDisponibles(QWidget* padre = nullptr);
  void CargaHembrasDisponibles();
  QTableView* gridSelecEjemplares;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::ModeloTabla* modelo_;
  bool cargada_ = false;
};

class frmConfInformeProduccion : public QDialog {
  Q_OBJECT
 public:
  explicit frmConfInformeProduccion(QWidget* padre = nullptr);
};

// The empty-cows / sire-index reports and the short production list; the
// caller sets `opciones` (or `anos` and `orden`) before showing them.
class frmInformeGuarismoProduccion : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeGuarismoProduccion(QWidget* padre = nullptr, bool agrupado = true);
  reports::OpcionesGuarismo opciones;

};

class frmInformeAbreviado : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeAbreviado(QWidget* padre = nullptr);
  int anos = 5;
  reports::OrdenProduccion orden = reports::OrdenProduccion::GuarismoNumero;
};
