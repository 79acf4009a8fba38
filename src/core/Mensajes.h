#pragma once
// Message boxes with the program's title, the field readers and the small
// text helpers every window uses.

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/Db.h"
#include "platform/Dialogos.h"

class QLineEdit;

namespace core {

inline const QString kTitulo = QStringLiteral("Ferrumba");

void MuestraInformacion(const QString& texto);
void MuestraAviso(const QString& texto);
bool PreguntaSiNo(const QString& texto);
// A Yes/No question whose Yes drops typed, unsaved data: No is its default,
// so that Enter keeps the data. True on Yes.
bool PreguntaAntesDePerder(const QString& texto, dlg::Icono icono = dlg::Icono::Pregunta);
// A box with the error's text, for failures a window reports and survives.
void MuestraError(const QString& texto);
// The typed confirmation of destructive operations: true only when the user
// typed CONTINUAR (upper-cased, not trimmed). The title names the row; the
// text repeats it.
bool ConfirmaTecleando(const QString& titulo);

// Field readers: the value as text; "" for Null, no current row, or any
// failure. Numbers and dates in Spanish form.
QString LeeCampo(const db::Snapshot& rs, const QString& campo);
QString LeeCampoTexto(const db::Snapshot& rs, const QString& campo);
QString LeeCampoEscapado(const db::Snapshot& rs, const QString& campo);
// The value as a whole number; -1 for Null, no current row or failure.
qint64 SacaEnteroCampo(const db::Snapshot& rs, const QString& campo);
// The value turned into text as LeeCampo does.
QString TextoDeValor(const QVariant& v, bool siNo = false);

QString NormalizaTexto(const QString& texto);
// Null for an empty text, the text otherwise (not trimmed).
QVariant TextoONulo(const QString& texto);
// Selects the whole text of the active window's focused line edit.
void SeleccionaTextoActivo();

// Reads the whole number typed in `caja` (blanks around it allowed). On an
// empty box or any other text: the warning "<campo> debe ser un número.",
// the focus back on the box with its text selected, and nullopt.
std::optional<int> LeeNumeroCaja(QLineEdit* caja, const QString& campo);
// A range typed in two boxes, each read as LeeNumeroCaja does; a first
// number above the second gets "<campoIni> no puede ser mayor que <campoFin>."
// with the focus on the first box. False after any message.
bool LeeRangoCajas(QLineEdit* ini, QLineEdit* fin, const QString& campoIni, const QString& campoFin, int& desde,
                   int& hasta);

// The herd with that sigla: its key (name receives its Nombre), or -1 with
// name untouched.
qint32 DameGanaderiaPorSigla(const QString& sigla, QString& nombre);

}  // namespace core
