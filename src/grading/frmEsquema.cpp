/*
 * Lists animals with their score and selection scheme, narrows the list by filters and lets the
 * user score the listed animals one after another. ListaEsquema is both the table model and the
 * maker of its grid, while frmEsquema turns the filter boxes into a condition and hands it over.
 * Each load made by the window also marks the listed animals, and the scoring loop works through
 * those marks, not through the grid. The last condition is kept so the same list can be rebuilt
 * after scoring, and idejemplar carries the current animal across that reload and into the next
 * opening.
 */
#include "grading/frmEsquema.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "grading/frmNuevoEsquema.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

using namespace grading;

namespace grading {

ListaEsquema::ListaEsquema(QObject* padre) : QAbstractTableModel(padre) {
  setObjectName(QStringLiteral("dynT_Tientas"));
  // The view is created without a parent; it gets one when frmEsquema adds it to its layout.
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridTientas"));
  grid_->setModel(this);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setAlternatingRowColors(true);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
  grid_->horizontalHeader()->setHighlightSections(false);
  // Column widths from the first rows: a whole herd is listed.
  grid_->horizontalHeader()->setResizeContentsPrecision(50);
  grid_->setWordWrap(false);
}

// The rows are read into a local object first, so a read that throws leaves the model and the grid
// with their former content. With marca the reading also marks the animals it lists.
void ListaEsquema::carga(const CondicionEsquema& c, bool marca) {
  TextosEsquema filas;
  if (marca) ListaYMarcaEsquema(c, filas);
  else LeeListaEsquema(c, filas);
  // The rows must be swapped between these two calls: the reset makes the view drop indexes and
  // row counts that belong to the old list.
  beginResetModel();
  filas_ = std::move(filas);
  endResetModel();
  // A stretched last section takes its width from the space left over, so stretching is switched
  // off while the columns are fitted and put back afterwards to fill the grid.
  grid_->horizontalHeader()->setStretchLastSection(false);
  ui::AjustaColumnas(grid_);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The reset leaves no current row, so the first one is chosen. With an empty list this does
  // nothing and clave() returns -1.
  irA(0);
}

// Without a current cell the row is -1, which fails the range test and gives -1 as the key.
qint64 ListaEsquema::clave() const {
  const int f = grid_->currentIndex().row();
  return f >= 0 && f < filas_.cuenta() ? filas_.claves()[f] : -1;
}

// Rows outside the list are ignored and the current row stays, which lets posicionaClave pass on
// the -1 of a failed search.
void ListaEsquema::irA(int fila) {
  if (fila < 0 || fila >= filas_.cuenta()) return;
  grid_->setCurrentIndex(index(fila, 0));
  grid_->selectRow(fila);
}

// Returns false and keeps the current row when the key is not listed, for example because the
// active condition leaves that animal out.
bool ListaEsquema::posicionaClave(qint64 clave) {
  const int f = static_cast<int>(filas_.claves().indexOf(clave));
  irA(f);
  return f >= 0;
}

// A table has no child rows, so a valid parent gives zero here and in columnCount, as Qt expects
// of table models.
int ListaEsquema::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : filas_.cuenta(); }
// The seven columns correspond to the seven titles in headerData; a new column has to be added in
// both places.
int ListaEsquema::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : 7; }

// Cell texts are fetched when the view asks for them, so a long list is not turned into items
// beforehand.
QVariant ListaEsquema::data(const QModelIndex& i, int rol) const {
  if (!i.isValid() || rol != Qt::DisplayRole) return {};
  return filas_.texto(i.row(), i.column());
}

QVariant ListaEsquema::headerData(int seccion, Qt::Orientation o, int rol) const {
  static const QStringList titulos{"SIGLA", "Gmo.", "Sexo", "NUMERO", "NOMBRE", "Puntuacion", "Esquema"};
  if (rol == Qt::DisplayRole && o == Qt::Horizontal && seccion >= 0 && seccion < titulos.size()) return titulos[seccion];
  return QAbstractTableModel::headerData(seccion, o, rol);
}

}  // namespace grading

frmEsquema::frmEsquema(QWidget* padre) : Ventana("frmEsquema", padre) {
  lista_ = new ListaEsquema(this);
  txtGuarismoIni_ = caja("txtGuarismoIni", 4);
  txtGuarismoFin_ = caja("txtGuarismoFin", 4);
  txtNumeroIni_ = caja("txtNumeroIni", 4);
  txtNumeroFin_ = caja("txtNumeroFin", 4);
  txtCodigo_ = caja("txtCodigo", 10);
  lookup::enMayusculas(txtCodigo_);
  opMachos_ = conNombre(new QRadioButton(QStringLiteral("Machos"), this), "opMachos");
  opHembras_ = conNombre(new QRadioButton(QStringLiteral("Hembras"), this), "opHembras");
  opAmbos_ = conNombre(new QRadioButton(QStringLiteral("Ambos"), this), "opAmbos");
  // With this default, filtering puts no sex in the condition until the user picks one.
  opAmbos_->setChecked(true);
  chkEsquema_ = conNombre(
      new QCheckBox(QStringLiteral("Ver sólo los esquemas que ya he definido dentro de los filtros establecidos"), this),
      "chkEsquema");
  auto* cmdFiltrar = boton("cmdFiltrar", QStringLiteral("Filtrar"));
  auto* cmdIndicarEsquema = boton("cmdIndicarEsquema", QStringLiteral("IndicarEsquema"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMinimumWidth(40);
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdFiltrar, &QPushButton::clicked, this, &frmEsquema::cmdFiltrar_Click);
  // The clicked signal comes from the user's action alone; setting the box from code would not
  // reload the list.
  connect(chkEsquema_, &QCheckBox::clicked, this, &frmEsquema::chkEsquema_Click);
  connect(cmdIndicarEsquema, &QPushButton::clicked, this, &frmEsquema::cmdIndicarEsquema_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmEsquema::cmdAyuda_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmEsquema::cmdExit_Click);

  // Filter boxes, one frame per filter.
  const auto rango = [this](const QString& titulo, const char* nombre, QLineEdit* del, QLineEdit* al) {
    auto* marco = conNombre(new QGroupBox(titulo, this), nombre);
    auto* h = new QHBoxLayout(marco);
    h->addWidget(etiqueta(QStringLiteral("Del")));
    h->addWidget(del);
    h->addWidget(etiqueta(QStringLiteral("Al")));
    h->addWidget(al);
    return marco;
  };
  auto* marcoCodigo = new QGroupBox(QStringLiteral("Filtrar por Hijos del Ejemplar indicado*"), this);
  auto* vc = new QVBoxLayout(marcoCodigo);
  vc->addWidget(txtCodigo_);
  auto* nota = etiqueta(QStringLiteral("* Indicar el código con el formato: Sigla(3 dígitos)Guarismo(3dígitos)Sexo(H/M)Número(3dígitos)"),
                        "lblNotaCodigo");
  nota->setWordWrap(true);
  vc->addWidget(nota);
  auto* marcoSexo = new QGroupBox(QStringLiteral("Filtrar por sexo"), this);
  auto* hs = new QHBoxLayout(marcoSexo);
  hs->addWidget(opMachos_);
  hs->addWidget(opHembras_);
  hs->addWidget(opAmbos_);
  auto* filtros = new QGridLayout;
  filtros->addWidget(rango(QStringLiteral("Filtrar por Guarismo"), "fraGuarismo", txtGuarismoIni_, txtGuarismoFin_), 0, 0);
  filtros->addWidget(rango(QStringLiteral("Filtrar por Número"), "fraNumero", txtNumeroIni_, txtNumeroFin_), 0, 1);
  filtros->addWidget(marcoSexo, 0, 2);
  filtros->addWidget(marcoCodigo, 1, 0, 1, 2);
  auto* acciones = new QVBoxLayout;
  acciones->addWidget(cmdFiltrar);
  acciones->addWidget(cmdIndicarEsquema);
  filtros->addLayout(acciones, 1, 2);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addLayout(filtros, 1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(cmdExit);
  derecha->addWidget(cmdAyuda, 0, Qt::AlignRight);
  derecha->addStretch();
  cabecera->addLayout(derecha);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addWidget(chkEsquema_);
  raiz->addWidget(lista_->grid(), 1);
  ui::EnterComoTab(this);
  dimensiona(1, 1);
}

// The condition is stored before loading because cmdIndicarEsquema_Click repeats it later. Passing
// true makes the marked animals match the list, which the scoring loop relies on.
void frmEsquema::listaYMarca(const CondicionEsquema& c) {
  condicion_ = c;
  lookup::Intenta([&] { lista_->carga(condicion_, true); });
}

void frmEsquema::Form_Load() {
  // The first load applies no filter values.
  listaYMarca(CondicionListaEsquema({}));
  // A nonzero idejemplar selects that animal again; if it is not in the list, the first row chosen
  // by the load remains.
  if (idejemplar != 0) lista_->posicionaClave(idejemplar);
}


void frmEsquema::cmdFiltrar_Click() {
  // a range filled in both boxes must read as one; an empty box leaves it out
  int desde = 0, hasta = 0;
  const auto lleno = [](QLineEdit* a, QLineEdit* b) { return !a->text().isEmpty() && !b->text().isEmpty(); };
  // desde and hasta serve just this check; the filter takes the texts of the boxes. With 10 in
  // both boxes the range is checked, with 10 in one and nothing in the other the check is skipped.
  // A rejected range leaves the list and its marks as they were.
  if (lleno(txtGuarismoIni_, txtGuarismoFin_) &&
      !core::LeeRangoCajas(txtGuarismoIni_, txtGuarismoFin_, QStringLiteral("El guarismo de inicio"),
                           QStringLiteral("El guarismo de fin"), desde, hasta))
    return;
  if (lleno(txtNumeroIni_, txtNumeroFin_) &&
      !core::LeeRangoCajas(txtNumeroIni_, txtNumeroFin_, QStringLiteral("El número de inicio"),
                           QStringLiteral("El número de fin"), desde, hasta))
    return;
  FiltroEsquema f;
  f.guarismoIni = txtGuarismoIni_->text();
  f.guarismoFin = txtGuarismoFin_->text();
  f.numeroIni = txtNumeroIni_->text();
  f.numeroFin = txtNumeroFin_->text();
  f.codigo = txtCodigo_->text();
  // Neither button checked means both sexes, expressed as a null text.
  f.sexo = opHembras_->isChecked() ? QStringLiteral("H") : opMachos_->isChecked() ? QStringLiteral("M") : QString();
  listaYMarca(CondicionListaEsquema(f));
}

void frmEsquema::chkEsquema_Click() {
  FiltroEsquema f;
  f.soloConEsquema = chkEsquema_->isChecked();
  // Qt stacks override cursors, so this call needs its matching restore after the load or the wait
  // cursor would remain.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  listaYMarca(CondicionListaEsquema(f));
  QApplication::restoreOverrideCursor();
}

void frmEsquema::cmdIndicarEsquema_Click() {
  const QString pregunta = QStringLiteral(
      "A continuación se podrán meter datos del Esquema de Selección a todos los ejemplares que aparecen en el "
      "listado. \rSi no desea introducir datos  del Esquema a tantos ejemplares, aplique un filtro más selectivo.\r"
      "¿Desea continuar?");
  if (dlg::dialogos().mensaje({core::kTitulo, pregunta, dlg::Botones::SiNo, dlg::Icono::Informacion}) !=
      dlg::Respuesta::Si)
    return;
  // The scoring loop has nothing to go through when the list is empty, so the method ends before
  // touching idejemplar.
  if (lista_->cuenta() == 0) return core::MuestraInformacion(QStringLiteral("No ha introducido ninguna tienta"));
  // Remembered now because the reload after scoring moves the grid to the first row.
  idejemplar = static_cast<qint32>(lista_->clave());
  // Each showing scores the first marked animal and unmarks it, or unmarks
  // every animal when the user leaves.
  while (core::DamePrimeraFichaSeleccionada() != -1) {
    // A new window is made for each round. With three animals marked and scored in turn there are
    // three showings, and the fourth query gives -1 and ends the loop; leaving early clears all
    // the marks, so the next query ends it too.
    auto* w = new frmNuevoEsquema;
    w->opcion = QStringLiteral("Modificar");
    forms::muestraModal(w);
  }
  lookup::Intenta([&] {
    // Uses the condition of the last load and not what the boxes hold now, so the user returns to
    // the same list with its new scores. Marking is needed again because the loop has used up the
    // marks.
    lista_->carga(condicion_, true);
    lista_->posicionaClave(idejemplar);
  });
}

void frmEsquema::cmdAyuda_Click() {
  MuestraAyuda({QStringLiteral("Enter Pasar al siguiente campo"),
                QStringLiteral("Filtrar Aplicar los filtros indicados"),
                QStringLiteral("IndicarEsquema Puntuar uno tras otro los ejemplares del listado"),
                QStringLiteral("Salir Cerrar la ventana")});
}

void frmEsquema::cmdExit_Click() {
  // With zero here the next Form_Load skips the search and stays on the first row.
  idejemplar = 0;
  close();
}
