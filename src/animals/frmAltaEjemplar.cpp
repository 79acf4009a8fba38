/*
 * Shows the form of one animal, to register a new one or edit an existing one, and hands its
 * contents over to be saved. The constructor builds the controls; the first showEvent runs
 * Form_Load, which reads `editar` and `idFicha`, so both must be set before the dialog is shown.
 * Form_Activate then checks the sigla and records the state against which unsaved changes are
 * judged. The labels show names while the VL_A_ members hold the ids behind them, with -1 for
 * none. On saving, datos() gathers controls and ids for animals::GrabaEjemplar, and the card
 * learns which animal was saved.
 */
#include "animals/frmAltaEjemplar.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/CajasPelo.h"
#include "animals/FechaOpcional.h"
#include "animals/frmAyuda.h"
#include "animals/frmFichas.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "core/Guarismo.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/EstadoControles.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace {

QLabel* etiqueta(const char* nombre, QWidget* padre = nullptr) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFrameShape(QFrame::StyledPanel);
  // Keeps an empty label visible as a box, since without text it would shrink to almost nothing.
  l->setMinimumWidth(40);
  return l;
}

QLabel* rotulo(const QString& texto) { return new QLabel(texto); }

QPushButton* puntos(const char* nombre) {
  auto* b = ui::Boton(nombre, QStringLiteral("..."));
  b->setFixedWidth(36);
  return b;
}

ui::CajaFecha* fecha(const char* nombre) {
  auto* d = new ui::CajaFecha;
  d->setObjectName(QString::fromLatin1(nombre));
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setCalendarPopup(true);
  return d;
}

QWidget* fila(const QList<QWidget*>& ws) {
  auto* w = new QWidget;
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  for (QWidget* x : ws) h->addWidget(x);
  // The stretch takes up the spare width, so the widgets stay together at the left.
  h->addStretch(1);
  return w;
}

frmFichas* ficha() { return forms::busca<frmFichas>(QStringLiteral("frmFichas")); }

}  // namespace

frmAltaEjemplar::frmAltaEjemplar(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAltaEjemplar"));
  // QDialog::done obeys this flag too, so accepting or rejecting destroys the dialog, just as the
  // close box does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  construye();
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmAltaEjemplar::construye() {
  auto* raiz = new QVBoxLayout(this);

  // Catalogue buttons and "Salir".
  auto* arriba = new QHBoxLayout;
  auto* catalogos = new QGridLayout;
  struct Cat {
    const char* boton;
    const char* texto;
    const char* ventana;
  };
  // Per row: the button's object name, its caption and the name of the window it opens. The
  // caption also goes to abreCatalogo as its option, so changing it changes more than the text on
  // screen.
  const Cat cats[] = {{"btnCaracteristicas", "Caracteristicas", "frmCaracteristicas"},
                      {"cmdCalificacionesTienta", "CalificacionesTienta", "frmCalificacionesTienta"},
                      {"cmdCalifLidia", "Calificacion Lidia", "frmCalificacionesLidia"},
                      {"cmdPuntuacionesTienta", "PuntuacionesTienta", "frmPuntuacionesTienta"},
                      {"cmdPuntuacionesLidia", "PuntuacionesLidia", "frmPuntuacionesLidia"}};
  int i = 0;
  for (const Cat& c : cats) {
    auto* b = ui::Boton(c.boton, QString::fromLatin1(c.texto));
    // Copied into the lambda, because the table is local and no longer exists when the button is
    // clicked.
    const QString ventana = QString::fromLatin1(c.ventana), texto = QString::fromLatin1(c.texto);
    connect(b, &QPushButton::clicked, this, [this, ventana, texto] { abreCatalogo(ventana, texto); });
    catalogos->addWidget(b, i / 2, i % 2);
    ++i;
  }
  arriba->addLayout(catalogos);
  arriba->addStretch(1);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  raiz->addLayout(arriba);

  auto* cuerpo = new QHBoxLayout;
  raiz->addLayout(cuerpo, 1);

  // Left: the animal.
  auto* animal = new QGridLayout;
  animal->setHorizontalSpacing(8);
  cuerpo->addLayout(animal, 3);

  txtNombre_ = ui::Caja("txtNombre", 30);
  dtFechaNacimiento_ = fecha("dtFechaNacimiento");
  txtNumeroIdentificacion_ = ui::Caja("txtNumeroIdentificacion", 30);
  txtCrotal_ = ui::Caja("txtCrotal", 5);
  DTDestete_ = new animals::FechaOpcional("DTDestete");
  DTGl2_ = new animals::FechaOpcional("DTGl2");
  DTGL3_ = new animals::FechaOpcional("DTGL3");
  txtSigla_ = ui::Caja("txtSigla", 3);
  txtSigla_->setFixedWidth(60);
  lblGanaderia_ = etiqueta("lblGanaderia");
  lblGanaderia_->setMinimumWidth(220);
  auto* cmdGanaderias = puntos("cmdGanaderias");
  dtTienta_ = new animals::FechaOpcional("dtTienta");
  DTGL4_ = new animals::FechaOpcional("DTGL4");
  DTGL5_ = new animals::FechaOpcional("DTGL5");
  cbSexo_ = new QComboBox;
  cbSexo_->setObjectName(QStringLiteral("cbSexo"));
  // CargaEjemplar and Form_Load choose by position, 0 for M, 1 for H and 2 for A, so the order is
  // fixed.
  cbSexo_->addItems({QStringLiteral("M"), QStringLiteral("H"), QStringLiteral("A")});
  txtNumero_ = ui::Caja("txtNumero", 4);
  txtNumero_->setMinimumWidth(txtNumero_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  lblSigla_ = etiqueta("lblSigla");
  txtExpAntiguo_ = ui::Caja("txtExpAntiguo");
  DTInformeSacrificio_ = new animals::FechaOpcional("DTInformeSacrificio");
  dtFechaAlta_ = fecha("dtFechaAlta");
  dtFechaAlta_->ponFecha({});  // may stand empty: the save refuses it
  dtFechaBaja_ = new animals::FechaOpcional("dtFechaBaja");
  auto* btnBaja = puntos("btnBaja");
  lblCausaBaja_ = etiqueta("lblCausaBaja");
  lblCausaBaja_->setMinimumWidth(160);
  Label29_ = new QLabel(QStringLiteral("Nombre Matadero"));
  Label29_->setObjectName(QStringLiteral("Label29"));
  lblNombreMatadero_ = etiqueta("lblNombreMatadero");
  Label29_->hide();
  lblNombreMatadero_->hide();
  lblCodDestino_ = etiqueta("lblCodDestino");
  lblDestino_ = etiqueta("lblDestino");
  lblDestino_->setMinimumWidth(160);
  auto* btnDestino = puntos("btnDestino");
  auto* cmdQuitarDestino = ui::Boton("cmdQuitarDestino", QStringLiteral("Quitar Destino"));
  lblCodExplotacion_ = etiqueta("lblCodExplotacion");
  lblCodExplotacion_->setMinimumWidth(120);
  lblExplotacion_ = etiqueta("lblExplotacion");
  lblExplotacion_->setMinimumWidth(200);
  auto* btnExplotacion = puntos("btnExplotacion");
  lblNumeroP_ = etiqueta("lblNumeroP");
  lblSiglaP_ = etiqueta("lblSiglaP");
  lblGuarismoP_ = etiqueta("lblGuarismoP");
  lblNombreP_ = etiqueta("lblNombreP");
  lblNombreP_->setMinimumWidth(200);
  auto* btnBuscarPadre = puntos("btnBuscarPadre");
  auto* cmdQuitarPadre = ui::Boton("cmdQuitarPadre", QStringLiteral("Quitar Padre"));
  lblNumeroM_ = etiqueta("lblNumeroM");
  lblSiglaM_ = etiqueta("lblSiglaM");
  lblGuarismoM_ = etiqueta("lblGuarismoM");
  lblNombreM_ = etiqueta("lblNombreM");
  lblNombreM_->setMinimumWidth(200);
  auto* btnBuscarMadre = puntos("btnBuscarMadre");
  auto* cmdQuitarMadre = ui::Boton("cmdQuitarMadre", QStringLiteral("Quitar Madre"));
  auto* btnInfoPelo = puntos("btnInfoPelo");
  lblResenas_ = etiqueta("lblResenas");
  lblResenas_->setWordWrap(true);
  // Given as a function, so the sex is read from the list each time it is asked and not fixed at
  // this moment.
  pelo_ = new animals::CajasPelo(lblResenas_, true, [this] { return cbSexo_->currentText() == QLatin1String("M"); });
  txtNumeroExtremadura_ = ui::Caja("txtNumeroExtremadura", 4);
  txtObservaciones_ = new QPlainTextEdit;
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));

  int r = 0;
  // Puts a caption in column `col` and its control beside it over `ancho` columns, in the row `r`,
  // which the code below advances by hand. Sigla with col 0 and ancho 3 takes columns 0 to 3 and
  // leaves 4 and 5 for the next pair.
  auto pon = [&](const QString& texto, QWidget* w, int col, int ancho = 1) {
    QLabel* l = rotulo(texto);
    // the long captions take two lines, so the window fits a 1024-pixel screen
    if (texto.size() > 24) {
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const QFontMetrics m = l->fontMetrics();
      // This `ancho` is a width in pixels and hides the parameter, which counts columns. The loop
      // tries a break at each space and keeps the one whose wider half is narrowest: a caption of
      // 110 pixels that can split into 40 and 65 or into 70 and 35 ends at 65, and the label is
      // made 71 wide.
      int ancho = m.horizontalAdvance(texto);
      for (int i = texto.indexOf(QLatin1Char(' ')); i > 0; i = texto.indexOf(QLatin1Char(' '), i + 1))
        ancho = std::min(ancho, std::max(m.horizontalAdvance(texto.left(i)), m.horizontalAdvance(texto.mid(i + 1))));
      l->setFixedWidth(ancho + 6);
    }
    animal->addWidget(l, r, col, Qt::AlignRight);
    animal->addWidget(w, r, col + 1, 1, ancho);
  };
  pon(QStringLiteral("Nombre"), txtNombre_, 0);
  pon(QStringLiteral("F.Nac."), dtFechaNacimiento_, 2);
  pon(QStringLiteral("F. Destete"), DTDestete_, 4);
  ++r;
  pon(QStringLiteral("Nº Identificación"), txtNumeroIdentificacion_, 0);
  pon(QStringLiteral("Crotal Antiguo"), txtCrotal_, 2);
  pon(QStringLiteral("F. GL-2"), DTGl2_, 4);
  ++r;
  pon(QStringLiteral("Sigla"), fila({txtSigla_, lblGanaderia_, cmdGanaderias}), 0, 3);
  pon(QStringLiteral("F. GL-3"), DTGL3_, 4);
  ++r;
  pon(QStringLiteral("Sexo"), fila({cbSexo_, rotulo(QStringLiteral("Número")), txtNumero_}), 0);
  pon(QStringLiteral("Código Genealógico"), lblSigla_, 2);
  pon(QStringLiteral("F. Tienta"), dtTienta_, 4);
  ++r;
  pon(QStringLiteral("Código Explotación Torvela Antiguo"), txtExpAntiguo_, 0);
  pon(QStringLiteral("Número (Sólo para Extremadura)"), txtNumeroExtremadura_, 2);
  pon(QStringLiteral("F. GL4"), DTGL4_, 4);
  ++r;
  pon(QStringLiteral("F.Alta"), dtFechaAlta_, 0);
  pon(QStringLiteral("F.Baja"), dtFechaBaja_, 2);
  pon(QStringLiteral("F. GL5"), DTGL5_, 4);
  ++r;
  pon(QStringLiteral("Causa Baja"), fila({lblCausaBaja_, btnBaja, Label29_, lblNombreMatadero_}), 0, 3);
  pon(QStringLiteral("F. Informe Cad. Alimentaria"), DTInformeSacrificio_, 4);
  ++r;
  pon(QStringLiteral("Cód."), fila({lblCodDestino_, rotulo(QStringLiteral("Destino")), lblDestino_, btnDestino,
                                      cmdQuitarDestino}),
      0, 5);
  ++r;
  pon(QStringLiteral("Num. Explotación"), fila({lblCodExplotacion_, rotulo(QStringLiteral("Explotación")),
                                                 lblExplotacion_, btnExplotacion}),
      0, 5);
  ++r;
  pon(QStringLiteral("Código Padre"), fila({lblNumeroP_, lblSiglaP_, lblGuarismoP_, rotulo(QStringLiteral("Nombre Padre")),
                                             lblNombreP_, btnBuscarPadre, cmdQuitarPadre}),
      0, 5);
  ++r;
  pon(QStringLiteral("Código Madre"), fila({lblNumeroM_, lblSiglaM_, lblGuarismoM_, rotulo(QStringLiteral("Nombre Madre")),
                                             lblNombreM_, btnBuscarMadre, cmdQuitarMadre}),
      0, 5);
  ++r;
  pon(QStringLiteral("Pelo"), fila({pelo_, btnInfoPelo}), 0, 5);
  ++r;
  animal->addWidget(lblResenas_, r, 1, 1, 5);
  ++r;
  animal->addWidget(rotulo(QStringLiteral("Comentarios")), r, 0, Qt::AlignRight | Qt::AlignTop);
  animal->addWidget(txtObservaciones_, r, 1, 1, 5);
  animal->setRowStretch(r, 1);
  animal->setColumnStretch(1, 1);
  animal->setColumnStretch(3, 1);
  animal->setColumnStretch(5, 1);

  // Right: register block, breeds, flags and the save buttons.
  auto* derecha = new QVBoxLayout;
  cuerpo->addLayout(derecha, 1);
  auto* Shape4 = new QGroupBox(QStringLiteral("Datos para el registro"));
  Shape4->setObjectName(QStringLiteral("Shape4"));
  bloqueRegistro_ = Shape4;
  auto* reg = new QGridLayout(Shape4);
  dtFMovimiento_ = fecha("dtFMovimiento");
  txtProcedencia_ = ui::Caja("txtProcedencia", 30);
  // wide enough for a whole farm code
  txtProcedencia_->setMinimumWidth(txtProcedencia_->fontMetrics().horizontalAdvance(QStringLiteral("ES000000000")) + 12);
  auto* cmdSelecExplotacion = puntos("cmdSelecExplotacion");
  txtDocumento_ = ui::Caja("txtDocumento", 30);
  cbCausa_ = new QComboBox;
  cbCausa_->setObjectName(QStringLiteral("cbCausa"));
  cbCausa_->addItems({QString(), QStringLiteral("Nacimiento"), QStringLiteral("Compra"), QStringLiteral("Alta Traslado")});
  reg->addWidget(rotulo(QStringLiteral("Fecha del Movimiento")), 0, 0);
  reg->addWidget(dtFMovimiento_, 0, 1);
  reg->addWidget(rotulo(QStringLiteral("Código de Procedencia")), 1, 0);
  reg->addWidget(fila({txtProcedencia_, cmdSelecExplotacion}), 1, 1);
  reg->addWidget(rotulo(QStringLiteral("Nº Documento")), 2, 0);
  reg->addWidget(txtDocumento_, 2, 1);
  reg->addWidget(rotulo(QStringLiteral("Causa")), 3, 0);
  reg->addWidget(cbCausa_, 3, 1);
  derecha->addWidget(Shape4);

  razas_ = new db::ModeloTabla({{QStringLiteral("Raza"), QStringLiteral("Descripcion")},
                                {QStringLiteral("Abreviatura"), QStringLiteral("Abrevia")}},
                               this);
  gridRazas_ = ui::ctl::rejilla("gridRazas", razas_);
  derecha->addWidget(gridRazas_, 1);
  ckReproductor_ = new QCheckBox(QStringLiteral("Reproductor"));
  ckReproductor_->setObjectName(QStringLiteral("ckReproductor"));
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"));
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
  derecha->addWidget(fila({ckReproductor_, ckDeclarado_}));
  auto* btnGrabar = ui::Boton("btnGrabar", QStringLiteral("Grabar"));
  auto* btnCancelar = ui::Boton("btnCancelar", QStringLiteral("Cancelar"));
  auto* cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("Ayuda"));
  for (QPushButton* b : {btnGrabar, btnCancelar, cmdAyuda}) {
    b->setMinimumHeight(32);
    derecha->addWidget(b);
  }

  // Handlers.
  connect(btnGrabar, &QPushButton::clicked, this, &frmAltaEjemplar::btnGrabar_Click);
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Windows opened through forms::crea follow one pattern: a null answer means the window is not
  // available and ends the handler; otherwise it is given what it needs, shown modally, and
  // Form_Activate runs once it closes, to check the sigla again and return the focus to the name.
  connect(cmdAyuda, &QPushButton::clicked, this, [this] {
    auto* w = forms::crea(QStringLiteral("frmAyuda"));
    if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
    if (auto* a = qobject_cast<frmAyuda*>(w)) {
      if (a->Ayuda(0)) a->Ayuda(0)->setText(QStringLiteral("Ctrl+O OK"));
      if (a->Ayuda(1)) a->Ayuda(1)->setText(QStringLiteral("Ctrl+S Salir"));
    }
    forms::muestraModal(w);
    Form_Activate();
  });
  connect(btnBuscarPadre, &QPushButton::clicked, this, &frmAltaEjemplar::btnBuscarPadre_Click);
  connect(btnBuscarMadre, &QPushButton::clicked, this, &frmAltaEjemplar::btnBuscarMadre_Click);
  connect(cmdQuitarPadre, &QPushButton::clicked, this, [this] {
    // The labels are cleared by hand because colocaPadre leaves them untouched when it finds no
    // animal.
    VL_A_Padre = -1;
    for (QLabel* l : {lblNumeroP_, lblSiglaP_, lblGuarismoP_, lblNombreP_}) l->clear();
  });
  connect(cmdQuitarMadre, &QPushButton::clicked, this, [this] {
    VL_A_Madre = -1;
    for (QLabel* l : {lblNumeroM_, lblSiglaM_, lblGuarismoM_, lblNombreM_}) l->clear();
  });
  connect(cmdQuitarDestino, &QPushButton::clicked, this, [this] {
    lblCodDestino_->clear();
    lblDestino_->clear();
  });
  connect(btnBaja, &QPushButton::clicked, this, &frmAltaEjemplar::btnBaja_Click);
  connect(dtTienta_, &animals::FechaOpcional::cambiada, this, &frmAltaEjemplar::dtTienta_Change);
  connect(cmdGanaderias, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmAyudaGanaderias"));
    if (!w) return forms::noDisponible(QStringLiteral("Ganaderías"));
    // The flags are passed again because setParent with the parent alone would take away the
    // window type and embed the form in this dialog as a plain child.
    w->setParent(this, w->windowFlags());
    w->setProperty("origen", QStringLiteral("AyudaAltaGeneral"));
    forms::muestraModal(w);
    Form_Activate();
  });
  connect(btnExplotacion, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmExplotaciones"));
    if (!w) return forms::noDisponible(QStringLiteral("Explotaciones"));
    // Emptied beforehand, so that after the window closes -1 means that nothing was chosen; an
    // earlier choice would otherwise be taken for a new one.
    g::idExplotacionSel = -1;
    w->setProperty("modo", true);
    forms::muestraModal(w);
    if (g::idExplotacionSel != -1) {
      VL_A_Explotaciones = g::idExplotacionSel;
      lblCodExplotacion_->setText(g::numExplotacionSel);
      lblExplotacion_->setText(g::nombreExplotacionSel);
    }
    Form_Activate();
  });
  connect(btnDestino, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmDestinos"));
    if (!w) return forms::noDisponible(QStringLiteral("Destinos"));
    w->setProperty("sexo", cbSexo_->currentText());
    w->setProperty("modo", true);
    w->setProperty("opcion", QStringLiteral("AltaEjemplar"));
    w->setProperty("bPermiteSeleccionar", true);
    forms::muestraModal(w);
    Form_Activate();
  });
  connect(btnInfoPelo, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmInfoPelo"));
    if (!w) return forms::noDisponible(QStringLiteral("Pelo"));
    w->setParent(this, w->windowFlags());
    w->setProperty("origen", QStringLiteral("AltaEjemplar"));
    w->setProperty("arriba", y() * ui::kTwipsPorPixel);
    forms::muestraModal(w);
    Form_Activate();
  });
  connect(cmdSelecExplotacion, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
    if (!w) return forms::noDisponible(QStringLiteral("Procedencia"));
    w->setParent(this, w->windowFlags());
    w->setProperty("origen", QStringLiteral("Alta General"));
    forms::muestraModal(w);
    Form_Activate();
  });
  ckReproductor_->installEventFilter(this);
  // textEdited comes from the user's typing and not from setText, so rewriting the text here does
  // not call the handler again. The cursor ends up at the end even after a change in the middle.
  connect(txtNumeroIdentificacion_, &QLineEdit::textEdited, this, [this](const QString& t) {
    txtNumeroIdentificacion_->setText(t.toUpper());
    txtNumeroIdentificacion_->setCursorPosition(txtNumeroIdentificacion_->text().size());
  });
  txtNumeroIdentificacion_->installEventFilter(this);
  txtNumero_->installEventFilter(this);
  txtSigla_->installEventFilter(this);
  txtObservaciones_->setTabChangesFocus(true);

  // Tab and Enter follow the screen; the Ctrl letters work wherever the focus is.
  ui::OrdenaTabulador(this);
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget* foco) { return tecla(k, foco); });
  // Enter moves on, but in the comments box, where it starts a line
  ui::EnterComoTab(this, ui::Multilinea::Salto);
  ui::OrdenesControl(this, QStringLiteral("OS"));
  ui::EscComoSalir(this, cmdSalir);
}

void frmAltaEjemplar::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Loading waits for the first show so that the caller can fill in the public members after
  // construction. A later show must not load again, or it would overwrite what was typed.
  if (!cargada_) {
    Form_Load();
    Form_Activate();
  }
}

// Every way out but the save (Salir, Cancel, Ctrl+S, Esc, the close box)
// asks before dropping what was typed.
void frmAltaEjemplar::reject() {
  if (salirSinGrabar()) QDialog::reject();
}

bool frmAltaEjemplar::salirSinGrabar() {
  // An empty initial state means Form_Activate has not yet recorded one, so there is nothing to
  // lose. Whole states are compared, so a value changed and then put back does not ask.
  if (inicial_.isEmpty() || ui::EstadoControles(this) == inicial_) return true;
  return core::PreguntaAntesDePerder(QStringLiteral("Ha escrito datos que no se han grabado. ¿Desea salir sin grabarlos?"));
}

void frmAltaEjemplar::Form_Load() {
  if (cargada_) return;
  cargada_ = true;
  // The breeds have to be in the grid before CargaEjemplar, which looks for the animal's own among
  // its rows.
  CargaRazas();
  if (editar) {
    const frmFichas* card = ficha();
    // The card's present animal goes before idFicha, which counts only when the card is absent or
    // shows none: with 57 on the card and 40 in idFicha, 57 is edited.
    VL_A_Fichas = card && card->fichaActual() ? card->fichaActual() : idFicha;
    CargaEjemplar(VL_A_Fichas);
    OcultaDatosRegistro(true);
  } else {
    VL_A_Destinos = VL_A_Padre = VL_A_Madre = VL_A_Bajas = VL_A_Explotaciones = VL_A_Fichas = VL_A_Ganaderias = -1;
    VL_CodCausaBaja = QStringLiteral("-1");
    cbSexo_->setCurrentIndex(0);
    const QDate hoy = QDate::currentDate();
    dtFechaNacimiento_->setDate(hoy);
    dtFMovimiento_->setDate(hoy);
    dtFechaAlta_->setDate(hoy);
    OcultaDatosRegistro(false);
  }
}

// Runs after loading and again when child windows close. The state is recorded on the first run
// alone and after CompruebaSigla, so the corrected sigla and the herd's name do not count as typed
// by the user, while what a child window brings in later does.
void frmAltaEjemplar::Form_Activate() {
  CompruebaSigla();
  txtNombre_->setFocus();
  if (inicial_.isEmpty()) inicial_ = ui::EstadoControles(this);
}

// Looks up the sigla in capitals. An unknown one raises SiglaMalPuesta, which datos() passes on to
// the save, and leaves the herd id, its name and the typed text as they were; a known one replaces
// all three, so "abc" becomes "ABC".
void frmAltaEjemplar::CompruebaSigla() {
  const QString sigla = txtSigla_->text().toUpper();
  QString nombre;
  const qint32 id = core::DameGanaderiaPorSigla(sigla, nombre);
  if (id == -1) {
    SiglaMalPuesta = true;
    return;
  }
  VL_A_Ganaderias = id;
  lblGanaderia_->setText(nombre);
  txtSigla_->setText(sigla);
  SiglaMalPuesta = false;
}

void frmAltaEjemplar::CargaRazas() {
  razas_->carga(core::bd().snapshot(QStringLiteral("SELECT * FROM T_RAZAS")));
  // Selects the first breed; it stays selected when the animal has none of its own or one not in
  // the table.
  if (razas_->rowCount() > 0) gridRazas_->selectRow(0);
}

void frmAltaEjemplar::OcultaDatosRegistro(bool ocultar) { bloqueRegistro_->setVisible(!ocultar); }

// Reads the animal and its catalogue texts in a single row. The LEFT JOINs keep an animal that
// lacks a destino, farm or slaughterhouse, and the aliases tell apart columns such as Nombre and
// Descripcion that several tables share. Should T_BAJAS hold several rows for the animal, the
// order and LIMIT 1 take the one with the highest A_Bajas.
void frmAltaEjemplar::CargaEjemplar(qint32 id) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT f.*, d.codDestino AS codDestinoD, d.Descripcion AS DestinoD, g.Nombre AS GanaderiaG, "
                     "e.Nombre AS ExplotacionE, b.CodCausaBaja AS CodCausaBajaB, b.CausaBaja AS CausaBajaB, "
                     "c.Descripcion AS CausaC, m.NOMBRE AS MataderoM FROM T_FICHAS f "
                     "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
                     "LEFT JOIN T_GANADERIAS g ON g.A_Ganaderias = f.A_Ganaderias "
                     "LEFT JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = f.A_Explotaciones "
                     "LEFT JOIN T_BAJAS b ON b.A_Fichas = f.A_Fichas "
                     "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = f.A_CausaBaja "
                     "LEFT JOIN T_MATADEROS m ON m.A_MATADEROS = f.A_Matadero "
                     "WHERE f.A_Fichas = ? ORDER BY b.A_Bajas DESC LIMIT 1"),
      {id});
  if (s.vacio()) {
    core::MuestraAviso(QStringLiteral("Error no se encuentra el ejemplar a editar"));
    return;
  }
  auto t = [&](const char* c) { return core::LeeCampo(s, QString::fromLatin1(c)); };
  auto f = [&](const char* c) { return db::aFecha(s.campo(QString::fromLatin1(c))); };
  // Turns a NULL id into -1, the value for none; a stored 0 stays 0, which is why some fields
  // below test for it too.
  auto k = [&](const char* c) {
    const QVariant v = s.campo(QString::fromLatin1(c));
    return v.isNull() ? -1 : v.toInt();
  };
  txtNombre_->setText(t("Nombre"));
  txtCrotal_->setText(t("NumeroCrotal"));
  dtFechaBaja_->ponFecha(f("FechaBaja"));
  QDate nacido = f("FechaNacimiento");
  // An animal without birth date gets today's date four years back, 10/05/2020 if opened on
  // 10/05/2024. That date is only in the form until it is saved, and as the initial state is
  // recorded later, leaving without saving does not ask about it.
  if (!nacido.isValid()) {
    core::MuestraInformacion(
        QStringLiteral("La fecha de nacimiento no puede estar en blanco,\r se ha asignado una fecha por defecto, revísela"));
    nacido = QDate::currentDate().addYears(-4);
  }
  dtFechaNacimiento_->setDate(nacido);
  // The stored form is kept beside the one shown. A "7" appears as "007"; datos() sends "7" back
  // while the box still says "007", and the box's text as soon as it differs.
  numeroGuardado_ = t("Numero");
  txtNumero_->setText(numeroGuardado_.isEmpty() ? QString() : cg::numero000(numeroGuardado_));
  txtObservaciones_->setPlainText(t("Observaciones"));
  const QString sexo = t("Sexo");
  // Anything other than M or H, an empty sex included, is shown as A.
  cbSexo_->setCurrentIndex(sexo == QLatin1String("M") ? 0 : sexo == QLatin1String("H") ? 1 : 2);
  txtExpAntiguo_->setText(t("Explotacion"));
  txtSigla_->setText(t("Sigla"));
  txtNumeroIdentificacion_->setText(t("NumeroIdentificacion").toUpper());
  dtFechaAlta_->ponFecha(f("FechaAlta"));
  txtNumeroExtremadura_->setText(t("numeroextremadura"));
  DTInformeSacrificio_->ponFecha(f("informeSacrificio"));
  const QVariant raza = s.campo(QStringLiteral("a_razas"));
  if (!raza.isNull())
    for (int i = 0; i < razas_->rowCount(); ++i)
      if (razas_->valor(i, QStringLiteral("a_Razas")).toLongLong() == raza.toLongLong()) {
        gridRazas_->selectRow(i);
        break;
      }
  // The text of the exit cause comes from the catalogue when the animal has a cause id, and
  // otherwise from its T_BAJAS row. Cause 12 alone brings out the slaughterhouse label, and a
  // slaughterhouse id of 0 is kept as -1.
  const qint32 causa = k("A_CausaBaja");
  if (causa != -1 && causa != 0) {
    lblCausaBaja_->setText(t("CausaC"));
    if (causa == 12) {
      Label29_->show();
      lblNombreMatadero_->show();
      const qint32 mat = k("A_Matadero");
      VL_A_Matadero = mat == 0 ? -1 : mat;
      lblNombreMatadero_->setText(t("MataderoM"));
    }
  } else if (!t("CausaBajaB").isEmpty()) {
    lblCausaBaja_->setText(t("CausaBajaB"));
  }
  VL_A_Explotaciones = k("A_Explotaciones");
  lblCodExplotacion_->setText(VL_A_Explotaciones == -1 ? QString()
                                                       : registro::SacaNumExplotacion(VL_A_Explotaciones));
  lblExplotacion_->setText(t("ExplotacionE"));
  lblCodDestino_->setText(t("codDestinoD"));
  lblDestino_->setText(t("DestinoD"));
  lblGanaderia_->setText(t("GanaderiaG"));
  VL_A_Destinos = k("A_Destinos");
  VL_A_Padre = k("A_Padre");
  VL_A_Madre = k("A_Madre");
  // The stored dam is remembered, so the save receives both her and the one chosen in the form.
  VL_A_MadreAnterior = VL_A_Madre;
  VL_A_Bajas = k("A_Bajas");
  VL_CodCausaBaja = t("CodCausaBajaB");
  // Composes the genealogical code for the first time; it reads the sigla, birth date, sex and
  // number, so those have to be filled in above.
  txtNumero_LostFocus();
  if (!s.campo(QStringLiteral("Resena")).isNull()) pelo_->ponResena(t("Resena"));
  ckReproductor_->setChecked(s.campo(QStringLiteral("Reproductor")).toBool());
  DTDestete_->ponFecha(f("FechaDestete"));
  DTGl2_->ponFecha(f("FechaGL-2"));
  DTGL3_->ponFecha(f("FechaGL-3"));
  DTGL4_->ponFecha(f("FechaGL-4"));
  DTGL5_->ponFecha(f("FechaGL-5"));
  dtTienta_->ponFecha(cg::leeFecha(animals::DameFechaTienta(id)));
  ColocaDatosPadre();
  ColocaDatosMadre();
}

// Fills the four labels of either parent; an id without an animal leaves them as they were. All
// four are QLabel pointers and the name comes before the guarismo, so a swapped argument would
// compile unnoticed.
void frmAltaEjemplar::colocaPadre(qint32 id, QLabel* numero, QLabel* sigla, QLabel* nombre, QLabel* guarismo) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT sigla, fechanacimiento, nombre, numero FROM T_FICHAS WHERE A_Fichas = ?"), {id});
  if (s.vacio()) return;
  numero->setText(cg::numero000(core::LeeCampo(s, QStringLiteral("numero"))));
  sigla->setText(core::LeeCampo(s, QStringLiteral("sigla")));
  nombre->setText(core::LeeCampo(s, QStringLiteral("nombre")));
  guarismo->setText(cg::guarismo(db::aFecha(s.campo(QStringLiteral("fechanacimiento"))), 3));
}

void frmAltaEjemplar::ColocaDatosPadre() { colocaPadre(VL_A_Padre, lblNumeroP_, lblSiglaP_, lblNombreP_, lblGuarismoP_); }

void frmAltaEjemplar::ColocaDatosMadre() { colocaPadre(VL_A_Madre, lblNumeroM_, lblSiglaM_, lblNombreM_, lblGuarismoM_); }

void frmAltaEjemplar::btnBuscarPadre_Click() { buscaPadre(false); }

void frmAltaEjemplar::btnBuscarMadre_Click() { buscaPadre(true); }

// One search for both parents: sex and condition depend on `madre`, and the birth date is handed
// over as `fecha` for a dam alone. The answer comes back in g::idFichaSel.
void frmAltaEjemplar::buscaPadre(bool madre) {
  QWidget* w = forms::crea(QStringLiteral("frmSelecToro"));
  if (!w) return forms::noDisponible(madre ? QStringLiteral("Madre") : QStringLiteral("Padre"));
  if (auto* s = qobject_cast<frmSelecToro*>(w)) {
    s->Todos = false;
    s->sexo = madre ? QStringLiteral("H") : QStringLiteral("M");
    const QDate nacido = dtFechaNacimiento_->date();
    s->Cond = madre ? animals::CondicionMadre(nacido) : animals::CondicionPadre(nacido);
    if (madre) s->fecha = nacido;
  }
  forms::muestraModal(w);
  // Both -1 and 0 mean no choice, and the parent already set stays.
  if (g::idFichaSel != -1 && g::idFichaSel != 0) (madre ? VL_A_Madre : VL_A_Padre) = g::idFichaSel;
  // Reset after use, so that a later search closed without choosing does not take this animal
  // again.
  g::idFichaSel = -1;
  madre ? ColocaDatosMadre() : ColocaDatosPadre();
  Form_Activate();
}

void frmAltaEjemplar::btnBaja_Click() {
  if (!dtFechaBaja_->fecha().isValid()) {
    core::MuestraInformacion(QStringLiteral("Debe indicar una fecha de baja"));
    return;
  }
  // An answer of -1 leaves the former cause in place. Otherwise the choice is read from the g::
  // variables.
  if (forms::abreModal(QStringLiteral("frmCausasBaja"), QStringLiteral("Causas de baja")) == -1) return;
  VL_CodCausaBaja = g::codCausaBajaSel;
  lblCausaBaja_->setText(g::causaBajaSel);
  Form_Activate();
}

// Reacts to a change of the tienta date, which is not freely editable. A date given to a new
// animal, or a change on one without a row in T_TIENTAS, brings a notice and an empty date. For an
// animal with a tienta, a change means deleting the tienta's data, after a question; answering no,
// or a failure, puts the stored date back.
void frmAltaEjemplar::dtTienta_Change() {
  const auto sinTienta = [this] {
    core::MuestraInformacion(QStringLiteral("Este ejemplar aún no ha sido tentado"));
    dtTienta_->ponFecha({});
  };
  if (!editar) {
    if (dtTienta_->fecha().isValid()) sinTienta();
    return;
  }
  if (core::bd()
          .scalar(QStringLiteral("SELECT 1 FROM T_TIENTAS WHERE A_Fichas = ? LIMIT 1"), {VL_A_Fichas})
          .isNull()) {
    sinTienta();
    return;
  }
  const bool si = dlg::dialogos().mensaje({core::kTitulo,
                                           QStringLiteral("¡¡¡ATENCIÓN!!! Se va a proceder a eliminar todos los datos "
                                                          "de la tienta del ejemplar \r ¿Está seguro de continuar?"),
                                           dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si;
  if (!si) {
    dtTienta_->ponFecha(cg::leeFecha(animals::DameFechaTienta(VL_A_Fichas)));
    return;
  }
  // The error is caught here, as an exception must not leave a handler called from Qt's event
  // loop.
  try {
    animals::BorraTienta(VL_A_Fichas);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido eliminar la tienta: ") + e.mensaje());
    dtTienta_->ponFecha(cg::leeFecha(animals::DameFechaTienta(VL_A_Fichas)));
    return;
  }
  // Refresca is called by name, so the tientas window, if found, is told without this code needing
  // its class.
  if (QWidget* t = forms::busca(QStringLiteral("frmTientas"))) QMetaObject::invokeMethod(t, "Refresca");
  dtTienta_->ponFecha({});
}

// The length is checked on the rewritten text: 14 characters pass, 15 bring the message and the
// focus back to the box.
void frmAltaEjemplar::txtNumeroIdentificacion_LostFocus() {
  const QString t = animals::ReescribeIdentificacion(txtNumeroIdentificacion_->text());
  txtNumeroIdentificacion_->setText(t);
  if (t.size() > 14) {
    core::MuestraInformacion(QStringLiteral("El número de identificación no puede tener más de 14 caracteres."));
    txtNumeroIdentificacion_->setFocus();
  }
}

void frmAltaEjemplar::txtNumero_LostFocus() {
  // Joins sigla, guarismo, sex and number without separators: sigla ABC, sex M and number 007 give
  // ABC, the guarismo of the birth date and then M007.
  lblSigla_->setText(txtSigla_->text() + core::DameGuarismo(db::fechaIso(dtFechaNacimiento_->date()), 3) +
                     cbSexo_->currentText() + txtNumero_->text());
}

bool frmAltaEjemplar::CompruebaDuplicados() {
  const animals::Duplicados d = animals::CompruebaDuplicados(datos());
  // The two flags are only raised here; btnGrabar_Click lowers them after its save attempt.
  if (d.nIdentificacion) nIdentificacion = true;
  if (d.cg) cg = true;
  return d.alguno();
}

void frmAltaEjemplar::abreCatalogo(const QString& nombre, const QString& opcion) {
  forms::abreModal(nombre, opcion);
  Form_Activate();
}

void frmAltaEjemplar::ckReproductor_Click() {
  // A new animal has no id yet to hand to the window, so its box is just ticked.
  if (!editar) return;
  QWidget* w = forms::crea(QStringLiteral("frmRegistroReproductores"));
  if (!w) return forms::noDisponible(QStringLiteral("Reproductor"));
  w->setParent(this, w->windowFlags());
  w->setProperty("idFicha", VL_A_Fichas);
  w->setProperty("VL_A_Explotaciones", VL_A_Explotaciones);
  w->setProperty("sCodigoExplotacion", lblCodExplotacion_->text());
  w->setProperty("reproductor", ckReproductor_->isChecked());
  forms::muestraModal(w);
  Form_Activate();
}

// Gathers the form as it stands and checks nothing; ids come from the VL_A_ members and texts from
// the controls.
animals::DatosEjemplar frmAltaEjemplar::datos() const {
  animals::DatosEjemplar d;
  d.editar = editar;
  d.idFicha = VL_A_Fichas;
  d.nombre = txtNombre_->text();
  d.crotal = txtCrotal_->text();
  d.sigla = txtSigla_->text();
  d.numeroIdentificacion = txtNumeroIdentificacion_->text();
  d.sexo = cbSexo_->currentText();
  // shown with three digits: a number left as shown keeps the form it was stored in
  d.numero = editar && !numeroGuardado_.isEmpty() && txtNumero_->text() == cg::numero000(numeroGuardado_)
                 ? numeroGuardado_
                 : txtNumero_->text();
  d.expAntiguo = txtExpAntiguo_->text();
  d.numeroExtremadura = txtNumeroExtremadura_->text();
  d.observaciones = txtObservaciones_->toPlainText();
  d.pelo = pelo_->codigos();
  d.fechaNacimiento = dtFechaNacimiento_->date();
  d.fechaAlta = dtFechaAlta_->fecha();
  d.fechaBaja = dtFechaBaja_->fecha();
  d.destete = DTDestete_->fecha();
  d.gl2 = DTGl2_->fecha();
  d.gl3 = DTGL3_->fecha();
  d.gl4 = DTGL4_->fecha();
  d.gl5 = DTGL5_->fecha();
  d.informeSacrificio = DTInformeSacrificio_->fecha();
  d.tienta = dtTienta_->fecha();
  d.padre = VL_A_Padre;
  d.madre = VL_A_Madre;
  d.madreAnterior = VL_A_MadreAnterior;
  d.destino = VL_A_Destinos;
  d.destino_texto = lblDestino_->text();
  d.explotacion = VL_A_Explotaciones;
  const QModelIndexList sel = gridRazas_->selectionModel()->selectedRows();
  // The selected breed, or the first when none is selected; with an empty table the breed is left
  // unset.
  const int fila = sel.isEmpty() ? (razas_->rowCount() > 0 ? 0 : -1) : sel.first().row();
  if (fila >= 0) d.raza = razas_->valor(fila, QStringLiteral("a_Razas"));
  d.causaBaja = lblCausaBaja_->text();
  // CargaEjemplar leaves the code empty for an animal without T_BAJAS data, so it is turned here
  // into the same "-1" a new animal starts with.
  d.codCausaBaja = VL_CodCausaBaja.isEmpty() ? QStringLiteral("-1") : VL_CodCausaBaja;
  d.matadero = VL_A_Matadero;
  d.reproductor = ckReproductor_->isChecked();
  d.siglaMalPuesta = SiglaMalPuesta;
  d.fechaMovimiento = dtFMovimiento_->date();
  d.procedencia = txtProcedencia_->text();
  d.documento = txtDocumento_->text();
  d.causaMovimiento = cbCausa_->currentText();
  d.declarado = ckDeclarado_->isChecked();
  d.nombreExplotacion = nombreExplotacion;
  d.municipioExplotacion = municipioExplotacion;
  d.idProvincia = idProvincia;
  return d;
}

// What follows depends on the state that comes back. A wrong sigla is cleared and gets the focus;
// any other result but Grabado just leaves the form open with its data. After a save the edit
// closes at once, while a registration offers to go on with another animal.
void frmAltaEjemplar::btnGrabar_Click() {
  const animals::ResultadoGrabacion r = animals::GrabaEjemplar(datos());
  nIdentificacion = cg = false;
  if (r.estado == animals::Grabacion::SiglaMal) {
    txtSigla_->clear();
    txtSigla_->setFocus();
    return;
  }
  if (r.estado != animals::Grabacion::Grabado) return;
  frmFichas* card = ficha();
  if (card) card->idFicha = r.idFicha;
  if (editar) {
    if (card) {
      // The card's list is filtered again before moving to the animal, so the position is looked
      // for among the new rows.
      card->FiltraFichas();
      card->posiciona(r.idFicha);
    }
    accept();
    return;
  }
  const bool otro = dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Desea añadir otro ejemplar?"),
                                             dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  // Only the name is emptied; the other data stay as a start for the next animal. The initial
  // state is taken again, since what remains on screen has just been saved and leaving must not
  // ask about it.
  if (otro) {
    txtNombre_->clear();
    txtNombre_->setFocus();
    inicial_ = ui::EstadoControles(this);
    return;
  }
  accept();
}

bool frmAltaEjemplar::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (o == txtNumeroIdentificacion_) txtNumeroIdentificacion_LostFocus();
    else if (o == txtNumero_) txtNumero_LostFocus();
    else if (o == txtSigla_) CompruebaSigla();
  } else if (o == ckReproductor_ && e->type() == QEvent::MouseButtonRelease) {
    // The filter sees the release before the check box does, so its tick has not changed yet. The
    // queued call runs after it has, and ckReproductor_Click then reads the new value. A tick set
    // from code, as in CargaEjemplar, does not come through here.
    QMetaObject::invokeMethod(this, [this] { ckReproductor_Click(); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(o, e);
}

bool frmAltaEjemplar::tecla(QKeyEvent* k, QWidget*) {
  // Ctrl+S leaves through reject, with its question about unsaved data; Ctrl+O is the key that
  // saves. True tells the caller that the key has been used.
  switch (ui::LetraControl(k)) {
    case 'O':
      btnGrabar_Click();
      return true;
    case 'S':
      reject();
      return true;
    default:
      break;
  }
  return false;
}
