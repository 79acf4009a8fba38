#pragma once
// Rescaling a window to its working size: fonts at the size the height ratio
// gives, the logo's box, and grids that keep their column shares, row
// heights and cell styles. The arrangement itself is the window's layouts'.

#include <QList>
#include <QPointer>
#include <QTableView>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

constexpr int kTwipsPorPixel = 15;

// Values of the window loaded last (sizes in twips).
inline double ratioAlto = 1;
inline double ratioAncho = 1;
inline int altoDisenoFormulario = 0;
inline int anchoDisenoFormulario = 0;

// Whole font size for a height ratio and a factor.
int TamanoFuente(double ratio, double factor);
// "Arial" at the size of factor 8 for the current height ratio.
void ColocaFuenteControl(QWidget* control);

// Sets ratioAlto and ratioAncho from the window's working size over its
// design size, then the fonts and grids of its controls: by the window's own
// rules when its name has them, else by the default rule.
void RedimensionaControles(QWidget* ventana);

// The grid style set-up of a data grid.
struct EstiloRejilla {
  double fuenteRejilla;           // the grid's font factor
  double fuenteEstilo;            // the cells' font factor
  bool resalte = true;            // current row white on colorMarron
  bool resalteSeleccion = false;  // selected rows too
  bool altoFila = true;           // row height from the font, times the ratio
};
void ConfiguraRejilla(QTableView* rejilla, const EstiloRejilla& e);

// Column widths as shares (per cent) of the grid's width, kept when the grid
// changes size. A share of 0 hides the column.
enum class TrasUltima {
  Repite,   // later columns take the last share
  Cero,     // later columns are hidden
  Conserva  // later columns keep their widths
};
void ColumnasPorcentaje(QTableView* rejilla, QList<double> porcentajes, TrasUltima tras);
// A flex grid's table of shares: applied while the grid has a row (its
// heading counts), else the columns share the width evenly. Columns after
// the table are hidden.
void ColumnasFlex(QTableView* rejilla, QList<double> porcentajes);
// Columns keep the proportions they had when the grid was first shown,
// from column `desde` on; a grid whose heading stretches or fits its
// columns is left to it.
void ColumnasProporcionales(QTableView* rejilla, int desde = 0);
// Every column the same share.
void ColumnasRepartidas(QTableView* rejilla);

// The columns of the window's grids that are exactly as wide as their
// contents: a window that fits them before its fonts are set has them
// fitted again after, with AjustaAlContenido.
using ColumnasAlContenido = std::vector<std::pair<QPointer<QTableView>, QList<int>>>;
ColumnasAlContenido ColumnasAjustadas(QWidget* ventana);
void AjustaAlContenido(const ColumnasAlContenido& columnas);

}  // namespace ui
