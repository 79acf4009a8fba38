#include "ui/OrdenTabulador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

#include "ui/Constructores.h"

namespace ui {

namespace {

void recorre(const QLayout* l, QList<QWidget*>& r);

void anade(QWidget* w, QList<QWidget*>& r) {
  if (w->isWindow()) return;
  if (w->focusPolicy() & Qt::TabFocus) {
    r << w;
    return;
  }
  // a group or a plain panel: its own controls where it stands
  if (auto* a = qobject_cast<QScrollArea*>(w); a && a->widget() && a->widget()->layout())
    return recorre(a->widget()->layout(), r);
  if (w->layout()) recorre(w->layout(), r);
}

// The items of a grid in reading order: of the items standing in the top
// band of rows left, the leftmost first; an item spanning rows stands beside
// every row it spans.
std::vector<int> ordenRejilla(const QGridLayout* g) {
  struct Sitio {
    int fila, hasta, col, i;
  };
  std::vector<Sitio> quedan;
  for (int i = 0; i < g->count(); ++i) {
    int fila, col, filas, cols;
    g->getItemPosition(i, &fila, &col, &filas, &cols);
    quedan.push_back({fila, fila + std::max(filas, 1) - 1, col, i});
  }
  std::vector<int> r;
  while (!quedan.empty()) {
    int banda = quedan.front().hasta;
    for (const Sitio& s : quedan) banda = std::min(banda, s.hasta);
    auto mejor = quedan.end();
    for (auto it = quedan.begin(); it != quedan.end(); ++it)
      if (it->fila <= banda && (mejor == quedan.end() || std::tie(it->col, it->fila, it->i) <
                                                             std::tie(mejor->col, mejor->fila, mejor->i)))
        mejor = it;
    r.push_back(mejor->i);
    quedan.erase(mejor);
  }
  return r;
}

void recorre(const QLayout* l, QList<QWidget*>& r) {
  std::vector<int> orden;
  const int n = l->count();
  if (auto* g = qobject_cast<const QGridLayout*>(l)) {
    orden = ordenRejilla(g);
  } else if (auto* f = qobject_cast<const QFormLayout*>(l)) {
    std::vector<std::tuple<int, int, int>> sitios;
    for (int i = 0; i < n; ++i) {
      int fila;
      QFormLayout::ItemRole papel;
      f->getItemPosition(i, &fila, &papel);
      sitios.emplace_back(fila, papel == QFormLayout::FieldRole ? 1 : 0, i);
    }
    std::sort(sitios.begin(), sitios.end());
    for (const auto& [fila, col, i] : sitios) orden.push_back(i);
  } else {
    const auto* b = qobject_cast<const QBoxLayout*>(l);
    const bool alReves =
        b && (b->direction() == QBoxLayout::RightToLeft || b->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < n; ++i) orden.push_back(alReves ? n - 1 - i : i);
  }
  for (const int i : orden) {
    QLayoutItem* it = l->itemAt(i);
    if (QWidget* w = it->widget())
      anade(w, r);
    else if (const QLayout* hijo = it->layout())
      recorre(hijo, r);
  }
}

}  // namespace

QList<QWidget*> ControlesEnPantalla(QWidget* raiz) {
  QList<QWidget*> r;
  if (raiz->layout()) recorre(raiz->layout(), r);
  return r;
}

void OrdenaTabulador(QWidget* raiz) {
  const QList<QWidget*> orden = ControlesEnPantalla(raiz);
  if (orden.size() < 2) return;
  // The control that got the focus on opening (the first of them in the
  // chain) still gets it, wherever it stands.
  QWidget* primero = nullptr;
  QWidget* w = raiz;
  for (int n = 0; n < 100000 && !primero; ++n) {
    w = w->nextInFocusChain();
    if (!w || w == raiz) break;
    if (orden.contains(w)) primero = w;
  }
  OrdenTabulacion(orden);
  if (primero && primero != orden.first() && !raiz->isVisible() && !raiz->focusWidget()) primero->setFocus();
}

}  // namespace ui
