/*
 * Builds the entry panel of the slaughter window and turns the chosen slaughterhouse, date and
 * animals into a Sacrificio record. The date field, the declared check box and the animal list
 * come from MarcoSalida, which also runs the final graba step. Form_Load fills the combo box with
 * ids as item data, and btnAceptar_Click reads the id back from there, shows the warnings for the
 * record and then saves.
 */
#include "movements/frmBajaSacrificio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "animals/Ayuda.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "ui/TeclasPrevias.h"

using namespace movements;

frmBajaSacrificio::frmBajaSacrificio(QWidget* padre) : MarcoSalida("frmBajaSacrificio", Tipo::Sacrificio, padre) {
  auto* datos = new QWidget(this);
  auto* g = new QGridLayout(datos);
  g->setContentsMargins(0, 0, 0, 0);
  Combo_Mataderos_ = new QComboBox(datos);
  Combo_Mataderos_->setObjectName(QStringLiteral("Combo_Mataderos"));
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMaximumWidth(40);
  g->addWidget(etiqueta(QStringLiteral("Nombre del Matadero:")), 0, 0);
  g->addWidget(Combo_Mataderos_, 0, 1);
  g->addWidget(etiqueta(QStringLiteral("Fecha del sacrificio:")), 0, 2);
  g->addWidget(dtFechaBaja_, 0, 3);
  g->addWidget(ckDeclarado_, 0, 4);
  g->addWidget(btnAceptar, 0, 5);
  g->addWidget(cmdAyuda, 0, 6);
  g->addWidget(etiqueta(QStringLiteral("Nota: Doble click para seleccionar un ejemplar a sacrificar")), 1, 0, 1, 4);
  g->setColumnStretch(1, 1);
  monta(datos);
  connect(btnAceptar, &QPushButton::clicked, this, &frmBajaSacrificio::btnAceptar_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmBajaSacrificio::cmdAyuda_Click);
  // The same three letters are the cases of tecla.
  ui::OrdenesControl(this, QStringLiteral("ACO"));
}

void frmBajaSacrificio::Form_Load() {
  const db::Snapshot s =
      core::bd().snapshot(QStringLiteral("SELECT A_Mataderos, Nombre FROM T_MATADEROS ORDER BY Nombre, A_Mataderos"));
  // Column 1 is the visible name and column 0 the id kept as item data, so these indexes depend on
  // the field order of the SELECT. Two slaughterhouses with the same name remain distinct through
  // that id.
  for (const auto& f : s.filas()) Combo_Mataderos_->addItem(core::TextoDeValor(f[1]), f[0].toInt());
  // The first addItem on an empty combo box selects it; clearing the index forces a deliberate
  // choice, since btnAceptar_Click refuses a negative one.
  Combo_Mataderos_->setCurrentIndex(-1);
  MarcoSalida::Form_Load();
}

bool frmBajaSacrificio::tecla(QKeyEvent* k, QWidget* foco) {
  switch (LetraControl(k)) {
    case 'A':
      btnAceptar_Click();
      return true;
    case 'C':
      btnEliminar_Click();
      return true;
    case 'O':
      btnObserva_Click();
      return true;
    default:
      return MarcoSalida::tecla(k, foco);
  }
}

void frmBajaSacrificio::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Aceptar")},
                         {1, QStringLiteral("Ctrl+C Cancelar")},
                         {2, QStringLiteral("Ctrl+O Observaciones")}});
}

// Activation data are fetched once at the start and handed to GrabaSacrificio at the end. Any
// failed check leaves before the record is built.
void frmBajaSacrificio::btnAceptar_Click() {
  const registro::Activacion activacion = registro::CompruebaFechaActivacion();
  if (Combo_Mataderos_->currentIndex() < 0)
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente un matadero."));
  if (!dtFechaBaja_->date().isValid())
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente la fecha del sacrificio."));
  if (elegidos().isEmpty())
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente los toros que han sacrificado."));
  if (!aceptaIncompletos()) return;
  Sacrificio s;
  s.fecha = dtFechaBaja_->date();
  // This is the id stored by Form_Load, not the position in the list; the index check above
  // guarantees that an item is selected.
  s.idMatadero = Combo_Mataderos_->currentData().toInt();
  s.declarado = ckDeclarado_->isChecked();
  s.animales = elegidos();
  // The warnings need the complete record, so they come after it is filled. Each one is only
  // shown: none of them stops the save below.
  for (const QString& a : AvisosMatadero(s)) core::MuestraInformacion(a);
  // Two dates go along: s.fecha is the slaughter date typed by the user, and the last argument is
  // today's date.
  graba([&] { return GrabaSacrificio(s, activacion, QDate::currentDate()); },
        QStringLiteral("Ejemplar seleccionado como sacrificado: "),
        QStringLiteral("Ejemplares seleccionados como sacrificados: "));
}
