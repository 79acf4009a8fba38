/*
 * Declares a list window and an editor that each serve both kinds of score through the Sistema
 * given at construction. The four classes at the end only fix a form name and a Sistema. The two
 * windows hold no pointer to each other: the list creates the editor by name, and the editor finds
 * the list by name.
 */
#pragma once
// The tienta or lidia scores of one animal: the list with Alta, Modif. and
// Baja, and the editor of one score whose item and value come from the
// pickers. Every change rebuilds the animal's PuntuaTemp.

#include "grading/CatalogoPuntuaciones.h"
#include "lookup/Ventana.h"

class QLineEdit;

namespace lookup {
class Lista;
}

namespace grading {

class ListaNotasAnimal : public lookup::Ventana {
  Q_OBJECT
 public:
  ListaNotasAnimal(const char* nombre, Sistema s, QWidget* padre);
  // Public so that the editor can read the selected row; the window keeps ownership.
  lookup::Lista* lista() const { return lista_; }

 public slots:
  void Alta_Click();
  void Modif_Click();
  void Baja_Click();
  void btnSalir_Click();

 protected:
  void Form_Load() override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // An unset idFicha reads as 0.
  qint32 ficha() const { return property("idFicha").toInt(); }
  void recarga();
  void abreEditor(bool modificar);
  void actualizaResumen();

  Sistema sistema_;
  lookup::Lista* lista_;
  // Set once the summary has been attempted.
  bool resumido_ = false;
};

class EditorNotaAnimal : public lookup::Ventana {
  Q_OBJECT
 public:
  EditorNotaAnimal(const char* nombre, Sistema s, QWidget* padre);

 public slots:
  void btnAyudaMacho_Click();
  void Command1_Click();
  void cmdAceptar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool event(QEvent* e) override;

 private:
  // Returns -1 when no row is known.
  qint64 claveAModificar() const;
  Sistema sistema_;
  QLineEdit *txtApartado_, *txtPuntuacion_;
  // Until it is true, a change of CodApartado does not clear the value.
  bool cargado_ = false;
};

}  // namespace grading

class frmPuntuacionesTientaAnimal : public grading::ListaNotasAnimal {
  Q_OBJECT
 public:
  explicit frmPuntuacionesTientaAnimal(QWidget* padre = nullptr);
};

class frmPuntuacionesLidiaAnimal : public grading::ListaNotasAnimal {
  Q_OBJECT
 public:
  explicit frmPuntuacionesLidiaAnimal(QWidget* padre = nullptr);
};

class frmModifPuntuacionTienta : public grading::EditorNotaAnimal {
  Q_OBJECT
 public:
  explicit frmModifPuntuacionTienta(QWidget* padre = nullptr);
};

class frmModifPuntuacionLidia : public grading::EditorNotaAnimal {
  Q_OBJECT
 public:
  explicit frmModifPuntuacionLidia(QWidget* padre = nullptr);
};
