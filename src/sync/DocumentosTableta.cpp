/*
 * Builds the XML documents that carry a herd's data to the tablet and returns them in a fixed
 * order. Each query result goes through the batch loop, which drives the progress display and
 * hands every row to a lambda; the lambda writes one element with attributes into a Documento, and
 * closing that gives the text, the row count and the captions. The lambdas read columns by
 * position, so a SELECT list and its lambda must change together. The coat texts and the texts of
 * each animal are prepared once and shared by the documents.
 */
#include "sync/DocumentosTableta.h"

#include <QDate>
#include <QHash>
#include <QXmlStreamWriter>

#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Soap.h"
#include "sync/SubidaFotos.h"
#include "sync/TextosRegistro.h"

namespace sincro {

namespace {

using Atributos = QList<QPair<const char*, QString>>;

// ' doubled, " to ~, < to -; "" for Null.
QString escapado(const QVariant& v) {
  // For example, O'Neil <b> becomes O''Neil -b>. The remaining XML characters, such as & and >,
  // are left to the stream writer, which escapes them when the attribute is written.
  QString s = v.isNull() ? QString() : core::TextoDeValor(v);
  return s.replace(QLatin1Char('\''), QLatin1String("''"))
      .replace(QLatin1Char('"'), QLatin1Char('~'))
      .replace(QLatin1Char('<'), QLatin1Char('-'));
}
// A missing key becomes empty text, unlike in numero(), where it becomes -1; swapping the two
// changes what the tablet receives.
QString clave(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }
// NULL and text that is not a whole number both give -1: "12" stays 12, "abc" becomes -1.
QString numero(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("-1");
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  return ok ? QString::number(n) : QStringLiteral("-1");
}
QString fecha(const QVariant& v) {
  if (v.isNull()) return {};
  // Only the first ten characters count, so a time part is dropped: 2021-05-03 00:00:00 gives
  // 2021-05-03. A text in another order, such as 03/05/2021, does not parse and gives an empty
  // attribute.
  const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
// NULL converts to 0 and so reads as no; a stored -1 gives 1 just as 1 does.
QString siNo(const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0"); }

// One document being written: the constructor opens the DS root, fila() adds rows in call order,
// and cierra() ends it. cierra() must be called once and last, because a later row would fall
// outside the root.
class Documento {
 public:
  Documento() : w_(&texto_) { w_.writeStartElement(QStringLiteral("DS")); }
  void fila(const char* elemento, const Atributos& atributos) {
    w_.writeEmptyElement(QString::fromLatin1(elemento));
    // The names are bare pointers, read only during this call; the caller must keep their text
    // alive until it returns.
    for (const auto& [nombre, valor] : atributos) w_.writeAttribute(QString::fromLatin1(nombre), soap::textoXml(valor));
    ++filas_;
  }
  DocumentoTableta cierra(const QString& accion, const QString& porcentaje) {
    w_.writeEndElement();
    // The writer closes an empty root as <DS/>; the tablet reads <DS></DS>.
    return {QStringLiteral("<?xml version=\"1.0\"?>") + (filas_ ? texto_ : QStringLiteral("<DS></DS>")), filas_, accion,
            porcentaje};
  }

 private:
  // Declared before w_, which holds its address, so it is destroyed after the writer.
  QString texto_;
  QXmlStreamWriter w_;
  // Reported with the document, and also decides whether cierra() uses the written text or the
  // fixed empty root.
  int filas_ = 0;
};

// The batch loop: the caption, then each row with its counter; a cancel
// stops it.
void lote(const db::Snapshot& rs, const QString& accion, const QString& palabras, ui::Avance& avance,
          const std::function<void(const QVector<QVariant>&, int)>& fila) {
  avance.rotulo(accion);
  const int n = rs.recordCount();
  // An empty result shows the caption only; the total is not touched.
  if (n == 0) return;
  avance.total(n);
  // Limits the display to about a hundred updates: 1000 rows give a step of 10, while 50 rows give
  // 0, raised to 1 so that the modulo below never divides by zero. The last row is reported
  // whatever the step.
  const int paso = std::max(1, n / 100);
  for (int i = 0; i < n; ++i) {
    // The index goes along with the row so that the batch of own animals can split its rows
    // between two documents.
    fila(rs.filas()[i], i);
    if (i % paso == 0 || i == n - 1) {
      avance.hecho(i);
      avance.rotulo(accion + QLatin1Char('\n') + TextoPorcentaje(i, n, palabras));
    }
    // Called after every row, not only on display updates. The loop has no exit test of its own,
    // so a cancel has to leave it by an exception, which also drops the documents built so far.
    avance.sigue();
  }
}

// Only the five capital vowels with an acute accent change: JOSÉ becomes JOSE, while lower case
// letters, Ñ and Ü stay as they are.
QString sinAcentosMayusculas(QString s) {
  static const QList<QPair<QChar, QChar>> cambios = {
      {QChar(0xC1), 'A'}, {QChar(0xC9), 'E'}, {QChar(0xCD), 'I'}, {QChar(0xD3), 'O'}, {QChar(0xDA), 'U'}};
  for (const auto& [de, a] : cambios) s.replace(de, a);
  return s;
}

// The coat texts by code, read once.
class Resenas {
 public:
  explicit Resenas(db::Database& bd) {
    const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT CodResena, Desc_M, Desc_H FROM T_RESENAS"));
    for (const auto& f : rs.filas()) {
      // Codes are trimmed and put in capitals here and in texto(), so both sides must keep the
      // same normalising or nothing matches.
      const QString cod = f[0].toString().trimmed().toUpper();
      // The first row read for a code wins. Both tables are filled together and so hold the same
      // codes.
      if (!macho_.contains(cod)) {
        macho_.insert(cod, f[1].toString());
        hembra_.insert(cod, f[2].toString());
      }
    }
  }
  QString texto(const QString& codigos, bool macho) const {
    QStringList r;
    // The codes are stored one after another, two characters each: a text of six characters gives
    // three lookups. A single character left at the end is ignored, and a pair without a text is
    // skipped and leaves no empty item between the commas.
    for (qsizetype i = 0; i + 1 < codigos.size(); i += 2) {
      const QString cod = codigos.mid(i, 2).trimmed().toUpper();
      const auto& m = macho ? macho_ : hembra_;
      const auto it = m.constFind(cod);
      if (it != m.constEnd()) r << *it;
    }
    return r.join(QStringLiteral(", "));
  }

 private:
  QHash<QString, QString> macho_, hembra_;
};

// %1 takes the SQL expression of the animal's code and %2 the operator that compares the herd: =
// for own animals, <> for the others. An animal with a NULL herd matches neither. ejemplar() reads
// these columns by position, from f[0] for ID to f[14] for EXPLOTACION, so a new column belongs at
// the end.
const QString kEjemplares = QStringLiteral(
    "SELECT f.A_FICHAS AS ID, f.Resena, f.Sexo, f.Nombre, d.Descripcion AS DESTINO, f.NumeroIdentificacion, "
    "%1 AS CODIGO, f.A_Padre, f.A_Madre, f.FechaNacimiento AS NACIMIENTO, f.PuntuaTemp, f.FechaBaja, "
    "c.Descripcion AS CAUSA_BAJA, e.Nombre AS NOMBRE_EXPLOTACION, e.NumExplotacion AS EXPLOTACION "
    "FROM T_FICHAS f LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
    "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = f.A_CausaBaja "
    "LEFT JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = f.A_Explotaciones "
    "WHERE f.A_FICHAS <> 1 AND f.A_Ganaderias %2 ? ORDER BY f.A_FICHAS");

Atributos ejemplar(const QVector<QVariant>& f, const Resenas& resenas, const TextosRegistro& caracteristicas,
                   bool genealogico) {
  const QString caract = caracteristicas.texto(f[0].toInt());
  // Any value other than M, NULL included, takes the female coat texts.
  const bool macho = f[2].toString() == QLatin1String("M");
  return {{"ID", clave(f[0])},
          {"COD", f[6].isNull() ? QString() : f[6].toString()},
          {"NOM", sinAcentosMayusculas(escapado(f[3]))},
          {"CROTAL", escapado(f[5])},
          {"NACIMIENTO", fecha(f[9])},
          {"IDPADRE", numero(f[7])},
          {"IDMADRE", numero(f[8])},
          {"PUNTUATEMP", escapado(f[10])},
          {"DESTINO", escapado(f[4])},
          {"EXPLOTACION", escapado(f[14])},
          {"PELO", resenas.texto(escapado(f[1]), macho)},
          {"FECHA_BAJA", fecha(f[11])},
          {"CAUSA_BAJA", escapado(f[12])},
          {"NOMBRE_EXPLOTACION", escapado(f[13])},
          {"CARACTERISTICAS", caract},
          {"GENEALOGICO", genealogico ? QStringLiteral("1") : QStringLiteral("0")}};
}

// The two batches of a scoring catalogue (familia "Lidia" or "Tienta"): its
// score values, then its scoring items, every row.
void catalogoPuntuaciones(db::Database& bd, Documento& d, const QString& familia, const QString& accionValores,
                          const QString& accionTipos, const QString& palabras, ui::Avance& avance) {
  const QString mayusculas = familia.toUpper();
  // For Lidia the elements are PUNTUACIONES_LIDIA and TIPOS_PUNTUACIONES_LIDIA. These arrays are
  // named variables because the rows only keep pointers to their characters; they must live until
  // both batches end.
  const QByteArray valores = "PUNTUACIONES_" + mayusculas.toLatin1(),
                   tipos = "TIPOS_PUNTUACIONES_" + mayusculas.toLatin1();
  // claveTipo names the attribute in both batches, so a score value can be matched to its scoring
  // item.
  const QByteArray id = "ID_PUNTUACIONES_" + mayusculas.toLatin1(), codigo = "CODPUNTUACION" + mayusculas.toLatin1(),
                   claveTipo = "ID_TIPOS_PUNTUACIONES_" + mayusculas.toLatin1();
  // The family goes into table and column names, which cannot be bound as values, so it must be a
  // fixed text from the code. Each %1 is replaced by it, as in T_PUNTUACIONES_Lidia.
  lote(bd.snapshot(QStringLiteral("SELECT A_Puntuaciones_%1, CodPuntuacion%1, Descripcion, Apartado, "
                                  "A_Tipos_Puntuaciones_%1 FROM T_PUNTUACIONES_%1 ORDER BY rowid")
                       .arg(familia)),
       accionValores, palabras, avance, [&](const QVector<QVariant>& f, int) {
         d.fila(valores.constData(), {{id.constData(), clave(f[0])},
                                      {codigo.constData(), escapado(f[1])},
                                      {"DESCRIPCION", escapado(f[2])},
                                      {"APARTADO", escapado(f[3])},
                                      {claveTipo.constData(), clave(f[4])}});
       });
  lote(bd.snapshot(QStringLiteral("SELECT A_Tipos_Puntuaciones_%1, Descripcion, Orden, PuntuaTemp, PuntuaTempDes, "
                                  "PuntuaExp FROM T_TIPOS_PUNTUACIONES_%1 ORDER BY rowid")
                       .arg(familia)),
       accionTipos, palabras, avance, [&](const QVector<QVariant>& f, int) {
         d.fila(tipos.constData(), {{claveTipo.constData(), clave(f[0])},
                                    {"DESCRIPCION", escapado(f[1])},
                                    {"ORDEN", numero(f[2])},
                                    {"PUNTUATEMP", escapado(f[3])},
                                    {"PUNTUATEMPDES", escapado(f[4])},
                                    {"PUNTUAEXP", numero(f[5])}});
       });
}

// Follows a column name in the WHERE of a query and brings that query's one placeholder, so the
// herd is bound exactly once.
const QString kDeLaGanaderia = QStringLiteral("IN (SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ?)");

}  // namespace

QList<DocumentoTableta> GeneraDocumentosTableta(db::Database& bd, qint32 idGanaderia, ui::Avance& avance) {
  QList<DocumentoTableta> docs;
  const Resenas resenas(bd);
  const TextosEjemplar textos(bd);
  // The expression refers to the alias f, so every query that includes it must join T_FICHAS under
  // that name.
  const QString codigo = cg::expresionSql(QStringLiteral("f"), cg::Variante::Compacto4);
  const QString animales = QStringLiteral("ENVIANDO DATOS DE EJEMPLARES");

  // 1 and 2: the own animals in one pass.
  {
    // Both are filled from one query, which keeps a single progress count: rows with an index
    // below kFilasPrimerDocumento go to the first and the rest to the second.
    Documento uno, dos;
    const db::Snapshot rs = bd.snapshot(kEjemplares.arg(codigo, QStringLiteral("=")), {idGanaderia});
    lote(
        rs, QStringLiteral("GENERANDO EJEMPLARES PARA SUBIR"), QStringLiteral(" ejemplares generados "), avance,
        [&](const QVector<QVariant>& f, int i) {
          (i < kFilasPrimerDocumento ? uno : dos).fila("EJEMPLAR", ejemplar(f, resenas, textos.caracteristicas, false));
        });
    docs << uno.cierra(animales, QStringLiteral("Primera parte"));
    // The second document is added from exactly kFilasPrimerDocumento animals on; at that number
    // it has no rows yet and goes out as an empty root.
    if (rs.recordCount() > kFilasPrimerDocumento - 1) docs << dos.cierra(animales, QStringLiteral("Primera parte"));
  }
  // 3: every other herd's animals.
  {
    Documento d;
    // The same query and columns as the own animals, with the operator reversed; the rows differ
    // in GENEALOGICO, which is 1 here.
    const db::Snapshot rs = bd.snapshot(kEjemplares.arg(codigo, QStringLiteral("<>")), {idGanaderia});
    lote(rs, QStringLiteral("GENERANDO EJEMPLARES GENEALOGICOS"), QStringLiteral(" ejemplares genealogicos generados "),
         avance, [&](const QVector<QVariant>& f, int) {
           d.fila("EJEMPLAR", ejemplar(f, resenas, textos.caracteristicas, true));
         });
    docs << d.cierra(animales, QStringLiteral("Segunda parte"));
  }
  // 4: the herd and its bullfights.
  {
    Documento d;
    const db::Snapshot g =
        bd.snapshot(QStringLiteral("SELECT Sigla, Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderia});
    // A herd that is not found only leaves out this element; the batches below still run.
    if (!g.vacio())
      d.fila("GANADERIA", {{"SIGLA_GANADERIA", escapado(g.filas()[0][0])}, {"NOM", escapado(g.filas()[0][1])}});
    lote(bd.snapshot(QStringLiteral("SELECT p.Nombre, l.FechaLidia, l.A_Lidias FROM T_LIDIAS l "
                                    "LEFT JOIN T_PLAZAS p ON p.A_Plazas = l.A_Plazas WHERE l.A_Ganaderias = ? "
                                    "ORDER BY l.A_Lidias"),
                     {idGanaderia}),
         QStringLiteral("GENERANDO LIDIAS"), QStringLiteral(" lidias generadas "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("LIDIA", {{"ID_LIDIA", clave(f[2])}, {"FECHA_LIDIA", fecha(f[1])}, {"PLAZA", escapado(f[0])}});
         });
    // Two columns are called Descripcion, the bullfighter's trophy in f[8] and the bull's in f[9];
    // reading by position keeps them apart. The left joins keep a bull whose bullfighter or
    // trophies are not recorded, with those attributes empty.
    lote(bd.snapshot(QStringLiteral("SELECT t.A_Fichas, r.Nombre, t.ObservacionesA, t.ObservacionesT, t.A_Lidias, "
                                    "t.PesoCanal, t.PesoVivo, t.PrecioEuros, tt.Descripcion, tb.Descripcion, "
                                    "t.Indultado, t.Retienta FROM T_TOROS_LIDIA t "
                                    "LEFT JOIN T_TOREROS r ON r.A_Toreros = t.A_Toreros "
                                    "LEFT JOIN T_TROFEOS_TOREROS tt ON tt.A_Trofeos_Torero = t.A_Trofeos_Torero "
                                    "LEFT JOIN T_TROFEOS_TORO tb ON tb.A_Trofeos_Toro = t.A_Trofeos_Toro "
                                    "WHERE t.A_Fichas ") +
                         kDeLaGanaderia + QStringLiteral(" ORDER BY t.rowid"),
                     {idGanaderia}),
         QStringLiteral("GENERANDO EJEMPLARES LIDIA"), QStringLiteral(" ejemplares de lidia generados "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("TOROS_LIDIA", {{"ID_EJEMPLAR_LIDIA", clave(f[0])},
                                  {"TORERO", escapado(f[1])},
                                  {"OBSERVACIONESA", escapado(f[2])},
                                  {"OBSERVACIONEST", escapado(f[3])},
                                  {"ID_LIDIA", clave(f[4])},
                                  {"PESO_CANAL", escapado(f[5])},
                                  {"PESO_VIVO", escapado(f[6])},
                                  {"PRECIO", escapado(f[7])},
                                  {"TROFEO_TORERO", escapado(f[8])},
                                  {"TROFEO_TORO", escapado(f[9])},
                                  {"INDULTADO", siNo(f[10])},
                                  {"COMENTARIOS_RETIENTA", escapado(f[11])},
                                  {"CALIFICACIONES_LIDIA", textos.lidia.texto(f[0].toInt())}});
         });
    // The comparison drops rows with -1 and also those with NULL, so each note sent names a score
    // value.
    lote(bd.snapshot(QStringLiteral("SELECT A_Fichas, A_Puntuaciones_Lidia FROM T_NOTAS_LIDIA WHERE "
                                    "A_Puntuaciones_Lidia <> -1 AND A_Fichas ") +
                         kDeLaGanaderia + QStringLiteral(" ORDER BY rowid"),
                     {idGanaderia}),
         QStringLiteral("GENERANDO NOTAS DE LIDIAS"), QStringLiteral(" notas de lidias generadas "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("NOTAS_LIDIA", {{"ID_EJEMPLAR_LIDIA", clave(f[0])}, {"ID_PUNTUACIONES_LIDIA", clave(f[1])}});
         });
    catalogoPuntuaciones(bd, d, QStringLiteral("Lidia"), QStringLiteral("GENERANDO PUNTUACIONES DE LIDIA"),
                         QStringLiteral("GENERANDO PUNTUACIONES DE LIDIA"),
                         QStringLiteral(" puntuaciones de lidias generadas "), avance);
    docs << d.cierra(QStringLiteral("ENVIANDO DATOS DE LIDIAS"), {});
  }
  // 5: the tientas.
  {
    Documento d;
    // arg() applies only to the literal before it, and the herd condition is appended afterwards.
    // The left join on T_FICHAS gives both the name and the alias f that the code expression
    // needs.
    lote(bd.snapshot(QStringLiteral("SELECT %1, f.Nombre, t.ObserTorero, t.ObserAnimal, t.A_Fichas, r.Nombre, "
                                    "t.Lugar, t.FechaTienta FROM T_TIENTAS t "
                                    "LEFT JOIN T_TOREROS r ON r.A_Toreros = t.A_Toreros "
                                    "LEFT JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas WHERE t.A_Fichas ")
                             .arg(codigo) +
                         kDeLaGanaderia + QStringLiteral(" ORDER BY t.A_Tientas"),
                     {idGanaderia}),
         QStringLiteral("GENERANDO TIENTAS"), QStringLiteral(" tientas generadas "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("TIENTAS", {{"CODIGO_TIENTA", f[0].isNull() ? QString() : f[0].toString()},
                              {"NOM_TIENTA", escapado(f[1])},
                              {"OBSERVACIONEST", escapado(f[2])},
                              {"OBSERVACIONESA", escapado(f[3])},
                              {"ID_EJEMPLAR_TIENTA", clave(f[4])},
                              {"TORERO", escapado(f[5])},
                              {"LUGAR_TIENTA", escapado(f[6])},
                              {"FECHA_TIENTA", fecha(f[7])},
                              {"CALIFICACIONES_TIENTA", textos.tienta.texto(f[4].toInt())}});
         });
    // Filtered like the bullfight notes: neither -1 nor NULL scores are sent.
    lote(bd.snapshot(QStringLiteral("SELECT A_Fichas, A_Puntuaciones_Tienta FROM T_NOTAS_TIENTA WHERE "
                                    "A_Puntuaciones_Tienta <> -1 AND A_Fichas ") +
                         kDeLaGanaderia + QStringLiteral(" ORDER BY rowid"),
                     {idGanaderia}),
         QStringLiteral("GENERANDO NOTAS DE TIENTAS"), QStringLiteral(" notas de tientas generadas "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("NOTAS_TIENTA", {{"ID_EJEMPLAR_TIENTA", clave(f[0])}, {"ID_PUNTUACIONES_TIENTA", clave(f[1])}});
         });
    catalogoPuntuaciones(bd, d, QStringLiteral("Tienta"), QStringLiteral("GENERANDO PUNTUACIONES DE TIENTAS"),
                         QStringLiteral("GENERANDO PUNTUACIONES DE TIENTA"),
                         QStringLiteral(" puntuaciones de tientas generadas "), avance);
    docs << d.cierra(QStringLiteral("ENVIANDO DATOS DE TIENTAS"), {});
  }
  // 6: the photo index, one photo per animal, its default one first.
  {
    Documento d;
    // The rows must carry the animal's key first and the file name second.
    lote(FotoDeCadaAnimal(bd, idGanaderia),
         QStringLiteral("GENERANDO INDICE DE FOTOS"), QStringLiteral(" indice de fotos subidas "), avance,
         [&](const QVector<QVariant>& f, int) {
           d.fila("FOTOS", {{"ID_EJEMPLAR_FOTO", clave(f[0])}, {"ARCHIVO", escapado(f[1])}});
         });
    docs << d.cierra(QStringLiteral("ENVIANDO DATOS DE FOTOS"), {});
  }
  // Five documents, or six when the own animals fill a second one; empty ones are included, so the
  // caller must not take a document's position as its kind.
  return docs;
}

}  // namespace sincro
