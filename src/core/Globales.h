#pragma once
// Program-wide values. They live for the whole run; windows load one at a
// time on the interface thread.

#include <QList>
#include <QString>

#include "platform/Db.h"

namespace g {

inline QString rutaBaseDatos;       // <carpeta>/ferrumba.imp
inline QString rutaBaseGenealogia;  // <carpeta>/ferrumbagenealogia.imp
inline QString tituloAplicacion = QStringLiteral("Ferrumba");
inline qint32 idGanaderia = 0;            // the current herd
inline qint32 idGanaderiaEncontrada = 0;  // pending herd switch of the card
inline qint32 idFichaMostrar = 0;         // animal the card selects next
inline int ignorarClick = 0;
inline bool bCancelarCalculo = false;
inline bool estadoBarraTareas = false;
inline QString carpetaUltimaImagen;

// Values that pickers hand back.
inline qint32 idExplotacionSel = -1;
inline QString nombreExplotacionSel;
inline QString numExplotacionSel;
inline qint32 idDestinoSel = -1;
inline qint32 idFichaSel = -1;
inline qint32 idLocalidadSel = -1;
inline qint32 idFichaRaizArbol = 0;
inline QList<qint32> historialArbol;
// Lookup pickers: destino, locality, bullring, promoter, agent, cause of exit.
inline QString descripcionDestinoSel;
inline QString codDestinoSel;
inline QString nombreLocalidadSel;
inline QString nombreProvinciaSel;
inline qint32 idPlazaSel = 0;
inline QString nombrePlazaSel;
inline qint32 idEmpresarioSel = 0;
inline QString nombreEmpresarioSel;
inline qint32 idRepresentanteSel = 0;
inline QString nombreRepresentanteSel;
inline QString codCausaBajaSel = QStringLiteral("-1");
inline QString causaBajaSel;
// Set by a bull or tienta form just before it opens a list of candidate
// animals: only those of the typed number (true) or all, and their sex.
inline bool opcionListaAnimales = false;
inline QString numeroListaAnimales;
inline QString sexoListaAnimales;

}  // namespace g

namespace core {

// The shared connection to the program's database.
inline db::Database& bd() { return db::Database::en(g::rutaBaseDatos); }

}  // namespace core
