// Tables fed by a result set: header on each page, groups, totals and the Excel export.
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

#include "platform/Informe.h"
#include "platform/InformeInterno.h"
#include "platform/Numeros.h"

namespace informe {

namespace {
// Accepts text in the form 2024-03-05 or 2024-03-05 10:20:30 and no other type; real dates take
// their own branch in textoCelda.
bool esFechaIso(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return false;
  static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
  return re.match(v.toString()).hasMatch();
}

// Null or invalid values give an empty text, which fila then skips when drawing. Numbers pass
// through double and take the column's decimals, and text shaped like an ISO date is shown as a
// date.
QString textoCelda(const QVariant& v, int decimales) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return numero(v.toDouble(), decimales);
    case QMetaType::QDate:
      return fecha(v.toDate());
    default:
      return esFechaIso(v) ? fecha(v) : v.toString();
  }
}
}  // namespace

namespace {
// The lines a text wraps into at a width.
QStringList lineasDe(const QString& t, const Fuente& f, double ancho) {
  QStringList r;
  const QFont fuente = qfont(f);
  for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
    QTextLayout capa(parrafo, fuente);
    QTextOption op;
    op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    capa.setTextOption(op);
    capa.beginLayout();
    bool alguna = false;
    for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
      // The width has to be set before textStart and textLength are read, since it decides how
      // many characters the line takes.
      l.setLineWidth(ancho);
      r << parrafo.mid(l.textStart(), l.textLength()).trimmed();
      alguna = true;
    }
    capa.endLayout();
    // A paragraph gives at least one entry, so blank lines inside a cell keep their height when
    // the row is split.
    if (!alguna) r << QString();
  }
  return r;
}

// The value of a cell for Excel.
QVariant valorExcel(const Columna& c, const QVariant& v) {
  // A column without a valor function hands over its raw value, so numbers stay numbers; strings
  // are only trimmed. The rest works back from the formatted text to a typed value.
  if (!c.valor) {
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
    return v;
  }
  const QString t = v.toString().trimmed();
  if (t.isEmpty()) return {};
  static const QRegularExpression reFecha(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
  // In Auto, 05/03/2024 becomes a date by its shape. 31/02/2024 has the shape but is no valid
  // date, so it falls through to the number and text cases.
  if (c.tipo == Columna::Tipo::Fecha || (c.tipo == Columna::Tipo::Auto && reFecha.match(t).hasMatch())) {
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid()) return d;
  }
  // In Auto a column counts as numeric when it is summed or right aligned. Text that Lee cannot
  // read as a number still goes out as text.
  const bool numerica = c.tipo == Columna::Tipo::Numero ||
                        (c.tipo == Columna::Tipo::Auto && (c.suma || (c.alineacion & Qt::AlignRight)));
  if (numerica) {
    if (const auto n = numeros::Lee(t)) return *n;
  }
  return t;
}
}  // namespace

namespace {
// Lays the table in one pass over the rows: it fixes widths and heights first, then opens and
// closes groups, draws rows and adds sums as it goes. With suelta, each row is released once laid.
void tablaDe(Redactor& r, db::Snapshot& s, bool suelta, const QVector<Columna>& columnasDadas,
             const OpcionesTabla& o) {
  QVector<Columna> cols = columnasDadas;
  double suma = 0;
  for (const Columna& c : cols) suma += c.ancho;
  // Columns too wide for the page shrink in proportion; narrower ones are not stretched. Two
  // columns of 300 on a usable width of 500 become 250 each.
  if (suma > r.anchoUtil() && suma > 0)
    for (Columna& c : cols) c.ancho *= r.anchoUtil() / suma;
  QVector<double> xs;
  double x = r.izquierda();
  for (const Columna& c : cols) {
    xs << x;
    x += c.ancho;
  }
  const double ancho = x - r.izquierda();
  const double pad = o.relleno;

  // The tallest cell sets the row's height. Text is measured at the column width less padding on
  // both sides, the same width it is drawn at.
  auto altoFila = [&](const QStringList& textos, const Fuente& f) {
    double h = 0;
    for (int i = 0; i < cols.size(); ++i) h = std::max(h, alto(textos.value(i), f, cols[i].ancho - 2 * pad));
    return h + 2 * pad;
  };
  // A heading whose longest word is wider than its column takes a
  // narrower type: a word is never cut.
  QVector<Fuente> fuentesTitulo;
  double altoCabecera = 0;
  for (const Columna& c : cols) {
    const double sitio = c.ancho - 2 * pad;
    Fuente f = o.cabecera;
    for (const QString& palabra : c.titulo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
      const Fuente g = cabeEn(palabra, o.cabecera, sitio);
      // The smallest type any word needs is used for the whole heading, so a heading is not set in
      // mixed sizes.
      if (g.puntos < f.puntos) f = g;
    }
    fuentesTitulo << f;
    altoCabecera = std::max(altoCabecera, alto(c.titulo, f, sitio));
  }
  altoCabecera += 2 * pad;
  // Draws at the cursor without checking for room, so the caller must have made it or just started
  // a page.
  auto cabecera = [&] {
    r.caja(QRectF(r.izquierda(), r.y, ancho, altoCabecera), 10, o.fondoCabecera);
    for (int i = 0; i < cols.size(); ++i)
      r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, altoCabecera - 2 * pad), cols[i].titulo,
              fuentesTitulo[i], cols[i].alineacion | Qt::AlignVCenter, true);
    r.y += altoCabecera;
  };

  // The single-group options are turned into a one-level list, so the code below handles one form.
  // An explicit list of groups wins over them.
  QVector<Grupo> grupos = o.grupos;
  if (grupos.isEmpty() && !o.campoGrupo.isEmpty()) {
    Grupo g;
    g.campo = o.campoGrupo;
    g.titulo = o.tituloGrupo;
    g.textoTotal = o.textoTotalGrupo;
    g.columnaExcel = o.columnaGrupoExcel;
    g.valorExcel = o.valorGrupoExcel;
    grupos << g;
  }

  // Stays at cols.size() when no column is summed, which is what conSumas tests.
  int primeraSuma = cols.size();
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].suma) {
      primeraSuma = i;
      break;
    }
  const bool conSumas = primeraSuma < cols.size();
  const Fuente fuenteTotal = o.cuerpo.bold();
  const Fuente fuenteGrupo = o.cuerpo.bold().tam(o.cuerpo.puntos + 1);
  double anchoRotulo = 0;  // the label takes the cells before the first sum
  for (int i = 0; i < primeraSuma; ++i) anchoRotulo += cols[i].ancho;
  // If the first column is itself summed, no cells precede it and the label takes that column's
  // width. With widths 40, 60 and 30 and only the third summed, the label gets 100.
  anchoRotulo = std::max(anchoRotulo, cols.isEmpty() ? 0.0 : cols[0].ancho);

  // The label may wrap onto several lines, so the height is the larger of the sums row and the
  // wrapped label.
  auto altoTotal = [&](const QString& rotulo, const QVector<double>& sumas) {
    QStringList t;
    for (int i = 0; i < cols.size(); ++i) t << (cols[i].suma ? numero(sumas[i], cols[i].decimales) : QString());
    return std::max(altoFila(t, fuenteTotal), alto(rotulo, fuenteTotal, anchoRotulo - 2 * pad) + 2 * pad);
  };
  // A totals line at the cursor.
  auto lineaSumas = [&](const QString& rotulo, const QVector<double>& sumas) {
    // Makes no room for itself: saltaPagina relies on this to draw in the reserved foot, where a
    // check could start another page break. Other callers go through asegura first.
    const double h = altoTotal(rotulo, sumas);
    r.linea(QPointF(r.izquierda(), r.y), QPointF(r.izquierda() + ancho, r.y), 15);
    r.texto(QRectF(r.izquierda() + pad, r.y + pad, anchoRotulo - 2 * pad, h - 2 * pad), rotulo, fuenteTotal,
            Qt::AlignLeft | Qt::AlignTop, true);
    for (int i = primeraSuma; i < cols.size(); ++i)
      if (cols[i].suma)
        r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, h - 2 * pad),
                numero(sumas[i], cols[i].decimales), fuenteTotal, cols[i].alineacion | Qt::AlignTop, true);
    r.y += h;
  };
  const double altoLinea = alto(QStringLiteral("Ág"), o.cuerpo) + 2 * pad;
  const QVector<double> ceros(cols.size(), 0);
  // Measured with a one-line label and zeros, as the unit for the foot reserve. With a height of
  // 14 and both the page total and the carried sum in use, 28 is kept free.
  const double altoSumas = altoTotal(QStringLiteral("Ág"), ceros);
  // Room kept at the foot of each page for its sums lines.
  const double reservaPie =
      conSumas ? altoSumas * ((o.textoTotalPagina.isEmpty() ? 0 : 1) + (o.textoSumaYSigue.isEmpty() ? 0 : 1)) : 0;
  // Must add up to what tituloGrupo moves the cursor by, because asegura and altoUtil rely on it
  // to predict the space.
  auto altoTituloGrupo = [&](const QString& t) { return pad + alto(t, fuenteGrupo, ancho) + 2 * pad; };
  auto tituloGrupo = [&](const QString& t) {
    const double hg = alto(t, fuenteGrupo, ancho) + 2 * pad;
    r.y += pad;
    r.texto(QRectF(r.izquierda(), r.y, ancho, hg), t, fuenteGrupo, Qt::AlignLeft | Qt::AlignVCenter, true);
    r.y += hg;
  };

  // Excel columns run in a fixed order: one per group level, then one per table column, or several
  // where valoresExcel is set. Titles, decimals and row values must all follow it.
  Documento::ParteExcel excel;
  if (o.paraExcel) {
    r.documento().nombraTablaExcel(r.documento().titulo);
    for (const Grupo& g : grupos) excel.titulos << (g.columnaExcel.isEmpty() ? g.campo : g.columnaExcel);
    excel.decimales = QVector<int>(grupos.size(), -1);
    for (const Columna& c : cols) {
      const bool numerica = c.suma || c.decimales > 0 || c.tipo == Columna::Tipo::Numero;
      if (c.valoresExcel) {
        excel.titulos << c.titulosExcel;
        for (int k = 0; k < c.titulosExcel.size(); ++k) excel.decimales << -1;
      } else {
        excel.titulos << c.titulo;
        excel.decimales << (numerica ? c.decimales : -1);
      }
    }
  }
  // A totals line as an Excel row: its label in the first cell, each sum
  // under its column.
  auto filaSumasExcel = [&](const QString& rotulo, const QVector<double>& sumas) {
    QVector<QVariant> f(excel.titulos.size());
    if (!f.isEmpty()) f[0] = rotulo;
    // k is the Excel column, which drifts from i when a column expands. With one group, a plain
    // column, one expanding to three and then a sum, the sum lands at index 5.
    int k = grupos.size();
    for (int i = 0; i < cols.size(); ++i) {
      if (cols[i].suma && k < f.size()) f[k] = sumas[i];
      k += cols[i].valoresExcel ? cols[i].titulosExcel.size() : 1;
    }
    excel.anade(f, false);
  };

  // One open group: the value that the next row is compared with, the title repeated after a page
  // break, and its running sums and row count.
  struct Abierto {
    QVariant valor;
    QString titulo;
    QVector<double> sumas;
    int cuenta = 0;
  };
  QVector<Abierto> abiertos;  // the groups open now, outermost first
  // The three differ in when they restart: sumasPagina at each page, the other two not at all. If
  // page one adds 100 and page two 50, the foot of page two shows 50 for the page and 150 carried.
  QVector<double> sumasTotal(cols.size(), 0), sumasPagina(cols.size(), 0), sumasArrastre(cols.size(), 0);
  double arriba = 0;  // where this page's rows start

  // The order matters. The foot lines belong to the old page and go before the break; the page
  // sums are cleared only after being printed; arriba is set last, below the repeated header and
  // group titles.
  auto saltaPagina = [&] {
    if (conSumas) {
      if (!o.textoTotalPagina.isEmpty()) lineaSumas(o.textoTotalPagina, sumasPagina);
      if (!o.textoSumaYSigue.isEmpty()) lineaSumas(o.textoSumaYSigue, sumasArrastre);
    }
    r.saltaPagina();
    cabecera();
    if (conSumas && !o.textoSumaAnterior.isEmpty()) lineaSumas(o.textoSumaAnterior, sumasArrastre);
    sumasPagina.fill(0);
    for (const Abierto& a : abiertos) tituloGrupo(a.titulo + o.textoContinuacion);
    arriba = r.y;
  };
  auto asegura = [&](double h) {
    // Without the second test, a block too tall for the space would break again on a page that
    // holds no rows yet, leaving it blank.
    if (r.y + h + reservaPie <= r.fondo() || r.y <= arriba) return false;
    saltaPagina();
    return true;
  };
  // The height a fresh page offers to rows.
  auto altoUtil = [&] {
    // Takes off the same things saltaPagina puts at the top of a page, so a change to one needs
    // the same change in the other.
    double h = r.fondo() - reservaPie - r.inicioCuerpo() - altoCabecera;
    if (conSumas && !o.textoSumaAnterior.isEmpty()) h -= altoSumas;
    for (const Abierto& a : abiertos) h -= altoTituloGrupo(a.titulo + o.textoContinuacion);
    return h;
  };

  auto fila = [&](const QStringList& textos, const QColor& fondo) {
    const double h = altoFila(textos, o.cuerpo);
    // A row that fits on a fresh page is kept whole and moved there if needed. Only a row taller
    // than that is split, as moving it would not help.
    if (h <= altoUtil()) {
      asegura(h);
      if (fondo.isValid()) r.caja(QRectF(r.izquierda(), r.y, ancho, h), 0, fondo);
      for (int i = 0; i < cols.size(); ++i)
        if (!textos.value(i).isEmpty())
          r.texto(QRectF(xs[i] + pad, r.y + pad, cols[i].ancho - 2 * pad, h - 2 * pad), textos.value(i), o.cuerpo,
                  cols[i].alineacion | Qt::AlignTop, true);
      r.y += h;
      return;
    }
    // Taller than a page: its lines go on across pages.
    QVector<QStringList> lineas(cols.size());
    int total = 0;
    for (int i = 0; i < cols.size(); ++i) {
      if (!textos.value(i).isEmpty()) lineas[i] = lineasDe(textos.value(i), o.cuerpo, cols[i].ancho - 2 * pad);
      total = std::max<int>(total, lineas[i].size());
    }
    const double hl = alto(QStringLiteral("Ág"), o.cuerpo);
    for (int hecho = 0; hecho < total;) {
      // Breaks when not even one more line fits with its padding and the foot reserve.
      if (r.y + 2 * pad + hl + reservaPie > r.fondo()) saltaPagina();
      const int caben =
          std::clamp(int((r.fondo() - reservaPie - r.y - 2 * pad) / hl), 1, total - hecho);
      const double hc = caben * hl + 2 * pad;
      if (fondo.isValid()) r.caja(QRectF(r.izquierda(), r.y, ancho, hc), 0, fondo);
      for (int i = 0; i < cols.size(); ++i)
        for (int k = hecho; k < hecho + caben && k < lineas[i].size(); ++k)
          if (!lineas[i][k].isEmpty())
            r.texto(QRectF(xs[i] + pad, r.y + pad + (k - hecho) * hl, cols[i].ancho - 2 * pad, hl), lineas[i][k],
                    o.cuerpo, cols[i].alineacion | Qt::AlignTop);
      r.y += hc;
      hecho += caben;
    }
  };
  auto lineaTotal = [&](const QString& rotulo, const QVector<double>& sumas) {
    asegura(altoTotal(rotulo, sumas));
    lineaSumas(rotulo, sumas);
  };
  // Closes from the innermost level outwards until desde groups remain. After takeLast the size of
  // abiertos is the level just closed, hence its use as index into grupos. As the group is already
  // off the list, a page break for its total does not repeat its title.
  auto cierraGrupos = [&](int desde) {
    while (abiertos.size() > desde) {
      const Abierto a = abiertos.takeLast();
      const Grupo& g = grupos[abiertos.size()];
      if (!g.textoTotal.isEmpty()) {
        const QString rotulo = QStringLiteral("%1 %2: %3").arg(g.textoTotal, a.titulo).arg(a.cuenta);
        lineaTotal(rotulo, a.sumas);
        if (o.paraExcel) filaSumasExcel(rotulo, a.sumas);
      }
    }
  };

  // Keeps the header together with at least one line of rows. This is the Redactor's own asegura;
  // the local one needs arriba, which is set just below.
  r.asegura(altoCabecera + altoLinea);
  cabecera();
  arriba = r.y;


  int cuentaTotal = 0, alterna = 0;
  bool primerGrupo = true;
  const int cuantas = s.recordCount();
  if (o.paraExcel) {
    excel.filas.reserve(cuantas);
    excel.solas.reserve(cuantas);
  }
  for (s.moveFirst(); !s.eof(); s.moveNext()) {
    if (s.posicion() % 64 == 0) detalle::filasLaidas(s.posicion(), cuantas);
    // The first level whose value changed closes the groups within it.
    int cambia = grupos.size();
    // Levels not open yet count as changed, so the first row opens them all. With country and
    // city, a new city gives 1 and closes just the city; a new country gives 0 and closes both,
    // even if the city repeats.
    for (int k = 0; k < grupos.size(); ++k)
      if (k >= abiertos.size() || s.campo(grupos[k].campo) != abiertos[k].valor) {
        cambia = k;
        break;
      }
    if (cambia < grupos.size()) {
      cierraGrupos(cambia);
      for (int k = cambia; k < grupos.size(); ++k) {
        const Grupo& g = grupos[k];
        Abierto a;
        a.valor = s.campo(g.campo);
        a.titulo = g.titulo ? g.titulo(s) : textoCelda(a.valor, 0);
        a.sumas = ceros;
        // No break before the first group, nor when the page has nothing below its header yet.
        if (g.paginaNueva && !primerGrupo && r.y > arriba) saltaPagina();
        // The title is kept with at least one line, so it is not left alone at the foot of a page.
        asegura(altoTituloGrupo(a.titulo) + altoLinea);
        tituloGrupo(a.titulo);
        if (o.paraExcel) excel.anade({a.titulo}, false);
        // Added after its title is drawn: a page break just above repeats the titles of open
        // groups, and this one would come out twice.
        abiertos << a;
        alterna = 0;
      }
      primerGrupo = false;
    }
    QStringList textos;
    QVector<QVariant> valores;
    if (o.paraExcel) valores.reserve(excel.titulos.size());
    // Group values come first, matching excel.titulos. A level's own valorExcel wins, then the
    // title text if a function made it, then the raw value.
    for (int k = 0; k < grupos.size(); ++k)
      valores << (grupos[k].valorExcel ? grupos[k].valorExcel(s)
                  : grupos[k].titulo   ? QVariant(abiertos[k].titulo)
                                       : abiertos[k].valor);
    QVector<double> numeros(cols.size(), 0);
    for (int i = 0; i < cols.size(); ++i) {
      const Columna& c = cols[i];
      const QVariant v = c.valor ? QVariant(c.valor(s)) : (c.campo.isEmpty() ? QVariant() : s.campo(c.campo));
      textos << (c.valor ? v.toString() : textoCelda(v, c.decimales));
      if (o.paraExcel) {
        if (c.valoresExcel) {
          const QVector<QVariant> vs = c.valoresExcel(s);
          // A missing value becomes an empty cell, so later columns stay under their titles.
          for (int k = 0; k < c.titulosExcel.size(); ++k) valores << vs.value(k);
        } else {
          valores << valorExcel(c, v);
        }
      }
      // Columns with a valor function are summed from their displayed text, and text that is no
      // number adds 0.
      if (c.suma) numeros[i] = c.valor ? ::numeros::Lee(v.toString()).value_or(0) : v.toDouble();
    }
    // This may break the page, and the break prints sumasPagina and sumasArrastre, so the row is
    // added to them afterwards.
    fila(textos, (alterna++ % 2) ? o.fondoAlterno : QColor());
    // Counted once laid, on the page where the row ends.
    for (int i = 0; i < cols.size(); ++i) {
      sumasTotal[i] += numeros[i];
      sumasPagina[i] += numeros[i];
      sumasArrastre[i] += numeros[i];
      for (Abierto& a : abiertos) a.sumas[i] += numeros[i];
    }
    for (Abierto& a : abiertos) ++a.cuenta;
    ++cuentaTotal;
    if (o.paraExcel) excel.anade(valores, true);
    // Nothing below reads this row again; open groups keep their own copy of the value they
    // compare.
    if (suelta) s.sueltaFila(s.posicion());
  }
  detalle::filasLaidas(cuantas, cuantas);
  // The last groups have no following row to close them, and their totals must come before the
  // grand total.
  cierraGrupos(0);
  if (!o.textoTotal.isEmpty()) {
    const QString rotulo = QStringLiteral("%1: %2").arg(o.textoTotal).arg(cuentaTotal);
    lineaTotal(rotulo, sumasTotal);
    if (o.paraExcel) filaSumasExcel(rotulo, sumasTotal);
  }
  // The last page gets its total here, since saltaPagina does not run for it. There is no carried
  // sum because no page follows.
  if (conSumas && !o.textoTotalPagina.isEmpty()) {
    asegura(altoSumas);
    lineaSumas(o.textoTotalPagina, sumasPagina);
  }
  r.linea(QPointF(r.izquierda(), r.y), QPointF(r.izquierda() + ancho, r.y), 10);
  if (o.paraExcel) r.documento().anadeParteExcel(std::move(excel));
}
}  // namespace

// The loop moves the snapshot's cursor, so it works on a copy and the caller's rows are kept.
void tabla(Redactor& r, const db::Snapshot& filas, const QVector<Columna>& columnas, const OpcionesTabla& o) {
  db::Snapshot s = filas;
  tablaDe(r, s, false, columnas, o);
}

// Takes the rows over and leaves the caller's snapshot empty, so they can be released one by one
// while the table is laid.
void tabla(Redactor& r, db::Snapshot&& filas, const QVector<Columna>& columnas, const OpcionesTabla& o) {
  db::Snapshot s = std::move(filas);
  filas = {};
  tablaDe(r, s, true, columnas, o);
}

}  // namespace informe
