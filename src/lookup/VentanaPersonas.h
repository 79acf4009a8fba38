#pragma once
// The promoters' and agents' window: the list by name, the panel of the
// current entry with its locality, maintenance and, in picker mode, the
// entry handed back to the caller.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lookup {

struct DefinicionPersonas {
  const char* nombre;
  const Catalogo* catalogo;
  const char* grid;
  QStringList etiquetas;  // captions of the ten places of the panel, left column then right
  // Promoters: the panel is always editable and "Modificar" saves it at once;
  // agents: "Modificar" opens an edit that "Aceptar" saves.
  bool edicionDirecta;
  bool nombreObligatorio;
  QString seleccionaParaModificar;
  QString seleccionaAntesEliminar;
  QString tituloEliminar;
  const char* botonSeleccionar;
  QString seleccionaOSalir;
  qint32* idSel;
  QString* nombreSel;
  bool conBusqueda;  // search by name and NIF, Enter moves on as Tab, a second "Salir"
};

class VentanaPersonas : public Ventana {
  Q_OBJECT
  Q_PROPERTY(bool modo MEMBER modo)
 public:
  explicit VentanaPersonas(const DefinicionPersonas& def, QWidget* padre = nullptr);

  bool modo = false;  // picker mode

  Lista* lista() const { return lista_; }
  Campos& campos() { return campos_; }
  qint32 idLocalidadActual() const { return idLocalidadActual_; }

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void btnAceptar_Click();
  void btnCancelar_Click();
  void btnBuscarLocalidad_Click();
  void btnBuscaNombre_Click();
  void btnBuscaNif_Click();
  void Seleccionar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;

 private:
  void MuestraDatos();
  void LimpiaDatos();
  void BloqueaDatos(bool si);
  void RestauraBotones();
  void enEdicion(bool si);
  Valores valores() const;
  void posicionaNombre(const QString& nombre);
  void busca(const QString& campo, QLineEdit* caja);

  const DefinicionPersonas& def_;
  Lista* lista_;
  Campos campos_;
  QLabel *lblProvincia_, *lblLocalidad_;
  QLineEdit *txtBuscaNombre_ = nullptr, *txtNifBus_ = nullptr;
  QPushButton *cmdAnadir_, *cmdModificar_, *cmdEliminar_, *btnAceptar_, *btnCancelar_, *btnBuscarLocalidad_,
      *seleccionar_;
  qint32 idLocalidadActual_ = -1;
  QString tipoEdicion_;  // agents: "Alta" or "Editar"
};

}  // namespace lookup
