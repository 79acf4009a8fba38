/*
 * Shows the bullrings in a list, with the current one's details below it. Form_Load fills the
 * list, and each row change refills the detail boxes through a connection made in the constructor.
 * Searching only moves the current row. Adding and changing are left to modal windows that are
 * given the same list, while deleting is done here and rereads it. In picker mode, accepting
 * copies the current key and name to two globals before the window closes.
 */
#include "lookup/frmPlazas.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "lookup/SelectorLocalidad.h"
#include "lookup/frmAnadirPlaza.h"
#include "lookup/frmModifPlaza.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"

frmPlazas::frmPlazas(QWidget* padre)
    : Ventana("frmPlazas", padre),
      lista_(new lookup::Lista("gridPlazas",
                               {{"NOMBRE", "NOMBRE"}, {"CONTACTO", "CONTACTO"}, {"CATEGORIA", "CATEGORIA"}},
                               "A_PLAZAS", this)),
      detalle_({{"txtNumExplotacion", "Nº Explotación", "NUMEXPLOTACION"},
                {"txtProvincia", "PROVINCIA", ""},
                {"txtMunicipio", "MUNICIPIO", ""},
                {"txtCodPostal", "COD. POSTAL", "CODPOSTAL"},
                {"txtTelefono1", "TELÉFONO 1", "TELEFONO1"},
                {"txtTelefono2", "TELÉFONO 2", "TELEFONO2"},
                {"txtFax", "FAX", "FAX"}},
               this) {
  // In Qt, changing the flags hides a window that is already on screen, so this belongs here,
  // before the first show.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  detalle_.soloLectura(true);
  txtNombre_ = caja("txtNombre");
  auto* btnBuscar = boton("btnBuscar", QStringLiteral("..."));
  btnBuscar->setMinimumWidth(36);
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAlta = boton("cmdAlta", QStringLiteral("Alta"));
  auto* cmdBaja = boton("cmdBaja", QStringLiteral("Baja"));
  auto* cmdModificacion = boton("cmdModificacion", QStringLiteral("Modificar"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));

  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(etiqueta(QStringLiteral("Buscar Plaza")));
  busqueda->addWidget(txtNombre_, 1);
  busqueda->addWidget(btnBuscar);
  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdExit);
  comandos->addSpacing(24);
  comandos->addWidget(cmdAlta);
  comandos->addWidget(cmdBaja);
  comandos->addWidget(cmdModificacion);
  comandos->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addLayout(busqueda, 1, 0);
  rejilla->addWidget(lista_->grid(), 2, 0);
  rejilla->addLayout(detalle_.formulario(), 3, 0);
  rejilla->addLayout(comandos, 0, 1, 4, 1);
  rejilla->addLayout(pie, 4, 0, 1, 2);
  rejilla->setRowStretch(2, 1);
  rejilla->setColumnStretch(0, 1);

  connect(btnBuscar, &QPushButton::clicked, this, &frmPlazas::btnBuscar_Click);
  connect(cmdAlta, &QPushButton::clicked, this, &frmPlazas::cmdAlta_Click);
  connect(cmdBaja, &QPushButton::clicked, this, &frmPlazas::cmdBaja_Click);
  connect(cmdModificacion, &QPushButton::clicked, this, &frmPlazas::cmdModificacion_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmPlazas::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmPlazas::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmPlazas::cmdExit_Click);
  // muestra works from the columns named in detalle_. The province and municipality boxes were
  // given an empty column there, so the second call fills them.
  connect(lista_, &lookup::Lista::filaCambiada, this, [this] {
    detalle_.muestra(*lista_);
    CargaLocalidadProvincia();
  });
  // The search, the list and its details down the left; then the column of
  // commands beside them, the buttons at the foot, and "Salir" at the top
  // right last, so that Tab comes round to the search.
  ui::OrdenTabulacion(QList<QWidget*>{txtNombre_, btnBuscar, lista_->grid()} + detalle_.cajas() +
                      QList<QWidget*>{cmdAlta, cmdBaja, cmdModificacion, cmdAceptar, cmdCancelar, cmdExit});
  dimensiona(1.5, 1.5);
}

void frmPlazas::Form_Load() { lista_->consulta(QStringLiteral("SELECT * FROM T_PLAZAS ORDER BY NOMBRE")); }

void frmPlazas::CargaLocalidadProvincia() {
  // The casts are unchecked, so txtMunicipio and txtProvincia must remain QLineEdit boxes and keep
  // these names in detalle_.
  lookup::CargaLocalidadProvincia(*lista_, static_cast<QLineEdit*>(detalle_.caja("txtMunicipio")),
                                  static_cast<QLineEdit*>(detalle_.caja("txtProvincia")));
}

void frmPlazas::btnBuscar_Click() {
  if (lista_->cuenta() == 0) return;
  // Going to the first row beforehand means that a search without a match, where f is negative,
  // ends there and not on the row that was current.
  lista_->irA(0);
  const int f = lista_->busca(QStringLiteral("NOMBRE"), txtNombre_->text(), lookup::Busqueda::Empieza);
  if (f >= 0) lista_->irA(f);
}

void frmPlazas::cmdAlta_Click() { forms::muestraModal(new frmAnadirPlaza(lista_, this)); }

void frmPlazas::cmdModificacion_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No hay plazas"));
    return;
  }
  forms::muestraModal(new frmModifPlaza(lista_, this));
}

void frmPlazas::cmdBaja_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No hay plazas"));
    return;
  }
  // The list is reread only when EliminaConfirmando returns true; otherwise the rows and the
  // current one stay as they were.
  if (lookup::EliminaConfirmando(lookup::cat::Plazas, lista_->clave(),
                                 QStringLiteral("Va a eliminar la plaza ") + lista_->texto(QStringLiteral("NOMBRE"))))
    lista_->requery();
}

void frmPlazas::cmdAceptar_Click() {
  // Outside picker mode, or with no current row, the globals keep their earlier values and the
  // window just closes. The key is narrowed to 32 bits, so it must not exceed 2147483647.
  if (modo && lista_->hayFila()) {
    g::idPlazaSel = static_cast<qint32>(lista_->clave());
    g::nombrePlazaSel = lista_->texto(QStringLiteral("NOMBRE"));
  }
  close();
}

void frmPlazas::cmdCancelar_Click() { close(); }
void frmPlazas::cmdExit_Click() { close(); }

// Enter in the search box searches. Anywhere else it accepts, which closes the window and, in
// picker mode, hands over the current bullring.
bool frmPlazas::teclaEnter(QWidget* foco) {
  if (foco == txtNombre_) btnBuscar_Click();
  else cmdAceptar_Click();
  return true;
}
