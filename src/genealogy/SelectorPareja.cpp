/*
 * A dialog that lists the animals of one sex in the current herd, finds one by name or number, and
 * writes the choice into an ancestor window. The option buttons drive Relee, which reads the list
 * again through ListaPareja; searching only moves the current row in that list. Accepting takes
 * the current row and fills a property and two text boxes of the window that destino_ names, so
 * the caller gets the result there and not from the dialog.
 */
#include "genealogy/SelectorPareja.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/ListasConsanguinidad.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace genealogy {

namespace {

QRadioButton* Opcion(const char* nombre, const QString& texto, bool marcada) {
  auto* o = new QRadioButton(texto);
  o->setObjectName(QString::fromUtf8(nombre));
  o->setChecked(marcada);
  return o;
}

int FilaActual(QTableView* grid) {
  const QModelIndex i = grid->currentIndex();
  return i.isValid() ? i.row() : (grid->model()->rowCount() > 0 ? -1 : -1);
}

// An index out of range is ignored, so the -1 of a failed search, or row 0 of an empty list,
// leaves the selection as it was. The current index matters as well as the highlight, since
// FilaActual reads it.
void PonFila(QTableView* grid, int fila) {
  if (fila < 0 || fila >= grid->model()->rowCount()) return;
  grid->setCurrentIndex(grid->model()->index(fila, 0));
  grid->selectRow(fila);
}

}  // namespace

SelectorPareja::SelectorPareja(QWidget* padre, const char* nombre, const QString& sexo, const QString& tituloMostrar,
                               Destino destino)
    : QDialog(padre), sexo_(sexo), destino_(destino) {
  setObjectName(QString::fromUtf8(nombre));
  // The dialog deletes itself once closed, so it must be created with new and not used after
  // accept or reject.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Gmo."), QStringLiteral("GUARISMO")},
                                 {QStringLiteral("Numero"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                this);
  tdbExplotaciones_ = new QTableView;
  tdbExplotaciones_->setObjectName(QStringLiteral("tdbExplotaciones"));
  // The view shows the model directly, with no sorting proxy between, so a row number found in the
  // snapshot is also the row number in the grid.
  tdbExplotaciones_->setModel(modelo_);
  tdbExplotaciones_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tdbExplotaciones_->setSelectionMode(QAbstractItemView::SingleSelection);
  tdbExplotaciones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tdbExplotaciones_->verticalHeader()->hide();
  tdbExplotaciones_->horizontalHeader()->setStretchLastSection(true);

  // The starting choices, by name and living only, are set before the signals are connected, so
  // setting them does not read the list.
  opNombre_ = Opcion("opNombre", QStringLiteral("Nombre"), true);
  opNumero_ = Opcion("opNumero", QStringLiteral("Número"), false);
  opVivos_ = Opcion("opVivos", QStringLiteral("Vivos"), true);
  opTodos_ = Opcion("opTodos", QStringLiteral("Todos"), false);
  // Radio buttons exclude each other within one parent. Separate group boxes keep the search
  // choice independent of the living/all choice.
  auto* Frame2 = new QGroupBox(QStringLiteral("Buscar por:"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QHBoxLayout(Frame2);
  f2->addWidget(opNombre_);
  f2->addWidget(opNumero_);
  auto* Frame1 = new QGroupBox(tituloMostrar);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QHBoxLayout(Frame1);
  f1->addWidget(opVivos_);
  f1->addWidget(opTodos_);
  txtBuscar_ = ui::Caja("txtBuscar");
  auto* cmdBuscar = ui::Boton("cmdBuscar", QStringLiteral("Buscar"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));

  auto* busca = new QHBoxLayout;
  busca->addWidget(txtBuscar_, 1);
  busca->addWidget(cmdBuscar);
  auto* opciones = new QHBoxLayout;
  opciones->addWidget(Frame2);
  opciones->addWidget(Frame1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(btnSalir);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(tdbExplotaciones_, 1);
  cuerpo->addLayout(opciones);
  cuerpo->addLayout(busca);
  cuerpo->addLayout(botones);

  connect(cmdBuscar, &QPushButton::clicked, this, &SelectorPareja::cmdBuscar_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &SelectorPareja::cmdAceptar_Click);
  connect(tdbExplotaciones_, &QTableView::doubleClicked, this, &SelectorPareja::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  for (QRadioButton* o : {opNombre_, opNumero_, opVivos_, opTodos_})
    connect(o, &QRadioButton::toggled, this, [this](bool marcada) {
      // A change toggles two buttons, one off and one on; reacting only to the one switched on
      // reads the list once.
      if (marcada) Relee();
    });
  // Enter searches in the search box, accepts on the list and moves on
  // anywhere else
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget* foco) {
    // Key_Return is the main key and Key_Enter the one on the numeric keypad; both must count.
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (foco == txtBuscar_) cmdBuscar_Click();
    else if (foco == tdbExplotaciones_) cmdAceptar_Click();
    else return false;
    return true;
  });
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this);
}

void SelectorPareja::carga() { Relee(); }

void SelectorPareja::Relee() {
  if (Condicion != QLatin1String("Todos")) return;
  modelo_->carga(ListaPareja(core::bd(), g::idGanaderia, sexo_, opVivos_->isChecked(), opNumero_->isChecked()));
  tdbExplotaciones_->resizeColumnsToContents();
  tdbExplotaciones_->horizontalHeader()->setStretchLastSection(true);
  // Starting on the first row means Accept has a row to take even if the user picks none.
  PonFila(tdbExplotaciones_, 0);
}

// The two modes treat a miss differently. By name, the text must begin the name, and a message
// appears if none does. By number, the nearest higher one is taken without a word: with 10 and 20
// listed, 15 selects 20, while 30 leaves the selection alone.
void SelectorPareja::cmdBuscar_Click() {
  const db::Snapshot& rs = modelo_->datos();
  if (rs.vacio()) return;
  if (opNombre_->isChecked()) {
    const int fila = BuscaComienzo(rs, QStringLiteral("Nombre"), txtBuscar_->text());
    if (fila < 0) core::MuestraInformacion(QStringLiteral("Ejemplar no encontrado"));
    else PonFila(tdbExplotaciones_, fila);
    txtBuscar_->clear();
    return;
  }
  // This branch runs with opNumero_ checked, the same button that makes Relee sort by number,
  // which the search for the next higher number relies on. No sex is passed because the list
  // already holds just one.
  PonFila(tdbExplotaciones_, BuscaNumero(rs, QStringLiteral("Numero"), txtBuscar_->text()));
  txtBuscar_->clear();
  txtBuscar_->setFocus();
}

// Climbs from the dialog's parent until a widget bears the object name in destino_.ventana, so the
// dialog may be opened from a control nested inside that window. Without a current row or such a
// window, nothing is written.
void SelectorPareja::cmdAceptar_Click() {
  const int fila = FilaActual(tdbExplotaciones_);
  QWidget* w = parentWidget();
  while (w && w->objectName() != QLatin1String(destino_.ventana)) w = w->parentWidget();
  if (fila >= 0 && w) {
    const db::Snapshot& rs = modelo_->datos();
    // The window receives the animal's key as an integer property, while the boxes get only the
    // readable code and name.
    w->setProperty(destino_.propiedad, modelo_->valor(fila, QStringLiteral("A_FICHAS")).toInt());
    // The box is looked up by object name at any depth, and one that does not exist is skipped, so
    // a window may have only one of the two.
    if (auto* c = w->findChild<QLineEdit*>(QString::fromUtf8(destino_.cajaCodigo))) c->setText(CodigoPareja(rs, fila));
    if (auto* c = w->findChild<QLineEdit*>(QString::fromUtf8(destino_.cajaNombre)))
      c->setText(core::TextoDeValor(modelo_->valor(fila, QStringLiteral("Nombre"))));
  }
  accept();
}

}  // namespace genealogy
