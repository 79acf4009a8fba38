#pragma once
// The genealogical data report: the marked animals (selgen) with the
// columns of a definition, laid out from the left edge as the user sized
// them, under a header with the herd, the title, the counts and the filter
// applied. The query is the program's own: a definition chooses columns of
// it by name and a sort read back from the catalogue's expressions.

#include <QString>
#include <QStringList>
#include <QVector>

#include "genealogy/DefinicionDatosGen.h"
#include "platform/Db.h"
#include "platform/Informe.h"

namespace genealogy::datosgen {

// What the windows of the report chain hand on to the report.
struct ParametrosDatosGen {
  qint64 idInforme = kDefinicionEnCurso;
  QString nombreInforme;  // "" the saved definition's name
  QString orden;          // stored sort clause
  bool vertical = false;
  bool cuartilla = false;
  bool puntuaciones = false;
  int ordenPuntuaciones = 0;  // 1 before the first column, n after column n - 1
  double tam = 0.21;          // width of one character, cm (0.15 small type)
  bool caracteristicas = false;  // set from the definition unless it is the one being designed
  QString descripcionFiltro;     // what the filter window applied
};

// Where each column goes, in twips from the left edge.
struct Colocacion {
  double izquierda = 0;
  double ancho = 0;
};
struct ColocacionColumnas {
  QVector<Colocacion> campos;  // columns 1 to 34
  std::optional<Colocacion> puntuaciones;
  double fuente = 10;  // points of the data
  double alto = 204;   // twips of a data line
};
inline constexpr int kMaxColumnas = 34;
inline constexpr int kMaxCabeceras = 19;

// Columns side by side from the left edge: a gap of tam × 200 twips before
// each, 10 twips more after the first, the scores column where chosen.
ColocacionColumnas ColocaColumnas(const QVector<double>& anchos, double tam, bool puntuaciones, int ordenPuntuaciones);

// The definition has a characteristic column.
bool compruebaCamposCaracteristicas(const DefinicionDatosGen& d);

struct DatosInformeGen {
  DefinicionDatosGen definicion;
  db::Snapshot filas;
  QVector<int> indices;         // per column of the definition: column of filas, -1 unknown
  QStringList desconocidos;     // stored columns the query does not have
  QString errorOrden;           // the stored sort was refused (rows in natural order)
  QString titulo, ganaderia, sigla;
  int total = 0, machos = 0, hembras = 0;
  int columnaPuntuaciones = -1;  // column of filas with the scores, or -1
};

// Reads the definition, the rows and the header's data. Throws db::Error.
// p.caracteristicas is set from a saved definition.
DatosInformeGen leeDatosGen(db::Database& bd, ParametrosDatosGen& p);

// The report's pages (and its Excel sheet).
informe::Documento documentoDatosGen(const ParametrosDatosGen& p, const DatosInformeGen& datos,
                                     const QString& carpetaDivisas = {});

}  // namespace genealogy::datosgen
