// Rescaling: the windows' own font rules, grid column shares, the grid
// style set-up.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include "VentanaPrueba.h"
#include "ui/Colores.h"
#include "ui/Redimension.h"

namespace {

using prueba::PantallaSimulada;
using prueba::VentanaPrueba;

// A full-screen window on a screen 768 x ratio pixels high.
void carga(VentanaPrueba& v, double ratio) {
  // Only the height follows the ratio: 1.3 gives qRound(998.4) = 998, with the width still 1024.
  // The simulated screen lives until carga returns, so it covers just the load sequence.
  PantallaSimulada pantalla(QSize(1024, qRound(768 * ratio)));
  ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
}

struct Fuente {
  const char* cara;  // nullptr: not changed
  int puntos;        // 0: not set
};

// With 0 points the widget must never have been given a font of its own: WA_SetFont tells that
// apart from a font set to the same size. With a null face only the size is compared.
void esperaFuente(QWidget* w, Fuente f, const char* donde) {
  if (f.puntos == 0) {
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetFont)) << donde << " " << w->objectName().toStdString();
    return;
  }
  EXPECT_EQ(w->font().pointSize(), f.puntos) << donde << " " << w->objectName().toStdString();
  if (f.cara) {
    // family() returns the name that was asked for, not the font the system found, so this holds
    // on machines without that face.
    EXPECT_EQ(w->font().family(), f.cara) << donde << " " << w->objectName().toStdString();
  }
}

TEST(Redimension, ReglasPropiasDeVentanas) {
  // Read before any window loads; a label that still has this family had only its size changed.
  const QString disenada = QApplication::font().family();
  {
    VentanaPrueba v("frmSelectGanaderia");
    auto* titulo = v.anade<QLabel>("Label2");
    auto* caja = v.anade<QLabel>("txtCartilla");
    auto* img = v.anade<QLabel>("IMGfondo");
    auto* l3 = v.anade<QLabel>("Label3");
    auto* l7 = v.anade<QLabel>("Label7");
    carga(v, 1.3);
    // The temporary from toLatin1 lives until the end of the full expression, so the pointer stays
    // valid during the call. The same labels have 15 and 8 points on a 768 high screen in
    // SelectGanaderiaAparienciaTest; 998 / 768 times those is 19.49 and 10.40, expected here as 19
    // and 10.
    esperaFuente(titulo, {disenada.toLatin1().constData(), 19}, "select");
    esperaFuente(caja, {disenada.toLatin1().constData(), 10}, "select");
    esperaFuente(img, {nullptr, 0}, "select");
    EXPECT_EQ(l3->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(l3->contentsMargins().right(), 10);
    // Label7 gets the right margin but not the alignment, unlike Label3, which gets both.
    EXPECT_NE(l7->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(l7->contentsMargins().right(), 10);
  }
  {
    VentanaPrueba v("frmFichas");
    auto* etiqueta = v.anade<QLabel>("Label22");
    auto* busca = v.anade<QLineEdit>("txtBuscaNombre");
    auto* numero = v.anade<QLabel>("lblNumero");
    auto* barra = v.anade<QProgressBar>("PgbGeneral");
    auto* forma = v.anade<QLabel>("Shape2");
    carga(v, 1.3);
    esperaFuente(etiqueta, {"Arial", 10}, "fichas");
    esperaFuente(busca, {"Arial", 9}, "fichas");
    esperaFuente(numero, {"Arial", 14}, "fichas");
    esperaFuente(barra, {nullptr, 0}, "fichas");
    esperaFuente(forma, {nullptr, 0}, "fichas");
  }
  {
    VentanaPrueba v("frmEditarLote2");
    auto* mayus = v.anade<QLabel>("ImgFoto");
    auto* minus = v.anade<QLabel>("imgFoto");
    carga(v, 1.5);
    // The two names differ only in the case of the first letter, and just the capitalised one gets
    // the font: the name match is case sensitive.
    esperaFuente(mayus, {"Arial", 12}, "lote2");
    esperaFuente(minus, {nullptr, 0}, "lote2");
  }
  {
    VentanaPrueba v("frmVerProductos");
    auto* etiqueta = v.anade<QLabel>("Label1");
    auto* caja = v.anade<QLineEdit>("txtCantidad");
    carga(v, 1.25);
    esperaFuente(etiqueta, {disenada.toLatin1().constData(), 12}, "productos");
    esperaFuente(caja, {nullptr, 0}, "productos");
  }
  {
    VentanaPrueba v("frmvideos");
    auto* etiqueta = v.anade<QLabel>("Label1");
    carga(v, 1.25);
    esperaFuente(etiqueta, {nullptr, 0}, "videos");
  }
  {
    VentanaPrueba v("frmAyuda");
    auto* ayuda = v.anade<QLabel>("Ayuda3");
    auto* linea = v.anade<QLabel>("LineaFin");
    carga(v, 1.3);
    esperaFuente(ayuda, {"Arial", 19}, "ayuda");
    esperaFuente(linea, {nullptr, 0}, "ayuda");
  }
  {
    VentanaPrueba v("frmSelectInfoDatosgen");
    auto* etiqueta = v.anade<QLabel>("Label1");
    // Even at ratio 1, with nothing to scale, this window's rule sets a font.
    carga(v, 1.0);
    esperaFuente(etiqueta, {"Curier", 8}, "datosgen");
  }
}

// Grids in a window shown at a known size; widths are shares of the visible
// width of the grid.
class Rejillas : public ::testing::Test {
 protected:
  void muestra(VentanaPrueba& v) {
    carga(v, 1.0);
    // The load asked for full screen; that state is dropped so that the resize decides the width.
    v->setWindowState(Qt::WindowNoState);
    v->resize(1000, 600);
    v->show();
    QApplication::processEvents();
  }
  static QStandardItemModel* modelo(QTableView* t, int columnas, int filas) {
    auto* m = new QStandardItemModel(filas, columnas, t);
    // The grid is the model's parent and deletes it.
    t->setModel(m);
    return m;
  }
  // A share of 0 means a hidden column. The others are cut to whole pixels: 15 % of a 633 pixel
  // viewport is 94.95, so 94. Columns beyond the list are not checked.
  static void esperaPorcentajes(QTableView* t, QList<double> p) {
    const int w = t->viewport()->width();
    ASSERT_GT(w, 0);
    for (int c = 0; c < p.size(); ++c) {
      if (p[c] == 0) {
        EXPECT_TRUE(t->isColumnHidden(c)) << c;
      } else {
        EXPECT_FALSE(t->isColumnHidden(c)) << c;
        EXPECT_EQ(t->columnWidth(c), static_cast<int>(w * p[c] / 100.0)) << c;
      }
    }
  }
};

TEST_F(Rejillas, FlexConTablaDeLaVentana) {
  VentanaPrueba v("frmBajaVenta");
  auto* t = v.anade<QTableWidget>("flexVentas");
  t->setColumnCount(6);
  t->setRowCount(3);
  muestra(v);
  esperaPorcentajes(t, {15, 35, 15, 35, 0, 0});
  // Follows the grid when the window changes size.
  v->resize(700, 600);
  // The columns are resized while events are handled, so the new widths can be read only after
  // this.
  QApplication::processEvents();
  esperaPorcentajes(t, {15, 35, 15, 35, 0, 0});
}

TEST_F(Rejillas, FlexSinFilasReparteIgual) {
  VentanaPrueba v("frmBajaSacrificio");
  auto* t = v.anade<QTableWidget>("flexSacrificio");
  t->setColumnCount(4);
  t->horizontalHeader()->hide();
  muestra(v);
  esperaPorcentajes(t, {25, 25, 25, 25});
  // Without rows the four columns had 100 / 4 = 25 each; the first rows bring in the grid's own
  // shares.
  t->setRowCount(2);
  QApplication::processEvents();
  esperaPorcentajes(t, {5.5, 24, 10, 50});
}

TEST_F(Rejillas, FlexDeCompraConTrece) {
  VentanaPrueba v("frmAnadirCompra");
  auto* t = v.anade<QTableWidget>("flexCompra");
  t->setColumnCount(15);
  t->setRowCount(1);
  muestra(v);
  // The visible shares add up to 96.5 and are not stretched to fill the grid. Six of the fifteen
  // columns are hidden, the last two among them.
  esperaPorcentajes(t, {3.5, 8, 2, 12, 17, 17, 17, 0, 0, 0, 0, 10, 10, 0, 0});
  EXPECT_EQ(t->font().pointSize(), 8) << "the text row gives the flex grid Arial 8";
}

// Headings hidden: no column lacks room, so the shares stand as they are.
TEST_F(Rejillas, RepiteLaUltimaParte) {
  VentanaPrueba toro("frmSelecToro");
  auto* t = toro.anade<QTableView>("gridToros");
  modelo(t, 10, 2);
  t->horizontalHeader()->hide();
  muestra(toro);
  esperaPorcentajes(t, {3.5, 3.5, 3.5, 14, 24, 34, 3.5, 2, 2, 2});

  VentanaPrueba lotes("frmLotes");
  auto* h = lotes.anade<QTableView>("gridHembras");
  modelo(h, 9, 2);
  h->horizontalHeader()->hide();
  muestra(lotes);
  // The trailing columns all take the last share, 5. The sum is then 105, wider than the grid, and
  // is not scaled back.
  esperaPorcentajes(h, {15, 45, 7, 10, 4, 9, 5, 5, 5});
}

TEST_F(Rejillas, ProporcionesDeDiseno) {
  VentanaPrueba v("frmPrueba");
  auto* t = v.anade<QTableView>("gridDatos");
  modelo(t, 3, 2);
  t->setColumnWidth(0, 100);
  t->setColumnWidth(1, 200);
  t->setColumnWidth(2, 100);
  auto* semental = v.anade<QTableView>("gridSemental");
  modelo(semental, 4, 2);
  for (int c = 0; c < 4; ++c) semental->setColumnWidth(c, 50);
  auto* fecha = v.anade<QTableView>("gridFecha");
  modelo(fecha, 2, 2);
  fecha->setColumnWidth(0, 40);
  muestra(v);
  // The widths set above add up to 400, so 100, 200 and 100 become 25, 50 and 25 %.
  esperaPorcentajes(t, {25, 50, 25});
  // A column the user widens keeps its new share when the window changes size.
  t->setColumnWidth(0, t->columnWidth(1));
  v->resize(800, 600);
  QApplication::processEvents();
  // The widths are now as 50, 50 and 25 out of 125, hence 40, 40 and 20 %.
  esperaPorcentajes(t, {40, 40, 20});
  EXPECT_EQ(semental->columnWidth(0), 50);
  EXPECT_EQ(semental->columnWidth(1), 50);
  // gridSemental does not follow its design proportions, which would give four equal columns: the
  // first two keep their 50 pixels and the other two halve the rest.
  EXPECT_EQ(semental->columnWidth(2), (semental->viewport()->width() - 100) / 2);
  // gridFecha keeps its first column at the design width too.
  EXPECT_EQ(fecha->columnWidth(0), 40);
}

TEST_F(Rejillas, EstiloDeRejillaYFilaResaltada) {
  // The colours are loaded before the windows whose styles are checked.
  ui::CargaColores();
  for (const char* nombre : {"frmFichas", "frmPlazas"}) {
    VentanaPrueba v(nombre);
    auto* t = v.anade<QTableView>("gridFichas");
    auto* m = modelo(t, 2, 3);
    for (int f = 0; f < 3; ++f) m->setData(m->index(f, 0), QString("Fila %1").arg(f));
    muestra(v);
    const bool fichas = QString(nombre) == "frmFichas";
    EXPECT_EQ(t->font().family(), "Arial");
    EXPECT_EQ(t->font().pointSize(), 8) << "the plaza picker reads like the card";
    // Row height follows the grid's own font: its line height plus 6 pixels.
    EXPECT_EQ(t->verticalHeader()->defaultSectionSize(), QFontMetrics(t->font()).height() + 6);
    t->setCurrentIndex(m->index(1, 0));
    QApplication::processEvents();
    const QImage imagen = t->viewport()->grab().toImage();
    // The current cell is in column 0 but the pixel is taken in column 1, so the highlight must
    // cover the whole row. That cell has no text, so its centre shows pure background.
    const QRect celda = t->visualRect(m->index(1, 1));
    const QColor color = imagen.pixelColor(celda.center());
    if (fichas) {
      EXPECT_EQ(color, QColor(94, 28, 9)) << "the current row white on brown";
    } else {
      EXPECT_NE(color, QColor(94, 28, 9)) << "no highlight style";
    }
  }
}

}  // namespace
