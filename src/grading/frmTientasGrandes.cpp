/*
 * Builds the dialog and moves one animal's tienta between its widgets and the functions in the
 * tientas namespace. The key is ficha: a typed number, the caller or a modal list settles it, and
 * the parents, the photo and the score grid are then loaded from it. A score is saved as soon as a
 * value is picked, while the other fields wait for Aceptar, so guardaPrevias has to run before
 * each score change to give Cancelar something to restore. Set opcion and ficha before showing the
 * window, because Form_Load reads them from showEvent.
 */
#include "grading/frmTientasGrandes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/ResumenesPuntuacion.h"
#include "grading/Comun.h"
#include "grading/Tientas.h"
#include "grading/frmTientas.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ListaEleccion.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace grading {

namespace t = tientas;

namespace {

QString campo(const db::Snapshot& s, const char* nombre) { return core::LeeCampo(s, QString::fromLatin1(nombre)); }

void informa(const char* texto) { core::MuestraInformacion(QString::fromUtf8(texto)); }

// The minimum width keeps the columns of the parents' grid from collapsing while the labels are
// still empty.
QLabel* etiqueta(const char* nombre = nullptr) {
  auto* l = new QLabel;
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  l->setMinimumWidth(90);
  return l;
}

}  // namespace

// Creates the widgets first, then the connections, and last the steps that walk findChildren. That
// order matters: the values set during construction reach no handler, and the event filter lands
// only on widgets that are already children of the dialog.
frmTientasGrandes::frmTientasGrandes(bool edicion, QWidget* padre) : QDialog(padre), edicion_(edicion) {
  setObjectName(edicion ? QStringLiteral("frmTientasGrandes3") : QStringLiteral("frmTientasGrandes2"));
  setWindowTitle(g::tituloAplicacion);
  // Closing the dialog also destroys it, so whoever opened it must not use the pointer afterwards.
  // Results that have to outlive it go into shared tientas values, as cmdAceptar_Click does.
  setAttribute(Qt::WA_DeleteOnClose);
  // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent could
  // not dismiss the value list on a plain move.
  setMouseTracking(true);
  auto* raiz = new QHBoxLayout(this);

  // Animal and tienta.
  auto* izq = new QGridLayout;
  int f = 0;
  // Captures f by reference and advances it on each call. After the nine rows below it stands at
  // 9, which is where AnadeObservaciones is told to carry on.
  auto fila = [&](const QString& texto, QWidget* w, QWidget* boton = nullptr) {
    izq->addWidget(new QLabel(texto), f, 0);
    izq->addWidget(w, f, 1);
    if (boton) izq->addWidget(boton, f, 2);
    ++f;
  };
  cmbSexo_ = new QComboBox;
  cmbSexo_->setObjectName(QStringLiteral("cmbSexo"));
  cmbSexo_->addItems({QStringLiteral("H"), QStringLiteral("M")});
  txtNumero_ = ui::Caja("txtNumero");
  cmdSelecToro_ = ui::Boton("cmdSelecToro", QStringLiteral("..."));
  txtGuarismo_ = ui::Caja("txtGuarismo", edicion ? 3 : 0);
  txtNombre_ = ui::Caja("txtNombre");
  txtDestino_ = ui::Caja("txtDestino");
  txtNumExplotacion_ = ui::Caja("txtNumExplotacion");
  txtLugarTienta_ = ui::Caja("txtLugarTienta", 50);
  txtTorero_ = ui::Caja("txtTorero");
  dtTienta_ = new ui::CajaFecha;
  dtTienta_->setObjectName(QStringLiteral("dtTienta"));
  dtTienta_->setCalendarPopup(true);
  dtTienta_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // These boxes show text that comes from lookups or from other windows. The keys behind
  // destination and torero live in codDestino and codTorero, and free typing would let text and
  // key drift apart.
  for (QLineEdit* c : {txtGuarismo_, txtDestino_, txtNumExplotacion_, txtTorero_}) {
    c->setReadOnly(true);
    c->setEnabled(false);
  }
  // The edit window works on the animal its caller named, so sex and number are locked and the
  // selector is hidden. This keeps ficha fixed for the life of the window.
  if (edicion) {
    cmbSexo_->setEnabled(false);
    txtNumero_->setReadOnly(true);
    txtNumero_->setEnabled(false);
    cmdSelecToro_->hide();
  }
  auto* cmdDestino = ui::Boton("cmdDestino", QStringLiteral("..."));
  auto* cmdSelecExplota = ui::Boton("cmdSelecExplota", QStringLiteral("..."));
  auto* cmdMuestraProvincia = ui::Boton("cmdMuestraProvincia", QStringLiteral("..."));
  fila(QStringLiteral("Sexo"), cmbSexo_);
  fila(QStringLiteral("Número"), txtNumero_, cmdSelecToro_);
  fila(QStringLiteral("Guarismo"), txtGuarismo_);
  fila(QStringLiteral("Nombre"), txtNombre_);
  fila(QStringLiteral("Destino"), txtDestino_, cmdDestino);
  fila(QStringLiteral("Número de Explotación"), txtNumExplotacion_, cmdSelecExplota);
  fila(QStringLiteral("F. Tienta"), dtTienta_);
  fila(QStringLiteral("Lugar Tienta"), txtLugarTienta_);
  fila(QStringLiteral("Torero"), txtTorero_, cmdMuestraProvincia);
  const Observaciones obs = AnadeObservaciones(izq, f);
  txtObserAnimal_ = obs.animal;
  txtObservTorero_ = obs.torero;
  izq->setColumnStretch(1, 1);
  raiz->addLayout(izq, 3);

  // Parents, photo, scores.
  auto* der = new QVBoxLayout;
  auto* padres = new QGridLayout;
  lblSiglaP_ = etiqueta("lblSiglaP");
  lblNombreP_ = etiqueta("lblNombreP");
  lblNotasP_ = etiqueta("lblNotasP");
  lblSiglaM_ = etiqueta("lblSiglaM");
  lblNombreM_ = etiqueta("lblNombreM");
  lblNotasM_ = etiqueta("lblNotasM");
  padres->addWidget(new QLabel(QStringLiteral("Padre")), 0, 0);
  padres->addWidget(lblSiglaP_, 0, 1);
  padres->addWidget(lblNombreP_, 0, 2);
  padres->addWidget(lblNotasP_, 0, 3);
  padres->addWidget(new QLabel(QStringLiteral("Madre")), 1, 0);
  padres->addWidget(lblSiglaM_, 1, 1);
  padres->addWidget(lblNombreM_, 1, 2);
  padres->addWidget(lblNotasM_, 1, 3);
  der->addLayout(padres);

  auto* fotoFila = new QHBoxLayout;
  auto* marco = new QGroupBox;
  marco->setObjectName(QStringLiteral("Frame1"));
  auto* mf = new QGridLayout(marco);
  imagen_ = new QLabel;
  imagen_->setObjectName(QStringLiteral("Imagen"));
  imagen_->setFixedSize(157, 117);
  imagen_->setScaledContents(true);
  lblFoto_ = new QLabel(QStringLiteral("Fotografía no disponible"));
  lblFoto_->setObjectName(edicion ? QStringLiteral("Label21") : QStringLiteral("Label3"));
  lblFoto_->setAlignment(Qt::AlignCenter);
  // Picture and notice share one grid cell. MuestraFoto hides the notice when a picture has loaded
  // and shows it again when none has.
  mf->addWidget(imagen_, 0, 0);
  mf->addWidget(lblFoto_, 0, 0);
  fotoFila->addWidget(marco);
  auto* botonesFoto = new QVBoxLayout;
  auto* cmdPanatalla = ui::Boton("cmdPanatalla", QStringLiteral("..."));
  auto* cmdCalificaciones = ui::Boton("cmdCalificaciones", QStringLiteral("Calificaciones"));
  auto* cmdCaracteristicas = ui::Boton("cmdCaracteristicas", QStringLiteral("Características"));
  botonesFoto->addWidget(cmdPanatalla);
  botonesFoto->addWidget(cmdCalificaciones);
  botonesFoto->addWidget(cmdCaracteristicas);
  botonesFoto->addStretch(1);
  fotoFila->addLayout(botonesFoto);
  der->addLayout(fotoFila);

  // Each pair is a column heading and the field shown under it. The handlers also read
  // A_Tipos_Puntuaciones_Tienta and puntuaexp from the same rows, although neither has a column.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Descripcion")},
                                 {QStringLiteral("PUN"), QStringLiteral("PuntuaTempDes")}},
                                this);
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridPuntuaciones"));
  grid_->setModel(modelo_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  der->addWidget(grid_, 1);
  auto* lbl20 = new QLabel(QStringLiteral("*Clique sobre una puntuación para cambiarla"));
  lbl20->setObjectName(QStringLiteral("Label20"));
  der->addWidget(lbl20);
  auto* cmdEliminaPuntua = ui::Boton("cmdEliminaPuntua", QStringLiteral("Eliminar Puntuación Seleccionada"));
  der->addWidget(cmdEliminaPuntua);
  list1_ = new ui::ListaEleccion(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->hide();

  auto* botones = new QHBoxLayout;
  auto* cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("?"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  botones->addWidget(cmdAyuda);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addWidget(cmdSalir);
  der->addLayout(botones);
  raiz->addLayout(der, 2);

  // Qt emits activated only for a choice made by the user, so the setCurrentText calls made while
  // loading do not wipe the fields.
  connect(cmbSexo_, &QComboBox::activated, this, [this] {
    if (!edicion_) LimpiaCamposAnimal();
  });
  // textChanged also fires for setText, so the fields are cleared during a load too. Dropping
  // ficha to -1 makes Aceptar refuse a number that has been typed but not yet looked up; cargando_
  // suspends that while a stored tienta is being loaded.
  connect(txtNumero_, &QLineEdit::textChanged, this, [this] {
    LimpiaCamposAnimal();
    if (!cargando_) ficha = -1;
  });
  connect(txtNumero_, &QLineEdit::editingFinished, this, &frmTientasGrandes::txtNumero_LostFocus);
  connect(cmdSelecToro_, &QPushButton::clicked, this, &frmTientasGrandes::cmdSelecToro_Click);
  connect(cmdDestino, &QPushButton::clicked, this, &frmTientasGrandes::cmdDestino_Click);
  connect(cmdSelecExplota, &QPushButton::clicked, this, &frmTientasGrandes::cmdSelecExplota_Click);
  connect(cmdMuestraProvincia, &QPushButton::clicked, this, &frmTientasGrandes::cmdMuestraProvincia_Click);
  connect(cmdPanatalla, &QPushButton::clicked, this, &frmTientasGrandes::cmdPanatalla_Click);
  connect(cmdCalificaciones, &QPushButton::clicked, this, &frmTientasGrandes::cmdCalificaciones_Click);
  connect(cmdCaracteristicas, &QPushButton::clicked, this, &frmTientasGrandes::cmdCaracteristicas_Click);
  connect(cmdEliminaPuntua, &QPushButton::clicked, this, &frmTientasGrandes::cmdEliminaPuntua_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmTientasGrandes::cmdAyuda_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmTientasGrandes::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmTientasGrandes::cmdCancelar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(grid_, &QTableView::clicked, this, &frmTientasGrandes::gridPuntuaciones_Click);
  connect(list1_, &ui::ListaEleccion::elegida, this, &frmTientasGrandes::List1_Click);
  // Key presses go to the widget that has the focus, so the filter is needed on the children for
  // the Ctrl shortcuts to work wherever the cursor is.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  ui::EnterComoTab(this);
  // The letters match the Ctrl combinations handled in eventFilter; change both together, along
  // with the help text in cmdAyuda_Click.
  ui::OrdenesControl(this, QStringLiteral("ACEFR"));
  // Tab and Enter down the rows of the animal, then the scores and the buttons
  ui::OrdenaTabulador(this);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == QLatin1String("...")) b->setFixedWidth(36);
  ui::SecuenciaCarga(this);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Loading again on those would overwrite what the user has typed.
void frmTientasGrandes::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Load();
}

// Acts on opcion: "Modificar" loads a stored tienta in either window, "Alta" empties the form and
// works only in the window that is not for editing. With other values the fields are left as they
// are.
void frmTientasGrandes::Form_Load() {
  if (!edicion_) {
    cancelar = false;
    numeroBuscado_ = false;
    previas_.clear();
  }
  if (opcion == QLatin1String("Modificar")) {
    cargaModificar();
  } else if (opcion == QLatin1String("Alta") && !edicion_) {
    ficha = -1;
    txtDestino_->clear();
    dtTienta_->ponFecha(QDate::currentDate());
    for (QLineEdit* c : {txtNombre_, txtNumero_, txtGuarismo_, txtTorero_}) c->clear();
    txtObserAnimal_->clear();
    txtObservTorero_->clear();
    ficha = -1;
    // ficha must already be -1 here, because the grid is loaded for whichever animal it names.
    CargaTiposPuntuacion();
    // Anything but "M", an empty sexo included, selects H.
    cmbSexo_->setCurrentText(sexo == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("H"));
    LimpiaCamposAnimal();
  }
}

// Fills the form from one stored tienta. The widgets that depend on the animal rather than on this
// row are loaded at the end through ficha.
void frmTientasGrandes::cargaModificar() {
  db::Snapshot s;
  const auto* browser = edicion_ ? nullptr : forms::busca<frmTientas>(QStringLiteral("frmTientas"));
  // The browser's row is reused only when it stands on the same ficha. If the caller named another
  // animal, or no browser is open, the row is queried instead.
  if (browser && browser->filaActual() >= 0 && browser->fichaActual() == ficha) {
    s = browser->lista();
    s.move(browser->filaActual());
  } else {
    s = t::TientaDeFicha(ficha);
  }
  // Setting the number runs the textChanged handler, which clears six text boxes. The flag
  // preserves ficha through that, and the number has to be set before those boxes are filled or
  // their contents would be lost.
  cargando_ = true;
  // The fallback differs from the one in Form_Load: here everything except "H" shows as M.
  cmbSexo_->setCurrentText(campo(s, "SEXO") == QLatin1String("H") ? QStringLiteral("H") : QStringLiteral("M"));
  // hayFila is tested before each direct read of a field, so an empty result gives a null QVariant
  // and not a read without a row.
  const QDate fecha = db::aFecha(s.hayFila() ? s.campo(QStringLiteral("FECHATIENTA")) : QVariant());
  dtTienta_->ponFecha(fecha);
  txtNumero_->setText(campo(s, "NUMERO"));
  cargando_ = false;
  txtObserAnimal_->setPlainText(campo(s, "OBSERANIMAL"));
  txtObservTorero_->setPlainText(campo(s, "OBSERTORERO"));
  txtGuarismo_->setText(campo(s, "GUARISMO"));
  txtNombre_->setText(campo(s, "NOMBRE"));
  const QVariant torero = s.hayFila() ? s.campo(QStringLiteral("A_TOREROS")) : QVariant();
  codTorero = campo(s, "A_TOREROS");
  const QVariant destino = s.hayFila() ? s.campo(QStringLiteral("DESTINO")) : QVariant();
  // A null destination leaves codDestino untouched, so it is 0 only if nothing has set it before.
  if (!destino.isNull() && destino.isValid()) codDestino = destino.toLongLong();
  txtLugarTienta_->setText(campo(s, "LUGAR").trimmed());
  txtTorero_->setText(t::NombreTorero(torero));
  txtDestino_->setText(t::DescripcionDestino(destino));
  // In the edit window this box is filled by ActualizaCamposToro from the numexplotacion column.
  if (!edicion_) {
    const QVariant exp = s.hayFila() ? s.campo(QStringLiteral("A_EXPLOTACIONES")) : QVariant();
    txtNumExplotacion_->setText(exp.isNull() || !exp.isValid() ? QString() : registro::SacaNumExplotacion(exp));
  }
  CargaTiposPuntuacion();
  ActualizaCamposToro();
  MuestraFoto();
}

// Clears what is displayed and nothing else. The number, the observations, the grid, ficha and the
// stored codes stay, so a caller that wants to forget the animal has to reset ficha itself.
void frmTientasGrandes::LimpiaCamposAnimal() {
  for (QLineEdit* c : {txtGuarismo_, txtNombre_, txtDestino_, txtTorero_, txtLugarTienta_, txtNumExplotacion_}) c->clear();
  for (QLabel* l : {lblNombreM_, lblNombreP_, lblNotasM_, lblNotasP_, lblSiglaM_, lblSiglaP_}) l->clear();
}

// Gives the list window for the chosen sex. Everything but "M" leads to the cows' list, which is
// why both callers check for "M" or "H" first.
QString frmTientasGrandes::nombreLista() const {
  return cmbSexo_->currentText() == QLatin1String("M") ? QStringLiteral("frmLstToroSinTienta")
                                                       : QStringLiteral("frmLstVacasSinTienta");
}

// Looks the typed number up among animals of the chosen sex that have no tienta. One match fills
// the form, none shows a message, and several open the list to choose from. Clicking the selector
// button takes the focus from the number box and so runs this first; numeroBuscado_ then tells
// cmdSelecToro_Click that the search has been done.
void frmTientasGrandes::txtNumero_LostFocus() {
  if (edicion_) return;
  const QString s = cmbSexo_->currentText();
  if ((s != QLatin1String("M") && s != QLatin1String("H")) || txtNumero_->text().isEmpty()) return;
  const db::Snapshot r = t::BuscaSinTienta(s, txtNumero_->text());
  if (r.recordCount() == 1) {
    if (const auto d = t::DestinoPorCodigo(core::LeeCampo(r, QStringLiteral("codDestino")))) {
      // A code without a destination, or one whose description is null, changes neither the text
      // nor codDestino, so the two stay paired.
      if (!d->descripcion.isNull()) {
        txtDestino_->setText(d->descripcion);
        codDestino = d->clave;
      }
    }
    // Assigned before the three loading calls below, since they take no argument and read ficha.
    ficha = static_cast<qint32>(r.campo(QStringLiteral("A_Fichas")).toLongLong());
    txtNombre_->setText(campo(r, "Nombre"));
    txtGuarismo_->setText(campo(r, "GUARISMO"));
    txtNumExplotacion_->setText(registro::SacaNumExplotacion(r.campo(QStringLiteral("A_Explotaciones"))));
    CargaTiposPuntuacion();
    ActualizaCamposToro();
    MuestraFoto();
    numeroBuscado_ = true;
  } else if (r.vacio()) {
    informa("No se ha encontrado ningún registro con ese número");
    if (s == QLatin1String("M")) numeroBuscado_ = false;
  } else {
    // These shared values carry the typed number across to the list, so they must be set before
    // abreModal opens it.
    t::opcionListaAnimales = true;
    t::numeroListaAnimales = txtNumero_->text();
    numeroBuscado_ = true;
    if (!ui::EstaFormularioCargado(nombreLista())) forms::abreModal(nombreLista(), QStringLiteral("Tienta"));
  }
}

// With numeroBuscado_ set, this click only consumes the flag. Example: the user types a number
// shared by three animals and clicks the button; losing the focus has already opened the list, and
// the click that follows must not open it again.
void frmTientasGrandes::cmdSelecToro_Click() {
  if (numeroBuscado_) {
    numeroBuscado_ = false;
    return;
  }
  t::opcionListaAnimales = false;
  const QString s = cmbSexo_->currentText();
  if (s != QLatin1String("M") && s != QLatin1String("H")) {
    informa("Introduzca primero un sexo correcto");
    return;
  }
  // The check on loaded forms prevents a second copy of the same list from opening.
  if (!ui::EstaFormularioCargado(nombreLista())) forms::abreModal(nombreLista(), QStringLiteral("Tienta"));
  // The list can set the cancelar property. Unless it did, parents and photo are reloaded for
  // whatever animal ficha names once the list has closed.
  if (!cancelar) {
    ActualizaCamposToro();
    MuestraFoto();
  }
}

// Reads the animal with its parents and shows both of them. If ficha has no row it returns before
// touching a label, so the previous text stays.
void frmTientasGrandes::ActualizaCamposToro() {
  const db::Snapshot r = t::FichaConPadres(ficha);
  if (r.vacio()) return;
  lblSiglaP_->clear();
  lblSiglaM_->clear();
  lblNombreM_->setText(campo(r, "NombreM"));
  lblNombreP_->setText(campo(r, "NombreP"));
  if (edicion_) txtNumExplotacion_->setText(campo(r, "numexplotacion"));
  const QVariant p = r.campo(QStringLiteral("A_Padre")), m = r.campo(QStringLiteral("A_Madre"));
  // A null parent becomes -1, which the lookups below then receive in place of a key.
  idPadre_ = p.isNull() ? -1 : p.toLongLong();
  idMadre_ = m.isNull() ? -1 : m.toLongLong();
  // When the parent has a record of its own, its name replaces the one already taken from the
  // animal's row. Otherwise that earlier name remains on the label.
  if (const auto d = t::DatosPadre(idPadre_)) {
    lblSiglaP_->setText(d->codigo);
    lblNombreP_->setText(d->nombre);
    lblNotasP_->setText(d->notas);
  }
  if (const auto d = t::DatosPadre(idMadre_)) {
    lblSiglaM_->setText(d->codigo);
    lblNombreM_->setText(d->nombre);
    lblNotasM_->setText(d->notas);
  }
}

// An empty path gives a default Lectura with no image, so an animal without a photo and a file
// that cannot be read end in the same branch. The reason for a failed read goes into the notice's
// tooltip.
void frmTientasGrandes::MuestraFoto() {
  bFotoCargada_ = false;
  const QString ruta = t::FotoPredeterminada(ficha);
  const imagen::Lectura l = ruta.isEmpty() ? imagen::Lectura{} : imagen::Lee(ruta, imagen_->size());
  lblFoto_->setToolTip(l.motivo);
  if (!l.imagen.isNull()) {
    // Kept so that cmdPanatalla_Click can read the same file again at a larger size.
    rutaFoto_ = ruta;
    imagen_->setPixmap(QPixmap::fromImage(l.imagen));
    lblFoto_->hide();
    bFotoCargada_ = true;
  } else {
    rutaFoto_.clear();
    imagen_->clear();
    lblFoto_->show();
  }
}

// Collects the form into one Entrada and saves it in a single call. The test rejects both -1 and 0
// as ficha, and a database error leaves the window open with everything the user typed.
void frmTientasGrandes::cmdAceptar_Click() {
  if (ficha < 1) {
    informa("Debe elegir primero un ejemplar");
    return;
  }
  t::Entrada e;
  e.ficha = ficha;
  e.alta = opcion == QLatin1String("Alta") && !edicion_;
  e.ventanaEdicion = edicion_;
  e.torero = txtTorero_->text();
  e.codTorero = codTorero;
  e.fecha = dtTienta_->fecha();
  e.lugar = txtLugarTienta_->text();
  e.obserAnimal = txtObserAnimal_->toPlainText();
  e.obserTorero = txtObservTorero_->toPlainText();
  e.nombre = txtNombre_->text();
  e.numExplotacion = txtNumExplotacion_->text();
  e.destino = txtDestino_->text();
  e.codDestino = codDestino;
  try {
    t::GuardaTienta(e);
  } catch (const db::Error& err) {
    core::MuestraError(err.mensaje());
    return;
  }
  auto* browser = forms::busca<frmTientas>(QStringLiteral("frmTientas"));
  if (edicion_) {
    if (browser) browser->Refresca();
    close();
    return;
  }
  if (browser) {
    // Set before Refresca so that the browser already knows the animal while it refreshes.
    browser->idejemplar = ficha;
    browser->Refresca();
  }
  const bool sigue =
      dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Desea continuar realizando tientas de animales?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  // The answer goes into shared state because this dialog is about to be destroyed. sexoTientas is
  // updated only on a yes, to carry the sex over to the next tienta.
  t::continuarTientas = sigue;
  if (sigue) t::sexoTientas = cmbSexo_->currentText();
  close();
}

void frmTientasGrandes::cmdCancelar_Click() {
  if (opcion == QLatin1String("Alta") && !edicion_) {
    if (core::PreguntaAntesDePerder(QStringLiteral("¡Si cancela esta operación perdera todos los datos de esta tienta!"),
                                    dlg::Icono::Informacion)) {
      try {
        // previas_ holds only the animals touched in this window. If restoring fails, the window
        // stays open and the map keeps its contents, so the user can cancel again.
        t::CancelaTienta(previas_);
        previas_.clear();
      } catch (const db::Error& err) {
        core::MuestraError(err.mensaje());
        return;
      }
    }
  }
  close();
}

// Creates the window by name and hands it its context as Qt properties, which avoids depending on
// its class. They have to be set before muestraModal; a null from crea means the window cannot be
// offered, and the user is told so.
void frmTientasGrandes::cmdDestino_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmDestinos"));
  if (!w) return forms::noDisponible(QStringLiteral("Destinos"));
  w->setProperty("opcion", QStringLiteral("Tienta"));
  w->setProperty("sexo", cmbSexo_->currentText());
  w->setProperty("origen", edicion_ ? QStringLiteral("Modificar") : QStringLiteral("Alta"));
  w->setProperty("modo", 0);
  w->setProperty("bPermiteSeleccionar", true);
  forms::muestraModal(w);
}

// Same hand-over as for destinations, but this window receives the variant in modo, as "Editar" or
// "Alta", where frmDestinos gets it in origen.
void frmTientasGrandes::cmdMuestraProvincia_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmToreros"));
  if (!w) return forms::noDisponible(QStringLiteral("Toreros"));
  w->setProperty("funcion", QStringLiteral("Tienta"));
  w->setProperty("modo", edicion_ ? QStringLiteral("Editar") : QStringLiteral("Alta"));
  forms::muestraModal(w);
}

void frmTientasGrandes::cmdSelecExplota_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelectExplotacion"));
  if (!w) return forms::noDisponible(QStringLiteral("Explotaciones"));
  w->setProperty("opcion", edicion_ ? QStringLiteral("TientaEditar") : QStringLiteral("TientaAlta"));
  forms::muestraModal(w);
}

// Shared opening steps for grades and characteristics. The checks run from the user's side inward:
// an animal, a number on screen, rows in the catalogue table, and finally the window itself. The
// first one that fails shows its message and nothing opens.
void frmTientasGrandes::abreAnimal(const QString& opcionTexto, const char* ventana, const char* mensajeSinAnimal,
                                   const QString& catalogo, const char* mensajeSinCatalogo) {
  if (ficha < 1) return informa(mensajeSinAnimal);
  if (txtNumero_->text().isEmpty()) return informa("Debe elegir primero un ejemplar");
  if (!t::HayFilas(catalogo)) return informa(mensajeSinCatalogo);
  QWidget* w = forms::crea(QString::fromLatin1(ventana));
  if (!w) return forms::noDisponible(opcionTexto);
  w->setProperty("ficha", ficha);
  const db::Snapshot r = t::FichaConPadres(ficha);
  if (!r.vacio()) {
    w->setProperty("Nombre", core::LeeCampo(r, QStringLiteral("Nombre")));
    w->setProperty("CodGenealogico", t::CodigoCompacto(ficha));
  }
  forms::muestraModal(w);
}

// The contains test is what protects the original state. If animal 7 is scored twice, the first
// call stores its notes and the second finds the key and skips; storing again would record the
// first new score as the old one. The map is keyed by ficha because one window can pass through
// several animals before it is accepted.
void frmTientasGrandes::guardaPrevias() {
  if (opcion == QLatin1String("Alta") && !edicion_ && ficha > 0 && !previas_.contains(ficha))
    previas_.insert(ficha, t::LeeNotasTienta(ficha));
}

void frmTientasGrandes::cmdCalificaciones_Click() {
  // Has to come before the grades window opens, since its changes are made there and not in this
  // class.
  guardaPrevias();
  abreAnimal(QStringLiteral("Calificaciones"), "frmCalificacionesTientaAnimal",
             "Debe seleccionar un ejemplar para calificarlo", QStringLiteral("T_TIPOS_CALIFICACIONES_TIENTA"),
             "Debe definir calificaciones en ficheros auxiliares");
}

// Takes no snapshot, because previas_ covers scores and grades but not characteristics.
void frmTientasGrandes::cmdCaracteristicas_Click() {
  abreAnimal(QStringLiteral("Características"), "frmCaracteristicasTientaAnimal",
             "Debe seleccionar un ejemplar para asignarle caracteristicas", QStringLiteral("T_TIPOS_CARACTERISTICAS"),
             "Debe definir caracteristicas en ficheros auxiliares");
}

void frmTientasGrandes::cmdPanatalla_Click() {
  if (ficha == -1) {
    if (!edicion_) informa("No ha seleccionado ningún ejemplar");
    return;
  }
  if (!bFotoCargada_) {
    informa(edicion_ ? "El ejemplar no tiene foto asignada" : "El ejemplar no tiene asignada ninguna foto");
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
  if (!w) return forms::noDisponible(QStringLiteral("Fotografía"));
  w->setProperty("cg", t::CodigoEspaciado(ficha));
  w->setProperty("Nombre", txtNombre_->text());
  // The photo is read again at full-screen size, because the small one was read to fit its label
  // and would look coarse when stretched. If the window has no label of that name, it opens
  // without a picture.
  if (auto* l = w->findChild<QLabel*>(QStringLiteral("fotosolo"))) {
    l->setScaledContents(true);
    l->setPixmap(QPixmap::fromImage(imagen::Imagen(rutaFoto_, imagen::kPantallaCompleta)));
  }
  forms::muestraModal(w);
}

// Reloads the scores for ficha and then the grid, in that order, so the model picks up the fresh
// data. The selection returns to the first row; a caller that wants to keep its row must restore
// it and call llenaValores again.
void frmTientasGrandes::CargaTiposPuntuacion() {
  CargaPuntuacionesTienta(ficha);
  modelo_->carga(t::ItemsPuntuacion());
  if (modelo_->rowCount() > 0) grid_->setCurrentIndex(modelo_->index(0, 0));
  llenaValores();
}

// Fills the popup with the values allowed for the current row. The key of each value travels in
// UserRole, and the visible text holds its code.
void frmTientasGrandes::llenaValores() {
  list1_->clear();
  const int f = grid_->currentIndex().row();
  if (modelo_->rowCount() == 0 || f < 0) return;
  const db::Snapshot v =
      t::ValoresPuntuacion(modelo_->valor(f, QStringLiteral("A_Tipos_Puntuaciones_Tienta")).toLongLong());
  for (const auto& fila : v.filas()) {
    QString texto = fila[1].toString();
    // The edit window pads the code to three characters before the value, so code "B" with value 5
    // reads "B   Valor:5". List1_Click takes the first three characters and trims them to get "B"
    // back, which works for codes of up to three characters.
    if (edicion_) texto = texto.leftJustified(3, QLatin1Char(' ')) + QStringLiteral(" Valor:") + fila[2].toString();
    // Passing the list to the constructor both inserts the item and gives the list ownership of
    // it.
    auto* it = new QListWidgetItem(texto, list1_);
    it->setData(Qt::UserRole, fila[0]);
  }
}

void frmTientasGrandes::gridPuntuaciones_Click() {
  if (!edicion_ && modelo_->rowCount() == 0) return informa("No ha introducido apartados en los ficheros auxiliares de tienta");
  if (edicion_ && !grid_->currentIndex().isValid()) return;
  if (ficha < 1) return informa("Debe seleccionar un ejemplar para puntuarlo");
  // The click may have moved to another row, so the popup is refilled before it opens over column
  // 1.
  llenaValores();
  list1_->abre(grid_, 1, QSize(160, 120), modelo_->valor(grid_->currentIndex().row(), QStringLiteral("puntuaexp")));
}

// Saves the picked value for the current row. The row number is noted first because
// CargaTiposPuntuacion jumps back to row 0: after scoring row 4 the grid is put back on row 4 and
// the popup is refilled for it. A failed save is reported, and the reload then shows what is
// really stored.
void frmTientasGrandes::List1_Click() {
  QListWidgetItem* it = list1_->currentItem();
  const int fila = grid_->currentIndex().row();
  if (!it || fila < 0 || ficha < 1) return;
  const QString codigo = edicion_ ? it->text().left(3).trimmed() : it->text();
  guardaPrevias();
  try {
    t::GuardaNotaTienta(ficha, modelo_->valor(fila, QStringLiteral("A_Tipos_Puntuaciones_Tienta")).toLongLong(),
                        it->data(Qt::UserRole).toLongLong(), codigo);
  } catch (const db::Error& err) {
    core::MuestraError(err.mensaje());
  }
  // chosen by the keys: back to the item, for the next one
  if (list1_->hasFocus()) grid_->setFocus();
  // Hidden only after the focus test above, because Qt moves the focus away from a widget that is
  // hidden.
  list1_->hide();
  CargaTiposPuntuacion();
  if (fila < modelo_->rowCount()) grid_->setCurrentIndex(modelo_->index(fila, 0));
  llenaValores();
}

void frmTientasGrandes::cmdEliminaPuntua_Click() {
  if (modelo_->rowCount() == 0) return informa("No ha definido puntuaciones, debe hacerlo en ficheros auxiliares");
  // With no current row, row() gives -1 and the first row is used. The question names the section,
  // so the user sees which one is meant.
  const int fila = std::max(0, grid_->currentIndex().row());
  const QString pregunta = QStringLiteral("¿Esta seguro que desea eliminar la puntuación del apartado ") +
                           modelo_->valor(fila, QStringLiteral("Descripcion")).toString() + QStringLiteral("?");
  if (dlg::dialogos().mensaje({core::kTitulo, pregunta, dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  if (ficha < 1) return;
  guardaPrevias();
  try {
    t::BorraNotaDeValor(ficha, modelo_->valor(fila, QStringLiteral("puntuaexp")).toLongLong());
  } catch (const db::Error& err) {
    core::MuestraError(err.mensaje());
  }
  // Runs after a failed delete as well, so the grid matches what is stored.
  CargaTiposPuntuacion();
}

void frmTientasGrandes::cmdAyuda_Click() {
  MuestraAyudaTienta(this, {QStringLiteral("Ctrl+R Características"), QStringLiteral("Ctrl+F Calificaciones"),
                            QStringLiteral("Ctrl+E Eliminar Puntuación Seleccionada"), QStringLiteral("Ctrl+A Aceptar"),
                            QStringLiteral("Ctrl+C Cancelar")});
}

// Moving the mouse onto the dialog's own surface dismisses the popup without choosing a value.
void frmTientasGrandes::mouseMoveEvent(QMouseEvent* e) {
  if (list1_->isVisible()) list1_->hide();
  QDialog::mouseMoveEvent(e);
}

// Returning true consumes the key, so inside a text box Ctrl+A accepts and Ctrl+C cancels instead
// of selecting all or copying. The test is for Ctrl among the modifiers, so Ctrl+Shift+A counts
// too, whereas Space on the grid works only with no modifier.
bool frmTientasGrandes::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & Qt::ControlModifier) {
      switch (k->key()) {
        case Qt::Key_A: return cmdAceptar_Click(), true;
        case Qt::Key_C: return cmdCancelar_Click(), true;
        case Qt::Key_E: return cmdEliminaPuntua_Click(), true;
        case Qt::Key_F: return cmdCalificaciones_Click(), true;
        case Qt::Key_R: return cmdCaracteristicas_Click(), true;
        default: break;
      }
    }
    // Space on an item opens its values, as a click does
    if (o == grid_ && k->key() == Qt::Key_Space && !k->modifiers()) return gridPuntuaciones_Click(), true;
  }
  if (e->type() == QEvent::FocusIn && o == this && list1_->isVisible()) list1_->hide();
  return QDialog::eventFilter(o, e);
}

}  // namespace grading
