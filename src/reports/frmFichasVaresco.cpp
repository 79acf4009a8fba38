/*
 * Leads the user from a choice of record, lidia or tienta, to the finished sheet of one animal or
 * of a group. frmMuestraFichas stores the mode, the paper and the animal in the EstadoFicha of
 * that record, and the later windows read them there. frmFichaVaresco marks catalogue rows in
 * their Datos columns, asks the legend window which text to print and then builds the sheets. One
 * animal's sheet passes through the stored report lines to the viewer, while a group is joined in
 * memory and printed. Each step relies on the state written by the one before it.
 */
#include "reports/frmFichasVaresco.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "reports/frmEjemplaresTientaLidia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/InformeEnLote.h"

namespace fx = reports::fichas;

namespace reports::fichas {
// Both sets are function statics, so every caller gets a reference to the same object and a value
// written by one window is still there for the next. Lidia and tienta do not overwrite each
// other's values.
EstadoFicha& Estado(Registro tipo) {
  static EstadoFicha lidia, tienta;
  return tipo == Registro::Lidia ? lidia : tienta;
}
}  // namespace reports::fichas

namespace {

// The result is pasted into window names, table names and key columns, and is also the modo given
// to the group filter. Changing either word would break all of those lookups at once.
QString sufijo(fx::Registro t) { return t == fx::Registro::Lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta"); }

// Turns both "no card open" and "card without an animal" into 0, the value Ficha tests for: an id
// of -1 gives 0, an id of 25 gives 25.
qint64 animalDeLaFichaAbierta() {
  animals::FichaActual* f = animals::fichaActual();
  const qint32 id = f ? f->IdFichaMostrada() : -1;
  return id > 0 ? id : 0;
}

QString nombreGanaderia(db::Database& bd) {
  return core::TextoDeValor(
      bd.scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia}));
}

}  // namespace

// ---- Chooser

qint64 (*frmMuestraFichas::animalDeLaFicha)() = animalDeLaFichaAbierta;

frmMuestraFichas::frmMuestraFichas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMuestraFichas"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* Frame1 = new QGroupBox(QStringLiteral("Selección"), this);
  // Radio buttons exclude each other only within one parent, so the two frames keep the choice of
  // paper independent of the choice between one animal and a group.
  Frame1->setObjectName(QStringLiteral("Frame1"));
  opIndividual = ui::Opcion("opIndividual", QStringLiteral("Individual"), Frame1);
  opGrupo = ui::Opcion("opGrupo", QStringLiteral("Grupo"), Frame1);
  auto* l1 = new QVBoxLayout(Frame1);
  l1->addWidget(opIndividual);
  l1->addWidget(opGrupo);
  auto* frPapel = new QGroupBox(QStringLiteral("Papel"), this);
  frPapel->setObjectName(QStringLiteral("frPapel"));
  opFolio = ui::Opcion("opFolio", QStringLiteral("Folio"), frPapel);
  opCuartilla = ui::Opcion("opCuartilla", QStringLiteral("Cuartilla"), frPapel);
  auto* l2 = new QVBoxLayout(frPapel);
  l2->addWidget(opFolio);
  l2->addWidget(opCuartilla);
  opIndividual->setChecked(true);
  opFolio->setChecked(true);
  auto* cmdFichaLidia = ui::Boton("cmdFichaLidia", QStringLiteral("FichaLidia"), this);
  auto* cmdFichaTienta = ui::Boton("cmdFichaTienta", QStringLiteral("FichaTienta"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* g = new QGridLayout(this);
  g->addWidget(btnSalir, 0, 2, Qt::AlignRight);
  g->addWidget(Frame1, 1, 0);
  g->addWidget(frPapel, 1, 1);
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdFichaLidia);
  botones->addWidget(cmdFichaTienta);
  botones->addStretch();
  g->addLayout(botones, 1, 2);
  ui::OrdenTabulacion({cmdFichaLidia, cmdFichaTienta, opIndividual, opGrupo, opFolio, opCuartilla, btnSalir});
  connect(cmdFichaLidia, &QPushButton::clicked, this, [this] { Ficha(fx::Registro::Lidia); });
  connect(cmdFichaTienta, &QPushButton::clicked, this, [this] { Ficha(fx::Registro::Tienta); });
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMuestraFichas::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    setWindowTitle(g::tituloAplicacion);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdFichaLidia"))) b->setFocus();
  }
  QDialog::showEvent(e);
}

void frmMuestraFichas::Ficha(fx::Registro tipo) {
  // A reference, not a copy: the assignments below must reach the shared state that the selection
  // window and the viewer read later.
  fx::EstadoFicha& e = fx::Estado(tipo);
  const QString nombre = QStringLiteral("frmFicha%1Varesco").arg(sufijo(tipo));
  e.cuartilla = opCuartilla->isChecked();
  if (opIndividual->isChecked()) {
    e.modo = QStringLiteral("Individual");
    // With no animal on the card there is nothing to build.
    const qint64 id = animalDeLaFicha ? animalDeLaFicha() : 0;
    // Stops before idejemplar is touched, so the animal of an earlier run stays stored but is not
    // used, because no window is opened.
    if (!id) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    e.idejemplar = id;
    if (QWidget* w = forms::crea(nombre)) forms::muestraModal(w);
    return;
  }
  e.modo = QStringLiteral("Grupo");
  QWidget* w = forms::crea(QStringLiteral("frmFiltroFichas"));
  if (!w) return forms::noDisponible(QStringLiteral("Fichas"));
  // This modo is the record, "Lidia" or "Tienta", and not the "Grupo" just stored in the shared
  // state; the filter window passes it on to the picker.
  w->setProperty("modo", sufijo(tipo));
  forms::muestraModal(w);
}

// ---- Section selection

frmFichaVaresco::frmFichaVaresco(fx::Registro tipo, const QString& nombre, QWidget* padre)
    : QDialog(padre), tipo_(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  // The three lists are built alike, with the text in column 0 and the mark in column 1. The event
  // filter and the double click both end in Alterna, so mouse and keyboard change a mark in the
  // same way.
  auto lista = [this](const char* n) {
    auto* t = new QTableWidget(0, 2, this);
    t->setObjectName(QString::fromLatin1(n));
    t->setHorizontalHeaderLabels({QStringLiteral("DESCRIPCION"), QStringLiteral("VALOR")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Without this, Tab would walk through the cells of a table instead of moving to the next
    // list, as the labels at the top of the window promise.
    t->setTabKeyNavigation(false);
    t->installEventFilter(this);
    connect(t, &QTableWidget::cellDoubleClicked, this, [this, t] { Alterna(t); });
    return t;
  };
  gridApartados = lista("gridApartados");
  gridSubapartados = lista("gridSubapartados");
  gridCaracteristicas = lista("gridCaracteristicas");
  // Only a change of row reloads the dependent lists; moving between the two columns of one
  // category keeps their position and avoids needless queries.
  connect(gridApartados, &QTableWidget::currentCellChanged, this, [this](int f, int, int fa) {
    if (f != fa) CargaSubapartados(), CargaCalificaciones();
  });
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Tabulador = Desplaza hacia la derecha"), this), 0, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Mayúsculas + Tabulador = Desplaza hacia la izquierda"), this), 1, 0, 1, 2);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  g->addWidget(cmdExit, 0, 2, Qt::AlignRight);
  const QStringList puntos = {QStringLiteral("Punto 1. Elija los apartados"), QStringLiteral("Punto 2. Elija los subapartados"),
                              QStringLiteral("Punto 3. Elija las calificaciones")};
  // These three arrays run in parallel, and their index is also the level used by tabla and clave:
  // 0 categories, 1 sub-categories, 2 grade types. A reordering must be made in all of them.
  const QList<QTableWidget*> listas = {gridApartados, gridSubapartados, gridCaracteristicas};
  const char* marcar[] = {"cmdMarcarApartados", "cmdMarcarSubapartados", "cmdMarcarCalificaciones"};
  const char* desmarcar[] = {"cmdDesmarcarApartados", "cmdDesmarcarSubapartados", "cmdDesmarcarcalificaciones"};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(puntos[i], this), 2, i);
    g->addWidget(listas[i], 3, i);
    auto* h = new QHBoxLayout;
    auto* m = ui::Boton(marcar[i], QStringLiteral("Marcar Todos"), this);
    auto* d = ui::Boton(desmarcar[i], QStringLiteral("Desmarcar Todos"), this);
    h->addWidget(m);
    h->addWidget(d);
    g->addLayout(h, 4, i);
    // A copy for this turn of the loop, captured by value, so each pair of buttons keeps its own
    // list after the loop has ended.
    QTableWidget* t = listas[i];
    connect(m, &QPushButton::clicked, this, [this, t] { Marca(t, true); });
    connect(d, &QPushButton::clicked, this, [this, t] { Marca(t, false); });
  }
  g->setColumnStretch(2, 2);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  g->addWidget(cmdAceptar, 5, 1);
  ui::OrdenTabulacion({gridApartados, gridSubapartados, gridCaracteristicas});
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFichaVaresco::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

frmFichaLidiaVaresco::frmFichaLidiaVaresco(QWidget* p)
    : frmFichaVaresco(fx::Registro::Lidia, QStringLiteral("frmFichaLidiaVaresco"), p) {}
frmFichaTientaVaresco::frmFichaTientaVaresco(QWidget* p)
    : frmFichaVaresco(fx::Registro::Tienta, QStringLiteral("frmFichaTientaVaresco"), p) {}

// Table names take the suffix in capitals, key columns take it as it is. For tienta at level 1
// this gives T_SUBCATEGORIAS_TIENTA, and clave gives A_Subcategorias_Tienta.
QString frmFichaVaresco::tabla(int nivel) const {
  const QString x = sufijo(tipo_).toUpper();
  return nivel == 0 ? QStringLiteral("T_CATEGORIAS_") + x
                    : nivel == 1 ? QStringLiteral("T_SUBCATEGORIAS_") + x : QStringLiteral("T_TIPOS_CALIFICACIONES_") + x;
}

QString frmFichaVaresco::clave(int nivel) const {
  const QString x = sufijo(tipo_);
  return nivel == 0 ? QStringLiteral("A_Categorias_") + x
                    : nivel == 1 ? QStringLiteral("A_Subcategorias_") + x : QStringLiteral("A_Tipos_Calificaciones_") + x;
}

void frmFichaVaresco::showEvent(QShowEvent* e) {
  // The clearing below must happen once per window: a second show event would otherwise wipe the
  // marks the user has already set.
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
    db::Database& bd = core::bd();
    // The marks are this window's: every one cleared at opening.
    bd.transaccion([&] {
      fx::VaciaInformeCalificaciones(bd);
      for (int n = 0; n < 3; ++n) bd.execute(QStringLiteral("UPDATE %1 SET Datos = 0 WHERE Datos <> 0").arg(tabla(n)));
    });
    // Loaded after the clearing, since llena takes the check boxes from Datos and would otherwise
    // show the marks of an earlier session.
    CargaApartados();
    gridApartados->setFocus();
  }
  QDialog::showEvent(e);
}

// Fills one list from a snapshot that must hold campoTexto, the key column of the level and Datos,
// all looked up by name. The key is kept in the user data of column 0, from where Alterna and
// categoriaActual read it back.
void frmFichaVaresco::llena(QTableWidget* t, const db::Snapshot& s, const QString& campoTexto, int nivel) {
  // Signals stay blocked to the end of the function, so neither the filling nor the final
  // setCurrentCell starts a reload of the dependent lists. Whoever refills the categories must
  // therefore reload the other two lists, as CargaApartados does.
  const QSignalBlocker b(t);
  t->setRowCount(s.recordCount());
  int i = 0;
  for (const auto& f : s.filas()) {
    auto* d = new QTableWidgetItem(core::TextoDeValor(f[s.columnas().indice(campoTexto)]));
    d->setData(Qt::UserRole, f[s.columnas().indice(clave(nivel))]);
    t->setItem(i, 0, d);
    auto* v = new QTableWidgetItem;
    v->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // shown only: marks change through Alterna
    v->setCheckState(f[s.columnas().indice(QStringLiteral("Datos"))].toBool() ? Qt::Checked : Qt::Unchecked);
    t->setItem(i, 1, v);
    ++i;
  }
  if (t->rowCount()) t->setCurrentCell(0, 0);
}

qint64 frmFichaVaresco::categoriaActual() const {
  const int f = gridApartados->currentRow();
  // With no current row the callers bind -10 in their queries in place of a category key.
  if (f < 0 || f >= gridApartados->rowCount()) return -10;
  return gridApartados->item(f, 0)->data(Qt::UserRole).toLongLong();
}

void frmFichaVaresco::CargaApartados() {
  const bool lidia = tipo_ == fx::Registro::Lidia;
  llena(gridApartados,
        core::bd().snapshot(QStringLiteral("SELECT %1, Descripcion, Datos FROM %2 ORDER BY CodCategorias%3")
                                .arg(clave(0), tabla(0), sufijo(tipo_))),
        QStringLiteral("Descripcion"), 0);
  (void)lidia;
  // Needed here because llena has silenced the row change that normally triggers these two; both
  // read the category that has just become current.
  CargaSubapartados();
  CargaCalificaciones();
}

void frmFichaVaresco::CargaSubapartados() {
  // Lidia codes are sorted as stored, tienta codes by the result of val(). That function is not
  // standard SQL, so the database connection has to supply it.
  const QString orden = tipo_ == fx::Registro::Lidia ? QStringLiteral("CodCalificacionLidia")
                                                     : QStringLiteral("val(CodCalificacionTienta)");
  // The sub-category table carries the key of its category under the same column name as the
  // category table, which is why clave(0) serves as the filter here.
  llena(gridSubapartados,
        core::bd().snapshot(QStringLiteral("SELECT %1, Descripcion, Datos FROM %2 WHERE %3 = ? ORDER BY %4")
                                .arg(clave(1), tabla(1), clave(0), orden),
                            {categoriaActual()}),
        QStringLiteral("Descripcion"), 1);
}

void frmFichaVaresco::CargaCalificaciones() {
  // The lidia list shows the male text unless empty; the tienta list the
  // female text unless Null.
  const bool lidia = tipo_ == fx::Registro::Lidia;
  // For a lidia row with Descripcion '' and DescripcionH 'Brava' the list shows 'Brava'. A tienta
  // row with DescripcionH '' shows an empty text, because ifnull falls back to Descripcion only on
  // Null.
  const QString texto = lidia ? QStringLiteral("CASE WHEN ifnull(Descripcion, '') <> '' THEN Descripcion ELSE DescripcionH END")
                              : QStringLiteral("ifnull(DescripcionH, Descripcion)");
  const QString orden = lidia ? QStringLiteral("Orden") : QStringLiteral("Orden, CodCalificacionTienta");
  // The text is an expression, so it needs an alias by which llena can find its column.
  llena(gridCaracteristicas,
        core::bd().snapshot(
            QStringLiteral("SELECT %1, %2 AS DescripcionCalificacion, Datos FROM %3 WHERE %4 = ? ORDER BY %5")
                .arg(clave(2), texto, tabla(2), clave(0), orden),
            {categoriaActual()}),
        QStringLiteral("DescripcionCalificacion"), 2);
}

// Writes the change to the table first and then flips the check box, without a reload, so the
// current row stays where it is. Only this row changes: marking a category leaves its
// sub-categories and grades as they were.
void frmFichaVaresco::Alterna(QTableWidget* t) {
  const int f = t->currentRow();
  if (f < 0 || f >= t->rowCount()) return;
  const int nivel = t == gridApartados ? 0 : t == gridSubapartados ? 1 : 2;
  const QVariant k = t->item(f, 0)->data(Qt::UserRole);
  core::bd().execute(QStringLiteral("UPDATE %1 SET Datos = NOT Datos WHERE %2 = ?").arg(tabla(nivel), clave(nivel)), {k});
  t->item(f, 1)->setCheckState(t->item(f, 1)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// At level 0 every category in the table is set. At levels 1 and 2 the update is limited to the
// current category, which is just what those lists show, so marks under other categories survive.
void frmFichaVaresco::Marca(QTableWidget* t, bool valor) {
  if (t->rowCount() == 0) return;
  const int nivel = t == gridApartados ? 0 : t == gridSubapartados ? 1 : 2;
  if (nivel == 0)
    core::bd().execute(QStringLiteral("UPDATE %1 SET Datos = ?").arg(tabla(0)), {valor ? 1 : 0});
  else
    core::bd().execute(QStringLiteral("UPDATE %1 SET Datos = ? WHERE %2 = ?").arg(tabla(nivel), clave(0)),
                       {valor ? 1 : 0, categoriaActual()});
  // The boxes are brought into line by hand, since the lists are not read again from the database.
  for (int i = 0; i < t->rowCount(); ++i) t->item(i, 1)->setCheckState(valor ? Qt::Checked : Qt::Unchecked);
  // Signals are not blocked here: if another category was current, going back to the first row
  // also reloads the two dependent lists.
  t->setCurrentCell(0, 0);
}

// Lets the user mark a run of rows by pressing Enter or Space repeatedly: each press toggles the
// current row and moves down one. On the last row it toggles and stays.
bool frmFichaVaresco::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QTableWidget*>(o);
  if (t && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
      Alterna(t);
      if (t->currentRow() + 1 < t->rowCount()) t->setCurrentCell(t->currentRow() + 1, 0);
      // The key is consumed here; passed on, Enter could reach the dialog and press its default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmFichaVaresco::cmdAceptar_Click() {
  // The legend first; closed by its box, nothing is built.
  QWidget* leyenda = forms::crea(QStringLiteral("frmCodigoInforme%1Varesco").arg(sufijo(tipo_)));
  if (!leyenda || forms::muestraModal(leyenda) != QDialog::Accepted) return;
  // Copied only after the legend has closed, because the legend writes mostrar into the shared
  // state; an earlier copy would carry the previous choice.
  const fx::EstadoFicha e = estado();
  const QString ruta = g::rutaBaseDatos;
  const fx::Registro tipo = tipo_;
  if (e.modo == QLatin1String("Individual")) {
    db::Database& bd = core::bd();
    // The viewer takes no document from here: it reads the stored lines when it is shown. They
    // must be saved before it opens and can be emptied only once the modal call has returned.
    fx::GuardaInformeCalificaciones(bd, fx::GeneraFicha(bd, e.idejemplar, e.mostrar, tipo));
    // Set before the viewer is shown, as its showEvent decides by this flag between displaying the
    // sheet and printing it.
    fx::Estado(tipo).pantalla = true;
    if (QWidget* v = forms::crea(QStringLiteral("frmInformeFicha%1Varesco").arg(sufijo(tipo)))) forms::muestraModal(v);
    fx::VaciaInformeCalificaciones(bd);
    return;
  }
  // A group: the marked animals of the current herd, in the picker's order
  // when it is open beneath, as one document printed once.
  QVector<qint64> ids;
  if (auto* selector = forms::busca<reports::SelectorEjemplares>(QStringLiteral("frmEjemplaresTientaLidia"))) {
    // The picker's list gives the order and the database gives the marks. With the list 7, 3, 9
    // and the marks on 9 and 7, ids becomes 7, 9; a marked animal that the list does not contain
    // is left out.
    const db::Snapshot& l = selector->lista();
    const int col = l.columnas().indice(QStringLiteral("A_Fichas"));
    QSet<qint64> marcados;
    const db::Snapshot m = core::bd().snapshot(
        QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel <> 0 AND A_Ganaderias = ?"), {g::idGanaderia});
    for (const auto& f : m.filas()) marcados.insert(f[0].toLongLong());
    for (const auto& f : l.filas())
      if (col >= 0 && marcados.contains(f[col].toLongLong())) ids << f[col].toLongLong();
  } else {
    // Without the picker there is no list to follow, so all marked animals of the herd are taken,
    // in rowid order.
    const db::Snapshot m = core::bd().snapshot(
        QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel <> 0 AND A_Ganaderias = ? ORDER BY rowid"), {g::idGanaderia});
    for (const auto& f : m.filas()) ids << f[0].toLongLong();
  }
  if (ids.isEmpty()) return;
  const QString ganaderia = nombreGanaderia(core::bd());
  // The callback makes the sheet of animal i. It gets its database by path instead of through
  // core::bd() and works on the local copies taken above, not on widgets or on the shared state.
  std::optional<informe::Documento> d = ui::juntaDocumentos(
      QStringLiteral("Fichas"), ids.size(),
      [&](int i) {
        db::Database& bd = db::Database::en(ruta);
        return fx::DocumentoFicha(fx::GeneraFicha(bd, ids[i], e.mostrar, tipo), e.cuartilla, ganaderia);
      },
      this);
  // An empty result means there is no joined document, so nothing is sent to the printer.
  if (!d) return;
  informe::imprime(*d, this, true);
}

// ---- Legend

frmCodigoInformeVaresco::frmCodigoInformeVaresco(fx::Registro tipo, const QString& nombre, QWidget* padre)
    : QDialog(padre), tipo_(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  opAbreviatura = ui::Opcion("opAbreviatura", QStringLiteral("Abreviatura"), this);
  opCodigo = ui::Opcion("opCodigo", QStringLiteral("Código"), this);
  opDescripcion = ui::Opcion("opDescripcion", QStringLiteral("Descripción"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(QStringLiteral("Indique qué campo de la calificación desea mostrar"), this));
  v->addWidget(opAbreviatura);
  v->addWidget(opCodigo);
  v->addWidget(opDescripcion);
  v->addWidget(cmdAceptar, 0, Qt::AlignRight);
  v->addStretch();
  // The window starts on the abbreviation at each opening, whatever mostrar holds from an earlier
  // run.
  opAbreviatura->setChecked(true);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmCodigoInformeVaresco::cmdAceptar_Click);
}

frmCodigoInformeLidiaVaresco::frmCodigoInformeLidiaVaresco(QWidget* p)
    : frmCodigoInformeVaresco(fx::Registro::Lidia, QStringLiteral("frmCodigoInformeLidiaVaresco"), p) {}
frmCodigoInformeTientaVaresco::frmCodigoInformeTientaVaresco(QWidget* p)
    : frmCodigoInformeVaresco(fx::Registro::Tienta, QStringLiteral("frmCodigoInformeTientaVaresco"), p) {}

void frmCodigoInformeVaresco::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
    setWindowTitle(g::tituloAplicacion);
    opAbreviatura->setFocus();
  }
  QDialog::showEvent(e);
}

// Stores the choice before accept(), since the selection window reads mostrar as soon as the modal
// call returns with Accepted.
void frmCodigoInformeVaresco::cmdAceptar_Click() {
  fx::Estado(tipo_).mostrar = opCodigo->isChecked()        ? QStringLiteral("Codigo")
                              : opDescripcion->isChecked() ? QStringLiteral("Descripcion")
                                                           : QStringLiteral("Abreviatura");
  accept();
}

// ---- Viewer

frmInformeFichaVaresco::frmInformeFichaVaresco(fx::Registro tipo, const QString& nombre, QWidget* padre)
    : VisorInforme(padre), tipo_(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  // Its only save is "&Guardar en PDF".
  comoDocumento(QStringLiteral("Informe"));
}

frmInformeFichaLidiaVaresco::frmInformeFichaLidiaVaresco(QWidget* p)
    : frmInformeFichaVaresco(fx::Registro::Lidia, QStringLiteral("frmInformeFichaLidiaVaresco"), p) {}
frmInformeFichaTientaVaresco::frmInformeFichaTientaVaresco(QWidget* p)
    : frmInformeFichaVaresco(fx::Registro::Tienta, QStringLiteral("frmInformeFichaTientaVaresco"), p) {}

void frmInformeFichaVaresco::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    db::Database& bd = core::bd();
    // Reads the lines that the selection window has just stored, so the viewer depends on them
    // being there at its first showing; paper and herd name are added here.
    informe::Documento d = fx::DocumentoFicha(fx::LeeInformeCalificaciones(bd), cuartilla(), nombreGanaderia(bd));
    // Only with pantalla set is the document handed to the viewer; otherwise it goes straight to
    // printing.
    if (!pantalla()) {
      informe::imprime(d, this, true);
    } else {
      muestra(std::move(d));
      zoom(100);
    }
    setWindowTitle(g::tituloAplicacion);
  }
  VisorInforme::showEvent(e);
}
