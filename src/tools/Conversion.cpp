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
  {
    db::Database& bd = nueva.bd();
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
        const int porSentencia = std::max(1, std::min(200, 30000 / int(cols.size())));
        const QVector<QVector<QVariant>> todas = origen.filas(t);
        std::unique_ptr<db::Preparada> bloque;
        db::Params p;
        int enBloque = 0;
        for (const auto& f : todas) {
          for (const QVariant& v : f) p << (v.isNull() ? db::nulo() : v);
          if (++enBloque < porSentencia) continue;
          if (!bloque) bloque = sentencia(porSentencia);
          bloque->ejecuta(p);
          p.clear();
          enBloque = 0;
        }
        if (enBloque > 0) sentencia(enBloque)->ejecuta(p);
        nueva.rehaceIndices(local);
      }
    });
  }
  return nueva.termina();
}

}  // namespace tools
