/*
 * Edits the column widths of one report and shows how much of the page they leave free. Widths are
 * stored in twips, about 567 to the centimetre, and shown in characters of tam centimetres each,
 * so tam must be set before carga. Each accepted change goes to the table first and carga then
 * reads all the rows again, which keeps claves_, tamanos_ and the grid in step, row by row.
 * Aceptar hands the settings on to the filters window.
 */
#include "genealogy/CadenaDatosGen.h"
#include "genealogy/frmGeneTamanoCampos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/RejillaDatosGen.h"
#include "genealogy/frmFiltrosGenealogico.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

// Usable line length in centimetres. The smaller sheet on its side gives the same 19 as the full
// sheet upright.
double cmPagina(bool vertical, bool cuartilla) {
  if (vertical) return cuartilla ? 13.75 : 19;
  return cuartilla ? 19 : 27.5;
}

}  // namespace

frmGeneTamanoCampos::frmGeneTamanoCampos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGeneTamanoCampos"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* g = new QGridLayout(this);
  gridTamanoCampos =
      genealogy::datosgen::rejillaLectura("gridTamanoCampos", {QStringLiteral("Nombre"), QStringLiteral("Tamaño")}, 0);
  g->addWidget(gridTamanoCampos, 0, 0);
  // The controls stand together at the top, beside the grid; the two lines
  // above the box read as one caption.
  auto* lado = new QVBoxLayout;
  auto* rotulo = new QVBoxLayout;
  rotulo->setSpacing(0);
  rotulo->addWidget(new QLabel(QStringLiteral("Cambiar el tamaño para el")));
  rotulo->addWidget(new QLabel(QStringLiteral("campo seleccionado")));
  lado->addLayout(rotulo);
  txtTamanoCampos2 = ui::Caja("txtTamanoCampos2");
  lado->addWidget(txtTamanoCampos2);
  auto* cmdOK = ui::Boton("cmdOK", QStringLiteral("Ok"));
  lado->addWidget(cmdOK);
  lado->addSpacing(12);
  lado->addWidget(new QLabel(QStringLiteral("Tamaño disponible en el Informe")));
  txtDisponible = ui::Caja("txtDisponible");
  txtDisponible->setReadOnly(true);
  lado->addWidget(txtDisponible);
  lado->addSpacing(12);
  auto* btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  lado->addWidget(btnAceptar);
  lado->addWidget(btnSalir);
  lado->addStretch(1);
  g->addLayout(lado, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("*Los tamaños estan expresados en caracteres")), 1, 0, 1, 2);
  g->setColumnStretch(0, 1);
  g->setRowStretch(0, 1);
  // The 0.1 makes up for the twips cut off when saving. With tam 0.2, 7 characters are stored as
  // floor(793.8) = 793, which reads back as 6.99; adding 0.1 before truncating gives 7 instead of
  // 6. The row is -1 when the grid has no current cell, hence the guard.
  connect(gridTamanoCampos, &QTableWidget::currentCellChanged, this, [this](int fila) {
    if (fila < 0 || fila >= tamanos_.size()) return;
    txtTamanoCampos2->setText(QString::number(static_cast<int>(tamanos_[fila] / 567 / tam + 0.1)));
    CalculaTamanoDisponible();
  });
  connect(txtTamanoCampos2, &QLineEdit::returnPressed, this, &frmGeneTamanoCampos::cmdOK_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmGeneTamanoCampos::cmdOK_Click);
  connect(btnAceptar, &QPushButton::clicked, this, &frmGeneTamanoCampos::btnAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Divisores{1.3, 1.3});
}

void frmGeneTamanoCampos::carga() {
  // The current row is -1 before the first load; max turns that into the first row, and the min
  // further down keeps the selection inside a list that has become shorter.
  const int antes = std::max(0, gridTamanoCampos->currentRow());
  db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_InformeDatosGen_Conf, nombre, tamano FROM T_INFORMEDATOSGEN_CONF WHERE idinforme = ? "
                     "ORDER BY A_InformeDatosGen_Conf"),
      {idInforme});
  // Emptied before the row count changes: if that moves the current cell, the handler finds no
  // widths and returns instead of using old ones.
  claves_.clear();
  tamanos_.clear();
  gridTamanoCampos->setRowCount(s.recordCount());
  for (int i = 0; !s.eof(); s.moveNext(), ++i) {
    claves_ << s.campo(0).toLongLong();
    tamanos_ << s.campo(2).toDouble();
    gridTamanoCampos->setItem(i, 0, new QTableWidgetItem(s.campo(1).toString()));
    gridTamanoCampos->setItem(
        i, 1, new QTableWidgetItem(QString::number(static_cast<int>(tamanos_.last() / 567 / tam + 0.1)) +
                                   QStringLiteral(" carac")));
  }
  if (!claves_.isEmpty()) gridTamanoCampos->setCurrentCell(std::min<int>(antes, claves_.size() - 1), 0);
  // Called here as well as in the cell handler, because selecting the cell that is already current
  // emits no signal.
  CalculaTamanoDisponible();
}

void frmGeneTamanoCampos::cmdOK_Click() {
  // A comma or a point before the decimals; no exponent, NaN or infinity.
  const core::Numero caracteres = core::LeeNumero(txtTamanoCampos2->text());
  if (!caracteres.valido()) {
    core::MuestraAviso(QStringLiteral("Debe ser un numero"));
    return;
  }
  const int fila = gridTamanoCampos->currentRow();
  if (fila < 0 || fila >= claves_.size()) return;
  // Whole twips, rounded down: 7.5 characters at tam 0.2 give 850.5, stored as 850.
  const double twips = std::floor(caracteres.valor * tam * 567);
  try {
    core::bd().execute(QStringLiteral("UPDATE T_INFORMEDATOSGEN_CONF SET tamano = ? WHERE A_InformeDatosGen_Conf = ?"),
                       {twips, claves_[fila]});
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido cambiar el tamaño: ") + e.mensaje());
    return;
  }
  carga();
  gridTamanoCampos->setCurrentCell(fila, 0);
}

// Columns adding up to 8505 twips take 15 cm; on an upright full sheet that leaves 4 cm, or 20
// characters at tam 0.2. With no columns or no type size the box keeps its earlier text.
void frmGeneTamanoCampos::CalculaTamanoDisponible() {
  if (tamanos_.isEmpty() || tam <= 0) return;
  double suma = 0;
  for (double t : tamanos_) suma += t;
  const double libres = std::round((cmPagina(Vertical, Cuartilla) - suma / 567) * 100) / 100;
  const int caracteres = static_cast<int>(libres / tam + 0.1);
  txtDisponible->setText(QString::number(caracteres) + QStringLiteral(" carac"));
  QPalette p = txtDisponible->palette();
  // The red is only a warning: neither saving a width nor Aceptar looks at the room left.
  p.setColor(QPalette::Text, caracteres < 0 ? Qt::red : Qt::black);
  txtDisponible->setPalette(p);
}

void frmGeneTamanoCampos::btnAceptar_Click() {
  // propiedades() gives a reference, so these lines change the report window's own parameters,
  // before the filters window opens. The key that comes back from that window replaces idInforme.
  genealogy::datosgen::ParametrosDatosGen& p = frmInformeDatosGenealogicos::propiedades();
  p.vertical = Vertical;
  p.cuartilla = Cuartilla;
  p.puntuaciones = Puntuaciones;
  p.idInforme = idInforme;
  p.nombreInforme = NombreInforme;
  idInforme = genealogy::datosgen::abreCargada<frmFiltrosGenealogico>(this, idInforme,
                                                 [&](frmFiltrosGenealogico& f) { f.NombreInforme = NombreInforme; });
}
