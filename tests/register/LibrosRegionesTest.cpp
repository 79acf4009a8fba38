// The books of the other regions on one fixture farm: their sheets, the
// Portugal and Extremadura numbers, the Extremadura balance, the blank
// Andalucía sheets, the farm chooser and the holder-data dialog.
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "Apoyo.h"
#include "platform/Formularios.h"
#include "register/ApuntesRegistro.h"
#include "register/LibrosRegionales.h"
#include "register/Ventanas.h"
#include "register/VisoresRegionales.h"
#include "support/Ventanas.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

using namespace prueba;
using namespace registro;
namespace ctl = ui::ctl;

namespace {

// One farm with 64 entries, enough to push the books past one sheet. Windows are created by their
// registered name and the tests read the laid-out text, so they check what would be printed and
// not how it is drawn.
class Regiones : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = 0;
  // SetUp gives this animal, ESHN00, just its first entry; tests that need an exit or a return add
  // them.
  qint32 dosVeces = 0;  // an animal that entered, left and came back
  qint32 borrada = 0;   // an entry whose animal has no card any more

  void SetUp() override {
    // Windows are created by name, so they have to be registered before the first forms::crea().
    registro::RegistraVentanas();
    forms::olvidaModales();
    finca = anadeExplotacion(bd, "ES060000001");
    anadeConf(bd, finca, 3);
    // A different number per field, ten apart, so the sheet printed on a page tells which field
    // the book started from.
    bd.execute("UPDATE T_REGISTROCONF SET HojaInicialMachos = 10, HIHembrasReprod = 20, HIHembrasNoReprod = 30, "
               "BHojaInicialReprod = 40, BHojaInicialNoReprod = 50, HojaInicialReproductores = 60, "
               "HojaInicialNoReproductores = 70");
    bd.execute("UPDATE T_EXPLOTACIONES SET razonsocial = 'Dehesa SL', dni = 'B06000000'");
    // 21 males and 21 females of the reproducers, 21 other females.
    int n = 0;
    // The first letter of the class is the sex and the second, when it is R, marks a reproducer.
    // The entries fall on consecutive days from 1 January 2020, so ESHN00, with n = 42, enters on
    // 12 February.
    for (const char* clase : {"MR", "HR", "HN"})
      for (int i = 0; i < 21; ++i) {
        const qint32 f = anadeFicha(bd, QString("ES%1%2").arg(clase).arg(i, 2, 10, QChar('0')), QString(clase[0]));
        const qint64 e = anadeApunte(bd, f, finca, QDate(2020, 1, 1).addDays(n++), "ALTA", "COMPRA");
        bd.execute("UPDATE T_REGISTRO SET Declarado = 1, Reproductor = ? WHERE A_Registro = ?", {clase[1] == 'R', e});
      }
    // Entry 64 stays undeclared, which separates the books that list declared entries from those
    // that list the whole register.
    anadeApunte(bd, anadeFicha(bd, "ESNODECLARADO", "H"), finca, QDate(2020, 6, 1), "ALTA", "COMPRA");
    dosVeces = bd.scalar("SELECT A_Fichas FROM T_FICHAS WHERE NumeroIdentificacion = 'ESHN00'").toInt();
  }
  // Some tests leave their viewers open; closing them here keeps one test's windows out of the
  // next.
  void TearDown() override { cierraVentanas(); }

  VisorLibroRegional* abre(const char* nombre, const QVariantMap& propiedades = {}) {
    auto* v = qobject_cast<VisorLibroRegional*>(forms::crea(nombre));
    // Farm and options have to be in place before show(), after which the callers read the
    // finished document. The viewer is handed to the caller, who may delete it.
    v->idExplotacion = finca;
    for (auto it = propiedades.begin(); it != propiedades.end(); ++it) v->setProperty(it.key().toLatin1(), it.value());
    v->show();
    return v;
  }
  // Entry keys of the farm by identification, in the listing's order.
  QStringList numeros(const db::Snapshot& s, const QString& campo) {
    // Pairs the number with the identification, so a wrong order and a wrong number both show up
    // in the comparison. A null number becomes "-".
    QStringList r;
    for (const auto& f : s.filas()) {
      const int i = s.columnas().indice(campo), id = s.columnas().indice("NumeroIdentificacion");
      r << f[id].toString() + "=" + (f[i].isNull() ? QString("-") : f[i].toString());
    }
    return r;
  }
};

TEST_F(Regiones, CadaLibroConSusHojas) {
  // The Madrid sheets print stored line numbers and the Andalucía balance prints stored lines, so
  // both are prepared before the windows open.
  ReparaNumeracionMadrid(finca);
  GeneraBalanceAndalucia(finca, true, Orden{}, DameOrdenBalanceAndalucia(false));
  struct Caso {
    const char* ventana;
    QVariantMap propiedades;
    int hojas;
    const char* titulo;
    const char* nota;
    const char* segunda;  // the sheet number on page 2 (or page 1 when there is one)
  };
  // The second sheet is the opening number plus two: 10 gives 12 for the males and the general 3
  // gives 5. The balances of Andalucía and Extremadura show 2, counting from the first page.
  // Madrid needs 7 sheets because its lines go ten to a sheet.
  const Caso casos[] = {
      {"frmRegistroCastillaLeon", {{"sexo", "M"}, {"Reproductores", true}}, 2,
       "HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE MACHOS",
       "(6) Se actualizará el número de machos, después de cada anotación.", "12"},
      {"frmRegistroCastillaLeon", {{"sexo", "H"}, {"Reproductores", true}}, 2,
       "HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE HEMBRAS REPRODUCTORAS",
       "se darán de Alta en la fecha del primer parto.", "22"},
      {"frmRegistroCastillaLeon", {{"sexo", "H"}, {"Reproductores", false}}, 2,
       "HOJA DE APERTURA Y ACTUALIZACION DEL CENSO DE HEMBRAS NO REPRODUCTORAS",
       "se darán de Baja en la fecha del primer parto.", "32"},
      {"frmBalanceCastillaMancha", {{"Reproductores", true}}, 3, "HOJA DE BALANCE", "REPRODUCTORES", "42"},
      {"frmEjemplaresCastillaMancha", {{"Reproductores", false}}, 2, "HOJA DE ACTUALIZACIÓN", "NO REPRODUCTORES",
       "72"},
      {"frmRegistroMurcia", {}, 4, "LIBRO DE REGISTRO DE LA EXPLOTACIÓN", "", "5"},
      {"frmRegistroPortugal", {}, 4, "LIBRO DE REGISTRO DE EXISTENCIAS Y DESPLAZAMIENTOS", "", "5"},
      {"frmExtremadura", {}, 4, "LIBRO DE REGISTRO DE EXPLOTACIÓN", "Titular: B06000000  Dehesa SL", "5"},
      {"frmMadrid", {}, 7, "LIBRO DE REGISTRO DE LA EXPLOTACIÓN", "", "5"},
      {"frmAndalucia", {{"Reproductores", true}}, 3, "ACTUALIZACIÓN DE REPRODUCTORES", "", "62"},
      {"frmBalanceAndalucia", {{"Reproductores", true}}, 3,
       "HOJA DE BALANCE DEL CENSO DE ANIMALES REPRODUCTORES Y RECRIA DE NOVILLAS", "", "2"},
      {"frmBalanceExtremadura", {}, 3, "BALANCE DEL CENSO DE LA EXPLOTACIÓN", "Titular: B06000000  Dehesa SL", "2"},
  };
  for (const Caso& c : casos) {
    VisorLibroRegional* v = abre(c.ventana, c.propiedades);
    const informe::Documento& d = v->documento();
    // Stops the test on a wrong count, because the page index below is derived from it.
    ASSERT_EQ(d.cuenta(), c.hojas) << c.ventana;
    const QString pagina = d.texto(std::min(1, d.cuenta() - 1));
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(c.titulo))) << c.ventana;
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(c.nota))) << c.ventana;
    // The line breaks around the number make the match exact: a plain search for "5" would also be
    // satisfied by a date or an identification.
    EXPECT_TRUE(pagina.contains("ES060000001\nHOJA Nº\n" + QString(c.segunda) + "\n")) << c.ventana;
    QString todo;
    for (int i = 0; i < d.cuenta(); ++i) todo += d.texto(i);
    // The Portugal and Extremadura books also list undeclared entries; the others must leave that
    // animal out of every page, not just the one checked above.
    const bool todos = QString(c.ventana) == "frmRegistroPortugal" || QString(c.ventana) == "frmExtremadura";
    EXPECT_EQ(todo.contains("ESNODECLARADO"), todos) << c.ventana;
    delete v;
  }
}

TEST_F(Regiones, ExtremaduraImprimeLaLocalidadYLaProvinciaDeLaFinca) {
  // The province goes in first because the locality stores its key, and the farm then points to
  // the locality. The page can show both names only by following that chain.
  const qint64 provincia = bd.insert("T_PROVINCIAS", {{"Provincia", "Badajoz"}});
  const qint64 localidad = bd.insert("T_LOCALIDADES", {{"Localidad", "Zafra"}, {"A_Provincias", provincia}});
  bd.execute("UPDATE T_EXPLOTACIONES SET A_Localidades = ? WHERE A_Explotaciones = ?", {localidad, finca});
  VisorLibroRegional* v = abre("frmExtremadura");
  const QString pagina = v->documento().texto(0);
  EXPECT_TRUE(pagina.contains("Localidad: Zafra    Provincia: Badajoz")) << pagina.toStdString();
  delete v;
}

// Each book shows the frame's own buttons: no generic export.
TEST_F(Regiones, SinExportacionesGenericas) {
  for (const VisorLibroRegional::Libro& l : VisorLibroRegional::libros()) {
    auto* v = forms::crea(l.nombre);
    for (const char* b : {"cmdPdf", "cmdWord", "cmdExcel"}) {
      auto* boton = v->findChild<QWidget*>(b);
      // isHidden() is used because the window is not shown: a child of an unshown window is not
      // visible either way, so isVisible() would prove nothing.
      EXPECT_TRUE(!boton || boton->isHidden()) << l.nombre << " " << b;
    }
    delete v;
  }
}

TEST_F(Regiones, BotonesDeCadaVentana) {
  struct Caso {
    const char* ventana;
    bool pdf, hoja;
  };
  const Caso casos[] = {{"frmRegistroMurcia", true, true},     {"frmExtremadura", true, true},
                        {"frmBalanceExtremadura", true, false}, {"frmRegistroPortugal", false, true},
                        {"frmMadrid", false, true},            {"frmBalanceAndalucia", false, true}};
  for (const Caso& c : casos) {
    auto* v = forms::crea(c.ventana);
    // The button has to be absent, not merely hidden, where the table says false.
    EXPECT_EQ(v->findChild<QWidget*>("cmdGuardarPDF") != nullptr, c.pdf) << c.ventana;
    EXPECT_EQ(v->findChild<QWidget*>("cmdImprimeHoja") != nullptr, c.hoja) << c.ventana;
    delete v;
  }
}

TEST_F(Regiones, MadridConSuBajaEnLaMismaLinea) {
  anadeApunte(bd, dosVeces, finca, QDate(2021, 1, 1), "BAJA", "MUERTE");
  bd.execute("UPDATE T_REGISTRO SET Declarado = 1");
  ReparaNumeracionMadrid(finca);
  const QString p5 = abre("frmMadrid")->documento().texto(4);
  EXPECT_TRUE(p5.contains("43\nA\n12/02/2020\nCOMPRA\nESHN00\nH\nB\n01/01/2021\nMUERTE\n")) << p5.toStdString();
  EXPECT_TRUE(p5.contains("44\nA\n13/02/2020\nCOMPRA\nESHN01\nH\n"));
  EXPECT_FALSE(p5.contains("ESHN01\nH\nB"));
}

TEST_F(Regiones, NumerosDePortugal) {
  const Orden porFecha{};
  // Without a configuration row there is no last number to count from, and the numbering writes
  // nothing.
  bd.execute("DELETE FROM T_REGISTROCONF");
  NumeraOrdenPortugal(finca, porFecha);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE OrdenPortugal IS NOT NULL").toInt(), 0);
  anadeConf(bd, finca, 3);
  NumeraOrdenPortugal(finca, porFecha);
  // A configuration row without a last number starts the book at 1.
  EXPECT_EQ(numeros(DameLibroPortugal(finca, porFecha), "OrdenPortugal").first(), "ESMR00=1");
  // The configured value is the last number used, so the next run begins at 121.
  bd.execute("UPDATE T_REGISTROCONF SET ordenportugal = 120");
  // Only the living animals: the others keep their numbers.
  bd.execute("UPDATE T_FICHAS SET A_CausaBaja = 1 WHERE NumeroIdentificacion = 'ESMR00'");
  const Orden vivos{EjemplaresLibro::Vivos, {}, ClaveOrden::FechaGuiaIdentificacion};
  NumeraOrdenPortugal(finca, vivos);
  const QStringList l = numeros(DameLibroPortugal(finca, vivos), "OrdenPortugal");
  // One dead animal leaves 63 of the 64 entries, numbered 121 to 183. Its own entry keeps the 1 of
  // the earlier run, as the unfiltered listing further down shows.
  EXPECT_EQ(l.size(), 63);
  EXPECT_EQ(l.first(), "ESMR01=121");
  EXPECT_EQ(l.last(), "ESNODECLARADO=183");
  EXPECT_EQ(numeros(DameLibroPortugal(finca, porFecha), "OrdenPortugal").first(), "ESMR00=1");
  const QString antes = volcado(bd);
  NumeraOrdenPortugal(finca, vivos);
  EXPECT_EQ(volcado(bd), antes);
  // All or nothing.
  bd.execute("UPDATE T_REGISTRO SET OrdenPortugal = NULL");
  // With the numbers cleared, the 63 listed entries need one write each. The dead animal's entry
  // is not among them.
  EXPECT_EQ(compruebaAtomicidad(bd, [&] { NumeraOrdenPortugal(finca, vivos); }), 63);
}

// The Portugal book is numbered and laid out behind the progress window; a
// cancel leaves every number as it was and closes the book.
TEST_F(Regiones, PortugalConProgresoYCancelacion) {
  bd.execute("UPDATE T_REGISTROCONF SET ordenportugal = 120");
  bool cancela = true;
  QStringList rotulos;
  // The callback presses the progress window's button while cancela is set. It captures locals by
  // reference, so it is removed again further down, before they go out of scope.
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    rotulos << d->labelText();
    if (cancela)
      if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  const QString antes = volcado(bd);
  // A QPointer, because a cancelled viewer may be deleted while the test waits. The check accepts
  // a closed window as well as a deleted one, and deleting a null pointer afterwards does nothing.
  QPointer<VisorLibroRegional> v = abre("frmRegistroPortugal");
  QTRY_VERIFY(!v || !v->isVisible());
  EXPECT_EQ(volcado(bd), antes);
  ASSERT_FALSE(rotulos.isEmpty());
  EXPECT_EQ(rotulos.first(), "Numerando los movimientos del libro...");
  delete v;
  cancela = false;
  v = abre("frmRegistroPortugal");
  ui::alAvanzarProgreso({});
  EXPECT_EQ(v->documento().cuenta(), 4);
  EXPECT_EQ(numeros(DameLibroPortugal(finca, Orden{}), "OrdenPortugal").first(), "ESMR00=121");
  delete v;
}

TEST_F(Regiones, NumerosDeExtremadura) {
  // A number stored on the link that the book must ignore: ESHN00 is expected as 43, not 7.
  bd.insert("T_FICHAS_EXPLOTACIONES", {{"a_ficha", dosVeces}, {"a_explotacion", finca}, {"numExtremadura", 7}});
  anadeApunte(bd, dosVeces, finca, QDate(2021, 1, 1), "BAJA", "VENTA");
  anadeApunte(bd, dosVeces, finca, QDate(2021, 2, 1), "ALTA", "COMPRA");
  anadeApunte(bd, dosVeces, finca, QDate(2021, 3, 1), "BAJA", "VENTA");
  anadeApunte(bd, anadeFicha(bd, "ESSINALTA", "M"), finca, QDate(2021, 3, 2), "BAJA", "VENTA");
  const QString enlaces = volcado(bd);
  const Orden porFecha{};
  QStringList l = numeros(DameLibroExtremadura(finca, porFecha), "numextremadura");
  ASSERT_EQ(l.size(), 68);
  EXPECT_EQ(l[0], "ESMR00=1");
  EXPECT_EQ(l[42], "ESHN00=43");
  // Entries in take the next number and an exit repeats that of its animal's last entry. The first
  // exit of ESHN00 shows 43, its return takes 65 after the 64 altas before it, and the second exit
  // repeats 65. An exit with no alta gets none.
  EXPECT_EQ(l.mid(64), QStringList({"ESHN00=43", "ESHN00=65", "ESHN00=65", "ESSINALTA=-"}));
  bd.execute("UPDATE T_REGISTROCONF SET ordenportugal = 120");
  l = numeros(DameLibroExtremadura(finca, Orden{EjemplaresLibro::Todos, {}, ClaveOrden::IdentificacionFecha}),
              "numextremadura");
  // Numbers follow the listing order, not the date. By identification ESHN00 comes first, so its
  // two stays become 121 and 122 and ESHN01 gets 123.
  EXPECT_EQ(l.mid(0, 5), QStringList({"ESHN00=121", "ESHN00=121", "ESHN00=122", "ESHN00=122", "ESHN01=123"}));
  // Living animals only: a dead animal's entries are not listed.
  bd.execute("UPDATE T_FICHAS SET A_CausaBaja = 1 WHERE A_Fichas = ?", {dosVeces});
  l = numeros(DameLibroExtremadura(finca, Orden{EjemplaresLibro::Vivos, {}, ClaveOrden::FechaGuiaIdentificacion}), "numextremadura");
  EXPECT_FALSE(l.join(' ').contains("ESHN00"));
  EXPECT_EQ(l.first(), "ESMR00=121");
  // Opening the book twice writes no link and no entry.
  bd.execute("UPDATE T_FICHAS SET A_CausaBaja = NULL");
  bd.execute("UPDATE T_REGISTROCONF SET ordenportugal = NULL");
  delete abre("frmExtremadura");
  delete abre("frmExtremadura");
  EXPECT_EQ(volcado(bd), enlaces);
}

// Animals arriving on the farm (linked to it as every arrival window does)
// move no number of either book: both count from the last number the paper
// book used, which the links' own counter leaves alone.
TEST_F(Regiones, LlegadasNoMuevenLosNumerosDePortugalNiDeExtremadura) {
  bd.execute("UPDATE T_REGISTROCONF SET ordenportugal = 120, ordenextremadura = 120");
  // Opens the window first, because the Portugal numbers are stored when its book opens, and then
  // reads the listing. The map is sorted by entry key, so first() is the oldest entry and last()
  // the newest.
  const auto libro = [&](const char* ventana) {
    VisorLibroRegional* v = abre(ventana);
    const QString primera = v->documento().texto(0);
    delete v;
    const db::Snapshot s = QString(ventana) == "frmExtremadura" ? DameLibroExtremadura(finca, Orden{})
                                                                 : DameLibroPortugal(finca, Orden{});
    const int campo = s.columnas().indice(QString(ventana) == "frmExtremadura" ? "numextremadura" : "OrdenPortugal");
    QMap<qint64, QString> r;
    for (const auto& f : s.filas()) r[f[0].toLongLong()] = f[campo].toString();
    return std::pair{primera, r};
  };
  const auto portugal = libro("frmRegistroPortugal"), extremadura = libro("frmExtremadura");
  EXPECT_EQ(portugal.second.first(), "121");
  EXPECT_EQ(extremadura.second.first(), "121");
  EXPECT_TRUE(portugal.first.contains("\n121\n")) << portugal.first.toStdString();
  for (int i = 0; i < 5; ++i) {
    const qint32 f = anadeFicha(bd, QString("ESNUEVO%1").arg(i));
    // The link is added before the entry, and once per animal, as it moves the counter checked
    // below.
    if (!ExisteFichaExplotacion(f, finca)) AnadeFichaExplotacion(f, finca);
    Movimiento m;
    m.idFicha = f;
    m.fecha = QDate(2021, 3, 1).addDays(i);
    m.causa = "NACIMIENTO";
    m.idExplotacion = finca;
    m.altaBaja = "ALTA";
    ASSERT_GT(AnadeApunteRegistro(m), 0);
  }
  // The links' counter has moved on to 125 while both books' last numbers are still 120.
  EXPECT_EQ(filas(bd, "SELECT ordenportugal, ordenextremadura, ordenfichas FROM T_REGISTROCONF"),
            QStringList{"120|120|125"});
  for (const auto* antes : {&portugal, &extremadura}) {
    const auto despues = libro(antes == &portugal ? "frmRegistroPortugal" : "frmExtremadura");
    EXPECT_EQ(despues.first, antes->first);
    EXPECT_EQ(despues.second.size(), antes->second.size() + 5);
    for (auto it = antes->second.cbegin(); it != antes->second.cend(); ++it)
      EXPECT_EQ(despues.second.value(it.key()), it.value()) << it.key();
    // 64 entries plus 5 arrivals make 69, and counting from 121 the last one gets 121 + 68 = 189.
    EXPECT_EQ(despues.second.last(), "189");
  }
}

TEST_F(Regiones, BalanceDeExtremadura) {
  const qint32 otra = anadeExplotacion(bd, "ES060000002");
  // The fixture's entries would add their own dates to the balance, so the register is emptied.
  bd.execute("DELETE FROM T_REGISTRO");
  auto apunte = [&](qint32 f, const QDate& d, const char* id, const QVariant& guia, const QVariant& m,
                    const QVariant& h, bool declarado = true) {
    const qint64 e = anadeApunte(bd, anadeFicha(bd, id), f, d, "ALTA");
    bd.execute("UPDATE T_REGISTRO SET Declarado = ?, NumeroGuia = ?, BalanceM = ?, BalanceH = ? WHERE A_Registro = ?",
               {declarado, guia, m, h, e});
  };
  apunte(finca, dia(1), "B", "G1", 1, 1);
  apunte(finca, dia(1), "A", "G1", 2, 5);  // identification A before B: B is the day's last
  apunte(finca, dia(1), "Z", db::nulo(), 9, 9);
  apunte(finca, dia(2), "C", db::nulo(), db::nulo(), 7);
  apunte(finca, dia(3), "D", db::nulo(), 1, 1, false);
  apunte(otra, dia(4), "E", db::nulo(), 3, 3);
  CalculaBalanceExtremadura(finca);
  auto lineas = [&] {
    QStringList r;
    const db::Snapshot s = DameBalanceExtremadura();
    for (const auto& f : s.filas()) r << f[0].toString() + " " + f[1].toString();
    return r;
  };
  // The day's total is males plus females of its last entry, ordered by guide and then
  // identification. Day 1 ends with B, so 1 + 1 = 2; the entry without guide does not win with its
  // 18. On day 2 the null counts as 0, giving 7. Day 3 is undeclared and has no line.
  EXPECT_EQ(lineas(), QStringList({"2024-01-01 2", "2024-01-02 7"}));
  CalculaBalanceExtremadura(otra);
  // The balance is read without naming a farm, so calculating another farm has to replace the
  // lines of the previous one.
  EXPECT_EQ(lineas(), QStringList({"2024-01-04 6"}));
  EXPECT_EQ(compruebaAtomicidad(bd, [&] { CalculaBalanceExtremadura(finca); }), 2);
}

TEST_F(Regiones, HojaEnBlancoEnPdf) {
  QTemporaryDir dir;
  // Showing the window prints the sheet, so the printer is pointed at a file before show() and put
  // back straight after.
  informe::fijaImpresoraArchivo(dir.filePath("hoja.pdf"));
  auto* h = HojaEnBlancoAndalucia::crea("frmInformeActualizacionNoReproductores");
  h->show();
  informe::fijaImpresoraArchivo({});
  EXPECT_TRUE(QFile::exists(dir.filePath("hoja.pdf")));
  EXPECT_EQ(h->hoja().cuenta(), 1);
  EXPECT_TRUE(h->hoja().texto(0).contains("HOJA DE ACTUALIZACIÓN DE ANIMALES NO REPRODUCTORES"));
  EXPECT_TRUE(h->hoja().texto(0).contains("Identificación de la madre"));
  // Path that the save dialog will answer with when the button is pressed.
  guion->textos.push_back(dir.filePath("blanca.pdf"));
  pulsa(h, "cmdGuardarPDF");
  EXPECT_TRUE(QFile::exists(dir.filePath("blanca.pdf")));
  EXPECT_EQ(HojaEnBlancoAndalucia::crea("frmCalificacionSanitaria")->findChild<QWidget*>("cmdGuardarPDF"), nullptr);
  // No empty viewer stays: this one shows the sheet it printed, one without a save closes once printed.
  EXPECT_EQ(h->documento().cuenta(), 1);
  informe::fijaImpresoraArchivo(dir.filePath("sanitaria.pdf"));
  QPointer<HojaEnBlancoAndalucia> s = HojaEnBlancoAndalucia::crea("frmCalificacionSanitaria");
  s->show();
  informe::fijaImpresoraArchivo({});
  EXPECT_TRUE(QFile::exists(dir.filePath("sanitaria.pdf")));
  // Lets pending events run, as the window may close or be deleted after show() has returned. The
  // QPointer covers both outcomes.
  QTest::qWait(20);
  EXPECT_TRUE(s.isNull() || !s->isVisible());
}

TEST_F(Regiones, ElegirExplotacion) {
  anadeExplotacion(bd, "ES999", false);
  const qint32 otraGanaderia = anadeExplotacion(bd, "ES777", true, "Monte", anadeGanaderia(bd, "XYZ", "Otra"));
  auto* e = qobject_cast<frmElegirExplotacion*>(forms::crea("frmElegirExplotacion"));
  // Two rows: the fixture's farm and the one of the other holding. ES999, added with the flag
  // false, is not offered.
  EXPECT_EQ(e->grid()->model()->rowCount(), 2);
  EXPECT_EQ(e->grid()->model()->headerData(0, Qt::Horizontal).toString(), "Numero Explotacion");
  ctl::ponFila(e->grid(), 1);
  guion->respuestas.push_back(dlg::Respuesta::No);
  pulsa(e, "btnSeleccionar");
  EXPECT_EQ(guion->ultimo(), "¿Desea continuar?");
  // Answering No leaves the choice as it was before: id -1 and no farm chosen.
  EXPECT_EQ(e->id_explotacion, -1);
  EXPECT_FALSE(e->eleccionExplotacion);
  // A caller that is open gets the choice.
  QDialog utilidades;
  utilidades.setObjectName("frmUtilidades");
  utilidades.show();
  int resultado = -1;
  forms::alAbrirModal([&](QWidget* w) {
    auto* x = qobject_cast<frmElegirExplotacion*>(w);
    ctl::ponFila(x->grid(), 1);
    guion->respuestas.push_back(dlg::Respuesta::Si);
    pulsa(x, "btnSeleccionar");
    // Read inside the callback, while the chooser surely still exists; the modal call may dispose
    // of it on return.
    resultado = x->id_explotacion;
  });
  forms::muestraModal(e);
  EXPECT_EQ(resultado, otraGanaderia);
  EXPECT_EQ(utilidades.property("id_explotacion").toInt(), otraGanaderia);
  EXPECT_TRUE(utilidades.property("eleccionExplotacion").toBool());
  EXPECT_FALSE(utilidades.property("cerrado").toBool());
  // Closed without a choice: cerrado again, the choice untouched.
  utilidades.setProperty("id_explotacion", -1);
  forms::alAbrirModal([](QWidget* w) { pulsa(w, "cmdExit"); });
  forms::abreModal("frmElegirExplotacion", "");
  EXPECT_TRUE(utilidades.property("cerrado").toBool());
  EXPECT_EQ(utilidades.property("id_explotacion").toInt(), -1);
}

TEST_F(Regiones, DatosDeExtremadura) {
  auto* d = forms::crea("frmDatosExtremadura");
  d->setProperty("idExplotaciones", finca);
  auto* dni = control(d, "txtDni");
  QTest::keyClicks(dni, "b06x");
  EXPECT_EQ(dni->text(), "B06X");
  // Typing in lower case is turned into capitals as it goes, and the cursor must stay at the end;
  // if it jumped, the next letters would land in the wrong place.
  EXPECT_EQ(dni->cursorPosition(), 4);
  control(d, "txtNombre")->setText("Dehesa SL");
  QString nombre, documento;
  int paginas = 0;
  // Has to be installed before the accept button is pressed, because that press opens the viewer
  // as a modal window. The values are copied out while the viewer is alive.
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<VisorLibroRegional*>(w);
    v->show();
    nombre = v->Nombre;
    documento = v->Dni;
    paginas = v->documento().cuenta();
  });
  pulsa(d, "cmdAceptar");
  EXPECT_EQ(nombre, "Dehesa SL");
  // The farm's own record holds B06000000, so B06X can only have come from the dialog's field.
  EXPECT_EQ(documento, "B06X");
  EXPECT_EQ(paginas, 4);
}

}  // namespace
