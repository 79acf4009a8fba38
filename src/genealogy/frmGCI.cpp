#include "genealogy/frmGCI.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Intercambio.h"
#include "herds/Controles.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

using namespace genealogy;

namespace genealogy {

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
  const QString error = guardado::escribeSeguro(ruta, [&](const QString& temporal) {
    return QFile::copy(rutaPlantilla, temporal) ? QString() : QStringLiteral("copia");
  });
  if (error.isEmpty() && QFileInfo::exists(ruta)) {
    info(QStringLiteral("El traspaso de la genealogía ha concluido con éxito"));
    return true;
  }
  const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
  if (!carpeta.exists())
    critico(noRealizado);
  else if (!carpeta.isWritable())
    critico(QStringLiteral("No tiene permisos de escritura para hacer el traspaso de la genealogía"));
  else
    critico(QStringLiteral("Ha ocurrido un problema haciendo el traspaso de la genealogía, intentelo de nuevo "
                           "comprobando que la unidad esté lista y preparada y si sigue ocurriendo contacte con "
                           "Soporte Técnico."));
  return false;
}

}  // namespace genealogy

namespace {

const QString kOrdenNumero =
    QStringLiteral(" ORDER BY t_fichas.sexo, val(COALESCE(t_fichas.Numero, '')), t_fichas.FechaNacimiento");

}  // namespace

frmGCI::frmGCI(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGCI"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The load sequence gives it the program's title.
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"));
  auto* gf = new QGridLayout(filtros);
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

  auto* buscar = new QGroupBox(QStringLiteral("Buscar por:"));
  auto* lb = new QHBoxLayout(buscar);
  opNumero = ui::Opcion("opNumero", QStringLiteral("Número"), lb);
  opNombre = ui::Opcion("opNombre", QStringLiteral("Sigla"), lb);
  opGuarismo = ui::Opcion("opGuarismo", QStringLiteral("Guarismo"), lb);
  opCrotal = ui::Opcion("opCrotal", QStringLiteral("Crotal"), lb);
  opNumero->setChecked(true);
  txtSexo = ui::Caja("txtSexo", 1);
  txtSexo->setMaximumWidth(30);
  txtSexo->setToolTip(QStringLiteral("Sexo (M o H)"));
  txtBusca = ui::Caja("txtBusca");
  btnBusca = herds::ctl::botonPuntos("btnBusca");
  lb->addWidget(txtSexo);
  lb->addWidget(txtBusca, 1);
  lb->addWidget(btnBusca);
  auto* ordenar = new QGroupBox(QStringLiteral("Ordenar por:"));
  auto* lo = new QHBoxLayout(ordenar);
  opOrdNumero = ui::Opcion("opOrdNumero", QStringLiteral("Número"), lo);
  opOrdNombre = ui::Opcion("opOrdNombre", QStringLiteral("Sigla"), lo);
  opOrdGuarismo = ui::Opcion("opOrdGuarismo", QStringLiteral("Guarismo"), lo);
  opOrdCrotal = ui::Opcion("opOrdCrotal", QStringLiteral("Crotal"), lo);
  optCodGenealogico = ui::Opcion("optCodGenealogico", QStringLiteral("Cód. Genealogico"), lo);
  opOrdNumero->setChecked(true);

  modelo = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                                {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                {QStringLiteral("Número"), QStringLiteral("Numero")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                {QStringLiteral("Num.Identificación"), QStringLiteral("NumIden")},
                                {QStringLiteral("Sel"), QStringLiteral("Marca")}},
                               this);
  gridSelecEjemplares = herds::ctl::rejilla("gridSelecEjemplares", modelo);
  // Column widths from the first rows: a whole herd is listed.
  gridSelecEjemplares->horizontalHeader()->setResizeContentsPrecision(100);
  gridSelecEjemplares->installEventFilter(this);

  lblNumeroSeleccionados = new QLabel;
  lblNumeroSeleccionados->setObjectName(QStringLiteral("lblNumeroSeleccionados"));
  btnMarcarTodo = ui::Boton("btnMarcarTodo", QStringLiteral("Marcar TODO"));
  btnDesmarcarTodo = ui::Boton("btnDesmarcarTodo", QStringLiteral("Desmarcar TODO"));
  auto* cmbMarcarFiltrados = ui::Boton("cmbMarcarFiltrados", QStringLiteral("Marcar FILTRADOS"));
  auto* cmdDesmarcarFiltrados = ui::Boton("cmdDesmarcarFiltrados", QStringLiteral("Desmarcar FILTRADOS"));
  btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));

  auto* marcas = new QHBoxLayout;
  for (QPushButton* b : {btnMarcarTodo, btnDesmarcarTodo, cmbMarcarFiltrados, cmdDesmarcarFiltrados})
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
  auto* opciones = new QHBoxLayout;
  opciones->addWidget(buscar, 1);
  opciones->addWidget(ordenar);
  cuerpo->addLayout(opciones);
  cuerpo->addLayout(marcas);
  cuerpo->addLayout(pie);

  connect(filtro.btnFiltros, &QPushButton::clicked, this, [this] {
    CargaEjemplares(filtro.cmbMostrarModo->currentIndex());
    mostrarEstadisticasRegistros();
  });
  connect(filtro.btnBorrarFiltro, &QPushButton::clicked, this, [this] {
    filtro.borra();
    CargaEjemplares(0);
    mostrarEstadisticasRegistros();
  });
  connect(filtro.cmbMostrarModo, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { CargaEjemplares(i); });
  connect(gridSelecEjemplares, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { alternaMarca(i.row()); });
  connect(btnMarcarTodo, &QPushButton::clicked, this, [this] { marcaHerd(true); });
  connect(btnDesmarcarTodo, &QPushButton::clicked, this, [this] { marcaHerd(false); });
  connect(cmbMarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(true); });
  connect(cmdDesmarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(false); });
  connect(btnAceptar, &QPushButton::clicked, this, &frmGCI::btnAceptar_Click);
  connect(btnBusca, &QPushButton::clicked, this, &frmGCI::btnBusca_Click);
  connect(txtBusca, &QLineEdit::returnPressed, this, &frmGCI::btnBusca_Click);
  connect(gridSelecEjemplares, &QTableView::clicked, this, [this] { pasadoFin = false; });
  connect(opNumero, &QRadioButton::clicked, this, [this] { txtSexo->show(); });
  for (QRadioButton* o : {opNombre, opGuarismo, opCrotal})
    connect(o, &QRadioButton::clicked, this, [this] { txtSexo->hide(); });
  herds::ctl::conectaSexoBusqueda(txtSexo, txtBusca);
  connect(opOrdNumero, &QRadioButton::clicked, this, [this] { ordena(kOrdenNumero); });
  connect(opOrdNombre, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral(" ORDER BY t_fichas.Sigla ASC")); });
  connect(opOrdGuarismo, &QRadioButton::clicked, this, [this] {
    ordena(QStringLiteral(" ORDER BY anioganadero(t_fichas.FechaNacimiento), t_fichas.sexo, "
                          "val(COALESCE(t_fichas.Numero, ''))"));
    herds::ctl::situaEn(gridSelecEjemplares, modelo->datos(), [](const db::Snapshot& s, int f) {
      return !s.filas()[f][s.columnas().indice(QStringLiteral("GUARISMO"))].toString().isEmpty();
    });
  });
  connect(opOrdCrotal, &QRadioButton::clicked, this, [this] {
    ordena(QStringLiteral(" ORDER BY substr(COALESCE(t_fichas.NumeroIdentificacion, ''), -4) ASC"));
  });
  connect(optCodGenealogico, &QRadioButton::clicked, this, [this] {
    const QString sinSigla = QStringLiteral(
        "guarismo(t_fichas.FechaNacimiento) || COALESCE(t_fichas.Sexo, '') || "
        "CASE WHEN t_fichas.Numero IS NULL THEN '' ELSE formato(val(t_fichas.Numero), '000') END");
    ordena(QStringLiteral(" ORDER BY COALESCE(t_fichas.Sigla, '') || ") + sinSigla + QStringLiteral(", ") + sinSigla);
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  ui::SecuenciaCarga(this);
  try {
    CompactaBaseGenealogia(g::rutaBaseGenealogia);
    VaciaTablasGenealogia(g::rutaBaseGenealogia, core::bd());
    db::Database::cierra(g::rutaBaseGenealogia);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido preparar el archivo de intercambio: ") + e.mensaje());
  }
  CargaEjemplares(0);
  mostrarEstadisticasRegistros();
}

QString frmGCI::devolverFiltro(int modo, db::Params& p) const {
  QStringList w{QStringLiteral("t_fichas.a_ganaderias = ?")};
  p << g::idGanaderia;
  if (!filtro.txtSigla->text().isEmpty()) {
    w << QStringLiteral("t_fichas.sigla = ?");
    p << filtro.txtSigla->text();
  }
  if (filtro.cmbSexo->currentIndex() > 0) {
    w << QStringLiteral("t_fichas.sexo = ?");
    p << (filtro.cmbSexo->currentIndex() == 1 ? QStringLiteral("H") : QStringLiteral("M"));
  }
  const QString anio = QStringLiteral("COALESCE(anioganadero(t_fichas.FechaNacimiento), 0)");
  if (!filtro.txtGuarismoDesde->text().isEmpty()) {
    w << anio + QStringLiteral(" >= ?");
    p << int(db::val(filtro.txtGuarismoDesde->text()));
  }
  if (!filtro.txtGuarismoHasta->text().isEmpty()) {
    w << anio + QStringLiteral(" <= ?");
    p << int(db::val(filtro.txtGuarismoHasta->text()));
  }
  if (filtro.cmbEstado->currentIndex() == 1) w << QStringLiteral("t_fichas.FechaBaja IS NULL");
  if (filtro.cmbEstado->currentIndex() == 2) w << QStringLiteral("t_fichas.FechaBaja IS NOT NULL");
  if (!filtro.txtNumeroDesde->text().isEmpty()) {
    w << QStringLiteral("t_fichas.Numero >= ?");
    p << filtro.txtNumeroDesde->text();
  }
  if (!filtro.txtNumeroHasta->text().isEmpty()) {
    w << QStringLiteral("t_fichas.Numero <= ?");
    p << filtro.txtNumeroHasta->text();
  }
  const QString crotal = QStringLiteral("val(substr(COALESCE(t_fichas.NumeroIdentificacion, '0'), -4))");
  if (!filtro.txtCrotalDesde->text().isEmpty()) {
    w << crotal + QStringLiteral(" >= ?");
    p << db::val(filtro.txtCrotalDesde->text());
  }
  if (!filtro.txtCrotalHasta->text().isEmpty()) {
    w << crotal + QStringLiteral(" <= ?");
    p << db::val(filtro.txtCrotalHasta->text());
  }
  if (modo == 1) w << QStringLiteral("t_fichas.sel <> 0");
  if (modo == 2) w << QStringLiteral("t_fichas.sel = 0");
  return QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND "));
}

void frmGCI::CargaEjemplares(int modo) {
  paramsEjemplares.clear();
  sqlEjemplares = QStringLiteral(
                      "SELECT A_Fichas, Sigla, guarismo(FechaNacimiento) AS GUARISMO, Sexo, Numero, Nombre, "
                      "COALESCE(NumeroIdentificacion, '') AS NumIden, sel, CASE WHEN sel <> 0 THEN 'X' ELSE '' END "
                      "AS Marca FROM T_FICHAS") +
                  devolverFiltro(modo, paramsEjemplares);
  // Every rebuild returns to the default order, whichever option is chosen.
  ordenEjemplares = kOrdenNumero;
  refresca();
  gridSelecEjemplares->resizeColumnsToContents();
  if (modelo->rowCount() == 0)
    dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("No existen registros que cumplan con las condiciones")});
}

// Requeries the list as it stands, keeping the current row where it can.
void frmGCI::refresca() {
  pasadoFin = false;
  const int fila = herds::ctl::filaActual(gridSelecEjemplares);
  try {
    modelo->carga(core::bd().snapshot(sqlEjemplares + ordenEjemplares, paramsEjemplares));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  if (modelo->rowCount() > 0) herds::ctl::ponFila(gridSelecEjemplares, qBound(0, fila, modelo->rowCount() - 1));
}

void frmGCI::ordena(const QString& orden) {
  ordenEjemplares = orden;
  refresca();
  if (modelo->rowCount() > 0) herds::ctl::ponFila(gridSelecEjemplares, 0);
}

void frmGCI::mostrarEstadisticasRegistros() {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT SUM(sel <> 0), SUM(sel = 0) FROM T_FICHAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
  lblNumeroSeleccionados->setText(QStringLiteral("Registros: seleccionados: %1 / No seleccionados: %2 / Total "
                                                 "filtrados: %3")
                                      .arg(rs.campo(0).toInt())
                                      .arg(rs.campo(1).toInt())
                                      .arg(modelo->rowCount()));
}

void frmGCI::alternaMarca(int fila) {
  if (modelo->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No hay ejemplares disponibles"));
    return;
  }
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"),
                     {modelo->valor(fila, QStringLiteral("A_Fichas"))});
  refresca();
  mostrarEstadisticasRegistros();
  if (filtro.cmbMostrarModo->currentIndex() != 0) {
    filtro.cmbMostrarModo->setCurrentIndex(0);
    CargaEjemplares(0);
  }
}

void frmGCI::marcaHerd(bool marca) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Ganaderias = ?"),
                     {marca ? 1 : 0, g::idGanaderia});
  refresca();
  mostrarEstadisticasRegistros();
}

void frmGCI::marcaFiltrados(bool marca) {
  db::Params p{marca ? 1 : 0};
  const QString where = devolverFiltro(filtro.cmbMostrarModo->currentIndex(), p);
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ?") + where, p);
  refresca();
  mostrarEstadisticasRegistros();
}

void frmGCI::conmutaYAvanza() {
  const int fila = pasadoFin ? modelo->rowCount() : herds::ctl::filaActual(gridSelecEjemplares);
  if (modelo->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay ejemplares disponibles."));
  if (fila >= modelo->rowCount()) return core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
  if (fila < 0) return;
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"),
                     {modelo->valor(fila, QStringLiteral("A_Fichas"))});
  refresca();
  // Past the last row there is no current animal until the list moves back.
  if (fila + 1 < modelo->rowCount())
    herds::ctl::ponFila(gridSelecEjemplares, fila + 1);
  else
    pasadoFin = true;
  mostrarEstadisticasRegistros();
}

bool frmGCI::eventFilter(QObject* o, QEvent* e) {
  if (o == gridSelecEjemplares && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    conmutaYAvanza();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// The search moves the list to a matching animal; the typed text is compared
// as it stands, never as part of a query.
void frmGCI::btnBusca_Click() {
  const QString t = txtBusca->text();
  if (t.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe escribir un texto a buscar"));
  using herds::ctl::BuscaPor;
  BuscaPor por;
  if (opNumero->isChecked())
    por = BuscaPor::Numero;
  else if (opNombre->isChecked())
    por = BuscaPor::Sigla;
  else if (opGuarismo->isChecked())
    por = BuscaPor::Guarismo;
  else if (opCrotal->isChecked())
    por = BuscaPor::Crotal;
  else
    return;
  pasadoFin = false;
  if (herds::ctl::buscaEjemplar(gridSelecEjemplares, modelo->datos(), por, t, txtSexo->text().toUpper()))
    txtBusca->clear();
  if (por == BuscaPor::Numero) txtSexo->clear();
}

void frmGCI::btnAceptar_Click() {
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
