/*
 * Moves marked animals to another of the user's own herds, with animals on the left and herds on
 * the right. The marks live outside this window: MarcaEjemplarCambio sets them by animal id,
 * CuentaMarcadosCambio counts them, and CambiaGanaderia receives only the target herd. That is why
 * the animal grid is loaded again after a mark. CargaListas clears the marks on opening and after
 * a transfer, and done clears them on closing, so a later session does not start with old ones.
 */
#include "movements/frmCambioGanaderia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/Ayuda.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/TeclasPrevias.h"
#include "ui/OrdenTabulador.h"

using namespace movements;

frmCambioGanaderia::frmCambioGanaderia(QWidget* padre) : VentanaMovimiento("frmCambioGanaderia", padre) {
  ui::OrdenesControl(this, QStringLiteral("AC"));
  // Each pair holds a heading and the field shown under it. The code also reads A_Fichas, Sexo and
  // Numero by name although they have no column here, so EjemplaresCambio must deliver those
  // fields too.
  modeloFichas_ = new db::ModeloTabla({{QStringLiteral("Código Genealógico"), QStringLiteral("CG")},
                                       {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                       {QStringLiteral("Numero Ident."), QStringLiteral("NumeroIdentificacion")},
                                       {QStringLiteral("Fecha Nac."), QStringLiteral("FechaNacimiento")},
                                       {QStringLiteral("Cod.Gen.Padre"), QStringLiteral("CodPadre")},
                                       {QStringLiteral("Cod.Gen.Madre"), QStringLiteral("CodMadre")},
                                       {QStringLiteral("Nombre Padre"), QStringLiteral("NombrePadre")},
                                       {QStringLiteral("Sel."), QStringLiteral("sel")}},
                                      this);
  modeloGanaderias_ = new db::ModeloTabla(
      {{QStringLiteral("Sigla"), QStringLiteral("sigla")}, {QStringLiteral("Nombre Ganaderia"), QStringLiteral("nombre")}},
      this);
  gridFichas_ = rejilla("gridFichas", modeloFichas_);
  gridGanaderias_ = rejilla("TDBGrid2", modeloGanaderias_);
  txtCrotal_ = caja("txtCrotal", 15);
  txtSexo_ = caja("txtSexo", 1);
  txtNumero_ = caja("txtNumero", 15);
  txtSexo_->setMaximumWidth(40);
  oNumero_ = new QRadioButton(QStringLiteral("Número"), this);
  oNumero_->setObjectName(QStringLiteral("O_Numero"));
  auto* oCrotal = new QRadioButton(QStringLiteral("Crotal"), this);
  oCrotal->setObjectName(QStringLiteral("O_Crotal"));
  auto* oNombre = new QRadioButton(QStringLiteral("Nombre"), this);
  oNombre->setObjectName(QStringLiteral("O_Nombre"));
  // Matches the order by number in which CargaListas first loads the animals.
  oNumero_->setChecked(true);

  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdAyuda = boton("cmdAyuda", QStringLiteral("Ayuda"));
  auto* esquina = boton("FWCoolButton5", QStringLiteral("X"));
  esquina->setMinimumWidth(30);
  esquina->setMaximumWidth(36);
  auto* btnBuscaCrotal = boton("btnBuscaCrotal", QStringLiteral("..."));
  auto* btnBuscaNumero = boton("btnBuscaNumero", QStringLiteral("..."));
  for (auto* b : {btnBuscaCrotal, btnBuscaNumero}) {
    b->setMinimumWidth(36);
    b->setMaximumWidth(40);
  }

  auto* titulo = etiqueta(QStringLiteral("CAMBIO GANADERÍA"), "lblTitulo");
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 6);
  titulo->setFont(f);
  auto* logo = etiqueta({}, "imgLogo");

  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo);
  cabecera->addWidget(titulo, 1, Qt::AlignCenter);
  cabecera->addWidget(esquina, 0, Qt::AlignTop);
  raiz->addLayout(cabecera);

  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(etiqueta(QStringLiteral("Buscar Por:")));
  busqueda->addSpacing(12);
  busqueda->addWidget(etiqueta(QStringLiteral("Crotal")));
  busqueda->addWidget(txtCrotal_);
  busqueda->addWidget(btnBuscaCrotal);
  busqueda->addSpacing(24);
  busqueda->addWidget(etiqueta(QStringLiteral("Sexo+Numero")));
  busqueda->addWidget(txtSexo_);
  busqueda->addWidget(txtNumero_);
  busqueda->addWidget(btnBuscaNumero);
  busqueda->addSpacing(24);
  busqueda->addWidget(etiqueta(QStringLiteral("Ordenar Por:")));
  busqueda->addWidget(oNumero_);
  busqueda->addWidget(oCrotal);
  busqueda->addWidget(oNombre);
  busqueda->addStretch();

  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(etiqueta(QStringLiteral("Paso 1: Seleccione los ejemplares a transpasar")), 0, 0);
  cuerpo->addWidget(etiqueta(QStringLiteral("Paso 2: Seleccione la ganaderia")), 0, 1);
  cuerpo->addWidget(gridFichas_, 1, 0);
  cuerpo->addWidget(gridGanaderias_, 1, 1);
  cuerpo->setColumnStretch(0, 3);
  cuerpo->setColumnStretch(1, 1);
  raiz->addLayout(busqueda);
  raiz->addLayout(cuerpo, 1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(cmdAyuda);
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);
  raiz->addLayout(pie);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmCambioGanaderia::cmdAceptar_Click);
  // Both this button and the corner X go through reject, which ends in done, so leaving either way
  // clears the marks.
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(esquina, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAyuda, &QPushButton::clicked, this, &frmCambioGanaderia::cmdAyuda_Click);
  connect(btnBuscaCrotal, &QPushButton::clicked, this, &frmCambioGanaderia::btnBuscaCrotal_Click);
  connect(btnBuscaNumero, &QPushButton::clicked, this, &frmCambioGanaderia::btnBuscaNumero_Click);
  connect(gridFichas_, &QTableView::doubleClicked, this, &frmCambioGanaderia::MarcaEjemplar);
  // Changing the text inside this handler fires it again. Typing "h" first replaces it with "H"
  // and returns; the second call finds the text already in capitals and moves the focus to the
  // number box. Clearing the box after a search also lands here, but empty text is neither H nor
  // M, so the focus stays put.
  connect(txtSexo_, &QLineEdit::textChanged, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) return txtSexo_->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) txtNumero_->setFocus();
  });
  const QList<QPair<QRadioButton*, OrdenCambio>> ordenes = {
      {oNumero_, OrdenCambio::Numero}, {oCrotal, OrdenCambio::Crotal}, {oNombre, OrdenCambio::Nombre}};
  // clicked reacts to the user and not to setChecked, so ticking a button from code causes no
  // reload. A new order reloads the rows but keeps the marks, because cargaFichas does not clear
  // them.
  for (const auto& [o, orden] : ordenes)
    connect(o, &QRadioButton::clicked, this, [this, orden] {
      orden_ = orden;
      cargaFichas();
    });
  ui::OrdenaTabulador(this);
}

// A database error while clearing the marks is shown but not passed on, so the base class still
// gets to close the window.
void frmCambioGanaderia::done(int r) {
  try {
    LimpiaMarcasCambio();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  VentanaMovimiento::done(r);
}

void frmCambioGanaderia::Form_Load() {
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaListas();
}

// Brings the window to its starting state, both on opening and after a successful transfer. The
// marks have to be cleared before cargaFichas, or the grid would show the old ones.
void frmCambioGanaderia::CargaListas() {
  LimpiaMarcasCambio();
  orden_ = OrdenCambio::Numero;
  cargaFichas();
  modeloGanaderias_->carga(GanaderiasPropias());
  // Starts on the first herd, so a target can be selected before the user has touched this grid;
  // the question in cmdAceptar_Click therefore names it.
  PonFila(gridGanaderias_, 0);
}

// Reloading replaces the rows, so the caller passes the row to select afterwards. Column widths
// are fitted again because the new contents may need more room.
void frmCambioGanaderia::cargaFichas(int fila) {
  modeloFichas_->carga(EjemplaresCambio(orden_));
  gridFichas_->resizeColumnsToContents();
  PonFila(gridFichas_, fila);
}

// Returns true when the key has been used up here and false to leave it to the caller. Enter means
// different things depending on the focus: it marks in the animal grid and searches in the two
// search boxes.
bool frmCambioGanaderia::tecla(QKeyEvent* k, QWidget* foco) {
  switch (LetraControl(k)) {
    case 'A':
      cmdAceptar_Click();
      return true;
    case 'C':
      reject();
      return true;
    default:
      break;
  }
  // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
  // both are tested.
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (foco == gridFichas_ && (enter || k->key() == Qt::Key_Space)) {
    MarcaEjemplar();
    return true;
  }
  if (enter && foco == txtCrotal_) {
    btnBuscaCrotal_Click();
    return true;
  }
  if (enter && foco == txtNumero_) {
    btnBuscaNumero_Click();
    return true;
  }
  return false;
}

// Marks the current animal and moves one row down, so that pressing Enter or the space bar
// repeatedly works through the list.
void frmCambioGanaderia::MarcaEjemplar() {
  if (modeloFichas_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No hay ejemplares para realizar el cambio"));
    return;
  }
  const int fila = FilaActual(gridFichas_);
  if (fila < 0) return;
  MarcaEjemplarCambio(static_cast<qint32>(modeloFichas_->valor(fila, QStringLiteral("A_Fichas")).toLongLong()));
  // The limit keeps the selection inside the list: with 5 rows, marking row 1 goes on to row 2,
  // while marking row 4 gives min(5, 4) and stays on row 4.
  cargaFichas(std::min(fila + 1, modeloFichas_->rowCount() - 1));
}

// Looks for an exact match in the whole list before accepting a partial one. With "0123" in row 0
// and "123" in row 1, a search for "123" lands on row 1; a single pass with contains would have
// stopped at row 0.
void frmCambioGanaderia::btnBuscaCrotal_Click() {
  const QString t = txtCrotal_->text();
  const int n = modeloFichas_->rowCount();
  if (n > 0) {
    int encontrada = -1;
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (core::TextoDeValor(modeloFichas_->valor(i, QStringLiteral("NumeroIdentificacion"))) == t) encontrada = i;
    // Runs only if the exact pass found nothing, since its condition needs encontrada to be
    // negative still. An empty search text is contained in every value, so here it gives row 0.
    for (int i = 0; i < n && encontrada < 0; ++i)
      if (core::TextoDeValor(modeloFichas_->valor(i, QStringLiteral("NumeroIdentificacion"))).contains(t))
        encontrada = i;
    // Without a match the selection goes to the first row, and no message appears.
    PonFila(gridFichas_, encontrada < 0 ? 0 : encontrada);
  }
  txtCrotal_->clear();
}

// Needs both parts to match: the sex as exact text, the number by value after db::val on both
// sides, so different spellings of one number can still meet. The first matching row wins.
void frmCambioGanaderia::btnBuscaNumero_Click() {
  const QString sexo = txtSexo_->text();
  const double numero = db::val(txtNumero_->text());
  const int n = modeloFichas_->rowCount();
  if (n > 0) {
    // Starting at 0 makes the first row the result when nothing matches.
    int encontrada = 0;
    for (int i = 0; i < n; ++i) {
      if (core::TextoDeValor(modeloFichas_->valor(i, QStringLiteral("Sexo"))) == sexo &&
          db::val(core::TextoDeValor(modeloFichas_->valor(i, QStringLiteral("Numero")))) == numero) {
        encontrada = i;
        break;
      }
    }
    PonFila(gridFichas_, encontrada);
  }
  txtSexo_->clear();
  txtNumero_->clear();
}

// Transfers the marked animals, not the highlighted one, to the herd highlighted on the right.
// Nothing is changed until the count is above zero, a herd is selected and the user has answered
// yes.
void frmCambioGanaderia::cmdAceptar_Click() {
  const int cuenta = CuentaMarcadosCambio();
  if (cuenta == 0) {
    core::MuestraInformacion(QStringLiteral("No hay ejemplares para realizar el cambio"));
    return;
  }
  const int fila = FilaActual(gridGanaderias_);
  if (fila < 0) {
    core::MuestraInformacion(QStringLiteral("No hay ninguna ganadería propia a la que transladar los ejemplares"));
    return;
  }
  const QString nombre = core::TextoDeValor(modeloGanaderias_->valor(fila, QStringLiteral("nombre")));
  // Any reply other than yes leaves the marks and both lists untouched, so the user can pick
  // another herd and try again.
  if (dlg::dialogos().mensaje({QStringLiteral("Translado"), PreguntaCambio(cuenta, nombre), dlg::Botones::SiNo,
                               dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return;
  try {
    // On a database error the method leaves before CargaListas, so this window does not clear the
    // marks and the transfer can be repeated without marking again.
    CambiaGanaderia(static_cast<qint32>(modeloGanaderias_->valor(fila, QStringLiteral("a_ganaderias")).toLongLong()));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  core::MuestraInformacion(QStringLiteral("Ejemplares transladados con éxito"));
  // Loads both lists afresh and clears the marks, so that a second press of accept does not move
  // the same animals again.
  CargaListas();
  gridFichas_->setFocus();
}

void frmCambioGanaderia::cmdAyuda_Click() {
  animals::MuestraAyuda({{0, QStringLiteral("Ctrl+A Aceptar")}, {1, QStringLiteral("Ctrl+C Cancelar")}});
}
