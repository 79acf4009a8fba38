/*
 * Fills two panes with the same list, buttons and editing form, and handles insert, edit and
 * delete of their rows. The click slots hold almost no logic: they pass toro_ or torero_ to a
 * shared method, so behaviour changed there changes for both panes. The constructor fills in the
 * catalogue, code column and texts of a pane before construye() builds its widgets, and the
 * connections come last because they look the buttons up by name. modo_ is shared by the two
 * panes, which works because muestraEdicion() leaves one form open at a time.
 */
#include "lookup/frmTrofeos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/TeclasPrevias.h"

using lookup::Lista;

namespace {
// Control names of a pane: buttons Alta, Baja, Modif.; labels and boxes of
// code and description; Aceptar and Cancelar.
const char* const kToro[9] = {"cmdAlta",  "cmdBaja",        "cmdModificacion", "lblCodigo", "txtCodigo",
                              "lblDescripcion", "txtDescripcion", "cmdAceptar", "cmdCancelar"};
// construye() reads this by position, so the order must match kToro. The constructor looks buttons
// up by these same names, so a name changed here must be changed there too.
const char* const kTorero[9] = {"cmdAltaTorero", "cmdBajaTorero",     "cmdModifTorero",   "lblCodToreros",
                                "txtCodToreros", "lblDescripToreros", "txtDescripToreros", "cmdAceptarTorero",
                                "cmdCancelarTorero"};
}  // namespace

frmTrofeos::frmTrofeos(QWidget* padre) : Ventana("frmTrofeos", padre) {
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  // Gives just the first four members; the pointers stay null and claveEditada stays -1 until
  // construye() and modifica() set them.
  toro_ = {&lookup::cat::TrofeosToro, "CODTROFEOSTORO", "El campo Codigo es Obligatorio.",
           "Va a eliminar el trofeo del toro "};
  torero_ = {&lookup::cat::TrofeosTorero, "CODTROFEOSTOREROS", "El campo Codigo es obligatorio",
             "Va a eliminar el trofeo del torero "};

  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* paneles = new QHBoxLayout;
  paneles->addWidget(construye(toro_, "gridToro", QStringLiteral("Trofeos del Toro"), kToro));
  paneles->addWidget(construye(torero_, "gridTorero", QStringLiteral("Trofeos del Torero"), kTorero));
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(paneles, 1);

  // Finds the buttons by object name, so it can run only after both calls to construye().
  // findChild returns null for a misspelt name, and that button would then stay unconnected.
  const auto b = [this](const char* n) { return findChild<QPushButton*>(QString::fromLatin1(n)); };
  connect(b("cmdAlta"), &QPushButton::clicked, this, &frmTrofeos::cmdAlta_Click);
  connect(b("cmdBaja"), &QPushButton::clicked, this, &frmTrofeos::cmdBaja_Click);
  connect(b("cmdModificacion"), &QPushButton::clicked, this, &frmTrofeos::cmdModificacion_Click);
  connect(b("cmdAceptar"), &QPushButton::clicked, this, &frmTrofeos::cmdAceptar_Click);
  connect(b("cmdCancelar"), &QPushButton::clicked, this, &frmTrofeos::cmdCancelar_Click);
  connect(b("cmdAltaTorero"), &QPushButton::clicked, this, &frmTrofeos::cmdAltaTorero_Click);
  connect(b("cmdBajaTorero"), &QPushButton::clicked, this, &frmTrofeos::cmdBajaTorero_Click);
  connect(b("cmdModifTorero"), &QPushButton::clicked, this, &frmTrofeos::cmdModifTorero_Click);
  connect(b("cmdAceptarTorero"), &QPushButton::clicked, this, &frmTrofeos::cmdAceptarTorero_Click);
  connect(b("cmdCancelarTorero"), &QPushButton::clicked, this, &frmTrofeos::cmdCancelarTorero_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmTrofeos::cmdExit_Click);
  ui::EscComoSalir(this, cmdExit, {{b("cmdCancelar")}, {b("cmdCancelarTorero")}});
  dimensiona(1.5, 1.5);
}

QWidget* frmTrofeos::construye(Panel& p, const char* grid, const QString& titulo, const char* const n[9]) {
  p.lista = new Lista(grid, {{"Codigo", p.campoCodigo}, {titulo, "DESCRIPCION"}}, p.catalogo->clave, this);
  auto* marco = new QGroupBox(titulo, this);
  auto* botones = new QVBoxLayout;
  botones->addWidget(boton(n[0], QStringLiteral("Alta")));
  botones->addWidget(boton(n[1], QStringLiteral("Baja")));
  botones->addWidget(boton(n[2], QStringLiteral("Modif.")));
  botones->addStretch();

  // The labels, boxes, Aceptar and Cancelar share this one parent, so a single hide() or show() on
  // it switches the whole form.
  p.edicion = new QWidget(marco);
  p.codigo = caja(n[4], 3);
  p.descripcion = caja(n[6], 20);
  auto* formulario = new QGridLayout(p.edicion);
  formulario->setContentsMargins(0, 0, 0, 0);
  formulario->addWidget(etiqueta(QStringLiteral("Codigo"), n[3]), 0, 0);
  formulario->addWidget(p.codigo, 0, 1);
  formulario->addWidget(etiqueta(QStringLiteral("Descripcion"), n[5]), 1, 0);
  formulario->addWidget(p.descripcion, 1, 1);
  auto* aceptar = new QHBoxLayout;
  aceptar->addStretch();
  aceptar->addWidget(boton(n[7], QStringLiteral("Aceptar")));
  aceptar->addWidget(boton(n[8], QStringLiteral("Cancelar")));
  formulario->addLayout(aceptar, 2, 0, 1, 2);

  auto* rejilla = new QGridLayout(marco);
  rejilla->addWidget(p.lista->grid(), 0, 0);
  rejilla->addLayout(botones, 0, 1);
  rejilla->addWidget(p.edicion, 1, 0, 1, 2);
  // Extra height goes to the grid's row, so the editing form below keeps its own height.
  rejilla->setRowStretch(0, 1);
  return marco;
}

// Runs both queries and then hides the forms, so the window starts with no edit under way.
void frmTrofeos::Form_Load() {
  toro_.lista->consulta(QStringLiteral("SELECT * FROM T_TROFEOS_TORO"));
  torero_.lista->consulta(QStringLiteral("SELECT * FROM T_TROFEOS_TOREROS"));
  toro_.edicion->hide();
  torero_.edicion->hide();
}

// Closes the other pane's form before opening this one. With both open, Aceptar in one pane would
// act on the modo_ set by the other.
void frmTrofeos::muestraEdicion(Panel& p) {
  // Tells the panes apart by address, so p must be toro_ or torero_ itself and not a copy.
  Panel& otro = &p == &toro_ ? torero_ : toro_;
  otro.edicion->hide();
  p.edicion->show();
}

// Opens an empty form for a new row. claveEditada may still hold an earlier key, which does no
// harm because acepta() does not read it in "Alta" mode.
void frmTrofeos::alta(Panel& p) {
  modo_ = QStringLiteral("Alta");
  muestraEdicion(p);
  p.codigo->clear();
  p.descripcion->clear();
  p.codigo->setFocus();
}

// Loads the current row into the form. With no row it informs the user and leaves modo_ and the
// forms as they were.
void frmTrofeos::modifica(Panel& p) {
  if (!p.lista->hayFila()) {
    lookup::Informa(QStringLiteral("No existen trofeos a modificar"));
    return;
  }
  modo_ = QStringLiteral("Modificar");
  muestraEdicion(p);
  // The key is kept from this moment, so moving to another row of the grid before Aceptar does not
  // change which row is updated.
  p.claveEditada = p.lista->clave();
  p.codigo->setText(p.lista->texto(p.campoCodigo));
  p.descripcion->setText(p.lista->texto(QStringLiteral("DESCRIPCION")));
}

// Deletes the current row through the pane's catalogue, with its description added to the
// question. The list is read again only when EliminaConfirmando returns true.
void frmTrofeos::baja(Panel& p) {
  if (!p.lista->hayFila()) {
    lookup::Informa(QStringLiteral("No existen trofeos a eliminar"));
    return;
  }
  if (lookup::EliminaConfirmando(*p.catalogo, p.lista->clave(),
                                 p.tituloEliminar + p.lista->texto(QStringLiteral("DESCRIPCION"))))
    p.lista->requery();
}

// Saves the open form as an insert or an update, depending on modo_. An empty code stops it before
// anything is written and returns the focus to the code box.
void frmTrofeos::acepta(Panel& p) {
  if (p.codigo->text().isEmpty()) {
    lookup::Informa(p.faltaCodigo);
    p.codigo->setFocus();
    return;
  }
  const lookup::Valores valores{{p.campoCodigo, p.codigo->text()},
                                {"DESCRIPCION", core::TextoONulo(p.descripcion->text())}};
  qint64 clave = -1;
  // The lambda sets clave by reference: Inserta supplies the new row's key, while an update reuses
  // claveEditada. The list needs that key afterwards.
  const bool ok = lookup::Intenta([&] {
    if (modo_ == QLatin1String("Alta")) {
      clave = lookup::Inserta(*p.catalogo, valores);
    } else {
      clave = p.claveEditada;
      lookup::Actualiza(*p.catalogo, clave, valores);
    }
  });
  // After a failed write the form stays open with what was typed, and the list is not read again.
  if (!ok) return;
  // Passes on the key of the saved row, so the reloaded list can be placed on it.
  p.lista->requeryEn(clave);
  p.edicion->hide();
}

void frmTrofeos::cmdAlta_Click() { alta(toro_); }
void frmTrofeos::cmdBaja_Click() { baja(toro_); }
void frmTrofeos::cmdModificacion_Click() { modifica(toro_); }
void frmTrofeos::cmdAceptar_Click() { acepta(toro_); }
// Cancelling just hides the form. The old modo_ and texts remain, but alta() and modifica() set
// them again before the form is next shown.
void frmTrofeos::cmdCancelar_Click() { toro_.edicion->hide(); }
void frmTrofeos::cmdAltaTorero_Click() { alta(torero_); }
void frmTrofeos::cmdBajaTorero_Click() { baja(torero_); }
void frmTrofeos::cmdModifTorero_Click() { modifica(torero_); }
void frmTrofeos::cmdAceptarTorero_Click() { acepta(torero_); }
void frmTrofeos::cmdCancelarTorero_Click() { torero_.edicion->hide(); }
void frmTrofeos::cmdExit_Click() { close(); }
