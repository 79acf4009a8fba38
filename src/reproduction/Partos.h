#pragma once
// Calvings: the calves and abortions declared together, their save as
// animals of the herd, the sire a dam's lots give, and the per-year calvings
// of the production report.

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

namespace reproduction {

// One calf (or abortion) of the list, before it is an animal.
struct FilaParto {
  QString sigla;
  QDate nacimiento;
  QString sexo;  // "M", "H", "A" or ""
  QString numeroIdentificacion;
  QString nombre;
  qint32 madre = -1;
  qint32 padre = -1;
  qint32 idExplotacion = 0;  // 0 when the farm number was not found
  QVariant idRaza;
  QString resenas;
  qint32 idTemporal = 0;  // the provisional id its characteristics live under
  qint32 idDestino = -1;
  QString explotacionDestino;
  bool reproductor = false;
  QString numeroExtremadura;  // "" when none
  QString nombreExplotacion, municipioExplotacion, idProvincia;
  bool aborto = false;
  QDate fechaBaja;
  QDate fechaAlta;
  QString crotalAntiguo;
};

// A provisional animal id no animal can receive: negative and below every
// provisional id still on record.
qint32 NuevoIdProvisional();
// Deletes the characteristics and history filed under a provisional id.
void BorraDatosProvisionales(qint32 idTemporal);

// True when an animal of any herd has the number (the empty number never).
bool ExisteNumeroIdentificacionFicha(const QString& numero);

// How a save of the list ended.
struct ResultadoPartos {
  enum class Estado { Grabado, Detenido, Fallo } estado = Estado::Detenido;
  int incluidos = 0;
  qint32 ultimaFicha = 0;  // the last calf written with its follow-up; 0 when none
  QVector<qint32> ids;     // new animals, in list order
};
// Why a row's dates cannot be true (a calving after today or before the
// dam's birth, an entry or exit before the calving), or why its parents
// cannot be the calf's (a parent born after it, a wrong sex), or "" when
// they can.
QString CompruebaFechasParto(const FilaParto& f, const QDate& hoy);
// Saves every row: refuses first a row whose dates cannot be true; asks first, for every calf whose farm is not own, whether
// to go on without its entry (a No writes nothing); then writes all rows in
// one transaction: animal, characteristics and history moved from the
// provisional id, inherited characteristics, farm link and register entry
// of birth, the dam's last calving.
ResultadoPartos GrabaPartos(const QVector<FilaParto>& filas, const QString& documentoSanitario, bool declarado);

// The lots of a dam that fit a birth, reduced to what the calvings window
// needs: none, one sire, or several lots for the user to choose from.
struct PadreEnLotes {
  int lotes = 0;
  qint32 semental = -1;  // the sire of the single lot
  QDate inicioAjustado, finAjustado;  // of the single lot (fin invalid while open)
};
PadreEnLotes BuscaPadreEnLotes(qint32 idMadre, const QDate& nacimiento);
// True when the adjusted dates of a closed lot mean a gestation of under
// nine months.
bool GestacionCorta(const QDate& nacimiento, const QDate& inicioAjustado, const QDate& finAjustado);

// The name proposed for a calf from its dam's name and its sex text.
QString NombrePropuesto(const QString& nombreMadre, const QString& sexo);

// Per-year calvings of a cow over the five years ending in `anoFinal`:
// fechas[0] is the last calving in the final year, fechas[k] in the year k
// years before; `media` the share of counted years with a calving (0..100).
struct PartosPorAno {
  std::array<QDate, 5> fechas;
  double media = 0;
};
enum class TipoAno { Natural, Guarismo };
// Reads only; writes `media` into the report row when `idInfoProduccion`
// names one (T_InfoProduccion.a_fichas). Never changes T_FICHAS.
PartosPorAno CalculaPartosPorAno(qint32 vaca, int primerAno, TipoAno tipo, int anoFinal);
// The same for many cows with one grouped query; `primerAno` per cow.
QHash<qint32, PartosPorAno> CalculaPartosPorAnoVarias(const QHash<qint32, int>& primerAnoPorVaca, TipoAno tipo,
                                                      int anoFinal);
// Writes `media` into the cow's production report row.
void GuardaMediaProduccion(qint32 vaca, double media);

}  // namespace reproduction
