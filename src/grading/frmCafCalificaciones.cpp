/*
 * Edits the grade types of one category, for either tienta or lidia. Form_Load arranges the two
 * description rows for the modality, remembers the category and, on a change, fills the boxes from
 * the current grade type. Leaving a description box may propose an abbreviation, depending on the
 * option and on which description leads. Accepting validates the boxes, writes the record and
 * moves the catalogue list to it; a change then closes the window, while an add clears it for the
 * next type. The key and category read at load are what the write uses, so Form_Load has to run
 * before accepting.
 */
#include "grading/frmCafCalificaciones.h"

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

frmCafCalificaciones::frmCafCalificaciones(CatalogoCalificaciones* catalogo, QWidget* padre)
    : EditorCatalogo("frmCafCalificaciones", catalogo, padre) {
  // A tool window stays above its parent, so the catalogue remains visible behind it. Changing
  // window flags hides a widget that is already showing, which is why this is done during
  // construction.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  txtOrden_ = caja("txtOrden", 3);
  txtCodigo_ = caja("txtCodigo", 3);
  txtCalificacion_ = caja("txtCalificacion", 18);
  txtCalificacionHembra_ = caja("txtCalificacionHembra", 18);
  txtAbreviatura_ = caja("txtAbreviatura", 9);
  txtPorcentajeGrupo_ = caja("txtPorcentajeGrupo");
  txtValorCalificacion_ = caja("txtValorCalificacion");
  txtTitulo_ = caja("txtTitulo");
  // Losing the focus reaches this window as an event of the box, so both description boxes are
  // watched and eventFilter passes the event on to the matching LostFocus slot.
  txtCalificacion_->installEventFilter(this);
  txtCalificacionHembra_->installEventFilter(this);
  // These two labels are kept as members because their grid rows depend on the modality;
  // colocaFilas places them together with their boxes.
  lblMacho_ = etiqueta(QStringLiteral("Calificación Macho"), "lblCalifMacho");
  btCalifHembra_ = etiqueta(QStringLiteral("Calificación Hembra"), "btCalifHembra");

  const auto pista = [this](const QString& t, const char* nombre) {
    QLabel* l = etiqueta(t, nombre);
    l->setStyleSheet(QStringLiteral("color: #c00000;"));
    return l;
  };
  filas_ = new QGridLayout;
  filas_->setColumnStretch(1, 1);
  filas_->addWidget(etiqueta(QStringLiteral("Orden"), "lblOrden"), 0, 0, Qt::AlignRight);
  filas_->addWidget(txtOrden_, 0, 1);
  filas_->addWidget(etiqueta(QStringLiteral("Código"), "lblCodigo"), 1, 0, Qt::AlignRight);
  filas_->addWidget(txtCodigo_, 1, 1);
  filas_->addWidget(pista(QStringLiteral("3 caracteres"), "lblPista3"), 1, 2);
  // The hint spans rows 2 and 3, so it applies to both descriptions whichever one comes first.
  // Columns 0 and 1 of those rows are left free here for colocaFilas.
  filas_->addWidget(pista(QStringLiteral("18 caracteres"), "lblPista18"), 2, 2, 2, 1, Qt::AlignVCenter);
  filas_->addWidget(etiqueta(QStringLiteral("Abreviatura"), "lblAbreviatura"), 4, 0, Qt::AlignRight);
  filas_->addWidget(txtAbreviatura_, 4, 1);
  filas_->addWidget(pista(QStringLiteral("9 caracteres"), "lblPista9"), 4, 2);
  filas_->addWidget(etiqueta(QStringLiteral("Porcentaje Grupo"), "btPorcentaje"), 5, 0, Qt::AlignRight);
  filas_->addWidget(txtPorcentajeGrupo_, 5, 1);
  filas_->addWidget(etiqueta(QStringLiteral("Valor Calificación"), "btValorCalificacion"), 6, 0, Qt::AlignRight);
  filas_->addWidget(txtValorCalificacion_, 6, 1);
  filas_->addWidget(etiqueta(QStringLiteral("Título"), "lblTitulo"), 7, 0, Qt::AlignRight);
  filas_->addWidget(txtTitulo_, 7, 1);

  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmCafCalificaciones::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmCafCalificaciones::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCafCalificaciones::cmdExit_Click);
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdExit);
  botones->addSpacing(24);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addStretch();
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(logo());
  izquierda->addLayout(filas_);
  izquierda->addStretch();
  auto* raiz = new QHBoxLayout(this);
  raiz->addLayout(izquierda, 1);
  raiz->addLayout(botones);
  valoresIniciales();
  dimensiona(1.5, 1.5);
}

void frmCafCalificaciones::ponOrden(const QString& orden) { txtOrden_->setText(orden); }

// Runs at construction and again after each successful add. The order box is left out on purpose:
// its value comes from ponOrden, from the loaded record or from the next proposed order, and
// clearing it here could lose that value.
void frmCafCalificaciones::valoresIniciales() {
  for (QLineEdit* c : {txtCodigo_, txtCalificacion_, txtCalificacionHembra_, txtAbreviatura_, txtTitulo_}) c->clear();
  txtPorcentajeGrupo_->setText(QStringLiteral("0"));
  txtValorCalificacion_->setText(QStringLiteral("0"));
}

// The first description row is the female one for tienta, the male one for
// lidia.
void frmCafCalificaciones::colocaFilas() {
  // For tienta the female description takes row 2 and the male row 3; for lidia the male takes row
  // 2 and the female row 3.
  const bool tienta = modalidad() == Modalidad::Tienta;
  const int filaMacho = tienta ? 3 : 2;
  const int filaHembra = tienta ? 2 : 3;
  filas_->addWidget(lblMacho_, filaMacho, 0, Qt::AlignRight);
  filas_->addWidget(txtCalificacion_, filaMacho, 1);
  filas_->addWidget(btCalifHembra_, filaHembra, 0, Qt::AlignRight);
  filas_->addWidget(txtCalificacionHembra_, filaHembra, 1);
  QLineEdit* primera = tienta ? txtCalificacionHembra_ : txtCalificacion_;
  QLineEdit* segunda = tienta ? txtCalificacion_ : txtCalificacionHembra_;
  // Each call places its second widget right after its first, so the chain is built from the top
  // down. With it the Tab key follows the rows as displayed and not the order in which the boxes
  // were created.
  setTabOrder(txtOrden_, txtCodigo_);
  setTabOrder(txtCodigo_, primera);
  setTabOrder(primera, segunda);
  setTabOrder(segunda, txtAbreviatura_);
  setTabOrder(txtAbreviatura_, txtPorcentajeGrupo_);
  setTabOrder(txtPorcentajeGrupo_, txtValorCalificacion_);
  setTabOrder(txtValorCalificacion_, txtTitulo_);
}

void frmCafCalificaciones::Form_Load() {
  colocaFilas();
  if (CatalogoCalificaciones* c = catalogo()) {
    // The category is needed by adds and changes alike, so it is read before the test for an add.
    // Without a catalogue it stays at -1.
    categoria_ = c->categorias()->clave();
    if (!alta()) {
      const lookup::Lista* l = c->tipos();
      txtCodigo_->setText(l->texto(Tablas(modalidad()).codTipo));
      txtCalificacion_->setText(l->texto(QStringLiteral("Descripcion")));
      txtCalificacionHembra_->setText(l->texto(QStringLiteral("DescripcionH")));
      txtOrden_->setText(l->texto(QStringLiteral("Orden")));
      txtAbreviatura_->setText(l->texto(QStringLiteral("Abreviatura")));
      txtValorCalificacion_->setText(l->texto(QStringLiteral("ValorCalificacion")));
      txtPorcentajeGrupo_->setText(l->texto(QStringLiteral("PorcGrupo")));
      // Just the tienta change reads a title from the list; in the other cases the box keeps the
      // empty text set by valoresIniciales.
      if (opcion == QLatin1String("ModifCalifTienta")) txtTitulo_->setText(l->texto(QStringLiteral("titulo")));
      clave_ = l->clave();
    }
  }
  txtOrden_->setFocus();
}

// Focus changes that arrive while the window is not showing are ignored, so opening or closing it
// proposes nothing. The event is then handed to the base class, so the box still processes it as
// usual.
bool frmCafCalificaciones::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && isVisible()) {
    if (o == txtCalificacion_) txtCalificacion_LostFocus();
    else if (o == txtCalificacionHembra_) txtCalificacionHembra_LostFocus();
  }
  return EditorCatalogo::eventFilter(o, e);
}

// Proposes the first six characters, replacing what the box holds: "SUPERIOR" gives "SUPERI". A
// text of five characters or fewer, such as "BUENO", proposes nothing and leaves the abbreviation
// as it was.
void frmCafCalificaciones::proponeAbreviatura(const QString& texto) {
  if (texto.size() >= 6) txtAbreviatura_->setText(texto.left(6));
}

// For lidia the male description leads and sets the abbreviation each time it is left. For tienta
// it is a fallback: it counts on an add while the female description is empty, and never on a
// change, so a stored abbreviation is kept.
void frmCafCalificaciones::txtCalificacion_LostFocus() {
  if (opcion == QLatin1String("ModifCalifTienta")) return;
  if (opcion == QLatin1String("AltaCalifTienta") && !txtCalificacionHembra_->text().isEmpty()) return;
  proponeAbreviatura(txtCalificacion_->text());
}

// Mirrors the male slot: the female description leads for tienta, and for lidia it proposes an
// abbreviation just on an add with no male description.
void frmCafCalificaciones::txtCalificacionHembra_LostFocus() {
  if (opcion == QLatin1String("ModifCalifLidia")) return;
  if (opcion == QLatin1String("AltaCalifLidia") && !txtCalificacion_->text().isEmpty()) return;
  proponeAbreviatura(txtCalificacionHembra_->text());
}

// The result is always false; cmdAceptar_Click discards it through a cast to void, which lets it
// report the problem and leave in one statement. With vaciar the rejected text is removed,
// otherwise it stays for correction.
bool frmCafCalificaciones::falla(const QString& mensaje, QLineEdit* caja, bool vaciar) {
  core::MuestraInformacion(mensaje);
  if (vaciar) caja->clear();
  caja->setFocus();
  return false;
}

namespace {
// Null for an empty box; nullopt when the text is not a whole Long.
std::optional<QVariant> numeroDeCaja(const QString& texto) {
  if (texto.isEmpty()) return db::nulo();
  const auto n = LeeNumeroEs(texto);
  if (!n) return std::nullopt;
  const auto e = EnteroLargo(*n);
  if (!e) return std::nullopt;
  return QVariant(*e);
}
}  // namespace

// The checks run from the required texts to the numbers and stop at the first failure, so one
// message appears at a time and nothing is written until they all pass.
void frmCafCalificaciones::cmdAceptar_Click() {
  if (txtCodigo_->text().isEmpty())
    return void(falla(QStringLiteral("Debe especificar el código obligatoriamente"), txtCodigo_, false));
  if (txtOrden_->text().isEmpty())
    return void(falla(QStringLiteral("Debe especificar el orden obligatoriamente"), txtOrden_, false));
  if (txtCalificacion_->text().isEmpty() && txtCalificacionHembra_->text().isEmpty())
    return void(falla(QStringLiteral("Debe especificar al menos una descripción"), txtCalificacion_, false));
  // An emptied box passes this test, because the optional then holds a null value and is not
  // itself empty. "abc" yields no value and is refused.
  const auto porcentaje = numeroDeCaja(txtPorcentajeGrupo_->text());
  if (!porcentaje)
    return void(falla(QStringLiteral("El valor de porcentaje de grupo tiene que ser un número"), txtPorcentajeGrupo_,
                      true));
  const auto valor = numeroDeCaja(txtValorCalificacion_->text());
  if (!valor)
    return void(
        falla(QStringLiteral("El valor de la calificacion tiene que ser un número"), txtValorCalificacion_, true));

  TipoCalificacion t;
  t.codigo = txtCodigo_->text();
  t.descripcion = txtCalificacion_->text();
  t.descripcionH = txtCalificacionHembra_->text();
  t.orden = txtOrden_->text();
  t.abreviatura = txtAbreviatura_->text();
  t.valor = *valor;
  t.porcentaje = *porcentaje;
  const Modalidad m = modalidad();
  // Starts as the key of the loaded type and is replaced by the new key on an add, so the list can
  // be positioned on the right record in both cases.
  qint64 clave = clave_;
  QString orden;
  const bool ok = lookup::Intenta([&] {
    if (alta()) {
      clave = AnadeTipoCalificacion(m, categoria_, t);
      // Asked for after the insertion, so that the proposal for the next type is worked out with
      // the new one already in the category.
      orden = OrdenPropuesto(m, categoria_);
    } else {
      ModificaTipoCalificacion(m, clave_, categoria_, t);
    }
  });
  if (!ok) return;
  if (CatalogoCalificaciones* c = catalogo()) c->tipos()->requeryEn(clave);
  // A change ends here. An add goes on with an empty form, and categoria_ is kept so the next type
  // lands in the same category.
  if (!alta()) return void(close());
  // The next grade type of the same category.
  valoresIniciales();
  txtOrden_->setText(orden);
  txtOrden_->setFocus();
}

void frmCafCalificaciones::cmdCancelar_Click() { close(); }

void frmCafCalificaciones::cmdExit_Click() { close(); }
