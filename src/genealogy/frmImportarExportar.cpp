/*
 * Offers the two directions of the genealogy exchange. Export only opens the frmGCI window, by
 * name. Import takes a path through a series of checks that each stop with a message before any
 * data is changed, then runs the reading and the merge under a progress window, and reports the
 * outcome after the controls and the open animal window are back in order.
 */
#include "genealogy/frmImportarExportar.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Intercambio.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

using namespace genealogy;

frmImportarExportar::frmImportarExportar(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmImportarExportar"));
  setAttribute(Qt::WA_DeleteOnClose);
  cmdImportar = ui::Boton("cmdImportar", QStringLiteral("Importar"));
  cmdExportar = ui::Boton("cmdExportar", QStringLiteral("Exportar"));
  btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  for (QPushButton* b : {cmdImportar, cmdExportar}) b->setMinimumHeight(48);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdImportar);
  botones->addWidget(cmdExportar);
  botones->addStretch(1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(imgLogo);
  pie->addStretch(1);
  pie->addWidget(btnSalir);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  cuerpo->addStretch(1);
  cuerpo->addLayout(pie);
  connect(cmdImportar, &QPushButton::clicked, this, &frmImportarExportar::cmdImportar_Click);
  connect(cmdExportar, &QPushButton::clicked, this, &frmImportarExportar::cmdExportar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmImportarExportar::cmdExportar_Click() { forms::abreModal(QStringLiteral("frmGCI"), cmdExportar->text()); }

// Only asks for the path, and a cancelled dialog ends it without a message. The work is in
// ImportaArchivoGenealogia, which can also be called with a known path.
void frmImportarExportar::cmdImportar_Click() {
  const QString ruta = dlg::dialogos().abrirArchivo(QStringLiteral("Carpeta para la Datos"), archivos::carpetaParaAbrir(),
                                                     guardado::filtroQt(QStringLiteral(
                                                         "Restaurar Ferrumba Genealogia|*.imp")));
  if (ruta.isEmpty()) return;
  ImportaArchivoGenealogia(ruta);
}

void frmImportarExportar::ImportaArchivoGenealogia(const QString& ruta) {
  // isFile is false for a folder as well as for a missing path, so both get this message.
  if (!QFileInfo(ruta).isFile()) {
    core::MuestraInformacion(QStringLiteral("El archivo solicitado no existe."));
    return;
  }
  // The live database, the template or another file of the program is no
  // file received from another breeder.
  if (!guardado::destinoProhibido(ruta).isEmpty()) {
    core::MuestraError(QStringLiteral("\"%1\" es un archivo del propio programa, no un archivo de intercambio "
                                      "recibido de otro ganadero. No se ha importado nada.")
                           .arg(QDir::toNativeSeparators(ruta)));
    return;
  }
  // The answer is the text of the problem, empty when the file can be imported; the sentence added
  // to it holds because nothing has been written yet.
  const QString problema = CompruebaArchivoGenealogia(ruta);
  if (!problema.isEmpty()) {
    core::MuestraError(problema + QStringLiteral(" No se ha importado nada."));
    return;
  }
  // Path and herd are copied before the run, so the whole import uses one pair of values even if
  // the globals change meanwhile.
  const QString rutaDatos = g::rutaBaseDatos;
  const qint32 ganaderia = g::idGanaderia;
  btnSalir->setEnabled(false);
  bool completa = false;
  QString error;
  QStringList avisos;
  try {
    completa = ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("Procesando cambios..."),
                                      [&](ui::Avance& a) {
                                        // The exchange file is read completely into memory before
                                        // the live database is opened for the merge, so a file
                                        // that fails to read stops the import before the merge
                                        // starts.
                                        const ArchivoGenealogia archivo = ArchivoGenealogia::lee(ruta);
                                        avisos = ImportaGenealogia(db::Database::en(rutaDatos), archivo,
                                                                   ganaderia, &a)
                                                     .avisos;
                                      },
                                      this);
  } catch (const db::Error& e) {
    // Only kept here: the message waits until the button works again and the animal window has
    // been refreshed.
    error = e.mensaje();
  }
  btnSalir->setEnabled(true);
  // Runs after each outcome, not just success. If that window is not open the cast gives null and
  // the refresh is skipped.
  if (auto* card = qobject_cast<frmFichas*>(forms::busca(QStringLiteral("frmFichas")))) card->FiltraFichas();
  // The error is tested first because an exception leaves completa false too; in the other order a
  // failure would be announced as a cancelled import.
  if (!error.isEmpty()) {
    core::MuestraError(QStringLiteral("No se ha podido importar el archivo: ") + error +
                       QStringLiteral(" No se ha cambiado nada."));
  } else if (!completa) {
    dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("Importación anulada"), dlg::Botones::Aceptar,
                             dlg::Icono::Critico});
  } else {
    QString texto = QStringLiteral("Importación de los datos realizada correctamente");
    if (!avisos.isEmpty()) {
      // The first lines in the box; the count of the rest.
      constexpr int kLineas = 25;
      // With 30 warnings the box lists 25 and ends with "... y 5 más."; with 25 or fewer mid
      // returns them all and no closing line is added.
      texto += QStringLiteral("\n\nEstos ejemplares se han importado con datos corregidos o sin enlazar con su "
                              "padre o su madre:\n") +
               avisos.mid(0, kLineas).join(QLatin1Char('\n'));
      if (avisos.size() > kLineas) texto += QStringLiteral("\n... y %1 más.").arg(avisos.size() - kLineas);
    }
    core::MuestraInformacion(texto);
  }
}
