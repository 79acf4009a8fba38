#pragma once
// The first step of the windows that design and edit a genealogical data
// report: the fields offered, the arrows, and the report's columns.

#include <QStringList>

class QGridLayout;
class QGroupBox;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace genealogy::datosgen {

struct PasoCampos {
  QGroupBox* marco;
  QGridLayout* rejilla;  // row 0 captions, row 1 the lists; columns 0 to 2 taken
  QListWidget *origen, *destino;
  QPushButton *derecha, *izquierda;
};

// "Paso 1. Definir los campos a Visualizar y los ordenes": the fields
// offered (lstCamposOrigen), cmdCampoDerecha "-->>" and cmdCampoIzquierda
// "<<--", and the columns (lstCamposDestino) under "Datos genealogicos que
// contendra el informe".
PasoCampos construyePasoCampos(const QStringList& ofrecidos);

// Two arrow buttons, one over the other, in the middle of a column.
QVBoxLayout* columnaFlechas(QPushButton* derecha, QPushButton* izquierda);

}  // namespace genealogy::datosgen
