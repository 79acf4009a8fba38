/*
 * Lists the bullfights, lets the user find or add one, and hands the chosen one to the bull form
 * together with the animal in idFicha and the herd in idGanaderia. The opener must set those two
 * before the user accepts, since they are passed on unchanged and start as -1. The list is filled
 * in Form_Load and again whenever the order changes; accepting opens the bull form modally and
 * then closes this window.
 */
#include "bullfights/frmSelLidia.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/Lidias.h"
#include "bullfights/Paneles.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"

using lookup::ColumnaLista;
namespace bf = bullfights;

frmSelLidia::frmSelLidia(QWidget* padre) : Ventana("frmSelLidia", padre) {
  lidias_ = new lookup::Lista("gridLidias",
                              {{"F.Lidia", "FechaLidia"},
                               {"F.Contrato", "FechaContrato"},
                               {"Plaza", "Plaza"},
                               {"Representante", "Representante"},
                               {"Empresario", "Empresario"},
                               {"Pesetas", "PrecioPesetas"},
                               {"Euros", "PrecioEuros"},
                               {"Pd", "Pendiente", ColumnaLista::Tipo::Casilla},
                               {"Com.", "Observaciones"},
                               {"Nov.", "novillada", ColumnaLista::Tipo::Casilla}},
                              "A_Lidias", this);
  bullfights::paneles::MideSoloPrimerasFilas(*lidias_);
  auto* titulo = etiqueta(QStringLiteral("Lidias"));
  titulo->setObjectName(QStringLiteral("DC_Lidias"));
  auto* opLidia = new QRadioButton(QStringLiteral("F.Lidia"), this);
  opLidia->setObjectName(QStringLiteral("opLidia"));
  opLidia->setChecked(true);
  auto* opPlaza = new QRadioButton(QStringLiteral("Plaza"), this);
  opPlaza->setObjectName(QStringLiteral("opPlaza"));
  txtBuscaPlaza_ = caja("txtBuscaPlaza");
  auto* btnBuscaPlaza = boton("btnBuscaPlaza", QStringLiteral("..."));
  btnBuscaPlaza->setFixedWidth(32);
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdAnadir = boton("cmdAnadir", QStringLiteral("Nueva Lidia"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Cancelar"));

  auto* barra = new QHBoxLayout;
  barra->addWidget(logo());
  barra->addSpacing(12);
  barra->addWidget(etiqueta(QStringLiteral("ORDEN:")));
  barra->addWidget(opLidia);
  barra->addWidget(opPlaza);
  barra->addSpacing(24);
  barra->addWidget(etiqueta(QStringLiteral("BUSCAR PLAZA:")));
  barra->addWidget(txtBuscaPlaza_, 1);
  barra->addWidget(btnBuscaPlaza);
  auto* pie = new QHBoxLayout;
  pie->addWidget(cmdAnadir);
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdExit);
  auto* v = new QVBoxLayout(this);
  v->addLayout(barra);
  v->addWidget(titulo);
  v->addWidget(lidias_->grid(), 1);
  v->addLayout(pie);

  // The numbers are bf::Orden values passed as int, so they must stay in step with that enum: 1
  // for the bullfight date button, 2 for the plaza button, and 0 for the first load.
  connect(opLidia, &QRadioButton::clicked, this, [this] { CargaLidias(1); });
  connect(opPlaza, &QRadioButton::clicked, this, [this] { CargaLidias(2); });
  connect(btnBuscaPlaza, &QPushButton::clicked, this, &frmSelLidia::btnBuscaPlaza_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmSelLidia::cmdAceptar_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &frmSelLidia::cmdAnadir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  // Only the letter A is taken here, as a shortcut for Nueva Lidia; false tells the helper that
  // any other letter was not handled. The helper gets this form as its parent.
  new grading::TeclasCtrl(this, [this](char c) {
    if (c != 'A') return false;
    cmdAnadir_Click();
    return true;
  });
  dimensiona(2, 1.5);
  ui::OrdenaTabulador(this);
}

void frmSelLidia::Form_Load() {
  CargaLidias(0);
  lidias_->grid()->setFocus();
}

// Runs the whole query again in the requested order. The cast does no range check, so callers must
// pass a number that bf::Orden defines.
void frmSelLidia::CargaLidias(int orden) {
  orden_ = orden;
  lidias_->consulta(bf::ConsultaTodasLidias(static_cast<bf::Orden>(orden)));
}

// Enter in the plaza box runs the search as if its button had been pressed. Elsewhere the false
// result reports that this form did nothing with the key.
bool frmSelLidia::teclaEnter(QWidget* foco) {
  if (foco != txtBuscaPlaza_) return false;
  btnBuscaPlaza_Click();
  return true;
}

// Escape closes without choosing a bullfight. The early return keeps that key from the base class,
// which still receives all the others.
void frmSelLidia::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  Ventana::keyPressEvent(e);
}

void frmSelLidia::btnBuscaPlaza_Click() {
  bf::paneles::BuscaPlazaEnLista(*lidias_, txtBuscaPlaza_);
}

void frmSelLidia::cmdAceptar_Click() {
  // Nothing to do without a bullfight to choose.
  if (!lidias_->hayFila()) return;
  // Forms are created by name and filled through setProperty, so the compiler checks neither the
  // form name nor the property names. A misspelled property would just become a new dynamic
  // property in Qt, and the form would keep its default value.
  QWidget* w = forms::crea(QStringLiteral("frmLidiasGrandes3"));
  if (!w) return forms::noDisponible(QStringLiteral("Lidia"));
  // The bull form's save writes the animal's bull row in this bullfight.
  w->setProperty("sLlamada", QStringLiteral("frmSelLidia"));
  w->setProperty("ficha", idFicha);
  w->setProperty("idLidia", lidias_->clave());
  w->setProperty("idGanaderia", idGanaderia);
  w->setProperty("opcion", QStringLiteral("Editar"));
  // The values above are set before the form is shown, so they are in place when it starts. The
  // window then closes whatever the user did in the bull form, saved or not.
  forms::muestraModal(w);
  close();
}

void frmSelLidia::cmdAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirLidia"));
  w->setProperty("VL_A_Lidias", -1);
  w->setProperty("sLlamada", QStringLiteral("frmSelLidia"));
  forms::muestraModal(w);
  // Reads the list again once the modal form has ended, so that a bullfight just added shows up
  // and can be chosen.
  lidias_->requery();
}
