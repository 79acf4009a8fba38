/*
 * Shows one herd consanguinity study in the report viewer and settles its fate on closing.
 * idInforme and Reimpresion must be set before the first show, because showEvent builds the report
 * then, once. Closing a study that is not a reprint either stores it with a title or deletes it.
 */
#include "genealogy/frmInfoConsGanaderia.h"

#include <QDate>
#include <algorithm>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/EstudioGanaderia.h"
#include "genealogy/InformesConsanguinidad.h"
#include "platform/Dialogos.h"

using namespace genealogy;

frmInfoConsGanaderia::frmInfoConsGanaderia(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoConsGanaderia"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
  if (auto* word = findChild<QPushButton*>(QStringLiteral("cmdWord"))) {
    word->setText(QStringLiteral("&Guardar para Word"));
    // Takes the wider of the two so that the longer caption fits: a minimum of 90 and a hint of
    // 130 give 130, a hint of 80 leaves 90.
    word->setMinimumWidth(std::max(word->minimumWidth(), word->sizeHint().width()));
  }
}

void frmInfoConsGanaderia::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  VisorInforme::showEvent(e);
}

void frmInfoConsGanaderia::Carga() {
  cargado_ = true;
  muestra(InformeEstudio(core::bd(), idInforme, g::idGanaderia, QDate::currentDate()));
  setWindowTitle(g::tituloAplicacion);
}

void frmInfoConsGanaderia::alCerrar() {
  if (Reimpresion) return;
  db::Database& bd = core::bd();
  try {
    if (core::PreguntaSiNo(QStringLiteral("¿Desea guardar este informe?"))) {
      const std::optional<QString> titulo = dlg::dialogos().entrada(
          QStringLiteral("Ferrumba"), QStringLiteral("Introduzca un Título para el Informe:"), QString());
      GuardaEstudio(bd, idInforme, QDate::currentDate(), titulo.value_or(QString()), g::idGanaderia);
    } else {
      // Answering no removes the study by its id, since it is already in the database while the
      // report is open.
      BorraEstudio(bd, idInforme);
    }
  } catch (const db::Error& err) {
    core::MuestraError(QStringLiteral("No se ha podido guardar el informe: ") + err.mensaje());
  }
}
