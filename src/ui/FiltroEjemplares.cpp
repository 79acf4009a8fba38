/*
 * Creates the filter controls of an animal list under fixed object names and resets them on
 * request. It neither filters nor connects the buttons: the window that owns the struct places the
 * widgets and reads them.
 */
#include "ui/FiltroEjemplares.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Constructores.h"

namespace ui {

namespace {

QComboBox* lista(const char* nombre, const QStringList& entradas, bool sinEleccion) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nombre));
  c->addItems(entradas);
  // Filling an empty combo makes its first entry current, so the choice can only be removed after
  // addItems.
  if (sinEleccion) c->setCurrentIndex(-1);
  return c;
}

}  // namespace

// The order of the entries matters, because borra and the meaning of cmbMostrarModo go by index:
// its entry 1 is the marked animals.
FiltroEjemplares::FiltroEjemplares(int cifrasGuarismo, bool sinEleccion)
    : txtSigla(Caja("txtSigla", 3)),
      txtGuarismoDesde(Caja("txtGuarismoDesde", cifrasGuarismo)),
      txtGuarismoHasta(Caja("txtGuarismoHasta", cifrasGuarismo)),
      txtNumeroDesde(Caja("txtNumeroDesde", 4)),
      txtNumeroHasta(Caja("txtNumeroHasta", 4)),
      txtCrotalDesde(Caja("txtCrotalDesde", 4)),
      txtCrotalHasta(Caja("txtCrotalHasta", 4)),
      cmbSexo(lista("cmbSexo", {QStringLiteral("Ambos"), QStringLiteral("Hembras"), QStringLiteral("Machos")},
                    sinEleccion)),
      cmbEstado(lista("cmbEstado", {QStringLiteral("Todos"), QStringLiteral("Vivos"), QStringLiteral("Muertos")},
                      sinEleccion)),
      cmbMostrarModo(lista("cmbMostrarModo",
                           {QStringLiteral("Todos los ejemplares"), QStringLiteral("Solo ejemplares seleccionados"),
                            QStringLiteral("Solo ejemplares NO SELECCIONADOS")},
                           sinEleccion)),
      btnFiltros(Boton("btnFiltros", QStringLiteral("Filtrar"))),
      btnBorrarFiltro(Boton("btnBorrarFiltro", QStringLiteral("Borrar Filtro"))) {}

// Sex and state go to entry 0 even when the lists started with none chosen, so this does not
// always bring back the initial state.
void FiltroEjemplares::borra() {
  for (QLineEdit* c :
       {txtSigla, txtGuarismoDesde, txtGuarismoHasta, txtNumeroDesde, txtNumeroHasta, txtCrotalDesde, txtCrotalHasta})
    c->clear();
  cmbSexo->setCurrentIndex(0);
  cmbEstado->setCurrentIndex(0);
}

}  // namespace ui
