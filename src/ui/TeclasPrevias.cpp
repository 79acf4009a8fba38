#include "ui/TeclasPrevias.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/CajaFecha.h"
#include "ui/ListaEleccion.h"

namespace ui {

namespace {

constexpr char kEnterPropio[] = "enterPropio";
constexpr char kVaciaSoloPasa[] = "vaciaSoloPasa";

// `w` is a cell's editor, inside a list or grid of the window.
bool EnUnaLista(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(p)) return true;
  return false;
}

bool EsModificador(int tecla) {
  return tecla == Qt::Key_Control || tecla == Qt::Key_Shift || tecla == Qt::Key_Alt || tecla == Qt::Key_Meta ||
         tecla == Qt::Key_AltGr || tecla == Qt::Key_CapsLock;
}

// The one filter on the whole program. It reads the date boxes with a typed
// text before anything else of their window learns that the user is done
// with them (a click or a shortcut on another control, the box losing the
// focus, a key the window takes), and then gives the window its keys before
// its controls. Being the only one, no window's key can pass it by.
class Vigia : public QObject {
 public:
  static Vigia& una() {
    static auto* v = [] {
      auto* n = new Vigia;
      qApp->installEventFilter(n);
      return n;
    }();
    return *v;
  }
  // A box destroyed while being typed in (its window closed by the close
  // box) leaves a null entry: dropped here, so the list empties again.
  void anade(CajaFecha* c) {
    olvidaMuertas();
    if (!cajas_.contains(c)) cajas_ << c;
  }
  void quita(CajaFecha* c) {
    cajas_.removeAll(c);
    olvidaMuertas();
  }
  void olvidaMuertas() { cajas_.removeIf([](const QPointer<CajaFecha>& c) { return c.isNull(); }); }

  void previa(QWidget* ventana, AccionTecla accion) {
    if (std::none_of(previas_.cbegin(), previas_.cend(), [ventana](const Previa& p) { return p.clave == ventana; }))
      QObject::connect(ventana, &QObject::destroyed, this, [this, ventana] {
        std::erase_if(previas_, [ventana](const Previa& p) { return p.clave == ventana; });
      });
    previas_.push_back({ventana, ventana, std::move(accion)});
  }
  bool tienePrevia(const QWidget* ventana) const {
    if (enterTab_.contains(ventana)) return true;
    for (const Previa& p : previas_)
      if (p.clave == ventana && p.ventana) return true;
    return false;
  }

  void enterComoTab(QWidget* ventana, Multilinea m) {
    if (!enterTab_.contains(ventana))
      QObject::connect(ventana, &QObject::destroyed, this, [this, ventana] { enterTab_.remove(ventana); });
    enterTab_.insert(ventana, m);
  }
  bool enterEsTab(const QWidget* ventana) const { return enterTab_.contains(ventana); }

  void soloPasaCon(QLineEdit* caja, QLineEdit* con) {
    caja->setProperty(kVaciaSoloPasa, true);
    if (!con) return;
    if (!con_.contains(caja)) QObject::connect(caja, &QObject::destroyed, this, [this, caja] { con_.remove(caja); });
    con_.insert(caja, con);
  }

  void ordenes(QWidget* ventana, const QString& letras) {
    if (!letras_.contains(ventana))
      QObject::connect(ventana, &QObject::destroyed, this, [this, ventana] { letras_.remove(ventana); });
    letras_.insert(ventana, letras.toUpper());
  }
  // Whether a key with Ctrl or Alt is a command of the window.
  bool esOrden(const QWidget* ventana, const QKeyEvent* k) const {
    const auto l = letras_.constFind(ventana);
    if (l == letras_.cend() || (k->modifiers() & Qt::AltModifier)) return true;
    const char letra = LetraControl(k);
    return letra && l->contains(QLatin1Char(letra));
  }

  bool leeFechas(const QWidget* ventana, const QWidget* salvo = nullptr) {
    const QList<QPointer<CajaFecha>> cajas = cajas_;
    for (const QPointer<CajaFecha>& c : cajas) {
      if (!c || !c->isVisible() || !c->isEnabled() || c->window() != ventana ||
          (salvo && (c == salvo || c->isAncestorOf(salvo) || c->eximido(salvo))))
        continue;
      if (!c->confirma()) return false;
    }
    return true;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut: {
        // A new press: the release of a click eaten earlier is not coming.
        if (e->type() != QEvent::Shortcut) comido_ = nullptr;
        if (cajas_.isEmpty()) break;
        // a shortcut of an action belongs to the active window
        QWidget* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
        QWidget* ventana = w ? w->window() : QApplication::activeWindow();
        if (!ventana || (!w && e->type() != QEvent::Shortcut)) break;
        if (rehusada_ && e->type() != QEvent::Shortcut && rehusada_->window() == ventana) {
          // the click that took the focus from a refused box
          rehusada_ = nullptr;
          comido_ = w;
          return true;
        }
        if (!leeFechas(ventana, w)) {
          if (e->type() != QEvent::Shortcut) comido_ = w;
          e->accept();
          return true;
        }
        break;
      }
      case QEvent::MouseButtonRelease:
        if (comido_ && o == comido_) {
          comido_ = nullptr;
          return true;
        }
        break;
      case QEvent::FocusOut: {
        auto* c = qobject_cast<CajaFecha*>(o);
        if (!c || !cajas_.contains(c)) break;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::NoFocusReason) break;
        // clicked on a control that needs no date (the tick box of an
        // optional date, which drops the text): the text waits unread
        if (r == Qt::MouseFocusReason && QApplication::focusWidget() && c->eximido(QApplication::focusWidget())) break;
        if (c->confirma()) break;
        if (r == Qt::MouseFocusReason) {
          rehusada_ = c;
          QTimer::singleShot(0, this, [this] { rehusada_ = nullptr; });
        }
        return true;
      }
      case QEvent::KeyPress:
        return tecla(o, static_cast<QKeyEvent*>(e));
      default:
        break;
    }
    return false;
  }

 private:
  struct Previa {
    const QWidget* clave;
    QPointer<QWidget> ventana;
    AccionTecla accion;
  };

  bool tecla(QObject* o, QKeyEvent* k) {
    // a key the rule sends on itself
    if (!o->isWidgetType() || k == propio_) return false;
    auto* w = static_cast<QWidget*>(o);
    const int t = k->key();
    if (EsModificador(t)) return false;
    QWidget* ventana = w->window();
    const bool previa = tienePrevia(ventana);
    const bool enter = t == Qt::Key_Return || t == Qt::Key_Enter;
    // a box marked so does nothing with an empty Enter, in any window: the
    // focus moves on where Enter moves on
    if (enter && !(k->modifiers() & ~Qt::KeypadModifier))
      if (QLineEdit* caja = cajaQuePasa(w); caja && soloPasa(caja)) {
        if (leeFechas(ventana) && enterTab_.contains(ventana)) tab(caja);
        k->accept();
        return true;
      }
    if (cajas_.isEmpty() && !previa) return false;
    const bool esc = t == Qt::Key_Escape;
    const bool funcion = t >= Qt::Key_F1 && t <= Qt::Key_F35;
    const bool edicion = k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) ||
                         k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo) ||
                         k->matches(QKeySequence::Redo);
    const bool conControl = (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !edicion;
    const bool orden = conControl && esOrden(ventana, k);
    // a Ctrl key the window does not act on is the control's alone
    if (conControl && !orden) return false;
    // Esc in a box being typed gives back its date; the window does not see it.
    if (auto* c = qobject_cast<CajaFecha*>(o); esc && c && (c->tecleando() || c->erronea())) return false;
    if ((enter || orden || (previa && (esc || funcion))) && !leeFechas(ventana)) {
      k->accept();
      return true;
    }
    if (!previa) return false;
    const auto modo = enterTab_.constFind(ventana);
    const bool pasa = enter && modo != enterTab_.cend() && !(k->modifiers() & ~Qt::KeypadModifier);
    // the last given first; a window closed by one is not asked again
    QPointer<QWidget> viva = ventana;
    QPointer<QWidget> control = pasa && w == ventana->focusWidget() ? w : nullptr;
    for (auto i = previas_.size(); i-- > 0 && viva;) {
      if (i >= previas_.size() || previas_[i].clave != ventana || !previas_[i].ventana) continue;
      const AccionTecla accion = previas_[i].accion;
      if (!accion(k, w)) continue;
      // the window's own Enter (a search, a choice) is done: on from the
      // control, unless it keeps its Enter or the focus went elsewhere
      if (sigueTrasEnter(control)) tab(control);
      return true;
    }
    if (!viva || !pasa) return false;
    return pasaConEnter(w, k, *modo);
  }

  // The control still has the focus and Enter moves on from it once its own
  // Enter was taken: not a list of choices, a cell's editor or a control
  // that keeps its Enter.
  static bool sigueTrasEnter(const QPointer<QWidget>& w) {
    return w && w == w->window()->focusWidget() && !qobject_cast<ListaEleccion*>(w.data()) &&
           !w->property(kEnterPropio).toBool() && !EnUnaLista(w);
  }

  // `caja`, empty, only passes its Enter on: marked so, and the box it goes
  // with (if any) empty too.
  bool soloPasa(const QLineEdit* caja) const {
    if (!caja->text().isEmpty() || !caja->property(kVaciaSoloPasa).toBool()) return false;
    const auto con = con_.constFind(caja);
    return con == con_.cend() || !*con || con->data()->text().isEmpty();
  }

  // The focused one-line box Enter moves on from, or null.
  static QLineEdit* cajaQuePasa(QWidget* w) {
    auto* c = qobject_cast<QLineEdit*>(w);
    if (!c || c != c->window()->focusWidget() || c->property(kEnterPropio).toBool() || EnUnaLista(c)) return nullptr;
    return c;
  }

  // Enter, in a window where it moves on, as Tab from the control that has
  // the focus; true when the key was taken.
  bool pasaConEnter(QWidget* w, QKeyEvent* k, Multilinea modo) {
    // the control the window gives its keys to, not a parent it passed them on to
    if (w != w->window()->focusWidget() || qobject_cast<ListaEleccion*>(w) || w->property(kEnterPropio).toBool())
      return false;
    // a cell being edited keeps its Enter
    if (EnUnaLista(w)) return false;
    if (auto* b = qobject_cast<QPushButton*>(w); b && (b->autoDefault() || b->isDefault())) return false;
    const bool escribe = [w] {
      if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
      if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
      return false;
    }();
    if (escribe) {
      if (modo == Multilinea::Salto) return false;
      // the box gets its one line break, none where a line would stay
      // empty, then the focus moves on
      if (!alPrincipioDeLinea(w)) {
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        envia(w, &copia);
      }
      if (w == w->window()->focusWidget()) tab(w);
      return true;
    }
    if (qobject_cast<QLineEdit*>(w)) {
      // the box sees its Enter first (a search box searches), then the
      // focus moves on from it
      QPointer<QWidget> caja = w;
      QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
      envia(w, &copia);
      if (caja && caja == caja->window()->focusWidget()) tab(caja);
      return true;
    }
    tab(w);
    return true;
  }

  // The caret stands at the start of a line, nothing selected.
  static bool alPrincipioDeLinea(const QWidget* w) {
    QTextCursor c;
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) c = p->textCursor();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) c = t->textCursor();
    return !c.hasSelection() && c.positionInBlock() == 0;
  }

  void tab(QWidget* w) {
    QKeyEvent t(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    envia(w, &t);
  }
  void envia(QWidget* w, QKeyEvent* k) {
    const QEvent* antes = std::exchange(propio_, k);
    QCoreApplication::sendEvent(w, k);
    propio_ = antes;
  }

  QList<QPointer<CajaFecha>> cajas_;
  std::vector<Previa> previas_;
  QHash<const QWidget*, QString> letras_;
  QHash<const QWidget*, Multilinea> enterTab_;
  QHash<const QLineEdit*, QPointer<QLineEdit>> con_;
  const QEvent* propio_ = nullptr;
  QPointer<QWidget> comido_;
  QPointer<CajaFecha> rehusada_;
};

}  // namespace

namespace detalle {
void Tecleando(CajaFecha* c, bool si) {
  if (si)
    Vigia::una().anade(c);
  else
    Vigia::una().quita(c);
}
}  // namespace detalle

void PreviaTeclas(QWidget* ventana, AccionTecla accion) { Vigia::una().previa(ventana, std::move(accion)); }

bool TienePreviaTeclas(const QWidget* ventana) { return Vigia::una().tienePrevia(ventana); }

void EnterComoTab(QWidget* ventana, Multilinea multilinea) { Vigia::una().enterComoTab(ventana, multilinea); }

bool EnterEsTab(const QWidget* ventana) { return Vigia::una().enterEsTab(ventana); }

void GuardaEnter(QWidget* control) { control->setProperty(kEnterPropio, true); }

void VaciaSoloPasa(QLineEdit* caja, QLineEdit* con) { Vigia::una().soloPasaCon(caja, con); }

void EnterAcepta(QAbstractItemView* lista, QAbstractButton* aceptar) {
  PreviaTeclas(lista->window(), [lista = QPointer<QAbstractItemView>(lista),
                                 aceptar = QPointer<QAbstractButton>(aceptar)](QKeyEvent* k, QWidget* foco) {
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter || (k->modifiers() & ~Qt::KeypadModifier) || !lista || foco != lista || !aceptar ||
        !aceptar->isEnabled())
      return false;
    aceptar->click();
    return true;
  });
}

void EscComoSalir(QWidget* ventana, QAbstractButton* salir, const QList<EstadoConCancelar>& estados) {
  struct Estado {
    QPointer<QAbstractButton> cancelar;
    QPointer<QWidget> muestra;
  };
  QList<Estado> vigilados;
  for (const EstadoConCancelar& e : estados)
    vigilados.append({e.cancelar, e.muestra ? e.muestra : static_cast<QWidget*>(e.cancelar)});
  const auto visible = [](const QWidget* w) { return w && w->isVisibleTo(w->window()); };
  PreviaTeclas(ventana, [salir = QPointer<QAbstractButton>(salir), conSalir = salir != nullptr, vigilados,
                         visible](QKeyEvent* k, QWidget* foco) {
    if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) || (conSalir && !salir) ||
        qobject_cast<ListaEleccion*>(foco) || EnUnaLista(foco))
      return false;
    for (const Estado& e : vigilados) {
      if (!e.cancelar || !visible(e.muestra) || !e.cancelar->isEnabled()) continue;
      e.cancelar->click();
      return true;
    }
    if (!conSalir) return false;
    if (salir->isEnabled() && visible(salir)) salir->click();
    return true;
  });
}

void OrdenesControl(QWidget* ventana, const QString& letras) { Vigia::una().ordenes(ventana, letras); }

bool LeeFechasTecleadas(QWidget* ventana) { return Vigia::una().leeFechas(ventana); }

char LetraControl(const QKeyEvent* k) {
  if (!(k->modifiers() & Qt::ControlModifier)) return 0;
  if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) return static_cast<char>('A' + (k->key() - Qt::Key_A));
  return 0;
}

}  // namespace ui
