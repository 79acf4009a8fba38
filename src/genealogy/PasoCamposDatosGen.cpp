/*
 * Builds the field-choosing panel as a group box with two lists and a column of arrows between
 * them, and hands back pointers to its parts. No signals are connected here, so moving fields
 * between the lists is left to the caller.
 */
#include "genealogy/PasoCamposDatosGen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Constructores.h"

namespace genealogy::datosgen {

namespace {

QListWidget* lista(const char* nombre) {
  auto* l = new QListWidget;
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

}  // namespace

// The layout has no parent yet; the caller must add it to another layout. Equal stretches above
// and below keep the arrows centred.
QVBoxLayout* columnaFlechas(QPushButton* derecha, QPushButton* izquierda) {
  auto* v = new QVBoxLayout;
  v->addStretch(1);
  v->addWidget(derecha);
  v->addWidget(izquierda);
  v->addStretch(1);
  return v;
}

PasoCampos construyePasoCampos(const QStringList& ofrecidos) {
  PasoCampos p;
  p.marco = new QGroupBox(QStringLiteral("Paso 1. Definir los campos a Visualizar y los ordenes"));
  // Being the layout of marco, the grid makes each widget added to it a child of marco, which
  // itself has no parent until the caller places it.
  p.rejilla = new QGridLayout(p.marco);
  p.rejilla->addWidget(new QLabel(QStringLiteral("Datos genealogicos que contendra el informe")), 0, 0, 1, 3);
  p.origen = lista("lstCamposOrigen");
  p.origen->addItems(ofrecidos);
  p.destino = lista("lstCamposDestino");
  p.derecha = ui::Boton("cmdCampoDerecha", QStringLiteral("-->>"));
  p.izquierda = ui::Boton("cmdCampoIzquierda", QStringLiteral("<<--"));
  p.rejilla->addWidget(p.origen, 1, 0);
  p.rejilla->addLayout(columnaFlechas(p.derecha, p.izquierda), 1, 1);
  p.rejilla->addWidget(p.destino, 1, 2);
  return p;
}

}  // namespace genealogy::datosgen
