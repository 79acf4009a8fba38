/*
 * Lets the user pick one animal from a list and leaves its A_Fichas key in g::idFichaSel, or -1
 * when Cancelar is pressed or no row is current. The list depends on two pieces of state, the
 * condition in actual_ and the scope in alcance_, which have to be set before carga queries with
 * them. Searches move the current row, and Aceptar reads that row and may ask for confirmation
 * before taking it.
 */
#include "animals/frmSelecToro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"

using animals::OrdenSeleccion;

frmSelecToro::frmSelecToro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelecToro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QVBoxLayout(this);

  auto* arriba = new QHBoxLayout;
  auto* busquedas = new QGridLayout;
  // One search line: its label, the names of its box and button, the member that receives the box,
  // and the slot that both the button and Enter in the box run.
  struct B {
    const char* rotulo;
    const char* caja;
    const char* boton;
    QLineEdit** destino;
    void (frmSelecToro::*accion)();
  };
  const B filas[] = {{"BUSCAR NOMBRE:", "txtNombre", "btnBuscar", &txtNombre_, &frmSelecToro::btnBuscar_Click},
                     {"BUSCAR CROTAL:", "txtCrotal", "btnBuscarCrotal", &txtCrotal_,
                      &frmSelecToro::btnBuscarCrotal_Click},
                     {"BUSCAR NÚMERO:", "txtNumero", "btnBuscarNumero", &txtNumero_,
                      &frmSelecToro::btnBuscarNumero_Click}};
  int r = 0;
  for (const B& b : filas) {
    auto* caja = ui::Caja(b.caja);
    *b.destino = caja;
    auto* boton = ui::Boton(b.boton, QStringLiteral("..."));
    boton->setFixedWidth(36);
    connect(boton, &QPushButton::clicked, this, b.accion);
    connect(caja, &QLineEdit::returnPressed, this, b.accion);
    busquedas->addWidget(new QLabel(QString::fromUtf8(b.rotulo)), r, 0);
    busquedas->addWidget(caja, r, 1);
    busquedas->addWidget(boton, r, 2);
    ++r;
  }
  arriba->addLayout(busquedas);
  auto* orden = new QGroupBox(QStringLiteral("Ordenar por:"));
  auto* ov = new QVBoxLayout(orden);
  O_Fecha_Nac_ = new QRadioButton(QStringLiteral("Crotal"));
  O_Fecha_Nac_->setObjectName(QStringLiteral("O_Fecha_Nac"));
  O_Nombre_ = new QRadioButton(QStringLiteral("Guarismo"));
  O_Nombre_->setObjectName(QStringLiteral("O_Nombre"));
  opNumero_ = new QRadioButton(QStringLiteral("Numero"));
  opNumero_->setObjectName(QStringLiteral("opNumero"));
  O_Fecha_Nac_->setChecked(true);
  for (QRadioButton* o : {O_Fecha_Nac_, O_Nombre_, opNumero_}) ov->addWidget(o);
  const std::pair<QRadioButton*, OrdenSeleccion> opciones[] = {
      {O_Fecha_Nac_, OrdenSeleccion::Crotal}, {O_Nombre_, OrdenSeleccion::Guarismo}, {opNumero_, OrdenSeleccion::Numero}};
  for (const auto& [opcion, orden] : opciones)
    connect(opcion, &QRadioButton::clicked, this, [this, orden] {
      alcance_ = Todos ? animals::AlcanceSeleccion::Todas : animals::AlcanceSeleccion::Ganaderia;
      carga(orden);
    });
  arriba->addWidget(orden);
  arriba->addStretch(1);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  raiz->addLayout(arriba);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Gmo."), QStringLiteral("Guarismo")},
                                 {QStringLiteral("Núm."), QStringLiteral("Numero")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Crotal"), QStringLiteral("NumeroCrotal")},
                                 {QStringLiteral("Dt."), QStringLiteral("codDestino")}},
                                this);
  gridFichas_ = ui::ctl::rejilla("gridFichas", modelo_);
  // a double click or Enter on a row takes it
  connect(gridFichas_, &QTableView::activated, this, &frmSelecToro::btnAceptar_Click);
  ui::GuardaEnter(gridFichas_);
  raiz->addWidget(gridFichas_, 1);

  auto* abajo = new QHBoxLayout;
  auto* marcas = new QVBoxLayout;
  ckMuertos_ = new QCheckBox(QStringLiteral("Mostrar también los ejemplares muertos"));
  ckMuertos_->setObjectName(QStringLiteral("ckMuertos"));
  ckTodos_ = new QCheckBox(QStringLiteral("Ver todos los ejemplares de todas las ganaderias definidas en el programa"));
  ckTodos_->setObjectName(QStringLiteral("ckTodos"));
  marcas->addWidget(ckMuertos_);
  marcas->addWidget(ckTodos_);
  // PreparaConsulta has to run first, as carga queries with the condition and scope it sets. The
  // order goes back to Crotal whichever option is checked.
  for (QCheckBox* c : {ckMuertos_, ckTodos_})
    connect(c, &QCheckBox::clicked, this, [this] {
      PreparaConsulta();
      carga(OrdenSeleccion::Crotal);
    });
  abajo->addLayout(marcas, 1);
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnCancelar = ui::Boton("btnCancelar", QStringLiteral("Cancelar"));
  connect(btnAceptar, &QPushButton::clicked, this, &frmSelecToro::btnAceptar_Click);
  // Sets -1 so that a key left from an earlier selection isn't taken for a new choice.
  connect(btnCancelar, &QPushButton::clicked, this, [this] {
    g::idFichaSel = -1;
    close();
  });
  abajo->addWidget(btnAceptar, 0, Qt::AlignBottom);
  abajo->addWidget(btnCancelar, 0, Qt::AlignBottom);
  raiz->addLayout(abajo);
  // Enter moves on elsewhere
  ui::EnterComoTab(this);
  // an empty ear tag or number finds nothing: the Enter only moves on, the
  // animal found kept
  for (QLineEdit* c : {txtCrotal_, txtNumero_}) ui::VaciaSoloPasa(c);
  ui::SecuenciaCarga(this);
}

void frmSelecToro::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!cargada_) Form_Load();
}

void frmSelecToro::Form_Load() {
  cargada_ = true;
  // setChecked doesn't emit clicked, so this doesn't start a load of its own before the one below.
  ckTodos_->setChecked(Todos);
  actual_ = Cond;
  alcance_ = Todos ? animals::AlcanceSeleccion::Todas : animals::AlcanceSeleccion::GanaderiaYSinGanaderia;
  carga(OrdenSeleccion::Crotal);
}

void frmSelecToro::PreparaConsulta() {
  Todos = ckTodos_->isChecked();
  if (sexo != QLatin1String("M") && sexo != QLatin1String("H")) return;
  // With the dead included, the condition is built anew from the sex and scope in place of Cond;
  // without them, the caller's Cond is used again.
  actual_ = ckMuertos_->isChecked() ? animals::CondicionConMuertos(sexo, Todos) : Cond;
  alcance_ = Todos ? animals::AlcanceSeleccion::Todas : animals::AlcanceSeleccion::Ganaderia;
}

// Replaces the rows and goes to the first one. For an empty list the -1 is ignored by ponFila, so
// no row is chosen.
void frmSelecToro::carga(OrdenSeleccion orden) {
  modelo_->carga(animals::ListaSeleccion(actual_, alcance_, orden));
  ui::AjustaColumnas(gridFichas_);
  ponFila(modelo_->rowCount() > 0 ? 0 : -1);
}

const db::Snapshot& frmSelecToro::lista() const { return modelo_->datos(); }

int frmSelecToro::filaActual() const {
  const QModelIndex i = gridFichas_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

// Ignores a row outside the list, so a search result such as -1 leaves the current row alone. With
// 5 rows, 0 to 4 are accepted.
void frmSelecToro::ponFila(int fila) {
  if (fila < 0 || fila >= modelo_->rowCount()) return;
  // filaActual reads the current index, not the selection, so the current index is what decides
  // the animal taken.
  gridFichas_->setCurrentIndex(modelo_->index(fila, 0));
  gridFichas_->selectRow(fila);
}

// Loads the list again in name order before searching. As carga goes to the first row, a name that
// isn't found leaves that row current, not the one chosen before.
void frmSelecToro::btnBuscar_Click() {
  PreparaConsulta();
  carga(OrdenSeleccion::Nombre);
  ponFila(animals::BuscaNombre(lista(), txtNombre_->text()));
  txtNombre_->clear();
}

// Searches the rows already listed, in their present order, so a result out of range keeps the row
// chosen before.
void frmSelecToro::btnBuscarCrotal_Click() {
  PreparaConsulta();
  ponFila(animals::BuscaCrotal(lista(), txtCrotal_->text()));
  txtCrotal_->clear();
}

// Works on the loaded rows as the ear tag search does, with no new query.
void frmSelecToro::btnBuscarNumero_Click() {
  PreparaConsulta();
  ponFila(animals::BuscaNumero(lista(), txtNumero_->text()));
  txtNumero_->clear();
}

// Each question answered with anything but Si returns with the window open and g::idFichaSel
// unchanged, so another row can be tried.
void frmSelecToro::btnAceptar_Click() {
  const int fila = filaActual();
  if (fila < 0) {
    g::idFichaSel = -1;
    close();
    return;
  }
  // Fields are read by name from the loaded row, including those with no column in the grid, such
  // as A_Fichas, Sexo, Tentado and Descripcion.
  auto campo = [&](const char* c) { return modelo_->valor(fila, QString::fromLatin1(c)); };
  const qint32 id = campo("A_Fichas").toInt();
  auto pregunta = [](const QString& texto) {
    return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) ==
           dlg::Respuesta::Si;
  };
  if (campo("Sexo").toString().toUpper() == QLatin1String("H")) {
    const QVariant tentado = campo("Tentado");
    // Only a stored false asks the question. A null Tentado passes without one.
    if (!tentado.isNull() && !tentado.toBool() &&
        !pregunta(QStringLiteral("¿Desea seleccionar una madre que no ha sido tentada?")))
      return;
    // Checked against fecha, the date held by this window. A cow can bring up both questions, one
    // after the other, and both need a Si.
    if (!animals::CompruebaUltimoParto(id, fecha) &&
        !pregunta(QStringLiteral(
            "La vaca ha tenido un parto hace menos de 290 días,¿quiere seleccionarla de todas formas?")))
      return;
  } else {
    // Compared in upper case, so "Semental" passes. A blank Descripcion matches neither name and
    // brings up the question.
    const QString destino = campo("Descripcion").toString().toUpper();
    if (destino != QLatin1String("SEMENTAL") && destino != QLatin1String("INSEMINAR") &&
        !pregunta(QStringLiteral("¿Desea seleccionar un padre que no tiene destino Semental o Inseminar ?")))
      return;
  }
  // Written only after the questions have been passed, just before closing.
  g::idFichaSel = id;
  close();
}

void frmSelecToro::keyPressEvent(QKeyEvent* e) {
  // a search box searched on it, the list took it as its choice
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  // QDialog would press its default button on Enter, so that key stops above. Other keys, such as
  // Escape, keep their usual effect.
  QDialog::keyPressEvent(e);
}
