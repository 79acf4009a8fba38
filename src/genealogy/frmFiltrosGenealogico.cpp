/*
 * Lets the user choose which animals a genealogical report will consider, and opens the list of
 * those found. The owner sets idInforme and calls carga, which hides the frames the report's
 * definition does not ask about and fills the lists. Visibility then decides what counts: the date
 * check and the reading of the filter skip hidden frames. Accepting checks the dates, puts the
 * print settings into the properties shared with the report window, builds the filter and hands it
 * to the list window.
 */
#include "genealogy/CadenaDatosGen.h"
#include "genealogy/frmFiltrosGenealogico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/RejillaDatosGen.h"
#include "genealogy/frmEjemplaresGenerados.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/FechaMascara.h"
#include "ui/TeclasPrevias.h"

using namespace genealogy::datosgen;

namespace {

QGroupBox* marco(const char* nombre, const QString& titulo) {
  auto* g = new QGroupBox(titulo);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

QLineEdit* fecha(const char* nombre) { return ui::CajaFechaMascara(nombre); }

// "Del" and "Al" boxes in a frame.
void rango(QGroupBox* g, QLineEdit* del, QLineEdit* al, const QString& nota = {}) {
  auto* l = new QGridLayout(g);
  l->addWidget(new QLabel(QStringLiteral("Del")), 0, 0);
  l->addWidget(del, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Al")), 0, 2);
  l->addWidget(al, 0, 3);
  if (!nota.isEmpty()) l->addWidget(new QLabel(nota), 1, 0, 1, 4);
}

// Takes just the date and gives no warning. Accepting runs compruebaFechas first, which is where
// wrong dates are reported.
QDate fechaDe(const QLineEdit* c) { return ui::LeeFechaMascara(c).fecha; }

// The key is not the visible code: carga stores it as user data in the first column's item. With
// no current row there is no key, which differs from a key of 0.
std::optional<qint64> claveActual(const QTableWidget* t) {
  const int f = t->currentRow();
  if (f < 0 || !t->item(f, 0)) return std::nullopt;
  return t->item(f, 0)->data(Qt::UserRole).toLongLong();
}

// Gives an empty text under the same lack of a current row that leaves claveActual without a key,
// so key and description agree.
QString textoActual(const QTableWidget* t, int columna) {
  const int f = t->currentRow();
  return f >= 0 && t->item(f, columna) ? t->item(f, columna)->text() : QString();
}

}  // namespace

frmFiltrosGenealogico::frmFiltrosGenealogico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltrosGenealogico"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* g = new QGridLayout(this);

  // Radio buttons exclude each other within one parent, so each group needs its own frame; in a
  // shared one, choosing a sex would clear the choice of living or dead.
  frVivos = marco("frVivos", QStringLiteral("Filtrar por ejemplares"));
  auto* hv = new QHBoxLayout(frVivos);
  opEjemTodos = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), hv, true);
  opEjemVivos = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), hv);
  opEjemMuertos = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), hv);
  frSexo = marco("frSexo", QStringLiteral("Filtrar por sexo"));
  auto* hs = new QHBoxLayout(frSexo);
  opAmbos = ui::Opcion("opAmbos", QStringLiteral("Ambos"), hs, true);
  opMachos = ui::Opcion("opMachos", QStringLiteral("Machos"), hs);
  opHembras = ui::Opcion("opHembras", QStringLiteral("Hembras"), hs);

  frFechaNaci = marco("frFechaNaci", QStringLiteral("Fecha de Nacimiento"));
  txtFechaNaciIni = fecha("txtFechaNaciIni");
  txtFechaNaciFin = fecha("txtFechaNaciFin");
  rango(frFechaNaci, txtFechaNaciIni, txtFechaNaciFin);
  frFechaBaja = marco("frFechaBaja", QStringLiteral("Fecha de Baja"));
  txtFechaBajaIni = fecha("txtFechaBajaIni");
  txtFechaBajaFin = fecha("txtFechaBajaFin");
  rango(frFechaBaja, txtFechaBajaIni, txtFechaBajaFin);
  frCausaBaja = marco("frCausaBaja", QString());
  auto* hc = new QHBoxLayout(frCausaBaja);
  chkCausaBaja = ui::Casilla("chkCausaBaja", QStringLiteral("Filtrar por causa de baja"));
  Combo_Causa_Baja = new QComboBox;
  Combo_Causa_Baja->setObjectName(QStringLiteral("Combo_Causa_Baja"));
  hc->addWidget(chkCausaBaja);
  hc->addWidget(Combo_Causa_Baja, 1);
  frGuarismo = marco("frGuarismo", QStringLiteral("Guarismo"));
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4);
  txtGuarismofin = ui::Caja("txtGuarismofin", 4);
  rango(frGuarismo, txtGuarismoIni, txtGuarismofin, QStringLiteral("*Utilize 4 digitos para el Guarismo"));
  frNumero = marco("frNumero", QStringLiteral("Número"));
  txtNumIni = ui::Caja("txtNumIni", 4);
  txtNumFin = ui::Caja("txtNumFin", 4);
  rango(frNumero, txtNumIni, txtNumFin);
  frCrotal = marco("frCrotal", QStringLiteral("Crotal"));
  txtCrotalIni = ui::Caja("txtCrotalIni", 4);
  txtCrotalFin = ui::Caja("txtCrotalFin", 4);
  rango(frCrotal, txtCrotalIni, txtCrotalFin);
  // This frame and the one for characteristics are local variables because carga does not hide
  // them, and their values are read without a visibility check.
  auto* frSigla = marco("frSigla", QStringLiteral("Sigla del Ejemplar"));
  auto* hsg = new QHBoxLayout(frSigla);
  txtSigla = ui::Caja("txtSigla", 3);
  hsg->addWidget(new QLabel(QStringLiteral("De")));
  hsg->addWidget(txtSigla);
  // Writing the capitals back with setText does not fire textEdited, so the handler does not call
  // itself.
  connect(txtSigla, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) txtSigla->setText(t.toUpper());
  });

  fmDestinos = marco("fmDestinos", QString());
  auto* vd = new QVBoxLayout(fmDestinos);
  ckDestino = ui::Casilla("ckDestino", QStringLiteral("Filtrar por destino"));
  gridDestinos = rejillaLectura("gridDestinos", {QStringLiteral("Cod."), QStringLiteral("Descripción")});
  vd->addWidget(ckDestino);
  vd->addWidget(gridDestinos);
  fmExplotaciones = marco("fmExplotaciones", QString());
  auto* ve = new QVBoxLayout(fmExplotaciones);
  ckExplotacion = ui::Casilla("ckExplotacion", QStringLiteral("Filtrar por explotación"));
  tdbExplotaciones = rejillaLectura("tdbExplotaciones", {QStringLiteral("Num. Explot."), QStringLiteral("Nombre")});
  ve->addWidget(ckExplotacion);
  ve->addWidget(tdbExplotaciones);
  auto* frCar = marco("frCaracteristicas", QString());
  auto* hcar = new QHBoxLayout(frCar);
  ckCaracteristicas = ui::Casilla("ckCaracteristicas", QStringLiteral("Filtrar por Caracteristicas"));
  auto* cmdEstableceCaracteristicas =
      ui::Boton("cmdEstableceCaracteristicas", QStringLiteral("Establece Filtro de Caracteristicas"));
  hcar->addWidget(ckCaracteristicas);
  hcar->addWidget(cmdEstableceCaracteristicas);

  g->addWidget(frVivos, 0, 0);
  g->addWidget(frSexo, 0, 1);
  g->addWidget(frFechaNaci, 1, 0);
  g->addWidget(frFechaBaja, 1, 1);
  g->addWidget(frGuarismo, 2, 0);
  g->addWidget(frCausaBaja, 2, 1);
  g->addWidget(frNumero, 3, 0);
  g->addWidget(frCrotal, 3, 1);
  g->addWidget(frSigla, 4, 0);
  g->addWidget(frCar, 4, 1);
  g->addWidget(fmDestinos, 5, 0);
  g->addWidget(fmExplotaciones, 5, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdSalir);
  g->addLayout(botones, 6, 0, 1, 2);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFiltrosGenealogico::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdEstableceCaracteristicas, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmFiltroCaracteristicas"), {}); });
  // Enter moves on as Tab does
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Divisores{1.1, 1.1});
}

// Needs idInforme set beforehand. When the definition holds no filter questions, the frames it
// governs all stay visible.
void frmFiltrosGenealogico::carga() {
  db::Database& bd = core::bd();
  const PreguntasFiltro p = DefinicionDatosGen::carga(bd, idInforme).filtros;
  if (p.hay) {
    frFechaBaja->setVisible(p.fechabaja);
    // The cause follows the leaving date's setting: both are offered or neither is.
    frCausaBaja->setVisible(p.fechabaja);
    frFechaNaci->setVisible(p.fechanacimiento);
    frVivos->setVisible(p.vivos);
    frCrotal->setVisible(p.crotal);
    frGuarismo->setVisible(p.guarismo);
    frSexo->setVisible(p.sexo);
    frNumero->setVisible(p.numero);
  }
  // Expects the code, the description and the key in that order, and returns whether there were
  // rows, so the caller can hide a frame with nothing to choose. The first row is selected, so
  // ticking the filter without touching the list already gives a key.
  const auto llena = [](QTableWidget* t, db::Snapshot s) {
    t->setRowCount(s.recordCount());
    for (int i = 0; !s.eof(); s.moveNext(), ++i) {
      auto* a = new QTableWidgetItem(s.campo(0).toString());
      // claveActual reads the key from here; it must stay on the first column's item.
      a->setData(Qt::UserRole, s.campo(2));
      t->setItem(i, 0, a);
      t->setItem(i, 1, new QTableWidgetItem(s.campo(1).toString()));
    }
    if (t->rowCount() > 0) t->selectRow(0);
    return t->rowCount() > 0;
  };
  // A herd owner with no farm of their own in the table does not see this frame, and the filter
  // then ignores its check box.
  fmExplotaciones->setVisible(llena(
      tdbExplotaciones,
      bd.snapshot(QStringLiteral("SELECT NumExplotacion, Nombre, A_Explotaciones FROM T_EXPLOTACIONES WHERE Propia <> 0"))));
  fmDestinos->setVisible(
      llena(gridDestinos, bd.snapshot(QStringLiteral("SELECT codDestino, Descripcion, A_Destinos FROM T_DESTINOS"))));
  db::Snapshot c = bd.snapshot(QStringLiteral("SELECT Descripcion, A_CausaBaja FROM T_CAUSABAJA ORDER BY Descripcion"));
  // Emptied first so that loading twice does not repeat the causes.
  Combo_Causa_Baja->clear();
  // The key travels as the item's data, which the filter reads instead of the description.
  for (; !c.eof(); c.moveNext()) Combo_Causa_Baja->addItem(c.campo(0).toString(), c.campo(1));
}

// Turns the form into a filter. A field in a hidden frame keeps the default of FiltroDatosGen,
// even if its box holds something. It does not validate, so it relies on the date check having
// passed.
FiltroDatosGen frmFiltrosGenealogico::DameFiltroGenealogico() const {
  FiltroDatosGen f;
  f.vivos = opEjemVivos->isChecked()     ? FiltroDatosGen::Vivos::Vivos
            : opEjemMuertos->isChecked() ? FiltroDatosGen::Vivos::Muertos
                                         : FiltroDatosGen::Vivos::Todos;
  // A null character stands for both sexes.
  f.sexo = opMachos->isChecked() ? QLatin1Char('M') : opHembras->isChecked() ? QLatin1Char('H') : QChar();
  f.caracteristicas = ckCaracteristicas->isChecked();
  // Ticking is not enough: the frame must be one that carga left visible. isVisibleTo asks whether
  // it would show along with this window, so it answers properly even while the window itself is
  // hidden, when isVisible would be false.
  if (ckExplotacion->isChecked() && fmExplotaciones->isVisibleTo(this)) {
    f.explotacion = claveActual(tdbExplotaciones);
    f.descripcionExplotacion = textoActual(tdbExplotaciones, 1);
  }
  if (ckDestino->isChecked() && fmDestinos->isVisibleTo(this)) {
    f.destino = claveActual(gridDestinos);
    f.descripcionDestino = textoActual(gridDestinos, 1);
  }
  const auto si = [this](QGroupBox* m) { return m->isVisibleTo(this); };
  if (si(frGuarismo)) {
    f.guarismoIni = txtGuarismoIni->text();
    f.guarismoFin = txtGuarismofin->text();
  }
  if (si(frNumero)) {
    f.numeroIni = txtNumIni->text();
    f.numeroFin = txtNumFin->text();
  }
  if (si(frCrotal)) {
    f.crotalIni = txtCrotalIni->text();
    f.crotalFin = txtCrotalFin->text();
  }
  if (si(frFechaNaci)) {
    f.nacimientoIni = fechaDe(txtFechaNaciIni);
    f.nacimientoFin = fechaDe(txtFechaNaciFin);
  }
  if (si(frFechaBaja)) {
    f.bajaIni = fechaDe(txtFechaBajaIni);
    f.bajaFin = fechaDe(txtFechaBajaFin);
  }
  // An empty list has index -1 and no data, which would convert to key 0; the test leaves the
  // cause unset instead.
  if (si(frCausaBaja) && chkCausaBaja->isChecked() && Combo_Causa_Baja->currentIndex() >= 0)
    f.causaBaja = Combo_Causa_Baja->currentData().toLongLong();
  f.sigla = txtSigla->text();
  f.sexoElegido = true;
  return f;
}

// An interval needs both dates or neither, and hidden frames are skipped so that the user is not
// sent to a box that cannot be seen. The first problem found ends the check with the focus on its
// box.
bool frmFiltrosGenealogico::compruebaFechas() {
  struct Rango {
    QGroupBox* marco;
    QLineEdit* del;
    QLineEdit* al;
  };
  for (const Rango& r : {Rango{frFechaNaci, txtFechaNaciIni, txtFechaNaciFin},
                         Rango{frFechaBaja, txtFechaBajaIni, txtFechaBajaFin}}) {
    if (!r.marco->isVisibleTo(this)) continue;
    // The frame's title names the interval in the messages, so changing a title changes them too.
    const QString que = r.marco->title();
    QDate del, al;
    // The Al date is not read if the Del one fails, so there is one complaint at a time.
    if (!ui::LeeFechaMascara(r.del, que + QStringLiteral(" (Del)"), del) ||
        !ui::LeeFechaMascara(r.al, que + QStringLiteral(" (Al)"), al))
      return false;
    // With 01/01/2020 in Del and nothing in Al, just del is valid, so the warning names «Al» and
    // the focus goes to that box. Two empty dates pass and mean no filter by them.
    if (del.isValid() != al.isValid()) {
      QLineEdit* falta = del.isValid() ? r.al : r.del;
      core::MuestraAviso(QStringLiteral("%1: falta la fecha «%2». Escriba las dos fechas del intervalo, o "
                                        "ninguna para no filtrar por ella.")
                             .arg(que, del.isValid() ? QStringLiteral("Al") : QStringLiteral("Del")));
      falta->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  return true;
}

// Nothing is read or opened until the dates pass. A database error raised while preparing or
// opening the list is shown, and this window stays open.
void frmFiltrosGenealogico::cmdAceptar_Click() {
  if (!compruebaFechas()) return;
  db::Database& bd = core::bd();
  // A reference to the shared properties, so the assignments below take effect there at once.
  ParametrosDatosGen& p = frmInformeDatosGenealogicos::propiedades();
  try {
    // A stored definition brings its own print settings; the one in progress keeps those already
    // in the shared properties. They also stay as they are when no row has that id.
    if (idInforme != kDefinicionEnCurso) {
      db::Snapshot s = bd.snapshot(
          QStringLiteral("SELECT cuartilla, vertical, Orden, siete FROM T_INFORMES_DATOS_GENEALOGIA WHERE idinforme = ?"),
          {idInforme});
      if (!s.eof()) {
        p.cuartilla = s.campo("cuartilla").toBool();
        p.vertical = s.campo("vertical").toBool();
        p.orden = s.campo("Orden").toString();
        p.tam = s.campo("siete").toBool() ? 0.15 : 0.21;
        p.nombreInforme = NombreInforme;
      }
    }
    FiltroDatosGen f = DameFiltroGenealogico();
    if (f.caracteristicas) f.descripcionCaracteristicas = DameFiltroCaracteristicas(bd);
    // The filter's wording goes to the report only when its definition asks filter questions;
    // otherwise it is cleared, so that text from an earlier report does not remain. This uses
    // idInforme before the next statement may change it.
    p.descripcionFiltro = DefinicionDatosGen::carga(bd, idInforme).filtros.hay ? descripcion(f) : QString();
    // The list window gets its filter through this function before it loads, since its loading
    // already marks animals by it. The id that comes back replaces this window's own, so a second
    // Accept starts from it.
    idInforme = abreCargada<frmEjemplaresGenerados>(this, idInforme, [&](frmEjemplaresGenerados& e) {
      e.filtro = f;
      e.bFiltroCaracteristica = f.caracteristicas;
    });
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido aplicar el filtro: ") + e.mensaje());
  }
}
