#pragma once
// Offspring quality of a sire or a dam: the grades and scores its sons and
// daughters received, counted per value, and the three reports made of
// them (the quality sheet, the offspring's grades, the offspring's scores).
//
// A pass collects into the four collection tables and counts into
// T_ESTCALIFICACION (blocks 1 grades of sons, 2 grades of daughters, 3
// scores of sons, 4 scores of daughters) in one transaction: a pass that
// fails or is cancelled leaves every work table as it was.

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/Db.h"
#include "platform/Informe.h"

class QWidget;

namespace reports {

// Which judgement each sex is counted by: Lidia = sons by lidia and
// daughters by tienta; Tienta = the reverse.
enum class Pasada { Lidia, Tienta };

// Told the progress (0..100) at each checkpoint; false stops the pass.
using Punto = std::function<bool(int)>;

// Collection and statistics of one pass for the parent, in one transaction.
// False when `punto` stopped it (nothing is left changed).
bool PasadaCalidad(db::Database& bd, qint32 padre, Pasada pasada, const Punto& punto = {});

// What the quality reports print above their bodies.
struct CabeceraCalidad {
  struct Animal {
    QString nombre, codgen, puntua;
  };
  Animal ejemplar, p, m, ap, aap, am, aam;  // the animal, sire, dam, and the four grandparents
  QString tienta, descripcionTienta, calificacion;
  int totalMachos = 0, totalHembras = 0, sementales = 0;
  int calificadosMachos = 0, calificadosHembras = 0;  // kinds 1 and 2 of the pass
  int puntuadosMachos = 0, puntuadosHembras = 0;      // kinds 3 and 4
};
// Read from the animal, its offspring and the statistics of the pass just run.
CabeceraCalidad CargaDatosCalidadEjemplar(db::Database& bd, qint32 idFicha);

// The heading of one kind of offspring: "LIDIA   (5 calificados de 12
// ejemplares) 41,67%"; "" when there are no offspring of that sex.
QString TituloTipoCalidad(const QString& modo, int conDatos, int total, const QString& verbo);

// The three reports (the labels are "LIDIA"/"TIENTA" of each sex in this pass).
informe::Documento DocumentoCalidadGen(const CabeceraCalidad& c);
informe::Documento DocumentoCalifHijos(db::Database& bd, const CabeceraCalidad& c, const QString& modoMachos,
                                       const QString& modoHembras);
informe::Documento DocumentoPuntuaHijos(db::Database& bd, const CabeceraCalidad& c, const QString& modoMachos,
                                        const QString& modoHembras);

// Whether the pass left rows of grades / of scores in the collection tables.
bool HayCalificaciones(db::Database& bd);
bool HayPuntuaciones(db::Database& bd);

// Whether any son or daughter of the animal has a lidia or tienta grade or
// a score summary.
bool TieneHijosJuzgados(db::Database& bd, qint32 idFicha);

// The whole quality report of the animals, appended in order: per animal
// the quality sheet, then the scores and grades of the first pass, then of
// the second (each only when its tables have rows). The passes run on a
// worker thread behind the progress window; nullopt when the user cancelled
// (the work tables keep their previous rows).
std::optional<informe::Documento> InformeCalidad(const QVector<qint32>& ids, QWidget* padre = nullptr);

// The finished report: saved where the user agrees ("informeCalidad.pdf" in
// the program's Informes folder proposed), printed once when `imprimir`,
// then opened. Gives the file written, "" when cancelled or failed (told).
QString EntregaInformeCalidad(const informe::Documento& d, bool imprimir, QWidget* padre = nullptr);

// Tests: called on the worker at each checkpoint of a pass; {} removes it.
void trasCadaPunto(std::function<void(int)> f);

}  // namespace reports
