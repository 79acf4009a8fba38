#pragma once
// Taking in the data of an installation of the older program (torvela.imp
// with VERSION "6.03" and its folders DivHie and Fotos): its database is
// converted into one of ours, its folders copied beside ours, and only then
// are the three swapped in by renames; ours stay under dated names. Any
// failure puts every renamed item back and removes what was staged.

#include <QDateTime>
#include <QString>
#include <functional>

namespace tools {

inline const QString kVersionTorvela = QStringLiteral("6.03");

// The file or folder `nombre` inside `carpeta`, its case ignored; "" when
// there is none.
QString BuscaEnCarpeta(const QString& carpeta, const QString& nombre);

// VERSION of the first row of t_sistema of a database file of either kind,
// read without writing. Throws db::Error with the reason (not a database,
// no rows, a Null VERSION).
QString LeeVersion(const QString& archivo);

// The stamp of the dated names: MMDDYYhhmmss.
QString SelloFecha(const QDateTime& momento);

// Replaces the data of the program folder `ferrumba` by the installation in
// `torvela`. "" on success, otherwise the reason; on failure the folder is as
// it was. `soltar` runs just before the swap to let go of every open
// connection.
QString ImportaTorvela(const QString& torvela, const QString& ferrumba, const QDateTime& momento,
                       const std::function<void()>& soltar = {});

namespace pruebas {
// Makes the nth rename of the swap (1 = the first) fail; 0 = none.
void fallaRenombrado(int n);
}

}  // namespace tools
