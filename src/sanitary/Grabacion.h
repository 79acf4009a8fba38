#pragma once
// The windows that write a treatment group with its animals and doses: the
// editor of a sanitary control and the four recording windows of one kind.

#include <QDate>
#include <QVector>

#include "lookup/Lista.h"
#include "sanitary/Tratamientos.h"
#include "sanitary/VentanaSanitaria.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace sanitary {

struct DefinicionGrabacion {
  const char* nombre;
  bool editor;      // works on an existing group
  TipoClase clase;  // kind of a new group
  const char* selector;
  QString operacion;  // what the type picker is told
  QString etiquetaTipo;
  QString textoDosis;
  bool recortaProducto;
  const char* salir;
  bool focoEnDosis;  // the focus goes back to the dose after "Dosis"
};

class VentanaGrabacion : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(QString TipoDes READ tipoDes WRITE setTipoDes)
  Q_PROPERTY(QString DescripcionDes READ descripcionDes WRITE setDescripcionDes)
  Q_PROPERTY(int IdControl READ idControl WRITE setIdControl)
  Q_PROPERTY(QString Producto READ producto WRITE setProducto)
  Q_PROPERTY(QString observacion READ observacion WRITE setObservacion)
  Q_PROPERTY(QDate fecha READ fecha WRITE setFecha)
 public:
  VentanaGrabacion(const DefinicionGrabacion& def, QWidget* padre = nullptr);

  QString tipoDes() const;
  QString descripcionDes() const;
  int idControl() const;
  QString producto() const;
  QString observacion() const;
  QDate fecha() const;
  void setTipoDes(const QString& v);
  void setDescripcionDes(const QString& v);
  void setIdControl(int v);
  void setProducto(const QString& v);
  void setObservacion(const QString& v);
  void setFecha(const QDate& v);

  lookup::Lista* lista() const { return lista_; }

 public slots:
  void btnAceptar_Click();
  void cmdDosis_Click();
  void cmdAceptar_Click();  // "Añadir Ejemplar"
  void cmdEliminarEjemplar_Click();
  void btnTipo_Click();
  // Reads the list of animals again.
  Q_INVOKABLE void refresca();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  bool teclaEnter() override;

 private:
  struct Propiedades;
  Propiedades& p() const;

  const DefinicionGrabacion& def_;
  lookup::Lista* lista_;
  QDateEdit* cmbFecha_;
  QLineEdit *txtTipo_, *txtDescripcion_, *txtProducto_, *txtDosis_;
  QPlainTextEdit* txtObservaciones_;
};

class frmDesparasitodoAcc : public VentanaGrabacion {
 public:
  explicit frmDesparasitodoAcc(QWidget* padre = nullptr);
};
class frmComplejoAcc : public VentanaGrabacion {
 public:
  explicit frmComplejoAcc(QWidget* padre = nullptr);
};
class frmInfeccionesAcc : public VentanaGrabacion {
 public:
  explicit frmInfeccionesAcc(QWidget* padre = nullptr);
};
class FRMcURASaCC : public VentanaGrabacion {
 public:
  explicit FRMcURASaCC(QWidget* padre = nullptr);
};
class frmOtrosTratamientosAcc : public VentanaGrabacion {
 public:
  explicit frmOtrosTratamientosAcc(QWidget* padre = nullptr);
};

const QVector<const DefinicionGrabacion*>& DefinicionesGrabacion();

}  // namespace sanitary
