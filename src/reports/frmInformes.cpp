/*
 * Builds a menu of buttons from the single table kAcciones and runs what the chosen row describes.
 * The constructor walks the table to make the buttons; a click goes to pulsa with the button's
 * name, and a Ctrl letter reaches the same method through teclaControl. pulsa looks the row up,
 * handles two buttons itself and for the rest creates the named window, sets its mode and shows it
 * modally. Adding a plain window to the menu therefore takes one more row, with a name that
 * forms::crea knows.
 */
#include "reports/frmInformes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "grading/Comun.h"
#include "platform/Formularios.h"
#include "reports/EstadoGanaderia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

// One button of the menu. A row with a null abre needs its own branch in pulsa, or its button does
// nothing.
struct Accion {
  // Both the object name of the button and the key of the row, so it must not repeat.
  const char* boton;
  // Caption in UTF-8; pulsa also uses it to name the window when that cannot be created.
  const char* texto;
  const char* abre;  // window opened; nullptr: the button's own action
  // An empty string differs from nullptr: the row of cmdConsanguinidadMedia does write modo, as
  // "".
  const char* modo;  // set as `modo` first; nullptr: none
  bool cierra;       // the menu closes when the window returns
  char tecla;        // Ctrl+letter, 0 none
};

// The grid of five rows and four columns, in reading order.
const Accion kAcciones[] = {
    {"cmdPiramide", "Pirámide de edades", "frmPiramideOpciones", nullptr, false, 'P'},
    {"cmdConsFutura", "Consanguinidad Futura", "frmConsanguinidadFutura", nullptr, false, 'F'},
    {"cmdDatosGenealogicos", "Generador de Informes", "frmSelectInfoDatosgen", nullptr, false, 'G'},
    {"cmdDocumAsociacion", "Documentos Asociación", "frmDocumAsociacion", nullptr, false, 0},
    {"cmdNumFuegoLibres", "Número de fuego libres", "frmNFuegoLibres", nullptr, false, 'N'},
    {"cmdDocumentosUnion", "Documentos Union", "frmDocumUnion", nullptr, false, 'D'},
    {"cmdInformesCalidad", "Informe Datos Calidad", "frmMuestraFichasCalidad", nullptr, false, 'L'},
    {"FWCoolButton1", "Informe Hijos", nullptr, nullptr, false, 0},
    {"cmdConsGanaderia", "Consanguineidad Ganadería", "frmInfoConsanguinidadTotal", nullptr, false, 'C'},
    {"cmdInformeToreros", "Informe Espectáculos", "frmInformeToros", nullptr, false, 'I'},
    {"cmdProduccion", "Informe Producción", "frmConfInfoProduccion", nullptr, false, 'O'},
    {"cmdOperadorExplotaciones", "Declaración Operador Explot,", "frmDocumSacrificios", nullptr, true, 0},
    {"cmdConsanguinidadMedia", "Consanguinidad Media G.", "frmInfoConsanguinidadMedia", "", false, 0},
    {"cmdSubvenciones", "Subvenciones", "frmFechaSubvencion", "Subvencion", false, 0},
    {"cmdAgrupacion", "Documentos Agrupación", "frmDocumAgrupacion", nullptr, false, 0},
    {"cmdBexal", "Bexal", "frmDocumBEXAL", nullptr, true, 0},
    {"cmdInformeCamadaCorvino", "Ficha Cuartilla", "frmIntroducirCamada", "Corvino", false, 0},
    {"cmdDocumentosLibroAndalucia", "Docum. Libro de Andalucía", "frmDocumLibroAndalucia", nullptr, false, 0},
    {"cmdEstadoGanaderia", "Estado de la Ganadería", nullptr, nullptr, false, 0},
    {"cmdAyuda", "Ayuda", nullptr, nullptr, false, 0},
};

// Linear search in which the first match wins; nullptr makes pulsa ignore an unknown name.
const Accion* accion(const QString& boton) {
  for (const Accion& a : kAcciones)
    if (boton == QLatin1String(a.boton)) return &a;
  return nullptr;
}

}  // namespace

frmInformes::frmInformes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInformes"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  arriba->addWidget(imgLogo);
  arriba->addStretch();
  arriba->addWidget(cmdSalir);
  raiz->addLayout(arriba);
  auto* rejilla = new QGridLayout;
  rejilla->setSpacing(8);
  QList<QWidget*> orden;
  QPushButton* primero = nullptr;
  int i = 0;
  for (const Accion& a : kAcciones) {
    auto* b = ui::Boton(a.boton, QString::fromUtf8(a.texto), this);
    b->setMinimumHeight(38);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (QByteArray(a.boton) == "cmdAyuda") b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The place follows from the position in the table: entry 6 goes to row 6 / 4 = 1 and column 6
    // % 4 = 2. Inserting a row shifts the buttons after it.
    rejilla->addWidget(b, i / 4, i % 4);
    const QString nombre = QString::fromLatin1(a.boton);
    // The name is captured by value, since the local ends with each turn of the loop.
    connect(b, &QPushButton::clicked, this, [this, nombre] { pulsa(nombre); });
    // This button is held back so that it can head the tab order, although it stands fifth in the
    // grid.
    if (QByteArray(a.boton) == "cmdNumFuegoLibres") primero = b;
    else orden << b;
    ++i;
  }
  // Tab order: the held-back button, the others in table order, then Salir.
  orden.prepend(primero);
  orden << cmdSalir;
  raiz->addLayout(rejilla, 1);
  ui::OrdenTabulacion(orden);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  new grading::TeclasCtrl(this, [this](char letra) { return teclaControl(letra); });
}

void frmInformes::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    ui::CentraFormulario(this);
    setWindowTitle(g::tituloAplicacion);
    // Focus starts on the same button that heads the tab order.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdNumFuegoLibres"))) b->setFocus();
  }
  QDialog::showEvent(e);
}

bool frmInformes::teclaControl(char letra) {
  for (const Accion& a : kAcciones)
    if (a.tecla == letra) {
      // Passing by the button's name keeps the key and the click on one path.
      pulsa(QString::fromLatin1(a.boton));
      return true;
    }
  return false;
}

void frmInformes::pulsa(const QString& boton) {
  const Accion* a = accion(boton);
  if (!a) return;
  // The two buttons with an action of their own come before the test of abre, which is null in
  // their rows and would end the method.
  if (boton == QLatin1String("cmdEstadoGanaderia")) return reports::EstadoGanaderia(this);
  if (boton == QLatin1String("cmdAyuda")) {
    grading::MuestraAyuda({QStringLiteral("Ctrl+P Pirámide de edades"), QStringLiteral("Ctrl+N Números de fuego libres"),
                           QStringLiteral("Ctrl+C") + QStringLiteral(" Consanguinidad ganadería"),
                           QStringLiteral("Ctrl+F Consanguinidad futura"), QStringLiteral("Ctrl+D Dcumentos Unión"),
                           QStringLiteral("Ctrl+I") + QStringLiteral(" Informe Espectáculos"),
                           QStringLiteral("Ctrl+G Generador de Informes"),
                           QStringLiteral("Ctrl+L Informe Datos Calidad"),
                           QStringLiteral("Ctrl+O") + QStringLiteral(" Informe de Producción")});
    return;
  }
  if (!a->abre) return;  // "Informe Hijos" does nothing
  QWidget* w = forms::crea(QString::fromLatin1(a->abre));
  if (!w) return forms::noDisponible(QString::fromUtf8(a->texto));
  // The mode is written before the window shows, so it is in place for its show event.
  if (a->modo) w->setProperty("modo", QString::fromLatin1(a->modo));
  forms::muestraModal(w);
  // Reached only after the modal window returns. The menu is deleted on close, so nothing may
  // follow this.
  if (a->cierra) close();
}
