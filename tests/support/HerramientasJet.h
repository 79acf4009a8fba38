#pragma once
// Stand-ins for the mdbtools programs: shell scripts that play back, for a
// file with a Jet header, the tables, schemas and rows given here, written
// in the tools' own output format. Each fails unless MDB_JET3_CHARSET is
// CP1252.

#include <QMap>
#include <QString>

namespace prueba {

struct TablaJet {
  QString esquema;  // the column lines of mdb-schema's access output ("\t[Nombre]\t\t\tText (30),")
  QString json;     // mdb-json's output: one JSON object per row and line
};

// Writes the stand-ins into `carpeta`, points the reader at them and gives
// the path of a small file with a Jet header beside them.
QString creaHerramientasJet(const QString& carpeta, const QMap<QString, TablaJet>& tablas);

}  // namespace prueba
