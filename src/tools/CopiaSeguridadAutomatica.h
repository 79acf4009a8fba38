#pragma once
// The automatic zip copy of the database when a herd is entered or left.

#include <QDateTime>
#include <QString>

#include "platform/Zip.h"

namespace tools {

// Copies the database into the configured folder when t_sistema asks for a
// copy on entering (alEntrar) or on leaving (alSalir) a herd. A missing
// folder is asked about until the user gives up.
void CopiaSeguridadAutomatica(bool alEntrar, bool alSalir);
// The archive's name in the folder: Datos(d-M-yyyy-hhmmss SIG SIG)_version.cop.
QString NombreCopiaAutomatica(const QString& carpeta, const QDateTime& momento);
// Writes a zip holding the database file as it is now: the copy's every
// page checked before it is zipped (a damaged database gives
// MensajeCopiaBaseDanada and no archive), the zip read back before it
// replaces `archivo`; "" or the reason. Safe on a worker thread.
QString MensajeCopiaBaseDanada();
QString ComprimeBaseDatos(const QString& archivo, const comprimido::Avance& avance = {});

}  // namespace tools
