// Inheritance of characteristics and their history.
#include <gtest/gtest.h>

#include "core/Caracteristicas.h"
#include "core/FichasPrueba.h"
#include "core/Globales.h"
#include "support/Entorno.h"

namespace {

using prueba::anadeFicha;

class Caracteristicas : public ::testing::Test {
 protected:
  void SetUp() override {
    g::idGanaderia = 42;
    porPadre = apartado("Capa", "P");
    porMadre = apartado("Encornadura", "M");
    ninguno = apartado("Hechuras", "");
    minuscula = apartado("Pelo", "p");
    // Several types per apartado: a copy must not multiply by them.
    for (qint32 a : {porPadre, porMadre})
      for (const char* t : {"Uno", "Dos", "Tres"})
        bd().insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", a}, {"Descripcion", t}});
    padre = anadeFicha(bd(), {.sexo = "M"});
    madre = anadeFicha(bd(), {});
  }
  db::Database& bd() { return carpeta.bd(); }
  qint32 apartado(const char* descripcion, const char* hereda) {
    return bd().insert("T_APARTADOS", {{"Descripcion", descripcion}, {"Hereda", hereda}});
  }
  void da(qint32 ficha, qint32 apartado, qint32 sub, qint32 tipo) {
    bd().insert("T_CARACTERISTICAS", {{"A_Fichas", ficha},
                                      {"A_Apartados", apartado},
                                      {"A_SubApartados", sub},
                                      {"A_Tipos_Caracteristicas", tipo},
                                      {"a_GANADERIAS", 1}});
  }
  // "apartado/sub/tipo/herd" of each characteristic of the animal, in order.
  QStringList de(qint32 ficha) {
    const db::Snapshot rs = bd().snapshot(
        "SELECT A_Apartados, A_SubApartados, A_Tipos_Caracteristicas, a_GANADERIAS FROM T_CARACTERISTICAS "
        "WHERE A_Fichas = ? ORDER BY A_Caracteristricas",
        {ficha});
    QStringList r;
    for (const auto& f : rs.filas())
      r << QStringLiteral("%1/%2/%3/%4").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toInt()).arg(f[3].toInt());
    return r;
  }
  prueba::Carpeta carpeta;
  qint32 porPadre = 0, porMadre = 0, ninguno = 0, minuscula = 0, padre = 0, madre = 0;
};

TEST_F(Caracteristicas, HeredaDePadreYMadre) {
  da(padre, porPadre, 5, 6);
  da(padre, porMadre, 7, 8);  // "M" is not taken from the sire
  da(padre, ninguno, 1, 1);
  da(padre, minuscula, 1, 1);  // "p" is not "P"
  da(padre, 9999, 1, 1);       // apartado missing from the catalogue
  da(madre, porMadre, 3, 4);
  da(madre, porPadre, 2, 2);  // "P" is not taken from the dam
  da(padre, porPadre, 0, 9);  // a second one of the sire, after
  const qint32 cria = anadeFicha(bd(), {.padre = padre, .madre = madre});
  core::HeredaCaracteristicas(cria);
  const QString p = QString::number(porPadre), m = QString::number(porMadre);
  EXPECT_EQ(de(cria), QStringList({p + "/5/6/42", p + "/0/9/42", m + "/3/4/42"}));
  // Inheriting writes no history, and the parents keep theirs.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HISTORICO").toInt(), 0);
  EXPECT_EQ(de(padre).size(), 6);
}

TEST_F(Caracteristicas, SinPadresNoHeredaNada) {
  da(padre, porPadre, 5, 6);
  da(madre, porMadre, 3, 4);
  for (const QVariant& sinPadre : {QVariant(-1), QVariant(0), db::nulo()}) {
    const qint32 cria = anadeFicha(bd(), {.padre = sinPadre, .madre = sinPadre});
    core::HeredaCaracteristicas(cria);
    EXPECT_TRUE(de(cria).isEmpty()) << sinPadre.toString().toStdString();
  }
  EXPECT_THROW(core::HeredaCaracteristicas(999999), db::Error);
}

TEST_F(Caracteristicas, Historico) {
  const qint32 vaca = anadeFicha(bd(), {});
  const QDate dia(2020, 2, 29);
  core::AnadeHistoricoCaracteristica("Capa", "", "Negra", vaca, "ALTA", dia);
  core::AnadeHistoricoCaracteristica("Capa", "Sub", "Negra", vaca, "BAJA", dia);
  const db::Snapshot rs = bd().snapshot(
      "SELECT Apartado, subApartado, Caracteristica, Estado, Fecha, a_fichas FROM T_HISTORICO "
      "WHERE a_fichas = ? ORDER BY Fecha DESC, a_historico DESC",
      {vaca});
  ASSERT_EQ(rs.recordCount(), 2);
  // The later entry of the same day first.
  EXPECT_EQ(rs.filas()[0][3].toString(), "BAJA");
  EXPECT_EQ(rs.filas()[0][1].toString(), "Sub");
  EXPECT_EQ(rs.filas()[1][3].toString(), "ALTA");
  // An empty subapartado stays an empty text; the day is stored without time.
  EXPECT_FALSE(rs.filas()[1][1].isNull());
  EXPECT_EQ(rs.filas()[1][1].toString(), "");
  EXPECT_EQ(rs.filas()[1][4].toString(), "2020-02-29");
}

}  // namespace
