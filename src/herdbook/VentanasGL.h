#pragma once
// The windows of the herd-book documents: a few kinds, each taking the
// profile of its document; every instance carries the exact window name as
// its object name and the public properties its callers set.

#include <QDialog>
#include <QVector>
#include <functional>

#include "herdbook/DocumentosGL.h"
#include "herdbook/Perfiles.h"
#include "platform/ModeloTabla.h"
#include "ui/VisorInforme.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace herdbook {

// A date box with its calendar, on today.
QDateEdit* SelectorFecha(QWidget* padre, const char* nombre);

// The button that hides the marked animals, ready (after the box is ticked)
// or not: hidden or greyed as the profile says.
void ArmaBotonOcultar(const Perfil& p, QPushButton* boton, bool armado);

// A data window: its fields above, its buttons at the foot on the right.
void Formulario(QDialog* ventana, QLayout* campos, const QList<QPushButton*>& botones);

// A grid model that shows its yes/no columns as checks.
class ModeloMarcas : public db::ModeloTabla {
 public:
  ModeloMarcas(QVector<db::ColumnaGrid> columnas, QStringList marcas, QObject* padre = nullptr);
  QVariant data(const QModelIndex& i, int rol) const override;
  // Reads the rows anew (the marks set since are dropped).
  void carga(db::Snapshot datos);
  // Shows row `fila` marked or not, as the database now has it, without
  // reading the list again.
  void ponMarca(int fila, bool marcada);
  // Whether row `fila` shows marked.
  bool marcada(int fila) const;

 private:
  QVector<int> marcas_;
  QHash<int, bool> cambiadas_;
};

// The fields of DatosDocumento as the public properties of a window that
// carries them, by the names its callers set.
#define PROPIEDADES_DATOS_DOCUMENTO                                  \
  Q_PROPERTY(QString Sitio MEMBER Sitio)                             \
  Q_PROPERTY(QDate FechaExpedicion MEMBER FechaExpedicion)           \
  Q_PROPERTY(int mes MEMBER mes)                                     \
  Q_PROPERTY(int ano MEMBER ano)                                     \
  Q_PROPERTY(QString NombreFinca MEMBER NombreFinca)                 \
  Q_PROPERTY(QString ProvinciaFinca MEMBER ProvinciaFinca)           \
  Q_PROPERTY(QString MunicipioFinca MEMBER MunicipioFinca)           \
  Q_PROPERTY(QString PaisFinca MEMBER PaisFinca)                     \
  Q_PROPERTY(QString tipo MEMBER tipo)                               \
  Q_PROPERTY(QString TelefonoCasa MEMBER TelefonoCasa)               \
  Q_PROPERTY(QString TelefonoFinca MEMBER TelefonoFinca)             \
  Q_PROPERTY(QString ganadero MEMBER ganadero)                       \
  Q_PROPERTY(QString Propietario MEMBER Propietario)                 \
  Q_PROPERTY(QString ganaderia MEMBER ganaderia)                     \
  Q_PROPERTY(QString sigla MEMBER sigla)                             \
  Q_PROPERTY(QString ciudad MEMBER ciudad)                           \
  Q_PROPERTY(QDate fecha MEMBER fecha)                               \
  Q_PROPERTY(qint32 idLote MEMBER idLote)                            \
  Q_PROPERTY(QString sexo MEMBER sexo)                               \
  Q_PROPERTY(QDate fechaPrevista MEMBER fechaPrevista)               \
  Q_PROPERTY(QDate fechaReserva MEMBER fechaReserva)                 \
  Q_PROPERTY(QString HoraPrevista MEMBER HoraPrevista)               \
  Q_PROPERTY(QString HoraReserva MEMBER HoraReserva)                 \
  Q_PROPERTY(QString TelefFinca MEMBER TelefFinca)                   \
  Q_PROPERTY(int numMachos MEMBER numMachos)                         \
  Q_PROPERTY(int numHembras MEMBER numHembras)                       \
  Q_PROPERTY(QString Finca MEMBER Finca)                             \
  Q_PROPERTY(QString Localidad MEMBER Localidad)                     \
  Q_PROPERTY(QString Provincia MEMBER Provincia)                     \
  Q_PROPERTY(QString nombreComprador MEMBER nombreComprador)         \
  Q_PROPERTY(QString ganaderiaCompradora MEMBER ganaderiaCompradora) \
  Q_PROPERTY(QString siglaCompradora MEMBER siglaCompradora)

// What every window of a document chain shares: its profile, the public
// properties its caller sets, the load on first showing and Enter as Tab.
class VentanaGL : public QDialog, public DatosDocumento {
  Q_OBJECT
  PROPIEDADES_DATOS_DOCUMENTO
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  VentanaGL(const char* nombre, const Perfil* p, QWidget* padre = nullptr);
  const Perfil* perfil() const { return perfil_; }
  // Runs the load now unless it ran already.
  void carga();

 protected:
  virtual void Form_Load() {}
  void showEvent(QShowEvent* e) override;
  // Sends Enter on to the next control, as Tab does.
  void enterComoTab() { enterComoTab_ = true; }
  // Opens the next window of the chain with this window's data; gives
  // muestraModal's result, or -1 when it is not available yet.
  int abreSiguiente(const char* nombre, const QString& opcion);
  const Perfil* perfil_;
  bool cargada_ = false;
  bool enterComoTab_ = false;
};

// A menu: one button a window, beside its label.
struct BotonMenu {
  const char* control;
  QString texto;
  QString etiqueta;
  const char* abre;     // window name; nullptr closes the menu
  QString opcion;       // the option as the user knows it
  QString modo;         // set as `modo` on the window opened
  bool cierra = false;  // the menu closes once that window has closed
};
class MenuDocumentos : public VentanaGL {
  Q_OBJECT
 public:
  MenuDocumentos(const char* nombre, const QVector<BotonMenu>& botones, QWidget* padre = nullptr);
};

// GL2 births selection: farm data, place and date of issue, month and year.
class SeleccionMes : public VentanaGL {
  Q_OBJECT
 public:
  explicit SeleccionMes(const Perfil& p, QWidget* padre = nullptr);
  void cmdAceptar_Click();
  void cboFincas_Click();

 protected:
  void Form_Load() override;

 private:
  QComboBox* cboFincas_ = nullptr;
  QLineEdit *txtNombrefinca_, *txtMunicipioFinca_, *txtProvinciaFinca_, *txtCiudad_, *txtMes_, *txtAno_;
  QLineEdit* txtPaisFinca_ = nullptr;
  QDateEdit* ccExpedicion_;
};

// GL4 exits selection: the period (two dates, or two years outside the
// union), the place and date of issue.
class SeleccionPeriodo : public VentanaGL {
  Q_OBJECT
 public:
  explicit SeleccionPeriodo(const Perfil& p, QWidget* padre = nullptr);
  void cmdAceptar_Click();

 private:
  QDateEdit *dtFechaInicio_ = nullptr, *dtFechaFin_ = nullptr, *ccExpedicion_;
  QLineEdit *txtOrigen_ = nullptr, *txtFin_ = nullptr;  // years, where the variant asks for years
  QLineEdit* txtCiudad_;
};

// SOL4 filter: cattle years, state and sex of the animals the work list
// offers; it stays open for another selection.
class FiltroGuarismo : public VentanaGL {
  Q_OBJECT
 public:
  explicit FiltroGuarismo(const Perfil& p, QWidget* padre = nullptr);
  // The filter as the boxes and options stand.
  FiltroSol4 DameFiltroSol4() const;
  void cmdAceptar_Click();

 private:
  QLineEdit *txtGuarismoIni_, *txtGuarismoFin_;
  QRadioButton *opVivos_, *opMuertos_, *opHembra_, *opMacho_;
};

// The work list of a document marked in its work table (GL2, GL4).
class ListaTrabajo : public VentanaGL {
  Q_OBJECT
 public:
  explicit ListaTrabajo(const Perfil& p, QWidget* padre = nullptr);
  QTableView* grid() const { return grid_; }
  void marcaActual();
  void cmdMarcar_Click();
  void cmdDesmarcar_Click();
  void cmdGuardar_Click();
  void cmdImprimir_Click();
  // GL4: the sex filter, the finds and the order options.
  void filtra();
  void buscaSexo();
  void buscaCrotal();
  void buscaNumero();
  void buscaGuarismo();
  void ordena(int orden);
  void oculta();

 protected:
  void Form_Load() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Space or Enter in the grid: marks the current row and moves on.
  void teclaMarca(int tecla);
  bool gl4() const { return perfil_->documento == Documento::GL4; }
  bool sol4() const { return perfil_->documento == Documento::SOL4; }
  // The marked animals may be hidden from the list.
  bool ocultable() const { return perfil_->ocultaDesdeLista && perfil_->ocultar; }
  void lee();
  void rotulo(int cuenta);
  void guarda();
  // Marks or unmarks the current row (teclado: by Space or Enter).
  void marca(bool teclado);
  // No current row: an empty list or past its end, told where the profile
  // asks for it. True then.
  bool sinFilaActual(bool teclado);
  // The hiding button ready (after the box is ticked) or not.
  void armaAceptar(bool armado);
  // The first row whose number is greater than n; -1 when none.
  int primerNumeroMayor(double n) const;
  ModeloMarcas* modelo_;
  QTableView* grid_;
  QLabel* lblNumMarcados_ = nullptr;
  QComboBox* cmbSexo_ = nullptr;
  QLineEdit *txtGMO_ = nullptr, *txtCrotal_ = nullptr, *txtNumero_ = nullptr;
  QCheckBox* chkMostrar_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QString sexo_;
  int orden_ = 0;
  CuentaSexos sexos_;
};

// The animals of a document marked with sel and a work row (GL3, GL5).
class SeleccionAnimales : public VentanaGL {
  Q_OBJECT
 public:
  explicit SeleccionAnimales(const Perfil& p, QWidget* padre = nullptr);
  QTableView* grid() const { return grid_; }
  // Double click (teclado false) or Space on the current row.
  void marcaActual(bool teclado);
  void busca();
  void ordena(int opcion);  // 0 Número, 1 Nombre, 2 Guarismo
  void oculta();
  void cmdGuardar_Click();
  void btnAceptar_Click();

 protected:
  void Form_Load() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void lee(int fila);
  void rotulo(int cuenta);
  ModeloMarcas* modelo_;
  QTableView* grid_;
  QLabel* lblNumMarcados_ = nullptr;
  QLineEdit* txtBusca_;
  QRadioButton *opNumero_, *opNombre_, *opGuarismo_;
  QCheckBox* chkMostrar_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QString orden_;
  bool pasadoFinal_ = false;
};

// GL1 lot choice: the current herd's lots without GL1 date.
class EleccionLote : public VentanaGL {
  Q_OBJECT
 public:
  explicit EleccionLote(const Perfil& p, QWidget* padre = nullptr);
  QTableView* grid() const { return grid_; }
  qint32 loteActual() const;
  void btnAceptar_Click();

 protected:
  void Form_Load() override;
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;

 private:
  void lee(qint32 lote);
  void entregaLote();
  ModeloMarcas* modelo_;
  QTableView* grid_;
  QLineEdit *txtNombre_, *txtBuscaNumero_;
  QDateEdit *cmbFechaInicio_, *cmbFechaFinal_;
  int orden_ = 3;
  qint32 reimpresion_ = 0;
  bool entregado_ = false;
};

// Header data typed before a document (GL3, GL5, GL1).
class DatosCabecera : public VentanaGL {
  Q_OBJECT
 public:
  explicit DatosCabecera(const Perfil& p, QWidget* padre = nullptr);
  void aceptar();

 protected:
  void Form_Load() override;

 private:
  QLineEdit* caja(const char* nombre) const;
  QComboBox* cmbOrden_ = nullptr;
  QDateEdit* dtaFecha_;
};

// A request's data: the farm with its locality and province, the planned
// and reserve visit, the animals to see, the place and date of issue.
class DatosSolicitud : public VentanaGL {
  Q_OBJECT
 public:
  // `sol1`, `sol2`: the documents that `modo` "SOL1" and any other open.
  DatosSolicitud(const char* nombre, const Perfil& sol1, const Perfil& sol2, QWidget* padre = nullptr);
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;

 private:
  void muestraFinca();
  const Perfil& sol2_;
  QComboBox* cboFincas_;
  QLineEdit *txtProvinciaFinca_, *txtLocalidad_, *txtTelefono_, *txtHoraPrevista_, *txtHoraReserva_, *txtCiudad_;
  QDateEdit *txtFechaPrevista_, *txtFechaReserva_, *txtFechaDocumento_;
  QSpinBox *txtMachos_, *txtHembras_;
};

// A herd-book document on screen: its sheet, the PDF button or none, and
// the question and stamp on closing.
class VisorDocumento : public VisorInforme, public DatosDocumento {
  Q_OBJECT
  PROPIEDADES_DATOS_DOCUMENTO
  Q_PROPERTY(int pagina MEMBER pagina)
 public:
  // `nombre`: the window's name when it is not the profile's viewer (the
  // later pages of the GL1).
  explicit VisorDocumento(const Perfil& p, const char* nombre = nullptr, QWidget* padre = nullptr);
  // The page of a document shown one page a window (GL1), 1 first.
  int pagina = 1;
  const Perfil& perfil() const { return perfil_; }
  // Lays the sheet out now unless it was done.
  void carga();
  // The date stamped on a confirmed print.
  QDate fechaSello() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void alCerrar() override;

 private:
  const Perfil& perfil_;
  bool cargada_ = false;
};

// Registers the windows of the union's documents.
void RegistraVentanasUnion();
// Registers a GL1's chooser, header and pages under its row's names.
void RegistraCadenaGL1(const Perfil& p);
// The GL1 of the agrupación, the association and BEXAL.
void RegistraVentanasLG1();
// Registers a SOL4 chain: filter, work list, header data and document.
void RegistraCadenaSol4(const Perfil& sol4);
// Registers a chain of selection, header data and document (GL5, SOL3).
void RegistraCadenaGL5(const Perfil& gl5);
// The union's requests SOL3 and SOL4.
void RegistraVentanasSolicitudes();
// The association's documents menu, GL2, GL3 and GL4.
void RegistraVentanasAsociacion();
// Registers the GL2, GL3 and GL4 chains of a variant under its rows' names.
void RegistraCadenasGL(Variante v);
// Registers the windows of the agrupación's documents.
void RegistraVentanasAgrupacion();
// Registers the windows of BEXAL's documents.
void RegistraVentanasBexal();
// Registers a variant's request windows: its data window and its SOL1 and
// SOL2 documents.
void RegistraSolicitudes(Variante v);

}  // namespace herdbook
