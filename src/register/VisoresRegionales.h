#pragma once
// The windows of the regional register books: one viewer that each sheet's
// window name opens with its own rows and form, and the menu of the blank
// Andalucía sheets.

#include <QDialog>
#include <functional>

#include "register/HojasRegionales.h"
#include "register/LibrosRegionales.h"
#include "ui/VisorInforme.h"

namespace db {
class ModeloTabla;
}

// A farm's regional sheet on screen. Its caller sets the values below, then
// shows it; it reads its rows and lays out its sheets when it first shows.
class VisorLibroRegional : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint32 idExplotacion MEMBER idExplotacion)
  Q_PROPERTY(qint32 idExplotaciones MEMBER idExplotacion)
  Q_PROPERTY(registro::Orden orden MEMBER orden)
  Q_PROPERTY(bool Reproductores MEMBER Reproductores)
  Q_PROPERTY(QString sexo MEMBER sexo)
  Q_PROPERTY(bool mostrar MEMBER mostrar)
  Q_PROPERTY(bool codigo MEMBER codigo)
  // Extremadura's holder, as the holder-data dialog sets it.
  Q_PROPERTY(QString Nombre MEMBER Nombre)
  Q_PROPERTY(QString Dni MEMBER Dni)
  // The register menu's sheets of a farm (frmInformeRegistro).
  Q_PROPERTY(QString Explotacion MEMBER Explotacion)
  Q_PROPERTY(int numpag MEMBER numpag)
  Q_PROPERTY(bool Todas MEMBER Todas)
 public:
  using Construye = std::function<informe::Documento(const VisorLibroRegional&)>;
  struct Libro {
    const char* nombre;
    Construye construye;
    bool botonPdf = false;
    bool botonHoja = true;
    bool maximizada = true;
  };
  // The regional sheets of this book, by window name.
  static const QVector<Libro>& libros();
  static VisorLibroRegional* crea(const QString& nombre);

  explicit VisorLibroRegional(const Libro& libro, QWidget* padre = nullptr);

  qint32 idExplotacion = 0;
  registro::Orden orden;
  bool Reproductores = false;
  QString sexo;
  bool mostrar = false;
  bool codigo = false;
  QString Nombre;
  QString Dni;
  QString Explotacion;
  int numpag = 0;
  bool Todas = false;

 private:
  Libro libro_;
};

// A blank official sheet of the Andalucía book: page 1 goes to the default
// printer as the window opens; its viewer stays empty.
class HojaEnBlancoAndalucia : public VisorInforme {
  Q_OBJECT
 public:
  static HojaEnBlancoAndalucia* crea(const QString& nombre);
  explicit HojaEnBlancoAndalucia(const registro::HojaEnBlanco& hoja, QWidget* padre = nullptr);
  const informe::Documento& hoja() const { return hoja_; }
  // Save dialog, then the sheet as PDF; the file or "".
  QString cmdGuardarPDF_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  informe::Documento hoja_;
  bool impresa_ = false;
};

// Menu of the eleven blank sheets of the Andalucía register book.
class frmDocumLibroAndalucia : public QDialog {
  Q_OBJECT
 public:
  explicit frmDocumLibroAndalucia(QWidget* padre = nullptr);
};

// The farm chooser of the register utilities: own farms of every herd.
class frmElegirExplotacion : public QDialog {
  Q_OBJECT
 public:
  explicit frmElegirExplotacion(QWidget* padre = nullptr);
  // The choice, kept for a caller without the utilities window.
  qint32 id_explotacion = -1;
  bool eleccionExplotacion = false;
  bool cerrado = true;
  class QTableView* grid() const { return gridExplotaciones_; }
  db::ModeloTabla* modelo() const { return modelo_; }

 public slots:
  void btnSeleccionar_Click();

 protected:
  void done(int r) override;

 private:
  class QTableView* gridExplotaciones_;
  db::ModeloTabla* modelo_;
  bool explotacionElegida_ = false;
};

// The holder data of the Extremadura book, then the book.
class frmDatosExtremadura : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idExplotaciones MEMBER idExplotaciones)
  Q_PROPERTY(registro::Orden orden MEMBER orden)
 public:
  explicit frmDatosExtremadura(QWidget* padre = nullptr);
  qint32 idExplotaciones = 0;
  registro::Orden orden;

 public slots:
  void cmdAceptar_Click();
};
