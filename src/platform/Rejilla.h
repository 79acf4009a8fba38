#pragma once
// Text records on a fixed-pitch line grid: each line of text takes one
// line of the page, in a monospaced font, blank lines included, N lines a
// page (or as many as the page holds, flowing), with page breaks where the
// caller marks them. The pages shown, printed and written to PDF are laid
// from the grid, and so is its plain-text dump ("001 || text", a marker at
// each page break), which tests compare with what was printed.

#include <QString>
#include <QVector>

#include "platform/Informe.h"

namespace informe {

class RejillaLineas {
 public:
  enum class Estilo { Normal, Negrita, Titulo };  // Titulo: bold and 2 points larger

  struct Opciones {
    Fuente fuente = Fuente{QStringLiteral("Liberation Mono"), 8};
    int lineasPorPagina = 42;  // fixed mode (at most as many as reach the sheet's foot)
    bool fluida = false;       // as many lines as the page's body holds
    int preludio = 0;          // blank lines before the first line of the grid
    Margenes margenes;
    double interlineado = 0;   // twips from line to line; 0: the font's line height
  };

  explicit RejillaLineas(Opciones o);
  RejillaLineas() : RejillaLineas(Opciones()) {}

  void linea(const QString& texto, Estilo estilo = Estilo::Normal);
  void blanca();        // an empty line, kept as a line
  void saltoPagina();   // the next line starts a page

  int cuentaLineas() const { return lineas_.size(); }
  // The pages of the grid, in this order: each a list of its lines (prelude
  // lines included as blank ones).
  struct Renglon {
    QString texto;
    Estilo estilo = Estilo::Normal;
  };
  QVector<QVector<Renglon>> paginas(const Formato& papel) const;
  // Appends the grid's pages to d, on d's paper.
  void lleva(Documento& d) const;
  // The dump: per line "NNN || text" (numbered from 001 on each page) and,
  // at each page break, an empty line then "    " + 31 "*" + " SALTO DE
  // PÁGINA - PÁGINA " + n + " " + 31 "*" (n the break, 1 first); each line
  // ends with finLinea.
  QString volcado(const Formato& papel, const QString& finLinea = QStringLiteral("\r\n")) const;

 private:
  struct Entrada {
    Renglon renglon;
    bool salto = false;  // a page break before it
  };
  double paso() const;
  int lineasDe(const Formato& papel) const;
  Opciones o_;
  QVector<Entrada> lineas_;
  bool saltoPendiente_ = false;
};

}  // namespace informe
