#include "animals/PanelFiltrosFichas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "animals/ControlesFicha.h"

namespace animals {

using namespace ficha;

// Creates the controls and their layout but loads only the fixed lists; catalogue contents wait
// for restablece(). cmbSigla and cmbOrdenar are created here without being added to this panel's
// layout.
PanelFiltrosFichas::PanelFiltrosFichas(QWidget* padre) : QWidget(padre) {
  // shown in the card's search row
  cmbSigla = combo("cmbSigla", 70);
  cmbOrdenar = combo("cmbOrdenar", 130);
  cmbOrdenar->addItems(TextosOrden());
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  // state, sex, destino, guarismos and characteristics
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"));
  filtros->setObjectName(QStringLiteral("fraFiltros"));
  auto* g = new QGridLayout(filtros);
  g->setContentsMargins(6, 4, 6, 4);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(3);
  cmbMostrar = combo("cmbMostrar", 80);
  cmbMostrar->addItems({QStringLiteral("Altas"), QStringLiteral("Bajas"), QStringLiteral("Todos")});
  cmbSexo = combo("cmbSexo", 80);
  cmbSexo->addItems({QStringLiteral("Ambos"), QStringLiteral("Hembras"), QStringLiteral("Machos")});
  cmbDestino = combo("cmbDestino", 120);
  cmbGmo = combo("cmbGmo", 64);
  cmbGmo2 = combo("cmbGmo2", 64);
  g->addWidget(titulo(QStringLiteral("Estado")), 0, 0);
  g->addWidget(cmbMostrar, 0, 1);
  g->addWidget(titulo(QStringLiteral("Sexo")), 0, 2);
  g->addWidget(cmbSexo, 0, 3);
  g->addWidget(titulo(QStringLiteral("Destino")), 0, 4);
  g->addWidget(cmbDestino, 0, 5);
  auto* gmo = new QGroupBox(QStringLiteral("Gmo."));
  auto* hg = new QHBoxLayout(gmo);
  hg->setContentsMargins(4, 0, 4, 2);
  hg->addWidget(new QLabel(QStringLiteral("Ini:")));
  hg->addWidget(cmbGmo);
  hg->addWidget(new QLabel(QStringLiteral("Fin")));
  hg->addWidget(cmbGmo2);
  // Spans rows 0 and 1, so the framed pair of combos does not make the first row taller on its
  // own.
  g->addWidget(gmo, 0, 6, 2, 1);
  cmbApartado = combo("cmbApartado", 120);
  cmbSubapartado = combo("cmbSubapartado", 110);
  cmbTipoCaracteristica = combo("cmbTipoCaracteristica", 110);
  auto* car = new QLabel(QStringLiteral("Características"));
  car->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(car, 1, 0, 1, 2);
  g->addWidget(titulo(QStringLiteral("Apartado")), 2, 0);
  g->addWidget(cmbApartado, 2, 1);
  g->addWidget(titulo(QStringLiteral("SubApartado")), 2, 2);
  g->addWidget(cmbSubapartado, 2, 3);
  g->addWidget(titulo(QStringLiteral("Característcas")), 2, 4);
  g->addWidget(cmbTipoCaracteristica, 2, 5);
  // Columns 1, 3 and 5 hold the combos, so spare width goes to them and not to the titles.
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
  v->addWidget(filtros);

  auto* fila = new QGridLayout;
  fila->setObjectName(QStringLiteral("filaGrupos"));
  fila->setHorizontalSpacing(4);
  fila->setVerticalSpacing(4);
  // scores
  auto* punt = new QGroupBox(QStringLiteral("Puntuaciones"));
  punt->setObjectName(QStringLiteral("fraPuntuaciones"));
  auto* gp = new QGridLayout(punt);
  gp->setContentsMargins(6, 4, 6, 4);
  gp->setVerticalSpacing(3);
  cmbTipoPuntuaciones = combo("cmbTipoPuntuaciones", 70);
  cmbApPuntuaciones = combo("cmbApPuntuaciones", 90);
  cmbCodPuntuaciones = combo("cmbCodPuntuaciones", 80);
  cmbValorPuntuacion = combo("cmbValorPuntuacion", 56);
  cmbOpPuntuaciones = combo("cmbOpPuntuaciones", 46);
  gp->addWidget(cmbTipoPuntuaciones, 0, 0);
  gp->addWidget(titulo(QStringLiteral("Apartado")), 0, 1);
  gp->addWidget(cmbApPuntuaciones, 0, 2);
  gp->addWidget(titulo(QStringLiteral("Código")), 1, 1);
  gp->addWidget(cmbCodPuntuaciones, 1, 2);
  gp->addWidget(titulo(QStringLiteral("Valor")), 1, 3);
  gp->addWidget(cmbOpPuntuaciones, 1, 4);
  gp->addWidget(cmbValorPuntuacion, 1, 5);
  gp->setColumnStretch(2, 1);
  fila->addWidget(punt, 0, 0);
  // grades
  auto* cal = new QGroupBox(QStringLiteral("Calificaciones"));
  cal->setObjectName(QStringLiteral("fraCalificaciones"));
  auto* gc = new QGridLayout(cal);
  gc->setContentsMargins(6, 4, 6, 4);
  gc->setVerticalSpacing(3);
  cmbTipoCalificaciones = combo("cmbTipoCalificaciones", 70);
  cmbAPCalificaciones = combo("cmbAPCalificaciones", 90);
  cmbSAPCalificaciones = combo("cmbSAPCalificaciones", 76);
  cmbCARCaracteristicas = combo("cmbCARCaracteristicas", 76);
  gc->addWidget(cmbTipoCalificaciones, 0, 0);
  gc->addWidget(titulo(QStringLiteral("Apartado")), 0, 1);
  gc->addWidget(cmbAPCalificaciones, 0, 2);
  gc->addWidget(titulo(QStringLiteral("SubApartado")), 1, 1);
  gc->addWidget(cmbSAPCalificaciones, 1, 2);
  gc->addWidget(titulo(QStringLiteral("Característcas")), 1, 3);
  gc->addWidget(cmbCARCaracteristicas, 1, 4);
  gc->setColumnStretch(2, 1);
  gc->setColumnStretch(4, 1);
  fila->addWidget(cal, 0, 1);
  // family
  auto* par = new QGroupBox(QStringLiteral("Parentescos"));
  par->setObjectName(QStringLiteral("fraParentescos"));
  auto* gpa = new QGridLayout(par);
  gpa->setContentsMargins(6, 4, 6, 4);
  gpa->setVerticalSpacing(2);
  optHijos = opcion("optHijos", QStringLiteral("Hijos"));
  optHermanos = opcion("optHermanos", QStringLiteral("Hermanos"));
  optNietos = opcion("optNietos", QStringLiteral("Nietos"));
  optNoAplica = opcion("optNoAplica", QStringLiteral("No Aplica"));
  optNoAplica->setChecked(true);
  chkHijosMostrarGanaderia = new QCheckBox(QStringLiteral("Ganaderia"));
  chkHijosMostrarGanaderia->setObjectName(QStringLiteral("chkHijosMostrarGanaderia"));
  chkHijosMostrarGanaderia->setChecked(true);
  // Both members must be set before colocaParentescos() runs, since it works through them. The
  // family options get their first grid cells in that call, not above.
  filaGrupos_ = fila;
  fraParentescos_ = par;
  colocaParentescos(false);
  v->addLayout(fila);
  // activated is emitted for a user's choice and not for changes made in code, so restablece() can
  // fill and select these lists without starting the handlers.
  connect(cmbTipoPuntuaciones, &QComboBox::activated, this, &PanelFiltrosFichas::cambiaTipoPuntuaciones);
  connect(cmbTipoCalificaciones, &QComboBox::activated, this, &PanelFiltrosFichas::cambiaTipoCalificaciones);
}

// The scores, the grades and the family group in one row, or on a narrow
// window the scores beside the family group and the grades under them.
void PanelFiltrosFichas::colocaParentescos(bool debajo) {
  // The wide order is scores, grades, family in columns 0, 1 and 2. The narrow one puts scores and
  // family in row 0 and the grades across both columns in row 1. It can be called again at any
  // change of width because everything is taken out of the grids before being placed.
  QWidget* par = fraParentescos_;
  auto* gpa = static_cast<QGridLayout*>(par->layout());
  QWidget* opciones[] = {optHijos, optHermanos, optNietos, optNoAplica, chkHijosMostrarGanaderia};
  for (QWidget* w : opciones) gpa->removeWidget(w);
  // The score and grade groups have no member of their own; they are reached as the parent of a
  // combo in each. Moving either combo into a nested widget would make these lines pick the wrong
  // box.
  QWidget* punt = cmbValorPuntuacion->parentWidget();
  QWidget* cal = cmbCARCaracteristicas->parentWidget();
  for (QWidget* w : {punt, cal, par}) filaGrupos_->removeWidget(w);
  gpa->addWidget(optHijos, 0, 0);
  gpa->addWidget(optHermanos, 0, 1);
  gpa->addWidget(optNietos, 1, 0);
  gpa->addWidget(optNoAplica, 1, 1);
  gpa->addWidget(chkHijosMostrarGanaderia, 2, 0, 1, 2);
  filaGrupos_->addWidget(punt, 0, 0);
  if (debajo) {
    filaGrupos_->addWidget(par, 0, 1);
    filaGrupos_->addWidget(cal, 1, 0, 1, 2);
  } else {
    filaGrupos_->addWidget(cal, 0, 1);
    filaGrupos_->addWidget(par, 0, 2);
  }
  // narrow, the groups keep their own widths and what is left stays empty
  const int partes[] = {debajo ? 0 : 3, debajo ? 0 : 3, debajo ? 1 : 2};
  // All three columns are written each time, because a stretch stays in the grid until replaced.
  // Wide, spare room is split 3:3:2; narrow, it all goes to column 2, which holds no group then.
  for (int c = 0; c < 3; ++c) filaGrupos_->setColumnStretch(c, partes[c]);
  // On a narrow window the value list shares the scores' room, so that
  // "Cualquiera" reads whole.
  if (auto* g = static_cast<QGridLayout*>(cmbValorPuntuacion->parentWidget()->layout()))
    g->setColumnStretch(5, debajo ? 1 : 0);
}

// Returns the filters to their starting state for the given herd. The main lists are loaded first
// and the lists under them are cut to one disabled item, since their contents depend on a choice
// not made yet. The family options and the herd check box are not touched.
void PanelFiltrosFichas::restablece(qint32 idGanaderia) {
  CargaDestinos();
  CargaGuarismos();
  reinicia(cmbGmo2, QStringLiteral(" "));
  CargaSiglas(idGanaderia);
  // The type lists are filled only while they show nothing, which is the case on the first call.
  // Later calls keep the chosen "Lidia" or "Tienta", and the loads below use that type.
  for (QComboBox* c : {cmbTipoPuntuaciones, cmbTipoCalificaciones})
    if (c->currentText().isEmpty()) {
      c->clear();
      c->addItems({QStringLiteral("Lidia"), QStringLiteral("Tienta")});
      c->setCurrentIndex(0);
    }
  // CargaComboFiltro() knows this list as "cmbAPPuntuaciones", while the widget and
  // ActualizaCombosFiltro() use "cmbApPuntuaciones". The comparison is case sensitive, so each
  // call needs the spelling its target expects.
  CargaComboFiltro(QStringLiteral("Puntuaciones"), cmbTipoPuntuaciones->currentText(),
                   QStringLiteral("cmbAPPuntuaciones"));
  cmbApPuntuaciones->setEnabled(true);
  reinicia(cmbCodPuntuaciones, QStringLiteral("Cualquiera"));
  reinicia(cmbValorPuntuacion, QStringLiteral("Cualquiera"));
  reinicia(cmbOpPuntuaciones, QStringLiteral("-"));
  CargaComboFiltro(QStringLiteral("Calificaciones"), cmbTipoCalificaciones->currentText(),
                   QStringLiteral("cmbAPCalificaciones"));
  cmbAPCalificaciones->setEnabled(true);
  reinicia(cmbSAPCalificaciones, QStringLiteral("Cualquiera"));
  reinicia(cmbCARCaracteristicas, QStringLiteral("Cualquiera"));
  CargaApartados();
  fijaTexto(cmbMostrar, QStringLiteral("Altas"));
  fijaTexto(cmbSexo, QStringLiteral("Ambos"));
  fijaTexto(cmbOrdenar, QStringLiteral("Sexo Y Número"));
}

// Writes into a filter the caller has already prepared. Open choices mostly leave their fields as
// they came in, so a reused filter would keep old values. State, sex, order and the family option
// are not read here.
void PanelFiltrosFichas::aplica(FiltroFichas& f) const {
  const QString sigla = cmbSigla->currentText();
  // "Todas" and the "Sin Datos" entry of an empty list are not real codes, so both leave the
  // filter without one.
  if (cmbSigla->currentIndex() >= 0 && sigla != QLatin1String("Todas") && sigla != QLatin1String("Sin Datos"))
    f.sigla = sigla;
  const QString destino = cmbDestino->currentText();
  if (destino == QLatin1String("Sin Destino")) {
    f.destino = Eleccion::Ninguna;
  } else if (!destino.isEmpty() && destino != QLatin1String("Todos")) {
    f.destino = Eleccion::Una;
    f.idDestino = cmbDestino->currentData().toInt();
  }
  bool ok = false;
  const int ini = cmbGmo->currentText().toInt(&ok);
  if (ok) {
    f.gmoIni = ini;
    bool okFin = false;
    const int fin = cmbGmo2->currentText().toInt(&okFin);
    f.gmoFin = okFin ? fin : ini;
  }
  // Shared reading of the characteristic lists: empty or the open text changes nothing, the "none"
  // text sets Ninguna without an id, and anything else is a catalogue row whose id is in the item
  // data.
  auto eleccion = [](QComboBox* c, const QString& abierta, const QString& ninguna, Eleccion& e, qint32& id) {
    const QString t = c->currentText();
    if (t.isEmpty() || t == abierta) return;
    if (t == ninguna) {
      e = Eleccion::Ninguna;
      return;
    }
    e = Eleccion::Una;
    id = c->currentData().toInt();
  };
  eleccion(cmbApartado, QStringLiteral("Cualquiera"), QStringLiteral("Ninguna"), f.apartado, f.idApartado);
  // The two lower lists count only under one specific apartado; otherwise whatever they show is
  // ignored.
  if (f.apartado == Eleccion::Una) {
    eleccion(cmbSubapartado, QStringLiteral("Todos"), QStringLiteral("Ninguna"), f.subapartado, f.idSubapartado);
    eleccion(cmbTipoCaracteristica, QStringLiteral("Todos"), QStringLiteral("Ninguna"), f.tipoCaracteristica,
             f.idTipoCaracteristica);
  }
  // scores: walk the three lists and stop at the first fixed item
  f.tipoPuntuacion = cmbTipoPuntuaciones->currentText();
  const QString ap = cmbApPuntuaciones->currentText(), cod = cmbCodPuntuaciones->currentText(),
                val = cmbValorPuntuacion->currentText();
  const QString ninguno = QStringLiteral("Ninguno"), cualquiera = QStringLiteral("Cualquiera");
  // A "Ninguno" at any level reached gives Ninguna. Fixing only the apartado is not enough for
  // Una: a real value and an operator other than "-" are needed too. With an apartado chosen,
  // value "7" and operator "=", the filter becomes Una with that id, "=" and "7"; with "-" it
  // stays as it was.
  if (ap == ninguno) {
    f.puntuacion = Eleccion::Ninguna;
  } else if (ap != cualquiera && !ap.isEmpty()) {
    if (cod == ninguno) {
      f.puntuacion = Eleccion::Ninguna;
    } else if (val == ninguno) {
      f.puntuacion = Eleccion::Ninguna;
    } else if (val != cualquiera && !val.isEmpty() && cmbOpPuntuaciones->currentText() != QLatin1String("-") &&
               ap != QLatin1String("Sin Datos") && cod != QLatin1String("Sin Datos") &&
               val != QLatin1String("Sin Datos")) {
      f.puntuacion = Eleccion::Una;
      f.idApartadoPuntuacion = cmbApPuntuaciones->currentData().toInt();
      f.operador = cmbOpPuntuaciones->currentText();
      f.valor = val;
    }
  }
  f.tipoCalificacion = cmbTipoCalificaciones->currentText();
  const QString cat = cmbAPCalificaciones->currentText();
  // Unlike the scores, a category alone is enough for Una. The subcategory and the characteristic
  // only narrow it, and each is written separately if it is a real row.
  if (cat == ninguno) {
    f.calificacion = Eleccion::Ninguna;
  } else if (!cat.isEmpty() && cat != cualquiera) {
    f.calificacion = Eleccion::Una;
    f.idCategoria = cmbAPCalificaciones->currentData().toInt();
    // Placeholders carry 0 as data; testing the text keeps that 0 from being written over the id
    // already in the filter.
    auto real = [&](QComboBox* c) {
      const QString t = c->currentText();
      return !t.isEmpty() && t != cualquiera && t != ninguno;
    };
    if (real(cmbSAPCalificaciones)) f.idSubcategoria = cmbSAPCalificaciones->currentData().toInt();
    if (real(cmbCARCaracteristicas)) f.idTipoCalificacion = cmbCARCaracteristicas->currentData().toInt();
  }
  f.soloGanaderia = chkHijosMostrarGanaderia->isChecked();
}

void PanelFiltrosFichas::habilitaCaracteristica(bool conApartado) {
  cmbSubapartado->setEnabled(conApartado);
  cmbTipoCaracteristica->setEnabled(conApartado);
  if (cmbApartado->currentText() == QLatin1String("Ninguna")) {
    fijaTexto(cmbSubapartado, QStringLiteral("Todos"));
    fijaTexto(cmbTipoCaracteristica, QStringLiteral("Todos"));
  }
}

// Leaves one item with data 0 and the list disabled. Code that later loads real rows has to enable
// the list itself, because neither llena() nor CargaComboFiltro() does.
void PanelFiltrosFichas::reinicia(QComboBox* c, const QString& item) {
  c->clear();
  c->addItem(item, 0);
  c->setCurrentIndex(0);
  c->setEnabled(false);
}

namespace {

// Catalogue rows first, then the fixed items; the first fixed item shown.
void llena(QComboBox* c, const QVector<Item>& filas, const QStringList& fijos) {
  c->clear();
  for (const Item& i : filas) c->addItem(i.texto, i.dato);
  for (const QString& f : fijos) c->addItem(f, 0);
  // The fixed items start right after the catalogue rows: with 3 rows, index 3 is the first of
  // them. That makes the order of fijos matter, as its first text becomes the default.
  c->setCurrentIndex(static_cast<int>(filas.size()));
}

}  // namespace

// The herd's codes follow "Todas", which is selected. With no codes the list holds only "Sin
// Datos", which aplica() passes over.
void PanelFiltrosFichas::CargaSiglas(qint32 idGanaderia) {
  const QStringList siglas = Siglas(idGanaderia);
  cmbSigla->clear();
  if (siglas.isEmpty()) {
    cmbSigla->addItem(QStringLiteral("Sin Datos"));
  } else {
    cmbSigla->addItem(QStringLiteral("Todas"));
    cmbSigla->addItems(siglas);
  }
  cmbSigla->setCurrentIndex(0);
}

void PanelFiltrosFichas::CargaDestinos() {
  const QVector<Item> filas = Destinos();
  // An empty answer does not wipe a list that is already filled; its items and its current
  // selection stay. Only an empty combo goes on to receive the fixed items alone.
  if (filas.isEmpty() && cmbDestino->count() > 0) return;
  llena(cmbDestino, filas, {QStringLiteral("Todos"), QStringLiteral("Sin Destino")});
}

void PanelFiltrosFichas::CargaGuarismos() {
  const QStringList anios = Guarismos();
  if (anios.isEmpty() && cmbGmo->count() > 0) return;
  cmbGmo->clear();
  cmbGmo->addItems(anios);
  cmbGmo->addItem(QStringLiteral("Todos"));
  cmbGmo->setCurrentIndex(cmbGmo->count() - 1);
}

void PanelFiltrosFichas::CargaGuarismoFin() {
  if (cmbGmo->currentText() == QLatin1String("Todos")) {
    reinicia(cmbGmo2, QStringLiteral(" "));
    return;
  }
  cmbGmo2->clear();
  for (int i = cmbGmo->currentIndex(); i < cmbGmo->count() - 1; ++i) cmbGmo2->addItem(cmbGmo->itemText(i));
  cmbGmo2->setCurrentIndex(0);
  cmbGmo2->setEnabled(true);
}

void PanelFiltrosFichas::CargaApartados() {
  const QVector<Item> filas = Apartados();
  // Without catalogue rows only "Cualquiera" is offered, so "Ninguna" cannot be chosen.
  if (filas.isEmpty()) {
    cmbApartado->clear();
    cmbApartado->addItem(QStringLiteral("Cualquiera"), 0);
  } else {
    llena(cmbApartado, filas, {QStringLiteral("Cualquiera"), QStringLiteral("Ninguna")});
  }
  fijaTexto(cmbApartado, QStringLiteral("Cualquiera"));
  // The lower lists belong to the apartado just replaced, so their old rows must not survive it.
  reinicia(cmbSubapartado, QStringLiteral("Todos"));
  reinicia(cmbTipoCaracteristica, QStringLiteral("Todos"));
}

void PanelFiltrosFichas::CargaSubapartados(qint32 idApartado) {
  auto carga = [](QComboBox* c, const QVector<Item>& filas) {
    if (filas.isEmpty()) {
      c->clear();
      c->addItem(QStringLiteral("Todos"), 0);
      c->setCurrentIndex(0);
    } else {
      llena(c, filas, {QStringLiteral("Todos"), QStringLiteral("Ninguna")});
    }
  };
  carga(cmbSubapartado, Subapartados(idApartado));
  carga(cmbTipoCaracteristica, TiposCaracteristica(idApartado));
}

// Loads one list, picked by category and list name; an unknown name loads nothing. Lists below the
// first read the current id of the one above, so the upper choice must be settled before the call.
// The new list opens on "Cualquiera", or on the vacio text alone when there are no rows.
void PanelFiltrosFichas::CargaComboFiltro(const QString& categoria, const QString& tipo, const QString& combo) {
  const QStringList fijos = {QStringLiteral("Cualquiera"), QStringLiteral("Ninguno")};
  auto carga = [&](QComboBox* c, const QVector<Item>& filas, const QString& vacio) {
    if (filas.isEmpty()) {
      c->clear();
      c->addItem(vacio, 0);
      c->setCurrentIndex(0);
    } else {
      llena(c, filas, fijos);
    }
  };
  if (categoria == QLatin1String("Puntuaciones")) {
    fijaTexto(cmbTipoPuntuaciones, tipo);
    const qint32 ap = cmbApPuntuaciones->currentData().toInt();
    // Empty score lists say "Sin Datos", which aplica() refuses as a value. Empty grade lists say
    // "Cualquiera", which it reads as an open choice.
    const QString sinDatos = QStringLiteral("Sin Datos");
    if (combo == QLatin1String("cmbAPPuntuaciones")) {
      carga(cmbApPuntuaciones, ApartadosPuntuacion(tipo), sinDatos);
    } else if (combo == QLatin1String("cmbCodPuntuaciones")) {
      carga(cmbCodPuntuaciones, CodigosPuntuacion(tipo, ap), sinDatos);
    } else if (combo == QLatin1String("cmbValorPuntuacion")) {
      QVector<Item> valores;
      // Values have no id of their own, so they carry 0, and aplica() takes their text.
      for (const QString& v : ValoresPuntuacion(tipo, ap, cmbCodPuntuaciones->currentText())) valores.push_back({v, 0});
      carga(cmbValorPuntuacion, valores, sinDatos);
    } else if (combo == QLatin1String("cmbOpPuntuaciones")) {
      cmbOpPuntuaciones->clear();
      cmbOpPuntuaciones->addItem(QStringLiteral("-"));
      cmbOpPuntuaciones->addItems(OperadoresPuntuacion());
      cmbOpPuntuaciones->setCurrentIndex(0);
    }
  } else if (categoria == QLatin1String("Calificaciones")) {
    fijaTexto(cmbTipoCalificaciones, tipo);
    const qint32 cat = cmbAPCalificaciones->currentData().toInt();
    const QString cualquiera = QStringLiteral("Cualquiera");
    if (combo == QLatin1String("cmbAPCalificaciones"))
      carga(cmbAPCalificaciones, Categorias(tipo), cualquiera);
    else if (combo == QLatin1String("cmbSAPCalificaciones"))
      carga(cmbSAPCalificaciones, Subcategorias(tipo, cat), cualquiera);
    else if (combo == QLatin1String("cmbCARCaracteristicas"))
      carga(cmbCARCaracteristicas, TiposCalificacion(tipo, cat), cualquiera);
  }
}

// Call it after a user's choice with the name of the list that changed. It reloads the next level
// and resets those further down, which would otherwise offer rows of the previous choice. Scores
// run apartado, code, value, operator; in the grades, both lower lists hang directly from the
// category.
void PanelFiltrosFichas::ActualizaCombosFiltro(const QString& categoria, const QString& combo) {
  auto abierto = [](QComboBox* c) {
    return c->currentText() == QLatin1String("Cualquiera") || c->currentText() == QLatin1String("Ninguno");
  };
  auto carga = [&](const char* nombre, QComboBox* c) {
    CargaComboFiltro(categoria,
                     categoria == QLatin1String("Puntuaciones") ? cmbTipoPuntuaciones->currentText()
                                                                : cmbTipoCalificaciones->currentText(),
                     QString::fromLatin1(nombre));
    c->setEnabled(true);
  };
  const QString cualquiera = QStringLiteral("Cualquiera");
  if (categoria == QLatin1String("Puntuaciones")) {
    if (combo == QLatin1String("cmbApPuntuaciones")) {
      // The codes depend on the apartado and can load now. The values also need a code, so they
      // and the operator are reset in both cases.
      if (abierto(cmbApPuntuaciones))
        reinicia(cmbCodPuntuaciones, cualquiera);
      else
        carga("cmbCodPuntuaciones", cmbCodPuntuaciones);
      reinicia(cmbValorPuntuacion, cualquiera);
      reinicia(cmbOpPuntuaciones, QStringLiteral("-"));
    } else if (combo == QLatin1String("cmbCodPuntuaciones")) {
      if (abierto(cmbCodPuntuaciones)) {
        reinicia(cmbValorPuntuacion, cualquiera);
        reinicia(cmbOpPuntuaciones, QStringLiteral("-"));
      } else {
        carga("cmbValorPuntuacion", cmbValorPuntuacion);
        // Loading leaves "Cualquiera" selected; index 0 moves to the first real value. Together
        // with "=" below, choosing a code gives a complete score condition at once. If there are
        // no values, index 0 is "Sin Datos" and aplica() sets no condition.
        cmbValorPuntuacion->setCurrentIndex(0);
        carga("cmbOpPuntuaciones", cmbOpPuntuaciones);
        fijaTexto(cmbOpPuntuaciones, QStringLiteral("="));
      }
    } else if (combo == QLatin1String("cmbValorPuntuacion")) {
      // Reloading the operators selects "-", so aplica() applies no score condition until an
      // operator is chosen.
      if (abierto(cmbValorPuntuacion))
        reinicia(cmbOpPuntuaciones, QStringLiteral("-"));
      else
        carga("cmbOpPuntuaciones", cmbOpPuntuaciones);
    }
  } else if (combo == QLatin1String("cmbAPCalificaciones")) {
    if (abierto(cmbAPCalificaciones)) {
      reinicia(cmbSAPCalificaciones, cualquiera);
      reinicia(cmbCARCaracteristicas, cualquiera);
    } else {
      carga("cmbSAPCalificaciones", cmbSAPCalificaciones);
      carga("cmbCARCaracteristicas", cmbCARCaracteristicas);
    }
  }
}

// Uses the item's id only for a real row, as the two fixed texts carry 0. The lists keep their
// enabled state after a load, so habilitaCaracteristica() has to follow.
void PanelFiltrosFichas::cambiaApartado() {
  const QString t = cmbApartado->currentText();
  if (t != QLatin1String("Ninguna") && t != QLatin1String("Cualquiera")) {
    CargaSubapartados(cmbApartado->currentData().toInt());
  } else {
    reinicia(cmbSubapartado, QStringLiteral("Todos"));
    reinicia(cmbTipoCaracteristica, QStringLiteral("Todos"));
  }
}

void PanelFiltrosFichas::cambiaTipoPuntuaciones() {
  // A negative index means the apartado list has no selection, as before the first restablece(),
  // so there is nothing to refresh.
  if (cmbApPuntuaciones->currentIndex() < 0) return;
  CargaComboFiltro(QStringLiteral("Puntuaciones"), cmbTipoPuntuaciones->currentText(),
                   QStringLiteral("cmbAPPuntuaciones"));
  fijaTexto(cmbApPuntuaciones, QStringLiteral("Cualquiera"));
  cmbApPuntuaciones->setEnabled(true);
  // The apartado list now belongs to the other type and has no choice yet, so code, value and
  // operator go back to disabled placeholders until ActualizaCombosFiltro() opens them.
  reinicia(cmbCodPuntuaciones, QStringLiteral("Cualquiera"));
  reinicia(cmbValorPuntuacion, QStringLiteral("Cualquiera"));
  reinicia(cmbOpPuntuaciones, QStringLiteral("-"));
}

// Follows the same steps for the grades: the categories are loaded for the new type, and both
// lists under them are closed, since their rows depend on the type as well as on the category.
void PanelFiltrosFichas::cambiaTipoCalificaciones() {
  if (cmbAPCalificaciones->currentIndex() < 0) return;
  CargaComboFiltro(QStringLiteral("Calificaciones"), cmbTipoCalificaciones->currentText(),
                   QStringLiteral("cmbAPCalificaciones"));
  fijaTexto(cmbAPCalificaciones, QStringLiteral("Cualquiera"));
  cmbAPCalificaciones->setEnabled(true);
  reinicia(cmbSAPCalificaciones, QStringLiteral("Cualquiera"));
  reinicia(cmbCARCaracteristicas, QStringLiteral("Cualquiera"));
}

}  // namespace animals
