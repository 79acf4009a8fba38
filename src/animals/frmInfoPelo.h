#pragma once
// The list of coat and marking codes; each code chosen goes into the first
// blank coat box of the window that opened it.

#include <QDialog>

class QTableView;
namespace db {
class ModeloTabla;
}

class frmInfoPelo : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
  Q_PROPERTY(int arriba MEMBER arriba)

 public:
  explicit frmInfoPelo(QWidget* padre = nullptr);

  QString origen;
  int arriba = 0;

  // A choice of the current row: by double-click or by the Space key.
  void elige(bool dobleClick);
  QTableView* grid() const { return gridCaracteristicas_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  db::ModeloTabla* modelo_;
  QTableView* gridCaracteristicas_;
};
