#pragma once
// Texts of the boxes kept whole: a maximum length counts the characters the
// user sees (an emoji or a letter with its accent is one), never cutting one
// in half, and a one-line box drops control characters (NUL and the like)
// that come with a paste, a tab or a line break becoming one blank.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

// The number of characters as the user sees them.
int Caracteres(const QString& texto);
// The first `maximo` of them (all when `maximo` is 0 or more).
QString PrimerosCaracteres(const QString& texto, int maximo);
// The text without control characters (tabs and line ends kept when
// `variasLineas`).
QString SinControles(const QString& texto, bool variasLineas = false);

// The box takes at most `maximo` characters (0: no limit) and no control
// characters.
void LimitaTexto(QLineEdit* caja, int maximo);
// The maximum LimitaTexto gave the box (0: none).
int MaximoTexto(const QLineEdit* caja);
// The multi-line box takes at most `maximo` characters (0: no limit).
void LimitaTexto(QPlainTextEdit* caja, int maximo);

}  // namespace ui
