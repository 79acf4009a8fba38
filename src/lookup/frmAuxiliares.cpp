/*
 * Builds a menu of buttons from tables and opens one modal window per button. Each table entry
 * ties an object name and a label to a slot, and a single lambda turns entries into connected
 * buttons. The slots open their windows in one of two ways: by registered name through abreOtra,
 * for windows whose classes are not included here, or by creating the class directly through abre.
 * The slots for bullfighters and destinations create theirs by hand, because those windows need
 * properties set before they are shown.
 */
#include "lookup/frmAuxiliares.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "lookup/frmCausasVacaVacia.h"
#include "lookup/frmDestinos.h"
#include "lookup/frmEmpresarios.h"
#include "lookup/frmFormasPago.h"
#include "lookup/frmMataderos.h"
#include "lookup/frmMetodosDiagnostico.h"
#include "lookup/frmPPLocalidades.h"
#include "lookup/frmPajuelas.h"
#include "lookup/frmPlazas.h"
#include "lookup/frmRazas.h"
#include "lookup/frmRepresentantes.h"
#include "lookup/frmResenas.h"
#include "lookup/frmTiposTermos.h"
#include "lookup/frmToreros.h"
#include "lookup/frmTrofeos.h"
#include "lookup/frmVeterinarios.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"

namespace {
// One menu entry; slot is a pointer to a member function, so a wrong handler name fails to
// compile.
struct Boton {
  const char* nombre;
  const char* texto;
  void (frmAuxiliares::*slot)();
};
}  // namespace

frmAuxiliares::frmAuxiliares(QWidget* padre) : Ventana("frmAuxiliares", padre) {
  using F = frmAuxiliares;
  // Each inner list is one column, read from top to bottom. To add a button, add an entry here and
  // a matching slot in the class.
  const QVector<QVector<Boton>> columnas = {
      {{"cmdCalifLidia", "Calificación Lidia", &F::cmdCalifLidia_Click},
       {"cmdPuntuacionesLidia", "Puntuaciones Lidia", &F::cmdPuntuacionesLidia_Click},
       {"cmdCalificacionesTienta", "Calificaciones Tienta", &F::cmdCalificacionesTienta_Click},
       {"cmdPuntuacionesTienta", "Puntuaciones Tienta", &F::cmdPuntuacionesTienta_Click},
       {"cmdPuntuacionesEsquema", "Puntuaciones Esquema", &F::cmdPuntuacionesEsquema_Click},
       {"btnCaracteristicas", "Caracteristicas", &F::btnCaracteristicas_Click},
       {"cmdDatosLibro", "Datos Libro", &F::cmdDatosLibro_Click}},
      {{"btnRepresentantes", "Representantes", &F::btnRepresentantes_Click},
       {"cmdEmpresarios", "Empresarios", &F::cmdEmpresarios_Click},
       {"cmdPlazas", "Plazas", &F::cmdPlazas_Click},
       {"cmdToreros", "Toreros", &F::cmdToreros_Click},
       {"cmdTrofeos", "Trofeos", &F::cmdTrofeos_Click},
       {"btnPaises", "Paises", &F::btnPaises_Click}},
      {{"cmdTermos", "Termos", &F::cmdTermos_Click},
       {"cmdVeterinarios", "Veterinarios", &F::cmdVeterinarios_Click},
       {"cmdCausasVacasVacias", "Causas Vacas Vacias", &F::cmdCausasVacasVacias_Click},
       {"cmdPajuelas", "Pajuelas", &F::cmdPajuelas_Click},
       {"cmdMetodosDiagnostico", "Metodos Diagnostico", &F::cmdMetodosDiagnostico_Click},
       {"cmdMataderos", "Mataderos", &F::cmdMataderos_Click}}};
  // Here each inner list is a row, unlike in columnas: two rows of three buttons.
  const QVector<QVector<Boton>> banda = {{{"cmdGanaderias", "Ganaderias", &F::cmdGanaderias_Click},
                                          {"cmdResenas", "Reseñas", &F::cmdResenas_Click},
                                          {"btnDestinos", "Destinos", &F::btnDestinos_Click}},
                                         {{"cmdExplotaciones", "Explotaciones", &F::cmdExplotaciones_Click},
                                          {"cmdRazas", "Razas", &F::cmdRazas_Click},
                                          {"btnFWCoolButton1", "Formas de Pago", &F::btnFWCoolButton1_Click}}};

  // Makes the button and connects it. connect copies the member pointer, so the local tables, and
  // the temporary entry used for Salir, need not outlive this constructor.
  const auto crea = [this](const Boton& b) {
    // The labels hold accented letters in narrow literals, so they are decoded as UTF-8.
    QPushButton* p = boton(b.nombre, QString::fromUtf8(b.texto));
    p->setMinimumHeight(36);
    connect(p, &QPushButton::clicked, this, b.slot);
    return p;
  };
  auto* cols = new QHBoxLayout;
  for (const auto& columna : columnas) {
    auto* marco = new QGroupBox(this);
    auto* v = new QVBoxLayout(marco);
    for (const Boton& b : columna) v->addWidget(crea(b));
    // The columns differ in length, seven buttons against six, and the stretch keeps the shorter
    // ones packed at the top.
    v->addStretch();
    cols->addWidget(marco);
  }
  auto* marcoBanda = new QGroupBox(this);
  auto* filas = new QGridLayout(marcoBanda);
  // f is the grid row and c the column, so banda[1][2], Formas de Pago, lands in the second row,
  // third column.
  for (int f = 0; f < banda.size(); ++f)
    for (int c = 0; c < banda[f].size(); ++c) filas->addWidget(crea(banda[f][c]), f, c);

  auto* cmdExit = crea({"cmdExit", "Salir", &F::cmdExit_Click});
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(cols, 1);
  raiz->addWidget(marcoBanda);
  dimensiona(1.3, 1.3);
}

// The name is looked up at run time, so a misspelt one is not caught by the compiler; it has to
// match the name the window was registered with.
void frmAuxiliares::abreOtra(const QString& nombre, const QString& opcion) { forms::abreModal(nombre, opcion); }

namespace {
// Works for a window that can be built without arguments and needs nothing set before it is shown.
// Otherwise create it by hand, as cmdToreros_Click does.
template <class T>
void abre() {
  forms::muestraModal(new T);
}
}  // namespace

void frmAuxiliares::cmdCalifLidia_Click() {
  abreOtra(QStringLiteral("frmCalificacionesLidia"), QStringLiteral("Calificación Lidia"));
}
void frmAuxiliares::cmdPuntuacionesLidia_Click() {
  abreOtra(QStringLiteral("frmPuntuacionesLidia"), QStringLiteral("Puntuaciones Lidia"));
}
void frmAuxiliares::cmdCalificacionesTienta_Click() {
  abreOtra(QStringLiteral("frmCalificacionesTienta"), QStringLiteral("Calificaciones Tienta"));
}
void frmAuxiliares::cmdPuntuacionesTienta_Click() {
  abreOtra(QStringLiteral("frmPuntuacionesTienta"), QStringLiteral("Puntuaciones Tienta"));
}
void frmAuxiliares::cmdPuntuacionesEsquema_Click() {
  abreOtra(QStringLiteral("frmPuntuacionesEsquema"), QStringLiteral("Puntuaciones Esquema"));
}
void frmAuxiliares::btnCaracteristicas_Click() {
  abreOtra(QStringLiteral("frmCaracteristicas"), QStringLiteral("Caracteristicas"));
}
// The button about the book data opens frmClave; the window's name does not follow the label.
void frmAuxiliares::cmdDatosLibro_Click() { abreOtra(QStringLiteral("frmClave"), QStringLiteral("Datos Libro")); }
void frmAuxiliares::cmdGanaderias_Click() {
  abreOtra(QStringLiteral("frmEditarGanaderias"), QStringLiteral("Ganaderias"));
}
void frmAuxiliares::cmdExplotaciones_Click() {
  abreOtra(QStringLiteral("frmTodasExplotaciones"), QStringLiteral("Explotaciones"));
}

void frmAuxiliares::btnRepresentantes_Click() { abre<frmRepresentantes>(); }
void frmAuxiliares::cmdEmpresarios_Click() { abre<frmEmpresarios>(); }
void frmAuxiliares::cmdPlazas_Click() { abre<frmPlazas>(); }
void frmAuxiliares::cmdTrofeos_Click() { abre<frmTrofeos>(); }
// Countries have no menu window of their own: this opens the window for places.
void frmAuxiliares::btnPaises_Click() { abre<frmPPLocalidades>(); }
void frmAuxiliares::cmdTermos_Click() { abre<frmTiposTermos>(); }
void frmAuxiliares::cmdVeterinarios_Click() { abre<frmVeterinarios>(); }
void frmAuxiliares::cmdCausasVacasVacias_Click() { abre<frmCausasVacaVacia>(); }
void frmAuxiliares::cmdPajuelas_Click() { abre<frmPajuelas>(); }
void frmAuxiliares::cmdMetodosDiagnostico_Click() { abre<frmMetodosDiagnostico>(); }
void frmAuxiliares::cmdMataderos_Click() { abre<frmMataderos>(); }
void frmAuxiliares::cmdResenas_Click() { abre<frmResenas>(); }
void frmAuxiliares::cmdRazas_Click() { abre<frmRazas>(); }
// Despite its generic name, this is the slot of the Formas de Pago button.
void frmAuxiliares::btnFWCoolButton1_Click() { abre<frmFormasPago>(); }

void frmAuxiliares::cmdToreros_Click() {
  auto* w = new frmToreros;
  // Set before muestraModal, so that the window already has it when it loads.
  w->funcion = QString();
  forms::muestraModal(w);
}

void frmAuxiliares::btnDestinos_Click() {
  auto* w = new frmDestinos;
  // frmDestinos builds its query from sexo while loading, so this must be set before it is shown.
  w->sexo = QString();
  // This value matches no branch of frmDestinos::entregaSeleccion, so nothing is delivered to
  // another window.
  w->opcion = QStringLiteral("Auxiliares");
  // Hides the Seleccionar button: from this menu the list is for maintenance only.
  w->bPermiteSeleccionar = false;
  forms::muestraModal(w);
}

void frmAuxiliares::cmdExit_Click() { close(); }
