#pragma once
// The animal sheet windows. The caller sets pantalla (true: shown in the
// viewer; false: printed at once, or added to a running bulk run, with no
// window), consang (or, on the pages that follow a sheet, Cons: the text to
// print) and idFicha, then shows the window: it builds its sheet as it
// opens. Each sheet window is a thin subclass naming its template.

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

// What a sheet window prints in print mode, in order: its sheet, then the
// page that follows it (page 2 of a two-page sheet with calves; the
// continuation of a cow's one-page sheet with more than 20). The pages that
// follow print the same coefficient, or none.
informe::Documento PaginasImpresas(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c);
// The same pages, numbered as one document, keeping the sheet's own layout
// and data: what a sheet window shows on screen.
informe::Documento HojaCompleta(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c,
                                HojaMaquetada& hoja, DatosHoja& datos);

// While a bulk run collects sheets, print mode appends each sheet here
// instead of printing it (nullptr: none running).
informe::Documento*& documentoLote();

}  // namespace reports

class VentanaHoja : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(bool pantalla MEMBER pantalla)
  Q_PROPERTY(bool consang MEMBER consang)
  Q_PROPERTY(QString Cons MEMBER Cons)
  Q_PROPERTY(int idFicha MEMBER idFicha)
 public:
  bool pantalla = false;
  bool consang = false;
  QString Cons;
  qint32 idFicha = 0;

  // Builds the sheet (once) and shows or prints it.
  void carga();
  const reports::HojaMaquetada& hoja() const { return hoja_; }
  const reports::DatosHoja& datos() const { return datos_; }

 protected:
  VentanaHoja(const char* nombre, const QString& nombrePdf, QWidget* padre);
  // The consanguinity printed: the coefficient the caller computed just
  // before, when consang; on the pages that follow a sheet, Cons.
  virtual reports::Consanguinidad consanguinidad() const;
  void showEvent(QShowEvent* e) override;

  reports::HojaMaquetada hoja_;
  reports::DatosHoja datos_;

 private:
  bool cargado_ = false;
};

// The one-page sheet of a cow; her list goes on in the offspring page, after
// it in the same document, when she has more than 20 calves.
class frmInformeFichaEjemplar : public VentanaHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplar(QWidget* padre = nullptr);
};

// The one-page sheet of a sire.
class frmInformeFichaEjemplarPadres : public VentanaHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplarPadres(QWidget* padre = nullptr);
};

// Page 1 of a two-page sheet: an animal with calves has its page 2 after
// it, in the same document.
class PaginaUnoHoja : public VentanaHoja {
  Q_OBJECT
 protected:
  PaginaUnoHoja(const char* nombre, QWidget* padre);
};

class frmInformeFichaEjemplar2Pag1 : public PaginaUnoHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplar2Pag1(QWidget* padre = nullptr);
};

class frmInformeFichaEjemplarPadres2Pag1 : public PaginaUnoHoja {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplarPadres2Pag1(QWidget* padre = nullptr);
};

// The pages that list calves: page 2 of the two-page sheets and the
// continuation of a cow's one-page sheet. They print Cons.
class PaginaCrias : public VentanaHoja {
  Q_OBJECT
 protected:
  PaginaCrias(const char* nombre, QWidget* padre) : VentanaHoja(nombre, QStringLiteral("Informe"), padre) {}
  reports::Consanguinidad consanguinidad() const override { return {!Cons.isEmpty(), Cons}; }
};

class frmInformeFichaEjemplar2Pag2 : public PaginaCrias {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplar2Pag2(QWidget* padre = nullptr) : PaginaCrias("frmInformeFichaEjemplar2Pag2", padre) {}
};

class frmInformeFichaEjemplarPadres2Pag2 : public PaginaCrias {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplarPadres2Pag2(QWidget* padre = nullptr)
      : PaginaCrias("frmInformeFichaEjemplarPadres2Pag2", padre) {}
};

class frmInformeFichaEjemplar2 : public PaginaCrias {
  Q_OBJECT
 public:
  explicit frmInformeFichaEjemplar2(QWidget* padre = nullptr) : PaginaCrias("frmInformeFichaEjemplar2", padre) {}
};
