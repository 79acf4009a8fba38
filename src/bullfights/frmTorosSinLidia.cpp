/*
 * Lists the animals that can be put in a bullfight and passes the chosen one to whichever bull
 * form is open. Form_Load copies the filter from the globals, construye runs the query for the
 * current check boxes, and each search rebuilds the list in its own order before moving to a row.
 * Accepting reads the chosen animal from the database and gives it to the bull form; Salir tells
 * that form to clear its animal instead.
 */
#include "bullfights/frmTorosSinLidia.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/FormToro.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"

namespace bf = bullfights;

namespace {

// Finds the open bull form that receives the animal, trying frmLidiasGrandes2 before
// frmLidiasGrandes3. The result can be null when neither is open, so callers must test it.
bf::FormToro* receptor() {
  if (auto* f = forms::busca<bf::FormToro>(QStringLiteral("frmLidiasGrandes2"))) return f;
  return forms::busca<bf::FormToro>(QStringLiteral("frmLidiasGrandes3"));
}

}  // namespace

frmTorosSinLidia::frmTorosSinLidia(QWidget* padre) : Ventana("frmTorosSinLidia", padre) {
  setWindowTitle(QStringLiteral("Toros sin Lidia"));
  lista_ = new lookup::Lista("gridToros",
                             {{QStringLiteral("SIGLA"), QStringLiteral("Sigla")},
                              {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                              {QStringLiteral("Nº"), QStringLiteral("NumeroTres")},
                              {QStringLiteral("GUARISMO"), QStringLiteral("Guarismo")},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                              {QStringLiteral("F.NTO"), QStringLiteral("FechaNacimiento")},
                              {QStringLiteral("NUMERO MADRE"), QStringLiteral("NumeroM")},
                              {QStringLiteral("NOMBRE MADRE"), QStringLiteral("NombreMadre")}},
                             QStringLiteral("A_Fichas"), this);
  ckMuertos_ = new QCheckBox(QStringLiteral("Mostrar también los ejemplares muertos"), this);
  ckMuertos_->setObjectName(QStringLiteral("ckMuertos"));
  chkMostrarGenealogicos_ = new QCheckBox(QStringLiteral("Mostrar solo ejemplares genealógicos"), this);
  chkMostrarGenealogicos_->setObjectName(QStringLiteral("chkMostrarGenealogicos"));
  txtBuscaNumero_ = caja("txtBuscaNumero", 3);
  txtBuscaNombre_ = caja("txtBuscaNombre", 15);
  auto* btnBuscaNumero = boton("btnBuscaNumero", QStringLiteral("..."));
  auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* busca = new QGroupBox(QStringLiteral("Localizar Ejemplar"), this);
  auto* gb = new QGridLayout(busca);
  gb->addWidget(etiqueta(QStringLiteral("Número")), 0, 0);
  gb->addWidget(txtBuscaNumero_, 0, 1);
  gb->addWidget(btnBuscaNumero, 0, 2);
  gb->addWidget(etiqueta(QStringLiteral("Nombre")), 0, 3);
  gb->addWidget(txtBuscaNombre_, 0, 4);
  gb->addWidget(btnBuscaNombre, 0, 5);
  auto* opciones = new QHBoxLayout;
  opciones->addWidget(ckMuertos_);
  opciones->addWidget(chkMostrarGenealogicos_);
  opciones->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdExit);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(opciones);
  v->addWidget(busca);
  v->addLayout(pie);

  connect(ckMuertos_, &QCheckBox::clicked, this, &frmTorosSinLidia::ckMuertos_Click);
  connect(chkMostrarGenealogicos_, &QCheckBox::clicked, this, &frmTorosSinLidia::chkMostrarGenealogicos_Click);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmTorosSinLidia::btnBuscaNumero_Click);
  connect(btnBuscaNombre, &QPushButton::clicked, this, &frmTorosSinLidia::btnBuscaNombre_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmTorosSinLidia::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmTorosSinLidia::cmdExit_Click);
  // A double click on a row does the same as Aceptar.
  connect(lista_, &lookup::Lista::dobleClic, this, &frmTorosSinLidia::cmdAceptar_Click);
  dimensiona(1.5, 1.5);
}

// The filter is copied once, so later rebuilds keep using these values even if the globals change
// while the window is open.
void frmTorosSinLidia::Form_Load() {
  opcion = g::opcionListaAnimales;
  numero = g::numeroListaAnimales;
  sexo = g::sexoListaAnimales;
  // With a nonzero opcion no order is requested; with zero the list is ordered by Guarismo. The
  // close is queued so that it runs from the event loop after Form_Load has returned, not in the
  // middle of loading.
  if (!construye(opcion ? bf::OrdenToros::Ninguno : bf::OrdenToros::Guarismo))
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The genealogical box wins over the dead animals box. The two click handlers untick each other's
// box, so both should not stay ticked after a click.
bf::ListaToros frmTorosSinLidia::modo() const {
  if (chkMostrarGenealogicos_->isChecked()) return bf::ListaToros::Genealogicos;
  return ckMuertos_->isChecked() ? bf::ListaToros::Muertos : bf::ListaToros::Vivos;
}

// Refills the list and says whether the window should stay open. True does not promise rows: an
// empty genealogical list also returns true, after a message, so the user can untick the box and
// go back to the other animals. Only an empty list in the other two modes returns false.
bool frmTorosSinLidia::construye(bf::OrdenToros orden) {
  db::Params p;
  lista_->consulta(bf::ConsultaCandidatos(modo(), opcion, numero, sexo, g::idGanaderia, orden, p), p);
  if (lista_->cuenta() > 0) return true;
  if (modo() == bf::ListaToros::Genealogicos) {
    core::MuestraInformacion(QStringLiteral("No tiene animales genealógicos que lidiar."));
    return true;
  }
  core::MuestraInformacion(QStringLiteral("No tiene ningun animal sin lidia"));
  return false;
}

void frmTorosSinLidia::ckMuertos_Click() {
  // setChecked does not emit clicked, so unticking the other box here does not run its handler and
  // the query runs once.
  if (ckMuertos_->isChecked()) chkMostrarGenealogicos_->setChecked(false);
  if (!construye(opcion ? bf::OrdenToros::Ninguno : bf::OrdenToros::Guarismo)) close();
}

void frmTorosSinLidia::chkMostrarGenealogicos_Click() {
  if (chkMostrarGenealogicos_->isChecked()) ckMuertos_->setChecked(false);
  const bool genealogicos = chkMostrarGenealogicos_->isChecked();
  // Ticking the box always asks for Guarismo order. Unticking it returns to the rule used at load:
  // with opcion 2 the order is Ninguno, with opcion 0 it is Guarismo.
  if (!construye(genealogicos || !opcion ? bf::OrdenToros::Guarismo : bf::OrdenToros::Ninguno)) close();
}

// Looks for an equal name first, and only then for one that begins with the text; if both fail it
// goes to the first row. An empty box or an empty list skips the search and leaves the rows as
// they are.
void frmTorosSinLidia::btnBuscaNombre_Click() {
  const QString texto = txtBuscaNombre_->text();
  if (!texto.isEmpty() && lista_->cuenta() > 0) {
    // The rebuild must come before the search, because the row numbers that busca returns belong
    // to the new order.
    construye(bf::OrdenToros::Nombre);
    int f = lista_->busca(QStringLiteral("Nombre"), texto, lookup::Busqueda::Igual);
    if (f < 0) f = lista_->busca(QStringLiteral("Nombre"), texto, lookup::Busqueda::Empieza);
    lista_->irA(f < 0 ? 0 : f);
  }
  txtBuscaNombre_->clear();
}

void frmTorosSinLidia::btnBuscaNumero_Click() {
  if (lista_->cuenta() > 0) {
    construye(bf::OrdenToros::Numero);
    // Both the typed text and the stored numbers are converted with the database's val, so they
    // are compared as numbers under one rule and not as text.
    const double buscado = core::bd().scalar(QStringLiteral("SELECT val(?)"), {txtBuscaNumero_->text()}).toDouble();
    int igual = -1, mayor = -1;
    for (int i = 0; i < lista_->cuenta(); ++i) {
      const QVariant n = lista_->valorEn(i, QStringLiteral("Numero"));
      // A row without a number counts as 0.
      const double v = n.isNull() ? 0 : core::bd().scalar(QStringLiteral("SELECT val(?)"), {n}).toDouble();
      // Keeps the first equal row and the first larger one. With rows 3, 7 and 12, searching 7
      // lands on 7; searching 8 finds no equal and lands on 12, the next one up; searching 20
      // finds neither and goes to row 0. The larger row is the nearest only because the list was
      // just rebuilt in number order.
      if (v == buscado && igual < 0) igual = i;
      if (v > buscado && mayor < 0) mayor = i;
    }
    lista_->irA(igual >= 0 ? igual : (mayor >= 0 ? mayor : 0));
  }
  txtBuscaNumero_->clear();
  txtBuscaNumero_->setFocus();
}

// The animal is read again by its key, so the bull form gets a full record and not the grid's
// columns. Without a selected row, an open bull form or a record for that key, nothing is handed
// over and the window still closes.
void frmTorosSinLidia::cmdAceptar_Click() {
  if (lista_->hayFila()) {
    if (auto* f = receptor()) {
      db::Params p;
      auto rs = core::bd().snapshot(bf::ConsultaCandidato(lista_->clave(), p), p);
      if (!rs.vacio()) f->tomaAnimal(rs, true);
    }
  }
  close();
}

// Leaving this way empties the animal in the bull form, so it differs from simply closing. The
// handlers that close on an empty list call close() directly and do not pass through here.
void frmTorosSinLidia::cmdExit_Click() {
  if (auto* f = receptor()) f->BorraDatosAnimal();
  close();
}

// Enter runs the search that belongs to the focused box. It answers true for every other widget as
// well, even though no search runs there.
bool frmTorosSinLidia::teclaEnter(QWidget* foco) {
  if (foco == txtBuscaNombre_) btnBuscaNombre_Click();
  else if (foco == txtBuscaNumero_) btnBuscaNumero_Click();
  return true;
}
