/*
 * Offers one button per herd process, each opening its own window modally. A local table pairs the
 * name and label of each button with an action, and the actions go through abre, which creates the
 * window by name and sets at most one property on it before showing it.
 */
#include "animals/frmProcesos.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

// Opens a window of the menu with its properties set.
void abre(const QString& nombre, const QString& opcion, const char* propiedad = nullptr, const QVariant& valor = {}) {
  // A window that can't be created is reported under the menu label, not its internal name.
  QWidget* w = forms::crea(nombre);
  if (!w) return forms::noDisponible(opcion);
  // Set before the window is shown, so that it is already there when the window loads.
  if (propiedad) w->setProperty(propiedad, valor);
  forms::muestraModal(w);
}

}  // namespace

frmProcesos::frmProcesos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmProcesos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* v = new QVBoxLayout(this);
  v->setSpacing(8);
  struct B {
    const char* nombre;
    const char* texto;
    std::function<void()> accion;
  };
  // Only Lidia and Tienta pass a property; the other three open their window as it is.
  const B botones[] = {
      {"cmdChapado", "Chapado", [] { abre(QStringLiteral("frmChapado"), QStringLiteral("Chapado")); }},
      {"cmdDestete", "Destete", [] { abre(QStringLiteral("frmGuarismoDestete"), QStringLiteral("Destete")); }},
      {"cmdHerrado", "Herrado", [] { abre(QStringLiteral("frmHerrado"), QStringLiteral("Herrado")); }},
      {"cmdLidia", "Lidia", [] { abre(QStringLiteral("frmLidias2"), QStringLiteral("Lidia"), "modo", QString()); }},
      {"cmdTienta", "Tienta",
       [] { abre(QStringLiteral("frmTientas"), QStringLiteral("Tienta"), "TiCalificaciones", true); }},
  };
  for (const B& b : botones) {
    auto* boton = ui::Boton(b.nombre, QString::fromLatin1(b.texto));
    boton->setMinimumHeight(40);
    // connect keeps its own copy of the action, so the table may go away when the constructor
    // ends.
    connect(boton, &QPushButton::clicked, this, b.accion);
    v->addWidget(boton);
  }
  v->addStretch(1);
  auto* cancelar = ui::Boton("btnCancelar", QStringLiteral("Cancelar"));
  connect(cancelar, &QPushButton::clicked, this, &QDialog::close);
  v->addWidget(cancelar);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}
