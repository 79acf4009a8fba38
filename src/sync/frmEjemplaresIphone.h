#pragma once
// Chosen animals of the current herd, with their family, last lot and
// photo, to a spreadsheet for the phone.

#include <QDialog>

#include "platform/Db.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
namespace db {
class ModeloTabla;
}

namespace sincro {
// The export query of the marked animals of herd `ganaderia` that meet
// `filtro` (conditions on F with their values), in code order: 31 columns
// named as the sheet's headers.
QPair<QString, db::Params> ConsultaEjemplaresIphone(qint32 ganaderia, const QString& filtro,
                                                    const db::Params& valores);
}  // namespace sincro

class frmEjemplaresIphone : public QDialog {
  Q_OBJECT
 public:
  explicit frmEjemplaresIphone(QWidget* padre = nullptr);

  QRadioButton *opEjemTodos, *opEjemVivos, *opEjemMuertos, *opAmbos, *opHembras, *opMachos;
  QRadioButton *O_Fecha_Nac, *O_Nombre, *O_Numero, *O_Crotal;
  QLineEdit *txtGuarismoIni, *txtGuarismoFin, *txtNombre, *txtBusNumIden, *txtCrotal, *txtBusSexo, *txtBuscaNumero;
  QCheckBox* ckCaracteristicas;
  QPushButton *cmdEstableceCaracteristicas, *cmdFiltrar, *cmdMarcarTodos, *cmdDesmarcar, *cmdImprimir, *cmdExit;
  QTableView* gridEjemplares;

  void cmdFiltrar_Click();
  void marcaTodos(bool marca);
  // Inverts the mark of the current row; false when there is none.
  bool invierteMarca();
  void ordena(const QString& orden);
  void buscaNombre();
  void buscaNumIden();
  void buscaCrotal();
  void buscaNumero();
  void cmdImprimir_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // `todasMarcadas`: every listed animal is being marked, and shows so.
  void carga(bool todasMarcadas = false);
  // Sets or clears selgen on the listed animals, without showing them.
  void escribeMarcas(bool marca);
  QString filtro_;
  db::Params valores_;
  QString orden_;
  db::ModeloTabla* modelo_;
};
