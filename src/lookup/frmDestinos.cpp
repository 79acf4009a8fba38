/*
 * Lists the destinations for upkeep and also serves as a picker for other windows. The caller sets
 * sexo, opcion, origen and bPermiteSeleccionar before showing it, since Form_Load uses the first
 * and last of these. Accepting a row stores it in the shared selection variables, and
 * entregaSeleccion then pushes it into the window that opcion and origen point to. Adding and
 * modifying go through a modal editor that receives Requery as a callback, while deleting runs a
 * chain of checks here and reloads the list itself.
 */
#include "lookup/frmDestinos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Destinos.h"
#include "lookup/frmEditarDestinos.h"
#include "platform/Formularios.h"

using lookup::ColumnaLista;
using lookup::Lista;

frmDestinos::frmDestinos(QWidget* padre) : Ventana("frmDestinos", padre) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lista_ = new Lista("gridDestinos",
                     {{"Cód.", "codDestino"},
                      {"Descripción", "Descripcion"},
                      {"Cub.", "Cubricion", ColumnaLista::Tipo::Casilla},
                      {"Gan.", "Ganaderia", ColumnaLista::Tipo::Casilla},
                      {"GL3", "GL3", ColumnaLista::Tipo::Casilla},
                      {"Sexo", "Sexo"}},
                     "A_Destinos", this);
  txtBuscar_ = caja("txtBuscar");
  auto* cmdBuscar = boton("cmdBuscar", QStringLiteral("Buscar"));
  auto* cmdAnadir = boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdEliminar = boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* cmdModificar = boton("cmdModificar", QStringLiteral("Modificar"));
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Seleccionar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(txtBuscar_, 1);
  busqueda->addWidget(cmdBuscar);
  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdAnadir);
  comandos->addWidget(cmdEliminar);
  comandos->addWidget(cmdModificar);
  comandos->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnAceptar_);
  pie->addWidget(cmdExit);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addLayout(busqueda, 1, 0);
  rejilla->addWidget(lista_->grid(), 2, 0);
  rejilla->addLayout(comandos, 2, 1);
  rejilla->addLayout(pie, 3, 0);
  rejilla->setRowStretch(2, 1);
  rejilla->setColumnStretch(0, 1);

  connect(cmdBuscar, &QPushButton::clicked, this, &frmDestinos::cmdBuscar_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &frmDestinos::btnAceptar_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &frmDestinos::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &frmDestinos::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmDestinos::cmdEliminar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmDestinos::cmdExit_Click);
  dimensiona(1.5, 1.5);
}

void frmDestinos::Form_Load() {
  Requery();
  btnAceptar_->setVisible(bPermiteSeleccionar);
}

// ConsultaDestinos returns the SQL and fills params for it, so the two must be passed on together.
void frmDestinos::Requery() {
  db::Params params;
  const QString sql = lookup::ConsultaDestinos(sexo, params);
  lista_->consulta(sql, params);
}

bool frmDestinos::teclaEnter(QWidget* foco) {
  // Enter searches only from the search box; elsewhere false is returned and nothing is done here.
  if (foco != txtBuscar_) return false;
  cmdBuscar_Click();
  return true;
}

void frmDestinos::cmdBuscar_Click() {
  // With no rows there is no first row to move to.
  if (lista_->cuenta() == 0) return;
  // If nothing matches, the list is left on its first row, not on the row that was current before.
  lista_->irA(0);
  const int f = lista_->busca(QStringLiteral("Descripcion"), txtBuscar_->text(), lookup::Busqueda::Contiene);
  if (f >= 0) lista_->irA(f);
}

void frmDestinos::btnAceptar_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("Debe seleccionar un destino o cancelar"));
    return;
  }
  // These variables are set before entregaSeleccion, which reads the code and description from
  // them.
  g::idDestinoSel = static_cast<qint32>(lista_->clave());
  g::descripcionDestinoSel = lista_->texto(QStringLiteral("Descripcion"));
  g::codDestinoSel = lista_->texto(QStringLiteral("codDestino"));
  entregaSeleccion();
  close();
}

// Chooses the receiving window: opcion "Tienta" with origen "Modificar", for example, goes to
// frmTientasGrandes3. An opcion without a branch delivers nothing, and only the shared variables
// carry the choice.
void frmDestinos::entregaSeleccion() {
  namespace ent = lookup::entrega;
  const QVariant clave = lista_->clave();
  // The step shared by several branches: it fills the destination text and key and returns the
  // window, for branches that have more to do with it.
  const auto aTexto = [&](const QString& nombre) {
    QWidget* v = ent::ventana(nombre);
    ent::texto(v, "txtDestino", g::descripcionDestinoSel);
    ent::propiedad(v, "codDestino", clave);
    return v;
  };
  if (opcion == QLatin1String("Tienta") || opcion == QLatin1String("Lidia")) {
    const bool tienta = opcion == QLatin1String("Tienta");
    if (origen == QLatin1String("Alta"))
      aTexto(tienta ? QStringLiteral("frmTientasGrandes2") : QStringLiteral("frmLidiasGrandes2"));
    else if (origen == QLatin1String("Modificar"))
      aTexto(tienta ? QStringLiteral("frmTientasGrandes3") : QStringLiteral("frmLidiasGrandes3"));
  } else if (opcion == QLatin1String("LidiaPrincipal")) {
    QWidget* v = aTexto(QStringLiteral("frmLidias2"));
    // The window may not be there, and its A_Lidias property is read below.
    if (!v) return;
    // This branch also writes to the database at once, for the bulls of that A_Lidias; success is
    // reported only if no error occurred.
    const bool ok = lookup::Intenta([&] {
      lookup::AsignaDestinoTorosLidia(v->property("A_Lidias").toLongLong(), clave.toLongLong(), g::codDestinoSel);
    });
    if (ok) lookup::Informa(QStringLiteral("Destino establecido con éxito"));
  } else if (opcion == QLatin1String("AsignarDestino")) {
    QWidget* v = aTexto(QStringLiteral("frmAsignarDestinos"));
    ent::propiedad(v, "codigoDestino", g::codDestinoSel);
  } else if (opcion == QLatin1String("AltaEjemplar")) {
    QWidget* v = ent::ventana(QStringLiteral("frmAltaEjemplar"));
    ent::propiedad(v, "VL_A_Destinos", clave);
    ent::texto(v, "lblCodDestino", g::codDestinoSel);
    ent::texto(v, "lblDestino", g::descripcionDestinoSel);
  }
}

// Shared by adding and modifying, which differ only in the mode and title. Both are set before the
// modal call, as the user already works in the editor during it.
void frmDestinos::abreEditor(const QString& opcionEditor, const QString& titulo) {
  // The editor gets the list and a way to reload it, so it needs to know nothing of sexo or the
  // query.
  auto* e = new frmEditarDestinos(lista_, [this] { Requery(); }, this);
  e->opcion = opcionEditor;
  e->lblTitulo()->setText(titulo);
  forms::muestraModal(e);
}

void frmDestinos::cmdAnadir_Click() { abreEditor(QStringLiteral("Alta"), QStringLiteral("Nuevo Destino")); }

void frmDestinos::cmdModificar_Click() { abreEditor(QStringLiteral("Editar"), QStringLiteral("Editar Destino")); }

// Goes from refusal to questions to deletion, and each return inside the lambda abandons the whole
// action with nothing deleted.
void frmDestinos::cmdEliminar_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione un destino antes de eliminar"));
    return;
  }
  const qint64 clave = lista_->clave();
  lookup::Intenta([&] {
    // A non-empty text lists what still uses the destination and ends the attempt before any
    // question is asked.
    const QString enUso = lookup::UsosDe(lookup::cat::Destinos, clave);
    if (!enUso.isEmpty()) {
      core::MuestraAviso(enUso);
      return;
    }
    const int cuenta = lookup::CuentaFichasConDestino(clave);
    // With five animals the user is warned that they will lose the destination; with one or none,
    // this question is skipped and only the confirmation below remains.
    if (cuenta > 1 &&
        !lookup::PreguntaSinIcono(QStringLiteral("Existen %1 ejemplares con este destino definido - Si lo elimina se "
                                                 "desasignarán \n¿Desea continuar?")
                                      .arg(cuenta)))
      return;
    if (!core::ConfirmaTecleando(QStringLiteral("Va a eliminar el destino ") +
                                 lista_->texto(QStringLiteral("Descripcion"))))
      return;
    if (opcion == QLatin1String("AltaEjemplar")) {
      QWidget* v = lookup::entrega::ventana(QStringLiteral("frmAltaEjemplar"));
      // If the animal entry window holds this same destination, its key and labels are cleared, so
      // it does not keep pointing at a deleted row. Another destination chosen there is left
      // alone.
      if (v && v->property("VL_A_Destinos").toLongLong() == clave) {
        lookup::entrega::propiedad(v, "VL_A_Destinos", 0);
        lookup::entrega::texto(v, "lblCodDestino", {});
        lookup::entrega::texto(v, "lblDestino", {});
      }
    }
    // The deletion can still be turned down; the reason comes back as text, which is empty on
    // success.
    const QString rechazo = lookup::EliminaDestino(clave);
    if (!rechazo.isEmpty()) core::MuestraAviso(rechazo);
    // Runs after a refusal too, so the list shows what is in the database.
    Requery();
  });
}

void frmDestinos::cmdExit_Click() { close(); }
