#pragma once
// The catalogue of characteristics shared by every herd: apartados, and under
// each its subapartados and its tipos de característica. Checks and saves of
// the catalogue window, and the removals with what the animals held.

#include <QString>
#include <QStringList>

#include "platform/Db.h"

namespace animals {

// Queries of the catalogue window's lists.
QString SqlApartadosCatalogo();  // every apartado by Orden
// ? = the apartado; by code then description, or by description alone.
QString SqlSubapartados(bool porDescripcion = false);
QString SqlTipos(bool porDescripcion = false);

// "P", "M", "" to the inheritance choices and back.
QString DameTextoHereda(const QString& hereda);
QString DameCodigoHereda(const QString& texto);
const QStringList& TextosHereda();

// "" or the message on a field of the wrong length or, for "numero", with a
// character other than a digit.
QString ValidaCampo(const QString& campo, const QString& valor, const QString& tipo, int longitud);

// The outcome of a save: the message that refused it ("" when saved), whether
// that message goes without icon, and the key of the row written.
struct Guardado {
  QString mensaje;
  bool sinIcono = false;
  qint64 clave = -1;
  bool ok() const { return mensaje.isEmpty(); }
};

// `modo` is "Alta" (add) or "Editar" (change the row of key `idEditado`).
struct DatosApartado {
  QString orden, descripcion, textoHereda;
  bool mostrar = false, noImprimir = false;
};
// Checks and adds or changes an apartado.
Guardado GuardaApartado(const QString& modo, qint64 idEditado, const DatosApartado& d);

struct DatosEntrada {
  QString codigo, descripcionMacho, descripcionHembra, orden;
};
// Checks and adds or changes a subapartado of the apartado.
Guardado GuardaSubapartado(const QString& modo, qint64 idEditado, qint64 idApartado, const DatosEntrada& d);
// Checks and adds or changes a tipo of the apartado.
Guardado GuardaTipo(const QString& modo, qint64 idEditado, qint64 idApartado, const DatosEntrada& d);

// The order proposed for a new tipo: the greatest of the apartado's, or 1.
QString OrdenNuevoTipo(qint64 idApartado);

// Rows of T_CARACTERISTICAS each removal takes with it.
int CuentaCaracteristicasApartado(qint64 idApartado);                               // every herd
int CuentaCaracteristicasSubapartado(qint64 idApartado, qint64 idSub, qint32 idGan);  // that herd
int CuentaCaracteristicasTipo(qint64 idApartado, qint64 idTipo);                     // every herd
// Rows of other herds than idGan that hold the subapartado.
int CuentaSubapartadoOtrasGanaderias(qint64 idApartado, qint64 idSub, qint32 idGan);

// Removes the apartado with its subapartados, tipos, the history entries of
// the animals that hold it and every animal's rows under it.
void EliminaApartado(qint64 idApartado);
// Removes the subapartado and the rows of that herd that hold it.
void EliminaSubapartado(qint64 idApartado, qint64 idSub, qint32 idGan);
// Removes the tipo and every animal's rows that hold it.
void EliminaTipo(qint64 idApartado, qint64 idTipo);

// Texts of the removal confirmations.
struct Confirmacion {
  QString titulo, texto;
};
Confirmacion ConfirmacionApartado(const QString& apartado, int cuenta);
Confirmacion ConfirmacionSubapartado(const QString& sub, const QString& apartado, int cuenta, const QString& ganaderia);
Confirmacion ConfirmacionTipo(const QString& tipo, const QString& apartado, int cuenta);
QString TextoSubapartadoEnOtrasGanaderias(int cuenta);

// A key that means "none" in T_CARACTERISTICAS (0, -1 or empty) reads as 0
// through this SQL expression.
QString ClaveSql(const QString& columna);

}  // namespace animals
