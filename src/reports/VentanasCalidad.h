#pragma once
// Windows of the offspring quality reports: the run's choice window, the
// quality filter, the three quality viewers, the offspring report of the
// tree with its filter, and the quality-data windows. Each family has its
// own source: VentanasCalidad.cpp (the run), VentanasHijos.cpp (the offspring
// report), VentanasDatosCalidad.cpp (the quality data).

#include <QDialog>

#include "genealogy/InformesConsanguinidad.h"
#include "reports/Calidad.h"
#include "reports/frmFiltroFichas.h"
#include "ui/VisorInforme.h"

class QRadioButton;
class QLineEdit;

// "Informe Calidad": one animal (the card's current) or a group.
class frmMuestraFichasCalidad : public QDialog {
  Q_OBJECT
 public:
  explicit frmMuestraFichasCalidad(QWidget* padre = nullptr);
  QRadioButton *opIndividual, *opGrupo, *OpImpresoraPDF, *OpPDF;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
  bool ocupado_ = false;
};

// The group filter of the quality run: the sheets' filter, handing the
// picker the quality mode and the printing choice.
class frmFiltroCalidad : public frmFiltroFichas {
  Q_OBJECT
  Q_PROPERTY(bool opcionPDF MEMBER opcionPDF)
 public:
  explicit frmFiltroCalidad(QWidget* padre = nullptr);
  bool opcionPDF = false;
  void aceptar();
};

// One report of the quality run on screen (the run itself makes one
// document and shows no window). With pantalla false nothing is shown.
class VisorCalidad : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(bool pantalla MEMBER pantalla)
  Q_PROPERTY(bool impresora MEMBER impresora)
  Q_PROPERTY(QString modoMachos MEMBER modoMachos)
  Q_PROPERTY(QString modoHembras MEMBER modoHembras)
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
 public:
  enum class Tipo { Genealogia, Calificaciones, Puntuaciones };
  VisorCalidad(const QString& nombre, Tipo tipo, QWidget* padre = nullptr);
  bool pantalla = true;
  bool impresora = false;
  QString modoMachos = QStringLiteral("LIDIA");
  QString modoHembras = QStringLiteral("TIENTA");
  qint32 idFicha = 0;  // the animal whose header is read when none was given
  std::optional<reports::CabeceraCalidad> cabecera;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Tipo tipo_;
  bool cargado_ = false;
};

// The offspring of the tree's root animal. orden arrives as the tree's
// combo text; frmFiltroHijos writes filtro.
class frmInfoHijos : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint32 idFichas MEMBER idFichas)
  Q_PROPERTY(QString orden MEMBER orden)
 public:
  explicit frmInfoHijos(QWidget* padre = nullptr);
  qint32 idFichas = 0;
  QString orden;
  genealogy::FiltroHijos filtro;
};

namespace reports {
// The offspring report: the animal, its parents and the herd, then its
// offspring (those of no herd left out). ordenCombo: "Cod. Genealógico",
// "Nombre", anything else by birth date.
informe::Documento InformeHijos(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                                const QString& ordenCombo, qint32 idGanaderia);
db::Snapshot HijosInforme(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                          const QString& ordenCombo);
}  // namespace reports

class frmFiltroHijos : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QObject* infoHijos MEMBER infoHijos)
 public:
  explicit frmFiltroHijos(QWidget* padre = nullptr);
  QObject* infoHijos = nullptr;
  QRadioButton *opEjemTodos, *opEjemMuertos, *opEjemVivos, *opMachos, *opHembras, *opAmbos;
  QLineEdit *txtGuarismoIni, *txtGuarismofin;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};

// Quality-data report definitions (no opener).
class frmSelectInfoDatosCal : public QDialog {
  Q_OBJECT
 public:
  explicit frmSelectInfoDatosCal(QWidget* padre = nullptr);
};

class frmInfoDatosCalidad : public QDialog {
  Q_OBJECT
 public:
  explicit frmInfoDatosCalidad(QWidget* padre = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};

// The viewers of the quality data: frmInformeDatosCalidad shows an empty
// report; frmInformeCalidad saves the last run's quality sheet;
// frmInformeCalidad2 shows it.
class VisorDatosCalidad : public VisorInforme {
  Q_OBJECT
 public:
  enum class Tipo { Datos, Guardar, Mostrar };
  VisorDatosCalidad(const QString& nombre, Tipo tipo, QWidget* padre = nullptr);
};

namespace reports {
// The quality sheet and statistics of the last run's animal (T_EJEMPLARCALIDAD).
informe::Documento InformeUltimaCalidad(db::Database& bd);
}  // namespace reports
