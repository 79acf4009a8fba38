/*
 * Lists an animal's offspring as a printable report, with a dialog to narrow the list.
 * frmFiltroHijos turns its controls into a FiltroHijos and writes it into the frmInfoHijos window
 * that infoHijos points to. That viewer copies its id, filter and order when it prepares to show,
 * and hands them to InformeHijos, which reads the animal and its parents for the heading and gets
 * the rows from HijosInforme. The viewer's fields must therefore be set before it is shown.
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
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

// ---- offspring report ----

namespace reports {

// One query serves sires and dams. For a male, the offspring are the rows whose A_Padre is the
// animal, and the other parent is joined through A_Madre; for a female the two columns swap
// places. The filter then adds conditions to the text, and the order is appended last.
db::Snapshot HijosInforme(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                          const QString& ordenCombo) {
  // Whatever is not exactly "M", a missing sex included, is treated as a dam.
  const bool macho =
      bd.scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {idFichas}).toString() ==
      QLatin1String("M");
  // A missing part of the other parent's code is one blank.
  const QString cods = QStringLiteral(
      "CASE WHEN ifnull(o.Sigla, '') = '' THEN ' ' ELSE o.Sigla END || "
      "CASE WHEN o.FechaNacimiento IS NULL THEN ' ' ELSE guarismo(o.FechaNacimiento) END || "
      "CASE WHEN ifnull(o.Sexo, '') = '' THEN ' ' ELSE o.Sexo END || "
      "CASE WHEN ifnull(o.Numero, '') = '' THEN ' ' ELSE formato(o.Numero, '000') END");
  // The four-argument arg() fills %1 to %4 in one pass and leaves the %d, %m and %Y of strftime
  // alone, as they are not numbered. ESTADO is " - " when cause and date are both missing. The key
  // clave sorts as text, so the year is cut to its last four digits: 2015 gives "00002015" and
  // then "2015", and a missing year gives "0000". The condition on A_Ganaderias also drops rows
  // where it is NULL, because NULL <> -1 is not true in SQL.
  QString sql = QStringLiteral(
      "SELECT DISTINCT ifnull(c.Descripcion, '') || ' - ' || ifnull(strftime('%d/%m/%Y', T_FICHAS.FechaBaja), '') "
      "AS ESTADO, T_FICHAS.FechaBaja AS fechabaja, T_FICHAS.PuntuaTemp AS puntuatemp, T_FICHAS.A_Fichas AS "
      "a_fichas, T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.Nombre AS Nombre, T_FICHAS.Numero AS "
      "Numero, T_FICHAS.Sexo AS Sexo, T_FICHAS.Sigla AS Sigla, %1 AS NomPM, T_FICHAS.A_Madre AS A_Madre, "
      "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 0) AS COD, %2 AS CODS, "
      "substr('0000' || ifnull(anioganadero(T_FICHAS.FechaNacimiento), 0), -4) || T_FICHAS.Sexo || formato(T_FICHAS.Numero, '000') "
      "AS clave "
      "FROM T_FICHAS LEFT JOIN T_FICHAS o ON o.A_Fichas = T_FICHAS.%3 "
      "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = T_FICHAS.A_CausaBaja "
      "WHERE T_FICHAS.A_Ganaderias <> -1 AND T_FICHAS.%4 = ?")
                    .arg(macho ? QStringLiteral("ifnull(o.Nombre, '')") : QStringLiteral("ifnull(o.Nombre, '--')"),
                         cods, macho ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre"),
                         macho ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre"));
  // Values are bound by position. The id belongs to the first question mark, so later parameters
  // must be added in the same order as their conditions.
  db::Params p{idFichas};
  using E = genealogy::FiltroHijos::Estado;
  using S = genealogy::FiltroHijos::Sexo;
  if (filtro.estado == E::Todos) sql += QStringLiteral(" AND T_FICHAS.A_Fichas > -1");
  if (filtro.estado == E::Muertos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  if (filtro.estado == E::Vivos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  // The range counts only when both ends are above zero. BETWEEN includes both ends, so 2010 and
  // 2012 keep three years, while 2012 and 2010 match nothing. The two marks and the two values
  // must stay together in this branch.
  if (filtro.guarismoDesde > 0 && filtro.guarismoHasta > 0) {
    sql += QStringLiteral(" AND anioganadero(T_FICHAS.FechaNacimiento) BETWEEN ? AND ?");
    p << filtro.guarismoDesde << filtro.guarismoHasta;
  }
  if (filtro.sexo == S::Machos) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'M'");
  if (filtro.sexo == S::Hembras) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'H'");
  // The order is chosen by the exact text of the combo, so changing that text means changing it
  // here too. Any other text falls through to birth date, then name. The accented string is a
  // QStringLiteral because QLatin1String would misread its UTF-8 bytes.
  if (ordenCombo == QStringLiteral("Cod. Genealógico"))
    sql += QStringLiteral(" ORDER BY clave, T_FICHAS.Nombre");
  else if (ordenCombo == QLatin1String("Nombre"))
    sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre, T_FICHAS.FechaNacimiento");
  else
    sql += QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento, T_FICHAS.Nombre");
  return bd.snapshot(sql, p);
}

// Builds the report in two queries: one row for the animal and its parents, then the offspring
// table. An unknown id still gives a document, with the title but without animal lines or rows.
informe::Documento InformeHijos(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                                const QString& ordenCombo, qint32 idGanaderia) {
  using informe::mm;
  const int v = static_cast<int>(cg::Variante::BlancoNumero);
  // The left joins keep the animal's row when a parent is not recorded, and the CASE then leaves
  // that parent's code empty. A single arg(v) replaces all three %1 marks.
  const db::Snapshot cab = bd.snapshot(
      QStringLiteral("SELECT a.Sexo AS sexo, a.Nombre AS nombre, a.FechaNacimiento AS nace, "
                     "cg(a.Sigla, a.FechaNacimiento, a.Sexo, a.Numero, %1) AS CG, p.Nombre AS np, m.Nombre AS nm, "
                     "CASE WHEN p.A_Fichas IS NULL THEN '' ELSE cg(p.Sigla, p.FechaNacimiento, p.Sexo, p.Numero, %1) END AS CG_p, "
                     "CASE WHEN m.A_Fichas IS NULL THEN '' ELSE cg(m.Sigla, m.FechaNacimiento, m.Sexo, m.Numero, %1) END AS CG_m "
                     "FROM T_FICHAS a LEFT JOIN T_FICHAS p ON p.A_Fichas = a.A_Padre "
                     "LEFT JOIN T_FICHAS m ON m.A_Fichas = a.A_Madre WHERE a.A_Fichas = ?")
          .arg(v),
      {idFichas});
  const bool existe = !cab.vacio();
  // Heading for the column that shows the other parent. It follows the same "M" test as
  // HijosInforme, and the two must change together or the names would appear under the wrong
  // heading.
  const QString otro = core::LeeCampo(cab, QStringLiteral("sexo")) == QLatin1String("M") ? QStringLiteral("Madre")
                                                                                        : QStringLiteral("Padre");
  const QString ganaderia = core::DameNombreGanaderia(idGanaderia);
  informe::Documento d(QStringLiteral("Informe de la Descendencia"), true);
  // The heading callback refers to cab, existe and ganaderia by reference, so they are declared
  // before the writer and must live until it finishes.
  informe::Redactor r(d, [&](informe::Redactor& c) {
    // Title and farm name share one line, each in half the width, so y moves down only after both
    // are written. With the animal's three lines the heading takes 9 + 3 × 5.5 + 2 = 27.5 mm,
    // without them 11 mm.
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil() / 2, mm(7)), QStringLiteral("Informe de la Descendencia"),
            informe::Fuente().tam(14).bold());
    c.texto(QRectF(c.izquierda() + c.anchoUtil() / 2, c.y, c.anchoUtil() / 2, mm(7)), ganaderia,
            informe::Fuente().tam(11).bold(), Qt::AlignRight | Qt::AlignTop);
    c.y += mm(9);
    if (existe) {
      const auto linea = [&](const QString& t, const informe::Fuente& f) {
        c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), t, f);
        c.y += mm(5.5);
      };
      linea(core::LeeCampo(cab, QStringLiteral("nombre")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG")) + QStringLiteral("   Nacimiento: ") +
                informe::fecha(cab.campo(QStringLiteral("nace"))),
            informe::Fuente().tam(11).bold());
      linea(QStringLiteral("Padre: ") + core::LeeCampo(cab, QStringLiteral("np")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG_p")),
            informe::Fuente());
      linea(QStringLiteral("Madre: ") + core::LeeCampo(cab, QStringLiteral("nm")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG_m")),
            informe::Fuente());
    }
    c.y += mm(2);
  });
  const db::Snapshot hijos = existe ? HijosInforme(bd, idFichas, filtro, ordenCombo) : db::Snapshot();
  // The last item of each column is an alias from the SELECT in HijosInforme; renaming one there
  // means renaming it here. The widths add up to 265 mm, so widening one column takes room from
  // the rest.
  informe::tabla(r, hijos,
                 {{QStringLiteral("Código"), mm(28), Qt::AlignLeft, QStringLiteral("COD")},
                  {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                  {QStringLiteral("Nacimiento"), mm(24), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
                  {QStringLiteral("Puntuación"), mm(45), Qt::AlignLeft, QStringLiteral("puntuatemp")},
                  {QStringLiteral("Estado"), mm(50), Qt::AlignLeft, QStringLiteral("ESTADO")},
                  {otro, mm(45), Qt::AlignLeft, QStringLiteral("NomPM")},
                  {QStringLiteral("Código"), mm(28), Qt::AlignLeft, QStringLiteral("CODS")}});
  r.termina();
  return d;
}

}  // namespace reports

frmInfoHijos::frmInfoHijos(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoHijos"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  // Two stages: the outer function reads the window's fields when it runs, not in the constructor,
  // and the inner one keeps copies. Later changes to the fields do not reach a report already
  // prepared, and building it does not touch the window.
  preparaAlMostrar([this] {
    return [id = idFichas, f = filtro, o = orden, ganaderia = g::idGanaderia] {
      return reports::InformeHijos(core::bd(), id, f, o, ganaderia);
    };
  });
}

frmFiltroHijos::frmFiltroHijos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltroHijos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Filtro Hijos"));
  // State and sex sit in separate boxes so that choosing in one group leaves the other alone.
  auto* frEstado = new QGroupBox(QStringLiteral("Filtrar por ejemplares"), this);
  auto* le = new QHBoxLayout(frEstado);
  opEjemTodos = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), le);
  opEjemMuertos = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), le);
  opEjemVivos = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), le);
  auto* frGuarismo = new QGroupBox(QStringLiteral("Guarismo"), this);
  auto* lg = new QHBoxLayout(frGuarismo);
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4, frGuarismo);
  txtGuarismofin = ui::Caja("txtGuarismofin", 4, frGuarismo);
  lg->addWidget(new QLabel(QStringLiteral("Del"), frGuarismo));
  lg->addWidget(txtGuarismoIni);
  lg->addWidget(new QLabel(QStringLiteral("Al"), frGuarismo));
  lg->addWidget(txtGuarismofin);
  auto* frSexo = new QGroupBox(QStringLiteral("Filtrar por sexo"), this);
  auto* lx = new QHBoxLayout(frSexo);
  opMachos = ui::Opcion("opMachos", QStringLiteral("Machos"), lx);
  opHembras = ui::Opcion("opHembras", QStringLiteral("Hembras"), lx);
  opAmbos = ui::Opcion("opAmbos", QStringLiteral("Ambos"), lx);
  opEjemTodos->setChecked(true);
  opAmbos->setChecked(true);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFiltroHijos::cmdAceptar_Click);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(frEstado);
  raiz->addWidget(frGuarismo);
  raiz->addWidget(frSexo);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  raiz->addLayout(b);
}

void frmFiltroHijos::showEvent(QShowEvent* e) {
  // The first show sets the size and swaps the constructor's title for the application's; later
  // shows keep whatever size the user has left.
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// Everything is gathered in a local filter, so a rejected entry returns with the report's filter
// unchanged and the dialog still open.
void frmFiltroHijos::cmdAceptar_Click() {
  genealogy::FiltroHijos f;
  f.estado = opEjemMuertos->isChecked() ? genealogy::FiltroHijos::Estado::Muertos
             : opEjemVivos->isChecked() ? genealogy::FiltroHijos::Estado::Vivos
                                        : genealogy::FiltroHijos::Estado::Todos;
  const QString ini = txtGuarismoIni->text().trimmed(), fin = txtGuarismofin->text().trimmed();
  // A range needs both boxes. With "2010" in one and nothing in the other, no range is set and no
  // message appears.
  if (!ini.isEmpty() && !fin.isEmpty()) {
    bool ok1 = false, ok2 = false;
    const int a = ini.toInt(&ok1), b = fin.toInt(&ok2);
    // Text such as "abc", zero and negative numbers are refused. The focus goes to the first box
    // at fault: "2010" and "x" leads to the second, while two bad entries lead to the first.
    if (!ok1 || !ok2 || a <= 0 || b <= 0) {
      core::MuestraInformacion(QStringLiteral("El guarismo debe ser un número."));
      (ok1 && a > 0 ? txtGuarismofin : txtGuarismoIni)->setFocus();
      return;
    }
    f.guarismoDesde = a;
    f.guarismoHasta = b;
  }
  f.sexo = opMachos->isChecked()    ? genealogy::FiltroHijos::Sexo::Machos
           : opHembras->isChecked() ? genealogy::FiltroHijos::Sexo::Hembras
                                    : genealogy::FiltroHijos::Sexo::Ambos;
  // The cast gives null when infoHijos is empty or another kind of object; the filter is then
  // dropped, and the dialog still closes as accepted.
  if (auto* info = qobject_cast<frmInfoHijos*>(infoHijos)) info->filtro = f;
  accept();
}
