/*
 * Builds the windows where animals are marked for sanitary treatment, then turns the marks into
 * controls or hands over to a recording window. A constant definition per window drives one shared
 * constructor, so most derived classes only choose a definition. Loading clears old marks and runs
 * the candidate query; clicks, Space and the bulk buttons write marks and re-read the rows.
 * Filters, group number and edit mode live outside the window objects, so a caller has to set them
 * before the window loads.
 */
#include "sanitary/Marcado.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

namespace sanitary {

namespace {

using lookup::ColumnaLista;

const DefinicionMarcado kControl{
    "frmOpcCtrlSanitario",
    "NUEVO CONTROL SANITARIO",
    Regla::Control,
    {{"ckDesparasitado", "Desparasitado", Desparasitado},
     {"ckVitaminico", "Complejo Vitamínico", Vitaminico},
     {"ckInfecciones", "T.Infecciones", Infecciones},
     {"ckCuras", "Curas Específicas", Curas},
     {"ckOtros", "Otros Tratamientos", Otros}},
    true,
    "cmdSalir",
    "Salir",
    nullptr};

const DefinicionMarcado kDes{"frmDesMultiple",
                             "NUEVO CONTROL SANITARIO",
                             Regla::PorClase,
                             {{"ckComplejo", "Complejo Vitamínico", Vitaminico},
                              {"ckCuras", "Curas Especificas", Curas},
                              {"ckDesparasitado", "Desparasitado", Desparasitado},
                              {"ckInfecciones", "T. Infecciones", Infecciones},
                              {"ckOtros", "Otros Tratamientos", Otros}},
                             true,
                             "cmdExit",
                             "Exit",
                             nullptr};
// No boxes and no bulk buttons, since accepting only opens the window named last. That name is a
// plain string, so a misspelling shows up at run time and not when building.
const DefinicionMarcado kComplejo{"frmComplejoVMultiple", "COMPLEJO VITAMÍNICO MÚLTIPLE", Regla::PorClase, {}, false,
                                  "cmdExit", "Exit", "frmComplejoAcc"};
const DefinicionMarcado kInfecciones{"frmInfeccionesMultiple", "TRATAMIENTO DE INFECCIONES MÚLTIPLE", Regla::PorClase,
                                     {}, false, "btnSalir", "Salir", "frmInfeccionesAcc"};
const DefinicionMarcado kCuras{"frmCurasMultiple", "CURAS ESPECÍFICAS MÚLTIPLE", Regla::PorClase, {}, false,
                               "cmdSalir", "Salir", "FRMcURASaCC"};
const DefinicionMarcado kOtros{"frmOtrosTratamientosMultiple", "OTROS TRATAMIENTOS  MÚLTIPLE", Regla::PorClase, {},
                               false, "btnSalir", "Salir", "frmOtrosTratamientosAcc"};

QVector<ColumnaLista> columnas(Regla r) {
  QVector<ColumnaLista> c{{"Marca", "MarcaDes", ColumnaLista::Tipo::Casilla},
                          {"Sigla", "Sigla"},
                          {"Numero", "Numero"},
                          {"Sexo", "Sexo"},
                          {"Nombre", "Nombre"}};
  if (r == Regla::Control) c << ColumnaLista{"Nº Identificación", "NumA"};
  c << ColumnaLista{"Gmo.", "GUARISMO"} << ColumnaLista{"Datos de la Madre", "Madre"};
  return c;
}

// The filter of each window, kept for the whole run.
QHash<QString, Filtro>& filtros() {
  // Looking up a window not seen before inserts a default Filtro, so reading a filter that was
  // never set gives default values.
  static QHash<QString, Filtro> f;
  return f;
}
// Shared by all instances of frmOpcCtrlSanitario. It is not reset together with modoEdicion, so it
// counts only while that flag is true.
qint32 grupoControl = 0;
bool modoEdicion = false;

}  // namespace

const QVector<const DefinicionMarcado*>& DefinicionesMarcado() {
  static const QVector<const DefinicionMarcado*> d{&kControl, &kDes, &kComplejo, &kInfecciones, &kCuras, &kOtros};
  return d;
}

// def_ keeps a reference, so the definition must outlive the window, as the constants above do.
// The list stays empty here: the query runs in Form_Load(), once the caller has been able to set
// the filter.
VentanaMarcado::VentanaMarcado(const DefinicionMarcado& def, QWidget* padre)
    : VentanaSanitaria(def.nombre, padre), def_(def) {
  lista_ = new lookup::Lista("gridSelecEjemplares", columnas(def.regla), QStringLiteral("A_Fichas"), this);
  lista_->grid()->installEventFilter(this);
  // rows to mark: the list is one stop of Tab, which marks nothing
  lista_->grid()->setTabKeyNavigation(false);
  // A double click toggles the mark under Regla::Control but only sets it in the other windows,
  // where a second one leaves the animal marked. Space toggles in both.
  connect(lista_, &lookup::Lista::dobleClic, this, [this] {
    if (def_.regla == Regla::Control) invierte(false);
    else if (lista_->hayFila()) {
      if (Intenta([&] { Marca(static_cast<qint32>(lista_->clave()), true); })) lista_->refrescaFila();
    }
  });

  Label1_ = rotulo(def.titulo, "Label1");
  txtBuscar_ = ui::Caja("txtBuscar", 0, this);
  auto* cmdBuscar = boton("cmdBuscar", QStringLiteral("Buscar"));
  connect(cmdBuscar, &QPushButton::clicked, this, &VentanaMarcado::cmdBuscar_Click);
  if (def.regla == Regla::Control) connect(txtBuscar_, &QLineEdit::returnPressed, this, &VentanaMarcado::cmdBuscar_Click);
  else previsualizaTeclas();

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(Label1_, 1);
  arriba->addWidget(etiqueta(def.regla == Regla::Control ? QStringLiteral("Buscar Crotal") : QStringLiteral("Buscar")));
  arriba->addWidget(txtBuscar_);
  arriba->addWidget(cmdBuscar);

  // casillas_ grows in the order of def.clases, and clasesMarcadas() pairs the two by index, so
  // neither may be reordered alone.
  auto* abajo = new QHBoxLayout;
  for (const CasillaClase& c : def.clases) {
    auto* ck = new QCheckBox(c.texto, this);
    ck->setObjectName(QString::fromLatin1(c.nombre));
    ck->setAutoFillBackground(true);
    casillas_ << ck;
    abajo->addWidget(ck);
  }
  abajo->addStretch();
  if (def.marcarTodas) {
    connect(boton("cmdMarcar", QStringLiteral("Marcar")), &QPushButton::clicked, this, &VentanaMarcado::cmdMarcar_Click);
    connect(boton("cmdDesmarcar", QStringLiteral("Desmarcar")), &QPushButton::clicked, this,
            &VentanaMarcado::cmdDesmarcar_Click);
    abajo->addWidget(findChild<QPushButton*>(QStringLiteral("cmdMarcar")));
    abajo->addWidget(findChild<QPushButton*>(QStringLiteral("cmdDesmarcar")));
  }
  auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  connect(aceptar, &QPushButton::clicked, this, &VentanaMarcado::cmdAceptar_Click);
  auto* salir = boton(def.salir, def.textoSalir);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  abajo->addWidget(aceptar);
  abajo->addWidget(salir);

  // The order of the entries matters: search row 0, grid 1, hint 2, buttons 3.
  // frmTuberculosisMultiple inserts its own row at index 3 and so lands between hint and buttons.
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(lista_->grid(), 1);
  // VentanaMarcadoEnfermedad finds this label by its exact text in order to hide it, so change
  // both texts together.
  v->addWidget(etiqueta(QStringLiteral("*Doble click o barra espaciadora para marcar/desmarcar el ejemplar")));
  v->addLayout(abajo);
  ui::OrdenaTabulador(this);
}

Filtro& VentanaMarcado::filtro() const { return filtros()[QString::fromLatin1(def_.nombre)]; }

void VentanaMarcado::Form_Load() { CargaCandidatos(); }

Consulta VentanaMarcado::candidatos() const { return ConsultaCandidatos(filtro(), def_.regla, g::idGanaderia); }

// Clearing comes before the query so that the rows are read without old marks. Both share one
// Intenta(), so an exception while clearing leaves the query unrun.
void VentanaMarcado::CargaCandidatos() {
  Intenta([&] {
    LimpiaMarcasGanaderia(g::idGanaderia);
    const Consulta c = candidatos();
    lista_->consulta(c.sql, c.params);
  });
}

bool VentanaMarcado::teclaEnter() {
  cmdAceptar_Click();
  return true;
}

bool VentanaMarcado::eventFilter(QObject* o, QEvent* e) {
  if (o == lista_->grid() && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    invierte(true);
    return true;
  }
  return VentanaSanitaria::eventFilter(o, e);
}

// Reads the mark from the row, writes the opposite under the row's key and re-reads that row;
// after a failed write it stops there. With siguiente it then steps down: among 3 rows, row 1 goes
// on to row 2, but on row 2 the test 3 < 3 fails and the grid is left without a current cell.
void VentanaMarcado::invierte(bool siguiente) {
  if (!lista_->hayFila()) return;
  const int fila = lista_->fila();
  const bool marcada = lista_->valor(QStringLiteral("MarcaDes")).toInt() != 0;
  if (!Intenta([&] { Marca(static_cast<qint32>(lista_->clave()), !marcada); })) return;
  lista_->refrescaFila();
  if (!siguiente) return;
  if (fila + 1 < lista_->cuenta()) lista_->irA(fila + 1);
  else lista_->grid()->setCurrentIndex({});  // past the last row
}

// Marks through the candidate query and not row by row, so it covers what that query returns now.
// The virtual candidatos() makes this fit the derived windows too.
void VentanaMarcado::marcaTodas(bool si) {
  if (lista_->cuenta() == 0) return;
  Intenta([&] {
    MarcaTodas(candidatos(), si);
    lista_->requery();
  });
}

// Under Regla::PorClase a failed search keeps both the text and the position. Under Regla::Control
// it leaves the list on its first row, and the box is cleared whether or not a match was found.
void VentanaMarcado::cmdBuscar_Click() {
  const QString texto = txtBuscar_->text();
  if (def_.regla == Regla::PorClase) {
    // The whole name.
    const int f = lista_->busca(QStringLiteral("Nombre"), texto, lookup::Busqueda::Igual);
    if (f >= 0) lista_->irA(f);
    return;
  }
  if (lista_->cuenta() > 0) {
    lista_->irA(0);
    // The last four characters of the identification number: all of them,
    // else their beginning.
    int encontrada = -1;
    // A full pass with Igual runs before Empieza, so an exact match further down beats a partial
    // one higher up. Typing 123 for an ending of 1234 fails the first pass and matches in the
    // second.
    for (auto modo : {lookup::Busqueda::Igual, lookup::Busqueda::Empieza}) {
      for (int f = 0; f < lista_->cuenta() && encontrada < 0; ++f) {
        const QVariant id = lista_->valorEn(f, QStringLiteral("numeroidentificacion"));
        if (!id.isNull() && lookup::Coincide(id.toString().right(4), texto, modo)) encontrada = f;
      }
      if (encontrada >= 0) break;
    }
    if (encontrada >= 0) lista_->irA(encontrada);
  }
  txtBuscar_->clear();
}

QVector<TipoClase> VentanaMarcado::clasesMarcadas() const {
  QVector<TipoClase> r;
  for (int i = 0; i < casillas_.size(); ++i)
    if (casillas_[i]->isChecked()) r << def_.clases[i].clase;
  return r;
}

void VentanaMarcado::muestraClases(bool si) {
  for (QCheckBox* c : casillas_) c->setVisible(si);
}

void VentanaMarcado::cmdAceptar_Click() {
  if (def_.recepcion) {
    abre(QString::fromLatin1(def_.recepcion), def_.titulo);
    close();
    return;
  }
  // A control per ticked kind.
  Intenta([&] {
    // The return leaves only the lambda, so close() below still runs when nothing is marked.
    // frmOpcCtrlSanitario overrides this method and stays open in that case.
    if (CuentaMarcadas(g::idGanaderia) == 0) {
      Informa(QStringLiteral("Debe seleccionar al menos un ejemplar para dar de alta un control."));
      return;
    }
    const QVector<TipoClase> clases = clasesMarcadas();
    if (!clases.isEmpty()) CreaControles(clases, filtro().fecha, g::idGanaderia);
  });
  close();
}

frmOpcCtrlSanitario::frmOpcCtrlSanitario(QWidget* padre) : VentanaMarcado(kControl, padre) {}

// Ends edit mode, so the next opening is for a new control unless the caller sets editar again.
frmOpcCtrlSanitario::~frmOpcCtrlSanitario() { modoEdicion = false; }

int frmOpcCtrlSanitario::control() const { return grupoControl; }
void frmOpcCtrlSanitario::setControl(int v) { grupoControl = v; }
bool frmOpcCtrlSanitario::editar() const { return modoEdicion; }
void frmOpcCtrlSanitario::setEditar(bool v) { modoEdicion = v; }

Consulta frmOpcCtrlSanitario::candidatos() const {
  return ConsultaCandidatos(filtro(), Regla::Control, g::idGanaderia, modoEdicion ? grupoControl : 0);
}

// The kind boxes are hidden in edit mode because the animals join an existing group, and
// cmdAceptar_Click() returns before reading the boxes there.
void frmOpcCtrlSanitario::CargaCandidatos() {
  Intenta([&] {
    LimpiaMarcas();
    const Consulta c = candidatos();
    lista_->consulta(c.sql, c.params);
  });
  muestraClases(!modoEdicion);
  if (modoEdicion) {
    setWindowTitle(QStringLiteral("Añadir Nuevo Ejemplar"));
    Label1_->setText(QStringLiteral("Añadir Nuevo Ejemplar"));
  }
}

// Closes only after controls have been created. A failed count, no marks, no ticked kind or a
// failed creation leave the window open for another try.
void frmOpcCtrlSanitario::cmdAceptar_Click() {
  int marcadas = 0;
  if (!Intenta([&] { marcadas = CuentaMarcadas(g::idGanaderia); })) return;
  if (marcadas == 0) {
    Informa(QStringLiteral("Debe seleccionar al menos un ejemplar para dar de alta una campaña"));
    if (!modoEdicion) Informa(QStringLiteral("Debe seleccionar al menos una campaña"));
    return;
  }
  if (modoEdicion) {
    int n = 0;
    if (!Intenta([&] { n = AnadeEjemplaresControl(grupoControl, g::idGanaderia); })) return;
    Informa(QStringLiteral("Se han añadido ") + QString::number(n) + QStringLiteral(" ejemplar/es"));
    // The slot is called by name, so renaming refresca() in that window would not be caught when
    // building.
    if (QWidget* editor = forms::busca(QStringLiteral("frmDesparasitodoAcc")))
      QMetaObject::invokeMethod(editor, "refresca");
    // Reloading clears the marks, so the animals just added are not counted again on the next
    // accept. The window stays open for more.
    CargaCandidatos();
    return;
  }
  const QVector<TipoClase> clases = clasesMarcadas();
  if (clases.isEmpty()) {
    Informa(QStringLiteral("Debe seleccionar al menos una campaña"));
    return;
  }
  if (Intenta([&] { CreaControles(clases, filtro().fecha, g::idGanaderia); })) close();
}

frmDesMultiple::frmDesMultiple(QWidget* padre) : VentanaMarcado(kDes, padre) {}
frmComplejoVMultiple::frmComplejoVMultiple(QWidget* padre) : VentanaMarcado(kComplejo, padre) {}
frmInfeccionesMultiple::frmInfeccionesMultiple(QWidget* padre) : VentanaMarcado(kInfecciones, padre) {}
frmCurasMultiple::frmCurasMultiple(QWidget* padre) : VentanaMarcado(kCuras, padre) {}
frmOtrosTratamientosMultiple::frmOtrosTratamientosMultiple(QWidget* padre) : VentanaMarcado(kOtros, padre) {}

}  // namespace sanitary
