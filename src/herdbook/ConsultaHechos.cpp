// The windows of the GL2, GL3 and GL4 documents done: marks, print, send
// and delete.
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
#include "herdbook/ConsultasUnion.h"
#include "herdbook/UnionComun.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace unioncomun;

// ConsultaHechos -----------------------------------------------------------------------

namespace {

// One window serves the GL2, GL3 and GL4 documents already done, with hecho_ choosing columns,
// texts and limits. Choosing a document in the upper grid loads its animals in the lower one.
// Marks are kept in the database, not in the grid: the marking methods write there, then reread
// the animals and count. Printing and sending both start with RellenaTrabajoHecho; printing goes
// on to a viewer form, while sending goes through Intercambio to the union and stamps the animals
// only after a usable answer.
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

// The fields marca, impreso and enviado must stay in the list of each document type, because the
// constructor names them to ModeloMarcas.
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
  if (h == Hecho::GL4)
    c << db::ColumnaGrid{"CROTAL", "CROTAL"} << db::ColumnaGrid{"FECHA BAJA", "FECHABAJA"}
      << db::ColumnaGrid{"CAUSA BAJA", "CAUSABAJA"};
  c << db::ColumnaGrid{"Impreso", "impreso"} << db::ColumnaGrid{"Enviado", "enviado"}
    << db::ColumnaGrid{"Fecha Envio", "fechaEnvio"};
  return c;
}

const char* nombreVentana(Hecho h) {
  switch (h) {
    case Hecho::GL2:
      return "frmConsultaGl2";
    case Hecho::GL3:
      return "frmConsultaGl3";
    case Hecho::GL4:
      return "frmConsultaGl4";
  }
  // Reached only by a value outside the enumeration; having no default case lets the compiler warn
  // when a new one is not handled.
  return "";
}

}  // namespace

ConsultaHechos::ConsultaHechos(Hecho h, QWidget* padre) : QDialog(padre), hecho_(h), nombre_(nombreHecho(h)) {
  setObjectName(QString::fromLatin1(nombreVentana(h)));
  setAttribute(Qt::WA_DeleteOnClose);
  modeloDocs_ = new db::ModeloTabla(columnasDocumentos(h), this);
  modeloEj_ = new ModeloMarcas(columnasEjemplares(h), {"marca", "impreso", "enviado"}, this);
  griDocs_ = movements::Rejilla(h == Hecho::GL2 ? "griGL2" : h == Hecho::GL3 ? "griGL3" : "griGL4", modeloDocs_);
  gridEj_ = movements::Rejilla(h == Hecho::GL2   ? "gridEjemplaresGL2"
                               : h == Hecho::GL3 ? "gridEjemplaresGL3"
                                                 : "gridEjemplaresGL4",
                               modeloEj_);
  // Sends the grid's key presses through eventFilter first, where space and enter switch the mark.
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
    lblNumMarcados_ =
        etiqueta("lblNumMarcados", QStringLiteral("Ejemplares marcados: Total: 0 / Machos: 0 / Hembras: 0"));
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
    // Wide enough for the whole text plus 28 px of margin, since the labels differ much in length.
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
  // Runs before the first load, so the animals are read with their marks already cleared, in line
  // with the zeros of the GL4 label.
  lookup::Intenta([&] { DesmarcaHechos(hecho_); });
  // The selection model comes with the grid's model: calling setModel later would replace it and
  // lose this connection.
  connect(griDocs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { leeEjemplares(); });
  leeDocumentos();
  usuario_ = core::DameClaveWeb(false);
  clave_ = core::DameClaveWeb(true);
}

qint64 ConsultaHechos::documentoActual() const {
  const int f = movements::FilaActual(griDocs_);
  // -1 stands for no document chosen; callers test for a negative value before acting on a
  // document.
  return f < 0 ? -1 : modeloDocs_->valor(f, QStringLiteral("id")).toLongLong();
}

void ConsultaHechos::leeDocumentos() {
  modeloDocs_->carga(DocumentosHechos(hecho_));
  ui::AjustaColumnas(griDocs_);
  movements::PonFila(griDocs_, 0);
  // Called directly because the row signal fires only when the current row changes; with an empty
  // list it would not, and the old animals would stay on show.
  leeEjemplares();
}

void ConsultaHechos::leeEjemplares() {
  // The row is noted before the load and put back after it, so marking an animal does not throw
  // the user back to the top.
  const int fila = movements::FilaActual(gridEj_);
  modeloEj_->carga(EjemplaresHecho(hecho_, documentoActual()));
  ui::AjustaColumnas(gridEj_);
  movements::PonFila(gridEj_, fila < 0 ? 0 : fila);
}

// Tells whether the marks are within the limit, which only GL4 has, so the other documents always
// pass. With 50 marked it refreshes sexos_ and the label and returns true; with 51 it warns,
// leaves both as they were and returns false.
bool ConsultaHechos::cuenta() {
  if (hecho_ != Hecho::GL4) return true;
  const int n = CuentaMarcadosHechos(hecho_);
  if (n > 50) {
    informa(
        QStringLiteral("Ha llegado al máximo de animales declarados por GL4. Envíe estos animales "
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
  // The result is not used here: a document that takes the marks past 50 brings up the notice but
  // keeps them. Only marcaActual undoes a mark.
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
  // Unlocks cmdMarcarSiguientes_Click, which refuses to work until the first block has been asked
  // for.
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
  // The animal's key is taken before anything is reread, since the same key is needed again if the
  // mark has to be undone.
  const qint64 fila = modeloEj_->valor(f, QStringLiteral("fila")).toLongLong();
  bool marca = false;
  if (!lookup::Intenta([&] { marca = InvierteMarcaHecho(hecho_, fila); })) return;
  if (!cuenta()) {
    // A mark by hand never makes more than 50.
    lookup::Intenta([&] { PonMarcaHecho(hecho_, fila, !marca); });
    // cuenta() returned before counting the sexes again, so sexos_ still has the last accepted
    // figures. Only GL4 gets here, the one type for which the label exists.
    lblNumMarcados_->setText(
        QStringLiteral("50 EJEMPLARES MARCADOS - MACHOS: %1 / HEMBRAS: %2").arg(sexos_.machos).arg(sexos_.hembras));
  }
  leeEjemplares();
}

bool ConsultaHechos::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEj_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      marcaActual();
      // Consuming the key keeps the grid from also acting on it and stops enter from reaching the
      // dialog, where it would press the default button.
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

namespace {
// One sheet takes `n` animals: only the first are printed.
QString masDe(int n) {
  // The single arg(n) replaces all three %1 marks.
  return QStringLiteral(
             "Ha selecionado mas de %1 ejemplares; puesto que en este documento solo se pueden "
             "inscribir %1 ejemplares solo se ejecutara esta operación sobre los %1 primeros, para "
             "imprimir el resto tendra que repetir el proceso anterior")
      .arg(n);
}
}  // namespace

void ConsultaHechos::cmdImprimir_Click() {
  const qint64 doc = documentoActual();
  // Looks at the rows on show, marked or not, while the later cut depends on the marks;
  // remembering the notice avoids giving it twice.
  const bool avisado = hecho_ == Hecho::GL4 && doc >= 0 && modeloEj_->rowCount() > 50;
  if (avisado) informa(masDe(50));
  if (doc < 0 || modeloEj_->rowCount() == 0) return;
  int n = 0;
  if (!lookup::Intenta([&] { n = RellenaTrabajoHecho(hecho_); })) return;
  // RellenaTrabajoHecho returns how many animals it took; zero means nothing is marked, and no
  // viewer is opened.
  if (n == 0) {
    informa(kNingunoMarcado);
    return;
  }
  bool recortado = false;
  // Must follow RellenaTrabajoHecho, and reports whether animals had to be left out to fit the
  // sheet.
  if (!lookup::Intenta([&] { recortado = PreparaImpresionHecho(hecho_); })) return;
  // Marks of several GL4s done may pass the sheet's 50 though the chosen one
  // has fewer: the user hears of the cut all the same, once.
  if (recortado && !avisado) informa(masDe(hecho_ == Hecho::GL4 ? 50 : 44));
  const int f = movements::FilaActual(griDocs_);
  auto v = [&](const char* c) {
    const QVariant x = modeloDocs_->valor(f, QString::fromLatin1(c));
    return x.isNull() ? QString() : x.toString();
  };
  // The header comes from the chosen document's row, not from the animals, so it describes that
  // document even when marks of others are printed too.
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
    // The GL3 and GL4 lists have no column for the place of issue, so the city serves for both
    // fields.
    d.Sitio = v("Ciudad");
  }
  // The viewer's name is built from the document's: "GL2" gives "frmGL2". A new document type
  // needs a form registered under that pattern.
  const QString visor = QStringLiteral("frm") + nombre_;
  QWidget* w = forms::crea(visor);
  if (!w) {
    forms::noDisponible(nombre_);
    return;
  }
  // The viewer is a widget that also derives from DatosDocumento, and the cast crosses from one
  // base to the other. One without that base is shown without header data.
  if (auto* datos = dynamic_cast<DatosDocumento*>(w)) *datos = d;
  forms::muestraModal(w);
  close();
}

// servicio_ must have been set by the caller. The lambda holds copies of all it needs, as it runs
// on the worker thread, and the outcome is left in resultado_ for cmdMandar_Click to judge.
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
  // Looked up before any question is asked, so the user does not confirm a sending that has
  // nowhere to go.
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
  const QString conexion =
      QStringLiteral("El ordenador desde el que realiza la consulta debe tener conexión a internet.");
  const QStringList lineas = hecho_ == Hecho::GL4 ? QStringList{envio, recuerde, conexion, imprima}
                                                  : QStringList{envio, recuerde, imprima, conexion};
  if (!preguntaInfo(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n¿Desea continuar realizando el envío?")))
    return;
  // Rereads the user and key taken when the window opened, which may have been filled in since;
  // false means the user declined to enter them.
  if (!CompruebaAccesoGremia(usuario_, clave_)) return;
  // Only GL2 depends on the relation of hair colours, so the other documents skip this test.
  if (hecho_ == Hecho::GL2 && !HayPelosGremia()) {
    informa(
        QStringLiteral("No tiene establecida la relación de pelos oficiales de la GREMIA con sus pelos "
                       "personalizados.\rAntes de continuar enviando el GL2 debe establecer la relación dentro de "
                       "Fichero Auxiliares->Reseñas"));
    return;
  }
  std::optional<QString> ds;
  if (!lookup::Intenta([&] {
        // Filled again on each sending because the marks may have changed since the last print or
        // attempt; it has to come before DocumentoHecho.
        RellenaTrabajoHecho(hecho_);
        ds = DocumentoHecho(hecho_);
      }))
    return;
  repaint();
  // Intenta may succeed and still leave no document; then nothing is sent or stamped.
  if (!ds) return;
  manda(*ds);
  // Tested before the general failure so that a wrong user or key gets its own message.
  if (resultado_ == kResultadoClave) {
    informa(kClaveIncorrecta);
    return;
  }
  // An empty answer acknowledges nothing: nothing is stamped.
  if (resultado_ == kResultadoError || resultado_.trimmed().isEmpty()) {
    informa(kFalloIntercambio);
    return;
  }
  // Not wrapped in Intenta, because the union already has the document: the message must say that
  // only the local stamp failed. The return also skips the success notice and the web page.
  try {
    AnotaEnvioHecho(hecho_, doc, QDate::currentDate());
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("La GREMIA@ ha recibido el %1, pero el programa no ha podido marcar los "
                                      "ejemplares como enviados; siguen marcados.\n%2")
                           .arg(n, e.mensaje()));
    leeEjemplares();
    return;
  }
  // Reread so that the grid shows the sending just stamped, then the GL4 label is brought up to
  // date.
  leeEjemplares();
  cuenta();
  const QString abrira =
      QStringLiteral(
          "%1 enviado correctamente a la GREMIA@\rAl pulsar Aceptar se le abrirá una página web con los "
          "datos del %1 rellenos.")
          .arg(n);
  if (hecho_ == Hecho::GL2)
    informa(abrira + QStringLiteral("\rRELLENE LOS DATOS DE LA FINCA y revise los pelos para comprobar que son los "
                                    "correctos"));
  else
    sinIcono(abrira);
  // On success the answer is the address of the page to open. DireccionAbrible checks it against
  // the service before it goes to the browser hook, and StrictMode makes QUrl reject a malformed
  // address instead of repairing it.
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
  // Reads the list again whether or not the deletion worked; this puts the selection on the first
  // document and loads its animals.
  leeDocumentos();
}

}  // namespace herdbook
