/*
 * Records one video file of an animal in two steps: a medium is picked in the grid, then a file
 * from that medium's folder. The opener's properties are read at the first show, which loads the
 * media and, when editing, puts the stored video on screen. A change of row in the grid calls
 * CargaArchivosMedio, so the file list follows the chosen medium. The current row of the grid is
 * the only record of which medium is chosen; hayMedio must be true before campoMedio is used.
 * Adding, editing or deleting a medium ends in CargaMedios, which selects the first row again.
 */
#include "media/frmAnadirVideo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Volumenes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using media::Modelo;
using ui::Etiqueta;

frmAnadirVideo::frmAnadirVideo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAnadirVideo"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* frPaso1 = new QGroupBox(QStringLiteral("Paso 1"), this);
  frPaso1->setObjectName(QStringLiteral("frPaso1"));
  gridApartadoCalificaciones = media::Grid("gridApartadoCalificaciones",
                                           {{QStringLiteral("Titulo"), QStringLiteral("Titulo")},
                                            {QStringLiteral("Descripcion"), QStringLiteral("Descripcion")}},
                                           frPaso1);
  auto* cmdAlta = ui::Boton("cmdAlta", QStringLiteral("Alta"), frPaso1);
  auto* cmdBaja = ui::Boton("cmdBaja", QStringLiteral("Baja"), frPaso1);
  auto* cmdEditar = ui::Boton("cmdEditar", QStringLiteral("Editar"), frPaso1);
  auto* p1 = new QVBoxLayout(frPaso1);
  auto* aviso = Etiqueta(
      "Label5",
      QStringLiteral("Debe de seleccionar una fuente (Disco duros,DVD,CD,...) de la que obtener el video"), frPaso1);
  aviso->setWordWrap(true);
  p1->addWidget(aviso);
  p1->addWidget(gridApartadoCalificaciones, 1);
  auto* bm = new QHBoxLayout;
  bm->addWidget(cmdAlta);
  bm->addWidget(cmdBaja);
  bm->addWidget(cmdEditar);
  p1->addLayout(bm);

  frPaso2 = new QGroupBox(QStringLiteral("Paso 2"), this);
  frPaso2->setObjectName(QStringLiteral("frPaso2"));
  // The second step stays disabled until CargaMedios has found at least one medium to take files
  // from.
  frPaso2->setEnabled(false);
  File1 = new media::ListaArchivos("File1", frPaso2);
  // This pattern holds only until a medium is shown: CargaArchivosMedio replaces it with one built
  // from the animal's code.
  File1->fijaPatron(QStringLiteral("*.mpg;*.avi;*.asf;*.wmv"));
  txtTitulo = ui::Caja("txtTitulo", 100, frPaso2);
  txtDescripcion = ui::Caja("txtDescripcion", 0, frPaso2);
  auto* cmdAnadir = ui::Boton("cmdAnadir", QStringLiteral("Añadir"), frPaso2);
  auto* p2 = new QVBoxLayout(frPaso2);
  p2->addWidget(Etiqueta("Label1", QStringLiteral("Selecciona Video"), frPaso2));
  p2->addWidget(File1, 1);
  p2->addWidget(Etiqueta("Label2", QStringLiteral("Datos del Video"), frPaso2));
  p2->addWidget(Etiqueta("Label3", QStringLiteral("Titulo"), frPaso2));
  p2->addWidget(txtTitulo);
  p2->addWidget(Etiqueta("Label4", QStringLiteral("Descripcion"), frPaso2));
  p2->addWidget(txtDescripcion);
  p2->addWidget(cmdAnadir, 0, Qt::AlignRight);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);
  auto* pasos = new QHBoxLayout;
  pasos->addWidget(frPaso1, 1);
  pasos->addWidget(frPaso2, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(pasos, 1);

  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAlta, &QPushButton::clicked, this, &frmAnadirVideo::cmdAlta_Click);
  connect(cmdBaja, &QPushButton::clicked, this, &frmAnadirVideo::cmdBaja_Click);
  connect(cmdEditar, &QPushButton::clicked, this, &frmAnadirVideo::cmdEditar_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &frmAnadirVideo::cmdAnadir_Click);
  // The grid must already have its model here, because the connection is made to the selection
  // model that belongs to it.
  connect(gridApartadoCalificaciones->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmAnadirVideo::CargaArchivosMedio);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmAnadirVideo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  // The media have to be in the grid before the video's own one can be looked for among its rows.
  CargaMedios();
  if (property("situacion").toString() != QLatin1String("Editar")) return;
  // The video's medium, file, title and description, ready to change.
  const db::Snapshot v = core::bd().snapshot(QStringLiteral("SELECT * FROM T_VIDEOS WHERE A_VIDEO = ?"),
                                             {property("idVideo").toLongLong()});
  if (v.vacio()) return;
  auto* m = Modelo(gridApartadoCalificaciones);
  for (int i = 0; i < m->rowCount(); ++i)
    if (m->valor(i, QStringLiteral("A_MEDIO")) == v.campo("A_MEDIO")) {
      // Selecting the row also loads the files of that medium, through the row change connected in
      // the constructor.
      gridApartadoCalificaciones->selectRow(i);
      break;
    }
  // This has to follow the choice of the medium. The row change gives File1 a new folder and
  // pattern, and the stored name can be found only in the list of its own folder.
  File1->selecciona(core::TextoDeValor(v.campo("NOMBREARCHIVO")));
  txtTitulo->setText(core::TextoDeValor(v.campo("TITULO")));
  txtDescripcion->setText(core::TextoDeValor(v.campo("DESCRIPCION")));
}

void frmAnadirVideo::CargaMedios() {
  // When the query fails, this snapshot is still empty, so the grid is emptied after the message
  // and no old rows stay on screen.
  db::Snapshot s;
  try {
    s = core::bd().snapshot(QStringLiteral("SELECT * FROM T_MEDIOS WHERE HAYRUTA = 1 ORDER BY A_MEDIO"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  Modelo(gridApartadoCalificaciones)->carga(s);
  if (!s.vacio()) {
    media::SeleccionaFila(gridApartadoCalificaciones, 0);
    frPaso2->setEnabled(true);
    // Called directly as well, so that the files are loaded even if selecting the first row raises
    // no row change.
    CargaArchivosMedio();
  }
}

bool frmAnadirVideo::hayMedio() const {
  // With no current row Qt gives an invalid index whose row is -1, and the first test turns that
  // down. The second test guards against a row beyond the end of the model.
  const int f = gridApartadoCalificaciones->currentIndex().row();
  return f >= 0 && f < gridApartadoCalificaciones->model()->rowCount();
}

QVariant frmAnadirVideo::campoMedio(const QString& campo) const {
  // There is no check of the row here; the callers ask hayMedio first.
  return Modelo(gridApartadoCalificaciones)->valor(gridApartadoCalificaciones->currentIndex().row(), campo);
}

void frmAnadirVideo::CargaArchivosMedio() {
  if (!hayMedio()) return;
  const QString ruta = core::TextoDeValor(campoMedio(QStringLiteral("RUTADIRECTORIO")));
  if (ruta.isEmpty()) return;
  // The folder may be on a disc that is not in its drive, so its presence is tested before File1
  // is pointed at it.
  if (!vol::ExisteConEspera(ruta)) {
    core::MuestraInformacion(media::TextoMedioNoDisponible(
        core::TextoDeValor(campoMedio(QStringLiteral("TITULO"))),
        core::TextoDeValor(campoMedio(QStringLiteral("DRIVERTYPE"))),
        QStringLiteral(" no se encuentre en la unidad de CD.")));
    return;
  }
  File1->fijaPatron(property("codgen").toString() + QStringLiteral("V??.*"));
  File1->fijaRuta(ruta);
}

namespace {
QWidget* editorMedio() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirFuente"));
  // The user has been told by the time nullptr is returned, so the callers just give up without a
  // second message.
  if (!w) forms::noDisponible(QStringLiteral("Medios"));
  return w;
}
}  // namespace

void frmAnadirVideo::cmdAlta_Click() {
  QWidget* w = editorMedio();
  if (!w) return;
  // The property must be set before the window is shown, as the editor reads it in its show event
  // and again when accepting.
  w->setProperty("situacion", QStringLiteral("Alta"));
  forms::muestraModal(w);
  // The media are read again whether the editor was accepted or cancelled; its result is not
  // looked at.
  CargaMedios();
}

void frmAnadirVideo::cmdEditar_Click() {
  if (!hayMedio()) return core::MuestraInformacion(QStringLiteral("No hay fuente para editar"));
  QWidget* w = editorMedio();
  if (!w) return;
  w->setProperty("situacion", QStringLiteral("Editar"));
  // The key is taken from the current row before the editor opens, because the reload afterwards
  // moves the selection.
  w->setProperty("idMedio", campoMedio(QStringLiteral("A_MEDIO")));
  forms::muestraModal(w);
  CargaMedios();
}

void frmAnadirVideo::cmdBaja_Click() {
  if (!hayMedio()) return core::MuestraInformacion(QStringLiteral("No hay fuente para borrar"));
  // Shared by both questions below. Any answer other than yes stops the deletion, and nothing has
  // been touched by then.
  auto pregunta = [](const QString& t) {
    return dlg::dialogos().mensaje({core::kTitulo, t, dlg::Botones::SiNo, dlg::Icono::Ninguno}) ==
           dlg::Respuesta::Si;
  };
  if (!pregunta(QStringLiteral("¿Esta seguro que desea eliminar ") +
                core::TextoDeValor(campoMedio(QStringLiteral("TITULO"))) + QStringLiteral(" y todos sus videos?")))
    return;
  if (!pregunta(QStringLiteral("Si continua con este proceso perdera todos los videos dependientes de este "
                               "medio,¿Desea continuar?")))
    return;
  try {
    media::BorraMedio(campoMedio(QStringLiteral("A_MEDIO")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // The reload follows a failed deletion too, so the grid shows what the database holds.
  CargaMedios();
}

void frmAnadirVideo::cmdAnadir_Click() {
  const QString archivo = File1->seleccionado();
  // With no file chosen the button does nothing and shows no message; a missing medium is
  // explained to the user below.
  if (archivo.isEmpty()) return;
  if (!hayMedio()) {
    core::MuestraInformacion(QStringLiteral("Asegúrese de tener al menos un medio y de que este esta seleccionado."));
    return;
  }
  media::Video v;
  v.idFicha = property("ficha").toInt();
  // Medium and file belong together: the name is stored without being joined to the folder, which
  // is found through the medium's row.
  v.idMedio = campoMedio(QStringLiteral("A_MEDIO")).toLongLong();
  v.nombreArchivo = archivo;
  v.titulo = txtTitulo->text();
  v.descripcion = txtDescripcion->text();
  try {
    if (property("situacion").toString() == QLatin1String("Anadir"))
      media::AnadeVideo(v);
    else if (property("situacion").toString() == QLatin1String("Editar"))
      media::EditaVideo(property("idVideo").toLongLong(), v);
  } catch (const media::Error& e) {
    // Both kinds of error return before accept(), so the dialog stays open with its data. An error
    // from media carries a text ready to show, while a database error is shown as its code and
    // message with a comma between.
    return core::MuestraInformacion(e.texto());
  } catch (const db::Error& e) {
    return core::MuestraInformacion(QStringLiteral("%1, %2").arg(e.codigo()).arg(e.mensaje()));
  }
  accept();
}

void frmAnadirVideo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    cmdAlta_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}
