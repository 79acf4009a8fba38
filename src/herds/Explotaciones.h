#pragma once
// Farms (T_EXPLOTACIONES): the editors' saves, the province and municipality
// look-ups, the lists and the pickers' marks.

#include <QSet>
#include <QString>
#include <QVariant>

#include "platform/Db.h"

namespace herds {

inline const QString kHectareasNoNumero = QStringLiteral("Las hectareas debe expresarlas con un número");
inline const QString kUgmNoNumero = QStringLiteral("Las UGM debe expresarlas con un número");
inline const QString kSinLocalidad = QStringLiteral("Debe definir una localidad");
inline const QString kSinGanaderiaExplotacion = QStringLiteral("Debe definir una ganadería para esta explotación");
inline const QString kSinProvincia = QStringLiteral(
    "No ha definido todavía ninguna provincia. Hágalo en Ficheros Auxiliares y luego edite la explotación");

// Reads a number typed in Spanish form ("12,5", "1.234,5"); a point as the
// decimal mark is also taken ("12.5"). ok is false for anything else.
double LeeNumero(const QString& texto, bool* ok);
// A number shown in Spanish form, without trailing zeros; "" for Null.
QString MuestraNumero(const QVariant& v);
// Null for an empty box, the number otherwise; ok false when not a number.
QVariant NumeroONulo(const QString& texto, bool* ok);

struct DatosExplotacion {
  QString numExplotacion, sigla, nombre;
  qint32 aGanaderias = 0;
  qint32 aLocalidades = 0;  // 0 = none
  QVariant hectareas;       // Null or a number
  QVariant ugm;             // Null or a number
  bool propia = true;
  bool defecto = false;
  QString razonSocial, dni;
  // Text columns written back as Null: they were Null and their box was
  // left empty.
  QSet<QString> nulas;
};

// Adds a farm; when it is the default farm, the mark leaves every other farm
// in the same transaction. Gives the new key. Throws db::Error.
qint32 AnadeExplotacion(const DatosExplotacion& d);
// Writes the farm's boxes (not its herd). Throws db::Error.
void ModificaExplotacion(qint32 id, const DatosExplotacion& d);
db::Snapshot LeeExplotacion(qint32 id);

// Deletes a farm and its register-book settings. Refused, with the reason,
// while animals or register entries refer to it.
QString EliminaExplotacion(qint32 id);

// Municipality and province names of a farm's locality ("" when missing).
void DameLugar(const QVariant& aLocalidades, QString& localidad, QString& provincia);

// List queries of the farm windows.
db::Snapshot DameExplotacionesPropiasConSigla();  // own farms, three-letter sigla, by sigla
db::Snapshot DameTodasExplotaciones();            // farms with a sigla, by name
db::Snapshot DameExplotacionesPropias();          // own farms
// The first row whose name contains the text (case and accents aside); -1
// when none.
int BuscaExplotacionPorNombre(const db::Snapshot& filas, const QString& texto);

// Marks of the marking picker.
void DesmarcaExplotaciones();
void InvierteMarcaExplotacion(qint32 id);
db::Snapshot DameExplotacionesMarcadas();

}  // namespace herds
