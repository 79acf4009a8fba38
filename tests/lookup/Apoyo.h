#pragma once
// Fixtures of the lookup tests: a fresh program folder with scripted
// dialogs, windows shown offscreen, and stand-in callers of the pickers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include "core/Globales.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"

namespace prueba {

class Lookup : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }

  // Empties the tables, so that a test does not depend on shipped rows.
  void vacia(std::initializer_list<const char*> tablas) {
    for (const char* t : tablas) bd().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
  }
  qint64 inserta(const char* tabla, const QVector<QPair<QString, QVariant>>& valores) {
    return bd().insert(QString::fromLatin1(tabla), valores);
  }
  QVariant valor(const QString& sql, const db::Params& p = {}) { return bd().scalar(sql, p); }
  int cuenta(const char* tabla) {
    return bd().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))).toInt();
  }
  // The typed confirmation answers with this text (nothing = Cancel).
  void confirma(std::optional<QString> respuesta = QStringLiteral("CONTINUAR")) {
    guion->textos.push_back(std::move(respuesta));
  }
  // Titles of the input boxes shown.
  QStringList entradas() {
    QStringList r;
    for (const auto& l : guion->llamadas)
      if (l.tipo == Llamada::Tipo::Entrada) r << l.titulo;
    return r;
  }
};

// A window made, loaded and shown for the test, deleted at the end.
template <class T>
class Abierta {
 public:
  template <class... A>
  explicit Abierta(A&&... args) : w_(new T(std::forward<A>(args)...)) {}
  ~Abierta() { delete w_.data(); }
  // Shows the window (which loads it).
  T* operator->() {
    if (w_ && !w_->isVisible() && !mostrada_) {
      mostrada_ = true;
      w_->show();
    }
    return w_.data();
  }
  T* get() { return operator->(); }
  // The window before it is shown: for the properties its caller sets.
  T* previa() { return w_.data(); }
  bool abierta() const { return w_ && w_->isVisible(); }

 private:
  QPointer<T> w_;
  bool mostrada_ = false;
};

// A caller window of a later part of the program: its name and the controls
// a picker writes into.
class Llamador : public QWidget {
 public:
  explicit Llamador(const QString& nombre, QStringList cajas = {}, QStringList etiquetas = {}) {
    setObjectName(nombre);
    for (const QString& c : cajas) (new QLineEdit(this))->setObjectName(c);
    for (const QString& e : etiquetas) (new QLabel(this))->setObjectName(e);
    show();
  }
  QString texto(const char* control) const {
    if (auto* l = findChild<QLineEdit*>(QString::fromLatin1(control))) return l->text();
    if (auto* e = findChild<QLabel*>(QString::fromLatin1(control))) return e->text();
    return QStringLiteral("<sin control>");
  }
};

// The texts of column `campo` of a list, in order.
inline QStringList columna(const lookup::Lista& l, const QString& campo) {
  QStringList r;
  for (int f = 0; f < l.cuenta(); ++f) r << l.valorEn(f, campo).toString();
  return r;
}

// Acts on the next modal window as a T.
template <class T>
void alAbrir(std::function<void(T*)> accion) {
  forms::alAbrirModal([accion](QWidget* w) {
    auto* t = dynamic_cast<T*>(w);
    ASSERT_NE(t, nullptr) << w->objectName().toStdString();
    accion(t);
  });
}

}  // namespace prueba
