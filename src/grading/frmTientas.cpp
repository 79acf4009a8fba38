/*
 * Lists tested animals in a grid and lets the user find one, or add, change or delete a tienta.
 * ListaTientas supplies the rows to modelo_, and the handlers read keys such as A_FICHAS back from
 * the current row. idejemplar carries the chosen animal through an edit: a handler sets it from
 * the current row, abre shows an editor created by name, and Refresca then reloads and stands on
 * that animal again. The searches also reload, in their own order, so a row number kept from
 * before a reload is no longer valid.
 */
#include "grading/frmTientas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "animals/frmAyuda.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/Tientas.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace grading {

namespace t = tientas;

// The help window with these lines, modal.
void MuestraAyudaTienta(QWidget* padre, const QStringList& lineas) {
  auto* a = new frmAyuda(padre);
  // The window frees itself when it closes, so the pointer must not be used after muestraModal.
  a->setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < lineas.size(); ++i)
    if (QLabel* l = a->Ayuda(i)) l->setText(lineas[i]);
  forms::muestraModal(a);
}

frmTientas::frmTientas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmTientas"));
  setWindowTitle(g::tituloAplicacion);
  auto* v = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Tientas"));
  titulo->setObjectName(QStringLiteral("Label2"));
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titulo->setFont(f);
  v->addWidget(titulo);

  // The pairs are heading and field. A_FICHAS, A_TIENTAS and NUMEROGUARDADO have no column here,
  // yet the handlers read them by name, so the list must keep supplying them.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Fecha"), QStringLiteral("FECHAMOSTRADA")},
                                 {QStringLiteral("SIGLA"), QStringLiteral("SIGLA")},
                                 {QStringLiteral("Gmo."), QStringLiteral("GUARISMO")},
                                 {QStringLiteral("Sexo"), QStringLiteral("SEXO")},
                                 {QStringLiteral("NUMERO"), QStringLiteral("NUMERO")},
                                 {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                                 {QStringLiteral("Puntuacion"), QStringLiteral("puntuatemp")}},
                                this);
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridTientas"));
  grid_->setModel(modelo_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  connect(grid_, &QTableView::doubleClicked, this, &frmTientas::gridTientas_DblClick);
  v->addWidget(grid_, 1);

  auto* busca = new QGridLayout;
  auto* l1 = new QLabel(QStringLiteral("Localizar Ejemplar"));
  l1->setObjectName(QStringLiteral("Label1"));
  busca->addWidget(l1, 0, 0, 1, 6);
  txtBuscaNombre_ = ui::Caja("txtBuscaNombre", 15);
  txtBusSexo_ = ui::Caja("txtBusSexo", 1);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 3);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  txtBusSexo_->setMaximumWidth(40);
  txtBuscaNumero_->setMaximumWidth(60);
  auto* bNombre = ui::Boton("btnBuscaNombre", QStringLiteral("..."));
  auto* bNumero = ui::Boton("btnBuscaNumero", QStringLiteral("..."));
  busca->addWidget(new QLabel(QStringLiteral("Nombre")), 1, 0);
  busca->addWidget(txtBuscaNombre_, 1, 1);
  busca->addWidget(bNombre, 1, 2);
  busca->addWidget(new QLabel(QStringLiteral("Sexo+Num.")), 1, 3);
  auto* sn = new QHBoxLayout;
  sn->addWidget(txtBusSexo_);
  sn->addWidget(txtBuscaNumero_);
  busca->addLayout(sn, 1, 4);
  busca->addWidget(bNumero, 1, 5);
  busca->setColumnStretch(1, 1);
  v->addLayout(busca);
  connect(bNombre, &QPushButton::clicked, this, &frmTientas::btnBuscaNombre_Click);
  connect(bNumero, &QPushButton::clicked, this, &frmTientas::btnBuscaNumero_Click);
  connect(txtBuscaNombre_, &QLineEdit::returnPressed, this, &frmTientas::btnBuscaNombre_Click);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, &frmTientas::btnBuscaNumero_Click);
  // textEdited fires for typing but not for setText or clear, so the handler can write the capital
  // letter back, and the number search can empty the box, without calling it again.
  connect(txtBusSexo_, &QLineEdit::textEdited, this, &frmTientas::txtBusSexo_Change);

  auto* botones = new QHBoxLayout;
  const struct {
    const char* nombre;
    const char* texto;
    void (frmTientas::*accion)();
  } bs[] = {{"cmdAltaApartadoLidia", "Alta", &frmTientas::cmdAltaApartadoLidia_Click},
            {"cmdModifApartadoLidia", "Modificar", &frmTientas::cmdModifApartadoLidia_Click},
            {"cmdBajaApartadoLidia", "Baja", &frmTientas::cmdBajaApartadoLidia_Click},
            {"cmdAyuda", "?", &frmTientas::cmdAyuda_Click},
            {"cmdExit", "Salir", &frmTientas::cmdExit_Click}};
  for (const auto& b : bs) {
    auto* boton = ui::Boton(b.nombre, QString::fromUtf8(b.texto));
    connect(boton, &QPushButton::clicked, this, b.accion);
    if (QLatin1String(b.nombre) == QLatin1String("cmdAyuda")) botones->addStretch(1);
    botones->addWidget(boton);
  }
  v->addLayout(botones);
  // This has to follow addLayout: widgets in a loose layout become children of the dialog when
  // that layout joins it, and findChildren would miss them before. Key presses go to the focused
  // control, so the controls themselves must be watched for the Ctrl keys.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Enter moves on from every control; a search box searches on it first
  ui::EnterComoTab(this);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == QLatin1String("...")) b->setFixedWidth(36);
  ui::SecuenciaCarga(this);
}

const db::Snapshot& frmTientas::lista() const { return modelo_->datos(); }

// With rows but no current one it answers 0, so -1 means an empty list.
int frmTientas::filaActual() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() : (modelo_->rowCount() > 0 ? 0 : -1);
}

qint32 frmTientas::fichaActual() const {
  const int f = filaActual();
  return f < 0 ? -1 : static_cast<qint32>(modelo_->valor(f, QStringLiteral("A_FICHAS")).toLongLong());
}

// A row outside the list is ignored and the current one stays. Callers rely on this: a number
// search with no hit passes -1, and ordena passes 0 without checking for an empty list.
void frmTientas::ponFila(int fila) {
  if (fila < 0 || fila >= modelo_->rowCount()) return;
  grid_->setCurrentIndex(modelo_->index(fila, 0));
  grid_->selectRow(fila);
}

void frmTientas::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Refresca();
}

void frmTientas::Refresca() {
  // The shared flag is a one-time request: it is cleared once taken, while the member stays true
  // for later reloads of this window.
  if (animals::TiCalificaciones) {
    TiCalificaciones = true;
    animals::TiCalificaciones = false;
  }
  modelo_->carga(t::ListaTientas(TiCalificaciones, idejemplar));
  ui::AjustaColumnas(grid_);
  if (modelo_->rowCount() == 0) return;
  ponFila(0);
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_FICHAS")).toLongLong() == idejemplar) {
      ponFila(i);
      break;
    }
}

// Loads with true and 0 in place of TiCalificaciones and idejemplar, so a search may run over
// other rows than Refresca showed.
void frmTientas::ordena(int orden) {
  modelo_->carga(t::ListaTientas(true, 0, static_cast<t::OrdenTientas>(orden)));
  ponFila(0);
}

void frmTientas::btnBuscaNombre_Click() {
  if (modelo_->rowCount() > 0) {
    ordena(static_cast<int>(t::OrdenTientas::Nombre));
    const QString buscado = txtBuscaNombre_->text();
    // Takes the first name that begins with the text, whatever the case: "lu" finds "LUNA". With
    // no hit, row 0 from ordena stays current. An empty box matches any name, and the isNull test
    // then skips animals without one.
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (modelo_->valor(i, QStringLiteral("NOMBRE")).toString().startsWith(buscado, Qt::CaseInsensitive) &&
          !modelo_->valor(i, QStringLiteral("NOMBRE")).isNull()) {
        ponFila(i);
        break;
      }
  }
  txtBuscaNombre_->clear();
}

void frmTientas::btnBuscaNumero_Click() {
  if (modelo_->rowCount() > 0) {
    ordena(static_cast<int>(t::OrdenTientas::Numero));
    const QString sexo = txtBusSexo_->text();
    const double numero = db::val(txtBuscaNumero_->text());
    int encontrada = -1, siguiente = -1;
    // One pass looks for two rows of the sex typed: the first with the exact number and the first
    // with a larger one. If the numbers come as 5, 12, 20, searching 12 gives 12 and searching 15
    // gives 20. Searching 30 gives -1, and ponFila leaves row 0 current.
    for (int i = 0; i < modelo_->rowCount(); ++i) {
      if (modelo_->valor(i, QStringLiteral("SEXO")).toString().toUpper() != sexo) continue;
      const double n = db::val(modelo_->valor(i, QStringLiteral("NUMEROGUARDADO")).toString());
      if (n == numero && encontrada < 0) encontrada = i;
      if (n > numero && siguiente < 0) siguiente = i;
    }
    ponFila(encontrada >= 0 ? encontrada : siguiente);
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  txtBusSexo_->setFocus();
}

void frmTientas::txtBusSexo_Change() {
  const QString s = txtBusSexo_->text().toUpper();
  // The capital matters because the number search compares this box with an upper-case SEXO.
  // Typing h leaves H and moves on to the number.
  if (s == QLatin1String("H") || s == QLatin1String("M")) {
    txtBusSexo_->setText(s);
    txtBuscaNumero_->setFocus();
  } else if (!s.isEmpty()) {
    core::MuestraInformacion(QStringLiteral("El sexo debe ser H o M."));
  }
}

// Shows the named window and, for frmTientasGrandes2, opens a fresh one as long as
// continuarTientas comes back true. Later rounds are new entries, with Alta and ficha 0, even if
// the first was Modificar.
void frmTientas::abre(const QString& ventana, qint32 ficha, const QString& opcion) {
  QString modo = opcion;
  for (;;) {
    QWidget* w = forms::crea(ventana);
    if (!w) return forms::noDisponible(QStringLiteral("Tienta"));
    w->setProperty("opcion", modo);
    w->setProperty("ficha", ficha);
    if (ventana == QLatin1String("frmTientasGrandes2")) w->setProperty("sexo", t::sexoTientas);
    // Cleared before showing, so a true left from an earlier window cannot start another round.
    t::continuarTientas = false;
    forms::muestraModal(w);
    Refresca();
    if (ventana != QLatin1String("frmTientasGrandes2") || !t::continuarTientas) break;
    t::continuarTientas = false;
    modo = QStringLiteral("Alta");
    ficha = 0;
  }
}

void frmTientas::cmdAltaApartadoLidia_Click() {
  // The new entry gets ficha 0, so the current animal is kept here for Refresca to return to.
  if (modelo_->rowCount() > 0) idejemplar = fichaActual();
  abre(QStringLiteral("frmTientasGrandes2"), 0, QStringLiteral("Alta"));
}

// Opens frmTientasGrandes3, whereas a double click opens frmTientasGrandes2, so abre does not
// repeat from this button.
void frmTientas::cmdModifApartadoLidia_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No ha introducido ninguna tienta"));
    return;
  }
  idejemplar = fichaActual();
  abre(QStringLiteral("frmTientasGrandes3"), idejemplar, QStringLiteral("Modificar"));
}

void frmTientas::gridTientas_DblClick() {
  if (modelo_->rowCount() == 0) return;
  idejemplar = fichaActual();
  abre(QStringLiteral("frmTientasGrandes2"), idejemplar, QStringLiteral("Modificar"));
}

void frmTientas::cmdBajaApartadoLidia_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No hay ninguna tienta a eliminar"));
    return;
  }
  const int f = filaActual();
  const QString pregunta = QStringLiteral("¿Esta seguro que desea eliminar la tienta de ") +
                           modelo_->valor(f, QStringLiteral("NOMBRE")).toString() + QStringLiteral("?");
  if (dlg::dialogos().mensaje({core::kTitulo, pregunta, dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  qint32 ficha = -1;
  try {
    ficha = t::BajaTienta(modelo_->valor(f, QStringLiteral("A_TIENTAS")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  modelo_->carga(t::ListaTientas(TiCalificaciones, idejemplar));
  ponFila(0);
  // BajaTienta hands back a key, and the notice appears when that key is positive and still found
  // in T_FICHAS.
  if (ficha > 0 && core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?"), {ficha}).toInt() > 0)
    core::MuestraInformacion(QStringLiteral("Puntuaciones escritas correctamente"));
}

void frmTientas::cmdAyuda_Click() {
  MuestraAyudaTienta(this, {QStringLiteral("Ctrl+A Alta"), QStringLiteral("Ctrl+B Baja"), QStringLiteral("Ctrl+E Editar")});
  Refresca();
}

void frmTientas::cmdExit_Click() {
  // Showing the window again then starts on the first row unless the opener sets another animal.
  idejemplar = 0;
  close();
}

bool frmTientas::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tests for Ctrl with &, so Ctrl+Shift+A counts too. Returning true stops the key here: in a
    // search box Ctrl+A opens Alta instead of selecting the text.
    if (k->modifiers() & Qt::ControlModifier) {
      if (k->key() == Qt::Key_A) return cmdAltaApartadoLidia_Click(), true;
      if (k->key() == Qt::Key_B) return cmdBajaApartadoLidia_Click(), true;
      if (k->key() == Qt::Key_E) return cmdModifApartadoLidia_Click(), true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace grading
