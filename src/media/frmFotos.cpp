/*
 * Browses the animals of a ranch and their photos, three to a page, and starts the adding,
 * editing, deleting and enlarging of photos. Choosing an animal runs leeFotos, which fills the
 * photo list, and then CargaFotos, which fills the panels. Both halves share cursor, a row of the
 * photo list: CargaFotos starts at it and leaves it just after the last photo shown, while a click
 * in the list moves it. idFotoPanel ties each panel to its photo's key for the default mark. After
 * a child window closes, Form_Activate decides whether the photos are read again or the page is
 * kept.
 */
#include "media/frmFotos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/MarcoFoto.h"
#include "media/Medios.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using media::Modelo;
using ui::Etiqueta;

frmFotos::frmFotos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFotos"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  optNombre = new QRadioButton(QStringLiteral("Nombre"), this);
  optNombre->setObjectName(QStringLiteral("optNombre"));
  optNombre->setChecked(true);
  optNumero = new QRadioButton(QStringLiteral("Sexo+Numero"), this);
  optNumero->setObjectName(QStringLiteral("optNumero"));
  txtSexo = ui::Caja("txtSexo", 1, this);
  txtSexo->setMaximumWidth(40);
  txtSexo->hide();
  txtBusca = ui::Caja("txtBusca", 30, this);
  auto* cmdOkBusca = ui::Boton("cmdOkBusca", QStringLiteral("..."), this);
  cmdOkBusca->setFixedWidth(40);
  txtBusca->setMinimumWidth(200);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addSpacing(20);
  arriba->addWidget(Etiqueta("Label1", QStringLiteral("Buscar Por:"), this));
  arriba->addWidget(optNombre);
  arriba->addWidget(optNumero);
  arriba->addWidget(txtSexo);
  arriba->addWidget(txtBusca, 1);
  arriba->addWidget(cmdOkBusca);
  arriba->addStretch(1);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);

  gridFichas = media::Grid("gridFichas", media::ColumnasAnimales(), this);
  gridVideos = media::Grid("gridVideos",
                           {{QStringLiteral("Titulo"), QStringLiteral("Titulo")},
                            {QStringLiteral("Archivo"), QStringLiteral("Archivo")}},
                           this);
  auto* cmdAlta = ui::Boton("cmdAlta", QStringLiteral("Alta"), this);
  auto* cmdEditar = ui::Boton("cmdEditar", QStringLiteral("Editar"), this);
  auto* cmdBaja = ui::Boton("cmdBaja", QStringLiteral("Baja"), this);
  auto* listas = new QGridLayout;
  listas->addWidget(Etiqueta("Label5", QStringLiteral("Ejemplares"), this), 0, 0);
  listas->addWidget(Etiqueta("Label6", QStringLiteral("Fotos Disponibles"), this), 0, 1);
  listas->addWidget(gridFichas, 1, 0);
  listas->addWidget(gridVideos, 1, 1);
  auto* botonesFotos = new QVBoxLayout;
  botonesFotos->addWidget(cmdAlta);
  botonesFotos->addWidget(cmdEditar);
  botonesFotos->addWidget(cmdBaja);
  botonesFotos->addStretch(1);
  listas->addLayout(botonesFotos, 1, 2);
  listas->setColumnStretch(0, 3);
  listas->setColumnStretch(1, 2);

  auto* paneles = new QHBoxLayout;
  const char* marcos[3] = {"Frame2", "Frame3", "Frame4"};
  const char* casillas[3] = {"chkFoto1", "chkFoto2", "chkFoto3"};
  const char* ver[3] = {"cmdvd1Panatalla", "cmdvd2Panatalla", "cmdvd3Panatalla"};
  for (int i = 0; i < 3; ++i) {
    panel[i] = new media::MarcoFoto(marcos[i], this);
    // The picture widget carries its panel number, from 0 to 2, as a property.
    panel[i]->imagen()->setProperty("Index", i);
    lblNoDisponible[i] = new QLabel(QStringLiteral("Fotografía no disponible"), panel[i]);
    lblNoDisponible[i]->setObjectName(QStringLiteral("lblNoDisponible%1").arg(i + 1));
    lblNoDisponible[i]->setAlignment(Qt::AlignCenter);
    lblNoDisponible[i]->setWordWrap(true);
    // Hidden at first; CargaFotos shows it when the file is missing or cannot be displayed.
    lblNoDisponible[i]->hide();
    (new QVBoxLayout(panel[i]))->addWidget(lblNoDisponible[i]);
    chkFoto[i] = new QCheckBox(QStringLiteral("Foto Predeterminada"), this);
    chkFoto[i]->setObjectName(QString::fromLatin1(casillas[i]));
    auto* v = ui::Boton(ver[i], QStringLiteral("Ver"), this);
    auto* columna = new QVBoxLayout;
    columna->addWidget(panel[i], 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(chkFoto[i]);
    pie->addStretch(1);
    pie->addWidget(v);
    columna->addLayout(pie);
    paneles->addLayout(columna, 1);
    // The panel number is captured by value, since the loop variable is gone by the time a click
    // arrives. The signal clicked is raised by the user and not by setChecked, so CargaFotos can
    // tick and untick the boxes without writing to the database.
    connect(chkFoto[i], &QCheckBox::clicked, this, [this, i](bool m) { chkFoto_Click(i, m); });
    connect(v, &QPushButton::clicked, this, [this, i] { cmdVer_Click(i); });
  }
  auto* cmdAnterior = ui::Boton("cmdAnterior", QStringLiteral("Anterior"), this);
  auto* cmdSiguiente = ui::Boton("cmdSiguiente", QStringLiteral("Siguiente"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(cmdAnterior);
  abajo->addWidget(cmdSiguiente);
  abajo->addStretch(1);
  abajo->addWidget(cmdAceptar);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(listas, 2);
  raiz->addLayout(paneles, 3);
  raiz->addLayout(abajo);

  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdAlta, &QPushButton::clicked, this, &frmFotos::cmdAlta_Click);
  connect(cmdEditar, &QPushButton::clicked, this, &frmFotos::cmdEditar_Click);
  connect(cmdBaja, &QPushButton::clicked, this, &frmFotos::cmdBaja_Click);
  connect(cmdSiguiente, &QPushButton::clicked, this, &frmFotos::cmdSiguiente_Click);
  connect(cmdAnterior, &QPushButton::clicked, this, &frmFotos::RetrocedePagina);
  connect(cmdOkBusca, &QPushButton::clicked, this, &frmFotos::cmdOkBusca_Click);
  connect(txtBusca, &QLineEdit::returnPressed, this, &frmFotos::cmdOkBusca_Click);
  connect(optNombre, &QRadioButton::clicked, this, [this] { txtSexo->hide(); });
  connect(optNumero, &QRadioButton::clicked, this, [this] { txtSexo->show(); });
  // Typing m turns the box into M and moves the focus on to the number; h does the same as H. The
  // signal textEdited is not raised by setText, so the correction does not call this again.
  connect(txtSexo, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) txtSexo->setText(t.toUpper());
    if (txtSexo->text() == QLatin1String("M") || txtSexo->text() == QLatin1String("H")) txtBusca->setFocus();
  });
  connect(gridFichas->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { alCambiarAnimal(); });
  // An invalid index, as when the list has no current row, leaves cursor as it was. That matters
  // after the last page, when cursor equals the number of photos and there is no such row to
  // select.
  connect(gridVideos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) { cursor = i.isValid() ? i.row() : cursor; });
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmFotos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  // The animals must be loaded and one selected before Form_Activate can read that animal's
  // photos.
  Form_Load();
  Form_Activate();
}

void frmFotos::Form_Load() {
  // The comparison in the order yields 1 for the animal asked for and 0 for the rest, so it comes
  // first and is the one selected. With ficha 7 and the keys 3, 7 and 9, the order is 7, 3, 9.
  const qint32 ficha = property("ficha").toInt();
  cargaAnimales(QStringLiteral("A_Ganaderias = ?"), {g::idGanaderia},
                QStringLiteral("(A_FICHAS = %1) DESC, A_FICHAS").arg(ficha));
}

void frmFotos::cargaAnimales(const QString& where, const QVariantList& params, const QString& orden) {
  // The condition and the order are joined into the SQL text, while the values for its question
  // marks travel in params, in the same order. If the query fails, the snapshot stays empty and
  // the grid is cleared with nothing selected.
  db::Snapshot s;
  try {
    s = core::bd().snapshot(media::SelectAnimales() + QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") +
                                orden,
                            params);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  Modelo(gridFichas)->carga(s);
  media::SeleccionaFila(gridFichas, s.vacio() ? -1 : 0);
}

bool frmFotos::hayAnimal() const {
  const int f = gridFichas->currentIndex().row();
  return f >= 0 && f < gridFichas->model()->rowCount();
}

// This follows cursor and not the grid's selection, so it is false for an empty list and also once
// the last page has been shown.
bool frmFotos::hayFoto() const { return cursor >= 0 && cursor < gridVideos->model()->rowCount(); }

void frmFotos::leeFotos() {
  // With no animal selected the snapshot stays empty, which clears the photo list of the previous
  // animal.
  db::Snapshot s;
  if (hayAnimal()) {
    const QVariant id = Modelo(gridFichas)->valor(gridFichas->currentIndex().row(), QStringLiteral("A_FICHAS"));
    s = core::bd().snapshot(QStringLiteral("SELECT * FROM T_FOTOS WHERE A_FICHAS = ? ORDER BY A_FOTOS"), {id});
  }
  Modelo(gridVideos)->carga(s);
  ponCursor(0);
}

void frmFotos::ponCursor(int fila) {
  // Set before the row is selected, so that cursor is right even when the selection raises no row
  // change.
  cursor = fila;
  media::SeleccionaFila(gridVideos, fila);
}

void frmFotos::Form_Activate() {
  const QString estado = property("estado").toString();
  const bool arbol = property("Tag").toString() == QLatin1String("Arbol");
  // The state is used up by reading it: a "Solo" left by the large picture keeps the page once,
  // and the next call reads the photos again.
  setProperty("estado", QString());
  if (arbol) {
    // The tree's animal again, its photos read afresh, from the first page.
    const qint32 ficha = property("ficha").toInt();
    auto* m = Modelo(gridFichas);
    for (int i = 0; i < m->rowCount(); ++i)
      if (m->valor(i, QStringLiteral("A_FICHAS")).toInt() == ficha) {
        media::SeleccionaFila(gridFichas, i);
        break;
      }
    // If the row selected above was already the current one, no row change follows, so the photos
    // are read here in any case.
    leeFotos();
    MuestraPrimeraPagina();
  } else if (estado != QLatin1String("Solo")) {
    // The photos are read again for any state but "Solo", since the editor may have added or
    // changed one.
    leeFotos();
    MuestraPrimeraPagina();
  }
}

void frmFotos::alCambiarAnimal() {
  if (!hayAnimal()) return;
  leeFotos();
  MuestraPrimeraPagina();
}

void frmFotos::LimpiaFotos() {
  for (int i = 0; i < 3; ++i) {
    panel[i]->limpia();
    lblNoDisponible[i]->hide();
  }
}

void frmFotos::MuestraPrimeraPagina() {
  // With an empty list cursor is left alone, and CargaFotos then shows three blank panels.
  if (gridVideos->model()->rowCount() > 0) cursor = 0;
  LimpiaFotos();
  CargaFotos();
}

void frmFotos::CargaFotos() {
  LimpiaFotos();
  for (int i = 0; i < 3; ++i) {
    chkFoto[i]->setChecked(false);
    // The value -1 means that the panel holds no photo to mark; chkFoto_Click tests for it.
    idFotoPanel[i] = -1;
  }
  auto* m = Modelo(gridVideos);
  const int n = m->rowCount();
  bool marca = true;
  if (cursor >= n && n > 0) {
    // Past the last page: round to the first, without the default marks.
    cursor = 0;
    marca = false;
  }
  if (cursor >= 0 && cursor < n) {
    // With 7 photos the pages start at rows 0, 3 and 6. The last one fills a single panel and
    // leaves cursor at 7, so the next call goes round to row 0.
    for (int k = 0; k < 3 && cursor < n; ++k, ++cursor) {
      const QString archivo = core::TextoDeValor(m->valor(cursor, QStringLiteral("archivo")));
      if (!media::ExisteFoto(archivo)) {
        lblNoDisponible[k]->show();
        // A missing file still takes up its panel, because continue moves both counters on. The
        // panel's key stays at -1, so ticking its box stores nothing.
        continue;
      }
      if (!panel[k]->muestra(media::RutaFoto(archivo))) {
        lblNoDisponible[k]->show();
        core::MuestraInformacion(QStringLiteral("%1, %2").arg(panel[k]->codigoError()).arg(panel[k]->error()));
      }
      // The key is kept even when the file exists but could not be displayed, so such a photo can
      // still be marked as the default.
      idFotoPanel[k] = m->valor(cursor, QStringLiteral("A_FOTOS")).toLongLong();
      if (marca && m->valor(cursor, QStringLiteral("predeterminada")).toInt() != 0) chkFoto[k]->setChecked(true);
    }
  }
  // The highlighted row is now the first photo of the next page, if there is one. Editing and
  // deleting act on that row until the user clicks another.
  media::SeleccionaFila(gridVideos, cursor);
}

void frmFotos::cmdSiguiente_Click() {
  LimpiaFotos();
  // Going past the end needs no test here, as CargaFotos goes round to the first page.
  CargaFotos();
}

void frmFotos::RetrocedePagina() {
  if (gridVideos->model()->rowCount() == 0) return;
  // Because cursor stands after the page on screen, one page back means six rows: three for this
  // page and three for the one before. From 6 it goes to 0. After a short last page the pages
  // shift: with 7 photos, cursor goes from 7 to 1 and rows 1 to 3 are shown.
  for (int i = 0; i < 6 && cursor >= 0; ++i) --cursor;
  if (cursor < 0) cursor = 0;
  CargaFotos();
}

void frmFotos::chkFoto_Click(int p, bool) {
  // The three boxes behave as one choice. The others are cleared before the tests below, so this
  // happens even for an empty panel.
  for (int i = 0; i < 3; ++i)
    if (i != p) chkFoto[i]->setChecked(false);
  if (idFotoPanel[p] == -1 || !hayAnimal()) return;
  const qint32 animal =
      Modelo(gridFichas)->valor(gridFichas->currentIndex().row(), QStringLiteral("A_FICHAS")).toInt();
  try {
    media::MarcaPredeterminada(animal, idFotoPanel[p]);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

void frmFotos::cmdBaja_Click() {
  if (!hayFoto()) {
    core::MuestraInformacion(QStringLiteral("No hay fotos para dar de baja"));
    return;
  }
  auto* m = Modelo(gridVideos);
  // The title and the key both come from the cursor row, so the photo named in the question is the
  // one deleted.
  const QString titulo = core::TextoDeValor(m->valor(cursor, QStringLiteral("Titulo")));
  if (dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Esta seguro que desea eliminar ") + titulo + "?",
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  try {
    media::BorraFoto(m->valor(cursor, QStringLiteral("A_FOTOS")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The list is read again and cursor returns to 0, but no page is drawn: the panels stay blank
  // until the user moves on, and "Siguiente" then starts with the first photo.
  leeFotos();
  LimpiaFotos();
  for (int i = 0; i < 3; ++i) {
    // Forgetting the keys keeps a click on a box from marking a photo that has just been deleted.
    idFotoPanel[i] = -1;
    chkFoto[i]->setChecked(false);
  }
}

namespace {
// The editor, or nullptr when it is not available.
QWidget* editor() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirFoto"));
  if (!w) forms::noDisponible(QStringLiteral("Fotografía"));
  return w;
}
}  // namespace

void frmFotos::cmdAlta_Click() {
  if (!hayAnimal()) return;
  QWidget* w = editor();
  if (!w) return;
  const int f = gridFichas->currentIndex().row();
  auto* a = Modelo(gridFichas);
  // The editor takes its data from these properties, so they are all set before it is shown.
  w->setProperty("situacion", QStringLiteral("Anadir"));
  w->setProperty("fichas", a->valor(f, QStringLiteral("A_FICHAS")).toInt());
  w->setProperty("cg", core::TextoDeValor(a->valor(f, QStringLiteral("CG"))));
  w->setProperty("Nombre", core::TextoDeValor(a->valor(f, QStringLiteral("Nombre"))));
  forms::muestraModal(w);
  // Runs once the editor has closed, to bring the new photo into the list.
  Form_Activate();
}

void frmFotos::cmdEditar_Click() {
  if (!hayFoto()) {
    core::MuestraInformacion(QStringLiteral("No hay fotos para editar"));
    return;
  }
  if (!hayAnimal()) return;
  QWidget* w = editor();
  if (!w) return;
  const int f = gridFichas->currentIndex().row();
  auto* a = Modelo(gridFichas);
  auto* m = Modelo(gridVideos);
  w->setProperty("situacion", QStringLiteral("Editar"));
  w->setProperty("fichas", a->valor(f, QStringLiteral("A_FICHAS")).toInt());
  w->setProperty("cg", core::TextoDeValor(a->valor(f, QStringLiteral("CG"))));
  w->setProperty("Nombre", core::TextoDeValor(a->valor(f, QStringLiteral("Nombre"))));
  // The photo comes from the cursor row. The editor is given its title and file name along with
  // the animal's key; the photo's own key is not passed.
  w->setProperty("titulo", core::TextoDeValor(m->valor(cursor, QStringLiteral("titulo"))));
  w->setProperty("Archivo", core::TextoDeValor(m->valor(cursor, QStringLiteral("archivo"))));
  forms::muestraModal(w);
  Form_Activate();
}

void frmFotos::cmdVer_Click(int p) {
  if (!hayAnimal()) return;
  QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
  if (!w) return forms::noDisponible(QStringLiteral("Fotografía"));
  w->setProperty("cg",
                 core::TextoDeValor(Modelo(gridFichas)->valor(gridFichas->currentIndex().row(), QStringLiteral("CG"))));
  // An empty panel still opens the window, without a picture. Otherwise the label is found by its
  // object name, which must stay the same as in the frmFotoSolo constructor, and the picture is
  // read again from its file at full-screen size instead of being enlarged from the panel.
  if (!panel[p]->vacio())
    if (auto* l = w->findChild<QLabel*>(QStringLiteral("fotosolo")))
      l->setPixmap(QPixmap::fromImage(imagen::Imagen(panel[p]->ruta(), imagen::kPantallaCompleta)));
  forms::muestraModal(w);
  // The window has left the state "Solo" on closing, so the page is kept. With the tag "Arbol" the
  // photos are read again all the same, because that case is tested first.
  Form_Activate();
}

void frmFotos::cmdOkBusca_Click() {
  const QString t = txtBusca->text();
  const QString orden = QStringLiteral("guarismo(FechaNacimiento) DESC, A_FICHAS");
  // An empty search goes back to the animals of the current ranch. The two searches below have no
  // ranch condition.
  if (t.isEmpty()) {
    const qint32 ficha = property("ficha").toInt();
    // If an animal was asked for, it only goes ahead of those with the same birth date, sex and
    // number; it need not be the first row.
    cargaAnimales(QStringLiteral("A_Ganaderias = ?"), {g::idGanaderia},
                  ficha > 0 ? QStringLiteral("guarismo(FechaNacimiento), Sexo, val(Numero), (A_FICHAS = %1) DESC")
                                  .arg(ficha)
                            : QStringLiteral("guarismo(FechaNacimiento), Sexo, val(Numero) DESC"));
  } else if (optNombre->isChecked()) {
    // Finds names that begin with the text. The typed text is escaped so that a percent sign in it
    // stands for itself, and the one added at the end is the only wildcard.
    cargaAnimales(QStringLiteral("Nombre LIKE ? ESCAPE '\\'"), {db::escapaLike(t) + QLatin1Char('%')}, orden);
  } else if (optNumero->isChecked()) {
    // The number and the sex must both match. An animal whose number evaluates to null counts as
    // 0, so a search for 0 finds it too.
    cargaAnimales(QStringLiteral("ifnull(val(Numero), 0) = ? AND Sexo = ?"), {db::val(t), txtSexo->text()}, orden);
  } else {
    return;
  }
  // The new first row may have the same position as the old one and raise no row change, so the
  // photos are loaded here explicitly.
  if (hayAnimal()) alCambiarAnimal();
}
