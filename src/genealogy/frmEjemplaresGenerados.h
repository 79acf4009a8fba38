#pragma once
// The animals a genealogical data report will hold: the herd's animals the
// filter finds, all marked at first; the user unmarks and marks them, and
// prints.

#include <QDialog>

#include "genealogy/FiltroDatosGen.h"

class QLineEdit;
class QRadioButton;
class QTableWidget;

class frmEjemplaresGenerados : public QDialog {
  Q_OBJECT
 public:
  explicit frmEjemplaresGenerados(QWidget* padre = nullptr);

  qint64 idInforme = -1;
  genealogy::datosgen::FiltroDatosGen filtro;
  bool bFiltroCaracteristica = false;

  // Marks the animals the filter finds and lists them; after the properties.
  void carga();
  void Relee(int fila = 0);
  void MarcaTodos(bool marca);
  void Cambia(int fila);
  void BuscaNombre();
  void BuscaCrotal();
  void BuscaNumero();
  void BuscaNumIden();
  void cmdImprimir_Click();

  QTableWidget* gridEjemplares;
  QLineEdit *txtNombre, *txtCrotal, *txtBusSexo, *txtBuscaNumero, *txtBusNumIden;
  QRadioButton *O_Crotal, *O_Fecha_Nac, *O_Nombre, *O_Numero;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString orden_;
  QVector<qint32> ids_;
  QVector<QVariantList> datos_;  // per row: nombre, crotal, sexo, numero, numeroidentificacion
  void situa(const std::function<bool(const QVariantList&)>& exacto,
             const std::function<bool(const QVariantList&)>& mayor = {});
};
