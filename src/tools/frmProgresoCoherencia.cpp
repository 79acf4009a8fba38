#include "tools/frmProgresoCoherencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "genealogy/frmProgresoHijos.h"
#include "platform/Dialogos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace tools {

frmProgresoCoherencia::frmProgresoCoherencia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmProgresoCoherencia"));
  auto* lblCargando = new QLabel(QStringLiteral("Veificando Coherencia Registro..."));
  lblCargando->setObjectName(QStringLiteral("lblCargando"));
  PgbGeneral = new QProgressBar;
  PgbGeneral->setObjectName(QStringLiteral("PgbGeneral"));
  PgbGeneral->setRange(0, 100);
  PgbGeneral->setValue(0);
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addStretch(1);
  cuerpo->addWidget(lblCargando);
  cuerpo->addWidget(PgbGeneral);
  cuerpo->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdCancelar);
  cuerpo->addLayout(botones);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmProgresoCoherencia::cmdCancelar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmProgresoCoherencia::cmdCancelar_Click() {
  if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("¿Desea cancelar este proceso?"), dlg::Botones::SiNo,
                               dlg::Icono::Informacion, dlg::Respuesta::No}) != dlg::Respuesta::Si)
    return;
  genealogy::bCancelarHijos = true;
  hide();
}

}  // namespace tools
