#include "support/HerramientasJet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/LectorBase.h"
#include "support/Documentos.h"

namespace prueba {

namespace {

void escribe(const QString& ruta, const QByteArray& texto, bool programa = false) {
  escribeArchivo(ruta, texto);
  if (programa) QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner | QFile::ExeUser);
}

// What mdb-schema writes before the table, --no-comments or not.
const QByteArray kCabeceraEsquema =
    "-- ----------------------------------------------------------\n"
    "-- MDB Tools - A library for reading MS Access database files\n"
    "-- Copyright (C) 2000-2011 Brian Bruns and others.\n"
    "-- Files in libmdb are licensed under LGPL and the utilities under\n"
    "-- the GPL, see COPYING.LIB and COPYING files respectively.\n"
    "-- Check out http://mdbtools.sourceforge.net\n"
    "-- ----------------------------------------------------------\n"
    "\n"
    "-- That file uses encoding UTF-8\n"
    "\n";

// The table as mdb-schema -T writes it in the access dialect: a tab, the
// name in brackets, three tabs, the type; ", " between lines.
QByteArray esquema(const QString& tabla, const QString& columnas) {
  static const QRegularExpression linea(QStringLiteral("^\\s*(\\[[^\\]]+\\])\\s+(.+?)[\\s,]*$"));
  QByteArrayList lineas;
  for (const QString& l : columnas.split(u'\n')) {
    const auto m = linea.match(l);
    if (m.hasMatch()) lineas << "\t" + m.captured(1).toUtf8() + "\t\t\t" + m.captured(2).toUtf8();
  }
  return kCabeceraEsquema + "CREATE TABLE [" + tabla.toUtf8() + "]\n (\n" + lineas.join(", \n") + "\n);\n\n\n";
}

const QByteArray kComprueba = "#!/bin/sh\n[ \"$MDB_JET3_CHARSET\" = CP1252 ] || exit 3\n";

}  // namespace

QString creaHerramientasJet(const QString& carpeta, const QMap<QString, TablaJet>& tablas) {
  const QDir d(carpeta);
  const QByteArray datos = QFile::encodeName(d.filePath(QStringLiteral("datos")));
  d.mkpath(QStringLiteral("datos"));
  QByteArray lista;
  for (auto it = tablas.cbegin(); it != tablas.cend(); ++it) {
    lista += it.key().toUtf8() + "\n";
    escribe(d.filePath(QStringLiteral("datos/%1.esquema").arg(it.key())), esquema(it.key(), it.value().esquema));
    escribe(d.filePath(QStringLiteral("datos/%1.json").arg(it.key())), it.value().json.toUtf8());
  }
  escribe(d.filePath(QStringLiteral("datos/tablas")), lista);
  escribe(d.filePath(QStringLiteral("mdb-tables")), kComprueba + "cat '" + datos + "/tablas'\n", true);
  // mdb-schema -T <tabla> ...: the table follows -T. The banner comes even
  // for a table the file lacks.
  escribe(d.filePath(QStringLiteral("mdb-schema")),
          kComprueba + "t=\"$2\"\nif [ -f \"" + datos + "/$t.esquema\" ]; then cat \"" + datos +
              "/$t.esquema\"; exit 0; fi\nprintf '%s\\n' '" + kCabeceraEsquema.trimmed() +
              "'\necho\necho\necho \"Error: No table named \\\"$t\\\" found in the database\" >&2\nexit 1\n",
          true);
  // mdb-json ... <archivo> <tabla>: the table is the last argument.
  escribe(d.filePath(QStringLiteral("mdb-json")),
          kComprueba + "for a; do t=\"$a\"; done\nif [ -f \"" + datos + "/$t.json\" ]; then cat \"" + datos +
              "/$t.json\"; exit 0; fi\necho \"Error: Table $t does not exist in this database.\" >&2\nexit 1\n",
          true);
  // mdb-count <archivo> <tabla>: the rows the table says it has.
  escribe(d.filePath(QStringLiteral("mdb-count")),
          kComprueba + "f=\"" + datos + "/$2.json\"\nif [ -f \"$f\" ]; then grep -c . \"$f\"; exit 0; fi\n" +
              "echo \"No table named $2 found (among " + QByteArray::number(tablas.size()) +
              " tables in file).\" >&2\nexit 1\n",
          true);
  lectura::fijaCarpetaHerramientas(carpeta);
  // Two pages of the first Jet version (2 KB each), the header on the first.
  const QString archivo = d.filePath(QStringLiteral("antigua.mdb"));
  QByteArray cabeza(4096, '\0');
  cabeza.replace(4, 15, "Standard Jet DB");
  escribe(archivo, cabeza);
  return archivo;
}

void herramientaQueInunda(const QString& carpeta, const QString& programa, const QByteArray& linea) {
  QByteArray citada = linea;
  citada.replace('\'', "'\\''");
  escribe(QDir(carpeta).filePath(programa), kComprueba + "exec yes '" + citada + "' >&2\n", true);
}

}  // namespace prueba
