#pragma once
// Reading exported documents back in tests: the cells of an .xlsx sheet,
// the text and page count of a PDF (poppler's pdftotext and pdfinfo).

#include <QMap>
#include <QPointF>
#include <QSize>
#include <QVector>
#include <QString>
#include <QStringList>

namespace prueba {

// Writes a file whole (creating its folder); false when it could not.
bool escribeArchivo(const QString& ruta, const QByteArray& datos);
// A file's bytes ("" when unreadable).
QByteArray leeArchivo(const QString& ruta);
// Writes a small file `nombre` in `carpeta`, last written `segundos` ago;
// false when it could not.
bool dejaArchivo(const QString& carpeta, const QString& nombre, qint64 segundos);
// Hidden files of a user whose names look like temporaries (a date, a
// word, the program's earlier temporary form) but do not carry its mark.
QStringList ajenosComoTemporales();

// One cell as stored: its type ("n" number, "s" text, "b" boolean, "d" date
// — a number with a date format), the value as written ("" when empty) and
// the text shown for texts.
struct CeldaLeida {
  QString tipo;
  QString valor;
  bool negrita = false;
  QString formato;  // number format code ("0.00%"), "" for General
};

// The cells of sheet n (1 first) by reference ("A1"); also "__congelada"
// (the frozen pane's top-left cell), "__filtro" (autofilter range) and
// "__ancho:<col>" (column widths) when present. Empty when unreadable.
QMap<QString, CeldaLeida> leeHoja(const QString& xlsx, int n = 1);

// The text of a PDF, pages separated by form feeds ("" when unreadable).
QString textoPdf(const QString& pdf);
// The page count of a PDF (0 when unreadable).
int paginasPdf(const QString& pdf);
// The size of each page of a PDF in whole millimetres (empty when unreadable).
QVector<QSize> tamanosPdf(const QString& pdf);
// Where a word first stands on page 1 of a PDF: the top-left corner of its
// box in millimetres from the page's top-left ((-1, -1) when not found).
QPointF posicionPdf(const QString& pdf, const QString& palabra);
// The fonts a PDF lists (pdffonts), one line each after the header.
QString fuentesPdf(const QString& pdf);
// True when the tool exists on this system.
bool hayPrograma(const QString& nombre);

}  // namespace prueba

namespace prueba {
// The plain text of an RTF document as a word processor shows it:
// paragraphs and line breaks as "\n", tabs as "\t", the text of text boxes
// where the file has them; fonts, pictures and document information left
// out.
QString textoRtf(const QByteArray& rtf);
}  // namespace prueba

namespace informe {
class Documento;
}

namespace prueba {
// A page of 3 × 4 bordered boxes side by side, a code and a name in each,
// under a heading in a box of its own, then `paginasDeRayas` pages of 25
// rules each (over 600 drawings from 25 pages on): all its words are on
// the boxes' page.
informe::Documento cajasEnRejilla(int paginasDeRayas);
}  // namespace prueba

namespace informe {
struct Fuente;
}

namespace prueba {
// What the page's own painter shows of one line of text in a box `ancho`
// wide, set with `alineacion` (Qt::AlignLeft, AlignRight or AlignHCenter):
// the characters of which it paints any dot inside the box, found by
// drawing each of them where the line has it, clipped to the box (two dots
// a twip). "" with *error set when the line drawn so does not match what
// the page draws.
QString pintadoEnCaja(const QString& linea, const informe::Fuente& f, double ancho, int alineacion,
                      QString* error = nullptr);
}  // namespace prueba
