/*
 * Shows windows modally or not, and builds them by name from a registry of creator functions.
 * Opening by name creates the window, runs the preparation hook and shows it, or tells the user
 * that the option is not available. A modal window normally blocks in an event loop; when an
 * action is queued, or closing without one is switched on, it is shown, acted on and closed at
 * once. The queue, the list of shown modals, the hook and the registry are shared by the whole
 * process.
 */
#include "platform/Formularios.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <deque>

#include "platform/Dialogos.h"

namespace forms {

namespace {
std::deque<Accion>& cola() {
  static std::deque<Accion> c;
  return c;
}
bool cerrarSinAccion = false;
std::function<void(QWidget*)>& preparacion() {
  static std::function<void(QWidget*)> p;
  return p;
}
QStringList& historial() {
  static QStringList h;
  return h;
}

// Quits a local loop when the watched window hides or is destroyed.
class Vigilante : public QObject {
 public:
  Vigilante(QWidget* w, QEventLoop* loop) : loop_(loop) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close) loop_->quit();
    return false;
  }

 private:
  QEventLoop* loop_;
};
}  // namespace

void alPreparar(std::function<void(QWidget*)> p) { preparacion() = std::move(p); }

void prepara(QWidget* w) {
  if (w && preparacion()) preparacion()(w);
}

int muestraModal(QWidget* w) {
  prepara(w);
  historial().append(w->objectName());
  QPointer<QWidget> p(w);
  auto* dialogo = qobject_cast<QDialog*>(w);
  if (!cola().empty() || cerrarSinAccion) {
    Accion a;
    if (!cola().empty()) {
      a = std::move(cola().front());
      // Taken off the queue before it runs, so a modal window opened by this action gets the next
      // action and not the same one again.
      cola().pop_front();
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QApplication::processEvents();
    if (a && p) a(p);
    // The action may have deleted the window, which clears p, or closed it already. A dialog it
    // accepted is hidden by now, so close() is skipped and the result stays 1 instead of being
    // rejected to 0.
    if (p && p->isVisible()) p->close();
    return p && dialogo ? dialogo->result() : 0;
  }
  if (dialogo) return dialogo->exec();
  // Qt applies a change of modality only to a window not yet visible, so this comes before show().
  w->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // Declared after the loop so that it is destroyed first: its event filter goes away while loop_
  // still points to a live loop.
  Vigilante v(w, &loop);
  w->show();
  loop.exec();
  return 0;
}

void muestra(QWidget* w) {
  prepara(w);
  w->show();
  w->raise();
  w->activateWindow();
}

QWidget* busca(const QString& nombre) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nombre && w->isVisible()) return w;
  return nullptr;
}

void alAbrirModal(Accion accion) { cola().push_back(std::move(accion)); }
void cierraModalesSinAccion(bool cerrar) { cerrarSinAccion = cerrar; }
// Reading leaves the list as it is; olvidaModales empties it, together with the queued actions,
// but does not touch cerrarSinAccion.
QStringList modalesAbiertas() { return historial(); }
void olvidaModales() {
  historial().clear();
  cola().clear();
}

namespace {
QHash<QString, Crea>& ventanas() {
  static QHash<QString, Crea> v;
  return v;
}
}  // namespace

// A second creator under the same name replaces the first. An empty one counts as not registered
// in the lookups below.
void registra(const QString& nombre, Crea crea) { ventanas().insert(nombre, std::move(crea)); }
void olvidaRegistro(const QString& nombre) { ventanas().remove(nombre); }
bool registrada(const QString& nombre) {
  const auto it = ventanas().constFind(nombre);
  return it != ventanas().constEnd() && *it;
}

QStringList registradas() {
  QStringList r;
  for (auto it = ventanas().constBegin(); it != ventanas().constEnd(); ++it)
    if (*it) r << it.key();
  r.sort();
  return r;
}

QWidget* crea(const QString& nombre) {
  const auto it = ventanas().constFind(nombre);
  if (it == ventanas().constEnd() || !*it) return nullptr;
  QWidget* w = (*it)();
  // A creator may return nullptr: prepara skips it, and abre and abreModal then treat the name as
  // unavailable.
  prepara(w);
  return w;
}

void noDisponible(const QString& opcion) {
  // A window's own name means nothing to the user: the option is then
  // left unnamed.
  static const QRegularExpression interno(QStringLiteral("^(frm|cmd|mnu)[A-Z_]"));
  const QString texto =
      opcion.trimmed().isEmpty() || interno.match(opcion).hasMatch()
          ? QStringLiteral("Esta opción todavía no está disponible en esta versión del programa.")
          : QStringLiteral("La opción \"%1\" todavía no está disponible en esta versión del programa.").arg(opcion);
  dlg::dialogos().mensaje({QStringLiteral("Ferrumba"), texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

int abreModal(const QString& nombre, const QString& opcion) {
  QWidget* w = crea(nombre);
  if (!w) {
    noDisponible(opcion);
    // Differs from 0, which a rejected dialog or a plain window gives.
    return -1;
  }
  return muestraModal(w);
}

QWidget* abre(const QString& nombre, const QString& opcion) {
  QWidget* w = crea(nombre);
  if (!w) {
    noDisponible(opcion);
    return nullptr;
  }
  muestra(w);
  return w;
}

}  // namespace forms
