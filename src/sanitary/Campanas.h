#pragma once
// Sanitary campaigns: creating them from the herd's marked animals, adding
// animals, results, comments and product, the lists and counts the campaign
// windows show, and the printed campaign. Each change is its own transaction.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/Informe.h"
#include "sanitary/Tratamientos.h"

namespace sanitary {

// Positives of a campaign in hundredths of a per cent, half to even; 0 for
// no animals.
qint64 Centesimas(qint64 positivos, qint64 animales);
// The same as text: Spanish decimal comma, no trailing zeros ("33,33",
// "12,5", "0").
QString TextoPorcentaje(qint64 positivos, qint64 animales);
// An SQL expression giving that text from two integer expressions.
QString SqlPorcentaje(const QString& positivos, const QString& animales);

struct Resumen {
  qint64 animales = 0;
  qint64 positivos = 0;
  QString porcentaje() const { return TextoPorcentaje(positivos, animales); }
};
// Animals and positives of a campaign.
Resumen DameResumen(qint32 campana);

struct DatosCampana {
  bool existe = false;
  QString tipo;
  QDate fechaP, fechaComp;
  QString producto, observaciones;
};
DatosCampana LeeCampana(qint32 campana);

// The herd's animals a campaign window offers: the filter's sex, range and
// date; campana > 0 leaves out those already in it.
Consulta ConsultaCandidatosCampana(const Filtro& f, qint32 ganaderia, qint32 campana = 0);
// The filter of the add-animals mode: no sex, no range, alive at the
// campaign's test date.
Filtro FiltroAnadir(qint32 campana);

// One campaign per word, in order, each with the herd's marked animals and
// the test date; the last keeps Editando. Gives the new keys.
QVector<qint32> CreaCampanas(const QStringList& tipos, const QDate& fecha, qint32 ganaderia);
// A campaign with no kind nor date yet, with the herd's marked animals;
// it keeps Editando. Gives its key.
qint32 CreaCampanaSinTipo(qint32 ganaderia);
// Adds the herd's marked animals not yet in the campaign; gives how many.
int AnadeEjemplaresCampana(qint32 campana, qint32 ganaderia);
// Turns an animal row's result (by its row id) positive or negative.
void InviertePositivo(qint64 fila);
// Saves the header of a campaign; the kind too when not empty. False when
// there is no such campaign.
bool GuardaResultados(qint32 campana, const QDate& fechaP, const QDate& fechaComp, const QString& producto,
                      const QString& observaciones, const QString& tipo = {});
// Saves the comments; false when there is no such campaign.
bool GuardaObservacionesCampana(qint32 campana, const QString& texto);
// Saves the product; false when there is no such campaign.
bool GuardaProductoCampana(qint32 campana, const QString& producto);

enum class OrdenCampana { Guarismo, Identificacion, Crotal, Ninguno };
// A campaign's animals with their results (key "fila": the row id).
// digitos: of the guarismo shown in GUARISMO.
Consulta ConsultaResultados(qint32 campana, OrdenCampana o, int digitos = 2);
// A campaign's animals for its list: generic (three-digit guarismo, by
// sex, guarismo and number) or per disease (two digits, as stored).
Consulta ConsultaEjemplaresDeCampana(qint32 campana, bool generico);
// The campaigns of one kind with their counts.
Consulta ConsultaCampanasDeTipo(const QString& tipo);

// The printed campaign's filter: cattle years (both not 0 to apply), sex
// (1 males, 2 females, else both) and order.
struct FiltroInforme {
  int del = 0, al = 0;
  int sexo = 3;
  OrdenCampana orden = OrdenCampana::Guarismo;
};
Consulta ConsultaInformeCampana(qint32 campana, const FiltroInforme& f);
// The printed campaign of the herd's name.
informe::Documento InformeCampana(qint32 campana, const FiltroInforme& f, const QString& ganaderia);

}  // namespace sanitary
