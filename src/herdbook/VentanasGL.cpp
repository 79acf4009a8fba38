#include "herdbook/VentanasGL.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/Hojas.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace herdbook {

using movements::FilaActual;
using movements::PonFila;

namespace {

QString txt(const char* s) { return QString::fromUtf8(s); }

QLabel* etiqueta(QWidget* padre, const QString& t) { return new QLabel(t, padre); }

QDateEdit* selectorFecha(QWidget* padre, const char* nombre) {
  auto* d = new QDateEdit(QDate::currentDate(), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

// A Yes/No question with the information icon; true on Yes.
bool preguntaInformacion(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

QTableView* rejilla(QWidget* padre, const char* nombre, db::ModeloTabla* modelo) {
  QTableView* g = movements::Rejilla(nombre, modelo);
  g->setParent(padre);
  return g;
}

}  // namespace

QDateEdit* SelectorFecha(QWidget* padre, const char* nombre) { return selectorFecha(padre, nombre); }

void Formulario(QDialog* ventana, QLayout* campos, const QList<QPushButton*>& botones) {
  auto* raiz = new QVBoxLayout(ventana);
  raiz->addLayout(campos);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  for (QPushButton* boton : botones) b->addWidget(boton);
  raiz->addLayout(b);
}

// ModeloMarcas ---------------------------------------------------------------

ModeloMarcas::ModeloMarcas(QVector<db::ColumnaGrid> columnas, QStringList marcas, QObject* padre)
    : db::ModeloTabla(columnas, padre) {
  for (int i = 0; i < columnas.size(); ++i)
    if (marcas.contains(columnas[i].campo)) marcas_ << i;
}

void ModeloMarcas::carga(db::Snapshot datos) {
  cambiadas_.clear();
  ModeloTabla::carga(std::move(datos));
}

bool ModeloMarcas::marcada(int fila) const {
  if (marcas_.isEmpty()) return false;
  return data(index(fila, marcas_.first()), Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ModeloMarcas::ponMarca(int fila, bool marcada) {
  if (fila < 0 || fila >= rowCount() || marcas_.isEmpty()) return;
  cambiadas_[fila] = marcada;
  for (int c : marcas_) emit dataChanged(index(fila, c), index(fila, c));
}

QVariant ModeloMarcas::data(const QModelIndex& i, int rol) const {
  if (i.isValid() && marcas_.contains(i.column())) {
    if (rol == Qt::CheckStateRole) {
      const auto cambiada = cambiadas_.constFind(i.row());
      if (cambiada != cambiadas_.constEnd()) return *cambiada ? Qt::Checked : Qt::Unchecked;
      const QVariant v = ModeloTabla::data(i, Qt::DisplayRole);
      return v.toString().isEmpty() || v.toString() == QLatin1String("0") ? Qt::Unchecked : Qt::Checked;
    }
    if (rol == Qt::DisplayRole) return QString();
  }
  return ModeloTabla::data(i, rol);
}

// VentanaGL ---------------------------------------------------------------------

VentanaGL::VentanaGL(const char* nombre, const Perfil* p, QWidget* padre) : QDialog(padre), perfil_(p) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
}

void VentanaGL::carga() {
  if (cargada_) return;
  cargada_ = true;
  if (enterComoTab_)
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The look and the sizes first, on the empty window: a long list loaded
  // before would be measured again, column by column.
  ui::SecuenciaCarga(this);
  Form_Load();
  setWindowTitle(g::tituloAplicacion);
}

void VentanaGL::showEvent(QShowEvent* e) {
  carga();
  QDialog::showEvent(e);
}

bool VentanaGL::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Boxes whose Enter runs their search keep it.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o) &&
        !qobject_cast<QTableView*>(o) && !o->property("enterPropio").toBool()) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

int VentanaGL::abreSiguiente(const char* nombre, const QString& opcion) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    forms::noDisponible(opcion);
    return -1;
  }
  if (auto* v = dynamic_cast<DatosDocumento*>(w)) *v = static_cast<const DatosDocumento&>(*this);
  return forms::muestraModal(w);
}

// MenuDocumentos ------------------------------------------------------------------

MenuDocumentos::MenuDocumentos(const char* nombre, const QVector<BotonMenu>& botones, QWidget* padre)
    : VentanaGL(nombre, nullptr, padre) {
  auto* raiz = new QGridLayout;
  raiz->setHorizontalSpacing(18);
  raiz->setVerticalSpacing(12);
  int fila = 0;
  for (const BotonMenu& b : botones) {
    auto* boton = ui::Boton(b.control, b.texto, this);
    boton->setMinimumSize(130, 34);
    raiz->addWidget(boton, fila, 0);
    if (!b.etiqueta.isEmpty()) raiz->addWidget(etiqueta(this, b.etiqueta), fila, 1);
    ++fila;
    const BotonMenu copia = b;
    connect(boton, &QPushButton::clicked, this, [this, copia] {
      if (!copia.abre) {
        close();
        return;
      }
      QWidget* w = forms::crea(QString::fromLatin1(copia.abre));
      if (!w) return forms::noDisponible(copia.opcion);
      if (!copia.modo.isEmpty()) w->setProperty("modo", copia.modo);
      forms::muestraModal(w);
      if (copia.cierra) close();
    });
  }
  // The block of buttons stands in the middle of the window.
  auto* fuera = new QVBoxLayout(this);
  auto* medio = new QHBoxLayout;
  medio->addStretch();
  medio->addLayout(raiz);
  medio->addStretch();
  fuera->addStretch();
  fuera->addLayout(medio);
  fuera->addStretch();
}

// SeleccionMes (GL2) --------------------------------------------------------------

SeleccionMes::SeleccionMes(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  enterComoTab();
  // The farm chosen among the own farms, or the herd's first farm.
  const bool eligeFinca = p.eligeFinca;
  if (eligeFinca) {
    cboFincas_ = new QComboBox(this);
    cboFincas_->setObjectName(QStringLiteral("cboFincas"));
  }
  // A sheet that names the farm's country asks for it.
  if (p.conPais) txtPaisFinca_ = ui::Caja("txtPaisFinca", 50, this);
  txtNombrefinca_ = ui::Caja("txtNombrefinca", 50, this);
  txtMunicipioFinca_ = ui::Caja("txtMunicipioFinca", 50, this);
  txtProvinciaFinca_ = ui::Caja("txtProvinciaFinca", 50, this);
  txtCiudad_ = ui::Caja("txtCiudad", 50, this);
  ccExpedicion_ = selectorFecha(this, "ccExpedicion");
  txtMes_ = ui::Caja("txtMes", 2, this);
  txtMes_->setValidator(new QIntValidator(1, 12, txtMes_));
  txtAno_ = ui::Caja("txtAno", 4, this);
  txtAno_->setObjectName(QStringLiteral("txtaño"));
  txtMes_->setMaximumWidth(60);
  txtAno_->setMaximumWidth(80);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* g = new QGridLayout;
  int f = 0;
  QList<QPair<QString, QWidget*>> filas = {{QStringLiteral("Nombre de la Finca"), txtNombrefinca_},
                                           {QStringLiteral("Municipio Finca"), txtMunicipioFinca_},
                                           {QStringLiteral("Provincia Finca"), txtProvinciaFinca_},
                                           {QStringLiteral("Expedido en"), txtCiudad_},
                                           {QStringLiteral("Fecha de Expedición"), ccExpedicion_},
                                           {QStringLiteral("Mes"), txtMes_},
                                           {QStringLiteral("Año"), txtAno_}};
  if (eligeFinca)
    filas.prepend({QStringLiteral("Explotación"), cboFincas_});
  else
    filas.swapItemsAt(1, 2);  // the province before the municipality
  if (txtPaisFinca_) filas.insert(3, {QStringLiteral("País Finca"), txtPaisFinca_});
  for (const auto& [t, w] : filas) {
    g->addWidget(etiqueta(this, t), f, 0);
    g->addWidget(w, f++, 1);
  }
  Formulario(this, g, {cmdAceptar, btnSalir});
  QList<QWidget*> orden;
  for (const auto& fila : filas) orden << fila.second;
  ui::OrdenTabulacion(orden << cmdAceptar << btnSalir);
  if (cboFincas_) connect(cboFincas_, &QComboBox::activated, this, &SeleccionMes::cboFincas_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &SeleccionMes::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void SeleccionMes::Form_Load() {
  if (cboFincas_) {
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT A_Explotaciones, Nombre FROM T_EXPLOTACIONES WHERE propia <> 0 ORDER BY Nombre"));
    for (const auto& f : s.filas()) cboFincas_->addItem(core::TextoDeValor(f[1]), f[0]);
    cboFincas_->setCurrentIndex(-1);
  }
  const DatosFinca finca = cboFincas_ ? FincaPorDefecto(g::idGanaderia) : PrimeraFinca(g::idGanaderia);
  if (txtPaisFinca_) txtPaisFinca_->setText(finca.pais);
  if (finca.existe) {
    txtNombrefinca_->setText(finca.nombre);
    txtProvinciaFinca_->setText(finca.provincia);
    txtMunicipioFinca_->setText(finca.localidad);
    txtCiudad_->setText(finca.localidad);
  }
  const QDate anterior = MesAnterior(QDate::currentDate());
  txtMes_->setText(QString::number(anterior.month()));
  txtAno_->setText(QString::number(anterior.year()));
}

void SeleccionMes::cboFincas_Click() {
  if (cboFincas_->currentIndex() < 0) return;
  const DatosFinca finca = FincaPorClave(cboFincas_->currentData().toInt());
  if (!finca.existe) return;
  txtNombrefinca_->setText(finca.nombre);
  txtProvinciaFinca_->setText(finca.provincia);
  txtMunicipioFinca_->setText(finca.localidad);
  txtCiudad_->setText(finca.localidad);
}

void SeleccionMes::cmdAceptar_Click() {
  bool ok = false;
  const int anio = txtAno_->text().trimmed().toInt(&ok);
  if (!ok) {
    core::MuestraInformacion(QStringLiteral("El año no es correcto"));
    txtAno_->clear();
    txtAno_->setFocus();
    return;
  }
  bool okMes = false;
  const int m = txtMes_->text().trimmed().toInt(&okMes);
  if (!okMes || m < 1 || m > 12) {
    core::MuestraInformacion(QStringLiteral("El mes no es correcto"));
    txtMes_->setFocus();
    return;
  }
  if (!ccExpedicion_->date().isValid())
    return core::MuestraInformacion(QStringLiteral("La fecha de expedición no es correcta"));
  if (!lookup::Intenta([&] { RellenaGL2(*perfil_, anio, m); })) return;
  Sitio = txtCiudad_->text();
  FechaExpedicion = ccExpedicion_->date();
  mes = m;
  ano = anio;
  NombreFinca = txtNombrefinca_->text();
  ProvinciaFinca = txtProvinciaFinca_->text();
  MunicipioFinca = txtMunicipioFinca_->text();
  if (txtPaisFinca_) PaisFinca = txtPaisFinca_->text();
  abreSiguiente(perfil_->lista, QStringLiteral("GL2"));
  accept();
}

// SeleccionPeriodo (GL4) -------------------------------------------------------------

SeleccionPeriodo::SeleccionPeriodo(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  enterComoTab();
  // Two dates, or a range of years.
  const bool anios = p.periodoEnAnios;
  QWidget *desde = nullptr, *hasta = nullptr;
  if (anios) {
    txtOrigen_ = ui::Caja("txtOrigen", 4, this);
    txtOrigen_->setText(QStringLiteral("1900"));
    txtFin_ = ui::Caja("txtFin", 4, this);
    txtFin_->setText(QString::number(QDate::currentDate().year()));
    desde = txtOrigen_;
    hasta = txtFin_;
  } else {
    desde = dtFechaInicio_ = selectorFecha(this, "dtFechaInicio");
    hasta = dtFechaFin_ = selectorFecha(this, "dtFechaFin");
  }
  txtCiudad_ = ui::Caja("txtCiudad", 50, this);
  ccExpedicion_ = selectorFecha(this, "ccExpedicion");
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", txt(p.textoSalir), this);
  auto* g = new QGridLayout;
  g->addWidget(etiqueta(this, anios ? QStringLiteral("Camadas con Fecha de Baja Desde")
                                    : QStringLiteral("Bajas de animales entre las fechas")),
               0, 0);
  g->addWidget(desde, 0, 1);
  g->addWidget(etiqueta(this, QStringLiteral("Hasta")), 0, 2);
  g->addWidget(hasta, 0, 3);
  g->addWidget(etiqueta(this, QStringLiteral("Expedido en")), 1, 0);
  g->addWidget(txtCiudad_, 1, 1, 1, 3);
  g->addWidget(etiqueta(this, txt("Fecha de Expedición")), 2, 0);
  g->addWidget(ccExpedicion_, 2, 1);
  Formulario(this, g, {cmdAceptar, cmdExit});
  connect(cmdAceptar, &QPushButton::clicked, this, &SeleccionPeriodo::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void SeleccionPeriodo::cmdAceptar_Click() {
  QDate inicio, fin;
  if (txtOrigen_) {
    int a = 0, b = 0, mala = 0;
    if (!AniosValidos(txtOrigen_->text(), txtFin_->text(), &a, &b, &mala)) {
      core::MuestraInformacion(QStringLiteral("El año no es correcto"));
      (mala == 2 ? txtFin_ : txtOrigen_)->setFocus();
      return;
    }
    inicio = QDate(a, 1, 1);
    fin = QDate(b, 12, 31);
  } else {
    inicio = dtFechaInicio_->date();
    fin = dtFechaFin_->date();
  }
  if (!ccExpedicion_->date().isValid())
    return core::MuestraInformacion(QStringLiteral("La fecha de expedición no es correcta"));
  if (!lookup::Intenta([&] { RellenaGL4(*perfil_, inicio, fin); })) return;
  Sitio = txtCiudad_->text();
  FechaExpedicion = ccExpedicion_->date();
  abreSiguiente(perfil_->lista, QStringLiteral("GL4"));
  accept();
}

// ListaTrabajo (GL2, GL4) ---------------------------------------------------------------

ListaTrabajo::ListaTrabajo(const Perfil& p, QWidget* padre) : VentanaGL(p.lista, &p, padre) {
  const bool g4 = gl4(), s4 = sol4();
  if (s4)
    modelo_ = new ModeloMarcas({{QStringLiteral("Marca"), QStringLiteral("sel")},
                                {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                {QStringLiteral("NUMERO"), QStringLiteral("Numero")},
                                {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FechaNacimiento")},
                                {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                {txt("Nº Identificación"), QStringLiteral("NumeroIdentificacion")}},
                               {QStringLiteral("sel")}, this);
  else if (g4)
    modelo_ = new ModeloMarcas({{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                {QStringLiteral("NUMERO"), QStringLiteral("Numero")},
                                {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FNacimiento")},
                                {QStringLiteral("F. BAJA"), QStringLiteral("FechaBaja")},
                                {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                {txt("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                {QStringLiteral("CAUSA"), QStringLiteral("Causa")}},
                               {QStringLiteral("Marca")}, this);
  else {
    QVector<db::ColumnaGrid> columnas = {{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                         {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                         {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FechaNacimiento")},
                                         {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                         {txt("N.Identificación"), QStringLiteral("NumeroIdentificacion")},
                                         {QStringLiteral("Datos de la Madre"), QStringLiteral("DatosMadre")}};
    if (!p.listaConIdentificacion) columnas.remove(4);
    modelo_ = new ModeloMarcas(columnas, {QStringLiteral("Marca")}, this);
  }
  grid_ = rejilla(this, "gridTientas", modelo_);
  grid_->installEventFilter(this);
  auto* lado = new QVBoxLayout;
  // Only a limit while marking has a count to watch.
  if (p.cuando == Limite::AlMarcar) {
    lblNumMarcados_ = etiqueta(this, QStringLiteral("0 EJEMPLARES MARCADOS"));
    lblNumMarcados_->setObjectName(QStringLiteral("lblNumMarcados"));
    lblNumMarcados_->setWordWrap(true);
    lado->addWidget(lblNumMarcados_);
  }
  if (s4) {
    // The SOL4 finds an ear tag or a number.
    enterComoTab();
    txtCrotal_ = ui::Caja("txtCrotal", 4, this);
    txtNumero_ = ui::Caja("txtNumero", 4, this);
    auto* g = new QGridLayout;
    int f = 0;
    for (const auto& [t, w, boton, accion] :
         {std::tuple{QStringLiteral("BUSCAR CROTAL:"), txtCrotal_, "btnBuscar", &ListaTrabajo::buscaCrotal},
          std::tuple{txt("BUSCAR NÚMERO:"), txtNumero_, "btnBuscarNumero", &ListaTrabajo::buscaNumero}}) {
      auto* b = ui::Boton(boton, QStringLiteral("..."), this);
      g->addWidget(etiqueta(this, t), f, 0);
      g->addWidget(w, f, 1);
      g->addWidget(b, f++, 2);
      connect(b, &QPushButton::clicked, this, accion);
      w->setProperty("enterPropio", true);
      connect(w, &QLineEdit::returnPressed, this, accion);
    }
    lado->addLayout(g);
  }
  if (g4) {
    enterComoTab();
    cmbSexo_ = new QComboBox(this);
    cmbSexo_->setObjectName(QStringLiteral("cmbSexo"));
    // A one-sex sheet finds a sex instead of filtering by it.
    if (p.buscaSexo) {
      cmbSexo_->addItems({QStringLiteral("Macho"), QStringLiteral("Hembra")});
      cmbSexo_->setCurrentIndex(-1);
    } else {
      cmbSexo_->addItems({QStringLiteral("Todos"), QStringLiteral("Macho"), QStringLiteral("Hembra")});
    }
    txtGMO_ = ui::Caja("txtGMO", 2, this);
    txtCrotal_ = ui::Caja("txtCrotal", 4, this);
    txtNumero_ = ui::Caja("txtNumero", 4, this);
    auto* g = new QGridLayout;
    auto fila = [&](int f, const QString& t, QWidget* w, const char* boton, const QString& texto, auto accion) {
      auto* b = ui::Boton(boton, texto, this);
      g->addWidget(etiqueta(this, t), f, 0);
      g->addWidget(w, f, 1);
      g->addWidget(b, f, 2);
      connect(b, &QPushButton::clicked, this, accion);
    };
    if (p.buscaSexo)
      fila(0, QStringLiteral("BUSCAR SEXO:"), cmbSexo_, "btnSexo", QStringLiteral("..."), &ListaTrabajo::buscaSexo);
    else
      fila(0, QStringLiteral("fFILTRAR POR SEXO:"), cmbSexo_, "btnSexo", QStringLiteral("Filtrar"),
           &ListaTrabajo::filtra);
    fila(1, QStringLiteral("BUSCAR GMO:"), txtGMO_, "btnBuscarGMO", QStringLiteral("..."),
         &ListaTrabajo::buscaGuarismo);
    fila(2, QStringLiteral("BUSCAR CROTAL:"), txtCrotal_, "btnBuscar", QStringLiteral("..."),
         &ListaTrabajo::buscaCrotal);
    fila(3, txt("BUSCAR NÚMERO:"), txtNumero_, "btnBuscarNumero", QStringLiteral("..."), &ListaTrabajo::buscaNumero);
    lado->addLayout(g);
    for (QLineEdit* c : {txtCrotal_, txtNumero_}) c->setProperty("enterPropio", true);
    connect(txtCrotal_, &QLineEdit::returnPressed, this, &ListaTrabajo::buscaCrotal);
    connect(txtNumero_, &QLineEdit::returnPressed, this, &ListaTrabajo::buscaNumero);
    auto* orden = new QHBoxLayout;
    orden->addWidget(etiqueta(this, QStringLiteral("Orden:")));
    for (const auto& [nombre, texto, n] : {std::tuple{"O_Numero", "Numero", 1}, std::tuple{"O_Crotal", "Crotal", 2}}) {
      auto* o = new QRadioButton(QString::fromLatin1(texto), this);
      o->setObjectName(QString::fromLatin1(nombre));
      orden->addWidget(o);
      const int k = n;
      connect(o, &QRadioButton::clicked, this, [this, k] { ordena(k); });
    }
    orden->addStretch();
    lado->addLayout(orden);
  }
  if (ocultable()) {
    chkMostrar_ = new QCheckBox(QStringLiteral("No volver a mostrar los ejemplares seleccionados"), this);
    chkMostrar_->setObjectName(QStringLiteral("chkMostrar"));
    cmdAceptar_ = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
    lado->addWidget(chkMostrar_);
    lado->addWidget(cmdAceptar_, 0, Qt::AlignRight);
    armaAceptar(false);
    connect(chkMostrar_, &QCheckBox::clicked, this, [this](bool marcada) {
      if (marcada && CuentaMarcados(*perfil_) == 0) {
        core::MuestraInformacion(kNingunoSeleccionado);
        chkMostrar_->setChecked(false);
        marcada = false;
      }
      armaAceptar(marcada);
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &ListaTrabajo::oculta);
  }
  if (p.aviso) {
    auto* aviso = etiqueta(this, txt(p.aviso));
    aviso->setWordWrap(true);
    lado->addWidget(aviso);
  }
  lado->addStretch();
  auto* cmdMarcar = ui::Boton("cmdMarcar", txt(p.textoMarcar), this);
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", txt(p.textoDesmarcar), this);
  // Only a variant that keeps its documents saves them.
  QPushButton* cmdGuardar = p.preguntaGuardar ? ui::Boton("cmdGuardar", QStringLiteral("Guardar"), this) : nullptr;
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  auto* cmdSalir = ui::Boton(g4 || s4 ? "cmdExit" : "cmdSalir", QStringLiteral("Salir"), this);
  for (QPushButton* b : {cmdMarcar, cmdDesmarcar, cmdGuardar, cmdImprimir, cmdSalir})
    if (b) lado->addWidget(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  // Wide enough for the longest text of the column (the hiding box).
  panel->setFixedWidth(std::max(g4 || s4 ? 330 : 260, lado->minimumSize().width()));
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  connect(grid_, &QTableView::doubleClicked, this, &ListaTrabajo::marcaActual);
  connect(cmdMarcar, &QPushButton::clicked, this, &ListaTrabajo::cmdMarcar_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &ListaTrabajo::cmdDesmarcar_Click);
  if (cmdGuardar) connect(cmdGuardar, &QPushButton::clicked, this, &ListaTrabajo::cmdGuardar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &ListaTrabajo::cmdImprimir_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void ListaTrabajo::Form_Load() {
  // The SOL4 marks are the animals' sel: the list starts with none.
  if (sol4()) lookup::Intenta([&] { DesmarcaTodos(*perfil_); });
  lee();
}

void ListaTrabajo::lee() {
  const int fila = FilaActual(grid_);
  modelo_->carga(sol4() ? ListaSol4(filtroSol4, orden_) : gl4() ? ListaGL4(sexo_, orden_) : ListaGL2(*perfil_));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  PonFila(grid_, fila < 0 ? 0 : fila);
}

void ListaTrabajo::rotulo(int cuenta) {
  if (!lblNumMarcados_) return;
  QString t = QString::number(cuenta) + QStringLiteral(" EJEMPLARES MARCADOS");
  if (gl4()) {
    if (cuenta <= perfil_->limite) sexos_ = MarcadosPorSexo(*perfil_);
    t += QStringLiteral(" - MACHOS: %1 / HEMBRAS: %2").arg(sexos_.machos).arg(sexos_.hembras);
  }
  lblNumMarcados_->setText(t);
}

void ListaTrabajo::marcaActual() { marca(false); }

bool ListaTrabajo::sinFilaActual(bool teclado) {
  if (FilaActual(grid_) >= 0 && grid_->currentIndex().isValid()) return false;
  if (perfil_->avisaAlMarcar) {
    if (modelo_->rowCount() == 0)
      core::MuestraInformacion(teclado ? QStringLiteral("No hay ejemplares disponibles para este documento.")
                                       : QStringLiteral("No hay ejemplares disponibles para este documento"));
    else
      core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
  }
  return true;
}

void ListaTrabajo::marca(bool teclado) {
  if (sinFilaActual(teclado)) return;
  const int fila = FilaActual(grid_);
  const QVariant ficha = modelo_->valor(fila, QStringLiteral("A_Fichas"));
  if (ficha.isNull()) return;
  ResultadoMarca r;
  if (!lookup::Intenta([&] { r = CambiaMarca(*perfil_, ficha.toLongLong()); })) return;
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimite));
  rotulo(r.cuenta);
  // Only this row changed: it shows its new mark, the list is not read again.
  if (r.cambiada) modelo_->ponMarca(fila, !modelo_->marcada(fila));
  PonFila(grid_, fila);
  grid_->setProperty("rechazada", r.limite);
}

bool ListaTrabajo::eventFilter(QObject* o, QEvent* e) {
  // The grid takes Space for its own selection: the list's mark comes first.
  if (o == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    teclaMarca(Qt::Key_Space);
    return true;
  }
  return VentanaGL::eventFilter(o, e);
}

void ListaTrabajo::keyPressEvent(QKeyEvent* e) {
  if (grid_->hasFocus() && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
    return teclaMarca(e->key());
  QDialog::keyPressEvent(e);
}

void ListaTrabajo::teclaMarca(int tecla) {
  {
    if (sinFilaActual(tecla == Qt::Key_Space)) return;  // an empty list, or past its end
    const int fila = FilaActual(grid_);
    marca(true);
    if (grid_->property("rechazada").toBool()) return;
    if (fila + 1 < modelo_->rowCount()) {
      PonFila(grid_, fila + 1);
    } else {
      grid_->clearSelection();
      grid_->setCurrentIndex({});
    }
  }
}

void ListaTrabajo::cmdMarcar_Click() {
  if (sol4()) {
    if (lookup::Intenta([&] { MarcaListaSol4(*perfil_, filtroSol4); })) lee();
    return;
  }
  ResultadoMarca r;
  if (!lookup::Intenta([&] { r = MarcaTodos(*perfil_); })) return;
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimiteTodos));
  rotulo(r.cuenta);
  lee();
}

void ListaTrabajo::cmdDesmarcar_Click() {
  if (!lookup::Intenta([&] { DesmarcaTodos(*perfil_); })) return;
  sexos_ = {};
  if (lblNumMarcados_) lblNumMarcados_->setText(QStringLiteral("0 EJEMPLARES MARCADOS"));
  lee();
}

void ListaTrabajo::cmdGuardar_Click() {
  if (!gl4()) {
    if (!core::PreguntaSiNo(txt(perfil_->preguntaGuardar))) return;
    if (lookup::Intenta([&] { GuardaGL2(*this); })) accept();
    return;
  }
  const int n = CuentaMarcados(*perfil_);
  if (n == 0) return core::MuestraInformacion(QStringLiteral("Debe marcar al menos un animal para generar el infoeme"));
  if (n > perfil_->limite)
    return core::MuestraInformacion(
        txt("Ha marcado más de 50 animales en el GL4, sólo se permiten marcar 50 animales"));
  const QString pregunta = txt(perfil_->preguntaGuardar) + QStringLiteral("\n\nSe van a enviar ") + QString::number(n) +
                           QStringLiteral(" ejemplares\n\n") + txt("¿desea continuar?");
  if (!core::PreguntaSiNo(pregunta)) return;
  if (lookup::Intenta([&] { GuardaGL4(*this); })) accept();
}

void ListaTrabajo::cmdImprimir_Click() {
  if (sol4()) {
    // Nothing is checked: an empty request is the user's to make.
    abreSiguiente(perfil_->cabecera, QStringLiteral("SOL4"));
    return accept();
  }
  // The union warns that a printed GL4 is not kept.
  if (gl4() && perfil_->hechos &&
      !core::PreguntaSiNo(txt("Se va a proceder a imprimir el GL4. Esta opción imprime directamente, no guarda el GL4 "
                              "para posterior consulta.\n\nPara volver a sacar el GL4 de los animales que imprima de "
                              "ésta forma, tendrá que editar la ficha de cada uno y deseleccionar la fecha de GL4.\n\n"
                              "¿Desea continuar imprimiendo el GL4?")))
    return;
  if (CuentaMarcados(*perfil_) == 0) return core::MuestraInformacion(kNingunoMarcado);
  if (perfil_->unSexoPorHoja) {
    sexo = SexoDeHoja(*perfil_);
    if (sexo.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe marcar solo machos o hembras"));
  }
  bool recortada = false;
  // The marks cut to the limit and the GL2 done that lists them, together.
  if (!lookup::Intenta([&] {
        core::bd().transaccion([&] {
          recortada = RecortaMarcas(*perfil_);
          if (!gl4() && perfil_->hechos) GuardaGL2(*this);
        });
      }))
    return;
  if (recortada) core::MuestraInformacion(txt(perfil_->textoLimiteImprimir));
  if (gl4()) {
    const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
    if (gan.existe) {
      ganadero = gan.representante;
      Propietario = TextoCapacidad(gan.tipoRepresentante, perfil_->capacidad);
      ganaderia = gan.nombre;
      sigla = gan.sigla;
    }
  }
  abreSiguiente(perfil_->visor, QStringLiteral("Documento ") + txt(perfil_->nombre));
  accept();
}

namespace {
// "M" or "H" for the sex chosen in the box; "" for all.
QString sexoElegido(const QComboBox* cmb) {
  const QString t = cmb->currentText();
  return t == QLatin1String("Macho")    ? QStringLiteral("M")
         : t == QLatin1String("Hembra") ? QStringLiteral("H")
                                        : QString();
}
}  // namespace

void ListaTrabajo::filtra() {
  if (modelo_->rowCount() == 0) return;
  sexo_ = sexoElegido(cmbSexo_);
  orden_ = 0;
  lee();
}

int ListaTrabajo::primerNumeroMayor(double n) const {
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) > n) return i;
  return -1;
}

void ListaTrabajo::buscaSexo() {
  if (modelo_->rowCount() == 0) return;
  const QString buscado = sexoElegido(cmbSexo_);
  int fila = -1;
  for (int i = 0; i < modelo_->rowCount() && fila < 0 && !buscado.isEmpty(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("Sexo"))) == buscado) fila = i;
  // No such sex: the first number past the number box.
  if (fila < 0) fila = primerNumeroMayor(db::val(txtNumero_->text()));
  PonFila(grid_, fila < 0 ? 0 : fila);
}

void ListaTrabajo::ordena(int orden) {
  orden_ = orden;
  lee();
}

void ListaTrabajo::buscaCrotal() {
  if (modelo_->rowCount() == 0) return txtCrotal_->clear();
  if (sol4() && orden_ != 1) {
    orden_ = 1;  // the SOL4 looks for an ear tag in ear-tag order
    lee();
  }
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("NumeroIdentificacion"))).right(4) == txtCrotal_->text()) {
      fila = i;
      break;
    }
  PonFila(grid_, fila);
  txtCrotal_->clear();
}

void ListaTrabajo::buscaNumero() {
  const double n = db::val(txtNumero_->text());
  int fila = -1;
  for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
    if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) == n) fila = i;
  if (fila < 0) fila = primerNumeroMayor(n);
  PonFila(grid_, fila < 0 ? 0 : fila);
  txtNumero_->clear();
}

void ListaTrabajo::buscaGuarismo() {
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("GUARISMO"))) == txtGMO_->text()) {
      fila = i;
      break;
    }
  PonFila(grid_, fila);
}

void ListaTrabajo::oculta() {
  if (modelo_->rowCount() > 0 && CuentaMarcados(*perfil_) > 0 && lookup::Intenta([&] { OcultaMarcados(*perfil_); })) {
    rotulo(CuentaMarcados(*perfil_));
    lee();
  }
  chkMostrar_->setChecked(false);
  armaAceptar(false);
}

void ListaTrabajo::armaAceptar(bool armado) { ArmaBotonOcultar(*perfil_, cmdAceptar_, armado); }

void ArmaBotonOcultar(const Perfil& p, QPushButton* boton, bool armado) {
  // Shown only while the box is ticked, or kept in place, greyed.
  if (p.aceptarOculto)
    boton->setVisible(armado);
  else
    boton->setEnabled(armado);
}

// SeleccionAnimales (GL3, GL5) -------------------------------------------------------

SeleccionAnimales::SeleccionAnimales(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  modelo_ = new ModeloMarcas({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                              {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                              {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                              {txt("Número"), QStringLiteral("numero")},
                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                              {QStringLiteral("Sel"), QStringLiteral("sel")}},
                             {QStringLiteral("sel")}, this);
  grid_ = rejilla(this, "gridSelecEjemplares", modelo_);
  grid_->installEventFilter(this);
  const bool gl3 = p.documento == Documento::GL3;
  auto* buscar = new QGroupBox(QStringLiteral("Buscar por:"), this);
  opNumero_ = new QRadioButton(txt("Número"), buscar);
  opNumero_->setObjectName(QStringLiteral("opNumero"));
  opNombre_ = new QRadioButton(QStringLiteral("Nombre"), buscar);
  opNombre_->setObjectName(QStringLiteral("opNombre"));
  opGuarismo_ = new QRadioButton(QStringLiteral("Guarismo"), buscar);
  opGuarismo_->setObjectName(QStringLiteral("opGuarismo"));
  opNumero_->setChecked(true);
  txtBusca_ = ui::Caja("txtBusca", 30, buscar);
  auto* btnBusca = ui::Boton("btnBusca", QStringLiteral("..."), buscar);
  auto* lb = new QGridLayout(buscar);
  lb->addWidget(opNumero_, 0, 0);
  lb->addWidget(opNombre_, 0, 1);
  lb->addWidget(opGuarismo_, 0, 2);
  lb->addWidget(txtBusca_, 1, 0, 1, 2);
  lb->addWidget(btnBusca, 1, 2);
  auto* ordenar = new QGroupBox(QStringLiteral("Ordenar por:"), this);
  auto* lo = new QHBoxLayout(ordenar);
  const char* nombresOrden[] = {"opOrdNumero", "opOrdNombre", "opOrdGuarismo"};
  const QString textosOrden[] = {txt("Número"), QStringLiteral("Nombre"), QStringLiteral("Guarismo")};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(textosOrden[i], ordenar);
    o->setObjectName(QString::fromLatin1(nombresOrden[i]));
    lo->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] { ordena(i); });
  }
  auto* lado = new QVBoxLayout;
  lado->addWidget(buscar);
  lado->addWidget(ordenar);
  if (gl3) {
    lblNumMarcados_ = etiqueta(this, QStringLiteral("0 EJEMPLARES MARCADOS"));
    lblNumMarcados_->setObjectName(QStringLiteral("lblNumMarcados"));
    lado->addWidget(lblNumMarcados_);
  }
  if (p.ocultaDesdeLista && p.ocultar) {
    chkMostrar_ = new QCheckBox(QStringLiteral("No volver a mostrar los ejemplares seleccionados"), this);
    chkMostrar_->setObjectName(QStringLiteral("chkMostrar"));
    cmdAceptar_ = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
    lado->addWidget(chkMostrar_);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdAceptar_);
    lado->addLayout(h);
    // Nothing is hidden until the box is ticked.
    ArmaBotonOcultar(p, cmdAceptar_, false);
    connect(chkMostrar_, &QCheckBox::clicked, this, [this](bool marcada) {
      if (marcada && CuentaMarcados(*perfil_) == 0) {
        core::MuestraInformacion(kNingunoSeleccionado);
        chkMostrar_->setChecked(false);
        return;
      }
      ArmaBotonOcultar(*perfil_, cmdAceptar_, marcada);
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &SeleccionAnimales::oculta);
  }
  lado->addStretch();
  auto* b = new QHBoxLayout;
  if (gl3 && p.preguntaGuardar) {
    auto* cmdGuardar = ui::Boton("cmdGuardar", QStringLiteral("Guardar"), this);
    b->addWidget(cmdGuardar);
    connect(cmdGuardar, &QPushButton::clicked, this, &SeleccionAnimales::cmdGuardar_Click);
  }
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  b->addWidget(btnAceptar);
  b->addWidget(cmdExit);
  lado->addLayout(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  panel->setFixedWidth(380);
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  connect(grid_, &QTableView::doubleClicked, this, [this] { marcaActual(false); });
  connect(btnBusca, &QPushButton::clicked, this, &SeleccionAnimales::busca);
  connect(txtBusca_, &QLineEdit::returnPressed, this, &SeleccionAnimales::busca);
  connect(btnAceptar, &QPushButton::clicked, this, &SeleccionAnimales::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void SeleccionAnimales::Form_Load() {
  lookup::Intenta([&] { PreparaSeleccion(*perfil_); });
  lee(0);
}

void SeleccionAnimales::lee(int fila) {
  modelo_->carga(CandidatosSel(*perfil_, orden_));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  PonFila(grid_, fila);
  pasadoFinal_ = false;
}

void SeleccionAnimales::rotulo(int cuenta) {
  if (lblNumMarcados_) lblNumMarcados_->setText(QString::number(cuenta) + QStringLiteral(" EJEMPLARES MARCADOS"));
}

void SeleccionAnimales::marcaActual(bool teclado) {
  const int fila = FilaActual(grid_);
  if (fila < 0 || pasadoFinal_ || !grid_->currentIndex().isValid()) {
    if (!teclado || modelo_->rowCount() == 0)
      core::MuestraInformacion(teclado ? QStringLiteral("No hay ejemplares disponibles para este documento.")
                                       : QStringLiteral("No hay ejemplares disponibles para este documento"));
    else
      core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
    return;
  }
  ResultadoMarca r;
  if (!lookup::Intenta(
          [&] { r = CambiaMarca(*perfil_, modelo_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()); }))
    return;
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimite));
  rotulo(r.cuenta);
  // Only this row changed: it shows its new mark, the list is not read again.
  if (r.cambiada) modelo_->ponMarca(fila, !modelo_->marcada(fila));
  PonFila(grid_, fila);
  pasadoFinal_ = false;
  if (!teclado || r.limite) return;
  if (fila + 1 < modelo_->rowCount()) {
    PonFila(grid_, fila + 1);
  } else {
    grid_->clearSelection();
    pasadoFinal_ = true;
  }
}

void SeleccionAnimales::keyPressEvent(QKeyEvent* e) {
  if (grid_->hasFocus() && e->key() == Qt::Key_Space) return marcaActual(true);
  QDialog::keyPressEvent(e);
}

bool SeleccionAnimales::eventFilter(QObject* o, QEvent* e) {
  // The grid takes Space for its own selection: the list's mark comes first.
  if (o == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    marcaActual(true);
    return true;
  }
  return VentanaGL::eventFilter(o, e);
}

void SeleccionAnimales::busca() {
  const QString t = txtBusca_->text();
  if (t.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe escribir un texto a buscar"));
  int encontrada = -1;
  const int n = modelo_->rowCount();
  auto texto = [this](int i, const char* campo) {
    return core::TextoDeValor(modelo_->valor(i, QString::fromLatin1(campo)));
  };
  if (opNombre_->isChecked()) {
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (db::comparaTexto(texto(i, "Nombre"), t) == 0) encontrada = i;
  } else if (opGuarismo_->isChecked()) {
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (texto(i, "GUARISMO") == t) encontrada = i;
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (texto(i, "GUARISMO") > t) encontrada = i;
  } else {
    const double buscado = db::val(t);
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (db::val(texto(i, "numero")) == buscado) encontrada = i;
  }
  if (encontrada >= 0) {
    PonFila(grid_, encontrada);
    pasadoFinal_ = false;
  }
}

void SeleccionAnimales::ordena(int opcion) {
  static const char* kOrdenes[] = {"f.Sexo, val(ifnull(f.Numero, 0)), f.FechaNacimiento, f.A_Fichas",
                                   "f.Nombre, f.A_Fichas",
                                   "anioganadero(f.FechaNacimiento), f.Sexo, val(ifnull(f.Numero, 0)), f.A_Fichas"};
  orden_ = QString::fromLatin1(kOrdenes[opcion]);
  lee(0);
  if (opcion == 2)
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (!core::TextoDeValor(modelo_->valor(i, QStringLiteral("GUARISMO"))).isEmpty()) {
        PonFila(grid_, i);
        break;
      }
}

void SeleccionAnimales::oculta() {
  if (modelo_->rowCount() > 0 && CuentaMarcados(*perfil_) > 0) {
    int n = 0;
    if (lookup::Intenta([&] { n = OcultaMarcados(*perfil_); })) {
      rotulo(0);
      lee(0);
    }
  }
  chkMostrar_->setChecked(false);
  ArmaBotonOcultar(*perfil_, cmdAceptar_, false);
}

void SeleccionAnimales::cmdGuardar_Click() {
  if (!core::PreguntaSiNo(txt(perfil_->preguntaGuardar))) return;
  if (!lookup::Intenta([&] { GuardaGL3(*this); })) return;
  accept();
}

void SeleccionAnimales::btnAceptar_Click() {
  const bool gl3 = perfil_->documento == Documento::GL3;
  abreSiguiente(gl3 ? perfil_->visor : perfil_->cabecera,
                gl3 ? QStringLiteral("Documento GL3") : QString::fromLatin1(perfil_->nombre));
  accept();
}

// EleccionLote (GL1) ---------------------------------------------------------------------

EleccionLote::EleccionLote(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  modelo_ = new ModeloMarcas({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                              {QStringLiteral("F. Final"), QStringLiteral("FechaFin")},
                              {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                              {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                              {QStringLiteral("Numero"), QStringLiteral("numero")},
                              {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                              {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")}},
                             {}, this);
  grid_ = rejilla(this, p.rejillaLotes, modelo_);
  auto* orden = new QGroupBox(QStringLiteral("Orden:"), this);
  auto* lo = new QHBoxLayout(orden);
  const char* nombres[] = {"O_Nombre", "O_Numero", "opFechaInicio", "opFechaFinal"};
  const char* textos[] = {"Nombre", "Numero", "F.Inicio", "F.Final"};
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromLatin1(textos[i]), orden);
    o->setObjectName(QString::fromLatin1(nombres[i]));
    if (i == 3) o->setChecked(true);
    lo->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] {
      orden_ = i;
      lee(loteActual());
    });
  }
  txtNombre_ = ui::Caja("txtNombre", 30, this);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 10, this);
  cmbFechaInicio_ = selectorFecha(this, "cmbFechaInicio");
  cmbFechaFinal_ = selectorFecha(this, "cmbFechaFinal");
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."), this);
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."), this);
  auto* cmdBuscaFInicio = ui::Boton("cmdBuscaFInicio", QStringLiteral("..."), this);
  auto* cmdBuscaFFinal = ui::Boton("cmdBuscaFFinal", QStringLiteral("..."), this);
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* busquedas = new QGridLayout;
  const QList<std::tuple<QString, QWidget*, QPushButton*>> filas = {
      {QStringLiteral("Buscar nombre:"), txtNombre_, btnBuscar},
      {txt("Buscar Número:"), txtBuscaNumero_, btnBuscarNumero},
      {QStringLiteral("Fecha de Inicio:"), cmbFechaInicio_, cmdBuscaFInicio},
      {QStringLiteral("Fecha de Fin:"), cmbFechaFinal_, cmdBuscaFFinal}};
  int f = 0;
  for (const auto& [t, w, b] : filas) {
    busquedas->addWidget(etiqueta(this, t), f, 0);
    busquedas->addWidget(w, f, 1);
    busquedas->addWidget(b, f++, 2);
  }
  auto* lado = new QVBoxLayout;
  lado->addWidget(orden);
  lado->addLayout(busquedas);
  lado->addStretch();
  auto* b = new QHBoxLayout;
  b->addWidget(btnAceptar);
  b->addWidget(btnSalir);
  lado->addLayout(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  panel->setFixedWidth(330);
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  auto buscaNombre = [this] {
    if (modelo_->rowCount() == 0) return;
    const QString t = db::pliegaTexto(txtNombre_->text());
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (db::pliegaTexto(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Nombre")))).startsWith(t)) {
        PonFila(grid_, i);
        break;
      }
    txtNombre_->clear();
    txtNombre_->setFocus();
  };
  auto buscaNumero = [this] {
    const double n = db::val(txtBuscaNumero_->text());
    int fila = -1;
    auto numero = [this](int i) { return db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("numero")))); };
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (numero(i) == n) fila = i;
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (numero(i) > n) fila = i;
    PonFila(grid_, fila);
    txtBuscaNumero_->clear();
    txtBuscaNumero_->setFocus();
  };
  auto buscaFecha = [this](QDateEdit* caja, const char* campo) {
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (db::aFecha(modelo_->valor(i, QString::fromLatin1(campo))) == caja->date()) {
        PonFila(grid_, i);
        break;
      }
    caja->setFocus();
  };
  connect(btnBuscar, &QPushButton::clicked, this, buscaNombre);
  connect(txtNombre_, &QLineEdit::returnPressed, this, buscaNombre);
  connect(btnBuscarNumero, &QPushButton::clicked, this, buscaNumero);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, buscaNumero);
  connect(cmdBuscaFInicio, &QPushButton::clicked, this,
          [this, buscaFecha] { buscaFecha(cmbFechaInicio_, "FechaInicio"); });
  connect(cmdBuscaFFinal, &QPushButton::clicked, this, [this, buscaFecha] { buscaFecha(cmbFechaFinal_, "FechaFin"); });
  connect(btnAceptar, &QPushButton::clicked, this, &EleccionLote::btnAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
}

qint32 EleccionLote::loteActual() const {
  const int fila = FilaActual(grid_);
  return fila < 0 ? 0 : modelo_->valor(fila, QStringLiteral("A_Lotes")).toInt();
}

void EleccionLote::lee(qint32 lote) {
  static const char* kOrdenes[] = {"s.Nombre, l.A_Lotes", "val(ifnull(s.Numero, 0)), l.A_Lotes",
                                   "l.FechaInicio DESC, l.A_Lotes", ""};
  modelo_->carga(LotesGL1(reimpresion_, QString::fromLatin1(kOrdenes[orden_])));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_Lotes")).toInt() == lote) fila = i;
  PonFila(grid_, fila);
}

void EleccionLote::Form_Load() {
  lee(idLote);
  bool listado = false;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    listado = listado || modelo_->valor(i, QStringLiteral("A_Lotes")).toInt() == idLote;
  // Only a chooser opened from the lots window offers a reprint; the others
  // take `modo` and go by nothing of it.
  if (perfil_->ofreceReimpresion && modo == QLatin1String("Lotes") && !listado && LoteFueraPorFechaGL1(idLote) &&
      preguntaInformacion(
          txt("El lote del semental seleccionado ya ha sido impreso,¿desea imprimirlo de nuevo?, en caso negativo se "
              "mostrarán los demás lotes"))) {
    reimpresion_ = idLote;
    lee(idLote);
  }
}

void EleccionLote::btnAceptar_Click() {
  if (modelo_->rowCount() == 0) return core::MuestraInformacion(txt(perfil_->textoSinLotes));
  const qint32 lote = loteActual();
  int vacas = 0;
  if (!lookup::Intenta([&] { vacas = PreparaLineasGL1(lote); })) return;
  if (vacas == 0) core::MuestraInformacion(QStringLiteral("Este lote no tiene ninguna hembra asignada"));
  idLote = lote;
  abreSiguiente(perfil_->cabecera, QStringLiteral("GL1"));
}

// The lots window positions on the current lot when it next reads its list.
void EleccionLote::entregaLote() {
  if (entregado_ || modelo_->rowCount() == 0) return;
  entregado_ = true;
  const qint32 lote = loteActual();
  if (QWidget* lotes = forms::busca(QStringLiteral("frmLotes")))
    lotes->setProperty("idLote", lote);
  else
    reproduction::DejaLotePendiente(lote);
}

void EleccionLote::closeEvent(QCloseEvent* e) {
  entregaLote();
  VentanaGL::closeEvent(e);
}

void EleccionLote::done(int r) {
  entregaLote();
  VentanaGL::done(r);
}

// DatosCabecera (GL3) -------------------------------------------------------------------

namespace {
struct CampoCabecera {
  const char* control;
  const char* etiqueta;
  int maximo;
  QString DatosDocumento::*destino;
};
// The document's header fields, less the capacity where the profile asks for
// none, each box as long as the profile allows.
QVector<CampoCabecera> camposDe(const Perfil& p);
QVector<CampoCabecera> camposDocumento(const Perfil& p) {
  switch (p.documento) {
    case Documento::GL3:
    case Documento::SOL3:
      return {{"txtNombre", "Nombre", 0, &DatosDocumento::ganadero},
              {"cmbOrden", "Como", 0, &DatosDocumento::Propietario},
              {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
              {"txtGanaderia", "Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtCiudad", "Ciudad", 0, &DatosDocumento::ciudad}};
    case Documento::GL5:
      return {{"txtNombre", "Nombre", 0, &DatosDocumento::ganadero},
              {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
              {"txtGanaderia", "Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtSiglaCompradora", "Sigla Compradora", 3, &DatosDocumento::siglaCompradora},
              {"txtNombreComprador", "Nombre Comprador", 0, &DatosDocumento::nombreComprador},
              {"txtGanaderiaCompradora", "Ganadería Compradora", 0, &DatosDocumento::ganaderiaCompradora},
              {"txtCiudad", "Ciudad", 0, &DatosDocumento::ciudad}};
    case Documento::SOL4:
      return {{"txtGandero", "Nombre del Ganadero", 0, &DatosDocumento::ganadero},
              {"txtPropietario", "Como", 0, &DatosDocumento::tipo},
              {"txtGanaderia", "Nombre de la Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtSigla", "Sigla", 0, &DatosDocumento::sigla},
              {"txtCiudad", "Expedido en", 0, &DatosDocumento::ciudad}};
    case Documento::GL1: {
      QVector<CampoCabecera> c = {{"txtNombre", "Nombre", 30, &DatosDocumento::ganadero},
                                  {"cmbOrden", "Como", 0, &DatosDocumento::Propietario},
                                  {"txtGanaderia", "Ganadería", 30, &DatosDocumento::ganaderia},
                                  {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
                                  {"txtNombrefinca", "Nombre de la Finca", 30, &DatosDocumento::Finca},
                                  {"txtMunicipioFinca", "Municipio Finca", 30, &DatosDocumento::Localidad},
                                  {"txtProvinciaFinca", "Provincia Finca", 30, &DatosDocumento::Provincia},
                                  {"txtCiudad", "Ciudad", 30, &DatosDocumento::ciudad}};
      if (p.telefonosEnCabecera)
        c << CampoCabecera{"txtTelefonoCasa", "Teléf. Casa", 30, &DatosDocumento::TelefonoCasa}
          << CampoCabecera{"txtTelefonoFinca", "Teléf. Finca", 30, &DatosDocumento::TelefonoFinca};
      return c;
    }
    default:
      return {};
  }
}
QVector<CampoCabecera> camposDe(const Perfil& p) {
  QVector<CampoCabecera> c;
  for (CampoCabecera campo : camposDocumento(p)) {
    const bool capacidad = campo.destino == &DatosDocumento::Propietario || campo.destino == &DatosDocumento::tipo;
    if (capacidad && !p.capacidadEnCabecera) continue;
    if (p.maximoCabecera > 0) campo.maximo = p.maximoCabecera;
    c << campo;
  }
  return c;
}
}  // namespace

DatosCabecera::DatosCabecera(const Perfil& p, QWidget* padre) : VentanaGL(p.cabecera, &p, padre) {
  enterComoTab();
  auto* g = new QGridLayout;
  int f = 0;
  QList<QWidget*> orden;
  for (const CampoCabecera& c : camposDe(p)) {
    QWidget* w = nullptr;
    if (QByteArray(c.control) == "cmbOrden") {
      cmbOrden_ = new QComboBox(this);
      cmbOrden_->setObjectName(QStringLiteral("cmbOrden"));
      cmbOrden_->addItems({QStringLiteral("Propietario"), QStringLiteral("Representante")});
      w = cmbOrden_;
    } else {
      w = ui::Caja(c.control, c.maximo, this);
    }
    g->addWidget(etiqueta(this, txt(c.etiqueta)), f, 0);
    g->addWidget(w, f++, 1);
    orden << w;
  }
  const bool sol4 = p.documento == Documento::SOL4;
  dtaFecha_ = selectorFecha(this, sol4 ? "ccExpedicion" : "dtaFecha");
  g->addWidget(etiqueta(this, sol4 ? txt("Fecha de Expedición") : QStringLiteral("Fecha ")), f, 0);
  g->addWidget(dtaFecha_, f++, 1);
  orden << dtaFecha_;
  auto* aceptar =
      ui::Boton(p.documento == Documento::GL1 || sol4 ? "cmdAceptar" : "btnAceptar", QStringLiteral("Aceptar"), this);
  auto* salir = ui::Boton(sol4 ? "btnSalir" : "cmdExit", txt(p.textoSalir), this);
  orden << aceptar << salir;
  Formulario(this, g, {aceptar, salir});
  ui::OrdenTabulacion(orden);
  connect(aceptar, &QPushButton::clicked, this, &DatosCabecera::aceptar);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* DatosCabecera::caja(const char* nombre) const { return findChild<QLineEdit*>(QString::fromLatin1(nombre)); }

void DatosCabecera::Form_Load() {
  if (perfil_->cabeceraVacia) {
    if (cmbOrden_) cmbOrden_->setCurrentIndex(-1);
    return;
  }
  const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
  if (!gan.existe) {
    if (cmbOrden_) cmbOrden_->setCurrentIndex(-1);
    return;
  }
  const QString capacidad = TextoCapacidad(gan.tipoRepresentante, perfil_->capacidad);
  for (const CampoCabecera& c : camposDe(*perfil_)) {
    QLineEdit* e = caja(c.control);
    if (!e) continue;
    if (c.destino == &DatosDocumento::sigla)
      e->setText(gan.sigla);
    else if (c.destino == &DatosDocumento::ganadero)
      e->setText(gan.representante);
    else if (c.destino == &DatosDocumento::ganaderia)
      e->setText(gan.nombre);
    else if (c.destino == &DatosDocumento::tipo)
      e->setText(capacidad);
  }
  if (cmbOrden_) cmbOrden_->setCurrentIndex(capacidad == QLatin1String("Propietario") ? 0 : 1);
  if (perfil_->documento == Documento::GL1) {
    const DatosFinca finca = PrimeraFinca(g::idGanaderia);
    caja("txtNombrefinca")->setText(finca.nombre);
    caja("txtMunicipioFinca")->setText(finca.localidad);
    caja("txtProvinciaFinca")->setText(finca.provincia);
    caja("txtCiudad")->setText(finca.localidad);
  }
}

void DatosCabecera::aceptar() {
  if (!dtaFecha_->date().isValid()) return core::MuestraInformacion(QStringLiteral("La fecha no es correcta"));
  // A sale's date becomes the animals' exit date: it is checked as one.
  const QString motivo = FechaVentaImposible(*perfil_, dtaFecha_->date(), QDate::currentDate());
  if (!motivo.isEmpty()) {
    core::MuestraInformacion(motivo);
    dtaFecha_->setFocus();
    return;
  }
  for (const CampoCabecera& c : camposDe(*perfil_)) {
    if (QByteArray(c.control) == "cmbOrden")
      this->*c.destino = cmbOrden_->currentIndex() < 0 ? QString() : cmbOrden_->currentText();
    else
      this->*c.destino = caja(c.control)->text();
  }
  fecha = dtaFecha_->date();
  switch (perfil_->documento) {
    case Documento::GL3:
      abreSiguiente(perfil_->seleccion, QStringLiteral("GL3"));
      return accept();
    case Documento::GL1:
      abreSiguiente(perfil_->visor, QStringLiteral("Documento GL1"));
      // A header that stays open lets the user change it and show the
      // document again; the others go back to the lot chooser.
      if (!perfil_->cabeceraQuedaAbierta) accept();
      return;
    default:
      abreSiguiente(perfil_->visor, QStringLiteral("Documento ") + txt(perfil_->nombre));
      return accept();
  }
}

// VisorDocumento ---------------------------------------------------------------------------

VisorDocumento::VisorDocumento(const Perfil& p, const char* nombre, QWidget* padre) : VisorInforme(padre), perfil_(p) {
  setObjectName(QString::fromLatin1(nombre ? nombre : p.visor));
  setWindowState(windowState() | Qt::WindowMaximized);  // the documents take the whole screen
  comoDocumento(p.pdf ? QString::fromUtf8(p.pdf) : QString());
}

QDate VisorDocumento::fechaSello() const {
  return perfil_.documento == Documento::GL2 || perfil_.documento == Documento::GL4 ? FechaExpedicion : fecha;
}

void VisorDocumento::carga() {
  if (cargada_) return;
  cargada_ = true;
  if (perfil_.hoja) {
    muestra(perfil_.hoja(*this));
    zoom(100);
    setWindowTitle(g::tituloAplicacion);
    return;
  }
  switch (perfil_.documento) {
    case Documento::GL1: {
      const db::Snapshot lineas = LineasGL1(idLote);
      // Page 1 shows the later pages first, each in its own window.
      if (pagina == 1)
        for (int k = 2; k <= PaginasDe(lineas.recordCount(), perfil_.lineas); ++k) {
          QWidget* w = forms::crea(QString::fromLatin1(perfil_.continuacion[k == 2 ? 0 : 1]));
          if (!w) break;
          if (auto* v = dynamic_cast<VisorDocumento*>(w)) {
            static_cast<DatosDocumento&>(*v) = *this;
            v->pagina = k;
          }
          forms::muestraModal(w);
        }
      muestra(perfil_.hojaLote(perfil_, *this, CabeceraLoteGL1(idLote), lineas, pagina));
      break;
    }
    case Documento::GL2:
      muestra(crGL2(*this, LeeGanaderia(g::idGanaderia), LineasGL2(perfil_), &perfil_));
      break;
    case Documento::GL3:
      muestra(crGL3(*this, LineasGL3(), CuentaAnimalesDocumento(perfil_), &perfil_));
      break;
    case Documento::GL4:
      muestra(crGL4(*this, LineasGL4(perfil_), &perfil_));
      break;
    case Documento::GL5:
      muestra(crGL5(*this, LineasGL5()));
      break;
    case Documento::SOL3:
      muestra(crSOL3(*this, LineasSOL3()));
      break;
    case Documento::SOL4:
      muestra(crSol4(*this, LineasSol4()));
      break;
    default:
      break;
  }
  zoom(100);
  setWindowTitle(g::tituloAplicacion);
}

void VisorDocumento::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

void VisorDocumento::alCerrar() {
  if (!perfil_.pregunta) {
    // A request stamps nothing: its work table is emptied without asking.
    if (perfil_.tabla) lookup::Intenta([&] { CierraDocumento(perfil_, false, {}); });
    return;
  }
  if (perfil_.documento == Documento::GL1) {
    // Only the first page asks; a Yes stamps the lot with the header's date.
    if (pagina == 1 && preguntaInformacion(txt(perfil_.pregunta))) lookup::Intenta([&] { EstampaGL1(idLote, fecha); });
    return;
  }
  const bool si = preguntaInformacion(txt(perfil_.pregunta));
  try {
    lookup::Intenta([&] { CierraDocumento(perfil_, si, fechaSello()); });
  } catch (const core::Rechazo& r) {
    core::MuestraInformacion(r.mensaje);
  }
}

// Registration -------------------------------------------------------------------------------

void RegistraCadenaGL1(const Perfil& p) {
  forms::registra(QString::fromLatin1(p.seleccion), [&p] { return new EleccionLote(p); });
  forms::registra(QString::fromLatin1(p.cabecera), [&p] { return new DatosCabecera(p); });
  forms::registra(QString::fromLatin1(p.visor), [&p] { return new VisorDocumento(p); });
  for (const char* pagina : p.continuacion)
    forms::registra(QString::fromLatin1(pagina), [&p, pagina] { return new VisorDocumento(p, pagina); });
}

void RegistraCadenaGL5(const Perfil& gl5) {
  forms::registra(QString::fromLatin1(gl5.seleccion), [&gl5] { return new SeleccionAnimales(gl5); });
  forms::registra(QString::fromLatin1(gl5.cabecera), [&gl5] { return new DatosCabecera(gl5); });
  forms::registra(QString::fromLatin1(gl5.visor), [&gl5] { return new VisorDocumento(gl5); });
}

}  // namespace herdbook
