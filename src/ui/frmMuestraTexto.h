#pragma once
// A long text in a scrolling box at half the screen, to be read (and, when
// the caller leaves it unlocked, typed in without anything being saved).

#include <QDialog>

class QPlainTextEdit;

class frmMuestraTexto : public QDialog {
  Q_OBJECT
 public:
  explicit frmMuestraTexto(QWidget* padre = nullptr);

  // The caption.
  QString texto() const { return texto_; }
  void setTexto(const QString& texto);
  QPlainTextEdit* txtTexto() const { return txtTexto_; }

  // Shows `contenido` under the caption `titulo` and waits until closed.
  static void Muestra(const QString& titulo, const QString& contenido, bool bloqueado, QWidget* padre = nullptr);
  // A message to read: the plain message box while it fits half the screen,
  // else this window, read-only, closed with "Aceptar".
  static void MuestraMensaje(const QString& titulo, const QString& contenido, QWidget* padre = nullptr);

 public slots:
  void btnSalir_Click();

 private:
  QString texto_;
  QPlainTextEdit* txtTexto_;
};
