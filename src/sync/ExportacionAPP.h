#pragma once
// The mobile app's data file: a run of SQL statements, in Windows-1252
// without line breaks between them, each ending with "#", that creates the
// app's twelve tables and fills them. Every text value is cleaned of the
// characters that could end or change a statement (' * \ % #) before it is
// placed between its quotes; numeric places only ever take numbers or NULL.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Database;
}
namespace ui {
class Avance;
}

namespace sincro {

// The text as Windows-1252 bytes, one byte per character; "?" for a
// character the code page lacks.
QByteArray Windows1252(const QString& texto);

// A text value as the app file carries it: ' * \ % # removed, then ".bmp".
QString LimpiaValorAPP(const QString& valor);
// The coat description cut into pairs joined by " - ".
QString ResenaAPP(const QString& resena);

// The twelve tables, in the file's order.
const QStringList& TablasAPP();

// "APP_" + the own herds' siglas + "_" + the moment without leading zeros +
// ".txt".
QString NombreFicheroAPP(db::Database& bd, const QDateTime& momento);

struct RangoGuarismos {
  QString inicial = QStringLiteral("0000");
  QString final_ = QStringLiteral("9999");
};

// Called after each table with the table's name and the progress reached
// (10 ... 100).
using AvanceAPP = std::function<void(const QString& tabla, int progreso)>;

struct ResultadoAPP {
  bool correcto = false;
  QString texto;  // the path written, or why not
};

// Writes the whole file to ruta (under a temporary name, renamed when
// complete; nothing is left on failure or cancel). antesDeTabla is told each
// table's name before it is written. Throws ui::Cancelado when the avance
// was cancelled.
ResultadoAPP EscribeFicheroAPP(db::Database& bd, const QString& ruta, const RangoGuarismos& rango,
                               const std::function<void(const QString& tabla)>& antesDeTabla = {},
                               const AvanceAPP& despuesDeTabla = {}, ui::Avance* avance = nullptr);

// The range of the export window when it is open, else 0000 to 9999.
RangoGuarismos RangoDeVentanaAPP();

// The writer for callers with a folder of their own (it ends with a
// separator): the file is written there with the generated name, with no
// dialog. Gives the full path, or the failure text.
ResultadoAPP GeneraFicheroAPP(const QString& carpeta);

}  // namespace sincro
