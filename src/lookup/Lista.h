#pragma once
// The read-only list of a lookup window: a grid over the rows of a query,
// with a current row that the window's commands act on.

#include <QAbstractTableModel>
#include <QObject>
#include <QVector>

#include "lookup/Catalogos.h"
#include "platform/Db.h"

class QTableView;

namespace lookup {

struct ColumnaLista {
  enum class Tipo { Texto, Casilla, VerdaderoFalso };
  QString titulo;
  QString campo;
  Tipo tipo = Tipo::Texto;
};

class ModeloLista : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeloLista(QVector<ColumnaLista> columnas, QObject* padre);

  void carga(const db::Snapshot& datos);
  // Puts the values of `datos`' current row in row `fila`.
  void reemplaza(int fila, const db::Snapshot& datos);
  QVariant valor(int fila, const QString& campo) const;
  bool esSiNo(const QString& campo) const;

  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override;
  QVariant data(const QModelIndex& i, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

 private:
  QVector<ColumnaLista> columnas_;
  db::Columnas campos_;
  QVector<bool> siNo_;
  QVector<int> indices_;  // of each grid column's field in the rows, -1 when absent
  QVector<QVector<QVariant>> filas_;
};

class Lista : public QObject {
  Q_OBJECT
 public:
  // `clave`: the key field of the rows.
  Lista(const char* nombreGrid, QVector<ColumnaLista> columnas, QString clave, QObject* padre);

  QTableView* grid() const { return grid_; }
  ModeloLista* modelo() const { return modelo_; }

  // Sets the query and reads it.
  void consulta(const QString& sql, const db::Params& params = {});
  // Reads the query again; the first row becomes current.
  void requery();
  // Reads the query again and makes the row of that key current.
  void requeryEn(qint64 clave);
  // Reads the current row again from the database, keeping its place.
  void refrescaFila();

  bool hayFila() const;
  int fila() const;  // -1 when none
  int cuenta() const;
  QVariant valor(const QString& campo) const;  // Null when there is no current row
  QVariant valorEn(int fila, const QString& campo) const;
  QString texto(const QString& campo) const;  // "" for Null or no current row
  qint64 clave() const;                       // -1 when there is no current row

  void irA(int fila);
  bool posicionaClave(qint64 clave);
  // The first row, from `desde` on, whose field matches; -1 when none.
  int busca(const QString& campo, const QString& texto, Busqueda modo, int desde = 0) const;

 signals:
  void filaCambiada();
  void dobleClic();

 private:
  QTableView* grid_;
  ModeloLista* modelo_;
  QString clave_;
  QString sql_;
  db::Params params_;
  bool callado_ = false;
};

}  // namespace lookup
