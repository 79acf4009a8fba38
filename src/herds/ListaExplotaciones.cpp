/*
 * Shows a list of farms in a grid, with the place and marks of the current farm below it, and
 * serves as the base of the farm list windows. The constructor makes the widgets, and a derived
 * class supplies the rows through consulta() and places everything with monta(). The first showing
 * queues alActivar(), which loads the rows through Requery(); the add and modify commands run it
 * again after their dialogs. Every change of row ends in filaCambiada(). In picker mode the chosen
 * farm leaves through the g:: selection variables, not through a return value.
 */
#include "herds/ListaExplotaciones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Explotaciones.h"
#include "herds/frmAnadirExplotacion.h"
#include "herds/frmModifExplotacion.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

// Loads no rows: consulta() is still pure virtual while this base is being built, so the query has
// to wait until the window is shown. The id is reset to -1 here, so a caller that finds -1
// afterwards knows that no farm was accepted. The selected name and number are not reset, so test
// the id and not those.
ListaExplotaciones::ListaExplotaciones(const char* nombre, bool modo, QWidget* padre) : QDialog(padre), modo_(modo) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  g::idExplotacionSel = -1;

  // These are the visible columns. The rows from consulta() must also carry A_Explotaciones,
  // A_Localidades, PROPIA and Defecto, which are read by field name further down.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Nº Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Hectareas"), QStringLiteral("HECTAREAS")},
                                 {QStringLiteral("UGM"), QStringLiteral("UGM")},
                                 {QStringLiteral("Tasa"), QStringLiteral("Tasa")}},
                                this);
  grid_ = ctl::rejilla("tdbExplotaciones", modelo_);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
  chkPropia_ = new QCheckBox(QStringLiteral("Propia"));
  chkPropia_->setObjectName(QStringLiteral("chkPropia"));
  chkDefecto_ = new QCheckBox(QStringLiteral("Explotación por defecto"));
  chkDefecto_->setObjectName(QStringLiteral("chkDefecto"));
  // The two boxes only display the farm's marks. Blocking mouse and focus keeps the user from
  // changing them without the greyed look of a disabled box.
  for (auto* c : {chkPropia_, chkDefecto_}) {
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
  }
  lblNomMuni_ = new QLabel;
  lblNomMuni_->setObjectName(QStringLiteral("lblNomMuni"));
  lblNomProvi_ = new QLabel;
  lblNomProvi_->setObjectName(QStringLiteral("lblNomProvi"));
  btnAceptar_ = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  btnAceptar_->setVisible(modo_);
  // Connect after the grid has its model: QTableView gets a new selection model with every
  // setModel, and a connection to the old one would no longer report row changes.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ListaExplotaciones::filaCambiada);
}

// To be called once by the derived class when it is built. The marks and labels have no parent
// until the layouts installed on this window adopt them.
void ListaExplotaciones::monta(const QString& tituloLista, const QString& rotuloMunicipio,
                               const QString& rotuloProvincia, QLayout* extra) {
  auto* cmdAnadir = ctl::boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdModificar = ctl::boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdEliminar = ctl::boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));

  auto* detalle = new QGridLayout;
  detalle->setColumnStretch(1, 1);
  detalle->addWidget(new QLabel(rotuloMunicipio), 0, 0);
  detalle->addWidget(lblNomMuni_, 0, 1);
  detalle->addWidget(chkPropia_, 0, 2);
  detalle->addWidget(new QLabel(rotuloProvincia), 1, 0);
  detalle->addWidget(lblNomProvi_, 1, 1);
  detalle->addWidget(chkDefecto_, 1, 2);

  auto* botones = ctl::fila({cmdAnadir, cmdModificar, cmdEliminar}, {btnAceptar_, cmdExit});

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(tituloLista));
  if (extra) raiz->addLayout(extra);
  raiz->addWidget(grid_, 1);
  raiz->addLayout(detalle);
  raiz->addLayout(botones);

  connect(btnAceptar_, &QPushButton::clicked, this, &ListaExplotaciones::btnAceptar_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &ListaExplotaciones::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &ListaExplotaciones::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &ListaExplotaciones::cmdEliminar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// The button's visibility is set again because modo can be changed through its property after
// construction. Only the first showing queues the load, so hiding and showing the window again
// keeps the rows it has. The zero timer lets the show event finish first, so that the questions of
// alActivar() come from the event loop and not from inside this handler.
void ListaExplotaciones::showEvent(QShowEvent* e) {
  btnAceptar_->setVisible(modo_);
  QDialog::showEvent(e);
  if (activado_) return;
  activado_ = true;
  QTimer::singleShot(0, this, &ListaExplotaciones::alActivar);
}

void ListaExplotaciones::Requery() {
  modelo_->carga(consulta());
  grid_->resizeColumnToContents(0);
  ctl::ponFila(grid_, 0);
  // With no rows filaCambiada() returns early and would leave the place of the farm shown before,
  // so the labels are emptied here. The direct call after it fills the details even if setting the
  // row emitted no change signal.
  if (modelo_->rowCount() == 0) vaciaEtiquetas();
  filaCambiada();
}

void ListaExplotaciones::alActivar() {
  Requery();
  if (modelo_->rowCount() > 0) return;
  dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("No hay ninguna explotacion definida"), dlg::Botones::Aceptar,
                           dlg::Icono::Ninguno});
  if (dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Desea dar de alta alguna Explotacion?"),
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  // After the add dialog this list closes, whether or not a farm was added. Answering No leaves
  // the empty list open.
  forms::muestraModal(new frmAnadirExplotacion(this));
  reject();
}

qint32 ListaExplotaciones::actual() const {
  const int fila = ctl::filaActual(grid_);
  // -1 stands for no current row, the same value the constructor puts in g::idExplotacionSel.
  return fila < 0 ? -1 : static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Explotaciones")).toLongLong());
}

QString ListaExplotaciones::campoActual(const char* campo) const {
  const int fila = ctl::filaActual(grid_);
  return fila < 0 ? QString() : core::TextoDeValor(modelo_->valor(fila, QString::fromLatin1(campo)));
}

void ListaExplotaciones::vaciaEtiquetas() {
  lblNomMuni_->clear();
  lblNomProvi_->clear();
}

void ListaExplotaciones::filaCambiada() {
  const int fila = ctl::filaActual(grid_);
  if (fila < 0) return;
  // Any value other than zero ticks the box, so both 1 and -1 do; a null converts to 0 and clears
  // it.
  chkPropia_->setChecked(modelo_->valor(fila, QStringLiteral("PROPIA")).toInt() != 0);
  chkDefecto_->setChecked(modelo_->valor(fila, QStringLiteral("Defecto")).toInt() != 0);
  QString municipio, provincia;
  // The row holds just the key of the locality; DameLugar fills both names through its reference
  // arguments.
  DameLugar(modelo_->valor(fila, QStringLiteral("A_Localidades")), municipio, provincia);
  lblNomMuni_->setText(municipio);
  lblNomProvi_->setText(provincia);
}

// With an empty list the window stays open after the message. Otherwise the three selection
// variables are filled before accept(), so they are ready when the caller gets control back.
void ListaExplotaciones::btnAceptar_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("Debe seleccionar una explotación o cancelar"));
    return;
  }
  g::idExplotacionSel = actual();
  g::nombreExplotacionSel = campoActual("Nombre");
  g::numExplotacionSel = campoActual("numexplotacion");
  accept();
}

void ListaExplotaciones::cmdAnadir_Click() {
  forms::muestraModal(new frmAnadirExplotacion(this));
  // Goes through alActivar() and not just Requery(), so cancelling the dialog with the list still
  // empty brings the offer to add a farm again.
  alActivar();
}

void ListaExplotaciones::cmdModificar_Click() {
  if (modelo_->rowCount() == 0) return;
  forms::muestraModal(new frmModifExplotacion(actual(), this));
  alActivar();
}
