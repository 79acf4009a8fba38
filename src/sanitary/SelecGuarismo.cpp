/*
 * Asks for a guarismo range, a sex and a date, then opens the next sanitary window with them. The
 * shared dialog builds the form and checks the input, while each subclass only answers through
 * siguiente which window comes next and under which caption. Accepting runs in a fixed order:
 * parse both texts, check the range, ask siguiente, hand the values over as Qt properties, close.
 * Nothing is written to the database here; the opened window receives all that was chosen.
 */
#include "sanitary/SelecGuarismo.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

// Both texts are checked before either output is written, so a false result leaves the caller's
// numbers as they were. Blanks around the digits are dropped and leading zeros do not matter: "
// 0015 " gives 15. An empty text, a sign or a fifth digit fails the pattern, so toInt cannot
// overflow here.
bool LeeGuarismos(const QString& ini, const QString& fin, int& guarismoIni, int& guarismoFin) {
  static const QRegularExpression cuatro(QStringLiteral("^\\d{1,4}$"));
  const QString a = ini.trimmed(), b = fin.trimmed();
  if (!cuatro.match(a).hasMatch() || !cuatro.match(b).hasMatch()) return false;
  guarismoIni = a.toInt();
  guarismoFin = b.toInt();
  return true;
}

namespace {
const QString kNuevoControl = QStringLiteral("Nuevo Control Sanitario");
const QString kNuevaCampana = QStringLiteral("Nueva Campaña de Saneamiento");
}  // namespace

DialogoGuarismo::DialogoGuarismo(const char* nombre, const char* fin, const char* salir, QWidget* padre)
    : VentanaSanitaria(nombre, padre) {
  dtFecha_ = new ui::CajaFecha(QDate::currentDate(), this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  txtGuarismoIni_ = ui::Caja("txtGuarismoIni", 4, this);
  txtGuarismofin_ = ui::Caja(fin, 4, this);
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismofin_}) {
    // A starting 0 is a text LeeGuarismos accepts; a box left empty would be refused, as the
    // pattern needs at least one digit.
    c->setText(QStringLiteral("0"));
    c->installEventFilter(this);
  }
  opMachos_ = new QRadioButton(QStringLiteral("Machos"), this);
  opMachos_->setObjectName(QStringLiteral("opMachos"));
  opHembras_ = new QRadioButton(QStringLiteral("Hembras"), this);
  opHembras_->setObjectName(QStringLiteral("opHembras"));
  opAmbos_ = new QRadioButton(QStringLiteral("Ambos"), this);
  opAmbos_->setObjectName(QStringLiteral("opAmbos"));
  // The three buttons share this dialog as parent, so Qt keeps them mutually exclusive. Checking
  // one at the start means one is always on, which cmdAceptar_Click relies on when it takes "not
  // Ambos, not Machos" as Hembras.
  opAmbos_->setChecked(true);
  auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = boton(salir, QStringLiteral("Salir"));
  connect(aceptar, &QPushButton::clicked, this, &DialogoGuarismo::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);

  // A small form: its boxes keep the width of what they hold and the form
  // stays together in the middle of the window, whatever its size.
  const int ancho4 = txtGuarismoIni_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismofin_}) c->setFixedWidth(ancho4);
  dtFecha_->setFixedWidth(dtFecha_->sizeHint().width() + 16);
  auto fila = [] {
    auto* h = new QHBoxLayout;
    h->setSpacing(8);
    return h;
  };
  auto* diaFila = fila();
  diaFila->addWidget(etiqueta(QStringLiteral("Campaña a la fecha")));
  diaFila->addWidget(dtFecha_);
  diaFila->addStretch();
  auto* rango = fila();
  rango->addWidget(etiqueta(QStringLiteral("Del")));
  rango->addWidget(txtGuarismoIni_);
  rango->addSpacing(16);
  rango->addWidget(etiqueta(QStringLiteral("Al")));
  rango->addWidget(txtGuarismofin_);
  rango->addStretch();
  auto* sexos = fila();
  for (QRadioButton* o : {opMachos_, opHembras_, opAmbos_}) sexos->addWidget(o);
  auto* r = new QVBoxLayout;
  r->setSpacing(8);
  r->addLayout(diaFila);
  r->addSpacing(8);
  r->addWidget(etiqueta(QStringLiteral("Guarismo")));
  r->addLayout(rango);
  r->addWidget(etiqueta(QStringLiteral("*Utilice 4 digitos para el guarismo")));
  r->addSpacing(8);
  r->addLayout(sexos);
  auto* centro = new QHBoxLayout;
  centro->addStretch();
  centro->addLayout(r);
  centro->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar);
  botones->addWidget(cmdSalir);
  auto* v = new QVBoxLayout(this);
  v->addStretch();
  v->addLayout(centro);
  v->addStretch();
  v->addLayout(botones);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMinMaxButtonsHint);
  // Each call places its second widget right after its first, so the calls form a chain and must
  // stay in this order.
  QWidget::setTabOrder(dtFecha_, txtGuarismoIni_);
  QWidget::setTabOrder(txtGuarismoIni_, txtGuarismofin_);
  QWidget::setTabOrder(txtGuarismofin_, opMachos_);
  QWidget::setTabOrder(opMachos_, opHembras_);
  QWidget::setTabOrder(opHembras_, opAmbos_);
  QWidget::setTabOrder(opAmbos_, aceptar);
  QWidget::setTabOrder(aceptar, cmdSalir);
}

// The selection waits for a zero timer because the click that gives focus is still being handled
// at this point and would place the cursor afterwards, undoing it. The event itself goes on to the
// base class.
bool DialogoGuarismo::eventFilter(QObject* o, QEvent* e) {
  // Entering a box selects its whole text.
  if (e->type() == QEvent::FocusIn && (o == txtGuarismoIni_ || o == txtGuarismofin_))
    QTimer::singleShot(0, this, [] { core::SeleccionaTextoActivo(); });
  return VentanaSanitaria::eventFilter(o, e);
}

// A failed check returns early and leaves the dialog open for another try. Past the checks the
// dialog closes in every case, even when siguiente names no window.
void DialogoGuarismo::cmdAceptar_Click() {
  int ini = 0, fin = 0;
  if (!LeeGuarismos(txtGuarismoIni_->text(), txtGuarismofin_->text(), ini, fin)) {
    Informa(QStringLiteral("Los guarismos deben de ser numeros de 4 digitos"));
    txtGuarismoIni_->setFocus();
    return;
  }
  if (!core::LeeRangoCajas(txtGuarismoIni_, txtGuarismofin_, QStringLiteral("El guarismo de inicio"), QStringLiteral("El guarismo de fin"),
                           ini, fin))
    return;
  // Sex codes: 1 males, 2 females, 3 both, the same numbers ConsultaCandidatos turns into its sex
  // condition.
  const int sexo = opAmbos_->isChecked() ? 3 : opMachos_->isChecked() ? 1 : 2;
  const QDate fecha = dtFecha_->date();
  QString titulo;
  bool conLabel1 = false;
  const QString ventana = siguiente(titulo, conLabel1);
  if (!ventana.isEmpty()) {
    abre(ventana, titulo.isEmpty() ? QStringLiteral("Múltiple") : titulo, [&](QWidget* w) {
      // These names are a contract with the opened window. Qt accepts a name the window does not
      // declare and just stores it as a dynamic property, so a misspelt one gives no error and the
      // value is simply not seen.
      w->setProperty("GuarismoIni", ini);
      w->setProperty("GuarismoFin", fin);
      w->setProperty("sexo", sexo);
      w->setProperty("fecha", fecha);
      if (!titulo.isEmpty()) w->setWindowTitle(titulo);
      if (conLabel1)
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label1"))) l->setText(titulo);
    });
  }
  close();
}

frmSelecGuarismo::frmSelecGuarismo(QWidget* padre) : DialogoGuarismo("frmSelecGuarismo", "txtGuarismofin", "btnSalir", padre) {}

// origen_ decides first, and its text must match exactly. Any other text in it yields no window,
// and campana_ is looked at only when origen_ is empty. With origen_ empty and campana_ "Leucosis"
// the result is frmLeucosisMultiple with no caption, so cmdAceptar_Click passes "Múltiple" to abre
// and leaves the window's own title alone.
QString frmSelecGuarismo::siguiente(QString& titulo, bool&) const {
  if (origen_ == QStringLiteral("Nueva Campaña")) {
    titulo = kNuevaCampana;
    return QStringLiteral("frmTuberculosisMultiple");
  }
  if (origen_ == QStringLiteral("Nuevo Control")) {
    titulo = kNuevoControl;
    return QStringLiteral("frmOpcCtrlSanitario");
  }
  if (!origen_.isEmpty()) return {};
  // A word alone: the marking window of that disease or treatment.
  static const struct {
    const char* palabra;
    const char* ventana;
  } destinos[] = {{"Vitaminico", "frmComplejoVMultiple"},    {"Infecciones", "frmInfeccionesMultiple"},
                  {"Curas", "frmCurasMultiple"},             {"Otros", "frmOtrosTratamientosMultiple"},
                  {"Brucelosis", "frmBrucelosisMultiple"},   {"Perineumonia", "frmPerineumoniaMultiple"},
                  {"Leucosis", "frmLeucosisMultiple"},       {"Tuberculosis", "frmTuberculosisMultiple"}};
  for (const auto& d : destinos)
    if (campana_ == QLatin1String(d.palabra)) {
      if (campana_ == QLatin1String("Tuberculosis")) titulo = kNuevaCampana;
      return QString::fromLatin1(d.ventana);
    }
  return {};
}

frmSelecGuarismo2::frmSelecGuarismo2(QWidget* padre) : DialogoGuarismo("frmSelecGuarismo2", "txtGuarismofin", "btnSalir", padre) {}

// Here the caption is also written into the window's Label1, if it has one.
QString frmSelecGuarismo2::siguiente(QString& titulo, bool& conLabel1) const {
  titulo = kNuevoControl;
  conLabel1 = true;
  return QStringLiteral("frmOpcCtrlSanitario");
}

}  // namespace sanitary
