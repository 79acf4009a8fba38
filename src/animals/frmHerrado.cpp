/*
 * Gives numbers to animals from a list of candidates and keeps a record of those numbered in this
 * session, from which a number can be taken back. Saving a number stores it, adds a line to the
 * record and reloads the candidates; undoing removes it from the database, then from the record,
 * and reloads as well. Row numbers hold good only until the next reload, so values are read from
 * the model beforehand. The two searches change the order of the list, which stays in force for
 * later reloads.
 */
#include "animals/frmHerrado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "animals/HistorialMarcado.h"
#include "animals/SelecToro.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

// The dialog deletes itself on closing, so it has to be created with new and not used after it
// closes.
frmHerrado::frmHerrado(QWidget* padre) : QDialog(padre, Qt::Tool) {
  setObjectName(QStringLiteral("frmHerrado"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QGridLayout(this);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  raiz->addWidget(imgLogo, 0, 0);
  raiz->addWidget(cmdExit, 0, 1, Qt::AlignRight);

  // Each pair is a heading and the column it shows. The code also asks the model for A_Fichas and
  // NumeroMadre, which have no heading here, so the query must go on delivering them.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Nº Identificación"), QStringLiteral("NumA")},
                                 {QStringLiteral("S."), QStringLiteral("Sexo")},
                                 {QStringLiteral("F. Naci"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Cod. de la Madre"), QStringLiteral("CodigoMadre")},
                                 {QStringLiteral("Nombre M."), QStringLiteral("NombreMadre")}},
                                this);
  gridHerrado_ = ui::ctl::rejilla("gridHerrado", modelo_);
  connect(gridHerrado_, &QTableView::doubleClicked, this, &frmHerrado::CambiaResenas);
  // The last column carries the animal's key for btnBaja_Click. Its width of 0 keeps it out of
  // sight, but it must stay at index 3.
  gridFecha_ = animals::historialMarcado({QStringLiteral("Núm. Iden."), QStringLiteral("Cod.Gen."),
                                          QStringLiteral("Codigo de la Madre"), QStringLiteral("a_fichas")},
                                         {1500, 1000, 1800, 0});
  // Qt would otherwise be free to stretch the last section over the spare width, which would bring
  // the hidden key column into view.
  gridFecha_->horizontalHeader()->setStretchLastSection(false);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(gridHerrado_, 1);
  izquierda->addWidget(new QLabel(QStringLiteral("*Doble click para cambiar las reseñas al ejemplar")));
  auto* fuego = new QHBoxLayout;
  txtFuego_ = ui::Caja("txtFuego", 3);
  txtFuego_->setFixedWidth(70);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  fuego->addWidget(txtFuego_);
  fuego->addWidget(cmdAceptar);
  fuego->addStretch(1);
  izquierda->addLayout(fuego);
  auto* busca = new QGridLayout;
  busca->addWidget(new QLabel(QStringLiteral("Buscar Por:")), 0, 0);
  busca->addWidget(new QLabel(QStringLiteral("Num. Madre")), 0, 1);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 3);
  auto* btnBuscaNumero = ui::Boton("btnBuscaNumero", QStringLiteral("..."));
  busca->addWidget(txtBuscaNumero_, 0, 2);
  busca->addWidget(btnBuscaNumero, 0, 3);
  busca->addWidget(new QLabel(QStringLiteral("Crotal")), 1, 1);
  txtBuscaCrotal_ = ui::Caja("txtBuscaCrotal", 4);
  auto* btnBuscaCrotal = ui::Boton("btnBuscaCrotal", QStringLiteral("..."));
  busca->addWidget(txtBuscaCrotal_, 1, 2);
  busca->addWidget(btnBuscaCrotal, 1, 3);
  for (QPushButton* b : {btnBuscaNumero, btnBuscaCrotal}) b->setFixedWidth(36);
  for (QLineEdit* c : {txtBuscaNumero_, txtBuscaCrotal_}) c->setFixedWidth(70);
  busca->setColumnStretch(4, 1);
  izquierda->addLayout(busca);
  raiz->addLayout(izquierda, 1, 0);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(gridFecha_, 1);
  auto* btnBaja = ui::Boton("btnBaja", QStringLiteral("Baja"));
  auto* cmdOK = ui::Boton("cmdOK", QStringLiteral("Ok"));
  derecha->addWidget(btnBaja);
  derecha->addWidget(cmdOK);
  raiz->addLayout(derecha, 1, 1);
  raiz->setColumnStretch(0, 3);
  raiz->setColumnStretch(1, 2);
  raiz->setRowStretch(1, 1);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmHerrado::cmdAceptar_Click);
  connect(btnBaja, &QPushButton::clicked, this, &frmHerrado::btnBaja_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmHerrado::btnBuscaNumero_Click);
  connect(btnBuscaCrotal, &QPushButton::clicked, this, &frmHerrado::btnBuscaCrotal_Click);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, &frmHerrado::btnBuscaNumero_Click);
  connect(txtBuscaCrotal_, &QLineEdit::returnPressed, this, &frmHerrado::btnBuscaCrotal_Click);
  // Comes after the model and the grid are created, as the load uses both.
  CargaLista();
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmHerrado::CargaLista() {
  // Reloads in the order last chosen and goes to the first row. Callers that want another row must
  // select it after this call.
  modelo_->carga(animals::ListaHerrado(orden_));
  gridHerrado_->resizeColumnsToContents();
  ui::ctl::ponFila(gridHerrado_, 0);
}

void frmHerrado::btnBuscaNumero_Click() {
  // The order is set and the list reloaded before searching, because BuscaNumero returns an index
  // into the rows as they now stand. An index taken before the reload could point to another
  // animal.
  orden_ = animals::OrdenMarcado::NumeroMadre;
  CargaLista();
  ui::ctl::ponFila(gridHerrado_,
                   animals::BuscaNumero(modelo_->datos(), txtBuscaNumero_->text(), QStringLiteral("NumeroMadre")));
  txtBuscaNumero_->clear();
}

void frmHerrado::btnBuscaCrotal_Click() {
  // Same sequence as the search by the mother's number, ordered and searched by crotal.
  orden_ = animals::OrdenMarcado::Crotal;
  CargaLista();
  ui::ctl::ponFila(gridHerrado_, animals::BuscaCrotal(modelo_->datos(), txtBuscaCrotal_->text()));
  txtBuscaCrotal_->clear();
}

void frmHerrado::cmdAceptar_Click() {
  const QString numero = txtFuego_->text();
  // An empty box means there is nothing to assign, so Aceptar does nothing.
  if (numero.isEmpty()) return;
  const int fila = ui::ctl::filaActual(gridHerrado_);
  // With no row selected there is no animal to receive the number, and the box is emptied.
  if (fila < 0) {
    txtFuego_->clear();
    return;
  }
  const qint32 id = modelo_->valor(fila, QStringLiteral("A_Fichas")).toInt();
  QString codigo;
  try {
    // AsignaNumero stores the number and returns the code shown in the record. If it fails, the
    // number stays in the box for another try and no line is added.
    codigo = animals::AsignaNumero(id, numero);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido grabar el número: ") + e.mensaje());
    return;
  }
  // Written before CargaLista, while fila still points to the animal just numbered. The four
  // values follow the grid's columns, so animal 25 leaves the text 25 in the fourth, where
  // btnBaja_Click reads it back.
  animals::anadeLinea(gridFecha_, {modelo_->valor(fila, QStringLiteral("NumA")).toString(), codigo,
                                   modelo_->valor(fila, QStringLiteral("CodigoMadre")).toString(),
                                   QString::number(id)});
  CargaLista();
  txtFuego_->clear();
}

void frmHerrado::btnBaja_Click() {
  const int linea = gridFecha_->currentRow();
  // Covers both an empty record, where currentRow is -1, and a record with no line selected.
  if (linea < 0 || linea >= gridFecha_->rowCount()) return;
  const qint32 id = gridFecha_->item(linea, 3)->text().toInt();
  try {
    // The database goes first: if it refuses, the line stays in the record and the undo can be
    // tried again.
    animals::QuitaNumero(id);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido quitar el número: ") + e.mensaje());
    return;
  }
  gridFecha_->removeRow(linea);
  // Reloaded because taking the number away can change which animals the list shows.
  CargaLista();
}

void frmHerrado::CambiaResenas() {
  const int fila = ui::ctl::filaActual(gridHerrado_);
  if (fila < 0) return;
  // Runs on a double click and on Enter in the list. The window is opened for the selected animal,
  // and its key and sex are set as properties before it is shown.
  QWidget* w = forms::crea(QStringLiteral("frmResenaHerrado"));
  if (!w) return forms::noDisponible(QStringLiteral("Reseñas"));
  w->setProperty("ficha", modelo_->valor(fila, QStringLiteral("A_Fichas")).toInt());
  w->setProperty("sexo", modelo_->valor(fila, QStringLiteral("Sexo")).toString());
  forms::muestraModal(w);
}

void frmHerrado::keyPressEvent(QKeyEvent* e) {
  // Enter is handled here so that QDialog does not press a default button with it. In the list it
  // opens the reseñas, and with no control focused it saves the number. Elsewhere it stops here:
  // the search boxes have already acted through returnPressed, and QLineEdit lets the key travel
  // on to the dialog.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (gridHerrado_->hasFocus()) return CambiaResenas();
    if (!focusWidget()) return cmdAceptar_Click();
    return;
  }
  // Other keys keep the dialog's usual behaviour, such as Escape closing it.
  QDialog::keyPressEvent(e);
}
