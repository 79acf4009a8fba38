#pragma once
// The per-disease campaigns: the menu of the four diseases, each disease's
// list of campaigns with its counts, and the header of a new tuberculosis
// campaign.

#include "lookup/Lista.h"
#include "sanitary/VentanaSanitaria.h"

namespace sanitary {

struct DefinicionEnfermedadLista {
  const char* nombre;
  QString palabra;      // Tipo of the listed campaigns
  QString titulo;       // Label1; "" none
  QString multiple;     // caption of cmdDesMultiple
  QString campana;      // word handed to the guarismo dialog
  const char* salir;
  const char* ejemplares, *comentarios, *producto, *localiza;
};

class VentanaCampanasEnfermedad : public VentanaSanitaria {
  Q_OBJECT
 public:
  VentanaCampanasEnfermedad(const DefinicionEnfermedadLista& def, QWidget* padre = nullptr);
  lookup::Lista* dtaTuberculosis() const { return lista_; }

 public slots:
  void refresca();
  void cmdDesMultiple_Click();
  void cmdAnular_Click();
  void cmdEjemplares_Click();
  void cmdLocalizar_Click();
  void cmdComentarios_Click();
  void cmdProducto_Click();

 protected:
  void Form_Load() override;

 private:
  qint32 campana();
  void abreConCampana(const char* ventana, const char* propiedad, const QString& opcion);

  const DefinicionEnfermedadLista& def_;
  lookup::Lista* lista_;
};

class frmTubercolosis : public VentanaCampanasEnfermedad {
 public:
  explicit frmTubercolosis(QWidget* padre = nullptr);
};
class frmBrucelosis : public VentanaCampanasEnfermedad {
 public:
  explicit frmBrucelosis(QWidget* padre = nullptr);
};
class frmPerineumonia : public VentanaCampanasEnfermedad {
 public:
  explicit frmPerineumonia(QWidget* padre = nullptr);
};
class frmLeucosis : public VentanaCampanasEnfermedad {
 public:
  explicit frmLeucosis(QWidget* padre = nullptr);
};

class frmCampanaSanitaria : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmCampanaSanitaria(QWidget* padre = nullptr);
};

// Laid out for a new tuberculosis campaign's header; it shows no data.
class frmNuevaCTuberculosis : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmNuevaCTuberculosis(QWidget* padre = nullptr);
};

}  // namespace sanitary
