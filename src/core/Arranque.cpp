#include "core/Arranque.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QtDebug>
#include <atomic>
#include <mutex>
#include <cstdio>
#include <filesystem>

#include "core/Actualizaciones.h"
#include "core/ArranqueArchivos.h"
#include "core/Recuperacion.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "platform/Instancia.h"
#include "platform/LectorBase.h"
#include "platform/Pantalla.h"
#include "platform/Secretos.h"

namespace core {

using namespace inicio;

namespace {

// Columns the upgrade steps add: a backup made before them may lack them.
bool anadidaPorActualizacion(const QString& tabla, const QString& columna) {
  static const QStringList columnas = {
      "t_sistema.repararcaracteristicas", "t_sistema.copiaseguridadauto", "t_sistema.copiaseguridadautomodo",
      "t_sistema.copiaseguridadautoruta", "t_fichas.fechaultimoparto1",   "t_fichas.fechaultimoparto2",
      "t_fichas.fechaultimoparto3",       "t_fichas.fechaultimoparto4",   "t_fichas.lineacorvino"};
  return columnas.contains((tabla + QLatin1Char('.') + columna).toLower());
}

// The tables the swap, the herd chooser and the herd windows read first.
const QStringList kTablasNecesarias = {QStringLiteral("t_sistema"), QStringLiteral("T_GANADERIAS"),
                                       QStringLiteral("T_EXPLOTACIONES"), QStringLiteral("T_FICHAS")};

QString normaliza(const QString& sql) { return sql.simplified().toLower(); }

// What in `bd` could run as if it were ours or take the place of one of
// ours: a view or trigger that the installed database (`modelo`) does not
// have as it stands, a table under the name of one of our views, or a
// virtual table (its module would run on every read). Plain tables of its
// own are data the program never reads, as a converted database of the older
// program keeps them, and are accepted. "" when there is none.
QString objetoAjeno(db::Database& bd, db::Database& modelo) {
  const QString sql =
      QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'view', 'trigger')");
  QHash<QString, QString> nuestros;
  const db::Snapshot suyos = bd.snapshot(sql), delModelo = modelo.snapshot(sql);
  for (const auto& f : delModelo.filas())
    nuestros.insert(f[0].toString() + QLatin1Char(':') + f[1].toString().toLower(), normaliza(f[2].toString()));
  for (const auto& f : suyos.filas()) {
    const QString tipo = f[0].toString(), nombre = f[1].toString();
    const QString clave = tipo + QLatin1Char(':') + nombre.toLower();
    if (tipo == QLatin1String("table")) {
      if (nombre.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
      const bool virtual_ = lectura::EsTablaVirtual(f[2].toString());
      if (!virtual_ && !nuestros.contains(QStringLiteral("view:") + nombre.toLower())) continue;
      return QStringLiteral("contiene la tabla %1, que no es del programa").arg(nombre);
    }
    if (nuestros.contains(clave) && nuestros.value(clave) == normaliza(f[2].toString())) continue;
    return tipo == QLatin1String("view") ? QStringLiteral("contiene la consulta %1, que no es del programa").arg(nombre)
                                         : QStringLiteral("contiene el desencadenador %1").arg(nombre);
  }
  return {};
}

// The restored file must be one of our databases: whole (its pages, records
// and tables sound; its indexes are never read here, and are built anew by
// a restore), with the tables and columns of the installed schema that the
// program reads at once, its configuration row, and nothing of its own that
// could run (plain tables of its own are kept). Gives "" when it is, else
// why not. Only reads. `entera` false leaves out the soundness of a file
// this program has just built.
QString motivoPaginas(const QString& ruta, const std::function<bool()>& parar = {}) {
  switch (db::revisa(ruta, db::Examen::Paginas, parar)) {
    case db::Revision::Sana:
    case db::Revision::Interrumpida:
      return {};
    case db::Revision::Vacia:
    case db::Revision::NoEsBase:
      return QStringLiteral("no es una base de datos");
    case db::Revision::Ilegible:
      return QStringLiteral("el archivo está dañado o no se puede leer");
    default:
      return QStringLiteral("el archivo está dañado");
  }
}

QString motivoRechazo(db::Database& bd, bool entera = true) {
  if (entera)
    if (QString motivo = motivoPaginas(bd.ruta()); !motivo.isEmpty()) return motivo;
  const QString memoria = QStringLiteral(":memory:");
  db::Database& modelo = db::Database::en(memoria);
  QString motivo;
  try {
    // Every table the schema makes, with its columns: the windows read them
    // all. What the upgrade steps add is left out, as they add it at start.
    QList<std::pair<QString, QStringList>> necesarias;
    if (!modelo.existeTabla(QStringLiteral("t_sistema"))) {
      for (const QString& s : scriptsBaseDatos()) {
        QFile f(s);
        f.open(QIODevice::ReadOnly);
        modelo.executeScript(QString::fromUtf8(f.readAll()));
      }
      const db::Snapshot tablas = modelo.snapshot(QStringLiteral(
          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid"));
      for (const auto& f : tablas.filas()) necesarias.append({f[0].toString(), modelo.columnas(f[0].toString())});
      EjecutaActualizaciones(modelo, QString());
    } else {
      for (const QString& t : kTablasNecesarias) necesarias.append({t, modelo.columnas(t)});
    }
    motivo = objetoAjeno(bd, modelo);
    for (const auto& [tabla, columnas] : necesarias) {
      if (!motivo.isEmpty()) break;
      if (!bd.existeTabla(tabla)) {
        motivo = QStringLiteral("le falta la tabla %1").arg(tabla);
        break;
      }
      const QStringList tiene = bd.columnas(tabla);
      for (const QString& c : columnas) {
        if (anadidaPorActualizacion(tabla, c)) continue;
        if (!tiene.contains(c, Qt::CaseInsensitive)) {
          motivo = QStringLiteral("le falta la columna %1 de la tabla %2").arg(c, tabla);
          break;
        }
      }
    }
  } catch (...) {
    db::Database::cierra(memoria);
    throw;
  }
  db::Database::cierra(memoria);
  if (motivo.isEmpty() && bd.scalar(QStringLiteral("SELECT count(*) FROM t_sistema")).toInt() != 1)
    motivo = QStringLiteral("no tiene la configuración del programa");
  return motivo;
}

// The live database's VERSION and fechaactualizacion; the installed
// version and today when it cannot be read.
std::pair<QVariant, QVariant> versionYFecha(const QString& viva, bool& legible) {
  legible = false;
  std::pair<QVariant, QVariant> r{kVersionBaseDatos, QDate::currentDate()};
  // A journal beside it would be played back into it: the file is kept as
  // it stands, with its journal, as the previous database.
  if (!QFileInfo::exists(viva) || !esSqlite(viva) || !db::diariosPendientes(viva).isEmpty()) return r;
  try {
    db::Database& actual = db::Database::en(viva);
    const db::Snapshot rs =
        actual.snapshot(QStringLiteral("SELECT VERSION, fechaactualizacion FROM t_sistema LIMIT 1"));
    if (!rs.vacio() && !rs.campo(0).isNull()) {
      r = {rs.campo(0), rs.campo(1)};
      legible = true;
    }
  } catch (const db::Error&) {
  }
  db::Database::cierra(viva);
  return r;
}

// Tests: the swap stops dead before the step of that number.
std::atomic<int> corteEn{-1};
// Tests: called as the page check of a restored file begins.
std::function<void()>& alComprobarPaginas() {
  static std::function<void()> f;
  return f;
}
struct CorteSimulado {};

EjecutorArranque& ejecutorArranque() {
  static EjecutorArranque e;
  return e;
}


// The reason f gives for the file, on this thread's connection to it,
// closed after; one that cannot be read has its own.
template <class F>
QString motivoEn(const QString& ruta, F f) {
  if (!esSqlite(ruta)) return QStringLiteral("no es una base de datos");
  QString motivo;
  try {
    motivo = f(db::Database::en(ruta));
  } catch (const db::Error& e) {
    motivo = motivoDeError(ruta, e);
  }
  db::Database::cierra(ruta);
  return motivo;
}

}  // namespace

QString CompruebaBaseRestaurada(const QString& ruta, bool entera) {
  return motivoEn(ruta, [entera](db::Database& bd) { return motivoRechazo(bd, entera); });
}

QString CompruebaPaginasBaseRestaurada(const QString& ruta, const std::function<bool()>& parar) {
  if (alComprobarPaginas()) alComprobarPaginas()();
  return motivoPaginas(ruta, parar);
}

void fijaEjecutorArranque(EjecutorArranque ejecutor) { ejecutorArranque() = std::move(ejecutor); }

void QuitaRestosDePreparacion(const QString& carpeta) {
  const QDir dir(carpeta);
  // A restore or an import cut short leaves these; none is in use at start.
  const QDir informes(dir.filePath(QStringLiteral("Informes")));
  for (const QString& f : informes.entryList({QStringLiteral(".restaurando-*"), QStringLiteral(".extraccion-*"),
                                             QStringLiteral(".apartados-*"), QStringLiteral("ferrumba.imp.anterior")},
                                            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const QString ruta = informes.filePath(f);
    if (QFileInfo(ruta).isDir() && !QFileInfo(ruta).isSymLink())
      QDir(ruta).removeRecursively();
    else
      QFile::remove(ruta);
  }
  for (const QString& f : dir.entryList(
           {QStringLiteral("ferrumba.imp.anterior-*.copiando"), QStringLiteral("ferrumba.imp.sin-recuperar-*.copiando")},
           QDir::Files))
    QFile::remove(dir.filePath(f));
  // What lies beside a file kept aside is never armed: a journal under the
  // name the engine pairs with it (as earlier releases kept them) is put
  // apart; one whose copy a cut left unmade goes.
  for (const QString& f : dir.entryList({QStringLiteral("ferrumba.imp.anterior-*"),
                                         QStringLiteral("ferrumba.imp.sin-recuperar-*")},
                                        QDir::Files)) {
    const QString ruta = dir.filePath(f);
    for (const char* sufijo : {"-journal", "-wal", "-shm"}) {
      if (!f.endsWith(QLatin1String(sufijo))) continue;
      const QString copia = ruta.chopped(int(qstrlen(sufijo)));
      if (QString::fromLatin1(sufijo) == QLatin1String("-shm") || !QFileInfo::exists(copia) ||
          !QFile::rename(ruta, nombreLibre(apartadoDe(copia, QString::fromLatin1(sufijo)))))
        borra(ruta);
    }
    for (const QString& sufijo : {kDiarioAparte, kRegistroAparte})
      if (f.startsWith(QLatin1String("ferrumba.imp.sin-recuperar-")) && f.endsWith(sufijo) &&
          !QFileInfo::exists(ruta.chopped(sufijo.size())))
        borra(ruta);
  }
  for (const char* nombre : {"ferrumba.imp.importando", "ferrumba.imp.importando.convirtiendo"})
    quitaTrabajo(dir.filePath(QString::fromLatin1(nombre)));
  for (const char* nombre : {"DivHie.importando", "fotos.importando"}) {
    const QFileInfo fi(dir.filePath(QString::fromLatin1(nombre)));
    if (fi.isDir() && !fi.isSymLink()) QDir(fi.filePath()).removeRecursively();
  }
}

bool PasaBaseDatosPendiente(const QString& carpeta) {
  const QDir dir(carpeta);
  const QString informes = dir.filePath(QStringLiteral("Informes"));
  const QString pendiente = dir.filePath(QStringLiteral("Informes/ferrumba.imp"));
  const QString aplicando = pendiente + QStringLiteral(".aplicando");
  const QString viva = dir.filePath(QStringLiteral("ferrumba.imp"));
  // The checked copy of the staged file, beside the live one; it takes the
  // live one's place in one rename.
  const QString nueva = viva + QStringLiteral(".restaurada");

  // The staged file renamed to `aplicando` marks the point of no return: the
  // previous database is saved and `nueva` is whole. A start that finds it
  // finishes what a cut-short start began.
  if (QFileInfo::exists(aplicando)) {
    db::Database::cierra(viva);
    bool colocada = !QFileInfo::exists(nueva);
    if (!colocada) {
      quitaDiarios(viva);
      colocada = std::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(viva).constData()) == 0;
      if (colocada) olvidaBaseAnterior(viva);
      archivos::vuelcaADisco(carpeta);
    }
    if (!colocada) {
      MuestraAviso(QStringLiteral("La copia de seguridad restaurada no se ha podido terminar de colocar: el archivo "
                                  "%1 no se puede mover a %2. Se sigue trabajando con la base de datos anterior.")
                       .arg(QDir::toNativeSeparators(nueva), QDir::toNativeSeparators(viva)));
      return false;
    }
    borra(aplicando);
    quitaDiarios(aplicando);
    archivos::vuelcaADisco(informes);
    MuestraInformacion(kMensajeRestauracionCompletada);
    return true;
  }
  if (!QFileInfo::exists(pendiente)) {
    quitaTrabajo(nueva);
    return true;
  }

  db::Database::cierra(viva);
  db::Database::cierra(pendiente);
  // A copy left from a start cut short before the point of no return.
  const bool interrumpida = QFileInfo::exists(nueva);
  quitaTrabajo(nueva);

  // The long part, behind the progress window when the program shows one:
  // all the work is done on a copy beside the live file, the restored file
  // itself only read; messages wait until it is over.
  QString motivo, noBorrable, error;
  bool sinEspacio = false;  // only the room was missing: the staged file stays for a later start
  const Trabajo trabajo = [&](const std::function<void(int, int)>& avance) {
    const auto paso = [&](int n) {
      if (n == corteEn) throw CorteSimulado{};
      if (avance) avance(n, 6);
    };
    paso(0);
    try {
      if (!esSqlite(pendiente)) {
        motivo = QStringLiteral("no es una base de datos");
      } else if (archivos::discoLleno(carpeta, QFileInfo(pendiente).size() + QFileInfo(pendiente + "-wal").size())) {
        motivo = QStringLiteral("no hay espacio en el disco");
        sinEspacio = true;
      } else if (!copiaEntera(pendiente, nueva) ||
                 (QFileInfo::exists(pendiente + "-wal") && !copiaEntera(pendiente + "-wal", nueva + "-wal"))) {
        motivo = QStringLiteral("no se ha podido copiar");
        sinEspacio = archivos::discoLleno(carpeta, QFileInfo(pendiente).size());
      } else {
        // The permissions the live database had.
        const QFileDevice::Permissions permisos = QFileInfo::exists(viva)
                                                      ? QFile(viva).permissions()
                                                      : QFileDevice::Permissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile(nueva).setPermissions(permisos | QFile::ReadOwner | QFile::WriteOwner);
        paso(1);
        bool legible = false;
        const auto [version, fecha] = versionYFecha(viva, legible);
        db::Database& bd = db::Database::en(nueva);
        motivo = motivoRechazo(bd);
        if (motivo.isEmpty())
          bd.execute(QStringLiteral("UPDATE t_sistema SET VERSION = ?, fechaactualizacion = ?"), {version, fecha});
        db::Database::cierra(nueva);
      }
    } catch (const db::Error& e) {
      motivo = motivoDeError(pendiente, e);
      sinEspacio = e.esDiscoLleno();
      db::Database::cierra(nueva);
    }
    if (motivo.isEmpty() && !archivos::vuelcaADisco(nueva)) {
      motivo = QStringLiteral("no se ha podido escribir");
      sinEspacio = archivos::discoLleno(carpeta, QFileInfo(pendiente).size());
    }
    if (!motivo.isEmpty()) {
      quitaTrabajo(nueva);
      return;
    }
    paso(2);

    // The previous database is kept under a name of its own, never over an
    // earlier one. The live file is only ever replaced by a rename, never
    // written again, so a second name for it keeps it; where the disk cannot
    // give one, a copy written whole before it gets that name.
    const QString anterior =
        nombreLibre(viva + QStringLiteral(".anterior-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    const QString copiando = anterior + QStringLiteral(".copiando");
    std::error_code sinEnlace;
    const bool enlazada =
        QFileInfo::exists(viva) &&
        (std::filesystem::create_hard_link(QFile::encodeName(viva).toStdString(),
                                           QFile::encodeName(anterior).toStdString(), sinEnlace),
         !sinEnlace);
    if (QFileInfo::exists(viva) && !enlazada &&
        (!copiaEntera(viva, copiando) || !QFile::rename(copiando, anterior))) {
      QFile::remove(copiando);
      quitaTrabajo(nueva);
      error = QStringLiteral("No se pudo guardar una copia de la base de datos actual.");
      return;
    }
    archivos::vuelcaADisco(carpeta);
    paso(3);

    // The point of no return. The restored file is used once: when it
    // cannot be moved aside it is not used at all, or it would replace later
    // work at the next start.
    if (!QFile::rename(pendiente, aplicando)) {
      quitaTrabajo(nueva);
      QFile::remove(anterior);
      noBorrable = pendiente;
      return;
    }
    archivos::vuelcaADisco(informes);
    paso(4);
    // Journal files belong to the old file only, kept apart from it.
    for (const char* sufijo : {"-wal", "-journal"})
      if (QFileInfo::exists(viva + QString::fromLatin1(sufijo)) &&
          !QFile::rename(viva + QString::fromLatin1(sufijo), apartadoDe(anterior, QString::fromLatin1(sufijo))))
        QFile::remove(viva + QString::fromLatin1(sufijo));
    QFile::remove(viva + QStringLiteral("-shm"));
    if (std::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(viva).constData()) != 0) {
      error = QStringLiteral("No se pudo colocar la base de datos restaurada.");
      return;
    }
    olvidaBaseAnterior(viva);
    archivos::vuelcaADisco(carpeta);
    paso(5);
    borra(aplicando);
    quitaDiarios(pendiente);
    quitaDiarios(aplicando);
    archivos::vuelcaADisco(informes);
    paso(6);
  };
  try {
    if (ejecutorArranque())
      ejecutorArranque()(QStringLiteral("Colocando la copia de seguridad restaurada..."), trabajo);
    else
      trabajo({});
  } catch (const CorteSimulado&) {
    return false;  // as if the program had been killed there
  }

  if (!motivo.isEmpty() && sinEspacio) {
    MuestraAviso(QStringLiteral("La copia de seguridad restaurada no se ha podido colocar: no hay espacio libre "
                                "suficiente en el disco de la carpeta %1. Se sigue trabajando con la base de datos "
                                "actual. La copia restaurada se conserva y se colocará al abrir el programa cuando "
                                "haya espacio: libere espacio en ese disco y vuelva a abrir el programa.")
                     .arg(QDir::toNativeSeparators(carpeta)));
    return false;
  }
  if (!motivo.isEmpty()) {
    const QString apartada = nombreLibre(pendiente + QStringLiteral(".rechazada"));
    if (!QFile::rename(pendiente, apartada)) borra(pendiente);
    // Its log goes with it; the shared-memory index belongs to no one now.
    if (QFileInfo::exists(pendiente + QStringLiteral("-wal")) &&
        !QFile::rename(pendiente + QStringLiteral("-wal"), apartada + QStringLiteral("-wal")))
      borra(pendiente + QStringLiteral("-wal"));
    quitaDiarios(pendiente);
    MuestraAviso(QStringLiteral("La base de datos restaurada no se ha podido usar (%1). Se sigue trabajando con "
                                "la base de datos actual. El archivo restaurado se ha apartado como %2.")
                     .arg(motivo, QDir::toNativeSeparators(apartada)));
    return false;
  }
  if (!noBorrable.isEmpty()) {
    MuestraAviso(QStringLiteral("La base de datos restaurada no se ha podido usar: el archivo %1 no se puede "
                                "borrar. Se sigue trabajando con la base de datos actual. Borre ese archivo y "
                                "vuelva a restaurar la copia de seguridad.")
                     .arg(QDir::toNativeSeparators(noBorrable)));
    return false;
  }
  if (!error.isEmpty()) throw db::Error(error + QStringLiteral(" Se sigue trabajando con la base de datos actual."));
  if (interrumpida) MuestraInformacion(kMensajeRestauracionCompletada);
  return true;
}

namespace pruebas {
void cortaCambioEn(int paso) { corteEn = paso; }
void alComprobarPaginas(std::function<void()> f) { core::alComprobarPaginas() = std::move(f); }
}  // namespace pruebas

QString DameVersionBaseDatos() {
  const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT version FROM t_sistema"));
  return LeeCampo(rs, QStringLiteral("version"));
}

bool CompruebaVersionBaseDatos() {
  const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT VERSION FROM t_sistema"));
  if (rs.vacio())
    throw db::Error(QStringLiteral("La base de datos \"%1\" no tiene la configuración del programa: su tabla "
                                   "t_sistema está vacía. ")
                        .arg(nativa(g::rutaBaseDatos)) +
                    inicio::apartela(g::rutaBaseDatos));
  const QVariant v = rs.campo(0);
  if (v.isNull() || v.toString() != kVersionBaseDatos) {
    MuestraInformacion(kMensajeVersion);
    return false;
  }
  return true;
}

namespace {
QString sinEspacioAlIniciar() {
  return QStringLiteral("No se puede iniciar el programa: no hay espacio libre suficiente en el disco de la carpeta "
                        "de datos del programa (%1).%2 Libere espacio en ese disco y vuelva a abrir el programa.")
      .arg(nativa(archivos::carpetaPrograma()), loQuePuedeBorrar(archivos::carpetaPrograma()));
}

// A damage found by a write of the start itself (an upgrade step).
QString MensajeBaseDanadaAlIniciar(const QString& ruta) {
  return QStringLiteral("La base de datos \"%1\" está dañada y el programa no puede trabajar con ella. ")
             .arg(nativa(ruta)) +
         inicio::apartela(ruta, false);
}
}  // namespace

Arranque Main(const QString& carpeta) {
  Arranque r;
  archivos::fijaCarpetaPrograma(carpeta);
  archivos::creaCarpetas();

  r.bloqueo = std::make_shared<instancia::Bloqueo>(archivos::carpetaPrograma());
  if (!r.bloqueo->adquirido() && !r.bloqueo->otraInstancia()) {
    if (archivos::discoLleno(archivos::carpetaPrograma()))
      MuestraError(sinEspacioAlIniciar());
    else
      MuestraError(QStringLiteral("No se puede escribir en la carpeta de datos del programa (%1). Compruebe que "
                                  "existe y que tiene permiso para escribir en ella.")
                       .arg(QDir::toNativeSeparators(archivos::carpetaPrograma())));
    r.resultado = Resultado::Error;
    r.bloqueo.reset();
    return r;
  }
  if (!r.bloqueo->adquirido()) {
    dlg::dialogos().mensaje({kTitulo, kMensajeOtraInstancia, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    r.resultado = Resultado::OtraInstancia;
    r.bloqueo.reset();
    return r;
  }

  try {
    inicio::empiezaArranque();
    QuitaRestosDePreparacion(archivos::carpetaPrograma());
    PasaBaseDatosPendiente(archivos::carpetaPrograma());

    if (pantalla::anchoPantalla() == 800) {
      g::estadoBarraTareas = false;
      pantalla::ocultaBarraTareas();
    }

    g::rutaBaseDatos = archivos::ruta(QStringLiteral("ferrumba.imp"));
    g::rutaBaseGenealogia = archivos::ruta(QStringLiteral("ferrumbagenealogia.imp"));
    // What decides at a later start whether a log beside them is their own.
    db::anotaRegistrosDe(g::rutaBaseDatos);
    db::anotaRegistrosDe(g::rutaBaseGenealogia);

    if (!QFileInfo::exists(g::rutaBaseDatos) && !QFileInfo(g::rutaBaseDatos).isSymLink()) {
      CreaBaseDatos(g::rutaBaseDatos, QDir::toNativeSeparators(archivos::carpetaPrograma()));
      olvidaBaseAnterior(g::rutaBaseDatos);
      r.instalacionNueva = true;
    } else {
      // Before anything opens it: nothing is written into a file that is not
      // ours, and a recovery cut short is finished first.
      QString motivo;
      const Trabajo comprueba = [&](const std::function<void(int, int)>&) {
        motivo = CompruebaBaseViva(g::rutaBaseDatos);
      };
      if (ejecutorArranque())
        ejecutorArranque()(QStringLiteral("Comprobando la base de datos..."), comprueba);
      else
        comprueba({});
      if (!motivo.isEmpty()) {
        MuestraError(motivo);
        r.resultado = Resultado::Error;
        return r;
      }
      if (const inicio::Aviso aviso = inicio::tomaAviso(); !aviso.texto.isEmpty()) {
        MuestraInformacion(aviso.texto);
        inicio::dado(aviso);
      }
    }
    if (!QFileInfo::exists(g::rutaBaseGenealogia)) CreaBaseGenealogia(g::rutaBaseGenealogia);

    if (!CompruebaVersionBaseDatos()) {
      r.resultado = Resultado::VersionIncorrecta;
      db::Database::cierra(g::rutaBaseDatos);
      return r;
    }
    EjecutaActualizaciones(bd(), QDir::toNativeSeparators(archivos::carpetaPrograma()));
    // Stored passwords that the key file can no longer open.
    const QString aviso = secretos::AvisoClavePerdida(bd(), secretos::almacen(), secretos::rutaClavePorDefecto());
    if (!aviso.isEmpty()) MuestraAviso(aviso);
    // Every page and every index, behind the herd chooser; the windows that
    // read the herd's animals wait for it.
    if (!r.instalacionNueva) inicio::iniciaComprobacion(g::rutaBaseDatos);
  } catch (const db::Error& e) {
    if (e.esDiscoLleno() || archivos::discoLleno(archivos::carpetaPrograma()))
      MuestraError(sinEspacioAlIniciar());
    else if (e.esDanada())
      MuestraError(MensajeBaseDanadaAlIniciar(g::rutaBaseDatos));
    else
      MuestraError(e.mensaje());
    r.resultado = Resultado::Error;
    return r;
  } catch (const std::exception& e) {
    qWarning().noquote() << "Inicio:" << e.what();
    MuestraError(QStringLiteral("No se ha podido iniciar el programa."));
    r.resultado = Resultado::Error;
    return r;
  }
  r.resultado = Resultado::Correcto;
  return r;
}

}  // namespace core
