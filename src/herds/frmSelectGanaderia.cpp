/*
 * Start window where the user picks one of their herds and goes on to its cards, its data, its
 * farms or its removal. Requery loads the list in the chosen order and filaCambiada copies the
 * current row to the side labels and its key to g::idGanaderia, which the other windows use.
 * Entering opens the cards window and then closes this one; bPasoAFichas_ tells closeEvent that
 * this is a hand-over and not the end. At most one instance is tracked, so that other areas can
 * show or refresh it through the nav hooks.
 */
#include "herds/frmSelectGanaderia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Navegacion.h"
#include "core/Reparaciones.h"
#include "herds/BorradoGanaderia.h"
#include "herds/frmConfiguracion.h"
#include "herds/frmModifGanaderia.h"
#include "herds/frmTodasExplotaciones.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "platform/Pantalla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"
#include "ui/TeclasPrevias.h"

namespace {
// Holds the open window. QPointer turns null by itself when the window is destroyed, so callers
// test it and never meet a stale pointer.
QPointer<frmSelectGanaderia>& elAbierto() {
  static QPointer<frmSelectGanaderia> p;
  return p;
}

// The name is read as UTF-8 because one of them, "txtSeñal", is not plain ASCII.
QLabel* etiquetaValor(const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromUtf8(nombre));
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(180);
  return l;
}
}  // namespace

frmSelectGanaderia::frmSelectGanaderia(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmSelectGanaderia"));
  setAttribute(Qt::WA_DeleteOnClose);
  elAbierto() = this;
  // Lets other code show or refresh this window without including its header. The hooks stay set
  // after the window closes: the first then makes a new window, the second finds none and does
  // nothing.
  nav::muestraSelectorGanaderia = &frmSelectGanaderia::Muestra;
  nav::refrescaSelectorGanaderia = [] {
    if (frmSelectGanaderia* f = elAbierto()) f->Requery();
  };

  // Set before SecuenciaCarga and before any dialog opens from here, since those dialogs take
  // their title from it.
  g::tituloAplicacion = QStringLiteral("Ferrumba");
  setWindowTitle(g::tituloAplicacion);

  auto* titulo = new QLabel(QStringLiteral("Seleccionar Ganadería"));
  titulo->setObjectName(QStringLiteral("Label2"));
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  titulo->setFont(f);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  lblVersion_ = new QLabel;
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));

  modelo_ = new db::ModeloTabla({{QStringLiteral("SIGLA"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Denominación de la Ganadería"), QStringLiteral("NOMBRE")},
                                 {QStringLiteral("Nombre del Representante"), QStringLiteral("Representante")}},
                                this);
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridSelecInformes"));
  // The model goes in before the column modes and the selectionModel connection below: the modes
  // need existing columns, and setModel brings a new selection model.
  grid_->setModel(modelo_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

  auto* lblOrdenar = new QLabel(QStringLiteral("Ordenar por:"));
  lblOrdenar->setObjectName(QStringLiteral("lblOrdenar"));
  cmbOrden_ = new QComboBox;
  cmbOrden_->setObjectName(QStringLiteral("cmbOrden"));

  txtCartilla_ = etiquetaValor("txtCartilla");
  txtSenal_ = etiquetaValor("txtSeñal");
  txtPropORep_ = etiquetaValor("txtPropORep");
  txtMeses_ = etiquetaValor("txtMeses");
  txtTelefono_ = etiquetaValor("txtTelefono");
  txtTelefono2_ = etiquetaValor("txtTelefono2");
  txtFax_ = etiquetaValor("txtFax");
  // Each caption stands beside the label that shows its value.
  const std::pair<const char*, QLabel*> filas[] = {
      {"Número de cartilla ganadera", txtCartilla_}, {"Señal de la Oreja", txtSenal_},
      {"Propietario o Representante", txtPropORep_}, {"Número de meses a los que tienta", txtMeses_},
      {"Teléfono 1", txtTelefono_},                  {"Teléfono 2", txtTelefono2_},
      {"Fax", txtFax_}};
  // Runs parallel to filas: index 5 is "Teléfono 2" with the name "Label9", as "Label8" is not
  // used. A new row needs an entry in both arrays and a higher loop limit.
  const char* nombresRotulo[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label9", "Label10"};
  auto* detalle = new QGridLayout;
  for (int i = 0; i < 7; ++i) {
    auto* rotulo = new QLabel(QString::fromUtf8(filas[i].first));
    rotulo->setObjectName(QString::fromLatin1(nombresRotulo[i]));
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setMargin(4);
    detalle->addWidget(rotulo, i, 0);
    detalle->addWidget(filas[i].second, i, 1);
  }
  detalle->setColumnStretch(1, 1);

  auto* cmdEntrar = ui::Boton("cmdEntrar", QStringLiteral("Entrar"));
  auto* cmdModificar = ui::Boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdElmiminar = ui::Boton("cmdElmiminar", QStringLiteral("Eliminar"));
  auto* cmdExplotaciones = ui::Boton("cmdExplotaciones", QStringLiteral("Explotaciones"));
  auto* cmdConfiguracion = ui::Boton("cmdConfiguracion", QStringLiteral("Configuración"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(imgLogo);
  cabecera->addWidget(titulo, 1);
  cabecera->addWidget(lblVersion_, 0, Qt::AlignTop);

  auto* orden = new QHBoxLayout;
  orden->addWidget(lblOrdenar);
  orden->addWidget(cmbOrden_);
  orden->addStretch();

  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(orden);
  izquierda->addWidget(grid_, 1);

  auto* derecha = new QVBoxLayout;
  derecha->addLayout(detalle);
  derecha->addStretch();

  auto* centro = new QHBoxLayout;
  centro->addLayout(izquierda, 3);
  centro->addLayout(derecha, 2);

  auto* botones = new QHBoxLayout;
  for (auto* b : {cmdEntrar, cmdModificar, cmdElmiminar, cmdExplotaciones, cmdConfiguracion}) botones->addWidget(b);
  botones->addStretch();
  botones->addWidget(cmdSalir);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(centro, 1);
  raiz->addLayout(botones);

  connect(cmdEntrar, &QPushButton::clicked, this, &frmSelectGanaderia::cmdEntrar_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &frmSelectGanaderia::cmdModificar_Click);
  connect(cmdElmiminar, &QPushButton::clicked, this, &frmSelectGanaderia::cmdElmiminar_Click);
  connect(cmdExplotaciones, &QPushButton::clicked, this, &frmSelectGanaderia::cmdExplotaciones_Click);
  connect(cmdConfiguracion, &QPushButton::clicked, this, &frmSelectGanaderia::cmdConfiguracion_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &frmSelectGanaderia::cmdSalir_Click);
  // The window sees every key first: Enter anywhere enters the selected herd.
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget*) {
    // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter); both count. Other
    // keys return false and go their usual way.
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    cmdEntrar_Click();
    return true;
  });

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);

  // The order of these items must match the array in consulta(), which goes by position. Filling
  // the box does not send activated, so no query runs yet.
  cmbOrden_->addItems({QStringLiteral("Sigla"), QStringLiteral("Nombre"), QStringLiteral("Representante")});
  connect(cmbOrden_, &QComboBox::activated, this, &frmSelectGanaderia::cmbOrden_Click);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmSelectGanaderia::filaCambiada);
  // Comes after the order box is filled and the row signal connected, because it reads the one and
  // sets off the other.
  Requery();
  ponVersion();
  bPasoAFichas_ = false;
}

frmSelectGanaderia* frmSelectGanaderia::abierto() { return elAbierto(); }

// Brings the existing window to the front or makes one; the constructor registers it in elAbierto.
// A new one has no parent and frees itself on closing.
void frmSelectGanaderia::Muestra() {
  frmSelectGanaderia* f = elAbierto();
  if (!f) f = new frmSelectGanaderia;
  forms::prepara(f);
  f->showMaximized();
  f->raise();
  f->activateWindow();
}

// Only these fixed column names reach the SQL text. A box without a choice has index -1, which
// clamp turns into 0, so the list falls back to the order by SIGLA.
QString frmSelectGanaderia::consulta() const {
  static const char* ordenes[] = {"SIGLA", "NOMBRE", "REPRESENTANTE"};
  const int i = std::clamp(cmbOrden_->currentIndex(), 0, 2);
  return QStringLiteral("SELECT * FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY %1")
      .arg(QString::fromLatin1(ordenes[i]));
}

// Each load goes back to the first row, whatever was selected before. filaCambiada is called
// outright so that the labels and g::idGanaderia are renewed even if the selection sends no
// signal.
void frmSelectGanaderia::Requery() {
  modelo_->carga(core::bd().snapshot(consulta()));
  if (modelo_->rowCount() > 0) {
    grid_->selectRow(0);
    grid_->setCurrentIndex(modelo_->index(0, 0));
    filaCambiada();
  }
}

bool frmSelectGanaderia::hayGanaderias() const { return modelo_->rowCount() > 0; }

// Without a current index it takes row 0, so the list must not be empty: callers ask hayGanaderias
// first.
qint32 frmSelectGanaderia::ganaderiaActual() const {
  const int fila = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
  return static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Ganaderias")).toLongLong());
}

void frmSelectGanaderia::filaCambiada() {
  if (!hayGanaderias()) return;
  const int fila = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
  auto texto = [&](const char* campo) {
    return core::TextoDeValor(modelo_->valor(fila, QString::fromLatin1(campo)));
  };
  // Moving through the list is enough to change the program's current herd; no button is needed.
  g::idGanaderia = ganaderiaActual();
  txtCartilla_->setText(texto("CARTILLA"));
  txtSenal_->setText(texto("OREJA"));
  const QVariant tipo = modelo_->valor(fila, QStringLiteral("TIPOREPRESENTANTE"));
  // A null type shows nothing, "P" or "p" shows Propietario, and any other value, such as "R",
  // shows Representante.
  txtPropORep_->setText(tipo.isNull() ? QString()
                        : tipo.toString().toUpper() == QLatin1String("P") ? QStringLiteral("Propietario")
                                                                          : QStringLiteral("Representante"));
  txtMeses_->setText(texto("MesesTienta"));
  txtTelefono_->setText(texto("TELEFONO1"));
  txtTelefono2_->setText(texto("TELEFONO2"));
  txtFax_->setText(texto("fax"));
}

void frmSelectGanaderia::ponVersion() {
  lblVersion_->setText(QStringLiteral("Versión ") + core::DameVersionBaseDatos());
}

// Once the window is active again, a later close counts as leaving the program and not as a
// hand-over to the cards. The version is read again too, as it may have changed meanwhile. The
// event still goes on to QWidget.
bool frmSelectGanaderia::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    bPasoAFichas_ = false;
    ponVersion();
  }
  return QWidget::event(e);
}

void frmSelectGanaderia::cmbOrden_Click() { Requery(); }

// The start's check of every page and index of the database runs behind
// this window; what reads or deletes the herd's animals waits for its
// verdict, told first.
void frmSelectGanaderia::esperaComprobacion() {
  // The first call only asks whether the result is there. If not, the second, with true, waits for
  // it behind a progress window. Nothing is handed back: the callers go on once the notice has
  // been given.
  if (!core::ResultadoComprobacionBase())
    ui::ejecutaConProgreso(
        g::tituloAplicacion, QStringLiteral("Comprobando la base de datos..."),
        [](ui::Avance&) { core::ResultadoComprobacionBase(true); }, this, false);
  core::MuestraAvisoComprobacionBase();
}

void frmSelectGanaderia::cmdEntrar_Click() {
  esperaComprobacion();
  // Only a repair with work to do takes time; it shows while it runs.
  if (core::HayCaracteristicasDuplicadas()) {
    ui::ejecutaConProgreso(
        g::tituloAplicacion, QStringLiteral("Reparando características duplicadas..."),
        [](ui::Avance& a) {
          core::ReparaCaracteristicas(a.paso());
          // nothing left: the next entries need not look
          core::HayCaracteristicasDuplicadas();
        },
        this);
  }
  if (!hayGanaderias()) return;
  // Both globals are set before the cards window is created, so that it starts on this herd and
  // with no animal carried over from an earlier search.
  g::idGanaderia = ganaderiaActual();
  g::idGanaderiaEncontrada = 0;
  const int fila = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
  // The card stands above this area: it is opened by its name.
  QWidget* fichas = forms::crea(QStringLiteral("frmFichas"));
  // Leaves before the flag is set and the window closed, so the user stays here if the cards
  // cannot be opened.
  if (!fichas) return forms::noDisponible(QStringLiteral("Entrar"));
  fichas->setWindowTitle(g::tituloAplicacion + QStringLiteral("     ") +
                         core::TextoDeValor(modelo_->valor(fila, QStringLiteral("nombre"))));
  // The order matters: closeEvent reads the flag, so it is set before close(), and the cards are
  // shown first so that a visible window remains and Qt does not end the program.
  bPasoAFichas_ = true;
  fichas->showMaximized();
  close();
}

void frmSelectGanaderia::cmdModificar_Click() {
  if (!hayGanaderias()) return;
  g::idGanaderia = ganaderiaActual();
  // Opcion 1 keeps the sigla locked; only 2 lets it be changed.
  forms::muestraModal(new frmModifGanaderia(1, g::idGanaderia, this));
}

void frmSelectGanaderia::cmdElmiminar_Click() {
  if (!hayGanaderias()) return;
  // The verdict comes before the question, so the user knows the state of the database when
  // confirming.
  esperaComprobacion();
  if (herds::ConfirmaEliminarGanaderia()) {
    const QString error = herds::EliminaGanaderia(ganaderiaActual());
    if (!error.isEmpty()) core::MuestraAviso(error);
  }
  // Runs after a refusal or an error as well, and takes the selection back to the first row.
  Requery();
}

void frmSelectGanaderia::cmdExplotaciones_Click() {
  // Here an empty list is explained to the user, where the other buttons just do nothing.
  if (!hayGanaderias()) {
    core::MuestraInformacion(
        QStringLiteral("No existe ninguna ganadería definida. Defina antes al menos una ganadería."));
    return;
  }
  g::idGanaderia = ganaderiaActual();
  forms::muestraModal(new frmTodasExplotaciones(false, this));
}

void frmSelectGanaderia::cmdConfiguracion_Click() { forms::muestraModal(new frmConfiguracion(this)); }

void frmSelectGanaderia::cmdSalir_Click() {
  // Every window closes, this one last; the program ends when none is left.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  close();
}

// The taskbar is brought back only when leaving, and only on a screen exactly 800 wide: at 1024,
// or when passing to the cards, it is left as it stands.
void frmSelectGanaderia::closeEvent(QCloseEvent* e) {
  if (!bPasoAFichas_ && pantalla::anchoPantalla() == 800) {
    g::estadoBarraTareas = false;
    pantalla::muestraBarraTareas();
  }
  QWidget::closeEvent(e);
}
