// The regional register books: the order and filters of a sheet, the Madrid
// line numbers, the running census and the balance sheet lines.
#include "Apoyo.h"
#include "register/LibrosRegionales.h"

using namespace prueba;
using namespace registro;

namespace {

// Fixture whose helpers turn what the numbering and balance routines stored into short texts, so
// one comparison covers both figures of an entry. The configuration row is left to the tests,
// because several of them depend on its absence.
class Libros : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();

  // A declared entry with its guide number and reproducer flag.
  qint64 apunte(qint32 ficha, qint32 finca, const QDate& fecha, const QString& ab, const QString& causa = "VENTA",
                bool reproductor = true, const QVariant& guia = db::nulo()) {
    // The declared flag is set in a second step, because an entry made by anadeApunte alone counts
    // as undeclared and the declared listings and balances skip it.
    const qint64 id = anadeApunte(bd, ficha, finca, fecha, ab, causa);
    bd.execute("UPDATE T_REGISTRO SET Declarado = 1, Reproductor = ?, NumeroGuia = ? WHERE A_Registro = ?",
               {reproductor, guia, id});
    return id;
  }
  // "line/sheet" of an entry, "-" for Null.
  QString linea(qint64 id) {
    const db::Snapshot r =
        bd.snapshot("SELECT numero_madrid, Hoja, AltaBaja FROM T_REGISTRO WHERE A_Registro = ?", {id});
    auto t = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
    // Null and 0 mean different things here: "2/0" is a line on sheet 0, while "-/12" is an entry
    // that lost its line but kept its sheet.
    return t(r.campo(0)) + "/" + t(r.campo(1));
  }
  // Males first, then females. A "-" shows that no run has reached the entry, which a 0 would
  // hide.
  QString balance(qint64 id) {
    const db::Snapshot r = bd.snapshot("SELECT BalanceM, BalanceH FROM T_REGISTRO WHERE A_Registro = ?", {id});
    auto t = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
    return "(" + t(r.campo(0)) + "," + t(r.campo(1)) + ")";
  }
  QStringList lineasAux(const Orden& o) {
    QStringList r;
    db::Snapshot s = DameLineasBalance(o);
    for (const auto& f : s.filas()) {
      QStringList c;
      // Columns are read by position, so a change in the column order of DameLineasBalance breaks
      // these texts. As printed: sheet, date, sense, cause, guide, males and females of the line,
      // male and female exits where they are kept apart, and the two running totals.
      for (int i : {9, 0, 1, 2, 3, 4, 5, 10, 11, 6, 7}) c << (f[i].isNull() ? QString("-") : f[i].toString());
      r << c.join(' ');
    }
    return r;
  }
  // Walks the cursor from the start, so it works wherever the snapshot was standing. A null gives
  // an empty string, which is how the missing exits of the Madrid lines show up.
  QStringList columna(db::Snapshot s, const QString& campo) {
    QStringList r;
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo(campo).toString();
    return r;
  }
};

// PreparaOrden turns the options on screen into a filter, a from-date and a sort key, or into
// nothing when the date cannot be used. No data is needed, so the table covers the region rules
// directly.
TEST_F(Libros, PreparaOrdenSegunLasOpciones) {
  using C = ClaveOrden;
  using F = EjemplaresLibro;
  struct Caso {
    const char* nombre;
    EleccionOrden e;
    std::optional<Orden> esperado;
  };
  // The date is passed as the masked text of the field: the untouched mask "__/__/____" means no
  // from-date, whereas a half-filled one is an error.
  auto el = [](Region r, bool balance, bool ocho, F f, const char* fecha, bool hoja = false, bool extremadura = false) {
    return EleccionOrden{r, balance, ocho, f, QString::fromLatin1(fecha), hoja, extremadura};
  };
  const QDate marzo(2012, 3, 5);
  // The Madrid balance drops the filter and the date without looking at them: 31/02/2012 is
  // accepted there, yet gives no order for Andalucía. With the Extremadura flag set, the filter,
  // the date and the eight-digit option give way to identification order. The Portugal case shows
  // that a balance of another region keeps its filters.
  const Caso casos[] = {
      {"al abrir", el(Region::MadridAnterior, false, false, F::Todos, "__/__/____"),
       Orden{F::Todos, {}, C::FechaGuiaIdentificacion}},
      {"andalucia vivos desde 05/03/2012", el(Region::Andalucia, false, false, F::Vivos, "05/03/2012"),
       Orden{F::Vivos, marzo, C::FechaGuiaIdentificacion}},
      {"ocho digitos y muertos", el(Region::Murcia, false, true, F::Muertos, "__/__/____"),
       Orden{F::Muertos, {}, C::FechaGuiaOchoDigitos}},
      {"filtros ocultos siguen valiendo", el(Region::Portugal, true, false, F::Vivos, "05/03/2012"),
       Orden{F::Vivos, marzo, C::FechaGuiaIdentificacion}},
      {"balance madrid por hoja", el(Region::Madrid, true, true, F::Vivos, "05/03/2012", true),
       Orden{F::Todos, {}, C::BalanceHojaFecha}},
      {"balance madrid por fecha", el(Region::Madrid, true, false, F::Todos, "31/02/2012", false),
       Orden{F::Todos, {}, C::BalanceFechaHoja}},
      {"actualizacion madrid", el(Region::Madrid, false, false, F::Muertos, "__/__/____", true),
       Orden{F::Muertos, {}, C::FechaGuiaIdentificacion}},
      {"extremadura por identificacion", el(Region::Extremadura, false, true, F::Vivos, "05/03/2012", false, true),
       Orden{F::Todos, {}, C::IdentificacionFecha}},
      {"fecha imposible", el(Region::Andalucia, false, false, F::Todos, "31/02/2012"), std::nullopt},
      {"fecha a medias", el(Region::Andalucia, false, false, F::Todos, "05/03/____"), std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(PreparaOrden(c.e), c.esperado) << c.nombre;
  EXPECT_EQ(DameOrdenBalanceAndalucia(true).clave, C::BalanceAndaluciaOcho);
}

// The filter and order reach the rows: dead animals and earlier dates out,
// ties by guide number (none first), then identification or its last 8.
TEST_F(Libros, ElLibroSeListaConFiltroYOrden) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  // The identifications sort differently by whole text and by last eight characters: ES0000000009
  // comes first as a whole, but its ending 00000009 comes after 00000001.
  const qint32 a = anadeFicha(bd, "ES0000000009"), b = anadeFicha(bd, "ES9900000001"), m = anadeFicha(bd, "ES1");
  // Dead or alive is read from the animal's card, not from its entries, so this one value moves
  // the entry of m from one filter to the other.
  bd.execute("UPDATE T_FICHAS SET A_CausaBaja = 3 WHERE A_Fichas = ?", {m});
  apunte(a, f, QDate(2012, 3, 4), "ALTA");
  apunte(a, f, QDate(2012, 3, 5), "ALTA", "COMPRA", true, "G2");
  apunte(b, f, QDate(2012, 3, 5), "ALTA", "COMPRA", true, "G2");
  apunte(b, f, QDate(2012, 3, 5), "BAJA");
  apunte(m, f, QDate(2012, 3, 6), "BAJA");
  // The from-date is inclusive: the entry of 4 March drops out and those of 5 March stay. The BAJA
  // without guide goes first, then the two G2 entries tie and the whole identification puts a
  // before b.
  Orden o = *PreparaOrden({Region::Andalucia, false, false, EjemplaresLibro::Vivos, "05/03/2012"});
  EXPECT_EQ(columna(DameApuntesDeclarados(f, Seleccion::Todos, o), "NumeroIdentificacion"),
            QStringList({"ES9900000001", "ES0000000009", "ES9900000001"}));
  // Same rows, but the G2 tie is now settled by the last eight characters, so b comes before a.
  o.clave = ClaveOrden::FechaGuiaOchoDigitos;
  EXPECT_EQ(columna(DameApuntesDeclarados(f, Seleccion::Todos, o), "NumeroIdentificacion"),
            QStringList({"ES9900000001", "ES9900000001", "ES0000000009"}));
  o = {EjemplaresLibro::Muertos, {}, ClaveOrden::IdentificacionFecha};
  EXPECT_EQ(columna(DameApuntesDeclarados(f, Seleccion::Todos, o), "FechaAltaBaja"), QStringList({"2012-03-06"}));
}

TEST_F(Libros, ReparaLaNumeracionMadrid) {
  const qint32 f = anadeExplotacion(bd, "ES1"), otra = anadeExplotacion(bd, "ES2");
  // The configured sheet is the last one used: numbering starts on sheet 5, and a missing row
  // counts as 0.
  anadeConf(bd, f, 4);
  // 23 altas of different animals over 23 days.
  QVector<qint64> altas;
  // Twenty-three altas are enough to cross two sheet limits at ten lines per sheet.
  for (int i = 1; i <= 23; ++i) altas << anadeApunte(bd, anadeFicha(bd, QString("A%1").arg(i)), f, dia(i, 2), "ALTA");
  // Same day: alta and baja pair; an animal that came back; two altas and one baja.
  const qint32 x = anadeFicha(bd, "X"), y = anadeFicha(bd, "Y"), z = anadeFicha(bd, "Z"), w = anadeFicha(bd, "W");
  const qint64 xa = anadeApunte(bd, x, f, dia(1, 3), "alta"), xb = anadeApunte(bd, x, f, dia(1, 3), "BAJA");
  const qint64 ya1 = anadeApunte(bd, y, f, dia(2, 3), "ALTA"), yb1 = anadeApunte(bd, y, f, dia(3, 3), "BAJA");
  const qint64 ya2 = anadeApunte(bd, y, f, dia(4, 3), "ALTA"), yb2 = anadeApunte(bd, y, f, dia(5, 3), "BAJA");
  const qint64 za1 = anadeApunte(bd, z, f, dia(6, 3), "ALTA"), za2 = anadeApunte(bd, z, f, dia(7, 3), "ALTA");
  const qint64 zb = anadeApunte(bd, z, f, dia(8, 3), "BAJA");
  // An exit before any alta of its animal keeps no line and its old sheet.
  const qint64 wb = anadeApunte(bd, w, f, dia(1, 1), "BAJA", "VENTA", 99);
  bd.execute("UPDATE T_REGISTRO SET Hoja = 12 WHERE A_Registro = ?", {wb});
  const qint64 ajena = anadeApunte(bd, x, otra, dia(1, 3), "ALTA", "COMPRA", 7);

  ASSERT_TRUE(ReparaNumeracionMadrid(f));
  const QStringList esperado{"1/5", "10/5", "11/6", "20/6", "21/7", "23/7"};
  EXPECT_EQ(QStringList({linea(altas[0]), linea(altas[9]), linea(altas[10]), linea(altas[19]), linea(altas[20]),
                         linea(altas[22])}),
            esperado);
  struct Caso {
    const char* nombre;
    qint64 id;
    const char* linea;
  };
  // An alta opens a line and a baja takes the line of its animal's latest earlier alta. Hence y
  // uses 25 for its first stay and 26 for its second, and the exit of z joins 28, not 27. The exit
  // without a previous alta loses its 99 but keeps sheet 12.
  const Caso casos[] = {{"alta y baja del mismo dia", xa, "24/7"}, {"su baja", xb, "24/7"},
                        {"primera estancia", ya1, "25/7"},        {"primera baja", yb1, "25/7"},
                        {"vuelta", ya2, "26/7"},                  {"segunda baja", yb2, "26/7"},
                        {"primera de dos altas", za1, "27/7"},    {"segunda alta", za2, "28/7"},
                        {"baja compartida", zb, "28/7"},          {"baja sin alta previa", wb, "-/12"},
                        {"otra explotacion", ajena, "7/-"}};
  for (const Caso& c : casos) EXPECT_EQ(linea(c.id), QString::fromLatin1(c.linea)) << c.nombre;
  // The entry was stored as "alta"; the repair also writes the sense back in capitals.
  EXPECT_EQ(bd.scalar("SELECT AltaBaja FROM T_REGISTRO WHERE A_Registro = ?", {xa}).toString(), "ALTA");

  // Again on unchanged data: nothing to write, the same numbers.
  db::pruebas::fallaEscritura(0);
  ASSERT_TRUE(ReparaNumeracionMadrid(f));
  // No writes at all means the repair compares the stored numbers with the new ones and leaves
  // equal entries alone.
  EXPECT_EQ(db::pruebas::escriturasContadas(), 0);
  EXPECT_EQ(linea(zb), "28/7");
}

TEST_F(Libros, ReparacionSinConfiguracionYAltaSinFecha) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  const qint32 a = anadeFicha(bd, "A");
  const qint64 sinFecha = anadeApunte(bd, a, f, QDate(), "ALTA");
  const qint64 alta = anadeApunte(bd, a, f, dia(1), "ALTA"), baja = anadeApunte(bd, a, f, dia(2), "BAJA");
  ASSERT_TRUE(ReparaNumeracionMadrid(f));
  EXPECT_EQ(QStringList({linea(sinFecha), linea(alta), linea(baja)}), QStringList({"1/0", "2/0", "2/0"}));
  EXPECT_TRUE(TieneLineasMadrid(f));
  // A farm with no entries has no Madrid lines.
  EXPECT_FALSE(TieneLineasMadrid(anadeExplotacion(bd, "ES2")));
}

TEST_F(Libros, ReparacionFallidaDejaLaExplotacionComoEstaba) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  anadeConf(bd, f, 1);
  for (int i = 1; i <= 4; ++i) anadeApunte(bd, anadeFicha(bd, QString("A%1").arg(i)), f, dia(i), "ALTA");
  const int n = compruebaAtomicidad(bd, [&] { ReparaNumeracionMadrid(f); });
  // Four altas without numbers make four writes, one per entry.
  EXPECT_EQ(n, 4);
  FalloEscritura fallo(2);
  // A failure on the second write comes back as false instead of an exception, so callers have to
  // check the result.
  EXPECT_FALSE(ReparaNumeracionMadrid(f));
  EXPECT_EQ(guion->llamadas.back().titulo, "");
}

TEST_F(Libros, CensoDeCastillaLaMancha) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  anadeConf(bd, f, 0);
  bd.execute("UPDATE T_REGISTROCONF SET BIMReprod = 10, BIHReprod = 20");
  const qint32 m = anadeFicha(bd, "M", "M"), h = anadeFicha(bd, "H", "H"), h2 = anadeFicha(bd, "H2", "h");
  const qint64 e1 = apunte(m, f, dia(1), "ALTA"), e2 = apunte(h, f, dia(2), "BAJA"), e3 = apunte(h2, f, dia(3), "alta");
  // Belongs to the non-reproducers' book, so the reproducers' run passes over it and its figures
  // stay null.
  const qint64 otro = apunte(h, f, dia(4), "ALTA", "COMPRA", false);
  // From the opening 10 males and 20 females: a male in gives 11,20, a female out 11,19 and a
  // female in 11,20. Sex "h" and sense "alta" count the same as in capitals.
  RecalculaBalances(f, Censo::ReproductoresCastillaMancha, Orden{});
  EXPECT_EQ(QStringList({balance(e1), balance(e2), balance(e3), balance(otro)}),
            QStringList({"(11,20)", "(11,19)", "(11,20)", "(-,-)"}));
  // Empty opening figures of the other book start from 0; an empty
  // direction counts as an exit.
  bd.execute("UPDATE T_REGISTRO SET AltaBaja = NULL WHERE A_Registro = ?", {otro});
  RecalculaBalances(f, Censo::NoReproductoresCastillaMancha, Orden{});
  // One female exit from an opening of 0,0 gives -1: running figures are not held at zero.
  EXPECT_EQ(balance(otro), "(0,-1)");
}

TEST_F(Libros, CensoDeLosDemasLibros) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  anadeConf(bd, f, 0);
  // Two sets of opening figures: 5 and 7 serve the book of both sexes, and 3 serves the males'
  // book. Different values show which one a run started from.
  bd.execute("UPDATE T_REGISTROCONF SET BalanceInicialM = 5, BalanceInicialH = 7, BalanceInicialMachos = 3");
  const qint32 m = anadeFicha(bd, "M", "M"), h = anadeFicha(bd, "H", "H"), muerta = anadeFicha(bd, "D", "H");
  const qint32 sinSexo = anadeFicha(bd, "S", "");
  bd.execute("UPDATE T_FICHAS SET A_CausaBaja = 1 WHERE A_Fichas = ?", {muerta});
  const qint64 e1 = apunte(m, f, dia(1), "ALTA"), e2 = apunte(muerta, f, dia(2), "ALTA");
  const qint64 e3 = apunte(h, f, dia(3), "ALTA"), e4 = apunte(sinSexo, f, dia(4), "ALTA");
  const qint64 e5 = apunte(9999, f, dia(5), "ALTA");  // no card
  // Whatever is not a male adds to the females, including the animal with no sex and the entry
  // with no card. From 5,7 the male gives 6,7 and the other four raise the females from 8 to 11.
  RecalculaBalances(f, Censo::Todos, Orden{});
  EXPECT_EQ(QStringList({balance(e1), balance(e2), balance(e3), balance(e4), balance(e5)}),
            QStringList({"(6,7)", "(6,8)", "(6,9)", "(6,10)", "(6,11)"}));
  // "Vivos": the dead animal's entry keeps the earlier figures.
  bd.execute("UPDATE T_REGISTROCONF SET BalanceInicialM = 0, BalanceInicialH = 0");
  RecalculaBalances(f, Censo::Todos, Orden{EjemplaresLibro::Vivos, {}, ClaveOrden::FechaGuiaIdentificacion});
  // Counting restarts at 0,0 and e2 is skipped. The entry without card still counts among the
  // living: e4 brings the females to 2 and e5 to 3.
  EXPECT_EQ(QStringList({balance(e1), balance(e2), balance(e3), balance(e5)}),
            QStringList({"(1,0)", "(6,8)", "(1,1)", "(1,3)"}));
  // Castilla y León males: only the males' figure moves.
  RecalculaBalances(f, Censo::Machos, Orden{});
  // The males start from their own opening 3, so e1 gets 4 while its female figure stays at 0. The
  // other two entries keep the figures of the previous run.
  EXPECT_EQ(QStringList({balance(e1), balance(e3), balance(e4)}), QStringList({"(4,0)", "(1,1)", "(1,2)"}));
  // Without configuration row every figure starts from 0.
  bd.execute("DELETE FROM T_REGISTROCONF");
  RecalculaBalances(f, Censo::HembrasNoReproductoras, Orden{});
  // The entries are all flagged as reproducers at this point, so this run has nothing to count and
  // e1 keeps 4,0.
  EXPECT_EQ(balance(e1), "(4,0)");
  bd.execute("UPDATE T_REGISTRO SET Reproductor = 0");
  RecalculaBalances(f, Censo::HembrasNoReproductoras, Orden{});
  // With the flag removed the females count up from 0, and e2 and e3 become 1 and 2. Their male
  // figures, 6 and 1, are leftovers of earlier runs that this book does not touch.
  EXPECT_EQ(QStringList({balance(e2), balance(e3)}), QStringList({"(6,1)", "(1,2)"}));
}

// A balance line gathers the declared entries of one sheet and date, and its running totals follow
// the order of the lines. The same data therefore give different totals by sheet and by date.
TEST_F(Libros, BalanceDeMadridEnSusDosOrdenes) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  auto conHoja = [&](qint64 id, const QVariant& hoja) {
    bd.execute("UPDATE T_REGISTRO SET Hoja = ? WHERE A_Registro = ?", {hoja, id});
  };
  for (int i = 0; i < 3; ++i) conHoja(apunte(anadeFicha(bd, "M", "M"), f, QDate(2012, 1, 10), "ALTA"), 5);
  conHoja(apunte(anadeFicha(bd, "H", "H"), f, QDate(2012, 1, 10), "ALTA"), 5);
  conHoja(apunte(anadeFicha(bd, "M", "M"), f, QDate(2012, 1, 20), "BAJA"), 5);
  conHoja(apunte(anadeFicha(bd, "H", "H"), f, QDate(2011, 12, 1), "ALTA"), 6);
  conHoja(apunte(anadeFicha(bd, "H", "H"), f, QDate(2012, 2, 1), "BAJA"), db::nulo());
  // Would make four males in on sheet 5 that day; being undeclared, it stays out and the line
  // shows 3.
  const qint64 noDeclarado = anadeApunte(bd, anadeFicha(bd, "M", "M"), f, QDate(2012, 1, 10), "ALTA");
  conHoja(noDeclarado, 5);

  const Orden porHoja{EjemplaresLibro::Todos, {}, ClaveOrden::BalanceHojaFecha};
  GeneraBalanceMadrid(f, porHoja);
  // By sheet, with the entry without sheet first: 0,-1, then three males and a female in give 3,0,
  // a male out 2,0, and sheet 6 ends at 2,1 although its date is the earliest.
  EXPECT_EQ(lineasAux(porHoja), QStringList({"- 2012-02-01 - - - 0 0 0 -1 0 -1", "5 2012-01-10 - - - 3 1 0 0 3 0",
                                             "5 2012-01-20 - - - 0 0 -1 0 2 0", "6 2011-12-01 - - - 0 1 0 0 2 1"}));
  const Orden porFecha{EjemplaresLibro::Todos, {}, ClaveOrden::BalanceFechaHoja};
  GeneraBalanceMadrid(f, porFecha);
  // By date the totals run 0,1, then 3,2, then 2,2, and end at the same 2,1. There are four lines
  // again, not eight: a new balance replaces the one before.
  EXPECT_EQ(lineasAux(porFecha), QStringList({"6 2011-12-01 - - - 0 1 0 0 0 1", "5 2012-01-10 - - - 3 1 0 0 3 2",
                                              "5 2012-01-20 - - - 0 0 -1 0 2 2", "- 2012-02-01 - - - 0 0 0 -1 2 1"}));
}

TEST_F(Libros, BalanceDeAndalucia) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  anadeConf(bd, f, 0);
  bd.execute("UPDATE T_REGISTROCONF SET BIMReprod = 5, BIHReprod = 30");
  // Opening entries spread over two days: 2 males and 28 females, the first 20 on 15 June and the
  // rest on the 16th. They become one line under the first date.
  for (int i = 0; i < 30; ++i)
    apunte(anadeFicha(bd, "A", i < 2 ? "M" : "H"), f, QDate(2011, 6, i < 20 ? 15 : 16), "ALTA", "APERTURA DEL LIBRO");
  apunte(anadeFicha(bd, "N", "M"), f, QDate(2012, 3, 3), "ALTA", "NACIMIENTO");
  apunte(anadeFicha(bd, "N", "H"), f, QDate(2012, 3, 17), "ALTA", "Nacimiento");
  apunte(anadeFicha(bd, "N", "H"), f, QDate(2012, 3, 28), "ALTA", "NACIMIENTO");
  apunte(anadeFicha(bd, "V", "M"), f, QDate(2012, 4, 2), "BAJA", "VENTA", true, "G1");
  apunte(anadeFicha(bd, "V", "H"), f, QDate(2012, 4, 2), "ALTA", "VENTA", true, "G1");
  // An exit whose animal has no card counts as a female: together with the male of 20 April it
  // makes the single death line -1,-1.
  apunte(9999, f, QDate(2012, 4, 9), "BAJA", "MUERTE");
  apunte(anadeFicha(bd, "M", "M"), f, QDate(2012, 4, 20), "BAJA", "MUERTE");
  // An entry without cause gives no balance line, so the totals stop at 6,60. The purchase after
  // it is not a reproducer and shows up in the other book.
  apunte(anadeFicha(bd, "S", "M"), f, QDate(2012, 4, 21), "ALTA", "");
  apunte(anadeFicha(bd, "O", "M"), f, QDate(2012, 4, 22), "ALTA", "COMPRA", false);

  const Orden balance = DameOrdenBalanceAndalucia(false);
  GeneraBalanceAndalucia(f, true, Orden{}, balance);
  // Opening 5,30 plus 2,28 gives 7,58. The three March births merge into one line dated by the
  // last of them, 28 March. Sales share day and guide but stay apart by sense, the ALTA first.
  EXPECT_EQ(lineasAux(balance),
            QStringList({"- 2011-06-15 ALTA APERTURA DEL LIBRO - 2 28 - - 7 58",
                         "- 2012-03-28 ALTA NACIMIENTO - 1 2 - - 8 60",
                         "- 2012-04-02 ALTA VENTA G1 0 1 - - 8 61",
                         "- 2012-04-02 BAJA VENTA G1 -1 0 - - 7 61",
                         "- 2012-04-20 BAJA MUERTE - -1 -1 - - 6 60"}));
  // A from-date after the opening leaves the opening line out, nothing else.
  GeneraBalanceAndalucia(f, true, Orden{EjemplaresLibro::Todos, QDate(2011, 7, 1)}, balance);
  // The opening entries also leave the totals: 5 + 1 and 30 + 2 give 6,32, where the full run had
  // 8,60.
  EXPECT_EQ(lineasAux(balance).first(), "- 2012-03-28 ALTA NACIMIENTO - 1 2 - - 6 32");
  EXPECT_EQ(lineasAux(balance).size(), 4);
  // The other book, without opening figures.
  GeneraBalanceAndalucia(f, false, Orden{}, balance);
  EXPECT_EQ(lineasAux(balance), QStringList({"- 2012-04-22 ALTA COMPRA - 1 0 - - 1 0"}));
}

TEST_F(Libros, LineasDeMadridConSuBaja) {
  const qint32 f = anadeExplotacion(bd, "ES1"), otra = anadeExplotacion(bd, "ES2");
  const qint32 a = anadeFicha(bd, "A"), b = anadeFicha(bd, "B");
  apunte(a, f, dia(1), "ALTA", "COMPRA");
  const qint64 ba = apunte(a, f, dia(5), "BAJA", "VENTA", true, "G9");
  // The destination is stored on the exit alone, so seeing it in BajaCodigo shows that the column
  // comes from the exit and not from the alta.
  bd.execute("UPDATE T_REGISTRO SET CodigoProcenDest = 'ES777' WHERE A_Registro = ?", {ba});
  apunte(b, f, dia(2), "ALTA", "COMPRA");
  apunte(b, otra, dia(1), "ALTA", "COMPRA");
  apunte(b, otra, dia(2), "BAJA", "VENTA");
  ASSERT_TRUE(ReparaNumeracionMadrid(f));
  ASSERT_TRUE(ReparaNumeracionMadrid(otra));
  // b's exit on the other farm on the same line and sheet as its alta here.
  bd.execute("UPDATE T_REGISTRO SET numero_madrid = 2, Hoja = 0 WHERE A_Explotaciones = ?", {otra});
  db::Snapshot s = DameLineasMadrid(f);
  // One row per alta: the exit of a is folded into the row of its alta instead of making a third.
  ASSERT_EQ(s.recordCount(), 2);
  EXPECT_EQ(columna(s, "numero_madrid"), QStringList({"1", "2"}));
  EXPECT_EQ(columna(s, "BajaFecha"), QStringList({"2024-01-05", ""}));
  EXPECT_EQ(columna(s, "BajaCausa"), QStringList({"VENTA", ""}));
  EXPECT_EQ(columna(s, "BajaCodigo"), QStringList({"ES777", ""}));
  // The row of b stays empty in the exit columns although another farm has an exit of the same
  // animal with an equal line and sheet. The pairing therefore has to compare the farm too.
  EXPECT_EQ(columna(s, "BajaGuia"), QStringList({"G9", ""}));
}

// Every preparation is one transaction.
TEST_F(Libros, PreparacionesTodoONada) {
  const qint32 f = anadeExplotacion(bd, "ES1");
  anadeConf(bd, f, 0);
  // Purchases, births and openings in both senses give each kind of preparation several rows to
  // write.
  for (int i = 1; i <= 3; ++i) {
    apunte(anadeFicha(bd, "A", "M"), f, dia(i), "ALTA", "COMPRA");
    apunte(anadeFicha(bd, "N", "H"), f, dia(i), "ALTA", "NACIMIENTO");
    apunte(anadeFicha(bd, "B", "H"), f, dia(i), "BAJA", "APERTURA DEL LIBRO");
  }
  ReparaNumeracionMadrid(f);
  for (Region r : {Region::Andalucia, Region::MadridAnterior, Region::Madrid}) {
    Impresion imp;
    imp.region = r;
    imp.balance = true;
    imp.reproductores = true;
    // The result is dereferenced unchecked, which holds because an empty date text counts as no
    // date and still gives an order.
    imp.orden = *PreparaOrden({r, true, false, EjemplaresLibro::Todos, {}});
    EXPECT_GT(compruebaAtomicidad(bd, [&] {
                // PreparaImpresion reports a failed write by throwing, unlike the repair with its
                // bool, so the error is caught here to let the check look at the data afterwards.
                try {
                  PreparaImpresion(f, imp);
                } catch (const db::Error&) {
                }
              }),
              2);
  }
}

}  // namespace
