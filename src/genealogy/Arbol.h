#pragma once
// The pedigree tree: the 63 boxes of the tree window (box 0 the root, the
// sire of box i at 2i+1, the dam at 2i+2), the root's offspring, the list of
// 513 pedigree positions the printed tree reads (position 1 the root, the
// sire of p at 2p, the dam at 2p+1), and the animal codes each view shows.
// Nothing here writes to the database.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "platform/Db.h"

namespace genealogy {

constexpr int kCuadrosArbol = 63;

// The animals of the tree's boxes (63 entries, entry k+1 = box k) or, after
// "Print", of the 513 positions; "" where there is none.
inline QStringList fichasArbol;
constexpr int kPosicionesArbol = 513;

// The CG as each view writes it: sigla, guarismo, sex, number.
enum class FormaCodigo {
  Raiz,        // tree root and printed tree: "  " without birth date
  Antepasado,  // tree ancestor: nothing without birth date
  Franja,      // animal strip: every field read as text, blanks when missing
  Popup,       // ancestors pop-up: no sex; nothing for a missing field
};
QString CodigoArbol(const QVariant& sigla, const QVariant& fechaNacimiento, const QVariant& sexo,
                    const QVariant& numero, FormaCodigo forma);
// A number as Format(n, "000"): at least three digits when numeric, else as stored.
QString NumeroTresCifras(const QString& numero);

// One box of the tree window as the fill leaves it.
struct CuadroArbol {
  qint32 id = 0;           // 0 when the box is empty
  QString nombre;          // empty: the box counts as empty
  QString crotal;          // boxes 0-6
  QString codigo;          // boxes 0-30
  QString puntuacion;      // boxes 0-30
  QString estado;          // boxes 0-14: "Alta" or "Baja"
  QString divisa;          // path of the device picture, "" when none
  QString hierro;          // boxes 0-14: path of the brand picture
};

struct Arbol {
  std::array<CuadroArbol, kCuadrosArbol> cuadros;
  QStringList fichasArbol;  // 63 entries, entry k+1 = box k ("" when empty)
};

// Fills the 63 boxes for the root, one generation per query. A root whose row
// is gone gives an empty tree (63 empty entries).
Arbol LlenaArbol(db::Database& bd, qint32 idRaiz);

// Picture of a sigla in DivHie ("<sigla><sufijo>"), "" when the name would
// leave the folder or the file does not exist.
QString ArchivoDivHie(const QString& sigla, const QString& sufijo);

// Order of the offspring grid.
enum class OrdenArbol { Inicial, FechaNacimiento, Nombre, CodigoGenealogico };
// The order of the combo's text: "Cod. Genealógico", "Nombre", any other the birth date.
OrdenArbol OrdenDeTexto(const QString& texto);

// The children of an animal (its sex decides sire or dam), with the columns
// of the grid: FechaNacimiento, Cod, Nombre, Crotal, Puntuatemp, NomPM,
// FechaBaja, and a_fichas, Sexo. Children of no herd or of herd -1 are left out.
db::Snapshot HijosArbol(db::Database& bd, qint32 idRaiz, OrdenArbol orden);
// The ORDER BY clause of that query (a blank first).
QString ClausulaOrdenHijos(OrdenArbol orden);

// The 513 positions from the root, one generation per query; "" where no
// animal is known.
QStringList PosicionesArbol(db::Database& bd, const QString& idRaiz);

// Sex of an animal ("" when unknown); the details window it opens:
// "frmAmpliaLidia" for a male, else "frmAmpliaTienta"; "" when the animal is gone.
QString VentanaDetalles(db::Database& bd, qint32 id);

}  // namespace genealogy
