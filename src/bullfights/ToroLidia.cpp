/*
 * Stores and reads a bull's row in a bullfight together with what depends on it: the animal's
 * exit, register entry, farm and destino. GuardaToro makes its checks and asks its questions
 * first, then writes in a single transaction; LeeToro fills the form data, including the stored
 * price that GuardaToro later needs. The candidate queries build the SQL that lists animals not
 * yet fought. The notes functions recalculate the animal's score after each change, and a mark and
 * copy taken before editing let RestauraNotasLidia undo it.
 */
#include "bullfights/ToroLidia.h"

#include "bullfights/Lidias.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Puntuaciones.h"
#include "movements/Salidas.h"
#include "platform/Numeros.h"
#include "register/ApuntesRegistro.h"

namespace bullfights {
namespace {

const QString kPreguntaRegistro = QStringLiteral(
    "No ha rellenado todos los datos para el registro de explotaciones por lo que no se incluirá el apunte en "
    "el libro de explotación,¿desea continuar?");
const QString kPreguntaSinDestino = QStringLiteral(
    "El ejemplar seleccionado para su traslado no tiene una explotación asignada.¿Desea seguir adelante con el "
    "proceso o anularlo?");

// A key held as text: its value, or -1 for none (empty, "-1", not a number).
qint64 ClaveTexto(const QString& t) {
  // Spaces around the number are accepted, so " 12 " gives 12, while "0" also counts as no key.
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  return ok && v > 0 ? v : -1;
}

// The names are put into the SQL text, so they must be fixed literals as in the calls below; only
// the key is bound. No key, an unknown key and an empty code all give a database Null.
QVariant CodigoTrofeo(const char* tabla, const char* clave, const char* codigo, qint64 id) {
  if (id <= 0) return db::nulo();
  const QVariant v = core::bd().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                           .arg(QLatin1String(codigo), QLatin1String(tabla), QLatin1String(clave)),
                                       {id});
  return v.isNull() ? db::nulo() : v;
}

QVariant TextoONulo(const QString& t) { return t.isEmpty() ? db::nulo() : QVariant(t); }

}  // namespace

// Null gives an empty box, which keeps a missing figure apart from a stored 0.
QString NumeroEnCaja(const QVariant& v) {
  if (v.isNull()) return QString();
  return numeros::EscribeCorto(v.toDouble());  // as the user types it
}

bool LeeNumeroToro(const QString& texto, double& valor) {
  QVariant v;
  if (!LeeImporte(texto, v)) return false;
  // An amount read as Null becomes 0. When the text cannot be read, valor keeps what the caller
  // had in it.
  valor = v.isNull() ? 0.0 : v.toDouble();
  return true;
}

// An unknown bullfight or one without a date gives an invalid QDate, which GuardaToro refuses.
QDate FechaDeLidia(qint64 idLidia) {
  return core::bd().scalar(QStringLiteral("SELECT date(FechaLidia) FROM T_LIDIAS WHERE A_Lidias = ?"), {idLidia})
      .toDate();
}

// One LIDIA exit entry of any of the bullfight's bulls answers for the whole bullfight. Without
// one the result is false and both output texts are left untouched.
bool DatosRegistroLidia(qint64 idLidia, QString& numeroGuia, QString& codigoDestino) {
  auto rs = core::bd().snapshot(
      QStringLiteral("SELECT R.NumeroGuia, R.CodigoProcenDest FROM T_TOROS_LIDIA TL "
                     "INNER JOIN T_REGISTRO R ON R.A_Fichas = TL.A_Fichas "
                     "WHERE TL.A_Lidias = ? AND TL.Encierro = 0 AND R.AltaBaja = 'BAJA' AND R.Causa = 'LIDIA' "
                     "LIMIT 1"),
      {idLidia});
  if (rs.vacio()) return false;
  numeroGuia = rs.campo(QStringLiteral("NumeroGuia")).toString();
  codigoDestino = rs.campo(QStringLiteral("CodigoProcenDest")).toString();
  return true;
}

namespace {
const QString kToroBorrado = QStringLiteral("El toro que estaba modificando ya no está en esta lidia.");
}  // namespace

// Rechazado means the bull or bullfight cannot be saved as it stands, Detenido that a value was
// refused or the user answered no, and Guardado that the transaction ended. ventanaLista chooses
// the older window's rules wherever they differ from those of the bull forms. Database errors are
// not caught here, so the caller must handle them.
ResultadoToro GuardaToro(const DatosToro& d) {
  const auto rechaza = [](const QString& motivo) {
    core::MuestraInformacion(motivo + QStringLiteral(" No se ha guardado nada."));
    return ResultadoToro::Rechazado;
  };
  if (d.ficha < 1) return rechaza(QStringLiteral("Debe seleccionar un ejemplar."));
  auto& bd = core::bd();
  const QDate fecha = FechaDeLidia(d.idLidia);
  if (!fecha.isValid())
    return rechaza(QStringLiteral("La lidia no tiene fecha: póngasela antes de guardar sus toros."));
  const bool lista = d.ventanaLista;

  // Checks and questions first: nothing is written before all pass.
  qint64 idFila = -1;
  bool filaExpress = false;
  bool sobrero = d.sobrero;
  if (d.alta) {
    // Rows as a reserve do not count, so a bull that was only a sobrero can be added again to a
    // later bullfight.
    if (!bd.scalar(QStringLiteral("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND sobrero = 0 "
                                  "AND Encierro = 0 LIMIT 1"),
                   {d.ficha})
             .isNull())
      return rechaza(QStringLiteral("Este ejemplar ya ha sido lidiado."));
    if (!lista && (d.documSanitario.isEmpty() || d.explotDestino.isEmpty()) &&
        !core::PreguntaSiNo(kPreguntaRegistro))
      return ResultadoToro::Detenido;
    // The older window adds bulls as fought, whatever d.sobrero holds, and the flag is left out of
    // the inserted values below.
    if (lista) sobrero = false;
  } else if (lista) {
    // The row keeps its reserve flag, which decides the exit.
    auto rs = bd.snapshot(QStringLiteral("SELECT sobrero FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?"),
                          {d.idToroLidia});
    if (rs.vacio()) return rechaza(kToroBorrado);
    idFila = d.idToroLidia;
    sobrero = rs.campo(0).toInt() != 0;
  } else {
    // The bull forms find the row by animal and bullfight, not by its key. The lowest key wins,
    // the same row LeeToro reads first.
    const QVariant fila = bd.scalar(QStringLiteral("SELECT A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ? "
                                                   "AND A_Lidias = ? AND Encierro = 0 ORDER BY A_Toros_Lidia LIMIT 1"),
                                    {d.ficha, d.idLidia});
    if (!fila.isNull()) {
      idFila = fila.toLongLong();
    } else if (d.desdeSelLidia) {
      // The missing row is only noted here and created inside the transaction, so that a later
      // refusal leaves nothing behind.
      filaExpress = true;
    } else {
      return rechaza(kToroBorrado);
    }
  }
  // A bull that left the herd otherwise cannot leave it again by this
  // bullfight, nor leave it on a date that cannot be true.
  if (!d.indultado && !sobrero) {
    const QString motivo =
        movements::MotivoSalidaImposible(bd, d.ficha, fecha, QDate::currentDate(), movements::kCausaBajaLidia);
    if (!motivo.isEmpty()) {
      core::MuestraInformacion(motivo);
      return ResultadoToro::Detenido;
    }
  }
  // A change made with desdeSelLidia neither checks nor writes the price, so the stored one stays.
  const bool conPrecio = d.alta || !d.desdeSelLidia;
  core::Precio precio;
  QVariant vivo, canal;
  if (conPrecio) {
    const QString motivo = core::MotivoPrecio(d.euros, QStringLiteral("Debe escribir números para el precio"), true);
    if (!motivo.isEmpty()) {
      core::MuestraInformacion(motivo);
      return ResultadoToro::Detenido;
    }
    // The older window shows both currencies and writes each box; the bull
    // forms show euros alone, their pesetas beside them.
    if (lista)
      precio = {core::PrecioAGuardar(d.euros, d.precioGuardado.euros),
                core::PrecioAGuardar(d.pesetas, d.precioGuardado.pesetas)};
    else
      precio = core::PrecioEnEurosAGuardar(d.euros, d.precioGuardado);
  }
  if (!LeeImporte(d.pesoVivo, vivo, core::kMaximoPeso) || !LeeImporte(d.pesoCanal, canal, core::kMaximoPeso)) {
    core::MuestraInformacion(QStringLiteral("Debe escribir números para el peso"));
    return ResultadoToro::Detenido;
  }
  // The bull forms store an empty box as 0 (a stored price without euros
  // still shown stays), the older window as Null.
  if (!lista) {
    for (QVariant* v : {&vivo, &canal})
      if (v->isNull()) *v = 0.0;
    // isValid tells a price that was read as Null from one that was never read. With an empty box,
    // a precioGuardado never filled in gives 0 in both currencies, while stored Null euros keep
    // what PrecioEnEurosAGuardar returned.
    const bool sinEurosGuardados = d.precioGuardado.euros.isValid() && d.precioGuardado.euros.isNull();
    if (precio.euros.isNull() && !sinEurosGuardados) precio = {0.0, 0.0};
  }
  const QVariant finca =
      lista ? bd.scalar(QStringLiteral("SELECT A_Explotaciones FROM T_FICHAS WHERE A_Fichas = ?"), {d.ficha})
            : QVariant();
  // The older window takes the farm already held by the animal, where Null becomes 0; the bull
  // forms look it up from the typed number.
  const qint32 idExplotacion = lista ? finca.toInt() : core::SacaIdExplotacion(d.numExplotacion);
  // Becomes true only for an addition whose farm or destination is known. If the user accepts
  // going on without one, the bull is saved with no register work.
  bool apunte = false;
  if (d.alta) {
    if (lista ? idExplotacion <= 0 : d.explotDestino.isEmpty()) {
      if (!core::PreguntaSiNo(kPreguntaSinDestino)) return ResultadoToro::Detenido;
    } else {
      apunte = true;
    }
  }
  // Uses the local sobrero, not d.sobrero, because the older window took it from the stored row or
  // set it to false.
  const bool sale = !d.indultado && !sobrero;
  const qint64 torero = ClaveTexto(d.codTorero);
  const qint64 trofeoToro = ClaveTexto(d.codTrofeoToro);
  const qint64 trofeoTorero = ClaveTexto(d.codTrofeoTorero);
  const QVariant herd = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Fichas = ?"), {d.ficha});
  // An empty text is stored as Null from the older window and as an empty string from the bull
  // forms.
  const auto texto = [lista](const QString& t) { return lista ? TextoONulo(t) : QVariant(t); };

  // One transaction keeps the register entry, the exit, the bull's row and the animal's data
  // together; a failure halfway must not leave an exit without its bull.
  bd.transaccion([&] {
    if (apunte) {
      const qint32 ficha = static_cast<qint32>(d.ficha);
      // The check avoids linking the animal twice to the same farm.
      if (idExplotacion > 0 && !registro::ExisteFichaExplotacion(ficha, idExplotacion))
        registro::AnadeFichaExplotacion(ficha, idExplotacion);
      // A reserve or pardoned bull does not leave: no entry.
      if (sale && (lista || !d.documSanitario.isEmpty())) {
        registro::Movimiento m;
        m.idFicha = ficha;
        m.fecha = fecha;
        m.codigoProcenDest = d.explotDestino;
        m.causa = QStringLiteral("LIDIA");
        m.idExplotacion = idExplotacion;
        m.altaBaja = QStringLiteral("BAJA");
        m.numeroGuia = d.documSanitario;
        m.declarado = d.declarado;
        m.reproductor = false;
        m.idMatadero = d.matadero;
        m.nombreExplotacion = d.nombreExplotacion;
        m.municipioExplotacion = d.municipioExplotacion;
        m.idprovincia = d.idProvincia;
        registro::AnadeApunteRegistro(m);
      }
    }
    // Runs on every save, not just additions: ticking Indultado on a bull saved earlier as fought
    // takes the second branch and cancels its exit.
    if (sale)
      movements::MarcaSalidaLidia(bd, d.ficha, fecha);
    else
      movements::AnulaSalidaLidia(bd, d.ficha, fecha);
    if (!lista && idExplotacion > 0)
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET a_explotaciones = ? WHERE A_Fichas = ?"),
                 {idExplotacion, d.ficha});
    // Must come before the update below, which needs the key of the new row.
    if (filaExpress) idFila = AnadeToroExpress(bd, d.idLidia, d.ficha, herd.isNull() ? 0 : herd.toLongLong());

    // The older window stores the torero key as it is held, so "-1" stays -1, while the bull forms
    // turn anything without a positive key into 0. Trophy keys become 0 in both cases. The trophy
    // codes are looked up from the key; without a key the older window writes back the text
    // already stored, and the bull forms write Null.
    QVector<QPair<QString, QVariant>> v = {
        {QStringLiteral("A_Lidias"), d.idLidia},
        {QStringLiteral("A_Ganaderias"), herd.isNull() ? db::nulo() : herd},
        {QStringLiteral("A_Toreros"), lista ? d.codTorero.toLongLong() : (torero > 0 ? torero : 0)},
        {QStringLiteral("PesoVivo"), vivo},
        {QStringLiteral("PesoCanal"), canal},
        {QStringLiteral("OrdenSalida"), texto(d.orden)},
        {QStringLiteral("Indultado"), d.indultado},
        {QStringLiteral("a_trofeos_toro"), trofeoToro > 0 ? trofeoToro : 0},
        {QStringLiteral("a_trofeos_torero"), trofeoTorero > 0 ? trofeoTorero : 0},
        {QStringLiteral("TrofeoToro"),
         trofeoToro > 0 || !lista
             ? CodigoTrofeo("T_TROFEOS_TORO", "A_Trofeos_Toro", "CODTROFEOSTORO", trofeoToro)
             : TextoONulo(d.trofeoToroGuardado)},
        {QStringLiteral("TrofeoMatador"),
         trofeoTorero > 0 || !lista
             ? CodigoTrofeo("T_TROFEOS_TOREROS", "A_Trofeos_Torero", "CODTROFEOSTOREROS", trofeoTorero)
             : TextoONulo(d.trofeoMatadorGuardado)},
        {QStringLiteral("ObservacionesA"), texto(d.obserAnimal)},
        {QStringLiteral("ObservacionesT"), texto(d.observTorero)},
        {QStringLiteral("cVideo"), texto(d.cVideo)},
    };
    // Left out for the older window, so its changes keep the reserve flag already in the row.
    if (!lista) v.append({QStringLiteral("sobrero"), d.sobrero});
    if (conPrecio)
      v.append({{QStringLiteral("PrecioEuros"), precio.euros}, {QStringLiteral("PrecioPesetas"), precio.pesetas}});
    // The animal's key is written on insertion only; a change never moves the row to another
    // animal.
    if (d.alta) {
      v.append({QStringLiteral("A_Fichas"), d.ficha});
      bd.insert(QStringLiteral("T_TOROS_LIDIA"), v);
    } else {
      bd.update(QStringLiteral("T_TOROS_LIDIA"), QStringLiteral("A_Toros_Lidia"), idFila, v);
    }
    // A change in the older window keeps the animal's destino unless one is held.
    if (lista && !d.alta && d.idDestino <= 0) return;
    // The return above leaves only the lambda, so the save still counts as done. From here on, no
    // destino held means -1 with a Null code, which clears whatever the animal had.
    const qint64 destino = d.idDestino > 0 ? d.idDestino : -1;
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = ?, codDestino = ? WHERE A_Fichas = ?"),
               {destino, destino > 0 ? TextoONulo(DameCodigoDestino(destino)) : db::nulo(), d.ficha});
  });
  return ResultadoToro::Guardado;
}

namespace {
// F is the animal and M its mother; the left join keeps animals without a known mother. The text
// must end in a space because the WHERE is joined straight onto it.
const char* const kColumnasCandidato =
    "SELECT F.*, cg(F.Sigla, F.FechaNacimiento, F.Sexo, F.Numero) AS CG, "
    "guarismo(F.FechaNacimiento, 3) AS Guarismo, "
    "CASE WHEN F.Numero IS NULL THEN NULL ELSE formato(F.Numero, '000') END AS NumeroTres, "
    "CASE WHEN M.Numero IS NULL THEN NULL ELSE formato(M.Numero, '000') END AS NumeroM, "
    "M.Nombre AS NombreMadre "
    "FROM T_FICHAS F LEFT JOIN T_FICHAS M ON M.A_Fichas = F.A_Madre ";
}  // namespace

QString ConsultaCandidato(qint64 ficha, db::Params& p) {
  // Replaces whatever p held, so the caller must add its own parameters afterwards.
  p = {ficha};
  return QLatin1String(kColumnasCandidato) + QStringLiteral("WHERE F.A_Fichas = ?");
}

// The values in p must follow the order of the question marks: sex, then herd, then number. A
// Formulario search by number "12" in herd 3 gives p = {sexo, 3, "12"}. An animal with any row as
// non-reserve is left out, whichever bullfight it belongs to.
QString ConsultaCandidatos(ListaToros lista, bool porNumero, const QString& numero, const QString& sexo,
                           qint32 idGanaderia, OrdenToros orden, db::Params& p) {
  p = {sexo};
  QString sql = QLatin1String(kColumnasCandidato) + QStringLiteral(
      "WHERE F.Sexo = ? "
      "AND NOT EXISTS (SELECT 1 FROM T_TOROS_LIDIA TL WHERE TL.A_Fichas = F.A_Fichas AND TL.sobrero = 0)");
  // Genealogical animals carry herd -1. For them idGanaderia, the exit date and the search by
  // number are ignored, so p holds the sex alone.
  if (lista == ListaToros::Genealogicos) {
    sql += QStringLiteral(" AND F.A_Ganaderias = -1");
  } else {
    sql += QStringLiteral(" AND F.A_Ganaderias = ?");
    p.append(idGanaderia);
    // Muertos drops the condition on the exit date instead of reversing it, so animals without one
    // are returned too.
    if (lista != ListaToros::Muertos) sql += QStringLiteral(" AND F.FechaBaja IS NULL");
    if (porNumero) {
      // On the form a missing number counts as 0, so a search for 0 also finds unnumbered animals;
      // the other lists exclude them.
      sql += lista == ListaToros::Formulario ? QStringLiteral(" AND val(ifnull(F.Numero, 0)) = val(?)")
                                             : QStringLiteral(" AND F.Numero IS NOT NULL AND val(F.Numero) = val(?)");
      p.append(numero);
    }
  }
  // A_Fichas as the last sort key gives animals with equal values a fixed order.
  switch (orden) {
    case OrdenToros::Ninguno: return sql + QStringLiteral(" ORDER BY F.A_Fichas");
    case OrdenToros::Guarismo:
      return sql + QStringLiteral(" ORDER BY ifnull(guarismo(F.FechaNacimiento, 3), ''), F.A_Fichas");
    case OrdenToros::Nombre: return sql + QStringLiteral(" ORDER BY F.Nombre, F.A_Fichas");
    case OrdenToros::Numero: return sql + QStringLiteral(" ORDER BY val(ifnull(F.Numero, 0)), F.A_Fichas");
  }
  return sql;
}

// Takes the highest key of each table before editing, so that rows added later can be told by a
// greater key. An empty table gives 0, which makes every later row count as new.
MarcaNotas MarcaNotasLidia() {
  auto& bd = core::bd();
  MarcaNotas m;
  m.nota = bd.scalar(QStringLiteral("SELECT ifnull(max(A_Notas_Calificaciones), 0) FROM T_NOTAS_LIDIA")).toLongLong();
  m.calificacion =
      bd.scalar(QStringLiteral("SELECT ifnull(max(A_Calificaciones_Lidia), 0) FROM T_CALIFICACIONES_LIDIA"))
          .toLongLong();
  return m;
}

// Whole rows are read because RestauraNotasLidia has to put them back after a change or deletion.
NotasPrevias LeeNotasLidia(qint64 ficha) {
  auto& bd = core::bd();
  return {bd.snapshot(QStringLiteral("SELECT * FROM T_NOTAS_LIDIA WHERE A_Fichas = ?"), {ficha}),
          bd.snapshot(QStringLiteral("SELECT * FROM T_CALIFICACIONES_LIDIA WHERE A_Fichas = ?"), {ficha})};
}

// Needs marca and antes taken before the editing began. With marca.nota at 40, this animal's notes
// 41 and 42 are deleted and the earlier ones are put back from antes. The score is recalculated
// last because it must count the restored rows. Notes of other animals are not deleted.
void RestauraNotasLidia(qint64 ficha, const MarcaNotas& marca, const NotasPrevias& antes) {
  if (ficha < 1) return;
  auto& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_NOTAS_LIDIA WHERE A_Fichas = ? AND A_Notas_Calificaciones > ?"),
               {ficha, marca.nota});
    bd.execute(QStringLiteral("DELETE FROM T_CALIFICACIONES_LIDIA WHERE A_Fichas = ? AND A_Calificaciones_Lidia > ?"),
               {ficha, marca.calificacion});
    core::ReponeFilas(bd, QStringLiteral("T_NOTAS_LIDIA"), antes.notas);
    core::ReponeFilas(bd, QStringLiteral("T_CALIFICACIONES_LIDIA"), antes.calificaciones);
    core::ActualizaPuntuacionFicha(static_cast<qint32>(ficha));
  });
}

db::Snapshot ItemsPuntuacionLidia() {
  // val sorts the order as a number, so 10 comes after 2; items without an order count as 0.
  return core::bd().snapshot(QStringLiteral(
      "SELECT * FROM T_TIPOS_PUNTUACIONES_LIDIA ORDER BY iif(Orden IS NULL, 0, val(Orden)), "
      "A_Tipos_Puntuaciones_Lidia"));
}

db::Snapshot ValoresPuntuacionLidia(qint64 item) {
  return core::bd().snapshot(QStringLiteral("SELECT A_Puntuaciones_Lidia, CodPuntuacionLidia FROM T_PUNTUACIONES_LIDIA "
                                            "WHERE A_Tipos_Puntuaciones_Lidia = ? ORDER BY Valor DESC, "
                                            "A_Puntuaciones_Lidia"),
                             {item});
}

// Keeps one note per item: the existing note is found through the item its value belongs to, and a
// new value replaces it. Going from one value of an item to another therefore updates the same
// row, and only the first value inserts one.
void GuardaNotaLidia(qint64 ficha, qint64 item, qint64 valor, const QString& codigo) {
  auto& bd = core::bd();
  bd.transaccion([&] {
    const QVariant nota = bd.scalar(
        QStringLiteral("SELECT N.A_Notas_Calificaciones FROM T_NOTAS_LIDIA N LEFT JOIN T_PUNTUACIONES_LIDIA P "
                       "ON N.A_Puntuaciones_Lidia = P.A_Puntuaciones_Lidia "
                       "WHERE P.A_Tipos_Puntuaciones_Lidia = ? AND N.A_Fichas = ? "
                       "ORDER BY N.A_Notas_Calificaciones LIMIT 1"),
        {item, ficha});
    const QVector<QPair<QString, QVariant>> v = {{QStringLiteral("A_Fichas"), ficha},
                                                 {QStringLiteral("A_Ganaderias"), g::idGanaderia},
                                                 {QStringLiteral("Puntuacion"), nota.isNull() ? codigo : codigo.trimmed()},
                                                 {QStringLiteral("A_Puntuaciones_Lidia"), valor}};
    if (nota.isNull())
      bd.insert(QStringLiteral("T_NOTAS_LIDIA"), v);
    else
      bd.update(QStringLiteral("T_NOTAS_LIDIA"), QStringLiteral("A_Notas_Calificaciones"), nota, v);
    core::ActualizaPuntuacionFicha(static_cast<qint32>(ficha));
  });
}

// Deletes by the value noted, not by the item, so the caller must pass the value now stored; a
// note holding a different value stays.
void BorraNotaLidia(qint64 ficha, qint64 valor) {
  auto& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_NOTAS_LIDIA WHERE A_Puntuaciones_Lidia = ? AND A_Fichas = ?"),
               {valor, ficha});
    core::ActualizaPuntuacionFicha(static_cast<qint32>(ficha));
  });
}

ToroGuardado LeeToro(qint64 ficha, qint64 idLidia) {
  ToroGuardado t;
  // The bullfight conditions stand in the join, not in the WHERE, where they would drop an animal
  // that has no row in this bullfight.
  auto rs = core::bd().snapshot(
      QStringLiteral("SELECT F.Sexo, guarismo(F.FechaNacimiento, 3) AS Guarismo, F.Sigla, F.A_Destinos, "
                     "F.A_Explotaciones, F.Nombre, "
                     "CASE WHEN F.Numero IS NULL THEN NULL ELSE formato(F.Numero, '000') END AS Numero, "
                     "TL.* FROM T_FICHAS F LEFT JOIN T_TOROS_LIDIA TL ON F.A_Fichas = TL.A_Fichas "
                     "AND TL.A_Lidias = ? AND TL.Encierro = 0 WHERE F.A_Fichas = ? ORDER BY TL.A_Toros_Lidia"),
      {idLidia, ficha});
  // Without a bull row yet (an express bullfight) the animal is still shown.
  if (rs.vacio()) return t;
  t.hayAnimal = true;
  // The row's key is Null only when the join found nothing, so existe tells a stored bull from an
  // animal shown by itself.
  t.existe = !rs.campo(QStringLiteral("A_Toros_Lidia")).isNull();
  auto texto = [&](const char* c) { return rs.campo(QLatin1String(c)).toString(); };
  // Null becomes 0 and reaches the form as "0", which ClaveTexto later reads as no key.
  auto clave = [&](const char* c) {
    const QVariant v = rs.campo(QLatin1String(c));
    return v.isNull() ? qint64(0) : v.toLongLong();
  };
  auto numero = [&](const char* c) { return NumeroEnCaja(rs.campo(QLatin1String(c))); };
  t.numero = texto("Numero");
  t.guarismo = texto("Guarismo");
  t.sexo = texto("Sexo");
  t.sigla = texto("Sigla");
  t.nombre = texto("Nombre");
  t.numExplotacion = registro::SacaNumExplotacion(rs.campo(QStringLiteral("A_Explotaciones")));
  t.codTorero = QString::number(clave("A_Toreros"));
  t.codTrofeoToro = QString::number(clave("a_trofeos_toro"));
  t.codTrofeoTorero = QString::number(clave("a_trofeos_torero"));
  t.torero = DameNombreTorero(clave("A_Toreros"));
  t.trofeoToro = DameTrofeoToro(clave("a_trofeos_toro"));
  t.trofeoMatador = DameTrofeoTorero(clave("a_trofeos_torero"));
  t.euros = numero("PrecioEuros");
  // The raw values go along with the text of the box, so that on saving a Null price can still be
  // told from 0.
  t.precio = {rs.campo(QStringLiteral("PrecioEuros")), rs.campo(QStringLiteral("PrecioPesetas"))};
  t.pesoVivo = numero("PesoVivo");
  t.pesoCanal = numero("PesoCanal");
  t.orden = texto("OrdenSalida");
  t.obserAnimal = texto("ObservacionesA");
  t.observTorero = texto("ObservacionesT");
  t.cVideo = texto("cVideo");
  t.indultado = rs.campo(QStringLiteral("Indultado")).toInt() != 0;
  t.sobrero = rs.campo(QStringLiteral("sobrero")).toInt() != 0;
  const QVariant dest = rs.campo(QStringLiteral("A_Destinos"));
  // -1 stands for no destino, as GuardaToro expects when the data comes back.
  t.idDestino = dest.isNull() ? -1 : dest.toLongLong();
  return t;
}

}  // namespace bullfights
