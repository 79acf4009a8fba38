#include "herdbook/ConsultasUnion.h"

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
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace herdbook {

namespace {

std::function<void(const QUrl&)>& navegador() {
  static std::function<void(const QUrl&)> abre = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  return abre;
}

bool preguntaInfo(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}
void informa(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}
void sinIcono(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

QLabel* etiqueta(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

QString nombreHecho(Hecho h) {
  switch (h) {
    case Hecho::GL2: return QStringLiteral("GL2");
    case Hecho::GL3: return QStringLiteral("GL3");
    case Hecho::GL4: return QStringLiteral("GL4");
  }
  return {};
}

const QString kNoDisponible = QStringLiteral("Envío a la GREMIA@");

}  // namespace

void fijaNavegadorUnion(std::function<void(const QUrl&)> abre) {
  navegador() = abre ? std::move(abre) : [](const QUrl& u) { QDesktopServices::openUrl(u); };
}

// Animacion -----------------------------------------------------------------------

Animacion::Animacion(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Gif89a1"));
  setFixedSize(36, 36);
}

void Animacion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centro = QRectF(rect()).center();
  for (int i = 0; i < 12; ++i) {
    const int edad = (paso_ - i + 12) % 12;
    QColor c(0x8b, 0x1a, 0x1a);
    c.setAlphaF(1.0 - edad / 13.0);
    p.save();
    p.translate(centro);
    p.rotate(i * 30.0);
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -8), QPointF(0, -15));
    p.restore();
  }
}

void Animacion::timerEvent(QTimerEvent*) {
  paso_ = (paso_ + 1) % 12;
  update();
}

void Animacion::showEvent(QShowEvent*) {
  if (!reloj_) reloj_ = startTimer(90);
}

void Animacion::hideEvent(QHideEvent*) {
  if (reloj_) killTimer(reloj_);
  reloj_ = 0;
}

// Intercambio ---------------------------------------------------------------------

Intercambio::Intercambio(QWidget* ventana, bool ocultoEnReposo) : ventana_(ventana), oculto_(ocultoEnReposo) {
  lblSubiendo = new QLabel(ventana);
  lblSubiendo->setObjectName(QStringLiteral("lblSubiendo"));
  QFont f = lblSubiendo->font();
  f.setBold(true);
  lblSubiendo->setFont(f);
  Gif89a1 = new Animacion(ventana);
  cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"), ventana);
  cmdCancelar->hide();
  if (oculto_) {
    lblSubiendo->hide();
    Gif89a1->hide();
  }
}

void Intercambio::rotulo(const QString& texto) {
  lblSubiendo->setText(texto);
  lblSubiendo->repaint();
}

QString Intercambio::ejecuta(const std::function<QString(const web::Seguir&)>& llamada) {
  ocupado_ = true;
  // While the union answers only the cancel button takes a click.
  QList<QWidget*> desactivados;
  for (QWidget* w : ventana_->findChildren<QWidget*>())
    if (w != cmdCancelar && w->isEnabled() && (qobject_cast<QPushButton*>(w) || qobject_cast<QTableView*>(w) ||
                                               qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w))) {
      w->setEnabled(false);
      desactivados << w;
    }
  lblSubiendo->show();
  Gif89a1->show();
  cmdCancelar->show();
  cmdCancelar->setEnabled(true);
  rotulo(kConectando);
  std::atomic<bool> cancelado{false};
  QString resultado = kResultadoError;
  QEventLoop bucle;
  QThread* hilo = QThread::create([&] {
    const web::Seguir seguir = [&] { return !cancelado.load(); };
    resultado = llamada(seguir);
  });
  const auto c1 = QObject::connect(hilo, &QThread::finished, &bucle, &QEventLoop::quit);
  const auto c2 = QObject::connect(cmdCancelar, &QPushButton::clicked, &bucle, [&] {
    cancelado = true;
    cmdCancelar->setEnabled(false);
  });
  hilo->start();
  if (!hilo->isFinished()) bucle.exec();
  hilo->wait();
  QObject::disconnect(c1);
  QObject::disconnect(c2);
  delete hilo;
  if (cancelado) resultado = kResultadoError;
  rotulo(kRecibiendo);
  cmdCancelar->hide();
  if (oculto_) {
    lblSubiendo->hide();
    Gif89a1->hide();
  }
  for (QWidget* w : desactivados) w->setEnabled(true);
  ocupado_ = false;
  return resultado;
}

bool CompruebaAccesoGremia(QString& usuario, QString& clave) {
  usuario = core::DameClaveWeb(false);
  clave = core::DameClaveWeb(true);
  if (!usuario.isEmpty() && !clave.isEmpty()) return true;
  if (!preguntaInfo(kSinClave)) return false;
  forms::abreModal(QStringLiteral("frmClave"), QStringLiteral("Datos Libro"));
  usuario = core::DameClaveWeb(false);
  clave = core::DameClaveWeb(true);
  return true;
}

// frmClave ----------------------------------------------------------------------------

frmClave::frmClave(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmClave"));
  setAttribute(Qt::WA_DeleteOnClose);
  const ui::CajasClave c = ui::DialogoClave(this);
  txtNombre = c.txtNombre;
  txtClave = c.txtClave;
  connect(c.btnEntrar, &QPushButton::clicked, this, &frmClave::btnEntrar_Click);
  connect(txtClave, &QLineEdit::returnPressed, this, &frmClave::btnEntrar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  const auto [usuario, clave] = LeeClaveWeb(g::idGanaderia);
  txtNombre->setText(usuario);
  txtClave->setText(clave);
}

void frmClave::btnEntrar_Click() {
  const ComprobacionClave c = CompruebaClaveWeb(txtNombre->text(), txtClave->text());
  if (!c.mensaje.isEmpty()) {
    informa(c.mensaje);
    if (c.vaciaNombre) txtNombre->clear();
    if (c.vaciaClave) txtClave->clear();
    (c.focoEnClave ? txtClave : txtNombre)->setFocus();
    return;
  }
  try {
    GuardaClaveWeb(g::idGanaderia, txtNombre->text(), txtClave->text());
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se han podido guardar los datos de acceso:\n%1").arg(e.mensaje()));
    return;
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
    return;
  }
  accept();
}

// ConsultaHechos -----------------------------------------------------------------------

namespace {

QVector<db::ColumnaGrid> columnasDocumentos(Hecho h) {
  if (h == Hecho::GL2)
    return {{"Fecha GL2", "fecha"},
            {"Finca", "finca"},
            {"Mes", "mes"},
            {"Año", "agno"},
            {"Provincia Finca", "provinciafinca"},
            {"Municipio Finca", "municipiofinca"},
            {"Expedido En", "sitio"}};
  return {{QStringLiteral("Fecha %1").arg(nombreHecho(h)), "fecha"},
          {"Sigla", "Sigla"},
          {"Ganadero", "Ganadero"},
          {"Como", "Propietario"},
          {"Ganaderia", "Ganaderia"},
          {"Ciudad", "Ciudad"}};
}

QVector<db::ColumnaGrid> columnasEjemplares(Hecho h) {
  if (h == Hecho::GL2)
    return {{"Marca", "marca"},
            {"SEXO", "Sexo"},
            {"F. NACIMIENTO", "FechaNacimiento"},
            {"NOMBRE", "Nombre"},
            {"N.Identificación", "NumeroIdentificacion"},
            {"Datos de la Madre", "DatosMadre"},
            {"Impreso", "impreso"},
            {"Enviado", "enviado"}};
  QVector<db::ColumnaGrid> c = {
      {"Marca", "marca"}, {"SEXO", "Sexo"}, {"GUARISMO", "guarismo"}, {"NOMBRE", "Nombre"}, {"NUMERO", "numero"}};
  if (h == Hecho::GL4) c << db::ColumnaGrid{"CROTAL", "CROTAL"} << db::ColumnaGrid{"FECHA BAJA", "FECHABAJA"}
                         << db::ColumnaGrid{"CAUSA BAJA", "CAUSABAJA"};
  c << db::ColumnaGrid{"Impreso", "impreso"} << db::ColumnaGrid{"Enviado", "enviado"}
    << db::ColumnaGrid{"Fecha Envio", "fechaEnvio"};
  return c;
}

const char* nombreVentana(Hecho h) {
  switch (h) {
    case Hecho::GL2: return "frmConsultaGl2";
    case Hecho::GL3: return "frmConsultaGl3";
    case Hecho::GL4: return "frmConsultaGl4";
  }
  return "";
}

}  // namespace

ConsultaHechos::ConsultaHechos(Hecho h, QWidget* padre) : QDialog(padre), hecho_(h), nombre_(nombreHecho(h)) {
  setObjectName(QString::fromLatin1(nombreVentana(h)));
  setAttribute(Qt::WA_DeleteOnClose);
  modeloDocs_ = new db::ModeloTabla(columnasDocumentos(h), this);
  modeloEj_ = new ModeloMarcas(columnasEjemplares(h), {"marca", "impreso", "enviado"}, this);
  griDocs_ = movements::Rejilla(h == Hecho::GL2 ? "griGL2" : h == Hecho::GL3 ? "griGL3" : "griGL4", modeloDocs_);
  gridEj_ = movements::Rejilla(
      h == Hecho::GL2 ? "gridEjemplaresGL2" : h == Hecho::GL3 ? "gridEjemplaresGL3" : "gridEjemplaresGL4", modeloEj_);
  gridEj_->installEventFilter(this);
  connect(gridEj_, &QTableView::doubleClicked, this, [this] { marcaActual(); });
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(etiqueta("imgLogo", {}));
  cabeza->addWidget(etiqueta("lblTitulo", QStringLiteral("Documentos %1 realizados").arg(nombre_)), 1);
  raiz->addLayout(cabeza);
  raiz->addWidget(griDocs_, 2);
  raiz->addWidget(gridEj_, 3);
  if (h == Hecho::GL4) {
    lblNumMarcados_ = etiqueta("lblNumMarcados", QStringLiteral("Ejemplares marcados: Total: 0 / Machos: 0 / Hembras: 0"));
    raiz->addWidget(lblNumMarcados_);
  }
  intercambio_ = new Intercambio(this);
  auto* progreso = new QHBoxLayout;
  progreso->addWidget(intercambio_->Gif89a1);
  progreso->addWidget(intercambio_->lblSubiendo, 1);
  progreso->addWidget(intercambio_->cmdCancelar);
  raiz->addLayout(progreso);
  auto* botones = new QHBoxLayout;
  auto boton = [&](const char* nombre, const QString& texto, void (ConsultaHechos::*accion)()) {
    auto* b = ui::Boton(nombre, texto, this);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(texto) + 28);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
  };
  boton("cmdMarcar", QStringLiteral("Marcar"), &ConsultaHechos::cmdMarcar_Click);
  boton("cmdDesmarcar", QStringLiteral("Desmarcar"), &ConsultaHechos::cmdDesmarcar_Click);
  if (h == Hecho::GL4) {
    boton("cmdMarcar44", QStringLiteral("Marcar Primeros"), &ConsultaHechos::cmdMarcar44_Click);
    boton("cmdMarcarSiguientes", QStringLiteral("Marcar Siguientes"), &ConsultaHechos::cmdMarcarSiguientes_Click);
  }
  botones->addStretch(1);
  boton("cmdImprimir", QStringLiteral("Imprimir"), &ConsultaHechos::cmdImprimir_Click);
  boton("cmdMandar", QStringLiteral("Mandar"), &ConsultaHechos::cmdMandar_Click);
  boton("cmdBaja", QStringLiteral("Baja"), &ConsultaHechos::cmdBaja_Click);
  auto* salir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  connect(salir, &QPushButton::clicked, this, &QDialog::close);
  botones->addWidget(salir);
  raiz->addLayout(botones);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  lookup::Intenta([&] { DesmarcaHechos(hecho_); });
  connect(griDocs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { leeEjemplares(); });
  leeDocumentos();
  usuario_ = core::DameClaveWeb(false);
  clave_ = core::DameClaveWeb(true);
}

qint64 ConsultaHechos::documentoActual() const {
  const int f = movements::FilaActual(griDocs_);
  return f < 0 ? -1 : modeloDocs_->valor(f, QStringLiteral("id")).toLongLong();
}

void ConsultaHechos::leeDocumentos() {
  modeloDocs_->carga(DocumentosHechos(hecho_));
  ui::AjustaColumnas(griDocs_);
  movements::PonFila(griDocs_, 0);
  leeEjemplares();
}

void ConsultaHechos::leeEjemplares() {
  const int fila = movements::FilaActual(gridEj_);
  modeloEj_->carga(EjemplaresHecho(hecho_, documentoActual()));
  ui::AjustaColumnas(gridEj_);
  movements::PonFila(gridEj_, fila < 0 ? 0 : fila);
}

bool ConsultaHechos::cuenta() {
  if (hecho_ != Hecho::GL4) return true;
  const int n = CuentaMarcadosHechos(hecho_);
  if (n > 50) {
    informa(QStringLiteral("Ha llegado al máximo de animales declarados por GL4. Envíe estos animales "
                           "seleccionados y haga un nuevo GL4 con el resto"));
    return false;
  }
  sexos_ = SexosMarcadosGL4();
  lblNumMarcados_->setText(QStringLiteral("%1 EJEMPLARES MARCADOS - MACHOS: %2 / HEMBRAS: %3")
                               .arg(n)
                               .arg(sexos_.machos)
                               .arg(sexos_.hembras));
  return true;
}

void ConsultaHechos::cmdMarcar_Click() {
  const qint64 doc = documentoActual();
  if (doc < 0) return;
  lookup::Intenta([&] { MarcaDocumentoHecho(hecho_, doc, true); });
  leeEjemplares();
  cuenta();
}

void ConsultaHechos::cmdDesmarcar_Click() {
  const qint64 doc = documentoActual();
  if (doc < 0) return;
  lookup::Intenta([&] { MarcaDocumentoHecho(hecho_, doc, false); });
  leeEjemplares();
  cuenta();
}

void ConsultaHechos::cmdMarcar44_Click() {
  primeros_ = true;
  lookup::Intenta([&] { MarcaBloqueGL4(documentoActual(), 0); });
  leeEjemplares();
  cuenta();
}

void ConsultaHechos::cmdMarcarSiguientes_Click() {
  if (!primeros_) {
    informa(QStringLiteral("Debe pulsar antes el botón 'Marcar Primeros' antes de marcar los siguientes"));
    return;
  }
  ++bloque_;
  lookup::Intenta([&] { MarcaBloqueGL4(documentoActual(), bloque_); });
  leeEjemplares();
  cuenta();
}

void ConsultaHechos::marcaActual() {
  const int f = movements::FilaActual(gridEj_);
  if (f < 0) return;
  const qint64 fila = modeloEj_->valor(f, QStringLiteral("fila")).toLongLong();
  bool marca = false;
  if (!lookup::Intenta([&] { marca = InvierteMarcaHecho(hecho_, fila); })) return;
  if (!cuenta()) {
    // A mark by hand never makes more than 50.
    lookup::Intenta([&] { PonMarcaHecho(hecho_, fila, !marca); });
    lblNumMarcados_->setText(QStringLiteral("50 EJEMPLARES MARCADOS - MACHOS: %1 / HEMBRAS: %2")
                                 .arg(sexos_.machos)
                                 .arg(sexos_.hembras));
  }
  leeEjemplares();
}

bool ConsultaHechos::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEj_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      marcaActual();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void ConsultaHechos::closeEvent(QCloseEvent* e) {
  // No closing while the union answers: cancel first.
  if (intercambio_->ocupado()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void ConsultaHechos::cmdImprimir_Click() {
  const qint64 doc = documentoActual();
  if (hecho_ == Hecho::GL4 && doc >= 0 && modeloEj_->rowCount() > 50)
    informa(QStringLiteral("Ha selecionado mas de 50 ejemplares; puesto que en este documento solo se pueden "
                           "inscribir 50 ejemplares solo se ejecutara esta operación sobre los 50 primeros, para "
                           "imprimir el resto tendra que repetir el proceso anterior"));
  if (doc < 0 || modeloEj_->rowCount() == 0) return;
  int n = 0;
  if (!lookup::Intenta([&] { n = RellenaTrabajoHecho(hecho_); })) return;
  if (n == 0) {
    informa(kNingunoMarcado);
    return;
  }
  bool recortado = false;
  if (!lookup::Intenta([&] { recortado = PreparaImpresionHecho(hecho_); })) return;
  if (recortado)
    informa(QStringLiteral("Ha selecionado mas de 44 ejemplares; puesto que en este documento solo se pueden "
                           "inscribir 44 ejemplares solo se ejecutara esta operación sobre los 44 primeros, para "
                           "imprimir el resto tendra que repetir el proceso anterior"));
  const int f = movements::FilaActual(griDocs_);
  auto v = [&](const char* c) {
    const QVariant x = modeloDocs_->valor(f, QString::fromLatin1(c));
    return x.isNull() ? QString() : x.toString();
  };
  DatosDocumento d;
  const QDate fecha = db::aFecha(modeloDocs_->valor(f, QStringLiteral("fecha")));
  if (hecho_ == Hecho::GL2) {
    d.FechaExpedicion = fecha;
    d.Sitio = v("Sitio");
    d.mes = v("Mes").toInt();
    d.ano = v("agno").toInt();
    d.NombreFinca = v("Finca");
    d.ProvinciaFinca = v("ProvinciaFinca");
    d.MunicipioFinca = v("MunicipioFinca");
  } else {
    d.fecha = fecha;
    d.FechaExpedicion = fecha;
    d.ganadero = v("Ganadero");
    d.Propietario = v("Propietario");
    d.ganaderia = v("Ganaderia");
    d.sigla = v("Sigla");
    d.ciudad = v("Ciudad");
    d.Sitio = v("Ciudad");
  }
  const QString visor = QStringLiteral("frm") + nombre_;
  QWidget* w = forms::crea(visor);
  if (!w) {
    forms::noDisponible(nombre_);
    return;
  }
  if (auto* datos = dynamic_cast<DatosDocumento*>(w)) *datos = d;
  forms::muestraModal(w);
  close();
}

void ConsultaHechos::manda(const QString& ds) {
  const soap::Servicio s = *servicio_;
  const soap::Elementos e = ElementosHecho(hecho_, usuario_, clave_, ds, QDate::currentDate());
  const QString metodo = nombre_;
  resultado_ = intercambio_->ejecuta(
      [s, e, metodo](const web::Seguir& seguir) { return EnviaPeticionSOAP(s, metodo, e, seguir); });
}

void ConsultaHechos::cmdMandar_Click() {
  const qint64 doc = documentoActual();
  if (doc < 0 || modeloEj_->rowCount() == 0) return;
  servicio_ = ServicioGremia();
  if (!servicio_) {
    forms::noDisponible(kNoDisponible);
    return;
  }
  const QString n = nombre_;
  const QString envio = QStringLiteral("Se va a proceder a mandar la información del %1 a la GREMIA@.").arg(n);
  const QString recuerde = QStringLiteral(
      "Recuerde que debe tener rellenos los datos para el acceso a la web de la GREMIA@ si quiere que el proceso se "
      "realice correctamente.");
  const QString imprima = QStringLiteral(
                              "Debe imprimir el documento una vez haya enviado los datos a la unión para que se quede "
                              "reflejada la fecha de %1 en los ejemplares")
                              .arg(n);
  const QString conexion = QStringLiteral("El ordenador desde el que realiza la consulta debe tener conexión a internet.");
  const QStringList lineas = hecho_ == Hecho::GL4 ? QStringList{envio, recuerde, conexion, imprima}
                                                  : QStringList{envio, recuerde, imprima, conexion};
  if (!preguntaInfo(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n¿Desea continuar realizando el envío?")))
    return;
  if (!CompruebaAccesoGremia(usuario_, clave_)) return;
  if (hecho_ == Hecho::GL2 && !HayPelosGremia()) {
    informa(QStringLiteral("No tiene establecida la relación de pelos oficiales de la GREMIA con sus pelos "
                           "personalizados.\rAntes de continuar enviando el GL2 debe establecer la relación dentro de "
                           "Fichero Auxiliares->Reseñas"));
    return;
  }
  std::optional<QString> ds;
  if (!lookup::Intenta([&] {
        RellenaTrabajoHecho(hecho_);
        ds = DocumentoHecho(hecho_);
      }))
    return;
  repaint();
  if (!ds) return;
  manda(*ds);
  if (resultado_ == kResultadoClave) {
    informa(kClaveIncorrecta);
    return;
  }
  // An empty answer acknowledges nothing: nothing is stamped.
  if (resultado_ == kResultadoError || resultado_.trimmed().isEmpty()) {
    informa(kFalloIntercambio);
    return;
  }
  try {
    AnotaEnvioHecho(hecho_, doc, QDate::currentDate());
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("La GREMIA@ ha recibido el %1, pero el programa no ha podido marcar los "
                                      "ejemplares como enviados; siguen marcados.\n%2")
                           .arg(n, e.mensaje()));
    leeEjemplares();
    return;
  }
  leeEjemplares();
  cuenta();
  const QString abrira =
      QStringLiteral("%1 enviado correctamente a la GREMIA@\rAl pulsar Aceptar se le abrirá una página web con los "
                     "datos del %1 rellenos.")
          .arg(n);
  if (hecho_ == Hecho::GL2)
    informa(abrira + QStringLiteral("\rRELLENE LOS DATOS DE LA FINCA y revise los pelos para comprobar que son los "
                                    "correctos"));
  else
    sinIcono(abrira);
  if (DireccionAbrible(resultado_, *servicio_)) navegador()(QUrl(resultado_.trimmed(), QUrl::StrictMode));
}

void ConsultaHechos::cmdBaja_Click() {
  const qint64 doc = documentoActual();
  if (doc < 0) return;
  if (!preguntaInfo(QStringLiteral("¿Está seguro de querer borrar el %1 seleccionado?\r\rEsta eliminación no influirá "
                                   "en la web, por lo que si ha validado el %1 seguirá activo en la GREMIA@")
                        .arg(nombre_)))
    return;
  lookup::Intenta([&] { BajaHecho(hecho_, doc); });
  leeDocumentos();
}

// frmConexionGREMIA ---------------------------------------------------------------------

frmConexionGREMIA::frmConexionGREMIA(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConexionGREMIA"));
  setAttribute(Qt::WA_DeleteOnClose);
  intercambio_ = new Intercambio(this, false);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(etiqueta("imgLogo", {}), 0, Qt::AlignHCenter);
  raiz->addStretch(1);
  raiz->addWidget(intercambio_->Gif89a1, 0, Qt::AlignHCenter);
  intercambio_->lblSubiendo->setAlignment(Qt::AlignCenter);
  raiz->addWidget(intercambio_->lblSubiendo);
  raiz->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(intercambio_->cmdCancelar);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  botones->addWidget(cmdExit);
  raiz->addLayout(botones);
  ui::SecuenciaCarga(this);
}

void frmConexionGREMIA::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Once per opening, however often the window becomes active again.
  if (!hecho_) QTimer::singleShot(0, this, &frmConexionGREMIA::ejecuta);
}

void frmConexionGREMIA::closeEvent(QCloseEvent* e) {
  if (intercambio_->ocupado()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frmConexionGREMIA::IncidenciasGREMIA2(const QString& ds) {
  const soap::Servicio s = *servicio_;
  const soap::Elementos e = ElementosEstado(usuario_, clave_, ds);
  resultado_ = intercambio_->ejecuta(
      [s, e](const web::Seguir& seguir) { return EnviaPeticionSOAP(s, QStringLiteral("EstadoGanaderia"), e, seguir); });
}

void frmConexionGREMIA::ejecuta() {
  if (hecho_) return;
  hecho_ = true;
  usuario_ = core::DameClaveWeb(false);
  clave_ = core::DameClaveWeb(true);
  servicio_ = ServicioGremia();
  if (!servicio_) {
    forms::noDisponible(kNoDisponible);
    close();
    return;
  }
  DocumentoEstado doc;
  if (!lookup::Intenta([&] { doc = DocumentoEstadoGanaderia(g::idGanaderia, QDate::currentDate()); })) return;
  intercambio_->rotulo(QStringLiteral("Obteniendo información de ejemplares"));
  IncidenciasGREMIA2(doc.ds);
  if (resultado_ == kResultadoError) {
    informa(kFalloIntercambio);
    return;
  }
  const RespuestaEstado r = LeeRespuestaEstado(resultado_, doc.enviados);
  if (r.error) {
    informa(r.textoError + QStringLiteral("\r\nLa consulta de incidencias no puede continuar, compruebe que los datos "
                                          "de acceso a la GREMIA@ son los correctos y vuelva a intentarlo"));
    close();
    return;
  }
  if (!lookup::Intenta([&] { GuardaIncidencias(r.incidencias, QDate::currentDate()); })) return;
  close();
  forms::abreModal(QStringLiteral("frmEjemplaresIncidencias"), QStringLiteral("Incidencias"));
}

// frmEjemplaresIncidencias --------------------------------------------------------------

frmEjemplaresIncidencias::frmEjemplaresIncidencias(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEjemplaresIncidencias"));
  setAttribute(Qt::WA_DeleteOnClose);
  modelo_ = new db::ModeloTabla({{"Codigo", "CodGen"},
                                 {"Nombre", "nombreEjemplar"},
                                 {"Crotal", "NumeroIdentificacion"},
                                 {"Cod. de la Madre", "CODGENM"},
                                 {"Cod. del Padre", "CODGENP"},
                                 {"Solución", "incidencia"}},
                                this);
  gridEjemplares_ = movements::Rejilla("gridEjemplares", modelo_);
  gridEjemplares_->installEventFilter(this);
  txtNombre_ = ui::Caja("txtNombre", 30);
  txtBusSexo_ = ui::Caja("txtBusSexo", 1);
  txtBuscaNumero_ = ui::Caja("txtBuscaNumero", 4);
  txtNombre_->setMinimumWidth(180);
  txtBusSexo_->setFixedWidth(34);
  txtBuscaNumero_->setFixedWidth(64);
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."));
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."));
  btnBuscar->setFixedWidth(36);
  btnBuscarNumero->setFixedWidth(36);
  auto* O_Nombre = ui::Opcion("O_Nombre", QStringLiteral("Nombre"));
  auto* O_Fecha_Nac = ui::Opcion("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"));
  auto* O_Numero = ui::Opcion("O_Numero", QStringLiteral("Numero"));
  O_Nombre->setChecked(true);
  auto* busquedas = new QHBoxLayout;
  busquedas->addWidget(new QLabel(QStringLiteral("Buscar nombre:")));
  busquedas->addWidget(txtNombre_);
  busquedas->addWidget(btnBuscar);
  busquedas->addSpacing(20);
  busquedas->addWidget(new QLabel(QStringLiteral("Buscar Sexo+Número:")));
  busquedas->addWidget(txtBusSexo_);
  busquedas->addWidget(txtBuscaNumero_);
  busquedas->addWidget(btnBuscarNumero);
  busquedas->addSpacing(20);
  busquedas->addWidget(new QLabel(QStringLiteral("Orden:")));
  busquedas->addWidget(O_Nombre);
  busquedas->addWidget(O_Fecha_Nac);
  busquedas->addWidget(O_Numero);
  busquedas->addStretch(1);
  auto* botones = new QHBoxLayout;
  auto* cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"));
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"));
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  botones->addWidget(cmdMarcarTodos);
  botones->addWidget(cmdDesmarcar);
  botones->addStretch(1);
  botones->addWidget(cmdImprimir);
  botones->addWidget(cmdExit);
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(etiqueta("imgLogo", {}));
  cabeza->addWidget(etiqueta("lblTitulo", QStringLiteral("Incidencias de la GREMIA@")), 1);
  raiz->addLayout(cabeza);
  raiz->addLayout(busquedas);
  raiz->addWidget(gridEjemplares_, 1);
  raiz->addLayout(botones);
  connect(btnBuscar, &QPushButton::clicked, this, &frmEjemplaresIncidencias::btnBuscar_Click);
  connect(txtNombre_, &QLineEdit::returnPressed, this, &frmEjemplaresIncidencias::btnBuscar_Click);
  connect(btnBuscarNumero, &QPushButton::clicked, this, &frmEjemplaresIncidencias::btnBuscarNumero_Click);
  connect(txtBuscaNumero_, &QLineEdit::returnPressed, this, &frmEjemplaresIncidencias::btnBuscarNumero_Click);
  connect(txtBusSexo_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtBusSexo_->setText(m);
    if (m.isEmpty()) return;
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtBuscaNumero_->setFocus();
      return;
    }
    informa(QStringLiteral("Debe indicar el sexo con M o H"));
    txtBusSexo_->clear();
    txtBusSexo_->setFocus();
  });
  connect(O_Nombre, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::Nombre); });
  connect(O_Fecha_Nac, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::FechaNacimiento); });
  connect(O_Numero, &QRadioButton::clicked, this, [this] { ordena(OrdenIncidencias::Numero); });
  connect(cmdMarcarTodos, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdMarcarTodos_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdDesmarcar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresIncidencias::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  lookup::Intenta([] { PreparaMarcasIncidencias(); });
  lee();
}

void frmEjemplaresIncidencias::lee(int fila) {
  modelo_->carga(ListaIncidencias(orden_));
  ui::AjustaColumnas(gridEjemplares_);
  movements::PonFila(gridEjemplares_, fila);
}

void frmEjemplaresIncidencias::ordena(OrdenIncidencias o) {
  orden_ = o;
  lee();
}

void frmEjemplaresIncidencias::btnBuscar_Click() {
  if (modelo_->rowCount() == 0) return;
  const int f = BuscaNombreIncidencia(modelo_->datos(), txtNombre_->text());
  if (f >= 0) movements::PonFila(gridEjemplares_, f);
  txtNombre_->clear();
}

void frmEjemplaresIncidencias::btnBuscarNumero_Click() {
  if (modelo_->rowCount() > 0) {
    const int f = BuscaNumeroIncidencia(modelo_->datos(), txtBusSexo_->text(), txtBuscaNumero_->text());
    if (f >= 0) movements::PonFila(gridEjemplares_, f);
  }
  txtBusSexo_->clear();
  txtBuscaNumero_->clear();
  txtBusSexo_->setFocus();
}

void frmEjemplaresIncidencias::cmdMarcarTodos_Click() {
  lookup::Intenta([] { MarcaIncidencias(true); });
  lee(movements::FilaActual(gridEjemplares_));
}

void frmEjemplaresIncidencias::cmdDesmarcar_Click() {
  lookup::Intenta([] { MarcaIncidencias(false); });
  lee(movements::FilaActual(gridEjemplares_));
}

void frmEjemplaresIncidencias::cmdImprimir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmInformeIncidencias"));
  if (auto* v = qobject_cast<frmInformeIncidencias*>(w)) v->orden = orden_;
  if (w) forms::muestraModal(w);
}

bool frmEjemplaresIncidencias::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEjemplares_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      const int f = movements::FilaActual(gridEjemplares_);
      if (f >= 0 && f + 1 < modelo_->rowCount()) movements::PonFila(gridEjemplares_, f + 1);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// frmInformeIncidencias -----------------------------------------------------------------

informe::Documento InformeIncidencias(OrdenIncidencias orden) {
  informe::Documento doc(QStringLiteral("Incidencias de la GREMIA@"), true);
  const db::Snapshot filas = ListaIncidencias(orden, true);
  int machos = 0, hembras = 0;
  const int iS = filas.columnas().indice(QStringLiteral("SEXO"));
  for (const auto& f : filas.filas()) {
    const QString s = f[iS].toString().toUpper();
    if (s == QLatin1String("M")) ++machos;
    if (s == QLatin1String("H")) ++hembras;
  }
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);
  auto cabecera = [&](informe::Redactor& r) {
    core::CabeceraGanaderia(r, ganaderia, QStringLiteral("Incidencias de la GREMIA@"));
    const double izq = r.izquierda(), ancho = r.anchoUtil();
    auto par = [&](double x, const QString& e, const QString& v) {
      core::EtiquetaValor(r, x, informe::mm(38), informe::mm(30), e, v);
    };
    par(izq, QStringLiteral("Total incidencias:"), QString::number(filas.recordCount()));
    par(izq + ancho / 3, QStringLiteral("Machos:"), QString::number(machos));
    par(izq + 2 * ancho / 3, QStringLiteral("Hembras:"), QString::number(hembras));
    r.y += informe::mm(9);
  };
  informe::Redactor r(doc, cabecera);
  const QVector<informe::Columna> columnas{
      {QStringLiteral("Código"), informe::mm(32), Qt::AlignLeft, QStringLiteral("CodGen")},
      {QStringLiteral("Nombre"), informe::mm(40), Qt::AlignLeft, QStringLiteral("nombreEjemplar")},
      {QStringLiteral("Crotal"), informe::mm(30), Qt::AlignLeft, QStringLiteral("NumeroIdentificacion")},
      {QStringLiteral("Cod. de la Madre"), informe::mm(36), Qt::AlignLeft, QStringLiteral("CODGENM")},
      {QStringLiteral("Cod. del Padre"), informe::mm(36), Qt::AlignLeft, QStringLiteral("CODGENP")},
      {QStringLiteral("Solución"), informe::mm(93), Qt::AlignLeft, QStringLiteral("incidencia")}};
  informe::tabla(r, filas, columnas);
  r.termina();
  return doc;
}

frmInformeIncidencias::frmInformeIncidencias(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeIncidencias"));
  anadeBotonPdf(QStringLiteral("Informe"));
}

void frmInformeIncidencias::carga() {
  if (cargada_) return;
  cargada_ = true;
  muestra(InformeIncidencias(orden));
  zoom(100);
}

void frmInformeIncidencias::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

// frmEditarGL ------------------------------------------------------------------------------

// The list with the Excl. boxes as they stand now (changed rows remembered).
class ModeloEditor : public ModeloMarcas {
 public:
  using ModeloMarcas::ModeloMarcas;
  QHash<int, bool> cambios;
  void cargaLista(db::Snapshot s) {
    cambios.clear();
    carga(std::move(s));
  }
  void pon(int fila, bool v) {
    cambios[fila] = v;
    emit dataChanged(index(fila, 0), index(fila, 0));
  }
  void ponTodas(bool v) {
    for (int i = 0; i < rowCount(); ++i) cambios[i] = v;
    if (rowCount()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
  }
  QVariant data(const QModelIndex& i, int rol) const override {
    if (i.isValid() && i.column() == 0 && rol == Qt::CheckStateRole && cambios.contains(i.row()))
      return cambios.value(i.row()) ? Qt::Checked : Qt::Unchecked;
    return ModeloMarcas::data(i, rol);
  }
};

namespace {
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
  modelo_ = new ModeloEditor({{"Excl.", "declarado"},
                              {"Nombre", "nombre"},
                              {"Código", "COD"},
                              {"Num.Idenfificación", "numeroidentificacion"},
                              {"Destino", "destino"},
                              {"F. Baja", "fechabaja"},
                              {"Causa Baja", "causabaja"},
                              {"GMO.", "guarismo"},
                              {"aFichas", "codigo"}},
                             {"declarado"}, this);
  grdEjemplares_ = movements::Rejilla("grdEjemplares", modelo_);
  connect(grdEjemplares_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.column() == 0) cambiaExcluido(i.row());
  });
  lblTotalEjemplares_ = etiqueta("lblTotalEjemplares", QStringLiteral("Total Ejemplares Seleccionados: 0"));
  auto* botones = new QHBoxLayout;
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
  ultimo_ = f;
  claves_.clear();
  const int i = s.columnas().indice(QStringLiteral("codigo"));
  for (const auto& fila : s.filas()) claves_ << fila[i].toLongLong();
  modelo_->cargaLista(std::move(s));
  ui::AjustaColumnas(grdEjemplares_);
  lblTotalEjemplares_->setText(QStringLiteral("Total Ejemplares: %1").arg(claves_.size()));
}

bool frmEditarGL::excluido(int fila) const {
  return modelo_->data(modelo_->index(fila, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
}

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

void frmEditarGL::vkCommand2_Click() {
  const QString palabra =
      ultimo_.tipo == FiltroEditor::Tipo::GL3 ? QStringLiteral("DECLARACION GL3") : QStringLiteral("DECLARACION GL4");
  const QString texto = palabra + QStringLiteral(
                                      " - Se marcarán como excluídos TODOS LOS EJEMPLARES FILTRADOS\r\n\r\nPor tanto, "
                                      "se EXCLUIRÁN todos esos ejemplares de la declaración.\r\n\r\n¿Está seguro?");
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si &&
      lookup::Intenta([&] { ExcluyeEditor(ultimo_.tipo, claves_); }))
    modelo_->ponTodas(true);
  grdEjemplares_->viewport()->update();
}

void frmEditarGL::vkCommand3_Click() {
  const QString palabra =
      ultimo_.tipo == FiltroEditor::Tipo::GL3 ? QStringLiteral("DECLARACION GL3") : QStringLiteral("DECLARACION GL4");
  const QString texto =
      palabra + QStringLiteral(" - Se eliminarán TODAS LAS MARCAS DE EXCLUSIÓN DE LOS EJEMPLARES FILTRADOS\r\n\r\n"
                               "Por tanto, se incluirán todos esos ejemplares en la declaración.\r\n\r\n¿Está seguro?");
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si &&
      lookup::Intenta([&] { RecuperaEditor(ultimo_.tipo, claves_); }))
    modelo_->ponTodas(false);
  grdEjemplares_->viewport()->update();
}

void frmEditarGL::vkCommand1_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmInformeEditGL"));
  if (auto* v = qobject_cast<frmInformeEditGL*>(w)) {
    v->filtro = ultimo_;
    v->animales = claves_;
  }
  if (w) forms::muestraModal(w);
}

frmInformeEditGL::frmInformeEditGL(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeEditGL"));
  anadeBotonPdf(QStringLiteral("Ficha Individual"));
}

void frmInformeEditGL::carga() {
  if (cargada_) return;
  cargada_ = true;
  informe::Documento d;
  if (lookup::Intenta([&] { d = InformeEditor(filtro, animales, QDate::currentDate()); })) muestra(std::move(d));
  zoom(100);
}

void frmInformeEditGL::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

// Registration -----------------------------------------------------------------------------

void RegistraVentanasServicioUnion() {
  forms::registra(QStringLiteral("frmClave"), [] { return new frmClave; });
  forms::registra(QStringLiteral("frmConsultaGl2"), [] { return new ConsultaHechos(Hecho::GL2); });
  forms::registra(QStringLiteral("frmConsultaGl3"), [] { return new ConsultaHechos(Hecho::GL3); });
  forms::registra(QStringLiteral("frmConsultaGl4"), [] { return new ConsultaHechos(Hecho::GL4); });
  forms::registra(QStringLiteral("frmConexionGREMIA"), [] { return new frmConexionGREMIA; });
  forms::registra(QStringLiteral("frmEjemplaresIncidencias"), [] { return new frmEjemplaresIncidencias; });
  forms::registra(QStringLiteral("frmInformeIncidencias"), [] { return new frmInformeIncidencias; });
  forms::registra(QStringLiteral("frmEditarGL"), [] { return new frmEditarGL; });
  forms::registra(QStringLiteral("frmInformeEditGL"), [] { return new frmInformeEditGL; });
}

}  // namespace herdbook
