#pragma once
// The sanitary menu of the animal card, the list of the herd's sanitary
// controls and its finder.

#include <QCheckBox>
#include <QVector>

#include "lookup/Lista.h"
#include "sanitary/VentanaSanitaria.h"

class QDateEdit;
class QLineEdit;

namespace sanitary {

class frmSanidad : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmSanidad(QWidget* padre = nullptr);
};

class frmNuevoControlSanitario : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(bool Buscando MEMBER buscando_)
 public:
  explicit frmNuevoControlSanitario(QWidget* padre = nullptr);
  // The list the finder positions.
  lookup::Lista* dtaControl() const { return lista_; }

 public slots:
  void cmdDesMultiple_Click();
  void cmdEditar_Click();
  void cmdAnular_Click();
  void cmdEjemplares_Click();
  void cmdLocalizar_Click();

 protected:
  void Form_Activate() override;

 private:
  void CargaControles();

  lookup::Lista* lista_;
  qint32 editado_ = 0;
};

class frmLocalizaControl : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmLocalizaControl(QWidget* padre = nullptr);

 public slots:
  void btnAceptar_Click();

 private:
  QVector<QCheckBox*> clases_;
  QCheckBox* ckFecha_;
  QDateEdit* cmbFecha_;
  QLineEdit* txtTipo_;
};

}  // namespace sanitary
