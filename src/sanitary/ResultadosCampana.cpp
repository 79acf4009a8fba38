/*
 * Shows the animals of one campaign with their positive marks, in an editing window and a
 * read-only one, each set up for four diseases. Both load the rows, the campaign's header and a
 * summary by the campaign_ number, which must be set before Form_Load. In the editing window a
 * flipped mark is passed on at once and the summary fetched again, while dates, product and
 * remarks wait for btnAceptar_Click. The generico switch, true for tuberculosis, adds columns and
 * controls in both windows.
 */
#include "sanitary/ResultadosCampana.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/Formularios.h"
#include "sanitary/Campanas.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

namespace {

using lookup::ColumnaLista;

// The values are window name, the word passed on when saving, the generico switch, the name of the
// exit button and the list window to refresh after saving. Tuberculosis has a null list, so its
// save refreshes no other window.
const DefinicionResultados kTuberculosis{"frmTuberculosisAcc", "", true, "cmdExit", nullptr};
const DefinicionResultados kBrucelosis{"frmBrucelosisAcc", "BRUCELOSIS", false, "cmdSalir", "frmBrucelosis"};
const DefinicionResultados kPerineumonia{"frmPerineumoniaAcc", "PERINEUMONIA", false, "btnSalir", "frmPerineumonia"};
const DefinicionResultados kLeucosis{"frmLeucosisAcc", "LEUCOSIS", false, "btnSalir", "frmLeucosis"};

// Shared by the two windows so that the mark is shown as a true/false column in both.
const ColumnaLista kPositivo{"Positivo", "Positivo", ColumnaLista::Tipo::VerdaderoFalso};

// Returns the CajaFecha type itself, not QDateEdit, because the callers need its ponFecha() and
// fecha() besides the usual date().
ui::CajaFecha* fechaCaja(const char* nombre, QWidget* padre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

QLineEdit* soloLectura(const char* nombre, QWidget* padre) {
  auto* c = ui::Caja(nombre, 0, padre);
  c->setReadOnly(true);
  return c;
}

// Shared by both windows. The percentage comes ready-made as text from Resumen, so the rule for
// it, including a campaign with no animals, stays in one place.
void ponResumen(const Resumen& r, QLineEdit* n, QLineEdit* p, QLineEdit* pc) {
  n->setText(QString::number(r.animales));
  p->setText(QString::number(r.positivos));
  pc->setText(r.porcentaje());
}

}  // namespace

VentanaResultados::VentanaResultados(const DefinicionResultados& def, QWidget* padre)
    : VentanaSanitaria(def.nombre, padre), def_(def) {
  QVector<ColumnaLista> cols;
  if (def.generico)
    cols = {{"Sigla", "Sigla"},   {"GMO.", "GUARISMO"}, {"Sexo", "Sexo"}, {"Nº", "Numero"},
            {"Nº Identificación", "NumeroIdentificacion"}, {"Nombre", "Nombre"}, kPositivo};
  else
    cols = {{"Sexo", "Sexo"}, {"Nº", "Numero"}, {"GMO.", "GUARISMO"}, {"Sigla", "Sigla"}, {"Nombre", "Nombre"},
            kPositivo};
  // The key column is fila: clave() returns it, and invierte() hands it to InviertePositivo to say
  // which animal changes.
  lista_ = new lookup::Lista("gridDesEjemplares", cols, QStringLiteral("fila"), this);
  lista_->setObjectName(QStringLiteral("dtaTuberculosis"));
  // The space bar has to be caught before the grid handles it, which eventFilter() does. Double
  // click works for the four diseases, with false so that the current row stays put.
  lista_->grid()->installEventFilter(this);
  connect(lista_, &lookup::Lista::dobleClic, this, [this] { invierte(false); });

  cmbFechaP_ = fechaCaja("cmbFechaP", this);
  cmbFechaComp_ = fechaCaja("cmbFechaComp", this);
  txtProducto_ = ui::Caja("txtProducto", 100, this);
  txtObservaciones_ = ui::Caja("txtObservaciones", 0, this);
  txtNumAnimales_ = soloLectura("txtNumAnimales", this);
  txtPositivos_ = soloLectura("txtPositivos", this);
  txtPorcentaje_ = soloLectura("txtPorcentaje", this);

  auto* cabecera = new QGridLayout;
  cabecera->addWidget(etiqueta(def.generico ? QStringLiteral("Fecha Campaña") : QStringLiteral("Fecha Prueba")), 0, 0);
  cabecera->addWidget(cmbFechaP_, 0, 1);
  cabecera->addWidget(etiqueta(QStringLiteral("Fecha Comprobación")), 0, 2);
  cabecera->addWidget(cmbFechaComp_, 0, 3);
  cabecera->addWidget(etiqueta(QStringLiteral("Producto")), 1, 0);
  cabecera->addWidget(txtProducto_, 1, 1, 1, 3);
  if (def.generico) cabecera->addWidget(etiqueta(QStringLiteral("Obervaciones")), 2, 0);
  // Without generico there is no label in this row, so the box starts at column 0 and spans four
  // columns instead of three. Either way it ends at column 3, and column 4 takes the spare width.
  cabecera->addWidget(txtObservaciones_, 2, def.generico ? 1 : 0, 1, def.generico ? 3 : 4);
  cabecera->setColumnStretch(4, 1);

  auto* resumen = new QHBoxLayout;
  resumen->addWidget(etiqueta(QStringLiteral("Número de Animales")));
  resumen->addWidget(txtNumAnimales_);
  resumen->addWidget(etiqueta(QStringLiteral("Número de Positivos")));
  resumen->addWidget(txtPositivos_);
  resumen->addWidget(etiqueta(QStringLiteral("% Positivos")));
  resumen->addWidget(txtPorcentaje_);
  resumen->addStretch();
  // The sort box exists just for a generico definition; CargaListaResultados() tests the pointer
  // to tell the two cases apart.
  if (def.generico) {
    cmbOrdenar_ = new QComboBox(this);
    cmbOrdenar_->setObjectName(QStringLiteral("cmbOrdenar"));
    cmbOrdenar_->addItems({QStringLiteral("Crotal"), QStringLiteral("Nº Identificación"), QStringLiteral("Guarismo")});
    cmbOrdenar_->setCurrentIndex(2);
    // The activated signal comes from a user's choice and not from setCurrentIndex(), so building
    // the window does not start a query. The preset index 2, Guarismo, takes effect with the first
    // load.
    connect(cmbOrdenar_, &QComboBox::activated, this, &VentanaResultados::OrdenaEjemplares);
    resumen->addWidget(etiqueta(QStringLiteral("Ordenar por:")));
    resumen->addWidget(cmbOrdenar_);
  }

  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton(def.salir, QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &VentanaResultados::btnAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* botones = new QHBoxLayout;
  if (def.generico) botones->addWidget(etiqueta(QStringLiteral("*Doble click o barra espaciadora para marcar/desmarcar positivo")));
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(salir);

  auto* v = new QVBoxLayout(this);
  v->addLayout(cabecera);
  v->addLayout(resumen);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(botones);
}

// A generico window replaces the starting values of the header with the stored ones. The others
// keep today's date in both date boxes and empty texts.
void VentanaResultados::Form_Load() {
  CargaListaResultados();
  if (def_.generico) MuestraCabecera();
  CalculaResumen();
}

// Picks the order by the visible text of the sort box, so these strings must match the ones added
// in the constructor. "Crotal" gives OrdenCampana::Crotal; without a sort box the order stays
// Ninguno. An unknown text leaves the current rows untouched.
void VentanaResultados::CargaListaResultados() {
  OrdenCampana o = OrdenCampana::Ninguno;
  if (cmbOrdenar_) {
    const QString t = cmbOrdenar_->currentText();
    if (t == QStringLiteral("Crotal")) o = OrdenCampana::Crotal;
    else if (t == QStringLiteral("Nº Identificación")) o = OrdenCampana::Identificacion;
    else if (t == QStringLiteral("Guarismo")) o = OrdenCampana::Guarismo;
    else return;
  }
  const Consulta c = ConsultaResultados(campana_, o);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

// Reruns the query alone: a new order changes neither the header nor the counts.
void VentanaResultados::OrdenaEjemplares() { CargaListaResultados(); }

void VentanaResultados::MuestraCabecera() {
  DatosCampana d;
  // If reading fails, the boxes keep what they showed.
  if (!Intenta([&] { d = LeeCampana(campana_); })) return;
  cmbFechaP_->ponFecha(d.fechaP);
  // A check date that is not valid is shown as today, and btnAceptar_Click passes on whatever this
  // box then holds. The test date goes through ponFecha() instead, without such a replacement.
  cmbFechaComp_->setDate(d.fechaComp.isValid() ? d.fechaComp : QDate::currentDate());
  txtProducto_->setText(d.producto);
  txtObservaciones_->setText(d.observaciones);
}

void VentanaResultados::CalculaResumen() {
  Resumen r;
  if (Intenta([&] { r = DameResumen(campana_); })) ponResumen(r, txtNumAnimales_, txtPositivos_, txtPorcentaje_);
}

// Flips the mark of the current animal and, if siguiente is set, goes on to the next. With 3 rows,
// from row 1 the test 2 < 3 moves to row 2; from row 2 the test 3 < 3 fails and the current index
// is cleared, so the last animal does not remain selected for another press.
void VentanaResultados::invierte(bool siguiente) {
  if (!lista_->hayFila()) return;
  const int fila = lista_->fila();
  // On failure it stops before refreshing or moving, so the user stays on the animal that was not
  // changed.
  if (!Intenta([&] { InviertePositivo(lista_->clave()); })) return;
  // Must come before the move, while the flipped animal is still the current row. Refreshing one
  // row also spares a full reload, which the position in the list might not survive.
  lista_->refrescaFila();
  if (siguiente) {
    if (fila + 1 < lista_->cuenta()) lista_->irA(fila + 1);
    else lista_->grid()->setCurrentIndex({});  // past the last row
  }
  // The counts are fetched again rather than adjusted by one, so they come from the same source as
  // at load time.
  CalculaResumen();
}

bool VentanaResultados::eventFilter(QObject* o, QEvent* e) {
  if (o == lista_->grid() && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    if (def_.generico) invierte(true);
    // Space is swallowed for the other diseases too, though it flips nothing there; this keeps the
    // grid's own reaction to the key from running.
    return true;
  }
  return VentanaSanitaria::eventFilter(o, e);
}

// Saves the header along with the disease's word. The test date is read with fecha(), the
// counterpart of ponFecha(), and the check date with the plain date(). If saving fails the window
// stays open and the typed values are not lost.
void VentanaResultados::btnAceptar_Click() {
  const bool ok = Intenta([&] {
    GuardaResultados(campana_, cmbFechaP_->fecha(), cmbFechaComp_->date(), txtProducto_->text(),
                     txtObservaciones_->text(), def_.palabra);
  });
  if (!ok) return;
  if (def_.listaEnfermedad)
    if (QWidget* l = forms::busca(QString::fromLatin1(def_.listaEnfermedad))) QMetaObject::invokeMethod(l, "refresca");
  close();
}

// Each class just ties a window name to its definition; the behaviour lives in VentanaResultados.
frmTuberculosisAcc::frmTuberculosisAcc(QWidget* padre) : VentanaResultados(kTuberculosis, padre) {}
frmBrucelosisAcc::frmBrucelosisAcc(QWidget* padre) : VentanaResultados(kBrucelosis, padre) {}
frmPerineumoniaAcc::frmPerineumoniaAcc(QWidget* padre) : VentanaResultados(kPerineumonia, padre) {}
frmLeucosisAcc::frmLeucosisAcc(QWidget* padre) : VentanaResultados(kLeucosis, padre) {}

// The read-only counterpart: it has no event filter and no double click handler, so marks cannot
// be flipped here. Aceptar and Salir both simply close it.
VentanaEjemplaresCampana::VentanaEjemplaresCampana(const char* nombre, bool generico, QWidget* padre)
    : VentanaSanitaria(nombre, padre), generico_(generico) {
  QVector<ColumnaLista> cols;
  if (generico)
    cols = {{"Sigla", "Sigla"},   {"GMO.", "GUARISMO"}, {"Sexo", "Sexo"}, {"Nº", "Numero"},
            {"Nº Identifiación", "NumeroIdentificacion"}, {"Nombre", "Nombre"}, kPositivo};
  else
    cols = {{"Sexo", "Sexo"}, {"Nº", "Numero"}, {"GMO.", "GUARISMO"}, {"Sigla", "Sigla"}, {"Nombre", "Nombre"},
            kPositivo};
  lista_ = new lookup::Lista("gridDesEjemplares", cols, QStringLiteral("fila"), this);
  lista_->setObjectName(QStringLiteral("dtaTuberculosis"));

  lblFechaP_ = soloLectura("lblFechaP", this);
  lblFechaC_ = soloLectura("lblFechaC", this);
  lblProducto_ = soloLectura("lblProducto", this);
  txtNumAnimales_ = soloLectura("txtNumAnimales", this);
  txtPositivos_ = soloLectura("txtPositivos", this);
  txtPorcentaje_ = soloLectura("txtPorcentaje", this);
  txtObservaciones_ = new QPlainTextEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setReadOnly(true);
  txtObservaciones_->setMaximumHeight(70);

  auto* cabecera = new QGridLayout;
  cabecera->addWidget(etiqueta(QStringLiteral("Fecha Prueba")), 0, 0);
  cabecera->addWidget(lblFechaP_, 0, 1);
  cabecera->addWidget(etiqueta(QStringLiteral("Fecha Comprobación")), 0, 2);
  cabecera->addWidget(lblFechaC_, 0, 3);
  cabecera->addWidget(etiqueta(QStringLiteral("Producto")), 0, 4);
  cabecera->addWidget(lblProducto_, 0, 5);
  cabecera->addWidget(etiqueta(QStringLiteral("Número de Animales")), 1, 0);
  cabecera->addWidget(txtNumAnimales_, 1, 1);
  cabecera->addWidget(etiqueta(QStringLiteral("Número de Positivos")), 1, 2);
  cabecera->addWidget(txtPositivos_, 1, 3);
  cabecera->addWidget(etiqueta(QStringLiteral("% Positivos")), 1, 4);
  cabecera->addWidget(txtPorcentaje_, 1, 5);
  cabecera->setColumnStretch(6, 1);

  auto* botones = new QHBoxLayout;
  if (generico) {
    auto* ver = boton("cmdVerEstadisticas", QStringLiteral("Ver Estadisticas"));
    connect(ver, &QPushButton::clicked, this, &VentanaEjemplaresCampana::cmdVerEstadisticas_Click);
    botones->addWidget(ver);
  }
  botones->addStretch();
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &QWidget::close);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  botones->addWidget(aceptar);
  botones->addWidget(salir);

  auto* v = new QVBoxLayout(this);
  v->addLayout(cabecera);
  v->addWidget(lista_->grid(), 1);
  v->addWidget(txtObservaciones_);
  v->addLayout(botones);
}

// refresca() brings the rows and the counts, and the header is read separately, so a later call to
// refresca() alone leaves the header as it was.
void VentanaEjemplaresCampana::Form_Load() {
  refresca();
  MuestraDatosCampana();
}

void VentanaEjemplaresCampana::refresca() {
  const Consulta c = ConsultaEjemplaresDeCampana(campana_, generico_);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
  DameResumen(campana_);
}

// The method has the same name as the free function it calls. Without the sanitary:: prefix the
// call would resolve to this method, which returns nothing.
void VentanaEjemplaresCampana::DameResumen(int campana) {
  Resumen r;
  if (Intenta([&] { r = sanitary::DameResumen(campana); })) ponResumen(r, txtNumAnimales_, txtPositivos_, txtPorcentaje_);
}

void VentanaEjemplaresCampana::MuestraDatosCampana() {
  DatosCampana d;
  if (!Intenta([&] { d = LeeCampana(campana_); })) return;
  // A date that is not valid is shown as blank here, whereas the editing window puts today in its
  // check date.
  lblFechaP_->setText(d.fechaP.isValid() ? d.fechaP.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  lblFechaC_->setText(d.fechaComp.isValid() ? d.fechaComp.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  lblProducto_->setText(d.producto);
  txtObservaciones_->setPlainText(d.observaciones);
}

// Hands the statistics window this campaign's number and sets editar to true; the button exists
// just when generico is true.
void VentanaEjemplaresCampana::cmdVerEstadisticas_Click() {
  abre(QStringLiteral("frmTuberculosisMultiple"), QStringLiteral("Ver Estadisticas"), [&](QWidget* w) {
    w->setProperty("editar", true);
    w->setProperty("campana", campana_);
  });
}

// The four windows differ in name and in the generico flag, which is true for tuberculosis alone
// and selects the wider columns, the statistics button and the variant of the query.
frmListaEjemTuberculosis::frmListaEjemTuberculosis(QWidget* padre)
    : VentanaEjemplaresCampana("frmListaEjemTuberculosis", true, padre) {}
frmListaEjemplaresBrucelosis::frmListaEjemplaresBrucelosis(QWidget* padre)
    : VentanaEjemplaresCampana("frmListaEjemplaresBrucelosis", false, padre) {}
frmListaEjemPerineumonia::frmListaEjemPerineumonia(QWidget* padre)
    : VentanaEjemplaresCampana("frmListaEjemPerineumonia", false, padre) {}
frmListaEjemLeucosis::frmListaEjemLeucosis(QWidget* padre)
    : VentanaEjemplaresCampana("frmListaEjemLeucosis", false, padre) {}

}  // namespace sanitary
