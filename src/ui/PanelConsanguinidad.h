#pragma once
// The consanguinity panel that windows computing coefficients carry (the
// animal card, the breeding lots, the future mating): the frame
// frConsanguinidad with the animal's name, the progress of the computation
// and its "Salir" button, which asks the computation to stop.

#include <QFrame>

#include "core/Consanguinidad.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace genealogy {

// true: disables every control of the window but the panel's own; false:
// enables every control.
void MuestraPanelConsanguinidad(QWidget* ventana, bool mostrar);

class PanelConsanguinidad : public QFrame, public Progreso {
  Q_OBJECT
 public:
  // conResultado: the strip frmNiveles with "Consanguinidad:" and the
  // result, as the animal card shows it.
  explicit PanelConsanguinidad(QWidget* ventana, bool conResultado = false);

  // Shows the panel over the whole window, the window locked behind it.
  void abre(const QString& ejemplar);
  // Hides it and unlocks the window.
  void cierra();
  void ponResultado(const QString& texto);

  void fase(const QString& texto) override;
  void avance(int hecho, int total) override;
  bool cancelado() const override;

  QPushButton* cmdSalirConsanguinidad;

 signals:
  void salir();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLabel* lblEjemplarC_;
  QLabel* lblParcial_;
  QLabel* txtConsanguinidad_ = nullptr;
  QFrame* frProgreso_;
  QProgressBar* PgbGeneral_;
  QProgressBar* PgbParcial_;
  int faseActual_ = 0;
};

}  // namespace genealogy
