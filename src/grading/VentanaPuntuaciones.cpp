#include "grading/VentanaPuntuaciones.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "lookup/Lista.h"
#include "ui/TeclasPrevias.h"

namespace grading {

namespace {
using lookup::ColumnaLista;

const char* nombreDatos(Sistema s, bool items) {
  switch (s) {
    case Sistema::Tienta: return items ? "dynT_Tipos_Puntuaciones_Tienta" : "dynT_PuntuacionesTienta";
    case Sistema::Lidia: return items ? "dynT_Tipos_Puntuaciones_Lidia" : "dynT_PuntuacionesLidia";
    case Sistema::Esquema: break;
  }
  return items ? "dynT_Tipos_Puntuaciones_Esquema" : "dynT_PuntuacionesEsquema";
}

QSpinBox* numerico(QWidget* padre, const char* nombre, int minimo) {
  auto* n = conNombre(new QSpinBox(padre), nombre);
  n->setRange(minimo, 99);
  n->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return n;
}
}  // namespace

VentanaPuntuaciones::VentanaPuntuaciones(const char* nombre, Sistema s, QWidget* padre)
    : Ventana(nombre, padre), sistema_(s) {
  const auto& t = Tablas(s);
  const bool esquema = s == Sistema::Esquema;
  const bool lidia = s == Sistema::Lidia;
  QVector<ColumnaLista> colItems{{"APARTADO", "Descripcion"}, {"ORDEN", "Orden"}};
  if (!esquema) colItems.append(ColumnaLista{"Aprobado", "Aprobado"});
  QVector<ColumnaLista> colValores{{"Escala de Valores", "Descripcion"}};
  if (!esquema) colValores = {{"CODIGO", t.codValor}, {"PUNTUACIONES", "Descripcion"}, {"Valor", "Valor"}};
  items_ = new lookup::Lista("gridApartado", colItems, t.claveItem, this);
  valores_ = new lookup::Lista("gridSubApartado", colValores, t.claveValor, this);
  items_->setObjectName(QString::fromLatin1(nombreDatos(s, true)));
  valores_->setObjectName(QString::fromLatin1(nombreDatos(s, false)));

  // Headings: action-less buttons, labels in the lidia window.
  const auto titulo = [&](const char* boton, const char* texto, const char* etiquetaLidia, const char* textoLidia) {
    if (lidia) return static_cast<QWidget*>(etiqueta(QString::fromUtf8(textoLidia), etiquetaLidia));
    QPushButton* b = this->boton(boton, QString::fromUtf8(texto));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    return static_cast<QWidget*>(b);
  };
  txtTiposDescripcion_ = caja("txtTiposDescripcion", 20);
  txtTiposOrden_ = caja("txtTiposOrden", 2);
  auto* cmdAceptarTipos = boton("cmdAceptarTipos", QStringLiteral("Aceptar"));
  auto* cmdCancelarTipos = boton("cmdCancelarTipos", QStringLiteral("Cancelar"));
  auto* editorItem = new QGridLayout;
  editorItem->addWidget(titulo("cmdTiposDescripcion", esquema ? "Descripcion" : "Descripción", "lblTiposDescripcion",
                               "APARTADO"),
                        0, 0);
  editorItem->addWidget(titulo("cmdTiposOrden", esquema ? "Orden" : " Orden", "lblTiposOrden", "ORDEN"), 0, 1);
  editorItem->addWidget(txtTiposDescripcion_, 1, 0);
  editorItem->addWidget(txtTiposOrden_, 1, 1);
  editorItem_ << editorItem->itemAtPosition(0, 0)->widget() << editorItem->itemAtPosition(0, 1)->widget()
              << txtTiposDescripcion_ << txtTiposOrden_ << cmdAceptarTipos << cmdCancelarTipos;
  if (!esquema) {
    txtNAprobado_ = numerico(this, "txtNAprobado", 0);
    QWidget* h = titulo("cmdAprobado", "Aprobado", "lblTipoAprobado", "TIPO");
    editorItem->addWidget(h, 0, 2);
    editorItem->addWidget(txtNAprobado_, 1, 2);
    editorItem_ << h << txtNAprobado_;
  }
  editorItem->setColumnStretch(0, 1);

  txtPuntuaCodigo_ = caja("txtPuntuaCodigo", lidia ? 4 : 3);
  txtPuntuaPuntua_ = caja("txtPuntuaPuntua", 20);
  txtNValorPuntua_ = numerico(this, "txtNValorPuntua", 1);
  auto* cmdAceptarPuntua = boton("cmdAceptarPuntua", QStringLiteral("Aceptar"));
  auto* cmdCancelarPuntua = boton("cmdCancelarPuntua", QStringLiteral("Cancelar"));
  auto* editorValor = new QGridLayout;
  QWidget* h1 = titulo("cmdPuntuaCodigo", "Codigo", "lblPuntuaCodigo", "CODIGO");
  QWidget* h2 = titulo("cmdPuntuaPuntua", "Puntuación", "lblPuntuaPuntua", "PUNTUACIONES");
  QWidget* h3 = titulo("cmdPuntuaValor", "Valor", "lblPuntuaValor", "VALOR");
  editorValor->addWidget(h1, 0, 0);
  editorValor->addWidget(h2, 0, 1);
  editorValor->addWidget(h3, 0, 2);
  editorValor->addWidget(txtPuntuaCodigo_, 1, 0);
  editorValor->addWidget(txtPuntuaPuntua_, 1, 1);
  editorValor->addWidget(txtNValorPuntua_, 1, 2);
  editorValor->setColumnStretch(1, 1);
  editorValor_ << h1 << h2 << h3 << txtPuntuaCodigo_ << txtPuntuaPuntua_ << txtNValorPuntua_ << cmdAceptarPuntua
               << cmdCancelarPuntua;

  using V = VentanaPuntuaciones;
  const auto conecta = [this](const char* nombre, const QString& texto, void (V::*slot)()) {
    QPushButton* b = boton(nombre, texto);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  connect(cmdAceptarTipos, &QPushButton::clicked, this, &V::cmdAceptarTipos_Click);
  connect(cmdCancelarTipos, &QPushButton::clicked, this, &V::cmdCancelar_Click);
  connect(cmdAceptarPuntua, &QPushButton::clicked, this, &V::cmdAceptarPuntua_Click);
  connect(cmdCancelarPuntua, &QPushButton::clicked, this, &V::cmdCancelar_Click);
  auto* cmdExit = conecta("cmdExit", QStringLiteral("Salir"), &V::cmdExit_Click);
  ui::EscComoSalir(this, cmdExit, {{cmdCancelarTipos}, {cmdCancelarPuntua}});

  // A grid, its Alta/Baja/Modif. buttons beside it, its editor under it with
  // Aceptar and Cancelar under the buttons.
  const auto lado = [&](const QString& marcoTitulo, lookup::Lista* lista, QPushButton* alta, QPushButton* baja,
                        QPushButton* modif, QGridLayout* editor, QPushButton* aceptar, QPushButton* cancelar) {
    auto* marco = new QGroupBox(marcoTitulo, this);
    auto* g = new QGridLayout(marco);
    g->addWidget(lista->grid(), 0, 0);
    auto* bs = new QVBoxLayout;
    bs->addWidget(alta);
    bs->addWidget(baja);
    bs->addWidget(modif);
    bs->addStretch();
    g->addLayout(bs, 0, 1);
    g->addLayout(editor, 1, 0);
    auto* ac = new QVBoxLayout;
    ac->addWidget(aceptar);
    ac->addWidget(cancelar);
    g->addLayout(ac, 1, 1);
    g->setRowStretch(0, 1);
    return marco;
  };
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(lado(QStringLiteral("Apartados"), items_, conecta("cmdAlta", QStringLiteral("Alta"), &V::cmdAlta_Click),
                         conecta("cmdBaja", QStringLiteral("Baja"), &V::cmdBaja_Click),
                         conecta("cmdModificacion", QStringLiteral("Modif."), &V::cmdModificacion_Click), editorItem,
                         cmdAceptarTipos, cmdCancelarTipos),
                    1);
  cuerpo->addWidget(lado(QStringLiteral("Puntuaciones"), valores_,
                         conecta("cmdAltaPuntua", QStringLiteral("Alta"), &V::cmdAltaPuntua_Click),
                         conecta("cmdBajaPuntua", QStringLiteral("Baja"), &V::cmdBajaPuntua_Click),
                         conecta("cmdModifPuntua", QStringLiteral("Modif."), &V::cmdModifPuntua_Click), editorValor,
                         cmdAceptarPuntua, cmdCancelarPuntua),
                    1);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo(), 0, Qt::AlignTop);
  if (esquema) {
    auto* marco = conNombre(new QFrame(this), "fraDescripcion");
    marco->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(marco);
    v->addWidget(etiqueta(QStringLiteral("DESCRIPCION"), "Label1"));
    lblDescripcion_ = etiqueta({}, "lblDescripcion");
    lblDescripcion_->setWordWrap(true);
    lblDescripcion_->setMinimumHeight(lblDescripcion_->fontMetrics().height() * 3);
    lblDescripcion_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    v->addWidget(lblDescripcion_);
    cabecera->addWidget(marco, 1);
  } else {
    cabecera->addStretch();
  }
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(cuerpo, 1);

  connect(items_, &lookup::Lista::filaCambiada, this, &V::itemCambiado);
  dimensiona(1.5, 1.5);
}

void VentanaPuntuaciones::Form_Load() {
  if (sistema_ == Sistema::Tienta) limite_ = 5;
  MuestraEdicionPuntuacion(false);
  MuestraEdicionApartado(false);
  items_->consulta(ConsultaItems(sistema_));
}

void VentanaPuntuaciones::MuestraEdicionApartado(bool ver) {
  for (QWidget* w : editorItem_) w->setVisible(ver);
}

void VentanaPuntuaciones::MuestraEdicionPuntuacion(bool ver) {
  for (QWidget* w : editorValor_) w->setVisible(ver);
}

bool VentanaPuntuaciones::SuperaLimiteApartados(int limite, bool alta) const {
  return items_->cuenta() > (alta ? limite - 1 : limite);
}

void VentanaPuntuaciones::CargaGridPuntuaciones(bool todas) {
  if (!todas && items_->hayFila()) valores_->consulta(ConsultaValores(sistema_), {items_->clave()});
  else valores_->consulta(ConsultaValores(sistema_, true));
}

void VentanaPuntuaciones::itemCambiado() {
  MuestraEdicionPuntuacion(false);
  MuestraEdicionApartado(false);
  if (sistema_ != Sistema::Esquema) {
    lookup::Intenta([this] { CargaGridPuntuaciones(false); });
    return;
  }
  if (!items_->hayFila()) return;
  lblDescripcion_->setText(items_->texto(QStringLiteral("DescripcionApartado")));
  lookup::Intenta([this] { valores_->consulta(ConsultaValores(sistema_), {items_->clave()}); });
}

QString VentanaPuntuaciones::sinAcento(const QString& texto) const {
  if (sistema_ != Sistema::Lidia) return texto;
  return QString(texto).replace(QStringLiteral("puntuación"), QStringLiteral("puntuacion"));
}

void VentanaPuntuaciones::cmdAlta_Click() {
  if (sistema_ == Sistema::Tienta && SuperaLimiteApartados(limite_, true)) {
    lookup::MensajeSimple(QStringLiteral("No pueden existir más de %1 apartados - Debe eliminar alguno antes de dar otro de alta.")
                              .arg(limite_));
    return;
  }
  modo_ = QStringLiteral("Alta");
  txtTiposDescripcion_->clear();
  txtTiposOrden_->clear();
  if (sistema_ == Sistema::Esquema) {
    int n = 0;
    if (!lookup::Intenta([&] { n = CuentaItems(sistema_); })) return;
    if (n >= 10) return core::MuestraInformacion(QStringLiteral("No se pueden dar de alta mas de 10 apartados"));
  }
  if (txtNAprobado_) txtNAprobado_->setValue(0);
  MuestraEdicionApartado(true);
  MuestraEdicionPuntuacion(false);
  txtTiposDescripcion_->setFocus();
}

void VentanaPuntuaciones::cmdModificacion_Click() {
  if (!items_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ningún apartado a Modificar."));
  modo_ = QStringLiteral("ModifTipos");
  txtTiposDescripcion_->setText(items_->texto(QStringLiteral("Descripcion")));
  txtTiposOrden_->setText(items_->texto(QStringLiteral("Orden")));
  if (txtNAprobado_) txtNAprobado_->setValue(items_->valor(QStringLiteral("Aprobado")).toInt());
  MuestraEdicionApartado(true);
  MuestraEdicionPuntuacion(false);
  txtTiposDescripcion_->setFocus();
}

void VentanaPuntuaciones::cmdAceptarTipos_Click() {
  if (modo_ != QLatin1String("Alta") && modo_ != QLatin1String("ModifTipos")) return;
  const int aprobado = txtNAprobado_ ? txtNAprobado_->value() : 0;
  const bool ok = lookup::Intenta([&] {
    if (modo_ == QLatin1String("Alta"))
      AnadeItem(sistema_, txtTiposDescripcion_->text(), txtTiposOrden_->text(), aprobado);
    else
      ModificaItem(sistema_, items_->clave(), txtTiposDescripcion_->text(), txtTiposOrden_->text(), aprobado);
  });
  if (!ok) return;
  MuestraEdicionApartado(false);
  lookup::Intenta([this] { items_->requery(); });
}

void VentanaPuntuaciones::cmdBaja_Click() {
  if (!items_->hayFila()) return core::MuestraInformacion(QStringLiteral("No existe ningún apartado a Eliminar."));
  const qint64 item = items_->clave();
  QString rechazo;
  if (!lookup::Intenta([&] { rechazo = RechazoItem(sistema_, item); })) return;
  if (!rechazo.isEmpty()) return core::MuestraAviso(rechazo);
  if (!core::ConfirmaTecleando(QStringLiteral("Va a eliminar el apartado ") + items_->texto(QStringLiteral("Descripcion"))))
    return;
  if (!lookup::Intenta([&] { rechazo = EliminaItem(sistema_, item); })) return;
  if (!rechazo.isEmpty()) return core::MuestraAviso(rechazo);
  lookup::Intenta([this] { items_->requery(); });
}

void VentanaPuntuaciones::cmdAltaPuntua_Click() {
  if (!items_->hayFila()) return;
  if (sistema_ == Sistema::Esquema) {
    int n = 0;
    if (!lookup::Intenta([&] { n = CuentaValores(sistema_, items_->clave()); })) return;
    if (n >= 6) return core::MuestraInformacion(QStringLiteral("No se pueden dar de alta más de 6 valores"));
  }
  modo_ = QStringLiteral("AltaPuntua");
  MuestraEdicionPuntuacion(true);
  MuestraEdicionApartado(false);
  txtPuntuaCodigo_->clear();
  txtPuntuaPuntua_->clear();
  txtNValorPuntua_->setValue(1);
  txtPuntuaCodigo_->setFocus();
}

void VentanaPuntuaciones::cmdModifPuntua_Click() {
  if (!valores_->hayFila())
    return core::MuestraInformacion(sinAcento(QStringLiteral("No existe ninguna puntuación a Modificar.")));
  MuestraEdicionApartado(false);
  MuestraEdicionPuntuacion(true);
  txtNValorPuntua_->setValue(valores_->valor(QStringLiteral("Valor")).toInt());
  txtPuntuaCodigo_->setText(valores_->texto(Tablas(sistema_).codValor));
  txtPuntuaPuntua_->setText(valores_->texto(QStringLiteral("Descripcion")));
  modo_ = QStringLiteral("ModifPuntua");
  txtPuntuaCodigo_->setFocus();
}

void VentanaPuntuaciones::cmdAceptarPuntua_Click() {
  const QString codigo = txtPuntuaCodigo_->text();
  const QString descripcion = txtPuntuaPuntua_->text();
  const int valor = txtNValorPuntua_->value();
  bool recarga = sistema_ != Sistema::Esquema;
  if (modo_ == QLatin1String("AltaPuntua")) {
    const qint64 item = items_->clave();
    bool repetido = false;
    const bool ok = lookup::Intenta([&] {
      repetido = sistema_ == Sistema::Tienta && ExisteCodigoValor(sistema_, item, codigo);
      if (!repetido) AnadeValor(sistema_, item, codigo, descripcion, valor);
    });
    if (repetido)
      return lookup::MensajeSimple(QStringLiteral("No se puede repetir el mismo código de tienta para esta categpría"));
    if (!ok) return;
    recarga = true;
  } else if (modo_ == QLatin1String("ModifPuntua")) {
    const qint64 clave = valores_->clave();
    if (!lookup::Intenta([&] { ModificaValor(sistema_, clave, codigo, descripcion, valor); })) return;
    if (!recarga) lookup::Intenta([this] { valores_->refrescaFila(); });
  }
  MuestraEdicionPuntuacion(false);
  MuestraEdicionApartado(false);
  if (recarga) lookup::Intenta([this] { valores_->requery(); });
}

void VentanaPuntuaciones::cmdBajaPuntua_Click() {
  if (!valores_->hayFila())
    return core::MuestraInformacion(sinAcento(QStringLiteral("No existe ninguna puntuación a Eliminar.")));
  const qint64 valor = valores_->clave();
  QString rechazo;
  if (!lookup::Intenta([&] { rechazo = RechazoValor(sistema_, valor); })) return;
  if (!rechazo.isEmpty()) return core::MuestraAviso(rechazo);
  if (!core::ConfirmaTecleando(QStringLiteral("Va a eliminar la puntuación ") +
                               valores_->texto(QStringLiteral("Descripcion"))))
    return;
  if (!lookup::Intenta([&] { rechazo = EliminaValor(sistema_, valor); })) return;
  if (!rechazo.isEmpty()) return core::MuestraAviso(rechazo);
  lookup::Intenta([this] { valores_->requery(); });
}

void VentanaPuntuaciones::cmdCancelar_Click() {
  MuestraEdicionApartado(false);
  MuestraEdicionPuntuacion(false);
}

void VentanaPuntuaciones::cmdExit_Click() { close(); }

void VentanaPuntuaciones::closeEvent(QCloseEvent* e) {
  if (sistema_ == Sistema::Tienta && SuperaLimiteApartados(limite_, false)) {
    lookup::MensajeSimple(
        QStringLiteral("No pueden existir más de %1 apartados - Debe eliminar los que desee para no superar este límite.")
            .arg(limite_));
    e->ignore();
    return;
  }
  Ventana::closeEvent(e);
}

}  // namespace grading

frmPuntuacionesTienta::frmPuntuacionesTienta(QWidget* padre)
    : VentanaPuntuaciones("frmPuntuacionesTienta", grading::Sistema::Tienta, padre) {}

frmPuntuacionesLidia::frmPuntuacionesLidia(QWidget* padre)
    : VentanaPuntuaciones("frmPuntuacionesLidia", grading::Sistema::Lidia, padre) {}

frmPuntuacionesEsquema::frmPuntuacionesEsquema(QWidget* padre)
    : VentanaPuntuaciones("frmPuntuacionesEsquema", grading::Sistema::Esquema, padre) {}
