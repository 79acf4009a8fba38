#pragma once
// Names by id, ids by name, the genealogical code of an animal and the web
// logins of the current herd. Each one reads the program's database; a
// missing row gives "" (or the value its comment says), never an error.

#include <QDate>
#include <QString>
#include <optional>

namespace core {

QString DameNombreGanaderia(qint32 idGanaderia);
QString SacaNombreGanaderiaPorId(qint32 idGanaderia);
QString DameSiglaGanaderiaActual();
// " ABC XYZ": each of the user's herds preceded by a blank.
QString DameSiglasGanaderiasUsuario();

QString DameNombreExplotacion(qint32 idExplotacion);
QString DameLocalidadExplotacion(qint32 idExplotacion);
// The province of the farm's town: nullopt when the farm has no town or the
// town no province; -1 when there is no such farm.
std::optional<qint32> DameProvinciaExplotacion(qint32 idExplotacion);
// The farm with that official number; 0 when none.
qint32 SacaIdExplotacion(const QString& numExplotacion);

QString DameDescripcionRaza(qint32 idRaza);
QString DameRazaFicha(qint32 idFicha);
QString DameDescripcionCausaBaja(qint32 idCausaBaja);
QString DameNombreMatadero(qint32 idMatadero);
// The animal's name in capitals.
QString DameNombreFicha(qint32 idFicha);

// The union web service login of the current herd: the password when
// `clave` is true (in the clear, for the call that sends it), the user name
// otherwise.
QString DameClaveWeb(bool clave);
// The same for the tablet web login.
QString DameClaveIpad(bool clave);

// The first selected animal of any herd, by guarismo, sex and number; -1
// when none is selected.
qint32 DamePrimeraFichaSeleccionada();

// The compact CG of the animal (ABC006H012); "" when there is no such animal.
QString SacaCodigoGenealogico(qint32 idFicha);
// The animal of the current herd with that compact CG, in any case; -1 when
// none.
qint32 SacaFichaPorCodigo(const QString& codigo);
// The same among the animals of one herd, or of every herd with
// idGanaderia -1.
qint32 BuscaFichaPorCodigo(const QString& codigo, qint32 idGanaderia);

// The animal's birth date; without one, warns and gives 30/12/1899.
QDate DameFechaNacimientoExportacion(qint32 idFicha);

}  // namespace core
