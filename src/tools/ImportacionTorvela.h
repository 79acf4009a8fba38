#pragma once
// Taking in the data of an installation of the older program (torvela.imp
// with VERSION "6.03" and its folders DivHie and Fotos): its database is
// converted into one of ours, its folders copied beside ours, and only then
// are the three swapped in by renames; ours stay under dated names. Any
// failure or cancel puts every renamed item back and removes what was
// staged.

#include <QDateTime>
#include <QString>
#include <functional>

namespace ui {
class Avance;
}

namespace tools {

inline const QString kVersionTorvela = QStringLiteral("6.03");

// The file or folder `nombre` inside `carpeta`, its case ignored; "" when
// there is none.
QString BuscaEnCarpeta(const QString& carpeta, const QString& nombre);

// VERSION of the first row of t_sistema of a database file of either kind,
// read without writing. Throws db::Error with the reason (not a database of
// the older program, or one that cannot be read).
QString LeeVersion(const QString& archivo);

// The stamp of the dated names: MMDDYYhhmmss.
QString SelloFecha(const QDateTime& momento);

// The first half of the import, the long one (safe on a worker thread):
// checks that the older database is the older program's, of version 6.03,
// converts it and copies its folders into staging items beside ours,
// touching nothing of ours. "" when staged, otherwise the reason
// and nothing staged. `avance` shows the progress and carries the cancel: a
// cancel removes what was staged and is passed on (ui::Cancelado). `aviso`,
// when given, receives what the conversion has to tell (dates left blank).
QString PreparaImportacion(const QString& torvela, const QString& ferrumba, ui::Avance* avance = nullptr,
                           QString* aviso = nullptr);

// The second half, on the thread that holds the connections: `soltar` lets
// go of every open connection, then the staged items take the place of ours,
// which keep dated names. "" when done; otherwise the reason, every rename
// undone and the staged items removed.
QString CompletaImportacion(const QString& ferrumba, const QDateTime& momento,
                            const std::function<void()>& soltar = {});

// Both halves in turn on the calling thread.
QString ImportaTorvela(const QString& torvela, const QString& ferrumba, const QDateTime& momento,
                       const std::function<void()>& soltar = {});

namespace pruebas {
// Makes the nth rename of the swap (1 = the first) fail, and the
// `alDeshacer`th rename of its undoing (1 = the first put back); 0 = none.
void fallaRenombrado(int n, int alDeshacer = 0);
}

}  // namespace tools
