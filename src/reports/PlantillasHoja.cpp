/*
 * Lays out an animal's individual sheet as a printable document and records its named texts by
 * field name. The public functions at the end pick a page kind and whether the animal is a sire,
 * and all go through maqueta, which draws the header and the identity and then the sections that
 * page needs. The sections share the Redactor's cursor: each starts at r.y and leaves it below
 * what it drew, so the order of the calls is the order on the page. Text drawn through campo is
 * also recorded; text drawn through rotulo or directly on the Redactor is not.
 */
#include "reports/PlantillasHoja.h"

#include <QFontMetricsF>
#include <QImage>
#include <functional>

#include "grading/HojasTienta.h"

namespace reports {

using informe::Fuente;
using informe::mm;

namespace {

const QColor kBanda(225, 225, 215);
const QColor kGris(110, 110, 110);

const QSizeF kCajaLogo(mm(27), mm(13.6));

// The bundled image is the fallback when LogoPrograma gives none. The result can still be null,
// which cabecera checks before drawing.
QImage logo() {
  QImage l = grading::LogoPrograma(kCajaLogo);
  if (l.isNull()) l = QImage(QStringLiteral(":/img/logotip-JPG-Ferrumba.png"));
  return l;
}

// The Redactor plus the record of the named text objects.
class Maqueta {
 public:
  // The Redactor is tied to h.documento, so that document must be set before a Maqueta is built on
  // it, and the sheet must outlive the Maqueta.
  Maqueta(HojaMaquetada& h, const informe::Margenes& m) : h_(h), r(h.documento, {}, m) {}

  // A named text object; a carriage return breaks the line on the page.
  void campo(const QString& nombre, const QRectF& rect, const QString& texto, const Fuente& f,
             int alineacion = Qt::AlignLeft | Qt::AlignTop, bool ajustar = false) {
    // The text is recorded before the empty check and with its carriage returns intact: an empty
    // field is still present in campos, though nothing is drawn for it.
    h_.campos.insert(nombre, texto);
    if (texto.isEmpty()) return;
    QString visible = texto;
    visible.replace(QChar(13), QLatin1Char('\n'));
    r.texto(rect, visible, f, alineacion, ajustar);
  }
  // A fixed caption of the template.
  void rotulo(const QRectF& rect, const QString& texto, const Fuente& f, int alineacion = Qt::AlignLeft | Qt::AlignTop) {
    r.texto(rect, texto, f, alineacion);
  }
  // A section heading across the body at the cursor.
  void banda(const QString& texto) {
    // The heading takes 7 mm of cursor in all, 5.5 of band and 1.5 of gap. It does not reserve
    // page room itself; pedigri and crias do that before calling it.
    const QRectF b(r.izquierda(), r.y, r.anchoUtil(), mm(5.5));
    r.caja(b, 0, kBanda);
    r.texto(b.adjusted(mm(2), 0, 0, 0), texto, Fuente().tam(10).bold(), Qt::AlignLeft | Qt::AlignVCenter);
    r.y += b.height() + mm(1.5);
  }
  // The height of a wrapped text as it will show.
  static double alto(const QString& texto, const Fuente& f, double ancho) {
    // The same replacement as in campo, so that the height measured is that of the text drawn. An
    // empty text measures 0, which lets its block collapse.
    QString visible = texto;
    visible.replace(QChar(13), QLatin1Char('\n'));
    return visible.isEmpty() ? 0 : informe::alto(visible, f, ancho);
  }

  HojaMaquetada& h_;
  informe::Redactor r;
};

// Logo, title, and the current herd's brand and device.
void cabecera(Maqueta& m, const DatosHoja& h, const QString& titulo) {
  auto& r = m.r;
  // The images and the title are all placed from this top; the cursor moves once they are drawn.
  const double top = r.y;
  const QImage l = logo();
  if (!l.isNull()) r.imagen(QRectF(QPointF(r.izquierda(), top), kCajaLogo), l);
  r.texto(QRectF(r.izquierda(), top + mm(3), r.anchoUtil(), mm(8)), titulo, Fuente().tam(15).bold(), Qt::AlignHCenter);
  const double lado = kCajaEmblemaHoja.width();
  // The brand's place does not depend on the device being there: it stays one side plus 3 mm
  // further left even when the device is missing.
  if (!h.divisa.isNull()) r.imagen(QRectF(r.derecha() - lado, top, lado, lado), h.divisa);
  if (!h.hierro.isNull()) r.imagen(QRectF(r.derecha() - 2 * lado - mm(3), top, lado, lado), h.hierro);
  // The cursor drops by the emblem's side whether or not there are images, so the body starts at
  // the same height on every sheet.
  r.y = top + lado + mm(3);
  r.linea(QPointF(r.izquierda(), r.y), QPointF(r.derecha(), r.y), 10, kGris);
  r.y += mm(2);
}

// Identity on the left, photo on the right; the consanguinity when asked.
void identidad(Maqueta& m, const DatosHoja& h, const Consanguinidad& c, bool conFoto = true) {
  auto& r = m.r;
  // Without a photo both measures are 0: the values take over its width and it no longer sets the
  // height of the section.
  const double top = r.y, anchoFoto = conFoto ? kCajaFotoHoja.width() : 0,
               altoFoto = conFoto ? kCajaFotoHoja.height() : 0;
  const double x = r.izquierda(), anchoEt = mm(31), anchoVal = r.anchoUtil() - anchoFoto - anchoEt - mm(4);
  const Fuente et = Fuente().tam(8.5).bold(), va = Fuente().tam(10);
  double y = top;
  // A row is at least 4.7 mm high and grows with its wrapped value, pushing the next ones down.
  // With an empty name only the label is drawn and no field is recorded, which is how an unknown
  // birth date stays out of campos.
  auto fila = [&](const QString& etiqueta, const QString& nombre, const QString& valor, const Fuente& f) {
    const double alto = std::max(mm(4.7), Maqueta::alto(valor, f, anchoVal) + mm(0.6));
    m.rotulo(QRectF(x, y + mm(0.6), anchoEt, mm(5)), etiqueta, et);
    if (!nombre.isEmpty())
      m.campo(nombre, QRectF(x + anchoEt, y, anchoVal, alto), valor, f, Qt::AlignLeft | Qt::AlignTop, true);
    y += alto;
  };
  fila(QStringLiteral("Nombre:"), QStringLiteral("txtNombre"), h.nombre, Fuente().tam(12).bold());
  fila(QStringLiteral("C.G.:"), QStringLiteral("txtCG"), h.cg, Fuente().tam(11).bold());
  fila(QStringLiteral("Nº Identificación:"), QStringLiteral("txtNumeroIdentificacion"), h.numeroIdentificacion, va);
  // The birth date is left out when unknown.
  if (!h.fechaNacimiento.isEmpty())
    fila(QStringLiteral("Nacimiento:"), QStringLiteral("txtFechaNacimiento"), h.fechaNacimiento, va);
  else
    fila(QStringLiteral("Nacimiento:"), QString(), QString(), va);
  fila(QStringLiteral("Destino:"), QStringLiteral("txtDestino"), h.destino, va);
  fila(QStringLiteral("Reseña:"), QStringLiteral("txtResena"), h.resena, va);
  fila(QStringLiteral("Puntuación:"), QStringLiteral("txtPuntua"), h.puntuacion, va);
  if (c.mostrar) {
    // Unlike the other labels this one goes through campo, so the caption is recorded too, and
    // both fields are absent when the consanguinity is not shown.
    m.campo(QStringLiteral("txtTituloConsanguinidad"), QRectF(x, y + mm(0.6), anchoEt, mm(5)),
            QStringLiteral("Consanguinidad:"), et);
    m.campo(QStringLiteral("txtConsanguinidad"), QRectF(x + anchoEt, y, anchoVal, mm(4.7)), c.texto, va.bold());
    y += mm(4.7);
  }
  if (conFoto) {
    const QRectF foto(r.derecha() - anchoFoto, top, anchoFoto, altoFoto);
    // The frame is drawn even without a photo. The photo is inset by 0.8 mm so that it does not
    // cover the border.
    r.caja(foto, 8, {});
    if (!h.foto.isNull()) r.imagen(foto.adjusted(mm(0.8), mm(0.8), -mm(0.8), -mm(0.8)), h.foto);
  }
  // The next section starts below the taller of the text and the photo, since a long description
  // can run past the photo's foot.
  r.y = std::max(y, top + altoFoto) + mm(3);
}

// The lidia or tienta record and the characteristics.
void registro(Maqueta& m, const DatosHoja& h) {
  auto& r = m.r;
  const double ancho = r.anchoUtil() - mm(4), x = r.izquierda() + mm(2);
  const Fuente f = Fuente().tam(9);
  r.y += mm(0.5);
  const QRectF titulo(r.izquierda(), r.y, r.anchoUtil(), mm(5.5));
  r.caja(titulo, 0, kBanda);
  // Drawn by hand to look like banda, because this title varies with the record and has to be
  // recorded as a named field.
  m.campo(QStringLiteral("txtTituloTientaLidia"), titulo.adjusted(mm(2), 0, 0, 0), h.tituloRegistro,
          Fuente().tam(10).bold(), Qt::AlignLeft | Qt::AlignVCenter);
  r.y += titulo.height() + mm(1.5);
  // An empty text adds neither height nor gap, so the next block moves up into its place; its
  // field is still recorded as empty.
  auto bloque = [&](const QString& nombre, const QString& texto, const Fuente& fu) {
    const double alto = Maqueta::alto(texto, fu, ancho);
    m.campo(nombre, QRectF(x, r.y, ancho, alto + mm(0.5)), texto, fu, Qt::AlignLeft | Qt::AlignTop, true);
    r.y += alto + (alto > 0 ? mm(1) : 0);
  };
  bloque(QStringLiteral("txtTientaLidia"), h.lineaRegistro, f.bold());
  bloque(QStringLiteral("txtObservacionesTientaLidia"), h.detallesRegistro, f);
  // A fought animal can also have a tienta record, which goes under its own caption. In the other
  // cases txtTienta is not recorded at all.
  if (h.lidiado && !h.tientaLidiado.isEmpty()) {
    m.rotulo(QRectF(x, r.y, ancho, mm(4.5)), QStringLiteral("Tienta"), f.bold());
    r.y += mm(4.5);
    bloque(QStringLiteral("txtTienta"), h.tientaLidiado, f);
  }
  r.y += mm(1.5);
  m.banda(QStringLiteral("Características"));
  bloque(QStringLiteral("txtCaracteristicas"), h.caracteristicas, f);
  // The block above has just recorded the empty text; removing it leaves the field absent instead
  // of empty. The heading stays on the page.
  if (h.caracteristicas.isEmpty()) m.h_.campos.remove(QStringLiteral("txtCaracteristicas"));
  r.y += mm(1.5);
}

// Four generations side by side: each column halves the height of the one
// before it.
void pedigri(Maqueta& m, const DatosHoja& h, double altoFila = mm(5.0)) {
  auto& r = m.r;
  // The tree is never split across pages.
  r.asegura(mm(8) + 16 * altoFila);
  m.banda(QStringLiteral("Genealogía"));
  const double top = r.y;
  // The first three columns add up to 126 mm and the last takes the rest of the width.
  const double anchos[4] = {mm(36), mm(40), mm(50), r.anchoUtil() - mm(126)};
  // The list must hold at least 30 paths, generation by generation (2, 4, 8 and 16), each in the
  // order of its boxes from top to bottom. Another order would place ancestors beside the wrong
  // descendant.
  const QStringList& pos = posicionesPedigri();
  int desde = 0;
  double x = r.izquierda();
  for (int gen = 0; gen < 4; ++gen) {
    const int n = 2 << gen;  // 2, 4, 8, 16
    // Every column fills the same 16 rows. With rows of 5 mm the boxes are 40, 20, 10 and 5 mm
    // high, so box i stands beside boxes 2i and 2i + 1 of the next column.
    const double alto = altoFila * 16 / n;
    for (int i = 0; i < n; ++i) {
      const QString ruta = pos[desde + i];
      const Antepasado a = h.antepasado(ruta);
      const QRectF caja(x, top + i * alto, anchos[gen] - mm(1.5), alto - mm(0.6));
      // Paths ending in P, the males, are shaded and the females are white.
      r.caja(caja, 8, (ruta.endsWith(QLatin1Char('P')) ? QColor(246, 246, 240) : QColor(Qt::white)));
      const QRectF dentro = caja.adjusted(mm(1), mm(0.4), -mm(1), 0);
      const QString cg = nombreCampoAntepasado(ruta, 0), nom = nombreCampoAntepasado(ruta, 1),
                    ext = nombreCampoAntepasado(ruta, 2);
      // The two nearest generations have room for five lines: code, two of name and two of extra
      // data. In the second, five lines of 3.7 mm take 18.5 of the 19 mm left inside a 20 mm box,
      // so a larger font or line would overflow with 5 mm rows.
      if (gen < 2) {
        const Fuente f = Fuente().tam(gen == 0 ? 9.5 : 8.5);
        const double l = mm(gen == 0 ? 4.4 : 3.7);
        double y = dentro.top();
        if (gen == 0) {
          m.rotulo(QRectF(dentro.left(), y, dentro.width(), mm(3.5)),
                   ruta == QLatin1String("P") ? QStringLiteral("Padre") : QStringLiteral("Madre"),
                   Fuente().tam(7).bold());
          y += mm(3.8);
        }
        m.campo(cg, QRectF(dentro.left(), y, dentro.width(), l), a.cg, f.bold());
        m.campo(nom, QRectF(dentro.left(), y + l, dentro.width(), l * 2), a.nombre, f, Qt::AlignLeft | Qt::AlignTop,
                true);
        m.campo(ext, QRectF(dentro.left(), y + 3 * l, dentro.width(), l * 2), a.extra, f.tam(8),
                Qt::AlignLeft | Qt::AlignTop, true);
      } else {
        // Third generation on two lines; the fourth on one: code, name, codes.
        const Fuente f = Fuente().tam(gen == 2 ? 7 : 6.5);
        // In the last generation the line takes what the box leaves: a 5 mm row less 0.6, 0.4 and
        // 0.4 mm gives 3.6 mm.
        const double l = gen == 2 ? mm(3.0) : dentro.height() - mm(0.4);
        const double anchoCg = gen == 2 ? dentro.width() * 0.55 : mm(16.5);
        const double anchoCod = gen == 2 ? dentro.width() * 0.45 : mm(12);
        m.campo(cg, QRectF(dentro.left(), dentro.top(), anchoCg, l), a.cg, f.bold(), Qt::AlignLeft | Qt::AlignVCenter);
        m.campo(ext, QRectF(dentro.right() - anchoCod, dentro.top(), anchoCod, l), a.extra, f,
                Qt::AlignRight | Qt::AlignVCenter);
        if (gen == 2)
          m.campo(nom, QRectF(dentro.left(), dentro.top() + l, dentro.width(), l), a.nombre, f);
        else
          m.campo(nom, QRectF(dentro.left() + anchoCg, dentro.top(), dentro.width() - anchoCg - anchoCod, l), a.nombre,
                  f, Qt::AlignLeft | Qt::AlignVCenter);
      }
    }
    // Moves on to the first path of the next generation: 0, 2, 6, 14.
    desde += n;
    x += anchos[gen];
  }
  // The boxes were placed from top without moving the cursor, so the whole height of the tree is
  // added here.
  r.y = top + 16 * altoFila + mm(2);
}

// A column of the calves' list.
struct ColumnaCria {
  QString titulo;
  double ancho;
  // Gives the cell's text for a calf, so the header and the rows run over one list of columns and
  // cannot get out of step.
  std::function<QString(const Cria&)> valor;
  int alineacion = Qt::AlignLeft;
};

// The calves, one line each, with the other parent's columns of the sheet.
// A long list goes on over as many pages as it takes, its header repeated;
// a text wider than its column is cut with "…".
void crias(Maqueta& m, const QVector<Cria>& lista, bool deSemental) {
  auto& r = m.r;
  // 18 mm holds the heading (7), the column header (3.6) and two rows (7.2), so a heading is not
  // left alone at the foot of a page.
  r.asegura(mm(18));
  m.banda(QStringLiteral("Crías"));
  if (lista.isEmpty()) {
    Fuente f = Fuente().tam(9);
    f.cursiva = true;
    m.rotulo(QRectF(r.izquierda() + mm(2), r.y, r.anchoUtil(), mm(5)), QStringLiteral("Sin crías registradas."), f);
    r.y += mm(5);
    return;
  }
  const QString otro = deSemental ? QStringLiteral("Madre") : QStringLiteral("Padre");
  QVector<ColumnaCria> cols{
      {QStringLiteral("Nº/Gº"), mm(15), [](const Cria& c) { return c.nGuarismo; }},
      {QStringLiteral("S"), mm(5), [](const Cria& c) { return c.sexo; }, Qt::AlignHCenter},
      {QStringLiteral("Nombre"), mm(deSemental ? 27 : 31), [](const Cria& c) { return c.nombre; }}};
  if (deSemental) cols.append({QStringLiteral("Ident."), mm(10), [](const Cria& c) { return c.idHijo; }});
  cols.append({QStringLiteral("Puntuación"), mm(deSemental ? 29 : 34), [](const Cria& c) { return c.puntos; }});
  // Sigla "AB", number "12" and guarismo "5" give "AB 12/5"; without a sigla the trim drops the
  // leading space and leaves "12/5". When sigla and number are both missing the cell stays empty,
  // even if there is a guarismo.
  cols.append({otro, mm(19), [](const Cria& c) {
                 if (c.siglaOtro.isEmpty() && c.numeroOtro.isEmpty()) return QString();
                 return (c.siglaOtro + QLatin1Char(' ') + c.numeroOtro +
                         (c.guarismoOtro.isEmpty() ? QString() : QLatin1Char('/') + c.guarismoOtro))
                     .trimmed();
               }});
  cols.append({QStringLiteral("Nombre ") + otro.toLower(), mm(26), [](const Cria& c) { return c.nombreOtro; }});
  cols.append({QStringLiteral("Punt. ") + otro.toLower(), mm(25), [](const Cria& c) { return c.puntosOtro; }});
  cols.append({QStringLiteral("Destino"), mm(23), [](const Cria& c) {
                 return c.codDestino.isEmpty() ? c.destino : c.codDestino + QLatin1Char(' ') + c.destino;
               }});
  // The fixed columns add up to 179 mm for a sire and 178 mm otherwise, and the last column takes
  // the remainder so that the table reaches the right margin. Widening a column narrows that one,
  // so the sum must stay below the usable width.
  double usado = 0;
  for (const ColumnaCria& c : cols) usado += c.ancho;
  cols.append({QStringLiteral("B"), r.anchoUtil() - usado, [](const Cria& c) { return c.causaBaja; }, Qt::AlignHCenter});

  const Fuente cuerpo = Fuente().tam(7), cabecera = Fuente().tam(7).bold();
  // Measures with the same font the cells are drawn in; with another, the cut would not match the
  // column's width.
  informe::MedidaRapida rapida(cuerpo);
  const double alto = mm(3.6), relleno = mm(0.8);
  // Draws the column header at the cursor and moves below it, both at the start and after each
  // page break.
  auto encabeza = [&] {
    const QRectF b(r.izquierda(), r.y, r.anchoUtil(), alto);
    r.caja(b, 8, QColor(220, 220, 220));
    double x = r.izquierda();
    for (const ColumnaCria& c : cols) {
      r.texto(QRectF(x + relleno, r.y, c.ancho - 2 * relleno, alto), c.titulo, cabecera, c.alineacion | Qt::AlignVCenter);
      x += c.ancho;
    }
    r.y += alto;
  };
  encabeza();
  // Runs on across pages, so the shading of alternate rows does not start again after a break.
  int fila = 0;
  for (const Cria& cria : lista) {
    // Asked before anything of the row is drawn, so a row is never split; true means a new page
    // has begun and needs its header.
    if (r.asegura(alto)) encabeza();
    if (fila++ % 2) r.caja(QRectF(r.izquierda(), r.y, r.anchoUtil(), alto), 0, QColor(245, 245, 245));
    double x = r.izquierda();
    for (const ColumnaCria& c : cols) {
      QString t = c.valor(cria);
      const double cabe = c.ancho - 2 * relleno;
      t = rapida.recorta(t, cabe);
      if (!t.isEmpty()) r.texto(QRectF(x + relleno, r.y, cabe, alto), t, cuerpo, c.alineacion | Qt::AlignVCenter);
      x += c.ancho;
    }
    r.y += alto;
  }
  r.linea(QPointF(r.izquierda(), r.y), QPointF(r.derecha(), r.y), 8, kGris);
  r.y += mm(1);
}

// Decides the sections of a sheet: all of them, the record and pedigree without the calves, or one
// of the two calf lists under a short identity.
enum class Pagina { UnaHoja, Pagina1, Pagina2, Continuacion };

HojaMaquetada maqueta(const DatosHoja& h, const Consanguinidad& c, bool deSemental, Pagina p) {
  HojaMaquetada hoja;
  const QString titulo = p == Pagina::UnaHoja || p == Pagina::Pagina1 ? QStringLiteral("Ficha Individual")
                         : p == Pagina::Pagina2                      ? QStringLiteral("Ficha Individual - Descendencia")
                                                                     : QStringLiteral("Descendencia (continuación)");
  // Must come before the Maqueta, whose Redactor writes into this document.
  hoja.documento = informe::Documento(titulo);
  Maqueta m(hoja, {mm(10), mm(9), mm(10), mm(8)});
  cabecera(m, h, titulo);
  switch (p) {
    case Pagina::UnaHoja:
      identidad(m, h, c);
      registro(m, h);
      pedigri(m, h);
      crias(m, h.crias, deSemental);
      break;
    case Pagina::Pagina1:
      // The whole page for the record and the pedigree; the calves are on
      // page 2.
      identidad(m, h, c);
      registro(m, h);
      // Rows of 8 mm instead of 5 make the tree 128 mm high instead of 80, using the room the
      // calves leave free.
      pedigri(m, h, mm(8));
      // The total decides, not the list of calves on the sheet. The field exists only when there
      // are none.
      if (h.totalCrias == 0) {
        Fuente f = Fuente().tam(10).bold();
        f.cursiva = true;
        m.campo(QStringLiteral("txtSinDescendencia"), QRectF(m.r.izquierda(), m.r.y, m.r.anchoUtil(), mm(6)),
                QStringLiteral("Sin descendencia"), f, Qt::AlignHCenter | Qt::AlignVCenter);
        m.r.y += mm(6);
      }
      break;
    case Pagina::Pagina2:
      // Leaving out the photo gives its height to the list of calves.
      identidad(m, h, c, false);
      crias(m, h.crias, deSemental);
      break;
    case Pagina::Continuacion:
      identidad(m, h, c, false);
      // Draws criasResto, where page 2 draws crias.
      crias(m, h.criasResto, deSemental);
      break;
  }
  m.r.termina();
  return hoja;
}

}  // namespace

// Builds the key under which pedigri records an ancestor's text, so code that looks a field up
// must use the same names. Parents and grandparents have names of their own and the rest use the
// path: "PM" with 0 gives "txtCGAbuelaPaterna", "PPM" with 0 gives "txtCGPPM".
QString nombreCampoAntepasado(const QString& ruta, int cual) {
  static const QHash<QString, QString> kCercanos{
      {QStringLiteral("P"), QStringLiteral("Padre")},           {QStringLiteral("M"), QStringLiteral("Madre")},
      {QStringLiteral("PP"), QStringLiteral("AbueloPaterno")},  {QStringLiteral("PM"), QStringLiteral("AbuelaPaterna")},
      {QStringLiteral("MP"), QStringLiteral("AbueloMaterno")},  {QStringLiteral("MM"), QStringLiteral("AbuelaMaterna")}};
  const auto it = kCercanos.constFind(ruta);
  const bool cercano = it != kCercanos.cend();
  const QString sufijo = cercano ? *it : ruta;
  switch (cual) {
    case 0:
      return QStringLiteral("txtCG") + sufijo;
    case 1:
      return QStringLiteral("txtNombre") + sufijo;
    default:
      // Any value of cual other than 0 and 1 ends here. The prefix depends on the generation:
      // "txtPuntuaPadre" for "P", but "txtCodigosTientaPPM" for "PPM".
      return (cercano ? QStringLiteral("txtPuntua") : QStringLiteral("txtCodigosTienta")) + sufijo;
  }
}

HojaMaquetada crInformeFicha(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, false, Pagina::UnaHoja);
}
// For a sire the calves are listed with their mother's columns and an extra "Ident." column;
// otherwise the father's columns are shown.
HojaMaquetada crInformeFichaPadres(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, true, Pagina::UnaHoja);
}
HojaMaquetada crInformeFicha2Pag1(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, false, Pagina::Pagina1);
}
// The sire flag only affects the list of calves, which this page does not draw, so the result
// equals that of crInformeFicha2Pag1 for the same data.
HojaMaquetada crInformeFichaPadres2Pag1(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, true, Pagina::Pagina1);
}
HojaMaquetada crInformeFicha2Pag2(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, false, Pagina::Pagina2);
}
HojaMaquetada crInformeFichaPadres2Pag2(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, true, Pagina::Pagina2);
}
HojaMaquetada crInformeFicha2(const DatosHoja& h, const Consanguinidad& c) {
  return maqueta(h, c, false, Pagina::Continuacion);
}

}  // namespace reports
