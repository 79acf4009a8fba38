/*
 * Picks weaned animals from a range and gives them a weaning date. The first window checks the
 * range and opens the second with it. There the left grid lists the animals and their marks,
 * cmdPasar copies the marked ones to the right grid, and cmdEstablecerFecha dates everything on
 * the right and reloads the left. Marks are kept through the database, so they outlive a change of
 * filter or order, while the right grid lives only in this window. Both grids carry the A_Fichas
 * id in the user data of column 0, and the actions work from that id.
 */
#include "reproduction/Rejillas.h"
#include "reproduction/frmDestete.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "animals/frmAyuda.h"
#include "core/Globales.h"
#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "reproduction/Destete.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reproduction {

namespace {

// An invalid date gives an empty string, so the cell stays blank.
QString Fecha(const QVariant& v) {
  const QDate d = db::aFecha(v);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

frmGuarismoDestete::frmGuarismoDestete(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGuarismoDestete"));
  setWindowTitle(g::tituloAplicacion);
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4);
  txtGuarismofin = ui::Caja("txtGuarismofin", 4);
  cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Del Guarismo")), 0, 0);
  g->addWidget(txtGuarismoIni, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Al")), 0, 2);
  g->addWidget(txtGuarismofin, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("* Guarismo con 4 dígitos")), 1, 0, 1, 4);
  g->addWidget(cmdAceptar, 2, 2);
  g->addWidget(cmdExit, 2, 3);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmGuarismoDestete::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmGuarismoDestete::cmdAceptar_Click() {
  if (txtGuarismoIni->text().isEmpty())
    return core::MuestraInformacion(QStringLiteral("Debe indicar el guarismo de inicio"));
  if (txtGuarismofin->text().isEmpty())
    return core::MuestraInformacion(QStringLiteral("Debe indicar el guarismo de fin"));
  int desde = 0, hasta = 0;
  // desde and hasta only serve this check. The next window receives the text of the boxes, not
  // these numbers.
  if (!core::LeeRangoCajas(txtGuarismoIni, txtGuarismofin, QStringLiteral("El guarismo de inicio"),
                           QStringLiteral("El guarismo de fin"), desde, hasta))
    return;
  QWidget* w = forms::crea(QStringLiteral("frmDestete"));
  if (!w) return forms::noDisponible(QStringLiteral("Destete"));
  // The names must match the Q_PROPERTY names of frmDestete exactly: setProperty with an unknown
  // name only creates a dynamic property and the range would stay empty. Both are set before the
  // window is shown because its first show already loads the list with them. This window stays
  // open afterwards, so another range can be typed.
  w->setProperty("guarismoIni", txtGuarismoIni->text());
  w->setProperty("guarismoFin", txtGuarismofin->text());
  forms::muestraModal(w);
}

frmDestete::frmDestete(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDestete"));
  setWindowTitle(g::tituloAplicacion);
  gridDestete = RejillaLectura("gridDestete", {QStringLiteral("F. Naci."), QStringLiteral("Nombre"),
                                        QStringLiteral("Num. Iden."), QStringLiteral("Cod. Madre"),
                                        QStringLiteral("Sel.")});
  gridFecha = RejillaLectura("gridFecha", {QStringLiteral("Fecha Nacimento"), QStringLiteral("Nombre"),
                                    QStringLiteral("Num. Iden.")});
  dtFecha = new ui::CajaFecha(QDate::currentDate());
  dtFecha->setObjectName(QStringLiteral("dtFecha"));
  dtFecha->setCalendarPopup(true);
  dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtMes = ui::Caja("txtMes", 2);
  txtAgno = ui::Caja("txtAgno", 4);
  txtBuscaCrotal = ui::Caja("txtBuscaCrotal");
  txtBuscaNumero = ui::Caja("txtBuscaNumero");
  cmdBuscaFiltro = ui::Boton("cmdBuscaFiltro", QStringLiteral("..."));
  cmdQuitarFiltro = ui::Boton("cmdQuitarFiltro", QStringLiteral("Quitar Filtro"));
  btnBuscaCrotal = ui::Boton("btnBuscaCrotal", QStringLiteral("..."));
  btnBuscaNumero = ui::Boton("btnBuscaNumero", QStringLiteral("..."));
  cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("Marcar Todos"));
  cmdDesmarcarTodos = ui::Boton("cmdDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
  cmdPasar = ui::Boton("cmdPasar", QStringLiteral("-->"));
  cmdQuitar = ui::Boton("cmdQuitar", QStringLiteral("Quitar"));
  cmdEstablecerFecha = ui::Boton("cmdEstablecerFecha", QStringLiteral("Establecer Fecha"));
  cmdInfoDestete = ui::Boton("cmdInfoDestete", QStringLiteral("INFORME DESTETES"));
  cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("?"));

  auto* centro = new QVBoxLayout;
  centro->addStretch(1);
  centro->addWidget(cmdPasar);
  centro->addWidget(cmdQuitar);
  centro->addStretch(1);
  auto* listas = new QHBoxLayout;
  listas->addWidget(gridDestete, 3);
  listas->addLayout(centro);
  listas->addWidget(gridFecha, 2);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cmdMarcarTodos);
  botones->addWidget(cmdDesmarcarTodos);
  botones->addStretch(1);
  botones->addWidget(new QLabel(QStringLiteral("Fecha de destete")));
  botones->addWidget(dtFecha);
  botones->addWidget(cmdEstablecerFecha);
  botones->addWidget(cmdInfoDestete);
  botones->addWidget(cmdAyuda);
  botones->addWidget(cmdExit);
  auto* filtros = new QHBoxLayout;
  filtros->addWidget(new QLabel(QStringLiteral("Filtrar Por:")));
  filtros->addWidget(new QLabel(QStringLiteral("Mes y Año de Nacimiento:")));
  filtros->addWidget(txtMes);
  filtros->addWidget(txtAgno);
  filtros->addWidget(cmdBuscaFiltro);
  filtros->addWidget(cmdQuitarFiltro);
  filtros->addSpacing(30);
  filtros->addWidget(new QLabel(QStringLiteral("Buscar Por:")));
  filtros->addWidget(new QLabel(QStringLiteral("Crotal")));
  filtros->addWidget(txtBuscaCrotal);
  filtros->addWidget(btnBuscaCrotal);
  filtros->addWidget(new QLabel(QStringLiteral("Num. Madre")));
  filtros->addWidget(txtBuscaNumero);
  filtros->addWidget(btnBuscaNumero);
  filtros->addStretch(1);
  // The controls and the nested layouts were made without a parent. Adding the layouts to this
  // one, which belongs to the window, makes their widgets children of the window. The findChildren
  // call further down depends on that, so it has to stay after these lines.
  auto* v = new QVBoxLayout(this);
  v->addLayout(filtros);
  v->addLayout(listas, 1);
  v->addLayout(botones);

  connect(cmdBuscaFiltro, &QPushButton::clicked, this, &frmDestete::cmdBuscaFiltro_Click);
  connect(cmdQuitarFiltro, &QPushButton::clicked, this, [this] { Carga(); });
  // The lambdas fix the argument. Connected directly, a bool parameter would receive the button's
  // checked state, which is false for a plain button, and both buttons of each pair would do the
  // same thing.
  connect(btnBuscaCrotal, &QPushButton::clicked, this, [this] { Busca(true); });
  connect(btnBuscaNumero, &QPushButton::clicked, this, [this] { Busca(false); });
  connect(cmdMarcarTodos, &QPushButton::clicked, this, [this] { cmdMarcarTodos_Click(true); });
  connect(cmdDesmarcarTodos, &QPushButton::clicked, this, [this] { cmdMarcarTodos_Click(false); });
  connect(cmdPasar, &QPushButton::clicked, this, &frmDestete::cmdPasar_Click);
  connect(cmdQuitar, &QPushButton::clicked, this, &frmDestete::cmdQuitar_Click);
  connect(cmdEstablecerFecha, &QPushButton::clicked, this, &frmDestete::cmdEstablecerFecha_Click);
  connect(cmdInfoDestete, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmInformeDestete"), QStringLiteral("Informe de destetes")); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAyuda, &QPushButton::clicked, this, [] {
    auto* w = qobject_cast<::frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
    if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
    const QStringList l{"Ctrl+I Informe Destetes", "Ctrl+E Establecer Fecha", "Ctrl+A Añadir"};
    for (int i = 0; i < l.size(); ++i) w->Ayuda(i)->setText(l[i]);
    forms::muestraModal(w);
  });
  connect(gridDestete, &QTableWidget::cellDoubleClicked, this, [this](int f, int) { Marca(f); });
  // Reaches the children that exist at this point; a control added after this loop would not get
  // the Ctrl shortcuts of eventFilter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Enter moves on from every control; a search box searches on it first,
  // the list marks its row on it
  ui::EnterComoTab(this);
  ui::GuardaEnter(gridDestete);
  // an empty ear tag or number would drop the filter and move the list: the
  // Enter only moves on
  for (QLineEdit* c : {txtBuscaCrotal, txtBuscaNumero}) ui::VaciaSoloPasa(c);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// The first load waits for the show because guarismoIni and guarismoFin are set after
// construction. Carga sets cargado_ itself, so showing the window again does not reload the list.
void frmDestete::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  QDialog::showEvent(e);
}

// Needs both month and year. A value out of range clears its own box and leaves the other: month
// 13 with year 2020 keeps the 2020. If either box is empty, both are cleared and the list stays as
// it is.
void frmDestete::cmdBuscaFiltro_Click() {
  const auto limpia = [this] {
    txtMes->clear();
    txtAgno->clear();
  };
  bool ok = true;
  const int mes = txtMes->text().toInt(&ok);
  // An empty box also makes toInt fail, so it is tested apart to keep it from being reported as a
  // month out of range.
  if (!txtMes->text().isEmpty() && (!ok || mes < 1 || mes > 12)) {
    core::MuestraInformacion(QStringLiteral("El mes debe estar comprendido entre 1 y 12"));
    return txtMes->clear();
  }
  const int ano = txtAgno->text().toInt(&ok);
  if (!txtAgno->text().isEmpty() && (!ok || ano < 1900 || ano > 2100)) {
    core::MuestraInformacion(QStringLiteral("El año debe estar comprendido entre 1900 y 2100"));
    return txtAgno->clear();
  }
  if (txtMes->text().isEmpty() || txtAgno->text().isEmpty()) return limpia();
  FiltroDestete f;
  f.mes = mes;
  f.ano = ano;
  f.orden = FiltroDestete::Orden::SexoNumero;
  // The query runs once here to see whether anything matches and again inside Carga. That way a
  // filter without results leaves the current list on screen instead of emptying it.
  if (AnimalesDestete(core::bd(), guarismoIni, guarismoFin, f).vacio())
    core::MuestraInformacion(QStringLiteral("No se ha encontrado ningún ejemplar con los requisitos indicados"));
  else
    Carga(f);
  limpia();
}

// Reloads the list in the order of the field searched, without any month and year filter, and goes
// to the first equal row. Failing that, it goes to the first row with a greater value; if there is
// none, the current row is not set here.
void frmDestete::Busca(bool porCrotal) {
  FiltroDestete f;
  f.orden = porCrotal ? FiltroDestete::Orden::Crotal : FiltroDestete::Orden::NumeroMadre;
  Carga(f);
  // Leaves the right grid without a current row, so cmdEstablecerFecha asks for one to be chosen
  // again after a search.
  gridFecha->setCurrentCell(-1, -1);
  QLineEdit* caja = porCrotal ? txtBuscaCrotal : txtBuscaNumero;
  const QString texto = caja->text();
  int igual = -1, mayor = -1;
  for (int i = 0; i < lista_.recordCount() && igual < 0; ++i) {
    lista_.move(i);
    int c = 0;
    if (porCrotal) {
      const QString iden = lista_.campo(QStringLiteral("NumeroIdentificacion")).toString();
      // Only the last four characters of the tag count, and they are compared as text. For a
      // search of "0123" over endings 0100, 0125 and 0130 there is no equal, so the row with 0125
      // is chosen. An animal without a tag counts as "0".
      c = QString::compare(iden.isEmpty() ? QStringLiteral("0") : iden.right(4), texto);
    } else {
      // Mother numbers are compared as numbers, so "07" finds 7. Text that is not a number becomes
      // 0.
      const double n = lista_.campo(QStringLiteral("NumeroMadre")).toDouble(), t = texto.toDouble();
      c = n < t ? -1 : (n > t ? 1 : 0);
    }
    if (c == 0) igual = i;
    if (c > 0 && mayor < 0) mayor = i;
  }
  const int fila = igual >= 0 ? igual : mayor;
  // The record index serves as the grid row because Carga fills row i from record i. Sorting or
  // removing rows in gridDestete alone would break this.
  if (fila >= 0) gridDestete->setCurrentCell(fila, 0);
  caja->clear();
}

// Runs the query for the typed range and rebuilds the left grid from it. Called without a filter
// it uses the default one, which is how the button that removes the filter works.
void frmDestete::Carga(const FiltroDestete& filtro) {
  if (!cargado_) {
    cargado_ = true;
    // Marks left in the database from before are cleared on the first load only. Clearing them on
    // each load would lose the user's marks at every filter or search.
    LimpiaMarcas(core::bd());
  }
  lista_ = AnimalesDestete(core::bd(), guarismoIni, guarismoFin, filtro);
  gridDestete->setRowCount(lista_.recordCount());
  for (int i = 0; i < lista_.recordCount(); ++i) {
    lista_.move(i);
    // The order must follow the headings given in the constructor. Column 4 is also state: Marca
    // takes an empty text there as not marked.
    const QStringList t{Fecha(lista_.campo(QStringLiteral("FechaNacimiento"))),
                        lista_.campo(QStringLiteral("Nombre")).toString(),
                        lista_.campo(QStringLiteral("NumeroIdentificacion")).toString(),
                        lista_.campo(QStringLiteral("CodigoMadre")).toString(),
                        lista_.campo(QStringLiteral("sel")).toBool() ? QStringLiteral("Sí") : QString()};
    for (int c = 0; c < t.size(); ++c) {
      auto* it = new QTableWidgetItem(t[c]);
      if (c == 0) it->setData(Qt::UserRole, lista_.campo(QStringLiteral("A_Fichas")));
      gridDestete->setItem(i, c, it);
    }
  }
}

void frmDestete::Marca(int fila) {
  QTableWidgetItem* it = gridDestete->item(fila, 0);
  if (!it) return;
  const bool marca = gridDestete->item(fila, 4)->text().isEmpty();
  // The database is written before the cell, so if the call throws, the grid still shows the old
  // mark.
  MarcaAnimales(core::bd(), {it->data(Qt::UserRole).toInt()}, marca);
  gridDestete->item(fila, 4)->setText(marca ? QStringLiteral("Sí") : QString());
}

// Works on the rows now in the left grid. With a month filter on, animals outside it are not in
// ids, so this call does not name them.
void frmDestete::cmdMarcarTodos_Click(bool marca) {
  QVector<qint32> ids;
  for (int i = 0; i < gridDestete->rowCount(); ++i) ids << gridDestete->item(i, 0)->data(Qt::UserRole).toInt();
  MarcaAnimales(core::bd(), ids, marca);
  for (int i = 0; i < gridDestete->rowCount(); ++i)
    gridDestete->item(i, 4)->setText(marca ? QStringLiteral("Sí") : QString());
}

// Copies marked animals to the right grid; they also stay in the left one.
void frmDestete::cmdPasar_Click() {
  QVector<qint32> listados;
  for (int i = 0; i < gridFecha->rowCount(); ++i) listados << gridFecha->item(i, 0)->data(Qt::UserRole).toInt();
  // The empty exclusion list makes this a test of whether anything is marked at all, so marked
  // animals that are already on the right do not bring up the message.
  if (MarcadosNoListados(core::bd(), {}).vacio()) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
  if (gridDestete->rowCount() == 0) return;
  // Passing the ids already on the right keeps a second press from adding the same animals twice.
  db::Snapshot m = MarcadosNoListados(core::bd(), listados);
  for (m.moveFirst(); !m.eof(); m.moveNext()) {
    const int f = gridFecha->rowCount();
    gridFecha->insertRow(f);
    auto* it = new QTableWidgetItem(Fecha(m.campo(QStringLiteral("FechaNacimiento"))));
    it->setData(Qt::UserRole, m.campo(QStringLiteral("A_Fichas")));
    gridFecha->setItem(f, 0, it);
    gridFecha->setItem(f, 1, new QTableWidgetItem(m.campo(QStringLiteral("Nombre")).toString()));
    gridFecha->setItem(f, 2, new QTableWidgetItem(m.campo(QStringLiteral("NumeroIdentificacion")).toString()));
  }
}

// A single remaining row goes without having to be selected; with more, the current row is
// removed, and without a current row nothing happens. The mark in the database is not touched, so
// cmdPasar can bring the animal back.
void frmDestete::cmdQuitar_Click() {
  if (gridFecha->rowCount() == 0) return;
  if (gridFecha->rowCount() == 1) return gridFecha->setRowCount(0);
  if (gridFecha->currentRow() >= 0) gridFecha->removeRow(gridFecha->currentRow());
}

void frmDestete::cmdEstablecerFecha_Click() {
  if (gridFecha->currentRow() < 0 || gridFecha->rowCount() == 0)
    return core::MuestraInformacion(
        QStringLiteral("Seleccione al menos un ejemplar al que establecer la fecha de destete"));
  QVector<qint32> ids;
  // The current row is only a condition for going on. The ids of all the rows on the right are
  // collected and get the same date.
  for (int i = 0; i < gridFecha->rowCount(); ++i) ids << gridFecha->item(i, 0)->data(Qt::UserRole).toInt();
  try {
    EstableceFechaDestete(core::bd(), ids, dtFecha->date());
  } catch (const core::Rechazo& e) {
    // A refusal ends here with its message. The right grid is not cleared, so the date can be
    // changed and tried again.
    return core::MuestraInformacion(e.mensaje);
  }
  gridFecha->setRowCount(0);
  // Reloads with the default filter, so a month and year filter in use is dropped.
  Carga();
  core::MuestraInformacion(QStringLiteral(
      "Se ha establecido la fecha de destete correctamente para los ejemplares seleccionados."));
  if (dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Quiere seguir destetando?"), dlg::Botones::SiNo,
                               dlg::Icono::Pregunta}) != dlg::Respuesta::Si)
    reject();
}

// Sees the keys of the controls before they do. Returning true ends the key here; the other keys
// go on to the control.
bool frmDestete::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & Qt::ControlModifier) {
      // Because the key is consumed, Ctrl+A in a text box passes the marked animals and does not
      // select the text.
      if (k->key() == Qt::Key_A) return cmdPasar_Click(), true;
      if (k->key() == Qt::Key_E) return cmdEstablecerFecha_Click(), true;
      if (k->key() == Qt::Key_I) return cmdInfoDestete->click(), true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // These searches do not return, so the Enter goes on after them and can still move the
      // focus.
      if (o == txtAgno) cmdBuscaFiltro_Click();
      if (o == txtBuscaCrotal) Busca(true);
      if (o == txtBuscaNumero) Busca(false);
    }
    if (o == gridDestete && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      // Marks the current row and steps to the next, so repeated Space or Enter goes down the
      // list; on the last row it stays and toggles the mark again. The key is consumed even with
      // no current row.
      const int f = gridDestete->currentRow();
      if (f >= 0) {
        Marca(f);
        if (f + 1 < gridDestete->rowCount()) gridDestete->setCurrentCell(f + 1, 0);
      }
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace reproduction
