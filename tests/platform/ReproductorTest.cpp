// The pane of machines without a built-in player: "Reproducir" hands the
// file to the system's program for it, and nothing without a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/Guardado.h"
#include "platform/Reproductor.h"

namespace {

TEST(ReproductorSimple, ReproducirAbreElArchivoFuera) {
  QStringList abiertos;
  guardado::fijaAbridor([&](const QString& ruta) {
    abiertos << ruta;
    return true;
  });
  reproductor::ReproductorSimple p(true);
  auto* reproducir = p.findChild<QPushButton*>();
  ASSERT_NE(reproducir, nullptr);
  EXPECT_EQ(reproducir->text(), "Reproducir");
  reproducir->click();
  EXPECT_TRUE(abiertos.isEmpty());
  p.fijaArchivo("/videos/ABC005M123V01.avi");
  reproducir->click();
  EXPECT_EQ(abiertos, QStringList{"/videos/ABC005M123V01.avi"});
  guardado::fijaAbridor({});

  reproductor::ReproductorSimple sinBoton(false);
  EXPECT_EQ(sinBoton.findChild<QPushButton*>(), nullptr);
}

// A file the player refuses says why, in Spanish, once, in the pane and to
// whoever listens.
TEST(Reproductor, UnVideoQueNoSePuedeReproducirDiceElMotivo) {
  if (!reproductor::reproduceInterno()) GTEST_SKIP() << "el programa no reproduce videos";
  QTemporaryDir dir;
  const QString ruta = dir.filePath("ABC005M123V01.mp4");
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  reproductor::Ajustes a;
  a.autoInicio = true;
  std::unique_ptr<reproductor::Reproductor> p(reproductor::crea(a));
  QStringList motivos;
  QObject::connect(p.get(), &reproductor::Reproductor::fallo, [&](const QString& m) { motivos << m; });
  p->resize(320, 240);
  p->show();
  p->fijaArchivo(ruta);
  QTRY_VERIFY_WITH_TIMEOUT(!motivos.isEmpty(), 15000);
  QTest::qWait(200);
  ASSERT_EQ(motivos.size(), 1);
  EXPECT_TRUE(motivos[0].startsWith("No se puede reproducir el vídeo \"ABC005M123V01.mp4\"") ||
              motivos[0].startsWith("No se puede abrir el vídeo \"ABC005M123V01.mp4\""))
      << motivos[0].toStdString();
  auto* aviso = p->findChild<QLabel*>("lblAvisoVideo");
  ASSERT_NE(aviso, nullptr);
  EXPECT_TRUE(aviso->isVisible());
  EXPECT_EQ(aviso->text(), motivos[0]);
  // Another file clears the notice.
  p->fijaArchivo({});
  EXPECT_FALSE(aviso->isVisible());
}

TEST(Reproductor, LosMotivosEstanEnEspanol) {
  EXPECT_EQ(reproductor::MotivoFallo("/v/a.mp4", 2),
            "No se puede reproducir el vídeo \"a.mp4\": su formato no está admitido en este equipo (falta el "
            "descodificador) o el archivo está dañado.");
  EXPECT_EQ(reproductor::MotivoFallo("/v/a.mp4", 1), "No se puede abrir el vídeo \"a.mp4\": el archivo no existe.");
}

// An empty file that exists is told as empty, whatever the player made of it.
TEST(Reproductor, UnVideoVacioSeDiceVacio) {
  QTemporaryDir dir;
  const QString vacio = dir.filePath("ABC005M123V01.mp4");
  {
    QFile f(vacio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  for (int tipo : {1, 2, 0})
    EXPECT_EQ(reproductor::MotivoFallo(vacio, tipo),
              "No se puede abrir el vídeo \"ABC005M123V01.mp4\": el archivo está vacío (0 bytes).")
        << tipo;
}

}  // namespace
