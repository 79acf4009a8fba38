// Long work on a worker thread behind the progress dialog, with cancel.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "support/Entorno.h"
#include "ui/Progreso.h"

namespace {

// Runs ui::ejecutaConProgreso with work that writes to a database on another thread, and checks
// what the dialog shows, what the call returns and what stays in the table. trabajo builds the
// work, which reports through ui::Avance. The callback given to alAvanzarProgreso receives the
// dialog while the work advances, and there the tests read it or cancel. filas then tells a
// committed transaction from an undone one.
struct Progreso : ::testing::Test {
  prueba::Carpeta carpeta;
  void SetUp() override { carpeta.bd().execute("CREATE TABLE tp (n INTEGER)"); }
  // The callbacks capture locals of the test by reference, so none may stay installed once the
  // test ends.
  void TearDown() override { ui::alAvanzarProgreso({}); }
  // Writes 10 rows in one transaction, checking for a cancel at each.
  std::function<void(ui::Avance&)> trabajo(QThread** hilo = nullptr) {
    // The work carries only the path and asks for the database itself, on the thread where it
    // runs.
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
          // Ten rows take some 200 ms, which leaves time for a cancel to arrive before the last
          // one.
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
    // By now three rows are written, so an empty table afterwards proves that they were undone.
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

// Esc and the close box while the work runs: a cancel, as the button, with
// the dialog in view until the work has stopped; where the work cannot
// stop, nothing.
TEST_F(Progreso, EscYCierreCancelanSinOcultarElAvance) {
  for (const bool cancelable : {true, false})
    for (const bool esc : {true, false}) {
      SCOPED_TRACE(std::string(esc ? "Esc" : "cierre") + (cancelable ? "" : " sin Cancelar"));
      // The turns without cancel commit their ten rows, which would spoil the next count.
      carpeta.bd().execute("DELETE FROM tp");
      bool enviado = false;
      QStringList vistos;  // after the key: visible and caption at each step
      ui::alAvanzarProgreso([&](QProgressDialog* d) {
        // The key or close is sent once; later steps only record what the dialog shows.
        if (enviado) {
          vistos << (d->isVisible() ? "visible: " : "oculto: ") + d->labelText();
        } else if (d->value() >= 3) {
          enviado = true;
          if (esc)
            QTest::keyClick(d, Qt::Key_Escape);
          else
            d->close();
          vistos << (d->isVisible() ? "visible: " : "oculto: ") + d->labelText();
        }
      });
      // The call returns true when the work ran to its end, which here happens only if it cannot
      // be cancelled.
      EXPECT_EQ(ui::ejecutaConProgreso("Consanguinidad", "Calculando...", trabajo(), nullptr, cancelable), !cancelable);
      EXPECT_TRUE(enviado);
      ASSERT_FALSE(vistos.isEmpty());
      for (const QString& v : vistos)
        if (cancelable)
          EXPECT_EQ(v, "visible: Cancelando...");
        else
          EXPECT_TRUE(v.startsWith("visible: Animal ")) << v.toStdString();
      EXPECT_EQ(filas(), cancelable ? 0 : 10);
    }
}

TEST_F(Progreso, ElFalloDelTrabajoLlegaAlQueLlama) {
  try {
    // The exception is thrown inside the work and must reach the caller with its type and message.
    ui::ejecutaConProgreso("Exportar", "Exportando...", [](ui::Avance&) { throw db::Error("disco lleno"); });
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.mensaje(), "disco lleno");
  }
}

}  // namespace
