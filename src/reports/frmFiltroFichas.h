#pragma once
// Narrows a group of the current herd for sheets or records: state (alive,
// dead, all), sex and a range of guarismos (cattle years of birth). Aceptar
// hands the filter, with modo, hojas and consang, to the animal listing.

#include <QDialog>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/Db.h"

class QLineEdit;
class QRadioButton;

namespace reports {

// The filter as the listing receives it (property "filtro"): "estado"
// ("Todos", "Vivos", "Muertos"), "sexo" ("", "M", "H") and, when a range is
// given, "desde" and "hasta" (whole cattle years).
// Its condition on T_FICHAS, for appending to a WHERE: fragments that begin
// with " AND ", with their bound values.
QPair<QString, db::Params> CondicionFiltroFichas(const QVariantMap& filtro);

}  // namespace reports

class frmFiltroFichas : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(QString hojas MEMBER hojas)
  Q_PROPERTY(bool consang MEMBER consang)
 public:
  explicit frmFiltroFichas(QWidget* padre = nullptr);
  QString modo;
  QString hojas;
  bool consang = false;

  // The filter of the boxes as they stand; nullopt after telling the user
  // of a bad bound.
  std::optional<QVariantMap> filtro();
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit *txtGuarismoIni_, *txtGuarismoFin_;
  QRadioButton *opMachos_, *opHembras_, *opAmbos_, *opEjemMuertos_, *opEjemVivos_, *opEjemTodos_;
  bool cargada_ = false;
};
