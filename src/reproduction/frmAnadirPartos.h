#pragma once
// Declaring calvings: the calves and abortions of the herd are entered one by
// one into a list and saved together.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace db {
class ModeloTabla;
}

namespace animals {
class CajasPelo;
struct CondicionSeleccion;
}

namespace reproduction {

class frmAnadirPartos : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 VL_A_FichasP MEMBER VL_A_FichasP)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmAnadirPartos(QWidget* padre = nullptr);
  ~frmAnadirPartos() override;

  qint32 VL_A_FichasM = -1;
  qint32 VL_A_FichasP = -1;
  qint32 idDestinoCria = -1;
  QString nombreExplotacion, municipioExplotacion, idProvincia;

  void btnAnadir_Click();
  void btnEliminar_Click();
  void btnGrabar_Click();
  void btnSalir_Click();
  void cmdExit_Click();
  void btnDestino_Click();
  void cmdCaracteristicas_Click();
  void txtNumeroId_LostFocus();
  void MuestraPulsar(bool mostrar);
  int filasCria() const;
  // Dam and sire.
  void btnMadre_Click();
  void btnPadre_Click();
  void BuscaMadre(bool porCrotal);
  void BuscaPadrePorNumero();
  void CompruebaDatosCompletos();
  // The preview of what the calf inherits from the parent chosen by
  // opMadre / opPadre; kept as it is while that parent is unknown.
  void MuestraCaracteristicasHeredables();
  QString padreAutomatico;  // calf rows of the list

  QDateEdit *dtFechaNacimiento, *dtFechaAlta, *dtFechaBaja;
  QComboBox* cbSexo;
  QLineEdit *txtNumeroId, *txtNombre, *txtCrotalAnt, *txtNumeroExtremadura, *txtDestino, *txtDocumSanitario;
  QLineEdit *txtNumHembra, *txtCrotalHembra, *txtNumMacho;
  QTableWidget *gridRazas, *gridToros;
  QCheckBox *chkReproductor, *ckDeclarado, *chkAborto;
  QLabel *lblResenas, *lblCodDestino, *lblDestino, *lblFBaja, *lblPulsar;
  QLabel *lblSiglaM, *lblNombreM, *lblIdenMadre, *lblSiglaP, *lblNombreP, *lblIdenPadre, *lblCrotalMacho;
  QRadioButton *opMadre, *opPadre;
  QTableView* gridCaracteristicas;
  db::ModeloTabla* DC_Caracteristicas;
  QPushButton *btnAnadir, *cmdPulsar, *btnEliminar, *btnGrabar, *btnSalir, *cmdExit, *btnDestino, *cmdCaracteristicas,
      *cmdSelecExplotacion, *cmdAyuda, *btnMadre, *btnPadre;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // Leaving asks first, whichever way (Salir, Ctrl+S, Esc, the close box).
  void reject() override;

 private:
  // The keys the window sees before its controls.
  bool tecla(QKeyEvent* k, QWidget* foco);
  QStringList celdas(int fila) const;
  void descartaProvisionales();
  bool pregunteSalir();
  void txtDestino_Change();
  qint32 eligeEnSelector(const animals::CondicionSeleccion& c, const QString& sexo, const QString& titulo,
                         bool todos);
  void tomaMadre();
  void MuestraPadre();
  void borraPadre();

  animals::CajasPelo* pelo_;
  QTimer* Timer1;
  bool grabado_ = false;
};

}  // namespace reproduction
