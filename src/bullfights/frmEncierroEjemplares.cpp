/*
 * Edits the animals of one encierro in memory and hands them over for saving when Grabar is
 * pressed. Form_Load fills the candidates and, for an encierro being edited, the chosen list with
 * the animals it already holds. The chosen animals live twice, in filas_ and in gridMover_, row
 * for row, so an addition or removal must touch both. actual_ marks the row whose data the text
 * boxes show, and edits there go straight into that element of filas_. Stored animals taken out
 * wait in quitados_ until the save.
 */
#include "bullfights/frmEncierroEjemplares.h"

#include <QCheckBox>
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

#include "bullfights/Lidias.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/OrdenTabulador.h"

using bullfights::EjemplarEncierro;
using bullfights::OrdenCandidatos;

frmEncierroEjemplares::frmEncierroEjemplares(QWidget* padre) : VentanaMovimiento("frmEncierroEjemplares", padre) {
  modelo_ = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("CodGen")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nº Identificacion"), QStringLiteral("NumeroIdentificacion")}},
                                this);
  gridEncierros_ = rejilla("gridEncierros", modelo_);
  gridMover_ = new QTableWidget(this);
  gridMover_->setObjectName(QStringLiteral("gridMover"));
  gridMover_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridMover_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridMover_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridMover_->verticalHeader()->hide();

  txtBuscaNombre_ = caja("txtBuscaNombre");
  txtBuscaNumero_ = caja("txtBuscaNumero", 3);
  txtCrotal_ = caja("txtCrotal", 4);
  auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
  auto* btnBuscaNumero = boton("btnBuscaNumero", QStringLiteral("..."));
  auto* btnBuscarCrotal = boton("btnBuscarCrotal", QStringLiteral("..."));
  auto* cmdPasar = boton("cmdPasar", QStringLiteral("Pasar"));
  auto* cmdBaja = boton("cmdBaja", QStringLiteral("Baja"));
  txtDocumSanitario_ = caja("txtDocumSanitario", 20);
  txtDestino_ = caja("txtDestino", 30);
  txtDestino_->setEnabled(false);
  cmdSelecExplotacion_ = boton("cmdSelecExplotacion", QStringLiteral("..."));
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
  txtObservaciones_ = caja("txtObservaciones");
  auto* btnGrabar = boton("btnGrabar", QStringLiteral("Grabar"));
  cmdCancelar_ = boton("cmdCancelar", QStringLiteral("Cancelar"));
  cmdSalir_ = boton("cmdSalir", QStringLiteral("Salir"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  lblDocum_ = etiqueta(QStringLiteral("Nº del Docum. Sanitario"));
  lblDestino_ = etiqueta(QStringLiteral("Nº de Exp. Destino"));
  for (QPushButton* b : {btnBuscaNombre, btnBuscaNumero, btnBuscarCrotal, cmdSelecExplotacion_}) b->setFixedWidth(32);

  auto* arriba = new QHBoxLayout;
  auto* logo = etiqueta(QString(), "imgLogo");
  arriba->addWidget(logo);
  arriba->addStretch();
  arriba->addWidget(btnSalir);

  auto* buscar = new QGroupBox(QStringLiteral("Buscar Por:"), this);
  auto* hb = new QHBoxLayout(buscar);
  const auto busqueda = [&](const QString& rotulo, QLineEdit* c, QPushButton* b, int ancho) {
    hb->addWidget(etiqueta(rotulo));
    c->setMaximumWidth(ancho);
    hb->addWidget(c);
    hb->addWidget(b);
    hb->addSpacing(16);
  };
  busqueda(QStringLiteral("Nombre"), txtBuscaNombre_, btnBuscaNombre, 220);
  busqueda(QStringLiteral("Número"), txtBuscaNumero_, btnBuscaNumero, 60);
  busqueda(QStringLiteral("Crotal"), txtCrotal_, btnBuscarCrotal, 70);
  hb->addStretch();

  auto* pasar = new QVBoxLayout;
  pasar->addStretch();
  pasar->addWidget(cmdPasar);
  pasar->addWidget(cmdBaja);
  pasar->addStretch();
  auto* listas = new QHBoxLayout;
  listas->addWidget(gridEncierros_, 1);
  listas->addLayout(pasar);
  listas->addWidget(gridMover_, 1);

  auto* datos = new QGridLayout;
  datos->addWidget(lblDocum_, 0, 0);
  datos->addWidget(txtDocumSanitario_, 0, 1);
  datos->addWidget(lblDestino_, 0, 2);
  auto* destino = new QHBoxLayout;
  destino->addWidget(txtDestino_, 1);
  destino->addWidget(cmdSelecExplotacion_);
  datos->addLayout(destino, 0, 3);
  datos->addWidget(ckDeclarado_, 0, 4);
  datos->addWidget(etiqueta(QStringLiteral("Observaciones")), 1, 0);
  datos->addWidget(txtObservaciones_, 1, 1, 1, 4);
  datos->setColumnStretch(1, 1);
  datos->setColumnStretch(3, 1);

  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnGrabar);
  pie->addWidget(cmdCancelar_);
  pie->addWidget(cmdSalir_);

  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(buscar);
  v->addLayout(listas, 1);
  v->addLayout(datos);
  v->addLayout(pie);

  connect(btnBuscaNombre, &QPushButton::clicked, this, &frmEncierroEjemplares::btnBuscaNombre_Click);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmEncierroEjemplares::btnBuscaNumero_Click);
  connect(btnBuscarCrotal, &QPushButton::clicked, this, &frmEncierroEjemplares::btnBuscarCrotal_Click);
  connect(cmdPasar, &QPushButton::clicked, this, &frmEncierroEjemplares::PasaEjemplar);
  connect(gridEncierros_, &QTableView::doubleClicked, this, &frmEncierroEjemplares::PasaEjemplar);
  connect(cmdBaja, &QPushButton::clicked, this, &frmEncierroEjemplares::cmdBaja_Click);
  connect(gridMover_, &QTableWidget::cellClicked, this, [this](int f) { SeleccionaFila(f); });
  connect(cmdSelecExplotacion_, &QPushButton::clicked, this, &frmEncierroEjemplares::cmdSelecExplotacion_Click);
  connect(btnGrabar, &QPushButton::clicked, this, &frmEncierroEjemplares::btnGrabar_Click);
  for (QPushButton* b : {cmdCancelar_, cmdSalir_, btnSalir}) connect(b, &QPushButton::clicked, this, &QWidget::close);

  // textChanged fires for setText() and clear() as well as for typing. The handler therefore does
  // nothing while a row is being loaded, or while no row is current, since filas_[-1] would be out
  // of range.
  connect(txtDocumSanitario_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (cargandoFila_ || actual_ < 0) return;
    filas_[actual_].documSanitario = t;
    pintaFila(actual_);
  });
  connect(txtObservaciones_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (cargandoFila_ || actual_ < 0) return;
    filas_[actual_].observaciones = t;
    pintaFila(actual_);
  });
  connect(txtDestino_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (cargandoFila_ || actual_ < 0) return;
    EjemplarEncierro& e = filas_[actual_];
    e.destino = t;
    // The farm's name, municipality and province must already be in these members when the text of
    // txtDestino_ changes, because this is the moment they are copied into the row. They are
    // emptied afterwards so that a later change of destination cannot pick up the details of an
    // earlier one.
    e.nombreExplotacion = nombreExplotacion;
    e.municipioExplotacion = municipioExplotacion;
    e.idProvincia = idProvincia;
    nombreExplotacion.clear();
    municipioExplotacion.clear();
    idProvincia.clear();
    pintaFila(actual_);
  });
  ui::OrdenaTabulador(this);
}

// PreparaGridMover empties filas_ and sets up the columns, so it has to run before
// CargaEjemplaresEncierro adds rows; the other way round the stored animals would vanish from the
// list.
void frmEncierroEjemplares::Form_Load() {
  CargaEjemplaresDisponibles();
  PreparaGridMover();
  if (situacion == QLatin1String("EDICION")) {
    CargaEjemplaresEncierro();
    MuestraDatosMovimiento(false);
  } else {
    MuestraDatosMovimiento(true);
  }
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmEncierroEjemplares::CargaEjemplaresDisponibles(OrdenCandidatos orden) {
  try {
    modelo_->carga(bullfights::CandidatosEncierro(g::idGanaderia, orden));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  gridEncierros_->resizeColumnsToContents();
  movements::PonFila(gridEncierros_, 0);
}

void frmEncierroEjemplares::PreparaGridMover() {
  static const QStringList titulos = {QString(),
                                      QStringLiteral("Cod. Genealógico"),
                                      QStringLiteral("Nombre"),
                                      QStringLiteral("F. Nacimiento"),
                                      QStringLiteral("idExplotaciones"),
                                      QStringLiteral("DocumSanitario"),
                                      QStringLiteral("ExplotacionDest"),
                                      QStringLiteral("Reproductor"),
                                      QStringLiteral("nombreExplotacion"),
                                      QStringLiteral("municipioExplotacion"),
                                      QStringLiteral("idProvincia"),
                                      QStringLiteral("Observaciones")};
  // clear() drops the items and the header texts but keeps the table's dimensions, hence the
  // explicit setRowCount(0) and the labels set again below. The columns have to exist before a
  // resize mode can be given to sections 1 to 3.
  gridMover_->clear();
  gridMover_->setRowCount(0);
  gridMover_->setColumnCount(titulos.size());
  gridMover_->setHorizontalHeaderLabels(titulos);
  // Code and birth date whole, the name takes the rest.
  QHeaderView* cabecera = gridMover_->horizontalHeader();
  cabecera->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  cabecera->setSectionResizeMode(2, QHeaderView::Stretch);
  cabecera->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  // Only columns 1 to 3 are seen. The hidden ones are still filled by pintaFila, and cmdBaja_Click
  // reads the animal's id from column 0.
  for (int c : {0, 4, 5, 6, 7, 8, 9, 10, 11}) gridMover_->setColumnHidden(c, true);
  filas_.clear();
  actual_ = -1;
}

void frmEncierroEjemplares::pintaFila(int fila) {
  const EjemplarEncierro& e = filas_[fila];
  // The position in this list is the column number, so it must follow the order of titulos in
  // PreparaGridMover: twelve values for twelve columns, with codGen at 1 and observaciones at 11.
  const QStringList valores = {QString::number(e.idFicha), e.codGen, e.nombre,
                               e.nacimiento,
                               e.idExplotacion, e.documSanitario, e.destino,
                               e.reproductor ? QStringLiteral("Verdadero") : QStringLiteral("Falso"),
                               e.nombreExplotacion, e.municipioExplotacion, e.idProvincia, e.observaciones};
  for (int c = 0; c < valores.size(); ++c) {
    auto* item = gridMover_->item(fila, c);
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      gridMover_->setItem(fila, c, item);
    }
    item->setText(valores[c]);
  }
  gridMover_->item(fila, 0)->setData(Qt::UserRole, e.idFicha);
}

void frmEncierroEjemplares::anadeFila(const EjemplarEncierro& e) {
  filas_ << e;
  gridMover_->setRowCount(filas_.size());
  pintaFila(filas_.size() - 1);
}

void frmEncierroEjemplares::CargaEjemplaresEncierro() {
  try {
    for (const EjemplarEncierro& e : bullfights::EjemplaresEncierro(idEncierro)) {
      anadeFila(e);
      // Remembers which ids came from the database. cmdBaja_Click asks before removing one of
      // these and notes it for the save; an animal added in this session is simply dropped.
      guardados_.insert(e.idFicha);
    }
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

// True shows the fields of the exit and Cancelar; false hides them and shows Salir instead.
// Observaciones is not in the group, so it can be edited in both cases.
void frmEncierroEjemplares::MuestraDatosMovimiento(bool visible) {
  cmdSalir_->setVisible(!visible);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdCancelar_, lblDocum_, txtDocumSanitario_, lblDestino_,
                                                    txtDestino_, cmdSelecExplotacion_, ckDeclarado_})
    w->setVisible(visible);
}

// Runs from the Pasar button and from a double click on a candidate. The animal is copied and not
// taken off the candidates, so the id check below is what keeps it from being added twice.
void frmEncierroEjemplares::PasaEjemplar() {
  const int f = movements::FilaActual(gridEncierros_);
  if (f < 0) return;
  const EjemplarEncierro e = bullfights::EjemplarDeCandidato(modelo_->datos(), f);
  for (const EjemplarEncierro& ya : filas_)
    if (ya.idFicha == e.idFicha) {
      core::MuestraInformacion(QStringLiteral("El ejemplar ya está incluido en el encierro"));
      return;
    }
  // An animal removed earlier and now passed back must not stay on the removal list, or the save
  // would be told both to keep it and to take it out.
  quitados_.removeAll(e.idFicha);
  anadeFila(e);
  SeleccionaFila(filas_.size() - 1);
}

void frmEncierroEjemplares::SeleccionaFila(int fila) {
  if (fila < 0 || fila >= filas_.size()) return;
  actual_ = fila;
  gridMover_->selectRow(fila);
  const EjemplarEncierro& e = filas_[fila];
  // Without the flag, setText() on txtDestino_ could run its handler with actual_ already on this
  // row, and the three farm members emptied below would overwrite the details stored in it.
  cargandoFila_ = true;
  nombreExplotacion.clear();
  municipioExplotacion.clear();
  idProvincia.clear();
  txtDestino_->setText(e.destino);
  txtDocumSanitario_->setText(e.documSanitario);
  txtObservaciones_->setText(e.observaciones);
  cargandoFila_ = false;
}

void frmEncierroEjemplares::cmdBaja_Click() {
  if (filas_.isEmpty()) return;
  // After a removal actual_ is -1 while the grid may still have a current row; that row is then
  // used, so Baja can be pressed again without a click in between. With neither, the index is -1
  // and nothing happens.
  const int fila = actual_ >= 0 ? actual_ : gridMover_->currentRow();
  if (fila < 0 || fila >= filas_.size()) return;
  const qint64 id = gridMover_->item(fila, 0)->data(Qt::UserRole).toLongLong();
  // A stored animal leaves the encierro when it is saved, after a question.
  if (guardados_.contains(id)) {
    if (!core::PreguntaSiNo(bullfights::PreguntaQuitarEjemplarEncierro(id))) return;
    quitados_ << id;
  }
  filas_.remove(fila);
  gridMover_->removeRow(fila);
  // The rows below have moved up: after removing row 1 of three, the old row 2 is now row 1.
  // Keeping actual_ at 1 would send the next edit to that other animal.
  actual_ = -1;
  cargandoFila_ = true;
  for (QLineEdit* c : {txtDestino_, txtDocumSanitario_, txtObservaciones_}) c->clear();
  cargandoFila_ = false;
}

// Passes this form as receptor to the chooser. Once that returns, the candidates are reloaded
// without an order, which puts their list back on its first row.
void frmEncierroEjemplares::cmdSelecExplotacion_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
  if (!w) return forms::noDisponible(QStringLiteral("Procedencia/Destino"));
  w->setProperty("origen", QStringLiteral("Encierro"));
  w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
  forms::muestraModal(w);
  CargaEjemplaresDisponibles();
}

// Shared by the three searches. The list is reloaded in the order that goes with the search, and
// buscar returns an index into that same data, which serves as the grid row; a negative one means
// no match and leaves the first row current. The box is emptied in either case.
void frmEncierroEjemplares::busca(QLineEdit* caja, OrdenCandidatos orden,
                                  int (*buscar)(const db::Snapshot&, const QString&)) {
  CargaEjemplaresDisponibles(orden);
  if (modelo_->rowCount() > 0) {
    const int f = buscar(modelo_->datos(), caja->text());
    if (f >= 0) movements::PonFila(gridEncierros_, f);
  }
  caja->clear();
}

void frmEncierroEjemplares::btnBuscaNombre_Click() {
  busca(txtBuscaNombre_, OrdenCandidatos::Nombre, bullfights::BuscaCandidatoNombre);
}
void frmEncierroEjemplares::btnBuscaNumero_Click() {
  busca(txtBuscaNumero_, OrdenCandidatos::Numero, bullfights::BuscaCandidatoNumero);
}
void frmEncierroEjemplares::btnBuscarCrotal_Click() {
  busca(txtCrotal_, OrdenCandidatos::Crotal, bullfights::BuscaCandidatoCrotal);
}

bool frmEncierroEjemplares::tecla(QKeyEvent* k, QWidget* foco) {
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
  if (foco == txtBuscaNombre_) btnBuscaNombre_Click();
  else if (foco == txtBuscaNumero_) btnBuscaNumero_Click();
  else if (foco == txtCrotal_) btnBuscarCrotal_Click();
  else return false;
  return true;
}

void frmEncierroEjemplares::btnGrabar_Click() {
  const QDate fecha = QDate::fromString(fechaencierro, QStringLiteral("yyyy-MM-dd"));
  try {
    // The whole of filas_ is handed over, stored and new animals alike, plus the removed ids; the
    // declaration mark is a single value for all of them. Both handlers return before close(), so
    // after a failure the form stays open with the entries and the removals still in memory for
    // another attempt.
    bullfights::GrabaEjemplaresEncierro(idEncierro, fecha, filas_, ckDeclarado_->isChecked(), g::idGanaderia,
                                        quitados_);
  } catch (const bullfights::DatoErroneo& e) {
    core::MuestraInformacion(e.mensaje);
    return;
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se han podido guardar los ejemplares del encierro: ") + e.mensaje());
    return;
  }
  close();
}
