#pragma once
// The made-up database the herd-book document benchmarks share, made once,
// with the largest own herd as the current one.

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace banco {

inline void preparaDocumentos() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    g::idGanaderia = core::bd()
                         .scalar(QStringLiteral(
                             "SELECT F.A_Ganaderias FROM T_FICHAS F JOIN T_GANADERIAS G ON G.A_Ganaderias = "
                             "F.A_Ganaderias WHERE G.TIPOGANADERIA = 'U' GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
    return true;
  }();
  (void)hecho;
}

}  // namespace banco
