#pragma once
// The animal card: the main window of the current herd. Its list with every
// filter and order, the shown animal's detail and family, searches across
// the own herds, and the commands that open the rest of the program.

#include <QLayout>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "animals/FichaActual.h"
#include "animals/Fichas.h"
#include "animals/ModeloFichas.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace animals {
class PanelDatosEjemplar;
class PanelFiltrosFichas;
class PanelGenealogia;
class PanelPestanasFicha;
}  // namespace animals
namespace genealogy {
class PanelConsanguinidad;
}

class frmFichas : public QWidget, public animals::FichaActual {
  Q_OBJECT
 public:
  explicit frmFichas(QWidget* padre = nullptr);
  ~frmFichas() override;

  // Public members other windows set and read.
  qint32 idFicha = 0;
  bool bNoCargarGridFicha = false;
  bool ArbolB = false;
  bool bAbreviado = false;
  qint32 idPadreSel = -1;
  QString sPadreSel;

  // The list (dataFichas): its rows, the current row (-1 when empty), the
  // shown animal (0 when none) and a field of its row.
  const db::Snapshot& dataFichas() const;
  int filaActual() const;
  qint32 fichaActual() const;
  QVariant campoActual(const QString& campo) const;
  // The animal listed at row `fila`; 0 when out of range.
  qint32 fichaEnFila(int fila) const;
  // What other windows read and refresh of the open card.
  void RefrescaCaracteristicas() override;
  QString SexoMostrado() const override;
  qint32 IdFichaMostrada() const override;
  // The card becomes active again (a window opened over it closed).
  void Form_Activate();
  // Full reload for the current herd, every filter back to its default.
  void CargaFichas();
  // Rebuilds the list from the filter panel.
  void FiltraFichas();
  // Selects the animal in the list; false when it is not listed.
  bool posiciona(qint32 id);
  // The filter panel as it stands.
  animals::FiltroFichas filtro() const;
  // How the card opens web pages (tests replace it).
  static inline std::function<void(const QString&)> abreDireccion;
  // The union's site and the product's site (settings; "" when unknown).
  static QString direccionGremia();
  static QString direccionProducto();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construye();
  QWidget* construyeBarra();
  QWidget* construyeBusqueda();
  QWidget* construyePie();
  void construyeConsanguinidad();
  void conecta();
  // On a window smaller than the card's natural size: lower buttons, narrower
  // combos and tighter margins, so list and detail fit without scrolling.
  void preparaMedidas();
  void ajustaMedidas();
  void ponCompacta(bool estrecha, bool baja);
  void colocaPie(bool debajo);
  void colocaOrden(bool enFiltros);

  // list
  void cargaLista(const animals::Consulta& c);
  void seleccionaFila(int fila);
  void reconstruye(bool primeroIdFicha = false);
  void MuestraFichaActual();
  void repartoColumnas();
  bool columnasReducidas_ = false;
  QVector<int> pedidos_;  // widths the list's columns ask for, measured on a sample
  void CargaComentarioTienta();
  void cuenta();
  bool listaVacia() const;
  void recuerdaFicha();

  // filter panel
  void ponOrden(animals::Orden o);
  void cmbMostrar_Click();
  void cmbSexo_Click();
  void cmbOrdenar_Click();
  void cmbGmo_Click();
  void cmbApartado_Click();
  void cmbPuntuaciones_Click(QComboBox* c);
  void cmbAPCalificaciones_Click();
  void chkHijosMostrarGanaderia_Click();
  void optParentesco_Click(animals::Parentesco p);
  void optNoAplica_Click();
  void quitaParentesco();
  void btnQuitarFiltros_Click();
  void tomaReferencia();

  // searches, ancestors, herd switch and the animal another window asks to
  // show; the commands and their keys (frmFichasComandos.cpp)
  void PosicionaFichaMostrar(bool activacion);
  void btnAntepasado_Click(int cual);
  void cmdEjemplarOriginal_Click();
  void cambiaGanaderia(const QString& separador);
  void busca(animals::Criterio criterio);
  void txtBusSexo_Change();

  // commands
  bool abreVentana(const char* nombre, const QString& opcion,
                   std::initializer_list<std::pair<const char*, QVariant>> propiedades = {});
  void abreMenu(const char* nombre, const QString& opcion);
  void btnAlta_Click();
  void btnBaja_Click();
  void btnEditar_Click();
  void btnArbol_Click();
  void btnLotes_Click();
  void btnRegistro_Click();
  void btnInformeRegistro_Click();
  void btnInformes_Click();
  void cmdProcesos_Click();
  void cmdSanidad_Click();
  void btnFicheros_Click();
  void cmdUtilidades_Click();
  void cmdFichaTienta2_Click();
  void cmdOrlisa_Click();
  void cmdFichaTienta_Click();
  void cmdInfoCalidad_Click();
  void cmdFichaIndividual_Click();
  void cmdEsquema_Click();
  void cmdMedio_Click(const char* nombre, const QString& opcion, const char* propiedad);
  void cmdFotos_Click();
  void cmdVideos_Click();
  void cmdMultimedia_Click();
  void lidia(bool abreviado);
  void btnLidia_Click();
  void cmdAmpliaLidia_Click();
  void btnTientas_Click();
  void cmdAmpliaTienta_Click(int cual);
  void cmdCaracteristicas_Click();
  void cmdConsanguinidad_Click();
  void cmdSalirConsanguinidad_Click();
  void cmdObservaciones_Click();
  void cmdAyuda_Click();
  void cmdBarra_Click();
  void cmdGremia_Click();
  void imgExportarExcel_Click();
  void lblActualizarTorvela_Click();
  void gridFichas_DblClick();
  void btnSalir_Click();
  bool teclaPulsada(QKeyEvent* e);

  animals::ModeloFichas* modelo_ = nullptr;
  qint32 idFichaOriginal_ = 0;
  bool bNoCargarTrasObservaciones_ = false;
  bool bNoCargarTrasCarga_ = false;
  bool mostrada_ = false;
  bool rellenando_ = false;
  animals::Estado estado_ = animals::Estado::Todos;
  animals::Sexo sexo_ = animals::Sexo::Ninguno;
  animals::Orden orden_ = animals::Orden::CodGenealogico;
  animals::Parentesco parentesco_ = animals::Parentesco::NoAplica;
  bool todas_ = false;

  QTableView* gridFichas_ = nullptr;
  QLabel* lblNumero_ = nullptr;
  animals::PanelFiltrosFichas* filtros_ = nullptr;
  animals::PanelDatosEjemplar* datos_ = nullptr;
  animals::PanelGenealogia* genealogia_ = nullptr;
  animals::PanelPestanasFicha* pestanas_ = nullptr;
  QRadioButton *O_Actual_, *O_Todas_;
  QLineEdit *txtBuscaCrotal_, *txtBuscaNombre_, *txtBusSexo_, *txtBuscaNumero_;
  genealogy::PanelConsanguinidad* panel_ = nullptr;
  QLabel *lblAnio_, *lblVersion_;
  QWidget* contenido_ = nullptr;  // the body under the button rows
  QWidget* pie_ = nullptr;        // the count, the filters' reset and the version
  QWidget* fraOrden_ = nullptr;   // the order list and its caption
  // Minimum sizes, margins and spacings of the natural card and of the
  // compact one; each dimension is compacted on its own.
  struct Medida {
    QPointer<QWidget> w;
    QSize natural, compacta;
  };
  struct Margenes {
    QPointer<QLayout> l;
    QMargins natural, compacta;
    QSize espacio, espacioCompacto;  // horizontal and vertical
  };
  std::vector<Medida> medidas_;
  std::vector<Margenes> margenes_;
  QSize necesario_;  // the room the natural card asks for
  bool preparada_ = false;
  bool estrecha_ = false, baja_ = false;
};
