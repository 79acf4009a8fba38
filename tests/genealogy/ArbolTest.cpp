// The tree's boxes, codes, offspring and the 513 positions of the printed tree.
#include <gtest/gtest.h>

#include "ApoyoArbol.h"
#include "genealogy/Arbol.h"
#include "support/Entorno.h"

namespace {

using genealogy::CodigoArbol;
using genealogy::FormaCodigo;
using prueba::anadeAnimal;

const QVariant N = db::nulo();

TEST(CodigoArbol, CadaVistaConSuForma) {
  struct Caso {
    QVariant sigla, fecha, sexo, numero;
    FormaCodigo forma;
    QString esperado;
  };
  const Caso casos[] = {
      {"ABC", "2004-10-10", "M", "7", FormaCodigo::Raiz, "ABC005M007"},
      {"ABC", "2004-10-10", "M", "7", FormaCodigo::Antepasado, "ABC005M007"},
      {"ABC", N, "M", "7", FormaCodigo::Raiz, "ABC  M007"},
      {"ABC", N, "M", "7", FormaCodigo::Antepasado, "ABCM007"},
      {"ABC", "2004-10-10", "M", N, FormaCodigo::Raiz, "ABC005M    "},
      {"ABC", "2004-10-10", "", "7", FormaCodigo::Antepasado, "ABC005 007"},
      {"ABC", "2004-10-10", N, "7", FormaCodigo::Antepasado, "ABC005007"},
      {N, "2004-10-10", "H", "12", FormaCodigo::Raiz, "005H012"},
      // the strip reads every field as text
      {"ABC", "", "", "", FormaCodigo::Franja, "ABC       "},
      {"ABC", "2004-10-10", "M", "7", FormaCodigo::Franja, "ABC005M007"},
      // the pop-up: no sex, nothing for what is missing, numbers as Format "000"
      {"ABC", "2004-08-10", "M", "7", FormaCodigo::Popup, "ABC005007"},
      {"ABC", "2004-07-01", "M", "7", FormaCodigo::Popup, "ABC005007"},
      {"ABC", "2004-06-30", "M", "7", FormaCodigo::Popup, "ABC004007"},
      {"ABC", "2004-06-30", "M", "1234", FormaCodigo::Popup, "ABC0041234"},
      {"ABC", "2004-06-30", "M", "12a", FormaCodigo::Popup, "ABC00412a"},
      {"ABC", "", "M", "7", FormaCodigo::Popup, "ABC007"},
      {"ABC", "", "M", "", FormaCodigo::Popup, "ABC"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CodigoArbol(c.sigla, c.fecha, c.sexo, c.numero, c.forma), c.esperado) << c.esperado.toStdString();
}

class Arbol : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
};

TEST_F(Arbol, RaizSinPadreDejaVaciaSuRama) {
  const qint32 abuela = anadeAnimal(bd, {{"Nombre", "Abuela"}, {"Sexo", "H"}});
  const qint32 madre =
      anadeAnimal(bd, {{"Nombre", "Madre"}, {"Sexo", "H"}, {"A_Madre", abuela}, {"A_Padre", -1}});
  const qint32 raiz = anadeAnimal(bd, {{"Nombre", "Raiz"}, {"Sexo", "M"}, {"A_Padre", -1}, {"A_Madre", madre}});
  const genealogy::Arbol a = genealogy::LlenaArbol(bd, raiz);
  ASSERT_EQ(a.fichasArbol.size(), 63);
  EXPECT_EQ(a.fichasArbol[0], QString::number(raiz));
  EXPECT_EQ(a.fichasArbol[2], QString::number(madre));
  EXPECT_EQ(a.fichasArbol[6], QString::number(abuela));
  for (int box : {1, 3, 4, 7, 8, 9, 10, 15, 22, 31, 46}) {
    EXPECT_EQ(a.fichasArbol[box], "") << box;
    EXPECT_EQ(a.cuadros[box].nombre, "") << box;
  }
  EXPECT_EQ(a.cuadros[2].nombre, "Madre");
  EXPECT_EQ(a.cuadros[0].estado, "Alta");

  // A root whose row is gone gives an empty tree.
  const genealogy::Arbol vacio = genealogy::LlenaArbol(bd, 99999);
  EXPECT_EQ(vacio.fichasArbol, QStringList(63, QString()));
  EXPECT_EQ(vacio.cuadros[0].codigo, "");
}

TEST_F(Arbol, CuadrosDeNombresCodigosYRepetidos) {
  // The same sire on both sides: each box shows it with its own parents.
  const qint32 abuelo = anadeAnimal(bd, {{"Nombre", "Abuelo"}, {"Sexo", "M"}});
  const qint32 toro = anadeAnimal(bd, {{"Nombre", "Semental larguisimo de nombre"},
                                       {"Sexo", "M"},
                                       {"Sigla", "ABC"},
                                       {"Numero", "7"},
                                       {"FechaNacimiento", "2004-10-10"},
                                       {"NumeroIdentificacion", "ES0123456789"},
                                       {"PuntuaTemp", "4 5/3"},
                                       {"FechaBaja", "2010-01-01"},
                                       {"A_Padre", abuelo}});
  const qint32 vaca = anadeAnimal(bd, {{"Nombre", "Vaca"}, {"Sexo", "H"}, {"A_Padre", toro}});
  const qint32 raiz = anadeAnimal(bd, {{"Sexo", "M"},
                                       {"Sigla", "ABC"},
                                       {"Numero", "3"},
                                       {"PuntuaTemp", "5"},
                                       {"NumeroIdentificacion", "ES99991234"},
                                       {"A_Padre", toro},
                                       {"A_Madre", vaca}});
  const genealogy::Arbol a = genealogy::LlenaArbol(bd, raiz);
  // A nameless root: no name, no crotal line, but its code, state and score.
  EXPECT_EQ(a.cuadros[0].nombre, "");
  EXPECT_EQ(a.cuadros[0].crotal, "");
  EXPECT_EQ(a.cuadros[0].codigo, "ABC  M003");
  EXPECT_EQ(a.cuadros[0].puntuacion, "5");
  EXPECT_EQ(a.cuadros[1].nombre, "Semental largui");  // 15 characters
  EXPECT_EQ(a.cuadros[1].crotal, "Crotal: 6789");
  EXPECT_EQ(a.cuadros[1].codigo, "ABC005M007");
  EXPECT_EQ(a.cuadros[1].puntuacion, "4 5/3");
  EXPECT_EQ(a.cuadros[1].estado, "Baja");
  EXPECT_EQ(a.cuadros[3].nombre, "Abuelo");
  EXPECT_EQ(a.cuadros[5].nombre, "Semental largui");  // the dam's sire
  EXPECT_EQ(a.cuadros[11].nombre, "Abuelo");
  EXPECT_EQ(a.cuadros[4].crotal, "");  // empty box
  EXPECT_EQ(a.fichasArbol[5], QString::number(toro));
  EXPECT_EQ(a.fichasArbol[11], QString::number(abuelo));
}

TEST_F(Arbol, RaizDeVeinteCaracteres) {
  const qint32 raiz = anadeAnimal(bd, {{"Nombre", "Abcdefghijklmnopqrstuvwxyz"}, {"Sexo", "M"}});
  EXPECT_EQ(genealogy::LlenaArbol(bd, raiz).cuadros[0].nombre, "Abcdefghijklmnopqrst");
}

TEST_F(Arbol, AntepasadoSinNombreBorraLosNombresDeSusAntepasados) {
  // A full pedigree, every animal named, then box 3 without name.
  std::array<qint32, 63> id{};
  for (int i = 62; i >= 0; --i) {
    QVector<QPair<QString, QVariant>> v{{"Nombre", QString("A%1").arg(i)},
                                        {"Sexo", i % 2 ? "M" : "H"},
                                        {"Sigla", "ABC"},
                                        {"Numero", QString::number(i)},
                                        {"PuntuaTemp", "1"}};
    if (i <= 30) v << QPair<QString, QVariant>{"A_Padre", id[2 * i + 1]} << QPair<QString, QVariant>{"A_Madre", id[2 * i + 2]};
    id[i] = static_cast<qint32>(bd.insert("T_FICHAS", v));
  }
  bd.execute("UPDATE T_FICHAS SET Nombre = NULL WHERE A_Fichas = ?", {id[3]});
  const genealogy::Arbol a = genealogy::LlenaArbol(bd, id[0]);
  for (int b : {7, 8, 15, 16, 17, 18, 31, 38}) EXPECT_EQ(a.cuadros[b].nombre, "") << b;
  for (int b : {3, 7, 8}) {
    EXPECT_EQ(a.cuadros[b].codigo, "") << b;
    EXPECT_EQ(a.cuadros[b].puntuacion, "") << b;
  }
  for (int b : {15, 18}) {
    EXPECT_EQ(a.cuadros[b].codigo, b == 15 ? "ABCM015" : "ABCH018") << b;
    EXPECT_EQ(a.cuadros[b].puntuacion, "1") << b;
  }
  EXPECT_EQ(a.cuadros[4].nombre, "A4");
  EXPECT_EQ(a.cuadros[9].nombre, "A9");
  EXPECT_EQ(a.cuadros[39].nombre, "A39");
  EXPECT_EQ(a.fichasArbol[31], QString::number(id[31]));  // entries stay
}

TEST_F(Arbol, HijosConElOtroProgenitorYSusOrdenes) {
  const qint32 otra = prueba::anadeGanaderia(bd, "XYZ", "Otra");
  const qint32 toro = anadeAnimal(bd, {{"Nombre", "Toro"}, {"Sexo", "M"}, {"A_Ganaderias", otra}});
  const qint32 vaca = anadeAnimal(bd, {{"Nombre", "Vaca"}, {"Sexo", "H"}, {"Numero", "5"}, {"A_Ganaderias", otra}});
  auto hijo = [&](const char* nombre, const char* sigla, const char* nac, const char* sexo, const char* numero,
                  QVariant madre, QVariant gan) {
    return anadeAnimal(bd, {{"Nombre", nombre},
                            {"Sigla", sigla},
                            {"FechaNacimiento", nac},
                            {"Sexo", sexo},
                            {"Numero", numero},
                            {"NumeroIdentificacion", "ES000012345"},
                            {"A_Padre", toro},
                            {"A_Madre", madre},
                            {"A_Ganaderias", gan}});
  };
  hijo("Bravo", "ZZZ", "2004-08-01", "M", "2", vaca, otra);    // 2005
  hijo("Ama", "AAA", "2005-08-01", "H", "9", N, otra);         // 2006
  hijo("Cara", "AAA", "2005-03-01", "M", "1", vaca, otra);     // 2005
  hijo("Duna", "BBB", "2005-03-01", "H", "8", vaca, otra);     // 2005
  hijo("Fuera", "AAA", "2003-01-01", "M", "4", vaca, -1);      // left out
  hijo("Sin", "AAA", "2003-01-01", "M", "4", vaca, N);         // left out
  const db::Snapshot cg = genealogy::HijosArbol(bd, toro, genealogy::OrdenArbol::CodigoGenealogico);
  QStringList nombres, otros;
  for (const auto& f : cg.filas()) {
    nombres << f[cg.columnas().indice("Nombre")].toString();
    otros << f[cg.columnas().indice("NomPM")].toString();
  }
  EXPECT_EQ(nombres, QStringList({"Duna", "Cara", "Bravo", "Ama"}));
  EXPECT_EQ(otros, QStringList({"005 Vaca", "005 Vaca", "005 Vaca", " "}));
  db::Snapshot s = genealogy::HijosArbol(bd, toro, genealogy::OrdenArbol::Nombre);
  s.moveFirst();
  EXPECT_EQ(s.campo("Nombre").toString(), "Ama");
  EXPECT_EQ(s.campo("Cod").toString(), "AAA006H 009");
  EXPECT_EQ(s.campo("Crotal").toString(), "2345");

  // A dam's children show their sire; no children, none.
  db::Snapshot m = genealogy::HijosArbol(bd, vaca, genealogy::OrdenArbol::FechaNacimiento);
  ASSERT_EQ(m.recordCount(), 3);
  m.moveFirst();
  EXPECT_EQ(m.campo("Nombre").toString(), "Bravo");
  EXPECT_EQ(m.campo("NomPM").toString(), " Toro");
  m.moveNext();
  EXPECT_EQ(m.campo("Nombre").toString(), "Cara");  // same date: by name
  EXPECT_EQ(genealogy::HijosArbol(bd, otra + 1000, genealogy::OrdenArbol::Inicial).recordCount(), 0);
  EXPECT_EQ(genealogy::OrdenDeTexto("Cod. Genealógico"), genealogy::OrdenArbol::CodigoGenealogico);
  EXPECT_EQ(genealogy::OrdenDeTexto("Nombre"), genealogy::OrdenArbol::Nombre);
  EXPECT_EQ(genealogy::OrdenDeTexto("Fecha de Nacimiento"), genealogy::OrdenArbol::FechaNacimiento);
}

TEST_F(Arbol, QuinientasTrecePosiciones) {
  // A line of sires ten deep: position 2^k holds the k-th sire.
  qint32 dama = anadeAnimal(bd, {{"Nombre", "Dama"}, {"Sexo", "H"}});
  qint32 anterior = anadeAnimal(bd, {{"Nombre", "S9"}, {"Sexo", "M"}});
  std::vector<qint32> linea{anterior};
  for (int k = 8; k >= 0; --k) {
    anterior = anadeAnimal(bd, {{"Nombre", QString("S%1").arg(k)},
                                {"Sexo", "M"},
                                {"A_Padre", anterior},
                                {"A_Madre", k == 8 ? QVariant(dama) : QVariant(-1)}});
    linea.insert(linea.begin(), anterior);
  }
  const QStringList p = genealogy::PosicionesArbol(bd, QString::number(linea[0]));
  ASSERT_EQ(p.size(), 513);
  for (int k = 0; k <= 9; ++k) EXPECT_EQ(p[(1 << k) - 1], QString::number(linea[k])) << k;
  EXPECT_EQ(p[512], QString::number(dama));
  EXPECT_EQ(p[2], "");
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& s) { return !s.isEmpty(); }), 11);

  // A root without sire, or gone: still 513 entries.
  EXPECT_EQ(genealogy::PosicionesArbol(bd, "99999").size(), 513);
  const QStringList sinPadre = genealogy::PosicionesArbol(bd, QString::number(dama));
  ASSERT_EQ(sinPadre.size(), 513);
  EXPECT_EQ(sinPadre.count(QString()), 512);
}

TEST_F(Arbol, DetallesSegunElSexo) {
  const qint32 macho = anadeAnimal(bd, {{"Sexo", "m"}});
  const qint32 hembra = anadeAnimal(bd, {{"Sexo", "H"}});
  const qint32 sinSexo = anadeAnimal(bd, {{"Nombre", "X"}});
  EXPECT_EQ(genealogy::VentanaDetalles(bd, macho), "frmAmpliaLidia");
  EXPECT_EQ(genealogy::VentanaDetalles(bd, hembra), "frmAmpliaTienta");
  EXPECT_EQ(genealogy::VentanaDetalles(bd, sinSexo), "frmAmpliaTienta");
  EXPECT_EQ(genealogy::VentanaDetalles(bd, 99999), "");
}

}  // namespace
