/*
 * Gives identification numbers to the animals of a list, one after another. The user picks a row,
 * directly or by searching for the dam's number, types the identification and accepts; the number
 * is stored, a line goes to the log at the right and the list is read again. CargaLista is the
 * single place that fills the list, and it always starts from the first row. Keyboard work is
 * handled in keyPressEvent, so the buttons are optional.
 */
#include "animals/frmChapado.h"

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
#include "animals/Marcado.h"
#include "animals/SelecToro.h"
#include "animals/frmAyuda.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"


frmChapado::frmChapado(QWidget* padre) : QDialog(padre, Qt::Tool) {
  setObjectName(QStringLiteral("frmChapado"));
  // The window destroys itself when closed, so it has to be created with new, and pointers to it
  // are dead after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QGridLayout(this);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* titulo = ui::ctl::titulo(QStringLiteral("CHAPADO"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  raiz->addWidget(imgLogo, 0, 0);
  raiz->addWidget(titulo, 0, 1, Qt::AlignCenter);
  raiz->addWidget(cmdExit, 0, 2, Qt::AlignRight);

  // Pairs of heading and field. The code also reads A_Fichas and NumeroMadre from the same rows,
  // so the query has to deliver them although they are not shown.
  modelo_ = new db::ModeloTabla({{QStringLiteral("S."), QStringLiteral("Sexo")},
                                 {QStringLiteral("F. Naci."), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Cod. Madre."), QStringLiteral("CodigoMadre")},
                                 {QStringLiteral("Nom. Madre"), QStringLiteral("NombreMadre")},
                                 {QStringLiteral("Nº Iden. Madre"), QStringLiteral("IdentificacionMadre")}},
                                this);
  gridDestete_ = ui::ctl::rejilla("gridDestete", modelo_);
  gridFecha_ = animals::historialMarcado(
      {QStringLiteral("Núm. Iden."), QStringLiteral("Cod. Madre"), QStringLiteral("Nombre Madre")}, {1500, 1800, 1000});
  raiz->addWidget(gridDestete_, 1, 0, 1, 2);
  raiz->addWidget(gridFecha_, 1, 2);
  raiz->setColumnStretch(1, 3);
  raiz->setColumnStretch(2, 2);
  raiz->setRowStretch(1, 1);

  auto* abajo = new QHBoxLayout;
  abajo->addWidget(new QLabel(QStringLiteral("Buscar Por:")));
  abajo->addWidget(new QLabel(QStringLiteral("Núm. Madre")));
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 3);
  txtBuscaNumero_->setFixedWidth(60);
  auto* btnBuscaNumero = ui::Boton("btnBuscaNumero", QStringLiteral("..."));
  btnBuscaNumero->setFixedWidth(36);
  txtNumeroIdentificacion_ = ui::Caja("txtNumeroIdentificacion");
  txtNumeroIdentificacion_->setMinimumWidth(180);
  auto* botones = new QVBoxLayout;
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  auto* cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("?"));
  abajo->addWidget(txtBuscaNumero_);
  abajo->addWidget(btnBuscaNumero);
  abajo->addSpacing(24);
  abajo->addWidget(txtNumeroIdentificacion_);
  abajo->addLayout(botones);
  abajo->addStretch(1);
  abajo->addWidget(cmdAyuda, 0, Qt::AlignBottom);
  raiz->addLayout(abajo, 2, 0, 1, 3);

  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmChapado::btnBuscaNumero_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmChapado::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdAyuda, &QPushButton::clicked, this, [] {
    QWidget* w = forms::crea(QStringLiteral("frmAyuda"));
    if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
    // The key hints are filled in only if the created form is a frmAyuda and has those lines; the
    // form is shown in either case.
    if (auto* a = qobject_cast<frmAyuda*>(w)) {
      if (a->Ayuda(0)) a->Ayuda(0)->setText(QStringLiteral("Ctrl+G Guardar"));
      if (a->Ayuda(1)) a->Ayuda(1)->setText(QStringLiteral("Ctrl+S Salir"));
    }
    forms::muestraModal(w);
  });
  ui::EnterComoTab(this);
  // an empty number finds nothing: the Enter only moves on, the calf kept
  ui::VaciaSoloPasa(txtBuscaNumero_);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaLista();
}

// Used on opening, before each search and after each stored number, so that the rows match the
// database. The current row goes back to the first one.
void frmChapado::CargaLista() {
  modelo_->carga(animals::ListaChapado(animals::OrdenMarcado::NumeroMadre));
  gridDestete_->resizeColumnsToContents();
  ui::ctl::ponFila(gridDestete_, 0);
}

// Searches in freshly read rows, since BuscaNumero works on the model's data and returns a row
// number that is valid for that load only. The box is emptied for the next number.
void frmChapado::btnBuscaNumero_Click() {
  CargaLista();
  ui::ctl::ponFila(gridDestete_,
                   animals::BuscaNumero(modelo_->datos(), txtBuscaNumero_->text(), QStringLiteral("NumeroMadre")));
  txtBuscaNumero_->clear();
}

// Checks the number first and the row second, and tells the user which one is missing. Nothing is
// written until both are there.
void frmChapado::cmdAceptar_Click() {
  const QString numero = txtNumeroIdentificacion_->text();
  if (numero.isEmpty()) {
    core::MuestraInformacion(QStringLiteral("El campo Numero de identificacion es obligatorio."));
    txtNumeroIdentificacion_->setFocus();
    return;
  }
  // A negative row means that no row is current, as in an empty list.
  const int fila = ui::ctl::filaActual(gridDestete_);
  if (fila < 0) {
    core::MuestraInformacion(QStringLiteral("No existe selección"));
    return;
  }
  try {
    animals::AsignaIdentificacion(modelo_->valor(fila, QStringLiteral("A_Fichas")).toInt(), numero);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido grabar el número de identificación: ") + e.mensaje());
    // After a failed write there is no log line and no reload, so the typed number and the chosen
    // row are still there for another try.
    return;
  }
  // The log line is built before CargaLista, because the reload replaces the rows and fila would
  // then point to a different animal.
  animals::anadeLinea(gridFecha_, {numero, modelo_->valor(fila, QStringLiteral("CodigoMadre")).toString(),
                                   modelo_->valor(fila, QStringLiteral("NombreMadre")).toString()});
  CargaLista();
}

// Ctrl+G accepts and Ctrl+S closes. Other keys, Escape among them, go on to QDialog.
void frmChapado::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() & Qt::ControlModifier) {
    if (e->key() == Qt::Key_G) return cmdAceptar_Click();
    if (e->key() == Qt::Key_S) return void(close());
  }
  // the search box searches on Enter; then the focus moves on
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter stops here whichever field has the focus, because QDialog would answer it by pressing
    // its default button.
    if (txtBuscaNumero_->hasFocus()) btnBuscaNumero_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}
