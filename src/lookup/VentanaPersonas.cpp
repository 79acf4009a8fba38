/*
 * Runs a list of entries with a detail panel whose locality is picked in another window, not
 * typed. A row change flows from the list through MuestraDatos into the boxes, the two labels and
 * idLocalidadActual_, and valores() gathers boxes and key back for a write. With edicionDirecta
 * the panel stays unlocked and Aceptar serves additions only; without it, Anadir and Modificar
 * unlock the panel and tipoEdicion_ tells Aceptar what to write. In picker mode, Seleccionar
 * copies the current key and name to the addresses given by the definition.
 */
#include "lookup/VentanaPersonas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/frmPPLocalidades.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace lookup {

namespace {
// %1 takes the table and %2 its key column, although %2 appears first in the text. The left joins
// keep an entry that has no locality, with the joined names null; inner joins would drop it from
// the list. The panel is filled from this same result, so a column it shows must stay in the
// select.
QString consulta(const Catalogo& c) {
  return QStringLiteral(
             "SELECT E.%2, E.Nombre, E.Nif, E.Direccion, E.CodPostal, E.Telefono1, E.Telefono2, E.Fax, "
             "E.Observaciones, E.A_Localidades, L.Localidad, P.Provincia FROM %1 E "
             "LEFT JOIN T_LOCALIDADES L ON E.A_Localidades = L.A_Localidades "
             "LEFT JOIN T_PROVINCIAS P ON P.A_Provincias = L.A_Provincias ORDER BY E.Nombre")
      .arg(c.tabla, c.clave);
}
}  // namespace

// The definition is held by reference and must outlive the window. Captions 3 and 8 are skipped
// among the boxes because they belong to the province and locality labels, so etiquetas needs all
// ten entries, 0 to 9.
VentanaPersonas::VentanaPersonas(const DefinicionPersonas& def, QWidget* padre)
    : Ventana(def.nombre, padre),
      def_(def),
      lista_(new Lista(def.grid, {{"Nif", "Nif"}, {"nombre", "Nombre"}, {"Direccion", "Direccion"}},
                       def.catalogo->clave, this)),
      campos_({{"txtNombre", def.etiquetas[0], "Nombre", 40},
               {"txtDireccion", def.etiquetas[1], "Direccion", 50},
               {"txtTelefono1", def.etiquetas[2], "Telefono1", 15},
               {"txtObservaciones", def.etiquetas[4], "Observaciones", 0, true},
               {"txtNif", def.etiquetas[5], "Nif", 10},
               {"txtCodPostal", def.etiquetas[6], "CodPostal", 5},
               {"txtTelefono2", def.etiquetas[7], "Telefono2", 15},
               {"txtFax", def.etiquetas[9], "Fax", 15}},
              this) {
  lblProvincia_ = etiqueta({}, "lblProvincia");
  lblLocalidad_ = etiqueta({}, "lblLocalidad");
  for (QLabel* l : {lblProvincia_, lblLocalidad_}) {
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(120);
  }
  btnBuscarLocalidad_ = boton("btnBuscarLocalidad", QStringLiteral("..."));
  btnBuscarLocalidad_->setMinimumWidth(36);
  cmdAnadir_ = boton("cmdAnadir", QStringLiteral("Anadir"));
  cmdModificar_ = boton("cmdModificar", QStringLiteral("Modificar"));
  cmdEliminar_ = boton("cmdEliminar", QStringLiteral("Eliminar"));
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Aceptar"));
  btnCancelar_ = boton("btnCancelar", QStringLiteral("Cancelar"));
  seleccionar_ = boton(def.botonSeleccionar, QStringLiteral("Seleccionar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  // The panel: two columns of caption and box.
  auto* panel = new QGridLayout;
  // Each logical column takes two of the grid: col 0 puts the caption in 0 and the control in 1,
  // col 1 uses 2 and 3. A control with an extra button shares its cell through a row layout.
  const auto fila = [&](int f, int col, const QString& texto, QWidget* w, QWidget* extra = nullptr) {
    panel->addWidget(etiqueta(texto), f, col * 2, Qt::AlignRight | Qt::AlignVCenter);
    if (!extra) {
      panel->addWidget(w, f, col * 2 + 1);
      return;
    }
    auto* h = new QHBoxLayout;
    h->addWidget(w, 1);
    h->addWidget(extra);
    panel->addLayout(h, f, col * 2 + 1);
  };
  fila(0, 0, def.etiquetas[0], campos_.caja("txtNombre"));
  fila(1, 0, def.etiquetas[1], campos_.caja("txtDireccion"));
  fila(2, 0, def.etiquetas[2], campos_.caja("txtTelefono1"));
  fila(3, 0, def.etiquetas[3], lblProvincia_);
  fila(4, 0, def.etiquetas[4], campos_.caja("txtObservaciones"));
  fila(0, 1, def.etiquetas[5], campos_.caja("txtNif"));
  fila(1, 1, def.etiquetas[6], campos_.caja("txtCodPostal"));
  fila(2, 1, def.etiquetas[7], campos_.caja("txtTelefono2"));
  fila(3, 1, def.etiquetas[8], lblLocalidad_, btnBuscarLocalidad_);
  fila(4, 1, def.etiquetas[9], campos_.caja("txtFax"), nullptr);
  panel->setColumnStretch(1, 3);
  panel->setColumnStretch(3, 2);

  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdExit);
  comandos->addSpacing(24);
  for (QWidget* w : {cmdAnadir_, cmdModificar_, cmdEliminar_, btnAceptar_, btnCancelar_}) comandos->addWidget(w);
  if (!def.conBusqueda) comandos->addWidget(seleccionar_);
  comandos->addStretch();

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addWidget(lista_->grid(), 1, 0);
  rejilla->addLayout(comandos, 0, 1, 2, 1);
  rejilla->addLayout(panel, 2, 0, 1, 2);
  rejilla->setRowStretch(1, 1);
  rejilla->setColumnStretch(0, 1);

  // Without conBusqueda the two search boxes stay null; the buttons that lead to busca are created
  // only here, along with them.
  if (def.conBusqueda) {
    // Enter moves on, as Tab does
    ui::EnterComoTab(this);
    txtBuscaNombre_ = caja("txtBuscaNombre", 15);
    txtNifBus_ = caja("txtNifBus", 15);
    auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
    auto* btnBuscaNif = boton("btnBuscaNif", QStringLiteral("..."));
    auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
    btnBuscaNombre->setMinimumWidth(36);
    btnBuscaNif->setMinimumWidth(36);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(etiqueta(QStringLiteral("Buscar Por:")));
    busqueda->addWidget(etiqueta(QStringLiteral("Nombre")));
    busqueda->addWidget(txtBuscaNombre_);
    busqueda->addWidget(btnBuscaNombre);
    busqueda->addSpacing(16);
    busqueda->addWidget(etiqueta(QStringLiteral("NIF")));
    busqueda->addWidget(txtNifBus_);
    busqueda->addWidget(btnBuscaNif);
    busqueda->addStretch();
    auto* pie = new QHBoxLayout;
    pie->addWidget(seleccionar_);
    pie->addStretch();
    pie->addWidget(btnSalir);
    rejilla->addLayout(busqueda, 3, 0, 1, 2);
    rejilla->addLayout(pie, 4, 0, 1, 2);
    connect(btnBuscaNombre, &QPushButton::clicked, this, &VentanaPersonas::btnBuscaNombre_Click);
    connect(btnBuscaNif, &QPushButton::clicked, this, &VentanaPersonas::btnBuscaNif_Click);
    connect(btnSalir, &QPushButton::clicked, this, &VentanaPersonas::cmdExit_Click);
  }

  connect(cmdAnadir_, &QPushButton::clicked, this, &VentanaPersonas::cmdAnadir_Click);
  connect(cmdModificar_, &QPushButton::clicked, this, &VentanaPersonas::cmdModificar_Click);
  connect(cmdEliminar_, &QPushButton::clicked, this, &VentanaPersonas::cmdEliminar_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &VentanaPersonas::btnAceptar_Click);
  connect(btnCancelar_, &QPushButton::clicked, this, &VentanaPersonas::btnCancelar_Click);
  connect(btnBuscarLocalidad_, &QPushButton::clicked, this, &VentanaPersonas::btnBuscarLocalidad_Click);
  connect(seleccionar_, &QPushButton::clicked, this, &VentanaPersonas::Seleccionar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &VentanaPersonas::cmdExit_Click);
  ui::EscComoSalir(this, cmdExit, {{btnCancelar_}});
  // An empty list must clear the panel too, or the details and locality key of a deleted entry
  // would stay.
  connect(lista_, &Lista::filaCambiada, this, [this] {
    if (lista_->hayFila()) MuestraDatos();
    else LimpiaDatos();
  });
  dimensiona(1.5, 1.5);
  ui::OrdenaTabulador(this);
}

// modo decides here whether Seleccionar is visible, so a caller must set it before the window
// loads.
void VentanaPersonas::Form_Load() {
  idLocalidadActual_ = -1;
  enEdicion(false);
  BloqueaDatos(!def_.edicionDirecta);
  lista_->consulta(consulta(*def_.catalogo));
  seleccionar_->setVisible(modo);
}

// The labels show names only, so the key needed for saving is kept apart: a stored 57 gives 57,
// and null gives -1, not the 0 that toInt would return.
void VentanaPersonas::MuestraDatos() {
  campos_.muestra(*lista_);
  lblLocalidad_->setText(lista_->texto(QStringLiteral("Localidad")));
  lblProvincia_->setText(lista_->texto(QStringLiteral("Provincia")));
  const QVariant loc = lista_->valor(QStringLiteral("A_Localidades"));
  idLocalidadActual_ = loc.isNull() ? -1 : loc.toInt();
}

void VentanaPersonas::LimpiaDatos() {
  campos_.limpia();
  lblLocalidad_->clear();
  lblProvincia_->clear();
  idLocalidadActual_ = -1;
}

// The locality is not one of the boxes that soloLectura locks; hiding its button is what stops it
// from being changed.
void VentanaPersonas::BloqueaDatos(bool si) {
  campos_.soloLectura(si);
  btnBuscarLocalidad_->setVisible(!si);
}

void VentanaPersonas::enEdicion(bool si) {
  cmdAnadir_->setVisible(!si);
  cmdModificar_->setVisible(!si);
  cmdEliminar_->setVisible(!si);
  btnAceptar_->setVisible(si);
  btnCancelar_->setVisible(si);
}

// Ends an edit by reloading the current row over whatever was typed, then locks the panel where
// edits have to be opened.
void VentanaPersonas::RestauraBotones() {
  enEdicion(false);
  if (lista_->hayFila()) MuestraDatos();
  if (!def_.edicionDirecta) BloqueaDatos(true);
}

// The locality key is not among the panel's fields, so it is added here for both inserts and
// updates; it is -1 while the entry has none.
Valores VentanaPersonas::valores() const {
  Valores v = campos_.valores();
  v.append({QStringLiteral("A_Localidades"), idLocalidadActual_});
  return v;
}

void VentanaPersonas::posicionaNombre(const QString& nombre) {
  const int f = lista_->busca(QStringLiteral("Nombre"), nombre, Busqueda::Igual);
  if (f >= 0) lista_->irA(f);
}

void VentanaPersonas::cmdAnadir_Click() {
  tipoEdicion_ = QStringLiteral("Alta");
  enEdicion(true);
  if (!def_.edicionDirecta) BloqueaDatos(false);
  // Resets the locality key as well, so that the new entry does not inherit the previous one's.
  LimpiaDatos();
}

void VentanaPersonas::cmdModificar_Click() {
  if (!def_.edicionDirecta) {
    tipoEdicion_ = QStringLiteral("Editar");
    enEdicion(true);
    BloqueaDatos(false);
    return;
  }
  if (!lista_->hayFila()) {
    Informa(def_.seleccionaParaModificar);
    return;
  }
  // The key is taken before the write so that requeryEn can return to the same row once the list
  // is read again.
  const qint64 clave = lista_->clave();
  if (!Intenta([&] { Actualiza(*def_.catalogo, clave, valores()); })) return;
  lista_->requeryEn(clave);
}

void VentanaPersonas::btnAceptar_Click() {
  // Copied before the write, because the reread can refill the boxes and posicionaNombre still
  // needs the typed name.
  const QString nombre = campos_.texto("txtNombre");
  if (tipoEdicion_ == QLatin1String("Alta")) {
    if (def_.nombreObligatorio && nombre.isEmpty()) {
      Informa(QStringLiteral("El campo Nombre es obligatorio"));
      campos_.caja("txtNombre")->setFocus();
      return;
    }
    const Valores v = valores();
    enEdicion(false);
    if (Intenta([&] { Inserta(*def_.catalogo, v); })) {
      lista_->requery();
      posicionaNombre(nombre);
    }
  } else if (tipoEdicion_ == QLatin1String("Editar")) {
    if (!lista_->hayFila()) {
      Informa(def_.seleccionaParaModificar);
    } else {
      const qint64 clave = lista_->clave();
      if (Intenta([&] { Actualiza(*def_.catalogo, clave, valores()); })) {
        lista_->requeryEn(clave);
      }
    }
  }
  if (!def_.edicionDirecta) RestauraBotones();
}

void VentanaPersonas::btnCancelar_Click() {
  if (def_.edicionDirecta) {
    enEdicion(false);
    if (lista_->hayFila()) MuestraDatos();
    return;
  }
  RestauraBotones();
}

void VentanaPersonas::cmdEliminar_Click() {
  if (!lista_->hayFila()) {
    Informa(def_.seleccionaAntesEliminar);
    return;
  }
  if (EliminaConfirmando(*def_.catalogo, lista_->clave(), def_.tituloEliminar + lista_->texto(QStringLiteral("Nombre"))))
    lista_->requery();
}

// The picker's answer comes back in globals. Names and key are copied together so that the labels
// match the key that will be saved; the entry itself changes only at the next write.
void VentanaPersonas::btnBuscarLocalidad_Click() {
  auto* w = new frmPPLocalidades(this);
  w->modo = true;
  forms::muestraModal(w);
  lblLocalidad_->setText(g::nombreLocalidadSel);
  lblProvincia_->setText(g::nombreProvinciaSel);
  idLocalidadActual_ = g::idLocalidadSel;
}

// Tries an exact match first and a prefix second: "Mar" goes to a row "Mar" if there is one,
// otherwise to a row such as "Maria". Moving to row 0 beforehand means that a search with no match
// ends on the first row. The search text is cleared in every case, even with an empty list.
void VentanaPersonas::busca(const QString& campo, QLineEdit* caja) {
  if (lista_->cuenta() > 0) {
    lista_->irA(0);
    int f = lista_->busca(campo, caja->text(), Busqueda::Igual);
    if (f < 0) f = lista_->busca(campo, caja->text(), Busqueda::Empieza);
    if (f >= 0) lista_->irA(f);
  }
  caja->clear();
}

void VentanaPersonas::btnBuscaNombre_Click() { busca(QStringLiteral("Nombre"), txtBuscaNombre_); }
void VentanaPersonas::btnBuscaNif_Click() { busca(QStringLiteral("Nif"), txtNifBus_); }

// In picker mode idSel and nombreSel must point to live variables. The key is narrowed to 32 bits
// when copied, so it must fit in that range. Leaving by Salir copies nothing, and the variables
// keep what they had.
void VentanaPersonas::Seleccionar_Click() {
  if (!modo) return;
  if (!lista_->hayFila()) {
    Informa(def_.seleccionaOSalir);
    return;
  }
  *def_.idSel = static_cast<qint32>(lista_->clave());
  *def_.nombreSel = lista_->texto(QStringLiteral("Nombre"));
  close();
}

void VentanaPersonas::cmdExit_Click() { close(); }

}  // namespace lookup
