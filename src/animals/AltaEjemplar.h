#pragma once
// Registering and editing one animal: its save with exit row, inherited
// characteristics, dams' last calvings, farm link and register entry; the
// identity checks; the exit and tienta rows the form touches.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace animals {

// What the registration form holds when it saves.
struct DatosEjemplar {
  bool editar = false;
  qint32 idFicha = -1;  // the edited animal; -1 for a new one
  QString nombre, crotal, sigla, numeroIdentificacion, sexo = QStringLiteral("M"), numero;
  QString expAntiguo, numeroExtremadura, observaciones;
  QStringList pelo;  // the seven coat codes, in order
  QDate fechaNacimiento, fechaAlta;
  QDate fechaBaja, destete, gl2, gl3, gl4, gl5, informeSacrificio, tienta;  // invalid: empty
  qint32 padre = -1, madre = -1, madreAnterior = 0;
  qint32 destino = -1;
  QString destino_texto;  // the destino's description as shown
  qint32 explotacion = -1;
  QVariant raza;  // a_razas of the selected breed
  QString causaBaja;                          // the cause's description as shown
  QString codCausaBaja = QStringLiteral("-1");  // its letter; "-1" = none
  qint32 claveCausaBaja = -1;                  // the picked cause's key; -1 = look it up
  qint32 matadero = -1;
  bool reproductor = false;
  bool siglaMalPuesta = false;
  // The register entry of a new animal.
  QDate fechaMovimiento;
  QString procedencia, documento, causaMovimiento;
  bool declarado = false;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
};

// The reseña the seven boxes make: joined, trailing blanks removed.
QString UneResena(const QStringList& pelo);

// The identification number as it is kept on leaving its box: upper case,
// a long number without "ES" rewritten to the official form.
QString ReescribeIdentificacion(const QString& texto);

// Another animal with the same identification number or the same CG.
struct Duplicados {
  bool nIdentificacion = false;
  bool cg = false;
  bool alguno() const { return nIdentificacion || cg; }
};
Duplicados CompruebaDuplicados(const DatosEjemplar& d);

// Which check refuses a parent, if any.
enum class FalloProgenitor { Ninguno, Sexo, NacioDespues, Desciende };
// The checks on one parent over what is known of both: a sire must not be a
// female nor a dam a male (an empty sex passes), nor be born after the
// animal (dates unknown pass), nor descend from it.
FalloProgenitor CompruebaProgenitor(bool padre, const QString& sexoProgenitor, const QDate& nacimientoProgenitor,
                                    const QDate& nacimiento, bool desciende);

// Why the sire and dam cannot be the animal's, or "" when they can: the
// animal as its own parent, a female as sire, a male as dam, a parent born
// after the animal (born on `nacimiento`), a parent that descends from the
// animal, or, for a stored animal, a calf of its born before it. `idFicha`
// -1 for a new animal; a parent of -1, 0 or 1 is none.
QString CompruebaGenealogia(qint32 idFicha, qint32 padre, qint32 madre, const QDate& nacimiento);
// Why one of the form's dates cannot be true (after today, or before the
// birth), or "" when none.
QString CompruebaFechas(const DatosEjemplar& d, const QDate& hoy);

// The key of the cause of exit with that description; -1 when none.
qint32 SacaCodCausaBajaTabla(const QString& descripcion);

// Recomputes the cow's last calving from her calves' birth dates and clears
// the four per-year dates.
void ActualizaUltimosPartos(qint32 vaca);

// How a save ended.
enum class Grabacion {
  Grabado,
  Detenido,       // a check refused it or the user said No; nothing written
  SiglaMal,       // the sigla matches no herd: the form empties it
  NoExiste,       // the edited animal is gone; nothing written
  Fallo,          // a database error; nothing written
};
struct ResultadoGrabacion {
  Grabacion estado = Grabacion::Detenido;
  qint32 idFicha = -1;  // the saved animal
};
// Runs the checks (asking where the form asks; impossible dates and
// pedigrees refused with a message) and saves the animal with all that goes
// with it in one transaction.
ResultadoGrabacion GrabaEjemplar(const DatosEjemplar& d);

// Deletes every exit row of the animal.
void BorraBajasEjemplar(qint32 idFicha);
// The animal's tienta date as "dd/mm/yyyy", or "".
QString DameFechaTienta(qint32 idFicha);
// Writes the date into the animal's tienta row (none is created).
void ActualizaFechaTienta(qint32 idFicha, const QDate& fecha);
// Deletes the animal's tienta with its scores and grades and clears its
// tested flag and score summary.
void BorraTienta(qint32 idFicha);

}  // namespace animals
