// The five code-table windows: one table of cases for their shared pattern,
// then the rules in which they differ.

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmCausasVacaVacia.h"
#include "lookup/frmMetodosDiagnostico.h"
#include "lookup/frmPajuelas.h"
#include "lookup/frmTiposTermos.h"
#include "lookup/frmVeterinarios.h"

using lookup::VentanaCodigos;
using prueba::Abierta;
using prueba::Lookup;

namespace {
// Puts five small code-table windows through one shared set of checks, then tests the rules
// peculiar to some of them. Each entry of ventanas() gives a window's factory, table, boxes and
// messages, and the shared tests loop over them: Abre shows the window, rellena fills its boxes,
// and the handlers are called directly. The frmPajuelas window departs from the pattern when
// modifying, so esPajuelas picks another path for it. Answers to the typed confirmation are queued
// with confirma before cmdEliminar_Click is called.
struct Ventana {
  const char* nombre;
  std::function<VentanaCodigos*()> crea;
  const char* tabla;
  QVector<std::pair<const char*, const char*>> cajas;  // box, field: all filled to add a row
  const char* campoNombre;
  const char* seleccionaAntesEliminar;
  const char* seleccionaParaModificar;
  const char* tituloEliminar;
  // Object name of the save button, which varies between cmdOk, cmdOK and cmdAceptar; the handler
  // is cmdOk_Click in all five windows.
  const char* ok;
};

const QVector<Ventana>& ventanas() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QVector<Ventana> v = {
      {"frmVeterinarios", [] { return new frmVeterinarios; }, "T_VETERINARIOS",
       {{"txtNumExplotacion", "NUMEXPLOTACION"}, {"txtNombre", "Nombre"}, {"txtNumero", "Numero"}, {"txtEquipo", "Equipo"}},
       "Nombre", "Seleccione un Veterinario antes de eliminar", "Seleccione un veterinario para modificar",
       "Va a eliminar el veterinario ", "cmdOk"},
      {"frmCausasVacaVacia", [] { return new frmCausasVacaVacia; }, "T_CAUSAS_VACA_VACIA",
       {{"txtNombre", "descripcion"}, {"txtCodigo", "codCausasVacaVacia"}}, "descripcion",
       "Seleccione una causa antes de eliminar", "Seleccione una causa para modificar", "Va a eliminar la causa ",
       "cmdOk"},
      {"frmTiposTermos", [] { return new frmTiposTermos; }, "T_TERMOS",
       {{"txtNombre", "descripcion"}, {"txtCodigo", "codTermos"}, {"txtCapacidad", "Capacidad"}}, "descripcion",
       "Seleccione un termo antes de eliminar", "Seleccione un termo para modificar", "Va a eliminar el termo ",
       "cmdAceptar"},
      {"frmPajuelas", [] { return new frmPajuelas; }, "T_PAJUELAS",
       {{"txtNombre", "descripcion"}, {"txtCodigo", "codpajuelas"}}, "descripcion",
       "Seleccione una pajuela antes de eliminar", "Seleccione una pajuela para modificar",
       "Va a eliminar la pajuela ", "cmdOK"},
      {"frmMetodosDiagnostico", [] { return new frmMetodosDiagnostico; }, "T_METODOS_DIAGNOSTICO",
       {{"txtNombre", "descripcion"}, {"txtCodigo", "codMetodosDiagnostico"}}, "descripcion",
       "Seleccione un método antes de eliminar", "Seleccione un método para modificar", "Va a eliminar el método ",
       "cmdAceptar"},
  };
  return v;
}

// Shows a window for one case and deletes it afterwards.
struct Abre {
  QPointer<VentanaCodigos> w;
  explicit Abre(const Ventana& v) : w(v.crea()) { w->show(); }
  ~Abre() { delete w.data(); }
  VentanaCodigos* operator->() { return w; }
};

// Compares the characters, since comparing the two pointers would not tell whether the names are
// equal.
bool esPajuelas(const Ventana& v) { return qstrcmp(v.nombre, "frmPajuelas") == 0; }

// Each box gets the name of its own field plus the suffix, for example "Nombre D'Alba". The values
// differ from box to box, so two swapped columns would show up.
void rellena(VentanaCodigos* w, const Ventana& v, const QString& sufijo) {
  for (const auto& [caja, campo] : v.cajas) w->campos().ponTexto(caja, QString::fromLatin1(campo) + sufijo);
}
}  // namespace

TEST_F(Lookup, TablasDeCodigosConLaTablaVacia) {
  for (const Ventana& v : ventanas()) {
    SCOPED_TRACE(v.nombre);
    Abre w(v);
    EXPECT_EQ(w->lista()->cuenta(), 0);
    for (const auto& [caja, campo] : v.cajas) EXPECT_EQ(w->campos().texto(caja), "");
    w->cmdEliminar_Click();
    EXPECT_EQ(guion->ultimo(), v.seleccionaAntesEliminar);
    w->cmdModificar_Click();
    // With no row to modify, frmPajuelas complains as soon as cmdModificar is pressed. The others
    // let the boxes be filled and complain by the time OK returns; in either case nothing is
    // stored.
    if (!esPajuelas(v)) {
      rellena(w.w, v, "");
      w->cmdOk_Click();
    }
    EXPECT_EQ(guion->ultimo(), v.seleccionaParaModificar);
    EXPECT_EQ(cuenta(v.tabla), 0);
  }
}

TEST_F(Lookup, TablasDeCodigosAnadenModificanYEliminan) {
  for (const Ventana& v : ventanas()) {
    SCOPED_TRACE(v.nombre);
    inserta(v.tabla, {{v.campoNombre, "Primera"}});
    Abre w(v);
    w->cmdAnadir_Click();
    rellena(w.w, v, " D'Alba");
    w->cmdOk_Click();
    ASSERT_EQ(cuenta(v.tabla), 2);
    // The highest rowid belongs to the row just added, so the first value of the result is the new
    // one and not "Primera". The apostrophe in the suffix must come back unchanged.
    for (const auto& [caja, campo] : v.cajas)
      EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC").arg(campo, v.tabla)).toString(),
                QString::fromLatin1(campo) + " D'Alba");
    // Adding leaves the first row current, not the new one.
    EXPECT_EQ(w->lista()->fila(), 0);
    EXPECT_FALSE(w->findChild<QPushButton*>(v.ok)->isVisible());

    // Modify the second row: it keeps its place with its new values.
    w->lista()->irA(1);
    // Kept so that the last check can prove that this very row has gone, beyond the count having
    // dropped to 1.
    const qint64 clave = w->lista()->clave();
    if (esPajuelas(v)) {  // "Modificar" saves the boxes at once
      w->campos().ponTexto("txtNombre", "Cambiada");
      w->cmdModificar_Click();
    } else {
      w->cmdModificar_Click();
      w->campos().ponTexto("txtNombre", "Cambiada");
      w->cmdOk_Click();
    }
    // By name "Cambiada" would come first, so staying at row 1 shows that saving does not move the
    // row.
    EXPECT_EQ(w->lista()->fila(), 1);
    EXPECT_EQ(w->lista()->texto(v.campoNombre), "Cambiada");

    // Delete it after the typed confirmation; the first row becomes current.
    confirma("continuar");
    w->cmdEliminar_Click();
    EXPECT_EQ(entradas().last(), QString::fromUtf8(v.tituloEliminar) + "Cambiada");
    EXPECT_EQ(cuenta(v.tabla), 1);
    EXPECT_EQ(w->lista()->fila(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ?").arg(v.tabla), {clave}).toInt(), 0);
  }
}

TEST_F(Lookup, SinEscribirCONTINUARNoSeElimina) {
  // A leading space, an empty text, no answer at all and a word one letter short: each has to
  // leave the row in place.
  const std::optional<QString> respuestas[] = {QStringLiteral(" CONTINUAR"), QStringLiteral(""), std::nullopt,
                                               QStringLiteral("CONTINUA")};
  for (const Ventana& v : ventanas()) {
    SCOPED_TRACE(v.nombre);
    inserta(v.tabla, {{v.campoNombre, "Queda"}});
    Abre w(v);
    for (const auto& r : respuestas) {
      confirma(r);
      // Counted before the click, because a declined deletion must also stay silent: the number of
      // messages may not grow.
      const int mensajes = guion->textosMostrados().size();
      w->cmdEliminar_Click();
      EXPECT_EQ(guion->textosMostrados().size(), mensajes);
    }
    EXPECT_EQ(cuenta(v.tabla), 1);
  }
}

TEST_F(Lookup, EnterEnCualquierPuntoEsAnadir) {
  for (const Ventana& v : ventanas()) {
    SCOPED_TRACE(v.nombre);
    Abre w(v);
    // The key goes to the grid and not to a button, and must still start a new entry.
    QTest::keyClick(w->lista()->grid(), Qt::Key_Return);
    // For frmPajuelas the new entry is recognised by its buttons, cmdAnadir hidden and OK shown;
    // for the others by the editing mode.
    if (esPajuelas(v)) {
      EXPECT_FALSE(w->findChild<QPushButton*>("cmdAnadir")->isVisible());
      EXPECT_TRUE(w->findChild<QPushButton*>(v.ok)->isVisible());
    } else {
      EXPECT_EQ(w->modoEdicion(), "Alta");
    }
  }
}

TEST_F(Lookup, VeterinariosAvisanDelNumeroDeExplotacion) {
  Abierta<frmVeterinarios> w;
  // Right after opening OK is shown, saves nothing and closes the entry.
  w->campos().ponTexto("txtNombre", "Ana");
  w->cmdOk_Click();
  EXPECT_EQ(guion->ultimo(), "El Numero de EXplotacion es necesario para trabajar el Libro de Explotacion");
  EXPECT_EQ(cuenta("T_VETERINARIOS"), 0);
  EXPECT_FALSE(w->findChild<QPushButton*>("cmdOk")->isVisible());

  w->cmdAnadir_Click();
  w->campos().limpia();
  w->cmdOk_Click();
  // Skips the message of the first attempt. The missing holding number only warns and the check
  // goes on to the name, whose absence does stop the save, so OK stays visible for another try.
  EXPECT_EQ(guion->textosMostrados().mid(1),
            QStringList({"El Numero de EXplotacion es necesario para trabajar el Libro de Explotacion",
                         "El campo Nombre es obligatorio."}));
  EXPECT_EQ(cuenta("T_VETERINARIOS"), 0);
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdOk")->isVisible());

  w->campos().ponTexto("txtNombre", "Ana");
  // With the name filled in, the row is saved although the holding number is still empty.
  w->cmdOk_Click();
  EXPECT_EQ(cuenta("T_VETERINARIOS"), 1);
  // True for a null as well as for an empty text, so either way of storing the missing number
  // passes.
  EXPECT_TRUE(valor("SELECT NUMEXPLOTACION FROM T_VETERINARIOS").toString().isEmpty());
}

TEST_F(Lookup, ComprobacionesPropiasDeCadaTabla) {
  {
    Abierta<frmCausasVacaVacia> w;
    w->cmdAnadir_Click();
    w->campos().ponTexto("txtNombre", "Quiste");
    w->cmdOk_Click();
    EXPECT_EQ(guion->ultimo(), "Los dos campos son requeridos.");
    // Leaving the empty code box with a description typed.
    QWidget* codigo = w->campos().caja("txtCodigo");
    // The event is built by hand and delivered at once by sendEvent, so the check does not depend
    // on which widget really has the focus.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(codigo, &salida);
    EXPECT_EQ(guion->ultimo(), "El campo codigo es obligatorio");
    EXPECT_EQ(cuenta("T_CAUSAS_VACA_VACIA"), 0);
  }
  {
    Abierta<frmTiposTermos> w;
    w->cmdAnadir_Click();
    // Only the code is filled in here, so the complaint is about the name.
    w->campos().ponTexto("txtCodigo", "T1");
    w->cmdOk_Click();
    EXPECT_EQ(guion->ultimo(), "El campo Nombre es obligatorio");
  }
  {
    Abierta<frmPajuelas> w;
    w->cmdAnadir_Click();
    w->campos().ponTexto("txtNombre", "Pajuela");
    w->cmdOk_Click();
    EXPECT_EQ(guion->ultimo(), "Tiene que rellenar ambos cuadros de texto");
    EXPECT_EQ(cuenta("T_PAJUELAS"), 0);
  }
  {
    // Diagnosis methods store empty boxes as empty texts.
    Abierta<frmMetodosDiagnostico> w;
    w->cmdAnadir_Click();
    // Saves with nothing typed, which the windows above refuse.
    w->cmdOk_Click();
    EXPECT_EQ(cuenta("T_METODOS_DIAGNOSTICO"), 1);
    EXPECT_EQ(valor("SELECT descripcion FROM T_METODOS_DIAGNOSTICO").toString(), "");
    // A null would also turn into an empty text in the check above, so this one is needed to tell
    // the two apart.
    EXPECT_FALSE(valor("SELECT descripcion FROM T_METODOS_DIAGNOSTICO").isNull());
  }
}
