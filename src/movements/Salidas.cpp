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

bool AnulaSalidaEncierro(db::Database& bd, qint64 idFicha, const QDate& fechaEncierro, bool corvino) {
  if (!fechaEncierro.isValid()) return false;
  const QString fijar = corvino ? QStringLiteral("fichacorvino = 0, FechaBaja = NULL") : QStringLiteral("FechaBaja = NULL");
  return bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 WHERE A_Fichas = ? AND A_CausaBaja = ? "
                                   "AND date(FechaBaja) = ?")
                        .arg(fijar),
                    {idFicha, kCausaBajaEncierro, db::fechaIso(fechaEncierro)}) > 0;
}

}  // namespace movements
