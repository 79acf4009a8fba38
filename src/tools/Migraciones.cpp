/*
 * Runs four separate jobs on database files given by path: adding characteristics, adding animals
 * from another file's table, recoding coat strings and repairing exits. abreParaEscribir guards
 * the file that is written, while leeTabla loads a table of a second file whole into memory. Where
 * there is a second file, it is read and its columns checked before the target is opened, so a bad
 * source fails with the target untouched. The jobs share no state and need no order among
 * themselves; each does its row changes in one transaction.
 */
#include "tools/Migraciones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <optional>

#include "core/Globales.h"
#include "core/Instalacion.h"
#include "core/Mensajes.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "platform/LectorBase.h"
#include "platform/Numeros.h"

namespace tools {

namespace {

QString nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

// A database of ours that is to be written.
db::Database& abreParaEscribir(const QString& ruta) {
  // Both checks come before the open, so a wrong path or a file of another kind ends in a
  // db::Error that names it. Files that leeTabla can read are not all accepted here: only the
  // Sqlite kind may be written.
  if (!QFileInfo::exists(ruta)) throw db::Error(QStringLiteral("No existe el archivo %1.").arg(nativa(ruta)));
  if (lectura::ClaseDeArchivo(ruta) != lectura::Clase::Sqlite)
    throw db::Error(
        QStringLiteral("No se puede escribir en %1: no es una base de datos de este programa.").arg(nativa(ruta)));
  return db::Database::en(ruta);
}

// A table of another database, read whole, its columns found by name with
// case ignored.
struct TablaLeida {
  QVector<lectura::Columna> columnas;
  QVector<QVector<QVariant>> filas;

  // Gives the position of the column, which is also the position of its value in each row of
  // `filas`, or -1. Callers may use the result unchecked only for names they passed to leeTabla as
  // `necesarias`.
  int indice(const QString& nombre) const {
    for (int i = 0; i < columnas.size(); ++i)
      if (columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
};

// Finds the table with case ignored, then uses the name as the file spells it for the reader's
// calls. The needed columns are checked before any row is read, so a wrong file fails early and
// with the name of the missing field.
TablaLeida leeTabla(const QString& ruta, const QString& tabla, const QStringList& necesarias) {
  const auto lector = lectura::AbreLector(ruta);
  QString nombre;
  for (const QString& t : lector->tablas())
    if (t.compare(tabla, Qt::CaseInsensitive) == 0) nombre = t;
  if (nombre.isEmpty()) throw db::Error(QStringLiteral("No existe la tabla %1 en %2.").arg(tabla, nativa(ruta)));
  TablaLeida r{lector->columnas(nombre), {}};
  for (const QString& c : necesarias)
    if (r.indice(c) < 0)
      throw db::Error(QStringLiteral("No existe el campo %1 en la tabla %2 de %3.").arg(c, tabla, nativa(ruta)));
  r.filas = lector->filas(nombre);
  return r;
}

// Null stays Null; a whole number read as a real goes in as a whole number,
// so that a text column gets "12" and not "12.0".
QVariant paraGuardar(const QVariant& v) {
  if (v.isNull()) return db::nulo();
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // The finite and size tests come before the cast, which is undefined for a value outside the
    // range of qint64. So 12.0 is stored as 12, while 12.5 goes in unchanged.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15) return QVariant(qint64(d));
  }
  return v;
}

// The key a coat piece stands for when it reads as a number (blanks around
// it allowed, either decimal mark).
std::optional<double> leeNumero(const QString& pieza) { return numeros::Lee(pieza); }

void aviso(const QString& texto) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

}  // namespace

void ImportaValoresCaracteristicas(const QString& rutaBase, const ValoresCaracteristicas& v) {
  db::Database& bd = abreParaEscribir(rutaBase);
  bd.transaccion([&] {
    const db::Snapshot valores = bd.snapshot(
        QStringLiteral("SELECT numeroidentificacion, costillar, paletilla FROM T_VALORES_CARACT ORDER BY rowid"));
    for (const auto& f : valores.filas()) {
      if (f[0].isNull()) continue;
      // With several animals under one identification number the lowest rowid is taken, so the
      // choice is the same on each run.
      const QVariant ficha = bd.scalar(
          QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE NumeroIdentificacion = ? ORDER BY rowid LIMIT 1"),
          {f[0]});
      if (ficha.isNull()) continue;
      // Pairs the position of each column in the SELECT above (0 is the identification number)
      // with its sub-section. With the default values, a row that names both types gives two new
      // rows in section 5, one in sub-section 4 and one in 5.
      const std::pair<int, qint32> partes[] = {{1, v.subapartadoCostillar}, {2, v.subapartadoPaletilla}};
      for (const auto& [columna, subapartado] : partes) {
        if (f[columna].isNull()) continue;
        const QVariant tipo = bd.scalar(QStringLiteral("SELECT A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS "
                                                       "WHERE Descripcion = ? ORDER BY rowid LIMIT 1"),
                                        {f[columna]});
        // Skips only this part; the animal's other column is still tried.
        if (tipo.isNull()) continue;
        bd.insert(QStringLiteral("T_CARACTERISTICAS"), {{QStringLiteral("A_Apartados"), v.apartado},
                                                        {QStringLiteral("A_SubApartados"), subapartado},
                                                        {QStringLiteral("A_Tipos_Caracteristicas"), tipo},
                                                        {QStringLiteral("A_Fichas"), ficha},
                                                        {QStringLiteral("a_GANADERIAS"), v.ganaderia}});
      }
    }
  });
}

void ImportaEjemplaresDatos(const QString& rutaDatos, const QString& rutaDestino, const EjemplaresDatos& e) {
  // Read before the target is created, so a missing source, table or owner column leaves no new
  // file behind.
  const TablaLeida datos = leeTabla(rutaDatos, QStringLiteral("datos"), {QStringLiteral("propietario")});
  const int propietario = datos.indice(QStringLiteral("propietario"));
  // Must be noted before the file is created: it decides whether the handler below may delete the
  // target.
  const bool nueva = !QFileInfo::exists(rutaDestino);
  if (nueva) core::CreaBaseDatos(rutaDestino, nativa(QFileInfo(rutaDestino).absolutePath()));
  try {
    db::Database& bd = abreParaEscribir(rutaDestino);
    // The shared columns, by name with case ignored; the key is the new row's own.
    QVector<QPair<int, QString>> comunes;
    // Pairs the position in the source row with the column name of the target. The herd is left
    // out as well as the key, because it is appended to each row below and would otherwise be
    // given twice.
    for (const QString& c : bd.columnas(QStringLiteral("T_FICHAS"))) {
      if (c.compare(QLatin1String("A_Fichas"), Qt::CaseInsensitive) == 0 ||
          c.compare(QLatin1String("A_Ganaderias"), Qt::CaseInsensitive) == 0)
        continue;
      if (const int i = datos.indice(c); i >= 0) comunes.append({i, c});
    }
    bd.transaccion([&] {
      for (const auto& f : datos.filas) {
        QVector<QPair<QString, QVariant>> fila;
        for (const auto& [i, c] : comunes) fila.append({c, paraGuardar(f[i])});
        // The code is compared exactly: with owner "ARV", both "arv" and a Null owner go to
        // ganaderiaOtras.
        const bool propio = !f[propietario].isNull() && f[propietario].toString() == e.propietario;
        fila.append({QStringLiteral("A_Ganaderias"), propio ? e.ganaderiaPropia : e.ganaderiaOtras});
        bd.insert(QStringLiteral("T_FICHAS"), fila);
      }
    });
  } catch (...) {
    // A target that existed before is never deleted; its rows are protected by the transaction
    // alone. A new one is closed first, since Windows does not remove an open file, and then goes
    // together with the side files SQLite may keep next to it.
    if (nueva) {
      db::Database::cierra(rutaDestino);
      for (const char* s : {"", "-wal", "-shm", "-journal"}) QFile::remove(rutaDestino + QLatin1String(s));
    }
    throw;
  }
}

void MigraResenas(const QString& rutaBase) {
  db::Database& bd = abreParaEscribir(rutaBase);
  bd.transaccion([&] {
    // Current codes by key. Both ways of reading a piece, as a key or as an old code, end in a
    // lookup here.
    QHash<qint64, QString> actuales;
    const db::Snapshot resenas = bd.snapshot(QStringLiteral("SELECT A_Resenas, codResena FROM T_RESENAS"));
    for (const auto& f : resenas.filas()) actuales.insert(f[0].toLongLong(), f[1].toString());
    // The first row of each old code (compared as the database compares texts).
    QHash<QString, QVariant> antiguos;
    const db::Snapshot viejas =
        bd.snapshot(QStringLiteral("SELECT codResena, a_resenas FROM T_RESENASANTIGUO ORDER BY rowid"));
    for (const auto& f : viejas.filas())
      if (!f[0].isNull() && !antiguos.contains(db::pliegaTexto(f[0].toString())))
        antiguos.insert(db::pliegaTexto(f[0].toString()), f[1]);
    // A fractional key such as 1.5 is refused, as the cast would cut it to 1 and find the wrong
    // coat.
    const auto actual = [&](double clave) -> std::optional<QString> {
      if (clave != std::trunc(clave)) return std::nullopt;
      const auto it = actuales.constFind(qint64(clave));
      if (it == actuales.constEnd()) return std::nullopt;
      return *it;
    };
    // The number test comes first and is final: a piece "12" is looked up as key 12 and, if that
    // key is missing, stays as it is without being tried as an old code. A piece such as "AB" is
    // folded like the keys of `antiguos`, gives its T_RESENAS key, and that key gives the code.
    const auto nuevoCodigo = [&](const QString& pieza) -> std::optional<QString> {
      if (pieza.isEmpty()) return std::nullopt;
      if (const auto n = leeNumero(pieza)) return actual(*n);
      const auto it = antiguos.constFind(db::pliegaTexto(pieza));
      if (it == antiguos.constEnd() || it->isNull()) return std::nullopt;
      return actual(it->toDouble());
    };
    const db::Snapshot fichas =
        bd.snapshot(QStringLiteral("SELECT A_Fichas, Resena FROM T_FICHAS WHERE Resena IS NOT NULL ORDER BY rowid"));
    for (const auto& f : fichas.filas()) {
      const QString antes = f[1].toString();
      // Suppose old code "AB" has key 7 and key 7 has code "N2": "ABZZ" becomes "N2ZZ" at p = 0,
      // and "ZZ", if unknown, stays at p = 2. A string of odd length ends in a piece of one
      // character.
      QString resena = antes;
      // The length as the animal is reached; each piece is read from the
      // string as changed so far.
      for (int p = 0; p < antes.size(); p += 2)
        if (const auto nuevo = nuevoCodigo(resena.mid(p, 2))) resena = resena.left(p) + *nuevo + resena.mid(p + 2);
      if (resena != antes)
        bd.update(QStringLiteral("T_FICHAS"), QStringLiteral("A_Fichas"), f[0], {{QStringLiteral("Resena"), resena}});
    }
  });
}

void ReparaBajas(const QString& rutaBase, const QString& rutaReferencia, const ReparacionBajas& r) {
  static const QStringList identidad = {QStringLiteral("codMadre"), QStringLiteral("codPadre"),
                                        QStringLiteral("FechaNacimiento"), QStringLiteral("Nombre"),
                                        QStringLiteral("Numero")};
  const TablaLeida referencia = leeTabla(
      rutaReferencia, QStringLiteral("t_fichas"),
      identidad + QStringList{QStringLiteral("A_Fichas"), QStringLiteral("FechaBaja"), QStringLiteral("A_CausaBaja")});
  // Row position by key in the reference copy. Rows without a key are left out, and of a repeated
  // key the first row counts.
  QHash<qint64, int> porClave;
  const int clave = referencia.indice(QStringLiteral("A_Fichas"));
  for (int i = 0; i < referencia.filas.size(); ++i) {
    const QVariant& k = referencia.filas[i][clave];
    if (!k.isNull() && !porClave.contains(k.toLongLong())) porClave.insert(k.toLongLong(), i);
  }
  QVector<int> suyos;
  // Kept in the order of `identidad`, which also builds the SELECT below; the comparison relies on
  // both orders being the same.
  for (const QString& c : identidad) suyos << referencia.indice(c);
  const int fechaBaja = referencia.indice(QStringLiteral("FechaBaja"));
  const int causaBaja = referencia.indice(QStringLiteral("A_CausaBaja"));

  db::Database& bd = abreParaEscribir(rutaBase);
  bd.transaccion([&] {
    const db::Snapshot fichas =
        bd.snapshot(QStringLiteral("SELECT A_Fichas, %1 FROM T_FICHAS WHERE A_CausaBaja = ? AND date(FechaBaja) = ? "
                                   "ORDER BY rowid")
                        .arg(identidad.join(QStringLiteral(", "))),
                    {r.causaBaja, db::fechaIso(r.fechaBaja)});
    for (const auto& f : fichas.filas()) {
      const auto it = porClave.constFind(f[0].toLongLong());
      if (it == porClave.constEnd()) {
        aviso(QStringLiteral("Esto que es?"));
        continue;
      }
      const QVector<QVariant>& ref = referencia.filas[*it];
      // f[0] is the key, so identity field i is at f[i + 1] and its counterpart at ref[suyos[i]].
      // The values are compared as the texts TextoDeValor gives, not as variants, and the loop
      // stops at the first difference.
      bool igual = true;
      for (int i = 0; i < suyos.size() && igual; ++i)
        igual = core::TextoDeValor(f[i + 1]) == core::TextoDeValor(ref[suyos[i]]);
      if (!igual) {
        aviso(QStringLiteral("No puede ser"));
        continue;
      }
      // A Null in the reference is written as Null, so an animal with no exit there loses its exit
      // here.
      bd.update(QStringLiteral("T_FICHAS"), QStringLiteral("A_Fichas"), f[0],
                {{QStringLiteral("FechaBaja"), paraGuardar(ref[fechaBaja])},
                 {QStringLiteral("A_CausaBaja"), paraGuardar(ref[causaBaja])}});
    }
  });
}

}  // namespace tools
