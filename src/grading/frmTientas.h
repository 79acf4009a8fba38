#pragma once
// The herd's tienta browser: tested animals newest first, searches by name
// and by sex and number, and Alta, Modificar and Baja of a tienta.

#include <QDialog>

#include "platform/Db.h"

class QLineEdit;
class QTableView;
namespace db {
class ModeloTabla;
}

namespace grading {

// The help window with these lines, modal.
void MuestraAyudaTienta(QWidget* padre, const QStringList& lineas);

class frmTientas : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool TiCalificaciones MEMBER TiCalificaciones)
  Q_PROPERTY(qint32 idejemplar MEMBER idejemplar)

 public:
  explicit frmTientas(QWidget* padre = nullptr);
  bool TiCalificaciones = true;
  qint32 idejemplar = 0;

  // Rebuilds the list and stands on idejemplar.
  Q_INVOKABLE void Refresca();
  void btnBuscaNombre_Click();
  void btnBuscaNumero_Click();
  void txtBusSexo_Change();
  void cmdAltaApartadoLidia_Click();
  void cmdModifApartadoLidia_Click();
  void gridTientas_DblClick();
  void cmdBajaApartadoLidia_Click();
  void cmdAyuda_Click();
  void cmdExit_Click();
  // Key of the current row's animal; -1 when the list is empty.
  qint32 fichaActual() const;
  int filaActual() const;
  const db::Snapshot& lista() const;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void abre(const QString& ventana, qint32 ficha, const QString& opcion);
  void ponFila(int fila);
  void ordena(int orden);

  QTableView* grid_;
  db::ModeloTabla* modelo_;
  QLineEdit *txtBuscaNombre_, *txtBusSexo_, *txtBuscaNumero_;
};

}  // namespace grading
