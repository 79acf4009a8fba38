#pragma once
// The guarismo range dialogs: guarismo range, sex and date of the animals
// of a new campaign or control, handed to the window where they are marked.

#include "sanitary/VentanaSanitaria.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace sanitary {

// Whole numbers of at most four digits; false when either text is not.
bool LeeGuarismos(const QString& ini, const QString& fin, int& guarismoIni, int& guarismoFin);

class DialogoGuarismo : public VentanaSanitaria {
  Q_OBJECT
 public:
  // fin, salir: names of the "Al" box and of the exit button.
  DialogoGuarismo(const char* nombre, const char* fin, const char* salir, QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // The window to open with the four values and its caption; empty: none.
  virtual QString siguiente(QString& titulo, bool& conLabel1) const = 0;

  QLineEdit *txtGuarismoIni_, *txtGuarismofin_;
  QRadioButton *opMachos_, *opHembras_, *opAmbos_;
  QDateEdit* dtFecha_;
};

// From the campaigns list ("Nueva Campaña"), the controls' "Nuevo Control",
// or a disease or treatment word alone in `campana`.
class frmSelecGuarismo : public DialogoGuarismo {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen_)
  Q_PROPERTY(QString campana MEMBER campana_)
 public:
  explicit frmSelecGuarismo(QWidget* padre = nullptr);

 protected:
  QString siguiente(QString& titulo, bool& conLabel1) const override;

 private:
  QString origen_, campana_;
};

// From the list of controls.
class frmSelecGuarismo2 : public DialogoGuarismo {
  Q_OBJECT
 public:
  explicit frmSelecGuarismo2(QWidget* padre = nullptr);

 protected:
  QString siguiente(QString& titulo, bool& conLabel1) const override;
};

}  // namespace sanitary
