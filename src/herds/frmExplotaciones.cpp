/*
 * Adapts the common farm list to the breeder's own farms, supplying the titles, the query, the
 * Enter keys and the deletion on top of ListaExplotaciones.
 */
#include "herds/frmExplotaciones.h"

#include <QShortcut>

#include "core/Mensajes.h"
#include "herds/Explotaciones.h"
#include "ui/Apariencia.h"

using namespace herds;

frmExplotaciones::frmExplotaciones(bool modo, QWidget* padre) : ListaExplotaciones("frmExplotaciones", modo, padre) {
  monta(QStringLiteral("Explotaciones propias"), QStringLiteral("Municipio:"), QStringLiteral("Provincia:"), nullptr);
  // Enter anywhere in the window accepts the current farm.
  for (auto tecla : {Qt::Key_Return, Qt::Key_Enter}) {
    // Return on the main keyboard and Enter on the keypad are different keys in Qt, so each gets
    // its own shortcut.
    auto* s = new QShortcut(QKeySequence(tecla), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, &ListaExplotaciones::btnAceptar_Click);
  }
  Requery();
  ui::SecuenciaCarga(this);
}

db::Snapshot frmExplotaciones::consulta() const { return DameExplotacionesPropiasConSigla(); }

// Nothing is asked without a current farm. The list is reloaded and the labels cleared even after
// a no.
void frmExplotaciones::cmdEliminar_Click() {
  if (actual() >= 0 &&
      core::PreguntaSiNo(QStringLiteral("Esta seguro de que desea eliminar ") + campoActual("NOMBRE"))) {
    const QString error = EliminaExplotacion(actual());
    if (!error.isEmpty()) core::MuestraAviso(error);
  }
  Requery();
  vaciaEtiquetas();
}
