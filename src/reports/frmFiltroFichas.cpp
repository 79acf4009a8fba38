/*
 * Collects the filter for a group of animals and carries it to the picker. The dialog's filtro()
 * checks the boxes and packs them into a map, and cmdAceptar_Click gives that map to the picker
 * along with the values its own opener had set. CondicionFiltroFichas turns such a map into an SQL
 * condition with its parameters. The two sides share only the keys estado, sexo, desde and hasta
 * and their texts, so a change to one needs the same change in the other.
 */
#include "reports/frmFiltroFichas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reports {

// Every fragment begins with " AND ", so the result must follow an existing WHERE condition in a
// query that names T_FICHAS. For Vivos, 2015 to 2017 and H it gives three conditions and the
// parameters 2015, 2017, "H". An empty map gives an empty text and no parameters.
QPair<QString, db::Params> CondicionFiltroFichas(const QVariantMap& f) {
  QString sql;
  db::Params p;
  const QString estado = f.value(QStringLiteral("estado")).toString();
  if (estado == QLatin1String("Muertos"))
    sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  else if (estado == QLatin1String("Vivos"))
    sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if (f.contains(QStringLiteral("desde")) && f.contains(QStringLiteral("hasta"))) {
    // An animal without a birth date has no cattle year: never in a range.
    sql += QStringLiteral(" AND anioganadero(T_FICHAS.FechaNacimiento) >= ? AND anioganadero(T_FICHAS.FechaNacimiento) <= ?");
    // Parameters are bound by position, so they must be appended in the order of their question
    // marks: the range first, then the sex. Both bounds are inclusive.
    p << f.value(QStringLiteral("desde")).toInt() << f.value(QStringLiteral("hasta")).toInt();
  }
  const QString sexo = f.value(QStringLiteral("sexo")).toString();
  if (!sexo.isEmpty()) {
    sql += QStringLiteral(" AND T_FICHAS.Sexo = ?");
    p << sexo;
  }
  return {sql, p};
}

}  // namespace reports

frmFiltroFichas::frmFiltroFichas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltroFichas"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Filtro Fichas"));
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);

  auto* frGuarismo = new QGroupBox(QStringLiteral("Guarismo"), this);
  frGuarismo->setObjectName(QStringLiteral("frGuarismo"));
  txtGuarismoIni_ = ui::Caja("txtGuarismoIni", 4, frGuarismo);
  txtGuarismoFin_ = ui::Caja("txtGuarismoFin", 4, frGuarismo);
  auto* g = new QHBoxLayout(frGuarismo);
  g->addWidget(new QLabel(QStringLiteral("Del"), frGuarismo));
  g->addWidget(txtGuarismoIni_);
  g->addWidget(new QLabel(QStringLiteral("Al"), frGuarismo));
  g->addWidget(txtGuarismoFin_);

  const auto marco = [this](const char* nombre, const QString& titulo) {
    auto* fr = new QGroupBox(titulo, this);
    fr->setObjectName(QString::fromLatin1(nombre));
    // The layout is installed on the group box, which owns it; the options below are added through
    // layout(), so it has to exist by then.
    new QHBoxLayout(fr);
    return fr;
  };
  auto* frSexo = marco("frSexo", QStringLiteral("Filtrar por sexo"));
  opMachos_ = ui::Opcion("opMachos", QStringLiteral("Machos"), frSexo->layout());
  opHembras_ = ui::Opcion("opHembras", QStringLiteral("Hembras"), frSexo->layout());
  opAmbos_ = ui::Opcion("opAmbos", QStringLiteral("Ambos"), frSexo->layout(), true);
  auto* frVivos = marco("frVivos", QStringLiteral("Filtrar por ejemplares"));
  opEjemMuertos_ = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), frVivos->layout());
  opEjemVivos_ = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), frVivos->layout());
  opEjemTodos_ = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), frVivos->layout(), true);

  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFiltroFichas::cmdAceptar_Click);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  raiz->addWidget(frGuarismo);
  raiz->addWidget(frSexo);
  raiz->addWidget(frVivos);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  raiz->addLayout(b);
}

void frmFiltroFichas::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::EnterComoTab(this);
    ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// Gives no value when a box holds something unusable; the user has then been told, and the box is
// emptied and focused. Otherwise estado and sexo are always in the map, the range only sometimes.
std::optional<QVariantMap> frmFiltroFichas::filtro() {
  QVariantMap f;
  f.insert(QStringLiteral("estado"), opEjemTodos_->isChecked()   ? QStringLiteral("Todos")
                                     : opEjemMuertos_->isChecked() ? QStringLiteral("Muertos")
                                                                   : QStringLiteral("Vivos"));
  // Each bound is a whole cattle year; a range needs both.
  int bounds[2] = {0, 0};
  QLineEdit* cajas[2] = {txtGuarismoIni_, txtGuarismoFin_};
  for (int i = 0; i < 2; ++i) {
    const QString t = cajas[i]->text().trimmed();
    // A blank box is allowed and skips the check; the test after the loop decides whether there is
    // a range.
    if (t.isEmpty()) continue;
    bool ok = false;
    bounds[i] = t.toInt(&ok);
    // Both "abc" and "-3" end here, even when the other box is blank and no range would be formed.
    if (!ok || bounds[i] < 0) {
      core::MuestraInformacion(QStringLiteral("Revise los datos"));
      cajas[i]->clear();
      cajas[i]->setFocus();
      return std::nullopt;
    }
  }
  // With 2015 in the first box and nothing in the second, neither key is inserted and the animals
  // are not limited by year.
  if (!txtGuarismoIni_->text().trimmed().isEmpty() && !txtGuarismoFin_->text().trimmed().isEmpty()) {
    f.insert(QStringLiteral("desde"), bounds[0]);
    f.insert(QStringLiteral("hasta"), bounds[1]);
  }
  // The empty text for "Ambos" is what CondicionFiltroFichas takes as no condition on the sex.
  f.insert(QStringLiteral("sexo"), opMachos_->isChecked()    ? QStringLiteral("M")
                                   : opHembras_->isChecked() ? QStringLiteral("H")
                                                             : QString());
  return f;
}

void frmFiltroFichas::cmdAceptar_Click() {
  const std::optional<QVariantMap> f = filtro();
  if (!f) return;
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresTientaLidia"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Fichas de un grupo"));
    return;
  }
  // The names must match the picker's declared properties, since setProperty with an unknown name
  // would leave its members untouched. All four are set before the picker is shown.
  w->setProperty("consang", consang);
  w->setProperty("hojas", hojas);
  w->setProperty("filtro", *f);
  w->setProperty("modo", modo);
  forms::muestraModal(w);
  // Reached only when the picker has closed, so this dialog stays open beneath it until then.
  accept();
}
