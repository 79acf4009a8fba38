/*
 * Enters or changes one animal's tienta, with its date, torero, remarks and scores. opcion and
 * ficha are set from outside before the window shows, and Form_Load then fills the fields from a
 * stored tienta or empties them for a new one. A ficha below 1 means no animal, which blocks
 * saving and scoring. For a new tienta the score buttons first store it through guardaNueva, then
 * open the score editor and close this window. Activo tells abreEditor that the scores must be
 * read again.
 */
#include "grading/frmTientasGrande.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "grading/Tientas.h"
#include "grading/frmTientas.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace grading {

namespace t = tientas;

frmTientasGrande::frmTientasGrande(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmTientasGrande"));
  setWindowTitle(g::tituloAplicacion);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addStretch(1);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Exit"));
  arriba->addWidget(cmdExit);
  v->addLayout(arriba);

  auto* g = new QGridLayout;
  int f = 0;
  // Adds one row and moves f on. f is captured by reference, so after the nine calls that fill
  // rows 0 to 8 it stands at 9, the row handed to AnadeObservaciones.
  auto fila = [&](const QString& texto, QWidget* w, QWidget* boton = nullptr) {
    g->addWidget(new QLabel(texto), f, 0);
    g->addWidget(w, f, 1);
    if (boton) g->addWidget(boton, f, 2);
    ++f;
  };
  txtNumExplotacion_ = ui::Caja("txtNumExplotacion");
  cmbSexo_ = new QComboBox;
  cmbSexo_->setObjectName(QStringLiteral("cmbSexo"));
  cmbSexo_->addItems({QStringLiteral("H"), QStringLiteral("M")});
  txtNumero_ = ui::Caja("txtNumero");
  txtSigla_ = ui::Caja("txtSigla");
  txtGuarismo_ = ui::Caja("txtGuarismo");
  txtNombre_ = ui::Caja("txtNombre");
  txtDestino_ = ui::Caja("txtDestino");
  txtTorero_ = ui::Caja("txtTorero");
  // Read-only boxes still take the focus, which F2 on the number and the torero needs. Their text
  // is for display: saving uses ficha and codTorero, not what these boxes show.
  for (QLineEdit* c : {txtNumExplotacion_, txtNumero_, txtSigla_, txtGuarismo_, txtNombre_, txtDestino_, txtTorero_})
    c->setReadOnly(true);
  // Stays locked for a stored tienta; Form_Load opens it for a new one, where it decides which
  // animal list is offered.
  cmbSexo_->setEnabled(false);
  dtTienta_ = new ui::CajaFecha;
  dtTienta_->setObjectName(QStringLiteral("dtTienta"));
  dtTienta_->setCalendarPopup(true);
  dtTienta_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* cmdSelecExplota = ui::Boton("cmdSelecExplota", QStringLiteral("SelecExplota"));
  auto* cmdSelecToro = ui::Boton("cmdSelecToro", QStringLiteral("SelecToro"));
  auto* cmdMuestraProvincia = ui::Boton("cmdMuestraProvincia", QStringLiteral("MuestraProvincia"));
  fila(QStringLiteral("Número de Explotación"), txtNumExplotacion_, cmdSelecExplota);
  fila(QStringLiteral("Sexo"), cmbSexo_);
  fila(QStringLiteral("Número"), txtNumero_, cmdSelecToro);
  fila(QStringLiteral("Sigla"), txtSigla_);
  fila(QStringLiteral("Guarismo"), txtGuarismo_);
  fila(QStringLiteral("Nombre"), txtNombre_);
  fila(QStringLiteral("F. Tienta"), dtTienta_);
  fila(QStringLiteral("Destino Actual"), txtDestino_);
  fila(QStringLiteral("Torero"), txtTorero_, cmdMuestraProvincia);
  const Observaciones obs = AnadeObservaciones(g, f);
  txtObserAnimal_ = obs.animal;
  txtObservTorero_ = obs.torero;
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(g, 3);

  auto* notas = new QVBoxLayout;
  modelo_ = new db::ModeloTabla({{QStringLiteral("APARTADO"), QStringLiteral("APARTADO")},
                                 {QStringLiteral("PUNTUACION"), QStringLiteral("PUNTUACION")}},
                                this);
  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("gridPuntuaciones"));
  grid_->setModel(modelo_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  notas->addWidget(grid_, 1);
  auto* alta = ui::Boton("txtAltaPuntuacionTienta", QStringLiteral(" txtAltaPuntuacionTienta"));
  auto* modif = ui::Boton("txtModifPuntuacionTienta", QStringLiteral(" txtModifPuntuacionTienta"));
  auto* baja = ui::Boton("txtBajaPuntuacionTienta", QStringLiteral(" txtBajaPuntuacionTienta"));
  notas->addWidget(alta);
  notas->addWidget(modif);
  notas->addWidget(baja);
  cuerpo->addLayout(notas, 2);
  v->addLayout(cuerpo, 1);

  auto* botones = new QHBoxLayout;
  auto* aceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  botones->addStretch(1);
  botones->addWidget(aceptar);
  botones->addWidget(cancelar);
  v->addLayout(botones);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::close);
  connect(aceptar, &QPushButton::clicked, this, &frmTientasGrande::cmdAceptar_Click);
  connect(cmdSelecToro, &QPushButton::clicked, this, &frmTientasGrande::cmdSelecToro_Click);
  connect(cmdMuestraProvincia, &QPushButton::clicked, this, &frmTientasGrande::cmdMuestraProvincia_Click);
  connect(cmdSelecExplota, &QPushButton::clicked, this, &frmTientasGrande::cmdSelecExplota_Click);
  connect(alta, &QPushButton::clicked, this, &frmTientasGrande::txtAltaPuntuacionTienta_Click);
  connect(modif, &QPushButton::clicked, this, &frmTientasGrande::txtModifPuntuacionTienta_Click);
  connect(baja, &QPushButton::clicked, this, &frmTientasGrande::txtBajaPuntuacionTienta_Click);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  ui::EnterComoTab(this);
  ui::OrdenesControl(this, {});
  ui::SecuenciaCarga(this);
}

void frmTientasGrande::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored; loading again then would wipe out what was typed.
  if (!e->spontaneous()) Form_Load();
}

void frmTientasGrande::Form_Load() {
  if (opcion == QLatin1String("Modificar")) {
    db::Snapshot s;
    // If the browser is open and has rows, its current row wins over the ficha received;
    // TientaDeFicha serves when there is no such row.
    const auto* browser = forms::busca<frmTientas>(QStringLiteral("frmTientas"));
    if (browser && browser->filaActual() >= 0) {
      s = browser->lista();
      s.move(browser->filaActual());
    } else {
      s = t::TientaDeFicha(ficha);
    }
    const auto campo = [&](const char* c) { return core::LeeCampo(s, QString::fromLatin1(c)); };
    cmbSexo_->setCurrentText(campo("SEXO") == QLatin1String("H") ? QStringLiteral("H") : QStringLiteral("M"));
    // With no row found, an empty QVariant stands in here and for the torero and destination, so
    // those fields are not read from a missing row.
    const QDate fecha = db::aFecha(s.hayFila() ? s.campo(QStringLiteral("FECHATIENTA")) : QVariant());
    dtTienta_->ponFecha(fecha);
    txtGuarismo_->setText(campo("GUARISMO"));
    txtNumero_->setText(campo("NUMERO"));
    txtObserAnimal_->setPlainText(campo("OBSERANIMAL"));
    txtObservTorero_->setPlainText(campo("OBSERTORERO"));
    txtSigla_->setText(campo("SIGLA"));
    txtNombre_->setText(campo("NOMBRE"));
    codTorero = campo("A_TOREROS");
    txtTorero_->setText(t::NombreTorero(s.hayFila() ? s.campo(QStringLiteral("A_TOREROS")) : QVariant()));
    txtDestino_->setText(t::DescripcionDestino(s.hayFila() ? s.campo(QStringLiteral("DESTINO")) : QVariant()));
    // Takes the key from the row shown, so saving and score changes hit the animal on screen even
    // when the opener passed another ficha. It must precede cargaNotas, which reads ficha.
    if (s.hayFila()) ficha = static_cast<qint32>(s.campo(QStringLiteral("A_FICHAS")).toLongLong());
    cargaNotas();
  } else if (opcion == QLatin1String("Alta")) {
    // No animal yet. Aceptar and the score buttons stop while ficha is below 1, so nothing is
    // stored until one is set.
    ficha = -1;
    cmbSexo_->setEnabled(true);
    dtTienta_->ponFecha(QDate::currentDate());
    for (QLineEdit* c : {txtDestino_, txtGuarismo_, txtNombre_, txtNumero_, txtSigla_, txtTorero_}) c->clear();
    txtObserAnimal_->clear();
    txtObservTorero_->clear();
    cmbSexo_->setCurrentText(QStringLiteral("H"));
  }
}

void frmTientasGrande::cargaNotas() { modelo_->carga(t::NotasTienta(ficha)); }

void frmTientasGrande::cmdSelecToro_Click() {
  const QString s = cmbSexo_->currentText();
  QString lista;
  if (s == QLatin1String("M")) lista = QStringLiteral("frmLstToroSinTienta");
  else if (s == QLatin1String("H")) lista = QStringLiteral("frmLstVacasSinTienta");
  else return core::MuestraInformacion(QStringLiteral("Introduzca primero un sexo correcto"));
  QWidget* w = forms::crea(lista);
  if (!w) return forms::noDisponible(QStringLiteral("Tienta"));
  // Nothing is read back after the modal call, so a choice has to reach ficha and the boxes before
  // it returns.
  w->setProperty("receptor", objectName());
  forms::muestraModal(w);
}

void frmTientasGrande::cmdMuestraProvincia_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmToreros"));
  if (!w) return forms::noDisponible(QStringLiteral("Toreros"));
  // codTorero is what gets stored, so a change of torero must set that property as well as the
  // text of txtTorero_.
  w->setProperty("funcion", QStringLiteral("Tienta"));
  forms::muestraModal(w);
}

void frmTientasGrande::cmdSelecExplota_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelectExplotacion"));
  if (!w) return forms::noDisponible(QStringLiteral("Explotaciones"));
  w->setProperty("opcion", QStringLiteral("Tienta"));
  forms::muestraModal(w);
}

// Stores a new tienta from the fields and reports success. On a database error it shows the
// message and returns false, and the callers leave the window open with the entries intact.
// Callers check beforehand that ficha is at least 1. opcion remains Alta, so another call would
// run AltaTientaSimple again; the callers close the window after a success.
bool frmTientasGrande::guardaNueva() {
  try {
    t::AltaTientaSimple(ficha, codTorero, dtTienta_->fecha(), txtObserAnimal_->toPlainText(),
                        txtObservTorero_->toPlainText());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  if (auto* b = forms::busca<frmTientas>(QStringLiteral("frmTientas"))) b->Refresca();
  return true;
}

void frmTientasGrande::cmdAceptar_Click() {
  // With no animal the click is ignored and the window stays open. It also stays open after a
  // failed save, so the user can try again.
  if (ficha < 1) return;
  if (opcion == QLatin1String("Alta")) {
    if (!guardaNueva()) return;
  } else {
    try {
      t::ModificaTientaSimple(ficha, codTorero, dtTienta_->fecha(), txtObserAnimal_->toPlainText(),
                              txtObservTorero_->toPlainText());
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje());
      return;
    }
    cargaNotas();
    if (auto* b = forms::busca<frmTientas>(QStringLiteral("frmTientas"))) b->Refresca();
  }
  close();
}

// Opens the score editor in the given mode for the current ficha. A nota of 0 means no particular
// score, and idPuntuacionesTienta is then left unset. The grid is reloaded when Activo is true on
// return, a flag that can be set through its property; clearing it afterwards makes it count for
// one round.
void frmTientasGrande::abreEditor(const QString& modo, qint64 nota) {
  QWidget* w = forms::crea(QStringLiteral("frmModifPuntuacionTienta"));
  if (!w) return forms::noDisponible(QStringLiteral("Puntuaciones"));
  w->setProperty("opcion", modo);
  w->setProperty("idFichas", ficha);
  if (nota > 0) w->setProperty("idPuntuacionesTienta", nota);
  forms::muestraModal(w);
  if (Activo) {
    cargaNotas();
    Activo = false;
  }
}

void frmTientasGrande::txtAltaPuntuacionTienta_Click() {
  if (ficha < 1) return core::MuestraInformacion(QStringLiteral("Debe seleccionar un ejemplar"));
  if (opcion != QLatin1String("Alta")) return abreEditor(QStringLiteral("Alta"), 0);
  // A new tienta is stored before its scores are entered; if that fails, the editor does not open.
  // Closing at the end keeps the button from storing the same tienta twice.
  if (!guardaNueva()) return;
  abreEditor(QStringLiteral("AltaTotal"), 0);
  close();
}

void frmTientasGrande::txtModifPuntuacionTienta_Click() {
  if (ficha < 1) return;
  if (opcion != QLatin1String("Alta")) {
    if (modelo_->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No ha definido ninguna puntuación"));
    // row() is -1 when no row is current, and max turns that into 0, the first score. The grid has
    // rows by this point, so 0 is valid.
    const int f = std::max(0, grid_->currentIndex().row());
    return abreEditor(QStringLiteral("ModificarTotal"), modelo_->valor(f, QStringLiteral("A_Notas_Calificaciones")).toLongLong());
  }
  if (!guardaNueva()) return;
  Activo = false;
  abreEditor(QStringLiteral("Modificar"), 0);
  close();
}

void frmTientasGrande::txtBajaPuntuacionTienta_Click() {
  if (ficha < 1 || modelo_->rowCount() == 0) return;
  const int f = std::max(0, grid_->currentIndex().row());
  const QString pregunta = QStringLiteral("¿Esta seguro que desea eliminar ") +
                           modelo_->valor(f, QStringLiteral("APARTADO")).toString() + QStringLiteral("?");
  if (dlg::dialogos().mensaje({core::kTitulo, pregunta, dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  try {
    t::BorraNotaTienta(modelo_->valor(f, QStringLiteral("A_Notas_Calificaciones")).toLongLong(), ficha);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after a failed deletion too, so the grid is read again from the database either way.
  cargaNotas();
}

bool frmTientasGrande::eventFilter(QObject* o, QEvent* e) {
  // F2 on release does the same as the button beside the box. The event then goes to the base
  // class instead of being consumed here.
  if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
    if (o == txtNumero_) cmdSelecToro_Click();
    if (o == txtTorero_) cmdMuestraProvincia_Click();
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace grading
