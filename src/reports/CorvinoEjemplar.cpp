/*
 * Gathers what is known of one animal into a HojaEjemplar and draws it as a sheet. LeeHojaEjemplar
 * does all the database reading: the animal with its ancestors, its first tienta, its first
 * characteristic and its offspring. DocumentoHojaEjemplar works from that structure alone, setting
 * labelled lines at a running height and then the offspring table. The sex found while reading
 * decides which parent column selects the offspring and which heading the other parent gets.
 */
#include "reports/CorvinoEjemplar.h"

#include "reports/Camada.h"

#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/CodigoGenealogico.h"

namespace reports::corvino {

namespace {

QString s(const QVariant& v) { return core::TextoDeValor(v); }

// The shown code (empty for a bare "/"), three blanks and the name.
QString lineaAncestro(const QVariant& numero, const QVariant& nacimiento, const QVariant& nombre) {
  // A null number leaves the part before the slash empty. When the part after it is empty too,
  // only "/" remains and is cleared, so an ancestor without data gives just the three blanks.
  QString codigo = (numero.isNull() ? QString() : cg::numero000(s(numero))) + QLatin1Char('/') +
                   cg::guarismo(db::aFecha(nacimiento), 3);
  if (codigo == QLatin1String("/")) codigo.clear();
  return codigo + QStringLiteral("   ") + s(nombre);
}

}  // namespace

HojaEjemplar LeeHojaEjemplar(db::Database& bd, qint64 id) {
  HojaEjemplar h;
  const db::Snapshot a = camada::AnimalYAncestros(bd, id);
  // An unknown id returns the structure with existe false and empty texts.
  if (a.vacio()) return h;
  h.existe = true;
  auto c = [&](const char* campo) { return a.campo(QString::fromLatin1(campo)); };
  // Builds the three column names from the suffix: "ap" reads n_ap, f_ap and nom_ap. The suffixes
  // must match the column names of AnimalYAncestros.
  auto ancestro = [&](const char* sufijo) {
    const QByteArray x(sufijo);
    return lineaAncestro(c(("n_" + x).constData()), c(("f_" + x).constData()), c(("nom_" + x).constData()));
  };
  h.txtEjemplar = lineaAncestro(c("Numero"), c("FechaNacimiento"), c("Nombre"));
  h.txtPadre = ancestro("p");
  h.txtMadre = ancestro("m");
  h.txtAbueloPaterno = ancestro("ap");
  h.txtAbuelaPaterna = ancestro("aap");
  h.txtAbueloMaterno = ancestro("am");
  h.txtAbuelaMaterna = ancestro("aam");
  h.txtPuntuacionEjemplar = s(c("PuntuaTemp"));
  // Anything but "M", in either case, counts as female, an empty sex included. It has to be known
  // before the coat text and the offspring query, which both depend on it.
  h.macho = s(c("Sexo")).toUpper() == QLatin1String("M");
  h.txtResenaEjemplar = core::DameTextoResenas(s(c("Resena")), h.macho);

  const camada::PrimeraTienta t = camada::LeePrimeraTienta(bd, id);
  if (t.hay) {
    // A tienta without a valid date still prints "Tentada el ", with nothing after it.
    h.txtFechaTienta =
        QStringLiteral("Tentada el ") + (t.fecha.isValid() ? t.fecha.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    h.txtObservacionesTienta = s(t.observaciones);
  }
  const camada::PrimeraCaracteristica car = camada::LeePrimeraCaracteristica(bd, id);
  if (car.hay) h.txtCaracteristicaEjemplar = car.subapartado + QStringLiteral("     ") + car.tipo;

  // The offspring, with the other parent: a sire's calves with their dam,
  // a cow's with their sire. The reserved animal 1 is never listed.
  const QString propio = h.macho ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre");
  const QString otro = h.macho ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre");
  // %1 is the column holding this animal and %2 the one joined for the other parent. The outer
  // joins keep offspring without tienta or bullfight, but multiply the others: two tientas and
  // three bullfights give six rows. The sort key is text made of cattle year, sex and number, and
  // the 000 format keeps 7 ahead of 12 as 007 and 012.
  h.hijos = bd.snapshot(
      QStringLiteral(
          "SELECT f.FechaBaja, f.PuntuaTemp, f.A_Madre, f.A_Padre, f.A_Fichas, f.FechaNacimiento, f.Nombre, "
          "f.Numero, f.Sexo, f.Sigla, CASE WHEN o.Nombre IS NULL THEN NULL ELSE formato(o.Numero, '000') || '-' || "
          "o.Nombre END AS NomPM, CASE WHEN o.FechaNacimiento IS NULL THEN '' ELSE '/' || "
          "guarismo(o.FechaNacimiento, 3) END AS GuarismoPM, "
          "formato(f.Numero, '000') || '/' || guarismo(f.FechaNacimiento, 3) AS CG, ti.ObserAnimal, "
          "tl.ObservacionesA FROM T_FICHAS f LEFT JOIN T_FICHAS o ON o.A_Fichas = f.%2 "
          "LEFT JOIN T_TIENTAS ti ON ti.A_Fichas = f.A_Fichas LEFT JOIN T_TOROS_LIDIA tl ON tl.A_Fichas = f.A_Fichas "
          "WHERE f.%1 = ? AND f.A_Fichas <> 1 "
          "ORDER BY ifnull(CAST(anioganadero(f.FechaNacimiento) AS TEXT), '') || ifnull(f.Sexo, '') || "
          "formato(f.Numero, '000'), f.Nombre, ti.A_Tientas, tl.A_Toros_Lidia")
          .arg(propio, otro),
      {id});
  return h;
}

informe::Documento DocumentoHojaEjemplar(const HojaEjemplar& h) {
  informe::Documento d(QStringLiteral("Ficha del ejemplar"), false, informe::Papel::A4);
  informe::Redactor r(d);
  const informe::Fuente normal = informe::Fuente().tam(9), negrita = normal.bold(), titulo = informe::Fuente().tam(14).bold();
  const double x = r.izquierda(), ancho = r.anchoUtil(), alto = informe::mm(5);
  // Draws a label 32 mm wide with its value beside it and moves y down one line. With w at 0 the
  // value reaches the right edge.
  auto fila = [&](const QString& etiqueta, const QString& valor, double dx = 0, double w = 0) {
    const double anchoFila = w > 0 ? w : ancho - dx;
    r.texto(QRectF(x + dx, r.y, informe::mm(32), alto), etiqueta, negrita);
    r.texto(QRectF(x + dx + informe::mm(32), r.y, anchoFila - informe::mm(32), alto), valor, normal);
    r.y += alto;
  };
  r.texto(QRectF(x, r.y, ancho, informe::mm(8)), h.txtEjemplar, titulo);
  r.y += informe::mm(10);
  const double mitad = ancho / 2, y0 = r.y;
  fila(QStringLiteral("Padre:"), h.txtPadre, 0, mitad);
  fila(QStringLiteral("Abuelo paterno:"), h.txtAbueloPaterno, 0, mitad);
  fila(QStringLiteral("Abuela paterna:"), h.txtAbuelaPaterna, 0, mitad);
  // Back to the height of the first row, so that the dam's side stands beside the sire's. Both
  // halves have three rows, so y ends below both.
  r.y = y0;
  fila(QStringLiteral("Madre:"), h.txtMadre, mitad);
  fila(QStringLiteral("Abuelo materno:"), h.txtAbueloMaterno, mitad);
  fila(QStringLiteral("Abuela materna:"), h.txtAbuelaMaterna, mitad);
  r.y += informe::mm(3);
  r.linea(QPointF(x, r.y), QPointF(x + ancho, r.y));
  r.y += informe::mm(2);
  fila(QStringLiteral("Puntuación:"), h.txtPuntuacionEjemplar);
  fila(QStringLiteral("Reseña:"), h.txtResenaEjemplar);
  fila(QStringLiteral("Característica:"), h.txtCaracteristicaEjemplar);
  fila(QStringLiteral("Tienta:"), h.txtFechaTienta);
  // The observations get a fixed box of 15 mm, and y moves 16 mm whatever the length of the text.
  r.texto(QRectF(x + informe::mm(32), r.y, ancho - informe::mm(32), informe::mm(15)), h.txtObservacionesTienta, normal,
          Qt::AlignLeft | Qt::AlignTop, true);
  r.y += informe::mm(16);
  r.texto(QRectF(x, r.y, ancho, alto), QStringLiteral("Productos"), negrita.tam(11));
  r.y += informe::mm(7);
  auto otro = [](const db::Snapshot& f) { return s(f.campo(QStringLiteral("NomPM"))) + s(f.campo(QStringLiteral("GuarismoPM"))); };
  // The first five widths add up to 120 mm (18 + 10 + 30 + 30 + 32) and the last column takes the
  // rest, so changing one of them means changing that 120 too.
  QVector<informe::Columna> columnas = {
      {QStringLiteral("Código"), informe::mm(18), Qt::AlignLeft, QStringLiteral("CG")},
      {QStringLiteral("Sexo"), informe::mm(10), Qt::AlignHCenter, QStringLiteral("Sexo")},
      {QStringLiteral("Nombre"), informe::mm(30), Qt::AlignLeft, QStringLiteral("Nombre")},
      {QStringLiteral("Puntuación"), informe::mm(30), Qt::AlignLeft, QStringLiteral("PuntuaTemp")},
      {h.macho ? QStringLiteral("Madre") : QStringLiteral("Padre"), informe::mm(32), Qt::AlignLeft},
      {QStringLiteral("Observaciones"), ancho - informe::mm(120), Qt::AlignLeft},
  };
  // Columns 4 and 5 name no field and get their text from a function; the indexes must follow any
  // change in the column order.
  columnas[4].valor = otro;
  // Joins the observations that are not empty, so the " / " appears only when both exist.
  columnas[5].valor = [](const db::Snapshot& f) {
    QStringList t;
    for (const char* c : {"ObserAnimal", "ObservacionesA"})
      if (!s(f.campo(QString::fromLatin1(c))).isEmpty()) t << s(f.campo(QString::fromLatin1(c)));
    return t.join(QStringLiteral(" / "));
  };
  informe::OpcionesTabla o;
  o.cuerpo = normal;
  o.cabecera = negrita;
  informe::tabla(r, h.hijos, columnas, o);
  r.termina();
  return d;
}

}  // namespace reports::corvino
