#include "tools/frmSinGanaderia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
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
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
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
const QString kCrotal = QStringLiteral("val(substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4))");
const QString kOrdenNumero =
    QStringLiteral(" ORDER BY T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, 0)), T_FICHAS.FechaNacimiento ASC");

void aviso(const QString& texto) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

}  // namespace

frmSinGanaderia::frmSinGanaderia(QWidget* padre) : QDialog(padre), filtro_(3, true) {
  setObjectName(QStringLiteral("frmSinGanaderia"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  modelo_ = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                                 {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                 {QStringLiteral("Número"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Num.Identificación"), QStringLiteral("NumIden")},
                                 {QStringLiteral("Sel"), QStringLiteral("Marca")}},
                                this);
  gridSelecEjemplares_ = ctl::rejilla("gridSelecEjemplares", modelo_);
  gridSelecEjemplares_->installEventFilter(this);
  chkMostrarSinGanaderia_ = ui::Casilla(
      "chkMostrarSinGanaderia", QStringLiteral("Sólo Ejemplares Sin Ganadería asignada (de Alta)"), nullptr, true);
  const ui::FiltroEjemplares& filtro = filtro_;
  txtSexo_ = ctl::caja("txtSexo", 1);
  for (auto* c : {filtro.txtSigla, filtro.txtGuarismoDesde, filtro.txtGuarismoHasta, filtro.txtNumeroDesde,
                  filtro.txtNumeroHasta, filtro.txtCrotalDesde, filtro.txtCrotalHasta, txtSexo_})
    c->setMaximumWidth(70);
  txtBusca_ = ctl::caja("txtBusca");
  lblNumeroSeleccionados_ = new QLabel;
  lblNumeroSeleccionados_->setObjectName(QStringLiteral("lblNumeroSeleccionados"));

  auto* filtros = new QGridLayout;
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

  auto* buscar = new QGroupBox(QStringLiteral("Buscar por:"));
  auto* lb = new QHBoxLayout(buscar);
  opCrotal_ = ui::Opcion("opCrotal", QStringLiteral("Crotal"), lb);
  opNumero_ = ui::Opcion("opNumero", QStringLiteral("Número"), lb);
  opNombre_ = ui::Opcion("opNombre", QStringLiteral("Sigla"), lb);
  opGuarismo_ = ui::Opcion("opGuarismo", QStringLiteral("Guarismo"), lb);
  opNumero_->setChecked(true);
  auto* btnBusca = ctl::botonPuntos("btnBusca");
  lb->addWidget(txtSexo_);
  lb->addWidget(txtBusca_);
  lb->addWidget(btnBusca);
  auto* ordenar = new QGroupBox(QStringLiteral("Ordenar por:"));
  auto* lo = new QHBoxLayout(ordenar);
  auto* opOrdNumero = ui::Opcion("opOrdNumero", QStringLiteral("Número"), lo);
  auto* opOrdNombre = ui::Opcion("opOrdNombre", QStringLiteral("Sigla"), lo);
  auto* opOrdGuarismo = ui::Opcion("opOrdGuarismo", QStringLiteral("Guarismo"), lo);
  auto* opOrdCrotal = ui::Opcion("opOrdCrotal", QStringLiteral("Crotal"), lo);
  auto* optCodGenealogico = ui::Opcion("optCodGenealogico", QStringLiteral("Cód. Genealogico"), lo);

  auto* btnMarcarTodo = ctl::boton("btnMarcarTodo", QStringLiteral("Marcar TODO"));
  auto* btnDesmarcarTodo = ctl::boton("btnDesmarcarTodo", QStringLiteral("Desmarcar TODO"));
  auto* cmbMarcarFiltrados = ctl::boton("cmbMarcarFiltrados", QStringLiteral("Marcar FILTRADOS"));
  auto* cmdDesmarcarFiltrados = ctl::boton("cmdDesmarcarFiltrados", QStringLiteral("Desmarcar FILTRADOS"));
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
  derecha->addWidget(gridSelecEjemplares_, 1);
  derecha->addWidget(lblNumeroSeleccionados_);
  derecha->addWidget(buscar);
  derecha->addWidget(ordenar);
  medio->addLayout(derecha, 3);
  raiz->addLayout(medio, 1);
  raiz->addLayout(
      ctl::fila({btnMarcarTodo, btnDesmarcarTodo, cmbMarcarFiltrados, cmdDesmarcarFiltrados}, {btnAceptar}));

  const auto reconstruye = [this] { CargaListaEjemplares(filtro_.cmbMostrarModo->currentIndex()); };
  connect(chkMostrarSinGanaderia_, &QCheckBox::toggled, this, reconstruye);
  connect(filtro.cmbMostrarModo, &QComboBox::activated, this, reconstruye);
  connect(filtro.btnFiltros, &QPushButton::clicked, this, [this] {
    CargaListaEjemplares(filtro_.cmbMostrarModo->currentIndex());
    mostrarEstadisticasRegistros();
  });
  connect(filtro.btnBorrarFiltro, &QPushButton::clicked, this, [this] {
    filtro_.borra();
    CargaListaEjemplares(0);
    mostrarEstadisticasRegistros();
  });
  connect(btnMarcarTodo, &QPushButton::clicked, this, [this] { marcaConjunto(true); });
  connect(btnDesmarcarTodo, &QPushButton::clicked, this, [this] { marcaConjunto(false); });
  connect(cmbMarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(true); });
  connect(cmdDesmarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(false); });
  connect(btnAceptar, &QPushButton::clicked, this, &frmSinGanaderia::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(btnBusca, &QPushButton::clicked, this, &frmSinGanaderia::btnBusca_Click);
  connect(txtBusca_, &QLineEdit::returnPressed, this, &frmSinGanaderia::btnBusca_Click);
  connect(gridSelecEjemplares_, &QTableView::clicked, this, [this] { pasadoFin_ = false; });
  connect(gridSelecEjemplares_, &QTableView::doubleClicked, this, [this] {
    conmuta(false);
    if (modelo_->rowCount() > 0) {
      filtro_.cmbMostrarModo->setCurrentIndex(0);
      CargaListaEjemplares(0);
    }
  });
  for (auto* o : {opCrotal_, opNombre_, opGuarismo_})
    connect(o, &QRadioButton::clicked, this, [this] { txtSexo_->hide(); });
  connect(opNumero_, &QRadioButton::clicked, this, [this] { txtSexo_->show(); });
  ctl::conectaSexoBusqueda(txtSexo_, txtBusca_);
  connect(opOrdNumero, &QRadioButton::clicked, this, [this] { ordena(kOrdenNumero); });
  connect(opOrdNombre, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral(" ORDER BY T_FICHAS.Sigla ASC")); });
  connect(opOrdGuarismo, &QRadioButton::clicked, this, [this] {
    ordena(QStringLiteral(
        " ORDER BY anioganadero(T_FICHAS.FechaNacimiento), T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, 0))"));
    ctl::situaEn(gridSelecEjemplares_, modelo_->datos(), [](const db::Snapshot& s, int f) {
      return !s.filas()[f][s.columnas().indice("GUARISMO")].toString().isEmpty();
    });
  });
  connect(opOrdCrotal, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral(" ORDER BY substr(ifnull(T_FICHAS.NumeroIdentificacion, ''), -4) ASC")); });
  connect(optCodGenealogico, &QRadioButton::clicked, this, [this] {
    const QString sinSigla =
        kGuarismo + QStringLiteral(
                        " || ifnull(T_FICHAS.Sexo, '') || CASE WHEN T_FICHAS.Numero IS NULL THEN '' "
                        "ELSE formato(val(T_FICHAS.Numero), '000') END");
    ordena(QStringLiteral(" ORDER BY ifnull(T_FICHAS.Sigla, '') || ") + sinSigla + QStringLiteral(", ") + sinSigla);
  });

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaListaEjemplares(0);
  try {
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  refresca();
  mostrarEstadisticasRegistros();
}

QString frmSinGanaderia::conjunto() const {
  return chkMostrarSinGanaderia_->isChecked()
             ? QStringLiteral(
                   "(T_FICHAS.A_Ganaderias = 0 OR T_FICHAS.A_Ganaderias = -1) AND T_FICHAS.FechaBaja IS NULL")
             : QStringLiteral("T_FICHAS.A_Ganaderias = %1").arg(g::idGanaderia);
}

QPair<QString, db::Params> frmSinGanaderia::devolverFiltro(int modo) const {
  const ui::FiltroEjemplares& filtro = filtro_;
  QString w = QStringLiteral(" WHERE ") + conjunto();
  db::Params p;
  const auto y = [&](const QString& cond, const QVariant& v) {
    w += QStringLiteral(" AND ") + cond;
    p << v;
  };
  if (!filtro.txtSigla->text().isEmpty()) y(QStringLiteral("T_FICHAS.Sigla = ?"), filtro.txtSigla->text());
  const QString sexo = filtro.cmbSexo->currentText();
  if (!sexo.isEmpty() && sexo != QLatin1String("Ambos"))
    y(QStringLiteral("T_FICHAS.Sexo = ?"),
      sexo == QLatin1String("Hembras") ? QStringLiteral("H") : QStringLiteral("M"));
  if (!filtro.txtGuarismoDesde->text().isEmpty())
    y(kGuarismo + QStringLiteral(" >= ?"), filtro.txtGuarismoDesde->text());
  if (!filtro.txtGuarismoHasta->text().isEmpty())
    y(kGuarismo + QStringLiteral(" <= ?"), filtro.txtGuarismoHasta->text());
  const QString estado = filtro.cmbEstado->currentText();
  if (!estado.isEmpty() && estado != QLatin1String("Todos"))
    w += estado == QLatin1String("Vivos") ? QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL")
                                          : QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  if (!filtro.txtNumeroDesde->text().isEmpty())
    y(QStringLiteral("T_FICHAS.Numero >= ?"), filtro.txtNumeroDesde->text());
  if (!filtro.txtNumeroHasta->text().isEmpty())
    y(QStringLiteral("T_FICHAS.Numero <= ?"), filtro.txtNumeroHasta->text());
  if (!filtro.txtCrotalDesde->text().isEmpty())
    y(kCrotal + QStringLiteral(" >= ?"), asignacion::Numero(filtro.txtCrotalDesde->text()).value_or(0));
  if (!filtro.txtCrotalHasta->text().isEmpty())
    y(kCrotal + QStringLiteral(" <= ?"), asignacion::Numero(filtro.txtCrotalHasta->text()).value_or(0));
  if (modo == 1) w += QStringLiteral(" AND T_FICHAS.sel <> 0");
  if (modo == 2) w += QStringLiteral(" AND T_FICHAS.sel = 0");
  return {w, p};
}

void frmSinGanaderia::CargaListaEjemplares(int modo) {
  const auto [w, p] = devolverFiltro(modo);
  select_ = QStringLiteral(
                "SELECT T_FICHAS.A_Fichas, T_FICHAS.Sigla, T_FICHAS.Sexo, T_FICHAS.Numero, T_FICHAS.Nombre, "
                "T_FICHAS.NumeroIdentificacion, ifnull(T_FICHAS.NumeroIdentificacion, '') AS NumIden, ") +
            kGuarismo +
            QStringLiteral(" AS GUARISMO, CASE WHEN T_FICHAS.sel <> 0 THEN 'Sí' ELSE '' END AS Marca FROM T_FICHAS") +
            w;
  params_ = p;
  orden_ = kOrdenNumero;
  refresca();
  if (modelo_->rowCount() == 0) aviso(QStringLiteral("No existen registros que cumplan con las condiciones"));
}

void frmSinGanaderia::refresca() {
  pasadoFin_ = false;
  const int fila = ctl::filaActual(gridSelecEjemplares_);
  modelo_->carga(core::bd().snapshot(select_ + orden_, params_));
  if (modelo_->rowCount() > 0) ctl::ponFila(gridSelecEjemplares_, qBound(0, fila, modelo_->rowCount() - 1));
}

void frmSinGanaderia::ordena(const QString& orden) {
  orden_ = orden;
  refresca();
  if (modelo_->rowCount() > 0) ctl::ponFila(gridSelecEjemplares_, 0);
}

void frmSinGanaderia::mostrarEstadisticasRegistros() {
  // both counts in one pass over the herd's animals
  const db::Snapshot rs =
      core::bd().snapshot(QStringLiteral("SELECT sum(sel <> 0), sum(sel = 0) FROM T_FICHAS WHERE ") + conjunto());
  const qint64 marcados = rs.filas().isEmpty() ? 0 : rs.filas().first().value(0).toLongLong();
  const qint64 libres = rs.filas().isEmpty() ? 0 : rs.filas().first().value(1).toLongLong();
  lblNumeroSeleccionados_->setText(
      QStringLiteral("Registros: seleccionados: %1 / No seleccionados: %2 / Total filtrados: %3")
          .arg(marcados)
          .arg(libres)
          .arg(modelo_->rowCount()));
}

void frmSinGanaderia::marcaConjunto(bool valor) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE ") + conjunto(), {valor ? 1 : 0});
  refresca();
  mostrarEstadisticasRegistros();
}

void frmSinGanaderia::marcaFiltrados(bool valor) {
  const auto [w, p] = devolverFiltro(filtro_.cmbMostrarModo->currentIndex());
  db::Params todos{valor ? 1 : 0};
  todos += p;
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ?") + w, todos);
  refresca();
  mostrarEstadisticasRegistros();
}

void frmSinGanaderia::conmuta(bool pasaASiguiente) {
  const int fila = pasadoFin_ ? modelo_->rowCount() : ctl::filaActual(gridSelecEjemplares_);
  if (fila < 0 || fila >= modelo_->rowCount()) {
    if (!pasaASiguiente) return core::MuestraInformacion(QStringLiteral("No hay ejemplares disponibles"));
    return core::MuestraInformacion(fila < 0 && modelo_->rowCount() == 0
                                        ? QStringLiteral("No hay ejemplares disponibles.")
                                        : QStringLiteral("No hay mas ejemplares"));
  }
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"),
                     {modelo_->valor(fila, QStringLiteral("A_Fichas"))});
  refresca();
  if (pasaASiguiente) {
    // Past the last row there is no current animal until the list moves back.
    if (fila + 1 < modelo_->rowCount())
      ctl::ponFila(gridSelecEjemplares_, fila + 1);
    else
      pasadoFin_ = true;
  }
  mostrarEstadisticasRegistros();
}

bool frmSinGanaderia::eventFilter(QObject* o, QEvent* e) {
  if (o == gridSelecEjemplares_ && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    conmuta(true);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void frmSinGanaderia::btnBusca_Click() {
  const QString t = txtBusca_->text();
  if (t.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe escribir un texto a buscar"));
  using ctl::BuscaPor;
  const BuscaPor por = opNumero_->isChecked()     ? BuscaPor::Numero
                       : opNombre_->isChecked()   ? BuscaPor::Sigla
                       : opGuarismo_->isChecked() ? BuscaPor::Guarismo
                                                  : BuscaPor::Crotal;
  if (ctl::buscaEjemplar(gridSelecEjemplares_, modelo_->datos(), por, t, txtSexo_->text().toUpper()))
    txtBusca_->clear();
  if (por == BuscaPor::Numero) txtSexo_->clear();
}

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
