// The agrupación's rows of the document engine: its candidates, limits
// applied when printing, one sex a GL4 sheet, its causes, and its windows
// from the menu to the stamped sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include "Apoyo.h"
#include "herdbook/Hojas.h"
#include "herdbook/Ventanas.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "support/Documentos.h"
#include "ui/VisorInforme.h"

using namespace prueba;
using namespace herdbook;

namespace {

// Fixes the variant so that a test names only the document. Tests that must also hold for the
// variants in kVariantes call perfil directly instead.
const Perfil& agrupacion(Documento d) { return perfil(Variante::Agrupacion, d); }

// The variants that share the agrupación's rules.
const Variante kVariantes[] = {Variante::Agrupacion, Variante::Bexal};

// Finds the column by name, so it works on a snapshot whatever the position of Nombre, as long as
// that column is there. The rows keep their order, which matters where the result is compared with
// an ordered list.
QStringList nombresDe(const db::Snapshot& s) {
  QStringList r;
  for (const auto& f : s.filas()) r << f[s.columnas().indice("Nombre")].toString();
  return r;
}

// One fixture animal per exclusion; only the "Si..." ones are candidates.
TEST_F(Documentos, AgrupacionCandidatosDejanFueraCadaExclusion) {
  // Both steps receive the fixture as a parameter, so the lambdas in the table need no capture.
  // The candidates come back as names because the name itself says whether the animal should be
  // there.
  struct Caso {
    Documento d;
    std::function<void(Documentos&)> prepara;
    std::function<QStringList(Documentos&)> candidatos;
  };
  const QVector<Caso> casos = {
      {Documento::GL2,
       [](Documentos& t) {
         // The last day of the month with a time of day: the month must be closed after 31 March
         // ends, not at its midnight, or this birth would be lost.
         t.animal("Si", "2024-03-31 10:00", "M");
         t.animal("SiSinSexo", "2024-03-10", "");  // sex plays no part here
         const qint64 guardado = t.animal("SiGuardadoEnLaUnion", "2024-03-10");
         // A row in the saved-animals table does not exclude an animal from the agrupación's GL2.
         // The GL3 case below expects the opposite, so the two documents cannot share this
         // condition.
         t.bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", 1}, {"a_fichas", guardado}});
         t.animal("OtroMes", "2024-04-01");
         t.animal("OtroAnio", "2023-03-10");
         t.animal("OtraGanaderia", "2024-03-10", "H", {}, t.otra);
         t.animal("ConFecha", "2024-03-10", "H", {{"FechaGL-2", "2024-04-02"}});
         t.animal("Oculto", "2024-03-10", "H", {{"nomostrarGL2A", 1}});
         // The explicit null among the extra columns leaves the animal without a birth date, so it
         // belongs to no month and must stay out.
         t.animal("SinNacimiento", QString(), "H", {{"FechaNacimiento", db::nulo()}});
       },
       [](Documentos& t) {
         // GL2 and GL4 first fill their work table and the names are read from there. GL3 has no
         // such filling step here: CandidatosSel returns its candidates directly.
         RellenaGL2(agrupacion(Documento::GL2), 2024, 3);
         return t.nombres("SELECT f.Nombre FROM T_GL2 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas ORDER BY 1");
       }},
      {Documento::GL3,
       [](Documentos& t) {
         t.animal("Si", "2020-03-01");
         t.animal("ConFecha", "2020-03-01", "H", {{"FechaGL-3", "2024-01-01"}});
         t.animal("Oculto", "2020-03-01", "H", {{"nomostrarGL3", 1}});
         t.animal("OtraGanaderia", "2020-03-01", "H", {}, t.otra);
         const qint64 guardado = t.animal("Guardado", "2020-03-01");
         // For GL3 an animal already in the saved-animals table is no longer a candidate, unlike
         // in GL2 and GL4.
         t.bd.insert("T_EJEMPLARES_GL3", {{"id_gl3_realizado", 1}, {"a_fichas", guardado}});
         t.animal("SinNumero", "2020-03-01", "H", {{"Numero", ""}});
         t.animal("DeBaja", "2020-03-01", "H", {{"FechaBaja", "2023-01-01"}});
       },
       [](Documentos&) { return nombresDe(CandidatosSel(agrupacion(Documento::GL3), "f.Nombre")); }},
      {Documento::GL4,
       [](Documentos& t) {
         // The period is closed at both ends: a leaving date on its first day counts, and so does
         // one at 18:00 on its last day. The neighbours 2021-12-31 and 2024-01-01 mark where it
         // stops.
         t.animal("SiPrimerDia", "2015-01-01", "H", {{"FechaBaja", "2022-01-01"}});
         t.animal("SiUltimoDia", "2015-01-01", "H", {{"FechaBaja", "2023-12-31 18:00"}});
         const qint64 guardado = t.animal("SiGuardadoEnLaUnion", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}});
         t.bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", 1}, {"a_fichas", guardado}});
         t.animal("AnioAntes", "2015-01-01", "H", {{"FechaBaja", "2021-12-31"}});
         t.animal("AnioDespues", "2015-01-01", "H", {{"FechaBaja", "2024-01-01"}});
         t.animal("Viva", "2015-01-01");
         t.animal("OtraGanaderia", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}}, t.otra);
         t.animal("ConFecha", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}, {"FechaGL-4", "2023-03-06"}});
         t.animal("Oculto", "2015-01-01", "H", {{"FechaBaja", "2023-03-05"}, {"nomostrarGL4", 1}});
       },
       [](Documentos& t) {
         RellenaGL4(agrupacion(Documento::GL4), QDate(2022, 1, 1), QDate(2023, 12, 31));
         return t.nombres("SELECT Nombre FROM T_GL4 ORDER BY 1");
       }},
  };
  for (const Caso& c : casos) {
    // The cases reuse the same table and some of the same names, so animals left over from the
    // previous case would spoil the count.
    bd.execute("DELETE FROM T_FICHAS");
    c.prepara(*this);
    QStringList si = c.candidatos(*this);
    // The prefix finds an animal wrongly let in, and the count below finds one wrongly left out.
    // Both are needed: an empty list would pass this loop.
    for (const QString& n : si) EXPECT_TRUE(n.startsWith("Si")) << n.toStdString();
    // GL2 and GL4 have three animals named "Si..." each, and GL3 has one.
    EXPECT_EQ(si.size(), c.d == Documento::GL2 ? 3 : c.d == Documento::GL4 ? 3 : 1) << si.join(',').toStdString();
  }
}

TEST(Cabeceras, CausasDeLaAgrupacionPorClave) {
  // A null text means that the key must give a null value, not an empty string. Several keys share
  // one text, such as 10 and 13, and a null key has no cause either.
  const QVector<QPair<QVariant, const char*>> casos = {
      {1, "Muerte Natural o accidental"},
      {2, "Muerte Natural o accidental"},
      {5, "Muerte por desecho"},
      {6, "Muerte por desecho"},
      {7, "Baja por desecho para la reproducción"},
      {10, "Muerte por Lidia"},
      {13, "Muerte por Lidia"},
      {12, "Sacrificio"},
      {3, nullptr},
      {4, nullptr},
      {8, nullptr},
      {9, nullptr},
      {11, nullptr},
      {db::nulo(), nullptr}};
  for (const auto& [clave, texto] : casos) {
    const QVariant t = CausaDeAgrupacion(clave);
    EXPECT_EQ(t.isNull(), texto == nullptr) << clave.toString().toStdString();
    // The texts carry accents, so they are read as UTF-8 before comparing.
    if (texto) { EXPECT_EQ(t.toString(), QString::fromUtf8(texto)); }
  }
}

TEST_F(Documentos, AgrupacionGL4EscribeSuCausaYNingunCodigoDeLaUnion) {
  animal("Lidiado", "2015-01-01", "M", {{"FechaBaja", "2023-03-05"}, {"A_CausaBaja", 13}});
  animal("Vendido", "2015-01-01", "M", {{"FechaBaja", "2023-03-05"}, {"A_CausaBaja", 4}});
  animal("SinCausa", "2015-01-01", "M", {{"FechaBaja", "2023-03-05"}, {"A_CausaBaja", 999}});
  // A cause without a text does not drop the animal: keys 13, 4 and 999 give three rows, of which
  // only the first has a Causa. The other two stay null.
  EXPECT_EQ(RellenaGL4(agrupacion(Documento::GL4), QDate(2023, 1, 1), QDate(2023, 12, 31)), 3);
  EXPECT_EQ(bd.scalar("SELECT Causa FROM T_GL4 WHERE Nombre = 'Lidiado'").toString(), "Muerte por Lidia");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4 WHERE Causa IS NULL"), 2);
  // The agrupación writes its cause as text only, so causaUnion has to stay null even for the
  // animal whose cause is known.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4 WHERE causaUnion IS NOT NULL"), 0);
}

TEST(Cabeceras, AniosDeUnPeriodoDeBajas) {
  struct Caso {
    QString desde, hasta;
    // Which year is wrong: 0 for neither, 1 for the first, 2 for the second.
    int mala;
  };
  // A year needs four digits, so "190" and "24" fail as "19a0" and "dos" do. Equal years are a
  // valid period. When both are well formed but reversed, as in 2024 to 2023, the first one is
  // blamed.
  const Caso casos[] = {{"1900", "2024", 0}, {"2024", "2024", 0}, {"19a0", "2024", 1}, {"", "2024", 1},
                        {"190", "2024", 1},  {"1900", "24", 2},   {"1900", "dos", 2}, {"2024", "2023", 1}};
  for (const Caso& c : casos) {
    // Starting at -1 shows that the function writes the result itself, also when both years are
    // right and it must be 0.
    int a = 0, b = 0, mala = -1;
    EXPECT_EQ(AniosValidos(c.desde, c.hasta, &a, &b, &mala), c.mala == 0) << c.desde.toStdString();
    EXPECT_EQ(mala, c.mala) << c.desde.toStdString() << " " << c.hasta.toStdString();
  }
}

// GL2 marks without limit; printing keeps the first 44 in table order.
TEST_F(Documentos, AgrupacionGL2LimiteAlImprimirEnOrdenDeTabla) {
  for (Variante v : kVariantes) {
    const Perfil& p = perfil(v, Documento::GL2);
    bd.execute("DELETE FROM T_FICHAS");
    // The number is padded to two digits, B00 to B45, and the animals alternate in sex, so the
    // limit is tested with both sexes in the same table.
    for (int i = 0; i < 46; ++i) animal(QString("B%1").arg(i, 2, 10, QChar('0')), "2024-03-05", i % 2 ? "H" : "M");
    RellenaGL2(p, 2024, 3);
    const ResultadoMarca todos = MarcaTodos(p);
    EXPECT_FALSE(todos.limite);
    EXPECT_EQ(CuentaMarcados(p), 46);
    // Taking the mark off the first row, B00, leaves 45 marked, one more than a sheet holds.
    EXPECT_EQ(CambiaMarca(p, bd.scalar("SELECT A_Fichas FROM T_GL2 ORDER BY rowid LIMIT 1").toLongLong()).cuenta, 45);
    // Returns true because it had to cut. The first 44 marked rows are B01 to B44, so B45 loses
    // its mark. B00 was already unmarked and does not use up a place.
    EXPECT_TRUE(RecortaMarcas(p));
    EXPECT_EQ(nombres("SELECT f.Nombre FROM T_GL2 w JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas WHERE w.Marca = 0 "
                      "ORDER BY w.rowid"),
              (QStringList{"B00", "B45"}));
    EXPECT_EQ(LineasGL2(p).recordCount(), 44);
    // Leaves a single marked row, the first one, next to the unmarked ones. With nothing over the
    // limit, RecortaMarcas must now answer false.
    bd.execute("DELETE FROM T_GL2 WHERE Marca <> 0 AND rowid > (SELECT min(rowid) FROM T_GL2 WHERE Marca <> 0)");
    EXPECT_FALSE(RecortaMarcas(p));
    // One line: the sheet is whole, padded in memory only.
    DatosDocumento d;
    d.FechaExpedicion = QDate(2024, 4, 2);
    d.mes = 3;
    d.ano = 2024;
    const informe::Documento hoja = p.hoja(d);
    EXPECT_EQ(hoja.cuenta(), 1);
    // Line number 44 is printed although only one animal is marked, which shows that the sheet was
    // filled up to its last line.
    EXPECT_TRUE(hoja.texto(0).contains("\n44\n"));
    EXPECT_TRUE(hoja.texto(0).contains("GL-2\n"));
    // The filler lines must not reach the work table, where they would be rows without an animal.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2 WHERE A_Fichas IS NULL"), 0);
  }
}

TEST_F(Documentos, AgrupacionGL3CuarentaYCincoRechazadoYOcultarNoDesmarca) {
  for (Variante v : kVariantes) {
    const Perfil& p = perfil(v, Documento::GL3);
    bd.execute("DELETE FROM T_FICHAS");
    QVector<qint64> fichas;
    for (int i = 0; i < 45; ++i) fichas << animal(QString("V%1").arg(i), "2020-01-01");
    // The test empties T_FICHAS between variants but not T_GL3, and the 44 marks below need to
    // start from none.
    PreparaSeleccion(p);
    // ASSERT and not EXPECT: if one of these marks failed, the next one would not be the
    // forty-fifth and the limit check would mean nothing.
    for (int i = 0; i < 44; ++i) ASSERT_TRUE(CambiaMarca(p, fichas[i]).cambiada);
    const ResultadoMarca r = CambiaMarca(p, fichas[44]);
    EXPECT_TRUE(r.limite);
    EXPECT_EQ(QString::fromUtf8(p.textoLimite), "Ya ha marcado 44 animales para GL3");
    // A mark lives in two places, the row in T_GL3 and the sel flag of the animal. A rejected one
    // must leave neither behind.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3 WHERE a_fichas = ?", {fichas[44]}), 0);
    EXPECT_EQ(cuenta("SELECT sel FROM T_FICHAS WHERE A_Fichas = ?", {fichas[44]}), 0);
    // Hiding takes them off the list but leaves them on the document.
    EXPECT_EQ(OcultaMarcados(p), 44);
    EXPECT_EQ(CuentaAnimalesDocumento(p), 44);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 44);
    // V44 was never marked, so hiding the marked ones leaves it as the only candidate.
    EXPECT_EQ(nombresDe(CandidatosSel(p)), QStringList{"V44"});
  }
}

TEST_F(Documentos, AgrupacionUnSexoPorHoja) {
  for (Variante v : kVariantes) {
    const Perfil& p = perfil(v, Documento::GL4);
    struct Caso {
      QStringList sexos;
      QString hoja;
    };
    // An empty result means that no sheet can be headed: the sexes are mixed, or one of the marked
    // animals has none. One female among three males is enough.
    const Caso casos[] = {{{"M", "M"}, "MACHOS"},
                          {{"H", "H", "H"}, "HEMBRAS"},
                          {{"M", "H"}, ""},
                          {{"H", ""}, ""},
                          {{""}, ""},
                          {{"M", "M", "M", "H"}, ""}};
    for (const Caso& c : casos) {
      bd.execute("DELETE FROM T_GL4");
      for (const QString& s : c.sexos) bd.insert("T_GL4", {{"A_Fichas", 1}, {"Sexo", s}, {"Marca", 1}});
      // An unmarked animal of the other sex goes in with each case. For MACHOS it is a female, so
      // the result would turn empty if unmarked rows were counted.
      bd.insert("T_GL4", {{"A_Fichas", 2}, {"Sexo", c.hoja == "MACHOS" ? "H" : "M"}, {"Marca", 0}});
      EXPECT_EQ(SexoDeHoja(p), c.hoja) << c.sexos.join(',').toStdString();
    }
  }
}

// A Yes stamps the listed animals (the agrupación's GL2 over an earlier
// date too); a failure mid-way keeps everything, the work table included.
TEST_F(Documentos, AgrupacionCerrarEstampaTodoONada) {
  struct Caso {
    Documento d;
    const char* columna;
    // GL2 and GL4 overwrite the 2020 date with the new one, while GL3 keeps the date the animal
    // already had.
    const char* nueva;  // the stamp on an animal that had a date
  };
  for (Variante v : kVariantes)
  for (const Caso& c : {Caso{Documento::GL2, "FechaGL-2", "2024-04-09"}, Caso{Documento::GL3, "FechaGL-3", "2020-01-01"},
                        Caso{Documento::GL4, "FechaGL-4", "2024-04-09"}}) {
    const Perfil& p = perfil(v, c.d);
    bd.execute("DELETE FROM T_FICHAS");
    const qint64 nuevo = animal("Nuevo", "2024-03-05"), fechado = animal("Fechado", "2024-03-06", "M", {{c.columna, "2020-01-01"}});
    const qint64 sin = animal("SinMarcar", "2024-03-05");
    bd.execute(QString("DELETE FROM %1").arg(p.tabla));
    // Where the profile has a mark column the row needs its mark set. Where it has none, being in
    // the table is what puts the animal on the document.
    for (qint64 f : {nuevo, fechado})
      if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, f}, {p.columnaMarca, 1}});
      else bd.insert(p.tabla, {{p.columnaFicha, f}});
    // An unmarked row can only exist in a table with a mark column. In the other tables SinMarcar
    // is simply absent, and in both cases it must end without a date.
    if (p.columnaMarca) bd.insert(p.tabla, {{p.columnaFicha, sin}, {p.columnaMarca, 0}});
    const int filas = cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla));
    compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 4, 9)); });
    // The count is compared before the real closing: after a failed one the work table must still
    // hold its rows, so that the document can be closed again.
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), filas) << p.nombre;
    CierraDocumento(p, true, QDate(2024, 4, 9));
    auto fecha = [&](qint64 f) {
      // The column name has a hyphen, so it needs the double quotes to be read as one name. It is
      // put into the text because a column name cannot be a bound parameter.
      return bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(c.columna), {f}).toString();
    };
    EXPECT_EQ(fecha(nuevo), "2024-04-09") << p.nombre;
    EXPECT_EQ(fecha(fechado), c.nueva) << p.nombre;
    EXPECT_EQ(fecha(sin), "") << p.nombre;
    // Closing empties the whole table, including the unmarked row that was not stamped.
    EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1").arg(p.tabla)), 0);
  }
}

using VentanasAgrupacion = VentanasDocumentos;

TEST_F(VentanasAgrupacion, GL2DelMenuAlSello) {
  const qint64 a = animal("Becerro", "2024-03-05", "M", {{"NumeroIdentificacion", "123456789012"}});
  const qint64 b = animal("Becerra", "2024-03-20", "H");
  bd.insert("T_EXPLOTACIONES", {{"A_Ganaderias", g::idGanaderia}, {"Nombre", "La Dehesa"}});
  QString hoja;
  QStringList columnas;
  // The handlers are queued before the menu is pressed, because the windows open one after another
  // inside that call. Each handler serves one window, in the order in which they appear.
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombrefinca")->text(), "La Dehesa");
    EXPECT_EQ(w->findChild<QComboBox*>("cboFincas"), nullptr);
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("2024");
    // This date is printed on the sheet and also stamped on the animals. The births are from
    // March, so the ABRIL expected below can only come from here.
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 4, 2));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->findChild<QLabel*>("lblNumMarcados"), nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardar"), nullptr);
    auto* m = qobject_cast<ListaTrabajo*>(w)->grid()->model();
    // The headings are copied while the window is open and compared later, when it may already be
    // gone.
    for (int i = 0; i < m->columnCount(); ++i) columnas << m->headerData(i, Qt::Horizontal).toString();
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
  });
  const QString pdf = carpeta.ruta() + "/GL2.pdf";
  alAbrirVisor(&hoja, pdf);
  pulsaEnMenu("frmDocumAgrupacion", "cmdGL2");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL2Agrupacion", "frmWorkGl2Agrupacion", "frmGL2Agrupacion"}));
  EXPECT_EQ(columnas, (QStringList{"Marca", "SEXO", "F. NACIMIENTO", "NOMBRE", "Datos de la Madre"}));
  EXPECT_TRUE(hoja.contains("Becerro") && hoja.contains("Becerra") && hoja.contains("La Dehesa")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Día\n02\nMes\nABRIL\nAño\n2024"));
  // The identification has 12 digits and the sheet 14 boxes, so 123456789012 is printed with two
  // zeros in front.
  EXPECT_TRUE(hoja.contains("\n0\n0\n1\n2\n3\n")) << "catorce cajas";
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-2\" = '2024-04-02' AND A_Fichas IN (?, ?)", {a, b}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2_REALIZADOS"), 0) << "la agrupación no guarda documentos";
  EXPECT_TRUE(textoPdf(pdf).contains("DECLARACIÓN DE NACIMIENTOS"));
}

TEST_F(VentanasAgrupacion, GL2OcultarYCortarEn44) {
  for (int i = 0; i < 46; ++i) animal(QString("B%1").arg(i), "2024-03-05");
  // The list window is opened below without its header window, so the work table has to be filled
  // by hand first.
  RellenaGL2(agrupacion(Documento::GL2), 2024, 3);
  int filas = -1;
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    auto* lista = qobject_cast<ListaTrabajo*>(w);
    auto* chk = w->findChild<QCheckBox*>("chkMostrar");
    // With nothing marked the box gives a warning and unticks itself. The second click works only
    // because marcaActual has marked a row in between.
    chk->click();
    EXPECT_EQ(guion->ultimo(), kNingunoSeleccionado);
    EXPECT_FALSE(chk->isChecked());
    lista->marcaActual();
    chk->click();
    pulsa(w, "cmdAceptar");
    // Counted after accepting, when one of the 46 is hidden and 45 remain. Marking all of them
    // then goes over the limit by one, so printing has to cut.
    filas = lista->grid()->model()->rowCount();
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) {
    const informe::Documento& d = qobject_cast<VisorInforme*>(w)->documento();
    // Joins the text of all the pages, so the count of names below covers the document and not
    // only its first sheet.
    for (int i = 0; i < d.cuenta(); ++i) hoja += d.texto(i);
  });
  forms::muestraModal(forms::crea("frmWorkGl2Agrupacion"));
  EXPECT_EQ(filas, 45) << "lo ocultado sale de la lista";
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE nomostrarGL2A = 1"), 1);
  EXPECT_TRUE(guion->textosMostrados().contains(QString::fromUtf8(agrupacion(Documento::GL2).textoLimiteImprimir)));
  EXPECT_EQ(hoja.count("\nB"), 44) << "los 44 primeros";
}

TEST_F(VentanasAgrupacion, GL3ImprimeSoloLoMarcadoConSuCabecera) {
  // A lower-case 'p' must not be taken for the capital one, so cmbOrden still shows
  // "Representante".
  bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = 'p' WHERE A_Ganaderias = ?", {g::idGanaderia});
  const qint64 a = animal("Vaca", "2019-08-01");
  animal("Otra", "2019-05-01");
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control<QComboBox>(w, "cmbOrden")->currentText(), "Representante") << "solo P mayúscula";
    EXPECT_EQ(control(w, "txtCiudad")->text(), "");
    control(w, "txtCiudad")->setText("Salamanca");
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 6, 7));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardar"), nullptr);
    auto* s = qobject_cast<SeleccionAnimales*>(w);
    // Sorting comes first because the row is then chosen by position: with Otra in row 0, Vaca is
    // row 1, and marcaActual acts on the current row.
    s->ordena(1);  // by name: Otra, Vaca
    s->grid()->setCurrentIndex(s->grid()->model()->index(1, 0));
    s->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr) << "solo se imprime";
  });
  pulsaEnMenu("frmDocumAgrupacion", "cmdGl3");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmConfGL3Agrupacion", "frmDocumGL3Agrupacion", "frmGL3Agrupacion"}));
  EXPECT_TRUE(hoja.contains("Vaca") && !hoja.contains("Otra")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Salamanca\nDía\n07\nMes\nJUNIO\nAño\n2024"));
  // Vaca was born in August 2019, which belongs to cattle year 2020, and GL3 prints its last two
  // digits. GL5 and SOL3 print three.
  EXPECT_TRUE(hoja.contains("\n20\n")) << "guarismo de dos cifras";
  EXPECT_TRUE(hoja.contains("declarados\n1\n"));
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-06-07");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 0);
}

// The LG4: years checked, every work row listed (sel too), one sex a sheet.
TEST_F(VentanasAgrupacion, GL4DeUnSexoConSuSello) {
  const qint64 h = animal("Vaca", "2015-01-01", "H", {{"FechaBaja", "2023-03-02"}, {"A_CausaBaja", 2}});
  // Already has sel set and has no cause given. Neither may keep it off the list or the sheet.
  const qint64 s = animal("Seleccionada", "2015-01-01", "H", {{"FechaBaja", "2023-03-03"}, {"sel", 1}});
  const qint64 m = animal("Toro", "2015-01-01", "M", {{"FechaBaja", "2023-03-04"}, {"A_CausaBaja", 10}});
  QString hoja;
  int filas = -1;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtOrigen")->text(), "1900");
    EXPECT_EQ(control(w, "txtFin")->text(), QString::number(QDate::currentDate().year()));
    // A reversed period is refused and the window stays open, so the same handler can correct the
    // years and accept again.
    control(w, "txtOrigen")->setText("2025");
    control(w, "txtFin")->setText("2024");
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "El año no es correcto");
    control(w, "txtOrigen")->setText("2023");
    control(w, "txtFin")->setText("2023");
    control(w, "txtCiudad")->setText("Salamanca");
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 4, 2));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* lista = qobject_cast<ListaTrabajo*>(w);
    filas = lista->grid()->model()->rowCount();
    EXPECT_EQ(w->findChild<QLabel*>("lblNumMarcados"), nullptr);
    EXPECT_EQ(control<QComboBox>(w, "cmbSexo")->currentText(), "");
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
    // With all three marked the sexes are mixed, so the list refuses to print and stays open.
    EXPECT_EQ(guion->ultimo(), "Debe marcar solo machos o hembras");
    // Searching by sex moves to the male's row, and marcaActual then takes its mark off. The two
    // females left make a sheet of one sex.
    control<QComboBox>(w, "cmbSexo")->setCurrentText("Macho");
    pulsa(w, "btnSexo");
    lista->marcaActual();  // the male off the sheet
    pulsa(w, "cmdImprimir");
  });
  const QString pdf = carpeta.ruta() + "/LG4.pdf";
  alAbrirVisor(&hoja, pdf);
  pulsaEnMenu("frmDocumAgrupacion", "cmdLg4");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumLG4", "frmWorkLG4", "frmLG4"}));
  EXPECT_EQ(filas, 3) << "el animal con sel también se lista";
  EXPECT_TRUE(hoja.contains("HEMBRAS") && hoja.contains("Seleccionada") && !hoja.contains("Toro")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Muerte Natural o accidental") && hoja.contains("\n49\n") && !hoja.contains("\n50\n"));
  EXPECT_TRUE(hoja.contains("Juan Pérez"));
  // The last message is the profile's question, so the user was asked before the animals were
  // stamped.
  EXPECT_EQ(guion->ultimo(), QString::fromUtf8(agrupacion(Documento::GL4).pregunta));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" = '2024-04-02' AND A_Fichas IN (?, ?)", {h, s}), 2);
  // The male was listed but not marked, so it gets no date, although closing removes its work row
  // too.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" IS NOT NULL AND A_Fichas = ?", {m}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4"), 0);
  EXPECT_TRUE(textoPdf(pdf).contains("HEMBRAS"));
}

TEST_F(VentanasAgrupacion, MenuAbreCadaDocumentoYDaSuModoAlSol) {
  // The windows close without doing anything, so each button shows only the first window of its
  // document.
  forms::cierraModalesSinAccion(true);
  QWidget* menu = forms::crea("frmDocumAgrupacion");
  for (const char* b : {"cmdGL2", "cmdGl3", "cmdLg4"}) pulsa(menu, b);
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL2Agrupacion", "frmConfGL3Agrupacion", "frmDocumLG4"}));
  QStringList modos;
  // The mode is read while the window is open. One handler is queued for each of the two SOL
  // buttons.
  forms::alAbrirModal([&](QWidget* w) { modos << w->property("modo").toString(); });
  forms::alAbrirModal([&](QWidget* w) { modos << w->property("modo").toString(); });
  pulsa(menu, "cmdSol1");
  pulsa(menu, "cmdSol2");
  EXPECT_EQ(modos, (QStringList{"SOL1", "SOL2"}));
  delete menu;
}

}  // namespace

namespace {

// The sale of reproducers: the header starts empty, the sheet prints the
// guarismo with three digits; Yes takes the animals out of the herd, No and
// an empty document change nothing; a failure keeps the work table.
TEST_F(VentanasDocumentos, AgrupacionGL5VendeLoListado) {
  const qint64 a = animal("Novilla", "2021-08-01");
  animal("Otra", "2021-01-01");
  // Takes the code G away from the cause that had it and gives it to a new row with another key. A
  // sale that used a fixed key instead of looking up the code would be found out below.
  bd.execute("UPDATE T_CAUSABAJA SET codcausabaja = 'X' WHERE codcausabaja = 'G'");
  const qint64 venta = bd.insert("T_CAUSABAJA", {{"codcausabaja", "G"}, {"Descripcion", "VENTA"}});
  QString hoja;
  // The GL5 asks for the animals first and the header afterwards, the reverse of the GL3, so the
  // handlers are queued in that order.
  forms::alAbrirModal([&](QWidget* w) {
    auto* s = qobject_cast<SeleccionAnimales*>(w);
    s->ordena(1);  // Novilla, Otra
    s->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombre")->text(), "") << "la cabecera empieza vacía";
    control(w, "txtNombreComprador")->setText("Pedro");
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 5, 8));
    pulsa(w, "btnAceptar");
  });
  alAbrirVisor(&hoja);
  pulsaEnMenu("frmDocumAgrupacion", "cmdGL5");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL5Agrupacion", "frmConfGL5Agrupacion", "frmGL5Agrupacion"}));
  EXPECT_TRUE(hoja.contains("Novilla") && !hoja.contains("Otra") && hoja.contains("Pedro")) << hoja.toStdString();
  // Born in August 2021, so cattle year 2022, printed as 022. This sheet shortens the year of the
  // date to two digits.
  EXPECT_TRUE(hoja.contains("\n022\n") && hoja.contains("Día\n08\nMes\nMAYO\nAño\n24"));
  const db::Snapshot f =
      bd.snapshot("SELECT \"FechaGL-5\", FechaBaja, CausaBaja, A_CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {a});
  EXPECT_EQ(f.filas()[0][0].toString(), "2024-05-08");
  EXPECT_EQ(f.filas()[0][1].toString(), "2024-05-08");
  EXPECT_EQ(f.filas()[0][2].toString(), "G");
  EXPECT_EQ(f.filas()[0][3].toLongLong(), venta) << "la causa se busca por su código";
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  // Two animals were candidates. The sold one now has a leaving date, so only Otra is left.
  EXPECT_EQ(CandidatosSel(agrupacion(Documento::GL5)).recordCount(), 1) << "vendida, sale de la lista";
}

TEST_F(Documentos, AgrupacionGL5NoYVacioNoTocanNada) {
  const Perfil& p = agrupacion(Documento::GL5);
  const qint64 a = animal("Novilla", "2021-08-01");
  // Counts again at each call, so it can be used before and after each closing.
  auto vendidas = [&] { return cuenta("SELECT count(*) FROM T_FICHAS WHERE FechaBaja IS NOT NULL"); };
  CierraDocumento(p, true, QDate(2024, 5, 8));  // nothing listed
  EXPECT_EQ(vendidas(), 0);
  bd.insert("T_GL5", {{"a_fichas", a}});
  // A row with animal 0 stands next to the real one. It has to survive a failed closing just the
  // same, which is why two rows are expected.
  bd.insert("T_GL5", {{"a_fichas", 0}});
  compruebaAtomicidad(bd, [&] { CierraDocumento(p, true, QDate(2024, 5, 8)); });
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 2) << "la tabla de trabajo se conserva";
  // Answering No still empties the work table, but sells nothing.
  CierraDocumento(p, false, QDate(2024, 5, 8));
  EXPECT_EQ(vendidas(), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
}

// SOL-3: pages of 22 padded in memory; the header proposes the herd's data;
// closing asks nothing, changes no animal and empties the work table.
TEST_F(Documentos, AgrupacionSOL3PaginasDe22) {
  const Perfil& p = agrupacion(Documento::SOL3);
  DatosDocumento d;
  d.fecha = QDate(2024, 5, 8);
  // An empty document still gives one page, 22 animals fill it exactly, and the twenty-third opens
  // a second one.
  for (const auto& [n, paginas] : {std::pair{0, 1}, std::pair{22, 1}, std::pair{23, 2}}) {
    bd.execute("DELETE FROM T_GL5");
    for (int i = 0; i < n; ++i) bd.insert("T_GL5", {{"a_fichas", animal(QString("S%1").arg(i), "2020-08-01")}});
    const informe::Documento hoja = p.hoja(d);
    EXPECT_EQ(hoja.cuenta(), paginas) << n;
    // The last page must reach its last line number, 22 for one page and 44 for two, even when a
    // single animal is on it.
    EXPECT_TRUE(hoja.texto(paginas - 1).contains(QString("\n%1\n").arg(22 * paginas))) << n;
    EXPECT_TRUE(hoja.texto(0).contains("Año\n2024")) << "año de cuatro cifras";
    // Births of August 2020 are cattle year 2021, printed as 021. With no animals there is no such
    // number to look for.
    if (n) { EXPECT_TRUE(hoja.texto(0).contains("\n021\n")) << "guarismo de tres cifras"; }
  }
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5 WHERE a_fichas = 0"), 0) << "sin filas de relleno";
}

TEST_F(VentanasDocumentos, AgrupacionSOL3NoPreguntaNiToca) {
  const qint64 a = animal("Vaca", "2019-08-01");
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombre")->text(), "Juan Pérez");
    EXPECT_EQ(control(w, "txtSigla")->text(), "ABC");
    EXPECT_EQ(control(w, "txtCiudad")->text(), "");
    EXPECT_EQ(w->findChild<QComboBox*>("cmbOrden"), nullptr);
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 5, 8));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
    EXPECT_NE(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  // The number of messages is taken before opening the menu. If it has not changed at the end,
  // closing did not ask anything.
  const int antes = int(guion->llamadas.size());
  QWidget* menu = forms::crea("frmDocumAgrupacion");
  pulsa(menu, "cmdSol3");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(),
            (QStringList{"frmDocumSOL3Agrupacion", "frmConfSOL3Agrupacion", "frmSOL3Agrupacion"}));
  EXPECT_EQ(int(guion->llamadas.size()), antes) << "no pregunta nada";
  EXPECT_TRUE(hoja.contains("Vaca") && hoja.contains("MAYO"));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  // The animal was printed but not sold, so it must still have no leaving date.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ? AND FechaBaja IS NULL", {a}), 1);
}

// SOL-4: sheets of 29 padded in memory, the month in small letters.
TEST_F(Documentos, AgrupacionSOL4HojasDe29) {
  const Perfil& p = agrupacion(Documento::SOL4);
  DatosDocumento d;
  d.fecha = QDate(2024, 5, 8);
  // 29 animals fill one sheet. The thirtieth opens a second one, whose lines must run on to 58.
  for (const auto& [n, paginas] : {std::pair{29, 1}, std::pair{30, 2}}) {
    bd.execute("DELETE FROM T_GL5");
    for (int i = 0; i < n; ++i) bd.insert("T_GL5", {{"a_fichas", animal(QString("C%1").arg(i), "2020-08-01")}});
    const informe::Documento hoja = p.hoja(d);
    EXPECT_EQ(hoja.cuenta(), paginas) << n;
    EXPECT_TRUE(hoja.texto(paginas - 1).contains(QString("\n%1\n").arg(29 * paginas))) << n;
    EXPECT_TRUE(hoja.texto(0).contains("Mes\nmayo\nAño\n2024"));
  }
}

TEST_F(VentanasDocumentos, AgrupacionSOL4DelFiltroAlDocumento) {
  // July 2001 already counts as cattle year 2002, the last one admitted, so this male tests the
  // upper end of the range from inside.
  animal("Macho", "2001-07-15", "M");
  animal("Otro", "2002-07-15", "M");  // cattle year 2003: out of 1900-2002
  animal("Hembra", "2001-01-15", "H");
  QStringList avisos;
  QString hoja;
  int filas = -1;
  forms::alAbrirModal([&](QWidget* w) {
    // The wrong year gives a warning and leaves the window open. Only the first year is typed in
    // this test.
    control(w, "txtGuarismoIni")->setText("19x0");
    pulsa(w, "cmdAceptar");
    avisos << guion->ultimo();
    control(w, "txtGuarismoIni")->setText("1900");
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    filas = qobject_cast<ListaTrabajo*>(w)->grid()->model()->rowCount();
    pulsa(w, "cmdMarcar");
    // Marking everything twice must neither add a second row for the same animal nor take the mark
    // off, so both counts below are 1.
    pulsa(w, "cmdMarcar");
    avisos << QString::number(cuenta("SELECT count(*) FROM T_GL5"))
           << QString::number(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"));
    pulsa(w, "cmdImprimir");
  });
  // In SOL4 the header comes after the list, and it proposes today's date. The test changes it so
  // that the month printed is known.
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtGandero")->text(), "Juan Pérez");
    EXPECT_EQ(control<QDateEdit>(w, "ccExpedicion")->date(), QDate::currentDate());
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 5, 8));
    pulsa(w, "cmdAceptar");
  });
  alAbrirVisor(&hoja);
  const int antes = int(guion->llamadas.size());
  QWidget* menu = forms::crea("frmDocumAgrupacion");
  pulsa(menu, "CMDSOL4");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmGuarismoSol4Agrupacion", "frmWorkSol4Agrupacion",
                                                   "frmDocumSol4Agrupacion", "frmSol4Agrupacion"}));
  EXPECT_EQ(avisos, (QStringList{QString::fromUtf8("* Introduzca el guarismo con 4 dígitos"), "1", "1"}));
  EXPECT_EQ(filas, 1) << "machos vivos de 1900 a 2002";
  EXPECT_TRUE(hoja.contains("Macho") && !hoja.contains("Otro") && hoja.contains("mayo")) << hoja.toStdString();
  // The one message allowed is the year warning provoked above, so any question on closing would
  // make the difference two.
  EXPECT_EQ(int(guion->llamadas.size()), antes + 1) << "solo el aviso del año: cerrar no pregunta nada";
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
}

}  // namespace
