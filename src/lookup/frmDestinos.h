#pragma once
// The destinos: list, search, maintenance and, for the windows that assign
// a destino, the picker that hands the chosen one back.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;
class QPushButton;

class frmDestinos : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString opcion MEMBER opcion)
  Q_PROPERTY(QString origen MEMBER origen)
  Q_PROPERTY(QString sexo MEMBER sexo)
  Q_PROPERTY(bool bPermiteSeleccionar MEMBER bPermiteSeleccionar)
  Q_PROPERTY(bool modo MEMBER modo)
 public:
  explicit frmDestinos(QWidget* padre = nullptr);

  // Set by the caller before showing the window.
  QString opcion;  // the receiving window: "Tienta", "Lidia", "LidiaPrincipal", ...
  QString origen;  // "Alta" or "Modificar"
  QString sexo;    // "" lists every destino
  bool bPermiteSeleccionar = false;
  bool modo = false;

  lookup::Lista* lista() const { return lista_; }
  // Reads the list again with the filter it was opened with.
  void Requery();

 public slots:
  void cmdBuscar_Click();
  void btnAceptar_Click();
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void entregaSeleccion();
  void abreEditor(const QString& opcion, const QString& titulo);

  lookup::Lista* lista_;
  QLineEdit* txtBuscar_;
  QPushButton* btnAceptar_;
};
