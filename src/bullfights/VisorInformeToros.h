#pragma once
// What the three bullfighting report windows share: the report of the
// current herd built when the window opens, its PDF button and, where the
// window offers it, its Word button.

#include <QDate>

#include "ui/VisorInforme.h"

namespace bullfights {

class VisorInformeToros : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(QDate fechaDesde MEMBER fechaDesde)
  Q_PROPERTY(QDate fechaHasta MEMBER fechaHasta)
 public:
  VisorInformeToros(const char* nombre, bool conWord, QWidget* padre);

  // The date range of the torero reports (no filter unless both are valid).
  QDate fechaDesde, fechaHasta;

  // Builds the report (runs on the first showing otherwise).
  void carga();
  // Save dialog "Salvar documento de word", then the Word (RTF) file.
  QString ExportaWord();

 protected:
  virtual informe::Documento construye() = 0;
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};

}  // namespace bullfights
