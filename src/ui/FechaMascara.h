#pragma once
// Masked date boxes ("__/__/____"), where a date is typed day first over
// the mask, read as every date of the program is (core::LeeFechaTecleada):
// "1/3/21", "10032021", a two-digit year; an impossible or half-typed date
// is refused aloud.

#include <QDate>

#include "core/FechaTecleada.h"

class QLineEdit;
class QWidget;

namespace ui {

// The mask of a date box.
inline constexpr const char* kMascaraFecha = "99/99/9999;_";

// A one-line box with the date mask.
QLineEdit* CajaFechaMascara(const char* nombre, QWidget* padre = nullptr);
// Puts the mask on a box built elsewhere.
void PonMascaraFecha(QLineEdit* caja);

// What the box holds: `vacia` when nothing but the mask is there.
core::FechaTecleada LeeFechaMascara(const QLineEdit* caja);
// The same with the user told: true with the date (invalid for an empty
// box); false after a message that names the box by `que`, the focus put
// in it.
bool LeeFechaMascara(QLineEdit* caja, const QString& que, QDate& fecha);

}  // namespace ui
