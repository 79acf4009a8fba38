/*
 * Collects a name, remarks and a date for a report definition and stores them with the layout
 * choices the opener placed in the public members. The opener sets those members, calls carga and,
 * after acceptance, can read the key from idInforme. WA_DeleteOnClose is not set, so the object is
 * still there to be read once closed.
 */
#include "genealogy/frmGuardarInformeGenealogicos.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/DefinicionDatosGen.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

using namespace genealogy::datosgen;

frmGuardarInformeGenealogicos::frmGuardarInformeGenealogicos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGuardarInformeGenealogicos"));
  auto* f = new QFormLayout(this);
  txtNombre = ui::Caja("txtNombre", 50);
  txtObservaciones = new QTextEdit;
  txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones->setAcceptRichText(false);
  dtFecha = new ui::CajaFecha(QDate::currentDate());
  dtFecha->setObjectName(QStringLiteral("dtFecha"));
  dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtFecha->setCalendarPopup(true);
  f->addRow(QStringLiteral("Nombre"), txtNombre);
  f->addRow(QStringLiteral("Observaciones"), txtObservaciones);
  f->addRow(QStringLiteral("Fecha de Creación"), dtFecha);
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  b->addWidget(btnAceptar);
  b->addWidget(cmdExit);
  f->addRow(b);
  connect(btnAceptar, &QPushButton::clicked, this, &frmGuardarInformeGenealogicos::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Divisores{2, 2});
}

void frmGuardarInformeGenealogicos::carga() {
  // The definition being designed is not read from the database: its boxes stay blank and the date
  // stays today's.
  if (idInforme == kDefinicionEnCurso) return;
  const DefinicionDatosGen d = DefinicionDatosGen::carga(core::bd(), idInforme);
  txtNombre->setText(d.nombre);
  // A definition that is not found leaves today's date in place.
  if (d.existe) dtFecha->ponFecha(d.fechacreacion);
}

void frmGuardarInformeGenealogicos::btnAceptar_Click() {
  DefinicionDatosGen d;
  d.id = idInforme;
  d.nombre = txtNombre->text();
  d.observaciones = txtObservaciones->toPlainText();
  d.orden = orden;
  d.cuartilla = Cuartilla;
  d.vertical = Vertical;
  d.siete = Siete;
  d.fechacreacion = dtFecha->fecha();
  // After an error the dialog stays open with what was typed, and idInforme keeps its old value.
  try {
    d.guarda(core::bd());
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido guardar el informe: ") + e.mensaje());
    return;
  }
  // guarda may give the definition another key, so it is copied back before accept lets the opener
  // go on.
  idInforme = d.id;
  accept();
}
