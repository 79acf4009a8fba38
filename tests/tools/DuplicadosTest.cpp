// Animals recorded twice: the groups and their alternate marks, the list of
// animals outside the own herds, the merge of a group into the animal that
// stays (every dependent table, one transaction per animal) and the review
// window.
#include <gtest/gtest.h>

#include <QColor>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>

#include "core/Actualizaciones.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/Duplicados.h"
#include "tools/Ventanas.h"
#include "tools/frmBuscaEjemplares2.h"
#include "tools/frmUtilidades.h"
#include "ui/Progreso.h"

namespace {

namespace dp = tools::duplicados;

struct Duplicados : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  qint32 propia = 0, otraPropia = 0, ajena = 0;

  void SetUp() override {
    tools::RegistraVentanas();
    propia = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    otraPropia = prueba::anadeGanaderia(carpeta.bd(), "BBB", "Ganadería B");
    ajena = prueba::anadeGanaderia(carpeta.bd(), "EXT", "De fuera", "O");
    g::idGanaderia = propia;
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    prueba::cierraVentanas();
  }

  qint64 animal(const QString& nombre, const QVariant& sigla, const QVariant& numero, const QString& sexo,
                const QVariant& nacimiento, const QVariant& ganaderia, const QVariant& padre = -1,
                const QVariant& madre = -1) {
    return carpeta.bd().insert("T_FICHAS", {{"Nombre", nombre},
                                            {"Sigla", sigla},
                                            {"Numero", numero},
                                            {"Sexo", sexo},
                                            {"FechaNacimiento", nacimiento},
                                            {"A_Ganaderias", ganaderia},
                                            {"A_Padre", padre},
                                            {"A_Madre", madre}});
  }
  QVariant valor(const QString& sql, const db::Params& p = {}) { return carpeta.bd().scalar(sql, p); }
  QStringList nombres(const QString& condicion) {
    QStringList r;
    const db::Snapshot s = carpeta.bd().snapshot("SELECT Nombre FROM T_FICHAS WHERE " + condicion + " ORDER BY Nombre");
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  tools::frmBuscaEjemplares2* revision() {
    auto* v = qobject_cast<tools::frmBuscaEjemplares2*>(forms::crea("frmBuscaEjemplares2"));
    v->cadenasql = dp::ConsultaDuplicados();
    v->show();
    return v;
  }
};

// Groups share birth date, number (as written), sex and sigla, none empty;
// every second group is marked, found by its code, so that "7" and "007"
// of one day take the mark of the later group.
TEST_F(Duplicados, GruposListaYMarcasAlternas) {
  const qint64 padre = animal("padre", "ABC", "12", "M", "2015-01-01", propia);
  animal("g1a", "ABC", "1", "M", "2019-09-01", propia);
  animal("g1b", "ABC", "1", "M", "2019-09-01", ajena);
  animal("g2a", "ABC", "5", "M", "2020-03-05", propia, padre);
  animal("g2b", "ABC", "5", "M", "2020-03-05", -7);
  animal("g3a", "ABC", "007", "H", "2020-08-01", propia);
  animal("g3b", "ABC", "007", "H", "2020-08-01", 0);
  animal("g4a", "ABC", "7", "H", "2020-08-01", propia);
  animal("g4b", "ABC", "7", "H", "2020-08-01", -1);
  animal("g5a", "ABC", "9", "M", "2021-01-01", propia);
  animal("g5b", "abc", "9", "M", "2021-01-01", otraPropia);
  // not duplicates
  animal("sinFecha1", "ABC", "3", "M", {}, propia);
  animal("sinFecha2", "ABC", "3", "M", {}, propia);
  animal("sinSigla1", db::nulo(), "4", "M", "2020-01-01", propia);
  animal("sinSigla2", db::nulo(), "4", "M", "2020-01-01", propia);
  animal("vacia1", "", "4", "M", "2020-01-01", propia);
  animal("vacia2", "", "4", "M", "2020-01-01", propia);
  animal("otroSexo", "ABC", "9", "H", "2021-01-01", propia);
  carpeta.bd().execute("UPDATE T_FICHAS SET MarcaDes = 1 WHERE Nombre IN ('sinFecha1', 'g1a')");

  EXPECT_EQ(dp::MarcaDuplicados(), 5);
  EXPECT_EQ(nombres("MarcaDes <> 0"), (QStringList{"g2a", "g2b", "g3a", "g3b", "g4a", "g4b"}));

  const db::Snapshot l = carpeta.bd().snapshot(dp::ConsultaDuplicados());
  QStringList filas;
  for (const auto& f : l.filas()) {
    const auto c = [&](const char* n) { return f[l.columnas().indice(n)].toString(); };
    filas << c("Nombre") + "|" + c("CG") + "|" + c("CGPADRES") + "|" + c("CGMADRES") + "|" + c("NombreGanaderia");
  }
  EXPECT_EQ(filas, (QStringList{"g1a|ABC 020 M 001| | |Ganadería A", "g1b|ABC 020 M 001| | |De fuera",
                                "g2a|ABC 020 M 005|ABC015 012| |Ganadería A", "g2b|ABC 020 M 005| | |",
                                "g3a|ABC 021 H 007| | |Ganadería A", "g3b|ABC 021 H 007| | |",
                                "g4a|ABC 021 H 007| | |Ganadería A", "g4b|ABC 021 H 007| | |",
                                "g5a|ABC 021 M 009| | |Ganadería A", "g5b|abc 021 M 009| | |Ganadería B"}));
}

TEST_F(Duplicados, SinDuplicadosNoHayMarcas) {
  animal("a", "ABC", "1", "M", "2019-09-01", propia);
  animal("b", "ABC", "1", "M", "2019-09-02", propia);
  carpeta.bd().execute("UPDATE T_FICHAS SET MarcaDes = 1");
  EXPECT_EQ(dp::MarcaDuplicados(), 0);
  EXPECT_EQ(valor("SELECT count(*) FROM T_FICHAS WHERE MarcaDes <> 0").toInt(), 0);
  EXPECT_TRUE(carpeta.bd().snapshot(dp::ConsultaDuplicados()).vacio());
}

// Listed: other breeders' herds, herd 0 or -1 or a key of no herd; not
// listed: own herds, hidden animals, a Null herd, the pedigree tree's
// animal and animals without name.
TEST_F(Duplicados, EjemplaresFueraDeLasGanaderiasPropias) {
  const qint64 madre = animal("madre", "EXT", "20", "H", "2010-03-01", ajena);
  animal("ajenaH", "EXT", "10", "H", "2018-03-01", ajena, -1, madre);
  animal("cero", "ZZZ", "9", "M", "2018-03-01", 0);
  animal("menosUno", "ZZZ", "10", "M", {}, -1);
  animal("inexistente", "ZZZ", "10", "M", "2018-08-01", 9999);
  animal("propia", "AAA", "1", "M", "2018-03-01", propia);
  animal("otraPropia", "BBB", "1", "M", "2018-03-01", otraPropia);
  animal("oculta", "ZZZ", "1", "M", "2018-03-01", -7);
  animal("nula", "ZZZ", "1", "M", "2018-03-01", db::nulo());
  animal("XXXXArbolZeloXXXXXX", "ZZZ", "1", "M", "2018-03-01", 0);
  carpeta.bd().insert("T_FICHAS", {{"Sigla", "ZZZ"}, {"A_Ganaderias", 0}});
  const db::Snapshot l = carpeta.bd().snapshot(dp::ConsultaSinGanaderia());
  QStringList filas;
  for (const auto& f : l.filas()) {
    const auto c = [&](const char* n) { return f[l.columnas().indice(n)].toString(); };
    filas << c("Nombre") + "|" + c("CG") + "|" + c("CGmadre");
  }
  // by sex, then number as text, then guarismo (empty first)
  EXPECT_EQ(filas, (QStringList{"ajenaH|EXT 018 H 010|EXT 010 H 020", "madre|EXT 010 H 020|   ",
                                "menosUno|ZZZ  M 010|   ", "inexistente|ZZZ 019 M 010|   ",
                                "cero|ZZZ 018 M 009|   "}));
}

// Both menu commands: the search behind the busy panel opens the review
// with its list, or says there is nothing to review.
TEST_F(Duplicados, ComandosDelMenu) {
  auto* menu = qobject_cast<frmUtilidades*>(forms::crea("frmUtilidades"));
  menu->show();
  forms::cierraModalesSinAccion(true);
  prueba::pulsa(menu, "cmdDuplicados");
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares duplicados");
  prueba::pulsa(menu, "cmdAsignar");
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares sin una ganadería asignada");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());

  animal("a", "ABC", "1", "M", "2019-09-01", propia);
  animal("b", "ABC", "1", "M", "2019-09-01", 0);
  int filas = -1;
  bool panelVisto = false, panelDuranteBusqueda = false;
  ui::alAvanzarProgreso([&](QProgressDialog*) { panelDuranteBusqueda = menu->Picture1()->isVisibleTo(menu); });
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<tools::frmBuscaEjemplares2*>(w);
    ASSERT_NE(v, nullptr);
    filas = v->gridFichas()->model()->rowCount();
    panelVisto = menu->Picture1()->isVisibleTo(menu);
  });
  prueba::pulsa(menu, "cmdDuplicados");
  ui::alAvanzarProgreso({});
  EXPECT_TRUE(panelDuranteBusqueda);
  EXPECT_EQ(filas, 2);
  EXPECT_FALSE(panelVisto);  // the review hid it once its list was in
  EXPECT_FALSE(menu->Picture1()->isVisibleTo(menu));

  // Cancelled: the marks stay as they were and nothing opens.
  carpeta.bd().execute("UPDATE T_FICHAS SET MarcaDes = 1 WHERE Nombre = 'a'");
  forms::olvidaModales();
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  prueba::pulsa(menu, "cmdDuplicados");
  ui::alAvanzarProgreso({});
  EXPECT_EQ(nombres("MarcaDes <> 0"), QStringList{"a"});
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  EXPECT_FALSE(menu->Picture1()->isVisibleTo(menu));
}

// Every column of the database that refers to an animal, read from the
// tables themselves so that a table added later without its place in the
// merge fails here. Left out: the animals' own key, the copy of the removed
// animals, and work tables that are filled afresh each time they are used.
QList<QPair<QString, QString>> enlacesDeEjemplar(db::Database& bd) {
  const db::Snapshot s = bd.snapshot(
      "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
      "WHERE m.type = 'table' AND c.pk = 0 "
      "AND (c.name LIKE 'a\\_ficha%' ESCAPE '\\' OR c.name LIKE 'id\\_ficha%' ESCAPE '\\') "
      "AND upper(m.name) NOT IN ('T_FICHAS2', 'CORVINO', 'T_CANON', 'T_POSIBLESVACASLOTE') "
      "ORDER BY upper(m.name), upper(c.name)");
  QList<QPair<QString, QString>> r;
  for (const auto& f : s.filas()) r.append({f[0].toString(), f[1].toString()});
  return r;
}

// A female kept from a group whose other records are hidden, without herd
// and written "7" against "007": all in one transaction, or nothing.
TEST_F(Duplicados, FusionMueveCadaTablaYEsAtomica) {
  db::Database& bd = carpeta.bd();
  core::CreaTablaVideosUrl(bd);
  const QList<QPair<QString, QString>> kEnlaces = enlacesDeEjemplar(bd);
  ASSERT_GE(kEnlaces.size(), 49);  // as many as there were when the merge was written
  const qint64 semental = animal("semental", "ABC", "2", "M", "2010-01-01", propia);
  const qint64 vaca = animal("vaca", "ABC", "3", "H", "2010-01-01", propia);
  const qint64 s = animal("queda", "ABC", "7", "H", "2020-08-01", ajena, semental, -1);
  const qint64 x1 = animal("oculta", "ABC", "007", "H", "2020-08-01", -7, -1, vaca);
  const qint64 x2 = animal("sinGanaderia", "abc", "7", "H", "2020-08-01", 0);
  animal("otroDia", "ABC", "7", "H", "2020-08-02", 0);
  const qint64 hija = animal("hija", "ABC", "30", "H", "2023-03-01", propia, -1, x1);
  const qint64 raro = animal("raro", "ABC", "31", "H", "2023-03-01", propia, x2, -1);
  for (const auto& [tabla, columna] : kEnlaces) {
    bd.execute(QString("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, columna), {x1});
    bd.execute(QString("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, columna), {x2});
  }
  // rows the kept animal has already: the same as one of a duplicate, and not
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", s}, {"A_Apartados", 5}});
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", x1}, {"A_Apartados", 5}});
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", x2}, {"A_Apartados", 6}});
  bd.execute("INSERT INTO T_FICHAS_EXPLOTACIONES (a_ficha, a_explotacion) VALUES (?, 3), (?, 3)", {s, x2});
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {s});

  int fallos = 0;
  const int escrituras = prueba::compruebaAtomicidad(bd, [&] { fallos += !dp::PasaEjemplares(propia).correcta(); });
  EXPECT_GT(escrituras, 2 * kEnlaces.size());
  EXPECT_EQ(fallos, escrituras);

  const dp::Fusion r = dp::PasaEjemplares(propia);
  EXPECT_TRUE(r.correcta()) << r.error.toStdString();
  EXPECT_EQ(r.pasados, 1);
  EXPECT_EQ(nombres("A_Fichas IN (" + QString::number(x1) + "," + QString::number(x2) + ")"), QStringList{});
  EXPECT_EQ(valor("SELECT A_Ganaderias || ' ' || A_Padre || ' ' || A_Madre || ' ' || sel FROM T_FICHAS "
                  "WHERE A_Fichas = ?", {s}).toString(),
            QString("%1 %2 %3 0").arg(propia).arg(semental).arg(vaca));
  EXPECT_EQ(valor("SELECT A_Madre FROM T_FICHAS WHERE A_Fichas = ?", {hija}).toLongLong(), s);
  EXPECT_EQ(valor("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = ?", {raro}).toLongLong(), x2);
  EXPECT_EQ(valor("SELECT group_concat(A_Fichas || ':' || A_Ganaderias || ':' || Nombre) FROM "
                  "(SELECT * FROM T_FICHAS2 ORDER BY A_Fichas)").toString(),
            QString("%1:-7:oculta,%2:0:sinGanaderia").arg(x1).arg(x2));
  for (const auto& [tabla, columna] : kEnlaces) {
    const QString cuenta = QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tabla, columna);
    EXPECT_EQ(valor(cuenta, {x1}).toInt() + valor(cuenta, {x2}).toInt(), 0) << tabla.toStdString();
    // the two empty rows are one and the same row once moved
    const QString t = tabla.toUpper();
    const int esperadas = t == "T_CARACTERISTICAS" ? 3 : t == "T_FICHAS_EXPLOTACIONES" ? 2 : 1;
    EXPECT_EQ(valor(cuenta, {s}).toInt(), esperadas) << tabla.toStdString();
  }
  EXPECT_EQ(valor("SELECT group_concat(A_Apartados) FROM (SELECT A_Apartados FROM T_CARACTERISTICAS "
                  "WHERE A_Fichas = ? AND A_Apartados IS NOT NULL ORDER BY 1)", {s}).toString(),
            "5,6");
}

// Parents the kept animal lacks come from its group, its own first; known
// parents are never changed.
TEST_F(Duplicados, CompletaPadres) {
  struct Caso {
    const char* nombre;
    QVariant padre, madre;      // of the animal that stays
    QVariant padreD, madreD;    // of its duplicate
    qint64 padreFin, madreFin;
  };
  const Caso casos[] = {
      {"padre conocido, madre del duplicado", 11, -1, -1, 22, 11, 22},
      {"padre vacío", db::nulo(), -1, 33, 44, 33, 44},
      {"ambos conocidos", 11, 12, 33, 44, 11, 12},
      {"cero cuenta como conocido", 0, -1, 33, 44, 0, 44},
      {"nadie los tiene", -1, -1, db::nulo(), -1, -1, -1},
  };
  int n = 100;
  for (const Caso& c : casos) {
    ++n;
    const qint64 s = animal("s", "ABC", QString::number(n), "M", "2020-03-05", propia, c.padre, c.madre);
    animal("d", "ABC", QString::number(n), "M", "2020-03-05", ajena, c.padreD, c.madreD);
    carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {s});
    ASSERT_TRUE(dp::PasaEjemplares(propia).correcta());
    EXPECT_EQ(valor("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = ?", {s}).toLongLong(), c.padreFin) << c.nombre;
    EXPECT_EQ(valor("SELECT A_Madre FROM T_FICHAS WHERE A_Fichas = ?", {s}).toLongLong(), c.madreFin) << c.nombre;
  }
}

// Marking keeps one animal per group and redraws only the rows it changed;
// the herd mark is single; the questions and refusals keep the marks.
TEST_F(Duplicados, RevisionMarcasYPreguntas) {
  animal("a1", "ABC", "1", "M", "2019-09-01", propia);
  animal("a2", "ABC", "1", "M", "2019-09-01", ajena);
  animal("b1", "ABC", "2", "M", "2019-09-01", propia);
  animal("b2", "ABC", "2", "M", "2019-09-01", 0);
  carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1");
  carpeta.bd().execute("UPDATE T_GANADERIAS SET sel = 1");
  dp::MarcaDuplicados();
  auto* v = revision();
  EXPECT_EQ(valor("SELECT count(*) FROM T_FICHAS WHERE sel <> 0").toInt(), 0);
  EXPECT_EQ(valor("SELECT count(*) FROM T_GANADERIAS WHERE sel <> 0").toInt(), 0);
  QTableView* grid = v->gridFichas();
  const auto marcas = [&] {
    QString r;
    for (int i = 0; i < grid->model()->rowCount(); ++i)
      r += grid->model()->index(i, 7).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 'X' : '.';
    return r;
  };
  EXPECT_EQ(grid->model()->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(45, 171, 189));
  EXPECT_EQ(grid->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

  int reinicios = 0;
  QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&] { ++reinicios; });
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(marcas(), "X...");
  EXPECT_EQ(grid->currentIndex().row(), 1);
  QTest::keyClick(grid, Qt::Key_Space);  // the second of the group unmarks the first
  EXPECT_EQ(marcas(), ".X..");
  QTest::keyClick(grid, Qt::Key_Enter);  // another group keeps both
  EXPECT_EQ(marcas(), ".XX.");
  EXPECT_EQ(nombres("sel <> 0"), (QStringList{"a2", "b1"}));
  EXPECT_EQ(reinicios, 0);

  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(guion->ultimo(), "Debe indicar una ganadería para pasar los ejemplares");
  QTableView* herds = v->TDBGrid1();
  const auto dobleClic = [&](int fila) {
    herds->setCurrentIndex(herds->model()->index(fila, 0));
    v->TDBGrid1_DblClick();
  };
  dobleClic(1);
  dobleClic(0);
  EXPECT_EQ(valor("SELECT group_concat(SIGLA) FROM T_GANADERIAS WHERE sel <> 0").toString(), "AAA");
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(guion->ultimo(), "Está a punto de pasar 2 ejemplar/es a la  ganadería Ganadería A, ¿Está seguro que "
                             "quiere hacerlo?");
  guion->respuestas.push_back(dlg::Respuesta::No);
  prueba::pulsa(v, "cmdNoMostrar");
  EXPECT_EQ(guion->ultimo(), "¿Está seguro que no quiere volver a ver estos ejemplares? Recuerde que estos "
                             "ejemplares solo estarán activos para genealogía");
  EXPECT_EQ(nombres("sel <> 0"), (QStringList{"a2", "b1"}));

  // Hidden animals stay in the list, and the window stays open.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdNoMostrar");
  EXPECT_EQ(nombres("A_Ganaderias = -7"), (QStringList{"a2", "b1"}));
  EXPECT_EQ(nombres("sel <> 0"), QStringList{});
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_TRUE(v->isVisible());

  // The last groups merged into the hidden animals, marked again: the
  // window closes.
  QPointer<QWidget> ventana(v);
  grid->setCurrentIndex(grid->model()->index(0, 0));
  for (int i = 0; i < 3; ++i) v->CambiaMarcaEjemplar();
  EXPECT_EQ(nombres("sel <> 0"), (QStringList{"a2", "b1"}));
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_EQ(nombres("Nombre <> ''"), (QStringList{"a2", "b1"}));
  EXPECT_EQ(nombres("A_Ganaderias = " + QString::number(propia)), (QStringList{"a2", "b1"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ventana.isNull());
}

// A failure stops the merge at that animal: those before it stay merged, it
// and its duplicates stay as they were, with their marks, and the user is
// told which animal.
TEST_F(Duplicados, FalloAMitadDejaElEjemplarComoEstaba) {
  db::Database& bd = carpeta.bd();
  const qint64 s1 = animal("s1", "ABC", "1", "M", "2019-09-01", ajena);
  const qint64 d1 = animal("d1", "ABC", "1", "M", "2019-09-01", 0);
  const qint64 s2 = animal("s2", "ABC", "2", "M", "2019-09-01", ajena);
  const qint64 d2 = animal("d2", "ABC", "2", "M", "2019-09-01", 0);
  const qint64 hijo = animal("hijo", "ABC", "40", "M", "2022-01-01", propia, d2, -1);
  bd.insert("T_FOTOS", {{"A_FICHAS", d1}, {"ARCHIVO", "d1.jpg"}});
  bd.insert("T_FOTOS", {{"A_FICHAS", d2}, {"ARCHIVO", "d2.jpg"}});
  bd.execute(QString("CREATE TRIGGER bloquea BEFORE DELETE ON T_FICHAS WHEN old.A_Fichas = %1 "
                     "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END")
                 .arg(d2));
  auto* v = revision();
  v->CambiaMarcaEjemplar();  // s1
  v->gridFichas()->setCurrentIndex(v->gridFichas()->model()->index(2, 0));
  v->CambiaMarcaEjemplar();  // s2
  v->TDBGrid1_DblClick();
  guion->respuestas.push_back(dlg::Respuesta::Si);
  prueba::pulsa(v, "cmdPasarEjemplar");
  EXPECT_TRUE(guion->ultimo().startsWith("No se ha podido pasar el ejemplar ABC 020 M 002: ")) << guion->ultimo().toStdString();
  EXPECT_EQ(valor("SELECT group_concat(A_Fichas) FROM T_FICHAS2").toString(), QString::number(d1));
  EXPECT_EQ(valor("SELECT group_concat(A_FICHAS) FROM T_FOTOS ORDER BY 1").toString(),
            QString("%1,%2").arg(s1).arg(d2));
  EXPECT_EQ(valor("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Fichas = ?", {s2}).toInt(), ajena);
  EXPECT_EQ(valor("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = ?", {hijo}).toLongLong(), d2);
  EXPECT_EQ(nombres("sel <> 0"), QStringList{"s2"});
  EXPECT_EQ(v->gridFichas()->model()->rowCount(), 2);  // the unfinished group
}

// Sex and number: each press goes to the next animal of that number after
// the current one, then to the first in list order with a greater number.
TEST_F(Duplicados, BuscaPorSexoYNumero) {
  for (const char* n : {"12", "12", "5", "5", "7", "7"}) animal(QString("m") + n, "ABC", n, "M", "2019-09-01", 0);
  animal("h7a", "ABC", "7", "H", "2019-09-01", 0);
  animal("h7b", "ABC", "7", "H", "2019-09-01", 0);
  auto* v = revision();
  QTableView* grid = v->gridFichas();
  // list order, numbers as written: M 12 12, M 5 5, H 7 7, M 7 7
  auto* sexo = prueba::control(v, "txtBusSexo");
  QTest::keyClicks(sexo, "m");
  EXPECT_EQ(sexo->text(), "M");
  prueba::control(v, "txtBuscaNumero")->setText("7");
  QStringList visitadas;
  for (int i = 0; i < 4; ++i) {
    prueba::pulsa(v, "btnBuscaNumero");
    visitadas << QString::number(grid->currentIndex().row());
  }
  EXPECT_EQ(visitadas, (QStringList{"6", "7", "0", "6"}));
}

}  // namespace
