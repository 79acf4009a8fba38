#include "animals/frmFichas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "animals/Fichas.h"
#include "animals/frmAyuda.h"
#include "core/Arranque.h"
#include "core/Busquedas.h"
#include "core/Consanguinidad.h"
#include "platform/Hoja.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Navegacion.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/PanelConsanguinidad.h"
#include "ui/frmMuestraTexto.h"

using namespace animals;

namespace {

// Design widths of the list's columns but the last, which takes the rest.
constexpr int kColumnasFijas = 10;
constexpr int kAnchosLista[kColumnasFijas] = {130, 100, 50, 150, 70, 34, 110, 80, 80, 50};

const QString kNoEncontrado = QStringLiteral(
    "No se ha encontrado al ejemplar. Posiblemente pertenezca a otra ganadería o haya sido eliminado.");
const QString kSinEjemplares = QStringLiteral("No tiene ningún ejemplar en el programa");
const QString kFondoSinFoto = QStringLiteral("QFrame#Shape1 { background: #f4f4f4; border: 1px solid #9a9a9a; }");
const QString kFondoFoto = QStringLiteral("QFrame#Shape1 { background: black; border: 1px solid #9a9a9a; }");

// A list box that keeps asking for its width when the narrow card lowers its
// minimum.
class Lista : public QComboBox {
 public:
  explicit Lista(int ancho) : ancho_(ancho) {
    if (ancho) setMinimumWidth(ancho);
  }
  QSize sizeHint() const override { return QComboBox::sizeHint().expandedTo(QSize(ancho_, 0)); }

 private:
  int ancho_;
};

// The card's body. The wrapped markings text would make the body ask for its
// whole preferred height at the window's width, so that the scroll area
// scrolled it on a laptop screen where its minimum fits, the list and its
// count under the screen's edge. It takes the height it is given instead.
class CuerpoFicha : public QHBoxLayout {
 public:
  bool hasHeightForWidth() const override { return false; }
};

QComboBox* combo(const char* nombre, int ancho = 0) {
  auto* c = new Lista(ancho);
  c->setObjectName(QString::fromUtf8(nombre));
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

QRadioButton* opcion(const char* nombre, const QString& texto) {
  auto* o = new QRadioButton(texto);
  o->setObjectName(QString::fromUtf8(nombre));
  return o;
}

QLabel* titulo(const QString& texto) {
  auto* l = new QLabel(texto);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QTableView* rejilla(const char* nombre) {
  auto* g = new QTableView;
  g->setObjectName(QString::fromUtf8(nombre));
  g->setProperty("tipoControl", QStringLiteral("TDBGrid"));
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(20);
  g->setAlternatingRowColors(true);
  return g;
}

void fijaTexto(QComboBox* c, const QString& texto) {
  const int i = c->findText(texto);
  if (i >= 0) c->setCurrentIndex(i);
}

}  // namespace

frmFichas::frmFichas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmFichas"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  if (!abreDireccion) abreDireccion = [](const QString& d) { QDesktopServices::openUrl(QUrl(d)); };
  construye();
  conecta();
  animals::fijaFichaActual(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  if (idPadreSel == 0) {
    idPadreSel = -1;
    sPadreSel.clear();
  }
  if (nav::copiaSeguridadAutomatica) nav::copiaSeguridadAutomatica(true, false);
  CargaFichas();
  preparaMedidas();
  ajustaMedidas();
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

frmFichas::~frmFichas() {
  if (animals::fichaActual() == this) animals::fijaFichaActual(nullptr);
}

void frmFichas::RefrescaCaracteristicas() {
  if (!listaVacia()) CargaCaracteristicasFicha(fichaActual());
}

QString frmFichas::SexoMostrado() const {
  return listaVacia() ? QString() : campoActual(QStringLiteral("sexo")).toString().toUpper();
}

qint32 frmFichas::IdFichaMostrada() const { return listaVacia() ? -1 : fichaActual(); }

QLabel* frmFichas::valor(const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromUtf8(nombre));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // a long value does not widen the card: it is cut only when the window is short of room
  l->setMinimumWidth(40);
  etiquetas_.insert(QString::fromUtf8(nombre), l);
  return l;
}

QLabel* frmFichas::etiqueta(const char* nombre) const { return etiquetas_.value(QString::fromUtf8(nombre)); }

void frmFichas::construye() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 6, 6, 6);
  raiz->setSpacing(6);
  raiz->addWidget(construyeBarra());
  auto* cuerpo = new CuerpoFicha;
  cuerpo->setSpacing(8);
  auto* izquierda = new QVBoxLayout;
  izquierda->setSpacing(4);
  izquierda->addWidget(construyeBusqueda());
  izquierda->addWidget(construyeFiltros());
  gridFichas_ = rejilla("gridFichas");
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
  derecha->addWidget(construyeDetalle());
  derecha->addWidget(construyeGenealogia());
  derecha->addWidget(construyePestanas(), 1);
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
  desplazamiento->setWidgetResizable(true);
  desplazamiento->setWidget(contenido);
  raiz->addWidget(desplazamiento, 1);
  construyeConsanguinidad();
}

QWidget* frmFichas::construyeBarra() {
  // two rows: the shown animal's commands, then the herd's and the program's
  auto* barra = new QFrame;
  barra->setObjectName(QStringLiteral("fraBarra"));
  auto* v = new QVBoxLayout(barra);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  struct B {
    const char* nombre;
    const char* texto;
    void (frmFichas::*accion)();
  };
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
  txtBuscaNumero_->setMaximumWidth(46);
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
  cmbSigla_ = combo("cmbSigla", 70);
  h->addWidget(titulo(QStringLiteral("SIGLA")));
  h->addWidget(cmbSigla_);
  h->addSpacing(8);
  cmbOrdenar_ = combo("cmbOrdenar", 130);
  cmbOrdenar_->addItems(TextosOrden());
  h->addWidget(titulo(QStringLiteral("Ordenar:")));
  h->addWidget(cmbOrdenar_);
  return caja;
}

QWidget* frmFichas::construyeFiltros() {
  auto* contenedor = new QWidget;
  auto* v = new QVBoxLayout(contenedor);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  // state, sex, destino, guarismos and characteristics
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"));
  filtros->setObjectName(QStringLiteral("fraFiltros"));
  auto* g = new QGridLayout(filtros);
  g->setContentsMargins(6, 4, 6, 4);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(3);
  cmbMostrar_ = combo("cmbMostrar", 80);
  cmbMostrar_->addItems({QStringLiteral("Altas"), QStringLiteral("Bajas"), QStringLiteral("Todos")});
  cmbSexo_ = combo("cmbSexo", 80);
  cmbSexo_->addItems({QStringLiteral("Ambos"), QStringLiteral("Hembras"), QStringLiteral("Machos")});
  cmbDestino_ = combo("cmbDestino", 120);
  cmbGmo_ = combo("cmbGmo", 64);
  cmbGmo2_ = combo("cmbGmo2", 64);
  g->addWidget(titulo(QStringLiteral("Estado")), 0, 0);
  g->addWidget(cmbMostrar_, 0, 1);
  g->addWidget(titulo(QStringLiteral("Sexo")), 0, 2);
  g->addWidget(cmbSexo_, 0, 3);
  g->addWidget(titulo(QStringLiteral("Destino")), 0, 4);
  g->addWidget(cmbDestino_, 0, 5);
  auto* gmo = new QGroupBox(QStringLiteral("Gmo."));
  auto* hg = new QHBoxLayout(gmo);
  hg->setContentsMargins(4, 0, 4, 2);
  hg->addWidget(new QLabel(QStringLiteral("Ini:")));
  hg->addWidget(cmbGmo_);
  hg->addWidget(new QLabel(QStringLiteral("Fin")));
  hg->addWidget(cmbGmo2_);
  g->addWidget(gmo, 0, 6, 2, 1);
  cmbApartado_ = combo("cmbApartado", 120);
  cmbSubapartado_ = combo("cmbSubapartado", 110);
  cmbTipoCaracteristica_ = combo("cmbTipoCaracteristica", 110);
  auto* car = new QLabel(QStringLiteral("Características"));
  car->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(car, 1, 0);
  g->addWidget(titulo(QStringLiteral("Apartado")), 2, 0);
  g->addWidget(cmbApartado_, 2, 1);
  g->addWidget(titulo(QStringLiteral("SubApartado")), 2, 2);
  g->addWidget(cmbSubapartado_, 2, 3);
  g->addWidget(titulo(QStringLiteral("Característcas")), 2, 4);
  g->addWidget(cmbTipoCaracteristica_, 2, 5);
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
  v->addWidget(filtros);

  auto* fila = new QGridLayout;
  fila->setObjectName(QStringLiteral("filaGrupos"));
  fila->setHorizontalSpacing(4);
  fila->setVerticalSpacing(4);
  // scores
  auto* punt = new QGroupBox(QStringLiteral("Puntuaciones"));
  punt->setObjectName(QStringLiteral("fraPuntuaciones"));
  auto* gp = new QGridLayout(punt);
  gp->setContentsMargins(6, 4, 6, 4);
  gp->setVerticalSpacing(3);
  cmbTipoPuntuaciones_ = combo("cmbTipoPuntuaciones", 70);
  cmbApPuntuaciones_ = combo("cmbApPuntuaciones", 90);
  cmbCodPuntuaciones_ = combo("cmbCodPuntuaciones", 80);
  cmbValorPuntuacion_ = combo("cmbValorPuntuacion", 56);
  cmbOpPuntuaciones_ = combo("cmbOpPuntuaciones", 46);
  gp->addWidget(cmbTipoPuntuaciones_, 0, 0);
  gp->addWidget(titulo(QStringLiteral("Apartado")), 0, 1);
  gp->addWidget(cmbApPuntuaciones_, 0, 2);
  gp->addWidget(titulo(QStringLiteral("Código")), 1, 1);
  gp->addWidget(cmbCodPuntuaciones_, 1, 2);
  gp->addWidget(titulo(QStringLiteral("Valor")), 1, 3);
  gp->addWidget(cmbOpPuntuaciones_, 1, 4);
  gp->addWidget(cmbValorPuntuacion_, 1, 5);
  gp->setColumnStretch(2, 1);
  fila->addWidget(punt, 0, 0);
  // grades
  auto* cal = new QGroupBox(QStringLiteral("Calificaciones"));
  cal->setObjectName(QStringLiteral("fraCalificaciones"));
  auto* gc = new QGridLayout(cal);
  gc->setContentsMargins(6, 4, 6, 4);
  gc->setVerticalSpacing(3);
  cmbTipoCalificaciones_ = combo("cmbTipoCalificaciones", 70);
  cmbAPCalificaciones_ = combo("cmbAPCalificaciones", 90);
  cmbSAPCalificaciones_ = combo("cmbSAPCalificaciones", 76);
  cmbCARCaracteristicas_ = combo("cmbCARCaracteristicas", 76);
  gc->addWidget(cmbTipoCalificaciones_, 0, 0);
  gc->addWidget(titulo(QStringLiteral("Apartado")), 0, 1);
  gc->addWidget(cmbAPCalificaciones_, 0, 2);
  gc->addWidget(titulo(QStringLiteral("SubApartado")), 1, 1);
  gc->addWidget(cmbSAPCalificaciones_, 1, 2);
  gc->addWidget(titulo(QStringLiteral("Característcas")), 1, 3);
  gc->addWidget(cmbCARCaracteristicas_, 1, 4);
  gc->setColumnStretch(2, 1);
  gc->setColumnStretch(4, 1);
  fila->addWidget(cal, 0, 1);
  // family
  auto* par = new QGroupBox(QStringLiteral("Parentescos"));
  par->setObjectName(QStringLiteral("fraParentescos"));
  auto* gpa = new QGridLayout(par);
  gpa->setContentsMargins(6, 4, 6, 4);
  gpa->setVerticalSpacing(2);
  optHijos_ = opcion("optHijos", QStringLiteral("Hijos"));
  optHermanos_ = opcion("optHermanos", QStringLiteral("Hermanos"));
  optNietos_ = opcion("optNietos", QStringLiteral("Nietos"));
  optNoAplica_ = opcion("optNoAplica", QStringLiteral("No Aplica"));
  optNoAplica_->setChecked(true);
  chkHijosMostrarGanaderia_ = new QCheckBox(QStringLiteral("Ganaderia"));
  chkHijosMostrarGanaderia_->setObjectName(QStringLiteral("chkHijosMostrarGanaderia"));
  chkHijosMostrarGanaderia_->setChecked(true);
  filaGrupos_ = fila;
  fraParentescos_ = par;
  colocaParentescos(false);
  v->addLayout(fila);
  return contenedor;
}

// The family group beside the scores and grades, or on a narrow window in
// one row under them.
void frmFichas::colocaParentescos(bool debajo) {
  QWidget* par = fraParentescos_;
  auto* gpa = static_cast<QGridLayout*>(par->layout());
  QWidget* opciones[] = {optHijos_, optHermanos_, optNietos_, optNoAplica_, chkHijosMostrarGanaderia_};
  for (QWidget* w : opciones) gpa->removeWidget(w);
  filaGrupos_->removeWidget(par);
  if (debajo) {
    for (int i = 0; i < 5; ++i) gpa->addWidget(opciones[i], 0, i);
    filaGrupos_->addWidget(par, 1, 0, 1, 2);
  } else {
    gpa->addWidget(optHijos_, 0, 0);
    gpa->addWidget(optHermanos_, 0, 1);
    gpa->addWidget(optNietos_, 1, 0);
    gpa->addWidget(optNoAplica_, 1, 1);
    gpa->addWidget(chkHijosMostrarGanaderia_, 2, 0, 1, 2);
    filaGrupos_->addWidget(par, 0, 2);
  }
  const int partes[] = {3, 3, debajo ? 0 : 2};
  for (int c = 0; c < 3; ++c) filaGrupos_->setColumnStretch(c, partes[c]);
  // With the family group underneath, the scores have room: the value list
  // shares it, so that "Cualquiera" reads whole.
  if (auto* g = static_cast<QGridLayout*>(cmbValorPuntuacion_->parentWidget()->layout()))
    g->setColumnStretch(5, debajo ? 1 : 0);
}

QWidget* frmFichas::construyePie() {
  auto* pie = new QFrame;
  auto* h = new QHBoxLayout(pie);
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
  O_Actual_->hide();
  O_Todas_ = opcion("O_Todas", QStringLiteral("Todas"));
  auto* grupo = new QButtonGroup(pie);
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
  h->addWidget(lblAnio_);
  h->addWidget(lblVersion_);
  h->addWidget(actualizar);
  return pie;
}

QWidget* frmFichas::construyeDetalle() {
  auto* caja = new QGroupBox(QStringLiteral("Datos del ejemplar"));
  caja->setObjectName(QStringLiteral("fraDatos"));
  auto* g = new QGridLayout(caja);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  auto fila = [&](int f, int c, const QString& t, QWidget* w, int ancho = 1) {
    g->addWidget(titulo(t), f, c);
    g->addWidget(w, f, c + 1, 1, ancho);
  };
  auto* cg = valor("lblSigla");
  cg->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(cg, 0, 0, 1, 2);
  g->addWidget(valor("lblNumeroId"), 0, 2, 1, 2);
  fila(1, 0, QStringLiteral("Nombre"), valor("lblNombre"), 3);
  fila(2, 0, QStringLiteral("F.Nac."), valor("lblNacimiento"));
  fila(2, 2, QStringLiteral("Edad"), valor("lblEdad"));
  fila(3, 0, QStringLiteral("Crotal"), valor("lblCrotal"));
  fila(3, 2, QStringLiteral("Raza"), valor("lblRaza"));
  auto* pelos = new QHBoxLayout;
  pelos->setSpacing(2);
  for (int k = 1; k <= 7; ++k) {
    auto* p = valor(QStringLiteral("lblR%1").arg(k).toUtf8().constData());
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setMinimumWidth(24);
    p->setAlignment(Qt::AlignCenter);
    pelos->addWidget(p);
  }
  pelos->addStretch(1);
  g->addWidget(titulo(QStringLiteral("Pelo")), 4, 0);
  g->addLayout(pelos, 4, 1, 1, 3);
  auto* resenas = valor("lblResenas");
  resenas->setWordWrap(true);
  g->addWidget(resenas, 5, 1, 1, 3);
  fila(6, 0, QStringLiteral("Cod. Explotación"), valor("lblCodExplotacion"));
  fila(6, 2, QStringLiteral("Exp. Torvela Antiguo"), valor("lblExpAntiguo"));
  fila(7, 0, QStringLiteral("Explotación"), valor("lblExplotacion"), 3);
  fila(8, 0, QStringLiteral("Causa Baja"), valor("lblCausaBaja"), 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  return caja;
}

QWidget* frmFichas::construyeGenealogia() {
  auto* caja = new QGroupBox(QStringLiteral("Genealogía"));
  caja->setObjectName(QStringLiteral("fraGenealogia"));
  auto* g = new QGridLayout(caja);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  struct A {
    const char* titulo;
    const char* boton;
    const char* codigo;
    const char* nombre;
    const char* notas;
  };
  const A filas[] = {{"Padre", "btnPadre", "lblSiglaP", "lblNombreP", "lblNotasP"},
                     {"Madre", "btnMadre", "lblSiglaM", "lblNombreM", "lblNotasM"},
                     {"Abuelo Pat.", "btnAP", "lblSigAbuPat", "lblNomAbuPat", "lblNotasAP"},
                     {"Abuelo Mat.", "btnAM", "lblSigAbuMat", "lblNomAbuMat", "lblNotasAM"}};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(titulo(QString::fromUtf8(filas[i].titulo)), i, 0);
    auto* b = ui::Boton(filas[i].boton, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(36);
    connect(b, &QPushButton::clicked, this, [this, i] { btnAntepasado_Click(i); });
    g->addWidget(b, i, 1);
    auto* codigo = valor(filas[i].codigo);
    codigo->setMinimumWidth(90);
    g->addWidget(codigo, i, 2);
    g->addWidget(valor(filas[i].nombre), i, 3);
    g->addWidget(valor(filas[i].notas), i, 4);
  }
  auto* volver = ui::Boton("cmdEjemplarOriginal", QStringLiteral("..."));
  volver->setMinimumWidth(36);
  volver->setMaximumWidth(36);
  connect(volver, &QPushButton::clicked, this, &frmFichas::cmdEjemplarOriginal_Click);
  g->addWidget(volver, 4, 1);
  g->addWidget(new QLabel(QStringLiteral("Volver al Ejemplar Original")), 4, 2, 1, 3);
  g->setColumnStretch(3, 2);
  g->setColumnStretch(4, 1);
  return caja;
}

QWidget* frmFichas::construyePestanas() {
  auto* contenedor = new QWidget;
  auto* v = new QVBoxLayout(contenedor);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  SSTab1_ = new QTabWidget;
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  auto boton = [this](const char* nombre, const QString& texto, auto accion) {
    auto* b = ui::Boton(nombre, texto);
    connect(b, &QPushButton::clicked, this, accion);
    return b;
  };
  // photo
  auto* foto = new QWidget;
  auto* hf = new QHBoxLayout(foto);
  auto* marco = new QFrame;
  marco->setObjectName(QStringLiteral("Shape1"));
  marco->setFrameShape(QFrame::Box);
  marco->setMinimumSize(220, 150);
  marco->setStyleSheet(kFondoSinFoto);
  auto* vm = new QVBoxLayout(marco);
  vm->setContentsMargins(1, 1, 1, 1);
  Imagen_ = new QLabel;
  Imagen_->setObjectName(QStringLiteral("Imagen"));
  Imagen_->setAlignment(Qt::AlignCenter);
  Imagen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Label3_ = new QLabel(QStringLiteral("Fotografía no disponible"));
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setAlignment(Qt::AlignCenter);
  vm->addWidget(Imagen_, 1);
  vm->addWidget(Label3_);
  hf->addWidget(marco, 1);
  auto* vb = new QVBoxLayout;
  vb->setSpacing(3);
  vb->addWidget(boton("cmdFotos", QStringLiteral("Fotos"), &frmFichas::cmdFotos_Click));
  vb->addWidget(boton("cmdVideos", QStringLiteral("Videos"), &frmFichas::cmdVideos_Click));
  vb->addWidget(boton("cmdFichaIndividual", QStringLiteral("Ficha Individual"), &frmFichas::cmdFichaIndividual_Click));
  vb->addWidget(boton("cmdFichaTienta2", QStringLiteral("Fichas"), &frmFichas::cmdFichaTienta2_Click));
  vb->addWidget(boton("cmdInfoCalidad", QStringLiteral("Informe Calidad"), &frmFichas::cmdInfoCalidad_Click));
  // One-off conversions of particular installations: never shown.
  for (auto* oculto : {boton("cmdOrlisa", QStringLiteral("Reseñas Orlisa"), &frmFichas::cmdOrlisa_Click),
                       boton("cmdFichaTienta", QStringLiteral("Command1"), &frmFichas::cmdFichaTienta_Click)}) {
    oculto->hide();
    vb->addWidget(oculto);
  }
  vb->addStretch(1);
  cmdAmpliaLidia_ = boton("cmdAmpliaLidia", QStringLiteral("Ampliar lidia"), &frmFichas::cmdAmpliaLidia_Click);
  cmdAmpliaTienta1_ = ui::Boton("cmdAmpliaTienta1", QStringLiteral("Ampliar tienta"));
  connect(cmdAmpliaTienta1_, &QPushButton::clicked, this, [this] { cmdAmpliaTienta_Click(1); });
  vb->addWidget(cmdAmpliaLidia_);
  vb->addWidget(cmdAmpliaTienta1_);
  hf->addLayout(vb);
  SSTab1_->addTab(foto, QStringLiteral("Foto"));
  // grades, scores, tienta comment: a pair of options over a grid or a box
  auto pagina = [&](const QString& nombre, QRadioButton* a, QRadioButton* b, QWidget* contenido, int cual) {
    auto* p = new QWidget;
    auto* vp = new QVBoxLayout(p);
    auto* hp = new QHBoxLayout;
    auto* grupo = new QButtonGroup(p);
    grupo->addButton(a);
    grupo->addButton(b);
    hp->addWidget(a);
    hp->addWidget(b);
    hp->addStretch(1);
    auto* amplia = ui::Boton(QStringLiteral("cmdAmpliaTienta%1").arg(cual).toUtf8().constData(),
                             QStringLiteral("Ampliar tienta"));
    connect(amplia, &QPushButton::clicked, this, [this, cual] { cmdAmpliaTienta_Click(cual); });
    hp->addWidget(amplia);
    vp->addLayout(hp);
    vp->addWidget(contenido, 1);
    SSTab1_->addTab(p, nombre);
  };
  O_Calif_Lidias_ = opcion("O_Calif_Lidias", QStringLiteral("Lidias"));
  O_Calif_Tientas_ = opcion("O_Calif_Tientas", QStringLiteral("Tientas"));
  O_Calif_Lidias_->setChecked(true);
  GridCalificaciones_ = rejilla("GridCalificaciones");
  modeloCalificaciones_ = new db::ModeloTabla({{QStringLiteral("Categoría"), QStringLiteral("Categoria")},
                                               {QStringLiteral("Subcategoría"), QStringLiteral("Subcategoria")},
                                               {QStringLiteral("Calificación"), QStringLiteral("Calificacion")},
                                               {QStringLiteral("Cód."), QStringLiteral("Codigo")}},
                                              this);
  GridCalificaciones_->setModel(modeloCalificaciones_);
  GridCalificaciones_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  pagina(QStringLiteral("Calif."), O_Calif_Lidias_, O_Calif_Tientas_, GridCalificaciones_, 2);
  O_Notas_Lidias_ = opcion("O_Notas_Lidias", QStringLiteral("Lidias"));
  O_Notas_Tientas_ = opcion("O_Notas_Tientas", QStringLiteral("Tientas"));
  O_Notas_Lidias_->setChecked(true);
  GridNotas_ = rejilla("GridNotas");
  modeloNotas_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Descripcion")},
                                      {QStringLiteral("Punt."), QStringLiteral("Puntuacion")}},
                                     this);
  GridNotas_->setModel(modeloNotas_);
  GridNotas_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  pagina(QStringLiteral("Notas"), O_Notas_Lidias_, O_Notas_Tientas_, GridNotas_, 3);
  OpAnimal_ = opcion("OpAnimal", QStringLiteral("Animal"));
  OpTorero_ = opcion("OpTorero", QStringLiteral("Torero"));
  OpAnimal_->setChecked(true);
  txtComTienta_ = new QPlainTextEdit;
  txtComTienta_->setObjectName(QStringLiteral("txtComTienta"));
  txtComTienta_->setReadOnly(true);
  pagina(QStringLiteral("Comentario Tienta"), OpAnimal_, OpTorero_, txtComTienta_, 4);
  v->addWidget(SSTab1_, 3);
  auto* car = new QLabel(QStringLiteral("Características"));
  car->setStyleSheet(QStringLiteral("font-weight: bold"));
  v->addWidget(car);
  gridCaracteristicas_ = rejilla("gridCaracteristicas");
  modeloCaracteristicas_ = new db::ModeloTabla({{QStringLiteral("Fecha"), QStringLiteral("FechaAltaC")},
                                                {QStringLiteral("Apartado"), QStringLiteral("Apartado")},
                                                {QStringLiteral("Subapartado"), QStringLiteral("Subapartado")},
                                                {QStringLiteral("Caracteristica"), QStringLiteral("Caracteristica")},
                                                {QStringLiteral("Cod."), QStringLiteral("CodCaracteristica")}},
                                               this);
  gridCaracteristicas_->setModel(modeloCaracteristicas_);
  gridCaracteristicas_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  v->addWidget(gridCaracteristicas_, 2);
  return contenedor;
}

void frmFichas::conecta() {
  connect(gridFichas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!rellenando_) MuestraFichaActual();
  });
  connect(gridFichas_, &QTableView::doubleClicked, this, &frmFichas::gridFichas_DblClick);
  connect(cmbMostrar_, &QComboBox::activated, this, &frmFichas::cmbMostrar_Click);
  connect(cmbSexo_, &QComboBox::activated, this, &frmFichas::cmbSexo_Click);
  connect(cmbOrdenar_, &QComboBox::activated, this, &frmFichas::cmbOrdenar_Click);
  for (QComboBox* c : {cmbDestino_, cmbGmo2_, cmbSigla_, cmbSubapartado_, cmbTipoCaracteristica_,
                       cmbOpPuntuaciones_, cmbSAPCalificaciones_, cmbCARCaracteristicas_})
    connect(c, &QComboBox::activated, this, &frmFichas::FiltraFichas);
  connect(cmbGmo_, &QComboBox::activated, this, &frmFichas::cmbGmo_Click);
  connect(cmbApartado_, &QComboBox::activated, this, &frmFichas::cmbApartado_Click);
  for (QComboBox* c : {cmbApPuntuaciones_, cmbCodPuntuaciones_, cmbValorPuntuacion_})
    connect(c, &QComboBox::activated, this, [this, c] { cmbPuntuaciones_Click(c); });
  connect(cmbAPCalificaciones_, &QComboBox::activated, this, &frmFichas::cmbAPCalificaciones_Click);
  connect(cmbTipoPuntuaciones_, &QComboBox::activated, this, &frmFichas::cmbTipoPuntuaciones_Click);
  connect(cmbTipoCalificaciones_, &QComboBox::activated, this, &frmFichas::cmbTipoCalificaciones_Click);
  connect(chkHijosMostrarGanaderia_, &QCheckBox::clicked, this, &frmFichas::chkHijosMostrarGanaderia_Click);
  connect(optHermanos_, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Hermanos); });
  connect(optHijos_, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Hijos); });
  connect(optNietos_, &QRadioButton::clicked, this, [this] { optParentesco_Click(Parentesco::Nietos); });
  connect(optNoAplica_, &QRadioButton::clicked, this, &frmFichas::optNoAplica_Click);
  connect(O_Todas_, &QRadioButton::clicked, this, [this] {
    todas_ = true;
    FiltraFichas();
  });
  connect(O_Actual_, &QRadioButton::clicked, this, [this] {
    todas_ = false;
    FiltraFichas();
  });
  for (QRadioButton* o : {O_Calif_Lidias_, O_Calif_Tientas_})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (filaActual() >= 0) CargaCalificacionesFicha(fichaActual());
    });
  for (QRadioButton* o : {O_Notas_Lidias_, O_Notas_Tientas_})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (filaActual() >= 0) CargaNotasFicha(fichaActual());
    });
  for (QRadioButton* o : {OpAnimal_, OpTorero_})
    connect(o, &QRadioButton::clicked, this, &frmFichas::CargaComentarioTienta);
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

int frmFichas::filaActual() const {
  if (modelo_->rowCount() == 0) return -1;
  const QModelIndex i = gridFichas_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

qint32 frmFichas::fichaActual() const { return modelo_->idFicha(filaActual()); }

qint32 frmFichas::fichaEnFila(int fila) const { return modelo_->idFicha(fila); }

QVariant frmFichas::campoActual(const QString& campo) const {
  const int f = filaActual();
  return f < 0 ? QVariant() : modelo_->valor(f, campo);
}

bool frmFichas::listaVacia() const { return modelo_->rowCount() == 0; }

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

void frmFichas::cargaLista(const Consulta& c) {
  rellenando_ = true;
  modelo_->carga(c);
  rellenando_ = false;
  pedidos_.clear();
  repartoColumnas();
  seleccionaFila(0);
}

bool frmFichas::posiciona(qint32 id) {
  const int f = modelo_->fila(id);
  if (f < 0) return false;
  seleccionaFila(f);
  return true;
}

void frmFichas::cuenta() { lblNumero_->setText(QString::number(modelo_->rowCount())); }

void frmFichas::recuerdaFicha() {
  if (idFicha == 0 && !listaVacia()) idFicha = fichaActual();
}

FiltroFichas frmFichas::filtro() const {
  FiltroFichas f;
  f.estado = estado_;
  f.sexo = sexo_;
  f.orden = orden_;
  const QString sigla = cmbSigla_->currentText();
  if (cmbSigla_->currentIndex() >= 0 && sigla != QLatin1String("Todas") && sigla != QLatin1String("Sin Datos"))
    f.sigla = sigla;
  const QString destino = cmbDestino_->currentText();
  if (destino == QLatin1String("Sin Destino")) {
    f.destino = Eleccion::Ninguna;
  } else if (!destino.isEmpty() && destino != QLatin1String("Todos")) {
    f.destino = Eleccion::Una;
    f.idDestino = cmbDestino_->currentData().toInt();
  }
  bool ok = false;
  const int ini = cmbGmo_->currentText().toInt(&ok);
  if (ok) {
    f.gmoIni = ini;
    bool okFin = false;
    const int fin = cmbGmo2_->currentText().toInt(&okFin);
    f.gmoFin = okFin ? fin : ini;
  }
  auto eleccion = [](QComboBox* c, const QString& abierta, const QString& ninguna, Eleccion& e, qint32& id) {
    const QString t = c->currentText();
    if (t.isEmpty() || t == abierta) return;
    if (t == ninguna) {
      e = Eleccion::Ninguna;
      return;
    }
    e = Eleccion::Una;
    id = c->currentData().toInt();
  };
  eleccion(cmbApartado_, QStringLiteral("Cualquiera"), QStringLiteral("Ninguna"), f.apartado, f.idApartado);
  if (f.apartado == Eleccion::Una) {
    eleccion(cmbSubapartado_, QStringLiteral("Todos"), QStringLiteral("Ninguna"), f.subapartado, f.idSubapartado);
    eleccion(cmbTipoCaracteristica_, QStringLiteral("Todos"), QStringLiteral("Ninguna"), f.tipoCaracteristica,
             f.idTipoCaracteristica);
  }
  // scores: walk the three lists and stop at the first fixed item
  f.tipoPuntuacion = cmbTipoPuntuaciones_->currentText();
  const QString ap = cmbApPuntuaciones_->currentText(), cod = cmbCodPuntuaciones_->currentText(),
                val = cmbValorPuntuacion_->currentText();
  const QString ninguno = QStringLiteral("Ninguno"), cualquiera = QStringLiteral("Cualquiera");
  if (ap == ninguno) {
    f.puntuacion = Eleccion::Ninguna;
  } else if (ap != cualquiera && !ap.isEmpty()) {
    if (cod == ninguno) {
      f.puntuacion = Eleccion::Ninguna;
    } else if (val == ninguno) {
      f.puntuacion = Eleccion::Ninguna;
    } else if (val != cualquiera && !val.isEmpty() && cmbOpPuntuaciones_->currentText() != QLatin1String("-") &&
               ap != QLatin1String("Sin Datos") && cod != QLatin1String("Sin Datos") &&
               val != QLatin1String("Sin Datos")) {
      f.puntuacion = Eleccion::Una;
      f.idApartadoPuntuacion = cmbApPuntuaciones_->currentData().toInt();
      f.operador = cmbOpPuntuaciones_->currentText();
      f.valor = val;
    }
  }
  f.tipoCalificacion = cmbTipoCalificaciones_->currentText();
  const QString cat = cmbAPCalificaciones_->currentText();
  if (cat == ninguno) {
    f.calificacion = Eleccion::Ninguna;
  } else if (!cat.isEmpty() && cat != cualquiera) {
    f.calificacion = Eleccion::Una;
    f.idCategoria = cmbAPCalificaciones_->currentData().toInt();
    auto real = [&](QComboBox* c) {
      const QString t = c->currentText();
      return !t.isEmpty() && t != cualquiera && t != ninguno;
    };
    if (real(cmbSAPCalificaciones_)) f.idSubcategoria = cmbSAPCalificaciones_->currentData().toInt();
    if (real(cmbCARCaracteristicas_)) f.idTipoCalificacion = cmbCARCaracteristicas_->currentData().toInt();
  }
  f.parentesco = parentesco_;
  f.idPadreSel = idPadreSel;
  f.soloGanaderia = chkHijosMostrarGanaderia_->isChecked();
  f.todas = todas_;
  return f;
}

// Rebuilds the list from the panel and positions it on the animal shown
// before, else on idFicha, else on the first row; with primeroIdFicha (the
// card active again) idFicha goes first: the animal a window asked for, such
// as the one just registered. No detail is filled.
void frmFichas::reconstruye(bool primeroIdFicha) {
  const qint32 antes = fichaActual();
  const FiltroFichas f = filtro();
  const bool conApartado = f.apartado == Eleccion::Una;
  cmbSubapartado_->setEnabled(conApartado);
  cmbTipoCaracteristica_->setEnabled(conApartado);
  if (cmbApartado_->currentText() == QLatin1String("Ninguna")) {
    fijaTexto(cmbSubapartado_, QStringLiteral("Todos"));
    fijaTexto(cmbTipoCaracteristica_, QStringLiteral("Todos"));
  }
  cargaLista(ConsultaFichas(f, g::idGanaderia));
  const bool pedida = primeroIdFicha && idFicha && posiciona(idFicha);
  if (!pedida && !(antes && posiciona(antes)) && idFicha) posiciona(idFicha);
  const QString ayuda = idPadreSel != -1 ? sPadreSel : QString();
  for (QRadioButton* o : {optHermanos_, optHijos_, optNietos_}) o->setToolTip(ayuda);
}

void frmFichas::FiltraFichas() {
  reconstruye();
  cuenta();
  MuestraFichaActual();
}

void frmFichas::CargaFichas() {
  const QString anio = AnioActualizacion();
  lblAnio_->setText(anio.isEmpty() ? QStringLiteral("Ferrumba") : QStringLiteral("Ferrumba ") + anio);
  ArbolB = false;
  if (g::idGanaderiaEncontrada == 0) {
    idFichaOriginal_ = 0;
    idFicha = 0;
  }
  CargaDestinos();
  CargaGuarismos();
  reinicia(cmbGmo2_, QStringLiteral(" "));
  CargaSiglas();
  for (QComboBox* c : {cmbTipoPuntuaciones_, cmbTipoCalificaciones_})
    if (c->currentText().isEmpty()) {
      c->clear();
      c->addItems({QStringLiteral("Lidia"), QStringLiteral("Tienta")});
      c->setCurrentIndex(0);
    }
  CargaComboFiltro(QStringLiteral("Puntuaciones"), cmbTipoPuntuaciones_->currentText(),
                   QStringLiteral("cmbAPPuntuaciones"));
  cmbApPuntuaciones_->setEnabled(true);
  reinicia(cmbCodPuntuaciones_, QStringLiteral("Cualquiera"));
  reinicia(cmbValorPuntuacion_, QStringLiteral("Cualquiera"));
  reinicia(cmbOpPuntuaciones_, QStringLiteral("-"));
  CargaComboFiltro(QStringLiteral("Calificaciones"), cmbTipoCalificaciones_->currentText(),
                   QStringLiteral("cmbAPCalificaciones"));
  cmbAPCalificaciones_->setEnabled(true);
  reinicia(cmbSAPCalificaciones_, QStringLiteral("Cualquiera"));
  reinicia(cmbCARCaracteristicas_, QStringLiteral("Cualquiera"));
  CargaApartados();
  fijaTexto(cmbMostrar_, QStringLiteral("Altas"));
  fijaTexto(cmbSexo_, QStringLiteral("Ambos"));
  fijaTexto(cmbOrdenar_, QStringLiteral("Sexo Y Número"));
  estado_ = Estado::Altas;
  sexo_ = Sexo::Ambos;
  orden_ = Orden::SexoNumero;
  todas_ = false;
  O_Actual_->setChecked(true);
  FiltroFichas f;
  f.estado = Estado::Altas;
  f.orden = Orden::SexoNumero;
  cargaLista(ConsultaFichas(f, g::idGanaderia));
  lblVersion_->setText(QStringLiteral("Versión ") + core::DameVersionBaseDatos());
  if (g::idGanaderiaEncontrada != 0)
    g::idGanaderiaEncontrada = 0;
  else
    bNoCargarTrasCarga_ = true;
  if (idFicha && g::idFichaMostrar == 0) posiciona(idFicha);
  PosicionaFichaMostrar(false);
  cuenta();
  MuestraFichaActual();
}

void frmFichas::PosicionaFichaMostrar(bool activacion) {
  if (g::idFichaMostrar == 0) return;
  if (!posiciona(g::idFichaMostrar)) {
    cargaLista(ConsultaFichasTodas(g::idGanaderia));
    fijaTexto(cmbMostrar_, QStringLiteral("Todos"));
    bool cambia = estado_ != Estado::Todos;
    estado_ = Estado::Todos;
    if (activacion) {
      fijaTexto(cmbSexo_, QStringLiteral("Ambos"));
      cambia = cambia || sexo_ != Sexo::Ambos;
      sexo_ = Sexo::Ambos;
    }
    if (cambia) reconstruye();
    if (!posiciona(g::idFichaMostrar)) core::MuestraInformacion(kNoEncontrado);
  }
  g::idFichaMostrar = 0;
}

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
  estado_ = static_cast<Estado>(std::max(0, cmbMostrar_->currentIndex()));
  const int s = cmbSexo_->currentIndex();
  sexo_ = s == 1 ? Sexo::Hembras : s == 2 ? Sexo::Machos : Sexo::Ambos;
  if (ArbolB) {
    ArbolB = false;
  } else {
    if (auto o = OrdenDeTexto(cmbOrdenar_->currentText())) orden_ = *o;
    reconstruye(true);
  }
  PosicionaFichaMostrar(true);
  cuenta();
  MuestraFichaActual();
}

void frmFichas::MuestraFichaActual() {
  const int fila = filaActual();
  std::optional<DatosFicha> d;
  if (fila >= 0) {
    idFicha = fichaActual();
    d = CargaDatosFicha(idFicha, g::idGanaderia);
    if (!d) {
      core::MuestraAviso(QStringLiteral("Error no se encuentra el ejemplar a editar"));
    } else {
      auto pon = [this](const char* n, const QString& t) { etiqueta(n)->setText(t); };
      pon("lblNombre", d->nombre);
      pon("lblCrotal", d->crotal);
      pon("lblNacimiento", d->nacimiento);
      pon("lblSigla", d->sigla);
      pon("lblEdad", d->edad);
      pon("lblRaza", d->raza);
      pon("lblNumeroId", d->numeroId);
      pon("lblCausaBaja", d->causaBaja);
      pon("lblCodExplotacion", d->codExplotacion);
      pon("lblExplotacion", d->explotacion);
      pon("lblExpAntiguo", d->expAntiguo);
      pon("lblSiglaM", d->madre.codigo);
      pon("lblNombreM", d->madre.nombre);
      pon("lblSiglaP", d->padre.codigo);
      pon("lblNombreP", d->padre.nombre);
      for (int k = 0; k < 7; ++k) etiquetas_.value(QStringLiteral("lblR%1").arg(k + 1))->setText(d->pelos.value(k));
      pon("lblResenas", d->resenas);
    }
  } else {
    LimpiaDatosFicha();
  }
  // ancestors: red when they live in another herd
  auto colorea = [this](const Antepasado* a, std::initializer_list<const char*> etiquetas, const char* boton) {
    const QString estilo = a && a->existe && a->otraGanaderia ? QStringLiteral("color: rgb(255, 0, 0);") : QString();
    for (const char* e : etiquetas) etiqueta(e)->setStyleSheet(estilo);
    findChild<QPushButton*>(QString::fromUtf8(boton))->setStyleSheet(estilo);
  };
  const bool hay = d.has_value();
  colorea(hay ? &d->padre : nullptr, {"lblSiglaP", "lblNombreP", "lblNotasP"}, "btnPadre");
  colorea(hay ? &d->madre : nullptr, {"lblSiglaM", "lblNombreM", "lblNotasM"}, "btnMadre");
  colorea(hay ? &d->abueloPaterno : nullptr, {"lblSigAbuPat", "lblNomAbuPat", "lblNotasAP"}, "btnAP");
  colorea(hay ? &d->abueloMaterno : nullptr, {"lblSigAbuMat", "lblNomAbuMat", "lblNotasAM"}, "btnAM");
  for (const char* e : {"lblSigAbuPat", "lblNomAbuPat", "lblSigAbuMat", "lblNomAbuMat"}) etiqueta(e)->clear();
  if (hay) {
    if (d->abueloPaterno.id > 0 && d->abueloPaterno.existe) {
      etiqueta("lblSigAbuPat")->setText(d->abueloPaterno.codigo);
      etiqueta("lblNomAbuPat")->setText(d->abueloPaterno.nombre);
    }
    if (d->abueloMaterno.id > 0 && d->abueloMaterno.existe) {
      etiqueta("lblSigAbuMat")->setText(d->abueloMaterno.codigo);
      etiqueta("lblNomAbuMat")->setText(d->abueloMaterno.nombre);
    }
  }
  CargaFotoPredeterminada();
  if (fila >= 0) {
    const bool macho = campoActual(QStringLiteral("sexo")).toString().toUpper() == QLatin1String("M");
    cmdAmpliaLidia_->setVisible(macho);
    cmdAmpliaTienta1_->setVisible(!macho);
    (macho ? O_Calif_Lidias_ : O_Calif_Tientas_)->setChecked(true);
    (macho ? O_Notas_Lidias_ : O_Notas_Tientas_)->setChecked(true);
    CargaCaracteristicasFicha(idFicha);
    CargaNotasFicha(idFicha);
    CargaCalificacionesFicha(idFicha);
    etiqueta("lblNotasP")->setText(hay && d->padre.existe ? d->padre.notas : QString());
    etiqueta("lblNotasAP")->setText(hay && d->padre.existe ? d->abueloPaterno.notas : QString());
    etiqueta("lblNotasM")->setText(hay && d->madre.existe ? d->madre.notas : QString());
    etiqueta("lblNotasAM")->setText(hay && d->madre.existe ? d->abueloMaterno.notas : QString());
  }
  CargaComentarioTienta();
}

void frmFichas::LimpiaDatosFicha() {
  for (const char* e : {"lblSigla", "lblEdad", "lblRaza", "lblNombre", "lblNacimiento", "lblCrotal", "lblResenas",
                        "lblNumeroId", "lblCausaBaja", "lblCodExplotacion", "lblExplotacion", "lblExpAntiguo",
                        "lblSiglaP", "lblNombreP", "lblSiglaM", "lblNombreM", "lblNotasP", "lblNotasM", "lblNotasAP",
                        "lblNotasAM"})
    etiqueta(e)->clear();
  for (int k = 1; k <= 7; ++k) etiquetas_.value(QStringLiteral("lblR%1").arg(k))->clear();
}

void frmFichas::CargaFotoPredeterminada() {
  if (listaVacia()) return;
  const Foto f = FotoPredeterminada(fichaActual());
  if (f.sinCambio) return;
  QPixmap foto;
  if (!f.archivo.isEmpty()) foto.load(f.archivo);
  fotoMostrada_ = foto.isNull() ? QString() : f.archivo;
  original_ = foto;
  Label3_->setVisible(foto.isNull());
  Imagen_->parentWidget()->setStyleSheet(foto.isNull() ? kFondoSinFoto : kFondoFoto);
  Imagen_->setVisible(!foto.isNull());
  ajustaFoto();
}

void frmFichas::ajustaFoto() {
  if (original_.isNull()) {
    Imagen_->clear();
    return;
  }
  const QSize caja = Imagen_->parentWidget()->contentsRect().size() - QSize(4, 4);
  Imagen_->setPixmap(original_.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmFichas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ajustaMedidas();
  ajustaFoto();
}

void frmFichas::preparaMedidas() {
  auto* barra = findChild<QFrame*>(QStringLiteral("fraBarra"));
  for (QPushButton* b : barra->findChildren<QPushButton*>() + contenido_->findChildren<QPushButton*>()) {
    if (panel_->isAncestorOf(b)) continue;
    // buttons at their own height; the narrow "..." ones keep their width
    const int ancho = b->minimumWidth() == b->maximumWidth() ? b->minimumWidth() : 0;
    medidas_.push_back({b, b->minimumSize(), {ancho, 0}});
  }
  // lists down to three quarters of their width
  for (QComboBox* c : contenido_->findChildren<QComboBox*>())
    if (c->minimumWidth() > 0) medidas_.push_back({c, c->minimumSize(), {std::max(40, c->minimumWidth() * 3 / 4), 0}});
  QWidget* marco = Imagen_->parentWidget();
  medidas_.push_back({marco, marco->minimumSize(), {160, 110}});
  for (QLayout* l : contenido_->findChildren<QLayout*>()) {
    const QMargins m = l->contentsMargins();
    QSize e(l->spacing(), l->spacing());
    if (auto* g = qobject_cast<QGridLayout*>(l)) e = QSize(g->horizontalSpacing(), g->verticalSpacing());
    margenes_.push_back(
        {l, m, QMargins(std::min(m.left(), 4), std::min(m.top(), 2), std::min(m.right(), 4), std::min(m.bottom(), 2)),
         e, e.boundedTo(QSize(4, 3))});
  }
  // on a narrow window the age, the birth date and the name searched keep their room
  auto reserva = [this](QWidget* w, const QString& muestra) {
    medidas_.push_back({w, w->minimumSize(), {w->fontMetrics().horizontalAdvance(muestra) + 8, w->minimumHeight()}});
  };
  reserva(etiqueta("lblEdad"), QStringLiteral("88 Año(s) 88 Mes(es) 88 Día(s)"));
  reserva(etiqueta("lblNacimiento"), QStringLiteral("88/88/8888"));
  reserva(txtBuscaNombre_, QStringLiteral("MMMMMMMM"));
  preparada_ = true;
}

void frmFichas::ajustaMedidas() {
  if (!preparada_) return;
  // the room the card asks for as it is laid out on a large screen, as far
  // as its natural measures are in place
  const QMargins r = layout()->contentsMargins();
  const QWidget* barra = findChild<QFrame*>(QStringLiteral("fraBarra"));
  const QSize cuerpo = contenido_->sizeHint();
  if (!estrecha_)
    necesario_.setWidth(
        std::max(necesario_.width(), std::max(barra->sizeHint().width(), cuerpo.width()) + r.left() + r.right()));
  if (!baja_)
    necesario_.setHeight(std::max(necesario_.height(), barra->sizeHint().height() + layout()->spacing() +
                                                           cuerpo.height() + r.top() + r.bottom()));
  ponCompacta(width() < necesario_.width(), height() < necesario_.height());
}

void frmFichas::ponCompacta(bool estrecha, bool baja) {
  if (estrecha == estrecha_ && baja == baja_) return;
  estrecha_ = estrecha;
  baja_ = baja;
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
      b->setSpacing(b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft ? h : v);
    }
  }
  colocaParentescos(estrecha);
  // on a narrow window the detail keeps its width and the list takes what remains
  auto* cuerpo = static_cast<QHBoxLayout*>(contenido_->layout());
  cuerpo->setStretch(0, estrecha ? 1 : 62);
  cuerpo->setStretch(1, estrecha ? 0 : 38);
}

void frmFichas::CargaCaracteristicasFicha(qint32 id) {
  const Consulta c = ConsultaCaracteristicas(id);
  modeloCaracteristicas_->carga(core::bd().snapshot(c.sql, c.params));
}

void frmFichas::CargaNotasFicha(qint32 id) {
  const Consulta c = ConsultaNotas(id, O_Notas_Lidias_->isChecked());
  modeloNotas_->carga(core::bd().snapshot(c.sql, c.params));
}

void frmFichas::CargaCalificacionesFicha(qint32 id) {
  const Consulta c = ConsultaCalificaciones(id, O_Calif_Lidias_->isChecked());
  modeloCalificaciones_->carga(core::bd().snapshot(c.sql, c.params));
}

void frmFichas::CargaComentarioTienta() {
  txtComTienta_->setPlainText(listaVacia() ? QString() : ComentarioTienta(fichaActual(), OpAnimal_->isChecked()));
}

// --- filter lists -----------------------------------------------------------------

void frmFichas::reinicia(QComboBox* c, const QString& item) {
  c->clear();
  c->addItem(item, 0);
  c->setCurrentIndex(0);
  c->setEnabled(false);
}

namespace {

// Catalogue rows first, then the fixed items; the first fixed item shown.
void llena(QComboBox* c, const QVector<Item>& filas, const QStringList& fijos) {
  c->clear();
  for (const Item& i : filas) c->addItem(i.texto, i.dato);
  for (const QString& f : fijos) c->addItem(f, 0);
  c->setCurrentIndex(static_cast<int>(filas.size()));
}

}  // namespace

void frmFichas::CargaSiglas() {
  const QStringList siglas = Siglas(g::idGanaderia);
  cmbSigla_->clear();
  if (siglas.isEmpty()) {
    cmbSigla_->addItem(QStringLiteral("Sin Datos"));
  } else {
    cmbSigla_->addItem(QStringLiteral("Todas"));
    cmbSigla_->addItems(siglas);
  }
  cmbSigla_->setCurrentIndex(0);
}

void frmFichas::CargaDestinos() {
  const QVector<Item> filas = Destinos();
  if (filas.isEmpty() && cmbDestino_->count() > 0) return;
  llena(cmbDestino_, filas, {QStringLiteral("Todos"), QStringLiteral("Sin Destino")});
}

void frmFichas::CargaGuarismos() {
  const QStringList anios = Guarismos();
  if (anios.isEmpty() && cmbGmo_->count() > 0) return;
  cmbGmo_->clear();
  cmbGmo_->addItems(anios);
  cmbGmo_->addItem(QStringLiteral("Todos"));
  cmbGmo_->setCurrentIndex(cmbGmo_->count() - 1);
}

void frmFichas::CargaGuarismoFin() {
  if (cmbGmo_->currentText() == QLatin1String("Todos")) {
    reinicia(cmbGmo2_, QStringLiteral(" "));
    return;
  }
  cmbGmo2_->clear();
  for (int i = cmbGmo_->currentIndex(); i < cmbGmo_->count() - 1; ++i) cmbGmo2_->addItem(cmbGmo_->itemText(i));
  cmbGmo2_->setCurrentIndex(0);
  cmbGmo2_->setEnabled(true);
}

void frmFichas::CargaApartados() {
  const QVector<Item> filas = Apartados();
  if (filas.isEmpty()) {
    cmbApartado_->clear();
    cmbApartado_->addItem(QStringLiteral("Cualquiera"), 0);
  } else {
    llena(cmbApartado_, filas, {QStringLiteral("Cualquiera"), QStringLiteral("Ninguna")});
  }
  fijaTexto(cmbApartado_, QStringLiteral("Cualquiera"));
  reinicia(cmbSubapartado_, QStringLiteral("Todos"));
  reinicia(cmbTipoCaracteristica_, QStringLiteral("Todos"));
}

void frmFichas::CargaSubapartados(qint32 idApartado) {
  auto carga = [](QComboBox* c, const QVector<Item>& filas) {
    if (filas.isEmpty()) {
      c->clear();
      c->addItem(QStringLiteral("Todos"), 0);
      c->setCurrentIndex(0);
    } else {
      llena(c, filas, {QStringLiteral("Todos"), QStringLiteral("Ninguna")});
    }
  };
  carga(cmbSubapartado_, Subapartados(idApartado));
  carga(cmbTipoCaracteristica_, TiposCaracteristica(idApartado));
}

void frmFichas::CargaComboFiltro(const QString& categoria, const QString& tipo, const QString& combo) {
  const QStringList fijos = {QStringLiteral("Cualquiera"), QStringLiteral("Ninguno")};
  auto carga = [&](QComboBox* c, const QVector<Item>& filas, const QString& vacio) {
    if (filas.isEmpty()) {
      c->clear();
      c->addItem(vacio, 0);
      c->setCurrentIndex(0);
    } else {
      llena(c, filas, fijos);
    }
  };
  if (categoria == QLatin1String("Puntuaciones")) {
    fijaTexto(cmbTipoPuntuaciones_, tipo);
    const qint32 ap = cmbApPuntuaciones_->currentData().toInt();
    const QString sinDatos = QStringLiteral("Sin Datos");
    if (combo == QLatin1String("cmbAPPuntuaciones")) {
      carga(cmbApPuntuaciones_, ApartadosPuntuacion(tipo), sinDatos);
    } else if (combo == QLatin1String("cmbCodPuntuaciones")) {
      carga(cmbCodPuntuaciones_, CodigosPuntuacion(tipo, ap), sinDatos);
    } else if (combo == QLatin1String("cmbValorPuntuacion")) {
      QVector<Item> valores;
      for (const QString& v : ValoresPuntuacion(tipo, ap, cmbCodPuntuaciones_->currentText())) valores.push_back({v, 0});
      carga(cmbValorPuntuacion_, valores, sinDatos);
    } else if (combo == QLatin1String("cmbOpPuntuaciones")) {
      cmbOpPuntuaciones_->clear();
      cmbOpPuntuaciones_->addItem(QStringLiteral("-"));
      cmbOpPuntuaciones_->addItems(OperadoresPuntuacion());
      cmbOpPuntuaciones_->setCurrentIndex(0);
    }
  } else if (categoria == QLatin1String("Calificaciones")) {
    fijaTexto(cmbTipoCalificaciones_, tipo);
    const qint32 cat = cmbAPCalificaciones_->currentData().toInt();
    const QString cualquiera = QStringLiteral("Cualquiera");
    if (combo == QLatin1String("cmbAPCalificaciones"))
      carga(cmbAPCalificaciones_, Categorias(tipo), cualquiera);
    else if (combo == QLatin1String("cmbSAPCalificaciones"))
      carga(cmbSAPCalificaciones_, Subcategorias(tipo, cat), cualquiera);
    else if (combo == QLatin1String("cmbCARCaracteristicas"))
      carga(cmbCARCaracteristicas_, TiposCalificacion(tipo, cat), cualquiera);
  }
}

void frmFichas::ActualizaCombosFiltro(const QString& categoria, const QString& combo) {
  auto abierto = [](QComboBox* c) {
    return c->currentText() == QLatin1String("Cualquiera") || c->currentText() == QLatin1String("Ninguno");
  };
  auto carga = [&](const char* nombre, QComboBox* c) {
    CargaComboFiltro(categoria,
                     categoria == QLatin1String("Puntuaciones") ? cmbTipoPuntuaciones_->currentText()
                                                                : cmbTipoCalificaciones_->currentText(),
                     QString::fromLatin1(nombre));
    c->setEnabled(true);
  };
  const QString cualquiera = QStringLiteral("Cualquiera");
  if (categoria == QLatin1String("Puntuaciones")) {
    if (combo == QLatin1String("cmbApPuntuaciones")) {
      if (abierto(cmbApPuntuaciones_))
        reinicia(cmbCodPuntuaciones_, cualquiera);
      else
        carga("cmbCodPuntuaciones", cmbCodPuntuaciones_);
      reinicia(cmbValorPuntuacion_, cualquiera);
      reinicia(cmbOpPuntuaciones_, QStringLiteral("-"));
    } else if (combo == QLatin1String("cmbCodPuntuaciones")) {
      if (abierto(cmbCodPuntuaciones_)) {
        reinicia(cmbValorPuntuacion_, cualquiera);
        reinicia(cmbOpPuntuaciones_, QStringLiteral("-"));
      } else {
        carga("cmbValorPuntuacion", cmbValorPuntuacion_);
        cmbValorPuntuacion_->setCurrentIndex(0);
        carga("cmbOpPuntuaciones", cmbOpPuntuaciones_);
        fijaTexto(cmbOpPuntuaciones_, QStringLiteral("="));
      }
    } else if (combo == QLatin1String("cmbValorPuntuacion")) {
      if (abierto(cmbValorPuntuacion_))
        reinicia(cmbOpPuntuaciones_, QStringLiteral("-"));
      else
        carga("cmbOpPuntuaciones", cmbOpPuntuaciones_);
    }
  } else if (combo == QLatin1String("cmbAPCalificaciones")) {
    if (abierto(cmbAPCalificaciones_)) {
      reinicia(cmbSAPCalificaciones_, cualquiera);
      reinicia(cmbCARCaracteristicas_, cualquiera);
    } else {
      carga("cmbSAPCalificaciones", cmbSAPCalificaciones_);
      carga("cmbCARCaracteristicas", cmbCARCaracteristicas_);
    }
  }
}

// --- filter handlers ----------------------------------------------------------------

void frmFichas::cmbMostrar_Click() {
  recuerdaFicha();
  const auto e = static_cast<Estado>(cmbMostrar_->currentIndex());
  if (e == estado_) return;
  estado_ = e;
  FiltraFichas();
}

void frmFichas::cmbSexo_Click() {
  recuerdaFicha();
  const int i = cmbSexo_->currentIndex();
  const Sexo s = i == 1 ? Sexo::Hembras : i == 2 ? Sexo::Machos : Sexo::Ambos;
  if (s == sexo_) return;
  sexo_ = s;
  FiltraFichas();
}

void frmFichas::cmbOrdenar_Click() {
  if (ArbolB) {
    ArbolB = false;
    return;
  }
  recuerdaFicha();
  if (auto o = OrdenDeTexto(cmbOrdenar_->currentText())) orden_ = *o;
  FiltraFichas();
}

void frmFichas::ponOrden(Orden o) {
  fijaTexto(cmbOrdenar_, TextoOrden(o));
  orden_ = o;
}

void frmFichas::cmbGmo_Click() {
  CargaGuarismoFin();
  FiltraFichas();
}

void frmFichas::cmbApartado_Click() {
  const QString t = cmbApartado_->currentText();
  if (t != QLatin1String("Ninguna") && t != QLatin1String("Cualquiera")) {
    CargaSubapartados(cmbApartado_->currentData().toInt());
  } else {
    reinicia(cmbSubapartado_, QStringLiteral("Todos"));
    reinicia(cmbTipoCaracteristica_, QStringLiteral("Todos"));
  }
  FiltraFichas();
}

void frmFichas::cmbPuntuaciones_Click(QComboBox* c) {
  ActualizaCombosFiltro(QStringLiteral("Puntuaciones"), c->objectName());
  if (c != cmbValorPuntuacion_ && c->currentText() == QLatin1String("Sin Datos")) return;
  FiltraFichas();
}

void frmFichas::cmbAPCalificaciones_Click() {
  ActualizaCombosFiltro(QStringLiteral("Calificaciones"), QStringLiteral("cmbAPCalificaciones"));
  FiltraFichas();
}

void frmFichas::cmbTipoPuntuaciones_Click() {
  if (cmbApPuntuaciones_->currentIndex() < 0) return;
  CargaComboFiltro(QStringLiteral("Puntuaciones"), cmbTipoPuntuaciones_->currentText(),
                   QStringLiteral("cmbAPPuntuaciones"));
  fijaTexto(cmbApPuntuaciones_, QStringLiteral("Cualquiera"));
  cmbApPuntuaciones_->setEnabled(true);
  reinicia(cmbCodPuntuaciones_, QStringLiteral("Cualquiera"));
  reinicia(cmbValorPuntuacion_, QStringLiteral("Cualquiera"));
  reinicia(cmbOpPuntuaciones_, QStringLiteral("-"));
}

void frmFichas::cmbTipoCalificaciones_Click() {
  if (cmbAPCalificaciones_->currentIndex() < 0) return;
  CargaComboFiltro(QStringLiteral("Calificaciones"), cmbTipoCalificaciones_->currentText(),
                   QStringLiteral("cmbAPCalificaciones"));
  fijaTexto(cmbAPCalificaciones_, QStringLiteral("Cualquiera"));
  cmbAPCalificaciones_->setEnabled(true);
  reinicia(cmbSAPCalificaciones_, QStringLiteral("Cualquiera"));
  reinicia(cmbCARCaracteristicas_, QStringLiteral("Cualquiera"));
}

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
  ponOrden(p == Parentesco::Hermanos ? Orden::SexoNumero : Orden::FechaNacNumero);
  FiltraFichas();
}

void frmFichas::optNoAplica_Click() {
  ponOrden(Orden::SexoNumero);
  parentesco_ = Parentesco::NoAplica;
  idPadreSel = -1;
  sPadreSel.clear();
  FiltraFichas();
}

void frmFichas::quitaParentesco() {
  optNoAplica_->setChecked(true);
  if (parentesco_ == Parentesco::NoAplica) return;
  parentesco_ = Parentesco::NoAplica;
  idPadreSel = -1;
  sPadreSel.clear();
  ponOrden(Orden::SexoNumero);
}

void frmFichas::btnQuitarFiltros_Click() {
  chkHijosMostrarGanaderia_->setChecked(true);
  quitaParentesco();
  CargaFichas();
  // only the load's own first activation is skipped, never a later window's return
  bNoCargarTrasCarga_ = false;
}

// --- ancestors and herd switch ------------------------------------------------------

void frmFichas::cambiaGanaderia(const QString& separador) {
  g::idGanaderia = g::idGanaderiaEncontrada;
  setWindowTitle(g::tituloAplicacion + separador + core::SacaNombreGanaderiaPorId(g::idGanaderia));
  CargaFichas();
}

void frmFichas::btnAntepasado_Click(int cual) {
  struct A {
    const char* columna;
    const char* falta;
    const char* linea1;
    const char* linea2;
    const char* noEsta;
  };
  static const A antepasados[] = {
      {"T_FICHASP.A_Fichas", "Este ejemplar no tiene padre asignado.",
       "El padre de este ejemplar no se encuentra en esta ganadería, ", "¿desea trabajar con la ganadería del padre?",
       "El padre no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASM.A_Fichas", "Este ejemplar no tiene madre asignada.",
       "La madre de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería de la madre?",
       "La madre no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASP.A_Padre", "Este ejemplar no tiene Abuelo paterno asignado.",
       "El abuelo paterno de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería del abuelo paterno?",
       "El abuelo paterno no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASM.A_Padre", "Este ejemplar no tiene Abuelo Materno asignado.",
       "El abuelo materno de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería del abuelo materno?",
       "El abuelo materno no se encuentra en ninguna de las ganaderías cargadas en la aplicación."}};
  const A& a = antepasados[cual];
  if (!listaVacia()) {
    if (idFichaOriginal_ == 0) idFichaOriginal_ = fichaActual();
    idFicha = fichaActual();
  }
  fijaTexto(cmbMostrar_, QStringLiteral("Todos"));
  estado_ = Estado::Todos;
  quitaParentesco();
  reconstruye();
  if (listaVacia()) {
    cuenta();
    MuestraFichaActual();
    return;
  }
  posiciona(idFicha);
  const QVariant clave = campoActual(QString::fromLatin1(a.columna));
  if (clave.isNull()) {
    cuenta();
    MuestraFichaActual();
    core::MuestraInformacion(QString::fromUtf8(a.falta));
    return;
  }
  if (!posiciona(clave.toInt())) {
    if (core::PreguntaSiNo(QString::fromUtf8(a.linea1) + QStringLiteral("\r\n") + QString::fromUtf8(a.linea2))) {
      const Localizacion l = LocalizaEjemplar(QStringLiteral("Todos"), {Criterio::Id, {}, {}, clave.toInt()}, true,
                                              orden_, g::idGanaderia);
      if (l.ganaderia != 0) {
        g::idGanaderiaEncontrada = l.ganaderia;
        g::idFichaMostrar = clave.toInt();
        cambiaGanaderia(QStringLiteral("     "));
        return;
      }
      cuenta();
      MuestraFichaActual();
      dlg::dialogos().mensaje(
          {core::kTitulo, QString::fromUtf8(a.noEsta), dlg::Botones::Aceptar, dlg::Icono::Ninguno});
      return;
    }
  }
  txtBuscaNumero_->clear();
  cuenta();
  MuestraFichaActual();
}

void frmFichas::cmdEjemplarOriginal_Click() {
  if (idFichaOriginal_ == 0) return;
  const qint32 original = idFichaOriginal_;
  if (!posiciona(original)) {
    cargaLista(ConsultaFichasTodas(g::idGanaderia));
    fijaTexto(cmbMostrar_, QStringLiteral("Todos"));
    if (estado_ != Estado::Todos) {
      estado_ = Estado::Todos;
      reconstruye();
    }
    if (!posiciona(original)) {
      const Localizacion l = LocalizaEjemplar(QStringLiteral("Todos"), {Criterio::Id, {}, {}, original}, true,
                                              orden_, g::idGanaderia);
      if (l.ganaderia != 0) {
        g::idGanaderiaEncontrada = l.ganaderia;
        g::idFichaMostrar = original;
        cambiaGanaderia(QStringLiteral("     "));
        idFichaOriginal_ = 0;
        return;
      }
      core::MuestraInformacion(kNoEncontrado);
    }
  }
  idFichaOriginal_ = 0;
  cuenta();
  MuestraFichaActual();
}

// --- searches -----------------------------------------------------------------------

void frmFichas::busca(Criterio criterio) {
  Buscado b;
  b.criterio = criterio;
  b.texto = criterio == Criterio::Crotal   ? txtBuscaCrotal_->text()
            : criterio == Criterio::Nombre ? txtBuscaNombre_->text()
                                           : txtBusSexo_->text();
  b.numero = txtBuscaNumero_->text();
  if (criterio != Criterio::Nombre) {
    ponOrden(criterio == Criterio::Crotal ? Orden::Crotal : Orden::SexoNumero);
    recuerdaFicha();
    reconstruye();
  }
  auto termina = [&] {
    if (criterio == Criterio::Crotal) txtBuscaCrotal_->clear();
    if (criterio == Criterio::Nombre) txtBuscaNombre_->clear();
    if (criterio == Criterio::Sexo) {
      txtBuscaNumero_->clear();
      txtBusSexo_->clear();
      txtBusSexo_->setFocus();
    }
    cuenta();
    MuestraFichaActual();
  };
  if (listaVacia()) return termina();
  const int fila = BuscaFila(dataFichas(), b);
  if (fila >= 0) {
    seleccionaFila(fila);
    return termina();
  }
  const QString separador = criterio == Criterio::Sexo ? QStringLiteral(" -  ") : QStringLiteral("     ");
  Localizacion l = LocalizaEjemplar(cmbMostrar_->currentText(), b, false, orden_, g::idGanaderia);
  if (!l.texto.isEmpty()) {
    core::MuestraInformacion(l.texto);
    seleccionaFila(std::max(0, BuscaFila(dataFichas(), b, true)));
    return termina();
  }
  l = LocalizaEjemplar(cmbMostrar_->currentText(), b, true, orden_, g::idGanaderia);
  if (l.texto.isEmpty()) {
    seleccionaFila(0);
    return termina();
  }
  if (dlg::dialogos().mensaje({core::kTitulo, l.texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
      dlg::Respuesta::Si) {
    g::idGanaderiaEncontrada = l.ganaderia;
    g::idFichaMostrar = l.ficha;
    cambiaGanaderia(separador);
    return;
  }
  idFicha = 0;
  g::idGanaderiaEncontrada = 0;
  g::idFichaMostrar = 0;
  termina();
}

void frmFichas::txtBusSexo_Change() {
  const QString t = txtBusSexo_->text();
  if (t.toUpper() == QLatin1String("H") || t.toUpper() == QLatin1String("M")) {
    txtBusSexo_->setText(t.toUpper());
    txtBuscaNumero_->setFocus();
  } else if (!t.isEmpty()) {
    dlg::dialogos().mensaje(
        {core::kTitulo, QStringLiteral("El sexo debe ser H o M."), dlg::Botones::Aceptar, dlg::Icono::Ninguno});
  }
}

// --- commands -----------------------------------------------------------------------

bool frmFichas::abreVentana(const char* nombre, const QString& opcion,
                            std::initializer_list<std::pair<const char*, QVariant>> propiedades) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    forms::noDisponible(opcion);
    return false;
  }
  for (const auto& [p, v] : propiedades) w->setProperty(p, v);
  forms::muestraModal(w);
  return true;
}

void frmFichas::abreMenu(const char* nombre, const QString& opcion) {
  abreVentana(nombre, opcion);
  Form_Activate();
}

void frmFichas::btnAlta_Click() {
  const qint32 guardada = fichaActual();
  abreVentana("frmAltas", QStringLiteral("Alta"));
  if (guardada) posiciona(guardada);
  Form_Activate();
}

void frmFichas::btnBaja_Click() {
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No ha dado de alta ningún ejemplar"));
    return;
  }
  const qint32 guardada = fichaActual();
  idFicha = guardada;
  abreVentana("frmBajas1", QStringLiteral("Baja"), {{"idFicha", guardada}});
  posiciona(guardada);
  Form_Activate();
}

void frmFichas::btnEditar_Click() {
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana("frmAltaEjemplar", QStringLiteral("Editar"), {{"editar", true}});
  bNoCargarGridFicha = true;
  Form_Activate();
}

void frmFichas::gridFichas_DblClick() {
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana("frmAltaEjemplar", QStringLiteral("Editar"), {{"editar", true}});
  Form_Activate();
}

void frmFichas::btnArbol_Click() {
  if (QWidget* arbol = forms::busca(QStringLiteral("frmArbol"))) arbol->close();
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No existen ejemplares."));
    return;
  }
  idFicha = g::idFichaRaizArbol = fichaActual();
  g::historialArbol.append(idFicha);
  ArbolB = true;
  QWidget* w = forms::crea(QStringLiteral("frmArbol"));
  if (!w) {
    ArbolB = false;
    forms::noDisponible(QStringLiteral("Arbol"));
    return;
  }
  if (w->metaObject()->indexOfMethod("llenarcampos()") >= 0)
    QMetaObject::invokeMethod(w, "llenarcampos");
  else
    forms::muestraModal(w);
  Form_Activate();
}

void frmFichas::btnLotes_Click() { abreMenu("frmLotes", QStringLiteral("Lotes")); }
void frmFichas::btnRegistro_Click() { abreMenu("frmMenuRegistro", QStringLiteral("Libro de registro")); }
void frmFichas::btnInformeRegistro_Click() { abreMenu("frmInfRegistro", QStringLiteral("Contadero")); }
void frmFichas::btnInformes_Click() { abreMenu("frmInformes", QStringLiteral("Informes")); }
void frmFichas::cmdProcesos_Click() { abreMenu("frmProcesos", QStringLiteral("Procesos")); }
void frmFichas::cmdSanidad_Click() { abreMenu("frmSanidad", QStringLiteral("Sanidad")); }
void frmFichas::btnFicheros_Click() { abreMenu("frmAuxiliares", QStringLiteral("Ficheros auxiliares")); }
void frmFichas::cmdUtilidades_Click() { abreMenu("frmUtilidades", QStringLiteral("Utilidades")); }
void frmFichas::cmdFichaTienta2_Click() { abreMenu("frmMuestraFichas", QStringLiteral("Fichas")); }
void frmFichas::cmdOrlisa_Click() {
  try {
    if (nav::migraResenas) nav::migraResenas(g::rutaBaseDatos);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
void frmFichas::cmdFichaTienta_Click() {
  try {
    if (nav::reparaBajas) nav::reparaBajas(g::rutaBaseDatos);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
void frmFichas::cmdInfoCalidad_Click() { abreMenu("frmMuestraFichasCalidad", QStringLiteral("Informe Calidad")); }
void frmFichas::cmdFichaIndividual_Click() {
  abreMenu("frmMuestraFichasIndividual", QStringLiteral("Ficha Individual"));
}

void frmFichas::cmdEsquema_Click() {
  abreVentana("frmEsquema", QStringLiteral("Esquema"), {{"TiCalificaciones", true}});
  Form_Activate();
}

void frmFichas::cmdMedio_Click(const char* nombre, const QString& opcion, const char* propiedad) {
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana(nombre, opcion, {{propiedad, idFicha}});
  Form_Activate();
}

void frmFichas::cmdFotos_Click() { cmdMedio_Click("frmFotos", QStringLiteral("Fotos"), "ficha"); }
void frmFichas::cmdVideos_Click() { cmdMedio_Click("frmvideos", QStringLiteral("Videos"), "ficha"); }
void frmFichas::cmdMultimedia_Click() {
  cmdMedio_Click("frmMultimedia", QStringLiteral("Multimedia"), "idFicha");
}

void frmFichas::lidia(bool abreviado) {
  if (listaVacia()) return;
  const qint32 id = fichaActual();
  const QVariant ganaderia = campoActual(QStringLiteral("A_Ganaderias"));
  const QVector<qint32> lidias = LidiasFicha(id);
  if (lidias.isEmpty()) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido lidiado. ¿Desea registrar una lidia "
                                                "EXPRESS para introducir puntuaciones?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return;
    abreVentana("frmSelLidia", QStringLiteral("Lidia EXPRESS"), {{"idGanaderia", ganaderia}, {"idFicha", id}});
  } else {
    idFicha = id;
    if (abreviado)
      abreVentana("frmLidiasGrandes3", QStringLiteral("Lidia"),
                  {{"sLlamada", QStringLiteral("frmSelLidia")},
                   {"ficha", id},
                   {"idLidia", lidias.first()},
                   {"opcion", QStringLiteral("Editar")}});
    else
      abreVentana("frmAmpliaLidia", QStringLiteral("Lidia"), {{"idFicha", id}, {"idGanaderia", ganaderia}});
  }
  Form_Activate();
}

void frmFichas::btnLidia_Click() { lidia(bAbreviado); }
void frmFichas::cmdAmpliaLidia_Click() { lidia(false); }

void frmFichas::btnTientas_Click() {
  if (listaVacia()) return;
  idFicha = fichaActual();
  if (!FichaEnGanaderia(idFicha, g::idGanaderia)) return;
  if (!TieneTienta(idFicha)) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido tentado. ¿Desea crear una tienta ahora "
                                                "para este ejemplar con los datos en blanco?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return;
    try {
      AnadeTientaEnBlanco(idFicha);
    } catch (const db::Error& e) {
      core::MuestraError(QStringLiteral("No se ha podido crear la tienta: ") + e.mensaje());
      return;
    }
  }
  abreVentana("frmTientasGrandes3", QStringLiteral("Tientas"),
              {{"ficha", idFicha}, {"opcion", QStringLiteral("Modificar")}});
  Form_Activate();
}

void frmFichas::cmdAmpliaTienta_Click(int cual) {
  if (listaVacia()) {
    if (cual != 1) core::MuestraInformacion(kSinEjemplares);
    return;
  }
  const qint32 id = fichaActual();
  if (cual == 1 && !(FichaEnGanaderia(id, g::idGanaderia) && TieneTienta(id))) {
    core::MuestraInformacion(QStringLiteral("Este ejemplar no ha sido tentado"));
    return;
  }
  idFicha = id;
  abreVentana("frmAmpliaTienta", QStringLiteral("Tienta"), {{"idFicha", id}});
  Form_Activate();
}

void frmFichas::cmdCaracteristicas_Click() {
  if (listaVacia()) return;
  if (!HayCatalogoCaracteristicas()) {
    core::MuestraInformacion(QStringLiteral("Debe definir caracteristicas en ficheros auxiliares"));
    return;
  }
  idFicha = fichaActual();
  abreVentana("frmCaracteristicasTientaAnimal", QStringLiteral("Caracteristicas"),
              {{"ficha", idFicha},
               {"Nombre", core::TextoDeValor(campoActual(QStringLiteral("nombre")))},
               {"CodGenealogico", CodigoGenealogicoLista([this](const QString& c) { return campoActual(c); })}});
  Form_Activate();
}

void frmFichas::cmdConsanguinidad_Click() {
  g::bCancelarCalculo = false;
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    return;
  }
  idFicha = fichaActual();
  panel_->abre(etiqueta("lblNombre")->text());
  const QString resultado = genealogy::CalculaConsanguinidad(idFicha, panel_);
  panel_->ponResultado(resultado);
}

void frmFichas::cmdSalirConsanguinidad_Click() {
  g::bCancelarCalculo = true;
  panel_->cierra();
}

void frmFichas::cmdObservaciones_Click() {
  if (listaVacia()) return;
  const std::optional<QString> texto = ObservacionesFicha(fichaActual());
  if (!texto) return;
  bNoCargarTrasObservaciones_ = true;
  auto* v = new frmMuestraTexto(this);
  v->setAttribute(Qt::WA_DeleteOnClose);
  v->setTexto(QStringLiteral("Observaciones Ejemplar"));
  v->txtTexto()->setPlainText(*texto);
  v->txtTexto()->setReadOnly(true);
  forms::muestraModal(v);
  Form_Activate();
}

void frmFichas::cmdAyuda_Click() {
  auto* w = qobject_cast<frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
  if (!w) {
    forms::noDisponible(QStringLiteral("Ayuda"));
    return;
  }
  const QStringList lineas = LineasAyuda();
  for (int i = 0; i < lineas.size(); ++i) w->Ayuda(i)->setText(lineas[i]);
  forms::muestraModal(w);
  Form_Activate();
}

void frmFichas::cmdBarra_Click() {
  // there is no taskbar to hide here; the state still follows the presses
  g::estadoBarraTareas = !g::estadoBarraTareas;
}

void frmFichas::cmdGremia_Click() {
  const QUrl base(direccionGremia());
  if (base.scheme() != QLatin1String("https") || base.host().isEmpty()) {
    forms::noDisponible(QStringLiteral("Rgremia@"));
    return;
  }
  abreDireccion(DireccionGremia(direccionGremia(), core::DameClaveWeb(false)));
}

void frmFichas::lblActualizarTorvela_Click() {
  const QString web = direccionProducto();
  if (web.isEmpty()) {
    forms::noDisponible(QStringLiteral("ACTUALIZAR Ferrumba"));
    return;
  }
  abreDireccion(web + QStringLiteral("/INDEX.ASP?ID=12"));
}

void frmFichas::imgExportarExcel_Click() {
  const Consulta c = ConsultaExportacion(filtro(), g::idGanaderia);
  hoja::ExportaConsultaExcel(core::bd(), c.sql, c.params);
}

void frmFichas::btnSalir_Click() { close(); }

void frmFichas::closeEvent(QCloseEvent* e) {
  if (nav::copiaSeguridadAutomatica) nav::copiaSeguridadAutomatica(false, true);
  QWidget::closeEvent(e);
  if (g::idGanaderiaEncontrada == 0 && nav::muestraSelectorGanaderia) nav::muestraSelectorGanaderia();
}

void frmFichas::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!mostrada_) {
    // the activation that follows the first show does not query again
    mostrada_ = true;
    Form_Activate();
  }
  ajustaFoto();
}

// The list's columns keep their design widths; on a list too narrow for the
// remarks heading, the columns with room to spare give it what it lacks.
void frmFichas::repartoColumnas() {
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
  const int falta = std::min(sobra, pide(kColumnasFijas) - (gridFichas_->viewport()->width() - usado));
  // widths the breeder set by hand stay while nothing is short
  if (falta <= 0 && !columnasReducidas_) return;
  columnasReducidas_ = falta > 0;
  if (falta > 0)
    for (int c = 0; c < kColumnasFijas; ++c) anchos[c] -= (sobras[c] * falta + sobra - 1) / sobra;
  for (int c = 0; c < kColumnasFijas; ++c)
    if (h->sectionSize(c) != anchos[c]) gridFichas_->setColumnWidth(c, anchos[c]);
}

bool frmFichas::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FontChange && o == gridFichas_) pedidos_.clear();
  if (e->type() == QEvent::Resize && o == gridFichas_->viewport()) repartoColumnas();
  if (e->type() == QEvent::KeyPress && !panel_->isVisible()) {
    // once, where the key lands first
    if (o == QApplication::focusWidget() && static_cast<QWidget*>(o)->window() == this)
      teclaPulsada(static_cast<QKeyEvent*>(e));
  }
  return QWidget::eventFilter(o, e);
}

void frmFichas::keyPressEvent(QKeyEvent* e) {
  QWidget* foco = QApplication::focusWidget();
  if (!panel_->isVisible() && (!foco || foco == this)) teclaPulsada(e);
  QWidget::keyPressEvent(e);
}

void frmFichas::teclaPulsada(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) return cmdAyuda_Click();
  if (!(e->modifiers() & Qt::ControlModifier)) return;
  switch (e->key()) {
    case Qt::Key_A: return btnArbol_Click();
    case Qt::Key_B: return btnRegistro_Click();
    case Qt::Key_C: return cmdConsanguinidad_Click();
    case Qt::Key_D:
      bAbreviado = true;
      btnLidia_Click();
      bAbreviado = false;
      return;
    case Qt::Key_E: return btnEditar_Click();
    case Qt::Key_F: return btnFicheros_Click();
    case Qt::Key_I: return btnInformes_Click();
    case Qt::Key_L: return btnLotes_Click();
    case Qt::Key_N: return btnAlta_Click();
    case Qt::Key_O: return cmdObservaciones_Click();
    case Qt::Key_P: return cmdProcesos_Click();
    case Qt::Key_R: return cmdCaracteristicas_Click();
    case Qt::Key_S: return cmdSanidad_Click();
    case Qt::Key_T: return btnTientas_Click();
    case Qt::Key_U: return cmdUtilidades_Click();
    case Qt::Key_X: return btnBaja_Click();
    default: return;
  }
}

QString frmFichas::direccionGremia() {
  return qEnvironmentVariable("FERRUMBA_WEB_GREMIA");
}

QString frmFichas::direccionProducto() { return qEnvironmentVariable("FERRUMBA_WEB_PRODUCTO"); }
