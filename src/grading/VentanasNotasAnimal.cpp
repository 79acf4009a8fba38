/*
 * Shows and edits one animal's item scores for either Sistema, with a list window that adds,
 * changes and deletes, and an editor that saves one score. The list hands the animal, the mode and
 * the current row's values to the editor as dynamic properties, which must be set before the
 * editor is shown because its load step reads them. When saving a change, the editor finds the
 * list window by name and takes the key of the row selected there. On closing or hiding, the list
 * refreshes the animal's summary a single time.
 */
#include "grading/VentanasNotasAnimal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "core/Puntuaciones.h"
#include "grading/ResultadosAnimal.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"

namespace grading {

namespace {
QString nombreEditor(Sistema s) {
  return s == Sistema::Lidia ? QStringLiteral("frmModifPuntuacionLidia") : QStringLiteral("frmModifPuntuacionTienta");
}
// The editor looks the list window up by this string, so it has to stay equal to the name that the
// matching subclass constructor passes at the end of the file.
QString nombreLista(Sistema s) {
  return s == Sistema::Lidia ? QStringLiteral("frmPuntuacionesLidiaAnimal")
                             : QStringLiteral("frmPuntuacionesTientaAnimal");
}
}  // namespace

// ---- The list

ListaNotasAnimal::ListaNotasAnimal(const char* nombre, Sistema s, QWidget* padre) : Ventana(nombre, padre), sistema_(s) {
  // Modif_Click and Baja_Click ask texto() for a column by the second string of a pair, so a
  // rename here must be carried over there.
  lista_ = new lookup::Lista(s == Sistema::Lidia ? "gridPuntuaciones" : "gridPuntuaciones2",
                             {{"APARTADO", "Apartado"}, {"PUNTUACION", "Puntuacion"}},
                             QStringLiteral("A_Notas_Calificaciones"), this);
  lista_->setObjectName(QStringLiteral("dynT_Notas_Tienta"));
  auto* alta = boton("txtAltaPuntuacionTienta", QStringLiteral("Alta"));
  auto* modif = boton("txtModifPuntuacionTienta", QStringLiteral("Modif."));
  auto* baja = boton("txtBajaPuntuacionTienta", QStringLiteral("Baja"));
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(alta, &QPushButton::clicked, this, &ListaNotasAnimal::Alta_Click);
  connect(modif, &QPushButton::clicked, this, &ListaNotasAnimal::Modif_Click);
  connect(baja, &QPushButton::clicked, this, &ListaNotasAnimal::Baja_Click);
  connect(salir, &QPushButton::clicked, this, &ListaNotasAnimal::btnSalir_Click);
  auto* titulo = etiqueta(s == Sistema::Lidia ? QStringLiteral("Puntuaciones Lidia") : QStringLiteral("Puntuaciones Tienta"));
  QFont f = titulo->font();
  // The title grows relative to the label's own font, so 9 points become 13.
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titulo->setFont(f);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(titulo, 1);
  cabecera->addWidget(salir, 0, Qt::AlignTop);
  auto* botones = new QVBoxLayout;
  for (QPushButton* b : {alta, modif, baja}) botones->addWidget(b);
  botones->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(lista_->grid(), 1);
  cuerpo->addLayout(botones);
  // Installing the root layout on the window gives it ownership of the widgets held in the nested
  // layouts, which were created without a parent.
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(cuerpo, 1);
  if (s == Sistema::Lidia)
    dimensiona(2, 2);
  else
    dimensiona(1, 1);
}

void ListaNotasAnimal::Form_Load() { recarga(); }

// Reads the animal from the idFicha property on each call, so a reload follows the property if it
// has been set again.
void ListaNotasAnimal::recarga() {
  lookup::Intenta([&] { lista_->consulta(ConsultaNotasAnimal(sistema_), {ficha()}); });
}

void ListaNotasAnimal::changeEvent(QEvent* e) {
  // Qt sends ActivationChange both when a window gains focus and when it loses it. The
  // isActiveWindow() test keeps the gain only, so scores saved in another window appear on return
  // without a second query on leaving.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) recarga();
  Ventana::changeEvent(e);
}

// Opens the editor for a new score or for the current row, then reloads the list. Everything the
// editor needs travels as properties, and those must be in place before muestraModal.
void ListaNotasAnimal::abreEditor(bool modificar) {
  QWidget* w = forms::crea(nombreEditor(sistema_));
  if (!w) return forms::noDisponible(QStringLiteral("Puntuaciones"));
  // The names differ by one letter: this window holds the animal in idFicha, while the editor
  // reads idFichas when it saves.
  w->setProperty("idFichas", ficha());
  w->setProperty("opcion", modificar ? QStringLiteral("Modificar") : QStringLiteral("Alta"));
  if (modificar) {
    w->setProperty("apartado", lista_->texto(QStringLiteral("Apartado")));
    w->setProperty("Puntuacion", lista_->texto(QStringLiteral("Puntuacion")));
    // The key columns depend on the Sistema, so their names come from Tablas. The editor's load
    // step copies idCategorias to CodApartado and idPuntuacionesTienta to CodPuntuacion.
    w->setProperty("idCategorias", lista_->valor(Tablas(sistema_).itemEnNota).toLongLong());
    w->setProperty("idPuntuacionesTienta", lista_->valor(Tablas(sistema_).claveValor).toLongLong());
  }
  forms::muestraModal(w);
  // Taken before the reload so that the same score can be selected again afterwards. A negative
  // key means there is nothing to go back to.
  const qint64 actual = lista_->clave();
  recarga();
  if (actual >= 0) lista_->posicionaClave(actual);
}

void ListaNotasAnimal::Alta_Click() { abreEditor(false); }

// Needs a current row, because abreEditor(true) reads its texts and keys from it.
void ListaNotasAnimal::Modif_Click() {
  if (lista_->cuenta() == 0 || !lista_->hayFila())
    return core::MuestraInformacion(QStringLiteral("No hay registros que editar"));
  abreEditor(true);
}

// Asks for confirmation naming the item of the current row, then deletes by that row's key
// together with the animal.
void ListaNotasAnimal::Baja_Click() {
  if (lista_->cuenta() == 0 || !lista_->hayFila())
    return core::MuestraInformacion(QStringLiteral("No ha insertado ninguna puntuación todavía"));
  if (!lookup::PreguntaSinIcono(QStringLiteral("¿Esta seguro que desea eliminar ") +
                                lista_->texto(QStringLiteral("Apartado")) + QStringLiteral("?")))
    return;
  const qint64 clave = lista_->clave();
  lookup::Intenta([&] { EliminaNota(sistema_, clave, ficha()); });
  // Runs whether or not the deletion succeeded, so the grid shows what is stored.
  recarga();
}

void ListaNotasAnimal::btnSalir_Click() { close(); }

// Called from both the close and the hide handlers. The flag is raised before the work starts, so
// the hide that follows a close does not repeat it, and neither does a failed attempt.
void ListaNotasAnimal::actualizaResumen() {
  if (resumido_) return;
  resumido_ = true;
  lookup::Intenta([&] { core::ActualizaPuntuacionFicha(ficha()); });
}

void ListaNotasAnimal::closeEvent(QCloseEvent* e) {
  actualizaResumen();
  Ventana::closeEvent(e);
}

// Covers a window that is hidden without being closed, for which no close event arrives.
void ListaNotasAnimal::hideEvent(QHideEvent* e) {
  actualizaResumen();
  Ventana::hideEvent(e);
}

// ---- The editor

EditorNotaAnimal::EditorNotaAnimal(const char* nombre, Sistema s, QWidget* padre) : Ventana(nombre, padre), sistema_(s) {
  txtApartado_ = caja("txtApartado");
  txtPuntuacion_ = caja("txtPuntuacion");
  // Both boxes are read-only so that their texts change through code alone and cannot drift by
  // typing from the keys in CodApartado and CodPuntuacion.
  txtApartado_->setReadOnly(true);
  txtPuntuacion_->setReadOnly(true);
  auto* btnAyudaMacho = boton("btnAyudaMacho", QStringLiteral("..."));
  auto* Command1 = boton("Command1", QStringLiteral("..."));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  connect(btnAyudaMacho, &QPushButton::clicked, this, &EditorNotaAnimal::btnAyudaMacho_Click);
  connect(Command1, &QPushButton::clicked, this, &EditorNotaAnimal::Command1_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &EditorNotaAnimal::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &EditorNotaAnimal::cmdExit_Click);
  auto* titulo = etiqueta(s == Sistema::Lidia ? QStringLiteral("Puntuaciones Lidia")
                                              : QStringLiteral("Modificar puntuación Tienta"));
  QFont f = titulo->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titulo->setFont(f);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(etiqueta(QStringLiteral("Apartado")), 0, 0);
  rejilla->addWidget(txtApartado_, 0, 1);
  rejilla->addWidget(btnAyudaMacho, 0, 2);
  rejilla->addWidget(etiqueta(QStringLiteral("Punt")), 1, 0);
  rejilla->addWidget(txtPuntuacion_, 1, 1);
  rejilla->addWidget(Command1, 1, 2);
  rejilla->setColumnStretch(1, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdExit);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(titulo, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(rejilla);
  raiz->addStretch();
  raiz->addLayout(pie);
  if (s == Sistema::Lidia)
    dimensiona(2, 2);
  else
    dimensiona(1, 1);
}

// Copies the caller's values into the working properties CodApartado and CodPuntuacion. Modes
// other than "Modificar", such as "Alta" and "ModificarTotal", start with both keys at 0.
void EditorNotaAnimal::Form_Load() {
  if (property("opcion").toString() == QLatin1String("Modificar")) {
    setProperty("CodPuntuacion", property("idPuntuacionesTienta").toLongLong());
    setProperty("CodApartado", property("idCategorias").toLongLong());
    txtApartado_->setText(property("apartado").toString());
    txtPuntuacion_->setText(property("Puntuacion").toString());
  } else {
    setProperty("CodApartado", 0);
    setProperty("CodPuntuacion", 0);
  }
  // Raised last: until then event() only records the item, so the assignments above do not wipe
  // the value just loaded.
  cargado_ = true;
}

// Setting a dynamic property sends this event at once, which is how the window notices a newly
// chosen item.
bool EditorNotaAnimal::event(QEvent* e) {
  // Another item chosen: the value chosen before is not one of its values.
  if (e->type() == QEvent::DynamicPropertyChange && cargado_ &&
      static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "CodApartado") {
    const QVariant nuevo = property("CodApartado");
    // Choosing the same item again keeps the value. Going from item 3 to item 5 clears the text
    // and sets CodPuntuacion to 0, so a value has to be chosen again.
    if (nuevo != property("apartadoPrevio")) {
      txtPuntuacion_->clear();
      setProperty("CodPuntuacion", 0);
    }
    // This assignment raises a property event of its own, but under another name, so it does not
    // come back into this branch.
    setProperty("apartadoPrevio", nuevo);
  } else if (e->type() == QEvent::DynamicPropertyChange &&
             static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "CodApartado") {
    // During loading the item is only remembered, as the base for the first comparison later.
    setProperty("apartadoPrevio", property("CodApartado"));
  }
  return Ventana::event(e);
}

void EditorNotaAnimal::btnAyudaMacho_Click() {
  QWidget* w = forms::crea(sistema_ == Sistema::Lidia ? QStringLiteral("frmListaPuntuacionLidia")
                                                      : QStringLiteral("frmListaPuntuacionTienta"));
  if (!w) return forms::noDisponible(QStringLiteral("Apartados de puntuación"));
  forms::muestraModal(w);
}

void EditorNotaAnimal::Command1_Click() {
  QWidget* w = forms::crea(sistema_ == Sistema::Lidia ? QStringLiteral("frmLstT_Puntuaciones_lidia")
                                                      : QStringLiteral("frmLstT_Puntuaciones_Tienta"));
  if (!w) return forms::noDisponible(QStringLiteral("Puntuaciones"));
  forms::muestraModal(w);
}

// Gives the key of the score to overwrite, or -1 when neither source has one.
qint64 EditorNotaAnimal::claveAModificar() const {
  // The row selected in the list window behind; without one, the row the
  // caller named.
  if (auto* l = dynamic_cast<ListaNotasAnimal*>(forms::busca(nombreLista(sistema_))); l && l->lista()->hayFila())
    return l->lista()->clave();
  // An unset property would convert to 0, which looks like a key, hence the explicit test that
  // yields -1.
  const QVariant k = property("idNota");
  return k.isValid() && !k.isNull() ? k.toLongLong() : -1;
}

// Checks that both texts are present, that the value belongs to the item and that a row is known,
// in that order, and only then writes. Each failed check returns with the window open and the
// choices intact.
void EditorNotaAnimal::cmdAceptar_Click() {
  if (txtApartado_->text().isEmpty() || txtPuntuacion_->text().isEmpty())
    return core::MuestraInformacion(QStringLiteral("Debe indicar un apartado y una puntuación"));
  NotaElegida n{txtApartado_->text(), txtPuntuacion_->text(), property("CodApartado").toLongLong(),
                property("CodPuntuacion").toLongLong()};
  const QString opcion = property("opcion").toString();
  const qint32 ficha = property("idFichas").toInt();
  bool valido = true;
  // A failed query and a negative answer are kept apart: the first returns here, the second gets
  // its own message below.
  if (!lookup::Intenta([&] { valido = ValorDelItem(sistema_, n.valor, n.item); })) return;
  if (!valido)
    return core::MuestraInformacion(
        QStringLiteral("La puntuación elegida no pertenece al apartado. Elija de nuevo la puntuación."));
  qint64 clave = -1;
  if (opcion == QLatin1String("Modificar")) clave = claveAModificar();
  // In this mode idPuntuacionesTienta carries the key of the score row itself, whereas under
  // "Modificar" the list fills it with the key of the value.
  if (opcion == QLatin1String("ModificarTotal")) clave = property("idPuntuacionesTienta").toLongLong();
  const bool modifica = opcion == QLatin1String("Modificar") || opcion == QLatin1String("ModificarTotal");
  if (modifica && clave < 0) return core::MuestraInformacion(QStringLiteral("No hay registros que editar"));
  if (!lookup::Intenta([&] {
        if (modifica)
          ModificaNota(sistema_, clave, ficha, n);
        else
          AnadeNota(sistema_, ficha, n);
      }))
    return;
  // Tells the tienta window that scores changed, through the shared flag and, if that window is
  // open, through its Activo property. A plain "Modificar" does not signal.
  if (sistema_ == Sistema::Tienta && (opcion == QLatin1String("Alta") || opcion == QLatin1String("ModificarTotal"))) {
    TientasGrandeActivo = true;
    if (QWidget* t = forms::busca(QStringLiteral("frmTientasGrande"))) t->setProperty("Activo", true);
  }
  // Declining closes the editor. Accepting empties only the texts, so the mode and the animal stay
  // set for the next score.
  if (!lookup::PreguntaSinIcono(QStringLiteral("¿Deseña añadir otra puntuacion?"))) return (void)close();
  txtApartado_->clear();
  txtPuntuacion_->clear();
}

void EditorNotaAnimal::cmdExit_Click() { close(); }

}  // namespace grading

using grading::Sistema;

frmPuntuacionesTientaAnimal::frmPuntuacionesTientaAnimal(QWidget* padre)
    : ListaNotasAnimal("frmPuntuacionesTientaAnimal", Sistema::Tienta, padre) {}
frmPuntuacionesLidiaAnimal::frmPuntuacionesLidiaAnimal(QWidget* padre)
    : ListaNotasAnimal("frmPuntuacionesLidiaAnimal", Sistema::Lidia, padre) {}
frmModifPuntuacionTienta::frmModifPuntuacionTienta(QWidget* padre)
    : EditorNotaAnimal("frmModifPuntuacionTienta", Sistema::Tienta, padre) {}
frmModifPuntuacionLidia::frmModifPuntuacionLidia(QWidget* padre)
    : EditorNotaAnimal("frmModifPuntuacionLidia", Sistema::Lidia, padre) {}
