#pragma once
// The data documents of the tablet upload: `<?xml version="1.0"?><DS>`, one
// empty element per row with its attributes, `</DS>`, with no line break.
// Values take the replacements of the escaping field reader (' doubled, "
// to ~, < to -) and are written with QXmlStreamWriter, which escapes the
// rest; characters XML cannot carry are left out.
//
//   1  EJEMPLAR rows of the herd's own animals, the first 6001 by key
//   2  the own animals from the 6002nd on (only with more than 6000)
//   3  EJEMPLAR rows of the animals of every other herd
//   4  GANADERIA, LIDIA, TOROS_LIDIA, NOTAS_LIDIA, PUNTUACIONES_LIDIA,
//      TIPOS_PUNTUACIONES_LIDIA
//   5  TIENTAS, NOTAS_TIENTA, PUNTUACIONES_TIENTA, TIPOS_PUNTUACIONES_TIENTA
//   6  FOTOS: one photo per animal of the herd, its default one first

#include <QList>
#include <QString>

#include "ui/Progreso.h"

namespace db {
class Database;
class Snapshot;
}  // namespace db

namespace sincro {

struct DocumentoTableta {
  QString texto;
  int filas = 0;
  // The captions shown while it is sent.
  QString accion;
  QString porcentaje;
};

// Own animals per document.
constexpr int kFilasPrimerDocumento = 6001;

// Builds the documents of the herd in order, reading only. Shows each
// batch's caption and counter on `avance`; throws ui::Cancelado once it is
// cancelled.
QList<DocumentoTableta> GeneraDocumentosTableta(db::Database& bd, qint32 idGanaderia, ui::Avance& avance);

}  // namespace sincro
