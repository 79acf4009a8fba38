#include "core/Reparaciones.h"

#include <QDate>
#include <QHash>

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
// type first; those few candidates, found on the integer fields alone, are
// the only rows compared whole, reached through the animal's index (the "+"
// keeps the engine off the apartado index, which holds thousands of rows
// per key).
db::Snapshot duplicadas(db::Database& b, bool unaBasta) {
  QStringList campos;
  for (const QString& c : kGrupo) campos << QStringLiteral("c.") + c;
  const QString grupo = campos.join(QStringLiteral(", "));
  return b.snapshot(
      QStringLiteral("SELECT %1 FROM (SELECT A_FICHAS f, A_APARTADOS a, A_SUBAPARTADOS s, "
                     "A_TIPOS_CARACTERISTICAS t FROM T_CARACTERISTICAS GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) d "
                     "JOIN T_CARACTERISTICAS c ON c.A_FICHAS IS d.f AND c.A_APARTADOS IS d.a AND +c.A_SUBAPARTADOS IS "
                     "d.s AND +c.A_TIPOS_CARACTERISTICAS IS d.t WHERE EXISTS (SELECT 1 FROM T_FICHAS f WHERE "
                     "f.A_Fichas = c.A_FICHAS) AND EXISTS (SELECT 1 FROM T_GANADERIAS g WHERE g.A_Ganaderias = "
                     "c.A_GANADERIAS) GROUP BY %1 HAVING count(*) > 1%2")
          .arg(grupo, unaBasta ? QStringLiteral(" LIMIT 1") : QString()));
}

QString texto(const QVariant& v) { return v.isNull() ? QString(QLatin1String("")) : v.toString(); }

// Sigla, a blank, number, sex, then year, month and day of birth as plain
// numbers: ABC 12M200335. A missing part adds nothing.
QString codigoAnimal(const db::Snapshot& animal) {
  QString c = texto(animal.campo(QStringLiteral("Sigla"))).trimmed() + QLatin1Char(' ') +
              texto(animal.campo(QStringLiteral("Numero"))).trimmed() +
              texto(animal.campo(QStringLiteral("Sexo"))).trimmed();
  const QDate nacido = db::aFecha(animal.campo(QStringLiteral("FechaNacimiento")));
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

// One group: its rows, and those differing from it only in the codes or
// DATOS, give way to one row rebuilt from the animal and the catalogue, and
// the history gets an "ALTA" line with the texts for the animal's sex. The
// row added for an earlier group of the same six columns goes too, also
// when the catalogue gave it another code: one row stays, the last added.
void reparaGrupo(db::Database& b, const QVector<QVariant>& g, QHash<QString, qint64>& anadidas) {
  b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_GANADERIAS = ? AND A_FICHAS = ? AND "
                           "A_APARTADOS IS ? AND A_SUBAPARTADOS IS ? AND CODCARACTERISTICA IS ? AND "
                           "A_TIPOS_CARACTERISTICAS IS ?"),
            {g[kGanaderia], g[kFicha], g[kApartado], g[kSubapartado], g[kCodigo], g[kTipo]});
  const QString clave = claveSeis(g);
  if (const auto previa = anadidas.constFind(clave); previa != anadidas.constEnd())
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Caracteristricas = ?"), {*previa});

  const db::Snapshot animal = b.snapshot(
      QStringLiteral("SELECT Sexo, Sigla, Numero, FechaNacimiento, codMadre FROM T_FICHAS WHERE A_Fichas = ?"),
      {g[kFicha]});
  const QVariant sexo = animal.campo(QStringLiteral("Sexo"));
  const bool hembra = sexo.isNull() || sexo.toString() == QLatin1String("H");

  QVariant codigo = db::nulo();
  QString textoTipo = QLatin1String("");
  if (!g[kTipo].isNull()) {
    const db::Snapshot t = b.snapshot(QStringLiteral("SELECT codCaracteristica, descripcion, descripcionH FROM "
                                                     "T_TIPOS_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ?"),
                                      {g[kTipo]});
    if (!t.vacio()) {
      codigo = t.campo(0);
      textoTipo = texto(t.campo(hembra ? 2 : 1));
    }
  }

  anadidas[clave] = b.insert(QStringLiteral("T_CARACTERISTICAS"),
                             {{QStringLiteral("CODIGO"), codigoAnimal(animal)},
                              {QStringLiteral("CODIGOMADRE"), animal.campo(QStringLiteral("codMadre"))},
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
    const db::Snapshot a =
        b.snapshot(QStringLiteral("SELECT Descripcion FROM T_APARTADOS WHERE A_Apartados = ?"), {g[kApartado]});
    apartado = a.vacio() ? db::nulo() : QVariant(texto(a.campo(0)));
  }
  // Subapartado: Null without one, "" when it is not in the catalogue.
  QVariant subapartado = db::nulo();
  if (!g[kSubapartado].isNull()) {
    const db::Snapshot s = b.snapshot(QStringLiteral("SELECT Descripcion, DescripcionHembra FROM T_SUBAPARTADOS "
                                                     "WHERE A_Apartados = ? AND A_SubApartados = ?"),
                                      {g[kApartado], g[kSubapartado]});
    subapartado = s.vacio() ? QString(QLatin1String("")) : texto(s.campo(hembra ? 1 : 0));
  }
  b.insert(QStringLiteral("T_HISTORICO"), {{QStringLiteral("a_fichas"), g[kFicha]},
                                           {QStringLiteral("Apartado"), apartado},
                                           {QStringLiteral("Subapartado"), subapartado},
                                           {QStringLiteral("Caracteristica"), textoTipo},
                                           {QStringLiteral("Fecha"), QDate::currentDate()},
                                           {QStringLiteral("Estado"), QStringLiteral("ALTA")}});
}

}  // namespace

bool HayCaracteristicasDuplicadas() {
  try {
    db::Database& b = bd();
    return pedida(b) && !duplicadas(b, true).vacio();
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
    b.transaccion([&] {
      int hechos = 0;
      QHash<QString, qint64> anadidas;
      for (const auto& fila : dup.filas()) {
        reparaGrupo(b, fila, anadidas);
        if (avance) avance(++hechos, total);
      }
    });
  } catch (const db::Error&) {
    // The repair is best effort; the data stays as it was.
  }
}

}  // namespace core
