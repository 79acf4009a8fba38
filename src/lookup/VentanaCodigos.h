#pragma once
// The maintenance window of a small code table: the list, an edit panel that
// shows its current row, "Anadir", "Modificar", "Eliminar", an OK button and
// "Cancelar". Each table's window is this one with its own definition.

#include <functional>

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QPushButton;

namespace lookup {

struct DefinicionCodigos {
  enum class Apertura {
    Consulta,          // boxes read-only, OK and Cancelar hidden
    SoloLecturaConOk,  // boxes read-only, OK and Cancelar shown
    Editable,          // boxes editable, OK and Cancelar hidden
  };

  const char* nombre;
  const Catalogo* catalogo;
  QString consulta;
  const char* grid;
  QVector<ColumnaLista> columnas;
  QVector<CampoPanel> campos;
  const char* ok;
  QString textoOk;
  double divisor;

  QString seleccionaParaModificar;  // "Editar" with no current row
  QString seleccionaAntesEliminar;
  QString tituloEliminar;  // followed by the row's name
  QString campoNombre;

  Apertura apertura = Apertura::Consulta;
  bool anadirVacia = true;                // "Anadir" empties the boxes
  const char* focoAnadir = "txtNombre";   // nullptr: the focus stays
  const char* focoModificar = nullptr;
  bool focoEnGridTrasOk = false;
  bool cancelarRelee = false;  // "Cancelar" reads the list again
  // The boxes are always editable, "Modificar" saves at once and "Anadir"
  // swaps the commands for OK and "Cancelar".
  bool sinEntrada = false;
  // Shown when the focus leaves an empty txtCodigo while txtNombre is not.
  QString codigoObligatorio{};
  // Checks before saving: false stops the OK (its messages shown).
  std::function<bool(const Campos&)> comprueba{};
};

class VentanaCodigos : public Ventana {
  Q_OBJECT
 public:
  explicit VentanaCodigos(const DefinicionCodigos& def, QWidget* padre = nullptr);

  Lista* lista() const { return lista_; }
  Campos& campos() { return campos_; }
  QString modoEdicion() const { return modo_; }

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdOk_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void entrada(bool si);
  void foco(const char* caja);
  void comandos(bool visibles);

  const DefinicionCodigos& def_;
  Lista* lista_;
  Campos campos_;
  QPushButton *cmdAnadir_, *cmdModificar_, *cmdEliminar_, *cmdOk_, *cmdCancelar_;
  QString modo_;  // "Alta", "Editar" or empty
};

}  // namespace lookup
