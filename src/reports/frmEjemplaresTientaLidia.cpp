/*
 * Two animal pickers on a common base, each adding a print button and a condition of its own. In
 * the first, modo decides what printing does: open a group card window, print a batch of
 * individual sheets or deliver a quality report, the last two for the T_FICHAS rows whose sel mark
 * is set. The quality mode also narrows the list. The second builds its filter from radio buttons
 * and a year range, then sorts and marks the result, yet its print button works on the current row
 * alone and opens the list of that animal's offspring.
 */
#include "reports/frmEjemplaresTientaLidia.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/frmInfoHijosListado.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reports/Calidad.h"
#include "reports/Lote.h"
#include "reports/frmFiltroFichas.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmEjemplaresTientaLidia::frmEjemplaresTientaLidia(QWidget* padre)
    : SelectorEjemplares(QStringLiteral("frmEjemplaresTientaLidia"), {}, padre) {
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresTientaLidia::cmdImprimir_Click);
  botones_->insertWidget(botones_->count() - 1, cmdImprimir);
}

// Starts from the caller's filter and its parameters. The text added for the quality run has no
// placeholders, so the parameters still line up with the question marks.
QPair<QString, db::Params> frmEjemplaresTientaLidia::filtroPropio() const {
  auto [sql, p] = reports::CondicionFiltroFichas(filtro);
  if (modo == QLatin1String("FichaCalidad")) {
    // The quality run lists only parents with a graded son or daughter.
    // Each branch joins on a parent column alone, so that its index finds the offspring.
    const QString juzgado = QStringLiteral(
        "(hijos.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_LIDIA) OR "
        "hijos.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA))");
    // One arg call fills both placeholders with the same test. A male is matched through A_Padre,
    // any other value of Sexo through A_Madre. Bull 12 is listed if a single animal with A_Padre =
    // 12 has a row in either grading table; offspring without a grade do not count.
    sql += QStringLiteral(
               " AND CASE WHEN T_FICHAS.Sexo = 'M' "
               "THEN EXISTS (SELECT 1 FROM T_FICHAS hijos WHERE hijos.A_Padre = T_FICHAS.A_Fichas AND %1) "
               "ELSE EXISTS (SELECT 1 FROM T_FICHAS hijos WHERE hijos.A_Madre = T_FICHAS.A_Fichas AND %1) END")
               .arg(juzgado);
  }
  return {sql, p};
}

// The group modes return early without looking at the marks here. A modo outside the four known
// values does nothing.
void frmEjemplaresTientaLidia::cmdImprimir_Click() {
  if (modo == QLatin1String("Lidia") || modo == QLatin1String("Tienta")) {
    const QString nombre =
        modo == QLatin1String("Lidia") ? QStringLiteral("frmFichaLidiaVaresco") : QStringLiteral("frmFichaTientaVaresco");
    QWidget* w = forms::crea(nombre);
    if (!w) return forms::noDisponible(QStringLiteral("Fichas ") + modo);
    w->setProperty("modo", QStringLiteral("Grupo"));
    forms::muestraModal(w);
    return;
  }
  if (modo != QLatin1String("FichaIndividual") && modo != QLatin1String("FichaCalidad")) return;
  // Takes the marks from the database, not from the grid, so the sheets follow rowid order
  // whatever sorting is on screen.
  const db::Snapshot marcados =
      core::bd().snapshot(QStringLiteral("SELECT A_Fichas, Sexo FROM T_FICHAS WHERE sel <> 0 ORDER BY rowid"));
  if (marcados.vacio()) return;
  if (modo == QLatin1String("FichaIndividual")) {
    QVector<reports::PeticionHoja> lista;
    const bool una = hojas == QLatin1String("Una");
    for (const auto& f : marcados.filas()) {
      // "H" exactly is a cow; anything else a sire.
      const bool vaca = f[1].toString() == QLatin1String("H");
      // Sex and hojas together choose one of four sheets: a cow with "Una" gets
      // frmInformeFichaEjemplar, a sire with any other value of hojas gets
      // frmInformeFichaEjemplarPadres2Pag1.
      const QString v = vaca ? (una ? QStringLiteral("frmInformeFichaEjemplar") : QStringLiteral("frmInformeFichaEjemplar2Pag1"))
                             : (una ? QStringLiteral("frmInformeFichaEjemplarPadres")
                                    : QStringLiteral("frmInformeFichaEjemplarPadres2Pag1"));
      lista.push_back({v, f[0].toInt(), consang});
    }
    reports::ImprimeLote(lista, this);
    return;
  }
  QVector<qint32> ids;
  for (const auto& f : marcados.filas()) ids.push_back(f[0].toInt());
  const std::optional<informe::Documento> d = reports::InformeCalidad(ids, this);
  if (!d) return;
  reports::EntregaInformeCalidad(*d, !opcionPDF, this);
}

frmEjemplaresInformeHijos::frmEjemplaresInformeHijos(QWidget* padre)
    : SelectorEjemplares(QStringLiteral("frmEjemplaresInformeHijos"),
                         {QStringLiteral("selgen"), Ganaderia::ActualOSinGanaderia, true, false}, padre) {
  // Builds a titled trio of radio buttons and stores them in the members passed by reference. Each
  // trio has its own group box as parent, which keeps the choice of state independent of the
  // choice of sex.
  const auto grupo = [this](const QString& titulo, QRadioButton*& a, const char* na, const QString& ta,
                            QRadioButton*& b, const char* nb, const QString& tb, QRadioButton*& c, const char* nc,
                            const QString& tc) {
    auto* fr = new QGroupBox(titulo, this);
    auto* l = new QHBoxLayout(fr);
    for (auto [p, n, t] : {std::tuple{&a, na, ta}, std::tuple{&b, nb, tb}, std::tuple{&c, nc, tc}}) {
      *p = new QRadioButton(t, fr);
      (*p)->setObjectName(QString::fromLatin1(n));
      l->addWidget(*p);
    }
    c->setChecked(true);
    return fr;
  };
  auto* filtros = new QHBoxLayout;
  filtros->addWidget(grupo(QStringLiteral("Ejemplares"), opMuertos, "opMuertos", QStringLiteral("Muertos"), opVivos,
                           "opVivos", QStringLiteral("Vivos"), opTodos, "opTodos", QStringLiteral("Todos")));
  filtros->addWidget(grupo(QStringLiteral("Sexo"), opHembras, "opHembras", QStringLiteral("Hembras"), opMachos,
                           "opMachos", QStringLiteral("Machos"), opAmbos, "opAmbos", QStringLiteral("Ambos")));
  txtDesde = ui::Caja("txtDesde", 4, this);
  txtHasta = ui::Caja("txtHasta", 4, this);
  filtros->addWidget(new QLabel(QStringLiteral("Guarismo:"), this));
  filtros->addWidget(txtDesde);
  filtros->addWidget(txtHasta);
  auto* cmdFiltrar = ui::Boton("cmdFiltrar", QStringLiteral("Filtrar"), this);
  connect(cmdFiltrar, &QPushButton::clicked, this, &frmEjemplaresInformeHijos::cmdFiltrar_Click);
  filtros->addWidget(cmdFiltrar);
  cuerpo_->insertLayout(1, filtros);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresInformeHijos::cmdImprimir_Click);
  botones_->insertWidget(botones_->count() - 1, cmdImprimir);
}

void frmEjemplaresInformeHijos::cmdFiltrar_Click() {
  QVariantMap f;
  f.insert(QStringLiteral("estado"), opMuertos->isChecked() ? QStringLiteral("Muertos")
                                     : opVivos->isChecked() ? QStringLiteral("Vivos")
                                                            : QStringLiteral("Todos"));
  // An empty text stands for both sexes.
  f.insert(QStringLiteral("sexo"), opHembras->isChecked()  ? QStringLiteral("H")
                                   : opMachos->isChecked() ? QStringLiteral("M")
                                                           : QString());
  // A range only with two whole years; anything else applies none.
  bool ok1 = false, ok2 = false;
  const int desde = txtDesde->text().trimmed().toInt(&ok1);
  const int hasta = txtHasta->text().trimmed().toInt(&ok2);
  if (ok1 && ok2) {
    f.insert(QStringLiteral("desde"), desde);
    f.insert(QStringLiteral("hasta"), hasta);
  }
  filtro_ = reports::CondicionFiltroFichas(f);
  // This also affects printing: cmdImprimir_Click reads the same buttons, so after filtering the
  // offspring come by birth date until the user picks another order.
  O_Fecha_Nac->setChecked(true);
  ordena(QStringLiteral("Cod.Gen"));
  // Marks the new list; marks set before stay.
  MarcaTodos();
}

void frmEjemplaresInformeHijos::cmdImprimir_Click() {
  const int fila = filaActual();
  if (fila < 0) return;
  auto* w = new frmInfoHijosListado(this);
  // The id is found by column name, so reordering the list's columns does not break it.
  w->idFichas = lista().filas().value(fila).value(lista().columnas().indice(QStringLiteral("A_Fichas"))).toInt();
  w->orden = O_Nombre->isChecked()   ? genealogy::OrdenHijos::Nombre
             : O_Numero->isChecked() ? genealogy::OrdenHijos::Numero
                                     : genealogy::OrdenHijos::FechaNacimiento;
  forms::muestraModal(w);
}
