#include "sync/ExportacionAPP.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Guardado.h"
#include "ui/Progreso.h"

namespace sincro {

namespace {

// 0x80 to 0x9F of Windows-1252; 0 where the code page has no character.
constexpr char16_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Kinds of the query's columns: n a number (Null written NULL), t a text
// (cleaned), r the coat description, p a text joined with the next column.
struct Tabla {
  QString nombre;
  QString crear;
  QString insertar;
  QString consulta;
  QString tipos;
  bool conRango;
};

// The animal's guarismo as four-digit text; Null without birth date.
QString guarismo(const QString& f) {
  return QStringLiteral(
             "(CASE WHEN %1.FechaNacimiento IS NULL OR %1.FechaNacimiento = '' THEN NULL ELSE "
             "printf('%04d', CAST(substr(%1.FechaNacimiento, 1, 4) AS INTEGER) + "
             "(CAST(substr(%1.FechaNacimiento, 6, 2) AS INTEGER) >= 7)) END)")
      .arg(f);
}
QString enRango(const QString& columna) {
  return columna + QStringLiteral(" IN (SELECT RG.A_Fichas FROM T_FICHAS RG WHERE ") + guarismo(QStringLiteral("RG")) +
         QStringLiteral(" BETWEEN ? AND ?)");
}
QString fecha(const QString& c) { return QStringLiteral("COALESCE(substr(%1, 1, 10), '')").arg(c); }
QString siNo(const QString& c) { return QStringLiteral("(CASE WHEN %1 <> 0 THEN 1 ELSE 0 END)").arg(c); }

const QVector<Tabla>& tablas() {
  static const QVector<Tabla> t = [] {
    QVector<Tabla> v;
    v.push_back(
        {QStringLiteral("T_GANADERIAS"),
         QStringLiteral("CREATE TABLE IF NOT EXISTS T_GANADERIAS (a_ganaderias int,sigla char(4),divisa char(15),hierro "
                        "char(15),nombre char(70))#"),
         QStringLiteral("INSERT INTO T_GANADERIAS (a_ganaderias,sigla,divisa,hierro,nombre) VALUES (%1%, '%2%', '%3%', "
                        "'%4%', '%5%')#"),
         QStringLiteral("SELECT A_Ganaderias, SIGLA, Divisa, Hierro, NOMBRE FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' "
                        "ORDER BY A_Ganaderias"),
         QStringLiteral("ntttt"), false});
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
                  siNo(QStringLiteral("F.Tentado")), siNo(QStringLiteral("F.Reproductor")), siNo(QStringLiteral("F.sel")),
                  guarismo(QStringLiteral("F"))),
         QStringLiteral("ntttttttttrttnttnnnnnttt"), true});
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
                                "C.A_Tipos_Caracteristicas WHERE ") +
                     enRango(QStringLiteral("C.A_Fichas")) + QStringLiteral(" ORDER BY C.A_Caracteristricas"),
                 QStringLiteral("tttnnnnn"), true});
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
                        "LEFT JOIN T_TROFEOS_TOREROS TO2 ON TO2.A_Trofeos_Torero = T.a_trofeos_torero WHERE ")
                 .arg(fecha(QStringLiteral("L.FechaLidia")), siNo(QStringLiteral("T.Encierro"))) +
             enRango(QStringLiteral("T.A_Fichas")) + QStringLiteral(" ORDER BY T.A_Toros_Lidia"),
         QStringLiteral("tntntptpt"), true});
    for (const QString& clase : {QStringLiteral("LIDIA"), QStringLiteral("TIENTA")}) {
      const bool lidia = clase == QLatin1String("LIDIA");
      if (!lidia) {
        v.push_back({QStringLiteral("T_TIENTAS"),
                     QStringLiteral("CREATE TABLE IF NOT EXISTS T_TIENTAS (torero char(30),fechatienta DATE,lugar "
                                    "char(40),observacionesA memo,observacionest memo,a_fichas int)#"),
                     QStringLiteral("INSERT INTO T_TIENTAS (torero, "
                                    "fechatienta,lugar,observacionesA,observacionest,a_fichas) VALUES ('%1%', '%2%', "
                                    "'%3%', '%4%', '%5%',%6%)#"),
                     QStringLiteral("SELECT TR.Nombre, %1, T.Lugar, T.ObserAnimal, T.ObserTorero, T.A_Fichas FROM "
                                    "T_TIENTAS T LEFT JOIN T_TOREROS TR ON TR.A_Toreros = T.A_Toreros WHERE ")
                             .arg(fecha(QStringLiteral("T.FechaTienta"))) +
                         enRango(QStringLiteral("T.A_Fichas")) + QStringLiteral(" ORDER BY T.A_Tientas"),
                     QStringLiteral("tttttn"), true});
      }
      const QString cap = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
      v.push_back(
          {QStringLiteral("T_NOTAS_") + clase,
           QStringLiteral("CREATE TABLE IF NOT EXISTS T_NOTAS_%1 (a_fichas int,puntuacion char(3),apartado char(10))#")
               .arg(clase),
           QStringLiteral("INSERT INTO T_NOTAS_%1 (a_fichas,puntuacion,apartado) VALUES (%1%, '%2%', '%3%')#")
               .replace(QLatin1String("%1 ("), clase + QStringLiteral(" (")),
           QStringLiteral("SELECT N.A_Fichas, %1, TP.Descripcion FROM T_NOTAS_%2 N "
                          "LEFT JOIN T_PUNTUACIONES_%2 P ON P.A_Puntuaciones_%3 = N.A_Puntuaciones_%3 "
                          "LEFT JOIN T_TIPOS_PUNTUACIONES_%2 TP ON TP.A_Tipos_Puntuaciones_%3 = "
                          "P.A_Tipos_Puntuaciones_%3 WHERE ")
                   .arg(lidia ? QStringLiteral("N.Puntuacion") : QStringLiteral("P.Descripcion"), clase, cap) +
               enRango(QStringLiteral("N.A_Fichas")) +
               QStringLiteral(" ORDER BY N.A_Fichas, CAST(COALESCE(TP.Orden, 0) AS INTEGER), N.A_Notas_Calificaciones"),
           QStringLiteral("ntt"), true});
      const QString primera = lidia ? QStringLiteral("Descripcion") : QStringLiteral("DescripcionH");
      const QString segunda = lidia ? QStringLiteral("DescripcionH") : QStringLiteral("Descripcion");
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
                          "LEFT JOIN T_SUBCATEGORIAS_%1 S ON S.A_Subcategorias_%2 = C.A_Subcategorias_%2 WHERE ")
                   .arg(clase, cap, primera, segunda) +
               enRango(QStringLiteral("C.A_Fichas")) +
               QStringLiteral(" ORDER BY C.A_Fichas, CA.CodCategorias%1, C.A_Calificaciones_%1").arg(cap),
           QStringLiteral("ntnttt"), true});
    }
    v.push_back({QStringLiteral("T_FOTOS"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_FOTOS (a_fichas int,archivo char(200),predeterminada "
                                "boolean)#"),
                 QStringLiteral("INSERT INTO T_FOTOS (a_fichas,archivo,predeterminada) VALUES (%1%, '%2%',%3%)#"),
                 QStringLiteral("SELECT A_FICHAS, archivo, %1 FROM T_FOTOS WHERE ")
                         .arg(siNo(QStringLiteral("predeterminada"))) +
                     enRango(QStringLiteral("A_FICHAS")) + QStringLiteral(" ORDER BY A_FOTOS"),
                 QStringLiteral("ntn"), true});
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
                 QStringLiteral("nttttnn"), false});
    v.push_back({QStringLiteral("T_HEMBRAS_LOTE"),
                 QStringLiteral("CREATE TABLE IF NOT EXISTS T_HEMBRAS_LOTE(a_hembras_lote int,a_fichas_vaca int,a_lotes "
                                "int,a_ganaderias int,a_fichas_semental int)#"),
                 QStringLiteral("INSERT INTO "
                                "T_HEMBRAS_LOTE(a_hembras_lote,a_fichas_vaca,a_lotes,a_ganaderias,a_fichas_semental) "
                                "VALUES(%1%,%2%,%3%,%4%,%5%)#"),
                 QStringLiteral("SELECT A_Hembras_Lote, A_Fichas_Vaca, A_Lotes, A_Ganaderias, A_Fichas_Semental FROM "
                                "T_HEMBRAS_LOTE WHERE A_Fichas_Vaca IS NOT NULL AND A_Fichas_Vaca <> 0 AND "
                                "A_Fichas_Semental IS NOT NULL AND A_Fichas_Semental <> 0 ORDER BY A_Hembras_Lote"),
                 QStringLiteral("nnnnn"), false});
    return v;
  }();
  return t;
}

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
      if (std::floor(d) == d && std::abs(d) < 1e15) return QString::number(static_cast<qint64>(d));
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
  t.toDouble(&ok);
  return ok ? t : QStringLiteral("NULL");
}

// The INSERT template cut at its placeholders: literal pieces and, between
// them, the column each placeholder takes (0-based).
struct Plantilla {
  QStringList trozos;   // n + 1 pieces
  QVector<int> huecos;  // n columns
};
Plantilla parte(const QString& t) {
  Plantilla p;
  QString trozo;
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('%')) {
      int j = i + 1;
      while (j < t.size() && t[j].isDigit()) ++j;
      if (j > i + 1 && j < t.size() && t[j] == QLatin1Char('%')) {
        p.trozos << trozo;
        trozo.clear();
        p.huecos << t.mid(i + 1, j - i - 1).toInt() - 1;
        i = j;
        continue;
      }
    }
    trozo += t[i];
  }
  p.trozos << trozo;
  return p;
}

// Writes one table's section; throws db::Error.
void vuelcaTabla(db::Database& bd, const Tabla& t, const RangoGuarismos& rango, QFile& f, ui::Avance* avance) {
  QByteArray pendiente;
  auto vacia = [&f, &pendiente] {
    if (f.write(pendiente) != pendiente.size())
      throw db::Error(QStringLiteral("No se ha podido escribir en el archivo: ") + f.errorString());
    pendiente.clear();
  };
  pendiente += Windows1252(t.crear);
  const db::Params params = t.conRango ? db::Params{rango.inicial, rango.final_} : db::Params{};
  const db::Snapshot rs = bd.snapshot(t.consulta, params);
  const Plantilla plantilla = parte(t.insertar);
  QVector<QString> valores(t.tipos.size());
  QString s;
  int i = 0;
  for (const auto& fila : rs.filas()) {
    for (int c = 0; c < fila.size() && c < t.tipos.size(); ++c) {
      const QChar tipo = t.tipos[c];
      if (tipo == QLatin1Char('n')) {
        valores[c] = numero(fila[c]);
      } else if (tipo == QLatin1Char('p')) {
        valores[c] = LimpiaValorAPP(texto(fila[c]) + texto(fila[c + 1]));
        valores[c + 1].clear();
        ++c;
      } else {
        valores[c] = LimpiaValorAPP(texto(fila[c]));
        if (tipo == QLatin1Char('r')) valores[c] = ResenaAPP(valores[c]);
      }
    }
    s.clear();
    for (int h = 0; h < plantilla.huecos.size(); ++h) {
      s += plantilla.trozos[h];
      const int c = plantilla.huecos[h];
      if (c >= 0 && c < valores.size()) s += valores[c];
    }
    s += plantilla.trozos.last();
    pendiente += Windows1252(s);
    if (pendiente.size() > (1 << 20)) vacia();
    if (avance && (++i & 255) == 0) avance->sigue();
  }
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

QString ResenaAPP(const QString& resena) {
  QStringList trozos;
  for (int i = 0; i < resena.size(); i += 2) trozos << resena.mid(i, 2);
  return trozos.join(QStringLiteral(" - "));
}

const QStringList& TablasAPP() {
  static const QStringList n = [] {
    QStringList l;
    for (const Tabla& t : tablas()) l << t.nombre;
    return l;
  }();
  return n;
}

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

ResultadoAPP EscribeFicheroAPP(db::Database& bd, const QString& ruta, const RangoGuarismos& rango,
                               const std::function<void(const QString&)>& antesDeTabla,
                               const AvanceAPP& despuesDeTabla, ui::Avance* avance) {
  QString fallo;
  bool cancelado = false;
  const QString error = guardado::escribeSeguro(ruta, [&](const QString& temporal) -> QString {
    QFile f(temporal);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return QStringLiteral("Error: No se puede crear el archivo - ") + f.errorString();
    const auto& ts = tablas();
    for (int i = 0; i < ts.size(); ++i) {
      if (antesDeTabla) antesDeTabla(ts[i].nombre);
      try {
        if (avance) avance->sigue();
        vuelcaTabla(bd, ts[i], rango, f, avance);
      } catch (const ui::Cancelado&) {
        cancelado = true;
        return guardado::cancelado();
      } catch (const db::Error& e) {
        fallo = QStringLiteral(" %1 - %2 - %3").arg(e.codigo()).arg(e.mensaje(), ts[i].consulta);
        return fallo;
      }
      if (despuesDeTabla) despuesDeTabla(ts[i].nombre, kProgreso[i]);
    }
    if (!f.flush()) return QStringLiteral("Error: No se puede escribir el archivo - ") + f.errorString();
    f.close();
    return {};
  });
  if (cancelado) throw ui::Cancelado();
  if (!error.isEmpty()) return {false, fallo.isEmpty() ? error : fallo};
  return {true, ruta};
}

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
