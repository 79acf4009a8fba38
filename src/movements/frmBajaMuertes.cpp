/*
 * Builds the entry panel of the deaths window and turns what was filled in into a Muertes record.
 * MarcoSalida supplies the date field, the declared check box, the list of chosen animals and the
 * graba step; the constructor places those two widgets in its own panel and hands it to monta.
 * Accepting and including work the same from a button or a Ctrl letter.
 */
#include "movements/frmBajaMuertes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "animals/Ayuda.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "ui/TeclasPrevias.h"

using namespace movements;

frmBajaMuertes::frmBajaMuertes(QWidget* padre) : MarcoSalida("frmBajaMuertes", Tipo::Muerte, padre) {
  auto* datos = new QWidget(this);
  auto* g = new QGridLayout(datos);
  g->setContentsMargins(0, 0, 0, 0);
  Combo_Causa_Muertes_ = new QComboBox(datos);
  Combo_Causa_Muertes_->setObjectName(QStringLiteral("Combo_Causa_Muertes"));
  // The order carries meaning: btnAceptar_Click takes index 0 as an accident and index 1 as a
  // natural death, so a cause inserted in front would turn accidents into natural deaths.
  Combo_Causa_Muertes_->addItems({QStringLiteral("Accidente"), QStringLiteral("Muerte Natural")});
  // Filling an empty combo box selects its first item, so the choice is cleared again; otherwise
  // an untouched form would pass the check in btnAceptar_Click as an accident.
  Combo_Causa_Muertes_->setCurrentIndex(-1);
  auto* cmdIncluir = boton("cmdIncluir", QStringLiteral("Incluir"));
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMaximumWidth(40);
  g->addWidget(etiqueta(QStringLiteral("Causa de la muerte:")), 0, 0);
  g->addWidget(Combo_Causa_Muertes_, 0, 1);
  g->addWidget(etiqueta(QStringLiteral("Fecha de la muerte:")), 0, 2);
  g->addWidget(dtFechaBaja_, 0, 3);
  g->addWidget(ckDeclarado_, 0, 4);
  g->addWidget(cmdIncluir, 0, 5);
  g->addWidget(btnAceptar, 0, 6);
  g->addWidget(cmdAyuda, 0, 7);
  g->setColumnStretch(1, 1);
  monta(datos);
  connect(cmdIncluir, &QPushButton::clicked, this, [this] { elige(Modo::Incluir); });
  connect(btnAceptar, &QPushButton::clicked, this, &frmBajaMuertes::btnAceptar_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmBajaMuertes::cmdAyuda_Click);
  // The same four letters are the cases of tecla.
  ui::OrdenesControl(this, QStringLiteral("AIOS"));
}

// Letters without a case here go on to MarcoSalida::tecla, so the keys of the shared frame keep
// working.
bool frmBajaMuertes::tecla(QKeyEvent* k, QWidget* foco) {
  switch (LetraControl(k)) {
    case 'A':
      btnAceptar_Click();
      return true;
    case 'I':
      elige(Modo::Incluir);
      return true;
    case 'O':
      btnObserva_Click();
      return true;
    case 'S':
      btnEliminar_Click();
      return true;
    default:
      return MarcoSalida::tecla(k, foco);
  }
}

void frmBajaMuertes::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Aceptar")},
                         {1, QStringLiteral("Ctrl+C Cancelar")},
                         {2, QStringLiteral("Ctrl+O Observaciones")},
                         {3, QStringLiteral("Ctrl+I Incluir")}});
}

// The first failed check shows its message and leaves, so nothing is written and the form stays as
// it was. aceptaIncompletos comes after these checks and can still stop the save.
void frmBajaMuertes::btnAceptar_Click() {
  const registro::Activacion activacion = registro::CompruebaFechaActivacion();
  if (Combo_Causa_Muertes_->currentIndex() < 0)
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente una causa de muerte."));
  if (!dtFechaBaja_->date().isValid())
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente la fecha de la muerte."));
  if (elegidos().isEmpty())
    return aviso(QStringLiteral("Tiene que escoger obligatoriamente los toros que han muerto."));
  if (!aceptaIncompletos()) return;
  Muertes m;
  m.fecha = dtFechaBaja_->date();
  m.accidente = Combo_Causa_Muertes_->currentIndex() == 0;
  m.declarado = ckDeclarado_->isChecked();
  m.animales = elegidos();
  // The lambda holds m and activacion by reference, so graba has to run it before this method
  // returns.
  graba([&] { return GrabaMuertes(m, activacion); }, QStringLiteral("Toro seleccionado como muerto: "),
        QStringLiteral("Toros seleccionados como muertos: "));
}
