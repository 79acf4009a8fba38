// Every window of the program by keys alone: it does not open on a button;
// one round of Tab from its first control reaches each control that is
// enabled and shown, leaving grids and text boxes on the way, and comes back
// to the first; where Enter moves on (every window listed as such), Enter
// from the first control reaches the last without opening or closing a
// window or leaving the focus where it was; a chooser's list takes Enter
// as its "Aceptar" and Esc as its "Salir"; an empty search box searches on
// Enter, or only moves on where it says why. The few windows that still fail
// are listed with the reason.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "genealogy/SelectorPareja.h"
#include "genealogy/frmEjemplaresGenerados.h"
#include "platform/Formularios.h"
#include "reproduction/frmDestete.h"
#include "support/Barrido.h"
#include "support/Ventanas.h"
#include "ui/ListaEleccion.h"
#include "ui/ReglaTeclado.h"
#include "ui/TeclasPrevias.h"

namespace {

// Windows whose round of Tab still misses, and why.
const QHash<QString, QString>& pendientes() {
  static const QHash<QString, QString> r = {};
  return r;
}

// What the breeder does first where the window asks for it before the round.
const QHash<QString, std::function<void(QWidget*)>>& antes() {
  static const QHash<QString, std::function<void(QWidget*)>> r = {
      // the sire's number sends the focus back to the dam's until a dam is
      // chosen: a calf of 2020 and the herd's cow number 12, typed and taken
      // by Enter
      {QStringLiteral("frmAnadirPartos"),
       [](QWidget* v) {
         prueba::control<QDateEdit>(v, "dtFechaNacimiento")->setDate(QDate(2020, 3, 1));
         auto* madre = prueba::control(v, "txtNumHembra");
         madre->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(madre, QStringLiteral("12"));
         QTest::keyClick(madre, Qt::Key_Return);
         QApplication::processEvents();
         EXPECT_FALSE(prueba::control<QLabel>(v, "lblNombreM")->text().isEmpty());
       }},
  };
  return r;
}

// The controls Tab should reach: enabled, shown, taking the focus by Tab,
// not standing in for another nor inside a view.
QList<QWidget*> alcanzables(QWidget* v) { return prueba::controlesDeTab(v, true); }

// A group of options is one stop of Tab, at its chosen one; the arrows move
// within it.
bool grupoVisto(QWidget* w, const QList<QWidget*>& vistos) {
  auto* o = qobject_cast<QRadioButton*>(w);
  if (!o) return false;
  for (QWidget* v : vistos) {
    auto* otra = qobject_cast<QRadioButton*>(v);
    if (!otra) continue;
    if (o->group() ? o->group() == otra->group()
                   : o->autoExclusive() && !otra->group() && otra->parentWidget() == o->parentWidget())
      return true;
  }
  return false;
}

// What one round of Tab from the first control misses ("" when none).
QString vuelta(QWidget* v) {
  const QList<QWidget*> todos = alcanzables(v);
  if (todos.size() < 2) return {};
  // a group of options is entered at its chosen one: the round starts elsewhere
  QWidget* primero = todos.first();
  for (QWidget* w : todos)
    if (!qobject_cast<QRadioButton*>(w)) {
      primero = w;
      break;
    }
  primero->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (QApplication::focusWidget() != primero)
    return QStringLiteral("no toma el foco en ") + prueba::nombreControl(primero);
  QList<QWidget*> vistos{primero};
  const int tope = static_cast<int>(todos.size()) * 3 + 10;
  for (int i = 0; i < tope; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != v)
      return QStringLiteral("Tab sale de la ventana tras ") + prueba::nombreControl(vistos.last());
    QTest::keyClick(f, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* ahora = QApplication::focusWidget();
    if (!ahora || ahora->window() != v)
      return QStringLiteral("Tab sale de la ventana desde ") + prueba::nombreControl(f);
    if (ahora == f) return QStringLiteral("Tab no sale de ") + prueba::nombreControl(f);
    if (ahora == primero) break;
    if (!vistos.contains(ahora)) vistos << ahora;
    if (i == tope - 1) return QStringLiteral("Tab no vuelve al primero");
  }
  QStringList faltan;
  for (QWidget* w : todos)
    if (!vistos.contains(w) && w->isVisible() && w->isEnabled() && !grupoVisto(w, vistos))
      faltan << prueba::nombreControl(w);
  return faltan.isEmpty() ? QString() : QStringLiteral("no llega a ") + faltan.join(QStringLiteral(", "));
}

// Opens every registered window in turn as the breeder would (what `antes`
// asks done first) and gives `prueba` each one shown; its answers that are
// not empty are the failures, one line a window.
QStringList recorre(const prueba::Barrido& barrido, const std::function<QString(QWidget*)>& prueba) {
  const QStringList nombres = barrido.nombres();
  EXPECT_GT(nombres.size(), 100);
  QStringList fallos;
  int vistas = 0;
  for (const QString& nombre : nombres) {
    QPointer<QWidget> v = forms::crea(nombre);
    if (!v) continue;
    // some close themselves as they open
    v->show();
    if (v) v->activateWindow();
    (void)QTest::qWaitFor([&] { return !v || QApplication::activeWindow() == v; }, 2000);
    for (int i = 0; i < 3 && v; ++i) QApplication::processEvents();
    if (v && v->isVisible() && QApplication::activeWindow() == v) {
      ++vistas;
      if (antes().contains(nombre)) antes().value(nombre)(v);
      const QString f = prueba(v);
      if (!f.isEmpty()) fallos << nombre + QStringLiteral(": ") + f;
    }
    prueba::cierraVentanas();
  }
  EXPECT_GE(vistas * 10, nombres.size() * 8);
  return fallos;
}

bool esBoton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }
// A button that closes its window, by its caption.
bool cierra(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  const QString t = b ? b->text().remove(QLatin1Char('&')).trimmed() : QString();
  return t == QLatin1String("Salir") || t == QLatin1String("X") || t == QLatin1String("Cancelar") ||
         t == QLatin1String("Cerrar");
}

TEST(ReglaTeclado, UnaVueltaDeTabLlegaATodoYVuelveAlPrimero) {
  const prueba::Barrido barrido({1024, 768});
  QStringList fallos = recorre(barrido, [](QWidget* v) {
    // where the focus stands as it opens
    QWidget* f = QApplication::focusWidget();
    const QList<QWidget*> todos = alcanzables(v);
    const auto hay = [&](bool (*que)(const QWidget*)) { return std::any_of(todos.cbegin(), todos.cend(), que); };
    if (f && ((esBoton(f) && hay([](const QWidget* w) { return !esBoton(w); })) ||
              (cierra(f) && hay([](const QWidget* w) { return !cierra(w); }))))
      return QStringLiteral("abre con el foco en ") + prueba::nombreControl(f);
    return vuelta(v);
  });
  for (auto it = pendientes().cbegin(); it != pendientes().cend(); ++it) {
    const auto fallo = std::find_if(fallos.begin(), fallos.end(),
                                    [&](const QString& f) { return f.startsWith(it.key() + QStringLiteral(": ")); });
    if (fallo == fallos.end())
      fallos << it.key() + QStringLiteral(": ya da la vuelta; sobra en la lista");
    else
      fallos.erase(fallo);
  }
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

// The windows open, the window's own one included.
int ventanasVisibles() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip) ++n;
  return n;
}

// The windows where Enter moves the focus on, as Tab does.
const QStringList& enterPasa() {
  static const QStringList r = {
      // lookup tables, herds, animals
      "frmEmpresarios", "frmAltaEjemplar", "frmSelecToro", "frmChapado", "frmResenaHerrado",
      // register book
      "frmMenuRegistro", "frmEditarConfRegistro",
      // characteristics, grading, genealogy, matings
      "frmHistoricoCaracteristicas", "frmHistoricoEditar", "frmCafApartado", "frmCafSubApartado",
      "frmCafCalificaciones", "frmEsquema", "frmNuevoEsquema", "frmimprimirarbol", "frmFiltrosGenealogico",
      "frmHembras", "frmMachos",
      // lots, calvings, weaning
      "frmLotes", "frmAnadirLote", "frmAnadirPartos", "frmDestete",
      // tientas
      "frmTientas", "frmTientasGrandes2", "frmTientasGrandes3", "frmLstToroSinTienta", "frmLstVacasSinTienta",
      "frmTientasGrande",
      // bullfights, encierros, exits, purchases, transfers
      "frmAnadirToroLidia", "frmEncierros", "frmBajaMuertes", "frmEditarVenta", "frmAnadirCompra",
      "frmAnadirTraslado",
      // herd-book documents: selections, header data and work lists
      "frmDocumGL2", "frmDatosGL1", "frmConfGL3", "frmConfGL5", "frmConfSOL3", "frmWorkGL4", "frmWorkSol4",
      "frmDocumGL2Asociacion", "frmConfGL3Asociacion", "frmWorkGL4Asociacion", "frmDatosLG1Asociacion",
      "frmDocumGL2Agrupacion", "frmConfGL3Agrupacion", "frmDatosLG1", "frmDocumSOL1Agrupacion",
      "frmConfGL5Agrupacion", "frmDatosLG1_BEXAL", "frmConfGL3_BEXAL", "frmWorkLG4_BEXAL",
      // report dialogs
      "frmNFuegoLibres", "frmPiramideOpciones", "frmInfRegistroOpciones", "frmFechaSubvencion",
      "frmMuestraFichasIndividual", "frmFiltroFichas"};
  return r;
}

// Multi-line boxes where Enter stays a line break of the text.
bool guardaSalto(const QWidget* v, const QWidget* w) {
  return v->objectName() == QLatin1String("frmAltaEjemplar") && w->objectName() == QLatin1String("txtObservaciones");
}

// What one walk of Enter from the first control misses ("" when none): it
// moves on from every control, buttons, tick boxes and search boxes too,
// without opening or closing a window, and never leaves the focus where it
// was twice in a row. A list takes Enter for a row of its own: it is passed
// by Tab.
QString vueltaDeEnter(QWidget* v) {
  const QList<QWidget*> todos = alcanzables(v);
  if (todos.size() < 2) return {};
  QWidget* primero = todos.first();
  primero->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (QApplication::focusWidget() != primero) return {};  // told by the round of Tab
  const int abiertas = ventanasVisibles();
  const qsizetype modales = forms::modalesAbiertas().size();
  QList<QWidget*> vistos{primero};
  const int tope = static_cast<int>(todos.size()) * 3 + 10;
  for (int i = 0; i < tope; ++i) {
    QWidget* f = QApplication::focusWidget();
    const QString desde = prueba::nombreControl(f);
    const bool propia = qobject_cast<QAbstractItemView*>(f) || guardaSalto(v, f);
    QWidget* ahora = nullptr;
    for (int vez = 0; vez < 2 && (!ahora || ahora == f); ++vez) {
      QTest::keyClick(f, propia ? Qt::Key_Tab : Qt::Key_Return);
      QApplication::processEvents();
      if (!v || !v->isVisible()) return QStringLiteral("Enter cierra la ventana desde ") + desde;
      if (forms::modalesAbiertas().size() != modales || ventanasVisibles() != abiertas)
        return QStringLiteral("Enter abre una ventana desde ") + desde;
      ahora = QApplication::focusWidget();
      if (!ahora || ahora->window() != v) return QStringLiteral("Enter sale de la ventana desde ") + desde;
    }
    if (ahora == f) return QStringLiteral("Enter deja el foco en ") + desde;
    if (vistos.contains(ahora) && ahora != primero) {
      // sent back to a control already passed: on by Tab from where it was
      f->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f, Qt::Key_Tab);
      QApplication::processEvents();
      ahora = QApplication::focusWidget();
      if (!ahora || ahora->window() != v) return QStringLiteral("Tab sale de la ventana desde ") + desde;
    }
    if (ahora == primero || ahora == todos.last()) return {};
    if (!vistos.contains(ahora)) vistos << ahora;
  }
  return QStringLiteral("Enter no llega al ultimo");
}

TEST(ReglaTeclado, DondeEnterPasaLlegaAlUltimoSinAbrirNiCerrar) {
  prueba::Barrido barrido({1024, 768});
  // a farm of the herd, without which the visit request closes as it opens
  barrido.bd().insert("T_EXPLOTACIONES", {{"A_Ganaderias", barrido.rebano().A},
                                          {"Nombre", "La Dehesa"},
                                          {"NumExplotacion", "ES41001000001"},
                                          {"Propia", 1}});
  QStringList mostradas, conEnter;
  QStringList fallos = recorre(barrido, [&](QWidget* v) {
    mostradas << v->objectName();
    if (!ui::EnterEsTab(v)) return QString();
    conEnter << v->objectName();
    return vueltaDeEnter(v);
  });
  for (const QString& n : enterPasa()) {
    if (!mostradas.contains(n))
      fallos << n + QStringLiteral(": no se muestra por su nombre");
    else if (!conEnter.contains(n))
      fallos << n + QStringLiteral(": Enter no pasa al siguiente");
  }
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

// A chooser: one list of choices with rows, an "Aceptar" (or "Seleccionar")
// and a "Salir". Null members when the window is not one.
struct Eleccion {
  QAbstractItemView* lista = nullptr;
  QPushButton* aceptar = nullptr;
  QPushButton* salir = nullptr;
};
Eleccion eleccion(QWidget* v) {
  Eleccion e;
  QList<QAbstractItemView*> listas;
  for (QAbstractItemView* l : v->findChildren<QAbstractItemView*>())
    if (l->window() == v && l->isVisible() && l->isEnabled() && (l->focusPolicy() & Qt::TabFocus) && l->model() &&
        l->model()->rowCount() > 0 && !ui::RejillaEscrita(l) && !qobject_cast<ui::ListaEleccion*>(l))
      listas << l;
  for (QPushButton* b : v->findChildren<QPushButton*>()) {
    if (!b->isVisible() || !b->isEnabled() || b->window() != v) continue;
    const QString t = b->text().remove(QLatin1Char('&'));
    if (t == QLatin1String("Aceptar") || t == QLatin1String("Seleccionar")) e.aceptar = e.aceptar ? e.aceptar : b;
    if (t == QLatin1String("Salir")) e.salir = e.salir ? e.salir : b;
  }
  if (listas.size() == 1 && e.aceptar && e.salir) e.lista = listas.first();
  return e;
}

// Windows with one list, an "Aceptar" and a "Salir" that are not choosers,
// and why.
const QHash<QString, QString>& noEleccion() {
  static const QString marca = QStringLiteral("its list marks rows; Aceptar takes the marked ones");
  static const QString documento = QStringLiteral("a document's data; the list is one of its fields");
  static const QHash<QString, QString> r = {
      {QStringLiteral("frmAnadirFoto"), QStringLiteral("Enter in the folder list opens the folder")},
      {QStringLiteral("frmBajaMuertes"), QStringLiteral("Enter on a candidate adds it to the chosen list")},
      {QStringLiteral("frmBajaSacrificio"), QStringLiteral("Enter on a candidate adds it to the chosen list")},
      {QStringLiteral("frmBrucelosisMultiple"), marca},
      {QStringLiteral("frmLeucosisMultiple"), marca},
      {QStringLiteral("frmPerineumoniaMultiple"), marca},
      {QStringLiteral("frmTuberculosisMultiple"), marca},
      {QStringLiteral("frmOpcCtrlSanitario"), marca},
      {QStringLiteral("frmEjemplaresCompra"), marca},
      {QStringLiteral("frmSelecVacaLote"), marca},
      {QStringLiteral("frmCausasBaja"), QStringLiteral("a table's editor: Aceptar stores the boxes")},
      {QStringLiteral("frmEditarFechaActivacion"), QStringLiteral("an editor: Aceptar stores the date")},
      {QStringLiteral("frmEditarGanaderias"), QStringLiteral("a table's list: a double click edits the row")},
      {QStringLiteral("frmChapado"), QStringLiteral("numbers animals; Aceptar stores the numbers typed")},
      {QStringLiteral("frmLidiasGrandes2"), QStringLiteral("the list is a bull's scores")},
      {QStringLiteral("frmLidiasGrandes3"), QStringLiteral("the list is a bull's scores")},
      {QStringLiteral("frmFotos"), QStringLiteral("a tree's photos")},
      {QStringLiteral("frmReportajeFotografico"), QStringLiteral("a report's options")},
      {QStringLiteral("frmGCI"), documento},
      {QStringLiteral("frmDocumGL3"), documento},
      {QStringLiteral("frmDocumGL3Agrupacion"), documento},
      {QStringLiteral("frmDocumGL3Asociacion"), documento},
      {QStringLiteral("frmDocumGL3_BEXAL"), documento},
      {QStringLiteral("frmDocumGL5"), documento},
      {QStringLiteral("frmDocumGL5Agrupacion"), documento},
      {QStringLiteral("frmDocumSOL3"), documento},
      {QStringLiteral("frmDocumSOL3Agrupacion"), documento},
  };
  return r;
}

TEST(ReglaTeclado, LaListaDeUnSelectorAceptaConEnterYSaleConEsc) {
  prueba::Barrido barrido({1024, 768});
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(tecla == Qt::Key_Return ? "Enter" : "Esc");
    QStringList selectores;
    const QStringList fallos = recorre(barrido, [&](QWidget* v) {
      const Eleccion e = eleccion(v);
      if (!e.lista || noEleccion().contains(v->objectName())) return QString();
      selectores << v->objectName();
      QPushButton* boton = tecla == Qt::Key_Return ? e.aceptar : e.salir;
      QSignalSpy pulsado(boton, &QPushButton::clicked);
      const auto mensajes = barrido.guion()->llamadas.size();
      const qsizetype modales = forms::modalesAbiertas().size();
      QPointer<QWidget> viva = v;
      e.lista->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      QTest::keyClick(e.lista, tecla);
      QApplication::processEvents();
      // what its button does: it closes the window, says something or opens one
      if (!viva || !viva->isVisible() || pulsado.count() > 0) return QString();
      if (tecla == Qt::Key_Return &&
          (barrido.guion()->llamadas.size() != mensajes || forms::modalesAbiertas().size() != modales))
        return QString();
      return QStringLiteral("la lista no hace lo que \"") + boton->text() + QStringLiteral("\"");
    });
    EXPECT_GE(selectores.size(), 8) << selectores.join(' ').toStdString();
    EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
  }
}

// The search and lookup boxes of the windows where Enter moves on, and what
// an empty Enter does in each: it searches (the list's order or current row
// changes, or the search says why not), or it only moves on where a search
// would open a window or replace a value already chosen, or where the box has
// no search of its own on Enter, or where it would find nothing and move the
// list off the animal found (a sex-and-number search with no sex, an empty
// ear tag, or a name or number the window gives no meaning empty). The focus
// moves on from each. The list starts on its last row (its first where the
// search lands on the last).
struct CajaVacia {
  const char* ventana;
  const char* caja;
  const char* lista;  // the list it moves; null: none
  bool busca;
  bool desdeElPrimero = false;
  const char* sexo = nullptr;  // the sex box of the search, given "H" first
};
const CajaVacia kCajasVacias[] = {
    {"frmTientas", "txtBuscaNombre", "gridTientas", true},
    {"frmTientas", "txtBuscaNumero", "gridTientas", true, false, "txtBusSexo"},
    {"frmSelecToro", "txtNombre", "gridFichas", true},
    {"frmMachos", "txtBuscar", "tdbExplotaciones", true},
    {"frmHembras", "txtBuscar", "tdbExplotaciones", true},
    {"frmDestete", "txtAgno", nullptr, true},
    {"frmBajaMuertes", "txtBuscaNumero", "gridCompras", true, false, "txtBusSexo"},
    {"frmBajaSacrificio", "txtBuscaNumero", "gridCompras", true, false, "txtBusSexo"},
    {"frmAnadirTraslado", "txtBuscaNumero", "gridCompras", true, false, "txtBusSexo"},
    {"frmAnadirLote", "txtNombre", "gridFichas", true},
    {"frmAnadirLote", "txtNumero", "gridFichas", true},
    {"frmAyudaToreros", "txtNombre", "TDBGrid1", true},
    // a number with no sex, an empty ear tag or name or number finds nothing:
    // the animal found stays current
    {"frmTientas", "txtBuscaNumero", "gridTientas", false},
    {"frmSelecToro", "txtCrotal", "gridFichas", false},
    {"frmSelecToro", "txtNumero", "gridFichas", false},
    {"frmDestete", "txtBuscaCrotal", "gridDestete", false},
    {"frmDestete", "txtBuscaNumero", "gridDestete", false},
    {"frmChapado", "txtBuscaNumero", "gridDestete", false},
    {"frmBajaMuertes", "txtBuscaCrotal", "gridCompras", false},
    {"frmBajaMuertes", "txtBuscaNumero", "gridCompras", false},
    {"frmBajaMuertes", "txtNombre", "gridCompras", false},
    {"frmBajaSacrificio", "txtBuscaCrotal", "gridCompras", false},
    {"frmBajaSacrificio", "txtBuscaNumero", "gridCompras", false},
    {"frmBajaSacrificio", "txtNombre", "gridCompras", false},
    {"frmAnadirTraslado", "txtBuscaCrotal", "gridCompras", false},
    {"frmAnadirTraslado", "txtBuscaNumero", "gridCompras", false},
    {"frmAnadirTraslado", "txtNombre", "gridCompras", false},
    {"frmWorkSol4", "txtCrotal", "gridTientas", false},
    {"frmWorkSol4", "txtNumero", "gridTientas", false},
    {"frmAnadirToroLidia", "txtNombre", "gridFichas", false},
    {"frmAnadirToroLidia", "txtNumero", "gridFichas", false},
    // a dam's empty number or ear tag would replace the dam chosen or open the picker
    {"frmAnadirPartos", "txtNumHembra", nullptr, false},
    {"frmAnadirPartos", "txtCrotalHembra", nullptr, false},
    // an empty number would open the lots finder
    {"frmLotes", "txtNumero", nullptr, false},
    // these search on their button alone
    {"frmLstToroSinTienta", "txtBuscaNumero", "gridToros", false},
    {"frmLstToroSinTienta", "txtBuscaNombre", "gridToros", false},
    {"frmEmpresarios", "txtBuscaNombre", nullptr, false},
    {"frmEmpresarios", "txtNifBus", nullptr, false},
};

// The rows of the list, their current one and the labels of the window.
QString estado(QWidget* v, const char* lista) {
  QStringList r;
  if (lista) {
    auto* l = prueba::control<QAbstractItemView>(v, lista);
    for (int i = 0; i < l->model()->rowCount(); ++i) {
      QStringList celdas;
      for (int c = 0; c < l->model()->columnCount(); ++c) celdas << l->model()->index(i, c).data().toString();
      r << celdas.join(QLatin1Char('|'));
    }
    r << QString::number(l->currentIndex().row());
  }
  for (QLabel* e : v->findChildren<QLabel*>()) r << e->text();
  return r.join(QLatin1Char('\n'));
}

// The window shown and active, or null.
QPointer<QWidget> muestraActiva(const prueba::Barrido& barrido, const char* nombre,
                                const std::function<void(QWidget*)>& antes) {
  QPointer<QWidget> v = barrido.muestra(nombre, antes);
  if (v) v->activateWindow();
  if (!v || !v->isVisible() || !QTest::qWaitFor([&] { return QApplication::activeWindow() == v; }, 2000))
    return nullptr;
  return v;
}

// The herd's farm for the animals a transfer offers, and the tientas the
// tienta list shows.
void fincaYTientas(prueba::Barrido& barrido) {
  db::Database& bd = barrido.bd();
  const prueba::Rebano& h = barrido.rebano();
  const QVariant finca = bd.insert("T_EXPLOTACIONES", {{"A_Ganaderias", h.A},
                                                       {"Nombre", "La Dehesa"},
                                                       {"NumExplotacion", "ES41001000001"},
                                                       {"Propia", 1}});
  for (const char* n : {"SEMENTAL", "HIJA", "HIJO"})
    bd.execute("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Fichas = ?", {finca, h.id.value(n)});
  for (const auto& [n, fecha] : {std::pair{"HIJA", "2021-05-05"}, {"MEDIO", "2021-06-06"}, {"SEMENTAL", "2020-01-01"}})
    bd.insert("T_TIENTAS", {{"A_Fichas", h.id.value(n)}, {"A_Ganaderias", h.A}, {"FechaTienta", fecha}});
}

TEST(ReglaTeclado, EnterEnUnaCajaDeBusquedaVacia) {
  prueba::Barrido barrido({1024, 768});
  db::Database& bd = barrido.bd();
  const prueba::Rebano& h = barrido.rebano();
  fincaYTientas(barrido);
  bd.execute("UPDATE T_FICHAS SET A_Destinos = ? WHERE A_Fichas = ?", {h.d1, h.id.value("HIJO")});
  for (const char* n : {"BETO", "ANA"}) bd.insert("T_TOREROS", {{"Nombre", n}});
  bd.insert("T_LOTES", {{"A_Fichas", h.id.value("SEMENTAL")}, {"A_Ganaderias", h.A}, {"FechaInicio", "2021-03-01"}});
  const auto pareja = [](QWidget* v) {
    auto* s = qobject_cast<genealogy::SelectorPareja*>(v);
    s->Condicion = "Todos";
    s->carga();
  };
  const QHash<QString, std::function<void(QWidget*)>> prepara = {
      {"frmMachos", pareja},
      {"frmHembras", pareja},
      {"frmDestete",
       [](QWidget* v) {
         auto* d = qobject_cast<reproduction::frmDestete*>(v);
         d->guarismoIni = "2018";
         d->guarismoFin = "2022";
       }},
  };
  QStringList fallos;
  for (const CajaVacia& c : kCajasVacias) {
    const QString donde =
        QString::fromLatin1(c.ventana) + " " + QString::fromLatin1(c.caja) + (c.sexo ? " con sexo: " : ": ");
    QPointer<QWidget> v = muestraActiva(barrido, c.ventana, prepara.value(c.ventana));
    if (!v) {
      fallos << donde + "no se muestra";
      prueba::cierraVentanas();
      continue;
    }
    if (antes().contains(c.ventana)) antes().value(c.ventana)(v);
    if (QString(c.ventana) == "frmDestete") prueba::control(v, "txtMes")->setText("13");
    if (c.lista && c.busca) {
      auto* l = prueba::control<QAbstractItemView>(v, c.lista);
      const int filas = l->model()->rowCount();
      if (filas < 2) fallos << donde + "la lista tiene " + QString::number(filas) + " filas";
      l->setCurrentIndex(l->model()->index(c.desdeElPrimero ? 0 : filas - 1, 0));
    }
    if (c.sexo) prueba::control<QLineEdit>(v, c.sexo)->setText(QStringLiteral("H"));
    auto* caja = prueba::control<QLineEdit>(v, c.caja);
    caja->clear();
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QString antesDelEnter = estado(v, c.lista);
    const auto mensajes = barrido.guion()->llamadas.size();
    const qsizetype modales = forms::modalesAbiertas().size();
    QTest::keyClick(caja, Qt::Key_Return);
    QApplication::processEvents();
    if (!v || !v->isVisible()) {
      fallos << donde + "Enter cierra la ventana";
      prueba::cierraVentanas();
      continue;
    }
    const bool algo = estado(v, c.lista) != antesDelEnter || barrido.guion()->llamadas.size() != mensajes ||
                      forms::modalesAbiertas().size() != modales;
    if (c.busca && !algo) fallos << donde + "no busca";
    if (!c.busca && algo) fallos << donde + "hace algo ademas de pasar";
    if (QApplication::focusWidget() == caja) fallos << donde + "el foco no pasa";
    prueba::cierraVentanas();
  }
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

// Every window with a sex-and-number search whose number box searches on
// Enter: the animal found by "H" and its number stays current through the
// Enters that follow (the sex box's, then the empty number box's, which with
// no sex searches nothing; an Enter on the list where the search sent the
// focus is the list's own), and an Enter in the empty number box reached
// again keeps it too. Where Enter moves on, the walk leaves the number box.
struct SexoYNumero {
  const char* ventana;
  const char* lista;
  const char* sexo = "txtBusSexo";
  const char* numero = "txtBuscaNumero";
  const char* letra = "H";
  const char* buscado = "8";  // MEDIO
};
const SexoYNumero kSexoYNumero[] = {
    {"frmFichas", "gridFichas"},
    {"frmTientas", "gridTientas"},
    {"frmBajaMuertes", "gridCompras"},
    {"frmBajaSacrificio", "gridCompras"},
    {"frmBajaVenta", "gridCompras"},
    {"frmAnadirTraslado", "gridCompras", "txtBusSexo", "txtBuscaNumero", "M", "7"},
    {"frmEjemplaresCompra", "gridEjemplares"},
    {"frmEjemplaresGenerados", "gridEjemplares"},
    {"frmNuevoInfoCons", "gridHembras", "txtBusSexoH", "txtBuscaNumeroH"},
    {"frmNuevoInfoCons", "gridMachos", "txtBusSexo", "txtBuscaNumero", "M", "7"},
    {"frmEjemplaresIncidencias", "gridEjemplares"},
    {"frmEjemplaresIphone", "gridEjemplares"},
    // the pickers of the reports share one search (the coat change, the
    // filters and the production report's pickers too)
    {"frmEjemplaresTientaLidia", "gridEjemplares"},
    {"frmEjemplaresInformeHijos", "gridEjemplares"},
    {"frmSeleccionarVacasCamada", "gridToros", "txtSexo"},
};

TEST(ReglaTeclado, TrasBuscarPorSexoYNumeroLosEnterGuardanElAnimal) {
  prueba::Barrido barrido({1024, 768});
  db::Database& bd = barrido.bd();
  const prueba::Rebano& h = barrido.rebano();
  fincaYTientas(barrido);
  // a bought cow, the incidences of the union, the sires and cows of a herd
  // study
  bd.insert("T_FICHAS", {{"Nombre", "COMPRADA"},
                         {"A_Ganaderias", h.A},
                         {"Sexo", "H"},
                         {"Numero", "8"},
                         {"Sigla", "BBB"},
                         {"FechaNacimiento", "2019-04-04"}});
  for (const char* n : {"HIJA", "MEDIO", "HIJO"})
    bd.insert("T_INCIDENCIAS", {{"a_fichas", h.id.value(n)}, {"incidencia", "Sin reseña"}});
  bd.execute("UPDATE T_FICHAS SET A_Destinos = 7 WHERE Nombre IN ('HIJA', 'MEDIO', 'HUERFANA')");
  bd.execute("UPDATE T_FICHAS SET A_Destinos = 4 WHERE Nombre IN ('HIJO', 'SEMENTAL')");
  const QHash<QString, std::function<void(QWidget*)>> prepara = {
      {"frmEjemplaresGenerados", [](QWidget* v) { qobject_cast<frmEjemplaresGenerados*>(v)->carga(); }},
      {"frmSeleccionarVacasCamada",
       [](QWidget* v) {
         v->setProperty("GuarismoIni", "2015");
         v->setProperty("GuarismoFin", "2023");
       }},
  };
  QStringList fallos;
  for (const SexoYNumero& c : kSexoYNumero) {
    const QString donde = QString::fromLatin1(c.ventana) + " " + QString::fromLatin1(c.lista) + ": ";
    QPointer<QWidget> v = muestraActiva(barrido, c.ventana, prepara.value(c.ventana));
    if (!v) {
      fallos << donde + "no se muestra";
      prueba::cierraVentanas();
      continue;
    }
    auto* l = prueba::control<QAbstractItemView>(v, c.lista);
    auto* sexo = prueba::control<QLineEdit>(v, c.sexo);
    auto* numero = prueba::control<QLineEdit>(v, c.numero);
    if (!l || !sexo || !numero) {
      fallos << donde + "faltan controles";
      prueba::cierraVentanas();
      continue;
    }
    const int filas = l->model()->rowCount();
    if (filas < 2) {
      fallos << donde + "la lista tiene " + QString::number(filas) + " filas";
      prueba::cierraVentanas();
      continue;
    }
    const auto mensajes = barrido.guion()->llamadas.size();
    const qsizetype modales = forms::modalesAbiertas().size();
    const auto enter = [&] {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
    };
    // from the last row, or from the first where the animal sought is the last
    int hallada = -1;
    for (const int desde : {filas - 1, 0}) {
      l->setCurrentIndex(l->model()->index(desde, 0));
      sexo->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(sexo, QString::fromLatin1(c.letra));
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.buscado));
      enter();
      if (l->currentIndex().row() != desde) {
        hallada = l->currentIndex().row();
        break;
      }
    }
    if (hallada < 0) fallos << donde + "la busqueda no mueve la lista";
    for (int i = 0; i < 2 && v && QApplication::focusWidget() != l; ++i) enter();
    const bool abierta = v && v->isVisible();
    if (!abierta) fallos << donde + "los Enter cierran la ventana";
    if (abierta && l->currentIndex().row() != hallada)
      fallos << donde + "los Enter llevan la lista a la fila " + QString::number(l->currentIndex().row());
    if (abierta && QApplication::focusWidget() == numero) fallos << donde + "el foco no deja la caja del numero";
    if (abierta) {
      numero->setFocus(Qt::TabFocusReason);
      enter();
      if (v && l->currentIndex().row() != hallada)
        fallos << donde + "un Enter en la caja vacia lleva la lista a la fila " +
                      QString::number(l->currentIndex().row());
    }
    if (barrido.guion()->llamadas.size() != mensajes || forms::modalesAbiertas().size() != modales)
      fallos << donde + "los Enter abren un mensaje o una ventana";
    prueba::cierraVentanas();
  }
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
