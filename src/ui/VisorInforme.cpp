/*
 * Shows a laid-out report page by page, with zoom, printing and export. The document comes ready
 * through muestra, or from a function kept until the window is shown and then run here or on a
 * worker thread. The worker leaves pages and row counts in a Carga under a mutex and posts calls
 * to the window, which draws from there until terminaCarga moves the finished document into doc_.
 * hilo_ is set just while that lasts and decides which source is used. Actions needing the whole
 * document wait in esperaCarga, whose event loop lets the window be used, or closed, meanwhile.
 */
#include "ui/VisorInforme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <functional>
#include <new>
#include <utility>

#include "core/Mensajes.h"
#include "platform/Guardado.h"
#include "platform/Hoja.h"
#include "ui/Constructores.h"
#include "ui/InformeEnLote.h"
#include "ui/OrdenTabulador.h"
#include "ui/Progreso.h"

namespace {
constexpr int kMargenVista = 16;  // pixels around the page

// What the user is told of a failure that is not the database's; the
// library's words go to the log.
QString textoFallo(const std::exception& e) {
  qWarning().noquote() << "Fallo al preparar el informe:" << e.what();
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return QStringLiteral("No hay memoria suficiente para preparar el informe. Cierre otras ventanas o programas e "
                          "inténtelo de nuevo.");
  return QStringLiteral("No se ha podido preparar el informe por un error inesperado.");
}
}  // namespace

// Between the worker laying out the document and the window: the pages
// laid so far (shared, not copied: each page's items stay where the worker
// put them), how far the rows have gone, and the user's cancel.
struct VisorInforme::Carga : informe::Seguimiento {
  QMutex cerrojo;
  QVector<informe::Pagina> paginasHechas;  // each with its paper set
  bool terminando_ = false;                // footers being added: pages no longer lent
  int contadas_ = 0;                       // the pages there were then, still the count shown
  int filasHechas = 0, filasTotal = 0;
  std::atomic<bool> cancelado{false};
  VisorInforme* visor = nullptr;  // outlives the worker (its destructor waits for it)
  QElapsedTimer ultimoAvance;
  // Set by the worker when it ends.
  std::optional<informe::Documento> resultado;
  QString error;

  void sigue() override {
    // Thrown on the worker from inside the layout, it unwinds construye up to the catch in
    // empiezaCarga; a cancel thus takes effect at the next progress call.
    if (cancelado.load()) throw ui::Cancelado();
  }
  void paginas(const informe::Documento& d, int hechas) override {
    sigue();
    bool nuevas = false;
    {
      QMutexLocker l(&cerrojo);
      if (terminando_) return;
      // Starts at what is already there, so only new pages are added: with 3 held and hechas 5,
      // those at indexes 3 and 4.
      for (int i = paginasHechas.size(); i < hechas; ++i) {
        informe::Pagina p = d.paginas[i];
        p.formato = d.formato(i);
        paginasHechas.append(std::move(p));
        nuevas = true;
      }
    }
    // Posted to the window's thread, since widgets may be touched only there, and after the mutex
    // is released.
    if (nuevas)
      QMetaObject::invokeMethod(
          visor, [v = visor] { v->hayPaginas(); }, Qt::QueuedConnection);
  }
  void terminando(const informe::Documento&) override {
    QMutexLocker l(&cerrojo);
    terminando_ = true;
    // Counted before the list is emptied, so that cuenta does not fall to 0 while the footers are
    // added. Giving up these copies also leaves the worker's pages unshared when it changes them,
    // but for one the window may be drawing just then.
    contadas_ = int(paginasHechas.size());
    paginasHechas.clear();
  }
  void filas(int hechas, int total) override {
    sigue();
    // At most one update every 80 ms, so that a long report does not flood the window with events;
    // the first one, and the last with hechas equal to total, go out regardless.
    if (ultimoAvance.isValid() && ultimoAvance.elapsed() < 80 && hechas < total) return;
    ultimoAvance.start();
    {
      QMutexLocker l(&cerrojo);
      filasHechas = hechas;
      filasTotal = total;
    }
    QMetaObject::invokeMethod(
        visor, [v = visor] { v->avanceCarga(); }, Qt::QueuedConnection);
  }
  // A copy of a page laid (shared with the worker's), if it is there.
  std::optional<informe::Pagina> pagina(int i) {
    QMutexLocker l(&cerrojo);
    if (i < 0 || i >= paginasHechas.size()) return std::nullopt;
    return paginasHechas[i];
  }
  int cuenta() {
    QMutexLocker l(&cerrojo);
    return terminando_ ? contadas_ : int(paginasHechas.size());
  }
};

VisorInforme::VisorInforme(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("VisorInforme"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  // Closing deletes the object, so a viewer has to be made with new. event() holds that deletion
  // back while an action waits for the document.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 6, 6, 6);
  raiz->setSpacing(6);
  barra_ = new QHBoxLayout;
  barra_->setSpacing(4);
  cmdPrimera_ = ui::Boton("cmdPrimera", QStringLiteral("|<"), this);
  cmdAnterior_ = ui::Boton("cmdAnterior", QStringLiteral("<"), this);
  cmdPrimera_->setToolTip(QStringLiteral("Primera página"));
  cmdAnterior_->setToolTip(QStringLiteral("Página anterior"));
  // made in the order they stand, which Tab follows
  txtPagina_ = new QSpinBox(this);
  txtPagina_->setObjectName(QStringLiteral("txtPagina"));
  cmdSiguiente_ = ui::Boton("cmdSiguiente", QStringLiteral(">"), this);
  cmdUltima_ = ui::Boton("cmdUltima", QStringLiteral(">|"), this);
  cmdSiguiente_->setToolTip(QStringLiteral("Página siguiente"));
  cmdUltima_->setToolTip(QStringLiteral("Última página"));
  for (QPushButton* b : {cmdPrimera_, cmdAnterior_, cmdSiguiente_, cmdUltima_}) b->setFixedWidth(34);
  txtPagina_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  txtPagina_->setAlignment(Qt::AlignRight);
  txtPagina_->setFixedWidth(56);
  txtPagina_->setToolTip(QStringLiteral("Ir a la página"));
  lblPaginas_ = new QLabel(this);
  lblPaginas_->setObjectName(QStringLiteral("lblPaginas"));
  // As wide as the count of the longest report: the bar does not grow as
  // pages are laid.
  lblPaginas_->setMinimumWidth(lblPaginas_->fontMetrics().horizontalAdvance(QStringLiteral("de 99999…")));
  cmbZoom_ = new QComboBox(this);
  cmbZoom_->setObjectName(QStringLiteral("cmbZoom"));
  cmbZoom_->addItems({QStringLiteral("Página entera"), QStringLiteral("Ancho de página"), QStringLiteral("50 %"),
                      QStringLiteral("75 %"), QStringLiteral("100 %"), QStringLiteral("150 %"),
                      QStringLiteral("200 %")});
  cmbZoom_->setCurrentIndex(4);
  cmdImprimir_ = ui::Boton("cmdImprimir", QStringLiteral("&Imprimir..."), this);
  cmdPdf_ = ui::Boton("cmdPdf", QStringLiteral("PDF"), this);
  cmdWord_ = ui::Boton("cmdWord", QStringLiteral("Word"), this);
  cmdExcel_ = ui::Boton("cmdExcel", QStringLiteral("Excel"), this);
  cmdPdf_->setToolTip(QStringLiteral("Guardar como documento PDF"));
  cmdWord_->setToolTip(QStringLiteral("Guardar como documento de Word"));
  cmdExcel_->setToolTip(QStringLiteral("Guardar la tabla en Excel"));
  // at their text's width, so that a bar with a button more fits the screen
  for (QPushButton* b : {cmdImprimir_, cmdPdf_, cmdWord_, cmdExcel_}) ui::BotonDeBarra(b);
  barra_->addWidget(cmdPrimera_);
  barra_->addWidget(cmdAnterior_);
  barra_->addWidget(new QLabel(QStringLiteral("Página"), this));
  barra_->addWidget(txtPagina_);
  barra_->addWidget(lblPaginas_);
  barra_->addWidget(cmdSiguiente_);
  barra_->addWidget(cmdUltima_);
  barra_->addSpacing(16);
  barra_->addWidget(new QLabel(QStringLiteral("Zoom"), this));
  barra_->addWidget(cmbZoom_);
  barra_->addSpacing(16);
  barra_->addWidget(cmdImprimir_);
  barra_->addWidget(cmdPdf_);
  barra_->addWidget(cmdWord_);
  barra_->addWidget(cmdExcel_);
  // The stretch has to stay last: the buttons added later go in at count() - 1, just before it.
  barra_->addStretch(1);
  raiz->addLayout(barra_);

  // The layout's progress, while the window builds its document.
  auto* carga = new QHBoxLayout;
  lblCarga_ = new QLabel(this);
  lblCarga_->setObjectName(QStringLiteral("lblCarga"));
  prgCarga_ = new QProgressBar(this);
  prgCarga_->setObjectName(QStringLiteral("prgCarga"));
  prgCarga_->setMaximumWidth(320);
  cmdCancelarCarga_ = ui::Boton("cmdCancelarCarga", QStringLiteral("Cancelar"), this);
  cmdCancelarCarga_->setToolTip(QStringLiteral("Dejar de preparar el informe y cerrar la ventana"));
  carga->addWidget(lblCarga_);
  carga->addWidget(prgCarga_, 1);
  carga->addWidget(cmdCancelarCarga_);
  carga->addStretch(1);
  for (QWidget* w :
       {static_cast<QWidget*>(lblCarga_), static_cast<QWidget*>(prgCarga_), static_cast<QWidget*>(cmdCancelarCarga_)})
    w->hide();
  raiz->addLayout(carga);
  connect(cmdCancelarCarga_, &QPushButton::clicked, this, [this] {
    cancelaCarga();
    // The close is posted, so it runs once the click has been handled; closeEvent then waits for
    // the worker.
    QTimer::singleShot(0, this, &QWidget::close);
  });

  CRViewer1_ = new QScrollArea(this);
  CRViewer1_->setObjectName(QStringLiteral("CRViewer1"));
  CRViewer1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  CRViewer1_->setBackgroundRole(QPalette::Dark);
  hoja_ = new QLabel;
  hoja_->setObjectName(QStringLiteral("hoja"));
  hoja_->setContentsMargins(kMargenVista, kMargenVista, kMargenVista, kMargenVista);
  CRViewer1_->setWidget(hoja_);
  CRViewer1_->setWidgetResizable(false);
  raiz->addWidget(CRViewer1_, 1);

  connect(cmdPrimera_, &QPushButton::clicked, this, [this] { irAPagina(1); });
  connect(cmdAnterior_, &QPushButton::clicked, this, [this] { irAPagina(pagina_ - 1); });
  connect(cmdSiguiente_, &QPushButton::clicked, this, [this] { irAPagina(pagina_ + 1); });
  connect(cmdUltima_, &QPushButton::clicked, this, [this] { irAUltima(); });
  connect(txtPagina_, &QSpinBox::editingFinished, this, [this] { irAPagina(txtPagina_->value()); });
  // activated comes only from the user's choice, so the setCurrentIndex calls in the zoom
  // functions do not lead back here. A text such as "150 %" is cut at its blank and read as 150.
  connect(cmbZoom_, &QComboBox::activated, this, [this](int i) {
    if (i == 0)
      zoomPaginaEntera();
    else if (i == 1)
      zoomAnchoPagina();
    else
      zoom(cmbZoom_->itemText(i).section(QLatin1Char(' '), 0, 0).toInt());
  });
  connect(cmdImprimir_, &QPushButton::clicked, this, [this] { imprime(); });
  connect(cmdPdf_, &QPushButton::clicked, this, [this] { guardaPdf(); });
  connect(cmdWord_, &QPushButton::clicked, this, [this] { guardaWord(); });
  connect(cmdExcel_, &QPushButton::clicked, this, [this] { guardaExcel(); });

  // Keys: they win over the scrolling of the page.
  const std::pair<QKeySequence, std::function<void()>> teclas[] = {
      {QKeySequence(Qt::Key_PageUp), [this] { irAPagina(pagina_ - 1); }},
      {QKeySequence(Qt::Key_PageDown), [this] { irAPagina(pagina_ + 1); }},
      {QKeySequence(Qt::Key_Home), [this] { irAPagina(1); }},
      {QKeySequence(Qt::Key_End), [this] { irAUltima(); }},
      {QKeySequence::Print, [this] { imprime(); }}};
  for (const auto& [tecla, accion] : teclas) connect(new QShortcut(tecla, this), &QShortcut::activated, this, accion);

  if (QScreen* s = QApplication::primaryScreen()) resize(s->availableSize() * 0.85);
  actualizaControles();
}

// The page box losing focus while the window goes must not page a document
// already gone. A layout still running is stopped and waited for.
VisorInforme::~VisorInforme() {
  txtPagina_->blockSignals(true);
  // The worker's Carga holds a bare pointer to this window, so the thread must have ended before
  // the members go. terminaCarga is not used here, since it would redraw a window being destroyed.
  if (hilo_) {
    cancelaCarga();
    hilo_->wait();
    delete hilo_;
    hilo_ = nullptr;
  }
}

const informe::Documento& VisorInforme::documento() const {
  // Waiting changes the window's state, hence the cast in a const method. After a layout cancelled
  // or failed the reference is to an empty document.
  const_cast<VisorInforme*>(this)->esperaCarga();
  return doc_;
}

const informe::Documento* VisorInforme::documentoTerminado() {
  // cerrado_ is tested again after the wait because the events run meanwhile may have closed the
  // window. The page count catches a failed layout, for which esperaCarga still gives true. The
  // pointer is to doc_ itself, good only while the window lives and keeps that document.
  if (cerrado_ || !esperaCarga() || cerrado_ || doc_.cuenta() == 0) return nullptr;
  return &doc_;
}

int VisorInforme::cuenta() const { return hilo_ && carga_ ? carga_->cuenta() : doc_.cuenta(); }

void VisorInforme::muestra(informe::Documento d) {
  doc_ = std::move(d);
  setWindowTitle(doc_.titulo);
  // pagina_ counts from 1, and 0 means there is no page to show; the lists are read at pagina_ -
  // 1.
  pagina_ = doc_.cuenta() > 0 ? 1 : 0;
  actualizaControles();
  dibuja();
}

void VisorInforme::irAPagina(int n) {
  // A page not laid yet is gone to once it is.
  paginaPedida_ = hilo_ && n > cuenta() ? n : 0;
  ultimaPedida_ = false;
  if (cuenta() == 0) return;
  // With 12 pages laid, Page Down on the twelfth asks for 13: the number is remembered, the clamp
  // keeps 12 in view, and hayPaginas moves on when page 13 arrives. Page Up on the first page asks
  // for 0 and stays on 1.
  pagina_ = std::clamp(n, 1, cuenta());
  actualizaControles();
  dibuja();
  CRViewer1_->verticalScrollBar()->setValue(0);
}

// While the layout runs the last page is not known: it is gone to when the
// layout ends, the progress showing meanwhile.
void VisorInforme::irAUltima() {
  if (!hilo_) return irAPagina(doc_.cuenta());
  ultimaPedida_ = true;
  paginaPedida_ = 0;
  actualizaControles();
}

QString VisorInforme::textoCarga() const {
  if (ultimaPedida_) return QStringLiteral("Preparando el informe hasta su última página...");
  // A maximum of 0 is the busy bar, before any row total is known; with 3 pages laid the text then
  // names page 4. Once there is a total the bar itself tells the progress.
  if (prgCarga_->maximum() == 0 && carga_ && carga_->cuenta() > 0)
    return QStringLiteral("Preparando la página %1...").arg(carga_->cuenta() + 1);
  return QStringLiteral("Preparando el informe...");
}

void VisorInforme::zoom(int porCiento) {
  modo_ = Modo::Porcentaje;
  // Kept between 10 and 400, so zoom(5) gives 10. A percentage that is not in the list is applied
  // all the same; only the choice in the box is left alone.
  porCiento_ = std::clamp(porCiento, 10, 400);
  const int i = cmbZoom_->findText(QStringLiteral("%1 %").arg(porCiento_));
  if (i >= 0) cmbZoom_->setCurrentIndex(i);
  dibuja();
}

void VisorInforme::zoomPaginaEntera() {
  modo_ = Modo::PaginaEntera;
  cmbZoom_->setCurrentIndex(0);
  dibuja();
}

void VisorInforme::zoomAnchoPagina() {
  modo_ = Modo::AnchoPagina;
  cmbZoom_->setCurrentIndex(1);
  dibuja();
}

int VisorInforme::zoomActual() const {
  const double dpi = logicalDpiX();
  QSizeF tamano = doc_.tamano(std::max(0, pagina_ - 1));
  if (hilo_ && carga_)
    if (const auto p = carga_->pagina(std::max(0, pagina_ - 1))) tamano = p->formato->tamano();
  // Page sizes are in twips, 1440 to the inch: a width of 11906 at 96 dpi is about 794 pixels.
  const QSizeF real = tamano * dpi / 1440.0;  // pixels at 100 %
  const QSize vista = CRViewer1_->viewport()->size() - QSize(2 * kMargenVista, 2 * kMargenVista);
  switch (modo_) {
    case Modo::PaginaEntera:
      // The tighter side decides: a page of 794 by 1123 pixels in a view of 1000 by 600 gives the
      // smaller of 1.26 and 0.53, so 53 %. The floor of 10 holds in a tiny window too.
      return std::max(10, int(100 * std::min(vista.width() / real.width(), vista.height() / real.height())));
    case Modo::AnchoPagina:
      // The scroll bar's width is taken off as well, so that a tall page which brings the bar up
      // still fits across.
      return std::max(10,
                      int(100 * (vista.width() - CRViewer1_->verticalScrollBar()->sizeHint().width()) / real.width()));
    case Modo::Porcentaje:
      break;
  }
  return porCiento_;
}

void VisorInforme::dibuja() {
  // While the layout runs, the pages laid so far (none lent while the
  // footers are added: the page drawn stays).
  std::optional<informe::Pagina> prestada;
  if (hilo_ && carga_) {
    prestada = carga_->pagina(pagina_ - 1);
    if (!prestada) {
      if (pagina_ < 1) {
        hoja_->setPixmap(QPixmap());
        hoja_->adjustSize();
      }
      return;
    }
  } else if (pagina_ < 1 || pagina_ > doc_.cuenta()) {
    hoja_->setPixmap(QPixmap());
    hoja_->adjustSize();
    return;
  }
  // prestada is this function's own copy, so the page is painted without holding the mutex while
  // the worker goes on.
  const informe::Pagina& pagina = prestada ? *prestada : doc_.paginas[pagina_ - 1];
  const QSizeF tamano = prestada ? prestada->formato->tamano() : doc_.tamano(pagina_ - 1);
  const double dpi = logicalDpiX() * zoomActual() / 100.0;
  const QSize tam = (tamano * dpi / 1440.0).toSize();
  const qreal ratio = devicePixelRatioF();
  // The image is made in device pixels: a sheet 794 wide at a ratio of 2 has 1588 across. With the
  // ratio set on it, the painter still works in the 794.
  QImage imagen(tam * ratio, QImage::Format_RGB32);
  imagen.setDevicePixelRatio(ratio);
  imagen.fill(Qt::white);
  {
    // The painter ends with this block, before the image is made into a pixmap.
    QPainter p(&imagen);
    informe::pintaEn(p, dpi);
    informe::pinta(p, pagina);
  }
  hoja_->setPixmap(QPixmap::fromImage(imagen));
  hoja_->adjustSize();
}

void VisorInforme::actualizaControles() {
  const int n = cuenta();
  // The range goes first, because setValue clamps to it. Setting the value from code does not emit
  // editingFinished, so no page turn comes back from here.
  txtPagina_->setRange(n ? 1 : 0, n);
  txtPagina_->setValue(pagina_);
  // Pages still being laid: the count so far.
  lblPaginas_->setText(hilo_ ? QStringLiteral("de %1…").arg(n) : QStringLiteral("de %1").arg(n));
  cmdPrimera_->setEnabled(pagina_ > 1);
  cmdAnterior_->setEnabled(pagina_ > 1);
  cmdSiguiente_->setEnabled(pagina_ < n);
  // While the layout runs the button stays on even at the last page laid, since more may follow,
  // until the last page has been asked for.
  cmdUltima_->setEnabled(pagina_ < n || (hilo_ && !ultimaPedida_));
  cmdImprimir_->setEnabled(n > 0);
  cmdPdf_->setEnabled(n > 0);
  for (QWidget* w :
       {static_cast<QWidget*>(lblCarga_), static_cast<QWidget*>(prgCarga_), static_cast<QWidget*>(cmdCancelarCarga_)})
    w->setVisible(hilo_ != nullptr);
  if (hilo_) lblCarga_->setText(textoCarga());
  // A window's own "&Guardar en PDF" stands in for the generic button.
  cmdPdf_->setVisible(!soloImprimir_ && !cmdGuardarPdf_);
  cmdWord_->setVisible(word_ && !soloImprimir_);
  cmdWord_->setEnabled(n > 0);
  // The table is known once the whole document is.
  cmdExcel_->setVisible(excel_ && !soloImprimir_ && (hilo_ || !doc_.titulosExcel().isEmpty()));
  // A running layout shows the button disabled; at its end a document with no Excel columns hides
  // it.
  cmdExcel_->setEnabled(!hilo_);
  if (cmdGuardarPdf_) cmdGuardarPdf_->setVisible(!soloImprimir_);
}

void VisorInforme::ofreceWord(bool si) {
  word_ = si;
  actualizaControles();
}

void VisorInforme::ofreceExcel(bool si) {
  excel_ = si;
  actualizaControles();
}

void VisorInforme::soloImprimir(bool si) {
  soloImprimir_ = si;
  actualizaControles();
}

void VisorInforme::comoDocumento(const QString& propuestaPdf) {
  ofreceWord(false);
  ofreceExcel(false);
  // With no file name to propose the document can only be printed; otherwise the window gets its
  // own PDF button, which replaces the generic one.
  if (propuestaPdf.isEmpty())
    soloImprimir();
  else
    anadeBotonPdf(propuestaPdf);
}

QPushButton* VisorInforme::anadeBotonPdf(const QString& propuesta) {
  auto* b = ui::Boton("cmdGuardarPDF", QStringLiteral("&Guardar en PDF"), this);
  ui::BotonDeBarra(b);
  barra_->insertWidget(barra_->count() - 1, b);
  connect(b, &QPushButton::clicked, this, [this, propuesta] { guardaPdf(propuesta); });
  // Tab follows the order in which the controls were made, and this one was made last, so the
  // order is set again to match the bar.
  ui::OrdenaTabulador(this);
  // Set before actualizaControles, which hides the generic PDF button once this one exists.
  cmdGuardarPdf_ = b;
  actualizaControles();
  return b;
}

QPushButton* VisorInforme::anadeBotonImprimeHoja() {
  auto* b = ui::Boton("cmdImprimeHoja", QStringLiteral("Imprime Hoja Actual"), this);
  ui::BotonDeBarra(b);
  barra_->insertWidget(barra_->count() - 1, b);
  connect(b, &QPushButton::clicked, this, [this] { imprimeHojaActual(); });
  ui::OrdenaTabulador(this);
  return b;
}

QString VisorInforme::guardaPdf(const QString& propuesta) {
  // A print-only window gives up before any wait. Otherwise this may wait for the layout, and an
  // empty path is returned when there is no document to save.
  const informe::Documento* d = soloImprimir_ ? nullptr : documentoTerminado();
  if (!d) return {};
  return guardado::guardaComo(
      QStringLiteral("Salvar documento de pdf"), propuesta, QStringLiteral("Documento de PDF|*.pdf"),
      [this, d](const QString& ruta) { return ui::exportaConProgreso(*d, ruta, ui::escribePdf, this); });
}

QString VisorInforme::guardaWord() {
  const informe::Documento* d = soloImprimir_ ? nullptr : documentoTerminado();
  if (!d) return {};
  return guardado::guardaComo(
      QStringLiteral("Salvar documento de word"), QStringLiteral("InformeFerrumba"),
      QStringLiteral("Documento de Word|*.rtf"), [this, d](const QString& ruta) {
        return ui::exportaConProgreso(
            *d, ruta,
            [](const informe::Documento& d, const QString& r, const std::function<void(int)>& avance) {
              return informe::exportaRtf(d, r, avance);
            },
            this);
      });
}

QString VisorInforme::guardaExcel() {
  const informe::Documento* d = soloImprimir_ ? nullptr : documentoTerminado();
  // The columns are looked at only now because they are not known until the layout has ended.
  if (!d || d->titulosExcel().isEmpty()) return {};
  return guardado::guardaComo(
      QStringLiteral("Salvar documento de excel"), QStringLiteral("InformeFerrumba"),
      QStringLiteral("Documento de Excel|*.xlsx"), [this, d](const QString& ruta) {
        return ui::exportaConProgreso(
            *d, ruta,
            [](const informe::Documento& d, const QString& r, const std::function<void(int)>& avance) {
              // The bar counts pages: the rows in their share of them.
              const qsizetype paginas = d.cuenta();
              return hoja::escribe(r, {d.tablaExcel()}, [&](qsizetype hechas, qsizetype total) {
                // Row 500 of 1000 in a document of 20 pages is reported as page 10; a total of 0
                // reports 0 and avoids the division.
                avance(total > 0 ? int(hechas * paginas / total) : 0);
              });
            },
            this);
      });
}

bool VisorInforme::imprime() {
  const informe::Documento* d = documentoTerminado();
  return d && informe::imprime(*d, this, false, 1, 0);
}

void VisorInforme::imprimeHojaActual() {
  const informe::Documento* d = documentoTerminado();
  // pagina_ is read after the wait, since the end of the layout may have moved it to a page asked
  // for earlier.
  if (d && pagina_ > 0) informe::imprime(*d, this, true, pagina_, pagina_);
}

void VisorInforme::imprimePrimeraHoja(const informe::Documento& d) { informe::imprime(d, nullptr, true, 1, 1); }

void VisorInforme::closeEvent(QCloseEvent* e) {
  // The worker is stopped before alCerrar runs. QDialog::closeEvent goes on to reject and so to
  // done, and cerrado_, raised before that, keeps alCerrar to a single call.
  detenCarga();
  if (!cerrado_) {
    cerrado_ = true;
    alCerrar();
  }
  QDialog::closeEvent(e);
}

void VisorInforme::done(int r) {
  // Esc and the like come here without a closeEvent, so the same steps are needed; coming from
  // closeEvent they find nothing left to do.
  detenCarga();
  if (!cerrado_) {
    cerrado_ = true;
    alCerrar();
  }
  QDialog::done(r);
}

void VisorInforme::cargaAlMostrar(std::function<informe::Documento()> construye, bool enSegundoPlano) {
  construye_ = std::move(construye);
  // Only one of the two ways of loading is kept: each of these setters clears what the other one
  // stored.
  prepara_ = {};
  enSegundoPlano_ = enSegundoPlano;
}

void VisorInforme::preparaAlMostrar(std::function<std::function<informe::Documento()>()> prepara) {
  // prepara itself will run in showEvent, on the window's thread, where widgets can be read; only
  // the function it returns goes to the worker, and that one must not touch them.
  prepara_ = std::move(prepara);
  construye_ = {};
  enSegundoPlano_ = true;
}

void VisorInforme::showEvent(QShowEvent* e) {
  // prepara_ is emptied as it is taken, and each way of loading empties construye_, so showing the
  // window again does not build the document twice.
  if (prepara_) construye_ = std::exchange(prepara_, {})();
  if (construye_) {
    if (enSegundoPlano_)
      empiezaCarga();
    else
      cargaAqui();
  }
  QDialog::showEvent(e);
}

void VisorInforme::cargaAqui() {
  const auto construye = std::move(construye_);
  construye_ = {};
  // muestra gives the window the document's title, so the window's own is kept and put back below,
  // after a failure too.
  const QString titulo = windowTitle();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    muestra(construye());
  } catch (const db::Error& err) {
    core::MuestraError(err.mensaje());
  } catch (const ui::Cancelado&) {
    // The user stopped the reading: no document to show.
    QTimer::singleShot(0, this, &QWidget::close);
  } catch (const std::exception& err) {
    core::MuestraError(textoFallo(err));
  }
  // Pairs with setOverrideCursor above; the handlers all fall through to it, so the wait cursor
  // does not stay on after an error.
  QApplication::restoreOverrideCursor();
  setWindowTitle(titulo);
  zoom(100);
}

void VisorInforme::empiezaCarga() {
  const auto construye = std::move(construye_);
  construye_ = {};
  carga_ = std::make_shared<Carga>();
  carga_->visor = this;
  // The worker shares ownership of the Carga, so it stays alive for the thread even when the
  // window lets go of carga_.
  std::shared_ptr<Carga> c = carga_;
  hilo_ = QThread::create([c, construye] {
    // The cancel also interrupts the statement running on the worker's
    // connections; what they had not committed is rolled back.
    db::paraHiloCon(&c->cancelado);
    informe::sigueMaquetacion(c.get());
    try {
      c->resultado = construye();
    } catch (const ui::Cancelado&) {
      // stopped by the user: no document and no error
    } catch (const db::Error& err) {
      // A cancel interrupts the running statement, which then fails with a database error; that
      // one is expected and not kept as a message.
      if (!c->cancelado.load()) c->error = err.mensaje();
    } catch (const std::exception& err) {
      c->error = textoFallo(err);
    }
    // The layout was given a bare pointer to the Carga, so it is withdrawn before the thread ends.
    // The connections are closed here too, on the thread that used them.
    informe::sigueMaquetacion(nullptr);
    db::Database::cierraTodas();
    db::paraHiloCon(nullptr);
  });
  connect(
      hilo_, &QThread::finished, this, [this] { terminaCarga(); }, Qt::QueuedConnection);
  doc_ = informe::Documento();
  pagina_ = 0;
  lblCarga_->setText(QStringLiteral("Preparando el informe..."));
  prgCarga_->setRange(0, 0);
  zoom(100);
  actualizaControles();
  // Started last, when the empty document, the busy bar and the finished connection are all in
  // place.
  hilo_->start();
}

void VisorInforme::hayPaginas() {
  // A call posted by the worker can arrive after terminaCarga, when carga_ is already empty; this
  // test keeps it from being used.
  if (!hilo_) return;
  // The first page is shown as soon as it is laid, without waiting for the rest.
  if (pagina_ == 0 && carga_->cuenta() > 0) {
    pagina_ = 1;
    dibuja();
  }
  if (paginaPedida_ > 0 && paginaPedida_ <= carga_->cuenta()) {
    irAPagina(paginaPedida_);
    paginaPedida_ = 0;
  }
  actualizaControles();
}

void VisorInforme::avanceCarga() {
  if (!hilo_) return;
  int hechas = 0, total = 0;
  {
    QMutexLocker l(&carga_->cerrojo);
    // Both counts are copied under the mutex, so they belong to the same moment; the widgets are
    // updated after it is released.
    hechas = carga_->filasHechas;
    total = carga_->filasTotal;
  }
  if (total <= 0) return;
  // The range goes before the text, because textoCarga reads the bar's maximum to choose its
  // words.
  prgCarga_->setRange(0, total);
  lblCarga_->setText(textoCarga());
  prgCarga_->setValue(std::min(hechas, total));
}

void VisorInforme::cancelaCarga() {
  // Only raises the flag and returns at once; whoever needs the worker gone must wait for the
  // thread as well.
  if (carga_) carga_->cancelado.store(true);
}

// The window closing: the layout stops now, before the window (and what
// construye reads of it) goes.
void VisorInforme::detenCarga() {
  if (!hilo_) return;
  cancelaCarga();
  // Blocks the window's thread until the worker ends. The worker's calls to the window are queued,
  // not waited for, so the two cannot hold each other up.
  hilo_->wait();
  terminaCarga(true);
}

void VisorInforme::terminaCarga(bool cerrando) {
  // Reached both from detenCarga and from the posted finished signal; whichever comes second finds
  // hilo_ null and does nothing.
  if (!hilo_) return;
  // The finished signal comes a little before the thread has really ended, and a running thread
  // must not be deleted. The wait also makes resultado and error, written without the mutex, ready
  // to be read.
  hilo_->wait();
  delete hilo_;
  hilo_ = nullptr;
  const std::shared_ptr<Carga> c = std::move(carga_);
  // Wakes the innermost action waiting in esperaCarga; it goes on only after this function has
  // returned, with doc_ already settled.
  if (espera_) espera_->quit();
  if (c->resultado && !c->cancelado.load()) {
    // The window keeps its own title.
    const QString titulo = windowTitle();
    doc_ = std::move(*c->resultado);
    setWindowTitle(titulo);
    // The last page asked for wins, then a page number asked for, then the page in view: page 40
    // asked for in a document that ends at 35 shows 35.
    if (doc_.cuenta() == 0)
      pagina_ = 0;
    else
      pagina_ = std::clamp(ultimaPedida_ ? doc_.cuenta() : paginaPedida_ > 0 ? paginaPedida_ : pagina_, 1,
                           doc_.cuenta());
    paginaPedida_ = 0;
    ultimaPedida_ = false;
    actualizaControles();
    dibuja();
    return;
  }
  doc_ = informe::Documento();
  pagina_ = 0;
  actualizaControles();
  dibuja();
  // Only an end without a message counts as cancelled, which makes esperaCarga give false.
  cancelada_ = c->error.isEmpty();
  // A window already closing needs neither the message nor a second close.
  if (cerrando) return;
  if (!c->error.isEmpty()) core::MuestraError(c->error);
  // The user stopped it: no document to show.
  else
    QTimer::singleShot(0, this, &QWidget::close);
}

bool VisorInforme::esperaCarga() {
  ++esperas_;
  while (hilo_) {
    QEventLoop bucle;
    // Waits can nest, as when Word is clicked while PDF still waits: the loop of the outer one is
    // kept here and put back after the inner one ends.
    QEventLoop* anterior = std::exchange(espera_, &bucle);
    bucle.exec();
    espera_ = anterior;
    // A wait begun inside another (a second export clicked meanwhile): the
    // outer one ends with it.
    if (anterior && !hilo_) anterior->quit();
  }
  // Only the last wait to end asks again for the deletion that event() put off; deleteLater leaves
  // it to the event loop, so the code that called here can still use the window.
  if (--esperas_ == 0 && borrarAlFinal_) {
    borrarAlFinal_ = false;
    deleteLater();
  }
  return !cancelada_;
}

// A window closed while an action waits for its document is kept until that
// action has returned.
bool VisorInforme::event(QEvent* e) {
  // With WA_DeleteOnClose a close posts this event. Taking it here without passing it on keeps the
  // object alive for the methods still on the stack.
  if (e->type() == QEvent::DeferredDelete && esperas_ > 0) {
    borrarAlFinal_ = true;
    return true;
  }
  return QDialog::event(e);
}

void VisorInforme::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // A fixed percentage does not depend on the window's size, so only the two fitted zooms need a
  // new picture.
  if (modo_ != Modo::Porcentaje) dibuja();
}
