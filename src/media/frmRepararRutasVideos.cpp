/*
 * Lists the media whose stored folder does not exist and lets the user assign a new folder to one
 * of them at a time. Loading checks the folders in one batch and keeps each medium's id in its
 * list item. Selecting an item enables the path controls, which are filled by typing or through
 * the drive and folder pickers, and the change button hands the id and the text to
 * media::ReparaMedio. A repaired item leaves the list and the controls are disabled again until
 * another one is chosen.
 */
#include "media/frmRepararRutasVideos.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "platform/Dialogos.h"
#include "platform/Volumenes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using ui::Etiqueta;

frmRepararRutasVideos::frmRepararRutasVideos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmRepararRutasVideos"));
  setAttribute(Qt::WA_DeleteOnClose);
  lstRutasMal = new QListWidget(this);
  lstRutasMal->setObjectName(QStringLiteral("lstRutasMal"));
  lblRutaSeleccionada = Etiqueta("lblRutaSeleccionada", QStringLiteral("Cambiar Ruta Seleccionada a:"), this);
  txtRutaSeleccionada = ui::Caja("txtRutaSeleccionada", 255, this);
  cmdExaminar = ui::Boton("cmdExaminar", QStringLiteral("Examinar..."), this);
  UnidadSeleccionada = new media::ListaUnidades("UnidadSeleccionada", this);
  SeleccionaDir = new media::ListaCarpetas("SeleccionaDir", this);
  UnidadSeleccionada->hide();
  SeleccionaDir->hide();
  cmdCambiarRutas = ui::Boton("cmdCambiarRutas", QStringLiteral("Cambiar Rutas"), this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  auto* nota = Etiqueta("Label3",
                        QStringLiteral("NOTA IMPORTANTE: Al pulsar 'Cambiar Rutas se modifican las rutas de TODOS LOS "
                                       "VÍDEOS que tuvieran asignada la ruta anterior automáticamente."),
                        this);
  nota->setWordWrap(true);
  auto* ruta = new QHBoxLayout;
  ruta->addWidget(lblRutaSeleccionada);
  ruta->addWidget(txtRutaSeleccionada, 1);
  ruta->addWidget(cmdExaminar);
  auto* botones = new QHBoxLayout;
  botones->addWidget(nota, 1);
  botones->addWidget(cmdCambiarRutas);
  botones->addWidget(cmdSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(
      Etiqueta("lblTitulo", QStringLiteral("Se han detectado estas rutas de vídeos QUE NO EXISTEN::"), this));
  raiz->addWidget(lstRutasMal, 1);
  raiz->addLayout(ruta);
  raiz->addWidget(UnidadSeleccionada);
  raiz->addWidget(SeleccionaDir, 1);
  raiz->addLayout(botones);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExaminar, &QPushButton::clicked, this, &frmRepararRutasVideos::cmdExaminar_Click);
  connect(cmdCambiarRutas, &QPushButton::clicked, this, &frmRepararRutasVideos::cmdCambiarRutas_Click);
  // Row -1 means that no item is current, which also happens when cmdCambiarRutas_Click resets the
  // row; it must not enable the controls.
  connect(lstRutasMal, &QListWidget::currentRowChanged, this, [this](int f) {
    if (f < 0) return;
    habilita(true);
    txtRutaSeleccionada->clear();
  });
  connect(UnidadSeleccionada, &media::ListaUnidades::cambiada, this, [this](const QString& raiz) {
    // If the folder list cannot move to the chosen drive, the user is told and the path box keeps
    // its previous text.
    if (!SeleccionaDir->fijaRuta(raiz)) {
      dlg::dialogos().mensaje({core::kTitulo,
                               QStringLiteral("Si se trata de una lectora de DVD o CD introduzca un disco a leer, en "
                                              "otro caso haga un scandisk de esta unidad ya que no se puede acceder a "
                                              "ella."),
                               dlg::Botones::Aceptar, dlg::Icono::Informacion});
      return;
    }
    txtRutaSeleccionada->setText(SeleccionaDir->ruta());
  });
  connect(SeleccionaDir, &media::ListaCarpetas::cambiada, this,
          [this](const QString& r) { txtRutaSeleccionada->setText(r); });
  ui::SecuenciaCarga(this);
  ui::CentraFormulario(this);
  SeleccionaDir->fijaRuta(QDir::currentPath());
  UnidadSeleccionada->situaEn(SeleccionaDir->ruta());
  habilita(false);
  carga();
}

// Switches the controls that act on the selected medium together, so they are usable only while a
// row is chosen.
void frmRepararRutasVideos::habilita(bool si) {
  for (QWidget* w : std::initializer_list<QWidget*>{lblRutaSeleccionada, txtRutaSeleccionada, cmdExaminar,
                                                    cmdCambiarRutas})
    w->setEnabled(si);
}

void frmRepararRutasVideos::carga() {
  lstRutasMal->clear();
  try {
    // This runs before the query so that the snapshot already includes whatever it changes in the
    // media table.
    media::ActualizaRutasMedios();
    const db::Snapshot m = core::bd().snapshot(
        QStringLiteral("SELECT A_MEDIO, TITULO, nserie, RUTADIRECTORIO FROM T_MEDIOS ORDER BY A_MEDIO"));
    // rutas, hay and the snapshot rows share one index, so empty paths are added too and are only
    // skipped later. With paths "D:\a", "" and "E:\b", where only the first exists, just the third
    // medium is listed: the second has no folder that could be missing.
    QStringList rutas;
    for (const auto& f : m.filas()) rutas << core::TextoDeValor(f.value(3));
    const QVector<bool> hay = vol::ExistenConEspera(rutas);
    for (int i = 0; i < rutas.size(); ++i) {
      if (rutas[i].isEmpty() || hay[i]) continue;
      const auto& f = m.filas()[i];
      auto* item = new QListWidgetItem(
          core::TextoDeValor(f.value(1)) + QLatin1Char('(') + rutas[i] + QLatin1Char(')'), lstRutasMal);
      // The id of the medium goes into the item because the visible text holds only title and
      // path; cmdCambiarRutas_Click reads it back from here.
      item->setData(Qt::UserRole, f.value(0));
    }
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

void frmRepararRutasVideos::cmdExaminar_Click() {
  // isHidden looks at the picker's own hide flag, so one button can toggle both pickers and its
  // caption: the first click shows them and offers "Aceptar", the next hides them again. The path
  // box follows the pickers by itself, so "Aceptar" has nothing to copy.
  const bool mostrar = SeleccionaDir->isHidden();
  UnidadSeleccionada->setVisible(mostrar);
  SeleccionaDir->setVisible(mostrar);
  cmdExaminar->setText(mostrar ? QStringLiteral("Aceptar") : QStringLiteral("Examinar..."));
}

void frmRepararRutasVideos::cmdCambiarRutas_Click() {
  QListWidgetItem* item = lstRutasMal->currentItem();
  if (!item) return;
  try {
    // Both kinds of failure return early, so the item stays in the list with its typed path and
    // can be tried again.
    media::ReparaMedio(item->data(Qt::UserRole).toLongLong(), txtRutaSeleccionada->text());
  } catch (const media::Error& e) {
    dlg::dialogos().mensaje({core::kTitulo, e.texto(), dlg::Botones::Aceptar, dlg::Icono::Critico});
    return;
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // takeItem hands the item over to the caller, which has to delete it. Removing the current item
  // can make a neighbour current, and that fires the row handler and enables the controls; hence
  // the row is reset and habilita(false) comes last.
  delete lstRutasMal->takeItem(lstRutasMal->row(item));
  lstRutasMal->setCurrentRow(-1);
  lstRutasMal->clearSelection();
  habilita(false);
}
