/*
 * Lists animals through a ui::PanelSeleccion, lets the user mark them and takes the marked ones
 * into the herd in g::idGanaderia. The panel builds the filter and asks conjunto() for the base
 * condition, which the checkbox switches between animals without herd and those of the current
 * one. The marks live in the sel column of T_FICHAS, not in the window, so the constructor clears
 * them and btnAceptar_Click counts them in the table. After the user confirms the counts, the
 * write runs behind a progress dialog.
 */
#include "tools/frmSinGanaderia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "tools/AsignacionMasiva.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

namespace ctl = ui::ctl;

namespace tools {

namespace {

// The three-character guarismo text, "" without a birth date.
const QString kGuarismo = QStringLiteral(
    "(CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' "
    "ELSE substr(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), -3) END)");

void aviso(const QString& texto) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

}  // namespace

frmSinGanaderia::frmSinGanaderia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSinGanaderia"));
  // Closing deletes the window, so it must be created with new, and no pointer to it may be used
  // after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  ui::OpcionesSeleccion o;
  o.cifrasGuarismo = 3;
  o.sinEleccion = true;
  // conjunto() reads chkMostrarSinGanaderia_, which is created further down, so the list can be
  // loaded only after that.
  o.conjunto = [this] { return conjunto(); };
  o.guarismo = kGuarismo;
  o.guarismoComoAnio = false;
  // A text that yields no number becomes 0 instead of an empty value.
  o.numeroCrotal = [](const QString& t) { return QVariant(asignacion::Numero(t).value_or(0)); };
  o.textoMarca = QStringLiteral("Sí");
  o.dobleClicSiempreATodos = true;
  panel_ = new ui::PanelSeleccion(std::move(o), this);
  chkMostrarSinGanaderia_ = ui::Casilla(
      "chkMostrarSinGanaderia", QStringLiteral("Sólo Ejemplares Sin Ganadería asignada (de Alta)"), nullptr, true);
  const ui::FiltroEjemplares& filtro = panel_->filtro;
  for (auto* c : {filtro.txtSigla, filtro.txtGuarismoDesde, filtro.txtGuarismoHasta, filtro.txtNumeroDesde,
                  filtro.txtNumeroHasta, filtro.txtCrotalDesde, filtro.txtCrotalHasta})
    c->setMaximumWidth(70);

  auto* filtros = new QGridLayout;
  // Adds one filter line: the caption in grid column 0 and its widgets side by side in column 1,
  // where the final stretch keeps them to the left.
  const auto fila = [&](int f, const QString& rotulo, QList<QWidget*> ws) {
    filtros->addWidget(new QLabel(rotulo), f, 0);
    auto* l = new QHBoxLayout;
    for (auto* w : ws) l->addWidget(w);
    l->addStretch();
    filtros->addLayout(l, f, 1);
  };
  fila(0, QStringLiteral("Mostrar:"), {filtro.cmbMostrarModo});
  fila(1, QStringLiteral("Sigla"), {filtro.txtSigla});
  fila(2, QStringLiteral("Sexo"), {filtro.cmbSexo});
  fila(3, QStringLiteral("Guarismo"),
       {new QLabel(QStringLiteral("Desde:")), filtro.txtGuarismoDesde, new QLabel(QStringLiteral("Hasta:")),
        filtro.txtGuarismoHasta});
  fila(4, QStringLiteral("Estado"), {filtro.cmbEstado});
  fila(5, QStringLiteral("Numero"), {filtro.txtNumeroDesde, filtro.txtNumeroHasta});
  fila(6, QStringLiteral("Crotal"), {filtro.txtCrotalDesde, filtro.txtCrotalHasta});

  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(QStringLiteral("Asignar Ejemplares Sin Ganaderia"), cmdExit));
  auto* medio = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(chkMostrarSinGanaderia_);
  izquierda->addLayout(filtros);
  izquierda->addLayout(ctl::fila({filtro.btnFiltros, filtro.btnBorrarFiltro}, {}));
  izquierda->addStretch();
  medio->addLayout(izquierda, 0);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(panel_->gridSelecEjemplares, 1);
  derecha->addWidget(panel_->lblNumeroSeleccionados);
  derecha->addWidget(panel_->cuadroBuscar());
  derecha->addWidget(panel_->cuadroOrdenar());
  medio->addLayout(derecha, 3);
  raiz->addLayout(medio, 1);
  raiz->addLayout(ctl::fila({panel_->btnMarcarTodo, panel_->btnDesmarcarTodo, panel_->cmbMarcarFiltrados,
                             panel_->cmdDesmarcarFiltrados},
                            {btnAceptar}));

  // The checkbox changes what conjunto() returns, so the list is loaded again. The combo's index
  // is passed as the display mode, so its entries must keep the order 0 all, 1 marked, 2 unmarked.
  connect(chkMostrarSinGanaderia_, &QCheckBox::toggled, this,
          [this] { panel_->carga(panel_->filtro.cmbMostrarModo->currentIndex()); });
  connect(btnAceptar, &QPushButton::clicked, this, &frmSinGanaderia::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  panel_->carga(0);
  // Marks left by earlier work would otherwise count as chosen here. The list is already loaded at
  // this point, so refresca() has to follow the update. If the update fails, the error is shown
  // and the window still opens.
  try {
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  panel_->refresca();
  panel_->mostrarEstadisticasRegistros();
}

// The condition travels with its parameters because the ? is bound by position. The parentheses
// keep the OR together before the AND. Only the first branch demands an empty FechaBaja; the
// second also admits animals that have one.
QPair<QString, db::Params> frmSinGanaderia::conjunto() const {
  if (chkMostrarSinGanaderia_->isChecked())
    return {QStringLiteral(
                "(T_FICHAS.A_Ganaderias = 0 OR T_FICHAS.A_Ganaderias = -1) AND T_FICHAS.FechaBaja IS NULL"),
            {}};
  return {QStringLiteral("T_FICHAS.A_Ganaderias = ?"), {g::idGanaderia}};
}

// The panel fills p while it builds the text, so the call must come before p is copied into the
// pair.
QPair<QString, db::Params> frmSinGanaderia::devolverFiltro(int modo) const {
  db::Params p;
  const QString w = panel_->devolverFiltro(modo, p);
  return {w, p};
}

// The counts cover every row with sel set, even one the current filter hides. Each comparison is
// worth 1 or 0, so marks on M, M and H give 3, 2 and 1. With nothing marked sum() is NULL, which
// ifnull turns into 0.
void frmSinGanaderia::btnAceptar_Click() {
  // the three counts in one pass over the marked animals
  const db::Snapshot cuentas = core::bd().snapshot(QStringLiteral(
      "SELECT count(1), ifnull(sum(Sexo = 'M'), 0), ifnull(sum(Sexo = 'H'), 0) FROM T_FICHAS WHERE sel <> 0"));
  const qint64 total = cuentas.campo(0).toLongLong();
  const qint64 machos = cuentas.campo(1).toLongLong();
  const qint64 hembras = cuentas.campo(2).toLongLong();
  if (total == 0)
    return aviso(QStringLiteral("Debe seleccionar al menos un ejemplar para asignar a la explotación actual."));
  const QString pregunta =
      QStringLiteral(
          "¿Está seguro de asignar a la explotación actual %1 ejemplares?\r\n\r\nTambien se asignarán: \r\n"
          " - %2 ejemplares machos a DESTINO SEMENTAL\r\n - %3 ejemplares hembras a DESTINO GANADERIA")
          .arg(total)
          .arg(machos)
          .arg(hembras);
  if (dlg::dialogos().mensaje({g::tituloAplicacion, pregunta, dlg::Botones::AceptarCancelar, dlg::Icono::Ninguno}) !=
      dlg::Respuesta::Aceptar)
    return;
  // Thousands of animals may be marked: the writes run behind the progress
  // dialog, and a cancel leaves them all as they were.
  const qint32 ganaderia = g::idGanaderia;
  // The work uses its own copy of the herd id, so a later change of the global does not reach it.
  // A cancel or an error returns from here, leaving the window open and skipping the success
  // notice.
  try {
    if (!ui::ejecutaConProgreso(
            g::tituloAplicacion, QStringLiteral("Actualizando los ejemplares..."),
            [ganaderia](ui::Avance& a) { asignacion::AsignaMarcados(ganaderia, &a); }, this))
      return;
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  aviso(QStringLiteral("Los ejemplares han sido reasignados correctamente."));
  close();
}

}  // namespace tools
