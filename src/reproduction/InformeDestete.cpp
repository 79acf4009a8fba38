/*
 * Builds the weaning report for a range of calendar years as a heading and one table. Rows, herd
 * name and count are read first, because the heading function refers to them when the Redactor
 * draws it.
 */
#include "reproduction/InformeDestete.h"

#include "core/Busquedas.h"
#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "reproduction/Destete.h"

namespace reproduction {

informe::Documento GeneraInformeDestete(int anoIni, int anoFin) {
  informe::Documento doc(QStringLiteral("Informe de destetes"));
  const db::Snapshot filas = FilasInformeDestete(core::bd(), anoIni, anoFin);
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);
  // Counted from the rows that are printed, so the heading and the table agree; an empty range
  // shows 0.
  const QString cuenta = QString::number(filas.recordCount());
  auto cabecera = [&](informe::Redactor& r) {
    core::CabeceraGanaderia(r, ganaderia, QStringLiteral("Informe de destetes"));
    core::EtiquetaValor(r, r.izquierda(), informe::mm(40), informe::mm(40), QStringLiteral("Años de destete:"),
                        QString::number(anoIni) + QStringLiteral(" al ") + QString::number(anoFin));
    core::EtiquetaValor(r, r.izquierda() + r.anchoUtil() / 2, informe::mm(40), informe::mm(40),
                        QStringLiteral("Nº de animales:"), cuenta);
    r.y += informe::mm(9);
  };
  informe::Redactor r(doc, cabecera);
  // The last value of each column names a field of FilasInformeDestete and must match it. The
  // widths add up to 180 mm.
  const QVector<informe::Columna> columnas{
      {QStringLiteral("Cód. Genealógico"), informe::mm(40), Qt::AlignLeft, QStringLiteral("CodGen")},
      {QStringLiteral("Crotal"), informe::mm(25), Qt::AlignLeft, QStringLiteral("Crotal")},
      {QStringLiteral("Nombre"), informe::mm(75), Qt::AlignLeft, QStringLiteral("nombre")},
      {QStringLiteral("Fecha destete"), informe::mm(40), Qt::AlignLeft, QStringLiteral("fechadestete")}};
  informe::tabla(r, filas, columnas);
  r.termina();
  return doc;
}

}  // namespace reproduction
