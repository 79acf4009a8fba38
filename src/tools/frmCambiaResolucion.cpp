/*
 * Offers two screen sizes and switches the display to the chosen one, then asks whether to keep
 * it. The slot stores the mode in use, calls CambiaResolucionPantalla for the new size and calls
 * it again with the stored size when the answer is No. The stored mode has to be read before the
 * first switch, because afterwards the monitor would report the new one.
 */
#include "tools/frmCambiaResolucion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Dialogos.h"
#include "ui/Constructores.h"

frmCambiaResolucion::frmCambiaResolucion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmCambiaResolucion"));
  // The dialog destroys itself on closing, so it must be created with new and not used after it
  // closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Cambiar Resolución de Pantalla"));
  auto* frVivos = new QGroupBox(QStringLiteral("Frame1"), this);
  frVivos->setObjectName(QStringLiteral("frVivos"));
  auto* label8 = ui::Etiqueta("Label8", QStringLiteral("Cambiar Resolución"), frVivos);
  op800_ = ui::Opcion("op800", QStringLiteral("800x600 (Mejor para Torvela)"), frVivos, true);
  op1024_ = ui::Opcion("op1024", QStringLiteral("1024x768"), frVivos);
  auto* marco = new QVBoxLayout(frVivos);
  marco->addWidget(label8);
  marco->addWidget(op800_);
  marco->addWidget(op1024_);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Exit"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmCambiaResolucion::cmdAceptar_Click);
  // This button only closes the window; a mode already accepted stays in force.
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(frVivos);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdExit);
  raiz->addLayout(botones);
}

void frmCambiaResolucion::cmdAceptar_Click() {
  anterior_ = pantalla::monitor().modoActual();
  const pantalla::Modo objetivo = op800_->isChecked() ? pantalla::Modo{800, 600} : pantalla::Modo{1024, 768};
  // Only width and height are compared. From 1280x1024 with op800_ checked, 1280 differs from 800,
  // so the switch goes ahead and a No returns to 1280x1024; from 800x600 the user is just told and
  // no question follows.
  if (anterior_.ancho == objetivo.ancho && anterior_.alto == objetivo.alto) {
    dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("Ya tiene esa configuración de pantalla"),
                             dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return;
  }
  CambiaResolucionPantalla(objetivo.ancho, objetivo.alto);
  if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("¿Desea mantener esta resolución?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::No)
    CambiaResolucionPantalla(anterior_.ancho, anterior_.alto);
}

void frmCambiaResolucion::CambiaResolucionPantalla(int ancho, int alto) {
  pantalla::Monitor& m = pantalla::monitor();
  // Without a list of modes no change is attempted. The return to the earlier size passes through
  // this same test.
  if (!m.listaModos()) {
    dlg::dialogos().mensaje({g::tituloAplicacion,
                             QStringLiteral("No ha sido posible cambiar el tamaño de su pantalla automaticamente."),
                             dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return;
  }
  if (m.cambiaModo({ancho, alto}) == pantalla::CambioModo::Reiniciar)
    dlg::dialogos().mensaje({g::tituloAplicacion,
                             QStringLiteral("Debe reiniciar el equipo para que los cambios surgan efecto"),
                             dlg::Botones::SiNo, dlg::Icono::Informacion});
}
