// Long work on a worker thread behind the progress dialog, with cancel.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include "support/Entorno.h"
#include "ui/Progreso.h"

namespace {

struct Progreso : ::testing::Test {
  prueba::Carpeta carpeta;
  void SetUp() override { carpeta.bd().execute("CREATE TABLE tp (n INTEGER)"); }
  void TearDown() override { ui::alAvanzarProgreso({}); }
  // Writes 10 rows in one transaction, checking for a cancel at each.
  std::function<void(ui::Avance&)> trabajo(QThread** hilo = nullptr) {
    const QString ruta = carpeta.rutaBaseDatos();
    return [ruta, hilo](ui::Avance& av) {
      if (hilo) *hilo = QThread::currentThread();
      auto& bd = db::Database::en(ruta);
      av.total(10);
      bd.transaccion([&] {
        for (int i = 0; i < 10; ++i) {
          av.sigue();
          bd.execute("INSERT INTO tp VALUES (?)", {i});
          av.rotulo(QStringLiteral("Animal %1 de 10").arg(i + 1));
          av.hecho(i + 1);
          QThread::msleep(20);
        }
      });
    };
  }
  int filas() { return carpeta.bd().scalar("SELECT count(*) FROM tp").toInt(); }
};

TEST_F(Progreso, TerminaEnOtroHiloMostrandoElAvance) {
  QThread* hilo = nullptr;
  QStringList rotulos;
  QString titulo;
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    titulo = d->objectName() + ": " + d->windowTitle();
    if (rotulos.isEmpty() || rotulos.last() != d->labelText()) rotulos << d->labelText();
  });
  EXPECT_TRUE(ui::ejecutaConProgreso("Copia de seguridad", "Comprimiendo...", trabajo(&hilo)));
  EXPECT_NE(hilo, QThread::currentThread());
  EXPECT_EQ(filas(), 10);
  EXPECT_EQ(titulo, "frmProgreso: Copia de seguridad");
  EXPECT_EQ(rotulos.first(), "Comprimiendo...");
  EXPECT_EQ(rotulos.last(), "Animal 10 de 10");
}

TEST_F(Progreso, CancelarNoDejaNadaEscrito) {
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (d->value() >= 3) {
      auto* b = d->findChild<QPushButton*>();
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->text(), "Cancelar");
      b->click();
      EXPECT_EQ(d->labelText(), "Cancelando...");
    }
  });
  EXPECT_FALSE(ui::ejecutaConProgreso("Consanguinidad", "Calculando...", trabajo()));
  EXPECT_EQ(filas(), 0);
}

TEST_F(Progreso, ElFalloDelTrabajoLlegaAlQueLlama) {
  try {
    ui::ejecutaConProgreso("Exportar", "Exportando...", [](ui::Avance&) { throw db::Error("disco lleno"); });
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.mensaje(), "disco lleno");
  }
}

}  // namespace
