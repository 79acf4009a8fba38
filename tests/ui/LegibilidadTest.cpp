// What the user must be able to read in every window: the selected row of a
// list without focus, read-only boxes, check boxes on their coloured ground,
// and grid columns fitted to their contents with the window's font.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include "VentanaPrueba.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/Redimension.h"

namespace {

using prueba::PantallaSimulada;
using prueba::VentanaPrueba;
using ui::Contraste;

void colorea(QWidget* ventana) {
  ui::CargaColores();
  ui::AplicaColores(ventana);
}

// The selected row stands out from the list's ground and its text reads,
// while the window is active and while it is not.
void esperaResalteVisible(const QWidget* lista) {
  const QPalette& p = lista->palette();
  for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
    const QColor fondo = p.color(grupo, QPalette::Highlight);
    EXPECT_GE(Contraste(fondo, p.color(grupo, QPalette::Base)), 1.5)
        << lista->objectName().toStdString() << " group " << grupo;
    EXPECT_GE(Contraste(p.color(grupo, QPalette::HighlightedText), fondo), 3.0)
        << lista->objectName().toStdString() << " group " << grupo;
  }
}

// The application's palette as some desktop themes give it: the selection
// of an inactive window almost the colour of the rows.
class TemaDeslucido {
 public:
  TemaDeslucido() : antes_(QApplication::palette()) {
    QPalette p = antes_;
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(200, 200, 200));
    QApplication::setPalette(p);
  }
  ~TemaDeslucido() { QApplication::setPalette(antes_); }

 private:
  QPalette antes_;
};

TEST(Legibilidad, FilaSeleccionadaVisibleSinFoco) {
  TemaDeslucido tema;
  VentanaPrueba v("frmPrueba");
  auto* conColores = v.anade<QTableView>("gridLotes");  // the scheme's grid: inactive in button face
  auto* tabla = v.anade<QTableView>("tdbExplotaciones");
  auto* sinNombre = v.anade<QListWidget>(QString());
  auto* propia = v.anade<QTableView>("gridPropia");
  colorea(v.get());
  // A window's own visible inactive colours stay.
  ui::PonPropiedad(propia, "InactiveBackColor", ui::paleta.colorMarron);
  ui::PonPropiedad(propia, "InactiveForeColor", ui::ColorRGB(255, 255, 255));

  for (QWidget* lista : {static_cast<QWidget*>(conColores), static_cast<QWidget*>(tabla), static_cast<QWidget*>(sinNombre),
                         static_cast<QWidget*>(propia)})
    esperaResalteVisible(lista);
  EXPECT_EQ(conColores->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(128, 128, 0));
  EXPECT_EQ(propia->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(94, 28, 9));
  EXPECT_EQ(*ui::LeePropiedad(conColores, "InactiveBackColor"), 0x8000000Fu) << "the property keeps its value";
}

TEST(Legibilidad, CajasDeSoloLecturaSeDistinguenYSeLeen) {
  VentanaPrueba v("frmPrueba");
  auto* editable = v.anade<QLineEdit>("txtNombre");
  auto* fija = v.anade<QLineEdit>("txtCodigo");
  auto* sinNombre = v.anade<QLineEdit>(QString());
  auto* varias = v.anade<QPlainTextEdit>("txtObservaciones");
  auto* fecha = v.anade<QDateEdit>("dtpFecha");
  for (QWidget* w : {static_cast<QWidget*>(fija), static_cast<QWidget*>(sinNombre)})
    static_cast<QLineEdit*>(w)->setReadOnly(true);
  varias->setReadOnly(true);
  fecha->setReadOnly(true);
  colorea(v.get());
  // A box the window paints white on brown.
  ui::PonPropiedad(fija, "BackColor", ui::paleta.colorMarron);
  ui::PonPropiedad(fija, "ForeColor", ui::ColorRGB(255, 255, 255));

  const QColor editableFondo = editable->palette().color(QPalette::Base);
  EXPECT_EQ(editableFondo, QColor(216, 232, 216));
  for (QWidget* w : {static_cast<QWidget*>(fija), static_cast<QWidget*>(sinNombre), static_cast<QWidget*>(varias),
                     static_cast<QWidget*>(fecha)}) {
    const QPalette& p = w->palette();
    EXPECT_EQ(p.color(QPalette::Base), ui::FondoSoloLectura()) << w->metaObject()->className();
    EXPECT_NE(p.color(QPalette::Base), editableFondo);
    EXPECT_GE(Contraste(p.color(QPalette::Text), p.color(QPalette::Base)), 3.0) << w->metaObject()->className();
  }

  // The look follows the box when it changes.
  fija->setReadOnly(false);
  EXPECT_EQ(fija->palette().color(QPalette::Base), QColor(94, 28, 9));
  EXPECT_EQ(fija->palette().color(QPalette::Text), QColor(Qt::white));
  sinNombre->setReadOnly(false);
  EXPECT_EQ(sinNombre->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  editable->setReadOnly(true);
  EXPECT_EQ(editable->palette().color(QPalette::Base), ui::FondoSoloLectura());
  editable->setReadOnly(false);
  EXPECT_EQ(editable->palette().color(QPalette::Base), editableFondo);
}

TEST(Legibilidad, CasillasPintanSuFondo) {
  // The calvings window gives its check boxes white text on brown.
  VentanaPrueba v("frmAnadirPartos");
  auto* casilla = v.anade<QCheckBox>("ckDeclarado");
  auto* opcion = v.anade<QRadioButton>("opSi");
  casilla->setText("Declarar");
  colorea(v.get());
  ui::PonPropiedad(opcion, "BackColor", ui::paleta.colorMarron);
  ui::PonPropiedad(opcion, "ForeColor", ui::ColorRGB(255, 255, 255));
  v->resize(400, 100);
  v->show();
  for (QWidget* w : {static_cast<QWidget*>(casilla), static_cast<QWidget*>(opcion)}) {
    const QImage imagen = w->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(imagen.width() - 3, imagen.height() / 2), QColor(94, 28, 9))
        << w->objectName().toStdString();
  }
}

TEST(Legibilidad, ColumnasAjustadasAntesDeLaFuenteSeAjustanDeNuevo) {
  VentanaPrueba v("frmPrueba");
  auto* t = v.anade<QTableView>("tdbExplotaciones");
  auto* m = new QStandardItemModel(2, 3, t);
  m->setHorizontalHeaderLabels({"Sigla", "Nombre", "Fax"});
  const QStringList siglas = {"EÑE", "WWW"};
  for (int f = 0; f < 2; ++f) {
    m->setData(m->index(f, 0), siglas[f]);
    m->setData(m->index(f, 1), QString("Ganadería %1").arg(f));
    m->setData(m->index(f, 2), "600000000");
  }
  t->setModel(m);
  t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  QFont pequena = t->font();
  pequena.setPointSize(5);
  t->setFont(pequena);
  // Fitted while the font is still the one it was built with, as windows do
  // when they load their rows before the load sequence.
  t->resizeColumnToContents(0);
  t->resizeColumnToContents(2);
  t->setColumnWidth(2, t->columnWidth(2) + 1);  // a width of the window's own: left alone
  const int propia = t->columnWidth(2);

  PantallaSimulada pantalla(QSize(1920, 1080));
  ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
  ASSERT_GT(t->font().pointSize(), 5);
  // The text with the margins the style leaves on each side of a cell.
  const int margenes = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
  const QFontMetrics fm(t->font());
  for (const QString& s : siglas) EXPECT_GE(t->columnWidth(0), fm.horizontalAdvance(s) + margenes) << s.toStdString();
  EXPECT_EQ(t->columnWidth(2), propia);
}

}  // namespace

namespace {

// Grids on screen with a column too narrow for its rows: it takes the room
// the others have to spare, whether the columns keep their shares of the
// grid or the last one fills the rest.
TEST(Legibilidad, ColumnaEstrechaTomaElSitioQueSobraAOtras) {
  PantallaSimulada pantalla(QSize(1024, 768));
  for (bool ultimaEstirada : {false, true}) {
    VentanaPrueba v("frmPrueba");
    auto* t = v.anade<QTableView>("gridDatos");
    auto* m = new QStandardItemModel(3, 3, t);
    m->setHorizontalHeaderLabels({"Código", "N. Identific.", "Comentarios"});
    for (int f = 0; f < 3; ++f) {
      m->setData(m->index(f, 0), "AAA 018 H 004");
      m->setData(m->index(f, 1), "ES0100000001234");
    }
    t->setModel(m);
    t->horizontalHeader()->setStretchLastSection(ultimaEstirada);
    for (int c = 0; c < 3; ++c) t->setColumnWidth(c, QList<int>{100, 30, 300}[c]);
    ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
    v->setWindowState(Qt::WindowNoState);
    v->resize(1000, 600);
    v->show();
    QApplication::processEvents();

    const int margenes = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const QFontMetrics fm(t->font());
    for (int c : {0, 1})
      EXPECT_GE(t->columnWidth(c), fm.horizontalAdvance(m->index(0, c).data().toString()) + margenes)
          << "column " << c << (ultimaEstirada ? " (last one stretched)" : "");
    EXPECT_LE(t->columnWidth(0) + t->columnWidth(1) + t->columnWidth(2), t->viewport()->width())
        << "the grid needs no sideways scrolling";
  }
}

}  // namespace
