#include "movements/Salidas.h"

namespace movements {

bool AnulaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia) {
  if (!fechaLidia.isValid()) return false;
  return bd.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 0, FechaBaja = NULL, A_CausaBaja = NULL, "
                                   "CausaBaja = NULL WHERE A_Fichas = ? AND A_CausaBaja = ? "
                                   "AND date(FechaBaja) = ?"),
                    {idFicha, kCausaBajaLidia, db::fechaIso(fechaLidia)}) > 0;
}

}  // namespace movements
