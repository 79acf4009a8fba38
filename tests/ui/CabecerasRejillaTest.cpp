// Grid headings read whole: in the windows that take their column widths from
// the layout rules, every column is as wide as its heading, painted in the
// header's own font inside its margins, and its widest row in view, wherever
// the grid has room for all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "VentanaPrueba.h"
#include "animals/Ventanas.h"
#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/MarcoSalida.h"
#include "movements/Ventanas.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmLotes.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Apariencia.h"

namespace {

// The width the heading's text lacks inside the label area the style paints
// it in, in the font it is painted with (negative: the width it has to spare).
int faltaCabecera(QHeaderView* h, int c) {
  QStyleOptionHeader o;
  o.initFrom(h);
  o.section = c;
  o.orientation = Qt::Horizontal;
  o.text = h->model()->headerData(c, Qt::Horizontal).toString();
  o.textAlignment = h->defaultAlignment();
  o.rect = QRect(0, 0, h->sectionSize(c), h->height());
  o.position = QStyleOptionHeader::Middle;
  if (h->isSortIndicatorShown() && h->sortIndicatorSection() == c)
    o.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                     : QStyleOptionHeader::SortUp;
  QFont f = h->font();
  if (h->highlightSections() && h->selectionModel() && h->selectionModel()->hasSelection()) {
    o.state |= QStyle::State_On;
    f.setBold(true);
  }
  const QRect etiqueta = h->style()->subElementRect(QStyle::SE_HeaderLabel, &o, h);
  return QFontMetrics(f).horizontalAdvance(o.text) - etiqueta.width();
}

// The width the widest row lacks (the grid line takes a pixel of the column).
int faltaFilas(QTableView* t, int c) {
  const int ancho = t->columnWidth(c) - (t->showGrid() ? 1 : 0);
  int falta = -ancho;
  const int filas = t->model()->rowCount();
  for (int f = 0; f < filas; ++f) {
    const QModelIndex i = t->model()->index(f, c);
    QStyleOptionViewItem o;
    o.initFrom(t->viewport());
    o.font = t->font();
    o.fontMetrics = QFontMetrics(o.font);
    o.widget = t;
    falta = std::max(falta, t->itemDelegateForIndex(i)->sizeHint(o, i).width() - ancho);
  }
  return falta;
}

// A window at a screen size: how to open it shown, and how to fill its grid
// the way the breeder does once it is on screen.
struct Caso {
  const char* ventana;
  const char* rejilla;
  QSize pantalla;
  std::function<QWidget*()> abre;
  std::function<void(QWidget*)> llena;
};

// Asserts every visible column reads whole wherever the grid has room for
// all of them; returns whether it had.
bool compruebaColumnas(QTableView* t, const std::string& donde) {
  QHeaderView* h = t->horizontalHeader();
  int necesita = 0;
  for (int c = 0; c < h->count(); ++c)
    if (!t->isColumnHidden(c)) necesita += t->columnWidth(c) + std::max(faltaCabecera(h, c), faltaFilas(t, c));
  if (necesita > t->viewport()->width()) return false;
  EXPECT_LE(h->length(), t->viewport()->width()) << donde << ": no sideways scrolling";
  for (int c = 0; c < h->count(); ++c) {
    if (t->isColumnHidden(c)) continue;
    const std::string columna = donde + ", " + h->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    EXPECT_LE(faltaCabecera(h, c), 0) << columna;
    EXPECT_LE(faltaFilas(t, c), 0) << columna;
  }
  return true;
}

void procesa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class CabecerasRejilla : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = 0;

  void SetUp() override {
    db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
    g::idGanaderia = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2003-06-01' WHERE A_Ganaderias = ?", {g::idGanaderia});
    finca = static_cast<qint32>(bd.insert("T_EXPLOTACIONES", {{"NumExplotacion", "ES060000001"},
                                                              {"Nombre", "La Dehesa"},
                                                              {"A_Ganaderias", g::idGanaderia},
                                                              {"Propia", 1}}));
    animals::RegistraVentanas();
    movements::RegistraVentanas();
    reproduction::RegistraVentanas();
  }
  void TearDown() override {
    prueba::cierraVentanas();
    ui::SimulaPantalla({});
  }
  qint32 animal(const QString& nombre, const QString& sexo, const QString& numero, const QString& id) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", sexo},
                                                      {"Numero", numero},
                                                      {"Sigla", "AAA"},
                                                      {"NumeroIdentificacion", id},
                                                      {"FechaNacimiento", "2016-02-11"},
                                                      {"FechaAlta", "2016-03-01"},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"A_Explotaciones", finca}}));
  }
};

TEST_F(CabecerasRejilla, CadaColumnaLeeSuCabeceraYSusFilas) {
  const qint32 toro = animal("ARTILLERO", "M", "21", "ES060512345678");
  const qint32 lote = static_cast<qint32>(bd.insert(
      "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2024-03-01"}}));
  for (auto [nombre, numero, id] : {std::tuple{"PALOMA", "12", "ES060512345001"},
                                    std::tuple{"CARIÑOSA", "115", "ES060512345002"},
                                    std::tuple{"GOLONDRINA", "7", "ES060512345003"}})
    bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote},
                                 {"A_Fichas_Vaca", animal(nombre, "H", numero, id)},
                                 {"A_Fichas_Semental", toro}});

  const auto salida = [](const char* nombre) {
    return [nombre] {
      auto* w = qobject_cast<movements::MarcoSalida*>(forms::crea(nombre));
      w->carga();
      w->show();
      return static_cast<QWidget*>(w);
    };
  };
  const auto eligeTres = [](QWidget* w) {
    auto* s = static_cast<movements::MarcoSalida*>(w);
    for (int f = 0; f < 3; ++f) {
      movements::PonFila(s->gridCompras(), f);
      s->elige();
    }
  };
  const QList<Caso> casos = {
      {"frmLotes", "gridHembras", {1024, 768},
       [] {
         QWidget* w = forms::crea("frmLotes");
         w->show();
         return w;
       },
       [](QWidget* w) { static_cast<reproduction::frmLotes*>(w)->seleccionaLote(0); }},
      {"frmBajaMuertes", "gridToros", {1024, 768}, salida("frmBajaMuertes"), eligeTres},
      {"frmBajaSacrificio", "gridToros", {1024, 768}, salida("frmBajaSacrificio"), eligeTres},
      {"frmBajaSacrificio", "gridToros", {1366, 768}, salida("frmBajaSacrificio"), eligeTres},
      {"frmFichas", "gridFichas", {1920, 1080},
       [] {
         auto* w = new frmFichas;
         w->show();
         return w;
       },
       [](QWidget*) {}},
      {"frmFichas", "gridFichas", {1366, 768},
       [] {
         auto* w = new frmFichas;
         w->show();
         return w;
       },
       [](QWidget*) {}},
  };
  for (const Caso& caso : casos) {
    ui::SimulaPantalla(caso.pantalla);
    std::unique_ptr<QWidget> w(caso.abre());
    w->setWindowState(Qt::WindowNoState);
    w->resize(caso.pantalla);
    procesa();
    caso.llena(w.get());
    procesa();
    auto* t = prueba::control<QTableView>(w.get(), caso.rejilla);
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->model()->rowCount(), 3) << caso.ventana;
    t->selectRow(0);  // a header with a selected row paints its headings in bold
    const std::string donde = std::string(caso.ventana) + " at " + std::to_string(caso.pantalla.width());
    EXPECT_TRUE(compruebaColumnas(t, donde + ", filled")) << "no room";
    // The window made a little narrower and then as wide again.
    w->resize(caso.pantalla - QSize(60, 0));
    procesa();
    w->resize(caso.pantalla);
    procesa();
    EXPECT_TRUE(compruebaColumnas(t, donde + ", resized")) << "no room";
  }
}

// Where everything fits at the design shares, the shares stand; where the
// grid has no room for all, the columns still take the whole grid.
TEST_F(CabecerasRejilla, RepartoDeDisenoDondeTodoCabe) {
  for (int i = 0; i < 3; ++i) animal(QStringLiteral("TORO %1").arg(i), "M", QString::number(10 + i), "ES0605123450");
  for (QSize pantalla : {QSize(1920, 1080), QSize(640, 480)}) {
    ui::SimulaPantalla(pantalla);
    std::unique_ptr<QWidget> w(forms::crea("frmBajaMuertes"));
    auto* s = static_cast<movements::MarcoSalida*>(w.get());
    s->carga();
    w->show();
    w->setWindowState(Qt::WindowNoState);
    w->resize(pantalla);
    procesa();
    for (int f = 0; f < 3; ++f) {
      movements::PonFila(s->gridCompras(), f);
      s->elige();
    }
    procesa();
    auto* t = prueba::control<QTableView>(w.get(), "gridToros");
    const int ancho = t->viewport()->width();
    if (pantalla.width() > 1024) {
      const QList<double> partes = {5.5, 24, 10};
      for (int c = 0; c < partes.size(); ++c)
        EXPECT_EQ(t->columnWidth(c), static_cast<int>(ancho * partes[c] / 100)) << "column " << c;
    }
    int total = 0;
    for (int c = 0; c < t->model()->columnCount(); ++c) total += t->isColumnHidden(c) ? 0 : t->columnWidth(c);
    EXPECT_LE(total, ancho) << pantalla.width();
    EXPECT_FALSE(t->isColumnHidden(0));
  }
}

// The chosen-animal lists of the movement windows: heading, rows and the
// chosen row in the grid's own font.
TEST_F(CabecerasRejilla, ListasDeElegidosConUnaSolaFuente) {
  animal("ARTILLERO", "M", "21", "ES060512345678");
  for (const char* nombre :
       {"frmBajaVenta", "frmBajaMuertes", "frmBajaSacrificio", "frmAnadirCompra", "frmAnadirTraslado"}) {
    std::unique_ptr<QWidget> w(forms::crea(nombre));
    if (auto* s = qobject_cast<movements::MarcoSalida*>(w.get())) s->carga();
    w->show();
    procesa();
    auto* t = prueba::control<QTableWidget>(w.get(), "gridToros");
    t->setRowCount(std::max(1, t->rowCount()));
    t->setItem(0, 0, new QTableWidgetItem("21"));
    t->setCurrentCell(0, 0);
    procesa();
    const QFont rejilla = t->font(), cabecera = t->horizontalHeader()->font(), elegida = t->item(0, 0)->font();
    EXPECT_EQ(cabecera.family(), rejilla.family()) << nombre;
    EXPECT_EQ(cabecera.pointSize(), rejilla.pointSize()) << nombre;
    EXPECT_EQ(elegida.pointSize(), rejilla.pointSize()) << nombre;
  }
}

// A grid whose rows or heading change after the rule ran: the column takes
// room again once the window is done with them.
TEST(CabecerasRejillaCambiante, TrasCambiarFilasOCabecera) {
  prueba::PantallaSimulada pantalla(QSize(1024, 768));
  prueba::VentanaPrueba v("frmBajaMuertes");
  auto* t = v.anade<QTableWidget>("gridToros");
  t->setColumnCount(4);
  t->setRowCount(3);
  t->setHorizontalHeaderLabels({"Numero", "Nombre", "Identificación", "Observaciones"});
  for (int f = 0; f < 3; ++f) t->setItem(f, 0, new QTableWidgetItem(QString::number(f + 1)));
  t->horizontalHeader()->setStyleSheet("QHeaderView::section { padding: 2px 4px; }");
  ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
  v->show();
  v->setWindowState(Qt::WindowNoState);
  v->resize(1000, 600);
  procesa();
  t->item(1, 0)->setText("ES0605123450021");
  procesa();
  EXPECT_LE(faltaFilas(t, 0), 0) << "a longer row";
  t->horizontalHeader()->setStyleSheet("QHeaderView::section { padding: 2px 40px; }");
  procesa();
  EXPECT_LE(faltaCabecera(t->horizontalHeader(), 2), 0) << "wider heading margins";
}

}  // namespace
