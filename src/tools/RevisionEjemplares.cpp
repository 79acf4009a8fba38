/*
 * Lets a user go through a list of animals, tick some, and then move them to a chosen herd or hide
 * them. The base dialog builds the controls in its constructor, but reads the database only when
 * first shown, because the query in `cadenasql` arrives after construction. From then on the list
 * model holds the ticks in memory, row by row, while the derived windows decide what a tick or a
 * move does. After each change the list is read again, and an empty result closes the window.
 */
#include "tools/RevisionEjemplares.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "tools/Duplicados.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

namespace tools {

namespace {

QLabel* rotulo(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QLatin1String(nombre));
  return l;
}

}  // namespace

// Row numbers link the two lookups to the list: `filas_` goes from animal key to row and `marcas_`
// from row to tick. Both are filled before the base `carga`, since that call takes the snapshot by
// move and the views may then ask `data` for ticks at once.
void ModeloFichasMarcadas::cargaLista(db::Snapshot datos) {
  filas_.clear();
  marcas_.clear();
  const int clave = datos.columnas().indice(QStringLiteral("A_Fichas"));
  const int sel = datos.columnas().indice(QStringLiteral("sel"));
  marcas_.reserve(datos.recordCount());
  for (int i = 0; i < datos.recordCount(); ++i) {
    const auto& f = datos.filas()[i];
    // Without an `A_Fichas` column the index stays empty and `filaDe` gives -1 for any animal. If
    // a key comes twice, its last row wins.
    if (clave >= 0) filas_.insert(f[clave].toLongLong(), i);
    marcas_ << char(sel >= 0 && f[sel].toInt() != 0);
  }
  carga(std::move(datos));
}

// Changes only the tick in memory; writing it to the database is up to the caller. The signal
// covers the whole row, so that every cell of it is painted again.
void ModeloFichasMarcadas::ponMarca(int fila, bool marcada) {
  if (fila < 0 || fila >= marcas_.size()) return;
  marcas_[fila] = marcada;
  emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

QVariant ModeloFichasMarcadas::data(const QModelIndex& i, int rol) const {
  // The tick column is found by position, so the query must put `sel` last. Its display text is
  // left blank, or the stored number would show beside the check box.
  if (i.isValid() && i.column() == columnCount() - 1) {
    if (rol == Qt::CheckStateRole) return marcada(i.row()) ? Qt::Checked : Qt::Unchecked;
    if (rol == Qt::DisplayRole) return {};
  }
  return db::ModeloTabla::data(i, rol);
}

RevisionEjemplares::RevisionEjemplares(const char* nombre, const QString& titulo, ModeloFichasMarcadas* lista,
                                       db::ModeloTabla* ganaderias, bool limpiaGanaderias, QWidget* padre)
    : QDialog(padre), lista_(lista), ganaderias_(ganaderias), limpiaGanaderias_(limpiaGanaderias) {
  setObjectName(QLatin1String(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // The dialog becomes the owner of both models, which go with it when it closes.
  lista_->setParent(this);
  ganaderias_->setParent(this);

  gridFichas_ = ctl::rejilla("gridFichas", lista_);
  gridFichas_->horizontalHeader()->setStretchLastSection(false);
  gridFichas_->installEventFilter(this);
  TDBGrid1_ = ctl::rejilla("TDBGrid1", ganaderias_);
  // every column of the herds always in view, the name taking the room left
  TDBGrid1_->horizontalHeader()->setStretchLastSection(false);
  for (int c = 0; c < ganaderias_->columnCount(); ++c)
    TDBGrid1_->horizontalHeader()->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch
                                                                  : QHeaderView::ResizeToContents);

  txtBusSexo_ = ctl::caja("txtBusSexo", 1);
  txtBuscaNumero_ = ctl::caja("txtBuscaNumero", 4);
  txtBusSexo_->setMaximumWidth(40);
  txtBuscaNumero_->setMaximumWidth(70);
  for (auto* c : {txtBusSexo_, txtBuscaNumero_}) c->installEventFilter(this);
  auto* btnBuscaNumero = ctl::botonPuntos("btnBuscaNumero");
  auto* cmdPasarEjemplar = ctl::boton("cmdPasarEjemplar", QStringLiteral("Pasar Ejemplar"));
  auto* cmdNoMostrar = ctl::boton("cmdNoMostrar", QStringLiteral("No Mostrar"));
  auto* cmdSalirSinCambios = ctl::boton("cmdSalirSinCambios", QStringLiteral("Salir Sin Cambios"));
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));

  auto* arriba = new QHBoxLayout;
  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("imgLogo"));
  arriba->addWidget(logo);
  arriba->addWidget(ctl::titulo(titulo), 1);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(rotulo("Label1", QStringLiteral("Paso 1: Seleccione un ejemplar")));
  izquierda->addWidget(gridFichas_, 1);
  auto* busca = new QHBoxLayout;
  busca->addWidget(rotulo("Label4", QStringLiteral("BUSCAR SEXO+Nº:")));
  busca->addWidget(txtBusSexo_);
  busca->addWidget(txtBuscaNumero_);
  busca->addWidget(btnBuscaNumero);
  busca->addStretch(1);
  izquierda->addLayout(busca);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rotulo("Label2", QStringLiteral("Paso 2: Seleccione una ganadería")));
  derecha->addWidget(TDBGrid1_, 1);
  auto* nota = rotulo("Label3",
                      QStringLiteral("Nota: Seleccione los ejemplares que desea transpasar a la ganadería seleccionada"));
  nota->setWordWrap(true);
  derecha->addWidget(nota);

  auto* medio = new QHBoxLayout;
  medio->addLayout(izquierda, 3);
  medio->addLayout(derecha, 1);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(medio, 1);
  raiz->addLayout(ctl::fila({}, {cmdPasarEjemplar, cmdNoMostrar, cmdSalirSinCambios}));

  connect(gridFichas_, &QTableView::doubleClicked, this, &RevisionEjemplares::CambiaMarcaEjemplar);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &RevisionEjemplares::btnBuscaNumero_Click);
  connect(cmdPasarEjemplar, &QPushButton::clicked, this, &RevisionEjemplares::cmdPasarEjemplar_Click);
  connect(cmdNoMostrar, &QPushButton::clicked, this, &RevisionEjemplares::cmdNoMostrar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdSalirSinCambios, &QPushButton::clicked, this, &QDialog::close);
  // `textEdited` fires only for what the user types, so the `setText` below doesn't call this
  // again. Typing "m" turns into "M" and the focus jumps to the number box.
  connect(txtBusSexo_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtBusSexo_->setText(m);
    if (m == QLatin1String("M") || m == QLatin1String("H")) txtBuscaNumero_->setFocus();
  });

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// The load waits for the first show because `cadenasql` is set after construction, and because
// `cargada` is virtual and would not reach the derived class from the base constructor.
void RevisionEjemplares::showEvent(QShowEvent* e) {
  if (!cargado_) carga();
  QDialog::showEvent(e);
}

void RevisionEjemplares::carga() {
  // Set before the reads, so a load that fails reports its error once and is not tried again on a
  // later show.
  cargado_ = true;
  try {
    // The old marks are cleared before the list is read; the other way round the snapshot would
    // still carry them as ticks.
    duplicados::LimpiaMarcas(limpiaGanaderias_);
    releeLista();
    leeGanaderias();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  ui::AjustaColumnas(gridFichas_);
  gridFichas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  cargada();
}

// The current row is noted first, as loading the model loses it. It is then held within the new
// list: from row 9, with 7 rows left, it goes to row 6; with no current row (-1) it goes to row 0.
bool RevisionEjemplares::releeLista() {
  const int fila = ctl::filaActual(gridFichas_);
  lista_->cargaLista(core::bd().snapshot(cadenasql));
  if (lista_->rowCount() == 0) return false;
  ctl::ponFila(gridFichas_, qBound(0, fila, lista_->rowCount() - 1));
  return true;
}

void RevisionEjemplares::leeGanaderias() {
  const int fila = ctl::filaActual(TDBGrid1_);
  ganaderias_->carga(core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY SIGLA")));
  if (ganaderias_->rowCount() > 0) ctl::ponFila(TDBGrid1_, qBound(0, fila, ganaderias_->rowCount() - 1));
}

void RevisionEjemplares::despuesDeCambiar() {
  // Starts as true so that a failed read leaves the window open; only a read that really returns
  // no rows closes it.
  bool quedan = true;
  try {
    quedan = releeLista();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  if (!quedan) return (void)close();
  gridFichas_->setFocus();
}

// Moves on from the row passed in, not from the grid's current one, which a new read may have
// changed.
void RevisionEjemplares::bajaFila(int fila) {
  if (fila + 1 < lista_->rowCount()) ctl::ponFila(gridFichas_, fila + 1);
}

bool RevisionEjemplares::preguntaPasar(int marcados, const QString& ganaderia) {
  if (core::PreguntaSiNo(QStringLiteral("Está a punto de pasar ") + QString::number(marcados) +
                         QStringLiteral(" ejemplar/es a la ") + QStringLiteral(" ganadería ") + ganaderia +
                         QStringLiteral(", ¿Está seguro que quiere hacerlo?")))
    return true;
  gridFichas_->setFocus();
  return false;
}

void RevisionEjemplares::cmdNoMostrar_Click() {
  if (!core::PreguntaSiNo(
          QStringLiteral("¿Está seguro que no quiere volver a ver estos ejemplares? Recuerde que estos ejemplares") +
          QStringLiteral(" solo estarán activos para genealogía"))) {
    gridFichas_->setFocus();
    return;
  }
  try {
    duplicados::OcultaMarcados();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after a failure too, so the grid shows again what the database holds.
  despuesDeCambiar();
}

// The sex must match in full, ignoring case, so an empty sex box finds only animals with no sex.
// With 12 in the number box and rows 10, 12 and 15 of that sex, the plain search stops at 12 and
// the one with `mayor` at 15. A negative `desde` starts at the first row.
int RevisionEjemplares::buscaFila(int desde, bool mayor) const {
  // the boxes' texts are only compared with the list's values
  const QString sexo = txtBusSexo_->text().toUpper();
  const double numero = db::val(txtBuscaNumero_->text());
  for (int f = qMax(0, desde); f < lista_->rowCount(); ++f) {
    if (lista_->valor(f, QStringLiteral("Sexo")).toString().toUpper() != sexo) continue;
    const double n = db::val(lista_->valor(f, QStringLiteral("Numero")).toString());
    if (mayor ? n > numero : n == numero) return f;
  }
  return -1;
}

bool RevisionEjemplares::eventFilter(QObject* o, QEvent* e) {
  if (o == gridFichas_ && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CambiaMarcaEjemplar();
      // Returning true keeps the key from the grid, which would otherwise act on it as well.
      return true;
    }
  }
  if ((o == txtBusSexo_ || o == txtBuscaNumero_) && e->type() == QEvent::FocusIn) {
    auto* caja = static_cast<QLineEdit*>(o);
    // Put off to the next turn of the event loop, because the mouse press that gives the focus is
    // handled afterwards and would undo the selection. With the box as context, the call is
    // dropped if the box is gone by then.
    QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace tools
