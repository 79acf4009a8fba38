#pragma once
// The esquema pass: the herd's tested or fought animals chosen by a filter
// and marked in T_FICHAS.sel, and the esquema scores entered for the first
// marked animal, one after another.

#include <QString>
#include <QVector>

#include "platform/Db.h"

namespace grading {

// What the esquema selection filters by; empty texts are not applied.
struct FiltroEsquema {
  QString guarismoIni, guarismoFin;  // four-digit cattle years, both or none
  QString numeroIni, numeroFin;      // both or none
  QString codigo;                    // CG of a parent: its offspring
  QString sexo;                      // "H", "M" or "" for both
  bool soloConEsquema = false;       // only animals with esquema scores
};

// The condition on T_FICHAS of the current herd's animals that pass the
// filter, with its values.
struct CondicionEsquema {
  QString sql;
  db::Params params;
};
CondicionEsquema CondicionListaEsquema(const FiltroEsquema& f);
inline constexpr char16_t kSeparadorLista = 0x1f;

// The list by guarismo, sex and number: each animal's key and its texts
// SIGLA, GUARISMO, SEXO, NUMERO (000), NOMBRE, puntuatemp and puntuaesquema
// joined by kSeparadorLista. A whole herd is read at once, so the rows stay
// as stored (UTF-8, one buffer) and a text is made only for a row shown.
class TextosEsquema {
 public:
  int cuenta() const { return static_cast<int>(claves_.size()); }
  const QVector<qint64>& claves() const { return claves_; }
  QString fila(int fila) const;                 // the packed row
  QString texto(int fila, int columna) const;  // one column of it

 private:
  friend struct LectorEsquema;
  QVector<qint64> claves_;
  QVector<qint32> inicio_, largo_;  // of each row in textos_
  QByteArray textos_;
};
void LeeListaEsquema(const CondicionEsquema& c, TextosEsquema& lista);

// Clears every mark of the database.
void DesmarcaTodas();
// Clears every mark and marks the listed animals, in one transaction; rows
// whose mark stays are not written.
void MarcaEjemplaresListado(const CondicionEsquema& c);
// Both at once: the list read once, marked, and given.
void ListaYMarcaEsquema(const CondicionEsquema& c, TextosEsquema& lista);
// Unmarks one animal.
void DesmarcaFicha(qint32 ficha);

// What the score entry shows of its animal.
struct CabeceraEsquema {
  bool hay = false;     // the animal has a tienta or a lidia
  bool deLidia = false;  // the date and remarks are the lidia's
  QString fecha, observaciones, nombre, codigo, puntuaciones;
};
CabeceraEsquema LeeCabeceraEsquema(qint32 ficha);

struct Progenitor {
  QString codigo, nombre, notas;
};
// The sire (`padre`) or dam of the animal; empty when it has none.
Progenitor LeeProgenitor(qint32 ficha, bool padre);

// The animal's default photo: `hayFotos` false when it has no photo at all;
// `ruta` the first default photo whose file is in fotos, "" when none.
struct FotoEsquema {
  bool hayFotos = false;
  QString ruta;
};
FotoEsquema LeeFotoEsquema(qint32 ficha);

// The animal's tienta or lidia grades: category, sub-category, grade text.
QString ConsultaCalificacionesEsquema(bool lidia);

// The values of an esquema item, the highest first: code and key.
QVector<QPair<QString, qint64>> ValoresItemEsquema(qint64 item);
// Stores the value as the animal's score on its item (rewriting the score it
// had there) and rebuilds its puntuaesquema, in one transaction.
void GuardaPuntuacionEsquema(qint32 ficha, qint64 item, qint64 valor, const QString& codigo);
// Deletes the animal's score with that value and rebuilds its puntuaesquema.
void EliminaPuntuacionEsquema(qint32 ficha, qint64 valor);
// The animal's esquema scores as stored (to put them back).
db::Snapshot LeeNotasEsquema(qint32 ficha);
// Puts the animal's esquema scores back as they were, unmarks it and
// rebuilds its puntuaesquema, in one transaction.
void RestauraNotasEsquema(qint32 ficha, const db::Snapshot& antes);

// Codes of the animal: "ABC006H12" (number as stored) and "ABC 006 H 012".
QString CodigoCaracteristicas(qint32 ficha);
QString CodigoFoto(qint32 ficha);
QString NombreFicha(qint32 ficha);
bool HayTiposCaracteristicas();

}  // namespace grading
