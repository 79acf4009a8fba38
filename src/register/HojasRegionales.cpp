/*
 * Builds the farm register sheets of several regions and draws them filled with rows. Each
 * region's function puts together a FormularioHoja: title, notes, line count and columns, where a
 * column carries its heading, its relative width and a small function that reads its text from the
 * current row. DibujaHojas walks the snapshot once, opens a sheet through dibujaFormulario
 * whenever one is needed, and hands each cell to celda. The region functions touch no data; they
 * only name the fields, so the query behind the snapshot must give its columns those names. Blank
 * forms take the same path with a snapshot that has no rows.
 */
#include "register/HojasRegionales.h"

#include "core/Mensajes.h"
#include "ui/TrazoHoja.h"

namespace registro {

using informe::mm;

namespace {

const QColor kSombra(225, 225, 225);

namespace trazo = ui::trazo;
using trazo::caja;

// A cell's text at the form's size; a long one wraps when the line has the
// room, else it takes a smaller size. `rapida` measures at the form's size:
// a text its sum of advances fits fits drawn as well.
void celda(informe::Pagina& p, const QRectF& r, const QString& t, bool centrada, informe::MedidaRapida& rapida) {
  if (t.isEmpty()) return;
  const QRectF dentro = r.adjusted(mm(0.7), 0, -mm(0.7), 0);
  const int alineacion = Qt::AlignVCenter | (centrada ? Qt::AlignHCenter : Qt::AlignLeft);
  informe::Fuente f;
  // Must equal the size of the font that DibujaHojas gives to `rapida`; with another size the
  // quick measure would judge a different text width from the one drawn.
  f.puntos = 8;
  // The cheap measure goes first, so the exact one runs only for texts that look too wide. The sum
  // of advances may overstate the width, and in that case the exact measure keeps the text at 8
  // points.
  if (rapida.ancho(t) > dentro.width() && informe::ancho(t, f) > dentro.width()) {
    f.puntos = 7;
    if (t.contains(QLatin1Char(' ')) && informe::alto(t, f, dentro.width()) <= dentro.height()) {
      trazo::valor(p, dentro, t, f, alineacion, true);
      return;
    }
    while (f.puntos > 5 && informe::ancho(t, f) > dentro.width()) f.puntos -= 0.5;
  }
  trazo::valor(p, dentro, t, f, alineacion);
}

// The fixed parts of one sheet: title, farm and sheet boxes, headings and
// the ruled lines. Gives the rectangles of the lines.
QVector<QRectF> dibujaFormulario(informe::Pagina& p, const FormularioHoja& f, const QSizeF& tam,
                                 const QString& numExplotacion, const QString& hoja, QVector<double>& anchos) {
  const double izq = mm(10), der = tam.width() - mm(10), arriba = mm(10), abajo = tam.height() - mm(10);
  const double ancho = der - izq;
  informe::Fuente titulo;
  titulo.puntos = 12;
  titulo.negrita = true;
  informe::Fuente nota;
  nota.puntos = 7.5;
  informe::Fuente rotulo;
  rotulo.puntos = 7;
  rotulo.negrita = true;
  informe::Fuente valor;
  valor.puntos = 11;
  valor.negrita = true;

  // Farm number at the left, sheet number at the right, title between them.
  const double anchoCentro = ancho - mm(62) - mm(32) - mm(6) - mm(4);
  // The notes are measured before any box is drawn, since all three header boxes take their
  // height. anchoCentro has to stay equal to the middle box's width less 2 mm at each side: on a
  // sheet 297 mm wide, 277 mm lie between the margins, the middle box gets 277 - 62 - 32 - 6 = 177
  // mm and the notes 173 mm.
  double altoNotas = 0;
  for (const QString& n : f.notas) altoNotas += informe::alto(n, nota, anchoCentro) + mm(0.5);
  // The 16 mm are the 13 mm above the first note, which hold the title, and 3 mm left free below
  // the last one. If the start of the notes moves, this figure must move with it.
  const double altoCabecera = mm(16) + altoNotas;
  const QRectF finca(izq, arriba, mm(62), altoCabecera);
  const QRectF numHoja(der - mm(32), arriba, mm(32), altoCabecera);
  caja(p, finca, 12);
  caja(p, numHoja, 12);
  trazo::rotulo(p, QRectF(finca.left(), finca.top() + mm(1), finca.width(), mm(4)),
        QStringLiteral("CÓDIGO DE LA EXPLOTACIÓN"), rotulo, Qt::AlignCenter);
  trazo::valor(p, QRectF(finca.left(), finca.top() + mm(5), finca.width(), finca.height() - mm(6)), numExplotacion,
               valor, Qt::AlignCenter);
  trazo::rotulo(p, QRectF(numHoja.left(), numHoja.top() + mm(1), numHoja.width(), mm(4)), QStringLiteral("HOJA Nº"), rotulo, Qt::AlignCenter);
  trazo::valor(p, QRectF(numHoja.left(), numHoja.top() + mm(5), numHoja.width(), numHoja.height() - mm(6)), hoja,
               valor, Qt::AlignCenter);
  const QRectF centro(finca.right() + mm(3), arriba, numHoja.left() - finca.right() - mm(6), altoCabecera);
  caja(p, centro, 20);
  trazo::rotulo(p, QRectF(centro.left() + mm(2), centro.top() + mm(2), centro.width() - mm(4), mm(11)), f.titulo, titulo,
        Qt::AlignCenter, true);
  double yNota = centro.top() + mm(13);
  for (const QString& n : f.notas) {
    // The same sum as in the measuring loop above, with the same width and the same 0.5 mm gap; if
    // the two differ, the notes no longer end inside the box.
    const double h = informe::alto(n, nota, anchoCentro) + mm(0.5);
    trazo::rotulo(p, QRectF(centro.left() + mm(2), yNota, anchoCentro, h), n, nota, Qt::AlignHCenter | Qt::AlignTop, true);
    yNota += h;
  }

  // Column widths in proportion.
  double total = 0;
  // The widths of a form are shares, not millimetres, and need not add up to a round figure. In
  // crMadrid they add up to 104, so a column of 14 takes 14/104 of the printable width, about 37
  // mm out of 277. Adding a column narrows all the others.
  for (const ColumnaHoja& c : f.columnas) total += c.ancho;
  anchos.clear();
  for (const ColumnaHoja& c : f.columnas) anchos << ancho * c.ancho / total;

  // One grouped column is enough to add the 5 mm group row for the whole sheet. A column without a
  // group then gets a heading box 15 mm high that covers both rows, so the bottoms of all headings
  // meet the first ruled line.
  bool hayGrupos = false;
  for (const ColumnaHoja& c : f.columnas) hayGrupos = hayGrupos || !c.grupo.isEmpty();
  const double top = arriba + altoCabecera + mm(4);
  const double altoGrupo = hayGrupos ? mm(5) : 0;
  const double altoTitulo = mm(10);
  double x = izq;
  for (int i = 0; i < f.columnas.size(); ++i) {
    const ColumnaHoja& c = f.columnas[i];
    if (c.grupo.isEmpty()) {
      const QRectF r(x, top, anchos[i], altoGrupo + altoTitulo);
      caja(p, r, 12, kSombra);
      trazo::rotulo(p, r.adjusted(mm(0.5), 0, -mm(0.5), 0), c.titulo, rotulo, Qt::AlignCenter, true);
    } else {
      // A group heading is drawn once, at the first column of a run with the same group text, and
      // is as wide as the run. Only neighbours merge: columns of one group separated by another
      // column would get two headings.
      if (i == 0 || f.columnas[i - 1].grupo != c.grupo) {
        double w = 0;
        for (int j = i; j < f.columnas.size() && f.columnas[j].grupo == c.grupo; ++j) w += anchos[j];
        const QRectF g(x, top, w, altoGrupo);
        caja(p, g, 12, kSombra);
        trazo::rotulo(p, g, c.grupo, rotulo, Qt::AlignCenter);
      }
      const QRectF r(x, top + altoGrupo, anchos[i], altoTitulo);
      caja(p, r, 12, kSombra);
      trazo::rotulo(p, r.adjusted(mm(0.5), 0, -mm(0.5), 0), c.titulo, rotulo, Qt::AlignCenter, true);
    }
    x += anchos[i];
  }

  // The ruled lines, blank ones kept.
  const double y0 = top + altoGrupo + altoTitulo;
  // The lines share the remaining height equally, so a form with fewer lines gets taller ones and
  // more room for wrapped text. Each top is computed from y0 rather than added up, which keeps
  // rounding from building up down the sheet.
  const double alto = (abajo - y0) / std::max(1, f.lineas);
  QVector<QRectF> lineas;
  for (int l = 0; l < f.lineas; ++l) {
    double xc = izq;
    for (double w : anchos) {
      caja(p, QRectF(xc, y0 + l * alto, w, alto), 8);
      xc += w;
    }
    lineas << QRectF(izq, y0 + l * alto, ancho, alto);
  }
  return lineas;
}

}  // namespace

// Lays out the rows in the order of the snapshot, one per ruled line, and leaves the snapshot at
// its end. There are two ways of numbering: with datos.hojaFila each row says which sheet it
// belongs to; without it sheets are filled to the last line and numbered by the document. The form
// must have at least one line, because a row is written on lineas[linea] right after a sheet is
// opened.
informe::Documento DibujaHojas(const FormularioHoja& f, db::Snapshot& filas, const DatosHoja& datos) {
  informe::Documento d(f.titulo, f.apaisado);
  // Set before the first call to d.hoja(), which supplies the number of each new sheet when the
  // rows do not bring their own.
  d.desplazamientoHojas = datos.ultimaHoja;
  QVector<double> anchos;
  QVector<QRectF> lineas;
  int linea = 0;
  QVariant hojaActual;
  informe::Fuente normal;
  normal.puntos = 8;
  informe::MedidaRapida rapida(normal);
  // Replaces the line rectangles and the column widths together and goes back to the first line,
  // so the three never belong to different sheets. With datos.enBlanco the number box stays empty
  // whatever `n` is.
  auto nueva = [&](qint32 n) {
    lineas = dibujaFormulario(d.nueva(), f, d.tamano(), datos.numExplotacion,
                              datos.enBlanco ? QString() : QString::number(n), anchos);
    linea = 0;
  };
  for (filas.moveFirst(); !filas.eof(); filas.moveNext()) {
    if (datos.hojaFila) {
      const QVariant h = datos.hojaFila(filas);
      // The count is tested first because hojaActual starts as an invalid value, which a null
      // sheet number could equal. The rows must come grouped by sheet: 3, 3, 4 gives two sheets,
      // but 3, 4, 3 gives three. When one sheet number has more rows than lines, the rest continue
      // on another sheet with the same number, so no row is dropped.
      if (d.cuenta() == 0 || h != hojaActual || linea >= lineas.size()) {
        hojaActual = h;
        nueva(static_cast<qint32>(h.toLongLong()));
      }
    } else if (d.cuenta() == 0 || linea >= lineas.size()) {
      // The number is asked for before the sheet is added, hence the count plus one.
      nueva(d.hoja(d.cuenta() + 1));
    }
    double x = lineas[linea].left();
    for (int i = 0; i < f.columnas.size(); ++i) {
      // The last page is always the one being filled, since `nueva` adds it just before its first
      // row. A column without a reader function gives an empty cell, which is how a heading can be
      // printed with nothing under it.
      celda(d.paginas.last(), QRectF(x, lineas[linea].top(), anchos[i], lineas[linea].height()),
            f.columnas[i].valor ? f.columnas[i].valor(filas) : QString(), f.columnas[i].centrada, rapida);
      x += anchos[i];
    }
    ++linea;
  }
  // With no rows one sheet still comes out, with its headings and empty lines. Its number is 0
  // when the rows were to bring the numbers, as there is no row to ask, and otherwise the first
  // number of the document.
  if (d.cuenta() == 0) nueva(datos.hojaFila ? 0 : d.hoja(1));
  return d;
}

// The field is looked for when the cell is drawn, not when the form is built; a snapshot that
// lacks it leaves the column empty, so one form can serve queries with different fields. The
// lambda keeps its own copy of the name because it outlives this call.
ColumnaHoja columnaTexto(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  return {grupo, titulo, ancho, [campo](const db::Snapshot& s) {
            return s.tieneCampo(campo) ? core::TextoDeValor(s.campo(campo)) : QString();
          }};
}

// Same rule as columnaTexto for a missing field, but the value goes through informe::fecha; a date
// field passed to columnaTexto would be printed with the general text conversion instead.
ColumnaHoja columnaFecha(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  return {grupo, titulo, ancho, [campo](const db::Snapshot& s) {
            return s.tieneCampo(campo) ? informe::fecha(s.campo(campo)) : QString();
          }};
}

ColumnaHoja columnaCentrada(const QString& grupo, const QString& titulo, double ancho, const QString& campo) {
  ColumnaHoja c = columnaTexto(grupo, titulo, ancho, campo);
  c.centrada = true;
  return c;
}

namespace {

// These texts are both what is printed and the key by which dibujaFormulario joins neighbouring
// columns, so columns meant to share a heading should use the same constant. They are built at
// program start, so the form functions must not be called from the static initialisers of another
// source file, whose order is not fixed.
const QString kMovimiento = QStringLiteral("MOVIMIENTO");
const QString kAnimal = QStringLiteral("IDENTIFICACIÓN DEL ANIMAL");
const QString kCenso = QStringLiteral("CENSO");

// The empty group makes its heading span both heading rows.
ColumnaHoja fecha() { return columnaFecha({}, QStringLiteral("Fecha"), 9, QStringLiteral("FechaAltaBaja")); }

// Direction, cause, the other farm and the guide number of an entry.
QVector<ColumnaHoja> movimiento(const QString& grupo = kMovimiento) {
  return {columnaCentrada(grupo, QStringLiteral("Alta / Baja"), 7, QStringLiteral("AltaBaja")),
          columnaTexto(grupo, QStringLiteral("Causa"), 14, QStringLiteral("Causa")),
          columnaTexto(grupo, QStringLiteral("Explotación de procedencia o destino"), 15,
                       QStringLiteral("CodigoProcenDest")),
          columnaTexto(grupo, QStringLiteral("Nº de guía"), 12, QStringLiteral("NumeroGuia"))};
}

// Identification, birth, sex and breed of the entry's animal.
QVector<ColumnaHoja> animal(const QString& raza = QStringLiteral("Abrevia"), bool conSexo = true) {
  QVector<ColumnaHoja> c{
      columnaTexto(kAnimal, QStringLiteral("Nº de identificación"), 14, QStringLiteral("NumeroIdentificacion")),
      columnaFecha(kAnimal, QStringLiteral("Fecha de nacimiento"), 9, QStringLiteral("FechaNacimiento"))};
  if (conSexo) c << columnaCentrada(kAnimal, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo"));
  c << columnaTexto(kAnimal, QStringLiteral("Raza"), raza == QLatin1String("Descripcion") ? 10 : 7, raza);
  return c;
}

QVector<ColumnaHoja> censo() {
  return {columnaCentrada(kCenso, QStringLiteral("Machos"), 6, QStringLiteral("BalanceM")),
          columnaCentrada(kCenso, QStringLiteral("Hembras"), 6, QStringLiteral("BalanceH"))};
}

// The animal's code, printed only when asked for.
ColumnaHoja codigo(const QString& campo, bool mostrar) {
  ColumnaHoja c{kAnimal, QStringLiteral("Código genealógico"), 11, {}};
  if (mostrar) c.valor = [campo](const db::Snapshot& s) { return core::TextoDeValor(s.campo(campo)); };
  return c;
}

}  // namespace

FormularioHoja crMadrid() {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE LA EXPLOTACIÓN");
  f.notas = {QStringLiteral("Altas y bajas de animales de la especie bovina")};
  // The date is wrapped in a vector so that + joins lists; the order of the terms is the order of
  // the columns on paper.
  f.columnas = QVector<ColumnaHoja>{fecha()} + movimiento() + animal() + censo();
  return f;
}

// Entries and exits have separate pairs of columns, the exits read from the fields ending in
// _negativo. The headings repeat "Machos" and "Hembras", and only the group above tells them
// apart, so the three pairs must keep their groups.
FormularioHoja crBalanceMadrid() {
  FormularioHoja f;
  f.titulo = QStringLiteral("HOJA DE BALANCE DEL LIBRO DE REGISTRO");
  f.notas = {QStringLiteral("Entradas y salidas de machos y hembras por hoja y fecha")};
  const QString alt = QStringLiteral("ALTAS");
  const QString baj = QStringLiteral("BAJAS");
  f.columnas = {
      columnaCentrada({}, QStringLiteral("Hoja"), 6, QStringLiteral("Hoja")),
      columnaFecha({}, QStringLiteral("Fecha"), 10, QStringLiteral("FechaAltaBaja")),
      columnaCentrada(alt, QStringLiteral("Machos"), 8, QStringLiteral("NMachos")),
      columnaCentrada(alt, QStringLiteral("Hembras"), 8, QStringLiteral("NHembras")),
      columnaCentrada(baj, QStringLiteral("Machos"), 8, QStringLiteral("NMachos_negativo")),
      columnaCentrada(baj, QStringLiteral("Hembras"), 8, QStringLiteral("NHembras_negativo")),
      columnaCentrada(kCenso, QStringLiteral("Machos"), 8, QStringLiteral("BalanceM")),
      columnaCentrada(kCenso, QStringLiteral("Hembras"), 8, QStringLiteral("BalanceH")),
  };
  return f;
}

QString TituloActualizacionAndalucia(bool reproductores) {
  return reproductores ? QStringLiteral("HOJA DE ACTUALIZACIÓN DE ANIMALES REPRODUCTORES Y RECRÍA DE NOVILLAS")
                       : QStringLiteral("HOJA DE ACTUALIZACIÓN DE ANIMALES NO REPRODUCTORES");
}

// The columns of the Andalucía update sheets, filled and blank.
static QVector<ColumnaHoja> columnasActualizacionAndalucia(const QString& campoCodigo, bool mostrar) {
  QVector<ColumnaHoja> c{fecha()};
  c << columnaTexto(kAnimal, QStringLiteral("Nº de identificación"), 14, QStringLiteral("NumeroIdentificacion"))
    << codigo(campoCodigo, mostrar)
    << columnaFecha(kAnimal, QStringLiteral("Fecha de nacimiento"), 9, QStringLiteral("FechaNacimiento"))
    << columnaCentrada(kAnimal, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo"))
    << columnaTexto(kAnimal, QStringLiteral("Raza"), 6, QStringLiteral("Abrevia"))
    << columnaTexto(kAnimal, QStringLiteral("Identificación de la madre"), 14, QStringLiteral("IdenMadre"));
  c += movimiento();
  c << columnaTexto({}, QStringLiteral("Recrotalación"), 11, QStringLiteral("recrotalacion"));
  return c;
}

// `reproductores` only chooses the title. Picking the animals of that class is up to whoever fills
// the snapshot, here and in the other forms that take the flag.
FormularioHoja crAndaluciaNuevo(bool reproductores, bool mostrar) {
  FormularioHoja f;
  f.titulo = TituloActualizacionAndalucia(reproductores);
  f.notas = {QStringLiteral("Libro de registro de explotación ganadera")};
  f.columnas = columnasActualizacionAndalucia(QStringLiteral("cg"), mostrar);
  return f;
}

FormularioHoja crAndalucia(bool reproductores, bool codigoGenealogico) {
  FormularioHoja f;
  f.titulo = reproductores ? QStringLiteral("ACTUALIZACIÓN DE REPRODUCTORES")
                           : QStringLiteral("ACTUALIZACIÓN DE NO REPRODUCTORES");
  f.notas = {reproductores ? QStringLiteral("Libro de reproductores y recría de novillas")
                           : QStringLiteral("Libro de animales no reproductores")};
  f.columnas = columnasActualizacionAndalucia(QStringLiteral("cg"), codigoGenealogico);
  // Given a vector, << appends each of its columns, here the two of the census.
  f.columnas << censo();
  return f;
}

QString TituloBalanceAndalucia(bool reproductores) {
  return reproductores ? QStringLiteral("HOJA DE BALANCE DEL CENSO DE ANIMALES REPRODUCTORES Y RECRIA DE NOVILLAS")
                       : QStringLiteral("HOJA DE BALANCE DEL CENSO DE ANIMALES NO REPRODUCTORES");
}

FormularioHoja crBalanceAndalucia(bool reproductores) {
  FormularioHoja f;
  f.titulo = TituloBalanceAndalucia(reproductores);
  f.notas = {QStringLiteral("Nacimientos y muertes por meses; las demás altas y bajas por fecha, causa y guía")};
  // One pair of columns serves both directions, unlike crBalanceMadrid: the values are printed as
  // they come, so the sign that the heading announces has to be in NMachos and NHembras already.
  const QString netos = QStringLiteral("ALTAS (+) Y BAJAS (-)");
  f.columnas = {fecha(),
                columnaCentrada(kMovimiento, QStringLiteral("Alta / Baja"), 7, QStringLiteral("AltaBaja")),
                columnaTexto(kMovimiento, QStringLiteral("Causa"), 16, QStringLiteral("Causa")),
                columnaTexto(kMovimiento, QStringLiteral("Nº de guía"), 14, QStringLiteral("NumeroGuia")),
                columnaCentrada(netos, QStringLiteral("Machos"), 8, QStringLiteral("NMachos")),
                columnaCentrada(netos, QStringLiteral("Hembras"), 8, QStringLiteral("NHembras"))};
  f.columnas << censo();
  return f;
}

// Any selection other than males or breeding females falls into the last branch. The "(6)" at the
// start of the first note refers to the "(6)" in the heading of the last column, so the two must
// be changed together.
FormularioHoja CrCastillaLeon(Seleccion s) {
  FormularioHoja f;
  if (s == Seleccion::Machos) {
    f.titulo = QStringLiteral("HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE MACHOS");
    f.notas = {QStringLiteral("(6) Se actualizará el número de machos, después de cada anotación."),
               QStringLiteral("NOTA: En la fecha de apertura del libro se anotarán como Alta todos los machos "
                              "existentes en la explotación.")};
  } else if (s == Seleccion::HembrasReproductoras) {
    f.titulo = QStringLiteral("HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE HEMBRAS REPRODUCTORAS");
    f.notas = {QStringLiteral("(6) Se actualizará el número de hembras reproductoras, después de cada anotación"),
               QStringLiteral("NOTA: En la fecha de apertura del libro se anotarán como Altas todas las "
                              "reproductoras presentes en la explotción."),
               QStringLiteral("Las hembras con destino a reposición en la propia explotación se darán de Alta en la "
                              "fecha del primer parto.")};
  } else {
    f.titulo = QStringLiteral("HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE HEMBRAS NO REPRODUCTORAS");
    f.notas = {QStringLiteral("(6) Se actualizará el número de hembras no reproductoras, después de cada anotación"),
               QStringLiteral("NOTA: En la fecha de apertura del libro se anotarán como Altas todas las hembras no "
                              "reproductoras presentes en la explotación."),
               QStringLiteral("Las hembras con destino a reposición en la propia explotación se darán de Baja en la "
                              "fecha del primer parto.")};
  }
  // Chooses the heading and the field of the count together. Both female selections read BalanceH,
  // so the rows must bring the count of the right class of females in that field.
  const bool machos = s == Seleccion::Machos;
  f.columnas = QVector<ColumnaHoja>{fecha()} + movimiento() + animal(QStringLiteral("Abrevia"), false);
  f.columnas << columnaCentrada({}, machos ? QStringLiteral("(6) Nº de machos") : QStringLiteral("(6) Nº de hembras"),
                                9, machos ? QStringLiteral("BalanceM") : QStringLiteral("BalanceH"));
  return f;
}

QString TituloCastillaMancha(bool reproductores) {
  return reproductores ? QStringLiteral("REPRODUCTORES") : QStringLiteral("NO REPRODUCTORES");
}

FormularioHoja crBalanceCastillaMancha(bool reproductores) {
  FormularioHoja f;
  f.titulo = QStringLiteral("HOJA DE BALANCE");
  f.notas = {TituloCastillaMancha(reproductores)};
  // This sheet leaves out the animal's group and keeps only the sex, without a group, between the
  // movement and the census.
  f.columnas = QVector<ColumnaHoja>{fecha()} + movimiento();
  f.columnas << columnaCentrada({}, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo"));
  f.columnas += censo();
  return f;
}

FormularioHoja crCastillaManchaEjemplares(bool reproductores) {
  FormularioHoja f;
  f.titulo = QStringLiteral("HOJA DE ACTUALIZACIÓN");
  f.notas = {TituloCastillaMancha(reproductores)};
  f.columnas = QVector<ColumnaHoja>{fecha()} + movimiento() + animal() + censo();
  return f;
}

FormularioHoja crMurcia() {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE LA EXPLOTACIÓN");
  f.notas = {QStringLiteral("Altas y bajas de reproductores y demás animales, con el censo tras cada anotación")};
  // The breed is read from "Descripcion" here, which brings the total of the shares to 107 instead
  // of the 104 of crMadrid and makes the other columns slightly narrower.
  f.columnas = QVector<ColumnaHoja>{fecha()} + movimiento() + animal(QStringLiteral("Descripcion")) + censo();
  return f;
}

FormularioHoja crPortugal() {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE EXISTENCIAS Y DESPLAZAMIENTOS");
  f.notas = {QStringLiteral("Todas las entradas y salidas de la explotación, numeradas por orden")};
  // Adds an order number in front and the mother at the end, and has no census columns. The mother
  // follows animal() directly and uses the same group, so its heading joins the animal's.
  f.columnas = {columnaCentrada({}, QStringLiteral("Nº de orden"), 7, QStringLiteral("OrdenPortugal")), fecha()};
  f.columnas += movimiento();
  f.columnas += animal();
  f.columnas << columnaTexto(kAnimal, QStringLiteral("Identificación de la madre"), 14, QStringLiteral("IdenMadre"));
  return f;
}

// The place line appears when either the locality or the province is known, with the other left
// empty. Both go into one arg() call, which replaces them in a single pass, so a percent sign with
// a digit inside the locality is not taken for the second place.
FormularioHoja CrExtremadura(const TitularExplotacion& t, const QString& localidad, const QString& provincia) {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE EXPLOTACIÓN");
  f.notas = {QStringLiteral("Titular: ") + t.titular};
  // Where the farm stands, when its locality is known.
  if (!localidad.isEmpty() || !provincia.isEmpty())
    f.notas << QStringLiteral("Localidad: %1    Provincia: %2").arg(localidad, provincia);
  // The other farm has four columns of its own here, at the end of the sheet, so movimiento(),
  // which puts the farm's code among the movement's columns, is not used.
  const QString otra = QStringLiteral("EXPLOTACIÓN DE PROCEDENCIA O DESTINO");
  f.columnas = {
      columnaCentrada({}, QStringLiteral("Nº de orden"), 6, QStringLiteral("numextremadura")),
      fecha(),
      columnaCentrada(kMovimiento, QStringLiteral("Alta / Baja"), 7, QStringLiteral("AltaBaja")),
      columnaTexto(kMovimiento, QStringLiteral("Causa"), 12, QStringLiteral("Causa")),
      columnaTexto(kMovimiento, QStringLiteral("Nº de guía"), 11, QStringLiteral("NumeroGuia")),
      columnaTexto(kAnimal, QStringLiteral("Código genealógico"), 10, QStringLiteral("CG")),
      columnaTexto(kAnimal, QStringLiteral("Nº de identificación"), 13, QStringLiteral("NumeroIdentificacion")),
      columnaTexto(kAnimal, QStringLiteral("Identificación de la madre"), 13, QStringLiteral("IdenMadre")),
      columnaFecha(kAnimal, QStringLiteral("Fecha de nacimiento"), 9, QStringLiteral("FechaNacimiento")),
      columnaCentrada(kAnimal, QStringLiteral("Sexo"), 5, QStringLiteral("Sexo")),
      columnaTexto(kAnimal, QStringLiteral("Raza"), 6, QStringLiteral("Abrevia")),
      columnaTexto(otra, QStringLiteral("Código"), 12, QStringLiteral("CodigoProcenDest")),
      columnaTexto(otra, QStringLiteral("Nombre"), 12, QStringLiteral("nombreexplotacion")),
      columnaTexto(otra, QStringLiteral("Municipio"), 11, QStringLiteral("municipioExplotacion")),
      columnaCentrada(otra, QStringLiteral("Provincia"), 7, QStringLiteral("idprovincia")),
  };
  return f;
}

// Upright sheet of 30 lines with only two columns. The shares 1 and 2 give the date a third of the
// width and the census two thirds. The date comes from the field "fecha", not from FechaAltaBaja
// as in the movement sheets, so fecha() would not do.
FormularioHoja CrBalanceExtremadura(const TitularExplotacion& t) {
  FormularioHoja f;
  f.titulo = QStringLiteral("BALANCE DEL CENSO DE LA EXPLOTACIÓN");
  f.notas = {QStringLiteral("Titular: ") + t.titular};
  f.apaisado = false;
  f.lineas = 30;
  f.columnas = {columnaFecha({}, QStringLiteral("Fecha"), 1, QStringLiteral("fecha")),
                columnaCentrada({}, QStringLiteral("Censo total de la explotación"), 2, QStringLiteral("censo"))};
  return f;
}

FormularioHoja crRegistroMadrid() {
  FormularioHoja f;
  f.titulo = QStringLiteral("LIBRO DE REGISTRO DE LA EXPLOTACIÓN");
  f.notas = {QStringLiteral("Cada línea recoge la entrada del animal y, en su caso, su salida")};
  // Each line holds an entry and its exit, which makes many narrow columns; with 10 lines the
  // cells are tall enough for celda to wrap long texts instead of shrinking them.
  f.lineas = 10;
  const QString alta = QStringLiteral("ALTA");
  const QString baja = QStringLiteral("BAJA");
  // Makes a reader that prints the letter when the field is not null. An empty but non-null value
  // still counts as present. The texts are converted once, when the form is built, and not for
  // each row.
  auto marca = [](const char* campo, const char* letra) {
    return [campo = QString::fromLatin1(campo), letra = QString::fromLatin1(letra)](const db::Snapshot& s) {
      return s.campo(campo).isNull() ? QString() : letra;
    };
  };
  f.columnas = {columnaCentrada({}, QStringLiteral("Nº de línea"), 6, QStringLiteral("numero_madrid")),
                {alta, QStringLiteral("A"), 3, {}, true},
                columnaFecha(alta, QStringLiteral("Fecha"), 9, QStringLiteral("FechaAltaBaja")),
                columnaTexto(alta, QStringLiteral("Causa"), 11, QStringLiteral("Causa")),
                columnaTexto(alta, QStringLiteral("Procedencia"), 11, QStringLiteral("CodigoProcenDest")),
                columnaTexto(alta, QStringLiteral("Nº de guía"), 10, QStringLiteral("NumeroGuia"))};
  // The reader is attached by position: index 1 is the "A" column in the list above. Putting a
  // column before it would give this reader to the wrong one. The mark needs the exact text
  // "ALTA"; any other value leaves it empty.
  f.columnas[1].valor = [](const db::Snapshot& s) {
    return s.campo(QStringLiteral("AltaBaja")).toString() == QLatin1String("ALTA") ? QStringLiteral("A") : QString();
  };
  f.columnas += animal();
  f.columnas << ColumnaHoja{baja, QStringLiteral("B"), 3, marca("BajaRegistro", "B"), true}
             << columnaFecha(baja, QStringLiteral("Fecha"), 9, QStringLiteral("BajaFecha"))
             << columnaTexto(baja, QStringLiteral("Causa"), 11, QStringLiteral("BajaCausa"))
             << columnaTexto(baja, QStringLiteral("Destino"), 11, QStringLiteral("BajaCodigo"))
             << columnaTexto(baja, QStringLiteral("Nº de guía"), 10, QStringLiteral("BajaGuia"));
  return f;
}

// The list is built on the first call and kept until the program ends, so callers may hold the
// reference.
const QVector<HojaEnBlanco>& HojasEnBlancoAndalucia() {
  // The titles hold accented letters in UTF-8, hence fromUtf8 before the change to capitals. The
  // defaults are a landscape sheet of 20 lines.
  auto blanca = [](const char* titulo, QVector<ColumnaHoja> columnas, bool apaisada = true, int lineas = 20) {
    FormularioHoja f;
    f.titulo = QString::fromUtf8(titulo).toUpper();
    f.notas = {QStringLiteral("Libro de registro de explotación ganadera - Junta de Andalucía")};
    f.columnas = std::move(columnas);
    f.apaisado = apaisada;
    f.lineas = lineas;
    return f;
  };
  // Gives columns with a heading and a share but no group and no reader, so their cells stay empty
  // even if rows are drawn.
  auto cols = [](std::initializer_list<std::pair<const char*, double>> l) {
    QVector<ColumnaHoja> c;
    for (const auto& [t, a] : l) c << ColumnaHoja{{}, QString::fromUtf8(t), a, {}};
    return c;
  };
  // One set of columns serves both the breeding and the non-breeding sheet, since the flag changes
  // only title and note, which blanca replaces. These columns keep their readers, so they come out
  // blank only with a snapshot without rows.
  FormularioHoja actualizacion = crAndaluciaNuevo(false, false);
  FormularioHoja balance = crBalanceAndalucia(false);
  // The last form passes `true` for landscape only because the line count comes after it in the
  // arguments; its 10 lines are twice as tall as the default ones, give or take the header.
  static const QVector<HojaEnBlanco> hojas = {
      {"frmInformeActualizacionNoReproductores", "CrInformeActualizacionNoReproductores",
       blanca("Hoja de Actualización de Animales no Reproductores", actualizacion.columnas)},
      {"frmInformeActualizacionReproductores", "CrInformeActualizacionReproductores",
       blanca("Hoja de Actualización de Animales Reproductores y Recría de Novillas", actualizacion.columnas)},
      {"frmCalificacionSanitaria", "CrCalificacionSanitaria",
       blanca("Hoja de Calificación Sanitaria",
              cols({{"Fecha", 9}, {"Tuberculosis", 10}, {"Brucelosis", 10}, {"Leucosis", 10}, {"Perineumonía", 10},
                    {"Calificación obtenida", 14}, {"Veterinario", 16}, {"Firma y sello", 14}}))},
      {"frmInformeControlInspecciones", "CrInformeControlInspecciones",
       blanca("Hoja de Control E Inspecciones",
              cols({{"Fecha", 9}, {"Tipo de control o inspección", 20}, {"Organismo", 14}, {"Resultado", 20},
                    {"Inspector", 14}, {"Firma", 12}}))},
      {"frmInformeEntregaCrotales", "CrInformeEntregaCrotales",
       blanca("Hoja de Entrega de Crotales",
              cols({{"Fecha de entrega", 10}, {"Nº de crotales", 9}, {"Desde el nº", 14}, {"Hasta el nº", 14},
                    {"Entidad suministradora", 18}, {"Firma", 12}}))},
      {"frmInformeRecrotalacion", "CrInformeRecrotalacion",
       blanca("Hoja de Incidencias en Identificación - Recrotalación",
              cols({{"Fecha", 9}, {"Identificación anterior", 15}, {"Nueva identificación", 15}, {"Causa", 16},
                    {"Observaciones", 22}}))},
      {"frmInformeRegistroVacunaciones", "CrInformeRegistroVacunaciones",
       blanca("Hoja de Registro de Vacunaciones",
              cols({{"Fecha", 9}, {"Enfermedad", 14}, {"Vacuna", 14}, {"Lote", 10}, {"Nº de animales", 9},
                    {"Veterinario", 16}, {"Firma", 12}}))},
      {"frmInformeBalanceNoReproductores", "CrInformeBalanceNoReproductores",
       blanca("Hoja de Balance del Censo de Animales no Reproductores", balance.columnas)},
      {"frmInformeBalanceReproductores", "CrInformeBalanceReproductores",
       blanca("Hoja de Balance del Censo de Animales Reproductores", balance.columnas)},
      {"frmInformeCensoMarzo", "CrInformeCensoMarzo",
       blanca("Hoja de Censo antes del 1 de Marzo y Gestión de Estiercol",
              cols({{"Año", 7}, {"Machos", 9}, {"Hembras", 9}, {"Terneros", 9}, {"Total", 9},
                    {"Estiércol producido (t)", 14}, {"Destino del estiércol", 20}, {"Firma", 12}}))},
      {"frmInformeCodigoExplotacion", "CrInformeCodigoExplotacion",
       blanca("Hoja de Código de Explotación",
              cols({{"Código de explotación", 16}, {"Titular", 20}, {"N.I.F.", 11}, {"Domicilio", 20},
                    {"Municipio", 14}, {"Provincia", 11}, {"Fecha", 9}}),
              true, 10)},
  };
  return hojas;
}

}  // namespace registro
