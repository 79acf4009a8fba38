/*
 * Prepares the surroundings of a test and damages them on purpose: a temporary program folder with
 * a copied database, scripted dialogs, a disk that seems full, broken or half-saved database
 * files, and a check that a save is atomic. Carpeta points process-wide paths and ids at its
 * folder, while GuionDialogos and DiscoLleno install process-wide hooks that their destructors
 * clear, so the first of two live objects to go disarms the other. The functions that take a path
 * work on the raw file and need its connections closed; those that open it close it again before
 * returning.
 */
#include "support/Entorno.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/Globales.h"
#include "core/Instalacion.h"
#include "platform/Archivos.h"
#include "platform/DbInterno.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "support/Documentos.h"

namespace prueba {

DiscoLleno::DiscoLleno(qint64 cabe, qint64 libre) {
  guardado::pruebas::fijaCapacidad(cabe);
  archivos::pruebas::fijaEspacioLibre(libre);
}

DiscoLleno::~DiscoLleno() {
  guardado::pruebas::fijaCapacidad(-1);
  archivos::pruebas::fijaEspacioLibre(-1);
}

namespace {
// Reads the page size from the SQLite header, two bytes at offset 16, high byte first: 0x10 0x00
// gives 4096. 65536 does not fit in two bytes and is stored as 1. The file position moves, so
// callers seek again before writing.
int tamanoPagina(QFile& f) {
  f.seek(16);
  const QByteArray b = f.read(2);
  const int t = (uchar(b[0]) << 8) | uchar(b[1]);
  return t == 1 ? 65536 : t;
}
}  // namespace

void danaPagina(const QString& ruta, int pagina) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const int t = tamanoPagina(f);
  // The page must lie wholly inside the file, or the write would lengthen it instead of damaging a
  // page.
  ASSERT_LE(qint64(pagina) * t, f.size());
  f.seek(qint64(pagina - 1) * t);
  f.write(QByteArray(t, '\0'));
}

int paginasDe(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return int(f.size() / tamanoPagina(f));
}

QList<int> hojasDe(const QString& ruta, const QString& nombre) {
  QList<int> r;
  // dbstat is SQLite's virtual table with a row for each page of a table or index.
  const db::Snapshot hojas = db::Database::en(ruta).snapshot(
      "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno", {nombre});
  for (const auto& f : hojas.filas()) r << f[0].toInt();
  // Closed so that the caller can change the raw file without a connection still holding the old
  // pages in its cache.
  db::Database::cierra(ruta);
  return r;
}

void cambiaBitDeIndice(const QString& ruta, const QString& indice) {
  const QList<int> hojas = hojasDe(ruta, indice);
  ASSERT_FALSE(hojas.isEmpty()) << qPrintable(indice);
  {
    // The block closes the file, which flushes the changed byte, before the checks open the
    // database.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int t = tamanoPagina(f);
    // The last byte of the page ends the cell written first: the low byte
    // of its row's key.
    const qint64 donde = qint64(hojas[hojas.size() / 2]) * t - 1;
    // Pages count from 1, so page times size is the offset just past the page: page 5 of 4096
    // bytes ends at 20479.
    f.seek(donde);
    const char b = char(f.read(1)[0] ^ 0x01);
    f.seek(donde);
    f.write(&b, 1);
  }
  db::Database& bd = db::Database::en(ruta);
  const QString rapida = bd.scalar("PRAGMA quick_check").toString();
  const QString entera = bd.scalar("PRAGMA integrity_check").toString();
  // Closed before the assertions, because a failed ASSERT returns from the function at once.
  db::Database::cierra(ruta);
  // quick_check does not compare index entries with the table's rows and integrity_check does, so
  // this pair of results proves the damage is of the intended kind.
  ASSERT_EQ(rapida, "ok");
  ASSERT_NE(entera, "ok");
}

// Copies the files while the connection is still in the middle of its work, then lets it finish
// normally. The order matters: a commit, rollback or close would change or delete what is being
// copied.
Corte corta(const QString& ruta, const QString& sql, bool wal) {
  Corte r;
  sqlite3* c = nullptr;
  const auto ejecuta = [&](const QString& s) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(c, s.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << error << qPrintable(s);
    sqlite3_free(error);
  };
  EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  db::registraExtensiones(c);
  if (wal) {
    ejecuta("PRAGMA journal_mode = WAL");
    // Without automatic checkpoints the saved pages stay in the log and do not reach the database
    // file before it is read.
    ejecuta("PRAGMA wal_autocheckpoint = 0");
    ejecuta(sql);
    // As the program notes each log it writes.
    db::anotaRegistro(ruta);
    r.diario = leeArchivo(ruta + "-wal");
  } else {
    ejecuta("PRAGMA journal_mode = DELETE");
    // A small cache writes the changed pages into the file as it goes.
    ejecuta("PRAGMA cache_size = 10");
    // The transaction stays open because in DELETE mode ending it removes the rollback journal.
    ejecuta("BEGIN");
    ejecuta(sql);
    r.diario = leeArchivo(ruta + "-journal");
  }
  r.base = leeArchivo(ruta);
  // Only the copy in r.base keeps the half-written pages; the file at ruta gets its old content
  // back. In WAL mode the close below moves the log into the file, so there the statement ends up
  // saved.
  if (!wal) ejecuta("ROLLBACK");
  sqlite3_close(c);
  EXPECT_FALSE(r.diario.isEmpty());
  for (const char* resto : {"-journal", "-wal", "-shm"}) QFile::remove(ruta + resto);
  return r;
}

// A box with only OK returns before either counter is touched. With enters at 1 and one queued
// answer, the first question gets its default button and the second the queued answer.
dlg::Respuesta DialogosGuion::mensaje(const dlg::Mensaje& m) {
  llamadas.push_back({Llamada::Tipo::Mensaje, m.titulo, m.texto, m.botones, m.icono, m.predeterminada});
  if (m.botones == dlg::Botones::Aceptar) return dlg::Respuesta::Aceptar;
  if (enters > 0) {
    --enters;
    return dlg::Predeterminada(m);
  }
  if (!respuestas.empty()) {
    const auto r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  return m.botones == dlg::Botones::AceptarCancelar ? dlg::Respuesta::Cancelar : dlg::Respuesta::No;
}

namespace {
// An empty queue and a queued nullopt both mean cancelled. Input boxes and pickers share the
// queue, so its order must be the order in which they open.
std::optional<QString> siguiente(std::deque<std::optional<QString>>& cola) {
  std::optional<QString> r;
  if (!cola.empty()) {
    r = std::move(cola.front());
    cola.pop_front();
  }
  return r;
}
}  // namespace

std::optional<QString> DialogosGuion::entrada(const QString& titulo, const QString& texto, const QString&) {
  llamadas.push_back({Llamada::Tipo::Entrada, titulo, texto});
  return siguiente(textos);
}

QString DialogosGuion::abrirArchivo(const QString& titulo, const QString& carpeta, const QString&) {
  llamadas.push_back({Llamada::Tipo::AbrirArchivo, titulo, carpeta});
  return siguiente(textos).value_or(QString());
}

QString DialogosGuion::guardarArchivo(const QString& titulo, const QString& ruta, const QString&) {
  llamadas.push_back({Llamada::Tipo::GuardarArchivo, titulo, ruta});
  return siguiente(textos).value_or(QString());
}

QString DialogosGuion::elegirCarpeta(const QString& titulo, const QString&) {
  llamadas.push_back({Llamada::Tipo::Carpeta, titulo, {}});
  return siguiente(textos).value_or(QString());
}

QStringList DialogosGuion::textosMostrados() const {
  QStringList r;
  for (const auto& l : llamadas)
    if (l.tipo == Llamada::Tipo::Mensaje) r << l.texto;
  return r;
}

QString DialogosGuion::ultimo() const {
  const QStringList t = textosMostrados();
  return t.isEmpty() ? QString() : t.last();
}

GuionDialogos::GuionDialogos() {
  auto d = std::make_unique<DialogosGuion>();
  // The pointer is borrowed and taken before the move, which hands the object over to dlg and
  // leaves d empty.
  d_ = d.get();
  dlg::instala(std::move(d));
}

GuionDialogos::~GuionDialogos() { dlg::instala(nullptr); }

namespace {
// A fresh database made once per test program and copied for each test.
QString plantilla() {
  static QTemporaryDir dir;
  static QString ruta;
  if (ruta.isEmpty()) {
    ruta = dir.filePath(QStringLiteral("ferrumba.imp"));
    core::CreaBaseDatos(ruta, dir.path());
  }
  return ruta;
}
}  // namespace

Carpeta::Carpeta(bool conBaseDatos) {
  archivos::fijaCarpetaPrograma(dir_.path());
  archivos::creaCarpetas();
  g::rutaBaseDatos = archivos::ruta(QStringLiteral("ferrumba.imp"));
  g::rutaBaseGenealogia = archivos::ruta(QStringLiteral("ferrumbagenealogia.imp"));
  g::idGanaderia = 0;
  g::idGanaderiaEncontrada = 0;
  g::idFichaMostrar = 0;
  // As the program's start does: its connections note the logs they write.
  db::anotaRegistrosDe(g::rutaBaseDatos);
  db::anotaRegistrosDe(g::rutaBaseGenealogia);
  if (conBaseDatos) {
    QFile::copy(plantilla(), g::rutaBaseDatos);
    // QFile::copy carries the template's permissions over, so they are set outright to let the
    // test write to its copy.
    QFile(g::rutaBaseDatos).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  forms::olvidaModales();
  forms::cierraModalesSinAccion(true);
}

// The body runs before dir_ is destroyed, so the connections are closed before their files are
// deleted.
Carpeta::~Carpeta() {
  forms::olvidaModales();
  db::Database::cierraTodas();
}

QString Carpeta::rutaBaseDatos() const { return g::rutaBaseDatos; }

db::Database& Carpeta::bd() { return db::Database::en(g::rutaBaseDatos); }

// An empty tipo or representante is stored as Null, not as an empty text.
qint32 anadeGanaderia(db::Database& bd, const QString& sigla, const QString& nombre, const QString& tipo,
                      const QString& representante) {
  return static_cast<qint32>(
      bd.insert(QStringLiteral("T_GANADERIAS"),
                {{"SIGLA", sigla},
                 {"NOMBRE", nombre},
                 {"TIPOGANADERIA", tipo.isEmpty() ? db::nulo() : QVariant(tipo)},
                 {"REPRESENTANTE", representante.isEmpty() ? db::nulo() : QVariant(representante)}}));
}

namespace {
// Thrown to make bd.transaccion roll back. Being a type of its own, it is caught without
// swallowing a real error from the counting run.
struct Deshacer {};
}  // namespace

QStringList filas(db::Database& bd, const QString& sql, const db::Params& p) {
  QStringList r;
  const db::Snapshot s = bd.snapshot(sql, p);
  for (const auto& f : s.filas()) {
    QStringList celdas;
    for (const QVariant& v : f) celdas << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    r << celdas.join(QLatin1Char('|'));
  }
  return r;
}

// SQLite's own tables are left out, so a changed autoincrement counter does not show. Sorting by
// rowid means a WITHOUT ROWID table would make the query fail.
QString volcado(db::Database& bd) {
  QString r;
  const db::Snapshot tablas =
      bd.snapshot(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                 "ORDER BY name COLLATE BINARY"));
  for (const auto& t : tablas.filas()) {
    const QString nombre = t[0].toString();
    r += QStringLiteral("## %1\n").arg(nombre);
    for (const QString& f : filas(bd, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(nombre)))
      r += f + QLatin1Char('\n');
  }
  return r;
}

// With three writing statements guardar runs four times: once to count them, then with the first,
// second and third failing in turn.
int compruebaAtomicidad(db::Database& bd, const std::function<void()>& guardar) {
  const QString antes = volcado(bd);
  int n = 0;
  try {
    bd.transaccion([&] {
      db::pruebas::fallaEscritura(0);
      guardar();
      n = db::pruebas::escriturasContadas();
      throw Deshacer{};
    });
  } catch (const Deshacer&) {
  }
  EXPECT_GT(n, 0) << "the save wrote nothing";
  for (int i = 1; i <= n; ++i) {
    try {
      bd.transaccion([&] {
        db::pruebas::fallaEscritura(i);
        try {
          guardar();
        } catch (const std::exception&) {
        }
        db::pruebas::fallaEscritura(0);
        // Compared before the outer rollback, which would otherwise wipe out a partial save and
        // hide it.
        EXPECT_EQ(volcado(bd), antes) << "writing statement " << i << " of " << n << " failed";
        throw Deshacer{};
      });
    } catch (const Deshacer&) {
    }
  }
  db::pruebas::fallaEscritura(0);
  EXPECT_EQ(volcado(bd), antes);
  return n;
}

}  // namespace prueba
