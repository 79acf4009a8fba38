// Report windows whose document is built on the viewer's worker: a save
// waits for the document before it asks anything, and a cancel or a close
// during that wait writes nothing; builders work on copies of what they
// read, and wait for the database without holding up a cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reports/Composicion.h"
#include "reports/Piramides.h"
#include "reports/Ventanas.h"
#include "reports/VentanasProduccion.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace prueba;

namespace {

bool espera(const std::function<bool()>& listo, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!listo() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return listo();
}

class EsperaInforme : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  QTemporaryDir dir;
  qint32 herd = 0, otra = 0;
  void SetUp() override {
    reports::RegistraVentanas();
    herd = anadeGanaderia(carpeta.bd(), "ABC", "Ganadería de Prueba");
    otra = anadeGanaderia(carpeta.bd(), "XYZ", "Otra Ganadería");
    g::idGanaderia = herd;
    carpeta.bd().executeScript("CREATE TABLE apuntes (id INTEGER PRIMARY KEY, texto TEXT)");
  }
  void TearDown() override { cierraVentanas(); }
};

// A document that never comes: inside its own transaction it writes a row,
// then runs a statement with no end, which only the cancel interrupts.
struct Bloqueo {
  QString ruta;
  std::atomic<bool> dentro{false}, interrumpida{false};
  std::function<informe::Documento()> constructor() {
    return [this] {
      db::Database& bd = db::Database::en(ruta);
      bd.transaccion([&] {
        bd.insert("apuntes", {{"texto", "a medias"}});
        dentro = true;
        try {
          bd.scalar("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 300000000) "
                    "SELECT count(*) FROM c");
        } catch (const db::Error& e) {
          interrumpida = e.codigo() == 9;  // SQLITE_INTERRUPT
          throw;
        }
      });
      return informe::Documento("Nunca");
    };
  }
};

TEST_F(EsperaInforme, GuardarDuranteLaEsperaYCancelarOCerrarNoEscribeNada) {
  struct Ventana {
    const char* nombre;
    std::function<VisorInforme*()> crea;
    std::function<QString(VisorInforme*)> guarda;
  };
  const Ventana ventanas[] = {
      {"frmInformeProduccion", [] { return new frmInformeProduccion; },
       [](VisorInforme* v) { return static_cast<frmInformeProduccion*>(v)->GuardaPdf(); }},
      {"frmPiramideEdades", [] { return new frmPiramideEdades; },
       [](VisorInforme* v) { return static_cast<frmPiramideEdades*>(v)->cmdWord_Click(); }},
      {"frmInfRegistro", [] { return new frmInfRegistro; },
       [](VisorInforme* v) { return static_cast<frmInfRegistro*>(v)->cmdGuardarPDF_Click(); }},
  };
  const QString volcado = prueba::volcado(carpeta.bd());
  const QString ruta = dir.filePath("elegido.pdf");
  const QByteArray antes = "El documento que el usuario ya tenía.";
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(antes);
  }
  for (const Ventana& ventana : ventanas) {
    for (const bool conCancelar : {true, false}) {
      SCOPED_TRACE(std::string(ventana.nombre) + (conCancelar ? " Cancelar" : " cierre"));
      guion->llamadas.clear();
      guion->textos = {ruta, ruta};
      guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
      Bloqueo bloqueo;
      bloqueo.ruta = carpeta.rutaBaseDatos();
      QPointer<VisorInforme> v = ventana.crea();
      v->cargaAlMostrar(bloqueo.constructor());
      v->show();
      ASSERT_TRUE(espera([&] { return bloqueo.dentro.load(); }));
      QTimer::singleShot(50, [&] {
        if (!v) return;
        if (conCancelar)
          pulsa(v, "cmdCancelarCarga");
        else
          v->close();
      });
      // The save waits for the document, and stops with it.
      EXPECT_TRUE(ventana.guarda(v).isEmpty());
      EXPECT_TRUE(bloqueo.interrumpida.load());
      EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
      EXPECT_EQ(leeArchivo(ruta), antes);
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"elegido.pdf"});
      EXPECT_TRUE(espera([&] { return v.isNull(); }));
      for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
      EXPECT_EQ(prueba::volcado(carpeta.bd()), volcado);
    }
  }
}

// The composition counts the herd current when it was opened, though the
// current herd changes while its worker waits for the database; a cancel
// during that wait closes it at once and leaves the work table as it was
// (or not made yet).
TEST_F(EsperaInforme, ElContaderoLeeLoQueSeLeDioYNoEsperaAlCancelar) {
  carpeta.bd().insert("T_FICHAS", {{"Sexo", "M"}, {"A_Ganaderias", herd}, {"FechaNacimiento", "2020-01-01"}});
  for (const bool cancela : {false, true}) {
    SCOPED_TRACE(cancela ? "cancelado" : "terminado");
    reports::RellenaInfRegistro(carpeta.bd(), otra);
    if (cancela) carpeta.bd().execute("DROP TABLE T_InfRegistro");  // made by the first count
    const QString antes = prueba::volcado(carpeta.bd());
    carpeta.bd().execute("BEGIN IMMEDIATE");  // another save holds the database
    QPointer<frmInfRegistro> v = new frmInfRegistro;
    v->show();
    g::idGanaderia = otra;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(v && v->cargando());
    if (cancela) {
      pulsa(v, "cmdCancelarCarga");
      EXPECT_TRUE(espera([&] { return v.isNull(); }, 3000));
      carpeta.bd().execute("COMMIT");
      EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
    } else {
      carpeta.bd().execute("COMMIT");
      const informe::Documento* d = v->documentoTerminado();
      ASSERT_TRUE(d);
      EXPECT_TRUE(d->texto(0).contains("Ganadería de Prueba")) << d->texto(0).toStdString();
      EXPECT_TRUE(d->texto(0).contains("Total Machos Vivos : \n1")) << d->texto(0).toStdString();
      delete v;
    }
    g::idGanaderia = herd;
  }
}

}  // namespace
