/*
 * Creates, edits, re-dates and loads register entries, saves moves between reproducers and
 * non-reproducers, and lists the animals to choose from. A cause with an opposite sense involves
 * two farms, so most work is done on a pair: the entry itself and its mirror in the other farm,
 * with opposite cause and sense. Checks and questions come before the transaction, and both halves
 * are written inside it. CargaApunte finds the mirror's key, which GuardaApunte then uses to
 * decide between updating, inserting or leaving the mirror out.
 */
#include "register/EntradasRegistro.h"

#include "core/Busquedas.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "register/ApuntesRegistro.h"
#include "register/ReglasRegistro.h"

namespace registro {

namespace {

// Empty text (never Null) for the fields stored as text.
QString txt(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

void critico(const QString& titulo, const QString& texto) {
  dlg::dialogos().mensaje({titulo, texto, dlg::Botones::Aceptar, dlg::Icono::Critico});
}

const QString kSinOrigenDestino =
    QStringLiteral("No se ha podido completar la inserción de la explotación de ORIGEN/DESTINO. Verificar datos");

// The condition is SQL text with a single placeholder, filled by the value. With several matches
// the farm of lowest key is taken, and the left joins keep a farm without locality or province. No
// match gives an empty result, which callers recognise by id 0.
ExplotacionOD lee(const QString& donde, const QVariant& valor) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT e.A_Explotaciones, e.Nombre, l.Localidad, p.idprovincia FROM T_EXPLOTACIONES e "
                     "LEFT JOIN T_LOCALIDADES l ON l.A_Localidades = e.A_Localidades "
                     "LEFT JOIN T_PROVINCIAS p ON p.A_Provincias = l.A_Provincias WHERE ") +
          donde + QStringLiteral(" ORDER BY e.A_Explotaciones LIMIT 1"),
      {valor});
  if (s.vacio()) return {};
  return {s.campo(0).toInt(), txt(s.campo(1).toString()), txt(s.campo(2).toString()), txt(s.campo(3).toString())};
}

// Anything other than ALTA, empty text included, gives ALTA.
QString sentidoEspejo(const QString& sentido) {
  return sentido.toUpper() == QLatin1String("ALTA") ? QStringLiteral("BAJA") : QStringLiteral("ALTA");
}

}  // namespace

ExplotacionOD DameExplotacionPorNumero(const QString& numExplotacion) {
  // An empty box must not match a farm stored with an empty number.
  if (numExplotacion.isEmpty()) return {};
  return lee(QStringLiteral("e.NumExplotacion = ?"), numExplotacion);
}

QString NombreExplotacionPorNumero(const QString& numExplotacion) {
  return DameExplotacionPorNumero(numExplotacion).nombre;
}

// Decides which origin or destination texts are stored with an entry. The data of an existing farm
// come first; otherwise the texts picked earlier count only while the number is still the one they
// were picked for. If A1 was picked and the box now holds an unknown B2, the texts are left blank
// rather than describing A1.
TextosOrigen TextosOrigenDestino(const QString& numero, const QString& numeroElegido, const TextosOrigen& elegidos) {
  const ExplotacionOD e = DameExplotacionPorNumero(numero);
  if (e.id != 0) return {e.nombre, e.municipio, e.idProvincia};
  if (numero == numeroElegido) return {txt(elegidos.nombre), txt(elegidos.municipio), txt(elegidos.idProvincia)};
  return {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
}

// Writes a new entry and, for a cause that involves another farm, its mirror there. Everything
// that can be refused is checked before the transaction.
ResultadoApunte AnadeMovimientoRegistro(const NuevoApunte& a, qint64* clave) {
  if (a.idFicha == -1) {
    core::MuestraInformacion(QStringLiteral("Tiene que elegir primero un ejemplar"));
    return ResultadoApunte::SinEjemplar;
  }
  db::Database& bd = core::bd();
  // DameSentidoCausa works on a copy; the cause stored in the entry is the one received.
  QString causa = a.causa;
  const QString sentido = DameSentidoCausa(causa);
  if (!ValidaMovimientoRegistro(bd, a.fecha, sentido, -1, a.idFicha, a.idExplotacion, QString()))
    return ResultadoApunte::Rechazado;
  bool espejo = false;
  const QString contrario = sentidoEspejo(sentido);
  // A cause without an opposite sense needs no mirror and skips these checks. With one, the
  // origin/destination is validated even if empty, but a mirror is planned only when a number is
  // given.
  if (!DameSentidoContrario(a.causa).isEmpty()) {
    if (!ValidaOrigenDestino(a.procedencia, a.explotacion, a.causa, a.declarado)) return ResultadoApunte::Rechazado;
    if (!a.procedencia.isEmpty()) {
      // The mirror is checked by farm number, with -1 as farm key, because the farm has not been
      // looked up yet.
      if (!ValidaMovimientoRegistro(bd, a.fecha, contrario, -1, a.idFicha, -1, a.procedencia))
        return ResultadoApunte::Rechazado;
      espejo = true;
    }
  }
  const ExplotacionOD otra = espejo ? DameExplotacionPorNumero(a.procedencia) : ExplotacionOD{};
  const TextosOrigen t = TextosOrigenDestino(a.procedencia, a.numeroElegido, a.elegidos);
  const QVariant recrotalacion = CambiaVacioPorNulo(a.recrotalacion);
  qint64 k = 0;
  try {
    bd.transaccion([&] {
      // The line and sheet are obtained inside the transaction, right before the insert that uses
      // them. The mirror gets its own from the other farm's book.
      const LineaHoja lh = NumeraApunte(a.idExplotacion, a.idFicha, sentido);
      k = bd.insert(QStringLiteral("T_REGISTRO"), {{"A_Fichas", a.idFicha},
                                                  {"A_Explotaciones", a.idExplotacion},
                                                  {"FechaAltaBaja", a.fecha},
                                                  {"Causa", a.causa},
                                                  {"AltaBaja", sentido},
                                                  {"CodigoProcenDest", txt(a.procedencia)},
                                                  {"NumeroGuia", txt(a.guia)},
                                                  {"Declarado", a.declarado},
                                                  {"Reproductor", a.reproductor},
                                                  {"recrotalacion", recrotalacion},
                                                  {"idMatadero", txt(a.matadero)},
                                                  {"nombreExplotacion", t.nombre},
                                                  {"municipioExplotacion", t.municipio},
                                                  {"idprovincia", t.idProvincia},
                                                  {"numero_madrid", lh.linea},
                                                  {"Hoja", lh.hoja}});
      // Leaves only the lambda: the entry just inserted is kept, and no mirror is written, either
      // because none was planned or because the number belongs to no known farm.
      if (otra.id == 0) return;
      const LineaHoja lo = NumeraApunte(otra.id, a.idFicha, contrario);
      // Seen from the other farm the roles are swapped: cause and sense are the opposite ones and
      // CodigoProcenDest holds this farm's number. Date, guide and marks are the same on both
      // sides.
      bd.insert(QStringLiteral("T_REGISTRO"), {{"A_Fichas", a.idFicha},
                                               {"A_Explotaciones", otra.id},
                                               {"FechaAltaBaja", a.fecha},
                                               {"Causa", DameCausaContraria(a.causa)},
                                               {"AltaBaja", contrario},
                                               {"CodigoProcenDest", txt(a.explotacion)},
                                               {"NumeroGuia", txt(a.guia)},
                                               {"Declarado", a.declarado},
                                               {"Reproductor", a.reproductor},
                                               {"recrotalacion", recrotalacion},
                                               {"idMatadero", txt(a.matadero)},
                                               {"nombreExplotacion", otra.nombre},
                                               {"municipioExplotacion", otra.municipio},
                                               {"idprovincia", otra.idProvincia},
                                               {"numero_madrid", lo.linea},
                                               {"Hoja", lo.hoja}});
    });
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return ResultadoApunte::Rechazado;
  }
  // Told after the writing, since the entry itself was saved. The result is still Escrito.
  if (espejo && otra.id == 0) critico(QStringLiteral("Error desconocido"), kSinOrigenDestino);
  // The key handed back is that of the entry asked for, not of its mirror. On the refusals above
  // the caller's variable is left as it was.
  if (clave) *clave = k;
  return ResultadoApunte::Escrito;
}

// Moves to a new date the entries an animal has with a given cause on the old date, together with
// their mirrors. Returns an empty text on success or the reason of the first refusal. It opens no
// transaction, so turns completed before a refusal stay written unless the caller encloses the
// call in one.
QString MueveFechaApuntes(qint32 idFicha, const QString& causa, const QDate& antes, const QDate& despues) {
  // Without two valid and different dates there is nothing to move, which counts as success.
  if (!antes.isValid() || !despues.isValid() || antes == despues) return {};
  db::Database& bd = core::bd();
  // date() drops a time of day stored with the date, and upper() on both sides makes the cause
  // match whatever its case.
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT A_Registro, AltaBaja, CodigoProcenDest FROM T_REGISTRO WHERE A_Fichas = ? AND "
                     "upper(Causa) = upper(?) AND date(FechaAltaBaja) = ? ORDER BY A_Registro"),
      {idFicha, causa, db::fechaIso(antes)});
  const QString contraria = DameCausaContraria(causa);
  for (const auto& f : s.filas()) {
    const qint64 id = f[0].toLongLong();
    auto rechazo = [&](const QString& motivo) {
      return core::NombreEjemplar(idFicha) + QStringLiteral(": ") + motivo;
    };
    QString motivo = CompruebaMovimientoRegistro(bd, despues, core::TextoDeValor(f[1]).toUpper(), id, -1, -1, {}, {});
    if (!motivo.isEmpty()) return rechazo(motivo);
    // The keys are gathered first and updated at the end of the turn, so that an entry is not
    // moved when its mirror is refused.
    QList<qint64> mover{id};
    const QString otro = core::TextoDeValor(f[2]);
    if (!contraria.isEmpty() && !otro.isEmpty()) {
      // The mirror is recognised by animal, old date, the farm named in CodigoProcenDest and the
      // opposite cause. Only the column passes through upper(), so the text from
      // DameCausaContraria has to be in capitals to match.
      const QVariant m = bd.scalar(
          QStringLiteral("SELECT A_Registro FROM T_REGISTRO WHERE date(FechaAltaBaja) = ? AND A_Fichas = ? AND "
                         "A_Explotaciones = ? AND upper(Causa) = ? ORDER BY A_Registro LIMIT 1"),
          {db::fechaIso(antes), idFicha, core::SacaIdExplotacion(otro), contraria});
      // An entry without a mirror is moved alone.
      if (!m.isNull()) {
        QString sentido = contraria;
        motivo = CompruebaMovimientoRegistro(bd, despues, DameSentidoCausa(sentido).toUpper(), m.toLongLong(), -1, -1,
                                             {}, {});
        if (!motivo.isEmpty()) return rechazo(motivo);
        mover << m.toLongLong();
      }
    }
    // Line, sheet and every other field stay as they are.
    for (qint64 k : mover)
      bd.execute(QStringLiteral("UPDATE T_REGISTRO SET FechaAltaBaja = ? WHERE A_Registro = ?"), {despues, k});
  }
  return {};
}

bool CargaApunte(qint64 idRegistro, ApunteEditado& a) {
  db::Database& bd = core::bd();
  // The animal's breed gets the alias RazaFicha because the entry has a breed column of its own,
  // a_razas, already included in r.*.
  const db::Snapshot r = bd.snapshot(
      QStringLiteral("SELECT r.*, e.NumExplotacion, f.A_RAZAS AS RazaFicha, f.NOMBRE AS NombreFicha, "
                     "f.NUMEROIDENTIFICACION AS Identificacion FROM (T_REGISTRO r "
                     "LEFT JOIN T_EXPLOTACIONES e ON r.A_Explotaciones = e.A_Explotaciones) "
                     "LEFT JOIN T_FICHAS f ON f.A_FICHAS = r.A_FICHAS WHERE r.A_Registro = ?"),
      {idRegistro});
  // Cleared before the result is examined, so that a failed load leaves no data of an earlier
  // entry, only the key asked for.
  a = ApunteEditado{};
  a.idRegistro = idRegistro;
  if (r.vacio()) return false;
  auto lee = [&](const char* c) { return core::LeeCampo(r, QString::fromLatin1(c)); };
  a.idFicha = static_cast<qint32>(core::SacaEnteroCampo(r, QStringLiteral("A_Fichas")));
  a.idExplotacion = static_cast<qint32>(core::SacaEnteroCampo(r, QStringLiteral("A_Explotaciones")));
  a.fecha = db::aFecha(r.campo(QStringLiteral("FechaAltaBaja")));
  a.causa = lee("Causa");
  a.procedencia = lee("CodigoProcenDest");
  a.explotacion = lee("NumExplotacion");
  a.guia = lee("NumeroGuia");
  a.declarado = r.campo(QStringLiteral("Declarado")).toInt() != 0;
  a.reproductor = r.campo(QStringLiteral("Reproductor")).toInt() != 0;
  const qint64 rc = core::SacaEnteroCampo(r, QStringLiteral("recrotalacion"));
  // Only 1 and 2 are accepted as values; 0, null or anything else loads as empty.
  a.recrotalacion = rc == 1 || rc == 2 ? QString::number(rc) : QString();
  a.matadero = lee("idMatadero");
  a.altaBaja = lee("AltaBaja");
  a.identificacion = lee("Identificacion");
  a.nombreFicha = lee("NombreFicha");
  if (!r.campo(QStringLiteral("RazaFicha")).isNull()) a.razaFicha = r.campo(QStringLiteral("RazaFicha")).toInt();
  a.origen = {lee("nombreExplotacion"), lee("municipioExplotacion"), lee("idprovincia")};
  // Marks the stored number as the chosen one. While the user leaves it alone, TextosOrigenDestino
  // can keep the stored name, municipality and province of a farm that is not in the table.
  a.numeroElegido = a.procedencia;
  if (!DameSentidoContrario(a.causa).isEmpty() && !a.procedencia.isEmpty()) {
    const qint32 otra = core::SacaIdExplotacion(a.procedencia);
    // Looks for the mirror by the same traits under which it is written: date, animal, other farm
    // and opposite cause. When none is found idRegistroTraslado keeps its default, and
    // GuardaApunte takes -1 as having no mirror.
    const QVariant m = bd.scalar(
        QStringLiteral("SELECT A_Registro FROM T_REGISTRO WHERE FechaAltaBaja = ? AND A_Fichas = ? AND "
                       "A_Explotaciones = ? AND upper(Causa) = ? ORDER BY A_Registro LIMIT 1"),
        {a.fecha, a.idFicha, otra, DameCausaContraria(a.causa)});
    if (!m.isNull()) a.idRegistroTraslado = m.toLongLong();
  }
  return true;
}

// Saves an edited entry and keeps its mirror in step. The outcome depends on three things: whether
// the cause implies a mirror, whether one was found on loading, and whether the other farm exists.
bool GuardaApunte(const ApunteEditado& a) {
  db::Database& bd = core::bd();
  // Read again because the entry may have disappeared since it was loaded; the animal and the
  // stored sense are taken from this reading.
  const db::Snapshot r = bd.snapshot(
      QStringLiteral("SELECT A_Fichas, AltaBaja FROM T_REGISTRO WHERE A_Registro = ?"), {a.idRegistro});
  if (r.vacio()) {
    core::MuestraError(QStringLiteral("No existe el apunte del registro que se quiere modificar."));
    return false;
  }
  if (!a.fecha.isValid()) {
    core::MuestraInformacion(QStringLiteral("Debe indicar la fecha del movimiento"));
    return false;
  }
  const QVariant ficha = r.campo(0);
  QString causa = a.causa;
  QString sentido = DameSentidoCausa(causa);
  // A cause outside the list keeps the stored sense.
  if (sentido.isEmpty()) sentido = r.campo(1).isNull() ? QString() : r.campo(1).toString();
  // The entry's own key goes into the check, which gets -1 for animal and farm because the entry
  // exists already.
  QString motivo = CompruebaMovimientoRegistro(bd, a.fecha, sentido, a.idRegistro, -1, -1, QString(), QString());
  if (!motivo.isEmpty()) {
    critico(QStringLiteral("Comprobación de Coherencias"), motivo);
    return false;
  }
  const bool conEspejo = !DameSentidoContrario(a.causa).isEmpty();
  ExplotacionOD od;
  const QString causaEspejo = DameCausaContraria(a.causa);
  // As above, the sense is asked with a copy, so that causaEspejo is stored as DameCausaContraria
  // returned it.
  QString copia = causaEspejo;
  const QString sentidoEsp = DameSentidoCausa(copia);
  if (conEspejo) {
    if (!ValidaOrigenDestino(a.procedencia, a.explotacion, a.causa, a.declarado)) return false;
    od = DameExplotacionPorNumero(a.procedencia);
    // The new date also has to suit the mirror in the other farm's book, so it is checked with its
    // own key and the opposite sense.
    if (a.idRegistroTraslado != -1) {
      motivo = CompruebaMovimientoRegistro(bd, a.fecha, sentidoEsp, a.idRegistroTraslado, -1, -1, QString(), QString());
      if (!motivo.isEmpty()) {
        critico(core::kTitulo, motivo);
        return false;
      }
    }
  }
  // An existing mirror is going to be rewritten with the data of od. Without a transfer cause or a
  // known farm that would put farm 0 or an empty cause into it, so the save stops here.
  if (a.idRegistroTraslado != -1 && (!conEspejo || od.id == 0)) {
    core::MuestraInformacion(
        QStringLiteral("Este apunte tiene un movimiento correlativo en otra explotación. Para guardarlo, la causa "
                       "debe implicar traslado y la explotación de ORIGEN / DESTINO debe existir."));
    return false;
  }
  bool insertaEspejo = false;
  // The cause calls for a mirror that does not exist. Answering no saves the entry alone.
  if (a.idRegistroTraslado == -1 && conEspejo && !a.procedencia.isEmpty()) {
    const QString pregunta = QStringLiteral("Se ha detectado una causa que implica traslado a la explotación ") +
                             a.procedencia +
                             QStringLiteral(" pero sin embargo no existe movimiento correlativo en dicha explotación.") +
                             QStringLiteral("\r\n\r\n¿Desea insertar automáticamente dicho movimiento?");
    insertaEspejo = dlg::dialogos().mensaje({QStringLiteral("Advertencia de Edición"), pregunta, dlg::Botones::SiNo,
                                             dlg::Icono::Informacion}) == dlg::Respuesta::Si;
  }
  const TextosOrigen t = TextosOrigenDestino(a.procedencia, a.numeroElegido, a.origen);
  const QVariant recrotalacion = CambiaVacioPorNulo(a.recrotalacion);
  const QVariant matadero = CambiaVacioPorNulo(a.matadero);
  const QVariant raza = a.raza ? QVariant(*a.raza) : QVariant();
  // The fields that must be equal in both halves of a pair. The breed takes part only when one was
  // chosen, so otherwise the stored one remains.
  auto comunes = [&]() -> QVector<QPair<QString, QVariant>> {
    QVector<QPair<QString, QVariant>> v{{"FechaAltaBaja", a.fecha},
                                        {"NumeroGuia", core::NormalizaTexto(a.guia)},
                                        {"Declarado", a.declarado},
                                        {"Reproductor", a.reproductor},
                                        {"recrotalacion", recrotalacion},
                                        {"idMatadero", matadero}};
    if (a.raza) v.push_back({"a_razas", raza});
    return v;
  };
  // Builds the mirror with farm, cause and sense of the other side, and this farm's number as its
  // origin or destination. Animal, line and sheet are not among the fields, so an update leaves
  // the stored ones in place.
  auto espejo = [&]() {
    auto v = comunes();
    v += {{"A_Explotaciones", od.id},
          {"Causa", causaEspejo},
          {"CodigoProcenDest", core::NormalizaTexto(a.explotacion)},
          {"AltaBaja", sentidoEsp},
          {"nombreExplotacion", od.nombre},
          {"municipioExplotacion", od.municipio},
          {"idprovincia", od.idProvincia}};
    return v;
  };
  try {
    bd.transaccion([&] {
      auto v = comunes();
      v += {{"Causa", a.causa},
            {"CodigoProcenDest", core::NormalizaTexto(a.procedencia)},
            {"AltaBaja", sentido},
            {"nombreExplotacion", t.nombre},
            {"municipioExplotacion", t.municipio},
            {"idprovincia", t.idProvincia}};
      bd.update(QStringLiteral("T_REGISTRO"), QStringLiteral("A_Registro"), a.idRegistro, v);
      // A chosen breed is also written to the animal's own record, in the same transaction, so
      // that entry and animal agree.
      if (a.raza)
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET a_razas = ? WHERE A_Fichas = ?"), {raza, ficha});
      if (a.idRegistroTraslado != -1) {
        bd.update(QStringLiteral("T_REGISTRO"), QStringLiteral("A_Registro"), a.idRegistroTraslado, espejo());
      } else if (insertaEspejo && od.id != 0) {
        auto m = espejo();
        // A new row needs the animal, which the shared fields leave out because an existing mirror
        // already has it.
        m.push_back({"A_Fichas", ficha});
        bd.insert(QStringLiteral("T_REGISTRO"), m);
      }
    });
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  // The user asked for the mirror but the number matches no farm. The entry has been saved by now,
  // so this is only a notice and the result stays true.
  if (insertaEspejo && od.id == 0) critico(QStringLiteral("Error desconocido"), kSinOrigenDestino);
  return true;
}

// Moves an animal between the reproducer and non-reproducer books: a BAJA in the farm of origin,
// an ALTA in the destination, and the new farm in the animal's record.
ResultadoReposicion GuardaReposicion(const Reposicion& r) {
  const Activacion act = CompruebaFechaActivacion(AvisoActivacion::Informacion);
  // This comes before the fields are examined: when the activation does not allow it, the window
  // is to close whatever has been filled in.
  if (!act.hoyDesdeActivacion()) return ResultadoReposicion::Cerrar;
  if (r.procedencia.isEmpty() || r.documento.isEmpty() || r.destino == 0) {
    core::MuestraInformacion(
        QStringLiteral("Los campos procedencia,número de documento,explotación y causa son obligatorios para que el "
                       "movimiento pueda ser dado de alta en el registro."));
    return ResultadoReposicion::Rechazado;
  }
  // Staying on the same farm needs no check of the destination, since the animal already belongs
  // there.
  if (r.destino != r.origen) {
    // The chosen key becomes the animal's farm: it must be a farm's.
    const QString numero = SacaNumExplotacion(r.destino);
    const bool existe = !core::bd()
                             .scalar(QStringLiteral("SELECT 1 FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"),
                                     {r.destino})
                             .isNull();
    // Both the key and, if one was picked, the number have to match, so that a key that comes from
    // something other than a farm is refused.
    if (!existe || (!r.numeroElegido.isEmpty() && numero != r.numeroElegido)) {
      core::MuestraInformacion(QStringLiteral(
          "El destino elegido no es una explotación. Elija una explotación para el ejemplar."));
      return ResultadoReposicion::Rechazado;
    }
  }
  const ExplotacionOD actual = lee(QStringLiteral("e.A_Explotaciones = ?"), r.origen);
  db::Database& bd = core::bd();
  try {
    bd.transaccion([&] {
      // Both farms must be linked to the animal before entries are written for them; a link that
      // exists is not added again.
      for (const qint32 f : {r.destino, r.origen})
        if (!ExisteFichaExplotacion(r.idFicha, f)) AnadeFichaExplotacion(r.idFicha, f);
      // Whether entries are written depends on the activation. The change of farm further down
      // happens in either case.
      if (act.escribeApuntes()) {
        Movimiento baja;
        baja.idFicha = r.idFicha;
        baja.fecha = r.fecha;
        baja.codigoProcenDest = SacaNumExplotacion(r.origen);
        baja.causa = r.reproductor ? QStringLiteral("Baja por reposicion en no reproductores")
                                   : QStringLiteral("Baja por reposicion en reproductores");
        baja.idExplotacion = r.origen;
        baja.altaBaja = QStringLiteral("BAJA");
        baja.numeroGuia = r.documento;
        baja.declarado = r.declarado;
        // The BAJA describes the group being left, so the mark is reversed. With reproductor true,
        // the BAJA is from the non-reproducers with the mark off and the ALTA into the reproducers
        // with the mark on.
        baja.reproductor = !r.reproductor;
        baja.nombreExplotacion = actual.nombre;
        baja.municipioExplotacion = actual.municipio;
        baja.idprovincia = actual.idProvincia;
        // Both entries have the same date, and the coherence check settles equal dates by
        // A_Registro, so the BAJA has to be added before the ALTA.
        AnadeApunteRegistro(baja);
        // Starts as a copy to keep animal, date, guide and declared mark; the fields that differ
        // are all assigned below.
        Movimiento alta = baja;
        alta.codigoProcenDest = r.procedencia;
        alta.causa = r.reproductor ? QStringLiteral("Alta por reposicion en reproductores")
                                   : QStringLiteral("Alta por reposicion en no reproductores");
        alta.idExplotacion = r.destino;
        alta.altaBaja = QStringLiteral("ALTA");
        alta.reproductor = r.reproductor;
        alta.nombreExplotacion = r.elegidos.nombre;
        alta.municipioExplotacion = r.elegidos.municipio;
        alta.idprovincia = r.elegidos.idProvincia;
        AnadeApunteRegistro(alta);
      }
      // Exactly one animal must change. If not, the throw abandons the transaction with both
      // entries, and the message is shown by the catch below.
      if (bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Fichas = ?"),
                     {r.destino, r.idFicha}) != 1)
        throw db::Error(QStringLiteral("No existe el ejemplar que se quiere cambiar de explotación."));
    });
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return ResultadoReposicion::Rechazado;
  }
  return ResultadoReposicion::Guardado;
}

}  // namespace registro

namespace registro {

// An identification ending in 6789 gives 6789; one of four characters or fewer comes back whole.
// DameEjemplaresMovimiento compares the same last four in SQL.
QString CrotalDe(const QString& identificacion) { return identificacion.right(4); }

// Puts the query together from optional pieces: herd, ear-tag ending, sex with life state, and
// order. The placeholders and the values in p have to be added in the same sequence.
db::Snapshot DameEjemplaresMovimiento(FiltroEjemplares filtro, OrdenEjemplares orden, bool soloCrotal,
                                      const QString& crotal) {
  // guarismo here, and val and the collation ES below, are not standard SQL, so the connection
  // must provide them.
  QString sql = QStringLiteral(
      "SELECT f.A_Fichas AS A_Fichas, f.Sigla AS Sigla, f.Numero AS Numero, f.Sexo AS Sexo, f.Nombre AS Nombre, "
      "guarismo(f.FechaNacimiento, 2) AS GUARISMO, f.NumeroIdentificacion AS NumeroIdentificacion, "
      "e.NumExplotacion AS NumExplotacion, f.FechaBaja AS FechaBaja FROM T_FICHAS f "
      "LEFT JOIN T_EXPLOTACIONES e ON e.A_Explotaciones = f.A_Explotaciones WHERE f.A_Ganaderias = ?");
  db::Params p{g::idGanaderia};
  if (soloCrotal) {
    sql += QStringLiteral(" AND substr(f.NumeroIdentificacion, -4) = ?");
    p << crotal;
  }
  // An animal counts as alive while FechaBaja is null. These conditions contain no placeholders
  // and leave p as it is.
  switch (filtro) {
    case FiltroEjemplares::Todos: break;
    case FiltroEjemplares::HembrasMuertas: sql += QStringLiteral(" AND f.Sexo = 'H' AND f.FechaBaja IS NOT NULL"); break;
    case FiltroEjemplares::MachosMuertos: sql += QStringLiteral(" AND f.Sexo = 'M' AND f.FechaBaja IS NOT NULL"); break;
    case FiltroEjemplares::HembrasVivas: sql += QStringLiteral(" AND f.Sexo = 'H' AND f.FechaBaja IS NULL"); break;
    case FiltroEjemplares::MachosVivos: sql += QStringLiteral(" AND f.Sexo = 'M' AND f.FechaBaja IS NULL"); break;
  }
  switch (orden) {
    case OrdenEjemplares::NumeroTexto: sql += QStringLiteral(" ORDER BY f.Numero"); break;
    case OrdenEjemplares::Crotal:
      // Animals without identification sort as if their ending were 0, instead of by a null or
      // empty text.
      sql += QStringLiteral(" ORDER BY CASE WHEN ifnull(f.NumeroIdentificacion, '') = '' THEN '0' "
                            "ELSE substr(f.NumeroIdentificacion, -4) END COLLATE ES");
      break;
    case OrdenEjemplares::Nombre: sql += QStringLiteral(" ORDER BY f.Nombre"); break;
    case OrdenEjemplares::Numero: sql += QStringLiteral(" ORDER BY val(f.Numero)"); break;
  }
  // The animal's key breaks ties so that the list keeps a fixed order. It is joined with a comma,
  // so each case above has to have added an ORDER BY.
  return core::bd().snapshot(sql + QStringLiteral(", f.A_Fichas"), p);
}

}  // namespace registro
