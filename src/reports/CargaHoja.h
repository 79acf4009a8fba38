#pragma once
// Everything an animal sheet prints, read in one go: identity, coat,
// record texts, grade and characteristics blocks, the herd's pictures and
// the photo, 30 ancestors over four generations, and the calves. It only
// reads (no flags, no selections are written), so it may run on a worker
// thread with that thread's connection.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/Informe.h"
#include "reports/BloquesHoja.h"

namespace db {
class Database;
}

namespace reports {

// An ancestor's three fields on the sheet. Parents and grandparents give
// their score summary in `extra`, deeper ancestors their tienta codes.
struct Antepasado {
  QString cg, nombre, extra;
  bool vacio() const { return cg.isEmpty() && nombre.isEmpty() && extra.isEmpty(); }
};

// One calf as the sheet's list shows it; the other parent is the sire on a
// cow's sheet and the dam on a sire's.
struct Cria {
  qint32 idFicha = 0;
  QString causaBaja, nGuarismo, sexo, nombre, idHijo, puntos;
  QString siglaOtro, numeroOtro, guarismoOtro, nombreOtro, puntosOtro;
  QString codDestino, destino;
};

// Whose calves the sheet lists.
enum class Progenitor { Madre, Padre };

struct OpcionesHoja {
  Progenitor progenitor = Progenitor::Madre;
  FinalBloque final = FinalBloque::UnaHoja;
  // A cow's one-page sheet: more than 20 calves leave 19 here and the
  // rest for the offspring page.
  bool limitaCrias = false;
  bool conFotos = true;  // photo, brand and device pictures
  // The pages that list calves: identity, calves and the herd's pictures;
  // no record, blocks, deeper pedigree or photo.
  bool soloCabecera = false;
};

// The ancestors' positions by path from the animal, P the father and M the
// mother, generation by generation: P, M, PP, PM, MP, MM, PPP ... MMMM.
const QStringList& posicionesPedigri();

struct DatosHoja {
  qint32 idFicha = 0;
  bool existe = false;
  QString sexo;  // as stored
  QString puntuacion, nombre, cg, numeroIdentificacion, destino, resena, fechaNacimiento;
  // The record: "Lidia" or "Tienta", its line, its details (remarks, CR,
  // grades) and, for a fought animal, its tienta.
  QString tituloRegistro, lineaRegistro, detallesRegistro, tientaLidiado;
  bool lidiado = false;
  QString calificacionesTienta, calificacionesLidia, caracteristicas;
  QHash<QString, Antepasado> antepasados;  // by posicionesPedigri()
  QImage hierro, divisa, foto;
  QVector<Cria> crias;       // the calves on the sheet, by birth date
  QVector<Cria> criasResto;  // the rest, for the offspring page
  int totalCrias = 0;
  bool masDeVeinteHijos() const { return !criasResto.isEmpty(); }
  Antepasado antepasado(const QString& ruta) const { return antepasados.value(ruta); }
};

// The sheet of the animal. An animal that does not exist gives existe false
// and empty fields.
DatosHoja CargaHoja(db::Database& bd, qint32 idFicha, const OpcionesHoja& opciones);

// The calves of a parent by birth date (then key), the reserved animal 1
// never among them.
QVector<Cria> CriasDe(db::Database& bd, qint32 idFicha, Progenitor progenitor);

// The boxes the sheets print the photo and the brand or device in (twips):
// the pictures are read at the size that prints sharp in them.
inline const QSizeF kCajaFotoHoja(informe::mm(50), informe::mm(38));
inline const QSizeF kCajaEmblemaHoja(informe::mm(15), informe::mm(15));

// The herd's brand ("_h.bmp") or device ("_c.bmp") picture of the current
// herd in DivHie; empty when there is none.
QImage ImagenGanaderia(db::Database& bd, const QString& sufijo);
// The animal's first default photo (by key) whose file reads; empty when none.
QImage FotoPredeterminadaHoja(db::Database& bd, qint32 idFicha);

}  // namespace reports
