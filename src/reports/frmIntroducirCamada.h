#pragma once
// The guarismo range prompt: "Del Guarismo" / "Al" (four-digit cattle
// years, compared as text). In the "Corvino" mode Aceptar opens the camada
// book on the range; in any other mode the coat-change window. The prompt
// stays open beneath the window it opens.

#include <QDialog>
#include <QString>

class QLineEdit;

class frmIntroducirCamada : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmIntroducirCamada(QWidget* padre = nullptr);
  QString modo;
  QLineEdit *txtGuarismoIni, *txtGuarismofin;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};
