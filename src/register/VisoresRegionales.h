#pragma once
// The windows of the regional register books: one viewer that each sheet's
// window name opens with its own rows and form, and the menu of the blank
// Andalucía sheets.

#include <QDialog>
#include <functional>

#include "register/LibrosRegionales.h"
#include "ui/VisorInforme.h"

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
  QString Explotacion;
  int numpag = 0;
  bool Todas = false;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Libro libro_;
  bool cargado_ = false;
};

// Menu of the eleven blank sheets of the Andalucía register book.
class frmDocumLibroAndalucia : public QDialog {
  Q_OBJECT
 public:
  explicit frmDocumLibroAndalucia(QWidget* padre = nullptr);
};
