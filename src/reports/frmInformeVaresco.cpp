/*
 * Loads the pre-registrations behind a progress dialog on the first show and passes the report
 * built from them to the viewer it derives from; a cancelled or failed read closes the window
 * instead.
 */
#include "reports/frmInformeVaresco.h"

#include <QPushButton>
#include <QTimer>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "reports/Preinscripciones.h"
#include "ui/Progreso.h"

namespace pre = reports::preinscripciones;

frmInformeVaresco::frmInformeVaresco(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeVaresco"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Its only save is "&Guardar para PDF".
  ofreceWord(false);
  ofreceExcel(false);
  if (QPushButton* b = anadeBotonPdf(QStringLiteral("InformePreinscripciones"))) {
    b->setObjectName(QStringLiteral("cmdPDF"));
    b->setText(QStringLiteral("&Guardar para PDF"));
  }
}

void frmInformeVaresco::showEvent(QShowEvent* e) {
  VisorInforme::showEvent(e);
  if (cargado_) return;
  // Set before the read starts, so that a later show event does not read again.
  cargado_ = true;
  setWindowTitle(g::tituloAplicacion);
  const pre::Conexion c = pre::LeeConexion(core::bd());
  QVector<pre::Preinscripcion> filas;
  QString error;
  bool hecho = false;
  try {
    hecho = ui::ejecutaConProgreso(
        g::tituloAplicacion, QStringLiteral("Leyendo las preinscripciones del registro..."),
        [&](ui::Avance& av) {
          filas = pre::Lee(c, [&av](int n, int total) {
            av.sigue();
            av.total(total);
            av.hecho(n);
          });
        },
        this);
  } catch (const std::exception& ex) {
    // hecho is still false when the read throws; error is what separates a failure, which is told,
    // from a silent cancel.
    error = QString::fromStdString(ex.what());
  }
  if (!error.isEmpty()) core::MuestraError(error);
  if (!hecho || !error.isEmpty()) {
    // The close waits for the event loop, because the window is still inside its own show event
    // here.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  muestra(pre::Informe(filas));
  setWindowTitle(g::tituloAplicacion);
}
