#pragma once
// Opening and clearing a farm's register book, and the clean-ups of repeated
// characteristics and lidia notes. Each change runs in one transaction.

#include <QDate>
#include <optional>

namespace tools {

inline constexpr const char* kCausaApertura = "Apertura del Libro";

// The farm's first sheet (`hojainicial`) when its book may be opened: it has
// a register-book configuration and no opening entry yet; otherwise none.
std::optional<int> HojaInicialParaApertura(qint64 idExplotacion);
// Writes one "ALTA" opening entry for every animal of the farm with no exit
// date or an exit after `fecha`, in animal order, ten lines to a sheet from
// the sheet after `hojaInicial`. Gives the entries written.
int AbreLibro(qint64 idExplotacion, const QDate& fecha, int hojaInicial);
// Deletes every entry of the farm's book; its configuration stays.
int BorraLibro(qint64 idExplotacion);

// Of every set of characteristic rows equal in codigo, codigomadre, section,
// sub-section, type and animal (Null matching Null), keeps the first in
// animal order and deletes the rest. Gives the rows deleted.
int EliminaCaracteristicasDuplicadas();
// Gives each characteristic row the herd of its animal, where both are set
// and differ. Gives the rows changed.
int AlineaGanaderiaCaracteristicas();
// Of every set of lidia notes of one animal with the same section and score
// (blanks around ignored, Null matching Null), keeps the last and deletes
// the rest. Gives the rows deleted.
int QuitaNotasDuplicadas();

}  // namespace tools
