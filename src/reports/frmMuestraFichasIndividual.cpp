/*
 * Turns the choices of pages, scope and consanguinity into the window that shows the sheets.
 * cmdAceptar_Click sends a group on to the filter window; for a single animal it takes the id from
 * the open animal card, computes the coefficient if asked, reads the sex and opens one of four
 * sheets. The coefficient travels through the shared variables of genealogy rather than through a
 * property. ocupado_ covers the whole request, including the modal windows it opens.
 */
#include "reports/frmMuestraFichasIndividual.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Consanguinidad.h"
#include "ui/TeclasPrevias.h"
#include "ui/TrabajoConProgreso.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

// The coefficient of the animal behind the progress dialog, left in
// textoConsanguinidad ("" when cancelled or when the pedigree cannot be
// computed, which the user is told).
void calculaConsanguinidad(QWidget* padre, qint32 idFicha) {
  // Cleared first, so that each early return below leaves an empty text and not that of an earlier
  // animal.
  genealogy::textoConsanguinidad.clear();
  genealogy::Resultado r;
  const bool hecho =
      genealogy::EjecutaConProgreso(padre, QStringLiteral("Recorriendo ejemplares"), [&](genealogy::Progreso& p) {
        // The pedigree is loaded inside the job, so that the progress dialog covers the reading as
        // well as the calculation.
        const genealogy::Pedigri pedigri = genealogy::Pedigri::carga(core::bd());
        p.fase(QStringLiteral("Construyendo Tabla de Operaciones"));
        r = genealogy::Calculador(pedigri).animal(idFicha, &p);
      });
  // A cancelled job returns silently; the caller still goes on to open the sheet.
  if (!hecho) return;
  if (r.estado == genealogy::Resultado::Estado::Incoherente) {
    core::MuestraAviso(genealogy::TextoIncoherencia(core::bd(), r));
    return;
  }
  // Any other result without a coefficient also leaves the text empty, with no message here.
  if (!r.calculado()) return;
  genealogy::textoConsanguinidad = r.texto();
  genealogy::valorConsanguinidad = r.valor();
}

}  // namespace

frmMuestraFichasIndividual::frmMuestraFichasIndividual(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMuestraFichasIndividual"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Fichas"));
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);
  const auto marco = [this](const char* nombre, const QString& titulo) {
    auto* fr = new QGroupBox(titulo, this);
    fr->setObjectName(QString::fromLatin1(nombre));
    // The layout attaches itself to the box; the radio buttons are added later through layout().
    // Each box groups its own buttons, so pages and scope are chosen independently.
    new QHBoxLayout(fr);
    return fr;
  };
  auto* frame2 = marco("Frame2", QStringLiteral("Nº de Hojas"));
  OpUna_ = ui::Opcion("OpUna", QStringLiteral("1"), frame2->layout(), true);
  OpDos_ = ui::Opcion("OpDos", QStringLiteral("2"), frame2->layout());
  auto* frame1 = marco("Frame1", QStringLiteral("Selección"));
  opIndividual_ = ui::Opcion("opIndividual", QStringLiteral("Individual"), frame1->layout(), true);
  opGrupo_ = ui::Opcion("opGrupo", QStringLiteral("Grupo"), frame1->layout());
  chkConsanguinidad_ = ui::Casilla("chkConsanguinidad", QStringLiteral("¿Consanguinidad?"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmMuestraFichasIndividual::cmdAceptar_Click);
  // Salir is ignored during a request, since closing would delete the dialog while
  // cmdAceptar_Click is still using it.
  connect(btnSalir, &QPushButton::clicked, this, [this] {
    if (!ocupado_) reject();
  });
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  auto* h = new QHBoxLayout;
  h->addWidget(frame2);
  h->addWidget(frame1);
  raiz->addLayout(h);
  raiz->addWidget(chkConsanguinidad_);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(btnSalir);
  raiz->addLayout(b);
}

void frmMuestraFichasIndividual::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    // Installed once, under cargada_, so that showing the window again does not repeat it.
    ui::EnterComoTab(this);
    ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmMuestraFichasIndividual::cmdAceptar_Click() {
  if (ocupado_) return;
  // Restores ocupado_ on every way out, the early returns included.
  const QScopedValueRollback<bool> libera(ocupado_, true);
  // Both choices are read before any other window runs, so the request keeps the values it started
  // with.
  const bool unaHoja = OpUna_->isChecked();
  const bool consang = chkConsanguinidad_->isChecked();
  if (!opIndividual_->isChecked()) {
    QWidget* w = forms::crea(QStringLiteral("frmFiltroFichas"));
    if (!w) return forms::noDisponible(QStringLiteral("Grupo"));
    w->setProperty("hojas", unaHoja ? QStringLiteral("Una") : QStringLiteral("Dos"));
    w->setProperty("consang", consang);
    w->setProperty("modo", QStringLiteral("FichaIndividual"));
    forms::muestraModal(w);
    return;
  }
  animals::FichaActual* ficha = animals::fichaActual();
  // No open card gives -1, and a card without an animal is caught by the same test when its id is
  // 0 or less.
  const qint32 id = ficha ? ficha->IdFichaMostrada() : -1;
  if (id <= 0) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    return;
  }
  // Runs before the sheet is created, so the text is settled by the time the sheet opens.
  if (consang) calculaConsanguinidad(this, id);
  // "H" exactly (letter case included) is a cow; anything else a sire.
  const bool vaca =
      core::bd().scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {id}).toString() ==
      QLatin1String("H");
  // Sex and page count pick the window: "H" with two pages gives frmInformeFichaEjemplar2Pag1, "M"
  // with one gives frmInformeFichaEjemplarPadres. A null Sexo reads as empty text and so takes the
  // sire's sheet.
  const QString nombre = vaca ? (unaHoja ? QStringLiteral("frmInformeFichaEjemplar")
                                         : QStringLiteral("frmInformeFichaEjemplar2Pag1"))
                              : (unaHoja ? QStringLiteral("frmInformeFichaEjemplarPadres")
                                         : QStringLiteral("frmInformeFichaEjemplarPadres2Pag1"));
  QWidget* w = forms::crea(nombre);
  if (!w) return forms::noDisponible(QStringLiteral("Ficha Individual"));
  // The sheet receives its properties before it is shown. consang is passed as ticked, even if the
  // calculation was cancelled.
  w->setProperty("pantalla", true);
  w->setProperty("consang", consang);
  w->setProperty("idFicha", id);
  forms::muestraModal(w);
}
