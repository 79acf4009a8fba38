#include "reproduction/InformeDestete.h"

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "reproduction/Destete.h"

namespace reproduction {

informe::Documento GeneraInformeDestete(int anoIni, int anoFin) {
  informe::Documento doc(QStringLiteral("Informe de destetes"));
  const db::Snapshot filas = FilasInformeDestete(core::bd(), anoIni, anoFin);
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);
  const QString cuenta = QString::number(filas.recordCount());
  const informe::Fuente normal;
  const informe::Fuente negrita = normal.bold();
  auto cabecera = [&](informe::Redactor& r) {
    const double izq = r.izquierda(), ancho = r.anchoUtil();
    r.texto(QRectF(izq, r.y, ancho, informe::mm(8)), ganaderia, normal.tam(14).bold(), Qt::AlignHCenter);
    r.y += informe::mm(9);
    r.texto(QRectF(izq, r.y, ancho, informe::mm(7)), QStringLiteral("Informe de destetes"), negrita.tam(12),
            Qt::AlignHCenter);
    r.y += informe::mm(9);
    auto par = [&](double x, const QString& etiqueta, const QString& valor) {
      r.texto(QRectF(x, r.y, informe::mm(40), informe::mm(5)), etiqueta, negrita);
      r.texto(QRectF(x + informe::mm(40), r.y, informe::mm(40), informe::mm(5)), valor, normal);
    };
    par(izq, QStringLiteral("Años de destete:"), QString::number(anoIni) + QStringLiteral(" al ") +
                                                     QString::number(anoFin));
    par(izq + ancho / 2, QStringLiteral("Nº de animales:"), cuenta);
    r.y += informe::mm(9);
  };
  informe::Redactor r(doc, cabecera);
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
