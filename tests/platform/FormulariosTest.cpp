// The message of an option not built yet names it as the user knows it.
#include <gtest/gtest.h>

#include "platform/Formularios.h"
#include "support/Entorno.h"

namespace {

TEST(Formularios, NoDisponibleNuncaDaElNombreInterno) {
  const std::pair<const char*, const char*> casos[] = {
      {"Nueva Campaña Sanitaria",
       "La opción \"Nueva Campaña Sanitaria\" todavía no está disponible en esta versión del programa."},
      {"frmLotes", "Esta opción todavía no está disponible en esta versión del programa."},
      {"", "Esta opción todavía no está disponible en esta versión del programa."},
  };
  for (const auto& [opcion, texto] : casos) {
    prueba::GuionDialogos guion;
    EXPECT_EQ(forms::abreModal("frmNoRegistrada", QString::fromUtf8(opcion)), -1);
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(texto));
  }
}

}  // namespace
