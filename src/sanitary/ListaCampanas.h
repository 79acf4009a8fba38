#pragma once
// The list of sanitary campaigns, door to the campaign windows, and the
// picker of a live animal for a campaign.

#include "lookup/Lista.h"
#include "sanitary/VentanaSanitaria.h"

class QRadioButton;

namespace sanitary {

class frmNuevaCampSanea : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(bool Buscando MEMBER buscando_)
 public:
  explicit frmNuevaCampSanea(QWidget* padre = nullptr);
  // The list the campaign finder positions.
  lookup::Lista* dtaTuberculosis() const { return lista_; }

 public slots:
  void cmdDesMultiple_Click();
  void cmdEditar_Click();
  void cmdEjemplares_Click();
  void cmdComentarios_Click();
  void cmdProducto_Click();
  void cmdLocalizar_Click();
  void cmdAnular_Click();
  void cmdImprimeCampana_Click();

 protected:
  void Form_Activate() override;

 private:
  void CargaCampanas();
  // The current campaign's key; -1 (and the user told) when there is none.
  qint32 campana();
  // Opens a campaign window with the current campaign's key in `propiedad`.
  void abreConCampana(const char* ventana, const char* propiedad, const QString& opcion, bool recuerda = false);

  lookup::Lista* lista_;
  qint32 recordada_ = 0;
};

class frmNuevoEjemplarCamapanaS : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmNuevoEjemplarCamapanaS(QWidget* padre = nullptr);
  lookup::Lista* lista() const { return lista_; }

 protected:
  void Form_Load() override;

 private:
  void CargaEjemplaresCampana();
  lookup::Lista* lista_;
  QRadioButton *opMachos_, *opHembras_;
};

}  // namespace sanitary
