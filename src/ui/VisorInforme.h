#pragma once
// The one window every report is shown in: pages through the document,
// zooms, prints through the printer dialog and exports to PDF, Word (RTF)
// and, when the report offers a table, Excel. The pages drawn here are the
// ones printed and exported. Windows of official documents derive from it
// and add their own buttons and their question on closing. The window
// deletes itself when closed. Keys: PgUp/PgDn, Home/End page through;
// Ctrl+P prints. A document the window builds itself (cargaAlMostrar) is
// laid out on a worker: its pages show as they are laid, with the progress
// of the rest and "Cancelar".

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/Informe.h"

class QComboBox;
class QEventLoop;
class QLabel;
class QProgressBar;
class QThread;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QHBoxLayout;

class VisorInforme : public QDialog {
  Q_OBJECT
 public:
  explicit VisorInforme(QWidget* padre = nullptr);
  ~VisorInforme() override;

  // Shows the document from its first page; the window takes its title.
  void muestra(informe::Documento d);
  // Windows that read their data when they first show: then the document
  // is built on a worker thread (construye opens its own database
  // connection there, core::bd()) and shown at 100 %, the window keeping its
  // own title. Its first page shows as soon as it is laid, the rest follow
  // behind the progress bar and its "Cancelar", which stops the layout and
  // closes the window. A database failure is told and leaves it empty; a
  // construye that throws ui::Cancelado closes the window. Work that needs
  // the window's thread (its own progress dialog) passes enSegundoPlano
  // false: then it is built there, with the hourglass, before the window shows.
  void cargaAlMostrar(std::function<informe::Documento()> construye, bool enSegundoPlano = true);
  // The same on the worker, for a document made of what the window holds
  // when it shows: `prepara` runs on the window's thread then and gives the
  // builder, which holds copies of all it reads (no global, no member).
  void preparaAlMostrar(std::function<std::function<informe::Documento()>()> prepara);
  // The finished document, for an action of the window (save, print, mail),
  // asked for before any dialog: waits for the layout, behind its progress
  // and "Cancelar". nullptr when there is none: the user cancelled or closed
  // the window meanwhile (the action then ends at once, asking and writing
  // nothing; a window closed is deleted only once the action has returned),
  // or the build failed.
  const informe::Documento* documentoTerminado();
  // The document as it is, for reading: waits for the layout like
  // documentoTerminado (empty when there is none).
  const informe::Documento& documento() const;
  // True while the document is laid out.
  bool cargando() const { return hilo_ != nullptr; }

  // The page on screen, 1 first (0 when the document is empty).
  int paginaActual() const { return pagina_; }
  void irAPagina(int n);
  // Zoom in per cent of the real size; the two fitted zooms follow the window.
  void zoom(int porCiento);
  void zoomPaginaEntera();
  void zoomAnchoPagina();
  int zoomActual() const;  // per cent on screen now

  // Hides the Word or Excel export (Excel shows only with a table).
  void ofreceWord(bool si);
  void ofreceExcel(bool si);
  // Print-only documents: no button saves them (PDF, Word, Excel and an
  // added "&Guardar en PDF" are hidden); printing stays.
  void soloImprimir(bool si = true);

  // The buttons of the official documents: "&Guardar en PDF" (cmdGuardarPDF)
  // and "Imprime Hoja Actual" (cmdImprimeHoja), added to the bar.
  QPushButton* anadeBotonPdf(const QString& propuesta = QStringLiteral("Informe"));
  // The frame of a document: no Word or Excel export; its own PDF button
  // proposing `propuestaPdf`, or none at all (printing only) when it is empty.
  void comoDocumento(const QString& propuestaPdf);
  QPushButton* anadeBotonImprimeHoja();

  // Save dialog "Salvar documento de pdf", then the PDF. Gives the file or "".
  QString guardaPdf(const QString& propuesta = QStringLiteral("Informe"));
  // Save dialog for Word (RTF) and Excel.
  QString guardaWord();
  QString guardaExcel();
  // Printer dialog, then the chosen pages.
  bool imprime();
  // The page on screen alone, on the default printer, no dialog.
  void imprimeHojaActual();
  // Print-only sheets: page 1, once, on the default printer.
  static void imprimePrimeraHoja(const informe::Documento& d);

 protected:
  // Called once when the window closes, however it is closed; derived
  // windows ask their question here. It cannot stop the closing.
  virtual void alCerrar() {}
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void done(int r) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // The bar where derived windows may add their buttons.
  QHBoxLayout* barra() { return barra_; }

 private:
  void dibuja();
  void irAUltima();
  QString textoCarga() const;
  void actualizaControles();
  int cuenta() const;  // the pages there are to show now
  void empiezaCarga();
  void cargaAqui();
  void hayPaginas();
  void avanceCarga();
  void terminaCarga(bool cerrando = false);
  void cancelaCarga();
  void detenCarga();
  // Waits for the layout; false when there is no document (cancelled).
  bool esperaCarga();

  informe::Documento doc_;
  int pagina_ = 0;
  enum class Modo { Porcentaje, PaginaEntera, AnchoPagina } modo_ = Modo::Porcentaje;
  int porCiento_ = 100;
  bool cerrado_ = false;

  QHBoxLayout* barra_;
  QPushButton *cmdPrimera_, *cmdAnterior_, *cmdSiguiente_, *cmdUltima_, *cmdImprimir_, *cmdPdf_, *cmdWord_,
      *cmdExcel_;
  QSpinBox* txtPagina_;
  QLabel* lblPaginas_;
  QComboBox* cmbZoom_;
  QScrollArea* CRViewer1_;
  QLabel* hoja_;
  QPushButton* cmdGuardarPdf_ = nullptr;
  bool word_ = true, excel_ = true, soloImprimir_ = false;
  std::function<informe::Documento()> construye_;
  std::function<std::function<informe::Documento()>()> prepara_;
  bool enSegundoPlano_ = true;
  int paginaPedida_ = 0;      // asked for before it was laid
  bool ultimaPedida_ = false;  // the last page, once the layout ends
  // The layout on its worker: the pages laid so far, its progress.
  struct Carga;
  std::shared_ptr<Carga> carga_;
  QThread* hilo_ = nullptr;
  QEventLoop* espera_ = nullptr;
  bool cancelada_ = false;  // the layout was stopped: no document
  int esperas_ = 0;         // actions waiting for the layout
  bool borrarAlFinal_ = false;  // closed during a wait: deleted once it ends
  QLabel* lblCarga_ = nullptr;
  QProgressBar* prgCarga_ = nullptr;
  QPushButton* cmdCancelarCarga_ = nullptr;
};
