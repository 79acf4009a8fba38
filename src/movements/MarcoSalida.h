#pragma once
// The frame the sale, death and slaughter windows share: the herd's living
// animals with their orders and searches, the chosen animals with their
// sanitary document number (and, on a sale, the destination), removal and
// the observations of a candidate.

#include <QList>
#include <functional>

#include "movements/Salidas.h"
#include "movements/VentanaMovimiento.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QVBoxLayout;

namespace movements {

class MarcoSalida : public VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  enum class Tipo { Venta, Muerte, Sacrificio };
  MarcoSalida(const char* nombre, Tipo tipo, QWidget* padre);

  QString nombreExplotacion, municipioExplotacion, idProvincia;

  QTableView* gridCompras() const { return gridCompras_; }
  QTableWidget* gridToros() const { return gridToros_; }
  const QList<AnimalSalida>& elegidos() const { return elegidos_; }
  // The chosen row the boxes and Eliminar act on: the current row of the
  // chosen list (-1 when none).
  int filaElegida() const { return seleccion_; }
  void seleccionaElegido(int fila);

  // Takes the current candidate into the chosen list, where it becomes the
  // chosen row: a double click gives it the boxes' data, Enter and Incluir
  // leave its data empty.
  enum class Modo { DobleClic, Tecla, Incluir };
  void elige(Modo modo = Modo::DobleClic);
  void btnEliminar_Click();
  void btnBaja_Click();
  void btnObserva_Click();
  void cmdSelecExplotacion_Click();
  void buscaCrotal();
  void buscaSexoNumero();
  void buscaNombre();
  void buscaIdentificacion();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // Lays the frame out with the window's own data under the lists.
  void monta(QWidget* datos);
  // The boxes of a chosen animal (document, destination and its picker)
  // are enabled only while one is selected: with none they could hold
  // nothing.
  void BloqueaDatosDestino(bool bloquear, bool limpiar);
  void activaDatosFila();
  void ponPrecio(int fila, const QString& precio);
  void vaciaElegidos();
  void cargaCandidatos();
  // The first chosen row without document (or destination on a sale); -1.
  int primeraIncompleta() const;
  // With rows lacking a document (or destination on a sale), asks whether to go on; on No unlocks the
  // boxes and answers false.
  bool aceptaIncompletos();
  // A warning box with the program's title.
  static void aviso(const QString& texto);
  // Runs the save; a database failure is reported, else the notes and the summary are shown and the
  // chosen list is emptied.
  void graba(const std::function<ResultadoSalida()>& grabacion, const QString& uno, const QString& varios);

  Tipo tipo_;
  QDateEdit* dtFechaBaja_;
  QCheckBox* ckDeclarado_;
  QLineEdit *txtDocumSanitario_, *txtDestino_ = nullptr;
  QPushButton* cmdSelecExplotacion_ = nullptr;

 private:
  void muestraElegidos();
  void quita(int fila);
  void aplicaDestino();
  QString palabra() const;

  OrdenSalida orden_ = OrdenSalida::Ninguno;
  QList<AnimalSalida> elegidos_;
  int seleccion_ = -1;
  bool bloqueados_ = true;
  bool cargando_ = false;
  bool mostrando_ = false;  // the chosen list being refilled
  db::ModeloTabla* modelo_;
  QTableView* gridCompras_;
  QTableWidget* gridToros_;
  QLabel* lblNToros_ = nullptr;
  QLineEdit *txtCrotal_, *txtBusSexo_, *txtBuscaNumero_, *txtNombre_, *txtBusNumIden_ = nullptr;
};

}  // namespace movements
