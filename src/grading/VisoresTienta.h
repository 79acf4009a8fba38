#pragma once
// The windows of the tienta sheets and of the customised tientas listing:
// the report viewer with the document built when the window opens.

#include "ui/VisorInforme.h"

class VisorHojaTienta : public VisorInforme {
  Q_OBJECT
 public:
  VisorHojaTienta(const char* nombre, int tipoHoja, QWidget* padre);
  // Builds the document from the properties the caller set (once).
  void carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int tipoHoja_;
  bool cargado_ = false;
};

class frmFichaTienta : public VisorHojaTienta {
  Q_OBJECT
 public:
  explicit frmFichaTienta(QWidget* padre = nullptr);
};

class frmFichaTienta2 : public VisorHojaTienta {
  Q_OBJECT
 public:
  explicit frmFichaTienta2(QWidget* padre = nullptr);
};

class frmFichaTienta3 : public VisorHojaTienta {
  Q_OBJECT
 public:
  explicit frmFichaTienta3(QWidget* padre = nullptr);
};

// Every tienta with its animal's grades; 0 marks the listing.
class frmListadoTientasPelcano : public VisorHojaTienta {
  Q_OBJECT
 public:
  explicit frmListadoTientasPelcano(QWidget* padre = nullptr);
};
