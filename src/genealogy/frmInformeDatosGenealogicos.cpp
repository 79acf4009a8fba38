/*
 * Shows the genealogical data report and lets the user print it or store its definition. Callers
 * fill the shared set from propiedades(), then call carga(), which copies it to p_ and builds the
 * document from that copy. Saving afterwards uses p_ too, so it describes the report on screen
 * even if another window has changed the shared set.
 */
#include "genealogy/frmInformeDatosGenealogicos.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/frmGuardarInformeGenealogicos.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"
#include "ui/InformeEnLote.h"

using namespace genealogy::datosgen;

frmInformeDatosGenealogicos::frmInformeDatosGenealogicos(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeDatosGenealogicos"));
  auto* Command1 = ui::Boton("Command1", QStringLiteral("Impresora"));
  auto* cmdGuardar = ui::Boton("cmdGuardar", QStringLiteral("&Guardar"));
  for (QPushButton* b : {Command1, cmdGuardar}) ui::BotonDeBarra(b);
  barra()->addWidget(Command1);
  barra()->addWidget(cmdGuardar);
  connect(Command1, &QPushButton::clicked, this, &frmInformeDatosGenealogicos::Command1_Click);
  connect(cmdGuardar, &QPushButton::clicked, this, &frmInformeDatosGenealogicos::cmdGuardar_Click);
}

ParametrosDatosGen& frmInformeDatosGenealogicos::propiedades() {
  // One set for the whole program, made on first use; values stay until someone overwrites them.
  static ParametrosDatosGen p;
  return p;
}

bool frmInformeDatosGenealogicos::carga() {
  p_ = propiedades();
  ParametrosDatosGen& p = p_;
  const QString ruta = g::rutaBaseDatos;
  // A sibling of the database: /fincas/base.db gives /fincas/DivHie.
  const QString divisas = QFileInfo(ruta).absolutePath() + QStringLiteral("/DivHie");
  QStringList desconocidos;
  QString errorOrden;
  std::optional<informe::Documento> doc;
  try {
    doc = ui::preparaDocumento(
        QStringLiteral("Informe Datos Genealógicos"),
        [&] {
          const DatosInformeGen datos = leeDatosGen(db::Database::en(ruta), p);
          desconocidos = datos.desconocidos;
          errorOrden = datos.errorOrden;
          return documentoDatosGen(p, datos, divisas);
        },
        this);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido preparar el informe: ") + e.mensaje());
    return false;
  }
  if (!doc) return false;
  // Of the working copy, only this flag goes back to the shared set here.
  propiedades().caracteristicas = p.caracteristicas;
  if (!errorOrden.isEmpty()) core::MuestraAviso(errorOrden);
  if (!desconocidos.isEmpty())
    core::MuestraAviso(QStringLiteral("El informe tiene columnas que el programa no conoce y se muestran vacías: ") +
                       desconocidos.join(QStringLiteral(", ")));
  muestra(std::move(*doc));
  zoom(100);
  return true;
}

void frmInformeDatosGenealogicos::Command1_Click() { imprime(); }

void frmInformeDatosGenealogicos::cmdGuardar_Click() {
  auto* f = new frmGuardarInformeGenealogicos(this);
  f->idInforme = p_.idInforme;
  f->orden = p_.orden;
  f->Cuartilla = p_.cuartilla;
  f->Vertical = p_.vertical;
  f->Siete = p_.tam == 0.15;
  f->Puntuaciones = p_.puntuaciones;
  f->OrdenPuntuaciones = p_.ordenPuntuaciones;
  f->carga();
  // Set after carga(), so the name the report already has wins over whatever carga() put there.
  if (!p_.nombreInforme.isEmpty()) f->txtNombre->setText(p_.nombreInforme);
  // The id is read after the dialog closes, so the dialog must not delete itself; the delete below
  // frees it on both outcomes.
  f->setAttribute(Qt::WA_DeleteOnClose, false);
  if (forms::muestraModal(f) == QDialog::Accepted) {
    // Saving again from here overwrites the definition just stored.
    p_.idInforme = f->idInforme;
    propiedades().idInforme = f->idInforme;
  }
  delete f;
}
