#pragma once
// The coat change: the current herd's animals of a guarismo range, marked by
// hand (`sel`), take the codes of seven boxes at the boxes' positions.

#include <QStringList>

#include "ui/SelectorEjemplares.h"

class QLabel;
class QLineEdit;

namespace tools {

class frmEjemplaresCambioPelos : public reports::SelectorEjemplares {
  Q_OBJECT
  Q_PROPERTY(qint32 idGanaderia MEMBER idGanaderia)
  Q_PROPERTY(QString GuarismoIni MEMBER GuarismoIni)
  Q_PROPERTY(QString GuarismoFin MEMBER GuarismoFin)
  Q_PROPERTY(QString orden READ orden WRITE ponOrden)
 public:
  explicit frmEjemplaresCambioPelos(QWidget* padre = nullptr);
  // The herd (0: the current one) and the cattle-year range, compared as text.
  qint32 idGanaderia = 0;
  QString GuarismoIni, GuarismoFin;
  // "sexo,numero": by sex, then by the number's value; empty: no order.
  QString orden() const { return ordenPedido_; }
  void ponOrden(const QString& o);

  QLineEdit* txtP[7];
  QLabel* lblResenas;
  QStringList cajas() const;

  void cmdCambiarPelo_Click();
  void btnInfoPelo_Click();

 protected:
  QPair<QString, db::Params> filtroPropio() const override;
  qint32 ganaderiaLista() const override;
  QString clausulaOrden(const QString& opcion) const override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void cajaCambiada(QLineEdit* caja);
  void ponTextoResenas();
  QString ordenPedido_;
};

}  // namespace tools
