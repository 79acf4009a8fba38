#pragma once
// The bulk windows that give many animals of the current herd one destino,
// one reproductive state or one breed.

#include "tools/PanelFiltro.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tools {

class frmAsignarDestinos : public VentanaAsignacion {
  Q_OBJECT
  Q_PROPERTY(qint64 codDestino MEMBER codDestino)
  Q_PROPERTY(QString codigoDestino MEMBER codigoDestino)
 public:
  explicit frmAsignarDestinos(QWidget* padre = nullptr);
  qint64 codDestino = 0;   // the picked destino's key, 0 when none
  QString codigoDestino;   // its short code

 public slots:
  void cmdAceptar_Click() override;
  void cmdExplotaciones_Click();

 private:
  QLineEdit* txtDestino_;
  QCheckBox* chkQuitarDestino_;
};

class frmAsignarReproductores : public VentanaAsignacion {
  Q_OBJECT
 public:
  explicit frmAsignarReproductores(QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click() override;

 private:
  QRadioButton *opReproductor_, *OpNoReproductor_;
};

class frmAsignarRaza : public VentanaAsignacion {
  Q_OBJECT
 public:
  explicit frmAsignarRaza(QWidget* padre = nullptr);
  QTableView* gridRazas() const { return gridRazas_; }

 public slots:
  void cmdAceptar_Click() override;
  void gridRazas_DblClick();

 protected:
  bool event(QEvent* e) override;

 private:
  // Reads the lists again and offers to define breeds when there are none;
  // false when the window closed.
  bool refresca();
  db::ModeloTabla* razas_;
  QTableView* gridRazas_;
  bool refrescando_ = false;
};

class frmAsiganrExlotacion : public VentanaAsignacion {
  Q_OBJECT
  Q_PROPERTY(qint64 codExplotacion MEMBER codExplotacion)
  Q_PROPERTY(qint64 codExplotacionOrigen MEMBER codExplotacionOrigen)
 public:
  explicit frmAsiganrExlotacion(QWidget* padre = nullptr);
  qint64 codExplotacion = 0;        // the destination farm, 0 when none
  qint64 codExplotacionOrigen = 0;  // the origin farm, while its box shows a name

 public slots:
  void cmdAceptar_Click() override;
  void cmdSeleccionarEjemplares_Click();

 private:
  // Marks the candidates of the ticked criterion; false when the guarismo
  // range was refused (nothing marked).
  bool marca();
  void abreAyuda(const QString& modo);
  QLineEdit *txtExplotacion_, *txtExplotacionOrigen_;
  QCheckBox* chkQuitarExplotacion_;
};

class frmAsignarGanaderia : public VentanaAsignacion {
  Q_OBJECT
  Q_PROPERTY(qint32 codGanaderiaOrigen MEMBER codGanaderiaOrigen)
  Q_PROPERTY(qint32 codGanaderiaDestino MEMBER codGanaderiaDestino)
 public:
  explicit frmAsignarGanaderia(QWidget* padre = nullptr);
  qint32 codGanaderiaOrigen = 0;
  qint32 codGanaderiaDestino = 0;

 public slots:
  void cmdAceptar_Click() override;
  void cmdSeleccionarEjemplares_Click();
  void cmdAnularSeleccion_Click();

 private:
  void abreAyuda(const QString& origen);
  QLineEdit *txtGanaderiaOrigen_, *txtGanaderiaDestino_;
  QLabel* lblEjemplaresSeleccionados_;
};

}  // namespace tools
