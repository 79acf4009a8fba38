#pragma once
// The pedigree tree: the root and five generations of its ancestors in 63
// boxes, the root's offspring with the strip of the card's list, the history
// of roots, and the commands that lead out of the tree.

#include <QDialog>
#include <QLine>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

#include "genealogy/Arbol.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;

namespace db {
class ModeloTabla;
}

// The card's list as the tree walks it.
class ListaArbol {
 public:
  virtual ~ListaArbol() = default;
  virtual int filas() const = 0;
  virtual int actual() const = 0;  // -1 when none
  virtual void mueve(int fila) = 0;
  virtual QVariant campo(int fila, const QString& campo) const = 0;
};

class frmArbol : public QDialog {
  Q_OBJECT
 public:
  explicit frmArbol(QWidget* padre = nullptr);
  ~frmArbol() override;

  // Fills the boxes for raizPendiente (empty: the card's current animal);
  // shows the window modally when it is not visible.
  Q_INVOKABLE void llenarcampos();

  QVariant raizPendiente;
  int vistaArbol = 0;
  int cuadroPulsado = 8888;
  int anchoPantalla = 0;
  QString ordenHijos;

  // Tests: where the card's list comes from (default: the animal card).
  static inline std::function<std::unique_ptr<ListaArbol>()> listaTarjeta;

  // Box and line geometry in twips, and what the boxes show.
  QRect cuadro(int i) const { return cuadros_[i]; }
  QLine linea(int i) const { return lineas_[i]; }
  bool lineaVisible(int i) const { return lineasVisibles_[i]; }
  const genealogy::CuadroArbol& datosCuadro(int i) const { return datos_.cuadros[i]; }

  // Toolbar and mouse, as the user works them.
  void btnAnterior_Click();
  void btnSiguiente_Click();
  void Btndeshacer_Click();
  void btnMvbImprimir_Click();
  void btnMvbFotografia_Click();
  void btnMvbVideo_Click();
  void btnImprimirHijos_Click();
  void btnMvbSalir_Click();
  void picCuadro_MouseDown(int i, Qt::MouseButton boton);
  void picCuadro_MouseUp(int i, Qt::MouseButton boton);
  void Form_Click();
  void NavegaEjemplares(int direccion);
  void OrdenaHijos();
  void TDBGridhijos_DblClick();
  void TDBGridhijos_ClickDerecho();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  class Lienzo;
  void construye();
  void construyeCuadro(int i);
  void colocaCuadro(int i);
  void muestraCuadros();
  void DesplazaControles(int desde, int hasta, const QString& tipo, int dx, int dy);
  void AlternaLineas(int desde, int hasta);
  void RestauraCuadroMadre();
  void CargaHijos();
  void MuestraNavegacion(bool mostrar);
  void RecargaArbol();
  void rellena();
  void descarga();
  std::unique_ptr<ListaArbol> lista() const;
  QString codigoFranja(const ListaArbol& l, int fila) const;
  qint32 raiz() const;

  genealogy::Arbol datos_;
  std::array<QRect, genealogy::kCuadrosArbol> cuadros_;
  std::array<QLine, 85> lineas_;
  std::array<bool, 85> lineasVisibles_{};
  std::array<QFrame*, genealogy::kCuadrosArbol> picCuadro_{};
  std::array<QLabel*, genealogy::kCuadrosArbol> labEjemplar_{}, labCrotal_{}, lblCodGen_{}, Puntua_{}, lblEstado_{},
      ImgDivisa_{}, ImgHierro_{};
  genealogy::OrdenArbol orden_ = genealogy::OrdenArbol::Inicial;
  bool descargada_ = false;

  Lienzo* lienzo_ = nullptr;
  QFrame* MvBar2_ = nullptr;
  QComboBox* cbOrden_ = nullptr;
  QTableView* TDBGridhijos_ = nullptr;
  db::ModeloTabla* DtaGridHijos_ = nullptr;
  QLabel *lblNumeroHijos_, *txtNumeroHijos_, *lblDobleClick_;
  QFrame *shNavegacion_, *picActual_, *picAnterior_, *picSiguiente_;
  QLabel *lblEjemplarActual_, *lblNumeroIdentificacionActual_, *lblEjemplarAnterior_,
      *lblNumeroIdentificacionAnterior_, *ImgFlechaIzquierda_, *lblEjemplarSiguiente_,
      *lblNumeroIdentificacionSiguiente_, *imgFlechaDerecha_;
};
