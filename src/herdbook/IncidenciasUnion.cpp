// The union's incidences: their list and its report.
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "core/Busquedas.h"
#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/ConsultasUnion.h"
#include "herdbook/UnionComun.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace herdbook {

using namespace unioncomun;

// frmEjemplaresIncidencias --------------------------------------------------------------

frmEjemplaresIncidencias::frmEjemplaresIncidencias(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEjemplaresIncidencias"));
  // Closing the window deletes the object, so it has to live on the heap and no caller may keep
  // using its pointer after cmdExit or the window frame has closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  // Each pair is a heading and the field it shows. The six fields and their order match the
  // columns of InformeIncidencias, so a change here usually belongs there too.
  modelo_ = new db::ModeloTabla({{"Codigo", "CodGen"},
                                 {"Nombre", "nombreEjemplar"},
                                 {"Crotal", "NumeroIdentificacion"},
                                 {"Cod. de la Madre", "CODGENM"},
                                 {"Cod. del Padre", "CODGENP"},
                                 {"Solución", "incidencia"}},
                                this);
  gridEjemplares_ = movements::Rejilla("gridEjemplares", modelo_);
  // The filter lets eventFilter see Space and Enter before the grid handles them.
  gridEjemplares_->installEventFilter(this);
  txtNombre_ = ui::Caja("txtNombre", 30);
  txtBusSexo_ = ui::Caja("txtBusSexo", 1);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 4);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  txtNombre_->setMinimumWidth(180);
  txtBusSexo_->setFixedWidth(34);
  txtBuscaNumero_->setFixedWidth(64);
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."));
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."));
  btnBuscar->setFixedWidth(36);
  btnBuscarNumero->setFixedWidth(36);
  auto* O_Nombre = ui::Opcion("O_Nombre", QStringLiteral("Nombre"));
  auto* O_Fecha_Nac = ui::Opcion("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"));
  auto* O_Numero = ui::Opcion("O_Numero", QStringLiteral("Numero"));
  O_Nombre->setChecked(true);
  auto* busquedas = new QHBoxLayout;
  busquedas->addWidget(new QLabel(QStringLiteral("Buscar nombre:")));
  busquedas->addWidget(txtNombre_);
  busquedas->addWidget(btnBuscar);
  busquedas->addSpacing(20);
  busquedas->addWidget(new QLabel(QStringLiteral("Buscar Sexo+Número:")));
  busquedas->addWidget(txtBusSexo_);
  busquedas->addWidget(txtBuscaNumero_);
  busquedas->addWidget(btnBuscarNumero);
  busquedas->addSpacing(20);
  busquedas->addWidget(new QLabel(QStringLiteral("Orden:")));
  busquedas->addWidget(O_Nombre);
  busquedas->addWidget(O_Fecha_Nac);
  busquedas->addWidget(O_Numero);
  busquedas->addStretch(1);
  auto* botones = new QHBoxLayout;
  auto* cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"));
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"));
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  botones->addWidget(cmdMarcarTodos);
  botones->addWidget(cmdDesmarcar);
  botones->addStretch(1);
  botones->addWidget(cmdImprimir);
  botones->addWidget(cmdExit);
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(etiqueta("imgLogo", {}));
  cabeza->addWidget(etiqueta("lblTitulo", QStringLiteral("Incidencias de la GREMIA@")), 1);
  raiz->addLayout(cabeza);
  raiz->addLayout(busquedas);
  raiz->addWidget(gridEjemplares_, 1);
  raiz->addLayout(botones);
  connect(btnBuscar, &QPushButton::clicked, this, &frmEjemplaresIncidencias::btnBuscar_Click);
  connect(txtNombre_, &QLineEdit::returnPressed, this, &frmEjemplaresIncidencias::btnBuscar_Click);
  connect(btnBuscarNumero, &QPushButton::clicked, this, &frmEjemplaresIncidencias::btnBuscarNumero_Click);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, &frmEjemplaresIncidencias::btnBuscarNumero_Click);
  // textEdited comes from the user's typing and not from setText or clear, so the corrections
  // below don't call this handler again. Typing "h" puts "H" in the box and moves on to the
  // number; typing "x" warns, empties the box and stays there.
  connect(txtBusSexo_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtBusSexo_->setText(m);
    // Deleting the letter is allowed: without this exit an empty box would fall through to the
    // warning.
    if (m.isEmpty()) return;
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtBuscaNumero_->setFocus();
      return;
    }
    informa(QStringLiteral("Debe indicar el sexo con M o H"));
    txtBusSexo_->clear();
    txtBusSexo_->setFocus();
  });
  // clicked ignores the setChecked above, so building the window doesn't read the list an extra
  // time. With toggled, the option being switched off would fire as well.
  connect(O_Nombre, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::Nombre); });
  connect(O_Fecha_Nac, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::FechaNacimiento); });
  connect(O_Numero, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::Numero); });
  connect(cmdMarcarTodos, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdMarcarTodos_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdDesmarcar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // Runs ahead of the first lee(), since the grid shows only what was read and would need another
  // lee() to show a later change.
  lookup::Intenta([] { PreparaMarcasIncidencias(); });
  lee();
}

// Reads the whole list again in the current order and only then places the row, because the load
// replaces the rows the position refers to.
void frmEjemplaresIncidencias::lee(int fila) {
  modelo_->carga(ListaIncidencias(orden_));
  ui::AjustaColumnas(gridEjemplares_);
  movements::PonFila(gridEjemplares_, fila);
}

void frmEjemplaresIncidencias::ordena(OrdenIncidencias o) {
  // Kept in the member because later reloads and the printed report use the same order. The old
  // row number isn't passed on to lee: after sorting again it would point at another animal.
  orden_ = o;
  lee();
}

void frmEjemplaresIncidencias::btnBuscar_Click() {
  if (modelo_->rowCount() == 0) return;
  // The search runs over the rows already loaded, so its result is a grid row as well. A negative
  // result means no match and leaves the current row alone; the box is emptied either way.
  const int f = BuscaNombreIncidencia(modelo_->datos(), txtNombre_->text());
  if (f >= 0) movements::PonFila(gridEjemplares_, f);
  txtNombre_->clear();
}

void frmEjemplaresIncidencias::btnBuscarNumero_Click() {
  // Only the search depends on having rows. The boxes are emptied and the focus returns to the sex
  // even with an empty list, ready for the next animal.
  if (modelo_->rowCount() > 0) {
    const int f = BuscaNumeroIncidencia(modelo_->datos(), txtBusSexo_->text(), txtBuscaNumero_->text());
    if (f >= 0) movements::PonFila(gridEjemplares_, f);
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  txtBusSexo_->setFocus();
}

void frmEjemplaresIncidencias::cmdMarcarTodos_Click() {
  lookup::Intenta([] { MarcaIncidencias(true); });
  // The current row is read before lee reloads the grid. The order hasn't changed, so a user on
  // row 7 comes back to row 7.
  lee(movements::FilaActual(gridEjemplares_));
}

void frmEjemplaresIncidencias::cmdDesmarcar_Click() {
  lookup::Intenta([] { MarcaIncidencias(false); });
  lee(movements::FilaActual(gridEjemplares_));
}

void frmEjemplaresIncidencias::cmdImprimir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmInformeIncidencias"));
  // The order must be set before the window is shown, because the report is laid out in its first
  // showEvent. If no window was created the cast gives null and nothing happens.
  if (auto* v = qobject_cast<frmInformeIncidencias*>(w)) v->orden = orden_;
  if (w) forms::muestraModal(w);
}

bool frmEjemplaresIncidencias::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEjemplares_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      const int f = movements::FilaActual(gridEjemplares_);
      // Moves down one row and stops at the last: with 10 rows, f = 9 fails the test (9 + 1 < 10)
      // and the row stays.
      if (f >= 0 && f + 1 < modelo_->rowCount()) movements::PonFila(gridEjemplares_, f + 1);
      // The key is consumed even when the row can't move; otherwise Enter could go on to the
      // dialog and press its default button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// frmInformeIncidencias -----------------------------------------------------------------

informe::Documento InformeIncidencias(OrdenIncidencias orden) {
  informe::Documento doc(QStringLiteral("Incidencias de la GREMIA@"), true);
  // The report reads its own list instead of taking the grid's rows, so it depends on nothing but
  // the order it is given.
  const db::Snapshot filas = ListaIncidencias(orden, true);
  int machos = 0, hembras = 0;
  const int iS = filas.columnas().indice(QStringLiteral("SEXO"));
  for (const auto& f : filas.filas()) {
    // Lower case counts too. A row with another sex or none adds to neither counter but stays in
    // the total: 6 males, 3 females and one blank print as 10, 6 and 3.
    const QString s = f[iS].toString().toUpper();
    if (s == QLatin1String("M")) ++machos;
    if (s == QLatin1String("H")) ++hembras;
  }
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);
  // Captures the counters, the herd name and the rows by reference, so they must be complete
  // before the Redactor receives it, and it can't be used once this function has returned.
  auto cabecera = [&](informe::Redactor& r) {
    core::CabeceraGanaderia(r, ganaderia, QStringLiteral("Incidencias de la GREMIA@"));
    const double izq = r.izquierda(), ancho = r.anchoUtil();
    auto par = [&](double x, const QString& e, const QString& v) {
      core::EtiquetaValor(r, x, informe::mm(38), informe::mm(30), e, v);
    };
    par(izq, QStringLiteral("Total incidencias:"), QString::number(filas.recordCount()));
    // The pairs start at the left edge and at one and two thirds of the usable width: 0, 90 and
    // 180 for a width of 270.
    par(izq + ancho / 3, QStringLiteral("Machos:"), QString::number(machos));
    par(izq + 2 * ancho / 3, QStringLiteral("Hembras:"), QString::number(hembras));
    r.y += informe::mm(9);
  };
  informe::Redactor r(doc, cabecera);
  // The widths add up to 267 mm (32 + 40 + 30 + 36 + 36 + 93), so widening one column means
  // narrowing another to keep that total.
  const QVector<informe::Columna> columnas{
      {QStringLiteral("Código"), informe::mm(32), Qt::AlignLeft, QStringLiteral("CodGen")},
      {QStringLiteral("Nombre"), informe::mm(40), Qt::AlignLeft, QStringLiteral("nombreEjemplar")},
      {QStringLiteral("Crotal"), informe::mm(30), Qt::AlignLeft, QStringLiteral("NumeroIdentificacion")},
      {QStringLiteral("Cod. de la Madre"), informe::mm(36), Qt::AlignLeft, QStringLiteral("CODGENM")},
      {QStringLiteral("Cod. del Padre"), informe::mm(36), Qt::AlignLeft, QStringLiteral("CODGENP")},
      {QStringLiteral("Solución"), informe::mm(93), Qt::AlignLeft, QStringLiteral("incidencia")}};
  informe::tabla(r, filas, columnas);
  r.termina();
  return doc;
}

frmInformeIncidencias::frmInformeIncidencias(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeIncidencias"));
  comoDocumento(QStringLiteral("Informe"));
}

void frmInformeIncidencias::carga() {
  // showEvent can come more than once in the life of a window. The flag is set before the work
  // starts, so the report is laid out a single time and a later change of orden has no effect.
  if (cargada_) return;
  cargada_ = true;
  muestra(InformeIncidencias(orden));
  zoom(100);
}

void frmInformeIncidencias::showEvent(QShowEvent* e) {
  // Comes before the base class's handler, so the document is already loaded when that one runs.
  carga();
  VisorInforme::showEvent(e);
}

}  // namespace herdbook
