#pragma once
// The card's pages of the shown animal: its default photo with the commands
// of pictures, sheets and reports; its grades, scores and tienta remark,
// each of lidia or tienta; and under them its characteristics.

#include <QPixmap>
#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace animals {

class PanelPestanasFicha : public QWidget {
  Q_OBJECT
 public:
  explicit PanelPestanasFicha(QWidget* padre = nullptr);

  // The animal's grids, on the lidia side for a male, the tienta side for a
  // female; its commands as they suit its sex.
  void muestra(qint32 idFicha, bool macho);
  // The animal's default photo; the one shown stays when it has photos but
  // none is the default.
  void CargaFotoPredeterminada(qint32 idFicha);
  // The photo scaled to its frame.
  void ajustaFoto();
  void CargaCaracteristicasFicha(qint32 idFicha);
  void CargaNotasFicha(qint32 idFicha);
  void CargaCalificacionesFicha(qint32 idFicha);
  // The remark of the animal or its torero; empty with no animal.
  void CargaComentarioTienta(std::optional<qint32> idFicha);
  // The photo's frame (Shape1).
  QWidget* marcoFoto() const;

  QTabWidget* SSTab1;
  QPushButton *cmdFotos, *cmdVideos, *cmdFichaIndividual, *cmdFichaTienta2, *cmdInfoCalidad, *cmdOrlisa,
      *cmdFichaTienta, *cmdAmpliaLidia;
  // "Ampliar tienta" under the photo (1) and on the grades, scores and
  // remark pages (2 to 4).
  QPushButton* cmdAmpliaTienta[4];
  QRadioButton *O_Calif_Lidias, *O_Calif_Tientas, *O_Notas_Lidias, *O_Notas_Tientas, *OpAnimal, *OpTorero;

 private:
  QTableView *gridCaracteristicas_, *GridNotas_, *GridCalificaciones_;
  db::ModeloTabla *modeloCaracteristicas_, *modeloNotas_, *modeloCalificaciones_;
  QPlainTextEdit* txtComTienta_ = nullptr;
  QLabel *Imagen_, *Label3_;
  QPixmap original_;
  QString fotoMostrada_;
};

}  // namespace animals
