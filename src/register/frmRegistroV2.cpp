/*
 * Shows the book of the farm in idExpotaciones and starts the commands on its entries. The rows
 * come from DameLibroExplotacion in the order kept in orden_, which lets a refresh repeat the list
 * just as it was. The first showing numbers the book and loads it in its opening order; from then
 * on the order buttons and the search reload it through ordena. Adding, editing and printing
 * happen in other windows that get the farm or entry key as a property, whereas removal runs from
 * here and is followed by RefrescaRegistro.
 */
#include "register/frmRegistroV2.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "register/Controles.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/TextoEntero.h"

namespace registro {

// The book's grid: the yes/no columns as check marks.
class ModeloLibro : public db::ModeloTabla {
 public:
  using db::ModeloTabla::ModeloTabla;
  // Columns 9 and 10 hold numbers in the data but are drawn as marks: any value other than 0 is
  // checked. With Declarado at 1, column 9 gives Qt::Checked as its check state and an empty text,
  // so no digit appears beside the mark. Other roles get an empty value, and the remaining columns
  // go to the base model.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (i.isValid() && (i.column() == 9 || i.column() == 10)) {
      const bool si = valor(i.row(), i.column() == 9 ? QStringLiteral("Declarado") : QStringLiteral("Reproductor"))
                          .toInt() != 0;
      if (rol == Qt::CheckStateRole) return si ? Qt::Checked : Qt::Unchecked;
      if (rol == Qt::DisplayRole) return QString();
      return {};
    }
    return db::ModeloTabla::data(i, rol);
  }
};

}  // namespace registro

using namespace registro;

namespace {
// Positions in the constructor's column list, counted from 0.
constexpr int kColumnaGuia = 7;
constexpr int kColumnaProcedencia = 8;
}  // namespace
namespace ctl = ui::ctl;

frmRegistroV2::frmRegistroV2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmRegistroV2"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  // The order of this list matters elsewhere: ModeloLibro::data knows Declarado and Reproductor as
  // columns 9 and 10, and kColumnaGuia and kColumnaProcedencia are 7 and 8. Inserting or moving a
  // column means changing those numbers too.
  modelo_ = new ModeloLibro({{QStringLiteral("Fecha"), QStringLiteral("FechaAltaBaja")},
                             {QStringLiteral("Nº Identificacion"), QStringLiteral("NumeroIdentificacion")},
                             {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                             {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                             {QStringLiteral("Raza"), QStringLiteral("Descripcion")},
                             {QStringLiteral("Alta/Baja"), QStringLiteral("altabaja")},
                             {QStringLiteral("Causa Baja"), QStringLiteral("causa")},
                             {QStringLiteral("Guia"), QStringLiteral("Numeroguia")},
                             {QStringLiteral("Procedencia/Destino"), QStringLiteral("CodigoProcenDest")},
                             {QStringLiteral("Declarado"), QStringLiteral("Declarado")},
                             {QStringLiteral("Reproductor"), QStringLiteral("Reproductor")},
                             {QStringLiteral("Matadero"), QStringLiteral("idMatadero")}},
                            this);
  gridRegistro_ = ctl::rejilla("gridRegistro", modelo_);
  gridRegistro_->horizontalHeader()->setStretchLastSection(false);
  gridRegistro_->horizontalHeader()->setSectionResizeMode(kColumnaProcedencia, QHeaderView::Stretch);

  opnFechaMov_ = ui::Opcion("opnFechaMov", QStringLiteral("Fecha Movimiento"));
  opnIdentificaion_ = ui::Opcion("opnIdentificaion", QStringLiteral("Nº Identificacion"));
  op8Digitos_ = ui::Opcion("op8Digitos", QStringLiteral("8 últimos dígitos del Nº Identificación"));
  op4Digitos_ = ui::Opcion("op4Digitos", QStringLiteral("4 dígitos del crotal"));
  opnNumeroGuia_ = ui::Opcion("opnNumeroGuia", QStringLiteral("Número Guía"));
  // Loads nothing, because the buttons are connected to clicked, which setChecked does not emit.
  // The farm key is not yet known at this point.
  opnFechaMov_->setChecked(true);
  auto* grupo = new QButtonGroup(this);
  auto* marco = new QGroupBox;
  marco->setObjectName(QStringLiteral("FrameOrden"));
  // Two rows, so that the window fits a 1024-pixel screen.
  auto* radios = new QGridLayout(marco);
  int n = 0;
  for (QRadioButton* r : {opnFechaMov_, opnIdentificaion_, op8Digitos_, op4Digitos_, opnNumeroGuia_}) {
    grupo->addButton(r);
    // Three buttons to a row: the fourth has n = 3 and lands in row 1, column 0, and the fifth in
    // row 1, column 1.
    radios->addWidget(r, n / 3, n % 3);
    ++n;
    // Using clicked instead of toggled gives one reload per user click. With toggled, a change
    // would fire for both the old and the new button, and btnBuscaCrotal_Click would set off an
    // extra load when it checks op4Digitos_.
    connect(r, &QRadioButton::clicked, this, [this] { ordena(ordenElegido()); });
  }

  cmbBuscar_ = new QComboBox;
  cmbBuscar_->setObjectName(QStringLiteral("cmbBuscar"));
  cmbBuscar_->addItems({QStringLiteral("Crotal"), QStringLiteral("Guía")});
  // The limit of 4 fits Crotal, the first and so the initial entry of cmbBuscar_; cmbBuscar_Click
  // changes it when the user picks another.
  txtBuscaCrotal_ = ctl::caja("txtBuscaCrotal", 4);
  txtBuscaCrotal_->setMaximumWidth(160);
  auto* btnBuscaCrotal = ctl::botonPuntos("btnBuscaCrotal");

  auto negrita = [](const QString& t, const char* nombre) {
    auto* l = new QLabel(t);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  auto* etiqueta = negrita(QStringLiteral("ORDENAR"), "Label1");
  auto* por = negrita(QStringLiteral("POR:"), "Label2");
  auto* buscar = negrita(QStringLiteral("BUSCAR"), "Label3");

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(etiqueta);
  cabecera->addWidget(por);
  cabecera->addWidget(marco);
  cabecera->addStretch(1);
  cabecera->addWidget(buscar);
  cabecera->addWidget(cmbBuscar_);
  cabecera->addWidget(txtBuscaCrotal_);
  cabecera->addWidget(btnBuscaCrotal);

  auto* cmdAnadir = ctl::boton("cmdAnadir", QStringLiteral("Añadir"));
  auto* cmdModificacion = ctl::boton("cmdModificacion", QStringLiteral("Modif."));
  auto* cmdBaja = ctl::boton("cmdBaja", QStringLiteral("Baja"));
  auto* cmdImprimir = ctl::boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdInforme = ctl::boton("cmdInforme", QStringLiteral("Informe"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addWidget(gridRegistro_, 1);
  raiz->addLayout(ctl::fila({cmdAnadir, cmdModificacion, cmdBaja, cmdImprimir, cmdInforme}, {cmdSalir}));

  connect(cmdAnadir, &QPushButton::clicked, this, &frmRegistroV2::cmdAnadir_Click);
  connect(cmdModificacion, &QPushButton::clicked, this, &frmRegistroV2::cmdModificacion_Click);
  connect(cmdBaja, &QPushButton::clicked, this, &frmRegistroV2::cmdBaja_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmRegistroV2::cmdImprimir_Click);
  connect(cmdInforme, &QPushButton::clicked, this, &frmRegistroV2::cmdInforme_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBuscaCrotal, &QPushButton::clicked, this, &frmRegistroV2::btnBuscaCrotal_Click);
  connect(txtBuscaCrotal_, &QLineEdit::returnPressed, this, &frmRegistroV2::btnBuscaCrotal_Click);
  connect(cmbBuscar_, &QComboBox::activated, this, &frmRegistroV2::cmbBuscar_Click);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// The work waits for the first showing because the opener sets idExpotaciones after construction.
// Numbering goes before loading so that the rows are read with the book already numbered, and
// cargado_ keeps a later showing from repeating both and losing the chosen order.
void frmRegistroV2::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  NumerarRegistroExplotacion(idExpotaciones);
  ordena(OrdenLibro::Apertura);
}

OrdenLibro frmRegistroV2::ordenElegido() const {
  if (opnIdentificaion_->isChecked()) return OrdenLibro::Identificacion;
  if (op8Digitos_->isChecked()) return OrdenLibro::OchoDigitos;
  // One button stands for two orders, and cmbBuscar_ decides which: Crotal when that is selected
  // there, Guia otherwise. The search relies on this, since it checks the same button for both
  // kinds.
  if (op4Digitos_->isChecked()) return porCrotal() ? OrdenLibro::Crotal : OrdenLibro::Guia;
  if (opnNumeroGuia_->isChecked()) return OrdenLibro::NumeroGuia;
  return OrdenLibro::FechaMovimiento;
}

bool frmRegistroV2::porCrotal() const { return cmbBuscar_->currentText() == QLatin1String("Crotal"); }

// The order is stored before loading because RefrescaRegistro reads it later. The list then stands
// on its first row, so the previous position is lost.
void frmRegistroV2::ordena(OrdenLibro orden) {
  orden_ = orden;
  modelo_->carga(DameLibroExplotacion(idExpotaciones, orden_));
  ajustaColumnas();
  ponFila(0);
}

void frmRegistroV2::ajustaColumnas() {
  // Every column as wide as its contents (the cause whole) and the guide
  // number whole on every row; the origin or destination takes the free
  // width (set up with the grid), not the slaughterhouse key at the end.
  ui::AjustaColumnas(gridRegistro_);
  const QFontMetrics fm = gridRegistro_->fontMetrics();
  // Starts from the fitted width and only ever widens it, with 12 pixels of margin added to each
  // text. If the column is 80 wide and the longest guide measures 95, the result is 107; an empty
  // list leaves the 80.
  int ancho = gridRegistro_->columnWidth(kColumnaGuia);
  for (int f = 0; f < modelo_->rowCount(); ++f)
    ancho = std::max(ancho, fm.horizontalAdvance(modelo_->index(f, kColumnaGuia).data().toString()) + 12);
  gridRegistro_->setColumnWidth(kColumnaGuia, ancho);
}

int frmRegistroV2::filaActual() const { return ctl::filaActual(gridRegistro_); }

void frmRegistroV2::ponFila(int fila) { ctl::ponFila(gridRegistro_, fila); }

qint64 frmRegistroV2::registroActual() const {
  const int f = filaActual();
  return f < 0 ? 0 : modelo_->valor(f, QStringLiteral("A_Registro")).toLongLong();
}

// Reloads with orden_ and not with the checked button, so the opening order survives a refresh
// until an order is clicked or a search is made.
void frmRegistroV2::RefrescaRegistro(qint64 idRegistro) {
  modelo_->carga(DameLibroExplotacion(idExpotaciones, orden_));
  ajustaColumnas();
  // Starting from 0 gives the first row when the key is not found, which is also what the default
  // key 0 leads to if no entry has it.
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_Registro")).toLongLong() == idRegistro) fila = i;
  ponFila(fila);
}

void frmRegistroV2::cmdAnadir_Click() {
  const QString numero = SacaNumExplotacion(idExpotaciones);
  const QString nombre = core::DameNombreExplotacion(idExpotaciones);
  AbreVentana(QStringLiteral("frmAnadirMovimiento"), QStringLiteral("Añadir Movimiento al Registro"),
              [&](QWidget* w) {
                w->setProperty("origen", QStringLiteral("Alta"));
                w->setProperty("idExplotacion", idExpotaciones);
                PonTexto(w, "txtExplotacion", numero);
                PonTexto(w, "lblNombreExplotacion", nombre);
              });
}

void frmRegistroV2::cmdModificacion_Click() {
  const QString numero = SacaNumExplotacion(idExpotaciones);
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No hay entradas en el registro"));
    return;
  }
  // The key is read before the window opens, so the edit concerns the row that was current at the
  // click.
  const qint64 id = registroActual();
  AbreVentana(QStringLiteral("frmEditarRegistro"), QStringLiteral("Mantenimiento Registro de Explotaciones"),
              [&](QWidget* w) {
                w->setProperty("idRegistro", id);
                w->setProperty("origen", QStringLiteral("Edicion"));
                PonTexto(w, "txtExplotacion", numero);
              });
}

void frmRegistroV2::cmdBaja_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No hay entradas en el registro"));
    return;
  }
  try {
    // A false result means no refresh, and the list stays where it was. After a true one the
    // refresh has no key to look for, since the current entry was the one acted on.
    if (BajaApunteRegistro(registroActual())) RefrescaRegistro();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

void frmRegistroV2::cmdImprimir_Click() {
  AbreVentana(QStringLiteral("frmElegirComunidad"), QStringLiteral("Imprimir libro de registro"),
              [&](QWidget* w) { w->setProperty("idExplotacion", idExpotaciones); });
}

void frmRegistroV2::cmdInforme_Click() {
  // The farm reaches the report through a shared variable and not a window property, so it has to
  // be set before the filter window opens.
  idExplotacionInformeRegistroTrabajo = idExpotaciones;
  AbreVentana(QStringLiteral("frmFiltrosInformeRegistro"), QStringLiteral("Informe del registro"));
}

// The box is emptied before the limit changes, so a long guide number is not left in a box that
// now takes 4 characters. A guide number may have up to 50.
void frmRegistroV2::cmbBuscar_Click() {
  txtBuscaCrotal_->clear();
  ui::LimitaTexto(txtBuscaCrotal_, porCrotal() ? 4 : 50);
}

// Searches in two passes over the list reloaded in the order that suits the search. If the first
// pass finds nothing, the other farms are looked through and the outcome is shown; a second pass
// with the last argument set to true then picks a row to stand on. Empty text skips the message
// but not the second pass.
void frmRegistroV2::btnBuscaCrotal_Click() {
  const QString t = txtBuscaCrotal_->text();
  if (modelo_->rowCount() > 0) {
    const bool crotal = porCrotal();
    // Keeps the buttons in agreement with the order loaded on the next line.
    op4Digitos_->setChecked(true);
    ordena(crotal ? OrdenLibro::Crotal : OrdenLibro::Guia);
    // Must come after ordena: the result is a row number, valid only for the rows as they are now
    // sorted.
    int fila = BuscaEnLibro(modelo_->datos(), crotal, t, false);
    if (fila < 0) {
      if (!t.isEmpty()) {
        const QString lineas = crotal ? BuscaCrotalEnExplotaciones(t) : BuscaGuiaEnExplotaciones(t);
        core::MuestraInformacion(TextoBusquedaExplotaciones(crotal, t, lineas));
      }
      fila = BuscaEnLibro(modelo_->datos(), crotal, t, true);
    }
    // When both passes fail, the list remains on the first row, where ordena put it.
    if (fila >= 0) ponFila(fila);
  }
  txtBuscaCrotal_->clear();
  gridRegistro_->setFocus();
}
