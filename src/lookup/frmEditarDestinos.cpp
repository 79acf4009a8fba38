/*
 * Builds the window that adds a destino or edits the current one of the shared list, and saves it.
 * opcion has to be set before the window loads: Form_Load fills the fields from the current row
 * for "Editar" and leaves them blank for "Alta". cmdOK_Click checks the input, packs it into a
 * Destino, refuses a code already in use and writes the record. The list is brought up to date
 * before closing, by a new query after an insert and by a row refresh after an edit.
 */
#include "lookup/frmEditarDestinos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "lookup/Destinos.h"
#include "lookup/Lista.h"

namespace {
template <class T>
T* conNombre(T* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}
}  // namespace

frmEditarDestinos::frmEditarDestinos(lookup::Lista* destinos, std::function<void()> consulta, QWidget* padre)
    : Ventana("frmEditarDestinos", padre), destinos_(destinos), consulta_(std::move(consulta)) {
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  // Nothing in this class fills the title; lblTitulo() gives the opener access to it.
  lblTitulo_ = etiqueta({}, "lblTitulo");
  QFont f = lblTitulo_->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  lblTitulo_->setFont(f);
  txtDescripcion_ = caja("txtDescripcion");
  txtcodDestino_ = caja("txtcodDestino");
  oHembra_ = conNombre(new QRadioButton(QStringLiteral("Hembra"), this), "O_Hembra");
  oMacho_ = conNombre(new QRadioButton(QStringLiteral("Macho"), this), "O_Macho");
  oAmbos_ = conNombre(new QRadioButton(QStringLiteral("Ambos"), this), "O_Ambos");
  // The three radio buttons share this window as parent, so Qt makes them exclusive: checking one
  // releases the others. Starting with Ambos checked means one is set even when no row is loaded.
  oAmbos_->setChecked(true);
  chCubricion_ = conNombre(new QCheckBox(QStringLiteral("Cubrición"), this), "ch_Cubricion");
  chGanaderia_ = conNombre(new QCheckBox(QStringLiteral("Ganadería"), this), "ch_Ganaderia");
  chGL3_ = conNombre(new QCheckBox(QStringLiteral("GL3"), this), "ch_GL3");
  auto* cmdOK = boton("cmdOK", QStringLiteral("OK"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(lblTitulo_, 1);
  auto* campos = new QFormLayout;
  campos->addRow(QStringLiteral("DESCRIPCIÓN:"), txtDescripcion_);
  campos->addRow(QStringLiteral("CÓDIGO:"), txtcodDestino_);
  auto* sexo = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(oHembra_), static_cast<QWidget*>(oMacho_), static_cast<QWidget*>(oAmbos_)})
    sexo->addWidget(w);
  sexo->addStretch();
  auto* marcas = new QHBoxLayout;
  for (QWidget* w : {chCubricion_, chGanaderia_, chGL3_}) marcas->addWidget(w);
  marcas->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdOK);
  pie->addWidget(cmdCancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(campos);
  raiz->addLayout(sexo);
  raiz->addLayout(marcas);
  raiz->addStretch();
  raiz->addLayout(pie);

  connect(cmdOK, &QPushButton::clicked, this, &frmEditarDestinos::cmdOK_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmEditarDestinos::cmdCancelar_Click);
  dimensiona(1.5, 1.5);
}

void frmEditarDestinos::Form_Load() {
  if (opcion == QLatin1String("Editar")) CargaDatosDestino();
}

void frmEditarDestinos::CargaDatosDestino() {
  const lookup::Lista* l = destinos_;
  // Without a current row the fields stay blank, and cmdOK_Click tests again before it modifies
  // anything.
  if (!l->hayFila()) return;
  txtDescripcion_->setText(l->texto(QStringLiteral("Descripcion")));
  txtcodDestino_->setText(l->texto(QStringLiteral("codDestino")));
  // Any non-zero number checks the box, so 1 and -1 both count as set.
  chCubricion_->setChecked(l->valor(QStringLiteral("Cubricion")).toInt() != 0);
  chGanaderia_->setChecked(l->valor(QStringLiteral("Ganaderia")).toInt() != 0);
  chGL3_->setChecked(l->valor(QStringLiteral("GL3")).toInt() != 0);
  // Only "M" and "H" have their own button; anything else, an empty value included, shows as Ambos
  // and is stored as "A" on the next save.
  const QString s = l->texto(QStringLiteral("Sexo"));
  (s == QLatin1String("M") ? oMacho_ : s == QLatin1String("H") ? oHembra_ : oAmbos_)->setChecked(true);
}

void frmEditarDestinos::cmdOK_Click() {
  // An empty description ends the edit and closes the window, while an empty code below keeps it
  // open with what was typed.
  if (txtDescripcion_->text().isEmpty()) {
    lookup::Informa(QStringLiteral("Tiene que escribir un destino"));
    close();
    return;
  }
  if (txtcodDestino_->text().isEmpty()) {
    lookup::Informa(QStringLiteral("Debe indicar un código para el destino"));
    return;
  }
  lookup::Destino d;
  d.descripcion = txtDescripcion_->text();
  d.codigo = txtcodDestino_->text();
  d.cubricion = chCubricion_->isChecked();
  d.ganaderia = chGanaderia_->isChecked();
  d.gl3 = chGL3_->isChecked();
  d.sexo = oMacho_->isChecked() ? QStringLiteral("M") : oHembra_->isChecked() ? QStringLiteral("H") : QStringLiteral("A");
  lookup::Lista* l = destinos_;
  const QString yaExiste = QStringLiteral("El código del destino introducido ya existe.");

  if (opcion == QLatin1String("Alta")) {
    qint64 nueva = -1;
    bool repetido = false;
    // The count and the insert run in one Intenta call. A repeated code ends the lambda normally
    // without writing, so repetido is tested before ok to show its own message.
    const bool ok = lookup::Intenta([&] {
      repetido = lookup::CuentaCodigoDestino(d.codigo) > 0;
      if (!repetido) nueva = lookup::AnadeDestino(d);
    });
    if (repetido) {
      lookup::MensajeSimple(yaExiste);
      return;
    }
    if (!ok) return;
    consulta_();
    // The new row is in the list only after consulta_ has run, so the move to its key comes
    // second.
    l->posicionaClave(nueva);
  } else if (opcion == QLatin1String("Editar")) {
    if (!l->hayFila()) {
      lookup::Informa(QStringLiteral("Seleccione un destino para modificar"));
      close();
      return;
    }
    // The row being edited already holds its own code. If it is unchanged, say "12" before and
    // after, the count would find this same record and report it as repeated, so the count is
    // skipped.
    const bool mismoCodigo = db::pliegaTexto(d.codigo) == db::pliegaTexto(l->texto(QStringLiteral("codDestino")));
    bool repetido = false;
    const bool ok = lookup::Intenta([&] {
      repetido = !mismoCodigo && lookup::CuentaCodigoDestino(d.codigo) > 0;
      if (!repetido) lookup::ModificaDestino(l->clave(), d);
    });
    if (repetido) {
      lookup::MensajeSimple(yaExiste);
      return;
    }
    if (!ok) return;
    l->refrescaFila();
  }
  // Reached after a successful save, or with no save when opcion is neither "Alta" nor "Editar".
  close();
}

void frmEditarDestinos::cmdCancelar_Click() { close(); }
