#pragma once
// Registers a new animal or edits the card's current one: identity, parents,
// dates, destino, farm, coat, exit and tienta data, and the register entry of
// a new animal.

#include <QDialog>
#include <QStringList>
#include <QVector>

#include "animals/AltaEjemplar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QDateEdit;

namespace db {
class ModeloTabla;
}

namespace ui {
class CajaFecha;
}

namespace animals {
class CajasPelo;
class FechaOpcional;
}

class frmAltaEjemplar : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool editar MEMBER editar)
  Q_PROPERTY(qint32 VL_A_Explotaciones MEMBER VL_A_Explotaciones)
  Q_PROPERTY(qint32 VL_A_Destinos MEMBER VL_A_Destinos)
  Q_PROPERTY(bool nIdentificacion MEMBER nIdentificacion)
  Q_PROPERTY(bool cg MEMBER cg)
  Q_PROPERTY(bool SiglaMalPuesta MEMBER SiglaMalPuesta)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)

 public:
  explicit frmAltaEjemplar(QWidget* padre = nullptr);

  bool editar = false;
  qint32 VL_A_Explotaciones = -1;
  qint32 VL_A_Destinos = -1;
  bool nIdentificacion = false;
  bool cg = false;
  bool SiglaMalPuesta = false;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
  // The animal to edit when no card is open (the card's current one else).
  qint32 idFicha = 0;

  // Fills the window for its mode; runs once, when it is first shown.
  void Form_Load();
  // The window became active again: the sigla is checked.
  void Form_Activate();
  bool CompruebaDuplicados();
  void ColocaDatosPadre();
  void ColocaDatosMadre();
  void btnGrabar_Click();
  void btnBuscarPadre_Click();
  void btnBuscarMadre_Click();
  void btnBaja_Click();
  void dtTienta_Change();
  void txtNumeroIdentificacion_LostFocus();
  void txtNumero_LostFocus();
  void CompruebaSigla();

  qint32 fichaEditada() const { return VL_A_Fichas; }
  qint32 padre() const { return VL_A_Padre; }
  qint32 madre() const { return VL_A_Madre; }
  QString codCausaBaja() const { return VL_CodCausaBaja; }
  // What the window holds, as the save takes it.
  animals::DatosEjemplar datos() const;

  // Closes without saving, after a question when something was typed.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The keys the window sees before its controls: Ctrl+O saves, Ctrl+S
  // closes as Salir and Esc do, Enter moves on (a line break in the comments).
  bool tecla(QKeyEvent* k, QWidget* foco);
  void construye();
  void CargaRazas();
  void CargaEjemplar(qint32 id);
  void OcultaDatosRegistro(bool ocultar);
  void colocaPadre(qint32 id, QLabel* numero, QLabel* sigla, QLabel* nombre, QLabel* guarismo);
  void buscaPadre(bool madre);
  void abreCatalogo(const QString& nombre, const QString& opcion);
  void ckReproductor_Click();

  qint32 VL_A_Fichas = -1;
  qint32 VL_A_Padre = -1;
  qint32 VL_A_Madre = -1;
  qint32 VL_A_MadreAnterior = 0;
  qint32 VL_A_Ganaderias = -1;
  qint32 VL_A_Bajas = -1;
  QString VL_CodCausaBaja = QStringLiteral("-1");
  qint32 VL_A_Matadero = -1;
  bool cargada_ = false;
  // The controls as the window opened (or started the next animal): leaving
  // asks before dropping what was typed since.
  QStringList inicial_;
  bool salirSinGrabar();

  QLineEdit *txtNombre_, *txtCrotal_, *txtSigla_, *txtNumeroIdentificacion_, *txtNumero_, *txtExpAntiguo_;
  QLineEdit *txtNumeroExtremadura_, *txtProcedencia_, *txtDocumento_;
  QString numeroGuardado_;  // edit mode: Numero as stored
  animals::CajasPelo* pelo_;
  QComboBox *cbSexo_, *cbCausa_;
  QDateEdit *dtFechaNacimiento_, *dtFMovimiento_;
  ui::CajaFecha* dtFechaAlta_;  // empty for an animal entered on no known date
  animals::FechaOpcional *dtFechaBaja_, *DTDestete_, *DTGl2_, *DTGL3_, *DTGL4_, *DTGL5_, *dtTienta_,
      *DTInformeSacrificio_;
  QLabel *lblGanaderia_, *lblSigla_, *lblCausaBaja_, *lblNombreMatadero_, *Label29_, *lblCodDestino_, *lblDestino_;
  QLabel *lblCodExplotacion_, *lblExplotacion_, *lblResenas_;
  QLabel *lblNumeroP_, *lblSiglaP_, *lblGuarismoP_, *lblNombreP_, *lblNumeroM_, *lblSiglaM_, *lblGuarismoM_,
      *lblNombreM_;
  QPlainTextEdit* txtObservaciones_;
  QCheckBox *ckReproductor_, *ckDeclarado_;
  QTableView* gridRazas_;
  db::ModeloTabla* razas_;
  QWidget* bloqueRegistro_;
};
