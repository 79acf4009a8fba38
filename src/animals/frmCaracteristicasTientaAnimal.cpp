/*
 * Shows the catalogue for one animal as apartados, subapartados and characteristics, with marks
 * for what it holds, and gives or removes an entry after a confirmation. A change of apartado
 * reloads the subapartados and then the characteristics, and each load sets the marks for the
 * animal before it queries the list. trabajandoCon tells which of the first two lists the user
 * works with, which decides the red frame and the marks asked for. callado_ silences the
 * row-change handlers while the code itself reloads a list.
 */
#include "animals/frmCaracteristicasTientaAnimal.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/Ayuda.h"
#include "animals/BuscadorCatalogo.h"
#include "animals/CaracteristicasAnimal.h"
#include "animals/CatalogoCaracteristicas.h"
#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"

using lookup::ColumnaLista;

namespace {

// trabajandoCon holds one of these two texts. The tests of the mode here compare it with
// kSubApartado, so a different value behaves as apartado mode.
const QString kApartado = QStringLiteral("Apartado");
const QString kSubApartado = QStringLiteral("SubApartado");

// A frame around a list; red while the user works with that list.
QFrame* marco(QWidget* padre, const char* nombre, QWidget* dentro) {
  auto* f = new QFrame(padre);
  // The name is needed by pinta, whose style rule selects the frame by it.
  f->setObjectName(QString::fromLatin1(nombre));
  auto* v = new QVBoxLayout(f);
  // The margin equals the 3 px border that pinta draws, so the border has its own room around the
  // list.
  v->setContentsMargins(3, 3, 3, 3);
  v->addWidget(dentro);
  return f;
}

void pinta(QFrame* f, bool activo) {
  // The rule names the frame, as in QFrame#shApartados, because a table view is also a QFrame and
  // a plain QFrame rule would put a border on the list inside. The inactive border is transparent
  // but just as wide, so nothing moves when the mode changes.
  f->setStyleSheet(activo ? QStringLiteral("QFrame#%1 { border: 3px solid red; }").arg(f->objectName())
                          : QStringLiteral("QFrame#%1 { border: 3px solid transparent; }").arg(f->objectName()));
  // Keeps the state readable as a property, so that nobody has to parse the style sheet.
  f->setProperty("activo", activo);
}

}  // namespace

frmCaracteristicasTientaAnimal::frmCaracteristicasTientaAnimal(QWidget* padre)
    : Ventana("frmCaracteristicasTientaAnimal", padre) {
  using T = ColumnaLista::Tipo;
  apartados_ = new lookup::Lista("gridApartados", {{"APARTADO", "Descripcion", T::Texto}, {"VALOR", "Datos", T::Casilla}},
                                 QStringLiteral("A_Apartados"), this);
  subapartados_ = new lookup::Lista("gridSubapartados",
                                    {{"CODIGO", "CodCalificacion", T::Texto},
                                     {"SUBAPARTADO", "Descripcion", T::Texto},
                                     {"VALOR", "Datos", T::Casilla}},
                                    QStringLiteral("A_SubAPartados"), this);
  tipos_ = new lookup::Lista("gridCaracteristicas",
                             {{"CODIGO", "CodCaracteristica", T::Texto},
                              {"CARACTERISTICAS", "Descripcion", T::Texto},
                              {"VALOR", "Datos", T::Casilla}},
                             QStringLiteral("A_Tipos_Caracteristicas"), this);
  // The function is called when the search needs the apartado, so it follows the current row; -1
  // stands for no current row.
  buscador_ = new animals::BuscadorCatalogo(this, subapartados_, tipos_,
                                            [this] { return apartados_->hayFila() ? apartados_->clave() : -1; });

  lblNombre_ = etiqueta({}, "lblNombre");
  lblCodGenealogico_ = etiqueta({}, "lblCodGenealogico");
  QFont negrita = lblNombre_->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  lblNombre_->setFont(negrita);
  lblCodGenealogico_->setFont(negrita);
  lblApartados_ = etiqueta(QStringLiteral("Trabajando con Apartados"), "lblApartados");
  lblSubapartados_ = etiqueta(QStringLiteral("Trabajando con SubApartados"), "lblSubapartados");
  for (QLabel* l : {lblApartados_, lblSubapartados_}) l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  shApartados_ = marco(this, "shApartados", apartados_->grid());
  shSubapartados_ = marco(this, "shSubapartados", subapartados_->grid());

  auto* cmdHistorico = boton("cmdHistorico", QStringLiteral("Historico"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("Ayuda"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* datos = new QGridLayout;
  datos->addWidget(etiqueta(QStringLiteral("Nombre"), "Label1"), 0, 0);
  datos->addWidget(lblNombre_, 0, 1);
  datos->addWidget(etiqueta(QString::fromUtf8("Código Genealógico"), "Label2"), 1, 0);
  datos->addWidget(lblCodGenealogico_, 1, 1);
  datos->setColumnStretch(1, 1);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo());
  arriba->addLayout(datos, 1);
  for (QPushButton* b : {cmdHistorico, cmdAyuda, cmdExit}) arriba->addWidget(b, 0, Qt::AlignTop);

  auto* listas = new QGridLayout;
  listas->addWidget(lblApartados_, 0, 0);
  listas->addWidget(lblSubapartados_, 0, 1);
  // This frame spans two rows because the apartados have no search frame under them, while the
  // other two lists have theirs in row 2.
  listas->addWidget(shApartados_, 1, 0, 2, 1);
  listas->addWidget(shSubapartados_, 1, 1);
  listas->addWidget(buscador_->marcoSubapartados(), 2, 1);
  auto* marcoTipos = marco(this, "frCaracteristicas", tipos_->grid());
  // This frame is painted inactive once and left so: the characteristics are not a work mode, and
  // the transparent border only keeps the frame alike in size to the others.
  pinta(marcoTipos, false);
  listas->addWidget(marcoTipos, 1, 2);
  listas->addWidget(buscador_->marcoTipos(), 2, 2);
  listas->setRowStretch(1, 1);
  for (int c = 0; c < 3; ++c) listas->setColumnStretch(c, 1);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(listas, 1);

  using F = frmCaracteristicasTientaAnimal;
  connect(cmdHistorico, &QPushButton::clicked, this, &F::cmdHistorico_Click);
  connect(cmdAyuda, &QPushButton::clicked, this, &F::cmdAyuda_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(apartados_->grid(), &QTableView::clicked, this, &F::gridApartados_Click);
  connect(subapartados_->grid(), &QTableView::clicked, this, &F::gridSubapartados_Click);
  // Row changes caused by the window's own reloads are dropped here; the method that sets callado_
  // does the follow-up work itself.
  connect(apartados_, &lookup::Lista::filaCambiada, this, [this] {
    if (!callado_) ApartadoCambiado();
  });
  // In apartado mode the marks of the characteristics do not depend on the subapartado row, so
  // moving through that list needs no reload.
  connect(subapartados_, &lookup::Lista::filaCambiada, this, [this] {
    if (!callado_ && trabajandoCon == kSubApartado) CargaCaracteristicas();
  });
  connect(subapartados_, &lookup::Lista::dobleClic, this, &F::gridSubapartados_DblClick);
  connect(tipos_, &lookup::Lista::dobleClic, this, &F::gridCaracteristicas_DblClick);
  // Lets eventFilter see the key presses of the characteristics list before the list handles them.
  tipos_->grid()->installEventFilter(this);
  ui::OrdenaTabulador(this);
  dimensiona(1, 1);
}

// Runs on opening and again after the history window, so it puts the mode back to apartados as
// well as reading the data anew.
void frmCaracteristicasTientaAnimal::Form_Load() {
  trabajandoCon = kApartado;
  idSubapartadoCambiado = 0;
  lblNombre_->setText(Nombre);
  lblCodGenealogico_->setText(CodGenealogico);
  lookup::Intenta([&] {
    // The marks are set before the query so that the list is read with them in place. callado_ is
    // not raised here: a row change during this load runs ApartadoCambiado, which fills the other
    // two lists.
    animals::MarcaApartados(ficha);
    apartados_->consulta(animals::SqlApartadosAnimal());
  });
  MuestraModo();
}

// The mode alone is not enough: without a current subapartado there is no key to work with, and
// the callers then act on the apartado.
bool frmCaracteristicasTientaAnimal::modoSubapartado() const {
  return trabajandoCon == kSubApartado && subapartados_->hayFila();
}

void frmCaracteristicasTientaAnimal::MuestraModo() {
  const bool sub = trabajandoCon == kSubApartado;
  lblApartados_->setVisible(!sub);
  lblSubapartados_->setVisible(sub);
  pinta(shApartados_, !sub);
  pinta(shSubapartados_, sub);
}

// Refills both dependent lists for the new apartado. The subapartados are loaded silently, and the
// characteristics follow once at the end instead of on each row change.
void frmCaracteristicasTientaAnimal::ApartadoCambiado() {
  lookup::Intenta([&] {
    if (!apartados_->hayFila()) {
      animals::QuitaMarcasSubapartados();
      animals::QuitaMarcasTiposCaracteristicas();
      // This leaves only the lambda; CargaCaracteristicas below still runs and handles the missing
      // row by itself.
      return;
    }
    const qint64 a = apartados_->clave();
    animals::MarcaSubapartados(ficha, a);
    callado_ = true;
    subapartados_->consulta(animals::SqlSubapartados(), {a});
    callado_ = false;
  });
  // Repeats the reset for the case where the marking or the query fails and the line inside the
  // lambda is skipped. Otherwise the window would go on ignoring row changes.
  callado_ = false;
  CargaCaracteristicas();
}

void frmCaracteristicasTientaAnimal::CargaCaracteristicas() {
  lookup::Intenta([&] {
    if (!apartados_->hayFila()) {
      animals::QuitaMarcasTiposCaracteristicas();
      return;
    }
    const qint64 a = apartados_->clave();
    // The subapartado key is read in both modes, so the flag before it tells whether the marks are
    // wanted for that subapartado or for the apartado.
    animals::MarcaTiposCaracteristicas(ficha, a, modoSubapartado(), subapartados_->clave());
    tipos_->consulta(animals::SqlTipos(), {a});
  });
}

void frmCaracteristicasTientaAnimal::gridApartados_Click() {
  // The mode has to change before the load, because CargaCaracteristicas asks modoSubapartado
  // which marks to set.
  trabajandoCon = kApartado;
  CargaCaracteristicas();
  MuestraModo();
}

void frmCaracteristicasTientaAnimal::gridSubapartados_Click() {
  // An empty list cannot become the active one, so the mode and the red frame stay with the
  // apartados.
  if (subapartados_->cuenta() == 0) return;
  trabajandoCon = kSubApartado;
  MuestraModo();
}

// Collects the descriptions of the rows whose Datos is not zero, in list order. With Datos 1, 0
// and -1 the first and third descriptions are returned; a null counts as 0. The confirmations show
// the result.
QStringList frmCaracteristicasTientaAnimal::marcadosDe(const lookup::Lista* lista) const {
  QStringList r;
  for (int f = 0; f < lista->cuenta(); ++f)
    if (lista->valorEn(f, QStringLiteral("Datos")).toInt() != 0)
      r << core::TextoDeValor(lista->valorEn(f, QStringLiteral("Descripcion")));
  return r;
}

// Only an explicit yes counts; whatever else the dialog returns leaves the data as they were.
bool frmCaracteristicasTientaAnimal::confirma(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

// Toggles the current characteristic: a marked one is removed and an unmarked one is given. Space
// in the list comes here too. The keys and texts are taken before the question and before the
// reloads, which may change the current rows.
void frmCaracteristicasTientaAnimal::gridCaracteristicas_DblClick() {
  if (!tipos_->hayFila() || !apartados_->hayFila() || ficha == 0) return;
  const qint64 a = apartados_->clave(), t = tipos_->clave();
  const bool sub = modoSubapartado();
  // In apartado mode the key is 0, and the flag passed beside it on a give says that no
  // subapartado takes part.
  const qint64 s = sub ? subapartados_->clave() : 0;
  const bool marcado = tipos_->valor(QStringLiteral("Datos")).toInt() != 0;
  const QString apartado = apartados_->texto(QStringLiteral("Descripcion"));
  const QString caracteristica = tipos_->texto(QStringLiteral("Descripcion"));
  const QString texto = animals::TextoConfirmacion(marcado ? QStringLiteral("BAJA") : QStringLiteral("ALTA"),
                                                   QStringLiteral("CARACTERISTICA"), lblNombre_->text(),
                                                   lblCodGenealogico_->text(), apartado, {}, caracteristica,
                                                   marcadosDe(subapartados_));
  if (!confirma(texto)) return;
  // Remembered as a fallback for the case where the characteristic can no longer be found by its
  // key after the reload.
  const int fila = tipos_->fila();
  const bool hecho = lookup::Intenta([&] {
    if (marcado)
      animals::DaBajaCaracteristica(ficha, a, t, QDate::currentDate());
    else
      animals::DaAltaCaracteristica(ficha, a, sub, s, t, QDate::currentDate());
    // The requery below can change the current row, which would load the characteristics in the
    // middle of the change; they are loaded once after it.
    callado_ = true;
    // The list being worked with gets its marks renewed, since giving or removing a characteristic
    // can change them, and it stays on the same entry.
    if (trabajandoCon == kSubApartado) {
      animals::MarcaSubapartados(ficha, a);
      subapartados_->requeryEn(s);
    } else {
      animals::MarcaApartados(ficha);
      apartados_->refrescaFila();
    }
    callado_ = false;
  });
  callado_ = false;
  // After a failed change the characteristics list, its current row and the open card are left
  // alone.
  if (!hecho) return;
  CargaCaracteristicas();
  if (!tipos_->posicionaClave(t)) tipos_->irA(fila);
  // After a give, or a removal in apartado mode, the next row is current.
  if (!marcado || trabajandoCon != kSubApartado) {
    // Row numbers start at 0: in a list of 10, row 4 is followed by row 5, while after row 9 the
    // next would be 10, so no row stays current. A further Space then does nothing until a row is
    // chosen.
    const int siguiente = tipos_->fila() + 1;
    if (siguiente < tipos_->cuenta())
      tipos_->irA(siguiente);
    else
      tipos_->grid()->setCurrentIndex({});
  }
  // The card may not be open, in which case there is nothing to refresh.
  if (animals::FichaActual* card = animals::fichaActual()) card->RefrescaCaracteristicas();
}

// Toggles the current subapartado by its mark, in the same way as a characteristic, and lists the
// marked characteristics in the question.
void frmCaracteristicasTientaAnimal::gridSubapartados_DblClick() {
  if (!subapartados_->hayFila() || !apartados_->hayFila() || ficha == 0) return;
  const qint64 a = apartados_->clave(), s = subapartados_->clave();
  idSubapartadoCambiado = s;
  const bool marcado = subapartados_->valor(QStringLiteral("Datos")).toInt() != 0;
  const QString texto = animals::TextoConfirmacion(
      marcado ? QStringLiteral("BAJA") : QStringLiteral("ALTA"), QStringLiteral("SUBAPARTADO"), lblNombre_->text(),
      lblCodGenealogico_->text(), apartados_->texto(QStringLiteral("Descripcion")),
      subapartados_->texto(QStringLiteral("Descripcion")), {}, marcadosDe(tipos_));
  if (!confirma(texto)) return;
  lookup::Intenta([&] {
    if (marcado)
      animals::DaBajaSubapartado(ficha, a, s, QDate::currentDate());
    else
      animals::DaAltaSubapartado(ficha, a, s, QDate::currentDate());
    animals::MarcaSubapartados(ficha, a);
    callado_ = true;
    subapartados_->requery();
    // The requery loses the position, so the entry is found again by key and not by row number.
    // Zero means nothing to find, and the field goes back to it once used.
    if (idSubapartadoCambiado != 0) subapartados_->posicionaClave(idSubapartadoCambiado);
    idSubapartadoCambiado = 0;
    callado_ = false;
  });
  callado_ = false;
}

void frmCaracteristicasTientaAnimal::cmdHistorico_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmHistoricoCaracteristicas"));
  if (!w) return forms::noDisponible(QStringLiteral("Historico"));
  // The form is created by name, so the animal is handed over as a property, before the form is
  // shown.
  w->setProperty("idFicha", ficha);
  forms::muestraModal(w);
  // The history window may have changed what the animal holds, so all three lists are read again
  // once it returns.
  Form_Load();
}

void frmCaracteristicasTientaAnimal::cmdAyuda_Click() {
  // Each text goes with its line number; the numbers left out, such as 1 and 5, separate the
  // steps.
  animals::MuestraAyuda({{0, QString::fromUtf8("Dar de Alta o Baja una Característica")},
                         {2, QString::fromUtf8("  1º Seleccione el apartado con UN SÓLO CLICK.")},
                         {3, QString::fromUtf8("     --> Verá que aparece un marco de color rojo alrededor de la "
                                               "ventana de “Apartado”. Eso significa que esa ventana está activa, ")},
                         {4, QString::fromUtf8("         y con UN SÓLO CLICK puede escoger que apartado quiere "
                                               "añadir al animal.")},
                         {6, QString::fromUtf8("  2º Si quiere añadir también un “Subapartado”, seleccione con UN "
                                               "SÓLO CLICK la ventana de “Subapartado”.")},
                         {7, QString::fromUtf8("     --> Verá que aparece remarcada la ventana con un recuadro rojo. "
                                               "Seleccione con UN SÓLO CLICK el subapartado a añadir.")},
                         {8, QString::fromUtf8("     --> SI SÓLO QUIERE AÑADIR UN SUBAPARTADO y no desea añadir una "
                                               "característica, haga DOBLE CLICK sobre el subapartado.")},
                         {10, QString::fromUtf8(" 3º Para seleccionar una ”Característica”, haga doble click sobre "
                                                "ella. EN ESTA VENTANA YA NO APARECE EL RECUADRO ROJO")},
                         {12, QString::fromUtf8("         Al hacer doble click sobre un apartado/subapartado/"
                                                "característica hace que se active automáticamente el ")},
                         {13, QString::fromUtf8("         alta o la baja de ese apartado/subapartado/característica y "
                                                "aparece una ventana de confirmación para que dé")},
                         {14, QString::fromUtf8("         su conformidad para añadir ese apartado/subapartado/"
                                                "característica.")},
                         {16, QString::fromUtf8("         Si ya existía lo dará de baja y si no existía lo dará de "
                                                "alta en el animal.")}});
}

bool frmCaracteristicasTientaAnimal::teclaEnter(QWidget* foco) { return buscador_->teclaEnter(foco); }

bool frmCaracteristicasTientaAnimal::eventFilter(QObject* o, QEvent* e) {
  // Space does the same as a double-click. Returning true keeps the key from the table, which
  // would otherwise handle it as well.
  if (o == tipos_->grid() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    gridCaracteristicas_DblClick();
    return true;
  }
  return Ventana::eventFilter(o, e);
}

void frmCaracteristicasTientaAnimal::closeEvent(QCloseEvent* e) {
  // Set before the base class handles the event, so the flag is raised on each close request that
  // arrives here.
  animals::TiCalificaciones = true;
  Ventana::closeEvent(e);
}
