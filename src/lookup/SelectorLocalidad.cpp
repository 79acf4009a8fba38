/*
 * Lets the user pick a province and then one of its municipalities from two lists that share one
 * frame and replace each other. Opening the province list clears both boxes and fills it; its
 * current row then supplies the key for the municipality query, even while that list is hidden.
 * Moving through either list writes the text box at once, and for a municipality also the public
 * key `elegida`. Losing the focus closes the open list and the frame. A separate function fills
 * two boxes from the current row of a Lista.
 */
#include "lookup/SelectorLocalidad.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "lookup/AltaLocalidad.h"
#include "lookup/Lista.h"
#include "lookup/Lugares.h"
#include "lookup/Ventana.h"
#include "ui/ControlesComunes.h"

namespace lookup {

namespace {
template <class T>
T* nombrado(T* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}
}  // namespace

SelectorLocalidad::SelectorLocalidad(QWidget* v, OpcionesSelector opciones)
    : QObject(v), opciones_(std::move(opciones)) {
  txtProvincia = nombrado(new QLineEdit(v), "txtProvincia");
  txtMunicipio = nombrado(new QLineEdit(v), "txtMunicipio");
  cmdMuestraProvincia = nombrado(new QPushButton(QStringLiteral("..."), v), "cmdMuestraProvincia");
  cmdMuestraMunicipio = nombrado(new QPushButton(QStringLiteral("..."), v), "cmdMuestraMunicipio");
  for (QPushButton* b : {cmdMuestraProvincia, cmdMuestraMunicipio}) {
    // Keeps a dialog from pressing these buttons when Enter is typed in another control.
    b->setAutoDefault(false);
    b->setMaximumWidth(36);
  }
  Marco1 = nombrado(new QFrame(v), "Marco1");
  Marco1->setFrameShape(QFrame::Box);
  lstProvincias = nombrado(new QListWidget(Marco1), "lstProvincias");
  lstMunicipios = nombrado(new QListWidget(Marco1), "lstMunicipios");
  auto* l = new QVBoxLayout(Marco1);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(lstProvincias);
  l->addWidget(lstMunicipios);
  // eventFilter sees the focus leave either list through these two filters.
  lstProvincias->installEventFilter(this);
  lstMunicipios->installEventFilter(this);
  // The list frame and the municipality button keep their room while
  // hidden, so that nothing moves under the pointer when they appear.
  for (QWidget* w : {static_cast<QWidget*>(Marco1), static_cast<QWidget*>(cmdMuestraMunicipio)}) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
  }
  Marco1->hide();
  lstProvincias->hide();
  lstMunicipios->hide();
  cmdMuestraMunicipio->hide();

  connect(cmdMuestraProvincia, &QPushButton::clicked, this, &SelectorLocalidad::cmdMuestraProvincia_Click);
  connect(cmdMuestraMunicipio, &QPushButton::clicked, this, &SelectorLocalidad::cmdMuestraMunicipio_Click);
  // The boxes follow the current row, moved by the mouse or the keyboard.
  connect(lstProvincias, &QListWidget::currentRowChanged, this, [this](int fila) {
    // Clearing the list reports row -1, which must not count as a choice.
    if (fila >= 0) lstProvincias_Click();
  });
  connect(lstMunicipios, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (fila >= 0) lstMunicipios_Click();
  });
  // A click on the row that is already current changes no row, so it needs this second route to
  // the boxes.
  connect(lstProvincias, &QListWidget::itemClicked, this, &SelectorLocalidad::lstProvincias_Click);
  connect(lstMunicipios, &QListWidget::itemClicked, this, &SelectorLocalidad::lstMunicipios_Click);
}

namespace {
// The stretch of 1 gives the spare width to the box and leaves the button at its own size.
QHBoxLayout* conBoton(QWidget* caja, QWidget* boton) {
  auto* h = new QHBoxLayout;
  h->addWidget(caja, 1);
  h->addWidget(boton);
  return h;
}
}  // namespace

QHBoxLayout* SelectorLocalidad::filaProvincia() const { return conBoton(txtProvincia, cmdMuestraProvincia); }
QHBoxLayout* SelectorLocalidad::filaMunicipio() const { return conBoton(txtMunicipio, cmdMuestraMunicipio); }

// The order matters: hiding a list that has the focus makes eventFilter hide the frame, so the
// frame is shown after that. The list has to be visible before it can take the focus.
void SelectorLocalidad::cmdMuestraProvincia_Click() {
  lstMunicipios->hide();
  Marco1->show();
  lstProvincias->show();
  lstProvincias->setFocus();
  lstProvincias->clear();
  lstMunicipios->clear();
  txtProvincia->clear();
  txtMunicipio->clear();
  Intenta([&] { ui::ctl::llenaConClaves(lstProvincias, DameProvincias()); });
  if (lstProvincias->count() > 0) {
    lstProvincias->setCurrentRow(0);
    // Called directly because setCurrentRow sends no signal when row 0 is current already.
    lstProvincias_Click();
  }
  if (opciones_.municipioTrasProvincias) cmdMuestraMunicipio->show();
}

// Without municipioTrasProvincias, the municipality button appears here, once a province row is
// handled.
void SelectorLocalidad::lstProvincias_Click() {
  if (QListWidgetItem* i = lstProvincias->currentItem()) txtProvincia->setText(i->text());
  if (!opciones_.municipioTrasProvincias) cmdMuestraMunicipio->show();
}

// The optional test looks at the text box, but the key comes from the current item of the province
// list. With no item there, the municipality list opens empty and nothing is queried.
void SelectorLocalidad::cmdMuestraMunicipio_Click() {
  if (!opciones_.sinProvincia.isEmpty() && txtProvincia->text().isEmpty()) {
    Informa(opciones_.sinProvincia);
    return;
  }
  lstMunicipios->clear();
  lstProvincias->hide();
  Marco1->show();
  lstMunicipios->show();
  lstMunicipios->setFocus();
  QListWidgetItem* provincia = lstProvincias->currentItem();
  if (!provincia) return;
  const qint64 idProvincia = provincia->data(Qt::UserRole).toLongLong();
  // Fills the list and chooses a row, the one of the key `elegir` if given. The local `elegida` is
  // a row number and hides the member of that name, which lstMunicipios_Click sets to the key.
  const auto llena = [&](std::optional<qint64> elegir) {
    lstMunicipios->clear();
    int elegida = 0;
    Intenta([&] {
      elegida =
          ui::ctl::llenaConClaves(lstMunicipios, DameLocalidades(idProvincia, opciones_.municipiosOrdenados), elegir);
    });
    if (lstMunicipios->count() > 0) {
      lstMunicipios->setCurrentRow(elegida);
      lstMunicipios_Click();
    }
  };
  llena(std::nullopt);
  // A province without localities: the first one is added here and chosen.
  if (lstMunicipios->count() == 0)
    if (const auto nueva = OfreceLocalidadNueva(idProvincia, provincia->text(), lstMunicipios->window())) {
      llena(nueva);
      // If the focus left the list while the new locality was being asked for, eventFilter hid the
      // list and the frame, so both are shown again.
      Marco1->show();
      lstMunicipios->show();
      lstMunicipios->setFocus();
    }
}

// Text and key are set together, so the box shows the municipality whose key is kept.
void SelectorLocalidad::lstMunicipios_Click() {
  QListWidgetItem* i = lstMunicipios->currentItem();
  if (!i) return;
  txtMunicipio->setText(i->text());
  elegida = i->data(Qt::UserRole).toLongLong();
}

// The event still goes on to the list. Whatever was chosen stays in the boxes, since the lists
// write it as they move.
bool SelectorLocalidad::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (o == lstProvincias || o == lstMunicipios)) {
    static_cast<QWidget*>(o)->hide();
    Marco1->hide();
  }
  return QObject::eventFilter(o, e);
}

// A failed query is told to the user and leaves `existe` false, so it also ends in "DESCONOCIDO".
// A locality without its province row shows its own name.
std::pair<QString, QString> CargaLocalidadProvincia(const Lista& lista, QLineEdit* municipio, QLineEdit* provincia) {
  if (lista.cuenta() == 0) return {municipio->text(), provincia->text()};
  LocalidadYProvincia lp;
  Intenta([&] { lp = BuscaLocalidad(lista.valor(QStringLiteral("A_LOCALIDADES"))); });
  const QString desconocido = QStringLiteral("DESCONOCIDO");
  municipio->setText(lp.existe ? lp.localidad : desconocido);
  provincia->setText(lp.existe ? lp.provincia : desconocido);
  return {municipio->text(), provincia->text()};
}

}  // namespace lookup
