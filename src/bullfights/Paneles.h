#pragma once
// The panes both bullfight browsers show: the bullfight's data, the bull's
// animal with its photo, and its genealogy. Values sit in labels named as
// the browsers' controls.

#include <QImage>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lookup {
class Lista;
}

namespace bullfights::paneles {

// Column widths measured on the first rows only: a list may hold many.
void MideSoloPrimerasFilas(lookup::Lista& lista);

// The "BUSCAR PLAZA" search of a bullfight list: stands on the first
// bullfight of the typed plaza (else the first row) and empties the box.
void BuscaPlazaEnLista(lookup::Lista& lidias, QLineEdit* caja);

// A value label of that object name.
QLabel* valor(QWidget* padre, const QString& nombre);
// Sets the text of the label of that name inside v.
void pon(QWidget* v, const QString& nombre, const QString& texto);

// The tab "Datos" (its pending box in *pendiente).
QWidget* PaginaDatos(QCheckBox** pendiente);
// The tab "Datos del Ejemplar" (the picture and its button given back).
QWidget* PaginaEjemplar(QLabel** imagen, QPushButton** vd3Panatalla);
// The tab "Genealogia".
QWidget* PaginaGenealogia();

void MuestraDatosLidia(QWidget* v, const lookup::Lista& lidias);
void LimpiaDatosLidia(QWidget* v);
// The animal of the current bull, its parents, grandparents and default
// photo (its file given back; "" when none is shown).
QString MuestraDatosEjemplar(QWidget* v, const lookup::Lista& toros);
void LimpiaDatosEjemplar(QWidget* v);

// The deletion commands both browsers share: the check of the list, the
// question, the deletion and the list read again.
void EliminaLidiaDeLista(lookup::Lista& lidias);
void EliminaToroDeLista(lookup::Lista& toros);

}  // namespace bullfights::paneles
