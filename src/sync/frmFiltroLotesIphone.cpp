/*
 * Asks for a date range and an optional sire code and exports the matching lots, one row per cow,
 * as a sheet. The dialog builds its fields in the constructor. Accepting hands their values to
 * ConsultaLotesIphone, which returns the SQL with its bound values, and both go to the export
 * call. The SQL text and the value list grow side by side, so a new condition needs its value
 * appended at the same position.
 */
#include "sync/frmFiltroLotesIphone.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Hoja.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sincro {

namespace {
// The code of an animal of a left join; Null when there is none.
QString codigo(const QString& alias, cg::Variante v) {
  // The key A_Fichas tells a missing join row from an animal with empty fields. Both arguments go
  // in one arg call, so a percent sign inside the code expression is not taken for a placeholder.
  return QStringLiteral("(CASE WHEN %1.A_Fichas IS NULL THEN NULL ELSE %2 END)").arg(alias, cg::expresionSql(alias, v));
}
}  // namespace

QPair<QString, db::Params> ConsultaLotesIphone(const QDate& ini, const QDate& fin, const QString& codSemental) {
  // With 2024-01-01 to 2024-12-31, a lot from 2024-03-01 to 2024-06-30 is listed, one ending
  // 2025-01-10 is not, and one started 2024-11-01 with a Null end is.
  QString sql =
      QStringLiteral(
          "SELECT %1 AS Codigo_Padre, P.Nombre AS Nombre_Padre, %2 AS Codigo, V.Nombre AS Nombre, "
          "V.NumeroIdentificacion AS NIdentificacion, V.PuntuaTemp AS Puntuacion, "
          "V.FechaUltimoParto AS Fecha_Ultimo_Parto, %3 AS Codigo_Semental, S.Nombre AS Nombre_Semental, "
          "L.Explotacion AS \"Ubicación\", L.FechaInicio AS Fecha_Inicio, L.FechaFin AS Fecha_Fin "
          "FROM T_HEMBRAS_LOTE H LEFT JOIN T_LOTES L ON L.A_Lotes = H.A_Lotes "
          "LEFT JOIN T_FICHAS V ON V.A_Fichas = H.A_Fichas_Vaca "
          "LEFT JOIN T_FICHAS P ON P.A_Fichas = V.A_Padre "
          "LEFT JOIN T_FICHAS S ON S.A_Fichas = L.A_Fichas "
          "WHERE substr(L.FechaInicio, 1, 10) >= ? AND (substr(L.FechaFin, 1, 10) <= ? "
          "OR (ifnull(L.FechaFin, '') = '' AND substr(L.FechaInicio, 1, 10) <= ?))")
          .arg(codigo(QStringLiteral("P"), cg::Variante::Compacto), codigo(QStringLiteral("V"), cg::Variante::Compacto),
               codigo(QStringLiteral("S"), cg::Variante::Compacto));
  // A lot still running belongs to the period it started in.
  db::Params params{db::fechaIso(ini), db::fechaIso(fin), db::fechaIso(fin)};
  // Compares the lot's sire S, not the cow's father P; the value follows the three dates.
  if (!codSemental.isEmpty()) {
    sql += QStringLiteral(" AND ") + cg::expresionSql(QStringLiteral("S")) + QStringLiteral(" = ? COLLATE ES");
    params << codSemental;
  }
  sql += QStringLiteral(
      " ORDER BY substr(L.FechaInicio, 1, 10), COALESCE(guarismo(V.FechaNacimiento, 4), ''), V.Sexo, "
      "formato(V.Numero, '000')");
  return {sql, params};
}

}  // namespace sincro

frmFiltroLotesIphone::frmFiltroLotesIphone(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltroLotesIphone"));
  // Closing deletes the dialog, so create it with new and keep no pointer to it afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* Label15 = new QLabel(QStringLiteral("Fechas"), this);
  Label15->setObjectName(QStringLiteral("Label15"));
  raiz->addWidget(Label15);
  auto* form = new QFormLayout;
  const QDate hoy = QDate::currentDate();
  txtFechaIni = new ui::CajaFecha(QDate(hoy.year(), 1, 1), this);
  txtFechaIni->setObjectName(QStringLiteral("txtFechaIni"));
  txtFechaIni->setCalendarPopup(true);
  txtFechaIni->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtFechaFin = new ui::CajaFecha(QDate(hoy.year(), 12, 31), this);
  txtFechaFin->setObjectName(QStringLiteral("txtFechaFin"));
  txtFechaFin->setCalendarPopup(true);
  txtFechaFin->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtCodSemental = ui::Caja("txtCodSemental", 0, this);
  form->addRow(QStringLiteral("Fecha de Inicio"), txtFechaIni);
  form->addRow(QStringLiteral("Fecha de Fin"), txtFechaFin);
  form->addRow(QStringLiteral("Código Semental (con 3 dígitos para el guarismo)"), txtCodSemental);
  raiz->addLayout(form);
  raiz->addStretch(1);
  cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  raiz->addWidget(cmdAceptar, 0, Qt::AlignRight);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFiltroLotesIphone::cmdAceptar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::Diseno);
}

// Trimming makes a code of blanks mean no sire filter. Errors are shown here, so they do not
// escape into Qt's event loop, and the dialog closes after a failure too.
void frmFiltroLotesIphone::cmdAceptar_Click() {
  try {
    const auto [sql, params] =
        sincro::ConsultaLotesIphone(txtFechaIni->date(), txtFechaFin->date(), txtCodSemental->text().trimmed());
    hoja::ExportaConsultaExcel(db::Database::en(g::rutaBaseDatos), sql, params);
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
  }
  close();
}
