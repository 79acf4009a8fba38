// The small forms a long document keeps its pages and its Excel rows in:
// everything put in comes back exactly, whatever its kind.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace {

using informe::Elemento;

bool mismosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void esIgual(const Elemento& a, const Elemento& b, const std::string& donde) {
  EXPECT_EQ(a.tipo, b.tipo) << donde;
  EXPECT_EQ(a.ajustar, b.ajustar) << donde;
  EXPECT_EQ(a.plantilla, b.plantilla) << donde;
  EXPECT_EQ(a.numeroPagina, b.numeroPagina) << donde;
  EXPECT_EQ(a.alineacion, b.alineacion) << donde;
  EXPECT_TRUE(mismosBits(a.rect.x(), b.rect.x()) && mismosBits(a.rect.y(), b.rect.y()) &&
              mismosBits(a.rect.width(), b.rect.width()) && mismosBits(a.rect.height(), b.rect.height()))
      << donde;
  EXPECT_EQ(a.texto, b.texto) << donde;
  EXPECT_EQ(a.texto.isNull(), b.texto.isNull()) << donde;
  EXPECT_TRUE(a.fuente == b.fuente) << donde;
  EXPECT_TRUE(a.trazo == b.trazo) << donde;
  EXPECT_TRUE(a.fondo == b.fondo) << donde;
  EXPECT_TRUE(mismosBits(a.grosor, b.grosor)) << donde;
  EXPECT_EQ(a.imagen, b.imagen) << donde;
  EXPECT_EQ(a.trazado, b.trazado) << donde;
}

// Items of every kind, with the values that are easy to lose: a Null text
// beside an empty one, -0.0 beside 0.0, a line running backwards, the marks.
QVector<Elemento> muestra() {
  QVector<Elemento> r;
  auto texto = [&](QString t, QRectF rect, informe::Fuente f, int al, bool ajustar) {
    Elemento e;
    e.rect = rect;
    e.texto = std::move(t);
    e.fuente = f;
    e.alineacion = al;
    e.ajustar = ajustar;
    r << e;
  };
  const informe::Fuente normal;
  informe::Fuente otra(informe::Familia("DejaVu Serif"), 7.3);
  otra.cursiva = otra.subrayada = true;
  otra.color = QColor(10, 20, 30, 40);
  texto("Uno", QRectF(100.25, 200, 1000, 240), normal, Qt::AlignLeft | Qt::AlignTop, false);
  texto("Uno", QRectF(1100.25, 200, 1000, 240), normal.bold(), Qt::AlignRight | Qt::AlignVCenter, true);
  texto(QString(), QRectF(0.0, -0.0, 10, 10), normal, Qt::AlignLeft, false);
  texto(QString(""), QRectF(-0.0, 0.0, 10, 10), otra, Qt::AlignHCenter | Qt::AlignBottom, false);
  texto("Ñandú 😀\nsegunda", QRectF(informe::mm(30), informe::mm(40), informe::mm(12.3), 1e-9), otra,
        Qt::AlignJustify, true);
  Elemento linea;
  linea.tipo = Elemento::Tipo::Linea;
  linea.rect = QRectF(QPointF(5000, 300), QPointF(100, 300));
  linea.grosor = 7.5;
  linea.trazo = QColor(Qt::red);
  linea.plantilla = true;
  r << linea;
  Elemento caja;
  caja.tipo = Elemento::Tipo::Caja;
  caja.rect = QRectF(10, 20, 30, 40);
  caja.fondo = QColor(245, 245, 245);
  caja.grosor = 0;
  r << caja;
  Elemento pie = r[0];
  pie.texto = "Página 1 de 9";
  pie.numeroPagina = true;
  r << pie;
  Elemento foto;
  foto.tipo = Elemento::Tipo::Imagen;
  foto.rect = QRectF(0, 0, 500, 400);
  foto.imagen = QImage(5, 4, QImage::Format_RGB32);
  foto.imagen.fill(Qt::blue);
  r << foto;
  Elemento sector;
  sector.tipo = Elemento::Tipo::Trazado;
  sector.trazado.moveTo(0, 0);
  sector.trazado.arcTo(QRectF(0, 0, 1000, 1000), 0, 90);
  sector.rect = sector.trazado.boundingRect();
  sector.fondo = QColor(Qt::green);
  r << sector;
  return r;
}

TEST(PaginaCompacta, CadaElementoVuelveComoEntro) {
  const QVector<Elemento> dados = muestra();
  informe::Pagina p;
  for (int vuelta = 0; vuelta < 3; ++vuelta)
    for (const Elemento& e : dados) p.elementos << e;
  ASSERT_EQ(p.elementos.size(), 3 * dados.size());
  qsizetype i = 0;
  for (const Elemento& e : p.elementos) {
    esIgual(e, dados[i % dados.size()], "elemento " + std::to_string(i));
    ++i;
  }
  // A copy of the page, and one built from a list, read the same.
  const informe::Pagina copia = p;
  const informe::Elementos deLista(dados);
  for (qsizetype k = 0; k < dados.size(); ++k) {
    esIgual(copia.elementos[k], dados[k], "copia " + std::to_string(k));
    esIgual(deLista[k], dados[k], "lista " + std::to_string(k));
  }

  // Changed in place (the marks, a text shared with others, a picture
  // given to a text), and after the page is made tight, items still added.
  Elemento cambiado = dados[0];
  cambiado.plantilla = true;
  p.elementos.fija(0, cambiado);
  Elemento otroTexto = dados[1];
  otroTexto.texto = "Dos";
  p.elementos.fija(1, otroTexto);
  Elemento conFoto = dados[2];
  conFoto.imagen = dados[8].imagen;
  p.elementos.fija(2, conFoto);
  Elemento sinTexto = dados[3];  // an empty text becomes a Null one
  sinTexto.texto = QString();
  p.elementos.fija(3, sinTexto);
  p.elementos.compacta();
  p.elementos << dados[4];
  esIgual(p.elementos[0], cambiado, "marcado");
  esIgual(p.elementos[1], otroTexto, "otro texto");
  esIgual(p.elementos[2], conFoto, "con foto");
  esIgual(p.elementos[3], sinTexto, "sin texto");
  esIgual(p.elementos.last(), dados[4], "tras compactar");
  // The others that shared the changed text keep it.
  esIgual(p.elementos[dados.size()], dados[0], "el mismo texto en otra vuelta");
  esIgual(p.elementos[dados.size() + 1], dados[1], "el mismo texto en otra vuelta");
  esIgual(copia.elementos[1], dados[1], "la copia no cambia");
}

// A page of more distinct places and styles than an index of its own holds
// keeps the rest whole.
TEST(PaginaCompacta, PaginaDeMuchisimasPosicionesYEstilos) {
  informe::Pagina p;
  QVector<Elemento> dados;
  for (int i = 0; i < 70000; ++i) {
    Elemento e;
    e.rect = QRectF(i * 0.5, i * 0.25 + 0.125, 100 + i, 50);
    e.texto = QString::number(i % 100);
    e.grosor = i;  // a style of its own
    dados << e;
    p.elementos << e;
  }
  p.elementos.compacta();
  for (int i = 0; i < dados.size(); i += 997) esIgual(p.elementos[i], dados[i], "elemento " + std::to_string(i));
  esIgual(p.elementos.last(), dados.last(), "el último");
}

TEST(PaginaCompacta, FilasDeExcelVuelvenConSuTipo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const QVector<QVector<QVariant>> dadas = {
      {QString("Pamplona"), QString(""), QString(), QVariant(), QVariant(QMetaType(QMetaType::QString))},
      {7, qlonglong(1) << 40, -0.0, 2.5, nan, QDate(2024, 7, 7), QDate(), true, false},
      {},
      {QByteArray("\x01\x00z", 3), QDateTime(QDate(2020, 2, 29), QTime(10, 30)), QVariant(QStringList{"a", "b"}),
       QString("Pamplona"), QVariant(QMetaType(QMetaType::Int))},
  };
  informe::FilasExcel f;
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (const auto& fila : dadas) f << fila;
  ASSERT_EQ(f.size(), 2 * dadas.size());
  for (qsizetype i = 0; i < f.size(); ++i) {
    const QVector<QVariant> leida = f[i], dada = dadas[i % dadas.size()];
    ASSERT_EQ(leida.size(), dada.size()) << i;
    for (qsizetype k = 0; k < dada.size(); ++k) {
      const QVariant& a = dada[k];
      const QVariant& b = leida[k];
      const std::string donde = "fila " + std::to_string(i) + " celda " + std::to_string(k);
      EXPECT_EQ(a.isValid(), b.isValid()) << donde;
      EXPECT_EQ(a.typeId(), b.typeId()) << donde;
      EXPECT_EQ(a.isNull(), b.isNull()) << donde;
      if (a.typeId() == QMetaType::Double)
        EXPECT_TRUE(mismosBits(a.toDouble(), b.toDouble())) << donde;
      else
        EXPECT_EQ(a, b) << donde;
      if (a.typeId() == QMetaType::QString) EXPECT_EQ(a.toString().isNull(), b.toString().isNull()) << donde;
    }
  }
  informe::FilasExcel resto;
  resto.anade(f, dadas.size() + 1);
  ASSERT_EQ(resto.size(), dadas.size() - 1);
  EXPECT_TRUE(resto[1].isEmpty());
  EXPECT_EQ(resto[2], dadas[3]);
}

// The sheet of a document: one table gives its rows alone; a second one
// brings the first one's headings and totals back, then a blank row, the
// second one's titles when they differ, and its own rows with theirs; a
// row a report adds stays where it was added.
TEST(PaginaCompacta, HojaDeUnaYDeVariasTablas) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("hoja.imp");
  db::Database& bd = db::Database::en(ruta);
  bd.executeScript("CREATE TABLE v (g TEXT, n INTEGER, x REAL);");
  for (int i = 0; i < 5; ++i) bd.insert("v", {{"g", i < 3 ? "A" : "B"}, {"n", i}, {"x", i * 1.5}});
  const QVector<informe::Columna> columnas = {informe::Columna("N", informe::mm(20), Qt::AlignRight, "n", true),
                                              informe::Columna("X", informe::mm(20), Qt::AlignRight, "x", false, 1)};
  informe::OpcionesTabla o;
  o.campoGrupo = "g";
  informe::Documento d("Hoja");
  informe::Redactor r(d);
  informe::tabla(r, bd.snapshot("SELECT * FROM v ORDER BY n"), columnas, o);
  d.anadeFilaExcel({QString("Nota")});
  hoja::Tabla una = d.tablaExcel();
  EXPECT_EQ(una.nombre, "Hoja");
  EXPECT_EQ(una.titulos, QStringList({"g", "N", "X"}));
  ASSERT_EQ(una.filas.size(), 6);
  EXPECT_EQ(una.filas[0], QVector<QVariant>({QString("A"), qlonglong(0), 0.0}));
  EXPECT_EQ(una.filas[5], QVector<QVariant>({QString("Nota")}));

  informe::Columna otra("Otra", informe::mm(20), Qt::AlignLeft, "g");
  informe::OpcionesTabla sinGrupo;
  sinGrupo.textoTotal = "Total";
  informe::tabla(r, bd.snapshotPorPartes("SELECT * FROM v WHERE n < 2 ORDER BY n"), {otra}, sinGrupo);
  r.termina();
  const hoja::Tabla varias = d.tablaExcel();
  EXPECT_EQ(varias.titulos, una.titulos);
  QStringList primeras;
  for (const auto& f : varias.filas) primeras << (f.isEmpty() ? QString("·") : f[0].toString());
  EXPECT_EQ(primeras, QStringList({"A", "A", "A", "A", "Total A: 3", "B", "B", "B", "Total B: 2", "Nota", "·",
                                   "Otra", "A", "A", "Total: 2"}));
  db::Database::cierra(ruta);
}

}  // namespace
