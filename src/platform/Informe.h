#pragma once
// Printed documents: a report is code that lays out pages (texts, lines,
// boxes, shaded cells, pictures) into a Documento, in twips from each page's
// top-left corner. The same pages are drawn on screen, on a printer and into
// PDF, so what is previewed is what is printed; they are also written as
// RTF for Word.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Db.h"
#include "platform/Hoja.h"

class QPainter;
class QPrinter;
class QWidget;
class QTextLine;

namespace informe {

constexpr double kTwipsPorMm = 1440.0 / 25.4;
// Millimetres in twips.
constexpr double mm(double v) { return v * kTwipsPorMm; }
// Points in twips.
constexpr double pt(double v) { return v * 20.0; }

// Paper sizes a document is laid out on.
enum class Papel { A4, A5 };

// The paper and orientation of a page.
struct Formato {
  Papel papel = Papel::A4;
  bool apaisado = false;
  QSizeF tamano() const;  // in twips, turned when apaisado
  bool operator==(const Formato&) const = default;
};

// A document of a thousand pages holds about a million items: what each of
// them keeps is small. Colours take four bytes and a flag, a font family an
// index into the names used so far, and items share what they can.

// A colour, or none (what an invalid QColor stands for).
class Color {
 public:
  Color() = default;
  Color(const QColor& c) : argb_(c.rgba()), valido_(c.isValid()) {}  // NOLINT: stands for a QColor
  Color(Qt::GlobalColor c) : Color(QColor(c)) {}                     // NOLINT
  bool isValid() const { return valido_; }
  QColor color() const { return valido_ ? QColor::fromRgba(argb_) : QColor(); }
  operator QColor() const { return color(); }  // NOLINT
  friend bool operator==(const Color&, const Color&) = default;

 private:
  QRgb argb_ = 0;
  bool valido_ = false;
};

// The name of a font family, kept once for every font that uses it.
class Familia {
 public:
  Familia() = default;                                                 // Liberation Sans
  Familia(const QString& nombre);                                      // NOLINT: stands for a QString
  Familia(const char* nombre) : Familia(QString::fromUtf8(nombre)) {}  // NOLINT
  const QString& nombre() const;
  operator const QString&() const { return nombre(); }  // NOLINT
  friend bool operator==(const Familia&, const Familia&) = default;

 private:
  quint32 indice_ = 0;
};

struct Fuente {
  Fuente() = default;
  explicit Fuente(Familia f, double p = 10) : puntos(p), familia(f) {}
  double puntos = 10;
  Familia familia;
  bool negrita = false;
  bool cursiva = false;
  bool subrayada = false;
  Color color = Qt::black;

  Fuente tam(double p) const;  // the same font at p points
  Fuente bold() const;         // the same font in bold
  friend bool operator==(const Fuente&, const Fuente&) = default;
};

// Alignment flags are Qt's (Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
// Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom).
struct Elemento {
  enum class Tipo : quint8 { Texto, Linea, Caja, Imagen, Trazado };
  Tipo tipo = Tipo::Texto;
  bool ajustar = false;  // wraps at the width of rect
  // Part of the blank official form behind the page: left out when the
  // document is printed on pre-printed paper.
  bool plantilla = false;
  // The "Página N de M" of the page's footer (see Documento::numeraPaginas).
  bool numeroPagina = false;
  int alineacion = Qt::AlignLeft | Qt::AlignTop;
  QRectF rect;  // a line runs from topLeft() to bottomRight()
  QString texto;
  Fuente fuente;
  Color trazo = Qt::black;
  Color fondo;         // none: no fill
  double grosor = 15;  // lines and borders, twips; 0 draws no border
  QImage imagen;
  QPainterPath trazado;  // Trazado: filled with fondo, outlined with trazo when grosor > 0
};

}  // namespace informe
Q_DECLARE_TYPEINFO(informe::Elemento, Q_RELOCATABLE_TYPE);
namespace informe {

// The items of a page, kept small: a long listing holds half a million of
// them. Each keeps its kind and marks and the indexes of its place's four
// figures (a page's items share their columns, rows and heights), of its
// text (each text of the page kept once) and of its style (font, colours,
// border, alignment: a page uses a few); an item with a picture or a shape
// is kept whole. Read back, an item is an Elemento again, equal to the one
// added; it changes only through fija().
class Elementos {
 public:
  Elementos() = default;
  Elementos(const QVector<Elemento>& todos);  // NOLINT: a page from a list of items

  qsizetype size() const { return registros_.size(); }
  bool isEmpty() const { return registros_.isEmpty(); }
  const Elemento at(qsizetype i) const;
  const Elemento operator[](qsizetype i) const { return at(i); }
  const Elemento last() const { return at(size() - 1); }
  void append(const Elemento& e);
  Elementos& operator<<(const Elemento& e) {
    append(e);
    return *this;
  }
  void reserve(qsizetype n) { registros_.reserve(n); }
  // Item i becomes e.
  void fija(qsizetype i, const Elemento& e);
  // Keeps room for `holgura` more items and no more (a page whose body is
  // laid, waiting for its footer).
  void compacta(qsizetype holgura = 4);

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Elemento;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = const Elemento;
    const_iterator() = default;
    const_iterator(const Elementos* c, qsizetype i) : c_(c), i_(i) {}
    const Elemento operator*() const { return c_->at(i_); }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator r = *this;
      ++i_;
      return r;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    const Elementos* c_ = nullptr;
    qsizetype i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  struct Estilo {
    Fuente fuente;
    Color trazo, fondo;
    double grosor = 0;
    int alineacion = 0;
    friend bool operator==(const Estilo&, const Estilo&) = default;
  };
  struct Registro {
    quint16 x = 0, y = 0, ancho = 0, alto = 0;  // indexes into valores_
    quint32 dato = 0;  // the text's index (kSinTexto: none), or the whole item's
    quint16 estilo = 0;
    quint8 marcas = 0;  // kind, wraps, form, page number, kept whole
  };
  Registro registro(const Elemento& e);
  quint32 indiceTexto(const QString& t);
  quint16 indiceEstilo(const Estilo& s);
  int indiceValor(double v);  // -1 when the page holds all it can

  QVector<Registro> registros_;
  QVector<double> valores_;
  QVector<QString> textos_;
  QVector<Estilo> estilos_;
  QVector<Elemento> enteros_;  // items with a picture or a shape
  // While the page is laid: where each recent text and figure was put, by
  // its hash (0 none, else index + 1). Let go by compacta().
  QVector<quint32> vistos_;
  bool compactada_ = false;
};

struct Pagina {
  Elementos elementos;
  // Its own paper (pages appended from another document); none: the
  // document's.
  std::optional<Formato> formato;
};

// Rows of a sheet kept small, for the long tables a document offers to
// Excel: each cell in nine bytes (its kind and its value; a text by its
// index, a text repeated in the rows kept once). Read back, a row is the
// same values again.
class FilasExcel {
 public:
  qsizetype size() const { return inicios_.size(); }
  bool isEmpty() const { return inicios_.isEmpty(); }
  void append(const QVector<QVariant>& fila);
  FilasExcel& operator<<(const QVector<QVariant>& fila) {
    append(fila);
    return *this;
  }
  void reserve(qsizetype filas) { inicios_.reserve(filas); }
  QVector<QVariant> at(qsizetype i) const;
  QVector<QVariant> operator[](qsizetype i) const { return at(i); }
  // Appends the rows of otro (those from desde on).
  void anade(const FilasExcel& otro, qsizetype desde = 0);

 private:
  QVariant celda(qsizetype i) const;
  QVector<quint32> inicios_;  // each row's first cell
  QVector<quint64> valores_;
  QVector<quint8> tipos_;
  QVector<QString> textos_;
  QVector<quint32> vistos_;  // where recent texts were put, by their hash (0 none, else index + 1)
  QVector<QVariant> otros_;  // values of any other kind
};

class Documento {
 public:
  explicit Documento(QString titulo = {}, bool apaisado = false, Papel papel = Papel::A4);

  QString titulo;
  bool apaisado = false;
  Papel papel = Papel::A4;
  QVector<Pagina> paginas;
  // The table the viewer offers for "Excel" (none when it has no titles).
  // tabla() fills it; a document of several tables gets them all, in order,
  // each with its heading and totals rows.
  hoja::Tabla tablaExcel() const;
  const QStringList& titulosExcel() const { return tabla_.titulos; }
  // A report that makes its own sheet gives it whole.
  void fijaTablaExcel(hoja::Tabla t);
  // Names the sheet unless it is named already.
  void nombraTablaExcel(const QString& nombre);
  // Adds a row of values under the tables written so far (a line a report
  // lays itself after a table, such as its figures).
  void anadeFilaExcel(const QVector<QVariant>& fila);
  // Books whose sheets continue a paper book: sheet N = this + page number.
  int desplazamientoHojas = 0;
  // Printed on pre-printed official paper: printing leaves out the blank
  // form (Elemento::plantilla) and moves everything by the printer offset
  // (desplazamientoImpresora). Preview and PDF keep the form.
  bool preimpreso = false;

  // The document's paper, or that of a page (0 first).
  Formato formato() const { return {papel, apaisado}; }
  Formato formato(int pagina) const;
  // Page size in twips: the document's, or that of a page (0 first).
  QSizeF tamano() const { return formato().tamano(); }
  QSizeF tamano(int pagina) const { return formato(pagina).tamano(); }
  int cuenta() const { return paginas.size(); }
  // The sheet number of a page (1 first) in a book: desplazamientoHojas + pagina.
  int hoja(int pagina) const { return desplazamientoHojas + pagina; }
  // Starts a new, empty page and gives it.
  Pagina& nueva();
  // Appends the pages of otro after these, each keeping its paper (and
  // whatever footers otro laid, such as its own "Página N de M").
  void anade(const Documento& otro);
  void anade(Documento&& otro);
  // The texts of a page (0 first) in the order they were laid, one a line.
  QString texto(int pagina) const;
  // Numbers the pages of a document made of several as one: each
  // "Página N de M" footer gets its page and the whole count.
  void numeraPaginas();

  // One table laid by tabla(), for the Excel export.
  struct ParteExcel {
    QStringList titulos;
    QVector<int> decimales;
    FilasExcel filas;     // headings, rows and totals, in the order laid
    QVector<bool> solas;  // of each of them, whether it is a row (all a document of one table exports)
    void anade(const QVector<QVariant>& fila, bool sola) {
      filas << fila;
      solas << sola;
    }
  };
  void anadeParteExcel(ParteExcel&& parte);

 private:
  // The sheet's titles and formats; its rows are in filasExcel_.
  hoja::Tabla tabla_;
  int partesExcel_ = 0;
  // The only table laid so far, whole: its rows alone are exported, unless
  // a second table shows that the headings and totals are wanted.
  ParteExcel primera_;
  // Rows after the first table (of the tables after it, or added one by one).
  FilasExcel filasExcel_;
};

// The font for drawing and measuring (sized in twips).
QFont qfont(const Fuente& f);
// Height of a text in twips: one line, or wrapped at `ancho` when > 0.
double alto(const QString& texto, const Fuente& f, double ancho = 0);
// Width of a one-line text in twips.
double ancho(const QString& texto, const Fuente& f);
// The font narrowed just enough for a one-line text to fit a width (the
// font itself when it fits already).
Fuente cabeEn(const QString& texto, const Fuente& f, double ancho);

class MedidaTexto;

// Widths of one-line texts in one font summed from the advances of their
// characters, each measured once, instead of shaping every text: for the
// many short texts of a long listing. Kerning and ligatures only narrow
// Latin text, so the sum is never less than the drawn width.
class MedidaRapida {
 public:
  explicit MedidaRapida(const Fuente& f);
  double ancho(QStringView texto);
  double alto() const { return alto_; }      // the line's height
  double ascenso() const { return ascenso_; }  // from its top to the baseline
  // The text cut short with "…" to fit the width, cut where the shaped text
  // reaches it (the text itself when the page shows it whole: see
  // MedidaTexto::Parte::intacta).
  QString recorta(const QString& texto, double ancho);

 private:
  double avance(QChar c);
  Fuente de_;
  std::unique_ptr<MedidaTexto> pagina_;  // made when a text does not fit by its advances
  QFont fuente_;
  std::vector<double> avances_;  // by character code below 0x250; < 0 not measured yet
  double alto_ = 0, ascenso_ = 0;
};

// How the page sets the lines of a text in one font, read alike by the
// screen, the PDF and the Word writer. A line is set as its shaped, kerned
// glyphs; one that fits its box is shown whole, one wider than its box is
// clipped by it and shows the characters of which the box holds any ink
// (their glyphs' outlines, not their advances): the start of the line on
// the left, its end on the right, its middle when centred. The sum of the
// characters' advances only tells quickly that a line fits.
class MedidaTexto {
 public:
  explicit MedidaTexto(const Fuente& f);
  MedidaTexto(const MedidaTexto&) = delete;
  MedidaTexto& operator=(const MedidaTexto&) = delete;
  const QFont& fuente() const { return qf_; }
  double ascenso() const { return ascenso_; }
  double descenso() const { return descenso_; }
  double interlinea() const { return interlinea_; }
  double alto() const { return alto_; }  // of one line

  // What a box `ancho` wide shows of one line set in it with `alineacion`
  // (Qt::AlignLeft, AlignHCenter or AlignRight; the blanks at its end are
  // not set): its characters, where their advances start and end from the
  // box's left edge, whether that is the whole line, whether the line fits
  // the box (else the page clips it at the box) and whether the box cuts
  // none of its ink (it fits, or passes the box by blank sides alone).
  struct Parte {
    QString texto;
    double izquierda = 0, derecha = 0;
    bool entera = true;
    bool cabe = true;
    bool intacta = true;
  };
  Parte parte(const QString& linea, double ancho, int alineacion);

  // One line of a text item as the page shows it in its box.
  struct Linea {
    Parte parte;  // its characters, izquierda and derecha on the page
    double base = 0;  // its baseline on the page
  };
  // The lines of a text item (in this font) as the page draws them: wrapped
  // at the box's width when it wraps, placed by its alignment, each cut
  // where the box clips it; a line mostly above or below the box is not
  // shown, nor one of blanks alone.
  std::vector<Linea> lineas(const Elemento& e);

 private:
  // Where the glyphs of some characters put ink, across, from the line's
  // start; empty (first >= second) for blanks.
  std::pair<double, double> tinta(const QTextLine& l, int desde, int caracteres);

  MedidaRapida rapida_;
  QFont qf_;
  QHash<quint64, std::pair<double, double>> tintas_;  // of the glyphs, by font and index
  double ascenso_ = 0, descenso_ = 0, interlinea_ = 0, alto_ = 0;
};

// The picture of the file `archivo` inside `carpeta`, read at the size that
// fills a box of `caja` twips at 300 dpi (keeping its shape). A null picture
// when the file is missing, unreadable or too large, or when the name leads out of the
// folder (absolute, "..", a link elsewhere). Safe on worker threads.
QImage imagenParaCaja(const QString& carpeta, const QString& archivo, const QSizeF& caja);

// Numbers, money and dates in Spanish form for printed texts.
QString numero(double v, int decimales = 0);
QString fecha(const QDate& d);
QString fecha(const QVariant& v);  // stored ISO date or Null ("")

// A rectangle given in millimetres, in twips.
inline QRectF rectMm(double x, double y, double ancho, double alto) { return {mm(x), mm(y), mm(ancho), mm(alto)}; }
inline QPointF puntoMm(double x, double y) { return {mm(x), mm(y)}; }

// Draws one page on a painter whose units are twips (see pintaEn);
// sinPlantilla leaves out the blank form.
void pinta(QPainter& p, const Pagina& pagina, bool sinPlantilla = false);
// Prepares a painter on a device so that its units are twips of the page.
void pintaEn(QPainter& p, double puntosPorPulgada);

// Writes the document as PDF (embedded fonts, selectable text) or RTF at
// ruta; the file is written whole or not at all. Gives "" or the reason.
QString exportaPdf(const Documento& d, const QString& ruta);
// The same, calling avance(pages done) after each page; avance may throw
// to stop (ui::Cancelado): then no file is left. Safe on a worker thread.
QString exportaPdf(const Documento& d, const QString& ruta, const std::function<void(int)>& avance);
QString exportaRtf(const Documento& d, const QString& ruta);
// The same, calling avance(pages done) after each page as exportaPdf does.
QString exportaRtf(const Documento& d, const QString& ruta, const std::function<void(int)>& avance);

// Prints pages desde..hasta (1 first; 0 = last) on the printer, one copy,
// as one print job, each page on its own paper. Gives false when the printer
// could not be used.
bool imprimeEn(const Documento& d, QPrinter& impresora, int desde = 1, int hasta = 0);
// Prints through the system's printer dialog (or, sinDialogo, on the
// default printer with no dialog: the current page is desde = hasta).
// Gives false when the user cancelled or nothing printed; a printer that
// fails, or none at all, is told to the user ("No se ha podido imprimir el
// documento."), and no success is ever told.
bool imprime(const Documento& d, QWidget* padre, bool sinDialogo = false, int desde = 1, int hasta = 0);

// The printer offset for pre-printed paper, x to the right and y down, in
// millimetres (from the program's configuration; 0,0 at start).
QPointF desplazamientoImpresora();
void fijaDesplazamientoImpresora(const QPointF& mm);

// Printer settings a caller presets in the system print dialog and applies
// again before every page. Unset ones are left as the printer has them.
struct AjustesImpresora {
  QString impresora;  // printer name; "" the default printer
  std::optional<bool> apaisado;
  std::optional<int> duplex;  // QPrinter::DuplexMode
  std::optional<Papel> papel;
  int copias = 1;  // read back from the dialog; the run's own copy loop uses it
};
// Shows the system print dialog preset with a (printer, orientation,
// duplex, paper) and reads the user's choices back into a. False when the
// user cancelled.
bool dialogoImpresora(AjustesImpresora& a, QWidget* padre);
// Applies a's settings to the printer, skipping silently any the printer
// refuses.
void aplica(QPrinter& impresora, const AjustesImpresora& a);

// Prints pages desde..hasta (0 = last) with no dialog, each page its own print
// job (paper turned or fed by hand between pages), `copias` times from this
// loop (the printer's own count stays 1), re-applying a before every page.
// antes(copia, pagina) (both 1 first) runs before every copy and every page
// after the first of a copy: it shows the caller's prompt and gives false to
// stop. Gives the pages printed; a failing printer is told to the user and
// ends the run.
int imprimePorHojas(const Documento& d, const AjustesImpresora& a, int copias,
                    const std::function<bool(int copia, int pagina)>& antes, int desde = 1, int hasta = 0);

// Tests: printing goes to this PDF file with no dialog ("" restores). Print
// jobs of imprimePorHojas go to the same name with "-1", "-2"... before
// ".pdf", one file a job.
void fijaImpresoraArchivo(const QString& rutaPdf);
// Tests: stands in for the system print dialog (gives false to cancel;
// {} restores).
void fijaDialogoImpresora(std::function<bool(QPrinter&)> dialogo);

// Follows the layout of a long document on the thread that lays it out, so
// that its first pages can be shown while the rest is laid. Either call may
// throw to stop the layout (the user cancelled).
class Seguimiento {
 public:
  virtual ~Seguimiento() = default;
  // Pages 0..hechas-1 of d are laid (all but their footers).
  virtual void paginas(const Documento& d, int hechas) = 0;
  // The footers are about to be added: the pages change from here on.
  virtual void terminando(const Documento& d) = 0;
  // Rows of a table laid so far, and their count.
  virtual void filas(int hechas, int total) = 0;
  // Between the footers of two pages.
  virtual void sigue() {}
};
// Follows the layouts of this thread with s (nullptr stops): the document of
// the first Redactor made after this call is the one followed.
void sigueMaquetacion(Seguimiento* s);

// Page margins in twips.
struct Margenes {
  double izquierdo = mm(15), superior = mm(12), derecho = mm(15), inferior = mm(12);
};

// Lays out a document from top to bottom with a cursor `y`: page header
// on every page, keep-together and page breaks, footers with the page
// count added at the end.
class Redactor {
 public:
  // Starts page 1. cabecera is drawn at the top of each new page: it lays
  // its texts at `y` and moves `y` below them.
  explicit Redactor(Documento& d, std::function<void(Redactor&)> cabecera = {}, Margenes m = {});

  // Drawn on each page by termina(), with the page (1 first) and the count;
  // it draws inside the band of height altoPie above the bottom margin
  // (from fondo() to fondo() + altoPie).
  std::function<void(Redactor&, int pagina, int total)> pie = piePaginas;
  double altoPie = mm(8);

  double y = 0;  // the cursor, twips from the top of the page

  Documento& documento() { return doc_; }
  Pagina& pagina();  // the page being laid out
  int numeroPagina() const { return doc_.cuenta(); }
  double izquierda() const { return m_.izquierdo; }
  double derecha() const { return doc_.tamano().width() - m_.derecho; }
  double anchoUtil() const { return derecha() - izquierda(); }
  double fondo() const;  // lowest y of the body
  double inicioCuerpo() const { return inicioCuerpo_; }  // y below the page header

  // Absolute elements on the current page.
  void texto(const QRectF& r, const QString& t, const Fuente& f, int alineacion = Qt::AlignLeft | Qt::AlignTop,
             bool ajustar = false);
  void linea(const QPointF& a, const QPointF& b, double grosor = 15, const QColor& color = Qt::black);
  void caja(const QRectF& r, double grosor = 15, const QColor& fondo = {});
  // A shape (a slice of a pie chart) filled and outlined.
  void trazado(const QPainterPath& camino, const QColor& fondo, double grosor = 10, const QColor& color = Qt::black);
  // The picture fitted into r, keeping its proportions, centred; one finer
  // than the print resolution (300 dpi) is scaled down first.
  void imagen(const QRectF& r, const QImage& imagen);
  // The same from a file named inside carpeta (see imagenParaCaja); a
  // missing or unreadable one leaves the box empty, with no message.
  void imagen(const QRectF& r, const QString& carpeta, const QString& archivo);

  // Texts in the body at the cursor.
  // A wrapped paragraph across the body width (less sangria); kept on one
  // page when it fits on one. Gives its height.
  double parrafo(const QString& t, const Fuente& f, int alineacion = Qt::AlignLeft, double sangria = 0);
  // Starts a new page when `alto` does not fit below the cursor. Gives true
  // when it did.
  bool asegura(double alto);
  // Starts a new page (with its header).
  void saltaPagina();
  // Adds the footers; call once when the document is complete.
  void termina();

  // "Página N de M" centred in the footer band: the usual footer.
  static void piePaginas(Redactor& r, int pagina, int total);
  // "Hoja N" centred in the footer band, N the book's sheet number
  // (Documento::hoja).
  static void pieHojas(Redactor& r, int pagina, int total);

 private:
  void empiezaPagina();
  QString unico(const QString& t);
  Documento& doc_;
  std::function<void(Redactor&)> cabecera_;
  Margenes m_;
  int actual_ = 0;
  double inicioCuerpo_ = 0;
  // The texts laid so far, each kept once: a listing repeats its values
  // (dates, names, numbers) on row after row.
  QSet<QString> textos_;
};

// The header of an official form: drawn at the top of every page, it lays
// the blank form (boxes, captions, rules drawn by dibuja in absolute
// positions) and marks it as such (Elemento::plantilla). With Margenes
// {0, 0, 0, 0}, fields then go at absolute positions with texto(rectMm(...)).
std::function<void(Redactor&)> plantilla(std::function<void(Redactor&)> dibuja);

// The header of a listing on every page: its title in bold 14 pt and, under
// it, a line of plain text (none when empty).
std::function<void(Redactor&)> cabeceraListado(const QString& titulo, const QString& linea = {});

// A column of a table fed by a result set.
struct Columna {
  Columna() = default;
  Columna(QString t, double a, int al = Qt::AlignLeft, QString c = {}, bool s = false, int d = 0)
      : titulo(std::move(t)), ancho(a), alineacion(al), campo(std::move(c)), suma(s), decimales(d) {}
  QString titulo;
  double ancho = mm(25);  // twips
  int alineacion = Qt::AlignLeft;
  QString campo;          // the field shown, as text, number or date
  std::function<QString(const db::Snapshot&)> valor;  // or computed
  bool suma = false;      // summed in group and final totals
  int decimales = 0;
  // What the column holds in the Excel export. Auto: a field keeps its type;
  // a computed text is a date when it reads dd/mm/yyyy, a number when the
  // column sums or is right-aligned and it reads as a number, else text.
  enum class Tipo { Auto, Texto, Numero, Fecha } tipo = Tipo::Auto;
  // A column printed as one cell that holds several values can give them to
  // the Excel export as columns of their own (titles and values, same count).
  QStringList titulosExcel;
  std::function<QVector<QVariant>(const db::Snapshot&)> valoresExcel;
};

// A level of grouping of a table: a new group when its field changes.
struct Grupo {
  QString campo;
  std::function<QString(const db::Snapshot&)> titulo;  // its title line; none: the field's value
  QString textoTotal = QStringLiteral("Total");          // footer "<textoTotal> <titulo>: N"; "" none
  bool paginaNueva = false;                              // each group starts a page
  // Its column in the Excel export: the caption ("" the field's name) and
  // the value (none: the title's text, or the field when no title).
  QString columnaExcel;
  std::function<QVariant(const db::Snapshot&)> valorExcel;
};

struct OpcionesTabla {
  Fuente cuerpo;
  Fuente cabecera = Fuente().bold();
  QColor fondoCabecera = QColor(220, 220, 220);
  QColor fondoAlterno = QColor(245, 245, 245);  // every other line; invalid: none
  double relleno = mm(1);                       // inside each cell
  // Groups: a new group when this field changes; its title line and its
  // footer ("Total <titulo>: N" with the sums).
  QString campoGrupo;
  std::function<QString(const db::Snapshot&)> tituloGrupo;
  QString textoTotalGrupo = QStringLiteral("Total");
  QString textoTotal;  // a final total line when not empty
  bool paraExcel = true;  // fill Documento::tabla for the viewer's Excel export
  // For campoGrupo: its Excel column (see Grupo).
  QString columnaGrupoExcel;
  std::function<QVariant(const db::Snapshot&)> valorGrupoExcel;
  // Nested groups, outermost first; used instead of campoGrupo when given.
  QVector<Grupo> grupos;
  // Added to the titles of the groups repeated at the top of a page they
  // continue on.
  QString textoContinuacion = QStringLiteral(" (continuación)");
  // Lines of the summed columns at page breaks, each when not empty: at the
  // foot of a page its own sums, then the sums so far ("Suma y sigue"); at
  // the top of the next page the sums carried from the earlier pages
  // ("Suma anterior").
  QString textoTotalPagina;
  QString textoSumaYSigue;
  QString textoSumaAnterior;
};

// Lays out a table at the cursor: header repeated on each page, rows that
// wrap (one taller than a page goes on across pages, never cut), groups
// with their titles (repeated on the pages they continue on) and totals,
// per-page and carried sums. Totals are counted here, once per call.
void tabla(Redactor& r, const db::Snapshot& filas, const QVector<Columna>& columnas, const OpcionesTabla& o = {});
// The same, letting each row go once laid: a long listing holds its rows
// once, not in the result and in the pages at the same time.
void tabla(Redactor& r, db::Snapshot&& filas, const QVector<Columna>& columnas, const OpcionesTabla& o = {});

}  // namespace informe
