// The report generator (its four steps, the query it describes, the
// preview), the two run-time reports and the individual record.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reports/FichaIndividual.h"
#include "reports/Generador.h"
#include "reports/Ventanas.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Impresion.h"
#include "support/Ventanas.h"
#include "ui/Progreso.h"

using namespace prueba;
using Campos = QVector<QPair<QString, QVariant>>;

namespace {

// Each test gets its own database and a herd "ABC", which becomes the current one. Dialog answers
// come from guion, and modal windows are handled through callbacks, so no test waits for a person.
class Generador : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  qint32 herd = 0;
  // Windows have to be registered before forms::crea can find them by name, as the individual
  // record test does.
  void SetUp() override {
    reports::RegistraVentanas();
    forms::olvidaModales();
    herd = anadeGanaderia(bd(), "ABC", "Prueba");
    g::idGanaderia = herd;
  }
  // Removes the progress callback first, then restores the handling of modal windows and closes
  // what a failed test may have left open.
  void TearDown() override {
    ui::alAvanzarProgreso({});
    forms::cierraModalesSinAccion(false);
    cierraVentanas();
  }
  db::Database& bd() { return carpeta.bd(); }
  // Adds the herd to a copy of the caller's fields, so an animal belongs to the current herd
  // unless a test changes that. Returns the new key, which the tests use for parents, notes and
  // photos.
  qint64 ficha(Campos c) {
    c << qMakePair(QString("A_Ganaderias"), QVariant(herd));
    return bd().insert("T_FICHAS", c);
  }
};

QStringList textos(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

// Takes the first row with this text, which matters when a table was passed twice and its fields
// are listed twice. A missing text is reported as a failure, but the test goes on with the row
// that was current before.
void elige(QListWidget* l, const QString& texto) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text() == texto) return l->setCurrentRow(i);
  ADD_FAILURE() << texto.toStdString();
}

// Headings keep their words whole: "Año ganadero" in its narrow column.
TEST_F(Generador, CabecerasConSusPalabrasEnteras) {
  ficha({{"Nombre", "Toro"}, {"FechaNacimiento", "2010-09-01"}});
  const auto g = reports::DescripcionGenerador({"1", "2", "4", "5", "9", "10", "11", "13"}, {});
  ASSERT_EQ(g.error, "");
  const informe::Documento d = reports::DocumentoGenerador(bd(), g.descripcion);
  ASSERT_GT(d.cuenta(), 0);
  int titulos = 0;
  for (const informe::Elemento& e : d.paginas[0].elementos) {
    // Headings are told from the other texts by ajustar, the flag of texts that wrap. A word wider
    // than its box could not be wrapped without being broken, so each word is measured alone, with
    // half a unit allowed for rounding.
    if (e.tipo != informe::Elemento::Tipo::Texto || !e.ajustar) continue;
    for (const QString& palabra : e.texto.split(' ', Qt::SkipEmptyParts))
      EXPECT_LE(informe::ancho(palabra, e.fuente), e.rect.width() + 0.5) << e.texto.toStdString();
    // Counts the heading in question, so that the loop cannot pass merely because it met no
    // headings.
    titulos += e.texto == "Año ganadero";
  }
  EXPECT_EQ(titulos, 1);
}

TEST_F(Generador, LosCuatroPasos) {
  bd().execute("INSERT INTO T_TABLAS_INFORMES (A_Tablas_Informes, Descripcion) VALUES (2, 'Lidias')");
  // Belongs to table 1, "Fichas", but the generator's catalogue has no such field; the catalogue
  // decides what is offered, not this table.
  bd().execute("INSERT INTO T_INFORMES (A_INFORMES, Descripcion, A_Tablas_Informes, TAMANO) "
               "VALUES (99, 'Desconocido', 1, 10)");
  auto* w = new frmGeneradorInforme;
  EXPECT_EQ(textos(w->lstTablasOrigen), (QStringList{"Fichas", "Lidias"}));
  EXPECT_EQ(w->txtEspacioDisponible->text(), "200");
  const int campos = reports::CatalogoGenerador().campos.size();
  // "Fichas" twice lists its fields twice; another table offers none; the
  // unknown row is never offered.
  elige(w->lstTablasOrigen, "Fichas");
  w->pasaTabla();
  w->pasaTabla();
  elige(w->lstTablasOrigen, "Lidias");
  // Releasing Shift+Space on a list does the same as its pass button; the event serves both for
  // the tables and for the fields.
  QKeyEvent espacio(QEvent::KeyRelease, Qt::Key_Space, Qt::ShiftModifier, " ");
  QCoreApplication::sendEvent(w->lstTablasOrigen, &espacio);
  EXPECT_EQ(textos(w->lstTablasDestino), (QStringList{"Fichas", "Fichas", "Lidias"}));
  // "Fichas" passed twice gives two sets of fields, and "Lidias" adds none.
  EXPECT_EQ(w->lstCamposOrigen->count(), 2 * campos);
  EXPECT_FALSE(textos(w->lstCamposOrigen).contains("Desconocido"));
  w->lstTablasDestino->setCurrentRow(0);
  w->eliminaTabla();
  // Taking one "Fichas" off does not withdraw its fields: both sets are still offered.
  EXPECT_EQ(w->lstCamposOrigen->count(), 2 * campos);
  // The same field twice: twice its size; removing one gives it back once.
  elige(w->lstCamposOrigen, "Nombre");
  w->pasaCampo();
  QCoreApplication::sendEvent(w->lstCamposOrigen, &espacio);
  // "Nombre" takes 30, so two of them leave 200 - 60 = 140; removing one brings it back to 170.
  EXPECT_EQ(w->txtEspacioDisponible->text(), "140");
  w->lstCamposDestino->setCurrentRow(1);
  w->eliminaCampo();
  EXPECT_EQ(w->txtEspacioDisponible->text(), "170");
  for (const char* c : {"CG", "Causa de baja", "Número de identificación"}) {
    elige(w->lstCamposOrigen, c);
    w->pasaCampo();
  }
  // The candidates for conditions follow the chosen fields, in the same order and with the same
  // repetitions.
  EXPECT_EQ(textos(w->lstCamposCondicionOrigen), textos(w->lstCamposDestino));
  // Removing the second of the chosen fields removes the second candidate.
  w->lstCamposDestino->setCurrentRow(1);
  // Row 1 is "CG", between "Nombre" and "Causa de baja". Removal goes by position, so both lists
  // must lose the same row to stay in step.
  w->eliminaCampo();
  EXPECT_EQ(textos(w->lstCamposDestino), (QStringList{"Nombre", "Causa de baja", "Número de identificación"}));
  EXPECT_EQ(textos(w->lstCamposCondicionOrigen), textos(w->lstCamposDestino));
  // Past 200 the counter goes negative.
  for (int i = 0; i < 4; ++i) {
    elige(w->lstCamposOrigen, "Nombre");
    w->pasaCampo();
  }
  // The three fields kept take 30 + 20 + 16 = 66 and the four new "Nombre" 120, which leaves 14.
  // The space of "CG" was given back when it was removed.
  EXPECT_EQ(w->txtEspacioDisponible->text(), QString::number(200 - 30 - 20 - 16 - 120));
  // Four condition fields: only the first three reach the criteria.
  for (int i = 0; i < 4; ++i) {
    // Passing a field does not take it out of the source list, so row i still means the i-th
    // chosen field on each turn.
    w->lstCamposCondicionOrigen->setCurrentRow(i);
    w->pasaCampoCondicion();
  }
  w->cmdPasarACriterios_Click();
  EXPECT_EQ(w->txtCriterio[0]->text(), "Nombre");
  // The third box holds the third field passed; the fourth, "Nombre" again, has no box to go to.
  EXPECT_EQ(w->txtCriterio[2]->text(), "Número de identificación");
  EXPECT_EQ(w->cmbCriterio[0]->count(), 6);
  // The remove button takes the pass button's place while its list has the focus.
  QFocusEvent dentro(QEvent::FocusIn), fuera(QEvent::FocusOut);
  QCoreApplication::sendEvent(w->lstCamposDestino, &dentro);
  EXPECT_TRUE(w->cmdPasarCampos->isHidden());
  EXPECT_FALSE(w->cmdEliminaCampos->isHidden());
  QCoreApplication::sendEvent(w->lstCamposDestino, &fuera);
  EXPECT_FALSE(w->cmdPasarCampos->isHidden());
  EXPECT_TRUE(w->cmdEliminaCampos->isHidden());
  delete w;
}

TEST_F(Generador, ConsultaDeLasCondiciones) {
  // Gives record 1 a name that no expected list contains. The "diferente" case would bring it up
  // if the query read that record.
  bd().execute("UPDATE T_FICHAS SET Nombre = 'Reservado' WHERE A_Fichas = 1");
  struct Animal {
    const char* nombre;
    const char* nacido;
    bool tentado;
  };
  // The names hold a quote, the two LIKE wildcards and a text that reads as SQL, so they match
  // only if values travel as plain data. The dates lie on both sides of the change of year:
  // September 2010 counts as 2011 and 31 December 2009 as 2010.
  const Animal animales[] = {{"O'Brien", "2009-03-01", true},  {"100%", "2010-09-01", false},
                             {"a_b", "2011-03-01", false},     {"'; DROP TABLE T_FICHAS; --", "2012-03-01", true},
                             {"Ábaco", "2009-12-31", false},   {"Zoe", "2013-01-01", false}};
  for (const Animal& a : animales)
    ficha({{"Nombre", a.nombre}, {"FechaNacimiento", a.nacido}, {"Tentado", a.tentado}, {"Sexo", "H"}});
  // One condition and what it must give. When error is not empty it is a fragment of the expected
  // message and nombres is not looked at.
  struct Caso {
    const char* campo;  // key
    const char* operador;
    const char* valor;
    QStringList nombres;  // rows by name, or
    const char* error = "";
  };
  // The messages tell the keys apart: 2 is "Nombre", 4 the date of birth, 5 "Año ganadero" and 15
  // "Tentado". For "entre 2010 y 2011" the years are 2011 for "100%", 2010 for "Ábaco" and 2011
  // for "a_b"; "mayor que 2012,5" leaves out 2012 and keeps Zoe's 2013. "igual que a%" finds
  // nothing because the percent sign is an ordinary character here.
  const Caso casos[] = {
      {"2", "igual que", "O'Brien", {"O'Brien"}},
      {"2", "igual que", "100%", {"100%"}},
      {"2", "igual que", "a_b", {"a_b"}},
      {"2", "igual que", "a%", {}},
      {"2", "igual que", "'; DROP TABLE T_FICHAS; --", {"'; DROP TABLE T_FICHAS; --"}},
      {"2", "menor que", "B", {"'; DROP TABLE T_FICHAS; --", "100%", "Ábaco", "a_b"}},
      {"2", "diferente", "Zoe", {"'; DROP TABLE T_FICHAS; --", "100%", "Ábaco", "a_b", "O'Brien"}},
      {"5", "entre", "2010 y 2011", {"100%", "Ábaco", "a_b"}},
      {"5", "mayor que", "2012,5", {"Zoe"}},
      {"4", "menor que", "1/1/2010", {"Ábaco", "O'Brien"}},
      {"4", "igual que", "31/12/2009", {"Ábaco"}},
      // as every date box reads them: two-digit years, no separators
      {"4", "igual que", "31/12/09", {"Ábaco"}},
      {"4", "igual que", "31122009", {"Ábaco"}},
      {"15", "igual que", "Sí", {"'; DROP TABLE T_FICHAS; --", "O'Brien"}},
      {"5", "entre", "2010", {}, "necesita dos valores"},
      {"4", "mayor que", "31/02/2020", {}, "«31/02/2020» no es válido para «Fecha de nacimiento»"},
      {"4", "mayor que", "31/02/2020", {}, "febrero de 2020 tiene 29 días"},
      {"4", "mayor que", "31/12/", {}, "«31/12/» no es una fecha"},
      {"5", "igual que", "dos mil", {}, "no es válido para «Año ganadero»"},
      {"15", "igual que", "Quizá", {}, "no es válido para «Tentado»"},
      {"2", "", "Zoe", {}, "Falta el operador de la condición sobre «Nombre»"},
      {"2", "igual que", "", {}, "Falta el valor de la condición sobre «Nombre»"},
      {"99", "igual que", "1", {}, "«99» no es un campo del generador"},
  };
  const informe::Catalogo& cat = reports::CatalogoGenerador();
  for (const Caso& c : casos) {
    // The name is asked for first, so it is column 0 of the rows read below. The key also stands
    // in for the title of the condition; the messages still show the proper field name, so they do
    // not take it from there.
    const auto g = reports::DescripcionGenerador({"2", "1"}, {{c.campo, c.campo, c.operador, c.valor}});
    // Fragments are enough, and they let two cases check different parts of the same message, as
    // with 31/02/2020.
    if (*c.error) {
      EXPECT_TRUE(g.error.contains(QString::fromUtf8(c.error))) << c.valor << " → " << g.error.toStdString();
      // A refused condition leaves no description worth running, so the query is skipped.
      continue;
    }
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    const db::Snapshot s = informe::lee(bd(), cat, g.descripcion);
    QStringList nombres;
    for (const auto& f : s.filas()) nombres << f[0].toString();
    // The order counts too. "Ábaco" comes before "a_b" and both before "O'Brien", and both are
    // below "B": accents and capitals do not weigh as they would in a comparison by bytes, where
    // "Á" would follow "Z".
    EXPECT_EQ(nombres, c.nombres) << c.campo << " " << c.operador << " " << c.valor;
  }
  // The DROP text was stored as a name and used as a condition, and the table is still there.
  EXPECT_TRUE(bd().existeTabla("T_FICHAS"));
  // A description is made only of keys and typed values.
  const auto a = reports::DescripcionGenerador({"2"}, {{"2", "Nombre", "igual que", "x'y"}}).descripcion;
  // The description names fields by key, so no table name may appear in its JSON.
  EXPECT_FALSE(a.aJson().contains("T_FICHAS"));
}

TEST_F(Generador, VistaPreliminarYCancelacion) {
  ficha({{"Nombre", "Bravía"}, {"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "7"}, {"FechaNacimiento", "2010-03-01"}});
  ficha({{"Nombre", "Cordobesa"}, {"Sexo", "H"}, {"FechaNacimiento", "2011-03-01"}});
  auto* w = new frmGeneradorInforme;
  elige(w->lstTablasOrigen, "Fichas");
  w->pasaTabla();
  for (const char* c : {"Nombre", "CG"}) {
    elige(w->lstCamposOrigen, c);
    w->pasaCampo();
  }
  // The criterion is typed straight into its boxes, without going through the condition lists; the
  // preview reads the boxes.
  w->txtCriterio[0]->setText("Nombre");
  w->cmbCriterio[0]->setCurrentText("diferente");
  w->txtCondicion[0]->setText("Cordobesa");
  QString texto;
  // The text is copied while the viewer is open, because the callback is where the test gets hold
  // of it.
  forms::alAbrirModal([&](QWidget* v) { texto = static_cast<VisorInforme*>(v)->documento().texto(0); });
  w->cmdPreview_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFicha"});
  // The code is the long form: herd, three-digit year, sex and three-digit number, so number 7 of
  // March 2010 gives ABC010H007.
  EXPECT_TRUE(texto.contains("Bravía") && texto.contains("ABC010H007")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("Cordobesa"));
  // A cancelled run shows nothing; a refused one tells why.
  forms::olvidaModales();
  // Stays in force until it is removed further down, so a preview that got as far as the progress
  // dialog would be cancelled.
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  w->cmdPreview_Click();
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // Entry 0 of the list is no operator. The field and the value are still filled in, so the
  // condition is refused instead of being passed over.
  w->cmbCriterio[0]->setCurrentIndex(0);
  w->cmdPreview_Click();
  EXPECT_EQ(guion->ultimo(), "Falta el operador de la condición sobre «Nombre».");
  // A condition field passed and then taken out again: its criterion goes with it, and the preview shows.
  elige(w->lstCamposCondicionOrigen, "Nombre");
  w->pasaCampoCondicion();
  w->cmdPasarACriterios_Click();
  EXPECT_EQ(w->txtCriterio[0]->text(), "Nombre");
  w->lstcamposCondicionDestino->setCurrentRow(0);
  w->eliminaCondicion();
  // Passing again rewrites the boxes from the list, now empty, and so clears the first one.
  w->cmdPasarACriterios_Click();
  EXPECT_EQ(w->txtCriterio[0]->text(), "");
  // Has to go before the last preview, which must run to its end.
  ui::alAvanzarProgreso({});
  forms::olvidaModales();
  forms::alAbrirModal([&](QWidget* v) { texto = static_cast<VisorInforme*>(v)->documento().texto(0); });
  w->cmdPreview_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFicha"});
  // With no criterion nothing is filtered, so the animal left out by the first preview appears.
  EXPECT_TRUE(texto.contains("Cordobesa"));
  // A criterion box can also be emptied by hand.
  EXPECT_FALSE(w->txtCriterio[1]->isReadOnly());
  delete w;
}

TEST_F(Generador, InformesEnTiempoDeEjecucion) {
  // Within "Bravura" the score and d1 rise together, and the rows go in as 1, 3, 2, so neither
  // insertion order nor its reverse gives the expected 3, 2, 1.
  for (auto [a, p, d1] : {std::tuple{"Bravura", "3", 1.0}, {"Bravura", "5", 3.0}, {"Bravura", "4", 2.0},
                          {"Nobleza", "2", 9.0}})
    bd().insert("CONSULTAAHORA", {{"apartado", a}, {"puntuacion", p}, {"d1", d1}});
  auto* v = new frmInformeGenerador;
  // The document is read after the button is pressed, since that is what runs the report.
  pulsa(v, "cmdEjecutar");
  const QString t = v->documento().texto(0);
  EXPECT_LT(t.indexOf("3,00"), t.indexOf("2,00")) << t.toStdString();
  EXPECT_LT(t.indexOf("2,00"), t.indexOf("1,00"));
  EXPECT_TRUE(v->documento().apaisado);
  delete v;

  const qint64 padre = ficha({{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "7"}, {"FechaNacimiento", "2000-08-01"}});
  // The mother's key points to no record, which must leave her column empty without losing the
  // rows of the daughter.
  const qint64 hija = ficha({{"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "12"}, {"FechaNacimiento", "2005-09-01"},
                             {"A_Padre", padre}, {"A_Madre", 12345}});
  const qint64 sola = ficha({{"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "3"}, {"FechaNacimiento", "2006-01-01"}});
  // An animal without notes, to show that it gives no row.
  ficha({{"Nombre", "Sin notas"}});
  for (int i = 0; i < 3; ++i)
    bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", hija}, {"Apartado", QString("Ap%1").arg(i)}, {"Puntuacion", "4"}});
  bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", sola}, {"Apartado", "Ap"}, {"Puntuacion", "2"}});
  const db::Snapshot s = reports::FilasGenerador(bd());
  // One row per note: three for the daughter and one for the other cow.
  ASSERT_EQ(s.recordCount(), 4);
  // The short form of the code, with a two-digit year and the number unpadded. September 2005
  // counts as 2006, hence 06; for the father, August 2000 counts as 2001.
  EXPECT_EQ(s.filas()[0][0].toString(), "ABC06H12");
  EXPECT_EQ(s.filas()[0][6].toString(), "ABC01M7");
  EXPECT_EQ(s.filas()[0][7].toString(), "");
  EXPECT_EQ(s.filas()[3][0].toString(), "ABC06H3");
  EXPECT_EQ(s.filas()[3][6].toString(), "");
  auto* gen = new frmGenerador;
  pulsa(gen, "cmdVistaPrevia");
  EXPECT_TRUE(gen->documento().texto(0).contains("ABC06H12"));
  delete gen;
}

// ---- Individual record ----

QStringList lineas(db::Database& bd) {
  // Joins the five columns with bars, in the order the lines were written, so one comparison
  // covers content, order and number. A null shows as nothing between two bars.
  QStringList r;
  const auto s = bd.snapshot("SELECT Tipo, Apartado, Subapartado, Caracteristica, Valor FROM T_FICHAINDIVIDUAL "
                             "ORDER BY A_FichaIndividual");
  for (const auto& f : s.filas())
    r << QString("%1|%2|%3|%4|%5").arg(f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(),
                                       f[4].toString());
  return r;
}

TEST_F(Generador, FichaIndividualLineasYUniones) {
  const qint64 a = ficha({{"Nombre", "Bravía"}, {"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "7"},
                          {"FechaNacimiento", "2010-03-01"}});
  bd().execute("INSERT INTO T_APARTADOS (A_Apartados, Descripcion) VALUES (1, 'Capa')");
  bd().execute("INSERT INTO T_SUBAPARTADOS (A_SubAPartados, A_Apartados, Descripcion) VALUES (1, 1, 'Pelo')");
  bd().execute("INSERT INTO T_TIPOS_CARACTERISTICAS (A_Tipos_Caracteristicas, Descripcion, DescripcionH) "
               "VALUES (1, 'Negro', 'Negra')");
  // Complete references. The expected line reads "Negro" although the animal is female: the
  // description comes from Descripcion and not from DescripcionH.
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", a}, {"A_Apartados", 1}, {"A_SubApartados", 1},
                                    {"A_Tipos_Caracteristicas", 1}, {"CodCaracteristica", "NE"}});
  // Neither section 9 nor characteristic 9 exists. The line is kept with those two columns empty
  // and its sub-section and code in place: "5||Pelo||XX".
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", a}, {"A_Apartados", 9}, {"A_SubApartados", 1},
                                    {"A_Tipos_Caracteristicas", 9}, {"CodCaracteristica", "XX"}});
  // Here the missing one is the sub-section, and the line is dropped: "NO" is absent from the
  // expected list.
  bd().insert("T_CARACTERISTICAS", {{"A_Fichas", a}, {"A_Apartados", 1}, {"A_SubApartados", 9}, {"CodCaracteristica", "NO"}});
  bd().execute("INSERT INTO T_PUNTUACIONES_TIENTA (A_Puntuaciones_Tienta, Descripcion) VALUES (1, 'Bravo')");
  bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", a}, {"Apartado", "Caballo"}, {"A_Puntuaciones_Tienta", 1}});
  // Score 5 does not exist, yet the note stays, with its section alone: "4|Muleta|||".
  bd().insert("T_NOTAS_LIDIA", {{"A_Fichas", a}, {"Apartado", "Muleta"}, {"A_Puntuaciones_Lidia", 5}});
  bd().execute("INSERT INTO T_TIPOS_CALIFICACIONES_TIENTA (A_Tipos_Calificaciones_Tienta, Descripcion) "
               "VALUES (1, 'Fijeza')");
  bd().execute("INSERT INTO T_CATEGORIAS_TIENTA (A_Categorias_Tienta, Descripcion) VALUES (1, 'Comportamiento')");
  bd().insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", a}, {"A_Categorias_Tienta", 1}, {"A_Tipos_Calificaciones_Tienta", 1},
                                          {"CodCalificacionTienta", "FI"}});
  // Grade 7 does not exist in either table, so this row and the lidia one below give no line,
  // unlike a note without its score.
  bd().insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", a}, {"A_Tipos_Calificaciones_Tienta", 7}});
  bd().insert("T_CALIFICACIONES_LIDIA", {{"A_Fichas", a}, {"A_Tipos_Calificaciones_Lidia", 7}});
  reports::RellenaFichaIndividual(bd(), static_cast<qint32>(a));
  // The kinds are written from the highest Tipo down: characteristics (5), lidia notes (4), tienta
  // notes (3), tienta grades (2).
  EXPECT_EQ(lineas(bd()), (QStringList{"5|Capa|Pelo|Negro|NE", "5||Pelo||XX", "4|Muleta|||", "3|Caballo|Bravo||",
                                       "2|Comportamiento||Fijeza|FI"}));
  // Starts from a table that already holds the lines of the first run.
  compruebaAtomicidad(bd(), [&] { reports::RellenaFichaIndividual(bd(), static_cast<qint32>(a)); });
}

TEST_F(Generador, FichaIndividualIdentidadFotoYPdf) {
  const qint64 a = ficha({{"Nombre", "Solitaria"}, {"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "7"},
                          {"FechaNacimiento", "2010-03-01"}});
  QDir().mkpath(carpeta.ruta() + "/fotos");
  // Two plain colours make the photo recognisable by one pixel; PNG loses nothing, so the colour
  // can be compared exactly.
  QImage azul(200, 100, QImage::Format_RGB32);
  azul.fill(Qt::blue);
  azul.save(carpeta.ruta() + "/fotos/b.png");
  QImage rojo(200, 100, QImage::Format_RGB32);
  rojo.fill(Qt::red);
  rojo.save(carpeta.ruta() + "/fotos/r.png");
  // Four candidates in order: a default without its file, a photo that is not default, a blue
  // default and a red default. Blue is expected, so the missing file is passed over and the first
  // default that can be read wins.
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "falta.png"}, {"predeterminada", true}});
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "r.png"}, {"predeterminada", false}});
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "b.png"}, {"predeterminada", true}});
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "r.png"}, {"predeterminada", true}});
  auto* v = qobject_cast<frmFichaIndividual*>(forms::crea("frmFichaIndividual"));
  // Set before show, which is when the record is built; the document is read straight after.
  v->idFicha = static_cast<qint32>(a);
  v->show();
  // The lines are only a stage on the way to the document, and the table is empty again once the
  // window is shown.
  EXPECT_TRUE(lineas(bd()).isEmpty());
  const QString t = v->documento().texto(0);
  EXPECT_TRUE(t.contains("Solitaria") && t.contains("ABC10H7")) << t.toStdString();
  QImage foto;
  for (const auto& e : v->documento().paginas[0].elementos)
    if (e.tipo == informe::Elemento::Tipo::Imagen) foto = e.imagen;
  // A null image means that no picture element was found; stopping here avoids reading a pixel
  // from it.
  ASSERT_FALSE(foto.isNull());
  EXPECT_EQ(QColor(foto.pixel(foto.width() / 2, foto.height() / 2)), QColor(Qt::blue));
  QTemporaryDir dir;
  // The answer to the save dialog, so it has to be in place before guardaPdf asks for the file
  // name.
  guion->textos = {dir.filePath("ficha.pdf")};
  ASSERT_FALSE(v->guardaPdf().isEmpty());
  EXPECT_TRUE(textoPdf(dir.filePath("ficha.pdf")).contains("Solitaria"));
  delete v;
  // The default photo's file missing: an empty frame.
  bd().execute("DELETE FROM T_FOTOS WHERE archivo <> 'falta.png'");
  auto* w = new frmFichaIndividual;
  w->idFicha = static_cast<qint32>(a);
  w->show();
  // No picture element may be left at all, not even an empty one.
  for (const auto& e : w->documento().paginas[0].elementos) EXPECT_NE(e.tipo, informe::Elemento::Tipo::Imagen);
  delete w;
}

}  // namespace
