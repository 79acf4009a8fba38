#pragma once
// The answers of the farm operator's food-chain declaration, on three pages,
// and the farm the animals leave from.

#include <QDialog>
#include <QMap>

#include "movements/CadenaAlimentaria.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QStackedWidget;

class frmDocumSacrificios : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 codExplotacion MEMBER codExplotacion)
 public:
  explicit frmDocumSacrificios(QWidget* padre = nullptr);

  qint32 codExplotacion = 0;

  // The answers as the controls hold them.
  movements::DatosDeclaracionOperador Datos() const;
  void cmdAceptar_Click();
  int pagina() const;

 private:
  QCheckBox* chk(const char* nombre) const { return chks_.value(QString::fromLatin1(nombre)); }
  QLineEdit* txt(const char* nombre) const { return txts_.value(QString::fromLatin1(nombre)); }
  QMap<QString, QCheckBox*> chks_;
  QMap<QString, QLineEdit*> txts_;
  QStackedWidget* paginas_;
  QDateEdit *ccExpedicion_, *txtFechaSalida_;
};
