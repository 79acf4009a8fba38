// Every window that saves by its own key (Enter, or a Ctrl+letter) stores the
// date just typed into its date box, however many windows were built and
// typed into before it, and refuses an impossible one aloud, storing nothing.
//
// The windows are found from the registry: each is built with its date boxes
// set to dates nobody uses, and each key is pressed in each box; a key whose
// save stores the box's date is a save of that box. Then the date is typed
// key by key and the same key pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iostream>

#include "animals/Rebano.h"
#include "movements/MarcoSalida.h"
#include "movements/frmAnadirCompra.h"
#include "movements/frmAnadirTraslado.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"
#include "support/Barrido.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

constexpr int kPartes = 8;

struct Tecla {
  int tecla;
  Qt::KeyboardModifiers mods;
  QString nombre() const {
    if (tecla == Qt::Key_Return) return QStringLiteral("Enter");
    return QStringLiteral("Ctrl+") + QChar(u'A' + (tecla - Qt::Key_A));
  }
};

QList<Tecla> teclas() {
  QList<Tecla> t{{Qt::Key_Return, Qt::NoModifier}};
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) t.append({k, Qt::ControlModifier});
  return t;
}

// The date boxes the user can type into, in a stable order.
QList<QDateEdit*> cajas(QWidget* v) {
  QList<QDateEdit*> r;
  for (QDateEdit* c : v->findChildren<QDateEdit*>())
    if (c->isVisible() && c->isEnabled() && !c->isReadOnly()) r << c;
  return r;
}

// A date no row of the test data holds, one per box.
QDate marca(int i) { return QDate(2025, 5, 3).addDays(7 * i); }

QSet<QString> lineas(const QString& volcado) {
  const QStringList l = volcado.split(QLatin1Char('\n'));
  return QSet<QString>(l.begin(), l.end());
}

// The rows a key added or changed.
QString nuevas(const QString& antes, const QString& despues) {
  const QSet<QString> a = lineas(antes);
  QStringList r;
  for (const QString& l : despues.split(QLatin1Char('\n')))
    if (!a.contains(l)) r << l;
  return r.join(QLatin1Char('\n'));
}

// What the opener of a window does before the user types: the properties it
// sets, the rows it puts the window on; the questions of the save answered Yes.
struct Preparacion {
  std::function<void(QWidget*)> antes, despues;
  int si = 0;
};

prueba::DialogosGuion* elGuion = nullptr;
QHash<QString, Preparacion>& preparaciones() {
  static QHash<QString, Preparacion> p;
  return p;
}

QWidget* abre(const QString& nombre) {
  QPointer<QWidget> v = forms::crea(nombre);
  if (!v) return nullptr;
  const Preparacion p = preparaciones().value(nombre);
  if (p.antes) p.antes(v);
  v->show();
  v->activateWindow();
  for (int i = 0; i < 3 && v; ++i) QApplication::processEvents();
  if (v && v->isVisible()) (void)QTest::qWaitForWindowActive(v, 200);
  if (v && p.despues) p.despues(v);
  elGuion->respuestas.clear();
  for (int i = 0; i < p.si; ++i) elGuion->respuestas.push_back(dlg::Respuesta::Si);
  return v && v->isVisible() ? v.data() : nullptr;
}

// The first candidate of an exit window made current.
void primerCandidato(QWidget* w) {
  auto* m = qobject_cast<movements::MarcoSalida*>(w);
  movements::PonFila(m->gridCompras(), 0);
}

// Data for the windows that save only with something chosen: an own farm
// holding the herd's animals, a purchase, a sanitary control, a
// slaughterhouse.
void preparaDatos(db::Database& bd, const prueba::Rebano& r) {
  const qint64 finca = bd.insert(
      "T_EXPLOTACIONES",
      {{"NumExplotacion", "ES100"}, {"Nombre", "Dehesa"}, {"Sigla", "AAA"}, {"Propia", true}, {"A_Ganaderias", r.A}});
  bd.execute("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Ganaderias = ?", {finca, r.A});
  bd.insert(
      "T_EXPLOTACIONES",
      {{"NumExplotacion", "ES200"}, {"Nombre", "Monte"}, {"Sigla", "AAA"}, {"Propia", true}, {"A_Ganaderias", r.A}});
  bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2000-01-01'");
  // born before the dates typed
  bd.execute("UPDATE T_FICHAS SET FechaNacimiento = '2020-01-01' WHERE FechaNacimiento > '2020-01-01'");
  const qint64 compra = bd.insert("T_GRUPOS_COMPRA", {{"FechaCompra", QDate(2024, 6, 1)}, {"Sigla", "BBB"}});
  bd.insert(
      "T_EJEMPLARES_GRUPO_COMPRA",
      {{"A_Grupos_Compra", compra}, {"A_Fichas", r.id.value("HIJO")}, {"PrecioPesetas", 1000}, {"PrecioEuros", 10}});
  const qint64 control = bd.insert("T_GRUPOS_SANEAMIENTO", {{"A_GANADERIAS", r.A},
                                                            {"FechaTratamiento", QDate(2022, 1, 1)},
                                                            {"TipoTratamiento", "DESPARASITACION"},
                                                            {"tiposaneamiento", "D"}});
  bd.insert("T_MATADEROS", {{"NOMBRE", "Matadero"}, {"NUMEXPLOTACION", "ES900"}});
  auto& p = preparaciones();
  p["frmAnadirCompra"] = {{},
                          [](QWidget* w) {
                            auto* c = qobject_cast<frmAnadirCompra*>(w);
                            c->gridCompras()->setCurrentIndex(c->gridCompras()->model()->index(0, 0));
                            prueba::pulsa(w, "btnModificar");
                          },
                          5};
  p["frmDesparasitodoAcc"] = {[control](QWidget* w) {
                                w->setProperty("IdControl", static_cast<int>(control));
                                w->setProperty("TipoDes", QStringLiteral("DESPARASITACION"));
                                w->setProperty("fecha", QDate(2022, 1, 1));
                              },
                              {},
                              5};
  p["frmBajaMuertes"] = {{},
                         [](QWidget* w) {
                           prueba::control<QComboBox>(w, "Combo_Causa_Muertes")->setCurrentIndex(1);
                           primerCandidato(w);
                           prueba::pulsa(w, "cmdIncluir");
                           qobject_cast<movements::MarcoSalida*>(w)->seleccionaElegido(0);
                           prueba::control(w, "txtDocumSanitario")->setText("G9");
                         },
                         5};
  // each time from the first farm, where the earlier saves took them from
  p["frmAnadirTraslado"] = {
      [&bd, finca, herd = r.A](QWidget* w) {
        bd.execute("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Ganaderias = ?", {finca, herd});
        w->setProperty("TrasladoBaja", true);
      },
      [](QWidget* w) {
        forms::alAbrirModal([](QWidget* c) {
          QTableView* g = qobject_cast<frmSelProcedenciaDestino*>(c)->gridExplotaciones();
          // the other farm
          int f = 0;
          while (f + 1 < g->model()->rowCount() && g->model()->index(f, 0).data().toString() == QLatin1String("ES100"))
            ++f;
          QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(f, 0)).center());
          prueba::pulsa(c, "cmdSalir");
        });
        prueba::pulsa(w, "cmdfrmSelecProcedencia");
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 200);
        prueba::control(w, "txtDocumSanitario")->setText("G7");
        auto* t = qobject_cast<frmAnadirTraslado*>(w);
        movements::PonFila(t->gridCompras(), 0);
        t->gridCompras_DblClick();
      },
      5};
  p["frmBajaSacrificio"] = {{},
                            [](QWidget* w) {
                              primerCandidato(w);
                              auto* g = qobject_cast<movements::MarcoSalida*>(w)->gridCompras();
                              g->setFocus();
                              QTest::keyClick(g, Qt::Key_Return);
                              prueba::control<QComboBox>(w, "Combo_Mataderos")->setCurrentIndex(0);
                              prueba::control(w, "txtDocumSanitario")->setText("G9");
                            },
                            5};
}

void acaba() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  prueba::cierraVentanas();
}

struct Guardado {
  QString ventana;
  Tecla tecla;
  int caja;
};

struct Partes : ::testing::TestWithParam<int> {};

TEST_P(Partes, CadaVentanaGuardaLaFechaTecleadaConSuTecla) {
  prueba::Barrido barrido;
  prueba::GuionDialogos& guion = barrido.guion();
  db::Database& bd = barrido.bd();
  elGuion = &*guion;
  preparaDatos(bd, barrido.rebano());
  const QStringList nombres = barrido.nombres();
  ASSERT_GT(nombres.size(), 100);

  // Which key of which window saves which of its date boxes.
  QList<Guardado> guardados;
  for (int n = GetParam(); n < nombres.size(); n += kPartes) {
    const QString& nombre = nombres[n];
    QWidget* v = abre(nombre);
    const int numCajas = v ? static_cast<int>(cajas(v).size()) : 0;
    acaba();
    for (int i = 0; i < numCajas; ++i) {
      for (const Tecla& t : teclas()) {
        QPointer<QWidget> w = abre(nombre);
        if (!w) break;
        const QList<QDateEdit*> cs = cajas(w);
        if (i >= cs.size()) {
          acaba();
          break;
        }
        for (int j = 0; j < cs.size(); ++j) cs[j]->setDate(marca(j));
        cs[i]->setFocus(Qt::TabFocusReason);
        const QString antes = prueba::volcado(bd);
        QTest::keyClick(cs[i], static_cast<Qt::Key>(t.tecla), t.mods);
        acaba();
        if (nuevas(antes, prueba::volcado(bd)).contains(db::fechaIso(marca(i)))) guardados.append({nombre, t, i});
      }
    }
  }

  QStringList fallos;
  // A window its opener prepares saves by some key (else the preparation is
  // stale, and the test would not try it).
  for (int n = GetParam(); n < nombres.size(); n += kPartes)
    if (preparaciones().contains(nombres[n]) &&
        std::none_of(guardados.begin(), guardados.end(), [&](const Guardado& s) { return s.ventana == nombres[n]; }))
      fallos << nombres[n] + QStringLiteral(": ninguna tecla guarda su fecha");
  for (const Guardado& s : guardados) {
    const QString que = QStringLiteral("%1, caja %2, %3").arg(s.ventana).arg(s.caja).arg(s.tecla.nombre());
    for (int vez = 0; vez < 2; ++vez) {
      QWidget* w = abre(s.ventana);
      if (!w) {
        fallos << que + QStringLiteral(": no se abre");
        break;
      }
      QDateEdit* c = cajas(w).value(s.caja);
      prueba::tecleaFecha(c, vez == 0 ? QStringLiteral("10/03/2021") : QStringLiteral("31/04/2024"));
      const QString antes = prueba::volcado(bd);
      const qsizetype mensajes = guion->llamadas.size();
      QTest::keyClick(c, static_cast<Qt::Key>(s.tecla.tecla), s.tecla.mods);
      acaba();
      const QString escrito = nuevas(antes, prueba::volcado(bd));
      if (vez == 0 && !escrito.contains(QStringLiteral("2021-03-10")))
        fallos << que + QStringLiteral(": tecleado 10/03/2021, guardado:\n") + escrito;
      if (vez == 1) {
        if (!escrito.isEmpty()) fallos << que + QStringLiteral(": tecleado 31/04/2024, guardado:\n") + escrito;
        bool avisado = false;
        for (qsizetype m = mensajes; m < static_cast<qsizetype>(guion->llamadas.size()); ++m)
          avisado = avisado || guion->llamadas[static_cast<size_t>(m)].texto.contains(QStringLiteral("31/04/2024"));
        if (!avisado) fallos << que + QStringLiteral(": 31/04/2024 sin aviso");
      }
    }
  }
  QStringList vistos;
  for (const Guardado& s : guardados) vistos << s.ventana + QLatin1Char(' ') + s.tecla.nombre();
  std::cout << "guardados: " << vistos.join(QStringLiteral(", ")).toStdString() << "\n";
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Registro, Partes, ::testing::Range(0, kPartes));

}  // namespace
