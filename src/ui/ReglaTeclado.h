#pragma once
// The keyboard rule every window follows, given to it where it is made.

class QAbstractItemView;
class QWidget;

namespace ui {

// Tab and Shift+Tab leave every grid and every text box of `ventana`: a grid
// typed into (cells that take text) walks its cells and leaves after the
// last one (before the first); a grid whose rows are choices leaves at once
// and keeps its current row; a multi-line box moves on, and Ctrl+Tab types
// a tab in it. Enter presses the button that has the focus, as Space does,
// except where Enter moves on (EnterComoTab). A window never opens with the
// focus on a button while it has another control. Controls made later are
// taken when the window shows. Given twice, it acts once.
void ReglaTeclado(QWidget* ventana);

// Whether the cells of `grid` are typed into: it edits by the keys and a cell
// of its current row (of its first row when none is current) takes text.
bool RejillaEscrita(const QAbstractItemView* grid);

// Every window made by name or shown through the window layer gets the rule.
// Called once at start.
void AplicaReglaTecladoAVentanas();

}  // namespace ui
