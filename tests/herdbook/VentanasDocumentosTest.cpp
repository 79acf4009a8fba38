// The union's document windows from the menus to the stamped sheet.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include "Apoyo.h"
#include "herdbook/Ventanas.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "ui/VisorInforme.h"

using namespace prueba;
using namespace herdbook;

namespace {

class VentanasDocumentos : public Documentos {
 protected:
  void SetUp() override {
    Documentos::SetUp();
    herdbook::RegistraVentanas();
    forms::olvidaModales();
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    Documentos::TearDown();
  }
};

TEST_F(VentanasDocumentos, GL2DesdeElMenuHastaElSello) {
  const qint64 a = animal("Becerro", "2024-03-05", "M"), b = animal("Becerra", "2024-03-20", "H");
  animal("De abril", "2024-04-01");
  QString hoja, rotulo;
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("2024");
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control<QLabel>(w, "lblNumMarcados")->text(), "0 EJEMPLARES MARCADOS");
    pulsa(w, "cmdMarcar");
    rotulo = control<QLabel>(w, "lblNumMarcados")->text();
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<VisorInforme*>(w);
    ASSERT_NE(v, nullptr);
    hoja = v->documento().texto(0);
    EXPECT_NE(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  guion->respuestas = {dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmMenuGL2");
  pulsa(menu, "cmdAlta");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL2", "frmWorkGl2", "frmGL2"}));
  EXPECT_EQ(rotulo, "2 EJEMPLARES MARCADOS");
  EXPECT_TRUE(hoja.contains("Becerro") && hoja.contains("Becerra") && hoja.contains("MARZO"));
  const QString hoy = db::fechaIso(QDate::currentDate());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-2\" = ? AND A_Fichas IN (?, ?)", {hoy, a, b}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL2 WHERE impreso = 1"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(guion->ultimo(), QString::fromUtf8(unionDe(Documento::GL2).pregunta));
}

TEST_F(VentanasDocumentos, GL2RechazaMesVacioEImprimirSinMarcas) {
  animal("Becerro", "2024-03-05", "M");
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtMes")->clear();
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "El mes no es correcto");
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("dos mil");
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "El año no es correcto");
    EXPECT_EQ(control(w, "txtaño")->text(), "");
  });
  QWidget* w = forms::crea("frmDocumGL2");
  forms::muestraModal(w);
  RellenaGL2(2024, 3);
  auto* lista = forms::crea("frmWorkGl2");
  forms::alAbrirModal([&](QWidget* l) {
    pulsa(l, "cmdImprimir");
    EXPECT_EQ(guion->ultimo(), kNingunoMarcado);
  });
  forms::muestraModal(lista);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2_REALIZADOS"), 0);
}

TEST_F(VentanasDocumentos, GL3DeLaCabeceraAlSello) {
  bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = 'P' WHERE A_Ganaderias = ?", {g::idGanaderia});
  const qint64 a = animal("Vaca", "2019-05-01");
  bd.execute("UPDATE T_FICHAS SET sel = 1");
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombre")->text(), "Juan Pérez");
    EXPECT_EQ(control<QComboBox>(w, "cmbOrden")->currentText(), "Propietario");
    control(w, "txtCiudad")->setText("Salamanca");
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 6, 7));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 0) << "abrir limpia sel";
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    EXPECT_EQ(control<QLabel>(w, "lblNumMarcados")->text(), "1 EJEMPLARES MARCADOS");
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr) << "GL3 solo se imprime";
  });
  guion->respuestas = {dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmMenuGL3");
  pulsa(menu, "cmdAlta");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmConfGL3", "frmDocumGL3", "frmGL3"}));
  EXPECT_TRUE(hoja.contains("Salamanca\nDía\n07\nMes\nJUNIO\nAño\n24")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Propietario"));
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-06-07");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3_REALIZADOS"), 0) << "imprimir no guarda";
}

TEST_F(VentanasDocumentos, MenuDeLaUnionAbreSusSubmenusYAvisaDeLoQueFalta) {
  forms::cierraModalesSinAccion(true);
  QWidget* menu = forms::crea("frmDocumUnion");
  for (const char* b : {"cmdGL2", "cmdGl3", "cmdGL4"}) pulsa(menu, b);
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmMenuGL2", "frmMenuGL3", "frmMenuGL4"}));
  forms::olvidaRegistro("frmDocumSOL3");
  pulsa(menu, "cmdSol3");
  EXPECT_TRUE(guion->ultimo().contains("Sol3")) << guion->ultimo().toStdString();
  delete menu;
}

}  // namespace
