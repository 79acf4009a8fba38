/*
 * Declares a window that takes its animal through properties, so a caller that creates it by name
 * can set them before Form_Load reads them.
 */
#pragma once
// The characteristics of one animal: the catalogue as three lists with what
// the animal holds marked, given and removed with a double-click.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QFrame;
class QLabel;

namespace animals {
class BuscadorCatalogo;
}

class frmCaracteristicasTientaAnimal : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(qint32 ficha MEMBER ficha)
  Q_PROPERTY(QString Nombre MEMBER Nombre)
  Q_PROPERTY(QString CodGenealogico MEMBER CodGenealogico)
 public:
  explicit frmCaracteristicasTientaAnimal(QWidget* padre = nullptr);

  // Zero means no animal, and both double-click handlers then return without asking.
  qint32 ficha = 0;
  QString Nombre, CodGenealogico;

  // The work mode, compared as text; Form_Load sets it back to the apartados.
  QString trabajandoCon;
  // Key of the subapartado to return to after a requery, 0 when there is none.
  qint64 idSubapartadoCambiado = 0;

  lookup::Lista* apartados() const { return apartados_; }
  lookup::Lista* subapartados() const { return subapartados_; }
  lookup::Lista* caracteristicas() const { return tipos_; }

 public slots:
  void gridApartados_Click();
  void gridSubapartados_Click();
  void gridSubapartados_DblClick();
  void gridCaracteristicas_DblClick();
  void cmdHistorico_Click();
  void cmdAyuda_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ApartadoCambiado();
  void CargaCaracteristicas();
  void MuestraModo();
  bool modoSubapartado() const;
  bool confirma(const QString& texto);
  QStringList marcadosDe(const lookup::Lista* lista) const;

  lookup::Lista *apartados_, *subapartados_, *tipos_;
  animals::BuscadorCatalogo* buscador_;
  QLabel *lblNombre_, *lblCodGenealogico_, *lblApartados_, *lblSubapartados_;
  QFrame *shApartados_, *shSubapartados_;
  // True while the code reloads a list itself. Whoever raises it must lower it on failure too, or
  // row changes stay ignored.
  bool callado_ = false;
};
