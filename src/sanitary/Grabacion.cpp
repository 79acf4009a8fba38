/*
 * Runs five treatment windows from one class, VentanaGrabacion, whose texts, buttons and saving
 * path follow a DefinicionGrabacion. The editor lists an existing group's animals and saves with
 * GuardaControl; the other four list animals with a tick column and create a group with
 * RegistraGrupo. An opener sets the Q_PROPERTY values, which live outside the window in a table
 * keyed by window name; Form_Load and Form_Activate copy them to the boxes. Doses and removals are
 * written at once and followed by a requery, while date, product and notes wait for Aceptar.
 */
#include "sanitary/Grabacion.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

namespace {

using lookup::ColumnaLista;

// Each window holds a reference to one of these constants, so they must outlive the windows. The
// values follow the field order of DefinicionGrabacion; operacion, etiquetaTipo and textoDosis are
// strings in a row, so swapping them would still compile. btnAceptar_Click uses clase and
// recortaProducto only when editor is false.
const DefinicionGrabacion kEditor{"frmDesparasitodoAcc", true, Desparasitado, "frmTiposDesparasitado",
                                  "DesparasitadoAcc", "Tipo:", "Dosis", false, "cmdExit", false};
const DefinicionGrabacion kComplejo{"frmComplejoAcc", false, Vitaminico, "frmTiposComplejoVitaminicos", "ComplejoAcc",
                                    "Tipo:", "&Dosis", false, "cmdExit", false};
const DefinicionGrabacion kInfecciones{"frmInfeccionesAcc", false, Infecciones, "frmTiposInfecciones",
                                       "InfeccionesAcc", "Tipo", "&Dosis", true, "btnSalir", false};
const DefinicionGrabacion kCuras{"FRMcURASaCC", false, Curas, "frmTiposCuras", "CurasAcc",
                                 "Tipo:", "&Dosis", true, "cmdExit", false};
// The one definition with focoEnDosis set: after a dose is written the cursor returns to the box,
// ready for the next animal.
const DefinicionGrabacion kOtros{"frmOtrosTratamientosAcc", false, Otros, "frmTiposOtrosTratamientos",
                                 "OtrosTratamientosAcc", "Tipo", "&Dosis", true, "btnSalir", true};

}  // namespace

// What the opener sets, kept for the whole run.
struct VentanaGrabacion::Propiedades {
  // A new entry starts with empty texts, IdControl 0 and an invalid date, which Form_Load turns
  // into today.
  QString tipoDes, descripcionDes, producto, observacion;
  qint32 idControl = 0;
  QDate fecha;
};

const QVector<const DefinicionGrabacion*>& DefinicionesGrabacion() {
  static const QVector<const DefinicionGrabacion*> d{&kEditor, &kComplejo, &kInfecciones, &kCuras, &kOtros};
  return d;
}

// operator[] creates the entry on first use, so reading before any write gives the defaults. The
// table is static: if an editor window is given IdControl 7 and destroyed, the next one starts
// with 7 until its opener sets another. Two windows of the same name share one entry. Use the
// returned reference at once, as adding another name may move the entries.
VentanaGrabacion::Propiedades& VentanaGrabacion::p() const {
  static QHash<QString, Propiedades> todas;
  return todas[QString::fromLatin1(def_.nombre)];
}

QString VentanaGrabacion::tipoDes() const { return p().tipoDes; }
QString VentanaGrabacion::descripcionDes() const { return p().descripcionDes; }
int VentanaGrabacion::idControl() const { return p().idControl; }
QString VentanaGrabacion::producto() const { return p().producto; }
QString VentanaGrabacion::observacion() const { return p().observacion; }
QDate VentanaGrabacion::fecha() const { return p().fecha; }
void VentanaGrabacion::setTipoDes(const QString& v) { p().tipoDes = v; }
void VentanaGrabacion::setDescripcionDes(const QString& v) { p().descripcionDes = v; }
void VentanaGrabacion::setIdControl(int v) { p().idControl = v; }
void VentanaGrabacion::setProducto(const QString& v) { p().producto = v; }
void VentanaGrabacion::setObservacion(const QString& v) { p().observacion = v; }
void VentanaGrabacion::setFecha(const QDate& v) { p().fecha = v; }

VentanaGrabacion::VentanaGrabacion(const DefinicionGrabacion& def, QWidget* padre)
    : VentanaSanitaria(def.nombre, padre), def_(def) {
  previsualizaTeclas();
  QVector<ColumnaLista> columnas;
  // The tick column exists only where animals are still to be chosen; the editor's rows already
  // belong to the group.
  if (!def.editor) columnas << ColumnaLista{"Marca", "MarcaDes", ColumnaLista::Tipo::Casilla};
  columnas << ColumnaLista{"Sigla", "Sigla"} << ColumnaLista{"Numero", "Numero"} << ColumnaLista{"Sexo", "Sexo"}
           << ColumnaLista{"Nombre", "Nombre"} << ColumnaLista{"Gmo.", "GUARISMO"}
           << ColumnaLista{"Datos de la Madre", "Madre"} << ColumnaLista{"Dosis", "Dosis"};
  lista_ = new lookup::Lista("gridDesEjemplares", columnas, def.editor ? "A_FICHAS" : "A_Fichas", this);
  lista_->setObjectName(QStringLiteral("dtaDesprasitado"));

  cmbFecha_ = new ui::CajaFecha(this);
  cmbFecha_->setObjectName(QStringLiteral("cmbFecha"));
  cmbFecha_->setCalendarPopup(true);
  cmbFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtProducto_ = ui::Caja("txtProducto", 100, this);
  txtTipo_ = ui::Caja("txtTipo", 0, this);
  txtTipo_->setReadOnly(true);
  txtDescripcion_ = ui::Caja("txtDescripcion", 0, this);
  txtDescripcion_->setReadOnly(true);
  auto* btnTipo = boton("btnTipo", QStringLiteral("..."));
  btnTipo->setMinimumWidth(40);
  connect(btnTipo, &QPushButton::clicked, this, &VentanaGrabacion::btnTipo_Click);
  txtObservaciones_ = new QPlainTextEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  // Caps the notes at about five text lines: a font height of 16 gives 80 pixels.
  txtObservaciones_->setMaximumHeight(txtObservaciones_->fontMetrics().height() * 5);
  txtDosis_ = ui::Caja("txtDosis", 50, this);
  auto* cmdDosis = boton("cmdDosis", def.textoDosis);
  connect(cmdDosis, &QPushButton::clicked, this, &VentanaGrabacion::cmdDosis_Click);
  auto* aceptar = boton("btnAceptar", QStringLiteral("Aceptar"));
  connect(aceptar, &QPushButton::clicked, this, &VentanaGrabacion::btnAceptar_Click);
  auto* salir = boton(def.salir, QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);

  auto* cabecera = new QGridLayout;
  cabecera->addWidget(etiqueta(QStringLiteral("Fecha")), 0, 0);
  cabecera->addWidget(cmbFecha_, 0, 1);
  cabecera->addWidget(etiqueta(QStringLiteral("Producto")), 0, 2);
  cabecera->addWidget(txtProducto_, 0, 3, 1, 2);
  cabecera->addWidget(salir, 0, 5, Qt::AlignRight);
  cabecera->addWidget(etiqueta(def.etiquetaTipo), 1, 0);
  cabecera->addWidget(txtTipo_, 1, 1);
  cabecera->addWidget(txtDescripcion_, 1, 2, 1, 2);
  cabecera->addWidget(btnTipo, 1, 4);
  cabecera->setColumnStretch(3, 1);

  auto* lado = new QVBoxLayout;
  lado->addWidget(etiqueta(QStringLiteral("Dosis")));
  lado->addWidget(txtDosis_);
  lado->addWidget(cmdDosis);
  lado->addStretch();
  auto* centro = new QHBoxLayout;
  auto* columnaGrid = new QVBoxLayout;
  columnaGrid->addWidget(lista_->grid(), 1);
  if (def.editor) {
    auto* botones = new QHBoxLayout;
    auto* anadir = boton("cmdAceptar", QStringLiteral("Añadir Ejemplar"));
    auto* eliminar = boton("cmdEliminarEjemplar", QStringLiteral("Eliminar Ejemplar"));
    connect(anadir, &QPushButton::clicked, this, &VentanaGrabacion::cmdAceptar_Click);
    connect(eliminar, &QPushButton::clicked, this, &VentanaGrabacion::cmdEliminarEjemplar_Click);
    botones->addWidget(anadir);
    botones->addWidget(eliminar);
    botones->addStretch();
    columnaGrid->addLayout(botones);
    // The editor shows the type but offers no way to change it here. The boxes are created all the
    // same, since Form_Load fills them and btnAceptar_Click reads txtTipo_ in both modes.
    txtTipo_->setEnabled(false);
    txtDescripcion_->hide();
    btnTipo->hide();
  }
  centro->addLayout(columnaGrid, 1);
  centro->addLayout(lado);

  auto* pie = new QHBoxLayout;
  pie->addWidget(txtObservaciones_, 1);
  pie->addWidget(aceptar, 0, Qt::AlignBottom);

  auto* v = new QVBoxLayout(this);
  v->addLayout(cabecera);
  v->addLayout(centro, 1);
  v->addLayout(pie);
}

// The query takes the control's key or the herd's key at this moment, so the opener has to set
// IdControl before the window loads.
void VentanaGrabacion::Form_Load() {
  const Consulta c = def_.editor ? ConsultaEjemplaresControl(p().idControl) : ConsultaMarcados(g::idGanaderia);
  Intenta([&] { lista_->consulta(c.sql, c.params); });
  if (def_.editor) {
    // The boxes show what the opener set, once: what is typed later stays.
    txtTipo_->setText(p().tipoDes);
    txtDescripcion_->setText(p().descripcionDes);
    txtProducto_->setText(p().producto);
    txtObservaciones_->setPlainText(p().observacion);
    cmbFecha_->setDate(p().fecha.isValid() ? p().fecha : QDate::currentDate());
  } else {
    cmbFecha_->setDate(QDate::currentDate());
  }
}

// Copies the type again on each activation of a recording window, so a TipoDes set while another
// window was in front shows on return. The editor leaves early and keeps what Form_Load put there.
void VentanaGrabacion::Form_Activate() {
  if (def_.editor) return;
  txtTipo_->setText(p().tipoDes);
  txtDescripcion_->setText(p().descripcionDes);
}

bool VentanaGrabacion::teclaEnter() {
  btnAceptar_Click();
  return true;
}

void VentanaGrabacion::refresca() { Intenta([&] { lista_->requery(); }); }

void VentanaGrabacion::btnAceptar_Click() {
  const bool hecho = Intenta([&] {
    if (def_.editor) {
      // A disabled txtTipo_ still returns its text, so the control keeps the type its opener
      // passed.
      GuardaControl(p().idControl, cmbFecha_->date(), txtTipo_->text(), txtProducto_->text(),
                    txtObservaciones_->toPlainText());
    } else {
      // The product is trimmed only where the definition asks for it: " abc " becomes "abc" for
      // kCuras and stays as typed for kComplejo.
      const QString producto = def_.recortaProducto ? txtProducto_->text().trimmed() : txtProducto_->text();
      RegistraGrupo(def_.clase, cmbFecha_->date(), txtTipo_->text(), producto, txtObservaciones_->toPlainText(),
                    g::idGanaderia);
    }
  });
  // The window stays open when Intenta returns false, so the typed data is not lost.
  if (hecho) close();
}

void VentanaGrabacion::cmdDosis_Click() {
  // Row number and key are read before requery renews the list. From row 2 the code writes that
  // animal's dose, reads the list again and asks for row 3. Without a current row nothing happens.
  const int fila = lista_->fila();
  if (fila < 0) return;
  const auto ficha = static_cast<qint32>(lista_->clave());
  Intenta([&] {
    // In the editor a dose belongs to a pair of control and animal; before a group exists, the
    // animal's key alone identifies it.
    if (def_.editor) PonDosis(p().idControl, ficha, txtDosis_->text());
    else PonDosisMarca(ficha, txtDosis_->text());
    lista_->requery();
  });
  // On to the next animal; after the last, back to the first.
  lista_->irA(fila + 1);
  if (def_.focoEnDosis) txtDosis_->setFocus();
}

void VentanaGrabacion::cmdAceptar_Click() {
  // Animals of the herd alive at the control's date, not yet in it.
  const QDate fecha = p().fecha;
  const qint32 grupo = p().idControl;
  // The lambda refers to locals, so abre has to call it before returning. Nothing is requeried
  // here after opening; refresca() is what reads the list again.
  abre(QStringLiteral("frmOpcCtrlSanitario"), QStringLiteral("Añadir Ejemplar"), [&](QWidget* w) {
    w->setProperty("GuarismoIni", 0);
    w->setProperty("GuarismoFin", 0);
    w->setProperty("sexo", 0);
    w->setProperty("fecha", fecha.isValid() ? fecha : QDate::currentDate());
    w->setProperty("editar", true);
    w->setProperty("Control", grupo);
  });
}

void VentanaGrabacion::cmdEliminarEjemplar_Click() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ejemplares a eliminar"));
    return;
  }
  if (!PreguntaSinIcono(QStringLiteral("¿Está seguro que desea eliminar el ejemplar seleccionado?"))) return;
  const auto ficha = static_cast<qint32>(lista_->clave());
  Intenta([&] {
    QuitaEjemplar(p().idControl, ficha);
    lista_->requery();
  });
}

// No type comes back from this call; in the recording windows the boxes show whatever TipoDes and
// DescripcionDes hold at the next Form_Activate.
void VentanaGrabacion::btnTipo_Click() {
  abre(QString::fromLatin1(def_.selector), QStringLiteral("..."),
       [&](QWidget* w) { w->setProperty("operacion", def_.operacion); });
}

// Each of these classes only binds its constant; the behaviour is all in VentanaGrabacion.
frmDesparasitodoAcc::frmDesparasitodoAcc(QWidget* padre) : VentanaGrabacion(kEditor, padre) {}
frmComplejoAcc::frmComplejoAcc(QWidget* padre) : VentanaGrabacion(kComplejo, padre) {}
frmInfeccionesAcc::frmInfeccionesAcc(QWidget* padre) : VentanaGrabacion(kInfecciones, padre) {}
FRMcURASaCC::FRMcURASaCC(QWidget* padre) : VentanaGrabacion(kCuras, padre) {}
frmOtrosTratamientosAcc::frmOtrosTratamientosAcc(QWidget* padre) : VentanaGrabacion(kOtros, padre) {}

}  // namespace sanitary
