#include "tools/CopiaSeguridadAutomatica.h"

#include <QDir>
#include <QFileInfo>

#include "core/Arranque.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "platform/Zip.h"
#include "ui/Progreso.h"

namespace tools {

QString NombreCopiaAutomatica(const QString& carpeta, const QDateTime& momento) {
  // stored siglas and version stay plain text inside the folder
  auto limpio = [](QString t) {
    for (QChar c : QStringLiteral("/\\:*?\"<>|")) t.remove(c);
    return t.replace(QStringLiteral(".."), QStringLiteral("."));
  };
  const QDate d = momento.date();
  const QTime t = momento.time();
  return QDir(carpeta).filePath(QStringLiteral("Datos(%1-%2-%3-%4%5)_%6.cop")
                                    .arg(d.day())
                                    .arg(d.month())
                                    .arg(d.year())
                                    .arg(t.toString(QStringLiteral("HHmmss")))
                                    .arg(limpio(core::DameSiglasGanaderiasUsuario()))
                                    .arg(limpio(core::DameVersionBaseDatos())));
}

QString MensajeCopiaBaseDanada() {
  return QStringLiteral("La base de datos está dañada y no se ha hecho la copia de seguridad: una copia de una base "
                        "de datos dañada no serviría para recuperar los datos. Restaure la última copia de seguridad "
                        "buena (Copia de seguridad, Restaurar copia): el programa guarda aparte la base de datos "
                        "dañada y no la borra.");
}

QString ComprimeBaseDatos(const QString& archivo, const comprimido::Avance& avance) {
  // A consistent copy of the open database, then the zip of that copy. The
  // copy is made beside the backup, not on the system's temporary disk: the
  // room it needs is on the disk the user chose, and a full disk is told
  // as that one.
  const QFileInfo destino(archivo);
  if (!destino.absoluteDir().exists())
    return QStringLiteral("No existe la carpeta \"%1\".").arg(QDir::toNativeSeparators(destino.absolutePath()));
  if (archivos::discoLleno(destino.absolutePath(), QFileInfo(g::rutaBaseDatos).size()))
    return guardado::mensajeSinEspacio(archivo);
  const guardado::Temporal temporal(archivo);
  const QString& copia = temporal.ruta();
  try {
    core::bd().copiaCompleta(copia);
  } catch (const db::Error& e) {
    if (e.esDanada()) return MensajeCopiaBaseDanada();
    if (e.esDiscoLleno()) return guardado::mensajeSinEspacio(copia);
    // A folder that takes no file is told as every save tells it.
    if (guardado::causaEscritura(copia) != guardado::Causa::Otra) return guardado::motivoEscritura(copia);
    return e.mensaje();
  }
  if (avance && !avance(0.0)) return QStringLiteral("Cancelado por el usuario.");
  // A copy of a damaged database is no backup: its pages and records are
  // checked before it is zipped. A damaged index alone does not stop it: a
  // restore builds every index anew.
  switch (db::revisa(copia, db::Examen::Paginas)) {
    case db::Revision::Sana: break;
    case db::Revision::Danada:
    case db::Revision::NoEsBase:
    case db::Revision::Vacia: return MensajeCopiaBaseDanada();
    default: return QStringLiteral("No se ha podido comprobar la copia de la base de datos.");
  }
  return comprimido::crea(archivo, {{copia, QFileInfo(g::rutaBaseDatos).fileName()}}, avance);
}

void CopiaSeguridadAutomatica(bool alEntrar, bool alSalir) {
  if (!alEntrar && !alSalir) return;
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT copiaSeguridadAuto, copiaSeguridadAutoModo, copiaSeguridadAutoRuta FROM t_sistema"));
  if (rs.vacio() || rs.campo(QStringLiteral("copiaSeguridadAuto")).toInt() == 0) return;
  const int modo = rs.campo(QStringLiteral("copiaSeguridadAutoModo")).toInt();
  const bool toca = (alEntrar && (modo == 1 || modo == 2)) || (alSalir && (modo == 0 || modo == 2));
  if (!toca) return;
  const QString carpeta = core::TextoDeValor(rs.campo(QStringLiteral("copiaSeguridadAutoRuta")));
  if (carpeta.isEmpty()) return;
  while (!QFileInfo(carpeta).isDir()) {
    const dlg::Respuesta r = dlg::dialogos().mensaje(
        {core::kTitulo,
         QStringLiteral("La carpeta definida para copia de seguridad automática no existe.\n"
                        "¿Desea corregir y REINTENTAR o cancelar y CONINUAR?"),
         dlg::Botones::AceptarCancelar, dlg::Icono::Informacion});
    if (r != dlg::Respuesta::Aceptar) return;
  }
  // The copy and its zip run on a worker behind a progress window; a
  // cancelled copy leaves no archive and says nothing more.
  const QString archivo = NombreCopiaAutomatica(carpeta, QDateTime::currentDateTime());
  QString error;
  bool cancelada = false;
  ui::ejecutaConProgreso(
      core::kTitulo, QStringLiteral("Haciendo la copia de seguridad automática de los datos..."),
      [&](ui::Avance& a) {
        a.total(100);
        error = ComprimeBaseDatos(archivo, [&a](double parte) {
          a.hecho(qRound(parte * 100));
          return !a.cancelado();
        });
        cancelada = a.cancelado();
      });
  if (!cancelada && !error.isEmpty())
    core::MuestraAviso(QStringLiteral("No se ha podido hacer la copia de seguridad automática: ") + error);
}

}  // namespace tools
