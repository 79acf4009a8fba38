/*
 * Builds the regional register books, the blank Andalucía sheets and the dialogs that lead to
 * them. A table pairs each book's window name with a builder that reads the rows and draws them on
 * the region's form. The viewer runs its builder when it first shows, so farm, order and flags
 * must be set between creating and showing it. Blank sheets are drawn at construction instead and
 * printed on the first show. The dialogs open the blank sheets by window name, hand a chosen farm
 * to the utilities window, or pass the holder's data to the Extremadura viewer.
 */
#include "register/VisoresRegionales.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "register/ConfRegistro.h"
#include "register/HojasRegionales.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

using namespace registro;
namespace ctl = ui::ctl;

namespace {

using V = VisorLibroRegional;

// The rows on the book's sheets, page n on the configured last sheet + n.
informe::Documento hojas(const FormularioHoja& f, db::Snapshot s, qint32 finca, const QString& campoHoja) {
  // An empty campoHoja starts from 0, so page 1 is sheet 1; with a configured last sheet of 12,
  // page 1 is sheet 13.
  return DibujaHojas(f, s, {SacaNumExplotacion(finca), campoHoja.isEmpty() ? 0 : UltimaHojaConfigurada(finca, campoHoja),
                            {}});
}

Seleccion libroDe(bool reproductores) { return reproductores ? Seleccion::Reproductores : Seleccion::NoReproductores; }

informe::Documento madridAnterior(const V& v) {
  return hojas(crMadrid(), DameApuntesDeclarados(v.idExplotacion, Seleccion::Todos, v.orden), v.idExplotacion,
               QStringLiteral("HojaInicial"));
}

// Only the order reaches the row query; the farm serves for its number and its starting sheet.
informe::Documento balanceMadrid(const V& v) {
  return hojas(crBalanceMadrid(), DameLineasBalance(v.orden), v.idExplotacion, QStringLiteral("HojaInicial"));
}

// Here the sheet number is read from the Hoja column of the rows, so the configured starting sheet
// is not consulted and the base stays 0.
informe::Documento madrid(const V& v) {
  db::Snapshot s = DameLineasMadrid(v.idExplotacion);
  return DibujaHojas(crRegistroMadrid(), s,
                     {SacaNumExplotacion(v.idExplotacion), 0, [](const db::Snapshot& f) { return f.campo("Hoja"); }});
}

informe::Documento informeRegistro(const V& v) {
  // This book takes its farm from the text property Explotacion, not from idExplotacion; text that
  // is not a number becomes 0.
  const qint32 finca = v.Explotacion.toInt();
  db::Snapshot s = DameHojasRegistro(finca, v.numpag, v.Todas);
  return DibujaHojas(crMadrid(), s, {SacaNumExplotacion(finca), 0, [](const db::Snapshot& f) { return f.campo("Hoja"); }});
}

// Reproductores picks the form, the rows and the starting sheet together. The three must agree, or
// one book would continue the other's page numbers.
informe::Documento andaluciaNuevo(const V& v) {
  return hojas(crAndaluciaNuevo(v.Reproductores, v.mostrar),
               DameApuntesDeclarados(v.idExplotacion, libroDe(v.Reproductores), v.orden), v.idExplotacion,
               v.Reproductores ? QStringLiteral("HojaInicialReproductores") : QStringLiteral("HojaInicialNoReproductores"));
}

informe::Documento andalucia(const V& v) {
  return hojas(crAndalucia(v.Reproductores, v.codigo),
               DameApuntesDeclarados(v.idExplotacion, libroDe(v.Reproductores), v.orden), v.idExplotacion,
               v.Reproductores ? QStringLiteral("HojaInicialReproductores") : QStringLiteral("HojaInicialNoReproductores"));
}

informe::Documento balanceAndalucia(const V& v) {
  // Only the two balance orders are accepted from the caller. Any other, such as one left over
  // from an animal list, is replaced by the default balance order. The empty field name below
  // makes the pages count from 1.
  const bool propio = v.orden.clave == ClaveOrden::BalanceAndalucia || v.orden.clave == ClaveOrden::BalanceAndaluciaOcho;
  return hojas(crBalanceAndalucia(v.Reproductores), DameLineasBalance(propio ? v.orden : DameOrdenBalanceAndalucia(false)),
               v.idExplotacion, {});
}

informe::Documento castillaLeon(const V& v) {
  // "M" wins over Reproductores. Any other sex, an empty one included, means females, which
  // Reproductores then splits: sexo "" with Reproductores true gives HembrasReproductoras and the
  // field HIHembrasReprod.
  const Seleccion s = v.sexo == QLatin1String("M") ? Seleccion::Machos
                      : v.Reproductores            ? Seleccion::HembrasReproductoras
                                                   : Seleccion::HembrasNoReproductoras;
  // Each of the three books keeps its own page sequence, so the field has to follow the same
  // selection as the rows.
  const QString campo = s == Seleccion::Machos                 ? QStringLiteral("HojaInicialMachos")
                        : s == Seleccion::HembrasReproductoras ? QStringLiteral("HIHembrasReprod")
                                                               : QStringLiteral("HIHembrasNoReprod");
  return hojas(CrCastillaLeon(s), DameApuntesDeclarados(v.idExplotacion, s, v.orden), v.idExplotacion, campo);
}

// Selects the same rows as ejemplaresCastillaMancha but counts pages from separate BHojaInicial
// fields, so the balance and the animal sheets are numbered independently.
informe::Documento balanceCastillaMancha(const V& v) {
  return hojas(crBalanceCastillaMancha(v.Reproductores),
               DameApuntesDeclarados(v.idExplotacion, libroDe(v.Reproductores), v.orden), v.idExplotacion,
               v.Reproductores ? QStringLiteral("BHojaInicialReprod") : QStringLiteral("BHojaInicialNoReprod"));
}

informe::Documento ejemplaresCastillaMancha(const V& v) {
  return hojas(crCastillaManchaEjemplares(v.Reproductores),
               DameApuntesDeclarados(v.idExplotacion, libroDe(v.Reproductores), v.orden), v.idExplotacion,
               v.Reproductores ? QStringLiteral("HojaInicialReproductores") : QStringLiteral("HojaInicialNoReproductores"));
}

informe::Documento murcia(const V& v) {
  return hojas(crMurcia(), DameApuntesDeclarados(v.idExplotacion, Seleccion::Todos, v.orden), v.idExplotacion,
               QStringLiteral("HojaInicial"));
}

// Renumbered and laid out on a worker, behind progress and cancel; the
// numbers stay only when the book is ready.
informe::Documento portugal(const V& v) {
  const qint32 finca = v.idExplotacion;
  const Orden orden = v.orden;
  // Stays empty unless the work below reaches its end, which is how a finished book is told from
  // an interrupted one.
  std::optional<informe::Documento> libro;
  const bool hecho = ui::ejecutaConProgreso(
      g::tituloAplicacion, QStringLiteral("Numerando los movimientos del libro..."),
      [&](ui::Avance& a) {
        // Numbering and reading share one transaction: the rows are read with their new numbers,
        // and an exception before the end takes the renumbering back with it.
        core::bd().transaccion([&] {
          NumeraOrdenPortugal(finca, orden, a.paso());
          a.rotulo(QStringLiteral("Preparando las hojas del libro..."));
          a.total(0);
          informe::Documento d =
              hojas(crPortugal(), DameLibroPortugal(finca, orden), finca, QStringLiteral("HojaInicial"));
          // Comes before libro is filled, so a cancel thrown here leaves no document and no new
          // numbers.
          a.sigue();
          libro = std::move(d);
        });
      },
      const_cast<V*>(&v));
  // Leaves by exception, so that the viewer is not given an empty document as if it were the book.
  if (!hecho || !libro) throw ui::Cancelado();
  return std::move(*libro);
}

informe::Documento extremadura(const V& v) {
  db::Snapshot s = DameLibroExtremadura(v.idExplotacion, v.orden);
  // The farm's place comes with every line of its book.
  const QString localidad = s.vacio() ? QString() : core::TextoDeValor(s.campo("Localidad"));
  // Both place names are copied out of the first row before the snapshot is moved into hojas; a
  // farm without lines gets empty ones.
  const QString provincia = s.vacio() ? QString() : core::TextoDeValor(s.campo("Provincia"));
  return hojas(CrExtremadura(DameTitularExplotacion(v.idExplotacion), localidad, provincia), std::move(s),
               v.idExplotacion, QStringLiteral("HojaInicial"));
}

informe::Documento balanceExtremadura(const V& v) {
  // Has to run first: the read below takes no farm, so it depends on the calculation just made for
  // this one.
  CalculaBalanceExtremadura(v.idExplotacion);
  const TitularExplotacion t = DameTitularExplotacion(v.idExplotacion);
  db::Snapshot s = DameBalanceExtremadura();
  return DibujaHojas(CrBalanceExtremadura(t), s, {t.numero, 0, {}});
}

}  // namespace

// The vector is static because the window factories keep references to its elements. Flags left
// out take the defaults of Libro: no PDF button, a print-sheet button, maximised. So
// frmBalanceExtremadura, with true and false, has the PDF button, lacks the print-sheet button and
// still opens maximised, while frmInformeRegistro turns all three off.
const QVector<VisorLibroRegional::Libro>& VisorLibroRegional::libros() {
  // Window, its sheets, "&Guardar en PDF", "Imprime Hoja Actual", maximised.
  static const QVector<Libro> l = {
      {"frmMadridAnterior", madridAnterior},
      {"frmBalanceMadrid", balanceMadrid},
      {"frmMadrid", madrid},
      {"frmInformeRegistro", informeRegistro, false, false, false},
      {"frmAndaluciaNuevo", andaluciaNuevo},
      {"frmAndalucia", andalucia, true, true},
      {"frmBalanceAndalucia", balanceAndalucia},
      {"frmRegistroCastillaLeon", castillaLeon, true, true},
      {"frmBalanceCastillaMancha", balanceCastillaMancha},
      {"frmEjemplaresCastillaMancha", ejemplaresCastillaMancha, true, true},
      {"frmRegistroMurcia", murcia, true, true},
      {"frmRegistroPortugal", portugal},
      {"frmExtremadura", extremadura, true, true},
      {"frmBalanceExtremadura", balanceExtremadura, true, false},
  };
  return l;
}

// The name must match exactly, capitals included; an unknown one gives nullptr. The viewer has no
// parent and has read no rows yet, so the caller can still set its values.
VisorLibroRegional* VisorLibroRegional::crea(const QString& nombre) {
  for (const Libro& l : libros())
    if (nombre == QLatin1String(l.nombre)) return new VisorLibroRegional(l);
  return nullptr;
}

// The table entry is copied into libro_, so the window does not depend on the list it came from.
// The builder receives *this only at loading time and therefore sees the values set after
// construction.
VisorLibroRegional::VisorLibroRegional(const Libro& libro, QWidget* padre) : VisorInforme(padre), libro_(libro) {
  setObjectName(QString::fromLatin1(libro.nombre));
  setWindowTitle(g::tituloAplicacion);
  // The document frame: its own buttons only, no generic exports.
  comoDocumento(libro.botonPdf ? QStringLiteral("Informe") : QString());
  if (libro.botonHoja) anadeBotonImprimeHoja();
  if (libro.maximizada) setWindowState(windowState() | Qt::WindowMaximized);
  // Some books run their own progress dialog: built on the window's thread.
  cargaAlMostrar([this] { return libro_.construye(*this); }, false);
}

HojaEnBlancoAndalucia* HojaEnBlancoAndalucia::crea(const QString& nombre) {
  for (const HojaEnBlanco& h : HojasEnBlancoAndalucia())
    if (nombre == QLatin1String(h.ventana)) return new HojaEnBlancoAndalucia(h);
  return nullptr;
}

HojaEnBlancoAndalucia::HojaEnBlancoAndalucia(const HojaEnBlanco& h, QWidget* padre) : VisorInforme(padre) {
  setObjectName(QString::fromLatin1(h.ventana));
  setWindowTitle(g::tituloAplicacion);
  db::Snapshot vacio;
  // Drawn from an empty snapshot at construction, so hoja() already holds the sheet before the
  // window shows.
  hoja_ = DibujaHojas(h.formulario, vacio, {{}, 0, {}, true});
  soloImprimir();  // the viewer stays empty: nothing of it to save
  // One sheet alone offers its PDF. The button also acts as a mark: showEvent looks it up by name
  // to decide whether the window stays open.
  if (objectName() == QLatin1String("frmInformeActualizacionNoReproductores")) {
    auto* b = ui::Boton("cmdGuardarPDF", QStringLiteral("&Guardar en PDF"), this);
    // The index count() - 1 puts the button before the bar's last item: with four items it goes in
    // at 3 and the last one moves to 4.
    barra()->insertWidget(barra()->count() - 1, b);
    connect(b, &QPushButton::clicked, this, [this] { cmdGuardarPDF_Click(); });
  }
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void HojaEnBlancoAndalucia::showEvent(QShowEvent* e) {
  VisorInforme::showEvent(e);
  // A window can receive several show events, for instance when restored after being minimised;
  // the flag keeps the sheet to one printing. It is set before printing, so a show event arriving
  // meanwhile does not print again.
  if (!impresa_) {
    impresa_ = true;
    imprimePrimeraHoja(hoja_);
    // No empty viewer is left behind: the sheet that offers its PDF shows what was printed; the others,
    // with nothing left to do, close.
    if (findChild<QPushButton*>(QStringLiteral("cmdGuardarPDF"))) {
      muestra(hoja_);
      setWindowTitle(g::tituloAplicacion);
    } else {
      // Closing waits for the event loop, because the window is still in the middle of being
      // shown. With this as context, the call is dropped if the window is destroyed first.
      QTimer::singleShot(0, this, &QWidget::close);
    }
  }
}

QString HojaEnBlancoAndalucia::cmdGuardarPDF_Click() {
  // Exports hoja_ itself, so the result does not depend on what the viewer is displaying.
  return guardado::guardaComo(
      QStringLiteral("Salvar documento de pdf"),
      QStringLiteral("Informe"),
      QStringLiteral("Documento de PDF|*.pdf"), [this](const QString& ruta) { return informe::exportaPdf(hoja_, ruta); });
}

frmDocumLibroAndalucia::frmDocumLibroAndalucia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDocumLibroAndalucia"));
  // The dialog is destroyed when closed, so a caller must not use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  struct Hoja {
    const char* boton;
    const char* texto;
    const char* ventana;
  };
  // The third text of each row must be a registered window name, as the click opens the sheet
  // through it. The labels hold accented letters and are read as UTF-8.
  static const Hoja kHojas[] = {
      {"cmdActualizacionNoReproductores", "Hoja de Actualización de Animales no Reproductores",
       "frmInformeActualizacionNoReproductores"},
      {"cmdActualizacionReproductores", "Hoja de Actualización de Animales Reproductores y Recría de Novillas",
       "frmInformeActualizacionReproductores"},
      {"cmdCalificacionSanitaria", "Hoja de Calificación Sanitaria", "frmCalificacionSanitaria"},
      {"cmdControlInspecciones", "Hoja de Control E Inspecciones", "frmInformeControlInspecciones"},
      {"cmdEntregaCrotales", "Hoja de Entrega de Crotales", "frmInformeEntregaCrotales"},
      {"cmdRecrotalacion", "Hoja de Incidencias en Identificación - Recrotalación", "frmInformeRecrotalacion"},
      {"cmdRegistroVacunaciones", "Hoja de Registro de Vacunaciones", "frmInformeRegistroVacunaciones"},
      {"cmdBalanceNoReproductores", "Hoja de Balance del Censo de Animales no Reproductores",
       "frmInformeBalanceNoReproductores"},
      {"cmdBalanceReproductores", "Hoja de Balance del Censo de Animales Reproductores",
       "frmInformeBalanceReproductores"},
      {"cmdCensoMarzo", "Hoja de Censo antes del 1 de Marzo y Gestión de Estiercol", "frmInformeCensoMarzo"},
      {"cmdCodigoExplotacion", "Hoja de Código de Explotación", "frmInformeCodigoExplotacion"},
  };
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(10);
  QList<QPushButton*> botones;
  for (int i = 0; i < int(std::size(kHojas)); ++i) {
    const Hoja& h = kHojas[i];
    auto* b = ctl::boton(h.boton, QString());
    b->setFixedSize(26, 22);
    const QString texto = QString::fromUtf8(h.texto);
    auto* l = new QLabel(texto);
    // Drops the "cmd" prefix: cmdCensoMarzo gets the label lblCensoMarzo.
    l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(h.boton).mid(3));
    rejilla->addWidget(b, i, 0);
    rejilla->addWidget(l, i, 1);
    // Captured by value along with the label text, since both locals end with this pass of the
    // loop while the click comes later.
    const QString ventana = QString::fromLatin1(h.ventana);
    // Each click loads the sheet afresh, so each click prints it.
    connect(b, &QPushButton::clicked, this, [ventana, texto] { forms::abreModal(ventana, texto); });
    botones << b;
  }
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(QStringLiteral("Documentos del libro de registro de Andalucía"), cmdExit));
  raiz->addLayout(rejilla);
  raiz->addStretch(1);
  // The exit button stands third in the tab sequence, after the first two sheets; the loop then
  // chains the rest from botones[2]. This comes after the layouts, which make the buttons children
  // of the dialog, because setTabOrder needs both widgets in the same window.
  setTabOrder(botones[0], botones[1]);
  setTabOrder(botones[1], cmdExit);
  setTabOrder(cmdExit, botones[2]);
  for (int i = 2; i + 1 < botones.size(); ++i) setTabOrder(botones[i], botones[i + 1]);
  ui::SecuenciaCarga(this);
}

frmElegirExplotacion::frmElegirExplotacion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmElegirExplotacion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // The farm's key is a column of the grid because the selection reads it back from the model by
  // the field name A_Explotaciones.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Id Explotacion"), QStringLiteral("A_Explotaciones")}},
                                this);
  modelo_->carga(DameConfiguracionesRegistro());
  gridExplotaciones_ = ctl::rejilla("gridExplotaciones", modelo_);
  auto* btnSeleccionar = ctl::boton("btnSeleccionar", QStringLiteral("Seleccionar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  connect(btnSeleccionar, &QPushButton::clicked, this, &frmElegirExplotacion::btnSeleccionar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(QStringLiteral("Seleccione Explotación"), cmdExit));
  raiz->addWidget(gridExplotaciones_, 1);
  raiz->addLayout(ctl::fila({}, {btnSeleccionar}));
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
}

// Without a current row, or with any answer but yes, the dialog stays open and nothing is
// recorded.
void frmElegirExplotacion::btnSeleccionar_Click() {
  const int fila = ctl::filaActual(gridExplotaciones_);
  if (fila < 0) return;  // nothing to choose
  if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("¿Desea continuar?"), dlg::Botones::SiNo,
                               dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return;
  id_explotacion = static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Explotaciones")).toLongLong());
  eleccionExplotacion = true;
  // Must be set before accept(), which runs done(), where this flag decides the value of cerrado.
  explotacionElegida_ = true;
  // The utilities window is optional. It is found by name and filled through properties, so its
  // class need not be known here; without it the choice remains in this dialog's own fields.
  if (QWidget* u = forms::busca(QStringLiteral("frmUtilidades"))) {
    u->setProperty("id_explotacion", id_explotacion);
    u->setProperty("eleccionExplotacion", true);
  }
  accept();
}

// Accepting, the exit button, Escape and the window's close button all pass through here, so
// cerrado is right for each way out: true when no farm was chosen. It is set before QDialog::done,
// which ends the dialog and lets it be deleted.
void frmElegirExplotacion::done(int r) {
  cerrado = !explotacionElegida_;
  if (QWidget* u = forms::busca(QStringLiteral("frmUtilidades"))) u->setProperty("cerrado", cerrado);
  QDialog::done(r);
}

frmDatosExtremadura::frmDatosExtremadura(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDatosExtremadura"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* txtDni = ctl::caja("txtDni", 50);
  auto* txtNombre = ctl::caja("txtNombre", 100);
  // Turns the holder's number into capitals while it is typed: "12345678z" becomes "12345678Z".
  // textEdited reports only the user's edits, so the setText inside does not call this handler
  // again.
  connect(txtDni, &QLineEdit::textEdited, this, [txtDni](const QString& t) {
    txtDni->setText(t.toUpper());
    txtDni->setCursorPosition(txtDni->text().size());
  });
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmDatosExtremadura::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Datos del titular del libro de registro")));
  raiz->addLayout(ctl::campos({{QStringLiteral("D.N.I. o C.I.F."), txtDni}, {QStringLiteral("Nombre o razón social"), txtNombre}}));
  raiz->addStretch(1);
  raiz->addLayout(ctl::fila({}, {cmdAceptar, cmdExit}));
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmDatosExtremadura::cmdAceptar_Click() {
  // The name is in libros(), so crea does not return nullptr here.
  auto* libro = VisorLibroRegional::crea(QStringLiteral("frmExtremadura"));
  // All values go in before the viewer is shown, because its builder reads them at that moment.
  // The caller of this dialog must have set idExplotaciones and orden; otherwise farm 0 and a
  // default order are passed on.
  libro->idExplotacion = idExplotaciones;
  libro->orden = orden;
  // The boxes are looked up by object name, so the names given in the constructor and here must
  // stay the same.
  libro->Nombre = findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text();
  libro->Dni = findChild<QLineEdit*>(QStringLiteral("txtDni"))->text();
  forms::muestraModal(libro);
  accept();
}
