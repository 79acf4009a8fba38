/*
 * Runs one FTP session over a ftps::Conexion that lives from a successful ConectarFtp to
 * Desconectar; a null conexion_ means there is no session. Relative file names are joined by
 * absoluta to actual_, the folder kept on this side, and an error text from the connection becomes
 * a status text. directorioAct_ is a second copy of the folder that GetDirectorioActual refreshes
 * and CambiarDirectorio starts from, so GetDirectorioActual has to run between two relative
 * changes of folder.
 */
#include "sync/FTP.h"

#include <algorithm>
#include <cmath>

#include "platform/Dialogos.h"
#include "platform/Numeros.h"

namespace sincro {

namespace {

// Collapses repeated slashes ("/www//ABC" is "/www/ABC" to the server).
QString limpia(QString ruta) {
  while (ruta.contains(QLatin1String("//"))) ruta.replace(QLatin1String("//"), QLatin1String("/"));
  if (ruta.isEmpty() || !ruta.startsWith(QLatin1Char('/'))) ruta.prepend(QLatin1Char('/'));
  // The root keeps its slash; other paths lose the last one.
  if (ruta.size() > 1 && ruta.endsWith(QLatin1Char('/'))) ruta.chop(1);
  return ruta;
}

}  // namespace

QString TamanoKb(qint64 bytes) {
  const double kb = static_cast<double>(bytes) / 1024.0;
  // Halves go to the even hundredth: 128 bytes are 12.5 hundredths and give 12 (0,12 Kb), while
  // 384 bytes are 37.5 and give 38.
  const double centesimas = std::nearbyint(kb * 100.0);  // the default rounding is to even
  return numeros::EscribeCorto(centesimas / 100.0, 2) + QStringLiteral(" Kb");
}

FTP::FTP() = default;
FTP::~FTP() = default;

void FTP::estado(const QString& texto) {
  if (estado_) estado_(texto);
}

// A leading slash makes the name absolute and actual_ is ignored. In the root, "a.txt" first
// becomes "//a.txt", which limpia turns into "/a.txt".
QString FTP::absoluta(const QString& nombre) const {
  return limpia(nombre.startsWith(QLatin1Char('/')) ? nombre : actual_ + QLatin1Char('/') + nombre);
}

bool FTP::CompruebaCuenta() const {
  if (!Usuario.isEmpty() && !Servidor.isEmpty() && !PassWord.isEmpty()) return true;
  dlg::Mensaje m;
  m.texto = QStringLiteral(
      "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
      "contraseña que estén establecidas");
  m.icono = dlg::Icono::Critico;
  dlg::dialogos().mensaje(m);
  return false;
}

bool FTP::ConectarFtp(Estado controlStatus) {
  if (!CompruebaCuenta()) return false;
  estado_ = std::move(controlStatus);
  estado(QStringLiteral("...Intentando conectar a: ") + Servidor);
  ftps::Cuenta c;
  c.servidor = Servidor;
  c.puerto = Puerto;
  c.usuario = Usuario;
  c.clave = PassWord;
  // seguir is read at each question, so it can be set or changed after connecting; an empty one
  // means go on.
  conexion_ = std::make_unique<ftps::Conexion>(c, [this] { return !seguir || seguir(); });
  // An empty text means success. On failure the object is dropped, so later operations find no
  // session.
  if (!conexion_->conecta().isEmpty()) {
    estado(QStringLiteral("Error. Compruebe los datos del servidor Ftp sin son correctos"));
    conexion_.reset();
    return false;
  }
  QString inicial;
  // If inicial stays empty, limpia makes it "/".
  conexion_->carpetaInicial(inicial);
  actual_ = limpia(inicial);
  estado(QStringLiteral("Conectado a: ") + Servidor);
  return true;
}

void FTP::Desconectar() {
  if (!conexion_) {
    estado(QStringLiteral("Error al desconectar"));
    return;
  }
  conexion_.reset();
  // Told before estado_ is emptied, or the caller would not hear it. ListView is dropped too and
  // must be set again before listing in a new session.
  estado(QStringLiteral("Desconectado de: ") + Servidor);
  estado_ = {};
  ListView = nullptr;
}

QString FTP::GetDirectorioActual() {
  directorioAct_ = conexion_ ? actual_ : QString();
  return directorioAct_;
}

void FTP::CambiarDirectorio(const QString& pathDirectorio) {
  QString destino;
  QString error = QStringLiteral("Error al cambiar de directorio");
  if (pathDirectorio == QLatin1String(kSubirNivel)) {
    if (directorioAct_ == QLatin1String("/")) return;
    // The cut keeps the slash and limpia removes it: "/www/ABC" gives "/www/", then "/www"; "/www"
    // gives "/", which stays.
    destino = directorioAct_.left(directorioAct_.lastIndexOf(QLatin1Char('/')) + 1);
    error += QLatin1Char('.');
  } else {
    destino = directorioAct_ + QLatin1Char('/') + QString(pathDirectorio).remove(QChar(0));
  }
  destino = limpia(destino);
  // actual_ moves only once the server has accepted the folder, so after a failure relative names
  // still resolve in the old one.
  if (!conexion_ || !conexion_->compruebaCarpeta(destino).isEmpty()) {
    estado(error);
    return;
  }
  actual_ = destino;
}

void FTP::CrearDirectorio(const QString& nameDirectorio) {
  if (!conexion_ || !conexion_->creaCarpeta(absoluta(nameDirectorio)).isEmpty())
    estado(QStringLiteral("Error al crear el directorio, compruebe el nombre que sea válido"));
}

void FTP::SubirArchivo(const QString& localArchivo, const QString& nombreArchivoRemoto) {
  if (!conexion_ || !conexion_->sube(localArchivo, absoluta(nombreArchivoRemoto)).isEmpty())
    estado(QStringLiteral("Error al subir el fichero:") + nombreArchivoRemoto);
}

// rutaRemota goes to the connection as given, without absoluta, so actual_ has no part in where
// the file lands.
QString FTP::SubeA(const QString& localArchivo, const QString& rutaRemota) {
  if (!conexion_) return QStringLiteral("No hay conexión con el servidor FTP.");
  const QString e = conexion_->sube(localArchivo, rutaRemota);
  if (!e.isEmpty()) estado(QStringLiteral("Error al subir el fichero:") + rutaRemota);
  return e;
}

void FTP::RenombrarArchivo(const QString& archivo, const QString& nuevoNombre) {
  if (!conexion_ || !conexion_->renombra(absoluta(archivo), absoluta(nuevoNombre)).isEmpty())
    estado(QStringLiteral("Error al renombrar el fichero:") + nuevoNombre);
}

void FTP::ObtenerArchivo(const QString& archivoRemoto, const QString& archivoLocal, bool sobreEscribir) {
  // sobreEscribir is passed as "fail if it exists".
  if (!conexion_ || !conexion_->descarga(absoluta(archivoRemoto), archivoLocal, !sobreEscribir).isEmpty()) {
    estado(QStringLiteral("Error al intentar descargar el fichero: ") + archivoRemoto);
    return;
  }
  estado(QStringLiteral("Archivo descargado correctamente:"));
}

void FTP::EliminarArchivo(const QString& archivo) {
  if (!conexion_ || !conexion_->borra(absoluta(archivo)).isEmpty())
    estado(QStringLiteral("Error. No se pudo eliminar el archivo: ") + archivo);
}

void FTP::EliminarDirectorio(const QString& directorio) {
  if (!conexion_ || !conexion_->borraCarpeta(absoluta(directorio)).isEmpty())
    estado(QStringLiteral("Error. No se pudo eliminar el Directorio: ") + directorio);
}

void FTP::ListarArchivos() {
  if (!ListView) return;
  ListView->clear();
  // Added before the server is asked, so the way up is listed even when the listing fails.
  ListView->append({QString::fromLatin1(kSubirNivel), true, {}});
  QList<ftps::Entrada> entradas;
  if (conexion_ && conexion_->lista(actual_, entradas).isEmpty()) {
    for (const ftps::Entrada& e : entradas)
      ListView->append({e.nombre, e.carpeta, e.carpeta ? QString() : TamanoKb(e.bytes)});
  }
  // Folders and files are mixed, in character code order with capitals before small letters. The
  // row for going up is sorted like the rest, so a name starting with "(" comes before it.
  std::sort(ListView->begin(), ListView->end(),
            [](const ElementoFtp& a, const ElementoFtp& b) { return a.texto < b.texto; });
}

void FTP::Actualizar() { ListarArchivos(); }

}  // namespace sincro
