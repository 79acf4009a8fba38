/*
 * Declares the bull editor together with the finder that supplies its torero. Whoever opens the
 * editor sets its properties first; Form_Load then reads them and fixes the mode that the save
 * follows. The properties are also the way back for a picker, which can write a result by name
 * without knowing this class.
 */
#pragma once
// The bull window of the older bullfight list: adds a bull to the list's
// current bullfight, or changes one of its bulls.

#include "core/Comprobaciones.h"
#include "lookup/Ventana.h"
#include "platform/Db.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace lookup {
class Lista;
}

class frmAnadirToroLidia : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(qint64 VL_A_Toros_Lidia MEMBER VL_A_Toros_Lidia)
  Q_PROPERTY(qint64 idFicha MEMBER idFicha)
  Q_PROPERTY(qint64 VL_A_Toreros MEMBER VL_A_Toreros)
  Q_PROPERTY(QString codTrofeoToro MEMBER codTrofeoToro)
  Q_PROPERTY(QString codTrofeoTorero MEMBER codTrofeoTorero)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmAnadirToroLidia(QWidget* padre = nullptr);

  // -1 asks for a new bull; another value is the key of the bull to change.
  qint64 VL_A_Toros_Lidia = -1;
  qint64 idFicha = -1;
  // Reset by Form_Load, so it can only be set usefully once the window has loaded.
  qint64 VL_A_Toreros = -1;
  // Trophy keys as text ("-1" = none); the save stores each with its code.
  QString codTrofeoToro = QStringLiteral("-1"), codTrofeoTorero = QStringLiteral("-1");
  // This class only reads them, when saving; their values come from outside through the
  // properties.
  QString nombreExplotacion, municipioExplotacion, idProvincia;

  lookup::Lista* lista() const { return lista_; }
  bool modificando() const { return modificando_; }

 public slots:
  void cmdAceptar_Click();
  void btnBuscar_Click();
  void btnBuscarNumero_Click();
  void btnBuscarGuarismo_Click();
  void O_Nombre_Click();
  void O_Numero_Click();
  void btnDestino_Click();
  void btnTorero_Click();
  void cmdSelecToro_Click();
  void cmdSelecMatador_Click();
  void cmdSelecExplotacion_Click();
  void cmdMatadero_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void ordena(const QString& orden);
  void muestraFicha();
  void cargaToro();
  void abre(const QString& nombre, const QString& opcionUsuario,
            const QVector<QPair<const char*, QVariant>>& propiedades);
  qint64 lidiaActual() const;

  // Fixed in Form_Load: changing VL_A_Toros_Lidia afterwards does not switch the mode.
  bool modificando_ = false;
  // Trophy codes as read from the stored bull, empty for a new one.
  QString trofeoToroGuardado_, trofeoMatadorGuardado_;
  core::Precio precioGuardado_;  // the bull changed: its price as read
  // The animal query without its ordering, which ordena appends.
  QString sqlFichas_;
  db::Params params_;
  lookup::Lista* lista_;
  QLabel *lblTorolidia_, *lblSigla_, *lblSexo_, *lblNumero_, *lblGuarismo_, *lblTorero_, *lblCodDestino_,
      *lblDestino_;
  QLineEdit *txtNombre_, *txtNumero_, *txtNum_, *txtGuari_, *txtPesetas_, *txtEuros_, *txtPesoVivo_,
      *txtPesoCanal_, *txtOrden_, *txtTrofeoToro_, *txtTrofeoMatador_, *txtCvideo_, *txtHvideo_, *txtNvideo_,
      *txtDestino_, *txtDocumSanitario_, *txtMatadero_;
  QPlainTextEdit *txtObservacionesToro_, *txtObservacionesMatador_;
  QCheckBox *chIndultado_, *ckDeclarado_;
  QRadioButton *O_Nombre_, *O_Numero_;
  // Points to a ui::CajaFecha, used here only through its base class.
  QDateEdit* dtFechaSalida_;
};

// The torero finder of the older bull window.
class frmAyudaToreros : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmAyudaToreros(QWidget* padre = nullptr);

  lookup::Lista* lista() const { return lista_; }

 public slots:
  void btnBuscar_Click();
  void cmdSeleccionar_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  lookup::Lista* lista_;
  QLineEdit* txtNombre_;
};
