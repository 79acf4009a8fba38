#pragma once
// The trophy pickers of a bull: the bull's trophy and the torero's.

#include "lookup/Ventana.h"

namespace lookup {
class Lista;
}

namespace bullfights {

struct DefinicionTrofeo;

class SelectorTrofeo : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  SelectorTrofeo(const char* nombre, const DefinicionTrofeo& def, QWidget* padre);

  QString modo;  // "Alta", "Editar", or the older window's "Lidia"; else no receiver
  lookup::Lista* lista() const { return lista_; }

 public slots:
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;

 private:
  const DefinicionTrofeo& def_;
  lookup::Lista* lista_;
};

// What sets the twins apart.
struct DefinicionTrofeo {
  const char* tabla;
  const char* clave;
  const char* codigo;
  const char* grid;
  const char* tituloDescripcion;
  const char* mensajeVacio;
  const char* propiedad;  // key property of the receiver
  const char* caja;       // description box of the receiver
};
extern const DefinicionTrofeo kTrofeoToro;
extern const DefinicionTrofeo kTrofeoTorero;

}  // namespace bullfights

class frmSelecTrofeoToro : public bullfights::SelectorTrofeo {
  Q_OBJECT
 public:
  explicit frmSelecTrofeoToro(QWidget* padre = nullptr)
      : SelectorTrofeo("frmSelecTrofeoToro", bullfights::kTrofeoToro, padre) {}
};

class frmSelecTrofeoTorero : public bullfights::SelectorTrofeo {
  Q_OBJECT
 public:
  explicit frmSelecTrofeoTorero(QWidget* padre = nullptr)
      : SelectorTrofeo("frmSelecTrofeoTorero", bullfights::kTrofeoTorero, padre) {}
};
