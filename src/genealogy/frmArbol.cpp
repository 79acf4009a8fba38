/*
 * Shows an animal's pedigree as 63 linked boxes, and its offspring in a grid. Box i has its father
 * at 2i + 1 and its mother at 2i + 2, and fichasArbol holds the animal ids in box order. A new
 * root comes from a click, the undo button or the animal list, and passes through raizPendiente or
 * lista() into llenarcampos, which loads the data and fills the labels. Views -1, 0 and 1 shift
 * the same boxes and flip the same lines, so each switch must be undone by equal amounts. Closing
 * clears the shared root list and history.
 */
#include "genealogy/frmArbol.h"

#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

using genealogy::fichasArbol;

namespace {

// Designed coordinates are in twips, and T turns them into pixels. Boxes and lines stay in twips
// until they reach a widget or the painter, so repeated shifts add no rounding error.
constexpr int T = ui::kTwipsPorPixel;
// Divides left, top, width and height separately and drops the remainder, so a box keeps its pixel
// size wherever it is shifted.
QRect px(const QRect& tw) { return QRect(tw.x() / T, tw.y() / T, tw.width() / T, tw.height() / T); }

// The same colour as #5e1c09 in the box style sheet set by the constructor; change both together.
const QColor kGranate(94, 28, 9);

// Designed boxes: left, width, height and tops of each generation.
std::array<QRect, genealogy::kCuadrosArbol> cuadrosDiseno() {
  // Boxes are numbered by generation: 0, 1-2, 3-6, 7-14, 15-30 and 31-62. tops has one entry per
  // box in that order, so box 20 gets left 9810, top 2790, width 2000 and height 405.
  std::array<QRect, genealogy::kCuadrosArbol> c;
  const int tops[] = {3660, 1560, 5910, 570, 2730, 4860, 6960, 240, 1335, 2400, 3465, 4545, 5580, 6675, 7740,
                      120, 660, 1185, 1740, 2250, 2790, 3330, 3855, 4395, 4920, 5460, 6000, 6510, 7035, 7590, 8130,
                      30, 270, 570, 810, 1095, 1335, 1635, 1875, 2175, 2415, 2715, 2955, 3240, 3480, 3780, 4020,
                      4320, 4560, 4860, 5100, 5385, 5625, 5925, 6165, 6465, 6705, 7005, 7230, 7530, 7770, 8070, 8310};
  for (int i = 0; i < genealogy::kCuadrosArbol; ++i) {
    int left, ancho = 2000, alto;
    if (i == 0) left = 210, alto = 885;
    else if (i <= 2) left = i == 2 ? 2625 : 2640, alto = 885;
    else if (i <= 6) left = 5070, alto = 885;
    else if (i <= 14) left = i == 14 ? 7500 : 7470, alto = 585;
    else if (i <= 30) left = 9810, alto = 405;
    else left = 12030, ancho = 2295, alto = 255;
    c[i] = QRect(left, tops[i], ancho, alto);
  }
  return c;
}

// Designed lines: five for each pair of parents of boxes 0 to 6, one per
// box of generation 5, two strokes per box of generation 5 towards its
// parents, and the two lines of the outer and offspring views.
std::array<QLine, 85> lineasDiseno(const std::array<QRect, genealogy::kCuadrosArbol>& c) {
  // The view switches rely on these index ranges: 0-34 for boxes 0 to 6, 35-50 for boxes 7 to 14,
  // 51-82 for boxes 15 to 30, then 83 and 84. Another order here breaks their AlternaLineas and
  // DesplazaControles calls.
  std::array<QLine, 85> l;
  int n = 0;
  auto medio = [](const QRect& r) { return r.top() + r.height() / 2; };
  for (int i = 0; i <= 6; ++i) {
    const QRect h = c[i], p = c[2 * i + 1], m = c[2 * i + 2];
    // For box 0 this gives x0 = 210 + 2000 = 2210, xm = (2210 + 2640) / 2 = 2425 and y = 3660 +
    // 442 = 4102. The elbow at 2425 then runs up to 2002 for the father and down to 6352 for the
    // mother.
    const int x0 = h.left() + h.width(), xm = (x0 + p.left()) / 2, y = medio(h);
    l[n++] = QLine(x0, y, xm, y);
    l[n++] = QLine(xm, y, xm, medio(p));
    l[n++] = QLine(xm, y, xm, medio(m));
    l[n++] = QLine(xm, medio(p), p.left(), medio(p));
    l[n++] = QLine(xm, medio(m), m.left(), medio(m));
  }
  for (int i = 7; i <= 14; ++i)
    for (int j : {2 * i + 1, 2 * i + 2})
      l[n++] = QLine(c[i].left() + c[i].width(), medio(c[i]), c[j].left(), medio(c[j]));
  for (int i = 15; i <= 30; ++i)
    for (int j : {2 * i + 1, 2 * i + 2})
      l[n++] = QLine(c[i].left() + c[i].width(), medio(c[i]), c[j].left(), medio(c[j]));
  // Shown in view 1, where boxes 1 and 2 slide into the column of box 0. Its ends, 1950 and 6300,
  // lie under those two boxes, so it joins them through box 0.
  l[83] = QLine(1230, 1950, 1230, 6300);
  // Shown in view -1. After the 5800 shift it runs from 12520 to 11110, so its end lies under box
  // 0, which then spans 9210 to 11210.
  l[84] = QLine(6720, 4110, 5310, 4110);
  return l;
}

// r is already in pixels, unlike the designed rectangles, so callers with twips pass it through px
// first.
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QRect& r, double puntos, bool negrita = false) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setGeometry(r);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  l->setFont(f);
  return l;
}

// The card's list, read from the animal card.
class ListaTarjeta : public ListaArbol {
 public:
  // Borrows the card and does not own it; the callers of lista() in this window hold the reader
  // only as a local.
  explicit ListaTarjeta(frmFichas* f) : f_(f) {}
  int filas() const override { return f_->dataFichas().recordCount(); }
  int actual() const override { return f_->filaActual(); }
  // Moves the card by animal id, not by row number: the id is read from the row first, and a row
  // outside the list gives 0.
  void mueve(int fila) override { f_->posiciona(campo(fila, QStringLiteral("t_fichas.a_fichas")).toInt()); }
  QVariant campo(int fila, const QString& campo) const override {
    const db::Snapshot& s = f_->dataFichas();
    // Tries the name as given, then with the T_FICHAS. prefix, so a plain nombre also finds a
    // column called T_FICHAS.nombre. An unknown column or a row out of range gives an invalid
    // QVariant, whose toInt() is 0.
    int i = s.columnas().indice(campo);
    if (i < 0) i = s.columnas().indice(QStringLiteral("T_FICHAS.") + campo);
    if (i < 0 || fila < 0 || fila >= s.recordCount()) return {};
    return s.filas()[fila].value(i);
  }

 private:
  frmFichas* f_;
};

}  // namespace

// The tree's drawing surface: the lines under the boxes, and the clicks on
// the background.
class frmArbol::Lienzo : public QWidget {
 public:
  explicit Lienzo(frmArbol* a) : QWidget(a), a_(a) { setObjectName(QStringLiteral("picFondo")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGranate, 1.4));
    for (int i = 0; i < 85; ++i)
      if (a_->lineasVisibles_[i]) {
        const QLine l = a_->lineas_[i];
        // Divides in floating point, so lines are not cut to whole pixels as px does with the
        // boxes.
        p.drawLine(QPointF(l.x1(), l.y1()) / T, QPointF(l.x2(), l.y2()) / T);
      }
  }
  // The boxes are siblings stacked above this surface, so only clicks on bare background arrive
  // here; they put a raised mother box back.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) a_->Form_Click();
  }

 private:
  frmArbol* a_;
};

// Builds the child widgets first, since the style loops and line switches use them. No pedigree is
// loaded here: NavegaEjemplares(0) only fills the strip, and the boxes wait for a call to
// llenarcampos.
frmArbol::frmArbol(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmArbol"));
  setAttribute(Qt::WA_DeleteOnClose);
  construye();
  // Load: the look and feel without rescaling, then the window's own steps.
  ui::SecuenciaCarga(this, ui::Tamano::Diseno);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->parentWidget()->objectName() == QStringLiteral("MvBar1"))
      b->setStyleSheet(QStringLiteral("padding: 0px; font-size: 8pt;"));
  // QLabel derives from QFrame, so the border is tied to the box's object name; a bare QFrame
  // selector would match the labels inside as well.
  for (QFrame* c : picCuadro_)
    c->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #5e1c09; border-radius: 3px; }"
                                    " QLabel { background: transparent; color: black; border: none; }")
                         .arg(c->objectName()));
  anchoPantalla = qRound(ui::PantallaEnTwips().width() / T);
  if (anchoPantalla == 800) {
    setWindowState(windowState() | Qt::WindowMaximized);
    // The narrower grid ends at 60 + 6945 = 7005, left of box 1, which view -1 moves to 2640 +
    // 4600 = 7240 on this screen.
    TDBGridhijos_->setFixedWidth(6945 / T);
  }
  setFixedSize(1024, 600);
  vistaArbol = 0;
  // Every line starts visible, so these flips hide 51-84 and leave 0-50 for view 0. Later switches
  // flip from this state.
  AlternaLineas(51, 82);
  AlternaLineas(83, 83);
  AlternaLineas(84, 84);
  // 8888 means that no box is pressed; it lies outside the box indexes 0 to 62.
  cuadroPulsado = 8888;
  // Without the block, the new text would run OrdenaHijos, which can load the grid before a view
  // asks for it. The first load uses Inicial whatever the combo shows, until the user picks
  // another entry.
  cbOrden_->blockSignals(true);
  cbOrden_->setCurrentText(QStringLiteral("Fecha de Nacimiento"));
  cbOrden_->blockSignals(false);
  orden_ = genealogy::OrdenArbol::Inicial;
  ordenHijos = genealogy::ClausulaOrdenHijos(orden_);
  NavegaEjemplares(0);
}

// Covers a window destroyed without being closed; after a close, descargada_ makes this call do
// nothing.
frmArbol::~frmArbol() { descarga(); }

void frmArbol::construye() {
  // Created first so that it lies beneath its siblings, as Qt stacks later children above earlier
  // ones. The lines are derived from the box rectangles, so cuadros_ has to be filled before
  // lineas_.
  lienzo_ = new Lienzo(this);
  lienzo_->setGeometry(0, 0, 1024, 600);
  cuadros_ = cuadrosDiseno();
  lineas_ = lineasDiseno(cuadros_);
  lineasVisibles_.fill(true);
  for (int i = 0; i < genealogy::kCuadrosArbol; ++i) construyeCuadro(i);

  // Toolbar.
  auto* MvBar1 = new QFrame(this);
  MvBar1->setObjectName(QStringLiteral("MvBar1"));
  MvBar1->setGeometry(px(QRect(0, 0, 4985, 705)));
  MvBar1->setFrameShape(QFrame::StyledPanel);
  const std::array<std::pair<const char*, const char*>, 7> botones{{{"btnAnterior", "Ant."},
                                                                   {"btnSiguiente", "Sig."},
                                                                   {"Btndeshacer", "UnDo"},
                                                                   {"btnMvbImprimir", "Print"},
                                                                   {"btnMvbFotografia", "Foto"},
                                                                   {"btnMvbVideo", "Video"},
                                                                   {"btnMvbSalir", "Salir"}}};
  // Paired with botones by position: entry i is the slot of button i, so both lists change
  // together.
  const std::array<void (frmArbol::*)(), 7> acciones{
      &frmArbol::btnAnterior_Click,      &frmArbol::btnSiguiente_Click, &frmArbol::Btndeshacer_Click,
      &frmArbol::btnMvbImprimir_Click,   &frmArbol::btnMvbFotografia_Click, &frmArbol::btnMvbVideo_Click,
      &frmArbol::btnMvbSalir_Click};
  for (int i = 0; i < 7; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(botones[i].second), MvBar1);
    b->setObjectName(QString::fromLatin1(botones[i].first));
    // Push buttons in a QDialog are auto-default, and Enter could press one of them.
    b->setAutoDefault(false);
    b->setGeometry(px(QRect(90 + i * 690, 120, 615, 465)));
    connect(b, &QPushButton::clicked, this, acciones[i]);
  }

  // Offspring view: the grid and its toolbar.
  MvBar2_ = new QFrame(this);
  MvBar2_->setObjectName(QStringLiteral("MvBar2"));
  MvBar2_->setGeometry(px(QRect(60, 1320, 8325, 555)));
  cbOrden_ = new QComboBox(MvBar2_);
  cbOrden_->setObjectName(QStringLiteral("cbOrden"));
  cbOrden_->addItems({QStringLiteral("Nombre"), QStringLiteral("Fecha de Nacimiento"), QStringLiteral("Cod. Genealógico")});
  cbOrden_->setGeometry(px(QRect(2490, 60, 2400, 420)));
  auto* lblOrden = etiqueta(MvBar2_, QStringLiteral("lblOrden"), px(QRect(1500, 60, 950, 420)), 8);
  lblOrden->setText(QStringLiteral("Orden:"));
  lblOrden->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* btnImprimirHijos = new QPushButton(QStringLiteral("Imprmir Hijos"), MvBar2_);
  btnImprimirHijos->setObjectName(QStringLiteral("btnImprimirHijos"));
  btnImprimirHijos->setAutoDefault(false);
  btnImprimirHijos->setGeometry(px(QRect(5100, 30, 1700, 480)));
  connect(btnImprimirHijos, &QPushButton::clicked, this, &frmArbol::btnImprimirHijos_Click);
  // Connected after addItems, because adding the first entry changes the current text and could
  // call CargaHijos before the grid and its model exist.
  connect(cbOrden_, &QComboBox::currentTextChanged, this, &frmArbol::OrdenaHijos);
  lblNumeroHijos_ = etiqueta(this, QStringLiteral("lblNumeroHijos"), px(QRect(5400, 7000, 1800, 300)), 8, true);
  lblNumeroHijos_->setText(QStringLiteral("Número de hijos:"));
  lblNumeroHijos_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtNumeroHijos_ = etiqueta(this, QStringLiteral("txtNumeroHijos"), px(QRect(7260, 7000, 1100, 300)), 8, true);
  lblDobleClick_ = etiqueta(this, QStringLiteral("lblDobleClick"), px(QRect(60, 7300, 8325, 300)), 7);
  lblDobleClick_->setText(
      QStringLiteral("*Haga click con el botón derecho del ratón para ampliar los datos del ejemplar"));
  // Each pair is a column title and the field it reads. The a_fichas id is not a column, but the
  // click handlers fetch it by name with valor, so the result of HijosArbol has to supply it.
  DtaGridHijos_ = new db::ModeloTabla(
      {{QStringLiteral("Fecha"), QStringLiteral("FechaNacimiento")},
       {QStringLiteral("Cód. Gen."), QStringLiteral("Cod")},
       {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
       {QStringLiteral("Crotal"), QStringLiteral("Crotal")},
       {QStringLiteral("Punt."), QStringLiteral("Puntuatemp")},
       {QStringLiteral("Padre/Madre"), QStringLiteral("NomPM")},
       {QStringLiteral("Baja"), QStringLiteral("FechaBaja")}},
      this);
  DtaGridHijos_->setObjectName(QStringLiteral("DtaGridHijos"));
  TDBGridhijos_ = new QTableView(this);
  TDBGridhijos_->setObjectName(QStringLiteral("TDBGridhijos"));
  TDBGridhijos_->setModel(DtaGridHijos_);
  TDBGridhijos_->setGeometry(px(QRect(60, 1920, 8325, 5040)));
  TDBGridhijos_->setSelectionBehavior(QAbstractItemView::SelectRows);
  TDBGridhijos_->setSelectionMode(QAbstractItemView::SingleSelection);
  TDBGridhijos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TDBGridhijos_->verticalHeader()->setDefaultSectionSize(18);
  TDBGridhijos_->verticalHeader()->hide();
  TDBGridhijos_->setAlternatingRowColors(true);
  TDBGridhijos_->setContextMenuPolicy(Qt::CustomContextMenu);
  // One width per column of the model, in its order; CargaHijos later refits columns 0, 1, 3 and
  // 6.
  const int anchos[] = {70, 80, 120, 50, 90, 110, 70};
  for (int c = 0; c < 7; ++c) TDBGridhijos_->setColumnWidth(c, anchos[c]);
  TDBGridhijos_->horizontalHeader()->setStretchLastSection(true);
  connect(TDBGridhijos_, &QTableView::doubleClicked, this, [this] { TDBGridhijos_DblClick(); });
  // Makes the row under the cursor current first, since TDBGridhijos_ClickDerecho works on the
  // current row. A click below the last row leaves the current one as it was.
  connect(TDBGridhijos_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = TDBGridhijos_->indexAt(p);
    if (i.isValid()) TDBGridhijos_->setCurrentIndex(i);
    TDBGridhijos_ClickDerecho();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{MvBar2_, TDBGridhijos_, lblNumeroHijos_, txtNumeroHijos_,
                                                    lblDobleClick_})
    w->hide();

  // The strip of the card's list.
  shNavegacion_ = new QFrame(this);
  shNavegacion_->setObjectName(QStringLiteral("shNavegacion"));
  shNavegacion_->setGeometry(px(QRect(60, 780, 8325, 510)));
  shNavegacion_->setFrameShape(QFrame::Box);
  auto parte = [this](const char* nombre, const QRect& r) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setGeometry(px(r));
    f->setCursor(Qt::PointingHandCursor);
    // The filter goes on the frame and, in linea, on each label within it, because the label under
    // the cursor gets the mouse event first.
    f->installEventFilter(this);
    return f;
  };
  picAnterior_ = parte("picAnterior", QRect(120, 810, 2400, 450));
  picActual_ = parte("picActual", QRect(2580, 810, 3240, 450));
  picActual_->setCursor(Qt::ArrowCursor);
  picSiguiente_ = parte("picSiguiente", QRect(5880, 810, 2440, 450));
  auto linea = [this](QFrame* p, const char* nombre, const QRect& r, bool negrita) {
    QLabel* l = etiqueta(p, QString::fromLatin1(nombre), px(r), 7.5, negrita);
    l->installEventFilter(this);
    return l;
  };
  ImgFlechaIzquierda_ = linea(picAnterior_, "ImgFlechaIzquierda", QRect(30, 30, 360, 390), true);
  ImgFlechaIzquierda_->setText(QStringLiteral("◀"));
  lblEjemplarAnterior_ = linea(picAnterior_, "lblEjemplarAnterior", QRect(420, 0, 1950, 225), true);
  lblEjemplarAnterior_->setText(QStringLiteral("Anterior"));
  lblNumeroIdentificacionAnterior_ = linea(picAnterior_, "lblNumeroIdentificacionAnterior", QRect(420, 225, 1950, 225), false);
  lblEjemplarActual_ = linea(picActual_, "lblEjemplarActual", QRect(60, 0, 3120, 225), true);
  lblNumeroIdentificacionActual_ = linea(picActual_, "lblNumeroIdentificacionActual", QRect(60, 225, 3120, 225), false);
  lblEjemplarActual_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  lblNumeroIdentificacionActual_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  lblEjemplarSiguiente_ = linea(picSiguiente_, "lblEjemplarSiguiente", QRect(30, 0, 1950, 225), true);
  lblEjemplarSiguiente_->setText(QStringLiteral("Siguiente"));
  lblNumeroIdentificacionSiguiente_ = linea(picSiguiente_, "lblNumeroIdentificacionSiguiente", QRect(30, 225, 1950, 225), false);
  for (QLabel* l : {lblEjemplarSiguiente_, lblNumeroIdentificacionSiguiente_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  imgFlechaDerecha_ = linea(picSiguiente_, "imgFlechaDerecha", QRect(2040, 30, 360, 390), true);
  imgFlechaDerecha_->setText(QStringLiteral("▶"));
  MuestraNavegacion(false);
}

// Creates box i with the labels its generation has room for. The name and ImgDivisa_ exist in
// every box, the ear tag in 0 to 6, the state and ImgHierro_ in 0 to 14, the code and score in 0
// to 30. Code that walks all the boxes has to test the partial ones for null.
void frmArbol::construyeCuadro(int i) {
  auto* c = new QFrame(this);
  c->setObjectName(QStringLiteral("picCuadro_%1").arg(i));
  picCuadro_[i] = c;
  c->installEventFilter(this);
  const int w = cuadros_[i].width() / T, h = cuadros_[i].height() / T;
  // l refers to the array slot itself, so the pointer is stored as the label is made. Object names
  // carry the box number, as in labEjemplar_3.
  auto nueva = [&](QLabel*& l, const char* nombre, const QRect& r, double puntos, bool negrita = false) {
    l = etiqueta(c, QStringLiteral("%1_%2").arg(QString::fromLatin1(nombre)).arg(i), r, puntos, negrita);
    l->installEventFilter(this);
  };
  if (i <= 6) {
    nueva(labEjemplar_[i], "labEjemplar", QRect(4, 2, w - 40, 14), i == 0 ? 8.5 : 8, true);
    nueva(labCrotal_[i], "labCrotal", QRect(4, 16, w - 40, 13), 7);
    nueva(lblCodGen_[i], "lblCodGen", QRect(4, 29, w - 40, 13), 7.5);
    nueva(Puntua_[i], "Puntua", QRect(4, 42, w - 8, 14), 7);
    nueva(ImgHierro_[i], "ImgHierro", QRect(w - 34, 2, 30, 24), 7);
    nueva(ImgDivisa_[i], "ImgDivisa", QRect(w - 34, 28, 30, 10), 7);
    nueva(lblEstado_[i], "lblEstado", QRect(w - 36, 39, 34, 12), 6.5, true);
  } else if (i <= 14) {
    nueva(labEjemplar_[i], "labEjemplar", QRect(3, 1, w - 36, 13), 7.5, true);
    nueva(lblCodGen_[i], "lblCodGen", QRect(3, 13, w - 70, 12), 7);
    nueva(Puntua_[i], "Puntua", QRect(3, 25, w - 36, 12), 6.5);
    nueva(lblEstado_[i], "lblEstado", QRect(w - 66, 13, 30, 12), 6.5, true);
    nueva(ImgHierro_[i], "ImgHierro", QRect(w - 32, 2, 28, 20), 7);
    nueva(ImgDivisa_[i], "ImgDivisa", QRect(w - 32, 25, 28, 10), 7);
  } else if (i <= 30) {
    nueva(labEjemplar_[i], "labEjemplar", QRect(3, 0, w - 34, 13), 7, true);
    nueva(lblCodGen_[i], "lblCodGen", QRect(3, 13, 72, 13), 6.5);
    nueva(Puntua_[i], "Puntua", QRect(76, 13, w - 110, 13), 6.5);
    nueva(ImgDivisa_[i], "ImgDivisa", QRect(w - 32, 8, 28, 10), 7);
  } else {
    nueva(labEjemplar_[i], "labEjemplar", QRect(3, 0, w - 36, h), 7);
    nueva(ImgDivisa_[i], "ImgDivisa", QRect(w - 32, 3, 28, 10), 7);
  }
  for (QLabel* l : {ImgDivisa_[i], ImgHierro_[i]})
    if (l) l->setScaledContents(true);
  if (lblEstado_[i]) lblEstado_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  colocaCuadro(i);
}

// Hides a box whose left edge has reached 1024 pixels, the window's width, and shows it again when
// a shift brings it back. The test is made in twips, matching cuadros_.
void frmArbol::colocaCuadro(int i) {
  picCuadro_[i]->setGeometry(px(cuadros_[i]));
  picCuadro_[i]->setVisible(cuadros_[i].left() < 1024 * T);
}

// The listaTarjeta callback wins when it is set, then the open animal card. With neither the
// result is null, which callers have to test.
std::unique_ptr<ListaArbol> frmArbol::lista() const {
  if (listaTarjeta) return listaTarjeta();
  if (auto* f = forms::busca<frmFichas>(QStringLiteral("frmFichas"))) return std::make_unique<ListaTarjeta>(f);
  return nullptr;
}

// An empty fichasArbol gives 0, which CargaHijos takes as no root.
qint32 frmArbol::raiz() const { return fichasArbol.value(0).toInt(); }

// Fill.

void frmArbol::rellena() {
  qint32 id = 0;
  // A pending root wins over the list's current row. Both tests are needed: QVariant() is invalid,
  // while the QString() left by descarga is valid but empty. With neither source, LlenaArbol gets
  // id 0.
  if (raizPendiente.isValid() && !raizPendiente.toString().isEmpty()) {
    id = raizPendiente.toInt();
  } else if (auto l = lista(); l && l->actual() >= 0) {
    id = l->campo(l->actual(), QStringLiteral("t_fichas.a_fichas")).toInt();
  }
  datos_ = genealogy::LlenaArbol(core::bd(), id);
  // Appends rather than replaces, so handlers that change the root clear fichasArbol first. With
  // old ids left in, index 0 would still be the former root and raiz() would return it.
  fichasArbol.append(datos_.fichasArbol);
  // A pending root is used once; the next fill goes back to the list unless a handler sets a root
  // again.
  raizPendiente = QVariant();
  muestraCuadros();
}

void frmArbol::llenarcampos() {
  // Data first, then display: a visible window needs just a repaint, while a hidden one is shown
  // after its boxes are filled.
  rellena();
  if (isVisible()) {
    update();
    return;
  }
  forms::muestraModal(this);
}

void frmArbol::muestraCuadros() {
  // A herd's brand and device, decoded once at each label's size.
  QHash<QString, QPixmap> leidas;
  auto pintura = [&leidas](const QString& ruta, QSize tamano) {
    // An empty path gives a null pixmap, which clears the picture left by the previous animal.
    if (ruta.isEmpty()) return QPixmap();
    // The size is part of the key because one hierro picture is drawn at 30x24 in boxes 0 to 6 and
    // at 28x20 in boxes 7 to 14.
    const QString clave = QStringLiteral("%1|%2x%3").arg(ruta).arg(tamano.width()).arg(tamano.height());
    auto it = leidas.constFind(clave);
    if (it == leidas.constEnd()) it = leidas.insert(clave, QPixmap::fromImage(imagen::Imagen(ruta, tamano)));
    return *it;
  };
  for (int i = 0; i < genealogy::kCuadrosArbol; ++i) {
    const genealogy::CuadroArbol& d = datos_.cuadros[i];
    labEjemplar_[i]->setText(d.nombre);
    labEjemplar_[i]->setToolTip(d.nombre);
    if (labCrotal_[i]) labCrotal_[i]->setText(d.crotal);
    if (lblCodGen_[i]) lblCodGen_[i]->setText(d.codigo);
    if (Puntua_[i]) Puntua_[i]->setText(d.puntuacion);
    if (lblEstado_[i]) {
      lblEstado_[i]->setText(d.estado);
      lblEstado_[i]->setStyleSheet(d.estado == QStringLiteral("Baja") ? QStringLiteral("color: #b00000;")
                                                                       : QStringLiteral("color: #2e6b1f;"));
    }
    ImgDivisa_[i]->setPixmap(pintura(d.divisa, ImgDivisa_[i]->size()));
    if (ImgHierro_[i]) ImgHierro_[i]->setPixmap(pintura(d.hierro, ImgHierro_[i]->size()));
    // The hand marks the boxes where picCuadro_MouseUp takes a new root: not box 0, and not a box
    // without a name.
    picCuadro_[i]->setCursor(i > 0 && !d.nombre.trimmed().isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

// Views.

void frmArbol::DesplazaControles(int desde, int hasta, const QString& tipo, int dx, int dy) {
  // dx and dy are twips added to the current position, and both ends of the range are included.
  // Shifts add up, so one is undone by the same range with the opposite sign. Another tipo does
  // nothing.
  if (tipo == QStringLiteral("cuadro")) {
    for (int i = desde; i <= hasta; ++i) {
      cuadros_[i].translate(dx, dy);
      colocaCuadro(i);
    }
  } else if (tipo == QStringLiteral("linea")) {
    for (int i = desde; i <= hasta; ++i) lineas_[i].translate(dx, dy);
    lienzo_->update();
  }
}

// Flips each flag instead of setting it, so two calls with one range cancel out. btnAnterior_Click
// and btnSiguiente_Click therefore have to flip equal ranges in both directions.
void frmArbol::AlternaLineas(int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i) lineasVisibles_[i] = !lineasVisibles_[i];
  if (lienzo_) lienzo_->update();
}

// Steps the view back by one: from 0 to the offspring view -1, or from the outer view 1 to 0. In
// view -1 it only restores the mother box.
void frmArbol::btnAnterior_Click() {
  if (cuadroPulsado != 8888) RestauraCuadroMadre();
  if (vistaArbol == 0) {
    const bool estrecha = anchoPantalla == 800;
    const int ultimo = estrecha ? 46 : 62, ultimaLinea = estrecha ? 50 : 84, mov = estrecha ? 4600 : 5800;
    DesplazaControles(1, ultimo, QStringLiteral("cuadro"), mov, 0);
    DesplazaControles(0, ultimaLinea, QStringLiteral("linea"), mov, 0);
    DesplazaControles(0, 0, QStringLiteral("cuadro"), estrecha ? 6800 : 9000, 0);
    vistaArbol = -1;
    AlternaLineas(15, 34);
    AlternaLineas(35, 50);
    AlternaLineas(84, 84);
    MuestraNavegacion(true);
    CargaHijos();
  } else if (vistaArbol == 1) {
    MuestraNavegacion(false);
    TDBGridhijos_->hide();
    MvBar2_->hide();
    DesplazaControles(1, 62, QStringLiteral("cuadro"), 2420, 0);
    DesplazaControles(0, 82, QStringLiteral("linea"), 2420, 0);
    vistaArbol = 0;
    AlternaLineas(51, 82);
    AlternaLineas(0, 4);
    AlternaLineas(83, 83);
  }
}

void frmArbol::btnSiguiente_Click() {
  // The strip belongs to view -1, and a step forward always ends outside it.
  MuestraNavegacion(false);
  if (cuadroPulsado != 8888) RestauraCuadroMadre();
  if (vistaArbol == -1) {
    for (QWidget* w : std::initializer_list<QWidget*>{TDBGridhijos_, MvBar2_, lblNumeroHijos_, txtNumeroHijos_,
                                                      lblDobleClick_})
      w->hide();
    const bool estrecha = anchoPantalla == 800;
    const int ultimo = estrecha ? 46 : 62, ultimaLinea = estrecha ? 50 : 84, mov = estrecha ? 4600 : 5800;
    DesplazaControles(1, ultimo, QStringLiteral("cuadro"), -mov, 0);
    DesplazaControles(0, ultimaLinea, QStringLiteral("linea"), -mov, 0);
    DesplazaControles(0, 0, QStringLiteral("cuadro"), estrecha ? -6800 : -9000, 0);
    vistaArbol = 0;
    AlternaLineas(15, 34);
    AlternaLineas(35, 50);
    AlternaLineas(84, 84);
  } else if (vistaArbol == 0) {
    DesplazaControles(1, 62, QStringLiteral("cuadro"), -2420, 0);
    DesplazaControles(0, 82, QStringLiteral("linea"), -2420, 0);
    vistaArbol = 1;
    AlternaLineas(51, 82);
    AlternaLineas(0, 4);
    AlternaLineas(83, 83);
  }
}

void frmArbol::Btndeshacer_Click() {
  const int n = g::historialArbol.size() - 1;
  // Clicks append their root, so the entry before the last is the one to return to. With 5, 9, 12
  // in the list, n is 2, 9 is loaded and 5, 9 remain. A single entry is kept and nothing is
  // loaded.
  if (n >= 1) {
    fichasArbol.clear();
    raizPendiente = g::historialArbol.at(n - 1);
    llenarcampos();
    g::historialArbol.removeLast();
  }
  if (TDBGridhijos_->isVisible()) CargaHijos();
}

// Offspring.

void frmArbol::CargaHijos() {
  const qint32 id = raiz();
  db::Database& bd = core::bd();
  // Without a root, or with an id that is not in T_FICHAS, the grid and its rows are left as they
  // are.
  if (id <= 0 || bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?"), {id}).toInt() == 0)
    return;
  DtaGridHijos_->carga(genealogy::HijosArbol(bd, id, orden_));
  // Dates, codes and ear tags are shown whole.
  for (int c : {0, 1, 3, 6}) TDBGridhijos_->resizeColumnToContents(c);
  // Selects the first row, so the detail and exit handlers have a current row from the start.
  if (DtaGridHijos_->rowCount() > 0) TDBGridhijos_->setCurrentIndex(DtaGridHijos_->index(0, 0));
  TDBGridhijos_->show();
  MvBar2_->show();
  lblDobleClick_->show();
  txtNumeroHijos_->setText(QString::number(DtaGridHijos_->rowCount()));
  lblNumeroHijos_->show();
  txtNumeroHijos_->show();
}

void frmArbol::OrdenaHijos() {
  orden_ = genealogy::OrdenDeTexto(cbOrden_->currentText());
  ordenHijos = genealogy::ClausulaOrdenHijos(orden_);
  // With no tree loaded the order is only remembered, for the next CargaHijos.
  if (fichasArbol.isEmpty()) return;
  CargaHijos();
}

void frmArbol::TDBGridhijos_DblClick() {
  const int fila = TDBGridhijos_->currentIndex().row();
  if (fila < 0 || fila >= DtaGridHijos_->rowCount()) return;
  // The id is read before the reload, since CargaHijos replaces the rows that fila points into.
  // The animal becomes the root, joins the undo history and has its own offspring listed.
  const qint32 id = DtaGridHijos_->valor(fila, QStringLiteral("a_fichas")).toInt();
  fichasArbol.clear();
  raizPendiente = id;
  g::idFichaRaizArbol = id;
  g::historialArbol.append(id);
  llenarcampos();
  CargaHijos();
}

void frmArbol::TDBGridhijos_ClickDerecho() {
  const int fila = TDBGridhijos_->currentIndex().row();
  if (fila < 0 || fila >= DtaGridHijos_->rowCount()) return;
  const qint32 id = DtaGridHijos_->valor(fila, QStringLiteral("a_fichas")).toInt();
  // The window depends on the animal, and an empty name means there is nothing to open. idFicha is
  // set before the window is shown, so it has its animal when it appears.
  const QString ventana = genealogy::VentanaDetalles(core::bd(), id);
  if (ventana.isEmpty()) return;
  QWidget* w = forms::crea(ventana);
  if (!w) {
    forms::noDisponible(ventana == QStringLiteral("frmAmpliaLidia") ? QStringLiteral("Datos del Ejemplar")
                                                                   : QStringLiteral("Datos de la Tienta"));
    return;
  }
  w->setProperty("idFicha", id);
  forms::muestraModal(w);
}

// Strip.

void frmArbol::MuestraNavegacion(bool mostrar) {
  for (QWidget* w : std::initializer_list<QWidget*>{shNavegacion_, picActual_, picAnterior_, picSiguiente_})
    w->setVisible(mostrar);
}

QString frmArbol::codigoFranja(const ListaArbol& l, int fila) const {
  auto texto = [&](const char* campo) { return core::TextoDeValor(l.campo(fila, QString::fromLatin1(campo))); };
  return genealogy::CodigoArbol(texto("sigla"), l.campo(fila, QStringLiteral("FechaNacimiento")), texto("sexo"),
                                texto("numero"), genealogy::FormaCodigo::Franja);
}

// Direction 0 fills the strip around the current row; -1 and 1 also move the list and reload tree
// and offspring. From row 4 with 1, the old current text goes to the previous label, row 5 becomes
// current and row 6 goes to the next label. A step past either end, or a null or empty list,
// changes nothing.
void frmArbol::NavegaEjemplares(int direccion) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto l = lista();
  if (l && l->filas() > 0 && l->actual() >= 0) {
    const int actual = l->actual(), ultima = l->filas() - 1;
    auto muestraActual = [&](int f) {
      lblEjemplarActual_->setText(core::TextoDeValor(l->campo(f, QStringLiteral("nombre"))) + QStringLiteral(" - ") +
                                  core::TextoDeValor(l->campo(f, QStringLiteral("numero"))));
      lblNumeroIdentificacionActual_->setText(codigoFranja(*l, f));
    };
    auto vecino = [&](QLabel* lbl, int f) {
      lbl->setText(f < 0 || f > ultima ? QStringLiteral("----") : codigoFranja(*l, f));
    };
    if (direccion == 0) {
      vecino(lblNumeroIdentificacionAnterior_, actual - 1);
      muestraActual(actual);
      vecino(lblNumeroIdentificacionSiguiente_, actual + 1);
    } else if ((direccion < 0 && actual > 0) || (direccion > 0 && actual < ultima)) {
      const int nueva = actual + direccion;
      QLabel* detras = direccion < 0 ? lblNumeroIdentificacionSiguiente_ : lblNumeroIdentificacionAnterior_;
      // Has to come before muestraActual, which overwrites the label being copied.
      detras->setText(lblNumeroIdentificacionActual_->text());
      // The list moves first, because RecargaArbol drops the pending root and rellena then takes
      // the new root from actual().
      l->mueve(nueva);
      muestraActual(nueva);
      vecino(direccion < 0 ? lblNumeroIdentificacionAnterior_ : lblNumeroIdentificacionSiguiente_, nueva + direccion);
      RecargaArbol();
      CargaHijos();
    }
  }
  QApplication::restoreOverrideCursor();
  update();
}

void frmArbol::RecargaArbol() {
  fichasArbol.clear();
  raizPendiente = QVariant();
  llenarcampos();
}

// Mouse.

bool frmArbol::eventFilter(QObject* o, QEvent* e) {
  // Takes press, release and double click from the widgets that installed this filter; other
  // events go on to QDialog. A double click on them is consumed without action, but the release
  // after it still counts, so each left release on a strip arrow moves one row.
  const bool pulsa = e->type() == QEvent::MouseButtonPress, suelta = e->type() == QEvent::MouseButtonRelease;
  if (!pulsa && !suelta && e->type() != QEvent::MouseButtonDblClick) return QDialog::eventFilter(o, e);
  QWidget* w = qobject_cast<QWidget*>(o);
  // The strip.
  for (QWidget* p = w; p; p = p->parentWidget()) {
    // The loop climbs from the widget to its parents, so a click on an arrow or a label counts for
    // its frame.
    if (p == picAnterior_ || p == picSiguiente_) {
      if (suelta && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        NavegaEjemplares(p == picAnterior_ ? -1 : 1);
      return true;
    }
    if (p == picActual_) return true;
  }
  // A box or one of its elements; the score does nothing.
  for (int i = 0; i < genealogy::kCuadrosArbol; ++i) {
    if (w != picCuadro_[i] && w->parentWidget() != picCuadro_[i]) continue;
    if (w == Puntua_[i]) return true;
    const auto boton = static_cast<QMouseEvent*>(e)->button();
    if (pulsa) picCuadro_MouseDown(i, boton);
    if (suelta) picCuadro_MouseUp(i, boton);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Acts on the right button's press, while picCuadro_MouseUp takes the left one on release. A box
// without a name opens nothing, yet it is still marked as pressed and can still raise the mother
// box.
void frmArbol::picCuadro_MouseDown(int i, Qt::MouseButton boton) {
  if (boton != Qt::RightButton) return;
  const QString nombre = labEjemplar_[i]->text().trimmed();
  if (!nombre.isEmpty()) {
    const qint32 id = fichasArbol.value(i).toInt();
    const QString ventana = genealogy::VentanaDetalles(core::bd(), id);
    if (!ventana.isEmpty()) {
      if (QWidget* w = forms::crea(ventana)) {
        w->setProperty("idFicha", id);
        forms::muestraModal(w);
      } else {
        forms::noDisponible(ventana == QStringLiteral("frmAmpliaLidia") ? QStringLiteral("Datos del Ejemplar")
                                                                       : QStringLiteral("Datos de la Tienta"));
      }
    }
  }
  cuadroPulsado = i;
  if (vistaArbol == 0 && cuadros_[2].top() == 5910) {
    DesplazaControles(2, 2, QStringLiteral("cuadro"), 0, -500);
    for (int l : {2, 4, 10}) DesplazaControles(l, l, QStringLiteral("linea"), 0, -500);
  }
}

void frmArbol::picCuadro_MouseUp(int i, Qt::MouseButton boton) {
  if (boton != Qt::LeftButton) return;
  // Box 0 is already the root, and a box without a name has no animal to load. The id is read
  // before clear(), after which value(i) would be invalid.
  if (i != 0 && !labEjemplar_[i]->text().trimmed().isEmpty()) {
    raizPendiente = fichasArbol.value(i);
    const qint32 id = fichasArbol.value(i).toInt();
    fichasArbol.clear();
    g::idFichaRaizArbol = id;
    g::historialArbol.append(id);
    llenarcampos();
  }
  if (TDBGridhijos_->isVisible()) CargaHijos();
}

void frmArbol::RestauraCuadroMadre() {
  // The top alone tells whether box 2 is raised: view switches shift it only sideways, so the test
  // holds in every view.
  if (cuadros_[2].top() != 5910) {
    DesplazaControles(2, 2, QStringLiteral("cuadro"), 0, 500);
    for (int l : {2, 4, 10}) DesplazaControles(l, l, QStringLiteral("linea"), 0, 500);
  }
  cuadroPulsado = 8888;
}

void frmArbol::Form_Click() {
  if (cuadroPulsado != 8888) RestauraCuadroMadre();
}

// Commands.

void frmArbol::btnMvbFotografia_Click() {
  const qint32 id = raiz();
  const int fotos =
      core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FOTOS WHERE A_FICHAS = ?"), {id}).toInt();
  // Created before the count is looked at, so an unavailable window is reported ahead of a lack of
  // photographs. With no photographs the unused window is deleted here.
  QWidget* w = forms::crea(QStringLiteral("frmFotos"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Foto"));
    return;
  }
  w->setProperty("ficha", id);
  w->move(1300 / T, 1200 / T);
  w->setProperty("Tag", QStringLiteral("Arbol"));
  w->setProperty("estado", QString::number(id));
  if (fotos == 0) {
    delete w;
    core::MuestraInformacion(QStringLiteral("Este Ejemplar no tiene ninguna fotografia."));
    return;
  }
  forms::muestraModal(w);
}

void frmArbol::btnMvbVideo_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmvideos"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Video"));
    return;
  }
  w->setProperty("ficha", raiz());
  forms::muestraModal(w);
}

void frmArbol::btnImprimirHijos_Click() {
  // The report is created first, since the filter window needs a pointer to it. If the filter
  // cannot be created, the report still opens without that step.
  QWidget* info = forms::crea(QStringLiteral("frmInfoHijos"));
  if (!info) {
    forms::noDisponible(QStringLiteral("Imprimir Hijos"));
    return;
  }
  // The order chosen, as the combo names it; the filter window writes its
  // choices onto the report window.
  info->setProperty("orden", cbOrden_->currentText());
  if (QWidget* filtro = forms::crea(QStringLiteral("frmFiltroHijos"))) {
    filtro->setProperty("infoHijos", QVariant::fromValue<QObject*>(info));
    forms::muestraModal(filtro);
  }
  info->setProperty("idFichas", raiz());
  forms::muestraModal(info);
}

void frmArbol::btnMvbImprimir_Click() {
  // Rebuilds the shared id list from its root before the print window opens; only element 0 of the
  // present list is used.
  fichasArbol = genealogy::PosicionesArbol(core::bd(), fichasArbol.value(0));
  forms::abreModal(QStringLiteral("frmimprimirarbol"), QStringLiteral("Imprimir árbol"));
}

void frmArbol::btnMvbSalir_Click() {
  // Hands on the animal to show: the root, or the selected offspring while the grid is visible;
  // with no row selected the old value stays. This has to precede close(), because descarga
  // empties the list that raiz() reads.
  if (!TDBGridhijos_->isVisible()) {
    g::idFichaMostrar = raiz();
  } else {
    const int fila = TDBGridhijos_->currentIndex().row();
    if (fila >= 0 && fila < DtaGridHijos_->rowCount())
      g::idFichaMostrar = DtaGridHijos_->valor(fila, QStringLiteral("a_fichas")).toInt();
  }
  close();
}

// Activation and unload.

void frmArbol::changeEvent(QEvent* e) {
  // Activation drops a pending root, so one set from outside has to be used by rellena before the
  // window becomes active. The handlers here set it and call llenarcampos at once.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) raizPendiente = QVariant();
  QDialog::changeEvent(e);
}

void frmArbol::descarga() {
  // done, closeEvent and the destructor can all reach this for one window, and the flag lets only
  // the first call through.
  if (descargada_) return;
  descargada_ = true;
  // With no tree loaded, raizPendiente and the undo history are left untouched.
  if (fichasArbol.isEmpty()) return;
  fichasArbol.clear();
  raizPendiente = QString();
  g::historialArbol.clear();
}

// Escape ends a dialog through done rather than by a direct close, so the shared state is cleared
// on this path too.
void frmArbol::done(int r) {
  descarga();
  QDialog::done(r);
}

void frmArbol::closeEvent(QCloseEvent* e) {
  descarga();
  QDialog::closeEvent(e);
}
