// The inbreeding coefficient over an in-memory pedigree and over the database.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "support/Entorno.h"

using genealogy::Calculador;
using genealogy::Pedigri;
using genealogy::Resultado;

namespace {

struct Animal {
  qint32 id, padre, madre;
};

struct Caso {
  const char* nombre;
  std::vector<Animal> animales;
  qint32 raiz;
  const char* texto;
};

Pedigri Construye(const std::vector<Animal>& animales) {
  Pedigri p;
  for (const Animal& a : animales) p.pon(a.id, a.padre, a.madre);
  return p;
}

// A line of animals, each the sire of the one before: gives the ids from
// `primero` up, the last one's sire being `tope` (0: none).
void LineaPaterna(std::vector<Animal>& v, qint32 primero, int largo, qint32 tope, qint32 madreDelUltimo = 0) {
  for (int i = 0; i < largo; ++i) {
    const bool ultimo = i == largo - 1;
    v.push_back({primero + i, ultimo ? tope : primero + i + 1, ultimo ? madreDelUltimo : 0});
  }
}

std::vector<Caso> Casos() {
  std::vector<Caso> c;
  c.push_back({"sin padres", {{10, 0, 0}}, 10, "0,00%"});
  c.push_back({"padres sin parentesco", {{11, 0, 0}, {12, 0, 0}, {10, 11, 12}}, 10, "0,00%"});
  c.push_back({"hermanos completos",
               {{20, 0, 0}, {21, 0, 0}, {22, 20, 21}, {23, 20, 21}, {10, 22, 23}},
               10,
               "25,00%"});
  c.push_back({"medio hermanos",
               {{20, 0, 0}, {21, 0, 0}, {25, 0, 0}, {22, 20, 21}, {23, 20, 25}, {10, 22, 23}},
               10,
               "12,50%"});
  c.push_back({"padre con su hija", {{20, 0, 0}, {21, 0, 0}, {22, 20, 21}, {10, 20, 22}}, 10, "25,00%"});
  // Half first cousins share one grandparent: 1/32.
  c.push_back({"medio primos",
               {{30, 0, 0}, {31, 30, 0}, {32, 30, 0}, {33, 31, 0}, {34, 32, 0}, {10, 33, 34}},
               10,
               "3,13%"});
  // Half second cousins: 1/128.
  c.push_back({"medio primos segundos",
               {{30, 0, 0}, {31, 30, 0}, {32, 30, 0}, {33, 31, 0}, {34, 32, 0}, {35, 33, 0}, {36, 34, 0},
                {10, 35, 36}},
               10,
               "0,78%"});
  // A sire recorded as -1 still gives kinship through the dam.
  c.push_back({"padre -1, hermanos de madre",
               {{20, 0, 0}, {21, 0, 0}, {22, -1, 21}, {23, 20, 21}, {10, 22, 23}},
               10,
               "12,50%"});
  // A parent id that no animal has is no parent.
  c.push_back({"padre inexistente",
               {{21, 0, 0}, {22, 999, 21}, {23, 999, 21}, {10, 22, 23}},
               10,
               "12,50%"});
  // An inbred sire (F 25%) with his own daughter: (1/2)((1 + 1/4)/2) = 31.25%.
  c.push_back({"padre consanguineo con su hija",
               {{20, 0, 0}, {21, 0, 0}, {22, 20, 21}, {23, 20, 21}, {24, 22, 23}, {26, 0, 0}, {25, 24, 26},
                {10, 24, 25}},
               10,
               "31,25%"});
  // The dam stands again at position 512, the sire's pure sire line eight
  // steps up: (1/2)^8 x 1/2 = 1/512.
  {
    Caso k{"madre en la posicion 512", {}, 10, "0,20%"};
    k.animales.push_back({50, 0, 0});
    LineaPaterna(k.animales, 40, 8, 50);  // 40 at position 2 ... 47 at 256, 50 at 512
    k.animales.push_back({10, 40, 50});
    c.push_back(k);
  }
  {
    Caso k{"madre mas alla de la ventana", {}, 10, "0,00%"};
    k.animales.push_back({50, 0, 0});
    LineaPaterna(k.animales, 40, 9, 50);  // 50 at position 1024
    k.animales.push_back({10, 40, 50});
    c.push_back(k);
  }
  // The sire's dam D (position 5) stands again at position 257, dam of the
  // sire's sixth paternal ancestor; the dam M is D's full sister. Parents
  // first, D keeps her parents: f(S, M) = (f(P, M) + f(D, M)) / 2 with
  // f(D, M) = 1/4 and f(P, M) = (1/2)^6 x 1/4, so F = 65/512 = 12.695%.
  // Taking D at her deepest position first would lose her parents: 0,00%.
  {
    Caso k{"antepasado repetido en la octava generacion", {}, 10, "12,70%"};
    k.animales.push_back({60, 0, 0});             // G
    k.animales.push_back({61, 0, 0});             // H
    k.animales.push_back({62, 60, 61});           // D
    k.animales.push_back({63, 60, 61});           // M, D's full sister
    LineaPaterna(k.animales, 70, 6, 0, 62);       // P = 70 (position 4) ... 75 at 128, dam D at 257
    k.animales.push_back({64, 70, 62});           // S
    k.animales.push_back({10, 64, 63});
    c.push_back(k);
  }
  return c;
}

TEST(Consanguinidad, CasosDelMetodoTabular) {
  for (const Caso& k : Casos()) {
    const Pedigri p = Construye(k.animales);
    Calculador c(p);
    const Resultado r = c.animal(k.raiz);
    EXPECT_TRUE(r.calculado()) << k.nombre;
    EXPECT_EQ(r.texto(), QString::fromUtf8(k.texto)) << k.nombre;
    // The same pair from a virtual root, on the same (reused) buffers.
    const Resultado rp = c.pareja(p.padre(k.raiz), p.madre(k.raiz));
    EXPECT_EQ(rp.texto(), QString::fromUtf8(k.texto)) << k.nombre << " (pareja)";
  }
}

TEST(Consanguinidad, ValorYRedondeo) {
  struct {
    double porcentaje;
    const char* texto;
  } casos[] = {{3.125, "3,13%"},   {0.78125, "0,78%"}, {12.5, "12,50%"}, {0, "0,00%"},
               {100, "100,00%"},   {0.005, "0,01%"},   {0.0049, "0,00%"}, {19.0429688, "19,04%"},
               // Exact decimal halves that binary holds a hair below: the mean
               // of 1,13% and 0,00%, and sums of stored figures.
               {(1.13 + 0.0) / 2, "0,57%"}, {2.675, "2,68%"}, {(0.1 + 0.2 + 0.345) / 3, "0,22%"},
               {1.005, "1,01%"},   {1.00499, "1,00%"}};
  for (const auto& c : casos) EXPECT_EQ(genealogy::FormateaPorcentaje(c.porcentaje), QString::fromUtf8(c.texto));
  EXPECT_EQ(genealogy::FormateaDosDecimales(3.125), QStringLiteral("3,13"));

  Resultado r;
  r.f = 1.0 / 32;
  EXPECT_DOUBLE_EQ(r.valor(), 3.13);
  r.f = 0.125;
  EXPECT_DOUBLE_EQ(r.valor(), 12.5);
}

TEST(Consanguinidad, GenealogiaIncoherenteSeDenunciaSinBucle) {
  // 22 is its own grandparent through 23.
  {
    const Pedigri p = Construye({{22, 23, 0}, {23, 22, 0}, {21, 0, 0}, {10, 22, 21}});
    Calculador c(p);
    const Resultado r = c.animal(10);
    EXPECT_EQ(r.estado, Resultado::Estado::Incoherente);
    EXPECT_TRUE(r.ciclo);
    EXPECT_TRUE(r.idMal == 22 || r.idMal == 23);
    EXPECT_EQ(r.texto(), QString());
  }
  // The animal is its own sire.
  {
    const Pedigri p = Construye({{10, 10, 0}});
    Calculador c(p);
    const Resultado r = c.animal(10);
    EXPECT_EQ(r.estado, Resultado::Estado::Incoherente);
    EXPECT_EQ(r.idMal, 10);
  }
  // One animal as both sire and dam, of the animal and of an ancestor.
  for (const std::vector<Animal>& v : {std::vector<Animal>{{20, 0, 0}, {10, 20, 20}},
                                       std::vector<Animal>{{20, 0, 0}, {21, 20, 20}, {22, 0, 0}, {10, 21, 22}}}) {
    const Pedigri p = Construye(v);
    Calculador c(p);
    const Resultado r = c.animal(10);
    EXPECT_EQ(r.estado, Resultado::Estado::Incoherente);
    EXPECT_FALSE(r.ciclo);
  }
  // A sound pedigree afterwards, on the same buffers.
  const Pedigri p = Construye({{20, 0, 0}, {21, 0, 0}, {22, 20, 21}, {10, 20, 22}});
  Calculador c(p);
  EXPECT_EQ(c.animal(10).texto(), QStringLiteral("25,00%"));
}

struct CancelaAlEmpezar : genealogy::Progreso {
  bool cancelado() const override { return true; }
};

TEST(Consanguinidad, SobreLaBaseDeDatos) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  const auto anade = [&](const QVariant& padre, const QVariant& madre, const QString& nombre = {}) {
    return static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"),
                                         {{"A_Padre", padre},
                                          {"A_Madre", madre},
                                          {"Nombre", nombre.isEmpty() ? db::nulo() : QVariant(nombre)},
                                          {"Sigla", QStringLiteral("ABC")},
                                          {"Sexo", QStringLiteral("M")},
                                          {"Numero", QStringLiteral("7")},
                                          {"FechaNacimiento", QStringLiteral("2004-10-10")}}));
  };
  const qint32 x = anade(db::nulo(), -1);
  const qint32 y = anade(0, db::nulo());
  const qint32 s = anade(x, y);
  const qint32 d = anade(x, y);
  const qint32 r = anade(s, d);
  const qint32 huerfano = anade(db::nulo(), db::nulo());

  EXPECT_EQ(genealogy::CalculaConsanguinidad(r), QStringLiteral("25,00%"));
  EXPECT_EQ(genealogy::textoConsanguinidad, QStringLiteral("25,00%"));
  EXPECT_DOUBLE_EQ(genealogy::valorConsanguinidad, 25.0);
  EXPECT_EQ(genealogy::CalculaConsanguinidadPareja(x, d), QStringLiteral("25,00%"));

  // Cancelled: empty text, the value of the last completed run kept.
  CancelaAlEmpezar cancela;
  EXPECT_EQ(genealogy::CalculaConsanguinidad(huerfano, &cancela), QString());
  EXPECT_EQ(genealogy::textoConsanguinidad, QString());
  EXPECT_DOUBLE_EQ(genealogy::valorConsanguinidad, 25.0);

  EXPECT_EQ(genealogy::CalculaConsanguinidad(huerfano), QStringLiteral("0,00%"));
  EXPECT_DOUBLE_EQ(genealogy::valorConsanguinidad, 0.0);
  EXPECT_TRUE(guion->llamadas.empty());

  // A bad record is reported by name and code, and nothing is computed.
  const qint32 malo = anade(x, x, QStringLiteral("CAPITAN"));
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?"), {malo, y, r});
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?"), {x, x, malo});
  EXPECT_EQ(genealogy::CalculaConsanguinidad(r), QString());
  EXPECT_EQ(guion->ultimo(),
            QStringLiteral("No se puede calcular la consanguinidad: el ejemplar CAPITAN (ABC005M007) tiene el mismo "
                           "animal como padre y como madre. Corrija sus padres."));
}

}  // namespace
