/*
 * Shows the stored sales and edits one at a time: the upper grid picks a sale, whose data and
 * animals fill the panels and the lower grid. Changes stay in the sale panel and in lineas_ until
 * btnGrabar_Click hands them together to GuardaVenta. btnAceptar_Click and btnEliminar_Click
 * change just lineas_, after which muestraLineas() redraws the grid and LimpiaEjemplar() empties
 * the animal panel. filaPanel_ is the index of the line the animal panel shows, or -1 for none,
 * and estado() switches between browsing and editing.
 */
#include "movements/frmEditarVenta.h"

#include <QComboBox>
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
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "animals/Ayuda.h"
#include "animals/frmFichas.h"
#include "animals/frmSelecToro.h"
#include "core/Busquedas.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

using namespace movements;

namespace {

// Takes the last two digits of the year, with July to December counted in the following year: 10
// March 2019 gives 19, 15 August 2019 gives 20 and 1 December 1999 gives 00. An invalid date gives
// an empty text.
QString guarismo2(const QVariant& fecha) {
  const QDate d = db::aFecha(fecha);
  if (!d.isValid()) return {};
  return QString::number(d.month() > 6 ? d.year() + 1 : d.year()).right(2);
}

}  // namespace

frmEditarVenta::frmEditarVenta(QWidget* padre) : VentanaMovimiento("frmEditarVenta", padre) {
  // Pairs a heading with the field it shows. MuestraVenta() and ventaActual() read further fields
  // of the same rows by name, such as A_GRUPOS_VENTA, that have no column here.
  ventas_ = new db::ModeloTabla({{QStringLiteral("Fecha Venta"), QStringLiteral("FechaVenta")},
                                 {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Observaciones"), QStringLiteral("Observaciones")}},
                                this);
  gridVentas_ = rejilla("gridVentas", ventas_);
  gridToros_ = listaElegidos("gridToros");
  // Seven columns, in the order in which muestraLineas() lists a line's texts; change the two
  // together.
  gridToros_->setColumnCount(7);
  gridToros_->setHorizontalHeaderLabels({"Sigla", "F.Nac.", "Sx", "Num.Id.", "Nombre", "N.Madre", "N.Padre"});
  gridToros_->horizontalHeader()->setStretchLastSection(true);

  // Sale panel.
  FrVENTA_ = new QGroupBox(QStringLiteral("Venta"), this);
  FrVENTA_->setObjectName(QStringLiteral("FrVENTA"));
  dtFechaVenta_ = selectorFecha("dtFechaVenta", FrVENTA_);
  dtFechaVenta_->setDate(QDate::currentDate());
  txtSigla_ = caja("txtSigla", 3);
  auto* btnBuscar = boton("btnBuscar", QStringLiteral("..."));
  btnBuscar->setMaximumWidth(40);
  lblGanaderia_ = etiqueta({}, "lblGanaderia");
  txtObservaciones_ = new QPlainTextEdit(FrVENTA_);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setMaximumHeight(60);
  txtIntermediario_ = caja("txtIntermediario", 200);
  txtComision_ = caja("txtComision", 10);
  Combo_ModoPago_ = new QComboBox(FrVENTA_);
  Combo_ModoPago_->setObjectName(QStringLiteral("Combo_ModoPago"));
  Combo_ModoPago_->setEditable(true);
  txtDestinatario_ = caja("txtDestinatario", 10);
  lblDestinatario_ = etiqueta(QStringLiteral("Destinatario"), "lblDestinatario");
  auto* gv = new QGridLayout(FrVENTA_);
  auto* sigla = new QHBoxLayout;
  sigla->addWidget(txtSigla_);
  sigla->addWidget(btnBuscar);
  sigla->addWidget(lblGanaderia_, 1);
  gv->addWidget(etiqueta(QStringLiteral("Fecha Venta")), 0, 0);
  gv->addWidget(dtFechaVenta_, 0, 1);
  gv->addWidget(etiqueta(QStringLiteral("Sigla")), 0, 2);
  gv->addLayout(sigla, 0, 3);
  gv->addWidget(etiqueta(QStringLiteral("Intermediario")), 1, 0);
  gv->addWidget(txtIntermediario_, 1, 1);
  gv->addWidget(etiqueta(QStringLiteral("Comisión")), 1, 2);
  gv->addWidget(txtComision_, 1, 3);
  gv->addWidget(etiqueta(QStringLiteral("Modo de pago")), 2, 0);
  gv->addWidget(Combo_ModoPago_, 2, 1);
  gv->addWidget(lblDestinatario_, 2, 2);
  gv->addWidget(txtDestinatario_, 2, 3);
  gv->addWidget(etiqueta(QStringLiteral("Observaciones")), 3, 0);
  gv->addWidget(txtObservaciones_, 3, 1, 1, 3);
  gv->setColumnStretch(3, 1);

  // Animal panel.
  FrDatos_ = new QGroupBox(QStringLiteral("Ejemplar"), this);
  FrDatos_->setObjectName(QStringLiteral("FrDatos"));
  dtFechaNacimiento_ = selectorFecha("dtFechaNacimiento", FrDatos_);
  dtFechaNacimiento_->setMinimumDate(QDate(1900, 1, 1));
  dtFechaNacimiento_->admiteVacia(true);  // Aceptar asks for it
  txtNombre_ = caja("txtNombre", 30);
  txtNumeroId_ = caja("txtNumeroId", 14);
  txtNumero_ = caja("txtNumero", 4);
  cbSexo_ = new QComboBox(FrDatos_);
  cbSexo_->setObjectName(QStringLiteral("cbSexo"));
  cbSexo_->addItems({QStringLiteral("M"), QStringLiteral("H")});
  txtRaza_ = caja("txtRaza", 15);
  txtPesetas_ = caja("txtPesetas");
  txtEuros_ = caja("txtEuros");
  auto lbl = [this](const char* n) { return etiqueta({}, n); };
  lblSiglaP_ = lbl("lblSiglaP"), lblGuarismoP_ = lbl("lblGuarismoP"), lblNumeroP_ = lbl("lblNumeroP"),
  lblNombreP_ = lbl("lblNombreP");
  lblSiglaM_ = lbl("lblSiglaM"), lblGuarismoM_ = lbl("lblGuarismoM"), lblNumeroM_ = lbl("lblNumeroM"),
  lblNombreM_ = lbl("lblNombreM");
  auto* btnPadre = btnPadre_ = boton("btnPadre", QStringLiteral("..."));
  auto* btnMadre = btnMadre_ = boton("btnMadre", QStringLiteral("..."));
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Aceptar"));
  btnEliminar_ = boton("btnEliminar", QStringLiteral("Eliminar"));
  auto* gd = new QGridLayout(FrDatos_);
  const QList<QPair<QString, QWidget*>> campos = {
      {"Nacimiento", dtFechaNacimiento_}, {"Nombre", txtNombre_},   {"Número Id.", txtNumeroId_},
      {"Número", txtNumero_},             {"Sexo", cbSexo_},        {"Raza", txtRaza_},
      {"Pesetas", txtPesetas_},           {"Euros", txtEuros_}};
  // Four pairs of label and field to a row. Raza has i = 5, so it lands in row 1 with its label in
  // column 2 and its box in column 3.
  for (int i = 0; i < campos.size(); ++i) {
    gd->addWidget(etiqueta(campos[i].first), i / 4, (i % 4) * 2);
    gd->addWidget(campos[i].second, i / 4, (i % 4) * 2 + 1);
  }
  // Lays out one parent in a single row beneath the two rows of fields. l must hold four labels in
  // the order of t; the fourth, the name, takes the spare width.
  auto padres = [&](const QString& titulo, QList<QLabel*> l, QPushButton* b, int fila) {
    gd->addWidget(etiqueta(titulo), fila, 0);
    const QStringList t = {"Sigla", "Gmo.", "Número", "Nombre"};
    auto* h = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
      h->addWidget(etiqueta(t[i]));
      l[i]->setMinimumWidth(60);
      h->addWidget(l[i], i == 3 ? 1 : 0);
    }
    h->addWidget(b);
    gd->addLayout(h, fila, 1, 1, 7);
  };
  padres(QStringLiteral("Datos del Padre"), {lblSiglaP_, lblGuarismoP_, lblNumeroP_, lblNombreP_}, btnPadre, 2);
  padres(QStringLiteral("Datos de la Madre"), {lblSiglaM_, lblGuarismoM_, lblNumeroM_, lblNombreM_}, btnMadre, 3);
  auto* bd = new QHBoxLayout;
  bd->addStretch();
  bd->addWidget(btnAceptar_);
  bd->addWidget(btnEliminar_);
  gd->addLayout(bd, 4, 0, 1, 8);

  btnAnadir_ = boton("btnAnadir", QStringLiteral("Anadir"));
  btnBorrar_ = boton("btnBorrar", QStringLiteral("Borrar"));
  btnModificar_ = boton("btnModificar", QStringLiteral("Modificar"));
  btnSalir_ = boton("btnSalir", QStringLiteral("Salir"));
  btnGrabar_ = boton("btnGrabar", QStringLiteral("Grabar"));
  btnCancelar_ = boton("btnCancelar", QStringLiteral("Cancelar"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMaximumWidth(40);

  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(gridVentas_, 2);
  arriba->addWidget(FrVENTA_, 3);
  raiz->addLayout(arriba, 2);
  raiz->addWidget(FrDatos_);
  raiz->addWidget(etiqueta(QStringLiteral("Toros")));
  raiz->addWidget(gridToros_, 2);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cmdAyuda);
  botones->addStretch();
  for (QPushButton* b : {btnAnadir_, btnBorrar_, btnModificar_, btnGrabar_, btnCancelar_, btnSalir_})
    botones->addWidget(b);
  raiz->addLayout(botones);

  connect(btnAnadir_, &QPushButton::clicked, this, &frmEditarVenta::btnAnadir_Click);
  connect(btnBorrar_, &QPushButton::clicked, this, &frmEditarVenta::btnBorrar_Click);
  connect(btnModificar_, &QPushButton::clicked, this, &frmEditarVenta::btnModificar_Click);
  connect(btnGrabar_, &QPushButton::clicked, this, &frmEditarVenta::btnGrabar_Click);
  connect(btnCancelar_, &QPushButton::clicked, this, &frmEditarVenta::btnCancelar_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &frmEditarVenta::btnAceptar_Click);
  connect(btnEliminar_, &QPushButton::clicked, this, &frmEditarVenta::btnEliminar_Click);
  connect(btnSalir_, &QPushButton::clicked, this, &frmEditarVenta::btnSalir_Click);
  ui::EscComoSalir(this, btnSalir_, {{btnCancelar_}});
  connect(btnPadre, &QPushButton::clicked, this, &frmEditarVenta::btnPadre_Click);
  connect(btnMadre, &QPushButton::clicked, this, &frmEditarVenta::btnMadre_Click);
  connect(btnBuscar, &QPushButton::clicked, this, &frmEditarVenta::btnBuscar_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmEditarVenta::cmdAyuda_Click);
  connect(gridToros_, &QTableWidget::itemSelectionChanged, this, &frmEditarVenta::MuestraEjemplar);
  // A click on the row already chosen shows it again (after Aceptar cleared
  // the panel); a click that changes the row has shown it already.
  connect(gridToros_, &QTableWidget::cellClicked, this, [this](int fila) {
    // After Aceptar filaPanel_ is -1, so the click goes through. While the panel already shows
    // this row the click is ignored, which keeps a price typed there but not yet accepted.
    if (fila != filaPanel_) MuestraEjemplar();
  });
  connect(txtSigla_, &QLineEdit::editingFinished, this, [this] {
    const QString n = SacaNombreGanaderiaSigla(txtSigla_->text());
    if (!n.isEmpty()) lblGanaderia_->setText(n);
  });
  // The two boxes are one price: the box typed in gives the other.
  ui::ctl::emparejaMonedas(txtEuros_, txtPesetas_);
  ui::OrdenaTabulador(this);
}

// The payment list must be filled before CargaVentas(), because MuestraVenta() looks the sale's
// payment up in it.
void frmEditarVenta::Form_Load() {
  for (const auto& f : FormasPago()) Combo_ModoPago_->addItem(f.first, f.second);
  Combo_ModoPago_->setCurrentIndex(-1);
  cbSexo_->setCurrentText(QStringLiteral("H"));
  CargaVentas();
  // Connected after the first load, which calls MuestraVenta() itself, so the sale isn't read
  // twice while opening.
  connect(gridVentas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmEditarVenta::MuestraVenta);
  estado(false);
  // Enter moves on
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // The sale's animals read in the same letter as the sales above.
  gridToros_->setFont(gridVentas_->font());
  gridToros_->horizontalHeader()->setFont(gridVentas_->horizontalHeader()->font());
}

// Reloading returns to the first sale, whichever was chosen before. MuestraVenta() is called
// outright because on the first load the row signal is not connected yet.
void frmEditarVenta::CargaVentas() {
  ventas_->carga(ListaVentas());
  PonFila(gridVentas_, 0);
  MuestraVenta();
}

// 0 stands for no sale chosen; the methods that delete, edit or save test for it.
qint64 frmEditarVenta::ventaActual() const {
  const int f = FilaActual(gridVentas_);
  return f < 0 ? 0 : ventas_->valor(f, QStringLiteral("A_GRUPOS_VENTA")).toLongLong();
}

// Swaps the two sets of buttons and opens or closes both panels. tecla() depends on this
// visibility to decide which shortcuts act.
void frmEditarVenta::estado(bool edicion) {
  editando_ = edicion;
  for (QPushButton* b : {btnAnadir_, btnBorrar_, btnModificar_, btnSalir_}) b->setVisible(!edicion);
  for (QPushButton* b : {btnGrabar_, btnCancelar_, btnAceptar_, btnEliminar_}) b->setVisible(edicion);
  FrVENTA_->setEnabled(edicion);
  FrDatos_->setEnabled(edicion);
}

// Fills the sale panel from the loaded list and lineas_ from the database. Line changes not yet
// saved are lost here, and btnCancelar_Click relies on that.
void frmEditarVenta::MuestraVenta() {
  const int f = FilaActual(gridVentas_);
  if (f < 0) {
    txtSigla_->clear();
    lblGanaderia_->clear();
    txtObservaciones_->clear();
    LimpiaEjemplar();
    return;
  }
  auto v = [this, f](const char* c) { return core::TextoDeValor(ventas_->valor(f, QString::fromLatin1(c))); };
  txtSigla_->setText(v("Sigla"));
  const QString nombre = SacaNombreGanaderia(ventas_->valor(f, QStringLiteral("A_Ganaderias")).toLongLong());
  lblGanaderia_->setText(nombre);
  dtFechaVenta_->ponFecha(db::aFecha(ventas_->valor(f, QStringLiteral("FechaVenta"))));
  txtObservaciones_->setPlainText(v("Observaciones"));
  txtIntermediario_->setText(v("INTERMEDIARIO"));
  txtComision_->setText(v("COMISION"));
  // The recipient box depends on the herd's name being kNombreParticular. For other herds it is
  // hidden and emptied, so no recipient is left over from the sale shown before.
  const bool particular = nombre == kNombreParticular;
  lblDestinatario_->setVisible(particular);
  txtDestinatario_->setVisible(particular);
  txtDestinatario_->setText(particular ? v("destinatarioparticular") : QString());
  const QVariant pago = ventas_->valor(f, QStringLiteral("A_FORMAS_PAGO"));
  // Clearing the index is not enough in an editable box: typed text could stay, so it is emptied
  // as well.
  if (pago.isNull()) {
    Combo_ModoPago_->setCurrentIndex(-1);
    Combo_ModoPago_->setEditText({});
  } else if (const int i = Combo_ModoPago_->findData(pago.toInt()); i >= 0) {
    Combo_ModoPago_->setCurrentIndex(i);
  }
  // Resets filaPanel_ before the lines change, so it can't point into the list of the previous
  // sale.
  LimpiaEjemplar();
  lineas_.clear();
  const db::Snapshot s = EjemplaresVenta(ventaActual());
  for (int i = 0; i < s.recordCount(); ++i) {
    const auto& r = s.filas()[i];
    auto c = [&](const char* n) { return r[s.columnas().indice(QString::fromLatin1(n))]; };
    LineaVenta l;
    l.idLinea = c("A_Ejemplares_Grupo").toLongLong();
    l.idFicha = c("A_Fichas").toInt();
    l.sigla = core::TextoDeValor(c("Sigla"));
    l.nacimiento = db::aFecha(c("FechaNacimiento"));
    l.sexo = core::TextoDeValor(c("Sexo"));
    l.identificacion = core::TextoDeValor(c("NumeroIdentificacion"));
    l.nombre = core::TextoDeValor(c("Nombre"));
    l.numero = core::TextoDeValor(c("Numero"));
    // A null parent becomes -1, the value btnAceptar_Click reads as no parent given.
    l.idMadre = c("A_Madre").isNull() ? -1 : c("A_Madre").toInt();
    l.idPadre = c("A_Padre").isNull() ? -1 : c("A_Padre").toInt();
    // Every decimal it has; the save writes the stored price back while
    // the line still shows it.
    l.eurosGuardados = c("PRECIOEUROS");
    l.euros = core::TextoDeValor(l.eurosGuardados);
    lineas_ << l;
  }
  muestraLineas();
}

void frmEditarVenta::muestraLineas() {
  // Redrawn with no row chosen: the panel shows what the caller left in it.
  const QSignalBlocker bloqueo(gridToros_);
  gridToros_->clearSelection();
  // The current row becomes -1, which MuestraEjemplar() and btnEliminar_Click take as no row
  // chosen.
  gridToros_->setCurrentCell(-1, -1);
  gridToros_->setRowCount(lineas_.size());
  for (int i = 0; i < lineas_.size(); ++i) {
    const LineaVenta& l = lineas_[i];
    QString madre, padre;
    // Pairs a parent's id with the text it fills, one query for each known parent. An id of 0 or
    // less leaves its text empty.
    for (auto [id, texto] : {std::pair{l.idMadre, &madre}, std::pair{l.idPadre, &padre}})
      if (id > 0)
        *texto = core::TextoDeValor(
            core::bd().scalar(QStringLiteral("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = ?"), {id}));
    const QStringList c = {l.sigla, l.nacimiento.toString(QStringLiteral("dd/MM/yyyy")), l.sexo, l.identificacion,
                           l.nombre, madre, padre};
    for (int k = 0; k < c.size(); ++k) {
      auto* it = new QTableWidgetItem(c[k]);
      if (k == 0) it->setTextAlignment(Qt::AlignCenter);
      gridToros_->setItem(i, k, it);
    }
  }
}

// Returns the panel to its state for a new animal: no birth date, sex H, price 0, no parents. With
// filaPanel_ at -1 the next Aceptar adds a line instead of changing one.
void frmEditarVenta::LimpiaEjemplar() {
  dtFechaNacimiento_->ponFecha({});
  cbSexo_->setCurrentText(QStringLiteral("H"));
  for (QLineEdit* e : {txtNombre_, txtNumeroId_, txtNumero_}) e->clear();
  for (QLabel* l : {lblSiglaP_, lblGuarismoP_, lblNumeroP_, lblNombreP_, lblSiglaM_, lblGuarismoM_, lblNumeroM_,
                    lblNombreM_})
    l->clear();
  txtPesetas_->setText(QStringLiteral("0"));
  txtEuros_->setText(QStringLiteral("0"));
  txtRaza_->setText(QStringLiteral("Lidia"));
  idPadre_ = idMadre_ = -1;
  filaPanel_ = -1;
  fijaDatosFicha(false);
}

// A stored animal's own data belong to its card: in the sale only its price
// changes.
void frmEditarVenta::fijaDatosFicha(bool fijos) {
  for (QLineEdit* e : {txtNombre_, txtNumeroId_, txtNumero_, txtRaza_}) e->setReadOnly(fijos);
  for (QWidget* w : std::initializer_list<QWidget*>{dtFechaNacimiento_, cbSexo_, btnPadre_, btnMadre_})
    w->setEnabled(!fijos);
}

void frmEditarVenta::MuestraEjemplar() {
  const int f = gridToros_->currentRow();
  if (f < 0 || f >= lineas_.size()) return;
  const LineaVenta& l = lineas_[f];
  filaPanel_ = f;
  // A line with an idFicha above 0 is a stored animal, whose data are locked; an added one stays
  // editable.
  fijaDatosFicha(l.idFicha > 0);
  dtFechaNacimiento_->ponFecha(l.nacimiento);
  cbSexo_->setCurrentText(l.sexo == QLatin1String("H") ? QStringLiteral("H") : QStringLiteral("M"));
  txtNumeroId_->setText(l.identificacion);
  txtNombre_->setText(l.nombre);
  txtNumero_->setText(l.numero);
  // The pesetas the box gives when these euros are typed; none for a line
  // without a price.
  txtPesetas_->setText(core::OtraMoneda(l.euros, true).value_or(QString()));
  txtEuros_->setText(l.euros);
  // A stored animal shows its own breed; an added one keeps the box's.
  if (l.idFicha > 0) txtRaza_->setText(core::DameRazaFicha(l.idFicha));
  // Copied to the members because Aceptar takes the parents from there, not from the labels.
  idMadre_ = l.idMadre;
  idPadre_ = l.idPadre;
  muestraPadre(false, idPadre_);
  muestraPadre(true, idMadre_);
}

void frmEditarVenta::muestraPadre(bool madre, qint32 id) {
  QList<QLabel*> labels = madre ? QList<QLabel*>{lblSiglaM_, lblGuarismoM_, lblNumeroM_, lblNombreM_}
                                : QList<QLabel*>{lblSiglaP_, lblGuarismoP_, lblNumeroP_, lblNombreP_};
  if (id <= 0) {
    for (QLabel* x : labels) x->clear();
    return;
  }
  // FechaNacimiento and Numero are read by position, 1 and 2, so the SELECT has to keep its order.
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT Sigla, FechaNacimiento, Numero, Nombre FROM T_FICHAS WHERE A_Fichas = ?"), {id});
  if (s.vacio()) return;
  labels[0]->setText(core::LeeCampo(s, QStringLiteral("Sigla")));
  labels[1]->setText(guarismo2(s.campo(1)));
  labels[2]->setText(core::TextoDeValor(s.campo(2)));
  labels[3]->setText(core::LeeCampo(s, QStringLiteral("Nombre")));
}

void frmEditarVenta::eligePadre(bool madre) {
  QWidget* w = forms::crea(QStringLiteral("frmSelecToro"));
  if (!w) return forms::noDisponible(madre ? QStringLiteral("Madre") : QStringLiteral("Padre"));
  // The picker receives the sex to look for, H for a mother and M for a father; the sale date is
  // passed for a mother alone.
  if (auto* s = qobject_cast<frmSelecToro*>(w)) {
    s->sexo = madre ? QStringLiteral("H") : QStringLiteral("M");
    s->Cond.sexo = s->sexo;
    s->Cond.conNumero = false;
    if (madre) s->fecha = dtFechaVenta_->fecha();
  }
  // The answer comes back through a global. It is set to -1 beforehand so an old pick can't pass
  // for a new one, and again afterwards so that no later reader finds this one.
  g::idFichaSel = -1;
  forms::muestraModal(w);
  const qint32 id = g::idFichaSel;
  g::idFichaSel = -1;
  // A cancelled pick leaves the panel as it was.
  if (id <= 0) return;
  (madre ? idMadre_ : idPadre_) = id;
  muestraPadre(madre, id);
  QList<QLabel*> labels = madre ? QList<QLabel*>{lblNumeroM_} : QList<QLabel*>{lblNumeroP_};
  // Pads the number to four digits, so 57 reads 0057. This changes the label alone; the parent is
  // kept by id.
  labels[0]->setText(QStringLiteral("%1").arg(static_cast<int>(db::val(labels[0]->text())), 4, 10, QLatin1Char('0')));
}

void frmEditarVenta::btnPadre_Click() { eligePadre(false); }
void frmEditarVenta::btnMadre_Click() { eligePadre(true); }

void frmEditarVenta::btnBuscar_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmAyudaGanaderias"));
  if (!w) return forms::noDisponible(QStringLiteral("Ganaderías"));
  w->setProperty("origen", QStringLiteral("Ventas"));
  // Passing the window's own flags keeps it a separate window; setParent() with a parent alone
  // would turn it into a child drawn inside this form.
  w->setParent(this, w->windowFlags());
  forms::muestraModal(w);
}

void frmEditarVenta::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Alta")},
                         {1, QStringLiteral("Ctrl+B Baja")},
                         {2, QStringLiteral("Ctrl+E Editar")},
                         {3, QStringLiteral("Ctrl+O OK")},
                         {4, QStringLiteral("Ctrl+S Salir")},
                         {5, QStringLiteral("Ctrl+E Alta Ejemplar")},
                         {6, QStringLiteral("Ctrl+D Baja Ejemplar")}});
}

// Hands over to frmBajaVenta and reloads the list afterwards, whether or not anything was added
// there.
void frmEditarVenta::btnAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmBajaVenta"));
  if (!w) return forms::noDisponible(QStringLiteral("Venta"));
  forms::muestraModal(w);
  CargaVentas();
}

void frmEditarVenta::btnBorrar_Click() {
  const qint64 id = ventaActual();
  if (id == 0) return core::MuestraInformacion(QStringLiteral("Seleccione una venta antes de borrar"));
  if (core::PreguntaSiNo(QStringLiteral("Desea borrar esta venta con todos sus detalles?"))) {
    try {
      BorraVenta(id);
    } catch (const db::Error& e) {
      core::MuestraAviso(TextoErrorBaseDatos(e));
    }
  }
  // Reached after a refusal and after an error too, so the grid shows what the database holds.
  CargaVentas();
}

void frmEditarVenta::btnModificar_Click() {
  if (ventaActual() == 0) return core::MuestraInformacion(QStringLiteral("No hay ejemplares para editar"));
  estado(true);
}

// Nothing has been written while editing, so showing the chosen sale again is enough to undo the
// changes.
void frmEditarVenta::btnCancelar_Click() {
  estado(false);
  MuestraVenta();
}

void frmEditarVenta::btnGrabar_Click() {
  EdicionVenta e;
  e.idGrupo = ventaActual();
  if (e.idGrupo == 0) return;
  e.fecha = dtFechaVenta_->fecha();
  e.sigla = txtSigla_->text();
  e.observaciones = txtObservaciones_->toPlainText();
  e.intermediario = txtIntermediario_->text();
  e.comision = txtComision_->text();
  // In an editable box the index can still point at an item whose text has been typed over. The
  // key counts when text and item agree; otherwise 0 is sent, for example when a listed name has
  // been altered by a letter.
  e.formaPago = Combo_ModoPago_->currentIndex() >= 0 &&
                        Combo_ModoPago_->currentText() == Combo_ModoPago_->itemText(Combo_ModoPago_->currentIndex())
                    ? Combo_ModoPago_->currentData().toInt()
                    : 0;
  e.lineas = lineas_;
  // Either failure returns before the reload, so the form stays in editing with what was typed.
  // Rechazo brings its own wording, while a database error is first put into words by
  // TextoErrorBaseDatos.
  try {
    GuardaVenta(e);
  } catch (const core::Rechazo& r) {
    core::MuestraAviso(r.mensaje);
    return;
  } catch (const db::Error& error) {
    core::MuestraAviso(TextoErrorBaseDatos(error));
    return;
  }
  CargaVentas();
  estado(false);
}

// Three outcomes: a stored animal's line gets a new price, an added line chosen in the grid is
// replaced, and with none chosen a line is appended. The database isn't touched until Grabar.
void frmEditarVenta::btnAceptar_Click() {
  // Goes by the line the panel shows, not by the grid's current row, since the panel's data belong
  // to that line.
  const bool elegida = filaPanel_ >= 0 && filaPanel_ < lineas_.size();
  // A stored animal chosen in the grid: its line takes the panel's price.
  const bool guardada = elegida && lineas_[filaPanel_].idFicha > 0;
  if (!guardada) {
    if (!dtFechaNacimiento_->fecha().isValid())
      return core::MuestraInformacion(QStringLiteral("Debe introducir la fecha de nacimiento"));
    if (txtNombre_->text().isEmpty() || idPadre_ == -1 || idMadre_ == -1)
      return core::MuestraInformacion(
          QStringLiteral("Debe introducir el nombre del ejemplar y los datos del padre y de la madre"));
    if (txtNumeroId_->text().trimmed().isEmpty() || txtNumero_->text().trimmed().isEmpty())
      return core::MuestraInformacion(QStringLiteral("Debe introducir el número ID y el número del ejemplar"));
  }
  const QString noNumero = QStringLiteral("No puede introducir un precio no numérico");
  // A chosen line may have no price: its empty boxes are its own.
  const bool sinPrecio = elegida && lineas_[filaPanel_].euros.isEmpty();
  // An empty reason means the price will do. Pesetas are tested just when euros pass, so one
  // message is shown.
  QString motivo = core::MotivoPrecio(txtEuros_->text(), noNumero, sinPrecio);
  if (motivo.isEmpty()) motivo = core::MotivoPrecio(txtPesetas_->text(), noNumero, sinPrecio);
  if (!motivo.isEmpty()) {
    core::MuestraInformacion(motivo);
    txtEuros_->setFocus();
    txtEuros_->setText(QStringLiteral("0"));
    txtPesetas_->setText(QStringLiteral("0"));
    return;
  }
  if (guardada) {
    // euros changes but eurosGuardados stays, so the stored price can still be compared with what
    // the line shows.
    lineas_[filaPanel_].euros = core::PrecioComoGuardado(txtEuros_->text());
    muestraLineas();
    LimpiaEjemplar();
    return;
  }
  // One line per animal: an added animal chosen in the grid is changed in it.
  const QString repetido = MotivoIdentificacionRepetida(lineas_, elegida ? filaPanel_ : -1, txtNumeroId_->text());
  // The search was given the index of the chosen line, so that line isn't taken for its own
  // double; a new animal passes -1.
  if (!repetido.isEmpty()) {
    core::MuestraInformacion(repetido + QStringLiteral(" No se ha añadido a la venta."));
    txtNumeroId_->setFocus();
    return;
  }
  // idLinea, idFicha and eurosGuardados are left at their defaults: stored animals have returned
  // above, so a line replaced here is itself an added one.
  LineaVenta l;
  // A line being changed keeps its own herd code; a new one takes the code in the sale panel.
  l.sigla = elegida ? lineas_[filaPanel_].sigla : txtSigla_->text();
  l.nacimiento = dtFechaNacimiento_->fecha();
  l.sexo = cbSexo_->currentText();
  l.identificacion = txtNumeroId_->text().trimmed();
  l.nombre = txtNombre_->text();
  l.idMadre = idMadre_;
  l.idPadre = idPadre_;
  l.numero = txtNumero_->text();
  l.euros = core::PrecioComoGuardado(txtEuros_->text());
  if (elegida)
    lineas_[filaPanel_] = l;
  else
    lineas_ << l;
  muestraLineas();
  LimpiaEjemplar();
}

void frmEditarVenta::btnEliminar_Click() {
  // With one line in the sale it needs no choosing. With three lines and no row chosen f is -1 and
  // the next test ends the method.
  const int f = gridToros_->currentRow() < 0 && lineas_.size() == 1 ? 0 : gridToros_->currentRow();
  if (f < 0 || f >= lineas_.size()) return;
  if (!core::PreguntaSiNo(PreguntaQuitarLinea(lineas_[f]))) return;
  lineas_.removeAt(f);
  muestraLineas();
  LimpiaEjemplar();
}

void frmEditarVenta::btnSalir_Click() {
  close();
  if (auto* card = qobject_cast<frmFichas*>(forms::busca(QStringLiteral("frmFichas")))) card->FiltraFichas();
}

// Turns Ctrl with a letter into a click on the matching button, so the checks in the click
// handlers apply to the keyboard as well.
bool frmEditarVenta::tecla(QKeyEvent* k, QWidget*) {
  QPushButton* b = nullptr;
  switch (LetraControl(k)) {
    case 'A':
      b = btnAnadir_;
      break;
    case 'B':
      b = btnBorrar_;
      break;
    case 'E':
      b = btnModificar_;
      break;
    case 'O':
      b = btnGrabar_;
      break;
    case 'S':
      b = btnCancelar_;
      break;
    case 'J':
      b = btnAceptar_;
      break;
    case 'D':
      b = btnEliminar_;
      break;
    default:
      break;
  }
  // Return and the keypad's Enter both act as Aceptar with Ctrl, even if another modifier is held
  // too, as the test looks at the Ctrl bit alone.
  if ((k->modifiers() & Qt::ControlModifier) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
    b = btnAceptar_;
  if (b) {
    // Only while its button shows.
    if (b->isVisible()) b->click();
    // Also true when the button is hidden: the shortcut counts as handled and does nothing, as
    // with Ctrl+A while a sale is being edited.
    return true;
  }
  return false;
}
