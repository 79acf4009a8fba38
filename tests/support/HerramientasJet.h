#pragma once
// Stand-ins for the mdbtools programs (mdb-tables, mdb-schema, mdb-json,
// mdb-count): shell scripts that play back, for a
// file with a Jet header, the tables, schemas and rows given here, written
// byte for byte as mdbtools 1.0 writes them. Each fails unless
// MDB_JET3_CHARSET is CP1252.
//
// What the real mdb-json writes, for the rows given here: one object a line,
// no blanks, a Null column left out; Boolean 1 or 0; Byte, Integer and Long
// Integer as whole numbers; Currency and Numeric as numbers with their
// decimals ("12.5000"); DateTime as "2008-09-01 00:00:00", and a date outside
// its calendar (before 1899-12-30) as "1900-01-00 00:00:00"; OLE and Binary
// as {"$binary": "<base64>", "$type": "00"}.

#include <QMap>
#include <QString>

namespace prueba {

struct TablaJet {
  // The columns as mdb-schema's access output names them, one a line
  // ("[Nombre]\t\t\tText (30)", "[Foto]\t\t\tOLE", "[Edad]\t\t\tByte NOT NULL");
  // blanks and commas around a line do not matter.
  QString esquema;
  QString json;  // mdb-json's output: one JSON object per row and line
};

// Writes the stand-ins into `carpeta`, points the reader at them and gives
// the path of a small file with a Jet header beside them.
QString creaHerramientasJet(const QString& carpeta, const QMap<QString, TablaJet>& tablas);

// Replaces the stand-in `programa` of `carpeta` with one that never ends and
// writes `linea` to its error output over and over, as the real tools do on
// some damaged files.
void herramientaQueInunda(const QString& carpeta, const QString& programa,
                          const QByteArray& linea = "offset 40960 is beyond EOF\nUnrecognized format.");

}  // namespace prueba
