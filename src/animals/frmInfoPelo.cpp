/*
 * Shows the coat and marking codes and puts the chosen one into a coat box of the window named by
 * origen. A double-click or the Space key leads to elige, which gathers that window's seven boxes
 * and lets animals::EligePelo decide which box gets what text and whether a message is due. The
 * list stays open after a choice, so several codes can be picked in a row.
 */
#include "animals/frmInfoPelo.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/ResenasEjemplar.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

namespace {

// Basic coats in black, complementary marks in red.
class ModeloPelos : public db::ModeloTabla {
 public:
  using db::ModeloTabla::ModeloTabla;
  // Only the text colour is decided here, from the row's Basico field. Every other role goes to
  // the base model.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (rol == Qt::ForegroundRole && i.isValid())
      return QBrush(valor(i.row(), QStringLiteral("Basico")).toBool() ? Qt::black : Qt::red);
    return db::ModeloTabla::data(i, rol);
  }
};

// Gives the object name of the window that each origin stands for. An unknown origin gives an
// empty name, and elige then does nothing.
QString ventanaDe(const QString& origen) {
  if (origen == QLatin1String("AltaEjemplar")) return QStringLiteral("frmAltaEjemplar");
  if (origen == QLatin1String("ResenaHerrado")) return QStringLiteral("frmResenaHerrado");
  if (origen == QLatin1String("CambioHerrado")) return QStringLiteral("frmEjemplaresCambioPelos");
  if (origen == QLatin1String("Parto")) return QStringLiteral("frmAnadirPartos");
  return {};
}

}  // namespace

frmInfoPelo::frmInfoPelo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoPelo"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QVBoxLayout(this);
  auto* arribaL = new QHBoxLayout;
  auto* Label1 = new QLabel(QStringLiteral("Lista Informativa de Reseñas"));
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont f = Label1->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  Label1->setFont(f);
  arribaL->addWidget(Label1);
  arribaL->addStretch(1);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
  arribaL->addWidget(btnSalir);
  raiz->addLayout(arribaL);

  modelo_ = new ModeloPelos({{QStringLiteral("Cód."), QStringLiteral("codResena")},
                             {QStringLiteral("Descripción Macho"), QStringLiteral("Desc_M")},
                             {QStringLiteral("Descripción Hembra"), QStringLiteral("Desc_H")}},
                            this);
  // SELECT * also brings Basico, which has no column in the grid but which ModeloPelos::data reads
  // to colour each row.
  modelo_->carga(core::bd().snapshot(QStringLiteral("SELECT * FROM T_RESENAS ORDER BY Basico DESC, Desc_M")));
  gridCaracteristicas_ = ui::ctl::rejilla("gridCaracteristicas", modelo_);
  gridCaracteristicas_->setAlternatingRowColors(false);
  gridCaracteristicas_->resizeColumnsToContents();
  gridCaracteristicas_->installEventFilter(this);
  connect(gridCaracteristicas_, &QTableView::doubleClicked, this, [this] { elige(true); });
  raiz->addWidget(gridCaracteristicas_, 1);

  auto* claves = new QHBoxLayout;
  auto* Label2 = new QLabel(QStringLiteral("BASICOS"));
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  auto* Label3 = new QLabel(QStringLiteral("Complementarios"));
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setStyleSheet(QStringLiteral("color: red;"));
  auto* Label4 = new QLabel(QStringLiteral("*Doble click o barra espaciadora para seleccionar pelo"));
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setFont(negrita);
  claves->addWidget(Label2);
  claves->addWidget(Label3);
  claves->addStretch(1);
  claves->addWidget(Label4);
  raiz->addLayout(claves);
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
  // Starting on the first row lets Space choose a code without a click beforehand.
  if (modelo_->rowCount() > 0) gridCaracteristicas_->selectRow(0);
}

// origen is read at the moment of choosing, not in the constructor, because it is set as a
// property after the window is built.
void frmInfoPelo::elige(bool dobleClick) {
  const QModelIndex actual = gridCaracteristicas_->currentIndex();
  if (!actual.isValid()) return;
  const QString nombre = ventanaDe(origen);
  if (nombre.isEmpty()) return;
  QWidget* llamante = ui::ctl::receptor(this, nombre);
  if (!llamante) return;
  QList<QLineEdit*> cajas;
  QStringList textos;
  // All seven boxes, txtP1 to txtP7, must exist or the choice is dropped. They are stored from
  // index 0, so a result of caja 2 writes to txtP3.
  for (int k = 1; k <= 7; ++k) {
    auto* c = llamante->findChild<QLineEdit*>(QStringLiteral("txtP%1").arg(k));
    if (!c) return;
    cajas << c;
    textos << c->text();
  }
  const animals::EleccionPelo e = animals::EligePelo(
      origen, textos, modelo_->valor(actual.row(), QStringLiteral("codResena")).toString(), dobleClick);
  if (!e.mensaje.isEmpty()) core::MuestraInformacion(e.mensaje);
  // A negative caja means that there is nothing to write, with or without a message.
  if (e.caja >= 0) cajas[e.caja]->setText(e.valor);
}

// Returning true keeps Space from reaching the grid, which would otherwise handle the key itself.
bool frmInfoPelo::eventFilter(QObject* o, QEvent* e) {
  if (o == gridCaracteristicas_ && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    elige(false);
    return true;
  }
  return QDialog::eventFilter(o, e);
}
