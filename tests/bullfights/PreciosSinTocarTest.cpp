// The editors of a bullfight, an encierro and a bull write an untouched
// price back as stored, both currencies; a price typed in euros brings its
// pesetas by the one conversion.

#include <QTest>

#include "bullfights/Apoyo.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmAnadirToroLidia.h"
#include "core/Mensajes.h"
#include "lookup/Ventanas.h"
#include "movements/Ventanas.h"

namespace prueba {
namespace {

// One editor: the row it edits, the browser it works from, its boxes.
struct Editor {
  const char* nombre;
  const char* tabla;
  const char* clave;
  const char* navegador;  // nullptr: none
  QStringList columnas;   // the price columns of the row
  const char* cajaEuros;
  const char* aceptar;
};

const Editor kEditores[] = {
    {"frmAnadirLidia",
     "T_LIDIAS",
     "A_Lidias",
     "frmLidias2",
     {"PrecioEuros", "PrecioPesetas", "SenalEuros", "SenalPesetas"},
     "txtPrecioEuro",
     "btnAceptar"},
    {"frmEncierroEditar",
     "T_ENCIERROS",
     "A_Tientas",
     nullptr,
     {"PrecioEuros", "PrecioPesetas", "SenalEuros", "SenalPesetas"},
     "mskPrecioTotal",
     "btnAceptar"},
    {"frmLidiasGrandes3",
     "T_TOROS_LIDIA",
     "A_Toros_Lidia",
     "frmLidias2",
     {"PrecioEuros", "PrecioPesetas"},
     "txtEuros",
     "cmdAceptar"},
    {"frmAnadirToroLidia",
     "T_TOROS_LIDIA",
     "A_Toros_Lidia",
     "frmLidias",
     {"PrecioEuros", "PrecioPesetas"},
     "txtEuros",
     "cmdAceptar"},
};

class PreciosSinTocar : public Lidias {
 protected:
  const QDate fecha{2024, 5, 1};
  qint64 l = 0;
  int numero = 0;
  void SetUp() override {
    Lidias::SetUp();
    bullfights::RegistraVentanas();
    lookup::RegistraVentanas();
    movements::RegistraVentanas();
    l = lidia(fecha);
  }
  // The editor's row priced so in every price column, and the editor shown
  // on it from its browser; gives the row's key.
  qint64 abre(const Editor& e, const QVariant& euros, const QVariant& pesetas, QWidget*& editor) {
    const QString tabla = QString::fromLatin1(e.tabla);
    qint64 id = l;
    if (tabla == "T_TOROS_LIDIA") {
      // A pardoned bull: no exit to write.
      id = toro(l, animal(QString::number(++numero)), euros);
      bd().execute("UPDATE T_TOROS_LIDIA SET PrecioPesetas = ?, Indultado = 1 WHERE A_Toros_Lidia = ?", {pesetas, id});
    } else {
      if (tabla == "T_ENCIERROS") id = inserta("T_ENCIERROS", {{"A_Ganaderias", g::idGanaderia}});
      bd().execute(QStringLiteral("UPDATE %1 SET PrecioEuros = ?, SenalEuros = ?, PrecioPesetas = ?, "
                                  "SenalPesetas = ? WHERE %2 = ?")
                       .arg(tabla, QLatin1String(e.clave)),
                   {euros, euros, pesetas, pesetas, id});
    }
    if (e.navegador) {
      QWidget* n = forms::crea(QString::fromLatin1(e.navegador));
      n->setProperty("modo", QString());
      n->show();
    }
    editor = forms::crea(QString::fromLatin1(e.nombre));
    if (auto* v = dynamic_cast<frmAnadirToroLidia*>(editor)) {
      v->VL_A_Toros_Lidia = id;
      v->idFicha = valor("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {id}).toLongLong();
    }
    editor->setProperty("ficha", valor("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?", {id}));
    editor->setProperty("opcion", "Editar");
    editor->setProperty("sLlamada", "");
    editor->setProperty("VL_A_Lidias", id);
    editor->setProperty("situacion", "EDICION");
    editor->setProperty("idEncierro", id);
    editor->show();
    return id;
  }
  // The price columns of a row, exactly as stored ("NULL" for none).
  QString precios(const Editor& e, qint64 id) {
    QStringList partes;
    for (const QString& c : e.columnas) partes << QStringLiteral("'%1=' || quote(%1)").arg(c);
    return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                     .arg(partes.join(QStringLiteral(" || ' ' || ")), QLatin1String(e.tabla), QLatin1String(e.clave)),
                 {id})
        .toString();
  }
};

TEST_F(PreciosSinTocar, AceptarSinTocarDejaAmbasMonedasComoEstaban) {
  const struct {
    QVariant euros, pesetas;
  } pares[] = {
      {18030.36, 3000000.0},     // the conversion gives 2.999.999 pta
      {6010.12, db::nulo()},     // known in euros only
      {db::nulo(), 1000000.0},   // known in pesetas only
      {db::nulo(), db::nulo()},  // no price
  };
  for (const Editor& e : kEditores) {
    for (const auto& p : pares) {
      SCOPED_TRACE(std::string(e.nombre) + " " + core::TextoDeValor(p.euros).toStdString() + " / " +
                   core::TextoDeValor(p.pesetas).toStdString());
      QWidget* w = nullptr;
      const qint64 id = abre(e, p.euros, p.pesetas, w);
      const QString antes = precios(e, id);
      QPointer<QWidget> abierto = w;
      pulsa(w, e.aceptar);
      EXPECT_TRUE(!abierto || !abierto->isVisible());  // saved and closed
      EXPECT_EQ(precios(e, id), antes);
      cierraVentanas();
    }
  }
  EXPECT_TRUE(textos().isEmpty()) << textos().join("|").toStdString();
}

TEST_F(PreciosSinTocar, UnPrecioTecleadoEnEurosTraeSusPesetas) {
  for (const Editor& e : kEditores) {
    SCOPED_TRACE(e.nombre);
    QWidget* w = nullptr;
    const qint64 id = abre(e, 6010.12, 1000000.0, w);
    QLineEdit* euros = control(w, e.cajaEuros);
    euros->selectAll();
    QTest::keyClicks(euros, "18030,36");
    if (e.nombre == std::string("frmAnadirToroLidia")) {
      EXPECT_EQ(control(w, "txtPesetas")->text(), "2999999");
    }
    pulsa(w, e.aceptar);
    const QString sinTocar = e.columnas.size() > 2 ? " SenalEuros=6010.12 SenalPesetas=1000000.0" : "";
    EXPECT_EQ(precios(e, id), "PrecioEuros=18030.36 PrecioPesetas=2999999.0" + sinTocar);
    cierraVentanas();
  }
}

}  // namespace
}  // namespace prueba
