/*
 * Both dialogs own their models and grids and do their work in public slots, which buttons and
 * other code can call alike. The first one also takes a farm through a property and keeps the
 * state needed to repeat its last query.
 */
#pragma once
// The revision of a farm's provisional entries and of the register entries'
// declared mark; and the two lists of declared and not declared entries.

#include <QDialog>

#include "register/RevisionRegistro.h"

class QPushButton;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmActualizaRegistro : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 codExplotaciones MEMBER codExplotaciones)
 public:
  explicit frmActualizaRegistro(QWidget* padre = nullptr);

  // Can be set by name as a property; it has to be set before the first show, because showEvent()
  // reads it for the first list.
  qint32 codExplotaciones = -1;
  registro::VistaRevision vista() const { return consulta_.vista; }
  QTableView* grid() const { return grid_; }
  // Animals of that sex in the database on that day.
  QString CalculaBalance(const QString& sexo, const QDate& fecha) { return registro::CalculaBalance(sexo, fecha); }

 public slots:
  void cmdActualizaRegistro_Click();
  void cmdVerRegistro_Click();
  void cmdDeclarados_Click();
  void cmdNoDeclarados_Click();
  void cmdVerActualizacion_Click();
  void RecargaListaRegistro();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void lista(const registro::ConsultaRevision& c);
  void cambiaVista(registro::VistaRevision v, bool conFiltro);

  // Turns true at the first show and is never reset, so the opening query runs once.
  bool cargado_ = false;
  // The query behind the rows on screen; vista() and each repeat load depend on it.
  registro::ConsultaRevision consulta_;
  // The last sex and order clicked. They are kept apart from consulta_ because a view opened
  // without the filter runs with other values and must not overwrite them.
  registro::SexoRevision sexo_ = registro::SexoRevision::Ninguno;
  registro::OrdenRevision orden_ = registro::OrdenRevision::Ninguno;
  db::ModeloTabla* modelo_;
  QTableView* grid_;
  QPushButton *cmdActualizaRegistro_, *cmdVerActualizacion_;
};

class frmMovimientos : public QDialog {
  Q_OBJECT
 public:
  explicit frmMovimientos(QWidget* padre = nullptr);
  QTableView* declarados() const { return gridMovDeclarados_; }

 public slots:
  void cmdOcultarMov_Click();

 private:
  void recarga();
  db::ModeloTabla *dynMovDeclarados_, *dynMovNoDeclarados_;
  QTableView *gridMovDeclarados_, *gridMovNoDeclarados_;
};
