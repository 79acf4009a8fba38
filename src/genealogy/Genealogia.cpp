/*
 * Collects what the ancestors pop-up shows for one animal: both parents and the sire of each.
 * LeeGenealogia finds the animal within the current herd, leeAntepasado fills each ancestor from
 * its own row, and a last pass adds the tienta scores through DameNotasTienta. An ancestor without
 * a row keeps its default values, with hay false.
 */
#include "genealogy/Genealogia.h"

#include "core/Mensajes.h"
#include "genealogy/Arbol.h"

namespace genealogy {

namespace {

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Code, name and herd colour of one ancestor, when its row exists.
void leeAntepasado(db::Database& bd, const QVariant& id, qint32 idGanaderia, AntepasadoPopup& a) {
  // Without an id, or with an id that has no row, the ancestor is left as it was.
  if (nulo(id)) return;
  db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT Sigla, FechaNacimiento, Nombre, Numero, A_Ganaderias FROM T_FICHAS WHERE A_Fichas = ?"),
      {id.toLongLong()});
  if (rs.vacio()) return;
  rs.moveFirst();
  a.hay = true;
  a.codigo = CodigoArbol(core::LeeCampo(rs, QStringLiteral("Sigla")), rs.campo(QStringLiteral("FechaNacimiento")),
                         QVariant(), core::LeeCampo(rs, QStringLiteral("Numero")), FormaCodigo::Popup);
  a.nombre = core::LeeCampo(rs, QStringLiteral("Nombre"));
  const QVariant gan = rs.campo(QStringLiteral("A_Ganaderias"));
  // An ancestor with no herd recorded counts as belonging to another one.
  a.otraGanaderia = nulo(gan) || gan.toLongLong() != idGanaderia;
}

}  // namespace

QString DameNotasTienta(db::Database& bd, qint32 id) {
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT T_NOTAS_TIENTA.Puntuacion FROM T_NOTAS_TIENTA LEFT JOIN T_CATEGORIAS_TIENTA ON "
                     "T_NOTAS_TIENTA.A_Categorias_Tienta = T_CATEGORIAS_TIENTA.A_Categorias_Tienta LEFT JOIN "
                     "T_PUNTUACIONES_TIENTA ON T_NOTAS_TIENTA.A_Puntuaciones_Tienta = "
                     "T_PUNTUACIONES_TIENTA.A_Puntuaciones_Tienta WHERE T_NOTAS_TIENTA.A_Fichas = ? AND "
                     "T_NOTAS_TIENTA.A_Fichas <> -1 ORDER BY T_NOTAS_TIENTA.A_Notas_Calificaciones"),
      {id});
  QString t;
  for (const auto& f : rs.filas()) {
    const QString p = core::TextoDeValor(f.value(0));
    // The blank goes in only once there is text, so scores 7 and 8 give "7 8" with none in front.
    if (!t.isEmpty()) t += QLatin1Char(' ');
    t += p;
  }
  return t;
}

GenealogiaPopup LeeGenealogia(db::Database& bd, qint32 ficha, qint32 idGanaderia) {
  GenealogiaPopup g;
  // The left joins keep the animal's row even when a parent is unknown; the parent's columns then
  // come back NULL.
  db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT T_FICHAS.A_Padre, T_FICHAS.A_Madre, T_FICHASP.A_Fichas AS idP, T_FICHASM.A_Fichas AS idM, "
                     "T_FICHASP.A_Padre AS abueloP, T_FICHASM.A_Padre AS abueloM FROM T_FICHAS LEFT JOIN T_FICHAS AS "
                     "T_FICHASM ON T_FICHAS.A_Madre = T_FICHASM.A_Fichas LEFT JOIN T_FICHAS AS T_FICHASP ON "
                     "T_FICHAS.A_Padre = T_FICHASP.A_Fichas WHERE T_FICHAS.A_Ganaderias = ? AND T_FICHAS.A_Fichas = ?"),
      {idGanaderia, ficha});
  // An animal of another herd is not found either, since the query asks for both the herd and the
  // id.
  if (rs.vacio()) return g;
  rs.moveFirst();
  g.encontrado = true;
  leeAntepasado(bd, rs.campo(QStringLiteral("A_Padre")), idGanaderia, g.padre);
  leeAntepasado(bd, rs.campo(QStringLiteral("A_Madre")), idGanaderia, g.madre);
  // Grandsires only when their id is above 0.
  for (auto [campo, a] : {std::pair{QStringLiteral("abueloP"), &g.abueloPaterno},
                          std::pair{QStringLiteral("abueloM"), &g.abueloMaterno}}) {
    const QVariant id = rs.campo(campo);
    if (!nulo(id) && id.toLongLong() > 0) leeAntepasado(bd, id, idGanaderia, *a);
  }
  // Scores: the parent's when it exists, its sire's when that is recorded.
  for (auto [idCampo, padre, abuelo] :
       {std::tuple{QStringLiteral("idP"), &g.padre, &g.abueloPaterno},
        std::tuple{QStringLiteral("idM"), &g.madre, &g.abueloMaterno}}) {
    // idP and idM come from the joined parent row, not from A_Padre or A_Madre, so they are NULL
    // when the recorded parent has no row.
    const QVariant id = rs.campo(idCampo);
    if (nulo(id)) continue;
    padre->notas = DameNotasTienta(bd, id.toInt());
    const QVariant a = bd.scalar(QStringLiteral("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = ?"), {id});
    if (!nulo(a)) abuelo->notas = DameNotasTienta(bd, a.toInt());
  }
  return g;
}

}  // namespace genealogy
