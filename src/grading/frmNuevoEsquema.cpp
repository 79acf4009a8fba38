/*
 * Scores one animal of the esquema selection. Form_Load takes the first marked animal and fills
 * the header, scores, parents, photo and qualifications. Moving to a score row fills the floating
 * List1 with the values offered for it, a click on the grid shows that list, and choosing a value
 * saves it at once and reloads the grid. Because changes are stored immediately, the closing
 * buttons differ in what follows: Aceptar unmarks this animal, Cancelar writes back the notes read
 * on opening, and Salir unmarks all the animals.
 */
#include "grading/frmNuevoEsquema.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "grading/Esquema.h"
#include "grading/ResumenesPuntuacion.h"
#include "lookup/Lista.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

using namespace grading;

namespace {
QLabel* dato(QWidget* padre, const char* nombre) {
  auto* l = conNombre(new QLabel(padre), nombre);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(80);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}
}  // namespace

frmNuevoEsquema::frmNuevoEsquema(QWidget* padre) : Ventana("frmNuevoEsquema", padre) {
  // Qt otherwise sends move events only while a button is held, and mouseMoveEvent could not hide
  // List1 on a plain movement.
  setMouseTracking(true);
  // Column order matters: gridPuntuaciones_Click places List1 beside column 1, and column 2 is
  // hidden by its index. The grid stays invisible until RefrescaPuntuaciones finds rows.
  puntuaciones_ = new lookup::Lista("gridPuntuaciones",
                                    {{"Apartado", "Descripcion"}, {"Valor", "PuntuaTempDes"}, {"PuntuaTemp", "PuntuaTemp"}},
                                    QStringLiteral("A_Tipos_Puntuaciones_Esquema"), this);
  puntuaciones_->setObjectName(QStringLiteral("dynT_Puntuaciones"));
  puntuaciones_->grid()->setColumnHidden(2, true);
  puntuaciones_->grid()->setVisible(false);
  calificaciones_ = new lookup::Lista("GridCalificaciones",
                                      {{"Categoría", "categoria"}, {"Subcategoría", "subcategoria"},
                                       {"Callificación", "calificacion"}},
                                      QStringLiteral("categoria"), this);
  calificaciones_->setObjectName(QStringLiteral("DC_Calificaciones"));
  // In no layout, so that it can float over the form; gridPuntuaciones_Click positions it and uses
  // the maximum width set here as its actual width.
  List1_ = conNombre(new QListWidget(this), "List1");
  List1_->hide();
  List1_->setMaximumWidth(90);

  lblCodigo_ = dato(this, "lblCodigo");
  lblNombre_ = dato(this, "lblNombre");
  lblPuntuaciones_ = dato(this, "lblPuntuaciones");
  lblTipoFecha_ = etiqueta(QStringLiteral("F. Tienta"), "lblTipoFecha");
  dtTienta_ = dato(this, "dtTienta");
  txtObserAnimal_ = caja("txtObserAnimal");
  lblSiglaP_ = dato(this, "lblSiglaP");
  lblNombreP_ = dato(this, "lblNombreP");
  lblNotasP_ = dato(this, "lblNotasP");
  lblSiglaM_ = dato(this, "lblSiglaM");
  lblNombreM_ = dato(this, "lblNombreM");
  lblNotasM_ = dato(this, "lblNotasM");
  O_Calif_Tientas_ = conNombre(new QRadioButton(QStringLiteral("Tientas"), this), "O_Calif_Tientas");
  O_Calif_Lidias_ = conNombre(new QRadioButton(QStringLiteral("Lidias"), this), "O_Calif_Lidias");
  O_Calif_Tientas_->setChecked(true);

  using F = frmNuevoEsquema;
  const auto conecta = [this](const char* nombre, const QString& texto, void (F::*slot)()) {
    QPushButton* b = boton(nombre, texto);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* cmdMostrar = conecta("cmdMostrar", QStringLiteral("Mostrar"), &F::cmdMostrar_Click);
  auto* cmdEliminaPuntua =
      conecta("cmdEliminaPuntua", QStringLiteral("Eliminar Puntuación Seleccionada"), &F::cmdEliminaPuntua_Click);
  auto* cmdAceptar = conecta("cmdAceptar", QStringLiteral("Aceptar"), &F::cmdAceptar_Click);
  auto* cmdCancelar = conecta("cmdCancelar", QStringLiteral("Cancelar"), &F::cmdCancelar_Click);
  auto* cmdSalir = conecta("cmdSalir", QStringLiteral("Salir"), &F::cmdSalir_Click);
  auto* cmdSalir2 = conecta("cmdSalir2", QStringLiteral("Salir"), &F::cmdSalir_Click);
  auto* cmdAyuda = conecta("cmdAyuda", QStringLiteral("?"), &F::cmdAyuda_Click);
  cmdAyuda->setMinimumWidth(40);
  auto* cmdV = conecta("cmdvd1Panatalla", QStringLiteral("V"), &F::cmdvd1Panatalla_Click);
  cmdV->setMinimumWidth(40);
  // The row change fills List1 and the click shows it, so moving with the arrows refreshes the
  // values without opening the list.
  connect(puntuaciones_->grid(), &QTableView::clicked, this, &F::gridPuntuaciones_Click);
  connect(puntuaciones_, &lookup::Lista::filaCambiada, this, &F::llenaValores);
  connect(List1_, &QListWidget::itemClicked, this, &F::List1_Click);
  connect(O_Calif_Tientas_, &QRadioButton::clicked, this, &F::CargaCalificaciones);
  connect(O_Calif_Lidias_, &QRadioButton::clicked, this, &F::CargaCalificaciones);

  // The animal: code, name, scores, date and remarks.
  auto* animal = new QGridLayout;
  animal->addWidget(etiqueta(QStringLiteral("Código")), 0, 0);
  animal->addWidget(etiqueta(QStringLiteral("Nombre")), 0, 1);
  animal->addWidget(etiqueta(QStringLiteral("Puntuaciones")), 0, 2);
  animal->addWidget(lblTipoFecha_, 0, 3);
  animal->addWidget(lblCodigo_, 1, 0);
  animal->addWidget(lblNombre_, 1, 1);
  animal->addWidget(lblPuntuaciones_, 1, 2);
  animal->addWidget(dtTienta_, 1, 3);
  animal->addWidget(etiqueta(QStringLiteral("Observaciones del Ejemplar")), 2, 0, 1, 4);
  animal->addWidget(txtObserAnimal_, 3, 0, 1, 4);
  animal->setColumnStretch(1, 1);
  // Sire and dam.
  const auto progenitor = [this](const QString& titulo, QLabel* a, QLabel* b, QLabel* c) {
    auto* marco = new QGroupBox(titulo, this);
    auto* h = new QHBoxLayout(marco);
    h->addWidget(a);
    h->addWidget(b, 1);
    h->addWidget(c);
    return marco;
  };
  auto* Frame1 = conNombre(new QGroupBox(this), "Frame1");
  Imagen_ = conNombre(new QLabel(Frame1), "Imagen");
  Imagen_->setAlignment(Qt::AlignCenter);
  Imagen_->setMinimumSize(220, 160);
  Label21_ = conNombre(new QLabel(QStringLiteral("Fotografía no disponible"), Frame1), "Label21");
  Label21_->setAlignment(Qt::AlignCenter);
  auto* vf = new QVBoxLayout(Frame1);
  vf->addWidget(Imagen_, 1);
  vf->addWidget(Label21_);
  vf->addWidget(cmdV, 0, Qt::AlignRight);
  auto* frcalif = conNombre(new QGroupBox(QStringLiteral("Calificaciones"), this), "frcalif");
  auto* vc = new QVBoxLayout(frcalif);
  auto* opciones = new QHBoxLayout;
  opciones->addWidget(O_Calif_Tientas_);
  opciones->addWidget(O_Calif_Lidias_);
  opciones->addStretch();
  vc->addLayout(opciones);
  vc->addWidget(calificaciones_->grid(), 1);

  auto* izquierda = new QVBoxLayout;
  auto* cab = new QHBoxLayout;
  cab->addWidget(logo(), 0, Qt::AlignTop);
  cab->addLayout(animal, 1);
  izquierda->addLayout(cab);
  auto* medio = new QHBoxLayout;
  auto* padres = new QVBoxLayout;
  padres->addWidget(progenitor(QStringLiteral("Padre"), lblSiglaP_, lblNombreP_, lblNotasP_));
  padres->addWidget(progenitor(QStringLiteral("Madre"), lblSiglaM_, lblNombreM_, lblNotasM_));
  padres->addStretch();
  medio->addLayout(padres, 1);
  medio->addWidget(Frame1);
  izquierda->addLayout(medio);
  izquierda->addWidget(frcalif, 1);

  auto* derecha = new QVBoxLayout;
  auto* arriba = new QHBoxLayout;
  arriba->addStretch();
  arriba->addWidget(cmdAyuda);
  arriba->addWidget(cmdSalir);
  derecha->addLayout(arriba);
  derecha->addWidget(puntuaciones_->grid(), 1);
  derecha->addWidget(etiqueta(QStringLiteral("*Clique sobre una puntuación para cambiarla"), "lblNota"));
  derecha->addWidget(cmdEliminaPuntua);
  derecha->addWidget(cmdMostrar);
  auto* pie = new QHBoxLayout;
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);
  pie->addWidget(cmdSalir2);
  derecha->addLayout(pie);
  auto* raiz = new QHBoxLayout(this);
  raiz->addLayout(izquierda, 3);
  raiz->addLayout(derecha, 2);

  new TeclasCtrl(this, [this](char l) { return teclaCtrl(l); });
  ui::EnterComoTab(this);
  ui::EscComoSalir(this, cmdSalir);
  dimensiona(1.1, 1.1);
  ui::OrdenaTabulador(this);
}

// Loads the window for the first marked animal. Without one (-1), or with opcion other than
// Modificar, everything stays blank. Each part has its own Intenta, so a failure in one does not
// keep the others from loading.
void frmNuevoEsquema::Form_Load() {
  lookup::Intenta([this] { ficha = core::DamePrimeraFichaSeleccionada(); });
  if (ficha == -1 || opcion != QLatin1String("Modificar")) return;
  lookup::Intenta([this] {
    // Read before any score can change, since this is what cmdCancelar_Click writes back.
    notasAlAbrir_ = LeeNotasEsquema(ficha);
    const CabeceraEsquema c = LeeCabeceraEsquema(ficha);
    if (c.hay) {
      lblTipoFecha_->setText(c.deLidia ? QStringLiteral("F. Lidia") : QStringLiteral("F. Tienta"));
      dtTienta_->setText(c.fecha);
      txtObserAnimal_->setText(c.observaciones);
      lblNombre_->setText(c.nombre);
      lblCodigo_->setText(c.codigo);
      lblPuntuaciones_->setText(c.puntuaciones);
    }
  });
  RefrescaPuntuaciones();
  CargaPadres();
  MuestraFotoEjemplar();
  CargaCalificaciones();
}

// The query is not given the animal, only CargaPuntuacionesEsquema is, so that call has to come
// first. This runs again after each save or deletion; with no rows the grid is hidden.
void frmNuevoEsquema::RefrescaPuntuaciones() {
  lookup::Intenta([this] {
    CargaPuntuacionesEsquema(ficha);
    puntuaciones_->consulta(ConsultaItemsResumen(Sistema::Esquema));
  });
  puntuaciones_->grid()->setVisible(puntuaciones_->cuenta() > 0);
}

void frmNuevoEsquema::CargaCalificaciones() {
  lookup::Intenta([this] {
    calificaciones_->consulta(ConsultaCalificacionesEsquema(O_Calif_Lidias_->isChecked()), {ficha});
  });
}

// Ends in one of three states: no photos, with picture and notice both hidden or blank; a photo
// that cannot be read, with the notice and the reason as its tooltip; or the picture itself. foto_
// is cleared first and becomes true only in the last case, which cmdvd1Panatalla_Click relies on.
void frmNuevoEsquema::MuestraFotoEjemplar() {
  foto_ = false;
  FotoEsquema f;
  lookup::Intenta([&] { f = LeeFotoEsquema(ficha); });
  Imagen_->clear();
  if (!f.hayFotos) return Label21_->hide();
  const imagen::Lectura l = f.ruta.isEmpty() ? imagen::Lectura{} : imagen::Lee(f.ruta, Imagen_->size());
  Label21_->setToolTip(l.motivo);
  if (!l.imagen.isNull()) {
    // The smaller of the two scales wins: an 800 by 600 picture in a 220 by 160 label is limited
    // by its height and becomes 213 by 160.
    Imagen_->setPixmap(
        QPixmap::fromImage(l.imagen.scaled(Imagen_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The path is kept for the full-screen view, which reads the file again instead of enlarging
    // this reduced copy.
    Imagen_->setProperty("ruta", f.ruta);
    Label21_->hide();
    foto_ = true;
    return;
  }
  Label21_->show();
}

// The flag chooses the sire (true) or the dam (false). The sire's labels are written before the
// dam is read, so a failure on the dam still leaves the sire shown.
void frmNuevoEsquema::CargaPadres() {
  lookup::Intenta([this] {
    const Progenitor p = LeeProgenitor(ficha, true);
    lblSiglaP_->setText(p.codigo);
    lblNombreP_->setText(p.nombre);
    lblNotasP_->setText(p.notas);
    const Progenitor m = LeeProgenitor(ficha, false);
    lblSiglaM_->setText(m.codigo);
    lblNombreM_->setText(m.nombre);
    lblNotasM_->setText(m.notas);
  });
}

// Runs when the current score row changes. Clearing first means that a failed read or a missing
// row leaves no values of the former row to choose from.
void frmNuevoEsquema::llenaValores() {
  List1_->clear();
  if (!puntuaciones_->hayFila()) return;
  lookup::Intenta([this] {
    for (const auto& [codigo, clave] : ValoresItemEsquema(puntuaciones_->clave())) {
      auto* i = new QListWidgetItem(codigo, List1_);
      i->setData(Qt::UserRole, clave);
    }
  });
}

void frmNuevoEsquema::gridPuntuaciones_Click() {
  if (ficha < 1) return core::MuestraInformacion(QStringLiteral("Debe seleccionar un ejemplar para puntuarlo"));
  // Beside the Valor cell of the current row.
  QTableView* g = puntuaciones_->grid();
  const int fila = std::max(0, puntuaciones_->fila());
  // If the Valor column starts at x 150 and is 80 wide, and the row lies at y 60, the point is
  // (230, 60) in the viewport. mapTo turns it into window coordinates, which List1 needs as a
  // child of the window.
  const QPoint esquina = g->viewport()->mapTo(
      this, QPoint(g->columnViewportPosition(1) + g->columnWidth(1), g->rowViewportPosition(fila)));
  List1_->move(esquina);
  // Room for one row more than there are entries, and at least 60 pixels: four entries of 17 give
  // 85, while two give 51 and so 60. An empty list has a row hint of -1 and also gets 60.
  List1_->resize(List1_->maximumWidth(), std::max(60, List1_->sizeHintForRow(0) * (List1_->count() + 1)));
  // Raised above the laid-out controls, and given the focus so that the arrows and Enter reach it.
  List1_->show();
  List1_->raise();
  List1_->setFocus();
}

// Saves the chosen value for the current apartado. item can be null, since teclaEnter passes on
// currentItem() unchecked. If saving fails the list stays open.
void frmNuevoEsquema::List1_Click(QListWidgetItem* item) {
  if (!item || ficha < 1 || !puntuaciones_->hayFila()) return;
  const int fila = puntuaciones_->fila();
  const qint64 apartado = puntuaciones_->clave();
  if (!lookup::Intenta([&] { GuardaPuntuacionEsquema(ficha, apartado, item->data(Qt::UserRole).toLongLong(), item->text()); }))
    return;
  List1_->hide();
  // The reload may move the current row, hence fila kept from before. A row change also clears
  // List1 and deletes its items, so item must not be used from here on.
  RefrescaPuntuaciones();
  puntuaciones_->irA(fila);
}

// Enter in the list chooses its current entry (the arrows only move).
bool frmNuevoEsquema::teclaEnter(QWidget* foco) {
  if (foco == List1_) {
    List1_Click(List1_->currentItem());
    return true;
  }
  return false;
}

void frmNuevoEsquema::mouseMoveEvent(QMouseEvent* e) {
  if (List1_->isVisible()) List1_->hide();
  Ventana::mouseMoveEvent(e);
}

void frmNuevoEsquema::cmdEliminaPuntua_Click() {
  if (puntuaciones_->cuenta() == 0)
    return core::MuestraInformacion(QStringLiteral("No ha definido puntuaciones, debe hacerlo en ficheros auxiliares"));
  if (!lookup::PreguntaSinIcono(QStringLiteral("¿Esta seguro que desea eliminar la puntuación del apartado ") +
                                puntuaciones_->texto(QStringLiteral("Descripcion")) + QStringLiteral("?")))
    return;
  const int fila = puntuaciones_->fila();
  // Deletion goes by the row's puntuaexp, whereas saving goes by its clave().
  const qint64 valor = puntuaciones_->valor(QStringLiteral("puntuaexp")).toLongLong();
  if (!lookup::Intenta([&] { EliminaPuntuacionEsquema(ficha, valor); })) return;
  RefrescaPuntuaciones();
  puntuaciones_->irA(fila);
}

// The scores are already stored, so accepting only takes this animal's mark away. If that fails
// the window stays open.
void frmNuevoEsquema::cmdAceptar_Click() {
  if (!lookup::Intenta([this] { DesmarcaFicha(ficha); })) return;
  close();
}

// Writes back the notes read in Form_Load, because scores were stored as they were chosen. Unlike
// cmdAceptar_Click, it does not take the animal's mark away.
void frmNuevoEsquema::cmdCancelar_Click() {
  const QString pregunta = QStringLiteral(
      "¡Si cancela esta operación, no se grabarán los datos del último ejemplar que tiene ahora mismo en pantalla!\r"
      "Si ha realizado alguno anteriormente se quedará guardado\r¿Desea continuar?");
  if (!core::PreguntaAntesDePerder(pregunta, dlg::Icono::Informacion)) return;
  if (!lookup::Intenta([this] { RestauraNotasEsquema(ficha, notasAlAbrir_); })) return;
  close();
}

// Ends the whole round by removing the marks of all the animals. Scores stored so far remain, as
// nothing is restored here.
void frmNuevoEsquema::cmdSalir_Click() {
  if (dlg::dialogos().mensaje({core::kTitulo,
                               QStringLiteral("¿Desea salir sin meter más datos en el Esquema de Selección?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return;
  if (!lookup::Intenta([] { DesmarcaTodas(); })) return;
  close();
}

void frmNuevoEsquema::cmdMostrar_Click() {
  if (ficha < 1)
    return core::MuestraInformacion(QStringLiteral("Debe seleccionar un ejemplar para asignarle caracteristicas"));
  bool hay = false;
  QString codigo, nombre;
  // The three reads share one Intenta, so a failure in any of them returns before a window is
  // created with incomplete data.
  if (!lookup::Intenta([&] {
        hay = HayTiposCaracteristicas();
        codigo = CodigoCaracteristicas(ficha);
        nombre = NombreFicha(ficha);
      }))
    return;
  if (!hay) return core::MuestraInformacion(QStringLiteral("Debe definir caracteristicas en ficheros auxiliares"));
  QWidget* w = forms::crea(QStringLiteral("frmCaracteristicasTientaAnimal"));
  if (!w) return forms::noDisponible(QStringLiteral("Características"));
  w->setProperty("ficha", ficha);
  w->setProperty("Nombre", nombre);
  w->setProperty("CodGenealogico", codigo);
  forms::muestraModal(w);
}

void frmNuevoEsquema::cmdvd1Panatalla_Click() {
  if (ficha == -1) return;
  // foto_ being true guarantees that the ruta property, read below, belongs to the picture now
  // shown.
  if (!foto_) return core::MuestraInformacion(QStringLiteral("El ejemplar no tiene foto asignada"));
  QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
  if (!w) return forms::noDisponible(QStringLiteral("Foto"));
  QString cg;
  lookup::Intenta([&] { cg = CodigoFoto(ficha); });
  w->setProperty("cg", cg);
  w->setProperty("Nombre", lblNombre_->text());
  if (auto* f = w->findChild<QLabel*>(QStringLiteral("fotosolo")))
    f->setPixmap(QPixmap::fromImage(imagen::Imagen(Imagen_->property("ruta").toString(), imagen::kPantallaCompleta)));
  forms::muestraModal(w);
}

// The letters listed here must match the cases of teclaCtrl.
void frmNuevoEsquema::cmdAyuda_Click() {
  MuestraAyuda({QStringLiteral("Ctrl+R Características"), QStringLiteral("Ctrl+E Eliminar Puntuación Seleccionada"),
                QStringLiteral("Ctrl+A Aceptar"), QStringLiteral("Ctrl+C Cancelar")});
}

bool frmNuevoEsquema::teclaCtrl(char letra) {
  switch (letra) {
    case 'A': cmdAceptar_Click(); return true;
    case 'C': cmdCancelar_Click(); return true;
    case 'E': cmdEliminaPuntua_Click(); return true;
    case 'R': cmdMostrar_Click(); return true;
    default: return false;
  }
}
