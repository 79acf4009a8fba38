/*
 * Turns the marks on the catalogue tables (a nonzero Datos) into filter entries, and the entries
 * into a stored set of animal keys. InvierteMarca flips a mark, EntradasFiltro reads the marks
 * back as a list, and AplicaFiltro makes that list one OR condition and inserts the matching
 * animals. FiltraEjemplares empties the set first, so its result depends on the current marks
 * alone. Other queries use the stored set through CondicionFiltrados and HayFiltrados.
 * DescribeFiltro reads the marks again and not the set, so its text can differ from the animals
 * chosen if marks changed after the last filtering.
 */
#include "animals/FiltroCaracteristicas.h"

#include <QHash>

#include "animals/CatalogoCaracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Sincronia.h"

namespace animals {

// The animals chosen live in a narrow table of their own: a filter may choose
// half the animals, and marking them in T_FICHAS would rewrite every one of
// those wide rows. The rows are scratch: their last change may be undone by a
// power cut, so their writes do not wait for the disk.
namespace {
const QString kFiltrados = QStringLiteral("T_FILTRO_CARACTERISTICAS");
}  // namespace

void QuitaSeleccionEjemplares() { QuitaSeleccionEjemplares(core::bd()); }

void QuitaSeleccionEjemplares(db::Database& b) {
  db::sinEsperarAlDisco(b, [&] { b.execute(QStringLiteral("DELETE FROM ") + kFiltrados); });
}

// The alias is pasted into the SQL as it comes, so it must be a table name or alias of the
// caller's query. The result has no placeholders and can be joined to other conditions without
// touching their parameters.
QString CondicionFiltrados(const QString& alias) {
  return QStringLiteral("%1.A_Fichas IN (SELECT A_Fichas FROM %2)").arg(alias, kFiltrados);
}

// The join leaves out keys whose animal has since been deleted, so a set made up only of such keys
// counts as empty. The query gives at most one row, and a null scalar means there was none.
bool HayFiltrados(db::Database& b) {
  return !b.scalar(
               QStringLiteral("SELECT 1 FROM %1 m JOIN T_FICHAS f ON f.A_Fichas = m.A_Fichas LIMIT 1").arg(kFiltrados))
              .isNull();
}

void QuitaMarcasCaracteristicas() {
  db::Database& b = core::bd();
  // One transaction, so the two tables are cleared together or not at all. The marks of
  // T_APARTADOS and T_SUBAPARTADOS stay, and EntradasFiltro can still make entries from them
  // afterwards.
  b.transaccion([&] {
    b.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET Datos = 0 WHERE Datos <> 0"));
    b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 0 WHERE Datos <> 0"));
  });
}

void InvierteMarca(const QString& tabla, qint64 clave) {
  // Table and column names cannot be bound as parameters, so they go into the SQL text. This map
  // is the list of names allowed there, each with its key column; another table name finds no key
  // and the call does nothing.
  static const QHash<QString, QString> claves{{QStringLiteral("T_APARTADOS"), QStringLiteral("A_Apartados")},
                                              {QStringLiteral("T_SUBAPARTADOS"), QStringLiteral("A_SubAPartados")},
                                              {QStringLiteral("T_TIPOS_CARACTERISTICAS"),
                                               QStringLiteral("A_Tipos_Caracteristicas")}};
  const QString k = claves.value(tabla);
  if (k.isEmpty()) return;
  // NOT turns 0 into 1 and any other number into 0; a null mark stays null.
  core::bd().execute(QStringLiteral("UPDATE %1 SET Datos = NOT Datos WHERE %2 = ?").arg(tabla, k), {clave});
}

// Three queries go from the most detailed level to the least, and the NOT EXISTS tests keep a
// broader mark from widening a narrower one. With apartado 3, its subapartados coded 10 and 20 and
// its tipo 7 all marked, the result is one entry: apartado 3, the subapartado coded 10, tipo 7.
// Without the tipo, there is one entry for each of the two subapartados; the apartado gives its
// own entry only when neither level below it is marked.
QVector<EntradaFiltro> EntradasFiltro() {
  db::Database& b = core::bd();
  QVector<EntradaFiltro> r;
  // The first marked subapartado of each apartado, by code.
  const QString primeraSub = QStringLiteral(
      "(SELECT s.A_SubAPartados FROM T_SUBAPARTADOS s WHERE s.Datos <> 0 AND s.A_Apartados = t.A_Apartados "
      "ORDER BY s.CodCalificacion, s.A_SubAPartados LIMIT 1)");
  // ifnull gives 0 when the apartado has no marked subapartado, which CondicionEntradas and
  // DescribeFiltro read as "none".
  const db::Snapshot tipos =
      b.snapshot(QStringLiteral("SELECT t.A_Tipos_Caracteristicas, t.A_Apartados, ifnull(%1, 0) FROM "
                                "T_TIPOS_CARACTERISTICAS t WHERE t.Datos <> 0 ORDER BY t.A_Apartados, "
                                "t.CodCaracteristica, t.A_Tipos_Caracteristicas")
                     .arg(primeraSub));
  for (const auto& f : tipos.filas())
    r.append({EntradaFiltro::Tipo::Caracteristica, f[1].toLongLong(), f[2].toLongLong(), f[0].toLongLong()});
  const db::Snapshot subs = b.snapshot(
      QStringLiteral("SELECT s.A_SubAPartados, s.A_Apartados FROM T_SUBAPARTADOS s WHERE s.Datos <> 0 AND NOT EXISTS "
                     "(SELECT 1 FROM T_TIPOS_CARACTERISTICAS t WHERE t.Datos <> 0 AND t.A_Apartados = s.A_Apartados) "
                     "ORDER BY s.A_Apartados, s.CodCalificacion, s.A_SubAPartados"));
  for (const auto& f : subs.filas())
    r.append({EntradaFiltro::Tipo::Subapartado, f[1].toLongLong(), f[0].toLongLong(), 0});
  const db::Snapshot aps = b.snapshot(QStringLiteral(
      "SELECT a.A_Apartados FROM T_APARTADOS a WHERE a.Datos <> 0 AND NOT EXISTS (SELECT 1 FROM "
      "T_TIPOS_CARACTERISTICAS t WHERE t.Datos <> 0 AND t.A_Apartados = a.A_Apartados) AND NOT EXISTS (SELECT 1 FROM "
      "T_SUBAPARTADOS s WHERE s.Datos <> 0 AND s.A_Apartados = a.A_Apartados) ORDER BY a.Orden, a.A_Apartados"));
  for (const auto& f : aps.filas()) r.append({EntradaFiltro::Tipo::Apartado, f[0].toLongLong(), 0, 0});
  return r;
}

namespace {

// The condition on T_CARACTERISTICAS c of the rows that match an entry.
QString CondicionEntradas(const QVector<EntradaFiltro>& entradas, db::Params& p) {
  const QString sub = ClaveSql(QStringLiteral("c.A_SubApartados"));
  QStringList condiciones;
  for (const EntradaFiltro& e : entradas) {
    switch (e.tipo) {
      case EntradaFiltro::Tipo::Caracteristica:
        if (e.subapartado > 0) {
          condiciones << QStringLiteral("(c.A_Apartados = ? AND c.A_SubApartados = ? AND c.A_Tipos_Caracteristicas = ?)");
          p << e.apartado << e.subapartado << e.caracteristica;
        } else {
          // A tipo without subapartado matches only rows that have no subapartado themselves, not
          // rows of every subapartado; a key of 0 or less counts as none.
          condiciones << QStringLiteral("(c.A_Apartados = ? AND %1 <= 0 AND c.A_Tipos_Caracteristicas = ?)").arg(sub);
          p << e.apartado << e.caracteristica;
        }
        break;
      case EntradaFiltro::Tipo::Subapartado:
        condiciones << QStringLiteral("(c.A_Apartados = ? AND c.A_SubApartados = ?)");
        p << e.apartado << e.subapartado;
        break;
      case EntradaFiltro::Tipo::Apartado:
        condiciones << QStringLiteral("(c.A_Apartados = ?)");
        p << e.apartado;
        break;
    }
  }
  return condiciones.join(QStringLiteral(" OR "));
}

}  // namespace

// Adds to what is already chosen; only FiltraEjemplares starts from nothing. An animal with
// several matching rows is inserted once through DISTINCT, and one already in the table is passed
// over by OR IGNORE and not counted. The join keeps out characteristics whose animal no longer
// exists.
int AplicaFiltro() {
  const QVector<EntradaFiltro> entradas = EntradasFiltro();
  if (entradas.isEmpty()) return 0;
  db::Params p;
  const QString condicion = CondicionEntradas(entradas, p);
  return core::bd().execute(QStringLiteral("INSERT OR IGNORE INTO %1 (A_Fichas) SELECT DISTINCT c.A_Fichas FROM "
                                           "T_CARACTERISTICAS c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas WHERE %2")
                                .arg(kFiltrados, condicion),
                            p);
}

int FiltraEjemplares() {
  db::Database& b = core::bd();
  int n = 0;
  db::sinEsperarAlDisco(b, [&] {
    // The delete and the insert share a transaction, so a failing insert brings the former choice
    // back. With no marks AplicaFiltro returns 0 and the table is left empty.
    b.transaccion([&] {
      b.execute(QStringLiteral("DELETE FROM ") + kFiltrados);
      n = AplicaFiltro();
    });
  });
  return n;
}

// Follows the order of EntradasFiltro and looks up each description by key. A tipo entry with
// subapartado 0 is written as "Ninguno", while the two broader kinds end in the fixed text saying
// that any characteristic, or none, will do. No entries give an empty text.
QString DescribeFiltro() {
  db::Database& b = core::bd();
  const auto descripcion = [&](const QString& tabla, const QString& clave, qint64 k) {
    return core::TextoDeValor(
        b.scalar(QStringLiteral("SELECT Descripcion FROM %1 WHERE %2 = ?").arg(tabla, clave), {k}));
  };
  const auto apartado = [&](qint64 k) {
    return descripcion(QStringLiteral("T_APARTADOS"), QStringLiteral("A_Apartados"), k);
  };
  const auto subapartado = [&](qint64 k) {
    return descripcion(QStringLiteral("T_SUBAPARTADOS"), QStringLiteral("A_SubAPartados"), k);
  };
  const QString cualquiera = QStringLiteral("Características: Cualquier o ninguna Característica");
  QString r;
  for (const EntradaFiltro& e : EntradasFiltro()) {
    switch (e.tipo) {
      case EntradaFiltro::Tipo::Caracteristica:
        r += QStringLiteral("Apartado: ") + apartado(e.apartado) + QStringLiteral(" Subapartado: ") +
             (e.subapartado > 0 ? subapartado(e.subapartado) : QStringLiteral("Ninguno")) +
             QStringLiteral(" Caracteristica: ") +
             descripcion(QStringLiteral("T_TIPOS_CARACTERISTICAS"), QStringLiteral("A_Tipos_Caracteristicas"),
                         e.caracteristica);
        break;
      case EntradaFiltro::Tipo::Subapartado:
        r += QStringLiteral("Apartado :") + apartado(e.apartado) + QStringLiteral(" Subapartado :") +
             subapartado(e.subapartado) + QStringLiteral(" ") + cualquiera;
        break;
      case EntradaFiltro::Tipo::Apartado:
        r += QStringLiteral("Apartado :") + apartado(e.apartado) +
             QStringLiteral(" Subapartado : Cualquier Subapartado ") + cualquiera;
        break;
    }
    r += QStringLiteral("\n");
  }
  return r;
}

}  // namespace animals
