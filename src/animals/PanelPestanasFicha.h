#pragma once
// The card's pages of the shown animal: its default photo with the commands
// of pictures, sheets and reports; its grades, scores and tienta remark,
// each of lidia or tienta; and under them its characteristics.

#include <QImage>
#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;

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
  // The bytes the shown photo holds: its decoded picture and the pixmap.
  qint64 memoriaFoto() const;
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

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QSize cajaFoto() const;  // in device pixels
  void redescodificaFoto();
  QTableView *gridCaracteristicas_, *GridNotas_, *GridCalificaciones_;
  db::ModeloTabla *modeloCaracteristicas_, *modeloNotas_, *modeloCalificaciones_;
  QPlainTextEdit* txtComTienta_ = nullptr;
  QLabel *Imagen_, *Label3_;
  QImage foto_;    // decoded at the frame's size
  QSize natural_;  // the photo's own size
  QString rutaFoto_;
  QTimer* redescodifica_ = nullptr;
};

}  // namespace animals
