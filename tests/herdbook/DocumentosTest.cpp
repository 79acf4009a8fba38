// The herd-book document engine over its profile rows: candidates, marks and
// their limit, hiding, saving a document done, sheets and stamping.
#include "Apoyo.h"
#include "herdbook/Hojas.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The candidates of a document on a fixture with one animal per exclusion:
// only "Si" is offered.
struct CasoCandidatos {
  // Used only to name the failing case in the message; the two functions below know their document
  // by themselves.
  Documento documento;
  // Inserts the animals, after the loop has emptied T_FICHAS, so the cases cannot see each other's
  // animals.
  std::function<void(Documentos&)> prepara;
  // Gives the names offered, filling the work table first when the document has one built from a
  // period.
  std::function<QStringList(Documentos&)> candidatos;
};

TEST_F(Documentos, CandidatosDejanFueraCadaExclusion) {
  const QVector<CasoCandidatos> casos = {
      {Documento::GL2,
       [](Documentos& t) {
         // Born on the last day of the month with a time of day: comparing the text with
         // "2024-03-31" as upper bound would lose it. "OtroMes", born the next day, marks the
         // other side of the border.
         t.animal("Si", "2024-03-31 10:00", "M");
         t.animal("OtroMes", "2024-04-01");
         t.animal("OtraGanaderia", "2024-03-10", "H", {}, t.otra);
         t.animal("ConFecha", "2024-03-10", "H", {{"FechaGL-2", "2024-04-02"}});
         // Its FechaGL-2 is still empty; what excludes it is its row among the animals of a
         // document already saved.
         const qint64 guardado = t.animal("Guardado", "2024-03-10");
         t.bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", 1}, {"a_fichas", guardado}});
         // The GL2 takes H and M only, so both another letter and an empty sex are left out.
         t.animal("SexoA", "2024-03-10", "A");
         t.animal("SinSexo", "2024-03-10", "");
         t.animal("Oculto", "2024-03-10", "H", {{"nomostrarGL2", 1}});
       },
       [](Documentos& t) {
         // T_GL2 has to be filled before it is read; the join recovers the name through the
         // animal's key.
         EXPECT_EQ(RellenaGL2(2024, 3), 1);
         return t.nombres("SELECT f.Nombre FROM T_GL2 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas");
       }},
      {Documento::GL3,
       [](Documentos& t) {
         t.animal("Si", "2020-03-01");
         t.animal("ConFecha", "2020-03-01", "H", {{"FechaGL-3", "2024-01-01"}});
         t.animal("Oculto", "2020-03-01", "H", {{"nomostrarGL3", 1}});
         t.animal("OtraGanaderia", "2020-03-01", "H", {}, t.otra);
         const qint64 guardado = t.animal("Guardado", "2020-03-01");
         t.bd.insert("T_EJEMPLARES_GL3", {{"id_gl3_realizado", 1}, {"a_fichas", guardado}});
         // The Null replaces the number that animal() would otherwise give, since a value in `mas`
         // overrides the default of the same column.
         t.animal("SinNumero", "2020-03-01", "H", {{"Numero", db::nulo()}});
         // An exit date excludes an animal from the GL3, whereas the GL4 below is built from
         // precisely those that left.
         t.animal("DeBaja", "2020-03-01", "H", {{"FechaBaja", "2023-01-01"}});
       },
       [](Documentos&) {
         QStringList r;
         // No period is involved here: the candidates come straight from a query, without filling
         // a table beforehand.
         const db::Snapshot s = CandidatosSel(unionDe(Documento::GL3));
         for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
         return r;
       }},
      {Documento::GL4,
       [](Documentos& t) {
         // The period counts by exit date with both ends included: 1 March enters, and so does 31
         // March at 18:00, while 29 February and 1 April stay out.
         t.animal("Si", "2015-01-01", "H", {{"FechaBaja", "2024-03-01"}});
         t.animal("SiUltimo", "2015-01-01", "H", {{"FechaBaja", "2024-03-31 18:00"}});
         t.animal("DiaAntes", "2015-01-01", "H", {{"FechaBaja", "2024-02-29"}});
         t.animal("DiaDespues", "2015-01-01", "H", {{"FechaBaja", "2024-04-01"}});
         t.animal("OtraGanaderia", "2015-01-01", "H", {{"FechaBaja", "2024-03-05"}}, t.otra);
         t.animal("ConFecha", "2015-01-01", "H", {{"FechaBaja", "2024-03-05"}, {"FechaGL-4", "2024-03-06"}});
         t.animal("Oculto", "2015-01-01", "H", {{"FechaBaja", "2024-03-05"}, {"nomostrarGL4", 1}});
         const qint64 guardado = t.animal("Guardado", "2015-01-01", "H", {{"FechaBaja", "2024-03-05"}});
         t.bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", 1}, {"a_fichas", guardado}});
       },
       [](Documentos& t) {
         EXPECT_EQ(RellenaGL4(QDate(2024, 3, 1), QDate(2024, 3, 31)), 2);
         QStringList r = t.nombres("SELECT Nombre FROM T_GL4 ORDER BY Nombre");
         // Two animals are valid here, one per end of the period. "SiUltimo" is dropped only when
         // the list has exactly two names and it is the second, so the common check against "Si"
         // still fails for a missing or surplus animal.
         if (r.size() == 2 && r[1] == "SiUltimo") r.removeLast();
         return r;
       }},
      {Documento::GL5,
       [](Documentos& t) {
         t.animal("Si", "2020-03-01");
         t.animal("ConFecha", "2020-03-01", "H", {{"FechaGL-5", "2024-01-01"}});
         t.animal("OtraGanaderia", "2020-03-01", "H", {}, t.otra);
         t.animal("DeBaja", "2020-03-01", "H", {{"FechaBaja", "2023-01-01"}});
       },
       [](Documentos&) {
         QStringList r;
         const db::Snapshot s = CandidatosSel(unionDe(Documento::GL5));
         for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
         return r;
       }},
  };
  for (const CasoCandidatos& c : casos) {
    bd.execute("DELETE FROM T_FICHAS");
    c.prepara(*this);
    EXPECT_EQ(c.candidatos(*this), QStringList{"Si"}) << unionDe(c.documento).nombre;
  }
}

TEST_F(Documentos, RellenarEsTodoONada) {
  // A row from an earlier fill, whose key matches no animal. Filling replaces the table's
  // contents, so this row shows whether a failed fill also undid the emptying.
  bd.insert("T_GL2", {{"A_Fichas", 999}, {"Marca", 1}});
  animal("Becerro", "2024-03-05");
  compruebaAtomicidad(bd, [] { RellenaGL2(2024, 3); });
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2 WHERE A_Fichas = 999"), 1);
}

// Marking stops at the limit, one by one and all at once, for every profile
// that has one.
TEST_F(Documentos, LimiteAlMarcar) {
  for (Documento d : {Documento::GL2, Documento::GL3, Documento::GL4}) {
    const Perfil& p = unionDe(d);
    bd.execute("DELETE FROM T_FICHAS");
    bd.execute(QString("DELETE FROM %1").arg(p.tabla));
    QVector<qint64> fichas;
    // Running up to and including the limit creates one animal too many. They share a birth date
    // in March 2024 and an exit on 1 May, so the same set serves the GL2 by birth month and the
    // GL4 by exit date.
    for (int i = 0; i <= p.limite; ++i)
      fichas << animal(QString("A%1").arg(i), "2024-03-05", i % 3 ? "H" : "M", {{"FechaBaja", "2024-05-01"}});
    // Each document prepares its marks differently: the GL2 and GL4 fill a table from a period,
    // the GL3 only starts an empty selection.
    if (d == Documento::GL2) RellenaGL2(2024, 3);
    else if (d == Documento::GL4) RellenaGL4(QDate(2024, 5, 1), QDate(2024, 5, 1));
    else PreparaSeleccion(p);
    for (int i = 0; i < p.limite; ++i) ASSERT_TRUE(CambiaMarca(p, fichas[i]).cambiada) << p.nombre << i;
    // The refused mark reports the limit, changes nothing and returns the count as it stood, not
    // the count it would have reached.
    const ResultadoMarca r = CambiaMarca(p, fichas.last());
    EXPECT_TRUE(r.limite) << p.nombre;
    EXPECT_FALSE(r.cambiada);
    EXPECT_EQ(r.cuenta, p.limite);
    EXPECT_EQ(CuentaMarcados(p), p.limite);
    // Unmarking one makes room again.
    EXPECT_EQ(CambiaMarca(p, fichas[0]).cuenta, p.limite - 1);
    EXPECT_TRUE(CambiaMarca(p, fichas.last()).cambiada);
    // Profiles with Marca::Columna keep a row per candidate with a mark on it, so "mark all" works
    // on the table's rows. With limit + 1 rows it must leave none marked, instead of choosing
    // which ones fit.
    if (p.marca == Marca::Columna) {
      const ResultadoMarca todos = MarcaTodos(p);
      EXPECT_TRUE(todos.limite);
      EXPECT_EQ(CuentaMarcados(p), 0) << "más del límite no deja ninguno marcado";
      // Removing one row brings the list down to exactly the limit, which is still accepted in
      // full.
      bd.execute(QString("DELETE FROM %1 WHERE A_Fichas = ?").arg(p.tabla), {fichas.last()});
      EXPECT_EQ(MarcaTodos(p).cuenta, p.limite);
      DesmarcaTodos(p);
      EXPECT_EQ(CuentaMarcados(p), 0);
    } else {
      // The selection also lives in the animals' own `sel` column, which must agree with the count
      // after a refusal, an unmark and a new mark.
      EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), p.limite);
    }
  }
}

TEST_F(Documentos, OcultarSacaDeLaListaSinDesmarcar) {
  const Perfil& p = unionDe(Documento::GL3);
  const qint64 a = animal("Uno", "2020-01-01"), b = animal("Dos", "2020-01-01");
  animal("Tres", "2020-01-01");
  PreparaSeleccion(p);
  CambiaMarca(p, a);
  CambiaMarca(p, b);
  // Hiding must leave no half-done change: the call after this one still has to find both marked
  // animals to hide.
  compruebaAtomicidad(bd, [&] { OcultaMarcados(p); });
  EXPECT_EQ(OcultaMarcados(p), 2);
  EXPECT_EQ(CuentaMarcados(p), 2) << "the document still lists them";
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE nomostrarGL3 = 1"), 2);
  // Hidden animals leave the candidates although they remain marked, so of the three only "Tres"
  // is offered.
  EXPECT_EQ(CandidatosSel(p).recordCount(), 1);
  // The GL2 list takes its hidden rows out as well.
  const Perfil& gl2 = unionDe(Documento::GL2);
  // The three animals above were born in 2020, so the March 2024 list consists of these two calves
  // alone.
  animal("Becerro", "2024-03-05");
  animal("Becerra", "2024-03-06");
  RellenaGL2(2024, 3);
  MarcaTodos(gl2);
  // Unlike the GL3, whose marks survive hiding, the GL2 deletes the hidden rows from its work
  // table. Filling again gives 0 because nomostrarGL2 stays set on the animals.
  EXPECT_EQ(OcultaMarcados(gl2), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(RellenaGL2(2024, 3), 0);
}

TEST_F(Documentos, GuardarDocumentoHechoConSuClave) {
  const Perfil& gl2 = unionDe(Documento::GL2);
  const qint64 a = animal("Becerro", "2024-03-05"), b = animal("Becerra", "2024-03-06");
  animal("Sin marcar", "2024-03-07");
  RellenaGL2(2024, 3);
  CambiaMarca(gl2, a);
  CambiaMarca(gl2, b);
  // Inserting and deleting key 50 leaves the table empty with its counter at 50. The next key must
  // be 51; one worked out as the highest key plus one would be 1, and the animals' rows would
  // point to a document that does not exist.
  bd.execute("INSERT INTO T_GL2_REALIZADOS (id_gl2_realizados) VALUES (50)");
  bd.execute("DELETE FROM T_GL2_REALIZADOS");  // the counter stays ahead of max()
  DatosDocumento d;
  d.FechaExpedicion = QDate(2024, 4, 2);
  d.mes = 3;
  d.ano = 2024;
  d.Sitio = "Salamanca";
  // The undone attempt must not use up a key either, or the real save below would get 52 instead
  // of 51.
  compruebaAtomicidad(bd, [&] { GuardaGL2(d); });
  const qint64 id = GuardaGL2(d);
  EXPECT_EQ(id, 51);
  EXPECT_EQ(bd.scalar("SELECT fechaGL2 FROM T_GL2_REALIZADOS").toString(), "2024-04-02");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL2 WHERE id_gl2_realizado = ?", {id}), 2);
  // Two of the three calves are now in a saved document, so only "Sin marcar" is left to offer.
  EXPECT_EQ(RellenaGL2(2024, 3), 1) << "lo guardado no vuelve a ofrecerse";

  const Perfil& gl3 = unionDe(Documento::GL3);
  // The selection is prepared before the cow exists; marking goes by the animal's key, so it does
  // not need her to have been there.
  PreparaSeleccion(gl3);
  const qint64 c = animal("Vaca", "2019-01-01");
  CambiaMarca(gl3, c);
  // The GL3 saves `fecha`, the GL2 saved FechaExpedicion. The two differ here, so taking the wrong
  // field would be noticed.
  d.fecha = QDate(2024, 5, 1);
  d.ganadero = "Juan";
  compruebaAtomicidad(bd, [&] { GuardaGL3(d); });
  const qint64 id3 = GuardaGL3(d);
  EXPECT_EQ(bd.scalar("SELECT a_fichas FROM T_EJEMPLARES_GL3 WHERE id_gl3_realizado = ?", {id3}).toLongLong(), c);
  EXPECT_EQ(bd.scalar("SELECT FechaGL3 FROM T_GL3_REALIZADOS").toString(), "2024-05-01");
}

// Closing a stamping document: Yes stamps the listed animals (their done rows
// printed, the date only where empty), No stamps nothing; both empty the work
// table, and a failure keeps everything as it was.
TEST_F(Documentos, CerrarEstampaSoloConSi) {
  struct Caso {
    Documento d;
    const char* columna;
  };
  for (const Caso& c :
       {Caso{Documento::GL2, "FechaGL-2"}, Caso{Documento::GL3, "FechaGL-3"}, Caso{Documento::GL4, "FechaGL-4"}}) {
    const Perfil& p = unionDe(c.d);
    bd.execute("DELETE FROM T_FICHAS");
    // Three roles: "Nuevo" is listed and undated, "Fechado" is listed but already has a date, and
    // "Fuera" is not part of the document.
    const qint64 nuevo = animal("Nuevo", "2024-03-05");
    const qint64 fechado = animal("Fechado", "2024-03-06", "M", {{c.columna, "2020-01-01"}});
    const qint64 fuera = animal("Fuera", "2024-03-07");
    // Both animals get a row in the table of printed ones, so the count of impreso = 1 tells
    // whether the stamp kept to the listed animal.
    bd.insert(p.sello.tablaImpreso, {{"a_fichas", nuevo}});
    bd.insert(p.sello.tablaImpreso, {{"a_fichas", fuera}});
    // Closing empties the work table, so it has to be filled again before each attempt.
    auto llena = [&] {
      bd.execute(QString("DELETE FROM %1").arg(p.tabla));
      // Without a mark column, being in the table is what makes an animal listed; with one, the
      // row also needs its mark set to 1.
      for (qint64 f : {nuevo, fechado})
        if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, f}, {p.columnaMarca, 1}});
        else bd.insert(p.tabla, {{p.columnaFicha, f}});
      // For profiles with a mark column, an unmarked row checks that the stamp goes by the mark
      // and not by mere presence.
      if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, fuera}, {p.columnaMarca, 0}});
    };
    llena();
    CierraDocumento(p, false, QDate(2024, 4, 9));
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), 0);
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM T_FICHAS WHERE \"%1\" = '2024-04-09'").arg(c.columna)), 0);
    llena();
    compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 4, 9)); });
    // The rows have to survive a failed close: three where the unmarked animal has a row too, two
    // where the table holds only the listed ones.
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), p.columnaMarca ? 3 : 2) << "tabla conservada";
    CierraDocumento(p, true, QDate(2024, 4, 9));
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(c.columna), {nuevo}).toString(),
              "2024-04-09");
    // An earlier stamp wins: the date from 2020 is not replaced by that of this document.
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(c.columna), {fechado}).toString(),
              "2020-01-01");
    // One row and not two: "Nuevo" is flagged as printed, "Fuera" keeps its flag unset although it
    // has a row in the same table.
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1 WHERE impreso = 1").arg(p.sello.tablaImpreso)), 1);
    bd.execute(QString("DELETE FROM %1").arg(p.sello.tablaImpreso));
  }
}

TEST(Cabeceras, CajasDeIdentificacion) {
  struct Caso {
    QString numero;
    QString cajas;
  };
  // There are fourteen boxes. Fourteen characters fill them as they are, twelve get two zeros in
  // front, sixteen lose the last two, and an empty number leaves the boxes blank instead of filled
  // with zeros.
  const Caso casos[] = {{"ES1234567890AB", "E S 1 2 3 4 5 6 7 8 9 0 A B"},
                        {"123456789012", "0 0 1 2 3 4 5 6 7 8 9 0 1 2"},
                        {"ES12345678901234", "E S 1 2 3 4 5 6 7 8 9 0 1 2"},
                        {"", "             "}};
  for (const Caso& c : casos) EXPECT_EQ(CajasIdentificacion(c.numero).join(' '), c.cajas) << c.numero.toStdString();
}

TEST(Cabeceras, CapacidadSegunRegla) {
  struct Caso {
    QString tipo;
    Capacidad regla;
    QString texto;
  };
  // The rules differ in letter case and in what they fall back to: the P rules give
  // "Representante" for whatever is not a P, while the R rule gives "Propietario" for whatever is
  // not an R.
  const Caso casos[] = {{"p", Capacidad::PCualquierCaso, "Propietario"},
                        {"", Capacidad::PCualquierCaso, "Representante"},
                        {"p", Capacidad::SoloPMayuscula, "Representante"},
                        {"P", Capacidad::SoloPMayuscula, "Propietario"},
                        {"R", Capacidad::SoloRMayuscula, "Representante"},
                        {"r", Capacidad::SoloRMayuscula, "Propietario"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoCapacidad(c.tipo, c.regla), c.texto) << c.tipo.toStdString();
  // From mid-January the result is the first day of December of the previous year, so both the day
  // and the year have to change.
  EXPECT_EQ(MesAnterior(QDate(2025, 1, 14)), QDate(2024, 12, 1));
}

// Sheets show whole pages of lines, numbered, in Spanish whatever the
// system's language.
TEST_F(Documentos, HojasRellenanPaginasEnEspanol) {
  // A default-constructed QLocale takes the default in force at this moment; it is kept to be
  // restored at the end, because the default is shared by the whole process.
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  DatosDocumento d;
  // Each sheet reads its own date and place fields, so both pairs are given the same values to
  // compare them against the same expectations.
  d.FechaExpedicion = d.fecha = QDate(2015, 3, 5);
  d.mes = 2;
  d.ano = 2015;
  d.Sitio = d.ciudad = "Salamanca";
  d.Propietario = "Propietario";
  // The sizes surround the page of 44 lines: none, one, exactly full and one more.
  for (int n : {0, 1, 44, 45}) {
    bd.execute("DELETE FROM T_GL2");
    bd.execute("DELETE FROM T_GL3");
    // The animals of earlier rounds stay in T_FICHAS; the sheets take their lines from the two
    // work tables, which are emptied on every round.
    for (int i = 0; i < n; ++i) {
      const qint64 f = animal(QString("Bec%1").arg(i), "1990-08-03", "M", {{"NumeroIdentificacion", "123456789012"}});
      bd.insert("T_GL2", {{"A_Fichas", f}, {"Marca", 1}});
      bd.insert("T_GL3", {{"a_fichas", f}});
    }
    const informe::Documento gl2 = crGL2(d, herdbook::LeeGanaderia(g::idGanaderia), LineasGL2());
    const informe::Documento gl3 = crGL3(d, LineasGL3(), n);
    // An empty document still prints one page, and the 45th line opens the second.
    const int paginas = n > 44 ? 2 : 1;
    EXPECT_EQ(gl2.cuenta(), paginas) << n;
    EXPECT_EQ(gl3.cuenta(), paginas) << n;
    const QString t2 = gl2.texto(0), t3 = gl3.texto(0);
    // The line numbers run to 44 even when there are fewer animals, or none, and 45 never appears
    // on the first page.
    EXPECT_TRUE(t2.contains("\n44\n")) << n;
    EXPECT_FALSE(t2.contains("\n45\n"));
    EXPECT_TRUE(t2.contains("Expedido en\nSalamanca\nDía\n05\nMes\nMARZO\nAño\n2015")) << t2.toStdString();
    EXPECT_TRUE(t2.contains("FEBRERO"));
    // The GL3 prints the year with two digits, 15, where the GL2 above prints 2015.
    EXPECT_TRUE(t3.contains("Día\n05\nMes\nMARZO\nAño\n15"));
    // With 45 animals the first page shows 44 and the last one goes to the second page.
    EXPECT_EQ(t2.count("\nBec"), std::min(n, 44)) << "una línea por animal";
    if (n == 1) {
      EXPECT_TRUE(t2.contains("Juan Pérez\nEn calidad de\nRepresentante"));
      EXPECT_TRUE(t2.contains("\n0\n0\n1\n2\n")) << "catorce cajas con ceros delante";
      EXPECT_TRUE(t2.contains("Bec0\n3\n")) << "el día de nacimiento";
      // A birth in August 1990 is printed as 91: the figure follows the cattle year, which by
      // August already counts as the next one.
      EXPECT_TRUE(t3.contains("\n91\n")) << "guarismo de dos cifras";
    }
    if (n == 45) {
      // Numbering continues across pages, so the second ends at 88 even with a single animal on
      // it.
      EXPECT_TRUE(gl2.texto(1).contains("\n88\n"));
    }
  }
  // Leaving the English default in place would affect the tests that run afterwards in the same
  // process.
  QLocale::setDefault(antes);
}


TEST(Cabeceras, CausasDeLaUnionPorClave) {
  struct Caso {
    QVariant clave;
    const char* texto;
    const char* codigo;
  };
  // Several keys can share a text, such as 10 and 15, and different texts can share a code: 5 and
  // 12 both give "2". The code alone therefore does not identify the text. Key 18, key 0 and Null
  // have no union cause.
  const Caso casos[] = {{10, "Muerte por Lidia", "1"},
                        {15, "Muerte por Lidia", "1"},
                        {5, "Muerte por desecho", "2"},
                        {12, "Sacrificio", "2"},
                        {9, "Muerte Natural o accidental", "3"},
                        {4, "Baja por venta", "4"},
                        {17, "Baja por desecho para la reproducción", "5"},
                        {16, "Baja temporal", "6"},
                        {18, nullptr, nullptr},
                        {0, nullptr, nullptr},
                        {db::nulo(), nullptr, nullptr}};
  for (const Caso& c : casos) {
    const CausaUnion u = CausaDeUnion(c.clave);
    // The text must be Null, not merely empty, for a key without a cause; the values are compared
    // only when one is expected.
    EXPECT_EQ(u.texto.isNull(), c.texto == nullptr) << c.clave.toString().toStdString();
    if (c.texto) {
      EXPECT_EQ(u.texto.toString(), QString::fromUtf8(c.texto));
      EXPECT_EQ(u.codigo.toString(), c.codigo);
    }
  }
}

// Each exit gets its own union cause; a key without a row of the causes
// table gives Null, also right after an exit that had one.
TEST_F(Documentos, GL4CausasYGuardado) {
  // Key 16 has a union cause of its own, "Baja temporal", so the Null expected for it can only
  // come from its missing row in the causes table.
  bd.execute("DELETE FROM T_CAUSABAJA WHERE A_CausaBaja = 16");
  // This exit, with a cause, comes just before the one without a row, so a value carried over from
  // the previous animal would show in the second row.
  const qint64 lidia = animal("Lidia", "2015-01-01", "M", {{"FechaBaja", "2024-03-02"}, {"A_CausaBaja", 10}});
  const qint64 sinFila = animal("SinFila", "2015-01-01", "H", {{"FechaBaja", "2024-03-03"}, {"A_CausaBaja", 16}});
  animal("SinCausa", "2015-01-01", "H", {{"FechaBaja", "2024-03-04"}, {"Numero", "7"}});
  compruebaAtomicidad(bd, [] { RellenaGL4(QDate(2024, 3, 1), QDate(2024, 3, 31)); });
  ASSERT_EQ(RellenaGL4(QDate(2024, 3, 1), QDate(2024, 3, 31)), 3);
  // Ordering by rowid gives the order in which the fill inserted the rows, on which the fixed
  // indexes below depend.
  const db::Snapshot t = bd.snapshot("SELECT Nombre, Causa, causaUnion, Numero FROM T_GL4 ORDER BY rowid");
  EXPECT_EQ(t.filas()[0][1].toString(), "Muerte por Lidia");
  EXPECT_EQ(t.filas()[0][2].toString(), "1");
  EXPECT_TRUE(t.filas()[1][1].isNull() && t.filas()[1][2].isNull());
  EXPECT_TRUE(t.filas()[2][1].isNull());
  // The number is stored padded to three digits: 7 becomes 007.
  EXPECT_EQ(t.filas()[2][3].toString(), "007");
  EXPECT_EQ(ListaGL4("M", 0).recordCount(), 1);
  EXPECT_EQ(ListaGL4("H", 0).recordCount(), 2);
  // An empty sex means no filter, so the one male and the two females are listed together.
  EXPECT_EQ(ListaGL4("", 0).recordCount(), 3);
  const Perfil& p = unionDe(Documento::GL4);
  CambiaMarca(p, lidia);
  CambiaMarca(p, sinFila);
  const CuentaSexos sx = MarcadosPorSexo(p);
  EXPECT_EQ(sx.machos, 1);
  EXPECT_EQ(sx.hembras, 1);
  DatosDocumento d;
  d.FechaExpedicion = QDate(2024, 4, 1);
  d.Sitio = "Salamanca";
  compruebaAtomicidad(bd, [&] { GuardaGL4(d); });
  const qint64 id = GuardaGL4(d);
  // The Propietario column receives the capacity text and not a name; the herd holder's name goes
  // to Ganadero.
  EXPECT_EQ(bd.scalar("SELECT Ganadero || '/' || Propietario || '/' || Ciudad || '/' || FechaGL4 FROM "
                      "T_GL4_REALIZADOS WHERE id_gl4_realizados = ?",
                      {id})
                .toString(),
            "Juan Pérez/Representante/Salamanca/2024-04-01");
  // In SQL, joining a Null with || makes the whole result Null. Reading "|" for the second animal
  // therefore shows that the saved copy holds empty texts where T_GL4 had Nulls.
  EXPECT_EQ(nombres("SELECT causa || '|' || causaUnion FROM T_EJEMPLARES_GL4 ORDER BY id_ejemplar_gl4"),
            (QStringList{"Muerte por Lidia|1", "|"}));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4"), 3) << "guardar deja la lista";
  // The two saved animals are no longer offered, which leaves "SinCausa".
  EXPECT_EQ(RellenaGL4(QDate(2024, 3, 1), QDate(2024, 3, 31)), 1);
}

// The GL5 sale: Yes stamps the four fields on the listed animals (the cause
// key found by its code), No nothing; both empty T_GL5.
TEST_F(Documentos, GL5VentaConSuCausa) {
  // Code G is moved from its usual row to a new one with key 44, so a key written into the code
  // instead of looked up would stamp the wrong cause.
  bd.execute("UPDATE T_CAUSABAJA SET codcausabaja = 'X' WHERE codcausabaja = 'G'");
  bd.insert("T_CAUSABAJA", {{"A_CausaBaja", 44}, {"codcausabaja", "G"}, {"Descripcion", "VENTA"}});
  const Perfil& p = unionDe(Documento::GL5);
  const qint64 a = animal("Vendida", "2019-01-01", "H", {{"FechaGL-5", db::nulo()}});
  const qint64 b = animal("Quieta", "2019-01-01");
  auto llena = [&] {
    PreparaSeleccion(p);
    CambiaMarca(p, a);
    // This leftover row must neither stop the close nor survive it.
    bd.insert("T_GL5", {{"a_fichas", 999999}});  // its animal was deleted
  };
  llena();
  CierraDocumento(p, false, QDate(2024, 6, 1));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE FechaBaja IS NOT NULL"), 0);
  llena();
  compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 6, 1)); });
  // After the failed close both rows are still there: the marked animal's and the one without an
  // animal.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 2);
  CierraDocumento(p, true, QDate(2024, 6, 1));
  // The four fields are joined into one text: the GL5 date, the exit date, the cause code G and
  // its key 44. A Null in one of them would make the whole result Null.
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-5\" || FechaBaja || CausaBaja || A_CausaBaja FROM T_FICHAS WHERE A_Fichas = ?",
                      {a})
                .toString(),
            "2024-06-012024-06-01G44");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ? AND FechaBaja IS NULL", {b}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  // The sold animal now has an exit date, which excludes it from the GL5 candidates, so only
  // "Quieta" remains.
  EXPECT_EQ(CandidatosSel(p).recordCount(), 1) << "la vendida sale de la lista";
}

// The GL1: blank rows purged and none written, every cow of the lot exactly
// once across pages of 50, cut by position.
class GL1 : public Documentos {
 public:
  qint32 lote = 0;
  qint64 semental = 0;
  void SetUp() override {
    // The base set-up goes first because it creates the herd whose key the sire and the lot are
    // given.
    Documentos::SetUp();
    semental = animal("Semental", "2010-05-01", "M");
    // The end date is set so that the test can look for it in the header of the first page.
    lote = qint32(bd.insert("T_LOTES", {{"A_Fichas", semental}, {"A_Ganaderias", g::idGanaderia},
                                        {"FechaInicio", "2024-01-10"}, {"fechafinGL1", "2024-06-30"}}));
  }
  QVector<qint64> vacas(int n) {
    QVector<qint64> r;
    for (int i = 0; i < n; ++i) {
      // The zeros and the final x make each name unique as a piece of text, so counting "V001x"
      // cannot also match another cow. Names and keys rise together, so the last cow added has the
      // highest key.
      r << animal(QString("V%1x").arg(i, 3, 10, QChar('0')), "2016-02-01");
      bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", r.last()}});
    }
    return r;
  }
  // The text of every page, laid out as the windows do.
  QStringList paginas() {
    DatosDocumento d;
    d.fecha = QDate(2024, 7, 1);
    // Both snapshots are read once and shared by the pages, so every page is cut from the same
    // rows in the same order.
    const db::Snapshot lineas = LineasGL1(lote), cab = CabeceraLoteGL1(lote);
    QStringList r;
    for (int k = 1; k <= PaginasDe(lineas.recordCount(), 50); ++k) r << crGL1(d, cab, lineas, k).texto(0);
    return r;
  }
};

TEST_F(GL1, CadaVacaUnaVezEnPaginasDeCincuenta) {
  // A second lot holds the old blank row, to show that preparing one lot clears such rows from the
  // others too.
  const qint32 otro = qint32(bd.insert("T_LOTES", {{"A_Fichas", semental}, {"A_Ganaderias", g::idGanaderia}}));
  for (int n : {30, 50, 51, 150, 201}) {
    bd.execute("DELETE FROM T_HEMBRAS_LOTE");
    // The sire is kept because both lots refer to it.
    bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas <> ?", {semental});
    bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", otro}, {"A_Fichas_Vaca", 0}});  // left by older data
    const QVector<qint64> v = vacas(n);
    compruebaAtomicidad(bd, [&] { PreparaLineasGL1(lote); });
    // The result is the number of real cows: the blank row is neither counted nor kept.
    EXPECT_EQ(PreparaLineasGL1(lote), n);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_HEMBRAS_LOTE"), n) << "no se escriben líneas en blanco";
    const QStringList p = paginas();
    EXPECT_EQ(p.size(), (n + 49) / 50) << n;
    const QString todo = p.join('\n');
    for (int i = 0; i < n; ++i) EXPECT_EQ(todo.count(QString("V%1x").arg(i, 3, 10, QChar('0'))), 1) << n << " " << i;
    EXPECT_TRUE(p.first().contains(QString("V%1x").arg(n - 1, 3, 10, QChar('0')))) << "la clave más alta primero";
    // The last page is filled up with numbered empty lines: 30 cows give one page ending at 50,
    // and 201 give five pages ending at 250.
    EXPECT_TRUE(p.last().contains(QString("\n%1\n").arg(p.size() * 50))) << "la última hoja completa";
    EXPECT_TRUE(p.first().contains("30/06/2024")) << "fin de GL1 en cada hoja";
  }
}

TEST_F(GL1, ClavesIgualesEnElCorteYVacaBorrada) {
  // Fifty cows and one repeated row make 51 lines. In descending key order the two rows of the
  // lowest key fall at positions 50 and 51, exactly on either side of the page break.
  const QVector<qint64> v = vacas(50);
  bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", v.first()}});  // the lowest key twice
  bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {v[10]});
  // The row whose animal was deleted is not counted as a cow, although it still takes up a line,
  // as the last check shows.
  EXPECT_EQ(PreparaLineasGL1(lote), 50);
  const QStringList p = paginas();
  ASSERT_EQ(p.size(), 2);
  // One copy on each page: a second page that started from keys below the last one printed would
  // lose the repeated cow, while cutting by position keeps it.
  EXPECT_EQ(p[0].count("V000x"), 1);
  EXPECT_EQ(p[1].count("V000x"), 1);
  EXPECT_EQ(p.join('\n').count("V010x"), 0);
  EXPECT_EQ(LineasGL1(lote).recordCount(), 51) << "la vaca borrada queda como línea vacía";
}

}  // namespace
