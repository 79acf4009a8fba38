// The animal card on the common screens: list and detail side by side
// without scrolling where they can fit, the large-screen look kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include "Rebano.h"
#include "animals/Ventanas.h"
#include "animals/frmFichas.h"
#include "support/Ventanas.h"
#include "ui/Apariencia.h"

namespace {

// What a maximised window gets: the screen less a 40-pixel taskbar and a
// 30-pixel title bar.
QSize util(QSize pantalla) { return pantalla - QSize(0, 70); }

struct Pantalla {
  QSize tamano;
  bool desplazaAncho, desplazaAlto;
};

void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.tamano.width() << "x" << p.tamano.height(); }

struct FichasPantalla : ::testing::TestWithParam<Pantalla> {
  prueba::Carpeta carpeta;
  prueba::Rebano r{carpeta.bd()};
  prueba::GuionDialogos guion;
  frmFichas* f = nullptr;

  void abre(QSize pantalla) {
    animals::RegistraVentanas();
    ui::SimulaPantalla(pantalla);
    f = new frmFichas;
    f->show();
    f->setWindowState(Qt::WindowNoState);
    f->resize(util(pantalla));
    QApplication::processEvents();
    ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
    QApplication::processEvents();
  }
  void TearDown() override {
    prueba::cierraVentanas();
    ui::SimulaPantalla({});
  }
  QScrollArea* cuerpo() const { return f->findChild<QScrollArea*>(QStringLiteral("scrCuerpo")); }
  // The named controls of the detail panel on show that stick out of the window.
  QStringList fuera() const {
    QStringList n;
    for (const char* panel : {"fraDatos", "fraGenealogia", "SSTab1", "gridCaracteristicas"}) {
      auto* p = f->findChild<QWidget*>(QString::fromLatin1(panel));
      QList<QWidget*> controles = p->findChildren<QWidget*>();
      controles << p;
      for (QWidget* w : controles) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(f))
          continue;
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        if (!f->rect().contains(r)) n << w->objectName();
      }
    }
    return n;
  }
};

TEST_P(FichasPantalla, DetalleALaVistaSinDesplazar) {
  const Pantalla& p = GetParam();
  abre(p.tamano);
  EXPECT_EQ(cuerpo()->horizontalScrollBar()->isVisible(), p.desplazaAncho);
  EXPECT_EQ(cuerpo()->verticalScrollBar()->isVisible(), p.desplazaAlto);
  if (!p.desplazaAncho && !p.desplazaAlto) {
    EXPECT_EQ(fuera(), QStringList());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FichasPantalla,
                         ::testing::Values(Pantalla{{1366, 768}, false, false}, Pantalla{{1280, 800}, false, false},
                                           Pantalla{{1920, 1080}, false, false}, Pantalla{{1440, 900}, false, false},
                                           Pantalla{{1024, 768}, false, false}));

// On the laptop screen a name search in a long list leaves the animal found
// on the screen, not only inside the list below the screen's edge, and the
// count and "Quitar Filtros" within reach; also with a marking text shown.
TEST_F(FichasPantalla, BuscadoALaVistaEnPantallaDePortatil) {
  db::Database& bd = carpeta.bd();
  bd.insert("T_RESENAS", {{"codResena", "CR"}, {"Desc_M", "CÁRDENO"}, {"Desc_H", "CÁRDENA"}});
  for (int i = 0; i < 120; ++i)
    r.ficha(bd, QString("TORO%1").arg(i, 3, 10, QLatin1Char('0')), r.A, "M", {2020, 1, 1}, QString::number(100 + i));
  bd.execute("UPDATE T_FICHAS SET Resena = 'CR'");
  abre({1366, 768});
  auto* nombre = prueba::control(f, "txtBuscaNombre");
  for (const char* buscado : {"TORO110", "TORO050", "TORO119"}) {
    nombre->setText(buscado);
    emit nombre->returnPressed();
    QApplication::processEvents();
    ASSERT_EQ(f->campoActual("nombre").toString(), buscado);
    auto* grid = prueba::control<QTableView>(f, "gridFichas");
    const QRect fila = grid->visualRect(grid->currentIndex());
    EXPECT_TRUE(grid->viewport()->rect().contains(fila)) << buscado;
    EXPECT_TRUE(f->rect().contains(QRect(grid->viewport()->mapTo(f, fila.topLeft()), fila.size()))) << buscado;
  }
  for (const char* n : {"btnQuitarFiltros", "lblNumero"}) {
    auto* w = prueba::control<QWidget>(f, n);
    EXPECT_TRUE(f->rect().contains(QRect(w->mapTo(f, QPoint(0, 0)), w->size()))) << n;
  }
  EXPECT_FALSE(cuerpo()->verticalScrollBar()->isVisible());
}

// On a large screen the card keeps its tall buttons and its list/detail
// shares; made small it tightens, and enlarged again it is as before.
TEST_F(FichasPantalla, GrandeComoSiempreYCompactaSoloSiFalta) {
  abre({1920, 1080});
  auto* alta = f->findChild<QPushButton*>(QStringLiteral("btnAlta"));
  auto* padre = f->findChild<QPushButton*>(QStringLiteral("btnPadre"));
  auto* lista = f->findChild<QWidget*>(QStringLiteral("gridFichas"));
  auto* datos = f->findChild<QWidget*>(QStringLiteral("fraDatos"));
  auto mira = [&](int altoBoton) {
    QApplication::processEvents();
    EXPECT_EQ(alta->height(), altoBoton);
    EXPECT_EQ(padre->height(), altoBoton);
    EXPECT_EQ(padre->width(), 36);
  };
  mira(30);
  EXPECT_NEAR(double(lista->width()) / (lista->width() + datos->width()), 0.62, 0.01);
  f->resize(util({1366, 768}));
  mira(alta->sizeHint().height());
  EXPECT_LT(alta->height(), 30);
  f->resize(util({1920, 1080}));
  mira(30);
  EXPECT_NEAR(double(lista->width()) / (lista->width() + datos->width()), 0.62, 0.01);
}

// On the common screen the score value list reads "Cualquiera" whole.
TEST_F(FichasPantalla, ListaDeValorLeeSuTexto) {
  abre({1366, 768});
  auto* valor = f->findChild<QComboBox*>(QStringLiteral("cmbValorPuntuacion"));
  ASSERT_EQ(valor->currentText(), "Cualquiera");
  QStyleOptionComboBox o;
  o.initFrom(valor);
  const QSize texto(valor->fontMetrics().horizontalAdvance(valor->currentText()), valor->fontMetrics().height());
  EXPECT_GE(valor->width(), valor->style()->sizeFromContents(QStyle::CT_ComboBox, &o, texto, valor).width());
}

}  // namespace
