/*
 * Builds the list queries and does the writes of the score catalogues, in which items own a scale
 * of values. Tablas chooses the names for the system, and the private column builders are shared
 * by adding and rewriting, so both store a field the same way. Deletions count the animals' scores
 * through NotasDeItem or NotasDeValor, turn the count into a refusal text and go on only when that
 * text is empty, all inside one transaction.
 */
#include "grading/CatalogoPuntuaciones.h"

#include "core/Globales.h"

namespace grading {

// The names follow the member order of TablasPuntuacion. Esquema leaves the switch and is returned
// after it, so every path gives a value. The references stay valid until the program ends.
const TablasPuntuacion& Tablas(Sistema s) {
  static const TablasPuntuacion tienta{"T_TIPOS_PUNTUACIONES_TIENTA", "A_Tipos_Puntuaciones_Tienta",
                                       "T_PUNTUACIONES_TIENTA",       "A_Puntuaciones_Tienta",
                                       "CodPuntuacionTienta",         "T_NOTAS_TIENTA",
                                       "A_Categorias_Tienta"};
  static const TablasPuntuacion lidia{"T_TIPOS_PUNTUACIONES_LIDIA", "A_Tipos_Puntuaciones_Lidia",
                                      "T_PUNTUACIONES_LIDIA",       "A_Puntuaciones_Lidia",
                                      "CodPuntuacionLidia",         "T_NOTAS_LIDIA",
                                      "A_Categorias_Lidia"};
  static const TablasPuntuacion esquema{"T_TIPOS_PUNTUACIONES_ESQUEMA", "A_Tipos_Puntuaciones_Esquema",
                                        "T_PUNTUACIONES_ESQUEMA",       "A_Puntuaciones_Esquema",
                                        "CodPuntuacionEsquema",         "T_NOTAS_ESQUEMA",
                                        ""};
  switch (s) {
    case Sistema::Tienta: return tienta;
    case Sistema::Lidia: return lidia;
    case Sistema::Esquema: break;
  }
  return esquema;
}

// Lidia ignores Orden and lists by key. The others sort by the value of Orden, 10 after 9, with
// the key settling ties.
QString ConsultaItems(Sistema s) {
  const auto& t = Tablas(s);
  if (s == Sistema::Lidia) return QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.items, t.claveItem);
  return QStringLiteral("SELECT * FROM %1 ORDER BY val(Orden), %2").arg(t.items, t.claveItem);
}

// The WHERE and its parameter come and go together: the caller binds the item's key when deTodos
// is false and nothing when it is true.
QString ConsultaValores(Sistema s, bool deTodos) {
  const auto& t = Tablas(s);
  return QStringLiteral("SELECT * FROM %1 %2 ORDER BY val(Valor), %3")
      .arg(t.valores, deTodos ? QString() : QStringLiteral("WHERE %1 = ?").arg(t.claveItem), t.claveValor);
}

namespace {
QVector<QPair<QString, QVariant>> columnasItem(Sistema s, const QString& descripcion, const QString& orden,
                                               int aprobado) {
  // The 0 in place of an empty order holds for rewriting as well as adding, since ModificaItem
  // uses these columns too.
  const QString o = orden.isEmpty() && s != Sistema::Lidia ? QStringLiteral("0") : orden;
  QVector<QPair<QString, QVariant>> v{{QStringLiteral("Descripcion"), descripcion}, {QStringLiteral("Orden"), o}};
  if (s != Sistema::Esquema) v.append({QStringLiteral("Aprobado"), aprobado});
  return v;
}
// The item's key is missing on purpose of the shared list: AnadeValor appends it, while
// ModificaValor leaves it alone, so a value never changes item.
QVector<QPair<QString, QVariant>> columnasValor(Sistema s, const QString& codigo, const QString& descripcion,
                                                int valor) {
  return {{Tablas(s).codValor, codigo}, {QStringLiteral("Descripcion"), descripcion}, {QStringLiteral("Valor"), valor}};
}
// For count(*) queries, which give one row even over an empty table, so the result needs no Null
// check.
int cuenta(const QString& sql, const db::Params& p = {}) { return core::bd().scalar(sql, p).toInt(); }
}  // namespace

qint64 AnadeItem(Sistema s, const QString& descripcion, const QString& orden, int aprobado) {
  return core::bd().insert(Tablas(s).items, columnasItem(s, descripcion, orden, aprobado));
}

void ModificaItem(Sistema s, qint64 clave, const QString& descripcion, const QString& orden, int aprobado) {
  core::bd().update(Tablas(s).items, Tablas(s).claveItem, clave, columnasItem(s, descripcion, orden, aprobado));
}

qint64 AnadeValor(Sistema s, qint64 item, const QString& codigo, const QString& descripcion, int valor) {
  auto v = columnasValor(s, codigo, descripcion, valor);
  v.append({Tablas(s).claveItem, item});
  return core::bd().insert(Tablas(s).valores, v);
}

void ModificaValor(Sistema s, qint64 clave, const QString& codigo, const QString& descripcion, int valor) {
  core::bd().update(Tablas(s).valores, Tablas(s).claveValor, clave, columnasValor(s, codigo, descripcion, valor));
}

int CuentaItems(Sistema s) { return cuenta(QStringLiteral("SELECT count(*) FROM %1").arg(Tablas(s).items)); }

int CuentaValores(Sistema s, qint64 item) {
  const auto& t = Tablas(s);
  return cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(t.valores, t.claveItem), {item});
}

// No key is excluded, so the unchanged code of a stored value finds itself; a caller that is
// editing must allow for that. Other items may use the same code.
bool ExisteCodigoValor(Sistema s, qint64 item, const QString& codigo) {
  const auto& t = Tablas(s);
  return cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = ?").arg(t.valores, t.claveItem, t.codValor),
                {item, codigo}) > 0;
}

// The value's key has the same name in the scores and the values tables, hence the repeated
// marker. Where scores also carry the item, that column is tested with OR and the key is bound a
// second time. A score that matches both ways is one row and counts once.
int NotasDeItem(Sistema s, qint64 item) {
  const auto& t = Tablas(s);
  QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
                    .arg(t.notas, t.claveValor, t.valores, t.claveItem);
  db::Params p{item};
  if (!t.itemEnNota.isEmpty()) {
    sql += QStringLiteral(" OR %1 = ?").arg(t.itemEnNota);
    p << item;
  }
  return cuenta(sql, p);
}

int NotasDeValor(Sistema s, qint64 valor) {
  const auto& t = Tablas(s);
  return cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(t.notas, t.claveValor), {valor});
}

namespace {
// Zero gives an empty text, which the deletions read as permission. One takes the singular
// sentence. In the plural the count is filled by a second arg call, which takes the one marker
// still left, %3.
QString rechazo(const QString& que, const QString& pronombre, int n) {
  if (n == 0) return {};
  return n == 1 ? QStringLiteral("No se puede eliminar %1 porque %2 utiliza 1 puntuación de un ejemplar.").arg(que, pronombre)
                : QStringLiteral("No se puede eliminar %1 porque %2 utilizan %3 puntuaciones de ejemplares.")
                      .arg(que, pronombre)
                      .arg(n);
}
}  // namespace

QString RechazoItem(Sistema s, qint64 item) {
  return rechazo(QStringLiteral("este apartado"), QStringLiteral("lo"), NotasDeItem(s, item));
}

QString RechazoValor(Sistema s, qint64 valor) {
  return rechazo(QStringLiteral("esta puntuación"), QStringLiteral("la"), NotasDeValor(s, valor));
}

// The count is taken inside the transaction that deletes. The return leaves only the lambda, with
// r carrying the refusal out. Values go before their item, so none is left without one.
QString EliminaItem(Sistema s, qint64 item) {
  const auto& t = Tablas(s);
  QString r;
  core::bd().transaccion([&] {
    r = RechazoItem(s, item);
    if (!r.isEmpty()) return;
    core::bd().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.valores, t.claveItem), {item});
    core::bd().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.items, t.claveItem), {item});
  });
  return r;
}

// Only the value is removed; its item stays even when the scale becomes empty.
QString EliminaValor(Sistema s, qint64 valor) {
  const auto& t = Tablas(s);
  QString r;
  core::bd().transaccion([&] {
    r = RechazoValor(s, valor);
    if (!r.isEmpty()) return;
    core::bd().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.valores, t.claveValor), {valor});
  });
  return r;
}

}  // namespace grading
