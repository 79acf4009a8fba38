#pragma once
// The shown animal on the card: its data (fraDatos) and its family
// (fraGenealogia), each a frame the card lays out over the other.

#include <QGroupBox>
#include <QHash>

#include "animals/Fichas.h"

class QLabel;
class QPushButton;

namespace animals {

class PanelDatosEjemplar : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelDatosEjemplar(QWidget* padre = nullptr);

  void muestra(const DatosFicha& d);
  void limpia();
  // A value label by name (lblNombre, lblEdad...).
  QLabel* etiqueta(const char* nombre) const;
  // On a narrow window the old farm code takes a line of its own.
  void colocaEstrecho(bool estrecho);

 private:
  QHash<QString, QLabel*> etiquetas_;
  QLabel* tituloExpAntiguo_ = nullptr;
};

class PanelGenealogia : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanelGenealogia(QWidget* padre = nullptr);

  // The parents' codes and names.
  void muestraPadres(const DatosFicha& d);
  // The grandsires, and every ancestor living in another herd in red;
  // nullptr: none.
  void muestraAntepasados(const DatosFicha* d);
  // The ancestors' tienta scores, each parent's line only when it exists.
  void muestraNotas(const DatosFicha* d);
  void limpia();

  // Father, mother, paternal and maternal grandsire (btnPadre, btnMadre,
  // btnAP, btnAM); and the way back to the animal the search started from.
  QPushButton* btnAntepasado[4];
  QPushButton* cmdEjemplarOriginal;

 private:
  QLabel* etiqueta(const char* nombre) const;
  QHash<QString, QLabel*> etiquetas_;
};

}  // namespace animals
