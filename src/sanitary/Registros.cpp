/*
 * Drives five parallel sets of treatment windows from one table: a row of Miembros() supplies
 * names, texts and switches, and CreaRegistro() picks the window class from a window name. Windows
 * reach one another by name: a register opens its finder, group list and comments through abre(),
 * passing on the group key as a property where one is needed. The finder gets a type back from the
 * type picker, then searches the rows the open register already holds. The group windows read
 * their key in Form_Load, so it must be set before that runs. Database calls go through Intenta(),
 * whose result tells whether the call succeeded.
 */
#include "sanitary/Registros.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

// One row for each kind, filled by position, so a new field in MiembroClase has to be added at the
// same place in each of the five rows. The window strings are lookup keys for abre(),
// forms::busca() and CreaRegistro(), and a changed spelling here breaks those links without a
// compile error.
const QVector<MiembroClase>& Miembros() {
  // Static because the windows keep a reference to their row in m_ rather than a copy. The vector
  // must therefore outlive them and is const, so no row can move in memory.
  static const QVector<MiembroClase> m{
      {Desparasitado, "frmDesparasitado", "frmListaEjemDesparasitado", "dtaDesprasitado", "gridDesEjemplares",
       "frmDesLocaliza", "Debe de seleccionar al menos un filtro.", false, "frmTiposDesparasitado",
       "dtaTiposDesparasitado", "gridTiposDesparasitados", "DesparasitadoAcc", "frmDesparasitodoAcc", "Anular",
       "DesMultiple", "cmdExit", "Exit", false, "No existen ejemplares desparasitados a eliminar",
       "No hay ejemplares desparasitados para mostrar los comentarios", false, "No existen ejemplares desparasitados",
       "frmSeleccGuarCtrSan", "Desparasitado"},
      {Vitaminico, "frmComplejoVitaminico", "frmListaCompVitaminicos", "dtaCompVitaminicos", "gridCompVitaminicos",
       "frmComplejoLocaliza", "Debe seleccionar al menos uno de los filtros.", true, "frmTiposComplejoVitaminicos",
       "dtaTiposComplVitaminicos", "gridTiposComplejosVitaminicos", "ComplejoAcc", "frmComplejoAcc", "Anular",
       "DesMultiple", "cmdExit", "Exit", false, "No existen complejos vitamínicos a eliminar",
       "No existen ejemplares con complejo vitamínico para mostrar los comentarios", true,
       "No existen ejemplares con complejo vitamínico", "frmSelecGuarismo", "Vitaminico"},
      {Infecciones, "frmInfecciones", "frmListaEjemplaresInfecciones", "dtaInfecciones", "gridDesEjemplares",
       "frmInfeccionesLocaliza", "Debe seleccionar al menos un filtro.", false, "frmTiposInfecciones",
       "dtaTiposInfecciones", "gridTiposInfecciones", "InfeccionesAcc", "frmInfeccionesAcc", "Anular", "DesMultiple",
       "btnSalir", "Salir", true, "No existen tratamientos de infecciones",
       "No existen ejemplares con tratamiento de infecciones para mostrar los comentarios", false,
       "No existen ejemplares con tratamiento de infecciones", "frmSelecGuarismo", "Infecciones"},
      {Curas, "frmCuras", "frmListaEjemplaresCuras", "dtaCuras", "gridDesEjemplares", "frmCurasLocaliza",
       "Debe seleccionar al menos un filtro.", false, "frmTiposCuras", "dtaTiposCuras", "gridTiposCuras", "CurasAcc",
       "FRMcURASaCC", "Anular", "Multiple", "cmdExit", "Salir", true, "No existen curas específicas a eliminar",
       "No existen ejemplares con curas específicas para mostrar los comentatios", true,
       "No existen ejemplares con curas específicas", "frmSelecGuarismo", "Curas"},
      {Otros, "frmOtrosTratamientos", "frmListaEjemplaresOtrosTratamientos", "dtaOtrosTratamientos",
       "gridDesEjemplares", "frmOtrosTratamientosLocaliza", "Debe seleccionar al menos un filtro.", false,
       "frmTiposOtrosTratamientos", "dtaTiposOtrosTratamientos", "gridTiposOtrosTratamientos",
       "OtrosTratamientosAcc", "frmOtrosTratamientosAcc", "Anular Otros Tratamientos", "Otros Tratamientos Multiple",
       "btnSalir", "Salir", true, "No existen otros tratamientos para eliminar",
       "No existen ejemplares con otros tratamientos para mostrar los comentarios", true,
       "No existen ejemplares con otros tratamientos para mostrar", "frmSelecGuarismo", "Otros"},
  };
  return m;
}

namespace {

// With scaled contents the label stretches its picture to its own size, which the maximum keeps
// within 160 by 80.
QLabel* logo(QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QStringLiteral("imgLogo"));
  l->setMaximumSize(160, 80);
  l->setScaledContents(true);
  return l;
}

// Starts at today's date, so a finder whose date is left untouched searches for today.
QDateEdit* calendario(QWidget* padre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QStringLiteral("cmbFecha"));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

// Indexed directly with MiembroClase::clase, so the order must follow the numeric values of
// TipoClase, starting at 0. A new kind needs an entry here as well as a row in Miembros(), or the
// index runs past the end.
const QString kNombreClase[] = {"Desparasitados", "Complejos Vitamínicos", "Tratamientos de Infecciones",
                                "Curas Específicas", "Otros Tratamientos"};

}  // namespace

// ---- menu and the empty window ----

frmCtrSanitario::frmCtrSanitario(QWidget* padre) : VentanaSanitaria("frmCtrSanitario", padre) {
  sinSecuenciaCarga();
  setWindowTitle(QStringLiteral("Control Sanitario"));
  resize(360, 340);
  auto* v = new QVBoxLayout(this);
  // The third column has to equal the registro name of a row in Miembros(), since that is the name
  // CreaRegistro() compares with. The text serves both as the button caption and as the second
  // argument of abre().
  const struct {
    const char* nombre;
    const char* texto;
    const char* abre;
  } botones[] = {{"cmdDesparasitado", "Desparasitado", "frmDesparasitado"},
                 {"cmdCompVitaminico", "CompVitaminico", "frmComplejoVitaminico"},
                 {"cmdTratInfeccion", "TratInfeccion", "frmInfecciones"},
                 {"cmdCurEspeci", "CurEspeci", "frmCuras"},
                 {"cmdOtrosTrat", "OtrosTrat", "frmOtrosTratamientos"}};
  for (const auto& b : botones) {
    // The local variable hides the method of the same name inside the loop, hence the explicit
    // this->. After the loop boton() means the method again.
    auto* boton = this->boton(b.nombre, QString::fromLatin1(b.texto));
    // Copied into QStrings for the lambda to capture by value: the click comes long after this
    // constructor's locals are gone.
    const QString nombre = QString::fromLatin1(b.abre), texto = QString::fromLatin1(b.texto);
    connect(boton, &QPushButton::clicked, this, [this, nombre, texto] { abre(nombre, texto); });
    v->addWidget(boton);
  }
  v->addStretch();
  auto* salir = boton("cmdExit", QStringLiteral("Exit"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  v->addWidget(salir, 0, Qt::AlignRight);
}

frmDesIndividual::frmDesIndividual(QWidget* padre) : VentanaSanitaria("frmDesIndividual", padre) {
  auto* v = new QVBoxLayout(this);
  v->addWidget(logo(this), 0, Qt::AlignLeft | Qt::AlignTop);
  v->addStretch();
}

// ---- registers ----

VentanaRegistro::VentanaRegistro(const MiembroClase& m, QWidget* padre) : VentanaSanitaria(m.registro, padre), m_(m) {
  // The grid and list names are the same for the five kinds; the kind shows in the window name,
  // the captions and the query. The key column A_Grupos_Saneamiento is what clave() yields below,
  // and so what the delete, comments and animals commands work on.
  lista_ = new lookup::Lista(
      "gridDespaarsitado", {{"Fecha", "FechaTratamiento"}, {"Tipo", "Descripcion"}, {"Producto", "Producto"}},
      QStringLiteral("A_Grupos_Saneamiento"), this);
  lista_->setObjectName(QStringLiteral("dtaDesprasitado"));
  auto* arriba = new QHBoxLayout;
  if (m.logo) arriba->addWidget(logo(this));
  arriba->addWidget(rotulo(kNombreClase[m.clase]), 1);
  auto* salir = boton(m.salir, m.textoSalir);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  arriba->addWidget(salir, 0, Qt::AlignTop);

  auto* botones = new QHBoxLayout;
  // Pairs each button with a member function pointer. connect() copies the pointer, so this local
  // table may disappear when the constructor ends.
  const struct {
    const char* nombre;
    QString texto;
    void (VentanaRegistro::*accion)();
  } comandos[] = {{"cmdAnular", m.textoAnular, &VentanaRegistro::cmdAnular_Click},
                  {"cmdDesMultiple", m.textoMultiple, &VentanaRegistro::cmdDesMultiple_Click},
                  {"cmdEjemplares", "Ejemplares", &VentanaRegistro::cmdEjemplares_Click},
                  {"cmdLocalizar", "Localizar", &VentanaRegistro::cmdLocalizar_Click},
                  {"cmdComentarios", "Comentarios", &VentanaRegistro::cmdComentarios_Click}};
  for (const auto& c : comandos) {
    auto* b = boton(c.nombre, c.texto);
    connect(b, &QPushButton::clicked, this, c.accion);
    botones->addWidget(b);
  }
  botones->addStretch();
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(botones);
}

// Reads g::idGanaderia at each call, so a reload follows the herd that is current at that moment
// instead of the one at opening time.
void VentanaRegistro::CargaTratamientos() {
  const Consulta c = ConsultaRegistro(m_.clase, g::idGanaderia);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

// Reloads on each activation, which brings in groups changed in other windows. When saltaRecarga()
// is true the rows and the current position stay as they are.
void VentanaRegistro::Form_Activate() {
  if (saltaRecarga()) return;
  CargaTratamientos();
}

void VentanaRegistro::cmdAnular_Click() {
  if (!lista_->hayFila()) {
    Informa(m_.nadaAnular);
    return;
  }
  // The key is taken before the delete and the reload, while the chosen row is still the current
  // one.
  const auto grupo = static_cast<qint32>(lista_->clave());
  bool borrado = true;
  // The refusal message needs both conditions: the call went through and it answered false,
  // meaning that the group still has animals. If the call itself fails, && stops there and the
  // user is not told a wrong reason. The reload below runs in each of these cases.
  if (Intenta([&] { borrado = EliminaGrupoSinEjemplares(grupo); }) && !borrado)
    Informa(QStringLiteral("Baja no aceptada. Existen ejemplares asociados."));
  CargaTratamientos();
}

// Needs a current row. Without one the kind's own text is shown, and comentarConIcono chooses
// which of the two message functions shows it: Infecciones and Desparasitado use MensajeSimple,
// the other three Informa.
void VentanaRegistro::cmdComentarios_Click() {
  if (!lista_->hayFila()) {
    if (m_.comentarConIcono) Informa(m_.nadaComentar);
    else MensajeSimple(m_.nadaComentar);
    return;
  }
  const auto grupo = static_cast<qint32>(lista_->clave());
  // The lambda captures grupo by reference, so it has to run before abre() returns. It sets the
  // property from which frmComentariosDes::Form_Load reads its group.
  abre(QStringLiteral("frmComentariosDes"), QStringLiteral("Comentarios"),
       [&](QWidget* w) { w->setProperty("idGruposSaneamiento", grupo); });
}

// Opens the kind's own group list, unlike the comments window, which the five kinds share.
// VentanaListaGrupo takes the key through the same property name.
void VentanaRegistro::cmdEjemplares_Click() {
  if (!lista_->hayFila()) {
    Informa(m_.nadaListar);
    return;
  }
  const auto grupo = static_cast<qint32>(lista_->clave());
  abre(QString::fromLatin1(m_.lista), QStringLiteral("Ejemplares"),
       [&](QWidget* w) { w->setProperty("idGruposSaneamiento", grupo); });
}

void VentanaRegistro::cmdLocalizar_Click() { abre(QString::fromLatin1(m_.localizador), QStringLiteral("Localizar")); }

// Needs no current row: the window it opens receives the kind's word from the table, not a group
// key.
void VentanaRegistro::cmdDesMultiple_Click() {
  abre(QString::fromLatin1(m_.multiple), m_.textoMultiple,
       [&](QWidget* w) { w->setProperty("campana", m_.campana); });
}

// ---- finders ----

VentanaLocalizador::VentanaLocalizador(const MiembroClase& m, QWidget* padre)
    : VentanaSanitaria(m.localizador, padre), m_(m) {
  // Key preview goes with the teclaEnter() override below, which lets Enter start the search.
  previsualizaTeclas();
  ckFecha_ = new QCheckBox(QStringLiteral("Por Fecha"), this);
  ckFecha_->setObjectName(QStringLiteral("ckFecha"));
  ckTipo_ = new QCheckBox(QStringLiteral("Por Tipo"), this);
  ckTipo_->setObjectName(QStringLiteral("ckTipo"));
  cmbFecha_ = calendario(this);
  txtTipo_ = ui::Caja("txtTipo", 0, this);
  auto* buscar = boton("cmdBuscar", QStringLiteral("..."));
  buscar->setMinimumWidth(40);
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(buscar, &QPushButton::clicked, this, &VentanaLocalizador::cmdBuscar_Click);
  connect(aceptar, &QPushButton::clicked, this, &VentanaLocalizador::btnAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* r = new QGridLayout(this);
  r->addWidget(rotulo(QStringLiteral("Localizar")), 0, 0, 1, 3);
  r->addWidget(ckFecha_, 1, 0);
  r->addWidget(cmbFecha_, 1, 1);
  r->addWidget(ckTipo_, 2, 0);
  r->addWidget(txtTipo_, 2, 1);
  r->addWidget(buscar, 2, 2);
  r->setRowStretch(3, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  r->addLayout(botones, 4, 0, 1, 3);
  r->setColumnStretch(1, 1);
}

// The picker sets the tipo property, and a MEMBER property just assigns the field without touching
// the box. Copying it here makes the chosen code appear when the finder becomes active again. It
// also replaces whatever the box held.
void VentanaLocalizador::Form_Activate() { txtTipo_->setText(tipo_); }

bool VentanaLocalizador::teclaEnter() {
  btnAceptar_Click();
  return true;
}

// Tells the picker who is asking: "Localizar" is the word VentanaSelectorTipo::elige() tests for
// in order to send the choice back to this finder.
void VentanaLocalizador::cmdBuscar_Click() {
  abre(QString::fromLatin1(m_.selector), QStringLiteral("..."),
       [](QWidget* w) { w->setProperty("operacion", QStringLiteral("Localizar")); });
}

// Searches the rows loaded in the open register, not the database, and moves the register to the
// first match. With both boxes ticked a row must satisfy both. For example, with rows (1 March,
// A), (2 March, B), (2 March, A) and a search for 2 March and A, row 0 fails on the date, row 1 on
// the type, and encontrada becomes 2. The finder stays open afterwards.
void VentanaLocalizador::btnAceptar_Click() {
  const bool porTipo = ckTipo_->isChecked(), porFecha = ckFecha_->isChecked();
  if (!porTipo && !porFecha) {
    Informa(m_.sinFiltro);
    return;
  }
  // Null when the register is not open; encontrada then stays at -1, as when no row matches.
  auto* registro = qobject_cast<VentanaRegistro*>(forms::busca(QString::fromLatin1(m_.registro)));
  int encontrada = -1;
  if (registro) {
    lookup::Lista* l = registro->dtaDesprasitado();
    for (int f = 0; f < l->cuenta() && encontrada < 0; ++f) {
      if (porFecha && db::aFecha(l->valorEn(f, QStringLiteral("FechaTratamiento"))) != cmbFecha_->date()) continue;
      // Compares the description delivered by the picker, because the register's rows are searched
      // by Descripcion and not by the type code shown in txtTipo.
      if (porTipo && !lookup::Coincide(l->valorEn(f, QStringLiteral("Descripcion")), descripcion_,
                                       lookup::Busqueda::Igual))
        continue;
      encontrada = f;
    }
    if (encontrada >= 0) {
      // The row is moved first and the flag raised after it, because the register otherwise
      // reloads its list in Form_Activate.
      l->irA(encontrada);
      registro->setBuscando(true);
    }
  }
  // Speaks up just for a search by type alone, and just for kinds with avisaNoEncontrado, which in
  // the table is Vitaminico. Other searches without a match end silently.
  if (encontrada < 0 && m_.avisaNoEncontrado && porTipo && !porFecha) Informa(QStringLiteral("Tipo no encontrado"));
}

// ---- type pickers ----

namespace {
// Holds the pending operation per picker name, outside the window, so the value survives closing
// the picker and is shared by its instances. A new request overwrites the old one. Being a
// function static, it is built on first use.
QHash<QString, QString>& operaciones() {
  static QHash<QString, QString> o;
  return o;
}
}  // namespace

VentanaSelectorTipo::VentanaSelectorTipo(const MiembroClase& m, QWidget* padre)
    : VentanaSanitaria(m.selector, padre), m_(m) {
  lista_ = new lookup::Lista(m.gridSelector, {{"Cod", "Cod"}, {"Descripcion", "Descripcion"}}, QStringLiteral("Cod"),
                             this);
  lista_->setObjectName(QString::fromLatin1(m.dtaSelector));
  connect(lista_, &lookup::Lista::dobleClic, this, &VentanaSelectorTipo::elige);
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* v = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(rotulo(QStringLiteral("Tipos de ") + kNombreClase[m.clase]), 1);
  arriba->addWidget(salir);
  v->addLayout(arriba);
  v->addWidget(lista_->grid(), 1);
}

// A picker name with no stored entry gives a null string, and value() does not add an entry to the
// hash.
QString VentanaSelectorTipo::operacion() const { return operaciones().value(QString::fromLatin1(m_.selector)); }
void VentanaSelectorTipo::setOperacion(const QString& v) { operaciones()[QString::fromLatin1(m_.selector)] = v; }

void VentanaSelectorTipo::Form_Load() {
  const Consulta c = ConsultaCatalogo(m_.clase);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

// Sends the chosen type to the window that asked, found by name according to the stored operation.
// For Curas, "Localizar" leads to frmCurasLocaliza and "CurasAcc" to the window named in
// grabacion. If that window is not open, nothing is delivered, but the picker still closes.
void VentanaSelectorTipo::elige() {
  if (!lista_->hayFila()) return;
  const QString codigo = lista_->texto(QStringLiteral("Cod"));
  const QString descripcion = lista_->texto(QStringLiteral("Descripcion"));
  const QString op = operacion();
  if (op == QLatin1String("Localizar")) {
    if (QWidget* w = forms::busca(QString::fromLatin1(m_.localizador))) {
      w->setProperty("tipo", codigo);
      w->setProperty("descripcion", descripcion);
    }
  } else if (op == m_.operacionGrabacion) {
    if (QWidget* w = forms::busca(QString::fromLatin1(m_.grabacion))) {
      // The recording window gets the choice twice: as properties for its code and as text in its
      // two visible boxes. The finder needs just the properties, since it refreshes its own box on
      // activation.
      w->setProperty("TipoDes", codigo);
      w->setProperty("DescripcionDes", descripcion);
      lookup::entrega::texto(w, "txtTipo", codigo);
      lookup::entrega::texto(w, "txtDescripcion", descripcion);
    }
  } else {
    // With an operation that is neither of the two there is no receiver, so the picker stays open.
    return;
  }
  // Closing comes after the delivery, so the finder already holds the new tipo_ when it is
  // activated again.
  close();
}

// ---- animals of a group ----

VentanaListaGrupo::VentanaListaGrupo(const MiembroClase& m, QWidget* padre) : VentanaSanitaria(m.lista, padre), m_(m) {
  // The visible columns describe the animal and its dose. The group's date, type, product and
  // remarks are not among them; Form_Load takes those from the same result by field name.
  lista_ = new lookup::Lista(m.gridLista,
                             {{"Sigla", "Sigla"},
                              {"Numero", "Numero"},
                              {"Sexo", "Sexo"},
                              {"Nombre", "Nombre"},
                              {"Gmo.", "GUARISMO"},
                              {"Datos de la Madre", "Madre"},
                              {"Dosis", "Dosis"}},
                             QStringLiteral("A_Grupos_Saneamiento"), this);
  lista_->setObjectName(QString::fromLatin1(m.dtaLista));
  auto dato = [this](const char* nombre) {
    auto* l = etiqueta(QString(), nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(120);
    return l;
  };
  lblFecha_ = dato("lblFecha");
  lblTipo_ = dato("lblTipo");
  lblDescripcion_ = dato("lblDescripcion");
  lblProducto_ = dato("lblProducto");
  txtObservaciones_ = new QPlainTextEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setReadOnly(true);
  // Limits the remarks to about five lines of text so that the grid keeps the height.
  txtObservaciones_->setMaximumHeight(txtObservaciones_->fontMetrics().height() * 5);
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);

  auto* c = new QGridLayout;
  c->addWidget(etiqueta(QStringLiteral("Fecha")), 0, 0);
  c->addWidget(lblFecha_, 0, 1);
  c->addWidget(etiqueta(QStringLiteral("Tipo")), 1, 0);
  c->addWidget(lblTipo_, 1, 1);
  c->addWidget(lblDescripcion_, 1, 2);
  c->addWidget(etiqueta(QStringLiteral("Producto")), 2, 0);
  c->addWidget(lblProducto_, 2, 1, 1, 2);
  c->addWidget(txtObservaciones_, 0, 3, 3, 1);
  c->addWidget(salir, 0, 4, Qt::AlignTop);
  c->setColumnStretch(3, 1);
  auto* v = new QVBoxLayout(this);
  v->addLayout(c);
  v->addWidget(lista_->grid(), 1);
}

// One query feeds both the grid and the header. ConsultaListaGrupo must therefore return
// FechaTratamiento, TipoTratamiento, Descripcion, Producto and Observaciones in its rows too, and
// the first row stands for the whole group.
void VentanaListaGrupo::Form_Load() {
  const Consulta c = ConsultaListaGrupo(m_.clase, grupo_);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
  // A group without animals gives no row to read from, so the header labels stay blank.
  if (lista_->cuenta() == 0) return;
  const QDate fecha = db::aFecha(lista_->valorEn(0, QStringLiteral("FechaTratamiento")));
  lblFecha_->setText(fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  auto texto = [this](const char* campo) {
    const QVariant v = lista_->valorEn(0, QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString();
  };
  lblTipo_->setText(texto("TipoTratamiento"));
  lblDescripcion_->setText(texto("Descripcion"));
  lblProducto_->setText(texto("Producto"));
  txtObservaciones_->setPlainText(texto("Observaciones"));
}

// ---- comments ----

frmComentariosDes::frmComentariosDes(QWidget* padre) : VentanaSanitaria("frmComentariosDes", padre) {
  previsualizaTeclas();
  txtComentarios_ = new QPlainTextEdit(this);
  txtComentarios_->setObjectName(QStringLiteral("txtComentarios"));
  txtComentarios_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("cmdExit", QStringLiteral("Exit"));
  connect(aceptar, &QPushButton::clicked, this, &frmComentariosDes::cmdAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* v = new QVBoxLayout(this);
  v->addWidget(rotulo(QStringLiteral("Comentarios")));
  v->addWidget(txtComentarios_, 1);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(aceptar);
  b->addWidget(salir);
  v->addLayout(b);
}

// Needs grupo_ set beforehand through idGruposSaneamiento; otherwise it would ask for group 0, the
// field's initial value.
void frmComentariosDes::Form_Load() {
  Intenta([&] { txtComentarios_->setPlainText(LeeObservaciones(grupo_)); });
}

// Enter does the same as the Aceptar button, and true reports the key as handled.
bool frmComentariosDes::teclaEnter() {
  cmdAceptar_Click();
  return true;
}

// Hands over the full text, not a change to it, so clearing the box passes on an empty text. The
// register does not show comments in its columns, so no other window is told to refresh.
void frmComentariosDes::cmdAceptar_Click() {
  Intenta([&] { GuardaObservaciones(grupo_, txtComentarios_->toPlainText()); });
  close();
}

// Compares the name exactly, case included, with four names in each row. "frmListaEjemplaresCuras"
// passes the first three rows without a match and then fits the lista name of Curas, giving a
// VentanaListaGrupo. The window has no parent, so the caller takes charge of it. Any other name
// yields nullptr, including the menu and the comments window, which are not in the table.
QWidget* CreaRegistro(const QString& nombre) {
  for (const MiembroClase& m : Miembros()) {
    if (nombre == QLatin1String(m.registro)) return new VentanaRegistro(m);
    if (nombre == QLatin1String(m.localizador)) return new VentanaLocalizador(m);
    if (nombre == QLatin1String(m.selector)) return new VentanaSelectorTipo(m);
    if (nombre == QLatin1String(m.lista)) return new VentanaListaGrupo(m);
  }
  return nullptr;
}

}  // namespace sanitary
