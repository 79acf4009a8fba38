/*
 * Lists the toreros, maintains them through the boxes below the list, and hands the chosen one to
 * another window. Alta and Modificacion only prepare the boxes and note the kind of edit in
 * edicion_; cmdAceptar_Click then inserts or updates accordingly and rereads the list. The
 * hand-over is separate: entrega picks the receiving window from funcion and modo and writes the
 * key and name into it. funcion also decides, when the form loads, whether the maintenance buttons
 * are shown.
 */
#include "lookup/frmToreros.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/Constructores.h"

frmToreros::frmToreros(QWidget* padre)
    : Ventana("frmToreros", padre),
      lista_(new lookup::Lista("TDBGrid1",
                               {{"NOMBRE", "Nombre"}, {"TELFONO", "Telefono"}, {"OBSERVACIONES", "Observaciones"}},
                               "A_Toreros", this)),
      campos_({{"txtNombre", "Nombre  ", "Nombre", 30},
               {"txtTelefono", "Teléfono  ", "Telefono", 15},
               {"txtObservaciones", "Observaciones  ", "Observaciones", 250, true}},
              this) {
  txtBuscaNombre_ = caja("txtBuscaNombre", 15);
  auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
  btnBuscaNombre->setMinimumWidth(36);
  cmdAlta_ = boton("cmdAlta", QStringLiteral("Alta"));
  cmdBaja_ = boton("cmdBaja", QStringLiteral("Baja"));
  cmdModificacion_ = boton("cmdModificacion", QStringLiteral("Modificacion"));
  // Two buttons read "Aceptar": this one hands the current torero over and closes the window,
  // while cmdAceptar, inside the panel, stores what is in the boxes.
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));

  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(etiqueta(QStringLiteral("Buscar Por:")));
  busqueda->addWidget(etiqueta(QStringLiteral("Nombre")));
  busqueda->addWidget(txtBuscaNombre_);
  busqueda->addWidget(btnBuscaNombre);
  busqueda->addStretch();

  auto* panel = new QGroupBox(QStringLiteral("DAR DE ALTA  "), this);
  auto* formulario = campos_.formulario();
  auto* aceptar = new QHBoxLayout;
  aceptar->addStretch();
  aceptar->addWidget(cmdAceptar);
  aceptar->addWidget(cmdCancelar);
  auto* dentro = new QVBoxLayout(panel);
  dentro->addLayout(formulario);
  dentro->addLayout(aceptar);

  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdExit);
  comandos->addSpacing(24);
  comandos->addWidget(cmdAlta_);
  comandos->addWidget(cmdBaja_);
  comandos->addWidget(cmdModificacion_);
  comandos->addStretch();
  comandos->addWidget(btnAceptar_);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addLayout(busqueda, 1, 0);
  rejilla->addWidget(lista_->grid(), 2, 0);
  rejilla->addWidget(panel, 3, 0);
  rejilla->addLayout(comandos, 0, 1, 4, 1);
  rejilla->setRowStretch(2, 1);
  rejilla->setColumnStretch(0, 1);

  connect(cmdAlta_, &QPushButton::clicked, this, &frmToreros::cmdAlta_Click);
  connect(cmdBaja_, &QPushButton::clicked, this, &frmToreros::cmdBaja_Click);
  connect(cmdModificacion_, &QPushButton::clicked, this, &frmToreros::cmdModificacion_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmToreros::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmToreros::cmdCancelar_Click);
  connect(btnBuscaNombre, &QPushButton::clicked, this, &frmToreros::btnBuscaNombre_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &frmToreros::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmToreros::cmdExit_Click);
  connect(lista_, &lookup::Lista::dobleClic, this, &frmToreros::TDBGrid1_DblClick);
  // The boxes follow the current row only once cmdModificacion_Click has set ligadas_, which is
  // not cleared again. Until then, moving through the list does not overwrite a new torero being
  // typed.
  connect(lista_, &lookup::Lista::filaCambiada, this, [this] {
    if (ligadas_) campos_.muestra(*lista_);
  });
  ui::OrdenTabulacion(QList<QWidget*>{txtBuscaNombre_, btnBuscaNombre, lista_->grid()} + campos_.cajas() +
                      QList<QWidget*>{cmdAceptar, cmdCancelar});
  dimensiona(1.5, 1.5);
}

void frmToreros::Form_Load() {
  // funcion has to be set before this runs, as a later change would not alter the buttons. With
  // "Tienta" the three maintenance buttons are hidden; with another value, or none, they are
  // shown.
  const bool tienta = funcion == QLatin1String("Tienta");
  cmdAlta_->setVisible(!tienta);
  cmdBaja_->setVisible(!tienta);
  cmdModificacion_->setVisible(!tienta);
  lista_->consulta(QStringLiteral("SELECT * FROM T_TOREROS ORDER BY Nombre"));
}

void frmToreros::cmdAlta_Click() {
  edicion_ = QStringLiteral("Alta");
  // Nothing is stored yet; the insert waits for cmdAceptar_Click, which finds "Alta" in edicion_.
  campos_.limpia();
}

void frmToreros::cmdModificacion_Click() {
  btnAceptar_->hide();
  ligadas_ = true;
  // Filled by hand, because setting ligadas_ does not move the current row; later row changes
  // refill the boxes through the connection.
  campos_.muestra(*lista_);
  edicion_ = QStringLiteral("Modificacion");
}

void frmToreros::cmdAceptar_Click() {
  if (campos_.texto("txtNombre").isEmpty()) {
    lookup::Informa(QStringLiteral("El campo Nombre es Obligatorio"));
    return;
  }
  lookup::Valores valores = campos_.valores();
  // Changes the values in place before the two branches, so an insert and an update store text in
  // the same form. It covers the telephone and the remarks as well as the name.
  for (auto& v : valores) v.second = core::NormalizaTexto(v.second.toString());
  if (edicion_ == QLatin1String("Alta")) {
    if (lookup::Intenta([&] { lookup::Inserta(lookup::cat::Toreros, valores); })) lista_->requery();
  } else if (edicion_ == QLatin1String("Modificacion") && lista_->hayFila()) {
    // Taken before the update, so that the same key serves for the store and for coming back to
    // this torero after the list is reread.
    const qint64 clave = lista_->clave();
    if (lookup::Intenta([&] { lookup::Actualiza(lookup::cat::Toreros, clave, valores); })) {
      lista_->requeryEn(clave);
    }
  }
}

// Emptying the boxes is the whole cancel. edicion_ stays as it was, but cmdAceptar_Click refuses
// an empty name, so nothing is stored until the boxes are filled again.
void frmToreros::cmdCancelar_Click() { campos_.limpia(); }

void frmToreros::cmdBaja_Click() {
  if (lista_->cuenta() == 0) {
    lookup::MensajeSimple(QStringLiteral("No hay Registros"));
    return;
  }
  // The list is reread only when EliminaConfirmando returns true.
  if (lookup::EliminaConfirmando(lookup::cat::Toreros, lista_->clave(),
                                 QStringLiteral("Va a eliminar el torero ") + lista_->texto(QStringLiteral("Nombre"))))
    lista_->requery();
}

void frmToreros::btnBuscaNombre_Click() {
  if (lista_->cuenta() > 0) {
    // From the first row, a search without a match leaves the list there. The search text is
    // cleared below in every case, even when the list is empty.
    lista_->irA(0);
    const int f = lista_->busca(QStringLiteral("Nombre"), txtBuscaNombre_->text(), lookup::Busqueda::Empieza);
    if (f >= 0) lista_->irA(f);
  }
  txtBuscaNombre_->clear();
}

void frmToreros::entrega() {
  if (!lista_->hayFila()) return;
  QString receptor;
  // Both strings choose the receiver: "Lidia" with "Editar" gives frmLidiasGrandes3, for instance.
  // Comparison is exact, so a different spelling finds none.
  if (funcion == QLatin1String("Tienta") && modo == QLatin1String("Alta")) receptor = QStringLiteral("frmTientasGrandes2");
  else if (funcion == QLatin1String("Tienta") && modo == QLatin1String("Editar")) receptor = QStringLiteral("frmTientasGrandes3");
  else if (funcion == QLatin1String("Lidia") && modo == QLatin1String("Alta")) receptor = QStringLiteral("frmLidiasGrandes2");
  else if (funcion == QLatin1String("Lidia") && modo == QLatin1String("Editar")) receptor = QStringLiteral("frmLidiasGrandes3");
  // The single tienta window asks without a modo.
  else if (funcion == QLatin1String("Tienta") && modo.isEmpty()) receptor = QStringLiteral("frmTientasGrande");
  // A pair outside the table hands nothing over, such as "Lidia" with an empty modo.
  if (receptor.isEmpty()) return;
  QWidget* v = lookup::entrega::ventana(receptor);
  // The key goes over as text in a property and the name in a visible box; both come from the same
  // current row, so they agree.
  lookup::entrega::propiedad(v, "codTorero", QString::number(lista_->clave()));
  lookup::entrega::texto(v, "txtTorero", lista_->texto(QStringLiteral("Nombre")));
}

// Closes even when entrega had no row or no receiver and so delivered nothing.
void frmToreros::btnAceptar_Click() {
  entrega();
  close();
}

// Hands over like btnAceptar_Click but leaves the window open, so another torero can be chosen.
void frmToreros::TDBGrid1_DblClick() { entrega(); }

void frmToreros::cmdExit_Click() { close(); }

bool frmToreros::teclaEnter(QWidget*) {
  cmdAlta_Click();
  return true;
}
