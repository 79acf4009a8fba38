// The two-page sheets of cows and sires, the page that goes on with a cow's
// calves, and the bulk run of sheets into one document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <atomic>

#include "reports/ApoyoHojas.h"
#include "reports/Lote.h"
#include "reports/VentanasHoja.h"
#include "support/Documentos.h"
#include "ui/Progreso.h"

using namespace prueba;
using namespace reports;

namespace {

using DosPaginas = Hojas;

// What a sheet window showed when it opened.
struct Visto {
  QString ventana;
  QString cons;
  bool conCons = false;
  qint32 idFicha = 0;
  QStringList crias;  // names on its pages
  bool sinDescendencia = false;
  int paginas = 0;
};

Visto mira(QWidget* w) {
  auto* v = static_cast<VentanaHoja*>(w);
  Visto r;
  r.ventana = w->objectName();
  r.cons = v->hoja().campo("txtConsanguinidad");
  r.conCons = v->hoja().tiene("txtConsanguinidad");
  r.idFicha = v->idFicha;
  for (const Cria& c : v->datos().crias) r.crias << c.nombre;
  r.sinDescendencia = v->hoja().tiene("txtSinDescendencia");
  r.paginas = v->documento().cuenta();
  return r;
}

// On screen a two-page sheet is one document in one viewer: page 1, then page 2 with the calves, numbered
// "Página 1 de 2" and "Página 2 de 2".
TEST_F(DosPaginas, LasDosPaginasEnUnVisorConUnaNumeracion) {
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Padre");
  const qint32 vaca = animal("ABC", "2", "H", "2000-01-01", -1, -1, "Madre");
  const qint32 otra = animal("ABC", "3", "H", "2001-01-01", -1, -1, "Sola");
  animal("ABC", "10", "M", "2006-01-01", toro, vaca, "Hijo");
  forms::cierraModalesSinAccion(true);
  for (const auto& [consang, global] : {std::pair{false, "99,99%"}, std::pair{true, "12,50%"}}) {
    // The global holds another animal's value, or (as the chooser leaves
    // it) this one's.
    genealogy::textoConsanguinidad = global;
    std::vector<Visto> vistos;
    QStringList paginas;
    forms::olvidaModales();
    forms::alAbrirModal([&](QWidget* w) {
      vistos.push_back(mira(w));
      const informe::Documento& d = static_cast<VentanaHoja*>(w)->documento();
      for (int i = 0; i < d.cuenta(); ++i) paginas << d.texto(i);
    });
    auto* w = forms::crea("frmInformeFichaEjemplar2Pag1");
    w->setProperty("pantalla", true);
    w->setProperty("consang", consang);
    w->setProperty("idFicha", vaca);
    forms::muestraModal(w);
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFichaEjemplar2Pag1"});
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].idFicha, vaca);
    EXPECT_EQ(vistos[0].cons, consang ? "12,50%" : "");
    EXPECT_FALSE(vistos[0].sinDescendencia);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("Página 1 de 2"));
    EXPECT_TRUE(paginas[1].contains("Hijo"));
    EXPECT_TRUE(paginas[1].contains("Página 2 de 2"));
    EXPECT_EQ(paginas[1].contains("12,50%"), consang);
    EXPECT_FALSE(paginas[1].contains("99,99%"));
  }
  // Without calves: the note and no page 2.
  std::vector<Visto> vistos;
  forms::olvidaModales();
  forms::alAbrirModal([&](QWidget* w) { vistos.push_back(mira(w)); });
  auto* w = new frmInformeFichaEjemplar2Pag1;
  w->pantalla = true;
  w->idFicha = otra;
  forms::muestraModal(w);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFichaEjemplar2Pag1"});
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_TRUE(vistos[0].sinDescendencia);
  EXPECT_EQ(vistos[0].paginas, 1);
}

TEST_F(DosPaginas, ContinuacionDeLaVacaConVeintiunaCrias) {
  const qint32 vaca = animal("ABC", "2", "H", "2000-01-01", -1, -1, "Madre");
  for (int i = 0; i < 21; ++i)
    animal("ABC", QString::number(100 + i), "H", QDate(2003, 1, 1).addDays(30 * i).toString(Qt::ISODate), -1, vaca);
  genealogy::textoConsanguinidad = "7,00%";  // another animal's
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  std::vector<Visto> vistos;
  QStringList paginas;
  forms::alAbrirModal([&](QWidget* w) {
    vistos.push_back(mira(w));
    const informe::Documento& d = static_cast<VentanaHoja*>(w)->documento();
    for (int i = 0; i < d.cuenta(); ++i) paginas << d.texto(i);
  });
  auto* w = new frmInformeFichaEjemplar;
  w->pantalla = true;
  w->idFicha = vaca;
  forms::muestraModal(w);
  // The sheet and its continuation in the one viewer, numbered together.
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFichaEjemplar"});
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].crias.size(), 19);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_TRUE(paginas[0].contains("Página 1 de 2"));
  EXPECT_TRUE(paginas[1].contains("N120"));
  EXPECT_TRUE(paginas[1].contains("Página 2 de 2"));
  EXPECT_FALSE(paginas[1].contains("7,00%"));
  // The continuation lists the last two.
  HojaMaquetada h;
  DatosHoja d;
  ASSERT_TRUE(ConstruyeHoja(bd, "frmInformeFichaEjemplar2", vaca, {}, h, &d));
  ASSERT_EQ(d.criasResto.size(), 2);
  EXPECT_EQ(d.criasResto[0].nombre, "N119");
  EXPECT_EQ(d.criasResto[1].nombre, "N120");
  EXPECT_FALSE(h.documento.texto(0).contains("N118"));
}

TEST_F(DosPaginas, ImpresionDeLasDosPaginasEnOrdenSinVentana) {
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Caramelo");
  const qint32 vaca = animal("ABC", "2", "H", "2000-01-01", -1, -1, "Morena");
  animal("ABC", "10", "H", "2006-01-01", toro, vaca, "Hijita");
  const QString impreso = carpeta.ruta() + "/impreso.pdf";
  informe::fijaImpresoraArchivo(impreso);
  forms::cierraModalesSinAccion(true);
  auto* w = new frmInformeFichaEjemplarPadres2Pag1;
  w->pantalla = false;
  w->idFicha = toro;
  QPointer<QWidget> p(w);
  forms::muestraModal(w);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformeFichaEjemplarPadres2Pag1"});  // no page 2 window
  EXPECT_TRUE(p.isNull() || !p->isVisible());
  const QStringList paginas = textoPdf(impreso).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_TRUE(paginas[0].contains("Genealogía"));
  EXPECT_TRUE(paginas[1].contains("Hijita"));
  EXPECT_TRUE(paginas[1].contains("Morena"));  // the dam
}

TEST_F(DosPaginas, PaginaDosDelSementalSinTocarSelgenNiElAnimalUno) {
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Caramelo");
  const qint32 vaca = animal("ABC", "2", "H", "1999-08-01", -1, -1, "Morena");
  const qint32 hijo = animal("ABC", "7", "M", "2020-07-01", toro, vaca, "Hijo");
  bd.execute("UPDATE T_FICHAS SET NumeroIdentificacion = 'ES12345', selgen = 1 WHERE A_Fichas = ?", {hijo});
  if (bd.snapshot("SELECT 1 FROM T_FICHAS WHERE A_Fichas = 1").vacio())
    bd.insert("T_FICHAS", {{"A_Fichas", 1}, {"Sexo", "M"}});
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, Nombre = 'Cruce previsto' WHERE A_Fichas = 1", {toro});
  const QString antes = datos();
  HojaMaquetada h;
  DatosHoja d;
  ASSERT_TRUE(ConstruyeHoja(bd, "frmInformeFichaEjemplarPadres2Pag2", toro, {}, h, &d));
  EXPECT_EQ(datos(), antes);
  ASSERT_EQ(d.crias.size(), 1);
  EXPECT_EQ(d.crias[0].nGuarismo, "007/21");
  EXPECT_EQ(d.crias[0].idHijo, "2345");
  EXPECT_EQ(d.crias[0].nombreOtro, "Morena");
  EXPECT_EQ(d.crias[0].guarismoOtro, "00");
  const QString texto = h.documento.texto(0);
  EXPECT_TRUE(texto.contains("2345"));
  EXPECT_TRUE(texto.contains("Madre"));
  EXPECT_FALSE(texto.contains("Cruce previsto"));
  EXPECT_FALSE(h.tiene("txtConsanguinidad"));
}

TEST_F(DosPaginas, LoteDeTresFichasEnUnPdf) {
  if (!hayPrograma("pdftotext")) GTEST_SKIP() << "sin pdftotext";
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Caramelo");
  const qint32 vaca = animal("ABC", "2", "H", "2000-01-01", -1, -1, "Morena");
  const qint32 sola = animal("ABC", "3", "H", "2000-01-01", toro, vaca, "Lucera");
  animal("ABC", "10", "H", "2006-01-01", toro, vaca, "Hijita");
  const QVector<PeticionHoja> lista{{"frmInformeFichaEjemplar2Pag1", vaca, true},
                                    {"frmInformeFichaEjemplarPadres2Pag1", toro, false},
                                    {"frmInformeFichaEjemplar", sola, true}};
  const QString antes = datos();
  guion->textos.push_back(carpeta.ruta() + "/lote");
  const QString ruta = GuardaLotePdf(lista);
  EXPECT_EQ(ruta, carpeta.ruta() + "/lote.pdf");
  EXPECT_EQ(datos(), antes);
  const QStringList paginas = textoPdf(ruta).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(paginas.size(), 5);
  EXPECT_TRUE(paginas[0].contains("Morena") && paginas[0].contains("Genealogía"));
  EXPECT_TRUE(paginas[1].contains("Hijita") && paginas[1].contains("Descendencia"));
  EXPECT_TRUE(paginas[2].contains("Caramelo") && paginas[2].contains("Genealogía"));
  EXPECT_TRUE(paginas[3].contains("Hijita") && paginas[3].contains("Descendencia"));
  EXPECT_TRUE(paginas[4].contains("Lucera"));
  // Each sheet carries its own coefficient: the daughter of unrelated
  // parents 0, the cow without a computed one none.
  EXPECT_TRUE(paginas[4].contains("0,00%"));
  EXPECT_FALSE(paginas[2].contains("%"));
}

TEST_F(DosPaginas, LoteCanceladoNoDejaNada) {
  QVector<PeticionHoja> lista;
  for (int i = 0; i < 3; ++i)
    lista.append({"frmInformeFichaEjemplar", animal("ABC", QString::number(i + 1), "H", "2000-01-01"), true});
  // Cancelled once the first sheet is done: the run waits there until the
  // dialog has shown it.
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (d->value() == 1)
      if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  std::atomic<int> hechas = 0;
  trasCadaFicha([&](int n) {
    hechas = n;
    if (n == 1) QThread::msleep(300);
  });
  const QString impreso = carpeta.ruta() + "/impreso.pdf";
  informe::fijaImpresoraArchivo(impreso);
  EXPECT_FALSE(ImprimeLote(lista));
  EXPECT_FALSE(QFile::exists(impreso));
  guion->textos.push_back(carpeta.ruta() + "/lote");
  EXPECT_EQ(GuardaLotePdf(lista), "");
  ui::alAvanzarProgreso({});
  trasCadaFicha({});
  EXPECT_EQ(hechas, 1);
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"lote*"}, QDir::Files).isEmpty());
  // A cancelled save dialog runs nothing and writes nothing.
  guion->textos.push_back(std::nullopt);
  EXPECT_EQ(GuardaLotePdf(lista), "");
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

}  // namespace
