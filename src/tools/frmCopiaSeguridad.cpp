/*
 * Writes and restores two kinds of archive, one for the data and one for the photos, as the check
 * boxes say. Both backups go through copia and both restores through restaura, which choose the
 * file and run the step behind the progress dialog with conProgreso. Steps report by text: empty
 * for success, kCancelado for a stop that needs no further message, otherwise the reason. A
 * successful data restore ends the program, so it is acted on only after the photos have had their
 * turn.
 */
#include "tools/frmCopiaSeguridad.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "tools/CopiaSeguridad.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

namespace {

const QString kNoRealizada = QStringLiteral(
    "La copia de seguridad no se ha podido realizar con éxito. Puede que haya seleccionado cancelar en vez de "
    "guardar, sino es asi asegurese de que ha elegido una carpeta válida y de que tiene espacio suficiente en disco");
// Serves as a result code too: callers compare against it to stay silent, so no step should return
// this same text as its failure reason.
const QString kCancelado = QStringLiteral("Cancelado por el usuario.");
// Each backup's own text for a failure, followed by its reason.
const QString kProblemaDatos = QStringLiteral(
    "Ha ocurrido un problema haciendo la copia de seguridad, intentelo de nuevo y si sigue ocurriendo contacte con "
    "Soporte Tecnico.");
const QString kProblemaFotografias = QStringLiteral(
    "Ha ocurrido un problema haciendo la copia de seguridad, intentelo de nuevo y si sigue ocurriendo contacte con "
    "Soporte Técnico.");

void aviso(const QString& texto, dlg::Icono icono) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, icono});
}

// Holds the replaceable ending of the program. Being a local static it is built at first use, and
// returning a reference lets fijaFinPrograma assign to it; an empty function selects the real
// ending.
std::function<void()>& finPrograma() {
  static std::function<void()> f;
  return f;
}

void terminaPrograma() {
  // A replacement runs at once, inside the caller, and the queued closing below is then skipped.
  if (finPrograma()) return finPrograma()();
  // Once the menus have closed: the card's own closing (with its automatic
  // backup on leaving), then the herd chooser, then the program.
  QTimer::singleShot(0, qApp, [] {
    for (const char* nombre : {"frmUtilidades", "frmFichas", "frmSelectGanaderia"})
      if (QWidget* w = forms::busca(QString::fromLatin1(nombre))) w->close();
    QCoreApplication::quit();
  });
}

// Runs one backup or restore step behind the progress dialog; "" when done,
// kCancelado when the user stopped it, else the reason.
QString conProgreso(QWidget* padre, const QString& rotulo, const std::function<QString(ui::Avance&)>& paso) {
  // The step fills error through the captured reference. When the dialog reports a stop, whatever
  // the step wrote there is dropped in favour of kCancelado.
  QString error;
  const bool terminado = ui::ejecutaConProgreso(
      g::tituloAplicacion, rotulo, [&](ui::Avance& a) { error = paso(a); }, padre);
  return terminado ? error : kCancelado;
}

// The dialog as the archive steps see it: the share done, false to stop.
comprimido::Avance comoFraccion(ui::Avance& a) {
  // The fraction is scaled to whole steps of a thousand: 0.25 becomes 250 of 1000. The returned
  // function refers to the dialog's object, so it must not be kept after the step ends.
  a.total(1000);
  return [&a](double f) {
    a.hecho(int(f * 1000));
    return !a.cancelado();
  };
}

// The file the save dialog gave, with the filter's extension when it has
// none; an existing one only after Yes. "" to stop.
QString pideArchivoNuevo(const QString& titulo, const QString& propuesta, const QString& filtro,
                         const QString& extension) {
  QString ruta = dlg::dialogos().guardarArchivo(titulo, propuesta, guardado::filtroQt(filtro));
  // An empty path means the save dialog was cancelled; the message used here mentions that case
  // itself.
  if (ruta.isEmpty()) {
    aviso(kNoRealizada, dlg::Icono::Critico);
    return {};
  }
  // Done before the existence test, so that the test sees the final name. With ".cop", "copia"
  // becomes "copia.cop", while "copia.v2" already has a suffix and stays as typed.
  if (QFileInfo(ruta).suffix().isEmpty()) ruta += extension;
  if (QFileInfo::exists(ruta)) {
    if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("Ya existe un fichero con ese nombre.¿Desea sustituirlo?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si) {
      aviso(QStringLiteral("Seleccione otra carpeta y vuelva a intentarlo"), dlg::Icono::Informacion);
      return {};
    }
    // Both the file and its folder must be writable to replace an existing archive. A new name
    // skips this test, and a failure to write it comes back as the step's error.
    if (!QFileInfo(ruta).isWritable() || !QFileInfo(QFileInfo(ruta).absolutePath()).isWritable()) {
      aviso(QStringLiteral("No tiene permisos de escritura para hacer la copia de seguridad"), dlg::Icono::Critico);
      return {};
    }
  }
  return ruta;
}

}  // namespace

void frmCopiaSeguridad::fijaFinPrograma(std::function<void()> fin) { finPrograma() = std::move(fin); }

frmCopiaSeguridad::frmCopiaSeguridad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmCopiaSeguridad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  auto* frame1 = new QGroupBox(QStringLiteral("Datos que desea restaurar o hacer copia de seguridad"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  ckDatos_ = ui::Casilla("ckDatos", QStringLiteral("Datos"), frame1, true);
  ckFotografias_ = ui::Casilla("ckFotografias", QStringLiteral("Fotografias"), frame1);
  auto* marcos = new QVBoxLayout(frame1);
  marcos->addWidget(ckDatos_);
  marcos->addWidget(ckFotografias_);

  auto* cmdHacerCopia = ui::Boton("cmdHacerCopia", QStringLiteral("Hacer Copia"), this);
  auto* cmdRestaurarCopia = ui::Boton("cmdRestaurarCopia", QStringLiteral("Restaurar Copia"), this);
  connect(cmdHacerCopia, &QPushButton::clicked, this, &frmCopiaSeguridad::cmdHacerCopia_Click);
  connect(cmdRestaurarCopia, &QPushButton::clicked, this, &frmCopiaSeguridad::cmdRestaurarCopia_Click);
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(logo, 0, Qt::AlignLeft);
  raiz->addWidget(frame1);
  raiz->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdHacerCopia);
  botones->addWidget(cmdRestaurarCopia);
  raiz->addLayout(botones);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmCopiaSeguridad::cmdHacerCopia_Click() { HacerCopiaSeguridad(ckDatos_->isChecked(), ckFotografias_->isChecked()); }

void frmCopiaSeguridad::HacerCopiaSeguridad(bool datos, bool fotografias) {
  // The two backups are independent: cancelling or failing the first does not prevent the second,
  // and each asks for its own file.
  if (datos) ZipeaDatos();
  if (fotografias) ZipeaFotografias();
}

void frmCopiaSeguridad::copia(const QString& titulo, const QString& propuesta, const QString& filtro,
                              const QString& rotulo, const QString& exito, const QString& problema,
                              const std::function<QString(const QString&, const comprimido::Avance&)>& escribe) {
  // The extension is cut from the filter after its last dot: "Backup Ferrumba|*.cop" gives "cop",
  // and with the dot put back ".cop". A filter must therefore end in a single plain extension.
  const QString ruta = pideArchivoNuevo(titulo, propuesta, filtro, QLatin1Char('.') + filtro.section(QLatin1Char('.'), -1));
  if (ruta.isEmpty()) return;
  // Recorded only once the name has been accepted, so a refused or cancelled choice leaves the
  // earlier path.
  ruta_ = ruta;
  const QString error = conProgreso(this, rotulo, [&](ui::Avance& a) { return escribe(ruta, comoFraccion(a)); });
  // The user stopped it and knows, so no message follows.
  if (error == kCancelado) return;
  if (error.isEmpty())
    aviso(exito, dlg::Icono::Informacion);
  else if (error == tools::kSinFotografias)  // nothing to archive
    aviso(kNoRealizada + QStringLiteral("\n\n") + error, dlg::Icono::Critico);
  else
    aviso(problema + QStringLiteral("\n\n") + error, dlg::Icono::Critico);
}

void frmCopiaSeguridad::ZipeaDatos() {
  copia(QStringLiteral("Carpeta para Datos"), tools::NombreCopiaDatos(), QStringLiteral("Backup Ferrumba|*.cop"),
        QStringLiteral("Haciendo la copia de seguridad de los datos..."),
        QStringLiteral("La copia de seguridad de los datos ha concluido con éxito"), kProblemaDatos,
        [](const QString& ruta, const comprimido::Avance& a) { return tools::CopiaDatos(ruta, a); });
}

void frmCopiaSeguridad::ZipeaFotografias() {
  copia(QStringLiteral("Carpeta para las Fotografias"), tools::kNombreCopiaFotografias,
        QStringLiteral("Backup Fotografias|*.cof"), QStringLiteral("Haciendo la copia de seguridad de las fotografías..."),
        QStringLiteral("La copia de seguridad de las fotografias ha concluido con éxito"), kProblemaFotografias,
        [](const QString& ruta, const comprimido::Avance& a) { return tools::CopiaFotografias(ruta, a); });
}

QString frmCopiaSeguridad::restaura(const QString& titulo, const QString& filtro, const QString& rotulo,
                                    const std::function<QString(const QString&, ui::Avance&)>& lee) {
  const QString ruta = dlg::dialogos().abrirArchivo(titulo, QString(), guardado::filtroQt(filtro));
  // Both early exits give kCancelado: here nothing was chosen, and below the user has already been
  // told that the file does not exist. The callers then add no second message.
  if (ruta.isEmpty()) return kCancelado;
  ruta_ = ruta;
  if (!QFileInfo(ruta).isFile()) {
    aviso(QStringLiteral("El archivo solicitado no existe."), dlg::Icono::Informacion);
    return kCancelado;
  }
  return conProgreso(this, rotulo, [&](ui::Avance& a) { return lee(ruta, a); });
}

void frmCopiaSeguridad::cmdRestaurarCopia_Click() {
  // Only the data restore decides whether the program ends. The photos are restored whatever its
  // outcome, and before the closing, so both boxes can be served in one run.
  bool restaurada = false;
  if (ckDatos_->isChecked()) restaurada = RestauraDatos();
  if (ckFotografias_->isChecked()) RestauraFotografias();
  if (!restaurada) return;
  QString texto = QStringLiteral(
      "La copia de seguridad se ha restaurado correctamente. FERRUMBA se cerrará ahora para que los "
      "cambios surjan efecto...");
  // The conversion note is held back until here so that it appears in the same message as the
  // success.
  if (!avisoConversion_.isEmpty()) texto += QStringLiteral("\n\n") + avisoConversion_;
  aviso(texto, dlg::Icono::Informacion);
  // Closing destroys this dialog later, from the event loop, and the ending that follows is a free
  // function that uses none of its members.
  close();
  terminaPrograma();
}

bool frmCopiaSeguridad::RestauraDatos() {
  const QString error = restaura(QStringLiteral("Carpeta para la Datos"), QStringLiteral("Backup Ferrumba|*.cop"),
                                 QStringLiteral("Restaurando la copia de seguridad de los datos..."),
                                 [this](const QString& ruta, ui::Avance& a) {
                                   // The data step takes the progress object itself rather than a
                                   // fraction function, and leaves any conversion note in the
                                   // member for cmdRestaurarCopia_Click.
                                   return tools::RestauraDatos(ruta, &a, &avisoConversion_);
                                 });
  // False covers a stop as well as a failure, but only the failure is shown. True is what lets the
  // caller end the program.
  if (error == kCancelado) return false;
  if (!error.isEmpty()) {
    aviso(error, dlg::Icono::Critico);
    return false;
  }
  return true;
}

void frmCopiaSeguridad::RestauraFotografias() {
  const QString error =
      restaura(QStringLiteral("Carpeta para las Fotografias"), QStringLiteral("Backup Fotografias|*.cof"),
               QStringLiteral("Restaurando la copia de seguridad de las fotografías..."),
               [](const QString& ruta, ui::Avance& a) { return tools::RestauraFotografias(ruta, comoFraccion(a)); });
  // Success is the empty text and a stop is kCancelado, so both have to be excluded before the
  // text is shown as a reason.
  if (!error.isEmpty() && error != kCancelado)
    aviso(QStringLiteral("Las fotografías no se han podido restaurar. %1").arg(error), dlg::Icono::Critico);
}
