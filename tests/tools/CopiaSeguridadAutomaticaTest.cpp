// The automatic copy of the database on entering and leaving a herd.
#include <gtest/gtest.h>

#include <QDir>
#include <QProgressDialog>
#include <QTemporaryDir>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "platform/Zip.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/CopiaSeguridadAutomatica.h"
#include "ui/Progreso.h"

namespace {

// Sets up two herds and an empty destination folder. A test writes the copy settings into
// t_sistema with configura, triggers a copy directly or through the animal window, and counts the
// .cop files that appear.
struct Copia : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  QTemporaryDir destino;

  void SetUp() override {
    prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    // Herd B is the current one, yet the expected file name lists the initials of both herds.
    g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "BBB", "Ganadería B");
  }
  // The settings are changed in the database alone, with no restart, so the tests rely on
  // CopiaSeguridadAutomatica reading them at the time of the call.
  void configura(bool activa, int modo, const QString& ruta) {
    carpeta.bd().execute(
        "UPDATE t_sistema SET copiaSeguridadAuto = ?, copiaSeguridadAutoModo = ?, copiaSeguridadAutoRuta = ?",
        {activa ? 1 : 0, modo, ruta});
  }
  QStringList copias() { return QDir(destino.path()).entryList({"*.cop"}, QDir::Files); }
};

TEST_F(Copia, NombreDelArchivo) {
  // Day and month go without leading zeros and the time without separators: 5 March 2024 at
  // 10:30:00 gives 5-3-2024-103000.
  EXPECT_EQ(tools::NombreCopiaAutomatica("/copias", QDateTime(QDate(2024, 3, 5), QTime(10, 30, 0))),
            "/copias/Datos(5-3-2024-103000 AAA BBB)_4.19.cop");
}

TEST_F(Copia, SegunElModoYLosIndicadores) {
  struct Caso {
    bool activa;
    int modo;
    bool entrar, salir;
    int copias;
  };
  // Mode 0 copies on leaving, 1 on entering, 2 on both and 3 on neither; with activa false, mode 2
  // copies nothing even with both flags set.
  const Caso casos[] = {{true, 0, false, true, 1}, {true, 0, true, false, 0}, {true, 1, true, false, 1},
                        {true, 1, false, true, 0}, {true, 2, true, false, 1}, {true, 2, false, true, 1},
                        {false, 2, true, true, 0}, {true, 3, true, true, 0}};
  for (const Caso& c : casos) {
    // Emptied before each case, as the count would otherwise include the copies of earlier ones.
    for (const QString& f : copias()) QDir(destino.path()).remove(f);
    configura(c.activa, c.modo, destino.path());
    tools::CopiaSeguridadAutomatica(c.entrar, c.salir);
    EXPECT_EQ(copias().size(), c.copias) << c.modo << c.entrar << c.salir;
  }
  EXPECT_TRUE(guion->llamadas.empty());
  // the archive holds the database file under its own name
  configura(true, 2, destino.path());
  // The last case made no copy, so the folder is empty and first() can only be the archive made
  // here.
  tools::CopiaSeguridadAutomatica(true, false);
  const QStringList dentro = comprimido::lista(QDir(destino.path()).filePath(copias().first()));
  EXPECT_EQ(dentro, QStringList{"ferrumba.imp"});
}

TEST_F(Copia, CarpetaQueNoExiste) {
  configura(true, 2, QDir(destino.path()).filePath("no-existe"));
  // Accepting looks for the folder again, and as it is still missing the question returns; the
  // second answer ends it. That makes exactly two dialogs.
  guion->respuestas = {dlg::Respuesta::Aceptar, dlg::Respuesta::Cancelar};  // retry, then give up
  tools::CopiaSeguridadAutomatica(false, true);
  ASSERT_EQ(guion->llamadas.size(), 2u);
  EXPECT_EQ(guion->llamadas[0].texto,
            "La carpeta definida para copia de seguridad automática no existe.\n¿Desea corregir y REINTENTAR o "
            "cancelar y CONINUAR?");
  EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Copia, AlAbrirYCerrarLaFicha) {
  configura(true, 1, destino.path());
  auto* f = new frmFichas;
  EXPECT_EQ(copias().size(), 1);  // on entering
  // The mode changes from entering to leaving while the window is open, so the copy on closing
  // depends on the settings being read again then.
  configura(true, 0, destino.path());
  for (const QString& c : copias()) QDir(destino.path()).remove(c);
  f->close();  // on leaving
  EXPECT_EQ(copias().size(), 1);
  prueba::cierraVentanas();
}

// The copy runs behind a progress window with a cancel button; a cancelled
// copy leaves no archive and no message.
TEST_F(Copia, ConProgresoYCancelable) {
  configura(true, 0, destino.path());
  QStringList rotulos;
  ui::alAvanzarProgreso([&](QProgressDialog* d) { rotulos << d->labelText(); });
  tools::CopiaSeguridadAutomatica(false, true);
  EXPECT_TRUE(rotulos.contains("Haciendo la copia de seguridad automática de los datos..."));
  EXPECT_EQ(copias().size(), 1);
  for (const QString& c : copias()) QDir(destino.path()).remove(c);
  // Sends the dialog's own signal, as its button would, at the first progress step. The fixture
  // has no TearDown, so the hook has to be cleared by hand below or it would cancel later copies
  // too.
  ui::alAvanzarProgreso([](QProgressDialog* d) { emit d->canceled(); });
  tools::CopiaSeguridadAutomatica(false, true);
  ui::alAvanzarProgreso({});
  // Lists files of any name, not just *.cop, so a half-written temporary would show as well.
  EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(guion->llamadas.empty());
}

}  // namespace
