/*
 * Reads the register entries of the own farms, looks for places where an animal's ALTA and BAJA
 * entries do not alternate or disagree with the herd, and stores each finding as a row of
 * t_coherencia_registro. CompruebaCoherenciaRegistro first loads balances, latest entries and the
 * ordered entries into memory, then walks them once, and only then rebuilds the table.
 * AnotaResultadoCoherencia needs that table to exist, so it runs after the check.
 * DameUltimaComprobacion later turns the stored rows into one line of text. The rows with farm -1
 * are the marker the last two share.
 */
#include "register/CoherenciaRegistro.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include "core/Guarismo.h"

namespace registro {

namespace {

const QString kTabla = QStringLiteral("t_coherencia_registro");

QString fechaCorta(const QVariant& v) {
  // A value that gives no valid date becomes empty text, so a message built from it shows empty
  // brackets.
  const QDate d = db::aFecha(v);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Sigla, guarismo of three digits, sex letter and number with three digits;
// blanks where a part is missing.
QString codigoG(const QVariant& sigla, const QVariant& nacimiento, const QVariant& sexo, const QVariant& numero) {
  // A null sigla adds nothing here, whereas the later parts put blanks in their place.
  QString c = texto(sigla);
  const QString g = nacimiento.isNull() ? QString() : core::DameGuarismo(nacimiento.toString(), 3, false);
  c += g.isEmpty() ? QStringLiteral("  ") : g;
  const QString s = texto(sexo);
  c += s.isEmpty() ? QStringLiteral(" ") : s;
  const QString n = texto(numero).trimmed();
  if (n.isEmpty()) {
    c += QStringLiteral("    ");
  } else {
    bool ok = false;
    const qint64 v = n.toLongLong(&ok);
    // Pads with zeros to three digits: 7 gives 007, while 1234 stays 1234. Text that is not a
    // whole number, such as 12A, goes in trimmed but otherwise unchanged.
    c += ok ? QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')) : n;
  }
  return c;
}

// One entry of an own farm's book, with the farm and animal data its report row will need, so that
// writing the rows takes no further queries.
struct Entrada {
  qint64 registro = 0;
  qint32 explotacion = 0;
  qint32 ficha = 0;
  QVariant fecha;
  QString sentido;  // in capitals
  QVariant nombreExplotacion, numExplotacion, nombreFicha, identificacion, fechaBaja, nacimiento, sigla, numero,
      sexo;
};

// The latest entry of an animal over the books of all existing farms, own or not.
struct Ultimo {
  qint64 registro = 0;
  qint32 explotacion = 0;
  QVariant fecha;
  QString sentido;
};

// Packs farm and animal into one hash key, the farm in the upper 32 bits: farm 2 and animal 5 give
// 2 * 4294967296 + 5 = 8589934597. Both pass through quint32 first, because a negative animal key
// would otherwise spread its sign bits over the farm's half.
quint64 clave(qint32 explotacion, qint32 ficha) {
  return (static_cast<quint64>(static_cast<quint32>(explotacion)) << 32) | static_cast<quint32>(ficha);
}

}  // namespace

// Tries to read one row and takes any database error as absence. An existing table without rows
// still counts as existing. Double quotes are removed from the name because it is placed inside a
// quoted identifier.
bool ExisteTabla(const QString& tabla, db::Database& bd) {
  try {
    bd.snapshot(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(QString(tabla).remove(QLatin1Char('"'))));
    return true;
  } catch (const db::Error&) {
    return false;
  }
}

// The joins drop entries whose animal or farm no longer exists, and a sense other than ALTA or
// BAJA weighs 0. ifnull turns the null sum of a book without entries into 0. Three altas and one
// baja add up to 2 and come back as 1.
qint32 DameBalanceAltasBajas(qint32 idExplotacion, qint32 idFicha, db::Database& bd) {
  const qint64 b = bd.scalar(QStringLiteral("SELECT ifnull(sum(CASE upper(r.AltaBaja) WHEN 'ALTA' THEN 1 "
                                            "WHEN 'BAJA' THEN -1 ELSE 0 END), 0) FROM T_REGISTRO r "
                                            "JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas "
                                            "JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = r.A_Explotaciones "
                                            "WHERE r.A_Explotaciones = ? AND r.A_Fichas = ?"),
                                 {idExplotacion, idFicha})
                         .toLongLong();
  return b > 0 ? 1 : (b < 0 ? -1 : 0);
}

bool CompruebaCoherenciaRegistro(db::Database& bd, bool, const QString&, bool,
                                 const std::function<void(int, int)>& avance) {
  // Balances and each animal's latest entry, read once.
  QHash<quint64, qint64> balances;
  // Same weights and joins as DameBalanceAltasBajas, but for all pairs in one query. The walk only
  // asks whether a sum is 0, so the sums are kept without reducing them to a sign.
  const db::Snapshot b = bd.snapshot(
      QStringLiteral("SELECT r.A_Explotaciones, r.A_Fichas, sum(CASE upper(r.AltaBaja) WHEN 'ALTA' THEN 1 "
                     "WHEN 'BAJA' THEN -1 ELSE 0 END) FROM T_REGISTRO r "
                     "JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas "
                     "JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = r.A_Explotaciones "
                     "GROUP BY r.A_Explotaciones, r.A_Fichas"));
  for (const auto& f : b.filas()) balances.insert(clave(f[0].toInt(), f[1].toInt()), f[2].toLongLong());

  QHash<qint32, Ultimo> ultimos;
  // Entries of one animal on the same date are ranked by the higher A_Registro. The own-farm
  // filter is left out on purpose of the comparison: a later entry in another farm must be able to
  // displace the own farm's one.
  const db::Snapshot u = bd.snapshot(
      QStringLiteral("SELECT A_Fichas, A_Registro, A_Explotaciones, FechaAltaBaja, AltaBaja FROM ("
                     "SELECT r.A_Fichas, r.A_Registro, r.A_Explotaciones, r.FechaAltaBaja, r.AltaBaja, "
                     "row_number() OVER (PARTITION BY r.A_Fichas ORDER BY r.FechaAltaBaja DESC, r.A_Registro DESC) n "
                     "FROM T_REGISTRO r JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = r.A_Explotaciones "
                     "WHERE r.A_Fichas IS NOT NULL) WHERE n = 1"));
  for (const auto& f : u.filas())
    ultimos.insert(f[0].toInt(), Ultimo{f[1].toLongLong(), f[2].toInt(), f[3], texto(f[4]).toUpper()});

  // The order is essential: the walk detects a new animal and a wrong sequence by comparing
  // neighbouring rows only. Within one date, A_Registro decides which entry comes first.
  const db::Snapshot w = bd.snapshot(QStringLiteral(
      "SELECT r.A_Registro, r.A_Explotaciones, r.A_Fichas, r.FechaAltaBaja, r.AltaBaja, e.Nombre, e.NumExplotacion, "
      "f.Nombre, f.NumeroIdentificacion, f.FechaBaja, f.FechaNacimiento, f.Sigla, f.Numero, f.Sexo "
      "FROM T_REGISTRO r JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas "
      "JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = r.A_Explotaciones "
      "WHERE e.Propia <> 0 ORDER BY r.A_Explotaciones, r.A_Fichas, r.FechaAltaBaja, r.A_Registro"));

  const QString hoy = db::fechaIso(QDate::currentDate());
  // A finding. It points into entradas for the farm and animal data, but carries its own key and
  // date because estadoFinal reports the latest entry's.
  struct Fila {
    const Entrada* e;
    qint64 registro;
    QVariant fecha;
    QString descripcion;
  };
  QVector<Entrada> entradas;
  // The pointers kept in Fila require that entradas is not changed once the walk begins.
  entradas.reserve(w.recordCount());
  for (const auto& f : w.filas()) {
    Entrada e;
    e.registro = f[0].toLongLong();
    e.explotacion = f[1].toInt();
    e.ficha = f[2].toInt();
    e.fecha = f[3];
    e.sentido = texto(f[4]).toUpper();
    e.nombreExplotacion = f[5];
    e.numExplotacion = f[6];
    e.nombreFicha = f[7];
    e.identificacion = f[8];
    e.fechaBaja = f[9];
    e.nacimiento = f[10];
    e.sigla = f[11];
    e.numero = f[12];
    e.sexo = f[13];
    entradas.push_back(e);
  }

  QVector<Fila> filas;
  const QString alta = QStringLiteral("ALTA"), baja = QStringLiteral("BAJA");
  const QString causaDiferente = QStringLiteral(
      "El ejemplar tiene un registro con una causa diferente de ALTA/BAJA con esta fecha - Debe ser ALTA o BAJA.");
  auto anota = [&](const Entrada& e, const QString& d) { filas.push_back({&e, e.registro, e.fecha, d}); };

  // Judges the first entry of an animal in a farm's book, which has to be an ALTA. With a balance
  // of 0 a leading BAJA has its ALTA further on, so the dates are suspected. A lone BAJA sums -1
  // and is reported as having no earlier ALTA.
  auto primera = [&](const Entrada& e, bool equilibrado) {
    if (e.sentido == baja)
      anota(e, equilibrado
                   ? QStringLiteral("POSIBLE ERROR DE FECHA: Existe una BAJA con fecha anterior al ALTA correlativa.")
                   : QStringLiteral("El ejemplar está de BAJA con esta fecha y no existe apunte previo de ALTA"));
    else if (e.sentido != alta)
      anota(e, causaDiferente);
  };
  // Judges an entry against the sense just before it. ALTA, ALTA, BAJA, BAJA sums 0, so the second
  // and the fourth entries get the date wording; ALTA, ALTA, BAJA sums 1 and its second entry gets
  // the other one. When the previous sense was neither ALTA nor BAJA, a valid entry passes without
  // a row.
  auto secuencia = [&](const Entrada& e, const QString& previo, bool equilibrado) {
    const bool conocido = e.sentido == alta || e.sentido == baja;
    if (!conocido) {
      anota(e, causaDiferente);
    } else if (previo == alta && e.sentido == alta) {
      anota(e, equilibrado ? QStringLiteral("POSIBLE ERROR DE FECHA: Existen dos altas consecutivas que no están "
                                            "ordenadas con las bajas existentes.")
                           : QStringLiteral("El ejemplar tiene un alta con esta fecha, estando ya de ALTA en el "
                                            "registro anterior."));
    } else if (previo == baja && e.sentido == baja) {
      anota(e, equilibrado ? QStringLiteral("POSIBLE ERROR DE FECHA: Existen dos bajas consecutivas que deberían "
                                            "ordenarse con las altas existentes.")
                           : QStringLiteral("El ejemplar tiene una baja con esta fecha, estando ya de BAJA en el "
                                            "registro anterior."));
    }
  };
  // The state the book leaves the animal in against the herd's.
  auto estadoFinal = [&](const Entrada& e) {
    const auto it = ultimos.constFind(e.ficha);
    // If the animal's latest entry belongs to another farm, this book does not say where it stands
    // now, so nothing is compared.
    if (it == ultimos.constEnd() || it->explotacion != e.explotacion) return;
    const QString salida = texto(e.fechaBaja);
    // The herd's side of the comparison is FechaBaja: empty means the animal is still there. The
    // row carries the key and date of the latest entry, with farm and animal data from e.
    if (it->sentido == baja && salida.isEmpty()) {
      filas.push_back({&e, it->registro, it->fecha,
                       QStringLiteral("AVISO: Estado GANADERÍA: ALTA - Estado REGISTRO: BAJA (") +
                           fechaCorta(it->fecha) + QStringLiteral(")")});
    } else if (it->sentido == alta && !salida.isEmpty()) {
      filas.push_back({&e, it->registro, it->fecha,
                       QStringLiteral("AVISO: Estado GANADERÍA: BAJA (") + fechaCorta(e.fechaBaja) +
                           QStringLiteral(") - Estado REGISTRO: ALTA (") + fechaCorta(it->fecha) +
                           QStringLiteral(")")});
    }
  };

  // The walk and the writing, in steps of one entry and one row.
  constexpr int kCada = 500;
  int total = static_cast<int>(entradas.size()), hechos = 0;
  // Without a listener the short circuit also skips the count. With 1200 entries and 100 findings
  // the listener hears 0, 500 and 1000 of 1200, and at the end 1300 of 1300.
  auto paso = [&] {
    if (avance && ++hechos % kCada == 0) avance(hechos, total);
  };
  if (avance) avance(0, total);

  QString previo;
  for (int i = 0; i < entradas.size(); ++i) {
    paso();
    const Entrada& e = entradas[i];
    const bool equilibrado = balances.value(clave(e.explotacion, e.ficha)) == 0;
    // The test of i comes first so that the first turn does not read before the start of the list.
    const bool nuevoAnimal = i == 0 || entradas[i - 1].explotacion != e.explotacion || entradas[i - 1].ficha != e.ficha;
    if (nuevoAnimal) {
      // The change of animal is what closes the previous one, so its final state is compared
      // before the new animal's first entry is judged.
      if (i > 0) estadoFinal(entradas[i - 1]);
      primera(e, equilibrado);
    } else {
      secuencia(e, previo, equilibrado);
    }
    previo = e.sentido;
  }
  // The last animal has no successor to close it in the loop.
  if (!entradas.isEmpty()) estadoFinal(entradas.last());
  // The rows to write are known only now, so the total grows between the walk and the writing.
  total += static_cast<int>(filas.size());

  // Dropping, creating and filling go together in one transaction, so an exception from the
  // listener in any of these steps brings the earlier table back.
  bd.transaccion([&] {
    if (ExisteTabla(kTabla, bd)) bd.execute(QStringLiteral("drop table t_coherencia_registro"));
    bd.execute(QStringLiteral(
        "create table t_coherencia_registro(fecha date, a_explotaciones long, nombre_explotacion text, "
        "numeroexplotacion text, a_fichas long, nombre_ficha text, numeroidentificacion text, codigoG text, "
        "a_registro long, fechaaltabaja date, descripcion text)"));
    db::Preparada inserta(bd, QStringLiteral("INSERT INTO t_coherencia_registro (fecha, a_explotaciones, "
                                             "nombre_explotacion, numeroexplotacion, a_fichas, nombre_ficha, "
                                             "numeroidentificacion, codigoG, a_registro, fechaaltabaja, descripcion) "
                                             "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    for (const Fila& f : filas) {
      paso();
      const Entrada& e = *f.e;
      // The values follow the column order of the INSERT above; a new column has to be added in
      // both places and in the CREATE.
      inserta.ejecuta({hoy, e.explotacion, e.nombreExplotacion, e.numExplotacion, e.ficha, e.nombreFicha,
                       e.identificacion, codigoG(e.sigla, e.nacimiento, e.sexo, e.numero), f.registro, f.fecha,
                       f.descripcion});
    }
    // Still inside the transaction, so a cancel thrown at this last report also undoes the
    // writing.
    if (avance) avance(total, total);
  });
  return filas.isEmpty();
}

void AnotaResultadoCoherencia(db::Database& bd, bool correcta) {
  bd.transaccion([&] {
    // Removing the old marker first keeps at most one marker row. Rows of real findings are not
    // touched.
    bd.execute(QStringLiteral("DELETE FROM t_coherencia_registro WHERE a_explotaciones = -1"));
    if (correcta)
      bd.execute(QStringLiteral("INSERT INTO t_coherencia_registro (fecha, a_explotaciones) VALUES (?, -1)"),
                 {db::fechaIso(QDate::currentDate())});
  });
}

UltimaComprobacion DameUltimaComprobacion(db::Database& bd) {
  const UltimaComprobacion ninguna{QStringLiteral("No se ha realizado ninguna comprobación anterior."), false};
  // Asked first because the queries below would throw on a database where no check has been run.
  if (!ExisteTabla(kTabla, bd)) return ninguna;
  const db::Snapshot m =
      bd.snapshot(QStringLiteral("SELECT fecha FROM t_coherencia_registro WHERE a_explotaciones = -1 LIMIT 1"));
  // The marker is looked for before anything else and decides the answer by itself.
  if (!m.vacio()) return {fechaCorta(m.filas()[0][0]) + QStringLiteral(" - Se realizó una comprobación CORRECTA."), false};
  // One row is enough, since a check writes the same date into all its rows. A table with neither
  // marker nor findings is reported as if there had been no check.
  const db::Snapshot p = bd.snapshot(QStringLiteral("SELECT fecha FROM t_coherencia_registro LIMIT 1"));
  if (p.vacio()) return ninguna;
  return {fechaCorta(p.filas()[0][0]) + QStringLiteral(" - Se realizó una comprobación CON ERRORES."), true};
}

}  // namespace registro
