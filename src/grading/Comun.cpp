/*
 * Gives the grading windows their Ctrl+letter keys, a modal help window filled line by line, and
 * the pair of remarks boxes.
 */
#include "grading/Comun.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "animals/frmAyuda.h"
#include "platform/Formularios.h"
#include "ui/TeclasPrevias.h"

namespace grading {

// The window becomes the parent, so Qt deletes this object with it.
TeclasCtrl::TeclasCtrl(QWidget* ventana, std::function<bool(char)> accion)
    : QObject(ventana) {
  ui::PreviaTeclas(ventana, [accion = std::move(accion)](QKeyEvent* k, QWidget*) {
    const char letra = ui::LetraControl(k);
    // A zero letter means the key is no Ctrl+letter; the action is then skipped and false lets the
    // key through.
    return letra && accion(letra);
  });
}

void MuestraAyuda(const QStringList& lineas) {
  auto* ayuda = qobject_cast<frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
  if (!ayuda) {
    forms::noDisponible(QStringLiteral("Ayuda"));
    return;
  }
  // Lines beyond kLineas are dropped.
  for (int i = 0; i < lineas.size() && i < frmAyuda::kLineas; ++i) ayuda->Ayuda(i)->setText(lineas[i]);
  forms::muestraModal(ayuda);
}

// Takes four rows, caption and box twice: called with fila at 3, it leaves 7.
Observaciones AnadeObservaciones(QGridLayout* g, int& fila) {
  Observaciones o{new QPlainTextEdit, new QPlainTextEdit};
  o.animal->setObjectName(QStringLiteral("txtObserAnimal"));
  o.torero->setObjectName(QStringLiteral("txtObservTorero"));
  g->addWidget(new QLabel(QStringLiteral("Observaciones del Ejemplar")), fila++, 0, 1, 3);
  g->addWidget(o.animal, fila++, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Observaciones del Torero")), fila++, 0, 1, 3);
  g->addWidget(o.torero, fila++, 0, 1, 3);
  return o;
}

}  // namespace grading
