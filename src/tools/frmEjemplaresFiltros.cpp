/*
 * Lists the herd's animals already marked sel and lets the user narrow them through selgen. The
 * inherited picker does the listing and marking; the overrides give it the herd and the filter.
 * The Asignar button counts the picked animals in the database, writes the number into the window
 * chosen by modo and closes with accept.
 */
#include "tools/frmEjemplaresFiltros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"

namespace tools {

frmEjemplaresFiltros::frmEjemplaresFiltros(QWidget* padre)
    : SelectorEjemplares(QStringLiteral("frmEjemplaresFiltros"), {QStringLiteral("selgen")}, padre) {
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Asignar"), this);
  botones_->insertWidget(0, cmdImprimir);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresFiltros::cmdImprimir_Click);
  // The list comes in no order until the user chooses one: no option shows
  // as chosen.
  O_Nombre->setAutoExclusive(false);
  // Qt keeps the checked button of an exclusive group checked, so the group rule is lifted around
  // this call.
  O_Nombre->setChecked(false);
  O_Nombre->setAutoExclusive(true);
}

QPair<QString, db::Params> frmEjemplaresFiltros::filtroPropio() const {
  return {QStringLiteral(" AND T_FICHAS.sel <> 0"), {}};
}

qint32 frmEjemplaresFiltros::ganaderiaLista() const { return ganaderia != 0 ? ganaderia : g::idGanaderia; }

void frmEjemplaresFiltros::cmdImprimir_Click() {
  const QVariant cuenta =
      core::bd().scalar(QStringLiteral("SELECT count(A_Fichas) FROM T_FICHAS WHERE selgen <> 0 AND A_Ganaderias = ?"),
                        {ganaderiaLista()});
  const QString ventana = modo.startsWith(QLatin1String("gan."))       ? QStringLiteral("frmAsignarGanaderia")
                          : modo == QLatin1String("Caracteristicas") ? QStringLiteral("frmAsignarCaractGrupo")
                                                                     : QStringLiteral("frmAsiganrExlotacion");
  // Without that window or its label the count is dropped, and the dialog still accepts.
  if (QWidget* v = forms::busca(ventana))
    if (auto* l = v->findChild<QLabel*>(QStringLiteral("lblEjemplaresSeleccionados")))
      l->setText(QString::number(cuenta.toLongLong()) + QStringLiteral(" Ejemplares seleccionados"));
  accept();
}

}  // namespace tools
