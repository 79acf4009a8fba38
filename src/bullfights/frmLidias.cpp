/*
 * Browses bullfights and the bulls of the selected one, with tabs for the details. Form_Load
 * queries the bullfights; a change of row there runs cambiaLidia, which queries the bulls, and a
 * change of bull runs cambiaToro, which fills the labels and keeps the photo file in foto_. Labels
 * are reached by object name, so the names given in the constructor must match those used by the
 * methods that fill them. The commands open other windows by name and hand them keys as properties
 * before showing them.
 */
#include "bullfights/frmLidias.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/Paneles.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "ui/OrdenTabulador.h"
#include "ui/frmMuestraTexto.h"

using lookup::ColumnaLista;
using lookup::Lista;
namespace bf = bullfights;
namespace pn = bullfights::paneles;

frmLidias::frmLidias(QWidget* padre) : Ventana("frmLidias", padre) {
  // Each entry pairs a caption with the query field shown under it, and the Casilla type marks a
  // yes/no column. The name after the columns is the key field, the one behind clave().
  lidias_ = new Lista("gridLidias",
                      {{"F. Lidia", "FechaLidia"},
                       {"F. Contrato", "FechaContrato"},
                       {"Plaza", "Plaza"},
                       {"Representante", "Representante"},
                       {"Empresario", "Empresario"},
                       {"Pesetas", "PrecioPesetas"},
                       {"Euros", "PrecioEuros"},
                       {"Pd", "Pendiente", ColumnaLista::Tipo::Casilla}},
                      "A_Lidias", this);
  toros_ = new Lista("gridToros",
                     {{"Sigla", "Sigla"},
                      {"Gmo.", "Guarismo"},
                      {"Sx", "Sexo"},
                      {"Numero", "Numero"},
                      {"Nombre", "Nombre"},
                      {"Or.", "OrdenSalida"},
                      {"Ind.", "Indultado", ColumnaLista::Tipo::Casilla}},
                     "A_Toros_Lidia", this);
  bullfights::paneles::MideSoloPrimerasFilas(*lidias_);
  auto* comandos = new QVBoxLayout;
  // One row per button: object name, caption and slot. A further command needs only a new row
  // here, since the loop creates, connects and places it.
  const struct {
    const char* nombre;
    const char* texto;
    void (frmLidias::*slot)();
  } botones[] = {{"cmdAnadir", "Anadir", &frmLidias::cmdAnadir_Click},
                 {"cmdModificar", "Modificar", &frmLidias::cmdModificar_Click},
                 {"cmdEliminar", "Eliminar", &frmLidias::cmdEliminar_Click}};
  for (const auto& b : botones) {
    auto* w = boton(b.nombre, QString::fromUtf8(b.texto));
    connect(w, &QPushButton::clicked, this, b.slot);
    comandos->addWidget(w);
  }
  comandos->addStretch();
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  comandos->addWidget(cmdExit);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(lidias_->grid(), 1);
  arriba->addLayout(comandos);

  auto* tb = new QTabWidget(this);
  tb->setObjectName(QStringLiteral("tbLidias"));
  // "Toros"
  auto* toros = new QWidget;
  auto* pane = new QFormLayout;
  // Makes a value label with a button at its right, for values that can be opened in a window of
  // their own. Inside the lambda the parameter etiqueta hides the member function of that name, so
  // the function cannot be called there.
  const auto conBoton = [&](const char* etiqueta, const char* nombre, const char* texto, void (frmLidias::*slot)()) {
    auto* h = new QHBoxLayout;
    h->addWidget(pn::valor(toros, QString::fromLatin1(etiqueta)), 1);
    auto* b = boton(nombre, QString::fromLatin1(texto));
    connect(b, &QPushButton::clicked, this, slot);
    h->addWidget(b);
    return h;
  };
  pane->addRow(QStringLiteral("Torero"), conBoton("lblTorero", "cmdVerTorero", "...", &frmLidias::cmdVerTorero_Click));
  pane->addRow(QStringLiteral("Trofeo Matador"), pn::valor(toros, QStringLiteral("lblTrofeoMatador")));
  pane->addRow(QStringLiteral("Trofeo Toro"), pn::valor(toros, QStringLiteral("lblTrofeoToro")));
  pane->addRow(QStringLiteral("Observaciones Toro"),
               conBoton("lblObservacionesToro", "cmdObserToro", "ObserToro", &frmLidias::cmdObserToro_Click));
  // Both remark buttons lead to cmdObserToro_Click, because the window it opens is chosen by the
  // bull and not by the remark.
  pane->addRow(QStringLiteral("Observaciones Matador"), conBoton("lblObservacionesMatador", "cmdObservMatador",
                                                                 "ObservMatador", &frmLidias::cmdObserToro_Click));
  pane->addRow(QStringLiteral("Video"), pn::valor(toros, QStringLiteral("lblcVideo")));
  auto* totales = new QFormLayout;
  totales->addRow(QStringLiteral("Total Peso Vivo"), pn::valor(toros, QStringLiteral("lblTotalPesoVivo")));
  totales->addRow(QStringLiteral("Total Peso Canal"), pn::valor(toros, QStringLiteral("lblTotalPesoCanal")));
  totales->addRow(QStringLiteral("Total Euros"), pn::valor(toros, QStringLiteral("lblTotalEuros")));
  auto* grupoTotales = new QGroupBox(QStringLiteral("Totales de la lidia"));
  grupoTotales->setLayout(totales);
  auto* btnAjustar = boton("btnAjustar", QStringLiteral("Ajustar"));
  connect(btnAjustar, &QPushButton::clicked, this, &frmLidias::btnAjustar_Click);
  auto* ajustar = new QHBoxLayout;
  ajustar->addWidget(btnAjustar);
  ajustar->addWidget(etiqueta(QStringLiteral("Ajustar precio Total en función de precios de Toros")), 1);
  auto* marco = new QGroupBox(QStringLiteral("Toros"));
  auto* hb = new QHBoxLayout(marco);
  const struct {
    const char* nombre;
    const char* texto;
    void (frmLidias::*slot)();
  } bt[] = {{"btnAnadirToro", "AnadirToro", &frmLidias::btnAnadirToro_Click},
            {"btnModificarToro", "ModificarToro", &frmLidias::btnModificarToro_Click},
            {"btnEliminarToro", "EliminarToro", &frmLidias::btnEliminarToro_Click}};
  for (const auto& b : bt) {
    auto* w = boton(b.nombre, QString::fromLatin1(b.texto));
    connect(w, &QPushButton::clicked, this, b.slot);
    hb->addWidget(w);
  }
  auto* derecha = new QVBoxLayout;
  derecha->addLayout(pane);
  derecha->addWidget(grupoTotales);
  derecha->addLayout(ajustar);
  derecha->addWidget(marco);
  derecha->addStretch();
  auto* hToros = new QHBoxLayout(toros);
  hToros->addWidget(toros_->grid(), 3);
  hToros->addLayout(derecha, 2);
  tb->addTab(toros, QStringLiteral("Toros"));
  tb->addTab(pn::PaginaDatos(&chPendiente_), QStringLiteral("Datos"));
  // PaginaEjemplar writes the button it creates into vd3, so the connection has to come after the
  // call; before it the pointer is still null.
  QPushButton* vd3 = nullptr;
  tb->addTab(pn::PaginaEjemplar(&Imagen_, &vd3), QStringLiteral("Datos del Ejemplar"));
  connect(vd3, &QPushButton::clicked, this, &frmLidias::vd3Panatalla_Click);
  tb->addTab(pn::PaginaGenealogia(), QStringLiteral("Genealogia"));

  auto* v = new QVBoxLayout(this);
  v->addWidget(logo());
  v->addLayout(arriba, 2);
  v->addWidget(tb, 3);
  // The row handlers are connected once the tabs exist, because they write into labels that are
  // looked up by name. Form_Load runs the first query later, so its row change finds both the
  // connections and the labels in place.
  connect(lidias_, &Lista::filaCambiada, this, &frmLidias::cambiaLidia);
  connect(toros_, &Lista::filaCambiada, this, &frmLidias::cambiaToro);
  dimensiona(1, 1);
  // Comes last so that the widgets created above are already in their layouts when the tab order
  // is worked out.
  ui::OrdenaTabulador(this);
}

// Runs the query that starts the chain. modo and idFicha select what is listed, so whoever opens
// the window must set them before it loads; setting them later does not change the list by itself.
void frmLidias::Form_Load() {
  db::Params p;
  // ConsultaLidias returns the text and fills p with its values, so it is called in a statement of
  // its own, before consulta receives both.
  const QString sql = bf::ConsultaLidias(modo, idFicha, g::idGanaderia, bf::Orden::Defecto, p);
  lidias_->consulta(sql, p);
  lidias_->grid()->setFocus();
}

// Escape closes the window and stops here; other keys go on to the base class.
void frmLidias::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  Ventana::keyPressEvent(e);
}

// Entry point of ListaLidias: reads the list again and goes to the given bullfight. It builds no
// new query, so the selection made in Form_Load stays in force.
void frmLidias::muestraLidia(qint64 idLidia) { lidias_->requeryEn(idLidia); }

void frmLidias::cambiaLidia() {
  db::Params p;
  // With no bullfight selected the query still runs, with -3 in place of a key, so the bulls of
  // the previous bullfight are replaced instead of left on screen.
  const QString sql = bf::ConsultaToros(lidias_->hayFila() ? lidias_->clave() : -3, p, 2, 4);
  toros_->consulta(sql, p);
  if (lidias_->hayFila())
    pn::MuestraDatosLidia(this, *lidias_);
  else
    pn::LimpiaDatosLidia(this);
}

void frmLidias::cambiaToro() {
  static const char* const toro[] = {"lblTorero", "lblTrofeoMatador", "lblTrofeoToro", "lblcVideo",
                                     "lblObservacionesToro", "lblObservacionesMatador"};
  if (!toros_->hayFila()) {
    pn::LimpiaDatosEjemplar(this);
    // foto_ is emptied together with the labels, so it does not go on naming the photo of a bull
    // that is no longer selected.
    foto_.clear();
    for (const char* n : {"lblTotalPesoVivo", "lblTotalPesoCanal", "lblTotalEuros"})
      pn::pon(this, QString::fromLatin1(n), QStringLiteral("0"));
    for (const char* n : toro) pn::pon(this, QString::fromLatin1(n), QString());
    return;
  }
  foto_ = pn::MuestraDatosEjemplar(this, *toros_);
  // The totals belong to the whole bullfight, not to the bull, yet they are worked out at each
  // change of bull. A bull row implies a selected bullfight, so clave() is valid here.
  const bf::Totales t = bf::TotalesLidia(lidias_->clave());
  pn::pon(this, "lblTotalPesoVivo", core::TextoDeValor(t.pesoVivo));
  pn::pon(this, "lblTotalPesoCanal", core::TextoDeValor(t.pesoCanal));
  pn::pon(this, "lblTotalEuros", core::TextoDeValor(t.euros));
  // Each remark under its own caption.
  const char* const campos[] = {nullptr, "TrofeoMatador", "TrofeoToro", "cVideo", "ObservacionesA", "ObservacionesT"};
  pn::pon(this, "lblTorero", bf::DameNombreTorero(bf::ClaveDe(toros_->valor(QStringLiteral("A_Toreros")))));
  // toro and campos run in parallel: index 4 puts ObservacionesA into lblObservacionesToro and
  // index 5 puts ObservacionesT into lblObservacionesMatador. Index 0 has no field because the
  // torero is stored as a key and its name was looked up just above, so the loop starts at 1.
  for (int i = 1; i < 6; ++i) pn::pon(this, QString::fromLatin1(toro[i]), toros_->texto(QString::fromLatin1(campos[i])));
}

void frmLidias::cmdAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirLidia"));
  // -1 stands where cmdModificar_Click passes the key of an existing bullfight. It must be set
  // before the window is shown. The list is not read again here; muestraLidia is the way in for
  // that.
  w->setProperty("VL_A_Lidias", -1);
  forms::muestraModal(w);
}

void frmLidias::cmdModificar_Click() {
  // Without a bullfight there is nothing to change.
  if (!lidias_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay lidias disponibles"));
  QWidget* w = forms::crea(QStringLiteral("frmAnadirLidia"));
  w->setProperty("VL_A_Lidias", lidias_->clave());
  forms::muestraModal(w);
}

void frmLidias::cmdEliminar_Click() { pn::EliminaLidiaDeLista(*lidias_); }

void frmLidias::btnEliminarToro_Click() { pn::EliminaToroDeLista(*toros_); }

void frmLidias::btnAjustar_Click() {
  // Without bulls there are no prices to add up, so the method ends before asking for
  // confirmation.
  if (!toros_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay toros en esta lidia"));
  if (!core::PreguntaSiNo(QStringLiteral("Se procederá a recalcular los totales en pesetas y euros de la lidia, \r\n"
                                         " en función de la suma de los valores introducidos a cada toro \r\n"
                                         "¿Desea realizar este cambio?")))
    return;
  // The key is kept before the update because the list is read again afterwards and has to return
  // to this same bullfight. That happens after a database error too, so the screen shows what is
  // stored.
  const qint64 id = lidias_->clave();
  try {
    bf::AjustaPrecioLidia(id);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  muestraLidia(id);
}

void frmLidias::btnAnadirToro_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirToroLidia"));
  // crea gives null when the window is not available; the user is told and the bull list is left
  // as it was.
  if (!w) return forms::noDisponible(QStringLiteral("Añadir toro"));
  w->setProperty("VL_A_Toros_Lidia", -1);
  forms::muestraModal(w);
  toros_->requery();
}

void frmLidias::btnModificarToro_Click() {
  // Without a bull the button does nothing and gives no message.
  if (!toros_->hayFila()) return;
  QWidget* w = forms::crea(QStringLiteral("frmAnadirToroLidia"));
  if (!w) return forms::noDisponible(QStringLiteral("Modificar toro"));
  // Two different keys travel: idFicha takes the bull's A_Fichas_Toro, and VL_A_Toros_Lidia the
  // key of its row in this bullfight, where btnAnadirToro_Click sends -1.
  w->setProperty("idFicha", toros_->valor(QStringLiteral("A_Fichas_Toro")));
  w->setProperty("VL_A_Toros_Lidia", toros_->clave());
  // The window is the one used for adding, so its heading is changed for this use. If the label
  // does not exist, the window opens with its own heading.
  if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblTorolidia")))
    l->setText(QStringLiteral("Modificar Toro de una Lidia"));
  forms::muestraModal(w);
  toros_->requery();
}

void frmLidias::cmdVerTorero_Click() {
  // Reads the name back from the label that cambiaToro filled, so the text shown is the one on
  // screen and no query is needed. The label must keep the object name given in the constructor.
  frmMuestraTexto::Muestra(QStringLiteral("Torero"), findChild<QLabel*>(QStringLiteral("lblTorero"))->text(), true,
                           this);
}

void frmLidias::cmdObserToro_Click() {
  if (!toros_->hayFila()) return;
  QWidget* w = forms::crea(QStringLiteral("frmAmpliaLidia"));
  if (!w) return forms::noDisponible(QStringLiteral("Lidia"));
  w->setProperty("idFicha", toros_->valor(QStringLiteral("A_Fichas_Toro")));
  // Tab indexes start at 0, so this opens the window on its second tab.
  if (auto* t = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) t->setCurrentIndex(1);
  forms::muestraModal(w);
}

// Opens the photo in its own window. The image is read again from the file in foto_ at the
// full-screen size instead of enlarging the small one in the tab, and it is set before the window
// is shown.
void frmLidias::vd3Panatalla_Click() {
  if (!toros_->hayFila()) return;
  QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
  if (!w) return forms::noDisponible(QStringLiteral("Foto"));
  w->setProperty("cg", toros_->texto(QStringLiteral("Nombre")));
  if (auto* f = w->findChild<QLabel*>(QStringLiteral("fotosolo")))
    f->setPixmap(QPixmap::fromImage(imagen::Imagen(foto_, imagen::kPantallaCompleta)));
  forms::muestraModal(w);
}
