/*
 * Lets the user mark animals of the current herd and writes their genealogy to an exchange file.
 * The constructor prepares two databases at once: a thread clears the old marks in the live one
 * while the main thread compacts and empties the template, and both are finished before the
 * constructor ends. Aceptar fills the template from the marked animals, then
 * GuardaArchivoGenealogia copies it to the file the user names.
 */
#include "genealogy/frmGCI.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <thread>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Intercambio.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

using namespace genealogy;

namespace genealogy {

// The template must already be filled. Cancelling, a refused target and declining to overwrite
// each return false before the template is touched, so the result alone does not tell them from a
// failed copy.
bool GuardaArchivoGenealogia(const QString& rutaPlantilla) {
  const auto critico = [](const QString& t) {
    dlg::dialogos().mensaje({g::tituloAplicacion, t, dlg::Botones::Aceptar, dlg::Icono::Critico});
  };
  const auto info = [](const QString& t, dlg::Botones b = dlg::Botones::Aceptar) {
    return dlg::dialogos().mensaje({g::tituloAplicacion, t, b, dlg::Icono::Informacion});
  };
  const QString noRealizado = QStringLiteral(
      "El traspaso de la genealogía no se ha podido realizar con éxito. Puede que haya seleccionado cancelar en vez "
      "de guardar, sino es asi asegurese de que ha elegido una carpeta válida y de que tiene espacio suficiente en "
      "disco");
  QString ruta = dlg::dialogos().guardarArchivo(
      QStringLiteral("Carpeta para la Datos"), archivos::propuestaParaGuardar(QStringLiteral("ferrumbaGenealogia")),
      guardado::filtroQt(QStringLiteral("Restaurar Ferrumba Genealogia|*.imp")));
  if (ruta.isEmpty()) {
    critico(noRealizado);
    return false;
  }
  // Comes before the checks below so that they look at the final name: "herd" becomes "herd.imp",
  // while "herd.v2" already has a suffix and stays as typed.
  if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".imp");
  // Never the live database, the template itself or another file of ours.
  if (const QString prohibido = guardado::destinoProhibido(ruta); !prohibido.isEmpty()) {
    critico(prohibido);
    return false;
  }
  if (QFileInfo::exists(ruta) &&
      info(QStringLiteral("Ya existe un fichero con ese nombre.¿Desea sustituirlo?"), dlg::Botones::SiNo) !=
          dlg::Respuesta::Si) {
    info(QStringLiteral("Seleccione otra carpeta y vuelva a intentarlo"));
    return false;
  }
  // The copy goes to a temporary name beside the target and replaces it
  // only when whole: a failed copy leaves the user's old file.
  db::Database::cierra(rutaPlantilla);
  // The copy is compact: the space that emptied tables left behind stays out.
  const QString error = guardado::escribeSeguro(ruta, [&](const QString& temporal) {
    // VACUUM INTO makes SQLite write a compacted copy to another file; it cannot run inside a
    // transaction and fails if the target already holds data. The empty string returned below
    // reports that there was no error.
    db::Database::en(rutaPlantilla).execute(QStringLiteral("VACUUM INTO ?"), {temporal});
    db::Database::cierra(rutaPlantilla);
    return QString();
  });
  db::Database::cierra(rutaPlantilla);
  if (error.isEmpty() && QFileInfo::exists(ruta)) {
    info(QStringLiteral("El traspaso de la genealogía ha concluido con éxito"));
    return true;
  }
  // The causes are tried in order: missing folder, folder without write permission, full disk,
  // anything else. The full disk is recognised by comparing texts, so mensajeSinEspacio needs the
  // same path that escribeSeguro received.
  const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
  if (!carpeta.exists())
    critico(noRealizado);
  else if (!carpeta.isWritable())
    critico(QStringLiteral("No tiene permisos de escritura para hacer el traspaso de la genealogía"));
  else if (error == guardado::mensajeSinEspacio(ruta))
    critico(error);
  else
    critico(QStringLiteral("Ha ocurrido un problema haciendo el traspaso de la genealogía, intentelo de nuevo "
                           "comprobando que la unidad esté lista y preparada y si sigue ocurriendo contacte con "
                           "Soporte Técnico."));
  return false;
}

}  // namespace genealogy

namespace {

// Settings that fit the shared selection panel to this window. The herd is read from
// g::idGanaderia when the panel calls the lambda, not when the options are built, and travels as a
// bound value.
ui::OpcionesSeleccion opcionesLista() {
  ui::OpcionesSeleccion o;
  o.cifrasGuarismo = 4;
  o.conjunto = [] { return QPair<QString, db::Params>{QStringLiteral("T_FICHAS.A_Ganaderias = ?"), {g::idGanaderia}}; };
  o.guarismo = QStringLiteral("guarismo(T_FICHAS.FechaNacimiento)");
  o.guarismoComoAnio = true;
  o.numeroCrotal = [](const QString& t) { return QVariant(db::val(t)); };
  o.textoMarca = QStringLiteral("X");
  o.ajustaColumnas = true;
  return o;
}

}  // namespace

// filtro refers to an object inside the panel, so panel must stay declared before it in the class:
// members are initialised in declaration order, whatever is written here. The pointers copied
// below are second names for the panel's own widgets, not new controls.
frmGCI::frmGCI(QWidget* padre)
    : QDialog(padre), panel(new ui::PanelSeleccion(opcionesLista(), this)), filtro(panel->filtro) {
  setObjectName(QStringLiteral("frmGCI"));
  setAttribute(Qt::WA_DeleteOnClose);
  txtBusca = panel->txtBusca;
  txtSexo = panel->txtSexo;
  opNumero = panel->opNumero;
  opNombre = panel->opNombre;
  opGuarismo = panel->opGuarismo;
  opCrotal = panel->opCrotal;
  opOrdNumero = panel->opOrdNumero;
  opOrdNombre = panel->opOrdNombre;
  opOrdGuarismo = panel->opOrdGuarismo;
  opOrdCrotal = panel->opOrdCrotal;
  optCodGenealogico = panel->optCodGenealogico;
  gridSelecEjemplares = panel->gridSelecEjemplares;
  modelo = panel->modelo;
  lblNumeroSeleccionados = panel->lblNumeroSeleccionados;
  btnMarcarTodo = panel->btnMarcarTodo;
  btnDesmarcarTodo = panel->btnDesmarcarTodo;
  btnBusca = panel->btnBusca;

  // The load sequence gives it the program's title.
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"));
  auto* gf = new QGridLayout(filtros);
  // campo captures c by reference, so changing c moves the fields that follow to another pair of
  // columns: with c = 2 the label goes in column 2 and its box in column 3.
  int c = 0;
  const auto campo = [&](const QString& rotulo, QWidget* w, int fila) {
    gf->addWidget(new QLabel(rotulo), fila, c);
    gf->addWidget(w, fila, c + 1);
  };
  campo(QStringLiteral("Sigla"), filtro.txtSigla, 0);
  campo(QStringLiteral("Sexo"), filtro.cmbSexo, 1);
  campo(QStringLiteral("Estado"), filtro.cmbEstado, 2);
  c = 2;
  campo(QStringLiteral("Guarismo desde"), filtro.txtGuarismoDesde, 0);
  campo(QStringLiteral("Guarismo hasta"), filtro.txtGuarismoHasta, 1);
  campo(QStringLiteral("Mostrar"), filtro.cmbMostrarModo, 2);
  c = 4;
  campo(QStringLiteral("Número desde"), filtro.txtNumeroDesde, 0);
  campo(QStringLiteral("Número hasta"), filtro.txtNumeroHasta, 1);
  c = 6;
  campo(QStringLiteral("Crotal desde"), filtro.txtCrotalDesde, 0);
  campo(QStringLiteral("Crotal hasta"), filtro.txtCrotalHasta, 1);
  gf->addWidget(filtro.btnFiltros, 2, 4);
  gf->addWidget(filtro.btnBorrarFiltro, 2, 5);

  btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));

  auto* marcas = new QHBoxLayout;
  for (QPushButton* b : {btnMarcarTodo, btnDesmarcarTodo, panel->cmbMarcarFiltrados, panel->cmdDesmarcarFiltrados})
    marcas->addWidget(b);
  marcas->addStretch(1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(imgLogo);
  pie->addWidget(lblNumeroSeleccionados, 1);
  pie->addWidget(btnAceptar);
  pie->addWidget(cmdExit);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(filtros);
  cuerpo->addWidget(gridSelecEjemplares, 1);
  cuerpo->addWidget(panel->cuadroBuscar());
  cuerpo->addWidget(panel->cuadroOrdenar());
  cuerpo->addLayout(marcas);
  cuerpo->addLayout(pie);

  connect(btnAceptar, &QPushButton::clicked, this, &frmGCI::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  ui::SecuenciaCarga(this);
  // Every mark is cleared on a connection of its own while the template is
  // made ready and the list is read; the list shows the animals as they are
  // once cleared, and the window waits for the clearing before it goes on.
  const QString rutaDatos = g::rutaBaseDatos;
  QString falloMarcas;
  // A database error is caught inside the thread because an exception leaving a thread's function
  // ends the program. Its text comes out through falloMarcas, captured by reference, so that
  // string must outlive the thread.
  std::thread borrado([rutaDatos, &falloMarcas] {
    try {
      BorraMarcasExportacion(db::Database::en(rutaDatos));
    } catch (const db::Error& e) {
      falloMarcas = e.mensaje();
    }
    // Stands outside the try so that the connection is closed after a database error too.
    db::Database::cierra(rutaDatos);
  });
  QString falloPlantilla;
  // The error is kept for later instead of shown at once: the thread is still running, and its own
  // result is needed for the message.
  try {
    CompactaBaseGenealogia(g::rutaBaseGenealogia);
    VaciaPlantillaGenealogia(g::rutaBaseGenealogia);
    db::Database::cierra(g::rutaBaseGenealogia);
  } catch (const db::Error& e) {
    falloPlantilla = e.mensaje();
  }
  panel->carga(0, true);
  // The thread may write falloMarcas until this join, so it must not be read earlier.
  borrado.join();
  if (!falloPlantilla.isEmpty() || !falloMarcas.isEmpty())
    core::MuestraError(QStringLiteral("No se ha podido preparar el archivo de intercambio: ") +
                       (falloPlantilla.isEmpty() ? falloMarcas : falloPlantilla));
  // The list was read as if the clearing had worked; after a failure the old marks may still be in
  // the table, and a second read shows the real ones.
  if (!falloMarcas.isEmpty()) panel->refresca();
  mostrarEstadisticasRegistros();
}

// Once the controls are disabled, each return below closes the dialog, which is why nothing
// enables them again.
void frmGCI::btnAceptar_Click() {
  // Counts in the table and not in the grid, so a marked animal hidden by the current filter
  // counts as well.
  if (core::bd().scalar(QStringLiteral("SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0")).toInt() == 0) {
    dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("Debe seleccionar al menos un ejemplar a exportar")});
    return;
  }
  const bool notas = dlg::dialogos().mensaje({g::tituloAplicacion,
                                              QStringLiteral("¿Quiere exportar las notas de tienta y lidia?"),
                                              dlg::Botones::SiNo, dlg::Icono::Informacion, dlg::Respuesta::Si}) ==
                     dlg::Respuesta::Si;
  for (QWidget* w : QList<QWidget*>{cmdExit, btnAceptar, gridSelecEjemplares, btnDesmarcarTodo, btnMarcarTodo})
    w->setEnabled(false);
  const QString rutaDatos = g::rutaBaseDatos;
  const QString plantilla = g::rutaBaseGenealogia;
  db::Database::cierra(plantilla);
  ResultadoExportacion r;
  bool completa = false;
  try {
    // False without an exception means the run did not finish, and nothing is saved then. The
    // lambda fills r by reference, and r is read only after a complete run.
    completa = ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("PROCESANDO CAMBIO"),
                                      [&](ui::Avance& a) {
                                        r = ExportaGenealogia(db::Database::en(rutaDatos), plantilla, notas, &a);
                                      },
                                      this);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido hacer la exportación: ") + e.mensaje() +
                       QStringLiteral(" No se ha guardado ningún archivo."));
    reject();
    return;
  }
  if (!completa) {
    reject();
    return;
  }
  if (!r.sinFecha.isEmpty())
    core::MuestraAviso(QStringLiteral("ADVERTENCIA: No existe fecha de nacimiento definida para los ejemplares:\r\n") +
                       r.sinFecha.join(QStringLiteral("\r\n")) +
                       QStringLiteral("\r\nSe ha continuado con el proceso de exportacion sin este dato"));
  GuardaArchivoGenealogia(plantilla);
  try {
    MarcaDestinosExportados(core::bd());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  accept();
}
