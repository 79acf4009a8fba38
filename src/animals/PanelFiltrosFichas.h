#pragma once
// The card's filter panel: state, sex, destino, guarismos and
// characteristics, then the scores, the grades and the family. It also
// builds the sigla and order lists, which the card shows in its search row.
// It fills its lists from the catalogues and reads them as a filter; the
// card keeps the state, sex, order and family it has applied.

#include <QWidget>

#include "animals/Fichas.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QRadioButton;

namespace animals {

class PanelFiltrosFichas : public QWidget {
  Q_OBJECT
 public:
  explicit PanelFiltrosFichas(QWidget* padre = nullptr);

  // Every list filled again for the herd and put back on its default.
  void restablece(qint32 idGanaderia);
  // The end guarismos from the start one chosen on.
  void CargaGuarismoFin();
  // The subapartados and characteristics follow the apartado chosen.
  void cambiaApartado();
  // Subapartado and characteristic only with a real apartado; "Todos" again
  // after "Ninguna".
  void habilitaCaracteristica(bool conApartado);
  // The score or grade lists under the one changed (`combo`, by name).
  void ActualizaCombosFiltro(const QString& categoria, const QString& combo);
  // The scores or grades of the other kind (lidia, tienta), from the start.
  void cambiaTipoPuntuaciones();
  void cambiaTipoCalificaciones();
  // The family group beside the scores and grades, or on a narrow window in
  // one row under them.
  void colocaParentescos(bool debajo);
  // What the lists hold, into `f`: sigla, destino, guarismos,
  // characteristic, score, grade and whether the family stays in the herd.
  void aplica(FiltroFichas& f) const;

  QComboBox *cmbMostrar, *cmbSexo, *cmbSigla, *cmbDestino, *cmbGmo, *cmbGmo2, *cmbApartado, *cmbSubapartado,
      *cmbTipoCaracteristica, *cmbTipoPuntuaciones, *cmbApPuntuaciones, *cmbCodPuntuaciones, *cmbValorPuntuacion,
      *cmbOpPuntuaciones, *cmbTipoCalificaciones, *cmbAPCalificaciones, *cmbSAPCalificaciones, *cmbCARCaracteristicas,
      *cmbOrdenar;
  QRadioButton *optHermanos, *optHijos, *optNietos, *optNoAplica;
  QCheckBox* chkHijosMostrarGanaderia;

  // The herd's siglas into cmbSigla ("Sin Datos" when it has no animal).
  void CargaSiglas(qint32 idGanaderia);

 private:
  void CargaDestinos();
  void CargaGuarismos();
  void CargaApartados();
  void CargaSubapartados(qint32 idApartado);
  void CargaComboFiltro(const QString& categoria, const QString& tipo, const QString& combo);
  void reinicia(QComboBox* c, const QString& item);

  QGridLayout* filaGrupos_ = nullptr;  // scores, grades and family
  QWidget* fraParentescos_ = nullptr;
};

}  // namespace animals
