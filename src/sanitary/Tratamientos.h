#pragma once
// Treatment groups of a herd: the five kinds, the lists the sanitary windows
// show, and every change they make to the groups, their animals and the
// animals' marks. Each change is its own transaction.

#include <QDate>
#include <QString>
#include <QVector>

#include "platform/Db.h"

namespace sanitary {

// A kind of treatment.
struct Clase {
  QString nombre;          // what a generic control stores in TipoTratamiento
  QString codigoLista;     // first three letters shown in the list of controls
  QString texto;           // what the list of controls shows
  QString codigoRegistro;  // tiposaneamiento of the per-kind registers ("" for deworming)
  QString catalogo;        // type catalogue
  QString columnaCodigo;   // its code column
};

enum TipoClase { Desparasitado, Vitaminico, Infecciones, Curas, Otros };
// The five kinds, in the order above.
const QVector<Clase>& Clases();
const Clase& DameClase(TipoClase t);

// A query and its values, for a list window.
struct Consulta {
  QString sql;
  db::Params params;
  db::Snapshot lee() const;
};

// The animals offered by a marking window.
struct Filtro {
  int guarismoIni = 0;
  int guarismoFin = 0;
  int sexo = 0;
  QDate fecha{1899, 12, 30};
};
enum class Regla {
  Control,  // 1 males, 2 females, else any; the range when either bound is given
  PorClase  // 3 any, 2 females, else males; the range when both are given
};
// grupoExcluido > 0: animals already in that group are left out;
// campanaExcluida > 0: those already in that campaign.
Consulta ConsultaCandidatos(const Filtro& f, Regla r, qint32 ganaderia, qint32 grupoExcluido = 0,
                            qint32 campanaExcluida = 0);

Consulta ConsultaControles(qint32 ganaderia);
// The animals of a group with their doses, for its editor.
Consulta ConsultaEjemplaresControl(qint32 grupo);
// The herd's marked animals with their marking doses.
Consulta ConsultaMarcados(qint32 ganaderia);
// A per-kind register: the herd's groups of that kind.
Consulta ConsultaRegistro(TipoClase t, qint32 ganaderia);
// A group's animals and header, the type described from that kind's catalogue.
Consulta ConsultaListaGrupo(TipoClase t, qint32 grupo);
Consulta ConsultaCatalogo(TipoClase t);
// Every campaign with its counts of animals and positives.
Consulta ConsultaCampanas();
// Animals of one sex without exit, of every herd.
Consulta ConsultaEjemplaresCampana(const QString& sexo);

// Clears every mark of the database.
void LimpiaMarcas();
// Clears marks and marking doses of the herd's animals.
void LimpiaMarcasGanaderia(qint32 ganaderia);
// Sets or clears one animal's mark.
void Marca(qint32 ficha, bool marcada);
// Sets or clears the mark of every animal a candidate query lists.
void MarcaTodas(const Consulta& candidatos, bool marcada);
// Marked animals of the herd.
int CuentaMarcadas(qint32 ganaderia);

// One generic control per kind with the herd's marked animals, without
// doses; the last one created keeps EDITANDO. Gives the new keys.
QVector<qint32> CreaControles(const QVector<TipoClase>& clases, const QDate& fecha, qint32 ganaderia);
// Links the herd's marked animals not yet in the group; gives how many.
int AnadeEjemplaresControl(qint32 grupo, qint32 ganaderia);
// Saves date, type, product and comments of a control.
void GuardaControl(qint32 grupo, const QDate& fecha, const QString& tipo, const QString& producto,
                   const QString& observaciones);
// Sets the dose of an animal in a group.
void PonDosis(qint32 grupo, qint32 ficha, const QString& dosis);
// Sets the marking dose of an animal.
void PonDosisMarca(qint32 ficha, const QString& dosis);
// Takes an animal out of a group.
void QuitaEjemplar(qint32 grupo, qint32 ficha);
// Records a group of one kind with the herd's marked animals and their
// marking doses; gives its key.
qint32 RegistraGrupo(TipoClase t, const QDate& fecha, const QString& tipo, const QString& producto,
                     const QString& observaciones, qint32 ganaderia);
// Deletes a control and its animals.
void EliminaControl(qint32 grupo);
// Deletes a group that has no animals; false (nothing deleted) when it has.
bool EliminaGrupoSinEjemplares(qint32 grupo);
// Comments of a group ("" when none or no such group).
QString LeeObservaciones(qint32 grupo);
// Saves the comments of an existing group; false when there is none.
bool GuardaObservaciones(qint32 grupo, const QString& texto);
// Deletes a campaign and its animals.
void EliminaCampana(qint32 campana);

}  // namespace sanitary
