/*
 * Turns a reseña, a string of two-character codes, into a list of abbreviations or stored codes by
 * looking up each pair in a catalogue held in memory. The single and list calls and the refresh of
 * ResAbrevia all pass through une, so they share its pairing, separators and length limit. The
 * refresh reads the chosen animals and writes them back in one transaction. Apart from that,
 * ResenaSeisCodigosSql only builds an SQL expression and EligePelo only decides where a picked
 * code goes; neither touches the database.
 */
#include "core/ResenasEjemplar.h"

#include <QHash>
#include <optional>

#include "core/Globales.h"
#include "platform/Db.h"

namespace animals {

namespace {

// The catalogue read once: folded code -> (stored code, abbreviation), the
// first row of each code.
struct Catalogo {
  QHash<QString, QPair<QString, QString>> porCodigo;
  Catalogo() {
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT codResena, Abreviatura FROM T_RESENAS WHERE codResena IS NOT NULL ORDER BY A_Resenas"));
    for (const auto& f : s.filas()) {
      const QString clave = db::pliegaTexto(f[0].toString());
      if (!porCodigo.contains(clave)) porCodigo.insert(clave, {f[0].toString(), f[1].toString()});
    }
  }
  // Folds the code as the constructor folded the keys. The pointer leads into the hash, so it must
  // not outlive this Catalogo; null means an unknown code.
  const QPair<QString, QString>* busca(const QString& codigo) const {
    auto it = porCodigo.constFind(db::pliegaTexto(codigo));
    return it == porCodigo.constEnd() ? nullptr : &it.value();
  }
};

QString une(const QString& resena, bool codigos, const Catalogo& cat) {
  QString r;
  for (int i = 0; i + 1 < resena.size(); i += 2) {
    const QString par = resena.mid(i, 2);
    // Only abbreviations trim the pair: " N" is searched as "N" there, but with its blank for
    // codes.
    const auto* fila = cat.busca(codigos ? par : par.trimmed());
    if (!fila) continue;
    r += codigos ? fila->first : fila->second;
    // An empty abbreviation adds no separator while r is still empty. Once r has text it ends in
    // ", ", which the chop(2) below relies on.
    if (codigos || !r.isEmpty()) r += QStringLiteral(", ");
  }
  if (r.isEmpty()) return {};
  r.chop(2);
  return r.left(100);
}

// `where` is pasted into the statement as it stands, so values belong in `p`, one for each "?" in
// it.
void actualiza(const QString& where, const db::Params& p) {
  db::Database& bd = core::bd();
  const Catalogo cat;
  bd.transaccion([&] {
    const db::Snapshot s =
        bd.snapshot(QStringLiteral("SELECT A_Fichas, Resena FROM T_FICHAS WHERE Resena IS NOT NULL AND ") + where, p);
    for (const auto& f : s.filas())
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET ResAbrevia = ? WHERE A_Fichas = ?"),
                 {une(f[1].toString(), false, cat), f[0]});
  });
}

}  // namespace

QString DameResenaAbreviada(const QString& resena) {
  if (resena.isEmpty()) return {};
  return une(resena, false, Catalogo());
}

namespace {
// The short texts of many reseñas, the catalogue read once (and only when one
// is not empty).
QStringList uneVarias(const QStringList& resenas, bool codigos) {
  QStringList r;
  std::optional<Catalogo> catalogo;
  for (const QString& resena : resenas) {
    if (resena.isEmpty()) {
      // An empty reseña keeps its place, so result i belongs to resenas[i].
      r << QString();
      continue;
    }
    if (!catalogo) catalogo.emplace();
    r << une(resena, codigos, *catalogo);
  }
  return r;
}
}  // namespace

QStringList DameResenasAbreviadas(const QStringList& resenas) { return uneVarias(resenas, false); }

QString DameCodigosResena(const QString& resena) {
  if (resena.isEmpty()) return {};
  return une(resena, true, Catalogo());
}

QStringList DameCodigosResenas(const QStringList& resenas) { return uneVarias(resenas, true); }

QString ResenaSeisCodigosSql(const QString& tabla) {
  QString e = QStringLiteral("substr(%1.Resena, 1, 2)").arg(tabla);
  // Positions 3, 5, 7, 9 and 11 start the second to sixth codes: "NEBR" gives "NE-BR", as the
  // pairs past its end are empty.
  for (int i = 3; i <= 11; i += 2)
    e += QStringLiteral(" || (case when substr(%1.Resena, %2, 2) <> '' then '-' else '' end) || substr(%1.Resena, %2, 2)")
             .arg(tabla)
             .arg(i);
  return QStringLiteral("(case when %1.Resena is null then '' else %2 end)").arg(tabla, e);
}

void ActualizaResenaAbreviada() { actualiza(QStringLiteral("selgen <> 0"), {}); }

void ActualizaResenaAbreviadaLidia(qint32 idLidia) {
  actualiza(QStringLiteral("A_Fichas IN (SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ?)"), {idLidia});
}

EleccionPelo EligePelo(const QString& origen, const QStringList& cajas, const QString& codigo, bool dobleClick) {
  static const QStringList origenes = {QStringLiteral("AltaEjemplar"), QStringLiteral("ResenaHerrado"),
                                       QStringLiteral("CambioHerrado"), QStringLiteral("Parto")};
  EleccionPelo e;
  if (!origenes.contains(origen) || codigo.isEmpty()) return e;
  if (dobleClick && cajas.contains(codigo)) {
    e.mensaje = QStringLiteral("Ya ha seleccionado esta reseña");
    return e;
  }
  for (int i = 0; i < cajas.size(); ++i)
    if (cajas[i].trimmed().isEmpty()) {
      // A box holding only blanks counts as free.
      e.caja = i;
      break;
    }
  if (e.caja == -1) {
    // With every box full, the Space key stays silent except for "CambioHerrado".
    if (dobleClick || origen == QLatin1String("CambioHerrado"))
      e.mensaje = QStringLiteral("No puede introducir más reseñas");
    return e;
  }
  e.valor = codigo;
  // A one-character code gets a leading blank to fill its pair: "N" becomes " N".
  if (dobleClick && origen == QLatin1String("AltaEjemplar"))
    e.valor = codigo.size() == 1 ? QLatin1Char(' ') + codigo : codigo.toUpper();
  return e;
}

}  // namespace animals
