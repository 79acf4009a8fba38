/*
 * Shows stored animals in a grid where one can be searched for, marked or taken into a purchase.
 * Loading the form clears the earlier selection and fills the grid through carga, which the order
 * buttons call again with another order. The searches run over the rows already in the model and
 * just move the current row, and marking and accepting then act on that row. Accepting hands the
 * animal's A_Fichas to the object held in the "receptor" property, which has to be set on the
 * dialog beforehand.
 */
#include "movements/frmEjemplaresCompra.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/TeclasPrevias.h"

using namespace movements;

frmEjemplaresCompra::frmEjemplaresCompra(QWidget* padre) : VentanaMovimiento("frmEjemplaresCompra", padre) {
  // These pairs are heading and field. Sexo, Numero and A_Fichas are read by name further down
  // without being listed here, so the query behind carga has to keep returning them.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Codigo"), QStringLiteral("CodGen")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("F. Naci"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Cod. de la Madre"), QStringLiteral("CODGENM")},
                                 {QStringLiteral("Cod. del Padre"), QStringLiteral("CODGENP")}},
                                this);
  grid_ = rejilla("gridEjemplares", modelo_);
  txtNombre_ = caja("txtNombre");
  txtCrotal_ = caja("txtCrotal", 4);
  txtBusSexo_ = caja("txtBusSexo", 1);
  txtBuscaNumero_ = caja("txtBuscaNumero", 3);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  txtBusNumIden_ = caja("txtBusNumIden");
  txtBusSexo_->setMaximumWidth(40);
  EnMayusculas(txtBusNumIden_);

  auto* busquedas = new QGridLayout;
  // Builds one search row: label, boxes and a "..." button tied to its slot. It captures locals by
  // reference, which holds because it is called just within this constructor; the connection keeps
  // the member pointer, not the lambda.
  auto fila = [&](int f, const QString& texto, QList<QLineEdit*> cajas, const char* nombreBoton, void (frmEjemplaresCompra::*accion)()) {
    busquedas->addWidget(etiqueta(texto), f, 0);
    auto* h = new QHBoxLayout;
    for (auto* c : cajas) h->addWidget(c);
    auto* b = boton(nombreBoton, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(40);
    h->addWidget(b);
    busquedas->addLayout(h, f, 1);
    connect(b, &QPushButton::clicked, this, accion);
  };
  fila(0, QStringLiteral("Buscar nombre:"), {txtNombre_}, "btnBuscar", &frmEjemplaresCompra::btnBuscar_Click);
  fila(1, QStringLiteral("Buscar Crotal:"), {txtCrotal_}, "btnBuscarCrotal", &frmEjemplaresCompra::btnBuscarCrotal_Click);
  fila(2, QStringLiteral("Buscar Sexo+Número:"), {txtBusSexo_, txtBuscaNumero_}, "btnBuscarNumero",
       &frmEjemplaresCompra::btnBuscarNumero_Click);
  fila(3, QStringLiteral("Buscar N. Iden.:"), {txtBusNumIden_}, "btnBusNumIden", &frmEjemplaresCompra::btnBusNumIden_Click);

  auto* orden = new QHBoxLayout;
  orden->addWidget(etiqueta(QStringLiteral("Orden:")));
  // OrdenExistentes::Apertura, used on opening, has no button here, so none is checked until the
  // user picks an order.
  const struct {
    const char* nombre;
    const char* texto;
    OrdenExistentes orden;
  } opciones[] = {{"O_Crotal", "Crotal", OrdenExistentes::Crotal},
                  {"O_Fecha_Nac", "Fecha Nacimiento", OrdenExistentes::FechaNacimiento},
                  {"O_Nombre", "Nombre", OrdenExistentes::Nombre},
                  {"O_Numero", "Numero", OrdenExistentes::Numero}};
  for (const auto& o : opciones) {
    auto* r = new QRadioButton(QString::fromUtf8(o.texto), this);
    r->setObjectName(QString::fromLatin1(o.nombre));
    // Copied so that the lambda holds its own value; the opciones array is gone once the
    // constructor ends.
    const OrdenExistentes ord = o.orden;
    connect(r, &QRadioButton::clicked, this, [this, ord] { carga(ord); });
    orden->addWidget(r);
  }
  orden->addStretch();

  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(etiqueta({}, "imgLogo"));
  cabecera->addStretch();
  cabecera->addWidget(cmdExit);
  raiz->addLayout(cabecera);
  raiz->addWidget(grid_, 1);
  auto* pie = new QHBoxLayout;
  pie->addLayout(busquedas);
  pie->addSpacing(24);
  pie->addLayout(orden, 1);
  pie->addWidget(cmdAceptar, 0, Qt::AlignBottom);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmEjemplaresCompra::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  // A double click marks the row and stays on it, while the keyboard path in tecla marks and moves
  // down.
  connect(grid_, &QTableView::doubleClicked, this, [this] { marca(false); });
  connect(txtBusSexo_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString m = t.toUpper();
    // setText emits textChanged again, so the nested call does the checking and this one stops.
    // Typing "h" puts "H" in the box, and the second pass moves the focus to the number.
    if (m != t) return txtBusSexo_->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtBuscaNumero_->setFocus();
    } else if (!m.isEmpty()) {
      core::MuestraInformacion(QStringLiteral("Debe indicar el sexo con M o H"));
      // Clearing also re-enters this handler, with empty text that matches neither branch, so the
      // message is not repeated.
      txtBusSexo_->clear();
      txtBusSexo_->setFocus();
    }
  });
}

void frmEjemplaresCompra::Form_Load() {
  ui::SecuenciaCarga(this);
  // Done on loading and not in carga, so changing the order does not call it again.
  LimpiaSelgen();
  carga(OrdenExistentes::Apertura);
}

void frmEjemplaresCompra::carga(OrdenExistentes orden) {
  modelo_->carga(EjemplaresParaCompra(orden));
  grid_->resizeColumnsToContents();
  // Row numbers mean something else after a reload, so the current row goes back to the first
  // instead of following the animal.
  PonFila(grid_, 0);
}

QString frmEjemplaresCompra::valor(int fila, const char* campo) const {
  return core::TextoDeValor(modelo_->valor(fila, QString::fromLatin1(campo)));
}

// With no current row the dialog still closes as accepted and the receptor keeps its old
// idFichaEj_Compra, so acceptance alone does not prove an animal was chosen. The property is
// written before accept() so that it is ready when the caller resumes.
void frmEjemplaresCompra::cmdAceptar_Click() {
  const int fila = FilaActual(grid_);
  if (fila >= 0) {
    // The purchase window that opened the list hands itself as "receptor".
    if (QObject* compra = property("receptor").value<QObject*>())
      compra->setProperty("idFichaEj_Compra", static_cast<qint32>(modelo_->valor(fila, "A_Fichas").toLongLong()));
  }
  accept();
}

void frmEjemplaresCompra::marca(bool siguiente) {
  const int fila = FilaActual(grid_);
  if (fila < 0) return;
  MarcaSelgen(static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()));
  // Stops at the last row: with 5 rows, marking row 4 gives min(5, 4) and stays on 4.
  if (siguiente) PonFila(grid_, std::min(fila + 1, modelo_->rowCount() - 1));
}

// Returns true when the key has been used. Space counts just on the grid, and Enter in the sex box
// falls through to false.
bool frmEjemplaresCompra::tecla(QKeyEvent* k, QWidget* foco) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (foco == grid_ && (enter || k->key() == Qt::Key_Space)) {
    marca(true);
    return true;
  }
  if (!enter) return false;
  if (foco == txtNombre_) btnBuscar_Click();
  else if (foco == txtCrotal_) btnBuscarCrotal_Click();
  else if (foco == txtBuscaNumero_) btnBuscarNumero_Click();
  else if (foco == txtBusNumIden_) btnBusNumIden_Click();
  else return false;
  return true;
}

// Goes to the first name that begins with the text, both sides folded by pliegaTexto. With no
// match the row stays where it was; an empty box matches the first row, as every string starts
// with the empty one.
void frmEjemplaresCompra::btnBuscar_Click() {
  const int n = modelo_->rowCount();
  if (n == 0) return;
  const QString t = db::pliegaTexto(txtNombre_->text());
  for (int i = 0; i < n; ++i)
    if (db::pliegaTexto(valor(i, "Nombre")).startsWith(t)) {
      PonFila(grid_, i);
      break;
    }
  txtNombre_->clear();
}

void frmEjemplaresCompra::btnBuscarCrotal_Click() {
  const QString t = txtCrotal_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    // The key is the last four characters of the identification, or "0" when there is none, so
    // typing "0" can find an animal without one.
    auto crotal = [this](int i) {
      const QString id = valor(i, "NumeroIdentificacion");
      return id.isEmpty() ? QStringLiteral("0") : id.right(4);
    };
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (crotal(i) == t) fila = i;
    // With no exact match, takes the first row in grid order whose key is greater as text, and
    // failing that row 0. For keys 0120, 0345, 0300 and the text 0200 it stops at 0345.
    for (int i = 0; i < n && fila < 0; ++i)
      if (crotal(i) > t) fila = i;
    PonFila(grid_, fila < 0 ? 0 : fila);
  }
  txtCrotal_->clear();
}

// Same two passes as the crotal search, but within one sex and with numbers compared by value.
// Given H and 12 over H 10, M 12, H 15, the first pass finds nothing and the second stops at H 15.
// The fallback to row 0 ignores the sex.
void frmEjemplaresCompra::btnBuscarNumero_Click() {
  const QString sexo = txtBusSexo_->text();
  const double numero = db::val(txtBuscaNumero_->text());
  const int n = modelo_->rowCount();
  if (n > 0) {
    int fila = -1;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "Sexo").toUpper() == sexo && db::val(valor(i, "Numero")) == numero) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "Sexo").toUpper() == sexo && db::val(valor(i, "Numero")) > numero) fila = i;
    PonFila(grid_, fila < 0 ? 0 : fila);
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  // Back to the sex box, ready for the next sex and number pair.
  txtBusSexo_->setFocus();
}

void frmEjemplaresCompra::btnBusNumIden_Click() {
  const QString t = txtBusNumIden_->text();
  const int n = modelo_->rowCount();
  if (n > 0) {
    int fila = -1;
    // Compares the whole identification, case included; the box was set up with EnMayusculas.
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "NumeroIdentificacion") == t) fila = i;
    for (int i = 0; i < n && fila < 0; ++i)
      if (valor(i, "NumeroIdentificacion") > t) fila = i;
    PonFila(grid_, fila < 0 ? 0 : fila);
  }
  txtBusNumIden_->clear();
}
