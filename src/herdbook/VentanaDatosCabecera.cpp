// The header data typed before a document: who signs, the herd, the buyer,
// the farm, the place and the date.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/VentanasGL.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace controles;

// DatosCabecera (GL3) -------------------------------------------------------------------

namespace {
// Ties a box to the text it fills. The member pointer lets Form_Load recognise a field by its
// destination and lets aceptar store it through this, with no list of names repeated in either.
struct CampoCabecera {
  const char* control;
  const char* etiqueta;
  int maximo;
  QString DatosDocumento::*destino;
};
// The document's header fields, less the capacity where the profile asks for
// none, each box as long as the profile allows.
QVector<CampoCabecera> camposDe(const Perfil& p);
// The order of the entries is both the order of the rows on screen and the tab order. The control
// names matter as well: boxes are found again by them, and "cmbOrden" makes the constructor build
// a combo instead of a text box.
QVector<CampoCabecera> camposDocumento(const Perfil& p) {
  switch (p.documento) {
    case Documento::GL3:
    case Documento::SOL3:
      return {{"txtNombre", "Nombre", 0, &DatosDocumento::ganadero},
              {"cmbOrden", "Como", 0, &DatosDocumento::Propietario},
              {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
              {"txtGanaderia", "Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtCiudad", "Ciudad", 0, &DatosDocumento::ciudad}};
    case Documento::GL5:
      return {{"txtNombre", "Nombre", 0, &DatosDocumento::ganadero},
              {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
              {"txtGanaderia", "Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtSiglaCompradora", "Sigla Compradora", 3, &DatosDocumento::siglaCompradora},
              {"txtNombreComprador", "Nombre Comprador", 0, &DatosDocumento::nombreComprador},
              {"txtGanaderiaCompradora", "Ganadería Compradora", 0, &DatosDocumento::ganaderiaCompradora},
              {"txtCiudad", "Ciudad", 0, &DatosDocumento::ciudad}};
    case Documento::SOL4:
      return {{"txtGandero", "Nombre del Ganadero", 0, &DatosDocumento::ganadero},
              {"txtPropietario", "Como", 0, &DatosDocumento::tipo},
              {"txtGanaderia", "Nombre de la Ganadería", 0, &DatosDocumento::ganaderia},
              {"txtSigla", "Sigla", 0, &DatosDocumento::sigla},
              {"txtCiudad", "Expedido en", 0, &DatosDocumento::ciudad}};
    case Documento::GL1: {
      QVector<CampoCabecera> c = {{"txtNombre", "Nombre", 30, &DatosDocumento::ganadero},
                                  {"cmbOrden", "Como", 0, &DatosDocumento::Propietario},
                                  {"txtGanaderia", "Ganadería", 30, &DatosDocumento::ganaderia},
                                  {"txtSigla", "Sigla", 3, &DatosDocumento::sigla},
                                  {"txtNombrefinca", "Nombre de la Finca", 30, &DatosDocumento::Finca},
                                  {"txtMunicipioFinca", "Municipio Finca", 30, &DatosDocumento::Localidad},
                                  {"txtProvinciaFinca", "Provincia Finca", 30, &DatosDocumento::Provincia},
                                  {"txtCiudad", "Ciudad", 30, &DatosDocumento::ciudad}};
      if (p.telefonosEnCabecera)
        c << CampoCabecera{"txtTelefonoCasa", "Teléf. Casa", 30, &DatosDocumento::TelefonoCasa}
          << CampoCabecera{"txtTelefonoFinca", "Teléf. Finca", 30, &DatosDocumento::TelefonoFinca};
      return c;
    }
    default:
      return {};
  }
}
// The constructor, Form_Load and aceptar each ask for this list again with the same profile, so it
// must give the same fields each time: aceptar uses the boxes without checking that they exist.
QVector<CampoCabecera> camposDe(const Perfil& p) {
  QVector<CampoCabecera> c;
  for (CampoCabecera campo : camposDocumento(p)) {
    // The capacity is told by its destination and not by its control, since it is the combo
    // cmbOrden in GL1, GL3 and SOL3 but the text box txtPropietario in SOL4.
    const bool capacidad = campo.destino == &DatosDocumento::Propietario || campo.destino == &DatosDocumento::tipo;
    if (capacidad && !p.capacidadEnCabecera) continue;
    // One maximum replaces all the separate ones. The agrupación's SOL4 sets 50, so its sigla goes
    // from 0 to 50; with the capacity dropped, four fields remain of five.
    if (p.maximoCabecera > 0) campo.maximo = p.maximoCabecera;
    c << campo;
  }
  return c;
}
}  // namespace

DatosCabecera::DatosCabecera(const Perfil& p, QWidget* padre) : VentanaGL(p.cabecera, &p, padre) {
  enterComoTab();
  auto* g = new QGridLayout;
  int f = 0;
  QList<QWidget*> orden;
  for (const CampoCabecera& c : camposDe(p)) {
    QWidget* w = nullptr;
    // Wrapped in QByteArray to compare the characters; two plain const char* would compare
    // addresses.
    if (QByteArray(c.control) == "cmbOrden") {
      cmbOrden_ = new QComboBox(this);
      cmbOrden_->setObjectName(QStringLiteral("cmbOrden"));
      cmbOrden_->addItems({QStringLiteral("Propietario"), QStringLiteral("Representante")});
      w = cmbOrden_;
    } else {
      w = ui::Caja(c.control, c.maximo, this);
    }
    g->addWidget(etiqueta(this, txt(c.etiqueta)), f, 0);
    g->addWidget(w, f++, 1);
    orden << w;
  }
  const bool sol4 = p.documento == Documento::SOL4;
  // SOL4 has its own control names for the date and the exit button, and shares cmdAceptar with
  // GL1.
  dtaFecha_ = SelectorFecha(this, sol4 ? "ccExpedicion" : "dtaFecha");
  g->addWidget(etiqueta(this, sol4 ? txt("Fecha de Expedición") : QStringLiteral("Fecha ")), f, 0);
  g->addWidget(dtaFecha_, f++, 1);
  orden << dtaFecha_;
  auto* aceptar =
      ui::Boton(p.documento == Documento::GL1 || sol4 ? "cmdAceptar" : "btnAceptar", QStringLiteral("Aceptar"), this);
  auto* salir = ui::Boton(sol4 ? "btnSalir" : "cmdExit", txt(p.textoSalir), this);
  orden << aceptar << salir;
  Formulario(this, g, {aceptar, salir});
  ui::OrdenTabulacion(orden);
  connect(aceptar, &QPushButton::clicked, this, &DatosCabecera::aceptar);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
}

// Null when there is no text box of that name, as happens with the combo.
QLineEdit* DatosCabecera::caja(const char* nombre) const { return findChild<QLineEdit*>(QString::fromLatin1(nombre)); }

void DatosCabecera::Form_Load() {
  // Index -1 leaves the combo with nothing chosen, which aceptar later stores as an empty text.
  if (perfil_->cabeceraVacia) {
    if (cmbOrden_) cmbOrden_->setCurrentIndex(-1);
    return;
  }
  const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
  if (!gan.existe) {
    if (cmbOrden_) cmbOrden_->setCurrentIndex(-1);
    return;
  }
  const QString capacidad = TextoCapacidad(gan.tipoRepresentante, perfil_->capacidad);
  for (const CampoCabecera& c : camposDe(*perfil_)) {
    QLineEdit* e = caja(c.control);
    // Skips the combo, which is set after the loop.
    if (!e) continue;
    if (c.destino == &DatosDocumento::sigla)
      e->setText(gan.sigla);
    else if (c.destino == &DatosDocumento::ganadero)
      e->setText(gan.representante);
    else if (c.destino == &DatosDocumento::ganaderia)
      e->setText(gan.nombre);
    else if (c.destino == &DatosDocumento::tipo)
      e->setText(capacidad);
  }
  // Relies on the order in which the constructor added the items. Any text but "Propietario", an
  // empty one included, selects Representante.
  if (cmbOrden_) cmbOrden_->setCurrentIndex(capacidad == QLatin1String("Propietario") ? 0 : 1);
  // Only GL1 has these farm boxes, so they can be used here without a null check. The place of
  // signing starts as the farm's locality.
  if (perfil_->documento == Documento::GL1) {
    const DatosFinca finca = PrimeraFinca(g::idGanaderia);
    caja("txtNombrefinca")->setText(finca.nombre);
    caja("txtMunicipioFinca")->setText(finca.localidad);
    caja("txtProvinciaFinca")->setText(finca.provincia);
    caja("txtCiudad")->setText(finca.localidad);
  }
}

void DatosCabecera::aceptar() {
  if (!dtaFecha_->date().isValid()) return core::MuestraInformacion(QStringLiteral("La fecha no es correcta"));
  // A sale's date becomes the animals' exit date: it is checked as one.
  const QString motivo = FechaVentaImposible(*perfil_, dtaFecha_->date(), QDate::currentDate());
  // Nothing has been stored yet, so the user can correct the date and accept again.
  if (!motivo.isEmpty()) {
    core::MuestraInformacion(motivo);
    dtaFecha_->setFocus();
    return;
  }
  // Copies the boxes into the window's own document fields, before the next window is opened.
  for (const CampoCabecera& c : camposDe(*perfil_)) {
    if (QByteArray(c.control) == "cmbOrden")
      this->*c.destino = cmbOrden_->currentIndex() < 0 ? QString() : cmbOrden_->currentText();
    else
      this->*c.destino = caja(c.control)->text();
  }
  fecha = dtaFecha_->date();
  // GL3 still has its animals to choose, so it goes on to the selection; the others go straight to
  // the viewer.
  switch (perfil_->documento) {
    case Documento::GL3:
      abreSiguiente(perfil_->seleccion, QStringLiteral("GL3"));
      return accept();
    case Documento::GL1:
      abreSiguiente(perfil_->visor, QStringLiteral("Documento GL1"));
      // A header that stays open lets the user change it and show the
      // document again; the others go back to the lot chooser.
      if (!perfil_->cabeceraQuedaAbierta) accept();
      return;
    // GL5, SOL3 and SOL4 come here; the title is built from the profile's name, for example
    // "Documento GL5".
    default:
      abreSiguiente(perfil_->visor, QStringLiteral("Documento ") + txt(perfil_->nombre));
      return accept();
  }
}

}  // namespace herdbook
