/*
 * Lists the sires that can serve a lot and hands the chosen one to the window that asked.
 * receptor() finds that window through modo; CargaSementales reads the lot's dates from its
 * widgets, and cmdSeleccionar_Click writes the animal's id and name into it. The grid is filled on
 * the first show, by the check box and again at the start of a search, which needs its own order
 * of rows. modo must therefore be set before the window is shown, or the dates are taken from the
 * wrong window.
 */
#include "reproduction/frmSelecSementales.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FechaOpcional.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/Lotes.h"
#include "reproduction/VacasPosibles.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reproduction {

frmSelecSementales::frmSelecSementales(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelecSementales"));
  auto* raiz = new QVBoxLayout(this);
  dynSementales = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("cg")},
                                       {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                       {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                      this);
  tdbSementales = movements::Rejilla("tdbSementales", dynSementales);
  tdbSementales->setParent(this);
  connect(tdbSementales, &QTableView::doubleClicked, this, &frmSelecSementales::cmdSeleccionar_Click);
  raiz->addWidget(tdbSementales, 1);

  chkMostrarTodosDestinos = new QCheckBox(
      QStringLiteral("Marque esta casilla si quiere mostrar todos los sementales aunque no tengan destino SEMENTAL."),
      this);
  chkMostrarTodosDestinos->setObjectName(QStringLiteral("chkMostrarTodosDestinos"));
  // The clicked signal, unlike toggled, fires only when the user acts, so setting the box from
  // code does not reload the grid.
  connect(chkMostrarTodosDestinos, &QCheckBox::clicked, this,
          [this] { CargaSementales(OrdenSementales::Identificacion); });
  raiz->addWidget(chkMostrarTodosDestinos);

  auto* pie = new QHBoxLayout;
  auto* Frame2 = new QGroupBox(QStringLiteral("Buscar Por: "), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* bl = new QHBoxLayout(Frame2);
  opNumero = new QRadioButton(QStringLiteral("Número"), Frame2);
  opNumero->setObjectName(QStringLiteral("opNumero"));
  opNumero->setChecked(true);
  opCrotal = new QRadioButton(QStringLiteral("Crotal"), Frame2);
  opCrotal->setObjectName(QStringLiteral("opCrotal"));
  txtBuscar = ui::Caja("txtBuscar", 0, Frame2);
  auto* buscar = ui::Boton("cmdBuscar", QStringLiteral("Buscar"), Frame2);
  bl->addWidget(opNumero);
  bl->addWidget(opCrotal);
  bl->addWidget(txtBuscar, 1);
  bl->addWidget(buscar);
  pie->addWidget(Frame2, 1);
  pie->addSpacing(20);
  auto* seleccionar = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  pie->addWidget(seleccionar);
  pie->addWidget(salir);
  raiz->addLayout(pie);
  connect(buscar, &QPushButton::clicked, this, &frmSelecSementales::cmdBuscar_Click);
  connect(txtBuscar, &QLineEdit::returnPressed, this, &frmSelecSementales::cmdBuscar_Click);
  connect(seleccionar, &QPushButton::clicked, this, &frmSelecSementales::cmdSeleccionar_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  ui::EnterAcepta(tdbSementales, seleccionar);
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
  setWindowTitle(g::tituloAplicacion);
}

void frmSelecSementales::showEvent(QShowEvent* e) {
  if (!cargado_) {
    // Set before the load, so that another show event arriving while it runs does not load a
    // second time.
    cargado_ = true;
    CargaSementales(OrdenSementales::Apertura);
  }
  QDialog::showEvent(e);
}

// Looks the window up by name on every call and keeps no pointer, so callers must cope with null
// when it is not open. An empty modo leads to the lot editor.
QWidget* frmSelecSementales::receptor() const {
  return forms::busca(modo == QLatin1String("Nuevo") ? QStringLiteral("frmNuevoLote2") : QStringLiteral("frmEditarLote2"));
}

// The lot's dates are those its window shows now.
void frmSelecSementales::CargaSementales(OrdenSementales orden) {
  // Without a window to ask, the search runs from today with no end date.
  QDate inicio = QDate::currentDate(), fin;
  if (QWidget* w = receptor()) {
    // The widgets are found by type and object name. If either changes in the other window,
    // findChild gives null and the default date stays without any warning.
    if (auto* d = w->findChild<QDateEdit*>(QStringLiteral("dtFechaInicio"))) inicio = d->date();
    if (auto* d = w->findChild<animals::FechaOpcional*>(QStringLiteral("dtFechaFin"))) fin = d->fecha();
  }
  try {
    dynSementales->carga(reproduction::CargaSementales(core::bd(), inicio, fin, chkMostrarTodosDestinos->isChecked(),
                                                       orden));
  } catch (const db::Error& e) {
    // Empties the grid after a failed query, so that a sire listed for earlier dates or another
    // filter cannot be chosen.
    dynSementales->carga({});
    return core::MuestraAviso(e.mensaje());
  }
  if (dynSementales->rowCount() > 0)
    tdbSementales->setCurrentIndex(dynSementales->index(0, 0));
  else
    core::MuestraInformacion(MensajeSinSementales(!fin.isValid()));
}

void frmSelecSementales::cmdBuscar_Click() {
  if (dynSementales->rowCount() == 0) return;
  int fila = -1;
  bool exacto = false;
  if (opNumero->isChecked()) {
    // The reload comes before the search because fila is an index into the rows just loaded; the
    // other way round it would point at a different animal.
    CargaSementales(OrdenSementales::Numero);
    // The row and exacto are separate results: a row returned with exacto still false is selected,
    // and the user is told all the same that the animal was not found.
    fila = BuscaPosiblePorNumero(dynSementales->datos(), QString::number(NumeroBuscado(txtBuscar->text())), exacto);
  } else {
    CargaSementales(OrdenSementales::Identificacion);
    const QString texto = txtBuscar->text();
    // An empty text is not searched and counts as not found. A search by crotal has no near match,
    // so finding a row is enough to make it exact.
    fila = texto.isEmpty() ? -1 : BuscaPosiblePorCrotal(dynSementales->datos(), texto);
    exacto = fila >= 0;
  }
  if (fila >= 0) tdbSementales->setCurrentIndex(dynSementales->index(fila, 0));
  if (!exacto)
    dlg::dialogos().mensaje({QString(), QStringLiteral("Ejemplar no localizado"), dlg::Botones::Aceptar,
                             dlg::Icono::Informacion});
}

void frmSelecSementales::cmdSeleccionar_Click() {
  const int fila = movements::FilaActual(tdbSementales);
  if (fila < 0) return;
  if (QWidget* w = receptor()) {
    // The two windows use different property names for the same id. setProperty on a name the
    // class does not declare creates a dynamic property and raises no error, so these spellings
    // must match the windows exactly.
    w->setProperty(modo == QLatin1String("Nuevo") ? "A_fichas_Semental" : "idFichaSemental",
                   dynSementales->valor(fila, QStringLiteral("A_Fichas")).toInt());
    // The name is only for display; the id set above is what identifies the sire.
    if (auto* t = w->findChild<QLineEdit*>(QStringLiteral("txtSemental")))
      t->setText(core::TextoDeValor(dynSementales->valor(fila, QStringLiteral("Nombre"))));
  }
  accept();
}

}  // namespace reproduction
