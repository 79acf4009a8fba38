/*
 * Lays out a lots window with a grid of lots beside a grid of cows and a row of buttons below.
 * Both grids get a model with headings and field names but no rows, and of the buttons only the
 * exit one is connected.
 */
#include "reproduction/frmNuevoLotes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "movements/VentanaMovimiento.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

frmNuevoLotes::frmNuevoLotes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmNuevoLotes"));
  auto* raiz = new QVBoxLayout(this);
  auto* lotes = new db::ModeloTabla({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                                     {QStringLiteral("F. Fin"), QStringLiteral("FechaFin")},
                                     {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")},
                                     {QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen")},
                                     {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                    this);
  // The cows' code is read from codgen2, whereas the lots grid uses codgen, so the two models are
  // not interchangeable.
  auto* hembras = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen2")},
                                       {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                      this);
  auto* listas = new QGridLayout;
  listas->addWidget(new QLabel(QStringLiteral("Lotes de Cubrición"), this), 0, 0);
  listas->addWidget(new QLabel(QStringLiteral("Vacas del lote"), this), 0, 1);
  listas->addWidget(movements::Rejilla("gridLotes", lotes), 1, 0);
  listas->addWidget(movements::Rejilla("gridHembras", hembras), 1, 1);
  // Spare width is shared 3 to 2: of 1000 spare pixels, about 600 go to the lots and 400 to the
  // cows.
  listas->setColumnStretch(0, 3);
  listas->setColumnStretch(1, 2);
  raiz->addLayout(listas, 1);
  auto* botones = new QHBoxLayout;
  for (const char* b : {"Anadir", "Modificar", "Eliminar", "NuevaVaca", "EliminarVaca", "ModificarVaca", "DocumGL1"}) {
    const QString texto = QString::fromLatin1(b);
    // Each entry gives both name and caption: "Anadir" becomes the object cmdAnadir labelled
    // "Anadir". The temporary byte array behind constData() lives until the call ends, so the
    // pointer must not be kept beyond it.
    botones->addWidget(ui::Boton(QStringLiteral("cmd%1").arg(texto).toLatin1().constData(), texto, this));
  }
  botones->addStretch(1);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(QStringLiteral("Lotes de Cubrición"));
}

}  // namespace reproduction
