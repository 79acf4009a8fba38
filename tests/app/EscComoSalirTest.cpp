// Esc does what a window's "Salir" does: in every window whose Salir asks
// before leaving, Esc asks the same, wherever the focus is, and No keeps
// the window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/Formularios.h"
#include "support/Barrido.h"
#include "support/Ventanas.h"

namespace {

// The window shown and active, as the breeder meets it; null when it
// closed itself on opening.
QPointer<QWidget> abre(const prueba::Barrido& barrido, const QString& nombre) {
  QPointer<QWidget> v = barrido.muestra(nombre);
  if (!v || !v->isVisible()) return nullptr;
  v->activateWindow();
  (void)QTest::qWaitFor([&] { return !v || QApplication::activeWindow() == v; }, 2000);
  return v && QApplication::activeWindow() == v ? v : nullptr;
}

QPushButton* salir(QWidget* v) {
  for (QPushButton* b : v->findChildren<QPushButton*>())
    if (b->window() == v && b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == "Salir")
      return b;
  return nullptr;
}

// The questions asked since the `desde`-th call.
QStringList preguntas(prueba::Barrido& barrido, size_t desde) {
  QStringList r;
  const auto& ll = barrido.guion()->llamadas;
  for (size_t i = desde; i < ll.size(); ++i)
    if (ll[i].botones == dlg::Botones::SiNo) r << ll[i].texto;
  return r;
}

TEST(EscComoSalir, DondeSalirPreguntaEscPreguntaLoMismo) {
  prueba::Barrido barrido({1024, 768});
  QStringList preguntan, fallos;
  for (const QString& nombre : barrido.nombres()) {
    QPointer<QWidget> v = abre(barrido, nombre);
    QPushButton* b = v ? salir(v) : nullptr;
    if (!b) {
      prueba::cierraVentanas();
      continue;
    }
    // Salir with the question answered No (nothing queued)
    size_t antes = barrido.guion()->llamadas.size();
    b->click();
    QApplication::processEvents();
    const QStringList pregunta = preguntas(barrido, antes);
    if (pregunta.isEmpty() || !v || !v->isVisible()) {
      prueba::cierraVentanas();
      continue;
    }
    preguntan << nombre;
    // Esc from where the focus stands, and from the first control
    QList<QWidget*> desde{QApplication::focusWidget()};
    if (const QList<QWidget*> c = prueba::controlesDeTab(v, true); !c.isEmpty()) desde << c.first();
    for (QWidget* f : desde) {
      if (!v || !f || f->window() != v) continue;
      f->setFocus(Qt::TabFocusReason);
      const QString control = prueba::nombreControl(f);
      antes = barrido.guion()->llamadas.size();
      QTest::keyClick(f, Qt::Key_Escape);
      QApplication::processEvents();
      if (!v || !v->isVisible())
        fallos << nombre + ": Esc cierra sin preguntar desde " + control;
      else if (preguntas(barrido, antes) != pregunta)
        fallos << nombre + ": Esc no pregunta lo que Salir desde " + control;
    }
    prueba::cierraVentanas();
  }
  EXPECT_GE(preguntan.size(), 2) << preguntan.join(' ').toStdString();
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
