#pragma once
// The animal picker: the current herd's animals that meet the opener's
// filter, searches, four orders and a mark kept in the database (sel or
// selgen) on the animals to work on. One class serves every picker; each
// names its mark column, herd condition and first order.

#include <QDialog>
#include <QVariantMap>

#include "platform/Db.h"

class QLineEdit;
class QRadioButton;
class QTableView;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
namespace db {
class ModeloTabla;
}

namespace reports {

class SelectorEjemplares : public QDialog {
  Q_OBJECT
 public:
  enum class Ganaderia { Actual, ActualOSinGanaderia };
  struct Opciones {
    QString marca = QStringLiteral("sel");       // the mark column
    Ganaderia ganaderia = Ganaderia::Actual;
    bool ordenCodGen = false;  // first order: sex, cattle year and number ("Cod.Gen")
    bool conmutaDesdeRejilla = true;  // double-click, Enter and Space toggle a row
    bool marcaAlCargar = true;  // opening marks every listed animal (else it only clears the mark)
    bool columnaResenas = false;  // a "Reseñas" column with the first six codes
    bool ordenNombre = true;    // the "Nombre" order option is offered
  };
  SelectorEjemplares(const QString& nombre, Opciones o, QWidget* padre = nullptr);

  // The list's condition after the herd's: fragments that begin with " AND ".
  QPair<QString, db::Params> condicion() const;
  // The animals listed, in the grid's order.
  const db::Snapshot& lista() const;
  int filaActual() const;
  void ponFilaActual(int fila);

  void Carga();  // clears the mark everywhere, marks every listed animal, fills the grid
  void MarcaTodos();
  void DesmarcaTodos();
  void ConmutaActual();
  void ordena(const QString& opcion);  // "Fecha Nacimiento" (or "Cod.Gen"), "Nombre", "Numero", "Crotal"
  void buscaNombre();
  void buscaSexoNumero();
  void buscaCrotal();
  void buscaNumIden();

  QLineEdit *txtNombre, *txtBusSexo, *txtBuscaNumero, *txtCrotal, *txtBusNumIden;
  QRadioButton *O_Fecha_Nac, *O_Nombre, *O_Numero, *O_Crotal;
  QTableView* gridEjemplares;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // The extra filter of the window (its properties or controls).
  virtual QPair<QString, db::Params> filtroPropio() const { return {}; }
  // The herd whose animals are listed (the current one).
  virtual qint32 ganaderiaLista() const;
  // The ORDER BY clause of an order option.
  virtual QString clausulaOrden(const QString& opcion) const;
  // Reads the list again, keeping the current row.
  void refresca();
  QVBoxLayout* cuerpo_ = nullptr;
  QHBoxLayout* botones_ = nullptr;
  Opciones op_;
  QString orden_;

 private:
  void marca(bool valor);
  // Makes current the first listed row that meets the condition, if any.
  bool buscaPrimera(const QString& cond, const db::Params& p);
  QString desde() const;
  db::ModeloTabla* modelo_;
  bool cargada_ = false;
};

}  // namespace reports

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
