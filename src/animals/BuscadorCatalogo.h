#pragma once
// The search boxes and order options under the subapartados and the tipos
// lists of a characteristics window: a search moves its list to the first
// row whose field equals the text (or else the first greater), an option
// orders its list by code or by description.

#include <QObject>
#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace lookup {
class Lista;
}

namespace animals {

// Moves the list to its first row whose field equals `texto`, else to the
// first greater one, else to its first row.
void BuscaEnLista(lookup::Lista* lista, const QString& campo, const QString& texto);

class BuscadorCatalogo : public QObject {
  Q_OBJECT
 public:
  // `apartado` gives the key of the current apartado (-1 when none).
  BuscadorCatalogo(QWidget* ventana, lookup::Lista* subapartados, lookup::Lista* tipos,
                   std::function<qint64()> apartado);

  QGroupBox* marcoSubapartados() const { return marcoSub_; }
  QGroupBox* marcoTipos() const { return marcoTipos_; }
  // Enter in a search box runs its button; true when it did.
  bool teclaEnter(QWidget* foco);

 private:
  void busca(QLineEdit* caja, lookup::Lista* lista, const QString& campo);
  void ordena(lookup::Lista* lista, bool esTipo, bool porDescripcion);

  lookup::Lista *subs_, *tipos_;
  std::function<qint64()> apartado_;
  QGroupBox *marcoSub_, *marcoTipos_;
  QLineEdit *txtCodigoS_, *txtSubapartado_, *txtCodigoTC_, *txtCaracteristica_;
};

}  // namespace animals
