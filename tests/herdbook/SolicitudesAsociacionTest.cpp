// The union's requests SOL3 and SOL4 and the association's GL2, GL3 and GL4
// over their profile rows: filters, candidates, cuts, sheets and stamps.
#include "Apoyo.h"
#include "herdbook/Hojas.h"

using namespace prueba;
using namespace herdbook;

namespace {

// Shorthand for the association's row of the profile table, as unionDe gives the union's. The
// tests read table, column and limit names from it, so one body serves several documents.
const Perfil& asociacion(Documento d) { return perfil(Variante::Asociacion, d); }

// The names come out in the snapshot's own row order, so a test that compares them unsorted also
// checks the list's ORDER BY. The column is a parameter because the sheet's rows call it "nombre"
// and the lists "Nombre".
QStringList nombresDe(const db::Snapshot& s, const char* campo = "Nombre") {
  QStringList r;
  for (const auto& f : s.filas()) r << f[s.columnas().indice(campo)].toString();
  return r;
}

// The SOL4 filter over one herd: cattle years (born in July counts for the
// next year), sex, state, bad years refused, a reversed range empty.
TEST_F(Documentos, FiltroSol4) {
  // These two births sit on either side of the July boundary: July 2001 moves up to 2002 and June
  // 2002 stays there. A filter on the plain calendar year would lose the first one from the 2002
  // to 2002 case.
  animal("M2002", "2001-07-15", "M");   // cattle year 2002
  animal("M2002b", "2002-06-15", "M");  // 2002 too
  animal("M2003", "2003-01-01", "M");
  animal("H2002", "2002-03-01", "H");
  animal("MBaja", "2002-03-01", "M", {{"FechaBaja", "2020-01-01"}});
  // The null overrides the empty date given as second argument. With no birth date there is no
  // cattle year, so no range can hold this animal and only the case without a range lists it.
  animal("SinFecha", "", "M", {{"FechaNacimiento", db::nulo()}});
  // It fits the year, sex and state of several cases but belongs to the other herd, so no expected
  // list names it.
  animal("Otra", "2002-03-01", "M", {}, otra);
  using E = FiltroSol4::Estado;
  struct Caso {
    FiltroSol4 f;
    QStringList nombres;
  };
  // The filter's fields are first year, last year, sex and state, and an empty sex takes both. In
  // the first case M2003 is out because January 2003 is cattle year 2003, MBaja because it has
  // left, and SinFecha because it has no year.
  const Caso casos[] = {
      {{"1900", "2002", "M", E::Altas}, {"M2002", "M2002b"}},
      {{"2002", "2002", "", E::Todos}, {"H2002", "M2002", "M2002b", "MBaja"}},
      {{"2003", "2003", "M", E::Todos}, {"M2003"}},
      {{"", "2002", "M", E::Altas}, {"M2002", "M2002b", "M2003", "SinFecha"}},  // one box empty: no range
      {{"1900", "2100", "M", E::Bajas}, {"MBaja"}},
      {{"2003", "2002", "", E::Todos}, {}},  // first year after the last
  };
  for (const Caso& c : casos) {
    // The check looks at the form of the years and not at their order: the reversed range and the
    // half-empty one pass it too, and it is the list that decides what they mean.
    EXPECT_TRUE(GuarismosValidos(c.f));
    QStringList r = nombresDe(ListaSol4(c.f));
    // Only membership matters here, so both sides are alphabetical. The list's real order has its
    // own test below.
    r.sort();
    EXPECT_EQ(r, c.nombres) << c.f.desde.toStdString() << "-" << c.f.hasta.toStdString() << c.f.sexo.toStdString();
  }
  // Too short, letters among the digits, too long, and SQL punctuation: a year must have exactly
  // four digits. Only the first box is varied.
  for (const char* malo : {"02", "2oo2", "20021", "'; --"})
    EXPECT_FALSE(GuarismosValidos({malo, "2002", "", E::Todos})) << malo;
  // Empty boxes are valid because they stand for no range.
  EXPECT_TRUE(GuarismosValidos({"", "", "", E::Todos}));
}

// SOL4 list order (sex, number value, birth date), its marks on sel and the
// document of the herd's marked animals, many pages, month in small letters.
TEST_F(Documentos, Sol4MarcasYDocumento) {
  // The numbers are stored as text. Compared as text "10" would come before "2"; the expected
  // order, with Dos before Diez, needs their numeric value.
  const qint64 diez = animal("Diez", "2010-01-01", "H", {{"Numero", "10"}});
  animal("Dos", "2010-01-01", "H", {{"Numero", "2"}});
  animal("SinNumero", "2010-01-01", "H", {{"Numero", db::nulo()}});
  animal("DosViejo", "2009-01-01", "H", {{"Numero", "2"}});
  animal("Macho", "2010-01-01", "M", {{"Numero", "1"}});
  const qint64 ajena = animal("Ajena", "2010-01-01", "H", {}, otra);
  const FiltroSol4 todos{"", "", "", FiltroSol4::Estado::Todos};
  // Females come first, so Macho is last in spite of his number 1. Among the females the null
  // number leads, then the two with number 2 by birth date, 2009 before 2010, and then 10.
  EXPECT_EQ(nombresDe(ListaSol4(todos)), (QStringList{"SinNumero", "DosViejo", "Dos", "Diez", "Macho"}));
  const Perfil& p = unionDe(Documento::SOL4);
  // The mark is put on the other herd's animal so that clearing only the current herd would fail
  // the next check.
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {ajena});
  DesmarcaTodos(p);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel <> 0"), 0) << "todas las ganaderías";
  CambiaMarca(p, diez);
  EXPECT_EQ(nombres("SELECT Nombre FROM T_FICHAS WHERE sel <> 0"), QStringList{"Diez"});
  // This marks what the filter lists, here the four females. Diez was already marked and must stay
  // so, which means that marking a list does not toggle.
  MarcaListaSol4({"", "", "H", FiltroSol4::Estado::Todos});
  // Marked once more, now to show that the sheet's lines leave out another herd's animal even when
  // its sel is set.
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {ajena});
  EXPECT_EQ(nombresDe(LineasSol4(), "nombre"), (QStringList{"SinNumero", "DosViejo", "Dos", "Diez"}));
  // Every marked animal over as many pages as it takes, none padded.
  for (int i = 0; i < 81; ++i) animal(QString("Z%1").arg(i), "2011-01-01", "M", {{"sel", 1}});
  DatosDocumento d;
  d.fecha = QDate(2024, 3, 5);
  d.tipo = "Propietario";
  const informe::Documento doc = crSol4(d, LineasSol4());
  // Four marked females and 81 males make 85 lines, which take three pages.
  ASSERT_EQ(doc.cuenta(), 3);
  QString todo;
  for (int i = 0; i < doc.cuenta(); ++i) todo += doc.texto(i) + "\n";
  EXPECT_EQ(todo.count("\nZ"), 81);
  EXPECT_FALSE(todo.contains("Ajena"));
  // The printed line numbers run on from page to page and stop at the last animal, 85. A padded
  // last page would also show 86.
  EXPECT_TRUE(doc.texto(2).contains("\n85\n") && !doc.texto(2).contains("\n86\n")) << "sin líneas en blanco";
  // This sheet writes the day with two digits, the month in small letters and the year in full,
  // unlike the SOL3 sheet, which prints "MARZO" and "24".
  EXPECT_TRUE(doc.texto(0).contains("Día\n05\nMes\nmarzo\nAño\n2024")) << doc.texto(0).toStdString();
}

// The SOL3 sheet pads its pages of 22 in memory; T_GL5 holds only animals.
TEST_F(Documentos, Sol3PaginasDeVeintidos) {
  const Perfil& p = unionDe(Documento::SOL3);
  // No animals still give one blank page, 22 fill it exactly, and 23 are the first count to need a
  // second page.
  for (int n : {0, 22, 23}) {
    bd.execute("DELETE FROM T_FICHAS");
    // The selection is prepared before any mark is made. Each turn expects exactly n rows in
    // T_GL5, so nothing of the previous turn may be left in it.
    PreparaSeleccion(p);
    for (int i = 0; i < n; ++i) CambiaMarca(p, animal(QString("A%1").arg(i), "2019-08-01"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), n);
    DatosDocumento d;
    d.fecha = QDate(2024, 3, 5);
    const informe::Documento doc = crSOL3(d, LineasSOL3());
    EXPECT_EQ(doc.cuenta(), n > 22 ? 2 : 1) << n;
    // The last page is filled up to its last number: 22 on one page and 44 on two, even when the
    // second holds a single animal.
    EXPECT_TRUE(doc.texto(doc.cuenta() - 1).contains(QString("\n%1\n").arg(doc.cuenta() * 22))) << n;
    // A birth in August 2019 belongs to cattle year 2020, printed by its last three digits as 020.
    // With no animals there is nothing to look for.
    if (n) { EXPECT_TRUE(doc.texto(0).contains("\n020\n")) << "guarismo de tres cifras"; }
    EXPECT_TRUE(doc.texto(0).contains("MARZO\nAño\n24"));
  }
  // Closing without the stamp still empties the work table, but writes neither a document date nor
  // a leaving date on the animals.
  CierraDocumento(p, false, {});
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-5\" IS NOT NULL OR FechaBaja IS NOT NULL"), 0);
}

// The association's candidates: one fixture animal per exclusion.
TEST_F(Documentos, CandidatosDeLaAsociacion) {
  // The fixture is passed to prepara so that the table's lambdas need no capture. The result of
  // rellena is the number of candidates, compared with 3 in every case.
  struct Caso {
    Documento d;
    std::function<void(Documentos&)> prepara;
    std::function<int()> rellena;
    const char* tabla;
  };
  // Each case builds three animals that must be offered, with names starting with "Si", and around
  // them animals that each break one rule.
  const Caso casos[] = {
      {Documento::GL2,
       [](Documentos& t) {
         t.animal("Si", "2024-03-31", "A", {{"FechaBaja", "2024-05-01"}});  // any sex, gone or not
         t.animal("SiGuardado", "2024-03-10");  // the union's GL2 done does not count here
         // The highest key is that of the animal inserted just before, so this line must directly
         // follow it.
         t.bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", 1}, {"a_fichas", t.cuenta("SELECT max(A_Fichas) FROM T_FICHAS")}});
         t.animal("OtroMes", "2024-04-01");
         t.animal("ConFecha", "2024-03-10", "H", {{"FechaGL-2", "2024-04-02"}});
         t.animal("Oculto", "2024-03-10", "H", {{"nomostrarGL2A", 1}});
         t.animal("SiOcultoUnion", "2024-03-10", "H", {{"nomostrarGL2", 1}});  // the union's flag: still offered
         t.animal("OtraGanaderia", "2024-03-10", "H", {}, t.otra);
       },
       [] { return RellenaGL2(asociacion(Documento::GL2), 2024, 3); }, "T_GL2"},
      {Documento::GL4,
       [](Documentos& t) {
         // The first day of the period counts as inside it; "Antes", one day earlier, does not.
         t.animal("Si", "2015-01-01", "H", {{"FechaBaja", "2023-01-01"}});
         // The hour matters: compared as plain text, "2024-12-31 18:00" sorts after "2024-12-31"
         // and the last day would be lost.
         t.animal("SiUltimo", "2015-01-01", "H", {{"FechaBaja", "2024-12-31 18:00"}});
         const qint64 g = t.animal("SiGuardado", "2015-01-01", "H", {{"FechaBaja", "2023-05-01"}});
         t.bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", 1}, {"a_fichas", g}});
         t.animal("Antes", "2015-01-01", "H", {{"FechaBaja", "2022-12-31"}});
         t.animal("ConFecha", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}, {"FechaGL-4", "2023-03-06"}});
         t.animal("Oculto", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}, {"nomostrarGL4", 1}});
         t.animal("OtraGanaderia", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}}, t.otra);
       },
       [] { return RellenaGL4(asociacion(Documento::GL4), QDate(2023, 1, 1), QDate(2024, 12, 31)); }, "T_GL4"},
  };
  for (const Caso& c : casos) {
    bd.execute("DELETE FROM T_FICHAS");
    c.prepara(*this);
    // The count and the names work together: three rows, all of them starting with "Si", mean that
    // no good candidate is missing and no excluded one got in.
    EXPECT_EQ(c.rellena(), 3) << asociacion(c.d).nombre;
    QStringList r = nombres(QString("SELECT f.Nombre FROM %1 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas").arg(c.tabla));
    for (const QString& n : r) EXPECT_TRUE(n.startsWith("Si")) << n.toStdString();
  }
  // The GL3 shares the union's rules with no limit.
  bd.execute("DELETE FROM T_FICHAS");
  const Perfil& gl3 = asociacion(Documento::GL3);
  PreparaSeleccion(gl3);
  // Each mark must report a change. The assertion stops at the first refusal, which tells where a
  // limit would have appeared.
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(CambiaMarca(gl3, animal(QString("V%1").arg(i), "2019-01-01")).cambiada);
  EXPECT_EQ(CuentaMarcados(gl3), 60);
  EXPECT_EQ(LineasGL3().recordCount(), 60);
}

// The cause texts without the union's codes.
TEST_F(Documentos, CausasDelGL4DeLaAsociacion) {
  // The reason is given by its key and must reach the work table as text, while the union's column
  // stays null.
  animal("Desecho", "2015-01-01", "H", {{"FechaBaja", "2023-02-01"}, {"A_CausaBaja", 7}});
  animal("SinCausa", "2015-01-01", "H", {{"FechaBaja", "2023-02-02"}});
  RellenaGL4(asociacion(Documento::GL4), QDate(2023, 1, 1), QDate(2023, 12, 31));
  // Nulls are turned into the word NULO so that the comparison can tell them from an empty text.
  // An animal without a cause must keep a null and not an empty string.
  EXPECT_EQ(nombres("SELECT ifnull(Causa, 'NULO') || '|' || ifnull(causaUnion, 'NULO') FROM T_GL4 ORDER BY rowid"),
            (QStringList{QString::fromUtf8("Baja por desecho para la reproducción|NULO"), "NULO|NULO"}));
}

// Marking has no limit; printing cuts to the sheet's lines in table order.
TEST_F(Documentos, AsociacionCortaAlImprimir) {
  struct Caso {
    Documento d;
    int marcadas;
  };
  for (const Caso& c : {Caso{Documento::GL2, 23}, Caso{Documento::GL2, 20}, Caso{Documento::GL4, 50}}) {
    const Perfil& p = asociacion(c.d);
    bd.execute("DELETE FROM T_FICHAS");
    QVector<qint64> f;
    // Two-digit names make name order equal to insertion order. The birth falls in the GL2's month
    // and the leaving date in the GL4's period, so the same animals serve both documents.
    for (int i = 0; i < c.marcadas; ++i)
      f << animal(QString("A%1").arg(i, 2, 10, QChar('0')), "2024-03-05", "H", {{"FechaBaja", "2024-05-01"}});
    if (c.d == Documento::GL2) RellenaGL2(p, 2024, 3);
    else RellenaGL4(p, QDate(2024, 1, 1), QDate(2024, 12, 31));
    const ResultadoMarca r = MarcaTodos(p);
    EXPECT_FALSE(r.limite);
    EXPECT_EQ(CuentaMarcados(p), c.marcadas);
    // The result says whether anything was cut. Having exactly as many marks as the limit is not a
    // cut.
    EXPECT_EQ(RecortaMarcas(p), c.marcadas > p.limite) << p.nombre << c.marcadas;
    EXPECT_EQ(CuentaMarcados(p), std::min(c.marcadas, p.limite));
    const QStringList quedan = nombres(QString("SELECT f.Nombre FROM %1 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas "
                                               "WHERE w.Marca <> 0 ORDER BY w.rowid")
                                           .arg(p.tabla));
    // The marks kept are the first ones in row order, so the last name is the limit minus one:
    // with 23 marked and a limit of 20 it would be A19.
    EXPECT_EQ(quedan.last(), QString("A%1").arg(std::min(c.marcadas, p.limite) - 1, 2, 10, QChar('0')));
  }
}

// Yes overwrites the document date on the marked animals, in one
// transaction; a failure keeps the animals and the work table.
TEST_F(Documentos, SelloDeLaAsociacionSobrescribe) {
  for (Documento d : {Documento::GL2, Documento::GL3, Documento::GL4}) {
    const Perfil& p = asociacion(d);
    bd.execute("DELETE FROM T_FICHAS");
    // The column already holds an older date, so a stamp that only filled empty dates would fail
    // below.
    const qint64 a = animal("Marcado", "2024-03-05", "H", {{p.sello.columna, "2020-01-01"}});
    const qint64 b = animal("Libre", "2024-03-06");
    // With a mark column the work table also holds unmarked rows, so the second animal goes in
    // with 0. Without one, being in the table is the mark, and the second animal must stay out.
    if (p.columnaMarca) {
      bd.insert(p.tabla, {{p.columnaFicha, a}, {p.columnaMarca, 1}});
      bd.insert(p.tabla, {{p.columnaFicha, b}, {p.columnaMarca, 0}});
    } else {
      bd.insert(p.tabla, {{p.columnaFicha, a}});
    }
    // Counted before the failed closings, because the number depends on the document: two rows
    // with a mark column, one without.
    const int filas = cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla));
    compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 4, 9)); });
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), filas) << "tabla conservada";
    // Only this closing goes through. It stamps the marked animal, leaves the other one null and
    // empties the whole table, unmarked rows included.
    CierraDocumento(p, true, QDate(2024, 4, 9));
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(p.sello.columna), {a}).toString(),
              "2024-04-09")
        << p.nombre;
    EXPECT_TRUE(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(p.sello.columna), {b}).isNull());
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), 0);
  }
}

// An animal another task left with sel appears in the GL4 list and goes on
// the sheet only when marked.
TEST_F(Documentos, Gl4ConSelSoloSiSeMarca) {
  const Perfil& p = asociacion(Documento::GL4);
  const qint64 a = animal("ConSel", "2015-01-01", "H", {{"FechaBaja", "2023-02-01"}, {"sel", 1}});
  animal("Otro", "2015-01-01", "H", {{"FechaBaja", "2023-02-02"}});
  RellenaGL4(p, QDate(2023, 1, 1), QDate(2023, 12, 31));
  EXPECT_EQ(nombresDe(ListaGL4("", 0)), (QStringList{"ConSel", "Otro"}));
  // The GL4 takes its marks from the work table and not from sel, so the sheet has no lines yet
  // although the list shows both animals.
  EXPECT_EQ(LineasGL4(p).recordCount(), 0);
  CambiaMarca(p, a);
  EXPECT_EQ(nombresDe(LineasGL4(p)), QStringList{"ConSel"});
  DatosDocumento d;
  d.FechaExpedicion = QDate(2024, 3, 5);
  // The profile goes with the lines because the sheet's length depends on the variant. One animal
  // is printed on a single page padded to 49 numbered lines.
  const informe::Documento doc = crGL4(d, LineasGL4(p), &p);
  EXPECT_EQ(doc.cuenta(), 1);
  EXPECT_TRUE(doc.texto(0).contains("\n49\n") && !doc.texto(0).contains("\n50\n")) << "49 líneas";
}

}  // namespace
