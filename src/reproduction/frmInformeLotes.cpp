/*
 * Shows the report of the current lot in a full or an abbreviated form. One viewer class serves
 * both, with abreviado_ choosing the variant, and a small dialog offers the choice. The dialog
 * copies the lot's header from the open lots window into propiedades and then shows the viewer,
 * which generates the report on its first show.
 */
#include "reproduction/frmInformeLotes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "reproduction/frmLotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

frmInformeLotes::frmInformeLotes(bool abreviado, QWidget* padre) : VisorInforme(padre), abreviado_(abreviado) {
  setObjectName(abreviado ? QStringLiteral("frmInformeLotesAbreviado") : QStringLiteral("frmInformeLotes"));
  // The dialog below creates its viewers with no parent, so this is what frees them on closing.
  // They must not be used after the modal call.
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(abreviado ? QStringLiteral("Informe") : QStringLiteral("Ficha Individual"));
}

void frmInformeLotes::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  VisorInforme::showEvent(e);
}

void frmInformeLotes::Carga() {
  cargado_ = true;
  BorraVacasSinFicha(core::bd());
  muestra(GeneraInformeLotes(core::bd(), propiedades, abreviado_));
  setWindowTitle(g::tituloAplicacion);
}

frmOpcionInformeLotes::frmOpcionInformeLotes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmOpcionInformeLotes"));
  auto* raiz = new QVBoxLayout(this);
  auto* completa = ui::Boton("cmdFichaCompleta", QStringLiteral("Ficha Completa"), this);
  auto* abreviada = ui::Boton("cmdFichaAbreviada", QStringLiteral("Ficha Abreviada"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(completa, &QPushButton::clicked, this, &frmOpcionInformeLotes::cmdFichaCompleta_Click);
  connect(abreviada, &QPushButton::clicked, this, &frmOpcionInformeLotes::cmdFichaAbreviada_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  raiz->addStretch(1);
  raiz->addWidget(completa);
  raiz->addWidget(abreviada);
  raiz->addWidget(salir);
  raiz->addStretch(1);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

CabeceraInformeLotes frmOpcionInformeLotes::LeeLotes() {
  CabeceraInformeLotes c;
  auto* l = forms::busca<frmLotes>(QStringLiteral("frmLotes"));
  // With no lots window, or no lot in it, the caller receives a default header and still opens the
  // report.
  if (!l || !l->hayLote()) return c;
  auto texto = [&](const char* campo) { return core::TextoDeValor(l->campoLote(QString::fromLatin1(campo))); };
  c.idLote = l->campoLote(QStringLiteral("A_Lotes")).toInt();
  c.Semental = texto("Nombre");
  c.CGSemental = texto("CodGen");
  c.FechaInicio = texto("FechaInicio");
  c.FechaFin = texto("FechaFin");
  // The cow count and the location are taken from the window's labels, as displayed. The pointers
  // are used directly, so frmLotes must keep labels with these object names.
  c.NumVacas = l->findChild<QLabel*>(QStringLiteral("lblNumVaca"))->text();
  c.ubicacion = l->findChild<QLabel*>(QStringLiteral("lblUbicacion"))->text();
  // Code and name are joined by a space: "ABC" and "LUNA" give "ABC LUNA", and two empty texts
  // give a single space.
  c.padre = texto("CodGenP") + QLatin1Char(' ') + texto("NombreP");
  c.madre = texto("CodGenM") + QLatin1Char(' ') + texto("NombreM");
  return c;
}

void frmOpcionInformeLotes::cmdFichaCompleta_Click() {
  auto* v = new frmInformeLotes;
  // Must come before the modal call, because the first show already reads propiedades.
  v->propiedades = LeeLotes();
  forms::muestraModal(v);
}

void frmOpcionInformeLotes::cmdFichaAbreviada_Click() {
  auto* v = new frmInformeLotesAbreviado;
  v->propiedades = LeeLotes();
  forms::muestraModal(v);
}

}  // namespace reproduction
