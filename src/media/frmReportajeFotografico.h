#pragma once
// The photo report import: every .jpg of the chosen folder whose name
// begins with an animal's code becomes a photo of that animal; the log is
// then shown as a report.

#include <QDialog>

namespace media {
class ListaUnidades;
class ListaCarpetas;
}  // namespace media

class frmReportajeFotografico : public QDialog {
  Q_OBJECT
 public:
  explicit frmReportajeFotografico(QWidget* padre = nullptr);
  void cmdAceptar_Click();
  // Imports the folder's pictures behind a progress dialog; false when it
  // failed (the user was told).
  bool BuscaFotosCarpeta();

  media::ListaUnidades* Drive1;
  media::ListaCarpetas* Dir1;
};

// The log's report window, "frmInformeReportaje".
QWidget* CreaInformeReportaje();
