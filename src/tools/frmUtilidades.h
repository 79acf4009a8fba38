#pragma once
// The utilities menu: two columns of commands, each a small square button
// with its caption beside it, the progress panel of the uploads, a busy
// panel and the public values the farm picker and the date prompt write.

#include <QDate>
#include <QDialog>
#include <atomic>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

class frmUtilidades : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int id_explotacion MEMBER id_explotacion)
  Q_PROPERTY(bool eleccionExplotacion MEMBER eleccionExplotacion)
  Q_PROPERTY(bool cerrado MEMBER cerrado)
  Q_PROPERTY(QDate fecha MEMBER fecha)

 public:
  explicit frmUtilidades(QWidget* padre = nullptr);

  int id_explotacion = 0;
  bool eleccionExplotacion = false;
  bool cerrado = false;
  QDate fecha;
  // The cancel request of the running upload; both names are one flag.
  std::atomic<bool> bCancelarProceso{false};
  std::atomic<bool>& bCancelarSubida = bCancelarProceso;

  QWidget* progreso() const { return progreso_; }
  QProgressBar* barraProgreso() const { return barraProgreso_; }
  QLabel* lblAccion() const { return lblAccion_; }
  QLabel* lblPorcentaje() const { return lblPorcentaje_; }
  QWidget* Picture1() const { return picture1_; }
  QProgressBar* ProgressBar1() const { return progressBar1_; }
  QTimer* Timer1() const { return timer1_; }
  QMenu* mnuSubida() const { return mnuSubida_; }

 public slots:
  void cmdCopiarCalificaciones_Click();
  void cmdAsignar_Click();
  void cmdDuplicados_Click();
  void cmdAperturaLibro_Click();
  void cmdBorrar_Click();
  void cmdEliminaCaracteristicas_Click();
  void cmdComprobarCaracteristicas_Click();
  void Command1_Click();
  void cmdIncidenciasGREMIA_Click();
  void cmdResolucion_Click() {}
  void cmdInformacionIpad_Click();
  void cmdCancelar_Click();
  void cmdAyuda_Click();
  void Timer1_Timer();

 private:
  QWidget* progreso_;
  QProgressBar* barraProgreso_;
  QLabel *lblAccion_, *lblPorcentaje_;
  QWidget* picture1_;
  QProgressBar* progressBar1_;
  QTimer* timer1_;
  QMenu* mnuSubida_;
};
