/*
 * Runs the load and activation hooks of a sanitary window in a fixed order: the first show event
 * calls carga(), which runs Form_Load once, then shows the dialog and calls Form_Activate. Windows
 * opened through modal() or abre() bring control back here, and the activation runs again so that
 * a list can refresh.
 */
#include "sanitary/VentanaSanitaria.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace sanitary {

VentanaSanitaria::VentanaSanitaria(const char* nombre, QWidget* padre) : QDialog(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void VentanaSanitaria::previsualizaTeclas() {
  // A repeated call installs no second key filter.
  if (ui::TienePreviaTeclas(this)) return;
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget*) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && teclaEnter();
  });
}

void VentanaSanitaria::carga() {
  if (cargada_) return;
  // Set before Form_Load, so a nested carga() or a show event during the load does not run it
  // twice.
  cargada_ = true;
  // A caption the opener set before showing stays.
  if (secuencia_) ui::SecuenciaCarga(this);
  else if (windowTitle().isEmpty()) setWindowTitle(g::tituloAplicacion);
  Form_Load();
}

void VentanaSanitaria::showEvent(QShowEvent* e) {
  // Read before carga(), which sets cargada_.
  const bool primera = !cargada_;
  carga();
  QDialog::showEvent(e);
  if (primera) Form_Activate();
}

int VentanaSanitaria::modal(QWidget* w) {
  const int r = forms::muestraModal(w);
  // Skipped when this window was hidden or closed while the other one was open.
  if (isVisible()) Form_Activate();
  return r;
}

int VentanaSanitaria::abre(const QString& nombre, const QString& opcion, const std::function<void(QWidget*)>& prepara) {
  QWidget* w = forms::crea(nombre);
  if (!w) {
    forms::noDisponible(opcion);
    return -1;
  }
  // Runs before the window is shown, so a sanitary window finds its properties set when Form_Load
  // runs.
  if (prepara) prepara(w);
  return modal(w);
}

QPushButton* VentanaSanitaria::boton(const char* nombre, const QString& texto) { return ui::Boton(nombre, texto, this); }

QLabel* VentanaSanitaria::etiqueta(const QString& texto, const char* nombre) {
  auto* l = new QLabel(texto, this);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

QLabel* VentanaSanitaria::rotulo(const QString& texto, const char* nombre) {
  auto* l = etiqueta(texto, nombre);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  l->setFont(f);
  return l;
}

bool VentanaSanitaria::saltaRecarga() {
  if (!buscando_) return false;
  buscando_ = false;
  return true;
}

bool PreguntaInfo(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

}  // namespace sanitary
