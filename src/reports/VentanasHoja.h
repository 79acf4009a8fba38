#pragma once
// The animal sheet windows. The caller sets pantalla (true: shown in the
// viewer; false: printed at once, or added to a running bulk run, with no
// window), consang and idFicha, then shows the window: it builds its sheet
// as it opens. Each sheet window is a thin subclass naming its template.

#include <QString>

#include "reports/PlantillasHoja.h"
#include "ui/VisorInforme.h"

namespace db {
class Database;
}

namespace reports {

// The sheet a window of that name builds for an animal, with the
// consanguinity given. Gives false for a name that is not a sheet window.
bool ConstruyeHoja(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c,
                   HojaMaquetada& hoja, DatosHoja* datos = nullptr);

// While a bulk run collects sheets, print mode appends each sheet here
// instead of printing it (nullptr: none running).
informe::Documento*& documentoLote();

}  // namespace reports

class VentanaHoja : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(bool pantalla MEMBER pantalla)
  Q_PROPERTY(bool consang MEMBER consang)
  Q_PROPERTY(int idFicha MEMBER idFicha)
 public:
  bool pantalla = false;
  bool consang = false;
  qint32 idFicha = 0;

  // Builds the sheet (once) and shows or prints it.
  void carga();
  const reports::HojaMaquetada& hoja() const { return hoja_; }
  const reports::DatosHoja& datos() const { return datos_; }

 protected:
  VentanaHoja(const char* nombre, const QString& nombrePdf, QWidget* padre);
  // The consanguinity printed: the coefficient the caller computed just
  // before, when consang.
  virtual reports::Consanguinidad consanguinidad() const;
  void showEvent(QShowEvent* e) override;

  reports::HojaMaquetada hoja_;
  reports::DatosHoja datos_;

 private:
  bool cargado_ = false;
};

// The one-page sheet of a cow; her list goes on in the offspring page when
// she has more than 20 calves.
class frmInformeFichaEjemplar : public VentanaHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplar(QWidget* padre = nullptr);

 protected:
  void alCerrar() override;
};

// The one-page sheet of a sire.
class frmInformeFichaEjemplarPadres : public VentanaHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplarPadres(QWidget* padre = nullptr);
};
