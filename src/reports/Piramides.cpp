/*
 * Counts births by month into a work table and draws them as two bar charts, and separately draws
 * a pie and a listing of animals by age. The options dialog reads the filter, refills T_PIRAMIDE2
 * and only then opens the chart viewer. The viewer gets no filter: it reads whatever the table
 * holds, so CalculaPiramide has to run before DocumentoPiramide2. The age report rests on
 * T_INFOPIRAMIDE instead and takes no filter.
 */
#include "reports/Piramides.h"

#include <QDate>
#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/Grafico.h"
#include "platform/Guardado.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reports {

// Months count from 1, so 3 reads entry 2 and gives "mar"; anything outside 1 to 12 gives an empty
// text instead of reading past the array.
QString AbreviaturaMes(int mes) {
  static const char* const kMeses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                       "jul", "ago", "sep", "oct", "nov", "dic"};
  return mes >= 1 && mes <= 12 ? QString::fromLatin1(kMeses[mes - 1]) : QString();
}

// Each sum adds the 1 or 0 of a comparison, so one pass counts both sexes. BINARY makes the match
// exact: an animal with sex "m" adds to neither column, though its month still gets a row.
void CalculaPiramide(db::Database& bd, const FiltroNacimiento& f) {
  db::Params p;
  // This call also fills p with the values bound in the condition, so it must come before the
  // query that uses them.
  const QString condicion = CondicionNacimiento(f, p);
  // One pass grouped by year, month and sex: every month with a birth has
  // its row, and no animal can miss its row.
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT anio(T_FICHAS.FechaNacimiento) AS ano, mes(T_FICHAS.FechaNacimiento) AS mes2, "
                     "sum(T_FICHAS.Sexo = 'M' COLLATE BINARY) AS machos, "
                     "sum(T_FICHAS.Sexo = 'H' COLLATE BINARY) AS hembras FROM T_FICHAS "
                     "WHERE T_FICHAS.FechaNacimiento IS NOT NULL AND ") +
          condicion + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"),
      p);
  // The counts are already in memory here, so the transaction covers just the emptying and
  // refilling of the table.
  bd.transaccion([&] {
    // Without this, a second run would add its months to those of the previous filter.
    bd.execute(QStringLiteral("DELETE FROM T_PIRAMIDE2"));
    db::Preparada ins(bd, QStringLiteral("INSERT INTO T_PIRAMIDE2 (ano, mes, mes2, machos, hembras) "
                                         "VALUES (?, ?, ?, ?, ?)"));
    for (const auto& fila : s.filas()) {
      const int mes = fila[1].toInt();
      // The month is stored twice: as text for the labels and as a number for sorting, since "abr"
      // would sort before "ene". March 2015 with 4 males and 3 females becomes "2015", "mar", 3,
      // 4, 3.
      ins.ejecuta({QString::number(fila[0].toInt()), AbreviaturaMes(mes), mes, fila[2].toLongLong(),
                   fila[3].toLongLong()});
    }
  });
}

informe::Documento DocumentoPiramide2(db::Database& bd, const QString& ganaderia) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Pirámide de edades"), true);
  informe::Redactor r(d);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(8)), QStringLiteral("Pirámide de edades"),
          informe::Fuente().tam(16).bold(), Qt::AlignHCenter | Qt::AlignTop);
  r.y += mm(9);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(7)), ganaderia, informe::Fuente().tam(13),
          Qt::AlignHCenter | Qt::AlignTop);
  r.y += mm(9);
  // The year is stored as text, hence the cast; mes2 puts the months in calendar order.
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT ano, mes, mes2, machos, hembras FROM T_PIRAMIDE2 ORDER BY CAST(ano AS INTEGER), mes2"));
  informe::Grafico machos, hembras;
  machos.tipo = hembras.tipo = informe::Grafico::Tipo::Barras;
  machos.titulo = QStringLiteral("Machos nacidos por mes");
  hembras.titulo = QStringLiteral("Hembras nacidas por mes");
  machos.series = {{QStringLiteral("Machos"), {}, QColor(40, 90, 160)}};
  hembras.series = {{QStringLiteral("Hembras"), {}, QColor(170, 60, 60)}};
  // Both charts get the same label for each row, so a month with only males still shows as 0 among
  // the females and the bars of the two charts line up. A month without births has no row and
  // leaves no gap on the axis.
  for (const auto& f : s.filas()) {
    const QString categoria = f[1].toString() + QLatin1Char(' ') + f[0].toString();
    machos.categorias << categoria;
    hembras.categorias << categoria;
    machos.series[0].valores << f[3].toDouble();
    hembras.series[0].valores << f[4].toDouble();
  }
  // The two charts share the height left under the titles, less the 6 mm between them: 166 mm left
  // gives 80 mm each.
  const double alto = (r.fondo() - r.y - mm(6)) / 2;
  informe::grafico(r, QRectF(r.izquierda(), r.y, r.anchoUtil(), alto), machos);
  r.y += alto + mm(6);
  informe::grafico(r, QRectF(r.izquierda(), r.y, r.anchoUtil(), alto), hembras);
  r.y += alto;
  r.termina();
  return d;
}

informe::Documento DocumentoPiramideEdades(db::Database& bd) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Informe Pirámide de Edades"));
  informe::Redactor r(d);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(8)), QStringLiteral("Pirámide de edades"),
          informe::Fuente().tam(16).bold(), Qt::AlignHCenter | Qt::AlignTop);
  r.y += mm(12);
  // T_FICHAS is joined twice, the second time for the mother. The left joins keep a row whose
  // animal or mother is not found, so it still counts in the pie.
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT T_INFOPIRAMIDE.Edad, T_INFOPIRAMIDE.Guarismo, "
      "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero) AS Codigo, T_FICHAS.Nombre, "
      "T_FICHAS_1.Nombre AS NombreMadre FROM (T_INFOPIRAMIDE LEFT JOIN T_FICHAS "
      "ON T_INFOPIRAMIDE.A_Fichas = T_FICHAS.A_Fichas) LEFT JOIN T_FICHAS AS T_FICHAS_1 "
      "ON T_FICHAS.A_Madre = T_FICHAS_1.A_Fichas ORDER BY T_INFOPIRAMIDE.Edad, T_INFOPIRAMIDE.A_Piramide"));
  // QMap iterates by ascending key, so the slices run from the youngest age to the oldest. Ages 1,
  // 1 and 3 give "1 año" with 2 and "3 años" with 1.
  QMap<int, int> porEdad;
  for (const auto& f : s.filas()) ++porEdad[f[0].toInt()];
  informe::Grafico tarta;
  tarta.tipo = informe::Grafico::Tipo::Tarta;
  tarta.titulo = QStringLiteral("Ejemplares por edad");
  tarta.series = {{QStringLiteral("Ejemplares"), {}, {}}};
  for (auto it = porEdad.cbegin(); it != porEdad.cend(); ++it) {
    tarta.categorias << QStringLiteral("%1 %2").arg(it.key()).arg(it.key() == 1 ? QStringLiteral("año")
                                                                                 : QStringLiteral("años"));
    tarta.series[0].valores << it.value();
  }
  informe::grafico(r, QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(110)), tarta);
  r.y += mm(116);
  // The last text of each column matches a column name or alias of the SELECT above; change both
  // together.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Código"), mm(30), Qt::AlignLeft, QStringLiteral("Codigo")},
      {QStringLiteral("Nombre"), mm(55), Qt::AlignLeft, QStringLiteral("Nombre")},
      {QStringLiteral("Edad"), mm(15), Qt::AlignRight, QStringLiteral("Edad")},
      {QStringLiteral("Guarismo"), mm(20), Qt::AlignRight, QStringLiteral("Guarismo")},
      {QStringLiteral("Madre"), mm(55), Qt::AlignLeft, QStringLiteral("NombreMadre")}};
  informe::tabla(r, s, columnas);
  r.termina();
  return d;
}

}  // namespace reports

frmPiramideOpciones::frmPiramideOpciones(QWidget* padre)
    : reports::DialogoNacimiento("frmPiramideOpciones", padre) {}

void frmPiramideOpciones::cmdAceptar_Click() {
  // A refused box has already been reported and focused by leeFiltro, so there is nothing to add
  // here.
  const auto f = leeFiltro();
  if (!f) return;
  try {
    reports::CalculaPiramide(core::bd(), *f);
  } catch (const db::Error& e) {
    // Leaving here keeps the viewer from opening on figures that do not belong to this filter.
    core::MuestraError(e.mensaje());
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmPiramide2"));
  if (!w) return forms::noDisponible(QStringLiteral("Pirámide de edades"));
  forms::muestraModal(w);
}

frmPiramide2::frmPiramide2(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmPiramide2"));
  setAttribute(Qt::WA_DeleteOnClose);
  ofreceWord(false);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  // The outer function copies the herd id and the one it returns builds the document from that
  // copy, so a change of the global in between does not alter the herd name printed.
  preparaAlMostrar([] {
    const qint32 ganaderia = g::idGanaderia;
    return [ganaderia] { return reports::DocumentoPiramide2(core::bd(), core::DameNombreGanaderia(ganaderia)); };
  });
}

frmPiramideEdades::frmPiramideEdades(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmPiramideEdades"));
  setAttribute(Qt::WA_DeleteOnClose);
  soloImprimir();  // saved only for Word, by its own button
  auto* cmdWord = new QPushButton(QStringLiteral("&Guardar para Word"), this);
  cmdWord->setObjectName(QStringLiteral("cmdWord"));
  barra()->addWidget(cmdWord);
  connect(cmdWord, &QPushButton::clicked, this, [this] { cmdWord_Click(); });
  setWindowTitle(g::tituloAplicacion);
  cargaAlMostrar([] { return reports::DocumentoPiramideEdades(core::bd()); });
}

QString frmPiramideEdades::cmdWord_Click() {
  // The document is borrowed, not copied: the save callback reads it through this pointer, so it
  // must stay alive until guardaComo returns. With no finished document the result is an empty
  // path.
  const informe::Documento* d = documentoTerminado();
  if (!d) return {};
  // The file takes the .doc extension, but its content is RTF.
  return guardado::guardaComo(QStringLiteral("Salvar documento de word"), QStringLiteral("InformeFerrumba"),
                              QStringLiteral("Documento de Word|*.doc"),
                              [d](const QString& ruta) { return informe::exportaRtf(*d, ruta); });
}
