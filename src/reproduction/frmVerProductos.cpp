/*
 * Shows one animal in a small upper grid and its products in the grid below. Carga() looks the
 * animal up within the range guarismoIni to guarismoFin, and only if it is found asks for its
 * products, using its sex to choose the kind of query; Llena() fills both grids. idFicha and the
 * range must be set before the first show, which loads the data once.
 */
#include "reproduction/Rejillas.h"
#include "reproduction/frmVerProductos.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "reproduction/Productos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

namespace {

// campos names the field for each column from left to right, so it must follow the order of the
// captions. s is taken by value because the loop moves its cursor, while the caller's snapshot is
// const. siNo names a field to show as Sí or No; a null there keeps its usual text.
void Llena(QTableWidget* t, db::Snapshot s, const QStringList& campos, const QString& siNo = {}) {
  // The rows must exist before setItem can place anything in them.
  t->setRowCount(s.recordCount());
  int f = 0;
  for (s.moveFirst(); !s.eof(); s.moveNext(), ++f)
    for (int c = 0; c < campos.size(); ++c) {
      const QVariant v = s.campo(campos[c]);
      QString texto = core::TextoDeValor(v);
      if (campos[c] == siNo && !v.isNull()) texto = v.toBool() ? QStringLiteral("Sí") : QStringLiteral("No");
      t->setItem(f, c, new QTableWidgetItem(texto));
    }
  // Captions whole; the last column takes the rest.
  for (int c = 0; c + 1 < t->columnCount(); ++c)
    t->setColumnWidth(c, std::max(t->columnWidth(c), t->horizontalHeader()->sectionSizeHint(c)));
}

}  // namespace

frmVerProductos::frmVerProductos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmVerProductos"));
  setWindowTitle(g::tituloAplicacion);
  gridVaca = RejillaLectura("gridVaca", {"NUMERO", "N. IDENTIFICACION", "SEXO", "NOMBRE", "Pag.Act.", "Fecha Impresión"});
  gridVaca->setMaximumHeight(80);
  gridProductos = RejillaLectura("gridProductos", {"Fecha Tienta / Lidia", "NUMERO", "Crotal", "Sexo", "Nombre",
                                            "Pag. Actual", "Impreso"});
  cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(gridVaca);
  v->addWidget(new QLabel(QStringLiteral("Productos:")));
  v->addWidget(gridProductos, 1);
  auto* h = new QHBoxLayout;
  h->addStretch(1);
  h->addWidget(cmdSalir);
  v->addLayout(h);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

void frmVerProductos::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  QDialog::showEvent(e);
}

void frmVerProductos::Carga() {
  // Set here and not in showEvent, so a direct call before the window is shown also spares the
  // load on showing.
  cargado_ = true;
  const db::Snapshot a = AnimalProductos(idFicha, guarismoIni, guarismoFin);
  Llena(gridVaca, a, {"NUMERO", "numeroidentificacion", "SEXO", "NOMBRE", "pagina", "FechaImpr"});
  // An animal outside the list's range shows nothing.
  if (a.vacio()) return gridProductos->setRowCount(0);
  // Any value other than "H", a null included, is passed on as not being a cow.
  const bool vaca = a.campo(QStringLiteral("SEXO")).toString() == QLatin1String("H");
  Llena(gridProductos, ProductosDe(idFicha, vaca), {"FechaTL", "NUMERO", "CROTAL", "SEXO", "NOMBRE", "PAGINA", "Impreso"},
        QStringLiteral("Impreso"));
}

}  // namespace reproduction
