/*
 * Edits which columns a saved genealogical report has and in what order, then goes on to the
 * window for their widths. carga() reads the definition for idInforme into the destination list,
 * the user adds and removes names there, and guardaCampos() turns the names back into full columns
 * and stores them. The list holds only names, so guardadas_ keeps the rest of each stored column.
 * idInforme has to be set before carga(), and carga() called before saving, or stored columns that
 * are not offered could not be recovered.
 */
#include "genealogy/CadenaDatosGen.h"
#include "genealogy/frmEditarInformeGenealogico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/PasoCamposDatosGen.h"
#include "genealogy/frmGeneTamanoCampos.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy::datosgen;

namespace {

// The fields the editor offers, in its order, with their default width in
// twips. A field's column is the catalogue's, as the design window stores it.
struct Ofrecido {
  const char* nombre;
  double ancho;
};
// At 1440 twips to the inch, 1632 is about 1.13 inches; the 3000 given to the animal's name is
// about 2.08.
constexpr double kAncho = 1632;
// The names are keys as well as list texts and are compared exactly, including the double space
// before most of the (Padre) and (Madre) endings. Changing one here stops columns already stored
// under the old spelling from being recognised as offered.
const Ofrecido kOfrecidos[] = {
    {"Cod. Genealógico", kAncho},          {"Nº Identificación", kAncho},
    {"Nombre", 3000},                      {"Reseña", kAncho},
    {"Destino", kAncho},                   {"Fecha Baja", kAncho},
    {"Causa Baja", kAncho},                {"F. Último Parto", kAncho},
    {"Crotal", kAncho},                    {"Cod. Genealógico (Padre)", kAncho},
    {"Nº Identificación  (Padre)", kAncho}, {"Nombre  (Padre)", kAncho},
    {"Reseña  (Padre)", kAncho},           {"Destino  (Padre)", kAncho},
    {"Fecha Baja  (Padre)", kAncho},       {"Causa Baja  (Padre)", kAncho},
    {"Crotal  (Padre)", kAncho},           {"Cod. Genealógico (Madre)", kAncho},
    {"Nº Identificación  (Madre)", kAncho}, {"Nombre  (Madre)", kAncho},
    {"Reseña  (Madre)", kAncho},           {"Destino  (Madre)", kAncho},
    {"Fecha Baja  (Madre)", kAncho},       {"Causa Baja  (Madre)", kAncho},
    {"F. Último Parto  (Madre)", kAncho},  {"Crotal  (Madre)", kAncho},
};

// Returns a pointer into the static table, or null for a name that is not offered.
const Ofrecido* ofrecido(const QString& nombre) {
  for (const Ofrecido& o : kOfrecidos)
    if (nombre == QString::fromUtf8(o.nombre)) return &o;
  return nullptr;
}

}  // namespace

frmEditarInformeGenealogico::frmEditarInformeGenealogico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarInformeGenealogico"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* g = new QGridLayout(this);
  QStringList nombres;
  for (const Ofrecido& o : kOfrecidos) nombres << QString::fromUtf8(o.nombre);
  const PasoCampos paso1 = construyePasoCampos(nombres);
  lstCamposOrigen = paso1.origen;
  lstCamposDestino = paso1.destino;
  g->addWidget(paso1.marco, 0, 0, 1, 2);

  // Steps 4 and 5 need separate boxes because Qt makes radio buttons exclusive within one parent:
  // together, choosing Horizontal would also clear the answer about scores.
  auto* paso4 = new QGroupBox(QStringLiteral("Paso 4. Definir la orientación del papel"));
  auto* h4 = new QHBoxLayout(paso4);
  opVertical = ui::Opcion("opVertical", QStringLiteral("Vertical"), h4, true);
  opHorizintal = ui::Opcion("opHorizintal", QStringLiteral("Horizontal"), h4, false);
  g->addWidget(paso4, 1, 0);
  auto* paso5 = new QGroupBox(QStringLiteral("Paso 5. ¿Desea añadir la puntuaciones del ejemplar al informe?"));
  auto* h5 = new QHBoxLayout(paso5);
  opPuntuaciones = ui::Opcion("opPuntuaciones", QStringLiteral("Si"), h5, false);
  opNoPuntuaciones = ui::Opcion("opNoPuntuaciones", QStringLiteral("No"), h5, true);
  h5->addWidget(new QLabel(QStringLiteral("En el orden")));
  NordenPuntuaciones = new QSpinBox;
  NordenPuntuaciones->setObjectName(QStringLiteral("NordenPuntuaciones"));
  // Raising the minimum to 1 also moves the box's initial 0 to 1.
  NordenPuntuaciones->setRange(1, 10);
  h5->addWidget(NordenPuntuaciones);
  g->addWidget(paso5, 1, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Exit"));
  botones->addWidget(cmdImprimir);
  botones->addWidget(cmdExit);
  g->addLayout(botones, 2, 0, 1, 2);
  connect(paso1.derecha, &QPushButton::clicked, this, &frmEditarInformeGenealogico::anadeCampo);
  // Activating an item, such as by double click, does the same as the arrow button; anadeCampo()
  // reads the list's current item in both cases.
  connect(lstCamposOrigen, &QListWidget::itemActivated, this, &frmEditarInformeGenealogico::anadeCampo);
  connect(paso1.izquierda, &QPushButton::clicked, this, &frmEditarInformeGenealogico::quitaCampo);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEditarInformeGenealogico::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmEditarInformeGenealogico::carga() {
  const DefinicionDatosGen d = DefinicionDatosGen::carga(core::bd(), idInforme);
  guardadas_ = d.columnas;
  siete_ = d.siete;
  // Cleared first so that loading again does not list the columns twice.
  lstCamposDestino->clear();
  for (const ColumnaDatosGen& c : d.columnas) lstCamposDestino->addItem(c.nombre);
}

// Copies the field and leaves the source list whole, so the same field can be added more than
// once. With no current item it does nothing.
void frmEditarInformeGenealogico::anadeCampo() {
  if (QListWidgetItem* i = lstCamposOrigen->currentItem()) lstCamposDestino->addItem(i->text());
}

// Deleting the item also takes it out of the list; with no current item this deletes null, which
// does nothing.
void frmEditarInformeGenealogico::quitaCampo() { delete lstCamposDestino->currentItem(); }

// Rebuilds the columns in list order. An offered field takes its default width again, so a Nombre
// stored at 2000 goes back to 3000.
bool frmEditarInformeGenealogico::guardaCampos() {
  QVector<ColumnaDatosGen> columnas;
  for (int i = 0; i < lstCamposDestino->count(); ++i) {
    const QString nombre = lstCamposDestino->item(i)->text();
    const Ofrecido* o = ofrecido(nombre);
    const CampoDatosGen* e = buscaCampo(nombre);
    // Both lookups are needed: the catalogue gives the database field, the table above gives the
    // width.
    if (o && e) {
      columnas.append({nombre, e->campo, o->ancho});
      continue;
    }
    // A stored column the editor does not offer stays as it was.
    for (const ColumnaDatosGen& g : guardadas_)
      if (g.nombre == nombre) {
        columnas.append(g);
        break;
      }
  }
  try {
    DefinicionDatosGen::reescribeColumnas(core::bd(), idInforme, columnas);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se han podido guardar los campos: ") + e.mensaje());
    return false;
  }
  // Updated only after the write succeeded, so after a failure guardadas_ still matches what is
  // stored.
  guardadas_ = columnas;
  return true;
}

void frmEditarInformeGenealogico::cmdImprimir_Click() {
  // guardaCampos() has already told the user about the failure, and the widths window is not
  // opened on columns that were not saved.
  if (!guardaCampos()) return;
  // The position of the scores goes through the report window's shared properties, even when No is
  // chosen; the other choices are set on the widths window itself.
  frmInformeDatosGenealogicos::propiedades().ordenPuntuaciones = NordenPuntuaciones->value();
  abreCargada<frmGeneTamanoCampos>(this, idInforme, [&](frmGeneTamanoCampos& t) {
    t.Puntuaciones = opPuntuaciones->isChecked();
    t.Vertical = opVertical->isChecked();
    // siete_ comes from the definition read by carga(); it stays false, giving 0.21, if nothing
    // was loaded.
    t.tam = siete_ ? 0.15 : 0.21;
  });
}
