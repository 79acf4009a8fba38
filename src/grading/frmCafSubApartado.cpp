/*
 * Edits the sub-categories of the category that is current in the catalogue when the window loads.
 * The number is checked for duplicates both on leaving its box and on accepting, through the same
 * method. Accepting writes the record and refreshes the catalogue's sub-category list; a change
 * then closes the window, while an add empties the boxes and waits for the next one.
 */
#include "grading/frmCafSubApartado.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "lookup/Lista.h"

using namespace grading;

frmCafSubApartado::frmCafSubApartado(CatalogoCalificaciones* catalogo, QWidget* padre)
    : EditorCatalogo("frmCafSubApartado", catalogo, padre) {
  txtNumero_ = caja("txtNumero", 3);
  txtSubapartado_ = caja("txtSubapartado", 12);
  txtNumero_->installEventFilter(this);
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmCafSubApartado::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmCafSubApartado::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCafSubApartado::cmdExit_Click);

  auto* titulo = etiqueta(QStringLiteral("CALIFICACIONES SUBAPARTADO"), "Label7");
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  titulo->setFont(f);
  auto* campos = new QGridLayout;
  campos->addWidget(etiqueta(QStringLiteral("NÚMERO:"), "Label1"), 0, 0, Qt::AlignRight);
  campos->addWidget(txtNumero_, 0, 1);
  campos->addWidget(etiqueta(QStringLiteral("1"), "Label3"), 0, 2);
  campos->addWidget(etiqueta(QStringLiteral("APARTADO:"), "Label2"), 1, 0, Qt::AlignRight);
  campos->addWidget(txtSubapartado_, 1, 1);
  campos->addWidget(etiqueta(QStringLiteral("2"), "Label4"), 1, 2);
  campos->setColumnStretch(1, 1);
  auto* notas = new QVBoxLayout;
  notas->addWidget(etiqueta(QStringLiteral("1 Máximo 3 caracteres"), "Label5"));
  notas->addWidget(etiqueta(QStringLiteral("2 Máximo 12 caracteres"), "Label6"));
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(titulo, 1, Qt::AlignCenter);
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(campos);
  raiz->addLayout(notas);
  raiz->addStretch();
  raiz->addLayout(pie);
  setTabOrder(txtNumero_, txtSubapartado_);
  setTabOrder(txtSubapartado_, cmdExit);
  setTabOrder(cmdExit, cmdAceptar);
  setTabOrder(cmdAceptar, cmdCancelar);
  dimensiona(2, 2);
}

void frmCafSubApartado::Form_Load() {
  if (catalogo()) {
    // The category is taken for adds too, since the insertion and the duplicate check both need
    // it. clave_ is set just for a change and stays at -1 while adding.
    categoria_ = catalogo()->categorias()->clave();
    if (!alta()) {
      const lookup::Lista* l = catalogo()->subcategorias();
      txtNumero_->setText(l->texto(Tablas(modalidad()).codSubcategoria));
      txtSubapartado_->setText(l->texto(QStringLiteral("Descripcion")));
      clave_ = l->clave();
    }
  }
  txtNumero_->setFocus();
}

bool frmCafSubApartado::eventFilter(QObject* o, QEvent* e) {
  // The visibility test keeps a focus change during opening or closing from raising the duplicate
  // message.
  if (o == txtNumero_ && e->type() == QEvent::FocusOut && isVisible()) txtNumero_LostFocus();
  return EditorCatalogo::eventFilter(o, e);
}

// clave_ goes along with the number so the lookup can tell the sub-category being edited from the
// others. If the lookup itself fails, repetido stays false and the number is not treated as a
// duplicate. On a real duplicate the user has been told and the box emptied before this returns,
// so callers need only stop.
bool frmCafSubApartado::numeroRepetido() {
  bool repetido = false;
  lookup::Intenta([&] { repetido = ExisteNumeroSubcategoria(modalidad(), categoria_, txtNumero_->text(), clave_); });
  if (repetido) {
    core::MuestraInformacion(QStringLiteral("El número indicado ya existe asociado a otro subapartado,indique otro"));
    txtNumero_->clear();
    txtNumero_->setFocus();
  }
  return repetido;
}

// The result is not needed here, as numeroRepetido has already shown the message and returned the
// focus to the box.
void frmCafSubApartado::txtNumero_LostFocus() { numeroRepetido(); }

void frmCafSubApartado::cmdAceptar_Click() {
  // The numeric test comes before the duplicate check, so text that is not a number never reaches
  // that lookup from here.
  if (!LeeNumeroEs(txtNumero_->text())) {
    core::MuestraInformacion(QStringLiteral("El número debe ser un valor numérico"));
    txtNumero_->clear();
    txtNumero_->setFocus();
    return;
  }
  // A number typed and accepted without leaving the box is checked here.
  if (numeroRepetido()) return;
  const Modalidad m = modalidad();
  const bool ok = lookup::Intenta([&] {
    if (alta()) AnadeSubcategoria(m, categoria_, txtNumero_->text(), txtSubapartado_->text());
    else ModificaSubcategoria(m, clave_, txtNumero_->text(), txtSubapartado_->text());
  });
  if (!ok) return;
  if (CatalogoCalificaciones* c = catalogo()) {
    lookup::Lista* l = c->subcategorias();
    // A tienta add runs the query again for the category held by this window, a tienta change
    // rereads the list and goes back to the edited key, and lidia does a plain reread in both
    // cases.
    if (m == Modalidad::Tienta && alta()) l->consulta(ConsultaSubcategorias(m, false), {categoria_});
    else if (m == Modalidad::Tienta) l->requeryEn(clave_);
    else l->requery();
  }
  // After an add the window stays open with empty boxes, and categoria_ still points to the same
  // category for the next entry.
  if (!alta()) return void(close());
  txtNumero_->clear();
  txtSubapartado_->clear();
  txtNumero_->setFocus();
}

void frmCafSubApartado::cmdCancelar_Click() { close(); }

void frmCafSubApartado::cmdExit_Click() { close(); }
