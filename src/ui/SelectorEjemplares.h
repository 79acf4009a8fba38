#pragma once
// The animal picker: the current herd's animals that meet the opener's
// filter, searches, four orders and a mark kept in the database (sel or
// selgen) on the animals to work on. One class serves every picker; each
// names its mark column, herd condition and first order. It keeps the
// reports namespace its callers know it by.

#include <QDialog>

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

  // Shared with the windows that list animals their own way.
  // The ORDER BY of an order option, on T_FICHAS (or an alias of it, any case).
  static QString ordenDeOpcion(const QString& opcion);
  // The sex box of the sex+number search: M or H, upper case, then on to the number.
  static void compruebaSexo(QLineEdit* sexo, QLineEdit* numero);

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
