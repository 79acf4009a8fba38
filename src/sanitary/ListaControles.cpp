/*
 * Provides the sanitary menu, the list of sanitary controls and the window that finds one in that
 * list. The menu opens windows by name. The list reads the controls of the current herd on
 * activation, and its buttons hand the current row's key or data to the windows that need them.
 * The finder reaches the open list through forms::busca and moves its current row directly,
 * without a query of its own. editado_ brings the list back to the control last sent to the
 * editor.
 */
#include "sanitary/ListaControles.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "sanitary/Tratamientos.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

frmSanidad::frmSanidad(QWidget* padre) : VentanaSanitaria("frmSanidad", padre) {
  auto* controles = boton("cmdCtrSanitario", QStringLiteral("Nuevo Control Sanitario"));
  auto* campanas = boton("cmdNuevaCampanaS", QStringLiteral("Nueva Campaña Sanitaria"));
  // Hidden and so out of the user's reach, yet connected and findable by its object name.
  auto* oculto = boton("cmdCamSaneamiento", QStringLiteral("Nueva Campaña Sanitaria"));
  oculto->hide();
  auto* salir = boton("cmdSalir", QStringLiteral("Salir"));
  for (auto* b : {controles, campanas}) b->setMinimumHeight(48);
  connect(controles, &QPushButton::clicked, this,
          [this] { abre(QStringLiteral("frmNuevoControlSanitario"), QStringLiteral("Nuevo Control Sanitario")); });
  connect(campanas, &QPushButton::clicked, this,
          [this] { abre(QStringLiteral("frmNuevaCampSanea"), QStringLiteral("Nueva Campaña Sanitaria")); });
  connect(oculto, &QPushButton::clicked, this,
          [this] { abre(QStringLiteral("frmCampanaSanitaria"), QStringLiteral("Nueva Campaña Sanitaria")); });
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* v = new QVBoxLayout(this);
  v->addStretch();
  v->addWidget(controles);
  v->addWidget(campanas);
  v->addWidget(oculto);
  v->addStretch();
  v->addWidget(salir, 0, Qt::AlignRight);
}

frmNuevoControlSanitario::frmNuevoControlSanitario(QWidget* padre)
    : VentanaSanitaria("frmNuevoControlSanitario", padre) {
  // The grid shows TipoTexto, while editing and searching read the field TipoTratamiento, so the
  // query has to deliver both.
  lista_ = new lookup::Lista("gridDespaarsitado",
                             {{"Fecha", "FechaTratamiento"},
                              {"Tipo", "TipoTexto"},
                              {"Producto", "Producto"},
                              {"Observaciones", "Observaciones"}},
                             QStringLiteral("A_Grupos_Saneamiento"), this);
  lista_->setObjectName(QStringLiteral("dtaControl"));
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* titulo = rotulo(QStringLiteral("Controles Sanitarios"));
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(titulo, 1);
  arriba->addWidget(salir);

  auto* botones = new QGridLayout;
  // Row and column are given for each button: three above, two below. Column 3 stays empty and
  // takes the spare width.
  const struct {
    const char* nombre;
    const char* texto;
    void (frmNuevoControlSanitario::*accion)();
    int fila, columna;
  } comandos[] = {{"cmdDesMultiple", "Multiple", &frmNuevoControlSanitario::cmdDesMultiple_Click, 0, 0},
                  {"cmdEditar", "Editar", &frmNuevoControlSanitario::cmdEditar_Click, 0, 1},
                  {"cmdAnular", "Anular", &frmNuevoControlSanitario::cmdAnular_Click, 0, 2},
                  {"cmdEjemplares", "Ejemplares", &frmNuevoControlSanitario::cmdEjemplares_Click, 1, 0},
                  {"cmdLocalizar", "Localizar", &frmNuevoControlSanitario::cmdLocalizar_Click, 1, 1}};
  for (const auto& c : comandos) {
    auto* b = boton(c.nombre, QString::fromUtf8(c.texto));
    connect(b, &QPushButton::clicked, this, c.accion);
    botones->addWidget(b, c.fila, c.columna);
  }
  botones->setColumnStretch(3, 1);

  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(botones);
}

void frmNuevoControlSanitario::CargaControles() {
  // The herd is read at each load, so a change of g::idGanaderia shows at the next reload.
  const Consulta c = ConsultaControles(g::idGanaderia);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

void frmNuevoControlSanitario::Form_Activate() {
  // A true saltaRecarga() leaves the list untouched, so a row the finder has just chosen stays
  // current.
  if (saltaRecarga()) return;
  CargaControles();
  // 0 means no control was sent to the editor. Looking for the key, not the row number, finds the
  // control even if an edited date has moved it in the list.
  if (editado_ != 0) {
    lista_->posicionaClave(editado_);
    editado_ = 0;
  }
}

void frmNuevoControlSanitario::cmdDesMultiple_Click() {
  abre(QStringLiteral("frmSelecGuarismo2"), QStringLiteral("Multiple"));
}

void frmNuevoControlSanitario::cmdEditar_Click() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ningún control sanitario definido para editar"));
    return;
  }
  // Kept for Form_Activate, which returns to this control after the reload.
  editado_ = static_cast<qint32>(lista_->clave());
  // A null type goes on as an empty text, and an invalid date becomes today below.
  const QVariant tipo = lista_->valor(QStringLiteral("TipoTratamiento"));
  const QDate fecha = db::aFecha(lista_->valor(QStringLiteral("FechaTratamiento")));
  abre(QStringLiteral("frmDesparasitodoAcc"), QStringLiteral("Editar"), [&](QWidget* w) {
    // The editor keeps its properties between openings, so all of these are set each time; one
    // left out would show the value of the control edited before.
    w->setProperty("IdControl", editado_);
    w->setProperty("TipoDes", tipo.isNull() ? QString() : tipo.toString());
    w->setProperty("Producto", lista_->texto(QStringLiteral("Producto")));
    w->setProperty("observacion", lista_->texto(QStringLiteral("Observaciones")));
    w->setProperty("fecha", fecha.isValid() ? fecha : QDate::currentDate());
  });
}

void frmNuevoControlSanitario::cmdAnular_Click() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ningún control sanitario definido a eliminar"));
    return;
  }
  if (!PreguntaInfo(QStringLiteral("¿Desea realmente eliminar el cotrol sanitario seleccionado?"))) return;
  const auto grupo = static_cast<qint32>(lista_->clave());
  Intenta([&] { EliminaControl(grupo); });
  // Reloaded after the attempt, so the list shows what the database holds whether or not the
  // deletion worked.
  CargaControles();
}

void frmNuevoControlSanitario::cmdEjemplares_Click() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ningún control sanitario definido"));
    return;
  }
  const auto grupo = static_cast<qint32>(lista_->clave());
  abre(QStringLiteral("frmListaEjemDesparasitado"), QStringLiteral("Ejemplares"),
       [&](QWidget* w) { w->setProperty("idGruposSaneamiento", grupo); });
}

void frmNuevoControlSanitario::cmdLocalizar_Click() {
  abre(QStringLiteral("frmLocalizaControl"), QStringLiteral("Localizar"));
}

frmLocalizaControl::frmLocalizaControl(QWidget* padre) : VentanaSanitaria("frmLocalizaControl", padre) {
  // btnAceptar_Click turns a box's position into a TipoClase, so the order here must follow the
  // enum's values: position 2, counted from 0, has to be Infecciones.
  const struct {
    const char* nombre;
    const char* texto;
    TipoClase clase;
  } casillas[] = {{"ckDesparasitado", "Desparasitado", Desparasitado},
                  {"ckVitaminico", "Complejo Vitaminico", Vitaminico},
                  {"ckInfecciones", "T.Infecciones", Infecciones},
                  {"ckCurasEspecificas", "Curas Específicas", Curas},
                  {"ckOtros", "Otros Tratamientos", Otros}};
  txtTipo_ = ui::Caja("txtTipo", 0, this);
  txtTipo_->setReadOnly(true);
  auto* tipos = new QVBoxLayout;
  for (const auto& c : casillas) {
    auto* ck = new QCheckBox(QString::fromUtf8(c.texto), this);
    ck->setObjectName(QString::fromLatin1(c.nombre));
    ck->setAutoFillBackground(true);
    // Copied into the lambda, which runs long after this loop has ended.
    const QString nombre = DameClase(c.clase).nombre;
    // Ticking one box clears the others. Each box cleared this way emits toggled(false), which
    // returns at the first line, so there is no endless chain. Unlike a radio button, the ticked
    // box can be cleared by the user, leaving no filter by kind.
    connect(ck, &QCheckBox::toggled, this, [this, ck, nombre](bool si) {
      if (!si) return;
      for (QCheckBox* otro : clases_)
        if (otro != ck) otro->setChecked(false);
      txtTipo_->setText(nombre);
    });
    clases_ << ck;
    tipos->addWidget(ck);
  }
  // Kept out of clases_, so the date filter can be combined with a kind.
  ckFecha_ = new QCheckBox(QStringLiteral("Por Fecha"), this);
  ckFecha_->setObjectName(QStringLiteral("ckFecha"));
  ckFecha_->setAutoFillBackground(true);
  cmbFecha_ = new ui::CajaFecha(QDate::currentDate(), this);
  cmbFecha_->setObjectName(QStringLiteral("cmbFecha"));
  cmbFecha_->setCalendarPopup(true);
  cmbFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &frmLocalizaControl::btnAceptar_Click);
  connect(salir, &QPushButton::clicked, this, &QWidget::close);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(etiqueta(QStringLiteral("Tipo de control")), 0, 0);
  rejilla->addLayout(tipos, 1, 0, 3, 1);
  rejilla->addWidget(txtTipo_, 4, 0);
  rejilla->addWidget(ckFecha_, 0, 1);
  rejilla->addWidget(cmbFecha_, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(salir);
  rejilla->addLayout(botones, 5, 0, 1, 2);
  rejilla->setRowStretch(3, 1);
}

void frmLocalizaControl::btnAceptar_Click() {
  // Null when the list window is not open; then nothing is searched.
  auto* lista = qobject_cast<frmNuevoControlSanitario*>(forms::busca(QStringLiteral("frmNuevoControlSanitario")));
  if (lista) lista->setBuscando(true);
  QString tipo;
  for (int i = 0; i < clases_.size(); ++i)
    if (clases_[i]->isChecked()) tipo = DameClase(static_cast<TipoClase>(i)).nombre;
  const bool porFecha = ckFecha_->isChecked();
  // An empty tipo switches the filter by kind off, so at least the date must be ticked in that
  // case.
  if (tipo.isEmpty() && !porFecha) {
    Informa(QStringLiteral("Debe seleccionar al menos un filtro."));
  } else if (lista) {
    lookup::Lista* l = lista->dtaControl();
    // Stops at the first row that passes the active filters. With date and kind both set, if row 0
    // has another date, row 1 the right date but another kind, and row 2 both, the list goes to
    // row 2. If no row passes, the current one stays.
    for (int f = 0; f < l->cuenta(); ++f) {
      if (porFecha && db::aFecha(l->valorEn(f, QStringLiteral("FechaTratamiento"))) != cmbFecha_->date()) continue;
      if (!tipo.isEmpty() && !lookup::Coincide(l->valorEn(f, QStringLiteral("TipoTratamiento")), tipo,
                                               lookup::Busqueda::Igual))
        continue;
      l->irA(f);
      break;
    }
  }
  close();
}

}  // namespace sanitary
