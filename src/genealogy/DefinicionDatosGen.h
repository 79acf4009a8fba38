#pragma once
// A genealogical data report's definition as kept in the database: its
// header (saved definitions only), its columns in order and the filters it
// asks for. The definition being designed lives under the key -1 until it
// is saved.

#include <QDate>
#include <QString>
#include <QVector>

#include "platform/Db.h"

namespace genealogy::datosgen {

inline constexpr qint64 kDefinicionEnCurso = -1;

struct ColumnaDatosGen {
  QString nombre;     // display name and caption
  QString campo;      // query column it shows
  double tamano = 0;  // twips
};

// The filters the filter window offers when the report is printed.
struct PreguntasFiltro {
  bool fechabaja = false, fechanacimiento = false, vivos = false, crotal = false, guarismo = false, sexo = false,
       numero = false;
  bool hay = false;  // the definition has a row; with none every filter is offered
};

struct DefinicionDatosGen {
  qint64 id = kDefinicionEnCurso;
  QString nombre, orden, observaciones;
  bool cuartilla = false, vertical = false, siete = false;
  QDate fechacreacion;
  bool existe = false;  // carga found its header row
  QVector<ColumnaDatosGen> columnas;
  PreguntasFiltro filtros;

  // The definition of key id (-1 the one being designed: columns and
  // filters only). Throws db::Error.
  static DefinicionDatosGen carga(db::Database& bd, qint64 id);
  // Replaces the definition being designed by these columns and filters,
  // in one transaction.
  static void escribeEnCurso(db::Database& bd, const QVector<ColumnaDatosGen>& columnas,
                             const PreguntasFiltro& filtros);
  // Saves the header. With id -1 a new definition takes over the columns and
  // filters being designed and id becomes its key, so saving again
  // overwrites it; otherwise the header is rewritten (its notes kept). One
  // transaction. Throws db::Error.
  void guarda(db::Database& bd);
  // Removes a definition with its columns and filters, in one transaction.
  static void borra(db::Database& bd, qint64 id);
  // Replaces the columns of a definition, in one transaction.
  static void reescribeColumnas(db::Database& bd, qint64 id, const QVector<ColumnaDatosGen>& columnas);
};

}  // namespace genealogy::datosgen
