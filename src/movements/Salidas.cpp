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

namespace movements {

void MarcaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 1, A_CausaBaja = ?, CausaBaja = 'L', FechaBaja = ? "
                            "WHERE A_Fichas = ?"),
             {kCausaBajaLidia, db::fechaIso(fechaLidia), idFicha});
}

}  // namespace movements
