#pragma once
// What the sanitary windows share: the load on first showing, the
// activation that runs after the load and again whenever a modal window
// opened from it closes, Enter seen before the controls, windows opened by
// name, and the messages of this area.

#include <QDialog>
#include <functional>

#include "lookup/Ventana.h"

class QLabel;
class QPushButton;

namespace sanitary {

class VentanaSanitaria : public QDialog {
  Q_OBJECT
 public:
  VentanaSanitaria(const char* nombre, QWidget* padre = nullptr);
  // Runs the load now unless it ran already.
  void carga();
  // A finder has just positioned the list: the next activation keeps it.
  void setBuscando(bool si) { buscando_ = si; }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  // Enter pressed anywhere in the window when previewing keys; true swallows it.
  virtual bool teclaEnter() { return false; }
  void previsualizaTeclas();
  // The load sequence runs unless the window keeps its design look.
  void sinSecuenciaCarga() { secuencia_ = false; }

  void showEvent(QShowEvent* e) override;

  // Shows w modally, then the activation runs.
  int modal(QWidget* w);
  // The window registered under that name, its properties set by
  // `prepara`, shown modally; the user is told when the option is missing.
  int abre(const QString& nombre, const QString& opcion, const std::function<void(QWidget*)>& prepara = {});

  QPushButton* boton(const char* nombre, const QString& texto);
  QLabel* etiqueta(const QString& texto, const char* nombre = nullptr);
  // The window's heading.
  QLabel* rotulo(const QString& texto, const char* nombre = nullptr);
  // True, once, after a finder positioned the list.
  bool saltaRecarga();

  bool buscando_ = false;

 private:
  bool cargada_ = false;
  bool secuencia_ = true;
};

// Yes/No with the information icon, titled with the program's name.
bool PreguntaInfo(const QString& texto);
using lookup::Informa;
using lookup::Intenta;
using lookup::MensajeSimple;
using lookup::PreguntaSinIcono;

}  // namespace sanitary
