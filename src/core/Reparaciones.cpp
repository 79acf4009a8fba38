#include "core/Reparaciones.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include "core/Globales.h"

namespace core {

namespace {

const QStringList kGrupo = {
    QStringLiteral("CODIGO"),         QStringLiteral("CODIGOMADRE"),       QStringLiteral("A_APARTADOS"),
    QStringLiteral("A_SUBAPARTADOS"), QStringLiteral("CODCARACTERISTICA"), QStringLiteral("A_TIPOS_CARACTERISTICAS"),
    QStringLiteral("A_FICHAS"),       QStringLiteral("A_GANADERIAS"),      QStringLiteral("DATOS")};
enum { kApartado = 2, kSubapartado = 3, kCodigo = 4, kTipo = 5, kFicha = 6, kGanaderia = 7, kDatos = 8 };

// The flag of the first t_sistema row: off only when False. A missing row
// (or table) throws, and the repair does nothing.
bool pedida(db::Database& b) {
  const db::Snapshot s = b.snapshot(QStringLiteral("SELECT repararCaracteristicas FROM t_sistema LIMIT 1"));
  if (s.vacio()) throw db::Error(QStringLiteral("t_sistema sin filas"));
  const QVariant v = s.filas()[0][0];
  return (v.isNull() || v.toInt() != 0) && b.existeTabla(QStringLiteral("T_CARACTERISTICAS"));
}

// The repeated rows grouped by their nine columns, for animals and herds
// that exist. A repeated row repeats its animal, apartado, subapartado and
// type first: the animal's index holds those four columns in that order, so
// the first grouping walks the index alone, and finds nothing at all in a
// table without repetitions. Only those few candidates are compared whole.
db::Snapshot duplicadas(db::Database& b, bool unaBasta) {
  QStringList campos;
  for (const QString& c : kGrupo) campos << QStringLiteral("c.") + c;
  const QString grupo = campos.join(QStringLiteral(", "));
  return b.snapshot(
      QStringLiteral("SELECT %1 FROM (SELECT A_FICHAS f, A_APARTADOS a, A_SUBAPARTADOS s, "
                     "A_TIPOS_CARACTERISTICAS t FROM T_CARACTERISTICAS GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) d "
                     "JOIN T_CARACTERISTICAS c ON c.A_FICHAS IS d.f AND c.A_APARTADOS IS d.a AND c.A_SUBAPARTADOS IS "
                     "d.s AND c.A_TIPOS_CARACTERISTICAS IS d.t WHERE EXISTS (SELECT 1 FROM T_FICHAS f WHERE "
                     "f.A_Fichas = c.A_FICHAS) AND EXISTS (SELECT 1 FROM T_GANADERIAS g WHERE g.A_Ganaderias = "
                     "c.A_GANADERIAS) GROUP BY %1 HAVING count(*) > 1%2")
          .arg(grupo, unaBasta ? QStringLiteral(" LIMIT 1") : QString()));
}

// Whether anything was written to the characteristics since a check last
// found no repetition (the mark that the triggers of T_CARACTERISTICAS keep
// in t_sistema); true when the mark cannot be read.
bool porRevisar(db::Database& b) {
  try {
    const QVariant v = b.scalar(QStringLiteral("SELECT revisarCaracteristicas FROM t_sistema LIMIT 1"));
    return v.isNull() || v.toInt() != 0;
  } catch (const db::Error&) {
    return true;
  }
}

// Nothing repeated: the next entries need not look until something is written.
void olvidaRevision(db::Database& b) {
  if (!b.existeColumna(QStringLiteral("t_sistema"), QStringLiteral("revisarCaracteristicas"))) return;
  b.execute(QStringLiteral("UPDATE t_sistema SET revisarCaracteristicas = 0 WHERE revisarCaracteristicas <> 0"));
}

QString texto(const QVariant& v) { return v.isNull() ? QString(QLatin1String("")) : v.toString(); }

// What the repair reads of an animal.
struct Animal {
  QVariant sexo, sigla, numero, nacimiento, madre;
};

// Sigla, a blank, number, sex, then year, month and day of birth as plain
// numbers: ABC 12M200335. A missing part adds nothing.
QString codigoAnimal(const Animal& a) {
  QString c = texto(a.sigla).trimmed() + QLatin1Char(' ') + texto(a.numero).trimmed() + texto(a.sexo).trimmed();
  const QDate nacido = db::aFecha(a.nacimiento);
  if (nacido.isValid())
    c += QString::number(nacido.year()) + QString::number(nacido.month()) + QString::number(nacido.day());
  return c;
}

// The herd, animal, apartado, subapartado, code and type of a group: the
// columns its deletion matches (a Null only a Null).
QString claveSeis(const QVector<QVariant>& g) {
  QStringList partes;
  for (int i : {kGanaderia, kFicha, kApartado, kSubapartado, kCodigo, kTipo})
    partes << (g[i].isNull() ? QStringLiteral("\x01") : db::pliegaTexto(g[i].toString()));
  return partes.join(QLatin1Char('\x02'));
}

// Everything the groups need from the animals and the catalogues, read in a
// few queries instead of a handful per group.
struct Lecturas {
  QHash<qint64, Animal> animales;
  struct Tipo {
    QVariant codigo;
    QString macho, hembra;
  };
  QHash<qint64, Tipo> tipos;
  QHash<qint64, QString> apartados;
  QHash<QPair<qint64, qint64>, QPair<QString, QString>> subapartados;  // male, female texts

  Lecturas(db::Database& b, const db::Snapshot& grupos) {
    QVector<qint64> ids;
    QSet<qint64> vistos;
    for (const auto& g : grupos.filas())
      if (const qint64 f = g[kFicha].toLongLong(); !vistos.contains(f)) {
        vistos.insert(f);
        ids << f;
      }
    constexpr int kTanda = 500;
    for (int desde = 0; desde < ids.size(); desde += kTanda) {
      db::Params p;
      for (int i = desde; i < std::min<int>(desde + kTanda, ids.size()); ++i) p << ids[i];
      const db::Snapshot s = b.snapshot(
          QStringLiteral("SELECT A_Fichas, Sexo, Sigla, Numero, FechaNacimiento, codMadre FROM T_FICHAS WHERE "
                         "A_Fichas IN (%1)")
              .arg(db::marcas(p.size())),
          p);
      for (const auto& f : s.filas()) animales.insert(f[0].toLongLong(), {f[1], f[2], f[3], f[4], f[5]});
    }
    const db::Snapshot t = b.snapshot(QStringLiteral(
        "SELECT A_Tipos_Caracteristicas, codCaracteristica, descripcion, descripcionH FROM T_TIPOS_CARACTERISTICAS"));
    for (const auto& f : t.filas())
      if (!tipos.contains(f[0].toLongLong())) tipos.insert(f[0].toLongLong(), {f[1], texto(f[2]), texto(f[3])});
    const db::Snapshot a = b.snapshot(QStringLiteral("SELECT A_Apartados, Descripcion FROM T_APARTADOS"));
    for (const auto& f : a.filas())
      if (!apartados.contains(f[0].toLongLong())) apartados.insert(f[0].toLongLong(), texto(f[1]));
    const db::Snapshot s = b.snapshot(
        QStringLiteral("SELECT A_Apartados, A_SubApartados, Descripcion, DescripcionHembra FROM T_SUBAPARTADOS"));
    for (const auto& f : s.filas()) {
      if (f[0].isNull() || f[1].isNull()) continue;
      const QPair<qint64, qint64> k{f[0].toLongLong(), f[1].toLongLong()};
      if (!subapartados.contains(k)) subapartados.insert(k, {texto(f[2]), texto(f[3])});
    }
  }
};

// The statements every group runs, prepared once.
struct Sentencias {
  // "+" keeps the engine on the animal's index: the herd's holds thousands
  // of rows.
  db::Preparada borra;
  db::Preparada anadeHistoria;
  explicit Sentencias(db::Database& b)
      : borra(b, QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_FICHAS = ? AND A_APARTADOS IS ? AND "
                                "A_SUBAPARTADOS IS ? AND A_TIPOS_CARACTERISTICAS IS ? AND +A_GANADERIAS = ? AND "
                                "CODCARACTERISTICA IS ?")),
        anadeHistoria(b, QStringLiteral("INSERT INTO T_HISTORICO (a_fichas, Apartado, Subapartado, Caracteristica, "
                                        "Fecha, Estado) VALUES (?, ?, ?, ?, ?, 'ALTA')")) {}
};

// One group: its rows, and those differing from it only in the codes or
// DATOS, give way to one row rebuilt from the animal and the catalogue, and
// the history gets an "ALTA" line with the texts for the animal's sex. The
// row added for an earlier group of the same six columns goes too, also
// when the catalogue gave it another code: one row stays, the last added.
void reparaGrupo(db::Database& b, Sentencias& st, const Lecturas& l, const QVector<QVariant>& g,
                 QHash<QString, qint64>& anadidas) {
  st.borra.ejecuta({g[kFicha], g[kApartado], g[kSubapartado], g[kTipo], g[kGanaderia], g[kCodigo]});
  const QString clave = claveSeis(g);
  if (const auto previa = anadidas.constFind(clave); previa != anadidas.constEnd())
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Caracteristricas = ?"), {*previa});

  const Animal animal = l.animales.value(g[kFicha].toLongLong());
  const bool hembra = animal.sexo.isNull() || animal.sexo.toString() == QLatin1String("H");

  QVariant codigo = db::nulo();
  QString textoTipo = QLatin1String("");
  if (!g[kTipo].isNull())
    if (const auto t = l.tipos.constFind(g[kTipo].toLongLong()); t != l.tipos.constEnd()) {
      codigo = t->codigo;
      textoTipo = hembra ? t->hembra : t->macho;
    }

  anadidas[clave] = b.insert(QStringLiteral("T_CARACTERISTICAS"),
                             {{QStringLiteral("CODIGO"), codigoAnimal(animal)},
                              {QStringLiteral("CODIGOMADRE"), animal.madre},
                              {QStringLiteral("A_APARTADOS"), g[kApartado]},
                              {QStringLiteral("A_SUBAPARTADOS"), g[kSubapartado]},
                              {QStringLiteral("CODCARACTERISTICA"), codigo},
                              {QStringLiteral("A_TIPOS_CARACTERISTICAS"), g[kTipo]},
                              {QStringLiteral("A_FICHAS"), g[kFicha]},
                              {QStringLiteral("A_GANADERIAS"), g[kGanaderia]},
                              {QStringLiteral("DATOS"), g[kDatos].isNull() ? 0 : g[kDatos].toInt()}});

  // Apartado: "" without one, Null when it is not in the catalogue.
  QVariant apartado = QString(QLatin1String(""));
  if (!g[kApartado].isNull()) {
    const auto a = l.apartados.constFind(g[kApartado].toLongLong());
    apartado = a == l.apartados.constEnd() ? db::nulo() : QVariant(*a);
  }
  // Subapartado: Null without one, "" when it is not in the catalogue.
  QVariant subapartado = db::nulo();
  if (!g[kSubapartado].isNull()) {
    const auto s = g[kApartado].isNull()
                       ? l.subapartados.constEnd()
                       : l.subapartados.constFind({g[kApartado].toLongLong(), g[kSubapartado].toLongLong()});
    subapartado = s == l.subapartados.constEnd() ? QString(QLatin1String("")) : (hembra ? s->second : s->first);
  }
  st.anadeHistoria.ejecuta({g[kFicha], apartado, subapartado, textoTipo, QDate::currentDate()});
}

}  // namespace

bool HayCaracteristicasDuplicadas() {
  try {
    db::Database& b = bd();
    if (!pedida(b) || !porRevisar(b)) return false;
    if (!duplicadas(b, true).vacio()) return true;
    olvidaRevision(b);
    return false;
  } catch (const db::Error&) {
    return false;
  }
}

void ReparaCaracteristicas(const std::function<void(int, int)>& avance) {
  try {
    db::Database& b = bd();
    if (!pedida(b)) return;
    // Every group is taken before any change, as the query yields them;
    // groups of one characteristic differing only in the codes or DATOS
    // each replace the row the one before added.
    const db::Snapshot dup = duplicadas(b, false);
    if (dup.vacio()) return;
    const int total = dup.recordCount();
    const Lecturas lecturas(b, dup);
    b.transaccion([&] {
      int hechos = 0;
      QHash<QString, qint64> anadidas;
      Sentencias sentencias(b);
      for (const auto& fila : dup.filas()) {
        reparaGrupo(b, sentencias, lecturas, fila, anadidas);
        if (avance) avance(++hechos, total);
      }
    });
  } catch (const db::Error&) {
    // The repair is best effort; the data stays as it was.
  }
}

}  // namespace core
