/*
 * Runs two dialogs over register entries. In frmActualizaRegistro every load goes through lista(),
 * which stores the query in consulta_, fills the model and puts the grid on its first row. The
 * radio buttons change the kept sex or order and reload, the view buttons go through
 * cambiaVista(), and a double click or an update repeats the stored query so that the grid shows
 * the database again. frmMovimientos holds two grids with the same columns and reloads both
 * together after an entry is hidden.
 */
#include "register/frmActualizaRegistro.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

frmActualizaRegistro::frmActualizaRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmActualizaRegistro"));
  // Closing the dialog deletes it, so it has to be created with new and its pointer must not be
  // used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Nº Identificacion"), QStringLiteral("NIdentificacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                 {QStringLiteral("Fecha Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Fecha Movimiento"), QStringLiteral("FechaAltaBaja")},
                                 {QStringLiteral("Guia"), QStringLiteral("NumeroGuia")},
                                 {QStringLiteral("Procedencia/Destino"), QStringLiteral("ProcedenciaDestino")},
                                 {QStringLiteral("Declarado"), QStringLiteral("Declarado")}},
                                this);
  grid_ = ctl::rejilla("gridMovNoDeclarados", modelo_);

  auto* marcoSexo = new QGroupBox;
  auto* ls = new QHBoxLayout(marcoSexo);
  auto* gs = new QButtonGroup(this);
  auto* opnAmbos = ui::Opcion("opnAmbos", QStringLiteral("Ambos"), ls, true, gs);
  auto* opnHembras = ui::Opcion("opnHembras", QStringLiteral("Hembras"), ls, false, gs);
  auto* opnMachos = ui::Opcion("opnMachos", QStringLiteral("Machos"), ls, false, gs);
  auto* frmOrdenar = new QGroupBox(QStringLiteral("Ordenar"));
  frmOrdenar->setObjectName(QStringLiteral("frmOrdenar"));
  auto* lo = new QHBoxLayout(frmOrdenar);
  auto* go = new QButtonGroup(this);
  auto* opnCrotal = ui::Opcion("opnCrotal", QStringLiteral("Crotal"), lo, false, go);
  auto* opnNombre = ui::Opcion("opnNombre", QStringLiteral("Nombre"), lo, false, go);
  auto* opnFechaMov = ui::Opcion("opnFechaMov", QStringLiteral("Fecha Movimiento"), lo, true, go);
  auto* opnFechaNacimiento = ui::Opcion("opnFechaNacimiento", QStringLiteral("Fecha Nacimiento"), lo, false, go);
  auto* opnIdentificaion = ui::Opcion("opnIdentificaion", QStringLiteral("Nº Identificacion"), lo, false, go);

  cmdActualizaRegistro_ = ctl::boton("cmdActualizaRegistro", QStringLiteral("ActualizaRegistro"));
  cmdVerActualizacion_ = ctl::boton("cmdVerActualizacion", QStringLiteral("VerActualizacion"));
  auto* cmdVerRegistro = ctl::boton("cmdVerRegistro", QStringLiteral("VerRegistro"));
  auto* cmdDeclarados = ctl::boton("cmdDeclarados", QStringLiteral("Declarados"));
  auto* cmdNoDeclarados = ctl::boton("cmdNoDeclarados", QStringLiteral("NoDeclarados"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));

  auto* opciones = new QHBoxLayout;
  opciones->addWidget(marcoSexo);
  opciones->addWidget(frmOrdenar, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Actualización del libro de registro")));
  principal->addLayout(opciones);
  principal->addWidget(grid_, 1);
  principal->addLayout(ctl::fila({cmdActualizaRegistro_, cmdVerActualizacion_, cmdVerRegistro, cmdDeclarados,
                                  cmdNoDeclarados},
                                 {cmdSalir}));
  // The dialog opens in the Normal view, and this button only leads back to that view;
  // cambiaVista() shows it once another one is on screen.
  cmdVerActualizacion_->hide();

  const QList<QPair<QRadioButton*, SexoRevision>> sexos{
      {opnAmbos, SexoRevision::Ninguno}, {opnHembras, SexoRevision::Hembras}, {opnMachos, SexoRevision::Machos}};
  // clicked fires only for the button the user presses, while toggled would also fire for the one
  // that loses its mark and reload the list twice. The capture s = s makes a copy, because C++17
  // does not let a lambda capture a structured binding directly.
  for (const auto& [r, s] : sexos)
    connect(r, &QRadioButton::clicked, this, [this, s = s] {
      sexo_ = s;
      RecargaListaRegistro();
    });
  const QList<QPair<QRadioButton*, OrdenRevision>> ordenes{{opnCrotal, OrdenRevision::Crotal},
                                                           {opnNombre, OrdenRevision::Nombre},
                                                           {opnFechaMov, OrdenRevision::FechaMovimiento},
                                                           {opnFechaNacimiento, OrdenRevision::FechaNacimiento},
                                                           {opnIdentificaion, OrdenRevision::Identificacion}};
  for (const auto& [r, o] : ordenes)
    connect(r, &QRadioButton::clicked, this, [this, o = o] {
      orden_ = o;
      RecargaListaRegistro();
    });
  // A double click changes the declared mark of that row. The view goes along with the key, so the
  // change is made for the kind of list on screen.
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    try {
      // A_REGISTRO is the key of the entry and not one of the grid's columns, so the queries
      // behind the views have to return that field as well.
      CambiaDeclaradoRevision(consulta_.vista, modelo_->valor(i.row(), QStringLiteral("A_REGISTRO")).toLongLong());
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje());
    }
    // This stands outside the try block, so the list is read again after a failed change too and
    // never shows a mark that was not stored.
    lista(consulta_);
  });
  connect(cmdActualizaRegistro_, &QPushButton::clicked, this, &frmActualizaRegistro::cmdActualizaRegistro_Click);
  connect(cmdVerRegistro, &QPushButton::clicked, this, &frmActualizaRegistro::cmdVerRegistro_Click);
  connect(cmdDeclarados, &QPushButton::clicked, this, &frmActualizaRegistro::cmdDeclarados_Click);
  connect(cmdNoDeclarados, &QPushButton::clicked, this, &frmActualizaRegistro::cmdNoDeclarados_Click);
  connect(cmdVerActualizacion_, &QPushButton::clicked, this, &frmActualizaRegistro::cmdVerActualizacion_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// The first load waits for the first show because codExplotaciones is a property that the opener
// can set only after the constructor has run. Qt also sends show events when a minimised window
// comes back; cargado_ keeps those from throwing away the current view and filter.
void frmActualizaRegistro::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  lista({VistaRevision::Normal, codExplotaciones, SexoRevision::Ninguno, OrdenRevision::FechaMovimiento});
}

// Both Enter keys start the update and go no further, since QDialog would otherwise press its
// default button. This path does not depend on the update button being visible or enabled, which
// is why cmdActualizaRegistro_Click() checks the view for itself.
void frmActualizaRegistro::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    cmdActualizaRegistro_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// The query is stored before the load, so vista(), the double click and the update all refer to
// the list being shown. Callers may pass consulta_ itself to repeat the last query. The selection
// returns to row 0 after each load.
void frmActualizaRegistro::lista(const ConsultaRevision& c) {
  consulta_ = c;
  modelo_->carga(DameListaRevision(c));
  ctl::ponFila(grid_, 0);
}

// Keeps the current view and takes the rest from the dialog: pressing Machos in the Declarado view
// asks for Declarado with Machos, the last order clicked and the farm in codExplotaciones.
void frmActualizaRegistro::RecargaListaRegistro() {
  lista({consulta_.vista, codExplotaciones, sexo_, orden_});
}

// Sets the buttons for the new view and then loads it, with -1 in place of codExplotaciones.
void frmActualizaRegistro::cambiaVista(VistaRevision v, bool conFiltro) {
  cmdVerActualizacion_->setVisible(v != VistaRevision::Normal);
  // Registro hides the update button and Normal brings it back. Declarado and NoDeclarado leave it
  // as it was, so coming from Registro it stays hidden until the user returns to Normal.
  if (v == VistaRevision::Registro) cmdActualizaRegistro_->hide();
  if (v == VistaRevision::Normal) cmdActualizaRegistro_->show();
  // With the filter, the last sex and order clicked are kept: after Hembras, Declarados asks for
  // Hembras. Without it the query uses Ninguno for the sex, and by date of movement only for
  // Normal; sexo_ and orden_ themselves do not change.
  if (conFiltro)
    lista({v, -1, sexo_, orden_});
  else
    lista({v, -1, SexoRevision::Ninguno,
           v == VistaRevision::Normal ? OrdenRevision::FechaMovimiento : OrdenRevision::Ninguno});
}

void frmActualizaRegistro::cmdVerRegistro_Click() { cambiaVista(VistaRevision::Registro, false); }
void frmActualizaRegistro::cmdDeclarados_Click() { cambiaVista(VistaRevision::Declarado, true); }
void frmActualizaRegistro::cmdNoDeclarados_Click() { cambiaVista(VistaRevision::NoDeclarado, true); }
void frmActualizaRegistro::cmdVerActualizacion_Click() { cambiaVista(VistaRevision::Normal, false); }

// Takes the rows now in the model as the work to do, so what is copied is what the last query
// loaded, including its sex filter. An empty list ends here without a question.
void frmActualizaRegistro::cmdActualizaRegistro_Click() {
  // Only provisional entries are copied into the book.
  if (consulta_.vista != VistaRevision::Normal || modelo_->rowCount() == 0) return;
  if (!core::PreguntaSiNo(QStringLiteral("Este proceso actualizara el librode registro con los ultimos movimientos "
                                         "desde la ultima actualizacion.¿Desea continuar?")))
    return;
  // Disabled until the reload is over, so that the button cannot start a second update on the same
  // rows.
  cmdActualizaRegistro_->setEnabled(false);
  try {
    ActualizaLibroRegistro(modelo_->datos());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Reached after success and after a database error alike; the rows left in the list are then the
  // ones the database still returns for this query.
  lista(consulta_);
  cmdActualizaRegistro_->setEnabled(true);
}

frmMovimientos::frmMovimientos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMovimientos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // Each call builds a new column list, so the two models have equal columns but share nothing.
  auto columnas = [] {
    return QVector<db::ColumnaGrid>{{QStringLiteral("Nº Identificacion"), QStringLiteral("NIdentificacion")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                    {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                    {QStringLiteral("Fecha Nacimiento"), QStringLiteral("FechaNacimiento")},
                                    {QStringLiteral("Fecha Movimiento"), QStringLiteral("FechaAltaBaja")},
                                    {QStringLiteral("Nombre Explotacion"), QStringLiteral("NombreExplotacion")},
                                    {QStringLiteral("Causa"), QStringLiteral("Causa")}};
  };
  dynMovDeclarados_ = new db::ModeloTabla(columnas(), this);
  dynMovNoDeclarados_ = new db::ModeloTabla(columnas(), this);
  gridMovDeclarados_ = ctl::rejilla("gridMovDeclarados", dynMovDeclarados_);
  gridMovNoDeclarados_ = ctl::rejilla("gridMovNoDeclarados", dynMovNoDeclarados_);
  auto* cmdOcultarMov = ctl::boton("cmdOcultarMov", QStringLiteral("Ocultar Movimiento"));
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Movimientos")));
  principal->addWidget(gridMovDeclarados_, 1);
  principal->addLayout(ctl::fila({cmdOcultarMov}, {}));
  principal->addWidget(gridMovNoDeclarados_, 1);
  connect(cmdOcultarMov, &QPushButton::clicked, this, &frmMovimientos::cmdOcultarMov_Click);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // No property has to be set from outside first, so the lists can be loaded here and not at the
  // first show.
  recarga();
}

// Fills the upper grid with the declared entries and the lower one with the rest, then puts both
// on their first row. The two are read together so that they match the same state of the database.
void frmMovimientos::recarga() {
  dynMovDeclarados_->carga(DameMovimientosDeclarados(true));
  dynMovNoDeclarados_->carga(DameMovimientosDeclarados(false));
  ctl::ponFila(gridMovDeclarados_, 0);
  ctl::ponFila(gridMovNoDeclarados_, 0);
}

// Works on the current row of the upper grid only; a selection in the lower grid has no effect.
// With no current row, as in an empty list, nothing happens.
void frmMovimientos::cmdOcultarMov_Click() {
  const int fila = ctl::filaActual(gridMovDeclarados_);
  if (fila < 0) return;
  try {
    OcultaMovimiento(dynMovDeclarados_->valor(fila, QStringLiteral("A_REGISTRO")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after an error as well, so the grids show what is stored and not what was attempted.
  recarga();
}
