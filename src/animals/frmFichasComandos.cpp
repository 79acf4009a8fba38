// The card's ways to an animal (searches, the ancestors and back, the
// animal another window asks to show) and its commands: the buttons and
// keys that open the rest of the program.
#include "animals/frmFichas.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "animals/ControlesFicha.h"
#include "animals/Fichas.h"
#include "animals/PanelEjemplar.h"
#include "animals/PanelFiltrosFichas.h"
#include "animals/frmAyuda.h"
#include "core/Busquedas.h"
#include "core/Consanguinidad.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Navegacion.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Hoja.h"
#include "ui/PanelConsanguinidad.h"
#include "ui/frmMuestraTexto.h"

using namespace animals;
using namespace animals::ficha;

namespace {

// The last word when an animal cannot be placed, used by cmdEjemplarOriginal_Click and
// PosicionaFichaMostrar once their wider lookups have failed too.
const QString kNoEncontrado = QStringLiteral(
    "No se ha encontrado al ejemplar. Posiblemente pertenezca a otra ganadería o haya sido eliminado.");
const QString kSinEjemplares = QStringLiteral("No tiene ningún ejemplar en el programa");

}  // namespace

// --- searches -----------------------------------------------------------------------

void frmFichas::busca(Criterio criterio) {
  // The search goes outwards in three steps and stops at the first hit: the rows already loaded,
  // LocalizaEjemplar with false, whose text is merely shown, and LocalizaEjemplar with true, whose
  // result can lead to a change of herd.
  Buscado b;
  b.criterio = criterio;
  b.texto = criterio == Criterio::Crotal   ? txtBuscaCrotal_->text()
            : criterio == Criterio::Nombre ? txtBuscaNombre_->text()
                                           : txtBusSexo_->text();
  b.numero = txtBuscaNumero_->text();
  // Crotal and Sexo searches put the list in their own order first, so the row found sits among
  // its neighbours in that order. The rows are rebuilt before BuscaFila runs, because the index it
  // returns counts rows of the current list. A search by name keeps the order in force.
  if (criterio != Criterio::Nombre) {
    ponOrden(criterio == Criterio::Crotal ? Orden::Crotal : Orden::SexoNumero);
    recuerdaFicha();
    reconstruye();
  }
  // Common ending of the paths that stay in this herd: it empties the boxes of the criterion used
  // and refreshes the count and the card. The change of herd skips it, since cambiaGanaderia loads
  // the cards itself.
  auto termina = [&] {
    if (criterio == Criterio::Crotal) txtBuscaCrotal_->clear();
    if (criterio == Criterio::Nombre) txtBuscaNombre_->clear();
    if (criterio == Criterio::Sexo) {
      txtBuscaNumero_->clear();
      txtBusSexo_->clear();
      txtBusSexo_->setFocus();
    }
    cuenta();
    MuestraFichaActual();
  };
  // With no rows loaded the search ends here, without asking LocalizaEjemplar about other places.
  if (listaVacia()) return termina();
  const int fila = BuscaFila(dataFichas(), b);
  if (fila >= 0) {
    seleccionaFila(fila);
    return termina();
  }
  // Goes into the window title between the application's title and the herd's name if the search
  // ends in another herd.
  const QString separador = criterio == Criterio::Sexo ? QStringLiteral(" -  ") : QStringLiteral("     ");
  Localizacion l = LocalizaEjemplar(filtros_->cmbMostrar->currentText(), b, false, orden_, g::idGanaderia);
  if (!l.texto.isEmpty()) {
    core::MuestraInformacion(l.texto);
    // The second BuscaFila takes true as a further argument and may still return a negative index.
    // std::max turns that into a valid row: -1 becomes 0 and the first row is selected.
    seleccionaFila(std::max(0, BuscaFila(dataFichas(), b, true)));
    return termina();
  }
  l = LocalizaEjemplar(filtros_->cmbMostrar->currentText(), b, true, orden_, g::idGanaderia);
  // No text from this call either means nothing to offer, so the list goes to its first row
  // without a message.
  if (l.texto.isEmpty()) {
    seleccionaFila(0);
    return termina();
  }
  if (dlg::dialogos().mensaje({core::kTitulo, l.texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
      dlg::Respuesta::Si) {
    // Both globals must be filled before the call: cambiaGanaderia takes the new herd from
    // idGanaderiaEncontrada, and idFichaMostrar holds the animal that PosicionaFichaMostrar is to
    // look for.
    g::idGanaderiaEncontrada = l.ganaderia;
    g::idFichaMostrar = l.ficha;
    cambiaGanaderia(separador);
    return;
  }
  // On a No the pending request is wiped. Zero stands for no request, so a later
  // PosicionaFichaMostrar returns at once instead of jumping to the animal just refused.
  idFicha = 0;
  g::idGanaderiaEncontrada = 0;
  g::idFichaMostrar = 0;
  termina();
}

void frmFichas::txtBusSexo_Change() {
  // Typing h leaves H in the box and moves the focus on to the number; x brings the message. Empty
  // text does neither, so busca can clear this box without raising the warning.
  const QString t = txtBusSexo_->text();
  if (t.toUpper() == QLatin1String("H") || t.toUpper() == QLatin1String("M")) {
    txtBusSexo_->setText(t.toUpper());
    txtBuscaNumero_->setFocus();
  } else if (!t.isEmpty()) {
    dlg::dialogos().mensaje(
        {core::kTitulo, QStringLiteral("El sexo debe ser H o M."), dlg::Botones::Aceptar, dlg::Icono::Ninguno});
  }
}

// --- ancestors and herd switch ------------------------------------------------------

void frmFichas::cambiaGanaderia(const QString& separador) {
  // Callers set g::idGanaderiaEncontrada beforehand. The herd becomes current before the title and
  // the cards are made, as the title is built from it. The title starts again from
  // tituloAplicacion, so names of earlier herds do not pile up in it.
  g::idGanaderia = g::idGanaderiaEncontrada;
  setWindowTitle(g::tituloAplicacion + separador + core::SacaNombreGanaderiaPorId(g::idGanaderia));
  CargaFichas();
}

void frmFichas::btnAntepasado_Click(int cual) {
  // cual picks the ancestor: 0 father, 1 mother, 2 paternal grandfather, 3 maternal grandfather.
  // It indexes the table directly, so callers must stay within 0 to 3. The ancestor's key is read
  // from the current row, looked for in this herd's list and then, if the user agrees, in the
  // other herds.
  struct A {
    const char* columna;
    const char* falta;
    const char* linea1;
    const char* linea2;
    const char* noEsta;
  };
  // Grandfathers need no second lookup: T_FICHASP.A_Padre is the father of the father, already
  // present in the animal's own row. A new ancestor needs a column that the list's query delivers,
  // and its entry must match the index its button passes.
  static const A antepasados[] = {
      {"T_FICHASP.A_Fichas", "Este ejemplar no tiene padre asignado.",
       "El padre de este ejemplar no se encuentra en esta ganadería, ", "¿desea trabajar con la ganadería del padre?",
       "El padre no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASM.A_Fichas", "Este ejemplar no tiene madre asignada.",
       "La madre de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería de la madre?",
       "La madre no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASP.A_Padre", "Este ejemplar no tiene Abuelo paterno asignado.",
       "El abuelo paterno de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería del abuelo paterno?",
       "El abuelo paterno no se encuentra en ninguna de las ganaderías cargadas en la aplicación."},
      {"T_FICHASM.A_Padre", "Este ejemplar no tiene Abuelo Materno asignado.",
       "El abuelo materno de este ejemplar no se encuentra en esta ganadería, ",
       "¿desea trabajar con la ganadería del abuelo materno?",
       "El abuelo materno no se encuentra en ninguna de las ganaderías cargadas en la aplicación."}};
  const A& a = antepasados[cual];
  if (!listaVacia()) {
    // The starting animal is noted just once per walk. Going from 10 to its father 7 and on to 3
    // leaves idFichaOriginal_ at 10, which is where cmdEjemplarOriginal_Click returns.
    if (idFichaOriginal_ == 0) idFichaOriginal_ = fichaActual();
    idFicha = fichaActual();
  }
  // The state and kinship filters are lifted because they could hide the ancestor. The combo's
  // text and estado_ are two separate records of the same choice and have to be changed together.
  fijaTexto(filtros_->cmbMostrar, QStringLiteral("Todos"));
  estado_ = Estado::Todos;
  quitaParentesco();
  reconstruye();
  if (listaVacia()) {
    cuenta();
    MuestraFichaActual();
    return;
  }
  // The list has just been rebuilt, so the animal must be made current again before campoActual
  // reads its ancestor column; otherwise the key could come from another row.
  posiciona(idFicha);
  const QVariant clave = campoActual(QString::fromLatin1(a.columna));
  // A null key means that no such ancestor is recorded, which is a different case from one
  // recorded but absent from this herd.
  if (clave.isNull()) {
    cuenta();
    MuestraFichaActual();
    core::MuestraInformacion(QString::fromUtf8(a.falta));
    return;
  }
  // The key exists but is not among this herd's rows. The user is asked first, and the wider
  // lookup goes by Criterio::Id, with the key in the last field and the text fields empty.
  if (!posiciona(clave.toInt())) {
    if (core::PreguntaSiNo(QString::fromUtf8(a.linea1) + QStringLiteral("\r\n") + QString::fromUtf8(a.linea2))) {
      const Localizacion l = LocalizaEjemplar(QStringLiteral("Todos"), {Criterio::Id, {}, {}, clave.toInt()}, true,
                                              orden_, g::idGanaderia);
      // Herd 0 is the answer for an animal found in none of the loaded herds; any other value is
      // the herd to switch to.
      if (l.ganaderia != 0) {
        g::idGanaderiaEncontrada = l.ganaderia;
        g::idFichaMostrar = clave.toInt();
        cambiaGanaderia(QStringLiteral("     "));
        return;
      }
      cuenta();
      MuestraFichaActual();
      dlg::dialogos().mensaje(
          {core::kTitulo, QString::fromUtf8(a.noEsta), dlg::Botones::Aceptar, dlg::Icono::Ninguno});
      return;
    }
  }
  // Reached when the ancestor was found in this herd or when the user declined to change herd.
  txtBuscaNumero_->clear();
  cuenta();
  MuestraFichaActual();
}

void frmFichas::cmdEjemplarOriginal_Click() {
  // Zero means that no walk through the ancestors is under way, so there is nothing to return to.
  if (idFichaOriginal_ == 0) return;
  const qint32 original = idFichaOriginal_;
  if (!posiciona(original)) {
    // The first attempt uses the rows as they are. If the animal is not there, the herd's full
    // list is loaded and tried, and after that the other herds are searched by id, this time
    // without asking the user.
    cargaLista(ConsultaFichasTodas(g::idGanaderia));
    fijaTexto(filtros_->cmbMostrar, QStringLiteral("Todos"));
    if (estado_ != Estado::Todos) {
      estado_ = Estado::Todos;
      reconstruye();
    }
    if (!posiciona(original)) {
      const Localizacion l = LocalizaEjemplar(QStringLiteral("Todos"), {Criterio::Id, {}, {}, original}, true,
                                              orden_, g::idGanaderia);
      if (l.ganaderia != 0) {
        g::idGanaderiaEncontrada = l.ganaderia;
        g::idFichaMostrar = original;
        cambiaGanaderia(QStringLiteral("     "));
        // The walk ends here as well, so the next ancestor button starts a new one from the animal
        // shown then.
        idFichaOriginal_ = 0;
        return;
      }
      core::MuestraInformacion(kNoEncontrado);
    }
  }
  // Cleared even after the not-found message, so the button does not keep looking for an animal
  // that is gone.
  idFichaOriginal_ = 0;
  cuenta();
  MuestraFichaActual();
}

void frmFichas::PosicionaFichaMostrar(bool activacion) {
  // g::idFichaMostrar is a request that serves once: 0 means none, and it goes back to 0 at the
  // end whether or not the animal was found. With activacion the sex filter is lifted along with
  // the state filter.
  if (g::idFichaMostrar == 0) return;
  if (!posiciona(g::idFichaMostrar)) {
    cargaLista(ConsultaFichasTodas(g::idGanaderia));
    fijaTexto(filtros_->cmbMostrar, QStringLiteral("Todos"));
    bool cambia = estado_ != Estado::Todos;
    estado_ = Estado::Todos;
    if (activacion) {
      fijaTexto(filtros_->cmbSexo, QStringLiteral("Ambos"));
      cambia = cambia || sexo_ != Sexo::Ambos;
      sexo_ = Sexo::Ambos;
    }
    if (cambia) reconstruye();
    if (!posiciona(g::idFichaMostrar)) core::MuestraInformacion(kNoEncontrado);
  }
  g::idFichaMostrar = 0;
}

// --- commands -----------------------------------------------------------------------

bool frmFichas::abreVentana(const char* nombre, const QString& opcion,
                            std::initializer_list<std::pair<const char*, QVariant>> propiedades) {
  // Common way to open a window by its registered name. The result tells whether the window could
  // be created, not what the user did in it.
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    forms::noDisponible(opcion);
    return false;
  }
  // Values are set before the window is shown so that it can use them from the start. Names are
  // case sensitive, and setProperty turns an undeclared name into a dynamic property instead of
  // failing, so a misspelt one goes unnoticed here.
  for (const auto& [p, v] : propiedades) w->setProperty(p, v);
  forms::muestraModal(w);
  return true;
}

void frmFichas::abreMenu(const char* nombre, const QString& opcion) {
  // Form_Activate is called by hand once the window has been dealt with, and also when it could
  // not be created.
  abreVentana(nombre, opcion);
  Form_Activate();
}

void frmFichas::btnAlta_Click() {
  // The current animal is noted before the window opens and selected again afterwards; a 0 means
  // there was none to return to.
  const qint32 guardada = fichaActual();
  abreVentana("frmAltas", QStringLiteral("Alta"));
  if (guardada) posiciona(guardada);
  Form_Activate();
}

void frmFichas::btnBaja_Click() {
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No ha dado de alta ningún ejemplar"));
    return;
  }
  const qint32 guardada = fichaActual();
  // The animal reaches the window by its property and is also left in idFicha. The local copy is
  // what brings the list back to it, whatever happens to idFicha meanwhile.
  idFicha = guardada;
  abreVentana("frmBajas1", QStringLiteral("Baja"), {{"idFicha", guardada}});
  posiciona(guardada);
  Form_Activate();
}

void frmFichas::btnEditar_Click() {
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana("frmAltaEjemplar", QStringLiteral("Editar"), {{"editar", true}});
  // The flag has to be up before Form_Activate runs. This is the one difference from the double
  // click on the grid, which opens the same window without it.
  bNoCargarGridFicha = true;
  Form_Activate();
}

void frmFichas::gridFichas_DblClick() {
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana("frmAltaEjemplar", QStringLiteral("Editar"), {{"editar", true}});
  Form_Activate();
}

void frmFichas::btnArbol_Click() {
  // A tree left open belongs to an earlier root, so it is closed first, even if the list then
  // turns out to be empty.
  if (QWidget* arbol = forms::busca(QStringLiteral("frmArbol"))) arbol->close();
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No existen ejemplares."));
    return;
  }
  // The same animal becomes the card's current one, the root of the tree and the newest entry of
  // the tree's history, all before frmArbol is created.
  idFicha = g::idFichaRaizArbol = fichaActual();
  g::historialArbol.append(idFicha);
  // Raised before the window exists and lowered again if it cannot be created, so the flag does
  // not announce a tree that is not there.
  ArbolB = true;
  QWidget* w = forms::crea(QStringLiteral("frmArbol"));
  if (!w) {
    ArbolB = false;
    forms::noDisponible(QStringLiteral("Arbol"));
    return;
  }
  // A frmArbol that exposes llenarcampos() as a slot or invokable method is started through it;
  // any other is shown as a modal window. The signature must be spelt exactly so, without spaces,
  // for the meta-object to find it.
  if (w->metaObject()->indexOfMethod("llenarcampos()") >= 0)
    QMetaObject::invokeMethod(w, "llenarcampos");
  else
    forms::muestraModal(w);
  Form_Activate();
}

void frmFichas::btnLotes_Click() { abreMenu("frmLotes", QStringLiteral("Lotes")); }
void frmFichas::btnRegistro_Click() { abreMenu("frmMenuRegistro", QStringLiteral("Libro de registro")); }
void frmFichas::btnInformeRegistro_Click() { abreMenu("frmInfRegistro", QStringLiteral("Contadero")); }
void frmFichas::btnInformes_Click() { abreMenu("frmInformes", QStringLiteral("Informes")); }
void frmFichas::cmdProcesos_Click() { abreMenu("frmProcesos", QStringLiteral("Procesos")); }
void frmFichas::cmdSanidad_Click() { abreMenu("frmSanidad", QStringLiteral("Sanidad")); }
void frmFichas::btnFicheros_Click() { abreMenu("frmAuxiliares", QStringLiteral("Ficheros auxiliares")); }
void frmFichas::cmdUtilidades_Click() { abreMenu("frmUtilidades", QStringLiteral("Utilidades")); }
void frmFichas::cmdFichaTienta2_Click() { abreMenu("frmMuestraFichas", QStringLiteral("Fichas")); }
void frmFichas::cmdOrlisa_Click() {
  // This button runs a hook instead of opening a window, and does nothing while the hook is unset.
  // Database errors are shown here so that they do not escape into Qt's event handling.
  try {
    if (nav::migraResenas) nav::migraResenas(g::rutaBaseDatos);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
void frmFichas::cmdFichaTienta_Click() {
  // Same arrangement as cmdOrlisa_Click, with the nav::reparaBajas hook.
  try {
    if (nav::reparaBajas) nav::reparaBajas(g::rutaBaseDatos);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
void frmFichas::cmdInfoCalidad_Click() { abreMenu("frmMuestraFichasCalidad", QStringLiteral("Informe Calidad")); }
void frmFichas::cmdFichaIndividual_Click() {
  abreMenu("frmMuestraFichasIndividual", QStringLiteral("Ficha Individual"));
}

void frmFichas::cmdEsquema_Click() {
  abreVentana("frmEsquema", QStringLiteral("Esquema"), {{"TiCalificaciones", true}});
  Form_Activate();
}

void frmFichas::cmdMedio_Click(const char* nombre, const QString& opcion, const char* propiedad) {
  // Shared by the photo, video and multimedia buttons. propiedad is the name under which the
  // target window expects the animal: ficha for the first two, idFicha for frmMultimedia.
  if (listaVacia()) {
    core::MuestraInformacion(kSinEjemplares);
    return;
  }
  idFicha = fichaActual();
  abreVentana(nombre, opcion, {{propiedad, idFicha}});
  Form_Activate();
}

void frmFichas::cmdFotos_Click() { cmdMedio_Click("frmFotos", QStringLiteral("Fotos"), "ficha"); }
void frmFichas::cmdVideos_Click() { cmdMedio_Click("frmvideos", QStringLiteral("Videos"), "ficha"); }
void frmFichas::cmdMultimedia_Click() {
  cmdMedio_Click("frmMultimedia", QStringLiteral("Multimedia"), "idFicha");
}

void frmFichas::lidia(bool abreviado) {
  // Without any lidia the user is offered an EXPRESS one, and a No leaves everything as it was.
  // With at least one, abreviado decides between editing the first directly and opening
  // frmAmpliaLidia. For lidias 41 and 52, the short way opens 41.
  if (listaVacia()) return;
  const qint32 id = fichaActual();
  const QVariant ganaderia = campoActual(QStringLiteral("A_Ganaderias"));
  const QVector<qint32> lidias = LidiasFicha(id);
  if (lidias.isEmpty()) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido lidiado. ¿Desea registrar una lidia "
                                                "EXPRESS para introducir puntuaciones?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return;
    abreVentana("frmSelLidia", QStringLiteral("Lidia EXPRESS"), {{"idGanaderia", ganaderia}, {"idFicha", id}});
  } else {
    idFicha = id;
    if (abreviado)
      abreVentana("frmLidiasGrandes3", QStringLiteral("Lidia"),
                  {{"sLlamada", QStringLiteral("frmSelLidia")},
                   {"ficha", id},
                   {"idLidia", lidias.first()},
                   {"opcion", QStringLiteral("Editar")}});
    else
      abreVentana("frmAmpliaLidia", QStringLiteral("Lidia"), {{"idFicha", id}, {"idGanaderia", ganaderia}});
  }
  Form_Activate();
}

// bAbreviado is raised by Ctrl+D for the length of that call; cmdAmpliaLidia_Click passes false
// whatever the flag says.
void frmFichas::btnLidia_Click() { lidia(bAbreviado); }
void frmFichas::cmdAmpliaLidia_Click() { lidia(false); }

void frmFichas::btnTientas_Click() {
  if (listaVacia()) return;
  idFicha = fichaActual();
  // An animal that does not belong to the current herd is passed over without a message, before
  // anything is offered or written.
  if (!FichaEnGanaderia(idFicha, g::idGanaderia)) return;
  if (!TieneTienta(idFicha)) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido tentado. ¿Desea crear una tienta ahora "
                                                "para este ejemplar con los datos en blanco?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return;
    // The blank tienta must be stored before the window opens, because it is opened to modify one.
    // If storing fails, the error is shown and the window stays closed.
    try {
      AnadeTientaEnBlanco(idFicha);
    } catch (const db::Error& e) {
      core::MuestraError(QStringLiteral("No se ha podido crear la tienta: ") + e.mensaje());
      return;
    }
  }
  abreVentana("frmTientasGrandes3", QStringLiteral("Tientas"),
              {{"ficha", idFicha}, {"opcion", QStringLiteral("Modificar")}});
  Form_Activate();
}

void frmFichas::cmdAmpliaTienta_Click(int cual) {
  if (listaVacia()) {
    // cual 1 is quiet on an empty list but then demands an animal of this herd with a tienta.
    // Other values warn about the empty list and open the window without that check.
    if (cual != 1) core::MuestraInformacion(kSinEjemplares);
    return;
  }
  const qint32 id = fichaActual();
  if (cual == 1 && !(FichaEnGanaderia(id, g::idGanaderia) && TieneTienta(id))) {
    core::MuestraInformacion(QStringLiteral("Este ejemplar no ha sido tentado"));
    return;
  }
  idFicha = id;
  abreVentana("frmAmpliaTienta", QStringLiteral("Tienta"), {{"idFicha", id}});
  Form_Activate();
}

void frmFichas::cmdCaracteristicas_Click() {
  if (listaVacia()) return;
  // Characteristics are chosen from a catalogue, so an empty one stops here and sends the user to
  // the auxiliary files.
  if (!HayCatalogoCaracteristicas()) {
    core::MuestraInformacion(QStringLiteral("Debe definir caracteristicas en ficheros auxiliares"));
    return;
  }
  idFicha = fichaActual();
  // CodigoGenealogicoLista receives a function that reads columns of the current row, so the right
  // animal must be current when this list of properties is built.
  abreVentana("frmCaracteristicasTientaAnimal", QStringLiteral("Caracteristicas"),
              {{"ficha", idFicha},
               {"Nombre", core::TextoDeValor(campoActual(QStringLiteral("nombre")))},
               {"CodGenealogico", CodigoGenealogicoLista([this](const QString& c) { return campoActual(c); })}});
  Form_Activate();
}

void frmFichas::cmdConsanguinidad_Click() {
  // cmdSalirConsanguinidad_Click leaves this flag true. It is lowered before a new calculation,
  // which would otherwise begin already cancelled.
  g::bCancelarCalculo = false;
  if (listaVacia()) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    return;
  }
  idFicha = fichaActual();
  // The panel is opened before the calculation because the calculation is handed the panel to work
  // with; the final text is put in when it returns.
  panel_->abre(datos_->etiqueta("lblNombre")->text());
  const QString resultado = genealogy::CalculaConsanguinidad(idFicha, panel_);
  panel_->ponResultado(resultado);
}

void frmFichas::cmdSalirConsanguinidad_Click() {
  g::bCancelarCalculo = true;
  panel_->cierra();
}

void frmFichas::cmdObservaciones_Click() {
  if (listaVacia()) return;
  const std::optional<QString> texto = ObservacionesFicha(fichaActual());
  // No value means there are no observations to show, and the command ends silently.
  if (!texto) return;
  // Set before the window opens, so that it is already in place when the card is activated again.
  bNoCargarTrasObservaciones_ = true;
  auto* v = new frmMuestraTexto(this);
  // The window deletes itself on closing, so v must not be used after muestraModal.
  v->setAttribute(Qt::WA_DeleteOnClose);
  v->setTexto(QStringLiteral("Observaciones Ejemplar"));
  v->txtTexto()->setPlainText(*texto);
  v->txtTexto()->setReadOnly(true);
  forms::muestraModal(v);
  Form_Activate();
}

void frmFichas::cmdAyuda_Click() {
  // The cast gives null both when the window cannot be created and when it is not a frmAyuda;
  // Ayuda(i) needs the real type.
  auto* w = qobject_cast<frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
  if (!w) {
    forms::noDisponible(QStringLiteral("Ayuda"));
    return;
  }
  const QStringList lineas = LineasAyuda();
  // Line i goes to label i, so the help window must have at least as many labels as LineasAyuda
  // returns lines.
  for (int i = 0; i < lineas.size(); ++i) w->Ayuda(i)->setText(lineas[i]);
  forms::muestraModal(w);
  Form_Activate();
}

void frmFichas::cmdBarra_Click() {
  // there is no taskbar to hide here; the state still follows the presses
  g::estadoBarraTareas = !g::estadoBarraTareas;
}

void frmFichas::cmdGremia_Click() {
  const QUrl base(direccionGremia());
  // The address must be https and name a host before the web key is added to it. An unset variable
  // gives an empty address, which fails this test and is reported as not available.
  if (base.scheme() != QLatin1String("https") || base.host().isEmpty()) {
    forms::noDisponible(QStringLiteral("Rgremia@"));
    return;
  }
  abreDireccion(DireccionGremia(direccionGremia(), core::DameClaveWeb(false)));
}

void frmFichas::lblActualizarTorvela_Click() {
  const QString web = direccionProducto();
  if (web.isEmpty()) {
    forms::noDisponible(QStringLiteral("ACTUALIZAR Ferrumba"));
    return;
  }
  // The path brings its own leading slash, so the configured address should come without a
  // trailing one.
  abreDireccion(web + QStringLiteral("/INDEX.ASP?ID=12"));
}

void frmFichas::imgExportarExcel_Click() {
  // The export takes the card's present filter and herd, so the sheet follows what the user has
  // chosen on screen.
  const Consulta c = ConsultaExportacion(filtro(), g::idGanaderia);
  hoja::ExportaConsultaExcel(core::bd(), c.sql, c.params);
}

void frmFichas::btnSalir_Click() { close(); }

// --- keys -------------------------------------------------------------------------

bool frmFichas::teclaPulsada(QKeyEvent* e) {
  // taken here: the control under it, or the card after the window opened
  // by it closes, does not act on it again
  if (e->key() == Qt::Key_F2) return cmdAyuda_Click(), true;
  // Tests the Ctrl bit alone, so Ctrl+Shift+N works like Ctrl+N. In the cases below, the comma
  // runs the command and then returns true, which marks the key as used.
  if (!(e->modifiers() & Qt::ControlModifier)) return false;
  switch (e->key()) {
    case Qt::Key_A: return btnArbol_Click(), true;
    case Qt::Key_B: return btnRegistro_Click(), true;
    case Qt::Key_C: return cmdConsanguinidad_Click(), true;
    case Qt::Key_D:
      // Raised just around the call, so that btnLidia_Click takes the short way now while a later
      // click on the button takes the normal one.
      bAbreviado = true;
      btnLidia_Click();
      bAbreviado = false;
      return true;
    case Qt::Key_E: return btnEditar_Click(), true;
    case Qt::Key_F: return btnFicheros_Click(), true;
    case Qt::Key_I: return btnInformes_Click(), true;
    case Qt::Key_L: return btnLotes_Click(), true;
    case Qt::Key_N: return btnAlta_Click(), true;
    case Qt::Key_O: return cmdObservaciones_Click(), true;
    case Qt::Key_P: return cmdProcesos_Click(), true;
    case Qt::Key_R: return cmdCaracteristicas_Click(), true;
    case Qt::Key_S: return cmdSanidad_Click(), true;
    case Qt::Key_T: return btnTientas_Click(), true;
    case Qt::Key_U: return cmdUtilidades_Click(), true;
    case Qt::Key_X: return btnBaja_Click(), true;
    default: return false;
  }
}

QString frmFichas::direccionGremia() {
  // Read from the environment at each call; an unset variable gives an empty string, which the
  // callers treat as not available.
  return qEnvironmentVariable("FERRUMBA_WEB_GREMIA");
}

QString frmFichas::direccionProducto() { return qEnvironmentVariable("FERRUMBA_WEB_PRODUCTO"); }
