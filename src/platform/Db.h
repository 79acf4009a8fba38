#pragma once
// Database access over SQLite: one shared connection per database file and
// thread, read-only snapshots, editable dynasets, statements and transactions.
//
// Text comparison, ORDER BY and LIKE on text columns declared COLLATE ES are
// case-insensitive, fold accents and put Ñ after N. Values always travel as
// bound parameters; dates as ISO text.

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace db {

// A database failure, with the engine's message and its extended error code.
class Error : public std::runtime_error {
 public:
  Error(const QString& mensaje, int codigo = 0, const QString& sql = {});
  // An engine failure: a Spanish text for the code, the engine's own text
  // as the detail.
  static Error delMotor(int codigo, const QString& textoMotor, const QString& sql = {});
  // What a failure with that code means, in Spanish.
  static QString textoCodigo(int codigo);
  QString mensaje() const { return mensaje_; }
  QString detalle() const { return detalle_; }  // the engine's text, "" when none
  int codigo() const { return codigo_; }
  QString sql() const { return sql_; }
  bool esClaveDuplicada() const;  // UNIQUE or PRIMARY KEY violated
  bool esBloqueo() const;         // another program holds the file
  bool esDiscoLleno() const;      // no room left on the disk
  bool esDanada() const;          // the file is damaged or no database

 private:
  QString mensaje_;
  QString detalle_;
  int codigo_;
  QString sql_;
};

using Params = QVariantList;

// The text of the failure raised when a statement runs inside a transaction
// the engine has already rolled back.
inline const QString kTransaccionAnulada =
    QStringLiteral("La operación se ha interrumpido y no se ha guardado ningún cambio.");

// The Null value (distinct from "" and 0).
inline QVariant nulo() { return QVariant(QMetaType(QMetaType::QString)); }

// Val(x): the number at the start of the text, blanks ignored; 0 when none.
double val(const QString& texto);
// Format(x, "000") as the SQL function formato() gives it: a pattern of zeros
// pads a whole number (blanks around it ignored); any other text stays as it is.
QString formato(const QString& valor, const QString& patron);

// Converts a value to the form it is stored in: dates as ISO text, booleans
// as 0/1, empty QVariant as Null.
QVariant valorParaGuardar(const QVariant& v);

// A table or column name quoted for SQL ("T_FICHAS", quotes doubled); a
// name the caller quoted already stays as it is.
QString cita(const QString& nombre);

// "?,?,?": the markers of `n` bound values, for a VALUES or IN list.
QString marcas(qsizetype n);

// Escapes a user's text for LIKE ... ESCAPE '\' so that it matches literally.
QString escapaLike(const QString& texto);

// Reads an ISO date or date-time stored as text. Invalid or Null gives an
// invalid QDate.
QDate aFecha(const QVariant& v);
QDateTime aFechaHora(const QVariant& v);
QString fechaIso(const QDate& d);

// Column names compared without regard to case.
class Columnas {
 public:
  Columnas() = default;
  explicit Columnas(QStringList nombres);
  int indice(const QString& nombre) const;  // -1 when missing
  int cuenta() const { return nombres_.size(); }
  const QString& nombre(int i) const { return nombres_[i]; }
  const QStringList& nombres() const { return nombres_; }

 private:
  QStringList nombres_;
  QHash<QString, int> porNombre_;
};

// A read-only, materialised result set with a cursor.
class Snapshot {
 public:
  Snapshot() = default;
  Snapshot(Columnas columnas, QVector<QVector<QVariant>> filas, QVector<int> tipos);

  bool eof() const { return pos_ >= filas_.size() || filas_.isEmpty(); }
  bool bof() const { return pos_ < 0 || filas_.isEmpty(); }
  bool vacio() const { return filas_.isEmpty(); }
  bool hayFila() const { return pos_ >= 0 && pos_ < filas_.size(); }
  int recordCount() const { return filas_.size(); }
  int posicion() const { return pos_; }
  void moveFirst() { pos_ = 0; }
  void moveLast() { pos_ = filas_.size() - 1; }
  void moveNext() { ++pos_; }
  void movePrevious() { --pos_; }
  void move(int fila) { pos_ = fila; }

  // The field of the current row; throws Error when there is no current row
  // or no such column.
  QVariant campo(const QString& nombre) const;
  QVariant campo(int indice) const;
  bool tieneCampo(const QString& nombre) const { return columnas_.indice(nombre) >= 0; }
  bool esSiNo(const QString& nombre) const;  // column declared BOOLEAN
  const Columnas& columnas() const { return columnas_; }
  // The rows (of one read by parts, those read so far).
  const QVector<QVector<QVariant>>& filas() const { return filas_; }
  // Lets the values of a row already read go (a long listing laid row by
  // row); the row stays, empty.
  void sueltaFila(int fila) {
    if (fila >= 0 && fila < filas_.size()) filas_[fila] = {};
  }

 private:
  friend class Database;
  struct Lectura;
  void lee() const;  // by parts: reads the rows up to the cursor's

  Columnas columnas_;
  mutable QVector<QVector<QVariant>> filas_;
  QVector<int> tipos_;  // QMetaType ids from the declared types
  int pos_ = 0;
  std::shared_ptr<Lectura> lectura_;  // read by parts: the rows still to come
};

class Database;

// An editable result set over one table with an integer key: reads the rows
// of a query, edits the current row or adds a new one, and writes it back by
// key.
class Dynaset {
 public:
  Dynaset(Database& bd, QString tabla, QString clave, const QString& where = {}, const Params& params = {},
          const QString& orden = {});

  Snapshot& filas() { return filas_; }
  const Snapshot& filas() const { return filas_; }
  bool eof() const { return filas_.eof(); }
  bool vacio() const { return filas_.vacio(); }
  int recordCount() const { return filas_.recordCount(); }
  void moveNext() { filas_.moveNext(); }
  void moveFirst() { filas_.moveFirst(); }
  QVariant campo(const QString& nombre) const { return filas_.campo(nombre); }

  void addNew();
  void edit();
  void set(const QString& columna, const QVariant& valor);
  // Writes the pending row; returns its key (the new key after addNew).
  qint64 update();
  void cancelUpdate();

 private:
  Database& bd_;
  QString tabla_, clave_;
  Snapshot filas_;
  enum class Modo { Nada, Nuevo, Edicion } modo_ = Modo::Nada;
  QVector<QPair<QString, QVariant>> pendientes_;
};

// A writing statement prepared once and run many times with new values
// (bulk fills); each run counts as one writing statement.
class Preparada {
 public:
  Preparada(Database& bd, const QString& sql);
  ~Preparada();
  Preparada(const Preparada&) = delete;
  Preparada& operator=(const Preparada&) = delete;
  void ejecuta(const Params& params);

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

class Database {
 public:
  // The shared connection of this thread to the file at ruta, opened on the
  // first call and reused afterwards.
  static Database& en(const QString& ruta);
  // Closes every connection of this thread to ruta (before replacing a file).
  static void cierra(const QString& ruta);
  static void cierraTodas();

  explicit Database(const QString& ruta, const QString& nombreConexion);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& ruta() const { return ruta_; }
  QSqlDatabase conexion() const;

  // Runs a statement; returns the rows it changed.
  int execute(const QString& sql, const Params& params = {});
  // Runs several statements separated by ';' with no parameters (schema files).
  void executeScript(const QString& sql);
  Snapshot snapshot(const QString& sql, const Params& params = {});
  // The same result read by parts, for a long listing laid row by row: the
  // rows are counted, then read from the engine a few hundred at a time as
  // the cursor reaches them, so that with sueltaFila only the rows between
  // are held. Counted and read in one reading of the database. The result
  // is read once, front to back, on this thread, by one copy of it.
  Snapshot snapshotPorPartes(const QString& sql, const Params& params = {});
  // First column of the first row, or Null when there is none.
  QVariant scalar(const QString& sql, const Params& params = {});
  Dynaset dynaset(const QString& tabla, const QString& clave, const QString& where = {}, const Params& params = {},
                  const QString& orden = {});

  // Inserts a row and gives its key, taken from the insert itself.
  qint64 insert(const QString& tabla, const QVector<QPair<QString, QVariant>>& valores);
  int update(const QString& tabla, const QString& clave, const QVariant& valorClave,
             const QVector<QPair<QString, QVariant>>& valores);

  // Runs f inside one transaction (a savepoint when nested); any exception
  // rolls everything back and is rethrown.
  void transaccion(const std::function<void()>& f);
  bool enTransaccion() const { return profundidad_ > 0; }

  // Writes a consistent copy of the whole database to the file `destino`
  // (replaced), page by page, while others may go on reading and writing.
  void copiaCompleta(const QString& destino);

  bool existeTabla(const QString& tabla);
  bool existeColumna(const QString& tabla, const QString& columna);
  QStringList columnas(const QString& tabla);                         // declared order
  QString tipoColumna(const QString& tabla, const QString& columna);  // declared type

 private:
  // Throws when the engine rolled back the transaction in progress.
  void compruebaTransaccionViva();
  void deshaceHasta(const QString& punto);
  // The switch to the write-ahead log, waiting up to `espera` ms for a lock.
  void pasaAWal(int espera);
  // Retries that switch, when it failed at opening, before a write.
  void antesDeEscribir(const QString& sql);

  QString ruta_;
  QString nombre_;
  int profundidad_ = 0;
  bool walPendiente_ = false;
};

// What a look at a database file found, without writing to it.
// IndiceDanado: its pages and records are sound, but an index does not
// agree with its table.
enum class Revision { Sana, Vacia, NoEsBase, Danada, IndiceDanado, Ilegible, Interrumpida };
// How far the look goes: the header and the schema; also every page and
// record (the engine's quick check); also every index against its table
// (the full check, which takes some four times as long).
enum class Examen { Esquema, Paginas, Entero };
// Looks at the file at `ruta`: its header, then, opened on a connection of
// its own, its schema and what `examen` asks. `parar`, while the pages are
// checked, stops the check when it gives true (Interrumpida). `tablas`
// receives the names of its tables. The look writes nothing, but opening
// the file plays back a journal left beside it (diariosPendientes), as the
// program's own connection would: set it aside first where the file must
// stay as it is.
Revision revisa(const QString& ruta, Examen examen, const std::function<bool()>& parar = {},
                QStringList* tablas = nullptr);
// The journals beside the database file at `ruta` (its -journal and -wal)
// that hold changes not yet in it, which the next opening plays back: a
// write-ahead log only with a committed save (registroConGuardado).
QStringList diariosPendientes(const QString& ruta);
// True when the write-ahead log `diario` holds a committed save: a frame
// that ends a transaction among those the engine reads back (of the salts
// of its header, each checksum running on from the frame before), or past
// a damage (registroDanadoEnMedio). A log with none (a large save spilled
// into a new log and cut before its commit) changes nothing: the engine
// ignores its frames. One that cannot be read, or of a format the engine
// does not know, counts as holding one.
bool registroConGuardado(const QString& diario);
// The same look at a file read alone: opened read-only as a file nothing
// changes, so that no journal or log beside it is paired with it.
Revision revisaSola(const QString& ruta, Examen examen, QStringList* tablas = nullptr);
// Where a journal or log `diario` found beside the database file at `ruta`
// comes from, told by what the program knows, before it is played back.
// Propio: a save of this file cut short (for a rollback journal, its image
// of the first page is one transaction from the file, or, with no image,
// the size it recorded is the file's; for a write-ahead log, its header is
// one the program noted for this file and whose frames are not yet in it).
// Ajeno: it cannot be this file's, or it is old (another page size or text
// encoding, a change counter further away, a log whose frames the notes
// show are in the file already). Indeciso: nothing decides (no note of this
// file places it: a log written by no start of this program, one ahead of
// notes that could not be written, notes of another file).
enum class Origen { Propio, Ajeno, Indeciso };
Origen origenDelDiario(const QString& ruta, const QString& diario);
// True when the write-ahead log `diario` is damaged before its end: past a
// frame that fails its checksum, a frame of the same log that ends a
// transaction follows, its checksum running on from the frame before it,
// so that the engine would play back only the transactions before the
// damage. The unfinished tail of a save cut short is no damage.
bool registroDanadoEnMedio(const QString& diario);
// The program notes the header of each write-ahead log it writes to the
// database file at `ruta` (in "<ruta>.registro-propio" beside it, tied to
// that file), and when a log's frames are in the file (the log began anew
// after it, or no log with a committed save is left beside the file):
// every one, however many restarts ago; origenDelDiario reads it.
// Only for the files named here (the program's two databases).
void anotaRegistrosDe(const QString& ruta);
// What a connection that wrote to `ruta` calls after a commit; what the
// notes say when the log is gone after a connection closed. Tests call the
// first to write a log as the program would. Notes that fail to write are
// tried again at the next call.
void anotaRegistro(const QString& ruta);
void anotaCierre(const QString& ruta);
// The header of the write-ahead log `diario` as the notes keep it (empty
// when it is none).
QByteArray cabeceraDelRegistro(const QString& diario);
// The file now at `ruta` holds the frames of the log whose header is
// `cabecera`: it took the place of the one whose identity was `antes`
// (archivos::identidad), and keeps its notes, that log's among them.
void anotaRegistroAplicado(const QString& ruta, const QByteArray& cabecera, const QString& antes);
// The notes of `ruta` and the mark of a rebuild of its indexes gone:
// another file has taken its place.
void olvidaRegistros(const QString& ruta);
// A row whose entry in an index does not agree with it: missing, left
// over, or holding other values.
struct Discordancia {
  QString tabla, indice;
  qint64 fila = 0;
};
// Every such row of the database file at `ruta`, found by reading each
// index whole against its table; the indexes that cannot be read at all go
// to `ilegibles`. Only reads.
QList<Discordancia> entradasDiscordantes(const QString& ruta, QStringList* ilegibles = nullptr);
// True when every table of the file at `ruta` reads whole while some of
// its indexes cannot be read at all: a damage of those indexes' own pages
// (or the pages a rebuild cut short left unused, by its mark).
bool soloIndicesIlegibles(const QString& ruta);
// Rebuilds every index of the database file at `ruta` on a connection of
// its own that has the program's collation and SQL functions; an index that
// cannot be rebuilt where it stands (its own pages damaged) is made anew
// from its statement and put in its place in one transaction, and the file
// then rewritten whole without the old pages. A cut at any point leaves the
// file whole, and calling it again finishes the work ("<ruta>.rehaciendo-
// indices" marks a file still to rewrite). "" when done, else why not, in
// Spanish.
QString reconstruyeIndices(const QString& ruta);

// The stop of this thread's long work (a report's worker), nullptr none:
// connections it opens afterwards fail their statements (SQLITE_INTERRUPT)
// within a moment of *parar turning true, and give up waiting for a lock.
void paraHiloCon(const std::atomic<bool>* parar);
// The work table `tabla` rebuilt: `llena` writes its rows (those columns)
// into the table named `destino`, this connection's alone, so that the
// database is not held meanwhile; one short transaction then puts them in
// place of the old ones (`crea` first makes `tabla` when it is missing). A
// failure or a stop leaves `tabla` as it was.
void rehaceTablaTrabajo(Database& bd, const QString& tabla, const QStringList& columnas,
                        const std::function<void(const QString& destino)>& llena, const QString& crea = {});

// Fault injection for tests: from this call on, the nth statement that
// writes (INSERT, UPDATE, DELETE, REPLACE, CREATE, DROP, ALTER) fails with an
// Error, as a full disk or a lock would; 0 turns it off. escriturasContadas()
// gives the writing statements run since the last call.
namespace pruebas {
void fallaEscritura(int n);
// How long a statement waits for another program's lock before failing
// (milliseconds); for connections opened afterwards.
void fijaEsperaBloqueo(int ms);
int escriturasContadas();
// Called with a count from 0 at each point of reconstruyeIndices where a
// cut is tried (between its steps, and every so often within the engine's
// work); {} removes it.
void alPasoDeIndices(std::function<void(int n)> f);
// The notes of the logs beside `ruta` tied to the file now there, as if they
// were written for it (a test's copy of a program folder).
void ataNotas(const QString& ruta);
}  // namespace pruebas

// Connection-level setup: the Spanish collation ES and the SQL functions.
// Called when a connection opens.
void registraExtensiones(QSqlDatabase& conexion);

// Compares two texts the way lists and searches do: case-insensitive, accents
// folded, Ñ after N. Negative, zero or positive.
int comparaTexto(const QString& a, const QString& b);
// The text folded for comparison (upper case, no accents, Ñ kept).
QString pliegaTexto(const QString& t);

}  // namespace db
