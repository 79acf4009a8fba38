/*
 * Common parts of the option dialogs: reading and checking boxes, a birth filter and its SQL, and
 * saving a report as PDF. A DialogoNacimiento passes its four boxes to LeeFiltroNacimiento, which
 * either rejects one box or gives a FiltroNacimiento. CondicionNacimiento turns that into a
 * condition with bound parameters, and it relies on the four-digit years that the reading step has
 * checked.
 */
#include "reports/OpcionesEstadisticas.h"

#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reports {

// Dialogs derived from this one get Enter as Tab without doing anything themselves.
DialogoOpciones::DialogoOpciones(QWidget* padre) : QDialog(padre) { ui::EnterComoTab(this); }

DialogoNacimiento::DialogoNacimiento(const char* nombre, QWidget* padre) : DialogoOpciones(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  // Keeps Enter in a box from pressing a button, so that it can move to the next field.
  cmdAceptar->setAutoDefault(false);
  cmdSalir->setAutoDefault(false);
  txtMesOrigen = ui::Caja("txtMesOrigen", 2, this);
  txtMesOrigen->setText(QStringLiteral("1"));
  txtMesFin = ui::Caja("txtMesFin", 2, this);
  txtMesFin->setText(QStringLiteral("12"));
  txtAnnoOrigen = ui::Caja("txtAnnoOrigen", 4, this);
  txtAnnoFin = ui::Caja("txtAnnoFin", 4, this);
  const QString anio = QDate::currentDate().toString(QStringLiteral("yyyy"));
  txtAnnoOrigen->setText(anio);
  txtAnnoFin->setText(anio);
  auto etiqueta = [this](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  auto* g = new QGridLayout(this);
  g->addWidget(imgLogo, 0, 0, 1, 2);
  g->addWidget(cmdSalir, 0, 4);
  g->addWidget(etiqueta("Label1", QStringLiteral("Mes de Nacimiento")), 1, 0);
  g->addWidget(txtMesOrigen, 1, 1);
  g->addWidget(etiqueta("Label3", QStringLiteral("AL")), 1, 2);
  g->addWidget(txtMesFin, 1, 3);
  g->addWidget(etiqueta("Label2", QStringLiteral("Año Ganadero de Nacimiento")), 2, 0);
  g->addWidget(txtAnnoOrigen, 2, 1);
  g->addWidget(etiqueta("Label4", QStringLiteral("AL")), 2, 2);
  g->addWidget(txtAnnoFin, 2, 3);
  g->addWidget(cmdAceptar, 3, 3, 1, 2);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  setWindowTitle(g::tituloAplicacion);
}

std::optional<FiltroNacimiento> DialogoNacimiento::leeFiltro() {
  return LeeFiltroNacimiento(txtMesOrigen, txtMesFin, txtAnnoOrigen, txtAnnoFin);
}

// The focus is set after the message has been shown and the box emptied, so the user can type the
// new value at once.
void RechazaCaja(QLineEdit* caja) {
  core::MuestraInformacion(QStringLiteral("Revise los datos"));
  caja->clear();
  caja->setFocus();
}

// Accepts blanks around the number and a sign, so " +12 " gives 12, but "1.5" and an empty text
// give nullopt. At most 18 digits are allowed, which always fit in a qint64, so the conversion
// needs no overflow check.
std::optional<qint64> LeeEntero(const QString& texto) {
  static const QRegularExpression entero(QStringLiteral("^\\s*[+-]?\\d{1,18}\\s*$"));
  if (!entero.match(texto).hasMatch()) return std::nullopt;
  return texto.trimmed().toLongLong();
}

// Exactly four digits, with no sign or blanks. The callers compare years as text, and only equal
// lengths make that agree with the numeric order.
bool EsAnio(const QString& texto) {
  static const QRegularExpression anio(QStringLiteral("^\\d{4}$"));
  return anio.match(texto).hasMatch();
}

std::optional<FiltroNacimiento> LeeFiltroNacimiento(QLineEdit* mesOrigen, QLineEdit* mesFin, QLineEdit* annoOrigen,
                                                    QLineEdit* annoFin) {
  auto falla = [](QLineEdit* c) -> std::optional<FiltroNacimiento> {
    RechazaCaja(c);
    return std::nullopt;
  };
  const QString mo = mesOrigen->text(), mf = mesFin->text();
  const auto m1 = LeeEntero(mo), m2 = LeeEntero(mf);
  // A month box may be empty but may not hold anything other than an integer.
  if (!mo.isEmpty() && !m1) return falla(mesOrigen);
  if (!mf.isEmpty() && !m2) return falla(mesFin);
  if (!EsAnio(annoOrigen->text())) return falla(annoOrigen);
  if (!EsAnio(annoFin->text())) return falla(annoFin);
  FiltroNacimiento f;
  // Months count only when both are given: "3" with an empty second box filters by year alone.
  f.conMeses = m1 && m2;
  // The range does not run over the year's end: 11 to 2 is rejected.
  if (f.conMeses && *m1 > *m2) return falla(mesOrigen);
  if (annoOrigen->text() > annoFin->text()) return falla(annoOrigen);
  if (f.conMeses) {
    // Clamping keeps the cast to int from changing huge values: 5000000000 becomes 1000, still
    // above any month, so the comparison comes out the same. Values outside 1 to 12 are not
    // rejected.
    f.mesDesde = static_cast<int>(std::clamp<qint64>(*m1, -1000, 1000));
    f.mesHasta = static_cast<int>(std::clamp<qint64>(*m2, -1000, 1000));
  }
  f.anioDesde = annoOrigen->text();
  f.anioHasta = annoFin->text();
  return f;
}

// Parameters are appended in the order of the question marks in the text. A caller with earlier
// placeholders must have added their values first, and must supply its own AND around the
// condition.
QString CondicionNacimiento(const FiltroNacimiento& f, db::Params& params) {
  QString sql;
  if (f.conMeses) {
    sql = QStringLiteral("mes(T_FICHAS.FechaNacimiento) >= ? AND mes(T_FICHAS.FechaNacimiento) <= ? AND ");
    params << f.mesDesde << f.mesHasta;
  }
  // Takes the last four characters of the cattle year and compares them as text with the years
  // from the boxes.
  const QString anio = QStringLiteral("substr(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), -4)");
  sql += anio + QStringLiteral(" >= ? AND ") + anio + QStringLiteral(" <= ?");
  params << f.anioDesde << f.anioHasta;
  return sql;
}

// Gives the path only when the file was written; a cancelled dialog, a refused replacement and a
// failed export all give an empty text.
QString GuardaPdfConfirmando(const informe::Documento& d) {
  const QString ruta = dlg::dialogos().guardarArchivo(QStringLiteral("Salvar documento de pdf"), QStringLiteral("Informe"),
                                                      QStringLiteral("Documento de PDF (*.pdf)"));
  if (ruta.isEmpty()) return {};
  if (QFileInfo::exists(ruta) &&
      dlg::dialogos().mensaje({QStringLiteral("Confirmar"), QStringLiteral("El archivo ya existe. ¿Desea sustituirlo?"),
                               dlg::Botones::SiNo, dlg::Icono::Pregunta}) != dlg::Respuesta::Si)
    return {};
  // The PDF goes to the path passed to the function, which is not assumed to be ruta. An empty
  // result means success; otherwise it holds the error shown to the user.
  const QString error =
      guardado::escribeSeguro(ruta, [&d](const QString& destino) { return informe::exportaPdf(d, destino); });
  if (!error.isEmpty()) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("Error inesperado: ") + error});
    return {};
  }
  return ruta;
}

}  // namespace reports
