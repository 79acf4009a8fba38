#pragma once
// Purchases: their lines, the existence test of a bought animal, the save
// and the deletion.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/Db.h"

namespace movements {

// One line of a purchase, as the purchase window holds it.
struct LineaCompra {
  QString sigla;
  QString fechaNacimiento;  // dd/MM/yyyy
  QString sexo;
  QString numeroIdentificacion;
  QString nombre;
  QString nombreMadre, nombrePadre;
  qint32 idMadre = -1, idPadre = -1;
  QString numero;
  qint32 idFicha = -1;  // -1: an animal the save creates
  QString pesetas = QStringLiteral("0"), euros = QStringLiteral("0");
  // A stored line's prices as the row holds them (Null when unknown), written
  // back as they are while the texts above still show them.
  QVariant pesetasGuardadas, eurosGuardados;
  qint32 idExplotacion = 0;  // the own farm it goes to (0: none)
  bool reproductor = false;
  QVariant raza;
  QString procedencia;
  QString documento;
  bool declarado = false;
  QString nombreExplotacion, municipioExplotacion, idProvincia;  // of the origin
  QDate fechaCompra;
  qint64 idLinea = 0;  // A_Ejemplares_Grupo; 0 for a line added in the window
  // Shown for a stored line: the parents' codes (sigla, two digits of the
  // year, number in four digits).
  QString codigoPadre, codigoMadre;
};

// Every stored purchase, of whatever herd.
db::Snapshot ListaCompras();
// The lines of a stored purchase with their purchase entries; `fechaPicker`
// is the date the window's picker shows.
QList<LineaCompra> LineasCompra(qint32 idCompra, const QDate& fechaCompra, const QDate& fechaPicker);
// The seller herd's name for a sigla ("" when none).
QString NombreGanaderiaVendedora(const QString& sigla);
inline const QString kGanaderoParticular =
    QStringLiteral("GANADERO PARTICULAR (NO DESEO DECLARAR NINGUNA GANADERIA)");
// The key of the own farm with that official number; 0 when none.
qint32 ExplotacionPropiaDestino(const QString& numExplotacion);

// The code compared by the existence test: sigla, guarismo, sex and number
// "000", joined by single blanks.
QString CodigoCompra(const QString& sigla, const QDate& nacimiento, const QString& sexo, const QString& numero);
struct Existencia {
  bool identificacion = false;
  bool codigo = false;
  bool alguna() const { return identificacion || codigo; }
};
// Whether an animal of the database has exactly that identification number,
// or exactly that code (case included).
Existencia ExisteEjemplar(const QString& numeroIdentificacion, const QString& codigo);
// The question asked for an existing number or code.
QString PreguntaExistencia(const Existencia& e);

// Why line `fila` of `lineas` (-1: one not yet among them) of that animal
// (-1: a new one) and identification number cannot join the purchase, or ""
// when it can: another line holds that animal, or that number (compared
// without blanks, letter case aside).
QString MotivoLineaRepetida(const QList<LineaCompra>& lineas, int fila, qint32 idFicha, const QString& identificacion);

struct CabeceraCompra {
  qint32 id = 0;           // the edited purchase; 0 for a new one
  QDate fechaGuardada;     // its date before this save
  QDate fecha;
  QString sigla, observaciones, vendedor;
};

// Saves the purchase in one transaction: the purchase row, the new animals,
// the lines and, when `apuntes`, each animal's link to its farm and its
// COMPRA entry (entries only with `conActivacion`). When editing, `borrados`
// lists the animals whose COMPRA entries of the stored date go. Gives the
// purchase's key. The purchase's date stands for every line: a new date of
// an edited purchase moves its animals' entry dates (FechaAlta) and their
// COMPRA entries with it. A purchase date after today or before an
// animal's birth, a date the book refuses, an animal or number twice in the
// purchase, or a price that is not a valid amount, is refused (core::Rechazo);
// so is an empty date, but for a stored purchase that needs none (no new
// animal, no entry).
qint64 GrabaCompra(const CabeceraCompra& c, const QList<LineaCompra>& lineas, bool apuntes, bool conActivacion,
                   const QList<qint32>& borrados);

// Deletes the purchase with its lines in one transaction; with `apuntes`
// also the COMPRA entries of its day, with `animales` also its animals
// (with every row that names them) save those another purchase lists.
// Animals that would keep entries in the book (any entry when `apuntes` is
// false, any but the purchase's COMPRA entries when true) cannot go: the
// deletion is refused (core::Rechazo) and nothing is deleted.
void BorraCompra(qint32 idCompra, bool apuntes, bool animales);

}  // namespace movements

namespace movements {

enum class OrdenExistentes { Apertura, Crotal, FechaNacimiento, Nombre, Numero };
// The current herd's live animals whose sigla is not the herd's own.
db::Snapshot EjemplaresParaCompra(OrdenExistentes orden);
// Clears the genealogical selection mark of every animal.
void LimpiaSelgen();
// Toggles the animal's genealogical selection mark.
void MarcaSelgen(qint32 idFicha);

}  // namespace movements
