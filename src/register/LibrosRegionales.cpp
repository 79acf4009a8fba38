/*
 * Keeps the figures behind the regional register books (running census, balance lines, line
 * numbers) and reads the rows those books show. A user's choices become an Orden in PreparaOrden,
 * and SqlFiltro and SqlOrden turn it into the tail of the SQL, so the recalculation and the
 * listing can walk the entries in the same order. PreparaImpresion has to run before the rows are
 * read: it stores balances in T_REGISTRO or refills T_REGISTROAUX, which the reading functions
 * then take as they find them. Madrid's line numbers and Portugal's order numbers are stored by
 * functions it does not call, while Extremadura's are worked out on each read. T_REGISTROAUX and
 * T_BALANCEEXTREMADURA hold one farm's balance at a time.
 */
#include "register/LibrosRegionales.h"

#include <QHash>
#include <QVector>

#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Dialogos.h"
#include "register/ApuntesRegistro.h"

namespace registro {

namespace {

// Counting rule of every census: +1 for an alta ("ALTA" in any case), -1
// otherwise; males are "M" in any case, every other animal a female.
int signo(const QVariant& altaBaja) { return altaBaja.toString().toUpper() == QLatin1String("ALTA") ? 1 : -1; }
bool esMacho(const QVariant& sexo) { return sexo.toString().toUpper() == QLatin1String("M"); }

// The same rule in SQL, over T_REGISTRO and T_FICHAS.
const QString kEsAlta = QStringLiteral("upper(ifnull(T_REGISTRO.AltaBaja,'')) = 'ALTA'");
// The ifnull matters because the queries also use NOT on these conditions: a Null sex would make
// both the condition and its negation Null, and the entry would drop out of the sums. As '' it
// counts as female, like esMacho does in C++.
const QString kEsMacho = QStringLiteral("upper(ifnull(T_FICHAS.Sexo,'')) = 'M'");

// A whole number of a configuration field; Null or no row gives 0.
qint64 entero(const db::Snapshot& conf, const char* campo) {
  if (conf.vacio()) return 0;
  const QVariant v = conf.campo(QString::fromLatin1(campo));
  return v.isNull() ? 0 : v.toLongLong();
}

// Gives one row or none; callers treat an empty snapshot as a farm without configuration.
db::Snapshot configuracion(qint32 idExplotacion) {
  return core::bd().snapshot(QStringLiteral("SELECT * FROM T_REGISTROCONF WHERE a_Explotaciones = ? LIMIT 1"),
                             {idExplotacion});
}

// Cuts the stored date to its ten-character day, so that two dates compare as text in calendar
// order and a time part has no effect. A Null date gives an empty string, which sorts before any
// real day.
QString dia(const QVariant& fecha) { return fecha.isNull() ? QString() : fecha.toString().left(10); }

// Two stored whole numbers alike (Null only equals Null).
bool igual(const QVariant& x, const QVariant& y) {
  // Null and 0 count as different, so a Null column that must become 0 is still written.
  return x.isNull() == y.isNull() && (x.isNull() || x.toLongLong() == y.toLongLong());
}

}  // namespace

// The result starts with AND, so it has to follow a WHERE condition. Its placeholder is answered
// by a value appended to params, which must already hold the values of the placeholders that come
// earlier in the statement.
QString SqlFiltro(const Orden& o, db::Params& params) {
  QString r;
  // In a query that left-joins T_FICHAS, an entry without an animal row has a Null A_CausaBaja too
  // and passes as living.
  if (o.ejemplares == EjemplaresLibro::Vivos) r += QStringLiteral(" AND T_FICHAS.A_CausaBaja IS NULL");
  if (o.ejemplares == EjemplaresLibro::Muertos) r += QStringLiteral(" AND T_FICHAS.A_CausaBaja IS NOT NULL");
  // The limit is inclusive, and entries with a Null date fall out because the comparison with Null
  // is not true.
  if (o.desde) {
    r += QStringLiteral(" AND T_REGISTRO.FechaAltaBaja >= ?");
    params << db::fechaIso(*o.desde);
  }
  return r;
}

// The first three keys name T_REGISTRO and T_FICHAS and fit queries that join both; the Balance
// keys use bare column names and rowid and fit T_REGISTROAUX. Each order ends in A_Registro or
// rowid so that ties fall the same way each time, which the running balances depend on: another
// order of tied entries would give them other figures.
QString SqlOrden(const Orden& o) {
  switch (o.clave) {
    case ClaveOrden::FechaGuiaIdentificacion:
      return QStringLiteral(
          " ORDER BY T_REGISTRO.FechaAltaBaja, ifnull(T_REGISTRO.NumeroGuia,'') COLLATE ES, "
          "T_FICHAS.NumeroIdentificacion COLLATE ES, T_REGISTRO.A_Registro");
    case ClaveOrden::FechaGuiaOchoDigitos:
      // The last eight characters replace the full identification as third key; a shorter
      // identification is compared whole.
      return QStringLiteral(
          " ORDER BY T_REGISTRO.FechaAltaBaja, ifnull(T_REGISTRO.NumeroGuia,'') COLLATE ES, "
          "substr(T_FICHAS.NumeroIdentificacion,-8) COLLATE ES, T_REGISTRO.A_Registro");
    case ClaveOrden::IdentificacionFecha:
      return QStringLiteral(
          " ORDER BY T_FICHAS.NumeroIdentificacion COLLATE ES, T_REGISTRO.FechaAltaBaja, T_REGISTRO.A_Registro");
    case ClaveOrden::BalanceHojaFecha:
      return QStringLiteral(" ORDER BY Hoja, FechaAltaBaja, rowid");
    case ClaveOrden::BalanceFechaHoja:
      return QStringLiteral(" ORDER BY FechaAltaBaja, Hoja, rowid");
    case ClaveOrden::BalanceAndalucia:
      return QStringLiteral(
          " ORDER BY FechaAltaBaja, ifnull(NumeroGuia,'') COLLATE ES, ifnull(NumeroIdentificacion,'') COLLATE ES, "
          "rowid");
    case ClaveOrden::BalanceAndaluciaOcho:
      return QStringLiteral(
          " ORDER BY FechaAltaBaja, ifnull(NumeroGuia,'') COLLATE ES, "
          "substr(ifnull(NumeroIdentificacion,''),-8) COLLATE ES, rowid");
  }
  return {};
}

// Returns nullopt only when a date was typed that cannot be read. The Madrid balance and the
// Extremadura order return earlier, so for them neither the date nor the choice of animals is
// looked at.
std::optional<Orden> PreparaOrden(const EleccionOrden& e) {
  Orden o;
  if (e.region == Region::Madrid && e.balance) {
    o.clave = e.madridPorHoja ? ClaveOrden::BalanceHojaFecha : ClaveOrden::BalanceFechaHoja;
    return o;
  }
  if (e.region == Region::Extremadura && e.ordenExtremadura) {
    o.clave = ClaveOrden::IdentificacionFecha;
    return o;
  }
  o.clave = e.ochoDigitos ? ClaveOrden::FechaGuiaOchoDigitos : ClaveOrden::FechaGuiaIdentificacion;
  o.ejemplares = e.ejemplares;
  const QString t = e.fechaMovimiento.trimmed();
  // An untouched date box holds kFechaMovimientoVacia, which means no date limit, the same as
  // blank text.
  if (!t.isEmpty() && t != kFechaMovimientoVacia) {
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // QDate also rejects impossible days: 31/02 of any year ends here, and so does text in another
    // layout.
    if (!d.isValid()) return std::nullopt;
    o.desde = d;
  }
  return o;
}

// Sets the key alone; the filter members keep the defaults of Orden.
Orden DameOrdenBalanceAndalucia(bool ochoDigitos) {
  Orden o;
  o.clave = ochoDigitos ? ClaveOrden::BalanceAndaluciaOcho : ClaveOrden::BalanceAndalucia;
  return o;
}

// Works in three steps: read the entries in date order, give each alta the next line and its sheet
// and pass both to the animal's matching exit, then write the rows that changed. A database error
// is shown to the user and turned into false.
bool ReparaNumeracionMadrid(qint32 idExplotacion) {
  db::Database& bd = core::bd();
  try {
    bd.transaccion([&] {
      const qint64 primera = HojaBase(idExplotacion);
      // Line numbers follow this order, with A_Registro settling entries of one day. SQLite sorts
      // Null first, so altas without a date take the lowest lines.
      const db::Snapshot s = bd.snapshot(
          QStringLiteral("SELECT A_Registro, A_Fichas, AltaBaja, FechaAltaBaja, numero_madrid, Hoja FROM T_REGISTRO "
                         "WHERE A_Explotaciones = ? ORDER BY FechaAltaBaja, A_Registro"),
          {idExplotacion});
      struct Apunte {
        qint64 clave;
        qint64 ficha;
        QString altaBaja;
        QString fecha;
        QVariant linea, hoja;          // as stored
        QVariant nuevaLinea, nuevaHoja;  // as they must be
        bool alta;
      };
      QVector<Apunte> apuntes;
      apuntes.reserve(s.recordCount());
      QHash<qint64, QVector<int>> bajas;  // the animal's exits, in date order
      for (const QVector<QVariant>& f : s.filas()) {
        const QString ab = f[2].toString();
        // The new line starts as Null and the new sheet as the stored one. An entry that is
        // neither an alta nor matched to one therefore loses its line number but keeps its sheet.
        Apunte a{f[0].toLongLong(), f[1].toLongLong(), ab, dia(f[3]), f[4], f[5], db::nulo(), f[5],
                 ab.toUpper() == QLatin1String("ALTA")};
        // The size before the append is the position this entry is about to take. Positions are
        // stored so that the second pass can change the exit inside the vector.
        if (!a.alta && ab.toUpper() == QLatin1String("BAJA")) bajas[a.ficha].append(apuntes.size());
        apuntes.append(a);
      }
      qint64 n = 1;
      for (Apunte& a : apuntes) {
        if (!a.alta) continue;
        a.nuevaLinea = n;
        a.nuevaHoja = primera + (n - 1) / 10;
        ++n;
        if (a.fecha.isEmpty()) continue;  // an alta without date closes nothing
        for (int i : bajas.value(a.ficha)) {
          Apunte& b = apuntes[i];
          if (b.fecha.isEmpty() || b.fecha < a.fecha) continue;
          b.nuevaLinea = a.nuevaLinea;  // a later alta takes over a shared exit
          b.nuevaHoja = a.nuevaHoja;
          break;
        }
      }
      db::Preparada escribe(
          bd, QStringLiteral("UPDATE T_REGISTRO SET AltaBaja = ?, numero_madrid = ?, Hoja = ? WHERE A_Registro = ?"));
      for (const Apunte& a : apuntes) {
        // An alta stored in another case is rewritten as ALTA, because DameLineasMadrid compares
        // that text exactly. Other values are kept as they are.
        const QString ab = a.alta ? QStringLiteral("ALTA") : a.altaBaja;
        // Rows that already hold the right values are not written, so a second run over the same
        // entries updates nothing.
        if (ab == a.altaBaja && igual(a.linea, a.nuevaLinea) && igual(a.hoja, a.nuevaHoja)) continue;
        // A Null AltaBaja became an empty string when it was read; this puts Null back instead of
        // storing the empty text.
        escribe.ejecuta({a.altaBaja.isNull() && !a.alta ? db::nulo() : QVariant(ab), a.nuevaLinea, a.nuevaHoja,
                         a.clave});
      }
    });
  } catch (const db::Error& e) {
    dlg::dialogos().mensaje({QString(), e.mensaje()});
    return false;
  }
  return true;
}

QString TextoReparacionFallida(qint32 idExplotacion) {
  return QStringLiteral("No se ha reparado correctamente la numeración de Madrid para la explotación ") +
         QString::number(idExplotacion) + QStringLiteral("\n\n¿Desea imprimir el informe de todas formas?");
}

QString TextoSinLineasMadrid() {
  return QStringLiteral(
      "No se puede imprimir el libro. \n"
      "Deberá realizar los siguiente pasos para imprimir el libro correctamente. Pasos:\n\n\n"
      "Paso 1. Utilidades->Borrar todos los movimientos del libro de registro.\n"
      "Deberá borrar el de la explotación que quiera.\n\n\n"
      "Paso 2. Utilidades->Configurar registro de explotaciones.\n"
      "Deberá editar la explotación a la que se ha realizado la apertura, indicando como número de última hoja 0.\n\n\n"
      "Paso 3. Utilidades->Apertura de Nuevo Libro de Explotaciones.\n"
      "Deberá indicar la misma explotación a la que borró los movimientos.");
}

// A book without entries, or with Null in each line number, gives a Null maximum; a maximum of 0
// also counts as having no lines.
bool TieneLineasMadrid(qint32 idExplotacion) {
  const QVariant m = core::bd().scalar(
      QStringLiteral("SELECT max(numero_madrid) FROM T_REGISTRO WHERE A_Explotaciones = ?"), {idExplotacion});
  return !m.isNull() && m.toLongLong() != 0;
}

// Walks the declared entries of one census and stores in each the count that stands after it. From
// an opening figure of 10 males, an alta of a male stores 11 and a following exit of a male stores
// 10.
void RecalculaBalances(qint32 idExplotacion, Censo censo, const Orden& orden) {
  // One row per census: which entries it takes, where its opening counts come from and which
  // balance columns it may change. A null column name means that the count starts at 0.
  struct Miembro {
    Censo censo;
    const char* condicion;
    bool usaOrden;  // walks the sheet's filter and order; else by date
    const char* inicialM;
    const char* inicialH;
    bool escribeM, escribeH;
  };
  // A Censo value needs its row here, since the pointer found below is used without a test. The
  // three single-sex censuses select separate entries, so they can be run one after another
  // without overwriting each other; the rest write both columns and replace what an earlier census
  // left in the same entries.
  static const Miembro kMiembros[] = {
      {Censo::Machos, " AND T_FICHAS.Sexo = 'M'", true, "BalanceInicialMachos", nullptr, true, false},
      {Censo::HembrasReproductoras, " AND T_FICHAS.Sexo = 'H' AND T_REGISTRO.Reproductor = 1", true, nullptr,
       "BIHembrasReprod", false, true},
      {Censo::HembrasNoReproductoras, " AND T_FICHAS.Sexo = 'H' AND T_REGISTRO.Reproductor = 0", true, nullptr,
       "BIHembrasNoReprod", false, true},
      {Censo::Todos, "", true, "BalanceInicialM", "BalanceInicialH", true, true},
      {Censo::Reproductores, " AND T_REGISTRO.Reproductor = 1", false, "BalanceInicialM", "BalanceInicialH", true,
       true},
      {Censo::NoReproductores, " AND T_REGISTRO.Reproductor = 0", false, "BalanceInicialM", "BalanceInicialH", true,
       true},
      {Censo::ReproductoresCastillaMancha, " AND T_REGISTRO.Reproductor = 1", true, "BIMReprod", "BIHReprod", true,
       true},
      {Censo::NoReproductoresCastillaMancha, " AND T_REGISTRO.Reproductor = 0", true, "BIMNoReprod", "BIHNoReprod",
       true, true},
  };
  const Miembro* m = nullptr;
  for (const Miembro& x : kMiembros)
    if (x.censo == censo) m = &x;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    db::Params p{idExplotacion};
    QString sql = QStringLiteral(
                      "SELECT T_REGISTRO.A_Registro, T_REGISTRO.AltaBaja, T_FICHAS.Sexo, T_REGISTRO.BalanceM, "
                      "T_REGISTRO.BalanceH FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = "
                      "T_REGISTRO.A_Fichas WHERE T_REGISTRO.A_Explotaciones = ? AND T_REGISTRO.Declarado = 1") +
                  QString::fromLatin1(m->condicion);
    // The filter's placeholder comes after the farm's, in the order in which p is filled. The
    // filter also narrows the census: entries it leaves out are neither counted nor rewritten.
    if (m->usaOrden)
      sql += SqlFiltro(orden, p) + SqlOrden(orden);
    else
      sql += QStringLiteral(" ORDER BY T_REGISTRO.FechaAltaBaja, T_REGISTRO.A_Registro");
    const db::Snapshot s = bd.snapshot(sql, p);
    if (s.vacio()) return;
    const db::Snapshot conf = configuracion(idExplotacion);
    qint64 machos = m->inicialM ? entero(conf, m->inicialM) : 0;
    qint64 hembras = m->inicialH ? entero(conf, m->inicialH) : 0;
    db::Preparada escribe(bd, QStringLiteral("UPDATE T_REGISTRO SET BalanceM = ?, BalanceH = ? WHERE A_Registro = ?"));
    for (const QVector<QVariant>& f : s.filas()) {
      (esMacho(f[2]) ? machos : hembras) += signo(f[1]);
      // A column this census does not own is given its stored value, so the one UPDATE statement
      // serves all censuses without disturbing it.
      const QVariant bm = m->escribeM ? QVariant(machos) : f[3];
      const QVariant bh = m->escribeH ? QVariant(hembras) : f[4];
      // The count has already moved on by this point; skipping only saves the write of a balance
      // that is right as stored.
      if (igual(bm, f[3]) && igual(bh, f[4])) continue;
      escribe.ejecuta({bm, bh, f[0]});
    }
  });
}

namespace {

// A balance line on its way into T_REGISTROAUX.
struct LineaBalance {
  // Filled by the Andalucía balance. Madrid's sets only the date, as its lines join the movements
  // of a sheet and day whatever their cause.
  QVariant fecha, altaBaja, causa, guia;
  // In Madrid's lines these are the entries alone, with the exits in the two negative fields
  // below. In Andalucía's they are net figures and can be below zero.
  qint64 machos = 0, hembras = 0;
  // Filled by the Madrid balance and left Null by Andalucía's.
  QVariant hoja, machosNegativo, hembrasNegativo;
  qint64 balanceM = 0, balanceH = 0;
};

// The order of the vector becomes the order of rowid, the last sort key of the balance orders.
// NumeroIdentificacion is stored as NULL, so for these lines the two Andalucía orders give the
// same sequence.
void escribeLineas(db::Database& bd, const QVector<LineaBalance>& lineas) {
  db::Preparada inserta(
      bd, QStringLiteral("INSERT INTO T_REGISTROAUX (FechaAltaBaja, AltaBaja, Causa, NumeroGuia, NMachos, NHembras, "
                         "BalanceM, BalanceH, NumeroIdentificacion, Hoja, NMachos_negativo, NHembras_negativo) "
                         "VALUES (?,?,?,?,?,?,?,?,NULL,?,?,?)"));
  for (const LineaBalance& l : lineas)
    inserta.ejecuta({l.fecha, l.altaBaja, l.causa, l.guia, l.machos, l.hembras, l.balanceM, l.balanceH, l.hoja,
                     l.machosNegativo, l.hembrasNegativo});
}

// Carries the farm's placeholder, so the farm must come before the values of any condition added
// after this text.
const QString kDesdeEntradas = QStringLiteral(
    " FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_REGISTRO.A_Fichas "
    "WHERE T_REGISTRO.A_Explotaciones = ? AND T_REGISTRO.Declarado = 1");

// The net counts of males and females of a group, as two columns.
QString netos() {
  // Each entry adds 1 or -1 to one of the two sums and 0 to the other. Three males in, one male
  // out and two females in give 2 and 2.
  return QStringLiteral(
             "sum(CASE WHEN %1 THEN (CASE WHEN %2 THEN 1 ELSE -1 END) ELSE 0 END), "
             "sum(CASE WHEN %1 THEN 0 ELSE (CASE WHEN %2 THEN 1 ELSE -1 END) END)")
      .arg(kEsMacho, kEsAlta);
}

}  // namespace

// Writes one line per sheet and date, with entries and exits counted apart and a running census
// that starts at 0, not at the configured opening figures.
void GeneraBalanceMadrid(qint32 idExplotacion, const Orden& orden) {
  db::Database& bd = core::bd();
  // The groups must come in the order in which the lines will be listed, because the running
  // census is added up along them. Any key other than BalanceHojaFecha means date first, the same
  // choice DameLineasBalance makes for the listing keys.
  const QString grupos = orden.clave == ClaveOrden::BalanceHojaFecha
                             ? QStringLiteral(" ORDER BY T_REGISTRO.Hoja, T_REGISTRO.FechaAltaBaja")
                             : QStringLiteral(" ORDER BY T_REGISTRO.FechaAltaBaja, T_REGISTRO.Hoja");
  bd.transaccion([&] {
    // The table is emptied whole, whichever farm filled it last.
    bd.execute(QStringLiteral("DELETE FROM T_REGISTROAUX"));
    // The four sums are, in order, males in, females in, males out and females out. Here %1 is the
    // alta condition and %2 the male one, the reverse of netos.
    const db::Snapshot s = bd.snapshot(
        QStringLiteral("SELECT T_REGISTRO.Hoja, T_REGISTRO.FechaAltaBaja, "
                       "sum(CASE WHEN %1 AND %2 THEN 1 ELSE 0 END), sum(CASE WHEN %1 AND NOT %2 THEN 1 ELSE 0 END), "
                       "sum(CASE WHEN NOT %1 AND %2 THEN 1 ELSE 0 END), "
                       "sum(CASE WHEN NOT %1 AND NOT %2 THEN 1 ELSE 0 END)")
                .arg(kEsAlta, kEsMacho) +
            kDesdeEntradas + QStringLiteral(" GROUP BY T_REGISTRO.Hoja, T_REGISTRO.FechaAltaBaja") + grupos,
        {idExplotacion});
    QVector<LineaBalance> lineas;
    qint64 machos = 0, hembras = 0;
    for (const QVector<QVariant>& f : s.filas()) {
      LineaBalance l;
      l.hoja = f[0];
      l.fecha = f[1];
      l.machos = f[2].toLongLong();
      l.hembras = f[3].toLongLong();
      // Exits are stored with a minus sign. Three males in and one out give 3 and -1, and the
      // census of males rises by 2.
      l.machosNegativo = -f[4].toLongLong();
      l.hembrasNegativo = -f[5].toLongLong();
      machos += l.machos - f[4].toLongLong();
      hembras += l.hembras - f[5].toLongLong();
      l.balanceM = machos;
      l.balanceH = hembras;
      lineas.append(l);
    }
    escribeLineas(bd, lineas);
  });
}

// Builds the lines from three separate groups of causes, stores them with a balance of 0, and then
// reads them back sorted to fill in the census. The filter in orden touches the opening line
// alone; ordenBalance must be one of the Balance keys, because it sorts T_REGISTROAUX.
void GeneraBalanceAndalucia(qint32 idExplotacion, bool reproductores, const Orden& orden,
                            const Orden& ordenBalance) {
  db::Database& bd = core::bd();
  // This placeholder stands second, right after the farm's.
  const QString clase = QStringLiteral(" AND T_REGISTRO.Reproductor = ?");
  // A missing cause becomes '', which none of the three groups accepts, so such entries stay out
  // of the balance.
  const QString causa = QStringLiteral("upper(ifnull(T_REGISTRO.Causa,''))");
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_REGISTROAUX"));
    QVector<LineaBalance> lineas;
    // Runs one grouped query and appends its rows as lines. The date is passed as an expression
    // because the monthly groups need an aggregate, while the daily groups have the date among
    // their keys. Sorting by 1, 2, 3, 4 means date, direction, cause and guide, which fixes the
    // order of insertion.
    auto agrupadas = [&](const QString& fecha, const QString& condicion, const QString& grupo) {
      const db::Snapshot s = bd.snapshot(
          QStringLiteral("SELECT %1, T_REGISTRO.AltaBaja, T_REGISTRO.Causa, T_REGISTRO.NumeroGuia, ").arg(fecha) +
              netos() + kDesdeEntradas + clase + condicion + QStringLiteral(" GROUP BY ") + grupo +
              QStringLiteral(" ORDER BY 1, 2, 3, 4"),
          {idExplotacion, reproductores});
      for (const QVector<QVariant>& f : s.filas()) {
        LineaBalance l;
        l.fecha = f[0];
        l.altaBaja = f[1];
        l.causa = f[2];
        l.guia = f[3];
        l.machos = f[4].toLongLong();
        l.hembras = f[5].toLongLong();
        lineas.append(l);
      }
    };
    // Births and deaths: one line a month, dated on its last entry.
    agrupadas(QStringLiteral("max(T_REGISTRO.FechaAltaBaja)"),
              QStringLiteral(" AND %1 IN ('NACIMIENTO','MUERTE')").arg(causa),
              QStringLiteral("substr(T_REGISTRO.FechaAltaBaja,1,7), T_REGISTRO.AltaBaja, T_REGISTRO.Causa, "
                             "T_REGISTRO.NumeroGuia"));
    // The opening of the book: one line, with the sheet's filter.
    db::Params p{idExplotacion, reproductores};
    const db::Snapshot ap = bd.snapshot(
        QStringLiteral("SELECT T_REGISTRO.FechaAltaBaja, T_REGISTRO.AltaBaja, T_FICHAS.Sexo") + kDesdeEntradas + clase +
            QStringLiteral(" AND %1 = 'APERTURA DEL LIBRO'").arg(causa) + SqlFiltro(orden, p) + SqlOrden(orden),
        p);
    // Without opening entries there is no line at all, rather than one with zeros.
    if (!ap.vacio()) {
      LineaBalance l;
      // The date is that of the first entry in the sheet's order, which is the earliest one when
      // the key begins with the date. The guide stays Null even if the entries carry one.
      l.fecha = ap.filas().first()[0];
      l.altaBaja = QStringLiteral("ALTA");
      l.causa = QStringLiteral("APERTURA DEL LIBRO");
      // The figures are net: an opening entry that is not an alta takes one away, though the line
      // itself is labelled ALTA.
      for (const QVector<QVariant>& f : ap.filas()) (esMacho(f[2]) ? l.machos : l.hembras) += signo(f[1]);
      lineas.append(l);
    }
    // Every other movement: one line a day, direction, cause and guide.
    agrupadas(QStringLiteral("T_REGISTRO.FechaAltaBaja"),
              QStringLiteral(" AND %1 NOT IN ('', 'APERTURA DEL LIBRO', 'NACIMIENTO', 'MUERTE')").arg(causa),
              QStringLiteral("T_REGISTRO.FechaAltaBaja, T_REGISTRO.AltaBaja, T_REGISTRO.Causa, T_REGISTRO.NumeroGuia"));
    escribeLineas(bd, lineas);
    // The census, walked in the sheet's order from the opening figures.
    const db::Snapshot conf = configuracion(idExplotacion);
    // Breeding and non-breeding animals have their own opening figures, so the census matches the
    // class selected above.
    qint64 machos = entero(conf, reproductores ? "BIMReprod" : "BIMNoReprod");
    qint64 hembras = entero(conf, reproductores ? "BIHReprod" : "BIHNoReprod");
    // The lines are read back because only the table knows their rowid, and because the three
    // groups were appended one after another and have to be merged by date before adding up.
    const db::Snapshot s =
        bd.snapshot(QStringLiteral("SELECT rowid, NMachos, NHembras FROM T_REGISTROAUX") + SqlOrden(ordenBalance));
    db::Preparada escribe(bd, QStringLiteral("UPDATE T_REGISTROAUX SET BalanceM = ?, BalanceH = ? WHERE rowid = ?"));
    for (const QVector<QVariant>& f : s.filas()) {
      // With an opening of 20 males, lines of 3 and -1 store 23 and 22.
      machos += f[1].toLongLong();
      hembras += f[2].toLongLong();
      escribe.ejecuta({machos, hembras, f[0]});
    }
  });
}

// Castilla-León, the earlier Madrid book, Murcia and Portugal have a single viewer, so the balance
// flag changes nothing for them.
QString VisorDeImpresion(const Impresion& i) {
  switch (i.region) {
    case Region::Andalucia:
      return i.balance ? QStringLiteral("frmBalanceAndalucia") : QStringLiteral("frmAndaluciaNuevo");
    case Region::CastillaLeon:
      return QStringLiteral("frmRegistroCastillaLeon");
    case Region::Madrid:
      return i.balance ? QStringLiteral("frmBalanceMadrid") : QStringLiteral("frmMadrid");
    case Region::MadridAnterior:
      return QStringLiteral("frmMadridAnterior");
    case Region::Murcia:
      return QStringLiteral("frmRegistroMurcia");
    case Region::CastillaMancha:
      return i.balance ? QStringLiteral("frmBalanceCastillaMancha") : QStringLiteral("frmEjemplaresCastillaMancha");
    case Region::Portugal:
      return QStringLiteral("frmRegistroPortugal");
    case Region::Extremadura:
      return i.balance ? QStringLiteral("frmBalanceExtremadura") : QStringLiteral("frmExtremadura");
  }
  return {};
}

QString NombreLibro(const Impresion& i) {
  // Indexed by the numeric value of Region, so these names must stay in the order of that enum's
  // declaration.
  static const char* const kRegiones[] = {"Madrid (anterior a 2012)", "Andalucía", "Castilla-La Mancha", "Murcia",
                                          "Portugal", "Madrid (2012)", "Extremadura", "Castilla-León"};
  QString r = QStringLiteral("Libro de registro de ") + QString::fromUtf8(kRegiones[static_cast<int>(i.region)]);
  // Excludes the same four regions that have a single viewer in VisorDeImpresion; a change in one
  // place needs the other.
  if (i.balance && i.region != Region::MadridAnterior && i.region != Region::Murcia && i.region != Region::Portugal &&
      i.region != Region::CastillaLeon)
    r += QStringLiteral(": hoja de balance");
  return r;
}

// Returns for the Andalucía balance the same order PreparaImpresion uses to add up its census.
// Listing the lines in another order would make the balance column jump.
Orden OrdenDelVisor(const Impresion& i) {
  return i.region == Region::Andalucia && i.balance ? DameOrdenBalanceAndalucia(i.ochoDigitos) : i.orden;
}

// Brings the stored figures up to date for one print. The functions called here open transactions
// of their own inside this one.
void PreparaImpresion(qint32 idExplotacion, const Impresion& i) {
  core::bd().transaccion([&] {
    switch (i.region) {
      case Region::Andalucia:
        // Done for both Andalucía sheets, as the balance flag is not consulted here.
        GeneraBalanceAndalucia(idExplotacion, i.reproductores, i.orden, DameOrdenBalanceAndalucia(i.ochoDigitos));
        break;
      case Region::CastillaLeon:
        // The males flag wins: with it set, the breeding flag is ignored.
        RecalculaBalances(idExplotacion,
                          i.machos           ? Censo::Machos
                          : i.reproductores ? Censo::HembrasReproductoras
                                            : Censo::HembrasNoReproductoras,
                          i.orden);
        break;
      case Region::Madrid:
        // The animal sheet needs nothing recalculated here, since DameLineasMadrid works from the
        // stored line numbers.
        if (i.balance) GeneraBalanceMadrid(idExplotacion, i.orden);
        break;
      case Region::MadridAnterior:
      case Region::Murcia:
      case Region::Extremadura:
        RecalculaBalances(idExplotacion, Censo::Todos, i.orden);
        break;
      case Region::CastillaMancha:
        RecalculaBalances(idExplotacion,
                          i.reproductores ? Censo::ReproductoresCastillaMancha : Censo::NoReproductoresCastillaMancha,
                          i.orden);
        break;
      case Region::Portugal:
        // No census is stored for Portugal; its order numbers come from NumeraOrdenPortugal.
        break;
    }
  });
}

namespace {
// Ends in a comma, so a query using it must add at least one more column before kUniones.
const QString kColumnasApuntes = QStringLiteral(
    "T_REGISTRO.A_Registro, T_REGISTRO.A_Fichas, T_REGISTRO.FechaAltaBaja, T_REGISTRO.A_Explotaciones, "
    "T_FICHAS.NumeroIdentificacion, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_REGISTRO.AltaBaja, "
    "T_REGISTRO.CodigoProcenDest, T_REGISTRO.NumeroGuia, T_REGISTRO.BalanceM, T_REGISTRO.BalanceH, "
    "T_REGISTRO.Declarado, T_REGISTRO.Reproductor, T_REGISTRO.recrotalacion, T_REGISTRO.Causa, "
    "T_REGISTRO.Hoja, T_REGISTRO.numero_madrid, T_EXPLOTACIONES.NumExplotacion, T_REGISTROCONF.Raza, "
    "T_REGISTROCONF.HojaInicial, T_REGISTROCONF.BalanceInicialM, T_REGISTROCONF.BalanceInicialH, "
    "T_RAZAS.Abrevia, T_RAZAS.Descripcion, T_FICHAS_1.NumeroIdentificacion AS IdenMadre, ");
// Left joins keep an entry in the book even when its animal, breed or configuration is missing;
// those columns are then Null. T_FICHAS_1 is the animal's mother, the source of IdenMadre.
const QString kUniones = QStringLiteral(
    " FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_REGISTRO.A_Fichas "
    "LEFT JOIN T_EXPLOTACIONES ON T_EXPLOTACIONES.A_Explotaciones = T_REGISTRO.A_Explotaciones "
    "LEFT JOIN T_REGISTROCONF ON T_REGISTROCONF.a_Explotaciones = T_REGISTRO.A_Explotaciones "
    "LEFT JOIN T_RAZAS ON T_RAZAS.a_Razas = T_FICHAS.a_razas "
    "LEFT JOIN T_FICHAS T_FICHAS_1 ON T_FICHAS_1.A_Fichas = T_FICHAS.A_Madre");
}  // namespace

db::Snapshot DameApuntesDeclarados(qint32 idExplotacion, Seleccion sel, const Orden& orden) {
  // Indexed by the numeric value of Seleccion, so the conditions must stay in the order of that
  // enum's declaration.
  static const char* const kCondiciones[] = {
      "",
      " AND T_REGISTRO.Reproductor = 1",
      " AND T_REGISTRO.Reproductor = 0",
      " AND T_FICHAS.Sexo = 'M'",
      " AND T_FICHAS.Sexo = 'H' AND T_REGISTRO.Reproductor = 1",
      " AND T_FICHAS.Sexo = 'H' AND T_REGISTRO.Reproductor = 0",
  };
  db::Params p{idExplotacion};
  // The text is built in a statement of its own, so SqlFiltro has already added the date to p when
  // the query runs.
  const QString sql =
      QStringLiteral("SELECT ") + kColumnasApuntes +
      cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::BlancoNumero) +
      QStringLiteral(" AS cg, T_REGISTROCONF.HojaInicialReproductores, T_REGISTROCONF.HojaInicialNoReproductores, "
                     "T_REGISTROCONF.BHojaInicialReprod, T_REGISTROCONF.BHojaInicialNoReprod, "
                     "T_REGISTROCONF.HojaInicialMachos, T_REGISTROCONF.HIHembrasReprod, "
                     "T_REGISTROCONF.HIHembrasNoReprod") +
      kUniones + QStringLiteral(" WHERE T_REGISTRO.Declarado = 1 AND T_REGISTRO.A_Explotaciones = ?") +
      QString::fromLatin1(kCondiciones[static_cast<int>(sel)]) + SqlFiltro(orden, p) + SqlOrden(orden);
  return core::bd().snapshot(sql, p);
}

db::Snapshot DameLineasBalance(Orden orden) {
  // Relies on ClaveOrden declaring the listing keys before BalanceHojaFecha. Those keys name
  // tables this query does not read, so they are replaced by date and sheet; orden is a copy, and
  // the caller's stays unchanged.
  if (orden.clave < ClaveOrden::BalanceHojaFecha) orden.clave = ClaveOrden::BalanceFechaHoja;
  return core::bd().snapshot(
      QStringLiteral("SELECT FechaAltaBaja, AltaBaja, Causa, NumeroGuia, NMachos, NHembras, BalanceM, BalanceH, "
                     "NumeroIdentificacion, Hoja, NMachos_negativo, NHembras_negativo FROM T_REGISTROAUX") +
      SqlOrden(orden));
}

// Gives one row per declared alta, with Null exit columns while the animal has no matching exit.
// The pairing rests on the line and sheet that ReparaNumeracionMadrid copies from the alta to its
// exit; an alta with a Null line number matches none.
db::Snapshot DameLineasMadrid(qint32 idExplotacion) {
  // The exit of the same animal on this farm with the alta's line and sheet
  // (no sheet matches no sheet); the first one written when there are two.
  return core::bd().snapshot(
      QStringLiteral("SELECT ") + kColumnasApuntes +
          QStringLiteral("B.FechaAltaBaja AS BajaFecha, B.Causa AS BajaCausa, B.CodigoProcenDest AS BajaCodigo, "
                         "B.NumeroGuia AS BajaGuia, B.A_Registro AS BajaRegistro") +
          kUniones +
          QStringLiteral(
              " LEFT JOIN T_REGISTRO B ON B.A_Registro = (SELECT min(X.A_Registro) FROM T_REGISTRO X "
              "WHERE X.A_Explotaciones = T_REGISTRO.A_Explotaciones AND X.numero_madrid = T_REGISTRO.numero_madrid "
              "AND X.A_Fichas = T_REGISTRO.A_Fichas AND X.Hoja IS T_REGISTRO.Hoja AND X.AltaBaja = 'BAJA') "
              "WHERE T_REGISTRO.Declarado = 1 AND T_REGISTRO.AltaBaja = 'ALTA' AND T_REGISTRO.A_Explotaciones = ? "
              "ORDER BY T_REGISTRO.numero_madrid, T_REGISTRO.FechaAltaBaja, T_REGISTRO.A_Registro"),
      {idExplotacion});
}

db::Snapshot DameHojasRegistro(qint32 idExplotacion, int desdeHoja, bool todas) {
  db::Params p{idExplotacion};
  QString sql = QStringLiteral(
      "SELECT T_REGISTRO.A_Fichas, T_REGISTRO.A_Explotaciones, T_EXPLOTACIONES.NumExplotacion, "
      "T_REGISTRO.FechaAltaBaja, T_REGISTRO.Causa, T_REGISTRO.CodigoProcenDest, T_REGISTRO.NumeroGuia, "
      "T_REGISTRO.BalanceH, T_REGISTRO.BalanceM, T_REGISTRO.Declarado, T_REGISTRO.Hoja, T_REGISTRO.Numero, "
      "T_REGISTRO.Raza, T_REGISTRO.AltaBaja, T_FICHAS.Sexo, T_FICHAS.FechaNacimiento, T_FICHAS.NumeroIdentificacion "
      "FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_REGISTRO.A_Fichas "
      "LEFT JOIN T_EXPLOTACIONES ON T_EXPLOTACIONES.A_Explotaciones = T_REGISTRO.A_Explotaciones "
      "WHERE T_REGISTRO.A_Explotaciones = ?");
  if (!todas) {
    // Entries without a sheet number are left out by this comparison, but they do appear when the
    // whole book is asked for.
    sql += QStringLiteral(" AND T_REGISTRO.Hoja >= ?");
    p << desdeHoja;
  }
  return core::bd().snapshot(sql + QStringLiteral(" ORDER BY T_REGISTRO.Numero, T_REGISTRO.A_Registro"), p);
}

// Stores consecutive numbers along the given order. Entries outside the filter keep the number
// they had, and a farm without a configuration row is left untouched.
void NumeraOrdenPortugal(qint32 idExplotacion, const Orden& orden, const std::function<void(int, int)>& avance) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    const db::Snapshot conf = configuracion(idExplotacion);
    if (conf.vacio()) return;
    // The configured value is the last number already used: with 120 the first entry gets 121.
    // Null starts the numbering at 1.
    qint64 n = entero(conf, "ordenportugal");
    db::Params p{idExplotacion};
    // The inner join leaves out entries whose animal is missing, so they take no number.
    // Undeclared entries are numbered too.
    const db::Snapshot s = bd.snapshot(
        QStringLiteral("SELECT T_REGISTRO.A_Registro, T_REGISTRO.OrdenPortugal FROM T_REGISTRO "
                       "INNER JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_REGISTRO.A_Fichas "
                       "WHERE T_REGISTRO.A_Explotaciones = ?") +
            SqlFiltro(orden, p) + SqlOrden(orden),
        p);
    db::Preparada escribe(bd, QStringLiteral("UPDATE T_REGISTRO SET OrdenPortugal = ? WHERE A_Registro = ?"));
    const int total = s.recordCount();
    int hechos = 0;
    for (const QVector<QVariant>& f : s.filas()) {
      // The increment sits in the comparison, so the number advances even when the entry already
      // has it and nothing is written.
      if (!igual(f[1], ++n)) escribe.ejecuta({n, f[0]});
      // Progress is reported every 256 entries and at the end: 600 entries give calls at 256, 512
      // and 600.
      if (avance && (++hechos % 256 == 0 || hechos == total)) avance(hechos, total);
    }
  });
}

// Lists declared and undeclared entries with the numbers stored by NumeraOrdenPortugal. They run
// on without gaps or jumps only if that function was last run with the same order and filter.
db::Snapshot DameLibroPortugal(qint32 idExplotacion, const Orden& orden) {
  db::Params p{idExplotacion};
  return core::bd().snapshot(
      QStringLiteral("SELECT ") + kColumnasApuntes +
          QStringLiteral("T_REGISTRO.idMatadero, T_REGISTRO.OrdenPortugal, T_FICHAS.FechaBaja") + kUniones +
          QStringLiteral(" WHERE T_REGISTRO.A_Explotaciones = ?") + SqlFiltro(orden, p) + SqlOrden(orden),
      p);
}

// Adds a column numextremadura to the listing without storing it: altas are numbered along the
// rows, and each exit repeats the number of the alta it closes. The numbers therefore depend on
// the order and filter requested.
db::Snapshot DameLibroExtremadura(qint32 idExplotacion, const Orden& orden) {
  db::Params p{idExplotacion};
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT ") + kColumnasApuntes +
          cg::expresionSql(QStringLiteral("T_FICHAS")) +
          QStringLiteral(" AS CG, T_REGISTRO.OrdenExtremadura, T_FICHAS.numeroextremadura, "
                         "T_REGISTRO.municipioExplotacion, T_REGISTRO.nombreexplotacion, T_REGISTRO.idprovincia, "
                         "T_EXPLOTACIONES.Nombre, T_EXPLOTACIONES.razonsocial, T_EXPLOTACIONES.dni, "
                         "T_LOCALIDADES.Localidad, T_PROVINCIAS.Provincia, T_REGISTROCONF.ordenportugal") +
          kUniones +
          QStringLiteral(" LEFT JOIN T_LOCALIDADES ON T_LOCALIDADES.A_Localidades = T_EXPLOTACIONES.A_Localidades "
                         "LEFT JOIN T_PROVINCIAS ON T_PROVINCIAS.A_Provincias = T_LOCALIDADES.A_Provincias "
                         "WHERE T_REGISTRO.A_Explotaciones = ?") +
          SqlFiltro(orden, p) + SqlOrden(orden),
      p);
  // The numbers, computed along the listing.
  const int ficha = s.columnas().indice(QStringLiteral("A_Fichas"));
  const int sentido = s.columnas().indice(QStringLiteral("AltaBaja"));
  const int fecha = s.columnas().indice(QStringLiteral("FechaAltaBaja"));
  // This is the farm's configured starting number, not an entry's OrdenPortugal, which the query
  // does not select.
  const int ultimo = s.columnas().indice(QStringLiteral("ordenportugal"));
  // The first row is enough, since the value comes from the farm's configuration; no rows or Null
  // start from 0.
  qint64 n = s.vacio() || s.filas().first()[ultimo].isNull() ? 0 : s.filas().first()[ultimo].toLongLong();
  QVector<QVector<QVariant>> filas = s.filas();
  QHash<qint64, QVector<QPair<QString, qint64>>> altas;  // the animal's listed altas: date, number
  QVector<QVariant> numeros(filas.size());
  for (int i = 0; i < filas.size(); ++i) {
    // Altas get their numbers in a pass of their own because an exit can be listed before its
    // alta, for example on the same day with a lower guide number.
    if (signo(filas[i][sentido]) < 0) continue;
    numeros[i] = ++n;
    altas[filas[i][ficha].toLongLong()].append({dia(filas[i][fecha]), n});
  }
  for (int i = 0; i < filas.size(); ++i) {
    // A value that is still Null marks an exit, as the first pass numbered the altas.
    if (!numeros[i].isNull()) continue;
    const QString d = dia(filas[i][fecha]);
    QString mejor;
    // Picks the animal's latest alta dated no later than the exit; of two on one day, the one
    // listed last wins. With altas on day 1 (number 4) and day 9 (number 7), an exit on day 5 gets
    // 4 and one on day 12 gets 7. Without such an alta the number stays Null.
    for (const auto& [fa, num] : altas.value(filas[i][ficha].toLongLong()))
      if (fa <= d && (numeros[i].isNull() || fa >= mejor)) {
        mejor = fa;
        numeros[i] = num;
      }
  }
  QStringList nombres = s.columnas().nombres();
  nombres << QStringLiteral("numextremadura");
  QVector<int> tipos;
  for (int i = 0; i < nombres.size(); ++i) tipos << QMetaType::UnknownType;
  // Each row gets its number as last value, matching the name added at the end of the column list.
  for (int i = 0; i < filas.size(); ++i) filas[i].append(numeros[i]);
  return db::Snapshot(db::Columnas(nombres), std::move(filas), tipos);
}

// Reads the balances stored in T_REGISTRO, so the census of Extremadura has to be recalculated
// first, as PreparaImpresion does. Sorting each day backwards makes its last entry row 1; if that
// entry holds 11 males and 30 females, the day's census is the text 41.
void CalculaBalanceExtremadura(qint32 idExplotacion) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_BALANCEEXTREMADURA"));
    // Each date's last declared entry in the sheet's order.
    bd.execute(
        QStringLiteral(
            "INSERT INTO T_BALANCEEXTREMADURA (fecha, censo) "
            "SELECT FechaAltaBaja, CAST(ifnull(BalanceM,0) + ifnull(BalanceH,0) AS TEXT) FROM ("
            "SELECT T_REGISTRO.FechaAltaBaja, T_REGISTRO.BalanceM, T_REGISTRO.BalanceH, row_number() OVER ("
            "PARTITION BY T_REGISTRO.FechaAltaBaja ORDER BY ifnull(T_REGISTRO.NumeroGuia,'') COLLATE ES DESC, "
            "T_FICHAS.NumeroIdentificacion COLLATE ES DESC, T_REGISTRO.A_Registro DESC) AS n "
            "FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_FICHAS.A_Fichas = T_REGISTRO.A_Fichas "
            "WHERE T_REGISTRO.A_Explotaciones = ? AND T_REGISTRO.Declarado = 1 "
            "AND T_REGISTRO.FechaAltaBaja IS NOT NULL) WHERE n = 1 ORDER BY FechaAltaBaja"),
        {idExplotacion});
  });
}

// The rows were inserted by date, so rowid gives them back in date order.
db::Snapshot DameBalanceExtremadura() {
  return core::bd().snapshot(QStringLiteral("SELECT fecha, censo FROM T_BALANCEEXTREMADURA ORDER BY rowid"));
}

// The second value joins dni and razonsocial with two spaces; an unknown farm gives an empty
// result.
TitularExplotacion DameTitularExplotacion(qint32 idExplotacion) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT NumExplotacion, dni, razonsocial FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"),
      {idExplotacion});
  if (s.vacio()) return {};
  return {s.campo(0).toString(), s.campo(1).toString() + QStringLiteral("  ") + s.campo(2).toString()};
}

// A column name cannot be bound as a parameter, so it is quoted with db::cita and placed in the
// text. No configuration row and a Null value both give 0.
qint32 UltimaHojaConfigurada(qint32 idExplotacion, const QString& campo) {
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT %1 FROM T_REGISTROCONF WHERE a_Explotaciones = ? LIMIT 1").arg(db::cita(campo)),
      {idExplotacion});
  return v.isNull() ? 0 : static_cast<qint32>(v.toLongLong());
}

}  // namespace registro
