#pragma once
// The history of one animal's characteristics, in four orders, with its
// entries added, corrected and deleted.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QRadioButton;

class frmHistoricoCaracteristicas : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
 public:
  explicit frmHistoricoCaracteristicas(QWidget* padre = nullptr);

  qint32 idFicha = 0;
  lookup::Lista* lista() const { return lista_; }
  // Lists the entries again in the order shown.
  void Refresca();

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();

 protected:
  void Form_Load() override;

 private:
  lookup::Lista* lista_;
  QRadioButton *O_Fecha_, *O_Apartado_, *O_Subapartado_, *O_Caracteristica_;
};

class QComboBox;
namespace ui {
class CajaFecha;
}

class frmHistoricoEditar : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString estado MEMBER estado)
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
  Q_PROPERTY(qint64 idHistorico MEMBER idHistorico)
 public:
  explicit frmHistoricoEditar(QWidget* padre = nullptr);

  QString estado;
  qint32 idFicha = 0;
  qint64 idHistorico = -1;

  // Refills the three lists for the apartado the apartado box holds.
  void RefrescaCombos();

 public slots:
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;

 private:
  ui::CajaFecha* dtaFecha_;  // empty for an entry stored with no date
  QComboBox *cmbApartados_, *cmbSubApartados_, *cmbCaracteristicas_;
};
