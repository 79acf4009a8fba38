/*
 * Lists animals with a mark that can be switched row by row and moves the marked ones into the
 * herd selected in the second grid. The base class holds both grids and both models; this class
 * supplies their columns and the steps that differ. The marks go through the duplicados functions,
 * so the move needs no list of rows, only the herd's key. After a move the base class refreshes
 * the window.
 */
#include "tools/frmBuscaEjemplares.h"

#include <QLineEdit>
#include <QTableView>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "tools/Duplicados.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

namespace tools {

frmBuscaEjemplares::frmBuscaEjemplares(QWidget* padre)
    : RevisionEjemplares("frmBuscaEjemplares", QStringLiteral("Asignar ejemplares Sin Ganaderia"),
                         new ModeloFichasMarcadas({{QStringLiteral("Código Genealógico"), QStringLiteral("CG")},
                                                   {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                                   {QStringLiteral("FNacimiento"), QStringLiteral("FechaNacimiento")},
                                                   {QStringLiteral("FBaja"), QStringLiteral("FechaBaja")},
                                                   {QStringLiteral("CG Padre"), QStringLiteral("CGpadre")},
                                                   {QStringLiteral("CG Madre"), QStringLiteral("CGmadre")},
                                                   {QStringLiteral("sel"), QStringLiteral("sel")}}),
                         new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")}}),
                         false, padre) {}

void frmBuscaEjemplares::CambiaMarcaEjemplar() {
  const int fila = ctl::filaActual(gridFichas_);
  if (fila < 0) return;
  try {
    // The row shows the value InvierteMarca returns, so an error leaves the displayed mark and the
    // current row as they were.
    lista_->ponMarca(fila, duplicados::InvierteMarca(lista_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()));
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  bajaFila(fila);
}

void frmBuscaEjemplares::btnBuscaNumero_Click() {
  if (lista_->rowCount() > 0) {
    // from the top: the number typed, else the first greater one in list
    // order, else the first row
    int encontrada = buscaFila(0, false);
    if (encontrada < 0) encontrada = buscaFila(0, true);
    // With 10, 20 and 30 listed, 25 selects the row of 30, while 40 leaves encontrada at -1 and
    // qMax turns that into row 0.
    ctl::ponFila(gridFichas_, qMax(0, encontrada));
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  gridFichas_->setFocus();
}

void frmBuscaEjemplares::cmdPasarEjemplar_Click() {
  const int fila = ctl::filaActual(TDBGrid1_);
  if (fila < 0)
    return core::MuestraInformacion(QStringLiteral("Debe indicar una ganadería para pasar los ejemplares"));
  try {
    if (!preguntaPasar(duplicados::CuentaMarcados(), ganaderias_->valor(fila, QStringLiteral("Nombre")).toString()))
      return;
    duplicados::AsignaGanaderiaMarcados(ganaderias_->valor(fila, QStringLiteral("A_Ganaderias")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Reached after an error as well, but not after a refused question, which returns from inside
  // the try.
  despuesDeCambiar();
}

}  // namespace tools
