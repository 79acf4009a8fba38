/*
 * Builds the printed report from T_REPORTAJE: it reads the rows, defines a page heading with
 * title, date and herd, and lays the rows out as a three-column table.
 */
#include "media/InformeReportaje.h"

#include <QDate>
#include <QLocale>

#include "core/Busquedas.h"
#include "core/Globales.h"

namespace media {

using informe::mm;

informe::Documento InformeReportaje(qint32 idGanaderia) {
  // "Incluida con éxito" sorts before "No se ha incluido", which puts the included pictures first;
  // rowid keeps the order of insertion within each result.
  const db::Snapshot filas = core::bd().snapshot(
      QStringLiteral("SELECT archivo, codejem, Resultado FROM T_REPORTAJE ORDER BY Resultado, rowid"));
  const QString ganaderia = core::DameNombreGanaderia(idGanaderia);
  const QString hoy = QLocale(QLocale::Spanish, QLocale::Spain).toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));
  informe::Documento d(QStringLiteral("Reportaje Fotográfico"), false);
  // Captures ganaderia and hoy by reference, so the writer must not be used after this function
  // ends.
  informe::Redactor r(d, [&](informe::Redactor& c) {
    const informe::Fuente grande = informe::Fuente().tam(14).bold();
    const double alto = informe::alto(QStringLiteral("Reportaje Fotográfico"), grande);
    // The title takes 70% of the width and the date the other 30% on the same line; c.y moves down
    // only after both.
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil() * 0.7, alto), QStringLiteral("Reportaje Fotográfico"), grande);
    c.texto(QRectF(c.izquierda() + c.anchoUtil() * 0.7, c.y, c.anchoUtil() * 0.3, alto), hoy, informe::Fuente(),
            Qt::AlignRight | Qt::AlignVCenter);
    c.y += alto + mm(2);
    c.parrafo(QStringLiteral("Ganadería: ") + ganaderia, informe::Fuente().bold());
    c.y += mm(3);
  });
  informe::tabla(r, filas,
                 {{QStringLiteral("Archivo"), mm(85), Qt::AlignLeft, QStringLiteral("archivo")},
                  {QStringLiteral("Código Genealógico"), mm(40), Qt::AlignLeft, QStringLiteral("codejem")},
                  {QStringLiteral("Resultado"), mm(55), Qt::AlignLeft, QStringLiteral("Resultado")}});
  // Must come before d is returned, because r writes into d.
  r.termina();
  return d;
}

}  // namespace media
