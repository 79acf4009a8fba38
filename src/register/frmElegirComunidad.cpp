/*
 * Gathers the choices for printing a farm's register book and opens the window that shows the
 * sheet. The chosen region decides which option frames are visible, and the sheet type and sex
 * refine that. On accept, eleccion feeds PreparaOrden and impresion describes the sheet; then the
 * viewer is created, the data is prepared, and the viewer receives its settings as properties
 * before it is shown. Hiding a frame does not reset its buttons, so a hidden choice keeps its
 * value and the reading code has to allow for that.
 */
#include "register/frmElegirComunidad.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/FechaMascara.h"

using namespace registro;
namespace ctl = ui::ctl;

namespace {

// Builds a named group box with its controls in a row, or in a column when enFila is false. The
// layout belongs to the box and hands the controls over to it, so they are destroyed together.
QGroupBox* marco(const char* nombre, const QString& titulo, const QList<QWidget*>& controles, bool enFila = true) {
  auto* m = new QGroupBox(titulo);
  m->setObjectName(QString::fromLatin1(nombre));
  // The cast gives both branches a common type; QHBoxLayout* and QVBoxLayout* do not convert to
  // each other, so the conditional would not compile without it.
  QBoxLayout* capa = enFila ? static_cast<QBoxLayout*>(new QHBoxLayout(m)) : new QVBoxLayout(m);
  for (QWidget* c : controles) capa->addWidget(c);
  capa->addStretch(1);
  return m;
}

}  // namespace

frmElegirComunidad::frmElegirComunidad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmElegirComunidad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  // Each question has its own QButtonGroup, so a choice in one does not clear a choice in another.
  // The groups are not widgets and no layout would adopt them, hence the dialog as parent.
  auto* regiones = new QButtonGroup(this);
  opMadridAnterior_ = ui::Opcion("opMadridAnterior", QStringLiteral("Madrid (anterior a 2012)"), regiones, true);
  opAndalucia_ = ui::Opcion("opAndalucia", QStringLiteral("Andalucía"), regiones);
  opCastillaMancha_ = ui::Opcion("opCastillaMancha", QStringLiteral("Castilla-La Mancha"), regiones);
  opMurcia_ = ui::Opcion("opMurcia", QStringLiteral("Murcia"), regiones);
  opPortugal_ = ui::Opcion("opPortugal", QStringLiteral("Portugal"), regiones);
  opMadrid_ = ui::Opcion("opMadrid", QStringLiteral("Madrid (2012)"), regiones);
  OpExtremadura_ = ui::Opcion("OpExtremadura", QStringLiteral("Extremadura"), regiones);
  opCastillaLeon_ = ui::Opcion("opCastillaLeon", QStringLiteral("Castilla-León"), regiones);
  auto* fComunidad = new QGroupBox(QStringLiteral("Comunidad"));
  fComunidad->setObjectName(QStringLiteral("fComunidad"));
  auto* rejilla = new QGridLayout(fComunidad);
  const QList<QRadioButton*> primera{opMadridAnterior_, opAndalucia_, opCastillaMancha_, opMurcia_, opPortugal_};
  const QList<QRadioButton*> segunda{opMadrid_, OpExtremadura_, opCastillaLeon_};
  for (int i = 0; i < primera.size(); ++i) rejilla->addWidget(primera[i], i, 0);
  for (int i = 0; i < segunda.size(); ++i) rejilla->addWidget(segunda[i], i, 1);

  auto* tipos = new QButtonGroup(this);
  opActualizacion_ = ui::Opcion("opActualizacion", QStringLiteral("Hoja de Actualización"), tipos, true);
  opBalance_ = ui::Opcion("opBalance", QStringLiteral("Hoja de Balance"), tipos);
  fTipoHoja_ = marco("fTipoHoja", QStringLiteral("Tipo de hoja"), {opActualizacion_, opBalance_});

  auto* sexos = new QButtonGroup(this);
  opMachos_ = ui::Opcion("opMachos", QStringLiteral("Machos"), sexos, true);
  opHembras_ = ui::Opcion("opHembras", QStringLiteral("Hembras"), sexos);
  frSexo_ = marco("frSexo", QStringLiteral("Sexo"), {opMachos_, opHembras_});

  auto* reproductores = new QButtonGroup(this);
  opReproductores_ = ui::Opcion("opReproductores", QStringLiteral("Reproductores"), reproductores);
  // Kept in a local variable because nobody asks for it later: impresion reads opReproductores_,
  // and unchecked there means this one.
  auto* opNoReproductores = ui::Opcion("opNoReproductores", QStringLiteral("No Reproductores"), reproductores, true);
  fReproductores_ = marco("fReproductores", QStringLiteral("Libro"), {opReproductores_, opNoReproductores});

  auto* ordenesMadrid = new QButtonGroup(this);
  opFecha_ = ui::Opcion("opFecha", QStringLiteral("Fecha Apunte"), ordenesMadrid, true);
  opHoja_ = ui::Opcion("opHoja", QStringLiteral("Hoja"), ordenesMadrid);
  fraOrdenMadrid_ = marco("fraOrdenMadrid", {}, {new QLabel(QStringLiteral("Ordenar por:")), opFecha_, opHoja_});

  // The check box has no text of its own because QCheckBox does not wrap long captions; the label
  // beside it does.
  chkOrdenExtremadura_ = ui::Casilla("chkOrdenExtremadura", {});
  auto* lblOrdenExtremadura =
      new QLabel(QStringLiteral("Ordenar por Nº de Ident. y fecha del movimiento (Sólo Extremadura)"));
  lblOrdenExtremadura->setBuddy(chkOrdenExtremadura_);
  lblOrdenExtremadura->setWordWrap(true);
  fraOrden_ = marco("fraOrden", {}, {chkOrdenExtremadura_, lblOrdenExtremadura});

  ckCodigo_ = ui::Casilla("ckCodigo", QStringLiteral("Mostar Código Genealógico"));
  fmCodigo_ = marco("fmCodigo", {}, {ckCodigo_});

  auto* ejemplares = new QButtonGroup(this);
  opEjemTodos_ = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), ejemplares, true);
  opEjemVivos_ = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), ejemplares);
  opEjemMuertos_ = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), ejemplares);
  frVivos_ = marco("frVivos", {},
                   {new QLabel(QStringLiteral("Filtrar por ejemplares")), opEjemTodos_, opEjemVivos_, opEjemMuertos_});

  txtFechaMovimiento_ = ctl::caja("txtFechaMovimiento");
  ui::PonMascaraFecha(txtFechaMovimiento_);
  txtFechaMovimiento_->setFixedWidth(110);
  frFechaMovimiento_ =
      marco("frFechaMovimiento", {}, {new QLabel(QStringLiteral("Fecha de Movimiento a partir de")), txtFechaMovimiento_});

  ckDigitos_ =
      ui::Casilla("ckDigitos", QStringLiteral("Ordenar por los últimos 8 dígitos del número de identificación"));
  Shape1_ = new QFrame;
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameShape(QFrame::Box);
  (new QHBoxLayout(Shape1_))->addWidget(ckDigitos_);

  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  btnAceptar->setDefault(true);

  auto* opciones = new QVBoxLayout;
  for (QWidget* w : QList<QWidget*>{fTipoHoja_, frSexo_, fReproductores_, fraOrdenMadrid_, fraOrden_, fmCodigo_,
                                    frVivos_, frFechaMovimiento_})
    opciones->addWidget(w);
  opciones->addStretch(1);
  auto* cuerpo = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(fComunidad);
  izquierda->addWidget(Shape1_);
  izquierda->addStretch(1);
  cuerpo->addLayout(izquierda, 1);
  cuerpo->addLayout(opciones, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Imprimir el libro de registro")));
  raiz->addLayout(cuerpo, 1);
  raiz->addLayout(ctl::fila({}, {btnAceptar, cmdExit}));

  const QList<QPair<QRadioButton*, Region>> porRegion{
      {opMadridAnterior_, Region::MadridAnterior}, {opAndalucia_, Region::Andalucia},
      {opCastillaMancha_, Region::CastillaMancha}, {opMurcia_, Region::Murcia},
      {opPortugal_, Region::Portugal},             {opMadrid_, Region::Madrid},
      {OpExtremadura_, Region::Extremadura},       {opCastillaLeon_, Region::CastillaLeon}};
  // toggled fires for the button being released as well as for the one being pressed. Going from
  // Madrid to Murcia gives false for the first and true for the second, and testing si runs
  // eligeRegion once, for Murcia. The r = r capture makes a copy of the structured binding, which
  // cannot be captured by its plain name before C++20.
  for (const auto& [boton, r] : porRegion)
    connect(boton, &QRadioButton::toggled, this, [this, r = r](bool si) {
      if (si) eligeRegion(r);
    });
  // The filters by living or dead animals and by movement date go with Andalucía's update sheet,
  // so returning to that sheet brings them back for that region alone.
  connect(opActualizacion_, &QRadioButton::toggled, this, [this](bool si) {
    if (!si) return;
    fraOrdenMadrid_->hide();
    frVivos_->setVisible(opAndalucia_->isChecked());
    frFechaMovimiento_->setVisible(opAndalucia_->isChecked());
  });
  // The counterpart for the balance sheet: it offers Madrid's order choice when Madrid is selected
  // and takes away the two Andalucía filters.
  connect(opBalance_, &QRadioButton::toggled, this, [this](bool si) {
    if (!si) return;
    if (opMadrid_->isChecked()) fraOrdenMadrid_->show();
    frVivos_->hide();
    frFechaMovimiento_->hide();
  });
  // The sex frame is visible just for Castilla-León, so a user can work this button in that region
  // only, and there the reproducers frame is wanted for females and not for males.
  connect(opHembras_, &QRadioButton::toggled, fReproductores_, &QWidget::setVisible);
  connect(btnAceptar, &QPushButton::clicked, this, &frmElegirComunidad::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  ui::SecuenciaCarga(this);
  // The handlers were connected after the buttons were built, so no signal has arranged the frames
  // yet; this call sets the opening layout.
  eligeRegion(Region::MadridAnterior);
}

// Sets each frame's visibility from the region and the current sheet and sex, without relying on
// what was visible before, so regions can be visited in any order. Andalucía with the update sheet
// shows sheet type, reproducers, genealogical code, animals, movement date and the eight-digit
// box; Murcia shows the eight-digit box alone.
void frmElegirComunidad::eligeRegion(Region r) {
  // Which frames each region shows; the reproducers, Madrid order and
  // Extremadura order frames share one place.
  const bool andalucia = r == Region::Andalucia;
  fTipoHoja_->setVisible(andalucia || r == Region::CastillaMancha || r == Region::Extremadura || r == Region::Madrid);
  frSexo_->setVisible(r == Region::CastillaLeon);
  fReproductores_->setVisible(andalucia || r == Region::CastillaMancha ||
                              (r == Region::CastillaLeon && opHembras_->isChecked()));
  fmCodigo_->setVisible(andalucia);
  fraOrden_->setVisible(r == Region::Extremadura);
  fraOrdenMadrid_->hide();
  frVivos_->setVisible(andalucia && opActualizacion_->isChecked());
  frFechaMovimiento_->setVisible(andalucia && opActualizacion_->isChecked());
  ckDigitos_->setVisible(r != Region::Madrid);
  Shape1_->setVisible(r != Region::Madrid);
}

// Extremadura is the answer when no other button is checked. A region added to the dialog needs
// its own test here, or it would be read as Extremadura.
Region frmElegirComunidad::region() const {
  if (opAndalucia_->isChecked()) return Region::Andalucia;
  if (opCastillaLeon_->isChecked()) return Region::CastillaLeon;
  if (opMadrid_->isChecked()) return Region::Madrid;
  if (opMadridAnterior_->isChecked()) return Region::MadridAnterior;
  if (opMurcia_->isChecked()) return Region::Murcia;
  if (opCastillaMancha_->isChecked()) return Region::CastillaMancha;
  if (opPortugal_->isChecked()) return Region::Portugal;
  return Region::Extremadura;
}

// Reads the choices that decide order and filters, for PreparaOrden. The buttons are taken as they
// stand, even in hidden frames.
EleccionOrden frmElegirComunidad::eleccion() const {
  EleccionOrden e;
  e.region = region();
  e.balance = opBalance_->isChecked();
  e.ochoDigitos = ckDigitos_->isChecked();
  e.ejemplares = opEjemVivos_->isChecked()     ? EjemplaresLibro::Vivos
                 : opEjemMuertos_->isChecked() ? EjemplaresLibro::Muertos
                                               : EjemplaresLibro::Todos;
  // read as every typed date ("1/3/21" too); one that does not read stays
  // as typed and is refused
  const core::FechaTecleada f = ui::LeeFechaMascara(txtFechaMovimiento_);
  // Three outcomes: a valid date is rewritten in full, so 1 March 2021 becomes "01/03/2021"; an
  // empty mask becomes kFechaMovimientoVacia; anything else passes on as displayed, so that
  // PreparaOrden gets to see the bad text.
  e.fechaMovimiento = f.fecha.isValid() ? f.fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                        : f.vacia ? kFechaMovimientoVacia : txtFechaMovimiento_->displayText();
  e.madridPorHoja = opHoja_->isChecked();
  e.ordenExtremadura = chkOrdenExtremadura_->isChecked();
  return e;
}

Impresion frmElegirComunidad::impresion() const {
  Impresion i;
  i.region = region();
  // The four regions for which eligeRegion shows the sheet type; the two lists must agree. If the
  // balance sheet is chosen under Madrid and the user then moves to Murcia, opBalance_ stays
  // checked but hidden, and conTipo turns balance to false.
  const bool conTipo = i.region == Region::Andalucia || i.region == Region::CastillaMancha ||
                       i.region == Region::Extremadura || i.region == Region::Madrid;
  i.balance = conTipo && opBalance_->isChecked();
  i.reproductores = opReproductores_->isChecked();
  i.machos = opMachos_->isChecked();
  i.ochoDigitos = ckDigitos_->isChecked();
  return i;
}

// Runs from the cheapest check to the writing: date, viewer, Madrid numbering, Madrid lines,
// preparation. Each failure returns before accept, so the dialog stays open with its choices and
// the user can correct them or leave.
void frmElegirComunidad::btnAceptar_Click() {
  Impresion imp = impresion();
  const std::optional<Orden> orden = PreparaOrden(eleccion());
  if (!orden) {
    core::MuestraInformacion(kFechaMovimientoIncorrecta);
    return;
  }
  imp.orden = *orden;
  // The sheet's window first: nothing is written for a sheet that cannot
  // be shown.
  std::unique_ptr<QWidget> visor(forms::crea(VisorDeImpresion(imp)));
  if (!visor) {
    forms::noDisponible(NombreLibro(imp));
    return;
  }
  // Qt stacks override cursors, so each one set needs exactly one restore. Tying the pair to an
  // object's lifetime covers the normal exit, the early returns and exceptions alike. The
  // enclosing block ends before the viewer is shown, so the wait cursor does not carry over into
  // it.
  struct Reloj {
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
  };
  {
    Reloj reloj;
    // The question is put only when the numbering could not be repaired, because && stops at the
    // first false. Answering yes goes on with printing; another answer returns to the dialog.
    if (!ReparaNumeracionMadrid(idExplotacion) &&
        dlg::dialogos().mensaje({QString(), TextoReparacionFallida(idExplotacion), dlg::Botones::SiNo,
                                 dlg::Icono::Pregunta}) != dlg::Respuesta::Si)
      return;
    if (imp.region == Region::Madrid && !TieneLineasMadrid(idExplotacion)) {
      dlg::dialogos().mensaje({QString(), TextoSinLineasMadrid()});
      return;
    }
    try {
      PreparaImpresion(idExplotacion, imp);
    } catch (const db::Error& e) {
      dlg::dialogos().mensaje({QString(), QStringLiteral("%1, %2").arg(e.codigo()).arg(e.mensaje())});
      return;
    }
  }
  // From here visor no longer owns the window, and the plain pointer goes to muestraModal.
  QWidget* w = visor.release();
  // The viewers are handled as plain QWidgets, so their settings go in by property name, before
  // showing. Qt stores a name the class does not declare as a dynamic property, so the same list
  // can be set on whichever viewer was created.
  w->setProperty("idExplotacion", idExplotacion);
  w->setProperty("idExplotaciones", idExplotacion);
  w->setProperty("orden", QVariant::fromValue(OrdenDelVisor(imp)));
  w->setProperty("Reproductores", imp.reproductores);
  w->setProperty("sexo", imp.machos ? QStringLiteral("M") : QStringLiteral("H"));
  w->setProperty("mostrar", ckCodigo_->isChecked());
  forms::muestraModal(w);
  accept();
}
