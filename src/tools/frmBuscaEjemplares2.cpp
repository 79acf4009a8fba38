#include "tools/frmBuscaEjemplares2.h"

#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Controles.h"
#include "platform/Formularios.h"
#include "reproduction/ModeloMarcas.h"
#include "tools/Duplicados.h"
#include "tools/frmUtilidades.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace ctl = herds::ctl;

namespace tools {

namespace {

const QString kSel = QStringLiteral("sel");

QLabel* rotulo(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QLatin1String(nombre));
  return l;
}

}  // namespace

ModeloDuplicados::ModeloDuplicados(QObject* padre)
    : db::ModeloTabla({{QStringLiteral("Código Genealógico"), QStringLiteral("CG")},
                       {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                       {QStringLiteral("FNacimiento"), QStringLiteral("FechaNacimiento")},
                       {QStringLiteral("N. Identificación"), QStringLiteral("NumeroIdentificacion")},
                       {QStringLiteral("F.Baja"), QStringLiteral("FechaBaja")},
                       {QStringLiteral("Cod.Padre"), QStringLiteral("CGPADRES")},
                       {QStringLiteral("Cod.Madre"), QStringLiteral("CGMADRES")},
                       {QStringLiteral("sel"), kSel}},
                      padre) {}

void ModeloDuplicados::cargaLista(db::Snapshot datos) {
  filas_.clear();
  marcas_.clear();
  const int clave = datos.columnas().indice(QStringLiteral("A_Fichas"));
  const int sel = datos.columnas().indice(kSel);
  marcas_.reserve(datos.recordCount());
  for (int i = 0; i < datos.recordCount(); ++i) {
    const auto& f = datos.filas()[i];
    if (clave >= 0) filas_.insert(f[clave].toLongLong(), i);
    marcas_ << char(sel >= 0 && f[sel].toInt() != 0);
  }
  carga(std::move(datos));
}

void ModeloDuplicados::ponMarca(int fila, bool marcada) {
  if (fila < 0 || fila >= marcas_.size()) return;
  marcas_[fila] = marcada;
  emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

QVariant ModeloDuplicados::data(const QModelIndex& i, int rol) const {
  if (!i.isValid()) return {};
  if (rol == Qt::ForegroundRole)
    return valor(i.row(), QStringLiteral("MarcaDes")).toInt() != 0 ? QColor(45, 171, 189) : QColor(Qt::black);
  if (i.column() == columnCount() - 1) {
    if (rol == Qt::CheckStateRole) return marcada(i.row()) ? Qt::Checked : Qt::Unchecked;
    if (rol == Qt::DisplayRole) return {};
  }
  return db::ModeloTabla::data(i, rol);
}

frmBuscaEjemplares2::frmBuscaEjemplares2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmBuscaEjemplares2"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  lista_ = new ModeloDuplicados(this);
  gridFichas_ = ctl::rejilla("gridFichas", lista_);
  gridFichas_->setAlternatingRowColors(false);  // the groups have their own colours
  gridFichas_->horizontalHeader()->setStretchLastSection(false);
  gridFichas_->installEventFilter(this);
  ganaderias_ = new reproduction::ModeloMarcas({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                                {QStringLiteral("Sel."), kSel}},
                                               this);
  TDBGrid1_ = ctl::rejilla("TDBGrid1", ganaderias_);
  // the herds' three columns always in view
  TDBGrid1_->horizontalHeader()->setStretchLastSection(false);
  TDBGrid1_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  TDBGrid1_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  TDBGrid1_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

  txtBusSexo_ = ctl::caja("txtBusSexo", 1);
  txtBuscaNumero_ = ctl::caja("txtBuscaNumero", 4);
  txtBusSexo_->setMaximumWidth(40);
  txtBuscaNumero_->setMaximumWidth(70);
  for (auto* c : {txtBusSexo_, txtBuscaNumero_}) c->installEventFilter(this);
  auto* btnBuscaNumero = ctl::botonPuntos("btnBuscaNumero");
  auto* cmdPasarEjemplar = ctl::boton("cmdPasarEjemplar", QStringLiteral("Pasar Ejemplar"));
  auto* cmdNoMostrar = ctl::boton("cmdNoMostrar", QStringLiteral("No Mostrar"));
  auto* cmdSalirSinCambios = ctl::boton("cmdSalirSinCambios", QStringLiteral("Salir Sin Cambios"));
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));

  auto* arriba = new QHBoxLayout;
  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("imgLogo"));
  arriba->addWidget(logo);
  arriba->addWidget(ctl::titulo(QStringLiteral("Revisión de duplicados")), 1);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(rotulo("Label1", QStringLiteral("Paso 1: Seleccione un ejemplar")));
  izquierda->addWidget(gridFichas_, 1);
  auto* busca = new QHBoxLayout;
  busca->addWidget(rotulo("Label4", QStringLiteral("BUSCAR SEXO+Nº:")));
  busca->addWidget(txtBusSexo_);
  busca->addWidget(txtBuscaNumero_);
  busca->addWidget(btnBuscaNumero);
  busca->addStretch(1);
  izquierda->addLayout(busca);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rotulo("Label2", QStringLiteral("Paso 2: Seleccione una ganadería")));
  derecha->addWidget(TDBGrid1_, 1);
  auto* nota = rotulo("Label3",
                      QStringLiteral("Nota: Seleccione los ejemplares que desea transpasar a la ganadería seleccionada"));
  nota->setWordWrap(true);
  derecha->addWidget(nota);

  auto* medio = new QHBoxLayout;
  medio->addLayout(izquierda, 3);
  medio->addLayout(derecha, 1);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(medio, 1);
  raiz->addLayout(ctl::fila({}, {cmdPasarEjemplar, cmdNoMostrar, cmdSalirSinCambios}));

  connect(gridFichas_, &QTableView::doubleClicked, this, &frmBuscaEjemplares2::CambiaMarcaEjemplar);
  connect(TDBGrid1_, &QTableView::doubleClicked, this, &frmBuscaEjemplares2::TDBGrid1_DblClick);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmBuscaEjemplares2::btnBuscaNumero_Click);
  connect(cmdPasarEjemplar, &QPushButton::clicked, this, &frmBuscaEjemplares2::cmdPasarEjemplar_Click);
  connect(cmdNoMostrar, &QPushButton::clicked, this, &frmBuscaEjemplares2::cmdNoMostrar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdSalirSinCambios, &QPushButton::clicked, this, &QDialog::close);
  connect(txtBusSexo_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtBusSexo_->setText(m);
    if (m == QLatin1String("M") || m == QLatin1String("H")) txtBuscaNumero_->setFocus();
  });

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmBuscaEjemplares2::showEvent(QShowEvent* e) {
  if (!cargado_) carga();
  QDialog::showEvent(e);
}

void frmBuscaEjemplares2::carga() {
  cargado_ = true;
  try {
    duplicados::LimpiaMarcas(true);
    releeLista();
    leeGanaderias();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  ui::AjustaColumnas(gridFichas_);
  gridFichas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  if (auto* u = dynamic_cast<frmUtilidades*>(forms::busca(QStringLiteral("frmUtilidades")))) u->Picture1()->hide();
}

bool frmBuscaEjemplares2::releeLista() {
  const int fila = ctl::filaActual(gridFichas_);
  lista_->cargaLista(core::bd().snapshot(cadenasql));
  if (lista_->rowCount() == 0) return false;
  ctl::ponFila(gridFichas_, qBound(0, fila, lista_->rowCount() - 1));
  return true;
}

void frmBuscaEjemplares2::leeGanaderias() {
  const int fila = ctl::filaActual(TDBGrid1_);
  ganaderias_->carga(core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY SIGLA")));
  if (ganaderias_->rowCount() > 0) ctl::ponFila(TDBGrid1_, qBound(0, fila, ganaderias_->rowCount() - 1));
}

void frmBuscaEjemplares2::CambiaMarcaEjemplar() {
  const int fila = ctl::filaActual(gridFichas_);
  if (fila < 0) return;
  try {
    // only the rows whose mark changed are drawn again
    for (const duplicados::Marca& m :
         duplicados::CambiaMarcaEjemplar(lista_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()))
      lista_->ponMarca(lista_->filaDe(m.ficha), m.marcada);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  if (fila + 1 < lista_->rowCount()) ctl::ponFila(gridFichas_, fila + 1);
}

void frmBuscaEjemplares2::TDBGrid1_DblClick() {
  const int fila = ctl::filaActual(TDBGrid1_);
  if (fila < 0) return;
  try {
    duplicados::MarcaGanaderia(ganaderias_->valor(fila, QStringLiteral("A_Ganaderias")).toLongLong());
    leeGanaderias();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

void frmBuscaEjemplares2::btnBuscaNumero_Click() {
  const int filas = lista_->rowCount();
  if (filas > 0) {
    const QString sexo = txtBusSexo_->text().toUpper();
    const double numero = db::val(txtBuscaNumero_->text());
    const auto cumple = [&](int f, bool mayor) {
      if (lista_->valor(f, QStringLiteral("Sexo")).toString().toUpper() != sexo) return false;
      const double n = db::val(lista_->valor(f, QStringLiteral("Numero")).toString());
      return mayor ? n > numero : n == numero;
    };
    int encontrada = -1;
    for (int f = ctl::filaActual(gridFichas_) + 1; f < filas && encontrada < 0; ++f)
      if (cumple(f, false)) encontrada = f;
    for (int f = 0; f < filas && encontrada < 0; ++f)
      if (cumple(f, true)) encontrada = f;
    if (encontrada >= 0) ctl::ponFila(gridFichas_, encontrada);
  }
  gridFichas_->setFocus();
}

void frmBuscaEjemplares2::cmdPasarEjemplar_Click() {
  QString nombre;
  qint64 ganaderia = -1;
  try {
    ganaderia = duplicados::GanaderiaMarcada(&nombre);
    if (ganaderia < 0)
      return core::MuestraInformacion(QStringLiteral("Debe indicar una ganadería para pasar los ejemplares"));
    const int marcados = duplicados::CuentaMarcados();
    if (!core::PreguntaSiNo(QStringLiteral("Está a punto de pasar ") + QString::number(marcados) +
                            QStringLiteral(" ejemplar/es a la ") + QStringLiteral(" ganadería ") + nombre +
                            QStringLiteral(", ¿Está seguro que quiere hacerlo?"))) {
      gridFichas_->setFocus();
      return;
    }
    const duplicados::Fusion r = duplicados::PasaEjemplares(ganaderia);
    if (!r.correcta())
      core::MuestraError(QStringLiteral("No se ha podido pasar el ejemplar ") + r.codigoFallido +
                         QStringLiteral(": ") + r.error +
                         QStringLiteral("\r\nEse ejemplar y sus duplicados se han quedado como estaban."));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  despuesDeCambiar();
}

void frmBuscaEjemplares2::cmdNoMostrar_Click() {
  if (!core::PreguntaSiNo(
          QStringLiteral("¿Está seguro que no quiere volver a ver estos ejemplares? Recuerde que estos ejemplares") +
          QStringLiteral(" solo estarán activos para genealogía"))) {
    gridFichas_->setFocus();
    return;
  }
  try {
    duplicados::OcultaMarcados();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  despuesDeCambiar();
}

void frmBuscaEjemplares2::despuesDeCambiar() {
  bool quedan = true;
  try {
    quedan = releeLista();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  if (!quedan) return (void)close();
  gridFichas_->setFocus();
}

bool frmBuscaEjemplares2::eventFilter(QObject* o, QEvent* e) {
  if (o == gridFichas_ && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CambiaMarcaEjemplar();
      return true;
    }
  }
  if ((o == txtBusSexo_ || o == txtBuscaNumero_) && e->type() == QEvent::FocusIn) {
    auto* caja = static_cast<QLineEdit*>(o);
    QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace tools
