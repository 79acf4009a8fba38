/*
 * Lets the user pick one animal and writes its data into the frmAnadirMovimiento window. The
 * filter and order buttons are translated by filtro and orden into the arguments of recarga, which
 * runs the query again and replaces the rows. Searching works differently: cmdBuscar_Click only
 * moves within the rows already loaded. cmdAceptar_Click takes the current row, refuses an animal
 * without identification number and otherwise passes it on and closes.
 */
#include "register/frmSelecEjemplares.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"

using namespace registro;
namespace ctl = ui::ctl;

frmSelecEjemplares::frmSelecEjemplares(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelecEjemplares"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Gmo."), QStringLiteral("Guarismo")},
                                 {QStringLiteral("Numero"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Nº Explotacion"), QStringLiteral("NumExplotacion")}},
                                this);
  tdbExplotaciones_ = ctl::rejilla("tdbExplotaciones", modelo_);

  auto* marcoFiltro = new QGroupBox;
  marcoFiltro->setObjectName(QStringLiteral("Frame1"));
  auto* lf = new QVBoxLayout(marcoFiltro);
  // Each of the three frames has its own button group, so a choice in one leaves the other two
  // alone.
  auto* gf = new QButtonGroup(this);
  opHembrasMuertas_ = ui::Opcion("opHembrasMuertas", QStringLiteral("Hembras Muertas"), lf, false, gf);
  opMachosMuertos_ = ui::Opcion("opMachosMuertos", QStringLiteral("Machos Muertos"), lf, false, gf);
  opHembrasVivas_ = ui::Opcion("opHembrasVivas", QStringLiteral("Hembras Vivas"), lf, false, gf);
  opMachosVivos_ = ui::Opcion("opMachosVivos", QStringLiteral("Machos Vivos"), lf, false, gf);
  opTodos_ = ui::Opcion("opTodos", QStringLiteral("Todos"), lf, false, gf);
  opTodos_->setChecked(true);

  auto* marcoOrden = new QGroupBox(QStringLiteral("Ordenar Por:"));
  marcoOrden->setObjectName(QStringLiteral("FrameOrden"));
  auto* lo = new QVBoxLayout(marcoOrden);
  auto* go = new QButtonGroup(this);
  O_Nombre_ = ui::Opcion("O_Nombre", QStringLiteral("Nombre"), lo, false, go);
  O_Crotal_ = ui::Opcion("O_Crotal", QStringLiteral("Crotal"), lo, false, go);
  O_Numero_ = ui::Opcion("O_Numero", QStringLiteral("Número"), lo, false, go);
  // This is the order used once a filter is clicked; the first load asks for a different one,
  // NumeroTexto.
  O_Crotal_->setChecked(true);

  auto* marcoBuscar = new QGroupBox(QStringLiteral("Buscar Por: "));
  marcoBuscar->setObjectName(QStringLiteral("FrameBuscar"));
  auto* lb = new QVBoxLayout(marcoBuscar);
  auto* gb = new QButtonGroup(this);
  opGuarismo_ = ui::Opcion("opGuarismo", QStringLiteral("Guarismo"), lb, false, gb);
  opNumero_ = ui::Opcion("opNumero", QStringLiteral("Número"), lb, false, gb);
  opNombre_ = ui::Opcion("opNombre", QStringLiteral("Nombre"), lb, false, gb);
  opNumero_->setChecked(true);
  txtBuscar_ = ctl::caja("txtBuscar");
  auto* cmdBuscar = ctl::boton("cmdBuscar", QStringLiteral("Buscar"));
  lb->addWidget(txtBuscar_);
  lb->addWidget(cmdBuscar);

  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* lateral = new QVBoxLayout;
  lateral->addWidget(marcoFiltro);
  lateral->addWidget(marcoOrden);
  lateral->addWidget(marcoBuscar);
  lateral->addStretch(1);
  lateral->addWidget(cmdAceptar);
  lateral->addWidget(cmdSalir);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(tdbExplotaciones_, 1);
  cuerpo->addLayout(lateral);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Selecciona ejemplar")));
  principal->addLayout(cuerpo, 1);

  for (QRadioButton* r : {opHembrasMuertas_, opMachosMuertos_, opHembrasVivas_, opMachosVivos_, opTodos_})
    connect(r, &QRadioButton::clicked, this, [this, r] {
      if (r == opTodos_) opNumero_->setChecked(true);
      recarga(filtro(), orden());
    });
  for (QRadioButton* r : {O_Nombre_, O_Crotal_, O_Numero_})
    connect(r, &QRadioButton::clicked, this, [this] {
      // An empty list has nothing to sort, so the query is not repeated; the button stays checked
      // and its order applies at the next filter click.
      if (modelo_->rowCount() > 0) recarga(filtro(), orden());
    });
  connect(cmdBuscar, &QPushButton::clicked, this, &frmSelecEjemplares::cmdBuscar_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmSelecEjemplares::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::EnterAcepta(tdbExplotaciones_, cmdAceptar);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Loading at the first showing leaves the opener time to set opcion and crotal, which recarga
// passes to the query. cargado_ keeps a later showing from undoing the user's filter and order.
void frmSelecEjemplares::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  // NumeroTexto is requested only here. No button stands for it and orden never returns it, so the
  // first click that reloads the list leaves this order behind.
  recarga(FiltroEjemplares::Todos, OrdenEjemplares::NumeroTexto);
}

FiltroEjemplares frmSelecEjemplares::filtro() const {
  if (opHembrasMuertas_->isChecked()) return FiltroEjemplares::HembrasMuertas;
  if (opMachosMuertos_->isChecked()) return FiltroEjemplares::MachosMuertos;
  if (opHembrasVivas_->isChecked()) return FiltroEjemplares::HembrasVivas;
  if (opMachosVivos_->isChecked()) return FiltroEjemplares::MachosVivos;
  return FiltroEjemplares::Todos;
}

// Crotal is the fallback, which covers both its own button and the case of none being checked.
OrdenEjemplares frmSelecEjemplares::orden() const {
  if (O_Nombre_->isChecked()) return OrdenEjemplares::Nombre;
  if (O_Numero_->isChecked()) return OrdenEjemplares::Numero;
  return OrdenEjemplares::Crotal;
}

// Each reload puts the grid on the first row. An animal selected earlier is not looked up again,
// even if it is still listed.
void frmSelecEjemplares::recarga(FiltroEjemplares f, OrdenEjemplares o) {
  modelo_->carga(DameEjemplaresMovimiento(f, o, opcion, crotal));
  ctl::ponFila(tdbExplotaciones_, 0);
}

// Goes through the loaded rows from the top and stops at the first whose field equals the typed
// text as a whole, by comparaTexto. With Numero 12, 7 and 12 in the rows, searching for 12 gives
// row 0 even when the grid stands on row 2, so repeating a search does not move on to the next
// match. Animals left out by the filter are not found.
void frmSelecEjemplares::cmdBuscar_Click() {
  const int actual = ctl::filaActual(tdbExplotaciones_);
  if (actual < 0) return;
  const QString campo = opGuarismo_->isChecked() ? QStringLiteral("GUARISMO")
                        : opNombre_->isChecked() ? QStringLiteral("Nombre")
                                                 : QStringLiteral("Numero");
  for (int i = 0; i < modelo_->rowCount(); ++i) {
    if (db::comparaTexto(modelo_->valor(i, campo).toString(), txtBuscar_->text()) == 0) {
      ctl::ponFila(tdbExplotaciones_, i);
      return;
    }
  }
  // Without a match the grid goes back to the row it had before the search, and no message is
  // shown.
  ctl::ponFila(tdbExplotaciones_, actual);
}

void frmSelecEjemplares::cmdAceptar_Click() {
  const int fila = ctl::filaActual(tdbExplotaciones_);
  // A negative row means that nothing is selected, as with an empty list, and the window stays
  // open.
  if (fila < 0) return;
  const QString id = modelo_->valor(fila, QStringLiteral("NumeroIdentificacion")).toString();
  // The register entry identifies the animal by this number, so an animal without one is turned
  // away and the user can choose another.
  if (id.isEmpty()) {
    core::MuestraInformacion(
        QStringLiteral("No puede seleccionar para el libro de registro un ejemplar con número de identificación vacío"));
    return;
  }
  // If there is no receiving window, nothing is written but the dialog still ends as accepted.
  if (QWidget* caller = ctl::receptor(this, QStringLiteral("frmAnadirMovimiento"))) {
    // The crotal is derived from the full identification number, so the two boxes agree with each
    // other.
    ctl::escribe(caller, "txtCrotal", CrotalDe(id));
    ctl::escribe(caller, "txtNumIdentificacion", id);
    // A_Fichas is a field of the loaded row with no column in the grid; it tells the other window
    // which animal record was chosen.
    ctl::propiedad(caller, "idFicha", modelo_->valor(fila, QStringLiteral("A_Fichas")).toInt());
  }
  accept();
}
