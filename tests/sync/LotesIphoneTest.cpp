// The lots sheet for the phone: its columns, which lots and cows, their
// order, the sire code taken as a value, and the workbook written.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>

#include "platform/Db.h"
#include "platform/Guardado.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "sync/frmFiltroLotesIphone.h"

namespace {

class LotesIphone : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint64 animal(const QString& sexo, const QString& numero, const QVariant& nacimiento, const QVariant& padre = {}) {
    return bd().insert("T_FICHAS", {{"Sigla", "ABC"},
                                    {"Numero", numero},
                                    {"Sexo", sexo},
                                    {"Nombre", "N" + sexo + numero},
                                    {"FechaNacimiento", nacimiento},
                                    {"A_Padre", padre}});
  }
  qint64 lote(const QVariant& semental, const QString& inicio, const QVariant& fin) {
    return bd().insert("T_LOTES", {{"A_Fichas", semental}, {"FechaInicio", inicio}, {"FechaFin", fin}, {"Explotacion", "La Dehesa"}});
  }
  // The cow key is not looked up here, which lets a test tie a lot to an animal that has no
  // record.
  void vaca(qint64 l, const QVariant& v) { bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", v}}); }
  // The period is fixed to the whole of 2020. The third column of the query is the cow's code, so
  // the list shows both which rows come out and in what order.
  QStringList codigos(const QString& codSemental = {}) {
    const auto [sql, params] = sincro::ConsultaLotesIphone(QDate(2020, 1, 1), QDate(2020, 12, 31), codSemental);
    const db::Snapshot s = bd().snapshot(sql, params);
    QStringList r;
    for (const auto& f : s.filas()) r << f[2].toString();
    return r;
  }
};

TEST_F(LotesIphone, LotesDelPeriodoEnSuOrden) {
  const qint64 semental = animal("M", "5", "2010-03-01");
  // Lots a and b start on the same day and end on different ones, and their cows must still come
  // out mixed: the order goes by start date and then by cow, not by lot. The missing cow's empty
  // code comes first, then the one without birth date, then 9, 12 and 100.
  const qint64 a = lote(semental, "2020-02-01", "2020-06-30");
  const qint64 b = lote({}, "2020-02-01", "2020-07-31");
  const qint64 abierto = lote(semental, "2020-03-01", {});
  const qint64 fuera = lote(semental, "2019-12-31", "2020-03-01");
  const qint64 siguiente = lote(semental, "2021-01-01", {});
  // An empty end date must count like the Null one of the running lot.
  const qint64 vacio = lote(semental, "2020-04-01", "");
  vaca(a, animal("H", "9", "2015-01-01", semental));
  vaca(b, animal("H", "12", "2015-01-01"));
  vaca(a, animal("H", "100", "2015-01-01"));
  vaca(b, animal("H", "3", {}));
  vaca(a, 99999);  // the cow is gone
  vaca(abierto, animal("H", "4", "2015-01-01"));
  vaca(fuera, animal("H", "6", "2015-01-01"));
  vaca(siguiente, animal("H", "7", "2015-01-01"));
  vaca(vacio, animal("H", "8", "2015-01-01"));
  // A running lot (no end) belongs to the year it started in.
  EXPECT_EQ(codigos(), QStringList({"", "ABCH003", "ABC015H009", "ABC015H012", "ABC015H100", "ABC015H004",
                                    "ABC015H008"}));
  // The filter ignores case and drops lot b, which has no sire. The code carries three year
  // digits, so the same bull written with 2010 finds nothing.
  EXPECT_EQ(codigos("abc010m005"), QStringList({"", "ABC015H009", "ABC015H100", "ABC015H004", "ABC015H008"}));
  EXPECT_TRUE(codigos("ABC2010M005").isEmpty());
  EXPECT_TRUE(codigos("AB'C").isEmpty());
}

TEST_F(LotesIphone, VentanaEscribeElLibro) {
  prueba::GuionDialogos guion;
  QString abierto;
  // Records the path the window asks to open. The lambda holds abierto by reference, so it has to
  // be taken out again before the test ends.
  guardado::fijaAbridor([&](const QString& r) { abierto = r; return true; });
  const qint64 semental = animal("M", "5", "2010-03-01");
  vaca(lote(semental, "2020-02-01", "2020-06-30"), animal("H", "9", "2015-01-01", semental));
  vaca(lote(semental, "2020-03-01", {}), animal("H", "4", "2015-01-01", semental));
  vaca(lote(semental, "2021-03-01", {}), animal("H", "5", "2015-01-01", semental));
  const QString ruta = QDir(carpeta.ruta()).filePath("lotes.xlsx");
  guion->textos.push_back(ruta);
  auto* w = new frmFiltroLotesIphone;
  w->txtFechaIni->setDate(QDate(2020, 1, 1));
  w->txtFechaFin->setDate(QDate(2020, 12, 31));
  w->cmdAceptar_Click();
  guardado::fijaAbridor({});
  EXPECT_EQ(abierto, ruta);
  const auto celdas = prueba::leeHoja(ruta);
  const QStringList titulos{"Codigo_Padre", "Nombre_Padre", "Codigo", "Nombre", "NIdentificacion", "Puntuacion",
                            "Fecha_Ultimo_Parto", "Codigo_Semental", "Nombre_Semental", "Ubicación", "Fecha_Inicio",
                            "Fecha_Fin"};
  // Goes through A1 to L1 by adding the index to the letter, which works for up to 26 columns.
  for (int c = 0; c < titulos.size(); ++c) EXPECT_EQ(celdas.value(QString(QChar('A' + c)) + "1").valor, titulos[c]);
  EXPECT_EQ(celdas.value("A2").valor, "ABC010M005");
  EXPECT_EQ(celdas.value("C2").valor, "ABC015H009");
  EXPECT_EQ(celdas.value("J2").valor, "La Dehesa");
  // The dates must be real date cells and not text; a lot that is still running leaves its end
  // cell empty.
  EXPECT_EQ(celdas.value("K2").tipo, "d");
  EXPECT_EQ(celdas.value("L2").tipo, "d");
  EXPECT_EQ(celdas.value("C3").valor, "ABC015H004");
  EXPECT_EQ(celdas.value("K3").tipo, "d");
  EXPECT_EQ(celdas.value("L3").valor, "");
  // The third lot starts in 2021, outside the period, so the sheet ends after two rows of data.
  EXPECT_FALSE(celdas.contains("A4"));
}

}  // namespace
