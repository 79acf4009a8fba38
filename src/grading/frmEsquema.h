#pragma once
// The esquema selection: the herd's tested or fought animals, narrowed by
// guarismo, number, parent and sex, marked and then scored one by one in the
// esquema score entry.

#include "grading/Esquema.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace lookup {
class Lista;
}

class frmEsquema : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmEsquema(QWidget* padre = nullptr);

  bool TiCalificaciones = false;
  // The animal the list stands on when the window opens (0: none); kept
  // between openings.
  inline static qint32 idejemplar = 0;

  lookup::Lista* lista() const { return lista_; }

 public slots:
  void cmdFiltrar_Click();
  void chkEsquema_Click();
  void cmdIndicarEsquema_Click();
  void cmdAyuda_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  // Clears every mark, marks the animals of the condition and lists them.
  void listaYMarca(const grading::CondicionEsquema& c);

  lookup::Lista* lista_;
  grading::CondicionEsquema condicion_;
  QLineEdit *txtGuarismoIni_, *txtGuarismoFin_, *txtNumeroIni_, *txtNumeroFin_, *txtCodigo_;
  QRadioButton *opMachos_, *opHembras_, *opAmbos_;
  QCheckBox* chkEsquema_;
};
