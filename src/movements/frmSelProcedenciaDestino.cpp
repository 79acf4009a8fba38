/*
 * Shows three tables, farms, slaughterhouses and bullrings, and hands the row picked in one of
 * them to the window that opened the dialog. Index 0, 1 and 2 stand for the same kind in modelos_,
 * grids_, titulos_, kTipos and the numeric value of TipoFila, so they have to keep one order. The
 * first showing runs carga(), which fills the tables and then connects the picks. A pick goes
 * through seleccion(), which notes the kind in tipoSeleccion_ and for some origins writes to the
 * receiver at once; cmdSalir_Click() later reads that kind and the current row to write the final
 * values. `origen` has to be set before the first showing, because carga() runs once and hides
 * grids by it.
 */
#include "movements/frmSelProcedenciaDestino.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "ui/Constructores.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

using movements::TipoFila;

namespace {

// The values tipoSeleccion_ can take besides empty; seleccion() writes them and the other methods
// compare against them to get the index back.
const char* const kTipos[] = {"Explotacion", "Matadero", "Plaza"};

// A negative row gives an empty text, so callers can pass the current row without checking that
// there is one.
QString lee(db::ModeloTabla* m, int fila, const char* campo) {
  if (fila < 0) return {};
  return core::TextoDeValor(m->valor(fila, QString::fromLatin1(campo)));
}

}  // namespace

frmSelProcedenciaDestino::frmSelProcedenciaDestino(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelProcedenciaDestino"));
  // The dialog is deleted once it closes, so the choice has to reach the receiver before accept()
  // and can't be read from here later.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  const QString numero = QStringLiteral("Nº Explotación");
  // The models are children of the dialog and go with it. The columns are only what is shown:
  // seleccion() and cmdSalir_Click() also ask valor() for fields such as Localidad and the A_
  // keys, so the loaded lists have to carry those too.
  modelos_[0] = new db::ModeloTabla({{numero, QStringLiteral("NumExplotacion")},
                                     {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                     {QStringLiteral("Propia"), QStringLiteral("PropiaTexto")}},
                                    this);
  modelos_[1] = new db::ModeloTabla(
      {{numero, QStringLiteral("NumExplotacion")}, {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")}}, this);
  modelos_[2] = new db::ModeloTabla(
      {{numero, QStringLiteral("NumExplotacion")}, {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")}}, this);
  const char* nombres[] = {"gridExplotaciones", "gridMataderos", "gridPlazas"};
  const char* textos[] = {"Explotaciones", "Mataderos", "Plazas"};
  for (int i = 0; i < 3; ++i) {
    grids_[i] = movements::Rejilla(nombres[i], modelos_[i]);
    titulos_[i] = new QLabel(QString::fromLatin1(textos[i]));
    titulos_[i]->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(textos[i]));
    QFont f = titulos_[i]->font();
    f.setBold(true);
    titulos_[i]->setFont(f);
  }

  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Aceptar"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("imgLogo"));
  auto* usted = new QLabel(QStringLiteral("Usted ha Seleccionado"));
  lblSeleccion_ = new QLabel;
  lblSeleccion_->setObjectName(QStringLiteral("lblSeleccion"));
  lblSeleccion_->setFrameShape(QFrame::Panel);
  lblSeleccion_->setFrameShadow(QFrame::Sunken);
  lblSeleccion_->setMinimumWidth(200);
  QFont grande = lblSeleccion_->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 2);
  lblSeleccion_->setFont(grande);

  auto* rejilla = new QGridLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo);
  arriba->addStretch();
  arriba->addWidget(cmdExit);
  rejilla->addLayout(arriba, 0, 0, 1, 2);
  rejilla->addWidget(titulos_[0], 1, 0);
  rejilla->addWidget(grids_[0], 2, 0);
  // The place on screen doesn't follow the index: bullrings (2) sit to the right of the farms and
  // slaughterhouses (1) below them.
  rejilla->addWidget(titulos_[2], 1, 1);
  rejilla->addWidget(grids_[2], 2, 1);
  rejilla->addWidget(titulos_[1], 3, 0);
  rejilla->addWidget(grids_[1], 4, 0);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(usted);
  derecha->addWidget(lblSeleccion_);
  derecha->addStretch();
  derecha->addWidget(cmdSalir, 0, Qt::AlignRight);
  rejilla->addLayout(derecha, 4, 1);
  rejilla->setColumnStretch(0, 3);
  rejilla->setColumnStretch(1, 2);
  rejilla->setRowStretch(2, 3);
  rejilla->setRowStretch(4, 2);

  connect(cmdSalir, &QPushButton::clicked, this, &frmSelProcedenciaDestino::cmdSalir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmSelProcedenciaDestino::cmdExit_Click);
}

void frmSelProcedenciaDestino::showEvent(QShowEvent* e) {
  // Runs before the base handler, so that the tables are filled and the unused grids hidden when
  // the dialog appears.
  carga();
  QDialog::showEvent(e);
}

void frmSelProcedenciaDestino::carga() {
  // A second run would connect every signal again and each pick would then be handled twice. An
  // explicit carga() before showing counts as the one run.
  if (cargada_) return;
  cargada_ = true;
  setWindowTitle(g::tituloAplicacion);
  ui::SecuenciaCarga(this);
  // These origins take farms only. The other two grids are hidden but still loaded, so the loop
  // below can treat the three alike.
  if (origen == QLatin1String("Partos") || origen == QLatin1String("CompraExp") ||
      origen == QLatin1String("Traslado")) {
    for (int i = 1; i < 3; ++i) {
      grids_[i]->hide();
      titulos_[i]->hide();
    }
  }
  modelos_[0]->carga(movements::ListaExplotacionesMovimiento());
  modelos_[1]->carga(movements::ListaMataderosMovimiento());
  modelos_[2]->carga(movements::ListaPlazasMovimiento());
  for (int i = 0; i < 3; ++i) {
    grids_[i]->resizeColumnsToContents();
    movements::PonFila(grids_[i], 0);
    // Only the user's clicks and moves count as picks: connected after the
    // first row is made current.
    const auto tipo = static_cast<TipoFila>(i);
    // Clicking the row that is already current gives no currentChanged, so without this the
    // preselected first row could not be picked with a click. A click on another row runs
    // seleccion() twice with the same result.
    connect(grids_[i], &QTableView::clicked, this, [this, i, tipo] {
      if (i == 0) grids_[0]->setFocus();
      seleccion(tipo);
    });
    // Catches moves with the keyboard, which give no click.
    connect(grids_[i]->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, tipo] { seleccion(tipo); });
    // Enter (or a double click) on a row takes it
    connect(grids_[i], &QTableView::activated, this, [this, tipo] {
      // Has to come first: it makes this grid's kind the chosen one, even if the last pick was in
      // another grid, and cmdSalir_Click() goes by that kind.
      seleccion(tipo);
      cmdSalir_Click();
    });
  }
}

// The function handed to ReceptorDe answers whether a window name counts. With a receiver set,
// only its own object name does; without one, any open window does. The result can be null, and
// then nothing is written.
const movements::Receptor* frmSelProcedenciaDestino::receptorDe() const {
  if (receptor_) return movements::ReceptorDe(origen, [this](const QString& v) { return receptor_->objectName() == v; });
  return movements::ReceptorDe(origen, [](const QString& v) { return forms::busca(v) != nullptr; });
}

QWidget* frmSelProcedenciaDestino::destino(const movements::Receptor& r) const {
  // The QPointer turns null if the receiver is destroyed, and the open window of that name is used
  // instead. The result may be null too, which the writing functions below check.
  if (auto* w = qobject_cast<QWidget*>(receptor_.data())) return w;
  return forms::busca(r.ventana);
}

namespace {

// A QLineEdit is written through setText(), which emits textChanged when the text differs; any
// other widget gets its "text" property. A box that isn't found is skipped.
void escribeTexto(QWidget* w, const char* caja, const QString& texto) {
  if (!w) return;
  QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(caja));
  if (auto* e = qobject_cast<QLineEdit*>(c))
    e->setText(texto);
  else if (c)
    c->setProperty("text", texto);
}

void escribeTres(QWidget* w, const QString& nombre, const QString& municipio, const QString& provincia) {
  if (!w) return;
  w->setProperty("nombreExplotacion", nombre);
  w->setProperty("municipioExplotacion", municipio);
  w->setProperty("idProvincia", provincia);
}

}  // namespace

void frmSelProcedenciaDestino::seleccion(TipoFila tipo) {
  const int i = indice(tipo);
  tipoSeleccion_ = QString::fromLatin1(kTipos[i]);
  const int fila = movements::FilaActual(grids_[i]);
  if (const auto* r = receptorDe()) {
    QWidget* w = destino(*r);
    const QString numero = lee(modelos_[i], fila, "NumExplotacion");
    // Purchases get the number at each pick, without waiting for Aceptar. Salir only closes the
    // dialog and leaves the number written.
    if (origen == QLatin1String("Compra") || origen == QLatin1String("CompraExp")) {
      escribeTexto(w, r->caja, numero);
    } else if (origen == QLatin1String("Encierro") && tipo != TipoFila::Explotacion) {
      // The three texts go before the box, so that a handler run by the text change finds them
      // already set. Farm rows are left for Aceptar in this origin.
      escribeTres(w, lee(modelos_[i], fila, "Nombre"), lee(modelos_[i], fila, "Localidad"),
                  lee(modelos_[i], fila, "idprovincia"));
      escribeTexto(w, r->caja, numero);
    }
  }
  MuestraSeleccion();
}

// Looks up the grid from tipoSeleccion_; while that is empty no kind matches and the label stays
// as it was.
void frmSelProcedenciaDestino::MuestraSeleccion() {
  for (int i = 0; i < 3; ++i) {
    if (tipoSeleccion_ == QLatin1String(kTipos[i])) {
      lblSeleccion_->setText(lee(modelos_[i], movements::FilaActual(grids_[i]), "NumExplotacion"));
      return;
    }
  }
}

// Writes only when something was picked, a receiver is known and it accepts the kind: without
// cualquierFila only farms (index 0) pass. In any other case the dialog just closes as accepted.
void frmSelProcedenciaDestino::cmdSalir_Click() {
  int i = -1;
  for (int k = 0; k < 3; ++k)
    if (tipoSeleccion_ == QLatin1String(kTipos[k])) i = k;
  const movements::Receptor* r = receptorDe();
  if (i >= 0 && r && (r->cualquierFila || i == 0)) {
    QWidget* w = destino(*r);
    const int fila = movements::FilaActual(grids_[i]);
    if (r->tresTextos)
      escribeTres(w, lee(modelos_[i], fila, "Nombre"), lee(modelos_[i], fila, "Localidad"),
                  lee(modelos_[i], fila, "idprovincia"));
    escribeTexto(w, r->caja, lee(modelos_[i], fila, "NumExplotacion"));
    // The key needs a property name, a window and a real row, and for slaughterhouses also
    // claveMatadero. With a slaughterhouse picked and claveMatadero false, the box still gets the
    // number but the key property isn't touched.
    const bool conClave = r->clave && w && fila >= 0 &&
                          (i != indice(TipoFila::Matadero) || r->claveMatadero) &&
                          (i == 0 || r->cualquierFila);
    if (conClave) {
      static const char* claves[] = {"A_Explotaciones", "A_MATADEROS", "A_PLAZAS"};
      // Written after the text, so whatever the box's change handler does to the key happens
      // before this value is set.
      w->setProperty(r->clave, static_cast<qint32>(modelos_[i]->valor(fila, QString::fromLatin1(claves[i])).toLongLong()));
    }
  }
  accept();
}

void frmSelProcedenciaDestino::cmdExit_Click() { reject(); }
