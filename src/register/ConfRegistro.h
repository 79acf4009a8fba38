#pragma once
// Each own farm's register configuration (last sheets, opening balances,
// order counter), the farm lists of the register windows and the numbering
// of a farm's declared entries for its register sheets.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/Db.h"

namespace registro {

// One box of the configuration window and the field(s) it feeds.
struct CampoConf {
  const char* caja;
  const char* campo;
  const char* campo2;  // second field fed by the same box, or nullptr
  const char* mensaje;  // shown when the box does not hold a whole number
};
// The 18 boxes in the order they are checked.
const QVector<CampoConf>& CamposConfRegistro();

// Own farms of every herd with their configuration (register menu).
db::Snapshot DameExplotacionesRegistro();
// Own farms of every herd with every configuration field (configuration
// window); the configuration's key is aliased a_ExplotacionesConf.
db::Snapshot DameConfiguracionesRegistro();
// Every farm of the current herd with part of its configuration.
db::Snapshot DameExplotacionesGanaderia();

// Gives every own farm without configuration a row, and deletes the rows
// whose farm no longer exists (one transaction).
void SincronizaConfRegistro();
// The index of the first box whose text is not a whole number of 32 bits,
// -1 when all are.
int CompruebaConfRegistro(const QStringList& textos);
// Writes the boxes' numbers into the farm's configuration row.
void GuardaConfRegistro(qint32 idExplotacion, const QStringList& textos);

// Numbers the farm's declared entries for its sheets (20 lines a sheet) with
// running balances of males and females; shows why when there is nothing
// to number. False when nothing was written.
bool NumeraApuntesDeclarados(qint32 idExplotacion);

}  // namespace registro
