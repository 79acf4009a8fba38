#pragma once
// The set-up of the tests that open every registered window in turn: a fresh
// folder with a small herd, every window registered, modal windows without a
// queued answer closed at once, and the screen of the given size (none given:
// the platform's own). Undone on destruction.

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>

#include "animals/Rebano.h"
#include "support/Entorno.h"

namespace prueba {

class Barrido {
 public:
  explicit Barrido(QSize pantalla = {});
  ~Barrido();
  Barrido(const Barrido&) = delete;
  Barrido& operator=(const Barrido&) = delete;

  db::Database& bd() { return carpeta_.bd(); }
  GuionDialogos& guion() { return guion_; }
  const Rebano& rebano() const { return rebano_; }
  QSize pantalla() const { return pantalla_; }
  // Every registered window, by name.
  QStringList nombres() const;

  // The window made and shown as the program shows it (`antes` done to it
  // first); a maximised one is given the screen's useful part. Null or hidden
  // when it closed itself on opening.
  QPointer<QWidget> muestra(const QString& nombre, const std::function<void(QWidget*)>& antes = {}) const;

  // What a maximised window gets: the screen less a 40-pixel taskbar and a
  // 30-pixel title bar.
  static QSize util(QSize pantalla) { return pantalla - QSize(0, 70); }

 private:
  Carpeta carpeta_;
  GuionDialogos guion_;
  Rebano rebano_;
  QSize pantalla_;
};

}  // namespace prueba
