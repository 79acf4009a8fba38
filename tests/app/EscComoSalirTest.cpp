// Esc does what a window's "Salir" does: in every window whose Salir asks
// before leaving, Esc asks the same, wherever the focus is, and No keeps
// the window open. In an entry or edit state Esc does what its Cancelar does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "lookup/frmCausasVacaVacia.h"
#include "lookup/frmResenas.h"
#include "lookup/frmTrofeos.h"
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

// Esc after an entry is started leaves only that state: the window stays
// open, nothing typed is stored; a second Esc, browsing, leaves as Salir.
TEST(EscComoSalir, EnUnaEntradaEscHaceLoQueSuCancelar) {
  struct Caso {
    const char* ventana;
    const char* entra;     // the button that starts the entry
    const char* enCurso;   // shown only while the entry lasts (its Cancelar)
    const char* tabla;     // left as it was
    std::function<void(db::Database&)> datos = {};
  };
  // opened by the auxiliary-files menu itself, not by name
  const auto crea = [](const char* nombre, forms::Crea c) { forms::registra(QString::fromLatin1(nombre), c); };
  const std::vector<Caso> casos = {
      {"frmAnadirCompra", "btnAnadir", "btnCancelar", "T_GRUPOS_COMPRA"},
      {"frmAnadirCompra", "btnModificar", "btnCancelar", "T_GRUPOS_COMPRA",
       [](db::Database& bd) { bd.insert("T_GRUPOS_COMPRA", {{"Sigla", "OTR"}}); }},
      {"frmEditarVenta", "btnModificar", "btnCancelar", "T_GRUPOS_VENTA",
       [](db::Database& bd) { bd.insert("T_GRUPOS_VENTA", {{"Sigla", "OTR"}}); }},
      {"frmEmpresarios", "cmdAnadir", "btnCancelar", "T_EMPRESARIOS"},
      {"frmRepresentantes", "cmdAnadir", "btnCancelar", "T_REPRESENTANTES"},
      {"frmCausasVacaVacia", "cmdAnadir", "cmdCancelar", "T_CAUSAS_VACA_VACIA"},
      {"frmCaracteristicas", "cmdAnadir_A", "cmdCancelar", "T_APARTADOS"},
      {"frmPuntuacionesTienta", "cmdAlta", "cmdCancelarTipos", "T_TIPOS_PUNTUACIONES_TIENTA"},
      {"frmTrofeos", "cmdAlta", "cmdCancelar", "T_TROFEOS_TORO"},
      {"frmResenas", "cmdAlta", "pctControles", "T_RESENAS"},
  };
  QStringList fallos;
  for (const Caso& c : casos) {
    prueba::Barrido barrido({1024, 768});
    crea("frmCausasVacaVacia", [] { return new frmCausasVacaVacia; });
    crea("frmTrofeos", [] { return new frmTrofeos; });
    crea("frmResenas", [] { return new frmResenas; });
    if (c.datos) c.datos(barrido.bd());
    const QString nombre = QString::fromLatin1(c.ventana) + " " + c.entra;
    QPointer<QWidget> v = abre(barrido, c.ventana);
    if (!v) {
      fallos << nombre + ": no abre";
      continue;
    }
    auto* enCurso = v->findChild<QWidget*>(QString::fromLatin1(c.enCurso));
    auto* entra = v->findChild<QPushButton*>(QString::fromLatin1(c.entra));
    if (!enCurso || !entra || enCurso->isVisible()) {
      fallos << nombre + ": sin su entrada";
      prueba::cierraVentanas();
      continue;
    }
    const QString sql = QStringLiteral("SELECT * FROM ") + c.tabla;
    const auto antes = barrido.bd().snapshot(sql).filas();
    entra->click();
    QApplication::processEvents();
    // something typed where the entry put the focus, or in its first box
    QWidget* caja = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(caja) || !caja->isEnabled())
      for (QWidget* w : prueba::controlesDeTab(v, false))
        if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly()) {
          caja = l;
          break;
        }
    if (!enCurso->isVisible() || !qobject_cast<QLineEdit*>(caja)) {
      fallos << nombre + ": la entrada no empieza";
      prueba::cierraVentanas();
      continue;
    }
    caja->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(caja, "ZQ");
    QTest::keyClick(caja, Qt::Key_Escape);
    QApplication::processEvents();
    if (!v || !v->isVisible())
      fallos << nombre + ": Esc cierra la ventana";
    else if (enCurso->isVisible())
      fallos << nombre + ": Esc no deja la entrada";
    else if (barrido.bd().snapshot(sql).filas() != antes)
      fallos << nombre + ": Esc graba";
    else {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v.data(), Qt::Key_Escape);
      QApplication::processEvents();
      if (v && v->isVisible()) fallos << nombre + ": Esc, tras la entrada, no sale";
    }
    prueba::cierraVentanas();
  }
  for (const char* n : {"frmCausasVacaVacia", "frmTrofeos", "frmResenas"}) forms::olvidaRegistro(QString::fromLatin1(n));
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
