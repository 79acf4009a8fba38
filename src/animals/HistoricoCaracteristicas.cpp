/*
 * Reads, edits and undoes the entries of T_HISTORICO. An entry holds the descriptions of its
 * apartado, subapartado and characteristic as text, not their keys, so undoing one first has to
 * find the keys in today's catalogue. DeshazYEliminaHistorico does that and reverses the change on
 * T_CARACTERISTICAS, while EliminaHistorico leaves the animal's characteristics alone.
 * HistoricoMasReciente gives the key by which a caller can tell the newest entry from older ones
 * before choosing between the two.
 */
#include "animals/HistoricoCaracteristicas.h"

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace animals {

// The chosen column only goes in front of the common order: Apartado gives "ORDER BY Apartado,
// Fecha DESC, a_historico DESC". By Fecha nothing is put in front, and the first row is then the
// one HistoricoMasReciente returns, so the two orders must stay alike.
QString SqlHistorico(OrdenHistorico orden) {
  QString primero;
  switch (orden) {
    case OrdenHistorico::Fecha:
      break;
    case OrdenHistorico::Apartado:
      primero = QStringLiteral("Apartado, ");
      break;
    case OrdenHistorico::Subapartado:
      primero = QStringLiteral("subApartado, ");
      break;
    case OrdenHistorico::Caracteristica:
      primero = QStringLiteral("Caracteristica, ");
      break;
  }
  return QStringLiteral("SELECT * FROM T_HISTORICO WHERE a_fichas = ? ORDER BY %1Fecha DESC, a_historico DESC")
      .arg(primero);
}

qint64 HistoricoMasReciente(qint32 idFicha) {
  const QVariant k = core::bd().scalar(
      QStringLiteral("SELECT a_historico FROM T_HISTORICO WHERE a_fichas = ? ORDER BY Fecha DESC, a_historico DESC "
                     "LIMIT 1"),
      {idFicha});
  return k.isNull() ? -1 : k.toLongLong();
}

bool DeshazYEliminaHistorico(qint64 idHistorico) {
  db::Database& b = core::bd();
  bool apartadoExiste = true;
  b.transaccion([&] {
    const db::Snapshot h = b.snapshot(
        QStringLiteral("SELECT a_fichas, Apartado, subApartado, Caracteristica, Estado FROM T_HISTORICO "
                       "WHERE a_historico = ?"),
        {idHistorico});
    // This leaves only the lambda: for an unknown key nothing changes and the function still
    // returns true.
    if (h.vacio()) return;
    // Where several apartados share the description, the lowest key is taken, as
    // DameListasHistorico does too.
    const QVariant a = b.scalar(
        QStringLiteral("SELECT A_Apartados FROM T_APARTADOS WHERE Descripcion = ? ORDER BY A_Apartados LIMIT 1"),
        {core::LeeCampo(h, QStringLiteral("Apartado"))});
    if (a.isNull()) {
      apartadoExiste = false;
    } else {
      // Looks for the description only within the apartado found, since another apartado may use
      // the same words. It gives 0 when nothing matches, whether the entry had no such text or the
      // catalogue no longer holds it.
      const auto clave = [&](const QString& tabla, const QString& campoClave, const QString& campoHist) {
        const QVariant k = b.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE A_Apartados = ? AND Descripcion = ? "
                                                   "ORDER BY %1 LIMIT 1")
                                        .arg(campoClave, tabla),
                                    {a, core::LeeCampo(h, campoHist)});
        return k.isNull() ? qint64(0) : k.toLongLong();
      };
      const qint64 s = clave(QStringLiteral("T_SUBAPARTADOS"), QStringLiteral("A_SubAPartados"),
                             QStringLiteral("subApartado"));
      const qint64 t = clave(QStringLiteral("T_TIPOS_CARACTERISTICAS"), QStringLiteral("A_Tipos_Caracteristicas"),
                             QStringLiteral("Caracteristica"));
      const QVariant ficha = h.campo(QStringLiteral("a_fichas"));
      // Only ALTA and BAJA have a change to reverse. With any other Estado the characteristics
      // stay as they are and just the entry is deleted below.
      const QString estado = h.campo(QStringLiteral("Estado")).toString();
      // An ALTA added a row, so one is removed. The inner max with two arguments turns null,
      // non-numeric text and negative keys into 0, so a stored null or -1 equals the 0 of a
      // missing key. The outer max picks the highest key among equal rows, so one row goes even
      // when the animal has duplicates.
      if (estado == QLatin1String("ALTA")) {
        // 0 stands for every "none" key of a row.
        b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Caracteristricas = (SELECT "
                                 "max(A_Caracteristricas) FROM T_CARACTERISTICAS WHERE A_Fichas = ? AND A_Apartados = ? "
                                 "AND max(ifnull(CAST(A_SubApartados AS INTEGER), 0), 0) = ? AND "
                                 "max(ifnull(CAST(A_Tipos_Caracteristicas AS INTEGER), 0), 0) = ?)"),
                  {ficha, a, s, t});
      } else if (estado == QLatin1String("BAJA")) {
        // A BAJA took a row away, so it is put back as a new row. Its herd is the current one,
        // g::idGanaderia, because that is not read from the entry.
        b.insert(QStringLiteral("T_CARACTERISTICAS"), {{QStringLiteral("A_Apartados"), a},
                                                       {QStringLiteral("A_SubApartados"), s},
                                                       {QStringLiteral("A_Tipos_Caracteristicas"), t},
                                                       {QStringLiteral("A_Fichas"), ficha},
                                                       {QStringLiteral("a_GANADERIAS"), g::idGanaderia}});
      }
    }
    // In the same transaction as the undoing, so a failure here also restores the characteristics.
    // It is reached too when the apartado is gone.
    b.execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE a_historico = ?"), {idHistorico});
  });
  return apartadoExiste;
}

void EliminaHistorico(qint64 idHistorico) {
  core::bd().execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE a_historico = ?"), {idHistorico});
}

// idFicha counts only for "NUEVO" and idHistorico only for a change; an entry cannot be moved to
// another animal here. An invalid date is stored as null, and SQLite sorts nulls last in a
// descending order, so such an entry comes after the animal's dated ones.
void GuardaHistorico(const QString& estado, qint64 idHistorico, qint32 idFicha, const QDate& fecha,
                     const QString& apartado, const QString& subapartado, const QString& caracteristica) {
  const QVector<QPair<QString, QVariant>> v{{QStringLiteral("Fecha"), fecha.isValid() ? QVariant(fecha) : db::nulo()},
                                            {QStringLiteral("Apartado"), core::NormalizaTexto(apartado)},
                                            {QStringLiteral("subApartado"), core::NormalizaTexto(subapartado)},
                                            {QStringLiteral("Caracteristica"), core::NormalizaTexto(caracteristica)}};
  if (estado == QLatin1String("NUEVO")) {
    auto conFicha = v;
    conFicha.prepend({QStringLiteral("a_fichas"), idFicha});
    core::bd().insert(QStringLiteral("T_HISTORICO"), conFicha);
  } else {
    core::bd().update(QStringLiteral("T_HISTORICO"), QStringLiteral("a_historico"), idHistorico, v);
  }
}

ListasHistorico DameListasHistorico(const QString& apartado, const QString& sexo) {
  db::Database& b = core::bd();
  ListasHistorico r;
  const db::Snapshot aps = b.snapshot(QStringLiteral("SELECT A_Apartados, Descripcion FROM T_APARTADOS "
                                                     "ORDER BY A_Apartados"));
  for (const auto& f : aps.filas()) r.apartados << core::TextoDeValor(f[1]);
  const QVariant a = b.scalar(
      QStringLiteral("SELECT A_Apartados FROM T_APARTADOS WHERE Descripcion = ? ORDER BY A_Apartados LIMIT 1"),
      {apartado});
  // The list of apartados is already filled at this point, so an unknown text still leaves the
  // user something to pick from.
  if (a.isNull()) return r;
  r.encontrado = true;
  const db::Snapshot subs = b.snapshot(
      QStringLiteral("SELECT Descripcion FROM T_SUBAPARTADOS WHERE A_Apartados = ? ORDER BY A_SubAPartados"), {a});
  for (const auto& f : subs.filas()) r.subapartados << core::TextoDeValor(f[0]);
  const db::Snapshot tipos =
      b.snapshot(QStringLiteral("SELECT Descripcion, DescripcionH FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? "
                                "ORDER BY A_Tipos_Caracteristicas"),
                 {a});
  for (const auto& f : tipos.filas()) {
    const QString m = core::TextoDeValor(f[0]), h = core::TextoDeValor(f[1]);
    // With Descripcion "Negro" and DescripcionH "Negra", sexo "H" offers "Negra" and any other
    // value "Negro". If DescripcionH is empty, "H" falls back to "Negro". When the text that would
    // be used is empty the row is left out, so the list can be shorter than the catalogue and its
    // positions do not stand for rows.
    if (sexo == QLatin1String("H") && !h.isEmpty())
      r.caracteristicas << h;
    else if (!m.isEmpty())
      r.caracteristicas << m;
  }
  return r;
}

QString PreguntaEliminarHistorico() { return QStringLiteral("¿Esta seguro de querer eliminar este registro?"); }
QString TituloAdvertenciaHistorico() { return QStringLiteral("ADVERTENCIA !!!"); }
// The text tells the user which word to type; code that checks the answer must accept the same
// word.
QString TextoAdvertenciaHistorico() {
  return QStringLiteral(
      "ADVERTENCIA: El registro del histórico que está intentando eliminar PUEDE PROVOCAR CORRUPCIÓN DE DATOS, al no "
      "ser el más reciente.\n\nConsulte con Soporte Técnico para que le ayude con esta operación o, si desea seguir, "
      "teclee Continuar:");
}
QString TextoNoSeElimina() {
  return QStringLiteral("No se eliminará ningún registro del histórico. Contacte con Soporte Técnico.");
}
// Fits the case where DeshazYEliminaHistorico returns false.
QString TextoApartadoNoExiste() {
  return QStringLiteral(
      "El apartado guardado en el histórico que se pretende eliminar ya no existe - Sólo se borrará el registro del "
      "histórico sin más.");
}
// Fits a deletion by EliminaHistorico, which does not touch the animal's characteristics.
QString TextoSoloHistorico() {
  return QStringLiteral(
      "Solo se eliminó el histórico, pero puede haber incoherencia de datos\n\nEn caso de duda, contacte con Soporte "
      "Técnico.");
}
QString TextoSinHistorico() { return QStringLiteral("No tiene ninguna caracteristica en el histórico."); }

}  // namespace animals
