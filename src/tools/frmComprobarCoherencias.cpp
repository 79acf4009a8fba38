/*
 * Shows the summary of the last register check and lets the user run a new one or open the report.
 * The constructor fills the summary once, and the report button is visible only when that check
 * left a report. A new check runs behind the progress dialog and hands its verdict back through a
 * captured local; once it has finished, the window tells the result, opens the report if wanted
 * and closes.
 */
#include "tools/frmComprobarCoherencias.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "register/CoherenciaRegistro.h"
#include "tools/Coherencia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

namespace tools {

namespace {
// The label is made without a parent; adding it to a layout installed on a widget gives it its
// owner.
QLabel* etiqueta(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QLatin1String(nombre));
  l->setWordWrap(true);
  return l;
}
}  // namespace

frmComprobarCoherencias::frmComprobarCoherencias(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmComprobarCoherencias"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  auto* Frame1 = new QGroupBox;
  Frame1->setObjectName(QStringLiteral("Frame1"));
  lblComprobacionAnterior_ = etiqueta("lblComprobacionAnterior", {});
  cmdVerComprobacionAnterior_ = ui::Boton("cmdVerComprobacionAnterior", QStringLiteral("Ver Informe Anterior"));
  auto* marco = new QHBoxLayout(Frame1);
  marco->addWidget(lblComprobacionAnterior_, 1);
  marco->addWidget(cmdVerComprobacionAnterior_);

  auto* btnEntrar = ui::Boton("btnEntrar", QStringLiteral("Entrar"));
  auto* btnCerrar = ui::Boton("btnCerrar", QStringLiteral("Cerrar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnEntrar);
  botones->addWidget(btnCerrar);

  auto* raiz = new QVBoxLayout(this);
  // Label1 and Label2 are two halves of one sentence, so their texts have to be changed together.
  raiz->addWidget(etiqueta("Label1", QStringLiteral("Esta opción le permite comprobar que el Libro Registro ")));
  raiz->addWidget(etiqueta("Label2", QStringLiteral("contenga información coherente de los ejemplares.")));
  raiz->addSpacing(12);
  raiz->addWidget(Frame1);
  raiz->addSpacing(24);
  raiz->addWidget(etiqueta("Label5", QStringLiteral("¿Desea Realizar una nueva Comprobación del Libro Registro?")));
  raiz->addStretch(1);
  raiz->addLayout(botones);

  connect(btnEntrar, &QPushButton::clicked, this, &frmComprobarCoherencias::btnEntrar_Click);
  connect(btnCerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdVerComprobacionAnterior_, &QPushButton::clicked, this,
          &frmComprobarCoherencias::cmdVerComprobacionAnterior_Click);

  ui::SecuenciaCarga(this);
  muestraUltimaComprobacion();
}

void frmComprobarCoherencias::muestraUltimaComprobacion() {
  // If the read fails, u keeps its initial values and these still fill the label and decide the
  // button's visibility, so the window opens after the error message.
  registro::UltimaComprobacion u;
  try {
    u = registro::DameUltimaComprobacion(core::bd());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  lblComprobacionAnterior_->setText(u.texto);
  cmdVerComprobacionAnterior_->setVisible(u.hayInforme);
}

void frmComprobarCoherencias::btnEntrar_Click() {
  // Two separate results: terminada says whether the check ran to its end, correcta whether it
  // found the register coherent. The second means something only when the first is true, which is
  // why a cancelled run returns before correcta is read.
  bool correcta = false;
  bool terminada = false;
  try {
    terminada = ui::ejecutaConProgreso(
        g::tituloAplicacion, QStringLiteral("Veificando Coherencia Registro..."),
        [&correcta](ui::Avance& a) {
          correcta = ComprobarCoherencias(core::bd(), a.paso());
        },
        this);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    // A database error also leaves the window open, so the check can be started again.
    return;
  }
  // A cancelled check changed nothing: the window stays on the last one.
  if (!terminada) return;
  if (correcta) {
    core::MuestraInformacion(QStringLiteral("No se han encontrado errores - Proceso finalizado con éxito."));
  } else if (dlg::dialogos().mensaje(
                 {g::tituloAplicacion,
                  QStringLiteral("ATENCIÓN!! - Se han detectado datos incoherentes en su Base de Datos. \r\n\r\n"
                                 "¿Desea ver un informe completo para corregir los errores?"),
                  dlg::Botones::SiNo, dlg::Icono::Critico, dlg::Respuesta::Si}) == dlg::Respuesta::Si) {
    // The same slot as the button is used, and it shows the report modally, so this window closes
    // only after the report has been dismissed.
    cmdVerComprobacionAnterior_Click();
  }
  close();
}

void frmComprobarCoherencias::cmdVerComprobacionAnterior_Click() {
  // When the form cannot be created, crea gives null and nothing is shown.
  if (QWidget* w = forms::crea(QStringLiteral("frmInformeCoherencia"))) forms::muestraModal(w);
}

}  // namespace tools
