/*
 * Lists the current herd's animals so that the user can filter, order, search and mark them, and
 * exports the marked ones to a spreadsheet. The marks live in the selgen column of T_FICHAS, not
 * in the list, so each change is written to the database and carga() reads the rows again. The
 * filter text, its values and the order are kept in filtro_, valores_ and orden_, which the list,
 * the marking and the export share. The filter is SQL written against the alias F, and its
 * placeholders must match valores_ in number and order.
 */
#include "sync/frmEjemplaresIphone.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <thread>

#include "animals/FiltroCaracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Hoja.h"
#include "platform/ModeloTabla.h"
#include "platform/Sincronia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace sincro {

namespace {
db::Database& bd() { return db::Database::en(g::rutaBaseDatos); }

// Gives the SQL for the code of the animal under alias a. A left join that found no animal leaves
// its key NULL, and the code is then NULL too instead of being built from missing fields.
QString codigo(const QString& a, cg::Variante v) {
  return QStringLiteral("(CASE WHEN %1.A_Fichas IS NULL THEN NULL ELSE %2 END)").arg(a, cg::expresionSql(a, v));
}
// Sex, four-digit guarismo and the number without leading zeros, as text.
const QString kOrdenCodigo = QStringLiteral(
    "COALESCE(F.Sexo, '') || COALESCE(guarismo(F.FechaNacimiento, 4), '') || "
    "CAST(CAST(COALESCE(NULLIF(F.Numero, ''), '0') AS INTEGER) AS TEXT)");
// The last four characters of the identification, or '0' when there is none; buscaCrotal() applies
// the same rule to the loaded rows. It is compared as text.
const QString kCrotal = QStringLiteral(
    "(CASE WHEN F.NumeroIdentificacion IS NULL OR F.NumeroIdentificacion = '' THEN '0' "
    "ELSE substr(F.NumeroIdentificacion, -4) END)");
}  // namespace

// Builds the export's query and its values for the marked animals of one herd. The filter is
// appended to the WHERE clause, so it must be empty or start with " AND", and may name the columns
// of F. An animal gives one row for each pairing of its T_TIENTAS and T_TOROS_LIDIA records: two
// of the first and three of the second make six rows.
QPair<QString, db::Params> ConsultaEjemplaresIphone(qint32 ganaderia, const QString& filtro,
                                                    const db::Params& valores) {
  const auto cod = [](const char* a) { return codigo(QString::fromLatin1(a), cg::Variante::Compacto4); };
  // P and M are the parents, AP and AM the fathers of each, and S the animal that the lot UL
  // points to. The lot is picked by a subquery, latest start first and then highest key, so a
  // female that has been in several lots does not repeat her row. The photo is likewise limited to
  // one, the lowest key among those set as default.
  const QString sql =
      QStringLiteral("SELECT ") + codigo(QStringLiteral("F"), cg::Variante::Espaciado4) +
      QStringLiteral(
          " AS Codigo, F.Nombre AS Nombre, F.FechaNacimiento AS Fecha_Nacimiento, "
          "F.NumeroIdentificacion AS NumeroIdentificacion, substr(F.NumeroIdentificacion, -4) AS Crotal, "
          "F.PuntuaTemp AS Puntuacion, ") +
      cod("P") + QStringLiteral(" AS CodPadre, P.Nombre AS NombrePadre, P.PuntuaTemp AS Puntuaciones_Padre, ") +
      cod("M") + QStringLiteral(
                     " AS codMadre, M.Nombre AS NombreMadre, M.PuntuaTemp AS Puntuaciones_Madre, "
                     "F.FechaBaja AS FECHA_BAJA, D.Descripcion AS Destino, C.Descripcion AS CAUSA_BAJA, "
                     "F.FechaUltimoParto AS FECHA_ULTIMO_PARTO, ") +
      cod("AP") + QStringLiteral(" AS CodAbueloPaterno, AP.Nombre AS NombreAbueloPaterno, "
                                 "AP.PuntuaTemp AS PuntuacionesAbueloPaterno, ") +
      cod("AM") + QStringLiteral(" AS CodAbueloMaterno, AM.Nombre AS NombreAbueloMaterno, "
                                 "AM.PuntuaTemp AS PuntuacionesAbueloMaterno, "
                                 "UL.FechaInicio AS Inicio_Lote, UL.FechaFin AS Fin_Lote, ") +
      cod("S") + QStringLiteral(
                     " AS codSemental, S.Nombre AS nombreSemental, TI.ObserAnimal AS observacionesTientaAnimal, "
                     "TL.ObservacionesA AS observacionesLidiaAnimal, TI.ObserTorero AS observacionesTientaTorero, "
                     "TL.ObservacionesT AS observacionesLidiaTorero, "
                     "(SELECT FO.archivo FROM T_FOTOS FO WHERE FO.A_FICHAS = F.A_Fichas AND FO.predeterminada <> 0 "
                     "ORDER BY FO.A_FOTOS LIMIT 1) AS Foto "
                     "FROM T_FICHAS F LEFT JOIN T_DESTINOS D ON D.A_Destinos = F.A_Destinos "
                     "LEFT JOIN T_FICHAS P ON P.A_Fichas = F.A_Padre LEFT JOIN T_FICHAS M ON M.A_Fichas = F.A_Madre "
                     "LEFT JOIN T_CAUSABAJA C ON C.A_CausaBaja = F.A_CausaBaja "
                     "LEFT JOIN T_FICHAS AP ON AP.A_Fichas = P.A_Padre LEFT JOIN T_FICHAS AM ON AM.A_Fichas = M.A_Padre "
                     "LEFT JOIN T_TIENTAS TI ON TI.A_Fichas = F.A_Fichas "
                     "LEFT JOIN T_TOROS_LIDIA TL ON TL.A_Fichas = F.A_Fichas "
                     "LEFT JOIN T_LOTES UL ON UL.A_Lotes = (SELECT L.A_Lotes FROM T_HEMBRAS_LOTE H "
                     "JOIN T_LOTES L ON L.A_Lotes = H.A_Lotes WHERE H.A_Fichas_Vaca = F.A_Fichas "
                     "ORDER BY L.FechaInicio DESC, L.A_Lotes DESC LIMIT 1) "
                     "LEFT JOIN T_FICHAS S ON S.A_Fichas = UL.A_Fichas "
                     "WHERE F.A_Ganaderias = ? AND F.selgen <> 0") +
      filtro + QStringLiteral(" ORDER BY ") + kOrdenCodigo + QStringLiteral(", F.A_Fichas, TI.A_Tientas, TL.A_Toros_Lidia");
  // The herd's placeholder stands before the filter in the text, so its value must come first.
  db::Params p{ganaderia};
  p += valores;
  return {sql, p};
}

}  // namespace sincro

using sincro::bd;

namespace {
QGroupBox* marco(const char* nombre, const QString& titulo, QWidget* padre, std::initializer_list<QWidget*> hijos) {
  auto* m = new QGroupBox(titulo, padre);
  m->setObjectName(QString::fromLatin1(nombre));
  auto* l = new QHBoxLayout(m);
  for (QWidget* w : hijos) {
    // Taking the widgets into the box does more than place them. Radio buttons exclude one another
    // among those with the same parent, so each box becomes a group of its own; left on the
    // window, choosing a sex would clear the choice of living or dead. It also gives an owner to
    // widgets created without a parent.
    w->setParent(m);
    l->addWidget(w);
  }
  return m;
}
}  // namespace

frmEjemplaresIphone::frmEjemplaresIphone(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEjemplaresIphone"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* filtros = new QHBoxLayout;
  opEjemTodos = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), this, true);
  opEjemVivos = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), this);
  opEjemMuertos = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), this);
  filtros->addWidget(marco("frVivos", QStringLiteral("Filtrar por ejemplares"), this, {opEjemTodos, opEjemVivos, opEjemMuertos}));
  opAmbos = ui::Opcion("opAmbos", QStringLiteral("Ambos"), this, true);
  opHembras = ui::Opcion("opHembras", QStringLiteral("Hembras"), this);
  opMachos = ui::Opcion("opMachos", QStringLiteral("Machos"), this);
  filtros->addWidget(marco("frSexo", QStringLiteral("Filtrar por sexo"), this, {opAmbos, opHembras, opMachos}));
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4, this);
  txtGuarismoFin = ui::Caja("txtGuarismoFin", 4, this);
  txtGuarismoIni->setMaximumWidth(60);
  txtGuarismoFin->setMaximumWidth(60);
  filtros->addWidget(marco("frGuarismo", QStringLiteral("Guarismo"), this,
                           {new QLabel(QStringLiteral("Del")), txtGuarismoIni, new QLabel(QStringLiteral("Al")), txtGuarismoFin}));
  ckCaracteristicas = new QCheckBox(QStringLiteral("Filtrar por Caracteristicas"));
  ckCaracteristicas->setObjectName(QStringLiteral("ckCaracteristicas"));
  cmdEstableceCaracteristicas = ui::Boton("cmdEstableceCaracteristicas", QStringLiteral("Establece Filtro de Caracteristicas"));
  filtros->addWidget(marco("Frame3", {}, this, {ckCaracteristicas, cmdEstableceCaracteristicas}));
  cmdFiltrar = ui::Boton("cmdFiltrar", QStringLiteral("Filtrar"), this);
  filtros->addStretch(1);
  raiz->addLayout(filtros);

  auto* fila2 = new QHBoxLayout;
  fila2->addWidget(new QLabel(QStringLiteral("Orden:"), this));
  O_Fecha_Nac = ui::Opcion("O_Fecha_Nac", QStringLiteral("Cod.Gen"), this);
  O_Nombre = ui::Opcion("O_Nombre", QStringLiteral("Nombre"), this, true);
  O_Numero = ui::Opcion("O_Numero", QStringLiteral("Numero"), this);
  O_Crotal = ui::Opcion("O_Crotal", QStringLiteral("Crotal"), this);
  // These four stay children of the window, and so form a separate exclusive group from the boxed
  // ones above.
  for (QRadioButton* o : {O_Fecha_Nac, O_Nombre, O_Numero, O_Crotal}) fila2->addWidget(o);
  fila2->addSpacing(20);
  fila2->addWidget(new QLabel(QStringLiteral("Buscar nombre:"), this));
  txtNombre = ui::Caja("txtNombre", 0, this);
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."), this);
  btnBuscar->setMaximumWidth(40);
  fila2->addWidget(txtNombre);
  fila2->addWidget(btnBuscar);
  fila2->addWidget(new QLabel(QStringLiteral("Buscar N. Iden.:"), this));
  txtBusNumIden = ui::Caja("txtBusNumIden", 0, this);
  auto* btnBusNumIden = ui::Boton("btnBusNumIden", QStringLiteral("..."), this);
  btnBusNumIden->setMaximumWidth(40);
  fila2->addWidget(txtBusNumIden);
  fila2->addWidget(btnBusNumIden);
  fila2->addStretch(1);
  // under the filters' row, so that it fits a 1024-pixel screen
  fila2->addWidget(cmdFiltrar);
  raiz->addLayout(fila2);

  auto* fila3 = new QHBoxLayout;
  fila3->addWidget(new QLabel(QStringLiteral("Buscar Crotal:"), this));
  txtCrotal = ui::Caja("txtCrotal", 4, this);
  txtCrotal->setMaximumWidth(70);
  auto* btnBuscarCrotal = ui::Boton("btnBuscarCrotal", QStringLiteral("..."), this);
  btnBuscarCrotal->setMaximumWidth(40);
  fila3->addWidget(txtCrotal);
  fila3->addWidget(btnBuscarCrotal);
  fila3->addSpacing(20);
  fila3->addWidget(new QLabel(QStringLiteral("Buscar Sexo+Número:"), this));
  txtBusSexo = ui::Caja("txtBusSexo", 1, this);
  txtBusSexo->setMaximumWidth(30);
  txtBuscaNumero = ui::Caja("txtBuscaNumero", 3, this);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero, txtBusSexo);
  txtBuscaNumero->setMaximumWidth(50);
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."), this);
  btnBuscarNumero->setMaximumWidth(40);
  fila3->addWidget(txtBusSexo);
  fila3->addWidget(txtBuscaNumero);
  fila3->addWidget(btnBuscarNumero);
  fila3->addStretch(1);
  raiz->addLayout(fila3);
  connect(btnBuscarCrotal, &QPushButton::clicked, this, &frmEjemplaresIphone::buscaCrotal);
  connect(txtCrotal, &QLineEdit::returnPressed, this, &frmEjemplaresIphone::buscaCrotal);
  connect(btnBuscarNumero, &QPushButton::clicked, this, &frmEjemplaresIphone::buscaNumero);
  connect(txtBuscaNumero, &QLineEdit::returnPressed, this, &frmEjemplaresIphone::buscaNumero);
  // textEdited is emitted for typing and not for setText(), so the change to capitals does not
  // call this again. A valid letter moves on to the number, another one is refused and cleared,
  // and an emptied box is accepted silently.
  connect(txtBusSexo, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtBusSexo->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtBuscaNumero->setFocus();
    } else if (!m.isEmpty()) {
      core::MuestraInformacion(QStringLiteral("Debe indicar el sexo con M o H"));
      txtBusSexo->clear();
      txtBusSexo->setFocus();
    }
  });

  gridEjemplares = new QTableView(this);
  gridEjemplares->setObjectName(QStringLiteral("gridEjemplares"));
  gridEjemplares->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridEjemplares->setSelectionMode(QAbstractItemView::SingleSelection);
  gridEjemplares->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each pair is a heading and the query column it shows, so the names must match the aliases in
  // carga(). That query also brings A_Fichas, Sexo and Numero, which have no heading here but are
  // read by name when marking and searching.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Codigo"), QStringLiteral("CodGen")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("F. Naci"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Cod. de la Madre"), QStringLiteral("CODGENM")},
                                 {QStringLiteral("Cod. del Padre"), QStringLiteral("CODGENP")},
                                 {QStringLiteral("Sel."), QStringLiteral("selgen")}},
                                this);
  gridEjemplares->setModel(modelo_);
  gridEjemplares->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The filter sees the table's keys before the table does, which lets Enter and Space turn the
  // mark over.
  gridEjemplares->installEventFilter(this);
  raiz->addWidget(gridEjemplares, 1);

  auto* abajo = new QHBoxLayout;
  cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"), this);
  cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"), this);
  cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Exportar"), this);
  cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  for (QPushButton* b : {cmdMarcarTodos, cmdDesmarcar}) abajo->addWidget(b);
  abajo->addStretch(1);
  for (QPushButton* b : {cmdImprimir, cmdExit}) abajo->addWidget(b);
  raiz->addLayout(abajo);

  connect(cmdFiltrar, &QPushButton::clicked, this, &frmEjemplaresIphone::cmdFiltrar_Click);
  connect(cmdMarcarTodos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
  connect(cmdDesmarcar, &QPushButton::clicked, this, [this] { marcaTodos(false); });
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresIphone::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  // No reload follows this dialog: the list stays as it is until Filtrar is pressed.
  connect(cmdEstableceCaracteristicas, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmFiltroCaracteristicas"), QString()); });
  connect(gridEjemplares, &QTableView::doubleClicked, this, [this] { invierteMarca(); });
  // clicked is emitted for the user's action and not for setChecked(), so cmdFiltrar_Click() can
  // select this button without causing an extra load.
  connect(O_Fecha_Nac, &QRadioButton::clicked, this, [this] { ordena(sincro::kOrdenCodigo); });
  connect(O_Nombre, &QRadioButton::clicked, this, [this] { ordena(QStringLiteral("F.Nombre")); });
  connect(O_Numero, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral("CAST(COALESCE(NULLIF(F.Numero, ''), '0') AS INTEGER)")); });
  // The name settles ties, which are to be expected here: all animals without an identification
  // share the key '0'.
  connect(O_Crotal, &QRadioButton::clicked, this, [this] { ordena(sincro::kCrotal + QStringLiteral(", F.Nombre")); });
  connect(btnBuscar, &QPushButton::clicked, this, &frmEjemplaresIphone::buscaNombre);
  connect(txtNombre, &QLineEdit::returnPressed, this, &frmEjemplaresIphone::buscaNombre);
  connect(btnBusNumIden, &QPushButton::clicked, this, &frmEjemplaresIphone::buscaNumIden);
  connect(txtBusNumIden, &QLineEdit::returnPressed, this, &frmEjemplaresIphone::buscaNumIden);
  connect(txtBusNumIden, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) txtBusNumIden->setText(t.toUpper());
  });
  ui::SecuenciaCarga(this);

  // Every mark cleared, then the herd's animals marked, on a connection of
  // its own while the list is read, in one commit that does not wait for the
  // disk (scratch marks): only the rows whose marks change are written. The
  // list shows its animals marked, as they are once done, and the window
  // waits for the marks before it goes on.
  const QString ruta = g::rutaBaseDatos;
  QString fallo;
  std::thread marcas([this, ruta, &fallo] {
    // An exception that left the thread's function would end the program, so it is turned into
    // text and carried out in fallo.
    try {
      db::Database& b = db::Database::en(ruta);
      db::sinEsperarAlDisco(b, [&] {
        b.transaccion([&] {
          animals::QuitaSeleccionEjemplares(b);
          // Clears the marks held by other herds. IS NOT also takes in the rows whose herd is
          // NULL, which <> would pass over; a NULL mark meets neither comparison and is not
          // written.
          b.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE (selgen > 0 OR selgen < 0) AND "
                                   "A_Ganaderias IS NOT ?"),
                    {g::idGanaderia});
          // No filter has been set at this point of the constructor, so this reaches the whole
          // herd. It runs within the transaction, so clearing and marking are committed together
          // or not at all.
          escribeMarcas(true);
        });
      });
    } catch (const std::exception& e) {
      fallo = QString::fromUtf8(e.what());
    }
    // Placed after the catch so that the thread gives up its connection whether or not the marking
    // worked.
    db::Database::cierra(ruta);
  });
  // Must be set before the first carga(), which puts it straight after ORDER BY and follows it
  // with a comma; an empty order would not be valid SQL.
  orden_ = sincro::kOrdenCodigo;
  try {
    // Passing true shows every row as marked without reading selgen, so the result does not depend
    // on how far the other thread has got.
    carga(true);
  } catch (const std::exception& e) {
    if (fallo.isEmpty()) fallo = QString::fromUtf8(e.what());
  }
  // The thread uses this window and the local fallo, so it has to finish before the constructor
  // goes on. The load's exceptions are caught above so that this line is reached: destroying a
  // thread that has not been joined ends the program.
  marcas.join();
  if (!fallo.isEmpty()) {
    core::MuestraError(fallo);
    // The list may be showing marks that were never written, so it is read again with the stored
    // ones. A second failure is passed over because an error has already been shown.
    try {
      carga();
    } catch (const std::exception&) {
    }
  }
  ui::OrdenaTabulador(this);
}

// Reads the list again from the database with the current filter and order. With todasMarcadas the
// mark column is the constant 'Sí'; otherwise it is taken from selgen. The closing F.A_Fichas in
// the order settles ties, so the rows keep their places when a mark changes and the list is
// reloaded.
void frmEjemplaresIphone::carga(bool todasMarcadas) {
  const QString sql =
      QStringLiteral("SELECT F.A_Fichas, ") + cg::expresionSql(QStringLiteral("F"), cg::Variante::Espaciado) +
      QStringLiteral(" AS CodGen, F.NumeroIdentificacion, F.Nombre, F.FechaNacimiento, F.Sexo, F.Numero, ") +
      QStringLiteral("(CASE WHEN M.A_Fichas IS NULL THEN '' ELSE %1 END) AS CODGENM, "
                     "(CASE WHEN P.A_Fichas IS NULL THEN '' ELSE %2 END) AS CODGENP, %3 AS selgen "
                     "FROM T_FICHAS F LEFT JOIN T_FICHAS P ON P.A_Fichas = F.A_Padre "
                     "LEFT JOIN T_FICHAS M ON M.A_Fichas = F.A_Madre WHERE F.A_Ganaderias = ?")
          .arg(cg::expresionSql(QStringLiteral("M"), cg::Variante::Espaciado),
               cg::expresionSql(QStringLiteral("P"), cg::Variante::Espaciado),
               todasMarcadas ? QStringLiteral("'Sí'") : QStringLiteral("(CASE WHEN F.selgen <> 0 THEN 'Sí' ELSE '' END)")) +
      filtro_ + QStringLiteral(" ORDER BY ") + orden_ + QStringLiteral(", F.A_Fichas");
  // Same order as in the text: the herd's placeholder first, then those of the filter.
  db::Params p{g::idGanaderia};
  p += valores_;
  // What is kept is the position and not the animal, so after a change of order or filter another
  // animal may be selected. With no current row this is -1 and becomes row 0; row 12 in a new list
  // of five becomes row 4. The check for rows also keeps the upper limit of the clamp from being
  // -1.
  const int fila = gridEjemplares->currentIndex().row();
  modelo_->carga(bd().snapshot(sql, p));
  if (modelo_->rowCount() > 0) gridEjemplares->selectRow(std::clamp(fila, 0, modelo_->rowCount() - 1));
}

// Turns the choices on screen into a filter, marks the animals that pass it and reloads the list.
// Until this runs, changing a choice has no effect on the list, the marking or the export. Animals
// left outside the new filter keep the mark they had, but they do not reach the export, which
// applies the same filter.
void frmEjemplaresIphone::cmdFiltrar_Click() {
  QString f;
  db::Params v;
  // An animal counts as living when its FechaBaja is either NULL or an empty text, so both forms
  // are tested in the two conditions.
  if (opEjemMuertos->isChecked()) f += QStringLiteral(" AND F.FechaBaja IS NOT NULL AND F.FechaBaja <> ''");
  if (opEjemVivos->isChecked()) f += QStringLiteral(" AND (F.FechaBaja IS NULL OR F.FechaBaja = '')");
  if (opHembras->isChecked()) f += QStringLiteral(" AND F.Sexo = 'H'");
  if (opMachos->isChecked()) f += QStringLiteral(" AND F.Sexo = 'M'");
  // The range applies when both limits are given; one alone is ignored. The two values are added
  // in the order of their placeholders.
  if (!txtGuarismoIni->text().isEmpty() && !txtGuarismoFin->text().isEmpty()) {
    f += QStringLiteral(" AND anioganadero(F.FechaNacimiento) BETWEEN ? AND ?");
    v << db::val(txtGuarismoIni->text()) << db::val(txtGuarismoFin->text());
  }
  try {
    // With the box clear the filter's choice is dropped: every animal passes.
    if (ckCaracteristicas->isChecked())
      f += QStringLiteral(" AND ") + animals::CondicionFiltrados(QStringLiteral("F"));
    else
      animals::QuitaSeleccionEjemplares();
    // The new filter is stored after the step above, which may throw, so an error there leaves the
    // previous filter and its values in use together. The button is set to match the order that
    // each new filter starts with.
    O_Fecha_Nac->setChecked(true);
    filtro_ = f;
    valores_ = v;
    orden_ = sincro::kOrdenCodigo;
    marcaTodos(true);
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
  }
}

// Sets or clears the mark of each animal of the herd that passes the filter. The filter names its
// columns through F, so it goes inside a subquery that defines that alias instead of directly in
// the UPDATE.
void frmEjemplaresIphone::escribeMarcas(bool marca) {
  // The mark is given twice, once to be set and once to be compared with the stored one, followed
  // by the herd and the filter's values. For marking, the statement reads as selgen = 1 where
  // selgen <> 1.
  db::Params p{marca ? 1 : 0, marca ? 1 : 0, g::idGanaderia};
  p += valores_;
  // A row that already holds the mark is left as it is.
  bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = ? WHERE selgen <> ? AND A_Fichas IN (SELECT "
                              "F.A_Fichas FROM T_FICHAS F WHERE F.A_Ganaderias = ?") +
                   filtro_ + QStringLiteral(")"),
               p);
}

// Writes before reading, so the list shows what was stored. Clearing reaches the animals in the
// current filter and no others.
void frmEjemplaresIphone::marcaTodos(bool marca) {
  escribeMarcas(marca);
  carga();
}

// Turns over the mark of the current animal and returns false when no row is current, so that the
// key handler knows not to move on.
bool frmEjemplaresIphone::invierteMarca() {
  const QModelIndex i = gridEjemplares->currentIndex();
  if (!i.isValid()) return false;
  // In SQL, NOT gives 0 for any nonzero mark and 1 for zero, so the stored value need not be read
  // first.
  bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = NOT selgen WHERE A_Fichas = ?"),
               {modelo_->valor(i.row(), QStringLiteral("A_Fichas"))});
  carga();
  return true;
}

// Enter and Space turn the mark over and go down one row, so that repeated presses work through
// the list; on the last row the selection stays where it is.
bool frmEjemplaresIphone::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEjemplares && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
      if (invierteMarca()) {
        // Read after the mark has been turned over, because carga() has reloaded the rows and set
        // the selection again.
        const int fila = gridEjemplares->currentIndex().row();
        if (fila + 1 < modelo_->rowCount()) gridEjemplares->selectRow(fila + 1);
      }
      // Returned even when no row was current: the key is used up here, and Enter does not go on
      // to press a button of the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The text goes into the query as it stands, so it must be an SQL expression over F; the callers
// here pass fixed ones.
void frmEjemplaresIphone::ordena(const QString& orden) {
  orden_ = orden;
  carga();
}

// Selects the first row, in the order shown, whose name begins with the text, ignoring case. When
// nothing matches the selection stays, and the box is cleared for the next search. An empty list
// returns at once and keeps what was typed.
void frmEjemplaresIphone::buscaNombre() {
  const int n = modelo_->rowCount();
  if (n == 0) return;
  const QString buscado = txtNombre->text();
  for (int i = 0; i < n; ++i)
    if (modelo_->valor(i, QStringLiteral("Nombre")).toString().startsWith(buscado, Qt::CaseInsensitive)) {
      gridEjemplares->selectRow(i);
      break;
    }
  txtNombre->clear();
}

namespace {
// The first row whose key equals the one sought, else the first row whose key
// is greater; -1 when none. `compara` gives the row's key against the one
// sought (<0, 0, >0), or nothing for a row that takes no part.
int filaBuscada(int filas, const std::function<std::optional<int>(int)>& compara) {
  // Keeps the first greater key while the search for an equal one goes on, because the list may be
  // in another order than the key. With keys 5, 9, 7 and 8 sought, the answer is row 1; with 5, 9,
  // 8 it is row 2, since an equal key wins wherever it stands.
  int mayor = -1;
  for (int i = 0; i < filas; ++i) {
    const std::optional<int> c = compara(i);
    if (!c) continue;
    if (*c == 0) return i;
    if (mayor < 0 && *c > 0) mayor = i;
  }
  return mayor;
}
}  // namespace

// Compares as text, ignoring case, with the last four characters of each identification. When
// there is no equal one, filaBuscada() gives the first row, as listed, whose characters sort after
// those typed.
void frmEjemplaresIphone::buscaCrotal() {
  const QString buscado = txtCrotal->text();
  const int hallado = filaBuscada(modelo_->rowCount(), [&](int i) -> std::optional<int> {
    const QString iden = modelo_->valor(i, QStringLiteral("NumeroIdentificacion")).toString();
    return (iden.isEmpty() ? QStringLiteral("0") : iden.right(4)).compare(buscado, Qt::CaseInsensitive);
  });
  if (hallado >= 0) gridEjemplares->selectRow(hallado);
  txtCrotal->clear();
}

void frmEjemplaresIphone::buscaNumero() {
  const QString sexo = txtBusSexo->text().toUpper();
  const qint64 numero = static_cast<qint64>(db::val(txtBuscaNumero->text()));
  const int hallado = filaBuscada(modelo_->rowCount(), [&](int i) -> std::optional<int> {
    // Rows of the other sex take no part, so they can be neither the match nor the nearest greater
    // number.
    if (modelo_->valor(i, QStringLiteral("Sexo")).toString().toUpper() != sexo) return std::nullopt;
    const qint64 v = static_cast<qint64>(db::val(modelo_->valor(i, QStringLiteral("Numero")).toString()));
    // Gives 1, 0 or -1 without subtracting: 15 against 12 is 1 - 0, and 9 against 12 is 0 - 1. A
    // difference of two 64-bit numbers might not fit in the int returned.
    return (v > numero) - (v < numero);
  });
  if (hallado >= 0) gridEjemplares->selectRow(hallado);
  txtBusSexo->clear();
  txtBuscaNumero->clear();
  // Back to the sex, where the next search starts, since both boxes have been emptied.
  txtBusSexo->setFocus();
}

// Compares the whole identification, not its last four characters. A partial one can still land
// near: for "ES01" the row "ES0123" sorts after it and is taken if it is the first such row in the
// list.
void frmEjemplaresIphone::buscaNumIden() {
  const QString buscado = txtBusNumIden->text();
  const int hallado = filaBuscada(modelo_->rowCount(), [&](int i) -> std::optional<int> {
    return modelo_->valor(i, QStringLiteral("NumeroIdentificacion")).toString().compare(buscado, Qt::CaseInsensitive);
  });
  if (hallado >= 0) gridEjemplares->selectRow(hallado);
  txtBusNumIden->clear();
}

void frmEjemplaresIphone::cmdImprimir_Click() {
  try {
    // Uses the filter last applied, not the choices now on screen, so the export covers the marked
    // animals among those listed.
    const auto [sql, params] = sincro::ConsultaEjemplaresIphone(g::idGanaderia, filtro_, valores_);
    const db::Snapshot s = bd().snapshot(sql, params);
    // A photo is given only by a plain file name of a file in the photos folder.
    const QDir fotos(archivos::ruta(QStringLiteral("fotos")));
    // The rows are edited in a copy, and a new snapshot is then made from them with the same
    // columns.
    QVector<QVector<QVariant>> filas = s.filas();
    const int col = s.columnas().indice(QStringLiteral("Foto"));
    for (auto& f : filas) {
      const QString nombre = f[col].toString();
      // The name is checked before it is joined to the folder. "toro.jpg" is kept if that file
      // exists; "a/toro.jpg", "..", an empty name or a file that is not there leave the cell
      // empty, and the animal is still exported.
      const bool plano = !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) &&
                         !nombre.contains(QLatin1Char('\\')) && nombre != QLatin1String("..") &&
                         QFileInfo(fotos.filePath(nombre)).isFile();
      if (!plano) f[col] = QVariant();
    }
    QVector<int> tipos;
    hoja::ExportaConsultaExcel(db::Snapshot(s.columnas(), filas, tipos));
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
  }
}
