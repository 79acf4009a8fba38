// Stopping a worker's statements at once, and work tables filled without
// holding the database while their long statements run.

#include <sqlite3.h>

#include <QSqlDriver>
#include <mutex>

#include "platform/Db.h"

namespace db {

namespace {

// The stop of the long work running on this thread, if any.
thread_local const std::atomic<bool>* paradaHilo = nullptr;

// Statements of a connection opened under a stop end once it is asked.
int interrumpe(void* parar) { return static_cast<const std::atomic<bool>*>(parar)->load() ? 1 : 0; }

// Every connection the process opens passes through here.
int alAbrir(sqlite3* bd, const char**, const sqlite3_api_routines*) {
  if (paradaHilo) sqlite3_progress_handler(bd, 1000, interrumpe, const_cast<std::atomic<bool>*>(paradaHilo));
  return SQLITE_OK;
}

// The wait for another's lock, in short naps, given up on the stop; as long
// as the program's own wait.
constexpr int kSiesta = 5, kEsperaMaxima = 10000;
int esperaBloqueo(void* parar, int veces) {
  if (static_cast<const std::atomic<bool>*>(parar)->load() || veces * kSiesta >= kEsperaMaxima) return 0;
  sqlite3_sleep(kSiesta);
  return 1;
}

sqlite3* manejador(Database& bd) {
  const QVariant h = bd.conexion().driver()->handle();
  return *static_cast<sqlite3* const*>(h.data());
}

}  // namespace

void paraHiloCon(const std::atomic<bool>* parar) {
  static std::once_flag registrado;
  std::call_once(registrado, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&alAbrir)); });
  paradaHilo = parar;
}

void rehaceTablaTrabajo(Database& bd, const QString& tabla, const QStringList& columnas,
                        const std::function<void(const QString& destino)>& llena, const QString& crea) {
  if (paradaHilo) sqlite3_busy_handler(manejador(bd), esperaBloqueo, const_cast<std::atomic<bool>*>(paradaHilo));
  QStringList citadas;
  for (const QString& c : columnas) citadas << cita(c);
  const QString lista = citadas.join(QStringLiteral(", "));
  const QString temporal = QStringLiteral("temp.") + cita(QStringLiteral("trabajo_") + tabla);
  bd.execute(QStringLiteral("DROP TABLE IF EXISTS ") + temporal);
  bd.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(temporal, lista));
  llena(temporal);
  bd.transaccion([&] {
    if (!crea.isEmpty() && !bd.existeTabla(tabla)) bd.execute(crea);
    bd.execute(QStringLiteral("DELETE FROM main.") + cita(tabla));
    bd.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                   .arg(cita(tabla), lista, temporal));
    bd.execute(QStringLiteral("DROP TABLE ") + temporal);
  });
}

}  // namespace db
