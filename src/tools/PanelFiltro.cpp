#include "tools/PanelFiltro.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Controles.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

namespace ctl = herds::ctl;

namespace tools {

namespace {

QCheckBox* casilla(const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto);
  c->setObjectName(QLatin1String(nombre));
  return c;
}

QRadioButton* opcion(const char* nombre, const QString& texto) {
  auto* o = new QRadioButton(texto);
  o->setObjectName(QLatin1String(nombre));
  return o;
}

QGroupBox* grupo(const char* nombre, const QList<QRadioButton*>& opciones) {
  auto* g = new QGroupBox;
  g->setObjectName(QLatin1String(nombre));
  auto* l = new QVBoxLayout(g);
  for (auto* o : opciones) l->addWidget(o);
  opciones.last()->setChecked(true);
  return g;
}

QHBoxLayout* rango(const QString& del, QLineEdit* ini, QLineEdit* fin) {
  auto* l = new QHBoxLayout;
  l->addWidget(new QLabel(del));
  l->addWidget(ini);
  l->addWidget(new QLabel(QStringLiteral("Al")));
  l->addWidget(fin);
  l->addStretch();
  return l;
}

}  // namespace

PanelFiltro::PanelFiltro(Variante variante, QWidget* padre) : QWidget(padre), variante_(std::move(variante)) {
  caracteristicas_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Apartado")},
                                          {QStringLiteral("Subapartado"), QStringLiteral("Subapartado")},
                                          {QStringLiteral("Caracteristica "), QStringLiteral("Descripcion")},
                                          {QStringLiteral("Caracteristica Hembra"), QStringLiteral("DescripcionH")}},
                                         this);
  destinos_ = new db::ModeloTabla(
      {{QStringLiteral("Cod."), QStringLiteral("CodDestino")}, {QStringLiteral("Destino"), QStringLiteral("Descripcion")}},
      this);
  gridCaracteristicas_ = ctl::rejilla("TDBGrid1", caracteristicas_);
  gridDestinos_ = ctl::rejilla("gridDestinos", destinos_);
  ckCaracteristica_ = casilla("ckCaracteristica", QStringLiteral("Por Caracteristica"));
  ckDestino_ = casilla("ckDestino", QStringLiteral("Por Destino"));
  ckGuarismo_ = casilla("ckGuarismo", QStringLiteral("Por Guarismo"));
  ckNumeros_ = casilla("ckNumeros", QStringLiteral("Por Numeros"));
  txtGuarismoIni_ = ctl::caja("txtGuarismoIni", 4);
  txtGuarismofin_ = ctl::caja("txtGuarismofin", 4);
  txtNumeroIni_ = ctl::caja("txtNumeroIni", 3);
  txtNumeroFin_ = ctl::caja("txtNumeroFin", 3);
  for (auto* c : {txtGuarismoIni_, txtGuarismofin_, txtNumeroIni_, txtNumeroFin_}) c->setMaximumWidth(70);
  opVivos_ = opcion("opVivos", QStringLiteral("Vivos"));
  opMuertos_ = opcion("opMuertos", QStringLiteral("Muertos"));
  opTodos_ = opcion("opTodos", QStringLiteral("Todos"));
  opMachos_ = opcion("opMachos", QStringLiteral("Machos"));
  opHembras_ = opcion("opHembras", QStringLiteral("Hembras"));
  opAmbos_ = opcion("opAmbos", QStringLiteral("Todos"));

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* label2 = new QLabel(QStringLiteral("Seleccione Filtro:"));
  label2->setObjectName(QStringLiteral("Label2"));
  raiz->addWidget(label2);
  raiz->addWidget(ckCaracteristica_);
  raiz->addWidget(gridCaracteristicas_, 2);

  auto* abajo = new QHBoxLayout;
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(grupo("Frame1", {opVivos_, opMuertos_, opTodos_}));
  opciones->addWidget(grupo("Frame2", {opMachos_, opHembras_, opAmbos_}));
  opciones->addStretch();
  abajo->addLayout(opciones);
  auto* destinos = new QVBoxLayout;
  destinos->addWidget(ckDestino_);
  destinos->addWidget(gridDestinos_, 1);
  abajo->addLayout(destinos, 2);
  auto* rangos = new QVBoxLayout;
  rangos->addWidget(ckGuarismo_);
  rangos->addLayout(rango(QStringLiteral("Del Guarismo"), txtGuarismoIni_, txtGuarismofin_));
  auto* label4 = new QLabel(QStringLiteral("*Utilice 4 digitos para el Guarismo"));
  label4->setObjectName(QStringLiteral("Label4"));
  rangos->addWidget(label4);
  rangos->addSpacing(12);
  rangos->addWidget(ckNumeros_);
  rangos->addLayout(rango(QStringLiteral("Del Número"), txtNumeroIni_, txtNumeroFin_));
  rangos->addStretch();
  abajo->addLayout(rangos, 1);
  raiz->addLayout(abajo, 1);

  ckGuarismo_->setVisible(variante_.criterioGuarismo);
  if (variante_.empiezaEnVivos) opVivos_->setChecked(true);
  for (auto* c : {ckCaracteristica_, ckDestino_, ckGuarismo_, ckNumeros_})
    connect(c, &QCheckBox::clicked, this, [this, c](bool marcado) {
      if (marcado) exclusivo(c);
    });
}

void PanelFiltro::exclusivo(QCheckBox* marcado) {
  for (auto* c : {ckCaracteristica_, ckDestino_, ckGuarismo_, ckNumeros_})
    if (c != marcado) c->setChecked(false);
}

void PanelFiltro::carga() {
  // Sub-sections joined from the characteristic rows, or every sub-section
  // with the characteristic rows that use it.
  const QString origen =
      variante_.todosLosSubapartados
          ? QStringLiteral(
                "T_SUBAPARTADOS s LEFT JOIN (T_CARACTERISTICAS c LEFT JOIN T_APARTADOS a "
                "ON a.A_Apartados = c.A_Apartados) ON c.A_SubApartados = s.A_SubAPartados ")
          : QStringLiteral(
                "T_CARACTERISTICAS c LEFT JOIN T_APARTADOS a ON a.A_Apartados = c.A_Apartados "
                "LEFT JOIN T_SUBAPARTADOS s ON c.A_SubApartados = s.A_SubAPartados ");
  caracteristicas_->carga(core::bd().snapshot(
      QStringLiteral("SELECT DISTINCT a.Descripcion AS Apartado, s.Descripcion AS Subapartado, c.CodCaracteristica, "
                     "t.Descripcion, t.DescripcionH, t.A_Tipos_Caracteristicas FROM ") +
      origen +
      QStringLiteral("LEFT JOIN T_TIPOS_CARACTERISTICAS t ON c.A_Tipos_Caracteristicas = t.A_Tipos_Caracteristicas "
                     "ORDER BY a.Orden, a.Descripcion, s.Orden, s.Descripcion, t.Orden, t.Descripcion")));
  destinos_->carga(core::bd().snapshot(QStringLiteral("SELECT A_Destinos, CodDestino, Descripcion FROM T_DESTINOS")));
  ctl::ponFila(gridCaracteristicas_, 0);
  ctl::ponFila(gridDestinos_, 0);
}

asignacion::Criterio PanelFiltro::criterio() const {
  using asignacion::Criterio;
  if (ckCaracteristica_->isChecked()) return Criterio::Caracteristica;
  if (ckDestino_->isChecked()) return Criterio::Destino;
  if (ckGuarismo_->isChecked()) return Criterio::Guarismo;
  if (ckNumeros_->isChecked()) return Criterio::Numeros;
  return Criterio::Ninguno;
}

bool PanelFiltro::compruebaRangos() {
  const auto prueba = [](QLineEdit* caja, const QString& mensaje) {
    if (asignacion::Numero(caja->text())) return true;
    core::MuestraInformacion(mensaje);
    caja->setFocus();
    return false;
  };
  const QString guarismo = QStringLiteral("El guarismo debe de ser un número.");
  if (ckGuarismo_->isChecked() && (!prueba(txtGuarismoIni_, guarismo) || !prueba(txtGuarismofin_, guarismo)))
    return false;
  if (ckNumeros_->isChecked() &&
      (!prueba(txtNumeroIni_, variante_.mensajeNumero) || !prueba(txtNumeroFin_, variante_.mensajeNumero)))
    return false;
  return true;
}

bool PanelFiltro::compruebaGuarismoTexto(bool foco) {
  if (txtGuarismoIni_->text().isEmpty() || txtGuarismofin_->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe introducir un guarismo de inicio y otro de fin."));
    if (foco) txtGuarismoIni_->setFocus();
    return false;
  }
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismofin_}) {
    const QString t = c->text();
    if (!std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; })) {
      core::MuestraInformacion(QStringLiteral("El guarismo debe de ser un número."));
      c->setFocus();
      return false;
    }
  }
  return true;
}

void PanelFiltro::habilitaSegunListas() {
  ckCaracteristica_->setEnabled(hayCaracteristicas());
  ckDestino_->setEnabled(hayDestinos());
}

bool PanelFiltro::hayCaracteristicas() const { return caracteristicas_->rowCount() > 0; }
bool PanelFiltro::hayDestinos() const { return destinos_->rowCount() > 0; }

asignacion::Filtro PanelFiltro::filtro() const {
  using asignacion::Criterio;
  asignacion::Filtro f;
  f.criterio = criterio();
  f.estado = opVivos_->isChecked()    ? asignacion::Estado::Vivos
             : opMuertos_->isChecked() ? asignacion::Estado::Muertos
                                       : asignacion::Estado::Todos;
  f.sexo = opMachos_->isChecked()    ? asignacion::Sexo::Machos
           : opHembras_->isChecked() ? asignacion::Sexo::Hembras
                                     : asignacion::Sexo::Todos;
  if (f.criterio == Criterio::Caracteristica && hayCaracteristicas())
    f.clave = caracteristicas_
                  ->valor(qMax(0, ctl::filaActual(gridCaracteristicas_)), QStringLiteral("A_Tipos_Caracteristicas"))
                  .toLongLong();
  if (f.criterio == Criterio::Destino && hayDestinos())
    f.clave = destinos_->valor(qMax(0, ctl::filaActual(gridDestinos_)), QStringLiteral("A_Destinos")).toLongLong();
  if (f.criterio == Criterio::Guarismo) {
    f.desde = asignacion::Numero(txtGuarismoIni_->text()).value_or(0);
    f.hasta = asignacion::Numero(txtGuarismofin_->text()).value_or(0);
  }
  if (f.criterio == Criterio::Numeros) {
    f.desde = asignacion::Numero(txtNumeroIni_->text()).value_or(0);
    f.hasta = asignacion::Numero(txtNumeroFin_->text()).value_or(0);
  }
  return f;
}

VentanaAsignacion::VentanaAsignacion(const char* nombre, const QString& titulo, PanelFiltro::Variante variante,
                                     QWidget* padre)
    : QDialog(padre) {
  setObjectName(QLatin1String(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  panel_ = new PanelFiltro(std::move(variante), this);
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(titulo, cmdSalir));
  raiz->addWidget(panel_, 1);
  pie_ = new QVBoxLayout;
  auto* fila = new QHBoxLayout;
  fila->addLayout(pie_);
  fila->addStretch();
  fila->addWidget(cmdAceptar, 0, Qt::AlignBottom);
  raiz->addLayout(fila);
  connect(cmdAceptar, &QPushButton::clicked, this, &VentanaAsignacion::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void VentanaAsignacion::ponPropios(QWidget* propios) { pie_->addWidget(propios); }

bool VentanaAsignacion::Guarda(const QVector<qint64>& fichas, const asignacion::Valores& valores) {
  try {
    asignacion::Asigna(fichas, valores);
    return true;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
}

}  // namespace tools
