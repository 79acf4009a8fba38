/*
 * Lists the campaigns of one disease and opens the windows that work on them. One class serves
 * four diseases: a constant definition supplies the texts, the word that selects the campaigns and
 * the names of the windows to open. Commands on a campaign take its number from the current row
 * and pass it on as a property, and the list is reloaded after a command that may add or remove
 * campaigns. A menu window leads to the four lists, and a separate form lays out the fields of a
 * tuberculosis test.
 */
#include "sanitary/MenuCampanas.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "sanitary/Campanas.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

namespace {

// The window names are looked up as text at run time, so they must keep the spelling used
// elsewhere: "frmTubercolosis" here is the same string that the menu window opens. An empty title
// leaves out the heading.
const DefinicionEnfermedadLista kTuberculosis{
    "frmTubercolosis",           "TUBERCULOSIS",           "",         "Multiple", "Tuberculosis", "cmdExit",
    "frmListaEjemTuberculosis",  "frmTuberculosisComentario", "frmTuberculosisProducto", "frmTuberculosisLocaliza"};
const DefinicionEnfermedadLista kBrucelosis{
    "frmBrucelosis",  "BRUCELOSIS", "BRUCELOSIS", "DesMultiple", "Brucelosis", "cmdSalir", "frmListaEjemplaresBrucelosis",
    "frmBrucelosisComentario", "frmBrucelosisProducto", "frmBurcelosisLocaliza"};
const DefinicionEnfermedadLista kPerineumonia{
    "frmPerineumonia", "PERINEUMONIA", "", "Multiple", "Perineumonia", "btnSalir", "frmListaEjemPerineumonia",
    "frmPerineumoniaComentarios", "frmPerineumoniaProducto", "frmPerineumoniaLocaliza"};
const DefinicionEnfermedadLista kLeucosis{
    "frmLeucosis", "LEUCOSIS", "LEUCOSIS", "DesMultiple", "Leucosis", "btnSalir", "frmListaEjemLeucosis",
    "frmLeucosisComentarios", "frmLeucosisProducto", "frmLeucosisLocaliza"};

}  // namespace

VentanaCampanasEnfermedad::VentanaCampanasEnfermedad(const DefinicionEnfermedadLista& def, QWidget* padre)
    : VentanaSanitaria(def.nombre, padre), def_(def) {
  // Id_CampanaSaneamiento is the key field, so clave() gives the campaign number that the commands
  // pass on.
  lista_ = new lookup::Lista("gridTiposComplejosVitaminicos",
                             {{"Fecha Prueba", "FechaP"},
                              {"Fecha Comporbación", "FechaComp"},
                              {"Nº Ejemplares", "CuentaDeId_Ficha"},
                              {"Nº Positivos", "positivos"},
                              {"%", "Porcentaje"},
                              {"Producto", "Producto"}},
                             QStringLiteral("Id_CampanaSaneamiento"), this);
  // The name is the same for each disease, so it cannot be used to tell the windows apart.
  lista_->setObjectName(QStringLiteral("dtaTuberculosis"));
  auto* v = new QVBoxLayout(this);
  if (!def.titulo.isEmpty()) v->addWidget(rotulo(def.titulo, "Label1"));
  v->addWidget(lista_->grid(), 1);

  // The array order is the order of the buttons on screen. A new command needs one entry here and
  // a method without parameters. Only the first text depends on the definition.
  const struct {
    const char* nombre;
    QString texto;
    void (VentanaCampanasEnfermedad::*accion)();
  } comandos[] = {{"cmdDesMultiple", def.multiple, &VentanaCampanasEnfermedad::cmdDesMultiple_Click},
                  {"cmdAnular", "Anular", &VentanaCampanasEnfermedad::cmdAnular_Click},
                  {"cmdEjemplares", "Ejemplares", &VentanaCampanasEnfermedad::cmdEjemplares_Click},
                  {"cmdLocalizar", "Localizar", &VentanaCampanasEnfermedad::cmdLocalizar_Click},
                  {"cmdComentarios", "Comentarios", &VentanaCampanasEnfermedad::cmdComentarios_Click},
                  {"cmdProducto", "Producto", &VentanaCampanasEnfermedad::cmdProducto_Click}};
  auto* botones = new QHBoxLayout;
  for (const auto& c : comandos) {
    auto* b = boton(c.nombre, c.texto);
    connect(b, &QPushButton::clicked, this, c.accion);
    botones->addWidget(b);
  }
  botones->addStretch();
  auto* salir = boton(def.salir, QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  botones->addWidget(salir);
  v->addLayout(botones);
}

void VentanaCampanasEnfermedad::Form_Load() { refresca(); }

// The key is taken before the query runs, because loading replaces the rows, and is used
// afterwards to return to the same campaign. A key of 0 or less counts as no row, and the position
// is then left as loaded.
void VentanaCampanasEnfermedad::refresca() {
  const Consulta c = ConsultaCampanasDeTipo(def_.palabra);
  const qint64 actual = lista_->clave();
  Intenta([&] {
    lista_->consulta(c.sql, c.params);
    if (actual > 0) lista_->posicionaClave(actual);
  });
}

// Tells the user when there is no row and returns -1. Callers test for a negative number and stop
// without a message of their own.
qint32 VentanaCampanasEnfermedad::campana() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ninguna campaña definida"));
    return -1;
  }
  return static_cast<qint32>(lista_->clave());
}

// The property name is a parameter because the target windows differ: "IdCampana" for the animals,
// "Id_Campana" for comments and product. setProperty() does not fail to build on a wrong name, so
// check the spelling against the target.
void VentanaCampanasEnfermedad::abreConCampana(const char* ventana, const char* propiedad, const QString& opcion) {
  const qint32 id = campana();
  if (id < 0) return;
  abre(QString::fromLatin1(ventana), opcion, [&](QWidget* w) { w->setProperty(propiedad, id); });
}

// Needs no current row, so it also works on an empty list, where the first campaign is created.
// The reload expects abre() to return after the opened window and those it leads to are done.
void VentanaCampanasEnfermedad::cmdDesMultiple_Click() {
  abre(QStringLiteral("frmSelecGuarismo"), def_.multiple,
       [&](QWidget* w) { w->setProperty("campana", def_.campana); });
  refresca();
}

// The number is fetched before the question, so an empty list gives its own message and asks
// nothing. The list is reloaded even if the deletion fails, and so shows what is really stored.
void VentanaCampanasEnfermedad::cmdAnular_Click() {
  const qint32 id = campana();
  if (id < 0) return;
  if (!PreguntaInfo(QStringLiteral("¿Desea realmente eliminar la campaña de saneamiento seleccionada?"))) return;
  Intenta([&] { EliminaCampana(id); });
  refresca();
}

void VentanaCampanasEnfermedad::cmdEjemplares_Click() {
  abreConCampana(def_.ejemplares, "IdCampana", QStringLiteral("Ejemplares"));
}

// Takes no campaign number, since its purpose is to find one, and so skips the check for a current
// row.
void VentanaCampanasEnfermedad::cmdLocalizar_Click() {
  abre(QString::fromLatin1(def_.localiza), QStringLiteral("Localizar"));
}

void VentanaCampanasEnfermedad::cmdComentarios_Click() {
  abreConCampana(def_.comentarios, "Id_Campana", QStringLiteral("Comentarios"));
}

void VentanaCampanasEnfermedad::cmdProducto_Click() {
  abreConCampana(def_.producto, "Id_Campana", QStringLiteral("Producto"));
}

frmTubercolosis::frmTubercolosis(QWidget* padre) : VentanaCampanasEnfermedad(kTuberculosis, padre) {}
frmBrucelosis::frmBrucelosis(QWidget* padre) : VentanaCampanasEnfermedad(kBrucelosis, padre) {}
frmPerineumonia::frmPerineumonia(QWidget* padre) : VentanaCampanasEnfermedad(kPerineumonia, padre) {}
frmLeucosis::frmLeucosis(QWidget* padre) : VentanaCampanasEnfermedad(kLeucosis, padre) {}

// The third text of each entry is the window to open and has to match the name in the definitions
// above. The second serves both as button text and as the option passed to abre().
frmCampanaSanitaria::frmCampanaSanitaria(QWidget* padre) : VentanaSanitaria("frmCampanaSanitaria", padre) {
  auto* v = new QVBoxLayout(this);
  const struct {
    const char* nombre;
    const char* texto;
    const char* lista;
  } botones[] = {{"cmdTubercolosis", "Tubercolosis", "frmTubercolosis"},
                 {"cmdBrucelosis", "Brucelosis", "frmBrucelosis"},
                 {"cmdPerineumonia", "Perineumonia", "frmPerineumonia"},
                 {"cmdLeucosis", "Leucosis", "frmLeucosis"}};
  for (const auto& b : botones) {
    // The local variable hides the method of the same name, even within its own initializer, hence
    // the explicit this->.
    auto* boton = this->boton(b.nombre, QString::fromLatin1(b.texto));
    const QString lista = QString::fromLatin1(b.lista), texto = QString::fromLatin1(b.texto);
    // lista and texto are captured by value because they are gone, like the array, by the time the
    // button is clicked.
    connect(boton, &QPushButton::clicked, this, [this, lista, texto] { abre(lista, texto); });
    v->addWidget(boton);
  }
  v->addStretch();
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  v->addWidget(salir);
}

// The two lambdas create fields owned by the window and give them an object name. No member keeps
// a pointer to them, so that name is the way to reach a field later. Dates start at today.
frmNuevaCTuberculosis::frmNuevaCTuberculosis(QWidget* padre) : VentanaSanitaria("frmNuevaCTuberculosis", padre) {
  auto fecha = [this](const char* nombre) {
    auto* d = new ui::CajaFecha(QDate::currentDate(), this);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
  };
  auto caja = [this](const char* nombre) {
    auto* c = ui::Caja(nombre, 0, this);
    c->setText(QStringLiteral("Text1"));
    return c;
  };
  auto* r = new QGridLayout;
  r->addWidget(etiqueta(QStringLiteral("Fecha Prueba")), 0, 0);
  r->addWidget(fecha("dtFechaPrueba"), 0, 1);
  r->addWidget(etiqueta(QStringLiteral("Fecha Comprobacion")), 0, 2);
  r->addWidget(fecha("dtComprobacion"), 0, 3);
  r->addWidget(etiqueta(QStringLiteral("Numero de Animales")), 1, 0);
  r->addWidget(caja("txtNumeroA"), 1, 1);
  r->addWidget(etiqueta(QStringLiteral("Positivos")), 1, 2);
  r->addWidget(caja("txtPositivos"), 1, 3);
  r->addWidget(etiqueta(QStringLiteral("%")), 1, 4);
  r->addWidget(caja("txtProcentaje"), 1, 5);
  auto* grid = new QTableWidget(0, 2, this);
  grid->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Descripcion")});
  auto* nuevo = boton("cmdNeuvoEjemplar", QStringLiteral("Nuevo Ejemplar"));
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* b = new QHBoxLayout;
  b->addWidget(nuevo);
  b->addStretch();
  b->addWidget(salir);
  // r and b were created without a parent. addLayout() hands them to v, which belongs to the
  // window, so nothing has to be deleted by hand.
  auto* v = new QVBoxLayout(this);
  v->addLayout(r);
  v->addWidget(grid, 1);
  v->addLayout(b);
}

}  // namespace sanitary
