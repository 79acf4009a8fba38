/*
 * Declares the dialog for browsing and editing the breeding lots: a grid of lots drives a grid of
 * cows, and the detail panel shows either the sire or a cow. State that other windows may touch is
 * exposed as Qt properties, so they can write it by name without including this header. In this
 * document, frmNuevoLote2 uses that path to hand over the id of the lot it has just written.
 */
#pragma once
// The breeding lots of the herd: lots newest first, the cows of the selected
// lot, the sire or cow detail, the commands, moving cows between lots and the
// consanguinity of the lot's planned matings.

#include <QDialog>

#include "platform/Db.h"

// Forward declarations suffice because the members are pointers; a source file that dereferences
// them has to include the real Qt headers.
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace db {
class ModeloTabla;
}

namespace reproduction {

// The properties use MEMBER without NOTIFY, so a write by name lands straight in the field and
// triggers no reload. Renaming one breaks callers silently, since setProperty with an unknown name
// merely creates a dynamic property.
class frmLotes : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idLote MEMBER idLote)
  Q_PROPERTY(qint32 idHembra MEMBER idHembra)
  Q_PROPERTY(bool flag MEMBER flag)
  Q_PROPERTY(bool bCancelarConsanguinidad MEMBER bCancelarConsanguinidad)
 public:
  explicit frmLotes(QWidget* padre = nullptr);

  // Set by frmNuevoLote2::cmdAceptar_Click through setProperty("idLote", ...) once a new lot is
  // written.
  qint32 idLote = 0;
  qint32 idHembra = 0;
  bool flag = false;
  bool bCancelarConsanguinidad = false;

  // The current lot and cow rows (a field of each), Null when none.
  QVariant campoLote(const QString& campo) const;
  QVariant campoVaca(const QString& campo) const;
  bool hayLote() const;
  bool hayVaca() const;
  int filaLote() const;
  int filaVaca() const;
  void seleccionaLote(int fila);
  void seleccionaVaca(int fila);

  // Reloads both grids as on activation.
  void Form_Activate();
  void CargaLotes(bool filtrado);
  void CargaHembrasLote();
  void RefrescaHembrasSinPosicionar();

 public slots:
  void ConsanguinidadLote();
  void ConsangSolo();

  // Commands.
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdNuevaVaca_Click();
  void btnEliminarVaca_Click();
  void btnModificarVaca_Click();
  void cmdSacaVaca_Click();
  void cmdIncluirVaca_Click();
  void cmdDocumGL1_Click();
  void cmdControlCubriciones_Click();
  void cmdInformeLote_Click();
  void cmdFotos_Click();
  void cmdFotosVaca_Click();
  void cmdFiltrar_Click();
  void cmdQuitarFiltro_Click();
  void cmdBuscar_Click();
  void cmdBuscarNumero_Click();
  void cmdSelecExplotacion_Click();
  void cmdAyuda_Click();
  void cmdConsaguinidad_Click();
  void cmdO_Semental_Click();
  void cmdO_Vaca_Click();
  // Moving cows.
  void btnMover_Click();
  void btnDer_Click();
  void btnIzq_Click();
  void btnIzqTodas_Click();
  void FWCoolButton1_Click();
  void btnCerrar_Click();

  // The help lines of "?".
  static QStringList LineasAyuda();

 protected:
  bool event(QEvent* e) override;
  // Runs only for objects on which this window was installed as a filter; returning true swallows
  // the event.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  db::Database& bd() const;
  void construye();
  void alCambiarLote();
  void alCambiarVaca();
  void MuestraDatosSemental();
  void MuestraDatosVaca();
  void MuestraPanelEjemplar(bool visible);
  void LimpiaDatosEjemplar();
  void muestraFoto(qint32 ficha);
  void llenaPanel(const db::Snapshot& s, int fila, bool esVaca);
  void ponNumVacas();
  // The property names are bare pointers, so pass literals or strings that outlive the call.
  void abrePorNombre(const QString& nombre, const QString& opcion,
                     const QList<QPair<const char*, QVariant>>& propiedades = {});
  bool teclaCtrl(int codigo);
  bool moverUna(int fila, qint32 lote, qint32 semental, const QDate& fecha);

  bool mostrarSemental = true;
  bool mostrarVaca = false;
  bool calculandoConsanguinidad = false;
  qint32 idHembraSeleccionada = 0;
  bool cargando_ = false;

  // These pointers have no initializer and are indeterminate until construction assigns them;
  // nothing may read them earlier.
  QTableView* gridLotes;
  QTableView* gridHembras;
  db::ModeloTabla* lotes_;
  db::ModeloTabla* hembras_;
  QLabel* lblUbicacion;
  QLabel* lblNumVaca;
  QTabWidget* SSTab1;
  QLabel* Imagen;
  QLineEdit* txtBusSexo;
  QLineEdit* txtNumero;
  QLineEdit* txtSexo;
  QLineEdit* txtNombreToro;
  QLineEdit* txtDestinoBus;
  QDateEdit* cmbFechaP;
  QFrame* frMover;
  QTableWidget* gridMover;
  QDateEdit* dtFechaCambio;
  QFrame* frConsanguinidad;
  QLabel* lblEjemplarC;
  QWidget* panelDatos_;
};

}  // namespace reproduction
