/*
 * Gives the bullfighting reports a common window: it sets up the export buttons, builds the report
 * on the first showing and saves it as RTF on request. The content comes from construye, which the
 * derived class supplies; it is pure virtual, so loading waits for showEvent instead of running in
 * the constructor.
 */
#include "bullfights/VisorInformeToros.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Guardado.h"
#include "ui/Constructores.h"

namespace bullfights {

VisorInformeToros::VisorInformeToros(const char* nombre, bool conWord, QWidget* padre) : VisorInforme(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  // The window's own PDF and Word buttons stand in for the viewer's.
  if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdWord"))) b->setObjectName(QStringLiteral("cmdWordVisor"));
  ofreceWord(false);
  if (conWord) {
    auto* cmdWord = ui::Boton("cmdWord", QStringLiteral("&Guardar para Word"), this);
    barra()->insertWidget(barra()->count() - 1, cmdWord);
    connect(cmdWord, &QPushButton::clicked, this, [this] { ExportaWord(); });
  }
  anadeBotonPdf(QStringLiteral("Informe"));
}

void VisorInformeToros::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

void VisorInformeToros::carga() {
  if (cargado_) return;
  // Set before building, so a report that failed is not retried, nor its error repeated, at the
  // next showing.
  cargado_ = true;
  try {
    muestra(construye());
  } catch (const db::Error& err) {
    core::MuestraError(err.mensaje());
  }
  setWindowTitle(g::tituloAplicacion);
}

QString VisorInformeToros::ExportaWord() {
  const informe::Documento* d = documentoTerminado();
  // Without a finished document there is nothing to export, and the empty path tells the caller
  // so.
  if (!d) return {};
  const QString propuesta =
      QStringLiteral("InformeFerrumba");
  return guardado::guardaComo(QStringLiteral("Salvar documento de word"), propuesta,
                              QStringLiteral("Documento de Word|*.rtf"),
                              [d](const QString& ruta) { return informe::exportaRtf(*d, ruta); });
}

}  // namespace bullfights
