/*
 * Shows the progress of an eight-step calculation and turns its Cancel button into a shared flag.
 * Whoever runs the steps calls Avanza after each one and has to read genealogy::bCancelarHijos,
 * since hiding this window stops nothing by itself.
 */
#include "genealogy/frmProgresoHijos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Globales.h"
#include "platform/Dialogos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmProgresoHijos::frmProgresoHijos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmProgresoHijos"));
  auto* lblCargando = new QLabel(QStringLiteral("Calculando Informe de Calidad . . ."));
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
  connect(cmdCancelar, &QPushButton::clicked, this, &frmProgresoHijos::cmdCancelar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmProgresoHijos::Avanza(int paso) {
  // Halves to the even neighbour: 12, 25, 38, 50, 62, 75, 88, 100.
  PgbGeneral->setValue(static_cast<int>(std::nearbyint(12.5 * paso)));
  // repaint draws the bar at once. processEvents then delivers waiting clicks, so
  // cmdCancelar_Click can run inside this call; the flag is worth testing only after Avanza
  // returns.
  repaint();
  QApplication::processEvents();
}

void frmProgresoHijos::cmdCancelar_Click() {
  const dlg::Respuesta r = dlg::dialogos().mensaje(
      {g::tituloAplicacion, QStringLiteral("¿Desea cancelar este proceso?"), dlg::Botones::SiNo, dlg::Icono::Pregunta});
  // Any answer but yes lets the calculation go on.
  if (r != dlg::Respuesta::Si) return;
  genealogy::bCancelarHijos = true;
  // Hidden, not deleted, as the running calculation may still call Avanza on it.
  hide();
}
