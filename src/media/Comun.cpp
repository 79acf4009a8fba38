/*
 * Holds helpers for the media windows: building a grid with its model, moving its selection
 * silently, the common animal query and columns, and messages between windows. SelectAnimales()
 * produces the FechaNacimiento, NOMBRE and CG fields that ColumnasAnimales() names, so the two
 * must change together.
 */
#include "media/Comun.h"

#include <QSignalBlocker>
#include <QTableView>

#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Volumenes.h"
#include "ui/Constructores.h"

namespace media {

QTableView* Grid(const char* nombre, const QVector<db::ColumnaGrid>& columnas, QWidget* padre) {
  // The model must exist before the view, so it starts without a parent and is then given to the
  // grid, which deletes it.
  auto* modelo = new db::ModeloTabla(columnas);
  QTableView* t = ui::Rejilla(nombre, modelo, padre);
  modelo->setParent(t);
  return t;
}

// The cast is unchecked: pass only grids whose model is a db::ModeloTabla, such as those from
// Grid().
db::ModeloTabla* Modelo(const QTableView* grid) { return static_cast<db::ModeloTabla*>(grid->model()); }

void SeleccionaFila(QTableView* grid, int fila) {
  // Blocking the selection model silences it for the view as well, which therefore does not
  // repaint by itself; hence the explicit update() at the end.
  const QSignalBlocker b(grid->selectionModel());
  // Covers an empty grid too, where row 0 is already out of range.
  if (fila < 0 || fila >= grid->model()->rowCount()) {
    grid->selectionModel()->clear();
  } else {
    grid->selectionModel()->setCurrentIndex(grid->model()->index(fila, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  grid->viewport()->update();
}

QVector<db::ColumnaGrid> ColumnasAnimales() {
  return {{QStringLiteral("F. de Nacimiento"), QStringLiteral("FechaNacimiento")},
          {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},
          {QStringLiteral("Código Genealogico"), QStringLiteral("CG")}};
}

QString SelectAnimales() {
  // Only what the lists show and hand on: a herd of thousands of animals
  // read with every column of the card takes a breeder's second.
  return QStringLiteral(
             "SELECT T_FICHAS.A_FICHAS, T_FICHAS.FechaNacimiento, T_FICHAS.NOMBRE, T_FICHAS.Sexo, T_FICHAS.Numero, "
             "T_FICHAS.Sigla, T_FICHAS.A_Ganaderias, %1 AS CG FROM T_FICHAS ")
      .arg(cg::expresionSql());
}

// An unknown drive type falls through to the general text. finCd is used only in the CD branch.
QString TextoMedioNoDisponible(const QString& titulo, const QString& tipo, const QString& finCd) {
  if (tipo == vol::kTipoFijo)
    return QStringLiteral("Es posible que la carpeta correspondiente al medio ") + titulo +
           QStringLiteral(" haya sido movida o borrada.");
  if (tipo == vol::kTipoCd) return QStringLiteral("Es posible que el CD correspondiente al medio ") + titulo + finCd;
  if (tipo == vol::kTipoRed)
    return QStringLiteral("Es posible que la unidad de red correspondiente al medio ") + titulo +
           QStringLiteral(" no se encuentre conectada.");
  return QStringLiteral("El medio ") + titulo + QStringLiteral(" no esta disponible.");
}

void AvisaVentana(const QString& ventana, const QString& estado) {
  if (QWidget* w = forms::busca(ventana)) w->setProperty("estado", estado);
}

}  // namespace media
