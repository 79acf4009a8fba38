#pragma once
// The windows of the exchange with the union: the herd's union login
// (frmClave), the documents done of GL2, GL3 and GL4 (frmConsultaGl2/3/4),
// the herd-status query (frmConexionGREMIA), the incidence list with its
// report (frmEjemplaresIncidencias, frmInformeIncidencias) and the GL3 and
// GL4 inclusion editor with its list (frmEditarGL, frmInformeEditGL).

#include <QDialog>
#include <QUrl>
#include <functional>

#include "herdbook/EditorGL.h"
#include "herdbook/ServicioUnion.h"
#include "platform/ModeloTabla.h"
#include "ui/VisorInforme.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace herdbook {

class ModeloMarcas;

// Where a returned address is opened (the browser unless a test set it).
void fijaNavegadorUnion(std::function<void(const QUrl&)> abre);

// The turning wheel shown while the union answers.
class Animacion : public QWidget {
  Q_OBJECT
 public:
  explicit Animacion(QWidget* padre = nullptr);
  QSize sizeHint() const override { return {36, 36}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void timerEvent(QTimerEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  int paso_ = 0;
  int reloj_ = 0;
};

// The progress display of an exchange: lblSubiendo, Gif89a1 and a cancel
// button. The call runs on a worker thread while the window waits, its
// other controls disabled.
class Intercambio {
 public:
  explicit Intercambio(QWidget* ventana, bool ocultoEnReposo = true);
  QLabel* lblSubiendo;
  Animacion* Gif89a1;
  QPushButton* cmdCancelar;
  bool ocupado() const { return ocupado_; }
  // Shows "Conectando con la GREMIA@", runs the call and gives its result.
  QString ejecuta(const std::function<QString(const web::Seguir&)>& llamada);
  void rotulo(const QString& texto);

 private:
  QWidget* ventana_;
  bool oculto_;
  bool ocupado_ = false;
};

// The login check before an exchange: reads the login and, when part of it
// is missing, offers frmClave. False when the user declined.
bool CompruebaAccesoGremia(QString& usuario, QString& clave);

class frmClave : public QDialog {
  Q_OBJECT
 public:
  explicit frmClave(QWidget* padre = nullptr);
  void btnEntrar_Click();

 private:
  QLineEdit *txtNombre, *txtClave;
};

// The documents done of one kind and their animals.
class ConsultaHechos : public QDialog {
  Q_OBJECT
 public:
  explicit ConsultaHechos(Hecho h, QWidget* padre = nullptr);
  QTableView* documentos() const { return griDocs_; }
  QTableView* ejemplares() const { return gridEj_; }
  qint64 documentoActual() const;
  void cmdMarcar_Click();
  void cmdDesmarcar_Click();
  void cmdMarcar44_Click();
  void cmdMarcarSiguientes_Click();
  // Double click, Enter or Space on the animals grid.
  void marcaActual();
  void cmdImprimir_Click();
  void cmdMandar_Click();
  void cmdBaja_Click();
  // The public members that send a finished data document.
  void mandaGL2GREMIA(const QString& ds) { manda(ds); }
  void mandaGL3GREMIA(const QString& ds) { manda(ds); }
  void mandaGL4GREMIA(const QString& ds) { manda(ds); }
  QString resultado() const { return resultado_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void manda(const QString& ds);
  void leeDocumentos();
  void leeEjemplares();
  // GL4: counts the marks and shows them; false when over 50.
  bool cuenta();
  Hecho hecho_;
  QString nombre_;
  db::ModeloTabla* modeloDocs_;
  ModeloMarcas* modeloEj_;
  QTableView *griDocs_, *gridEj_;
  QLabel* lblNumMarcados_ = nullptr;
  Intercambio* intercambio_;
  std::optional<soap::Servicio> servicio_;
  QString usuario_, clave_, resultado_;
  int bloque_ = 0;
  bool primeros_ = false;
  SexosMarcados sexos_;
};

class frmConexionGREMIA : public QDialog {
  Q_OBJECT
 public:
  explicit frmConexionGREMIA(QWidget* padre = nullptr);
  // The whole exchange; runs once per opening.
  void ejecuta();
  void IncidenciasGREMIA2(const QString& ds);
  QString resultado() const { return resultado_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Intercambio* intercambio_;
  std::optional<soap::Servicio> servicio_;
  QString usuario_, clave_, resultado_;
  bool hecho_ = false;
};

class frmEjemplaresIncidencias : public QDialog {
  Q_OBJECT
 public:
  explicit frmEjemplaresIncidencias(QWidget* padre = nullptr);
  QTableView* grid() const { return gridEjemplares_; }
  void ordena(OrdenIncidencias o);
  void btnBuscar_Click();
  void btnBuscarNumero_Click();
  void cmdMarcarTodos_Click();
  void cmdDesmarcar_Click();
  void cmdImprimir_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void lee(int fila = 0);
  db::ModeloTabla* modelo_;
  QTableView* gridEjemplares_;
  QLineEdit *txtNombre_, *txtBusSexo_, *txtBuscaNumero_;
  OrdenIncidencias orden_ = OrdenIncidencias::Nombre;
};

// The printed incidence list: the marked animals' incidences in `orden`,
// with the total and the counts of males and females.
class frmInformeIncidencias : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeIncidencias(QWidget* padre = nullptr);
  OrdenIncidencias orden = OrdenIncidencias::Nombre;
  void carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};
informe::Documento InformeIncidencias(OrdenIncidencias orden);

// The animals the GL3 and GL4 may still declare.
class frmEditarGL : public QDialog {
  Q_OBJECT
 public:
  explicit frmEditarGL(QWidget* padre = nullptr);
  QTableView* grid() const { return grdEjemplares_; }
  // The filter as the boxes stand.
  FiltroEditor ObtenerFiltro() const;
  void btnImprimir_Click();
  void vkCommand1_Click();
  void vkCommand2_Click();
  void vkCommand3_Click();
  // A click on the Excl. box of a row.
  void cambiaExcluido(int fila);

 private:
  bool excluido(int fila) const;
  class ModeloEditor* modelo_;
  QTableView* grdEjemplares_;
  QLabel* lblTotalEjemplares_;
  QRadioButton *opGL4_, *opSexoMacho_, *opSexoHembra_, *opAlta_, *opBaja_, *opDeclaradosSi_, *opDeclaradosNo_,
      *opNumIdentificacion_;
  QLineEdit *txtGuarismoDesde_, *txtGuarismoHasta_, *txtAnoBaja_, *txtCrotal_;
  FiltroEditor ultimo_;
  QVector<qint64> claves_;
};

// The printed list of the inclusion editor: the animals of its last
// filtering, with the filter's titles and order.
class frmInformeEditGL : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeEditGL(QWidget* padre = nullptr);
  FiltroEditor filtro;
  QVector<qint64> animales;
  void carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};

// Registers these windows by name.
void RegistraVentanasServicioUnion();

}  // namespace herdbook
