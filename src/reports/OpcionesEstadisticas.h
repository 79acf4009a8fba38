#pragma once
// What the herd-statistics dialogs share: Enter moving on as Tab, the
// "Revise los datos" refusal, the birth month and cattle-year filter, and
// saving a report as PDF after asking before replacing a file.

#include <QDialog>
#include <QString>
#include <optional>

#include "platform/Db.h"
#include "platform/Informe.h"

class QLineEdit;

namespace reports {

// A dialog where Enter moves the focus on as Tab does.
class DialogoOpciones : public QDialog {
  Q_OBJECT
 public:
  explicit DialogoOpciones(QWidget* padre = nullptr);
};

// Birth months (both or neither) and cattle years of birth, compared as
// four-digit texts.
struct FiltroNacimiento {
  bool conMeses = false;
  int mesDesde = 1, mesHasta = 12;
  QString anioDesde, anioHasta;
};

// The birth months and cattle years of the pyramid and composition
// options: months "1" and "12", both years the current one; Aceptar runs
// cmdAceptar_Click, Salir closes.
class DialogoNacimiento : public DialogoOpciones {
  Q_OBJECT
 public:
  DialogoNacimiento(const char* nombre, QWidget* padre);
  virtual void cmdAceptar_Click() = 0;
  QLineEdit *txtMesOrigen, *txtMesFin, *txtAnnoOrigen, *txtAnnoFin;

 protected:
  // The boxes checked (LeeFiltroNacimiento).
  std::optional<FiltroNacimiento> leeFiltro();
};

// "Revise los datos", the box emptied and focused.
void RechazaCaja(QLineEdit* caja);

// A whole number as typed (blanks around allowed, no separator).
std::optional<qint64> LeeEntero(const QString& texto);
// A year of exactly four digits.
bool EsAnio(const QString& texto);


// The checks of the month and year boxes in their order; the first failure
// is refused on its box (RechazaCaja) and gives nullopt.
std::optional<FiltroNacimiento> LeeFiltroNacimiento(QLineEdit* mesOrigen, QLineEdit* mesFin, QLineEdit* annoOrigen,
                                                    QLineEdit* annoFin);

// The condition over T_FICHAS, values bound.
QString CondicionNacimiento(const FiltroNacimiento& f, db::Params& params);

// Save dialog "Salvar documento de pdf" (name "Informe"), the question
// "El archivo ya existe. ¿Desea sustituirlo?" before replacing a file, then
// the PDF; a failure gives "Error inesperado: ...". The path or "".
QString GuardaPdfConfirmando(const informe::Documento& d);

}  // namespace reports
