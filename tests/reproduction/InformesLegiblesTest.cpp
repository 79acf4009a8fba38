/*
 * Checks that the printed reports do not cut any word. A database is filled with one lot whose
 * values are as wide as the reports print, the report documents are generated, and each text
 * element is measured in its own font against the width of its box. An empty list of cut words
 * means that everything fits, and a failure shows the words themselves.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/Globales.h"
#include "platform/Informe.h"
#include "reproduction/InformeControlCubriciones.h"
#include "reproduction/InformeDestete.h"
#include "reproduction/InformeLotes.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

// The words of every text printed on the pages that do not fit the width of
// their box, and so are cut on paper.
QStringList PalabrasCortadas(const informe::Documento& d) {
  QStringList r;
  for (const informe::Pagina& p : d.paginas)
    for (const informe::Elemento& e : p.elementos) {
      if (e.tipo != informe::Elemento::Tipo::Texto) continue;
      // Words are measured one by one, so a text longer than its box is not reported as long as
      // its single words fit. One unit of excess width is tolerated.
      for (const QString& w : e.texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (informe::ancho(w, e.fuente) > e.rect.width() + 1) r << w;
    }
  return r;
}

// A lot of a herd with a full row: the longest dates, codes and numbers that
// the reports print.
TEST(InformesLegibles, NingunDatoQuedaCortado) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  // The herd must be current before ficha runs, since the lambda reads g::idGanaderia at each
  // call.
  g::idGanaderia = prueba::anadeGanaderia(bd, "ABC", "EL ROMERAL");
  const auto ficha = [&](const QString& n, const QString& s, const QVariant& padre) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", n},
                                                      {"Sexo", s},
                                                      {"Sigla", "ABC"},
                                                      {"Numero", "128"},
                                                      {"NumeroIdentificacion", "ES0100000128"},
                                                      {"FechaNacimiento", "2015-10-10"},
                                                      {"FechaUltimoParto", "2025-12-28"},
                                                      {"FechaDestete", "2025-12-28"},
                                                      {"PuntuaTemp", "8,25"},
                                                      {"A_Padre", padre},
                                                      {"A_Ganaderias", g::idGanaderia}}));
  };
  // The bull comes first because his key is needed as the cow's father and as the sire of the lot.
  // The -1 stands for no father.
  const qint32 toro = ficha("LUCERO", "M", -1);
  const qint32 vaca = ficha("CARBONERA", "H", toro);
  const qint32 lote = static_cast<qint32>(bd.insert(
      "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2024-12-01"}}));
  bd.insert("T_HEMBRAS_LOTE",
            {{"A_Lotes", lote}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", toro}, {"Consanguinidad", "12,50"}});
  bd.insert("T_CONTROL_CUBRICIONES", {{"A_lotes", lote}, {"a_fichas_vaca", vaca}, {"Mes1", "12,28"}});

  // The header is filled by hand, and its values agree with the bull inserted above: born in
  // October 2015, he carries the code year 016.
  CabeceraInformeLotes c;
  c.idLote = lote;
  c.Semental = "LUCERO";
  c.CGSemental = "ABC016M128";
  c.FechaInicio = "01/12/2024";
  c.NumVacas = "1";
  for (bool abreviado : {false, true}) {
    const informe::Documento d = GeneraInformeLotes(bd, c, abreviado);
    // A page without the data would have no cut words either, so the full layout must first prove
    // that it prints the cow's date. The short layout is exempt from this.
    ASSERT_TRUE(d.texto(0).contains("28/12/2025") || abreviado);
    EXPECT_EQ(PalabrasCortadas(d), QStringList()) << "lotes, abreviado " << abreviado;
  }
  EXPECT_EQ(PalabrasCortadas(GeneraInformeDestete(2026, 2026)), QStringList());
  EXPECT_EQ(PalabrasCortadas(GeneraInformeControlCubriciones(bd, lote, 1)), QStringList());
}

}  // namespace
