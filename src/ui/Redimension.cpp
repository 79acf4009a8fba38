/*
 * Fits the controls of a window to its size: two global ratios, window against design form, scale
 * fonts, row heights, pictures and some column widths. RedimensionaControles sets the ratios
 * first, because the helpers read them as they run; a first pass then handles logos and grids, and
 * a second applies the window's rows from a static table, or the default rule when it has none.
 * Column widths outlive that call: an AjusteRejilla, child of its grid, reapplies its rule as the
 * grid changes. Cell font, alignment and highlight are left to a delegate that is also the grid's
 * child.
 */
#include "ui/Redimension.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/Globales.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/Reglas.h"

namespace ui {

namespace {

// Cell font, highlight of the current row and column formats of a grid.
class DelegadoRejilla : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Unset, the cells keep the font the base class gives them; set, it can differ from the grid's
  // own font, which the heading and row height go by.
  std::optional<QFont> fuenteCeldas;
  bool resalte = false;
  bool resalteSeleccion = false;
  // Keyed by logical column; a column without an entry keeps the model's alignment, and likewise
  // its text for prefijo.
  QHash<int, Qt::Alignment> alineacion;
  QHash<int, QString> prefijo;

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if (fuenteCeldas) {
      o->font = *fuenteCeldas;
      o->fontMetrics = QFontMetrics(*fuenteCeldas);
    }
    if (alineacion.contains(i.column())) o->displayAlignment = alineacion.value(i.column());
    // HasDisplay is set by the base class when the cell has a value, so a cell without one does
    // not show a lone prefix.
    if (prefijo.contains(i.column()) && (o->features & QStyleOptionViewItem::HasDisplay))
      o->text = prefijo.value(i.column()) + o->text;
    if (!resalte) return;
    // The parent has to be the view itself, as delegadoDe() sets it; with another parent no row
    // would count as current.
    const auto* vista = qobject_cast<const QAbstractItemView*>(parent());
    const bool actual = vista && vista->currentIndex().isValid() && vista->currentIndex().row() == i.row();
    const bool seleccionada = o->state & QStyle::State_Selected;
    // The whole current row is coloured, whichever cell is current. Other selected rows join it
    // only with resalteSeleccion.
    if (actual || (resalteSeleccion && seleccionada)) {
      const QColor fondo = AColor(paleta.colorMarron);
      const QColor texto = AColor(0xFFFFFF);
      // Both groups are set so that the row keeps its colours when the window loses the focus.
      for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        o->palette.setColor(grupo, QPalette::Highlight, fondo);
        o->palette.setColor(grupo, QPalette::HighlightedText, texto);
        o->palette.setColor(grupo, QPalette::Text, texto);
      }
      // Highlight is used for selected cells alone; the brush colours the cells of the current row
      // that are not selected.
      o->backgroundBrush = fondo;
    }
  }
};

// Our delegate of the grid, put in place of Qt's plain one; nullptr when the
// window gave the grid a delegate of its own.
DelegadoRejilla* delegadoDe(QTableView* t) {
  QAbstractItemDelegate* d = t->itemDelegate();
  // DelegadoRejilla has no Q_OBJECT and shares its meta-object with QStyledItemDelegate, so this
  // cast has to come before the comparison below, which would take it for Qt's plain delegate and
  // replace it, losing its settings.
  if (auto* nuestro = dynamic_cast<DelegadoRejilla*>(d)) return nuestro;
  if (d && d->metaObject() != &QStyledItemDelegate::staticMetaObject) return nullptr;
  auto* nuevo = new DelegadoRejilla(t);
  t->setItemDelegate(nuevo);
  return nuevo;
}

// Keeps a grid's column widths to a rule whenever its size, columns, rows,
// contents or heading font change; columns too narrow for their heading or
// their rows in view take the room others have to spare.
class AjusteRejilla : public QObject {
 public:
  // Proporcional scales the design widths, Porcentajes gives each column its share of the
  // viewport, and Reparto gives all the same. Flex is Porcentajes with the columns past the list
  // hidden, or Reparto while the grid has neither rows nor a visible heading.
  enum class Modo { Proporcional, Porcentajes, Reparto, Flex };

  // Finds the adjuster among the grid's children or creates it there, so a grid has one rule at a
  // time: a later call to fija() replaces the earlier rule instead of competing with it, and the
  // adjuster is deleted with the grid.
  static AjusteRejilla* de(QTableView* t) {
    for (QObject* o : t->children())
      if (auto* a = dynamic_cast<AjusteRejilla*>(o)) return a;
    return new AjusteRejilla(t);
  }

  void fija(Modo modo, QList<double> p = {}, TrasUltima tras = TrasUltima::Cero, int desde = 0) {
    modo_ = modo;
    p_ = std::move(p);
    tras_ = tras;
    desde_ = desde;
    // Forgetting the design widths makes the proportional rule take the widths the grid has now as
    // its new starting point.
    diseno_.clear();
    aplica();
  }

  void aplica() {
    // Setting widths, fonts or hidden columns sends signals and events that lead back here; the
    // flag cuts that recursion.
    if (aplicando_) return;
    aplicando_ = true;
    // Cleared before the work, so a run still waiting in the timer finds nothing left to do.
    pendiente_ = false;
    // The model may have been replaced since the last run, so its signals are hooked again at each
    // one.
    vigilaModelo();
    switch (modo_) {
      case Modo::Proporcional:
        proporcional();
        break;
      case Modo::Porcentajes:
        porcentajes(tras_);
        break;
      case Modo::Reparto:
        if (!cabeceraPropia()) reparto();
        break;
      case Modo::Flex:
        // The heading counts as a row: an empty grid with a visible heading gives 1 and takes the
        // percentages, and with the heading hidden it gives 0 and the columns are shared equally.
        if (filas() == 0) {
          reparto();
        } else {
          porcentajes(TrasUltima::Cero);
          if (auto* tw = qobject_cast<QTableWidget*>(t_); tw && tw->currentItem()) {
            // An item without a font of its own is drawn in the grid's.
            QTableWidgetItem* it = tw->currentItem();
            QFont f = it->data(Qt::FontRole).isValid() ? it->font() : t_->font();
            f.setFamily(QStringLiteral("Arial"));
            f.setBold(true);
            // Changing the font makes the model report changed data; programa() ignores it because
            // aplicando_ is still set.
            it->setFont(f);
          }
        }
        break;
    }
    aplicando_ = false;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == t_->viewport()) {
      // Show matters as well as Resize: sinCortes() does not measure a grid hidden inside its
      // window, so the rule has to run again when it appears.
      if (e->type() == QEvent::Resize || e->type() == QEvent::Show) aplica();
    } else if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
      // A flex grid's heading is its first row: it takes the grid's font.
      if (o == t_ && e->type() == QEvent::FontChange && (modo_ == Modo::Flex || modo_ == Modo::Reparto))
        t_->horizontalHeader()->setFont(t_->font());
      // Deferred rather than run at once, as the heading may get its own font event from the same
      // change; pendiente_ joins them into one run.
      programa();
    }
    return false;
  }

 private:
  explicit AjusteRejilla(QTableView* t) : QObject(t), t_(t) {
    t->viewport()->installEventFilter(this);
    t->horizontalHeader()->installEventFilter(this);
    t->installEventFilter(this);
    // Columns or rows coming and going apply the rule at once, without waiting for the event loop.
    connect(t->horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { aplica(); });
    // A width the window or the user gives a column becomes its design width.
    connect(t->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
      // Widths set by the rule itself must not be captured, or each rounding would become the
      // design the next run scales from.
      if (!aplicando_ && modo_ == Modo::Proporcional) capturaDiseno();
    });
    connect(t->verticalHeader(), &QHeaderView::sectionCountChanged, this, [this] { aplica(); });
  }

  // Contents filled or changed after the rule ran: the rule runs again once
  // the window is done with them.
  void programa() {
    if (aplicando_ || pendiente_) return;
    pendiente_ = true;
    // A zero timer fires when control returns to the event loop, so a window that fills a hundred
    // cells in a row causes one run, after the last of them.
    QTimer::singleShot(0, this, [this] {
      if (pendiente_) aplica();
    });
  }

  void vigilaModelo() {
    QAbstractItemModel* m = t_->model();
    if (m == modelo_) return;
    // Without this a former model that is still alive would go on triggering runs for this grid.
    if (modelo_) disconnect(modelo_, nullptr, this, nullptr);
    modelo_ = m;
    if (!m) return;
    connect(m, &QAbstractItemModel::modelReset, this, &AjusteRejilla::programa);
    connect(m, &QAbstractItemModel::layoutChanged, this, &AjusteRejilla::programa);
    connect(m, &QAbstractItemModel::dataChanged, this, &AjusteRejilla::programa);
    connect(m, &QAbstractItemModel::headerDataChanged, this, &AjusteRejilla::programa);
  }

  int ancho() const { return t_->viewport()->width(); }
  int columnas() const { return t_->horizontalHeader()->count(); }
  // Rows as a flex grid counts them: its heading is one.
  int filas() const { return t_->verticalHeader()->count() + (t_->horizontalHeader()->isHidden() ? 0 : 1); }

  void ponAncho(int c, double ancho) {
    // Rounding down keeps the sum within the viewport: three columns of 133.33 become 133 each,
    // leaving a pixel free instead of bringing up a scroll bar.
    const int px = static_cast<int>(std::floor(ancho));
    if (px <= 0) {
      // Only columns this rule hides are noted. One the window had hidden stays out of ocultas_,
      // and so is not shown again when its width grows.
      if (!t_->isColumnHidden(c)) ocultas_.insert(c);
      t_->setColumnHidden(c, true);
      return;
    }
    if (ocultas_.remove(c)) t_->setColumnHidden(c, false);
    QHeaderView* h = t_->horizontalHeader();
    // The heading raises any smaller width to its minimum, which would undo a narrow share; the
    // lower minimum then holds for all its columns.
    if (h->minimumSectionSize() > px) h->setMinimumSectionSize(px);
    t_->setColumnWidth(c, px);
  }

  // Sets the rule's widths (below 0: the column keeps its own; 0 hides it)
  // once narrow columns have taken the room others have to spare.
  void ponAnchos(QList<double> anchos, bool soloEstiradasCeden = false) {
    // Hiding and showing come first because sinCortes() leaves hidden columns out of its sums and
    // looks for the last visible one.
    for (int c = 0; c < anchos.size(); ++c) {
      if (anchos[c] >= 0 && anchos[c] < 1)
        ponAncho(c, 0);
      else if (anchos[c] >= 1 && ocultas_.remove(c))
        t_->setColumnHidden(c, false);
    }
    // Changes the list in place; stretched columns that came in as -1 leave with an estimated
    // width.
    sinCortes(anchos, soloEstiradasCeden);
    QHeaderView* h = t_->horizontalHeader();
    for (int c = 0; c < anchos.size(); ++c) {
      // The heading stretches its last column from the width it is given.
      if (anchos[c] >= 1 && (!estirada(c) || h->sectionResizeMode(c) == QHeaderView::Interactive))
        ponAncho(c, anchos[c]);
    }
  }

  void porcentajes(TrasUltima tras) {
    // Without percentages there is nothing to share and the columns stay as they are.
    if (p_.isEmpty()) return;
    QList<double> anchos(columnas(), -1);
    // On an 800 pixel viewport a share of 15 gives 120. Columns past the list repeat the last
    // share, get 0 and are hidden, or with Conserva stay at -1 and keep their width.
    for (int c = 0; c < columnas(); ++c) {
      if (c < p_.size())
        anchos[c] = ancho() * p_[c] / 100.0;
      else if (tras == TrasUltima::Repite)
        anchos[c] = ancho() * p_.last() / 100.0;
      else if (tras == TrasUltima::Cero)
        anchos[c] = 0;
    }
    ponAnchos(anchos);
  }

  // The grid's heading stretches or fits its columns itself.
  bool cabeceraPropia() const {
    QHeaderView* h = t_->horizontalHeader();
    if (h->stretchLastSection()) return true;
    for (int c = 0; c < h->count(); ++c)
      if (h->sectionResizeMode(c) != QHeaderView::Interactive) return true;
    return false;
  }

  // The heading gives the column what is left of the grid.
  bool estirada(int c) const {
    QHeaderView* h = t_->horizontalHeader();
    if (h->sectionResizeMode(c) == QHeaderView::Stretch) return true;
    if (!h->stretchLastSection() || t_->isColumnHidden(c)) return false;
    // Goes by visual order, since the user may have moved columns: the stretched one is the last
    // visible on screen, not the one with the highest index.
    for (int v = h->visualIndex(c) + 1; v < h->count(); ++v)
      if (!h->isSectionHidden(h->logicalIndex(v))) return false;
    return true;
  }

  void reparto() {
    const int n = columnas();
    // 400 pixels over 3 columns ask for 133.33 each; the percentage list plays no part.
    ponAnchos(QList<double>(n, double(ancho()) / n));
  }

  void capturaDiseno() {
    diseno_.clear();
    // A hidden column measures 0 here, which later keeps it out of the proportional sharing.
    for (int c = 0; c < columnas(); ++c) diseno_.append(t_->horizontalHeader()->sectionSize(c));
  }

  void proporcional() {
    QHeaderView* h = t_->horizontalHeader();
    const int n = h->count();
    if (n == 0) return;
    // A heading that sizes columns itself keeps the widths the window gave;
    // only the room its stretched columns have left goes to narrow ones.
    if (cabeceraPropia()) {
      // Here nothing is scaled: visible interactive columns enter with their present width, the
      // rest with -1, and only stretched ones may cede.
      QList<double> anchos(n, -1);
      for (int c = 0; c < n; ++c)
        if (h->sectionResizeMode(c) == QHeaderView::Interactive && !t_->isColumnHidden(c)) anchos[c] = h->sectionSize(c);
      return ponAnchos(anchos, true);
    }
    // True on the first run, after fija() and when columns were added or removed: the old widths
    // no longer match the columns.
    if (diseno_.size() != n) capturaDiseno();
    double fijo = 0, total = 0;
    for (int c = 0; c < n; ++c) (c < desde_ ? fijo : total) += diseno_[c];
    // With every scalable column hidden or at zero width there is nothing to scale, and the
    // division below would be by zero.
    if (total <= 0) return;
    // With widths 50, 50, 100 and 200, desde_ 2 and a viewport of 700, the first two keep their
    // 100, leaving 600 for a total of 300, so the others become 200 and 400. If the fixed part
    // takes all the room, the floor of 1 keeps the others from being hidden.
    const double disponible = ancho() - fijo;
    QList<double> anchos(n, -1);
    for (int c = desde_; c < n; ++c)
      if (diseno_[c] > 0) anchos[c] = std::max(1.0, diseno_[c] * disponible / total);
    ponAnchos(anchos);
  }

  // The width the column's heading and its rows in view ask for.
  int contenido(int c) const {
    QHeaderView* h = t_->horizontalHeader();
    int ancho = h->isHidden() ? 0 : h->sectionSizeHint(c);
    const int filas = t_->model() ? t_->model()->rowCount(t_->rootIndex()) : 0;
    if (filas == 0) return ancho;
    // rowAt() gives -1 where there is no row; at the top that becomes the first row and at the
    // bottom, when the rows end higher up, the last.
    const int primera = std::max(0, t_->rowAt(0));
    int ultima = t_->rowAt(t_->viewport()->height() - 1);
    if (ultima < 0) ultima = filas - 1;
    // Caps the cost of a run at 101 measured rows, since this is repeated for each column on every
    // resize.
    ultima = std::min(ultima, primera + 100);
    QStyleOptionViewItem o;
    o.initFrom(t_->viewport());
    o.font = t_->font();
    o.fontMetrics = QFontMetrics(o.font);
    o.widget = t_;
    const int rejilla = t_->showGrid() ? 1 : 0;
    for (int f = primera; f <= ultima; ++f) {
      if (t_->isRowHidden(f)) continue;
      const QModelIndex i = t_->model()->index(f, c, t_->rootIndex());
      // The hint goes through the column's own delegate, so with DelegadoRejilla the cell font and
      // the prefix count in the width. The extra pixel is the grid line.
      if (QAbstractItemDelegate* d = t_->itemDelegateForIndex(i))
        ancho = std::max(ancho, d->sizeHint(o, i).width() + rejilla);
    }
    return ancho;
  }

  // Columns too narrow for what they show take the room others have to
  // spare: first what the stretched columns have left over, then the rest
  // unless only those cede. Stretched columns take what the others leave.
  void sinCortes(QList<double>& anchos, bool soloEstiradasCeden) const {
    // A grid on a page not shown has no rows in view worth measuring; the rule's widths stand
    // until its Show event.
    if (!t_->isVisibleTo(t_->window())) return;
    QHeaderView* h = t_->horizontalHeader();
    const int n = static_cast<int>(anchos.size());
    // Marks the columns that take part. Hidden ones, those sized to their contents and those
    // keeping their own width do not, but the visible ones among them still use up room in fijo.
    QList<bool> cuenta(n, false);
    double fijo = 0;
    int estiradas = 0;
    for (int c = 0; c < n; ++c) {
      const bool suya = h->sectionResizeMode(c) == QHeaderView::ResizeToContents;
      if (t_->isColumnHidden(c) || suya || (anchos[c] < 0 && !estirada(c))) {
        if (!t_->isColumnHidden(c)) fijo += h->sectionSize(c);
        continue;
      }
      cuenta[c] = true;
      if (estirada(c))
        ++estiradas;
      else
        fijo += anchos[c];
    }
    // Stretched columns split what the others leave equally: 500 pixels with 300 taken and two
    // stretched columns give 100 each, though not less than the heading's minimum.
    for (int c = 0; c < n; ++c)
      if (cuenta[c] && estirada(c))
        anchos[c] = std::max<double>(h->minimumSectionSize(), (ancho() - fijo) / estiradas);
    // Per column: what it lacks, what it can spare and what its contents ask for. A column either
    // lacks or spares, so one that is short does not cede.
    QList<double> falta(n, 0), sobra(n, 0), pide(n, 0);
    double totalFalta = 0;
    for (int c = 0; c < n; ++c) {
      if (!cuenta[c]) continue;
      pide[c] = contenido(c);
      const double d = pide[c] - anchos[c];
      if (d > 0)
        totalFalta += falta[c] = d;
      else
        sobra[c] = -d;
    }
    if (totalFalta <= 0) return;
    double pendiente = totalFalta;
    // Example without stretched columns: A has 50 and asks for 80, B has 100 and asks for 60, C
    // has 100 and asks for 80. The spare 40 and 20 cover the missing 30 in proportion, so B drops
    // to 80, C to 90 and A rises to 80; the sum stays 250.
    for (bool deEstiradas : {true, false}) {
      if (!deEstiradas && soloEstiradasCeden) break;
      double totalSobra = 0;
      for (int c = 0; c < n; ++c)
        if (cuenta[c] && estirada(c) == deEstiradas) totalSobra += sobra[c];
      if (totalSobra <= 0) continue;
      // Taking no more than the total spare means no column that cedes ends below what its own
      // contents ask for.
      const double pasa = std::min(pendiente, totalSobra);
      for (int c = 0; c < n; ++c)
        if (cuenta[c] && estirada(c) == deEstiradas) anchos[c] -= sobra[c] * pasa / totalSobra;
      pendiente -= pasa;
    }
    // When the spare room falls short, the narrow columns divide it by need: with 60 missing and
    // 30 found, each gets half of what it lacks. When it suffices, they take the exact width asked
    // for, free of rounding that could cost a pixel.
    const double recibe = totalFalta - pendiente;
    for (int c = 0; c < n; ++c)
      if (falta[c] > 0) anchos[c] = pendiente <= 0 ? pide[c] : anchos[c] + falta[c] * recibe / totalFalta;
  }

  QTableView* t_;
  // A guarded pointer: it becomes null if the model is destroyed, so vigilaModelo() does not
  // disconnect from a dead object.
  QPointer<QAbstractItemModel> modelo_;
  Modo modo_ = Modo::Proporcional;
  QList<double> p_;
  TrasUltima tras_ = TrasUltima::Cero;
  int desde_ = 0;
  // Widths in pixels that the proportional rule scales from. Each run starts from these and not
  // from the last result, so shrinking and growing a window brings the columns back.
  QList<int> diseno_;
  QSet<int> ocultas_;
  bool aplicando_ = false;
  // A run is waiting in the timer; further changes need not ask for another.
  bool pendiente_ = false;
};

void fuente(QWidget* w, const QString& cara, double factor) { PonFuente(w, cara, TamanoFuente(ratioAlto, factor)); }

// ---- The default rule and the windows' own rules ------------------------

void reglaPorDefecto(const Ctl& c) {
  // Types and names listed here keep their font, as do names starting with sh, img or pgb in any
  // case. Of the rest, text boxes get Arial 9 and the others Arial 8, both times ratioAlto.
  static const QStringList tiposSinFuente = {"Inet",          "FWCalendar", "Menu",    "ProgressBar", "MvBar",
                                             "Line",          "Timer",      "MvBtn",   "MediaPlayer", "CommonDialog",
                                             "CrystalReport", "Image",      "CRViewer"};
  static const QStringList nombresSinFuente = {"v", "Marco1", "MvSep1"};
  if (tiposSinFuente.contains(c.tipo) || nombresSinFuente.contains(c.nombre)) return;
  const QString minus = c.nombre.toLower();
  for (const char* p : {"sh", "img", "pgb"})
    if (minus.startsWith(QLatin1String(p))) return;
  fuente(c.w, QStringLiteral("Arial"), c.tipo == QLatin1String("TextBox") ? 9 : 8);
}

using Accion = std::function<void(const Ctl&)>;

// A row applies to a control when the window's name is in ventanas and prueba accepts the control.
struct FilaRedim {
  QStringList ventanas;
  Prueba prueba;
  Accion accion;
};

// Where every matching row applies, they run in table order and the later ones win, so general
// rows go before particular ones. Where only the first applies, the particular rows have to come
// first.
struct GrupoRedim {
  bool primeraSolo;  // only the first row that takes a control applies
  std::vector<FilaRedim> filas;
};

// The factories capture the unscaled factor; the ratio is read when the action runs. That lets the
// table be built once and serve windows of different sizes.
Accion arial(double f) {
  return [f](const Ctl& c) { fuente(c.w, QStringLiteral("Arial"), f); };
}
Accion cara(QString nombre, double f) {
  return [nombre, f](const Ctl& c) { fuente(c.w, nombre, f); };
}
Accion tamano(double f) {
  return [f](const Ctl& c) { fuente(c.w, {}, f); };
}
// The flags change order on the way: resalte, last here because it has a default, goes ahead of
// the other two in EstiloRejilla.
Accion rejilla(double g, double s, bool resalteSeleccion, bool altoFila, bool resalte = true) {
  return [=](const Ctl& c) {
    if (auto* t = qobject_cast<QTableView*>(c.w)) ConfiguraRejilla(t, {g, s, resalte, resalteSeleccion, altoFila});
  };
}
Accion flex(QList<double> p) {
  return [p](const Ctl& c) {
    if (auto* t = qobject_cast<QTableView*>(c.w)) ColumnasFlex(t, p);
  };
}
// Rows at `factor` of their height times the ratio; the first n columns each
// 1/n of the grid's width times the ratio.
Accion filasYColumnas(int n) {
  return [n](const Ctl& c) {
    auto* t = qobject_cast<QTableView*>(c.w);
    if (!t) return;
    QHeaderView* v = t->verticalHeader();
    // A height of 30 at a ratio of 1.2 gives 25.2, so 25. The minimum is lowered first because the
    // heading does not let its default size go below it.
    const int alto = std::max(1, qRound(v->defaultSectionSize() * ratioAlto * 0.7));
    v->setMinimumSectionSize(std::min(v->minimumSectionSize(), alto));
    v->setDefaultSectionSize(alto);
    // The ratio enters the shares too: three columns at 1.2 get 40 percent each, 120 in all, so
    // the grid scrolls sideways. Columns after the first n keep their width.
    ColumnasPorcentaje(t, QList<double>(n, 100.0 * ratioAlto / n), TrasUltima::Conserva);
  };
}
// Claims a control without changing it: under a first-match group no later row is tried, and the
// window having a row already rules out the default fonts.
Accion nada() {
  return [](const Ctl&) {};
}

// The captions of the herd chooser: right edge 150 twips inside their box.
void alineaEtiquetaSelect(const Ctl& c) {
  auto* l = qobject_cast<QLabel*>(c.w);
  if (!l) return;
  QMargins m = l->contentsMargins();
  m.setRight(150 / kTwipsPorPixel);
  l->setContentsMargins(m);
  // Needs a name of at least six characters. Label3 and Label10 are aligned to the right, the
  // latter through its two digits, while Label1 keeps its alignment.
  const QChar sexto = c.nombre.at(5);
  if (QStringLiteral("3456").contains(sexto) || c.nombre.mid(5, 2) == QLatin1String("10"))
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

Prueba textos() { return tipoNo({"CommonDialog", "CrystalReport", "Image"}); }

const std::vector<GrupoRedim>& gruposRedim() {
  static const std::vector<GrupoRedim> t = [] {
    std::vector<GrupoRedim> g;
    // First match wins here: in frmLidias2 a TDBGrid stops at its grid style and does not reach
    // the Arial 8 row meant for the other controls.
    g.push_back(GrupoRedim{
        true,
        {
            {{"frmMenuProduccion"},
             tipo({"TextBox", "TDBGrid", "OptionButton", "Label", "Frame", "vkCommand", "CheckBox"}),
             arial(10)},
            {{"frmVerProductos"}, tipo({"Label"}), tamano(10)},
            {{"frmvideos"}, todos(), nada()},
            {{"frmLidias2"}, tipo({"TDBGrid"}), rejilla(8, 8, false, true)},
            {{"frmLidias2"}, todos() - tipo({"Image"}) - prefijo({"img", "sh", "line"}), arial(8)},
            {{"frmSelecToro"},
             tipo({"TDBGrid"}),
             [](const Ctl& c) {
               // The eight shares add up to 88, and each further column takes 2 more. This
               // replaces the proportional rule the first pass gave the same grid.
               if (auto* t = qobject_cast<QTableView*>(c.w))
                 ColumnasPorcentaje(t, {3.5, 3.5, 3.5, 14, 24, 34, 3.5, 2}, TrasUltima::Repite);
             }},
            {{"frmBajaSacrificio"}, tipo({"MSFlexGrid"}), flex({5.5, 24, 10, 50, 10, 0, 0, 0, 0})},
            {{"frmEncierroEjemplares"}, tipo({"MSFlexGrid"}), flex({0, 10, 80, 10, 0, 0, 0, 0, 0})},
            {{"frmHerrado"}, tipo({"MSFlexGrid"}), flex({33, 33, 34, 0, 0, 0, 0, 0, 0})},
            {{"frmBajaVenta"}, tipo({"MSFlexGrid"}), flex({15, 35, 15, 35, 0, 0, 0, 0, 0})},
            {{"frmBajaMuertes", "frmAnadirTraslado"}, tipo({"MSFlexGrid"}), flex({5.5, 24, 10, 58, 0, 0, 0, 0, 0})},
            {{"frmEditarVenta"}, tipo({"MSFlexGrid"}), flex({3.5, 6, 1.5, 9, 24, 24, 24, 0, 0})},
            {{"frmAnadirPartos"}, tipo({"MSFlexGrid"}), flex({3.5, 8, 2, 13, 15.5, 15.5, 13, 15.4, 13})},
            {{"frmAnadirPartos"}, tipo({"TDBGrid"}), rejilla(8, 8, false, true)},
            {{"frmAnadirPartos"}, todos(), [](const Ctl& c) { ColocaFuenteControl(c.w); }},
            {{"frmTorosSinLidia"}, tipo({"TDBGrid"}), rejilla(8, 8, false, true)},
        }});
    // All matching rows apply here. A TDBGrid of frmAmpliaTienta first gets grid font 9 and cell
    // font 7; the default rule in its last row then sets the grid font to 8, while the cells stay
    // at 7 in the delegate.
    g.push_back(GrupoRedim{
        false,
        {
            {{"frmAmpliaLidia"}, tipo({"TDBGrid"}), rejilla(9, 7, false, false)},
            {{"frmAmpliaLidia"}, nombre({"gridPuntTienta", "GridNotas"}), filasYColumnas(2)},
            {{"frmAmpliaLidia"}, nombre({"gridCalifTienta", "GridCalificaciones"}), filasYColumnas(3)},
            {{"frmAmpliaLidia"}, tipo({"Label", "TextBox"}), arial(9)},
            {{"frmAmpliaTienta"}, tipo({"TDBGrid"}), rejilla(9, 7, false, false)},
            {{"frmAmpliaTienta"}, nombre({"GridNotas"}), filasYColumnas(2)},
            {{"frmAmpliaTienta"}, nombre({"GridCalificaciones"}), filasYColumnas(3)},
            {{"frmAmpliaTienta"}, todos(), reglaPorDefecto},
            {{"frmSelectGanaderia"}, nombre({"Label2"}), tamano(15)},
            {{"frmSelectGanaderia"}, todos() - nombre({"Label2"}) - prefijo({"img"}), tamano(8)},
            {{"frmSelectGanaderia"}, etiquetaSelectGanaderia(), alineaEtiquetaSelect},
            {{"frmCalificacionesLidia"}, nombre({"Label1"}), tamano(17)},
            {{"frmConfInfoProduccion"},
             tipo({"TextBox", "TDBGrid", "OptionButton", "Label", "Frame", "vkCommand", "CheckBox", "ComboBox"}),
             arial(10)},
            {{"frmSeleccionarVacasCamada"}, tipo({"TDBGrid"}), rejilla(9, 9, true, true)},
            {{"frmSeleccionarVacasCamada"}, tipoNo({"TDBGrid", "CommonDialog", "Image", "Menu"}), arial(9)},
            {{"frmRegistroV2"}, tipo({"OptionButton"}), arial(9)},
            {{"frmRegistroV2"}, tipo({"TDBGrid"}), rejilla(9, 9, true, true)},
            {{"frmImportarTorvela"}, textos() - prefijo({"img", "sh", "line"}), arial(10)},
            {{"frmResenas"}, tipo({"TDBGrid"}), rejilla(7, 7, true, true)},
            {{"frmResenas"}, tipoNo({"TDBGrid", "CommonDialog", "Image", "Menu"}), arial(7)},
        }});
    // Order counts here as well: in frmFichas the search and filter boxes get Arial 8 with
    // everything else and then drop to 7, and lblNumero ends at a fixed 14 that does not follow
    // the ratio.
    g.push_back(GrupoRedim{
        false,
        {
            {{"frmMenuRegistro"}, tipo({"TDBGrid"}), rejilla(9, 9, true, true)},
            {{"frmCalificacionesTienta"}, tipo({"TDBGrid"}), rejilla(8, 8, true, true)},
            // The picker reads like the other lists (the design's 6 is too small to read).
            {{"frmPlazas"}, tipo({"TextBox"}), arial(9)},
            {{"frmPlazas"}, tipo({"TDBGrid"}), rejilla(8, 8, false, true, false)},
            {{"frmPuntuacionesLidia", "frmPuntuacionesTienta"}, tipo({"TextBox"}), arial(7)},
            {{"frmPuntuacionesLidia", "frmPuntuacionesTienta"}, tipo({"TDBGrid"}), rejilla(7, 7, false, false, false)},
            {{"frmConsultaGl2", "frmConsultaGl3", "frmConsultaGl4"}, textos() - prefijo({"img", "gif"}), arial(10)},
            {{"frmSelProcedenciaDestino"}, textos() - prefijo({"line", "img", "gif"}), arial(10)},
            {{"frmCaracteristicasTientaAnimal"}, textos() - prefijo({"img", "sh", "line"}), arial(10)},
            {{"frmDatosGL1", "frmDocumSOL3", "frmDocumGL5", "frmFiltroCaracteristicas"},
             textos() - prefijo({"img"}),
             arial(10)},
            {{"frmAnadirCompra"}, tipo({"MSFlexGrid"}), flex({3.5, 8, 2, 12, 17, 17, 17, 0, 0, 0, 0, 10, 10})},
            {{"frmAnadirCompra"}, textos() - prefijo({"img"}), arial(8)},
            {{"frmAyuda", "frmBajas1"}, textos() - prefijo({"img", "line"}), arial(15)},
            {{"frmSelectInfoDatosgen"}, textos() - prefijo({"img"}), cara(QStringLiteral("Curier"), 8)},
            {{"frmFichas"}, textos() - prefijo({"img", "pgb"}), arial(8)},
            {{"frmFichas"},
             textos() & nombre({"txtBuscaNombre", "cmbMostrar", "cmbDestino", "cmbSexo", "cmbGmo", "cmbGmo2",
                                "cmbApartado", "cmbSubapartado", "cmbTipoCaracteristica", "cmbOrdenar"}),
             tamano(7)},
            {{"frmFichas"}, tipo({"TDBGrid"}), rejilla(8, 8, false, true)},
            {{"frmFichas"}, nombre({"lblNumero"}), [](const Ctl& c) { PonFuente(c.w, {}, 14); }},
            // read at the program's own size: boxes 9, the rest 8
            {{"frmEditarLote2"}, todos() - prefijoCaso({"img"}) - tipo({"TextBox"}), arial(8)},
            {{"frmEditarLote2"}, tipo({"TextBox"}) - prefijoCaso({"img"}), arial(9)},
        }});
    return g;
  }();
  return t;
}

// The rows of a window and whether only the first that takes a control
// applies; nothing when the window takes the default rule.
std::optional<std::pair<bool, std::vector<const FilaRedim*>>> reglasDe(const QString& ventana) {
  // The search ends at the first group that names the window, so all the rows of a window have to
  // be in the same group.
  for (const GrupoRedim& g : gruposRedim()) {
    // Pointers into the static table, which is not altered once built, so they remain valid after
    // the return.
    std::vector<const FilaRedim*> filas;
    for (const FilaRedim& f : g.filas)
      if (f.ventanas.contains(ventana)) filas.push_back(&f);
    if (!filas.empty()) return std::make_pair(g.primeraSolo, filas);
  }
  return std::nullopt;
}

// The logo's box in twips by window; empty keeps its own size.
QSize cajaLogo(const QString& ventana) {
  if (ventana == QLatin1String("frmSelectGanaderia")) return {3435, 1415};
  if (ventana == QLatin1String("frmFichas")) return {1602, 812};
  if (ventana == QLatin1String("frmDatosControlCubricion")) return {};
  return {2535, 1215};
}

void ajustaImagen(QLabel* l, QSize px) {
  if (px.isEmpty()) return;
  l->setFixedSize(px);
  // Scales from the picture kept in the property and not from the one on show, so repeated
  // resizing does not blur it. Without that property only the box changes size.
  const QImage original = l->property("imagenOriginal").value<QImage>();
  if (original.isNull()) return;
  // On a screen with ratio 2 a box of 100 by 50 gets a picture scaled to fit 200 by 100 device
  // pixels, which setDevicePixelRatio then shows at box size.
  const qreal dpr = l->devicePixelRatioF();
  QPixmap p = QPixmap::fromImage(original.scaled(px * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.setDevicePixelRatio(dpr);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(p);
}

// The first pass: what the layouts do not do for a control.
void primeraPasada(QWidget* ventana, const Ctl& c) {
  if (c.nombre == QLatin1String("imgLogo")) {
    if (auto* l = qobject_cast<QLabel*>(c.w)) {
      const QSize twips = cajaLogo(ventana->objectName());
      if (!twips.isEmpty()) ajustaImagen(l, twips / kTwipsPorPixel);
    }
    return;
  }
  if (c.nombre == QLatin1String("imgExportarExcel")) {
    if (auto* l = qobject_cast<QLabel*>(c.w)) {
      // A hint of 40 by 20 with ratios 1.2 across and 1.1 down gives 29 by 24: 40 x 1.44 x 0.5 and
      // 20 x 1.21, rounded. The picture keeps its proportions inside that box.
      const QSize d = l->sizeHint();
      ajustaImagen(
          l, QSize(qRound(d.width() * ratioAncho * ratioAncho * 0.5), qRound(d.height() * ratioAlto * ratioAlto)));
    }
    return;
  }
  auto* t = qobject_cast<QTableView*>(c.w);
  if (!t) return;
  if (c.tipo == QLatin1String("MSFlexGrid")) {
    // The rule goes before the font: its event filter, once in Reparto mode, passes the grid's new
    // font on to the heading. At ratio 1 the 7.5 is cut to 7.
    ColumnasRepartidas(t);
    fuente(t, QStringLiteral("Arial"), 7.5);
  } else if (c.tipo == QLatin1String("TDBGrid")) {
    if (ventana->objectName() == QLatin1String("frmLotes") && c.nombre == QLatin1String("gridHembras")) {
      // The seven shares add up to 95, so an eighth column at the repeated 5 fills the grid.
      ColumnasPorcentaje(t, {15, 45, 7, 10, 4, 9, 5}, TrasUltima::Repite);
      // Null when the window gave the grid its own delegate, which then decides alignment and text
      // by itself.
      if (auto* d = delegadoDe(t)) {
        for (int col : {0, 2, 3, 6}) d->alineacion.insert(col, Qt::AlignCenter);
        for (int col : {4, 5}) {
          d->alineacion.insert(col, Qt::AlignRight | Qt::AlignVCenter);
          d->prefijo.insert(col, QStringLiteral(" "));
        }
      }
    } else if (ventana->objectName() != QLatin1String("frmChapado") && c.nombre != QLatin1String("gridFecha") &&
               c.nombre != QLatin1String("gridMover")) {
      // gridSemental keeps its first two columns at their own width and scales the rest. The grids
      // left out by the condition get no width rule here.
      ColumnasProporcionales(t, c.nombre == QLatin1String("gridSemental") ? 2 : 0);
    }
  }
}

}  // namespace

void ConfiguraRejilla(QTableView* t, const EstiloRejilla& e) {
  // Has to come first: the cell font below starts as a copy of the grid's font, and the row height
  // is measured with it.
  fuente(t, QStringLiteral("Arial"), e.fuenteRejilla);
  if (auto* d = delegadoDe(t)) {
    QFont celdas = t->font();
    celdas.setFamily(QStringLiteral("Arial"));
    // A very small window could bring the size to 0, which QFont does not accept as a point size.
    celdas.setPointSize(std::max(1, TamanoFuente(ratioAlto, e.fuenteEstilo)));
    d->fuenteCeldas = celdas;
    d->resalte = e.resalte;
    d->resalteSeleccion = e.resalte && e.resalteSeleccion;
  }
  if (e.altoFila) {
    QHeaderView* v = t->verticalHeader();
    // The grid font is already scaled and the height is scaled again: a font 15 high gives 21, and
    // at 1.2 the row is 25.
    const int natural = QFontMetrics(t->font()).height() + 6;
    const int alto = std::max(1, qRound(natural * ratioAlto));
    v->setMinimumSectionSize(std::min(v->minimumSectionSize(), alto));
    v->setDefaultSectionSize(alto);
  }
  // Changing the delegate's fields does not repaint anything by itself.
  t->viewport()->update();
}

void ColumnasPorcentaje(QTableView* t, QList<double> p, TrasUltima tras) {
  AjusteRejilla::de(t)->fija(AjusteRejilla::Modo::Porcentajes, std::move(p), tras);
}

// Keeps the default for columns past the list, which are hidden; a 0 inside the list hides its
// column too.
void ColumnasFlex(QTableView* t, QList<double> p) {
  AjusteRejilla::de(t)->fija(AjusteRejilla::Modo::Flex, std::move(p));
}

void ColumnasProporcionales(QTableView* t, int desde) {
  AjusteRejilla::de(t)->fija(AjusteRejilla::Modo::Proporcional, {}, TrasUltima::Conserva, desde);
}

void ColumnasRepartidas(QTableView* t) { AjusteRejilla::de(t)->fija(AjusteRejilla::Modo::Reparto); }

// Notes which columns are exactly as wide as their contents ask. Taken before fonts or texts
// change, the list lets AjustaAlContenido() fit the same columns again afterwards and leave those
// with a chosen width alone.
ColumnasAlContenido ColumnasAjustadas(QWidget* ventana) {
  ColumnasAlContenido r;
  for (QTableView* t : ventana->findChildren<QTableView*>()) {
    QHeaderView* h = t->horizontalHeader();
    QList<int> columnas;
    for (int c = 0; c < h->count(); ++c) {
      // Hidden columns and those the heading sizes itself are left out, as is a stretched last
      // section: a matching width there would be chance.
      if (t->isColumnHidden(c) || h->sectionResizeMode(c) != QHeaderView::Interactive) continue;
      if (c == h->count() - 1 && h->stretchLastSection()) continue;
      // What QTableView::resizeColumnToContents gives.
      const int contenido = std::max(static_cast<const QAbstractItemView*>(t)->sizeHintForColumn(c), h->isHidden() ? 0 : h->sectionSizeHint(c));
      if (contenido > 0 && h->sectionSize(c) == contenido) columnas << c;
    }
    if (!columnas.isEmpty()) r.emplace_back(t, columnas);
  }
  return r;
}

void AjustaAlContenido(const ColumnasAlContenido& columnas) {
  // Entries with a null grid are skipped, so the list may be kept for a while before it is used.
  for (const auto& [t, cs] : columnas)
    if (t)
      for (int c : cs) t->resizeColumnToContents(c);
}

void RedimensionaControles(QWidget* ventana) {
  g::tituloAplicacion = QStringLiteral("Ferrumba");
  if (ventana->windowTitle().isEmpty()) ventana->setWindowTitle(g::tituloAplicacion);
  // The altoTrabajo and anchoTrabajo properties, given in twips, take precedence over the window's
  // present size, which is in pixels and has to be converted.
  const double alto = ventana->property("altoTrabajo").isValid() ? ventana->property("altoTrabajo").toDouble()
                                                                 : ventana->height() * kTwipsPorPixel;
  const double ancho = ventana->property("anchoTrabajo").isValid() ? ventana->property("anchoTrabajo").toDouble()
                                                                   : ventana->width() * kTwipsPorPixel;
  // A window of 9600 twips against a design of 8000 gives 1.2, and a factor of 8 then becomes size
  // 9. Without a design size the ratio is 1 and nothing is scaled.
  ratioAlto = altoDisenoFormulario > 0 ? alto / altoDisenoFormulario : 1.0;
  ratioAncho = anchoDisenoFormulario > 0 ? ancho / anchoDisenoFormulario : 1.0;

  const QList<QWidget*> controles = Controles(ventana);
  // Runs over all controls before any rule, since the rules below may replace the column widths
  // and fonts it sets.
  for (QWidget* w : controles) primeraPasada(ventana, CtlDe(w, ventana));

  const auto reglas = reglasDe(ventana->objectName());
  if (!reglas) {
    // Unnamed pieces (headings, captions of form layouts) follow the window's font.
    fuente(ventana, QStringLiteral("Arial"), 8);
  }
  for (QWidget* w : controles) {
    const Ctl c = CtlDe(w, ventana);
    // Names starting with Shape get neither the window's rows nor the default rule, though the
    // first pass has seen them.
    if (c.nombre.startsWith(QLatin1String("Shape"))) continue;
    if (!reglas) {
      reglaPorDefecto(c);
      continue;
    }
    for (const FilaRedim* f : reglas->second) {
      // A control that no row accepts keeps its font; it does not fall back to the default rule.
      if (!f->prueba(c)) continue;
      f->accion(c);
      if (reglas->first) break;
    }
  }
}

// Always rounds down: 1.2 x 8 is 9.6 and gives 9. A ratio below 1 can bring it to 0, so a caller
// that needs a valid size has to set its own floor.
int TamanoFuente(double ratio, double factor) {
  // The small margin keeps products such as 1.1 x 10 from falling to 10.
  return static_cast<int>(std::floor(ratio * factor + 1e-9));
}

// Arial 8 for a single control, at the ratio in force when it is called, so the ratios have to be
// set beforehand. Timers, images and lines are left alone.
void ColocaFuenteControl(QWidget* control) {
  static const QStringList sinFuente = {"Timer", "Image", "Line"};
  if (sinFuente.contains(TipoControl(control))) return;
  PonFuente(control, QStringLiteral("Arial"), TamanoFuente(ratioAlto, 8));
}

}  // namespace ui
