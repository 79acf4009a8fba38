/*
 * Lists the farms in a grid and opens the register book of the one the grid stands on. The
 * constructor builds the window and loads the rows once; the VerEstado button, a double click on a
 * row and Ctrl+E then all lead to cmdVerEstado_Click. That method and ImprimeHojasRegistro read
 * the current row through campoActual, and both stop with a message when the list is empty. The
 * chosen farm travels on as a key set in the next window, while its name and number also go to the
 * shared tituloInformeRegistroTrabajo.
 */
#include "register/frmMenuRegistro.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ConfRegistro.h"
#include "register/Controles.h"
#include "register/LibroRegistro.h"
#include "register/frmOpImpRegistro.h"
#include "register/frmRegistroV2.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"

using namespace registro;
namespace ctl = ui::ctl;

frmMenuRegistro::frmMenuRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMenuRegistro"));
  // Qt deletes the window once it closes, so it has to be created with new, and a pointer to it
  // must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("H. Inicial"), QStringLiteral("HojaInicial")},
                                 {QStringLiteral("B. I. Machos"), QStringLiteral("BalanceInicialM")},
                                 {QStringLiteral("B. I. Hembras"), QStringLiteral("BalanceInicialH")}},
                                this);
  gridTientas_ = ctl::rejilla("gridTientas", modelo_);

  auto* cmdVerEstado = ctl::boton("cmdVerEstado", QStringLiteral("VerEstado"));
  auto* cmdAyuda = ctl::boton("cmdAyuda", QStringLiteral("?"));
  cmdAyuda->setMinimumWidth(40);
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));
  auto* titulo = ctl::titulo(QStringLiteral("Seleccione una Explotación"), "Label1");

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(titulo);
  raiz->addWidget(gridTientas_, 1);
  raiz->addLayout(ctl::fila({cmdVerEstado, cmdAyuda}, {btnSalir}));

  connect(cmdVerEstado, &QPushButton::clicked, this, &frmMenuRegistro::cmdVerEstado_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmMenuRegistro::cmdAyuda_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(gridTientas_, &QTableView::doubleClicked, this, &frmMenuRegistro::cmdVerEstado_Click);
  auto* ctrlE = new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this);
  connect(ctrlE, &QShortcut::activated, this, &frmMenuRegistro::cmdVerEstado_Click);
  ui::EnterComoTab(this);

  ui::SecuenciaCarga(this);
  // The rows have to be loaded before the next line, because resizeColumnsToContents measures the
  // contents present at that moment.
  modelo_->carga(DameExplotacionesRegistro());
  gridTientas_->resizeColumnsToContents();
  // Column 2, counted from 0, is Nombre. It takes the free width, so the automatic stretch of the
  // last column is turned off to keep H. and B. I. figures narrow.
  gridTientas_->horizontalHeader()->setStretchLastSection(false);
  gridTientas_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  ctl::ponFila(gridTientas_, 0);
}

// Takes the field name of the loaded rows, not the column title, so a key such as A_Explotaciones
// can be read although the grid has no column for it. It needs a current row; the callers check
// for an empty list first.
QString frmMenuRegistro::campoActual(const char* campo) const {
  return core::TextoDeValor(modelo_->valor(ctl::filaActual(gridTientas_), QString::fromLatin1(campo)));
}

void frmMenuRegistro::cmdVerEstado_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No se ha definido ninguna explotación"));
    return;
  }
  // The same text serves the window title and the report: Nombre "La Vega" with NumExplotacion
  // "123" gives "La Vega 123".
  const QString nombreYNumero = campoActual("Nombre") + QLatin1Char(' ') + campoActual("NumExplotacion");
  auto* libro = new frmRegistroV2(this);
  // The key must be in place before the window is shown, since frmRegistroV2 numbers and loads its
  // book at the first showing and starts out with -1.
  libro->idExpotaciones = campoActual("A_Explotaciones").toInt();
  tituloInformeRegistroTrabajo = nombreYNumero;
  libro->setWindowTitle(QStringLiteral("Registro de Explotaciones de ") + nombreYNumero);
  forms::muestraModal(libro);
}

void frmMenuRegistro::cmdAyuda_Click() {
  AbreVentana(QStringLiteral("frmAyuda"), QStringLiteral("Ayuda"), [](QWidget* w) {
    w->setProperty("lineas", QStringList{QStringLiteral("Ctrl+E Estado Actual")});
    PonTexto(w, "Ayuda_0", QStringLiteral("Ctrl+E Estado Actual"));
  });
}

void frmMenuRegistro::ImprimeHojasRegistro() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No se ha definido ninguna explotación"));
    return;
  }
  auto* opciones = new frmOpImpRegistro(this);
  opciones->Explotacion = campoActual("A_Explotaciones").toInt();
  // A database error while numbering is shown to the user, and the options window opens afterwards
  // in either case.
  try {
    NumeraApuntesDeclarados(opciones->Explotacion);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  forms::muestraModal(opciones);
}
