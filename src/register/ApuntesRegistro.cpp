/*
 * Writes register book entries and works out the numbers they carry. An entry passes the own-farm
 * and repeat tests, takes its line and sheet from the rows already in T_REGISTRO, and is then
 * inserted. Animal links use a separate counter in T_REGISTROCONF, advanced each time a number is
 * asked for. The activation date comes from the current herd's row; the writer does not test it,
 * so callers must do so first. Nothing is cached here: every answer is read from the database when
 * asked.
 */
#include "register/ApuntesRegistro.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"

namespace registro {

namespace {

// Turns a null text into an empty one. The repeat test in AnadeApunteRegistro compares with =,
// which in SQL never matches NULL, so stored and compared texts both pass through here.
QString texto(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

}  // namespace

// Any other text, the empty one included, gives false and so is numbered as an alta.
bool EsBaja(const QString& altaBaja) { return altaBaja.toUpper() == QLatin1String("BAJA"); }

qint32 HojaBase(qint32 idExplotacion) {
  const db::Snapshot c = core::bd().snapshot(
      QStringLiteral("SELECT HojaInicial FROM T_REGISTROCONF WHERE a_Explotaciones = ? LIMIT 1"), {idExplotacion});
  if (c.vacio()) return 0;
  return static_cast<qint32>(c.campo(0).toLongLong()) + 1;
}

// Only works the numbers out and reserves nothing: the entry must be inserted before the next alta
// of the farm is numbered, or both get the same line.
LineaHoja NumeraApunte(qint32 idExplotacion, qint32 idFicha, const QString& altaBaja) {
  db::Database& bd = core::bd();
  if (!EsBaja(altaBaja)) {
    const QVariant maximo = bd.scalar(
        QStringLiteral("SELECT max(numero_madrid) FROM T_REGISTRO WHERE A_Explotaciones = ?"), {idExplotacion});
    const qint64 n = (maximo.isNull() ? 0 : std::max<qint64>(0, maximo.toLongLong())) + 1;
    return {n, (n - 1) / 10 + HojaBase(idExplotacion)};
  }
  // The oldest alta of the animal on this farm that no baja of this farm
  // closes; one without line is always open.
  const db::Snapshot a = bd.snapshot(
      QStringLiteral("SELECT a.numero_madrid, a.Hoja FROM T_REGISTRO a "
                     "WHERE a.A_Fichas = ? AND a.A_Explotaciones = ? AND a.AltaBaja = 'ALTA' "
                     "AND (a.numero_madrid IS NULL OR NOT EXISTS (SELECT 1 FROM T_REGISTRO b "
                     "WHERE b.A_Fichas = a.A_Fichas AND b.A_Explotaciones = a.A_Explotaciones "
                     "AND b.AltaBaja = 'BAJA' AND b.numero_madrid = a.numero_madrid)) "
                     "ORDER BY a.FechaAltaBaja, a.A_Registro LIMIT 1"),
      {idFicha, idExplotacion});
  if (a.vacio()) return {db::nulo(), db::nulo()};
  return {a.campo(0).isNull() ? db::nulo() : a.campo(0), a.campo(1).isNull() ? db::nulo() : a.campo(1)};
}

qint64 AnadeApunteRegistro(const Movimiento& m) {
  db::Database& bd = core::bd();
  if (!EsExplotacionPropia(m.idExplotacion)) return 0;
  // The farm is not part of the test, so a movement between two own farms needs a different cause
  // or sense in each book to be written in both.
  const QVariant repetido =
      bd.scalar(QStringLiteral("SELECT 1 FROM T_REGISTRO WHERE A_Fichas = ? AND FechaAltaBaja = ? AND Causa = ? "
                               "AND AltaBaja = ? LIMIT 1"),
                {m.idFicha, m.fecha, texto(m.causa), texto(m.altaBaja)});
  if (!repetido.isNull()) return 0;
  // The line is read from the table just before the insert, so no other entry should be written
  // between these two steps.
  const LineaHoja lh = NumeraApunte(m.idExplotacion, m.idFicha, m.altaBaja);
  return bd.insert(QStringLiteral("T_REGISTRO"), {{"A_Fichas", m.idFicha},
                                                  {"A_Explotaciones", m.idExplotacion},
                                                  {"FechaAltaBaja", m.fecha},
                                                  {"Causa", texto(m.causa)},
                                                  {"CodigoProcenDest", texto(m.codigoProcenDest)},
                                                  {"NumeroGuia", core::NormalizaTexto(texto(m.numeroGuia))},
                                                  {"AltaBaja", texto(m.altaBaja)},
                                                  {"Declarado", m.declarado},
                                                  {"Reproductor", m.reproductor},
                                                  {"idMatadero", texto(m.idMatadero)},
                                                  {"nombreExplotacion", texto(m.nombreExplotacion)},
                                                  {"municipioExplotacion", texto(m.municipioExplotacion)},
                                                  {"idprovincia", texto(m.idprovincia)},
                                                  {"numero_madrid", lh.linea},
                                                  {"Hoja", lh.hoja}});
}

// A Null in Propia counts as not own, because NULL <> 0 is not true in SQL. Selecting the constant
// 1 makes a null result mean that no row matched.
bool EsExplotacionPropia(qint32 idExplotacion) {
  return !core::bd()
              .scalar(QStringLiteral("SELECT 1 FROM T_EXPLOTACIONES WHERE A_Explotaciones = ? AND Propia <> 0"),
                      {idExplotacion})
              .isNull();
}

bool ExisteFichaExplotacion(qint32 idFicha, qint32 idExplotacion) {
  return !core::bd()
              .scalar(QStringLiteral("SELECT 1 FROM T_FICHAS_EXPLOTACIONES WHERE a_explotacion = ? AND a_ficha = ? "
                                     "LIMIT 1"),
                      {idExplotacion, idFicha})
              .isNull();
}

void AnadeFichaExplotacion(qint32 idFicha, qint32 idExplotacion) {
  db::Database& bd = core::bd();
  // Counter and link go in one transaction, so a failed insert does not use up an order number.
  bd.transaccion([&] {
    const qint32 orden = DameSiguienteOrden(idExplotacion);
    bd.execute(QStringLiteral("INSERT INTO T_FICHAS_EXPLOTACIONES (a_ficha, a_explotacion, numExtremadura) "
                              "VALUES (?, ?, ?)"),
               {idFicha, idExplotacion, orden});
  });
}

// Each call uses up a number, so it cannot serve just to look at the next one. With ordenfichas
// empty and ordenportugal 40 it gives 41 and stores it in ordenfichas; the next call gives 42,
// whatever ordenportugal holds by then.
qint32 DameSiguienteOrden(qint32 idExplotacion) {
  db::Database& bd = core::bd();
  // The links' own counter; the book's last number used (ordenportugal) is
  // only where it starts.
  const db::Snapshot c = bd.snapshot(
      QStringLiteral("SELECT ifnull(ordenfichas, ordenportugal) FROM T_REGISTROCONF WHERE a_Explotaciones = ? LIMIT 1"),
      {idExplotacion});
  // Neither this case nor the next stores anything, so a further call gives the same number until
  // the configuration changes.
  if (c.vacio()) return 1;
  if (c.campo(0).isNull()) return 0;
  const qint32 siguiente = static_cast<qint32>(c.campo(0).toLongLong()) + 1;
  bd.execute(QStringLiteral("UPDATE T_REGISTROCONF SET ordenfichas = ? WHERE a_Explotaciones = ?"),
             {siguiente, idExplotacion});
  return siguiente;
}

QString SacaNumExplotacion(const QVariant& idExplotacion) {
  bool ok = false;
  const qint64 id = idExplotacion.toString().trimmed().toLongLong(&ok);
  // A null, empty or non-numeric key ends here without a query.
  if (!ok) return {};
  return core::TextoDeValor(core::bd().scalar(
      QStringLiteral("SELECT NumExplotacion FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"), {id}));
}

qint32 SacaIdProvincia(const QString& provincia) {
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT A_Provincias FROM T_PROVINCIAS WHERE Provincia = ? ORDER BY A_Provincias LIMIT 1"),
      {provincia});
  return v.isNull() ? -1 : v.toInt();
}

QVariant CambiaVacioPorNulo(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return db::nulo();
  // Only text is tested for being empty, so 0 and false are kept, and so is a text of blanks.
  if (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()) return db::nulo();
  return valor;
}

// Activation date of the book.

QDate Activacion::efectiva() const { return fecha.value_or(QDate(2003, 6, 1)); }

// Compares whole days by the computer's own date; with no stored date the comparison is with the
// fallback of efectiva().
bool Activacion::hoyDesdeActivacion() const { return QDate::currentDate() >= efectiva(); }

QString TextoSinFechaActivacion() {
  const QChar cr(13);
  return QStringLiteral("La fecha de activación del libro de registro no se ha indicado.") + cr +
         QStringLiteral("Para poder realizar algún apunte debe de indicar primero la fecha de activación del libro") +
         cr + QStringLiteral("así como configurar cada una de las explotaciones existentes.") + cr + cr +
         QStringLiteral("Esta opción la puede encontrar dentro de Utilidades->Configurar registro de explotaciones.");
}

Activacion CompruebaFechaActivacion(AvisoActivacion aviso) {
  Activacion a;
  // LeeFechaActivacion fills a.fecha before the second half is tested. A herd without a row
  // returns here too, with no message: seguir stays true but escribeApuntes() is false.
  if (!LeeFechaActivacion(a.fecha) || a.fecha) return a;
  if (aviso == AvisoActivacion::Informacion) {
    core::MuestraInformacion(TextoSinFechaActivacion());
  } else {
    // Answering Yes only lets the window go on; the date stays empty, so escribeApuntes() is still
    // false.
    a.seguir = dlg::dialogos().mensaje({core::kTitulo,
                                        TextoSinFechaActivacion() + QStringLiteral("\r\n\r\n¿Desea continuar?"),
                                        dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  }
  return a;
}

bool LeeFechaActivacion(std::optional<QDate>& fecha) {
  const db::Snapshot g = core::bd().snapshot(
      QStringLiteral("SELECT fechaactivacion FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
  // Cleared before the early return so that a date the caller already held does not survive a
  // failed read.
  fecha.reset();
  if (g.vacio()) return false;
  const QDate d = db::aFecha(g.campo(0));
  // A stored value that is not a valid date counts as none, and the result is still true because
  // the row exists.
  if (d.isValid()) fecha = d;
  return true;
}

bool GuardaFechaActivacion(const QDate& fecha) {
  return core::bd().execute(QStringLiteral("UPDATE T_GANADERIAS SET fechaactivacion = ? WHERE A_Ganaderias = ?"),
                            {fecha, g::idGanaderia}) > 0;
}

}  // namespace registro
