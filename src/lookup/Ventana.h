#pragma once
// What the lookup windows share: the dialog with its load on first showing,
// buttons and boxes named after their controls, the Enter key seen before
// the controls, the edit boxes that show a list's current row, the typed
// confirmation before a deletion, and handing a pick back to the caller.

#include <QDialog>
#include <QVector>
#include <functional>

#include "lookup/Catalogos.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lookup {

class Lista;

class Ventana : public QDialog {
  Q_OBJECT
 public:
  Ventana(const char* nombre, QWidget* padre);

  // Runs the window's load now unless it ran already (it runs on the first
  // showing otherwise).
  void carga();

 protected:
  // Reads the properties the caller set and fills the window.
  virtual void Form_Load() {}
  // Enter pressed anywhere in the window. True swallows the key.
  virtual bool teclaEnter(QWidget* foco);

  void showEvent(QShowEvent* e) override;

  QPushButton* boton(const char* nombre, const QString& texto);
  QLineEdit* caja(const char* nombre, int maximo = 0);
  QLabel* etiqueta(const QString& texto, const char* nombre = nullptr);
  QLabel* logo();
  // The load sequence with the window's size: the screen's height and width
  // divided by the given numbers, centred.
  void dimensiona(double divisorAlto, double divisorAncho);
  // Saves (`guarda` gives the saved row's key); unless the database refused,
  // `lista` shows that row and the window closes.
  void guardaYCierra(Lista* lista, const std::function<qint64()>& guarda);

 private:
  bool cargada_ = false;
};

// Text of a line box or of a box of several lines.
QString textoDe(const QWidget* caja);
void ponTexto(QWidget* caja, const QString& texto);
void soloLectura(QWidget* caja, bool si);
// Whatever is typed into the box turns into capitals, the caret at the end.
void enMayusculas(QLineEdit* caja);

// One box of an edit panel: its control, caption and field.
struct CampoPanel {
  const char* caja;
  QString etiqueta;
  QString campo;
  int maximo = 0;
  bool multilinea = false;
};

// The boxes of an edit panel, filled from a list's current row.
class Campos {
 public:
  Campos(QVector<CampoPanel> definicion, QWidget* padre);

  QWidget* caja(const char* nombre) const;
  QString texto(const char* nombre) const;
  void ponTexto(const char* nombre, const QString& texto);
  // Each box its field of the current row; all emptied when there is none.
  void muestra(const Lista& lista);
  void limpia();
  void soloLectura(bool si);
  // A form of caption and box, in the order of the definition.
  QFormLayout* formulario(QWidget* padre = nullptr) const;
  // Field and typed text of every box.
  Valores valores() const;
  const QVector<CampoPanel>& definicion() const { return def_; }
  // The boxes, in the order of the definition.
  QList<QWidget*> cajas() const { return QList<QWidget*>(cajas_.begin(), cajas_.end()); }

 private:
  QVector<CampoPanel> def_;
  QVector<QWidget*> cajas_;
};

// Messages of the lookup windows.
void Informa(const QString& texto);             // information, program title
void MensajeSimple(const QString& texto);       // no icon
bool PreguntaSinIcono(const QString& texto);    // Yes/No, no icon; true on Yes
// Runs a database action; a refusal of the database is told to the user.
// False when it failed.
bool Intenta(const std::function<void()>& accion);

// Refuses while other rows use the row; otherwise asks the typed
// confirmation under `titulo` and deletes in one transaction. True when the
// row was deleted.
bool EliminaConfirmando(const Catalogo& c, qint64 clave, const QString& titulo,
                        const std::function<void()>& antes = {});

// Handing a pick back into the caller's window, found by its name among the
// open windows (nullptr when it is not open).
namespace entrega {
QWidget* ventana(const QString& nombre);
void texto(QWidget* ventana, const char* control, const QString& texto);
void propiedad(QWidget* ventana, const char* nombre, const QVariant& valor);
}  // namespace entrega

}  // namespace lookup
