/*
 * Turns herd records into XML requests for the union's SOAP service and stores what comes back.
 * For the GL2, GL3 and GL4 documents, marks on the animal rows select what to send.
 * RellenaTrabajoHecho copies the marked animals into a work table, PreparaImpresionHecho cuts or
 * pads that table for the printed sheet, and DocumentoHecho builds the XML from it.
 * AnotaEnvioHecho reads the same work table to stamp the sending, so the table must not be
 * refilled between building and stamping. The herd-status exchange keeps the set of animal keys it
 * sent, filters the answer against it and replaces T_INCIDENCIAS, which the listing, marking and
 * search functions then serve.
 */
#include "herdbook/ServicioUnion.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Secretos.h"
#include "platform/Servicios.h"
#include "platform/Web.h"

namespace herdbook {

namespace {

db::Database& bd() { return core::bd(); }

// An invalid date gives an empty text, so a missing date travels as an empty attribute or element.
QString iso(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// Reads a field of the snapshot's current row by name, with null turned into an empty text so that
// it can go straight into an attribute.
QString campo(const db::Snapshot& rs, const char* nombre) {
  const QVariant v = rs.campo(QString::fromLatin1(nombre));
  return v.isNull() ? QString() : v.toString();
}

// The tables and fields of each kind of document done.
struct Tablas {
  const char* metodo;
  const char* documentos;  // T_GL2_REALIZADOS
  const char* clave;       // id_gl2_realizados
  const char* fecha;       // fechaGL2
  const char* ejemplares;  // T_EJEMPLARES_GL2
  const char* documento;   // id_gl2_realizado
  const char* fila;        // key of an animal row
  const char* trabajo;     // T_GL2
  const char* fechaFicha;  // FechaGL-2
  // True when the animal rows have a fechaEnvio column to stamp. GL2 has it false, so its sending
  // sets enviado without a day.
  bool fechaEnvio;
  // Number of lines that PreparaImpresionHecho pads the work table to: 44 for GL2 and GL3, 50 for
  // GL4.
  int lineas;
};

// The enum value is used directly as the array index, so the rows must stay in the order GL2, GL3,
// GL4, and a new kind needs its row at the matching place.
const Tablas& tablas(Hecho h) {
  static const Tablas t[] = {
      {"GL2", "T_GL2_REALIZADOS", "id_gl2_realizados", "fechaGL2", "T_EJEMPLARES_GL2", "id_gl2_realizado", "rowid",
       "T_GL2", "FechaGL-2", false, 44},
      {"GL3", "T_GL3_REALIZADOS", "id_gl3_realizados", "FechaGL3", "T_EJEMPLARES_GL3", "id_gl3_realizado", "rowid",
       "T_GL3", "FechaGL-3", true, 44},
      {"GL4", "T_GL4_REALIZADOS", "id_gl4_realizados", "FechaGL4", "T_EJEMPLARES_GL4", "id_gl4_realizado",
       "id_ejemplar_gl4", "T_GL4", "FechaGL-4", true, 50},
  };
  return t[static_cast<int>(h)];
}

// Fills a statement template with the table and field names of one kind; for GL3, "{ej}" becomes
// T_EJEMPLARES_GL3. The closing brace is part of each placeholder, so {doc} does not hit {docs}
// and {fecha} does not hit {fechaFicha}. Only names go in this way; values are bound through the ?
// marks, which the replacement leaves alone.
QString sql(const char* plantilla, const Tablas& t) {
  QString s = QString::fromLatin1(plantilla);
  s.replace(QLatin1String("{docs}"), QLatin1String(t.documentos))
      .replace(QLatin1String("{clave}"), QLatin1String(t.clave))
      .replace(QLatin1String("{fecha}"), QLatin1String(t.fecha))
      .replace(QLatin1String("{ej}"), QLatin1String(t.ejemplares))
      .replace(QLatin1String("{doc}"), QLatin1String(t.documento))
      .replace(QLatin1String("{fila}"), QLatin1String(t.fila))
      .replace(QLatin1String("{trabajo}"), QLatin1String(t.trabajo))
      .replace(QLatin1String("{fechaFicha}"), QLatin1String(t.fechaFicha));
  return s;
}

// Sort key of an animal row: sex, then the last four characters of the
// identification number (none first).
const char* const kOrdenSexoCrotal = "f.Sexo, ifnull(substr(f.NumeroIdentificacion, -4), '')";

}  // namespace

// Client -----------------------------------------------------------------------

std::optional<soap::Servicio> ServicioGremia() {
  // The settings are read again on each call, so a change to them takes effect at the next
  // request. Host and namespace are tested after trimming, so a value of blanks counts as missing.
  const servicios::Ajustes a = servicios::lee(bd());
  if (a.gremioHost.trimmed().isEmpty() || a.gremioEspacio.trimmed().isEmpty()) return std::nullopt;
  soap::Servicio s;
  s.direccion = servicios::direccionGremio(a);
  s.espacio = a.gremioEspacio.trimmed();
  s.segundosConexion = 15;
  s.segundosTotal = 120;
  // Checked on the finished address rather than on the settings, so whatever the address was built
  // from, a service that is not https is not handed out.
  if (!s.direccion.isValid() || s.direccion.scheme() != QLatin1String("https")) return std::nullopt;
  return s;
}

QString DocumentoDS(const QVector<FilaDS>& filas, bool declaracion) {
  QString cuerpo;
  QXmlStreamWriter w(&cuerpo);
  w.writeStartElement(QStringLiteral("DS"));
  for (const FilaDS& fila : filas) {
    // The writer leaves this tag open so that the attributes written next belong to it; the
    // following element, or the empty text after the loop, closes it.
    w.writeEmptyElement(QStringLiteral("DT"));
    for (const auto& [nombre, valor] : fila) w.writeAttribute(nombre, soap::textoXml(valor));
  }
  // Closes the last open tag, so that an empty document is <DS></DS>.
  w.writeCharacters(QString());
  w.writeEndElement();
  // The declaration is put in front as plain text because the writer is used only for the DS
  // element.
  QString ds = (declaracion ? QStringLiteral("<?xml version=\"1.0\"?>") : QString()) + cuerpo;
  // The service takes its values with their apostrophes doubled.
  ds.replace(QLatin1Char('\''), QLatin1String("''"));
  // Doubling runs over the finished text, after the XML escaping, so a value such as D'Or arrives
  // as D''Or. The markup itself is unaffected, as the writer and the declaration quote with double
  // quotes.
  return ds;
}

QString LeeResultadoSOAP(const QByteArray& respuesta, const QString& espacio, const QString& metodo) {
  // An accepted answer is passed on as it came, even when empty; the fixed "Error" text is the
  // sole sign of failure, so callers must compare with kResultadoError.
  const soap::Resultado r = soap::leeRespuesta(respuesta, espacio, metodo);
  return r.ok ? r.texto : kResultadoError;
}

QString EnviaPeticionSOAP(const soap::Servicio& s, const QString& metodo, const soap::Elementos& elementos,
                          const web::Seguir& seguir) {
  // A Servicio can also be filled in without ServicioGremia, so the https rule is applied again
  // here, before the login is put on the wire.
  if (s.direccion.scheme() != QLatin1String("https") || s.espacio.isEmpty()) return kResultadoError;
  // The body carries the password: never traced.
  const soap::Resultado r = soap::llama(s, metodo, elementos, seguir, false);
  return r.ok ? r.texto : kResultadoError;
}

bool DireccionAbrible(const QString& resultado, const soap::Servicio& s) {
  // The result is free text from the service. Strict parsing turns a malformed address into an
  // invalid QUrl instead of letting Qt repair it into something else.
  const QUrl u(resultado.trimmed(), QUrl::StrictMode);
  return web::direccionDeServicio(u, s.direccion.host());
}

// Login ------------------------------------------------------------------------

ComprobacionClave CompruebaClaveWeb(const QString& usuario, const QString& clave) {
  // The tests run in order and the first that fails sets the message, so a user name of the wrong
  // length is reported before a missing password. The password is tested only for being present;
  // whether it is the right one is not decided here.
  ComprobacionClave c;
  if (usuario.isEmpty()) {
    c.mensaje = QStringLiteral("Debe indicar el nombre de usuario de entrada a la web del libro");
  } else if (usuario.size() != 3) {
    // The length must be exactly 3, the form in which the name is then looked up as a herd SIGLA.
    c.mensaje = QStringLiteral("Debe indicar el nombre de usuario con 3 carácteres");
    c.vaciaNombre = true;
  } else if (clave.isEmpty()) {
    c.mensaje = QStringLiteral("Debe indicar la clave de entrada a la web del libro");
    c.focoEnClave = true;
  } else if (bd().scalar(QStringLiteral("SELECT count(*) FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' "
                                        "AND upper(SIGLA) = upper(?)"),
                         {usuario})
                 .toInt() == 0) {
    // The lookup takes herds of type 'U' and ignores case, so "abc" matches the SIGLA "ABC". With
    // no match both boxes are emptied.
    c.mensaje = QStringLiteral("La clave de usuario no coincide con ninguna ganadería del programa");
    c.vaciaNombre = c.vaciaClave = true;
  }
  return c;
}

void GuardaClaveWeb(qint32 idGanaderia, const QString& usuario, const QString& clave) {
  // Protection comes first: if it throws, the stored login has not been touched.
  const QString protegida = secretos::almacen().protege(clave);
  // A herd may have several rows in T_CLAVES. Taking the lowest rowid, as LeeClaveWeb does, makes
  // writing and reading meet on the same row; the two orderings must change together.
  const QVariant fila = bd().scalar(
      QStringLiteral("SELECT rowid FROM T_CLAVES WHERE a_ganaderia = ? ORDER BY rowid LIMIT 1"), {idGanaderia});
  if (fila.isNull())
    bd().execute(QStringLiteral("INSERT INTO T_CLAVES (a_ganaderia, usuario, pass) VALUES (?, ?, ?)"),
                 {idGanaderia, usuario, protegida});
  else
    bd().execute(QStringLiteral("UPDATE T_CLAVES SET usuario = ?, pass = ? WHERE rowid = ?"),
                 {usuario, protegida, fila});
}

QPair<QString, QString> LeeClaveWeb(qint32 idGanaderia) {
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT usuario, pass FROM T_CLAVES WHERE a_ganaderia = ? ORDER BY rowid LIMIT 1"),
      {idGanaderia});
  // A herd without a stored login gives a pair of empty texts, and the secret store is not asked.
  if (rs.vacio()) return {};
  return {core::LeeCampo(rs, QStringLiteral("usuario")),
          secretos::almacen().descubre(core::LeeCampo(rs, QStringLiteral("pass")))};
}

// Documents done -------------------------------------------------------------------

db::Snapshot DocumentosHechos(Hecho h) {
  const Tablas& t = tablas(h);
  // GL2 headers describe a farm and a month, the other two an owner and a herd, so the columns of
  // the result depend on the kind. The date and key fields are common and come from the name
  // table.
  const char* campos = h == Hecho::GL2 ? "Finca, Mes, agno, ProvinciaFinca, MunicipioFinca, Sitio"
                                        : "Ganadero, Propietario, Ciudad, Ganaderia, Sigla";
  // The key is selected twice, as `id` for code that handles the three kinds alike and under its
  // own name. It also breaks ties between documents of the same date, the highest key first.
  return bd().snapshot(sql("SELECT {clave} AS id, {clave}, {fecha} AS fecha, ", t) + QLatin1String(campos) +
                           sql(", a_ganaderia FROM {docs} WHERE a_ganaderia = ? ORDER BY {fecha} DESC, {clave} DESC",
                               t),
                       {g::idGanaderia});
}

// The animals are joined with LEFT JOIN, so a row without an animal, or whose animal record is
// gone, still appears with empty fields. `fila` must stay the first column, because MarcaBloqueGL4
// reads it by position.
db::Snapshot EjemplaresHecho(Hecho h, qint64 idDocumento) {
  const Tablas& t = tablas(h);
  QString s;
  if (h == Hecho::GL2) {
    // GL2 shows the mother as one text made of herd letters, year figure, sex, number and name,
    // and sorts by the whole identification number. The rowid settles ties, so the order is stable
    // between calls.
    s = sql("SELECT e.{fila} AS fila, e.marca, e.impreso, e.enviado, e.a_fichas, f.Sexo, f.FechaNacimiento, "
            "f.Nombre, f.NumeroIdentificacion, ifnull(m.Sigla, '') || guarismo(m.FechaNacimiento, 3) || "
            "ifnull(m.Sexo, '') || ifnull(m.Numero, '') || ' ' || ifnull(m.Nombre, '') AS DatosMadre "
            "FROM {ej} e LEFT JOIN T_FICHAS f ON f.A_Fichas = e.a_fichas "
            "LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre WHERE e.{doc} = ? "
            "ORDER BY ifnull(f.NumeroIdentificacion, ''), e.rowid",
            t);
  } else {
    s = sql("SELECT e.{fila} AS fila, e.marca, e.impreso, e.enviado, e.fechaEnvio, e.a_fichas, f.Sexo, "
            "guarismo(f.FechaNacimiento, 3) AS guarismo, f.Nombre, formato(f.Numero, '000') AS numero, "
            "f.FechaNacimiento, f.Resena, f.NumeroIdentificacion, f.Sigla, "
            "substr(f.NumeroIdentificacion, -4) AS CROTAL, f.FechaBaja AS FECHABAJA, "
            "c.Descripcion AS CAUSABAJA "
            "FROM {ej} e LEFT JOIN T_FICHAS f ON f.A_Fichas = e.a_fichas "
            "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = f.A_CausaBaja WHERE e.{doc} = ? ORDER BY ",
            t) +
        QLatin1String(kOrdenSexoCrotal) + QStringLiteral(", e.rowid");
  }
  return bd().snapshot(s, {idDocumento});
}

// The condition limits the writing to rows that carry a mark; rows with a null mark are left as
// they are and count as unmarked.
void DesmarcaHechos(Hecho h) { bd().execute(sql("UPDATE {ej} SET marca = 0 WHERE marca <> 0", tablas(h))); }

void MarcaDocumentoHecho(Hecho h, qint64 idDocumento, bool marca) {
  // Rows without an animal are left out, so a blank line of the document does not become marked
  // and does not add to CuentaMarcadosHechos.
  bd().execute(sql("UPDATE {ej} SET marca = ? WHERE {doc} = ? AND a_fichas IS NOT NULL", tablas(h)),
               {marca ? 1 : 0, idDocumento});
}

bool InvierteMarcaHecho(Hecho h, qint64 fila) {
  const Tablas& t = tablas(h);
  // A null mark falls into the ELSE branch and becomes 1, so an untouched row is marked by the
  // first click. The new value is read back from the table; a row that does not exist gives false.
  bd().execute(sql("UPDATE {ej} SET marca = CASE WHEN marca <> 0 THEN 0 ELSE 1 END WHERE {fila} = ?", t), {fila});
  return bd().scalar(sql("SELECT marca FROM {ej} WHERE {fila} = ?", t), {fila}).toInt() != 0;
}

void PonMarcaHecho(Hecho h, qint64 fila, bool marca) {
  bd().execute(sql("UPDATE {ej} SET marca = ? WHERE {fila} = ?", tablas(h)), {marca ? 1 : 0, fila});
}

int CuentaMarcadosHechos(Hecho h) {
  return bd().scalar(sql("SELECT count(*) FROM {ej} WHERE marca <> 0", tablas(h))).toInt();
}

SexosMarcados SexosMarcadosGL4() {
  // A sum over no rows is null in SQL, which toInt turns into 0, so with nothing marked both
  // counts are 0. An animal whose sex is neither M nor H counts in neither.
  const db::Snapshot rs = bd().snapshot(QStringLiteral(
      "SELECT sum(CASE WHEN f.Sexo = 'M' THEN 1 ELSE 0 END) AS m, sum(CASE WHEN f.Sexo = 'H' THEN 1 ELSE 0 END) AS h "
      "FROM T_EJEMPLARES_GL4 e JOIN T_FICHAS f ON f.A_Fichas = e.a_fichas WHERE e.marca <> 0"));
  return {rs.campo(0).toInt(), rs.campo(1).toInt()};
}

// Blocks are counted from 0 over the rows that have an animal, so blank rows take no place. With
// 120 animals, block 0 marks positions 0 to 49, block 1 marks 50 to 99 and block 2 marks 100 to
// 119 and returns 20; block 3 returns 0. The block must not be negative, since it gives the
// starting index.
int MarcaBloqueGL4(qint64 idDocumento, int bloque) {
  const db::Snapshot rs = EjemplaresHecho(Hecho::GL4, idDocumento);
  QVector<qint64> filas;
  for (const auto& f : rs.filas())
    if (!f[rs.columnas().indice(QStringLiteral("a_fichas"))].isNull()) filas << f[0].toLongLong();
  int hechas = 0;
  bd().transaccion([&] {
    // Block 0 keeps the existing marks, so it can be added to a selection made in other documents.
    // A later block clears the marks of the whole kind first, including those of the block before
    // it, even when it has no animals itself.
    if (bloque > 0) DesmarcaHechos(Hecho::GL4);
    for (qsizetype i = qsizetype(bloque) * 50; i < filas.size() && hechas < 50; ++i, ++hechas)
      PonMarcaHecho(Hecho::GL4, filas[i], true);
  });
  return hechas;
}

// Emptying and filling share one transaction, so a failed fill brings the former contents back.
// The insertion order matters: DocumentoHecho reads the work table by rowid, and so sends the
// animals in the order given here.
int RellenaTrabajoHecho(Hecho h) {
  const Tablas& t = tablas(h);
  int n = 0;
  bd().transaccion([&] {
    bd().execute(sql("DELETE FROM {trabajo}", t));
    if (h == Hecho::GL4) {
      // An animal marked in several GL4 documents is taken once, from its row with the lowest key,
      // which also decides the cause. An empty cause becomes 'SIN DETERMINAR'. The union's cause
      // is kept when filled in; otherwise it is '2' for exactly 'Sacrificio' and null for the
      // rest. COLLATE BINARY makes that comparison case-sensitive, so 'SACRIFICIO' gives null.
      n = bd().execute(QStringLiteral(
                           "INSERT INTO T_GL4 (Marca, A_Fichas, Sexo, Numero, Nombre, FNacimiento, Causa, causaUnion) "
                           "SELECT 1, e.a_fichas, f.Sexo, f.Numero, f.Nombre, f.FechaNacimiento, "
                           "CASE WHEN ifnull(e.causa, '') = '' THEN 'SIN DETERMINAR' ELSE e.causa END, "
                           "CASE WHEN ifnull(e.causaUnion, '') <> '' THEN e.causaUnion "
                           "WHEN e.causa = 'Sacrificio' COLLATE BINARY THEN '2' END "
                           "FROM T_EJEMPLARES_GL4 e LEFT JOIN T_FICHAS f ON f.A_Fichas = e.a_fichas "
                           "WHERE e.id_ejemplar_gl4 IN (SELECT min(id_ejemplar_gl4) FROM T_EJEMPLARES_GL4 "
                           "WHERE marca <> 0 AND a_fichas IS NOT NULL GROUP BY a_fichas) ORDER BY ") +
                       QLatin1String(kOrdenSexoCrotal));
    } else {
      // An animal marked in two documents goes in once.
      n = bd().execute(sql("INSERT INTO {trabajo} (marca, a_fichas) SELECT DISTINCT 1, a_fichas FROM {ej} "
                           "WHERE marca <> 0 AND a_fichas IS NOT NULL ORDER BY a_fichas",
                           t));
    }
  });
  return n;
}

// Expects the table as RellenaTrabajoHecho left it. With 40 GL2 animals, 4 blank lines are added
// and the result is false; with 47, the last 3 by A_Fichas are unmarked and it is true. The blank
// lines are marked too, so a second call counts a full sheet and adds none.
bool PreparaImpresionHecho(Hecho h) {
  const Tablas& t = tablas(h);
  bool recortado = false;
  bd().transaccion([&] {
    int n = bd().scalar(sql("SELECT count(*) FROM {trabajo} WHERE marca <> 0", t)).toInt();
    if (n > t.lineas && h == Hecho::GL2) {
      // In SQLite, LIMIT -1 means no limit, so with the offset the subquery gives the marked rows
      // beyond the first 44. They stay in the table with the mark at 0, and DocumentoHecho passes
      // over them.
      bd().execute(QStringLiteral("UPDATE T_GL2 SET Marca = 0 WHERE rowid IN (SELECT rowid FROM T_GL2 "
                                  "WHERE Marca <> 0 ORDER BY A_Fichas LIMIT -1 OFFSET ?)"),
                   {t.lineas});
      recortado = true;
    } else if (n > t.lineas && h == Hecho::GL4) {
      // The sheet takes the first animals in its own order (sex, ear tag);
      // the rest leave the work table, so neither the sheet nor the stamp
      // sees them.
      bd().execute(QStringLiteral("DELETE FROM T_GL4 WHERE rowid IN (SELECT w.rowid FROM T_GL4 w "
                                  "LEFT JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas WHERE w.Marca <> 0 ORDER BY "
                                  "CASE WHEN ifnull(f.Sexo, '') <> '' THEN 0 ELSE 1 END, f.Sexo, "
                                  "substr(ifnull(f.NumeroIdentificacion, ''), -4), w.rowid LIMIT -1 OFFSET ?)"),
                   {t.lineas});
      recortado = true;
    }
    n = std::min(n, t.lineas);
    // A blank line is marked but has no animal. The GL3 statement names just the mark, leaving
    // a_fichas to its column default; DocumentoHecho passes over both null and 0 there.
    const QString blanca = h == Hecho::GL3 ? QStringLiteral("INSERT INTO T_GL3 (marca) VALUES (1)")
                                           : sql("INSERT INTO {trabajo} (Marca, A_Fichas) VALUES (1, NULL)", t);
    for (int i = n; i < t.lineas; ++i) bd().execute(blanca);
  });
  return recortado;
}

bool HayPelosGremia() {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM T_RESENAS WHERE codGREMIA IS NOT NULL")).toInt() > 0;
}

// Reads the work table, not the marks of the documents, so RellenaTrabajoHecho must have run. It
// can run before or after the padding, as the blank lines are left out: for GL2 by the inner join
// to T_FICHAS, for the others by the test on A_Fichas.
std::optional<QString> DocumentoHecho(Hecho h) {
  QVector<FilaDS> filas;
  if (h == Hecho::GL2) {
    const db::Snapshot rs = bd().snapshot(QStringLiteral(
        "SELECT f.Sexo, f.NumeroIdentificacion, f.FechaNacimiento, f.Resena, m.Sigla AS ms, "
        "guarismo(m.FechaNacimiento, 3) AS mg, m.Numero AS mn, p.Sigla AS ps, guarismo(p.FechaNacimiento, 3) AS pg, "
        "p.Numero AS pn FROM T_GL2 t JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas "
        "LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre "
        "WHERE t.Marca <> 0 ORDER BY t.rowid"));
    for (const auto& f : rs.filas()) {
      // Wraps a single row in a snapshot of its own, with the same columns, so that `campo` can
      // read it by name.
      db::Snapshot uno(rs.columnas(), {f}, {});
      // The coat codes come as one comma-separated text and the request has exactly three places.
      // "A, B" becomes "A", "B" and an empty one; a fourth code or later is not sent.
      QStringList pelos = core::DameCodigosGremiaResenas(campo(uno, "Resena")).split(QLatin1Char(','));
      for (QString& p : pelos) p = p.trimmed();
      while (pelos.size() < 3) pelos << QString();
      filas << FilaDS{{"sigla_madre", campo(uno, "ms")},
                      {"gmo_madre", campo(uno, "mg")},
                      {"num_madre", cg::numero000(campo(uno, "mn"))},
                      {"sigla_padre", campo(uno, "ps")},
                      {"gmo_padre", campo(uno, "pg")},
                      {"num_padre", cg::numero000(campo(uno, "pn"))},
                      {"sexo", campo(uno, "Sexo")},
                      {"pelo1", pelos[0]},
                      {"pelo2", pelos[1]},
                      {"pelo3", pelos[2]},
                      {"crotal", campo(uno, "NumeroIdentificacion")},
                      {"fecha_nto", iso(db::aFecha(uno.campo(QStringLiteral("FechaNacimiento"))))}};
    }
  } else {
    const bool gl4 = h == Hecho::GL4;
    // Only T_GL4 is read for a causaUnion; GL3 selects a null under the same alias, so the two
    // share the rest of the statement. The LEFT JOIN keeps an animal whose record is missing, and
    // it goes out with empty attributes.
    const db::Snapshot rs = bd().snapshot(
        sql("SELECT f.Sigla, f.Sexo, f.Numero, f.Nombre, f.NumeroIdentificacion, guarismo(f.FechaNacimiento, 3) AS gu, ",
            tablas(h)) +
        (gl4 ? QStringLiteral("t.causaUnion AS cb ") : QStringLiteral("NULL AS cb ")) +
        sql("FROM {trabajo} t LEFT JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas "
            "WHERE t.marca <> 0 AND t.A_Fichas IS NOT NULL AND t.A_Fichas <> 0 ORDER BY t.rowid",
            tablas(h)));
    for (const auto& f : rs.filas()) {
      db::Snapshot uno(rs.columnas(), {f}, {});
      const QString nu = cg::numero000(campo(uno, "Numero"));
      // The attribute sets differ: GL4 identifies the animal with its cause and identification
      // number, GL3 with its name.
      if (gl4)
        filas << FilaDS{{"SI", campo(uno, "Sigla")}, {"CB", campo(uno, "cb")},   {"GU", campo(uno, "gu")},
                        {"SE", campo(uno, "Sexo")},  {"NU", nu},                 {"ID", campo(uno, "NumeroIdentificacion")}};
      else
        filas << FilaDS{{"SI", campo(uno, "Sigla")}, {"GU", campo(uno, "gu")}, {"SE", campo(uno, "Sexo")},
                        {"NU", nu},                  {"NO", campo(uno, "Nombre")}};
    }
  }
  // Gives no document rather than an empty DS, so the caller can tell that there is nothing to
  // send.
  if (filas.isEmpty()) return std::nullopt;
  return DocumentoDS(filas, h == Hecho::GL2);
}

soap::Elementos ElementosHecho(Hecho h, const QString& usuario, const QString& clave, const QString& ds,
                               const QDate& hoy) {
  // The order and names of the elements differ by kind: GL2 has its date before the XML and an
  // empty Finca, while GL3 and GL4 put the date last under a name of their own. The date is the
  // day of sending, not that of the document.
  switch (h) {
    case Hecho::GL2:
      return {{"Usuario", usuario}, {"Clave", clave}, {"Fecha", iso(hoy)}, {"Finca", QString()}, {"XML", ds}};
    case Hecho::GL3: return {{"Usuario", usuario}, {"Clave", clave}, {"XML", ds}, {"FechaGL3", iso(hoy)}};
    case Hecho::GL4: return {{"Usuario", usuario}, {"Clave", clave}, {"XML", ds}, {"FechaGL4", iso(hoy)}};
  }
  return {};
}

// Two dates are in play. For a GL3 document dated the 3rd and sent on the 10th, the rows get the
// 10th in fechaEnvio and the animals get the 3rd in their record. Call it only after the union has
// accepted the sending and while the work table still holds those animals.
void AnotaEnvioHecho(Hecho h, qint64 idDocumento, const QDate& hoy) {
  const Tablas& t = tablas(h);
  const QDate fecha = db::aFecha(bd().scalar(sql("SELECT {fecha} FROM {docs} WHERE {clave} = ?", t), {idDocumento}));
  bd().transaccion([&] {
    // Presence in the work table decides which rows are stamped, across the documents of the kind.
    // The blank lines have a null animal, which equals nothing, so they stamp no row.
    const QString enviados = sql("EXISTS (SELECT 1 FROM {trabajo} w WHERE w.A_Fichas = {ej}.a_fichas)", t);
    if (t.fechaEnvio)
      bd().execute(sql("UPDATE {ej} SET enviado = 1, fechaEnvio = ? WHERE ", t) + enviados, {iso(hoy)});
    else
      bd().execute(sql("UPDATE {ej} SET enviado = 1 WHERE ", t) + enviados);
    bd().execute(sql("UPDATE {ej} SET marca = 0 WHERE marca <> 0", t));
    // The field names contain a hyphen, as in FechaGL-2; without the double quotes SQL would read
    // a subtraction. A document without a valid date writes null. Animals taken from other
    // documents also receive the date of idDocumento.
    bd().execute(sql("UPDATE T_FICHAS SET \"{fechaFicha}\" = ? WHERE A_Fichas IN "
                     "(SELECT A_Fichas FROM {trabajo} WHERE A_Fichas IS NOT NULL)",
                     t),
                 {fecha.isValid() ? QVariant(iso(fecha)) : db::nulo()});
  });
}

void BajaHecho(Hecho h, qint64 idDocumento) {
  const Tablas& t = tablas(h);
  bd().transaccion([&] {
    // The animals are found through the document's rows, so their date must be emptied before
    // those rows are deleted. The header goes last.
    bd().execute(sql("UPDATE T_FICHAS SET \"{fechaFicha}\" = NULL WHERE A_Fichas IN "
                     "(SELECT a_fichas FROM {ej} WHERE {doc} = ?)",
                     t),
                 {idDocumento});
    bd().execute(sql("DELETE FROM {ej} WHERE {doc} = ?", t), {idDocumento});
    bd().execute(sql("DELETE FROM {docs} WHERE {clave} = ?", t), {idDocumento});
  });
}

// Herd status ----------------------------------------------------------------------

DocumentoEstado DocumentoEstadoGanaderia(qint32 idGanaderia, const QDate& hoy) {
  // Takes animals of the herd that have a birth date and no CausaBaja, leaving out key 1, below
  // 1825 days of age for males and 5475 for the rest: a male of 1824 days goes in, one of 1825
  // does not. They must also lack a number, be male, be a female with one of the two destinations,
  // or have offspring. Offspring are counted as father for males and as mother otherwise, so a
  // numbered female of another destination needs at least one.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral(
          "SELECT f.A_Fichas, f.Sigla, f.FechaNacimiento, f.Sexo, f.Numero, f.Nombre, g.SIGLA AS CODPROP, "
          "f.NumeroIdentificacion, f.CausaBaja, d.Descripcion AS DESTINO, "
          "p.A_Fichas AS pk, p.Sigla AS ps, p.FechaNacimiento AS pf, p.Sexo AS px, p.Numero AS pn, "
          "m.A_Fichas AS mk, m.Sigla AS ms, m.FechaNacimiento AS mf, m.Sexo AS mx, m.Numero AS mn, "
          "CASE WHEN f.Sexo = 'M' THEN ifnull(hp.n, 0) ELSE ifnull(hm.n, 0) END AS NUMHIJOS "
          "FROM T_FICHAS f LEFT JOIN T_GANADERIAS g ON g.A_Ganaderias = f.A_Ganaderias "
          "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
          "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
          "LEFT JOIN (SELECT A_Madre AS k, count(*) AS n FROM T_FICHAS WHERE A_Madre IS NOT NULL GROUP BY A_Madre) hm "
          "ON hm.k = f.A_Fichas "
          "LEFT JOIN (SELECT A_Padre AS k, count(*) AS n FROM T_FICHAS WHERE A_Padre IS NOT NULL GROUP BY A_Padre) hp "
          "ON hp.k = f.A_Fichas "
          "WHERE f.CausaBaja IS NULL AND f.A_Fichas <> 1 AND f.A_Ganaderias = ? AND f.FechaNacimiento IS NOT NULL "
          "AND julianday(?) - julianday(date(f.FechaNacimiento)) < CASE WHEN f.Sexo = 'M' THEN 1825 ELSE 5475 END "
          "AND (ifnull(f.Numero, '') = '' OR f.Sexo = 'M' "
          "OR (f.Sexo = 'H' AND upper(d.Descripcion) IN ('GANADERIA', 'VACA MADRE')) "
          "OR (CASE WHEN f.Sexo = 'M' THEN ifnull(hp.n, 0) ELSE ifnull(hm.n, 0) END) > 0) "
          "ORDER BY f.A_Fichas"),
      {idGanaderia, iso(hoy)});
  DocumentoEstado r;
  QVector<FilaDS> filas;
  filas.reserve(rs.recordCount());
  const db::Columnas& c = rs.columnas();
  auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
  // Builds the genealogical code from five columns given by alias, which lets the animal, its
  // father and its mother share it. A null key means the LEFT JOIN found no such parent, and the
  // code is then empty.
  const auto codigo = [&](const QVector<QVariant>& f, const char* k, const char* s, const char* fe, const char* x,
                          const char* n) {
    if (f[c.indice(QString::fromLatin1(k))].isNull()) return QString();
    return cg::codigo(texto(f[c.indice(QString::fromLatin1(s))]), db::aFecha(f[c.indice(QString::fromLatin1(fe))]),
                      texto(f[c.indice(QString::fromLatin1(x))]), texto(f[c.indice(QString::fromLatin1(n))]),
                      cg::Variante::Compacto4);
  };
  // Column positions are looked up once here instead of for each row of the loop.
  const int iId = c.indice(QStringLiteral("A_Fichas")), iSigla = c.indice(QStringLiteral("Sigla")),
            iNac = c.indice(QStringLiteral("FechaNacimiento")), iSexo = c.indice(QStringLiteral("Sexo")),
            iNum = c.indice(QStringLiteral("Numero")), iNom = c.indice(QStringLiteral("Nombre")),
            iProp = c.indice(QStringLiteral("CODPROP")), iCrotal = c.indice(QStringLiteral("NumeroIdentificacion")),
            iCausa = c.indice(QStringLiteral("CausaBaja")), iDest = c.indice(QStringLiteral("DESTINO")),
            iHijos = c.indice(QStringLiteral("NUMHIJOS"));
  for (const auto& f : rs.filas()) {
    const qint64 id = f[iId].toLongLong();
    // Remembered so that LeeRespuestaEstado can accept incidences for these animals alone.
    r.enviados.insert(id);
    filas << FilaDS{{"ID", QString::number(id)},
                    {"COD", codigo(f, "A_Fichas", "Sigla", "FechaNacimiento", "Sexo", "Numero")},
                    {"NOM", texto(f[iNom])},
                    {"CODPROP", texto(f[iProp])},
                    {"CODCRI", texto(f[iSigla])},
                    {"SEXO", texto(f[iSexo])},
                    {"NUMHIJOS", QString::number(f[iHijos].toLongLong())},
                    {"CROTAL", texto(f[iCrotal])},
                    {"CODPADRE", codigo(f, "pk", "ps", "pf", "px", "pn")},
                    {"CODMADRE", codigo(f, "mk", "ms", "mf", "mx", "mn")},
                    {"NACIMIENTO", iso(db::aFecha(f[iNac]))},
                    {"DESTINO", texto(f[iDest])},
                    {"NUMERO", texto(f[iNum])},
                    {"ESTADO", f[iCausa].isNull() ? QStringLiteral("V") : QStringLiteral("M")}};
  }
  r.ds = DocumentoDS(filas, true);
  return r;
}

soap::Elementos ElementosEstado(const QString& usuario, const QString& clave, const QString& ds) {
  return {{"Usuario", usuario}, {"Clave", clave}, {"XML", ds}};
}

// Expects lines of the form key¬text. From "1234¬Sin crotal" it takes the pair (1234, "Sin
// crotal") if 1234 was sent. Lines with fewer than two fields or a key that is not a number are
// skipped, and fields after the second are ignored.
RespuestaEstado LeeRespuestaEstado(const QString& resultado, const QSet<qint64>& enviados) {
  RespuestaEstado r;
  const QChar separador(0x00AC);
  for (QString linea : resultado.split(QLatin1Char('\n'))) {
    // Splitting on the line feed leaves the carriage return of a CR LF ending, which would
    // otherwise end up in the incidence text.
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    const QStringList campos = linea.split(separador);
    if (campos.size() < 2) continue;
    bool ok = false;
    const qint64 id = campos[0].trimmed().toLongLong(&ok);
    if (!ok) continue;
    // Key 0 marks an error line. It voids the whole answer: incidences already gathered are
    // dropped and the following lines are not read.
    if (id == 0) {
      r.error = true;
      r.textoError = campos[1];
      r.incidencias.clear();
      return r;
    }
    if (enviados.contains(id)) r.incidencias.append({id, campos[1]});
  }
  return r;
}

// The table is emptied whatever herd its rows belong to, so it holds the result of the last query
// alone, and an empty list simply clears it. If an insertion fails, the transaction brings the
// former rows back.
void GuardaIncidencias(const QVector<QPair<qint64, QString>>& incidencias, const QDate& fecha) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_INCIDENCIAS"));
    db::Preparada alta(bd(), QStringLiteral("INSERT INTO T_INCIDENCIAS (a_fichas, incidencia, fecha) VALUES (?, ?, ?)"));
    for (const auto& [id, texto] : incidencias) alta.ejecuta({id, texto, iso(fecha)});
  });
}

// Counts the whole table, while ListaIncidencias shows the current herd, so a true result does not
// promise a non-empty list.
bool HayIncidencias() { return bd().scalar(QStringLiteral("SELECT count(*) FROM T_INCIDENCIAS")).toInt() > 0; }

// Incidences ------------------------------------------------------------------------

db::Snapshot ListaIncidencias(OrdenIncidencias orden, bool soloMarcados) {
  // The inner join drops incidences whose animal no longer has a record. An animal with two
  // incidences gives two rows. The search functions look up the aliases NOMBRE, SEXO and NUMERO,
  // so these must be kept.
  QString s = QStringLiteral(
      "SELECT f.NumeroIdentificacion, f.Nombre AS NOMBRE, f.Sexo AS SEXO, f.Numero AS NUMERO, i.a_fichas, i.fecha, "
      "f.selgen, i.incidencia, f.Nombre AS nombreEjemplar, cg(f.Sigla, f.FechaNacimiento, f.Sexo, f.Numero) AS CodGen, "
      "CASE WHEN p.A_Fichas IS NULL THEN '' ELSE cg(p.Sigla, p.FechaNacimiento, p.Sexo, p.Numero) END AS CODGENP, "
      "CASE WHEN m.A_Fichas IS NULL THEN '' ELSE cg(m.Sigla, m.FechaNacimiento, m.Sexo, m.Numero) END AS CODGENM "
      "FROM T_INCIDENCIAS i JOIN T_FICHAS f ON f.A_Fichas = i.a_fichas "
      "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
      "WHERE f.A_Ganaderias = ?");
  if (soloMarcados) s += QStringLiteral(" AND f.selgen <> 0");
  switch (orden) {
    case OrdenIncidencias::Nombre: s += QStringLiteral(" ORDER BY f.Nombre, i.rowid"); break;
    case OrdenIncidencias::FechaNacimiento: s += QStringLiteral(" ORDER BY f.FechaNacimiento DESC, i.rowid"); break;
    // The number is stored as text; val sorts it by value, so 9 comes before 10. A null number
    // sorts as 0, the same reading BuscaNumeroIncidencia uses.
    case OrdenIncidencias::Numero: s += QStringLiteral(" ORDER BY val(ifnull(f.Numero, 0)), i.rowid"); break;
  }
  return bd().snapshot(s, {g::idGanaderia});
}

namespace {
// Shared by the marking statements, so they act on the same animals as the unfiltered list. It
// carries one ? for the herd, which must be bound after the values that precede it in the
// statement.
const char* const kAnimalesConIncidencia =
    "SELECT i.a_fichas FROM T_INCIDENCIAS i JOIN T_FICHAS f ON f.A_Fichas = i.a_fichas WHERE f.A_Ganaderias = ?";
}

void PreparaMarcasIncidencias() {
  // Every mark cleared but those of the listed animals, which are all set:
  // a row already as it must end is not written again.
  bd().transaccion([&] {
    // Reaches animals of other herds as well, as these are not in the subquery. The join keeps
    // null keys out of it; with a null in the list, NOT IN would not be true for any animal.
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0 AND A_Fichas NOT IN (%1)")
                     .arg(QLatin1String(kAnimalesConIncidencia)),
                 {g::idGanaderia});
    // A null selgen is read as 0, since a plain comparison with null would leave the animal
    // unmarked.
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 1 WHERE ifnull(selgen, 0) <> 1 AND A_Fichas IN (%1)")
                     .arg(QLatin1String(kAnimalesConIncidencia)),
                 {g::idGanaderia});
  });
}

// Touches only the animals with incidences in the current herd; marks elsewhere stay, unlike in
// PreparaMarcasIncidencias.
void MarcaIncidencias(bool marca) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = ? WHERE A_Fichas IN (%1)")
                     .arg(QLatin1String(kAnimalesConIncidencia)),
                 {marca ? 1 : 0, g::idGanaderia});
  });
}

int BuscaNombreIncidencia(const db::Snapshot& lista, const QString& texto) {
  // Both sides are folded with the same function, so the comparison does not depend on how the
  // text was typed where the folding evens it out.
  const QString buscado = db::pliegaTexto(texto);
  const int i = lista.columnas().indice(QStringLiteral("NOMBRE"));
  for (int f = 0; f < lista.recordCount(); ++f)
    if (db::pliegaTexto(lista.filas()[f][i].toString()).startsWith(buscado)) return f;
  return -1;
}

// Meant for a list ordered by number. With 3, 7 and 12 of the sex asked for, 7 gives the row of 7,
// 8 gives the row of 12 and 20 gives -1.
int BuscaNumeroIncidencia(const db::Snapshot& lista, const QString& sexo, const QString& numero) {
  const int iS = lista.columnas().indice(QStringLiteral("SEXO"));
  const int iN = lista.columnas().indice(QStringLiteral("NUMERO"));
  const double buscado = db::val(numero);
  int mayor = -1;
  for (int f = 0; f < lista.recordCount(); ++f) {
    const auto& fila = lista.filas()[f];
    if (fila[iS].toString().toUpper() != sexo.toUpper()) continue;
    const double n = fila[iN].isNull() ? 0 : db::val(fila[iN].toString());
    if (n == buscado) return f;
    // Keeps the first greater number met and goes on, because in a list with another order the
    // exact number may still follow. In that case the row kept is the first greater one, not
    // necessarily the nearest.
    if (n > buscado && mayor < 0) mayor = f;
  }
  return mayor;
}

}  // namespace herdbook
