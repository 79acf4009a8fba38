/*
 * Extends the place-name window with a second box for the province's official number. The number
 * is reformatted when the box loses focus and again in puedeGrabar, which also refuses a number
 * held by another province. graba then writes name, country and number together, as a new row or
 * over row idProvincia.
 */
#include "lookup/frmAltaProvincia.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Mensajes.h"
#include "lookup/Lugares.h"

frmAltaProvincia::frmAltaProvincia(lookup::Lista* lista, QWidget* padre)
    : VentanaAltaLugar("frmAltaProvincia", QStringLiteral("Nombre de la Provincia"), lista, padre) {
  txtIdProvincia_ = caja("txtIdProvincia", 2);
  // Wide enough for four digits in the current font plus 16 pixels for the frame and margins.
  txtIdProvincia_->setMaximumWidth(txtIdProvincia_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  campos_->addWidget(etiqueta(QStringLiteral("Id Provincia")), 1, 0);
  auto* fila = new QHBoxLayout;
  fila->addWidget(txtIdProvincia_);
  fila->addWidget(etiqueta(QStringLiteral("*Solo Extremadura")));
  fila->addStretch();
  campos_->addLayout(fila, 1, 1);
  txtIdProvincia_->installEventFilter(this);
  // Tab goes through the boxes as they stand on screen, then the buttons.
  if (auto* nombre = findChild<QLineEdit*>(QStringLiteral("txtNombre"))) setTabOrder(nombre, txtIdProvincia_);
  if (auto* grabar = findChild<QPushButton*>(QStringLiteral("btnGrabar"))) setTabOrder(txtIdProvincia_, grabar);
  if (auto* salir = findChild<QPushButton*>(QStringLiteral("btnSalir")))
    if (auto* grabar = findChild<QPushButton*>(QStringLiteral("btnGrabar"))) setTabOrder(grabar, salir);
}

void frmAltaProvincia::Form_Load() {
  // The base load runs first; the stored number is then added, and only when modifying.
  VentanaAltaLugar::Form_Load();
  if (!Alta) txtIdProvincia_->setText(id);
}

bool frmAltaProvincia::eventFilter(QObject* o, QEvent* e) {
  if (o == txtIdProvincia_ && e->type() == QEvent::FocusOut)
    txtIdProvincia_->setText(lookup::FormateaIdProvincia(txtIdProvincia_->text()));
  return VentanaAltaLugar::eventFilter(o, e);
}

bool frmAltaProvincia::ExisteIdProvincia() const {
  return lookup::ExisteIdProvincia(txtIdProvincia_->text(), Alta, idProvincia, id);
}

bool frmAltaProvincia::puedeGrabar() {
  // Repeated here because a save can start while the box still has the focus, before eventFilter
  // has reformatted it.
  txtIdProvincia_->setText(lookup::FormateaIdProvincia(txtIdProvincia_->text()));
  // The number is optional, so an empty box skips the duplicate check.
  if (txtIdProvincia_->text().isEmpty()) return true;
  bool existe = false;
  // A failed check counts as a refusal, so nothing is saved without knowing whether the number is
  // taken.
  if (!lookup::Intenta([&] { existe = ExisteIdProvincia(); })) return false;
  if (existe) lookup::Informa(QStringLiteral("El id de provincia indicado ya existe en otra provincia"));
  return !existe;
}

qint64 frmAltaProvincia::graba(const QVariant& nombre) {
  const lookup::Valores v{
      {"Provincia", nombre}, {"A_Paises", idPais}, {"idprovincia", core::TextoONulo(txtIdProvincia_->text())}};
  if (Alta) return lookup::Inserta(lookup::cat::Provincias, v);
  lookup::Actualiza(lookup::cat::Provincias, idProvincia, v);
  return idProvincia;
}
