/*
 * Collects the data of a pair of register entries and hands them to GuardaReposicion. The opener
 * sets the public members first; the first showing copies them to the controls, and the user may
 * then pick another farm through cmdSelecExplotacion_Click. btnGrabar_Click gathers controls and
 * members into one Reposicion, and the result decides whether the window stays open, closes as
 * rejected or closes as accepted. After a save, the frmAltaEjemplar window is brought up to date
 * if there is one to receive the data.
 */
#include "register/frmRegistroReproductores.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "register/ApuntesRegistro.h"
#include "register/CamposMovimiento.h"
#include "register/Controles.h"
#include "register/EntradasRegistro.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

frmRegistroReproductores::frmRegistroReproductores(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmRegistroReproductores"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  txtProcedencia_ = ctl::caja("txtProcedencia");
  txtDocumento_ = ctl::caja("txtDocumento");
  dtFMovimiento_ = new ui::CajaFecha(QDate::currentDate());
  dtFMovimiento_->setObjectName(QStringLiteral("dtFMovimiento"));
  dtFMovimiento_->setCalendarPopup(true);
  dtFMovimiento_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"));
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
  ckDeclarado_->setAutoFillBackground(true);
  auto* cmdSelecExplotacion = ctl::boton("cmdSelecExplotacion", QStringLiteral("SelecExplotacion"));
  auto* btnGrabar = ctl::boton("btnGrabar", QStringLiteral("Grabar"));
  auto* btnCancelar = ctl::boton("btnCancelar", QStringLiteral("Cancelar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  QTableView* gridRazas = RejillaRazas(this, &razas_);

  auto* campos = new QGridLayout;
  campos->addWidget(new QLabel(QStringLiteral("Código de Procedencia")), 0, 0);
  campos->addWidget(txtProcedencia_, 0, 1);
  campos->addWidget(cmdSelecExplotacion, 0, 2);
  campos->addWidget(new QLabel(QStringLiteral("Nº Documento")), 1, 0);
  campos->addWidget(txtDocumento_, 1, 1);
  campos->addWidget(new QLabel(QStringLiteral("Fecha del Movimiento")), 2, 0);
  campos->addWidget(dtFMovimiento_, 2, 1, Qt::AlignLeft);
  campos->addWidget(ckDeclarado_, 3, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Datos para el registro")));
  principal->addLayout(campos);
  principal->addWidget(gridRazas, 1);
  principal->addLayout(ctl::fila({}, {btnGrabar, btnCancelar, cmdSalir}));

  connect(cmdSelecExplotacion, &QPushButton::clicked, this, &frmRegistroReproductores::cmdSelecExplotacion_Click);
  connect(btnGrabar, &QPushButton::clicked, this, &frmRegistroReproductores::btnGrabar_Click);
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

// The opener's values arrive after the constructor has run, so they are read here. cargado_ limits
// this to the first showing; without it, hiding and showing the window again would overwrite the
// typed code, the date and the chosen farm.
void frmRegistroReproductores::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  txtProcedencia_->setText(sCodigoExplotacion);
  // The destination starts out equal to the origin, which means a change within the same farm
  // until another one is picked. A destination set before the first showing is replaced here.
  VG_A_Explotaciones = VL_A_Explotaciones;
  dtFMovimiento_->setDate(QDate::currentDate());
}

// The selection window reports back by changing VG_A_Explotaciones or the code box, so both are
// noted beforehand and compared afterwards.
void frmRegistroReproductores::cmdSelecExplotacion_Click() {
  const qint32 antes = VG_A_Explotaciones;
  const QString texto = txtProcedencia_->text();
  const int r = AbreVentana(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Selección de explotación"),
                            [](QWidget* w) { w->setProperty("origen", QStringLiteral("Registro Reproductores")); });
  // The number counts as chosen only when the result is not negative and something really changed.
  // If farm 5 and its code come back as they were, numeroElegido_ keeps its earlier value.
  if (r >= 0 && (VG_A_Explotaciones != antes || txtProcedencia_->text() != texto))
    numeroElegido_ = txtProcedencia_->text();
}

void frmRegistroReproductores::btnGrabar_Click() {
  Reposicion r;
  r.idFicha = idFicha;
  r.reproductor = reproductor;
  // Origin and destination hold the same key unless another farm was selected, as the first
  // showing sets one from the other.
  r.origen = VL_A_Explotaciones;
  r.destino = VG_A_Explotaciones;
  r.procedencia = txtProcedencia_->text();
  r.documento = txtDocumento_->text();
  r.fecha = dtFMovimiento_->date();
  r.declarado = ckDeclarado_->isChecked();
  r.elegidos = {nombreExplotacion, municipioExplotacion, idProvincia};
  r.numeroElegido = numeroElegido_;
  // Rechazado leaves the window open with the data as typed, so the user can correct it and save
  // again. Cerrar ends the dialog as rejected, and only Guardado goes on to update the other
  // window.
  switch (GuardaReposicion(r)) {
    case ResultadoReposicion::Rechazado: return;
    case ResultadoReposicion::Cerrar: reject(); return;
    case ResultadoReposicion::Guardado: break;
  }
  // With no receiver found, this step is skipped and the dialog still ends as accepted. The number
  // and name are looked up from the destination key instead of being copied from the code box,
  // which the user can edit freely.
  if (QWidget* ficha = ctl::receptor(this, QStringLiteral("frmAltaEjemplar"))) {
    ctl::propiedad(ficha, "VL_A_Explotaciones", VG_A_Explotaciones);
    ctl::escribe(ficha, "lblCodExplotacion", SacaNumExplotacion(VG_A_Explotaciones));
    ctl::escribe(ficha, "lblExplotacion", core::DameNombreExplotacion(VG_A_Explotaciones));
  }
  accept();
}
