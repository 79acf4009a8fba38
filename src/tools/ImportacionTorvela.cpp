/*
 * Replaces the FERRUMBA database and its two folders with data converted from a TORVELA folder.
 * PreparaImportacion checks both sides and builds the new items beside the current ones under an
 * extra suffix, without replacing anything. CompletaImportacion then renames the current items to
 * dated names and the staged ones into their place, and undoes the renames if one fails. It relies
 * on a successful preparation for the same folder. ImportaTorvela runs the two in order.
 */
#include "tools/ImportacionTorvela.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "platform/Zip.h"
#include "tools/Conversion.h"
#include "tools/Reconstruccion.h"
#include "ui/Progreso.h"

namespace tools {

namespace {

// Rename number, counted from 1, that is made to fail; 0 matches none, because the counters are
// raised before they are compared. The same holds for the undo number below.
int fallaEnRenombrado = 0;
int fallaAlDeshacer = 0;

// The suffix keeps the staged items in the same folder as the ones they replace, so the swap needs
// renames and not another copy.
const QString kEnPreparacion = QStringLiteral(".importando");

// Every file and folder below `carpeta`, refusing links and anything that is
// neither; gives the total size of the files and counts the entries.
qint64 compruebaArbol(const QString& carpeta, int& entradas) {
  qint64 total = 0;
  entradas = 0;
  QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    // Links are tested first because isFile() and isDir() follow them and would accept a link to a
    // file or folder.
    if (f.isSymLink())
      throw db::Error(QStringLiteral("La carpeta %1 contiene un enlace (%2), que no se copia.")
                          .arg(QDir::toNativeSeparators(carpeta), f.fileName()));
    if (f.isFile())
      total += f.size();
    else if (!f.isDir())
      throw db::Error(QStringLiteral("La carpeta %1 contiene %2, que no es un archivo ni una carpeta.")
                          .arg(QDir::toNativeSeparators(carpeta), f.fileName()));
    ++entradas;
  }
  return total;
}

// Copies `origen` whole to `destino`, its `entradas` entries counted on the
// progress dialog under the folder's name.
void copiaArbol(const QString& origen, const QString& destino, const QString& nombre, int entradas,
                ui::Avance* avance) {
  if (avance) {
    avance->rotulo(QStringLiteral("Copiando la carpeta %1...").arg(nombre));
    avance->total(entradas);
    avance->hecho(0);
    avance->sigue();
  }
  // Creates the root even when the source folder is empty, since the iterator does not return the
  // root itself.
  if (!QDir().mkpath(destino))
    throw db::Error(QStringLiteral("No se ha podido crear la carpeta %1.").arg(QDir::toNativeSeparators(destino)));
  const QDir o(origen);
  QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  for (int hechas = 1; it.hasNext(); ++hechas) {
    const QFileInfo f(it.next());
    const QString d = destino + QLatin1Char('/') + o.relativeFilePath(f.filePath());
    // QFile::copy neither creates folders nor overwrites a file. It relies on the iterator giving
    // a folder before its contents and on the destination being cleared beforehand.
    const bool bien = f.isDir() ? QDir().mkpath(d) : QFile::copy(f.filePath(), d);
    if (!bien)
      throw db::Error(QStringLiteral("No se ha podido copiar %1.").arg(QDir::toNativeSeparators(f.filePath())));
    if (avance) {
      avance->hecho(hechas);
      avance->sigue();
    }
  }
}

// The connection is closed before its files are removed. SQLite's side files go too, or a new
// database under the same name could meet an old log.
void quitaBase(const QString& ruta) {
  db::Database::cierra(ruta);
  for (const char* s : {"", "-wal", "-shm", "-journal"}) QFile::remove(ruta + QLatin1String(s));
}

// A path that does not exist also takes the second branch, where there is simply nothing to
// remove.
void quita(const QString& ruta) {
  if (QFileInfo(ruta).isDir())
    QDir(ruta).removeRecursively();
  else
    quitaBase(ruta);
}

// The renames of the swap, and their undoing.
class Intercambio {
 public:
  // An existing target counts as a failure, so nothing is overwritten. A rename is recorded only
  // after it succeeds, which keeps deshaz() to moves that really happened. The count includes log
  // files, so their presence shifts the number of the later renames.
  void mueve(const QString& de, const QString& a) {
    ++cuenta_;
    if (cuenta_ == fallaEnRenombrado || QFileInfo::exists(a) || !QFile::rename(de, a))
      throw db::Error(QStringLiteral("No se ha podido mover %1 a %2.")
                          .arg(QDir::toNativeSeparators(de), QDir::toNativeSeparators(a)));
    hechos_.append({de, a});
  }
  // Puts every item back, last first; says which could not be.
  QStringList deshaz() {
    QStringList fallos;
    int n = 0;
    // Reverse order is needed because names are reused: the new database must leave ferrumba.imp
    // before the old one can return to it. A failure does not stop the loop, so the remaining
    // items are still tried.
    for (auto it = hechos_.rbegin(); it != hechos_.rend(); ++it)
      if (++n == fallaAlDeshacer || !QFile::rename(it->second, it->first))
        fallos << QStringLiteral("No se ha podido devolver %1 a %2.")
                      .arg(QDir::toNativeSeparators(it->second), QDir::toNativeSeparators(it->first));
    hechos_.clear();
    return fallos;
  }

 private:
  QVector<QPair<QString, QString>> hechos_;
  int cuenta_ = 0;
};

// Our three items and the staged ones that take their place.
struct Rutas {
  // Members are initialised in the order they are declared: carpeta must stay ahead of the paths
  // built from it, and each path ahead of its staged one.
  explicit Rutas(const QString& ferrumba)
      : carpeta(ferrumba),
        base(carpeta.filePath(QStringLiteral("ferrumba.imp"))),
        divHie(carpeta.filePath(QStringLiteral("DivHie"))),
        fotos(carpeta.filePath(QStringLiteral("fotos"))),
        baseNueva(base + kEnPreparacion),
        divHieNueva(divHie + kEnPreparacion),
        fotosNueva(fotos + kEnPreparacion) {}
  void quitaPreparadas() const {
    for (const QString& r : {baseNueva, divHieNueva, fotosNueva}) quita(r);
  }
  QDir carpeta;
  QString base, divHie, fotos, baseNueva, divHieNueva, fotosNueva;
};

}  // namespace

namespace pruebas {
// The values are global and stay in force until the next call; passing 0 for both switches the
// failures off.
void fallaRenombrado(int n, int alDeshacer) {
  fallaEnRenombrado = n;
  fallaAlDeshacer = alDeshacer;
}
}  // namespace pruebas

// The exact name wins; otherwise the first entry that differs just in case is taken, so
// "TORVELA.IMP" is found for "torvela.imp". Empty text means no folder or no match, and the caller
// must still check whether the result is a file or a folder.
QString BuscaEnCarpeta(const QString& carpeta, const QString& nombre) {
  if (carpeta.trimmed().isEmpty()) return {};
  const QDir d(carpeta);
  if (!d.exists()) return {};
  const QString exacto = d.filePath(nombre);
  if (QFileInfo::exists(exacto)) return exacto;
  for (const QString& e : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (e.compare(nombre, Qt::CaseInsensitive) == 0) return d.filePath(e);
  return {};
}

// A file without a recognised version is reported by throwing db::Error, not by an empty result.
QString LeeVersion(const QString& archivo) {
  auto l = lectura::AbreLector(archivo);
  const std::optional<QString> version = VersionDelPrograma(*l);
  if (!version)
    throw db::Error(QStringLiteral("El archivo %1 no es una base de datos de TORVELA.").arg(QDir::toNativeSeparators(archivo)));
  return *version;
}

// Month, day, year, then time: 5 March 2024 at 14:07:09 gives "030524140709". With the month
// first, the names do not sort by date across years.
QString SelloFecha(const QDateTime& momento) { return momento.toString(QStringLiteral("MMddyyHHmmss")); }

// Returns empty text on success or the reason for a failure; a cancellation is rethrown instead.
// Each of these exits by failure removes the staged items.
QString PreparaImportacion(const QString& torvela, const QString& ferrumba, ui::Avance* avance, QString* aviso) {
  if (aviso) aviso->clear();
  const Rutas r(ferrumba);
  try {
    if (ferrumba.trimmed().isEmpty() || !QFileInfo(r.base).isFile())
      throw db::Error(QStringLiteral("No existe el archivo %1.").arg(QDir::toNativeSeparators(r.base)));
    // Ours through our own connection: a read-only reader would leave empty
    // log files beside it, to be carried through the swap.
    QString version;
    {
      const db::Snapshot v =
          db::Database::en(r.base).snapshot(QStringLiteral("SELECT VERSION FROM t_sistema LIMIT 1"));
      // Closed at once, so that this connection does not hold the file when the swap renames it.
      db::Database::cierra(r.base);
      if (v.vacio()) throw db::Error(QStringLiteral("La tabla t_sistema no tiene ninguna fila."));
      if (v.campo(0).isNull()) throw db::Error(QStringLiteral("El campo VERSION de t_sistema está vacío."));
      version = v.campo(0).toString();
    }

    const QString antigua = BuscaEnCarpeta(torvela, QStringLiteral("torvela.imp"));
    const QString divHieT = BuscaEnCarpeta(torvela, QStringLiteral("DivHie"));
    const QString fotosT = BuscaEnCarpeta(torvela, QStringLiteral("Fotos"));
    const auto nativa = [&](const char* n) {
      return QDir::toNativeSeparators(QDir(torvela).filePath(QString::fromLatin1(n)));
    };
    if (antigua.isEmpty() || !QFileInfo(antigua).isFile())
      throw db::Error(QStringLiteral("No existe el archivo %1.").arg(nativa("torvela.imp")));
    // The folder itself is tested for being a link here, because compruebaArbol() looks only at
    // what lies below it.
    if (divHieT.isEmpty() || !QFileInfo(divHieT).isDir() || QFileInfo(divHieT).isSymLink())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(nativa("DivHie")));
    if (fotosT.isEmpty() || !QFileInfo(fotosT).isDir() || QFileInfo(fotosT).isSymLink())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(nativa("Fotos")));
    if (!QFileInfo(r.divHie).isDir())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(QDir::toNativeSeparators(r.divHie)));
    if (!QFileInfo(r.fotos).isDir())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(QDir::toNativeSeparators(r.fotos)));

    // Room for the converted database (about the older file's size) and
    // both folders, all staged before anything of ours is touched.
    int entradasDivHie = 0, entradasFotos = 0;
    const qint64 necesario = QFileInfo(antigua).size() + compruebaArbol(divHieT, entradasDivHie) +
                             compruebaArbol(fotosT, entradasFotos);
    const qint64 libre = comprimido::espacioLibre(ferrumba);
    // A negative value skips the check instead of refusing the import.
    if (libre >= 0 && libre < necesario)
      throw db::Error(QStringLiteral("No hay espacio suficiente en el disco para importar los datos."));

    // Leftovers of an interrupted import must go first, as copiaArbol() cannot copy over existing
    // files.
    r.quitaPreparadas();
    {
      // Only the older program's database, of the version this import
      // knows, whatever the window said.
      auto lector = lectura::AbreLector(antigua);
      const std::optional<QString> suya = VersionDelPrograma(*lector);
      if (!suya)
        throw db::Error(
            QStringLiteral("El archivo %1 no es una base de datos de TORVELA.").arg(QDir::toNativeSeparators(antigua)));
      if (*suya != kVersionTorvela)
        throw db::Error(QStringLiteral("La versión de TORVELA es incorrecta (") + *suya +
                        QStringLiteral("): Debe ser versión 6.03."));
      // The conversion writes to the staged name. The reader is released at the end of this block,
      // before the new database is opened to set its version.
      const ResultadoConversion hecha = ConvierteBaseDatos(*lector, r.baseNueva, ferrumba, avance);
      if (aviso) *aviso = AvisoConversion(hecha);
    }
    if (avance) avance->sigue();
    {
      db::Database& bd = db::Database::en(r.baseNueva);
      // The converted database receives the version read from ours, written to the first row of
      // t_sistema alone. It is closed afterwards so that it can be renamed.
      bd.execute(QStringLiteral("UPDATE t_sistema SET VERSION = ? WHERE rowid = (SELECT MIN(rowid) FROM t_sistema)"),
                 {version});
      db::Database::cierra(r.baseNueva);
    }
    copiaArbol(divHieT, r.divHieNueva, QStringLiteral("DivHie"), entradasDivHie, avance);
    copiaArbol(fotosT, r.fotosNueva, QStringLiteral("Fotos"), entradasFotos, avance);
  } catch (const ui::Cancelado&) {
    // Cancelling is not an error to show, so the staged items are removed and the exception goes
    // on to the caller.
    r.quitaPreparadas();
    throw;
  } catch (const db::Error& e) {
    r.quitaPreparadas();
    return e.mensaje();
  } catch (const std::exception& e) {
    r.quitaPreparadas();
    return QString::fromLocal8Bit(e.what());
  }
  return {};
}

// Returns empty text once all the items are in place. A db::Error from soltar is handled like a
// failed rename: with nothing moved yet, only the staged items are lost and a new preparation is
// needed.
QString CompletaImportacion(const QString& ferrumba, const QDateTime& momento, const std::function<void()>& soltar) {
  const Rutas r(ferrumba);
  const QString sello = SelloFecha(momento);
  Intercambio swap;
  try {
    if (soltar) soltar();
    db::Database::cierra(r.base);
    // The logs keep their suffix after the dated name, for example ferrumba_030524140709.imp-wal,
    // because SQLite finds a log by the name of its database.
    const QString fechada = r.carpeta.filePath(QStringLiteral("ferrumba_%1.imp").arg(sello));
    // A log still beside our file (something else holds it open) belongs to
    // it and goes with it: left here, the next start would read it into the
    // imported database.
    for (const char* s : {"-wal", "-shm", "-journal"})
      if (QFileInfo::exists(r.base + QLatin1String(s)))
        swap.mueve(r.base + QLatin1String(s), fechada + QLatin1String(s));
    // Each current item is moved away before its replacement arrives, since mueve() refuses an
    // existing target.
    swap.mueve(r.base, fechada);
    swap.mueve(r.baseNueva, r.base);
    swap.mueve(r.divHie, r.carpeta.filePath(QStringLiteral("DivHie_%1").arg(sello)));
    swap.mueve(r.divHieNueva, r.divHie);
    swap.mueve(r.fotos, r.carpeta.filePath(QStringLiteral("Fotos_%1").arg(sello)));
    swap.mueve(r.fotosNueva, r.fotos);
  } catch (const db::Error& e) {
    // The undo must come before the cleaning: it gives the new items their staged names back, and
    // those are the names quitaPreparadas() removes.
    const QStringList fallos = swap.deshaz();
    r.quitaPreparadas();
    // What stays out of place is named: the next start would otherwise
    // begin on an empty database of its own.
    if (fallos.isEmpty()) return e.mensaje();
    return e.mensaje() + QLatin1Char(' ') + fallos.join(QLatin1Char(' ')) +
           QStringLiteral(" Póngalo en su sitio a mano antes de volver a abrir FERRUMBA.");
  }
  return {};
}

QString ImportaTorvela(const QString& torvela, const QString& ferrumba, const QDateTime& momento,
                       const std::function<void()>& soltar) {
  // Runs without a progress dialog and does not pass on the conversion notice. The swap starts
  // only if the preparation gave no error.
  const QString error = PreparaImportacion(torvela, ferrumba);
  return error.isEmpty() ? CompletaImportacion(ferrumba, momento, soltar) : error;
}

}  // namespace tools
