// The sales editor's date: sales stored with a date and with none, shown one
// after another in its one date box, and saved back.
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "core/Comprobaciones.h"
#include "movements/Salidas.h"
#include "movements/Ventanas.h"
#include "movements/frmEditarVenta.h"
#include "platform/Formularios.h"
#include "register/EntradasRegistro.h"
#include "ui/CajaFecha.h"

using namespace prueba;

namespace {

// Two sales recorded with their BAJA VENTA entries: Bravo on 2024-05-02,
// then Linda and Rubia on 2024-06-03.
class EditorVentaFechas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint64 primera = 0, segunda = 0;
  qint32 finca = 0, xyz = 0, bravo = 0;
  void SetUp() override {
    movements::RegistraVentanas();
    formatoSpanish();
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mia");
    xyz = anadeGanaderia(bd, "XYZ", "Compradora", "");
    finca = anadeExplotacion(bd, "ES001", "Dehesa", true);
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01' WHERE A_Ganaderias = ?", {g::idGanaderia});
    int n = 0;
    for (const char* nombre : {"Bravo", "Linda", "Rubia"}) {
      const qint64 f = bd.insert("T_FICHAS", {{"Nombre", nombre},
                                              {"Sexo", "M"},
                                              {"Numero", ++n},
                                              {"NumeroIdentificacion", QString("ES0%1").arg(n)},
                                              {"FechaNacimiento", QDate(2020, 3, 1)},
                                              {"A_Ganaderias", g::idGanaderia},
                                              {"A_Explotaciones", finca}});
      bd.insert("T_REGISTRO", {{"A_Fichas", f},
                               {"A_Explotaciones", finca},
                               {"FechaAltaBaja", QDate(2020, 3, 1)},
                               {"AltaBaja", "ALTA"},
                               {"Causa", "NACIMIENTO"},
                               {"numero_madrid", n},
                               {"Hoja", 1}});
      if (n == 1) bravo = static_cast<qint32>(f);
    }
    primera = vende(1, QDate(2024, 5, 2));
    segunda = vende(2, QDate(2024, 6, 3));
  }
  void TearDown() override { cierraVentanas(); }
  // The first `cuantos` animals still in the herd, sold on `fecha`.
  qint64 vende(int cuantos, const QDate& fecha) {
    movements::Venta v;
    v.fecha = fecha;
    v.idComprador = xyz;
    v.sigla = "XYZ";
    v.intermediario = "Paco";
    const db::Snapshot c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
    for (int i = 0; i < cuantos; ++i) {
      movements::AnimalSalida a = movements::AnimalSalidaDeCandidato(c, i);
      a.precio = "100";
      a.destino = "ES777";
      a.documento = "G1";
      v.animales << a;
    }
    return movements::GrabaVenta(v, registro::Activacion{true, QDate(2020, 1, 1)}, QDate(2024, 7, 1)).idGrupo;
  }
  frmEditarVenta* abre(int venta = 0) {
    auto* w = qobject_cast<frmEditarVenta*>(forms::crea("frmEditarVenta"));
    EXPECT_NE(w, nullptr);
    w->carga();
    EXPECT_TRUE(activa(w));
    movements::PonFila(w->gridVentas(), venta);
    return w;
  }
  // The sale as the editor saves it with that date, its lines untouched.
  static movements::EdicionVenta edicion(qint64 grupo, const QDate& fecha) { return edicionVenta(grupo, fecha); }
  // The sale dates of the groups and lines and the animals' exits.
  QStringList fechas() {
    return filas(bd,
                 "SELECT 'venta ' || A_GRUPOS_VENTA || ' ' || ifnull(date(FechaVenta), '-') FROM T_GRUPOS_VENTA "
                 "UNION ALL SELECT 'línea ' || F.Nombre || ' ' || ifnull(date(L.FECHAVENTA), '-') "
                 "FROM T_EJEMPLARES_GRUPO_VENTA L JOIN T_FICHAS F ON F.A_Fichas = L.A_FICHAS "
                 "UNION ALL SELECT 'baja ' || Nombre || ' ' || ifnull(date(FechaBaja), '-') FROM T_FICHAS "
                 "WHERE A_Fichas > 1");
  }
};

// The box has shown a sale with no date; a dated sale chosen after it and
// its date emptied: Grabar, by its key or its button, is refused with the
// box's message and nothing is written. Esc gives the date back.
TEST_F(EditorVentaFechas, UnaVentaConFechaVaciadaTrasUnaSinFechaSeRehusa) {
  bd.execute("UPDATE T_GRUPOS_VENTA SET FechaVenta = NULL WHERE A_GRUPOS_VENTA = ?", {primera});
  const QString antes = volcado(bd);
  frmEditarVenta* w = abre();
  auto* caja = control<ui::CajaFecha>(w, "dtFechaVenta");
  EXPECT_TRUE(caja->vacia());
  movements::PonFila(w->gridVentas(), 1);
  EXPECT_EQ(caja->fecha(), QDate(2024, 6, 3));
  pulsa(w, "btnModificar");
  vaciaFecha(caja);
  QTest::keyClick(caja, Qt::Key_O, Qt::ControlModifier);
  QTest::mouseClick(control<QPushButton>(w, "btnGrabar"), Qt::LeftButton);
  EXPECT_EQ(guion->textosMostrados(), (QStringList{kFaltaFecha, kFaltaFecha}));
  EXPECT_TRUE(w->editando());
  EXPECT_EQ(volcado(bd), antes);
  QTest::keyClick(caja, Qt::Key_Escape);
  EXPECT_EQ(caja->fecha(), QDate(2024, 6, 3));
}

// A sale saved with its date untouched writes each line's date back as
// stored, and its animals' exits stay: a sale with no date over dated lines,
// and a dated sale with a line of another day.
TEST_F(EditorVentaFechas, GuardadaSinTocarCadaLineaConservaSuFecha) {
  const struct {
    const char* caso;
    const char* sql;
    int venta;
  } casos[] = {
      {"venta sin fecha", "UPDATE T_GRUPOS_VENTA SET FechaVenta = NULL WHERE A_GRUPOS_VENTA = %1", 0},
      {"línea de otro día",
       "UPDATE T_EJEMPLARES_GRUPO_VENTA SET FECHAVENTA = '2024-06-01' WHERE A_Ejemplares_Grupo = "
       "(SELECT min(A_Ejemplares_Grupo) FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = %1)",
       1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    bd.execute(QString::fromUtf8(c.sql).arg(c.venta == 0 ? primera : segunda));
    const QString antes = volcado(bd);
    frmEditarVenta* w = abre(c.venta);
    pulsa(w, "btnModificar");
    pulsa(w, "btnGrabar");
    EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
    EXPECT_FALSE(w->editando());
    EXPECT_EQ(volcado(bd), antes);
    w->close();
  }
}

// A date typed for a sale stored with none anywhere reaches the sale, its
// line and its animal's exit, all in one save.
TEST_F(EditorVentaFechas, UnaFechaTecleadaLlegaALaVentaEntera) {
  bd.execute("UPDATE T_GRUPOS_VENTA SET FechaVenta = NULL WHERE A_GRUPOS_VENTA = ?", {primera});
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET FECHAVENTA = NULL WHERE A_GRUPOS_VENTA = ?", {primera});
  bd.execute("UPDATE T_FICHAS SET FechaBaja = NULL WHERE A_Fichas = ?", {bravo});
  EXPECT_GT(compruebaAtomicidad(bd, [&] { movements::GuardaVenta(edicion(primera, QDate(2024, 5, 10))); }), 2);
  frmEditarVenta* w = abre();
  auto* caja = control<ui::CajaFecha>(w, "dtFechaVenta");
  pulsa(w, "btnModificar");
  tecleaFecha(caja, "10/05/2024");
  QTest::keyClick(caja, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(fechas(),
            (QStringList{QString("venta %1 2024-05-10").arg(primera), QString("venta %1 2024-06-03").arg(segunda),
                         "línea Bravo 2024-05-10", "línea Linda 2024-06-03", "línea Rubia 2024-06-03",
                         "baja Bravo 2024-05-10", "baja Linda 2024-06-03", "baja Rubia 2024-06-03"}));
}

// A save with no date is refused, nothing written, where the sale needs one:
// an animal added to it would leave the herd on no date, and a sale stored
// with a date keeps one.
TEST_F(EditorVentaFechas, SinFechaSeRehusaDondeHaceFalta) {
  bd.execute("UPDATE T_GRUPOS_VENTA SET FechaVenta = NULL WHERE A_GRUPOS_VENTA = ?", {primera});
  movements::EdicionVenta anadido = edicion(primera, {});
  anadido.lineas << lineaVentaNueva("ES09");
  movements::EdicionVenta fechada = edicion(segunda, {});
  const QString antes = volcado(bd);
  for (const movements::EdicionVenta* e : {&anadido, &fechada}) {
    SCOPED_TRACE(e->idGrupo);
    try {
      movements::GuardaVenta(*e);
      ADD_FAILURE() << "grabada";
    } catch (const core::Rechazo& r) {
      EXPECT_EQ(r.mensaje, "Debe indicar la fecha de la venta");
    }
    EXPECT_EQ(volcado(bd), antes);
  }
}

}  // namespace
