/*
 * Builds the utilities menu from tables of rows and runs the command behind each button. A row
 * gives a button's name, caption and action, and pon() turns it into widgets. Many actions go
 * through abre(), which creates a window by name; others are slots that check or ask something
 * before they call the working code. Two panels start hidden: progreso_, whose cancel button sets
 * bCancelarProceso, and picture1_, whose timer runs only while it shows. The rows must be placed
 * before the shortcuts are connected, since these find their buttons by name.
 */
#include "tools/frmUtilidades.h"

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "animals/Ayuda.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/ServicioUnion.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "sync/SubidaDatos.h"
#include "sync/SubidaFotos.h"
#include "tools/Duplicados.h"
#include "tools/Utilidades.h"
#include "ui/Progreso.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

// Opens a window of the menu by name, with what the caller sets first.
void abre(const QString& nombre, const QString& opcion, const std::function<void(QWidget*)>& prepara = {}) {
  // When no window can be created under that name, the user gets a notice carrying opcion, the
  // caption of the command, and prepara is not called.
  QWidget* w = forms::crea(nombre);
  if (!w) return forms::noDisponible(opcion);
  // This runs between creation and showing, so that properties such as modo or cadenasql are
  // already set when the window appears.
  if (prepara) prepara(w);
  forms::muestraModal(w);
}

// Asks a Yes/No question under the program's title. Callers that test for "not Si" stop on any
// other answer, while a test for No lets any other answer go on.
dlg::Respuesta pregunta(const QString& texto) {
  return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Informacion});
}

const QString kCrLf = QStringLiteral("\r\n");

// Starts a timer when the watched widget shows and stops it when it hides.
class TimerMientrasSeVe : public QObject {
 public:
  // The timer is only borrowed. The filter itself belongs to padre, here the watched panel, and is
  // deleted with it.
  TimerMientrasSeVe(QTimer* timer, QObject* padre) : QObject(padre), timer_(timer) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) timer_->start();
    if (e->type() == QEvent::Hide) timer_->stop();
    // False lets the event go on to the widget; true would keep it from being handled there.
    return false;
  }

 private:
  QTimer* timer_;
};
}  // namespace

frmUtilidades::frmUtilidades(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmUtilidades"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  // One command of the menu. boton becomes the object name, which the shortcuts search for, so a
  // rename here must be repeated in their table. rotulo may hold accents and is read as UTF-8.
  // Rows that leave out oculta are visible.
  struct Fila {
    const char* boton;
    const char* rotulo;
    std::function<void()> accion;
    bool oculta = false;
  };
  // Makes the action of a row that just opens a window. The closure keeps the bare pointers, not
  // copies of the text, so both arguments must be string literals or otherwise outlive the menu.
  auto ventana = [](const char* nombre, const char* opcion) {
    return [nombre, opcion] { abre(QString::fromLatin1(nombre), QString::fromUtf8(opcion)); };
  };
  const QList<Fila> izquierda = {
      {"cmdAsignarExplotacion", "Asignar explotaciones a ejemplares",
       ventana("frmAsiganrExlotacion", "Asignar explotaciones a ejemplares")},
      {"cmdRazas", "Asignar razas a ejemplares", ventana("frmAsignarRaza", "Asignar razas a ejemplares")},
      {"cmdEstadoReproductivo", "Asignar estado reproductivo a ejemplares",
       ventana("frmAsignarReproductores", "Asignar estado reproductivo a ejemplares")},
      {"cmdCambioPelos", "Cambio de Pelos",
       [] {
         // The window gets its mode as a property before it is shown, which is why this row cannot
         // use ventana().
         abre(QStringLiteral("frmIntroducirCamada"), QStringLiteral("Cambio de Pelos"),
              [](QWidget* w) { w->setProperty("modo", QStringLiteral("CambioPelos")); });
       }},
      {"cmdCopiarCalificaciones", "Copiar calificaciones de tienta a calificaciones de lidia",
       [this] { cmdCopiarCalificaciones_Click(); }},
      {"cmdRegistro", "Configurar registro de explotaciones",
       ventana("frmEditarConfRegistro", "Configurar registro de explotaciones")},
      {"cmdIntegridad", "Comprobar Integridad Libro Registro",
       ventana("frmComprobarCoherencias", "Comprobar Integridad Libro Registro")},
      {"cmdCopiaSeguridad", "Copia de seguridad", ventana("frmCopiaSeguridad", "Copia de seguridad")},
      {"cmdTraspasar", "Importar/Exportar datos de otro ganadero",
       ventana("frmImportarExportar", "Importar/Exportar datos de otro ganadero")},
      {"cmdUGM", "Calculo del UGM(Unidad Ganado Mayor)", ventana("frmUGM", "Calculo del UGM(Unidad Ganado Mayor)")},
      {"cmdLocalizar", "Localizar último parto de vacas",
       ventana("frmLocalizarPartos", "Localizar último parto de vacas")},
      {"vKExportaAPP", "Exportar datos --> APP", ventana("frmAPP2", "Exportar datos --> APP")},
      {"cmbAsignarSinGanaderia", "Asignar Ejemplares Sin Ganaderia",
       ventana("frmSinGanaderia", "Asignar Ejemplares Sin Ganaderia"), true},
      {"cmdInformacionIpad", "Exportar información a EXCEL", [this] { cmdInformacionIpad_Click(); }, true},
  };
  const QList<Fila> derecha = {
      {"cmdCaracteristicas", "Asignar características a ejemplares",
       ventana("frmAsignarCaractGrupo", "Asignar características a ejemplares")},
      {"cmdDestinos", "Asignar destinos a ejemplares", ventana("frmAsignarDestinos", "Asignar destinos a ejemplares")},
      {"cmdAsignar", "Asignar ejemplares Sin Ganaderia", [this] { cmdAsignar_Click(); }},
      {"cmdTraspasoGanaderia", "Traspasar ejemplares entre ganaderías propias",
       ventana("frmAsignarGanaderia", "Traspasar ejemplares entre ganaderías propias")},
      {"cmdAperturaLibro", "Apertura de Nuevo Libro de Explotaciones", [this] { cmdAperturaLibro_Click(); }},
      {"cmdBorrar", "Borrar todos los movimientos del libro de registro", [this] { cmdBorrar_Click(); }},
      {"vkCommand1", "Editar ejemplares informes GL3 / GL4", ventana("frmEditarGL", "Editar ejemplares informes GL3 / GL4")},
      {"cmdDuplicados", "Revisión de duplicados", [this] { cmdDuplicados_Click(); }},
      {"cmdReportaje", "Asignar fotos de reportaje fotográfico de Ferrumba",
       ventana("frmReportajeFotografico", "Asignar fotos de reportaje fotográfico de Ferrumba")},
      {"cmdExportarIphone", "Exportar ejemplares a EXCEL", ventana("frmEjemplaresIphone", "Exportar ejemplares a EXCEL")},
      {"cmdExportarLotesIphone", "Exportar lotes a EXCEL", ventana("frmFiltroLotesIphone", "Exportar lotes a EXCEL")},
      {"cmdImportarDatosTORVELA", "Importar datos de TORVELA 6.03",
       ventana("frmImportarTorvela", "Importar datos de TORVELA 6.03")},
      {"cmdRepararRutasVideos", "Reparar Rutas de Videos", ventana("frmRepararRutasVideos", "Reparar Rutas de Videos")},
      {"cmdIncidenciasGREMIA", "Consultar posibles indicencias con la GREMIA@", [this] { cmdIncidenciasGREMIA_Click(); },
       true},
      {"cmdResolucion", "Cambiar resolución de pantalla", [this] { cmdResolucion_Click(); }, true},
  };
  const QList<Fila> debajo = {
      {"cmdEliminaCaracteristicas", "Eliminar Caracteristicas Duplicadas",
       [this] { cmdEliminaCaracteristicas_Click(); }, true},
      {"cmdComprobarCaracteristicas", "Comprobación de características y ejemplares",
       [this] { cmdComprobarCaracteristicas_Click(); }, true},
  };

  auto* columnas = new QGridLayout;
  columnas->setHorizontalSpacing(12);
  columnas->setVerticalSpacing(6);
  // Places a list of rows in one visual column, which takes two grid columns: buttons in columna *
  // 2 and captions in the next. For the right-hand list, columna 1 gives grid columns 2 and 3.
  // Widgets are created in list order, which is also the order Tab follows by default.
  auto pon = [&](const QList<Fila>& filas, int columna, int desde) {
    int fila = desde;
    for (const Fila& f : filas) {
      auto* b = new QPushButton(this);
      b->setObjectName(QString::fromLatin1(f.boton));
      b->setFixedSize(26, 26);
      b->setToolTip(QString::fromUtf8(f.rotulo));
      auto* l = new QLabel(QString::fromUtf8(f.rotulo), this);
      l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(f.boton));
      // The button has no text of its own, so the tool tip and this link tie the caption to it.
      l->setBuddy(b);
      // The connection keeps its own copy of the action, so the row lists may go when the
      // constructor ends.
      connect(b, &QPushButton::clicked, this, f.accion);
      // A hidden row still gets its button, name and connection, so findChild() and a shortcut can
      // reach it.
      b->setVisible(!f.oculta);
      l->setVisible(!f.oculta);
      if (f.oculta) continue;  // hidden rows take no room
      columnas->addWidget(b, fila, columna * 2);
      columnas->addWidget(l, fila, columna * 2 + 1);
      ++fila;
    }
  };
  pon(izquierda, 0, 0);
  pon(derecha, 1, 0);
  // Starting at row 100 keeps these rows below the left column, whose visible rows take 0 to 11,
  // with room for that list to grow.
  pon(debajo, 0, 100);
  // "Quita notas duplicadas" shows its own text and has no label.
  auto* command1 = ui::Boton("Command1", QStringLiteral("Quita notas duplicadas"), this);
  connect(command1, &QPushButton::clicked, this, &frmUtilidades::Command1_Click);
  command1->hide();
  // Columns 1 and 3 hold the captions and share the spare width, while the buttons stay at 26
  // pixels.
  columnas->setColumnStretch(1, 1);
  columnas->setColumnStretch(3, 1);

  // The upload's progress panel, over the upper left column.
  progreso_ = new QWidget(this);
  progreso_->setObjectName(QStringLiteral("progreso"));
  barraProgreso_ = new QProgressBar(progreso_);
  barraProgreso_->setObjectName(QStringLiteral("barraProgreso"));
  barraProgreso_->setMinimum(0);
  lblAccion_ = new QLabel(progreso_);
  lblAccion_->setObjectName(QStringLiteral("lblAccion"));
  lblPorcentaje_ = new QLabel(progreso_);
  lblPorcentaje_->setObjectName(QStringLiteral("lblPorcentaje"));
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"), progreso_);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmUtilidades::cmdCancelar_Click);
  auto* panel = new QVBoxLayout(progreso_);
  panel->addWidget(lblAccion_);
  panel->addWidget(barraProgreso_);
  auto* pie = new QHBoxLayout;
  pie->addWidget(lblPorcentaje_, 1);
  pie->addWidget(cmdCancelar);
  panel->addLayout(pie);
  // The panel shares a grid cell with the command columns and lies above them because it was
  // created later. Without a filled background the buttons would show through it.
  progreso_->setAutoFillBackground(true);
  progreso_->hide();

  // The busy panel: a bar that runs round while the window is open.
  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  progressBar1_ = new QProgressBar(picture1_);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar1_->setRange(0, 100);
  progressBar1_->setTextVisible(false);
  (new QVBoxLayout(picture1_))->addWidget(progressBar1_);
  picture1_->hide();
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  // A tick every 100 ms; Timer1_Timer moves the bar one step each time.
  timer1_->setInterval(100);
  connect(timer1_, &QTimer::timeout, this, &frmUtilidades::Timer1_Timer);
  // The bar runs only while the busy panel shows.
  picture1_->installEventFilter(new TimerMientrasSeVe(timer1_, picture1_));

  mnuSubida_ = new QMenu(QStringLiteral("Subida"), this);
  mnuSubida_->setObjectName(QStringLiteral("mnuSubida"));
  auto* mnuDatos = mnuSubida_->addAction(QStringLiteral("Subir Datos"));
  mnuDatos->setObjectName(QStringLiteral("mnuDatos"));
  auto* mnuFotos = mnuSubida_->addAction(QStringLiteral("Subir Fotos"));
  mnuFotos->setObjectName(QStringLiteral("mnuFotos"));
  connect(mnuDatos, &QAction::triggered, this, [] { sincro::SubirDatos(); });
  connect(mnuFotos, &QAction::triggered, this, [] { sincro::SubirFotos(); });

  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("Ayuda"), this);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmUtilidades::cmdAyuda_Click);
  // Tab goes down the left column and the right one, to "Ayuda" under them,
  // and round to "Salir" at the top.
  QWidget::setTabOrder(cmdAyuda, btnSalir);

  // Row 0 holds the logo and "Salir", row 1 the commands with "Ayuda" at their side, and rows 2
  // and 3 the busy panel and the notes button. Only row 1 stretches, so extra height goes there.
  auto* raiz = new QGridLayout(this);
  raiz->setContentsMargins(24, 16, 24, 16);
  auto* arriba = new QHBoxLayout;
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));
  arriba->addWidget(logo);
  arriba->addStretch(1);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);
  raiz->addLayout(arriba, 0, 0, 1, 2);
  raiz->addLayout(columnas, 1, 0);
  raiz->addWidget(progreso_, 1, 0, Qt::AlignTop);
  auto* lado = new QVBoxLayout;
  lado->addStretch(1);
  lado->addWidget(cmdAyuda);
  raiz->addLayout(lado, 1, 1);
  raiz->addWidget(picture1_, 2, 0, 1, 2);
  raiz->addWidget(command1, 3, 0, Qt::AlignLeft);
  raiz->setRowStretch(1, 1);

  // The window's keys, wherever the focus is.
  const struct {
    const char* tecla;
    const char* boton;
  } teclas[] = {{"Ctrl+C", "cmdRegistro"}, {"Ctrl+E", "cmdAsignarExplotacion"}, {"Ctrl+F", "cmdReportaje"},
                {"Ctrl+P", "cmdResolucion"}, {"Ctrl+R", "cmdRazas"},          {"Ctrl+S", "cmdCopiaSeguridad"},
                {"Ctrl+U", "cmdUGM"}};
  // A key clicks the button instead of calling a slot, so both ways run the same action. The
  // search by name needs the buttons to exist already; a name that matches none would leave its
  // key without effect.
  for (const auto& t : teclas) {
    auto* atajo = new QShortcut(QKeySequence(QString::fromLatin1(t.tecla)), this);
    atajo->setContext(Qt::WindowShortcut);
    auto* boton = findChild<QPushButton*>(QString::fromLatin1(t.boton));
    connect(atajo, &QShortcut::activated, boton, &QPushButton::click);
  }

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  bCancelarProceso = false;
}

// The question comes only when there are lidia grades to lose; with none, the copy starts at once.
// Any answer but Si leaves them untouched.
void frmUtilidades::cmdCopiarCalificaciones_Click() {
  if (tools::HayCalificacionesLidia() &&
      pregunta(QStringLiteral("Ya tiene definidas unas calificaciones de lidia. Si continúa se borrarán las existentes "
                              "y se pondrán las calificaciones de tienta\r¿Desea continuar?")) != dlg::Respuesta::Si)
    return;
  // An error returns from here, so the success message appears only after the copy has ended
  // without one.
  try {
    tools::CopiaCalificacionesTientaALidia();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  core::MuestraInformacion(QStringLiteral("Copia realizada con éxito"));
}

// Marks the duplicates behind a progress dialog and then opens the review on the query from
// ConsultaDuplicados(). Marking comes first because its group count decides whether there is
// anything to review. The busy panel is shown by hand, so each return below has to hide it again,
// or its timer would go on running.
void frmUtilidades::cmdDuplicados_Click() {
  // the busy panel stays until the review has loaded its list
  picture1_->show();
  int grupos = 0;
  try {
    // The work writes grupos by reference, and it is read only after this call has returned. The
    // inner callback passes each step of the search on to a.sigue(). A false result ends the
    // command without any message.
    if (!ui::ejecutaConProgreso(
            g::tituloAplicacion, QStringLiteral("Buscando ejemplares duplicados..."),
            [&](ui::Avance& a) { grupos = tools::duplicados::MarcaDuplicados([&a] { a.sigue(); }); }, this)) {
      picture1_->hide();
      return;
    }
  } catch (const db::Error& e) {
    picture1_->hide();
    return core::MuestraError(e.mensaje());
  }
  if (grupos == 0) {
    picture1_->hide();
    return core::MuestraInformacion(QStringLiteral("No hay ejemplares duplicados"));
  }
  // The review receives its query through the cadenasql property, set before the window is shown.
  abre(QStringLiteral("frmBuscaEjemplares2"), QStringLiteral("Revisión de duplicados"),
       [](QWidget* w) { w->setProperty("cadenasql", tools::duplicados::ConsultaDuplicados()); });
  picture1_->hide();
}

// Looks for animals without herd and, if there are some, opens the search window on that same
// query, so the check and the list follow one condition.
void frmUtilidades::cmdAsignar_Click() {
  const QString sql = tools::duplicados::ConsultaSinGanaderia();
  try {
    // LIMIT 1 lets the count stop at the first animal found: with 500 matches the result is 1,
    // with none it is 0. The text is appended directly, so the query from ConsultaSinGanaderia()
    // must not end in a semicolon or a LIMIT of its own.
    if (core::bd().scalar(QStringLiteral("SELECT count(*) FROM (") + sql + QStringLiteral(" LIMIT 1)")).toInt() == 0)
      return core::MuestraInformacion(QStringLiteral("No hay ejemplares sin una ganadería asignada"));
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  // The query text is captured by value and handed to the window before it is shown.
  abre(QStringLiteral("frmBuscaEjemplares"), QStringLiteral("Asignar ejemplares Sin Ganaderia"),
       [sql](QWidget* w) { w->setProperty("cadenasql", sql); });
}

// Leads to the check in up to three questions: whether to repeat an earlier one, whether to go on
// after the explanation, and whether to enter missing access data.
void frmUtilidades::cmdIncidenciasGREMIA_Click() {
  // The first question is asked only when there are stored incidences. No shows them and ends
  // here; any other answer goes on to a new check.
  if (herdbook::HayIncidencias() &&
      pregunta(QStringLiteral("Ya tiene realizada una consulta sobre las posibles incidencias con la GREMIA@") + kCrLf +
               QStringLiteral("¿Quiere volver a realizar la consulta?") + kCrLf + kCrLf +
               QStringLiteral("Responda SI si quiere realizar de nuevo la consulta a la GREMIA@") + kCrLf +
               QStringLiteral("Responda NO para mostrar la consulta realizada previamente")) == dlg::Respuesta::No) {
    abre(QStringLiteral("frmEjemplaresIncidencias"), QStringLiteral("Incidencias con la GREMIA@"));
    return;
  }
  if (pregunta(QStringLiteral("Se va a proceder a obtener la información de las posibles incidencias de los "
                              "ejemplares con la GREMIA@.") +
               kCrLf +
               QStringLiteral("Las comprobaciones se realizan con los animales que tiene ahora mismo efectivos en la "
                              "ganadería, es decir, que ahora mismo estén vivos.") +
               kCrLf +
               QStringLiteral("Recuerde que debe tener rellenos los datos para el acceso a la web de la GREMIA@ si "
                              "quiere que el proceso se realice correctamente.") +
               kCrLf + QStringLiteral("El ordenador desde el que realiza la consulta debe tener conexión a internet.") +
               kCrLf + QStringLiteral("¿Desea continuar realizando la consulta?")) != dlg::Respuesta::Si)
    return;
  // Both values are required, so one empty result is enough to offer the access window. Declining
  // ends the command before the connection window opens.
  if (core::DameClaveWeb(false).isEmpty() || core::DameClaveWeb(true).isEmpty()) {
    if (pregunta(QStringLiteral("No tiene definido los datos de acceso a la GREMIA@, debe rellenarlos antes de "
                                "continuar") +
                 kCrLf + QStringLiteral("¿Desea introducir ahora los datos de acceso?")) != dlg::Respuesta::Si)
      return;
    abre(QStringLiteral("frmClave"), QStringLiteral("Datos de acceso a la GREMIA@"));
  }
  abre(QStringLiteral("frmConexionGREMIA"), QStringLiteral("Consulta de incidencias con la GREMIA@"));
}

// popup() returns at once, and the chosen entry runs later through its own triggered connection.
void frmUtilidades::cmdInformacionIpad_Click() { mnuSubida_->popup(QCursor::pos()); }

// Only raises a request: the running upload has to read bCancelarProceso to stop. The panel is
// hidden at once, without waiting for that.
void frmUtilidades::cmdCancelar_Click() {
  dlg::Mensaje m{g::tituloAplicacion, QStringLiteral("¿Desea cancelar este proceso?"), dlg::Botones::SiNo,
                 dlg::Icono::Informacion};
  // No is the default answer, so a hasty Enter does not cancel the upload.
  m.predeterminada = dlg::Respuesta::No;
  if (dlg::dialogos().mensaje(m) != dlg::Respuesta::Si) return;
  bCancelarProceso = true;
  progreso_->hide();
}

// The list repeats by hand the keys connected in the constructor, so a change to one must be made
// in the other.
void frmUtilidades::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+E Asignar Explotaciones a ejemplares")},
                         {1, QStringLiteral("Ctrl+R") + QStringLiteral(" Asignar Razas a ejemplares")},
                         {2, QStringLiteral("Ctrl+C Configurar registro de Explotaciones")},
                         {3, QStringLiteral("Ctrl+U") + QStringLiteral(" Calculo del UGM(Unidad Ganado Mayor)")},
                         {4, QStringLiteral("Ctrl+S Copia de Seguridad")},
                         {5, QStringLiteral("Ctrl+P") + QStringLiteral(" Cambiar Resolución de Pantalla")},
                         {6, QStringLiteral("Ctrl+F Asignar fotos de reportaje fotográfico de Ferrumba")}});
}

// The bar restarts at 1, not 0, so a full round from 1 to 100 and back takes 100 ticks, about ten
// seconds at the timer's 100 ms.
void frmUtilidades::Timer1_Timer() {
  // a plain busy bar: one step a tick, round again at the end
  if (progressBar1_->value() != progressBar1_->maximum())
    progressBar1_->setValue(progressBar1_->value() + 1);
  else
    progressBar1_->setValue(1);
}
