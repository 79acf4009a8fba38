/*
 * Copies a database, table by table, from a reader into a newly made one. The reader gives the
 * tables, columns and rows; BaseNueva prepares the local table that receives them and rebuilds its
 * indexes once the rows are in. All the copying is one transaction, and termina() comes only after
 * it, to give the result that also carries the count of impossible dates.
 */
#include "tools/Conversion.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <memory>

#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "ui/Progreso.h"

namespace tools {

ResultadoConversion ConvierteBaseDatos(lectura::Lector& origen, const QString& destino,
                                       const QString& carpetaPrograma, ui::Avance* avance) {
  BaseNueva nueva(destino, carpetaPrograma);
  int fechas = 0;
  {
    db::Database& bd = nueva.bd();
    // A cancel also stops a tool that reads the file.
    const int fechasAntes = origen.fechasImposibles();
    // The reader belongs to the caller and outlives this call, while its callback holds `avance`.
    // The destructor takes the callback away on every way out, exceptions included.
    struct Latido {
      lectura::Lector& l;
      ~Latido() { l.fijaLatido({}); }
    } latido{origen};
    if (avance) origen.fijaLatido([avance] { avance->sigue(); });
    const QStringList suyas = origen.tablas();
    if (avance) avance->total(suyas.size());
    bd.transaccion([&] {
      for (int k = 0; k < suyas.size(); ++k) {
        const QString& t = suyas[k];
        if (avance) {
          avance->rotulo(QStringLiteral("Convirtiendo %1...").arg(t));
          avance->hecho(k);
          avance->sigue();
        }
        const QVector<lectura::Columna> cols = origen.columnas(t);
        const QString local = nueva.preparaTabla(t, cols);
        if (cols.isEmpty()) continue;
        QStringList nombres, marcas;
        for (const auto& c : cols) {
          nombres << db::cita(c.nombre);
          marcas << QStringLiteral("?");
        }
        // Many rows to a statement: the rows go in far fewer round trips.
        const QString fila = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        const auto sentencia = [&](int filas) {
          QStringList v;
          for (int i = 0; i < filas; ++i) v << fila;
          return std::make_unique<db::Preparada>(
              bd, QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(db::cita(local), nombres.join(QStringLiteral(", ")), v.join(QStringLiteral(", "))));
        };
        // Keeps a statement to at most 200 rows and about 30000 markers: 8 columns give 200 rows,
        // 300 columns give 100.
        const int porSentencia = std::max(1, std::min(200, 30000 / int(cols.size())));
        std::unique_ptr<db::Preparada> bloque;
        db::Params p;
        p.reserve(porSentencia * cols.size());
        int enBloque = 0;
        origen.recorre(t, [&](QVector<QVariant>& f) {
          for (QVariant& v : f) p << (v.isNull() ? db::nulo() : std::move(v));
          if (++enBloque < porSentencia) return;
          // Prepared at the first full block and reused for the following ones, so a small table
          // never prepares it.
          if (!bloque) bloque = sentencia(porSentencia);
          bloque->ejecuta(p);
          p.clear();
          enBloque = 0;
        });
        // The rows left over need a shorter statement: 450 rows at 200 each make two full blocks
        // and one of 50.
        if (enBloque > 0) sentencia(enBloque)->ejecuta(p);
        nueva.rehaceIndices(local);
      }
    });
    fechas = origen.fechasImposibles() - fechasAntes;
  }
  ResultadoConversion r = nueva.termina();
  r.fechasImposibles = fechas;
  return r;
}

QString AvisoConversion(const ResultadoConversion& r) {
  if (r.fechasImposibles == 0) return {};
  return r.fechasImposibles == 1
             ? QStringLiteral("Una fecha de la base de datos anterior no era una fecha válida y se ha dejado en blanco.")
             : QStringLiteral("%1 fechas de la base de datos anterior no eran fechas válidas y se han dejado en blanco.")
                   .arg(r.fechasImposibles);
}

}  // namespace tools
