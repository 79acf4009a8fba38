#pragma once
// Finding a campaign in the list that opened the finder, and the editors
// of a campaign's comments and product, with their per-disease copies.

#include "sanitary/VentanaSanitaria.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace lookup {
class Lista;
}

namespace sanitary {

// The first row of a campaign list with that kind ("" any) on that day
// (invalid: any), or, by product, whose product matches; -1 when none.
int BuscaCampana(const lookup::Lista& lista, const QString* tipo, const QDate& fecha, const QString* producto = nullptr,
                 bool contiene = false);

// Finds by disease and test date in the campaigns list or the tuberculosis list.
class frmTuberculosisLocaliza : public VentanaSanitaria {
  Q_OBJECT
 public:
  explicit frmTuberculosisLocaliza(QWidget* padre = nullptr);

 public slots:
  void btnAceptar_Click();

 private:
  QVector<QCheckBox*> enfermedades_;
  QLineEdit* txtTipo_;
  QCheckBox* ckFecha_;
  QDateEdit* cmbFecha_;
};

struct DefinicionLocalizaProducto {
  const char* nombre;
  const char* lista;    // the list it positions
  const char* salir;
  QString textoSalir;
  bool contiene;        // the product contains the text (else equals it)
  bool avisaFecha;      // a date alone that finds nothing is shown
};

// Finds by product and test date in a per-disease list; stays open.
class VentanaLocalizaProducto : public VentanaSanitaria {
  Q_OBJECT
 public:
  VentanaLocalizaProducto(const DefinicionLocalizaProducto& def, QWidget* padre = nullptr);

 public slots:
  void btnAceptar_Click();

 private:
  const DefinicionLocalizaProducto& def_;
  QCheckBox *ckTipo_, *ckFecha_;
  QLineEdit* txtTipo_;
  QDateEdit* cmbFecha_;
};

// The comments of a campaign, saved however the window is left.
class VentanaComentarioCampana : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int Id_Campana MEMBER campana_)
 public:
  explicit VentanaComentarioCampana(const char* nombre, QWidget* padre = nullptr);

 protected:
  void Form_Load() override;
  void hideEvent(QHideEvent* e) override;

 private:
  qint32 campana_ = 0;
  bool guardado_ = false;
  QPlainTextEdit* txtTexto_;
};

// The product of a campaign, replaced on leaving when a new one was typed.
class VentanaProductoCampana : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int Id_Campana MEMBER campana_)
 public:
  // lista: the per-disease list refreshed on leaving; cancelar: its only
  // button "Cancelar", which leaves without saving.
  VentanaProductoCampana(const char* nombre, const char* lista, bool cancelar, QWidget* padre = nullptr);

 protected:
  void Form_Load() override;
  void hideEvent(QHideEvent* e) override;

 private:
  const char* listaRefrescada_;
  qint32 campana_ = 0;
  bool guardado_ = false;
  QLabel* lblProductoActual_;
  QLineEdit* txtNuevoProducto_;
};

// Every window of this family by name, for the registry.
QWidget* CreaEditorCampana(const QString& nombre);
const QStringList& EditoresCampana();

}  // namespace sanitary
