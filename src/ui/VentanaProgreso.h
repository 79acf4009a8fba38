#pragma once
// A progress window of half the screen: its caption, a bar of 0 to 100 and
// "Cancelar", which asks before it raises the cancel request the window was
// given and hides.

#include <QDialog>
#include <optional>

#include "platform/Dialogos.h"

class QProgressBar;

namespace ui {

class VentanaProgreso : public QDialog {
  Q_OBJECT
 public:
  // `icono` and `predeterminada` are those of the question "¿Desea cancelar
  // este proceso?".
  VentanaProgreso(const QString& nombre, const QString& rotulo, bool& cancelar, dlg::Icono icono,
                  std::optional<dlg::Respuesta> predeterminada = {}, QWidget* padre = nullptr);

  // Asks; Yes sets the cancel request and hides the window, No does nothing.
  void cmdCancelar_Click();

  QProgressBar* PgbGeneral;

 protected:
  // Esc and the close box ask as "Cancelar" does; they never hide the
  // window under the work by themselves.
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool& cancelar_;
  dlg::Icono icono_;
  std::optional<dlg::Respuesta> predeterminada_;
};

}  // namespace ui
