// The GL3 and GL4 inclusion editor and its report.
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "core/Busquedas.h"
#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/ConsultasUnion.h"
#include "herdbook/UnionComun.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace unioncomun;

// frmEditarGL ------------------------------------------------------------------------------

// The list with the Excl. boxes as they stand now (changed rows remembered).
class ModeloEditor : public ModeloMarcas {
 public:
  using ModeloMarcas::ModeloMarcas;
  // Tick states set since the last load, by row number. They mean something only for the list now
  // loaded.
  QHash<int, bool> cambios;
  // The old changes go first, because they are keyed by row: a tick left on row 3 would otherwise
  // show on whatever animal the new list puts there.
  void cargaLista(db::Snapshot s) {
    cambios.clear();
    carga(std::move(s));
  }
  // Changes only what is shown; the caller writes to the database first. The row is not checked
  // here, so it must be a valid one, as cambiaExcluido ensures.
  void pon(int fila, bool v) {
    cambios[fila] = v;
    emit dataChanged(index(fila, 0), index(fila, 0));
  }
  // An empty list emits nothing, since its last row would be -1 and give an invalid index.
  void ponTodas(bool v) {
    for (int i = 0; i < rowCount(); ++i) cambios[i] = v;
    if (rowCount()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
  }
  // A remembered change wins over the loaded value: a row loaded as "0" with cambios true reads as
  // checked. Other roles, other columns and untouched rows go to ModeloMarcas, which also blanks
  // the text of the tick column.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (i.isValid() && i.column() == 0 && rol == Qt::CheckStateRole && cambios.contains(i.row()))
      return cambios.value(i.row()) ? Qt::Checked : Qt::Unchecked;
    return ModeloMarcas::data(i, rol);
  }
};

namespace {
// Radio buttons exclude one another among siblings of the same parent. Putting each set in its own
// box is what lets the sex, status and exclusion choices stand independently; sets sharing one
// parent would clear each other. The layout also gives the box ownership of the controls.
QGroupBox* grupo(const QString& titulo, const QList<QWidget*>& controles) {
  auto* g = new QGroupBox(titulo);
  auto* l = new QHBoxLayout(g);
  for (QWidget* w : controles) l->addWidget(w);
  return g;
}
const QString kIncluirUno = QStringLiteral("Va a volver a incluir el ejemplar en la declaración, ¿Está seguro?");
}  // namespace

frmEditarGL::frmEditarGL(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarGL"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* opGL3 = ui::Opcion("opGL3", QStringLiteral("GL3"));
  opGL4_ = ui::Opcion("opGL4", QStringLiteral("GL4"));
  txtGuarismoDesde_ = ui::Caja("txtGuarismoDesde", 3);
  txtGuarismoHasta_ = ui::Caja("txtGuarismoHasta", 3);
  opSexoMacho_ = ui::Opcion("opSexoMacho", QStringLiteral("Macho"));
  opSexoHembra_ = ui::Opcion("opSexoHembra", QStringLiteral("Hembra"));
  auto* opSexoTodos = ui::Opcion("opSexoTodos", QStringLiteral("Ambos"));
  opAlta_ = ui::Opcion("opAlta", QStringLiteral("Alta"));
  opBaja_ = ui::Opcion("opBaja", QStringLiteral("Baja"));
  auto* opAltaBaja = ui::Opcion("opAltaBaja", QStringLiteral("Todos"));
  opDeclaradosSi_ = ui::Opcion("opDeclaradosSi", QStringLiteral("Si"));
  opDeclaradosNo_ = ui::Opcion("opDeclaradosNo", QStringLiteral("No"));
  auto* opDeclaradosTodos = ui::Opcion("opDeclaradosTodos", QStringLiteral("Todos"));
  txtAnoBaja_ = ui::Caja("txtAnoBaja", 4);
  txtCrotal_ = ui::Caja("txtCrotal", 14);
  auto* opOrdenarCodigo = ui::Opcion("opOrdenarCodigo", QStringLiteral("Código"));
  opNumIdentificacion_ = ui::Opcion("opNumIdentificacion", QStringLiteral("Num. Identificación"));
  // Every box starts with one option checked, so an untouched form asks for GL3, both sexes, any
  // status, excluded or not, ordered by code.
  opGL3->setChecked(true);
  opSexoTodos->setChecked(true);
  opAltaBaja->setChecked(true);
  opDeclaradosTodos->setChecked(true);
  opOrdenarCodigo->setChecked(true);
  for (QLineEdit* c : {txtGuarismoDesde_, txtGuarismoHasta_, txtAnoBaja_}) c->setMaximumWidth(70);
  auto* condiciones = new QGroupBox(QStringLiteral("1. Establecer condiciones"));
  auto* rej = new QGridLayout(condiciones);
  rej->addWidget(grupo(QStringLiteral("Tipo de Informe:"), {opGL3, opGL4_}), 0, 0);
  rej->addWidget(grupo(QStringLiteral("Guarismos:"), {new QLabel(QStringLiteral("Desde:")), txtGuarismoDesde_,
                                                      new QLabel(QStringLiteral("Hasta:")), txtGuarismoHasta_}),
                 0, 1);
  rej->addWidget(grupo(QStringLiteral("Sexo:"), {opSexoMacho_, opSexoHembra_, opSexoTodos}), 0, 2);
  rej->addWidget(grupo(QStringLiteral("Situación:"), {opAlta_, opBaja_, opAltaBaja}), 1, 0);
  rej->addWidget(grupo(QStringLiteral("Excluídos:"), {opDeclaradosSi_, opDeclaradosNo_, opDeclaradosTodos}), 1, 1);
  rej->addWidget(grupo(QStringLiteral("Año Baja:"), {txtAnoBaja_}), 1, 2);
  rej->addWidget(grupo(QStringLiteral("Crotal:"), {txtCrotal_}), 2, 0);
  rej->addWidget(grupo(QStringLiteral("Ordenar por:"), {opOrdenarCodigo, opNumIdentificacion_}), 2, 1);
  // The tick column must stay first: the click handler, excluido and the ModeloEditor overrides
  // all address it as column 0.
  modelo_ = new ModeloEditor({{"Excl.", "declarado"},
                              {"Nombre", "nombre"},
                              {"Código", "COD"},
                              {"Num.Idenfificación", "numeroidentificacion"},
                              {"Destino", "destino"},
                              {"F. Baja", "fechabaja"},
                              {"Causa Baja", "causabaja"},
                              {"GMO.", "guarismo"}},
                             {"declarado"}, this);
  grdEjemplares_ = movements::Rejilla("grdEjemplares", modelo_);
  // Only a click on the tick column toggles the exclusion; clicks elsewhere in the row are ignored
  // here.
  connect(grdEjemplares_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.column() == 0) cambiaExcluido(i.row());
  });
  lblTotalEjemplares_ = etiqueta("lblTotalEjemplares", QStringLiteral("Total Ejemplares Seleccionados: 0"));
  auto* botones = new QHBoxLayout;
  // Builds a button wide enough for its text plus 28 pixels and ties it to a method. The
  // by-reference capture is sound because the lambda is used only inside this constructor.
  auto boton = [&](const char* nombre, const QString& texto, void (frmEditarGL::*accion)()) {
    auto* b = ui::Boton(nombre, texto, this);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(texto) + 28);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
  };
  boton("btnImprimir", QStringLiteral("2. Filtrar"), &frmEditarGL::btnImprimir_Click);
  boton("vkCommand1", QStringLiteral("Generar PDF"), &frmEditarGL::vkCommand1_Click);
  boton("vkCommand2", QStringLiteral("Eliminar de la declaración"), &frmEditarGL::vkCommand2_Click);
  boton("vkCommand3", QStringLiteral("Recuperar para declaración"), &frmEditarGL::vkCommand3_Click);
  botones->addStretch(1);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  botones->addWidget(cmdExit);
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(etiqueta("imgLogo", {}));
  cabeza->addWidget(condiciones, 1);
  raiz->addLayout(cabeza);
  raiz->addLayout(botones);
  raiz->addWidget(lblTotalEjemplares_);
  raiz->addWidget(grdEjemplares_, 1);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Reads the controls as they stand and checks nothing; the texts go in raw and btnImprimir_Click
// validates the result. Each chain of conditions ends in the widest choice, so neither Macho nor
// Hembra checked means Ambos.
FiltroEditor frmEditarGL::ObtenerFiltro() const {
  FiltroEditor f;
  f.tipo = opGL4_->isChecked() ? FiltroEditor::Tipo::GL4 : FiltroEditor::Tipo::GL3;
  f.guarismoDesde = txtGuarismoDesde_->text();
  f.guarismoHasta = txtGuarismoHasta_->text();
  f.sexo = opSexoMacho_->isChecked()    ? FiltroEditor::Sexo::Macho
           : opSexoHembra_->isChecked() ? FiltroEditor::Sexo::Hembra
                                        : FiltroEditor::Sexo::Ambos;
  f.situacion = opAlta_->isChecked()   ? FiltroEditor::Situacion::Alta
                : opBaja_->isChecked() ? FiltroEditor::Situacion::Baja
                                       : FiltroEditor::Situacion::Todos;
  f.excluidos = opDeclaradosSi_->isChecked()   ? FiltroEditor::Excluidos::Si
                : opDeclaradosNo_->isChecked() ? FiltroEditor::Excluidos::No
                                               : FiltroEditor::Excluidos::Todos;
  f.anoBaja = txtAnoBaja_->text();
  f.crotal = txtCrotal_->text();
  f.orden = opNumIdentificacion_->isChecked() ? FiltroEditor::Orden::NumIdentificacion : FiltroEditor::Orden::Codigo;
  return f;
}

// Runs the filter and fills the list; it prints nothing. The new filter, keys and rows replace the
// old ones only after the query succeeds, so a rejected filter or a failed query leaves the
// previous list and its matching state in place.
void frmEditarGL::btnImprimir_Click() {
  const FiltroEditor f = ObtenerFiltro();
  const QString error = CompruebaFiltroEditor(f);
  if (!error.isEmpty()) {
    informa(error);
    txtAnoBaja_->setFocus();
    return;
  }
  db::Snapshot s;
  if (!lookup::Intenta([&] { s = EjemplaresEditor(f); })) return;
  // The later actions use this stored filter, not the controls. If the user lists GL3 and then
  // picks GL4 without filtering again, a click still changes the GL3 declaration the rows came
  // from.
  ultimo_ = f;
  claves_.clear();
  // The keys are read out before the snapshot is moved into the model. They keep the row order, so
  // claves_[n] is the animal of row n, which is how a click finds its key.
  const int i = s.columnas().indice(QStringLiteral("codigo"));
  for (const auto& fila : s.filas()) claves_ << fila[i].toLongLong();
  modelo_->cargaLista(std::move(s));
  ui::AjustaColumnas(grdEjemplares_);
  lblTotalEjemplares_->setText(QStringLiteral("Total Ejemplares: %1").arg(claves_.size()));
}

// Asks the model rather than the loaded data, so changes made since the load count.
bool frmEditarGL::excluido(int fila) const {
  return modelo_->data(modelo_->index(fila, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Toggles one animal. Excluding goes ahead at once, while including again asks first. The box
// changes only after the write succeeds, so a failure leaves it as it was. For example, a click on
// unticked row 2 calls ExcluyeEditor with claves_[2] alone and then ticks row 2.
void frmEditarGL::cambiaExcluido(int fila) {
  if (fila < 0 || fila >= claves_.size()) return;
  const QVector<qint64> uno{claves_[fila]};
  if (!excluido(fila)) {
    if (lookup::Intenta([&] { ExcluyeEditor(ultimo_.tipo, uno); })) modelo_->pon(fila, true);
    return;
  }
  if (dlg::dialogos().mensaje({core::kTitulo, kIncluirUno, dlg::Botones::SiNo, dlg::Icono::Ninguno}) !=
      dlg::Respuesta::Si)
    return;
  if (lookup::Intenta([&] { RecuperaEditor(ultimo_.tipo, uno); })) modelo_->pon(fila, false);
}

// Excludes every listed animal, whatever its present mark. The question names the declaration from
// the stored filter, the same one the write goes to.
void frmEditarGL::vkCommand2_Click() {
  const QString palabra =
      ultimo_.tipo == FiltroEditor::Tipo::GL3 ? QStringLiteral("DECLARACION GL3") : QStringLiteral("DECLARACION GL4");
  const QString texto = palabra + QStringLiteral(
                                      " - Se marcarán como excluídos TODOS LOS EJEMPLARES FILTRADOS\r\n\r\nPor tanto, "
                                      "se EXCLUIRÁN todos esos ejemplares de la declaración.\r\n\r\n¿Está seguro?");
  // The order matters: no write without a Yes, and no ticks unless the write went through.
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si &&
      lookup::Intenta([&] { ExcluyeEditor(ultimo_.tipo, claves_); }))
    modelo_->ponTodas(true);
  grdEjemplares_->viewport()->update();
}

// The reverse of vkCommand2_Click over the same keys: it clears the exclusion of every listed
// animal, with the same order of question, write and marks.
void frmEditarGL::vkCommand3_Click() {
  const QString palabra =
      ultimo_.tipo == FiltroEditor::Tipo::GL3 ? QStringLiteral("DECLARACION GL3") : QStringLiteral("DECLARACION GL4");
  const QString texto =
      palabra + QStringLiteral(
                    " - Se eliminarán TODAS LAS MARCAS DE EXCLUSIÓN DE LOS EJEMPLARES FILTRADOS\r\n\r\n"
                    "Por tanto, se incluirán todos esos ejemplares en la declaración.\r\n\r\n¿Está seguro?");
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si &&
      lookup::Intenta([&] { RecuperaEditor(ultimo_.tipo, claves_); }))
    modelo_->ponTodas(false);
  grdEjemplares_->viewport()->update();
}

// Opens the report on the filter and keys of the last successful listing. Marking rows does not
// shorten claves_, so animals excluded since then are still passed on.
void frmEditarGL::vkCommand1_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmInformeEditGL"));
  // The data must be in place before the window is shown, because its showEvent builds the report.
  // If the name yields no window, nothing opens.
  if (auto* v = qobject_cast<frmInformeEditGL*>(w)) {
    v->filtro = ultimo_;
    v->animales = claves_;
  }
  if (w) forms::muestraModal(w);
}

frmInformeEditGL::frmInformeEditGL(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeEditGL"));
  comoDocumento(QStringLiteral("Ficha Individual"));
}

// Builds the report once, from the filter and animals set by the caller. The flag is raised before
// the work, so a failed query is not repeated when the window is shown again; the zoom is set
// either way.
void frmInformeEditGL::carga() {
  if (cargada_) return;
  cargada_ = true;
  informe::Documento d;
  if (lookup::Intenta([&] { d = InformeEditor(filtro, animales, QDate::currentDate()); })) muestra(std::move(d));
  zoom(100);
}

// Loads before the base class handles the event, so the document is already there when the viewer
// is shown.
void frmInformeEditGL::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

}  // namespace herdbook
