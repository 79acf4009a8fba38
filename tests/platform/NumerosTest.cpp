// The program's one writer and reader of numbers: every amount it writes, in
// euros and in pesetas, at every size and grouping, reads back to itself.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Informe.h"
#include "platform/Numeros.h"

namespace {

using numeros::Miles;

constexpr double kPesetasEuro = 166.386;

// Amounts from 0,01 to 9.999.999.999,99: every number of whole digits, each
// with cents at both ends, and the prices where a separator is added.
std::vector<double> importes() {
  std::vector<double> r = {0.01, 0.05, 0.5, 0.99, 6.01, 6010.13, 12345.67, 60101.2, 60101.21, 2054147, 9999999999.99};
  double base = 1;
  for (int cifras = 1; cifras <= 10; ++cifras, base *= 10) {
    const double nueves = base * 10 - 1;
    for (double v : {base, base + 0.01, nueves, nueves + 0.99, std::floor(base * 1.234567891) + 0.67}) r.push_back(v);
  }
  return r;
}

double cent(double v, int decimales) { return numeros::Redondea(v, decimales); }

TEST(Numeros, CadaImporteSeLeeComoSeEscribioEnEurosYPesetas) {
  for (double euros : importes()) {
    const double pesetas = cent(euros * kPesetasEuro, 0);
    const double dePesetas = cent(euros / kPesetasEuro, 2);  // the amount typed as pesetas
    for (Miles m : {Miles::No, Miles::Si, Miles::Espanol}) {
      const struct {
        double valor;
        int decimales;
      } casos[] = {{euros, 2}, {pesetas, 0}, {euros, 0}, {dePesetas, 2}, {pesetas, 2}};
      for (const auto& c : casos) {
        const QString t = numeros::Escribe(c.valor, c.decimales, m);
        const auto leido = numeros::Lee(t);
        ASSERT_TRUE(leido.has_value()) << t.toStdString();
        EXPECT_DOUBLE_EQ(*leido, cent(c.valor, c.decimales)) << t.toStdString() << " mode " << int(m);
        const QString corto = numeros::EscribeCorto(c.valor, c.decimales, m);
        EXPECT_DOUBLE_EQ(numeros::Lee(corto).value_or(-1), cent(c.valor, c.decimales)) << corto.toStdString();
      }
    }
  }
}

TEST(Numeros, LosMilesLosAgrupaElPrograma) {
  const struct {
    double valor;
    int decimales;
    Miles miles;
    const char* texto;
  } casos[] = {
      {2054147, 0, Miles::Si, "2.054.147"},  // the locale writes 2054.147
      {2054147, 0, Miles::Espanol, "2.054.147"},
      {2054147, 0, Miles::No, "2054147"},
      {1234567.891, 2, Miles::Espanol, "1.234.567,89"},
      {9999999999.99, 2, Miles::Si, "9.999.999.999,99"},
      {1663859999998.34, 0, Miles::Si, "1.663.859.999.998"},
      {12345.67, 2, Miles::Espanol, "12.345,67"},
      {1000, 0, Miles::Si, "1.000"},
      {1000, 0, Miles::Espanol, "1000"},  // four digits stay whole
      {999.995, 2, Miles::Si, "1.000,00"},
      {2.675, 2, Miles::No, "2,68"},  // halves away from zero
      {-2.5, 0, Miles::No, "-3"},
      {-1234567.5, 1, Miles::Si, "-1.234.567,5"},
      {-0.004, 2, Miles::No, "0,00"},  // no "-0"
      {0.01, 2, Miles::Si, "0,01"},
      {0, 0, Miles::Si, "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(numeros::Escribe(c.valor, c.decimales, c.miles), QString::fromUtf8(c.texto)) << c.texto;
  EXPECT_EQ(numeros::EscribeCorto(9999999999.99), "9999999999,99");
  EXPECT_EQ(numeros::EscribeCorto(0.1 + 0.2), "0,3");
  EXPECT_EQ(numeros::EscribeCorto(-12.5, 10, Miles::Si), "-12,5");
  EXPECT_EQ(numeros::EscribeCorto(1e12), "1000000000000");
  EXPECT_EQ(numeros::EscribeCorto(-0.0000000000001), "0");
}

TEST(Numeros, ElLectorTomaLoTecleadoYRechazaLoQueNoEsNumero) {
  const struct {
    const char* texto;
    double valor;
  } buenos[] = {{"1.000,50", 1000.5},   {" 1000,5 ", 1000.5}, {"1000.5", 1000.5}, {"36.000", 36000},
                {"1.234.567", 1234567}, {",5", 0.5},          {"-0", 0},          {"+7", 7},
                // No writer of thousands starts with a group of zeros: the point is decimal.
                {"0.500", 0.5},         {"00.500", 0.5},      {"0.5000", 0.5},    {"-0.250", -0.25},
                {"000.125", 0.125},     {"1.500", 1500},      {"-1.500", -1500},  {"01.500", 1500}};
  for (const auto& c : buenos)
    EXPECT_DOUBLE_EQ(numeros::Lee(QString::fromUtf8(c.texto)).value_or(-1), c.valor) << c.texto;
  for (const char* t : {"", "  ", "abc", "1e3", "nan", "inf", "1.50.000", "1,500,5", "1 000", "0x10", "١٢", "0.500,25"})
    EXPECT_FALSE(numeros::Lee(QString::fromUtf8(t)).has_value()) << t;
}

// Counts typed in a box: the same reader, whole numbers only.
TEST(Numeros, UnEnteroTecleadoSeLeeComoCualquierNumero) {
  const struct {
    const char* texto;
    int valor;
  } buenos[] = {{"0", 0},
                {" 12 ", 12},
                {"1.500", 1500},
                {"-3", -3},
                {"+7", 7},
                {"1.234.567", 1234567},
                {"007", 7},
                {"1,0", 1},
                {"2147483647", 2147483647},
                {"-2.147.483.648", -2147483647 - 1}};
  for (const auto& c : buenos) {
    const auto v = numeros::LeeEntero(QString::fromUtf8(c.texto));
    ASSERT_TRUE(v.has_value()) << c.texto;
    EXPECT_EQ(*v, c.valor) << c.texto;
  }
  for (const char* t : {"", " ", "abc", "1,5", "1.5", "0.500", "1.500,25", "12a", "2147483648", "9.999.999.999", "1e3"})
    EXPECT_FALSE(numeros::LeeEntero(QString::fromUtf8(t)).has_value()) << t;
}

// The report layer writes its numbers with the same writer.
TEST(Numeros, LosInformesAgrupanCadaTamano) {
  EXPECT_EQ(informe::numero(2054147), "2.054.147");
  EXPECT_EQ(informe::numero(1234567.891, 2), "1.234.567,89");
  EXPECT_EQ(informe::numero(1234567890), "1.234.567.890");
  EXPECT_EQ(informe::numero(2024), "2024");
  EXPECT_EQ(informe::numero(12345.5, 1), "12.345,5");
}

}  // namespace
