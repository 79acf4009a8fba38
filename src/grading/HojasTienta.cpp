/*
 * Lays out the tienta sheets and the tientas listing as printable documents. Each builder makes a
 * Documento, draws on it through a Redactor and returns it by value. The Redactor's `y` is the
 * shared cursor: blocks are drawn at it and then move it down, so the order of the calls is the
 * order on paper. The grade lines of both kinds of sheet come from T_FICHATIENTA through one
 * routine, told apart by layout number and count of values. The listing hands a joined query to
 * the table writer instead, and a long one is laid twice into the same document.
 */
#include "grading/HojasTienta.h"

#include <QDir>
#include <QFileInfo>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/LectorImagen.h"

namespace grading {

namespace {
using informe::Fuente;
using informe::mm;

const QString kLogo = QStringLiteral("img/logotip-JPG-Ferrumba.png");
constexpr double kAnchoFoto = 3360, kAltoFoto = 2240;
constexpr QSize kTamanoFoto(640, 480);
const double kAnchoLogo = mm(23.5), kAltoLogo = mm(11.8);

// One value of a line with its marker: black when the value is not empty.
void valorConMarca(informe::Redactor& r, double x, double ancho, double alto, const QString& v, const Fuente& f) {
  // The text leaves the last 4 mm of the column to the marker, a 2.5 mm square that starts 3.5 mm
  // before the right edge: 0.5 mm stays free on its left and 1 mm on its right.
  r.texto(QRectF(x, r.y, ancho - mm(4), alto), v, f, Qt::AlignHCenter | Qt::AlignVCenter);
  const double lado = mm(2.5);
  // Half of the spare height goes above the square, which centres it: in a 6 mm row, (6 - 2.5) / 2
  // = 1.75 mm.
  r.caja(QRectF(x + ancho - mm(3.5), r.y + (alto - lado) / 2, lado, lado), 10,
         v.isEmpty() ? QColor(Qt::white) : QColor(Qt::black));
}

// The lines of the layout, each with its heading, title, grade and values.
void lineas(informe::Redactor& r, int tipoHoja, int valores) {
  // The key order is the printed order. A layout without rows still prints the heading of the
  // columns.
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_FICHATIENTA WHERE TipoHoja = ? ORDER BY a_FichaTienta"), {tipoHoja});
  const Fuente f = Fuente().tam(9);
  const double alto = mm(6);
  const double anchoApartado = mm(38), anchoTitulo = mm(38), anchoCalif = mm(12);
  // The three fixed columns take 38 + 38 + 12 = 88 mm and the values share the rest equally, so
  // `valores` must not be 0. With a usable width of 190 mm, four values would get 25.5 mm each and
  // ten would get 10.2 mm, 6.2 mm of it for the text.
  const double anchoValor = (r.anchoUtil() - anchoApartado - anchoTitulo - anchoCalif) / valores;
  // Heading of the columns.
  r.asegura(alto);
  double x = r.izquierda();
  r.caja(QRectF(x, r.y, r.anchoUtil(), alto), 0, QColor(225, 225, 225));
  r.texto(QRectF(x + mm(1), r.y, anchoApartado, alto), QStringLiteral("Apartado"), f.bold(), Qt::AlignVCenter);
  r.texto(QRectF(x + anchoApartado + mm(1), r.y, anchoTitulo, alto), QStringLiteral("Título"), f.bold(), Qt::AlignVCenter);
  r.texto(QRectF(x + anchoApartado + anchoTitulo, r.y, anchoCalif, alto), QStringLiteral("Calif."), f.bold(),
          Qt::AlignHCenter | Qt::AlignVCenter);
  for (int i = 0; i < valores; ++i)
    r.texto(QRectF(x + anchoApartado + anchoTitulo + anchoCalif + i * anchoValor, r.y, anchoValor - mm(4), alto),
            QString::number(i + 1), f.bold(), Qt::AlignHCenter | Qt::AlignVCenter);
  r.y += alto;
  for (int n = 0; n < rs.recordCount(); ++n) {
    const auto& fila = rs.filas()[n];
    // Looks fields up by name, because SELECT * leaves the column order to the table. The values
    // are read from CodGen1 up to CodGen plus `valores`, so a sheet of ten needs CodGen1 to
    // CodGen10.
    const auto campo = [&](const QString& c) { return fila[rs.columnas().indice(c)].toString(); };
    // The height of the whole row is requested before anything is drawn; the position is read only
    // afterwards.
    r.asegura(alto);
    x = r.izquierda();
    r.texto(QRectF(x + mm(1), r.y, anchoApartado - mm(1), alto), campo(QStringLiteral("Apartado")), f, Qt::AlignVCenter);
    r.texto(QRectF(x + anchoApartado + mm(1), r.y, anchoTitulo - mm(1), alto), campo(QStringLiteral("titulo")), f,
            Qt::AlignVCenter);
    r.texto(QRectF(x + anchoApartado + anchoTitulo, r.y, anchoCalif, alto), campo(QStringLiteral("Calif")), f,
            Qt::AlignHCenter | Qt::AlignVCenter);
    for (int i = 0; i < valores; ++i)
      valorConMarca(r, x + anchoApartado + anchoTitulo + anchoCalif + i * anchoValor, anchoValor, alto,
                    campo(QStringLiteral("CodGen%1").arg(i + 1)), f);
    r.linea(QPointF(x, r.y + alto), QPointF(r.derecha(), r.y + alto), 5, QColor(190, 190, 190));
    r.y += alto;
  }
}

void titulo(informe::Redactor& r, const QString& texto) {
  const Fuente f = Fuente().tam(14).bold();
  // Measured with the same font it is drawn in, so the cursor moves by the real height of the text
  // plus 3 mm. The listing also uses this as its heading callback.
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), informe::alto(texto, f)), texto, f, Qt::AlignHCenter);
  r.y += informe::alto(texto, f) + mm(3);
}
}  // namespace

QImage FotoPredeterminada(qint32 ficha) {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT archivo, predeterminada FROM T_FOTOS WHERE A_FICHAS = ? ORDER BY A_FOTOS"), {ficha});
  const QDir fotos(archivos::ruta(QStringLiteral("fotos")));
  for (const auto& f : rs.filas()) {
    const QString nombre = f[0].toString();
    // Three reasons to pass to the next photo: not marked as default, no file name, or a name that
    // nombreSeguro rejects. The check must stay before the path is built, as the name comes from
    // the database.
    if (f[1].toInt() == 0 || nombre.isEmpty() || !archivos::nombreSeguro(nombre)) continue;
    const QImage img = imagen::Imagen(fotos.filePath(nombre), kTamanoFoto, Qt::IgnoreAspectRatio);
    // An image that can't be read does not end the search; a later default photo may still serve.
    if (img.isNull()) continue;
    // Callers can count on exactly 640 × 480 pixels, whatever size the reader gave back.
    return img.size() == kTamanoFoto ? img : img.scaled(kTamanoFoto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return {};
}

QImage LogoPrograma(const QSizeF& caja) { return imagen::ParaImprimir(archivos::ruta(kLogo), caja); }

informe::Documento HojaTienta(int tipoHoja, const QString& codgen) {
  informe::Documento d(QStringLiteral("Ficha de Tienta"));
  informe::Redactor r(d);
  titulo(r, QStringLiteral("Ficha de Tienta"));
  const Fuente f = Fuente().tam(11).bold();
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)), codgen, f);
  r.y += mm(9);
  lineas(r, tipoHoja, 4);
  r.termina();
  return d;
}

informe::Documento HojaTientaAnimal(const CabeceraHojaTienta& c) {
  informe::Documento d(QStringLiteral("Ficha de Tienta"));
  // Logo and photo may both come back null; the sheet is then laid with the same positions and
  // just without them.
  const QImage logo = LogoPrograma(QSizeF(kAnchoLogo, kAltoLogo));
  const QImage foto = FotoPredeterminada(c.idFicha);
  informe::Redactor r(d);
  // Logo on both sides of the title.
  const double anchoLogo = kAnchoLogo, altoLogo = kAltoLogo;
  if (!logo.isNull()) {
    r.imagen(QRectF(r.izquierda(), r.y, anchoLogo, altoLogo), logo);
    r.imagen(QRectF(r.derecha() - anchoLogo, r.y, anchoLogo, altoLogo), logo);
  }
  const Fuente ft = Fuente().tam(14).bold();
  r.texto(QRectF(r.izquierda(), r.y + mm(3), r.anchoUtil(), mm(8)), QStringLiteral("Ficha de Tienta"), ft,
          Qt::AlignHCenter);
  // Moves by the logo's height even when there is no logo: 11.8 + 4 = 15.8 mm, enough to clear the
  // title, which ends at 3 + 8 = 11 mm.
  r.y += altoLogo + mm(4);

  // Identity on the left, the photo on the right.
  const Fuente et = Fuente().tam(9).bold(), va = Fuente().tam(10);
  // Kept because the loop moves the cursor down, while the photo has to start level with the first
  // identity line.
  const double inicio = r.y;
  const std::pair<QString, QString> identidad[] = {{QStringLiteral("Nombre:"), c.Nombre},
                                                   {QStringLiteral("C.G.:"), c.codgen},
                                                   {QStringLiteral("Nº Identificación:"), c.NumeroIden},
                                                   {QStringLiteral("Fecha Nacimiento:"), c.FechaNacimiento}};
  for (const auto& [e, v] : identidad) {
    r.texto(QRectF(r.izquierda(), r.y, mm(35), mm(6)), e, et, Qt::AlignVCenter);
    r.texto(QRectF(r.izquierda() + mm(35), r.y, mm(70), mm(6)), v, va, Qt::AlignVCenter);
    r.y += mm(7);
  }
  const QRectF marco(r.derecha() - kAnchoFoto, inicio, kAnchoFoto, kAltoFoto);
  r.caja(marco, 10);
  // The frame is drawn with or without a photo. The image gets exactly the frame's rectangle and
  // is appended to the current page's elements after it.
  if (!foto.isNull()) r.pagina().elementos.append([&] {
      informe::Elemento e;
      e.tipo = informe::Elemento::Tipo::Imagen;
      e.rect = marco;
      e.imagen = foto;
      return e;
    }());
  // Continues under the taller of the two columns. The four identity lines take 4 × 7 = 28 mm and
  // the frame about 40 mm, so here the photo decides; more lines could change that.
  r.y = std::max(r.y, inicio + kAltoFoto) + mm(4);

  // Pedigree: parents, then grandparents.
  const QString titulos[6] = {QStringLiteral("Padre"),        QStringLiteral("Madre"),
                              QStringLiteral("Abuelo paterno"), QStringLiteral("Abuela paterna"),
                              QStringLiteral("Abuelo materno"), QStringLiteral("Abuela materna")};
  const double anchoCaja = (r.anchoUtil() - mm(4)) / 2, altoCaja = mm(17);
  for (int i = 0; i < 6; ++i) {
    // Two boxes per row: i % 2 is the column and i / 2 the row. Index 3, the father's mother,
    // falls in the right column of the second row. The titles must keep the order of the arrays in
    // CabeceraHojaTienta.
    const double x = r.izquierda() + (i % 2) * (anchoCaja + mm(4));
    const double y = r.y + (i / 2) * (altoCaja + mm(2));
    r.caja(QRectF(x, y, anchoCaja, altoCaja), 10);
    r.texto(QRectF(x + mm(2), y + mm(1), anchoCaja - mm(4), mm(5)), titulos[i], et);
    r.texto(QRectF(x + mm(2), y + mm(6), anchoCaja - mm(4), mm(5)), c.nombres[i] + QStringLiteral("  ") + c.codigos[i], va);
    r.texto(QRectF(x + mm(2), y + mm(11), anchoCaja - mm(4), mm(5)), c.puntuaciones[i], va);
  }
  // The boxes were placed without moving the cursor, so their three rows are added at once: 3 ×
  // (17 + 2) + 3 = 60 mm.
  r.y += 3 * (altoCaja + mm(2)) + mm(3);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)), c.codgen, Fuente().tam(11).bold());
  r.y += mm(8);
  lineas(r, 2, 10);
  r.termina();
  return d;
}

// Left joins keep a tienta whose animal has no grades, as one row with those columns empty. Grades
// are joined by animal, not by tienta, so an animal with two tientas and three grades gives six
// rows. The order ends in keys, so that the short first read and the whole read begin with the
// same rows.
QString ConsultaListadoTientas() {
  return QStringLiteral(
             "SELECT f.A_FICHAS, %1 AS CG, r.Nombre AS Torero, t.FechaTienta, t.Lugar, t.LugarRetienta, t.ObserAnimal, "
             "t.ObserTorero, f.Nombre, f.Numero, f.Sexo, f.FechaNacimiento, ca.Descripcion AS Categoria, "
             "s.Descripcion AS Subcategoria, k.Descripcion AS Calificacion, k.Orden, k.ValorCalificacion, k.PorcGrupo "
             "FROM T_TIENTAS t LEFT JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas "
             "LEFT JOIN T_CALIFICACIONES_TIENTA c ON c.A_Fichas = f.A_Fichas "
             "LEFT JOIN T_CATEGORIAS_TIENTA ca ON ca.A_Categorias_Tienta = c.A_Categorias_Tienta "
             "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON s.A_Subcategorias_Tienta = c.A_Subcategorias_Tienta "
             "LEFT JOIN T_TIPOS_CALIFICACIONES_TIENTA k ON k.A_Tipos_Calificaciones_Tienta = "
             "c.A_Tipos_Calificaciones_Tienta "
             "LEFT JOIN T_TOREROS r ON r.A_Toreros = t.A_Toreros "
             "ORDER BY t.FechaTienta, t.A_Tientas, ca.CodCategoriasTienta, k.Orden, c.A_Calificaciones_Tienta")
      .arg(cg::expresionSql(QStringLiteral("f"), cg::Variante::BlancoNumero));
}

namespace {
// Tientas past which the listing lays its first rows first.
constexpr int kTientasListadoLargo = 400;

void listado(informe::Documento& d, db::Snapshot&& rs, bool completo) {
  informe::Redactor r(d, [](informe::Redactor& r) { titulo(r, QStringLiteral("Listado de Tientas")); });
  using informe::Columna;
  // The last text of each column is a field name of ConsultaListadoTientas; renaming an alias
  // there means changing it here. The widths add up to 250 mm.
  QVector<Columna> columnas{
      Columna(QStringLiteral("C.G."), mm(26), Qt::AlignLeft, QStringLiteral("CG")),
      Columna(QStringLiteral("Nombre"), mm(30), Qt::AlignLeft, QStringLiteral("Nombre")),
      Columna(QStringLiteral("F. Tienta"), mm(20), Qt::AlignLeft, QStringLiteral("FechaTienta")),
      Columna(QStringLiteral("Torero"), mm(30), Qt::AlignLeft, QStringLiteral("Torero")),
      Columna(QStringLiteral("Lugar"), mm(28), Qt::AlignLeft, QStringLiteral("Lugar")),
      Columna(QStringLiteral("Apartado"), mm(28), Qt::AlignLeft, QStringLiteral("Categoria")),
      Columna(QStringLiteral("Subapartado"), mm(28), Qt::AlignLeft, QStringLiteral("Subcategoria")),
      Columna(QStringLiteral("Calificación"), mm(30), Qt::AlignLeft, QStringLiteral("Calificacion")),
      Columna(QStringLiteral("Ord."), mm(10), Qt::AlignRight, QStringLiteral("Orden")),
      Columna(QStringLiteral("VC"), mm(10), Qt::AlignRight, QStringLiteral("ValorCalificacion")),
      Columna(QStringLiteral("%G"), mm(10), Qt::AlignRight, QStringLiteral("PorcGrupo")),
  };
  informe::OpcionesTabla o;
  o.cuerpo = Fuente().tam(8);
  o.cabecera = Fuente().tam(8).bold();
  informe::tabla(r, std::move(rs), columnas, o);
  // A first, partial laying is left unterminated, since the whole listing replaces it.
  if (completo) r.termina();
}
}  // namespace

informe::Documento ListadoTientas() {
  informe::Documento d(QStringLiteral("Listado de Tientas"), true);
  db::Database& bd = core::bd();
  // Exactly 400 tientas still go straight to the single laying. The count is of tientas, whereas
  // the LIMIT counts rows, and one tienta may take several.
  if (bd.scalar(QStringLiteral("SELECT count(*) FROM T_TIENTAS")).toInt() > kTientasListadoLargo) {
    // A long listing: its first rows are read and laid first, so that a
    // viewer following this document shows its first pages while the whole
    // is read. Then the whole is laid again from the start into the same
    // document (the viewer follows it by its address), the same first pages.
    listado(d, bd.snapshot(ConsultaListadoTientas() + QStringLiteral(" LIMIT 60")), false);
    // Assigned to the same object on purpose: a new variable would have another address and the
    // viewer would lose it.
    d = informe::Documento(d.titulo, true);
  }
  listado(d, bd.snapshotPorPartes(ConsultaListadoTientas()), true);
  return d;
}

}  // namespace grading
