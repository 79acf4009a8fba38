#pragma once
// Makes one window translucent, or one of its colours transparent, for as
// long as the object lives (or until it is pointed at another window).
// Where the platform cannot, nothing changes.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "ui/Controles.h"

namespace ui {

class CTranslucentForm {
 public:
  CTranslucentForm();
  ~CTranslucentForm();
  CTranslucentForm(const CTranslucentForm&) = delete;
  CTranslucentForm& operator=(const CTranslucentForm&) = delete;

  quint8 Alpha() const { return alpha_; }
  void setAlpha(quint8 alpha);
  Color ColorKey() const { return colorKey_; }
  void setColorKey(Color c);
  QWidget* hwnd() const { return hwnd_; }
  void sethwnd(QWidget* ventana);
  // 0 none, 1 colour key, 2 alpha.
  int Mode() const { return mode_; }
  void setMode(int modo);
  bool Supported() const { return supported_; }

  // Tests: pretend the platform has (or lacks) translucent windows.
  static void simulaSoporte(std::optional<bool> soporte);

 private:
  bool restaura(QWidget* w);
  bool haceTranslucida(QWidget* w);
  bool aplicaModo(QWidget* w);
  bool ponOpacidad(QWidget* w, quint8 alpha);
  bool ponColorTransparente(QWidget* w, Color c);

  bool supported_;
  QPointer<QWidget> hwnd_;
  quint8 alpha_ = 255;
  Color colorKey_ = 0x8000000Fu;
  int mode_ = 2;
};

}  // namespace ui
