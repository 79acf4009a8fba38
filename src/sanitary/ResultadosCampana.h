#pragma once
// A campaign's results (dates, product, comments and each animal's
// result) and the list of its animals with the summary, each in its generic
// window and its per-disease copies.

#include "lookup/Lista.h"
#include "sanitary/VentanaSanitaria.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace ui {
class CajaFecha;
}

namespace sanitary {

struct DefinicionResultados {
  const char* nombre;
  QString palabra;     // written into Tipo by Aceptar; "" keeps it
  bool generico;       // order box, identification column, space bar, hint
  const char* salir;   // exit button
  const char* listaEnfermedad;  // per-disease list refreshed by Aceptar
};

class VentanaResultados : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int IdCamapana MEMBER campana_)
 public:
  VentanaResultados(const DefinicionResultados& def, QWidget* padre = nullptr);
  lookup::Lista* dtaTuberculosis() const { return lista_; }

 public slots:
  void btnAceptar_Click();
  void OrdenaEjemplares();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CargaListaResultados();
  void MuestraCabecera();
  void CalculaResumen();
  void invierte(bool siguiente);

  const DefinicionResultados& def_;
  qint32 campana_ = 0;
  lookup::Lista* lista_;
  ui::CajaFecha* cmbFechaP_;  // empty for a campaign stored with no date
  QDateEdit* cmbFechaComp_;
  QLineEdit *txtProducto_, *txtObservaciones_, *txtNumAnimales_, *txtPositivos_, *txtPorcentaje_;
  QComboBox* cmbOrdenar_ = nullptr;
};

class frmTuberculosisAcc : public VentanaResultados {
 public:
  explicit frmTuberculosisAcc(QWidget* padre = nullptr);
};
class frmBrucelosisAcc : public VentanaResultados {
 public:
  explicit frmBrucelosisAcc(QWidget* padre = nullptr);
};
class frmPerineumoniaAcc : public VentanaResultados {
 public:
  explicit frmPerineumoniaAcc(QWidget* padre = nullptr);
};
class frmLeucosisAcc : public VentanaResultados {
 public:
  explicit frmLeucosisAcc(QWidget* padre = nullptr);
};

// The animals of a campaign with the summary.
class VentanaEjemplaresCampana : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int IdCampana MEMBER campana_)
 public:
  VentanaEjemplaresCampana(const char* nombre, bool generico, QWidget* padre = nullptr);
  lookup::Lista* dtaTuberculosis() const { return lista_; }

 public slots:
  void cmdVerEstadisticas_Click();
  // The list and the summary read again.
  void refresca();
  void DameResumen(int campana);

 protected:
  void Form_Load() override;

 private:
  void MuestraDatosCampana();

  bool generico_;
  qint32 campana_ = 0;
  lookup::Lista* lista_;
  QLineEdit *lblFechaP_, *lblFechaC_, *lblProducto_, *txtNumAnimales_, *txtPositivos_, *txtPorcentaje_;
  QPlainTextEdit* txtObservaciones_;
};

class frmListaEjemTuberculosis : public VentanaEjemplaresCampana {
 public:
  explicit frmListaEjemTuberculosis(QWidget* padre = nullptr);
};
class frmListaEjemplaresBrucelosis : public VentanaEjemplaresCampana {
 public:
  explicit frmListaEjemplaresBrucelosis(QWidget* padre = nullptr);
};
class frmListaEjemPerineumonia : public VentanaEjemplaresCampana {
 public:
  explicit frmListaEjemPerineumonia(QWidget* padre = nullptr);
};
class frmListaEjemLeucosis : public VentanaEjemplaresCampana {
 public:
  explicit frmListaEjemLeucosis(QWidget* padre = nullptr);
};

}  // namespace sanitary
