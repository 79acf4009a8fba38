/*
 * Checks two installation folders and then replaces this program's data with that of the older
 * program. detecta tests both folders directly and reads the older database's version on a thread;
 * the import button is enabled only when the last detection finds the expected version.
 * cmdImportar_Click prepares the data on a worker, completes the swap on the interface thread and
 * ends the process, whether the import succeeded or failed. The counter deteccion_ ties each
 * reading to the paths it was started for, while pendientes_ drives the busy cursor.
 */
#include "tools/frmImportarTorvela.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "tools/ImportacionTorvela.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

// Kept inside a function so that it is built on first use; empty means that cmdImportar_Click ends
// the process itself.
std::function<void()>& finPrograma() {
  static std::function<void()> f;
  return f;
}

void aviso(const QString& texto) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre = nullptr) {
  auto* l = new QLabel(texto, padre);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  l->setWordWrap(true);
  return l;
}

}  // namespace

void frmImportarTorvela::fijaFinPrograma(std::function<void()> fin) { finPrograma() = std::move(fin); }

frmImportarTorvela::frmImportarTorvela(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmImportarTorvela"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  auto* cmdDetecta = ui::Boton("cmdDetectaTorvela", QStringLiteral("Volver a  Detectar.."), this);
  cmdImportar_ = ui::Boton("cmdImportar", QStringLiteral("Importar"), this);
  cmdImportar_->setEnabled(false);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdDetecta, &QPushButton::clicked, this, &frmImportarTorvela::cmdDetectaTorvela_Click);
  connect(cmdImportar_, &QPushButton::clicked, this, &frmImportarTorvela::cmdImportar_Click);

  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo);
  auto* titulo = etiqueta(QStringLiteral("IMPORTAR TORVELA 6.03 -> FERRUMBA"), this, "lblTitulo");
  titulo->setWordWrap(false);
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  arriba->addWidget(titulo, 1);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  raiz->addLayout(arriba);
  for (const QString& t :
       {QStringLiteral("NOTA: Lo requisitos que se deben tener en cuenta son los siguientes:"),
        QStringLiteral("1. Debe existir una instalación de TORVELA versión 6.03 en la misma máquina."),
        QStringLiteral("2. Las rutas de instalación especificadas más abajo deben ser correctas."),
        QStringLiteral("3. TORVELA no puede estar ejecutándose de forma simultánea."),
        QStringLiteral("4. Se importan TODOS los datos de TORVELA:"),
        QStringLiteral("5. IMPORTANTE: SE ELIMINARÁN TODOS LO DATOS DE FERRUMBA")})
    raiz->addWidget(etiqueta(t, this));

  // Builds one framed path row and hands the new box and label back through the references to
  // member pointers. The label starts hidden and estado shows it. The local g is the grid and
  // hides the namespace g here.
  const auto marco = [&](const char* nombre, const QString& rotulo, const char* caja, const char* lbl, QLineEdit*& c,
                         QLabel*& l) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFrameShape(QFrame::Box);
    auto* g = new QGridLayout(f);
    g->addWidget(etiqueta(rotulo, f), 0, 0);
    c = ui::Caja(caja, 0, f);
    g->addWidget(c, 0, 1);
    l = etiqueta({}, f, lbl);
    l->hide();
    g->addWidget(l, 1, 0, 1, 2);
    g->setColumnStretch(1, 1);
    raiz->addWidget(f);
  };
  marco("FrameTorvela", QStringLiteral("Instalación TORVELA 6.03"), "txtRutaTORVELA", "lblBDTorvela", txtRutaTORVELA_,
        lblBDTorvela_);
  marco("FrameFerrumba", QStringLiteral("Instalación Ferrumba"), "txtRutaFerrumba", "lblBDFerrumba", txtRutaFerrumba_,
        lblBDFerrumba_);
  raiz->addWidget(etiqueta(QStringLiteral("En caso de tener algún problema o duda relativa al proceso, contactar con "
                                          "el servicio de soporte Ferrumba."),
                           this));
  raiz->addStretch(1);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(cmdDetecta);
  abajo->addWidget(cmdImportar_);
  raiz->addLayout(abajo);

  ui::SecuenciaCarga(this, ui::Divisores{1.2, 1.5});
  // Ten points at the design size rather than the usual eight.
  QFont fuente(QStringLiteral("Arial"), ui::TamanoFuente(ui::ratioAlto, 10));
  // Every child but the logo gets its own copy of the font, since a shared one would take the bold
  // off the title.
  for (QWidget* w : findChildren<QWidget*>())
    if (w != logo) {
      QFont propia = fuente;
      propia.setBold(w->font().bold());
      w->setFont(propia);
    }

  const QString programa = QDir::toNativeSeparators(archivos::carpetaPrograma());
#ifdef Q_OS_WIN
  // The drive comes from the program's own path: C:\Datos gives C: and so C:\Archivos de
  // programa\Torvela. On other platforms the box starts empty.
  txtRutaTORVELA_->setText(programa.left(2) + QStringLiteral("\\Archivos de programa\\Torvela"));
#endif
  // Both boxes are filled before textChanged is connected, so the default paths do not count as
  // edits.
  txtRutaFerrumba_->setText(programa);
  // A path changed after a detection is not what was detected.
  for (QLineEdit* caja : {txtRutaTORVELA_, txtRutaFerrumba_})
    connect(caja, &QLineEdit::textChanged, this, [this] {
      // Makes a reading still under way stale; its result is dropped when it arrives.
      ++deteccion_;
      cmdImportar_->setEnabled(false);
    });
  detecta(true);
}

bool frmImportarTorvela::detectando() const { return pendientes_ > 0; }

void frmImportarTorvela::estado(QLabel* l, const QString& texto, bool rojo) {
  l->setText(texto);
  l->setStyleSheet(rojo ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 0);"));
  l->show();
}

void frmImportarTorvela::cmdDetectaTorvela_Click() { detecta(false); }

// Checks both folders first, so both messages can show at once, and starts the slow reading only
// if both files exist. alAbrir changes nothing but the wording of one message.
void frmImportarTorvela::detecta(bool alAbrir) {
  const int esta = ++deteccion_;
  cmdImportar_->setEnabled(false);
  const QString torvela = BuscaEnCarpeta(txtRutaTORVELA_->text(), QStringLiteral("torvela.imp"));
  const bool hayTorvela = !torvela.isEmpty() && QFileInfo(torvela).isFile();
  if (!hayTorvela)
    estado(lblBDTorvela_, QStringLiteral("No se ha detectado ninguna instalación de TORVELA: REVISAR RUTA."), true);
  const QString ruta = txtRutaFerrumba_->text().trimmed();
  // An empty path is ruled out first because QDir would take it for the current directory.
  const bool hayFerrumba = !ruta.isEmpty() && QFileInfo(QDir(ruta).filePath(QStringLiteral("ferrumba.imp"))).isFile();
  if (hayFerrumba) {
    estado(lblBDFerrumba_,
           alAbrir ? QStringLiteral("Se ha detectado una instalación correcta de ferrumba.")
                   : QStringLiteral("Se ha detectado una Instalación correcta de ferrumba."),
           false);
  } else {
    estado(lblBDFerrumba_, QStringLiteral("La ruta Ferrumba es incorrecta: REVISAR RUTA."), true);
  }
  if (!hayTorvela || !hayFerrumba) return;

  // Reading the older database may take a while (its tools run outside the
  // program): off the interface thread, the window usable meanwhile. Only
  // the last detection, on paths not edited since, counts.
  struct Lectura {
    QString version, error;
  };
  // Shared by the thread and the finished handler, so it outlives the window if that is closed
  // first. It needs no lock: the handler looks at it only after the reading has ended.
  auto lectura = std::make_shared<Lectura>();
  QThread* hilo = QThread::create([lectura, torvela] {
    try {
      lectura->version = LeeVersion(torvela);
    } catch (const db::Error& e) {
      lectura->error = e.mensaje();
    } catch (const std::exception& e) {
      lectura->error = QString::fromLocal8Bit(e.what());
    }
    // Reached after a good reading and after a caught error, so the connections are closed inside
    // the thread that did the reading.
    db::Database::cierraTodas();
  });
  ++pendientes_;
  setCursor(Qt::BusyCursor);
  // With the window as context, the handler runs on the interface thread and is dropped if the
  // window is destroyed meanwhile.
  connect(hilo, &QThread::finished, this, [this, lectura, esta] {
    // Counted down before the stale check, or a superseded reading would leave the busy cursor on
    // for good.
    if (--pendientes_ == 0) unsetCursor();
    // Opening the window makes this detection 1; an edit raises deteccion_ to 2, and the result of
    // 1 is ignored.
    if (esta != deteccion_) return;
    if (!lectura->error.isEmpty()) {
      cmdImportar_->setEnabled(false);
      aviso(lectura->error);
    } else if (lectura->version != kVersionTorvela) {
      estado(lblBDTorvela_,
             QStringLiteral("La versión de TORVELA es incorrecta (") + lectura->version +
                 QStringLiteral("): Debe ser versión 6.03."),
             true);
      cmdImportar_->setEnabled(false);
    } else {
      estado(lblBDTorvela_, QStringLiteral("Se ha detectado una instalación correcta de TORVELA (6.03)."), false);
      cmdImportar_->setEnabled(true);
    }
  });
  // The thread has no parent, so it deletes itself after finishing even when the window is gone.
  connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
  hilo->start();
}

void frmImportarTorvela::cmdImportar_Click() {
  const QString torvela = txtRutaTORVELA_->text().trimmed();
  const QString ferrumba = txtRutaFerrumba_->text().trimmed();
  // The conversion and the copies behind the progress dialog, on a worker
  // thread; a cancel there leaves nothing of ours changed and the program
  // goes on.
  QString error, avisoConversion;
  // PreparaImportacion returns its failure as text; the result of this call tells whether the run
  // was completed.
  const bool terminado = ui::ejecutaConProgreso(
      g::tituloAplicacion, QStringLiteral("Importando los datos de TORVELA..."),
      [&](ui::Avance& a) { error = PreparaImportacion(torvela, ferrumba, &a, &avisoConversion); }, this);
  if (!terminado) return;
  // The swap here, where the connections live, once every one is closed.
  if (error.isEmpty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    error = CompletaImportacion(ferrumba, QDateTime::currentDateTime(), [] { db::Database::cierraTodas(); });
    QApplication::restoreOverrideCursor();
  }
  aviso(error.isEmpty() ? QStringLiteral("Importación correcta. FERRUMBA se cerrará...") +
                             (avisoConversion.isEmpty() ? QString() : QStringLiteral("\n\n") + avisoConversion)
                        : QStringLiteral("Se ha producido un error: ") + error +
                              QStringLiteral(" - FERRUMBA se cerrará..."));
  // The replacement takes over the ending completely: nothing below runs after it.
  if (finPrograma()) return finPrograma()();
  // At once: no window's own closing steps (nor the card's backup on
  // leaving) run on data that has just been replaced.
  db::Database::cierraTodas();
  // _Exit runs neither destructors nor atexit handlers, hence the explicit closing just before.
  // The status is 0 after a failed import too.
  std::_Exit(0);
}

}  // namespace tools
