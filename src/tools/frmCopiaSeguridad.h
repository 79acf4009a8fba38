#pragma once
// Backup and restore of the data (".cop") and the photos (".cof"). The
// archives are written and read on a worker thread behind the progress
// dialog; a data restore stages the database and ends the program.

#include <QDialog>
#include <functional>

#include "platform/Zip.h"

class QCheckBox;
namespace ui {
class Avance;
}

class frmCopiaSeguridad : public QDialog {
  Q_OBJECT
 public:
  explicit frmCopiaSeguridad(QWidget* padre = nullptr);

  QCheckBox* ckDatos() const { return ckDatos_; }
  QCheckBox* ckFotografias() const { return ckFotografias_; }
  // The path the last save or open dialog gave.
  QString ruta() const { return ruta_; }

  void HacerCopiaSeguridad(bool datos, bool fotografias);
  void ZipeaDatos();
  void ZipeaFotografias();
  // The data restore gives true when the database is staged.
  bool RestauraDatos();
  void RestauraFotografias();

  // How the program ends after a data restore (tests replace it; {}
  // restores the real one, which closes the card and the herd chooser and
  // quits).
  static void fijaFinPrograma(std::function<void()> fin);

 public slots:
  void cmdHacerCopia_Click();
  void cmdRestaurarCopia_Click();

 private:
  using Paso = std::function<QString(const QString& ruta, const comprimido::Avance&)>;
  // One backup: the save dialog, the archive written behind the progress
  // dialog, the result told.
  void copia(const QString& titulo, const QString& propuesta, const QString& filtro, const QString& rotulo,
             const QString& exito, const QString& problema, const Paso& escribe);
  // One restore: the open dialog and the step behind the progress dialog;
  // gives its result, or "Cancelado por el usuario." when nothing was run.
  QString restaura(const QString& titulo, const QString& filtro, const QString& rotulo,
                   const std::function<QString(const QString& ruta, ui::Avance&)>& lee);

  QCheckBox* ckDatos_;
  QCheckBox* ckFotografias_;
  QString ruta_;
  QString avisoConversion_;  // what the conversion of an older backup had to tell
};
