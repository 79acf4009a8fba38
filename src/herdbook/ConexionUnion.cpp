// The exchange with the union: the login window, the progress shown while
// a request runs and the browser hook.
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

// Runs a request to the union on a worker thread while its window keeps painting, and looks after
// the web user and key that the request needs. Intercambio::ejecuta holds its caller in a local
// event loop, with the Animacion turning, and hands back the answer or kResultadoError.
// CompruebaAccesoGremia reads the user and key and offers frmClave when either is empty; frmClave
// checks what was typed and stores it for the current herd. The hook set here is the function that
// opens web pages, and passing an empty one brings back the desktop's browser.
void fijaNavegadorUnion(std::function<void(const QUrl&)> abre) {
  navegador() = abre ? std::move(abre) : [](const QUrl& u) { QDesktopServices::openUrl(u); };
}

// Animacion -----------------------------------------------------------------------

Animacion::Animacion(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Gif89a1"));
  // The spokes reach 15 px from the centre and the round cap of the 3 px pen adds 1.5, which fits
  // in the 18 px half side.
  setFixedSize(36, 36);
}

void Animacion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centro = QRectF(rect()).center();
  for (int i = 0; i < 12; ++i) {
    // Steps since spoke i was the leading one. Adding 12 keeps the left side of % from going
    // negative: with paso_ 2 and i 5 it is (2 - 5 + 12) % 12 = 9, drawn at alpha 1 - 9/13, about
    // 0.31.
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
  // startTimer never gives 0 for a running timer, so 0 means stopped; without the test a second
  // show would start a timer that nobody could kill.
  if (!reloj_) reloj_ = startTimer(90);
}

void Animacion::hideEvent(QHideEvent*) {
  if (reloj_) killTimer(reloj_);
  reloj_ = 0;
}

// Intercambio ---------------------------------------------------------------------

Intercambio::Intercambio(QWidget* ventana, bool ocultoEnReposo) : ventana_(ventana), oculto_(ocultoEnReposo) {
  // The window owns these widgets as their parent, but its constructor must still place them in
  // its own layout.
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
  // Paints at once, so the text shows even when the caller goes straight on to work that blocks
  // the event loop.
  lblSubiendo->repaint();
}

QString Intercambio::ejecuta(const std::function<QString(const web::Seguir&)>& llamada) {
  // The windows refuse to close while this is set; they delete themselves on closing, and this
  // call still uses them.
  ocupado_ = true;
  // While the union answers only the cancel button takes a click.
  QList<QWidget*> desactivados;
  for (QWidget* w : ventana_->findChildren<QWidget*>())
    if (w != cmdCancelar && w->isEnabled() &&
        (qobject_cast<QPushButton*>(w) || qobject_cast<QTableView*>(w) || qobject_cast<QLineEdit*>(w) ||
         qobject_cast<QRadioButton*>(w))) {
      // Only widgets found enabled are noted, so those already disabled stay so when the list is
      // restored.
      w->setEnabled(false);
      desactivados << w;
    }
  lblSubiendo->show();
  Gif89a1->show();
  cmdCancelar->show();
  // A cancel in an earlier exchange left it disabled.
  cmdCancelar->setEnabled(true);
  rotulo(kConectando);
  // Written by this thread and read by the worker through seguir, hence atomic.
  std::atomic<bool> cancelado{false};
  QString resultado = kResultadoError;
  QEventLoop bucle;
  QThread* hilo = QThread::create([&] {
    const web::Seguir seguir = [&] { return !cancelado.load(); };
    resultado = llamada(seguir);
  });
  const auto c1 = QObject::connect(hilo, &QThread::finished, &bucle, &QEventLoop::quit);
  // Cancelling does not leave the loop: it only makes seguir return false, and the wait lasts
  // until llamada returns.
  const auto c2 = QObject::connect(cmdCancelar, &QPushButton::clicked, &bucle, [&] {
    cancelado = true;
    cmdCancelar->setEnabled(false);
  });
  hilo->start();
  // A thread that ends just after this test is no problem: its quit is queued to this thread and
  // delivered once the loop runs.
  if (!hilo->isFinished()) bucle.exec();
  // finished is emitted shortly before the thread really ends, and a QThread must not be deleted
  // while running. The locals captured by reference must also outlive it.
  hilo->wait();
  QObject::disconnect(c1);
  QObject::disconnect(c2);
  delete hilo;
  // A cancel wins even if an answer came in meanwhile, so callers treat both cases as a failed
  // exchange.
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
  // Starts from what is stored for the herd, so the user corrects rather than retypes.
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
  // On failure the dialog stays open with the typed text; accept() is reached only once the data
  // is stored.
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

}  // namespace herdbook
