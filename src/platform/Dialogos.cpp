#include "platform/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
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

Dialogos& dialogos() {
  auto& d = instalado();
  if (!d) d = std::make_unique<DialogosQt>();
  return *d;
}

void instala(std::unique_ptr<Dialogos> d) { instalado() = std::move(d); }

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
  switch (m.botones) {
    case Botones::Aceptar:
      box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
      break;
    case Botones::AceptarCancelar:
      box.setDefaultButton(box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole));
      box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
      break;
    case Botones::SiNo:
    case Botones::SiNoCancelar: {
      auto* si = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
      auto* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
      QPushButton* cancelar = nullptr;
      if (m.botones == Botones::SiNoCancelar)
        cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
      box.setDefaultButton(si);
      if (m.predeterminada == Respuesta::No) box.setDefaultButton(no);
      if (m.predeterminada == Respuesta::Cancelar && cancelar) box.setDefaultButton(cancelar);
      break;
    }
  }
  box.exec();
  switch (box.buttonRole(box.clickedButton())) {
    case QMessageBox::YesRole: return Respuesta::Si;
    case QMessageBox::NoRole: return Respuesta::No;
    case QMessageBox::AcceptRole: return Respuesta::Aceptar;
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
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

QString DialogosQt::abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) {
  const QString ruta =
      QFileDialog::getOpenFileName(padre(), titulo, carpeta.isEmpty() ? archivos::carpetaParaAbrir() : carpeta, filtro);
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
