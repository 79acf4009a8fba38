/*
 * Shows the herd's closed lots beside the cows of the selected one, and copies that lot's living
 * cows on request. Showing the window loads the lots, and each change of the current row in
 * gridLotes reloads gridHembras and the count below it. The copy button takes the current lot and,
 * depending on the properties the opener has set, either fills vacasCopiadas for the opener to
 * read or has the cows staged for idLote.
 */
#include "reproduction/frmCopiarLote.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "reproduction/EdicionLote.h"
#include "reproduction/NuevoLote.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

frmCopiarLote::frmCopiarLote(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmCopiarLote"));
  auto* raiz = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Copiar Vacas de un Lote"), this);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  titulo->setFont(f);
  raiz->addWidget(titulo);

  DC_Lotes = new db::ModeloTabla({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                                  {QStringLiteral("F. Fin"), QStringLiteral("FechaFin")},
                                  {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")},
                                  {QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen")},
                                  {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                 this);
  DC_Hembras = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen2")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                   this);
  gridLotes = movements::Rejilla("gridLotes", DC_Lotes);
  gridHembras = movements::Rejilla("gridHembras", DC_Hembras);
  auto* listas = new QGridLayout;
  listas->addWidget(new QLabel(QStringLiteral("Lotes cerrados"), this), 0, 0);
  listas->addWidget(new QLabel(QStringLiteral("Vacas del lote"), this), 0, 1);
  listas->addWidget(gridLotes, 1, 0);
  listas->addWidget(gridHembras, 1, 1);
  auto* cuenta = new QHBoxLayout;
  auto* Label4 = new QLabel(QStringLiteral("Número de vacas que lo integran:"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  lblNumVaca = new QLabel(QStringLiteral("0"), this);
  lblNumVaca->setObjectName(QStringLiteral("lblNumVaca"));
  cuenta->addWidget(Label4);
  cuenta->addWidget(lblNumVaca);
  cuenta->addStretch(1);
  listas->addLayout(cuenta, 2, 1);
  listas->setColumnStretch(0, 3);
  listas->setColumnStretch(1, 2);
  raiz->addLayout(listas, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* copiar = ui::Boton("cmdCopiarLote", QStringLiteral("Copiar Lote"), this);
  auto* salir = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  botones->addWidget(copiar);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  connect(copiar, &QPushButton::clicked, this, &frmCopiarLote::cmdCopiarLote_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  // The signal belongs to the view's selection model, not to the view. A later setModel on
  // gridLotes would bring a new selection model and this connection would no longer fire.
  connect(gridLotes->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmCopiarLote::CargaHembras);
  ui::SecuenciaCarga(this, ui::Divisores{1.2, 1.2});
  setWindowTitle(g::tituloAplicacion);
}

void frmCopiarLote::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    // Loaded only on the first show, so showing the window again keeps the chosen lot. Making row
    // 0 current already reaches CargaHembras through the signal. With no closed lots the call
    // below finds no current row and lblNumVaca stays at 0.
    DC_Lotes->carga(LotesCerrados(core::bd(), g::idGanaderia));
    gridLotes->resizeColumnsToContents();
    if (DC_Lotes->rowCount() > 0) gridLotes->setCurrentIndex(DC_Lotes->index(0, 0));
    CargaHembras();
  }
  QDialog::showEvent(e);
}

void frmCopiarLote::CargaHembras() {
  const int fila = movements::FilaActual(gridLotes);
  if (fila < 0) return;
  // A_Lotes is not among the columns given to DC_Lotes; it is read from the loaded row by field
  // name, so the query in LotesCerrados has to keep returning it.
  DC_Hembras->carga(VacasConCodigo(core::bd(), DC_Lotes->valor(fila, QStringLiteral("A_Lotes")).toInt()));
  lblNumVaca->setText(QString::number(DC_Hembras->rowCount()));
}

void frmCopiarLote::cmdCopiarLote_Click() {
  const int fila = movements::FilaActual(gridLotes);
  if (fila < 0) return;
  const qint32 lote = DC_Lotes->valor(fila, QStringLiteral("A_Lotes")).toInt();
  dlg::dialogos().mensaje({core::kTitulo,
                           QStringLiteral("¡¡¡ATENCION!!!\n\nNo se copiarán las hembras muertas ni ejemplares de otras "
                                          "ganaderías."),
                           dlg::Botones::Aceptar, dlg::Icono::Informacion});
  try {
    // devolverVacas is tested first and wins over modo: when it is true nothing is staged, even if
    // modo is "Nuevo".
    if (devolverVacas) {
      // The list is emptied first, so it holds the cows of this lot alone if the same window
      // object is used for a second copy.
      vacasCopiadas.clear();
      for (qint32 v : VacasVivasLote(core::bd(), lote, g::idGanaderia)) vacasCopiadas << v;
    } else if (modo == QLatin1String("Nuevo") || modo == QLatin1String("Nueva Vaca")) {
      CopiaVacasLote(core::bd(), lote, g::idGanaderia, idLote);
    }
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  accept();
}

}  // namespace reproduction
