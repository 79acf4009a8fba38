#pragma once
// Controls the lot-building windows lay out the same way.

#include <QString>

class QBoxLayout;
class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace reproduction {

// A note in italics beside a field.
QLabel* NotaLote(const QString& texto, QWidget* padre);
// A day picker with its calendar, day first.
QDateEdit* FechaLote(const char* nombre, QWidget* padre);

// "Aceptar", "Cancelar" and "Salir" at the right of the window's foot.
struct BotonesCierre {
  QPushButton* aceptar;
  QPushButton* cancelar;
  QPushButton* salir;
};
BotonesCierre PieAceptarCancelarSalir(QBoxLayout* raiz, QWidget* padre);

}  // namespace reproduction
