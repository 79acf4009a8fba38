#pragma once
// Every message box, question, input box and file or folder picker of the
// program goes through this interface. The program installs the Qt one;
// tests install a scripted one that records each call and answers from a
// queue.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace dlg {

enum class Icono { Ninguno, Informacion, Aviso, Pregunta, Critico };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

struct Mensaje {
  QString titulo;
  QString texto;
  Botones botones = Botones::Aceptar;
  Icono icono = Icono::Ninguno;
  // The button Enter presses; none given: Aceptar, or Sí in a question.
  std::optional<Respuesta> predeterminada = {};
};

// The answer of the button Enter presses in the box.
Respuesta Predeterminada(const Mensaje& m);

class Dialogos {
 public:
  virtual ~Dialogos() = default;
  virtual Respuesta mensaje(const Mensaje& m) = 0;
  // Input box: the typed text, or nothing when cancelled.
  virtual std::optional<QString> entrada(const QString& titulo, const QString& texto,
                                         const QString& inicial = {}) = 0;
  // Pickers give "" when cancelled. filtro: "Imágenes (*.bmp *.gif)".
  virtual QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) = 0;
  // The save picker does not ask about an existing file: guardado::pideRuta does.
  virtual QString guardarArchivo(const QString& titulo, const QString& ruta, const QString& filtro) = 0;
  virtual QString elegirCarpeta(const QString& titulo, const QString& carpeta) = 0;
};

// The installed implementation (the Qt one unless a test installed another).
Dialogos& dialogos();
void instala(std::unique_ptr<Dialogos> d);

class DialogosQt : public Dialogos {
 public:
  Respuesta mensaje(const Mensaje& m) override;
  std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& inicial) override;
  QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
  QString guardarArchivo(const QString& titulo, const QString& ruta, const QString& filtro) override;
  QString elegirCarpeta(const QString& titulo, const QString& carpeta) override;
};

}  // namespace dlg
