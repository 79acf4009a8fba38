// The bulk windows that give many animals of the current herd a destino, a
// reproductive state or a breed: the criteria and options over a small herd
// with animals of another herd, the range boxes, the questions and the
// one-transaction writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "tools/FichasMasivas.h"
#include "tools/AsignacionMasiva.h"
#include "tools/Ventanas.h"
#include "tools/frmAsignaciones.h"
#include "tools/frmEjemplaresFiltros.h"

namespace {

using tools::asignacion::Criterio;

// Fixture with a small current herd, a second herd held in otra, two destinos and two types of
// characteristic. The tests pick animals through Selecciona or through a window, and then compare
// the names that con() returns for an SQL condition. Since con() is not limited to the current
// herd, it also shows whether otraH was touched.
struct Asignacion : prueba::FichasMasivas {
  qint32 otra = 0;
  qint64 tipoCuerna = 0, tipoPelo = 0, destinoS = 0, destinoG = 0;

  // The row carries a herd of its own, which may differ from the animal's present herd; movida
  // depends on that. The animal has to be added first, because its key is looked up by name in
  // ids.
  void caracteristica(const QString& nombre, qint64 tipo, qint32 ganaderia) {
    carpeta.bd().insert("T_CARACTERISTICAS", {{"A_Fichas", ids[nombre]},
                                              {"A_Apartados", 1},
                                              {"A_SubApartados", 1},
                                              {"A_Tipos_Caracteristicas", tipo},
                                              {"a_GANADERIAS", ganaderia}});
  }
  void SetUp() override {
    tools::RegistraVentanas();
    db::Database& bd = carpeta.bd();
    g::idGanaderia = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B");
    // The tables are emptied so that the rows added here are the only destinos, and so that a test
    // can open the breed window with no breeds at all.
    bd.execute("DELETE FROM T_DESTINOS");
    bd.execute("DELETE FROM T_RAZAS");
    destinoS = bd.insert("T_DESTINOS", {{"codDestino", "S"}, {"Descripcion", "Sementales"}});
    destinoG = bd.insert("T_DESTINOS", {{"codDestino", "G"}, {"Descripcion", "Ganado"}});
    bd.insert("T_APARTADOS", {{"A_Apartados", 1}, {"Descripcion", "Cuerna"}});
    bd.insert("T_SUBAPARTADOS", {{"A_SubAPartados", 1}, {"A_Apartados", 1}, {"Descripcion", "Forma"}});
    tipoCuerna = bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", 1}, {"Descripcion", "Brocho"}});
    // No animal gets this type, which gives the criteria a valid key that selects nobody.
    tipoPelo = bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", 1}, {"Descripcion", "Playero"}});
    // Guarismos: 2019 (Aug 2018), 2020, 2021 (Aug 2020).
    animal("m007", g::idGanaderia, "007", "2018-08-10", "M", {}, destinoS);
    // The lower-case sex is deliberate data: this animal must still count as a female. In the same
    // way "007" above has to match as the number 7.
    animal("h12", g::idGanaderia, "12", "2019-03-01", "h", {}, destinoS);
    // The one animal with a death date. Born in August 2020, it belongs to guarismo 2021, so a
    // range of 2019 to 2020 must leave it out.
    animal("m13", g::idGanaderia, "13", "2020-08-01", "M", "2023-01-01", destinoG);
    // Has neither number nor birth date: it is found by number 0 and lies outside guarismo ranges.
    animal("sinNumero", g::idGanaderia, {}, {}, "H");
    animal("otraH", otra, "8", "2019-03-01", "H", {}, destinoS);
    // The same characteristic is recorded twice on purpose. Counts by characteristic go by rows,
    // so m007 adds two males while appearing once in the list of animals.
    caracteristica("m007", tipoCuerna, g::idGanaderia);
    caracteristica("m007", tipoCuerna, g::idGanaderia);
    caracteristica("h12", tipoCuerna, g::idGanaderia);
    caracteristica("otraH", tipoCuerna, otra);
    // Moved to this herd after the characteristic was recorded under the other.
    animal("movida", g::idGanaderia, "20", "2019-01-01", "H");
    // The animal is in this herd but its row names the other one. It is selected when the animal's
    // herd decides, and left out when caracteristicaDeLaGanaderia also asks for the row's herd.
    caracteristica("movida", tipoCuerna, otra);
  }
};

TEST_F(Asignacion, SeleccionPorCadaCriterioYOpciones) {
  using tools::asignacion::Estado;
  using tools::asignacion::Sexo;
  struct Caso {
    const char* nombre;
    tools::asignacion::Filtro filtro;
    QStringList esperados;
    int machos, hembras;
  };
  // Fills a Filtro from the few values a case needs. clave is the destino or type key, with 0
  // where the criterion is a range, and desde and hasta are 0 where it is a key.
  const auto F = [](Criterio c, qint64 clave, double d, double h, Estado e = Estado::Todos, Sexo s = Sexo::Todos,
                    bool deLaGanaderia = false) {
    tools::asignacion::Filtro f;
    f.criterio = c, f.clave = clave, f.desde = d, f.hasta = h, f.estado = e, f.sexo = s;
    f.caracteristicaDeLaGanaderia = deLaGanaderia;
    return f;
  };
  // Ranges include both ends: 5 to 12 takes h12. A guarismo is compared as a four-digit year, so 5
  // to 8 finds nobody, and an inverted range is empty and not swapped. For Brocho the counts are 2
  // males (m007 twice) and 2 females (h12 and movida); asking for the row's herd drops movida and
  // leaves 2 and 1.
  const Caso casos[] = {
      {"numeros 5-12 por valor", F(Criterio::Numeros, 0, 5, 12), {"m007", "h12"}, 1, 1},
      {"numero 0 sin numero", F(Criterio::Numeros, 0, 0, 0), {"sinNumero"}, 0, 1},
      {"guarismo 2019-2020", F(Criterio::Guarismo, 0, 2019, 2020), {"m007", "h12", "movida"}, 1, 2},
      {"guarismo de dos cifras", F(Criterio::Guarismo, 0, 5, 8), {}, 0, 0},
      {"guarismo invertido", F(Criterio::Guarismo, 0, 2021, 2019), {}, 0, 0},
      {"destino S", F(Criterio::Destino, destinoS, 0, 0), {"m007", "h12"}, 1, 1},
      {"destino G vivos", F(Criterio::Destino, destinoG, 0, 0, Estado::Vivos), {}, 0, 0},
      {"destino G muertos", F(Criterio::Destino, destinoG, 0, 0, Estado::Muertos), {"m13"}, 1, 0},
      {"caracteristica de animales de la ganaderia", F(Criterio::Caracteristica, tipoCuerna, 0, 0),
       {"m007", "h12", "movida"}, 2, 2},
      {"caracteristica hembras", F(Criterio::Caracteristica, tipoCuerna, 0, 0, Estado::Todos, Sexo::Hembras),
       {"h12", "movida"}, 0, 2},
      {"caracteristica y fila de la ganaderia", F(Criterio::Caracteristica, tipoCuerna, 0, 0, Estado::Todos,
                                                  Sexo::Todos, true),
       {"m007", "h12"}, 2, 1},
      {"caracteristica que nadie tiene", F(Criterio::Caracteristica, tipoPelo, 0, 0), {}, 0, 0},
  };
  for (const Caso& c : casos) {
    const auto s = tools::asignacion::Selecciona(c.filtro, g::idGanaderia);
    QStringList nombres;
    for (qint64 id : s.fichas) nombres << ids.key(id);
    // Lists are compared in order, so the case also fixes the order of the keys and that none is
    // repeated.
    EXPECT_EQ(nombres, c.esperados) << c.nombre;
    EXPECT_EQ(s.machos, c.machos) << c.nombre;
    EXPECT_EQ(s.hembras, c.hembras) << c.nombre;
  }
}

TEST_F(Asignacion, EscrituraEnUnaTransaccion) {
  // Enough keys for several statements: a failure in any leaves nothing written.
  QVector<qint64> fichas{ids["m007"], ids["h12"]};
  // These keys belong to none of the fixture's animals and serve to make the list long. A real
  // animal follows them, so that the end of the list has a visible effect too.
  for (int i = 0; i < 1200; ++i) fichas << 100000 + i;
  fichas << ids["sinNumero"];
  const tools::asignacion::Valores valores{{"codDestino", "G"}, {"A_Destinos", destinoG}};
  EXPECT_GE(prueba::compruebaAtomicidad(carpeta.bd(), [&] { tools::asignacion::Asigna(fichas, valores); }), 3);
  // The names expected below come from this call, since the check above must leave nothing
  // written. m13 is absent from them although its A_Destinos is destinoG: the fixture set its key
  // but not its codDestino.
  tools::asignacion::Asigna(fichas, valores);
  EXPECT_EQ(con("codDestino = 'G'"), (QStringList{"m007", "h12", "sinNumero"}));
}

TEST_F(Asignacion, CajasDeRangoRechazanTextoSinErrorDeBaseDeDatos) {
  // enFalta names the box at fault, which must hold the focus after the refusal so that the user
  // can correct it.
  struct Caso {
    const char *casilla, *ini, *fin, *enFalta;
    QString mensaje;
  };
  const Caso casos[] = {
      {"ckGuarismo", "2019", "20'0", "txtGuarismofin", "El guarismo debe de ser un número."},
      {"ckGuarismo", "", "2020", "txtGuarismoIni", "El guarismo debe de ser un número."},
      {"ckNumeros", "1' OR '1'='1", "9", "txtNumeroIni", "El número debe de ser un número."},
      {"ckNumeros", "5", "", "txtNumeroFin", "El número debe de ser un número."},
  };
  for (const Caso& c : casos) {
    auto* v = ventana<tools::frmAsignarReproductores>("frmAsignarReproductores");
    // A state is chosen beforehand so that the range is the only reason left to refuse.
    prueba::control<QRadioButton>(v, "opReproductor")->setChecked(true);
    tilda(v, c.casilla);
    const bool guarismo = QByteArray(c.casilla) == "ckGuarismo";
    escribe(v, guarismo ? "txtGuarismoIni" : "txtNumeroIni", c.ini);
    escribe(v, guarismo ? "txtGuarismofin" : "txtNumeroFin", c.fin);
    prueba::pulsa(v, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), c.mensaje) << c.enFalta;
    EXPECT_EQ(QApplication::focusWidget(), prueba::control<QLineEdit>(v, c.enFalta)) << c.enFalta;
    EXPECT_TRUE(v->isVisible());
    v->close();
  }
  EXPECT_TRUE(con("Reproductor = 1").isEmpty());
}

TEST_F(Asignacion, CriteriosExclusivos) {
  auto* v = ventana<tools::frmAsignarReproductores>("frmAsignarReproductores");
  tilda(v, "ckGuarismo");
  escribe(v, "txtGuarismoIni", "xx");
  tilda(v, "ckNumeros");
  // Ticking one criterion unticks the other, so the "xx" left in the guarismo box no longer blocks
  // the window.
  EXPECT_FALSE(prueba::control<QCheckBox>(v, "ckGuarismo")->isChecked());
  escribe(v, "txtNumeroIni", "5");
  escribe(v, "txtNumeroFin", "12");
  // Ranges first, then the state.
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe indicar un estado reproductivo primero");
  prueba::control<QRadioButton>(v, "OpNoReproductor")->setChecked(true);
  // Everyone starts at 1, so a 0 found afterwards can only come from the window. otraH has number
  // 8, inside the range, and must stay at 1 because it belongs to the other herd.
  carpeta.bd().execute("UPDATE T_FICHAS SET Reproductor = 1");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Estados reproductivos asignados con exito");
  EXPECT_EQ(con("Reproductor = 0"), (QStringList{"m007", "h12"}));
}

TEST_F(Asignacion, ReproductoresSinCriterioYSinAnimales) {
  auto* v = ventana<tools::frmAsignarReproductores>("frmAsignarReproductores");
  prueba::control<QRadioButton>(v, "opReproductor")->setChecked(true);
  prueba::pulsa(v, "cmdAceptar");
  // With no criterion ticked the button does nothing: no message appears and the window stays
  // open.
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_TRUE(v->isVisible());
  tilda(v, "ckNumeros");
  escribe(v, "txtNumeroIni", "200");
  escribe(v, "txtNumeroFin", "300");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "No se han encontrado ejemplares con el número especificado");
  EXPECT_TRUE(v->isVisible());
  // A characteristic all of whose animals the options exclude: success, nothing written.
  tilda(v, "ckCaracteristica");
  // The animals with characteristics have no death date, so this option leaves nobody. The outcome
  // differs from the number range above, where finding nobody gives a message of its own and keeps
  // the window open.
  prueba::control<QRadioButton>(v, "opMuertos")->setChecked(true);
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Estados reproductivos asignados con exito");
  EXPECT_TRUE(con("Reproductor = 1").isEmpty());
}

TEST_F(Asignacion, DestinoPreguntaYEscribe) {
  // An empty pregunta means that the wording is not checked. conG lists the animals with destino G
  // afterwards; m13 is in each list because it starts with it.
  struct Caso {
    const char* nombre;
    bool quitar;
    dlg::Respuesta respuesta;
    QString pregunta;
    QStringList conG;
  };
  const Caso casos[] = {
      {"numeros si", false, dlg::Respuesta::Si,
       "Asignar por número - Se van a asignar al destino con código %1 a 1 machos y a 1 hembras - \r\n¿Desea continuar?",
       {"m007", "h12", "m13"}},
      {"numeros no", false, dlg::Respuesta::No, "", {"m13"}},
      {"quitar", true, dlg::Respuesta::Si, "", {"m13"}},
  };
  for (const Caso& c : casos) {
    // Puts both animals back to S, since the earlier cases may have moved them.
    carpeta.bd().execute("UPDATE T_FICHAS SET A_Destinos = ?, codDestino = 'S' WHERE Nombre IN ('m007','h12')",
                         {destinoS});
    auto* v = ventana<tools::frmAsignarDestinos>("frmAsignarDestinos");
    v->codDestino = destinoG;
    v->codigoDestino = "G";
    if (c.quitar) prueba::control<QCheckBox>(v, "chkQuitarDestino")->setChecked(true);
    tilda(v, "ckNumeros");
    escribe(v, "txtNumeroIni", "5");
    escribe(v, "txtNumeroFin", "12");
    // Forgets the earlier dialogs, so that the first text below is the one this click brings up.
    // The answer is queued before the click because the dialog takes it while the click is being
    // handled.
    guion->llamadas.clear();
    guion->respuestas.push_back(c.respuesta);
    prueba::pulsa(v, "cmdAceptar");
    const QStringList textos = guion->textosMostrados();
    ASSERT_FALSE(textos.isEmpty()) << c.nombre;
    if (!c.pregunta.isEmpty()) {
      // The code shown in the question is the key of the destino, not its letter "G".
      EXPECT_EQ(textos.first(), c.pregunta.arg(destinoG)) << c.nombre;
    }
    EXPECT_EQ(con("A_Destinos = " + QString::number(destinoG)), c.conG) << c.nombre;
    if (c.quitar) {
      // Removal writes -1 and an empty code, not NULL.
      EXPECT_EQ(con("A_Destinos = -1 AND codDestino = ''"), (QStringList{"m007", "h12"}));
      EXPECT_EQ(guion->ultimo(), "Se ha eliminado correctamente el destino de los ejemplares con los filtros establecidos");
    }
    EXPECT_FALSE(v->isVisible()) << c.nombre;
  }
  // After the last case m007 and h12 have no destino and m13 has G. otraH still has S, although
  // its number 8 was inside each range.
  EXPECT_EQ(con("A_Destinos = " + QString::number(destinoS)), QStringList{"otraH"});
}

TEST_F(Asignacion, DestinoPorCaracteristicaCuentaFilasYDejaOtrasGanaderias) {
  auto* v = ventana<tools::frmAsignarDestinos>("frmAsignarDestinos");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar un destino.");
  v->codDestino = destinoG;
  v->codigoDestino = "G";
  tilda(v, "ckCaracteristica");
  auto* grid = prueba::control<QTableView>(v, "TDBGrid1");
  // Column 2 holds the description. The row is found by its text, so the test does not depend on
  // the order of the grid.
  for (int i = 0; i < grid->model()->rowCount(); ++i)
    if (grid->model()->index(i, 2).data().toString() == "Brocho") grid->setCurrentIndex(grid->model()->index(i, 0));
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdAceptar");
  // Text 0 is the earlier refusal, so the question is text 1. The two males are m007's two rows;
  // movida is not counted because its row belongs to the other herd.
  EXPECT_EQ(guion->textosMostrados().value(1),
            QString("Asignar por caracteristica - Se van a asignar al destino con código %1 a 2 Machos, y a 1 "
                    "Hembras.\r\n¿Está seguro?")
                .arg(destinoG));
  EXPECT_EQ(con("codDestino = 'G'"), (QStringList{"m007", "h12"}));
}

TEST_F(Asignacion, RazaMarcaUnaYAsigna) {
  const qint64 brava = carpeta.bd().insert("T_RAZAS", {{"Descripcion", "Brava"}, {"sel", true}});
  carpeta.bd().insert("T_RAZAS", {{"Descripcion", "Otra"}});
  auto* v = ventana<tools::frmAsignarRaza>("frmAsignarRaza");
  QCoreApplication::processEvents();
  // Opening clears the mark.
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar una Raza");
  auto* grid = v->gridRazas();
  // Marks the second breed and then the first. The second mark must take the place of the first
  // one.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  v->gridRazas_DblClick();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  v->gridRazas_DblClick();
  // With two marks group_concat would give something like "1,2", which toLongLong turns into 0.
  // Equality with brava thus proves that a single row is marked.
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(a_Razas) FROM T_RAZAS WHERE sel = 1").toLongLong(), brava);
  EXPECT_EQ(prueba::columna(grid, 2), (QStringList{"", ""}));  // the mark is a check box
  EXPECT_EQ(grid->model()->index(0, 2).data(Qt::CheckStateRole), Qt::Checked);
  EXPECT_EQ(grid->model()->index(1, 2).data(Qt::CheckStateRole), Qt::Unchecked);
  tilda(v, "ckDestino");
  prueba::control<QRadioButton>(v, "opHembras")->setChecked(true);
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Razas asignadas con exito");
  // h12 is the only female of the current herd that the fixture gave a destino: m007 and m13 are
  // males, and otraH is in the other herd.
  EXPECT_EQ(con("a_razas = " + QString::number(brava)), QStringList{"h12"});
  EXPECT_FALSE(v->isVisible());
}

TEST_F(Asignacion, RazaSinRazasPreguntaYCierra) {
  // The answer is queued before the window opens, because the question comes up on opening.
  guion->respuestas.push_back(dlg::Respuesta::No);
  auto* v = ventana<tools::frmAsignarRaza>("frmAsignarRaza");
  // The window may be deleted while events are processed. QPointer then turns null, and either
  // null or hidden counts as closed.
  QPointer<QWidget> p(v);
  QCoreApplication::processEvents();
  EXPECT_EQ(guion->ultimo(), "No ha definido aun ninguna Raza,¿Desea definirla ahora?");
  EXPECT_TRUE(!p || !p->isVisible());
}

TEST_F(Asignacion, ExplotacionMarcaEligeYAsignaSoloLaGanaderia) {
  db::Database& bd = carpeta.bd();
  const qint64 finca = bd.insert("T_EXPLOTACIONES", {{"Nombre", "La Dehesa"}});
  const qint64 origen = bd.insert("T_EXPLOTACIONES", {{"Nombre", "El Monte"}});
  bd.execute("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE Nombre IN ('h12', 'movida')", {origen});
  // A pick left by another window on another herd's animal.
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre = 'otraH'");
  auto* v = ventana<tools::frmAsiganrExlotacion>("frmAsiganrExlotacion");
  EXPECT_EQ(con("selgen <> 0"), QStringList{});
  // There is no check box to tick here because the guarismo range applies to each selection,
  // whatever other criterion is used.
  EXPECT_FALSE(prueba::control<QCheckBox>(v, "ckGuarismo")->isVisible());
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar una explotación.");
  v->setProperty("codExplotacion", int(finca));
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "No ha seleccionado ningún ejemplar");

  // The guarismo range is required and must be digits; a refusal marks nothing.
  struct Caso {
    const char *ini, *fin;
    QString mensaje;
  };
  const Caso rechazos[] = {{"", "2020", "Debe introducir un guarismo de inicio y otro de fin."},
                           {"2019", "20'0", "El guarismo debe de ser un número."}};
  for (const Caso& c : rechazos) {
    // Everyone is flagged first, so the empty list below shows that a refused selection also
    // clears the candidates of an earlier one.
    bd.execute("UPDATE T_FICHAS SET sel = 1");
    escribe(v, "txtGuarismoIni", c.ini);
    escribe(v, "txtGuarismofin", c.fin);
    forms::alAbrirModal([](QWidget*) {});
    prueba::pulsa(v, "cmdSeleccionarEjemplares");
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    EXPECT_EQ(con("sel <> 0"), QStringList{});
  }

  // No criterion, origin farm picked: its animals of guarismo 2019-2020; the
  // picker starts with all of them picked, one is dropped.
  escribe(v, "txtGuarismoIni", "2019");
  escribe(v, "txtGuarismofin", "2020");
  prueba::control<QLineEdit>(v, "txtExplotacionOrigen")->setText("El Monte");
  v->setProperty("codExplotacionOrigen", int(origen));
  // The handler runs while the click below is still in progress, when the picker opens. Its checks
  // therefore see the state before the user changes anything, and a failed ASSERT_NE leaves the
  // lambda, not the test.
  forms::alAbrirModal([&](QWidget* w) {
    auto* p = qobject_cast<tools::frmEjemplaresFiltros*>(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->modo, "Explotaciones");
    EXPECT_EQ(con("selgen <> 0"), (QStringList{"h12", "movida"}));
    for (auto* o : {p->O_Fecha_Nac, p->O_Nombre, p->O_Numero, p->O_Crotal}) EXPECT_FALSE(o->isChecked());
    // Drops whichever animal is in the first row. The order is not fixed here, so the test later
    // checks that one animal was assigned and not which one.
    p->ponFilaActual(0);
    p->ConmutaActual();
    prueba::pulsa(p, "cmdImprimir");
  });
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  // The two flags have different roles: sel keeps the candidates the filters found, still two, and
  // selgen the ones picked, now one. The label counts the picks.
  EXPECT_EQ(con("sel <> 0"), (QStringList{"h12", "movida"}));
  EXPECT_EQ(prueba::control<QLabel>(v, "lblEjemplaresSeleccionados")->text(), "1 Ejemplares seleccionados");
  // A foreign pick is planted between choosing and accepting, so the final write has to limit
  // itself to the current herd and not rely on the clearing done at opening.
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre = 'otraH'");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(),
            "Se ha asignado correctamente la explotación seleccionada a los ejemplares con los filtros establecidos");
  EXPECT_EQ(con("A_Explotaciones = " + QString::number(finca)).size(), 1);
  EXPECT_EQ(con("Nombre = 'otraH' AND A_Explotaciones IS NULL"), QStringList{"otraH"});
  EXPECT_FALSE(v->isVisible());
}

TEST_F(Asignacion, ExplotacionPorNumerosIgnoraOrigenYQuita) {
  db::Database& bd = carpeta.bd();
  // A known farm on all animals makes the 0 written by the removal stand out.
  bd.execute("UPDATE T_FICHAS SET A_Explotaciones = 5");
  auto* v = ventana<tools::frmAsiganrExlotacion>("frmAsiganrExlotacion");
  tilda(v, "ckNumeros");
  escribe(v, "txtNumeroIni", "x");
  escribe(v, "txtNumeroFin", "12");
  forms::cierraModalesSinAccion(true);
  // Empties the record of opened dialogs, so the check after the click shows that a bad number
  // stops before the picker.
  forms::olvidaModales();
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  EXPECT_EQ(guion->ultimo(), "El número debe ser numérico.");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  escribe(v, "txtNumeroIni", "0");
  escribe(v, "txtGuarismoIni", "2019");
  escribe(v, "txtGuarismofin", "2021");
  // No animal has farm 99, so the selection would come out empty if the origin were applied
  // together with the number criterion.
  v->codExplotacionOrigen = 99;
  prueba::control<QLineEdit>(v, "txtExplotacionOrigen")->setText("Otra");
  forms::alAbrirModal([](QWidget* w) { prueba::pulsa(w, "cmdImprimir"); });
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  // Numbers 0 to 12 with the origin farm ignored; "sinNumero" (0) has no
  // birth date and so lies in no guarismo range.
  EXPECT_EQ(con("selgen <> 0"), (QStringList{"m007", "h12"}));
  prueba::control<QCheckBox>(v, "chkQuitarExplotacion")->setChecked(true);
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Se ha eliminado correctamente la explotación de los ejemplares con los filtros establecidos");
  // Removing a farm writes 0, where removing a destino writes -1. Numbers 13 and 20 are above the
  // range, and otraH, with 8, is in the other herd.
  EXPECT_EQ(con("A_Explotaciones = 0"), (QStringList{"m007", "h12"}));
}

TEST_F(Asignacion, TraspasoMueveFichasYCaracteristicasEnUnaTransaccion) {
  const QVector<qint64> fichas{ids["m007"], ids["h12"]};
  // The herd is stored both in T_FICHAS and in T_CARACTERISTICAS, so a move stopped halfway would
  // leave the two disagreeing. The check itself must change nothing: afterwards otraH is still
  // alone in its herd.
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(), [&] { tools::asignacion::TraspasaGanaderia(fichas, otra); }), 2);
  EXPECT_EQ(con("A_Ganaderias = " + QString::number(otra)), QStringList{"otraH"});
}

TEST_F(Asignacion, TraspasoEntreGanaderiasPropias) {
  db::Database& bd = carpeta.bd();
  bd.execute("UPDATE T_FICHAS SET selgen = 1, sel = 1");
  auto* v = ventana<tools::frmAsignarGanaderia>("frmAsignarGanaderia");
  // Opening clears both flags in all herds, so picks made in another window cannot be carried over
  // into a transfer.
  EXPECT_EQ(con("selgen <> 0 OR sel <> 0"), QStringList{});
  EXPECT_EQ(prueba::control<QLineEdit>(v, "txtGanaderiaOrigen")->text(), "Ganadería A");
  EXPECT_TRUE(prueba::control<QRadioButton>(v, "opVivos")->isChecked());
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe Especificar una Ganadería destino para realizar el traspaso");
  // The visible name and the key are set together, since the window keeps them apart: the text is
  // for the user, the key is what gets written.
  prueba::control<QLineEdit>(v, "txtGanaderiaDestino")->setText("Ganadería B");
  v->codGanaderiaDestino = otra;
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "No ha seleccionado ningún ejemplar");

  // Guarismo letters refused, nothing flagged; the picker still opens.
  escribe(v, "txtGuarismoIni", "2019");
  escribe(v, "txtGuarismofin", "2o20");
  forms::alAbrirModal([](QWidget*) {});
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  EXPECT_EQ(guion->ultimo(), "El guarismo debe de ser un número.");
  EXPECT_EQ(con("sel <> 0"), QStringList{});

  // Live animals of guarismo 2019-2020, then those numbered 13 (dead, with "Todos"): candidates add up.
  escribe(v, "txtGuarismofin", "2021");
  forms::alAbrirModal([](QWidget* w) { prueba::pulsa(w, "cmdImprimir"); });
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  // The range now reaches 2021, which is m13's guarismo. It is still missing because opVivos, the
  // initial option, leaves out dead animals.
  EXPECT_EQ(con("sel <> 0"), (QStringList{"m007", "h12", "movida"}));
  tilda(v, "ckNumeros");
  escribe(v, "txtNumeroIni", "13");
  escribe(v, "txtNumeroFin", "13");
  prueba::control<QRadioButton>(v, "opTodos")->setChecked(true);
  forms::alAbrirModal([&](QWidget* w) {
    auto* p = qobject_cast<tools::frmEjemplaresFiltros*>(w);
    EXPECT_EQ(p->modo, "gan.Ganaderias");
    // The three candidates of the first search plus m13: a further search adds to sel and does not
    // replace it.
    EXPECT_EQ(p->lista().recordCount(), 4);
    // Looks for movida by name and unpicks it, leaving three of the four.
    for (int i = 0; i < p->lista().recordCount(); ++i)
      if (p->lista().filas()[i][p->lista().columnas().indice("Nombre")] == "movida") p->ponFilaActual(i);
    p->ConmutaActual();
    prueba::pulsa(w, "cmdImprimir");
  });
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  EXPECT_EQ(prueba::control<QLabel>(v, "lblEjemplaresSeleccionados")->text(), "3 Ejemplares seleccionados");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(),
            "Se ha asignado correctamente la ganadería destino seleccionada a los ejemplares con los filtros establecidos");
  EXPECT_EQ(con("A_Ganaderias = " + QString::number(otra)), (QStringList{"m007", "h12", "m13", "otraH"}));
  // Each moved animal's characteristics must have followed it to the new herd. movida is excluded
  // because it stayed behind while its row has named the other herd from the start.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CARACTERISTICAS c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas "
                      "WHERE c.a_GANADERIAS <> f.A_Ganaderias AND f.Nombre <> 'movida'")
                .toInt(),
            0);
  EXPECT_FALSE(v->isVisible());
}

}  // namespace
