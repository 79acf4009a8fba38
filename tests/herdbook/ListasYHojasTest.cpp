// The work lists and selections of every variant (hiding only when asked,
// the marking messages), the sale date of a GL-5 and what the sheets print.
#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

#include "Apoyo.h"
#include "core/Comprobaciones.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"
#include "movements/VentanaMovimiento.h"
#include "support/Documentos.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The window that offers the hide box of a profile.
const char* ventanaDeOcultar(const Perfil& p) { return p.lista ? p.lista : p.seleccion; }

bool armado(QPushButton* b) { return b->isEnabled() && !b->isHidden(); }

TEST_F(VentanasDocumentos, ElBotonDeOcultarEsperaALaCasillaEnCadaVariante) {
  int n = 0;
  const Perfil* filas = perfiles(&n);
  int vistas = 0;
  for (int i = 0; i < n; ++i) {
    const Perfil& p = filas[i];
    if (!p.ocultaDesdeLista) continue;
    SCOPED_TRACE(ventanaDeOcultar(p));
    ++vistas;
    const qint64 a = animal("Vaca", "2019-05-01");
    QWidget* w = forms::crea(QString::fromLatin1(ventanaDeOcultar(p)));
    ASSERT_NE(w, nullptr);
    if (p.marca == Marca::Columna) bd.insert(p.tabla, {{p.columnaFicha, a}, {p.columnaMarca, 1}});
    w->show();
    if (p.marca == Marca::SelYFila) CambiaMarca(p, a);
    auto* aceptar = control<QPushButton>(w, "cmdAceptar");
    EXPECT_FALSE(armado(aceptar)) << "al abrir";
    control<QCheckBox>(w, "chkMostrar")->click();
    EXPECT_TRUE(armado(aceptar)) << "con la casilla marcada";
    aceptar->click();
    EXPECT_EQ(bd.scalar(QString("SELECT \"%1\" FROM T_FICHAS WHERE A_Fichas = ?").arg(p.ocultar), {a}).toInt(), 1);
    EXPECT_FALSE(armado(aceptar)) << "tras ocultar";
    delete w;
    bd.execute(QString("DELETE FROM %1").arg(p.tabla));
  }
  EXPECT_EQ(vistas, 11);
}

// The agrupación's SOL-4 list hides nothing and tells of an empty list and
// of its end.
TEST_F(VentanasDocumentos, AgrupacionSOL4SinOcultarYConSusAvisos) {
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL4);
  auto abre = [&] {
    auto* w = qobject_cast<ListaTrabajo*>(forms::crea(QString::fromLatin1(p.lista)));
    w->show();
    return w;
  };
  ListaTrabajo* vacia = abre();
  EXPECT_EQ(vacia->findChild<QCheckBox*>("chkMostrar"), nullptr);
  EXPECT_EQ(vacia->findChild<QPushButton*>("cmdAceptar"), nullptr);
  vacia->marcaActual();
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares disponibles para este documento");
  QTest::keyClick(vacia->grid(), Qt::Key_Space);
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares disponibles para este documento.");
  delete vacia;

  const qint64 a = animal("Uno", "2020-01-01"), b = animal("Dos", "2020-02-01");
  ListaTrabajo* w = abre();
  movements::PonFila(w->grid(), 0);
  QTest::keyClick(w->grid(), Qt::Key_Space);
  QTest::keyClick(w->grid(), Qt::Key_Space);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5 WHERE a_fichas IN (?, ?)", {a, b}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 2);
  const int avisos = int(guion->llamadas.size());
  QTest::keyClick(w->grid(), Qt::Key_Space);
  EXPECT_EQ(guion->ultimo(), "No hay mas ejemplares");
  EXPECT_EQ(int(guion->llamadas.size()), avisos + 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 2) << "past the end nothing changes";
  delete w;
}

// A GL-5 sells the animals on its date: a future date, or one before an
// animal's birth, is refused in the header and at the stamp, whatever the
// variant.
TEST_F(VentanasDocumentos, LaFechaDeVentaDelGL5EsUnaFechaDeBaja) {
  for (Variante v : {Variante::Union, Variante::Agrupacion}) {
    const Perfil& p = perfil(v, Documento::GL5);
    SCOPED_TRACE(p.cabecera);
    bd.execute("DELETE FROM T_GL5");
    const qint64 joven = animal("Joven", "2024-03-01");
    const qint64 vieja = animal("Vieja", "2015-03-01");
    for (qint64 a : {joven, vieja}) bd.insert("T_GL5", {{"a_fichas", a}});
    const QDate manana = QDate::currentDate().addDays(1);
    EXPECT_TRUE(FechaVentaImposible(p, manana, QDate::currentDate()).contains("posterior a la fecha de hoy"));
    EXPECT_TRUE(FechaVentaImposible(p, QDate(2020, 5, 1), QDate::currentDate()).contains("Joven"));
    EXPECT_EQ(FechaVentaImposible(p, QDate(2024, 5, 1), QDate::currentDate()), "");
    EXPECT_THROW(CierraDocumento(p, true, QDate(2020, 5, 1)), core::Rechazo);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE FechaBaja IS NOT NULL OR \"FechaGL-5\" IS NOT NULL"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 2);

    // The header window keeps the user there with the reason.
    QWidget* w = forms::crea(QString::fromLatin1(p.cabecera));
    w->show();
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2020, 5, 1));
    forms::olvidaModales();
    pulsa(w, "btnAceptar");
    EXPECT_TRUE(guion->ultimo().contains("es anterior a su fecha de nacimiento")) << guion->ultimo().toStdString();
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
    delete w;
    bd.execute("DELETE FROM T_FICHAS");
  }
}

// The sheets print what their documents ask for, read back from the PDF.
TEST_F(Documentos, LasHojasLlevanSusColumnas) {
  const QString pdf = carpeta.ruta() + "/hoja.pdf";
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  // SOL-4 of the agrupación: the birth date, and no capacity box.
  const qint64 a = animal("Becerra", "2021-08-15", "H", {{"Sigla", "QWZ"}});
  bd.insert("T_GL5", {{"a_fichas", a}});
  DatosDocumento d;
  d.ganadero = "Juan Pérez";
  d.fecha = QDate(2024, 5, 8);
  ASSERT_EQ(informe::exportaPdf(perfil(Variante::Agrupacion, Documento::SOL4).hoja(d), pdf), "");
  QString t = textoPdf(pdf);
  EXPECT_TRUE(t.contains("Fecha de nacimiento")) << t.toStdString();
  EXPECT_TRUE(t.contains("15/08/2021")) << t.toStdString();
  EXPECT_FALSE(t.contains("En calidad de"));
  bd.execute("DELETE FROM T_GL5");

  // BEXAL's GL2: the calf's sigla and cattle year beside its number.
  bd.insert("T_GL2", {{"A_Fichas", a}, {"Marca", 1}});
  ASSERT_EQ(informe::exportaPdf(perfil(Variante::Bexal, Documento::GL2).hoja(d), pdf), "");
  t = textoPdf(pdf);
  EXPECT_TRUE(t.contains("QWZ")) << t.toStdString();
  EXPECT_TRUE(t.contains("022")) << t.toStdString();
}

// The GL-1 sheet of every variant: "Hoja n de m" clear of every box.
TEST_F(Documentos, ElPieDelGL1NoPisaLaFirma) {
  int n = 0;
  const Perfil* filas = perfiles(&n);
  for (int i = 0; i < n; ++i) {
    const Perfil& p = filas[i];
    if (p.documento != Documento::GL1) continue;
    SCOPED_TRACE(p.visor);
    const informe::Documento doc = p.hojaLote(p, DatosDocumento{}, CabeceraLoteGL1(0), LineasGL1(0), 1);
    const informe::Pagina& pagina = doc.paginas[0];
    QRectF pie;
    for (const informe::Elemento& e : pagina.elementos)
      if (e.texto.startsWith("Hoja 1 de 1")) pie = e.rect;
    ASSERT_FALSE(pie.isNull());
    for (const informe::Elemento& e : pagina.elementos)
      if (e.tipo == informe::Elemento::Tipo::Caja) {
        EXPECT_FALSE(e.rect.intersects(pie)) << e.rect.y();
      }
  }
}

}  // namespace
