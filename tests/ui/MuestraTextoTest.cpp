// The text viewer: half the screen, a long text wrapped and scrolled, read-only
// when the caller locks it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include "VentanaPrueba.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "ui/frmMuestraTexto.h"

namespace {

// Opens the text viewer in two ways: built directly with a long, locked text on a simulated
// screen, and through its static modal call with an editable one. The first test looks at size,
// wrapping and refused typing; the second types from a callback that runs while the modal window
// is open, then compares database dumps taken before and after. This helper supplies 300 lines,
// enough to need vertical scrolling.
QString textoLargo() {
  QStringList lineas;
  for (int i = 0; i < 300; ++i)
    lineas << QStringLiteral(
                  "Línea %1 de las observaciones del ejemplar, lo bastante larga para no caber en una sola "
                  "fila de la caja de texto de la ventana.")
                  .arg(i);
  return lineas.join('\n');
}

TEST(MuestraTexto, TextoLargoBloqueadoAMitadDePantalla) {
  prueba::Carpeta carpeta;
  ui::InstalaImagenes();
  prueba::PantallaSimulada pantalla({1024, 768});
  frmMuestraTexto f;
  f.setTexto("Observaciones Ejemplar");
  f.txtTexto()->setPlainText(textoLargo());
  f.txtTexto()->setReadOnly(true);
  f.show();
  QApplication::processEvents();
  // Half of the simulated 1024 x 768 screen in each direction.
  EXPECT_EQ(f.size(), QSize(512, 384));
  EXPECT_EQ(f.windowTitle(), "Observaciones Ejemplar");
  EXPECT_GT(f.txtTexto()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(f.txtTexto()->horizontalScrollBar()->maximum(), 0) << "long lines wrap";
  EXPECT_FALSE(f.findChild<QLabel*>("imgLogo")->pixmap().isNull());
  EXPECT_EQ(f.findChild<QPushButton*>("btnSalir")->text(), "Salir");

  const QString antes = f.txtTexto()->toPlainText();
  f.txtTexto()->setFocus();
  // Keys go to the focused box, and the text must come out unchanged because it is read-only.
  QTest::keyClicks(f.txtTexto(), "XYZ");
  EXPECT_EQ(f.txtTexto()->toPlainText(), antes);

  QTest::mouseClick(f.findChild<QPushButton*>("btnSalir"), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
}

TEST(MuestraTexto, SinBloqueoSeEscribePeroNoSeGuarda) {
  prueba::Carpeta carpeta;
  const QString antes = prueba::volcado(carpeta.bd());
  QString visto, escrito;
  // Starts as true so that the later check fails if the callback never runs.
  bool soloLectura = true;
  // Registered before Muestra, which holds control until the window closes; the callback therefore
  // does the typing and must end by closing it. A failed ASSERT_NE leaves only the lambda, not the
  // test.
  forms::alAbrirModal([&](QWidget* w) {
    auto* f = qobject_cast<frmMuestraTexto*>(w);
    ASSERT_NE(f, nullptr);
    visto = f->windowTitle();
    soloLectura = f->txtTexto()->isReadOnly();
    f->txtTexto()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->txtTexto(), " mas");
    escrito = f->txtTexto()->toPlainText();
    f->btnSalir_Click();
  });
  frmMuestraTexto::Muestra("Obsevaciones Gandería", "Buena hechura", false);
  EXPECT_EQ(visto, "Obsevaciones Gandería");
  EXPECT_FALSE(soloLectura);
  EXPECT_EQ(escrito, "Buena hechura mas");          // the box takes the typing
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);  // and nothing is stored
}

}  // namespace
