// The herd-status query sent to the union.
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

// frmConexionGREMIA ---------------------------------------------------------------------

frmConexionGREMIA::frmConexionGREMIA(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConexionGREMIA"));
  setAttribute(Qt::WA_DeleteOnClose);
  // With false the label and the wheel stay visible at rest, since showing progress is all this
  // window does.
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
  // ejecuta() is still waiting inside the exchange, and closing would delete the window under it.
  if (intercambio_->ocupado()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frmConexionGREMIA::IncidenciasGREMIA2(const QString& ds) {
  // servicio_ must be set by now. The lambda takes copies because it runs on the worker thread and
  // should not touch the window.
  const soap::Servicio s = *servicio_;
  const soap::Elementos e = ElementosEstado(usuario_, clave_, ds);
  resultado_ = intercambio_->ejecuta(
      [s, e](const web::Seguir& seguir) { return EnviaPeticionSOAP(s, QStringLiteral("EstadoGanaderia"), e, seguir); });
}

void frmConexionGREMIA::ejecuta() {
  if (hecho_) return;
  // Set before the work starts: the exchange runs its own event loop, where a second queued call
  // could arrive and must find it done.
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
  // If the document cannot be built the window stays open, and the user leaves with Salir.
  if (!lookup::Intenta([&] { doc = DocumentoEstadoGanaderia(g::idGanaderia, QDate::currentDate()); })) return;
  intercambio_->rotulo(QStringLiteral("Obteniendo información de ejemplares"));
  IncidenciasGREMIA2(doc.ds);
  // Covers a failed request and a cancelled one alike, as ejecuta returns the same value for both.
  if (resultado_ == kResultadoError) {
    informa(kFalloIntercambio);
    return;
  }
  // The answer is read together with the list of what was sent, so doc has to live until here.
  const RespuestaEstado r = LeeRespuestaEstado(resultado_, doc.enviados);
  if (r.error) {
    informa(r.textoError + QStringLiteral("\r\nLa consulta de incidencias no puede continuar, compruebe que los datos "
                                          "de acceso a la GREMIA@ son los correctos y vuelva a intentarlo"));
    close();
    return;
  }
  // The incidents are stored before the window that shows them opens; if storing fails, that
  // window is not opened.
  if (!lookup::Intenta([&] { GuardaIncidencias(r.incidencias, QDate::currentDate()); })) return;
  // Closing schedules the deletion of this window, so nothing after it may use a member.
  close();
  forms::abreModal(QStringLiteral("frmEjemplaresIncidencias"), QStringLiteral("Incidencias"));
}

}  // namespace herdbook
