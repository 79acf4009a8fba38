/*
 * Keeps the purchases of animals: a grid of purchases, the header of the current one, its animals
 * in lineas_, and a frame that shows or takes one animal. Changes to the lines stay in memory
 * until btnGrabar_Click hands them to GrabaCompra; cancelling reads the purchase again. modo_
 * decides which buttons and frames can be used, filaPanel_ is the line shown in the frame (-1 for
 * none) and idFichaEj_Compra the stored animal in it (-1 for a typed one). lineas_ and the animals
 * grid share their row numbers, so each change to the list must be followed by muestraLineas.
 */
#include "movements/frmAnadirCompra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "animals/Ayuda.h"
#include "animals/FechaOpcional.h"
#include "animals/SelecToro.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "core/Utilidades.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

using namespace movements;

namespace {

const QString kVerdadero = QStringLiteral("Verdadero");
const QString kFalso = QStringLiteral("Falso");

void sinIcono(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}
// True only for Sí; any other way of leaving the box counts as no.
bool preguntaInfo(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

}  // namespace

// Builds the controls and their connections; the data wait for Form_Load. The builders create
// controls under the window, and those of the header and of the animal are then moved into
// FrCompra_ and FrDatos_, because ponModo enables or disables each frame as a whole and that
// reaches only its children.
frmAnadirCompra::frmAnadirCompra(QWidget* padre) : VentanaMovimiento("frmAnadirCompra", padre) {
  modeloCompras_ = new db::ModeloTabla({{QStringLiteral("FechaCompra"), QStringLiteral("FechaCompra")},
                                        {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                        {QStringLiteral("Observaciones"), QStringLiteral("Observaciones")}},
                                       this);
  modeloRazas_ = new db::ModeloTabla(
      {{QStringLiteral("Descripcion"), QStringLiteral("Descripcion")}, {QStringLiteral("Abreviatura"), QStringLiteral("Abrevia")}},
      this);
  gridCompras_ = rejilla("gridCompras", modeloCompras_);
  gridCompras_->setMinimumWidth(380);
  gridRazas_ = rejilla("gridRazas", modeloRazas_);
  gridToros_ = listaElegidos("gridToros");

  btnSalir_ = boton("btnSalir", QStringLiteral("Salir"));
  btnAnadir_ = boton("btnAnadir", QStringLiteral("Anadir"));
  btnBorrar_ = boton("btnBorrar", QStringLiteral("Borrar"));
  btnModificar_ = boton("btnModificar", QStringLiteral("Modificar"));
  btnGrabar_ = boton("btnGrabar", QStringLiteral("Grabar"));
  btnCancelar_ = boton("btnCancelar", QStringLiteral("Cancelar"));
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Aceptar"));
  btnEliminar_ = boton("btnEliminar", QStringLiteral("Eliminar"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMinimumWidth(36);
  auto puntos = [this](const char* nombre) {
    auto* b = boton(nombre, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(40);
    return b;
  };
  auto* btnBuscaGanaderia = puntos("btnBuscaGanaderia");
  auto* cmdSelecExplotacion = cmdSelecExplotacion_ = puntos("cmdSelecExplotacion");
  auto* cmdSelecProcedencia = cmdSelecProcedencia_ = puntos("cmdSelecProcedencia");
  auto* btnPadre = btnPadre_ = puntos("btnPadre");
  auto* btnMadre = btnMadre_ = puntos("btnMadre");
  auto* cmdExistentes = cmdExistentes_ = boton("cmdEjemplaresExistentes", QStringLiteral("EjemplaresExistentes"));

  FrCompra_ = new QGroupBox(QStringLiteral("Compra"), this);
  FrCompra_->setObjectName(QStringLiteral("FrCompra"));
  dtFechaCompra_ = selectorFecha("dtFechaCompra", FrCompra_);
  txtSigla_ = caja("txtSigla", 3);
  txtSigla_->setMinimumWidth(60);
  EnMayusculas(txtSigla_);
  lblGanaderia_ = etiqueta({}, "lblGanaderia");
  lblGanaderia_->setFrameShape(QFrame::Box);
  lblGanaderia_->setMinimumWidth(260);
  lblGanaderia_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The name label starts empty; the height of a text box keeps it from shrinking to less.
  lblGanaderia_->setMinimumHeight(txtSigla_->sizeHint().height());
  txtVendedor_ = caja("txtVendedor", 10);
  Label22_ = etiqueta(QStringLiteral("Vendedor"), "Label22");
  txtObservaciones_ = caja("txtObservaciones");
  txtObservaciones_->setMinimumWidth(300);
  auto* cab = new QGridLayout(FrCompra_);
  // Four rows, so that the window fits a 1024-pixel screen.
  cab->addWidget(etiqueta(QStringLiteral("Fecha Compra")), 0, 0);
  cab->addWidget(dtFechaCompra_, 0, 1);
  cab->addWidget(etiqueta(QStringLiteral("Sigla")), 0, 2, Qt::AlignRight);
  cab->addWidget(txtSigla_, 0, 3);
  cab->addWidget(etiqueta(QStringLiteral("Ganaderia")), 1, 0);
  cab->addWidget(lblGanaderia_, 1, 1, 1, 3);
  cab->addWidget(Label22_, 2, 0);
  cab->addWidget(txtVendedor_, 2, 1, 1, 3);
  cab->addWidget(etiqueta(QStringLiteral("Observaciones")), 3, 0);
  cab->addWidget(txtObservaciones_, 3, 1, 1, 3);
  cab->setColumnStretch(1, 1);
  for (QWidget* w : {static_cast<QWidget*>(txtSigla_), static_cast<QWidget*>(lblGanaderia_),
                     static_cast<QWidget*>(txtVendedor_), static_cast<QWidget*>(txtObservaciones_),
                     static_cast<QWidget*>(Label22_)})
    w->setParent(FrCompra_);

  FrDatos_ = new QGroupBox(QStringLiteral("Datos del ejemplar"), this);
  FrDatos_->setObjectName(QStringLiteral("FrDatos"));
  dtFechaNacimiento_ = new animals::FechaOpcional("dtFechaNacimiento", FrDatos_);
  txtNumeroId_ = caja("txtNumeroId", 14);
  EnMayusculas(txtNumeroId_);
  cbSexo_ = new QComboBox(FrDatos_);
  cbSexo_->setObjectName(QStringLiteral("cbSexo"));
  txtNombre_ = caja("txtNombre", 30);
  txtNumero_ = caja("txtNumero", 4);
  lblSiglaP_ = etiqueta({}, "lblSiglaP");
  lblNombreP_ = etiqueta({}, "lblNombreP");
  lblSiglaM_ = etiqueta({}, "lblSiglaM");
  lblNombreM_ = etiqueta({}, "lblNombreM");
  for (QLabel* l : {lblSiglaP_, lblNombreP_, lblSiglaM_, lblNombreM_}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(120);
  }
  txtPesetas_ = caja("txtPesetas");
  txtEuros_ = caja("txtEuros");
  txtPesetas_->setText(QStringLiteral("0"));
  txtEuros_->setText(QStringLiteral("0"));
  txtDocumSanitario_ = caja("txtDocumSanitario", 20);
  txtProcedencia_ = caja("txtProcedencia");
  txtProcedencia_->setReadOnly(true);
  txtDestino_ = caja("txtDestino");
  txtDestino_->setReadOnly(true);
  ckReproductor_ = new QCheckBox(QStringLiteral("Reproductor"), FrDatos_);
  ckReproductor_->setObjectName(QStringLiteral("ckReproductor"));
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));

  auto* dat = new QGridLayout(FrDatos_);
  int f = 0;
  // Places a label in column `col` and its control in the next one, so a row holds three pairs, at
  // 0, 2 and 4. A control still under the window moves into the frame; one created inside it
  // stays.
  auto par = [&](int fila, int col, const QString& texto, QWidget* w) {
    if (w->parentWidget() == this) w->setParent(FrDatos_);
    dat->addWidget(etiqueta(texto), fila, col);
    dat->addWidget(w, fila, col + 1);
  };
  par(f, 0, QStringLiteral("Nacimiento"), dtFechaNacimiento_);
  par(f, 2, QStringLiteral("Número Id."), txtNumeroId_);
  par(f, 4, QStringLiteral("Sexo"), cbSexo_);
  ++f;
  par(f, 0, QStringLiteral("Nombre"), txtNombre_);
  par(f, 2, QStringLiteral("Número"), txtNumero_);
  cmdExistentes->setParent(FrDatos_);
  dat->addWidget(cmdExistentes, f, 4, 1, 2);
  ++f;
  // One row for a parent: picker button in column 1, genealogical code in 3, name in 5.
  auto progenitor = [&](int fila, const QString& titulo, QPushButton* b, QLabel* sigla, QLabel* nombre) {
    b->setParent(FrDatos_);
    dat->addWidget(etiqueta(titulo), fila, 0);
    dat->addWidget(b, fila, 1, Qt::AlignLeft);
    dat->addWidget(etiqueta(QStringLiteral("Código Genealogico")), fila, 2);
    sigla->setParent(FrDatos_);
    nombre->setParent(FrDatos_);
    dat->addWidget(sigla, fila, 3);
    dat->addWidget(etiqueta(QStringLiteral("Nombre")), fila, 4);
    dat->addWidget(nombre, fila, 5);
  };
  progenitor(f++, QStringLiteral("Datos del Padre"), btnPadre, lblSiglaP_, lblNombreP_);
  progenitor(f++, QStringLiteral("Datos de la Madre"), btnMadre, lblSiglaM_, lblNombreM_);
  par(f, 0, QStringLiteral("Pesetas"), txtPesetas_);
  par(f, 2, QStringLiteral("Euros"), txtEuros_);
  par(f, 4, QStringLiteral("Nº Docum. Sanitario"), txtDocumSanitario_);
  ++f;
  auto* procedencia = new QHBoxLayout;
  txtProcedencia_->setParent(FrDatos_);
  cmdSelecProcedencia->setParent(FrDatos_);
  procedencia->addWidget(txtProcedencia_);
  procedencia->addWidget(cmdSelecProcedencia);
  dat->addWidget(etiqueta(QStringLiteral("NºExp.Procedencia")), f, 0);
  dat->addLayout(procedencia, f, 1);
  txtDestino_->setParent(FrDatos_);
  dat->addWidget(etiqueta(QStringLiteral("NºExpl.Destino")), f, 2);
  dat->addWidget(txtDestino_, f, 3);
  ckReproductor_->setParent(FrDatos_);
  dat->addWidget(ckReproductor_, f, 4);
  ++f;
  btnAceptar_->setParent(FrDatos_);
  btnEliminar_->setParent(FrDatos_);
  auto* acciones = new QHBoxLayout;
  acciones->addStretch();
  acciones->addWidget(btnAceptar_);
  acciones->addWidget(btnEliminar_);
  dat->addLayout(acciones, f, 0, 1, 6);

  // Layout of the window.
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(etiqueta({}, "imgLogo"));
  arriba->addStretch();
  arriba->addWidget(btnSalir_);
  raiz->addLayout(arriba);
  auto* compras = new QHBoxLayout;
  compras->addWidget(gridCompras_, 2);
  auto* botones = new QVBoxLayout;
  for (QPushButton* b : {btnAnadir_, btnBorrar_, btnModificar_, btnGrabar_, btnCancelar_}) botones->addWidget(b);
  botones->addStretch();
  compras->addLayout(botones);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(FrCompra_, 1);
  cabecera->addWidget(btnBuscaGanaderia, 0, Qt::AlignVCenter);
  auto* derecha = new QVBoxLayout;
  derecha->addLayout(cabecera);
  compras->addLayout(derecha, 3);
  raiz->addLayout(compras, 2);
  raiz->addWidget(etiqueta(QStringLiteral("Toros")));
  raiz->addWidget(gridToros_, 2);
  auto* animal = new QHBoxLayout;
  animal->addWidget(FrDatos_, 3);
  auto* lado = new QGridLayout;
  lado->addWidget(etiqueta(QStringLiteral("Destino")), 0, 0);
  lado->addWidget(cmdSelecExplotacion, 0, 1);
  lado->addWidget(ckDeclarado_, 1, 0, 1, 2);
  lado->addWidget(etiqueta(QStringLiteral("Raza")), 2, 0, 1, 2);
  lado->addWidget(gridRazas_, 3, 0, 1, 2);
  lado->addWidget(cmdAyuda, 4, 1, Qt::AlignRight);
  animal->addLayout(lado, 1);
  raiz->addLayout(animal, 3);

  connect(btnSalir_, &QPushButton::clicked, this, &frmAnadirCompra::btnSalir_Click);
  connect(btnAnadir_, &QPushButton::clicked, this, &frmAnadirCompra::btnAnadir_Click);
  connect(btnBorrar_, &QPushButton::clicked, this, &frmAnadirCompra::btnBorrar_Click);
  connect(btnModificar_, &QPushButton::clicked, this, &frmAnadirCompra::btnModificar_Click);
  connect(btnGrabar_, &QPushButton::clicked, this, &frmAnadirCompra::btnGrabar_Click);
  connect(btnCancelar_, &QPushButton::clicked, this, &frmAnadirCompra::btnCancelar_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &frmAnadirCompra::btnAceptar_Click);
  connect(btnEliminar_, &QPushButton::clicked, this, &frmAnadirCompra::btnEliminar_Click);
  ui::EscComoSalir(this, btnSalir_, {{btnCancelar_}});
  connect(cmdAyuda, &QPushButton::clicked, this, &frmAnadirCompra::cmdAyuda_Click);
  connect(btnBuscaGanaderia, &QPushButton::clicked, this, &frmAnadirCompra::btnBuscaGanaderia_Click);
  connect(cmdSelecExplotacion, &QPushButton::clicked, this, &frmAnadirCompra::cmdSelecExplotacion_Click);
  connect(cmdSelecProcedencia, &QPushButton::clicked, this, &frmAnadirCompra::cmdSelecProcedencia_Click);
  connect(cmdExistentes, &QPushButton::clicked, this, &frmAnadirCompra::cmdEjemplaresExistentes_Click);
  connect(btnPadre, &QPushButton::clicked, this, &frmAnadirCompra::btnPadre_Click);
  connect(btnMadre, &QPushButton::clicked, this, &frmAnadirCompra::btnMadre_Click);
  // Both signals are needed: moving with the keyboard changes the current cell without a click,
  // and a click on the row that is already current does not change it but must still bring the
  // line back to the frame.
  connect(gridToros_, &QTableWidget::cellClicked, this, &frmAnadirCompra::MuestraEjemplarCompra);
  connect(gridToros_, &QTableWidget::currentCellChanged, this, &frmAnadirCompra::MuestraEjemplarCompra);
  // The two boxes are one price: the box typed in gives the other.
  ui::ctl::emparejaMonedas(txtEuros_, txtPesetas_);
  ui::OrdenaTabulador(this);
}

// The order matters: the sex list has to be filled before MuestraCompra clears the frame and picks
// an index in it, and the columns of the animals grid have to exist before its lines are drawn.
// The window ends in Consulta, with both frames locked.
void frmAnadirCompra::Form_Load() {
  dtFechaCompra_->setDate(QDate::currentDate());
  modeloRazas_->carga(core::bd().snapshot(QStringLiteral("SELECT * FROM T_RAZAS ORDER BY 1")));
  PonFila(gridRazas_, 0);
  core::BorraApuntesProvisionales();
  ejemplaresBorrados.clear();
  marcaBaja.clear();
  // Other methods use the positions directly: 0 is M and 1 is H.
  cbSexo_->addItems({QStringLiteral("M"), QStringLiteral("H")});
  idFichaEj_Compra = idMadre = idPadre = -1;
  const QStringList titulos = {"Sigla",       "F.Nac.",     "Sx",       "Num.Id.",       "Nombre",
                               "N.Madre",     "N.Padre",    "AfichasMadre", "AfichasPadre", "Numero",
                               "A_Fichas",    "Pesetas",    "Euros",    "idexplotacion", "Reproductor",
                               "Raza",        "Procedencia", "CodExplotacion", "DocumSanitario", "Declarado",
                               "NombreExplotacion", "MunicipioExplotacion", "idProvincia", "FechaCompra"};
  // One width for each of the 24 titles, in the same order. A 0 hides the column; the others are
  // twips, doubled and turned into pixels.
  const int anchos[] = {400, 700, 275, 1000, 1500, 600, 600, 0, 0, 0, 0, 850, 850, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  gridToros_->setColumnCount(titulos.size());
  gridToros_->setHorizontalHeaderLabels(titulos);
  for (int c = 0; c < titulos.size(); ++c) {
    if (anchos[c] == 0)
      gridToros_->setColumnHidden(c, true);
    else
      gridToros_->setColumnWidth(c, anchos[c] * 2 / ui::kTwipsPorPixel);
  }
  gridToros_->horizontalHeader()->setStretchLastSection(false);
  cargaCompras();
  // Connected after the first load, and cargaCompras blocks this signal as well, so the first
  // purchase is shown by the explicit call below.
  connect(gridCompras_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { MuestraCompra(); });
  MuestraCompra();
  // Enter moves on
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  ponModo(Modo::Consulta);
}

// Reloading changes the current row, and the blocker keeps that from showing a purchase halfway
// through. No signal reaches MuestraCompra, so the caller has to call it afterwards, directly or
// through btnCancelar_Click.
void frmAnadirCompra::cargaCompras(int fila) {
  QSignalBlocker b(gridCompras_->selectionModel());
  modeloCompras_->carga(ListaCompras());
  PonFila(gridCompras_, fila);
}

// Id of the purchase in the current row, or of the first row when none is current; 0 when the grid
// is empty.
int frmAnadirCompra::compraActual() const {
  const int fila = FilaActual(gridCompras_);
  return fila < 0 ? 0 : modeloCompras_->valor(fila, QStringLiteral("A_Grupos_Compra")).toInt();
}

// Consulta shows the buttons that start something, the other modes those that finish it or change
// the animals. The purchases grid is locked only in Alta, where what is on screen belongs to no
// row of it.
void frmAnadirCompra::ponModo(Modo m) {
  modo_ = m;
  const bool consulta = m == Modo::Consulta;
  for (QPushButton* b : {btnAnadir_, btnBorrar_, btnModificar_, btnSalir_}) b->setVisible(consulta);
  for (QPushButton* b : {btnGrabar_, btnCancelar_, btnAceptar_, btnEliminar_}) b->setVisible(!consulta);
  gridCompras_->setEnabled(m != Modo::Alta);
  FrCompra_->setEnabled(!consulta);
  FrDatos_->setEnabled(!consulta);
}

// Reads the label, not the database, so it has to be called after each change of lblGanaderia_.
void frmAnadirCompra::actualizaVendedor() {
  const bool particular = lblGanaderia_->text() == kGanaderoParticular;
  Label22_->setVisible(particular);
  txtVendedor_->setVisible(particular);
}

// Each step uses the one before: the herd name is looked up from the sigla just set, the seller's
// box depends on that name, and CargaGridToros reads the date box. The animal frame is emptied
// first, so that it does not go on showing a line of the previous purchase.
void frmAnadirCompra::MuestraCompra() {
  const int fila = FilaActual(gridCompras_);
  if (fila < 0) return LimpiaCompra();
  auto valor = [&](const char* c) { return modeloCompras_->valor(fila, QString::fromLatin1(c)); };
  txtSigla_->setText(core::TextoDeValor(valor("Sigla")));
  dtFechaCompra_->ponFecha(db::aFecha(valor("FechaCompra")));
  txtObservaciones_->setText(core::TextoDeValor(valor("Observaciones")));
  lblGanaderia_->setText(NombreGanaderiaVendedora(txtSigla_->text()));
  actualizaVendedor();
  txtVendedor_->setText(lblGanaderia_->text() == kGanaderoParticular ? core::TextoDeValor(valor("vendedor")) : QString());
  LimpiaEjemplar();
  CargaGridToros();
}

void frmAnadirCompra::CargaGridToros() {
  const int fila = FilaActual(gridCompras_);
  // LineasCompra gets the date stored in the row and the one in the box; straight after
  // MuestraCompra both come from the same field.
  lineas_ = fila < 0
                ? QList<LineaCompra>{}
                : LineasCompra(compraActual(), db::aFecha(modeloCompras_->valor(fila, QStringLiteral("FechaCompra"))),
                               dtFechaCompra_->fecha());
  muestraLineas();
}

// Draws the whole grid again from lineas_, the only source of its contents. Signals are blocked
// because changing the rows can move the current cell, which would call MuestraEjemplarCompra and
// overwrite what the frame holds.
void frmAnadirCompra::muestraLineas() {
  QSignalBlocker b(gridToros_);
  gridToros_->setRowCount(lineas_.size());
  for (int i = 0; i < lineas_.size(); ++i) {
    const LineaCompra& l = lineas_[i];
    // Same order as the titles in Form_Load: a column added to one has to be added to the other at
    // the same position. The farm id appears twice, at 13 and 17. A stored line without province
    // shows "0", a new one stays blank.
    const QStringList c = {l.sigla,
                           l.fechaNacimiento,
                           l.sexo,
                           l.numeroIdentificacion,
                           l.nombre,
                           l.nombreMadre,
                           l.nombrePadre,
                           QString::number(l.idMadre),
                           QString::number(l.idPadre),
                           l.numero,
                           QString::number(l.idFicha),
                           l.pesetas,
                           l.euros,
                           QString::number(l.idExplotacion),
                           l.reproductor ? kVerdadero : kFalso,
                           core::TextoDeValor(l.raza),
                           l.procedencia,
                           QString::number(l.idExplotacion),
                           l.documento,
                           l.declarado ? kVerdadero : kFalso,
                           l.nombreExplotacion,
                           l.municipioExplotacion,
                           l.idProvincia.isEmpty() && l.idLinea ? QStringLiteral("0") : l.idProvincia,
                           l.fechaCompra.toString(QStringLiteral("dd/MM/yyyy"))};
    for (int k = 0; k < c.size(); ++k) {
      auto* item = new QTableWidgetItem(c[k]);
      if (k == 0) item->setTextAlignment(Qt::AlignCenter);
      gridToros_->setItem(i, k, item);
    }
  }
}

void frmAnadirCompra::LimpiaCompra() {
  txtSigla_->clear();
  lblGanaderia_->clear();
  actualizaVendedor();
  txtObservaciones_->clear();
  LimpiaEjemplar();
}

// Leaves the frame ready for a new typed animal: no card, no parents, no line of the grid,
// everything unlocked. Document, origin, destination, breed and the two check boxes are not
// touched, so the next animal starts with those of the last one.
void frmAnadirCompra::LimpiaEjemplar() {
  dtFechaNacimiento_->ponFecha({});
  cbSexo_->setCurrentIndex(1);
  txtNumeroId_->clear();
  txtNombre_->clear();
  txtNumero_->clear();
  for (QLabel* l : {lblSiglaP_, lblNombreP_, lblSiglaM_, lblNombreM_}) l->clear();
  txtPesetas_->setText(QStringLiteral("0"));
  txtEuros_->setText(QStringLiteral("0"));
  g::idFichaSel = -1;
  idFichaEj_Compra = idMadre = idPadre = -1;
  filaPanel_ = -1;
  fijaDatos(false, false);
}

// What Aceptar will not write is locked: a stored animal's own data belong
// to its card, a stored line's entry to the register book; a stored line
// changes only its prices.
void frmAnadirCompra::fijaDatos(bool ficha, bool linea) {
  // The two flags are independent. A line added now for a stored animal has `ficha` true and
  // `linea` false: its name and birth date are locked, its document and farms are not. Text boxes
  // become read-only, so their text can still be selected and copied; the other controls have to
  // be disabled.
  for (QLineEdit* e : {txtNumeroId_, txtNombre_, txtNumero_}) e->setReadOnly(ficha);
  for (QWidget* w : std::initializer_list<QWidget*>{dtFechaNacimiento_, cbSexo_, btnPadre_, btnMadre_, gridRazas_,
                                                    cmdExistentes_})
    w->setEnabled(!ficha);
  txtDocumSanitario_->setReadOnly(linea);
  for (QWidget* w : std::initializer_list<QWidget*>{ckReproductor_, ckDeclarado_, cmdSelecProcedencia_,
                                                    cmdSelecExplotacion_})
    w->setEnabled(!linea);
}

void frmAnadirCompra::MuestraEjemplarCompra() {
  const int fila = gridToros_->currentRow();
  // The current row is -1 when no cell is chosen; the frame then keeps its contents.
  if (fila < 0 || fila >= lineas_.size()) return;
  const LineaCompra& l = lineas_[fila];
  // From here on btnAceptar_Click writes to this line and does not add another.
  filaPanel_ = fila;
  idFichaEj_Compra = l.idFicha;  // an animal chosen before is no longer the frame's
  fijaDatos(l.idFicha != -1, l.idLinea != 0);
  dtFechaNacimiento_->ponFecha(cg::leeFecha(l.fechaNacimiento));
  cbSexo_->setCurrentIndex(l.sexo == QLatin1String("H") ? 1 : 0);
  txtNumeroId_->setText(l.numeroIdentificacion);
  txtNombre_->setText(l.nombre);
  txtNumero_->setText(l.numero);
  txtPesetas_->setText(l.pesetas);
  txtEuros_->setText(l.euros);
  // The line's own entry data, every one of them.
  txtDocumSanitario_->setText(l.documento);
  ckReproductor_->setChecked(l.reproductor);
  ckDeclarado_->setChecked(l.declarado);
  txtProcedencia_->setText(l.procedencia);
  // The line holds the id of the destination farm and the box its number; 0 means no farm and
  // leaves it empty.
  txtDestino_->setText(l.idExplotacion ? registro::SacaNumExplotacion(l.idExplotacion) : QString());
  nombreExplotacion = l.nombreExplotacion;
  municipioExplotacion = l.municipioExplotacion;
  idProvincia = l.idProvincia;
  // Breeds are compared as text, so a number 3 and a text "3" match whatever type each value has.
  // A line without breed leaves the current row of the breeds grid where it is.
  for (int r = 0; r < modeloRazas_->rowCount(); ++r)
    if (!l.raza.isNull() && core::TextoDeValor(modeloRazas_->valor(r, QStringLiteral("A_Razas"))) ==
                                core::TextoDeValor(l.raza))
      PonFila(gridRazas_, r);
  idMadre = l.idMadre;
  idPadre = l.idPadre;
  // A stored line already brings the codes and names of its parents. A line added in the window
  // has their ids but not their codes, so these are read from T_FICHAS below.
  if (l.idLinea) {
    lblSiglaP_->setText(idPadre == -1 ? QString() : l.codigoPadre);
    lblNombreP_->setText(idPadre == -1 ? QString() : l.nombrePadre);
    lblSiglaM_->setText(idMadre == -1 ? QString() : l.codigoMadre);
    lblNombreM_->setText(idMadre == -1 ? QString() : l.nombreMadre);
    return;
  }
  // Two rounds with the same steps, father first and mother second; an id of -1 means no parent
  // and empties both labels.
  for (bool padre : {true, false}) {
    const qint32 id = padre ? idPadre : idMadre;
    QLabel* sigla = padre ? lblSiglaP_ : lblSiglaM_;
    QLabel* nombre = padre ? lblNombreP_ : lblNombreM_;
    if (id == -1) {
      sigla->clear();
      nombre->clear();
      continue;
    }
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT Sigla, guarismo(FechaNacimiento, 2) AS Guarismo, Numero, Nombre FROM T_FICHAS "
                       "WHERE A_Fichas = ?"),
        {id});
    if (s.vacio()) continue;
    sigla->setText(core::LeeCampo(s, "Sigla") + core::LeeCampo(s, "Guarismo") + core::LeeCampo(s, "Numero"));
    nombre->setText(core::LeeCampo(s, "Nombre"));
  }
}

// Builds the code from the sigla, the figure of the birth date and the number, and writes it with
// the name into the labels of one parent. Only the labels change: eligeProgenitor stores the id
// itself. An id without a card leaves them as they were.
void frmAnadirCompra::cargaProgenitor(bool padre, qint32 id) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT Sigla, FechaNacimiento, Nombre, Numero FROM T_FICHAS WHERE A_Fichas = ?"), {id});
  if (s.vacio()) return;
  (padre ? lblSiglaP_ : lblSiglaM_)
      ->setText(core::LeeCampo(s, "Sigla") + cg::guarismo(db::aFecha(s.campo(QStringLiteral("FechaNacimiento")))) +
                cg::numero000(core::LeeCampo(s, "Numero")));
  (padre ? lblNombreP_ : lblNombreM_)->setText(core::LeeCampo(s, "Nombre"));
}

// Copies the card of the animal in idFichaEj_Compra into the frame. It runs after one is picked
// and again when the window becomes active, and does nothing for a typed animal, whose id is -1.
void frmAnadirCompra::CargaEjemplarExistente() {
  if (idFichaEj_Compra == -1) return;
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Padre, A_Madre, Sexo, NumeroIdentificacion, Nombre, Numero, FechaNacimiento "
                     "FROM T_FICHAS WHERE A_Fichas = ?"),
      {idFichaEj_Compra});
  if (s.vacio()) return;
  // With no line behind the frame, btnAceptar_Click adds the animal as a new line and does not
  // replace one.
  filaPanel_ = -1;  // the frame holds the animal chosen among the existing ones
  fijaDatos(false, false);  // no longer a line of the grid
  for (bool padre : {true, false}) {
    const QVariant id = s.campo(padre ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre"));
    if (!id.isNull() && id.toInt() != -1) {
      g::idFichaSel = id.toInt();
      cargaProgenitor(padre, id.toInt());
    } else {
      (padre ? lblSiglaP_ : lblSiglaM_)->clear();
      (padre ? lblNombreP_ : lblNombreM_)->clear();
    }
  }
  const QDate nacimiento = db::aFecha(s.campo(QStringLiteral("FechaNacimiento")));
  if (nacimiento.isValid()) dtFechaNacimiento_->ponFecha(nacimiento);
  if (!s.campo(QStringLiteral("Sexo")).isNull())
    cbSexo_->setCurrentIndex(core::LeeCampo(s, "Sexo") == QLatin1String("M") ? 0 : 1);
  txtNumeroId_->setText(core::LeeCampo(s, "NumeroIdentificacion"));
  txtNombre_->setText(core::LeeCampo(s, "Nombre"));
  txtNumero_->setText(core::LeeCampo(s, "Numero"));
}

// ActivationChange arrives when the window gains activation and when it loses it; isActiveWindow
// keeps only the first. A typed animal survives the return from a message, because
// CargaEjemplarExistente leaves at once when the id is -1.
void frmAnadirCompra::changeEvent(QEvent* e) {
  VentanaMovimiento::changeEvent(e);
  // A line of the grid in the frame is not an animal just picked: a message
  // closed over it leaves it there.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && filaPanel_ == -1) CargaEjemplarExistente();
}

// A shortcut is swallowed even in a mode where it does nothing: Ctrl+S in Consulta has no effect
// but does not reach the control either, and Ctrl+A does not select text in a box while editing.
// Ctrl+Enter does the same as Ctrl+J. Plain Enter is let through for EnterComoTab, set up in
// Form_Load.
bool frmAnadirCompra::tecla(QKeyEvent* k, QWidget*) {
  const bool consulta = modo_ == Modo::Consulta;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    if (k->modifiers() & Qt::ControlModifier) {
      if (!consulta) btnAceptar_Click();
      return true;
    }
    return false;  // it moves on
  }
  switch (LetraControl(k)) {
    case 'A': if (consulta) btnAnadir_Click(); return true;
    case 'B': if (consulta) btnBorrar_Click(); return true;
    case 'E': if (consulta) btnModificar_Click(); return true;
    case 'J': if (!consulta) btnAceptar_Click(); return true;
    case 'D': if (!consulta) btnEliminar_Click(); return true;
    case 'O': if (!consulta) btnGrabar_Click(); return true;
    case 'S': if (!consulta) btnCancelar_Click(); return true;
    default: return false;
  }
}

void frmAnadirCompra::btnAnadir_Click() {
  // btnGrabar_Click reads this later: only an edited purchase passes on its id and stored date.
  modificando = false;
  ponModo(Modo::Alta);
  LimpiaCompra();
  // LimpiaCompra empties the header and the frame but not the list, so the lines of the purchase
  // shown before are dropped here and the grid drawn again.
  lineas_.clear();
  muestraLineas();
  dtFechaCompra_->ponFecha(QDate::currentDate());
}

void frmAnadirCompra::btnModificar_Click() {
  if (modeloCompras_->rowCount() == 0) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("No hay registros"), dlg::Botones::Aceptar,
                             dlg::Icono::Informacion});
    return;
  }
  modificando = true;
  // Each edit asks only about the lines it took out.
  marcaBaja.clear();
  ejemplaresBorrados.clear();
  ponModo(Modo::Edicion);
}

// Drops the lines and header values not saved by reading the current purchase again.
// btnGrabar_Click uses it too, to go back to Consulta after a successful save. The origin farm and
// its data are emptied, because LimpiaEjemplar leaves them and they would pass to the next animal.
void frmAnadirCompra::btnCancelar_Click() {
  ponModo(Modo::Consulta);
  txtProcedencia_->clear();
  nombreExplotacion.clear();
  municipioExplotacion.clear();
  idProvincia.clear();
  MuestraCompra();
}

// Checks the euros first and the pesetas only if those pass, so one message at most is shown. On a
// refusal both boxes go back to "0", as they stand for one price, and the caller must stop.
bool frmAnadirCompra::preciosAdmitidos() {
  const QString noNumero = QStringLiteral("No puede introducir un precio no numérico");
  // A line chosen in the grid may hold no price in one currency (an old one
  // known only in pesetas): that empty box is its own.
  const LineaCompra* l = filaPanel_ >= 0 && filaPanel_ < lineas_.size() ? &lineas_[filaPanel_] : nullptr;
  QString motivo = core::MotivoPrecio(txtEuros_->text(), noNumero, l && l->euros.isEmpty());
  if (motivo.isEmpty()) motivo = core::MotivoPrecio(txtPesetas_->text(), noNumero, l && l->pesetas.isEmpty());
  if (motivo.isEmpty()) return true;
  core::MuestraInformacion(motivo);
  txtEuros_->setFocus();
  txtEuros_->setText(QStringLiteral("0"));
  txtPesetas_->setText(QStringLiteral("0"));
  return false;
}

// Three cases: a stored line takes only the prices, a line added in this session is replaced by
// what the frame shows, and with no line chosen a new one is added. The checks run from the sigla
// to the existing animals, and the first that fails ends the method with lineas_ unchanged.
// LimpiaEjemplar comes last in each case, since it resets filaPanel_ and the ids used before it.
void frmAnadirCompra::btnAceptar_Click() {
  const bool elegida = filaPanel_ >= 0 && filaPanel_ < lineas_.size();
  if (elegida && lineas_[filaPanel_].idLinea != 0) {
    // A stored line chosen in the grid takes the frame's prices; the animal's
    // own data belong to its card, its entry to the book.
    if (!preciosAdmitidos()) return;
    lineas_[filaPanel_].pesetas = core::PrecioComoGuardado(txtPesetas_->text());
    lineas_[filaPanel_].euros = core::PrecioComoGuardado(txtEuros_->text());
    muestraLineas();
    LimpiaEjemplar();
    // Leaves no row current, without calling MuestraEjemplarCompra on the way.
    const QSignalBlocker b(gridToros_);
    gridToros_->setCurrentCell(-1, -1);
    return;
  }
  if (txtSigla_->text().isEmpty()) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("Debe seleccionar primero una ganadería"),
                             dlg::Botones::Aceptar, dlg::Icono::Informacion});
    return;
  }
  // The farm is found from the number in the box; 0 means that it is not one of the owner's and
  // the animal is refused.
  const qint32 destino = ExplotacionPropiaDestino(txtDestino_->text());
  if (destino == 0) return sinIcono(QStringLiteral("Debe selecionar una explotación de destino de su propiedad."));
  const QDate nacimiento = dtFechaNacimiento_->fecha();
  if (!nacimiento.isValid()) return core::MuestraInformacion(QStringLiteral("Debe introducir la fecha de nacimiento"));
  if (!preciosAdmitidos()) return;
  // One line per animal, and per identification number.
  const QString repetida =
      MotivoLineaRepetida(lineas_, elegida ? filaPanel_ : -1, idFichaEj_Compra, txtNumeroId_->text());
  // A text here is the reason for the refusal. The call got the row of the chosen line, or -1 for
  // a new animal.
  if (!repetida.isEmpty()) {
    core::MuestraInformacion(repetida + QStringLiteral(" No se ha añadido a la compra."));
    // An animal already in the purchase leaves the frame; a typed one stays
    // there to be corrected.
    if (!elegida && idFichaEj_Compra != -1) LimpiaEjemplar();
    return;
  }
  // Only a typed animal is looked up among those on record; one picked from the existing ones is
  // there by definition. Finding a match is not an error: the user may go on with Sí, and any
  // other answer stops here with the frame intact.
  if (idFichaEj_Compra == -1) {
    const Existencia e = ExisteEjemplar(
        txtNumeroId_->text(), CodigoCompra(txtSigla_->text(), nacimiento, cbSexo_->currentText(), txtNumero_->text()));
    if (e.alguna() && dlg::dialogos().mensaje({core::kTitulo, PreguntaExistencia(e), dlg::Botones::SiNo,
                                               dlg::Icono::Pregunta}) != dlg::Respuesta::Si)
      return;
  }
  // A line added in the window and chosen in the grid takes what the frame
  // shows, all of it.
  LineaCompra l = elegida ? lineas_[filaPanel_] : LineaCompra{};
  // Starting from the chosen line keeps what the frame does not write, such as the breed of a
  // stored animal. A field added to LineaCompra and shown in the frame has to be copied here too,
  // or an edit of it would be lost.
  l.sigla = txtSigla_->text();
  l.fechaNacimiento = nacimiento.toString(QStringLiteral("dd/MM/yyyy"));
  l.sexo = cbSexo_->currentText();
  l.numeroIdentificacion = txtNumeroId_->text().trimmed();
  l.nombre = txtNombre_->text();
  l.nombreMadre = lblNombreM_->text();
  l.nombrePadre = lblNombreP_->text();
  l.idMadre = idMadre;
  l.idPadre = idPadre;
  l.numero = txtNumero_->text();
  l.idFicha = idFichaEj_Compra;
  l.pesetas = core::PrecioComoGuardado(txtPesetas_->text());
  l.euros = core::PrecioComoGuardado(txtEuros_->text());
  l.idExplotacion = destino;
  l.reproductor = ckReproductor_->isChecked();
  // A stored animal keeps its breed: its card is not written.
  if (l.idFicha == -1) {
    // -1 comes only from an empty breeds grid, and the breed is then null; with breeds but none
    // chosen, the first one is taken.
    const int raza = FilaActual(gridRazas_);
    l.raza = raza < 0 ? QVariant() : modeloRazas_->valor(raza, QStringLiteral("A_Razas"));
  }
  l.procedencia = txtProcedencia_->text();
  l.documento = txtDocumSanitario_->text();
  l.declarado = ckDeclarado_->isChecked();
  l.nombreExplotacion = nombreExplotacion;
  l.municipioExplotacion = municipioExplotacion;
  l.idProvincia = idProvincia;
  // The date is the one in the header box at this moment; changing the box later does not alter
  // the lines already added.
  l.fechaCompra = dtFechaCompra_->fecha();
  if (elegida)
    lineas_[filaPanel_] = l;
  else
    lineas_ << l;
  muestraLineas();
  LimpiaEjemplar();
}

// Gathers the header, the lines and the answers to the questions, and leaves all the writing to
// GrabaCompra. The questions come before any write, so none of them interrupts a save.
void frmAnadirCompra::btnGrabar_Click() {
  const bool apuntes = preguntaInfo(QStringLiteral(
      "¿Desea incluir los apuntes en el libro de explotaciones de los animales asociados a la compra?"));
  // A new purchase without sigla is given up, not returned for correction: btnCancelar_Click drops
  // its lines. An edited one is not tested here.
  if (!modificando && txtSigla_->text().trimmed().isEmpty()) {
    sinIcono(QStringLiteral("No puede insertar una explotación con la sigla en blanco"));
    return btnCancelar_Click();
  }
  CabeceraCompra c;
  const int fila = FilaActual(gridCompras_);
  // A new purchase leaves id and stored date at their defaults.
  if (modificando && fila >= 0) {
    c.id = compraActual();
    c.fechaGuardada = db::aFecha(modeloCompras_->valor(fila, QStringLiteral("FechaCompra")));
  }
  c.fecha = dtFechaCompra_->fecha();
  c.sigla = txtSigla_->text();
  c.observaciones = txtObservaciones_->text();
  c.vendedor = txtVendedor_->text();
  QList<qint32> borrados;
  // The question is asked only when editing, after Eliminar was used and if at least one of the
  // animals taken out has a card; the earlier conditions cut the expression short otherwise.
  // Without a Sí, `borrados` stays empty and GrabaCompra gets no animals to remove from the book.
  if (modificando && marcaBaja == QLatin1String("Baja") && !ejemplaresBorrados.isEmpty() &&
      preguntaInfo(QStringLiteral(
          "¿Desea eliminar el apunte en el libro de explotaciones de los ejemplares borrados de la compra?")))
    borrados = ejemplaresBorrados;
  bool conActivacion = false;
  // The activation date matters only when entries were asked for. Without one the message appears
  // once per line, three times for three animals, and the purchase is still saved, with
  // conActivacion false.
  if (apuntes) {
    std::optional<QDate> fecha;
    registro::LeeFechaActivacion(fecha);
    conActivacion = fecha.has_value();
    if (!conActivacion)
      for (int i = 0; i < lineas_.size(); ++i) core::MuestraInformacion(registro::TextoSinFechaActivacion());
  }
  // After a refusal or a database error the window stays in its mode with lines and header as
  // typed, so the user can correct them and try again.
  try {
    GrabaCompra(c, lineas_, apuntes, conActivacion, borrados);
  } catch (const core::Rechazo& e) {
    core::MuestraInformacion(e.mensaje);
    return;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The reload has to come first: btnCancelar_Click shows the purchase from the model, which would
  // still hold the values from before the save.
  cargaCompras();
  btnCancelar_Click();
}

// After the confirmation, two separate questions decide whether the register entries and the
// animals themselves go too; a no to either still deletes the purchase. The grid and the frames
// are read again whatever happened, be it a deletion, a refusal or a no.
void frmAnadirCompra::btnBorrar_Click() {
  if (modeloCompras_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("Seleccione una compra antes de borrar"));
  } else if (core::PreguntaSiNo(QStringLiteral("Desea borrar esta compra con todos sus detalles?"))) {
    const bool apuntes = preguntaInfo(QStringLiteral(
        "¿Desea eliminar los apuntes realizados en el libro de explotaciones asociados a los ejemplares de la "
        "compra?"));
    const bool animales =
        preguntaInfo(QStringLiteral("¿Desea eliminar los ejemplares de esta compra también de la ganaderia?"));
    try {
      BorraCompra(compraActual(), apuntes, animales);
    } catch (const core::Rechazo& e) {
      core::MuestraInformacion(e.mensaje);
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje());
    }
  }
  cargaCompras();
  MuestraCompra();
}

// Takes a line out of lineas_ only; the database changes when the purchase is saved, and
// cancelling brings a stored line back.
void frmAnadirCompra::btnEliminar_Click() {
  if (lineas_.isEmpty()) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("No hay ningun ejemplar seleccionado"),
                             dlg::Botones::Aceptar, dlg::Icono::Informacion});
    return;
  }
  if (!core::PreguntaSiNo(QStringLiteral("Desea borrar este toro?"))) return;
  marcaBaja = QStringLiteral("Baja");
  // A single line is taken even if it is not selected. With several lines and none current,
  // nothing is removed.
  const int fila = lineas_.size() == 1 ? 0 : gridToros_->currentRow();
  if (fila < 0) return;
  // An animal with a card is remembered so that btnGrabar_Click can ask about its register entry;
  // a typed one, with id -1, has none to ask about.
  if (lineas_[fila].idFicha != -1) ejemplaresBorrados << lineas_[fila].idFicha;
  lineas_.removeAt(fila);
  // The frame no longer shows a line of the grid.
  if (filaPanel_ >= 0) LimpiaEjemplar();
  muestraLineas();
}

void frmAnadirCompra::btnBuscaGanaderia_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSeleccionaGanaderias"));
  if (!w) return forms::noDisponible(QStringLiteral("Ganadería vendedora"));
  w->setProperty("origen", QStringLiteral("AnadirCompra"));
  forms::muestraModal(w);
  // The herd may have changed in the picker, and the seller's box depends on its name.
  actualizaVendedor();
}

// The picker gets this window as "receptor" and its answer is read from idFichaEj_Compra. The id
// is set to -1 before the call, so a value still at -1 afterwards means that nothing was picked;
// the earlier id then returns and the frame stays as it was.
void frmAnadirCompra::cmdEjemplaresExistentes_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresCompra"));
  if (!w) return forms::noDisponible(QStringLiteral("Ejemplares existentes"));
  w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
  // The frame changes only when an animal is picked.
  const qint32 antes = idFichaEj_Compra;
  idFichaEj_Compra = -1;
  forms::muestraModal(w);
  if (idFichaEj_Compra == -1) {
    idFichaEj_Compra = antes;
    return;
  }
  CargaEjemplarExistente();
}

// One window serves both farm buttons: "CompraExp" asks for the destination and "Compra" for the
// origin. The texts must stay the ones that window expects. Both properties are set before it is
// shown.
void frmAnadirCompra::abreSelector(const QString& origen) {
  QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
  if (!w) return forms::noDisponible(QStringLiteral("Explotaciones"));
  w->setProperty("origen", origen);
  w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
  forms::muestraModal(w);
}

void frmAnadirCompra::cmdSelecExplotacion_Click() { abreSelector(QStringLiteral("CompraExp")); }
void frmAnadirCompra::cmdSelecProcedencia_Click() { abreSelector(QStringLiteral("Compra")); }
void frmAnadirCompra::btnPadre_Click() { eligeProgenitor(true); }
void frmAnadirCompra::btnMadre_Click() { eligeProgenitor(false); }

// Lets the user choose a parent from a list limited by sex and by dates. A father is tested
// against the covering date worked out from the birth, a mother against the birth date itself and
// only among the tentadas. The answer comes back through g::idFichaSel with three outcomes: an id,
// -1 for no parent, or the mark for no answer.
void frmAnadirCompra::eligeProgenitor(bool padre) {
  auto* w = qobject_cast<frmSelecToro*>(forms::crea(QStringLiteral("frmSelecToro")));
  if (!w) return forms::noDisponible(padre ? QStringLiteral("Datos del Padre") : QStringLiteral("Datos de la Madre"));
  // Without a valid birth date in the frame, 1 January 1900 takes its place, so the limits below
  // always start from a valid date.
  const QDate nacimiento = dtFechaNacimiento_->fecha().isValid() ? dtFechaNacimiento_->fecha() : QDate(1900, 1, 1);
  animals::CondicionSeleccion c;
  c.sexo = padre ? QStringLiteral("M") : QStringLiteral("H");
  c.conNumero = true;
  if (padre) {
    c.destino = animals::CondicionSeleccion::Destino::SementalOInseminar;
    c.vivaDespues = core::CalculaFechaCubricion(nacimiento);
  } else {
    c.soloTentadas = true;
    c.vivaDespues = nacimiento;
    w->fecha = nacimiento;
  }
  w->Todos = false;
  w->Cond = c;
  w->sexo = c.sexo;
  // Cancelar sets -1 (no parent); Salir and the close box leave the mark.
  constexpr qint32 kSinRespuesta = -3;
  // Set just before showing, because the global may still hold an earlier choice, which would be
  // taken for the answer.
  g::idFichaSel = kSinRespuesta;
  forms::muestraModal(w);
  const qint32 elegido = g::idFichaSel;
  if (elegido == kSinRespuesta) {
    // No answer leaves the parent as it was. The global goes back to -1, so that -3 is not read
    // elsewhere as the id of an animal.
    g::idFichaSel = -1;
    return;
  }
  (padre ? idPadre : idMadre) = elegido;
  // -1 is a real answer: it has been stored as the parent's id and both labels are emptied to
  // match.
  if (elegido == -1) {
    (padre ? lblSiglaP_ : lblSiglaM_)->clear();
    (padre ? lblNombreP_ : lblNombreM_)->clear();
  } else {
    cargaProgenitor(padre, elegido);
  }
}

// These texts repeat the shortcuts handled in tecla; a change there has to be made here too.
void frmAnadirCompra::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Alta")},
                         {1, QStringLiteral("Ctrl+B Baja")},
                         {2, QStringLiteral("Ctrl+E Editar")},
                         {3, QStringLiteral("Ctrl+O OK")},
                         {4, QStringLiteral("Ctrl+S Salir Compra")},
                         {5, QStringLiteral("Ctrl+J Alta Ejemplar")},
                         {6, QStringLiteral("Ctrl+D Baja Ejemplar")}});
}

// ponModo shows this button only in Consulta, so leaving through it drops no lines still to be
// saved.
void frmAnadirCompra::btnSalir_Click() { accept(); }
