#pragma once
// The header data of the herd-book documents: the herd and who signs for it,
// the farm, the pieces of a date as the sheets print them, the fourteen
// boxes of an identification number, the guarismo and the causes of exit.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "herdbook/Perfiles.h"

namespace herdbook {

struct DatosGanaderia {
  bool existe = false;
  QString nombre, representante, tipoRepresentante, sigla, telefono, datosAcceso;
};
// The herd's row (existe false when there is none).
DatosGanaderia LeeGanaderia(qint32 idGanaderia);
// "Propietario" or "Representante" for a tiporepresentante under a rule.
QString TextoCapacidad(const QString& tipoRepresentante, Capacidad regla);

struct DatosFinca {
  bool existe = false;
  QString nombre, localidad, provincia, pais;
};
// The herd's default farm with its locality and province.
DatosFinca FincaPorDefecto(qint32 idGanaderia);
// A farm by its key.
DatosFinca FincaPorClave(qint32 idExplotacion);
// The herd's first farm, or none (the GL1 header).
DatosFinca PrimeraFinca(qint32 idGanaderia);

// Date pieces as printed: day "05", month "MARZO" (Spanish, in capitals,
// whatever the system's language), year with 4 or 2 digits. "" for an
// invalid date.
QString Dia(const QDate& d);
QString Mes(const QDate& d);
QString Anio(const QDate& d, int digitos);
// The month of the births proposed on a date: the month before it.
QDate MesAnterior(const QDate& hoy);

// The part of the day of an hour 0 to 23 ("Madrugada" to "Noche"); "" for
// any other number.
QString DameFranjaHoraria(int hora);
// An "hh:mm" text that is a time of day.
bool HoraValida(const QString& hora);

// The fourteen boxes of an identification number: a number padded with
// zeros to 14 digits, any other text as it is; one character a box.
QStringList CajasIdentificacion(const QString& numero);

// The last `digitos` digits of the cattle year of a birth date; "".
QString Guarismo(const QVariant& nacimiento, int digitos);

// The union's text and code of an exit's cause key; both Null when the key
// has no union cause.
struct CausaUnion {
  QVariant texto, codigo;
};
CausaUnion CausaDeUnion(const QVariant& claveCausa);
// The agrupación's GL-4 text of a cause key; Null when the key has none.
QVariant CausaDeAgrupacion(const QVariant& claveCausa);
// The text and code of a cause key under a document's map of causes.
CausaUnion CausaSegun(MapaCausas mapa, const QVariant& claveCausa);

// A range of exit years typed in two boxes: both four digits, the first not
// after the last. `mala` gives the box to correct (1 first, 2 last) when it
// is not valid.
bool AniosValidos(const QString& desde, const QString& hasta, int* inicio, int* fin, int* mala);

}  // namespace herdbook
