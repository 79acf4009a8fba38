#pragma once
// The maintenance window of a catalogue whose values are typed into input
// boxes: the list with "Anadir", "Modificar" and "Eliminar". Breeds and
// payment forms are this window with their own definition.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

namespace lookup {

struct DefinicionEntradas {
  struct Pregunta {
    QString campo;
    QString titulo;
    QString texto;
  };

  const char* nombre;
  const Catalogo* catalogo;
  QString consulta;
  const char* grid;
  QVector<ColumnaLista> columnas;
  QVector<Pregunta> preguntas;  // the first one must be answered
  bool ofreceValores;           // "Modificar" offers the stored values
  QString modificarSinFilas;    // "" = "Modificar" on an empty list does nothing
  int minimoParaEliminar;
  QString noSePuedeEliminar;
  QString tituloEliminar;  // followed by the first question's field
  double divisorAlto;
  double divisorAncho;
  bool bordeFijo;
  QString nota{};        // a note under the list
  bool conAceptar = false;  // a button "Aceptar" that closes the window
};

class VentanaEntradas : public Ventana {
  Q_OBJECT
 public:
  explicit VentanaEntradas(const DefinicionEntradas& def, QWidget* padre = nullptr);

  Lista* lista() const { return lista_; }

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;

 private:
  const DefinicionEntradas& def_;
  Lista* lista_;
};

}  // namespace lookup
