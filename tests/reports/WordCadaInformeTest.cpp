// Every report the program offers in Word, saved with its "Word" button: the
// file holds the words its pages show, each of them whole, no more and no
// fewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/Ventanas.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "synthetic/Sintetico.h"
#include "ui/VisorInforme.h"

namespace {

using Palabras = QMap<QString, int>;

void anade(Palabras& p, const QString& texto) {
  QString palabra;
  for (const QChar c : texto + QLatin1Char(' ')) {
    if (!c.isSpace()) {
      palabra += c;
    } else if (!palabra.isEmpty()) {
      ++p[palabra];
      palabra.clear();
    }
  }
}

QString sinBlancosAlFinal(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// The words a document's pages show, as the page's painter draws them: a
// text of one line that fits its box by its advance whole; one wider than
// its box, the characters of which the painter puts any dot inside it. A
// text of several lines goes by the lines the page sets (wrapped at its
// width, those mostly outside the box left out), each drawn as one line.
Palabras palabrasDe(const informe::Documento& d, QStringList& fallos, int& cortados) {
  Palabras p;
  const auto pintado = [&](const QString& t, const informe::Fuente& f, double ancho, int alineacion) {
    if (informe::ancho(t, f) <= ancho + 1) return t;
    ++cortados;
    QString error;
    const QString r = prueba::pintadoEnCaja(t, f, ancho, alineacion & Qt::AlignHorizontal_Mask, &error);
    if (!error.isEmpty()) fallos << error;
    return r;
  };
  for (const informe::Pagina& pagina : d.paginas)
    for (const informe::Elemento& e : pagina.elementos) {
      if (e.tipo != informe::Elemento::Tipo::Texto || e.texto.trimmed().isEmpty()) continue;
      const QString t = sinBlancosAlFinal(e.texto);
      if (!e.ajustar && !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r'))) {
        anade(p, pintado(t, e.fuente, e.rect.width(), e.alineacion));
        continue;
      }
      informe::MedidaTexto m(e.fuente);
      for (const auto& l : m.lineas(e)) anade(p, l.parte.entera ? l.parte.texto : QStringLiteral("«varias líneas»"));
    }
  return p;
}

// What one has and the other has not, a few of each.
QString diferencias(const Palabras& esperadas, const Palabras& halladas) {
  QStringList r;
  for (auto it = esperadas.begin(); it != esperadas.end(); ++it)
    if (const int n = it.value() - halladas.value(it.key()); n > 0 && r.size() < 12)
      r << QStringLiteral("falta «%1» ×%2").arg(it.key()).arg(n);
  for (auto it = halladas.begin(); it != halladas.end(); ++it)
    if (const int n = it.value() - esperadas.value(it.key()); n > 0 && r.size() < 24)
      r << QStringLiteral("sobra «%1» ×%2").arg(it.key()).arg(n);
  return r.join(QStringLiteral("; "));
}

TEST(WordCadaInforme, ElWordDeCadaInformeTieneLasPalabrasDeSusPaginas) {
  QTemporaryDir dir;
  sintetico::Opciones o;
  o.animales = 400;
  sintetico::Genera(dir.path(), o);
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  db::Database& bd = core::bd();
  // The herd's sire of most calves, and a sanitary campaign of its cows.
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT c.A_Padre, p.A_Ganaderias FROM T_FICHAS c JOIN T_FICHAS p ON p.A_Fichas = c.A_Padre "
                     "GROUP BY c.A_Padre ORDER BY count(*) DESC LIMIT 1"));
  const qint32 semental = s.campo(QStringLiteral("A_Padre")).toInt();
  g::idGanaderia = s.campo(QStringLiteral("A_Ganaderias")).toInt();
  const qint32 campana = static_cast<qint32>(bd.insert(
      QStringLiteral("T_CampanaSaneamiento"),
      {{"Tipo", "TUBERCULOSIS"}, {"FechaP", QDate(2020, 5, 4)}, {"Producto", "PPD"}}));
  bd.execute(QStringLiteral("INSERT INTO T_Ejem_Campana_Saneamiento (Id_CamapanaSaneamiento, Id_Ficha, Positivo) "
                            "SELECT ?, A_Fichas, A_Fichas % 7 = 0 FROM T_FICHAS WHERE A_Ganaderias = ?"),
             {campana, g::idGanaderia});

  // A dam of its calves whose name passes the sire sheet's "Nombre madre"
  // column by the blank side of its last letter: the page shows it whole.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET Nombre = 'Esperanza del Campo' WHERE A_Fichas = (SELECT A_Madre "
                            "FROM T_FICHAS WHERE A_Padre = ? AND A_Madre > 0 ORDER BY A_Fichas LIMIT 1)"),
             {semental});

  prueba::GuionDialogos guion;
  RegistraTodasLasVentanas();
  forms::cierraModalesSinAccion(true);
  QStringList fallos, vistos;
  int cortados = 0;  // texts wider than their boxes
  for (const QString& nombre : forms::registradas()) {
    QPointer<QWidget> w = forms::crea(nombre);
    auto* v = qobject_cast<VisorInforme*>(w.data());
    if (!v) {
      delete w.data();
      continue;
    }
    // What the callers give the viewers: the animal, the campaign.
    for (const char* p : {"idFicha", "idFichas", "ficha"})
      if (v->metaObject()->indexOfProperty(p) >= 0) v->setProperty(p, semental);
    for (const char* p : {"IdCampana", "Id_Campana"})
      if (v->metaObject()->indexOfProperty(p) >= 0) v->setProperty(p, campana);
    if (v->metaObject()->indexOfProperty("pantalla") >= 0) v->setProperty("pantalla", true);
    v->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    auto* word = w ? w->findChild<QPushButton*>(QStringLiteral("cmdWord")) : nullptr;
    if (!w || !word || !word->isVisibleTo(v) || !v->documentoTerminado() || !w || !word->isEnabled()) {
      prueba::cierraVentanas();
      continue;
    }
    const QString rtf = QDir(dir.path()).filePath(nombre + QStringLiteral(".rtf"));
    guion->textos = {rtf};
    word->click();
    const QByteArray datos = prueba::leeArchivo(rtf);
    if (datos.isEmpty()) {
      fallos << nombre + QStringLiteral(": no se ha escrito el documento de Word");
    } else {
      Palabras escritas;
      anade(escritas, prueba::textoRtf(datos));
      QStringList errores;
      const Palabras esperadas = palabrasDe(v->documento(), errores, cortados);
      fallos += errores.mid(0, 5);
      if (escritas != esperadas) fallos << nombre + QStringLiteral(": ") + diferencias(esperadas, escritas);
      if (nombre == QLatin1String("frmInformeFichaEjemplarPadres"))
        EXPECT_TRUE(prueba::textoRtf(datos).contains(QStringLiteral("\tEsperanza del Campo\t")));
      vistos << QStringLiteral("%1 (%2 páginas)").arg(nombre).arg(v->documento().cuenta());
    }
    prueba::cierraVentanas();
  }
  forms::cierraModalesSinAccion(false);
  std::printf("%s\n%d textos más anchos que su caja\n", qPrintable(vistos.join(QStringLiteral(", "))), cortados);
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
  // The listings breeders hand on, among many.
  EXPECT_GE(vistos.size(), 15);
  for (const char* n : {"frmInfoHijosListado", "frmInformeCampana", "frmInformeFichaEjemplarPadres"})
    EXPECT_TRUE(vistos.join(QLatin1Char(' ')).contains(QLatin1String(n) + QLatin1Char(' '))) << n;
}

}  // namespace
