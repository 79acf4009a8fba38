// Stopping a long save of a report: Esc or the close box of its progress
// stops the writer, the progress stays up until it has stopped, the
// viewer under it cannot be closed meanwhile, and the user's old file is
// left as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/Hoja.h"
#include "platform/Informe.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Progreso.h"
#include "ui/VisorInforme.h"

namespace {

using informe::mm;

// A listing of some 400 pages, with its table for Excel.
const informe::Documento& largo() {
  static const informe::Documento d = [] {
    prueba::Carpeta carpeta;
    db::Database& bd = carpeta.bd();
    bd.executeScript("CREATE TABLE ta (codigo TEXT, nombre TEXT, nacido DATE, peso REAL)");
    bd.transaccion([&] {
      for (int i = 0; i < 20000; ++i)
        bd.insert("ta", {{"codigo", QString("%1").arg(i, 5, 10, QChar('0'))},
                         {"nombre", QString("Toro %1").arg(i)},
                         {"nacido", QDate(2015, 1, 1).addDays(i % 3000)},
                         {"peso", 400.5 + i % 200}});
    });
    informe::Documento doc(QStringLiteral("Listado de animales"));
    informe::Redactor r(doc);
    informe::tabla(r, bd.snapshot("SELECT * FROM ta ORDER BY codigo"),
                   {{"Código", mm(25), Qt::AlignLeft, "codigo"},
                    {"Nombre", mm(70), Qt::AlignLeft, "nombre"},
                    {"Nacimiento", mm(30), Qt::AlignHCenter, "nacido"},
                    {"Peso (kg)", mm(30), Qt::AlignRight, "peso", true, 1}});
    r.termina();
    return doc;
  }();
  return d;
}

struct GuardarCancelar : ::testing::Test {
  prueba::Carpeta carpeta;
  QTemporaryDir dir;
  void TearDown() override {
    ui::alAvanzarProgreso({});
    prueba::cierraVentanas();
  }
};

// The writers look at the cancel after each page (or batch of rows): the
// first throw stops them, and no file is left.
TEST_F(GuardarCancelar, LosEscritoresParanAlPrimerAviso) {
  const informe::Documento& d = largo();
  ASSERT_GT(d.cuenta(), 100);
  struct Parada {};
  for (const char* formato : {"pdf", "rtf"}) {
    SCOPED_TRACE(formato);
    const QString ruta = dir.filePath(QStringLiteral("parado.") + formato);
    int avisos = 0;
    const auto avance = [&](int hechas) {
      ++avisos;
      EXPECT_EQ(hechas, avisos);
      if (hechas == 3) throw Parada();
    };
    try {
      if (QString(formato) == "pdf")
        informe::exportaPdf(d, ruta, avance);
      else
        informe::exportaRtf(d, ruta, avance);
    } catch (const Parada&) {
    }
    // The PDF writer tells a stop as a failure to write; both stop there.
    EXPECT_EQ(avisos, 3);
    EXPECT_FALSE(QFileInfo::exists(ruta));
  }
  int avisos = 0;
  qsizetype ultimas = -1;
  const QString ruta = dir.filePath("parado.xlsx");
  const QString error = hoja::escribe(ruta, {d.tablaExcel()}, [&](qsizetype hechas, qsizetype total) {
    EXPECT_EQ(total, 20000);
    EXPECT_GT(hechas, ultimas);
    ultimas = hechas;
    if (++avisos == 3) throw ui::Cancelado();
  });
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(avisos, 3);
  EXPECT_LT(ultimas, 20000);
  EXPECT_FALSE(QFileInfo::exists(ruta));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// From the viewer: Esc and, apart, the close box of the progress while a
// long PDF, Word and Excel save is written. The progress stays, saying
// "Cancelando...", and keeps the viewer out of reach until the writer has
// stopped; the old file is left byte for byte, with nothing beside it; the
// viewer then closes without a fault.
TEST_F(GuardarCancelar, EscOCierreDelAvanceDejanElArchivoYElVisor) {
  prueba::GuionDialogos guion;
  const informe::Documento& d = largo();
  struct Caso {
    const char* boton;
    const char* archivo;
    bool esc;
  };
  for (const Caso& c : {Caso{"cmdWord", "informe.rtf", true}, Caso{"cmdWord", "informe.rtf", false},
                        Caso{"cmdExcel", "informe.xlsx", true}, Caso{"cmdExcel", "informe.xlsx", false},
                        Caso{"cmdPdf", "informe.pdf", true}, Caso{"cmdPdf", "informe.pdf", false}}) {
    SCOPED_TRACE(std::string(c.boton) + (c.esc ? " Esc" : " cierre"));
    QTemporaryDir destino;
    const QString ruta = destino.filePath(c.archivo);
    const QByteArray anterior = "el documento de ayer, que no se toca";
    {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(anterior);
    }
    guion->textos.push_back(ruta);
    guion->respuestas.push_back(dlg::Respuesta::Si);  // replace it

    QPointer<VisorInforme> v = new VisorInforme;
    v->muestra(d);
    v->show();
    bool cancelado = false, seQueda = false, visorAlAlcance = true;
    int hechas = 0;  // pages written, as the progress shows them
    QString rotulo;
    QPointer<QProgressDialog> avance;
    auto cancela = [&] {
      if (cancelado || !avance) return;
      cancelado = true;
      if (c.esc)
        QTest::keyClick(avance, Qt::Key_Escape);
      else
        avance->close();
      seQueda = avance->isVisible();
      rotulo = avance->labelText();
      // The writer still at work, the user goes for the viewer's close
      // box: Qt takes it only when no modal window stands over it.
      visorAlAlcance = QApplication::activeModalWidget() == nullptr;
      if (visorAlAlcance && v) v->close();
    };
    ui::alAvanzarProgreso([&](QProgressDialog* p) {
      if (!avance) {
        avance = p;
        // Should the writer never tell how far it got.
        QTimer::singleShot(300, p, cancela);
      }
      hechas = std::max(hechas, p->value());
      if (p->value() >= 1) cancela();
    });
    prueba::pulsa(v, c.boton);
    ui::alAvanzarProgreso({});
    QTest::qWait(40);

    EXPECT_TRUE(cancelado);
    // The writer told how far it got, and so saw the cancel, long before its end.
    EXPECT_GE(hechas, 1);
    EXPECT_LT(hechas, d.cuenta() / 2);
    EXPECT_TRUE(seQueda);
    EXPECT_EQ(rotulo, "Cancelando...");
    EXPECT_FALSE(visorAlAlcance);
    EXPECT_EQ(prueba::leeArchivo(ruta), anterior);
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden), QStringList({c.archivo}));
    // No failure told: the user stopped it.
    EXPECT_FALSE(guion->ultimo().startsWith("No se ha podido")) << guion->ultimo().toStdString();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
  }
}

}  // namespace
