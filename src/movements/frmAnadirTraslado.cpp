/*
 * Moves a batch of animals to another holding: candidates are picked from the upper grid, gathered
 * in elegidos_ and committed together by btnAceptar_Click. A pick copies the animal's data, so the
 * gathered list does not depend on row positions and survives a reload of the candidates in
 * another order. Every change to elegidos_ is followed by muestraElegidos, which redraws the lower
 * grid and the count. The three searches only move the current row of the upper grid. Destination,
 * date, document number and the declared mark are held once and apply to the whole batch.
 */
#include "movements/frmAnadirTraslado.h"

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
#include <QTextEdit>
#include <QVBoxLayout>

#include "animals/Ayuda.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"
#include "ui/OrdenTabulador.h"

using namespace movements;

namespace {

// Returns void, which lets a void handler refuse and leave in a single statement, as in "return
// aviso(fallo);".
void aviso(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Aviso});
}

// The question is put so that Yes gives up the new animal and No goes on adding it.
// gridCompras_DblClick stops on Si for that reason, so the wording and that test have to change
// together.
QString preguntaDocumento() {
  const QString p = QStringLiteral("\r\n\r\n");
  return QStringLiteral("ADVERTENCIA - Ha dejado en blanco el NÚMERO DE DOUMENTO SANITARIO.") + p +
         QStringLiteral("Si continúa añadiendo ejemplares el anterior se guardará sin esos datos.") + p +
         QStringLiteral("Tenga en cuenta que ESOS DATOS SÓLO LOS TIENE QUE CUMPLIMENTAR UNA VEZ: El resto de "
                        "ejemplares añadidos lo tomarán automáticamente SALVO QUE LOS MODIFIQUE.") +
         p + QStringLiteral("¿Desea ANULAR la inserción del nuevo ejemplar y RELLENAR estos datos para el anterior?");
}

}  // namespace

frmAnadirTraslado::frmAnadirTraslado(QWidget* padre) : VentanaMovimiento("frmAnadirTraslado", padre) {
  ui::OrdenesControl(this, QStringLiteral("ACO"));
  ui::EnterComoTab(this);
  // The second text of each pair is the field name. Searches and btnObserva_Click also ask the
  // model for values by field name, so renaming a field in the query means changing them too.
  // btnBuscaNumero_Click needs Sexo as well, which has no column here.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Número"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Observaciones"), QStringLiteral("Observaciones")},
                                 {QStringLiteral("Explotación"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Fecha Nacimiento"), QStringLiteral("FechaNacimiento")}},
                                this);
  gridCompras_ = rejilla("gridCompras", modelo_);
  gridToros_ = listaElegidos("gridToros");
  lblNToros_ = etiqueta(QStringLiteral("0"), "lblNToros");
  QFont negrita = lblNToros_->font();
  negrita.setBold(true);
  lblNToros_->setFont(negrita);

  txtBuscaCrotal_ = caja("txtBuscaCrotal", 4);
  txtBusSexo_ = caja("txtBusSexo", 1);
  txtBuscaNumero_ = caja("txtBuscaNumero", 3);
  txtNombre_ = caja("txtNombre");
  // an empty Enter finds nothing (a number with no sex, an ear tag, a name):
  // the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  for (QLineEdit* c : {txtBuscaCrotal_, txtNombre_}) ui::VaciaSoloPasa(c);
  Combo_EXPLOTA_ = caja("Combo_EXPLOTA");
  Combo_EXPLOTA_->setReadOnly(true);
  txtDocumSanitario_ = caja("txtDocumSanitario", 20);
  txtBusSexo_->setMaximumWidth(40);
  txtBuscaNumero_->setMaximumWidth(60);
  txtBuscaCrotal_->setMaximumWidth(80);
  dtFechaBaja_ = selectorFecha("dtFechaBaja");
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));

  // Each button captures its own order by value, since the parameter is gone by the time of the
  // click. orden_ must be set before cargaCandidatos, which reads it. Listening to clicked rather
  // than toggled gives one reload per click; toggled would also fire for the button being switched
  // off.
  auto radio = [this](const char* nombre, const QString& texto, OrdenTraslado orden) {
    auto* o = ui::Opcion(nombre, texto, this);
    connect(o, &QRadioButton::clicked, this, [this, orden] {
      orden_ = orden;
      cargaCandidatos();
    });
    return o;
  };
  auto* oNombre = radio("O_Nombre", QStringLiteral("Nombre"), OrdenTraslado::Nombre);
  auto* oCrotal = radio("O_Crotal", QStringLiteral("Crotal"), OrdenTraslado::Crotal);
  auto* oFecha = radio("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"), OrdenTraslado::FechaNacimiento);
  auto* oNumero = radio("O_Numero", QStringLiteral("Numero"), OrdenTraslado::Numero);
  // setChecked emits toggled but not clicked, so this marks the button without loading anything;
  // the first load is left to Form_Load.
  oNombre->setChecked(true);

  auto puntos = [this](const char* nombre) {
    auto* b = boton(nombre, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(40);
    return b;
  };
  auto* btnBuscaCrotal = puntos("btnBuscaCrotal");
  auto* btnBuscaNumero = puntos("btnBuscaNumero");
  auto* btnBuscar = puntos("btnBuscar");
  auto* cmdSelec = puntos("cmdfrmSelecProcedencia");
  auto* btnAceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnEliminar = boton("btnEliminar", QStringLiteral("Eliminar"));
  auto* btnObserva = boton("btnObserva", QStringLiteral("Observaciones"));
  auto* btnBaja = boton("btnBaja", QStringLiteral("Baja"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMinimumWidth(36);

  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(etiqueta({}, "imgLogo"));
  cabecera->addStretch();
  cabecera->addWidget(cmdAyuda);
  cabecera->addWidget(cmdExit);
  raiz->addLayout(cabecera);
  // The stretch of 3 here against 2 for gridToros_ shares the spare height between the grids,
  // about three fifths for the candidates and two fifths for the chosen animals.
  raiz->addWidget(gridCompras_, 3);

  auto* orden = new QHBoxLayout;
  orden->addWidget(etiqueta(QStringLiteral("ORDEN:")));
  for (auto* o : {oNombre, oCrotal, oFecha, oNumero}) orden->addWidget(o);
  orden->addStretch();
  orden->addWidget(btnObserva);
  raiz->addLayout(orden);

  auto* busca = new QHBoxLayout;
  busca->addWidget(etiqueta(QStringLiteral("BUSCAR CROTAL:")));
  busca->addWidget(txtBuscaCrotal_);
  busca->addWidget(btnBuscaCrotal);
  busca->addSpacing(16);
  busca->addWidget(etiqueta(QStringLiteral("BUSCAR SEXO+Nº:")));
  busca->addWidget(txtBusSexo_);
  busca->addWidget(txtBuscaNumero_);
  busca->addWidget(btnBuscaNumero);
  busca->addSpacing(16);
  busca->addWidget(etiqueta(QStringLiteral("BUSCAR NOMBRE:")));
  busca->addWidget(txtNombre_, 1);
  busca->addWidget(btnBuscar);
  raiz->addLayout(busca);

  raiz->addWidget(gridToros_, 2);
  auto* cuenta = new QHBoxLayout;
  cuenta->addWidget(etiqueta(QStringLiteral("Nº Ejemplares")));
  cuenta->addWidget(lblNToros_);
  cuenta->addStretch();
  cuenta->addWidget(btnBaja);
  cuenta->addWidget(btnEliminar);
  raiz->addLayout(cuenta);

  auto* datos = new QGridLayout;
  datos->addWidget(etiqueta(QStringLiteral("Pasar a la Explotación siguiente:")), 0, 0);
  auto* destino = new QHBoxLayout;
  destino->addWidget(Combo_EXPLOTA_, 1);
  destino->addWidget(cmdSelec);
  datos->addLayout(destino, 0, 1);
  datos->addWidget(etiqueta(QStringLiteral("Fecha de Traslado:")), 0, 2);
  datos->addWidget(dtFechaBaja_, 0, 3);
  datos->addWidget(etiqueta(QStringLiteral("Nº Docum. Sanitario")), 1, 0);
  datos->addWidget(txtDocumSanitario_, 1, 1);
  datos->addWidget(ckDeclarado_, 1, 2);
  datos->addWidget(btnAceptar, 1, 3);
  datos->setColumnStretch(1, 1);
  raiz->addLayout(datos);

  connect(gridCompras_, &QTableView::doubleClicked, this, &frmAnadirTraslado::gridCompras_DblClick);
  connect(btnAceptar, &QPushButton::clicked, this, &frmAnadirTraslado::btnAceptar_Click);
  connect(btnEliminar, &QPushButton::clicked, this, &frmAnadirTraslado::btnEliminar_Click);
  connect(btnBaja, &QPushButton::clicked, this, &frmAnadirTraslado::btnBaja_Click);
  connect(btnObserva, &QPushButton::clicked, this, &frmAnadirTraslado::btnObserva_Click);
  connect(cmdSelec, &QPushButton::clicked, this, &frmAnadirTraslado::cmdfrmSelecProcedencia_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmAnadirTraslado::cmdAyuda_Click);
  connect(btnBuscaCrotal, &QPushButton::clicked, this, &frmAnadirTraslado::btnBuscaCrotal_Click);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmAnadirTraslado::btnBuscaNumero_Click);
  connect(btnBuscar, &QPushButton::clicked, this, &frmAnadirTraslado::btnBuscar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  // Typing "h" runs this twice: the first call replaces the text with "H" and returns, and that
  // setText emits textChanged again, so the nested call finds nothing to convert and moves the
  // focus to the number. When the text is already upper case no setText happens, which is what
  // ends the recursion. Clearing the box after a search matches neither letter and leaves the
  // focus alone.
  connect(txtBusSexo_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) return txtBusSexo_->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) txtBuscaNumero_->setFocus();
  });
  ui::OrdenaTabulador(this);
}

// Today is only the starting date; btnAceptar_Click takes whatever the box holds at that moment.
void frmAnadirTraslado::Form_Load() {
  cargaCandidatos();
  dtFechaBaja_->setDate(QDate::currentDate());
  ConfiguraGridTraslado();
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Runs at load, on a change of order and after a completed transfer. It leaves elegidos_ alone,
// and the query receives only the order, so animals already chosen are not filtered out here;
// CompruebaToroTraslado gets the chosen list to judge each pick.
void frmAnadirTraslado::cargaCandidatos() {
  modelo_->carga(CandidatosTraslado(orden_));
  gridCompras_->resizeColumnsToContents();
  PonFila(gridCompras_, 0);
}

// Fixes the eight columns that muestraElegidos fills, so the titles here and the cells there must
// keep the same order and number. It ends by drawing the list, which has to come after the column
// count is set.
void frmAnadirTraslado::ConfiguraGridTraslado() {
  const QStringList titulos = {"Numero",     "Nombre",  "Identificación", "Observaciones",
                               "Explotación", "idFicha", "Reproductor",    "DocumSanitario"};
  gridToros_->setColumnCount(titulos.size());
  gridToros_->setHorizontalHeaderLabels(titulos);
  // Columns 4 to 7, from Explotación to DocumSanitario, are filled but kept out of sight.
  for (int c = 4; c < titulos.size(); ++c) gridToros_->setColumnHidden(c, true);
  gridToros_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  gridToros_->horizontalHeader()->setStretchLastSection(false);
  // The widths are in twips, hence the division into pixels.
  const int anchos[] = {600, 2500, 1500, 4300};
  for (int c = 0; c < 4; ++c) gridToros_->setColumnWidth(c, anchos[c] / ui::kTwipsPorPixel);
  // This must follow the general Interactive mode set above, which would otherwise overwrite it.
  // Being stretched, column 3 takes the remaining width and its 4300 does not hold.
  gridToros_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  muestraElegidos();
}

// Rebuilds the whole grid so that row i is always elegidos_[i]; filaElegida and quita rely on
// that, so sorting this grid by itself would make them act on the wrong animal.
void frmAnadirTraslado::muestraElegidos() {
  // The rows must exist before the cells are set, as QTableWidget does not accept an item outside
  // its range. Shrinking the count also deletes the items of the rows dropped.
  gridToros_->setRowCount(elegidos_.size());
  for (int i = 0; i < elegidos_.size(); ++i) {
    const AnimalTraslado& a = elegidos_[i];
    const QStringList celdas = {a.numero,
                                a.nombre,
                                a.identificacion,
                                a.observaciones,
                                QString::number(a.idExplotacion),
                                QString::number(a.idFicha),
                                a.reproductor ? QStringLiteral("Verdadero") : QStringLiteral("Falso"),
                                QString()};
    for (int c = 0; c < celdas.size(); ++c) {
      // setItem passes ownership to the table, which deletes the item it replaces, so redrawing
      // does not pile up old cells.
      auto* item = new QTableWidgetItem(celdas[c]);
      if (c == 0) item->setTextAlignment(Qt::AlignCenter);
      gridToros_->setItem(i, c, item);
    }
  }
  CuentaToros();
}

void frmAnadirTraslado::CuentaToros() { lblNToros_->setText(QString::number(elegidos_.size())); }

// True means the key has been used up here, false lets it continue. Control letters are tried
// first and work whatever has the focus; Space and Enter depend on which control holds it.
bool frmAnadirTraslado::tecla(QKeyEvent* k, QWidget* foco) {
  switch (LetraControl(k)) {
    case 'A':
      btnAceptar_Click();
      return true;
    case 'C':
      btnEliminar_Click();
      return true;
    case 'O':
      btnObserva_Click();
      return true;
    default:
      break;
  }
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // Space on a candidate takes it, as a double click does; Enter only moves on
  if (foco == gridCompras_ && k->key() == Qt::Key_Space && !(k->modifiers() & ~Qt::KeypadModifier)) {
    gridCompras_DblClick();
    return true;
  }
  if (!enter) return false;
  if (foco == txtBuscaCrotal_) {
    btnBuscaCrotal_Click();
  } else if (foco == txtBuscaNumero_) {
    btnBuscaNumero_Click();
  } else if (foco == txtNombre_) {
    btnBuscar_Click();
  } else {
    return false;  // it moves on
  }
  return true;
}

// Checks come in order: a current row, then the rules of CompruebaToroTraslado, and only then the
// question about the blank document number, so the user is not asked about an animal that would be
// refused anyway.
void frmAnadirTraslado::gridCompras_DblClick() {
  const int fila = FilaActual(gridCompras_);
  if (fila < 0) return;
  const AnimalTraslado a = AnimalDeCandidato(modelo_->datos(), fila);
  const QString rechazo = CompruebaToroTraslado(elegidos_, a);
  if (!rechazo.isEmpty()) return aviso(rechazo);
  // The first animal goes in without a question. With one already chosen and the box blank, Yes
  // leaves the list at one and No makes it two; the question returns on each further pick while
  // the box stays blank.
  if (!elegidos_.isEmpty() && txtDocumSanitario_->text().isEmpty() &&
      dlg::dialogos().mensaje({QStringLiteral("Información Ferrumba"), preguntaDocumento(), dlg::Botones::SiNo,
                               dlg::Icono::Informacion}) == dlg::Respuesta::Si)
    return;
  elegidos_ << a;
  muestraElegidos();
}

// A single chosen animal counts as selected even with no row marked, so it can be removed
// directly. With two or more, a fully selected row is needed, and -1 means there is none; callers
// must test for it before calling quita.
int frmAnadirTraslado::filaElegida() const {
  if (elegidos_.size() == 1) return 0;
  const auto filas = gridToros_->selectionModel()->selectedRows();
  return filas.isEmpty() ? -1 : filas.first().row();
}

// Needs a valid index, since QList::removeAt does not accept one out of range. The later animals
// move up one place, so row numbers taken before this call are stale.
void frmAnadirTraslado::quita(int fila) {
  elegidos_.removeAt(fila);
  muestraElegidos();
}

// Takes the animal off the list at once, whereas btnEliminar_Click asks first. Neither one touches
// stored data.
void frmAnadirTraslado::btnBaja_Click() {
  const int fila = filaElegida();
  if (fila >= 0) quita(fila);
}

void frmAnadirTraslado::btnEliminar_Click() {
  const int fila = filaElegida();
  if (fila < 0) return;
  // A reference into the list, good only until quita removes the element; the question text is
  // built before that.
  const AnimalTraslado& a = elegidos_[fila];
  if (core::PreguntaSiNo(QStringLiteral("¿Desea no trasladar al toro: ") + a.nombre + QStringLiteral(", ") +
                         a.identificacion + QStringLiteral("?")))
    quita(fila);
}

// Shows the remarks of the current candidate in the upper grid, not those of a chosen animal.
void frmAnadirTraslado::btnObserva_Click() {
  const int fila = FilaActual(gridCompras_);
  if (fila < 0) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("No hay ejemplares para mostrar los comentarios"),
                             dlg::Botones::Aceptar, dlg::Icono::Informacion});
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmObservaciones"));
  if (!w) return forms::noDisponible(QStringLiteral("Observaciones"));
  const QString texto = core::TextoDeValor(modelo_->valor(fila, QStringLiteral("Observaciones")));
  // The text box is found by object name and may be any of three editor classes that share no
  // setter for plain text, hence the chain of casts. If none fits, the form still opens, with no
  // text passed to it. Nothing is read back after it closes.
  QWidget* caja = w->findChild<QWidget*>(QStringLiteral("texto"));
  if (auto* e = qobject_cast<QLineEdit*>(caja))
    e->setText(texto);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(caja))
    p->setPlainText(texto);
  else if (auto* t = qobject_cast<QTextEdit*>(caja))
    t->setPlainText(texto);
  forms::muestraModal(w);
}

void frmAnadirTraslado::cmdfrmSelecProcedencia_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
  if (!w) return forms::noDisponible(QStringLiteral("Explotación de destino"));
  // Both properties have to be set before muestraModal, so the selector has them while it is open.
  // The explicit QObject* type matters: the variant then holds a plain QObject pointer rather than
  // one of this class.
  w->setProperty("origen", QStringLiteral("Traslado"));
  w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
  forms::muestraModal(w);
}

void frmAnadirTraslado::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Aceptar")},
                         {1, QStringLiteral("Ctrl+C Cancelar")},
                         {2, QStringLiteral("Ctrl+O Observaciones")}});
}

// Looks for the last four characters of the identification, in grid order: first an equal one,
// then the first that is greater as text, and failing both, row 0. With rows ending in 0310 and
// 0500, typing 0450 finds no equal and stops at 0500. The box is emptied whatever the result,
// ready for the next tag.
void frmAnadirTraslado::btnBuscaCrotal_Click() {
  const QString t = txtBuscaCrotal_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    auto crotal = [this](int i) {
      const QString id = core::TextoDeValor(modelo_->valor(i, QStringLiteral("NumeroIdentificacion")));
      // An animal with no identification is compared as "0" rather than as an empty text.
      return id.isEmpty() ? QStringLiteral("0") : id.right(4);
    };
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (crotal(i) == t) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (crotal(i) > t) fila = i;
    PonFila(gridCompras_, fila < 0 ? 0 : fila);
  }
  txtBuscaCrotal_->clear();
}

// Works like the ear tag search but considers only animals of the given sex, and compares the
// ending of the number. Typing 12 can stop at 112 if that row comes first.
void frmAnadirTraslado::btnBuscaNumero_Click() {
  const QString sexo = txtBusSexo_->text().toUpper();
  const QString numero = txtBuscaNumero_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    auto valor = [this](int i, const char* c) { return core::TextoDeValor(modelo_->valor(i, QString::fromLatin1(c))); };
    // Only the second pass uses the number without its leading zeros: 05 is first sought as an
    // ending, then as the first number greater than "5", for instance 7. That comparison is
    // between texts, not values.
    QString sinCeros = numero;
    while (sinCeros.startsWith(QLatin1Char('0'))) sinCeros.remove(0, 1);
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "Sexo").toUpper() == sexo && valor(i, "Numero").endsWith(numero)) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "Sexo").toUpper() == sexo && valor(i, "Numero") > sinCeros) fila = i;
    PonFila(gridCompras_, fila < 0 ? 0 : fila);
  }
  // Both boxes are emptied and the focus goes back to the sex, so searches can be typed one after
  // another.
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  txtBusSexo_->setFocus();
}

// Finds the first name that begins with the typed text, both folded by the same function so that
// they compare alike. Unlike the other two searches, finding nothing leaves the current row where
// it was.
void frmAnadirTraslado::btnBuscar_Click() {
  const QString t = txtNombre_->text();
  for (int i = 0; i < modelo_->rowCount(); ++i) {
    const QString nombre = core::TextoDeValor(modelo_->valor(i, QStringLiteral("Nombre")));
    if (db::pliegaTexto(nombre).startsWith(db::pliegaTexto(t))) {
      PonFila(gridCompras_, i);
      break;
    }
  }
  txtNombre_->clear();
}

// Gathers the window's values into one Traslado, validates it and only then executes it. A refusal
// or a database error returns before the list is cleared, so the chosen animals stay and the user
// can correct and try again.
void frmAnadirTraslado::btnAceptar_Click() {
  const registro::Activacion activacion = registro::CompruebaFechaActivacion();
  Traslado t;
  t.destino = nExplotacion;
  t.nombreExplotacion = nombreExplotacion;
  t.municipioExplotacion = municipioExplotacion;
  t.idProvincia = idProvincia;
  t.fecha = dtFechaBaja_->date();
  t.numeroGuia = txtDocumSanitario_->text();
  t.declarado = ckDeclarado_->isChecked();
  t.animales = elegidos_;
  // The second argument says whether a destination is on display. The box is read-only, so its
  // text comes from code and not from typing.
  const QString fallo = CompruebaTraslado(t, !Combo_EXPLOTA_->text().isEmpty());
  if (!fallo.isEmpty()) return aviso(fallo);
  try {
    EjecutaTraslado(t, activacion);
  } catch (const db::Error&) {
    return aviso(TextoErrorTraslado());
  }
  // The confirmation text is built from elegidos_, so it has to come before the list is cleared.
  dlg::dialogos().mensaje({core::kTitulo, TextoConfirmacionTraslado(elegidos_), dlg::Botones::Aceptar,
                           dlg::Icono::Ninguno});
  // Only the chosen animals are reset. The destination, date, document number and declared mark
  // stay as they are for the next batch, while the candidates are read again to reflect the
  // transfer.
  elegidos_.clear();
  muestraElegidos();
  cargaCandidatos();
}
