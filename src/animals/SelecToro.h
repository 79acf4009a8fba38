#pragma once
// The list of the sire and dam picker: which animals qualify (a condition
// made of bound values), its orders and searches, and the calving check of
// a chosen cow.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace animals {

// Which animals a caller lets the picker offer.
struct CondicionSeleccion {
  enum class Destino {
    Cualquiera,
    SementalOInseminar,             // destino SEMENTAL or INSEMINAR
    SementalOInseminarOSinGanaderia  // the same, or an animal of no herd
  };
  QString sexo;          // "M", "H" or "" for either
  bool conNumero = true;  // only animals with a number
  Destino destino = Destino::Cualquiera;
  bool soloTentadas = false;
  QDate vivaDespues;  // valid: no exit date, or an exit after this day
  QString numero;     // not empty: this number (compared by value)
  QString crotal;     // not empty: this ear tag (last four of the identification)
};

// The condition of the dam search of the registration form.
CondicionSeleccion CondicionMadre(const QDate& nacimiento);
// The condition of its sire search (alive nine months before the day 15
// days ahead of the birth).
CondicionSeleccion CondicionPadre(const QDate& nacimiento);
// The fixed condition of "Mostrar también los ejemplares muertos".
CondicionSeleccion CondicionConMuertos(const QString& sexo, bool todos);

enum class OrdenSeleccion { Crotal, Guarismo, Numero, Nombre };

// The herd restriction: the current herd only, or also the animals of no
// herd; none when `todos`.
enum class AlcanceSeleccion { Todas, GanaderiaYSinGanaderia, Ganaderia };

db::Snapshot ListaSeleccion(const CondicionSeleccion& c, AlcanceSeleccion alcance, OrdenSeleccion orden);

// The ear tag of a listed row: the last four characters of its
// identification number, "0" without one.
QString CrotalDeFila(const db::Snapshot& lista, int fila);
// The row the searches move to; -1 when none.
int BuscaCrotal(const db::Snapshot& lista, const QString& texto);
// By the numeric value of a number column (the animal's own by default).
int BuscaNumero(const db::Snapshot& lista, const QString& texto,
                const QString& columna = QStringLiteral("NumeroGuardado"));
int BuscaNombre(const db::Snapshot& lista, const QString& texto);

// Brings the cow's last calving up to date; false when she calved less than
// 290 days before `fecha` (or after it).
bool CompruebaUltimoParto(qint32 vaca, const QDate& fecha);

}  // namespace animals
