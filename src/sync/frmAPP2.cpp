/*
 * Asks for a range of guarismos and writes the app's data file for it, showing how the work goes.
 * The constructor lays out the window, and a single handler runs the whole export: it completes
 * the range, proposes a file name, asks for a path, runs the writer under a progress display and
 * reports the result. The writer's callbacks feed both that display and this window's own label
 * and bar. The outcome comes back in one result object, which is read after the job has returned.
 */
#include "sync/frmAPP2.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "sync/ExportacionAPP.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

frmAPP2::frmAPP2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAPP2"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* Frame1 = new QGroupBox(QStringLiteral("Si desea exportar todo, deje los valores de los guarismos en blanco"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* rejilla = new QGridLayout(Frame1);
  auto* lblIni = new QLabel(QStringLiteral("Guarismo Inicial"), Frame1);
  lblIni->setObjectName(QStringLiteral("lblGuarismoInicial"));
  auto* lblFin = new QLabel(QStringLiteral("Guarismo Final"), Frame1);
  lblFin->setObjectName(QStringLiteral("lblGuarismoFinal"));
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4, Frame1);
  // The boxes start with the widest range, the same limits that wkActualizarAPP_Click puts in for
  // a box left blank.
  txtGuarismoIni->setText(QStringLiteral("0000"));
  txtGuarismofin = ui::Caja("txtGuarismofin", 4, Frame1);
  txtGuarismofin->setText(QStringLiteral("9999"));
  txtGuarismoIni->setMaximumWidth(80);
  txtGuarismofin->setMaximumWidth(80);
  rejilla->setColumnStretch(4, 1);
  rejilla->addWidget(lblIni, 0, 0);
  rejilla->addWidget(txtGuarismoIni, 0, 1);
  rejilla->addWidget(lblFin, 0, 2);
  rejilla->addWidget(txtGuarismofin, 0, 3);
  raiz->addWidget(Frame1);
  lblTareaActual = new QLabel(
      QStringLiteral("Generar FICHERO A ENVIAR PARA LA APP, pulse el botón GENERAR FICHERO... y seleccione una ubicación"),
      this);
  lblTareaActual->setObjectName(QStringLiteral("lblTareaActual"));
  lblTareaActual->setWordWrap(true);
  raiz->addWidget(lblTareaActual);
  pbBarraProgreso = new QProgressBar(this);
  pbBarraProgreso->setObjectName(QStringLiteral("pbBarraProgreso"));
  pbBarraProgreso->setRange(0, 100);
  pbBarraProgreso->setValue(0);
  raiz->addWidget(pbBarraProgreso);
  auto* filaRuta = new QHBoxLayout;
  lblRutaGenerada = new QLabel(QStringLiteral("Fichero Generado:"), this);
  lblRutaGenerada->setObjectName(QStringLiteral("lblRutaGenerada"));
  txtRutaGenerada = ui::Caja("txtRutaGenerada", 0, this);
  txtRutaGenerada->setReadOnly(true);
  // Both stay hidden until an export has succeeded and there is a path to show.
  lblRutaGenerada->hide();
  txtRutaGenerada->hide();
  filaRuta->addWidget(lblRutaGenerada);
  filaRuta->addWidget(txtRutaGenerada, 1);
  raiz->addLayout(filaRuta);
  raiz->addStretch(1);
  auto* botones = new QHBoxLayout;
  wkSalir = ui::Boton("wkSalir", QStringLiteral("Salir"), this);
  wkActualizarAPP = ui::Boton("wkActualizarAPP", QStringLiteral("Generar Fichero.."), this);
  botones->addWidget(wkSalir);
  botones->addStretch(1);
  botones->addWidget(wkActualizarAPP);
  raiz->addLayout(botones);
  connect(wkSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(wkActualizarAPP, &QPushButton::clicked, this, &frmAPP2::wkActualizarAPP_Click);
  ui::SecuenciaCarga(this, ui::Divisores{3.5, 1.5});
}

void frmAPP2::wkActualizarAPP_Click() {
  // A blank limit opens that end of the range and is written back to the box, so the user sees
  // what is exported: blank and 2005 become 0000 to 2005.
  if (txtGuarismoIni->text().isEmpty()) txtGuarismoIni->setText(QStringLiteral("0000"));
  if (txtGuarismofin->text().isEmpty()) txtGuarismofin->setText(QStringLiteral("9999"));
  lblTareaActual->setText(QStringLiteral("Creando archivo de exportación..."));
  pbBarraProgreso->setValue(0);
  const sincro::RangoGuarismos rango{txtGuarismoIni->text(), txtGuarismofin->text()};
  wkActualizarAPP->setEnabled(false);
  // Its destructor enables the button again on every way out of the handler: the early returns,
  // the normal end and a caught exception. Without it each return would need its own call.
  struct Rehabilita {
    QPushButton* b;
    ~Rehabilita() { b->setEnabled(true); }
  } rehabilita{wkActualizarAPP};
  try {
    const QString nombre = sincro::NombreFicheroAPP(db::Database::en(g::rutaBaseDatos), QDateTime::currentDateTime());
    const QString ruta = guardado::pideRuta(QStringLiteral("Seleccione una ruta para guardar el archivo"),
                                            QDir(archivos::carpetaPrograma()).filePath(nombre),
                                            QStringLiteral("Archivos de texto Txt|*.txt"));
    // No path means there is nowhere to write, so the handler leaves before the writer is started.
    if (ruta.isEmpty()) {
      lblTareaActual->setText(QStringLiteral("Seleccione una ruta y nombre de archivo..."));
      return;
    }
    const QString rutaBase = g::rutaBaseDatos;
    // The window deletes itself on close, and a queued update may run after that. The QPointer
    // then reads as null and the update is dropped.
    QPointer<frmAPP2> yo(this);
    // The window's label and bar follow the worker through queued calls.
    auto muestra = [yo](const QString& tarea, int progreso) {
      // Values are captured by copy because the call can run after the callback has returned. An
      // empty text leaves the label as it is and a negative number leaves the bar, so each
      // callback can update one without touching the other.
      QMetaObject::invokeMethod(qApp, [yo, tarea, progreso] {
        if (!yo) return;
        if (!tarea.isEmpty()) yo->lblTareaActual->setText(tarea);
        if (progreso >= 0) yo->pbBarraProgreso->setValue(progreso);
      });
    };
    // Filled by reference inside the job, so it must be declared before the call and outlive it.
    sincro::ResultadoAPP r;
    const bool terminado = ui::ejecutaConProgreso(
        g::tituloAplicacion, QStringLiteral("Creando archivo de exportación..."), [&](ui::Avance& a) {
          int n = 0;
          r = sincro::EscribeFicheroAPP(
              db::Database::en(rutaBase), ruta, rango,
              [&](const QString& tabla) {
                const QString t = QStringLiteral("Procesando ") + tabla + QStringLiteral("...");
                a.rotulo(t);
                // The first ten tables, n from 0 to 9, are named on the window's label; later ones
                // go just to the progress display.
                if (n++ < 10) muestra(t, -1);
              },
              [&](const QString&, int progreso) {
                // Progress arrives as a percentage, so the total is fixed at 100 before the amount
                // done is set.
                a.total(100);
                a.hecho(progreso);
                muestra({}, progreso);
              },
              &a);
        });
    // Runs the updates still queued by the worker. Otherwise a late "Procesando" text could
    // replace the final message set below.
    QApplication::processEvents();
    if (!terminado) {
      lblTareaActual->setText(QStringLiteral("Proceso cancelado. No se ha creado ningún archivo."));
      return;
    }
    if (!r.correcto) {
      // A leading space in the failure text asks for a message box as well; the label receives the
      // text in both cases.
      if (r.texto.startsWith(QLatin1Char(' '))) core::MuestraInformacion(r.texto);
      lblTareaActual->setText(r.texto);
      return;
    }
    // On success texto holds the path of the file written; on failure, above, the same field holds
    // the message.
    dlg::dialogos().mensaje({g::tituloAplicacion, QDir::toNativeSeparators(r.texto) + QStringLiteral(" creado correctamente.")});
    lblRutaGenerada->show();
    txtRutaGenerada->show();
    txtRutaGenerada->setText(QDir::toNativeSeparators(r.texto));
    lblTareaActual->setText(QStringLiteral("Fin de Proceso"));
  } catch (const std::exception& e) {
    lblTareaActual->setText(QString::fromUtf8(e.what()));
  }
}
