#pragma once
// Creates the database files the installation provides: every table of the
// program with its reference rows, at version "4.19".

#include <QString>
#include <QStringList>

namespace core {

inline const QString kVersionBaseDatos = QStringLiteral("4.19");

// The schema scripts of the main database, in their loading order.
QStringList scriptsBaseDatos();
// The scripts of the genealogy exchange template.
QStringList scriptsGenealogia();

// Creates the database at ruta from the scripts, all or nothing: it is built
// beside ruta and moved into place only when complete. Throws db::Error.
void CreaBaseDatos(const QString& ruta, const QString& carpetaPrograma);
void CreaBaseGenealogia(const QString& ruta);

}  // namespace core
