// The bull forms and the list of bulls without bullfight.

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

#include "bullfights/Apoyo.h"
#include "bullfights/FormToro.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmTorosSinLidia.h"
#include "core/Puntuaciones.h"
#include "lookup/Lista.h"
#include "lookup/Ventanas.h"

namespace prueba {
namespace {

namespace bf = bullfights;

class FormToros : public Lidias {
 protected:
  const QDate fecha{2024, 5, 1};
  qint64 l = 0;
  void SetUp() override {
    Lidias::SetUp();
    bf::RegistraVentanas();
    lookup::RegistraVentanas();
    l = lidia(fecha);
  }
  frmLidias2* navegador() {
    auto* w = dynamic_cast<frmLidias2*>(forms::crea("frmLidias2"));
    w->show();
    return w;
  }
  bf::FormToro* formAlta() {
    auto* w = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes2"));
    w->setProperty("opcion", "Alta");
    w->show();
    return w;
  }
  void teclea(QWidget* w, const QString& numero) {
    auto* c = control<QLineEdit>(w, "txtNumero");
    c->setText(numero);
    emit c->textEdited(numero);
    emit c->editingFinished();
  }
  void nota(qint32 ficha) {
    inserta("T_NOTAS_LIDIA", {{"A_Fichas", ficha}, {"Puntuacion", "B"}, {"A_Ganaderias", g::idGanaderia}});
  }
};

TEST_F(FormToros, AltaPorNumeroGuardaYAjustaElPrecio) {
  const qint32 f = animal("7");
  bd().execute("UPDATE T_LIDIAS SET PrecioEuros = 5 WHERE A_Lidias = ?", {l});
  navegador();
  auto* w = formAlta();
  teclea(w, "007");
  EXPECT_EQ(w->ficha, f);
  EXPECT_EQ(control<QLineEdit>(w, "txtNombre")->text(), "TORO 7");
  control<QLineEdit>(w, "txtEuros")->setText("300,5");
  guion->respuestas.push_back(dlg::Respuesta::Si);  // register data incomplete
  guion->respuestas.push_back(dlg::Respuesta::Si);  // no destination
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND A_Lidias = ?", {f, l}).toInt(), 1);
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 300.5);
  EXPECT_EQ(campoFicha(f, "CausaBaja").toString(), "L");
  EXPECT_EQ(w->codTorero, "-1");
  EXPECT_EQ(g::idDestinoSel, -1);
}

TEST_F(FormToros, OtroNumeroOlvidaElAnimal) {
  animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  ASSERT_GT(w->ficha, 0);
  teclea(w, "99");
  EXPECT_EQ(guion->ultimo(), "No se ha encontrado ningún registro con ese número");
  EXPECT_EQ(w->ficha, -1);
  EXPECT_TRUE(control<QLineEdit>(w, "txtNombre")->text().isEmpty());
  pulsa(w, "cmdAceptar");  // nothing to save
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
}

TEST_F(FormToros, CancelarBorraSoloLasNotasDeEstaVentana) {
  const qint32 f = animal("7");
  nota(f);  // given earlier
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  nota(f);  // given while the form was open
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdCancelar");
  EXPECT_EQ(guion->ultimo(), "¡Si cancela esta operación perdera todos los datos de esta lidia!");
  EXPECT_EQ(valor("SELECT count(*) FROM T_NOTAS_LIDIA WHERE A_Fichas = ?", {f}).toInt(), 1);
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
}

TEST_F(FormToros, EdicionCargaElToroYGuardaIndultado) {
  const qint32 f = animal("12");
  toro(l, f, 250);
  salida(f, fecha);
  navegador();
  auto* w = dynamic_cast<bf::FormToro*>(forms::crea("frmLidiasGrandes3"));
  w->setProperty("ficha", f);
  w->setProperty("opcion", "Editar");
  w->setProperty("sLlamada", "");
  w->show();
  EXPECT_EQ(control<QLineEdit>(w, "txtNumero")->text(), "012");
  EXPECT_EQ(control<QLineEdit>(w, "txtEuros")->text(), "250");
  control<QCheckBox>(w, "chIndultado")->setChecked(true);
  pulsa(w, "cmdAceptar");
  EXPECT_TRUE(campoFicha(f, "CausaBaja").isNull());
  EXPECT_TRUE(valor("SELECT Indultado FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {f}).toBool());
}

// The five modes of the list of bulls without bullfight.
TEST_F(FormToros, ListaDeTorosSinLidia) {
  const qint32 vivo7 = animal("7");
  const qint32 otro7 = animal("007");
  const qint32 muerto = animal("8");
  salida(muerto, QDate(2023, 1, 1), 2, "M");
  const qint32 lidiado = animal("9");
  toro(l, lidiado);
  const qint32 sobrero = animal("10");
  inserta("T_TOROS_LIDIA", {{"A_Lidias", l}, {"A_Fichas", sobrero}, {"sobrero", true}});
  animal("11", "H");
  const qint32 genealogico = static_cast<qint32>(
      inserta("T_FICHAS", {{"Numero", "5"}, {"Sexo", "M"}, {"A_Ganaderias", -1}, {"Nombre", "GEN"}}));
  struct Caso {
    bf::ListaToros lista;
    bool porNumero;
    QList<qint32> esperado;
  };
  const Caso casos[] = {
      {bf::ListaToros::Vivos, false, {vivo7, otro7, sobrero}},
      {bf::ListaToros::Vivos, true, {vivo7, otro7}},
      {bf::ListaToros::Muertos, false, {vivo7, otro7, muerto, sobrero}},
      {bf::ListaToros::Muertos, true, {vivo7, otro7}},
      {bf::ListaToros::Genealogicos, true, {genealogico}},
  };
  for (const Caso& c : casos) {
    db::Params p;
    auto rs = bd().snapshot(bf::ConsultaCandidatos(c.lista, c.porNumero, "7", "M", g::idGanaderia,
                                                   bf::OrdenToros::Ninguno, p),
                            p);
    QList<qint32> fichas;
    for (const auto& fila : rs.filas()) fichas << fila[rs.columnas().indice("A_Fichas")].toInt();
    EXPECT_EQ(fichas, c.esperado);
  }
  // Through the window: several animals of the typed number, then one picked.
  navegador();
  auto* w = formAlta();
  forms::alAbrirModal([&](QWidget* lista) {
    auto* t = dynamic_cast<frmTorosSinLidia*>(lista);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lista()->cuenta(), 2);
    t->lista()->irA(1);
    pulsa(t, "cmdAceptar");
  });
  teclea(w, "7");
  EXPECT_EQ(w->ficha, otro7);
  EXPECT_EQ(control<QLineEdit>(w, "txtNumero")->text(), "007");
  EXPECT_EQ(control<QLineEdit>(w, "txtNombre")->text(), "TORO 007");
}

TEST_F(FormToros, SelectoresDeTrofeos) {
  const qint32 f = animal("7");
  navegador();
  auto* w = formAlta();
  teclea(w, "7");
  ASSERT_EQ(w->ficha, f);
  // Empty table: the message, nothing written.
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdAceptar"); });
  pulsa(w, "cmdSelecTrofeoToro");
  EXPECT_EQ(guion->ultimo(), "Aún no ha definido ningún trofeo pa el Toro. Debe hacerlo desde ficheros auxiliares.");
  EXPECT_EQ(w->codTrofeoToro, "-1");
  // Listed by description: the first row is taken.
  inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", "ZZ"}, {"DESCRIPCION", "B"}});
  const qint64 a = inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", "ZY"}, {"DESCRIPCION", "A oreja"}});
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdAceptar"); });
  pulsa(w, "cmdSelecMatador");
  EXPECT_EQ(w->codTrofeoTorero, QString::number(a));
  EXPECT_EQ(control<QLineEdit>(w, "txtTrofeoMatador")->text(), "A oreja");
  // Salir writes nothing.
  w->codTrofeoTorero = "-1";
  forms::alAbrirModal([&](QWidget* p) { pulsa(p, "cmdExit"); });
  pulsa(w, "cmdSelecMatador");
  EXPECT_EQ(w->codTrofeoTorero, "-1");
}

TEST_F(FormToros, ListaVaciaAvisaYSeCierra) {
  g::opcionListaAnimales = false;
  g::sexoListaAnimales = "M";
  auto* t = dynamic_cast<frmTorosSinLidia*>(forms::crea("frmTorosSinLidia"));
  t->show();
  EXPECT_EQ(guion->ultimo(), "No tiene ningun animal sin lidia");
  QCoreApplication::processEvents();
  EXPECT_FALSE(t->isVisible());
}

}  // namespace
}  // namespace prueba
