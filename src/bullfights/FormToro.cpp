/*
 * Builds and runs the form that adds a bull to a bullfight or edits a stored one, with alta_
 * choosing between the two. Form_Load resets the state and fills the boxes; in the add form an
 * animal then arrives through tomaAnimal, and cmdAceptar_Click gathers everything into a DatosToro
 * for GuardaToro. Many boxes show only a description, while the key sits in a member such as
 * codTorero or in the global g::idDestinoSel, so box and key must change together. Scores take
 * another path: they are written as soon as they are chosen, so cancelling has to deal with notes
 * already stored.
 */
#include "bullfights/FormToro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/Lidias.h"
#include "bullfights/ToroLista.h"
#include "bullfights/frmLidias2.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "grading/ResumenesPuntuacion.h"
#include "grading/Tientas.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "ui/Constructores.h"
#include "ui/ListaEleccion.h"
#include "ui/OrdenTabulador.h"
#include "ui/TeclasPrevias.h"

namespace bullfights {
namespace {

// Hands back the same box after locking it, so that creating and locking fit in one expression.
// Locked boxes are filled by code, usually from a picker or a query.
QLineEdit* fija(QLineEdit* c) {
  lookup::soloLectura(c, true);
  return c;
}

}  // namespace

// Copies the texts as typed, without converting or checking numbers; the save receives strings.
// Fields of d that have no box here are left as they were, so the caller fills them itself.
void LeeCajasToro(DatosToro& d, const QLineEdit* euros, const QLineEdit* pesoVivo, const QLineEdit* pesoCanal,
                  const QLineEdit* orden, const QCheckBox* indultado, const QPlainTextEdit* obserAnimal,
                  const QPlainTextEdit* observTorero, const QLineEdit* cVideo) {
  d.euros = euros->text();
  d.pesoVivo = pesoVivo->text();
  d.pesoCanal = pesoCanal->text();
  d.orden = orden->text();
  d.indultado = indultado->isChecked();
  d.obserAnimal = obserAnimal->toPlainText();
  d.observTorero = observTorero->toPlainText();
  d.cVideo = cVideo->text();
  // The destino box holds just a description. The key comes from the global, which is why
  // cmdQuitarDestino_Click has to reset the global as well as the box.
  d.idDestino = g::idDestinoSel;
}

// Builds both variants. cmbSexo_, txtExplotDestino_, txtDocumSanitario_, txtMatadero_ and
// ckDeclarado_ are created only when alta is true, and txtSexo_ only when it is false; the others
// stay nullptr, so code that touches them must test alta_ or the pointer first.
FormToro::FormToro(const char* nombre, bool alta, QWidget* padre) : Ventana(nombre, padre), alta_(alta) {
  setWindowTitle(alta ? QStringLiteral("Añadir Toro Lidia") : QStringLiteral("Modificar Toro Lidia"));
  txtNumero_ = caja("txtNumero");
  txtGuarismo_ = fija(caja("txtGuarismo"));
  txtNombre_ = fija(caja("txtNombre"));
  lblSigla_ = etiqueta(QString(), "lblSigla");
  lblSigla_->setMinimumWidth(40);
  txtDestino_ = fija(caja("txtDestino"));
  txtTorero_ = fija(caja("txtTorero"));
  txtTrofeoToro_ = fija(caja("txtTrofeoToro"));
  txtTrofeoMatador_ = fija(caja("txtTrofeoMatador"));
  txtEuros_ = caja("txtEuros");
  txtPesoVivo_ = caja("txtPesoVivo");
  txtPesoCanal_ = caja("txtPesoCanal");
  txtOrden_ = caja("txtOrden", 10);
  txtCvideo_ = caja("txtCvideo", 50);
  txtNumExplotacion_ = fija(caja("txtNumExplotacion"));
  txtObserAnimal_ = new QPlainTextEdit(this);
  txtObserAnimal_->setObjectName(QStringLiteral("txtObserAnimal"));
  txtObservTorero_ = new QPlainTextEdit(this);
  txtObservTorero_->setObjectName(QStringLiteral("txtObservTorero"));
  for (QPlainTextEdit* t : {txtObserAnimal_, txtObservTorero_}) {
    // By default a plain text edit inserts a tab character; with this set, Tab moves on to the
    // next control instead.
    t->setTabChangesFocus(true);
    t->setMaximumHeight(110);
  }
  chIndultado_ = new QCheckBox(QStringLiteral("Indultado"), this);
  chIndultado_->setObjectName(QStringLiteral("chIndultado"));
  chkSobrero_ = new QCheckBox(QStringLiteral("Sobrero"), this);
  chkSobrero_->setObjectName(QStringLiteral("chkSobrero"));

  // Creates a button, connects its click to the given slot and returns it ready for a layout. The
  // width follows from the caption: "..." gets 32, "Quitar" gets 64, and other captions keep their
  // natural width.
  const auto elige = [this](const char* n, void (FormToro::*slot)(), const QString& texto = QStringLiteral("...")) {
    auto* b = boton(n, texto);
    if (texto == QLatin1String("...")) b->setFixedWidth(32);
    if (texto == QLatin1String("Quitar")) b->setFixedWidth(64);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  // Lays widgets out in a row where only line edits stretch. The cast yields null for buttons,
  // labels and check boxes, so they get factor 0 and the box takes the spare width.
  const auto fila = [](std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : ws) h->addWidget(w, qobject_cast<QLineEdit*>(w) ? 1 : 0);
    return h;
  };

  // The animal.
  auto* animal = new QGroupBox(QStringLiteral("Ejemplar"), this);
  auto* ga = new QGridLayout(animal);
  ga->addWidget(new QLabel(QStringLiteral("Número"), animal), 0, 0);
  QWidget* sexoW = nullptr;
  // When adding, number and sex are inputs used to search for the animal. When editing, the animal
  // is fixed, so both are locked boxes and there is no button to choose another.
  if (alta_) {
    cmbSexo_ = new QComboBox(this);
    cmbSexo_->setObjectName(QStringLiteral("cmbSexo"));
    cmbSexo_->addItems({QStringLiteral("M"), QStringLiteral("H")});
    sexoW = cmbSexo_;
    ga->addLayout(fila({lblSigla_, txtNumero_, elige("cmdSelecToro", &FormToro::cmdSelecToro_Click)}), 0, 1);
  } else {
    txtSexo_ = fija(caja("txtSexo"));
    sexoW = txtSexo_;
    fija(txtNumero_);
    ga->addLayout(fila({lblSigla_, txtNumero_}), 0, 1);
  }
  ga->addWidget(new QLabel(QStringLiteral("Sexo"), animal), 0, 2);
  ga->addWidget(sexoW, 0, 3);
  ga->addWidget(new QLabel(QStringLiteral("Guarismo"), animal), 1, 0);
  ga->addWidget(txtGuarismo_, 1, 1);
  ga->addWidget(new QLabel(QStringLiteral("Nombre"), animal), 1, 2);
  ga->addWidget(txtNombre_, 1, 3);
  ga->addWidget(new QLabel(QStringLiteral("Destino"), animal), 2, 0);
  ga->addLayout(fila({txtDestino_, elige("cmdDestino", &FormToro::cmdDestino_Click),
                      elige("cmdQuitarDestino", &FormToro::cmdQuitarDestino_Click, QStringLiteral("Quitar"))}),
                2, 1, 1, 3);
  ga->addWidget(new QLabel(QStringLiteral("Número de Explotación"), animal), 3, 0);
  ga->addLayout(fila({txtNumExplotacion_, elige("cmdSelecExplota", &FormToro::cmdSelecExplota_Click)}), 3, 1, 1, 3);

  // The bull in the bullfight.
  auto* toro = new QGroupBox(QStringLiteral("Lidia"), this);
  auto* gt = new QGridLayout(toro);
  // Row counter of the grid: the last widget placed in a row uses r++, the ones before it plain r.
  // Torero takes row 0 and the two trophies rows 1 and 2, so Precio and Orden share row 3. A new
  // row must keep this pattern or it will overlap its neighbour.
  int r = 0;
  gt->addWidget(new QLabel(QStringLiteral("Torero"), toro), r, 0);
  gt->addLayout(fila({txtTorero_, elige("cmdMuestraProvincia", &FormToro::cmdMuestraProvincia_Click),
                      elige("cmdQuitarTorero", &FormToro::cmdQuitarTorero_Click, QStringLiteral("Quitar"))}),
                r++, 1, 1, 3);
  gt->addWidget(new QLabel(QStringLiteral("Trofeo Toro"), toro), r, 0);
  gt->addLayout(fila({txtTrofeoToro_, elige("cmdSelecTrofeoToro", &FormToro::cmdSelecTrofeoToro_Click),
                      elige("cmdQuitarTrofeoToro", &FormToro::cmdQuitarTrofeoToro_Click, QStringLiteral("Quitar"))}),
                r++, 1, 1, 3);
  gt->addWidget(new QLabel(QStringLiteral("Trofeo Torero"), toro), r, 0);
  gt->addLayout(fila({txtTrofeoMatador_, elige("cmdSelecMatador", &FormToro::cmdSelecMatador_Click),
                      elige("cmdQuitarTrofeoTorero", &FormToro::cmdQuitarTrofeoTorero_Click,
                            QStringLiteral("Quitar"))}),
                r++, 1, 1, 3);
  gt->addWidget(new QLabel(QStringLiteral("Precio"), toro), r, 0);
  gt->addWidget(txtEuros_, r, 1);
  gt->addWidget(new QLabel(QStringLiteral("Orden"), toro), r, 2);
  gt->addWidget(txtOrden_, r++, 3);
  gt->addWidget(new QLabel(QStringLiteral("Peso Vivo"), toro), r, 0);
  gt->addWidget(txtPesoVivo_, r, 1);
  gt->addWidget(new QLabel(QStringLiteral("Peso Canal"), toro), r, 2);
  gt->addWidget(txtPesoCanal_, r++, 3);
  gt->addWidget(new QLabel(QStringLiteral("Datos Video"), toro), r, 0);
  gt->addWidget(txtCvideo_, r, 1);
  gt->addLayout(fila({chIndultado_, chkSobrero_}), r++, 2, 1, 2);
  gt->addWidget(new QLabel(QStringLiteral("Observaciones Toro"), toro), r, 0);
  gt->addWidget(txtObserAnimal_, r++, 1, 1, 3);
  gt->addWidget(new QLabel(QStringLiteral("Observaciones Torero"), toro), r, 0);
  gt->addWidget(txtObservTorero_, r++, 1, 1, 3);

  auto* cuerpo = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(animal);
  // These boxes exist only in the add form, and cmdAceptar_Click reads them under the same alta_
  // test.
  if (alta_) {
    txtExplotDestino_ = fija(caja("txtExplotDestino"));
    txtDocumSanitario_ = caja("txtDocumSanitario");
    txtMatadero_ = fija(caja("txtMatadero"));
    ckDeclarado_ = new QCheckBox(QStringLiteral("Declarar"), this);
    ckDeclarado_->setObjectName(QStringLiteral("ckDeclarado"));
    auto* reg = new QGroupBox(QStringLiteral("Datos para el registro"), this);
    auto* gr = new QGridLayout(reg);
    gr->addWidget(new QLabel(QStringLiteral("NºExpl.Destino"), reg), 0, 0);
    gr->addLayout(fila({txtExplotDestino_, elige("cmdSelecExplotacion", &FormToro::cmdSelecExplotacion_Click)}), 0,
                  1);
    gr->addWidget(new QLabel(QStringLiteral("Nº Docum. Sanitario"), reg), 1, 0);
    gr->addWidget(txtDocumSanitario_, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("Nº Matadero"), reg), 2, 0);
    gr->addLayout(fila({txtMatadero_, elige("cmdMatadero", &FormToro::cmdMatadero_Click),
                        new QLabel(QStringLiteral("*Solo Portugal"), reg)}),
                  2, 1);
    gr->addWidget(ckDeclarado_, 3, 1);
    izquierda->addWidget(reg);
  }
  auto* otros = new QHBoxLayout;
  otros->addWidget(elige("cmdGenealogia", &FormToro::cmdGenealogia_Click, QStringLiteral("Genealogia")));
  otros->addWidget(
      elige("cmdRetienta", &FormToro::cmdRetienta_Click, QStringLiteral("Mostrar Comentarios Retienta")));
  otros->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(toro, 1);
  derecha->addLayout(otros);
  cuerpo->addLayout(izquierda, 1);
  cuerpo->addLayout(derecha, 1);

  // The animal's lidia scores, stored as they are chosen.
  auto* notas = new QGroupBox(QStringLiteral("Puntuaciones de lidia"), this);
  auto* vn = new QVBoxLayout(notas);
  // Each pair is a column heading and the field it shows. Fields without a column, such as
  // puntuaexp and A_Tipos_Puntuaciones_Lidia, are still read by name through valor().
  modeloPuntuaciones_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Descripcion")},
                                             {QStringLiteral("PUN"), QStringLiteral("PuntuaTempDes")}},
                                            this);
  gridPuntuaciones_ = new QTableView(notas);
  gridPuntuaciones_->setObjectName(QStringLiteral("gridPuntuaciones"));
  gridPuntuaciones_->setModel(modeloPuntuaciones_);
  gridPuntuaciones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridPuntuaciones_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridPuntuaciones_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridPuntuaciones_->verticalHeader()->hide();
  gridPuntuaciones_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  gridPuntuaciones_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  vn->addWidget(gridPuntuaciones_, 1);
  vn->addWidget(etiqueta(QStringLiteral("*Clique sobre una puntuación para cambiarla"), "Label20"));
  vn->addWidget(elige("cmdEliminaPuntua", &FormToro::cmdEliminaPuntua_Click,
                      QStringLiteral("Eliminar Puntuación Seleccionada")));
  auto* califica = new QHBoxLayout;
  califica->addWidget(elige("cmdCalificaciones", &FormToro::cmdCalificaciones_Click, QStringLiteral("Calificaciones")));
  califica->addWidget(
      elige("cmdCaracteristicas", &FormToro::cmdCaracteristicas_Click, QStringLiteral("Caracteristicas")));
  vn->addLayout(califica);
  izquierda->addWidget(notas, 1);
  list1_ = new ui::ListaEleccion(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->hide();
  connect(gridPuntuaciones_, &QTableView::clicked, this, &FormToro::gridPuntuaciones_Click);
  // Sends the grid's key presses through eventFilter, where Space is handled. list1_ already
  // exists by now, and eventFilter relies on that.
  gridPuntuaciones_->installEventFilter(this);
  connect(list1_, &ui::ListaEleccion::elegida, this, &FormToro::List1_Click);
  // Has to come after setModel, which gives the view a new selection model; a connection made
  // earlier would hang on the old one. It keeps the value list in step when the row changes by
  // keyboard.
  connect(gridPuntuaciones_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { llenaValores(); });

  auto* pie = new QHBoxLayout;
  pie->addWidget(elige("cmdAyuda", &FormToro::cmdAyuda_Click, alta_ ? QStringLiteral("?") : QStringLiteral("Ayuda")));
  pie->addStretch();
  pie->addWidget(elige("cmdAceptar", &FormToro::cmdAceptar_Click, QStringLiteral("Aceptar")));
  pie->addWidget(elige("cmdCancelar", &FormToro::cmdCancelar_Click, QStringLiteral("Cancelar")));
  pie->addWidget(elige("cmdSalir", &FormToro::cmdSalir_Click, QStringLiteral("Salir")));
  auto* v = new QVBoxLayout(this);
  v->addWidget(logo());
  v->addLayout(cuerpo, 1);
  v->addLayout(pie);

  // Typing another number forgets the animal chosen before.
  connect(txtNumero_, &QLineEdit::textEdited, this, [this] { olvidaAnimal(); });
  if (alta_) connect(txtNumero_, &QLineEdit::editingFinished, this, &FormToro::txtNumero_LostFocus);
  // The form filters its own events too, so that eventFilter sees WindowActivate and can close an
  // open value list.
  installEventFilter(this);
  // the Ctrl keys the help lists, wherever the focus is
  new grading::TeclasCtrl(this, [this](char letra) {
    // The comma expressions run the slot and then yield true; other letters yield false. The
    // letters here, the string passed to OrdenesControl and the help text in cmdAyuda_Click must
    // be kept in agreement.
    switch (letra) {
      case 'A': return cmdAceptar_Click(), true;
      case 'C': return cmdCancelar_Click(), true;
      case 'E': return cmdEliminaPuntua_Click(), true;
      case 'F': return cmdCalificaciones_Click(), true;
      case 'R': return cmdCaracteristicas_Click(), true;
      default: return false;
    }
  });
  ui::OrdenesControl(this, QStringLiteral("ACEFR"));
  ui::OrdenaTabulador(this);
  ui::EnterComoTab(this);
  dimensiona(1, 1);
}

// Just one of the two widgets exists: the combo when adding, the locked box when editing.
QString FormToro::sexo() const { return cmbSexo_ ? cmbSexo_->currentText() : txtSexo_->text(); }

// An edit form whose sLlamada is set works on the idLidia it was given. Otherwise the bullfight is
// whichever one the open frmLidias2 holds in its A_Lidias property, read afresh at each call, and
// -1 if that window is not found.
qint64 FormToro::lidiaDelFormulario() const {
  if (!alta_ && !sLlamada.isEmpty()) return idLidia;
  auto* b = forms::busca(QStringLiteral("frmLidias2"));
  return b ? b->property("A_Lidias").toLongLong() : -1;
}

// Resets what belongs to one session of the form before loading. When editing, ficha must already
// have been set by the opener, since the load reads it; when adding, it is put back to -1 here.
void FormToro::Form_Load() {
  saltaLista_ = false;
  // The mark is taken before any score can be entered in this session; cmdCancelar_Click hands it
  // to RestauraNotasLidia to undo the notes.
  marca_ = MarcaNotasLidia();
  previas_.clear();
  puntuacionesCambiadas_ = false;
  if (alta_) {
    // Must precede RefrescaPuntuaciones, which loads the scores of whatever animal ficha names.
    ficha = -1;
    for (QLineEdit* c : {txtDestino_, txtNombre_, txtNumero_, txtGuarismo_, txtTorero_}) c->clear();
    txtObserAnimal_->clear();
    txtObservTorero_->clear();
    cmbSexo_->setCurrentIndex(0);
    RefrescaPuntuaciones();
    CargaDatosRegistroLidia();
  } else {
    CargaDatosToroLidia();
    RefrescaPuntuaciones();
  }
}

// Prefills the registry boxes from the bullfight. With no bullfight, or when DatosRegistroLidia
// returns false, it returns early and leaves the boxes as they are.
void FormToro::CargaDatosRegistroLidia() {
  const qint64 l = lidiaDelFormulario();
  if (l < 0) return;
  QString guia, destino;
  if (!DatosRegistroLidia(l, guia, destino)) return;
  txtDocumSanitario_->setText(guia);
  txtExplotDestino_->setText(destino);
}

void FormToro::CargaDatosToroLidia() {
  const ToroGuardado t = LeeToro(ficha, lidiaDelFormulario());
  txtNumero_->setText(t.numero);
  // Runs before the boxes below are filled, because it empties several of them, among them
  // guarismo, name, torero and explotación. The number box is not one of those, so it can be set
  // first.
  BorraDatosAnimal();
  txtNumExplotacion_->setText(t.numExplotacion);
  txtTrofeoMatador_->setText(t.trofeoMatador);
  txtTrofeoToro_->setText(t.trofeoToro);
  // "-1" is the code for none, used when there is no stored row; the same value is set by the
  // Quitar buttons and by the member initialisers.
  codTorero = t.existe ? t.codTorero : QStringLiteral("-1");
  txtTorero_->setText(t.torero);
  codTrofeoTorero = t.existe ? t.codTrofeoTorero : QStringLiteral("-1");
  codTrofeoToro = t.existe ? t.codTrofeoToro : QStringLiteral("-1");
  txtCvideo_->setText(t.cVideo);
  txtNombre_->setText(t.nombre);
  txtSexo_->setText(t.sexo);
  lblSigla_->setText(t.sigla);
  txtObserAnimal_->setPlainText(t.obserAnimal);
  txtObservTorero_->setPlainText(t.observTorero);
  chIndultado_->setChecked(t.indultado);
  chkSobrero_->setChecked(t.sobrero);
  txtOrden_->setText(t.orden);
  txtPesoCanal_->setText(t.pesoCanal);
  txtGuarismo_->setText(t.guarismo);
  txtPesoVivo_->setText(t.pesoVivo);
  txtEuros_->setText(t.euros);
  // Kept apart from the text in the box and passed back in DatosToro, so the save receives both
  // the price as read and the price as it now stands.
  precioGuardado_ = t.precio;
  // The genealogical code is computed by the database function cg from the animal's row, so it is
  // asked for only when there is an animal; otherwise it is left empty.
  cg = t.hayAnimal ? core::bd()
                      .scalar(QStringLiteral("SELECT cg(Sigla, FechaNacimiento, Sexo, Numero) FROM T_FICHAS "
                                             "WHERE A_Fichas = ?"),
                              {ficha})
                      .toString()
                : QString();
  DameDestino(t.idDestino);
}

// Empties boxes only: ficha, cg and the codes keep their values, and so does the number box, which
// lets the user go on typing in it. The sigla is cleared just in the add form.
void FormToro::BorraDatosAnimal() {
  for (QLineEdit* c : {txtGuarismo_, txtNombre_, txtDestino_, txtTorero_, txtNumExplotacion_}) c->clear();
  if (alta_) lblSigla_->clear();
}

// In the add form this undoes the choice completely, keys included. Putting ficha back to -1 also
// re-arms txtNumero_LostFocus, which does nothing while ficha is above 0. In the edit form only
// the boxes are emptied.
void FormToro::olvidaAnimal() {
  BorraDatosAnimal();
  if (alta_) {
    ficha = -1;
    cg.clear();
    g::idDestinoSel = -1;
    codTorero = QStringLiteral("-1");  // its box was emptied with the animal's
    RefrescaPuntuaciones();
  }
}

// Callers pass -1 for no destino. When TomaDestino returns false the box is emptied, so no earlier
// description is left showing.
void FormToro::DameDestino(qint64 idDestino) {
  if (TomaDestino(idDestino))
    txtDestino_->setText(g::descripcionDestinoSel);
  else
    txtDestino_->clear();
}

// Order matters at the end: ficha has to be set before the earlier scores are saved and the panel
// is refreshed, as both work from it. A null destino becomes -1 and a null explotación becomes 0.
void FormToro::tomaAnimal(const db::Snapshot& rs, bool conNumero) {
  const QVariant destino = rs.campo(QStringLiteral("A_Destinos"));
  DameDestino(destino.isNull() ? -1 : destino.toLongLong());
  ficha = rs.campo(QStringLiteral("A_Fichas")).toLongLong();
  cg = core::LeeCampo(rs, QStringLiteral("CG"));
  if (conNumero) txtNumero_->setText(core::LeeCampo(rs, QStringLiteral("NumeroTres")));
  txtNombre_->setText(core::LeeCampo(rs, QStringLiteral("Nombre")));
  txtGuarismo_->setText(core::LeeCampo(rs, QStringLiteral("Guarismo")));
  if (cmbSexo_) cmbSexo_->setCurrentText(core::LeeCampo(rs, QStringLiteral("Sexo")));
  if (txtSexo_) txtSexo_->setText(core::LeeCampo(rs, QStringLiteral("Sexo")));
  lblSigla_->setText(core::LeeCampo(rs, QStringLiteral("Sigla")));
  const QVariant finca = rs.campo(QStringLiteral("A_Explotaciones"));
  idExplotacion = finca.isNull() ? 0 : finca.toLongLong();
  txtNumExplotacion_->setText(registro::SacaNumExplotacion(idExplotacion));
  // Keeps the scores only the first time an animal is taken. If animal 12 is taken, scored,
  // swapped for 15 and taken again, its entry still holds the scores from before the scoring;
  // overwriting it would make cancelling restore the changed ones.
  if (alta_ && !previas_.contains(ficha)) previas_.insert(ficha, LeeNotasLidia(ficha));
  RefrescaPuntuaciones();
}

// Looks up the typed number, with the chosen sex and the current ganadería, once the box is left
// or Enter is pressed. One match is taken directly, none is reported and forgotten, and several
// open the list to choose from. Nothing happens if the box is empty or an animal is already held.
void FormToro::txtNumero_LostFocus() {
  if (txtNumero_->text().isEmpty() || ficha > 0) return;
  db::Params p;
  const QString sql = ConsultaCandidatos(ListaToros::Formulario, true, txtNumero_->text(), sexo(), g::idGanaderia, OrdenToros::Numero, p);
  auto rs = core::bd().snapshot(sql, p);
  if (rs.recordCount() == 1) {
    // Clicking the "..." button moves the focus off the box first, so this lookup runs before the
    // click arrives. The flag makes cmdSelecToro_Click drop that click instead of opening the list
    // on top of the result.
    saltaLista_ = true;
    // Passing false leaves the number as the user typed it.
    tomaAnimal(rs, false);
  } else if (rs.vacio()) {
    core::MuestraInformacion(QStringLiteral("No se ha encontrado ningún registro con ese número"));
    saltaLista_ = false;
    olvidaAnimal();
  } else {
    // The list window receives its filter through these globals, so they are set before it opens.
    // True goes with a typed number; cmdSelecToro_Click sets false and passes only the sex.
    g::opcionListaAnimales = true;
    g::numeroListaAnimales = txtNumero_->text();
    saltaLista_ = true;
    g::sexoListaAnimales = sexo();
    if (!forms::busca(QStringLiteral("frmTorosSinLidia")))
      forms::abreModal(QStringLiteral("frmTorosSinLidia"), QStringLiteral("Toros sin lidia"));
  }
}

void FormToro::cmdSelecToro_Click() {
  // Uses the flag up: one click is ignored, and the next one opens the list.
  if (saltaLista_) {
    saltaLista_ = false;
    return;
  }
  g::opcionListaAnimales = false;
  g::sexoListaAnimales = sexo();
  if (!forms::busca(QStringLiteral("frmTorosSinLidia")))
    forms::abreModal(QStringLiteral("frmTorosSinLidia"), QStringLiteral("Toros sin lidia"));
}

// Collects the data, saves it and closes only on ResultadoToro::Guardado. After a database error
// or any other result the form stays open with its contents intact, so the user can correct them
// and accept again.
void FormToro::cmdAceptar_Click() {
  DatosToro d;
  d.alta = alta_;
  d.desdeSelLidia = !alta_ && sLlamada == QLatin1String("frmSelLidia");
  d.ficha = ficha;
  d.idLidia = lidiaDelFormulario();
  d.codTorero = codTorero;
  d.codTrofeoToro = codTrofeoToro;
  d.codTrofeoTorero = codTrofeoTorero;
  LeeCajasToro(d, txtEuros_, txtPesoVivo_, txtPesoCanal_, txtOrden_, chIndultado_, txtObserAnimal_, txtObservTorero_,
               txtCvideo_);
  d.precioGuardado = precioGuardado_;
  d.sobrero = chkSobrero_->isChecked();
  d.numExplotacion = txtNumExplotacion_->text();
  // The registry widgets are null in the edit form, so reading them outside this test would crash.
  // An empty matadero is sent as "0".
  if (alta_) {
    d.explotDestino = txtExplotDestino_->text();
    d.documSanitario = txtDocumSanitario_->text();
    d.matadero = txtMatadero_->text().isEmpty() ? QStringLiteral("0") : txtMatadero_->text();
    d.declarado = ckDeclarado_->isChecked();
    d.nombreExplotacion = nombreExplotacion;
    d.municipioExplotacion = municipioExplotacion;
    d.idProvincia = idProvincia;
  }
  ResultadoToro r = ResultadoToro::Detenido;
  try {
    r = GuardaToro(d);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  if (r != ResultadoToro::Guardado) return;  // told why; the form stays open
  // Brings the browser up to date: the bullfight is shown first and its price adjusted, then this
  // bull is selected within it. An edit started by a named caller skips this, as its bullfight
  // came from idLidia and not from the browser.
  if (alta_ || sLlamada.isEmpty()) {
    if (auto* b = forms::busca<frmLidias2>(QStringLiteral("frmLidias2"))) {
      b->muestraLidia(d.idLidia);
      b->AjustarPrecio();
      b->muestraToro(ficha);
    }
  }
  // The codes go back to none. g::idDestinoSel matters most, because it is global and outlives the
  // form; left alone, it would still name this bull's destino when the next form reads it.
  codTorero = codTrofeoToro = codTrofeoTorero = QStringLiteral("-1");
  g::idDestinoSel = -1;
  if (alta_) idExplotacionDest = -1;
  close();
}

void FormToro::cmdCancelar_Click() {
  if (alta_) {
    if (core::PreguntaAntesDePerder(QStringLiteral("¡Si cancela esta operación perdera todos los datos de esta lidia!"),
                                    dlg::Icono::Informacion)) {
      try {
        // Chosen scores are already in the database, so closing alone would not undo them. The
        // mark from Form_Load and the scores kept when the animal was taken are used to put them
        // back; with no entry for ficha, value() supplies an empty NotasPrevias. If this fails,
        // the form stays open.
        RestauraNotasLidia(ficha, marca_, previas_.value(ficha));
      } catch (const db::Error& e) {
        core::MuestraError(e.mensaje());
        return;
      }
    }
    close();
    return;
  }
  // Editing keeps no copy of the earlier scores, so they cannot be put back here. Answering yes
  // accepts the new ones and closes; answering no leaves the form open to retype the old ones, and
  // the question returns at the next cancel because the flag is still set.
  if (puntuacionesCambiadas_) {
    if (core::PreguntaSiNo(
            QStringLiteral("¡Ha cambiado las puntuaciones!,¿está seguro de guardar estas puntuaciones?"))) {
      puntuacionesCambiadas_ = false;
      close();
    } else {
      lookup::MensajeSimple(QStringLiteral("Debe volver a introducir manualmente las notas anteriores"));
    }
    return;
  }
  close();
}

void FormToro::cmdSalir_Click() { close(); }

void FormToro::cmdAyuda_Click() {
  grading::MuestraAyuda({QStringLiteral("Ctrl+R Características"), QStringLiteral("Ctrl+F Calificaciones"),
                         QStringLiteral("Ctrl+E Eliminar Puntuación Seleccionada"), QStringLiteral("Ctrl+A Aceptar"),
                         QStringLiteral("Ctrl+C Cancelar")});
}


// With siempre false, only the add form demands an animal; with true, both forms do. The message
// is shown here, so callers just return.
bool FormToro::compruebaFicha(bool siempre) {
  if ((alta_ || siempre) && ficha < 1) {
    core::MuestraInformacion(QStringLiteral("Debe elegir primero un ejemplar"));
    return false;
  }
  return true;
}

void FormToro::abrePicker(const QString& nombre, const QString& opcionUsuario,
                          const QVector<QPair<const char*, QVariant>>& propiedades) {
  QWidget* w = forms::crea(nombre);
  if (!w) {
    forms::noDisponible(opcionUsuario);
    return;
  }
  // Properties go in before the window is shown, since the modal call comes last and the window
  // needs them while it runs. A name the window does not declare is stored by Qt as a dynamic
  // property, without any error.
  for (const auto& [n, v] : propiedades) w->setProperty(n, v);
  forms::muestraModal(w);
}

// The mode is passed as text, and the words differ between pickers: Alta or Modificar here, Alta
// or Editar for toreros and trophies, LidiaAlta or LidiaEditar for explotaciones. They are not
// interchangeable.
void FormToro::cmdDestino_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmDestinos"), QStringLiteral("Destinos"),
             {{"opcion", QStringLiteral("Lidia")},
              {"sexo", sexo()},
              {"origen", alta_ ? QStringLiteral("Alta") : QStringLiteral("Modificar")},
              {"modo", false},
              {"bPermiteSeleccionar", true}});
}

void FormToro::cmdQuitarDestino_Click() {
  g::idDestinoSel = -1;
  txtDestino_->clear();
}

void FormToro::cmdMuestraProvincia_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmToreros"), QStringLiteral("Toreros"),
             {{"funcion", QStringLiteral("Lidia")}, {"modo", alta_ ? QStringLiteral("Alta") : QStringLiteral("Editar")}});
}

// Code and box are cleared together: cmdAceptar_Click saves codTorero and never reads the box. The
// two trophy buttons follow the same rule.
void FormToro::cmdQuitarTorero_Click() {
  codTorero = QStringLiteral("-1");
  txtTorero_->clear();
}

void FormToro::cmdSelecTrofeoToro_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmSelecTrofeoToro"), QStringLiteral("Trofeos del toro"),
             {{"modo", alta_ ? QStringLiteral("Alta") : QStringLiteral("Editar")}});
}

void FormToro::cmdQuitarTrofeoToro_Click() {
  codTrofeoToro = QStringLiteral("-1");
  txtTrofeoToro_->clear();
}

void FormToro::cmdSelecMatador_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmSelecTrofeoTorero"), QStringLiteral("Trofeos del torero"),
             {{"modo", alta_ ? QStringLiteral("Alta") : QStringLiteral("Editar")}});
}

void FormToro::cmdQuitarTrofeoTorero_Click() {
  codTrofeoTorero = QStringLiteral("-1");
  txtTrofeoMatador_->clear();
}

void FormToro::cmdSelecExplota_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmSelectExplotacion"), QStringLiteral("Explotaciones"),
             {{"opcion", alta_ ? QStringLiteral("LidiaAlta") : QStringLiteral("LidiaEditar")}});
}

// Shares its window with cmdMatadero_Click; the origen property tells the two uses apart. Both
// buttons exist only in the add form.
void FormToro::cmdSelecExplotacion_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Procedencia y destino"),
             {{"origen", QStringLiteral("Lidia")}});
}

void FormToro::cmdMatadero_Click() {
  if (!compruebaFicha(false)) return;
  abrePicker(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("Procedencia y destino"),
             {{"origen", QStringLiteral("LidiaMatadero")}});
}

// Demands an animal in both forms. It does not go through abrePicker because it also sets a label
// and a position before showing the window.
void FormToro::cmdGenealogia_Click() {
  if (!compruebaFicha(true)) return;
  QWidget* w = forms::crea(QStringLiteral("frmGenealogia"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Genealogía"));
    return;
  }
  w->setProperty("ficha", ficha);
  if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label1")))
    l->setText(QStringLiteral("Genealogía del ejemplar con Código Genealógico: ") + cg);
  // Lines up the right edges of the two windows: with the form at x 100 and 900 wide, a window 400
  // wide goes to 100 + 900 - 400 = 600.
  w->move(x() + width() - w->width(), y());
  forms::muestraModal(w);
}

void FormToro::cmdRetienta_Click() {
  abrePicker(QStringLiteral("frmMuestraTextoRetienta"), QStringLiteral("Comentarios de retienta"),
             {{"ficha", ficha}, {"modo", QStringLiteral("Lidia")}});
}

// Shared by grades and characteristics, which differ in window, catalogue and messages. It checks
// for an animal, then a number, then the window, then rows in the catalogue, and the first check
// that fails decides the message shown.
void FormToro::abreAnimal(const QString& ventana, const QString& opcionUsuario, const char* sinAnimal,
                          const QString& catalogo, const char* sinCatalogo) {
  if (ficha < 1) return core::MuestraInformacion(QString::fromUtf8(sinAnimal));
  if (txtNumero_->text().isEmpty())
    return core::MuestraInformacion(
        alta_ ? QStringLiteral("Debe elegir primero un ejemplar")
              : QStringLiteral("El ejemplar no tiene número asignado. Debe elegir primero un ejemplar"));
  QWidget* w = forms::crea(ventana);
  if (!w) return forms::noDisponible(opcionUsuario);
  w->setProperty("ficha", static_cast<qint32>(ficha));
  // A null scalar means there is no such row in T_FICHAS; the name and code properties are then
  // left unset.
  const bool existe =
      !core::bd().scalar(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Fichas = ?"), {ficha}).isNull();
  if (existe) {
    w->setProperty("Nombre", core::bd().scalar(QStringLiteral("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = ?"), {ficha})
                                 .toString());
    w->setProperty("CodGenealogico", grading::tientas::CodigoCompacto(static_cast<qint32>(ficha)));
  }
  if (!grading::tientas::HayFilas(catalogo)) {
    // The window was created before this check and has not been shown, so it is deleted here by
    // hand.
    delete w;
    return core::MuestraInformacion(QString::fromUtf8(sinCatalogo));
  }
  forms::muestraModal(w);
}

void FormToro::cmdCalificaciones_Click() {
  abreAnimal(QStringLiteral("frmCalificacionesLidiaAnimal"), QStringLiteral("Calificaciones de lidia"),
             "Debe seleccionar un ejemplar para calificarlo", QStringLiteral("T_TIPOS_CALIFICACIONES_LIDIA"),
             "Debe definir calificaciones en ficheros auxiliares");
}

void FormToro::cmdCaracteristicas_Click() {
  abreAnimal(QStringLiteral("frmCaracteristicasTientaAnimal"), QStringLiteral("Características"),
             "Debe seleccionar un ejemplar para asignarle caracteristicas", QStringLiteral("T_TIPOS_CARACTERISTICAS"),
             "Debe definir caracteristicas en ficheros auxiliares");
}

// ---- The scoring panel

void FormToro::RefrescaPuntuaciones() {
  // The row is remembered before carga replaces the contents, so that scoring one item does not
  // send the user back to the top.
  const int fila = gridPuntuaciones_->currentIndex().row();
  // Must come before ItemsPuntuacionLidia, which is given no animal and so depends on what this
  // call has loaded.
  grading::CargaPuntuacionesLidia(static_cast<qint32>(ficha));
  modeloPuntuaciones_->carga(ItemsPuntuacionLidia());
  const int n = modeloPuntuaciones_->rowCount();
  if (n > 0) {
    gridPuntuaciones_->setVisible(true);
    // Returns to the remembered row if it still exists, otherwise to the first. Row 4 of 6 stays
    // at 4; with only 3 rows left, or with no earlier row (-1), it becomes 0.
    gridPuntuaciones_->setCurrentIndex(modeloPuntuaciones_->index(fila >= 0 && fila < n ? fila : 0, 0));
  }
  // Called directly as well as through the row signal, so the list is also emptied when there are
  // no items and no row changes.
  llenaValores();
}

// Refills the value list for the current item. The text comes from column 1 and the key from
// column 0, stored under UserRole for List1_Click to read back. Each item is owned by list1_,
// which frees it on clear().
void FormToro::llenaValores() {
  list1_->clear();
  const int f = gridPuntuaciones_->currentIndex().row();
  if (modeloPuntuaciones_->rowCount() == 0 || f < 0) return;
  const db::Snapshot v = ValoresPuntuacionLidia(
      modeloPuntuaciones_->valor(f, QStringLiteral("A_Tipos_Puntuaciones_Lidia")).toLongLong());
  for (const auto& fila : v.filas()) {
    auto* it = new QListWidgetItem(fila[1].toString(), list1_);
    it->setData(Qt::UserRole, fila[0]);
  }
}

// Also reached with Space through eventFilter. Both checks come before the list opens, since a
// score needs an item to belong to and an animal to be stored for.
void FormToro::gridPuntuaciones_Click() {
  if (modeloPuntuaciones_->rowCount() == 0)
    return core::MuestraInformacion(QStringLiteral("No ha definido puntuaciones, debe hacerlo en ficheros auxiliares"));
  if (ficha < 1) return core::MuestraInformacion(QStringLiteral("Debe seleccionar un ejemplar para puntuarlo"));
  llenaValores();
  // Opens the list at column 1, where the score is shown, and passes the item's present value from
  // puntuaexp.
  list1_->abre(gridPuntuaciones_, 1, QSize(120, 140),
               modeloPuntuaciones_->valor(gridPuntuaciones_->currentIndex().row(), QStringLiteral("puntuaexp")));
}

void FormToro::List1_Click() {
  QListWidgetItem* it = list1_->currentItem();
  const int fila = gridPuntuaciones_->currentIndex().row();
  if (!it || fila < 0 || ficha < 1) return;
  // Only the edit form needs the flag, for the question in cmdCancelar_Click; the add form relies
  // on previas_ instead.
  if (!alta_) puntuacionesCambiadas_ = true;
  try {
    GuardaNotaLidia(ficha, modeloPuntuaciones_->valor(fila, QStringLiteral("A_Tipos_Puntuaciones_Lidia")).toLongLong(),
                    it->data(Qt::UserRole).toLongLong(), it->text());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // chosen by the keys: back to the item, for the next one
  if (list1_->hasFocus()) gridPuntuaciones_->setFocus();
  // Hidden only after the focus test above, because a hidden widget no longer has the focus and
  // the test would fail.
  list1_->hide();
  RefrescaPuntuaciones();
}

void FormToro::cmdEliminaPuntua_Click() {
  if (modeloPuntuaciones_->rowCount() == 0)
    return core::MuestraInformacion(QStringLiteral("No ha definido puntuaciones, debe hacerlo en ficheros auxiliares"));
  // With no current row the index is -1, which this turns into the first row; the question names
  // that item before anything is deleted.
  const int fila = std::max(0, gridPuntuaciones_->currentIndex().row());
  if (!lookup::PreguntaSinIcono(QStringLiteral("¿Esta seguro que desea eliminar la puntuación del apartado ") +
                                modeloPuntuaciones_->valor(fila, QStringLiteral("Descripcion")).toString() +
                                QStringLiteral("?")))
    return;
  try {
    BorraNotaLidia(ficha, modeloPuntuaciones_->valor(fila, QStringLiteral("puntuaexp")).toLongLong());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after a failed delete too, so the grid shows what is really stored.
  RefrescaPuntuaciones();
}

// The value list closes when the mouse moves over the form itself, outside the list.
void FormToro::mouseMoveEvent(QMouseEvent* e) {
  if (list1_->isVisible()) list1_->hide();
  Ventana::mouseMoveEvent(e);
}

bool FormToro::eventFilter(QObject* o, QEvent* e) {
  // Space on an item opens its values, as a click does
  if (o == gridPuntuaciones_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Only Space without modifiers counts. Returning true stops the event, so the grid does not
    // handle the key as well.
    if (k->key() == Qt::Key_Space && !k->modifiers()) return gridPuntuaciones_Click(), true;
  }
  // Coming back to the form from another window closes a value list left open. The event is still
  // passed on to the base class.
  if (o == this && e->type() == QEvent::WindowActivate && list1_->isVisible()) list1_->hide();
  return Ventana::eventFilter(o, e);
}

}  // namespace bullfights
