#pragma once
// The enlarged views of one animal's results (tienta alone, or lidia with a
// tienta tab), the result choosers of one trial and the canon summary.

#include "grading/Calificaciones.h"
#include "grading/CatalogoPuntuaciones.h"
#include "lookup/Ventana.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace lookup {
class Lista;
}

namespace grading {

// The grids and boxes of one animal's tienta (the enlarged tienta view and
// the tienta tab of the lidia view).
struct PanelTienta {
  QLabel *lblFechaTienta, *lblTorero, *lblLugar;
  QPlainTextEdit *obsAnimal, *obsTorero;
  lookup::Lista *calificaciones, *notas;
  QWidget* crea(QWidget* padre, lookup::Ventana* v, QWidget* cmdCalif, QWidget* cmdNotas, const char* obsA,
                const char* obsT, const char* gridCalif, const char* gridNotas);
  void RellenaDatosTienta(qint32 ficha);
};

}  // namespace grading

class frmAmpliaTienta : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmAmpliaTienta(QWidget* padre = nullptr);
  grading::PanelTienta& panel() { return panel_; }

 public slots:
  void cmdDatosTienta_Click();
  void cmdCalificacionTienta_Click();
  void cmdPuntuacionTienta_Click();
  void cmdSalir_Click();

 protected:
  void Form_Load() override;

 private:
  qint32 ficha() const { return property("idFicha").toInt(); }
  void RellenaCalificacionesTienta();
  void RellenaPuntuacionesTienta();
  void recargaTodo();
  grading::PanelTienta panel_;
};

class frmAmpliaLidia : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmAmpliaLidia(QWidget* padre = nullptr);
  grading::PanelTienta& panel() { return panel_; }
  QTabWidget* pestanas() const { return SSTab1_; }
  lookup::Lista* calificacionesLidia() const { return califLidia_; }
  lookup::Lista* notasLidia() const { return notasLidia_; }

 public slots:
  void cmdModificar_Click();
  void cmdDatosTienta_Click();
  void cmdCalificaciones_Click();
  void cmdPuntuaciones_Click();
  void cmdCalificacionTienta_Click();
  void cmdPuntuacionTienta_Click();
  void cmdSalir_Click();

 protected:
  void Form_Load() override;

 private:
  qint32 ficha() const { return property("idFicha").toInt(); }
  void RellenaDatosLidia();
  void RellenaDatosTienta();
  void recargaTodo();
  QTabWidget* SSTab1_;
  grading::PanelTienta panel_;
  lookup::Lista *califLidia_, *notasLidia_;
  QMap<QString, QLabel*> etiquetas_;
  QPlainTextEdit *txtObsAnimal_, *txtObsTorero_;
};

// The three views of one animal's results in one trial.
class SelectorResultados : public lookup::Ventana {
  Q_OBJECT
 public:
  SelectorResultados(const char* nombre, grading::Modalidad m, QWidget* padre);

 public slots:
  void cmdCalificacionesLidia_Click();
  void cmdlida_Click();
  void cmdPuntuacionesLidia_Click();
  void btnSalir_Click();

 protected:
  void Form_Load() override;

 private:
  grading::Modalidad modalidad_;
};

class frmSelecTienta : public SelectorResultados {
  Q_OBJECT
 public:
  explicit frmSelecTienta(QWidget* padre = nullptr);
};

class frmSelecLidia : public SelectorResultados {
  Q_OBJECT
 public:
  explicit frmSelecLidia(QWidget* padre = nullptr);
};

// Fills the canon summary of the current herd when it opens.
class frmCanon : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmCanon(QWidget* padre = nullptr);

 protected:
  void Form_Load() override;
};
