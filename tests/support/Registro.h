#pragma once
// The program's log lines (qDebug, qWarning...) written while the object
// lives, kept for the test instead of printed.

#include <QStringList>
#include <QtGlobal>

namespace prueba {

class Registro {
 public:
  Registro();
  ~Registro();
  Registro(const Registro&) = delete;
  Registro& operator=(const Registro&) = delete;
  // The lines so far, joined by line breaks.
  QString texto() const;

 private:
  QtMessageHandler anterior_;
};

}  // namespace prueba
