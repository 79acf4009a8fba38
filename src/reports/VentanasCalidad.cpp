/*
 * Starts the offspring quality report for one animal or a group, and shows its single parts on
 * screen. For the current card's animal the choice window computes and delivers the document
 * itself; for a group it opens the filter, which passes its criteria on to the animal picker. The
 * viewer is separate from that run: on its first showing it copies its inputs and has one of three
 * documents built from them.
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
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

// ---- frmMuestraFichasCalidad ----

frmMuestraFichasCalidad::frmMuestraFichasCalidad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMuestraFichasCalidad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Fichas"));
  auto* seleccion = new QGroupBox(QStringLiteral("Selección"), this);
  auto* ls = new QHBoxLayout(seleccion);
  opIndividual = ui::Opcion("opIndividual", QStringLiteral("Individual"), ls);
  opGrupo = ui::Opcion("opGrupo", QStringLiteral("Grupo"), ls);
  // Each pair of options has its own group box, because Qt makes radio buttons exclusive among
  // those with the same parent. This lets both defaults below stay checked.
  auto* tipo = new QGroupBox(QStringLiteral("Tipo Impresión"), this);
  auto* lt = new QHBoxLayout(tipo);
  OpImpresoraPDF = ui::Opcion("OpImpresoraPDF", QStringLiteral("Impresora y PDF"), lt);
  OpPDF = ui::Opcion("OpPDF", QStringLiteral("Solo PDF"), lt);
  opIndividual->setChecked(true);
  OpPDF->setChecked(true);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmMuestraFichasCalidad::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, [this] {
    if (!ocupado_) reject();
  });
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(seleccion);
  raiz->addWidget(tipo);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(btnSalir);
  raiz->addLayout(b);
}

void frmMuestraFichasCalidad::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmMuestraFichasCalidad::cmdAceptar_Click() {
  if (ocupado_) return;
  // The question and the modal windows below run their own event loops, so another click could
  // arrive meanwhile. The flag turns it away, also for btnSalir, and is reset on every return.
  const QScopedValueRollback<bool> libera(ocupado_, true);
  if (!core::PreguntaSiNo(
          QStringLiteral("Este informe puede tardar en generarse dependiendo del número de ejemplares calificados.\n"
                         "¿Desea continuar?")))
    return;
  const bool soloPdf = OpPDF->isChecked();
  if (opGrupo->isChecked()) {
    QWidget* w = forms::crea(QStringLiteral("frmFiltroCalidad"));
    if (!w) return forms::noDisponible(QStringLiteral("Grupo"));
    w->setProperty("opcionPDF", soloPdf);
    w->setProperty("modo", QStringLiteral("FichaCalidad"));
    forms::muestraModal(w);
    return;
  }
  animals::FichaActual* ficha = animals::fichaActual();
  // No open card gives -1, which the test below treats like a card without an animal.
  const qint32 id = ficha ? ficha->IdFichaMostrada() : -1;
  if (id <= 0) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    return;
  }
  // Tested before any work: nothing computed, written or printed.
  if (!reports::TieneHijosJuzgados(core::bd(), id)) {
    core::MuestraInformacion(QStringLiteral(
        "El ejemplar indicado no tiene hijos o los hijos que tiene no están calificados tanto de tienta como de "
        "lidia"));
    return;
  }
  // An empty result ends the run here without a message, and nothing is delivered.
  const std::optional<informe::Documento> d = reports::InformeCalidad({id}, this);
  if (!d) return;
  reports::EntregaInformeCalidad(*d, !soloPdf, this);
}

// ---- frmFiltroCalidad ----

frmFiltroCalidad::frmFiltroCalidad(QWidget* padre) : frmFiltroFichas(padre) {
  setObjectName(QStringLiteral("frmFiltroCalidad"));
  setWindowTitle(QStringLiteral("Filtro Calidad"));
  if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdAceptar"))) {
    // The base constructor has already connected this button to the window. Without the
    // disconnect, one click would run the base handler as well as aceptar.
    disconnect(b, nullptr, this, nullptr);
    connect(b, &QPushButton::clicked, this, &frmFiltroCalidad::aceptar);
  }
}

void frmFiltroCalidad::aceptar() {
  const std::optional<QVariantMap> f = filtro();
  // Without a valid filter, or without a picker, the method returns before accept(), so this
  // window stays open with what the user entered.
  if (!f) return;
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresTientaLidia"));
  if (!w) return forms::noDisponible(QStringLiteral("Informe Calidad"));
  w->setProperty("hojas", hojas);
  w->setProperty("filtro", *f);
  w->setProperty("modo", modo);
  w->setProperty("opcionPDF", opcionPDF);
  forms::muestraModal(w);
  accept();
}

// ---- quality viewers ----

VisorCalidad::VisorCalidad(const QString& nombre, Tipo tipo, QWidget* padre) : VisorInforme(padre), tipo_(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
}

void VisorCalidad::showEvent(QShowEvent* e) {
  // Only the first showing loads. Properties must be set before it, as later changes do not reach
  // the report.
  if (!cargado_) {
    cargado_ = true;
    setWindowTitle(g::tituloAplicacion);
    if (!pantalla) {
      // The run writes one document itself: nothing to show here.
      QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    } else {
      // What the window holds now, copied for the worker.
      cargaAlMostrar([cab = cabecera, id = idFicha, tipo = tipo_, machos = modoMachos, hembras = modoHembras] {
        db::Database& bd = core::bd();
        // A header given in cabecera wins and idFicha is then ignored; with no header, an idFicha
        // of 25 has the header of animal 25 read here.
        const reports::CabeceraCalidad c = cab ? *cab : reports::CargaDatosCalidadEjemplar(bd, id);
        switch (tipo) {
          case Tipo::Calificaciones: return reports::DocumentoCalifHijos(bd, c, machos, hembras);
          case Tipo::Puntuaciones: return reports::DocumentoPuntuaHijos(bd, c, machos, hembras);
          case Tipo::Genealogia: break;
        }
        // Reached only for Genealogia, which needs the header alone and neither of the two modes.
        return reports::DocumentoCalidadGen(c);
      });
    }
  }
  VisorInforme::showEvent(e);
}
