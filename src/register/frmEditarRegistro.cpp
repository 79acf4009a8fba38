/*
 * Corrects one stored entry of the book. The opener sets origen and idRegistro before the window
 * is shown; the first showEvent loads the entry into apunte_ and from there into the controls.
 * Accepting lays the controls' values over a copy of apunte_ and saves that copy, so whatever has
 * no control here travels through unchanged. The origin farm's name, municipality and province
 * have no box of their own: they live in the public properties, which may change while a selection
 * window is open.
 */
#include "register/frmEditarRegistro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/ModeloTabla.h"
#include "register/CamposMovimiento.h"
#include "register/Controles.h"
#include "register/ReglasRegistro.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

frmEditarRegistro::frmEditarRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarRegistro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  dtaFecha_ = new ui::CajaFecha(QDate::currentDate());
  dtaFecha_->setObjectName(QStringLiteral("dtaFecha"));
  dtaFecha_->setCalendarPopup(true);
  dtaFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtNumeroIdentificativo_ = ctl::caja("txtNumeroIdentificativo", 0, true);
  txtNombreEjemplar_ = ctl::caja("txtNombreEjemplar", 0, true);
  cbCausa_ = new QComboBox;
  cbCausa_->setObjectName(QStringLiteral("cbCausa"));
  cbCausa_->setEditable(true);
  cbCausa_->setInsertPolicy(QComboBox::NoInsert);
  cbCausa_->addItems(CausasMovimiento());
  // Adding items to an empty combo box selects the first one; -1 undoes that, so no cause looks
  // chosen before the entry is loaded.
  cbCausa_->setCurrentIndex(-1);
  Label10_ = new QLabel(QStringLiteral("Explotación ORIGEN:"));
  Label10_->setObjectName(QStringLiteral("Label10"));
  txtProceDest_ = ctl::caja("txtProceDest");
  auto* btnProcedencia = ctl::botonPuntos("btnProcedencia");
  auto* lblNombreExplotacionOD = EtiquetaNombreExplotacion("lblNombreExplotacionOD");
  txtExplotacion_ = ctl::caja("txtExplotacion");
  auto* cmdExplotacion = ctl::botonPuntos("cmdExplotacion");
  cmdExplotacion->hide();
  auto* lblNombreExplotacion = EtiquetaNombreExplotacion("lblNombreExplotacion");
  txtDocumSanitario_ = ctl::caja("txtDocumSanitario", 20);
  gridRazas_ = RejillaRazas(this, &razas_);
  gridRazas_->setMaximumHeight(140);
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));

  auto* rejilla = new QGridLayout;
  int f = 0;
  // Adds a caption and its controls as one grid row. f is captured by reference, so each call
  // moves on to the next row; AnadeCamposFinales receives the same lambda and continues below the
  // breeds, whose row is added by hand and must therefore advance f itself.
  auto fila = [&](QWidget* rotulo, QList<QWidget*> resto) {
    rejilla->addWidget(rotulo, f, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto* h = new QHBoxLayout;
    for (QWidget* w : resto) h->addWidget(w);
    h->addStretch(1);
    rejilla->addLayout(h, f++, 1);
  };
  fila(new QLabel(QStringLiteral("Fecha del Movimiento")), {dtaFecha_});
  fila(new QLabel(QStringLiteral("Identificación Ejemplar")), {txtNumeroIdentificativo_, txtNombreEjemplar_});
  fila(new QLabel(QStringLiteral("Causa")), {cbCausa_});
  fila(Label10_, {txtProceDest_, btnProcedencia, lblNombreExplotacionOD});
  fila(new QLabel(QStringLiteral("Explotación en la que se encuentra el ejemplar:")),
       {txtExplotacion_, cmdExplotacion, lblNombreExplotacion});
  fila(new QLabel(QStringLiteral("Nº del documento oficial de acompañamiento")), {txtDocumSanitario_});
  rejilla->addWidget(new QLabel(QStringLiteral("Razas")), f, 0, Qt::AlignRight | Qt::AlignTop);
  rejilla->addWidget(gridRazas_, f++, 1);
  finales_ = AnadeCamposFinales(fila);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Mantenimiento Registro de Explotaciones")));
  principal->addLayout(rejilla);
  principal->addStretch(1);
  principal->addLayout(ctl::fila({}, {cmdAceptar, cmdExit}));

  // Two signals keep the origin or destination caption in step with the cause: activated answers a
  // pick from the list, editTextChanged answers typing and also the setEditText made by
  // CargaApunte. The flag passed to RotuloOrigenDestino tells it which of the two cases it has.
  connect(cbCausa_, &QComboBox::activated, this,
          [this] { Label10_->setText(RotuloOrigenDestino(cbCausa_->currentText(), false)); });
  connect(cbCausa_, &QComboBox::editTextChanged, this,
          [this](const QString& t) { Label10_->setText(RotuloOrigenDestino(t, true)); });
  EnlazaNombreExplotacion(txtProceDest_, lblNombreExplotacionOD, true);
  EnlazaNombreExplotacion(txtExplotacion_, lblNombreExplotacion, false);
  // Placing the row from code does not emit clicked, so the position set by CargaApunte is not
  // taken for the user's choice.
  connect(gridRazas_, &QTableView::clicked, this, [this] { razaElegida_ = true; });
  connect(btnProcedencia, &QPushButton::clicked, this, &frmEditarRegistro::btnProcedencia_Click);
  connect(cmdExplotacion, &QPushButton::clicked, this, &frmEditarRegistro::cmdExplotacion_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmEditarRegistro::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
  ColoreaMarcas(finales_);
}

// Loading waits for the first show because the constructor runs before the opener can set origen
// and idRegistro. cargado_ keeps a later show from overwriting what the user has typed. A farm
// number already in the box before that first show wins over the one stored in the entry, which is
// why it is kept aside and put back after loading.
void frmEditarRegistro::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  const QString numero = txtExplotacion_->text();
  CargaApunte();
  if (!numero.isEmpty()) txtExplotacion_->setText(numero);
}

// Fills the controls from the stored entry, and leaves them alone when origen is not "Edicion" or
// the entry cannot be read. The registro:: prefix is required: without it the name would find this
// method instead of the loading function.
void frmEditarRegistro::CargaApunte() {
  if (origen != QLatin1String("Edicion") || !registro::CargaApunte(idRegistro, apunte_)) return;
  txtNumeroIdentificativo_->setText(apunte_.identificacion);
  txtNombreEjemplar_->setText(apunte_.nombreFicha);
  txtDocumSanitario_->setText(apunte_.guia);
  txtExplotacion_->setText(apunte_.explotacion);
  txtProceDest_->setText(apunte_.procedencia);
  cbCausa_->setEditText(apunte_.causa);
  dtaFecha_->ponFecha(apunte_.fecha);
  // Row 0 is the starting position; the loop then moves to the row whose a_Razas equals the
  // animal's breed, if it has one.
  ctl::ponFila(gridRazas_, 0);
  if (apunte_.razaFicha)
    for (int i = 0; i < razas_->rowCount(); ++i)
      if (razas_->valor(i, QStringLiteral("a_Razas")).toInt() == *apunte_.razaFicha) ctl::ponFila(gridRazas_, i);
  finales_.ckDeclarado->setChecked(apunte_.declarado);
  finales_.ckReproductor->setChecked(apunte_.reproductor);
  finales_.txtMatadero->setText(apunte_.matadero);
  nombreExplotacion = apunte_.origen.nombre;
  municipioExplotacion = apunte_.origen.municipio;
  idProvincia = apunte_.origen.idProvincia;
  // The stored value counts from 1 and the list from 0: "1" selects index 0 and "3" selects index
  // 2. An empty value gives -1, no selection.
  finales_.cboRecrotalacion->setCurrentIndex(apunte_.recrotalacion.isEmpty() ? -1 : apunte_.recrotalacion.toInt() - 1);
}

// Compares the number and the name before and after the selection window, as a result of 0 or more
// does not by itself prove that something was picked. The name counts too, since a change of farm
// name may leave the number as it was. numeroElegido is kept in apunte_, so cmdAceptar_Click saves
// it with the rest.
void frmEditarRegistro::btnProcedencia_Click() {
  const QString antes = txtProceDest_->text();
  const QString nombre = nombreExplotacion;
  const int r = AbreVentana(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Selección de procedencia"),
                            [](QWidget* w) { w->setProperty("origen", QStringLiteral("Editar Procedencia")); });
  if (r >= 0 && (txtProceDest_->text() != antes || nombreExplotacion != nombre))
    apunte_.numeroElegido = txtProceDest_->text();
}

void frmEditarRegistro::cmdExplotacion_Click() {
  AbreVentana(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Selección de procedencia"),
              [](QWidget* w) { w->setProperty("origen", QStringLiteral("Editar Explotacion")); });
}

void frmEditarRegistro::cmdAceptar_Click() {
  if (origen != QLatin1String("Edicion") || apunte_.idRegistro == 0) return;
  // Working on a copy keeps apunte_ as loaded if GuardaApunte returns false; the dialog then stays
  // open and the user can try again.
  ApunteEditado a = apunte_;
  a.fecha = dtaFecha_->fecha();
  a.causa = cbCausa_->currentText();
  a.procedencia = txtProceDest_->text();
  a.explotacion = txtExplotacion_->text();
  a.guia = txtDocumSanitario_->text();
  a.declarado = finales_.ckDeclarado->isChecked();
  a.reproductor = finales_.ckReproductor->isChecked();
  a.recrotalacion = finales_.cboRecrotalacion->currentIndex() >= 0 ? finales_.cboRecrotalacion->currentText() : QString();
  a.matadero = finales_.txtMatadero->text();
  a.origen = {nombreExplotacion, municipioExplotacion, idProvincia};
  // The breed is written when chosen, or when the list stands on the animal's own.
  const int fila = ctl::filaActual(gridRazas_);
  // Without a click and without a breed on the animal, the current row is just the default row 0,
  // and writing it would give the animal a breed nobody chose.
  if (fila >= 0 && (razaElegida_ || apunte_.razaFicha)) a.raza = razas_->valor(fila, QStringLiteral("a_Razas")).toInt();
  if (!GuardaApunte(a)) return;
  RefrescaLibro(idRegistro);
  accept();
}
