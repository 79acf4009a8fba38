/*
 * Shows message boxes, text prompts and file pickers with Qt and turns each result into a plain
 * value. Callers share one implementation, created as the Qt one on first use and replaceable at
 * run time. A message box is built from its description, gets its default button from a rule kept
 * in a separate function, and answers by the role of the button clicked. The open and save pickers
 * also pass the chosen path on to the file helpers.
 */
#include "platform/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Archivos.h"

namespace dlg {

namespace {
std::unique_ptr<Dialogos>& instalado() {
  static std::unique_ptr<Dialogos> d;
  return d;
}
QWidget* padre() { return QApplication::activeWindow(); }
}  // namespace

// The null test runs on each call, so after instala(nullptr) the next use creates the Qt
// implementation again. The reference is valid until the next instala, which destroys the object
// behind it.
Dialogos& dialogos() {
  auto& d = instalado();
  if (!d) d = std::make_unique<DialogosQt>();
  return *d;
}

void instala(std::unique_ptr<Dialogos> d) { instalado() = std::move(d); }

// Answers only with a button the box has; a default that does not fit falls back to Si or Aceptar.
// With SiNo, a requested Cancelar becomes Si; with SiNoCancelar it stays Cancelar.
Respuesta Predeterminada(const Mensaje& m) {
  const auto r = m.predeterminada;
  switch (m.botones) {
    case Botones::Aceptar: return Respuesta::Aceptar;
    case Botones::AceptarCancelar: return r == Respuesta::Cancelar ? Respuesta::Cancelar : Respuesta::Aceptar;
    case Botones::SiNo: return r == Respuesta::No ? Respuesta::No : Respuesta::Si;
    case Botones::SiNoCancelar:
      return r == Respuesta::No || r == Respuesta::Cancelar ? *r : Respuesta::Si;
  }
  return Respuesta::Aceptar;
}

Respuesta DialogosQt::mensaje(const Mensaje& m) {
  QMessageBox box(padre());
  box.setWindowTitle(m.titulo);
  box.setText(m.texto);
  switch (m.icono) {
    case Icono::Informacion: box.setIcon(QMessageBox::Information); break;
    case Icono::Aviso: box.setIcon(QMessageBox::Warning); break;
    case Icono::Pregunta: box.setIcon(QMessageBox::Question); break;
    case Icono::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icono::Ninguno: box.setIcon(QMessageBox::NoIcon); break;
  }
  QHash<Respuesta, QPushButton*> botones;
  const auto pon = [&](Respuesta r, const QString& texto, QMessageBox::ButtonRole papel) {
    botones.insert(r, box.addButton(texto, papel));
  };
  switch (m.botones) {
    case Botones::Aceptar:
      pon(Respuesta::Aceptar, QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
      break;
    case Botones::AceptarCancelar:
      pon(Respuesta::Aceptar, QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
      pon(Respuesta::Cancelar, QStringLiteral("Cancelar"), QMessageBox::RejectRole);
      break;
    case Botones::SiNo:
    case Botones::SiNoCancelar:
      pon(Respuesta::Si, QStringLiteral("Sí"), QMessageBox::YesRole);
      pon(Respuesta::No, QStringLiteral("No"), QMessageBox::NoRole);
      if (m.botones == Botones::SiNoCancelar)
        pon(Respuesta::Cancelar, QStringLiteral("Cancelar"), QMessageBox::RejectRole);
      break;
  }
  // The lookup finds a button because Predeterminada answers within the set just added.
  box.setDefaultButton(botones.value(Predeterminada(m)));
  box.exec();
  switch (box.buttonRole(box.clickedButton())) {
    case QMessageBox::YesRole: return Respuesta::Si;
    case QMessageBox::NoRole: return Respuesta::No;
    case QMessageBox::AcceptRole: return Respuesta::Aceptar;
    // Reached for the Cancelar button, or when no button was clicked. A box with Aceptar alone has
    // nothing to refuse, so it gives Aceptar. In a SiNo box Qt treats the lone NoRole button as
    // the Escape button, so Escape gives No above.
    default: return m.botones == Botones::Aceptar ? Respuesta::Aceptar : Respuesta::Cancelar;
  }
}

std::optional<QString> DialogosQt::entrada(const QString& titulo, const QString& texto, const QString& inicial) {
  QInputDialog d(padre());
  d.setWindowTitle(titulo);
  d.setLabelText(texto);
  d.setTextValue(inicial);
  d.setOkButtonText(QStringLiteral("Aceptar"));
  d.setCancelButtonText(QStringLiteral("Cancelar"));
  // An accepted empty text comes back as "", distinct from the nullopt of a cancel.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

QString DialogosQt::abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) {
  const QString ruta =
      QFileDialog::getOpenFileName(padre(), titulo, carpeta.isEmpty() ? archivos::carpetaParaAbrir() : carpeta, filtro);
  // Runs after a cancel too, with an empty path.
  archivos::anotaCarpetaUsada(ruta);
  return ruta;
}

QString DialogosQt::guardarArchivo(const QString& titulo, const QString& ruta, const QString& filtro) {
  // The caller asks before replacing a file (guardado::pideRuta). The
  // dialog never opens among the program's own files.
  const QString elegida = QFileDialog::getSaveFileName(padre(), titulo, archivos::propuestaParaGuardar(ruta), filtro,
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
  archivos::anotaCarpetaUsada(elegida);
  return elegida;
}

QString DialogosQt::elegirCarpeta(const QString& titulo, const QString& carpeta) {
  return QFileDialog::getExistingDirectory(padre(), titulo, carpeta);
}

}  // namespace dlg
