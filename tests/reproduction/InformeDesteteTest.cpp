/*
 * Drives the weaning report dialog as a user would: two years are typed, the accept button is
 * pressed and the report window that opens is inspected by a hook. The fixture creates two herds
 * and animals whose weaning dates sit on the edges of the years asked for. Message boxes and file
 * choosers are answered by a script object, which also records the calls made to it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmInformeDestete.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;

namespace {

class InformeDestete : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }

  void SetUp() override {
    // The windows are created by name in the last test and when the dialog opens its report, so
    // they have to be registered before a test starts.
    RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "La Dehesa");
    const qint32 otra = prueba::anadeGanaderia(bd(), "XYZ", "Otra Casa");
    const auto ficha = [&](const QString& n, const QString& destete, qint32 ganaderia, const QVariant& id = {}) {
      bd().insert("T_FICHAS", {{"Nombre", n}, {"Sexo", "M"}, {"Sigla", "ABC"}, {"Numero", "7"},
                               {"FechaNacimiento", "2009-09-01"}, {"FechaDestete", destete},
                               {"NumeroIdentificacion", id}, {"A_Ganaderias", ganaderia}});
    };
    // The last day of 2011 and the first of 2012 test the upper limit. TARDIO goes in before
    // TEMPRANO so that insertion order cannot pass for date order.
    ficha("TARDIO", "2011-12-31", g::idGanaderia, "ES0000001234");
    ficha("TEMPRANO", "2010-01-05", g::idGanaderia);
    ficha("FUERA", "2012-01-01", g::idGanaderia);
    ficha("AJENO", "2010-06-01", otra);
  }
  void TearDown() override { prueba::cierraVentanas(); }

  // The first page of the report the dialog opens for two typed years; ""
  // when no report opened.
  QString informe(frmInformeDestete& d, const QString& origen, const QString& fin) {
    d.txtAnnoOrigen->setText(origen);
    d.txtAnnoFin->setText(fin);
    QString texto;
    // The hook has to be in place before the click, because it reads the report and closes its
    // window; texto is filled by the time the click returns.
    forms::alAbrirModal([&](QWidget* v) {
      EXPECT_EQ(v->objectName(), "frmInfoDestete");
      texto = static_cast<VisorInforme*>(v)->documento().texto(0);
      v->close();
    });
    d.btnAceptar_Click();
    forms::olvidaModales();
    return texto;
  }
};

TEST_F(InformeDestete, FilasDeLaGanaderiaActualPorFechaDeDestete) {
  frmInformeDestete d;
  EXPECT_EQ(d.windowTitle(), "Informe Destete");
  const QString t = informe(d, "2010", "2011");
  // The code for a birth in September 2009 carries the year 10, and the identification
  // ES0000001234 is looked for by its last four digits.
  for (const char* s : {"La Dehesa", "2010 al 2011", "Nº de animales:\n2", "ABC10M7", "1234"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  EXPECT_LT(t.indexOf("TEMPRANO"), t.indexOf("TARDIO"));
  EXPECT_FALSE(t.contains("AJENO"));
  EXPECT_FALSE(t.contains("FUERA"));
  // One year; then a reversed range gives no rows.
  EXPECT_TRUE(informe(d, "2012", "2012").contains("FUERA"));
  // A reversed range is no error: the report opens with a count of 0 and, as the last check shows,
  // no message appears.
  const QString vacio = informe(d, "2012", "2010");
  EXPECT_TRUE(vacio.contains("Nº de animales:\n0")) << vacio.toStdString();
  EXPECT_FALSE(vacio.contains("TEMPRANO"));
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(InformeDestete, UnAnoIncompletoNoAbreElInforme) {
  frmInformeDestete d;
  const QString kIncompleto = QStringLiteral("Escriba los dos años con sus cuatro cifras.");
  // One pair has a year of two digits and the other an empty one. Both must give the message and
  // leave the result empty, since no report opened to fill it.
  for (const auto& [origen, fin] : std::vector<std::pair<QString, QString>>{{"20", "2011"}, {"2010", ""}}) {
    EXPECT_EQ(informe(d, origen, fin), "");
    EXPECT_EQ(guion->ultimo(), kIncompleto);
  }
  // The last pair left this field empty, and its input mask shows four blanks as underscores.
  EXPECT_EQ(d.txtAnnoFin->displayText(), "____");
}

TEST_F(InformeDestete, GuardarEnPdfCanceladoNoEscribeNada) {
  frmInformeDestete d;
  d.show();
  d.txtAnnoOrigen->setText("2010");
  d.txtAnnoFin->setText("2011");
  const QString pdf = carpeta.ruta() + "/destetes.pdf";
  forms::alAbrirModal([&](QWidget* v) {
    // The first answer is a cancelled file chooser and the second a path. Both clicks happen
    // inside the hook, while the report window is open.
    guion->textos = {std::nullopt};
    prueba::pulsa(v, "cmdGuardarPDF");
    guion->textos = {pdf};
    prueba::pulsa(v, "cmdGuardarPDF");
    v->close();
  });
  d.btnAceptar_Click();
  forms::olvidaModales();
  QStringList titulos;
  // Other scripted calls may be recorded too, so just the save choosers are kept; both attempts
  // must have asked for a file.
  for (const auto& l : guion->llamadas)
    if (l.tipo == prueba::Llamada::Tipo::GuardarArchivo) titulos << l.titulo;
  EXPECT_EQ(titulos, QStringList({"Salvar documento de pdf", "Salvar documento de pdf"}));
  // Only the second, accepted save wrote a file.
  EXPECT_EQ(QDir(carpeta.ruta()).entryList({"*.pdf", "Informe*"}, QDir::Files), QStringList({"destetes.pdf"}));
  EXPECT_TRUE(d.isVisible());  // the dialog stays for another range
}

TEST_F(InformeDestete, SeAbreDesdeElDestete) {
  bool abierto = false;
  forms::alAbrirModal([&](QWidget* w) {
    abierto = w->objectName() == "frmInformeDestete";
    w->close();
  });
  forms::abreModal("frmInformeDestete", "Informe de destetes");
  forms::olvidaModales();
  EXPECT_TRUE(abierto);
  // The report window can also be created by its own name.
  EXPECT_NE(forms::crea("frmInfoDestete"), nullptr);
}

}  // namespace
