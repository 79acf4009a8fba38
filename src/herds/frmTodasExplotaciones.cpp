/*
 * Shows every farm in the list window that ListaExplotaciones provides, adding a search by name
 * and a deletion. The constructor hands its search row to monta and then loads the list; consulta
 * supplies the rows.
 */
#include "herds/frmTodasExplotaciones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Mensajes.h"
#include "herds/Explotaciones.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

frmTodasExplotaciones::frmTodasExplotaciones(bool modo, QWidget* padre)
    : ListaExplotaciones("frmTodasExplotaciones", modo, padre) {
  txtBuscaExplotacion_ = ctl::caja("txtBuscaExplotacion");
  auto* btnBuscarCrotal = ctl::botonPuntos("btnBuscarCrotal");
  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(ctl::rotulo(QStringLiteral("Buscar Explotación:"), txtBuscaExplotacion_));
  busqueda->addWidget(txtBuscaExplotacion_, 1);
  busqueda->addWidget(btnBuscarCrotal);
  busqueda->addStretch(1);
  monta(QStringLiteral("Explotaciones"), QStringLiteral("Municipio"), QStringLiteral("Provincia"), busqueda);
  connect(btnBuscarCrotal, &QPushButton::clicked, this, &frmTodasExplotaciones::btnBuscarCrotal_Click);
  // Loading belongs in this constructor: during the base constructor a virtual call would not yet
  // reach this class's consulta().
  Requery();
  ui::SecuenciaCarga(this);
}

db::Snapshot frmTodasExplotaciones::consulta() const { return DameTodasExplotaciones(); }

void frmTodasExplotaciones::cmdEliminar_Click() {
  // A negative key means no current row, and the test comes first so that nothing is asked then.
  if (actual() >= 0 &&
      core::ConfirmaTecleando(QStringLiteral("Va a eliminar la explotación ") + campoActual("NOMBRE"))) {
    // A refusal comes back as text to show; the list is read again either way.
    const QString error = EliminaExplotacion(actual());
    if (!error.isEmpty()) core::MuestraAviso(error);
    Requery();
  }
  vaciaEtiquetas();
}

void frmTodasExplotaciones::btnBuscarCrotal_Click() {
  // Searches the rows already loaded, so the index found is also the row to select. A negative
  // result leaves the selection alone.
  const int fila = BuscaExplotacionPorNombre(modelo_->datos(), txtBuscaExplotacion_->text());
  if (fila >= 0) ctl::ponFila(grid_, fila);
}
