#pragma once
// The individual record of one animal: its identity, its default photo and
// one line per characteristic, score and grade.

#include <QImage>

#include "platform/Db.h"
#include "ui/VisorInforme.h"

namespace reports {

// Empties T_FICHAINDIVIDUAL and fills it with the lines of the animal, in
// one transaction: characteristics (5), lidia scores (4), tienta scores
// (3), lidia grades (1), tienta grades (2).
void RellenaFichaIndividual(db::Database& bd, qint32 idFicha);

// The record: identity from T_FICHAS (also without lines), the photo in a
// 3:2 frame, the lines grouped by kind and apartado.
informe::Documento DocumentoFichaIndividual(db::Database& bd, qint32 idFicha, const QImage& foto);

}  // namespace reports

class frmFichaIndividual : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
 public:
  explicit frmFichaIndividual(QWidget* padre = nullptr);
  qint32 idFicha = 0;
  // Keeps the window's size (there is no scale mode to switch here).
  void FitToImage();
};
