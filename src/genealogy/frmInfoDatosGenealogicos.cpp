/*
 * Lets the user design a genealogical data report in numbered steps and passes it on. Column names
 * are copied from the catalogue list to lstCamposDestino, and from there to lstOrdenes, so a sort
 * field is picked from the chosen columns. cmdImprimir_Click first has preparaImpresion write the
 * columns and filter questions to the database and the layout to the parameters shared with
 * frmInformeDatosGenealogicos; only when that succeeds does it open frmGeneTamanoCampos. The title
 * goes to that window directly.
 */
#include "genealogy/CadenaDatosGen.h"
#include "genealogy/frmInfoDatosGenealogicos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/PasoCamposDatosGen.h"
#include "genealogy/frmGeneTamanoCampos.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy::datosgen;

namespace {

// A "SI"/"No" pair in a frame, "No" chosen.
QRadioButton* siNo(QGridLayout* g, int fila, const QString& titulo, const char* si, const char* no) {
  // Only the SI button is handed back: the two share the frame as parent, so Qt keeps them
  // exclusive and an unchecked SI means No.
  auto* caja = new QGroupBox(titulo);
  auto* h = new QHBoxLayout(caja);
  auto* a = ui::Opcion(si, QStringLiteral("SI"), h);
  ui::Opcion(no, QStringLiteral("No"), h, true);
  g->addWidget(caja, fila, 0);
  return a;
}

// A pair of options in a frame; the first given is chosen.
std::pair<QRadioButton*, QRadioButton*> par(const QString& titulo, const char* n1, const QString& t1, const char* n2,
                                            const QString& t2, QWidget** marco) {
  // The frame goes out through marco because the return value carries the two buttons; the caller
  // must put it in a layout. In the calls below the argument order makes 7, Vertical and Folio the
  // defaults.
  auto* caja = new QGroupBox(titulo);
  auto* h = new QHBoxLayout(caja);
  auto* a = ui::Opcion(n1, t1, h, true);
  auto* b = ui::Opcion(n2, t2, h);
  *marco = caja;
  return {a, b};
}

}  // namespace

frmInfoDatosGenealogicos::frmInfoDatosGenealogicos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoDatosGenealogicos"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);

  QStringList campos;
  for (const CampoDatosGen& c : CatalogoCampos()) campos << c.nombre;
  // The step 1 frame arrives with its lists and arrow buttons; the sort controls are then added to
  // its grid in columns 3 to 5.
  const PasoCampos paso1 = construyePasoCampos(campos);
  QGridLayout* g1 = paso1.rejilla;
  lstCamposOrigen = paso1.origen;
  lstCamposDestino = paso1.destino;
  auto* lblOrden = new QLabel(QStringLiteral(
      "Datos por los que se ordenadara el informe. No es necesario poner todos los campos, incluya solo aquellos por "
      "lo que desea que se ordene el informe."));
  lblOrden->setWordWrap(true);
  g1->addWidget(lblOrden, 0, 4, 1, 2);
  lstOrdenes = new QListWidget;
  lstOrdenes->setObjectName(QStringLiteral("lstOrdenes"));
  auto* cmdOrdenIn = ui::Boton("cmdOrdenIn", QStringLiteral("-->>"));
  auto* cmdOrdenOut = ui::Boton("cmdOrdenOut", QStringLiteral("<<--"));
  g1->addLayout(columnaFlechas(cmdOrdenIn, cmdOrdenOut), 1, 3);
  g1->addWidget(lstOrdenes, 1, 4);
  auto* direccion = new QVBoxLayout;
  opAscen = ui::Opcion("opAscen", QStringLiteral("Ascendente"), direccion, true);
  opDescen = ui::Opcion("opDescen", QStringLiteral("Descendente"), direccion);
  direccion->addStretch(1);
  g1->addLayout(direccion, 1, 5);
  ckNumero = ui::Casilla("ckNumero", QStringLiteral("Marque esta opción si desea ordenar por los 8 ultimos digitos del "
                                                     "número de identificación"));
  g1->addWidget(ckNumero, 2, 4, 1, 2);
  v->addWidget(paso1.marco, 1);

  auto* abajo = new QHBoxLayout;
  auto* paso2 = new QGroupBox(QStringLiteral("Paso 2. Definir los filtros"));
  auto* g2 = new QGridLayout(paso2);
  opFechaBajaSi = siNo(g2, 0, QStringLiteral("Filtrar por Fecha de Baja"), "opFechaBajaSi", "opFechaBajano");
  opFechaNaciSi = siNo(g2, 1, QStringLiteral("Filtrar por Fecha de Nacimiento"), "opFechaNaciSi", "opFechaNaciNo");
  opCrotalSi = siNo(g2, 2, QStringLiteral("Filtrar por Crotal"), "opCrotalSi", "opCrotalNo");
  optNumeroSi = siNo(g2, 3, QStringLiteral("Filtrar por Número"), "optNumeroSi", "optNumeroNo");
  abajo->addWidget(paso2);
  auto* otros = new QVBoxLayout;
  // Reused for three frames: each call to par overwrites it, so a frame must be added to otros
  // before the next call.
  QWidget* marco = nullptr;
  std::tie(opSiete, opDiez) = par(QStringLiteral("Paso 3. Definir el tamaño de letra"), "opSiete", QStringLiteral("7"),
                                  "opDiez", QStringLiteral("10"), &marco);
  otros->addWidget(marco);
  std::tie(opVertical, opHorizintal) = par(QStringLiteral("Paso 4a. Definir la orientación del papel"), "opVertical",
                                           QStringLiteral("Vertical"), "opHorizintal", QStringLiteral("Horizontal"),
                                           &marco);
  otros->addWidget(marco);
  std::tie(opFolio, opCuartilla) = par(QStringLiteral("Paso 4b. Definir el tamaño del papel"), "opFolio",
                                       QStringLiteral("Folio"), "opCuartilla", QStringLiteral("Cuartilla"), &marco);
  otros->addWidget(marco);
  auto* paso5 = new QGroupBox(QStringLiteral("Paso 5. ¿Desea añadir un titulo al informe?"));
  auto* h5 = new QHBoxLayout(paso5);
  txtTitulo = ui::Caja("txtTitulo", 50);
  h5->addWidget(txtTitulo);
  otros->addWidget(paso5);
  abajo->addLayout(otros, 1);
  v->addLayout(abajo);

  auto* botones = new QHBoxLayout;
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  botones->addWidget(cmdImprimir);
  botones->addWidget(btnSalir);
  v->addLayout(botones);

  connect(paso1.derecha, &QPushButton::clicked, this, &frmInfoDatosGenealogicos::anadeCampo);
  // Activating a row does the same as the arrow button; the slot ignores the item passed and reads
  // the current one.
  connect(lstCamposOrigen, &QListWidget::itemActivated, this, &frmInfoDatosGenealogicos::anadeCampo);
  connect(paso1.izquierda, &QPushButton::clicked, this, &frmInfoDatosGenealogicos::quitaCampo);
  connect(cmdOrdenIn, &QPushButton::clicked, this, &frmInfoDatosGenealogicos::anadeOrden);
  connect(lstCamposDestino, &QListWidget::itemActivated, this, &frmInfoDatosGenealogicos::anadeOrden);
  connect(cmdOrdenOut, &QPushButton::clicked, this, &frmInfoDatosGenealogicos::quitaOrden);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmInfoDatosGenealogicos::cmdImprimir_Click);
  // Key presses go to the list that has the focus, so this window catches Backspace there through
  // eventFilter.
  lstCamposDestino->installEventFilter(this);
  lstOrdenes->installEventFilter(this);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

// Returning true stops the key from reaching the list; other keys and other widgets take the
// normal path.
bool frmInfoDatosGenealogicos::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
    if (o == lstCamposDestino) {
      quitaCampo();
      return true;
    }
    if (o == lstOrdenes) {
      quitaOrden();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmInfoDatosGenealogicos::anadeCampo() {
  QListWidgetItem* i = lstCamposOrigen->currentItem();
  // A column can be in the report once. The match is exact and case-sensitive, so a name that
  // merely contains another is not taken for it.
  if (!i || !lstCamposDestino->findItems(i->text(), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) return;
  lstCamposDestino->addItem(i->text());
}

void frmInfoDatosGenealogicos::quitaCampo() {
  QListWidgetItem* i = lstCamposDestino->currentItem();
  if (!i) return;
  // A field that is no longer a column no longer sorts the report.
  for (QListWidgetItem* o : lstOrdenes->findItems(i->text(), Qt::MatchExactly | Qt::MatchCaseSensitive))
    delete o;
  // Goes last, because its text is the search key above. Deleting a QListWidgetItem also takes it
  // off its list.
  delete i;
}

void frmInfoDatosGenealogicos::anadeOrden() {
  if (QListWidgetItem* i = lstCamposDestino->currentItem()) lstOrdenes->addItem(i->text());
}

// With nothing selected currentItem is null and the delete does nothing.
void frmInfoDatosGenealogicos::quitaOrden() { delete lstOrdenes->currentItem(); }

QString frmInfoDatosGenealogicos::DameOrden() const {
  QStringList nombres;
  // Names go over in list order, top first; one direction and one number switch serve the whole
  // clause.
  for (int i = 0; i < lstOrdenes->count(); ++i) nombres << lstOrdenes->item(i)->text();
  return clausulaOrden(nombres, opDescen->isChecked(), ckNumero->isChecked());
}

bool frmInfoDatosGenealogicos::preparaImpresion() {
  const int letra = opSiete->isChecked() ? 7 : 10;
  bool caracteristicas = false;
  QVector<ColumnaDatosGen> columnas;
  for (int i = 0; i < lstCamposDestino->count(); ++i) {
    const QString nombre = lstCamposDestino->item(i)->text();
    // Starts false for each column, while caracteristicas keeps the first true: with c false,
    // true, false over three columns it ends true.
    bool c = false;
    columnas.append({nombre, DameCampoSQL(nombre, &c), DameTamanoCampo(nombre, letra)});
    caracteristicas = caracteristicas || c;
  }
  PreguntasFiltro f;
  f.fechabaja = opFechaBajaSi->isChecked();
  f.fechanacimiento = opFechaNaciSi->isChecked();
  f.crotal = opCrotalSi->isChecked();
  f.numero = optNumeroSi->isChecked();
  // These three have no switch in this window, so every report designed here asks them.
  f.vivos = f.guarismo = f.sexo = true;
  try {
    // Comes before the shared parameters are touched, so after a failure they still hold their
    // previous values.
    DefinicionDatosGen::escribeEnCurso(core::bd(), columnas, f);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido preparar el informe: ") + e.mensaje());
    return false;
  }
  ParametrosDatosGen& p = frmInformeDatosGenealogicos::propiedades();
  p.cuartilla = opCuartilla->isChecked();
  p.vertical = opVertical->isChecked();
  // Size 7 gives 0.15 and size 10 gives 0.21. frmInformeDatosGenealogicos tests for exactly 0.15
  // when saving, so both places must change together.
  p.tam = letra == 7 ? 0.15 : 0.21;
  p.caracteristicas = caracteristicas;
  p.orden = DameOrden();
  p.ordenPuntuaciones = 1;
  return true;
}

void frmInfoDatosGenealogicos::cmdImprimir_Click() {
  if (!preparaImpresion()) return;
  // The values are read back from the shared parameters, so the next window gets what
  // preparaImpresion has just stored.
  const ParametrosDatosGen& p = frmInformeDatosGenealogicos::propiedades();
  abreCargada<frmGeneTamanoCampos>(this, kDefinicionEnCurso, [&](frmGeneTamanoCampos& t) {
    t.NombreInforme = txtTitulo->text();
    t.Cuartilla = p.cuartilla;
    t.Vertical = p.vertical;
    t.tam = p.tam;
  });
}
