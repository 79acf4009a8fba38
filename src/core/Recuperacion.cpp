// The start's recovery of the live database: what Main and the windows see,
// and the full check on its worker.
#include "core/Recuperacion.h"

#include <QDir>
#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/RecuperacionInterna.h"
#include "platform/Guardado.h"

namespace core {

using namespace inicio;
using namespace recuperacion;

namespace recuperacion {

Estado& estado() {
  static Estado e;
  return e;
}

QString copiaDe(const QString& ruta) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  return e.ruta == ruta ? e.copia : QString();
}

void anadeAviso(const QString& aviso, const QStringList& nombradas) {
  Estado& e = estado();
  QString ruta;
  {
    std::lock_guard<std::mutex> l(e.m);
    for (const AvisoPendiente& a : e.avisos)
      if (!aviso.isEmpty() && a.texto == aviso) return;
    e.avisos << AvisoPendiente{aviso, nombradas};
    ruta = e.ruta;
  }
  if (!ruta.isEmpty() && !aviso.isEmpty()) guardaAvisoPendiente(ruta, {aviso, nombradas});
}

// Tests: called on the worker as the full check begins.
std::function<void()>& alComprobarEntera() {
  static std::function<void()> f;
  return f;
}

QString fecha() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

bool esDelPrograma(const QStringList& tablas) {
  return tablas.contains(QStringLiteral("t_sistema"), Qt::CaseInsensitive);
}

}  // namespace recuperacion

namespace inicio {
// What is still to tell; with `todo`, also the copies named when nothing
// is (a message to come names them).
Aviso tomaAviso(bool todo) {
  Estado& e = estado();
  std::lock_guard<std::mutex> l(e.m);
  Aviso r;
  QList<AvisoPendiente> quedan;
  for (const AvisoPendiente& a : std::as_const(e.avisos)) {
    if (a.texto.isEmpty() && !todo) {
      quedan << a;
      continue;
    }
    if (!a.texto.isEmpty()) r.textos << a.texto;
    r.nombradas << a.copias;
  }
  e.avisos = quedan;
  r.texto = r.textos.join(QStringLiteral("\n\n"));
  return r;
}
}  // namespace inicio

namespace {

// The read-only mark counts even where the system would let us write.
bool soloLectura(const QFileInfo& fi) { return !fi.isWritable() || !(fi.permissions() & QFileDevice::WriteOwner); }

// The full check, on the worker: the verdict, or the repair of the indexes.
QString compruebaEntera(const QString& ruta, const std::function<bool()>& parar) {
  using inicio::Aviso;
  Estado& e = estado();
  std::optional<db::Revision> sabido;
  {
    std::lock_guard<std::mutex> l(e.m);
    if (e.ruta == ruta) sabido = e.veredicto;
  }
  db::Revision v = sabido ? *sabido : db::revisa(ruta, db::Examen::Entero, parar);
  QString dicho;
  // Damaged pages of indexes alone, the rows whole: the indexes are made
  // again as well (the full check after says whether it held).
  if (v == db::Revision::Danada && db::soloIndicesIlegibles(ruta)) v = db::Revision::IndiceDanado;
  if (v == db::Revision::IndiceDanado) {
    // A copy kept at this start before a log was played back is the file as
    // it was before any write: it stays the one kept, named.
    Recuperacion r = Recuperacion::deIndices(ruta, copiaDe(ruta));
    if (!r.empieza()) return sinCopiaDeIndices(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
    dicho = r.avanza();
    std::lock_guard<std::mutex> l(e.m);
    v = e.veredicto.value_or(db::Revision::Danada);
  }
  // What it tells names the copies the start kept; they count as told
  // once it is shown.
  Aviso aviso = tomaAviso(true);
  for (const QString& t : {dicho, v == db::Revision::Danada ? MensajeBaseDanada(ruta) : QString()})
    if (!t.isEmpty()) aviso.texto += (aviso.texto.isEmpty() ? QString() : QStringLiteral("\n\n")) + t;
  std::lock_guard<std::mutex> l(e.m);
  e.textosDelResultado = aviso.textos;
  e.copiasDelResultado = aviso.nombradas;
  return aviso.texto;
}


}  // namespace

namespace inicio {

QString apartela(const QString& ruta, bool intacta) {
  QString r = QStringLiteral("Cámbiele el nombre (o muévalo a otra carpeta) y vuelva a abrir el programa: se creará "
                             "una base de datos nueva en la que podrá restaurar su última copia de seguridad buena "
                             "(Copia de seguridad, Restaurar copia).");
  if (const QString c = copiaGuardada(ruta); !c.isEmpty()) return c + QLatin1Char(' ') + r;
  if (intacta) r += QStringLiteral(" El programa no ha modificado \"%1\".").arg(nativa(ruta));
  return r;
}

void olvidaBaseAnterior(const QString& ruta) {
  db::olvidaRegistros(ruta);
  // What was still to tell of it: the copies it names are named as copies
  // no record names.
  borra(ruta + QStringLiteral(".avisos-pendientes"));
  // What that recovery kept stays; the next start names it.
  if (QFileInfo::exists(ruta + QStringLiteral(".recuperacion"))) {
    borra(ruta + QStringLiteral(".recuperacion"));
    archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  }
}

void empiezaArranque() {
  Estado& e = estado();
  e.parar = true;
  if (e.hilo.joinable()) e.hilo.join();
  e.parar = false;
  std::lock_guard<std::mutex> l(e.m);
  e.ruta.clear();
  e.copia.clear();
  e.veredicto.reset();
  e.avisos.clear();
  e.textosDelResultado.clear();
  e.copiasDelResultado.clear();
  e.resultado = QString();
  e.avisoDelResultadoDado = false;
}

Aviso tomaAviso() { return tomaAviso(false); }

void dado(const Aviso& aviso) {
  Estado& e = estado();
  QString ruta;
  {
    std::lock_guard<std::mutex> l(e.m);
    ruta = e.ruta;
  }
  if (ruta.isEmpty() || aviso.texto.isEmpty()) return;
  // Told now: not named again as copies nothing names, nor told again.
  anotaDichas(ruta, aviso.nombradas);
  quitaAvisosPendientes(ruta, aviso.textos);
}

QString recuperaBaseViva(const QString& ruta) {
  {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.ruta = ruta;
    // What an earlier start had to tell and no message showed.
    e.avisos << leeAvisosPendientes(ruta);
  }
  // A file the user protected is left as it is, with what lies beside it:
  // the start says it is read-only, and deals with the rest once it is not.
  if (const QFileInfo fi(ruta); fi.exists() && soloLectura(fi)) return {};
  // A recovery a cut left unfinished comes first.
  if (std::optional<Recuperacion> r = Recuperacion::pendiente(ruta)) {
    if (const QString error = r->avanza(); !error.isEmpty()) return error;
  }
  // Copies a record lost or damaged left, named once.
  if (const QStringList sueltas = copiasSinNombrar(ruta); !sueltas.isEmpty()) {
    QStringList guardados;
    const QDir dir(QFileInfo(ruta).absolutePath());
    for (const QString& n : sueltas) guardados << conTamano(QFileInfo(dir.filePath(n)));
    anadeAviso(mensajeCopiasSinNombrar(ruta, guardados), sueltas);
  }
  // A file that is no database is never opened, so its journal is never
  // played back.
  const QStringList diarios = db::diariosPendientes(ruta);
  if (diarios.isEmpty() || QFileInfo(ruta).size() == 0 || !esSqlite(ruta)) return {};
  Recuperacion r = Recuperacion::deDiarios(ruta, diarios);
  if (!r.empieza()) return sinCopiaDelDiario(ruta, sinCopia(QFileInfo(ruta).absolutePath()));
  return r.avanza();
}

void iniciaComprobacion(const QString& ruta) {
  Estado& e = estado();
  {
    std::lock_guard<std::mutex> l(e.m);
    e.resultado.reset();
  }
  e.hilo = std::thread([ruta, &e] {
    if (alComprobarEntera()) alComprobarEntera()();
    const QString r = compruebaEntera(ruta, [&e] { return e.parar.load(); });
    db::Database::cierra(ruta);
    std::function<void()> alTerminar;
    {
      std::lock_guard<std::mutex> l(e.m);
      e.resultado = r;
      alTerminar = e.alTerminar;
    }
    e.hecho.notify_all();
    if (alTerminar) alTerminar();
  });
}

}  // namespace inicio

QString CompruebaBaseViva(const QString& ruta) {
  const QFileInfo fi(ruta);
  if (fi.isDir())
    return QStringLiteral("En el lugar de la base de datos del programa hay una carpeta, \"%1\", y no un archivo. "
                          "Cámbiele el nombre (o muévala a otra carpeta) y vuelva a abrir el programa.")
        .arg(nativa(ruta));
  if (const QString error = recuperaBaseViva(ruta); !error.isEmpty()) return error;
  QStringList tablas;
  // Read alone, a read-only file is not paired with a log beside it.
  const db::Revision r =
      soloLectura(fi) ? db::revisaSola(ruta, db::Examen::Esquema, &tablas) : db::revisa(ruta, db::Examen::Esquema, {}, &tablas);
  switch (r) {
    case db::Revision::Vacia:
      return QStringLiteral("La base de datos \"%1\" está vacía: el archivo tiene 0 bytes y no contiene ningún dato. ")
                 .arg(nativa(ruta)) +
             apartela(ruta);
    case db::Revision::NoEsBase:
      return QStringLiteral("El archivo \"%1\" no es una base de datos. ").arg(nativa(ruta)) + apartela(ruta);
    case db::Revision::Danada:
    case db::Revision::IndiceDanado:
      return QStringLiteral("La base de datos \"%1\" está dañada y el programa no puede trabajar con ella. ")
                 .arg(nativa(ruta)) +
             apartela(ruta);
    case db::Revision::Ilegible:
    case db::Revision::Interrumpida:
      if (archivos::discoLleno(fi.absolutePath())) return guardado::mensajeSinEspacio(ruta);
      return QStringLiteral("No se puede leer la base de datos \"%1\". Compruebe que tiene permiso para leer y "
                            "modificar ese archivo.")
          .arg(nativa(ruta));
    case db::Revision::Sana:
      break;
  }
  if (!esDelPrograma(tablas))
    return QStringLiteral("El archivo \"%1\" no es una base de datos de Ferrumba. ").arg(nativa(ruta)) +
           apartela(ruta);
  if (soloLectura(fi))
    return QStringLiteral("La base de datos \"%1\" es de solo lectura: el programa no podría guardar ningún "
                          "cambio. Quítele la marca de solo lectura (o pida permiso para modificarla) y vuelva a "
                          "abrir el programa.")
        .arg(nativa(ruta));
  return {};
}

std::optional<QString> ResultadoComprobacionBase(bool esperar) {
  Estado& e = estado();
  std::unique_lock<std::mutex> l(e.m);
  if (esperar) e.hecho.wait(l, [&] { return e.resultado.has_value(); });
  return e.resultado;
}

void MuestraAvisoComprobacionBase() {
  Estado& e = estado();
  QString texto;
  inicio::Aviso aviso;
  {
    std::unique_lock<std::mutex> l(e.m);
    e.hecho.wait(l, [&] { return e.resultado.has_value(); });
    if (e.avisoDelResultadoDado) return;
    e.avisoDelResultadoDado = true;
    texto = *e.resultado;
    aviso = {texto, e.textosDelResultado, e.copiasDelResultado};
  }
  if (texto.isEmpty()) return;
  MuestraAviso(texto);
  inicio::dado(aviso);
}

void AlTerminarComprobacionBase(std::function<void()> f) {
  Estado& e = estado();
  bool ya = false;
  {
    std::lock_guard<std::mutex> l(e.m);
    e.alTerminar = f;
    ya = e.resultado.has_value();
  }
  if (ya && f) f();
}

namespace pruebas {
void alComprobarBaseEntera(std::function<void()> f) { alComprobarEntera() = std::move(f); }
}  // namespace pruebas

void ParaComprobacionBase() {
  Estado& e = estado();
  e.parar = true;
  if (e.hilo.joinable()) e.hilo.join();
}

}  // namespace core