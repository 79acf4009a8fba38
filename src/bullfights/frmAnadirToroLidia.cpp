/*
 * Builds the bull window and the torero finder, and carries a bull between the screen and
 * bullfights::GuardaToro. Form_Load settles whether a bull is added or changed, runs the animal
 * query and, for a change, has cargaToro fill the boxes; cmdAceptar_Click gathers them again into
 * one DatosToro. The animal is the current row of lista_, the bullfight comes from the open
 * frmLidias, and the destination choice sits in the g:: globals. The pickers open modally through
 * abre, and the torero finder writes its choice straight into this window.
 */
#include "bullfights/frmAnadirToroLidia.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/FormToro.h"
#include "bullfights/ToroLidia.h"
#include "bullfights/ToroLista.h"
#include "bullfights/frmLidias.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace bf = bullfights;

namespace {

// The object name does real work: fila gives stretch to names that start with "lbl", and
// frmAyudaToreros delivers its choice to the label called "lblTorero". Renaming one here breaks
// those links without a compile error.
QLabel* valor(QWidget* padre, const char* nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(48);
  return l;
}

// Tab has to leave the box, since a plain text edit would otherwise insert a tab character and
// hold the keyboard user inside it.
QPlainTextEdit* texto(QWidget* padre, const char* nombre) {
  auto* t = new QPlainTextEdit(padre);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setTabChangesFocus(true);
  t->setMaximumHeight(70);
  return t;
}

}  // namespace

// Only builds and connects the controls; no bull is read here. The properties that pick the bull
// are set after construction, so everything that depends on them waits for Form_Load.
frmAnadirToroLidia::frmAnadirToroLidia(QWidget* padre) : Ventana("frmAnadirToroLidia", padre) {
  lblTorolidia_ = etiqueta(QStringLiteral("Añadir Toro a la Lidia"), "lblTorolidia");
  QFont grande = lblTorolidia_->font();
  // Scaled from the current font rather than fixed, so the heading follows the user's size: 10
  // points become 14.
  grande.setPointSizeF(grande.pointSizeF() * 1.4);
  grande.setBold(true);
  lblTorolidia_->setFont(grande);
  lblTorolidia_->setAlignment(Qt::AlignCenter);

  // Each pair is a heading and the query field under it. The number column shows NumeroTres, while
  // muestraFicha and the number searches read Numero, so the query must supply both fields.
  lista_ = new lookup::Lista("gridFichas",
                             {{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                              {QStringLiteral("S."), QStringLiteral("Sexo")},
                              {QStringLiteral("Núm."), QStringLiteral("NumeroTres")},
                              {QStringLiteral("Gmo."), QStringLiteral("Guarismo")},
                              {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                              {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                              {QStringLiteral("Crotal"), QStringLiteral("NumeroCrotal")},
                              {QStringLiteral("Dt."), QStringLiteral("codDestino")}},
                             QStringLiteral("A_Fichas"), this);

  // Makes a narrow "..." button already tied to one of this window's slots, so it can be created
  // in the middle of a row's widget list.
  const auto elige = [this](const char* n, void (frmAnadirToroLidia::*slot)()) {
    auto* b = boton(n, QStringLiteral("..."));
    b->setFixedWidth(32);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  // Lays widgets in one row and returns a layout that the caller must add to another. Plain
  // captions have no object name and so get stretch 0. lblCodDestino_ gets stretch 1 by its name,
  // but its fixed width of 48 still holds it narrow and leaves the room to lblDestino_.
  const auto fila = [](std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    // Boxes and value labels take the room; captions and buttons keep theirs.
    for (QWidget* w : ws)
      h->addWidget(w, qobject_cast<QLineEdit*>(w) || w->objectName().startsWith(QLatin1String("lbl")) ? 1 : 0);
    return h;
  };

  // The animal list and its finder.
  auto* actual = new QHBoxLayout;
  lblSigla_ = valor(this, "lblSigla");
  lblSexo_ = valor(this, "lblSexo");
  lblNumero_ = valor(this, "lblNumero");
  lblGuarismo_ = valor(this, "lblGuarismo");
  for (auto [t, l] : {std::pair{"Sigla", lblSigla_}, std::pair{"Sexo", lblSexo_}, std::pair{"Número", lblNumero_},
                      std::pair{"Guarismo", lblGuarismo_}}) {
    actual->addWidget(new QLabel(QString::fromUtf8(t), this));
    actual->addWidget(l);
  }
  actual->addStretch();

  txtNombre_ = caja("txtNombre");
  txtNumero_ = caja("txtNumero");
  txtNum_ = caja("txtNum");
  txtGuari_ = caja("txtGuari", 3);
  txtGuari_->setMaximumWidth(60);
  // Neither button starts checked, because Form_Load sorts by NumeroGuarismo, an order that
  // neither of them stands for. Both end up in the same group box, which is what makes them
  // exclude each other.
  O_Nombre_ = new QRadioButton(QStringLiteral("Nombre"), this);
  O_Nombre_->setObjectName(QStringLiteral("O_Nombre"));
  O_Numero_ = new QRadioButton(QStringLiteral("Número"), this);
  O_Numero_->setObjectName(QStringLiteral("O_Numero"));
  auto* busca = new QGroupBox(QStringLiteral("Localizar ejemplar"), this);
  auto* gb = new QGridLayout(busca);
  gb->addWidget(new QLabel(QStringLiteral("Buscar Nombre"), busca), 0, 0);
  gb->addLayout(fila({txtNombre_, elige("btnBuscar", &frmAnadirToroLidia::btnBuscar_Click)}), 0, 1);
  gb->addWidget(new QLabel(QStringLiteral("Buscar Número"), busca), 1, 0);
  gb->addLayout(fila({txtNumero_, elige("btnBuscarNumero", &frmAnadirToroLidia::btnBuscarNumero_Click)}), 1, 1);
  gb->addWidget(new QLabel(QStringLiteral("Buscar Num+Guarismo"), busca), 2, 0);
  gb->addLayout(fila({txtNum_, txtGuari_, elige("btnBuscarGuarismo", &frmAnadirToroLidia::btnBuscarGuarismo_Click)}),
                2, 1);
  gb->addWidget(new QLabel(QStringLiteral("Orden :"), busca), 3, 0);
  auto* orden = new QHBoxLayout;
  orden->addWidget(O_Nombre_);
  orden->addWidget(O_Numero_);
  orden->addStretch();
  gb->addLayout(orden, 3, 1);

  lista_->grid()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(lista_->grid(), 1);
  izquierda->addLayout(actual);
  izquierda->addWidget(busca);

  // The bull in the bullfight.
  lblTorero_ = valor(this, "lblTorero");
  txtPesetas_ = caja("txtPesetas");
  lookup::soloLectura(txtPesetas_, true);
  txtEuros_ = caja("txtEuros");
  // The pesetas shown are the stored ones until euros are typed.
  ui::ctl::emparejaMonedas(txtEuros_, txtPesetas_);
  txtPesoVivo_ = caja("txtPesoVivo");
  txtPesoCanal_ = caja("txtPesoCanal");
  txtOrden_ = caja("txtOrden", 10);
  chIndultado_ = new QCheckBox(QStringLiteral("Indultado"), this);
  chIndultado_->setObjectName(QStringLiteral("chIndultado"));
  txtTrofeoToro_ = caja("txtTrofeoToro");
  txtTrofeoMatador_ = caja("txtTrofeoMatador");
  // The save takes the trophy keys from codTrofeoToro and codTrofeoTorero, not this text, so
  // typing here would change nothing that is stored.
  for (QLineEdit* c : {txtTrofeoToro_, txtTrofeoMatador_}) lookup::soloLectura(c, true);
  txtObservacionesToro_ = texto(this, "txtObservacionesToro");
  txtObservacionesMatador_ = texto(this, "txtObservacionesMatador");
  txtCvideo_ = caja("txtCvideo", 50);
  txtHvideo_ = caja("txtHvideo");
  txtNvideo_ = caja("txtNvideo");
  for (QLineEdit* c : {txtHvideo_, txtNvideo_}) lookup::soloLectura(c, true);
  lblCodDestino_ = valor(this, "lblCodDestino");
  lblDestino_ = valor(this, "lblDestino");

  auto* toro = new QGroupBox(QStringLiteral("Datos del toro"), this);
  auto* gt = new QGridLayout(toro);
  // r is the current grid row and moves on only with the last widget of a row. TORERO takes row 0
  // and PRECIO row 1; PESO VIVO and PESO CANAL share row 2, as only the second one carries r++;
  // ORDEN then falls on row 3. A new row needs exactly one r++, or its widgets overlap the next.
  int r = 0;
  // The parameter fila is a row number and hides the row-building helper of the same name inside
  // this lambda.
  const auto titulo = [&](const char* t, int fila, int col) {
    gt->addWidget(new QLabel(QString::fromUtf8(t), toro), fila, col);
  };
  titulo("TORERO", r, 0);
  gt->addLayout(fila({lblTorero_, elige("btnTorero", &frmAnadirToroLidia::btnTorero_Click)}), r++, 1, 1, 3);
  titulo("PRECIO", r, 0);
  gt->addLayout(fila({txtPesetas_, new QLabel(QStringLiteral("Pts."), toro), txtEuros_,
                      new QLabel(QStringLiteral("€"), toro)}),
                r++, 1, 1, 3);
  titulo("PESO VIVO", r, 0);
  gt->addWidget(txtPesoVivo_, r, 1);
  titulo("PESO CANAL", r, 2);
  gt->addWidget(txtPesoCanal_, r++, 3);
  titulo("ORDEN", r, 0);
  gt->addWidget(txtOrden_, r, 1);
  gt->addWidget(chIndultado_, r++, 3);
  titulo("TROFEO TORO", r, 0);
  gt->addLayout(fila({txtTrofeoToro_, elige("cmdSelecToro", &frmAnadirToroLidia::cmdSelecToro_Click)}), r++, 1, 1,
                3);
  titulo("TROFEO MATADOR", r, 0);
  gt->addLayout(fila({txtTrofeoMatador_, elige("cmdSelecMatador", &frmAnadirToroLidia::cmdSelecMatador_Click)}), r++,
                1, 1, 3);
  titulo("Observaciones Toro", r, 0);
  gt->addWidget(txtObservacionesToro_, r++, 1, 1, 3);
  titulo("Observaciones Matador", r, 0);
  gt->addWidget(txtObservacionesMatador_, r++, 1, 1, 3);
  titulo("DATOS VIDEO", r, 0);
  gt->addLayout(fila({txtCvideo_, txtHvideo_, txtNvideo_}), r++, 1, 1, 3);
  titulo("Destino", r, 0);
  lblCodDestino_->setFixedWidth(48);
  gt->addLayout(fila({new QLabel(QStringLiteral("Cód."), toro), lblCodDestino_, lblDestino_,
                      elige("btnDestino", &frmAnadirToroLidia::btnDestino_Click)}),
                r++, 1, 1, 3);
  gt->setColumnStretch(1, 1);
  gt->setColumnStretch(3, 1);

  // The register panel.
  dtFechaSalida_ = new ui::CajaFecha(this);
  dtFechaSalida_->setObjectName(QStringLiteral("dtFechaSalida"));
  dtFechaSalida_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtFechaSalida_->setReadOnly(true);  // the bullfight's date
  dtFechaSalida_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  txtDocumSanitario_ = caja("txtDocumSanitario");
  txtDestino_ = caja("txtDestino");
  txtMatadero_ = caja("txtMatadero");
  ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
  ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
  auto* reg = new QGroupBox(QStringLiteral("Datos para el registro"), this);
  auto* gr = new QGridLayout(reg);
  gr->addWidget(new QLabel(QStringLiteral("Fecha de Salida de la Explotación"), reg), 0, 0);
  gr->addWidget(dtFechaSalida_, 0, 1);
  gr->addWidget(new QLabel(QStringLiteral("Nº Docum. Sanitario"), reg), 1, 0);
  gr->addWidget(txtDocumSanitario_, 1, 1);
  gr->addWidget(new QLabel(QStringLiteral("NºExpl.Destino"), reg), 2, 0);
  gr->addLayout(fila({txtDestino_, elige("cmdSelecExplotacion", &frmAnadirToroLidia::cmdSelecExplotacion_Click)}), 2,
                1);
  gr->addWidget(new QLabel(QStringLiteral("Nº Matadero"), reg), 3, 0);
  gr->addLayout(fila({txtMatadero_, elige("cmdMatadero", &frmAnadirToroLidia::cmdMatadero_Click),
                      new QLabel(QStringLiteral("*Solo Portugal"), reg)}),
                3, 1);
  gr->addWidget(ckDeclarado_, 4, 1);
  gr->setColumnStretch(1, 1);

  // The register data under the finder, so that the window fits a 768-pixel screen.
  izquierda->addWidget(reg);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(toro);
  derecha->addStretch();

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 3);
  cuerpo->addLayout(derecha, 2);

  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* btnCancelar = boton("btnCancelar", QStringLiteral("Cancelar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Exit"));
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(btnCancelar);
  pie->addWidget(cmdExit);

  auto* v = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(lblTorolidia_, 1);
  v->addLayout(cabecera);
  v->addLayout(cuerpo, 1);
  v->addLayout(pie);

  // Only Aceptar saves. Cancelar and Exit both just close, so what was typed is dropped.
  connect(cmdAceptar, &QPushButton::clicked, this, &frmAnadirToroLidia::cmdAceptar_Click);
  connect(btnCancelar, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(O_Nombre_, &QRadioButton::clicked, this, &frmAnadirToroLidia::O_Nombre_Click);
  connect(O_Numero_, &QRadioButton::clicked, this, &frmAnadirToroLidia::O_Numero_Click);
  // Connected before a query is run, so the labels under the grid follow the row from the first
  // load on.
  connect(lista_, &lookup::Lista::filaCambiada, this, &frmAnadirToroLidia::muestraFicha);
  ui::EnterComoTab(this);
  // empty, they find nothing: the Enter only moves on, the animal kept
  for (QLineEdit* c : {txtNombre_, txtNumero_}) ui::VaciaSoloPasa(c);
  dimensiona(1, 1);
  ui::OrdenaTabulador(this);
}

// Asks the open bullfight list for its current key, or gives -1 when that window is not found. It
// is read afresh on loading and again on saving, so the bull goes to the bullfight that is current
// in the list at the moment of saving.
qint64 frmAnadirToroLidia::lidiaActual() const {
  auto* l = forms::busca<frmLidias>(QStringLiteral("frmLidias"));
  return l ? l->lidias()->clave() : -1;
}

// The caller must have set VL_A_Toros_Lidia and idFicha by now. The order matters: modificando_ is
// needed to build the query, the query must have run before the destination is read from its row,
// and the stored bull is loaded last, over the cleared values.
void frmAnadirToroLidia::Form_Load() {
  // The destination choice is global and may still hold another window's pick; -1 means nothing
  // chosen. VL_A_Toreros is cleared as well, so a torero set before loading does not survive; for
  // a changed bull cargaToro puts the stored one back.
  g::idDestinoSel = -1;
  VL_A_Toreros = -1;
  modificando_ = VL_A_Toros_Lidia != -1;
  // A new bull starts without the trophies of the one before.
  if (!modificando_) codTrofeoToro = codTrofeoTorero = QStringLiteral("-1");
  // These values describe the bull as stored. For a new bull they stay empty, so the save cannot
  // mistake leftovers of an earlier load for its own.
  trofeoToroGuardado_.clear();
  trofeoMatadorGuardado_.clear();
  precioGuardado_ = {};
  // Kept without its ordering, so that the radio buttons can run the same query again with another
  // one and the same params_.
  sqlFichas_ = bf::ConsultaFichasLista(modificando_, idFicha, g::idGanaderia, params_);
  ordena(bf::OrdenFichasLista(bf::OrdenLista::NumeroGuarismo));
  dtFechaSalida_->setDate(bf::FechaDeLidia(lidiaActual()));
  if (!modificando_) return;
  // A null destination is passed on as -1. The labels are written only when TomaDestino returns
  // true, from the code and description in the globals.
  const QVariant destino = lista_->valor(QStringLiteral("A_Destinos"));
  if (bf::TomaDestino(destino.isNull() ? -1 : destino.toLongLong())) {
    lblCodDestino_->setText(g::codDestinoSel);
    lblDestino_->setText(g::descripcionDestinoSel);
  }
  cargaToro();
}

// Copies the stored bull into the boxes and into the members that have no box. If the bull no
// longer exists it returns before touching anything, so VL_A_Toreros stays at the -1 set by
// Form_Load.
void frmAnadirToroLidia::cargaToro() {
  const bf::ToroDeLista t = bf::LeeToroLista(VL_A_Toros_Lidia);
  if (!t.existe) return;
  codTrofeoTorero = t.codTrofeoTorero;
  codTrofeoToro = t.codTrofeoToro;
  // Two different things per trophy: the members above hold its key, which can change while the
  // window is open, and these hold its code as read, which goes back unchanged with the save.
  trofeoToroGuardado_ = t.codigoToro;
  trofeoMatadorGuardado_ = t.codigoMatador;
  txtTrofeoMatador_->setText(t.trofeoMatador);
  txtTrofeoToro_->setText(t.trofeoToro);
  lblTorero_->setText(t.torero);
  VL_A_Toreros = t.idTorero;
  txtCvideo_->setText(t.cVideo);
  txtObservacionesToro_->setPlainText(t.obserToro);
  txtObservacionesMatador_->setPlainText(t.obserMatador);
  chIndultado_->setChecked(t.indultado);
  txtOrden_->setText(t.orden);
  txtPesoCanal_->setText(t.pesoCanal);
  txtPesoVivo_->setText(t.pesoVivo);
  txtPesetas_->setText(t.pesetas);
  txtEuros_->setText(t.euros);
  // The price as read travels beside the text of the boxes, so the save has both the stored value
  // and what is now on screen.
  precioGuardado_ = t.precio;
}

// Runs the whole query again instead of sorting the rows in memory. sqlFichas_ must already be
// built, and orden is appended to it as SQL, so it must be a complete ordering clause.
void frmAnadirToroLidia::ordena(const QString& orden) { lista_->consulta(sqlFichas_ + orden, params_); }

// With no current row it leaves the labels as they are, so they may still show the last animal.
// cmdAceptar_Click therefore checks the list itself and not these labels.
void frmAnadirToroLidia::muestraFicha() {
  if (!lista_->hayFila()) return;
  lblSigla_->setText(lista_->texto(QStringLiteral("Sigla")));
  lblSexo_->setText(lista_->texto(QStringLiteral("Sexo")));
  lblNumero_->setText(lista_->texto(QStringLiteral("Numero")));
  lblGuarismo_->setText(lista_->texto(QStringLiteral("Guarismo")));
}

void frmAnadirToroLidia::btnBuscar_Click() {
  QVector<QString> nombres;
  // Names are collected in the order shown, so the index found is also the row to go to. With no
  // match the result is negative and the current animal stays selected.
  for (int i = 0; i < lista_->cuenta(); ++i) nombres.append(lista_->valorEn(i, QStringLiteral("Nombre")).toString());
  const int f = bf::FilaPorNombre(nombres, txtNombre_->text());
  if (f >= 0) lista_->irA(f);
}

namespace {
// Pairs Numero with Guarismo for the rows as they are now ordered; element i is row i. It must be
// built anew for each search, because a change of order moves the rows.
QVector<bf::FilaNumero> numeros(const lookup::Lista& l) {
  QVector<bf::FilaNumero> v;
  for (int i = 0; i < l.cuenta(); ++i)
    v.append({l.valorEn(i, QStringLiteral("Numero")).toString(), l.valorEn(i, QStringLiteral("Guarismo")).toString()});
  return v;
}
}  // namespace

void frmAnadirToroLidia::btnBuscarNumero_Click() {
  const int f = bf::FilaPorNumero(numeros(*lista_), txtNumero_->text());
  if (f >= 0) lista_->irA(f);
}

// Same search as by number, with the guarismo as a second condition. It goes by pointer, so
// leaving it out, as btnBuscarNumero_Click does, differs from passing the text of an empty box.
void frmAnadirToroLidia::btnBuscarGuarismo_Click() {
  const QString guarismo = txtGuari_->text();
  const int f = bf::FilaPorNumero(numeros(*lista_), txtNum_->text(), &guarismo);
  if (f >= 0) lista_->irA(f);
}

void frmAnadirToroLidia::O_Nombre_Click() { ordena(bf::OrdenFichasLista(bf::OrdenLista::Nombre)); }
void frmAnadirToroLidia::O_Numero_Click() { ordena(bf::OrdenFichasLista(bf::OrdenLista::Numero)); }

// Common path of the pickers: create by name, set the properties, then show modally. The
// properties have to be in place before the window is shown. If it cannot be created, the user is
// told with opcionUsuario and nothing is opened.
void frmAnadirToroLidia::abre(const QString& nombre, const QString& opcionUsuario,
                              const QVector<QPair<const char*, QVariant>>& propiedades) {
  QWidget* w = forms::crea(nombre);
  if (!w) return forms::noDisponible(opcionUsuario);
  for (const auto& [n, v] : propiedades) w->setProperty(n, v);
  forms::muestraModal(w);
}

void frmAnadirToroLidia::btnDestino_Click() {
  abre(QStringLiteral("frmDestinos"), QStringLiteral("Destinos"),
       {{"sexo", QStringLiteral("M")}, {"modo", true}, {"bPermiteSeleccionar", true}});
  // Runs once the picker has closed, as abre is modal. The choice stays in the globals and not in
  // a member. With -1 there the labels are left alone; if the user leaves without a new pick, an
  // earlier choice is simply written again.
  if (g::idDestinoSel != -1) {
    lblCodDestino_->setText(g::codDestinoSel);
    lblDestino_->setText(g::descripcionDestinoSel);
  }
}

// Nothing is read back here: frmAyudaToreros sets the label and VL_A_Toreros in this window before
// it closes.
void frmAnadirToroLidia::btnTorero_Click() {
  abre(QStringLiteral("frmAyudaToreros"), QStringLiteral("Toreros"), {});
}

void frmAnadirToroLidia::cmdSelecToro_Click() {
  abre(QStringLiteral("frmSelecTrofeoToro"), QStringLiteral("Trofeos del toro"), {{"modo", QStringLiteral("Lidia")}});
}

void frmAnadirToroLidia::cmdSelecMatador_Click() {
  abre(QStringLiteral("frmSelecTrofeoTorero"), QStringLiteral("Trofeos del torero"),
       {{"modo", QStringLiteral("Lidia")}});
}

void frmAnadirToroLidia::cmdSelecExplotacion_Click() {
  // The window gets a pointer to this one in receptor, and origen tells it which button asked:
  // "Lidia" here, "LidiaMatadero" from cmdMatadero_Click. The variant is made as QObject* on
  // purpose, since one holding the derived pointer type would be a different type to its reader.
  abre(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Procedencia y destino"),
       {{"origen", QStringLiteral("Lidia")}, {"receptor", QVariant::fromValue<QObject*>(this)}});
}

void frmAnadirToroLidia::cmdMatadero_Click() {
  abre(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Procedencia y destino"),
       {{"origen", QStringLiteral("LidiaMatadero")}, {"receptor", QVariant::fromValue<QObject*>(this)}});
}

// Gathers the bull and leaves the checks and the writing to GuardaToro. The window closes only on
// Guardado; after a refusal or a database error it stays open with the user's entries.
void frmAnadirToroLidia::cmdAceptar_Click() {
  if (!lista_->hayFila()) return core::MuestraInformacion(QStringLiteral("Seleccione un toro para añadir a la lidia"));
  bf::DatosToro d;
  d.ventanaLista = true;
  // Follows the mode fixed in Form_Load. For a new bull idToroLidia goes along as -1, and
  // codTorero is the text "-1" when no torero was chosen.
  d.alta = !modificando_;
  d.idToroLidia = VL_A_Toros_Lidia;
  d.ficha = lista_->clave();
  d.idLidia = lidiaActual();
  d.codTorero = QString::number(VL_A_Toreros);
  d.codTrofeoToro = codTrofeoToro;
  d.codTrofeoTorero = codTrofeoTorero;
  d.trofeoToroGuardado = trofeoToroGuardado_;
  d.trofeoMatadorGuardado = trofeoMatadorGuardado_;
  // Fills the fields that come from the boxes passed to it. The pesetas and the register data are
  // not among them and are copied one by one below.
  bf::LeeCajasToro(d, txtEuros_, txtPesoVivo_, txtPesoCanal_, txtOrden_, chIndultado_, txtObservacionesToro_,
                   txtObservacionesMatador_, txtCvideo_);
  d.pesetas = txtPesetas_->text();
  d.precioGuardado = precioGuardado_;
  d.explotDestino = txtDestino_->text();
  d.documSanitario = txtDocumSanitario_->text();
  d.matadero = txtMatadero_->text();
  d.declarado = ckDeclarado_->isChecked();
  d.nombreExplotacion = nombreExplotacion;
  d.municipioExplotacion = municipioExplotacion;
  d.idProvincia = idProvincia;
  bf::ResultadoToro r = bf::ResultadoToro::Detenido;
  try {
    r = bf::GuardaToro(d);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  if (r != bf::ResultadoToro::Guardado) return;  // told why; the window stays open
  // Ends this bull's destination choice, so it is not left in the globals for the next window that
  // reads them.
  g::idDestinoSel = -1;
  close();
}

// Runs the search that belongs to the box with the focus and returns true; elsewhere it returns
// false and does nothing. The number and guarismo pair is not covered, so that search starts only
// from its button.
bool frmAnadirToroLidia::teclaEnter(QWidget* foco) {
  if (foco == txtNombre_) btnBuscar_Click();
  else if (foco == txtNumero_) btnBuscarNumero_Click();
  else return false;
  return true;
}

// ---- The torero finder

frmAyudaToreros::frmAyudaToreros(QWidget* padre) : Ventana("frmAyudaToreros", padre) {
  setWindowTitle(QStringLiteral("Toreros"));
  // The torero's key is not among the visible columns; cmdSeleccionar_Click gets it from the list
  // with clave().
  lista_ = new lookup::Lista("TDBGrid1",
                             {{QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                              {QStringLiteral("TELFONO"), QStringLiteral("TELEFONO")},
                              {QStringLiteral("OBSERVACIONES"), QStringLiteral("OBSERVACIONES")}},
                             QStringLiteral("A_Toreros"), this);
  txtNombre_ = caja("txtNombre");
  auto* btnBuscar = boton("btnBuscar", QStringLiteral("..."));
  btnBuscar->setFixedWidth(32);
  auto* cmdSeleccionar = boton("cmdSeleccionar", QStringLiteral("Seleccionar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* busca = new QHBoxLayout;
  busca->addWidget(etiqueta(QStringLiteral("Buscar Torero")));
  busca->addWidget(txtNombre_, 1);
  busca->addWidget(btnBuscar);
  busca->addStretch(1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdSeleccionar);
  pie->addWidget(cmdExit);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(busca);
  v->addLayout(pie);
  connect(btnBuscar, &QPushButton::clicked, this, &frmAyudaToreros::btnBuscar_Click);
  connect(cmdSeleccionar, &QPushButton::clicked, this, &frmAyudaToreros::cmdSeleccionar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  ui::EnterComoTab(this);
  dimensiona(1, 1);
}

// Takes all toreros, without a filter by herd. The star also brings the fields that the grid does
// not show.
void frmAyudaToreros::Form_Load() { lista_->consulta(QStringLiteral("SELECT * FROM T_TOREROS ORDER BY Nombre")); }

// Looks for the text at the start of the name and moves to the row found; without a match the
// selection stays.
void frmAyudaToreros::btnBuscar_Click() {
  const int f = lista_->busca(QStringLiteral("NOMBRE"), txtNombre_->text(), lookup::Busqueda::Empieza);
  if (f >= 0) lista_->irA(f);
}

// Writes the name and the key together, so the torero shown and the one saved agree. The target is
// found by window name, and "lblTorero" and "VL_A_Toreros" must match its object name and
// property. Closing by Salir writes nothing, and the bull keeps its torero.
void frmAyudaToreros::cmdSeleccionar_Click() {
  if (!lista_->hayFila()) return;
  QWidget* v = lookup::entrega::ventana(QStringLiteral("frmAnadirToroLidia"));
  lookup::entrega::texto(v, "lblTorero", lista_->texto(QStringLiteral("NOMBRE")));
  lookup::entrega::propiedad(v, "VL_A_Toreros", lista_->clave());
  close();
}

// Enter in the name box searches but does not select; choosing still takes the Seleccionar button.
bool frmAyudaToreros::teclaEnter(QWidget* foco) {
  if (foco != txtNombre_) return false;
  btnBuscar_Click();
  return true;
}
