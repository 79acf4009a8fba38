/*
 * Reviews animals recorded more than once and merges them into the marked ones under a marked
 * herd. The list model colours rows by their MarcaDes value, and both the animal marks and the
 * herd mark are kept through the duplicados functions rather than in the grids. A mark must
 * therefore be stored before the merge, which asks for the marked herd and the count again instead
 * of reading the selected rows. The base class supplies the grids, the searches and the refresh
 * after a change.
 */
#include "tools/frmBuscaEjemplares2.h"

#include <QColor>
#include <QLineEdit>
#include <QTableView>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "tools/Duplicados.h"
#include "tools/frmUtilidades.h"
#include "ui/ControlesComunes.h"
#include "ui/ModeloMarcas.h"

namespace ctl = ui::ctl;

namespace tools {

ModeloDuplicados::ModeloDuplicados(QObject* padre)
    : ModeloFichasMarcadas({{QStringLiteral("Código Genealógico"), QStringLiteral("CG")},
                            {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                            {QStringLiteral("FNacimiento"), QStringLiteral("FechaNacimiento")},
                            {QStringLiteral("N. Identificación"), QStringLiteral("NumeroIdentificacion")},
                            {QStringLiteral("F.Baja"), QStringLiteral("FechaBaja")},
                            {QStringLiteral("Cod.Padre"), QStringLiteral("CGPADRES")},
                            {QStringLiteral("Cod.Madre"), QStringLiteral("CGMADRES")},
                            {QStringLiteral("sel"), QStringLiteral("sel")}},
                           padre) {}

// Only the text colour is decided here; every other role goes to the base model. MarcaDes is not
// among the columns, yet the list's query has to supply it.
QVariant ModeloDuplicados::data(const QModelIndex& i, int rol) const {
  if (i.isValid() && rol == Qt::ForegroundRole)
    return valor(i.row(), QStringLiteral("MarcaDes")).toInt() != 0 ? QColor(45, 171, 189) : QColor(Qt::black);
  return ModeloFichasMarcadas::data(i, rol);
}

frmBuscaEjemplares2::frmBuscaEjemplares2(QWidget* padre)
    : RevisionEjemplares("frmBuscaEjemplares2", QStringLiteral("Revisión de duplicados"), new ModeloDuplicados,
                         new reproduction::ModeloMarcas({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                                         {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                                         {QStringLiteral("Sel."), QStringLiteral("sel")}}),
                         true, padre) {
  gridFichas_->setAlternatingRowColors(false);  // the groups have their own colours
  connect(TDBGrid1_, &QTableView::doubleClicked, this, &frmBuscaEjemplares2::TDBGrid1_DblClick);
}

void frmBuscaEjemplares2::cargada() {
  // The cast gives null both when no such window is found and when it is of another class, so
  // nothing is hidden then.
  if (auto* u = dynamic_cast<frmUtilidades*>(forms::busca(QStringLiteral("frmUtilidades")))) u->Picture1()->hide();
}

void frmBuscaEjemplares2::CambiaMarcaEjemplar() {
  const int fila = ctl::filaActual(gridFichas_);
  if (fila < 0) return;
  try {
    // only the rows whose mark changed are drawn again
    for (const duplicados::Marca& m :
         duplicados::CambiaMarcaEjemplar(lista_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()))
      lista_->ponMarca(lista_->filaDe(m.ficha), m.marcada);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  bajaFila(fila);
}

void frmBuscaEjemplares2::TDBGrid1_DblClick() {
  const int fila = ctl::filaActual(TDBGrid1_);
  if (fila < 0) return;
  try {
    duplicados::MarcaGanaderia(ganaderias_->valor(fila, QStringLiteral("A_Ganaderias")).toLongLong());
    // The herds are read again because the sel column comes from the data, and marking one herd
    // may change another's row.
    leeGanaderias();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

void frmBuscaEjemplares2::btnBuscaNumero_Click() {
  if (lista_->rowCount() > 0) {
    // the next equal number after the current row, else the first greater
    int encontrada = buscaFila(ctl::filaActual(gridFichas_) + 1, false);
    if (encontrada < 0) encontrada = buscaFila(0, true);
    if (encontrada >= 0) ctl::ponFila(gridFichas_, encontrada);
  }
  gridFichas_->setFocus();
}

void frmBuscaEjemplares2::cmdPasarEjemplar_Click() {
  QString nombre;
  qint64 ganaderia = -1;
  try {
    // The herd is the one marked by double click, not the one under the cursor; a negative key
    // means none is marked.
    ganaderia = duplicados::GanaderiaMarcada(&nombre);
    if (ganaderia < 0)
      return core::MuestraInformacion(QStringLiteral("Debe indicar una ganadería para pasar los ejemplares"));
    if (!preguntaPasar(duplicados::CuentaMarcados(), nombre)) return;
    const duplicados::Fusion r = duplicados::PasaEjemplares(ganaderia);
    if (!r.correcta())
      core::MuestraError(QStringLiteral("No se ha podido pasar el ejemplar ") + r.codigoFallido +
                         QStringLiteral(": ") + r.error +
                         QStringLiteral("\r\nEse ejemplar y sus duplicados se han quedado como estaban."));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after a failed merge too, since the failure message speaks only of one animal and its
  // duplicates and other groups may have changed.
  despuesDeCambiar();
}

}  // namespace tools
