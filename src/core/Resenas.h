#pragma once
// Texts of an animal's reseña: a list of two-character coat and marking codes
// written one after another ("NE BR").

#include <QString>

namespace core {

// The texts of every code, in order, joined by ", ": the male texts when
// `macho`, the female ones otherwise. Unknown codes leave no trace.
QString DameTextoResenas(const QString& codigos, bool macho);
// The union's codes of every code joined by ", "; the first code counts only
// when it is a basic one.
QString DameCodigosGremiaResenas(const QString& codigos);
// The text of one code; "" when it is not in the catalogue.
QString DameTextoResena(const QString& codigo, bool macho);

}  // namespace core
