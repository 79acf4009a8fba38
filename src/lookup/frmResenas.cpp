/*
 * Maintains the reseña codes in one window that switches between a list and a set of edit boxes.
 * edicion_ holds which edit is open, and editando swaps the visible widgets to match. Alta and
 * Modif open an edit; Aceptar checks the boxes, stores them and goes back to the list, and
 * Cancelar goes back without storing. A second list offers the official coats, filtered by the
 * Basico box, and a double click there puts the coat's code in a label that is stored with the
 * rest.
 */
#include "lookup/frmResenas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/TeclasPrevias.h"

using lookup::ColumnaLista;

frmResenas::frmResenas(QWidget* padre)
    : Ventana("frmResenas", padre),
      lista_(new lookup::Lista("TDBGrid1",
                               {{"CODIGO", "codResena"},
                                {"MACHO", "Desc_M"},
                                {"HEMBRA", "Desc_H"},
                                {"Abreviatura", "Abreviatura"},
                                {"Basico", "Basico", ColumnaLista::Tipo::VerdaderoFalso},
                                {"Cod.RGREMIA", "codGREMIA"}},
                               "A_Resenas", this)),
      pelos_(new lookup::Lista("gridPelosGREMIA", {{"CODIGO", "codigo"}, {"Pelo", "pelo"}}, "codigo", this)),
      campos_({{"txtCodigo", "Codigo", "codResena", 2},
               {"txtDescMacho", "Descripción Macho", "Desc_M"},
               {"txtDescHembra", "Descripción Hembra", "Desc_H", 20},
               {"txtAbreviatura", "Abreviatura", "Abreviatura", 10}},
              this) {
  // Holds the edit boxes and the coat label, so that editando can show or hide them with one call.
  // The Basico box stays outside it and remains in view beside the list too.
  pctControles_ = new QWidget(this);
  pctControles_->setObjectName(QStringLiteral("pctControles"));
  lblCodGREMIA_ = etiqueta({}, "lblCodGREMIA");
  lblCodGREMIA_->setFrameShape(QFrame::StyledPanel);
  // The label starts with no text, so it is given at least the height of an edit box to match the
  // rows above it.
  lblCodGREMIA_->setMinimumHeight(campos_.caja("txtCodigo")->sizeHint().height());
  auto* formulario = campos_.formulario(pctControles_);
  formulario->addRow(QStringLiteral("Código RGREMIA"), lblCodGREMIA_);

  ckBasico_ = new QCheckBox(QStringLiteral("Basico"), this);
  ckBasico_->setObjectName(QStringLiteral("ckBasico"));
  cmdAlta_ = boton("cmdAlta", QStringLiteral("Alta"));
  cmdBaja_ = boton("cmdBaja", QStringLiteral("Baja"));
  cmdModif_ = boton("cmdModif", QStringLiteral("Modif"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));

  auto* comandos = new QHBoxLayout;
  for (QWidget* w : {cmdAlta_, cmdBaja_, cmdModif_}) {
    // The three buttons keep their room while an edit hides them; by default a layout gives the
    // space of a hidden widget away.
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
    comandos->addWidget(w);
  }
  comandos->addStretch();
  comandos->addWidget(ckBasico_);
  comandos->addSpacing(16);
  comandos->addWidget(cmdAceptar);
  comandos->addWidget(cmdCancelar);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(logo(), 0, Qt::AlignLeft);
  // The list and the edit boxes share one place, so that the buttons below
  // stay put when one replaces the other.
  auto* lugar = new QGridLayout;
  lugar->addWidget(lista_->grid(), 0, 0);
  lugar->addWidget(pctControles_, 0, 0);
  izquierda->addLayout(lugar, 1);
  izquierda->addLayout(comandos);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(etiqueta(QStringLiteral("PELOS OFICIALES RGREMIA")));
  derecha->addWidget(pelos_->grid(), 1);
  auto* centro = new QHBoxLayout;
  centro->addLayout(izquierda, 3);
  centro->addLayout(derecha, 2);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(centro, 1);
  auto* pista =
      etiqueta(QStringLiteral("* Para seleccionar el pelo haga doble click encima del pelo elegido dentro "
                              "de los pelos oficiales de la RGREMIA"));
  pista->setWordWrap(true);
  raiz->addWidget(pista);

  connect(cmdAlta_, &QPushButton::clicked, this, &frmResenas::cmdAlta_Click);
  connect(cmdModif_, &QPushButton::clicked, this, &frmResenas::cmdModif_Click);
  connect(cmdBaja_, &QPushButton::clicked, this, &frmResenas::cmdBaja_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmResenas::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmResenas::cmdCancelar_Click);
  // no Salir of its own: out of an edit Esc closes it, as the title bar does
  ui::EscComoSalir(this, nullptr, {{cmdCancelar, pctControles_}});
  // clicked comes from the user's action and not from setChecked, so the methods that set the box
  // in code call ckBasico_Click themselves to refresh the coats.
  connect(ckBasico_, &QCheckBox::clicked, this, &frmResenas::ckBasico_Click);
  connect(pelos_, &lookup::Lista::dobleClic, this, &frmResenas::gridPelosGREMIA_DblClick);
  // ligadas_ is false until the first Modif and is not cleared afterwards; before that, moving
  // through the list leaves the boxes alone. The coat label is not refreshed here but in
  // cmdModif_Click.
  connect(lista_, &lookup::Lista::filaCambiada, this, [this] {
    if (ligadas_) campos_.muestra(*lista_);
  });
  dimensiona(1.5, 1.5);
}

void frmResenas::Form_Load() {
  lista_->consulta(QStringLiteral("SELECT * FROM T_RESENAS ORDER BY Basico DESC, Abreviatura"));
  ckBasico_->setChecked(false);
  ckBasico_Click();
  editando(false);
}

// Reloads only the list of coats. A coat code already in lblCodGREMIA_ stays, even if it is not
// among the rows now listed.
void frmResenas::ckBasico_Click() {
  pelos_->consulta(ckBasico_->isChecked() ? QStringLiteral("SELECT * FROM T_PELOS_TIPOS WHERE base <> 0 ORDER BY pelo")
                                          : QStringLiteral("SELECT * FROM T_PELOS_TIPOS WHERE base = 0 ORDER BY pelo"));
}

// Changes only what is visible. Callers set or clear edicion_ themselves, and the two must agree:
// "Alta" or "Modif" goes with true, empty with false.
void frmResenas::editando(bool si) {
  lista_->grid()->setVisible(!si);
  pctControles_->setVisible(si);
  cmdAlta_->setVisible(!si);
  cmdModif_->setVisible(!si);
  cmdBaja_->setVisible(!si);
}

void frmResenas::cmdAlta_Click() {
  edicion_ = QStringLiteral("Alta");
  editando(true);
  campos_.limpia();
  lblCodGREMIA_->clear();
  ckBasico_->setChecked(false);
  ckBasico_Click();
  campos_.caja("txtCodigo")->setFocus();
}

void frmResenas::cmdModif_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No existe ninguna reseña a Modificar."));
    return;
  }
  edicion_ = QStringLiteral("Modif");
  ligadas_ = true;
  // Filled by hand, because opening the edit does not move the current row and so gives no
  // filaCambiada to do it.
  campos_.muestra(*lista_);
  lblCodGREMIA_->setText(lista_->texto(QStringLiteral("codGREMIA")));
  editando(true);
  // Any non-zero number ticks the box, 1 and -1 alike; a null reads as 0 and leaves it clear.
  ckBasico_->setChecked(lista_->valor(QStringLiteral("Basico")).toInt() != 0);
  ckBasico_Click();
}

void frmResenas::gridPelosGREMIA_DblClick() {
  // Touches only the label; the code reaches the table when cmdAceptar_Click stores it. Outside an
  // edit a double click has no lasting effect, as Alta clears the label and Modif overwrites it.
  if (pelos_->hayFila()) lblCodGREMIA_->setText(pelos_->texto(QStringLiteral("codigo")));
}

void frmResenas::cmdAceptar_Click() {
  const bool basico = ckBasico_->isChecked();
  static const std::pair<const char*, const char*> pruebas[] = {
      {"txtDescHembra", "Debe escribir la descripción de la reseña para las hembras"},
      {"txtDescMacho", "Debe escribir la descripción de la reseña para los machos"},
      {"txtCodigo", "Debe escribir el código de la reseña"},
      {"txtAbreviatura", "Debe escribir la abreviatura de la reseña"}};
  // The first empty box gives its message and ends the attempt, so with all four empty only the
  // message about the females appears. The coat is not checked and may be stored empty.
  for (const auto& [caja, mensaje] : pruebas) {
    if (campos_.texto(caja).isEmpty()) {
      lookup::Informa(QString::fromUtf8(mensaje));
      return;
    }
  }
  // After a save or a cancel the boxes can still hold text that passes the tests above; the empty
  // edicion_ is what keeps it from being stored.
  if (edicion_.isEmpty()) return;
  // Only a new code is padded: "N" becomes " N" and "AB" stays as it is, while Modif stores the
  // code as the box gives it.
  QString codigo = campos_.texto("txtCodigo");
  // A one-letter code is kept as a blank and the letter.
  if (edicion_ == QLatin1String("Alta") && codigo.size() == 1) codigo.prepend(QLatin1Char(' '));
  const lookup::Valores valores{{"codResena", codigo},
                                {"Abreviatura", campos_.texto("txtAbreviatura")},
                                {"Desc_M", campos_.texto("txtDescMacho")},
                                {"Desc_H", campos_.texto("txtDescHembra")},
                                {"Basico", basico},
                                {"codGREMIA", lblCodGREMIA_->text()}};
  // For Modif this is the row to update; for Alta the insert replaces it with the new key. Either
  // way requeryEn below gets the key of the row just stored.
  qint64 clave = lista_->clave();
  const bool ok = lookup::Intenta([&] {
    if (edicion_ == QLatin1String("Alta"))
      clave = lookup::Inserta(lookup::cat::Resenas, valores);
    else
      lookup::Actualiza(lookup::cat::Resenas, clave, valores);
  });
  // A failed store leaves edicion_ and the boxes as they are, so the user can correct them and
  // accept again.
  if (!ok) return;
  lista_->requeryEn(clave);
  // The edit is over: a further Aceptar stores nothing.
  edicion_.clear();
  editando(false);
}

void frmResenas::cmdCancelar_Click() {
  // The boxes are not emptied here: the next Alta clears them and the next Modif refills them.
  edicion_.clear();
  editando(false);
}

void frmResenas::cmdBaja_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No existe ninguna reseña a Eliminar."));
    return;
  }
  if (lookup::EliminaConfirmando(
          lookup::cat::Resenas, lista_->clave(),
          QStringLiteral("Va a eliminar la reseña ") + lista_->texto(QStringLiteral("Abreviatura"))))
    lista_->requery();
}

bool frmResenas::teclaEnter(QWidget*) {
  cmdAlta_Click();
  return true;
}
