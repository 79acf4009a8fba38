/*
 * Uploads picture files to the tablet web host through two entry points that share one sender.
 * SubirFotos and SubirImagenesGanaderia first have a list of local and remote paths built, then
 * EnviaArchivos connects and walks it. One ResultadoSubida runs through both stages: the list
 * builders count what they leave out and the sender adds its own counts, so it must not be reset
 * in between. Its conectado and cancelada flags let the caller choose between the connection
 * warning and the closing message.
 */
#include "sync/SubidaFotos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "platform/Servicios.h"
#include "sync/FTP.h"

namespace sincro {

namespace {

QString siglaActual() {
  return core::LeeCampo(
      core::bd().snapshot(QStringLiteral("SELECT sigla FROM t_ganaderias WHERE a_ganaderias = ?"), {g::idGanaderia}),
      QStringLiteral("sigla"));
}

// An ordinary file (hidden ones count as missing).
bool existe(const QString& ruta) {
  const QFileInfo f(ruta);
  return f.isFile() && !f.isHidden();
}

// The account of the settings in an FTP object.
void cuenta(FTP& ftp) {
  // The settings are read at each call, so CuentaFtpCompleta and EnviaArchivos each work with the
  // account as stored at that moment.
  const servicios::Ajustes a = servicios::lee(core::bd());
  ftp.Usuario = a.ftpUsuario;
  ftp.PassWord = a.ftpClave;
  ftp.Servidor = a.ftpServidor;
  ftp.Puerto = a.ftpPuerto;
  ftp.setDirectorioAct(a.ftpCarpeta);
  ftp.TipoTransferencia = 2;
}

QString base() { return servicios::lee(core::bd()).ftpCarpeta; }

}  // namespace

// Keeps a name to one path segment: slashes, backslashes, colons and spaces do not match, and an
// empty name fails because the pattern needs at least one character. "." and ".." would match, so
// they are refused apart.
bool NombreSimple(const QString& nombre) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]+$"));
  return nombre != QLatin1String(".") && nombre != QLatin1String("..") && re.match(nombre).hasMatch();
}

// The inner query finds the herd's animals that have photos; the subquery takes one file for each.
// Predeterminada sorts first, descending, and the lowest A_Fotos breaks ties: with photos 7 (value
// 0), 9 (value 1) and 12 (value 1), number 9 is chosen.
db::Snapshot FotoDeCadaAnimal(db::Database& bd, qint32 idGanaderia) {
  return bd.snapshot(QStringLiteral("SELECT p.A_Fichas, (SELECT q.Archivo FROM T_FOTOS q WHERE q.A_Fichas = "
                                    "p.A_Fichas ORDER BY q.Predeterminada DESC, q.A_Fotos LIMIT 1) "
                                    "FROM (SELECT DISTINCT o.A_Fichas FROM T_FOTOS o "
                                    "JOIN T_FICHAS f ON f.A_Fichas = o.A_Fichas WHERE f.A_Ganaderias = ?) p "
                                    "ORDER BY p.A_Fichas"),
                     {idGanaderia});
}

// With n = 8, i = 1 gives 12.5 and shows "12 %", while i = 3 gives 37.5 and shows "38 %", as
// nearbyint takes halves to the even number in the default rounding mode. An n of 0 shows 0 and
// avoids the division.
QString TextoPorcentaje(int i, int n, const QString& palabras) {
  const float p = n > 0 ? static_cast<float>(i) * 100.0f / static_cast<float>(n) : 0.0f;
  const int redondeo = static_cast<int>(std::nearbyint(p));
  return QString::number(i) + QStringLiteral(" de ") + QString::number(n) + palabras + QStringLiteral("\r\n") +
         QString::number(redondeo) + QStringLiteral(" %");
}

QList<ArchivoSubida> FotosGanaderia(const QString& baseRemota, ResultadoSubida& r) {
  QList<ArchivoSubida> archivos;
  const QString sigla = siglaActual();
  const db::Snapshot fotos = FotoDeCadaAnimal(core::bd(), g::idGanaderia);
  const QString carpeta = archivos::ruta(QStringLiteral("fotos"));
  for (const auto& fila : fotos.filas()) {
    const QString archivo = fila.value(1).toString();
    // The sigla is tested on each row, so an unusable one counts the whole herd as failed: five
    // animals with photos give fallidos 5 and an empty list.
    if (!NombreSimple(sigla) || !NombreSimple(archivo)) {
      ++r.fallidos;
      continue;
    }
    const QString local = carpeta + QLatin1Char('/') + archivo;
    // Checked while the list is built, so a missing file goes into faltan and costs no transfer.
    if (!existe(local)) {
      ++r.faltan;
      continue;
    }
    archivos << ArchivoSubida{local, baseRemota + QLatin1Char('/') + sigla + QLatin1Char('/') + archivo};
  }
  return archivos;
}

QList<ArchivoSubida> ImagenesGanaderia(const QString& baseRemota, ResultadoSubida& r) {
  QList<ArchivoSubida> archivos;
  const QString sigla = siglaActual();
  // Both names start with the sigla, so an unusable one rules out the two pictures; it counts as
  // one failure.
  if (!NombreSimple(sigla)) {
    ++r.fallidos;
    return archivos;
  }
  for (const char* sufijo : {"_h.gif", "_c.gif"}) {
    const QString nombre = sigla + QString::fromLatin1(sufijo);
    const QString local = archivos::ruta(QStringLiteral("DivHie")) + QLatin1Char('/') + nombre;
    // An absent picture is passed over without adding to faltan. For the sigla "AB" the remote
    // names end in "/divhie/AB_h.gif" and "/divhie/AB_c.gif".
    if (existe(local)) archivos << ArchivoSubida{local, baseRemota + QStringLiteral("/divhie/") + nombre};
  }
  return archivos;
}

void EnviaArchivos(const QList<ArchivoSubida>& archivos, const QString& carpetaPrevia, const QString& palabras,
                   ui::Avance& avance, ResultadoSubida& r) {
  FTP ftp;
  cuenta(ftp);
  // Set before connecting, so that a cancel already counts during the connection.
  ftp.seguir = [&avance] { return !avance.cancelado(); };
  if (avance.cancelado()) {
    r.cancelada = true;
    return;
  }
  if (!ftp.ConectarFtp()) {
    // Tells a connection dropped by the user from one that failed; callers warn only about the
    // second.
    r.cancelada = avance.cancelado();
    return;
  }
  r.conectado = true;
  if (!carpetaPrevia.isEmpty()) ftp.CrearDirectorio(carpetaPrevia);
  const int n = static_cast<int>(archivos.size());
  avance.total(n);
  for (int i = 0; i < n; ++i) {
    if (avance.cancelado()) {
      r.cancelada = true;
      break;
    }
    // SubeA gives an empty text on success. A transfer that fails once the user has cancelled is
    // not counted as failed, because the cancel explains it.
    if (ftp.SubeA(archivos[i].local, archivos[i].remoto).isEmpty())
      ++r.enviados;
    else if (!avance.cancelado())
      ++r.fallidos;
    avance.hecho(i);
    if (!palabras.isEmpty()) avance.rotulo(TextoPorcentaje(i, n, palabras));
  }
  // The break on a cancel lands here too, so an open connection is closed on both ways out of the
  // loop.
  ftp.Desconectar();
}

void AvisaFalloConexion() {
  dlg::dialogos().mensaje({g::tituloAplicacion,
                           QStringLiteral("Hubo un error al intentar hacer la subida de información. Inténtelo de "
                                          "nuevo y si vuelve a dar error póngase en contacto con Soporte Técnico."),
                           dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

bool CuentaFtpCompleta() {
  FTP comprobacion;
  cuenta(comprobacion);
  if (comprobacion.CompruebaCuenta()) return true;
  AvisaFalloConexion();
  return false;
}

QString MensajeSubida(const ResultadoSubida& r) {
  // After a cancel only the files sent are told; the other two counts are left out.
  if (r.cancelada) return QStringLiteral("Subida cancelada: %1 archivos enviados.").arg(r.enviados);
  QString t = QStringLiteral("Subida terminada: %1 archivos enviados.").arg(r.enviados);
  if (r.faltan) t += QStringLiteral("\r\nNo se encuentran en el disco %1 archivos.").arg(r.faltan);
  if (r.fallidos) t += QStringLiteral("\r\nNo se han podido enviar %1 archivos.").arg(r.fallidos);
  return t;
}

void SubirFotos() {
  dlg::Mensaje pregunta;
  pregunta.titulo = g::tituloAplicacion;
  pregunta.botones = dlg::Botones::SiNo;
  pregunta.texto = QStringLiteral(
      "Se va a proceder a subir una foto de cada uno de los animales que tenga especificado en el "
      "programa.\rPara una mejor subida, se recuerda que las fotos deberán ir a un tamaño de 640x480 "
      "para optimizar la subida y la carga de las fotos en la web del IPAD.\rEste proceso puede "
      "tardar según el número de fotos que se vayan a subir.\rRecuerde que las fotos deben estar en "
      "la ruta del programa (Ej: c:\\Archivos de programa\\Ferrumba\\Fotos\r\r¿Desea continuar?");
  if (dlg::dialogos().mensaje(pregunta) != dlg::Respuesta::Si) return;
  if (!CuentaFtpCompleta()) return;
  ResultadoSubida r;
  const QString carpeta = base();
  const QList<ArchivoSubida> archivos = FotosGanaderia(carpeta, r);
  const QString sigla = siglaActual();
  // An unusable sigla gives an empty folder name, which EnviaArchivos takes as nothing to create.
  // FotosGanaderia has by then refused the photos for the same reason.
  const QString carpetaGanaderia = NombreSimple(sigla) ? carpeta + QLatin1Char('/') + sigla : QString();
  ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("Subiendo fotos"), [&](ui::Avance& a) {
    EnviaArchivos(archivos, carpetaGanaderia, QStringLiteral(" fotos subidas "), a, r);
  });
  if (!r.conectado && !r.cancelada) {
    AvisaFalloConexion();
    return;
  }
  core::MuestraInformacion(MensajeSubida(r));
}

ResultadoSubida SubirImagenesGanaderia(ui::Avance& avance) {
  ResultadoSubida r;
  const QList<ArchivoSubida> archivos = ImagenesGanaderia(base(), r);
  // The empty folder skips CrearDirectorio, since these files go to the shared folder, and the
  // empty words mean that no counter label is written.
  EnviaArchivos(archivos, {}, {}, avance, r);
  return r;
}

}  // namespace sincro
