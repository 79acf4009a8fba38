// The utilities menu and the data operations it runs: the grading copy,
// the UGM of a farm, the picture names, the union incidences entry and the
// display resolution switch.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "animals/frmAyuda.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/Pantalla.h"
#include "platform/Secretos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/Utilidades.h"
#include "tools/Ventanas.h"
#include "tools/frmCambiaResolucion.h"
#include "tools/frmUGM.h"
#include "tools/frmUtilidades.h"

namespace {

using prueba::filas;

// Drives the utilities menu and its windows by control name and checks the outcome in the
// database, in the dialogs recorded by guion and in the list of modal windows opened. Several data
// functions are also called directly, such as CalculaUGM and DameEdadEjemplar. Window
// registrations, the handling of modals and the installed monitor are global, so a test that
// changes them depends on a later reset. SetUp registers the windows and creates the current herd
// before a menu is built.
struct Utilidades : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  void SetUp() override {
    tools::RegistraVentanas();
    forms::registra("frmAyuda", [] { return new frmAyuda; });
    g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
  }
  // Modal handling goes back to normal and the record of opened modals is emptied, so the next
  // test does not start with the settings or entries of this one.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    prueba::cierraVentanas();
  }
  // Builds a new menu at each call. A test that needs several menus in a loop deletes them itself.
  frmUtilidades* menu() { return qobject_cast<frmUtilidades*>(forms::crea("frmUtilidades")); }
};

TEST_F(Utilidades, MenuConSusFilasYTeclas) {
  auto* m = menu();
  ASSERT_NE(m, nullptr);
  m->show();
  // Key presses reach the shortcuts of the active window, so the Ctrl keys further down depend on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(m));
  const QStringList visibles = {"cmdAsignarExplotacion", "cmdRazas", "cmdEstadoReproductivo", "cmdCambioPelos",
                                "cmdCopiarCalificaciones", "cmdRegistro", "cmdIntegridad", "cmdCopiaSeguridad",
                                "cmdTraspasar", "cmdUGM", "cmdLocalizar", "vKExportaAPP", "cmdCaracteristicas",
                                "cmdDestinos", "cmdAsignar", "cmdTraspasoGanaderia", "cmdAperturaLibro", "cmdBorrar",
                                "vkCommand1", "cmdDuplicados", "cmdReportaje", "cmdExportarIphone",
                                "cmdExportarLotesIphone", "cmdImportarDatosTORVELA", "cmdRepararRutasVideos"};
  for (const QString& b : visibles) {
    // The buttons carry no text. Their caption is a separate label named lbl plus the button name,
    // so renaming a button means renaming its label too.
    auto* boton = m->findChild<QPushButton*>(b);
    ASSERT_NE(boton, nullptr) << b.toStdString();
    EXPECT_TRUE(boton->isVisible()) << b.toStdString();
    EXPECT_TRUE(boton->text().isEmpty());
    EXPECT_TRUE(m->findChild<QLabel*>("lbl" + b)->isVisible());
  }
  EXPECT_EQ(m->findChild<QLabel*>("lblcmdUGM")->text(), "Calculo del UGM(Unidad Ganado Mayor)");
  for (const char* b : {"cmbAsignarSinGanaderia", "cmdInformacionIpad", "cmdIncidenciasGREMIA", "cmdResolucion",
                        "cmdEliminaCaracteristicas", "cmdComprobarCaracteristicas", "Command1"})
    EXPECT_FALSE(prueba::control<QPushButton>(m, b)->isVisible()) << b;
  EXPECT_FALSE(m->progreso()->isVisible());
  EXPECT_FALSE(m->Picture1()->isVisible());
  EXPECT_FALSE(m->Timer1()->isActive()) << "no tick while the busy panel is hidden";
  EXPECT_EQ(m->Timer1()->interval(), 100);
  // The timer follows the visibility of the panel: showing it starts the ticks and hiding it stops
  // them, with no call to the timer itself.
  m->Picture1()->show();
  EXPECT_TRUE(m->Timer1()->isActive());
  m->Picture1()->hide();
  EXPECT_FALSE(m->Timer1()->isActive());

  // Ctrl+U opens the UGM, Ctrl+P nothing; a window not built yet is named.
  forms::cierraModalesSinAccion(true);
  // The list checked below must hold just what the two keys open. The modal setting comes before
  // them because Ctrl+U opens its window while the key is being handled.
  forms::olvidaModales();
  QTest::keyClick(m, Qt::Key_U, Qt::ControlModifier);
  QTest::keyClick(m, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmUGM"});
  EXPECT_TRUE(guion->llamadas.empty());
  // Removing the registration makes the button meet a window that cannot be created. The user must
  // then get one message naming the function. The next SetUp registers the windows again.
  forms::olvidaRegistro("frmAsignarRaza");
  prueba::pulsa(m, "cmdRazas");
  ASSERT_EQ(guion->textosMostrados().size(), 1);
  EXPECT_TRUE(guion->ultimo().contains("Asignar razas a ejemplares")) << guion->ultimo().toStdString();

  // The busy bar runs round.
  m->ProgressBar1()->setValue(99);
  // The panel is hidden and its timer stopped, so these two calls are the only ticks. They take
  // the bar from 99 to 1, which shows that it wraps and does not stop at its end.
  m->Timer1_Timer();
  m->Timer1_Timer();
  EXPECT_EQ(m->ProgressBar1()->value(), 1);
}

TEST_F(Utilidades, CancelarPreguntaConNoPorDefecto) {
  auto* m = menu();
  m->show();
  m->progreso()->show();
  // No answer is queued, so the dialog ends as if No had been given: the flag stays false and the
  // progress panel stays open.
  m->cmdCancelar_Click();
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto, "¿Desea cancelar este proceso?");
  EXPECT_EQ(guion->llamadas[0].predeterminada, dlg::Respuesta::No);
  EXPECT_FALSE(m->bCancelarSubida);
  EXPECT_TRUE(m->progreso()->isVisible());
  // Yes must set both cancel flags and hide the panel.
  guion->respuestas = {dlg::Respuesta::Si};
  m->cmdCancelar_Click();
  EXPECT_TRUE(m->bCancelarSubida);
  EXPECT_TRUE(m->bCancelarProceso);
  EXPECT_FALSE(m->progreso()->isVisible());
}

// The pop-up menu of "Exportar información a EXCEL" starts the tablet uploads;
// each asks first, and No sends nothing.
TEST_F(Utilidades, SubidasDelMenuPreguntanAntes) {
  auto* m = menu();
  m->show();
  for (const char* accion : {"mnuDatos", "mnuFotos"}) {
    guion->llamadas.clear();
    guion->respuestas = {dlg::Respuesta::No};
    auto* a = m->findChild<QAction*>(accion);
    ASSERT_NE(a, nullptr) << accion;
    // The action is found by name and triggered directly, so the pop-up menu need not be opened.
    a->trigger();
    ASSERT_EQ(guion->llamadas.size(), 1u) << accion;
    EXPECT_TRUE(guion->llamadas[0].texto.startsWith("Se va a proceder a subir")) << accion;
  }
}

TEST_F(Utilidades, AyudaDeTeclas) {
  auto* m = menu();
  QStringList lineas;
  // The help window is modal, so its labels are read by a hook while it is open. Eight label names
  // are tried and empty ones skipped, which leaves the seven lines expected.
  forms::alAbrirModal([&](QWidget* w) {
    for (int i = 0; i < 8; ++i)
      if (auto* l = w->findChild<QLabel*>(QString("Ayuda_%1").arg(i)); l && !l->text().isEmpty()) lineas << l->text();
  });
  prueba::pulsa(m, "cmdAyuda");
  EXPECT_EQ(lineas, QStringList({"Ctrl+E Asignar Explotaciones a ejemplares", "Ctrl+R Asignar Razas a ejemplares",
                                 "Ctrl+C Configurar registro de Explotaciones",
                                 "Ctrl+U Calculo del UGM(Unidad Ganado Mayor)", "Ctrl+S Copia de Seguridad",
                                 "Ctrl+P Cambiar Resolución de Pantalla",
                                 "Ctrl+F Asignar fotos de reportaje fotográfico de Ferrumba"}));
}

// A tienta catalogue of two categories (and one sub-category and one type
// under a category that is gone).
void catalogoTienta(db::Database& bd) {
  const qint64 a = bd.insert("T_CATEGORIAS_TIENTA", {{"CodCategoriasTienta", "A"}, {"Descripcion", "Bravura"}});
  const qint64 b = bd.insert("T_CATEGORIAS_TIENTA", {{"CodCategoriasTienta", "B"}, {"Descripcion", "Nobleza"}});
  // Key 999 belongs to no category, so X1 here and type 9 below are orphans. The copy must keep
  // them and give them -1 as their category.
  for (auto [cat, cod] : {std::pair{a, "A1"}, {a, "A2"}, {b, "B1"}, {qint64(999), "X1"}})
    bd.insert("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", cod},
                                         {"Descripcion", QString(cod) + " macho"}, {"DescripcionHembra", "h"}, {"Orden", 1}});
  for (auto [cat, cod] : {std::pair{a, "1"}, {a, "2"}, {b, "3"}, {b, "4"}, {b, "5"}, {qint64(999), "9"}})
    bd.insert("T_TIPOS_CALIFICACIONES_TIENTA",
              {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", cod}, {"Descripcion", "d"}, {"DescripcionH", "dh"},
               {"Orden", cod}, {"ValorCalificacion", 5}, {"PorcGrupo", 10}, {"Abreviatura", "ab"}});
}

TEST_F(Utilidades, CopiaDeCalificacionesDeTientaALidia) {
  db::Database& bd = carpeta.bd();
  catalogoTienta(bd);
  // One lidia category is enough to make the copy ask before it replaces the catalogue.
  bd.insert("T_CATEGORIAS_LIDIA", {{"CodCategoriasLidia", "VIEJA"}});
  auto* m = menu();
  // An existing lidia catalogue and No: nothing changes.
  prueba::pulsa(m, "cmdCopiarCalificaciones");
  EXPECT_EQ(guion->ultimo(),
            "Ya tiene definidas unas calificaciones de lidia. Si continúa se borrarán las existentes y se pondrán las "
            "calificaciones de tienta\r¿Desea continuar?");
  EXPECT_EQ(filas(bd, "SELECT CodCategoriasLidia FROM T_CATEGORIAS_LIDIA"), QStringList{"VIEJA"});
  // Yes, twice: one copy.
  for (int i = 0; i < 2; ++i) {
    // The question comes back on the second pass because the first copy has filled the lidia
    // tables. The answer is therefore queued again, and the second copy must replace the first and
    // not add to it.
    guion->respuestas = {dlg::Respuesta::Si};
    prueba::pulsa(m, "cmdCopiarCalificaciones");
    EXPECT_EQ(guion->ultimo(), "Copia realizada con éxito");
  }
  // Joins through idCategoriaTienta, so this checks the link back to the source row as well as the
  // copied texts. VIEJA must be gone.
  EXPECT_EQ(filas(bd, "SELECT l.CodCategoriasLidia, l.Descripcion, t.CodCategoriasTienta FROM T_CATEGORIAS_LIDIA l "
                      "JOIN T_CATEGORIAS_TIENTA t ON t.A_Categorias_Tienta = l.idCategoriaTienta ORDER BY 1"),
            QStringList({"A|Bravura|A", "B|Nobleza|B"}));
  // The left join keeps rows without a category. For these ifnull shows the raw key, so X1 appears
  // with -1 while A1 appears with the code A.
  EXPECT_EQ(filas(bd, "SELECT s.CodCalificacionLidia, ifnull(c.CodCategoriasLidia, s.A_Categorias_Lidia), "
                      "s.Descripcion, t.CodCalificacionTienta FROM T_SUBCATEGORIAS_LIDIA s "
                      "LEFT JOIN T_CATEGORIAS_LIDIA c ON c.A_Categorias_Lidia = s.A_Categorias_Lidia "
                      "JOIN T_SUBCATEGORIAS_TIENTA t ON t.A_Subcategorias_Tienta = s.idsubcategoriatienta ORDER BY 1"),
            QStringList({"A1|A|A1 macho|A1", "A2|A|A2 macho|A2", "B1|B|B1 macho|B1", "X1|-1|X1 macho|X1"}));
  // In the source, Orden equals the code of the type, so a mixed-up row would show as two
  // different numbers, for example 3 next to 4.
  EXPECT_EQ(filas(bd, "SELECT t.CodCalificacionLidia, ifnull(c.CodCategoriasLidia, t.A_Categorias_Lidia), t.Orden, "
                      "t.ValorCalificacion, t.PorcGrupo, t.Abreviatura, t.DescripcionH FROM T_TIPOS_CALIFICACIONES_LIDIA t "
                      "LEFT JOIN T_CATEGORIAS_LIDIA c ON c.A_Categorias_Lidia = t.A_Categorias_Lidia ORDER BY 1"),
            QStringList({"1|A|1|5|10|ab|dh", "2|A|2|5|10|ab|dh", "3|B|3|5|10|ab|dh", "4|B|4|5|10|ab|dh",
                         "5|B|5|5|10|ab|dh", "9|-1|9|5|10|ab|dh"}));
  const qint64 a = bd.scalar("SELECT A_Categorias_Tienta FROM T_CATEGORIAS_TIENTA WHERE CodCategoriasTienta = 'A'").toLongLong();
  // Translates a tienta key into the key of its lidia copy. The two keys need not be equal, so the
  // expected one is looked up by code.
  EXPECT_EQ(tools::DameCategoriaLidia(a),
            bd.scalar("SELECT A_Categorias_Lidia FROM T_CATEGORIAS_LIDIA WHERE CodCategoriasLidia = 'A'").toLongLong());
  // A key without a copy gives -1, the same value the orphans received above.
  EXPECT_EQ(tools::DameCategoriaLidia(999), -1);
  // All or nothing.
  prueba::compruebaAtomicidad(bd, [] {
    // The error is caught inside the lambda, so the check rests on what the database holds
    // afterwards and not on the exception.
    try {
      tools::CopiaCalificacionesTientaALidia();
    } catch (const db::Error&) {
    }
  });
}

TEST_F(Utilidades, EdadDeUnEjemplar) {
  // The current moment is passed in, which keeps the expected ages fixed whatever day the test
  // runs.
  const QDateTime ahora(QDate(2024, 3, 1), QTime(10, 0));
  // Days, months and years are subtracted separately, and a negative part borrows from the next.
  // For 2 September 2023, 1 - 2 borrows 30 and gives 29 days; the months are 3 - 9 - 1 = -7, plus
  // 12 makes 5; the years are 1 - 1 = 0. The loan is 30 days, not the 29 of February 2024. A birth
  // after the current moment, a null and a text that is no date all give zeros.
  const struct {
    QVariant nacimiento;
    int dias, meses, anos;
  } casos[] = {
      {QDate(2024, 1, 31), 0, 1, 0},  // 1 - 31 borrows 30 days
      {QDate(2022, 3, 1), 0, 0, 2},    {QDate(2023, 9, 1), 0, 6, 0}, {QDate(2023, 9, 2), 29, 5, 0},
      {QDate(2022, 12, 15), 16, 2, 1}, {QDate(2024, 3, 2), 0, 0, 0}, {QVariant(), 0, 0, 0},
      {"no es fecha", 0, 0, 0},
  };
  for (const auto& c : casos) {
    const tools::Edad e = tools::DameEdadEjemplar(c.nacimiento, ahora);
    EXPECT_EQ((std::tuple{int(e.dias), int(e.meses), int(e.anos)}), (std::tuple{c.dias, c.meses, c.anos}))
        << c.nacimiento.toString().toStdString();
  }
}

TEST_F(Utilidades, UGMDeUnaExplotacion) {
  db::Database& bd = carpeta.bd();
  const qint64 otra = prueba::anadeGanaderia(bd, "OTR", "Otra", "O");
  const qint64 finca =
      bd.insert("T_EXPLOTACIONES", {{"NumExplotacion", "ES001"}, {"Nombre", "La Finca"}, {"Propia", 1}, {"HECTAREAS", 120}});
  bd.insert("T_EXPLOTACIONES", {{"NumExplotacion", "ES002"}, {"Nombre", "Ajena"}, {"Propia", 0}});
  // CalculaUGM receives no date, so the births are set relative to today. The animal of exactly
  // two years and the one a day short of six months test the limits.
  const QDate hoy = QDate::currentDate();
  // An omitted baja is stored as a database null, which marks the animal as still on the farm.
  auto animal = [&](const QVariant& nacido, qint64 ganaderia, const QVariant& baja = {}) {
    bd.insert("T_FICHAS", {{"A_Explotaciones", finca}, {"A_Ganaderias", ganaderia}, {"FechaNacimiento", nacido},
                           {"FechaBaja", baja.isValid() ? baja : db::nulo()}});
  };
  // three of 2 years or more (one of another herd), two of 8 months: 4.2
  animal(hoy.addYears(-2), g::idGanaderia);
  animal(hoy.addYears(-7), g::idGanaderia);
  animal(hoy.addYears(-3), otra);
  animal(hoy.addMonths(-8), g::idGanaderia);
  animal(hoy.addMonths(-8), g::idGanaderia);
  // nothing: under six months, no date, left
  animal(hoy.addMonths(-6).addDays(1), g::idGanaderia);
  animal(QVariant(), g::idGanaderia);
  animal(hoy.addYears(-4), g::idGanaderia, hoy.addDays(-3));
  // Three animals at 1 and two at 0.6 make 4.2, which gives 4. The one of the other herd is
  // included, so the farm decides and not the herd.
  EXPECT_EQ(tools::CalculaUGM(finca), 4);

  auto* v = qobject_cast<frmUGM*>(forms::crea("frmUGM"));
  ASSERT_NE(v, nullptr);
  // Ajena is missing from the grid because its Propia is 0.
  EXPECT_EQ(prueba::columna(v->gridTientas(), 1), QStringList{"La Finca"});
  // With no answer queued, the result is shown but not saved, so UGM must still be null in the
  // next line.
  prueba::pulsa(v, "btnAceptar");
  EXPECT_TRUE(bd.scalar("SELECT UGM FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?", {finca}).isNull());
  guion->respuestas = {dlg::Respuesta::Si};
  prueba::pulsa(v, "btnAceptar");
  EXPECT_EQ(bd.scalar("SELECT UGM FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?", {finca}).toInt(), 4);
  // Saving also has to refresh the grid, since column 3 is read from the same open window.
  EXPECT_EQ(prueba::columna(v->gridTientas(), 3), QStringList{"4"});
  // The list covers both presses, so two pairs of texts are expected: the result first, then the
  // question.
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"Usted tiene 4 UGM en esta explotación.", "¿Desea guardar este calculo?",
                         "Usted tiene 4 UGM en esta explotación.", "¿Desea guardar este calculo?"}));
  // A farm with one animal of 1 year and 3 months: 0.6 gives 1.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2000-01-01'");
  // The animals added before have all been given a leaving date, so this one counts alone. 0.6
  // gives 1 and 4.2 gave 4, so the total is rounded to the nearest whole number, neither cut off
  // nor raised.
  animal(hoy.addYears(-1).addMonths(-3), g::idGanaderia);
  EXPECT_EQ(tools::CalculaUGM(finca), 1);
  // No own farm.
  bd.execute("UPDATE T_EXPLOTACIONES SET Propia = 0");
  guion->llamadas.clear();
  // A new window is built after the change, so it loads its grid with no own farm left.
  auto* vacia = qobject_cast<frmUGM*>(forms::crea("frmUGM"));
  prueba::pulsa(vacia, "btnAceptar");
  EXPECT_EQ(guion->textosMostrados(), QStringList{"No ha definido ninguna explotación."});
}

TEST_F(Utilidades, NombresDeDivisaYHierro) {
  db::Database& bd = carpeta.bd();
  // The names are the sigla plus _c.gif and _h.gif. A null sigla makes both names null, while an
  // empty one still gets the endings. A sigla with path characters leaves the stored names as they
  // are.
  const struct {
    QVariant sigla;
    QVariant divisa, hierro;
  } casos[] = {
      {"ABC", "ABC_c.gif", "ABC_h.gif"},
      {db::nulo(), db::nulo(), db::nulo()},
      {"", "_c.gif", "_h.gif"},
      {"../", "vieja_c.gif", "vieja_h.gif"},  // would leave the folder: kept
      {"A:B", "vieja_c.gif", "vieja_h.gif"},
  };
  QList<qint64> claves;
  for (const auto& c : casos)
    claves << bd.insert("T_GANADERIAS", {{"SIGLA_UNION", c.sigla}, {"Divisa", "vieja_c.gif"}, {"Hierro", "vieja_h.gif"}});
  QWidget* w = forms::crea("frmDivHierro");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Form1");
  prueba::pulsa(w, "Command1");
  // The second press must change nothing, because the names come from the sigla and not from the
  // names already stored.
  prueba::pulsa(w, "Command1");
  for (int i = 0; i < claves.size(); ++i) {
    const db::Snapshot s = bd.snapshot("SELECT Divisa, Hierro FROM T_GANADERIAS WHERE A_Ganaderias = ?", {claves[i]});
    // Null is compared on its own, since toString gives an empty text for a null as well as for an
    // empty value.
    EXPECT_EQ(s.campo(0).isNull(), casos[i].divisa.isNull()) << i;
    EXPECT_EQ(s.campo(0).toString(), casos[i].divisa.toString()) << i;
    EXPECT_EQ(s.campo(1).toString(), casos[i].hierro.toString()) << i;
  }
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Utilidades, EntradaALasIncidenciasDeLaGremia) {
  const QString crlf = "\r\n";
  const QString yaHay = "Ya tiene realizada una consulta sobre las posibles incidencias con la GREMIA@" + crlf +
                        "¿Quiere volver a realizar la consulta?" + crlf + crlf +
                        "Responda SI si quiere realizar de nuevo la consulta a la GREMIA@" + crlf +
                        "Responda NO para mostrar la consulta realizada previamente";
  const QString sinClave = "No tiene definido los datos de acceso a la GREMIA@, debe rellenarlos antes de continuar" +
                           crlf + "¿Desea introducir ahora los datos de acceso?";
  const struct {
    const char* nombre;
    bool respuestas, clave;
    QList<dlg::Respuesta> guion;
    QStringList preguntas;  // how each question starts
    QStringList ventanas;
  } casos[] = {
      {"sin respuestas ni clave, No", false, false, {dlg::Respuesta::Si, dlg::Respuesta::No}, {"Se va ", "No tie"}, {}},
      {"sin clave, Sí", false, false, {dlg::Respuesta::Si, dlg::Respuesta::Si}, {"Se va ", "No tie"},
       {"frmClave", "frmConexionGREMIA"}},
      {"con clave", false, true, {dlg::Respuesta::Si}, {"Se va "}, {"frmConexionGREMIA"}},
      {"explicación No", false, true, {dlg::Respuesta::No}, {"Se va "}, {}},
      {"respuestas guardadas, No", true, true, {dlg::Respuesta::No}, {"Ya tie"}, {"frmEjemplaresIncidencias"}},
      {"respuestas guardadas, Sí y No", true, true, {dlg::Respuesta::Si, dlg::Respuesta::No}, {"Ya tie", "Se va "}, {}},
  };
  db::Database& bd = carpeta.bd();
  // Plain dialogs take the place of the three windows, so the test sees which ones are opened, and
  // in what order, without running them.
  for (const char* v : {"frmClave", "frmConexionGREMIA", "frmEjemplaresIncidencias"})
    forms::registra(v, [v] {
      auto* w = new QDialog;
      w->setObjectName(v);
      w->setAttribute(Qt::WA_DeleteOnClose);
      return w;
    });
  forms::cierraModalesSinAccion(true);
  for (const auto& c : casos) {
    // Both tables are emptied for each case, because the stored answers and the access data decide
    // which questions appear.
    bd.execute("DELETE FROM T_INCIDENCIAS");
    bd.execute("DELETE FROM T_CLAVES");
    if (c.respuestas) bd.insert("T_INCIDENCIAS", {{"a_fichas", 1}, {"incidencia", "x"}});
    if (c.clave)
      bd.insert("T_CLAVES", {{"a_ganaderia", g::idGanaderia}, {"usuario", "AAA"}, {"pass", secretos::almacen().protege("p")}});
    guion->llamadas.clear();
    guion->respuestas = {c.guion.begin(), c.guion.end()};
    // The record of modals grows across runs, so it is emptied before the next menu is used.
    forms::olvidaModales();
    auto* m = menu();
    m->cmdIncidenciasGREMIA_Click();
    QStringList preguntas;
    for (const prueba::Llamada& l : guion->llamadas) {
      // Six characters are enough to tell the three questions apart; the full wording of two of
      // them is compared below.
      preguntas << l.texto.left(6);
      EXPECT_EQ(l.botones, dlg::Botones::SiNo);
      EXPECT_EQ(l.icono, dlg::Icono::Informacion);
    }
    EXPECT_EQ(preguntas, c.preguntas) << c.nombre;
    EXPECT_EQ(forms::modalesAbiertas(), c.ventanas) << c.nombre;
    if (c.respuestas) { EXPECT_EQ(guion->llamadas[0].texto, yaHay); }
    // Index 1 holds because the cases without access data have no stored answers either, so the
    // explanation is call 0. A new case combining stored answers with no access data would move
    // this question.
    if (!c.clave) { EXPECT_EQ(guion->llamadas[1].texto, sinClave); }
    delete m;
  }
  // The registry outlives the test, so the plain dialogs are taken out again.
  for (const char* v : {"frmClave", "frmConexionGREMIA", "frmEjemplaresIncidencias"}) forms::olvidaRegistro(v);
}

// A display that answers as the test wants.
struct MonitorFalso : pantalla::Monitor {
  pantalla::Modo actual;
  bool modos = true;
  pantalla::CambioModo resultado = pantalla::CambioModo::Correcto;
  // Belongs to the test and not to the monitor, which is handed over to pantalla. The test can
  // therefore still read the requests afterwards, but the list must exist whenever cambiaModo is
  // called.
  QList<QPair<int, int>>* cambios;
  explicit MonitorFalso(QList<QPair<int, int>>* c, pantalla::Modo m) : actual(m), cambios(c) {}
  pantalla::Modo modoActual() override { return actual; }
  bool listaModos() override { return modos; }
  pantalla::CambioModo cambiaModo(pantalla::Modo m) override {
    // Records the request before looking at the result, so a failed change would be listed too.
    cambios->append({m.ancho, m.alto});
    // A change that needs a restart also becomes the current mode; a failed one leaves the old
    // mode in place.
    if (resultado != pantalla::CambioModo::Fallido) actual = m;
    return resultado;
  }
};

TEST_F(Utilidades, CambioDeResolucion) {
  const QString sinCambio = "No ha sido posible cambiar el tamaño de su pantalla automaticamente.";
  // 800x640 is not taken for 800x600, so the height counts as well as the width. Answering No to
  // keeping the mode asks for 1280x1024 again, hence two changes. In the restart case the first
  // answer, No, goes to the restart message and the second, Sí, keeps the mode. Without a list of
  // modes no change is requested, yet the question still follows.
  const struct {
    const char* nombre;
    pantalla::Modo actual;
    bool op800, modos;
    pantalla::CambioModo resultado;
    QList<dlg::Respuesta> respuestas;
    QList<QPair<int, int>> cambios;
    QStringList textos;
  } casos[] = {
      {"ya está", {800, 600}, true, true, pantalla::CambioModo::Correcto, {}, {}, {"Ya tiene esa configuración de pantalla"}},
      {"solo el ancho", {800, 640}, true, true, pantalla::CambioModo::Correcto, {dlg::Respuesta::Si}, {{800, 600}},
       {"¿Desea mantener esta resolución?"}},
      {"No vuelve", {1280, 1024}, false, true, pantalla::CambioModo::Correcto, {dlg::Respuesta::No},
       {{1024, 768}, {1280, 1024}}, {"¿Desea mantener esta resolución?"}},
      {"reiniciar", {1280, 1024}, false, true, pantalla::CambioModo::Reiniciar, {dlg::Respuesta::No, dlg::Respuesta::Si},
       {{1024, 768}}, {"Debe reiniciar el equipo para que los cambios surgan efecto", "¿Desea mantener esta resolución?"}},
      {"sin modos", {1280, 1024}, true, false, pantalla::CambioModo::Fallido, {dlg::Respuesta::Si}, {},
       {sinCambio, "¿Desea mantener esta resolución?"}},
  };
  for (const auto& c : casos) {
    QList<QPair<int, int>> cambios;
    auto falso = std::make_unique<MonitorFalso>(&cambios, c.actual);
    falso->modos = c.modos;
    falso->resultado = c.resultado;
    // Ownership passes to pantalla here, so the answers of the fake are set before the move.
    pantalla::instalaMonitor(std::move(falso));
    guion->llamadas.clear();
    guion->respuestas = {c.respuestas.begin(), c.respuestas.end()};
    auto* v = qobject_cast<frmCambiaResolucion*>(forms::crea("frmCambiaResolucion"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->op800()->isChecked());
    // op800 is the initial choice. Checking op1024 releases it, as radio buttons exclude each
    // other, and unchecking an op1024 that was not checked leaves op800 chosen.
    v->op1024()->setChecked(!c.op800);
    prueba::pulsa(v, "cmdAceptar");
    EXPECT_EQ(cambios, c.cambios) << c.nombre;
    EXPECT_EQ(guion->textosMostrados(), c.textos) << c.nombre;
    delete v;
  }
  // Null removes the fake, so the last part runs with the monitor of the platform and no longer
  // writes to the lists of the loop.
  pantalla::instalaMonitor(nullptr);
  // Off Windows the display cannot be switched.
  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::Si};
  auto* v = qobject_cast<frmCambiaResolucion*>(forms::crea("frmCambiaResolucion"));
  // Chooses an option whose width differs from the current one: 1024 if the screen is 800 wide,
  // otherwise the initial 800. The window then has to attempt a change and cannot answer that the
  // mode is already set.
  v->op1024()->setChecked(pantalla::monitor().modoActual().ancho == 800);
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->textosMostrados(), QStringList({sinCambio, "¿Desea mantener esta resolución?"}));
}

}  // namespace
