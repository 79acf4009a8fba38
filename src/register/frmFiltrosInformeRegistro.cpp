/*
 * Holds two windows: a dialog that gathers the filters for the register report, and the viewer
 * that queries and shows it. They do not call each other directly. The dialog leaves its filters
 * in the shared variable filtrosInformeRegistroTrabajo and opens the viewer by name; the viewer's
 * constructor reads that variable together with the shared farm id and title. All three must
 * therefore be set before the viewer is built. The rows read then are kept in datos_ and serve
 * both the report and the Excel export.
 */
#include "register/frmFiltrosInformeRegistro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Hoja.h"
#include "register/Controles.h"
#include "register/LibroRegistro.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

namespace {
// The parts of one framed set of options. The pointers do not own anything, so copying a Grupo is
// cheap and refers to the same widgets.
struct Grupo {
  QGroupBox* marco;
  QVBoxLayout* capa;
  QButtonGroup* botones;
};
// The button group gets padre as its parent because it is not a widget and the box's layout would
// not adopt it.
Grupo grupo(QWidget* padre, const QString& titulo) {
  auto* m = new QGroupBox(titulo);
  return {m, new QVBoxLayout(m), new QButtonGroup(padre)};
}
}  // namespace

frmFiltrosInformeRegistro::frmFiltrosInformeRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltrosInformeRegistro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  const Grupo estado = grupo(this, QStringLiteral("Filtrar por estado del libro"));
  ui::Opcion("optTodosEstado", QStringLiteral("Todos"), estado.capa, true, estado.botones);
  optAltas_ = ui::Opcion("optAltas", QStringLiteral("Altas"), estado.capa, false, estado.botones);
  optBajas_ = ui::Opcion("optBajas", QStringLiteral("Bajas"), estado.capa, false, estado.botones);
  chkRegistrosUnicos_ = new QCheckBox(QStringLiteral("Sólo ULTIMO REGISTRO por Ejemplar"));
  chkRegistrosUnicos_->setObjectName(QStringLiteral("chkRegistrosUnicos"));
  estado.capa->addWidget(chkRegistrosUnicos_);
  const Grupo sexo = grupo(this, QStringLiteral("Filtrar por sexo"));
  opMachos_ = ui::Opcion("opMachos", QStringLiteral("Machos"), sexo.capa, false, sexo.botones);
  opHembras_ = ui::Opcion("opHembras", QStringLiteral("Hembras"), sexo.capa, false, sexo.botones);
  ui::Opcion("opAmbos", QStringLiteral("Ambos"), sexo.capa, true, sexo.botones);
  const Grupo ejemplares = grupo(this, QStringLiteral("Filtrar por ejemplares"));
  opEjemVivos_ = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), ejemplares.capa, false, ejemplares.botones);
  opEjemMuertos_ = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), ejemplares.capa, false, ejemplares.botones);
  ui::Opcion("opEjemTodos", QStringLiteral("Todos"), ejemplares.capa, true, ejemplares.botones);
  const Grupo orden = grupo(this, QStringLiteral("Ordenar Por:"));
  opnIdentificaion_ =
      ui::Opcion("opnIdentificaion", QStringLiteral("Nº Identificacion"), orden.capa, false, orden.botones);
  ui::Opcion("opnFechaMov", QStringLiteral("Fecha Movimiento"), orden.capa, true, orden.botones);
  opnNumeroGuia_ = ui::Opcion("opnNumeroGuia", QStringLiteral("Número Guía"), orden.capa, false, orden.botones);
  op8digitos_ =
      ui::Opcion("op8digitos", QStringLiteral("8 últimos dígitos del crotal"), orden.capa, false, orden.botones);
  op4Digitos_ = ui::Opcion("op4Digitos", QStringLiteral("4 dígitos del crotal"), orden.capa, false, orden.botones);

  auto* cmdImprimir = ctl::boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* filtros = new QHBoxLayout;
  for (const Grupo& g : {estado, sexo, ejemplares, orden}) {
    // The stretch goes in after the options, so they stay together at the top when another group
    // is taller.
    g.capa->addStretch(1);
    filtros->addWidget(g.marco);
  }
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ctl::titulo(QStringLiteral("Informe del libro de registro")));
  principal->addLayout(filtros, 1);
  principal->addLayout(ctl::fila({}, {cmdImprimir, cmdExit}));
  connect(cmdImprimir, &QPushButton::clicked, this, &frmFiltrosInformeRegistro::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

FiltrosInformeRegistro frmFiltrosInformeRegistro::filtros() const {
  using F = FiltrosInformeRegistro;
  F f;
  f.estado = optAltas_->isChecked() ? F::Estado::Altas : optBajas_->isChecked() ? F::Estado::Bajas : F::Estado::Todos;
  f.sexo = opMachos_->isChecked() ? F::Sexo::Machos : opHembras_->isChecked() ? F::Sexo::Hembras : F::Sexo::Ambos;
  f.ejemplares = opEjemVivos_->isChecked()     ? F::Ejemplares::Vivos
                 : opEjemMuertos_->isChecked() ? F::Ejemplares::Muertos
                                               : F::Ejemplares::Todos;
  f.orden = opnIdentificaion_->isChecked() ? F::Orden::Identificacion
            : opnNumeroGuia_->isChecked()  ? F::Orden::NumeroGuia
            : op8digitos_->isChecked()     ? F::Orden::OchoDigitos
            : op4Digitos_->isChecked()     ? F::Orden::CuatroDigitos
                                           : F::Orden::FechaMovimiento;
  f.registrosUnicos = chkRegistrosUnicos_->isChecked();
  return f;
}

// The filters must be stored before the window opens, since the viewer reads them while it is
// being constructed. The dialog does not close itself afterwards, so another report can be asked
// for with other filters.
void frmFiltrosInformeRegistro::cmdImprimir_Click() {
  filtrosInformeRegistroTrabajo = filtros();
  AbreVentana(QStringLiteral("frmInformeRegistroTrabajo"), QStringLiteral("Informe del registro"));
}

frmInformeRegistroTrabajo::frmInformeRegistroTrabajo(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeRegistroTrabajo"));
  setWindowTitle(g::tituloAplicacion);
  ofreceExcel(false);
  anadeBotonPdf(QStringLiteral("Informe"));
  auto* cmdGuardarEXCEL = ctl::boton("cmdGuardarEXCEL", QStringLiteral("&Guardar en EXCEL"));
  barra()->addWidget(cmdGuardarEXCEL);
  connect(cmdGuardarEXCEL, &QPushButton::clicked, this, &frmInformeRegistroTrabajo::cmdGuardarEXCEL_Click);
  // If the query fails, the error is shown and the assignment does not happen, so datos_ keeps its
  // initial state; the report below is still laid out from it and the window opens.
  try {
    datos_ = DameDatosInformeRegistroTrabajo(idExplotacionInformeRegistroTrabajo, filtrosInformeRegistroTrabajo);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  muestra(InformeRegistroTrabajo(tituloInformeRegistroTrabajo, datos_));
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Exports the rows read by the constructor without querying again, so the spreadsheet matches the
// report on screen even if the shared filters have changed since.
void frmInformeRegistroTrabajo::cmdGuardarEXCEL_Click() { hoja::ExportaConsultaExcel(datos_.filas); }
