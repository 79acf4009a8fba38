/*
 * Lists the encierros, shows the details of the current one and starts the commands on it.
 * CargaEncierros fills the model and chooses a row; from then on a change of current row leads to
 * MuestraDatosEncierro, which fills the read-only boxes below the list. The searches only move the
 * current row. Adding, modifying and viewing the animals are handed to other forms, created by
 * name, given their data as properties and shown modally, while deletion is started here after a
 * question and followed by a reload.
 */
#include "bullfights/frmEncierros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/Encierros.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/FechaMascara.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace {


QLineEdit* cajaFecha(QLineEdit* c) {
  ui::PonMascaraFecha(c);
  c->setFixedWidth(110);
  return c;
}

}  // namespace

frmEncierros::frmEncierros(QWidget* padre) : VentanaMovimiento("frmEncierros", padre) {
  modelo_ = new db::ModeloTabla({{QStringLiteral("F. Encierro"), QStringLiteral("FechaTienta")},
                                 {QStringLiteral("F. Contrato"), QStringLiteral("FechaContrato")},
                                 {QStringLiteral("Empresario"), QStringLiteral("empresario")},
                                 {QStringLiteral("Precio"), QStringLiteral("Precio")}},
                                this);
  gridEncierros_ = rejilla("gridEncierros", modelo_);
  txtRepresentante_ = caja("txtRepresentante");
  txtSenal_ = caja("txtSenal");
  txtSenal_->setAlignment(Qt::AlignRight);
  txtFormaPago_ = caja("txtFormaPago");
  txtProvincia_ = caja("txtProvincia");
  txtLocalidad_ = caja("txtLocalidad");
  for (QLineEdit* c : {txtRepresentante_, txtSenal_, txtFormaPago_, txtProvincia_, txtLocalidad_}) c->setReadOnly(true);
  txtObservaciones_ = new QPlainTextEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setReadOnly(true);
  txtFEncierro_ = cajaFecha(caja("txtFEncierro"));
  txtFContrato_ = cajaFecha(caja("txtFContrato"));
  auto* btnBuscaFEncierro = boton("btnBuscaFEncierro", QStringLiteral("..."));
  auto* cmdBuscarFContrato = boton("cmdBuscarFContrato", QStringLiteral("..."));
  auto* cmdAnadir = boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdModificar = boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdEliminar = boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* cmdEjemplares = boton("cmdEjemplares", QStringLiteral("Ejemplares"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  for (QPushButton* b : {btnBuscaFEncierro, cmdBuscarFContrato, cmdAyuda}) b->setFixedWidth(32);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo);
  arriba->addStretch();
  arriba->addWidget(cmdAyuda);
  arriba->addWidget(btnSalir);

  auto* busquedas = new QHBoxLayout;
  const auto busqueda = [&](const QString& rotulo, QLineEdit* c, QPushButton* b) {
    busquedas->addWidget(etiqueta(rotulo));
    busquedas->addWidget(c);
    busquedas->addWidget(b);
    busquedas->addSpacing(24);
  };
  busqueda(QStringLiteral("BUSCAR F. ENCIERRO:"), txtFEncierro_, btnBuscaFEncierro);
  busqueda(QStringLiteral("BUSCAR F. CONTRATO:"), txtFContrato_, cmdBuscarFContrato);
  busquedas->addStretch();

  auto* datos = new QGroupBox(QStringLiteral("Datos del encierro"), this);
  auto* form = new QGridLayout(datos);
  // Each pair of label and box takes two grid columns: c = 1 puts the label in column 2 and the
  // box in 3. Hence the stretch goes to columns 1 and 3, and Observaciones spans three columns
  // from 1 to end level with the second pair.
  const auto fila = [&](int f, int c, const QString& rotulo, QWidget* w) {
    form->addWidget(etiqueta(rotulo), f, c * 2);
    form->addWidget(w, f, c * 2 + 1);
  };
  fila(0, 0, QStringLiteral("Representante"), txtRepresentante_);
  fila(0, 1, QStringLiteral("Señal"), txtSenal_);
  fila(1, 0, QStringLiteral("Forma de pago del resto"), txtFormaPago_);
  fila(1, 1, QStringLiteral("Provincia"), txtProvincia_);
  fila(2, 1, QStringLiteral("Localidad"), txtLocalidad_);
  form->addWidget(etiqueta(QStringLiteral("Observaciones")), 3, 0, Qt::AlignTop);
  form->addWidget(txtObservaciones_, 3, 1, 1, 3);
  form->setColumnStretch(1, 1);
  form->setColumnStretch(3, 1);

  auto* comandos = new QHBoxLayout;
  comandos->addStretch();
  for (QPushButton* b : {cmdAnadir, cmdModificar, cmdEliminar, cmdEjemplares}) comandos->addWidget(b);

  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addLayout(busquedas);
  v->addWidget(gridEncierros_, 3);
  v->addWidget(datos, 2);
  v->addLayout(comandos);

  // A view gets a new selection model when another model is set on it, so this connection must be
  // made after modelo_ is in place and would have to be repeated after a change of model.
  connect(gridEncierros_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { MuestraDatosEncierro(); });
  connect(btnBuscaFEncierro, &QPushButton::clicked, this, &frmEncierros::btnBuscaFEncierro_Click);
  connect(cmdBuscarFContrato, &QPushButton::clicked, this, &frmEncierros::cmdBuscarFContrato_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &frmEncierros::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &frmEncierros::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmEncierros::cmdEliminar_Click);
  connect(cmdEjemplares, &QPushButton::clicked, this, &frmEncierros::cmdEjemplares_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmEncierros::cmdAyuda_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
  ui::OrdenaTabulador(this);
}

void frmEncierros::Form_Load() {
  // Enter moves on
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaEncierros();
}

// posicionaEn is the id of an encierro, not a row. With ids 12, 30 and 7 in the list, 30 gives row
// 1; an id that is not there, or one that is not positive, gives row 0. After a database error the
// function ends before it moves the current row or refreshes the details.
void frmEncierros::CargaEncierros(qint64 posicionaEn) {
  try {
    modelo_->carga(bullfights::ListaEncierros());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  gridEncierros_->resizeColumnsToContents();
  gridEncierros_->horizontalHeader()->setStretchLastSection(true);
  int fila = 0;
  if (posicionaEn > 0)
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (modelo_->valor(i, QStringLiteral("A_Tientas")).toLongLong() == posicionaEn) fila = i;
  movements::PonFila(gridEncierros_, fila);
  // Called directly because PonFila need not change the current row, for example when the list is
  // empty; currentRowChanged would then not fire and the boxes would keep the data of an encierro
  // no longer listed.
  MuestraDatosEncierro();
}

// Reads the id from the A_Tientas column of the current row and returns -1 when there is none. The
// commands that use it test rowCount() first, so an empty list does not reach them with that
// value.
qint64 frmEncierros::encierroActual() const {
  const int f = movements::FilaActual(gridEncierros_);
  return f < 0 ? -1 : modelo_->valor(f, QStringLiteral("A_Tientas")).toLongLong();
}

void frmEncierros::MuestraDatosEncierro() {
  const int f = movements::FilaActual(gridEncierros_);
  if (f < 0) {
    for (QLineEdit* c : {txtRepresentante_, txtSenal_, txtFormaPago_, txtProvincia_, txtLocalidad_}) c->clear();
    txtObservaciones_->clear();
    return;
  }
  const auto campo = [&](const char* n) { return core::TextoDeValor(modelo_->valor(f, QString::fromLatin1(n))); };
  try {
    // The observations come from a call of their own, the other boxes from the row already loaded.
    // A database error here is shown and does not stop the rest from being filled.
    txtObservaciones_->setPlainText(bullfights::ObservacionesEncierro(encierroActual()));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  txtFormaPago_->setText(campo("FormaPagoResto"));
  txtSenal_->setText(campo("SenalEuros"));
  txtLocalidad_->setText(campo("Localidad"));
  txtProvincia_->setText(campo("Provincia"));
  txtRepresentante_->setText(campo("representante"));
}

// campo names the date column to look in. A date that cannot be read ends the search with the text
// still in the box, where it can be corrected. Otherwise the list goes to its first row, then to
// the match if there is one, so a search without result ends on row 0.
void frmEncierros::busca(QLineEdit* caja, const char* campo) {
  QDate fecha;
  if (!ui::LeeFechaMascara(caja, QStringLiteral("Fecha buscada"), fecha)) return;
  if (modelo_->rowCount() > 0) {
    movements::PonFila(gridEncierros_, 0);
    const int f = bullfights::BuscaFechaEncierro(modelo_->datos(), QString::fromLatin1(campo), fecha);
    if (f >= 0) movements::PonFila(gridEncierros_, f);
  }
  caja->clear();
}

void frmEncierros::btnBuscaFEncierro_Click() { busca(txtFEncierro_, "FechaTienta"); }
void frmEncierros::cmdBuscarFContrato_Click() { busca(txtFContrato_, "FechaContrato"); }

void frmEncierros::cmdAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmEncierroEditar"));
  if (!w) return forms::noDisponible(QStringLiteral("Añadir encierro"));
  // setProperty() finds the member by this text: the name must match a Q_PROPERTY of the form,
  // otherwise Qt adds a dynamic property and the member keeps its value. No idEncierro is given
  // here, so the new form starts with its default of 0.
  w->setProperty("situacion", QStringLiteral("ALTA"));
  forms::muestraModal(w);
}

void frmEncierros::cmdModificar_Click() {
  if (modelo_->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay encierros disponibles"));
  QWidget* w = forms::crea(QStringLiteral("frmEncierroEditar"));
  if (!w) return forms::noDisponible(QStringLiteral("Modificar encierro"));
  w->setProperty("idEncierro", encierroActual());
  w->setProperty("situacion", QStringLiteral("EDICION"));
  forms::muestraModal(w);
}

void frmEncierros::cmdEjemplares_Click() {
  if (modelo_->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay ejemplares en el encierro"));
  QWidget* w = forms::crea(QStringLiteral("frmVerEjemplaresEncierro"));
  if (!w) return forms::noDisponible(QStringLiteral("Ejemplares del encierro"));
  w->setProperty("idEncierro", encierroActual());
  forms::muestraModal(w);
}

void frmEncierros::cmdEliminar_Click() {
  if (modelo_->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay encierros a eliminar"));
  const dlg::Respuesta r = dlg::dialogos().mensaje({g::tituloAplicacion,
                                                    QStringLiteral("¿Esta seguro de querer eliminar este encierro?"),
                                                    dlg::Botones::SiNo, dlg::Icono::Informacion});
  if (r != dlg::Respuesta::Si) return;
  // Only an explicit yes gets this far. A failed deletion is reported, and the list is reloaded in
  // either case, so that it follows what the database holds after the attempt.
  try {
    bullfights::EliminaEncierro(encierroActual());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  CargaEncierros();
}

void frmEncierros::cmdAyuda_Click() {
  const QStringList lineas = {QStringLiteral("Ctrl+A Alta"), QStringLiteral("Ctrl+B Baja"),
                              QStringLiteral("Ctrl+E Editar")};
  QWidget* w = forms::crea(QStringLiteral("frmAyuda"));
  if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
  w->setProperty("lineas", lineas);
  // The texts go over twice, as the property lineas and into labels named Ayuda_0, Ayuda_1 and
  // Ayuda_2. A label that the form does not have is skipped.
  for (int i = 0; i < lineas.size(); ++i)
    if (auto* l = w->findChild<QLabel*>(QStringLiteral("Ayuda_%1").arg(i))) l->setText(lineas[i]);
  forms::muestraModal(w);
}

// The control letters are tested before the focus is looked at, and must be kept in step with the
// lines in cmdAyuda_Click. They return true even when the command ends at once, for instance on an
// empty list. Enter is taken only in the two date boxes, where it starts the search.
bool frmEncierros::tecla(QKeyEvent* k, QWidget* foco) {
  switch (movements::LetraControl(k)) {
    case 'A': cmdAnadir_Click(); return true;
    case 'B': cmdEliminar_Click(); return true;
    case 'E': cmdModificar_Click(); return true;
    default: break;
  }
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    if (foco == txtFEncierro_) btnBuscaFEncierro_Click();
    else if (foco == txtFContrato_) cmdBuscarFContrato_Click();
    else return false;  // it moves on
    return true;
  }
  return false;
}
