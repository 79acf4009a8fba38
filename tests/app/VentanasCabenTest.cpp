// Every window of the program on the common small screens: no window larger
// than the screen, no control outside its window or its frame, no text of a
// label, button, option or list cut short, no body that scrolls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "platform/Formularios.h"
#include "support/Barrido.h"
#include "support/Ventanas.h"

namespace {

QSize util(QSize pantalla) { return prueba::Barrido::util(pantalla); }

QString sinAtajo(QString t) {
  t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

// The width the control's text lacks (0 or less: it reads whole).
int faltaTexto(QWidget* w) {
  QStyle* s = w->style();
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty() || l->wordWrap()) return 0;
    return l->minimumSizeHint().width() - l->width();
  }
  // The text against the part of the control the style draws it in.
  if (auto* b = qobject_cast<QCheckBox*>(w)) {
    if (b->text().isEmpty()) return 0;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect r = s->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
    return b->fontMetrics().horizontalAdvance(sinAtajo(b->text())) - r.width();
  }
  if (auto* b = qobject_cast<QRadioButton*>(w)) {
    if (b->text().isEmpty()) return 0;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect r = s->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    return b->fontMetrics().horizontalAdvance(sinAtajo(b->text())) - r.width();
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    if (b->text().isEmpty()) return 0;
    QStyleOptionButton o;
    o.initFrom(b);
    o.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    int ancho = b->fontMetrics().horizontalAdvance(sinAtajo(b->text()));
    if (!b->icon().isNull()) ancho += b->iconSize().width() + 4;
    if (b->menu()) ancho += s->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, b);
    return ancho - s->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable() || c->currentText().isEmpty()) return 0;
    QStyleOptionComboBox o;
    o.initFrom(c);
    int ancho = c->fontMetrics().horizontalAdvance(c->currentText());
    if (!c->itemIcon(c->currentIndex()).isNull()) ancho += c->iconSize().width() + 4;
    return ancho - s->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return 0;
    return g->fontMetrics().horizontalAdvance(sinAtajo(g->title())) + 16 - g->width();
  }
  return 0;
}

// A page or a picture inside a viewer that scrolls.
bool enVisor(QWidget* w, QWidget* ventana) {
  for (QWidget* p = w; p && p != ventana; p = p->parentWidget()) {
    auto* a = qobject_cast<QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
    if (a && a->widget() == p && !p->findChild<QWidget*>()) return true;
  }
  return false;
}

// What the user of that screen cannot read or reach in the window.
QStringList defectos(QWidget* v, QSize pantalla) {
  QStringList d;
  const QSize u = util(pantalla);
  if (v->width() > u.width() || v->height() > u.height())
    d << QStringLiteral("la ventana mide %1x%2").arg(v->width()).arg(v->height());
  for (QWidget* w : v->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(v) || w->objectName().startsWith(QLatin1String("qt_")) || prueba::dentroDeVista(w, v))
      continue;
    // A scrolled body of controls; a page or a picture shown at its size
    // scrolls as a viewer does.
    if (auto* a = qobject_cast<QScrollArea*>(w); a && a->widget() && a->widget()->findChild<QWidget*>()) {
      if (a->horizontalScrollBar()->isVisible() || a->verticalScrollBar()->isVisible())
        d << prueba::nombreControl(w) + QStringLiteral(" se desplaza");
    }
    const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
    QWidget* padre = w->parentWidget();
    // A scrolled body is as large as it asks; its scroll bars tell.
    auto* area = padre ? qobject_cast<QAbstractScrollArea*>(padre->parentWidget()) : nullptr;
    const bool enCuerpo = area && area->viewport() == padre;
    if (enVisor(w, v)) continue;
    if (!v->rect().contains(r))
      d << prueba::nombreControl(w) + QStringLiteral(" fuera de la ventana");
    else if (padre && padre != v && !enCuerpo && !QRect(QPoint(0, 0), padre->size()).contains(w->geometry()))
      d << prueba::nombreControl(w) + QStringLiteral(" fuera de ") + prueba::nombreControl(padre);
    if (const int falta = faltaTexto(w); falta > 0)
      d << prueba::nombreControl(w) + QStringLiteral(" cortado (le faltan %1 px)").arg(falta);
  }
  return d;
}

// Data that shows every button a window can have: the genealogical report
// of every animal, with its table for Excel.
void preparaDatos(db::Database& bd) {
  using namespace genealogy::datosgen;
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 1"));
  DefinicionDatosGen::escribeEnCurso(
      bd, {{QStringLiteral("Nombre"), QStringLiteral("t_fichas.nombre"), 2000},
           {QStringLiteral("Sexo"), QStringLiteral("t_fichas.sexo"), 600}},
      PreguntasFiltro{});
  frmInformeDatosGenealogicos::propiedades().idInforme = -1;
  frmInformeDatosGenealogicos::propiedades().nombreInforme = QStringLiteral("Prueba");
}

// What the program does to a window before it shows it.
void llena(QWidget* v) {
  if (auto* r = qobject_cast<frmInformeDatosGenealogicos*>(v)) {
    ASSERT_TRUE(r->carga());
    ASSERT_FALSE(r->documento().titulosExcel().isEmpty());
  }
}

struct Pantallas : ::testing::TestWithParam<QSize> {};

void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

TEST_P(Pantallas, CadaVentanaCabeYSeLee) {
  const QSize pantalla = GetParam();
  prueba::Barrido barrido(pantalla);
  preparaDatos(barrido.bd());
  const QStringList nombres = barrido.nombres();
  ASSERT_GT(nombres.size(), 100);
  QStringList fallos;
  int vistas = 0;
  for (const QString& nombre : nombres) {
    // A window that closes itself on load (nothing to show) has nothing to read.
    const QPointer<QWidget> v = barrido.muestra(nombre, llena);
    if (v && v->isVisible()) {
      ++vistas;
      // A report viewer still laying out its pages may have just changed a
      // text: let the layouts catch up before measuring.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (const QString& d : defectos(v, pantalla)) fallos << nombre + QStringLiteral(": ") + d;
    }
    prueba::cierraVentanas();
  }
  // A few windows close at once with nothing to show (no animal chosen,
  // no rows); nearly all are looked at.
  EXPECT_GE(vistas * 10, nombres.size() * 9);
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Comunes, Pantallas, ::testing::Values(QSize(1024, 768), QSize(1366, 768)));

}  // namespace
