// The production report: the work table's set-up, the per-cow computation
// by calendar year and by cattle year, the menu's refusals and the viewer.

#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "ApoyoHojas.h"
#include "core/Actualizaciones.h"
#include "platform/Guardado.h"
#include "reports/Produccion.h"
#include "reports/VentanasProduccion.h"
#include "support/Documentos.h"

namespace prueba {
namespace {

// Checks the production report from its work table to the saved file. SetUp creates three cows,
// two sires and four calves, fills T_INFOPRODUCCION with the cows and marks them; the tests then
// compute by calendar year ("ano") or cattle year ("gmo") and compare a cow's whole row as one
// text made by fila. The computation works on the rows the refill left, so the refill always goes
// first. Other tests go through the menu, the viewer and the list of cows, or read the saved PDF
// and sheet back.
class Produccion : public Hojas {
 protected:
  qint32 destino = 0, toro = 0, sinFecha = 0, vacaA = 0, vacaB = 0, vacaC = 0, cria2010 = 0;

  void SetUp() override {
    // The base goes first: the database and the herd used below are its own.
    Hojas::SetUp();
    destino = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "Vacas Madres"}}));
    toro = animal("ABC", "27", "M", "2003-10-01", -1, -1, "Toro");  // cattle year 2004
    sinFecha = animal("ABC", "8", "M", "", -1, -1, "SinFecha");
    vacaA = vaca("1", "2005-01-01", "Alfa");
    vacaB = vaca("2", "2006-01-01", "Beta");
    vacaC = vaca("3", "", "Gama");
    cria2010 = cria(vacaA, toro, "2010-09-15", "H", "ES0100000412");  // year 2010, cattle year 2011
    cria(vacaA, toro, "2008-03-01", "M", "ES0100000501");               // twins: the first counts
    cria(vacaA, sinFecha, "2008-03-01", "H", "ES0100000502");
    cria(vacaC, sinFecha, "2012-02-02", "H", "");
    // The destination is written in small letters on purpose: it must still match "Vacas Madres"
    // and bring in the three cows.
    ASSERT_EQ(reports::RellenaInfoProduccion(bd, "vacas madres", true, 5, herd, QDate(2012, 12, 1)), 3);
    // After the refill, because the cows to mark are taken from the work table.
    bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION)");
  }
  // The viewer of the GMO report of the menu's "Vacas Madres", shown.
  static frmInformeProduccion* abreVisor(frmMenuProduccion* m) {
    m->txtDestino = "Vacas Madres";
    m->txtGMONacimientoHasta->setText("2012");
    QWidget* v = m->preparaInforme();
    if (v) v->show();
    return static_cast<frmInformeProduccion*>(v);
  }
  // Creates a female and gives her the destination the refill selects by; without it she would not
  // enter the work table.
  qint32 vaca(const QString& n, const QString& nace, const QString& nombre) {
    const qint32 id = animal("ABC", n, "H", nace, -1, -1, nombre);
    bd.execute("UPDATE T_FICHAS SET A_Destinos = ? WHERE A_Fichas = ?", {destino, id});
    return id;
  }
  qint32 cria(qint32 madre, qint32 padre, const QString& nace, const QString& sexo, const QString& ident) {
    // The number is made of the dam's id and the year of birth, so twins share it and are told
    // apart by sex and identification.
    const qint32 id = animal("ABC", "9" + QString::number(madre) + nace.left(4), sexo, nace, padre, madre);
    bd.execute("UPDATE T_FICHAS SET NumeroIdentificacion = ? WHERE A_Fichas = ?",
               {ident.isEmpty() ? db::nulo() : QVariant(ident), id});
    return id;
  }
  // Ano10..Ano6 flags and calf texts, then the sire texts, then the rate.
  QString fila(qint32 v) {
    const db::Snapshot s = bd.snapshot("SELECT * FROM T_INFOPRODUCCION WHERE a_fichas = ?", {v});
    QStringList r;
    // Ano10 is the last year of the window and Ano6 the first: with 2012 as final year they stand
    // for 2012 down to 2008. The sire fields ano5pro to ano1pro follow the same order, so ano5pro
    // belongs with Ano10.
    for (int k = 10; k >= 6; --k)
      r << (s.campo(QStringLiteral("Ano%1").arg(k)).toBool() ? "1" : "0") + s.campo(QStringLiteral("ano%1pro").arg(k)).toString();
    for (int k = 5; k >= 1; --k) r << s.campo(QStringLiteral("ano%1pro").arg(k)).toString();
    r << QString::number(s.campo("media").toDouble());
    return r.join('|');
  }
};

TEST_F(Produccion, CadaVacaPorAnoNaturalYPorGuarismo) {
  // Dumps the whole animals table as text, to compare it before and after the computation.
  const auto tFichas = [&] {
    QStringList r;
    const db::Snapshot s = bd.snapshot("SELECT * FROM T_FICHAS ORDER BY A_Fichas");
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const QVariant& v : f) c << v.toString();
      r << c.join(',');
    }
    return r;
  };
  const QStringList fichasAntes = tFichas();
  reports::CalculaProduccionVacas(bd, 3, "ano", 2012);
  // Third place is 2010 and fifth 2008. Each calf shows its sex and the last four figures of its
  // identification, ES0100000412 giving H-0412. Of the 2008 twins only the first is taken, with
  // its sire. Two calvings in five years make 40.
  EXPECT_EQ(fila(vacaA), "0|0|1H-0412|0|1M-0501|||S - 27/2004||S - 27/2004|40");
  EXPECT_EQ(fila(vacaB), "0|0|0|0|0||||||0");
  // No birth date: the whole window counts; a sire without one has no guarismo.
  EXPECT_EQ(fila(vacaC), "1H-|0|0|0|0|S - 8/|||||20");
  // FechaParto3 goes with Ano8, the 2010 place.
  EXPECT_EQ(bd.scalar("SELECT FechaParto3 FROM T_INFOPRODUCCION WHERE a_fichas = ?", {vacaA}).toString(), "2010-09-15");
  EXPECT_EQ(tFichas(), fichasAntes);  // a report never writes an animal

  // 15 September 2010 is cattle year 2011.
  reports::CalculaProduccionVacas(bd, 3, "gmo", 2012);
  // Only the September calf moves, one place to the left together with its sire; the March one is
  // in 2008 either way and the rate stays at 40.
  EXPECT_EQ(fila(vacaA), "0|1H-0412|0|0|1M-0501||S - 27/2004|||S - 27/2004|40");
  // A calf deleted between two runs leaves no line.
  bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {cria2010});
  reports::CalculaProduccionVacas(bd, 3, "gmo", 2012);
  // The computation runs again over the same rows, so what the earlier run wrote for the deleted
  // calf has to be cleared. One calving of five is left: 20.
  EXPECT_EQ(fila(vacaA), "0|0|0|0|1M-0501|||||S - 27/2004|20");
}

TEST_F(Produccion, FiltroDeLoteMarcaLasCriasDelSemental) {
  // The batch has an owner sire and a start but no end date, and cow A is its only female.
  const qint64 lote = bd.insert("T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", herd}, {"FechaInicio", "2007-01-01"}});
  bd.insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", vacaA}, {"A_Lotes", lote}});
  reports::CalculaProduccionVacas(bd, 3, "ano", 2012);
  // Kept from a run without the filter, to show that a cow outside the batch is computed just the
  // same with it.
  const QString b = fila(vacaB);
  reports::LoteProduccion l;
  l.lote = static_cast<qint32>(lote);
  l.semental = toro;
  reports::CalculaProduccionVacas(bd, 3, "ano", 2012, l);
  // Both calves are by the batch's sire, so both get the asterisks; flags, sires and rate do not
  // change.
  EXPECT_EQ(fila(vacaA), "0|0|1** H-0412|0|1** M-0501|||S - 27/2004||S - 27/2004|40");
  EXPECT_EQ(fila(vacaB), b);
  reports::DatosInformeProduccion d;
  d.lote = l;
  // The computation touches all the cows, but the report's rows are narrowed to those of the
  // batch: cow A alone.
  EXPECT_EQ(reports::FilasProduccion(bd, d).recordCount(), 1);
}

TEST_F(Produccion, PreparacionDeLaTabla) {
  const qint32 otra = anadeGanaderia(bd, "XYZ", "Otra");
  const qint32 ajena = animal("XYZ", "1", "H", "2005-01-01", -1, -1, "Ajena", otra);
  const qint32 macho = animal("ABC", "60", "M", "2005-01-01", -1, -1, "Macho");
  const qint32 ida = vaca("61", "2005-01-01", "Ida");
  const qint32 justa = vaca("62", "2005-01-01", "Justa");
  // The female of another herd and the male of this one get the same destination, so only herd and
  // sex can keep them out.
  for (qint32 id : {ajena, macho}) bd.execute("UPDATE T_FICHAS SET A_Destinos = ? WHERE A_Fichas = ?", {destino, id});
  // Five years back from 1 December 2012 is 1 December 2007. A cow gone the day before is left out
  // and one gone that very day still enters.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2007-11-30' WHERE A_Fichas = ?", {ida});
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2007-12-01' WHERE A_Fichas = ?", {justa});
  const auto filas = [&] { return bd.scalar("SELECT group_concat(a_fichas) FROM (SELECT a_fichas FROM T_INFOPRODUCCION ORDER BY a_fichas)").toString(); };
  // The three cows of SetUp and Justa make four.
  EXPECT_EQ(reports::RellenaInfoProduccion(bd, "VACAS MADRES", false, 5, herd, QDate(2012, 12, 1)), 4);
  EXPECT_TRUE(filas().contains(QString::number(justa)));
  EXPECT_FALSE(filas().contains(QString::number(ida)));
  EXPECT_EQ(bd.scalar("SELECT COUNT(DISTINCT anos) FROM T_INFOPRODUCCION").toInt(), 1);
  // With this flag set, the cows that have a leaving date drop out, Justa too, and three remain.
  // The refill replaces the earlier rows instead of adding to them.
  EXPECT_EQ(reports::RellenaInfoProduccion(bd, "Vacas Madres", true, 5, herd, QDate(2012, 12, 1)), 3);
  bd.insert("T_DESTINOS", {{"Descripcion", "Añojas"}});
  EXPECT_EQ(reports::RellenaInfoProduccion(bd, "ANOJAS", true, 5, herd, QDate(2012, 12, 1)), 0);

  // All or nothing: the refill and the computation.
  EXPECT_GT(compruebaAtomicidad(bd, [&] { reports::RellenaInfoProduccion(bd, "Vacas Madres", false, 5, herd, QDate(2012, 12, 1)); }), 1);
  // Filled and marked afresh, so the second check starts from a known table with rows to compute.
  reports::RellenaInfoProduccion(bd, "Vacas Madres", true, 5, herd, QDate(2012, 12, 1));
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION)");
  EXPECT_GT(compruebaAtomicidad(bd, [&] { reports::CalculaProduccionVacas(bd, 3, "ano", 2012); }), 1);
}

TEST_F(Produccion, ElMenuRehusaSinLoteOSinAno) {
  // Compared after each refusal: a refused report must leave the work table as it was.
  const QString antes = fila(vacaA);
  const struct {
    bool lote;
    const char* gmo;
    const char* mensaje;
  } casos[] = {{true, "2012", "Debe seleccionar un lote (semental) para filtrar el informe"},
               {false, "abc", "Debe especificar un GMO a partir del cual se calcularán los valores anteriores"},
               {false, "", "Debe especificar un GMO a partir del cual se calcularán los valores anteriores"}};
  // The first case has a good year but no batch chosen; the others have no batch filter and a year
  // that is not a number or is empty. Each gets a new menu, so no box keeps the value of the case
  // before.
  for (const auto& c : casos) {
    auto* m = new frmMenuProduccion(nullptr, QDate(2012, 9, 1));
    m->chkFiltroPorSemental->setChecked(c.lote);
    m->txtGMONacimientoHasta->setText(c.gmo);
    EXPECT_EQ(m->preparaInforme(), nullptr);
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    EXPECT_EQ(fila(vacaA), antes);
    delete m;
  }
  // September: the next cattle year; the calendar year in its own box.
  frmMenuProduccion m(nullptr, QDate(2012, 9, 1));
  // From 1 September 2012 the cattle year is already 2013, in line with the calf of 15 September
  // 2010 counted in 2011.
  EXPECT_EQ(m.txtGMONacimientoHasta->text(), "2013");
  EXPECT_EQ(m.txtAnoNacimientoHasta->text(), "2012");
  // The figures at the start of the box are enough; what follows them is ignored.
  EXPECT_EQ(reports::AnoDeCaja("2011abc"), 2011);
}

TEST_F(Produccion, InformeEnPantallaYEnPdf) {
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  auto* m = new frmMenuProduccion(nullptr, QDate(2012, 9, 1));
  frmInformeProduccion* visor = abreVisor(m);
  ASSERT_NE(visor, nullptr);
  const QString ruta = carpeta.ruta() + "/produccion.pdf";
  // The path is queued before the save, which takes it as the user's answer when it asks for the
  // file name.
  guion->textos.push_back(ruta);
  EXPECT_EQ(visor->GuardaPdf(), ruta);
  const QString texto = textoPdf(ruta);
  // GMO 2012 and GMO 2008 are the two ends of the five-year window, so both headings have to be
  // there.
  for (const char* t : {"GMO 2012", "GMO 2008", "Vacas Madres", "Filtros: TODOS los lotes (sementales)", "Alfa",
                        "H-0412", "S - 27/2004"})
    EXPECT_TRUE(texto.contains(t)) << t;
  delete m;
}

TEST_F(Produccion, UnGuardadoFallidoDiceSuMotivo) {
  auto* m = new frmMenuProduccion(nullptr, QDate(2012, 9, 1));
  frmInformeProduccion* visor = abreVisor(m);
  ASSERT_NE(visor, nullptr);
  // A file that cannot be written says why, as every save does: a folder
  // that is not there, one the user may not write.
  guion->textos.push_back(carpeta.ruta() + "/no/existe/informe.pdf");
  EXPECT_EQ(visor->GuardaPdf(), "");
  // The message names the folder that does not exist, not the file.
  EXPECT_EQ(guion->ultimo(), "No existe la carpeta \"" + QDir::toNativeSeparators(carpeta.ruta() + "/no/existe") + "\".");
  const QString cerrada = carpeta.ruta() + "/solo lectura";
  ASSERT_TRUE(QDir().mkpath(cerrada));
  // Read and enter, but not write: the folder can be opened and only creating the file fails.
  QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::ExeOwner);
  // Permission bits do not stop root, so for that user the refusal is set by hand for this folder.
  if (geteuid() == 0) guardado::pruebas::fijaSinPermiso(cerrada);  // the administrator writes anywhere
  guion->textos.push_back(cerrada + "/informe.pdf");
  EXPECT_EQ(visor->GuardaPdf(), "");
  // Undone before the checks, so that the forced refusal does not reach later saves; the folder
  // gets its write permission back too, or its contents could not be removed afterwards.
  guardado::pruebas::fijaSinPermiso({});
  QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(guion->ultimo(), "No se ha podido guardar \"informe.pdf\": no tiene permiso para escribir en la carpeta \"" +
                                 QDir::toNativeSeparators(cerrada) +
                                 "\" o su disco es de solo lectura. Guarde el archivo en otra carpeta.");
  // Hidden files are listed as well, so a temporary file left by the failed save would show.
  EXPECT_TRUE(QDir(cerrada).entryList(QDir::Files | QDir::Hidden).isEmpty());
  delete m;
}

TEST_F(Produccion, ListaDeHembrasMarcaYDesmarca) {
  auto* w = new frmHembrasDisponibles;
  w->show();
  EXPECT_EQ(w->windowTitle(), g::tituloAplicacion);
  QTableView* grid = w->gridSelecEjemplares;
  ASSERT_EQ(grid->model()->rowCount(), 3);
  // The marks are read twice over: as the text in the grid's first column and, with sel, as the
  // count of marked rows in the table. The two must agree after every action.
  const auto marcas = [&] { return columna(grid, 0).join(','); };
  const auto sel = [&] { return bd.scalar("SELECT sum(sel <> 0) FROM T_INFOPRODUCCION").toInt(); };
  pulsa(w, "cmdSelecTodas");
  EXPECT_EQ(sel(), 3);
  EXPECT_EQ(marcas(), "True,True,True");
  // A double-click reverses the mark of that row alone.
  emit grid->doubleClicked(grid->model()->index(1, 0));
  EXPECT_EQ(sel(), 2);
  EXPECT_EQ(marcas(), "True,False,True");
  pulsa(w, "cmdDeselecTodas");
  EXPECT_EQ(sel(), 0);
  EXPECT_EQ(marcas(), "False,False,False");
  delete w;
}

TEST_F(Produccion, FigurasDelSementalEnElPeriodo) {
  const QDate ini(2010, 1, 1), fin(2010, 6, 30);
  const auto f = [](const QDate& d) { return d.toString(Qt::ISODate); };
  const auto lote = [&](const QString& desde, const QVariant& hasta) {
    return bd.insert("T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", herd}, {"FechaInicio", desde}, {"FechaFin", hasta}});
  };
  // Batches l1 and l2 lie within the period, limits included. The one starting a day earlier and
  // the one without an end do not count, so cow B, who is only in those two, is not covered.
  const qint64 l1 = lote(f(ini), f(fin));  // exactly the period: counts
  const qint64 l2 = lote("2010-02-01", "2010-03-01");
  const qint64 fuera = lote("2009-12-31", f(fin));
  const qint64 abierto = lote("2010-02-01", db::nulo());
  const qint32 c1 = vaca("71", "2004-01-01", "C1"), c2 = vaca("72", "2004-01-01", "C2"),
               c3 = vaca("73", "2004-01-01", "C3"), c4 = vaca("74", "2004-01-01", "C4");
  // The limit is 290 days after the end of the period, 16 April 2011. C2 leaves on that day and C3
  // the day before.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = ? WHERE A_Fichas = ?", {f(fin.addDays(290)), c2});
  bd.execute("UPDATE T_FICHAS SET FechaBaja = ? WHERE A_Fichas = ?", {f(fin.addDays(289)), c3});
  const auto enLote = [&](qint64 l, qint32 v, qint32 s) {
    bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", s}});
  };
  enLote(l1, c1, toro);
  enLote(l2, c1, toro);  // twice in the period: once
  enLote(l1, c2, toro);
  enLote(l1, c3, toro);
  // The batch belongs to the first sire but this row names the other one. C4 counts for neither of
  // them, as the zeros further down show.
  enLote(l1, c4, sinFecha);  // another sire named: gone
  enLote(fuera, vacaB, toro);
  enLote(abierto, vacaB, toro);
  // Births count from 290 days after the start of the period to 290 days after its end, both days
  // included.
  cria(c1, toro, f(ini.addDays(290)), "H", "");
  cria(c1, toro, f(ini.addDays(300)), "M", "");
  cria(c1, toro, f(ini.addDays(300)), "H", "");  // twins: two
  cria(c2, toro, f(fin.addDays(290)), "H", "");
  cria(c2, toro, f(fin.addDays(291)), "M", "");  // too late
  const reports::FigurasSemental x = reports::CalculaDatos(bd, toro, ini, fin);
  // C1, who is in two batches but counts once, and C2, still there on the last day. C3 left too
  // early.
  EXPECT_EQ(x.cubiertas, 2);
  // C2 and C3. C2 leaves exactly on the limit and so appears both here and among the covered ones.
  EXPECT_EQ(x.bajas, 2);
  // Three calves of C1, with the twins counted separately, and one of C2; her calf of day 291 is
  // out.
  EXPECT_EQ(x.hijos, 4);
  // This sire has calves, but born in 2008 and 2012, far from the period.
  const reports::FigurasSemental nada = reports::CalculaDatos(bd, sinFecha, ini, fin);
  EXPECT_EQ(nada.cubiertas + nada.bajas + nada.hijos, 0);
  const struct {
    int h, v;
    const char* t;
  } casos[] = {{2, 3, "66,67"}, {1, 200, ",50"}, {3, 3, "100,00"}};
  // Calves over cows as a percentage with two decimals and a comma: 2 of 3 gives 66,67. Below one
  // the zero before the comma is not written, so 1 of 200 gives ",50".
  for (const auto& c : casos) EXPECT_EQ(reports::PorcentajeMedio(c.h, c.v), c.t);

  // The sire index: figures and totals computed once, the same when shown,
  // saved and saved again.
  if (!hayPrograma("pdftotext")) return;
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, selgen = 1 WHERE A_Fichas IN (?, ?)", {toro, c1, c2});
  // These cows were created after SetUp filled the work table, so they have to be added by hand.
  bd.execute("INSERT INTO T_INFOPRODUCCION (a_fichas, anos) VALUES (?, 5), (?, 5)", {c1, c2});
  auto* w = new frmInformeGuarismoProduccion;
  w->opciones.modo = "vacasvacias";  // other capitals: sire index
  w->opciones.guarismoIni = "2005";
  w->opciones.fechaIni = ini;
  w->opciones.fechaFin = fin;
  w->opciones.destino = "VACAS MADRES";
  w->show();
  QStringList textos;
  // Two saves after one showing. If the totals were added up on each drawing, the second text
  // would differ from the first.
  for (int i = 0; i < 2; ++i) {
    const QString ruta = carpeta.ruta() + QStringLiteral("/indice%1.pdf").arg(i);
    guion->textos.push_back(ruta);
    w->guardaPdf();
    textos << textoPdf(ruta);
  }
  EXPECT_EQ(textos[0], textos[1]);
  // Four calves over two covered cows give the 200,00%.
  for (const char* t : {"Informe Indice de Sementales", "Destino VACAS MADRES", "Vacas Cubiertas: 2",
                        "Productos Nacidos: 4", "Porcentaje Medio: 200,00%", "Nº de Hijos:4",
                        "Nº de Vacas enlotadas:4", "Indice Medio de cubrición: 200,00%"})
    EXPECT_TRUE(textos[0].contains(t)) << t;
  delete w;
}

// The rows of an exported sheet, each its cells joined by "|" (types in brackets for dates).
QStringList filasHoja(const QString& xlsx) {
  const QMap<QString, CeldaLeida> c = leeHoja(xlsx);
  QStringList r;
  for (int f = 1; f < 200; ++f) {
    QStringList celdas;
    for (char col = 'A'; col <= 'Z'; ++col) {
      const auto it = c.find(QString(QChar(col)) + QString::number(f));
      celdas << (it == c.end() ? QString() : it->tipo == "d" ? "[d]" + it->valor : it->valor);
    }
    while (!celdas.isEmpty() && celdas.last().isEmpty()) celdas.removeLast();
    r << celdas.join('|');
  }
  while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r;
}

TEST_F(Produccion, ExcelDeUnInformeAgrupadoTraeCadaSementalConSusCifras) {
  // Gives the report two groups: cows A and B under the first sire, C under the other.
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas IN (?, ?)", {toro, vacaA, vacaB});
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = ?", {sinFecha, vacaC});
  reports::OpcionesGuarismo o;
  o.guarismoIni = "2005";
  o.destino = "Vacas Madres";
  o.fechaIni = QDate(2010, 1, 1);
  o.fechaFin = QDate(2010, 6, 30);
  const informe::Documento d = reports::DocumentoGuarismoProduccion(bd, o);
  const QString ruta = carpeta.ruta() + "/indice.xlsx";
  // An empty text means the sheet was written; otherwise it holds the reason, which the failed
  // assertion prints.
  ASSERT_EQ(hoja::escribe(ruta, {d.tablaExcel()}), "");
  const QStringList filas = filasHoja(ruta);
  // Both sires in order, each heading with his cows under it and his figures after them; then the totals.
  const QStringList esperadas = {"Padre|Cod. Gen.|Nombre|Tasa %", "Semental: ABC04M27  Toro", "Alfa", "Beta",
                                 "Vacas Cubiertas: 0", "Porcentaje Medio: 0.00 %", "Semental: ABC", "Gama",
                                 "Vacas Cubiertas: 0", "Nº de Hijos:0", "Nº de Vacas de baja:0"};
  int k = 0;
  // Walks the sheet once and moves to the next expected text only when a row contains the current
  // one. Rows in between are allowed, but the order is not free: cows listed before their sire's
  // heading would leave k short. This test creates no batches, so the covered cows are 0 and the
  // percentage must come out as 0.00.
  for (const QString& f : filas)
    if (k < esperadas.size() && f.contains(esperadas[k])) ++k;
  // On failure value(k) is the first text not found in its turn.
  EXPECT_EQ(k, esperadas.size()) << "falta " << esperadas.value(k).toStdString() << "\n"
                                 << filas.join('\n').toStdString();
  EXPECT_FALSE(filas.join('\n').contains("V.Enlotadas"));

  // The production report's calving dates are date cells.
  reports::DatosInformeProduccion dp;
  dp.tipoInforme = "ano";
  // The same final year is passed to the computation below, as the report's headings are made from
  // this one and its cells from the computed rows.
  dp.anoFinal = 2010;
  dp.ganaderia = herd;
  ASSERT_NO_THROW(reports::CalculaProduccionVacas(bd, 5, "ano", 2010));
  const informe::Documento p = reports::DocumentoProduccion(bd, dp);
  ASSERT_EQ(hoja::escribe(ruta, {p.tablaExcel()}), "");
  const QStringList prod = filasHoja(ruta);
  ASSERT_FALSE(prod.isEmpty());
  // Calf, calving date and sire stand in three adjacent columns for each year.
  EXPECT_TRUE(prod[0].contains("Cría 2010|F.Parto 2010|Padre 2010")) << prod[0].toStdString();
  // The cell right after the calf has the date type, not a text that looks like a date.
  EXPECT_TRUE(prod.join('\n').contains("H-0412|[d]")) << prod.join('\n').toStdString();
  // By cattle year the column of calving dates has the same title, not the year's "GMO 2010".
  dp.tipoInforme = "gmo";
  // Only the headings matter here: by cattle year the September calf belongs to 2011 and falls
  // outside a window ending in 2010.
  ASSERT_NO_THROW(reports::CalculaProduccionVacas(bd, 5, "gmo", 2010));
  ASSERT_EQ(hoja::escribe(ruta, {reports::DocumentoProduccion(bd, dp).tablaExcel()}), "");
  const QStringList gmo = filasHoja(ruta);
  ASSERT_FALSE(gmo.isEmpty());
  EXPECT_TRUE(gmo[0].contains("Cría 2010|F.Parto 2010|Padre 2010")) << gmo[0].toStdString();
}

TEST_F(Produccion, ActualizacionAnadeLasFechas) {
  // Takes the five columns away so that the update has something to add.
  for (int i = 1; i <= 5; ++i) bd.execute(QStringLiteral("ALTER TABLE T_INFOPRODUCCION DROP COLUMN FechaParto%1").arg(i));
  core::AnadeCamposFechaParto(bd);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(bd.existeColumna("T_INFOPRODUCCION", QStringLiteral("FechaParto%1").arg(i)));
  core::AnadeCamposFechaParto(bd);  // a second run changes nothing
}

}  // namespace
}  // namespace prueba
