// Herd statistics: the census by class, the herd-state report's lines and
// printing, free brand numbers, the pyramid, the composition and the
// subsidies report.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reports/Censo.h"
#include "reports/Composicion.h"
#include "reports/EstadoGanaderia.h"
#include "reports/NumerosFuego.h"
#include "reports/Piramides.h"
#include "reports/Subvenciones.h"
#include "reports/Ventanas.h"
#include "reports/frmInformes.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Impresion.h"
#include "support/Ventanas.h"

using namespace prueba;
using Campos = QVector<QPair<QString, QVariant>>;

namespace {

// Base for all the tests. googletest builds a new fixture for each one, so animals added in one
// test do not reach the next. The herd `herd` is the current one, while `otra` is there to own
// animals that a count of `herd` must leave out, or that a report over all herds must take in.
class Estadisticas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  // Answers dialogs in place of a user. A test loads `respuestas` or `textos` before the action
  // that asks, and afterwards reads in `llamadas` what was shown.
  GuionDialogos guion;
  qint32 herd = 0, otra = 0;
  void SetUp() override {
    reports::RegistraVentanas();
    forms::olvidaModales();
    herd = anadeGanaderia(bd(), "ABC", "Ganadería de Prueba");
    otra = anadeGanaderia(bd(), "XYZ", "Otra");
    // Several tests open windows without handing them a herd, so the current one has to be set
    // before any test body runs.
    g::idGanaderia = herd;
  }
  // Undoes what lives outside the fixture: the self-closing of modal windows and the printer file.
  // Left set, they would carry over into whichever test runs next.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    informe::fijaImpresoraArchivo({});
    cierraVentanas();
  }
  db::Database& bd() { return carpeta.bd(); }
  // An animal of the herd: a female born on `nacido`, unless the fields say
  // otherwise.
  qint64 ficha(const QDate& nacido, Campos campos = {}) {
    // Column names in SQL ignore case, so the search does too. Otherwise a field given as "sexo"
    // would get a second "Sexo" beside it in the same INSERT.
    auto tiene = [&](const char* c) {
      for (const auto& p : campos)
        if (p.first.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    // The defaults are added to the by-value copy of `campos`, so the caller's list stays as it
    // was. A test names only the fields that matter to it.
    if (!tiene("Sexo")) campos << qMakePair(QString("Sexo"), QVariant("H"));
    if (!tiene("A_Ganaderias")) campos << qMakePair(QString("A_Ganaderias"), QVariant(herd));
    // An invalid QDate is stored as Null, not as an empty text. The id returned by the insert is
    // what tests use as A_Madre or A_Fichas in other rows.
    if (!tiene("FechaNacimiento"))
      campos << qMakePair(QString("FechaNacimiento"), nacido.isValid() ? QVariant(db::fechaIso(nacido)) : db::nulo());
    return bd().insert("T_FICHAS", campos);
  }
  // Animal 1 is a reserved row that the census skips, as CensoSiglaYAnimalReservado checks, so
  // emptying the herd leaves it in place.
  void vaciaFichas() { bd().execute("DELETE FROM T_FICHAS WHERE A_Fichas <> 1"); }
};

// The census year runs from 1 July to 30 June and takes the number of the year it ends in. An
// animal's class follows from the difference D between the census year and its birth year: born 30
// June 2009 gives 2011 - 2009 = 2, an añoja, while born 1 July 2009 falls in 2010 and gives 1,
// still a mamona.
const QDate F(2011, 1, 1);  // census cattle year 2011

// ---- Census ----

TEST_F(Estadisticas, CensoPorClaseUnaTablaDeCasos) {
  // One animal, one question. Each case starts from an emptied table, so `cuenta` is 1 if the
  // animal fits the class and 0 if it does not.
  struct Caso {
    const char* que;
    QDate nacido;
    Campos campos;
    QDate fecha;
    const char* clave;
    const char* sexo;
    // A value of -1 is the answer for a key the census does not know. Keys must match exactly:
    // "mamon" in small letters and "Cuatrenas" without its ñ are both unknown.
    qint64 cuenta;
    QDate cria = {};  // a calf of the animal born that day (in another herd)
  };
  // The day before the census is the last birth date that still counts, since an animal born on
  // the day itself does not.
  const QDate ayer = F.addDays(-1);
  // Many cases sit on either side of a limit. An animal that leaves on the census day is out, but
  // one that leaves a day later is in. A weaning on the day itself makes it neither Mamando nor
  // Destetadas. A brand counts when its leading number is not zero, so "12B" is branded and "A1"
  // is not. A Null destino is not "Sin Destino"; 0 and -1 are. D 6 is Cuatreñas for a female but
  // Cinqueños for a male. "Sin DestinoCuatreñas" drops an animal with a leaving date even if that
  // date is still to come.
  const Caso casos[] = {
      {"nacida el día del censo", F, {}, F, "Mamon", "H", 0},
      {"nacida la víspera", ayer, {}, F, "Mamon", "H", 1},
      {"baja el día del censo", ayer, {{"FechaBaja", "2011-01-01"}}, F, "Mamon", "H", 0},
      {"baja al día siguiente", ayer, {{"FechaBaja", "2011-01-02"}}, F, "Mamon", "H", 1},
      {"destetada el día: ni mamando", ayer, {{"FechaDestete", "2011-01-01"}}, F, "Mamando", "H", 0},
      {"destetada el día: ni destetada", ayer, {{"FechaDestete", "2011-01-01"}}, F, "Destetadas", "H", 0},
      {"destetada antes", QDate(2010, 3, 1), {{"FechaDestete", "2010-12-31"}}, F, "Destetadas", "H", 1},
      {"destete después: mamando", QDate(2010, 3, 1), {{"FechaDestete", "2011-01-02"}}, F, "Mamando", "H", 1},
      {"30 junio: un año más", QDate(2009, 6, 30), {}, F, "Añojas", "H", 1},
      {"30 junio: no mamona", QDate(2009, 6, 30), {}, F, "Mamon", "H", 0},
      {"1 julio: mamona", QDate(2009, 7, 1), {}, F, "Mamon", "H", 1},
      {"censo 30 junio", QDate(2008, 7, 1), {}, QDate(2010, 6, 30), "Mamon", "H", 1},
      {"censo 1 julio", QDate(2008, 7, 1), {}, QDate(2010, 7, 1), "Añojas", "H", 1},
      {"15 marzo 2008 erala", QDate(2008, 3, 15), {}, F, "Eralas", "H", 1},
      {"hierro 0", ayer, {{"Numero", "0"}}, F, "Sin Herrar", "H", 1},
      {"hierro vacío", ayer, {{"Numero", ""}}, F, "Sin Herrar", "H", 1},
      {"hierro con letra", ayer, {{"Numero", "A1"}}, F, "Sin Herrar", "H", 1},
      {"hierro nulo", ayer, {}, F, "Sin Herrar", "H", 1},
      {"hierro 12", ayer, {{"Numero", "12"}}, F, "Herradas", "H", 1},
      {"hierro ' 7'", ayer, {{"Numero", " 7"}}, F, "Herradas", "H", 1},
      {"hierro 12B", ayer, {{"Numero", "12B"}}, F, "Herradas", "H", 1},
      {"hierro 12 no sin herrar", ayer, {{"Numero", "12"}}, F, "Sin Herrar", "H", 0},
      {"crotal nulo", ayer, {}, F, "Sin Chapar", "H", 1},
      {"crotal nulo no chapada", ayer, {}, F, "Chapadas", "H", 0},
      {"crotal vacío", ayer, {{"NumeroIdentificacion", ""}}, F, "Sin Chapar", "H", 1},
      {"crotal", ayer, {{"NumeroIdentificacion", "ES0123"}}, F, "Chapadas", "H", 1},
      {"destino nulo: utrero", QDate(2007, 3, 1), {{"Sexo", "M"}}, F, "Utreras", "M", 1},
      {"destino nulo: cinqueño", QDate(2005, 3, 1), {{"Sexo", "M"}}, F, "Cinqueños", "M", 1},
      {"destino nulo: sin destino no", QDate(2007, 3, 1), {}, F, "Sin DestinoUtreras", "H", 0},
      {"destino nulo: ganadería no", QDate(2007, 3, 1), {}, F, "DestinoGanaderiaUtreras", "H", 0},
      {"destino 0: sin destino", QDate(2007, 3, 1), {{"A_Destinos", 0}}, F, "Sin DestinoUtreras", "H", 1},
      {"destino -1: sin destino", QDate(2007, 3, 1), {{"A_Destinos", -1}}, F, "Sin DestinoUtreras", "H", 1},
      {"semental no es utrero", QDate(2007, 3, 1), {{"Sexo", "M"}, {"A_Destinos", 3}}, F, "Utreras", "M", 0},
      {"semental utrero", QDate(2007, 3, 1), {{"Sexo", "M"}, {"A_Destinos", 3}}, F, "SementalUtrero", "M", 1},
      {"utrera con destino 3", QDate(2007, 3, 1), {{"A_Destinos", 3}}, F, "Utreras", "H", 1},
      {"cuatreña de D 6", QDate(2005, 3, 1), {}, F, "Cuatreñas", "H", 1},
      {"cuatreño de D 6 no", QDate(2005, 3, 1), {{"Sexo", "M"}}, F, "Cuatreñas", "M", 0},
      {"cuatreño de D 5", QDate(2006, 3, 1), {{"Sexo", "M"}}, F, "Cuatreñas", "M", 1},
      {"semental de cualquier edad", ayer, {{"Sexo", "M"}, {"A_Destinos", 3}}, F, "Semental", "M", 1},
      {"sin destino cuatreña con baja futura", QDate(2005, 3, 1), {{"A_Destinos", 0}, {"FechaBaja", "2012-01-01"}},
       F, "Sin DestinoCuatreñas", "H", 0},
      {"sin destino cuatreña sin baja", QDate(2005, 3, 1), {{"A_Destinos", 0}}, F, "Sin DestinoCuatreñas", "H", 1},
      {"parida antes del censo", QDate(2008, 3, 1), {}, F, "ParidasEralas", "H", 1, QDate(2010, 12, 1)},
      {"parida el día del censo", QDate(2008, 3, 1), {}, F, "ParidasEralas", "H", 1, F},
      {"cría nacida después", QDate(2008, 3, 1), {}, F, "ParidasEralas", "H", 0, QDate(2011, 2, 1)},
      {"tentada", QDate(2008, 3, 1), {{"Tentado", true}}, F, "TentadasEralas", "H", 1},
      {"sin tentar", QDate(2008, 3, 1), {}, F, "Sin TentarEralas", "H", 1},
      {"otra ganadería", ayer, {{"A_Ganaderias", 0}}, F, "Mamon", "H", 0},
      {"venta", ayer, {{"Sexo", "M"}, {"A_Destinos", 2}}, F, "Venta", "M", 1},
      {"lidia cinqueño", QDate(2004, 3, 1), {{"Sexo", "M"}, {"A_Destinos", 6}}, F, "LidiaCinqueños", "M", 1},
      {"clave en minúsculas", ayer, {}, F, "mamon", "H", -1},
      {"clave sin tilde", QDate(2005, 3, 1), {}, F, "Cuatrenas", "H", -1},
  };
  for (const Caso& c : casos) {
    vaciaFichas();
    Campos campos = c.campos;
    // A herd of 0 in the table stands for the other herd; the real id is put in here, in the copy,
    // before the insert.
    for (auto& p : campos)
      if (p.first == "A_Ganaderias" && p.second.toInt() == 0) p.second = otra;
    const qint64 id = ficha(c.nacido, campos);
    // The calf goes into the other herd, so it never enters the counts of `herd` itself, while its
    // mother must still be found as having calved.
    if (c.cria.isValid()) ficha(c.cria, {{"A_Madre", id}, {"A_Ganaderias", otra}});
    EXPECT_EQ(reports::CuentaCenso(bd(), c.sexo, c.fecha, QString::fromUtf8(c.clave), herd), c.cuenta) << c.que;
    // The one pass of the herd-state report gives every count as asked one by one.
    const QHash<QString, qint64> todas = reports::CuentasCenso(bd(), c.fecha, herd);
    // Of the 52 keys, the three that begin with Siglas need a sigla to count by and are left out
    // of the single pass. The rest come once per sex: 2 * (52 - 3) = 98 entries.
    EXPECT_EQ(todas.size(), 2 * (reports::ClavesCenso().size() - 3)) << c.que;
    // The default of -2 is neither a count nor the -1 of an unknown key, so an entry missing from
    // the hash fails the comparison instead of passing for a match.
    for (const QString& sexo : {QString("H"), QString("M")})
      for (const QString& clave : reports::ClavesCenso())
        if (!clave.startsWith("Siglas"))
          EXPECT_EQ(todas.value(sexo + "|" + clave, -2), reports::CuentaCenso(bd(), sexo, c.fecha, clave, herd))
              << c.que << " " << sexo.toStdString() << clave.toStdString();
  }
  // A sex in small letters and a calf in another herd count alike both ways.
  vaciaFichas();
  const qint64 madre = ficha(QDate(2008, 3, 1), {{"Sexo", "h"}});
  ficha(QDate(2010, 12, 1), {{"A_Madre", madre}, {"A_Ganaderias", otra}});
  ficha(QDate(2010, 3, 1), {{"Sexo", "m"}, {"Numero", "12"}});
  // Here the two ways of counting are compared with each other and not with fixed figures: what is
  // required is that they treat these odd rows alike.
  const QHash<QString, qint64> todas = reports::CuentasCenso(bd(), F, herd);
  for (const QString& sexo : {QString("H"), QString("M")})
    for (const QString& clave : reports::ClavesCenso())
      if (!clave.startsWith("Siglas"))
        EXPECT_EQ(todas.value(sexo + "|" + clave, -2), reports::CuentaCenso(bd(), sexo, F, clave, herd))
            << sexo.toStdString() << clave.toStdString();
}

TEST_F(Estadisticas, CensoSiglaYAnimalReservado) {
  // The reserved animal is given everything a mamona needs: sex, herd and a birth date in cattle
  // year 2010. The count must stay at 0 all the same, because its id alone shuts it out.
  bd().execute("UPDATE T_FICHAS SET Sexo = 'H', FechaNacimiento = '2010-05-01', A_Ganaderias = ? WHERE A_Fichas = 1",
               {herd});
  EXPECT_EQ(reports::CuentaCenso(bd(), "H", F, "Mamon", herd), 0);
  ficha(QDate(2008, 3, 1), {{"Sigla", "ABC"}});
  ficha(QDate(2008, 4, 1), {{"Sigla", "ABC"}});
  // The apostrophe would end an SQL text literal if the sigla were pasted into the query, so this
  // row shows that listing and counting both carry it through whole.
  ficha(QDate(2008, 4, 1), {{"Sigla", "O'N"}});
  // Two animals share ABC, yet the list names each sigla once; how many carry it is asked
  // separately through the "SiglasEralas" key.
  EXPECT_EQ(reports::SiglasCenso(bd(), "H", F, "Eralas", herd), (QStringList{"ABC", "O'N"}));
  EXPECT_EQ(reports::CuentaCenso(bd(), "H", F, "SiglasEralas", herd, "ABC"), 2);
  EXPECT_EQ(reports::CuentaCenso(bd(), "H", F, "SiglasEralas", herd, "O'N"), 1);
  EXPECT_EQ(reports::CuentaCenso(bd(), "H", F, "SiglasEralas", herd, "ZZZ"), 0);
  EXPECT_EQ(reports::ClavesCenso().size(), 52);
}

// ---- Herd-state report ----

const reports::LineaEstado* busca(const reports::PaginasEstado& p, const QString& inicio) {
  // Searches the pages in order and gives the first match, so a label that appears under several
  // classes yields the earliest. The pointer refers into `p`, which must outlive it, and is null
  // when no line matches. The whole line is compared because some labels are in its bold part,
  // outside `texto`.
  for (const auto& pagina : p)
    for (const auto& l : pagina)
      if (l.completa().startsWith(inicio)) return &l;
  return nullptr;
}

TEST_F(Estadisticas, EstadoColumnasCabeceraYTotales) {
  // The print date differs from the composition date on purpose of the checks below: the header
  // must show 06/05/2024 and the title 15/03/2024, so swapping the two would be noticed.
  const QDate hoy(2024, 5, 6);
  const QDate f(2024, 3, 15);  // GM(0) 24
  ficha(QDate(2023, 9, 1));                                                     // mamona
  ficha(QDate(2023, 9, 2), {{"Sexo", "M"}, {"A_Destinos", 2}});                 // mamón, venta
  ficha(QDate(2019, 9, 1), {{"Sexo", "M"}, {"A_Destinos", 3}});                 // utrero (D 4), sire
  ficha(QDate(2018, 9, 2), {{"Sexo", "M"}, {"A_Destinos", 6}});                 // cuatreño (D 5), lidia
  ficha(QDate(2017, 9, 2), {{"Sexo", "M"}, {"A_Destinos", 6}});                 // cinqueño, lidia
  const auto p = reports::LineasEstadoGanaderia(bd(), f, herd, hoy);
  ASSERT_EQ(p.size(), 2);
  const auto& l = p[0];
  EXPECT_EQ(l[3].texto, QString("Ganadería de Prueba").rightJustified(79));
  EXPECT_EQ(l[4].texto, QString("Fecha : 06/05/2024").rightJustified(79));
  // The page number starts in the same column as the date above it, although the line is shorter
  // and so is not simply pushed to the right edge.
  EXPECT_EQ(l[5].texto.indexOf("Pág.  : 1"), l[4].texto.indexOf("Fecha"));
  EXPECT_EQ(l[7].texto, reports::CentraLinea("Composicion de la ganadería a 15/03/2024"));
  EXPECT_EQ(reports::CentraLinea(QString(40, 'x')).indexOf('x'), 20);
  EXPECT_EQ(reports::CentraLinea(QString(74, 'x')).indexOf('x'), 2);
  const auto* mamonas = busca(p, "  Mamonas GM24........:");
  ASSERT_TRUE(mamonas);
  EXPECT_EQ(mamonas->negrita, "  Mamonas GM24........:1         ");
  const auto* mamando = busca(p, "          Mamando ......:");
  ASSERT_TRUE(mamando);
  EXPECT_EQ(mamando->completa().size(), 60);
  // The label takes 25 characters, and the count follows right-aligned in ten, at positions 25 to
  // 34.
  EXPECT_EQ(mamando->completa().mid(25, 10), "         1");
  const auto* mamones = busca(p, "  Mamones GM24........:");
  ASSERT_TRUE(mamones);
  const QString m = mamones->completa();
  EXPECT_EQ(mamones->negrita.size(), 30);
  EXPECT_EQ(m.size(), 75);
  // The two boxed columns start at position 58 and hold the animals for sale and those for lidia.
  // The only mamón has destino 2, hence 1 and 0. The box is 17 characters long, which brings the
  // line to 58 + 17 = 75.
  EXPECT_EQ(m.mid(58), "|      1|      0|");
  const auto* utreros = busca(p, "  Utreros GM21");
  ASSERT_TRUE(utreros);
  // The sire is not counted among the utreros but noted beside them. The note takes up padding and
  // does not push the columns, so the first bar stays at position 58. A class without sires, like
  // the cuatreños below, has no note.
  EXPECT_EQ(utreros->texto.left(18), "  (+ 1 sementales)");
  EXPECT_EQ(utreros->completa().indexOf('|'), 58);
  EXPECT_FALSE(busca(p, "  Cuatreños GM20")->texto.contains("sementales"));
  // The last line of the report adds up the boxed columns: one animal for sale, the mamón, and two
  // for lidia, the cuatreño and the cinqueño.
  EXPECT_EQ(p[1].last().texto, QString(58, ' ') + "|      1|      2|");
  const auto* par = busca(p, "          Herradas .....:");
  EXPECT_EQ(par->completa().size(), 60);
  for (const auto& pg : p)
    for (const auto& linea : pg) {
      // Lines are padded with blanks that do not show on paper, so these are cut before the length
      // is held against the limit of 79.
      QString s = linea.completa();
      while (s.endsWith(' ')) s.chop(1);
      EXPECT_LE(s.size(), 79) << s.toStdString();
    }
}

TEST_F(Estadisticas, EstadoGuardasSiglasYSaltoDePagina) {
  const QDate f(2024, 3, 15);
  // 30 eralas of as many siglas: the list runs past the first page.
  for (int i = 0; i < 30; ++i) ficha(QDate(2021, 3, 1), {{"Sigla", QString("S%1").arg(i, 2, 10, QChar('0'))}});
  // A second S00 that also has destino 7. It makes that sigla count 2 and gives the eralas the
  // single herd cow that the Destino line needs in order to appear.
  ficha(QDate(2021, 3, 1), {{"Sigla", "S00"}, {"A_Destinos", 7}});
  const auto p = reports::LineasEstadoGanaderia(bd(), f, herd, f);
  ASSERT_GE(p.size(), 2);
  // The first page must be filled to the last line before the list goes on, and no later page may
  // exceed the same limit.
  EXPECT_EQ(p[0].size(), reports::kLineasPorPagina);
  for (const auto& pg : p) EXPECT_LE(pg.size(), reports::kLineasPorPagina);
  // The second page repeats the header, with the page number at the same index 5 as on the first.
  EXPECT_TRUE(p[1][5].texto.trimmed() == "Pág.  : 2");
  const auto* destino = busca(p, "          Destino ......:     Ganadería ....");
  ASSERT_TRUE(destino);
  EXPECT_TRUE(destino->texto.endsWith("         1"));
  const auto* primera = busca(p, "          Siglas .......:");
  ASSERT_TRUE(primera);
  // The first sigla shares the line with the label; the following ones, such as S29 below, stand
  // under it after 25 blanks, the width of that label.
  EXPECT_EQ(primera->texto, "          Siglas .......:       S00 ....    2");
  EXPECT_TRUE(busca(p, QString(25, ' ') + "       S29 ....    1"));
  // Utreras: no herd cow, no sigla: neither the guarded line nor a list.
  int destinos = 0;
  for (const auto& pg : p)
    for (const auto& l : pg) destinos += l.texto.contains("Ganadería ....");
  EXPECT_EQ(destinos, 1);
}

TEST_F(Estadisticas, EstadoLotesEnSuVentana) {
  // The window for lots is the year up to the census date, from `d1` to `f`, and both end days are
  // shut out. The four lots start on 15 March 2023, 16 March 2023, 14 March 2024 and 15 March
  // 2024, so just the middle two may be listed.
  const QDate f(2024, 3, 15), d1(2023, 3, 15);
  const qint64 toro = ficha(QDate(2015, 1, 1), {{"Sexo", "M"}, {"Numero", "7"}, {"Nombre", "Bravío"}});
  // `fin` is a QVariant so that a lot still open can be given a Null end date.
  auto lote = [&](const QDate& inicio, const QVariant& fin) {
    return bd().insert("T_LOTES", {{"FechaInicio", db::fechaIso(inicio)}, {"FechaFin", fin}, {"A_Fichas", toro},
                                   {"A_Ganaderias", herd}});
  };
  lote(d1, db::nulo());
  const qint64 primero = lote(d1.addDays(1), "2023-06-30");
  lote(f.addDays(-1), db::nulo());
  lote(f, db::nulo());
  // A row whose cow id is 0 names no animal and is not counted, so three rows make two cows.
  for (int vaca : {10, 11, 0}) bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", primero}, {"A_Fichas_Vaca", vaca}});
  EXPECT_EQ(reports::CuentaVacasLote(bd(), primero), 2);
  const auto p = reports::LineasEstadoGanaderia(bd(), f, herd, f);
  QStringList lineas;
  // Lot lines are known by 14 blanks and the first digit of the day. All four start days, 14, 15
  // and 16, begin with 1, so a lot that should have stayed out would be picked up as well and
  // break the count of two.
  for (const auto& l : p[0])
    if (l.texto.startsWith(QString(14, ' ') + "1") || l.texto.startsWith(QString(14, ' ') + "0"))
      lineas << l.texto;
  ASSERT_EQ(lineas.size(), 2);
  // The sire's number 7 is padded to three digits and his name to 20 characters, which keeps the
  // cow counts in one column.
  EXPECT_EQ(lineas[0], QString(14, ' ') + "16-03-2023 al 30-06-2023   007 " + QString("Bravío").leftJustified(20) +
                           "...    2 vacas");
  // An open lot leaves ten blanks where the end date would be, the width of a date, and a count of
  // 0 is followed by '' instead of the word vacas.
  EXPECT_EQ(lineas[1], QString(14, ' ') + "14-03-2024 al " + QString(10, ' ') + "   007 " +
                           QString("Bravío").leftJustified(20) + "...    0   ''");
  EXPECT_TRUE(busca(p, reports::CentraLinea("Distribución de vacas en los lotes de cubrición (15/03/2023 al 15/03/2024)")));
  // On paper every line keeps 10 mm clear on either side of the sheet.
  const informe::Documento d = reports::DocumentoEstado(p);
  for (const informe::Pagina& pg : d.paginas)
    for (const informe::Elemento& e : pg.elementos) {
      // Both margins allow one unit of slack for rounding. The right end is worked out from the
      // measured width of the text and not from its box, so a text that runs out of its box is
      // caught too.
      EXPECT_GE(e.rect.left(), informe::mm(10) - 1) << e.texto.toStdString();
      EXPECT_LE(e.rect.left() + informe::ancho(e.texto, e.fuente), d.tamano().width() - informe::mm(10) + 1)
          << e.texto.toStdString();
    }
}

TEST_F(Estadisticas, EstadoSeImprimeSoloTrasAceptarYSiLaImpresoraFunciona) {
  QTemporaryDir dir;
  QPointer<frmInformes> menu = qobject_cast<frmInformes*>(forms::crea("frmInformes"));
  forms::muestra(menu);
  // Runs the report from the menu button. The answer and the handler must both be in place before
  // the button is pressed, because the question and the date prompt come up while that call is
  // still running. The date is filled in even when the prompt is then left through btnSalir.
  auto corre = [&](bool acepta) {
    guion->respuestas = {dlg::Respuesta::Si};
    forms::alAbrirModal([&](QWidget* w) {
      control<QDateEdit>(w, "txtFecha")->setDate(QDate(2024, 3, 15));
      pulsa(w, acepta ? "cmdAceptar" : "btnSalir");
    });
    menu->pulsa("cmdEstadoGanaderia");
  };
  // Printing goes to this file instead of a printer, which lets the test read the page back as
  // text.
  informe::fijaImpresoraArchivo(dir.filePath("estado.pdf"));
  corre(true);
  EXPECT_EQ(guion->ultimo(), "Se está enviando el informe a la impresora");
  ASSERT_TRUE(QFile::exists(dir.filePath("estado.pdf")));
  const QString texto = textoPdf(dir.filePath("estado.pdf"));
  EXPECT_TRUE(texto.contains("Composicion de la ganadería a 15/03/2024")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Mamonas GM24")) << texto.toStdString();
  // A prompt left without accepting prints nothing, even after a dated run.
  QFile::remove(dir.filePath("estado.pdf"));
  // `llamadas` keeps growing from run to run, so it is emptied before each one; otherwise the
  // messages of the accepted run would be counted here.
  guion->llamadas.clear();
  corre(false);
  EXPECT_FALSE(QFile::exists(dir.filePath("estado.pdf")));
  EXPECT_EQ(guion->textosMostrados().size(), 1);  // the question only
  // A failing printer is told and nothing else.
  guion->llamadas.clear();
  // The folder "falta" is never created, so the file cannot be opened and printing fails.
  informe::fijaImpresoraArchivo(dir.filePath("falta/estado.pdf"));
  corre(true);
  // All the messages shown are searched, not just the last, since a success message followed by
  // the error would be wrong as well.
  EXPECT_FALSE(guion->textosMostrados().contains("Se está enviando el informe a la impresora"));
  EXPECT_EQ(guion->ultimo(), "No se ha podido imprimir el documento.");
}

// ---- Free brand numbers ----

TEST_F(Estadisticas, NumerosLibresCasos) {
  struct Caso {
    const char* que;
    QStringList numeros;
    qint64 desde, hasta;
    // Free numbers come as runs, "5 A 7" from first to last, and a run of one as the bare number.
    // With 3, 4 and 8 taken out of 1 to 10, what is left is 1 to 2, 5 to 7 and 9 to 10.
    QStringList filas;
  };
  // A brand takes the number its leading digits give: "012" and "12B" both take 12, and "A",
  // having none, takes 0. The last case goes past 32767, so the numbers must not be held in 16
  // bits.
  const Caso casos[] = {
      {"3, 4 y 8", {"3", "4", "8"}, 1, 10, {"1 A 2", "5 A 7", "9 A 10"}},
      {"sólo el 2", {"2"}, 1, 10, {"1", "3 A 10"}},
      {"5 libre", {"7"}, 5, 5, {"5"}},
      {"todos tomados", {"1", "2", "3"}, 1, 3, {}},
      {"012 y 12B toman el 12", {"012", "12B"}, 10, 14, {"10 A 11", "13 A 14"}},
      {"letra toma el 0", {"A"}, 0, 2, {"1 A 2"}},
      {"más allá de 32767", {"32767", "40000"}, 32760, 40002, {"32760 A 32766", "32768 A 39999", "40001 A 40002"}},
  };
  for (const Caso& c : casos) {
    vaciaFichas();
    for (const QString& n : c.numeros) ficha(QDate(2025, 1, 1), {{"Numero", n}});
    ficha(QDate(2025, 1, 1));  // Null takes none
    reports::OpcionesFuego o;
    o.desde = c.desde;
    o.hasta = c.hasta;
    // The animals above are born on 1 January 2025, inside year 2025, so each one counts towards
    // the numbers taken.
    o.anioDesde = o.anioHasta = 2025;
    EXPECT_EQ(reports::NumerosLibres(bd(), o), c.filas) << c.que;
  }
}

TEST_F(Estadisticas, NumerosLibresSeleccion) {
  ficha(QDate(2024, 5, 31), {{"Numero", "1"}});                            // before the year
  // For brand numbers, year 2025 runs from 1 June 2024 to 31 May 2025, a month earlier than the
  // census year, which starts on 1 July.
  ficha(QDate(2024, 6, 1), {{"Numero", "2"}});                             // first day
  ficha(QDate(2025, 5, 31), {{"Numero", "3"}, {"Sexo", "M"}});             // last day
  ficha(QDate(2025, 6, 1), {{"Numero", "4"}});                             // after
  ficha(QDate(2025, 1, 1), {{"Numero", "5"}, {"FechaBaja", "2025-03-01"}});  // left
  ficha(QDate(2025, 1, 1), {{"Numero", "6"}, {"A_Ganaderias", otra}});     // another herd
  reports::OpcionesFuego o;
  o.desde = 1;
  o.hasta = 7;
  o.anioDesde = o.anioHasta = 2025;
  // Numbers 1 and 4 belong to animals born outside the year and 7 to none. Number 5 is still held
  // by an animal that has left, and 6 by one of another herd, since brands are looked up across
  // herds.
  EXPECT_EQ(reports::NumerosLibres(bd(), o), (QStringList{"1", "4", "7"}));
  // Animals that have left now give their number back, so 5 joins 4 in one run.
  o.liberarMuertos = true;
  EXPECT_EQ(reports::NumerosLibres(bd(), o), (QStringList{"1", "4 A 5", "7"}));
  // Only males hold numbers now, and the one male has 3, so everything on either side of it is
  // free.
  o.sexo = "M";
  EXPECT_EQ(reports::NumerosLibres(bd(), o), (QStringList{"1 A 2", "4 A 7"}));
  // With no animal in the chosen years the whole range is free, which the list alone cannot tell
  // from a real result; the flag says that the selection was empty.
  bool ninguno = false;
  o.anioDesde = o.anioHasta = 2030;
  reports::NumerosLibres(bd(), o, &ninguno);
  EXPECT_TRUE(ninguno);
}

TEST_F(Estadisticas, NumerosLibresDialogo) {
  QString filtro;
  // Accepting opens the report as a modal window. The handler only notes the filter text, so it
  // must be registered before the click.
  forms::alAbrirModal([&](QWidget* w) { filtro = w->property("cadenaFiltro").toString(); });
  auto* d = new frmNFuegoLibres;
  d->txtAnnoOrigen->setText("2025");
  d->txtAnnoFin->setText("2025");
  d->opMachos->setChecked(true);
  d->cmdAceptar_Click();
  // The number boxes were not touched, so 1 and 9999 are the dialog's own starting values.
  EXPECT_EQ(filtro, "Sexo: Machos, Números a considerar: 1 - 9999, Año ganadero de nacimiento: 2025 - 2025");
  EXPECT_EQ(bd().snapshot("SELECT numeros FROM T_NFUEGOLIBRES").campo("numeros").toString(), "1 A 9999");
  struct Caso {
    const char *origen, *fin, *annoOrigen, *annoFin, *caja;
  };
  // Each row has a single mistake, and `caja` is the box that must end up empty. When a range runs
  // backwards, as in 50 to 10 or 2026 to 2025, it is the origin box that is cleared. Years need
  // exactly four digits, and a number too large to hold is refused like one with letters.
  const Caso casos[] = {{"abc", "10", "2025", "2025", "txtNumOrigen"},  {"1", "1,5", "2025", "2025", "txtNumFin"},
                        {"50", "10", "2025", "2025", "txtNumOrigen"},   {"1", "10", "2026", "2025", "txtAnnoOrigen"},
                        {"1", "10", "999", "2025", "txtAnnoOrigen"},    {"1", "10", "2025", "20251", "txtAnnoFin"},
                        {"1", "99999999999", "2025", "2025", "txtNumFin"}};
  for (const Caso& c : casos) {
    guion->llamadas.clear();
    // All four boxes are written each time, because the previous refusal has left one of them
    // empty.
    d->txtNumOrigen->setText(c.origen);
    d->txtNumFin->setText(c.fin);
    d->txtAnnoOrigen->setText(c.annoOrigen);
    d->txtAnnoFin->setText(c.annoFin);
    d->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "Revise los datos") << c.caja;
    EXPECT_TRUE(control(d, c.caja)->text().isEmpty()) << c.caja;
    // The one row is the "1 A 9999" of the accepted run above: refused data must not touch the
    // table.
    EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_NFUEGOLIBRES").toInt(), 1) << c.caja;
  }
  delete d;
  compruebaAtomicidad(bd(), [&] { reports::EscribeNumerosLibres(bd(), {"1", "3 A 5"}); });
}

// ---- Pyramid ----

reports::FiltroNacimiento filtro(const QString& desde, const QString& hasta, int m1 = 0, int m2 = 0) {
  reports::FiltroNacimiento f;
  f.anioDesde = desde;
  f.anioHasta = hasta;
  // Leaving the months out gives 0 for `m1`, which turns the month filter off and keeps whole
  // cattle years.
  f.conMeses = m1 > 0;
  f.mesDesde = m1;
  f.mesHasta = m2;
  return f;
}

QStringList filasPiramide(db::Database& bd) {
  QStringList r;
  // Read in the order the rows were written, so the tests check that the pyramid is stored in
  // sequence by date and not merely that its rows exist.
  const auto s = bd.snapshot("SELECT ano, mes, mes2, machos, hembras FROM T_PIRAMIDE2 ORDER BY rowid");
  // Each row reads as year, month name, month number and males/females, like "2005 dic 12 1/1".
  // The two texts go through one arg call, which fills both places in a single pass.
  for (const auto& f : s.filas())
    r << QString("%1 %2 %3 %4/%5").arg(f[0].toString(), f[1].toString()).arg(f[2].toInt()).arg(f[3].toInt()).arg(
             f[4].toInt());
  return r;
}

TEST_F(Estadisticas, PiramideFilas) {
  ficha(QDate(2005, 12, 3), {{"Sexo", "M"}});
  ficha(QDate(2005, 12, 9));
  ficha(QDate(2006, 1, 2), {{"Sexo", "m"}});     // lower case: not counted
  ficha(QDate(2006, 1, 5), {{"A_Ganaderias", otra}, {"FechaBaja", "2010-01-01"}});
  ficha(QDate(2006, 6, 30), {{"Sexo", ""}});
  ficha(QDate(2006, 7, 1));                      // cattle year 2007
  reports::CalculaPiramide(bd(), filtro("2006", "2006"));
  // Year 2006 covers July 2005 to June 2006. January shows 0/1: the small "m" is in neither
  // column, while a female of another herd that has left does count. June keeps its row with 0/0
  // for an animal without sex, and months without births have no row.
  EXPECT_EQ(filasPiramide(bd()), (QStringList{"2005 dic 12 1/1", "2006 ene 1 0/1", "2006 jun 6 0/0"}));
  // The months are those of the calendar and apply to every year chosen, so July to December keeps
  // December 2005 and July 2006 and drops January and June.
  reports::CalculaPiramide(bd(), filtro("2006", "2007", 7, 12));
  EXPECT_EQ(filasPiramide(bd()), (QStringList{"2005 dic 12 1/1", "2006 jul 7 0/1"}));
  reports::CalculaPiramide(bd(), filtro("2006", "2007", 13, 15));
  EXPECT_TRUE(filasPiramide(bd()).isEmpty());
  // The table is empty at this point, and the document must still be built and carry the herd's
  // name.
  const QString doc = reports::DocumentoPiramide2(bd(), "Ganadería de Prueba").texto(0);
  EXPECT_TRUE(doc.contains("Ganadería de Prueba"));
  // Fills the table again after the empty run, so that the atomicity check starts with rows that a
  // broken write could damage.
  reports::CalculaPiramide(bd(), filtro("2006", "2006"));
  compruebaAtomicidad(bd(), [&] { reports::CalculaPiramide(bd(), filtro("2006", "2007")); });
}

TEST_F(Estadisticas, OpcionesDeMesesYAniosRevisanLosDatos) {
  struct Caso {
    const char *mo, *mf, *ao, *af, *caja;  // caja "" accepted
  };
  // A month range cannot wrap round the end of the year: 12 to 1 is refused and blamed on the
  // origin. Equal months are fine, and so is a first month left empty. Years are required, with
  // four digits and in order.
  const Caso casos[] = {{"5", "3", "2024", "2024", "txtMesOrigen"},  {"12", "1", "2024", "2024", "txtMesOrigen"},
                        {"1.", "12", "2024", "2024", "txtMesOrigen"}, {"1", "x", "2024", "2024", "txtMesFin"},
                        {"1", "12", "", "2024", "txtAnnoOrigen"},     {"1", "12", "2024", "", "txtAnnoFin"},
                        {"1", "12", "2024", "2023", "txtAnnoOrigen"}, {"1", "12", "999", "2024", "txtAnnoOrigen"},
                        {"", "3", "2024", "2024", ""},                {"4", "4", "2024", "2025", ""}};
  // Accepted cases open a modal window that no handler here would close. In this mode it closes by
  // itself and the click returns; TearDown switches the mode off again.
  forms::cierraModalesSinAccion(true);
  // Both windows derive from DialogoNacimiento, so they must pass the very same cases.
  for (const char* ventana : {"frmPiramideOpciones", "frmInfRegistroOpciones"}) {
    auto* d = qobject_cast<reports::DialogoNacimiento*>(forms::crea(ventana));
    ASSERT_TRUE(d);
    for (const Caso& c : casos) {
      // The list of modal windows is emptied for each case, which is what makes exactly one after
      // an accepted click, and none after a refused one, a fair check.
      forms::olvidaModales();
      guion->llamadas.clear();
      d->txtMesOrigen->setText(c.mo);
      d->txtMesFin->setText(c.mf);
      d->txtAnnoOrigen->setText(c.ao);
      d->txtAnnoFin->setText(c.af);
      d->cmdAceptar_Click();
      if (*c.caja) {
        EXPECT_EQ(guion->ultimo(), "Revise los datos") << ventana << c.caja;
        EXPECT_TRUE(control(d, c.caja)->text().isEmpty()) << ventana << c.caja;
        EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
      } else {
        EXPECT_TRUE(guion->textosMostrados().isEmpty()) << ventana;
        EXPECT_EQ(forms::modalesAbiertas().size(), 1) << ventana;
      }
    }
    delete d;
  }
}

TEST_F(Estadisticas, PiramideDeEdadesSeGuardaParaWord) {
  const qint64 madre = ficha(QDate(2010, 1, 1), {{"Nombre", "Madraza"}});
  const qint64 hija = ficha(QDate(2015, 1, 1), {{"Nombre", "Hijuela"}, {"A_Madre", madre}});
  const qint64 huerfana = ficha(QDate(2016, 1, 1), {{"Nombre", "Solita"}});
  // The window draws on rows already in T_INFOPIRAMIDE, so they are written by hand. Two animals
  // of 3 years and one of 8 make two age groups, and with them the two slices looked for below.
  for (auto [id, edad] : {std::pair<qint64, int>{hija, 3}, {huerfana, 3}, {madre, 8}})
    bd().insert("T_INFOPIRAMIDE", {{"A_Fichas", id}, {"Edad", edad}, {"Guarismo", 2015}});
  QTemporaryDir dir;
  auto* v = new frmPiramideEdades;
  v->show();
  const QString t = v->documento().texto(0);
  EXPECT_TRUE(t.contains("Solita") && t.contains("Madraza") && t.contains("3 años")) << t.toStdString();
  // The path that the save dialog will hand back; it has to be queued before the button is
  // clicked.
  guion->textos = {dir.filePath("piramide.doc")};
  ASSERT_EQ(v->cmdWord_Click(), dir.filePath("piramide.doc"));
  EXPECT_EQ(guion->llamadas.front().titulo, "Salvar documento de word");
  const QByteArray bruto = leeArchivo(dir.filePath("piramide.doc"));
  const QString rtf = textoRtf(bruto);
  EXPECT_TRUE(rtf.contains("Hijuela")) << rtf.toStdString();
  // The pie goes in as a picture, its two slices in their colours.
  const qsizetype pict = bruto.indexOf("{\\pict\\pngblip");
  ASSERT_GE(pict, 0);
  // The image data are hexadecimal digits, from the line after the \pict header up to the closing
  // brace. QByteArray::fromHex skips characters that are not hex digits, so line breaks among them
  // do no harm.
  const qsizetype datos = bruto.indexOf('\n', pict) + 1;
  const QImage tarta = QImage::fromData(QByteArray::fromHex(bruto.mid(datos, bruto.indexOf('}', datos) - datos)));
  ASSERT_FALSE(tarta.isNull());
  QSet<QRgb> colores;
  // Every fourth pixel each way is enough, as a slice is a wide area of one colour. The mask drops
  // the alpha byte, so only red, green and blue are compared.
  for (int y = 0; y < tarta.height(); y += 4)
    for (int x = 0; x < tarta.width(); x += 4) colores.insert(tarta.pixel(x, y) & 0xffffff);
  EXPECT_TRUE(colores.contains(qRgb(52, 101, 164) & 0xffffff) && colores.contains(qRgb(204, 0, 0) & 0xffffff));
  delete v;
}

// Five years of months under each bar chart: the labels are thinned so that none overlaps the next.
TEST_F(Estadisticas, PiramideConMesesLegibles) {
  // One male a month from January 2015 to December 2019, which is within cattle years 2015 to
  // 2020, so all 60 months get a row.
  for (int m = 0; m < 60; ++m) ficha(QDate(2015, 1, 10).addMonths(m), {{"Sexo", "M"}});
  reports::CalculaPiramide(bd(), filtro("2015", "2020"));
  const informe::Documento d = reports::DocumentoPiramide2(bd(), "Ganadería");
  QVector<informe::Elemento> rotulos;
  static const QRegularExpression mes("^[a-z]{3} \\d{4}$");
  for (const informe::Elemento& e : d.paginas[0].elementos)
    if (e.tipo == informe::Elemento::Tipo::Texto && mes.match(e.texto).hasMatch()) rotulos << e;
  ASSERT_GE(rotulos.size(), 10);
  // Without thinning there would be 60 labels under each of two charts, 120 in all.
  ASSERT_LT(rotulos.size(), 120);  // thinned
  for (int i = 0; i < rotulos.size(); ++i) {
    // A label may break at its space into month and year, so each word, and not the whole text,
    // has to fit the width of the box.
    for (const QString& w : rotulos[i].texto.split(' '))
      EXPECT_LE(informe::ancho(w, rotulos[i].fuente), rotulos[i].rect.width()) << rotulos[i].texto.toStdString();
    // Only neighbours at the same height can collide; a different top means the next label belongs
    // to the other chart. One unit of overlap is allowed for rounding.
    if (i > 0 && rotulos[i].rect.top() == rotulos[i - 1].rect.top())
      EXPECT_GE(rotulos[i].rect.left(), rotulos[i - 1].rect.right() - 1) << rotulos[i].texto.toStdString();
  }
}

// ---- Composition ----

QStringList filasRegistro(db::Database& bd) {
  QStringList r;
  // Rows are read as they were written, so the order of the groups and of the lines in them is
  // part of what the tests compare.
  const auto s = bd.snapshot("SELECT Grupo, Titulo, Cantidad FROM T_InfRegistro ORDER BY rowid");
  for (const auto& f : s.filas()) r << f[0].toString() + "|" + f[1].toString() + "|" + QString::number(f[2].toInt());
  return r;
}

TEST_F(Estadisticas, ComposicionFilas) {
  // A herd without animals still gets its totals and its "sin destino" lines, all at 0, while a
  // destino with no animals gets no line.
  reports::RellenaInfRegistro(bd(), herd);
  EXPECT_EQ(filasRegistro(bd()),
            (QStringList{"RESUMEN|Total Machos Vivos : |0", "RESUMEN|Total Hembras Vivas : |0",
                         "RESUMEN|Total ejemplares : |0", "MACHOS|Ejemplares sin destino: |0",
                         "MACHOS|Total Machos Vivos : |0", "HEMBRAS|Ejemplares sin destino: |0",
                         "HEMBRAS|Total Hembras Vivas : |0"}));
  const QDate n(2020, 1, 1);
  ficha(n, {{"Sexo", "M"}, {"A_Destinos", 3}});
  ficha(n, {{"Sexo", "M"}, {"A_Destinos", 7}});
  ficha(n, {{"Sexo", "M"}, {"A_Destinos", 1}});
  ficha(n, {{"Sexo", "M"}, {"A_Destinos", 99}});
  ficha(n, {{"Sexo", "M"}});                                    // Null destino: in the totals only
  ficha(n, {{"A_Destinos", 7}});
  ficha(n, {{"A_Destinos", 3}});
  ficha(n, {{"A_Destinos", 2}, {"FechaBaja", "2021-01-01"}});    // left
  ficha(n, {{"A_Destinos", 2}, {"A_Ganaderias", otra}});        // another herd
  ficha(n, {{"Sexo", "X"}, {"A_Destinos", 2}});                  // neither sex
  reports::RellenaInfRegistro(bd(), herd);
  // The five males are the sire, the herd animal, two with destinos 1 and 99, which count as "sin
  // destino", and one with a Null destino, found only in the totals. The second run also replaces
  // the rows of the first instead of adding to them.
  EXPECT_EQ(filasRegistro(bd()),
            (QStringList{"RESUMEN|Total Machos Vivos : |5", "RESUMEN|Total Hembras Vivas : |2",
                         "RESUMEN|Total ejemplares : |7", "MACHOS|Ejemplares sin destino: |2",
                         "MACHOS|Ganadería|1", "MACHOS|Semental|1", "MACHOS|Total Machos Vivos : |5",
                         "HEMBRAS|Ejemplares sin destino: |0", "HEMBRAS|Semental|1", "HEMBRAS|Ganadería|1",
                         "HEMBRAS|Total Hembras Vivas : |2"}));
  compruebaAtomicidad(bd(), [&] { reports::RellenaInfRegistro(bd(), otra); });
}

TEST_F(Estadisticas, ComposicionFiltradaSeMuestraYSeGuarda) {
  ficha(QDate(2024, 8, 1), {{"Sexo", "M"}, {"A_Destinos", 2}});                           // cattle year 2025
  ficha(QDate(2024, 8, 1), {{"Sexo", "M"}, {"A_Destinos", 2}, {"A_Ganaderias", otra}});   // any herd
  ficha(QDate(2024, 9, 1), {{"Sexo", "M"}, {"A_Destinos", 2}, {"CausaBaja", "V"}});       // left
  ficha(QDate(2023, 8, 1), {{"Sexo", "M"}, {"A_Destinos", 2}});                           // 2024
  QDir().mkpath(carpeta.ruta() + "/DivHie");
  QImage hierro(40, 40, QImage::Format_RGB32);
  hierro.fill(Qt::red);
  hierro.save(carpeta.ruta() + "/DivHie/ABC_h.bmp");
  QPointer<frmInfRegistro> visor;
  // The checks run inside the handler because the report window is open only while the Accept
  // click is being carried out. A failed ASSERT in here leaves just the lambda, and the rest of
  // the test goes on.
  forms::alAbrirModal([&](QWidget* w) {
    visor = qobject_cast<frmInfRegistro*>(w);
    ASSERT_TRUE(visor);
    // The rows must already be worked out when the window opens; saving the PDF draws on them.
    EXPECT_TRUE(visor->filasHechas);
    visor->show();
    QTemporaryDir dir;
    const QString ruta = dir.filePath("composicion.pdf");
    // Two answers, one for each save: the first creates the file, and the second picks the same
    // path so that the question about replacing it comes up.
    guion->textos = {ruta, ruta};
    ASSERT_EQ(visor->cmdGuardarPDF_Click(), ruta);
    const QString texto = textoPdf(ruta);
    EXPECT_TRUE(texto.contains("Venta")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Ganadería de Prueba"));
    // An existing file: the question, and No leaves it untouched.
    const QByteArray antes = leeArchivo(ruta);
    guion->respuestas = {dlg::Respuesta::No};
    EXPECT_TRUE(visor->cmdGuardarPDF_Click().isEmpty());
    EXPECT_EQ(guion->llamadas.back().titulo, "Confirmar");
    EXPECT_EQ(guion->llamadas.back().texto, "El archivo ya existe. ¿Desea sustituirlo?");
    EXPECT_EQ(leeArchivo(ruta), antes);
    // An unusable path.
    guion->textos = {dir.filePath("no/hay/carpeta.pdf")};
    EXPECT_TRUE(visor->cmdGuardarPDF_Click().isEmpty());
    EXPECT_TRUE(guion->ultimo().startsWith("Error inesperado: ")) << guion->ultimo().toStdString();
  });
  auto* d = new frmInfRegistroOpciones;
  d->txtAnnoOrigen->setText("2025");
  d->txtAnnoFin->setText("2025");
  d->cmdAceptar_Click();
  // Venta is 2 because the filtered composition takes in every herd. The animal with a CausaBaja
  // is left out even though it has no leaving date, and the one born in August 2023 belongs to
  // year 2024. Here the summary comes last, not first as in the unfiltered report.
  EXPECT_EQ(filasRegistro(bd()),
            (QStringList{"MACHOS|Ejemplares sin destino: |0", "MACHOS|Venta|2", "MACHOS|Total Machos Vivos : |2",
                         "HEMBRAS|Ejemplares sin destino: |0", "HEMBRAS|Total Hembras Vivas : |0",
                         "RESUMEN|Total Machos Vivos : |2", "RESUMEN|Total Hembras Vivas : |0",
                         "RESUMEN|Total ejemplares : |2"}));
  delete d;
}

// ---- Subsidies ----

TEST_F(Estadisticas, SubvencionesCasos) {
  const QDate f(2024, 6, 30);
  // Gives the leaving date as a number of days before the report date, since the minimum stay is
  // measured back from it.
  auto baja = [&](int dias) { return QVariant(db::fechaIso(f.addDays(-dias))); };
  auto lidia = [&](qint64 id, bool indultado, bool encierro) {
    bd().insert("T_TOROS_LIDIA", {{"A_Fichas", id}, {"Indultado", indultado}, {"Encierro", encierro}});
  };
  const qint64 madre = ficha(QDate(2010, 1, 1), {{"Sigla", "ABC"}, {"Numero", "5"}, {"Nombre", "Madre"}});
  // Exactly 90 days is enough to be listed; the next animal, with 89, just misses it.
  const qint64 a90 = ficha(QDate(2019, 8, 1), {{"Sexo", "M"}, {"Sigla", "ABC"}, {"Numero", "12"},
                                                {"FechaBaja", baja(90)}, {"A_Madre", madre}, {"Nombre", "Noventa"}});
  lidia(a90, false, false);
  const qint64 a89 = ficha(QDate(2019, 8, 1), {{"Sexo", "M"}, {"FechaBaja", baja(89)}, {"Nombre", "Ochentaynueve"}});
  lidia(a89, false, false);
  // A pardoned bull is left out however long ago it left, unless it also ran in an encierro, like
  // the next one.
  const qint64 indultado = ficha(QDate(2019, 8, 1), {{"Sexo", "M"}, {"FechaBaja", baja(200)}, {"A_CausaBaja", 10},
                                                      {"Nombre", "Indultado"}});
  lidia(indultado, true, false);
  const qint64 encierro = ficha(QDate(2019, 8, 1), {{"Sexo", "M"}, {"FechaBaja", baja(200)}, {"Nombre", "Encierro"}});
  lidia(encierro, true, true);
  // An animal with A_CausaBaja 12 is listed without any row in T_TOROS_LIDIA, and whatever its
  // herd or sex, as the one after it shows.
  ficha(QDate(2019, 8, 1), {{"FechaBaja", baja(100)}, {"A_CausaBaja", 12}, {"Nombre", "Sacrificada"}});
  ficha(QDate(2019, 8, 1), {{"Sexo", "X"}, {"FechaBaja", baja(100)}, {"A_CausaBaja", 12}, {"A_Ganaderias", otra},
                            {"Nombre", "Ajena"}});
  const auto s = reports::AnimalesSubvencion(bd(), f);
  QStringList nombres;
  for (const auto& fila : s.filas.filas()) nombres << fila[2].toString();
  // Sorted by name, so the comparison does not depend on the order in which the query returns the
  // animals.
  nombres.sort();
  EXPECT_EQ(nombres, (QStringList{"Ajena", "Encierro", "Noventa", "Sacrificada"}));
  // The total is more than males plus females, 2 + 1, because the animal of sex X counts only in
  // the total.
  EXPECT_EQ(s.total, 4);
  EXPECT_EQ(s.machos, 2);
  EXPECT_EQ(s.hembras, 1);
  auto filaDe = [&](const QString& nombre) {
    for (const auto& fila : s.filas.filas())
      if (fila[2].toString() == nombre) return fila;
    return QVector<QVariant>();
  };
  // The identity joins sigla, birth year, sex and a three-digit number. The year is the cattle
  // year: a birth in August 2019 falls in 2020 and gives 020, while the mother, born in January
  // 2010, gives 010.
  EXPECT_EQ(filaDe("Noventa")[0].toString(), "ABC020M 012");
  EXPECT_EQ(filaDe("Noventa")[5].toString(), "ABC010H 005");
  // An animal without a known mother has Null in the mother's column, not an identity made up of
  // blanks.
  EXPECT_TRUE(filaDe("Encierro")[5].isNull());
  const QString t = reports::DocumentoSubvenciones(s, f).texto(0);
  EXPECT_TRUE(t.contains("Total ejemplares: 4")) << t.toStdString();
}

}  // namespace
