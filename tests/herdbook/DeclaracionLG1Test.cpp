// The mating declarations GL1 of the agrupación, the association and BEXAL:
// every cow on exactly one page of 50 lines, no blank rows written, the
// continuation pages' order, the header, the brand picture and the stamp.
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QTableView>

#include "Apoyo.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "ui/VisorInforme.h"

using namespace prueba;
using namespace herdbook;

namespace {

const Variante kVariantes[] = {Variante::Agrupacion, Variante::Asociacion, Variante::Bexal};

class LG1 : public VentanasDocumentos {
 public:
  qint32 lote = 0;
  qint64 semental = 0;
  void SetUp() override {
    VentanasDocumentos::SetUp();
    semental = animal("Semental", "2010-05-01", "M");
    lote = nuevoLote();
  }
  qint32 nuevoLote(const QVariant& fechaGL1 = db::nulo()) {
    return qint32(bd.insert("T_LOTES", {{"A_Fichas", semental}, {"A_Ganaderias", g::idGanaderia},
                                        {"FechaInicio", "2024-01-10"}, {"FechaGL1", fechaGL1}}));
  }
  QVector<qint64> vacas(int n, qint32 l = 0) {
    QVector<qint64> r;
    for (int i = 0; i < n; ++i) {
      r << animal(QString("V%1x").arg(i, 3, 10, QChar('0')), QString("20%1-03-01").arg(10 + i % 9), "H");
      bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", l ? l : lote}, {"A_Fichas_Vaca", r.last()}});
    }
    return r;
  }
  // Every page of a variant's declaration as its windows lay it out.
  QVector<informe::Documento> paginas(Variante v) {
    DatosDocumento d;
    d.fecha = QDate(2024, 3, 5);
    d.TelefonoCasa = "923000111";
    const db::Snapshot lineas = LineasGL1(lote), cab = CabeceraLoteGL1(lote);
    QVector<informe::Documento> r;
    for (int k = 1; k <= PaginasDe(lineas.recordCount(), 50); ++k)
      r << crLG1(perfil(v, Documento::GL1), d, cab, lineas, k);
    return r;
  }
};

// Lots of every size: each cow once, pages of 50 numbered lines, the lot's
// rows as they were and the old blank rows of any lot gone.
TEST_F(LG1, CadaVacaEnUnaSolaPagina) {
  const qint32 otro = nuevoLote();
  for (int n : {0, 30, 50, 51, 150, 151, 230}) {
    bd.execute("DELETE FROM T_HEMBRAS_LOTE");
    bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas <> ?", {semental});
    bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", otro}, {"A_Fichas_Vaca", 0}});  // left by older data
    vacas(n);
    EXPECT_EQ(PreparaLineasGL1(lote), n);
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_HEMBRAS_LOTE"), n) << "ninguna línea en blanco escrita";
    for (Variante v : kVariantes) {
      const QVector<informe::Documento> p = paginas(v);
      ASSERT_EQ(p.size(), std::max(1, (n + 49) / 50)) << n;
      QString todo;
      for (const informe::Documento& d : p) todo += d.texto(0) + "\n";
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(todo.count(QString("V%1x").arg(i, 3, 10, QChar('0'))), 1) << n << " " << i;
      EXPECT_TRUE(p.last().texto(0).contains(QString("\n%1\n").arg(p.size() * 50))) << "la última hoja completa";
      EXPECT_TRUE(p.last().texto(0).contains("923000111"));
    }
  }
}

TEST_F(LG1, ClavesIgualesEnElCorteYVacaBorrada) {
  const QVector<qint64> v = vacas(50);
  bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", v.first()}});  // the lowest key twice
  bd.execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {v[10]});
  EXPECT_EQ(PreparaLineasGL1(lote), 50);
  for (Variante var : kVariantes) {
    const QVector<informe::Documento> p = paginas(var);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].texto(0).count("V000x") + p[1].texto(0).count("V000x"), 2);
    EXPECT_EQ(p[0].texto(0).count("V010x") + p[1].texto(0).count("V010x"), 0);
  }
}

// After the first page the cows print by two-digit cattle year, sex and
// number, each descending; the first page keeps the ranking.
TEST_F(LG1, OrdenDeLasPaginasDeContinuacion) {
  struct Vaca {
    const char *nombre, *nacimiento, *sexo, *numero;
  };
  // Older keys: they rank after the 50 cows added below, on page 2.
  for (const Vaca& c : {Vaca{"SinFecha", nullptr, "H", "8"}, Vaca{"Vieja", "2001-01-01", "H", "5"},
                        Vaca{"Octubre", "2004-10-01", "H", "3"}, Vaca{"Marzo", "2005-03-01", "H", "9"},
                        Vaca{"Macho", "2005-03-01", "M", "1"}})
    bd.insert("T_HEMBRAS_LOTE",
              {{"A_Lotes", lote},
               {"A_Fichas_Vaca", animal(c.nombre, "", c.sexo,
                                        {{"Numero", c.numero},
                                         {"FechaNacimiento", c.nacimiento ? QVariant(c.nacimiento) : db::nulo()}})}});
  for (int i = 0; i < 50; ++i)
    bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote}, {"A_Fichas_Vaca", animal(QString("Alta%1").arg(i), "2015-01-01")}});
  const db::Snapshot s = LineasGL1(lote);
  auto nombres = [&](int pagina) {
    QStringList r;
    for (int i : FilasPaginaLG1(s, pagina, 50)) r << s.filas()[i][s.columnas().indice("Nombre")].toString();
    return r;
  };
  EXPECT_EQ(nombres(1).first(), "Alta49") << "la primera hoja por clave descendente";
  EXPECT_EQ(nombres(2), (QStringList{"Macho", "Marzo", "Octubre", "Vieja", "SinFecha"}));
}

// "Representante" only for exactly "R"; the telephones start empty; the
// date is today's.
TEST_F(LG1, CabeceraYCapacidad) {
  for (const auto& [tipo, capacidad] : {std::pair{"R", "Representante"}, std::pair{"r", "Propietario"},
                                        std::pair{"", "Propietario"}}) {
    bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = ? WHERE A_Ganaderias = ?", {tipo, g::idGanaderia});
    for (Variante v : kVariantes) {
      auto* w = qobject_cast<DatosCabecera*>(forms::crea(perfil(v, Documento::GL1).cabecera));
      ASSERT_NE(w, nullptr);
      w->carga();
      EXPECT_EQ(control<QComboBox>(w, "cmbOrden")->currentText(), capacidad) << tipo;
      EXPECT_EQ(control(w, "txtTelefonoCasa")->text(), "");
      EXPECT_EQ(control<QDateEdit>(w, "dtaFecha")->date(), QDate::currentDate());
      delete w;
    }
  }
}

int imagenes(const informe::Documento& d) {
  int n = 0;
  for (const informe::Elemento& e : d.paginas[0].elementos) n += e.tipo == informe::Elemento::Tipo::Imagen;
  return n;
}

// The sire's brand from DivHie; a missing file or a sigla that would leave
// the folder draws nothing.
TEST_F(LG1, HierroDelSemental) {
  QDir(carpeta.ruta()).mkpath("DivHie");
  QImage bmp(20, 20, QImage::Format_RGB32);
  bmp.fill(Qt::black);
  ASSERT_TRUE(bmp.save(carpeta.ruta() + "/DivHie/ABC_h.bmp"));
  ASSERT_TRUE(bmp.save(carpeta.ruta() + "/fuera_h.bmp"));
  bd.insert("T_RESENAS", {{"codResena", "QX"}, {"Abreviatura", "qx"}});
  bd.insert("T_RESENAS", {{"codResena", "QY"}, {"Abreviatura", "qy"}});
  bd.execute("UPDATE T_FICHAS SET Resena = 'QYQX' WHERE A_Fichas = ?", {semental});
  const QVector<qint64> v = vacas(3);
  bd.execute("UPDATE T_FICHAS SET Resena = 'QX' WHERE A_Fichas = ?", {v[1]});
  // The official coat codes of the sire and of each cow on its own line.
  const QString hoja = paginas(Variante::Bexal).first().texto(0);
  EXPECT_TRUE(hoja.contains("\nQY, QX\n")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("V001x\nQX\n"));
  EXPECT_EQ(hoja.count("\nQX\n"), 1);
  struct Caso {
    const char* sigla;
    int imagenes;
  };
  for (const Caso& c : {Caso{"ABC", 1}, Caso{"XYZ", 0}, Caso{"../fuera", 0}, Caso{"", 0}}) {
    bd.execute("UPDATE T_FICHAS SET Sigla = ? WHERE A_Fichas = ?", {c.sigla, semental});
    for (Variante v : kVariantes) EXPECT_EQ(imagenes(paginas(v).first()), c.imagenes) << c.sigla;
  }
}

// From each menu: the chooser, the header, page 2 first, then page 1, whose
// Yes stamps the header's date; No writes nothing.
TEST_F(LG1, DesdeCadaMenuHastaElSello) {
  struct Caso {
    Variante v;
    const char *menu, *boton;
  };
  const Caso casos[] = {{Variante::Agrupacion, "frmDocumAgrupacion", "cmdParteCubricion"},
                        {Variante::Asociacion, "frmDocumAsociacion", "cmdParteCubricion"},
                        {Variante::Bexal, "frmDocumBEXAL", "vkCommand1"}};
  vacas(60);
  for (const Caso& c : casos) {
    for (dlg::Respuesta r : {dlg::Respuesta::No, dlg::Respuesta::Si}) {
      bd.execute("UPDATE T_LOTES SET FechaGL1 = NULL");
      const Perfil& p = perfil(c.v, Documento::GL1);
      forms::olvidaModales();
      guion->llamadas.clear();
      QStringList vistas;
      QString modo;
      forms::alAbrirModal([&](QWidget* w) {
        modo = w->property("modo").toString();
        pulsa(w, "btnAceptar");
      });
      forms::alAbrirModal([&](QWidget* w) {
        control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 6, 15));
        control(w, "txtTelefonoFinca")->setText("600111222");
        pulsa(w, "cmdAceptar");
      });
      for (int i = 0; i < 2; ++i)
        forms::alAbrirModal([&](QWidget* w) {
          vistas << w->objectName();
          const auto* v = qobject_cast<VisorInforme*>(w);
          EXPECT_TRUE(v->documento().texto(0).contains("600111222"));
          EXPECT_NE(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
        });
      guion->respuestas = {r};
      QWidget* menu = forms::crea(c.menu);
      pulsa(menu, c.boton);
      delete menu;
      EXPECT_EQ(forms::modalesAbiertas().mid(0, 2), (QStringList{p.seleccion, p.cabecera}));
      EXPECT_EQ(vistas, (QStringList{p.continuacion[0], p.visor}));
      EXPECT_EQ(guion->textosMostrados().count(QString::fromUtf8(p.pregunta)), 1) << "solo la primera hoja pregunta";
      EXPECT_EQ(bd.scalar("SELECT FechaGL1 FROM T_LOTES WHERE A_Lotes = ?", {lote}).toString(),
                r == dlg::Respuesta::Si ? "2024-06-15" : "");
      EXPECT_EQ(modo, c.v == Variante::Agrupacion ? "" : "Informes");
      EXPECT_EQ(TomaLotePendiente(), lote) << "la ventana de lotes se colocará en él";
    }
  }
  bd.execute("UPDATE T_LOTES SET FechaGL1 = NULL");
  compruebaAtomicidad(bd, [&] { EstampaGL1(lote, QDate(2024, 6, 15)); });
}

// The choosers take `modo` and go by nothing of it: a printed lot asks no
// reprint and an empty list tells "LG-1".
TEST_F(LG1, ElegidorTomaModoYNoPregunta) {
  bd.execute("UPDATE T_LOTES SET FechaGL1 = '2023-01-01'");
  for (Variante v : kVariantes) {
    guion->llamadas.clear();
    forms::alAbrirModal([&](QWidget* w) {
      EXPECT_EQ(w->property("modo").toString(), "Lotes");
      EXPECT_EQ(qobject_cast<EleccionLote*>(w)->grid()->model()->rowCount(), 0);
      EXPECT_NE(w->findChild<QTableView*>("gridTiposComplejosVitaminicos"), nullptr);
      pulsa(w, "btnAceptar");
    });
    QWidget* w = forms::crea(perfil(v, Documento::GL1).seleccion);
    w->setProperty("idLote", lote);
    w->setProperty("modo", QString("Lotes"));
    forms::muestraModal(w);
    EXPECT_EQ(guion->textosMostrados(), QStringList{"No ha ningún lote sin fecha e LG-1"});
  }
}

}  // namespace
