/*
 * Maintains countries, provinces and localities in three linked lists and, when modo is set, lets
 * the user pick a locality. Form_Load queries the countries; each change of row then filters the
 * level below, so the children shown belong to the current parent. The add, modify and delete
 * handlers rely on that link to find the parent key and to refuse deleting a parent with children.
 * btnAceptar_Click leaves the choice in globals for the caller.
 */
#include "lookup/frmPPLocalidades.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/frmAltaLocalidades.h"
#include "lookup/frmAltaPais.h"
#include "lookup/frmAltaProvincia.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"

using lookup::Lista;

frmPPLocalidades::frmPPLocalidades(QWidget* padre) : Ventana("frmPPLocalidades", padre) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  paises_ = new Lista("gridPaises", {{"Pais", "Pais"}}, "A_Paises", this);
  provincias_ = new Lista("gridProvincias", {{"Provincia", "Provincia"}}, "A_Provincias", this);
  localidades_ = new Lista("gridLocalidades", {{"Localidad", "Localidad"}}, "A_Localidades", this);
  txtPais_ = caja("txtPais");
  txtProvincia_ = caja("txtProvincia");
  txtLocalidad_ = caja("txtLocalidad");
  btnAceptar_ = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(logo(), 0, Qt::AlignLeft);
  // The panels create the buttons that are looked up by name further down, so they have to be
  // built before the connections.
  izquierda->addWidget(panel(QStringLiteral("PAÍSES"), paises_, txtPais_, "Pa"), 1);
  izquierda->addWidget(panel(QStringLiteral("PROVINCIAS"), provincias_, txtProvincia_, "Pr"), 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnAceptar_);
  pie->addWidget(btnSalir);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(panel(QStringLiteral("LOCALIDADES"), localidades_, txtLocalidad_, "L"), 1);
  derecha->addLayout(pie);
  auto* raiz = new QHBoxLayout(this);
  raiz->addLayout(izquierda, 1);
  raiz->addLayout(derecha, 1);

  // The buttons made in panel() are not kept in members, so they are found by object name. A name
  // that does not match gives a null pointer, and the button would then do nothing.
  const auto conecta = [this](const char* nombre, void (frmPPLocalidades::*slot)()) {
    connect(findChild<QPushButton*>(QString::fromLatin1(nombre)), &QPushButton::clicked, this, slot);
  };
  conecta("cmdAnadir_Pa", &frmPPLocalidades::cmdAnadir_Pa_Click);
  conecta("cmdModificar_Pa", &frmPPLocalidades::cmdModificar_Pa_Click);
  conecta("cmdEliminar_Pa", &frmPPLocalidades::cmdEliminar_Pa_Click);
  conecta("cmdAnadir_Pr", &frmPPLocalidades::cmdAnadir_Pr_Click);
  conecta("cmdModificar_Pr", &frmPPLocalidades::cmdModificar_Pr_Click);
  conecta("cmdEliminar_Pr", &frmPPLocalidades::cmdEliminar_Pr_Click);
  conecta("cmdAnadir_L", &frmPPLocalidades::cmdAnadir_L_Click);
  conecta("cmdModificar_L", &frmPPLocalidades::cmdModificar_L_Click);
  conecta("cmdEliminar_L", &frmPPLocalidades::cmdEliminar_L_Click);
  conecta("btnAceptar", &frmPPLocalidades::btnAceptar_Click);
  conecta("btnSalir", &frmPPLocalidades::btnSalir_Click);

  // A change of row cascades to the level below; -2 is a key no row has.
  connect(paises_, &Lista::filaCambiada, this, [this] {
    // With no country the query still runs, with a key that matches nothing, so the provinces of
    // the previous country do not stay on screen. The empty province list then clears the
    // localities in the same way.
    provincias_->consulta(QStringLiteral("SELECT * FROM T_PROVINCIAS WHERE A_Paises = ? ORDER BY Provincia"),
                          {paises_->hayFila() ? paises_->clave() : qint64(-2)});
    txtPais_->setText(paises_->texto(QStringLiteral("Pais")));
  });
  connect(provincias_, &Lista::filaCambiada, this, [this] {
    localidades_->consulta(QStringLiteral("SELECT * FROM T_LOCALIDADES WHERE A_Provincias = ? ORDER BY Localidad"),
                           {provincias_->hayFila() ? provincias_->clave() : qint64(-2)});
    txtProvincia_->setText(provincias_->texto(QStringLiteral("Provincia")));
  });
  // Localities are the last level, so a change of row only updates the text below the grid.
  connect(localidades_, &Lista::filaCambiada, this,
          [this] { txtLocalidad_->setText(localidades_->texto(QStringLiteral("Localidad"))); });
  dimensiona(1.5, 1.5);
  // Comes last, once all the widgets and layouts exist.
  ui::OrdenaTabulador(this);
}

// Builds one level: the grid, a read-only box repeating the current name, and three buttons. The
// suffix completes their object names, so "Pa" gives cmdAnadir_Pa, the name the constructor
// searches for.
QWidget* frmPPLocalidades::panel(const QString& titulo, Lista* lista, QLineEdit* eco, const char* sufijo) {
  auto* marco = new QGroupBox(titulo, this);
  const QByteArray s(sufijo);
  auto* botones = new QVBoxLayout;
  botones->addWidget(boton(QByteArray("cmdAnadir_" + s).constData(), QStringLiteral("Anadir")));
  botones->addWidget(boton(QByteArray("cmdEliminar_" + s).constData(), QStringLiteral("Eliminar")));
  botones->addWidget(boton(QByteArray("cmdModificar_" + s).constData(), QStringLiteral("Modificar")));
  botones->addStretch();
  eco->setReadOnly(true);
  auto* rejilla = new QGridLayout(marco);
  rejilla->addWidget(lista->grid(), 0, 0);
  rejilla->addWidget(eco, 1, 0);
  rejilla->addLayout(botones, 0, 1, 2, 1);
  rejilla->setRowStretch(0, 1);
  return marco;
}

void frmPPLocalidades::Form_Load() {
  // modo has to be set before the window loads, since it is read only here to decide whether
  // Aceptar is shown.
  btnAceptar_->setVisible(modo);
  paises_->consulta(QStringLiteral("SELECT * FROM T_PAISES"));
}

namespace {
// Callers fill in the editor's fields first, so that they are in place when the window is shown.
void abre(QWidget* w) { forms::muestraModal(w); }
}  // namespace

void frmPPLocalidades::cmdAnadir_Pa_Click() {
  auto* w = new frmAltaPais(paises_, this);
  w->Alta = true;
  abre(w);
}

void frmPPLocalidades::cmdModificar_Pa_Click() {
  if (!paises_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione un país para modificar"));
    return;
  }
  auto* w = new frmAltaPais(paises_, this);
  w->Alta = false;
  // The editor gets the key and the present name of the country, both from the current row.
  w->NombrePais = paises_->texto(QStringLiteral("Pais"));
  w->idPais = paises_->clave();
  abre(w);
}

void frmPPLocalidades::cmdAnadir_Pr_Click() {
  if (!paises_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione un país antes de asignarle una provincia"));
    return;
  }
  auto* w = new frmAltaProvincia(provincias_, this);
  w->Alta = true;
  // The new province will hang from the country selected now, which is why a country row is
  // required above.
  w->idPais = paises_->clave();
  abre(w);
}

void frmPPLocalidades::cmdModificar_Pr_Click() {
  if (!provincias_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione una provincia para modificarla"));
    return;
  }
  auto* w = new frmAltaProvincia(provincias_, this);
  w->idProvincia = provincias_->clave();
  w->id = provincias_->texto(QStringLiteral("idprovincia"));
  w->NombreProvincia = provincias_->texto(QStringLiteral("Provincia"));
  // The provinces list is filtered by the current country, so that country's key is the parent of
  // the province being modified.
  w->idPais = paises_->clave();
  w->Alta = false;
  abre(w);
}

void frmPPLocalidades::cmdAnadir_L_Click() {
  if (!provincias_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione una provincia antes de asignarle una localidad"));
    return;
  }
  auto* w = new frmAltaLocalidades(localidades_, this);
  w->Alta = true;
  w->idProvincia = provincias_->clave();
  abre(w);
}

void frmPPLocalidades::cmdModificar_L_Click() {
  if (!localidades_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione una localidad para modificarla"));
    return;
  }
  auto* w = new frmAltaLocalidades(localidades_, this);
  // Here the parent key is read from the locality's own row, not from the provinces list.
  w->idProvincia = localidades_->valor(QStringLiteral("A_Provincias")).toLongLong();
  w->idLocalidad = localidades_->clave();
  w->NombreLocalidad = localidades_->texto(QStringLiteral("Localidad"));
  w->Alta = false;
  abre(w);
}

// Joins the title and the row's name into the question, as in "Va a eliminar el Pais España", and
// reads the list again only if the record was deleted. Callers must check that there is a current
// row.
void frmPPLocalidades::elimina(Lista* lista, const lookup::Catalogo& c, const QString& titulo, const QString& campo) {
  if (lookup::EliminaConfirmando(c, lista->clave(), titulo + lista->texto(campo))) lista->requery();
}

void frmPPLocalidades::cmdEliminar_Pa_Click() {
  if (!paises_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione un país antes de eliminar"));
    return;
  }
  // The provinces list holds only those of the current country, so one row in it is enough to know
  // the country still has provinces, with no extra query.
  if (provincias_->hayFila()) {
    core::MuestraAviso(QStringLiteral("No puede eliminar un país que tenga provincias asociadas"));
    return;
  }
  elimina(paises_, lookup::cat::Paises, QStringLiteral("Va a eliminar el Pais "), QStringLiteral("Pais"));
}

void frmPPLocalidades::cmdEliminar_Pr_Click() {
  if (!provincias_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione una Provincia antes de eliminarla"));
    return;
  }
  // Works like the country check, one level down: the localities listed are those of the current
  // province.
  if (localidades_->hayFila()) {
    core::MuestraAviso(QStringLiteral("No puede eliminar una provincia que tenga localidades asociadas"));
    return;
  }
  elimina(provincias_, lookup::cat::Provincias, QStringLiteral("Va a eliminar la Provincia "),
          QStringLiteral("Provincia"));
}

void frmPPLocalidades::cmdEliminar_L_Click() {
  if (!localidades_->hayFila()) {
    lookup::Informa(QStringLiteral("Seleccione una localidad antes de eliminarla"));
    return;
  }
  // No level hangs from a locality in this window, so there is no check for children before
  // deleting.
  elimina(localidades_, lookup::cat::Localidades, QStringLiteral("Va a eliminar la Localidad "),
          QStringLiteral("Localidad"));
}

void frmPPLocalidades::btnAceptar_Click() {
  if (!localidades_->hayFila()) {
    lookup::Informa(QStringLiteral("Debe seleccionar una localidad o cancelar"));
    return;
  }
  // The selection goes back through these globals. The key is narrowed to 32 bits to fit
  // idLocalidadSel.
  g::idLocalidadSel = static_cast<qint32>(localidades_->clave());
  g::nombreLocalidadSel = localidades_->texto(QStringLiteral("Localidad"));
  // The province name can come from the provinces list because the localities shown are filtered
  // by its current row.
  g::nombreProvinciaSel = provincias_->texto(QStringLiteral("Provincia"));
  close();
}

// Leaves the selection globals untouched, so they keep whatever they held before the window was
// opened.
void frmPPLocalidades::btnSalir_Click() { close(); }

bool frmPPLocalidades::teclaEnter(QWidget*) {
  btnAceptar_Click();
  return true;
}
