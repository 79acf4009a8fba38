#include "core/Resenas.h"

#include <QHash>
#include <QStringList>
#include <QVector>

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace core {

namespace {

struct Resena {
  QString macho, hembra, gremia;
  bool basico = false;
};

// A code as the catalogue is searched: no blanks at the ends, capitals.
QString clave(const QString& codigo) { return codigo.trimmed().toUpper(); }

// The catalogue rows by code, in the order read (a code may repeat).
QHash<QString, QVector<Resena>> catalogo(const QString& soloCodigo = {}) {
  QString sql = QStringLiteral("SELECT CodResena, Desc_M, Desc_H, codGREMIA, Basico FROM T_RESENAS");
  db::Params p;
  if (!soloCodigo.isNull()) {
    sql += QStringLiteral(" WHERE trim(CodResena) = ? COLLATE ES");
    p << soloCodigo;
  }
  const db::Snapshot rs = bd().snapshot(sql + QStringLiteral(" ORDER BY rowid"), p);
  QHash<QString, QVector<Resena>> r;
  for (const auto& f : rs.filas())
    r[clave(TextoDeValor(f[0]))].append(
        {TextoDeValor(f[1]), TextoDeValor(f[2]), TextoDeValor(f[3]), f[4].toInt() != 0});
  return r;
}

// The codes of the list: its pairs of characters; an odd last character is
// left out.
QStringList pares(const QString& codigos) {
  QStringList r;
  for (int i = 0; i + 1 < codigos.size(); i += 2) r << clave(codigos.mid(i, 2));
  return r;
}

}  // namespace

QString DameTextoResenas(const QString& codigos, bool macho) {
  if (codigos.isEmpty()) return {};
  const auto cat = catalogo();
  QStringList textos;
  for (const QString& c : pares(codigos)) {
    const auto it = cat.constFind(c);
    if (it != cat.cend()) textos << (macho ? it->first().macho : it->first().hembra);
  }
  return textos.join(QStringLiteral(", "));
}

QString DameCodigosGremiaResenas(const QString& codigos) {
  if (codigos.isEmpty()) return {};
  const auto cat = catalogo();
  const QStringList lista = pares(codigos);
  QStringList textos;
  for (int i = 0; i < lista.size(); ++i) {
    const auto it = cat.constFind(lista[i]);
    if (it == cat.cend()) continue;
    for (const Resena& r : *it) {
      if (i == 0 && !r.basico) continue;
      textos << r.gremia;
      break;
    }
  }
  return textos.join(QStringLiteral(", "));
}

QString DameTextoResena(const QString& codigo, bool macho) {
  const QString c = clave(codigo);
  const auto cat = catalogo(c);
  const auto it = cat.constFind(c);
  if (it == cat.cend()) return {};
  return macho ? it->first().macho : it->first().hembra;
}

}  // namespace core
