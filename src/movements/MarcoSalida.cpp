/*
 * Runs the common part of the windows that take animals out of the herd by sale, death or
 * slaughter. Candidates stand in an upper table; choosing one copies it into a list of chosen
 * animals, which the lower table redraws after each change. The document and destination boxes
 * always edit the selected chosen animal, and two flags keep programmatic changes of boxes and
 * table from being taken for the user's. The constructor makes the shared controls, then the
 * layout step places them with the window's own panel, and only then can the load step fill and
 * measure them. Saving runs a function supplied by the caller and empties the list only if it
 * succeeds.
 */
#include "movements/MarcoSalida.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"
#include "ui/frmMuestraTexto.h"
#include "ui/TeclasPrevias.h"

namespace movements {

namespace {

QString valor(db::ModeloTabla* m, int fila, const char* campo) {
  return core::TextoDeValor(m->valor(fila, QString::fromLatin1(campo)));
}

// The closing question is worded so that Yes cancels the new animal; elige returns when the answer
// is Yes.
QString advertencia(bool venta) {
  const QString p = QStringLiteral("\r\n\r\n");
  return (venta ? QStringLiteral("ADVERTENCIA - No hay NÚMERO DE DOUMENTO SANITARIO NI EXPLOTACIÓN DE DESTINO "
                                 "SELECCIONADA.")
                : QStringLiteral("ADVERTENCIA - Ha dejado en blanco el NÚMERO DE DOUMENTO SANITARIO.")) +
         p + QStringLiteral("Si continúa añadiendo ejemplares el anterior se guardará sin esos datos.") + p +
         QStringLiteral(
             "Tenga en cuenta que ESOS DATOS SÓLO LOS TIENE QUE CUMPLIMENTAR UNA VEZ: El resto de "
             "ejemplares añadidos lo tomarán automáticamente SALVO QUE LOS MODIFIQUE.") +
         p + QStringLiteral("¿Desea ANULAR la inserción del nuevo ejemplar y RELLENAR estos datos para el anterior?");
}

// Only an explicit Yes gives true; another answer counts as No.
bool pregunta(const QString& titulo, const QString& texto, dlg::Icono icono) {
  return dlg::dialogos().mensaje({titulo, texto, dlg::Botones::SiNo, icono}) == dlg::Respuesta::Si;
}

}  // namespace

// Makes and connects the controls that need no layout. Those that depend on the search rows are
// made in monta.
MarcoSalida::MarcoSalida(const char* nombre, Tipo tipo, QWidget* padre)
    : VentanaMovimiento(nombre, padre), tipo_(tipo) {
  modelo_ = new db::ModeloTabla({{QStringLiteral("Número"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Observaciones"), QStringLiteral("Observaciones")},
                                 {QStringLiteral("Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Fecha Nacimiento"), QStringLiteral("FechaNacimiento")}},
                                this);
  gridCompras_ = rejilla("gridCompras", modelo_);
  gridToros_ = listaElegidos("gridToros");
  // each list is one stop of Tab, not a walk through its cells
  gridCompras_->setTabKeyNavigation(false);
  gridToros_->setTabKeyNavigation(false);
  txtDocumSanitario_ = caja("txtDocumSanitario", 20);
  dtFechaBaja_ = selectorFecha("dtFechaBaja");
  dtFechaBaja_->setDate(QDate::currentDate());
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
  // The destination box and its button exist in the sale alone. In the other windows both pointers
  // stay null, which is why the shared methods test them before use.
  if (tipo_ == Tipo::Venta) {
    txtDestino_ = caja("txtDestino", 25);
    cmdSelecExplotacion_ = boton("cmdSelecExplotacion", QStringLiteral("..."));
    cmdSelecExplotacion_->setMaximumWidth(40);
    connect(cmdSelecExplotacion_, &QPushButton::clicked, this, &MarcoSalida::cmdSelecExplotacion_Click);
    // While seleccionaElegido loads an animal into the box, cargando_ silences this. Otherwise
    // merely selecting a row would replace the farm name, town and province held by that animal
    // with the pending, usually empty, ones.
    connect(txtDestino_, &QLineEdit::textChanged, this, [this] {
      if (!cargando_) aplicaDestino();
    });
  }
  // Each keystroke goes straight into the selected animal, so there is no separate confirmation to
  // wait for. The list is redrawn because the slaughter window shows the document as a column.
  connect(txtDocumSanitario_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!cargando_ && seleccion_ >= 0 && seleccion_ < elegidos_.size()) {
      elegidos_[seleccion_].documento = t;
      muestraElegidos();
    }
  });
  connect(gridCompras_, &QTableView::doubleClicked, this, [this] { elige(); });
  // The chosen row is the list's current one, however it became current: a
  // click, the arrows, or Tab into the list (which makes its first row current).
  connect(gridToros_, &QTableWidget::currentCellChanged, this, [this](int fila) {
    // Redrawing the table also changes its current cell; mostrando_ keeps that from selecting
    // another animal. A negative row means that the selection was cleared and must not reach
    // elegidos_.
    if (!mostrando_ && fila >= 0 && fila != seleccion_) seleccionaElegido(fila);
  });
  // Needed beside the signal above, which stays silent when the clicked cell is already current.
  connect(gridToros_, &QTableWidget::cellClicked, this, [this](int fila) { seleccionaElegido(fila); });
  // Lets eventFilter see the moment the list receives the focus.
  gridToros_->installEventFilter(this);
  // the sale has no Ctrl commands; the others name theirs
  ui::OrdenesControl(this, {});
  if (tipo_ != Tipo::Venta) ui::EnterComoTab(this);
  // a slaughter candidate is chosen by any key, Enter too: the focus stays
  if (tipo_ == Tipo::Sacrificio) ui::GuardaEnter(gridCompras_);
}

// Lays the window out from top to bottom and places the caller's panel, datos, last. It must run
// before Form_Load, which measures search boxes that are created here.
void MarcoSalida::monta(QWidget* datos) {
  const bool venta = tipo_ == Tipo::Venta;
  // Each button stores its order and reloads the candidates. It listens to clicked, which a change
  // of state made from code does not emit.
  auto radio = [this](const char* nombre, const QString& texto, OrdenSalida orden) {
    auto* o = ui::Opcion(nombre, texto, this);
    connect(o, &QRadioButton::clicked, this, [this, orden] {
      orden_ = orden;
      cargaCandidatos();
    });
    return o;
  };
  auto* oNombre = radio("O_Nombre", QStringLiteral("Nombre"), OrdenSalida::Nombre);
  auto* oCrotal = radio("O_Crotal", QStringLiteral("Crotal"), OrdenSalida::Crotal);
  auto* oNumero = radio("O_Numero", QStringLiteral("Numero"), OrdenSalida::Numero);
  auto* oFecha = radio("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"), OrdenSalida::FechaNacimiento);
  // This marks the button without loading anything, as setChecked emits no clicked; the first load
  // is Form_Load's.
  oNombre->setChecked(true);
  if (!venta) orden_ = OrdenSalida::Nombre;

  auto puntos = [this](const char* nombre) {
    auto* b = boton(nombre, QStringLiteral("..."));
    b->setMaximumWidth(40);
    return b;
  };
  txtCrotal_ = caja(venta ? "txtCrotal" : "txtBuscaCrotal", 4);
  txtBusSexo_ = caja("txtBusSexo", 1);
  txtBuscaNumero_ = caja("txtBuscaNumero", 3);
  txtNombre_ = caja("txtNombre");
  // an empty Enter with no sex finds nothing: the animal found stays current;
  // where Enter walks on, so does an empty ear tag or name
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  if (!venta)
    for (QLineEdit* c : {txtCrotal_, txtNombre_}) ui::VaciaSoloPasa(c);
  auto* bCrotal = puntos(venta ? "btnBuscarCrotal" : "btnBuscaCrotal");
  auto* bNumero = puntos(venta ? "btnBuscarNumero" : "btnBuscaNumero");
  auto* bNombre = puntos("btnBuscar");
  connect(bCrotal, &QPushButton::clicked, this, &MarcoSalida::buscaCrotal);
  connect(bNumero, &QPushButton::clicked, this, &MarcoSalida::buscaSexoNumero);
  connect(bNombre, &QPushButton::clicked, this, &MarcoSalida::buscaNombre);
  // A small letter is replaced by its capital, and that setText calls this handler again. Typing
  // "h" thus passes twice: the first pass writes "H" and returns, the second finds nothing to
  // change and moves on to the number box.
  connect(txtBusSexo_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) return txtBusSexo_->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) txtBuscaNumero_->setFocus();
  });

  auto* btnObserva =
      boton("btnObserva", tipo_ == Tipo::Muerte ? QStringLiteral("Observaciones") : QStringLiteral("Observa"));
  auto* btnEliminar = boton("btnEliminar", QStringLiteral("Eliminar"));
  auto* salir = boton(venta ? "btnSalir" : "cmdSalir", QStringLiteral("Salir"));
  connect(btnObserva, &QPushButton::clicked, this, &MarcoSalida::btnObserva_Click);
  connect(btnEliminar, &QPushButton::clicked, this, &MarcoSalida::btnEliminar_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);

  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(etiqueta({}, "imgLogo"));
  cabecera->addStretch();
  cabecera->addWidget(salir);
  raiz->addLayout(cabecera);
  raiz->addWidget(gridCompras_, 3);

  auto* orden = new QHBoxLayout;
  orden->addWidget(etiqueta(venta ? QStringLiteral("Orden:") : QStringLiteral("ORDEN:")));
  for (auto* o : {oCrotal, oNumero, oNombre, oFecha}) orden->addWidget(o);
  // A sale has one search more: the name's goes beside the order, where a
  // name fits in its box on the smallest screen.
  const auto buscaNombre = [&](QHBoxLayout* fila) {
    fila->addWidget(etiqueta(venta ? QStringLiteral("Buscar nombre:") : QStringLiteral("BUSCAR NOMBRE:")));
    fila->addWidget(txtNombre_, 1);
    fila->addWidget(bNombre);
  };
  if (venta) {
    orden->addSpacing(24);
    buscaNombre(orden);
    orden->addSpacing(12);
  } else {
    orden->addStretch();
  }
  // No member keeps this box; tecla recognises it by its object name, so the name must not change
  // on one side alone.
  if (venta) {
    auto* txtNumero = caja("txtNumero");
    txtNumero->setMaximumWidth(60);
    orden->addWidget(txtNumero);
  }
  orden->addWidget(btnObserva);
  raiz->addLayout(orden);

  auto* busca = new QHBoxLayout;
  busca->addWidget(etiqueta(venta ? QStringLiteral("Buscar Crotal:") : QStringLiteral("BUSCAR CROTAL:")));
  busca->addWidget(txtCrotal_);
  busca->addWidget(bCrotal);
  busca->addSpacing(12);
  // The search by whole identification number belongs to the sale; elsewhere txtBusNumIden_ stays
  // null and is tested before use.
  if (venta) {
    txtBusNumIden_ = caja("txtBusNumIden");
    auto* bIden = puntos("btnBusNumIden");
    connect(bIden, &QPushButton::clicked, this, &MarcoSalida::buscaIdentificacion);
    busca->addWidget(etiqueta(QStringLiteral("Buscar N. Iden.:")));
    busca->addWidget(txtBusNumIden_);
    busca->addWidget(bIden);
    busca->addSpacing(12);
  }
  busca->addWidget(etiqueta(venta ? QStringLiteral("Buscar Sexo+Número:") : QStringLiteral("BUSCAR SEXO+Nº:")));
  busca->addWidget(txtBusSexo_);
  busca->addWidget(txtBuscaNumero_);
  busca->addWidget(bNumero);
  if (venta) {
    busca->addStretch();
  } else {
    busca->addSpacing(12);
    buscaNombre(busca);
  }
  raiz->addLayout(busca);

  raiz->addWidget(gridToros_, 2);
  auto* cuenta = new QHBoxLayout;
  // The death window has neither counter nor Baja button, so muestraElegidos checks lblNToros_
  // before writing to it.
  if (tipo_ != Tipo::Muerte) {
    lblNToros_ = etiqueta(QStringLiteral("0"), "lblNToros");
    QFont f = lblNToros_->font();
    f.setBold(true);
    lblNToros_->setFont(f);
    cuenta->addWidget(etiqueta(QStringLiteral("Nº Ejemplares")));
    cuenta->addWidget(lblNToros_);
  }
  cuenta->addWidget(etiqueta(QStringLiteral("Nº Docum. Sanitario")));
  cuenta->addWidget(txtDocumSanitario_);
  if (venta) {
    cuenta->addWidget(etiqueta(QStringLiteral("NºExpl.Destino")));
    cuenta->addWidget(txtDestino_);
    cuenta->addWidget(cmdSelecExplotacion_);
  }
  cuenta->addStretch();
  if (tipo_ != Tipo::Muerte) {
    auto* btnBaja = boton("btnBaja", QStringLiteral("Baja"));
    connect(btnBaja, &QPushButton::clicked, this, &MarcoSalida::btnBaja_Click);
    cuenta->addWidget(btnBaja);
  }
  cuenta->addWidget(btnEliminar);
  raiz->addLayout(cuenta);
  raiz->addWidget(datos);
  // The date and the tick are made before the window's own controls of their
  // row: Tab follows the screen, not the order of making.
  ui::OrdenaTabulador(this);
}

// Fills the window once monta has built it. Fonts and widths are settled last, because they are
// measured on the finished controls.
void MarcoSalida::Form_Load() {
  cargaCandidatos();
  dtFechaBaja_->setDate(QDate::currentDate());
  // Five headings are common, and the sale or the slaughter adds a sixth. Their order must match
  // the cells that muestraElegidos writes, since the two are joined only by position.
  QStringList titulos = {"Numero", "Nombre", "Identificación", "Observaciones", "Explotación"};
  if (tipo_ == Tipo::Venta) titulos << QStringLiteral("Precio");
  if (tipo_ == Tipo::Sacrificio) titulos << QStringLiteral("DocumSanitario");
  gridToros_->setColumnCount(titulos.size());
  gridToros_->setHorizontalHeaderLabels(titulos);
  // Column 3, the remarks, takes the width that the others leave.
  gridToros_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  // No animal is chosen yet, so the boxes start locked and have no row to write to.
  BloqueaDatosDestino(true, false);
  // Has to come before the lines below, which copy the candidates' font and measure text with the
  // fonts in force after this call.
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // The chosen animals read in the same letter as the candidates above.
  gridToros_->setFont(gridCompras_->font());
  gridToros_->horizontalHeader()->setFont(gridCompras_->horizontalHeader()->font());
  // The small "..." buttons keep their width beside their boxes.
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == QLatin1String("...")) b->setFixedWidth(40);
  // The search boxes as wide as what they take, in the letter they show:
  // the rest of the row is the name's.
  const auto ancho = [](QLineEdit* c, const QString& muestra) {
    // The box gets the width of the sample text plus 16 pixels, since horizontalAdvance measures
    // the letters alone and not the frame around them.
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(muestra) + 16);
  };
  ancho(txtCrotal_, QStringLiteral("00000"));
  ancho(txtBusSexo_, QStringLiteral("MM"));
  ancho(txtBuscaNumero_, QStringLiteral("0000"));
  if (txtBusNumIden_) ancho(txtBusNumIden_, QStringLiteral("ES000000000000"));
  // Only a minimum, the width of sixteen letters x plus 16 pixels: the box has a stretch factor in
  // its row and grows with the window.
  txtNombre_->setMinimumWidth(txtNombre_->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('x'))) + 16);
}

// Reloads in the current order and goes back to the first row, so the user's place in the table is
// lost. Animals already chosen are not filtered out here; elige turns them away.
void MarcoSalida::cargaCandidatos() {
  modelo_->carga(CandidatosSalida(orden_));
  gridCompras_->resizeColumnsToContents();
  PonFila(gridCompras_, 0);
}

// Clearing a box fires its textChanged handler, which writes the blank into the selected animal. A
// caller that passes limpiar therefore has to drop the selection first, as vaciaElegidos does. The
// tick depends only on the lock, while the other fields also need a selected row.
void MarcoSalida::BloqueaDatosDestino(bool bloquear, bool limpiar) {
  if (limpiar) {
    txtDocumSanitario_->clear();
    if (txtDestino_) txtDestino_->clear();
  }
  bloqueados_ = bloquear;
  ckDeclarado_->setEnabled(!bloquear);
  activaDatosFila();
}

// The fields are usable only when unlocked and with a valid selected row, since what is typed goes
// to that row. The casts let pointers of different widget classes share one list, and null ones
// are skipped.
void MarcoSalida::activaDatosFila() {
  const bool fila = seleccion_ >= 0 && seleccion_ < elegidos_.size();
  for (QWidget* w : {static_cast<QWidget*>(txtDocumSanitario_), static_cast<QWidget*>(txtDestino_),
                     static_cast<QWidget*>(cmdSelecExplotacion_)})
    if (w) w->setEnabled(!bloqueados_ && fila);
}

// A row outside the list is ignored, so a price given with nothing selected (-1) has no effect.
void MarcoSalida::ponPrecio(int fila, const QString& precio) {
  if (fila < 0 || fila >= elegidos_.size()) return;
  elegidos_[fila].precio = precio;
  muestraElegidos();
}

// Rebuilds the whole table from elegidos_, which is the real data; the cells are only its picture.
// Code that changes an animal therefore edits the list and calls this, not the cells. It does not
// reload the boxes, which is the work of seleccionaElegido.
void MarcoSalida::muestraElegidos() {
  mostrando_ = true;
  gridToros_->setRowCount(elegidos_.size());
  for (int i = 0; i < elegidos_.size(); ++i) {
    const AnimalSalida& a = elegidos_[i];
    QStringList c = {a.numero, a.nombre, a.identificacion, a.observaciones, a.numExplotacion};
    if (tipo_ == Tipo::Venta) c << a.precio;
    if (tipo_ == Tipo::Sacrificio) c << a.documento;
    for (int k = 0; k < c.size(); ++k) {
      // The table takes ownership of the item and deletes the one it replaces, so nothing is freed
      // here.
      auto* it = new QTableWidgetItem(c[k]);
      if (k == 0) it->setTextAlignment(Qt::AlignCenter);
      gridToros_->setItem(i, k, it);
    }
  }
  // the list's current row is the chosen one, or none
  if (seleccion_ >= 0 && seleccion_ < elegidos_.size()) {
    gridToros_->selectRow(seleccion_);
  } else {
    gridToros_->setCurrentCell(-1, -1);
    gridToros_->clearSelection();
  }
  mostrando_ = false;
  if (lblNToros_) lblNToros_->setText(QString::number(elegidos_.size()));
  activaDatosFila();
}

// Makes one chosen animal the target of the boxes. seleccion_ is set before selectRow, so the
// resulting currentCellChanged finds the row already selected and does not call back here.
void MarcoSalida::seleccionaElegido(int fila) {
  if (fila < 0 || fila >= elegidos_.size()) return;
  seleccion_ = fila;
  const AnimalSalida& a = elegidos_[fila];
  // Both boxes are filled under this flag, or their handlers would treat the loaded text as typing
  // and write it back.
  cargando_ = true;
  if (txtDestino_) txtDestino_->setText(a.destino);
  txtDocumSanitario_->setText(a.documento);
  cargando_ = false;
  gridToros_->selectRow(fila);
  activaDatosFila();
}

QString MarcoSalida::palabra() const {
  switch (tipo_) {
    case Tipo::Venta:
      return QStringLiteral("para vender");
    case Tipo::Muerte:
      return QStringLiteral("como muerto");
    case Tipo::Sacrificio:
      return QStringLiteral("como sacrificado");
  }
  return {};
}

// Takes the current candidate through the duplicate check and the questions, and only then adds
// it, so each early return leaves the list as it was. DobleClic also inherits the document, and in
// a sale the destination, shown in the boxes; the other mode adds the animal without them and
// without the warning about blanks.
void MarcoSalida::elige(Modo modo) {
  const int fila = FilaActual(gridCompras_);
  if (fila < 0) return;
  const AnimalSalida a = AnimalSalidaDeCandidato(modelo_->datos(), fila);
  // The animal's key decides, not its name or number, which may be missing or repeated.
  for (const AnimalSalida& e : elegidos_) {
    if (e.idFicha != a.idFicha) continue;
    dlg::dialogos().mensaje({core::kTitulo,
                             QStringLiteral("El toro con el número identificativo: ") + e.identificacion +
                                 QStringLiteral(", nombre: ") + e.nombre + QStringLiteral(", ya está seleccionado ") +
                                 palabra(),
                             dlg::Botones::Aceptar, dlg::Icono::Aviso});
    return;
  }
  const bool venta = tipo_ == Tipo::Venta;
  // The boxes show the previously selected animal, so blanks in them mean that its data is
  // missing. The first animal is exempt, as there is none before it. Here Yes gives up the
  // insertion.
  if (modo == Modo::DobleClic && !elegidos_.isEmpty() &&
      (txtDocumSanitario_->text().isEmpty() || (venta && txtDestino_->text().isEmpty())) &&
      pregunta(QStringLiteral("Información Ferrumba"), advertencia(venta), dlg::Icono::Informacion))
    return;
  // In this question and the next one it is No that gives up, the reverse of the warning above.
  if (venta && a.identificacion.isEmpty() &&
      !pregunta(core::kTitulo,
                QStringLiteral("Este ejemplar no tiene asignado un número de identificación,¿Desea continuar con "
                               "la venta?"),
                dlg::Icono::Ninguno))
    return;
  if (venta && a.idExplotacion == 0 &&
      !pregunta(core::kTitulo,
                QStringLiteral("Este ejemplar no tiene asignado un número de explotación,¿Desea continuar con la "
                               "venta?"),
                dlg::Icono::Ninguno))
    return;
  AnimalSalida n = a;
  if (modo == Modo::DobleClic) {
    n.documento = txtDocumSanitario_->text();
    if (venta) n.destino = txtDestino_->text();
  }
  elegidos_ << n;
  // Unlocks before selecting, so that the document box is ready for the new animal.
  BloqueaDatosDestino(false, false);
  muestraElegidos();
  // however it was taken, the animal just taken is the chosen row: the boxes
  // show its data and what is typed next is its own
  seleccionaElegido(elegidos_.size() - 1);
}

// Moves the box's number and the pending farm data into the selected animal. The pending data is
// filled by the farm picker, and is blank when the number was typed by hand; typing over a picked
// farm thus removes its name, town and province instead of leaving them with a different number.
void MarcoSalida::aplicaDestino() {
  if (seleccion_ >= 0 && seleccion_ < elegidos_.size()) {
    AnimalSalida& a = elegidos_[seleccion_];
    a.destino = txtDestino_->text();
    a.nombreExplotacion = nombreExplotacion;
    a.municipioExplotacion = municipioExplotacion;
    a.idProvincia = idProvincia;
  }
  // Cleared even when no row took them, so that one pick cannot end up in an animal selected
  // later.
  nombreExplotacion.clear();
  municipioExplotacion.clear();
  idProvincia.clear();
}

// Passes this window to the picker as its receptor and waits in a modal call. A pick that changes
// the number has already been applied through textChanged and has left the pending fields empty.
void MarcoSalida::cmdSelecExplotacion_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
  if (!w) return forms::noDisponible(QStringLiteral("Explotación de destino"));
  w->setProperty("origen", QStringLiteral("Venta"));
  w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
  forms::muestraModal(w);
  // A pick whose number the box already held changed no text: it still
  // reaches the selected row.
  if (!nombreExplotacion.isEmpty() || !municipioExplotacion.isEmpty() || !idProvincia.isEmpty()) aplicaDestino();
}

// Expects a valid row; both callers check it. The selection is corrected before the redraw: with
// three animals, removing row 2 leaves row 1 selected, and removing the only animal leaves -1.
void MarcoSalida::quita(int fila) {
  elegidos_.removeAt(fila);
  if (seleccion_ >= elegidos_.size()) seleccion_ = elegidos_.size() - 1;
  muestraElegidos();
  // An emptied list locks the boxes again, except in the death window, where only the lack of a
  // selected row disables them.
  if (tipo_ != Tipo::Muerte) BloqueaDatosDestino(elegidos_.isEmpty(), false);
}

void MarcoSalida::btnEliminar_Click() {
  // A single chosen animal is meant even if it is not selected; with more, the selected one
  // counts.
  const int fila = elegidos_.size() == 1 ? 0 : seleccion_;
  if (fila < 0 || fila >= elegidos_.size()) return;
  const AnimalSalida& a = elegidos_[fila];
  const QString inicio = tipo_ == Tipo::Venta    ? QStringLiteral("¿Desea no vender al toro: ")
                         : tipo_ == Tipo::Muerte ? QStringLiteral("¿Desea no señalar como muerto al toro: ")
                                                 : QStringLiteral("¿Desea no señalar como sacrificado al toro: ");
  if (core::PreguntaSiNo(inicio + a.nombre + QStringLiteral(", ") + a.identificacion + QStringLiteral("?")))
    quita(fila);
}

// Removes an animal as btnEliminar_Click does but without asking. With no usable row it only
// brings the lock into line with the list.
void MarcoSalida::btnBaja_Click() {
  const int fila = elegidos_.size() == 1 ? 0 : seleccion_;
  if (fila >= 0 && fila < elegidos_.size()) return quita(fila);
  BloqueaDatosDestino(elegidos_.isEmpty(), false);
}

// Shows the remarks of the current candidate in the upper table, not those of a chosen animal.
// Nothing is read back when the form closes.
void MarcoSalida::btnObserva_Click() {
  const int fila = FilaActual(gridCompras_);
  if (fila < 0) return;
  QWidget* w = forms::crea(QStringLiteral("frmObservaciones"));
  if (!w) return forms::noDisponible(QStringLiteral("Observaciones"));
  if (auto* t = w->findChild<QPlainTextEdit*>(QStringLiteral("texto")))
    t->setPlainText(valor(modelo_, fila, "Observaciones"));
  forms::muestraModal(w);
}

// Looks first for an exact match of the last four characters, then for the first row with a
// greater value, and otherwise goes to the top. Rows are taken in the order shown: with 0900 above
// 0450, a search for 0400 stops at 0900, so the near match is the closest one only under the ear
// tag order.
void MarcoSalida::buscaCrotal() {
  const QString t = txtCrotal_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    auto crotal = [this](int i) {
      const QString id = valor(modelo_, i, "NumeroIdentificacion");
      return id.isEmpty() ? QStringLiteral("0") : id.right(4);
    };
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (db::comparaTexto(crotal(i), t) == 0) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (db::comparaTexto(crotal(i), t) > 0) fila = i;
    PonFila(gridCompras_, fila < 0 ? 0 : fila);
  }
  txtCrotal_->clear();
}

// Works in two passes like buscaCrotal but on the whole number, and passes over candidates that
// have none instead of counting them as "0".
void MarcoSalida::buscaIdentificacion() {
  const QString t = txtBusNumIden_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i) {
      const QString id = valor(modelo_, i, "NumeroIdentificacion");
      if (!id.isEmpty() && db::comparaTexto(id, t) == 0) fila = i;
    }
    for (int i = 0; i < n && fila < 0; ++i) {
      const QString id = valor(modelo_, i, "NumeroIdentificacion");
      if (!id.isEmpty() && db::comparaTexto(id, t) > 0) fila = i;
    }
    PonFila(gridCompras_, fila < 0 ? 0 : fila);
  }
  txtBusNumIden_->clear();
}

// The sex must match in both passes, and numbers are compared by value, so "007" finds 7. If H 7
// is missing, the first H with a higher number in the order shown is taken; failing that, the
// first row.
void MarcoSalida::buscaSexoNumero() {
  const QString sexo = txtBusSexo_->text().toUpper();
  const double buscado = db::val(txtBuscaNumero_->text());
  const int n = modelo_->rowCount();
  if (n > 0) {
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(modelo_, i, "Sexo").toUpper() == sexo && db::val(valor(modelo_, i, "Numero")) == buscado) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(modelo_, i, "Sexo").toUpper() == sexo && db::val(valor(modelo_, i, "Numero")) > buscado) fila = i;
    PonFila(gridCompras_, fila < 0 ? 0 : fila);
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  // Back to the sex box, so that the next search can be typed at once.
  txtBusSexo_->setFocus();
}

// Finds the first name that begins with the text, both folded by db::pliegaTexto. Without a match
// the current row stays, whereas the other searches go to the first row.
void MarcoSalida::buscaNombre() {
  const QString t = txtNombre_->text();
  if (modelo_->rowCount() == 0 && tipo_ == Tipo::Venta) return;
  for (int i = 0; i < modelo_->rowCount(); ++i) {
    if (db::pliegaTexto(valor(modelo_, i, "Nombre")).startsWith(db::pliegaTexto(t))) {
      PonFila(gridCompras_, i);
      break;
    }
  }
  txtNombre_->clear();
}

bool MarcoSalida::eventFilter(QObject* o, QEvent* e) {
  // Reached by keys with no row current, the list makes its first one current.
  if (o == gridToros_ && e->type() == QEvent::FocusIn && gridToros_->currentRow() < 0 && !elegidos_.isEmpty()) {
    // Only keyboard arrivals count: a mouse click makes its own row current, and forcing row 0
    // first would select the wrong animal for a moment. Setting the cell triggers
    // currentCellChanged, which loads the animal into the boxes. The event itself still goes on to
    // the base class.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
      gridToros_->setCurrentCell(0, 0);
  }
  return VentanaMovimiento::eventFilter(o, e);
}

// Returns true when the key has been used up and false to let it follow its usual course. The
// keypad modifier is ignored because the Enter of the numeric pad carries it; with Ctrl, Shift or
// Alt the key does not choose a candidate.
bool MarcoSalida::tecla(QKeyEvent* k, QWidget* foco) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // Enter or Space on a candidate takes it: as a double click does, in the
  // death window as its Enter does
  if (foco == gridCompras_ && (enter || k->key() == Qt::Key_Space) && !(k->modifiers() & ~Qt::KeypadModifier)) {
    // The death window uses Modo::Tecla, so an animal taken by key there starts with an empty
    // document instead of the one in the box.
    elige(tipo_ == Tipo::Muerte ? Modo::Tecla : Modo::DobleClic);
    return true;
  }
  if (!enter) return false;
  if (foco == txtCrotal_) {
    buscaCrotal();
  } else if (txtBusNumIden_ && foco == txtBusNumIden_) {
    buscaIdentificacion();
  } else if (foco == txtBuscaNumero_ || foco->objectName() == QLatin1String("txtNumero")) {
    buscaSexoNumero();
  } else if (foco == txtNombre_) {
    buscaNombre();
  } else {
    // elsewhere it moves on, but in the sale
    return false;
  }
  return true;
}

// Gives the first chosen animal without document, or in a sale also without destination, and -1
// when none lacks them, which includes an empty list.
int MarcoSalida::primeraIncompleta() const {
  for (int i = 0; i < elegidos_.size(); ++i)
    if (elegidos_[i].documento.isEmpty() || (tipo_ == Tipo::Venta && elegidos_[i].destino.isEmpty())) return i;
  return -1;
}

// The order matters: the list and the selection go first, so that clearing the boxes at the end
// finds no animal to write to. The candidates are read again to reflect what the save changed.
void MarcoSalida::vaciaElegidos() {
  elegidos_.clear();
  seleccion_ = -1;
  muestraElegidos();
  cargaCandidatos();
  BloqueaDatosDestino(true, true);
}

void MarcoSalida::aviso(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Aviso});
}

// True means that the save may go on, either because nothing is missing or because the user
// accepts the gaps. On No the boxes are unlocked so that they can be filled in.
bool MarcoSalida::aceptaIncompletos() {
  if (primeraIncompleta() < 0) return true;
  const QString texto = tipo_ == Tipo::Venta
                            ? QStringLiteral(
                                  "Existen ejemplares sin Número de Documento Sanitario o sin Número de "
                                  "Explotación de Destino.\r\n\r\n¿Desea continuar?")
                            : QStringLiteral(
                                  "Existen ejemplares sin Número de Documento Sanitario.\r\n\r\n¿Desea "
                                  "continuar?");
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Aviso}) == dlg::Respuesta::Si)
    return true;
  BloqueaDatosDestino(false, false);
  return false;
}

// If the save throws, the message is shown and the method returns with the chosen animals intact,
// so the user can correct them and try again.
void MarcoSalida::graba(const std::function<ResultadoSalida()>& grabacion, const QString& uno, const QString& varios) {
  ResultadoSalida r;
  try {
    r = grabacion();
  } catch (const core::Rechazo& e) {
    return aviso(e.mensaje);
  } catch (const db::Error& e) {
    return aviso(TextoErrorBaseDatos(e));
  }
  // Notices come one by one before the summary. The summary needs the number of chosen animals, so
  // the list is emptied only after it.
  for (const QString& a : r.avisos)
    dlg::dialogos().mensaje({core::kTitulo, a, dlg::Botones::Aceptar, dlg::Icono::Informacion});
  frmMuestraTexto::MuestraMensaje(core::kTitulo, TextoResumen(elegidos_.size(), uno, varios, r.resumen), this);
  vaciaElegidos();
}

}  // namespace movements
