/*
 * Builds a three-page form from tables of data and turns its answers into a
 * DatosDeclaracionOperador. The constructor makes the boxes and files them by name in txts_ and
 * chks_; the rule table, the opening state and Datos() find them by those same names, so a box
 * must exist before anything refers to it. Ticking a box runs its rule, which keeps the answers to
 * a question exclusive and opens or closes detail boxes. cmdAceptar_Click calls
 * ReconstruyeInformeSacrificios, hands Datos() to the food-chain window and closes the form.
 */
#include "movements/frmDocumSacrificios.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/frmWorkCadenaAlimentaria.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

using namespace movements;

namespace {

// A box that becomes ticked unticks others, enables some detail boxes and
// empties and disables others.
struct Regla {
  const char* caja;
  // desmarca names check boxes and vacia text boxes, while habilita may name either kind.
  QStringList desmarca, habilita, vacia;
};

}  // namespace

// The order of the blocks matters: the pages come before the sections placed in them, and the
// sections before the rules and the opening ticks, since chk() and txt() give a null pointer for a
// name not yet filed.
frmDocumSacrificios::frmDocumSacrificios(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDocumSacrificios"));
  // The dialog deletes itself when it closes, so a caller must not use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* cab = new QHBoxLayout;
  auto* titulo = new QLabel(QStringLiteral("DATOS PARA LA DECLARACIÓN DEL OPERADOR DE LA EXPLOTACIÓN GANADERA"), this);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  titulo->setFont(f);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  cab->addWidget(titulo, 1);
  cab->addWidget(cmdExit);
  raiz->addLayout(cab);
  paginas_ = new QStackedWidget(this);
  raiz->addWidget(paginas_, 1);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  // Makes a text box and files it under its object name. A box made without this helper would be
  // unknown to txt(), to the rules and to Datos().
  auto caja = [this](const char* n, QWidget* p) {
    auto* e = ui::Caja(n, 0, p);
    txts_[QString::fromLatin1(n)] = e;
    return e;
  };
  auto marca = [this](const char* n, const QString& t, QWidget* p) {
    auto* c = new QCheckBox(t, p);
    c->setObjectName(QString::fromLatin1(n));
    chks_[QString::fromLatin1(n)] = c;
    return c;
  };
  // Sections: caption, then rows of (box name, text, detail box name or "").
  struct Fila {
    const char* caja;
    const char* texto;
    const char* detalle;
  };
  struct Seccion {
    // Counts from 0 and indexes both lay and the stacked pages, so it must stay within 0 to 2.
    int pagina;
    const char* titulo;
    QList<Fila> filas;
  };
  // Sections appear on their page in the order listed. Those with no rows get their boxes from the
  // caption tests further down, so the opening letters of a caption are more than text.
  const QList<Seccion> secciones = {
      {0, "A.3 Documento de traslado que acompaña la partida", {}},
      {0,
       "A.4 - El lugar de permanencia de los animales durante los últimos 30 días, y en caso de las aves durante los "
       "últimos 21 días, ha sido:",
       {{"chkMisma", "la misma", ""}, {"chkOtra", "Otra(s) explotación(es)", ""}}},
      {0,
       "Se adjunta el listado firmado de los números de identificación de los animales objeto de este envío como "
       "anexo a esta declaración:",
       {{"chkSiFirmado", "SI", ""}, {"chkNoFirmado", "NO", ""}}},
      {0, "C.1. Los animales han sido objeto de una revisión general",
       {{"chkSiRevision", "SI", ""},
        {"chkNoRevision", "NO", ""},
        {"chkNoAnomalias", "NO se han encontrado anomalías de interés en su estado", ""},
        {"chkSiAnomalias",
         "SI se han encontrado anomalías de interés en su estado de salud, con la sintomatología:",
         "txtSintomatologiaAnomalias"}}},
      {0, "C.2. Los animales enviados han sido sometidosa tratamientos en los últimos 30 días",
       {{"chkSiTratamientos", "SI", ""}, {"chkNoTratamientos", "NO", ""}}},
      {0, "D.1. Calificación o estatuto de la explotación ganadera", {}},
      {0, "D.2. En las últimas 48 horas el estado sanitario de los demás animales de la explotación:",
       {{"chkNoAlteraciones", "NO ha presentado alteraciones relevantes", ""},
        {"chkSiAlteraciones", "SI ha presentado alteraciones relevantes, con la sintomatología:",
         "txtSintomatologiaAlteraciones"}}},
      {1,
       "D.3. En los 12 meses anteriores al traslado de los animales y en relación a las enfermedades que puedan "
       "afectar la inocuidad de la carne:",
       {{"chkNoDiagnostico", "NO hubo diagnóstico de ninguna de ellas por parte de un veterinario", ""},
        {"chkSiDiagnostico", "SI hubo diagnóstico veterinario de la(s) enfermedad(es):", "txtEnfermedades"}}},
      {1, "D.4.1 Análisis para la vigilancia y control de las zoonosis",
       {{"chkNoVigilancia", "NO hay resultados de toma de muestras/pruebas en el período", ""},
        {"chkSiNegativoVigilancia", "SI hay resultados NEGATIVOS de fecha(s):", "txtNegativoVigilancia"},
        {"chkSiPositivoVigilancia",
         "SI hay resultados POSITIVO(S), para la(s) sustancia(s) analizada(s), resultado(s) y fecha(s):",
         "txtPositivoVigilancia"}}},
      {1, "D.4.2 Análisis para investigación de residuos",
       {{"chkNoResiduos", "NO hay resultados de toma de muestras/pruebas en el período", ""},
        {"chkSINegativoResiduos", "SI hay resultados NEGATIVOS, para la(s) sustancia(s) analizada(s), y fecha(s):",
         "txtNegativoResiduos"},
        {"chkSiPositivoResiduos",
         "SI hay resultados POSITIVO(S), para la(s) sustancia(s) analizada(s), resultado(s) y fecha(s):",
         "txtPositivoResiduos"}}},
      {1,
       "D.5 En los dos últimos años han sido notificados desde un matadero hallazgos con relevancia en otros animales "
       "de esta explotación:",
       {{"chkSiHallazgos", "SI", ""}, {"chkNoHallazgos", "NO", ""}}},
      {1,
       "D.6 Los animales de la explotación participan en los programas de control o vigilancia de enfermedades "
       "propuestos por la administración:",
       {{"chkSiParticipantes", "SI", "txtParticipantes"}, {"chkNoParticipantes", "NO", ""}}},
      {1, "D.7 Datos de producción, cuando puedan indicar la presencia de enfermedades:",
       {{"chkSiProduccion", "SI", "txtDatosProduccion"}, {"chkNoProduccion", "NO", ""}}},
      {2, "D.8 VETERINARIO PRIVADO QUE ATIENDE LA EXPLOTACIÓN:", {}},
      {2, "D.9 Existen medidas suplementarias", {{"chkSiMedidas", "SI", ""}, {"chkNoMedidas", "NO", ""}}},
  };
  QVBoxLayout* lay[3];
  for (int p = 0; p < 3; ++p) {
    auto* w = new QWidget(paginas_);
    lay[p] = new QVBoxLayout(w);
    // seven sections to a page: tight enough for a 768-pixel screen
    lay[p]->setContentsMargins(6, 4, 6, 4);
    lay[p]->setSpacing(4);
    paginas_->addWidget(w);
  }
  for (const Seccion& s : secciones) {
    auto* g = new QGroupBox(QString::fromUtf8(s.titulo), paginas_->widget(s.pagina));
    auto* l = new QGridLayout(g);
    l->setContentsMargins(9, 3, 9, 3);
    l->setVerticalSpacing(3);
    int fila = 0;
    const QString t = QString::fromUtf8(s.titulo);
    // The caption's prefix picks the fixed boxes. If a caption no longer started with A.3, D.1 or
    // D.8, its boxes would not be made and Datos() would go through a null pointer.
    if (t.startsWith(QLatin1String("A.3"))) {
      l->addWidget(new QLabel(QStringLiteral("NÚMERO REMO:"), g), 0, 0);
      l->addWidget(caja("txtNumeroRemo", g), 0, 1);
      l->addWidget(new QLabel(QStringLiteral("FECHA DE EMISIÓN:"), g), 0, 2);
      l->addWidget(caja("txtFechaEmision", g), 0, 3);
    } else if (t.startsWith(QLatin1String("D.1"))) {
      caja("txtCalificacion", g)->setText(QStringLiteral("T3 / B4 / IN / L"));
      l->addWidget(txt("txtCalificacion"), 0, 0);
    } else if (t.startsWith(QLatin1String("D.8"))) {
      l->addWidget(new QLabel(QStringLiteral("Nombre y apellidos:"), g), 0, 0);
      l->addWidget(caja("txtNombreVeterinario", g), 0, 1);
      l->addWidget(new QLabel(QStringLiteral("Dirección:"), g), 1, 0);
      l->addWidget(caja("txtDireccionVeterinario", g), 1, 1);
    }
    // Rows count from 0, the same cells the fixed boxes above use; the sections with fixed boxes
    // have no rows, so the two don't meet.
    for (const Fila& r : s.filas) {
      l->addWidget(marca(r.caja, QString::fromUtf8(r.texto), g), fila, 0);
      // An empty name has the null character first, so no detail box is made; chkSiDiagnostico,
      // for one, gets txtEnfermedades beside it in column 1.
      if (*r.detalle) l->addWidget(caja(r.detalle, g), fila, 1);
      ++fila;
    }
    l->setColumnStretch(1, 1);
    lay[s.pagina]->addWidget(g);
  }
  // Has to wait until the loop has made the box. chkSiParticipantes is ticked at the start, so
  // this text is open to editing from the outset.
  txt("txtParticipantes")->setText(QStringLiteral(
      "TUBERCULOSIS (TB), BRUCELOSIS (BB), LEUCOSIS (LE), PERINEUMONIA (PCB), ENFALOPATIA (EET) Y LENGUA AZUL (LA)"));
  // Page 3: place, dates and the farm.
  auto* g3 = new QGridLayout;
  ccExpedicion_ = new ui::CajaFecha(QDate::currentDate(), paginas_->widget(2));
  ccExpedicion_->setObjectName(QStringLiteral("ccExpedicion"));
  txtFechaSalida_ = new ui::CajaFecha(QDate::currentDate(), paginas_->widget(2));
  txtFechaSalida_->setObjectName(QStringLiteral("txtFechaSalida"));
  for (QDateEdit* d : {ccExpedicion_, txtFechaSalida_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  g3->addWidget(new QLabel(QStringLiteral("Expedido en")), 0, 0);
  g3->addWidget(caja("txtCiudad", paginas_->widget(2)), 0, 1);
  g3->addWidget(new QLabel(QStringLiteral("Fecha de Expedición")), 1, 0);
  g3->addWidget(ccExpedicion_, 1, 1);
  g3->addWidget(new QLabel(QStringLiteral("Fecha prevista de salida de los animales")), 2, 0);
  g3->addWidget(txtFechaSalida_, 2, 1);
  g3->addWidget(new QLabel(QStringLiteral("Explotación")), 3, 0);
  auto* finca = new QHBoxLayout;
  finca->addWidget(caja("txtExplotacionOrigen", paginas_->widget(2)));
  txt("txtExplotacionOrigen")->setReadOnly(true);
  auto* cmdBuscar = ui::Boton("cmdBuscarExplotacionOrigen", QStringLiteral("..."), paginas_->widget(2));
  finca->addWidget(cmdBuscar);
  g3->addLayout(finca, 3, 1);
  lay[2]->addLayout(g3);
  connect(cmdBuscar, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmAyudaExplotaciones"));
    if (!w) return forms::noDisponible(QStringLiteral("Explotaciones"));
    // Set before the window is shown, so that it can already be read while the window opens.
    w->setProperty("modo", QStringLiteral("InformeSacrificios"));
    forms::muestraModal(w);
  });
  // Page buttons.
  auto navega = [this](int p, const char* nombre, const QString& texto, int destino) {
    auto* b = ui::Boton(nombre, texto, paginas_->widget(p));
    connect(b, &QPushButton::clicked, this, [this, destino] { paginas_->setCurrentIndex(destino); });
    return b;
  };
  auto* b1 = new QHBoxLayout;
  b1->addStretch();
  b1->addWidget(navega(0, "cmdSiguiente", QStringLiteral("Siguiente"), 1));
  lay[0]->addLayout(b1);
  auto* b2 = new QHBoxLayout;
  b2->addWidget(navega(1, "cmdAnterior", QStringLiteral("Anterior"), 0));
  b2->addStretch();
  b2->addWidget(navega(1, "cmdSiguiente2", QStringLiteral("Siguiente"), 2));
  lay[1]->addLayout(b2);
  auto* b3 = new QHBoxLayout;
  b3->addWidget(navega(2, "cmdAnterior2", QStringLiteral("Anterior"), 1));
  b3->addStretch();
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), paginas_->widget(2));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmDocumSacrificios::cmdAceptar_Click);
  b3->addWidget(cmdAceptar);
  lay[2]->addLayout(b3);
  for (QVBoxLayout* l : lay) l->addStretch();

  // The rules of the boxes.
  const QList<Regla> reglas = {
      {"chkMisma", {"chkOtra"}, {}, {}},
      {"chkOtra", {"chkMisma"}, {}, {}},
      {"chkSiFirmado", {"chkNoFirmado"}, {}, {}},
      {"chkNoFirmado", {"chkSiFirmado"}, {}, {}},
      {"chkSiTratamientos", {"chkNoTratamientos"}, {}, {}},
      {"chkNoTratamientos", {"chkSiTratamientos"}, {}, {}},
      {"chkSiHallazgos", {"chkNoHallazgos"}, {}, {}},
      {"chkNoHallazgos", {"chkSiHallazgos"}, {}, {}},
      {"chkSiMedidas", {"chkNoMedidas"}, {}, {}},
      {"chkNoMedidas", {"chkSiMedidas"}, {}, {}},
      {"chkSiRevision", {"chkNoRevision"}, {"chkNoAnomalias", "chkSiAnomalias"}, {}},
      {"chkNoRevision", {"chkSiRevision", "chkNoAnomalias", "chkSiAnomalias"}, {}, {"txtSintomatologiaAnomalias"}},
      {"chkSiAnomalias", {"chkNoAnomalias"}, {"txtSintomatologiaAnomalias"}, {}},
      {"chkNoAnomalias", {"chkSiAnomalias"}, {}, {"txtSintomatologiaAnomalias"}},
      {"chkSiAlteraciones", {"chkNoAlteraciones"}, {"txtSintomatologiaAlteraciones"}, {}},
      {"chkNoAlteraciones", {"chkSiAlteraciones"}, {}, {"txtSintomatologiaAlteraciones"}},
      {"chkSiDiagnostico", {"chkNoDiagnostico"}, {"txtEnfermedades"}, {}},
      {"chkNoDiagnostico", {"chkSiDiagnostico"}, {}, {"txtEnfermedades"}},
      {"chkSiParticipantes", {"chkNoParticipantes"}, {"txtParticipantes"}, {}},
      {"chkNoParticipantes", {"chkSiParticipantes"}, {}, {"txtParticipantes"}},
      {"chkSiProduccion", {"chkNoProduccion"}, {"txtDatosProduccion"}, {}},
      {"chkNoProduccion", {"chkSiProduccion"}, {}, {"txtDatosProduccion"}},
      {"chkNoVigilancia", {"chkSiNegativoVigilancia", "chkSiPositivoVigilancia"}, {}, {"txtNegativoVigilancia", "txtPositivoVigilancia"}},
      {"chkSiNegativoVigilancia", {"chkNoVigilancia", "chkSiPositivoVigilancia"}, {"txtNegativoVigilancia"}, {"txtPositivoVigilancia"}},
      {"chkSiPositivoVigilancia", {"chkSiNegativoVigilancia", "chkNoVigilancia"}, {"txtPositivoVigilancia"}, {"txtNegativoVigilancia"}},
      {"chkNoResiduos", {"chkSINegativoResiduos", "chkSiPositivoResiduos"}, {}, {"txtNegativoResiduos", "txtPositivoResiduos"}},
      {"chkSINegativoResiduos", {"chkNoResiduos", "chkSiPositivoResiduos"}, {"txtNegativoResiduos"}, {"txtPositivoResiduos"}},
      {"chkSiPositivoResiduos", {"chkNoResiduos", "chkSINegativoResiduos"}, {"txtPositivoResiduos"}, {"txtNegativoResiduos"}},
  };
  // For example, ticking chkSiNegativoVigilancia unticks chkNoVigilancia and
  // chkSiPositivoVigilancia, opens txtNegativoVigilancia, and empties and closes
  // txtPositivoVigilancia. A new answer needs a rule of its own and a place in the desmarca list
  // of its rivals.
  for (const Regla& r : reglas) {
    // r is copied into the handler because reglas is a local list that is gone once the
    // constructor returns.
    connect(chk(r.caja), &QCheckBox::toggled, this, [this, r](bool marcada) {
      // Rules act on ticking alone. A user may untick a box and leave a question with no answer,
      // which Datos() reports as false or as an empty mode.
      if (!marcada) return;
      for (const QString& c : r.desmarca) {
        const QSignalBlocker b(chks_[c]);
        // The name must be one filed above: operator[] would add a null pointer for any other, and
        // this call would go through it.
        chks_[c]->setChecked(false);
      }
      // Text boxes are looked up first, then check boxes: chkSiRevision uses the second case to
      // reopen the two anomaly boxes. A name in neither map is passed over.
      for (const QString& c : r.habilita) {
        if (auto* t = txts_.value(c)) {
          t->setEnabled(true);
          t->setFocus();
        } else if (auto* k = chks_.value(c)) {
          k->setEnabled(true);
        }
      }
      // The text is dropped for good: going from SI to NO and back to SI in D.6 opens
      // txtParticipantes empty, without the preset list.
      for (const QString& c : r.vacia) {
        txts_[c]->clear();
        txts_[c]->setEnabled(false);
      }
      // Regla can disable text boxes but not check boxes, so this one case is done by hand. It
      // undoes what the rule of chkSiRevision enables.
      if (QString::fromLatin1(r.caja) == QLatin1String("chkNoRevision"))
        for (const char* c : {"chkNoAnomalias", "chkSiAnomalias"}) chk(c)->setEnabled(false);
    });
  }
  // Opening state.
  for (const char* c : {"chkMisma", "chkNoFirmado", "chkSiRevision", "chkNoAnomalias", "chkNoTratamientos",
                        "chkNoAlteraciones", "chkNoDiagnostico", "chkNoVigilancia", "chkNoHallazgos",
                        "chkSiParticipantes", "chkNoProduccion", "chkNoMedidas"}) {
    // The opening ticks are set without signals, so no rule runs, nothing is cleared and the focus
    // stays put. The detail boxes therefore have to be closed separately in the next loop, which
    // leaves out txtParticipantes because its SI is ticked.
    const QSignalBlocker b(chk(c));
    chk(c)->setChecked(true);
  }
  for (const char* t : {"txtSintomatologiaAnomalias", "txtSintomatologiaAlteraciones", "txtEnfermedades",
                        "txtNegativoVigilancia", "txtPositivoVigilancia", "txtNegativoResiduos", "txtPositivoResiduos",
                        "txtDatosProduccion"})
    txt(t)->setEnabled(false);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
}

// Counts from 1 while the stack counts from 0: the last page has index 2 and gives 3.
int frmDocumSacrificios::pagina() const { return paginas_->currentIndex() + 1; }

// Reads the controls as they stand, without checking or changing them. Closed detail boxes are
// read too and give empty text, since whatever closes a box also leaves it empty.
DatosDeclaracionOperador frmDocumSacrificios::Datos() const {
  DatosDeclaracionOperador d;
  auto t = [this](const char* n) { return txt(n)->text(); };
  auto c = [this](const char* n) { return chk(n)->isChecked(); };
  d.Sitio = t("txtCiudad");
  d.FechaExpedicion = ccExpedicion_->date().toString(QStringLiteral("dd/MM/yyyy"));
  d.codRega = t("txtExplotacionOrigen");
  d.numRemo = t("txtNumeroRemo");
  d.FEmision = t("txtFechaEmision");
  // A yes/no question is read from one box of its pair. misma is false when chkOtra is ticked and
  // also when neither is.
  d.misma = c("chkMisma");
  d.listado = c("chkSiFirmado");
  d.Revision = c("chkSiRevision");
  d.anomalias = c("chkSiAnomalias");
  d.sintoAnomalias = t("txtSintomatologiaAnomalias");
  d.enviados = c("chkSiTratamientos");
  d.Calificacion = t("txtCalificacion");
  d.estadoSanitario = c("chkSiAlteraciones");
  d.sintoSanitario = t("txtSintomatologiaAlteraciones");
  d.diagnostico = c("chkSiDiagnostico");
  d.enfermedadesDiagnostico = t("txtEnfermedades");
  // Three boxes become one word, tested in this order; the rules keep at most one of them ticked.
  // With none ticked the mode is an empty string.
  d.modoVigilancia = c("chkNoVigilancia")           ? QStringLiteral("NoVigilancia")
                     : c("chkSiNegativoVigilancia") ? QStringLiteral("SiNegativo")
                     : c("chkSiPositivoVigilancia") ? QStringLiteral("SiPositivo")
                                                    : QString();
  d.fechasNegativos = t("txtNegativoVigilancia");
  d.positivoVigilancia = t("txtPositivoVigilancia");
  d.modoResiduos = c("chkNoResiduos")           ? QStringLiteral("NoResiduos")
                   : c("chkSINegativoResiduos") ? QStringLiteral("SiNegativo")
                   : c("chkSiPositivoResiduos") ? QStringLiteral("SiPositivo")
                                                : QString();
  d.fechasResiduos = t("txtNegativoResiduos");
  d.positivoResiduos = t("txtPositivoResiduos");
  d.hallazgos = c("chkSiHallazgos");
  d.participantes = c("chkSiParticipantes");
  d.enfermedadesParticipantes = t("txtParticipantes");
  d.produccion = c("chkSiProduccion");
  d.enfermedadesProduccion = t("txtDatosProduccion");
  d.nombreVeterinario = t("txtNombreVeterinario");
  d.direccionVeterinario = t("txtDireccionVeterinario");
  d.medidas = c("chkSiMedidas");
  d.fechaSalida = txtFechaSalida_->date().toString(QStringLiteral("dd/MM/yyyy"));
  return d;
}

void frmDocumSacrificios::cmdAceptar_Click() {
  try {
    // Works from codExplotacion, which stays 0 until it is set through the member or the property,
    // not from the farm text on page 3. On a database error the message is shown and the form
    // stays open with its answers.
    ReconstruyeInformeSacrificios(codExplotacion);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The rebuild has already run by now; if the window can't be made, the form stays open and
  // Aceptar can be pressed again.
  QWidget* w = forms::crea(QStringLiteral("frmWorkCadenaAlimentaria"));
  if (!w) return forms::noDisponible(QStringLiteral("Cadena alimentaria"));
  // The answers are set before the window opens. A window of another class would be shown without
  // them.
  if (auto* m = qobject_cast<frmWorkCadenaAlimentaria*>(w)) m->datos = Datos();
  forms::muestraModal(w);
  accept();
}
