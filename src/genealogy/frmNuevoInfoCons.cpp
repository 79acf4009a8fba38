/*
 * Lets the user mark sires and cows in two parallel lists, then computes a consanguinity study of
 * the marked animals and opens its report. Marks are kept through the database, not in the
 * widgets: a toggle is written there, the list is reread, and accepting counts them there. The two
 * sides share the same functions, told apart by their Lado record and, where the query differs, a
 * flag. Accepting checks the counts, offers a saved study to compare with, runs the calculation
 * behind a progress dialog and hands the new study's key to the report window.
 */
#include "genealogy/frmNuevoInfoCons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/EstudioGanaderia.h"
#include "genealogy/ListasConsanguinidad.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"
#include "ui/TrabajoConProgreso.h"

using namespace genealogy;

namespace {

// A row outside the model is ignored, so a negative search result, or row 0 of an empty list,
// leaves the current row where it was.
void PonFila(QTableView* grid, int fila) {
  if (fila < 0 || fila >= grid->model()->rowCount()) return;
  // FilaActual reads the current index, not the selection, so the current index has to move along
  // with the highlighted row.
  grid->setCurrentIndex(grid->model()->index(fila, 0));
  grid->selectRow(fila);
}

// Gives -1 when no row is current, for instance in an empty list; callers test for it before they
// read a value.
int FilaActual(QTableView* grid) {
  const QModelIndex i = grid->currentIndex();
  return i.isValid() ? i.row() : -1;
}

}  // namespace

frmNuevoInfoCons::frmNuevoInfoCons(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmNuevoInfoCons"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* cuerpo = new QGridLayout(this);
  cuerpo->addWidget(construyeLado(machos_, true), 0, 0);
  cuerpo->addWidget(construyeLado(hembras_, false), 0, 1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(btnSalir);
  cuerpo->addLayout(botones, 1, 0, 1, 2);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmNuevoInfoCons::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);

  CargaListaMachos();
  CargaListaHembras();
  // Clearing touches the stored marks only. Both lists are reread afterwards so that their Sel
  // column shows the cleared state.
  LimpiaMarcas(core::bd());
  Relee(machos_, true);
  Relee(hembras_, false);
  ui::SecuenciaCarga(this);
}

// Fills l with the widgets of one side and returns the frame that holds them. The lambdas
// connected here keep the address of l, so it has to be a member that lives as long as the dialog,
// not a local.
QWidget* frmNuevoInfoCons::construyeLado(Lado& l, bool machos) {
  // Picks the object name for the side being built, as each widget has one name for sires and
  // another for cows.
  const auto n = [machos](const char* m, const char* h) { return machos ? m : h; };
  auto* marco = new QGroupBox(machos ? QStringLiteral("Sementales") : QStringLiteral("Hembras"));
  l.modelo = new db::ModeloTabla({{QStringLiteral("Cod. Gen."), QStringLiteral("CodGen")},
                                  {QStringLiteral("Nombre"), QStringLiteral("nombre")},
                                  {QStringLiteral("Crotal"), QStringLiteral("crotal")},
                                  {QStringLiteral("Sel"), QStringLiteral("marca")}},
                                 this);
  l.grid = new QTableView;
  l.grid->setObjectName(QString::fromUtf8(n("gridMachos", "gridHembras")));
  l.grid->setModel(l.modelo);
  l.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  l.grid->setSelectionMode(QAbstractItemView::SingleSelection);
  l.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l.grid->verticalHeader()->hide();
  l.grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  l.grid->installEventFilter(this);
  // The grid pointer is copied into the lambda, and Cambia works out the side from it.
  connect(l.grid, &QTableView::doubleClicked, this, [this, g = l.grid] { Cambia(g); });

  l.txtNombre = ui::Caja(n("txtNombre", "txtNombreH"));
  l.txtCrotal = ui::Caja(n("txtCrotal", "txtCrotalH"));
  l.txtSexo = ui::Caja(n("txtBusSexo", "txtBusSexoH"), 1);
  l.txtNumero = ui::Caja(n("txtBuscaNumero", "txtBuscaNumeroH"));
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(l.txtNumero, l.txtSexo);
  for (QLineEdit* c : {l.txtNombre, l.txtCrotal, l.txtNumero}) c->installEventFilter(this);
  l.txtSexo->setMaximumWidth(40);
  auto* bNombre = ui::Boton(n("btnBuscar", "btnBuscarH"), QStringLiteral("..."));
  auto* bCrotal = ui::Boton(n("btnBuscarCrotal", "btnBuscarCrotalH"), QStringLiteral("..."));
  auto* bNumero = ui::Boton(n("btnBuscarNumero", "btnBuscarNumeroH"), QStringLiteral("..."));
  for (QPushButton* b : {bNombre, bCrotal, bNumero}) b->setMinimumWidth(36);
  Lado* lado = &l;
  connect(bNombre, &QPushButton::clicked, this, [this, lado] { BuscaNombre(*lado); });
  connect(bCrotal, &QPushButton::clicked, this, [this, lado] { BuscaCrotal(*lado); });
  connect(bNumero, &QPushButton::clicked, this, [this, lado] { BuscaNumero(*lado); });
  // textEdited comes only from typing, not from setText or clear, so the corrections below do not
  // call this again. Typing "m" turns into "M" and moves on to the number box; "x" brings the
  // message, an empty box and the focus back here.
  connect(l.txtSexo, &QLineEdit::textEdited, this, [lado](const QString& t) {
    const QString mayus = t.toUpper();
    if (mayus != t) lado->txtSexo->setText(mayus);
    // Deleting the letter is no error, so an emptied box passes without a message.
    if (mayus.isEmpty()) return;
    if (mayus == QLatin1String("M") || mayus == QLatin1String("H")) {
      lado->txtNumero->setFocus();
      return;
    }
    core::MuestraInformacion(QStringLiteral("Debe indicar el sexo con M o H"));
    lado->txtSexo->clear();
    lado->txtSexo->setFocus();
  });

  // The position of a button is the value Relee casts to OrdenMachos or OrdenHembras. Moving or
  // inserting an entry here therefore needs the same change in the matching enum.
  const QList<QPair<const char*, QString>> ordenes =
      machos ? QList<QPair<const char*, QString>>{{"O_Nombre", "Nombre"}, {"O_Numero", "Numero"}, {"O_Crotal", "Crotal"}}
             : QList<QPair<const char*, QString>>{
                   {"O_Guarismo", "Guarismo"}, {"O_NumeroH", "Numero"}, {"O_CrotalH", "Crotal"}};
  auto* frOrden = new QGroupBox(QStringLiteral("Orden:"));
  auto* filaOrden = new QHBoxLayout(frOrden);
  for (const auto& o : ordenes) {
    auto* op = new QRadioButton(o.second);
    op->setObjectName(QString::fromUtf8(o.first));
    filaOrden->addWidget(op);
    l.ordenes << op;
    // clicked answers the user only, so the setChecked calls in CargaListaMachos and
    // CargaListaHembras do not set off a second read.
    connect(op, &QRadioButton::clicked, this, [this, lado, machos] { Relee(*lado, machos); });
  }
  l.ordenes.first()->setChecked(true);

  auto* todos = ui::Boton(n("cmdSelTodosM", "cmdSelTodosH"), QStringLiteral("Sel. Todos"));
  auto* ninguno = ui::Boton(n("cmdDeSelectM", "cmdDeselTodosH"), QStringLiteral("Sel. Ninguno"));
  // Marks or unmarks the animals of this side for the current herd in one call, then reloads that
  // list alone. The reload also puts the order back to the first option.
  const auto marca = [this, machos](bool m) {
    if (machos) {
      MarcaMachosEstudio(core::bd(), g::idGanaderia, m);
      CargaListaMachos();
    } else {
      MarcaHembrasEstudio(core::bd(), g::idGanaderia, m);
      CargaListaHembras();
    }
  };
  connect(todos, &QPushButton::clicked, this, [marca] { marca(true); });
  connect(ninguno, &QPushButton::clicked, this, [marca] { marca(false); });

  auto* r = new QGridLayout(marco);
  r->addWidget(l.grid, 0, 0, 1, 4);
  r->addWidget(new QLabel(QStringLiteral("Buscar nombre:")), 1, 0);
  r->addWidget(l.txtNombre, 1, 1, 1, 2);
  r->addWidget(bNombre, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Buscar Crotal:")), 2, 0);
  r->addWidget(l.txtCrotal, 2, 1, 1, 2);
  r->addWidget(bCrotal, 2, 3);
  r->addWidget(new QLabel(QStringLiteral("Buscar Sexo+Número:")), 3, 0);
  r->addWidget(l.txtSexo, 3, 1);
  r->addWidget(l.txtNumero, 3, 2);
  r->addWidget(bNumero, 3, 3);
  r->addWidget(frOrden, 4, 0, 1, 4);
  auto* marcas = new QHBoxLayout;
  marcas->addStretch(1);
  marcas->addWidget(todos);
  marcas->addWidget(ninguno);
  r->addLayout(marcas, 5, 0, 1, 4);
  r->setColumnStretch(2, 1);
  return marco;
}

// Returns to the first order before reading, because Relee takes the order from the buttons; the
// first row becomes current.
void frmNuevoInfoCons::CargaListaMachos() {
  machos_.ordenes.first()->setChecked(true);
  Relee(machos_, true);
}

void frmNuevoInfoCons::CargaListaHembras() {
  hembras_.ordenes.first()->setChecked(true);
  Relee(hembras_, false);
}

// Reloads one side in the order of its checked button, counting from 0, and puts the cursor on
// fila. The default is the first row; Cambia passes the row just toggled so that the user keeps
// their place.
void frmNuevoInfoCons::Relee(Lado& l, bool machos, int fila) {
  int orden = 0;
  for (int i = 0; i < l.ordenes.size(); ++i)
    if (l.ordenes[i]->isChecked()) orden = i;
  if (machos)
    l.modelo->carga(ListaMachosEstudio(core::bd(), g::idGanaderia, static_cast<OrdenMachos>(orden)));
  else
    l.modelo->carga(ListaHembrasEstudio(core::bd(), g::idGanaderia, static_cast<OrdenHembras>(orden)));
  l.grid->resizeColumnToContents(0);
  PonFila(l.grid, fila);
}

// Any grid other than the sires' is taken as the cows', so only these two grids may be passed.
void frmNuevoInfoCons::Cambia(QTableView* grid) {
  Lado& l = grid == machos_.grid ? machos_ : hembras_;
  const int fila = FilaActual(grid);
  if (fila < 0) return;
  // The key a_fichas comes with the rows of the list although no column shows it; the query behind
  // the list must keep returning it.
  CambiaMarca(core::bd(), l.modelo->valor(fila, QStringLiteral("a_fichas")).toInt());
  Relee(l, &l == &machos_, fila);
}

// Handles the keys of both grids and of the name, tag and number boxes. Enter or Space in a grid
// toggles the row and steps down; Enter in a box starts its search. Returning true keeps Enter
// from going on to the dialog, where it could press a default button.
bool frmNuevoInfoCons::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const int tecla = static_cast<QKeyEvent*>(e)->key();
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  for (Lado* l : {&machos_, &hembras_}) {
    if (o == l->grid && (enter || tecla == Qt::Key_Space)) {
      const int fila = FilaActual(l->grid);
      if (fila < 0) return true;
      Cambia(l->grid);
      // Steps down but stops at the last row: with 10 rows, row 4 leads to 5, while row 9 gives
      // min(10, 9) and stays at 9.
      PonFila(l->grid, std::min(fila + 1, l->modelo->rowCount() - 1));
      return true;
    }
    if (!enter) continue;
    // The comma runs the search first and then returns true, so the key counts as handled whether
    // or not something was found.
    if (o == l->txtNombre) return BuscaNombre(*l), true;
    if (o == l->txtCrotal) return BuscaCrotal(*l), true;
    if (o == l->txtNumero) return BuscaNumero(*l), true;
  }
  return QDialog::eventFilter(o, e);
}

// An empty list ends the search before the typed text and the focus are touched. Otherwise the
// focus goes to the grid, so that the next Enter or Space marks the animal found.
void frmNuevoInfoCons::BuscaNombre(Lado& l) {
  if (l.modelo->datos().vacio()) return;
  PonFila(l.grid, genealogy::BuscaComienzo(l.modelo->datos(), QStringLiteral("nombre"), l.txtNombre->text()));
  l.txtNombre->clear();
  l.grid->setFocus();
}

// The box is cleared and the grid focused even with an empty list or no match; in that case the
// current row does not move.
void frmNuevoInfoCons::BuscaCrotal(Lado& l) {
  if (!l.modelo->datos().vacio())
    PonFila(l.grid, genealogy::BuscaTexto(l.modelo->datos(), QStringLiteral("crotal"), l.txtCrotal->text()));
  l.txtCrotal->clear();
  l.grid->setFocus();
}

// The search gets number and sex together, which is why both boxes are cleared afterwards, ready
// for the next animal.
void frmNuevoInfoCons::BuscaNumero(Lado& l) {
  if (!l.modelo->datos().vacio())
    PonFila(l.grid, genealogy::BuscaNumero(l.modelo->datos(), QStringLiteral("numero"), l.txtNumero->text(),
                                           l.txtSexo->text().toUpper()));
  l.txtSexo->clear();
  l.txtNumero->clear();
  l.grid->setFocus();
}

void frmNuevoInfoCons::cmdAceptar_Click() {
  // The cancel flag is global, so it is lowered before a new run lest an earlier cancel still
  // count.
  g::bCancelarCalculo = false;
  // The first count is of sires and the second of cows; with either at zero there is no pair to
  // compute.
  const QPair<int, int> marcados = CuentaMarcados(core::bd());
  if (marcados.first == 0) {
    core::MuestraInformacion(QStringLiteral("Debe seleccionar al menos un semental."));
    return;
  }
  if (marcados.second == 0) {
    core::MuestraInformacion(QStringLiteral("Debe seleccionar al menos una hembra."));
    return;
  }
  if (!core::PreguntaSiNo(QStringLiteral("Este cálculo puede tardar un tiempo considerable dependiendo del número de "
                                         "ejemplares seleccionados,¿Desea continuar?")))
    return;
  // Back to 0 so that a study chosen in an earlier run is not compared again. The window opened
  // below is modal, so any value it sets through this dialog's property is in place before the
  // calculation starts.
  idConsanguinidadMedia = 0;
  if (core::PreguntaSiNo(
          QStringLiteral("¿Desea comparar el cálculo de la consanguinidad con alguno de los que tenga guardados?"))) {
    QWidget* w = forms::crea(QStringLiteral("frmInfoConsanguinidadMedia"));
    if (w) {
      // Passing the window flags keeps it a separate window; setParent without them would embed it
      // in this dialog.
      w->setParent(this, w->windowFlags());
      w->setProperty("modo", QStringLiteral("Media"));
      forms::muestraModal(w);
    }
  }
  Estudio e;
  // The values the job needs are copied to locals first, and the job opens its database by path,
  // so the lambda itself uses neither this dialog's members nor core::bd().
  const qint32 media = idConsanguinidadMedia;
  const QString ruta = g::rutaBaseDatos;
  const bool completo = EjecutaConProgreso(this, QStringLiteral("Calculando Consanguinidad . . ."), [&](Progreso& p) {
    e = CalculaConsanguinidadGanaderia(db::Database::en(ruta), media, &p);
  });
  // Both tests count: the progress dialog must have run to its end and the study itself must be
  // marked as done. Otherwise nothing is remembered or shown.
  if (!completo || e.estado != Estudio::Estado::Hecho) return;
  idInformeUltimo = e.idInforme;
  // Pairs that could not be computed do not stop the study; their number is told and the report
  // opens all the same.
  if (e.incoherentes > 0)
    core::MuestraAviso(QStringLiteral("No se ha podido calcular la consanguinidad de %1 parejas por errores en la "
                                      "genealogía de sus padres; figuran en el informe sin valor.")
                           .arg(e.incoherentes));
  QWidget* informe = forms::crea(QStringLiteral("frmInfoConsGanaderia"));
  if (!informe) return;
  // The properties are set before the window is shown, because muestraModal returns only after the
  // user has finished with it.
  informe->setProperty("idInforme", idInformeUltimo);
  informe->setProperty("Reimpresion", false);
  informe->setParent(this, informe->windowFlags());
  forms::muestraModal(informe);
}
