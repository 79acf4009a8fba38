#pragma once
// The breeding lots of a period, one line per cow, to a spreadsheet for the
// phone.

#include <QDate>
#include <QDialog>

#include "platform/Db.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace sincro {
// The query of the lots sheet (its twelve columns named as the headers) and
// its values: lots starting on or after ini and ending on or before fin, or
// still running and started by fin, of the sire whose code is codSemental when it is not empty.
QPair<QString, db::Params> ConsultaLotesIphone(const QDate& ini, const QDate& fin, const QString& codSemental);
}  // namespace sincro

class frmFiltroLotesIphone : public QDialog {
  Q_OBJECT
 public:
  explicit frmFiltroLotesIphone(QWidget* padre = nullptr);

  QDateEdit *txtFechaIni, *txtFechaFin;
  QLineEdit* txtCodSemental;
  QPushButton* cmdAceptar;
  void cmdAceptar_Click();
};
