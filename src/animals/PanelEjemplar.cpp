/*
 * Builds two framed panels of text labels, one with an animal's own data and one with its parents
 * and grandsires, and fills them from a DatosFicha. Each constructor creates its labels through
 * valor(), which files them by name in the panel's hash; the later show and clear methods reach
 * them by that name alone. Nothing is read from storage here, so the caller passes the record in.
 * The family panel is filled in three separate steps (parents, grandsires with colours, notes),
 * and a null record passed to the last two blanks what they own.
 */
#include "animals/PanelEjemplar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "animals/ControlesFicha.h"
#include "ui/Constructores.h"

namespace animals {

using namespace ficha;

namespace {

// Creates a value label and registers it under its name. The hash holds plain pointers; the label
// gets its owner when the caller adds it to a layout installed on the panel.
QLabel* valor(QHash<QString, QLabel*>& etiquetas, const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromUtf8(nombre));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // a long value does not widen the card: it is cut only when the window is short of room
  l->setMinimumWidth(40);
  etiquetas.insert(QString::fromUtf8(nombre), l);
  return l;
}

}  // namespace

PanelDatosEjemplar::PanelDatosEjemplar(QWidget* padre) : QGroupBox(QStringLiteral("Datos del ejemplar"), padre) {
  setObjectName(QStringLiteral("fraDatos"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  // Puts a title at column c and its value at c + 1, with ancho counting the columns the value
  // takes. For example, fila(1, 0, ..., 3) has its title in column 0 and its value across columns
  // 1 to 3.
  auto fila = [&](int f, int c, const QString& t, QWidget* w, int ancho = 1) {
    g->addWidget(titulo(t), f, c);
    g->addWidget(w, f, c + 1, 1, ancho);
  };
  auto* cg = valor(etiquetas_, "lblSigla");
  cg->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(cg, 0, 0, 1, 2);
  g->addWidget(valor(etiquetas_, "lblNumeroId"), 0, 2, 1, 2);
  fila(1, 0, QStringLiteral("Nombre"), valor(etiquetas_, "lblNombre"), 3);
  fila(2, 0, QStringLiteral("F.Nac."), valor(etiquetas_, "lblNacimiento"));
  fila(2, 2, QStringLiteral("Edad"), valor(etiquetas_, "lblEdad"));
  fila(3, 0, QStringLiteral("Crotal"), valor(etiquetas_, "lblCrotal"));
  fila(3, 2, QStringLiteral("Raza"), valor(etiquetas_, "lblRaza"));
  auto* pelos = new QHBoxLayout;
  pelos->setSpacing(2);
  for (int k = 1; k <= 7; ++k) {
    // The temporary byte array lives until the end of this statement, which is long enough because
    // valor() builds its own strings from the pointer.
    auto* p = valor(etiquetas_, QStringLiteral("lblR%1").arg(k).toUtf8().constData());
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    // Replaces the minimum of 40 set in valor(), so the seven boxes fit side by side in one row.
    p->setMinimumWidth(24);
    p->setAlignment(Qt::AlignCenter);
    pelos->addWidget(p);
  }
  pelos->addStretch(1);
  g->addWidget(titulo(QStringLiteral("Pelo")), 4, 0);
  g->addLayout(pelos, 4, 1, 1, 3);
  auto* resenas = valor(etiquetas_, "lblResenas");
  resenas->setWordWrap(true);
  g->addWidget(resenas, 5, 1, 1, 3);
  fila(6, 0, QStringLiteral("Cod. Explotación"), valor(etiquetas_, "lblCodExplotacion"));
  // Kept in a member because a title is not in the hash, and colocaEstrecho() has to move it
  // together with its value.
  tituloExpAntiguo_ = titulo(QStringLiteral("Exp. Torvela Antiguo"));
  g->addWidget(tituloExpAntiguo_, 6, 2);
  g->addWidget(valor(etiquetas_, "lblExpAntiguo"), 6, 3);
  fila(7, 0, QStringLiteral("Explotación"), valor(etiquetas_, "lblExplotacion"), 3);
  fila(8, 0, QStringLiteral("Causa Baja"), valor(etiquetas_, "lblCausaBaja"), 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
}

// Can be called repeatedly in either direction. The narrow position is row 9, just below the last
// row the constructor uses, so no other cell has to move. The cast holds because the constructor
// installs a QGridLayout on this panel.
void PanelDatosEjemplar::colocaEstrecho(bool estrecho) {
  auto* g = static_cast<QGridLayout*>(layout());
  QLabel* valorAntiguo = etiqueta("lblExpAntiguo");
  // Both labels leave their old cells before they are added again, so that each occupies one place
  // in the grid.
  g->removeWidget(tituloExpAntiguo_);
  g->removeWidget(valorAntiguo);
  if (estrecho) {
    g->addWidget(tituloExpAntiguo_, 9, 0, 1, 2);
    g->addWidget(valorAntiguo, 9, 2, 1, 2);
  } else {
    g->addWidget(tituloExpAntiguo_, 6, 2);
    g->addWidget(valorAntiguo, 6, 3);
  }
}

// Gives nullptr for a name the constructor did not register. The methods below use the result
// without checking it, so a label renamed there must be renamed in them too.
QLabel* PanelDatosEjemplar::etiqueta(const char* nombre) const { return etiquetas_.value(QString::fromUtf8(nombre)); }

void PanelDatosEjemplar::muestra(const DatosFicha& d) {
  auto pon = [this](const char* n, const QString& t) { etiqueta(n)->setText(t); };
  pon("lblNombre", d.nombre);
  pon("lblCrotal", d.crotal);
  pon("lblNacimiento", d.nacimiento);
  pon("lblSigla", d.sigla);
  pon("lblEdad", d.edad);
  pon("lblRaza", d.raza);
  pon("lblNumeroId", d.numeroId);
  pon("lblCausaBaja", d.causaBaja);
  pon("lblCodExplotacion", d.codExplotacion);
  pon("lblExplotacion", d.explotacion);
  pon("lblExpAntiguo", d.expAntiguo);
  // The hair fields count from 0 and the labels from 1: pelos 0 goes to lblR1 and pelos 6 to
  // lblR7.
  for (int k = 0; k < 7; ++k) etiquetas_.value(QStringLiteral("lblR%1").arg(k + 1))->setText(d.pelos.value(k));
  pon("lblResenas", d.resenas);
}

// Covers the same labels that muestra() fills; a label added to one belongs in the other, or text
// from the previous animal would stay on the card.
void PanelDatosEjemplar::limpia() {
  for (const char* e : {"lblSigla", "lblEdad", "lblRaza", "lblNombre", "lblNacimiento", "lblCrotal", "lblResenas",
                        "lblNumeroId", "lblCausaBaja", "lblCodExplotacion", "lblExplotacion", "lblExpAntiguo"})
    etiqueta(e)->clear();
  for (int k = 1; k <= 7; ++k) etiquetas_.value(QStringLiteral("lblR%1").arg(k))->clear();
}

PanelGenealogia::PanelGenealogia(QWidget* padre) : QGroupBox(QStringLiteral("Genealogía"), padre) {
  setObjectName(QStringLiteral("fraGenealogia"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  struct A {
    const char* titulo;
    const char* boton;
    const char* codigo;
    const char* nombre;
    const char* notas;
  };
  // The order of these entries is also the index into btnAntepasado, and muestraAntepasados()
  // relies on it: 0 father, 1 mother, 2 paternal grandsire, 3 maternal grandsire.
  const A filas[] = {{"Padre", "btnPadre", "lblSiglaP", "lblNombreP", "lblNotasP"},
                     {"Madre", "btnMadre", "lblSiglaM", "lblNombreM", "lblNotasM"},
                     {"Abuelo Pat.", "btnAP", "lblSigAbuPat", "lblNomAbuPat", "lblNotasAP"},
                     {"Abuelo Mat.", "btnAM", "lblSigAbuMat", "lblNomAbuMat", "lblNotasAM"}};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(titulo(QString::fromUtf8(filas[i].titulo)), i, 0);
    auto* b = ui::Boton(filas[i].boton, QStringLiteral("..."));
    b->setMinimumWidth(36);
    b->setMaximumWidth(36);
    btnAntepasado[i] = b;
    g->addWidget(b, i, 1);
    auto* codigo = valor(etiquetas_, filas[i].codigo);
    codigo->setMinimumWidth(90);
    g->addWidget(codigo, i, 2);
    g->addWidget(valor(etiquetas_, filas[i].nombre), i, 3);
    g->addWidget(valor(etiquetas_, filas[i].notas), i, 4);
  }
  cmdEjemplarOriginal = ui::Boton("cmdEjemplarOriginal", QStringLiteral("..."));
  cmdEjemplarOriginal->setMinimumWidth(36);
  cmdEjemplarOriginal->setMaximumWidth(36);
  g->addWidget(cmdEjemplarOriginal, 4, 1);
  g->addWidget(new QLabel(QStringLiteral("Volver al Ejemplar Original")), 4, 2, 1, 3);
  g->setColumnStretch(3, 2);
  g->setColumnStretch(4, 1);
}

QLabel* PanelGenealogia::etiqueta(const char* nombre) const { return etiquetas_.value(QString::fromUtf8(nombre)); }

// Writes the parents' texts whether or not they exist; their colour comes from
// muestraAntepasados() and their notes from muestraNotas().
void PanelGenealogia::muestraPadres(const DatosFicha& d) {
  etiqueta("lblSiglaM")->setText(d.madre.codigo);
  etiqueta("lblNombreM")->setText(d.madre.nombre);
  etiqueta("lblSiglaP")->setText(d.padre.codigo);
  etiqueta("lblNombreP")->setText(d.padre.nombre);
}

void PanelGenealogia::muestraAntepasados(const DatosFicha* d) {
  // red when they live in another herd
  auto colorea = [this](const Antepasado* a, std::initializer_list<const char*> etiquetas, QPushButton* boton) {
    // An empty style sheet removes the red left by an earlier animal, so the style is set in both
    // cases. A null ancestor, or one that does not exist, takes this plain style.
    const QString estilo = a && a->existe && a->otraGanaderia ? QStringLiteral("color: rgb(255, 0, 0);") : QString();
    for (const char* e : etiquetas) etiqueta(e)->setStyleSheet(estilo);
    boton->setStyleSheet(estilo);
  };
  const bool hay = d != nullptr;
  colorea(hay ? &d->padre : nullptr, {"lblSiglaP", "lblNombreP", "lblNotasP"}, btnAntepasado[0]);
  colorea(hay ? &d->madre : nullptr, {"lblSiglaM", "lblNombreM", "lblNotasM"}, btnAntepasado[1]);
  colorea(hay ? &d->abueloPaterno : nullptr, {"lblSigAbuPat", "lblNomAbuPat", "lblNotasAP"}, btnAntepasado[2]);
  colorea(hay ? &d->abueloMaterno : nullptr, {"lblSigAbuMat", "lblNomAbuMat", "lblNotasAM"}, btnAntepasado[3]);
  // Cleared before the checks below, so a missing grandsire, or a null record, leaves no text from
  // the animal shown before.
  for (const char* e : {"lblSigAbuPat", "lblNomAbuPat", "lblSigAbuMat", "lblNomAbuMat"}) etiqueta(e)->clear();
  if (hay) {
    // Both conditions are needed to show a grandsire: an id above 0 and an existing record.
    if (d->abueloPaterno.id > 0 && d->abueloPaterno.existe) {
      etiqueta("lblSigAbuPat")->setText(d->abueloPaterno.codigo);
      etiqueta("lblNomAbuPat")->setText(d->abueloPaterno.nombre);
    }
    if (d->abueloMaterno.id > 0 && d->abueloMaterno.existe) {
      etiqueta("lblSigAbuMat")->setText(d->abueloMaterno.codigo);
      etiqueta("lblNomAbuMat")->setText(d->abueloMaterno.nombre);
    }
  }
}

// A grandsire's notes depend on the parent between him and the animal, not on his own existe flag:
// without a father, lblNotasP and lblNotasAP are both blank.
void PanelGenealogia::muestraNotas(const DatosFicha* d) {
  const bool hay = d != nullptr;
  etiqueta("lblNotasP")->setText(hay && d->padre.existe ? d->padre.notas : QString());
  etiqueta("lblNotasAP")->setText(hay && d->padre.existe ? d->abueloPaterno.notas : QString());
  etiqueta("lblNotasM")->setText(hay && d->madre.existe ? d->madre.notas : QString());
  etiqueta("lblNotasAM")->setText(hay && d->madre.existe ? d->abueloMaterno.notas : QString());
}

// Leaves the grandsires' codes and names and the red colour alone; muestraAntepasados(nullptr)
// clears those.
void PanelGenealogia::limpia() {
  for (const char* e :
       {"lblSiglaP", "lblNombreP", "lblSiglaM", "lblNombreM", "lblNotasP", "lblNotasM", "lblNotasAP", "lblNotasAM"})
    etiqueta(e)->clear();
}

}  // namespace animals
