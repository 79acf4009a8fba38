/*
 * Edits the register settings of the farm selected in the grid. CamposConfRegistro() drives the
 * form: box i, field i and the text checked at position i belong together in loading, checking and
 * saving. The form is either viewing or editing, and the hidden state of btnAceptar_ is the only
 * record of which. BloqueaConfRegistro() switches between the two, muestraFila() fills the boxes
 * whenever the current row changes, and btnAceptar_Click() checks, stores and returns to viewing.
 */
#include "register/frmEditarConfRegistro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "register/ConfRegistro.h"
#include "register/Controles.h"
#include "register/frmEditarFechaActivacion.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

using namespace registro;
namespace ctl = ui::ctl;

namespace {

QLabel* subtitulo(const QString& texto) {
  auto* l = new QLabel(texto);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A framed group of boxes: rows of (sub-heading or caption, box index).
struct Fila {
  QString texto;
  int caja;  // -1: a sub-heading
};

}  // namespace

frmEditarConfRegistro::frmEditarConfRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarConfRegistro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                                this);
  gridTientas_ = ctl::rejilla("gridTientas", modelo_);

  // One box for each field, in the order of the table. The group definitions below refer to boxes
  // by that position, so reordering the table means renumbering them too, or captions would stand
  // beside the wrong values.
  for (const CampoConf& c : CamposConfRegistro()) {
    auto* caja = ctl::caja(c.caja, 11);
    caja->setMaximumWidth(110);
    // room for a balance of seven digits beside the longest caption
    caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("99999999")) + 12);
    caja->setAlignment(Qt::AlignRight);
    cajas_ << caja;
  }

  // Builds one frame as a two-column grid. A sub-heading spans both columns; any other row has the
  // caption on the left and the box from cajas_ on the right.
  auto grupo = [this](const char* nombre, const QString& titulo, const QList<Fila>& filas) {
    auto* g = new QGroupBox(titulo);
    g->setObjectName(QString::fromLatin1(nombre));
    auto* rejilla = new QGridLayout(g);
    rejilla->setColumnStretch(0, 1);
    int r = 0;
    for (const Fila& f : filas) {
      if (f.caja < 0) {
        rejilla->addWidget(subtitulo(f.texto), r++, 0, 1, 2);
        continue;
      }
      QLabel* rotulo = ctl::rotulo(f.texto, cajas_[f.caja]);
      rotulo->setWordWrap(true);
      rejilla->addWidget(rotulo, r, 0);
      rejilla->addWidget(cajas_[f.caja], r++, 1);
    }
    // The row after the last one takes the spare height and keeps the others together at the top.
    // Frame2 has eight rows, 0 to 7, so row 8 stretches.
    rejilla->setRowStretch(r, 1);
    return g;
  };
  auto* g1 = grupo("Frame1", QStringLiteral("Si su libro es de Madrid, Portugal, Murcia o Extremadura"),
                   {{QStringLiteral("Número de la última hoja"), 2},
                    {QStringLiteral("Balance Inical Machos ( No necesario para Libro de Madrid 2012)"), 1},
                    {QStringLiteral("Balance Inicial Hembras ( No necesario para Libro de Madrid 2012)"), 0},
                    {QStringLiteral("Último Número Utilizado\n(Solo Portugal y Extremadura)"), 3}});
  auto* g2 = grupo("Frame2", QStringLiteral("Si su libro es de Andalucía o Castilla-La Mancha"),
                   {{QStringLiteral("Reproductores"), -1},
                    {QStringLiteral("Número de la última hoja"), 4},
                    {QStringLiteral("Balance Inicial Hembras"), 5},
                    {QStringLiteral("Balance Inical Machos"), 6},
                    {QStringLiteral("No reproductores"), -1},
                    {QStringLiteral("Número de la última hoja"), 7},
                    {QStringLiteral("Balance Inicial Hembras"), 8},
                    {QStringLiteral("Balance Inical Machos"), 9}});
  auto* g3 = grupo("Frame3", QStringLiteral("Si su libro es de Castilla-La Mancha"),
                   {{QStringLiteral("Num. última hoja de balance reproductores"), 10},
                    {QStringLiteral("Num. última hoja de balance no reproductores"), 11}});
  auto* g4 = grupo("Frame4", QStringLiteral("Si su libro es de Castilla y León"),
                   {{QStringLiteral("Machos"), -1},
                    {QStringLiteral("Número de la última hoja"), 12},
                    {QStringLiteral("Balance Inical Machos"), 13},
                    {QStringLiteral("Hembras reproductoras"), -1},
                    {QStringLiteral("Número de la última hoja"), 14},
                    {QStringLiteral("Balance Inicial Hembras reproductoras"), 15},
                    {QStringLiteral("Hembras no reproductoras"), -1},
                    {QStringLiteral("Número de la última hoja"), 16},
                    {QStringLiteral("Balance Inicial Hembras no reproductoras"), 17}});

  lblActivacion_ = new QLabel;
  lblActivacion_->setObjectName(QStringLiteral("lblActivacion"));
  QFont negrita = lblActivacion_->font();
  negrita.setBold(true);
  lblActivacion_->setFont(negrita);
  auto* cmdCambiarFecha = ctl::boton("cmdCambiarFecha", QStringLiteral("Cambiar Fecha"));
  auto* fecha = new QGroupBox;
  fecha->setObjectName(QStringLiteral("FrameFecha"));
  auto* fechaL = new QVBoxLayout(fecha);
  fechaL->addWidget(new QLabel(QStringLiteral("Fecha de Activación del Registro:")));
  fechaL->addWidget(lblActivacion_);
  fechaL->addWidget(cmdCambiarFecha, 0, Qt::AlignLeft);
  fechaL->addStretch(1);

  auto* btnEditar = ctl::boton("btnEditar", QStringLiteral("Editar"));
  btnAceptar_ = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(gridTientas_, 1);
  arriba->addWidget(fecha);
  auto* grupos = new QGridLayout;
  grupos->addWidget(g1, 0, 0);
  // Spans two rows, so that Frame1 and Frame3 can stand one above the other to its left.
  grupos->addWidget(g2, 0, 1, 2, 1);
  grupos->addWidget(g3, 1, 0);
  grupos->addWidget(g4, 0, 2, 2, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Configurar registro de explotaciones")));
  raiz->addLayout(arriba, 1);
  raiz->addLayout(grupos);
  raiz->addLayout(ctl::fila({btnEditar, btnAceptar_}, {cmdExit}));

  connect(btnEditar, &QPushButton::clicked, this, &frmEditarConfRegistro::btnEditar_Click);
  connect(btnAceptar_, &QPushButton::clicked, this, &frmEditarConfRegistro::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdCambiarFecha, &QPushButton::clicked, this, &frmEditarConfRegistro::cmdCambiarFecha_Click);
  // The connection is to the selection model the grid has now. Giving the grid another model would
  // replace it and cut this link, so reloads fill the same model instead.
  connect(gridTientas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmEditarConfRegistro::muestraFila);
  ui::EnterComoTab(this);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  FechaActivacion();
  SincronizaConfRegistro();
  cargaLista(0);
  // Locks the form after the first load. It also writes 0 into empty boxes, which is why
  // muestraFila() has to come after it to show the stored values again.
  BloqueaConfRegistro(true);
  // Viewing: the boxes show the stored values, empty ones empty.
  muestraFila();
  ui::OrdenaTabulador(this);
}

// Reloads the list and goes back to the given row, so that after saving the user stays on the same
// farm.
void frmEditarConfRegistro::cargaLista(int fila) {
  modelo_->carga(DameConfiguracionesRegistro());
  gridTientas_->resizeColumnsToContents();
  ctl::ponFila(gridTientas_, fila);
}

// Overwrites every box with the values of the current row, so text typed for another farm lasts
// only if it was accepted before moving.
void frmEditarConfRegistro::muestraFila() {
  const int fila = ctl::filaActual(gridTientas_);
  for (int i = 0; i < cajas_.size(); ++i)
    cajas_[i]->setText(core::TextoDeValor(modelo_->valor(fila, QString::fromLatin1(CamposConfRegistro()[i].campo))));
  // While editing, the new row stays editable and its empty boxes get a 0. isHidden() is used
  // because isVisible() is also false for as long as the dialog itself has not been shown.
  if (!btnAceptar_->isHidden()) BloqueaConfRegistro(false);
}

// If the date cannot be read the label keeps its text; a successful read without a date says so in
// words.
void frmEditarConfRegistro::FechaActivacion() {
  std::optional<QDate> fecha;
  if (!LeeFechaActivacion(fecha)) return;
  lblActivacion_->setText(fecha ? fecha->toString(QStringLiteral("dd/MM/yyyy"))
                                : QStringLiteral("No se ha indicado ninguna fecha"));
}

// Switches between viewing and editing. Empty boxes become 0 in both directions, so a field that
// was blank while viewing is checked and saved as 0 once Editar has been pressed.
void frmEditarConfRegistro::BloqueaConfRegistro(bool bloqueado) {
  for (QLineEdit* c : cajas_) {
    c->setReadOnly(bloqueado);
    if (c->text().isEmpty()) c->setText(QStringLiteral("0"));
  }
  btnAceptar_->setHidden(bloqueado);
}

void frmEditarConfRegistro::btnEditar_Click() {
  BloqueaConfRegistro(false);
  // Box 2 is the first one in Frame1, where the form begins.
  cajas_[2]->setFocus();
}

// Each way out before the save leaves the form in editing mode with the typed text in place. Only
// a completed save locks it.
void frmEditarConfRegistro::btnAceptar_Click() {
  const int fila = ctl::filaActual(gridTientas_);
  if (fila < 0) {
    core::MuestraInformacion(QStringLiteral("No tiene definida ninguna explotación"));
    BloqueaConfRegistro(false);
    return;
  }
  QStringList textos;
  for (QLineEdit* c : cajas_) textos << c->text();
  // The result is the position of the first text refused, or a negative number if there is none.
  // The same position gives the message and the box that receives the focus.
  const int mala = CompruebaConfRegistro(textos);
  if (mala >= 0) {
    core::MuestraInformacion(QString::fromUtf8(CamposConfRegistro()[mala].mensaje));
    cajas_[mala]->setFocus();
    return;
  }
  try {
    // The farm's key is read from the row in the model, though the grid has no column for it.
    GuardaConfRegistro(static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Explotaciones")).toLongLong()),
                       textos);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The lock comes before the reload: selecting the row again can call muestraFila(), which must
  // find the button hidden or it would open the form for editing once more.
  BloqueaConfRegistro(true);
  cargaLista(fila);
}

void frmEditarConfRegistro::cmdCambiarFecha_Click() {
  // Any answer other than yes, including closing the question, leaves the date alone.
  if (dlg::dialogos().mensaje({core::kTitulo,
                               QStringLiteral("Recuerde que a partir de la fecha que defina todos los movimientos de "
                                              "los animales quedaran reflejados en un registro provisional.¿Desea "
                                              "realmente cambiar esta fecha?"),
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  forms::muestraModal(new frmEditarFechaActivacion(this));
}
