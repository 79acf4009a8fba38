#include "herds/BorradoGanaderia.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"

namespace herds {

namespace {

// Columns that tie a row to a herd, an animal or a farm.
const QStringList kColHerd = {QStringLiteral("a_ganaderias"), QStringLiteral("a_ganaderia")};
const QStringList kColFicha = {QStringLiteral("a_fichas"), QStringLiteral("a_ficha")};
const QStringList kColExpl = {QStringLiteral("a_explotaciones"), QStringLiteral("a_explotacion")};

// Sets of keys, as SQL over the herd parameter.
const QString kFichasH = QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ?");
const QString kFichasOtras = QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias <> ?");
const QString kExplH = QStringLiteral("SELECT A_Explotaciones FROM T_EXPLOTACIONES WHERE A_Ganaderias = ?");
const QString kExplOtras = QStringLiteral("SELECT A_Explotaciones FROM T_EXPLOTACIONES WHERE A_Ganaderias <> ?");
const QString kHerdsOtras = QStringLiteral("SELECT A_Ganaderias FROM T_GANADERIAS WHERE A_Ganaderias <> ?");

// Sale tables: their herd column is the buyer, not the owner. A herd's own
// sales go with its animals.
const QString kVentas = QStringLiteral("t_grupos_venta");
const QString kLineasVenta = QStringLiteral("t_ejemplares_grupo_venta");
const QString kGruposH = QStringLiteral(
    "SELECT A_GRUPOS_VENTA FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS IN (SELECT A_Fichas FROM T_FICHAS WHERE "
    "A_Ganaderias = ?)");

struct Tabla {
  QString nombre;
  QStringList herd, ficha, expl;  // the columns of each kind it has
};

void columnaDe(const QStringList& cols, const QStringList& nombres, QStringList& destino) {
  for (const QString& c : cols)
    if (nombres.contains(c.toLower())) destino << c;
}

// Tables that reference others first, so that declared relations hold at
// every step.
QVector<Tabla> hijasPrimero(db::Database& b, QVector<Tabla> tablas) {
  QHash<QString, QSet<QString>> padres;
  for (const Tabla& t : tablas) {
    const db::Snapshot fk = b.snapshot(QStringLiteral("SELECT \"table\" FROM pragma_foreign_key_list(?)"), {t.nombre});
    for (const auto& f : fk.filas()) padres[t.nombre.toLower()].insert(f[0].toString().toLower());
  }
  QVector<Tabla> r;
  while (!tablas.isEmpty()) {
    int elegida = 0;  // on a cycle, the first one
    for (int i = 0; i < tablas.size(); ++i) {
      bool referida = false;
      for (int j = 0; j < tablas.size() && !referida; ++j)
        referida = j != i && padres.value(tablas[j].nombre.toLower()).contains(tablas[i].nombre.toLower());
      if (!referida) {
        elegida = i;
        break;
      }
    }
    r << tablas.takeAt(elegida);
  }
  return r;
}

// Every table, but the three the deletion ends with, that refers to a herd,
// an animal or a farm by key.
QVector<Tabla> tablasRelacionadas(db::Database& b) {
  static const QStringList finales = {QStringLiteral("t_ganaderias"), QStringLiteral("t_fichas"),
                                      QStringLiteral("t_explotaciones")};
  QVector<Tabla> r;
  const db::Snapshot s = b.snapshot(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE "
                     "'\\' ORDER BY name"));
  for (const auto& fila : s.filas()) {
    Tabla t{fila[0].toString(), {}, {}, {}};
    if (finales.contains(t.nombre.toLower())) continue;
    if (t.nombre.toLower() == kVentas || t.nombre.toLower() == kLineasVenta) continue;
    const QStringList cols = b.columnas(t.nombre);
    columnaDe(cols, kColHerd, t.herd);
    columnaDe(cols, kColFicha, t.ficha);
    columnaDe(cols, kColExpl, t.expl);
    if (!t.herd.isEmpty() || !t.ficha.isEmpty() || !t.expl.isEmpty()) r << t;
  }
  return r;
}

QString alguna(const QStringList& cols, const QString& conjunto) {
  QStringList p;
  for (const QString& c : cols) p << QStringLiteral("%1 IN (%2)").arg(c, conjunto);
  return p.isEmpty() ? QStringLiteral("0") : QStringLiteral("(") + p.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The row refers to an animal or a farm of the herd / of another herd.
QString refiereA(const Tabla& t) {
  return QStringLiteral("(%1 OR %2)").arg(alguna(t.ficha, kFichasH), alguna(t.expl, kExplH));
}
QString refiereOtras(const Tabla& t) {
  return QStringLiteral("(%1 OR %2)").arg(alguna(t.ficha, kFichasOtras), alguna(t.expl, kExplOtras));
}

// A row with a herd column belongs to that herd; one without (or with it
// empty) belongs to the herd when it refers to its animals or farms and to
// nothing of another herd.
QString delHerd(const Tabla& t) {
  const QString sinHerd = QStringLiteral("(%1 AND NOT %2)").arg(refiereA(t), refiereOtras(t));
  if (t.herd.isEmpty()) return sinHerd;
  return QStringLiteral("(%1 = ? OR (%1 IS NULL AND %2))").arg(t.herd.first(), sinHerd);
}

// Rows of other herds that would be lost or left pointing at deleted rows.
QString deOtraQueDepende(const Tabla& t) {
  const QString mixta = QStringLiteral("(%1 AND %2)").arg(refiereA(t), refiereOtras(t));
  if (t.herd.isEmpty()) return mixta;
  return QStringLiteral("((%1 IN (%2) AND %3) OR (%1 IS NULL AND %4))")
      .arg(t.herd.first(), kHerdsOtras, refiereA(t), mixta);
}

// The herd's key once for every parameter of the statement.
db::Params conHerd(const QString& sql, qint32 id) {
  db::Params p;
  for (int i = sql.count(QLatin1Char('?')); i > 0; --i) p << id;
  return p;
}

QString descripcion(const QString& tabla) {
  const QString t = tabla.toUpper();
  if (t == QLatin1String("T_REGISTRO")) return QStringLiteral("apuntes del libro de registro");
  if (t == QLatin1String("T_REGISTROTEMP")) return QStringLiteral("apuntes del libro de registro en revisión");
  if (t == QLatin1String("T_FICHAS_EXPLOTACIONES")) return QStringLiteral("ejemplares del libro de Extremadura");
  return QStringLiteral("filas de la tabla %1").arg(tabla);
}

// What other herds hold that depends on the herd, one line each.
QStringList dependenciasDeOtras(db::Database& b, qint32 id, const QVector<Tabla>& tablas) {
  QStringList r;
  auto cuenta = [&](const QString& sql) { return b.scalar(sql, conHerd(sql, id)).toInt(); };
  if (b.existeColumna(QStringLiteral("T_FICHAS"), QStringLiteral("A_Padre"))) {
    const int padres = cuenta(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE ifnull(A_Ganaderias, 0) <> ? AND "
                                             "(A_Padre IN (%1) OR A_Madre IN (%1))")
                                  .arg(kFichasH));
    if (padres > 0) r << QStringLiteral("%1 ejemplares de otras ganaderías con padre o madre de esta").arg(padres);
  }
  if (b.existeColumna(QStringLiteral("T_FICHAS"), QStringLiteral("A_Explotaciones"))) {
    const int enFincas = cuenta(
        QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE ifnull(A_Ganaderias, 0) <> ? AND A_Explotaciones IN (%1)")
            .arg(kExplH));
    if (enFincas > 0) r << QStringLiteral("%1 ejemplares de otras ganaderías en explotaciones de esta").arg(enFincas);
  }
  if (b.existeTabla(kVentas) && b.existeTabla(kLineasVenta)) {
    // Sales of other herds to this one.
    const int compras = cuenta(
        QStringLiteral("SELECT count(*) FROM T_GRUPOS_VENTA WHERE A_Ganaderias = ? AND A_GRUPOS_VENTA NOT IN (%1)")
            .arg(kGruposH));
    if (compras > 0) r << QStringLiteral("%1 ventas de otras ganaderías a esta").arg(compras);
  }
  for (const Tabla& t : tablas) {
    const int n =
        cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(db::cita(t.nombre), deOtraQueDepende(t)));
    if (n > 0) r << QStringLiteral("%1 %2 compartidos con otras ganaderías").arg(n).arg(descripcion(t.nombre));
  }
  return r;
}

}  // namespace

bool ConfirmaEliminarGanaderia() {
  if (dlg::dialogos().mensaje({core::kTitulo, kPreguntaEliminar, dlg::Botones::SiNo, dlg::Icono::Informacion}) !=
      dlg::Respuesta::Si)
    return false;
  return dlg::dialogos().entrada(kTituloEliminar, kPideContinuar).value_or(QString()).toUpper() ==
         QLatin1String("CONTINUAR");
}

QString EliminaGanaderia(qint32 id) {
  db::Database& b = core::bd();
  QString motivo;
  try {
    b.transaccion([&] {
      const QVector<Tabla> tablas = tablasRelacionadas(b);
      const QStringList dep = dependenciasDeOtras(b, id, tablas);
      if (!dep.isEmpty()) {
        motivo = QStringLiteral(
                     "No se puede eliminar la ganadería: otras ganaderías tienen datos que dependen de "
                     "ella.\n- ") +
                 dep.join(QStringLiteral("\n- ")) +
                 QStringLiteral("\nCámbielos antes de eliminar la ganadería. No se ha eliminado nada.");
        return;
      }
      if (b.existeTabla(kVentas) && b.existeTabla(kLineasVenta)) {
        const QString grupos = QStringLiteral("DELETE FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA IN (%1)").arg(kGruposH);
        b.execute(grupos, conHerd(grupos, id));
        b.execute(QStringLiteral("DELETE FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS IN (%1)").arg(kFichasH), {id});
      }
      // Children first: rows of the herd's animals and farms, then the
      // animals, the farms and last the herd row.
      for (const Tabla& t : hijasPrimero(b, tablas)) {
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(db::cita(t.nombre), delHerd(t));
        b.execute(sql, conHerd(sql, id));
      }
      b.execute(QStringLiteral("DELETE FROM T_FICHAS WHERE A_Ganaderias = ?"), {id});
      b.execute(QStringLiteral("DELETE FROM T_EXPLOTACIONES WHERE A_Ganaderias = ?"), {id});
      b.execute(QStringLiteral("DELETE FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {id});
    });
  } catch (const db::Error& e) {
    return QStringLiteral("No se pudo eliminar la ganadería; no se ha eliminado nada.\n%1").arg(e.mensaje());
  }
  return motivo;
}

}  // namespace herds
