#pragma once
// The customised lidia and tienta records: the chooser opened by the card's
// "Fichas", the section selection of each record, the code legend asked
// before building, and the record viewers. The windows' public values last
// the whole run (callers set them before each showing).

#include <QDialog>
#include <QString>

#include "reports/FichasTexto.h"
#include "ui/VisorInforme.h"

class QRadioButton;
class QTableWidget;

namespace reports::fichas {
// What the record windows keep for the whole run, one set per record.
struct EstadoFicha {
  QString modo;        // "Individual" or any other (group)
  qint64 idejemplar = 0;
  QString mostrar;     // "Abreviatura", "Codigo", "Descripcion"
  bool cuartilla = false;
  bool pantalla = false;
};
EstadoFicha& Estado(Registro tipo);
}  // namespace reports::fichas

// "Individual" / "Grupo", "Folio" / "Cuartilla", then FichaLidia or FichaTienta.
class frmMuestraFichas : public QDialog {
  Q_OBJECT
 public:
  explicit frmMuestraFichas(QWidget* padre = nullptr);
  QRadioButton *opIndividual, *opGrupo, *opFolio, *opCuartilla;
  // The animal of the card for "Individual" (0 when the card has none).
  static qint64 (*animalDeLaFicha)();
  void Ficha(reports::fichas::Registro tipo);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargada_ = false;
};

// The section selection of a record: categories, sub-categories and grade
// types of the grading catalogue, each marked in Datos.
class frmFichaVaresco : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString modo READ modo WRITE fijaModo)
  Q_PROPERTY(qint64 idejemplar READ idejemplar WRITE fijaIdEjemplar)
  Q_PROPERTY(QString mostrar READ mostrar WRITE fijaMostrar)
 public:
  frmFichaVaresco(reports::fichas::Registro tipo, const QString& nombre, QWidget* padre = nullptr);
  QString modo() const { return estado().modo; }
  void fijaModo(const QString& m) { estado().modo = m; }
  qint64 idejemplar() const { return estado().idejemplar; }
  void fijaIdEjemplar(qint64 v) { estado().idejemplar = v; }
  QString mostrar() const { return estado().mostrar; }
  void fijaMostrar(const QString& m) { estado().mostrar = m; }

  QTableWidget *gridApartados, *gridSubapartados, *gridCaracteristicas;
  void CargaApartados();
  void CargaSubapartados();
  void CargaCalificaciones();
  // Toggles the mark of the list's current row.
  void Alterna(QTableWidget* lista);
  void Marca(QTableWidget* lista, bool valor);
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  reports::fichas::EstadoFicha& estado() const { return reports::fichas::Estado(tipo_); }
  QString tabla(int nivel) const;  // 0 categories, 1 sub-categories, 2 grade types
  QString clave(int nivel) const;
  qint64 categoriaActual() const;
  void llena(QTableWidget* t, const db::Snapshot& s, const QString& campoTexto, int nivel);
  reports::fichas::Registro tipo_;
  bool cargada_ = false;
};
class frmFichaLidiaVaresco : public frmFichaVaresco {
  Q_OBJECT
 public:
  explicit frmFichaLidiaVaresco(QWidget* padre = nullptr);
};
class frmFichaTientaVaresco : public frmFichaVaresco {
  Q_OBJECT
 public:
  explicit frmFichaTientaVaresco(QWidget* padre = nullptr);
};

// The code legend: which text of a grade the record prints. Closed by its
// box it changes nothing and cancels.
class frmCodigoInformeVaresco : public QDialog {
  Q_OBJECT
 public:
  frmCodigoInformeVaresco(reports::fichas::Registro tipo, const QString& nombre, QWidget* padre = nullptr);
  QRadioButton *opAbreviatura, *opCodigo, *opDescripcion;
  void cmdAceptar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  reports::fichas::Registro tipo_;
  bool cargada_ = false;
};
class frmCodigoInformeLidiaVaresco : public frmCodigoInformeVaresco {
  Q_OBJECT
 public:
  explicit frmCodigoInformeLidiaVaresco(QWidget* padre = nullptr);
};
class frmCodigoInformeTientaVaresco : public frmCodigoInformeVaresco {
  Q_OBJECT
 public:
  explicit frmCodigoInformeTientaVaresco(QWidget* padre = nullptr);
};

// The record viewer: the lines of T_INFORME_CALIFICACIONES on a folio or a
// cuartilla, shown (pantalla) or printed on the default printer.
class frmInformeFichaVaresco : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(bool pantalla READ pantalla WRITE fijaPantalla)
  Q_PROPERTY(bool Cuartilla READ cuartilla WRITE fijaCuartilla)
 public:
  frmInformeFichaVaresco(reports::fichas::Registro tipo, const QString& nombre, QWidget* padre = nullptr);
  bool pantalla() const { return reports::fichas::Estado(tipo_).pantalla; }
  void fijaPantalla(bool v) { reports::fichas::Estado(tipo_).pantalla = v; }
  bool cuartilla() const { return reports::fichas::Estado(tipo_).cuartilla; }
  void fijaCuartilla(bool v) { reports::fichas::Estado(tipo_).cuartilla = v; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  reports::fichas::Registro tipo_;
  bool cargada_ = false;
};
class frmInformeFichaLidiaVaresco : public frmInformeFichaVaresco {
  Q_OBJECT
 public:
  explicit frmInformeFichaLidiaVaresco(QWidget* padre = nullptr);
};
class frmInformeFichaTientaVaresco : public frmInformeFichaVaresco {
  Q_OBJECT
 public:
  explicit frmInformeFichaTientaVaresco(QWidget* padre = nullptr);
};
