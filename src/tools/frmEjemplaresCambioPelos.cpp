/*
 * Adds a coat panel to the inherited animal picker and writes the typed codes to the marked
 * animals. Each edit of a box passes through cajaCambiada, which puts it in capitals and refreshes
 * the text under the boxes; leaving a box also normalises it through eventFilter. The picker gets
 * its herd, extra filter and order from the overrides here, and cmdCambiarPelo_Click joins the
 * picker's condition with the seven codes for pelos::CambiaPelos.
 */
#include "tools/frmEjemplaresCambioPelos.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/Formularios.h"
#include "tools/CambioPelos.h"
#include "ui/Constructores.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

// A free function because the base constructor needs the options before this object's own members
// exist.
reports::SelectorEjemplares::Opciones opciones() {
  reports::SelectorEjemplares::Opciones o;
  o.marca = QStringLiteral("sel");
  o.marcaAlCargar = false;
  o.columnaResenas = true;
  o.ordenNombre = false;
  return o;
}

}  // namespace

frmEjemplaresCambioPelos::frmEjemplaresCambioPelos(QWidget* padre)
    : SelectorEjemplares(QStringLiteral("frmEjemplaresCambioPelos"), opciones(), padre) {
  auto* marco = new QGroupBox(this);
  marco->setObjectName(QStringLiteral("frPelos"));
  auto* lp = new QVBoxLayout(marco);
  auto* fila = new QHBoxLayout;
  for (int i = 0; i < 7; ++i) {
    auto* l = new QLabel(QStringLiteral("Pelo"), marco);
    l->setObjectName(QStringLiteral("lblPelo%1").arg(i + 1));
    txtP[i] = ui::Caja(QStringLiteral("txtP%1").arg(i + 1).toLatin1().constData(), 2, marco);
    txtP[i]->installEventFilter(this);
    QLineEdit* caja = txtP[i];
    connect(caja, &QLineEdit::textChanged, this, [this, caja] { cajaCambiada(caja); });
    fila->addWidget(l);
    fila->addWidget(caja);
  }
  auto* btnInfoPelo = ui::Boton("btnInfoPelo", QStringLiteral("..."), marco);
  auto* cmdCambiarPelo = ui::Boton("cmdCambiarPelo", QStringLiteral("CambiarPelo"), marco);
  connect(btnInfoPelo, &QPushButton::clicked, this, &frmEjemplaresCambioPelos::btnInfoPelo_Click);
  connect(cmdCambiarPelo, &QPushButton::clicked, this, &frmEjemplaresCambioPelos::cmdCambiarPelo_Click);
  fila->addWidget(btnInfoPelo);
  fila->addStretch(1);
  fila->addWidget(cmdCambiarPelo);
  lp->addLayout(fila);
  lblResenas = new QLabel(marco);
  lblResenas->setObjectName(QStringLiteral("lblResenas"));
  lblResenas->setWordWrap(true);
  lp->addWidget(lblResenas);
  cuerpo_->insertWidget(1, marco);

  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  botones_->insertWidget(botones_->count() - 1, cmdAceptar);
}

// Any text but the exact "sexo,numero" clears the order, though orden() still returns what was
// asked. val sorts by value, so 9 comes before 10, and a missing number counts as 0.
void frmEjemplaresCambioPelos::ponOrden(const QString& o) {
  ordenPedido_ = o;
  orden_ = o == QLatin1String("sexo,numero")
               ? QStringLiteral(" ORDER BY T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, 0))")
               : QString();
}

qint32 frmEjemplaresCambioPelos::ganaderiaLista() const {
  return idGanaderia != 0 ? idGanaderia : g::idGanaderia;
}

// The two parameters follow the order of the question marks. With 2018 to 2020, 2019 passes and a
// missing birth date does not, as the empty text sorts before 2018; it passes only when
// GuarismoIni is empty.
QPair<QString, db::Params> frmEjemplaresCambioPelos::filtroPropio() const {
  // The cattle year as four digits, empty without a birth date, compared as
  // text with the range.
  return {QStringLiteral(" AND ifnull(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), '') >= ?"
                         " AND ifnull(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), '') <= ?"),
          {GuarismoIni, GuarismoFin}};
}

// Handles "Crotal" itself, where ES0123456789 sorts as 6789, and leaves other options to the base
// class.
QString frmEjemplaresCambioPelos::clausulaOrden(const QString& opcion) const {
  // Animals without an identification number first, then by the last four
  // characters of it; then by name.
  if (opcion == QLatin1String("Crotal"))
    return QStringLiteral(
        " ORDER BY CASE WHEN T_FICHAS.NumeroIdentificacion IS NULL THEN '' "
        "ELSE substr(T_FICHAS.NumeroIdentificacion, -4) END, T_FICHAS.Nombre");
  return SelectorEjemplares::clausulaOrden(opcion);
}

// Empty boxes stay in the list, so an entry's index is its box's position.
QStringList frmEjemplaresCambioPelos::cajas() const {
  QStringList r;
  for (QLineEdit* c : txtP) r << c->text();
  return r;
}

void frmEjemplaresCambioPelos::ponTextoResenas() {
  QString codigos = cajas().join(QString());
  while (codigos.endsWith(QLatin1Char(' '))) codigos.chop(1);
  lblResenas->setText(core::DameTextoResenas(codigos, true));
}

void frmEjemplaresCambioPelos::cajaCambiada(QLineEdit* caja) {
  const QString mayus = caja->text().toUpper();
  // The capitals test also ends the recursion: the second pass finds nothing to change and goes on
  // to the text.
  if (mayus != caja->text()) {
    caja->setText(mayus);  // runs this again
    return;
  }
  caja->setCursorPosition(static_cast<int>(mayus.size()));
  ponTextoResenas();
}

// The event is passed on to the base class in every case instead of being swallowed here.
bool frmEjemplaresCambioPelos::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut)
    for (QLineEdit* c : txtP)
      if (o == c) {
        const QString n = pelos::NormalizaCaja(c->text());
        if (n != c->text()) c->setText(n);
        ponTextoResenas();
      }
  return SelectorEjemplares::eventFilter(o, e);
}

void frmEjemplaresCambioPelos::btnInfoPelo_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmInfoPelo"));
  if (!w) return forms::noDisponible(QStringLiteral("Reseñas"));
  w->setProperty("origen", QStringLiteral("CambioHerrado"));
  forms::muestraModal(w);
}

void frmEjemplaresCambioPelos::cmdCambiarPelo_Click() {
  // Condition and codes are read here, before the worker starts, so that the worker touches no
  // widget.
  const auto [cond, p] = condicion();
  const QStringList codigos = cajas();
  int cambiados = 0;
  try {
    // On a worker thread; a cancel leaves every reseña and mark as it was.
    if (ui::ejecutaConProgreso(
            g::tituloAplicacion, QStringLiteral("Actualizando los ejemplares..."),
            [&](ui::Avance& a) { cambiados = pelos::CambiaPelos(codigos, cond, p, &a); }, this) &&
        cambiados == 0)
      core::MuestraInformacion(QStringLiteral("No ha indicado ningún ejemplar para poder modificar los pelos"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  refresca();
  // Runs after success, cancel and error alike; clearing a filled box also refreshes the text
  // through textChanged.
  for (QLineEdit* c : txtP) c->clear();
}

}  // namespace tools
