#include "support/HerramientasJet.h"

#include <QDir>
#include <QFile>

#include "platform/LectorBase.h"
#include "support/Documentos.h"

namespace prueba {

namespace {

void escribe(const QString& ruta, const QByteArray& texto, bool programa = false) {
  escribeArchivo(ruta, texto);
  if (programa) QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner | QFile::ExeUser);
}

}  // namespace

QString creaHerramientasJet(const QString& carpeta, const QMap<QString, TablaJet>& tablas) {
  const QDir d(carpeta);
  const QByteArray comprueba = "#!/bin/sh\n[ \"$MDB_JET3_CHARSET\" = CP1252 ] || exit 3\n";
  const QByteArray datos = QFile::encodeName(d.filePath(QStringLiteral("datos")));
  d.mkpath(QStringLiteral("datos"));
  QByteArray lista;
  for (auto it = tablas.cbegin(); it != tablas.cend(); ++it) {
    lista += it.key().toUtf8() + "\n";
    escribe(d.filePath(QStringLiteral("datos/%1.esquema").arg(it.key())),
            "CREATE TABLE [" + it.key().toUtf8() + "]\n (\n" + it.value().esquema.toUtf8() + "\n);\n");
    escribe(d.filePath(QStringLiteral("datos/%1.json").arg(it.key())), it.value().json.toUtf8());
  }
  escribe(d.filePath(QStringLiteral("datos/tablas")), lista);
  escribe(d.filePath(QStringLiteral("mdb-tables")), comprueba + "cat '" + datos + "/tablas'\n", true);
  // mdb-schema -T <tabla> ...: the table follows -T.
  escribe(d.filePath(QStringLiteral("mdb-schema")),
          comprueba + "t=\"$2\"\ncat \"" + datos + "/$t.esquema\"\n", true);
  // mdb-json ... <archivo> <tabla>: the table is the last argument.
  escribe(d.filePath(QStringLiteral("mdb-json")),
          comprueba + "for a; do t=\"$a\"; done\ncat \"" + datos + "/$t.json\"\n", true);
  lectura::fijaCarpetaHerramientas(carpeta);
  const QString archivo = d.filePath(QStringLiteral("antigua.mdb"));
  QByteArray cabeza(64, '\0');
  cabeza.replace(4, 15, "Standard Jet DB");
  escribe(archivo, cabeza);
  return archivo;
}

}  // namespace prueba
