/*
 * Lists animals, lets the user mark them for the food-chain document and then shows its pages one
 * after another. The marks aren't held by the dialog: CambiaMarca() and MarcaTodos() change them,
 * after which carga() reads the list again and cuenta() renews the count. Printing starts in
 * cmdImprimir_Click(), which prepares the marked animals, fills `datos` and opens the first
 * HojaCadena. From there each page opens its successor in alCerrar(), and the last one asks about
 * the result and closes the document with the answer.
 */
#include "movements/frmWorkCadenaAlimentaria.h"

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
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

using namespace movements;

frmWorkCadenaAlimentaria::frmWorkCadenaAlimentaria(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmWorkCadenaAlimentaria"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Each pair is a heading and the field it shows. alterna() also reads A_Fichas, which is not a
  // column here, so the list has to bring it as well.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                 {QStringLiteral("SEXO"), QStringLiteral("Sexo")},
                                 {QStringLiteral("NUMERO"), QStringLiteral("Numero")},
                                 {QStringLiteral("F. NACIMIENTO"), QStringLiteral("FNacimiento")},
                                 {QStringLiteral("F. BAJA"), QStringLiteral("FechaBaja")},
                                 {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Causa"), QStringLiteral("Causa")}},
                                this);
  grid_ = Rejilla("gridTientas", modelo_);
  grid_->setParent(this);
  lblNumMarcados_ = new QLabel(QStringLiteral("0 EJEMPLARES MARCADOS"), this);
  lblNumMarcados_->setObjectName(QStringLiteral("lblNumMarcados"));
  txtCrotal_ = ui::Caja("txtCrotal", 4, this);
  txtNumero_ = ui::Caja("txtNumero", 3, this);
  auto* btnBuscar = ui::Boton("btnBuscar", QStringLiteral("..."), this);
  auto* btnBuscarNumero = ui::Boton("btnBuscarNumero", QStringLiteral("..."), this);
  auto* oCrotal = new QRadioButton(QStringLiteral("Crotal"), this);
  oCrotal->setObjectName(QStringLiteral("O_Crotal"));
  auto* oNumero = new QRadioButton(QStringLiteral("Numero"), this);
  oNumero->setObjectName(QStringLiteral("O_Numero"));
  auto* cmdMarcar = ui::Boton("cmdMarcar", QStringLiteral("Marcar"), this);
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"), this);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grid_, 1);
  auto* f = new QHBoxLayout;
  f->addWidget(lblNumMarcados_);
  f->addStretch();
  f->addWidget(new QLabel(QStringLiteral("BUSCAR CROTAL:"), this));
  f->addWidget(txtCrotal_);
  f->addWidget(btnBuscar);
  f->addWidget(new QLabel(QStringLiteral("BUSCAR NÚMERO:"), this));
  f->addWidget(txtNumero_);
  f->addWidget(btnBuscarNumero);
  f->addWidget(new QLabel(QStringLiteral("Orden:"), this));
  f->addWidget(oCrotal);
  f->addWidget(oNumero);
  raiz->addLayout(f);
  auto* b = new QHBoxLayout;
  b->addStretch();
  for (QPushButton* x : {cmdMarcar, cmdDesmarcar, cmdImprimir, cmdExit}) b->addWidget(x);
  raiz->addLayout(b);
  connect(grid_, &QTableView::doubleClicked, this, &frmWorkCadenaAlimentaria::alterna);
  connect(cmdMarcar, &QPushButton::clicked, this, &frmWorkCadenaAlimentaria::cmdMarcar_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &frmWorkCadenaAlimentaria::cmdDesmarcar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmWorkCadenaAlimentaria::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  // clicked comes only from the user, not from code that checks the button. Neither button starts
  // checked, since the list first loads in the order Inicial. The reload keeps the row number and
  // not the animal, so another one may be current afterwards.
  connect(oCrotal, &QRadioButton::clicked, this, [this] {
    orden_ = OrdenCadena::Crotal;
    carga();
  });
  connect(oNumero, &QRadioButton::clicked, this, [this] {
    orden_ = OrdenCadena::Numero;
    carga();
  });
  // Compares the whole typed text with the last four characters of the identification, so "1234"
  // finds one ending in 1234, while "234" finds only an identification that is exactly "234". The
  // first match in list order wins; with no match the current row stays. The box is emptied either
  // way.
  auto buscaCrotal = [this] {
    const QString t = txtCrotal_->text();
    for (int i = 0; i < modelo_->rowCount(); ++i)
      if (core::TextoDeValor(modelo_->valor(i, QStringLiteral("NumeroIdentificacion"))).right(4) == t) {
        PonFila(grid_, i);
        break;
      }
    txtCrotal_->clear();
  };
  // Looks for the exact number first and, failing that, for the first row in list order with a
  // greater one. With 10, 25 and 40 listed, 25 stops on its own row, 30 goes to 40, and 50 finds
  // nothing and goes to the first row.
  auto buscaNumero = [this] {
    const double n = db::val(txtNumero_->text());
    int fila = -1;
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) == n) fila = i;
    // Skipped when the first pass found a row, because fila is then no longer negative. It must
    // stay a separate pass: in a list not sorted by number, a greater number could come before the
    // exact one.
    for (int i = 0; i < modelo_->rowCount() && fila < 0; ++i)
      if (db::val(core::TextoDeValor(modelo_->valor(i, QStringLiteral("Numero")))) > n) fila = i;
    PonFila(grid_, fila < 0 ? 0 : fila);
    txtNumero_->clear();
  };
  connect(btnBuscar, &QPushButton::clicked, this, buscaCrotal);
  connect(btnBuscarNumero, &QPushButton::clicked, this, buscaNumero);
  connect(txtCrotal_, &QLineEdit::returnPressed, this, buscaCrotal);
  connect(txtNumero_, &QLineEdit::returnPressed, this, buscaNumero);
  ui::OrdenaTabulador(this);
}

void frmWorkCadenaAlimentaria::showEvent(QShowEvent* e) {
  // Later showings keep the list, the order and the row as they were.
  if (!cargada_) {
    cargada_ = true;
    carga();
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmWorkCadenaAlimentaria::carga() {
  // Read before the reload, so that the cursor can return to the same row number afterwards; with
  // no current row it goes to the first.
  const int fila = FilaActual(grid_);
  modelo_->carga(ListaCadena(orden_));
  PonFila(grid_, fila < 0 ? 0 : fila);
}

// The number comes from CuentaMarcados() and not from the rows in the grid, so it can be called
// before or after carga().
void frmWorkCadenaAlimentaria::cuenta() {
  lblNumMarcados_->setText(QString::number(CuentaMarcados()) + QStringLiteral(" EJEMPLARES MARCADOS"));
}

void frmWorkCadenaAlimentaria::alterna() {
  const int fila = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1;
  if (fila < 0) return;
  // The animal is identified by its A_Fichas key, not by its row, and the grid shows the new mark
  // only after the reload that follows.
  CambiaMarca(modelo_->valor(fila, QStringLiteral("A_Fichas")).toLongLong());
  carga();
  PonFila(grid_, fila);
  cuenta();
}

void frmWorkCadenaAlimentaria::keyPressEvent(QKeyEvent* e) {
  // Only when the grid has the focus; elsewhere these keys keep their usual meaning. Returning
  // without the base handler keeps Enter from pressing the dialog's default button.
  if (grid_->hasFocus() && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    // Kept before alterna() reloads the list. Moving on one row lets the user mark a run of
    // animals by repeating the key: on row 4 it toggles row 4 and goes to 5. With no current row
    // this is -1, alterna() does nothing and the cursor goes to row 0.
    const int fila = grid_->currentIndex().row();
    alterna();
    PonFila(grid_, fila + 1);
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmWorkCadenaAlimentaria::cmdMarcar_Click() {
  // The change has to come first, since both the count and the list are read again from the stored
  // marks.
  MarcaTodos(true);
  cuenta();
  carga();
}

void frmWorkCadenaAlimentaria::cmdDesmarcar_Click() {
  MarcaTodos(false);
  cuenta();
  carga();
}

void frmWorkCadenaAlimentaria::cmdImprimir_Click() {
  // Without marked animals, or on a database error, a message is shown and the dialog stays open
  // with its marks.
  try {
    if (!PreparaImpresion()) {
      core::MuestraInformacion(QStringLiteral("Debe marcar al menos un ejemplar para poder imprimir el documento"));
      return;
    }
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  DatosGanaderiaCadena(datos);
  // "05/03/2024" is read as 5 March. An empty text or one in another form gives an invalid date,
  // and today is used instead.
  QDate fecha = QDate::fromString(datos.FechaExpedicion, QStringLiteral("dd/MM/yyyy"));
  if (!fecha.isValid()) fecha = QDate::currentDate();
  forms::muestraModal(new HojaCadena(HojaCadena::Parte::Primera, datos, fecha));
  accept();
}

// The page keeps its own copies of the data and the date, because alCerrar() has to pass them on
// to the next page.
HojaCadena::HojaCadena(Parte parte, const DatosDeclaracionOperador& d, const QDate& fecha, QWidget* padre)
    : VisorInforme(padre), parte_(parte), d_(d), fecha_(fecha) {
  // Indexed by the numeric value of Parte, so the names have to follow the order of that enum.
  static const char* nombres[] = {"frmInformeOperadorExplotacion", "frmInformeOperadorExplotacion2",
                                  "frmInformeOperadorExplotacionAnexo"};
  setObjectName(QString::fromLatin1(nombres[static_cast<int>(parte)]));
  const QDate hoy = QDate::currentDate();
  // Only the second page carries the document's date; the first page and the annex are made with
  // today's.
  muestra(parte == Parte::Primera   ? PrimeraHojaCadena(d, hoy)
          : parte == Parte::Segunda ? SegundaHojaCadena(d, fecha)
                                    : AnexoCadena(d, hoy));
  setWindowTitle(g::tituloAplicacion);
}

// Each of the two branches that open another page returns, so the question below is asked once, by
// the last page of the chain.
void HojaCadena::alCerrar() {
  if (parte_ == Parte::Primera) {
    forms::muestraModal(new HojaCadena(Parte::Segunda, d_, fecha_));
    return;
  }
  // With 11 animals the second page is the last and asks the question itself; with 12 the annex
  // opens and asks it.
  if (parte_ == Parte::Segunda && CuentaAnimalesDocumento() > 11) {
    forms::muestraModal(new HojaCadena(Parte::Anexo, d_, fecha_));
    return;
  }
  // Any answer other than Si counts as no.
  const bool si = dlg::dialogos().mensaje({core::kTitulo,
                                           QStringLiteral("¿Se ha impreso correctamente el informe?, Si contesta que si "
                                                          "los ejemplares listados no volveran a aparecer en la "
                                                          "selección de ejemplares de este documento"),
                                           dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  try {
    // Called with either answer, so the document is also closed after a bad print. An error is
    // shown here and goes no further than this handler.
    CierraDocumento(si, fecha_);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
