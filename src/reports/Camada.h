#pragma once
// The camada book: each animal's record as two columns of fixed-width text
// (identity, coat, score, test, observations and ancestors, then the
// offspring that matter), numbered into pages of the paper book, with the
// resume data (lines on paper, page, date) that let a later printing go on
// below the lines already printed.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/Db.h"
#include "platform/Rejilla.h"

namespace reports::camada {

inline const QString kSeparadorHijos = QStringLiteral("---- HIJOS") + QString(111, QLatin1Char('-'));
inline const QString kCierreHijo = QString(140, QLatin1Char('.'));
inline constexpr int kLineasPorPagina = 42;
inline constexpr int kAnchoIzquierda = 85;

struct LineaCorvino {
  QString columna1;
  QVariant columna2;   // Null below the heading block
  qint64 aFichas = 0;  // the offspring, on the first line of its entry; 0 none
  int pagina = 0, linea = 0, hijo = 0;
  // The printed text: the left column (85 blanks when empty) and the right.
  QString texto() const;
};

struct RegistroCorvino {
  bool existe = false;       // the animal was found
  double resultado = 0;      // 0 nothing to print, -1 never printed, else > 0
  bool sinHijos = false;     // printed before and no offspring to add
  QVariant numlinea, pagcorvino;  // stored resume data (as a new printing sees them)
  qint64 lineaImpresa = -1;
  QVector<LineaCorvino> lineas;
  QVector<qint64> hijos;     // offspring listed, in order
};

// Appends `texto` as rows of 5 blanks and 112 characters (a longer text in
// several rows, cut at exactly 112).
void AnadeLineaCorvino(QVector<LineaCorvino>& lineas, const QString& texto);
// The observation rows of the heading block: at most four rows of 5 blanks
// and 80 characters; the first always written.
QStringList EscribeObservacionesCorvino(const QString& observaciones);

// Lays out the animal's record in memory, reading only. `nueva`: as a new
// printing sees it (no line on paper, page 0) without storing anything.
// `ajusteEjemplar` is the window's animal adjustment.
RegistroCorvino RellenaCorvino(db::Database& bd, qint64 idFicha, double ajusteEjemplar, bool nueva);
// Numbers the lines into pages of `lineasPorPagina`: an offspring entry that
// would pass the page's end starts the next page whole (its lines counted
// there); an entry longer than a page is split.
void NumeraPaginasCorvino(QVector<LineaCorvino>& lineas, int lineasPorPagina = kLineasPorPagina);
// Replaces the rows of CORVINO with the record (in one transaction), the
// first `impresas` rows' offspring marked printed.
void GuardaCorvino(db::Database& bd, const QVector<LineaCorvino>& lineas, int impresas = 0);

// What a preview or a printing puts on paper.
struct Tirada {
  QString error;                  // the message that stops the run; "" none
  informe::RejillaLineas rejilla;  // the lines, blank ones included
  int paginas = 0;
};
// Chooses the lines of the run: all of them in a new printing; in a
// continued one from the top of the page on which the first line not yet
// on paper stands, the lines already on paper blank. `ajusteLinea` blank
// lines go before the first.
Tirada PreparaTirada(const RegistroCorvino& r, bool nueva, double ajusteEjemplar, double ajusteLinea);

// After a printing the user confirmed: the resume data (all lines on paper,
// the last page, the date) and the offspring's camada marks cleared,
// together in one transaction.
void ConfirmaImpresion(db::Database& bd, qint64 idFicha, const RegistroCorvino& r, const QDate& fecha);
// Stores the page at which the animal's record stands (the page shown).
void FijaPaginaCorvino(db::Database& bd, qint64 idFicha, int pagina);

// The camada list: the herd's animals whose four-digit guarismo lies between
// the two texts (compared as text), with the filters of the window.
enum class Orden { Numero, Nombre, Crotal, Ninguno };
db::Snapshot ListaCamada(db::Database& bd, qint32 idGanaderia, const QString& guarismoIni,
                         const QString& guarismoFin, const QString& estado, const QString& destino, Orden orden);

// The animal (FechaNacimiento, Sexo, PuntuaTemp, Resena, Nombre, Sigla,
// Numero) and its six ancestors (n_, f_, nom_ with p, m, ap, aap, am, aam:
// number, birth date and name). No row when the animal does not exist.
db::Snapshot AnimalYAncestros(db::Database& bd, qint64 idFicha);

// The animal's first characteristic: its subapartado and its type. `hay` is
// false when the animal has none.
struct PrimeraCaracteristica {
  bool hay = false;
  QString subapartado, tipo;
};
PrimeraCaracteristica LeePrimeraCaracteristica(db::Database& bd, qint64 idFicha);

// The animal's first tienta: its date and the observations on the animal.
// `hay` is false when the animal was never tested.
struct PrimeraTienta {
  bool hay = false;
  QDate fecha;
  QVariant observaciones;
};
PrimeraTienta LeePrimeraTienta(db::Database& bd, qint64 idFicha);

// Rounds to the nearest whole number, halves to the even one.
qint64 Redondea(double v);

}  // namespace reports::camada
