#pragma once
// Folder choice and the write test of a chosen folder.

#include <QString>

namespace core {

// The system's folder dialog with that title; the chosen folder's path, or
// "" when the user cancels.
QString EligeCarpeta(const QString& titulo);

// True when a file can be created, written and deleted in the folder.
bool CompruebaEscrituraCarpeta(const QString& carpeta);

}  // namespace core
