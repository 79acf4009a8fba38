/*
 * Lays out the herd book's official sheets and request forms as lists of text, box and image
 * elements placed at fixed positions on a page. Small helpers append fields, grids, dates and
 * signatures. For the list sheets a builder turns snapshot rows into text cells, fills a Lamina
 * with header, columns and signature, and hands both to lamina(), which cuts the lines into pages
 * and draws them. crGL1 and crLG1 instead draw the one page the caller asks for, and crSolicitud a
 * one-page form without a grid. Layout runs downwards, a step starting from the y left by the one
 * before.
 */
#include "herdbook/Hojas.h"

#include <QFont>

#include "core/ResenasEjemplar.h"
#include "platform/Archivos.h"
#include "core/Mensajes.h"
#include "core/Utilidades.h"

namespace herdbook {

using informe::mm;

namespace {

informe::Fuente letra(double puntos, bool negrita = false) {
  informe::Fuente f;
  f.puntos = puntos;
  f.negrita = negrita;
  return f;
}

// A text; `formulario` marks it as part of the printed form (left out on
// pre-printed paper), not as a value filled in.
void texto(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
           int alineacion = Qt::AlignLeft | Qt::AlignVCenter, bool formulario = false) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  e.plantilla = formulario;
  p.elementos << e;
}

// A caption of the form.
void rotulo(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
            int alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
  texto(p, r, t, f, alineacion, true);
}

// Appends a frame, with an optional background. Frames are marked `plantilla` like the captions,
// so only what goes through texto() with its default flag counts as filled in. Callers add the
// frame before the text that goes inside it.
void caja(informe::Pagina& p, const QRectF& r, double grosor = 10, const QColor& fondo = {}) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  e.plantilla = true;
  p.elementos << e;
}

// Heading: the document's code and name across the top, framed.
void encabezado(informe::Pagina& p, double ancho, const QString& codigo, const QString& titulo, double y = mm(8),
                double alto = mm(14)) {
  // The frame leaves 10 mm free at each side of the page. The title's area starts 30 mm in, after
  // the code, and ends 3 mm before the right edge, so the title is centred in what the code leaves
  // and not on the page.
  const QRectF r(mm(10), y, ancho - mm(20), alto);
  caja(p, r, 20, QColor(235, 235, 235));
  rotulo(p, QRectF(r.left() + mm(3), r.top(), mm(30), r.height()), codigo, letra(14, true));
  rotulo(p, QRectF(r.left() + mm(30), r.top(), r.width() - mm(33), r.height()), titulo, letra(12, true),
        Qt::AlignHCenter | Qt::AlignVCenter);
}

// A labelled field: the label small above, the value in a box below.
void campo(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& valor) {
  // A field takes 9.5 mm in height: 3.5 for the label and 6 for the box. Callers that stack fields
  // step down by 10 mm or more, usually 11; a smaller step would make the rows touch or overlap.
  // The value is set in 1 mm from each side of the box.
  rotulo(p, QRectF(x, y, ancho, mm(3.5)), etiqueta, letra(6.5), Qt::AlignLeft | Qt::AlignBottom);
  caja(p, QRectF(x, y + mm(3.5), ancho, mm(6)));
  texto(p, QRectF(x + mm(1), y + mm(3.5), ancho - mm(2), mm(6)), valor, letra(9, true));
}

// Day, month and year in three labelled boxes.
void cajasFecha(informe::Pagina& p, double x, double y, const QString& dia, const QString& mes,
                const QString& anio) {
  // The three boxes take 56 mm in all (10 + 1 + 30 + 1 + 14), which callers must leave free to the
  // right of x.
  campo(p, x, y, mm(10), QStringLiteral("Día"), dia);
  campo(p, x + mm(11), y, mm(30), QStringLiteral("Mes"), mes);
  campo(p, x + mm(42), y, mm(14), QStringLiteral("Año"), anio);
}

// A row of one-character boxes.
void filaCajas(informe::Pagina& p, double x, double y, double anchoCaja, double alto, const QStringList& cajas,
               const informe::Fuente& f) {
  // Each box is drawn even when its string is empty, so the list's length alone decides how wide
  // the row is.
  for (int i = 0; i < cajas.size(); ++i) {
    const QRectF r(x + i * anchoCaja, y, anchoCaja, alto);
    caja(p, r, 6);
    texto(p, r, cajas[i], f, Qt::AlignCenter);
  }
}

// The grid of a sheet: a heading row and `filas` lines of equal height.
// Gives the y below the grid.
double rejilla(informe::Pagina& p, double x, double y, double altoLinea, const QVector<ColumnaHoja>& columnas,
               const QVector<QStringList>& filas, double puntos = 7) {
  // Draws the heading first, then the lines, restarting cx at the left edge for each one. The grid
  // is as wide as the sum of the column widths; nothing here fits it to the page, so a change to
  // one column has to be made up in another.
  double cx = x;
  const double altoTitulo = mm(7);
  for (const ColumnaHoja& c : columnas) {
    caja(p, QRectF(cx, y, c.ancho, altoTitulo), 10, QColor(225, 225, 225));
    // Built by hand because rotulo() has no way to set `ajustar`, which these narrow headings
    // need.
    informe::Elemento e;
    e.rect = QRectF(cx + mm(0.5), y, c.ancho - mm(1), altoTitulo);
    e.texto = c.titulo;
    e.fuente = letra(6, true);
    e.alineacion = Qt::AlignCenter;
    e.ajustar = true;
    e.plantilla = true;
    p.elementos << e;
    cx += c.ancho;
  }
  y += altoTitulo;
  const informe::Fuente f = letra(puntos);
  for (const QStringList& fila : filas) {
    cx = x;
    for (int i = 0; i < columnas.size(); ++i) {
      const ColumnaHoja& c = columnas[i];
      // A line may have fewer cells than there are columns: the missing ones are drawn empty. The
      // blank padding lines and the remarks column of GL-3 rely on this.
      const QString valor = i < fila.size() ? fila[i] : QString();
      if (c.cajas > 0) {
        // A boxed column gets its characters in one cell, separated by tabs. The list is padded
        // and then cut to exactly c.cajas, so the row of boxes fills the column whatever the value
        // holds: a 56 mm column with 14 boxes gives 4 mm each, and an empty value gives 14 empty
        // boxes.
        QStringList cajas = valor.split(QLatin1Char('\t'));
        while (cajas.size() < c.cajas) cajas << QString();
        filaCajas(p, cx, y, c.ancho / c.cajas, altoLinea, cajas.mid(0, c.cajas), f);
      } else {
        caja(p, QRectF(cx, y, c.ancho, altoLinea), 6);
        texto(p, QRectF(cx + mm(0.7), y, c.ancho - mm(1.4), altoLinea), valor, f,
              c.alineacion | Qt::AlignVCenter);
      }
      cx += c.ancho;
    }
    y += altoLinea;
  }
  return y;
}

// The place and date of issue, and the signature box.
void firma(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& lugar,
           const QDate& fecha, int digitosAnio, const QString& quien, bool mesMinusculas = false) {
  // Place and date run from the left, while the signature box is tied to the right end of `ancho`.
  // In a row 190 mm wide the date ends at 62 + 56 = 118 mm and the box starts at 120, so a
  // narrower row would make them overlap. The signer's name sits 16 mm down the 22 mm box, leaving
  // room above it to sign.
  campo(p, x, y, mm(60), etiqueta, lugar);
  cajasFecha(p, x + mm(62), y, Dia(fecha), mesMinusculas ? Mes(fecha).toLower() : Mes(fecha),
             Anio(fecha, digitosAnio));
  caja(p, QRectF(x + ancho - mm(70), y, mm(70), mm(22)));
  rotulo(p, QRectF(x + ancho - mm(69), y, mm(68), mm(4)), QStringLiteral("Firma"), letra(6.5));
  texto(p, QRectF(x + ancho - mm(69), y + mm(16), mm(68), mm(5)), quien, letra(8), Qt::AlignHCenter | Qt::AlignVCenter);
}

// Lines cut into pages of porHoja, the last padded with blank ones unless
// `rellenar` is false.
QVector<QVector<QStringList>> enPaginas(QVector<QStringList> lineas, int porHoja, bool rellenar = true) {
  // PaginasDe() gives at least one page, so an empty list still yields a sheet: full of blank
  // lines when `rellenar` is set, with no lines at all otherwise. For example 45 lines at 20 a
  // page make 3 pages; with padding the list grows to 60, without it the last page has 5.
  const int paginas = PaginasDe(lineas.size(), porHoja);
  while (rellenar && lineas.size() < paginas * porHoja) lineas << QStringList();
  QVector<QVector<QStringList>> r;
  for (int i = 0; i < paginas; ++i) r << lineas.mid(i * porHoja, porHoja);
  return r;
}

// The lines of a page numbered from base + 1 in their first cell.
QVector<QStringList> numera(QVector<QStringList> hoja, int base) {
  // Blank padding lines are numbered too. They come as empty lists, so they need a first cell
  // before it can be written. Row builders leave cell 0 empty for this, as whatever they put there
  // is overwritten. With 20 lines a page, the second page has base 20 and runs from 21 to 40.
  for (int i = 0; i < hoja.size(); ++i) {
    if (hoja[i].isEmpty()) hoja[i] << QString();
    hoja[i][0] = QString::number(base + i + 1);
  }
  return hoja;
}

// "Hoja n de m" at the foot of the page.
void pie(informe::Pagina& p, double ancho, int n, int total) {
  // `n` counts from zero, `total` from one. The text is not marked as part of the form, since it
  // changes from page to page.
  texto(p, QRectF(mm(10), mm(289), ancho - mm(20), mm(5)), QStringLiteral("Hoja %1 de %2").arg(n + 1).arg(total),
        letra(7), Qt::AlignRight | Qt::AlignVCenter);
}

QString txtId() { return QStringLiteral("Nº de identificación"); }

// Looks a cell up by column name and gives its text. A column the snapshot lacks reads as empty,
// so a misspelt name shows up as a blank cell and not as an error. The row must have as many cells
// as the snapshot has columns.
QString v(const QVector<QVariant>& fila, const db::Columnas& c, const char* campo) {
  const int i = c.indice(QString::fromLatin1(campo));
  return i < 0 ? QString() : core::TextoDeValor(fila[i]);
}

// What tells one official sheet from another: its heading, its grid, its
// header fields (drawn by `cabecera` from y on; it gives the y below them)
// and who signs, where and when.
struct Lamina {
  // Filled in by a sheet's builder and only read by lamina(). `porHoja` has to be set, as its
  // default of 0 gives a single page without blank lines. `cabecera` must return the y below its
  // last row of fields, because the grid starts 1 mm under it.
  QString titulo, codigo, nombre;
  QVector<ColumnaHoja> columnas;
  int porHoja = 0;
  double altoLinea = mm(4.4);
  double puntos = 7;
  std::function<double(informe::Pagina&, double x, double y)> cabecera;
  QString etiquetaLugar, lugar;
  QDate fecha;
  int digitosAnio = 4;
  QString firmante;
  bool rellenar = true;        // whole pages of blank lines
  bool mesMinusculas = false;  // the month of issue in small letters
};

// The sheet's pages for its lines: whole pages, numbered lines.
informe::Documento lamina(const Lamina& l, const QVector<QStringList>& filas) {
  // `cabecera` runs here once for each page, so the header is repeated on all of them. The
  // builders' lambdas capture their own locals by reference; that holds because the calls are over
  // before lamina() returns. Do not keep a Lamina beyond its builder.
  informe::Documento doc(l.titulo);
  const double ancho = doc.tamano().width();
  const auto paginas = enPaginas(filas, l.porHoja, l.rellenar);
  for (int n = 0; n < paginas.size(); ++n) {
    informe::Pagina& p = doc.nueva();
    encabezado(p, ancho, l.codigo, l.nombre);
    const double x = mm(10);
    double y = l.cabecera(p, x, mm(25));
    y = rejilla(p, x, y + mm(1), l.altoLinea, l.columnas, numera(paginas[n], n * l.porHoja), l.puntos);
    // With unpadded pages the grid's end depends on how many lines there are, so y is raised to a
    // floor worked out from a full page. In SOL-4 a full grid ends at 25 + 12 + 1 + 7 = 45 mm plus
    // its lines, and the floor is 65 mm plus the same lines, so the signature has the same place
    // on a page of one line as on a full one.
    if (!l.rellenar) y = std::max(y, mm(25) + mm(40) + l.porHoja * l.altoLinea);  // the signature stays put
    firma(p, x, y + mm(3), ancho - mm(20), l.etiquetaLugar, l.lugar, l.fecha, l.digitosAnio, l.firmante,
          l.mesMinusculas);
    pie(p, ancho, n, paginas.size());
  }
  return doc;
}

// The header most sheets share: who declares, in which capacity, the herd.
double declarante(informe::Pagina& p, double x, double y, const DatosDocumento& d) {
  // The fields fill 190 mm: 70 + 2 + 35 + 2 + 81. The y returned is the top of the next row of
  // fields, which callers use to add their own.
  campo(p, x, y, mm(70), QStringLiteral("Declarante"), d.ganadero);
  campo(p, x + mm(72), y, mm(35), QStringLiteral("En calidad de"), d.Propietario);
  campo(p, x + mm(109), y, mm(81), QStringLiteral("Ganadería"), d.ganaderia);
  return y + mm(11);
}

// The lines of the sheets of chosen animals: sigla, guarismo, sex, number,
// name and birth date.
QVector<QStringList> filasAnimales(const db::Snapshot& lineas) {
  // The order of the cells must match columnasAnimales(), as rejilla() pairs cells and columns by
  // position only. The first is left empty for the line number.
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  for (const QVector<QVariant>& f : lineas.filas())
    filas << QStringList{QString(),          v(f, c, "sigla"),  v(f, c, "GUARISMO"),       v(f, c, "Sexo"),
                         v(f, c, "numero"), v(f, c, "Nombre"), v(f, c, "FechaNacimiento")};
  return filas;
}

// Their columns, the name and birth date as wide as the sheet leaves them.
QVector<ColumnaHoja> columnasAnimales(double anchoNombre, double anchoNacimiento) {
  // The five fixed columns add up to 66 mm, so on a 190 mm grid 124 remain for the two arguments
  // and whatever the caller appends: 79 + 45 in GL-5, 84 + 40 in SOL-3, and 60 + 30 plus 34 of
  // remarks in GL-3.
  return {
      {QStringLiteral("Nº"), mm(8), 0, Qt::AlignRight},  {QStringLiteral("Sigla"), mm(16), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(12), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(12), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(18), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre"), anchoNombre},
      {QStringLiteral("Fecha de nacimiento"), anchoNacimiento, 0, Qt::AlignHCenter},
  };
}

// Signed by the declarant in the header's city on the header's date.
void firmadaEnCiudad(Lamina& l, const DatosDocumento& d, const Perfil& pf) {
  // Only for sheets that take place and date from the header data; GL-2 and GL-4 use `Sitio` and
  // `FechaExpedicion` instead.
  l.etiquetaLugar = QStringLiteral("Ciudad");
  l.lugar = d.ciudad;
  l.fecha = d.fecha;
  l.digitosAnio = pf.digitosAnio;
  l.firmante = d.ganadero;
}

}  // namespace

// Division rounded up, never below one page: at 20 lines a page, 40 lines give 59 / 20 = 2, 41
// give 60 / 20 = 3, and none give 1. The check on porHoja also keeps a zero from being divided by.
int PaginasDe(int lineas, int porHoja) { return porHoja <= 0 ? 1 : std::max(1, (lineas + porHoja - 1) / porHoja); }

// Builds the declaration of births. The herd's details come from `gan` and those of the farm, the
// period and the issue from `d`. `fila` is an optional profile that sets variant, lines per page
// and digits of the year; without it the Union profile is used, as in the other builders that take
// one.
informe::Documento crGL2(const DatosDocumento& d, const DatosGanaderia& gan, const db::Snapshot& lineas,
                         const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::GL2);
  const bool pais = pf.variante == Variante::Asociacion;  // the association names the farm's country
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  QStringList resenas;
  // The coat descriptions are gathered first and abbreviated in a single call. The second loop
  // finds its own by position, `filas.size()` being the index of the current line until it is
  // appended, so every row must add exactly one entry to both lists.
  for (const QVector<QVariant>& f : lineas.filas()) resenas << v(f, c, "Resena");
  const QStringList capas = animals::DameResenasAbreviadas(resenas);
  for (const QVector<QVariant>& f : lineas.filas()) {
    // A row with neither sex nor an animal record is taken as having no animal, and its coat cell
    // stays blank whatever the abbreviation gave.
    const bool conAnimal = !v(f, c, "Sexo").isEmpty() || !v(f, c, "A_Fichas").isEmpty();
    const QString capa = capas[filas.size()];
    const QDate nac = db::aFecha(f[c.indice(QStringLiteral("FechaNacimiento"))]);
    // Hides the profile parameter of the same name, which has already been read into `pf`.
    QStringList fila;
    // The tabs are what rejilla() splits on to fill the 14 boxes. Of the birth date only the day
    // is shown, because month and year stand in the header. The parents' three parts are joined
    // with spaces and trimmed, so an unknown parent gives an empty cell and not two spaces.
    fila << QString() << CajasIdentificacion(v(f, c, "NumeroIdentificacion")).join(QLatin1Char('\t'))
         << v(f, c, "Sexo") << v(f, c, "Nombre") << (nac.isValid() ? QString::number(nac.day()) : QString())
         << (conAnimal ? capa : QString())
         << QStringList{v(f, c, "SiglaM"), v(f, c, "GUARISMOM"), v(f, c, "NumeroM")}.join(QLatin1Char(' ')).trimmed()
         << v(f, c, "NombreM")
         << QStringList{v(f, c, "SiglaP"), v(f, c, "GUARISMOP"), v(f, c, "NumeroP")}.join(QLatin1Char(' ')).trimmed();
    filas << fila;
  }
  Lamina l;
  l.titulo = pf.variante == Variante::Union ? QStringLiteral("GL-2a Declaración de nacimientos")
                                            : QStringLiteral("GL-2 Declaración de nacimientos");
  l.codigo = pf.variante == Variante::Union ? QStringLiteral("GL-2a") : QStringLiteral("GL-2");
  l.nombre = QStringLiteral("DECLARACIÓN DE NACIMIENTOS");
  // The widths add up to 190 mm, the same as the rows of fields above the grid.
  l.columnas = {
      {QStringLiteral("Nº"), mm(6), 0, Qt::AlignRight},
      {QStringLiteral("Número de identificación"), mm(56), 14},
      {QStringLiteral("Sexo"), mm(7), 0, Qt::AlignHCenter},
      {QStringLiteral("Nombre"), mm(31)},
      {QStringLiteral("Día nac."), mm(8), 0, Qt::AlignHCenter},
      {QStringLiteral("Reseña"), mm(22)},
      {QStringLiteral("Madre: sigla, gmo., número"), mm(20)},
      {QStringLiteral("Nombre de la madre"), mm(20)},
      {QStringLiteral("Padre: sigla, gmo., número"), mm(20)},
  };
  l.porHoja = pf.lineas;
  // Short pages get tall lines. At 20 lines of 8 mm the grid takes 160 mm: it starts its lines at
  // 66 mm, ends at 226, and the signature box closes at 251, above the foot at 289. Check this sum
  // when changing the limit or either height.
  l.altoLinea = pf.lineas <= 20 ? mm(8) : mm(4.4);
  // When the herd has no row its four fields stay blank.
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    campo(p, x, y, mm(70), QStringLiteral("Ganadería"), gan.existe ? gan.nombre : QString());
    campo(p, x + mm(72), y, mm(14), QStringLiteral("Sigla"), gan.existe ? gan.sigla : QString());
    campo(p, x + mm(88), y, mm(60), QStringLiteral("Declarante"), gan.existe ? gan.representante : QString());
    campo(p, x + mm(150), y, mm(40), QStringLiteral("En calidad de"),
          gan.existe ? TextoCapacidad(gan.tipoRepresentante, pf.capacidad) : QString());
    y += mm(11);
    // Both layouts fill 190 mm. With the country the row is 60 + 44 + 40 + 40 and without it 70 +
    // 55 + 61, plus gaps of 2 mm.
    campo(p, x, y, mm(pais ? 60 : 70), QStringLiteral("Finca"), d.NombreFinca);
    if (pais) {
      campo(p, x + mm(62), y, mm(44), QStringLiteral("Municipio"), d.MunicipioFinca);
      campo(p, x + mm(108), y, mm(40), QStringLiteral("Provincia"), d.ProvinciaFinca);
      campo(p, x + mm(150), y, mm(40), QStringLiteral("País"), d.PaisFinca);
    } else {
      campo(p, x + mm(72), y, mm(55), QStringLiteral("Municipio"), d.MunicipioFinca);
      campo(p, x + mm(129), y, mm(61), QStringLiteral("Provincia"), d.ProvinciaFinca);
    }
    y += mm(11);
    campo(p, x, y, mm(40), QStringLiteral("Nacimientos del mes"), core::DameNombreMes(d.mes));
    // A year of 0 means not given and leaves the box empty.
    campo(p, x + mm(42), y, mm(16), QStringLiteral("Año"), d.ano ? QString::number(d.ano) : QString());
    return y + mm(11);
  };
  l.etiquetaLugar = QStringLiteral("Expedido en");
  l.lugar = d.Sitio;
  l.fecha = d.FechaExpedicion;
  l.digitosAnio = pf.digitosAnio;
  l.firmante = gan.existe ? gan.representante : QString();
  return lamina(l, filas);
}

// `animales` is printed as the number declared just as the caller gives it; it is not counted from
// `lineas`, so the two have to be kept in step by the caller.
informe::Documento crGL3(const DatosDocumento& d, const db::Snapshot& lineas, int animales, const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::GL3);
  const QVector<QStringList> filas = filasAnimales(lineas);  // the remarks column left blank
  Lamina l;
  const bool union_ = pf.variante == Variante::Union;
  l.titulo = union_ ? QStringLiteral("GL-3 Registro definitivo") : QStringLiteral("GL-3 Inscripción en el registro definitivo");
  l.codigo = QStringLiteral("GL-3");
  l.nombre = union_ ? QStringLiteral("REGISTRO DEFINITIVO") : QStringLiteral("INSCRIPCIÓN EN EL REGISTRO DEFINITIVO");
  l.columnas = columnasAnimales(mm(60), mm(30));
  // Has no cell in the lines, so rejilla() draws it empty on every line, to be filled in by hand.
  l.columnas.append({QStringLiteral("Observaciones"), mm(34)});
  l.porHoja = pf.lineas;
  l.altoLinea = mm(4.5);
  l.puntos = 8;
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    y = declarante(p, x, y, d);
    campo(p, x, y, mm(14), QStringLiteral("Sigla"), d.sigla);
    campo(p, x + mm(16), y, mm(40), QStringLiteral("Nº de animales declarados"), QString::number(animales));
    return y + mm(12);
  };
  firmadaEnCiudad(l, d, pf);
  return lamina(l, filas);
}

// Builds the notice of removals. Unlike the sheets based on filasAnimales() it makes its own rows,
// as it adds the cause and blanks some cells for lines without an animal record.
informe::Documento crGL4(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::GL4);
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  for (const QVector<QVariant>& f : lineas.filas()) {
    // Without a record in `A_Fichas` the sigla, guarismo and number are left blank, while sex,
    // name, birth date and cause are still printed.
    const bool animal = !v(f, c, "A_Fichas").isEmpty();
    filas << QStringList{QString(),
                         animal ? v(f, c, "Sigla") : QString(),
                         animal ? v(f, c, "GUARISMO") : QString(),
                         v(f, c, "Sexo"),
                         animal ? v(f, c, "numero") : QString(),
                         v(f, c, "Nombre"),
                         v(f, c, "FNacimiento"),
                         v(f, c, "Causa")};
  }
  Lamina l;
  l.titulo = QStringLiteral("GL-4 Parte de baja");
  l.codigo = QStringLiteral("GL-4");
  l.nombre = QStringLiteral("PARTE DE BAJA");
  l.columnas = {
      {QStringLiteral("Nº"), mm(7), 0, Qt::AlignRight},     {QStringLiteral("Sigla"), mm(12), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(11), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(10), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(14), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre"), mm(45)},
      {QStringLiteral("Fecha de nacimiento"), mm(24), 0, Qt::AlignHCenter},
      {QStringLiteral("Causa de la baja"), mm(67)},
  };
  l.porHoja = pf.lineas;
  // The grid keeps a fixed height of 50 × 4.1 = 205 mm however many lines the profile sets: 25
  // lines come out at 8.2 mm each. That takes it from 55 to 260 mm, and the signature box ends at
  // 285, just above the foot.
  l.altoLinea = mm(4.1) * 50 / pf.lineas;
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    y = declarante(p, x, y, d);
    campo(p, x, y, mm(14), QStringLiteral("Sigla"), d.sigla);
    // Only prints the sex given in `d`. The lines are not filtered here, so the caller has to pass
    // animals of that sex alone.
    if (pf.unSexoPorHoja) campo(p, x + mm(16), y, mm(40), QStringLiteral("Sexo de los animales"), d.sexo);
    return y + mm(11);
  };
  l.etiquetaLugar = QStringLiteral("Expedido en");
  l.lugar = d.Sitio;
  l.fecha = d.FechaExpedicion;
  l.digitosAnio = pf.digitosAnio;
  l.firmante = d.ganadero;
  return lamina(l, filas);
}

// Builds the sheet for a partial sale of breeding stock, with the seller's fields on the left and
// the buyer's on the right.
informe::Documento crGL5(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::GL5);
  const QVector<QStringList> filas = filasAnimales(lineas);
  Lamina l;
  l.titulo = QStringLiteral("GL-5 Transacción parcial de reproductores");
  l.codigo = QStringLiteral("GL-5");
  l.nombre = QStringLiteral("TRANSACCION PARCIAL DE REPRODUCTORES");
  l.columnas = columnasAnimales(mm(79), mm(45));
  l.porHoja = pf.lineas;
  l.altoLinea = mm(6);
  l.puntos = 8;
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    rotulo(p, QRectF(x, y, mm(80), mm(4)), QStringLiteral("Ganadería vendedora"), letra(8, true));
    rotulo(p, QRectF(x + mm(92), y, mm(80), mm(4)), QStringLiteral("Ganadería compradora"), letra(8, true));
    y += mm(4);
    // Two blocks side by side: the seller's takes 74 mm from x and the buyer's 98 mm from x + 92.
    // In both, the second row (58 + 2 + 14 and 82 + 2 + 14) ends level with the first.
    campo(p, x, y, mm(74), QStringLiteral("Ganadero"), d.ganadero);
    campo(p, x + mm(92), y, mm(98), QStringLiteral("Comprador"), d.nombreComprador);
    y += mm(11);
    campo(p, x, y, mm(58), QStringLiteral("Ganadería"), d.ganaderia);
    campo(p, x + mm(60), y, mm(14), QStringLiteral("Sigla"), d.sigla);
    campo(p, x + mm(92), y, mm(82), QStringLiteral("Ganadería"), d.ganaderiaCompradora);
    campo(p, x + mm(176), y, mm(14), QStringLiteral("Sigla"), d.siglaCompradora);
    return y + mm(12);
  };
  firmadaEnCiudad(l, d, pf);
  return lamina(l, filas);
}

informe::Documento crSOL3(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::SOL3);
  const QVector<QStringList> filas = filasAnimales(lineas);
  Lamina l;
  l.titulo = QStringLiteral("SOL-3 Solicitud de cartas genealógicas");
  l.codigo = QStringLiteral("SOL-3");
  l.nombre = QStringLiteral("SOLICITUD DE CARTAS GENEALÓGICAS");
  l.columnas = columnasAnimales(mm(84), mm(40));
  l.porHoja = pf.lineas;
  // Tall lines, so the profile's count matters: each extra line moves the signature down 8 mm, and
  // nothing shrinks to make room.
  l.altoLinea = mm(8);
  l.puntos = 8;
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    y = declarante(p, x, y, d);
    campo(p, x, y, mm(14), QStringLiteral("Sigla"), d.sigla);
    return y + mm(12);
  };
  firmadaEnCiudad(l, d, pf);
  return lamina(l, filas);
}

// Builds the request for birth certificates. Its last column is the identification number instead
// of the birth date, which is why it does not share filasAnimales() and columnasAnimales().
informe::Documento crSol4(const DatosDocumento& d, const db::Snapshot& lineas, const Perfil* fila) {
  const Perfil& pf = fila ? *fila : perfil(Variante::Union, Documento::SOL4);
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  for (const QVector<QVariant>& f : lineas.filas())
    filas << QStringList{QString(),          v(f, c, "sigla"),  v(f, c, "Guarismo"), v(f, c, "sexo"),
                         v(f, c, "numero"), v(f, c, "nombre"), v(f, c, "numeroidentificacion")};
  Lamina l;
  l.titulo = QStringLiteral("Solicitud del Certificado de Nacimientos");
  l.codigo = QStringLiteral("SOL-4");
  l.nombre = QStringLiteral("SOLICITUD DE CERTIFICADOS DE NACIMIENTO");
  l.columnas = {
      {QStringLiteral("Nº"), mm(9), 0, Qt::AlignRight},      {QStringLiteral("Sigla"), mm(16), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(12), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(11), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(16), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre"), mm(86)},
      {txtId(), mm(40), 0, Qt::AlignHCenter},
  };
  l.porHoja = pf.lineas;
  l.altoLinea = mm(5);
  l.puntos = 8;
  // Only a sheet with a profile from the caller is padded with blank numbered lines. Without one
  // the grid stops at the last animal, and lamina() holds the signature at its fixed place.
  l.rellenar = fila != nullptr;
  l.mesMinusculas = true;
  l.cabecera = [&](informe::Pagina& p, double x, double y) {
    // Not declarante(), because the capacity comes from `d.tipo` here and the herd's field is cut
    // to 65 mm to fit the sigla in the same row.
    campo(p, x, y, mm(70), QStringLiteral("Declarante"), d.ganadero);
    campo(p, x + mm(72), y, mm(35), QStringLiteral("En calidad de"), d.tipo);
    campo(p, x + mm(109), y, mm(65), QStringLiteral("Ganadería"), d.ganaderia);
    campo(p, x + mm(176), y, mm(14), QStringLiteral("Sigla"), d.sigla);
    return y + mm(12);
  };
  l.etiquetaLugar = QStringLiteral("Expedido en");
  l.lugar = d.ciudad;
  l.fecha = d.fecha;
  l.digitosAnio = pf.digitosAnio;
  l.firmante = d.ganadero;
  return lamina(l, filas);
}

// Draws a single page of the covering report: `pagina` counts from 1 and picks the slice of
// `lineas`, while the foot shows the total for the whole list. A page past the end comes out with
// blank lines only, still numbered in sequence.
informe::Documento crGL1(const DatosDocumento& d, const db::Snapshot& lote, const db::Snapshot& lineas, int pagina) {
  const Perfil& pf = perfil(Variante::Union, Documento::GL1);
  informe::Documento doc(QStringLiteral("GL-1 Parte de cubrición"));
  const double ancho = doc.tamano().width();
  const QVector<ColumnaHoja> columnas = {
      {QStringLiteral("Nº"), mm(9), 0, Qt::AlignRight},      {QStringLiteral("Sigla"), mm(16), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(14), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(12), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(18), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre de la hembra"), mm(112)},
  };
  const int total = PaginasDe(lineas.recordCount(), pf.lineas);
  QVector<QStringList> filas;
  const db::Columnas& c = lineas.columnas();
  // Serves both as the first row of the slice and as the base of the numbering: with 25 lines a
  // page, page 2 starts at row 25 and its first line is number 26.
  const int desde = (pagina - 1) * pf.lineas;
  for (int i = desde; i < desde + pf.lineas && i < lineas.recordCount(); ++i) {
    const QVector<QVariant>& f = lineas.filas()[i];
    filas << QStringList{QString(),          v(f, c, "Sigla"),  v(f, c, "GUARISMOH"), v(f, c, "sexo"),
                         v(f, c, "numeroV"), v(f, c, "Nombre")};
  }
  while (filas.size() < pf.lineas) filas << QStringList();
  informe::Pagina& p = doc.nueva();
  encabezado(p, ancho, QStringLiteral("GL-1"), QStringLiteral("PARTE DE CUBRICIÓN"));
  const double x = mm(10);
  double y = mm(25);
  const db::Columnas& cl = lote.columnas();
  // Without a lot, a row of null values as wide as the column list stands in, so v() can index it
  // in the fields of the sire below.
  const QVector<QVariant> l = lote.vacio() ? QVector<QVariant>(cl.cuenta()) : lote.filas()[0];
  campo(p, x, y, mm(70), QStringLiteral("Ganadero"), d.ganadero);
  campo(p, x + mm(72), y, mm(35), QStringLiteral("En calidad de"), d.Propietario);
  campo(p, x + mm(109), y, mm(56), QStringLiteral("Ganadería"), d.ganaderia);
  campo(p, x + mm(167), y, mm(14), QStringLiteral("Sigla"), d.sigla);
  y += mm(11);
  campo(p, x, y, mm(70), QStringLiteral("Finca"), d.Finca);
  campo(p, x + mm(72), y, mm(55), QStringLiteral("Municipio"), d.Localidad);
  campo(p, x + mm(129), y, mm(52), QStringLiteral("Provincia"), d.Provincia);
  y += mm(11);
  campo(p, x, y, mm(60), QStringLiteral("Semental"), v(l, cl, "Nombre"));
  campo(p, x + mm(62), y, mm(14), QStringLiteral("Sigla"), v(l, cl, "Sigla"));
  campo(p, x + mm(78), y, mm(14), QStringLiteral("Gmo."), v(l, cl, "GUARISMOM"));
  campo(p, x + mm(94), y, mm(14), QStringLiteral("Número"), v(l, cl, "numero"));
  campo(p, x + mm(110), y, mm(35), QStringLiteral("Fecha de entrada"), v(l, cl, "FechaInicio"));
  campo(p, x + mm(147), y, mm(34), QStringLiteral("Fecha de salida"), v(l, cl, "fechafinGL1"));
  y = rejilla(p, x, y + mm(12), mm(3.9), columnas, numera(filas, desde), 7.5);
  firma(p, x, y + mm(2), ancho - mm(20), QStringLiteral("Ciudad"), d.ciudad, d.fecha, pf.digitosAnio, d.ganadero);
  // pie() adds one to the page it gets, so the count from 1 is turned back to a count from zero.
  pie(p, ancho, pagina - 1, total);
  return doc;
}

// One layout serves both requests: SOL-1 when the profile's document says so, SOL-2 for anything
// else. Only the title, the code and the name differ.
informe::Documento crSolicitud(const Perfil& pf, const DatosDocumento& d, const DatosGanaderia& gan) {
  const bool sol1 = pf.documento == Documento::SOL1;
  informe::Documento doc(sol1 ? QStringLiteral("SOL-1 Solicitud de ahijado") : QStringLiteral("SOL-2 Solicitud de herradero"));
  const double ancho = doc.tamano().width();
  informe::Pagina& p = doc.nueva();
  encabezado(p, ancho, sol1 ? QStringLiteral("SOL-1") : QStringLiteral("SOL-2"),
             sol1 ? QStringLiteral("SOLICITUD DE AHIJADO (PREVIO AL HERRADERO)")
                  : QStringLiteral("SOLICITUD DE HERRADERO-AHIJADO"));
  const double x = mm(10);
  double y = mm(27);
  // Captures y by reference and moves it 6 mm down, so the fields that follow a heading need no
  // step of their own.
  auto apartado = [&](const QString& t) {
    rotulo(p, QRectF(x, y, mm(190), mm(5)), t, letra(9, true));
    y += mm(6);
  };
  // The herd's fields stay blank when it has no row.
  auto deGanaderia = [&](const QString& v) { return gan.existe ? v : QString(); };
  apartado(QStringLiteral("Solicitante"));
  campo(p, x, y, mm(70), QStringLiteral("Propietario o representante"), deGanaderia(gan.representante));
  campo(p, x + mm(72), y, mm(35), QStringLiteral("En calidad de"),
        gan.existe ? TextoCapacidad(gan.tipoRepresentante, pf.capacidad) : QString());
  campo(p, x + mm(109), y, mm(81), QStringLiteral("Ganadería"), deGanaderia(gan.nombre));
  y += mm(11);
  campo(p, x, y, mm(14), QStringLiteral("Sigla"), deGanaderia(gan.sigla));
  campo(p, x + mm(16), y, mm(40), QStringLiteral("Teléfono"), deGanaderia(gan.telefono));
  y += mm(14);
  apartado(QStringLiteral("Explotación"));
  campo(p, x, y, mm(70), QStringLiteral("Finca"), d.NombreFinca.toUpper());
  campo(p, x + mm(72), y, mm(55), QStringLiteral("Localidad"), d.Localidad.toUpper());
  campo(p, x + mm(129), y, mm(61), QStringLiteral("Provincia"), d.Provincia.toUpper());
  y += mm(11);
  campo(p, x, y, mm(40), QStringLiteral("Teléfono de la finca"), d.TelefFinca);
  y += mm(11);
  // Drawn piece by piece because campo() has a fixed box of 6 mm for one line. This one is 18 mm
  // high and its text starts at the top and wraps. Label and box take 21.5 mm of the 26 stepped
  // below.
  rotulo(p, QRectF(x, y, mm(190), mm(3.5)), QStringLiteral("Datos de acceso"), letra(6.5), Qt::AlignLeft | Qt::AlignBottom);
  caja(p, QRectF(x, y + mm(3.5), mm(190), mm(18)));
  texto(p, QRectF(x + mm(1), y + mm(4), mm(188), mm(17)), deGanaderia(gan.datosAcceso), letra(9),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  y += mm(26);
  apartado(QStringLiteral("Animales"));
  campo(p, x, y, mm(30), QStringLiteral("Nº de machos"), QString::number(d.numMachos));
  campo(p, x + mm(32), y, mm(30), QStringLiteral("Nº de hembras"), QString::number(d.numHembras));
  y += mm(14);
  // Draws a heading and a row for a planned visit. An invalid date leaves day and month blank. The
  // year is asked for with 4 digits whatever the profile says, unlike the one beside the
  // signature.
  auto visita = [&](const QString& t, const QDate& f, const QString& hora) {
    apartado(t);
    campo(p, x, y, mm(10), QStringLiteral("Día"), f.isValid() ? QString::number(f.day()) : QString());
    campo(p, x + mm(11), y, mm(30), QStringLiteral("Mes"), f.isValid() ? core::DameNombreMes(f.month()) : QString());
    campo(p, x + mm(42), y, mm(14), QStringLiteral("Año"), Anio(f, 4));
    campo(p, x + mm(62), y, mm(18), QStringLiteral("Hora"), hora);
    // The time must begin with a two-digit hour: "09:30" gives 9. An empty text, or one like
    // "9:30" whose first two characters are not a number, converts to 0, and the slot is looked up
    // for that.
    campo(p, x + mm(82), y, mm(30), QStringLiteral("Franja horaria"), DameFranjaHoraria(hora.left(2).toInt()));
    y += mm(14);
  };
  visita(QStringLiteral("Fecha prevista"), d.fechaPrevista, d.HoraPrevista);
  visita(QStringLiteral("Fecha de reserva"), d.fechaReserva, d.HoraReserva);
  firma(p, x, y + mm(4), ancho - mm(20), QStringLiteral("Expedido en"), d.ciudad.toUpper(), d.FechaExpedicion,
        pf.digitosAnio, deGanaderia(gan.representante));
  return doc;
}

}  // namespace herdbook

namespace herdbook {

// Gives the rows of `lineas` that go on a page, in printing order. The slice is cut before
// sorting, so the order changes within a page but no row moves to another. `pagina` counts from 1,
// and a page past the end gives an empty list.
QVector<int> FilasPaginaLG1(const db::Snapshot& lineas, int pagina, int porHoja) {
  QVector<int> filas;
  for (int i = (pagina - 1) * porHoja; i < pagina * porHoja && i < lineas.recordCount(); ++i) filas << i;
  if (pagina == 1) return filas;  // the first page keeps the ranking
  const db::Columnas& c = lineas.columnas();
  auto clave = [&](int i) {
    const QVector<QVariant>& f = lineas.filas()[i];
    return std::tuple(v(f, c, "GUARISMO2"), v(f, c, "sexo"), db::val(v(f, c, "numeroV")));
  };
  // Descending by GUARISMO2, then sex, then number; rows equal in all three keep the order of the
  // snapshot. The first two compare as text, so "9" comes before "10", while the number goes
  // through db::val().
  std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) { return clave(a) > clave(b); });
  return filas;
}

// Draws one page of the covering report in a fuller layout than crGL1: it adds coat codes,
// telephones and the brand image, takes the profile from the caller, and orders the lines through
// FilasPaginaLG1().
informe::Documento crLG1(const Perfil& pf, const DatosDocumento& d, const db::Snapshot& lote,
                         const db::Snapshot& lineas, int pagina) {
  informe::Documento doc(QStringLiteral("GL-1 Parte de cubrición"));
  const double ancho = doc.tamano().width();
  const int total = PaginasDe(lineas.recordCount(), pf.lineas);
  const QVector<int> indices = FilasPaginaLG1(lineas, pagina, pf.lineas);
  const db::Columnas& c = lineas.columnas();
  const db::Columnas& cl = lote.columnas();
  const QVector<QVariant> l = lote.vacio() ? QVector<QVariant>(cl.cuenta()) : lote.filas()[0];
  // The coat codes of the sire and of the page's cows, the catalogue read once.
  QStringList resenas{v(l, cl, "resenaM")};
  // One entry is added for each row, even an empty one for a row without name or sex. Skipping it
  // would shift the codes of the cows after it.
  for (int i : indices) {
    const QVector<QVariant>& f = lineas.filas()[i];
    resenas << (v(f, c, "Nombre").isEmpty() && v(f, c, "sexo").isEmpty() ? QString() : v(f, c, "resena"));
  }
  const QStringList codigos = animals::DameCodigosResenas(resenas);
  QVector<QStringList> filas;
  // Entry 0 of `codigos` is the sire's, so the cow at place k on the page has k + 1.
  for (int k = 0; k < indices.size(); ++k) {
    const QVector<QVariant>& f = lineas.filas()[indices[k]];
    filas << QStringList{QString(),          v(f, c, "Sigla"),  v(f, c, "GUARISMOH"), v(f, c, "sexo"),
                         v(f, c, "numeroV"), v(f, c, "Nombre"), codigos[k + 1]};
  }
  while (filas.size() < pf.lineas) filas << QStringList();

  informe::Pagina& p = doc.nueva();
  double y = mm(8);
  if (pf.variante == Variante::Asociacion) {
    // The association's name and standing head its sheet.
    rotulo(p, QRectF(mm(10), y, ancho - mm(20), mm(5)), QStringLiteral("ASOCIACIÓN DE CRIADORES"), letra(10, true),
           Qt::AlignHCenter | Qt::AlignVCenter);
    rotulo(p, QRectF(mm(10), y + mm(5), ancho - mm(20), mm(4)),
           QStringLiteral("ASOCIACIÓN DE CRIADORES DE RAZA PURA OFICIALMENTE RECONOCIDA"), letra(7),
           Qt::AlignHCenter | Qt::AlignVCenter);
    y += mm(10);
  }
  // How far the association's heading pushes the sheet down: 10 mm with it, 0 without. It is added
  // to the top of the fields and partly or wholly taken back in the grid's line height.
  const double corrimiento = y - mm(8);
  encabezado(p, ancho, QStringLiteral("GL-1"), QStringLiteral("PARTE DE CUBRICIÓN"), y, mm(12));
  const double x = mm(10);
  y = mm(23) + corrimiento;
  campo(p, x, y, mm(62), QStringLiteral("Ganadero"), d.ganadero);
  campo(p, x + mm(64), y, mm(32), QStringLiteral("En calidad de"), d.Propietario);
  campo(p, x + mm(98), y, mm(66), QStringLiteral("Ganadería"), d.ganaderia);
  campo(p, x + mm(166), y, mm(14), QStringLiteral("Sigla"), d.sigla);
  y += mm(10);
  campo(p, x, y, mm(62), QStringLiteral("Finca"), d.Finca);
  campo(p, x + mm(64), y, mm(50), QStringLiteral("Municipio"), d.Localidad);
  campo(p, x + mm(116), y, mm(64), QStringLiteral("Provincia"), d.Provincia);
  y += mm(10);
  campo(p, x, y, mm(40), QStringLiteral("Teléf. Casa"), d.TelefonoCasa);
  campo(p, x + mm(42), y, mm(40), QStringLiteral("Teléf. Finca"), d.TelefonoFinca);
  cajasFecha(p, x + mm(84), y, Dia(d.fecha), Mes(d.fecha), Anio(d.fecha, pf.digitosAnio));
  campo(p, x + mm(142), y, mm(48), QStringLiteral("En"), d.ciudad);
  y += mm(10);
  // The sire with its coat codes and its brand.
  const QRectF hierro(x + mm(162), y + mm(3.5), mm(28), mm(16.5));
  campo(p, x, y, mm(60), QStringLiteral("Semental"), v(l, cl, "Nombre"));
  campo(p, x + mm(62), y, mm(14), QStringLiteral("Sigla"), v(l, cl, "Sigla"));
  campo(p, x + mm(78), y, mm(14), QStringLiteral("Gmo."), v(l, cl, "GUARISMOM"));
  campo(p, x + mm(94), y, mm(14), QStringLiteral("Número"), v(l, cl, "numero"));
  campo(p, x + mm(110), y, mm(22), QStringLiteral("F. entrada"), v(l, cl, "FechaInicio"));
  campo(p, x + mm(134), y, mm(22), QStringLiteral("F. salida"), v(l, cl, "fechafinGL1"));
  campo(p, x, y + mm(10), mm(156), QStringLiteral("Reseña del semental"), codigos[0]);
  // The brand's box stands at the right of both rows of the sire's fields: it is 28 mm wide from x
  // + 162 and ends 20 mm below the first row's top, 2 mm above the grid.
  caja(p, hierro);
  rotulo(p, QRectF(hierro.left(), hierro.top() - mm(3.5), hierro.width(), mm(3.5)), QStringLiteral("Hierro"),
         letra(6.5), Qt::AlignLeft | Qt::AlignBottom);  // beside the sire, below the place of issue
  const QString sigla = v(l, cl, "Sigla");
  // The image is looked up by the sire's sigla, in the DivHie folder under the program's: a sigla
  // "AB" asks for AB_h.bmp. It is set in 0.5 mm from the frame. Without a sigla, or when no image
  // comes back, only the empty frame is printed.
  if (!sigla.isEmpty()) {
    informe::Elemento e;
    e.tipo = informe::Elemento::Tipo::Imagen;
    e.rect = hierro.adjusted(mm(0.5), mm(0.5), -mm(0.5), -mm(0.5));
    e.imagen = informe::imagenParaCaja(archivos::carpetaPrograma() + QStringLiteral("/DivHie"),
                                       sigla + QStringLiteral("_h.bmp"), e.rect.size());
    if (!e.imagen.isNull()) p.elementos << e;
  }
  const QVector<ColumnaHoja> columnas = {
      {QStringLiteral("Nº"), mm(9), 0, Qt::AlignRight},      {QStringLiteral("Sigla"), mm(14), 0, Qt::AlignHCenter},
      {QStringLiteral("Gmo."), mm(12), 0, Qt::AlignHCenter}, {QStringLiteral("Sexo"), mm(10), 0, Qt::AlignHCenter},
      {QStringLiteral("Número"), mm(15), 0, Qt::AlignHCenter}, {QStringLiteral("Nombre de la hembra"), mm(70)},
      {QStringLiteral("Reseña"), mm(60)},
  };
  // Under the association's heading each line loses 10 / 50 = 0.2 mm, from 3.7 to 3.5. Over 50
  // lines that recovers the whole 10 mm, so the signature falls where it does on the other sheets;
  // with fewer lines it ends a little lower. Numbering comes after sorting, so it runs in sequence
  // down the page.
  y = rejilla(p, x, y + mm(22), mm(3.7) - corrimiento / 50, columnas,
              numera(filas, (pagina - 1) * pf.lineas), 7);
  firma(p, x, y + mm(2), ancho - mm(20), QStringLiteral("Ciudad"), d.ciudad, d.fecha, pf.digitosAnio, d.ganadero);
  pie(p, ancho, pagina - 1, total);
  return doc;
}

}  // namespace herdbook
