#pragma once
// The per-kind side of the sanitary record: the menu of the five registers,
// each register with its finder, its type picker, the animals of a group
// and the comments of a group.

#include <QVector>

#include "lookup/Lista.h"
#include "sanitary/Tratamientos.h"
#include "sanitary/VentanaSanitaria.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sanitary {

// What differs between the five windows of each family.
struct MiembroClase {
  TipoClase clase;
  const char* registro;
  const char* lista;       // animals of a group
  const char* dtaLista;
  const char* gridLista;
  const char* localizador;
  QString sinFiltro;
  bool avisaNoEncontrado;
  const char* selector;
  const char* dtaSelector;
  const char* gridSelector;
  QString operacionGrabacion;
  const char* grabacion;
  // register
  QString textoAnular, textoMultiple;
  const char* salir;
  QString textoSalir;
  bool logo;
  QString nadaAnular, nadaComentar;
  bool comentarConIcono;
  QString nadaListar;
  const char* multiple;  // guarismo filter
  QString campana;
};
const QVector<MiembroClase>& Miembros();

class frmCtrSanitario : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmCtrSanitario(QWidget* padre = nullptr);
};

class frmDesIndividual : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmDesIndividual(QWidget* padre = nullptr);
};

// A register: the herd's groups of one kind.
class VentanaRegistro : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(bool Buscando MEMBER buscando_)
 public:
  VentanaRegistro(const MiembroClase& m, QWidget* padre = nullptr);
  lookup::Lista* dtaDesprasitado() const { return lista_; }

 public slots:
  void cmdAnular_Click();
  void cmdComentarios_Click();
  void cmdEjemplares_Click();
  void cmdLocalizar_Click();
  void cmdDesMultiple_Click();

 protected:
  void Form_Activate() override;

 private:
  void CargaTratamientos();
  const MiembroClase& m_;
  lookup::Lista* lista_;
};

// The finder of a register.
class VentanaLocalizador : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(QString tipo MEMBER tipo_)
  Q_PROPERTY(QString descripcion MEMBER descripcion_)
 public:
  VentanaLocalizador(const MiembroClase& m, QWidget* padre = nullptr);

 public slots:
  void btnAceptar_Click();
  void cmdBuscar_Click();

 protected:
  void Form_Activate() override;
  bool teclaEnter() override;

 private:
  const MiembroClase& m_;
  QString tipo_, descripcion_;
  QCheckBox *ckFecha_, *ckTipo_;
  QDateEdit* cmbFecha_;
  QLineEdit* txtTipo_;
};

// The type picker of a kind.
class VentanaSelectorTipo : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(QString operacion READ operacion WRITE setOperacion)
 public:
  VentanaSelectorTipo(const MiembroClase& m, QWidget* padre = nullptr);
  QString operacion() const;
  void setOperacion(const QString& v);
  lookup::Lista* lista() const { return lista_; }

 public slots:
  void elige();

 protected:
  void Form_Load() override;

 private:
  const MiembroClase& m_;
  lookup::Lista* lista_;
};

// The animals of a group with their doses.
class VentanaListaGrupo : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int idGruposSaneamiento MEMBER grupo_)
 public:
  VentanaListaGrupo(const MiembroClase& m, QWidget* padre = nullptr);
  lookup::Lista* lista() const { return lista_; }

 protected:
  void Form_Load() override;

 private:
  const MiembroClase& m_;
  qint32 grupo_ = 0;
  lookup::Lista* lista_;
  QLabel *lblFecha_, *lblTipo_, *lblDescripcion_, *lblProducto_;
  QPlainTextEdit* txtObservaciones_;
};

// The comments of a group.
class frmComentariosDes : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int idGruposSaneamiento MEMBER grupo_)
 public:
  explicit frmComentariosDes(QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter() override;

 private:
  qint32 grupo_ = 0;
  QPlainTextEdit* txtComentarios_;
};

// Each family's windows by name.
QWidget* CreaRegistro(const QString& nombre);

}  // namespace sanitary
