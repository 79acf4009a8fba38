#pragma once
// The subsidies report: animals that left at least 90 days before a date
// after a bullfight without pardon, an encierro, or cause of exit 12.

#include <QDate>

#include "platform/Db.h"
#include "ui/VisorInforme.h"

namespace reports {

struct Subvenciones {
  db::Snapshot filas;
  qint64 total = 0, machos = 0, hembras = 0;
};

// The qualifying animals of every herd, with the three counts from the
// same rows.
Subvenciones AnimalesSubvencion(db::Database& bd, const QDate& fecha);

// The rows are let go as they are laid.
informe::Documento DocumentoSubvenciones(Subvenciones s, const QDate& fecha);

}  // namespace reports

class frmInformeSubvenciones : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(QDate fecha MEMBER fecha)
 public:
  explicit frmInformeSubvenciones(QWidget* padre = nullptr);
  QDate fecha;
};
