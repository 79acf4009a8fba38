#pragma once
// The lists of animals without tienta of one sex: the whole herd, or the
// candidates of one number; dead or genealogical animals on request. The
// chosen animal is handed to the window that opened the list.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableView;
namespace db {
class ModeloTabla;
}

namespace grading {

class frmLstSinTienta : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool opcion MEMBER opcion)
  Q_PROPERTY(QString numero MEMBER numero)
  Q_PROPERTY(QString receptor MEMBER receptor)

 public:
  frmLstSinTienta(const QString& sexo, QWidget* padre = nullptr);
  bool opcion = false;
  QString numero;
  // The window that receives the chosen animal.
  QString receptor = QStringLiteral("frmTientasGrandes2");

  // Loads the list; false (and the window closes) when it is empty.
  bool CargaListaSinTienta();
  void ckMuertos_Click();
  void chkMostrarGenealogicos_Click();
  void btnBuscaNumero_Click();
  void btnBuscaNombre_Click();
  void cmdAceptar_Click();
  void cmdExit_Click();
  int filas() const;

 protected:
  void showEvent(QShowEvent* e) override;
  // Esc is Salir
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool toros() const { return sexo_ == QLatin1String("M"); }
  bool carga(int vista, const QString& mensajeVacio, bool cerrarVacio);
  void PasaEjemplarATienta();
  void ponCancelar(bool valor);

  QString sexo_;
  QTableView* grid_;
  db::ModeloTabla* modelo_;
  QCheckBox *chkMostrarGenealogicos_, *ckMuertos_;
  QLineEdit *txtBuscaNumero_, *txtBuscaNombre_;
};

class frmLstToroSinTienta : public frmLstSinTienta {
  Q_OBJECT
 public:
  explicit frmLstToroSinTienta(QWidget* padre = nullptr) : frmLstSinTienta(QStringLiteral("M"), padre) {}
};

class frmLstVacasSinTienta : public frmLstSinTienta {
  Q_OBJECT
 public:
  explicit frmLstVacasSinTienta(QWidget* padre = nullptr) : frmLstSinTienta(QStringLiteral("H"), padre) {}
};

}  // namespace grading
