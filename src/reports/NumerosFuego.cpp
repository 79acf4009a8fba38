/*
 * Finds the gaps between the brand numbers in use and reports them. The dialog checks its boxes,
 * has NumerosLibres work out the gaps and EscribeNumerosLibres store them in T_NFUEGOLIBRES, then
 * opens the report window, which reads them back through DocumentoNumerosLibres. The table is the
 * only link for the rows themselves, so it must be written before the window opens; the filter
 * text travels separately as a window property.
 */
#include "reports/NumerosFuego.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reports {

// Collects the numbers taken by the selected animals, sorts them and walks the range once, writing
// down each gap. With 3, 4 and 7 taken in the range 1 to 10 the rows are "1 A 2", "5 A 6" and "8 A
// 10".
QStringList NumerosLibres(db::Database& bd, const OpcionesFuego& o, bool* ninguno) {
  QString sql = QStringLiteral(
      "SELECT T_FICHAS.Numero FROM T_FICHAS WHERE substr(T_FICHAS.FechaNacimiento, 1, 10) >= ? "
      "AND substr(T_FICHAS.FechaNacimiento, 1, 10) <= ?");
  // Years 2020 to 2021 become 2019-06-01 to 2021-05-31. The bounds are compared as text, which
  // works because year, month and day come in that order with leading zeros; substr drops any time
  // part that would push the last day past the upper bound.
  db::Params p{QStringLiteral("%1-06-01").arg(o.anioDesde - 1, 4, 10, QLatin1Char('0')),
               QStringLiteral("%1-05-31").arg(o.anioHasta, 4, 10, QLatin1Char('0'))};
  // Leaving the animals with an exit date out of the selection is what frees their numbers.
  if (o.liberarMuertos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if (!o.sexo.isEmpty()) {
    sql += QStringLiteral(" AND upper(T_FICHAS.Sexo) = ? COLLATE BINARY");
    p << o.sexo;
  }
  const db::Snapshot s = bd.snapshot(sql, p);
  // This tells that no animal was selected, not that no number is taken: animals without a number
  // still make it false.
  if (ninguno) *ninguno = s.vacio();
  // The numbers taken, read once.
  std::vector<qint64> tomados;
  tomados.reserve(s.recordCount());
  for (const auto& fila : s.filas()) {
    if (fila[0].isNull()) continue;
    // Fractions are skipped, as they occupy no whole number. The bound of 9e18 lies below the
    // qint64 maximum of about 9.22e18, so the cast cannot overflow.
    const double v = db::val(fila[0].toString());
    if (v == std::floor(v) && std::abs(v) < 9e18) tomados.push_back(static_cast<qint64>(v));
  }
  // Sorting comes first: unique removes only neighbouring duplicates, and lower_bound needs
  // ascending order.
  std::sort(tomados.begin(), tomados.end());
  tomados.erase(std::unique(tomados.begin(), tomados.end()), tomados.end());
  QStringList filas;
  auto anade = [&filas](qint64 a, qint64 b) {
    filas << (a == b ? QString::number(a) : QString::number(a) + QStringLiteral(" A ") + QString::number(b));
  };
  // n is the lowest number not yet dealt with. A taken number above n closes a gap that ends just
  // before it; then n moves one past it, so neighbours such as 3 and 4 leave no gap between them.
  qint64 n = o.desde;
  auto it = std::lower_bound(tomados.begin(), tomados.end(), o.desde);
  for (; it != tomados.end() && *it <= o.hasta; ++it) {
    if (*it > n) anade(n, *it - 1);
    n = *it + 1;
  }
  // The tail after the last taken number, or the whole range when none lies inside it. If the
  // upper limit itself is taken, n is already past it and nothing is added.
  if (n <= o.hasta) anade(n, o.hasta);
  return filas;
}

void EscribeNumerosLibres(db::Database& bd, const QStringList& filas) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_NFUEGOLIBRES"));
    // Prepared once and run for each row, in the ascending order of filas.
    db::Preparada ins(bd, QStringLiteral("INSERT INTO T_NFUEGOLIBRES (numeros) VALUES (?)"));
    for (const QString& f : filas) ins.ejecuta({f});
  });
}

informe::Documento DocumentoNumerosLibres(db::Database& bd, const QString& cadenaFiltro, const QString& ganaderia) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Números de fuego libres"));
  // The blocks are placed from c.y, so each step must cover the height just drawn: the title is 7
  // mm high in a step of 8, the subtitle 6 mm in a step of 8. Shrinking a step makes the lines
  // overlap.
  informe::Redactor r(d, [&](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(7)), ganaderia, informe::Fuente().tam(14).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(8);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(6)), QStringLiteral("Números de fuego libres"),
            informe::Fuente().tam(12).bold(), Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(8);
    c.parrafo(cadenaFiltro, informe::Fuente().tam(10));
    c.y += mm(2);
    c.linea(QPointF(c.izquierda(), c.y), QPointF(c.derecha(), c.y));
    c.y += mm(3);
  });
  const db::Snapshot s =
      bd.snapshot(QStringLiteral("SELECT numeros FROM T_NFUEGOLIBRES ORDER BY A_NFuegoLibres"));
  constexpr int kColumnas = 5;
  const double ancho = r.anchoUtil() / kColumnas, alto = mm(6);
  const informe::Fuente f = informe::Fuente().tam(11);
  // The rows fill the page across, not down: 12 rows give lines of 5, 5 and 2 cells. Room is
  // requested once per line because its cells share the same r.y.
  for (int i = 0; i < s.recordCount(); i += kColumnas) {
    r.asegura(alto);
    for (int j = 0; j < kColumnas && i + j < s.recordCount(); ++j)
      r.texto(QRectF(r.izquierda() + j * ancho, r.y, ancho, alto), s.filas()[i + j][0].toString(), f);
    r.y += alto;
  }
  r.termina();
  return d;
}

}  // namespace reports

frmNFuegoLibres::frmNFuegoLibres(QWidget* padre) : reports::DialogoOpciones(padre) {
  setObjectName(QStringLiteral("frmNFuegoLibres"));
  // Qt deletes the dialog when it closes, so it must be created with new and not used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  // Push buttons in a QDialog are auto-default, so Enter in a box could press one; here Enter has
  // to act as Tab, which the base class sets up.
  cmdAceptar->setAutoDefault(false);
  btnSalir->setAutoDefault(false);
  txtNumOrigen = ui::Caja("txtNumOrigen", 4, this);
  txtNumOrigen->setText(QStringLiteral("1"));
  txtNumFin = ui::Caja("txtNumFin", 0, this);
  txtNumFin->setText(QStringLiteral("9999"));
  txtAnnoOrigen = ui::Caja("txtAnnoOrigen", 0, this);
  txtAnnoFin = ui::Caja("txtAnnoFin", 0, this);
  const QString anio = QDate::currentDate().toString(QStringLiteral("yyyy"));
  txtAnnoOrigen->setText(anio);
  txtAnnoFin->setText(anio);
  opMachos = new QRadioButton(QStringLiteral("Machos"), this);
  opMachos->setObjectName(QStringLiteral("opMachos"));
  opHembras = new QRadioButton(QStringLiteral("Hembras"), this);
  opHembras->setObjectName(QStringLiteral("opHembras"));
  opAmbos = new QRadioButton(QStringLiteral("Ambos"), this);
  opAmbos->setObjectName(QStringLiteral("opAmbos"));
  opAmbos->setChecked(true);
  chkMuertos = new QCheckBox(QStringLiteral("Liberar números de ejemplares muertos"), this);
  chkMuertos->setObjectName(QStringLiteral("chkMuertos"));
  auto* g = new QGridLayout(this);
  g->addWidget(imgLogo, 0, 0, 1, 2);
  g->addWidget(btnSalir, 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Numeros a considerar"), this), 1, 0);
  g->addWidget(txtNumOrigen, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("AL"), this), 1, 2);
  g->addWidget(txtNumFin, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Año Ganadero de Nacimiento"), this), 2, 0);
  g->addWidget(txtAnnoOrigen, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("AL"), this), 2, 2);
  g->addWidget(txtAnnoFin, 2, 3);
  g->addWidget(new QLabel(QStringLiteral("Sexo"), this), 3, 0);
  g->addWidget(opMachos, 3, 1);
  g->addWidget(opHembras, 3, 2);
  g->addWidget(opAmbos, 3, 3);
  g->addWidget(chkMuertos, 4, 0, 1, 4);
  g->addWidget(cmdAceptar, 5, 4);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmNFuegoLibres::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  ui::CentraFormulario(this);
  setWindowTitle(g::tituloAplicacion);
}

// Checks the boxes one after another and stops at the first bad one, before anything is written.
// Number limits must both parse before they are compared, and the years must have four digits
// before they are compared as text.
void frmNFuegoLibres::cmdAceptar_Click() {
  using reports::RechazaCaja;
  // Brand numbers are 32-bit; years of four digits.
  auto entero32 = [](const QString& t) -> std::optional<qint64> {
    const auto v = reports::LeeEntero(t);
    // The limit also keeps steps such as *it + 1 in NumerosLibres far from overflow.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return v;
  };
  const auto desde = entero32(txtNumOrigen->text());
  if (!desde) return RechazaCaja(txtNumOrigen);
  const auto hasta = entero32(txtNumFin->text());
  if (!hasta) return RechazaCaja(txtNumFin);
  if (!reports::EsAnio(txtAnnoOrigen->text())) return RechazaCaja(txtAnnoOrigen);
  if (!reports::EsAnio(txtAnnoFin->text())) return RechazaCaja(txtAnnoFin);
  if (*desde > *hasta) return RechazaCaja(txtNumOrigen);
  if (txtAnnoOrigen->text() > txtAnnoFin->text()) return RechazaCaja(txtAnnoOrigen);
  reports::OpcionesFuego o;
  o.desde = *desde;
  o.hasta = *hasta;
  o.anioDesde = txtAnnoOrigen->text().toInt();
  o.anioHasta = txtAnnoFin->text().toInt();
  // An empty sexo, for both sexes, adds no condition to the query.
  o.sexo = opMachos->isChecked() ? QStringLiteral("M") : opHembras->isChecked() ? QStringLiteral("H") : QString();
  o.liberarMuertos = chkMuertos->isChecked();
  const QString sexo = opAmbos->isChecked()     ? QStringLiteral("Sexo: Ambos")
                       : opMachos->isChecked()  ? QStringLiteral("Sexo: Machos")
                       : opHembras->isChecked() ? QStringLiteral("Sexo: Hembras")
                                                : QString();
  const QString filtro = sexo + QStringLiteral(", Números a considerar: ") + txtNumOrigen->text() +
                         QStringLiteral(" - ") + txtNumFin->text() +
                         QStringLiteral(", Año ganadero de nacimiento: ") + txtAnnoOrigen->text() +
                         QStringLiteral(" - ") + txtAnnoFin->text();
  try {
    db::Database& bd = core::bd();
    bool ninguno = false;
    QStringList filas = reports::NumerosLibres(bd, o, &ninguno);
    // With no animal selected the row shows the limits as typed, always as a range: 5 to 5 gives
    // "5 A 5", where NumerosLibres would give "5".
    if (ninguno) filas = {txtNumOrigen->text() + QStringLiteral(" A ") + txtNumFin->text()};
    reports::EscribeNumerosLibres(bd, filas);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmInfoNumFuegoLibre"));
  if (!w) return forms::noDisponible(QStringLiteral("Número de fuego libres"));
  // Set before the window is shown, since the report takes its filter text at that moment.
  w->setProperty("cadenaFiltro", filtro);
  forms::muestraModal(w);
}

frmInfoNumFuegoLibre::frmInfoNumFuegoLibre(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoNumFuegoLibre"));
  setAttribute(Qt::WA_DeleteOnClose);
  soloImprimir();
  setWindowTitle(g::tituloAplicacion);
  // The outer function reads the window's filter when the report is prepared, not in the
  // constructor, where it is still empty. The inner one works on copies and so does not depend on
  // the window's members while it builds the document.
  preparaAlMostrar([this] {
    return [filtro = cadenaFiltro, ganaderia = g::idGanaderia] {
      return reports::DocumentoNumerosLibres(core::bd(), filtro, core::DameNombreGanaderia(ganaderia));
    };
  });
}
