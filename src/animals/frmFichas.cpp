/*
 * Runs the herd's main card: a searchable, filtered list of animals on the left and the data,
 * family and pages of the current one on the right. Filter handlers change a field and call
 * FiltraFichas, which rebuilds the list, counts it and fills the detail. The code loads and
 * positions the list with rellenando_ raised, so it has to call MuestraFichaActual itself, while a
 * row chosen by the user arrives there by signal. Form_Activate rereads the list when the window
 * becomes active again, unless a one-time flag says otherwise. ajustaMedidas switches to a compact
 * layout on small windows.
 */
#include "animals/frmFichas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "animals/ControlesFicha.h"
#include "animals/Fichas.h"
#include "animals/PanelEjemplar.h"
#include "animals/PanelFiltrosFichas.h"
#include "animals/PanelPestanasFicha.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Navegacion.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/PanelConsanguinidad.h"
#include "ui/TeclasPrevias.h"

using namespace animals;
using namespace animals::ficha;

namespace {

// Design widths of the list's columns but the last, which takes the rest.
constexpr int kColumnasFijas = 10;
// The ten widths add up to 854 pixels, the figure repartoColumnas starts from when it works out
// what is left for the last column.
constexpr int kAnchosLista[kColumnasFijas] = {130, 100, 50, 150, 70, 34, 110, 80, 80, 50};

// The card's body. The wrapped markings text would make the body ask for its
// whole preferred height at the window's width, so that the scroll area
// scrolled it on a laptop screen where its minimum fits, the list and its
// count under the screen's edge. It takes the height it is given instead.
class CuerpoFicha : public QHBoxLayout {
 public:
  bool hasHeightForWidth() const override { return false; }
};

}  // namespace

frmFichas::frmFichas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmFichas"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // The default opener is set only where none is present, so one installed beforehand is kept.
  if (!abreDireccion) abreDireccion = [](const QString& d) { QDesktopServices::openUrl(QUrl(d)); };
  // The widgets have to exist before conecta, which reads their pointers and the list's selection
  // model.
  construye();
  conecta();
  // Makes this window the card that other windows find through fichaActual(), for instance to
  // refresh the characteristics.
  animals::fijaFichaActual(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // The kinship code uses -1 for no reference animal, so an initial 0 is turned into that value.
  if (idPadreSel == 0) {
    idPadreSel = -1;
    sPadreSel.clear();
  }
  if (nav::copiaSeguridadAutomatica) nav::copiaSeguridadAutomatica(true, false);
  CargaFichas();
  // The measures are recorded once the widgets are built and the list is loaded, and ajustaMedidas
  // does nothing before that.
  preparaMedidas();
  ajustaMedidas();
  // Reaches the widgets that exist at this point, the list's viewport included; eventFilter
  // depends on it to follow resizes and font changes. Widgets created later are not covered.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // the card's keys act wherever the focus is, once
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget*) { return !panel_->isVisible() && teclaPulsada(k); });
}

frmFichas::~frmFichas() {
  // Clears the registration only if it still points here; a card opened later may have registered
  // itself in the meantime.
  if (animals::fichaActual() == this) animals::fijaFichaActual(nullptr);
}

// Called from the characteristics window after a change. It renews that one page and leaves the
// list and its current row untouched.
void frmFichas::RefrescaCaracteristicas() {
  if (!listaVacia()) pestanas_->CargaCaracteristicasFicha(fichaActual());
}

QString frmFichas::SexoMostrado() const {
  return listaVacia() ? QString() : campoActual(QStringLiteral("sexo")).toString().toUpper();
}

// Gives -1 for an empty list, so a caller can tell that no animal is shown.
qint32 frmFichas::IdFichaMostrada() const { return listaVacia() ? -1 : fichaActual(); }

void frmFichas::construye() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 6, 6, 6);
  raiz->setSpacing(6);
  raiz->addWidget(construyeBarra());
  auto* cuerpo = new CuerpoFicha;
  cuerpo->setSpacing(8);
  auto* izquierda = new QVBoxLayout;
  izquierda->setSpacing(4);
  // The filter panel has to exist before construyeBusqueda, which takes its sigla and order combos
  // into the search row.
  filtros_ = new PanelFiltrosFichas;
  izquierda->addWidget(construyeBusqueda());
  izquierda->addWidget(filtros_);
  gridFichas_ = rejilla("gridFichas");
  // Eleven columns: the ten with fixed design widths and the last one, which stretches. A column
  // added or removed here also has to be matched in kColumnasFijas and kAnchosLista.
  modelo_ = new animals::ModeloFichas({{QStringLiteral("Código Genealógico"), QStringLiteral("cg")},
                                 {QStringLiteral("N. Identific."), QStringLiteral("numA")},
                                 {QString(), QStringLiteral("numb")},
                                 {QStringLiteral("Nombre"), QStringLiteral("nombre")},
                                 {QStringLiteral("Puntua."), QStringLiteral("puntuatemp")},
                                 {QStringLiteral("Dt."), QStringLiteral("codDestino")},
                                 {QStringLiteral("Destino"), QStringLiteral("Destino")},
                                 {QStringLiteral("F. Alta"), QStringLiteral("FechaAlta")},
                                 {QStringLiteral("F. Baja"), QStringLiteral("t_fichas.Fechabaja")},
                                 {QStringLiteral("Videos"), QStringLiteral("video")},
                                 {QStringLiteral("Comentarios"), QStringLiteral("Observaciones")}},
                                this);
  gridFichas_->setModel(modelo_);
  auto* cabecera = gridFichas_->horizontalHeader();
  cabecera->setSectionResizeMode(QHeaderView::Interactive);
  cabecera->setStretchLastSection(true);
  for (int i = 0; i < kColumnasFijas; ++i) gridFichas_->setColumnWidth(i, kAnchosLista[i]);
  izquierda->addWidget(gridFichas_, 1);
  izquierda->addWidget(construyePie());
  cuerpo->addLayout(izquierda, 62);
  auto* derecha = new QVBoxLayout;
  derecha->setSpacing(6);
  datos_ = new PanelDatosEjemplar;
  genealogia_ = new PanelGenealogia;
  pestanas_ = new PanelPestanasFicha;
  derecha->addWidget(datos_);
  derecha->addWidget(genealogia_);
  derecha->addWidget(pestanas_, 1);
  cuerpo->addLayout(derecha, 38);
  // on a screen narrower or lower than the card the body scrolls instead of
  // leaving the detail panel out of reach
  cuerpo->setContentsMargins(0, 0, 0, 0);
  auto* contenido = new QWidget;
  contenido_ = contenido;
  contenido->setLayout(cuerpo);
  auto* desplazamiento = new QScrollArea;
  desplazamiento->setObjectName(QStringLiteral("scrCuerpo"));
  desplazamiento->setFrameShape(QFrame::NoFrame);
  // The body grows with the window and scrolls only once the window is smaller than the body's
  // minimum.
  desplazamiento->setWidgetResizable(true);
  desplazamiento->setWidget(contenido);
  raiz->addWidget(desplazamiento, 1);
  // The panel is a direct child of the window, outside the layouts, and stays hidden at first. It
  // must be built before conecta, which connects its signal.
  construyeConsanguinidad();
}

QWidget* frmFichas::construyeBarra() {
  // two rows: the shown animal's commands, then the herd's and the program's
  auto* barra = new QFrame;
  barra->setObjectName(QStringLiteral("fraBarra"));
  auto* v = new QVBoxLayout(barra);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  // One button of the bar: object name, caption and the method its click runs.
  struct B {
    const char* nombre;
    const char* texto;
    void (frmFichas::*accion)();
  };
  // Adds one row with a left and a right group and a 24 px gap between them. Expanding buttons
  // share the width of the row.
  auto fila = [&](std::initializer_list<B> izquierda, std::initializer_list<B> derecha) {
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    auto pon = [&](std::initializer_list<B> botones) {
      for (const B& b : botones) {
        auto* boton = ui::Boton(b.nombre, QString::fromUtf8(b.texto));
        boton->setMinimumWidth(0);
        boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(boton, &QPushButton::clicked, this, b.accion);
        h->addWidget(boton);
      }
    };
    pon(izquierda);
    h->addSpacing(24);
    pon(derecha);
    v->addLayout(h);
  };
  fila({{"btnAlta", "Alta", &frmFichas::btnAlta_Click},
        {"btnBaja", "Baja", &frmFichas::btnBaja_Click},
        {"btnEditar", "Editar", &frmFichas::btnEditar_Click},
        {"btnArbol", "Arbol", &frmFichas::btnArbol_Click},
        {"btnTientas", "Tientas", &frmFichas::btnTientas_Click},
        {"btnLidia", "Lidia", &frmFichas::btnLidia_Click},
        {"cmdEsquema", "Esquema", &frmFichas::cmdEsquema_Click},
        {"cmdCaracteristicas", "Caracteristicas", &frmFichas::cmdCaracteristicas_Click},
        {"cmdConsanguinidad", "Consanguinidad", &frmFichas::cmdConsanguinidad_Click},
        {"cmdObservaciones", "Observaciones", &frmFichas::cmdObservaciones_Click},
        {"cmdMultimedia", "Multimedia", &frmFichas::cmdMultimedia_Click}},
       {{"cmdAyuda", "?", &frmFichas::cmdAyuda_Click}, {"btnSalir", "Salir", &frmFichas::btnSalir_Click}});
  fila({{"btnLotes", "LOTES", &frmFichas::btnLotes_Click},
        {"btnRegistro", "L. REGISTRO", &frmFichas::btnRegistro_Click},
        {"btnInformeRegistro", "Contadero", &frmFichas::btnInformeRegistro_Click},
        {"btnInformes", "INFORMES", &frmFichas::btnInformes_Click},
        {"cmdProcesos", "PROCESOS", &frmFichas::cmdProcesos_Click},
        {"cmdSanidad", "SANIDAD", &frmFichas::cmdSanidad_Click},
        {"btnFicheros", "FIC. AUX.", &frmFichas::btnFicheros_Click},
        {"cmdUtilidades", "UTILIDADES", &frmFichas::cmdUtilidades_Click}},
       {{"cmdGremia", "Rgremia@", &frmFichas::cmdGremia_Click}, {"cmdBarra", "Barra", &frmFichas::cmdBarra_Click}});
  return barra;
}

QWidget* frmFichas::construyeBusqueda() {
  auto* caja = new QFrame;
  auto* h = new QHBoxLayout(caja);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  txtBuscaCrotal_ = ui::Caja("txtBuscaCrotal", 4);
  txtBuscaCrotal_->setMaximumWidth(60);
  txtBuscaNombre_ = ui::Caja("txtBuscaNombre", 30);
  txtBusSexo_ = ui::Caja("txtBusSexo", 1);
  txtBusSexo_->setMaximumWidth(26);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 3);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero_, txtBusSexo_);
  txtBuscaNumero_->setMaximumWidth(46);
  // Minimum and maximum width are equal on purpose: preparaMedidas recognises fixed-width buttons
  // by that and keeps their width in the compact layout.
  auto boton = [this](const char* nombre, Criterio c) {
    auto* b = ui::Boton(nombre, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(36);
    connect(b, &QPushButton::clicked, this, [this, c] { busca(c); });
    return b;
  };
  h->addWidget(titulo(QStringLiteral("Crotal")));
  h->addWidget(txtBuscaCrotal_);
  h->addWidget(boton("btnBuscaCrotal", Criterio::Crotal));
  h->addSpacing(8);
  h->addWidget(titulo(QStringLiteral("Nombre")));
  h->addWidget(txtBuscaNombre_, 1);
  h->addWidget(boton("btnBuscaNombre", Criterio::Nombre));
  h->addSpacing(8);
  h->addWidget(titulo(QStringLiteral("S+Num.")));
  h->addWidget(txtBusSexo_);
  h->addWidget(txtBuscaNumero_);
  h->addWidget(boton("btnBuscaNumero", Criterio::Sexo));
  h->addSpacing(14);
  h->addWidget(titulo(QStringLiteral("SIGLA")));
  h->addWidget(filtros_->cmbSigla);
  h->addSpacing(8);
  // The heading and the combo share a widget of their own, so colocaOrden can move both in one
  // step.
  fraOrden_ = new QWidget;
  fraOrden_->setObjectName(QStringLiteral("fraOrdenar"));
  auto* ho = new QHBoxLayout(fraOrden_);
  ho->setContentsMargins(0, 0, 0, 0);
  ho->setSpacing(4);
  ho->addWidget(titulo(QStringLiteral("Ordenar:")));
  ho->addWidget(filtros_->cmbOrdenar);
  h->addWidget(fraOrden_);
  return caja;
}

// The order list closes the search row, or on a narrow window it stands in
// the filters' frame, right of the characteristics' heading.
void frmFichas::colocaOrden(bool enFiltros) {
  // The casts rely on the search row being a QHBoxLayout and fraFiltros having a QGridLayout; a
  // change of either layout type has to be carried over to here.
  auto* busqueda = static_cast<QHBoxLayout*>(txtBuscaCrotal_->parentWidget()->layout());
  auto* rejilla = static_cast<QGridLayout*>(filtros_->findChild<QWidget*>(QStringLiteral("fraFiltros"))->layout());
  // Only one of the two layouts holds the widget. Taking it out of both spares the question of
  // which, as removing a widget that is not there has no effect.
  busqueda->removeWidget(fraOrden_);
  rejilla->removeWidget(fraOrden_);
  if (enFiltros)
    rejilla->addWidget(fraOrden_, 1, 2, 1, 4, Qt::AlignRight);
  else
    busqueda->addWidget(fraOrden_);
}

QWidget* frmFichas::construyePie() {
  auto* h = new QHBoxLayout;
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  h->addWidget(new QLabel(QStringLiteral("Cuenta:")));
  lblNumero_ = new QLabel(QStringLiteral("0"));
  lblNumero_->setObjectName(QStringLiteral("lblNumero"));
  lblNumero_->setMinimumWidth(60);
  h->addWidget(lblNumero_);
  h->addSpacing(10);
  h->addWidget(new QLabel(QStringLiteral("Ganadería:")));
  O_Actual_ = opcion("O_Actual", QStringLiteral("Actual"));
  O_Actual_->setChecked(true);
  // The hidden button stays in the group as the counterpart of O_Todas_: checking it in code is
  // what unchecks Todas when the filters are reset.
  O_Actual_->hide();
  O_Todas_ = opcion("O_Todas", QStringLiteral("Todas"));
  auto* grupo = new QButtonGroup(this);
  grupo->addButton(O_Actual_);
  grupo->addButton(O_Todas_);
  h->addWidget(O_Actual_);
  h->addWidget(O_Todas_);
  h->addSpacing(10);
  auto* quitar = ui::Boton("btnQuitarFiltros", QStringLiteral("Quitar Filtros"));
  connect(quitar, &QPushButton::clicked, this, &frmFichas::btnQuitarFiltros_Click);
  h->addWidget(quitar);
  auto* excel = ui::Boton("imgExportarExcel", QStringLiteral("Excel"));
  excel->setToolTip(QStringLiteral("Exportar la lista a Excel"));
  connect(excel, &QPushButton::clicked, this, &frmFichas::imgExportarExcel_Click);
  h->addWidget(excel);
  h->addStretch(1);
  // The year, version and update button sit in one widget so that colocaPie can move them
  // together.
  auto* version = new QWidget;
  version->setObjectName(QStringLiteral("fraVersion"));
  auto* hv = new QHBoxLayout(version);
  hv->setContentsMargins(0, 0, 0, 0);
  hv->setSpacing(6);
  lblAnio_ = new QLabel;
  lblAnio_->setObjectName(QStringLiteral("lblAnio"));
  lblVersion_ = new QLabel;
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  auto* actualizar = new QPushButton(QStringLiteral("ACTUALIZAR Ferrumba"));
  actualizar->setObjectName(QStringLiteral("lblActualizarTorvela"));
  actualizar->setFlat(true);
  actualizar->setCursor(Qt::PointingHandCursor);
  actualizar->setToolTip(QStringLiteral("Comprueba la última versión de FERRUMBA"));
  connect(actualizar, &QPushButton::clicked, this, &frmFichas::lblActualizarTorvela_Click);
  hv->addWidget(lblAnio_);
  hv->addWidget(lblVersion_);
  hv->addWidget(actualizar);
  // A grid is used so that the version block can stand in column 1 of the same row or in a second
  // row. colocaPie casts to this layout type.
  auto* rejillaPie = new QGridLayout;
  rejillaPie->setContentsMargins(0, 0, 0, 0);
  rejillaPie->setSpacing(2);
  rejillaPie->addLayout(h, 0, 0);
  rejillaPie->addWidget(version, 0, 1);
  auto* marco = new QFrame;
  marco->setObjectName(QStringLiteral("fraPie"));
  marco->setLayout(rejillaPie);
  pie_ = marco;
  return marco;
}

// The year, the version and the update link beside the count, or on a
// narrow window in a line under it.
void frmFichas::colocaPie(bool debajo) {
  auto* g = static_cast<QGridLayout*>(pie_->layout());
  QWidget* version = pie_->findChild<QWidget*>(QStringLiteral("fraVersion"));
  // The widget has to leave its old cell first; otherwise the layout would hold it twice.
  g->removeWidget(version);
  if (debajo)
    g->addWidget(version, 1, 0, Qt::AlignRight);
  else
    g->addWidget(version, 0, 1);
}

void frmFichas::conecta() {
  // The connection is made to the selection model that setModel created. Setting another model on
  // the list would replace that object, and the detail would no longer follow the rows.
  connect(gridFichas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!rellenando_) MuestraFichaActual();
  });
  connect(gridFichas_, &QTableView::doubleClicked, this, &frmFichas::gridFichas_DblClick);
  // the filter panel
  const PanelFiltrosFichas* f = filtros_;
  // activated is sent for a user's choice and not for a change made in code. This lets restablece
  // and ponOrden set the combos without starting a query for each one.
  connect(f->cmbMostrar, &QComboBox::activated, this, &frmFichas::cmbMostrar_Click);
  connect(f->cmbSexo, &QComboBox::activated, this, &frmFichas::cmbSexo_Click);
  connect(f->cmbOrdenar, &QComboBox::activated, this, &frmFichas::cmbOrdenar_Click);
  for (QComboBox* c : {f->cmbDestino, f->cmbGmo2, f->cmbSigla, f->cmbSubapartado, f->cmbTipoCaracteristica,
                       f->cmbOpPuntuaciones, f->cmbSAPCalificaciones, f->cmbCARCaracteristicas})
    connect(c, &QComboBox::activated, this, &frmFichas::FiltraFichas);
  connect(f->cmbGmo, &QComboBox::activated, this, &frmFichas::cmbGmo_Click);
  connect(f->cmbApartado, &QComboBox::activated, this, &frmFichas::cmbApartado_Click);
  for (QComboBox* c : {f->cmbApPuntuaciones, f->cmbCodPuntuaciones, f->cmbValorPuntuacion})
    connect(c, &QComboBox::activated, this, [this, c] { cmbPuntuaciones_Click(c); });
  connect(f->cmbAPCalificaciones, &QComboBox::activated, this, &frmFichas::cmbAPCalificaciones_Click);
  connect(f->chkHijosMostrarGanaderia, &QCheckBox::clicked, this, &frmFichas::chkHijosMostrarGanaderia_Click);
  connect(f->optHermanos, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Hermanos); });
  connect(f->optHijos, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Hijos); });
  connect(f->optNietos, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Nietos); });
  connect(f->optNoAplica, &QRadioButton::clicked, this, &frmFichas::optNoAplica_Click);
  // clicked is likewise not sent by setChecked, so code that checks one of these buttons also has
  // to set todas_ itself.
  connect(O_Todas_, &QRadioButton::clicked, this, [this] {
    todas_ = true;
    FiltraFichas();
  });
  connect(O_Actual_, &QRadioButton::clicked, this, [this] {
    todas_ = false;
    FiltraFichas();
  });
  // the family of the shown animal
  for (int i = 0; i < 4; ++i)
    connect(genealogia_->btnAntepasado[i], &QPushButton::clicked, this, [this, i] { btnAntepasado_Click(i); });
  connect(genealogia_->cmdEjemplarOriginal, &QPushButton::clicked, this, &frmFichas::cmdEjemplarOriginal_Click);
  // its pages
  const PanelPestanasFicha* p = pestanas_;
  // Pairs each button of the pages with its method; a new command needs one more line here.
  const std::pair<QPushButton*, void (frmFichas::*)()> ordenes[] = {
      {p->cmdFotos, &frmFichas::cmdFotos_Click},
      {p->cmdVideos, &frmFichas::cmdVideos_Click},
      {p->cmdFichaIndividual, &frmFichas::cmdFichaIndividual_Click},
      {p->cmdFichaTienta2, &frmFichas::cmdFichaTienta2_Click},
      {p->cmdInfoCalidad, &frmFichas::cmdInfoCalidad_Click},
      {p->cmdOrlisa, &frmFichas::cmdOrlisa_Click},
      {p->cmdFichaTienta, &frmFichas::cmdFichaTienta_Click},
      {p->cmdAmpliaLidia, &frmFichas::cmdAmpliaLidia_Click}};
  for (const auto& [boton, accion] : ordenes) connect(boton, &QPushButton::clicked, this, accion);
  // The handler counts the tientas from 1 to 4 while the array starts at 0, hence the minus one.
  for (int cual = 1; cual <= 4; ++cual)
    connect(p->cmdAmpliaTienta[cual - 1], &QPushButton::clicked, this, [this, cual] { cmdAmpliaTienta_Click(cual); });
  for (QRadioButton* o : {p->O_Calif_Lidias, p->O_Calif_Tientas})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (filaActual() >= 0) pestanas_->CargaCalificacionesFicha(fichaActual());
    });
  for (QRadioButton* o : {p->O_Notas_Lidias, p->O_Notas_Tientas})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (filaActual() >= 0) pestanas_->CargaNotasFicha(fichaActual());
    });
  for (QRadioButton* o : {p->OpAnimal, p->OpTorero})
    connect(o, &QRadioButton::clicked, this, &frmFichas::CargaComentarioTienta);
  // searches and the consanguinity panel
  connect(txtBuscaCrotal_, &QLineEdit::returnPressed, this, [this] { busca(Criterio::Crotal); });
  connect(txtBuscaNombre_, &QLineEdit::returnPressed, this, [this] { busca(Criterio::Nombre); });
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, [this] { busca(Criterio::Sexo); });
  connect(txtBusSexo_, &QLineEdit::textEdited, this, &frmFichas::txtBusSexo_Change);
  connect(panel_, &genealogy::PanelConsanguinidad::salir, this, &frmFichas::cmdSalirConsanguinidad_Click);
}

void frmFichas::construyeConsanguinidad() {
  panel_ = new genealogy::PanelConsanguinidad(this, true);
  panel_->hide();
}

// --- the list -------------------------------------------------------------------

const db::Snapshot& frmFichas::dataFichas() const { return modelo_->datos(); }

// Returns -1 both for an empty list and for a list without a current row, so callers need a single
// test.
int frmFichas::filaActual() const {
  if (modelo_->rowCount() == 0) return -1;
  const QModelIndex i = gridFichas_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

qint32 frmFichas::fichaActual() const { return modelo_->idFicha(filaActual()); }

qint32 frmFichas::fichaEnFila(int fila) const { return modelo_->idFicha(fila); }

// An invalid QVariant stands for no current row; it turns into an empty text or a 0 when
// converted.
QVariant frmFichas::campoActual(const QString& campo) const {
  const int f = filaActual();
  return f < 0 ? QVariant() : modelo_->valor(f, campo);
}

bool frmFichas::listaVacia() const { return modelo_->rowCount() == 0; }

// Moves the current row without filling the detail, which is left to the caller. A row out of
// range, such as 0 in an empty list, leaves no row current. The flag is lowered at the end
// whatever it was before, so a caller cannot keep it raised across this call.
void frmFichas::seleccionaFila(int fila) {
  rellenando_ = true;
  if (fila >= 0 && fila < modelo_->rowCount()) {
    gridFichas_->selectionModel()->setCurrentIndex(modelo_->index(fila, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    gridFichas_->scrollTo(modelo_->index(fila, 0));
  } else {
    gridFichas_->selectionModel()->clearCurrentIndex();
  }
  rellenando_ = false;
}

// Replaces the rows silently and ends on the first one. Callers that want a certain animal call
// posiciona afterwards.
void frmFichas::cargaLista(const Consulta& c) {
  rellenando_ = true;
  modelo_->carga(c);
  rellenando_ = false;
  // The measured column widths belong to the old rows and have to go before repartoColumnas, which
  // measures again when it finds none.
  pedidos_.clear();
  repartoColumnas();
  seleccionaFila(0);
}

// An animal that is not in the list gives false and leaves the current row where it is, so callers
// can try one id after another.
bool frmFichas::posiciona(qint32 id) {
  const int f = modelo_->fila(id);
  if (f < 0) return false;
  seleccionaFila(f);
  return true;
}

void frmFichas::cuenta() { lblNumero_->setText(QString::number(modelo_->rowCount())); }

// Fills idFicha only when it is 0. An animal already remembered is not overwritten by the current
// row.
void frmFichas::recuerdaFicha() {
  if (idFicha == 0 && !listaVacia()) idFicha = fichaActual();
}

// Joins the card's own fields with what the panel's controls hold. Kinship, reference animal and
// herd scope are written after aplica, so the card's values are the ones that stand.
FiltroFichas frmFichas::filtro() const {
  FiltroFichas f;
  f.estado = estado_;
  f.sexo = sexo_;
  f.orden = orden_;
  filtros_->aplica(f);
  f.parentesco = parentesco_;
  f.idPadreSel = idPadreSel;
  f.todas = todas_;
  return f;
}

// Rebuilds the list from the panel and positions it on the animal shown
// before, else on idFicha, else on the first row; with primeroIdFicha (the
// card active again) idFicha goes first: the animal a window asked for, such
// as the one just registered. No detail is filled.
void frmFichas::reconstruye(bool primeroIdFicha) {
  // A herd that had no animals when the card opened gets its siglas with
  // its first animals, as a later start would show them.
  if (filtros_->cmbSigla->currentText() == QLatin1String("Sin Datos")) filtros_->CargaSiglas(g::idGanaderia);
  // Read before the load, which replaces the rows and moves the current one to the top.
  const qint32 antes = fichaActual();
  const FiltroFichas f = filtro();
  // The choice of a characteristic makes sense only within a single apartado, so it is enabled for
  // that case alone.
  filtros_->habilitaCaracteristica(f.apartado == Eleccion::Una);
  cargaLista(ConsultaFichas(f, g::idGanaderia));
  const bool pedida = primeroIdFicha && idFicha && posiciona(idFicha);
  // Example: 5 was shown and idFicha is 7. With primeroIdFicha the list goes to 7, or to 5 if the
  // filter leaves 7 out. Without it, 5 is tried first and then 7. If neither is listed, the first
  // row set by cargaLista stays.
  if (!pedida && !(antes && posiciona(antes)) && idFicha) posiciona(idFicha);
  const QString ayuda = idPadreSel != -1 ? sPadreSel : QString();
  for (QRadioButton* o : {filtros_->optHermanos, filtros_->optHijos, filtros_->optNietos}) o->setToolTip(ayuda);
}

// The common end of the filter handlers. The detail has to be asked for here because the rebuild
// moves the rows silently.
void frmFichas::FiltraFichas() {
  reconstruye();
  cuenta();
  MuestraFichaActual();
}

// Loads the card from scratch with all filters at their starting values. It serves both the
// opening and the button that removes the filters.
void frmFichas::CargaFichas() {
  const QString anio = AnioActualizacion();
  lblAnio_->setText(anio.isEmpty() ? QStringLiteral("Ferrumba") : QStringLiteral("Ferrumba ") + anio);
  ArbolB = false;
  // Without a herd waiting in the global, the remembered animals are forgotten; otherwise idFicha
  // is kept and positioned further down.
  if (g::idGanaderiaEncontrada == 0) {
    idFichaOriginal_ = 0;
    idFicha = 0;
  }
  filtros_->restablece(g::idGanaderia);
  // The fields are set together with the combos because resetting a combo in code does not run its
  // handler.
  estado_ = Estado::Altas;
  sexo_ = Sexo::Ambos;
  orden_ = Orden::SexoNumero;
  todas_ = false;
  O_Actual_->setChecked(true);
  // A fresh filter is used instead of filtro(), so nothing left over in the card's fields can
  // narrow this first list.
  FiltroFichas f;
  f.estado = Estado::Altas;
  f.orden = Orden::SexoNumero;
  cargaLista(ConsultaFichas(f, g::idGanaderia));
  lblVersion_->setText(QStringLiteral("Versión ") + core::DameVersionBaseDatos());
  // The global is used up by this load. When it was not set, the activation that follows the load
  // is skipped, as the list has just been read.
  if (g::idGanaderiaEncontrada != 0)
    g::idGanaderiaEncontrada = 0;
  else
    bNoCargarTrasCarga_ = true;
  // An animal asked for through the global idFichaMostrar goes first, and PosicionaFichaMostrar
  // takes care of it.
  if (idFicha && g::idFichaMostrar == 0) posiciona(idFicha);
  PosicionaFichaMostrar(false);
  cuenta();
  MuestraFichaActual();
}

// Rereads the card when it becomes active. Each of the three flags cancels one activation and is
// lowered by it; as they are tested in turn, two raised flags cancel two activations.
void frmFichas::Form_Activate() {
  if (bNoCargarGridFicha) {
    bNoCargarGridFicha = false;
    return;
  }
  if (bNoCargarTrasObservaciones_) {
    bNoCargarTrasObservaciones_ = false;
    return;
  }
  if (bNoCargarTrasCarga_) {
    bNoCargarTrasCarga_ = false;
    return;
  }
  // the state, sex and order follow their combos, then one rebuild
  recuerdaFicha();
  // A combo without a choice has index -1, which max turns into 0, the first state. The cast
  // relies on the states having the same order as the combo's entries.
  estado_ = static_cast<Estado>(std::max(0, filtros_->cmbMostrar->currentIndex()));
  const int s = filtros_->cmbSexo->currentIndex();
  sexo_ = s == 1 ? Sexo::Hembras : s == 2 ? Sexo::Machos : Sexo::Ambos;
  // When ArbolB is raised the list is kept as it stands, once, and only the position, the count
  // and the detail are renewed.
  if (ArbolB) {
    ArbolB = false;
  } else {
    if (auto o = OrdenDeTexto(filtros_->cmbOrdenar->currentText())) orden_ = *o;
    reconstruye(true);
  }
  PosicionaFichaMostrar(true);
  cuenta();
  MuestraFichaActual();
}

// Fills the whole right side for the current row, or empties it if there is none. It also sets
// idFicha, which later rebuilds use to find the animal again.
void frmFichas::MuestraFichaActual() {
  const int fila = filaActual();
  std::optional<DatosFicha> d;
  if (fila >= 0) {
    idFicha = fichaActual();
    d = CargaDatosFicha(idFicha, g::idGanaderia);
    if (!d) {
      core::MuestraAviso(QStringLiteral("Error no se encuentra el ejemplar a editar"));
    } else {
      datos_->muestra(*d);
      genealogia_->muestraPadres(*d);
    }
  } else {
    datos_->limpia();
    genealogia_->limpia();
  }
  // Points into d, so d has to live until the last use below. It is null without a current row and
  // also when the animal's data were not found.
  const DatosFicha* mostrado = d ? &*d : nullptr;
  genealogia_->muestraAntepasados(mostrado);
  if (!listaVacia()) pestanas_->CargaFotoPredeterminada(fichaActual());
  if (fila >= 0) {
    // The sex is compared in upper case, so a stored m also counts as male.
    const bool macho = campoActual(QStringLiteral("sexo")).toString().toUpper() == QLatin1String("M");
    pestanas_->muestra(idFicha, macho);
    genealogia_->muestraNotas(mostrado);
  }
  CargaComentarioTienta();
}

void frmFichas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The measures come before the photo, because the compact layout changes the minimum size of the
  // photo's frame.
  ajustaMedidas();
  pestanas_->ajustaFoto();
}

// Records the natural and the compact measures of the card's controls, so that ponCompacta can go
// from one to the other and back without loss. It has to run while the natural measures are still
// in place.
void frmFichas::preparaMedidas() {
  auto* barra = findChild<QFrame*>(QStringLiteral("fraBarra"));
  for (QPushButton* b : barra->findChildren<QPushButton*>() + contenido_->findChildren<QPushButton*>()) {
    if (panel_->isAncestorOf(b)) continue;
    // buttons at their own height; the narrow "..." ones keep their width
    const int ancho = b->minimumWidth() == b->maximumWidth() ? b->minimumWidth() : 0;
    medidas_.push_back({b, b->minimumSize(), {ancho, 0}});
  }
  // lists down to the width of the choice they show
  for (QComboBox* c : contenido_->findChildren<QComboBox*>())
    if (c->minimumWidth() > 0) medidas_.push_back({c, c->minimumSize(), {0, 0}});
  QWidget* marco = pestanas_->marcoFoto();
  medidas_.push_back({marco, marco->minimumSize(), {160, 110}});
  for (QLayout* l : contenido_->findChildren<QLayout*>()) {
    const QMargins m = l->contentsMargins();
    QSize e(l->spacing(), l->spacing());
    // A grid can have different spacings across and down, so both are read; a box layout has one,
    // which is stored for both directions.
    if (auto* g = qobject_cast<QGridLayout*>(l)) e = QSize(g->horizontalSpacing(), g->verticalSpacing());
    // Compact margins are at most 4 at the sides and 2 above and below, and spacing at most 4 by
    // 3. A spacing of 8 becomes 4 across and 3 down, while values already smaller stay as they
    // are.
    margenes_.push_back(
        {l, m, QMargins(std::min(m.left(), 4), std::min(m.top(), 2), std::min(m.right(), 4), std::min(m.bottom(), 2)),
         e, e.boundedTo(QSize(4, 3))});
  }
  // on a narrow window the age, the birth date and the name searched keep their room
  auto reserva = [this](QWidget* w, const QString& muestra) {
    // The sample is only measured: its width in the widget's font plus 8 pixels becomes the
    // compact minimum, and the minimum height is kept.
    medidas_.push_back({w, w->minimumSize(), {w->fontMetrics().horizontalAdvance(muestra) + 8, w->minimumHeight()}});
  };
  reserva(datos_->etiqueta("lblEdad"), QStringLiteral("88 Año(s) 88 Mes(es) 88 Día(s)"));
  reserva(datos_->etiqueta("lblNacimiento"), QStringLiteral("88/88/8888"));
  reserva(txtBuscaNombre_, QStringLiteral("MMMMMMMM"));
  reserva(txtBuscaCrotal_, QStringLiteral("8888"));
  reserva(txtBuscaNumero_, QStringLiteral("888"));
  // From here on a resize may adjust the measures; earlier ones return at once in ajustaMedidas.
  preparada_ = true;
}

void frmFichas::ajustaMedidas() {
  if (!preparada_) return;
  // the room the card asks for as it is laid out on a large screen, as far
  // as its natural measures are in place
  const QMargins r = layout()->contentsMargins();
  const QWidget* barra = findChild<QFrame*>(QStringLiteral("fraBarra"));
  const QSize cuerpo = contenido_->sizeHint();
  // The needed width only grows, and it is measured only while the width is not compact, so it
  // describes the natural layout. If 1300 is needed, a window of 1280 turns narrow and one of 1300
  // turns back, as the comparison is strict.
  if (!estrecha_)
    necesario_.setWidth(
        std::max(necesario_.width(), std::max(barra->sizeHint().width(), cuerpo.width()) + r.left() + r.right()));
  // The height follows the same rule on its own, with the bar, the gap and the body added up.
  if (!baja_)
    necesario_.setHeight(std::max(necesario_.height(), barra->sizeHint().height() + layout()->spacing() +
                                                           cuerpo.height() + r.top() + r.bottom()));
  ponCompacta(width() < necesario_.width(), height() < necesario_.height());
}

void frmFichas::ponCompacta(bool estrecha, bool baja) {
  // Resizing calls this constantly, so nothing is laid out again unless one of the two states
  // changes.
  if (estrecha == estrecha_ && baja == baja_) return;
  estrecha_ = estrecha;
  baja_ = baja;
  // Width and height are decided apart: a narrow but tall window takes compact widths and side
  // margins and keeps its natural heights.
  auto elige = [&](auto natural, auto compacta, bool horizontal) {
    return (horizontal ? estrecha : baja) ? compacta : natural;
  };
  for (const Medida& m : medidas_)
    if (m.w)
      m.w->setMinimumSize(elige(m.natural.width(), m.compacta.width(), true),
                          elige(m.natural.height(), m.compacta.height(), false));
  for (const Margenes& m : margenes_) {
    if (!m.l) continue;
    m.l->setContentsMargins(
        elige(m.natural.left(), m.compacta.left(), true), elige(m.natural.top(), m.compacta.top(), false),
        elige(m.natural.right(), m.compacta.right(), true), elige(m.natural.bottom(), m.compacta.bottom(), false));
    const int h = elige(m.espacio.width(), m.espacioCompacto.width(), true);
    const int v = elige(m.espacio.height(), m.espacioCompacto.height(), false);
    if (auto* g = qobject_cast<QGridLayout*>(m.l.data())) {
      g->setHorizontalSpacing(h);
      g->setVerticalSpacing(v);
    } else if (auto* b = qobject_cast<QBoxLayout*>(m.l.data())) {
      // A box layout has a single spacing along its direction, so a row takes the horizontal value
      // and a column the vertical one.
      b->setSpacing(b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft ? h : v);
    }
  }
  // These four move parts of the card to other places and depend on the width alone; a low window
  // does not rearrange anything.
  filtros_->colocaParentescos(estrecha);
  datos_->colocaEstrecho(estrecha);
  colocaPie(estrecha);
  colocaOrden(estrecha);
  // on a narrow window the detail keeps its width and the list takes what remains
  auto* cuerpo = static_cast<QHBoxLayout*>(contenido_->layout());
  // 62 and 38 are the shares set in construye; both places have to change together or the card
  // would not return to its first proportions.
  cuerpo->setStretch(0, estrecha ? 1 : 62);
  cuerpo->setStretch(1, estrecha ? 0 : 38);
}

void frmFichas::CargaComentarioTienta() {
  // An empty list is passed as no value instead of an id, so the page can tell it from an animal.
  pestanas_->CargaComentarioTienta(listaVacia() ? std::nullopt : std::optional<qint32>(fichaActual()));
}

// --- filter handlers ----------------------------------------------------------------

void frmFichas::cmbMostrar_Click() {
  recuerdaFicha();
  const auto e = static_cast<Estado>(filtros_->cmbMostrar->currentIndex());
  // Choosing the same state again costs no query; the list is rebuilt only for a real change.
  if (e == estado_) return;
  estado_ = e;
  FiltraFichas();
}

void frmFichas::cmbSexo_Click() {
  recuerdaFicha();
  const int i = filtros_->cmbSexo->currentIndex();
  // Index 1 stands for females and 2 for males; the first entry, or no choice at all, means both.
  const Sexo s = i == 1 ? Sexo::Hembras : i == 2 ? Sexo::Machos : Sexo::Ambos;
  if (s == sexo_) return;
  sexo_ = s;
  FiltraFichas();
}

void frmFichas::cmbOrdenar_Click() {
  // A raised ArbolB uses up this choice: the flag is lowered and the list is not sorted again.
  if (ArbolB) {
    ArbolB = false;
    return;
  }
  recuerdaFicha();
  // A text that matches no known order leaves the previous one in force.
  if (auto o = OrdenDeTexto(filtros_->cmbOrdenar->currentText())) orden_ = *o;
  FiltraFichas();
}

// Changes the combo and the field together so that they agree. It does not reload the list; the
// callers do so afterwards.
void frmFichas::ponOrden(Orden o) {
  fijaTexto(filtros_->cmbOrdenar, TextoOrden(o));
  orden_ = o;
}

void frmFichas::cmbGmo_Click() {
  // The combo that depends on this one is refilled first, so the filter is read from matching
  // choices.
  filtros_->CargaGuarismoFin();
  FiltraFichas();
}

void frmFichas::cmbApartado_Click() {
  filtros_->cambiaApartado();
  FiltraFichas();
}

void frmFichas::cmbPuntuaciones_Click(QComboBox* c) {
  // The name of the changed combo tells the panel which choices to refill before the filter is
  // read.
  filtros_->ActualizaCombosFiltro(QStringLiteral("Puntuaciones"), c->objectName());
  // If one of the first two combos has no data there is nothing to filter by, and the list stays.
  // The value combo filters in every case.
  if (c != filtros_->cmbValorPuntuacion && c->currentText() == QLatin1String("Sin Datos")) return;
  FiltraFichas();
}

void frmFichas::cmbAPCalificaciones_Click() {
  filtros_->ActualizaCombosFiltro(QStringLiteral("Calificaciones"), QStringLiteral("cmbAPCalificaciones"));
  FiltraFichas();
}

// Takes the current animal as the one whose relatives are listed. It has to run before the filter,
// while that animal is still the current row. The text is made of the number and the name, as in
// 123 - Lucera, and serves as the tool tip of the kinship buttons.
void frmFichas::tomaReferencia() {
  if (listaVacia()) return;
  const qint32 actual = fichaActual();
  if (idPadreSel == -1 || idPadreSel != actual) {
    idPadreSel = actual;
    sPadreSel = campoActual(QStringLiteral("NumeroIdentificacion")).toString() + QStringLiteral(" - ") +
                campoActual(QStringLiteral("Nombre")).toString();
  }
}

void frmFichas::chkHijosMostrarGanaderia_Click() {
  // Without a kinship filter the box has no effect on the list, so there is no query.
  if (parentesco_ == Parentesco::NoAplica) return;
  tomaReferencia();
  recuerdaFicha();
  ponOrden(Orden::FechaNacNumero);
  FiltraFichas();
}

void frmFichas::optParentesco_Click(Parentesco p) {
  tomaReferencia();
  parentesco_ = p;
  recuerdaFicha();
  // Siblings are sorted by sex and number, children and grandchildren by date of birth.
  ponOrden(p == Parentesco::Hermanos ? Orden::SexoNumero : Orden::FechaNacNumero);
  FiltraFichas();
}

void frmFichas::optNoAplica_Click() {
  ponOrden(Orden::SexoNumero);
  parentesco_ = Parentesco::NoAplica;
  // -1 also tells reconstruye to take the tool tip off the kinship buttons.
  idPadreSel = -1;
  sPadreSel.clear();
  FiltraFichas();
}

// Ends the kinship filter without reloading, since its caller loads the whole card next. The order
// is changed only if a kinship was really in force.
void frmFichas::quitaParentesco() {
  filtros_->optNoAplica->setChecked(true);
  if (parentesco_ == Parentesco::NoAplica) return;
  parentesco_ = Parentesco::NoAplica;
  idPadreSel = -1;
  sPadreSel.clear();
  ponOrden(Orden::SexoNumero);
}

void frmFichas::btnQuitarFiltros_Click() {
  // Checking the box in code does not send clicked, so its handler does not run a query of its own
  // here.
  filtros_->chkHijosMostrarGanaderia->setChecked(true);
  quitaParentesco();
  CargaFichas();
  // only the load's own first activation is skipped, never a later window's return
  bNoCargarTrasCarga_ = false;
}

void frmFichas::closeEvent(QCloseEvent* e) {
  // The hooks in nav may be empty, so each one is tested before it is called.
  if (nav::copiaSeguridadAutomatica) nav::copiaSeguridadAutomatica(false, true);
  QWidget::closeEvent(e);
  // With no herd waiting in the global the herd selector comes back; otherwise that herd is about
  // to be opened and the selector would be in the way.
  if (g::idGanaderiaEncontrada == 0 && nav::muestraSelectorGanaderia) nav::muestraSelectorGanaderia();
}

void frmFichas::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!mostrada_) {
    // the activation that follows the first show does not query again
    mostrada_ = true;
    // Normally this call only uses up the flag raised by CargaFichas in the constructor, so the
    // first show does not load the list twice.
    Form_Activate();
  }
  pestanas_->ajustaFoto();
}

// The list's columns keep their design widths; on a list too narrow for the
// remarks heading, the columns with room to spare give it what it lacks.
void frmFichas::repartoColumnas() {
  // A hidden list has no final width to share out. Once it is laid out, the resize of its viewport
  // brings the call back through eventFilter.
  if (!gridFichas_->isVisible()) return;
  QHeaderView* h = gridFichas_->horizontalHeader();
  // what each column asks for is measured once per list, on a sample
  if (pedidos_.isEmpty())
    for (int c = 0; c <= kColumnasFijas; ++c) pedidos_ << ui::AnchoColumna(gridFichas_, c);
  // The identification's head and its last four characters keep room for
  // the longest one (14 characters), whatever the rows measured hold.
  if (pedidos_.size() > 2) {
    const int margen = gridFichas_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, gridFichas_) * 2 + 5;
    pedidos_[1] = std::max(pedidos_[1], gridFichas_->fontMetrics().horizontalAdvance(QStringLiteral("ES00000000")) + margen);
    pedidos_[2] = std::max(pedidos_[2], gridFichas_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + margen);
  }
  const auto pide = [&](int c) { return pedidos_[c]; };
  int anchos[kColumnasFijas], usado = 0, sobra = 0;
  int sobras[kColumnasFijas];
  for (int c = 0; c < kColumnasFijas; ++c) {
    anchos[c] = kAnchosLista[c];
    usado += anchos[c];
    sobras[c] = std::max(0, anchos[c] - pide(c));
    sobra += sobras[c];
  }
  // What the last column lacks, but no more than the others can spare. With a viewport of 900 and
  // 854 used, 46 remain; if the last column asks for 120 it lacks 74. A result of zero or less
  // means there is room enough.
  const int falta = std::min(sobra, pide(kColumnasFijas) - (gridFichas_->viewport()->width() - usado));
  // widths the breeder set by hand stay while nothing is short
  if (falta <= 0 && !columnasReducidas_) return;
  columnasReducidas_ = falta > 0;
  // Each column gives in proportion to its spare room, rounded up so that the total is not short.
  // To cover 74 out of 200 spare, a column with 30 gives (2220 + 199) / 200 = 12. None gives more
  // than it can spare, and sobra cannot be 0 here because falta is at most sobra.
  if (falta > 0)
    for (int c = 0; c < kColumnasFijas; ++c) anchos[c] -= (sobras[c] * falta + sobra - 1) / sobra;
  for (int c = 0; c < kColumnasFijas; ++c)
    if (h->sectionSize(c) != anchos[c]) gridFichas_->setColumnWidth(c, anchos[c]);
}

// Only watches and passes the events on. A font change makes the measured widths stale, and a new
// viewport width calls for sharing the columns out again.
bool frmFichas::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FontChange && o == gridFichas_) pedidos_.clear();
  if (e->type() == QEvent::Resize && o == gridFichas_->viewport()) repartoColumnas();
  return QWidget::eventFilter(o, e);
}
