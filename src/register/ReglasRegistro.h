#pragma once
// The causes of the register book and the rules that keep each animal's
// movements on a farm alternating alta and baja. Nothing here writes.

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace registro {

// The sense of a cause: "ALTA", "Baja" or "" for a cause outside the list.
// The caller's text is replaced by its upper-cased form.
QString DameSentidoCausa(QString& causa);
// The sense letter of the cause's mirror movement ("A", "B"), "" without one.
QString DameSentidoContrario(const QString& causa);
// The mirror cause in capitals ("COMPRA" for "Venta"), "" without one.
QString DameCausaContraria(const QString& causa);
// The causes a hand entry offers, in order.
QStringList CausasMovimiento();

// Checks the other farm of a movement with a mirror against the "Declarar"
// box, asking where the box is clear. True when the save may go on.
bool ValidaOrigenDestino(const QString& numOrigenDestino, const QString& numExplotacion, const QString& causa,
                         bool declarar);

// Checks one movement against its farm's book: "" when accepted, else the
// text to show. idRegistro -1 is a movement not yet stored; for a stored
// entry its own animal and farm count and `fecha` is its new date. An animal
// or farm of -1 is found by its identification or farm number.
QString CompruebaMovimientoRegistro(db::Database& bd, const QDate& fecha, const QString& sentido, qint64 idRegistro,
                                    qint32 idFicha, qint32 idExplotacion, const QString& numeroIdentificacion,
                                    const QString& numExplotacion);
// Runs the check for an own (or unknown) farm and shows its refusal. True
// when the movement may be saved.
bool ValidaMovimientoRegistro(db::Database& bd, const QDate& fecha, const QString& sentido, qint64 idRegistro,
                              qint32 idFicha, qint32 idExplotacion, const QString& numExplotacion);

}  // namespace registro
