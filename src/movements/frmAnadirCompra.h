/*
 * Declares a window that is in one of three modes, browsing, adding or editing, with the current
 * one in modo_. The animals of a purchase are held as a list, lineas_, beside the grids that
 * present them, and filaPanel_ ties the entry panel to a grid row. The handlers are public slots,
 * so code outside the class can connect to them or call them directly. A few plain values are also
 * published as Qt properties, which lets another window fill them in by name without including
 * this header.
 */
#pragma once
// Purchases: the stored purchases, one purchase's header and lines, and the
// entry of its animals.

#include <QList>

#include "movements/Compras.h"
#include "movements/VentanaMovimiento.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace animals {
class FechaOpcional;
}
namespace db {
class ModeloTabla;
}

class frmAnadirCompra : public movements::VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(qint32 idFichaEj_Compra MEMBER idFichaEj_Compra)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmAnadirCompra(QWidget* padre = nullptr);

  // These back the properties declared above. The property names act as string keys: setProperty
  // with a name that no longer matches raises no compile error and creates a dynamic property
  // instead, leaving the member unchanged.
  qint32 idFichaEj_Compra = -1;
  QString nombreExplotacion, municipioExplotacion, idProvincia;
  bool modificando = false;
  QString marcaBaja;
  QList<qint32> ejemplaresBorrados;
  qint32 idMadre = -1, idPadre = -1;

  // Hands out a reference to the window's own list, so it follows later changes and must not be
  // kept after the window is destroyed.
  const QList<movements::LineaCompra>& lineas() const { return lineas_; }
  QTableView* gridCompras() const { return gridCompras_; }
  QTableWidget* gridToros() const { return gridToros_; }

 public slots:
  void btnAnadir_Click();
  void btnModificar_Click();
  void btnCancelar_Click();
  void btnAceptar_Click();
  void btnGrabar_Click();
  void btnBorrar_Click();
  void btnEliminar_Click();
  void btnBuscaGanaderia_Click();
  void cmdEjemplaresExistentes_Click();
  void cmdSelecExplotacion_Click();
  void cmdSelecProcedencia_Click();
  void btnPadre_Click();
  void btnMadre_Click();
  void cmdAyuda_Click();
  void btnSalir_Click();
  void CargaEjemplarExistente();
  void MuestraEjemplarCompra();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;
  void changeEvent(QEvent* e) override;

 private:
  enum class Modo { Consulta, Alta, Edicion };
  void ponModo(Modo m);
  void cargaCompras(int fila = 0);
  int compraActual() const;
  void MuestraCompra();
  void CargaGridToros();
  void muestraLineas();
  void LimpiaCompra();
  void LimpiaEjemplar();
  void actualizaVendedor();
  void eligeProgenitor(bool padre);
  void cargaProgenitor(bool padre, qint32 id);
  void abreSelector(const QString& origen);

  bool preciosAdmitidos();
  void fijaDatos(bool ficha, bool linea);

  Modo modo_ = Modo::Consulta;
  // The line of the grid the frame shows; -1 when it holds an animal typed
  // or chosen among the existing ones.
  int filaPanel_ = -1;
  QList<movements::LineaCompra> lineas_;
  // The pointers from here on have no initial value, unlike modo_ and filaPanel_, so the
  // constructor must set each one before anything reads it.
  db::ModeloTabla* modeloCompras_;
  db::ModeloTabla* modeloRazas_;
  QTableView* gridCompras_;
  QTableView* gridRazas_;
  QTableWidget* gridToros_;
  QGroupBox *FrCompra_, *FrDatos_;
  ui::CajaFecha* dtFechaCompra_;  // empty for a purchase stored with no date
  animals::FechaOpcional* dtFechaNacimiento_;
  QLineEdit *txtSigla_, *txtVendedor_, *txtObservaciones_, *txtNumeroId_, *txtNombre_, *txtNumero_, *txtPesetas_,
      *txtEuros_, *txtDocumSanitario_, *txtProcedencia_, *txtDestino_;
  QLabel *lblGanaderia_, *Label22_, *lblSiglaP_, *lblNombreP_, *lblSiglaM_, *lblNombreM_;
  QComboBox* cbSexo_;
  QCheckBox *ckReproductor_, *ckDeclarado_;
  QPushButton *btnSalir_, *btnAnadir_, *btnBorrar_, *btnModificar_, *btnGrabar_, *btnCancelar_, *btnAceptar_,
      *btnEliminar_, *btnPadre_, *btnMadre_, *cmdExistentes_, *cmdSelecProcedencia_, *cmdSelecExplotacion_;
};
