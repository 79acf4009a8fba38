/*
 * Creates the plain Qt controls of the card with their fixed settings and returns them without a
 * parent. Each factory hands over a raw pointer, so the caller has to place the control in a
 * layout or under a parent widget that will delete it. fijaTexto works on a list box that is
 * already filled.
 */
#include "animals/ControlesFicha.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

namespace animals::ficha {

namespace {

// A list box that keeps asking for its width when the narrow card lowers its
// minimum.
class Lista : public QComboBox {
 public:
  explicit Lista(int ancho) : ancho_(ancho) {
    if (ancho) setMinimumWidth(ancho);
    // The minimum hint is measured from the current text, so each change of choice has to make the
    // layout ask again; otherwise a longer choice could be cut.
    connect(this, &QComboBox::currentTextChanged, this, [this] { updateGeometry(); });
  }
  QSize sizeHint() const override { return QComboBox::sizeHint().expandedTo(QSize(ancho_, 0)); }
  // Made narrow, it still shows its choice whole.
  QSize minimumSizeHint() const override {
    QStyleOptionComboBox o;
    initStyleOption(&o);
    const QSize texto(fontMetrics().horizontalAdvance(currentText()), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &o, texto, this).expandedTo(QComboBox::minimumSizeHint());
  }

 private:
  int ancho_;
};

}  // namespace

QComboBox* combo(const char* nombre, int ancho) {
  auto* c = new Lista(ancho);
  c->setObjectName(QString::fromUtf8(nombre));
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

QRadioButton* opcion(const char* nombre, const QString& texto) {
  auto* o = new QRadioButton(texto);
  o->setObjectName(QString::fromUtf8(nombre));
  return o;
}

QLabel* titulo(const QString& texto) {
  auto* l = new QLabel(texto);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QTableView* rejilla(const char* nombre) {
  auto* g = new QTableView;
  g->setObjectName(QString::fromUtf8(nombre));
  g->setProperty("tipoControl", QStringLiteral("TDBGrid"));
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(20);
  g->setAlternatingRowColors(true);
  return g;
}

void fijaTexto(QComboBox* c, const QString& texto) {
  // findText gives -1 when no item has the text, and setting that index would clear the choice.
  const int i = c->findText(texto);
  if (i >= 0) c->setCurrentIndex(i);
}

}  // namespace animals::ficha
