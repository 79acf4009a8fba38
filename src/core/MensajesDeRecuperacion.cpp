// What the start's recovery tells the user.
#include "core/Recuperacion.h"
#include "core/RecuperacionInterna.h"

#include <QFileInfo>

#include "platform/Guardado.h"

namespace core {
namespace recuperacion {

using namespace inicio;

// The text names only the live file, without its folder, and calls the other one "la copia". It is
// therefore a closing sentence for messages that have already given the copy's full path. The live
// file must be renamed first, since its name has to be free before the copy can take it.
QString comoVolverALaCopia(const QString& ruta) {
  return QStringLiteral("Para volver a ella, cierre el programa, cambie el nombre de \"%1\" y dé ese nombre a la "
                        "copia.")
      .arg(QFileInfo(ruta).fileName());
}

// Why a copy of `bytes` could not be made.
QString sinCopia(const QString& carpeta, qint64 bytes) {
  // Starts in lower case and ends with its own full stop, because it is set after a colon inside a
  // longer message. Whatever is not a full disk gets the text about permissions. The %2 touches
  // the full stop before it, so a text from loQuePuedeBorrar has to bring its own leading blank.
  return archivos::discoLleno(carpeta, bytes)
             ? QStringLiteral("no hay espacio libre suficiente en el disco de la carpeta \"%1\".%2 Libere espacio en "
                              "ese disco y vuelva a abrir el programa.")
                   .arg(nativa(carpeta), loQuePuedeBorrar(carpeta))
             : QStringLiteral("no se puede escribir en la carpeta \"%1\". Compruebe que tiene permiso para escribir "
                              "en ella y vuelva a abrir el programa.")
                   .arg(nativa(carpeta));
}

// Given back by recuperaBaseViva when the recovery cannot begin, and so the reason the start
// stops. `motivo` is a whole sentence from sinCopia, which is why no full stop follows %2.
QString sinCopiaDelDiario(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Junto a la base de datos \"%1\" hay un diario de cambios sin aplicar (de un guardado que "
                        "se cortó o de otra base de datos), y el programa no lo aplica sin guardar antes una copia de "
                        "los dos tal como están. La copia no se ha podido hacer: %2 El programa no ha modificado "
                        "\"%1\".")
      .arg(nativa(ruta), motivo);
}

// Unlike the text for a log, this one does not stop the start: the full check on the worker gives
// it as its result. It is returned before the pending notices are taken, so those stay in the
// shared state.
QString sinCopiaDeIndices(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Algunos índices de la base de datos \"%1\" están dañados. El programa los repara al "
                        "iniciar, pero antes guarda una copia de la base de datos tal como está, y la copia no se ha "
                        "podido hacer: %2 El programa no ha modificado \"%1\".")
      .arg(nativa(ruta), motivo);
}

// deDiarios sends a log of undecided origin through the copying step, so there is a copy to name
// here. Both paths and the closing sentence go in through one call of arg, so a "%2" or "%3"
// inside a folder name is not taken for a placeholder.
QString mensajeIndeciso(const QString& ruta, const QString& copia) {
  return QStringLiteral("Junto a la base de datos \"%1\" había un diario de cambios sin aplicar del que el programa no "
                        "sabe si es suyo (quizá de un guardado que se cortó, quizá de una copia anterior de la "
                        "base de datos). Lo ha aplicado y la base de datos está entera, pero antes guardó la base de "
                        "datos tal como estaba, con su diario aparte, en \"%2\": consérvela hasta comprobar que sus "
                        "últimos cambios están. %3")
      .arg(nativa(ruta), nativa(copia), comoVolverALaCopia(ruta));
}

// A log of the file's own normally keeps no copy, but deDiarios makes one when the log is damaged
// before its end. Here the copy matters more than the live file: it still has the whole log, with
// the changes after the damage that could not be applied.
QString mensajeDanadoEnMedio(const QString& ruta, const QString& copia) {
  return QStringLiteral("El diario de cambios que había junto a la base de datos \"%1\" estaba dañado antes de su "
                        "final: el programa ha aplicado los cambios guardados antes del daño, y los de después no se "
                        "han podido aplicar. Antes guardó la base de datos con el diario entero en \"%2\": "
                        "consérvela, porque es la copia que conserva más datos. %3")
      .arg(nativa(ruta), nativa(copia), comoVolverALaCopia(ruta));
}

// A record left by a start cut short that is not of the files now there.
QString mensajeNoEsSuyo(const QString& ruta, const QStringList& guardados) {
  return QStringLiteral("Junto a la base de datos \"%1\" había anotada una recuperación que un arranque anterior dejó "
                        "a medias, pero la base de datos o su carpeta ya no son las de entonces (se ha puesto otro "
                        "archivo en su lugar o se ha copiado la carpeta), y el programa no la ha continuado. No ha "
                        "tocado lo que guardó entonces: %2. Consérvelo hasta comprobar que la base de datos tiene "
                        "todos sus datos.")
      .arg(nativa(ruta), guardados.join(QStringLiteral(", ")));
}

// The entries go in as they come, already worded by conTamano. recuperaBaseViva calls this only
// when the list has something in it, and hands the text to anadeAviso, which drops it if the same
// text is already pending.
QString mensajeCopiasSinNombrar(const QString& ruta, const QStringList& copias) {
  return QStringLiteral("En la carpeta de la base de datos \"%1\" hay copias que el programa guardó en una "
                        "recuperación anterior y de las que no queda anotación: %2. Consérvelas hasta comprobar que "
                        "la base de datos tiene todos sus datos; después puede borrarlas.")
      .arg(nativa(ruta), copias.join(QStringLiteral(", ")));
}

// What the kept copy is, for a file the start changed.
QString dondeEstaLaCopia(const QString& ruta, const QString& copia, const QString& motivo, const QString& origen) {
  // Both openings stop short of a full stop because " en " and the path follow them. Any reason
  // other than "indices" gets the text about a log.
  const QString antes =
      motivo == QLatin1String("indices")
          ? QStringLiteral("Antes de reparar sus índices, el programa guardó la base de datos tal como estaba")
          : QStringLiteral("Junto a ella había un diario de cambios sin aplicar (de un guardado que se cortó o de otra "
                           "base de datos) y, al aplicarlo, el archivo ha cambiado. Antes, el programa guardó la base "
                           "de datos tal como estaba, con su diario aparte,");
  // After a log of the file's own, the file holds more than the copy.
  const QString porque = motivo == QLatin1String("diario") && origen != QLatin1String("propio")
                             ? QStringLiteral(", porque es la copia que conserva más datos")
                             : QString();
  // With "diario" and "indeciso" this reads "consérvela, porque es la copia que conserva más
  // datos."; with "indices", or a log that is "propio", it is just "consérvela."
  return QStringLiteral("%1 en \"%2\": consérvela%3. %4").arg(antes, nativa(copia), porque, comoVolverALaCopia(ruta));
}

// The copy kept at this start, as the record that made it says.
QString copiaGuardada(const QString& ruta) {
  Estado& e = estado();
  // The worker of the full check uses the same state, so the fields are read under its mutex. That
  // mutex is not recursive: whoever calls this, or MensajeBaseDanada, must not hold it already.
  // compruebaEntera builds its text before it locks.
  std::lock_guard<std::mutex> l(e.m);
  // The state may be of another file, or no copy may have been kept; callers take the empty text
  // as nothing to add. empiezaArranque clears the path and the copy but not the reason or origin,
  // so those two count only once this test has passed.
  if (e.ruta != ruta || e.copia.isEmpty()) return {};
  return dondeEstaLaCopia(ruta, e.copia, e.motivoCopia, e.origenCopia);
}

// The indexes are made again from the rows, so a row that was itself changed by the damage stays
// changed. That is why the records are listed for the user to look at and the copy is named, with
// the way back to it.
QString mensajeIndicesDiscordantes(const QString& ruta, const QString& copia, const QStringList& discordantes) {
  return QStringLiteral("Al comprobar la base de datos \"%1\" el programa ha encontrado que algunos de sus índices "
                        "(los que usa para buscar y ordenar los datos) no coincidían con los datos de estos "
                        "registros: %2. Ha rehecho los índices a partir de los datos tal como están; revise esos "
                        "registros, porque pueden haber cambiado por el daño. Antes de rehacerlos, el programa guardó "
                        "la base de datos tal como estaba en \"%3\": consérvela. %4")
      .arg(nativa(ruta), discordantes.join(QStringLiteral("; ")), nativa(copia), comoVolverALaCopia(ruta));
}

// `causa` comes without a full stop, since the template adds one, unlike the `motivo` of the
// sinCopia texts. The user is sent to a backup and not to the kept copy, which was taken before
// the attempt and has the same damaged indexes.
QString mensajeReparacionFallida(const QString& ruta, const QString& copia, const QString& causa) {
  return QStringLiteral("Algunos índices de la base de datos \"%1\" (los que usa para buscar y ordenar los datos) "
                        "están dañados y el programa no ha podido repararlos: %2. Antes de intentarlo guardó la base "
                        "de datos tal como estaba en \"%3\": consérvela. Restaure la última copia de seguridad buena "
                        "(Copia de seguridad, Restaurar copia).")
      .arg(nativa(ruta), causa, nativa(copia));
}


}  // namespace recuperacion

using namespace recuperacion;

// --- What Main and the windows see ----------------------------------------

QString MensajeBaseDanada(const QString& ruta) {
  QString r = QStringLiteral("La base de datos \"%1\" está dañada: una parte de sus datos no se puede leer. ")
                  .arg(nativa(ruta));
  // The middle part appears only when this start kept a copy of this same file. The blank keeps it
  // apart from the advice that follows.
  if (const QString c = copiaGuardada(ruta); !c.isEmpty()) r += c + QLatin1Char(' ');
  return r + QStringLiteral("Mientras siga dañada no se harán copias de seguridad, porque no servirían para "
                            "recuperar los datos. Restaure la última copia de seguridad buena (Copia de seguridad, "
                            "Restaurar copia): el programa guarda aparte la base de datos dañada y no la borra.");
}

// Promises that no data was lost and names no copy, so it does not fit a repair where rows and
// indexes disagreed; mensajeIndicesDiscordantes words that one.
QString MensajeIndicesReparados(const QString& ruta) {
  return QStringLiteral("Al comprobar la base de datos \"%1\" el programa ha encontrado dañados algunos de sus "
                        "índices (los que usa para buscar y ordenar los datos) y los ha reparado: los datos están "
                        "enteros y no se ha perdido ninguno.")
      .arg(nativa(ruta));
}

// apartando passes the first name only; further logs of the same event carry that name plus "-2",
// "-3" and so on. If an equal log was set aside before, `apartado` is that earlier file.
QString MensajeDiarioAjenoApartado(const QString& ruta, const QString& apartado) {
  return QStringLiteral("Junto a la base de datos \"%1\" había un diario de cambios que no era suyo (de otra base de "
                        "datos, o de una copia anterior de esta) y el programa lo ha apartado sin aplicarlo, como "
                        "\"%2\". Los datos están como en su último guardado.")
      .arg(nativa(ruta), nativa(apartado));
}

}  // namespace core
