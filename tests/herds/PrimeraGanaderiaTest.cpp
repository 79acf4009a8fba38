// First start: the user's first own herd.
#include <gtest/gtest.h>

#include "herds/Ganaderias.h"
#include "herds/frmPrimeraGanaderia.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

TEST(PrimeraGanaderia, GuardaLaGanaderiaPropiaYRechazaSiglasMalas) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // TOR is not one of the user's own herds (its type is empty), yet it still blocks its sigla, and
  // it must not count in the total at the end.
  prueba::anadeGanaderia(carpeta.bd(), "TOR", "AJENA", "");
  struct Caso {
    const char* sigla;
    const char* nombre;
    const char* mensaje;  // "" when it is saved
  };
  // "tór" has three letters but the accented one is refused; "tor" collides with TOR because case
  // is ignored. Only the last case is saved.
  const Caso casos[] = {
      {"AB", "LOS ALAMOS", "La sigla debe tener tres letras o números."},
      {"tór", "LOS ALAMOS", "La sigla debe tener tres letras o números."},
      {"tor", "LOS ALAMOS", "Lo sentimo pero esta Sigla ya existe introduzca una nueva Sigla."},
      {"ALA", "", "Escriba el nombre de la ganadería."},
      {"ala", "LOS ÁLAMOS", ""},
  };
  for (const auto& c : casos) {
    // A fresh form per case starts with result() at Rejected, so a refused entry is seen as a
    // result that has not changed.
    frmPrimeraGanaderia f;
    prueba::control(&f, "txtSigla")->setText(QString::fromUtf8(c.sigla));
    prueba::control(&f, "txtNombre")->setText(QString::fromUtf8(c.nombre));
    prueba::control(&f, "txtRepresentante")->setText("JUAN");
    // Calls from the previous case would otherwise spoil both the last-message and the no-message
    // checks.
    guion->llamadas.clear();
    prueba::pulsa(&f, "cmdAceptar");
    if (*c.mensaje) {
      EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje)) << c.sigla;
      EXPECT_EQ(f.result(), QDialog::Rejected);
    } else {
      EXPECT_TRUE(guion->llamadas.empty());
      EXPECT_EQ(f.result(), QDialog::Accepted);
      const db::Snapshot rs = carpeta.bd().snapshot("SELECT * FROM T_GANADERIAS WHERE A_Ganaderias = ?", {f.ganaderia()});
      // The sigla was typed as "ala" and is stored in capitals.
      EXPECT_EQ(rs.campo("SIGLA").toString(), "ALA");
      EXPECT_EQ(rs.campo("TIPOGANADERIA").toString(), "U");
      EXPECT_EQ(rs.campo("TIPOREPRESENTANTE").toString(), "P");
    }
  }
  // The four refused cases must have written nothing.
  EXPECT_EQ(herds::CuentaGanaderiasPropias(), 1);
}

}  // namespace
