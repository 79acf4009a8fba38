/*
 * Builds the tabbed pages of an animal and fills them from the database and the photo's file.
 * muestra sets the lidia or tienta options by sex and then loads the three grids; the photo and
 * the tienta remark have their own calls. The photo is held decoded at about the frame's size: a
 * resize rescales that copy at once, and a timer decodes the file again when the copy has become
 * too small. The option buttons are not connected here, so changing one reloads nothing until the
 * matching Carga method is called.
 */
#include "animals/PanelPestanasFicha.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "animals/ControlesFicha.h"
#include "animals/Fichas.h"
#include "core/Globales.h"
#include "platform/LectorImagen.h"
#include "platform/ModeloTabla.h"
#include "ui/Constructores.h"

namespace animals {

using namespace ficha;

namespace {

const QString kFondoSinFoto = QStringLiteral("QFrame#Shape1 { background: #f4f4f4; border: 1px solid #9a9a9a; }");
const QString kFondoFoto = QStringLiteral("QFrame#Shape1 { background: black; border: 1px solid #9a9a9a; }");

}  // namespace

PanelPestanasFicha::PanelPestanasFicha(QWidget* padre) : QWidget(padre) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  SSTab1 = new QTabWidget;
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // photo
  auto* foto = new QWidget;
  auto* hf = new QHBoxLayout(foto);
  auto* marco = new QFrame;
  marco->setObjectName(QStringLiteral("Shape1"));
  marco->setFrameShape(QFrame::Box);
  marco->setMinimumSize(220, 150);
  marco->setStyleSheet(kFondoSinFoto);
  auto* vm = new QVBoxLayout(marco);
  vm->setContentsMargins(1, 1, 1, 1);
  Imagen_ = new QLabel;
  Imagen_->setObjectName(QStringLiteral("Imagen"));
  Imagen_->setAlignment(Qt::AlignCenter);
  // With the policy Ignored the layout takes no notice of the pixmap's size. Otherwise each scaled
  // picture would become the label's minimum, and the frame could grow with the photo but not
  // shrink again.
  Imagen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Label3_ = new QLabel(QStringLiteral("Fotografía no disponible"));
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setAlignment(Qt::AlignCenter);
  vm->addWidget(Imagen_, 1);
  vm->addWidget(Label3_);
  // Installed only once Imagen_ exists and is inside the frame, because eventFilter asks Imagen_
  // for its parent on each event it receives.
  marco->installEventFilter(this);
  redescodifica_ = new QTimer(this);
  // Starting a running single-shot timer begins its 150 ms again, so a frame being dragged to a
  // new size causes one decoding after the last change and not one per step.
  redescodifica_->setSingleShot(true);
  redescodifica_->setInterval(150);
  connect(redescodifica_, &QTimer::timeout, this, &PanelPestanasFicha::redescodificaFoto);
  hf->addWidget(marco, 1);
  auto* vb = new QVBoxLayout;
  vb->setSpacing(3);
  vb->addWidget(cmdFotos = ui::Boton("cmdFotos", QStringLiteral("Fotos")));
  vb->addWidget(cmdVideos = ui::Boton("cmdVideos", QStringLiteral("Videos")));
  vb->addWidget(cmdFichaIndividual = ui::Boton("cmdFichaIndividual", QStringLiteral("Ficha Individual")));
  vb->addWidget(cmdFichaTienta2 = ui::Boton("cmdFichaTienta2", QStringLiteral("Fichas")));
  vb->addWidget(cmdInfoCalidad = ui::Boton("cmdInfoCalidad", QStringLiteral("Informe Calidad")));
  // One-off conversions of particular installations: never shown.
  cmdOrlisa = ui::Boton("cmdOrlisa", QStringLiteral("Reseñas Orlisa"));
  cmdFichaTienta = ui::Boton("cmdFichaTienta", QStringLiteral("Command1"));
  for (auto* oculto : {cmdOrlisa, cmdFichaTienta}) {
    oculto->hide();
    vb->addWidget(oculto);
  }
  vb->addStretch(1);
  cmdAmpliaLidia = ui::Boton("cmdAmpliaLidia", QStringLiteral("Ampliar lidia"));
  cmdAmpliaTienta[0] = ui::Boton("cmdAmpliaTienta1", QStringLiteral("Ampliar tienta"));
  vb->addWidget(cmdAmpliaLidia);
  vb->addWidget(cmdAmpliaTienta[0]);
  hf->addLayout(vb);
  SSTab1->addTab(foto, QStringLiteral("Foto"));
  // grades, scores, tienta comment: a pair of options over a grid or a box
  auto pagina = [&](const QString& nombre, QRadioButton* a, QRadioButton* b, QWidget* contenido, int cual) {
    // `cual` counts from 1, as the button's name does, and the array from 0: page 2 gives
    // cmdAmpliaTienta2 in slot 1. The group makes the two options exclude each other, so checking
    // one clears the other.
    auto* p = new QWidget;
    auto* vp = new QVBoxLayout(p);
    auto* hp = new QHBoxLayout;
    auto* grupo = new QButtonGroup(p);
    grupo->addButton(a);
    grupo->addButton(b);
    hp->addWidget(a);
    hp->addWidget(b);
    hp->addStretch(1);
    auto* amplia = ui::Boton(QStringLiteral("cmdAmpliaTienta%1").arg(cual).toUtf8().constData(),
                             QStringLiteral("Ampliar tienta"));
    cmdAmpliaTienta[cual - 1] = amplia;
    hp->addWidget(amplia);
    vp->addLayout(hp);
    vp->addWidget(contenido, 1);
    SSTab1->addTab(p, nombre);
  };
  O_Calif_Lidias = opcion("O_Calif_Lidias", QStringLiteral("Lidias"));
  O_Calif_Tientas = opcion("O_Calif_Tientas", QStringLiteral("Tientas"));
  O_Calif_Lidias->setChecked(true);
  GridCalificaciones_ = rejilla("GridCalificaciones");
  modeloCalificaciones_ = new db::ModeloTabla({{QStringLiteral("Categoría"), QStringLiteral("Categoria")},
                                               {QStringLiteral("Subcategoría"), QStringLiteral("Subcategoria")},
                                               {QStringLiteral("Calificación"), QStringLiteral("Calificacion")},
                                               {QStringLiteral("Cód."), QStringLiteral("Codigo")}},
                                              this);
  GridCalificaciones_->setModel(modeloCalificaciones_);
  GridCalificaciones_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  pagina(QStringLiteral("Calif."), O_Calif_Lidias, O_Calif_Tientas, GridCalificaciones_, 2);
  O_Notas_Lidias = opcion("O_Notas_Lidias", QStringLiteral("Lidias"));
  O_Notas_Tientas = opcion("O_Notas_Tientas", QStringLiteral("Tientas"));
  O_Notas_Lidias->setChecked(true);
  GridNotas_ = rejilla("GridNotas");
  modeloNotas_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Descripcion")},
                                      {QStringLiteral("Punt."), QStringLiteral("Puntuacion")}},
                                     this);
  GridNotas_->setModel(modeloNotas_);
  GridNotas_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  pagina(QStringLiteral("Notas"), O_Notas_Lidias, O_Notas_Tientas, GridNotas_, 3);
  OpAnimal = opcion("OpAnimal", QStringLiteral("Animal"));
  OpTorero = opcion("OpTorero", QStringLiteral("Torero"));
  OpAnimal->setChecked(true);
  txtComTienta_ = new QPlainTextEdit;
  txtComTienta_->setObjectName(QStringLiteral("txtComTienta"));
  txtComTienta_->setReadOnly(true);
  pagina(QStringLiteral("Comentario Tienta"), OpAnimal, OpTorero, txtComTienta_, 4);
  v->addWidget(SSTab1, 3);
  auto* car = new QLabel(QStringLiteral("Características"));
  car->setStyleSheet(QStringLiteral("font-weight: bold"));
  v->addWidget(car);
  gridCaracteristicas_ = rejilla("gridCaracteristicas");
  modeloCaracteristicas_ = new db::ModeloTabla({{QStringLiteral("Fecha"), QStringLiteral("FechaAltaC")},
                                                {QStringLiteral("Apartado"), QStringLiteral("Apartado")},
                                                {QStringLiteral("Subapartado"), QStringLiteral("Subapartado")},
                                                {QStringLiteral("Caracteristica"), QStringLiteral("Caracteristica")},
                                                {QStringLiteral("Cod."), QStringLiteral("CodCaracteristica")}},
                                               this);
  gridCaracteristicas_->setModel(modeloCaracteristicas_);
  gridCaracteristicas_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  v->addWidget(gridCaracteristicas_, 2);
}

// The options must be set before the loads, which read them: for a female both Lidias options end
// up unchecked, and that false goes into the queries. Only the first tienta button follows the
// sex.
void PanelPestanasFicha::muestra(qint32 idFicha, bool macho) {
  cmdAmpliaLidia->setVisible(macho);
  cmdAmpliaTienta[0]->setVisible(!macho);
  (macho ? O_Calif_Lidias : O_Calif_Tientas)->setChecked(true);
  (macho ? O_Notas_Lidias : O_Notas_Tientas)->setChecked(true);
  CargaCaracteristicasFicha(idFicha);
  CargaNotasFicha(idFicha);
  CargaCalificacionesFicha(idFicha);
}

// With sinCambio set it returns before touching anything, which is how the former photo stays.
// Otherwise the old picture is forgotten first, so a file that cannot be read ends in the frame
// without photo, with the reason as the notice's tooltip.
void PanelPestanasFicha::CargaFotoPredeterminada(qint32 idFicha) {
  const Foto f = FotoPredeterminada(idFicha);
  if (f.sinCambio) return;
  redescodifica_->stop();
  foto_ = QImage();
  natural_ = {};
  rutaFoto_.clear();
  QString motivo = f.motivo;
  if (!f.archivo.isEmpty()) {
    // Decoded at the frame's size, never at the camera's.
    const imagen::Lectura l = imagen::Lee(f.archivo, cajaFoto());
    if (!l.imagen.isNull()) {
      foto_ = l.imagen;
      natural_ = l.original;
      // Kept only for a file that could be decoded; with the path empty redescodificaFoto does
      // nothing, so an unreadable file is not tried again on resizing.
      rutaFoto_ = f.archivo;
    }
    motivo = l.motivo;
  }
  const bool sinFoto = foto_.isNull();
  Label3_->setVisible(sinFoto);
  Label3_->setToolTip(motivo);
  Imagen_->parentWidget()->setStyleSheet(sinFoto ? kFondoSinFoto : kFondoFoto);
  Imagen_->setVisible(!sinFoto);
  ajustaFoto();
}

// The box inside the frame, less four pixels each way, times the screen's ratio: contents of 300 x
// 200 at ratio 1.5 give 296 x 196 and then 444 x 294. The minimum of 1 x 1 keeps a frame not yet
// laid out from yielding a zero or negative size.
QSize PanelPestanasFicha::cajaFoto() const {
  const QSize caja = Imagen_->parentWidget()->contentsRect().size() - QSize(4, 4);
  return (QSizeF(caja.expandedTo(QSize(1, 1))) * devicePixelRatioF()).toSize();
}

void PanelPestanasFicha::ajustaFoto() {
  if (foto_.isNull()) {
    Imagen_->clear();
    return;
  }
  const QSize caja = cajaFoto();
  // A frame grown past the decoded picture gets it decoded again once the
  // resizing stops; meanwhile the one there is stretched.
  const QSize quiere = natural_.scaled(caja, Qt::KeepAspectRatio).boundedTo(natural_);
  // `quiere` is the photo fitted to the box but never above its own size. A 4000 x 3000 photo held
  // at 400 x 300 wants 800 x 600 in an 800 x 600 box and starts the timer; a 320 x 240 one,
  // already held whole, wants no more and is just enlarged.
  if (quiere.width() > foto_.width() || quiere.height() > foto_.height()) redescodifica_->start();
  QPixmap p = QPixmap::fromImage(foto_.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // The pixmap was made in device pixels. Without the ratio a picture 444 pixels wide would be
  // drawn 444 logical pixels wide at 1.5, not 296, and overflow the frame.
  p.setDevicePixelRatio(devicePixelRatioF());
  Imagen_->setPixmap(p);
}

void PanelPestanasFicha::redescodificaFoto() {
  if (rutaFoto_.isEmpty()) return;
  const QImage otra = imagen::Imagen(rutaFoto_, cajaFoto());
  if (otra.isNull()) return;
  foto_ = otra;
  ajustaFoto();
}

// depth() is in bits, hence the division by 8; a pixmap of 444 x 294 at 32 bits adds 522144 bytes.
// The first factor is widened so that the product is worked out in 64 bits.
qint64 PanelPestanasFicha::memoriaFoto() const {
  const QPixmap p = Imagen_->pixmap();
  return foto_.sizeInBytes() + qint64(p.width()) * p.height() * p.depth() / 8;
}

// The event is only watched: the base class's answer lets the frame handle its own resize as well.
// The frame already has its new size when the event arrives, so cajaFoto measures the right box.
bool PanelPestanasFicha::eventFilter(QObject* o, QEvent* e) {
  if (o == Imagen_->parentWidget() && e->type() == QEvent::Resize) ajustaFoto();
  return QWidget::eventFilter(o, e);
}

QWidget* PanelPestanasFicha::marcoFoto() const { return Imagen_->parentWidget(); }

void PanelPestanasFicha::CargaCaracteristicasFicha(qint32 id) {
  const Consulta c = ConsultaCaracteristicas(id);
  modeloCaracteristicas_->carga(core::bd().snapshot(c.sql, c.params));
}

void PanelPestanasFicha::CargaNotasFicha(qint32 id) {
  const Consulta c = ConsultaNotas(id, O_Notas_Lidias->isChecked());
  modeloNotas_->carga(core::bd().snapshot(c.sql, c.params));
}

void PanelPestanasFicha::CargaCalificacionesFicha(qint32 id) {
  const Consulta c = ConsultaCalificaciones(id, O_Calif_Lidias->isChecked());
  modeloCalificaciones_->carga(core::bd().snapshot(c.sql, c.params));
}

void PanelPestanasFicha::CargaComentarioTienta(std::optional<qint32> idFicha) {
  // Without an animal the box is emptied and ComentarioTienta is not called; otherwise OpAnimal
  // checked asks for the animal's remark, and unchecked for the torero's.
  txtComTienta_->setPlainText(idFicha ? ComentarioTienta(*idFicha, OpAnimal->isChecked()) : QString());
}

}  // namespace animals
