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

namespace tools {

namespace {

int fallaEnRenombrado = 0;

const QString kEnPreparacion = QStringLiteral(".importando");

// Every file and folder below `carpeta`, refusing links and anything that is
// neither; gives the total size of the files.
qint64 compruebaArbol(const QString& carpeta) {
  qint64 total = 0;
  QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    if (f.isSymLink())
      throw db::Error(QStringLiteral("La carpeta %1 contiene un enlace (%2), que no se copia.")
                          .arg(QDir::toNativeSeparators(carpeta), f.fileName()));
    if (f.isFile())
      total += f.size();
    else if (!f.isDir())
      throw db::Error(QStringLiteral("La carpeta %1 contiene %2, que no es un archivo ni una carpeta.")
                          .arg(QDir::toNativeSeparators(carpeta), f.fileName()));
  }
  return total;
}

void copiaArbol(const QString& origen, const QString& destino) {
  if (!QDir().mkpath(destino))
    throw db::Error(QStringLiteral("No se ha podido crear la carpeta %1.").arg(QDir::toNativeSeparators(destino)));
  const QDir o(origen);
  QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    const QString d = destino + QLatin1Char('/') + o.relativeFilePath(f.filePath());
    const bool bien = f.isDir() ? QDir().mkpath(d) : QFile::copy(f.filePath(), d);
    if (!bien)
      throw db::Error(QStringLiteral("No se ha podido copiar %1.").arg(QDir::toNativeSeparators(f.filePath())));
  }
}

void quitaBase(const QString& ruta) {
  db::Database::cierra(ruta);
  for (const char* s : {"", "-wal", "-shm", "-journal"}) QFile::remove(ruta + QLatin1String(s));
}

void quita(const QString& ruta) {
  if (QFileInfo(ruta).isDir())
    QDir(ruta).removeRecursively();
  else
    quitaBase(ruta);
}

// The renames of the swap, each one undone, last first, unless kept.
class Intercambio {
 public:
  ~Intercambio() {
    if (hecho_) return;
    for (auto it = hechos_.rbegin(); it != hechos_.rend(); ++it) QFile::rename(it->second, it->first);
  }
  void mueve(const QString& de, const QString& a) {
    ++cuenta_;
    if (cuenta_ == fallaEnRenombrado || QFileInfo::exists(a) || !QFile::rename(de, a))
      throw db::Error(QStringLiteral("No se ha podido mover %1 a %2.")
                          .arg(QDir::toNativeSeparators(de), QDir::toNativeSeparators(a)));
    hechos_.append({de, a});
  }
  void confirma() { hecho_ = true; }

 private:
  QVector<QPair<QString, QString>> hechos_;
  int cuenta_ = 0;
  bool hecho_ = false;
};

}  // namespace

namespace pruebas {
void fallaRenombrado(int n) { fallaEnRenombrado = n; }
}  // namespace pruebas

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

QString LeeVersion(const QString& archivo) {
  auto l = lectura::AbreLector(archivo);
  QString tabla;
  for (const QString& t : l->tablas())
    if (t.compare(QStringLiteral("t_sistema"), Qt::CaseInsensitive) == 0) tabla = t;
  if (tabla.isEmpty()) throw db::Error(QStringLiteral("La base de datos no tiene la tabla t_sistema."));
  const QVector<lectura::Columna> cols = l->columnas(tabla);
  int col = -1;
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].nombre.compare(QStringLiteral("VERSION"), Qt::CaseInsensitive) == 0) col = i;
  if (col < 0) throw db::Error(QStringLiteral("La tabla t_sistema no tiene el campo VERSION."));
  const auto filas = l->filas(tabla);
  if (filas.isEmpty()) throw db::Error(QStringLiteral("La tabla t_sistema no tiene ninguna fila."));
  const QVariant v = filas.first().value(col);
  if (v.isNull()) throw db::Error(QStringLiteral("El campo VERSION de t_sistema está vacío."));
  return v.toString();
}

QString SelloFecha(const QDateTime& momento) { return momento.toString(QStringLiteral("MMddyyHHmmss")); }

QString ImportaTorvela(const QString& torvela, const QString& ferrumba, const QDateTime& momento,
                       const std::function<void()>& soltar) {
  const QDir f(ferrumba);
  const QString baseNueva = f.filePath(QStringLiteral("ferrumba.imp") + kEnPreparacion);
  const QString divHieNueva = f.filePath(QStringLiteral("DivHie") + kEnPreparacion);
  const QString fotosNueva = f.filePath(QStringLiteral("fotos") + kEnPreparacion);
  const auto limpia = [&] {
    for (const QString& r : {baseNueva, divHieNueva, fotosNueva}) quita(r);
  };
  try {
    const QString base = f.filePath(QStringLiteral("ferrumba.imp"));
    if (ferrumba.trimmed().isEmpty() || !QFileInfo(base).isFile())
      throw db::Error(QStringLiteral("No existe el archivo %1.").arg(QDir::toNativeSeparators(base)));
    const QString version = LeeVersion(base);
    const QString sello = SelloFecha(momento);

    const QString antigua = BuscaEnCarpeta(torvela, QStringLiteral("torvela.imp"));
    const QString divHieT = BuscaEnCarpeta(torvela, QStringLiteral("DivHie"));
    const QString fotosT = BuscaEnCarpeta(torvela, QStringLiteral("Fotos"));
    const auto nativa = [&](const char* n) {
      return QDir::toNativeSeparators(QDir(torvela).filePath(QString::fromLatin1(n)));
    };
    if (antigua.isEmpty() || !QFileInfo(antigua).isFile())
      throw db::Error(QStringLiteral("No existe el archivo %1.").arg(nativa("torvela.imp")));
    if (divHieT.isEmpty() || !QFileInfo(divHieT).isDir() || QFileInfo(divHieT).isSymLink())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(nativa("DivHie")));
    if (fotosT.isEmpty() || !QFileInfo(fotosT).isDir() || QFileInfo(fotosT).isSymLink())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(nativa("Fotos")));
    const QString divHie = f.filePath(QStringLiteral("DivHie"));
    const QString fotos = f.filePath(QStringLiteral("fotos"));
    if (!QFileInfo(divHie).isDir())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(QDir::toNativeSeparators(divHie)));
    if (!QFileInfo(fotos).isDir())
      throw db::Error(QStringLiteral("No existe la carpeta %1.").arg(QDir::toNativeSeparators(fotos)));

    // Room for the converted database (about the older file's size) and
    // both folders, all staged before anything of ours is touched.
    const qint64 necesario = QFileInfo(antigua).size() + compruebaArbol(divHieT) + compruebaArbol(fotosT);
    const qint64 libre = comprimido::espacioLibre(ferrumba);
    if (libre >= 0 && libre < necesario)
      throw db::Error(QStringLiteral("No hay espacio suficiente en el disco para importar los datos."));

    limpia();
    {
      auto lector = lectura::AbreLector(antigua);
      ConvierteBaseDatos(*lector, baseNueva, ferrumba);
    }
    {
      db::Database& bd = db::Database::en(baseNueva);
      bd.execute(QStringLiteral("UPDATE t_sistema SET VERSION = ? WHERE rowid = (SELECT MIN(rowid) FROM t_sistema)"),
                 {version});
      db::Database::cierra(baseNueva);
    }
    copiaArbol(divHieT, divHieNueva);
    copiaArbol(fotosT, fotosNueva);

    if (soltar) soltar();
    db::Database::cierra(base);
    Intercambio swap;
    swap.mueve(base, f.filePath(QStringLiteral("ferrumba_%1.imp").arg(sello)));
    swap.mueve(baseNueva, base);
    swap.mueve(divHie, f.filePath(QStringLiteral("DivHie_%1").arg(sello)));
    swap.mueve(divHieNueva, divHie);
    swap.mueve(fotos, f.filePath(QStringLiteral("Fotos_%1").arg(sello)));
    swap.mueve(fotosNueva, fotos);
    swap.confirma();
  } catch (const db::Error& e) {
    limpia();
    return e.mensaje();
  } catch (const std::exception& e) {
    limpia();
    return QString::fromLocal8Bit(e.what());
  }
  return {};
}

}  // namespace tools
