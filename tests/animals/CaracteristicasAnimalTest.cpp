// Giving and removing characteristics and subapartados of one animal, with
// their marks and history entries.
#include "animals/CaracteristicasAnimal.h"
#include "animals/CaracteristicasPrueba.h"

namespace {

using namespace animals;

class Animal : public prueba::CatalogoPrueba {
 protected:
  const QDate hoy{2024, 5, 6};
  const QString h = QStringLiteral("2024-05-06");
};

TEST_F(Animal, DarYQuitarEnModoApartado) {
  DaAltaCaracteristica(toro, pelo, false, -1, negro, hoy);
  EXPECT_EQ(de(toro), QStringList{"pelo/0/negro/7"});
  EXPECT_EQ(historial(toro), QStringList{h + "|Pelo||Negro|ALTA"});
  DaBajaCaracteristica(toro, pelo, negro, hoy);
  EXPECT_TRUE(de(toro).isEmpty());
  // A removal that finds nothing still goes to the history.
  DaBajaCaracteristica(toro, pelo, negro, hoy);
  EXPECT_EQ(historial(toro), QStringList({h + "|Pelo||Negro|ALTA", h + "|Pelo||Negro|BAJA", h + "|Pelo||Negro|BAJA"}));
}

TEST_F(Animal, DarEnModoSubapartado) {
  // Without a row under the subapartado one is made.
  DaAltaCaracteristica(toro, pelo, true, bragado, negro, hoy);
  EXPECT_EQ(de(toro), QStringList{"pelo/bragado/negro/7"});
  // Under a subapartado the new one replaces the old, whose removal is told.
  DaAltaCaracteristica(toro, pelo, true, bragado, colorado, hoy);
  EXPECT_EQ(de(toro), QStringList{"pelo/bragado/colorado/7"});
  EXPECT_EQ(historial(toro), QStringList({h + "|Pelo|Bragado|Negro|ALTA", h + "|Pelo|Bragado|Negro|BAJA",
                                          h + "|Pelo|Bragado|Colorado|ALTA"}));
  // A subapartado given alone, then a characteristic under it: one row.
  DaAltaSubapartado(vaca, pelo, lucero, hoy);
  DaAltaCaracteristica(vaca, pelo, true, lucero, negro, hoy);
  EXPECT_EQ(de(vaca), QStringList{"pelo/lucero/negro/7"});
  EXPECT_EQ(historial(vaca), QStringList({h + "|Pelo|Lucero||ALTA", h + "|Pelo|Lucero|Negro|ALTA"}));
}

TEST_F(Animal, QuitarCaracteristicaSegunSuPrimeraFila) {
  struct Caso {
    const char* nombre;
    QVector<QPair<QVariant, QVariant>> filas;  // sub, tipo
    QStringList quedan;
  };
  const QVariant vacio = QString(""), menosUno = -1;
  const Caso casos[] = {
      // Without subapartado (0, -1 or empty): every such row goes.
      {"sin sub", {{0, negro}, {menosUno, negro}, {vacio, negro}, {bragado, negro}}, {"pelo/bragado/negro/7"}},
      // Under a subapartado: the rows keep the subapartado, lose the tipo.
      {"con sub", {{bragado, negro}, {0, negro}}, {"pelo/bragado/0/7", "pelo/0/negro/7"}},
      {"otra", {{0, colorado}}, {"pelo/0/colorado/7"}},
  };
  for (const Caso& c : casos) {
    bd().execute("DELETE FROM T_CARACTERISTICAS");
    for (const auto& [s, t] : c.filas) da(toro, pelo, s, t);
    DaBajaCaracteristica(toro, pelo, negro, hoy);
    EXPECT_EQ(de(toro), c.quedan) << c.nombre;
  }
}

TEST_F(Animal, QuitarSubapartado) {
  // Its row with a characteristic keeps the characteristic in the apartado.
  da(toro, pelo, bragado, negro);
  DaBajaSubapartado(toro, pelo, bragado, hoy);
  EXPECT_EQ(de(toro), QStringList{"pelo/0/negro/7"});
  // Without characteristic every such row goes.
  da(vaca, pelo, lucero, 0);
  da(vaca, pelo, lucero, -1);
  da(vaca, pelo, bragado, 0);
  DaBajaSubapartado(vaca, pelo, lucero, hoy);
  EXPECT_EQ(de(vaca), QStringList{"pelo/bragado/0/7"});
  EXPECT_EQ(historial(vaca), QStringList{h + "|Pelo|Lucero||BAJA"});
}

TEST_F(Animal, FichaCeroNoEscribeNada) {
  const QString antes = prueba::volcado(bd());
  DaAltaCaracteristica(0, pelo, false, -1, negro, hoy);
  DaAltaCaracteristica(0, pelo, true, bragado, negro, hoy);
  DaBajaCaracteristica(0, pelo, negro, hoy);
  DaAltaSubapartado(0, pelo, bragado, hoy);
  DaBajaSubapartado(0, pelo, bragado, hoy);
  EXPECT_EQ(prueba::volcado(bd()), antes);
  // A provisional calf id is taken like any other.
  DaAltaCaracteristica(-5, pelo, false, -1, negro, hoy);
  EXPECT_EQ(de(-5), QStringList{"pelo/0/negro/7"});
}

TEST_F(Animal, CadaCambioEsTodoONada) {
  da(toro, pelo, bragado, negro);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { DaAltaCaracteristica(toro, pelo, true, bragado, colorado, hoy); }),
            3);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { DaBajaSubapartado(toro, pelo, bragado, hoy); }), 2);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { DaAltaCaracteristica(vaca, pelo, false, -1, negro, hoy); }), 2);
}

TEST_F(Animal, Marcas) {
  da(toro, pelo, bragado, negro);
  da(toro, pelo, 0, colorado);
  da(toro, cuerna, 0, 0);  // first row of the apartado holds nothing: not marked
  MarcaApartados(toro);
  EXPECT_EQ(marcados("T_APARTADOS"), QStringList{"Pelo"});
  MarcaSubapartados(toro, pelo);
  EXPECT_EQ(marcados("T_SUBAPARTADOS"), QStringList{"Bragado"});
  MarcaTiposCaracteristicas(toro, pelo, false, -1);
  EXPECT_EQ(marcados("T_TIPOS_CARACTERISTICAS"), QStringList({"Colorado", "Negro"}));
  MarcaTiposCaracteristicas(toro, pelo, true, bragado);
  EXPECT_EQ(marcados("T_TIPOS_CARACTERISTICAS"), QStringList{"Negro"});
  MarcaTiposCaracteristicas(toro, pelo, true, lucero);
  EXPECT_TRUE(marcados("T_TIPOS_CARACTERISTICAS").isEmpty());
  // Another animal with nothing: every mark cleared.
  MarcaApartados(vaca);
  MarcaSubapartados(vaca, pelo);
  MarcaTiposCaracteristicas(vaca, pelo, false, -1);
  for (const char* t : {"T_APARTADOS", "T_SUBAPARTADOS", "T_TIPOS_CARACTERISTICAS"})
    EXPECT_TRUE(marcados(t).isEmpty()) << t;
}

TEST_F(Animal, TextosDeConfirmacion) {
  EXPECT_EQ(TextoConfirmacion("ALTA", "CARACTERISTICA", "Bravío", "ABC-12", "Pelo", "", "Negro",
                              {"Bragado", "Lucero"}),
            QString::fromUtf8("VA A DAR UN ALTA una CARACTERISTICA en el animal Bravío(ABC-12)\n\nApartado: Pelo\n"
                              "Subapartados: \n   Bragado\n   Lucero\nCaracteristica: Negro\n\n¿Está seguro?"));
  EXPECT_EQ(TextoConfirmacion("ALTA", "CARACTERISTICA", "Bravío", "ABC-12", "Pelo", "", "Negro", {}),
            QString::fromUtf8("VA A DAR UN ALTA una CARACTERISTICA en el animal Bravío(ABC-12)\n\nApartado: Pelo\n"
                              "Caracteristica: Negro\n\n¿Está seguro?"));
  EXPECT_EQ(TextoConfirmacion("ALTA", "SUBAPARTADO", "B", "C", "Pelo", "Lucero", "", {"Negro"}),
            QString::fromUtf8("VA A DAR UN ALTA un SUBAPARTADO en el animal B(C)\n\nApartado: Pelo\nSubapartado: "
                              "Lucero\nCaracteristicas: \n   Negro\n\n¿Está seguro?"));
  EXPECT_EQ(TextoConfirmacion("BAJA", "CARACTERISTICA", "B", "C", "Pelo", "", "Negro", {"x"}),
            QString::fromUtf8("VA A DAR UNA BAJA de una CARACTERISTICA en el animal B(C)\n\nApartado: Pelo\n"
                              "Caracteristica: Negro\n\n¿Está seguro?"));
  EXPECT_EQ(TextoConfirmacion("BAJA", "SUBAPARTADO", "B", "C", "Pelo", "Lucero", "", {"x"}),
            QString::fromUtf8("VA A DAR UNA BAJA de un SUBAPARTADO en el animal B(C)\n\nApartado: Pelo\nSubapartado: "
                              "Lucero\n\n¿Está seguro?"));
}

}  // namespace
