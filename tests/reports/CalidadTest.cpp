// Offspring quality statistics, the quality reports, the animal picker and
// the offspring report of the tree.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTableView>

#include "ApoyoHojas.h"
#include "ui/frmProgresoHijos.h"
#include "platform/Guardado.h"
#include "reports/Calidad.h"
#include "reports/VentanasCalidad.h"
#include "reports/frmEjemplaresTientaLidia.h"
#include "ui/Apariencia.h"
#include "support/Documentos.h"

namespace prueba {
namespace {

using reports::Pasada;

// One sire with four sons and two daughters, judged so that the two passes differ. The Lidia pass
// takes the sons' lidia and the daughters' tienta records, which exist; the Tienta pass takes the
// opposite pair, which does not. Most expected figures below follow from the rows inserted in
// SetUp, so adding a calf or a grade there changes several tests at once.
class Calidad : public Hojas {
 protected:
  qint32 toro = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, d1 = 0, d2 = 0;
  qint32 bravo = 0, manso = 0, tientaBuena = 0, nota = 0, notaT = 0;
  QStringList abiertos;

  void SetUp() override {
    Hojas::SetUp();
    // Documents are recorded in abiertos instead of being opened, and true reports success to the
    // caller. The lambda keeps a pointer to this fixture, which is why TearDown has to replace it.
    guardado::fijaAbridor([this](const QString& r) {
      abiertos << r;
      return true;
    });
    for (const char* t : {"T_PUNTUACIONES_LIDIA", "T_TIPOS_PUNTUACIONES_LIDIA", "T_PUNTUACIONES_TIENTA",
                          "T_TIPOS_PUNTUACIONES_TIENTA"})
      bd.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    // Lidia: one category with two sub-categories; a value with no male text.
    const qint64 cat = bd.insert("T_CATEGORIAS_LIDIA", {{"Descripcion", "Bravura"}, {"CodCategoriasLidia", "1"}});
    bd.insert("T_SUBCATEGORIAS_LIDIA", {{"A_Categorias_Lidia", cat}, {"Descripcion", "Caballo"}});
    bd.insert("T_SUBCATEGORIAS_LIDIA", {{"A_Categorias_Lidia", cat}, {"Descripcion", "Muleta"}});
    bravo = bd.insert("T_TIPOS_CALIFICACIONES_LIDIA",
                      {{"A_Categorias_Lidia", cat}, {"Descripcion", "Bravo"}, {"DescripcionH", "Brava"}, {"Orden", "1"}});
    manso = bd.insert("T_TIPOS_CALIFICACIONES_LIDIA",
                      {{"A_Categorias_Lidia", cat}, {"Descripcion", ""}, {"DescripcionH", "Mansa"}, {"Orden", "2"}});
    const qint64 catT = bd.insert("T_CATEGORIAS_TIENTA", {{"Descripcion", "Fijeza"}, {"CodCategoriasTienta", "1"}});
    // Mirror case of manso: here DescripcionH is the blank one, and the daughter's row is still
    // expected to read "Bueno".
    tientaBuena = bd.insert("T_TIPOS_CALIFICACIONES_TIENTA",
                            {{"A_Categorias_Tienta", catT}, {"Descripcion", "Bueno"}, {"DescripcionH", ""}, {"Orden", "1"}});
    const qint64 tipo = bd.insert("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "Nobleza"}, {"Orden", "1"}});
    nota = bd.insert("T_PUNTUACIONES_LIDIA",
                     {{"A_Tipos_Puntuaciones_Lidia", tipo}, {"CodPuntuacionLidia", "N4"}, {"Descripcion", "Notable"}});
    // The apostrophe in the name has to reach both the statistics table and the printed page
    // unchanged.
    const qint64 tipoT = bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Son d'ella"}, {"Orden", "1"}});
    notaT = bd.insert("T_PUNTUACIONES_TIENTA",
                      {{"A_Tipos_Puntuaciones_Tienta", tipoT}, {"CodPuntuacionTienta", "S2"}, {"Descripcion", "Alta"}});

    toro = animal("ABC", "1", "M", "2000-03-01", -1, -1, "Caramelo");
    s1 = animal("ABC", "11", "M", "2005-01-01", toro, -1, "Uno");
    s2 = animal("ABC", "12", "M", "2005-01-01", toro, -1, "Dos");
    s3 = animal("ABC", "13", "M", "2005-01-01", toro, -1, "Tres");
    s4 = animal("ABC", "14", "m", "2005-01-01", toro, -1, "Cuatro");  // lower-case sex: still a son
    d1 = animal("ABC", "21", "H", "2005-01-01", toro, -1, "Una");
    d2 = animal("ABC", "22", "H", "2005-01-01", toro, -1, "Otra");
    // s1 alone gets destination 3, and the header is later expected to count one semental.
    bd.execute("UPDATE T_FICHAS SET A_Destinos = 3 WHERE A_Fichas = ?", {s1});
    // Inserts without looking for duplicates or checking that the value exists, which is what lets
    // the odd cases below be built.
    const auto grado = [&](qint32 a, qint64 v) {
      bd.insert("T_CALIFICACIONES_LIDIA", {{"A_Fichas", a}, {"A_Tipos_Calificaciones_Lidia", v}});
    };
    grado(s1, bravo);
    grado(s1, bravo);  // held twice: counted once
    grado(s2, bravo);  // shared by two sons
    grado(s3, manso);
    grado(s2, 999);    // gone from the catalogue
    grado(s3, -1);     // no value chosen
    // s4 therefore counts among the four sons but not among the three graded ones, which keeps the
    // two totals apart in the tests.
    bd.insert("T_NOTAS_LIDIA", {{"A_Fichas", s4}, {"A_Puntuaciones_Lidia", nota}});  // scores only
    bd.insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", d1}, {"A_Tipos_Calificaciones_Tienta", tientaBuena}});
    // Both daughters share one score while d1 alone has a grade, so the daughters' scores give 2
    // of 2 and their grades 1 of 1.
    for (qint32 d : {d1, d2}) bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", d}, {"A_Puntuaciones_Tienta", notaT}});
  }
  // Both hooks outlive the test, so they are cleared first, while the fixture they may refer to
  // still exists.
  void TearDown() override {
    guardado::fijaAbridor({});
    reports::trasCadaPunto({});
    Hojas::TearDown();
  }
  // Joins the columns of a row with bars; a null becomes an empty piece. Rows keep the order of
  // the query, so a caller comparing several of them needs an ORDER BY.
  QStringList filas(const QString& sql) {
    QStringList r;
    const db::Snapshot s = bd.snapshot(sql);
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const QVariant& v : f) c << v.toString();
      r << c.join('|');
    }
    return r;
  }
  // Dumps the seven statistics tables into one string, so that equal dumps before and after an
  // action show it left them alone. The "#" closes each table even when it has no rows.
  QString tablas() {
    QString r;
    for (const char* t : {"T_CALIFICACIONESMACHOS", "T_CALIFICACIONESHEMBRAS", "T_PUNTUACIONESMACHOS",
                          "T_PUNTUACIONESHEMBRAS", "T_ESTCALIFICACION", "T_EJEMPLARCALIDAD", "T_ESTPUNTUACION"})
      r += filas(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(t))).join(';') + "#";
    return r;
  }
};

// The expected grade rows come from multiplying grades by sub-categories. Bravo was entered three
// times (s1 twice, s2 once), which over Caballo and Muleta makes six rows, yet each says 2 because
// two different sons hold it. Mansa gives two rows for s3, the value 999 gives one row without
// category, and -1 gives none: nine in all. The 3 in every row is the number of graded sons, s1 to
// s3.
TEST_F(Calidad, PrimeraPasadaCuentaCadaValor) {
  ASSERT_TRUE(reports::PasadaCalidad(bd, toro, Pasada::Lidia));
  // Sons' grades: one row per collected grade and sub-category.
  EXPECT_EQ(filas("SELECT Apartado, Subapartado, Descripcion, NejemplaresT, NejemplaresP FROM T_ESTCALIFICACION "
                  "WHERE Calificacion = 1 ORDER BY rowid"),
            QStringList({"||||3|1",  // the value gone from the catalogue, by its key (sorts first: no Orden)
                         "Bravura|Caballo|Bravo|3|2", "Bravura|Muleta|Bravo|3|2", "Bravura|Caballo|Bravo|3|2",
                         "Bravura|Muleta|Bravo|3|2", "Bravura|Caballo|Bravo|3|2", "Bravura|Muleta|Bravo|3|2",
                         "Bravura|Caballo|Mansa|3|1", "Bravura|Muleta|Mansa|3|1"})
                .replaceInStrings("||||", "|||"));
  // Later sections are the daughters' grades, the sons' scores and the daughters' scores. A score
  // is shown as its code followed by its description, "N4 Notable".
  EXPECT_EQ(filas("SELECT Sexo, Apartado, Descripcion, NejemplaresT, NejemplaresP FROM T_ESTCALIFICACION "
                  "WHERE Calificacion > 1 ORDER BY Calificacion"),
            QStringList({"H|Fijeza|Bueno|1|1", "M|Nobleza|N4 Notable|1|1", "H|Son d'ella|S2 Alta|2|2"}));
  EXPECT_EQ(filas("SELECT a_fichas FROM T_EJEMPLARCALIDAD"), QStringList({QString::number(toro)}));
  // This total is all four sons, unlike NejemplaresT above, which leaves out the ungraded s4.
  EXPECT_EQ(bd.scalar("SELECT DISTINCT total FROM T_CALIFICACIONESMACHOS").toInt(), 4);

  // The header is read back from the database after the pass, so its judged counts depend on which
  // pass ran last; the next test sees calificadosMachos fall from 3 to 0.
  const reports::CabeceraCalidad c = reports::CargaDatosCalidadEjemplar(bd, toro);
  EXPECT_EQ(c.totalMachos, 4);
  EXPECT_EQ(c.sementales, 1);
  EXPECT_EQ(c.totalHembras, 2);
  EXPECT_EQ(c.calificadosMachos, 3);
  EXPECT_EQ(c.puntuadosHembras, 2);
  EXPECT_EQ(c.ejemplar.codgen, "ABC000M 001");
  EXPECT_TRUE(c.p.nombre.isEmpty() && c.ap.codgen.isEmpty());
}

TEST_F(Calidad, SegundaPasadaReemplazaLaPrimera) {
  ASSERT_TRUE(reports::PasadaCalidad(bd, toro, Pasada::Lidia));
  // The first pass left rows for both sexes, so the zero counts below prove that a new pass clears
  // the old result even when it has nothing to put in its place.
  ASSERT_TRUE(reports::PasadaCalidad(bd, toro, Pasada::Tienta));
  // Sons by tienta, daughters by lidia: none of them has any.
  EXPECT_EQ(bd.scalar("SELECT COUNT(*) FROM T_ESTCALIFICACION").toInt(), 0);
  EXPECT_FALSE(reports::HayCalificaciones(bd));
  EXPECT_FALSE(reports::HayPuntuaciones(bd));
  EXPECT_EQ(reports::CargaDatosCalidadEjemplar(bd, toro).calificadosMachos, 0);
}

TEST_F(Calidad, TituloDeCadaSexo) {
  // The percentage is rounded to two decimals and written with a comma: 5 of 12 is 41.666...,
  // shown as 41,67. With no animals there is no ratio to compute and the title is empty.
  EXPECT_EQ(reports::TituloTipoCalidad("LIDIA", 5, 12, "calificados"),
            "LIDIA   (5 calificados de 12 ejemplares) 41,67%");
  EXPECT_EQ(reports::TituloTipoCalidad("TIENTA", 1, 3, "puntuados"), "TIENTA   (1 puntuados de 3 ejemplares) 33,33%");
  EXPECT_EQ(reports::TituloTipoCalidad("LIDIA", 0, 0, "calificados"), "");
}

TEST_F(Calidad, PasadaCanceladaOFallidaDejaLasTablas) {
  ASSERT_TRUE(reports::PasadaCalidad(bd, toro, Pasada::Lidia));
  const QString antes = tablas();
  // The callback lets the pass go on while its progress is below punto. With 0 the first call
  // already stops it, and with 100 it is stopped at the very end, where the old tables must still
  // be intact. The pass is run for d1 and not toro so that any leftover row would change the dump.
  for (int punto : {0, 50, 75, 100}) {
    EXPECT_FALSE(reports::PasadaCalidad(bd, d1, Pasada::Tienta, [&](int p) { return p < punto; })) << punto;
    EXPECT_EQ(tablas(), antes) << punto;
  }
  // The returned number of writes has to exceed 8, so the check cannot succeed on a pass that
  // hardly wrote anything.
  const int escrituras = compruebaAtomicidad(bd, [&] { reports::PasadaCalidad(bd, d1, Pasada::Tienta); });
  EXPECT_GT(escrituras, 8);
}

TEST_F(Calidad, InformeDeUnEjemplarEnUnPdf) {
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  // A stray PDF in the folder stays and is not joined.
  QDir().mkpath(carpeta.ruta() + "/Informes");
  QFile ajeno(carpeta.ruta() + "/Informes/00001.pdf");
  ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
  ajeno.write("%PDF-1.4 ajeno");
  ajeno.close();
  // With no current sheet, the report has to work from the ids it is handed.
  animals::fijaFichaActual(nullptr);
  // Scores of one type entered out of order are listed by their code.
  const qint64 tipo = bd.scalar("SELECT A_Tipos_Puntuaciones_Lidia FROM T_TIPOS_PUNTUACIONES_LIDIA").toLongLong();
  // The codes must come out as 2, 4, 10, by number; sorted as text, "10" would come first. The
  // loop also gives s1, s2 and s3 a score each, which together with the one s4 already has makes
  // the "4 puntuados de 4" expected below.
  for (const auto& [codigo, hijo] : {std::pair{"10", s1}, std::pair{"2", s2}, std::pair{"4", s3}}) {
    const qint64 n = bd.insert("T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", tipo},
                                                        {"CodPuntuacionLidia", codigo}, {"Descripcion", "Valor"}});
    bd.insert("T_NOTAS_LIDIA", {{"A_Fichas", hijo}, {"A_Puntuaciones_Lidia", n}});
  }
  const std::optional<informe::Documento> d = reports::InformeCalidad({toro});
  ASSERT_TRUE(d);
  const QString ruta = carpeta.ruta() + "/calidad.pdf";
  // The scripted answer for the file name has to be queued before the report is delivered, since
  // that is when it is asked for.
  guion->textos.push_back(ruta);
  const QString impreso = carpeta.ruta() + "/impreso.pdf";
  informe::fijaImpresoraArchivo(impreso);
  EXPECT_EQ(reports::EntregaInformeCalidad(*d, true), ruta);
  EXPECT_EQ(abiertos, QStringList({ruta}));
  EXPECT_TRUE(QFile::exists(ajeno.fileName()));
  EXPECT_TRUE(QFile::exists(impreso));
  // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped to
  // make the list size equal the page count.
  const QStringList paginas = textoPdf(ruta).split('\f', Qt::SkipEmptyParts);
  // Sheet, scores and grades of the first pass; the second has none.
  ASSERT_EQ(paginas.size(), 3);
  EXPECT_TRUE(paginas[0].contains("Informe de Calidad del Ejemplar") && paginas[0].contains("Caramelo"));
  EXPECT_TRUE(paginas[1].contains("Este ejemplar tiene un total de 1 sementales"));
  EXPECT_TRUE(paginas[1].contains("LIDIA (4 puntuados de 4 ejemplares) 100,00%"));
  const qsizetype v2 = paginas[1].indexOf("2 Valor"), v4 = paginas[1].indexOf("4 Valor"),
                  v10 = paginas[1].indexOf("10 Valor");
  // Requiring v2 to be found and the positions to rise also rules out a missing v4 or v10, whose
  // index would be -1.
  EXPECT_TRUE(v2 >= 0 && v2 < v4 && v4 < v10) << paginas[1].toStdString();
  // One numbering over the whole document.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(paginas[i].contains(QStringLiteral("Página %1 de 3").arg(i + 1))) << i;
  EXPECT_TRUE(paginas[1].contains("Son d'ella 2 de 2"));
  EXPECT_TRUE(paginas[2].contains("LIDIA (3 calificados de 4 ejemplares) 75,00%"));
  EXPECT_TRUE(paginas[2].contains("TIENTA (1 calificados de 2 ejemplares) 50,00%"));
  // Six Bravo rows in the table must print as one. "Bravura" does not disturb the count, as it
  // does not contain "Bravo".
  EXPECT_EQ(paginas[2].count("Bravo"), 1);  // repeated rows folded
  EXPECT_FALSE(textoPdf(ruta).contains("ajeno"));
}

TEST_F(Calidad, CancelarTerminaLaEjecucion) {
  const QString antes = tablas();
  // The user answers Yes to the progress window's question at the first checkpoint.
  reports::trasCadaPunto([](int) {
    // The click is handed to the thread that owns qApp, where widgets may be touched, whatever
    // thread the hook is called from.
    QMetaObject::invokeMethod(qApp, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmProgresoHijos*>(w)) p->cmdCancelar_Click();
    });
    // Holds the pass at the checkpoint long enough for a queued click to be handled before the
    // next step.
    QThread::msleep(50);
  });
  guion->respuestas.push_back(dlg::Respuesta::Si);
  informe::fijaImpresoraArchivo(carpeta.ruta() + "/impreso.pdf");
  // Cancelling yields an empty optional, and with two animals requested it must end the whole run
  // and not just the first one.
  EXPECT_FALSE(reports::InformeCalidad({toro, d1}));
  EXPECT_EQ(tablas(), antes);
  EXPECT_TRUE(abiertos.isEmpty());
  EXPECT_FALSE(QFile::exists(carpeta.ruta() + "/impreso.pdf"));
}

TEST_F(Calidad, VisoresConElTituloDelProgramaYFalloContado) {
  ASSERT_TRUE(reports::PasadaCalidad(bd, toro, Pasada::Lidia));
  // The viewers read the tables filled by the pass above, so that pass has to come first. idFicha
  // is set before show because the document is built when the window opens.
  for (const char* nombre : {"frmInfoCalidadGen", "frmInfoCalifHijos", "frmInfoPuntuaHijos", "frmInformeCalidad2"}) {
    auto* v = qobject_cast<VisorInforme*>(forms::crea(nombre));
    ASSERT_TRUE(v) << nombre;
    v->setProperty("idFicha", toro);
    v->show();
    EXPECT_GT(v->documento().cuenta(), 0) << nombre;
    EXPECT_EQ(v->windowTitle(), g::tituloAplicacion) << nombre;
    v->close();
  }
  // The database fails while the document is built: told, the window stays up and empty.
  bd.execute("DROP TABLE T_EJEMPLARCALIDAD");
  auto* v = qobject_cast<VisorInforme*>(forms::crea("frmInformeCalidad2"));
  v->show();
  EXPECT_EQ(v->documento().cuenta(), 0);  // once the layout has stopped
  // ASSERT stops the test here if no message was shown, since back() on an empty list is
  // undefined.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Critico);
  EXPECT_TRUE(v->isVisible());
}

TEST_F(Calidad, SinHijosJuzgadosNoHaceNada) {
  const qint32 solo = animal("ABC", "30", "H", "2001-01-01", -1, -1, "Sola");
  const qint32 hijo = animal("ABC", "31", "M", "2006-01-01", -1, solo, "Hijo");
  // animal() filled PuntuaTemp with "P31"; it is cleared so that the calf holds nothing that might
  // count as a judgement.
  bd.execute("UPDATE T_FICHAS SET PuntuaTemp = NULL WHERE A_Fichas = ?", {hijo});
  EXPECT_FALSE(reports::TieneHijosJuzgados(bd, solo));
  EXPECT_TRUE(reports::TieneHijosJuzgados(bd, toro));
}

// ---- the picker ----

class Selector : public Calidad {
 protected:
  // modo and filtro must be set before show, because opening the window loads the list and writes
  // its marks.
  frmEjemplaresTientaLidia* abre(const QString& modo, const QVariantMap& filtro = {}) {
    auto* w = new frmEjemplaresTientaLidia;
    w->modo = modo;
    w->filtro = filtro;
    w->show();
    return w;
  }
  // Looks at all herds, so a mark left on an animal outside the list shows up too.
  QStringList marcados() {
    return filas("SELECT Nombre FROM T_FICHAS WHERE sel <> 0 ORDER BY Nombre");
  }
  // value() returns a default when the index is out of range, so having no current row gives an
  // empty name instead of a crash.
  QString actual(frmEjemplaresTientaLidia* w) {
    const int f = w->filaActual();
    return w->lista().filas().value(f).value(w->lista().columnas().indice("Nombre")).toString();
  }
};

TEST_F(Selector, AlAbrirMarcaSoloLaLista) {
  const qint32 otra = anadeGanaderia(bd, "XYZ", "Otra");
  const qint32 ajeno = animal("XYZ", "5", "H", "2005-01-01", -1, -1, "Ajena", otra);
  // A mark left over in another herd: opening the picker must clear it as well as mark the two
  // daughters.
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {ajeno});
  auto* w = abre("FichaIndividual", {{"estado", "Todos"}, {"sexo", "H"}});
  EXPECT_EQ(marcados(), QStringList({"Otra", "Una"}));
  EXPECT_EQ(w->lista().recordCount(), 2);
  w->DesmarcaTodos();
  EXPECT_TRUE(marcados().isEmpty());
  w->ponFilaActual(0);
  w->ConmutaActual();
  EXPECT_EQ(marcados().size(), 1);
  // "Sel." is a check box, not text.
  const auto* m = w->gridEjemplares->model();
  const int sel = m->columnCount() - 1;
  EXPECT_EQ(m->headerData(sel, Qt::Horizontal).toString(), "Sel.");
  EXPECT_EQ(m->index(0, sel).data().toString(), "");
  EXPECT_EQ(m->index(0, sel).data(Qt::CheckStateRole), Qt::Checked);
  EXPECT_EQ(m->index(1, sel).data(Qt::CheckStateRole), Qt::Unchecked);
  // The quality run lists only parents with graded offspring.
  auto* q = abre("FichaCalidad", {{"estado", "Todos"}});
  // Opening this second picker replaces the mark set through the first one, which is still open,
  // because both write the same sel column.
  EXPECT_EQ(marcados(), QStringList({"Caramelo"}));
  q->close();
  w->close();
}

// Opening and marking write only the marks that change, and leave them as
// clearing every mark and marking the list did, whatever was stored.
TEST_F(Selector, LasMarcasQuedanComoSiempre) {
  const qint32 otra = anadeGanaderia(bd, "XYZ", "Otra");
  for (int i = 0; i < 6; ++i) {
    animal("ABC", QString::number(50 + i), i % 2 ? "H" : "M", "2005-01-01", -1, -1, QString("P%1").arg(i));
    animal("XYZ", QString::number(50 + i), "H", "2005-01-01", -1, -1, QString("Q%1").arg(i), otra);
  }
  // Spreads six kinds of stored mark over the animals by key: key 8, for instance, leaves
  // remainder 2 and gets -1. Besides plain 0 and 1 there are other numbers, a fraction and a text,
  // all of which differ from 0 and so count as marked.
  const auto siembra = [&] {
    bd.execute("UPDATE T_FICHAS SET sel = CASE A_Fichas % 6 WHEN 0 THEN 0 WHEN 1 THEN 1 WHEN 2 THEN -1 WHEN 3 THEN 2 "
               "WHEN 4 THEN 0.5 ELSE 'x' END");
  };
  // quote() keeps the stored type visible, so a text '1' would not pass for the number 1.
  const auto marcas = [&] { return filas("SELECT A_Fichas, quote(sel) FROM T_FICHAS ORDER BY A_Fichas"); };
  const QString lista = "(SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ? AND Sexo = 'H')";
  // The reference states are made with plain SQL first: clear every mark and mark the current
  // herd's females, then unmark that list. The same seed is sown again before the picker opens, so
  // both routes start from identical data.
  siembra();
  bd.execute("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0");
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN " + lista, {g::idGanaderia});
  const auto abiertas = marcas();
  bd.execute("UPDATE T_FICHAS SET sel = 0 WHERE A_Fichas IN " + lista, {g::idGanaderia});
  const auto desmarcadas = marcas();
  siembra();
  auto* w = abre("FichaIndividual", {{"estado", "Todos"}, {"sexo", "H"}});
  EXPECT_EQ(marcas(), abiertas);
  w->DesmarcaTodos();
  EXPECT_EQ(marcas(), desmarcadas);
  w->MarcaTodos();
  EXPECT_EQ(marcas(), abiertas);
  w->close();
}

TEST_F(Selector, BusquedasLiterales) {
  // The names come in pairs: read as LIKE wildcards, "a_" would also match "AxB" and "50%" would
  // also match "50 Toro". The quote in "O'Neil" would end an SQL string early if it were pasted
  // into a statement.
  for (const char* n : {"AxB", "A_B", "50 Toro", "50% Bravo", "O'Neil", "Otro"}) animal("ABC", "40", "M", "2004-01-01", -1, -1, n);
  auto* w = abre("FichaIndividual");
  const struct {
    const char* texto;
    const char* encontrado;
  } casos[] = {{"a_", "A_B"}, {"50%", "50% Bravo"}, {"o'n", "O'Neil"}, {"Zz", ""}};
  for (const auto& c : casos) {
    // Each search starts from the first row, so a hit shows as a move and a miss as staying on the
    // name kept in antes.
    w->ponFilaActual(0);
    const QString antes = actual(w);
    w->txtNombre->setText(c.texto);
    w->buscaNombre();
    EXPECT_EQ(actual(w), *c.encontrado ? QString(c.encontrado) : antes) << c.texto;
    EXPECT_TRUE(w->txtNombre->text().isEmpty());
  }
  // Sex and number: the next number up when none matches.
  w->txtBusSexo->setText("H");
  w->txtBuscaNumero->setText("21");
  w->buscaSexoNumero();
  EXPECT_EQ(actual(w), "Una");
  w->txtBusSexo->setText("M");
  // The trailing letter is ignored, so "12x" finds number 12, which is Dos.
  w->txtBuscaNumero->setText("12x");
  w->buscaSexoNumero();
  EXPECT_EQ(actual(w), "Dos");
  w->txtBusSexo->setText("M");
  // There is no male 15 and the next number up is 40, which six animals share, so any of their
  // names is accepted.
  w->txtBuscaNumero->setText("15");
  w->buscaSexoNumero();
  EXPECT_TRUE(QStringList({"AxB", "A_B", "50 Toro", "50% Bravo", "O'Neil", "Otro"}).contains(actual(w)));
  w->close();
}

TEST_F(Selector, BusquedasLegiblesEnPantallaPequena) {
  // On an 800x600 screen the picker fits, every search label shows whole and
  // every box keeps a few characters, none over its neighbour.
  ui::SimulaPantalla({800, 600});
  // The simulated size has to be in force while the window is created and shown; it is lifted
  // straight afterwards so that it does not reach other windows.
  auto* w = abre("FichaIndividual");
  ui::SimulaPantalla({});
  EXPECT_LE(w->minimumSizeHint().width(), 800);
  w->showNormal();
  w->resize(800, 560);
  // Lets the layout react to the resize; the widths read below would otherwise be the old ones.
  QApplication::processEvents();
  QList<QWidget*> controles;
  for (auto* l : w->findChildren<QLabel*>())
    if (l->text().startsWith("Buscar")) {
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
      controles << l;
    }
  for (const char* n : {"txtNombre", "txtBusSexo", "txtBuscaNumero", "txtCrotal", "txtBusNumIden"}) {
    auto* c = w->findChild<QLineEdit*>(n);
    EXPECT_GE(c->width(), 36) << n;
    controles << c;
  }
  for (const char* n : {"btnBuscar", "btnBuscarNumero", "btnBuscarCrotal", "btnBusNumIden"}) controles << w->findChild<QPushButton*>(n);
  // Four labels, five boxes and four buttons. The boxes and buttons are added by name, so a wrong
  // count points to the labels.
  ASSERT_EQ(controles.size(), 13);
  for (int i = 0; i < controles.size(); ++i) {
    // Positions are converted to window coordinates, since controls with different parents could
    // not be compared otherwise. Starting j at i + 1 tests each pair once.
    const QRect r(controles[i]->mapTo(w, QPoint()), controles[i]->size());
    EXPECT_LE(r.right(), w->width()) << controles[i]->objectName().toStdString();
    for (int j = i + 1; j < controles.size(); ++j)
      EXPECT_FALSE(r.intersects(QRect(controles[j]->mapTo(w, QPoint()), controles[j]->size())))
          << controles[i]->objectName().toStdString() << " " << controles[j]->objectName().toStdString();
  }
  w->close();
}

TEST_F(Selector, ImprimirPorModo) {
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  // Sheets of the marked animals as one print job.
  const QString impreso = carpeta.ruta() + "/fichas.pdf";
  informe::fijaImpresoraArchivo(impreso);
  auto* w = abre("FichaIndividual", {{"estado", "Todos"}, {"sexo", "H"}});
  w->hojas = "Una";
  w->cmdImprimir_Click();
  // Both marked daughters must be in the one file, while Cuatro, a son left out by the sex filter,
  // must not.
  const QString fichas = textoPdf(impreso);
  EXPECT_TRUE(fichas.contains("Una") && fichas.contains("Otra"));
  EXPECT_FALSE(fichas.contains("Cuatro"));
  w->close();
  // Quality of the marked parents, saved once and not printed.
  QFile::remove(impreso);
  auto* q = abre("FichaCalidad", {{"estado", "Todos"}});
  q->opcionPDF = true;
  const QString ruta = carpeta.ruta() + "/grupo.pdf";
  guion->textos.push_back(ruta);
  q->cmdImprimir_Click();
  EXPECT_EQ(abiertos, QStringList({ruta}));
  // The file of the first print was removed above, so finding none here shows that this run saved
  // its PDF without printing.
  EXPECT_FALSE(QFile::exists(impreso));
  EXPECT_TRUE(textoPdf(ruta).contains("Caramelo"));
  q->close();
  // Records of a group open their window by name.
  auto* l = abre("Lidia");
  // Empties the list of open modals, so that a name found in it afterwards was put there by this
  // click.
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  l->cmdImprimir_Click();
  // Either outcome is accepted: the window opens, or a message containing "disponible" is shown.
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmFichaLidiaVaresco") || guion->ultimo().contains("disponible"));
  l->close();
}

// ---- offspring report ----

TEST_F(Calidad, HijosPorOrdenYFiltro) {
  // Suelta loses her herd on the next line and must drop out of the report: toro then has seven
  // calves but six are listed. Born in 2004, she would otherwise come first by date.
  const qint32 sinGanaderia = animal("ABC", "23", "H", "2004-01-01", toro, -1, "Suelta");
  bd.execute("UPDATE T_FICHAS SET A_Ganaderias = -1 WHERE A_Fichas = ?", {sinGanaderia});
  bd.execute("UPDATE T_FICHAS SET FechaNacimiento = '2006-09-01', Nombre = 'Alfa' WHERE A_Fichas = ?", {s3});
  const struct {
    const char* orden;
    const char* primero;
  } casos[] = {{"Nombre", "Alfa"}, {"Fecha de Nacimiento", "Cuatro"}, {"Cod. Genealógico", "Una"}};
  for (const auto& c : casos) {
    const db::Snapshot h = reports::HijosInforme(bd, toro, {}, c.orden);
    EXPECT_EQ(h.recordCount(), 6) << c.orden;
    EXPECT_EQ(h.filas()[0][h.columnas().indice("Nombre")].toString(), c.primero) << c.orden;
  }
  genealogy::FiltroHijos f;
  f.sexo = genealogy::FiltroHijos::Sexo::Machos;
  // s3, born on 1 September 2006, is the one son that matches 2007, so the range works on the
  // guarismo and not on the calendar year of birth.
  f.guarismoDesde = 2007;
  f.guarismoHasta = 2007;
  const db::Snapshot h = reports::HijosInforme(bd, toro, f, "Nombre");
  ASSERT_EQ(h.recordCount(), 1);
  EXPECT_EQ(h.campo("CODS").toString(), "    ");  // a sire's calf without a dam
  // A dam's calf without a sire shows "--".
  const qint32 vaca = animal("ABC", "50", "H", "2000-01-01", -1, -1, "Vaca");
  animal("ABC", "51", "H", "2006-01-01", -1, vaca, "Cria");
  EXPECT_EQ(reports::HijosInforme(bd, vaca, {}, "Nombre").campo("NomPM").toString(), "--");
}

TEST_F(Calidad, FiltroHijosEscribeEnElInforme) {
  auto* info = new frmInfoHijos;
  auto* f = new frmFiltroHijos;
  // Accepting writes the choices straight into this report's filtro, so the link must be set
  // before the click. Neither window needs to be shown.
  f->infoHijos = info;
  f->opEjemVivos->setChecked(true);
  f->opHembras->setChecked(true);
  f->txtGuarismoIni->setText("2005");
  f->cmdAceptar_Click();
  EXPECT_EQ(info->filtro.guarismoDesde, 0);  // one box alone: no range
  EXPECT_EQ(info->filtro.estado, genealogy::FiltroHijos::Estado::Vivos);
  EXPECT_EQ(info->filtro.sexo, genealogy::FiltroHijos::Sexo::Hembras);
  delete info;
}

}  // namespace
}  // namespace prueba
