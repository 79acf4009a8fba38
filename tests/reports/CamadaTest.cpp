// The camada book: the record's lines, their numbering into pages, what a
// preview and a printing put on paper, the resume data, the range prompt.

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "ApoyoHojas.h"
#include "reports/Camada.h"
#include "reports/CorvinoEjemplar.h"
#include "ui/VisorInforme.h"
#include "reports/LineasTexto.h"
#include "reports/frmIntroducirCamada.h"
#include "reports/frmSeleccionarVacasCamada.h"
#include "support/Documentos.h"
#include "support/Impresion.h"

namespace prueba {
namespace {

namespace cam = reports::camada;

// A record of `cabecera` heading lines, the separator and entries of the
// given sizes (each counting its closing line).
QVector<cam::LineaCorvino> registro(int cabecera, const QVector<int>& entradas) {
  QVector<cam::LineaCorvino> r;
  for (int i = 0; i < cabecera; ++i) r.append({QStringLiteral("cabecera %1").arg(i + 1), QVariant()});
  r.append({cam::kSeparadorHijos, QVariant()});
  for (int e = 0; e < entradas.size(); ++e) {
    for (int i = 0; i + 1 < entradas[e]; ++i) r.append({QStringLiteral("hijo %1 linea %2").arg(e + 1).arg(i + 1), QVariant()});
    r.append({cam::kCierreHijo, QVariant()});
  }
  return r;
}

// Lines per page, and the (page, line) pairs each appear once.
QMap<int, int> porPagina(const QVector<cam::LineaCorvino>& r) {
  QMap<int, int> n;
  QSet<QPair<int, int>> vistos;
  for (const auto& l : r) {
    ++n[l.pagina];
    EXPECT_FALSE(vistos.contains({l.pagina, l.linea})) << l.pagina << "/" << l.linea;
    vistos.insert({l.pagina, l.linea});
    EXPECT_GE(l.linea, 1);
    EXPECT_LE(l.linea, 42);
  }
  return n;
}

TEST(LineasTexto, CortesExactos) {
  using namespace reports::texto;
  EXPECT_EQ(Ajusta("abcdef", 3), "abc");
  EXPECT_EQ(Ajusta("ab", 4), "ab  ");
  EXPECT_EQ(Ajusta("ab", 4, true), "  ab");
  EXPECT_EQ(Trozos(QString(250, 'x'), 112).size(), 3);
  EXPECT_EQ(Trozos(QString(250, 'x'), 112).last().size(), 26);
  EXPECT_EQ(Trozos("", 10), QStringList{""});
  EXPECT_EQ(Linea(5, "ab", 3), "     ab ");
}

TEST(NumeracionCamada, NingunaPaginaPasaDe42) {
  struct Caso {
    const char* nombre;
    int cabecera;
    QVector<int> entradas;
    QMap<int, int> esperado;  // lines per page
  } casos[] = {
      // 8 heading lines + separator (9), 10 entries of 4 lines: 49 lines,
      // the 9th entry (lines 42-45) passes line 42 and starts page 2 whole.
      {"entrada que cruza la 42", 8, QVector<int>(10, 4), {{1, 41}, {2, 8}}},
      // 50 lines whose entries close exactly on line 42.
      {"registro de 50 lineas", 7, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 8}, {{1, 42}, {2, 8}}},
      // An entry of 50 lines starting a page is split.
      {"entrada mas larga que una pagina", 7, {34, 50, 2}, {{1, 42}, {2, 42}, {3, 10}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto r = registro(c.cabecera, c.entradas);
    cam::NumeraPaginasCorvino(r);
    EXPECT_EQ(porPagina(r), c.esperado);
    // Lines keep their order: page and line never go back.
    for (int i = 1; i < r.size(); ++i)
      EXPECT_TRUE(r[i].pagina > r[i - 1].pagina || (r[i].pagina == r[i - 1].pagina && r[i].linea == r[i - 1].linea + 1))
          << i;
  }
  // The moved entry is counted from line 1 of the new page; the separator
  // and the heading carry 0, entries their number.
  auto r = registro(8, QVector<int>(10, 4));
  cam::NumeraPaginasCorvino(r);
  EXPECT_EQ(r[8].hijo, 0);
  EXPECT_EQ(r[9].hijo, 1);
  EXPECT_EQ(r[12].hijo, 1);  // the closing line of entry 1
  EXPECT_EQ(r[9 + 32].pagina, 2);
  EXPECT_EQ(r[9 + 32].linea, 1);
  EXPECT_EQ(r[9 + 32].hijo, 9);
  EXPECT_EQ(r.last().linea, 8);
}

TEST(NumeracionCamada, ContinuarDejaEnBlancoLoYaImpreso) {
  cam::RegistroCorvino r;
  r.existe = true;
  r.lineas = registro(7, QVector<int>(30, 4));  // 128 lines, pages of 40-42
  cam::NumeraPaginasCorvino(r.lineas);
  // The first line not yet on paper is the 10th of page 3.
  int enPapel = 0;
  while (!(r.lineas[enPapel].pagina == 3 && r.lineas[enPapel].linea == 10)) ++enPapel;
  r.numlinea = enPapel;
  r.pagcorvino = 2;
  r.lineaImpresa = enPapel;
  cam::Tirada t = cam::PreparaTirada(r, false, 0, 0);
  ASSERT_EQ(t.error, "");
  informe::Documento d("x", true, informe::Papel::A5);
  const QStringList v = t.rejilla.volcado(d.formato()).split("\r\n");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(v[i], QStringLiteral("%1 || ").arg(i + 1, 3, 10, QChar('0')));
  EXPECT_EQ(v[9], "010 || " + r.lineas[enPapel].texto());
  // Pages 3 and on only, the following ones in full.
  EXPECT_EQ(t.paginas, r.lineas.last().pagina - 2);
  EXPECT_TRUE(v.contains("    ******************************* SALTO DE PÁGINA - PÁGINA 1 *******************************"));

  // The adjustments: out of range; everything on paper.
  EXPECT_EQ(cam::PreparaTirada(r, false, -enPapel - 1, 0).error, "El Ajuste de Ejemplares está fuera de rango.");
  r.numlinea = int(r.lineas.size());
  r.lineaImpresa = r.lineas.size();
  r.pagcorvino = r.lineas.last().pagina - 1;
  EXPECT_EQ(cam::PreparaTirada(r, false, 0, 0).error, "No hay registros para imprimir");
  r.pagcorvino = r.lineas.last().pagina + 1;
  EXPECT_EQ(cam::PreparaTirada(r, false, 0, 0).error,
            QStringLiteral("La última página del informe es la número %1").arg(r.lineas.last().pagina));
  // A new printing prints every line, after the line adjustment's blanks.
  r.numlinea = QVariant();
  r.pagcorvino = 0;
  r.lineaImpresa = -1;
  cam::Tirada nueva = cam::PreparaTirada(r, true, 0, 2.5);
  const QStringList n = nueva.rejilla.volcado(d.formato()).split("\r\n");
  EXPECT_EQ(n[0], "001 || ");
  EXPECT_EQ(n[1], "002 || ");
  const int p1 = int(std::count_if(r.lineas.begin(), r.lineas.end(), [](const auto& l) { return l.pagina == 1; }));
  ASSERT_GT(n.size(), p1 + 3);
  EXPECT_EQ(n[2], "003 || cabecera 1");
  // The first page whole after the two blanks, then the break.
  EXPECT_EQ(n[p1 + 1], QStringLiteral("%1 || ").arg(p1 + 2, 3, 10, QChar('0')) + r.lineas[p1 - 1].texto());
  EXPECT_EQ(n[p1 + 2], "");
}

// With the line adjustment the first page holds more lines than an A5 sheet: the ones that do not fit go on
// the next sheet, on paper as in the preview, never past the sheet's foot.
TEST(NumeracionCamada, NingunaLineaPasaDelPieDeLaHoja) {
  cam::RegistroCorvino r;
  r.existe = true;
  r.lineas = registro(38, {10, 10, 10, 15});  // 84 lines with the separator and the closing rules
  ASSERT_EQ(r.lineas.size(), 84);
  cam::NumeraPaginasCorvino(r.lineas);
  for (const double ajuste : {0.0, 5.0}) {
    cam::Tirada t = cam::PreparaTirada(r, true, 0, ajuste);
    ASSERT_EQ(t.error, "");
    informe::Documento d("x", true, informe::Papel::A5);
    t.rejilla.lleva(d);
    QStringList enPapel;
    for (int p = 0; p < d.cuenta(); ++p)
      for (const informe::Elemento& e : d.paginas[p].elementos) {
        EXPECT_LE(e.rect.bottom(), d.tamano(p).height()) << ajuste << " " << e.texto.toStdString();
        EXPECT_LE(e.rect.left() + informe::ancho(e.texto, e.fuente), d.tamano(p).width()) << e.texto.toStdString();
        enPapel << e.texto;
      }
    QStringList esperadas;
    for (const cam::LineaCorvino& l : r.lineas) esperadas << l.texto();
    EXPECT_EQ(enPapel, esperadas) << ajuste;
    // The preview numbers the same lines on the same sheets.
    QStringList previstas;
    for (const QString& l : t.rejilla.volcado(d.formato()).split("\r\n"))
      if (l.contains(" || ") && l.size() > 7) previstas << l.mid(7);
    EXPECT_EQ(previstas, esperadas) << ajuste;
    EXPECT_EQ(t.rejilla.volcado(d.formato()).count("SALTO DE PÁGINA"), d.cuenta() - 1) << ajuste;
  }
}

class Camada : public Hojas {
 protected:
  QTemporaryDir dir;
  QString pdf() { return dir.filePath("libro.pdf"); }
  qint32 vaca = 0;
  qint32 toro = 0;
  QVector<qint32> hijas;

  void SetUp() override {
    Hojas::SetUp();
    toro = animal("ABC", "7", "M", "2015-03-01", -1, -1, "SEMENTAL UNO");
    vaca = animal("ABC", "12", "H", "2016-10-10", toro, -1, "LUCERA");
    bd.execute("UPDATE T_FICHAS SET Resena = NULL WHERE A_Fichas = ?", {vaca});
    for (int i = 0; i < 3; ++i) hijas << animal("ABC", QString::number(20 + i), "H", QStringLiteral("202%1-02-01").arg(i), toro, vaca);
    fila("T_TIENTAS", {{"A_Fichas", vaca}, {"FechaTienta", "2018-05-04"}, {"ObserAnimal", QString(81, 'o')}});
    informe::fijaImpresoraArchivo(pdf());
  }
  cam::RegistroCorvino registroDe(qint32 id, bool nueva = false) {
    cam::RegistroCorvino r = cam::RellenaCorvino(bd, id, 0, nueva);
    cam::NumeraPaginasCorvino(r.lineas);
    return r;
  }
  QString resumen() {
    return bd.snapshot("SELECT group_concat(ifnull(numlinea, '-') || ',' || ifnull(pagcorvino, '-') || ',' || "
                       "ifnull(FechaCorvino, '-') || ',' || fichacorvino, ';') FROM T_FICHAS")
        .campo(0)
        .toString();
  }
  // Opens the camada book on the range through the prompt and runs `f` on it.
  void enLibro(const std::function<void(frmSeleccionarVacasCamada*)>& f) {
    auto* p = static_cast<frmIntroducirCamada*>(forms::crea("frmIntroducirCamada"));
    p->modo = "Corvino";
    p->show();
    p->txtGuarismoIni->setText("2017");
    p->txtGuarismofin->setText("2017");
    forms::alAbrirModal([&](QWidget* w) {
      auto* libro = qobject_cast<frmSeleccionarVacasCamada*>(w);
      ASSERT_NE(libro, nullptr);
      f(libro);
    });
    p->cmdAceptar_Click();
    p->close();
  }
};

TEST_F(Camada, CabeceraDelRegistro) {
  const auto r = registroDe(vaca);
  ASSERT_TRUE(r.existe);
  EXPECT_EQ(r.resultado, -1);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(r.lineas[i].columna1.isEmpty() || r.lineas[i].columna1.size() == 85) << i;
  EXPECT_TRUE(r.lineas[0].columna1.startsWith("     ABC 017 H 012  LUCERA" + QString(10, ' ') + QString(10, ' ') + "   "));
  EXPECT_EQ(r.lineas[1].columna1, QString(85, ' '));  // no reseña
  EXPECT_EQ(r.lineas[2].columna1, reports::texto::Ajusta("     P12" + QString(40, ' ') + "Tentada el 04-05-2018", 85));
  EXPECT_EQ(r.lineas[3].columna1, "     " + QString(80, 'o'));
  EXPECT_EQ(r.lineas[4].columna1, reports::texto::Ajusta("     o", 85));
  EXPECT_EQ(r.lineas[5].columna1, "");
  EXPECT_EQ(r.lineas[0].columna2.toString(), "|Padre:  007/015   SEMENTAL UNO");
  EXPECT_EQ(r.lineas[1].columna2.toString(), "|Madre:  ");
  EXPECT_TRUE(r.lineas[6].columna2.isNull());
  EXPECT_EQ(r.lineas[7].columna1, cam::kSeparadorHijos);
  EXPECT_EQ(cam::kSeparadorHijos.size(), 121);
  // The daughters, their sire as the other parent.
  EXPECT_EQ(r.lineas[8].aFichas, hijas[0]);
  EXPECT_EQ(r.lineas[8].columna1, "     H  020/020  N20" + QString(15, ' ') + QString(10, ' ') +
                                      reports::texto::Ajusta("P20", 27) + "   " + QString(17, ' ') +
                                      reports::texto::Ajusta("007-SEMENTAL UNO", 17) + " /015");
  EXPECT_EQ(r.lineas[9].columna1, cam::kCierreHijo);
  EXPECT_EQ(r.hijos, (QVector<qint64>{hijas[0], hijas[1], hijas[2]}));

  // A long heading is cut so the right column stays at character 86.
  bd.execute("UPDATE T_FICHAS SET Nombre = ? WHERE A_Fichas = ?", {QString(100, 'N'), vaca});
  EXPECT_EQ(registroDe(vaca).lineas[0].columna1.size(), 85);
  EXPECT_EQ(registroDe(vaca).lineas[0].texto().mid(85, 9), "|Padre:  ");
}

TEST_F(Camada, HijosDeUnSementalConSuMadre) {
  // For a sire the other parent is the dam.
  const auto r = registroDe(toro);
  ASSERT_EQ(r.hijos, (QVector<qint64>{vaca, hijas[0], hijas[1], hijas[2]}));
  for (const auto& l : r.lineas)
    if (l.aFichas == hijas[0]) { EXPECT_TRUE(l.columna1.endsWith(reports::texto::Ajusta("012-LUCERA", 17) + " /017")); }
  // A son fought or kept as a sire is listed; a daughter without score is not.
  const qint32 hijo = animal("ABC", "30", "M", "2022-01-01", toro, vaca);
  bd.execute("UPDATE T_FICHAS SET PuntuaTemp = NULL WHERE A_Fichas = ?", {hijas[1]});
  const qint32 dest = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "Semental"}}));
  bd.execute("UPDATE T_FICHAS SET A_Destinos = ? WHERE A_Fichas = ?", {dest, hijo});
  EXPECT_EQ(registroDe(toro).hijos, (QVector<qint64>{vaca, hijas[0], hijo, hijas[2]}));
}

TEST_F(Camada, SinMarcaPrimeroUnaVezImpreso) {
  bd.execute("UPDATE T_FICHAS SET fichacorvino = 1 WHERE A_Fichas = ?", {hijas[1]});
  // Never printed: birth order.
  EXPECT_EQ(registroDe(vaca).hijos, (QVector<qint64>{hijas[0], hijas[1], hijas[2]}));
  // Printed before: the marked one last.
  bd.execute("UPDATE T_FICHAS SET numlinea = 5, pagcorvino = 0 WHERE A_Fichas = ?", {vaca});
  EXPECT_EQ(registroDe(vaca).hijos, (QVector<qint64>{hijas[0], hijas[2], hijas[1]}));
  // A new printing sees the record as never printed.
  EXPECT_EQ(registroDe(vaca, true).hijos, (QVector<qint64>{hijas[0], hijas[1], hijas[2]}));
  // Printed before and no offspring: nothing to print.
  bd.execute("UPDATE T_FICHAS SET A_Madre = -1 WHERE A_Madre = ?", {vaca});
  const auto r = registroDe(vaca);
  EXPECT_EQ(r.resultado, 0);
  EXPECT_TRUE(r.sinHijos);
}

TEST_F(Camada, ConfirmarGuardaPosicionYMarcasJuntas) {
  bd.execute("UPDATE T_FICHAS SET fichacorvino = 1");
  const auto r = registroDe(vaca);
  compruebaAtomicidad(bd, [&] { cam::ConfirmaImpresion(bd, vaca, r, QDate(2024, 3, 2)); });
  cam::ConfirmaImpresion(bd, vaca, r, QDate(2024, 3, 2));
  const db::Snapshot s = bd.snapshot("SELECT numlinea, pagcorvino, FechaCorvino FROM T_FICHAS WHERE A_Fichas = ?", {vaca});
  EXPECT_EQ(s.campo(0).toInt(), r.lineas.size());
  EXPECT_EQ(s.campo(1).toInt(), 0);
  EXPECT_EQ(s.campo(2).toString(), "2024-03-02");
  for (qint32 h : hijas)
    EXPECT_EQ(bd.scalar("SELECT fichacorvino FROM T_FICHAS WHERE A_Fichas = ?", {h}).toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT fichacorvino FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toInt(), 1);
}

TEST_F(Camada, VistaPreviaYCancelarNoCambianNada) {
  bd.execute("UPDATE T_FICHAS SET fichacorvino = 1, numlinea = 3, pagcorvino = 0, FechaCorvino = '2020-01-01' "
             "WHERE A_Fichas <> ?", {toro});
  const QString antes = resumen();
  enLibro([&](frmSeleccionarVacasCamada* w) {
    EXPECT_EQ(w->gridToros->model()->rowCount(), 1);  // the cow of guarismo 2017 only
    // Dates in the program's form; the search buttons wide enough for their "...".
    const QAbstractItemModel* m = w->gridToros->model();
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), "10/10/2016");
    EXPECT_EQ(m->data(m->index(0, 9)).toString(), "01/01/2020");
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == "...") {
        const int margen = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance("...") + 2 * margen) << b->objectName().toStdString();
      }
    w->mnuNueva_Click();
    EXPECT_TRUE(w->frVistaPrevia->isVisibleTo(w));
    const QString v = w->txtVistaPrevia->toPlainText();
    EXPECT_TRUE(v.startsWith("001 ||      ABC 017 H 012  LUCERA")) << v.left(80).toStdString();
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM CORVINO").toInt(), 14);
    // The print dialog cancelled.
    guion->respuestas = {dlg::Respuesta::No};
    informe::fijaDialogoImpresora([](QPrinter&) { return false; });
    w->ImprimeCorvino(true, true);
    informe::fijaDialogoImpresora({});
  });
  EXPECT_EQ(resumen(), antes);
  EXPECT_FALSE(QFile::exists(dir.filePath("libro-1.pdf")));
}

TEST_F(Camada, ImprimeHojaAHojaYContinua) {
  // Enough daughters for two pages.
  for (int i = 0; i < 20; ++i) animal("ABC", QString::number(40 + i), "H", QStringLiteral("203%1-02-01").arg(i % 10), toro, vaca);
  enLibro([&](frmSeleccionarVacasCamada* w) {
    w->mnuNueva_Click();
    guion->textos = {QString("2")};
    guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
    w->ImprimeCorvino(true, true);
  });
  const QStringList t = guion->textosMostrados();
  const QString copia1 = "Se va a imprimir la copia 1 - Dele la vuelta a la hoja actual o introduzca una nueva antes de pulsar aceptar";
  const QString vuelta = "Dele la vuelta a la hoja actual o introduzca una nueva antes de pulsar aceptar";
  ASSERT_GE(t.size(), 6) << t.join("|").toStdString();
  EXPECT_EQ(t.mid(0, 6), (QStringList{"¿Desea utilizar la impresión por defecto?", copia1, vuelta,
                                      QString(copia1).replace("copia 1", "copia 2"), vuelta,
                                      "La ficha se está enviando a la impresora, esta operación puede tardar unos minutos"}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(paginasPdf(dir.filePath(QStringLiteral("libro-%1.pdf").arg(i))), 1) << i;
  EXPECT_EQ(tamanosPdf(dir.filePath("libro-1.pdf")).value(0), QSize(210, 148));
  const int lineas = bd.scalar("SELECT count(*) FROM CORVINO").toInt();
  EXPECT_EQ(bd.scalar("SELECT numlinea FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(), lineas);
  EXPECT_EQ(bd.scalar("SELECT pagcorvino FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT FechaCorvino FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toString(),
            db::fechaIso(QDate::currentDate()));

  // A new daughter: the continued preview leaves page 2's printed lines blank
  // and the new entry follows them.
  const qint32 nueva = animal("ABC", "99", "H", "2039-02-01", toro, vaca);
  bd.execute("UPDATE T_FICHAS SET fichacorvino = 1 WHERE A_Fichas = ?", {nueva});
  enLibro([&](frmSeleccionarVacasCamada* w) {
    w->mnuContinuar_Click();
    const QStringList v = w->txtVistaPrevia->toPlainText().split("\n");
    EXPECT_EQ(v.first(), "001 || ");
    EXPECT_TRUE(v.filter("099/039").size() == 1) << w->txtVistaPrevia->toPlainText().toStdString();
    EXPECT_TRUE(v.filter("SALTO").isEmpty());
  });
}

TEST_F(Camada, HojaDeUnEjemplarSemental) {
  namespace cv = reports::corvino;
  // The sire's calves, the dam as the other parent; the reserved animal 1
  // is never listed; by guarismo, sex, number, those without birth last.
  const qint32 hijo = animal("ABC", "5", "M", "2020-08-01", toro, vaca);
  const qint32 sinFecha = animal("ABC", "3", "H", "", toro, vaca);
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = 1", {toro});
  const qint32 sinNumero = animal("ABC", "", "H", "2019-02-01", -1, -1, "SIN NUMERO");
  bd.execute("UPDATE T_FICHAS SET Numero = NULL WHERE A_Fichas = ?", {sinNumero});
  bd.execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {sinNumero, toro});
  const cv::HojaEjemplar h = cv::LeeHojaEjemplar(bd, toro);
  ASSERT_TRUE(h.existe);
  EXPECT_EQ(h.txtEjemplar, "007/015   SEMENTAL UNO");
  EXPECT_EQ(h.txtPadre, "   ");
  EXPECT_EQ(h.txtAbueloPaterno, "   ");
  EXPECT_EQ(h.txtMadre, "/019   SIN NUMERO");
  QStringList orden, otros;
  for (const auto& f : h.hijos.filas()) {
    orden << f[h.hijos.columnas().indice("CG")].toString();
    otros << f[h.hijos.columnas().indice("NomPM")].toString() + f[h.hijos.columnas().indice("GuarismoPM")].toString();
  }
  EXPECT_EQ(orden, (QStringList{"012/017", "020/020", "021/021", "005/021", "022/022", "003/"}));
  EXPECT_EQ(otros.value(1), "012-LUCERA/017");
  EXPECT_EQ(otros.value(0), "");  // the cow's own dam is missing
  (void)hijo;
  (void)sinFecha;
  // The window shows it in the viewer.
  forms::alAbrirModal([&](QWidget* w) { EXPECT_GE(static_cast<VisorInforme*>(w)->documento().cuenta(), 1); });
  auto* w = forms::crea("frmCorvinoEjemplar");
  w->setProperty("idFicha", qint64(toro));
  forms::muestraModal(w);
}

TEST_F(Camada, PromptDelRango) {
  auto* p = static_cast<frmIntroducirCamada*>(forms::crea("frmIntroducirCamada"));
  p->modo = "Corvino";
  p->cmdAceptar_Click();
  p->txtGuarismofin->setText("2017");
  p->cmdAceptar_Click();
  p->txtGuarismoIni->setText("2017");
  p->txtGuarismofin->clear();
  p->cmdAceptar_Click();
  EXPECT_EQ(guion->textosMostrados(),
            (QStringList{"Debe indicar el guarismo de inicio", "Debe indicar el guarismo de inicio",
                         "Debe indicar el guarismo de fin"}));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // Corvino: the camada book with the typed texts; the prompt stays.
  p->txtGuarismofin->setText("2018");
  QString ini, fin;
  forms::alAbrirModal([&](QWidget* w) {
    ini = w->property("GuarismoIni").toString();
    fin = w->property("GuarismoFin").toString();
  });
  p->cmdAceptar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmSeleccionarVacasCamada"});
  EXPECT_EQ(ini, "2017");
  EXPECT_EQ(fin, "2018");
  // Any other mode: the coat changes, with the herd and the two texts.
  forms::olvidaModales();
  forms::registra("frmEjemplaresCambioPelos", [] {
    auto* w = new QDialog;
    w->setObjectName("frmEjemplaresCambioPelos");
    return w;
  });
  p->modo = "CambioPelos";
  p->txtGuarismoIni->setText("20'7");
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->property("GuarismoIni").toString(), "20'7");
    EXPECT_EQ(w->property("GuarismoFin").toString(), "2018");
    EXPECT_EQ(w->property("idGanaderia").toInt(), herd);
  });
  p->cmdAceptar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmEjemplaresCambioPelos"});
  forms::olvidaRegistro("frmEjemplaresCambioPelos");
  EXPECT_EQ(p->txtGuarismoIni->text(), "20'7");
  delete p;
}

}  // namespace
}  // namespace prueba
