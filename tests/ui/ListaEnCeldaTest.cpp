// A value list opened from a grid cell lies whole inside its window and the
// screen; a column's width comes from its heading and a sample of rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/Constructores.h"

namespace {

struct ListaEnCelda : ::testing::Test {
  QWidget ventana;
  QTableView* grid = new QTableView;
  QStandardItemModel modelo{40, 2};
  QListWidget* lista = new QListWidget(&ventana);

  void SetUp() override {
    auto* l = new QVBoxLayout(&ventana);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(grid);
    grid->setModel(&modelo);
    grid->setColumnWidth(0, 60);
    grid->setColumnWidth(1, 60);
    lista->hide();
    ventana.resize(400, 400);
    ventana.show();
    QApplication::processEvents();
  }
  QRect abre(int fila, const QSize& tamano) {
    grid->setCurrentIndex(modelo.index(fila, 0));
    grid->scrollTo(modelo.index(fila, 0));
    ui::AbreListaEnCelda(lista, grid, 1, tamano);
    return lista->geometry();
  }
};

TEST_F(ListaEnCelda, JuntoALaCeldaYDentroDeLaVentana) {
  // a row near the top: beside the cell, right of the column
  const QRect arriba = abre(1, {160, 120});
  const QRect celda = grid->visualRect(modelo.index(1, 0));
  EXPECT_EQ(arriba.top(), grid->viewport()->mapTo(&ventana, celda.topLeft()).y());
  EXPECT_EQ(arriba.left(), grid->viewport()->mapTo(&ventana, QPoint(grid->columnViewportPosition(1) + 60, 0)).x());
  EXPECT_TRUE(lista->isVisible());
  // the last row shown: moved up to stay inside; too wide: moved left
  const QRect abajo = abre(39, {160, 120});
  EXPECT_TRUE(ventana.rect().contains(abajo)) << abajo.top() << " " << abajo.bottom();
  EXPECT_EQ(abajo.size(), QSize(160, 120));
  const QRect ancha = abre(39, {380, 120});
  EXPECT_TRUE(ventana.rect().contains(ancha));
}

TEST(AnchoColumna, CabeceraOMuestraDeFilas) {
  QStandardItemModel modelo(3000, 1);
  modelo.setHorizontalHeaderLabels({"Nombre"});
  QTableView grid;
  grid.setModel(&modelo);
  const int cabecera = ui::AnchoColumna(&grid, 0);
  EXPECT_EQ(cabecera, grid.horizontalHeader()->sectionSizeHint(0));
  modelo.setData(modelo.index(2, 0), QString(40, QLatin1Char('M')));
  const int ancha = ui::AnchoColumna(&grid, 0);
  EXPECT_GT(ancha, grid.fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
  // a row far beyond the sample, off screen, is not read
  modelo.setData(modelo.index(2999, 0), QString(80, QLatin1Char('M')));
  EXPECT_EQ(ui::AnchoColumna(&grid, 0), ancha);
}

}  // namespace
