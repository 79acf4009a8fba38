/*
 * Moves cows from the grid of a lot to a grid of cows that leave, and on confirmation renews the
 * lot without them. The marks live only in sacadas, a list of A_Hembras_Lote ids:
 * cmdSacaVaca_Click appends one, and carga() rebuilds both grids from the database and that list.
 * RenuevaLote is called only by cmdAceptar_Click, after the date has passed its check and the user
 * has said yes. idLote must be set before the window is first shown, because showEvent loads the
 * grids just once.
 */
#include "reproduction/frmSacarVacas.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "movements/VentanaMovimiento.h"
#include "platform/ModeloTabla.h"
#include "reproduction/EdicionLote.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

namespace reproduction {

namespace {
QVector<db::ColumnaGrid> columnas() {
  return {{QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen2")}, {QStringLiteral("Nombre"), QStringLiteral("Nombre")}};
}
}  // namespace

// Builds the window with empty grids. The data waits for the first show, since idLote is not a
// constructor argument and is still 0 here.
frmSacarVacas::frmSacarVacas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSacarVacas"));
  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Fecha en la que se produce el cambio"), this));
  dtFechaCambio = new ui::CajaFecha(this);
  dtFechaCambio->setObjectName(QStringLiteral("dtFechaCambio"));
  dtFechaCambio->setCalendarPopup(true);
  dtFechaCambio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  fila->addWidget(dtFechaCambio);
  fila->addStretch(1);
  raiz->addLayout(fila);

  DC_Hembras = new db::ModeloTabla(columnas(), this);
  dc_HembrasSacadas = new db::ModeloTabla(columnas(), this);
  gridHembras = movements::Rejilla("gridHembras", DC_Hembras);
  TDBGrid1 = movements::Rejilla("TDBGrid1", dc_HembrasSacadas);
  auto* listas = new QGridLayout;
  listas->addWidget(new QLabel(QStringLiteral("Vacas del lote"), this), 0, 0);
  listas->addWidget(new QLabel(QStringLiteral("Vacas que salen"), this), 0, 2);
  listas->addWidget(gridHembras, 1, 0);
  auto* sacar = ui::Boton("cmdSacaVaca", QStringLiteral("Sacar"), this);
  listas->addWidget(sacar, 1, 1, Qt::AlignVCenter);
  listas->addWidget(TDBGrid1, 1, 2);
  // Column 1 holds just the button, so only the outer columns stretch and the two grids share the
  // width equally.
  listas->setColumnStretch(0, 1);
  listas->setColumnStretch(2, 1);
  raiz->addLayout(listas, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* aceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* salir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  connect(sacar, &QPushButton::clicked, this, &frmSacarVacas::cmdSacaVaca_Click);
  connect(aceptar, &QPushButton::clicked, this, &frmSacarVacas::cmdAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &frmSacarVacas::cmdSalir_Click);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
  ui::OrdenaTabulador(this);
}

void frmSacarVacas::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    dtFechaCambio->setDate(QDate::currentDate());
    carga();
  }
  QDialog::showEvent(e);
}

void frmSacarVacas::carga() {
  // Both queries take the same list of marks, so sacadas has to be changed before carga() is
  // called.
  DC_Hembras->carga(VacasParaSacar(core::bd(), idLote, sacadas));
  dc_HembrasSacadas->carga(VacasSacadas(core::bd(), sacadas));
  // The reload replaces the rows, so the first cow is made current again; repeated clicks on Sacar
  // then work down from the top.
  if (DC_Hembras->rowCount() > 0) gridHembras->setCurrentIndex(DC_Hembras->index(0, 0));
}

void frmSacarVacas::cmdSacaVaca_Click() {
  if (DC_Hembras->rowCount() == 0) return;
  const int fila = movements::FilaActual(gridHembras);
  // The id comes from a field that is not a visible column. qMax turns a row of -1, no current
  // cow, into row 0, which exists because of the check above.
  sacadas << DC_Hembras->valor(qMax(0, fila), QStringLiteral("A_Hembras_Lote")).toInt();
  carga();
}

void frmSacarVacas::cmdAceptar_Click() {
  if (sacadas.isEmpty()) return;
  // An empty text means the date is accepted. Otherwise the dialog stays open with its marks, so
  // another date can be tried.
  const QString error = CompruebaFechaCambio(core::bd(), idLote, dtFechaCambio->date());
  if (!error.isEmpty())
    return void(dlg::dialogos().mensaje({QString(), error, dlg::Botones::Aceptar, dlg::Icono::Informacion}));
  if (dlg::dialogos().mensaje({QString(),
                               QStringLiteral("¿Desea realmente sacar estas vacas de su lote lo cual implica que el lote "
                                              "se cerrara y se creara uno nuevo sin estas vacas?"),
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si) {
    try {
      // A failure arrives as db::Error and has to be caught here, because Qt does not support
      // exceptions that leave a slot.
      RenuevaLote(core::bd(), idLote, dtFechaCambio->date(), sacadas);
    } catch (const db::Error& e) {
      core::MuestraAviso(e.mensaje());
    }
  }
  sacadas.clear();
  QDialog::accept();
}

// Leaving forgets the marks: nothing was written.
void frmSacarVacas::cmdSalir_Click() {
  sacadas.clear();
  QDialog::reject();
}

}  // namespace reproduction
