// The sigla rule: checked in upper case, three of A-Z, Ñ and 0-9.
#include <gtest/gtest.h>

#include "herds/Ganaderias.h"

namespace {

TEST(Sigla, TresLetrasONumerosTrasPasarAMayusculas) {
  const std::pair<const char*, bool> casos[] = {{"ABC", true},   {"abc", true},  {"ñu1", true},  {"A1Ñ", true},
                                                {" AB ", false}, {"ßab", false}, {"ÁBC", false}, {"AB", false},
                                                {"ABCD", false}, {"A-B", false}, {"A B", false}, {"", false}};
  for (const auto& [sigla, valida] : casos)
    EXPECT_EQ(herds::CompruebaSigla(QString::fromUtf8(sigla)).isEmpty(), valida) << sigla;
}

}  // namespace
