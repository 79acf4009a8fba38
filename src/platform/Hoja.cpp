/*
 * Turns tables of variants into .xlsx books with libxlsxwriter. A value is first sorted into a
 * kind of cell by celda; escribeBorrador then lays the sheets out in a draft in the system's
 * temporary folder, and escribeLibro copies the finished draft to the path that guardado hands it.
 * The public functions differ in where that path comes from: escribe is given it, while
 * ExportaConsultaExcel lets the user pick it and then opens the book. Inside, an empty string
 * means success, but ExportaConsultaExcel gives the path written, so there an empty string means
 * that nothing was saved.
 */
#include "platform/Hoja.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtDebug>
#include <algorithm>

#include "platform/Dialogos.h"
#include "platform/Guardado.h"

namespace hoja {

namespace {

// Excel's own limits. A text that is too long is cut, but too many rows or columns refuse the
// whole book.
constexpr int kLargoMaximoTexto = 32767;
constexpr int kFilasMaximas = 1048576;
constexpr int kColumnasMaximas = 16384;

// A value ready for a cell.
struct Celda {
  enum class Tipo { Vacia, Numero, Fecha, FechaHora, Logico, Texto } tipo = Tipo::Vacia;
  // Also carries a Logico, as 1 or 0.
  double numero = 0;
  lxw_datetime fecha{};
  QByteArray texto;
  int largo = 0;  // characters it shows
};

// Gives false, and leaves r alone, when the text has another shape or names an impossible day or
// hour: "2024-02-30" fits the pattern but stays text. "2024-03-05 14:30" sets conHora and takes 0
// seconds, since a group that did not match reads as 0.
bool leeFechaIso(const QString& t, QDateTime& r, bool& conHora) {
  static const QRegularExpression re(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
  const auto m = re.match(t);
  if (!m.hasMatch()) return false;
  const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!d.isValid()) return false;
  conHora = m.hasCaptured(4) && !m.captured(4).isEmpty();
  const QTime h = conHora ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()) : QTime(0, 0);
  if (!h.isValid()) return false;
  r = QDateTime(d, h);
  return true;
}

// The kind follows the variant's type, not its look: a text "12" stays text. Dates are the
// exception, as a text in ISO form becomes one.
Celda celda(const QVariant& v) {
  Celda c;
  if (!v.isValid() || v.isNull()) return c;
  QDateTime fh;
  bool conHora = false;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      c.tipo = Celda::Tipo::Numero;
      c.numero = v.toDouble();
      // An estimate for the column width, made before any number format: thousands separators and
      // fixed decimals are not counted.
      c.largo = QString::number(c.numero, 'g', 12).size();
      return c;
    case QMetaType::Bool:
      c.tipo = Celda::Tipo::Logico;
      c.numero = v.toBool() ? 1 : 0;
      c.largo = 5;
      return c;
    case QMetaType::QDate:
      fh = QDateTime(v.toDate(), QTime(0, 0));
      break;
    case QMetaType::QDateTime:
      fh = v.toDateTime();
      // A QDateTime shows its hour even at midnight, unlike a QDate.
      conHora = true;
      break;
    default:
      if (!leeFechaIso(v.toString(), fh, conHora)) fh = QDateTime();
  }
  // Spreadsheets have no dates before 1900: those stay text.
  if (fh.isValid() && fh.date().year() >= 1900) {
    c.tipo = conHora ? Celda::Tipo::FechaHora : Celda::Tipo::Fecha;
    c.fecha = lxw_datetime{fh.date().year(), fh.date().month(), fh.date().day(),
                           fh.time().hour(), fh.time().minute(), double(fh.time().second())};
    // The lengths of "dd/mm/yyyy hh:mm:ss" and "dd/mm/yyyy", the formats escribeBorrador gives
    // these cells.
    c.largo = conHora ? 19 : 10;
    return c;
  }
  // A QDate before 1900 is spelled day first, like the date cells; a text such as "1899-12-31"
  // stays as it came.
  QString t = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
  if (t.size() > kLargoMaximoTexto) t.truncate(kLargoMaximoTexto);
  c.tipo = Celda::Tipo::Texto;
  c.texto = t.toUtf8();
  // A text of several lines needs only the width of its longest one: "ab\nabcd" counts 4.
  int largo = 0;
  for (const QString& l : t.split(QLatin1Char('\n'))) largo = std::max<int>(largo, l.size());
  c.largo = largo;
  return c;
}

// Drops the characters Excel forbids in a sheet name and keeps its limit of 31: "Ventas/2024"
// gives "Ventas2024". A name with nothing left takes its place in the book, counted from 1.
QString nombreHoja(const QString& nombre, int i) {
  QString n = nombre;
  for (const QChar c : QStringLiteral("[]:*?/\\")) n.remove(c);
  n = n.trimmed().left(31);
  return n.isEmpty() ? QStringLiteral("Hoja%1").arg(i + 1) : n;
}

using Avance = std::function<void(qsizetype, qsizetype)>;

QString escribeBorrador(const QString& ruta, const QVector<Tabla>& hojas, const Avance& avance) {
  for (const Tabla& t : hojas) {
    // The 1 is the title row. It is counted even without titles, because the values start on the
    // second row regardless. All sheets are checked before the book is created, so a refusal here
    // has nothing to release.
    if (t.filas.size() + 1 > kFilasMaximas) return QStringLiteral("La hoja tiene demasiadas filas para Excel.");
    int columnas = t.titulos.size();
    for (const auto& f : t.filas) columnas = std::max<int>(columnas, f.size());
    if (columnas > kColumnasMaximas) return QStringLiteral("La hoja tiene demasiadas columnas para Excel.");
  }
  const QByteArray tmp = QFile::encodeName(QDir::tempPath());
  lxw_workbook_options opciones{};
  // The cells stay in memory until workbook_close writes them.
  opciones.constant_memory = LXW_FALSE;
  opciones.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* libro = workbook_new_opt(QFile::encodeName(ruta).constData(), &opciones);
  if (!libro) return QStringLiteral("No se puede crear el libro de Excel.");
  // Stopped by avance: the book goes unwritten.
  qsizetype total = 0, hechas = 0;
  for (const Tabla& t : hojas) total += t.filas.size();
  // An exception from avance would leave the C library's book behind, so it is freed here and the
  // exception goes on. This must run only before workbook_close, which frees the book itself.
  auto sigue = [&] {
    if (!avance) return;
    try {
      avance(hechas, total);
    } catch (...) {
      lxw_workbook_free(libro);
      throw;
    }
  };
  lxw_format* negrita = workbook_add_format(libro);
  format_set_bold(negrita);
  lxw_format* fecha = workbook_add_format(libro);
  format_set_num_format(fecha, "dd/mm/yyyy");
  lxw_format* fechaHora = workbook_add_format(libro);
  format_set_num_format(fechaHora, "dd/mm/yyyy hh:mm:ss");

  // Number formats by decimals ("#,##0" and "#,##0.0..."), made once.
  lxw_format* porCiento = workbook_add_format(libro);
  format_set_num_format(porCiento, "0.00%");
  QVector<lxw_format*> formatosNumero;
  // A negative count gives null, the default format, and counts above 10 are held at 10. Asking
  // for 2 makes "#,##0.00" in slot 2; slots 0 and 1 stay null until a column wants them.
  auto formatoNumero = [&](int decimales) -> lxw_format* {
    if (decimales < 0) return nullptr;
    decimales = std::min(decimales, 10);
    while (formatosNumero.size() <= decimales) formatosNumero << nullptr;
    if (!formatosNumero[decimales]) {
      formatosNumero[decimales] = workbook_add_format(libro);
      const QByteArray f = decimales ? "#,##0." + QByteArray(decimales, '0') : QByteArray("#,##0");
      format_set_num_format(formatosNumero[decimales], f.constData());
    }
    return formatosNumero[decimales];
  };

  QStringList usados;
  for (int h = 0; h < hojas.size(); ++h) {
    const Tabla& t = hojas[h];
    QString nombre = nombreHoja(t.nombre, h);
    // Excel compares sheet names without regard to case, so "ventas" clashes with "Ventas" and
    // becomes "ventas (2)". The cut at 27 leaves room for the four characters of " (2)" within the
    // 31.
    for (int k = 2; usados.contains(nombre, Qt::CaseInsensitive); ++k)
      nombre = nombreHoja(t.nombre, h).left(27) + QStringLiteral(" (%1)").arg(k);
    usados << nombre;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nombre.toUtf8().constData());
    // A row may be longer than the titles; largos must cover the longest, as it is indexed by the
    // cells of all rows.
    int columnas = t.titulos.size();
    for (const auto& f : t.filas) columnas = std::max<int>(columnas, f.size());
    QVector<int> largos(columnas, 0);
    for (int c = 0; c < t.titulos.size(); ++c) {
      worksheet_write_string(hoja, 0, c, t.titulos[c].toUtf8().constData(), negrita);
      largos[c] = t.titulos[c].size() + 3;  // room for the filter button
    }
    for (int r = 0; r < t.filas.size(); ++r, ++hechas) {
      // hechas runs on across the sheets. A book of 1300 rows reports at 0, 512 and 1024, and the
      // call after the loop reports 1300.
      if (hechas % 512 == 0) sigue();
      const auto& fila = t.filas[r];
      for (int c = 0; c < fila.size(); ++c) {
        const Celda x = celda(fila[c]);
        // The library asks for a pointer it could write through, and x is const.
        lxw_datetime d = x.fecha;
        switch (x.tipo) {
          case Celda::Tipo::Vacia: break;
          case Celda::Tipo::Numero:
            // A percentage column ignores its decimals. Columns beyond the end of either list take
            // the defaults, false and -1.
            worksheet_write_number(hoja, r + 1, c, x.numero,
                                   t.porCiento.value(c, false) ? porCiento : formatoNumero(t.decimales.value(c, -1)));
            break;
          case Celda::Tipo::Logico: worksheet_write_boolean(hoja, r + 1, c, int(x.numero), nullptr); break;
          case Celda::Tipo::Fecha: worksheet_write_datetime(hoja, r + 1, c, &d, fecha); break;
          case Celda::Tipo::FechaHora: worksheet_write_datetime(hoja, r + 1, c, &d, fechaHora); break;
          case Celda::Tipo::Texto: worksheet_write_string(hoja, r + 1, c, x.texto.constData(), nullptr); break;
        }
        largos[c] = std::max(largos[c], x.largo);
      }
    }
    for (int c = 0; c < columnas; ++c) {
      // A width given by the caller wins. Otherwise it is the longest content plus 1, held between
      // 6 and 60: a title "Importe" over short values counts 7 + 3 and gives 11.
      const double ancho = c < t.anchos.size() && t.anchos[c] > 0 ? t.anchos[c]
                                                                   : std::clamp(largos[c] + 1, 6, 60);
      worksheet_set_column(hoja, c, c, ancho, nullptr);
    }
    if (!t.titulos.isEmpty()) {
      worksheet_freeze_panes(hoja, 1, 0);
      // The titles are row 0, so the index of the last row of values equals the number of rows.
      worksheet_autofilter(hoja, 0, 0, std::max<int>(t.filas.size(), 0), lxw_col_t(columnas - 1));
    }
  }
  // A book needs at least one sheet to be valid.
  if (hojas.isEmpty()) workbook_add_worksheet(libro, "Hoja1");
  // The last chance to stop: the library has not written the book yet.
  sigue();
  // Writes the book and frees it, also when it fails, so libro must not be used after this.
  const lxw_error e = workbook_close(libro);
  if (e != LXW_NO_ERROR) {
    qWarning().noquote() << "Libro de Excel" << ruta << ":" << lxw_strerror(e);
    return guardado::motivoEscritura(ruta);
  }
  return {};
}

// The library writes its own file and keeps its write errors to itself: it
// writes a draft in the temporary folder, which then goes to `ruta` through
// a device that sees every failure.
QString escribeLibro(const QString& ruta, const QVector<Tabla>& hojas, const Avance& avance = {}) {
  QTemporaryFile borrador(QDir(QDir::tempPath()).filePath(QStringLiteral("ferrumba-libro-XXXXXX.xlsx")));
  if (!borrador.open()) return guardado::motivoEscritura(borrador.fileTemplate());
  // The first open only reserves a unique name. It is closed so that the library can write to that
  // path, then opened again to read the result. The draft is deleted with borrador, on an early
  // return or an exception too.
  borrador.close();
  if (QString error = escribeBorrador(borrador.fileName(), hojas, avance); !error.isEmpty()) return error;
  if (!borrador.open()) return guardado::motivoEscritura(borrador.fileName());
  return guardado::escribeDatos(ruta, borrador.readAll());
}

}  // namespace

Tabla tablaDe(const db::Snapshot& s, const QStringList& titulos) {
  Tabla t;
  t.titulos = titulos.isEmpty() ? s.columnas().nombres() : titulos;
  t.filas = s.filas();
  // Yes/no columns become booleans, so that celda writes TRUE or FALSE instead of 1 or 0. Nulls
  // are left alone and give empty cells.
  for (int c = 0; c < s.columnas().cuenta(); ++c) {
    if (!s.esSiNo(s.columnas().nombre(c))) continue;
    for (auto& f : t.filas)
      if (!f[c].isNull()) f[c] = f[c].toLongLong() != 0;
  }
  return t;
}

QString escribe(const QString& ruta, const QVector<Tabla>& hojas) { return escribe(ruta, hojas, {}); }

QString escribe(const QString& ruta, const QVector<Tabla>& hojas, const Avance& avance) {
  // Two temporaries are at work: the library's draft, and `temporal`, which escribeSeguro renames
  // over ruta once the copy has succeeded.
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) { return escribeLibro(temporal, hojas, avance); });
}

QString ExportaConsultaExcel(const db::Snapshot& s, const QStringList& titulos) {
  const QString propuesta =
      QStringLiteral("Consulta.xlsx");
  const Tabla t = tablaDe(s, titulos);
  const QString ruta = guardado::guardaComo(QStringLiteral("Guardar en Excel"), propuesta,
                                            QStringLiteral("Libro de Excel|*.xlsx"),
                                            [&](const QString& temporal) { return escribeLibro(temporal, {t}); });
  // The path is empty when the user cancelled or the save failed. Failing to open the book does
  // not change the result, since the file is already saved.
  if (!ruta.isEmpty()) guardado::abreDocumento(ruta);
  return ruta;
}

QString ExportaConsultaExcel(db::Database& bd, const QString& sql, const db::Params& params,
                             const QStringList& titulos) {
  db::Snapshot s;
  try {
    // The query runs before the user is asked for a file, so one that fails shows its message
    // without a picker.
    s = bd.snapshot(sql, params);
  } catch (const db::Error& e) {
    dlg::dialogos().mensaje({QStringLiteral("Guardar en Excel"),
                             QStringLiteral("No se ha podido leer la consulta para Excel.\n%1").arg(e.mensaje()),
                             dlg::Botones::Aceptar, dlg::Icono::Critico});
    return {};
  }
  return ExportaConsultaExcel(s, titulos);
}

}  // namespace hoja
