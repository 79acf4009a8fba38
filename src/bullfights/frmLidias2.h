#pragma once
// The bullfight browser: the herd's bullfights (or one animal's), their
// bulls, the bullfight's data, the bull's animal, genealogy, grades and
// scores, and the commands on all of them.

#include "bullfights/Lidias.h"
#include "bullfights/ListaLidias.h"
#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

class frmLidias2 : public lookup::Ventana, public bullfights::ListaLidias {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(qint64 idFicha MEMBER idFicha)
  Q_PROPERTY(qint64 codDestino MEMBER codDestino)
  Q_PROPERTY(qint64 A_Lidias READ lidiaActual)

 public:
  explicit frmLidias2(QWidget* padre = nullptr);

  QString modo;        // "INDIVIDUAL": the bullfights of idFicha
  qint64 idFicha = -1;
  qint64 codDestino = -1;

  qint64 lidiaActual() const;  // -1 when none
  lookup::Lista* lidias() const { return lidias_; }
  lookup::Lista* toros() const { return toros_; }
  lookup::Lista* calificaciones() const { return calificaciones_; }
  lookup::Lista* notas() const { return notas_; }

  void muestraLidia(qint64 idLidia) override;
  // The bullfight's price from its bulls' prices.
  void AjustarPrecio();
  // Reads the bulls again and stands on that animal's bull.
  void muestraToro(qint64 idFicha);

  static QString DameTrofeoToro(const QString& id);
  static QVariant DameTrofeoTorero(qint64 id);

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdImprimir_Click();
  void cmdAyuda_Click();
  void btnAnadirToro_Click();
  void btnModificarToro_Click();
  void btnEliminarToro_Click();
  void btnAjustar_Click();
  void btnBuscaPlaza_Click();
  void cmdCalificaciones_Click();
  void cmdPuntuaciones_Click();
  void cmdDestino_Click();
  void cmdQuitarDestino_Click();
  void vd3Panatalla_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CargaLidias(bullfights::Orden orden);
  void cambiaLidia();
  void cambiaToro();
  void MuestraDatosLidia();
  void LimpiaDatosLidia();
  void MuestraDatosEjemplar();
  void LimpiaDatosEjemplar();
  void MuestraTotalesLidia();
  void MuestraDatosToro();
  void LimpiaDatosToro();
  void CargaCalificacionesToro();
  void CargaPuntuacionesToro();
  qint64 animalActual() const;  // -1 without animal, -2 without bull
  QLabel* valor(const char* nombre);
  QLabel* etiquetaDe(const char* nombre) const;

  bullfights::Orden orden_ = bullfights::Orden::Defecto;
  lookup::Lista *lidias_, *toros_, *calificaciones_, *notas_;
  QTabWidget* tbLidias_;
  QLineEdit *txtBuscaPlaza_, *txtDestino_;
  QRadioButton *opLidia_, *opPlaza_;
  QCheckBox* chPendiente_;
  QPlainTextEdit *lblObservacionesToro_, *lblObservacionesMatador_;
  QLabel* Imagen_;
  QString foto_;  // the file of the photo shown, "" when none
};
