/*
 * Declares a window whose public slots come in pairs, one per pane, over private methods that take
 * the Panel to work on. The panes hold their own widgets and edited key but share a single editing
 * mode.
 */
#pragma once
// The trophies of the bull and of the torero, in two panes side by side.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;

class frmTrofeos : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmTrofeos(QWidget* padre = nullptr);

  // The first four members have no default for the pointer, so the constructor must assign them
  // before construye() uses the pane.
  struct Panel {
    const lookup::Catalogo* catalogo;
    QString campoCodigo;
    QString faltaCodigo;
    QString tituloEliminar;
    lookup::Lista* lista = nullptr;
    QLineEdit* codigo = nullptr;
    QLineEdit* descripcion = nullptr;
    QWidget* edicion = nullptr;  // labels, boxes, Aceptar and Cancelar
    // Key of the row loaded by modifica(); it has meaning only while modo_ is "Modificar".
    qint64 claveEditada = -1;
  };
  Panel& panelToro() { return toro_; }
  Panel& panelTorero() { return torero_; }
  QString modoEdicion() const { return modo_; }

 public slots:
  void cmdAlta_Click();
  void cmdBaja_Click();
  void cmdModificacion_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdAltaTorero_Click();
  void cmdBajaTorero_Click();
  void cmdModifTorero_Click();
  void cmdAceptarTorero_Click();
  void cmdCancelarTorero_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;

 private:
  QWidget* construye(Panel& p, const char* grid, const QString& titulo, const char* const nombres[9]);
  void alta(Panel& p);
  void modifica(Panel& p);
  void baja(Panel& p);
  void acepta(Panel& p);
  void muestraEdicion(Panel& p);

  Panel toro_, torero_;
  QString modo_;  // "Alta" or "Modificar"
};
