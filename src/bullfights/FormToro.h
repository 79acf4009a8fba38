#pragma once
// The bull form: one design for adding a bull to a bullfight
// (frmLidiasGrandes2) and editing a stored one (frmLidiasGrandes3).

#include "bullfights/ToroLidia.h"
#include "lookup/Ventana.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
namespace db {
class ModeloTabla;
}
namespace ui {
class ListaEleccion;
}

namespace bullfights {

// The boxes both bull windows share, read into the save's data, with the
// destino held.
void LeeCajasToro(DatosToro& d, const QLineEdit* euros, const QLineEdit* pesoVivo, const QLineEdit* pesoCanal,
                  const QLineEdit* orden, const QCheckBox* indultado, const QPlainTextEdit* obserAnimal,
                  const QPlainTextEdit* observTorero, const QLineEdit* cVideo);

class FormToro : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString opcion MEMBER opcion)
  Q_PROPERTY(qint64 ficha MEMBER ficha)
  Q_PROPERTY(qint64 idLidia MEMBER idLidia)
  Q_PROPERTY(QString sLlamada MEMBER sLlamada)
  Q_PROPERTY(QString cg MEMBER cg)
  Q_PROPERTY(qint64 codDestino MEMBER codDestino)
  Q_PROPERTY(QString codTorero MEMBER codTorero)
  Q_PROPERTY(QString codTrofeoToro MEMBER codTrofeoToro)
  Q_PROPERTY(QString codTrofeoTorero MEMBER codTrofeoTorero)
  Q_PROPERTY(qint64 idExplotacionDest MEMBER idExplotacionDest)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
  Q_PROPERTY(qint64 idExplotacion MEMBER idExplotacion)
  Q_PROPERTY(qint64 VL_A_Toros_Lidia MEMBER VL_A_Toros_Lidia)

 public:
  FormToro(const char* nombre, bool alta, QWidget* padre);

  QString opcion;
  qint64 ficha = -1;
  qint64 idLidia = -1;
  QString sLlamada;
  QString cg;
  qint64 codDestino = -1;
  QString codTorero = QStringLiteral("-1"), codTrofeoToro = QStringLiteral("-1"),
          codTrofeoTorero = QStringLiteral("-1");
  qint64 idExplotacionDest = -1;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
  qint64 idExplotacion = 0;
  qint64 VL_A_Toros_Lidia = -1;

  // Shows the destino of that key (none when there is no such destino).
  void DameDestino(qint64 idDestino);
  // Takes an animal of the candidates' query (current row of rs); with
  // conNumero its number goes into the number box too.
  void tomaAnimal(const db::Snapshot& rs, bool conNumero);
  // Empties the animal's boxes (the list of bulls closed with Salir).
  void BorraDatosAnimal();
  // The bullfight the form works on (-1 when none).
  qint64 lidiaDelFormulario() const;

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdSalir_Click();
  void cmdAyuda_Click();
  void cmdSelecToro_Click();
  void txtNumero_LostFocus();
  void cmdDestino_Click();
  void cmdQuitarDestino_Click();
  void cmdMuestraProvincia_Click();
  void cmdQuitarTorero_Click();
  void cmdSelecTrofeoToro_Click();
  void cmdQuitarTrofeoToro_Click();
  void cmdSelecMatador_Click();
  void cmdQuitarTrofeoTorero_Click();
  void cmdSelecExplota_Click();
  void cmdSelecExplotacion_Click();
  void cmdMatadero_Click();
  void cmdGenealogia_Click();
  void cmdRetienta_Click();
  void cmdCalificaciones_Click();
  void cmdCaracteristicas_Click();
  void gridPuntuaciones_Click();
  void List1_Click();
  void cmdEliminaPuntua_Click();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void olvidaAnimal();
  void CargaDatosRegistroLidia();
  void CargaDatosToroLidia();
  bool compruebaFicha(bool siempre);
  // Creates the window, sets the properties and shows it modally.
  void abrePicker(const QString& nombre, const QString& opcionUsuario,
                  const QVector<QPair<const char*, QVariant>>& propiedades);
  QString sexo() const;
  // The scoring panel shows the scoring items with the animal's scores.
  void RefrescaPuntuaciones();
  void llenaValores();
  // The grades and characteristics windows of the animal.
  void abreAnimal(const QString& ventana, const QString& opcionUsuario, const char* sinAnimal,
                  const QString& catalogo, const char* sinCatalogo);

  bool alta_;
  bool saltaLista_ = false;
  MarcaNotas marca_;
  QHash<qint64, NotasPrevias> previas_;  // add form: each animal's scores when taken
  bool puntuacionesCambiadas_ = false;   // edit form
  core::Precio precioGuardado_;          // edit form: the price as read
  QTableView* gridPuntuaciones_;
  db::ModeloTabla* modeloPuntuaciones_;
  ui::ListaEleccion* list1_;
  QLineEdit *txtNumero_, *txtGuarismo_, *txtNombre_, *txtSexo_ = nullptr, *txtDestino_, *txtTorero_,
      *txtTrofeoToro_, *txtTrofeoMatador_, *txtEuros_, *txtPesoVivo_, *txtPesoCanal_, *txtOrden_, *txtCvideo_,
      *txtNumExplotacion_, *txtExplotDestino_ = nullptr, *txtDocumSanitario_ = nullptr, *txtMatadero_ = nullptr;
  QPlainTextEdit *txtObserAnimal_, *txtObservTorero_;
  QComboBox* cmbSexo_ = nullptr;
  QLabel* lblSigla_;
  QCheckBox *chIndultado_, *chkSobrero_, *ckDeclarado_ = nullptr;
};

}  // namespace bullfights

// Adds a bull to the browser's current bullfight.
class frmLidiasGrandes2 : public bullfights::FormToro {
  Q_OBJECT
 public:
  explicit frmLidiasGrandes2(QWidget* padre = nullptr) : FormToro("frmLidiasGrandes2", true, padre) {}
};

// Edits a stored bull ("Modificar Toro Lidia").
class frmLidiasGrandes3 : public bullfights::FormToro {
  Q_OBJECT
 public:
  explicit frmLidiasGrandes3(QWidget* padre = nullptr) : FormToro("frmLidiasGrandes3", false, padre) {}
};
