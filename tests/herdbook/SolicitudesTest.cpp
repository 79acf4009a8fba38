// The requests of a visit (SOL1, SOL2) of the agrupación and BEXAL: the part
// of the day, the hour boxes, which document each mode opens and what the
// sheet prints.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

#include "Apoyo.h"
#include "herdbook/VentanasGL.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The pairs are the first and last hour of each part of the day: 0 to 6, 7 to 11, 12 alone, 13 to
// 20 and 21 to 23. Any hour outside the day gives an empty text.
TEST(Cabeceras, FranjaHorariaEnSusLimites) {
  const QVector<QPair<int, const char*>> casos = {{0, "Madrugada"}, {6, "Madrugada"}, {7, "Mañana"}, {11, "Mañana"},
                                                  {12, "Mediodia"}, {13, "Tarde"},     {20, "Tarde"},  {21, "Noche"},
                                                  {23, "Noche"},    {24, ""},          {-1, ""}};
  for (const auto& [h, franja] : casos) EXPECT_EQ(DameFranjaHoraria(h), QString::fromUtf8(franja)) << h;
  for (const char* bien : {"00:00", "23:59", "09:30"}) EXPECT_TRUE(HoraValida(bien)) << bien;
  // "__:__" is what the masked box shows when nothing is typed, so an hour left blank is refused
  // like a wrong one.
  for (const char* mal : {"25:00", "12:60", "__:__", ":", ""}) EXPECT_FALSE(HoraValida(mal)) << mal;
}

// Adds two holdings to the herd of the base fixture. Zarzoso goes in first and has no locality, so
// finding El Castillo chosen, with its town, proves that the box sorts by name. The representative
// type is in small letters and must still print as "Propietario".
class Solicitudes : public VentanasDocumentos {
 protected:
  void SetUp() override {
    VentanasDocumentos::SetUp();
    const qint64 provincia = bd.insert("T_PROVINCIAS", {{"Provincia", "Salamanca"}});
    const qint64 localidad = bd.insert("T_LOCALIDADES", {{"Localidad", "Vitigudino"}, {"A_Provincias", provincia}});
    bd.insert("T_EXPLOTACIONES", {{"A_Ganaderias", g::idGanaderia}, {"Nombre", "Zarzoso"}});
    bd.insert("T_EXPLOTACIONES",
              {{"A_Ganaderias", g::idGanaderia}, {"Nombre", "El Castillo"}, {"A_Localidades", localidad}});
    bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = 'p', telefono1 = '923 000 000', datosacceso = 'Km 3' "
               "WHERE A_Ganaderias = ?",
               {g::idGanaderia});
  }
};

// Hours refused with their box's message, then each mode opens its document
// with the 26 fields filled.
TEST_F(Solicitudes, CadaModoAbreSuDocumento) {
  struct Caso {
    const char* datos;
    const char* modo;
    const char* visor;
  };
  // The BEXAL window opens SOL1 only for the exact text "SOL1"; small letters or an empty mode
  // fall to SOL2.
  for (const Caso& c : {Caso{"frmDocumSOL1Agrupacion", "SOL1", "frmSol1Agrupacion"},
                        Caso{"frmDocumSOL1Agrupacion", "SOL2", "frmSol2Agrupacion"},
                        Caso{"frmDocumSOL1_BEXAL", "SOL1", "frmSol1_BEXAL"},
                        Caso{"frmDocumSOL1_BEXAL", "sol1", "frmSol2_BEXAL"},
                        Caso{"frmDocumSOL1_BEXAL", "", "frmSol2_BEXAL"}}) {
    // The list of opened windows would otherwise carry over from the previous case.
    forms::olvidaModales();
    QStringList avisos;
    QString hoja;
    forms::alAbrirModal([&](QWidget* w) {
      EXPECT_EQ(control<QComboBox>(w, "cboFincas")->currentText(), "El Castillo") << "por nombre";
      EXPECT_EQ(control(w, "txtLocalidad")->text(), "Vitigudino");
      EXPECT_EQ(control<QSpinBox>(w, "txtMachos")->value(), 1);
      // Both hours are wrong at once, which shows the order of the checks: the expected hour is
      // refused first and its box goes back to the empty mask.
      control(w, "txtHoraPrevista")->setText("25:00");
      control(w, "txtHoraReserva")->setText("12:60");
      pulsa(w, "cmdAceptar");
      avisos << guion->ultimo() << control(w, "txtHoraPrevista")->displayText();
      // The last minute of "Madrugada". With this hour right, the second accept gets as far as the
      // booking hour.
      control(w, "txtHoraPrevista")->setText("06:59");
      pulsa(w, "cmdAceptar");
      avisos << guion->ultimo();
      control(w, "txtHoraReserva")->setText("12:00");
      control<QDateEdit>(w, "txtFechaPrevista")->setDate(QDate(2024, 3, 5));
      control<QDateEdit>(w, "txtFechaReserva")->setDate(QDate(2020, 1, 28));
      control<QDateEdit>(w, "txtFechaDocumento")->setDate(QDate(2024, 2, 5));
      control<QSpinBox>(w, "txtHembras")->setValue(12);
      control(w, "txtCiudad")->setText("Ledesma");
      control(w, "txtTelefono")->setText("600 11 22 33");
      pulsa(w, "cmdAceptar");
    });
    // Set after the data window's action because the viewer opens second; it leaves the sheet's
    // text in hoja.
    alAbrirVisor(&hoja);
    QWidget* w = forms::crea(c.datos);
    // The mode is read from this property, so it has to be set before the window is shown.
    w->setProperty("modo", QString(c.modo));
    forms::muestraModal(w);
    EXPECT_EQ(forms::modalesAbiertas(), (QStringList{c.datos, c.visor})) << c.modo;
    EXPECT_EQ(avisos, (QStringList{"La hora prevista no es válida", "__:__", "La hora de reserva no es válida"}));
    // Holding, places and months are printed in capitals. The visit and booking days have no
    // leading zero, while the document's own day does: 5 March against 05 February.
    for (const char* t : {"EL CASTILLO", "VITIGUDINO", "SALAMANCA", "600 11 22 33", "Propietario", "923 000 000",
                          "Km 3", "LEDESMA", "Día\n5\nMes\nMARZO\nAño\n2024\nHora\n06:59\nFranja horaria\nMadrugada",
                          "Día\n28\nMes\nENERO\nAño\n2020\nHora\n12:00\nFranja horaria\nMediodia",
                          "Día\n05\nMes\nFEBRERO\nAño\n2024", "Nº de hembras\n12"})
      EXPECT_TRUE(hoja.contains(QString::fromUtf8(t))) << t << "\n" << hoja.toStdString();
  }
  // The last message is still the one from the second accept, so neither opening the document nor
  // closing it brought up another.
  EXPECT_EQ(guion->ultimo(), "La hora de reserva no es válida") << "cerrar no pregunta nada";
}

TEST_F(Solicitudes, SinExplotacionesNoSeAbre) {
  bd.execute("DELETE FROM T_EXPLOTACIONES");
  bool mostrada = false;
  // The flag stays false whether the window is never opened or opens without becoming visible;
  // both count as not shown.
  forms::alAbrirModal([&](QWidget* w) { mostrada = w->isVisible(); });
  forms::muestraModal(forms::crea("frmDocumSOL1Agrupacion"));
  EXPECT_FALSE(mostrada);
  EXPECT_EQ(guion->ultimo(), "No tiene definida explotaciones en ficheros auxiliares.");
}

}  // namespace
