#pragma once
// The pickers of the reports, built on the shared animal picker.

#include <QVariantMap>

#include "ui/SelectorEjemplares.h"

// The picker of the sheets, records and quality reports of a group (mark
// sel); Imprimir works through the marked animals by modo.
class frmEjemplaresTientaLidia : public reports::SelectorEjemplares {
  Q_OBJECT
  Q_PROPERTY(QVariantMap filtro MEMBER filtro)
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(QString hojas MEMBER hojas)
  Q_PROPERTY(bool consang MEMBER consang)
  Q_PROPERTY(bool opcionPDF MEMBER opcionPDF)
 public:
  explicit frmEjemplaresTientaLidia(QWidget* padre = nullptr);
  // As frmFiltroFichas gives it (estado, sexo, desde, hasta).
  QVariantMap filtro;
  QString modo;
  QString hojas;
  bool consang = false;
  bool opcionPDF = false;  // quality reports only as PDF (not printed)

  void cmdImprimir_Click();

 protected:
  QPair<QString, db::Params> filtroPropio() const override;
};

// The offspring listing picker (mark selgen): the current herd and the
// animals of no herd, its own state, sex and cattle-year filter, and the
// descendants listing of the current row.
class frmEjemplaresInformeHijos : public reports::SelectorEjemplares {
  Q_OBJECT
 public:
  explicit frmEjemplaresInformeHijos(QWidget* padre = nullptr);
  void cmdFiltrar_Click();
  void cmdImprimir_Click();
  QRadioButton *opMuertos, *opVivos, *opTodos, *opHembras, *opMachos, *opAmbos;
  QLineEdit *txtDesde, *txtHasta;

 protected:
  QPair<QString, db::Params> filtroPropio() const override { return filtro_; }

 private:
  QPair<QString, db::Params> filtro_;
};
