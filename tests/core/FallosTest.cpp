// A failure that no window caught reaches the user in Spanish; what the
// library said goes to the log.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "core/Comprobaciones.h"
#include "core/Fallos.h"
#include "support/Entorno.h"
#include "support/Registro.h"

namespace {

// One failure with the text the user must see and the text the log must hold. The exception_ptr
// can carry any thrown type, even one that is not a std::exception.
struct Fallo {
  const char* caso;
  std::exception_ptr fallo;
  QString mostrado;
  QString anotado;  // "" : nothing to the log
};

// Shared by the input and the expected text of the "deLaBase" case, so that case follows whatever
// message db::Error builds for the user.
const db::Error kLlena = db::Error::delMotor(13, QStringLiteral("database or disk is full"));

class FalloNoAtendido : public ::testing::TestWithParam<Fallo> {};

// The dialog and log recorders are created before MuestraFallo so that they catch what it shows
// and writes. Exactly one text must be shown.
TEST_P(FalloNoAtendido, SeMuestraEnEspanol) {
  prueba::GuionDialogos guion;
  prueba::Registro registro;
  core::MuestraFallo(GetParam().fallo);
  EXPECT_EQ(guion->textosMostrados(), QStringList{GetParam().mostrado});
  // A Rechazo is an answer to the user, not a malfunction, so the log must stay empty; for the
  // other failures it must contain the technical detail.
  if (GetParam().anotado.isEmpty())
    EXPECT_EQ(registro.texto(), "");
  else
    EXPECT_TRUE(registro.texto().contains(GetParam().anotado)) << registro.texto().toStdString();
}

// The 42 has no what() to read, hence "desconocido" in the log. The final function turns caso into
// the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalloNoAtendido,
    ::testing::Values(
        Fallo{"sinMemoria", std::make_exception_ptr(std::bad_alloc()),
              "No hay memoria suficiente para terminar la operación. Cierre otros programas o ventanas y vuelva a "
              "intentarlo.",
              "std::bad_alloc"},
        Fallo{"deUnaBiblioteca", std::make_exception_ptr(std::length_error("basic_string::_M_create")),
              "Se ha producido un error inesperado; la operación no ha terminado.\nContacte con Soporte Técnico.",
              "basic_string::_M_create"},
        Fallo{"deOtroTipo", std::make_exception_ptr(42),
              "Se ha producido un error inesperado; la operación no ha terminado.\nContacte con Soporte Técnico.",
              "desconocido"},
        Fallo{"deLaBase", std::make_exception_ptr(kLlena), kLlena.mensaje() + "\nContacte con Soporte Técnico.",
              "database or disk is full"},
        Fallo{"rechazo", std::make_exception_ptr(core::Rechazo("La fecha de baja es posterior a hoy.")),
              "La fecha de baja es posterior a hoy.", ""}),
    [](const auto& i) { return std::string(i.param.caso); });

}  // namespace
