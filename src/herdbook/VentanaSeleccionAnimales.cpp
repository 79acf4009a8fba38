// The choice of the animals of a GL3 or a GL5.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace controles;
using movements::FilaActual;
using movements::PonFila;

// SeleccionAnimales (GL3, GL5) -------------------------------------------------------

SeleccionAnimales::SeleccionAnimales(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  // sel is both a column and the mark field of the last argument, so ponMarca() changes what the
  // grid shows without a new read.
  modelo_ = new ModeloMarcas({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                              {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                              {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                              {txt("Número"), QStringLiteral("numero")},
                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                              {QStringLiteral("Sel"), QStringLiteral("sel")}},
                             {QStringLiteral("sel")}, this);
  grid_ = rejilla(this, "gridSelecEjemplares", modelo_);
  grid_->installEventFilter(this);
  // The count label and the save button belong to the GL3 alone; other documents are left with a
  // null label, which rotulo() allows for.
  const bool gl3 = p.documento == Documento::GL3;
  auto* buscar = new QGroupBox(QStringLiteral("Buscar por:"), this);
  opNumero_ = new QRadioButton(txt("Número"), buscar);
  opNumero_->setObjectName(QStringLiteral("opNumero"));
  opNombre_ = new QRadioButton(QStringLiteral("Nombre"), buscar);
  opNombre_->setObjectName(QStringLiteral("opNombre"));
  opGuarismo_ = new QRadioButton(QStringLiteral("Guarismo"), buscar);
  opGuarismo_->setObjectName(QStringLiteral("opGuarismo"));
  // One option has to be checked from the start, as busca() treats the number as the case left
  // when the other two are not.
  opNumero_->setChecked(true);
  txtBusca_ = ui::Caja("txtBusca", 30, buscar);
  auto* btnBusca = ui::Boton("btnBusca", QStringLiteral("..."), buscar);
  auto* lb = new QGridLayout(buscar);
  lb->addWidget(opNumero_, 0, 0);
  lb->addWidget(opNombre_, 0, 1);
  lb->addWidget(opGuarismo_, 0, 2);
  lb->addWidget(txtBusca_, 1, 0, 1, 2);
  lb->addWidget(btnBusca, 1, 2);
  auto* ordenar = new QGroupBox(QStringLiteral("Ordenar por:"), this);
  auto* lo = new QHBoxLayout(ordenar);
  const char* nombresOrden[] = {"opOrdNumero", "opOrdNombre", "opOrdGuarismo"};
  const QString textosOrden[] = {txt("Número"), QStringLiteral("Nombre"), QStringLiteral("Guarismo")};
  // No order is preset. i is the index into kOrdenes in ordena(), so both have to keep the same
  // sequence.
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(textosOrden[i], ordenar);
    o->setObjectName(QString::fromLatin1(nombresOrden[i]));
    lo->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] { ordena(i); });
  }
  auto* lado = new QVBoxLayout;
  lado->addWidget(buscar);
  lado->addWidget(ordenar);
  if (gl3) {
    lblNumMarcados_ = etiqueta(this, QStringLiteral("0 EJEMPLARES MARCADOS"));
    lblNumMarcados_->setObjectName(QStringLiteral("lblNumMarcados"));
    lado->addWidget(lblNumMarcados_);
  }
  if (p.ocultaDesdeLista && p.ocultar) {
    chkMostrar_ = new QCheckBox(QStringLiteral("No volver a mostrar los ejemplares seleccionados"), this);
    chkMostrar_->setObjectName(QStringLiteral("chkMostrar"));
    // Two buttons read Aceptar: this one hides the marked animals, while btnAceptar further down
    // goes on to the document.
    cmdAceptar_ = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
    lado->addWidget(chkMostrar_);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdAceptar_);
    lado->addLayout(h);
    // Nothing is hidden until the box is ticked.
    ArmaBotonOcultar(p, cmdAceptar_, false);
    connect(chkMostrar_, &QCheckBox::clicked, this, [this](bool marcada) {
      // The tick is undone when nothing is marked. setChecked emits no clicked, so the handler is
      // not entered again, and the button is still unarmed from before.
      if (marcada && CuentaMarcados(*perfil_) == 0) {
        core::MuestraInformacion(kNingunoSeleccionado);
        chkMostrar_->setChecked(false);
        return;
      }
      ArmaBotonOcultar(*perfil_, cmdAceptar_, marcada);
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &SeleccionAnimales::oculta);
  }
  lado->addStretch();
  auto* b = new QHBoxLayout;
  if (gl3 && p.preguntaGuardar) {
    auto* cmdGuardar = ui::Boton("cmdGuardar", QStringLiteral("Guardar"), this);
    b->addWidget(cmdGuardar);
    connect(cmdGuardar, &QPushButton::clicked, this, &SeleccionAnimales::cmdGuardar_Click);
  }
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  b->addWidget(btnAceptar);
  b->addWidget(cmdExit);
  lado->addLayout(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  panel->setFixedWidth(380);
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  // false stands for the mouse: the mark changes but the cursor does not move on to the next row.
  connect(grid_, &QTableView::doubleClicked, this, [this] { marcaActual(false); });
  connect(btnBusca, &QPushButton::clicked, this, &SeleccionAnimales::busca);
  connect(txtBusca_, &QLineEdit::returnPressed, this, &SeleccionAnimales::busca);
  connect(btnAceptar, &QPushButton::clicked, this, &SeleccionAnimales::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// PreparaSeleccion runs before the first read, so the list shows the candidates as it leaves them.
// If it fails, the list is read all the same.
void SeleccionAnimales::Form_Load() {
  lookup::Intenta([&] { PreparaSeleccion(*perfil_); });
  lee(0);
}

// Every read ends with a real row asked for, so the state of being past the end is dropped here.
void SeleccionAnimales::lee(int fila) {
  modelo_->carga(CandidatosSel(*perfil_, orden_));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  PonFila(grid_, fila);
  pasadoFinal_ = false;
}

void SeleccionAnimales::rotulo(int cuenta) {
  if (lblNumMarcados_) lblNumMarcados_->setText(QString::number(cuenta) + QStringLiteral(" EJEMPLARES MARCADOS"));
}

// Marks the current row and, from the keyboard, moves on to the next. The keyboard gets its own
// message once it has passed the last row; the mouse gets the one for no animals available
// whenever there is no usable row.
void SeleccionAnimales::marcaActual(bool teclado) {
  const int fila = FilaActual(grid_);
  if (fila < 0 || pasadoFinal_ || !grid_->currentIndex().isValid()) {
    if (!teclado || modelo_->rowCount() == 0)
      core::MuestraInformacion(teclado ? QStringLiteral("No hay ejemplares disponibles para este documento.")
                                       : QStringLiteral("No hay ejemplares disponibles para este documento"));
    else
      core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
    return;
  }
  ResultadoMarca r;
  if (!lookup::Intenta(
          [&] { r = CambiaMarca(*perfil_, modelo_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()); }))
    return;
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimite));
  // The label takes the total that came back with the change, so it is right even when the limit
  // refused the mark.
  rotulo(r.cuenta);
  // Only this row changed: it shows its new mark, the list is not read again.
  if (r.cambiada) modelo_->ponMarca(fila, !modelo_->marcada(fila));
  PonFila(grid_, fila);
  pasadoFinal_ = false;
  // The mouse stays on its row, and so does a mark refused by the limit.
  if (!teclado || r.limite) return;
  // With 10 rows, row 8 moves on to row 9; from row 9, as 10 is not below 10, the list is
  // finished.
  if (fila + 1 < modelo_->rowCount()) {
    PonFila(grid_, fila + 1);
  } else {
    grid_->clearSelection();
    // clearSelection() leaves the current index valid, so the grid alone cannot tell that the end
    // was passed. This flag does, and the next Space brings the message instead of changing the
    // last row again. lee() and a search that finds its row lower it.
    pasadoFinal_ = true;
  }
}

// Space is also taken here for a key that reaches the dialog with the focus on the grid. Return
// and Enter do not mark in this window, unlike in the work list.
void SeleccionAnimales::keyPressEvent(QKeyEvent* e) {
  if (grid_->hasFocus() && e->key() == Qt::Key_Space) return marcaActual(true);
  QDialog::keyPressEvent(e);
}

bool SeleccionAnimales::eventFilter(QObject* o, QEvent* e) {
  // The grid takes Space for its own selection: the list's mark comes first.
  if (o == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    marcaActual(true);
    // true keeps Space from the grid, which would otherwise change its selection after the cursor
    // has moved on.
    return true;
  }
  return VentanaGL::eventFilter(o, e);
}

// Each option compares in its own way, and the first row that fits wins. Without a match the
// cursor and pasadoFinal_ stay as they were, and no message is given.
void SeleccionAnimales::busca() {
  const QString t = txtBusca_->text();
  if (t.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe escribir un texto a buscar"));
  int encontrada = -1;
  const int n = modelo_->rowCount();
  auto texto = [this](int i, const char* campo) {
    return core::TextoDeValor(modelo_->valor(i, QString::fromLatin1(campo)));
  };
  if (opNombre_->isChecked()) {
    // comparaTexto has to give 0 for the whole name; the beginning of a name is not enough, unlike
    // in the choice of the lot.
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (db::comparaTexto(texto(i, "Nombre"), t) == 0) encontrada = i;
  } else if (opGuarismo_->isChecked()) {
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (texto(i, "GUARISMO") == t) encontrada = i;
    // Runs only when no row was equal, and takes the first larger text in list order. The
    // comparison is of text and not of numbers: 10 comes before 9, because 1 is below 9.
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (texto(i, "GUARISMO") > t) encontrada = i;
  } else {
    // Compared as numbers and for equality alone: a number that is missing does not lead to the
    // next one.
    const double buscado = db::val(t);
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (db::val(texto(i, "numero")) == buscado) encontrada = i;
  }
  if (encontrada >= 0) {
    PonFila(grid_, encontrada);
    pasadoFinal_ = false;
  }
}

void SeleccionAnimales::ordena(int opcion) {
  // Each order ends in A_Fichas, so animals equal in the rest keep the same sequence from one read
  // to the next. A null number sorts as 0.
  static const char* kOrdenes[] = {"f.Sexo, val(ifnull(f.Numero, 0)), f.FechaNacimiento, f.A_Fichas",
                                   "f.Nombre, f.A_Fichas",
                                   "anioganadero(f.FechaNacimiento), f.Sexo, val(ifnull(f.Numero, 0)), f.A_Fichas"};
  orden_ = QString::fromLatin1(kOrdenes[opcion]);
  lee(0);
  // In the order by guarismo the cursor skips the rows that have none and goes to the first that
  // has one. If no row has one, it stays on row 0, where lee(0) left it.
  if (opcion == 2)
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (!core::TextoDeValor(modelo_->valor(i, QStringLiteral("GUARISMO"))).isEmpty()) {
        PonFila(grid_, i);
        break;
      }
}

void SeleccionAnimales::oculta() {
  if (modelo_->rowCount() > 0 && CuentaMarcados(*perfil_) > 0) {
    // The marks stay, and so does the count.
    if (lookup::Intenta([&] { OcultaMarcados(*perfil_); })) lee(0);
  }
  // Outside the test on purpose of the rule that each hiding needs its own tick, also after one
  // that failed or had no marks.
  chkMostrar_->setChecked(false);
  ArmaBotonOcultar(*perfil_, cmdAceptar_, false);
}

// A no or a failed saving leaves the window open with its marks; only a saving that worked closes
// it.
void SeleccionAnimales::cmdGuardar_Click() {
  if (!core::PreguntaSiNo(txt(perfil_->preguntaGuardar))) return;
  if (!lookup::Intenta([&] { GuardaGL3(*this); })) return;
  accept();
}

// The GL3 goes straight to its viewer, while the other document passes through its header window
// first. The number of marks is not tested here, so the next window has to cope with none.
void SeleccionAnimales::btnAceptar_Click() {
  const bool gl3 = perfil_->documento == Documento::GL3;
  abreSiguiente(gl3 ? perfil_->visor : perfil_->cabecera,
                gl3 ? QStringLiteral("Documento GL3") : QString::fromLatin1(perfil_->nombre));
  accept();
}

}  // namespace herdbook
