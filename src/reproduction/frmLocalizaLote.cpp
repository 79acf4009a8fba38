/*
 * Finds a lot by its sire or by one of its cows and passes the choice to the lots window. Three
 * grids depend on one another: a row in the main grid fills the second, and the pair of rows
 * decides which calves the third shows. The base class owns the grids, the signals and the first
 * load, while the two subclasses supply the queries in carga() and alCambiarPrincipal(). cargado_
 * and activado_ hold the signals back until that load is done.
 */
#include "reproduction/frmLocalizaLote.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

// porVaca decides which grid leads: cows above their lots, or lots above their cows. The models
// and grids are the same in both cases, so the rest of the class can read them without asking
// which search is running.
LocalizaLote::LocalizaLote(const QString& nombre, bool porVaca, QWidget* padre) : QDialog(padre), porVaca_(porVaca) {
  setObjectName(nombre);
  lotes_ = new db::ModeloTabla({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                                {QStringLiteral("F. Fin"), QStringLiteral("FechaFin")},
                                {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")},
                                {QStringLiteral("Cod. Genealógico"), QStringLiteral("CodGenCorto")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                               this);
  vacas_ = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen2")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                {QStringLiteral("F. Parto"), QStringLiteral("FechaUltimoParto")}},
                               this);
  hijos_ = new db::ModeloTabla({{QStringLiteral("F. Naci."), QStringLiteral("FechaNacimiento")},
                                {QStringLiteral("Cod. Genealógico"), QStringLiteral("CG")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                               this);
  gridLotes = ui::Rejilla("gridLotes", lotes_, this);
  gridHembras = ui::Rejilla("gridHembras", vacas_, this);
  gridHijos = ui::Rejilla("gridHijos", hijos_, this);
  auto* raiz = new QVBoxLayout(this);
  auto* label2 = ui::Etiqueta(
      "Label2", porVaca ? QStringLiteral("Vacas Coincidentes") : QStringLiteral("Sementales Coincidentes"), this);
  auto* label1 = ui::Etiqueta(
      "Label1", porVaca ? QStringLiteral("Lotes en los que ha estado") : QStringLiteral("Vacas del Lote"), this);
  raiz->addWidget(label2);
  raiz->addWidget(porVaca ? gridHembras : gridLotes, 2);
  raiz->addWidget(label1);
  raiz->addWidget(porVaca ? gridLotes : gridHembras, 2);
  raiz->addWidget(ui::Etiqueta("Label3", QStringLiteral("Hijos de ese Lote"), this));
  raiz->addWidget(gridHijos, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* sel = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(sel, &QPushButton::clicked, this, &LocalizaLote::cmdSeleccionar_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  botones->addWidget(sel);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  QTableView* principal = porVaca ? gridHembras : gridLotes;
  QTableView* segunda = porVaca ? gridLotes : gridHembras;
  // The connections belong to the present selection models. Giving a grid another model later
  // would replace its selection model and lose them.
  connect(principal->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    // During the first load cargado_ is still false, so selecting a row inside carga() does not
    // run the second query; carga() calls alCambiarPrincipal() itself, once.
    if (cargado_) alCambiarPrincipal();
  });
  connect(segunda->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    // Held back until Form_Activate(), because showEvent() loads the first calves itself. After
    // that, selecting a row in the refilled second grid brings the calves up to date.
    if (activado_) cargaHijos();
  });
}

// -1 means that no row is current; the callers test for it before reading the model.
int LocalizaLote::filaLote() const { return gridLotes->currentIndex().isValid() ? gridLotes->currentIndex().row() : -1; }
int LocalizaLote::filaVaca() const {
  return gridHembras->currentIndex().isValid() ? gridHembras->currentIndex().row() : -1;
}
// A row out of range is ignored, so asking for row 0 of an empty list does nothing.
void LocalizaLote::seleccionaLote(int fila) {
  if (fila >= 0 && fila < lotes_->rowCount()) gridLotes->setCurrentIndex(lotes_->index(fila, 0));
}
void LocalizaLote::seleccionaVaca(int fila) {
  if (fila >= 0 && fila < vacas_->rowCount()) gridHembras->setCurrentIndex(vacas_->index(fila, 0));
}

void LocalizaLote::cargaLotes(db::Snapshot s) {
  lotes_->carga(std::move(s));
  seleccionaLote(0);
}
void LocalizaLote::cargaVacas(db::Snapshot s) {
  vacas_->carga(std::move(s));
  seleccionaVaca(0);
}

// The calves of the current cow in the current lot, closed lots only.
void LocalizaLote::cargaHijos() {
  const int l = filaLote(), v = filaVaca();
  if (l < 0 || v < 0) return;
  const QDate fin = db::aFecha(lotes_->valor(l, QStringLiteral("FechaFin")));
  if (!fin.isValid()) return;
  // Both rows have an A_Fichas field, with a meaning that depends on the model. The last two
  // arguments are both integers, so exchanging them would compile unnoticed.
  hijos_->carga(HijosLote(core::bd(), db::aFecha(lotes_->valor(l, QStringLiteral("FechaInicio"))), fin,
                          vacas_->valor(v, QStringLiteral("A_Fichas")).toInt(),
                          lotes_->valor(l, QStringLiteral("A_Fichas")).toInt()));
}

// The load waits for the first show because carga() is virtual, and a call from the base
// constructor would not reach the subclass. It also lets numero be set after construction.
void LocalizaLote::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!cargado_) {
    try {
      carga();
      if (lotes_->rowCount() > 0) cargaHijos();
    } catch (const db::Error& err) {
      if (porVaca_) core::MuestraInformacion(QStringLiteral("%1, %2").arg(err.codigo()).arg(err.mensaje()));
    }
    // Set after a failure too, so the queries are not repeated at the next show.
    cargado_ = true;
  }
  // Queued so that the dialog closes from the event loop, once this show event has finished, and
  // not in the middle of being shown.
  if (!Form_Activate()) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The cow list decides in both searches: without cows there is no pair to select, so the user is
// told and showEvent() closes the dialog.
bool LocalizaLote::Form_Activate() {
  activado_ = true;
  if (vacas_->rowCount() > 0) return true;
  core::MuestraInformacion(QStringLiteral("No se ha localizado ningún ejemplar. Intentelo de nuevo."));
  return false;
}

void LocalizaLote::keyPressEvent(QKeyEvent* e) {
  // Enter chooses the current pair here, before QDialog can use it to press the default button.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return cmdSeleccionar_Click();
  QDialog::keyPressEvent(e);
}

void LocalizaLote::cmdSeleccionar_Click() {
  const int l = filaLote(), v = filaVaca();
  // Both rows are needed. Without them the dialog closes and the lots window keeps its present lot
  // and cow.
  if (l >= 0 && v >= 0) {
    if (QWidget* lotes = forms::busca(QStringLiteral("frmLotes"))) {
      lotes->setProperty("idLote", lotes_->valor(l, QStringLiteral("A_Lotes")).toInt());
      // This reads A_Fichas_Vaca, not the A_Fichas used for the other queries, so VacasDeLote()
      // and VacasPorNumero() must both return the two fields.
      lotes->setProperty("idHembra", vacas_->valor(v, QStringLiteral("A_Fichas_Vaca")).toInt());
    }
  }
  accept();
}

// --- By sire ---

frmLocalizaSementalLote::frmLocalizaSementalLote(QWidget* padre)
    : LocalizaLote(QStringLiteral("frmLocalizaSementalLote"), false, padre) {
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmLocalizaSementalLote::carga() {
  cargaLotes(LotesDeSemental(core::bd(), numero, g::idGanaderia));
  // Called directly because the selection signal is still ignored at this point; without it the
  // cow list would stay empty and the dialog would close.
  alCambiarPrincipal();
}

void frmLocalizaSementalLote::alCambiarPrincipal() {
  const int l = filaLote();
  // With no current lot the query still runs, with kLoteNinguno, so the cow list is reloaded and
  // does not keep the cows of an earlier lot.
  cargaVacas(VacasDeLote(core::bd(), l < 0 ? kLoteNinguno : lotes_->valor(l, QStringLiteral("A_Lotes")).toInt()));
}

// --- By cow ---

frmLocalizaVacasLote::frmLocalizaVacasLote(QWidget* padre)
    : LocalizaLote(QStringLiteral("frmLocalizaVacasLote"), true, padre) {
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmLocalizaVacasLote::carga() {
  cargaVacas(VacasPorNumero(core::bd(), numero, g::idGanaderia));
  alCambiarPrincipal();
}

void frmLocalizaVacasLote::alCambiarPrincipal() {
  const int v = filaVaca();
  // With no current cow an empty snapshot clears the lots without a query.
  cargaLotes(v < 0 ? db::Snapshot{} : LotesDeVaca(core::bd(), vacas_->valor(v, QStringLiteral("A_Fichas")).toInt(), g::idGanaderia));
}

}  // namespace reproduction
