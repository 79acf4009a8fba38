#pragma once
// The windows where the animals of a treatment are marked: the marking
// window of a sanitary control (new control or animals added to one) and
// the five marking windows of one kind. The filter is set before the window
// is shown: GuarismoIni, GuarismoFin, sexo and fecha, kept between openings.

#include <QCheckBox>
#include <QDate>
#include <QVector>

#include "lookup/Lista.h"
#include "sanitary/Tratamientos.h"
#include "sanitary/VentanaSanitaria.h"

class QLineEdit;

namespace sanitary {

// A kind box of a marking window.
struct CasillaClase {
  const char* nombre;
  QString texto;
  TipoClase clase;
};

struct DefinicionMarcado {
  const char* nombre;
  QString titulo;  // Label1
  Regla regla;
  QVector<CasillaClase> clases;  // in the order they are created
  bool marcarTodas;              // "Marcar" and "Desmarcar"
  const char* salir;
  QString textoSalir;
  const char* recepcion;  // recording window opened by "Aceptar"; nullptr: creates controls
};

class VentanaMarcado : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int GuarismoIni READ guarismoIni WRITE setGuarismoIni)
  Q_PROPERTY(int GuarismoFin READ guarismoFin WRITE setGuarismoFin)
  Q_PROPERTY(int sexo READ sexo WRITE setSexo)
  Q_PROPERTY(QDate fecha READ fecha WRITE setFecha)
 public:
  VentanaMarcado(const DefinicionMarcado& def, QWidget* padre = nullptr);

  int guarismoIni() const { return filtro().guarismoIni; }
  int guarismoFin() const { return filtro().guarismoFin; }
  int sexo() const { return filtro().sexo; }
  QDate fecha() const { return filtro().fecha; }
  void setGuarismoIni(int v) { filtro().guarismoIni = v; }
  void setGuarismoFin(int v) { filtro().guarismoFin = v; }
  void setSexo(int v) { filtro().sexo = v; }
  void setFecha(const QDate& v) { filtro().fecha = v; }

  lookup::Lista* lista() const { return lista_; }

 public slots:
  void cmdBuscar_Click();
  void cmdMarcar_Click() { marcaTodas(true); }
  void cmdDesmarcar_Click() { marcaTodas(false); }
  virtual void cmdAceptar_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter() override;
  bool eventFilter(QObject* o, QEvent* e) override;

  // Clears the marks and lists the candidates.
  virtual void CargaCandidatos();
  virtual Consulta candidatos() const;
  Filtro& filtro() const;
  QVector<TipoClase> clasesMarcadas() const;
  void muestraClases(bool si);

  const DefinicionMarcado& def_;
  lookup::Lista* lista_;
  QLineEdit* txtBuscar_;
  QLabel* Label1_;
  QVector<QCheckBox*> casillas_;

 private:
  void invierte(bool siguiente);
  void marcaTodas(bool si);
};

// The marking window of a sanitary control. In edit mode (editar, Control)
// the marked animals join that group.
class frmOpcCtrlSanitario : public VentanaMarcado {
  Q_OBJECT
  Q_PROPERTY(int Control READ control WRITE setControl)
  Q_PROPERTY(bool editar READ editar WRITE setEditar)
 public:
  explicit frmOpcCtrlSanitario(QWidget* padre = nullptr);
  ~frmOpcCtrlSanitario() override;

  int control() const;
  void setControl(int v);
  bool editar() const;
  void setEditar(bool v);

 public slots:
  void cmdAceptar_Click() override;

 protected:
  void CargaCandidatos() override;
  Consulta candidatos() const override;
};

// The marking windows of one kind.
class frmDesMultiple : public VentanaMarcado {
 public:
  explicit frmDesMultiple(QWidget* padre = nullptr);
};
class frmComplejoVMultiple : public VentanaMarcado {
 public:
  explicit frmComplejoVMultiple(QWidget* padre = nullptr);
};
class frmInfeccionesMultiple : public VentanaMarcado {
 public:
  explicit frmInfeccionesMultiple(QWidget* padre = nullptr);
};
class frmCurasMultiple : public VentanaMarcado {
 public:
  explicit frmCurasMultiple(QWidget* padre = nullptr);
};
class frmOtrosTratamientosMultiple : public VentanaMarcado {
 public:
  explicit frmOtrosTratamientosMultiple(QWidget* padre = nullptr);
};

// Every marking window by name, for the registry and the tests.
const QVector<const DefinicionMarcado*>& DefinicionesMarcado();

}  // namespace sanitary
