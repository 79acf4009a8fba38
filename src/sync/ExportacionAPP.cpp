/*
 * Writes the database's tables as a Windows-1252 script of CREATE TABLE and INSERT statements,
 * each closed by #. The static list from tablas() describes every table: its statements, its
 * query, the kind of each column and how its rows are chosen. EscribeFicheroAPP walks that list in
 * order and hands each entry to vuelcaTabla, which reads the query, cleans and encodes the values
 * and fills the INSERT template. A Fichas object is shared by all the tables of one run: the
 * animals' table fills it, and the tables of their records read it to drop rows of animals outside
 * the range, so the list order matters. GeneraFicheroAPP ties it together, taking the range from
 * the open window and the file name from the herd and the clock.
 */
#include "sync/ExportacionAPP.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>
#include <cmath>

#include "animals/FiltroCaracteristicas.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Guardado.h"
#include "platform/Lectura.h"
#include "ui/Progreso.h"

namespace sincro {

namespace {

// 0x80 to 0x9F of Windows-1252; 0 where the code page has no character.
constexpr char16_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Which rows a table takes: all, the animals of the guarismo range (the
// query binds the range), or, given a column, the rows whose animal in that
// column is one of those.
constexpr int kTodas = -2;
// Both markers are negative, so a rango of 0 or more can be told apart as a 0-based column index
// of the query.
constexpr int kRangoEnConsulta = -1;

// Kinds of the query's columns: n a number (Null written NULL), t a text
// (cleaned), r the coat description, p a text joined with the next column.
struct Tabla {
  // Used for captions and by TablasAPP; the table name inside the statements is written out
  // separately, so a change of name has to be made in each of them.
  QString nombre;
  QString crear;
  // A placeholder %n% stands for column n of consulta, counted from 1. Text places carry their
  // quotes here, while numeric places have none, because their value may be the word NULL.
  QString insertar;
  // The column order is a contract with insertar, tipos and rango: moving a column means changing
  // all three.
  QString consulta;
  // One letter per column of consulta, in the same order. vuelcaTabla ignores columns beyond the
  // last letter.
  QString tipos;
  int rango;  // kTodas, kRangoEnConsulta, or the column of the row's animal
};

// The animal's guarismo as four-digit text; Null without birth date.
QString guarismo(const QString& f) {
  // The year goes up by one from July: 2019-06-30 gives 2019 and 2019-07-01 gives 2020. The
  // four-digit padding makes text order equal number order, which the BETWEEN with text bounds
  // needs. The %04d of printf survives because arg() fills the lowest-numbered marker, here %1,
  // and leaves the rest.
  return QStringLiteral(
             "(CASE WHEN %1.FechaNacimiento IS NULL OR %1.FechaNacimiento = '' THEN NULL ELSE "
             "printf('%04d', CAST(substr(%1.FechaNacimiento, 1, 4) AS INTEGER) + "
             "(CAST(substr(%1.FechaNacimiento, 6, 2) AS INTEGER) >= 7)) END)")
      .arg(f);
}
// Keeps the yyyy-mm-dd part of a stored date and time; a Null date becomes an empty text, so the
// INSERT gets ''.
QString fecha(const QString& c) { return QStringLiteral("COALESCE(substr(%1, 1, 10), '')").arg(c); }
// Null counts as no: NULL <> 0 is not true in SQL, so the ELSE branch gives 0.
QString siNo(const QString& c) { return QStringLiteral("(CASE WHEN %1 <> 0 THEN 1 ELSE 0 END)").arg(c); }

// Built once, on first use, and constant afterwards. T_FICHAS has to stay ahead of every table
// whose rango is a column, since those rows are checked against the animals gathered while
// T_FICHAS is written. The list holds twelve tables, one for each step of kProgreso.
const QVector<Tabla>& tablas() {
  static const QVector<Tabla> t = [] {
    QVector<Tabla> v;
    // Takes the herds of type 'U', the same condition NombreFicheroAPP uses for the letters in the
    // file name.
    v.push_back(
        {QStringLiteral("T_GANADERIAS"),
         QStringLiteral("CREATE TABLE IF NOT EXISTS T_GANADERIAS (a_ganaderias int,sigla char(4),divisa char(15),hierro "
                        "char(15),nombre char(70))#"),
         QStringLiteral("INSERT INTO T_GANADERIAS (a_ganaderias,sigla,divisa,hierro,nombre) VALUES (%1%, '%2%', '%3%', "
                        "'%4%', '%5%')#"),
         QStringLiteral("SELECT A_Ganaderias, SIGLA, Divisa, Hierro, NOMBRE FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' "
                        "ORDER BY A_Ganaderias"),
         QStringLiteral("ntttt"), kTodas});
    // The last column builds the animal's code from sigla, guarismo, sex and number, the number
    // padded to three digits: AB, 2019, M and 7 give AB2019M007. The guarismo (%6) cannot make it
    // Null, because BETWEEN already drops animals without a birth date. All the markers are filled
    // by a single arg() call, which does not search the inserted text, so the %04d inside the
    // guarismo stays whole.
    v.push_back(
        {QStringLiteral("T_FICHAS"),
         QStringLiteral(
             "CREATE TABLE IF NOT EXISTS T_FICHAS (a_fichas int,causabaja char(25),codMadre char(15),codPadre "
             "char(15),destino char(25),fechabaja DATE,fechanacimiento DATE,nombre char(30),numero char(4),observaciones "
             "memo,resena char(100),sexo char(1),sigla char(3),tentado boolean,numeroidentificacion char(14),explotacion "
             "char(8),a_ganaderias int,a_padre int,a_madre int,reproductor boolean,sel boolean,puntuatemp "
             "char(50),raza char(20),codigo char(11))#"),
         QStringLiteral(
             "INSERT INTO T_FICHAS "
             "(a_fichas,causabaja,codMadre,codPadre,destino,fechabaja,fechanacimiento,nombre,numero,observaciones,resena,"
             "sexo,sigla,tentado,numeroidentificacion,explotacion,a_ganaderias,a_padre,a_madre,reproductor,sel,"
             "puntuatemp,raza,codigo) VALUES "
             "(%1%,'%2%','%3%','%4%','%5%','%6%','%7%','%8%','%9%','%10%','%11%','%12%','%13%',%14%,'%15%','%16%',%17%,"
             "%18%,%19%,%20%,%21%,'%22%','%23%','%24%')#"),
         QStringLiteral(
             "SELECT F.A_Fichas, C.Descripcion, F.codMadre, F.codPadre, D.Descripcion, %1, %2, F.Nombre, F.Numero, "
             "F.Observaciones, F.Resena, F.Sexo, F.Sigla, %3, F.NumeroIdentificacion, "
             "COALESCE(E.Sigla, '') || ' - ' || COALESCE(E.Nombre, ''), F.A_Ganaderias, COALESCE(F.A_Padre, 0), "
             "COALESCE(F.A_Madre, 0), %4, %5, F.PuntuaTemp, R.Descripcion, "
             "COALESCE(F.Sigla, '') || %6 || COALESCE(F.Sexo, '') || "
             "(CASE WHEN length(COALESCE(F.Numero, '')) < 3 THEN substr('000' || COALESCE(F.Numero, ''), -3) "
             "ELSE F.Numero END) "
             "FROM T_FICHAS F LEFT JOIN T_EXPLOTACIONES E ON E.A_Explotaciones = F.A_Explotaciones "
             "LEFT JOIN T_CAUSABAJA C ON C.A_CausaBaja = F.A_CausaBaja "
             "LEFT JOIN T_DESTINOS D ON D.A_Destinos = F.A_Destinos LEFT JOIN T_RAZAS R ON R.a_Razas = F.a_razas "
             "WHERE %6 BETWEEN ? AND ? ORDER BY F.A_Fichas")
             .arg(fecha(QStringLiteral("F.FechaBaja")), fecha(QStringLiteral("F.FechaNacimiento")),
                  siNo(QStringLiteral("F.Tentado")), siNo(QStringLiteral("F.Reproductor")),
                  siNo(animals::CondicionFiltrados(QStringLiteral("F"))), guarismo(QStringLiteral("F"))),
         QStringLiteral("ntttttttttrttnttnnnnnttt"), kRangoEnConsulta});
    // Column 6, counted from 0, is C.A_Fichas, so a row is written when its animal is in the
    // range. An empty Descripcion is replaced by DescripcionH.
    v.push_back({QStringLiteral("T_CARACTERISTICAS"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_CARACTERISTICAS (apartado char(30),subapartado "
                                "char(30),caracteristica char(30),ordenApartado int,ordenSubapartado "
                                "int,ordenCaracteristica int,a_fichas int,a_ganaderias int)#"),
                 QStringLiteral("INSERT INTO T_CARACTERISTICAS (apartado, "
                                "subapartado,caracteristica,ordenApartado,ordenSubapartado,ordenCaracteristica,a_fichas,"
                                "a_ganaderias) VALUES ('%1%', '%2%', '%3%',%4%,%5%,%6%,%7%,%8%)#"),
                 QStringLiteral("SELECT A.Descripcion, S.Descripcion, CASE WHEN T.Descripcion IS NULL OR T.Descripcion "
                                "= '' THEN T.DescripcionH ELSE T.Descripcion END, CAST(COALESCE(A.Orden, 0) AS INTEGER), "
                                "CAST(COALESCE(S.Orden, 0) AS INTEGER), C.A_Caracteristricas, C.A_Fichas, C.a_GANADERIAS "
                                "FROM T_CARACTERISTICAS C LEFT JOIN T_APARTADOS A ON A.A_Apartados = C.A_Apartados "
                                "LEFT JOIN T_SUBAPARTADOS S ON S.A_SubAPartados = C.A_SubApartados "
                                "LEFT JOIN T_TIPOS_CARACTERISTICAS T ON T.A_Tipos_Caracteristicas = "
                                "C.A_Tipos_Caracteristicas") + QStringLiteral(" ORDER BY C.A_Caracteristricas"),
                 QStringLiteral("tttnnnnn"), 6});
    // The query gives nine columns for seven places. Columns 6 and 8 are the observations, of kind
    // p, and each takes the trophy text of the column after it; that is why the template goes from
    // %6% to %8%. With observations 'Bravo' and no trophy, place 6 receives 'Bravo - Trofeo Toro:
    // Sin especificar'.
    v.push_back(
        {QStringLiteral("T_LIDIAS"),
         QStringLiteral("CREATE TABLE IF NOT EXISTS T_LIDIAS (fechalidia DATE, a_fichas int,torero char(30),encierro "
                        "boolean,plaza char(30), observacionesA memo,observacionest memo)#"),
         QStringLiteral("INSERT INTO T_LIDIAS (fechalidia,a_fichas,torero,encierro,plaza, "
                        "observacionesA,observacionest) VALUES ('%1%',%2%, '%3%',%4%,'%5%', '%6%','%8%')#"),
         QStringLiteral("SELECT %1, T.A_Fichas, TR.Nombre, %2, P.NOMBRE, T.ObservacionesA, "
                        "' - Trofeo Toro: ' || COALESCE(NULLIF(TT.DESCRIPCION, ''), 'Sin especificar'), "
                        "T.ObservacionesT, ' - Trofeo Torero: ' || COALESCE(NULLIF(TO2.DESCRIPCION, ''), 'Sin "
                        "especificar') FROM T_TOROS_LIDIA T JOIN T_LIDIAS L ON L.A_Lidias = T.A_Lidias "
                        "LEFT JOIN T_TOREROS TR ON TR.A_Toreros = T.A_Toreros "
                        "LEFT JOIN T_PLAZAS P ON P.A_PLAZAS = L.A_Plazas "
                        "LEFT JOIN T_TROFEOS_TORO TT ON TT.A_Trofeos_Toro = T.a_trofeos_toro "
                        "LEFT JOIN T_TROFEOS_TOREROS TO2 ON TO2.A_Trofeos_Torero = T.a_trofeos_torero")
                 .arg(fecha(QStringLiteral("L.FechaLidia")), siNo(QStringLiteral("T.Encierro"))) + QStringLiteral(" ORDER BY T.A_Toros_Lidia"),
         QStringLiteral("tntntptpt"), 1});
    // Both classes have tables of the same shape, so one pass each builds their notes and
    // gradings. The order of the list comes out as lidia notes and gradings, then T_TIENTAS, then
    // tienta notes and gradings.
    for (const QString& clase : {QStringLiteral("LIDIA"), QStringLiteral("TIENTA")}) {
      const bool lidia = clase == QLatin1String("LIDIA");
      if (!lidia) {
        // Added here so that it comes right before the notes and gradings of its own class. The
        // animal is the last column, hence rango 5.
        v.push_back({QStringLiteral("T_TIENTAS"),
                     QStringLiteral("CREATE TABLE IF NOT EXISTS T_TIENTAS (torero char(30),fechatienta DATE,lugar "
                                    "char(40),observacionesA memo,observacionest memo,a_fichas int)#"),
                     QStringLiteral("INSERT INTO T_TIENTAS (torero, "
                                    "fechatienta,lugar,observacionesA,observacionest,a_fichas) VALUES ('%1%', '%2%', "
                                    "'%3%', '%4%', '%5%',%6%)#"),
                     QStringLiteral("SELECT TR.Nombre, %1, T.Lugar, T.ObserAnimal, T.ObserTorero, T.A_Fichas FROM "
                                    "T_TIENTAS T LEFT JOIN T_TOREROS TR ON TR.A_Toreros = T.A_Toreros")
                             .arg(fecha(QStringLiteral("T.FechaTienta"))) + QStringLiteral(" ORDER BY T.A_Tientas"),
                     QStringLiteral("tttttn"), 5});
      }
      const QString cap = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
      // The class name goes into the INSERT with replace() on '%1 (' because arg() would also fill
      // the %1 of the placeholder %1%. The score is the note's own Puntuacion for LIDIA and the
      // description of the linked score for TIENTA.
      v.push_back(
          {QStringLiteral("T_NOTAS_") + clase,
           QStringLiteral("CREATE TABLE IF NOT EXISTS T_NOTAS_%1 (a_fichas int,puntuacion char(3),apartado char(10))#")
               .arg(clase),
           QStringLiteral("INSERT INTO T_NOTAS_%1 (a_fichas,puntuacion,apartado) VALUES (%1%, '%2%', '%3%')#")
               .replace(QLatin1String("%1 ("), clase + QStringLiteral(" (")),
           QStringLiteral("SELECT N.A_Fichas, %1, TP.Descripcion FROM T_NOTAS_%2 N "
                          "LEFT JOIN T_PUNTUACIONES_%2 P ON P.A_Puntuaciones_%3 = N.A_Puntuaciones_%3 "
                          "LEFT JOIN T_TIPOS_PUNTUACIONES_%2 TP ON TP.A_Tipos_Puntuaciones_%3 = "
                          "P.A_Tipos_Puntuaciones_%3")
                   .arg(lidia ? QStringLiteral("N.Puntuacion") : QStringLiteral("P.Descripcion"), clase, cap) +
               QStringLiteral(" ORDER BY N.A_Fichas, CAST(COALESCE(TP.Orden, 0) AS INTEGER), N.A_Notas_Calificaciones"),
           QStringLiteral("ntt"), 0});
      // The description tried first and the one used when it is Null or empty: LIDIA starts with
      // Descripcion, TIENTA with DescripcionH.
      const QString primera = lidia ? QStringLiteral("Descripcion") : QStringLiteral("DescripcionH");
      const QString segunda = lidia ? QStringLiteral("DescripcionH") : QStringLiteral("Descripcion");
      // Columns 2 and 3 of the query are sort keys that no placeholder names, so the template
      // jumps from %1% to %4% and they are not written. The INSERT is joined with + instead of
      // arg(), which would take %1% for one of its own markers.
      v.push_back(
          {QStringLiteral("T_CALIFICACIONES_") + clase,
           QStringLiteral("CREATE TABLE IF NOT EXISTS T_CALIFICACIONES_%1 (a_fichas int,categoria char(30),subcategoria "
                          "char(30),calificacion char(30))#")
               .arg(clase),
           QStringLiteral("INSERT INTO T_CALIFICACIONES_") + clase +
               QStringLiteral(" (a_fichas,categoria,subcategoria,calificacion) VALUES (%1%, '%4%', '%5%', '%6%')#"),
           QStringLiteral("SELECT C.A_Fichas, CA.CodCategorias%2, C.A_Calificaciones_%2, CA.Descripcion, S.Descripcion, "
                          "CASE WHEN T.%3 IS NULL OR T.%3 = '' THEN T.%4 ELSE T.%3 END "
                          "FROM T_CALIFICACIONES_%1 C "
                          "LEFT JOIN T_TIPOS_CALIFICACIONES_%1 T ON T.A_Tipos_Calificaciones_%2 = "
                          "C.A_Tipos_Calificaciones_%2 "
                          "LEFT JOIN T_CATEGORIAS_%1 CA ON CA.A_Categorias_%2 = C.A_Categorias_%2 "
                          "LEFT JOIN T_SUBCATEGORIAS_%1 S ON S.A_Subcategorias_%2 = C.A_Subcategorias_%2")
                   .arg(clase, cap, primera, segunda) +
               QStringLiteral(" ORDER BY C.A_Fichas, CA.CodCategorias%1, C.A_Calificaciones_%1").arg(cap),
           QStringLiteral("ntnttt"), 0});
    }
    // Rows are kept by the animal in column 0, in the order of the photo keys.
    v.push_back({QStringLiteral("T_FOTOS"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_FOTOS (a_fichas int,archivo char(200),predeterminada "
                                "boolean)#"),
                 QStringLiteral("INSERT INTO T_FOTOS (a_fichas,archivo,predeterminada) VALUES (%1%, '%2%',%3%)#"),
                 QStringLiteral("SELECT A_FICHAS, archivo, %1 FROM T_FOTOS")
                         .arg(siNo(QStringLiteral("predeterminada"))) + QStringLiteral(" ORDER BY A_FOTOS"),
                 QStringLiteral("ntn"), 0});
    // Written whole, whatever the range, so a lot may name an animal that T_FICHAS leaves out of
    // the file.
    v.push_back({QStringLiteral("T_LOTES"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_LOTES(a_lotes int,FechaInicio date,FechaFin "
                                "date,FechaGL1 date,Explotacion char(50),a_fichas int,a_ganaderias int)#"),
                 QStringLiteral("INSERT INTO "
                                "T_LOTES(a_lotes,FechaInicio,FechaFin,FechaGL1,Explotacion,a_fichas,a_ganaderias) VALUES "
                                "(%1%,'%2%','%3%','%4%','%5%',%6%,%7%)#"),
                 QStringLiteral("SELECT L.A_Lotes, %1, %2, %3, E.Nombre, L.A_Fichas, L.A_Ganaderias FROM T_LOTES L "
                                "LEFT JOIN T_EXPLOTACIONES E ON E.A_Explotaciones = L.A_Explotaciones ORDER BY L.A_Lotes")
                     .arg(fecha(QStringLiteral("L.FechaInicio")), fecha(QStringLiteral("L.FechaFin")),
                          fecha(QStringLiteral("L.FechaGL1"))),
                 QStringLiteral("nttttnn"), kTodas});
    // Rows without both a cow and a sire, Null or 0, are left out by the query. The range is not
    // applied here either.
    v.push_back({QStringLiteral("T_HEMBRAS_LOTE"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_HEMBRAS_LOTE(a_hembras_lote int,a_fichas_vaca int,a_lotes "
                                "int,a_ganaderias int,a_fichas_semental int)#"),
                 QStringLiteral("INSERT INTO "
                                "T_HEMBRAS_LOTE(a_hembras_lote,a_fichas_vaca,a_lotes,a_ganaderias,a_fichas_semental) "
                                "VALUES(%1%,%2%,%3%,%4%,%5%)#"),
                 QStringLiteral("SELECT A_Hembras_Lote, A_Fichas_Vaca, A_Lotes, A_Ganaderias, A_Fichas_Semental FROM "
                                "T_HEMBRAS_LOTE WHERE A_Fichas_Vaca IS NOT NULL AND A_Fichas_Vaca <> 0 AND "
                                "A_Fichas_Semental IS NOT NULL AND A_Fichas_Semental <> 0 ORDER BY A_Hembras_Lote"),
                 QStringLiteral("nnnnn"), kTodas});
    return v;
  }();
  return t;
}

// Percentage reached after each table, indexed by its position in tablas(). A table added there
// needs an entry here, or the read in EscribeFicheroAPP runs past the end.
const int kProgreso[12] = {10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100};

// A field as text: "" for Null, whole numbers in plain decimal.
QString texto(const QVariant& v) {
  if (v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(v.toLongLong());
    case QMetaType::Double: {
      const double d = v.toDouble();
      // A whole real loses its decimals: 12.0 becomes 12. The limit of 1e15 keeps the cast within
      // qint64 and leaves out infinity.
      if (std::floor(d) == d && std::abs(d) < 1e15) return QString::number(static_cast<qint64>(d));
      // Up to fifteen significant digits, without trailing zeros: 12.5 stays 12.5.
      return QString::number(d, 'g', 15);
    }
    default:
      return v.toString();
  }
}

// A numeric place takes a number or NULL, nothing else.
QString numero(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("NULL");
  bool ok = false;
  const QString t = texto(v);
  // The conversion is just a test; the text itself is returned, so a number stored as text keeps
  // its digits. An empty text fails the test and becomes NULL.
  t.toDouble(&ok);
  return ok ? t : QStringLiteral("NULL");
}

// The INSERT template cut at its placeholders: literal pieces and, between
// them, the column each placeholder takes (0-based).
struct Plantilla {
  QStringList trozos;   // n + 1 pieces
  QVector<int> huecos;  // n columns
};
// For "(%1%, '%2%')#" the pieces are "(", ", '" and "')#", and the columns are 0 and 1. There is
// always one piece more than columns, even if it is empty, which lets the caller close the
// statement with the last piece.
Plantilla parte(const QString& t) {
  Plantilla p;
  QString trozo;
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('%')) {
      int j = i + 1;
      while (j < t.size() && t[j].isDigit()) ++j;
      // A placeholder needs at least one digit and a closing %. Any other % is kept as literal
      // text.
      if (j > i + 1 && j < t.size() && t[j] == QLatin1Char('%')) {
        p.trozos << trozo;
        trozo.clear();
        p.huecos << t.mid(i + 1, j - i - 1).toInt() - 1;
        // Moves to the closing %, and the loop's own increment then steps past it.
        i = j;
        continue;
      }
    }
    trozo += t[i];
  }
  p.trozos << trozo;
  return p;
}

// The animals of the guarismo range, by key: a bitmap, and a set for keys
// out of its reach.
class Fichas {
 public:
  void anade(qint64 k) {
    if (k < 0 || k >= kMaximo) {
      otras_.insert(k);
      return;
    }
    // Growing to at least twice the size keeps the cost low when keys arrive in ascending order,
    // as the ORDER BY of T_FICHAS delivers them.
    if (size_t(k) >= bits_.size()) bits_.resize(std::max(size_t(k) + 1, bits_.size() * 2));
    bits_[size_t(k)] = true;
  }
  bool tiene(qint64 k) const {
    if (k < 0 || k >= kMaximo) return otras_.contains(k);
    // A key beyond the current size was never added, so it counts as absent and nothing is read
    // outside the vector.
    return size_t(k) < bits_.size() && bits_[size_t(k)];
  }

 private:
  // 2^28 is 268435456 keys. Larger or negative ones go to the set, so a single huge key cannot
  // make the bitmap grow to match it.
  static constexpr qint64 kMaximo = qint64(1) << 28;
  std::vector<bool> bits_;
  QSet<qint64> otras_;
};

bool esAscii(std::string_view b) {
  // The cast matters where char is signed: byte 0xF1 would be negative there and pass for ASCII.
  return std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 the engine reads as it is: no overlong form, no surrogate, nothing
// beyond U+10FFFF.
bool utf8Valido(std::string_view b) {
  // Decodes one character at a time: n is the number of bytes that follow the first, u the code
  // point and minimo the smallest code point that needs that length. C3 B1 gives u = 0xF1, above
  // 0x80, and is accepted; C0 80 gives 0 and is refused as overlong.
  const auto* p = reinterpret_cast<const unsigned char*>(b.data());
  const auto* fin = p + b.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int n = 0;
    char32_t u = 0, minimo = 0;
    if ((c & 0xE0) == 0xC0) {
      n = 1, u = c & 0x1F, minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, u = c & 0x0F, minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, u = c & 0x07, minimo = 0x10000;
    } else {
      // A continuation byte out of place, or a first byte from F8 up, cannot start a character.
      return false;
    }
    // The last character must have all its bytes inside the text; this check comes before any of
    // them is read.
    if (fin - p <= n) return false;
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      u = (u << 6) | (p[i] & 0x3F);
    }
    // U+FFFE and U+FFFF are refused too, so a field that holds them takes the route through
    // texto().
    if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF) return false;
    p += n + 1;
  }
  return true;
}

// Valid UTF-8 in Windows-1252, as Windows1252() writes the same text: a byte
// per UTF-16 unit, "?" where the code page has no character.
void utf8A1252(std::string_view b, std::string& out) {
  // ASCII has the same bytes in both encodings, so the text is copied whole.
  if (esAscii(b)) {
    out.append(b);
    return;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(b.data());
  const auto* fin = p + b.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++p;
      continue;
    }
    // The length comes from the first byte alone and the following bytes are read without a bounds
    // check, so the caller must have passed the text through utf8Valido.
    const int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    char32_t u = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
    for (int i = 1; i <= n; ++i) u = (u << 6) | (p[i] & 0x3F);
    p += n + 1;
    // Such a character is a surrogate pair in UTF-16, two units, and Windows1252() writes one ?
    // for each.
    if (u > 0xFFFF) {
      out.append("??");
    } else if (u >= 0xA0 && u <= 0xFF) {
      out.push_back(static_cast<char>(u));
    } else {
      // The euro sign, U+20AC, is at index 0 of kAltos and becomes byte 0x80. The zero entries
      // never match, as u is at least 0x80 here, and the controls U+0080 to U+009F end as ?.
      char b1252 = '?';
      for (int i = 0; i < 32; ++i)
        if (kAltos[i] == u) b1252 = static_cast<char>(0x80 + i);
      out.push_back(b1252);
    }
  }
}

void anadeNumero(std::string& out, qint64 n) {
  // The longest qint64 takes 20 characters with its sign. to_chars adds no terminator, so the end
  // comes from the pointer it returns.
  char cifras[24];
  out.append(cifras, std::to_chars(cifras, cifras + sizeof cifras, n).ptr);
}

// The field as texto() gives it, appended as UTF-8, when it is Null, a whole
// number or a text in valid UTF-8; false otherwise.
bool anadeUtf8(const db::Lectura& rs, int c, std::string& out) {
  switch (rs.tipo(c)) {
    case db::Lectura::Tipo::Nulo:
      return true;
    case db::Lectura::Tipo::Entero:
      anadeNumero(out, rs.entero(c));
      return true;
    case db::Lectura::Tipo::Texto: {
      const QByteArrayView b = rs.utf8(c);
      const std::string_view v(b.data(), size_t(b.size()));
      // Nothing of this field has been appended yet, but a joined first column may already be in
      // out; vuelcaTabla then drops the whole buffer and reads both columns again.
      if (!utf8Valido(v)) return false;
      out.append(v);
      return true;
    }
    default:
      return false;
  }
}

// LimpiaValorAPP on UTF-8 bytes: the characters it removes are all ASCII,
// and no byte of a longer character is ASCII.
void limpia(const std::string& v, std::string& out) {
  out.clear();
  // The full stop is not removed by itself. It is among the marks because it may start .bmp, and a
  // text without any mark can be copied as it is.
  const auto marca = [](char c) { return c == '\'' || c == '*' || c == '\\' || c == '%' || c == '#' || c == '.'; };
  if (std::none_of(v.begin(), v.end(), marca)) {
    out = v;
    return;
  }
  for (const char c : v)
    if (c != '\'' && c != '*' && c != '\\' && c != '%' && c != '#') out.push_back(c);
  // Single characters go first, so a .bmp that appears by their removal is cut too: 'a.b*mp'
  // becomes 'a.bmp' and then 'a'. The second pass works in place, w never ahead of r, and does not
  // look again at what it has joined.
  size_t w = 0;
  for (size_t r = 0; r < out.size();) {
    if (out[r] == '.' && out.compare(r, 4, ".bmp") == 0) {
      r += 4;
      continue;
    }
    out[w++] = out[r++];
  }
  out.resize(w);
}

// ResenaAPP on plain ASCII.
void resenaAscii(const std::string& v, std::string& out) {
  // NEBR gives 'NE - BR' and NEB gives 'NE - B'. Cutting by bytes is right only for ASCII, where a
  // byte is a character.
  for (size_t i = 0; i < v.size(); i += 2) {
    if (i > 0) out.append(" - ");
    out.append(v, i, 2);
  }
}

// Writes one table's section, row by row as the engine gives them; throws
// db::Error. Whole numbers and texts in valid UTF-8 are cleaned and encoded
// from their bytes; any other value (a real, a blob, a text the engine would
// mend) goes through texto(), LimpiaValorAPP and Windows1252. `fichas` holds the animals of the range: filled
// by the animals' own table, read by the tables of their records.
void vuelcaTabla(db::Database& bd, const Tabla& t, const RangoGuarismos& rango, Fichas& fichas, guardado::Salida& f,
                 ui::Avance* avance) {
  std::string pendiente;
  // Twice the size at which the buffer is written out, so it rarely has to grow while rows are
  // added.
  pendiente.reserve(1 << 21);
  // A short write is raised as db::Error, so a failing disk reaches EscribeFicheroAPP by the same
  // way as a failing query. The buffer keeps its capacity after clear().
  auto vacia = [&f, &pendiente] {
    if (f.write(pendiente.data(), qint64(pendiente.size())) != qint64(pendiente.size()))
      throw db::Error(f.motivo());
    pendiente.clear();
  };
  pendiente += Windows1252(t.crear).toStdString();
  // Bounds are passed just to the query that has the two question marks.
  const db::Params params = t.rango == kRangoEnConsulta ? db::Params{rango.inicial, rango.final_} : db::Params{};
  db::Lectura rs(bd, t.consulta, params);
  // Takes the shorter of the two lengths, so neither tipos nor the row is read past its end.
  const int columnas = std::min<int>(rs.columnas(), t.tipos.size());
  // A 'p' column takes the next one with it, which then writes nothing.
  QVector<bool> pareja(columnas, false);
  // The inner increment marks the next column and also skips it, so a column taken by a p cannot
  // start another pair. For tntntptpt, columns 5 and 7 take 6 and 8, counted from 0.
  for (int c = 0; c < columnas; ++c)
    if (t.tipos[c] == QLatin1Char('p') && c + 1 < columnas) pareja[++c] = true;
  const Plantilla plantilla = parte(t.insertar);
  QVector<std::string> trozos;
  // The literal pieces are the same in every row and are encoded once, before the loop.
  for (const QString& trozo : plantilla.trozos) trozos << Windows1252(trozo).toStdString();
  QVector<int> usadas;  // the columns that fill a placeholder, each once
  for (const int c : plantilla.huecos)
    if (c >= 0 && c < columnas && !pareja[c] && !usadas.contains(c)) usadas << c;
  QVector<std::string> valores(columnas);
  std::string crudo, limpio;
  int i = 0;
  while (rs.siguiente()) {
    // Drops a row whose animal is Null, is not stored as a whole number or was not written with
    // T_FICHAS.
    if (t.rango >= 0 &&
        (rs.tipo(t.rango) != db::Lectura::Tipo::Entero || !fichas.tiene(rs.entero(t.rango))))
      continue;
    // Column 0 of the T_FICHAS query is the animal's key; gathering it here is what lets the later
    // tables filter their rows.
    if (t.rango == kRangoEnConsulta && rs.tipo(0) == db::Lectura::Tipo::Entero) fichas.anade(rs.entero(0));
    for (const int c : usadas) {
      std::string& v = valores[c];
      v.clear();
      const QChar tipo = t.tipos[c];
      const bool junta = tipo == QLatin1Char('p') && c + 1 < columnas;
      if (tipo == QLatin1Char('n')) {
        // An empty numeric place would break the VALUES list, so Null is written as the word NULL.
        if (rs.tipo(c) == db::Lectura::Tipo::Nulo)
          v = "NULL";
        else if (rs.tipo(c) == db::Lectura::Tipo::Entero)
          anadeNumero(v, rs.entero(c));
        else
          v = Windows1252(numero(rs.valor(c))).toStdString();
        continue;
      }
      crudo.clear();
      // Both halves of a pair have to be readable as bytes; if either is not, the whole value is
      // built again below as QString.
      if (anadeUtf8(rs, c, crudo) && (!junta || anadeUtf8(rs, c + 1, crudo))) {
        // Cleaning comes before the coat codes are paired, because a removed character shifts the
        // pairs: 'N*EBR' has to give 'NE - BR'.
        limpia(crudo, limpio);
        if (tipo != QLatin1Char('r')) {
          utf8A1252(limpio, v);
          continue;
        }
        // A coat description with a longer character goes on to the QString route, where pairs are
        // counted in UTF-16 units and no character is cut between its bytes.
        if (esAscii(limpio)) {
          resenaAscii(limpio, v);
          continue;
        }
      }
      // Slow route, with the same steps in the same order: join, clean, pair the coat codes,
      // encode. Both routes must give the same bytes, so a change in the cleaning has to be made
      // in limpia and in LimpiaValorAPP.
      QString s = texto(rs.valor(c));
      if (junta) s += texto(rs.valor(c + 1));
      s = LimpiaValorAPP(s);
      if (tipo == QLatin1Char('r')) s = ResenaAPP(s);
      v = Windows1252(s).toStdString();
    }
    for (int h = 0; h < plantilla.huecos.size(); ++h) {
      pendiente += trozos[h];
      const int c = plantilla.huecos[h];
      // A placeholder for a missing column, or for one already joined to the previous, is left
      // empty.
      if (c >= 0 && c < columnas && !pareja[c]) pendiente += valores[c];
    }
    pendiente += trozos.last();
    if (pendiente.size() > (1 << 20)) vacia();
    // Calls on the progress at each 256th written row; rows dropped by the filter are not counted.
    // A ui::Cancelado raised here leaves the rest of the buffer unwritten.
    if (avance && (++i & 255) == 0) avance->sigue();
  }
  // Writes what is left, which for a table without rows is just its CREATE statement.
  vacia();
}

}  // namespace

QByteArray Windows1252(const QString& texto) {
  // Text within Latin-1 outside 0x80-0x9F converts byte for byte: the usual case.
  bool directo = true;
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    if (u > 0xFF || (u >= 0x80 && u < 0xA0)) {
      directo = false;
      break;
    }
  }
  if (directo) return texto.toLatin1();
  QByteArray r;
  r.reserve(texto.size());
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      r.append(static_cast<char>(u));
      continue;
    }
    char b = '?';
    for (int i = 0; i < 32; ++i)
      if (kAltos[i] == u) b = static_cast<char>(0x80 + i);
    r.append(b);
  }
  return r;
}

QString LimpiaValorAPP(const QString& valor) {
  const auto quitado = [](QChar c) {
    return c == QLatin1Char('\'') || c == QLatin1Char('*') || c == QLatin1Char('\\') || c == QLatin1Char('%') ||
           c == QLatin1Char('#');
  };
  if (std::none_of(valor.cbegin(), valor.cend(), quitado) && !valor.contains(QLatin1String(".bmp"))) return valor;
  QString s;
  s.reserve(valor.size());
  for (const QChar c : valor)
    if (!quitado(c)) s.append(c);
  return s.remove(QStringLiteral(".bmp"), Qt::CaseSensitive);
}

// Splits into pairs and joins them: NEBR gives 'NE - BR'. An odd last character stands alone and
// an empty text stays empty.
QString ResenaAPP(const QString& resena) {
  QStringList trozos;
  for (int i = 0; i < resena.size(); i += 2) trozos << resena.mid(i, 2);
  return trozos.join(QStringLiteral(" - "));
}

// Same order as the sections of the file, built once from tablas().
const QStringList& TablasAPP() {
  static const QStringList n = [] {
    QStringList l;
    for (const Tabla& t : tablas()) l << t.nombre;
    return l;
  }();
  return n;
}

// Joins the SIGLA of all herds of type 'U' in key order. Date and time parts have no leading
// zeros, so the length varies: 5 March 2024 at 09:07:02 with sigla AB gives APP_AB_202435972.txt.
QString NombreFicheroAPP(db::Database& bd, const QDateTime& m) {
  QString siglas;
  const db::Snapshot rs =
      bd.snapshot(QStringLiteral("SELECT SIGLA FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY A_Ganaderias"));
  for (const auto& fila : rs.filas()) siglas += texto(fila[0]);
  const QDate d = m.date();
  const QTime h = m.time();
  return QStringLiteral("APP_") + siglas + QLatin1Char('_') + QString::number(d.year()) + QString::number(d.month()) +
         QString::number(d.day()) + QString::number(h.hour()) + QString::number(h.minute()) +
         QString::number(h.second()) + QStringLiteral(".txt");
}

// All the tables go to the temporary path that escribeSeguro hands over, and a non-empty text
// returned from the lambda reports a failure to it. The result carries the final path on success
// and the error message otherwise. Both callbacks and avance may be empty.
ResultadoAPP EscribeFicheroAPP(db::Database& bd, const QString& ruta, const RangoGuarismos& rango,
                               const std::function<void(const QString&)>& antesDeTabla,
                               const AvanceAPP& despuesDeTabla, ui::Avance* avance) {
  QString fallo;
  bool cancelado = false;
  const QString error = guardado::escribeSeguro(ruta, [&](const QString& temporal) -> QString {
    guardado::Salida f(temporal);
    if (!f.abre()) return QStringLiteral("Error: No se puede crear el archivo - ") + f.termina();
    const auto& ts = tablas();
    // Lives for one run and starts empty, so the animals of an earlier range do not carry over.
    Fichas fichas;
    for (int i = 0; i < ts.size(); ++i) {
      if (antesDeTabla) antesDeTabla(ts[i].nombre);
      try {
        if (avance) avance->sigue();
        vuelcaTabla(bd, ts[i], rango, fichas, f, avance);
      } catch (const ui::Cancelado&) {
        // The exception stops here so that escribeSeguro gets an ordinary failed return; the flag
        // lets it be thrown again once that call has ended.
        cancelado = true;
        return guardado::cancelado();
      } catch (const db::Error& e) {
        // Message and query are filled in by one arg() call, so a % within either, such as the
        // %04d of the T_FICHAS query, is not taken for a marker.
        fallo = QStringLiteral(" %1 - %2 - %3").arg(e.codigo()).arg(e.mensaje(), ts[i].consulta);
        return fallo;
      }
      if (despuesDeTabla) despuesDeTabla(ts[i].nombre, kProgreso[i]);
    }
    // Closing can fail as well, so its message is checked before the file is reported as written.
    if (const QString e = f.termina(); !e.isEmpty()) return QStringLiteral("Error: No se puede escribir el archivo - ") + e;
    return {};
  });
  if (cancelado) throw ui::Cancelado();
  // The text kept in fallo goes first, so the caller sees the database message with its query
  // instead of whatever escribeSeguro returned.
  if (!error.isEmpty()) return {false, fallo.isEmpty() ? error : fallo};
  return {true, ruta};
}

// Reads the bounds as typed from the open window frmAPP2. Without an application, that window or
// one of its fields, the matching defaults of RangoGuarismos stay. The text goes unchecked into a
// text comparison, so a bound needs four digits to match the guarismo.
RangoGuarismos RangoDeVentanaAPP() {
  RangoGuarismos r;
  if (!qApp) return r;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != QLatin1String("frmAPP2")) continue;
    if (auto* ini = w->findChild<QLineEdit*>(QStringLiteral("txtGuarismoIni"))) r.inicial = ini->text();
    if (auto* fin = w->findChild<QLineEdit*>(QStringLiteral("txtGuarismofin"))) r.final_ = fin->text();
  }
  return r;
}

// The folder is joined to the name as it is, so it has to end with its separator. The catch covers
// opening the database and the query for the name; errors while writing tables already come back
// as a result from EscribeFicheroAPP.
ResultadoAPP GeneraFicheroAPP(const QString& carpeta) {
  try {
    db::Database& bd = db::Database::en(g::rutaBaseDatos);
    const QString ruta = carpeta + NombreFicheroAPP(bd, QDateTime::currentDateTime());
    return EscribeFicheroAPP(bd, ruta, RangoDeVentanaAPP());
  } catch (const db::Error& e) {
    return {false, QStringLiteral("Error: %1 - %2").arg(e.codigo()).arg(e.mensaje())};
  }
}

}  // namespace sincro
