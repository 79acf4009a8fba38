/*
 * Prints the state of a herd on a given date as fixed-width text. EstadoGanaderia asks for
 * confirmation and a date, LineasEstadoGanaderia composes the lines, DocumentoEstado places them
 * on A4 pages, and the result goes to the printer. Imprenta holds the state of one run: it breaks
 * the pages, repeats the header and answers the counts, which are asked for by sex and a text key.
 * Lines come out in the order of the calls, and the columns line up only because each helper pads
 * to agreed widths.
 */
#include "reports/EstadoGanaderia.h"

#include <QWidget>
#include <cmath>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "reports/Censo.h"

namespace reports {

namespace {

// R and L pad but never cut: R(42, 7) is five blanks and 42, while a text longer than w keeps its
// length and pushes the rest of the line to the right.
QString R(qint64 n, int w) { return QString::number(n).rightJustified(w, QLatin1Char(' ')); }
QString R(const QString& s, int w) { return s.rightJustified(w, QLatin1Char(' ')); }
QString L(qint64 n, int w) { return QString::number(n).leftJustified(w, QLatin1Char(' ')); }
QString blancos(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
QString corta(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Has to be as wide as the result of celdas, 17 characters, so that the borders run straight down
// the page.
const QString kCeldasVacias = QStringLiteral("|       |       |");

// The lines of one run, page by page, each page beginning with its header.
class Imprenta {
 public:
  Imprenta(db::Database& bd, const QDate& fecha, qint32 idGanaderia, const QDate& hoy)
      : bd_(bd), fecha_(fecha), idGanaderia_(idGanaderia), hoy_(hoy) {
    const db::Snapshot g =
        bd.snapshot(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderia});
    tieneNombre_ = !g.vacio();
    nombre_ = core::LeeCampo(g, QStringLiteral("Nombre"));
    // The header prints the name and goes through linea, which writes to the last page, so both
    // must be ready before cabecera is called.
    paginas_.append(QVector<LineaEstado>());
    cabecera();
  }

  void linea(const QString& texto) { linea(QString(), texto); }
  void linea(const QString& negrita, const QString& texto) {
    // A full page is followed by a new one before the line is added, wherever that falls within a
    // block. cabecera calls linea again, which ends because the new page is empty and the header
    // takes at most 10 lines; kLineasPorPagina must stay above that. The page number goes up first
    // because the header prints it.
    if (paginas_.last().size() == kLineasPorPagina) {
      ++pagina_;
      paginas_.append(QVector<LineaEstado>());
      cabecera();
    }
    paginas_.last().append({negrita, texto});
  }
  void blanca() { linea(QString()); }

  qint64 cuenta(const QString& sexo, const QString& clave, const QString& sigla = {}) {
    // Every count but the siglas' comes from one pass over the herd, made when first asked.
    if (!cuentas_) cuentas_ = CuentasCenso(bd_, fecha_, idGanaderia_);
    // Keys look like "H|TentadasEralas". The sigla is not part of the key, so the counts by sigla
    // must stay out of this table; they, and any other key not found, are asked from CuentaCenso
    // one by one.
    const auto it = cuentas_->constFind(sexo + QLatin1Char('|') + clave);
    if (it != cuentas_->cend()) return *it;
    return CuentaCenso(bd_, sexo, fecha_, clave, idGanaderia_, sigla);
  }
  db::Database& bd() { return bd_; }
  const QDate& fecha() const { return fecha_; }
  qint32 ganaderia() const { return idGanaderia_; }
  PaginasEstado paginas() const { return paginas_; }

 private:
  void cabecera() {
    for (int i = 0; i < 3; ++i) blanca();
    if (tieneNombre_) linea(R(nombre_, kAnchoLinea));
    const QString fechaHoy = R(QStringLiteral("Fecha : ") + corta(hoy_), kAnchoLinea);
    linea(fechaHoy);
    // Starts the page number under the date: "Fecha : dd/MM/yyyy" has 18 characters, so in a line
    // of 79 both begin after 61 blanks.
    const int delante = fechaHoy.size() - fechaHoy.trimmed().size();
    linea(blancos(delante) + QStringLiteral("Pág.  : ") + QString::number(pagina_));
    blanca();
    linea(CentraLinea(QStringLiteral("Composicion de la ganadería a ") + corta(fecha_)));
    blanca();
    blanca();
  }

  db::Database& bd_;
  QDate fecha_;
  qint32 idGanaderia_;
  QDate hoy_;
  bool tieneNombre_ = false;
  QString nombre_;
  int pagina_ = 1;
  PaginasEstado paginas_;
  std::optional<QHash<QString, qint64>> cuentas_;
};

// GM(n): the last two digits of the cattle year n years before the date.
QString GM(const QDate& f, int n) { return cg::guarismo(f.addYears(-n), 2).right(2); }

// Two labelled counts on one line, indented 10. The females use a width of 10; the males use 7,
// which leaves room for the sale and lidia cells.
QString par(const QString& e1, qint64 c1, const QString& e2, qint64 c2, int w) {
  return blancos(10) + e1 + R(c1, w) + QStringLiteral(" ; ") + e2 + R(c2, w);
}

void parHembras(Imprenta& p, const char* e1, const QString& k1, const char* e2, const QString& k2) {
  p.linea(par(QString::fromUtf8(e1), p.cuenta(QStringLiteral("H"), k1), QString::fromUtf8(e2),
              p.cuenta(QStringLiteral("H"), k2), 10));
}

void sencilla(Imprenta& p, const QString& etiqueta, const QString& clave) {
  p.linea(blancos(10) + etiqueta + R(p.cuenta(QStringLiteral("H"), clave), 10));
}

void cabezaHembras(Imprenta& p, const QString& etiqueta, const QString& clave) {
  // The whole line goes in the bold part, with an empty plain part.
  p.linea(QStringLiteral("  ") + etiqueta + L(p.cuenta(QStringLiteral("H"), clave), 10), QString());
}

// Lines 1 to 16 of a young class (suckling, branding, ear-tagging).
void jovenesHembras(Imprenta& p, const QString& cabeza, const QString& clave, const QString& sufijo) {
  // clave is the key of the class itself, while sufijo is added to each detail key. The sucklings
  // have the key "Mamon" but an empty suffix, so they ask for "Mamando"; the next class asks for
  // "MamandoAñojas".
  cabezaHembras(p, cabeza, clave);
  p.blanca();
  parHembras(p, "Mamando ......:", QStringLiteral("Mamando") + sufijo, "Destetadas :",
             QStringLiteral("Destetadas") + sufijo);
  p.blanca();
  parHembras(p, "Herradas .....:", QStringLiteral("Herradas") + sufijo, "Sin Herrar :",
             QStringLiteral("Sin Herrar") + sufijo);
  p.blanca();
  parHembras(p, "Chapadas .....:", QStringLiteral("Chapadas") + sufijo, "Sin Chapar :",
             QStringLiteral("Sin Chapar") + sufijo);
  p.blanca();
}

// Lines 17 to 26 of an older class (tienta, calvings, destino, siglas).
void mayoresHembras(Imprenta& p, const QString& cabeza, const QString& clase) {
  const QString h = QStringLiteral("H");
  // Here the class key is also the suffix of the details, as in "TentadasEralas" or "Sin
  // DestinoEralas".
  cabezaHembras(p, cabeza, clase);
  p.blanca();
  parHembras(p, "Tentadas .....:", QStringLiteral("Tentadas") + clase, "Sin tentar :",
             QStringLiteral("Sin Tentar") + clase);
  p.blanca();
  sencilla(p, QStringLiteral("Paridas ......:"), QStringLiteral("Paridas") + clase);
  const QString claveDestino = QStringLiteral("DestinoGanaderia") + clase;
  // Counted before anything is printed, so that a zero leaves out both the line and the blank
  // above it.
  const qint64 destino = p.cuenta(h, claveDestino);
  if (destino > 0) {
    p.blanca();
    p.linea(blancos(10) + QStringLiteral("Destino ......:     Ganadería ....") + R(destino, 10));
  }
  p.blanca();
  sencilla(p, QStringLiteral("Sin destino ..:"), QStringLiteral("Sin Destino") + clase);
  const QStringList siglas = SiglasCenso(p.bd(), h, p.fecha(), clase, p.ganaderia());
  if (!siglas.isEmpty()) {
    p.blanca();
    bool primera = true;
    for (const QString& sigla : siglas) {
      siglaEstado = sigla;
      const qint64 n = p.cuenta(h, QStringLiteral("Siglas") + clase, sigla);
      // The first line carries the label, 10 blanks and 15 characters; the following ones replace
      // it with 25 blanks, which keeps the siglas in one column.
      p.linea((primera ? blancos(10) + QStringLiteral("Siglas .......:") : blancos(25)) + R(sigla, 10) +
              QStringLiteral(" ....") + R(n, 5));
      primera = false;
    }
  }
  p.blanca();
}

QString formato000(const QString& numero) {
  // "7" gives "007" and "1234" stays as it is; a text that is not a whole number, such as "12A",
  // is returned unchanged.
  bool ok = false;
  const int n = numero.trimmed().toInt(&ok);
  return ok ? QString::number(n).rightJustified(3, QLatin1Char('0')) : numero;
}

void lotes(Imprenta& p) {
  // The lots of the year before the date. Both limits are exclusive: for 10/05/2024, the lots
  // starting from 11/05/2023 to 09/05/2024. The query compares the first ten characters of the
  // stored date as text, so a time after them has no effect.
  const QDate d1 = p.fecha().addYears(-1);
  p.linea(CentraLinea(QStringLiteral("Distribución de vacas en los lotes de cubrición (") + corta(d1) +
                      QStringLiteral(" al ") + corta(p.fecha()) + QStringLiteral(")")));
  const db::Snapshot s = p.bd().snapshot(
      QStringLiteral("SELECT T_LOTES.A_Lotes, T_LOTES.FechaInicio, T_LOTES.FechaFin, T_FICHAS.Numero, "
                     "T_FICHAS.Nombre FROM T_LOTES LEFT JOIN T_FICHAS ON T_LOTES.A_Fichas = T_FICHAS.A_Fichas "
                     "WHERE T_LOTES.A_Ganaderias = ? AND substr(T_LOTES.FechaInicio, 1, 10) > ? "
                     "AND substr(T_LOTES.FechaInicio, 1, 10) < ? ORDER BY T_LOTES.FechaInicio, T_LOTES.A_Lotes"),
      {p.ganaderia(), db::fechaIso(d1), db::fechaIso(p.fecha())});
  const QString guion = QStringLiteral("dd-MM-yyyy");
  for (int i = 0; i < s.recordCount(); ++i) {
    // The fields are read by position, so the indexes depend on the order of the SELECT. With a
    // three-digit number and a name of up to 20 characters the first line fills exactly 79
    // characters. A missing end date is replaced by ten blanks, the length of a printed date, and
    // later lines carry a ditto mark instead of "vacas".
    const auto& f = s.filas()[i];
    const QDate fin = db::aFecha(f[2]);
    const QString numero = f[3].isNull() ? QString() : formato000(f[3].toString());
    p.linea(blancos(14) + db::aFecha(f[1]).toString(guion) + QStringLiteral(" al ") +
            (fin.isValid() ? fin.toString(guion) : blancos(10)) + blancos(3) + numero + QLatin1Char(' ') +
            f[4].toString().leftJustified(20, QLatin1Char(' ')) + QStringLiteral("...") +
            R(CuentaVacasLote(p.bd(), f[0].toLongLong()), 5) +
            (i == 0 ? QStringLiteral(" vacas") : QStringLiteral("   ''")));
  }
  p.linea(blancos(5) + QString(65, QLatin1Char('-')));
  p.blanca();
}

QString celdas(qint64 venta, qint64 lidia) {
  return QStringLiteral("|") + R(venta, 7) + QStringLiteral("|") + R(lidia, 7) + QStringLiteral("|");
}

void vaciaMachos(Imprenta& p) { p.linea(blancos(58) + kCeldasVacias); }

void parMachos(Imprenta& p, const char* e1, const QString& k1, const char* e2, const QString& k2) {
  const QString m = QStringLiteral("M");
  // The labels and counts take 54 characters (10 + 15 + 7 + 3 + 12 + 7), padded to 58, where the
  // cells begin on every male line.
  p.linea(par(QString::fromUtf8(e1), p.cuenta(m, k1), QString::fromUtf8(e2), p.cuenta(m, k2), 7)
              .leftJustified(58, QLatin1Char(' ')) +
          kCeldasVacias);
}

// A male class head with its sale and lidia cells; sires: the key of its
// sire note ("" none). Adds the cells to the totals.
void cabezaMachos(Imprenta& p, const QString& etiqueta, const QString& clave, const QString& sementales,
                  const QString& venta, const QString& lidia, qint64& totalVenta, qint64& totalLidia) {
  // The bold part and the plain part share one line. The sire note appears only when the class has
  // a key for it and the count is not zero, and sires are not added to the totals here.
  const QString m = QStringLiteral("M");
  const QString negrita = QStringLiteral("  ") + etiqueta + L(p.cuenta(m, clave), 7);
  QString texto;
  if (!sementales.isEmpty()) {
    const qint64 n = p.cuenta(m, sementales);
    if (n != 0) texto = QStringLiteral("  (+ ") + QString::number(n) + QStringLiteral(" sementales)");
  }
  const qint64 v = p.cuenta(m, venta), l = p.cuenta(m, lidia);
  totalVenta += v;
  totalLidia += l;
  // The plain part is padded by what the bold part leaves of the 58 characters: a head of 30
  // leaves 28, and the cells start in the same column as on the other lines.
  texto = texto.leftJustified(58 - negrita.size(), QLatin1Char(' ')) + celdas(v, l);
  p.linea(negrita, texto);
}

void jovenesMachos(Imprenta& p, const QString& sufijo) {
  vaciaMachos(p);
  parMachos(p, "Mamando ......:", QStringLiteral("Mamando") + sufijo, "Destetadas :",
            QStringLiteral("Destetadas") + sufijo);
  vaciaMachos(p);
  parMachos(p, "Herradas .....:", QStringLiteral("Herradas") + sufijo, "Sin Herrar :",
            QStringLiteral("Sin Herrar") + sufijo);
  vaciaMachos(p);
  parMachos(p, "Chapadas .....:", QStringLiteral("Chapadas") + sufijo, "Sin Chapar :",
            QStringLiteral("Sin Chapar") + sufijo);
  vaciaMachos(p);
}

}  // namespace

QString CentraLinea(const QString& texto) {
  // With 79 characters, a text of 40 leaves 19.5 a side and gets 20, while one of 42 leaves 18.5
  // and gets 18, so the result may be one character over or under the line. A text wider than the
  // line gets no blanks.
  const int k = static_cast<int>(std::nearbyint((kAnchoLinea - texto.size()) / 2.0));  // ties to even
  return blancos(k) + texto + blancos(k);
}

qint64 CuentaVacasLote(db::Database& bd, qint64 idLote) {
  // Rows whose A_Fichas_Vaca is null or 0 are not counted.
  return bd
      .scalar(QStringLiteral("SELECT count(A_Hembras_Lote) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? "
                             "AND ifnull(A_Fichas_Vaca, 0) <> 0"),
              {idLote})
      .toLongLong();
}

PaginasEstado LineasEstadoGanaderia(db::Database& bd, const QDate& fecha, qint32 idGanaderia, const QDate& hoy) {
  // The male classes reuse feminine keys such as "Eralas"; the sex passed with them tells the
  // counts apart. The keys are matched literally, so their spelling, accents and capitals must
  // agree with the census. The number given to GM is the age of the class in years.
  Imprenta p(bd, fecha, idGanaderia, hoy);
  const QString vacio;
  // Females.
  jovenesHembras(p, QStringLiteral("Mamonas GM") + GM(fecha, 0) + QStringLiteral("........:"),
                 QStringLiteral("Mamon"), vacio);
  jovenesHembras(p, QStringLiteral("Añojas GM") + GM(fecha, 1) + QStringLiteral(".........:"),
                 QStringLiteral("Añojas"), QStringLiteral("Añojas"));
  mayoresHembras(p, QStringLiteral("Eralas GM") + GM(fecha, 2) + QStringLiteral(".........:"),
                 QStringLiteral("Eralas"));
  mayoresHembras(p, QStringLiteral("Utreras GM") + GM(fecha, 3) + QStringLiteral("........:"),
                 QStringLiteral("Utreras"));
  mayoresHembras(p, QStringLiteral("Cuatreñas o mayores :"), QStringLiteral("Cuatreñas"));
  // Breeding lots.
  lotes(p);
  // Males.
  const QString m = QStringLiteral("M");
  p.linea(QStringLiteral("  Sementales .........:") + L(p.cuenta(m, QStringLiteral("Semental")), 7), QString());
  p.blanca();
  // 48 blanks and the ten characters of "Destino..." reach column 58, where the cells start.
  p.linea(blancos(48) + QStringLiteral("Destino...| Venta | Lidia |"));
  p.linea(blancos(58) + QStringLiteral("|-------|-------|"));
  // The six male heads add their cells to these two sums, printed under the last class. The sires'
  // line above does not take part.
  qint64 venta = 0, lidia = 0;
  cabezaMachos(p, QStringLiteral("Mamones GM") + GM(fecha, 0) + QStringLiteral("........:"), QStringLiteral("Mamon"),
               vacio, QStringLiteral("Venta"), QStringLiteral("Lidia"), venta, lidia);
  jovenesMachos(p, vacio);
  cabezaMachos(p, QStringLiteral("Añojos GM") + GM(fecha, 1) + QStringLiteral(".........:"), QStringLiteral("Añojas"),
               vacio, QStringLiteral("VentaAñojas"), QStringLiteral("LidiaAñojas"), venta, lidia);
  jovenesMachos(p, QStringLiteral("Añojas"));
  cabezaMachos(p, QStringLiteral("Erales GM") + GM(fecha, 2) + QStringLiteral(".........:"), QStringLiteral("Eralas"),
               vacio, QStringLiteral("VentaEralas"), QStringLiteral("LidiaEralas"), venta, lidia);
  vaciaMachos(p);
  cabezaMachos(p, QStringLiteral("Utreros GM") + GM(fecha, 3) + QStringLiteral("........:"),
               QStringLiteral("Utreras"), QStringLiteral("SementalUtrero"), QStringLiteral("VentaUtreras"),
               QStringLiteral("LidiaUtreras"), venta, lidia);
  vaciaMachos(p);
  cabezaMachos(p, QStringLiteral("Cuatreños GM") + GM(fecha, 4) + QStringLiteral("......:"),
               QStringLiteral("Cuatreñas"), QStringLiteral("SementalCuatreño"), QStringLiteral("VentaCuatreñas"),
               QStringLiteral("LidiaCuatreñas"), venta, lidia);
  vaciaMachos(p);
  cabezaMachos(p, QStringLiteral("Cinqueños o mayores :"), QStringLiteral("Cinqueños"),
               QStringLiteral("SementalCinqueños"), QStringLiteral("VentaCinqueños"),
               QStringLiteral("LidiaCinqueños"), venta, lidia);
  p.linea(blancos(58) + QStringLiteral("|-------|-------|"));
  p.linea(blancos(58) + celdas(venta, lidia));
  return p.paginas();
}

informe::Documento DocumentoEstado(const PaginasEstado& paginas) {
  informe::Documento d(QStringLiteral("Estado de la ganadería"), false, informe::Papel::A4);
  // Twelve points, narrowed so that a whole line of 79 characters keeps a margin of 10 mm on either side.
  const informe::Fuente plana = informe::cabeEn(QString(kAnchoLinea, QLatin1Char('0')),
                                                informe::Fuente{QStringLiteral("Liberation Mono"), 12},
                                                d.tamano().width() - 2 * informe::mm(10));
  const informe::Fuente negrita = plana.bold();
  // One character's width, taken as the average over ten; every horizontal position is a multiple
  // of it.
  const double columna = informe::ancho(QString(10, QLatin1Char('0')), plana) / 10.0;
  const double paso = informe::pt(13.5);
  const double izquierda = (d.tamano().width() - columna * kAnchoLinea) / 2.0;
  const double arriba = informe::mm(10);
  // Drops the leading blanks and moves the text right by as many columns: "     42" at column 30
  // is drawn at column 35, in a box three columns wide, one of them to spare. Blank text adds no
  // element.
  auto pon = [&](informe::Pagina& pg, const QString& texto, int col, double y, const informe::Fuente& f) {
    int delante = 0;
    while (delante < texto.size() && texto.at(delante) == QLatin1Char(' ')) ++delante;
    if (delante == texto.size()) return;
    informe::Elemento e;
    e.texto = texto.mid(delante).trimmed();
    e.fuente = f;
    e.rect = QRectF(izquierda + (col + delante) * columna, y, columna * (texto.size() - delante + 1), paso);
    pg.elementos.append(e);
  };
  for (const auto& lineas : paginas) {
    informe::Pagina& pg = d.nueva();
    for (int i = 0; i < lineas.size(); ++i) {
      // The height comes from the line's index, so blank lines keep their space although nothing
      // is drawn for them.
      const double y = arriba + i * paso;
      pon(pg, lineas[i].negrita, 0, y, negrita);
      // The plain part starts after the full length of the bold one, trailing blanks included, as
      // the padding of the lines assumes.
      pon(pg, lineas[i].texto, static_cast<int>(lineas[i].negrita.size()), y, plana);
    }
  }
  return d;
}

void EstadoGanaderia(QWidget* menu) {
  if (dlg::dialogos().mensaje({g::tituloAplicacion,
                               QStringLiteral("¿Está seguro de querer sacar el informe del estado de la ganadería?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return;
  // The date comes back through this property of the menu. Clearing it first keeps the date of an
  // earlier run from being used when the dialog is left without choosing one; with no menu there
  // is no date and the report ends there.
  if (menu) menu->setProperty("fechaEstado", QDate());
  QWidget* w = forms::crea(QStringLiteral("frmFechaSubvencion"));
  if (!w) return forms::noDisponible(QStringLiteral("Estado de la Ganadería"));
  w->setProperty("modo", QStringLiteral("Estado"));
  forms::muestraModal(w);
  const QDate fecha = menu ? menu->property("fechaEstado").toDate() : QDate();
  if (!fecha.isValid()) return;
  informe::Documento d;
  try {
    // Counting and composing finish before anything is printed, so a database error shows its
    // message and sends no pages.
    d = DocumentoEstado(LineasEstadoGanaderia(core::bd(), fecha, g::idGanaderia, QDate::currentDate()));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  if (!informe::imprime(d, menu, true)) return;  // the failure is told by the printing itself
  core::MuestraInformacion(QStringLiteral("Se está enviando el informe a la impresora"));
}

}  // namespace reports
