/*
 * Quality-data windows: a picker listing reports, a form laid out in steps for defining one, and a
 * viewer that shows or saves the quality sheet. InformeUltimaCalidad does the document work: it
 * takes the animal's id from T_EJEMPLARCALIDAD, loads its header once and appends the two
 * offspring parts to the sheet. VisorDatosCalidad reaches it by two routes, when the window loads
 * in Mostrar mode or from a click on its save button. The table therefore has to be filled before
 * either of them runs.
 */
#include "reports/VentanasCalidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "ui/FechaMascara.h"
#include "ui/InformeEnLote.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

// ---- quality-data windows ----

frmSelectInfoDatosCal::frmSelectInfoDatosCal(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelectInfoDatosCal"));
  // The window frees itself when closed, so it must be created with new, and a pointer to it must
  // not be used after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Informes de Datos Calidad"));
  auto* grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("gridSelecInformes"));
  // Each pair is the column heading followed by the field it reads. The model gets the grid as its
  // parent because setModel does not take ownership; without the parent it would outlive the
  // window.
  grid->setModel(new db::ModeloTabla({{QStringLiteral("F. de Creación"), QStringLiteral("FechaCreacion")},
                                      {QStringLiteral("Nombre"), QStringLiteral("nombre")},
                                      {QStringLiteral("Orden"), QStringLiteral("Ordenes")}},
                                     grid));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grid, 1);
  auto* b = new QHBoxLayout;
  auto* btnAnadir = ui::Boton("btnAnadir", QStringLiteral("Anadir"), this);
  connect(btnAnadir, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmInformeDatosCalidad"), QStringLiteral("Informe Datos Calidad")); });
  b->addWidget(btnAnadir);
  for (const auto& [n, t] : {std::pair{"btnModificar", "Modificar"}, std::pair{"btnBorrar", "Borrar"},
                             std::pair{"cmdImprimir", "Imprimir"}, std::pair{"cmdSalir", "Salir"}})
    b->addWidget(ui::Boton(n, QString::fromLatin1(t), this));
  raiz->addLayout(b);
}

frmInfoDatosCalidad::frmInfoDatosCalidad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoDatosCalidad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Añadir Informe Datos Calidad"));
  auto* raiz = new QVBoxLayout(this);
  // Each call adds its box to the root layout at once, so the order of the calls is the order of
  // the steps on screen. The box is also the parent for the step's own widgets.
  const auto paso = [&](const QString& t) {
    auto* g = new QGroupBox(t, this);
    raiz->addWidget(g);
    return g;
  };
  auto* p1 = paso(QStringLiteral("Paso 1. Definir los campos a Visualizar y los ordenes"));
  auto* l1 = new QHBoxLayout(p1);
  auto* origen = new QListWidget(p1);
  origen->setObjectName(QStringLiteral("lstCamposOrigen"));
  origen->addItems({QStringLiteral("Cod. Genealógico"), QStringLiteral("Nº Identificación"), QStringLiteral("Nombre"),
                    QStringLiteral("Reseña"), QStringLiteral("Destino"), QStringLiteral("Fecha Baja"),
                    QStringLiteral("Causa Baja"), QStringLiteral("F. Último Parto"), QStringLiteral("Crotal")});
  l1->addWidget(origen);
  auto* mover = new QVBoxLayout;
  // These buttons show their object name as their caption, since the same string is passed for
  // both.
  for (const char* n : {"CampoDerecha", "CampoIzquierda", "OrdenIn", "OrdenOut"})
    mover->addWidget(ui::Boton(n, QString::fromLatin1(n), p1));
  l1->addLayout(mover);
  // One pass per destination list: a caption above a list, stacked in a column of its own to the
  // right of the move buttons.
  for (const auto& [n, t] : {std::pair{"lstCamposDestino", "Datos genealogicos que contendra el informe"},
                             std::pair{"lstOrdenes", "Datos por los que se ordenadara el informe"}}) {
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(QString::fromUtf8(t), p1));
    auto* l = new QListWidget(p1);
    l->setObjectName(QString::fromLatin1(n));
    v->addWidget(l);
    l1->addLayout(v);
  }
  auto* sentido = new QVBoxLayout;
  ui::Opcion("opAscendente", QStringLiteral("Ascendente"), sentido, true);
  ui::Opcion("opDescendente", QStringLiteral("Descendente"), sentido);
  l1->addLayout(sentido);

  auto* p2 = paso(QStringLiteral("Paso 2. Definir los filtros"));
  auto* l2 = new QGridLayout(p2);
  // Row 0 (i = 0) is the leaving date and row 1 (i = 1) the birth date. Both have the same three
  // columns: label, comparison, masked date.
  for (int i = 0; i < 2; ++i) {
    l2->addWidget(new QLabel(i ? QStringLiteral("Filtrar por Fecha de Nacimiento") : QStringLiteral("Filtrar por Fecha de Baja"), p2), i, 0);
    auto* c = new QComboBox(p2);
    c->addItems({QStringLiteral("Igual a"), QStringLiteral("Mayor que"), QStringLiteral("Menor que")});
    l2->addWidget(c, i, 1);
    auto* f = new QLineEdit(p2);
    ui::PonMascaraFecha(f);
    l2->addWidget(f, i, 2);
  }
  l2->addWidget(new QLabel(QStringLiteral("Filtrar por Crotal"), p2), 2, 0);
  auto* crotal = new QHBoxLayout;
  crotal->addWidget(new QLabel(QStringLiteral("Del"), p2));
  crotal->addWidget(new QLineEdit(p2));
  crotal->addWidget(new QLabel(QStringLiteral("Al"), p2));
  crotal->addWidget(new QLineEdit(p2));
  // Row 2, column 1, one row high and three columns wide: the crotal range needs more room than
  // the single cells of the date rows above.
  l2->addLayout(crotal, 2, 1, 1, 3);
  auto* ejem = new QHBoxLayout;
  ejem->addWidget(new QLabel(QStringLiteral("Filtrar por ejemplares"), p2));
  ui::Opcion("opVivos", QStringLiteral("Vivos"), ejem);
  ui::Opcion("opMuertos", QStringLiteral("Muertos"), ejem);
  ui::Opcion("opTodos", QStringLiteral("Todos"), ejem, true);
  l2->addLayout(ejem, 3, 0, 1, 4);
  auto* frSexo = new QGroupBox(QStringLiteral("Filtrar por Sexo"), p2);
  auto* ls = new QHBoxLayout(frSexo);
  ui::Opcion("opMachos", QStringLiteral("Machos"), ls);
  ui::Opcion("opHembras", QStringLiteral("Hembras"), ls);
  ui::Opcion("opAmbos", QStringLiteral("Ambos"), ls);
  l2->addWidget(frSexo, 4, 0, 1, 4);

  auto* p4 = paso(QStringLiteral("Paso 4. Definir la orientación del papel"));
  auto* l4 = new QHBoxLayout(p4);
  ui::Opcion("opVertical", QStringLiteral("Vertical"), l4, true);
  ui::Opcion("opHorizontal", QStringLiteral("Horizontal"), l4);
  auto* p5 = paso(QStringLiteral("Paso 5. ¿Desea añadir la puntuaciones del ejemplar al informe?"));
  auto* l5 = new QHBoxLayout(p5);
  ui::Opcion("opSi", QStringLiteral("Si"), l5, true);
  ui::Opcion("opNo", QStringLiteral("No"), l5);
  ui::Opcion("opEnElOrden", QStringLiteral("En el orden"), l5);
  auto* n = new QSpinBox(p5);
  n->setObjectName(QStringLiteral("NordenPuntuaciones"));
  l5->addWidget(n);
  raiz->addWidget(new QLabel(QStringLiteral("Paso 5. ¿Desea añadir la cracaterísticas del ejemplar al informe?"), this));
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this));
  auto* salir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  // reject ends in QDialog::done, which also deletes a dialog that has WA_DeleteOnClose set.
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  b->addWidget(salir);
  raiz->addLayout(b);
}

void frmInfoDatosCalidad::showEvent(QShowEvent* e) {
  // Qt can send a show event more than once for the same window, for instance after hiding it. The
  // flag keeps the sizing and the title change to the first one, ahead of the base class handling.
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

namespace reports {

// Composes the whole quality document from the database as it stands at the time of the call;
// nothing is cached between calls.
informe::Documento InformeUltimaCalidad(db::Database& bd) {
  // LIMIT 1 without an ORDER BY leaves the choice of row to SQLite, so the result is only definite
  // while the table holds a single animal. A value that is not a number becomes id 0.
  const qint32 id = bd.scalar(QStringLiteral("SELECT a_fichas FROM T_EJEMPLARCALIDAD LIMIT 1")).toInt();
  const CabeceraCalidad c = CargaDatosCalidadEjemplar(bd, id);
  // The same header c feeds the sheet and both offspring parts, so all of them describe the same
  // animal.
  informe::Documento d = DocumentoCalidadGen(c);
  d.anade(DocumentoPuntuaHijos(bd, c, QStringLiteral("MACHOS"), QStringLiteral("HEMBRAS")));
  d.anade(DocumentoCalifHijos(bd, c, QStringLiteral("MACHOS"), QStringLiteral("HEMBRAS")));
  // Numbering comes last so that it takes in the pages of the appended parts.
  d.numeraPaginas();
  return d;
}

}  // namespace reports

// The type picks one of three set-ups, and the first two return early. Only the last one reaches
// the code that adds the save button.
VisorDatosCalidad::VisorDatosCalidad(const QString& nombre, Tipo tipo, QWidget* padre) : VisorInforme(padre) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  if (tipo == Tipo::Mostrar) {
    // A function is handed over instead of a finished document, so the constructor itself runs no
    // query.
    cargaAlMostrar([] { return reports::InformeUltimaCalidad(core::bd()); });
    return;
  }
  if (tipo == Tipo::Datos) {
    anadeBotonPdf(QStringLiteral("Informe"));
    // This document has a title but no body: the writer is finished straight after it is created.
    cargaAlMostrar([] {
      informe::Documento d(QStringLiteral("Informe Datos Calidad"));
      informe::Redactor r(d);
      r.termina();
      return d;
    });
    return;
  }
  // Nothing on screen; the button saves the last run's quality sheet.
  auto* b = new QPushButton(QStringLiteral("&Guardar en PDF"), this);
  b->setObjectName(QStringLiteral("cmdGuardarPDF"));
  // The sheet is built anew on each click and before the save call, so the file holds the data of
  // that moment. The inner callback refers to d by reference and must run before guardaComo
  // returns.
  connect(b, &QPushButton::clicked, this, [this] {
    informe::Documento d = reports::InformeUltimaCalidad(core::bd());
    guardado::guardaComo(QStringLiteral("Salvar documento de pdf"), QStringLiteral("Informe"),
                         QStringLiteral("Documento de PDF|*.pdf"),
                         [&](const QString& ruta) { return ui::exportaConProgreso(d, ruta, ui::escribePdf, this); });
  });
  // in the bar, after the others
  barra()->insertWidget(barra()->count() - 1, b);
  // Runs after the button has been inserted, so the tab order is worked out with it in place.
  ui::OrdenaTabulador(this);
}
