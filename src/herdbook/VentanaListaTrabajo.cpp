// The work list of the GL2, the GL4 and the SOL4, where the animals of the
// document are marked.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "movements/VentanaMovimiento.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace herdbook {

using namespace controles;
using movements::FilaActual;
using movements::PonFila;

// ListaTrabajo (GL2, GL4) ---------------------------------------------------------------

ListaTrabajo::ListaTrabajo(const Perfil& p, QWidget* padre) : VentanaGL(p.lista, &p, padre) {
  // Each document has its own fields: the mark is sel in the SOL4 and Marca in the others, and the
  // birth date is FNacimiento in the GL4 alone. The last argument of the model names the mark
  // field.
  const bool g4 = gl4(), s4 = sol4();
  if (s4)
    modelo_ = new ModeloMarcas({{QStringLiteral("Marca"), QStringLiteral("sel")},
                                {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                {QStringLiteral("NUMERO"), QStringLiteral("Numero")},
                                {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FechaNacimiento")},
                                {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                {txt("Nº Identificación"), QStringLiteral("NumeroIdentificacion")}},
                               {QStringLiteral("sel")}, this);
  else if (g4)
    modelo_ = new ModeloMarcas({{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                {QStringLiteral("NUMERO"), QStringLiteral("Numero")},
                                {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FNacimiento")},
                                {QStringLiteral("F. BAJA"), QStringLiteral("FechaBaja")},
                                {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                {txt("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                {QStringLiteral("CAUSA"), QStringLiteral("Causa")}},
                               {QStringLiteral("Marca")}, this);
  else {
    QVector<db::ColumnaGrid> columnas = {{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                         {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                         {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FechaNacimiento")},
                                         {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                         {txt("N.Identificación"), QStringLiteral("NumeroIdentificacion")},
                                         {QStringLiteral("Datos de la Madre"), QStringLiteral("DatosMadre")}};
    // Position 4, counted from 0, is N.Identificación. A column put in before it would shift the
    // position, and this line would then drop another one.
    if (!p.listaConIdentificacion) columnas.remove(4);
    modelo_ = new ModeloMarcas(columnas, {QStringLiteral("Marca")}, this);
  }
  grid_ = rejilla(this, "gridTientas", modelo_);
  // The filter sees the grid's keys before the grid does; eventFilter() needs this to catch Space.
  grid_->installEventFilter(this);
  auto* lado = new QVBoxLayout;
  // Only a limit while marking has a count to watch.
  if (p.cuando == Limite::AlMarcar) {
    // Without this limit the label is never made, which is why rotulo() and cmdDesmarcar_Click()
    // test the pointer before they use it.
    lblNumMarcados_ = etiqueta(this, QStringLiteral("0 EJEMPLARES MARCADOS"));
    lblNumMarcados_->setObjectName(QStringLiteral("lblNumMarcados"));
    lblNumMarcados_->setWordWrap(true);
    lado->addWidget(lblNumMarcados_);
  }
  if (s4) {
    // The SOL4 finds an ear tag or a number.
    enterComoTab();
    txtCrotal_ = ui::Caja("txtCrotal", 4, this);
    txtNumero_ = ui::Caja("txtNumero", 4, this);
    // empty, they find nothing: the Enter only moves on
    for (QLineEdit* c : {txtCrotal_, txtNumero_}) ui::VaciaSoloPasa(c);
    auto* g = new QGridLayout;
    int f = 0;
    // Each tuple carries the label, the box, the object name of the button and the search. The
    // button and Enter in the box start the same search.
    for (const auto& [t, w, boton, accion] :
         {std::tuple{QStringLiteral("BUSCAR CROTAL:"), txtCrotal_, "btnBuscar", &ListaTrabajo::buscaCrotal},
          std::tuple{txt("BUSCAR NÚMERO:"), txtNumero_, "btnBuscarNumero", &ListaTrabajo::buscaNumero}}) {
      auto* b = ui::Boton(boton, QStringLiteral("..."), this);
      g->addWidget(etiqueta(this, t), f, 0);
      g->addWidget(w, f, 1);
      g->addWidget(b, f++, 2);
      connect(b, &QPushButton::clicked, this, accion);
      connect(w, &QLineEdit::returnPressed, this, accion);
    }
    lado->addLayout(g);
  }
  if (g4) {
    enterComoTab();
    cmbSexo_ = new QComboBox(this);
    cmbSexo_->setObjectName(QStringLiteral("cmbSexo"));
    // A one-sex sheet finds a sex instead of filtering by it.
    if (p.buscaSexo) {
      cmbSexo_->addItems({QStringLiteral("Macho"), QStringLiteral("Hembra")});
      // With no entry chosen sexoElegido() gives an empty text, so a search made before choosing a
      // sex goes by the number box.
      cmbSexo_->setCurrentIndex(-1);
    } else {
      cmbSexo_->addItems({QStringLiteral("Todos"), QStringLiteral("Macho"), QStringLiteral("Hembra")});
    }
    txtGMO_ = ui::Caja("txtGMO", 2, this);
    txtCrotal_ = ui::Caja("txtCrotal", 4, this);
    txtNumero_ = ui::Caja("txtNumero", 4, this);
    // empty, they find nothing: the Enter only moves on
    for (QLineEdit* c : {txtCrotal_, txtNumero_}) ui::VaciaSoloPasa(c);
    auto* g = new QGridLayout;
    // Builds one row of the grid and ties its button to accion. Enter is not tied here: the ear
    // tag and number boxes get it separately below.
    auto fila = [&](int f, const QString& t, QWidget* w, const char* boton, const QString& texto, auto accion) {
      auto* b = ui::Boton(boton, texto, this);
      g->addWidget(etiqueta(this, t), f, 0);
      g->addWidget(w, f, 1);
      g->addWidget(b, f, 2);
      connect(b, &QPushButton::clicked, this, accion);
    };
    if (p.buscaSexo)
      fila(0, QStringLiteral("BUSCAR SEXO:"), cmbSexo_, "btnSexo", QStringLiteral("..."), &ListaTrabajo::buscaSexo);
    else
      fila(0, QStringLiteral("fFILTRAR POR SEXO:"), cmbSexo_, "btnSexo", QStringLiteral("Filtrar"),
           &ListaTrabajo::filtra);
    fila(1, QStringLiteral("BUSCAR GMO:"), txtGMO_, "btnBuscarGMO", QStringLiteral("..."),
         &ListaTrabajo::buscaGuarismo);
    fila(2, QStringLiteral("BUSCAR CROTAL:"), txtCrotal_, "btnBuscar", QStringLiteral("..."),
         &ListaTrabajo::buscaCrotal);
    fila(3, txt("BUSCAR NÚMERO:"), txtNumero_, "btnBuscarNumero", QStringLiteral("..."), &ListaTrabajo::buscaNumero);
    lado->addLayout(g);
    connect(txtCrotal_, &QLineEdit::returnPressed, this, &ListaTrabajo::buscaCrotal);
    connect(txtNumero_, &QLineEdit::returnPressed, this, &ListaTrabajo::buscaNumero);
    auto* orden = new QHBoxLayout;
    orden->addWidget(etiqueta(this, QStringLiteral("Orden:")));
    for (const auto& [nombre, texto, n] : {std::tuple{"O_Numero", "Numero", 1}, std::tuple{"O_Crotal", "Crotal", 2}}) {
      auto* o = new QRadioButton(QString::fromLatin1(texto), this);
      o->setObjectName(QString::fromLatin1(nombre));
      orden->addWidget(o);
      // A lambda cannot capture a structured binding in C++17, so the order is copied into k
      // first.
      const int k = n;
      connect(o, &QRadioButton::clicked, this, [this, k] { ordena(k); });
    }
    orden->addStretch();
    lado->addLayout(orden);
  }
  // The box arms the button and the button does the hiding, so hiding takes two steps. Both start
  // unarmed, and oculta() returns them to that state.
  if (ocultable()) {
    chkMostrar_ = new QCheckBox(QStringLiteral("No volver a mostrar los ejemplares seleccionados"), this);
    chkMostrar_->setObjectName(QStringLiteral("chkMostrar"));
    cmdAceptar_ = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
    lado->addWidget(chkMostrar_);
    lado->addWidget(cmdAceptar_, 0, Qt::AlignRight);
    armaAceptar(false);
    connect(chkMostrar_, &QCheckBox::clicked, this, [this](bool marcada) {
      // A tick with nothing marked is taken back. setChecked does not emit clicked, so this
      // handler does not run again, and marcada goes to false so that the button below is left
      // unarmed.
      if (marcada && CuentaMarcados(*perfil_) == 0) {
        core::MuestraInformacion(kNingunoSeleccionado);
        chkMostrar_->setChecked(false);
        marcada = false;
      }
      armaAceptar(marcada);
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &ListaTrabajo::oculta);
  }
  if (p.aviso) {
    auto* aviso = etiqueta(this, txt(p.aviso));
    aviso->setWordWrap(true);
    lado->addWidget(aviso);
  }
  lado->addStretch();
  auto* cmdMarcar = ui::Boton("cmdMarcar", txt(p.textoMarcar), this);
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", txt(p.textoDesmarcar), this);
  // Only a variant that keeps its documents saves them.
  QPushButton* cmdGuardar = p.preguntaGuardar ? ui::Boton("cmdGuardar", QStringLiteral("Guardar"), this) : nullptr;
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  // The object name differs by document: cmdExit in the GL4 and the SOL4, cmdSalir in the GL2.
  // Code that finds the button by name has to know which it is.
  auto* cmdSalir = ui::Boton(g4 || s4 ? "cmdExit" : "cmdSalir", QStringLiteral("Salir"), this);
  for (QPushButton* b : {cmdMarcar, cmdDesmarcar, cmdGuardar, cmdImprimir, cmdSalir})
    if (b) lado->addWidget(b);
  auto* panel = new QWidget(this);
  panel->setLayout(lado);
  // Wide enough for the longest text of the column (the hiding box).
  panel->setFixedWidth(std::max(g4 || s4 ? 330 : 260, lado->minimumSize().width()));
  auto* raiz = new QHBoxLayout(this);
  raiz->addWidget(grid_, 1);
  raiz->addWidget(panel);
  connect(grid_, &QTableView::doubleClicked, this, &ListaTrabajo::marcaActual);
  connect(cmdMarcar, &QPushButton::clicked, this, &ListaTrabajo::cmdMarcar_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &ListaTrabajo::cmdDesmarcar_Click);
  if (cmdGuardar) connect(cmdGuardar, &QPushButton::clicked, this, &ListaTrabajo::cmdGuardar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &ListaTrabajo::cmdImprimir_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

// A failure to clear the marks does not stop the window: the list is read in any case.
void ListaTrabajo::Form_Load() {
  // The SOL4 marks are the animals' sel: the list starts with none.
  if (sol4()) lookup::Intenta([&] { DesmarcaTodos(*perfil_); });
  lee();
}

// Keeps the position and not the animal: with the cursor on row 4, a read in another order leaves
// it on row 4, where a different animal may stand. The first read has no current row and goes to
// row 0. The GL2 list goes by the profile alone, so orden_ and sexo_ do not touch it.
void ListaTrabajo::lee() {
  const int fila = FilaActual(grid_);
  modelo_->carga(sol4() ? ListaSol4(filtroSol4, orden_) : gl4() ? ListaGL4(sexo_, orden_) : ListaGL2(*perfil_));
  ui::AjustaColumnas(grid_);  // from the first rows: a long list is not measured whole
  PonFila(grid_, fila < 0 ? 0 : fila);
}

// For the GL4 the split by sex is counted again only while the total is within the limit; past it
// the last split stays in the text. With a limite of 50, a total of 51 shows the males and females
// of the previous count.
void ListaTrabajo::rotulo(int cuenta) {
  if (!lblNumMarcados_) return;
  QString t = QString::number(cuenta) + QStringLiteral(" EJEMPLARES MARCADOS");
  if (gl4()) {
    if (cuenta <= perfil_->limite) sexos_ = MarcadosPorSexo(*perfil_);
    t += QStringLiteral(" - MACHOS: %1 / HEMBRAS: %2").arg(sexos_.machos).arg(sexos_.hembras);
  }
  lblNumMarcados_->setText(t);
}

// The double click needs a slot that takes no teclado argument; false says that the mark comes
// from the mouse.
void ListaTrabajo::marcaActual() { marca(false); }

// Tells whether there is no row to mark, which happens with an empty list or after teclaMarca()
// has gone past the last row. The message depends on avisaAlMarcar, but the result does not:
// without the message the caller still has to stop.
bool ListaTrabajo::sinFilaActual(bool teclado) {
  if (FilaActual(grid_) >= 0 && grid_->currentIndex().isValid()) return false;
  if (perfil_->avisaAlMarcar) {
    if (modelo_->rowCount() == 0)
      core::MuestraInformacion(teclado ? QStringLiteral("No hay ejemplares disponibles para este documento.")
                                       : QStringLiteral("No hay ejemplares disponibles para este documento"));
    else
      core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
  }
  return true;
}

// Changes the mark of the current row in the database first, and on the grid only when CambiaMarca
// reports a change. A row without A_Fichas is passed over, and a failed call leaves the shown mark
// as it was.
void ListaTrabajo::marca(bool teclado) {
  if (sinFilaActual(teclado)) return;
  const int fila = FilaActual(grid_);
  const QVariant ficha = modelo_->valor(fila, QStringLiteral("A_Fichas"));
  if (ficha.isNull()) return;
  ResultadoMarca r;
  if (!lookup::Intenta([&] { r = CambiaMarca(*perfil_, ficha.toLongLong()); })) return;
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimite));
  // The count comes from the result of the change, so the label needs no query of its own for the
  // total.
  rotulo(r.cuenta);
  // Only this row changed: it shows its new mark, the list is not read again.
  if (r.cambiada) modelo_->ponMarca(fila, !modelo_->marcada(fila));
  PonFila(grid_, fila);
  // Leaves word for teclaMarca(), which reads this property after marca(true) to know whether the
  // limit refused the mark.
  grid_->setProperty("rechazada", r.limite);
}

bool ListaTrabajo::eventFilter(QObject* o, QEvent* e) {
  // The grid takes Space for its own selection: the list's mark comes first.
  if (o == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    teclaMarca(Qt::Key_Space);
    // Returning true ends the event here. Otherwise the grid would also act on Space, and its own
    // selection would change along with the mark.
    return true;
  }
  return VentanaGL::eventFilter(o, e);
}

// Return and Enter mark too, but only with the focus on the grid. They must not reach QDialog from
// there, because it answers them by pressing the default button.
void ListaTrabajo::keyPressEvent(QKeyEvent* e) {
  if (grid_->hasFocus() && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
    return teclaMarca(e->key());
  QDialog::keyPressEvent(e);
}

// Marks the current row and moves to the next, so that holding to one key works down the list.
// From row 0 of 3 it goes to row 1; from row 2, as 3 is not below 3, it leaves the list with no
// current row.
void ListaTrabajo::teclaMarca(int tecla) {
  {
    // This test comes before marca() although marca() repeats it. Without it, a key past the end
    // would go on to the step below with no row, and fila + 1 would send the cursor back to the
    // top.
    if (sinFilaActual(tecla == Qt::Key_Space)) return;  // an empty list, or past its end
    const int fila = FilaActual(grid_);
    marca(true);
    // A mark refused by the limit keeps the cursor on its row, so the user sees which animal was
    // left out.
    if (grid_->property("rechazada").toBool()) return;
    if (fila + 1 < modelo_->rowCount()) {
      PonFila(grid_, fila + 1);
    } else {
      // Clearing the selection does not touch the current index. Both have to go, since
      // sinFilaActual() knows the end of the list by the invalid index.
      grid_->clearSelection();
      grid_->setCurrentIndex({});
    }
  }
}

// Marks in bulk and then reads the whole list again, because many rows may have changed. The SOL4
// marks by the same filtroSol4 that lee() lists by, so what is marked matches what is on view.
void ListaTrabajo::cmdMarcar_Click() {
  if (sol4()) {
    if (lookup::Intenta([&] { MarcaListaSol4(*perfil_, filtroSol4); })) lee();
    return;
  }
  ResultadoMarca r;
  if (!lookup::Intenta([&] { r = MarcaTodos(*perfil_); })) return;
  // Reaching the limit adds a message and nothing else: the label and the list are still brought
  // up to date.
  if (r.limite) core::MuestraInformacion(txt(perfil_->textoLimiteTodos));
  rotulo(r.cuenta);
  lee();
}

void ListaTrabajo::cmdDesmarcar_Click() {
  if (!lookup::Intenta([&] { DesmarcaTodos(*perfil_); })) return;
  // The split by sex is zeroed with the marks, as rotulo() may reuse it without counting again.
  sexos_ = {};
  if (lblNumMarcados_) lblNumMarcados_->setText(QStringLiteral("0 EJEMPLARES MARCADOS"));
  lee();
}

// Saves and closes; the window stays open when the user says no or the saving fails. The button
// exists only in variants with preguntaGuardar, so that text is there to be shown.
void ListaTrabajo::cmdGuardar_Click() {
  if (!gl4()) {
    if (!core::PreguntaSiNo(txt(perfil_->preguntaGuardar))) return;
    if (lookup::Intenta([&] { GuardaGL2(*this); })) accept();
    return;
  }
  // The marks are counted in the database at this moment, and the GL4 goes on only with 1 to
  // limite of them. The refusal text has its 50 written out, so a change of limite has to reach
  // the text as well.
  const int n = CuentaMarcados(*perfil_);
  if (n == 0) return core::MuestraInformacion(QStringLiteral("Debe marcar al menos un animal para generar el infoeme"));
  if (n > perfil_->limite)
    return core::MuestraInformacion(
        txt("Ha marcado más de 50 animales en el GL4, sólo se permiten marcar 50 animales"));
  const QString pregunta = txt(perfil_->preguntaGuardar) + QStringLiteral("\n\nSe van a enviar ") + QString::number(n) +
                           QStringLiteral(" ejemplares\n\n") + txt("¿desea continuar?");
  if (!core::PreguntaSiNo(pregunta)) return;
  if (lookup::Intenta([&] { GuardaGL4(*this); })) accept();
}

// The steps run from question to checks to writing to viewer, and each of the first ones can stop
// the printing with the window still open. The SOL4 leaves at once for its header window.
void ListaTrabajo::cmdImprimir_Click() {
  if (sol4()) {
    // Nothing is checked: an empty request is the user's to make.
    abreSiguiente(perfil_->cabecera, QStringLiteral("SOL4"));
    return accept();
  }
  // The union warns that a printed GL4 is not kept.
  if (gl4() && perfil_->hechos &&
      !core::PreguntaSiNo(txt("Se va a proceder a imprimir el GL4. Esta opción imprime directamente, no guarda el GL4 "
                              "para posterior consulta.\n\nPara volver a sacar el GL4 de los animales que imprima de "
                              "ésta forma, tendrá que editar la ficha de cada uno y deseleccionar la fecha de GL4.\n\n"
                              "¿Desea continuar imprimiendo el GL4?")))
    return;
  if (CuentaMarcados(*perfil_) == 0) return core::MuestraInformacion(kNingunoMarcado);
  // A sheet for one sex needs marks of one sex. SexoDeHoja gives an empty text when it cannot name
  // one, and the printing stops before any mark is cut.
  if (perfil_->unSexoPorHoja) {
    sexo = SexoDeHoja(*perfil_);
    if (sexo.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe marcar solo machos o hembras"));
  }
  bool recortada = false;
  // The marks cut to the limit and the GL2 done that lists them, together.
  if (!lookup::Intenta([&] {
        // The cut comes before the saving, so the GL2 that is kept lists the animals left after
        // the limit and not those that were cut away.
        core::bd().transaccion([&] {
          recortada = RecortaMarcas(*perfil_);
          if (!gl4() && perfil_->hechos) GuardaGL2(*this);
        });
      }))
    return;
  // The message waits until the transaction has ended, so no open box holds it up.
  if (recortada) core::MuestraInformacion(txt(perfil_->textoLimiteImprimir));
  if (gl4()) {
    // If the farm is not found, the owner and farm fields keep the values they had, and the
    // document opens all the same.
    const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
    if (gan.existe) {
      ganadero = gan.representante;
      Propietario = TextoCapacidad(gan.tipoRepresentante, perfil_->capacidad);
      ganaderia = gan.nombre;
      sigla = gan.sigla;
    }
  }
  abreSiguiente(perfil_->visor, QStringLiteral("Documento ") + txt(perfil_->nombre));
  accept();
}

namespace {
// "M" or "H" for the sex chosen in the box; "" for all.
QString sexoElegido(const QComboBox* cmb) {
  const QString t = cmb->currentText();
  return t == QLatin1String("Macho")    ? QStringLiteral("M")
         : t == QLatin1String("Hembra") ? QStringLiteral("H")
                                        : QString();
}
}  // namespace

// sexo_ stays in force for later reads, so ordering the list afterwards keeps the filter. The
// order itself goes back to 0 with each filtering.
void ListaTrabajo::filtra() {
  if (modelo_->rowCount() == 0) return;
  sexo_ = sexoElegido(cmbSexo_);
  orden_ = 0;
  lee();
}

// Goes by list order and not by size: with 5, 40, 12 and n = 10 it returns row 1, the 40. An equal
// number does not count, and -1 means there is none larger.
int ListaTrabajo::primerNumeroMayor(double n) const {
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) > n) return i;
  return -1;
}

// An empty buscado skips the loop, since it would match rows without a sex. When the number search
// fails as well, the cursor goes to the first row.
void ListaTrabajo::buscaSexo() {
  if (modelo_->rowCount() == 0) return;
  const QString buscado = sexoElegido(cmbSexo_);
  int fila = -1;
  for (int i = 0; i < modelo_->rowCount() && fila < 0 && !buscado.isEmpty(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("Sexo"))) == buscado) fila = i;
  // No such sex: the first number past the number box.
  if (fila < 0) fila = primerNumeroMayor(db::val(txtNumero_->text()));
  PonFila(grid_, fila < 0 ? 0 : fila);
}

// The order lives in orden_, so every later read keeps it until filtra() resets it. In the GL4 1
// is by number and 2 by ear tag; in the SOL4 1 is by ear tag, as buscaCrotal() uses it.
void ListaTrabajo::ordena(int orden) {
  orden_ = orden;
  lee();
}

void ListaTrabajo::buscaCrotal() {
  if (modelo_->rowCount() == 0) return txtCrotal_->clear();
  // The list is read again only when it is in another order, and before the search, because the
  // row found must be a row of the new order.
  if (sol4() && orden_ != 1) {
    orden_ = 1;  // the SOL4 looks for an ear tag in ear-tag order
    lee();
  }
  // Compares the last four characters as text: 4567 finds an identification that ends in 4567,
  // while 567 does not. Without a match the cursor goes to the first row, and the box is emptied
  // either way.
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("NumeroIdentificacion"))).right(4) == txtCrotal_->text()) {
      fila = i;
      break;
    }
  PonFila(grid_, fila);
  txtCrotal_->clear();
}

// Tries the equal number, then the first larger one, then the first row. With 3, 8, 12 a search
// for 10 goes to the 12, and one for 20 goes back to the 3.
void ListaTrabajo::buscaNumero() {
  const double n = db::val(txtNumero_->text());
  int fila = -1;
  for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
    if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) == n) fila = i;
  if (fila < 0) fila = primerNumeroMayor(n);
  PonFila(grid_, fila < 0 ? 0 : fila);
  txtNumero_->clear();
}

// An exact comparison of text, so 5 does not find 05. GUARISMO has no column in this list but is
// read from the row. Without a match the cursor goes to the first row, and the text stays in the
// box.
void ListaTrabajo::buscaGuarismo() {
  int fila = 0;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("GUARISMO"))) == txtGMO_->text()) {
      fila = i;
      break;
    }
  PonFila(grid_, fila);
}

void ListaTrabajo::oculta() {
  // The tests run from left to right, so nothing is hidden without rows and marks, and the list is
  // read again only after a hiding that worked.
  if (modelo_->rowCount() > 0 && CuentaMarcados(*perfil_) > 0 && lookup::Intenta([&] { OcultaMarcados(*perfil_); })) {
    rotulo(CuentaMarcados(*perfil_));
    lee();
  }
  // Done whatever happened above: each hiding needs a new tick.
  chkMostrar_->setChecked(false);
  armaAceptar(false);
}

void ListaTrabajo::armaAceptar(bool armado) { ArmaBotonOcultar(*perfil_, cmdAceptar_, armado); }

}  // namespace herdbook
