// The choice of the lot a GL1 declares.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Formularios.h"
#include "reproduction/Lotes.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace controles;
using movements::FilaActual;
using movements::PonFila;

// EleccionLote (GL1) ---------------------------------------------------------------------

EleccionLote::EleccionLote(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  // The second text of each pair is the field its column shows. valor() takes the same names, and
  // also A_Lotes, which has no column. The empty list after the columns names no mark field:
  // nothing is marked in this window.
  modelo_ = new ModeloMarcas({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                              {QStringLiteral("F. Final"), QStringLiteral("FechaFin")},
                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                              {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                              {QStringLiteral("Numero"), QStringLiteral("numero")},
                              {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                              {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")}},
                             {}, this);
  grid_ = rejilla(this, p.rejillaLotes, modelo_);
  auto* orden = new QGroupBox(QStringLiteral("Orden:"), this);
  auto* lo = new QHBoxLayout(orden);
  const char* nombres[] = {"O_Nombre", "O_Numero", "opFechaInicio", "opFechaFinal"};
  const char* textos[] = {"Nombre", "Numero", "F.Inicio", "F.Final"};
  // The index i ties each radio button to its entry of kOrdenes in lee(). A new order needs its
  // place in nombres, textos and kOrdenes alike, and a higher bound here.
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromLatin1(textos[i]), orden);
    o->setObjectName(QString::fromLatin1(nombres[i]));
    if (i == 3) o->setChecked(true);
    lo->addWidget(o);
    // clicked comes from the user and not from setChecked, so the preset above reads no list.
    // loteActual() is taken before lee() reloads the model, and so the same lot stays current in
    // the new order.
    connect(o, &QRadioButton::clicked, this, [this, i] {
      orden_ = i;
      lee(loteActual());
    });
  }
  txtNombre_ = ui::Caja("txtNombre", 30, this);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 10, this);
  cmbFechaInicio_ = SelectorFecha(this, "cmbFechaInicio");
  cmbFechaFinal_ = SelectorFecha(this, "cmbFechaFinal");
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."), this);
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."), this);
  auto* cmdBuscaFInicio = ui::Boton("cmdBuscaFInicio", QStringLiteral("..."), this);
  auto* cmdBuscaFFinal = ui::Boton("cmdBuscaFFinal", QStringLiteral("..."), this);
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* busquedas = new QGridLayout;
  const QList<std::tuple<QString, QWidget*, QPushButton*>> filas = {
      {QStringLiteral("Buscar nombre:"), txtNombre_, btnBuscar},
      {txt("Buscar Número:"), txtBuscaNumero_, btnBuscarNumero},
      {QStringLiteral("Fecha de Inicio:"), cmbFechaInicio_, cmdBuscaFInicio},
      {QStringLiteral("Fecha de Fin:"), cmbFechaFinal_, cmdBuscaFFinal}};
  int f = 0;
  for (const auto& [t, w, b] : filas) {
    busquedas->addWidget(etiqueta(this, t), f, 0);
    busquedas->addWidget(w, f, 1);
    // f goes up in the last of the three calls, so label, box and button share a row.
    busquedas->addWidget(b, f++, 2);
  }
  auto* lado = new QVBoxLayout;
  lado->addWidget(orden);
  lado->addLayout(busquedas);
  lado->addStretch();
  auto* b = new QHBoxLayout;
  b->addWidget(btnAceptar);
  b->addWidget(btnSalir);
  lado->addLayout(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  panel->setFixedWidth(330);
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  // Goes to the first name that begins with the text, both folded by pliegaTexto before they are
  // compared. Without a match the current row stays, and the box is still emptied.
  auto buscaNombre = [this] {
    if (modelo_->rowCount() == 0) return;
    const QString t = db::pliegaTexto(txtNombre_->text());
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (db::pliegaTexto(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Nombre")))).startsWith(t)) {
        PonFila(grid_, i);
        break;
      }
    txtNombre_->clear();
    txtNombre_->setFocus();
  };
  // Takes the first row with that number or, failing that, the first larger one in list order.
  // That is not the nearest unless the list is ordered by number: with 12, 30, 20 and a search for
  // 15 it stops at 30.
  auto buscaNumero = [this] {
    const double n = db::val(txtBuscaNumero_->text());
    int fila = -1;
    auto numero = [this](int i) { return db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("numero")))); };
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (numero(i) == n) fila = i;
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (numero(i) > n) fila = i;
    PonFila(grid_, fila);
    txtBuscaNumero_->clear();
    txtBuscaNumero_->setFocus();
  };
  // The day has to be equal: there is no nearest date, and without a match the row stays where it
  // was.
  auto buscaFecha = [this](QDateEdit* caja, const char* campo) {
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (db::aFecha(modelo_->valor(i, QString::fromLatin1(campo))) == caja->date()) {
        PonFila(grid_, i);
        break;
      }
    caja->setFocus();
  };
  connect(btnBuscar, &QPushButton::clicked, this, buscaNombre);
  connect(txtNombre_, &QLineEdit::returnPressed, this, buscaNombre);
  connect(btnBuscarNumero, &QPushButton::clicked, this, buscaNumero);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, buscaNumero);
  connect(cmdBuscaFInicio, &QPushButton::clicked, this,
          [this, buscaFecha] { buscaFecha(cmbFechaInicio_, "FechaInicio"); });
  connect(cmdBuscaFFinal, &QPushButton::clicked, this, [this, buscaFecha] { buscaFecha(cmbFechaFinal_, "FechaFin"); });
  connect(btnAceptar, &QPushButton::clicked, this, &EleccionLote::btnAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
}

// Returns 0 when no row is current, so callers that need a real lot test rowCount() first.
qint32 EleccionLote::loteActual() const {
  const int fila = FilaActual(grid_);
  return fila < 0 ? 0 : modelo_->valor(fila, QStringLiteral("A_Lotes")).toInt();
}

// Reloads the list in the order of orden_ and puts the cursor back on the given lot. A lot that is
// not in the list, or a 0, leaves the cursor on the first row.
void EleccionLote::lee(qint32 lote) {
  static const char* kOrdenes[] = {"s.Nombre, l.A_Lotes", "val(ifnull(s.Numero, 0)), l.A_Lotes",
                                   "l.FechaInicio DESC, l.A_Lotes", ""};
  modelo_->carga(LotesGL1(reimpresion_, QString::fromLatin1(kOrdenes[orden_])));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_Lotes")).toInt() == lote) fila = i;
  PonFila(grid_, fila);
}

// The list is read first because the reprint question depends on whether idLote is in it. The
// database is asked about the lot only when the cheaper conditions before it hold.
void EleccionLote::Form_Load() {
  lee(idLote);
  bool listado = false;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    listado = listado || modelo_->valor(i, QStringLiteral("A_Lotes")).toInt() == idLote;
  // Only a chooser opened from the lots window offers a reprint; the others
  // take `modo` and go by nothing of it.
  if (perfil_->ofreceReimpresion && modo == QLatin1String("Lotes") && !listado && LoteFueraPorFechaGL1(idLote) &&
      preguntaInformacion(
          txt("El lote del semental seleccionado ya ha sido impreso,¿desea imprimirlo de nuevo?, en caso negativo se "
              "mostrarán los demás lotes"))) {
    // LotesGL1 takes reimpresion_, so it is set before the second read, which can then place the
    // cursor on the lot.
    reimpresion_ = idLote;
    lee(idLote);
  }
}

// A failure in PreparaLineasGL1 stops here with idLote unchanged. A lot with no cows only brings a
// message, and the next window opens all the same.
void EleccionLote::btnAceptar_Click() {
  if (modelo_->rowCount() == 0) return core::MuestraInformacion(txt(perfil_->textoSinLotes));
  const qint32 lote = loteActual();
  int vacas = 0;
  if (!lookup::Intenta([&] { vacas = PreparaLineasGL1(lote); })) return;
  if (vacas == 0) core::MuestraInformacion(QStringLiteral("Este lote no tiene ninguna hembra asignada"));
  idLote = lote;
  abreSiguiente(perfil_->cabecera, QStringLiteral("GL1"));
}

// The lots window positions on the current lot when it next reads its list.
void EleccionLote::entregaLote() {
  // Closing can pass through both closeEvent and done, since QDialog's own closeEvent rejects the
  // dialog. entregado_ lets the first of them deliver and makes the second do nothing. An empty
  // list delivers no lot.
  if (entregado_ || modelo_->rowCount() == 0) return;
  entregado_ = true;
  const qint32 lote = loteActual();
  if (QWidget* lotes = forms::busca(QStringLiteral("frmLotes")))
    lotes->setProperty("idLote", lote);
  else
    reproduction::DejaLotePendiente(lote);
}

void EleccionLote::closeEvent(QCloseEvent* e) {
  entregaLote();
  VentanaGL::closeEvent(e);
}

// accept() and reject() end here without a close event, so the lot is delivered on this path too,
// before the base class finishes the dialog.
void EleccionLote::done(int r) {
  entregaLote();
  VentanaGL::done(r);
}

}  // namespace herdbook
