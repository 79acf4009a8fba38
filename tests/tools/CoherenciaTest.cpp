// The register-book check from the utilities: the summary of the last
// check, a clean and a failed run with their messages, a cancelled run that
// leaves the last result, the report of the inconsistencies and the
// progress window's cancel request.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/frmProgresoHijos.h"
#include "platform/Formularios.h"
#include "register/Apoyo.h"
#include "register/CoherenciaRegistro.h"
#include "support/Documentos.h"
#include "support/Ventanas.h"
#include "tools/Coherencia.h"
#include "tools/Ventanas.h"
#include "tools/frmInformeCoherencia.h"
#include "tools/frmProgresoCoherencia.h"
#include "ui/Progreso.h"

using namespace prueba;

namespace {

const QString kNinguna = "No se ha realizado ninguna comprobación anterior.";
const QString kSinErrores = "No se han encontrado errores - Proceso finalizado con éxito.";
const QString kConErrores =
    "ATENCIÓN!! - Se han detectado datos incoherentes en su Base de Datos. \r\n\r\n"
    "¿Desea ver un informe completo para corregir los errores?";

struct Coherencia : ::testing::Test {
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");

  void SetUp() override { tools::RegistraVentanas(); }
  void TearDown() override {
    ui::alAvanzarProgreso({});
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    cierraVentanas();
  }
  QWidget* ventana() {
    QWidget* w = forms::crea("frmComprobarCoherencias");
    w->show();
    return w;
  }
  QString resumen(QWidget* w) { return control<QLabel>(w, "lblComprobacionAnterior")->text(); }
  bool informeVisible(QWidget* w) { return !control<QPushButton>(w, "cmdVerComprobacionAnterior")->isHidden(); }
  // An animal gone from the herd whose exit has no entry before it: one inconsistency.
  void rompeLibro() {
    const qint32 f = anadeFicha(bd, QString("ES%1").arg(++animales));
    bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-01-01' WHERE A_Fichas = ?", {f});
    anadeApunte(bd, f, finca, dia(1), "BAJA");
  }
  int animales = 0;
  int filas(const char* donde = "1") {
    return bd.scalar(QString("SELECT count(*) FROM t_coherencia_registro WHERE %1").arg(donde)).toInt();
  }
};

TEST_F(Coherencia, ComprobacionCorrectaYConErrores) {
  QWidget* menu = forms::crea("frmUtilidades");
  forms::cierraModalesSinAccion(true);
  pulsa(menu, "cmdIntegridad");
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmComprobarCoherencias"});
  forms::olvidaModales();

  QWidget* w = ventana();
  EXPECT_EQ(w->windowTitle(), "Ferrumba");
  EXPECT_EQ(resumen(w), kNinguna);
  EXPECT_FALSE(informeVisible(w));

  // A book without entries is clean: the one row of the day, then the summary says so.
  pulsa(w, "btnEntrar");
  EXPECT_EQ(guion->textosMostrados(), QStringList{kSinErrores});
  EXPECT_EQ(forms::busca("frmComprobarCoherencias"), nullptr);
  EXPECT_EQ(filas(), 1);
  EXPECT_EQ(filas("a_explotaciones = -1 AND a_fichas IS NULL AND descripcion IS NULL"), 1);
  w = ventana();
  EXPECT_EQ(resumen(w), hoy + " - Se realizó una comprobación CORRECTA.");
  EXPECT_FALSE(informeVisible(w));

  // Errors, and No to the report: the window closes with no report; the rows stay.
  rompeLibro();
  rompeLibro();
  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::No};
  pulsa(w, "btnEntrar");
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto, kConErrores);
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Critico);
  EXPECT_EQ(guion->llamadas[0].predeterminada, dlg::Respuesta::Si);
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  EXPECT_EQ(forms::busca("frmComprobarCoherencias"), nullptr);
  EXPECT_EQ(filas(), 2);
  EXPECT_EQ(filas("a_explotaciones = -1"), 0);
  w = ventana();
  EXPECT_EQ(resumen(w), hoy + " - Se realizó una comprobación CON ERRORES.");
  EXPECT_TRUE(informeVisible(w));

  // Yes opens the report of the two rows.
  int lineas = -1;
  forms::alAbrirModal([&](QWidget* v) {
    if (auto* i = qobject_cast<tools::frmInformeCoherencia*>(v)) lineas = i->documento().texto(0).count("BAJA");
  });
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEntrar");
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeCoherencia"});
  EXPECT_EQ(lineas, 2);
}

// Cancelling in the progress dialog, or a cancel at the very end of the
// writing, leaves the last check's table as it was.
TEST_F(Coherencia, CancelarDejaLaComprobacionAnterior) {
  rompeLibro();
  ASSERT_FALSE(tools::ComprobarCoherencias(bd));
  rompeLibro();  // the next check would find two
  const QString antes = volcado(bd);

  QWidget* w = ventana();
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  pulsa(w, "btnEntrar");
  ui::alAvanzarProgreso({});
  EXPECT_EQ(volcado(bd), antes);
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(resumen(w), hoy + " - Se realizó una comprobación CON ERRORES.");

  int ultimo = 0;
  EXPECT_THROW(tools::ComprobarCoherencias(bd,
                                           [&](int hechos, int total) {
                                             ultimo = hechos;
                                             if (hechos == total) throw ui::Cancelado();
                                           }),
               ui::Cancelado);
  EXPECT_GT(ultimo, 0);
  EXPECT_EQ(volcado(bd), antes);
  compruebaAtomicidad(bd, [&] {
    try {
      tools::ComprobarCoherencias(bd);
    } catch (const db::Error&) {
    }
  });
}

// The report: one line per row in table order, the eleven columns; the page
// on view prints alone with no dialog, and a printer that fails is told.
TEST_F(Coherencia, InformeEImpresionDeLaHojaActual) {
  animales = 999;
  for (int i = 0; i < 120; ++i) rompeLibro();
  ASSERT_FALSE(tools::ComprobarCoherencias(bd));
  const informe::Documento d = tools::InformeCoherencia(bd);
  ASSERT_GE(d.cuenta(), 3);
  const QString primera = d.texto(0);
  for (const char* t : {"Fecha", "Expl.", "Explotación", "Nº Explotación", "Ejemp.", "Nombre", "Identificación",
                        "Código", "Apunte", "Fecha Alta/Baja", "Descripción"})
    EXPECT_TRUE(primera.contains(t)) << t;
  EXPECT_TRUE(primera.contains("Dehesa\nES100\n"));
  EXPECT_LT(primera.indexOf("ES1000"), primera.indexOf("ES1001"));
  EXPECT_TRUE(primera.contains("El ejemplar está de BAJA con esta fecha y no existe apunte previo de ALTA"));

  auto* v = qobject_cast<tools::frmInformeCoherencia*>(forms::crea("frmInformeCoherencia"));
  ASSERT_NE(v, nullptr);
  v->show();
  EXPECT_EQ(v->windowTitle(), "Ferrumba");
  EXPECT_TRUE(v->isMaximized());
  v->irAPagina(3);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("hoja.pdf");
  informe::fijaImpresoraArchivo(pdf);
  pulsa(v, "cmdImprimeHoja");
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_EQ(paginasPdf(pdf), 1);
  const QString enHoja3 = v->documento().texto(2).section('\n', -1);  // its "Página 3 de N"
  EXPECT_TRUE(textoPdf(pdf).contains(enHoja3)) << enHoja3.toStdString();
  informe::fijaImpresoraArchivo(dir.filePath("no/existe/hoja.pdf"));
  pulsa(v, "cmdImprimeHoja");
  informe::fijaImpresoraArchivo({});
  EXPECT_EQ(guion->ultimo(), "No se ha podido imprimir el documento.");
}

TEST_F(Coherencia, ProgresoPideConfirmacionParaCancelar) {
  auto* p = qobject_cast<tools::frmProgresoCoherencia*>(forms::crea("frmProgresoCoherencia"));
  ASSERT_NE(p, nullptr);
  p->show();
  EXPECT_EQ(control<QLabel>(p, "lblCargando")->text(), "Veificando Coherencia Registro...");
  EXPECT_EQ(p->PgbGeneral->maximum(), 100);
  genealogy::bCancelarHijos = false;
  guion->respuestas = {dlg::Respuesta::No};
  p->cmdCancelar_Click();
  EXPECT_FALSE(genealogy::bCancelarHijos);
  EXPECT_TRUE(p->isVisible());
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto, "¿Desea cancelar este proceso?");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Informacion);
  EXPECT_EQ(guion->llamadas[0].predeterminada, dlg::Respuesta::No);
  guion->respuestas = {dlg::Respuesta::Si};
  p->cmdCancelar_Click();
  EXPECT_TRUE(genealogy::bCancelarHijos);
  EXPECT_FALSE(p->isVisible());
  genealogy::bCancelarHijos = false;
}

}  // namespace
