#pragma once
// Reports of the herd's bullfights by plaza and by torero and of its
// tientas by torero: the report marks of plazas and toreros, the rows of
// each report and their printed pages.

#include <QDate>
#include <QString>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace bullfights {

// The marked lists: T_PLAZAS or T_TOREROS.
enum class Marcas { Plazas, Toreros };
// Every row of the table (key, Nombre, sel) in name order.
db::Snapshot ListaMarcas(Marcas m);
// Marks or unmarks every row (one statement).
void MarcaTodas(Marcas m, bool marcar);
// Turns the mark of one row.
void CambiaMarca(Marcas m, qint64 id);
// The row whose name equals the text, else the first that begins with it
// (the text taken literally); -1 when none.
int BuscaNombreMarcas(const db::Snapshot& lista, const QString& texto);

// A date range, both days included; no filter unless both are given.
struct RangoFechas {
  QDate desde, hasta;
  bool activo() const { return desde.isValid() && hasta.isValid(); }
};

// The rows of each report, for the bullfights and tientas of the herd.
// Plazas: CodGen, puntuatemp, a_plazas, A_Toreros, NombreTorero, NombreFicha,
// Numero, FechaLidia, NombrePlaza, NombreRepresentante, Localidad,
// NombreEmpresario.
db::Snapshot FilasInformePlazas(qint32 idGanaderia);
// Toreros: A_Toros_Lidia and the same columns but a_plazas.
db::Snapshot FilasInformeToreros(qint32 idGanaderia, const RangoFechas& rango = {});
// Tientas: fechatienta, lugar, A_Toreros, PuntuaTemp, NombreTorero,
// NombreFicha, Numero, CodGen.
db::Snapshot FilasInformeTorerosTienta(qint32 idGanaderia, const RangoFechas& rango = {});

// The printed reports, with the herd's name.
informe::Documento DocumentoInformePlazas(const db::Snapshot& filas, const QString& ganaderia);
informe::Documento DocumentoInformeToreros(const db::Snapshot& filas, const QString& ganaderia);
informe::Documento DocumentoInformeTorerosTienta(const db::Snapshot& filas, const QString& ganaderia);

}  // namespace bullfights
