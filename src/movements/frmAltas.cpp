/*
 * A small menu with one button for each way of entering animals. Every option goes through abre,
 * which creates the target window by name, shows it modally and then closes the menu, so the menu
 * serves for one choice at a time.
 */
#include "movements/frmAltas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Formularios.h"
#include "ui/Apariencia.h"

frmAltas::frmAltas(QWidget* padre) : VentanaMovimiento("frmAltas", padre) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(etiqueta({}, "imgLogo"));
  cabecera->addStretch();
  cabecera->addWidget(cmdSalir, 0, Qt::AlignTop);

  auto* opciones = new QGridLayout;
  // One row per option: object name, label and slot. Adding an option means a row here and its
  // slot; the loop places it on the next grid line.
  const struct {
    const char* boton;
    const char* texto;
    void (frmAltas::*accion)();
  } filas[] = {{"btnCompra", "Compra", &frmAltas::btnCompra_Click},
               {"btnPartos", "Paridera", &frmAltas::btnPartos_Click},
               {"btnAltas", "Alta General", &frmAltas::btnAltas_Click},
               {"btnTraslado", "Alta Traslado", &frmAltas::btnTraslado_Click}};
  int i = 0;
  for (const auto& f : filas) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(f.boton));
    b->setFixedSize(34, 34);
    // Buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
    b->setAutoDefault(false);
    auto* l = etiqueta(QString::fromUtf8(f.texto));
    QFont fuente(QStringLiteral("Arial"), 18, QFont::Bold);
    l->setFont(fuente);
    l->setStyleSheet(QStringLiteral("color: rgb(18, 69, 23);"));
    opciones->addWidget(b, i, 0);
    opciones->addWidget(l, i, 1);
    connect(b, &QPushButton::clicked, this, f.accion);
    ++i;
  }
  opciones->setColumnStretch(1, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(opciones);
  raiz->addStretch();
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAltas::Form_Load() {
  ui::SecuenciaCarga(this);
  ui::CentraFormulario(this);
}

// The property is set before the window is shown, so that its loading can already read it; a null
// `propiedad` sets none. When the window can't be created the user is told with the option's name.
// The menu closes in both cases.
void frmAltas::abre(const char* ventana, const QString& opcion, const char* propiedad, bool valor) {
  QWidget* w = forms::crea(QString::fromLatin1(ventana));
  if (w) {
    if (propiedad) w->setProperty(propiedad, valor);
    forms::muestraModal(w);
  } else {
    forms::noDisponible(opcion);
  }
  accept();
}

void frmAltas::btnCompra_Click() { abre("frmAnadirCompra", QStringLiteral("Compra")); }
void frmAltas::btnPartos_Click() { abre("frmAnadirPartos", QStringLiteral("Paridera")); }
void frmAltas::btnAltas_Click() { abre("frmAltaEjemplar", QStringLiteral("Alta General"), "editar", false); }
void frmAltas::btnTraslado_Click() { abre("frmAnadirTraslado", QStringLiteral("Alta Traslado"), "TrasladoBaja", false); }
