/*
 * Keeps the user's choice in the database itself, as a flag column on the rows of three tables,
 * with one grid showing each table. Inicia clears the flags and fills the grids; after that the
 * current row of the first grid decides what the other two list. Marca writes a flag and reloads
 * all three, and Eleccion reads the marked keys back from the tables, not from the grids.
 */
#include "tools/RejillasCaracteristicas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/ModeloTabla.h"
#include "ui/ControlesComunes.h"
#include "ui/ModeloMarcas.h"

namespace tools {

namespace {

// The position in kNiveles is the level used throughout, and the same number indexes modelo_ and
// grid.
struct Nivel {
  const char* tabla;
  const char* clave;
  const char* rejilla;
  const char* rotulo;
};
const Nivel kNiveles[3] = {{"T_APARTADOS", "A_Apartados", "gridApartados", "Apartado"},
                           {"T_SUBAPARTADOS", "A_SubApartados", "gridSubapartados", "SubApartado"},
                           {"T_TIPOS_CARACTERISTICAS", "A_Tipos_Caracteristicas", "gridCaracteristicas",
                            "Caracteristicas"}};

// Each Juego has its own column, so marking in one leaves the choice of the other alone.
QString bandera(RejillasCaracteristicas::Juego j) {
  return j == RejillasCaracteristicas::Juego::Filtro ? QStringLiteral("Datos") : QStringLiteral("DatosCambio");
}

QString limpia(int nivel, const QString& b) {
  return QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 <> 0").arg(QString::fromLatin1(kNiveles[nivel].tabla), b);
}

}  // namespace

// Only builds the grids and their connections; they have no rows until Inicia runs.
RejillasCaracteristicas::RejillasCaracteristicas(Juego juego, bool jerarquica, QWidget* padre)
    : QWidget(padre), juego_(juego), jerarquica_(jerarquica), bandera_(bandera(juego)) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  const QString sufijo = juego == Juego::Cambio ? QStringLiteral("Cambio") : QString();
  for (int n = 0; n < 3; ++n) {
    // VALOR, the row's flag, shows as a check box.
    modelo_[n] = new reproduction::ModeloMarcas(
        {{QStringLiteral("DESCRIPCION"), QStringLiteral("Descripcion")}, {QStringLiteral("VALOR"), QStringLiteral("sel")}},
        this);
    // The suffix tells the two sets apart: gridApartados for the filter, gridApartadosCambio for
    // the change.
    grid[n] = ui::ctl::rejilla((QString::fromLatin1(kNiveles[n].rejilla) + sufijo).toLatin1().constData(), modelo_[n]);
    grid[n]->setParent(this);
    auto* columna = new QVBoxLayout;
    columna->setSpacing(2);
    columna->addWidget(new QLabel(QString::fromLatin1(kNiveles[n].rotulo), this));
    columna->addWidget(grid[n], 1);
    l->addLayout(columna, 1);
    // Marca sets a flag and does not toggle it, so a double click on the check box, which also
    // counts as a click, ends with the row marked.
    connect(grid[n], &QTableView::doubleClicked, this, [this, n] { Marca(n); });
    // One click on the check box of VALOR marks the row as well.
    connect(grid[n], &QTableView::clicked, this, [this, n](const QModelIndex& i) {
      if (i.column() == 1) Marca(n);
    });
  }
  // A new apartado reloads its subapartados and values.
  connect(grid[0]->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    // Without this test the reload inside Marca would send the lower grids back to their first
    // rows.
    if (!recargando_) cargaInferiores();
  });
}

// The position is kept by row number, not by key: if row 7 was current and 4 rows come back,
// min(7, 3) selects row 3. With no current row it starts at 0.
void RejillasCaracteristicas::carga(int nivel) {
  const int fila = grid[nivel]->currentIndex().isValid() ? grid[nivel]->currentIndex().row() : 0;
  QString sql = QStringLiteral("SELECT %1 AS clave, Descripcion, (%2 <> 0) AS sel FROM %3")
                    .arg(QString::fromLatin1(kNiveles[nivel].clave), bandera_, QString::fromLatin1(kNiveles[nivel].tabla));
  db::Params p;
  if (nivel > 0) {
    // Both lower levels are narrowed by the current apartado alone, so level 0 must be loaded
    // before them, and choosing a subapartado does not shorten the third list.
    const int actual = grid[0]->currentIndex().isValid() ? grid[0]->currentIndex().row() : 0;
    sql += QStringLiteral(" WHERE A_Apartados = ?");
    p << modelo_[0]->valor(actual, QStringLiteral("clave"));
  }
  modelo_[nivel]->carga(core::bd().snapshot(sql + QStringLiteral(" ORDER BY clave"), p));
  if (modelo_[nivel]->rowCount() > 0) grid[nivel]->setCurrentIndex(modelo_[nivel]->index(std::min(fila, modelo_[nivel]->rowCount() - 1), 0));
}

void RejillasCaracteristicas::cargaInferiores() {
  if (modelo_[0]->rowCount() == 0) return;  // the lower grids keep what they showed
  // Dropping the current rows makes carga start at row 0, as the old positions belonged to another
  // apartado.
  grid[1]->setCurrentIndex({});
  grid[2]->setCurrentIndex({});
  carga(1);
  carga(2);
}

void RejillasCaracteristicas::Inicia() {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    for (int n = 0; n < 3; ++n) bd.execute(limpia(n, bandera_));
    // The filter set also clears Datos in T_CARACTERISTICAS, a table outside the three levels; the
    // transaction clears all the flags together or none.
    if (juego_ == Juego::Filtro) bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET Datos = 0 WHERE Datos <> 0"));
  });
  carga(0);
  if (modelo_[0]->rowCount() > 0) grid[0]->setCurrentIndex(modelo_[0]->index(0, 0));
  // Called directly because currentRowChanged is silent when row 0 was already current.
  cargaInferiores();
}

void RejillasCaracteristicas::Marca(int nivel) {
  db::Database& bd = core::bd();
  const QModelIndex i = grid[nivel]->currentIndex();
  const QVariant clave = i.isValid() ? modelo_[nivel]->valor(i.row(), QStringLiteral("clave")) : QVariant();
  bd.transaccion([&] {
    // With jerarquica_, marking level 1 clears levels 1 and 2 and keeps level 0; without it only
    // level 1 is cleared. When there is no current row, the clearing still happens and nothing is
    // marked.
    for (int n = nivel; n < (jerarquica_ ? 3 : nivel + 1); ++n) bd.execute(limpia(n, bandera_));
    if (!clave.isNull())
      bd.execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = ?")
                     .arg(QString::fromLatin1(kNiveles[nivel].tabla), bandera_, QString::fromLatin1(kNiveles[nivel].clave)),
                 {clave});
  });
  // The same rows again, with the new flags, and the rows the user was on.
  recargando_ = true;
  // Level 0 goes first, since the other two read its current row.
  for (int n = 0; n < 3; ++n) carga(n);
  recargando_ = false;
}

// If several rows of a level are flagged, the lowest key wins, and a level with none gives -1:
// only apartado 3 marked returns {3, -1, -1}.
EleccionCaracteristica RejillasCaracteristicas::Eleccion(Juego juego) {
  qint64 r[3];
  for (int n = 0; n < 3; ++n) {
    const QVariant v = core::bd().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> 0 ORDER BY %1 LIMIT 1")
                                             .arg(QString::fromLatin1(kNiveles[n].clave),
                                                  QString::fromLatin1(kNiveles[n].tabla), bandera(juego)));
    r[n] = v.isNull() ? -1 : v.toLongLong();
  }
  return {r[0], r[1], r[2]};
}

}  // namespace tools
