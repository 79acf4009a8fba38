/*
 * Runs one grading-catalogue window for two modalities, tienta and lidia, with the modality fixed
 * at construction and consulted wherever the two differ. The constructor builds three lists and
 * ten buttons, and Form_Load then fills the category list. From there a row change in that list
 * rebinds the subcategory and grade-type lists through SigueCategoria. The button handlers check
 * that the rows they need exist, then either open a modal editor told what to do by an option
 * string, or go through elimina, which confirms, deletes and requeries.
 */
#include "grading/VentanaCalificaciones.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "grading/frmCafApartado.h"
#include "grading/frmCafCalificaciones.h"
#include "grading/frmCafSubApartado.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"

namespace grading {

namespace {
using lookup::ColumnaLista;

// Two parallel arrays: entry i of nombres and of textos describe the same button, and the
// constructor pairs them with entry i of acciones. Reordering one array alone would wire a caption
// to the wrong action.
struct Botones {
  const char* nombres[10];
  const char* textos[10];
};
// Alta, Modificar and Baja of each level, then Salir.
const Botones kTienta{{"cmdAltaApartadoTienta", "cmdModifApartadoTienta", "cmdBajaApartadoTienta",
                       "cmdAltaSubapartadoTienta", "cmdModifSubApartadoTienta", "cmdBajaSubApartadoTienta",
                       "cmdAltaCalifTienta", "cmdModifCalifTienta", "cmdBajaCalifTienta", "cmdExit"},
                      {"Alta Apartado", "Modificar Apartado", "Baja Apartado", "Alta SubApart.",
                       "Modificar SubApart.", "Baja SubApart.", "Alta Calif.Tienta", "Modificar Calif.Tienta",
                       "Baja Calif.Tienta", "Salir"}};
// The first three names start with txt, yet they go through boton() and become push buttons like
// the rest.
const Botones kLidia{{"txtAltaApartadoLidia", "txtModifApartadoLidia", "txtBajaApartadoLidia",
                      "cmdAltaSubapartadoLidia", "cmdModifSubApartadoLidia", "cmdBajaSubApartadoLidia",
                      "cmdAltaCalifLidia", "cmdModifCalifLidia", "cmdBajaCalifLidia", "cmdSalir"},
                     {"Alta", "Modificar", "Baja", "Alta", "Modificar", "Baja", "Alta", "Modificar", "Baja",
                      "Salir"}};

// Heading and field pairs for the grade-type list. Tienta shows the female description before the
// male one and adds the título column; lidia puts the male one first and has no título.
QVector<ColumnaLista> columnasTipos(Modalidad m) {
  const QString cod = Tablas(m).codTipo;
  if (m == Modalidad::Tienta)
    return {{"COD", cod},       {"Calificacion Hembra", "DescripcionH"}, {"Calificacion Macho", "Descripcion"},
            {"ORD", "Orden"},   {"%G", "PorcGrupo"},                     {"VC", "ValorCalificacion"},
            {"Título", "titulo"}, {"Abreviatura", "Abreviatura"}};
  return {{"COD", cod},     {"Calificacion Macho", "Descripcion"}, {"Calificacion Hembra", "DescripcionH"},
          {"ORD", "Orden"}, {"%G", "PorcGrupo"},                   {"VC", "ValorCalificacion"},
          {"Abreviatura", "Abreviatura"}};
}
}  // namespace

VentanaCalificaciones::VentanaCalificaciones(const char* nombre, Modalidad m, QWidget* padre)
    : Ventana(nombre, padre), modalidad_(m) {
  const auto& t = Tablas(m);
  const bool ti = m == Modalidad::Tienta;
  categorias_ = new lookup::Lista("gridApartadoCalificaciones", {{"Nº", t.codCategoria}, {"Apartado", "Descripcion"}},
                                  t.claveCategoria, this);
  subcategorias_ = new lookup::Lista("gridSubapartadoCalificaciones",
                                     {{"Nº", t.codSubcategoria}, {"Subapartado", "Descripcion"}},
                                     t.claveSubcategoria, this);
  tipos_ = new lookup::Lista("GridCalificaciones", columnasTipos(m), t.claveTipo, this);
  // Qt matches object names exactly, so the lower-case t in dynt_Subcategorias_Lidia counts for
  // anything that looks the list up by name.
  categorias_->setObjectName(ti ? "dynT_Categorias_Tienta" : "dynT_Categorias_Lidia");
  subcategorias_->setObjectName(ti ? "dynT_Subcategorias_Tienta" : "dynt_Subcategorias_Lidia");
  tipos_->setObjectName(ti ? "dynT_Tipos_Calificaciones_Tienta" : "dynT_Tipos_Calificaciones_Lidia");

  const Botones& b = ti ? kTienta : kLidia;
  using V = VentanaCalificaciones;
  // Same order as Botones. For example, index 4 in tienta joins cmdModifSubApartadoTienta, the
  // caption "Modificar SubApart." and ModifSubapartado.
  void (V::*acciones[10])() = {&V::AltaApartado,    &V::ModifApartado,    &V::BajaApartado,
                               &V::AltaSubapartado, &V::ModifSubapartado, &V::BajaSubapartado,
                               &V::AltaCalificacion, &V::ModifCalificacion, &V::BajaCalificacion, &V::Salir};
  QPushButton* botones[10];
  for (int i = 0; i < 10; ++i) {
    botones[i] = boton(b.nombres[i], QString::fromUtf8(b.textos[i]));
    connect(botones[i], &QPushButton::clicked, this, acciones[i]);
  }

  auto* Label1 = etiqueta(ti ? QStringLiteral("Calificaciones Tienta") : QStringLiteral("Calificaciones Lidia"), "Label1");
  QFont f = Label1->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  Label1->setFont(f);
  Label1->setAlignment(Qt::AlignCenter);

  // A grid with its three buttons beside it, in a titled frame.
  const auto bloque = [this](const QString& titulo, lookup::Lista* lista, QPushButton* const* bs) {
    auto* marco = new QGroupBox(titulo, this);
    auto* h = new QHBoxLayout(marco);
    h->addWidget(lista->grid(), 1);
    auto* v = new QVBoxLayout;
    // Reads bs[0] to bs[2], so the caller must pass a pointer to at least three consecutive
    // buttons.
    for (int i = 0; i < 3; ++i) v->addWidget(bs[i]);
    v->addStretch();
    h->addLayout(v);
    return marco;
  };
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(Label1, 1);
  // Help is offered in lidia alone, matching the Ctrl shortcuts, which are also installed just for
  // lidia.
  if (!ti) {
    auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("?"));
    cmdAyuda->setMinimumWidth(40);
    connect(cmdAyuda, &QPushButton::clicked, this, &V::Ayuda);
    cabecera->addWidget(cmdAyuda, 0, Qt::AlignTop);
  }
  cabecera->addWidget(botones[9], 0, Qt::AlignTop);
  auto* arriba = new QHBoxLayout;
  // The button array is sliced by level: botones gives 0 to 2, botones + 3 gives 3 to 5, and
  // botones + 6 below gives 6 to 8. Index 9, Salir, already sits in the header.
  arriba->addWidget(bloque(QStringLiteral("Apartados"), categorias_, botones), 1);
  arriba->addWidget(bloque(QStringLiteral("Subapartados"), subcategorias_, botones + 3), 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(arriba, 2);
  raiz->addWidget(bloque(QStringLiteral("Calificaciones"), tipos_, botones + 6), 3);

  // Row changes raised while Form_Load fills the list are ignored; later ones reload the lower
  // lists with the flag set to true.
  connect(categorias_, &lookup::Lista::filaCambiada, this, [this] {
    if (!cargando_) SigueCategoria(true);
  });
  if (!ti) new TeclasCtrl(this, [this](char l) { return teclaCtrl(l); });
  if (ti) dimensiona(1, 1);
  else dimensiona(1.2, 1.2);
  ui::OrdenaTabulador(this);
}

// cargando_ keeps a row change during the first query from loading the lower lists as well. They
// are then loaded once by the explicit call, which passes false, unlike later row changes.
void VentanaCalificaciones::Form_Load() {
  cargando_ = true;
  categorias_->consulta(ConsultaCategorias(modalidad_));
  cargando_ = false;
  SigueCategoria(false);
}

bool VentanaCalificaciones::teclaEnter(QWidget*) { return false; }

// Callers check hayFila() first, so the key is read when there is a current row.
qint64 VentanaCalificaciones::categoriaActual() const { return categorias_->clave(); }

// Both lower queries run even without a category, bound to -10, so the lists do not simply keep
// the rows of an earlier one. With category key 7, both are bound to 7.
void VentanaCalificaciones::SigueCategoria(bool subcategoriasPorNumero) {
  const qint64 k = categorias_->hayFila() ? categoriaActual() : -10;
  subcategorias_->consulta(ConsultaSubcategorias(modalidad_, subcategoriasPorNumero), {k});
  tipos_->consulta(ConsultaTipos(modalidad_), {k});
}

namespace {
const QString kDefinirApartado = QStringLiteral("Debe definir primero un apartado");
// Ends the option strings given to the editors: "ModifApartado" plus "Lidia" gives
// "ModifApartadoLidia". Changing a piece changes what the editors receive in opcion.
QString sufijo(Modalidad m) { return m == Modalidad::Tienta ? QStringLiteral("Tienta") : QStringLiteral("Lidia"); }
}  // namespace

// opcion must be set before muestraModal, so that the editor already has it when shown. The other
// two editor openers follow the same order.
void VentanaCalificaciones::abreEditorApartado(const QString& opcion) {
  auto* e = new frmCafApartado(this);
  e->opcion = opcion;
  forms::muestraModal(e);
}

void VentanaCalificaciones::abreEditorSubapartado(const QString& opcion) {
  auto* e = new frmCafSubApartado(this);
  e->opcion = opcion;
  forms::muestraModal(e);
}

// The test is for a null string, not an empty one. ModifCalificacion omits orden, so the default
// null skips ponOrden, while an empty but non-null proposal would still be passed on.
void VentanaCalificaciones::abreEditorCalificacion(const QString& opcion, const QString& orden) {
  auto* e = new frmCafCalificaciones(this);
  e->opcion = opcion;
  if (!orden.isNull()) e->ponOrden(orden);
  forms::muestraModal(e);
}

void VentanaCalificaciones::AltaApartado() { abreEditorApartado(QStringLiteral("AltaApartado") + sufijo(modalidad_)); }

// MuestraInformacion is returned from a void method, which shows the message and leaves in one
// statement; the other handlers use the same form.
void VentanaCalificaciones::ModifApartado() {
  if (!categorias_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ningún apartado a Modificar."));
  abreEditorApartado(QStringLiteral("ModifApartado") + sufijo(modalidad_));
}

void VentanaCalificaciones::BajaApartado() {
  if (!categorias_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ningún apartado a Eliminar."));
  elimina(Nivel::Categoria, categorias_, QStringLiteral("Va a eliminar el apartado "));
}

void VentanaCalificaciones::AltaSubapartado() {
  if (!categorias_->hayFila()) return core::MuestraInformacion(kDefinirApartado);
  // In tienta the subcategory list is read again before the editor opens over it.
  if (tienta()) subcategorias_->requery();
  abreEditorSubapartado(QStringLiteral("AltaSubApartado") + sufijo(modalidad_));
}

// Tienta checks for a category first, so an empty catalogue asks for an apartado. Lidia goes
// straight to the subcategory check and reports that there is none to modify.
void VentanaCalificaciones::ModifSubapartado() {
  if (tienta() && !categorias_->hayFila()) return core::MuestraInformacion(kDefinirApartado);
  if (!subcategorias_->hayFila())
    return core::MuestraInformacion(QStringLiteral("No existe ningún subapartado a Modificar."));
  abreEditorSubapartado(QStringLiteral("ModifSubApartado") + sufijo(modalidad_));
}

// Neither modality tests the category here; without one, the message is about the missing
// subapartado.
void VentanaCalificaciones::BajaSubapartado() {
  if (!subcategorias_->hayFila())
    return core::MuestraInformacion(QStringLiteral("No existe ningún subapartado a Eliminar."));
  elimina(Nivel::Subcategoria, subcategorias_, QStringLiteral("Va a eliminar el subapartado "));
}

void VentanaCalificaciones::AltaCalificacion() {
  if (!categorias_->hayFila())
    return core::MuestraInformacion(tienta() ? kDefinirApartado : QStringLiteral("Debe indicar primero un apartado"));
  QString orden;
  // The proposed order is worked out inside Intenta; if that reports failure, the method stops and
  // no editor opens.
  if (!lookup::Intenta([&] { orden = OrdenPropuesto(modalidad_, categoriaActual()); })) return;
  // Tienta rebinds the grade types to the current category before the editor opens.
  if (tienta()) tipos_->consulta(ConsultaTipos(modalidad_), {categoriaActual()});
  abreEditorCalificacion(QStringLiteral("AltaCalif") + sufijo(modalidad_), orden);
}

void VentanaCalificaciones::ModifCalificacion() {
  if (tienta() && !categorias_->hayFila()) return core::MuestraInformacion(kDefinirApartado);
  if (!tipos_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ninguna calificación a Modificar."));
  abreEditorCalificacion(QStringLiteral("ModifCalif") + sufijo(modalidad_));
}

void VentanaCalificaciones::BajaCalificacion() {
  if (tienta() && !categorias_->hayFila()) return core::MuestraInformacion(kDefinirApartado);
  if (!tipos_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ninguna calificación a Eliminar."));
  elimina(Nivel::Tipo, tipos_, QStringLiteral("Va a eliminar la calificación "));
}

// Shared deletion for the three levels. The row's Descripcion completes the warning, as in "Va a
// eliminar el apartado " followed by its text. When EliminaConfirmando returns false, the lists
// are left as they are.
void VentanaCalificaciones::elimina(Nivel n, lookup::Lista* lista, const QString& titulo) {
  // The key is read before the confirmation and captured by value, so the callback that removes
  // dependents works on the row chosen at the start.
  const qint64 clave = lista->clave();
  const Modalidad m = modalidad_;
  if (!lookup::EliminaConfirmando(CatalogoCalificacion(m, n), clave, titulo + lista->texto(QStringLiteral("Descripcion")),
                                  [m, n, clave] { BorraDependientes(m, n, clave); }))
    return;
  // The lower lists are not rebound here after a category goes; that is left to the filaCambiada
  // connection made in the constructor.
  if (n == Nivel::Categoria) categorias_->requery();
  else lista->requery();
}

void VentanaCalificaciones::Salir() { close(); }

// These lines repeat the table in teclaCtrl by hand, so a changed shortcut has to be edited in
// both places.
void VentanaCalificaciones::Ayuda() {
  MuestraAyuda({"Ctrl+A Alta Apartado", "Ctrl+B Baja Apartado", "Ctrl+E Editar Apartado", "Ctrl+N Alta SubApartado",
                "Ctrl+D Baja SubApartado", "Ctrl+U Editar SubApartado", "Ctrl+C Alta Calificación",
                "Ctrl+F Baja Calificación", "Ctrl+R Editar Calificación"});
}

// Returns true when the letter has an action, even if that action merely shows a message, and
// false otherwise. Keys are capitals: 'E' runs ModifApartado, while 'e' or 'Z' gives false.
bool VentanaCalificaciones::teclaCtrl(char letra) {
  using V = VentanaCalificaciones;
  // Built once and shared by all instances, which works because the entries are member pointers,
  // applied to this window when called.
  static const QHash<char, void (V::*)()> teclas{
      {'A', &V::AltaApartado},    {'B', &V::BajaApartado},    {'E', &V::ModifApartado},
      {'N', &V::AltaSubapartado}, {'D', &V::BajaSubapartado}, {'U', &V::ModifSubapartado},
      {'C', &V::AltaCalificacion}, {'F', &V::BajaCalificacion}, {'R', &V::ModifCalificacion}};
  const auto it = teclas.find(letra);
  if (it == teclas.end()) return false;
  (this->*it.value())();
  return true;
}

}  // namespace grading

// The two concrete windows add no behaviour; each fixes the form name and the modality that the
// shared constructor branches on.
frmCalificacionesTienta::frmCalificacionesTienta(QWidget* padre)
    : VentanaCalificaciones("frmCalificacionesTienta", grading::Modalidad::Tienta, padre) {}

frmCalificacionesLidia::frmCalificacionesLidia(QWidget* padre)
    : VentanaCalificaciones("frmCalificacionesLidia", grading::Modalidad::Lidia, padre) {}
