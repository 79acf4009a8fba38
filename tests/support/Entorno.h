#pragma once
// Test fixtures: a temporary program folder with a fresh database, and
// scripted dialogs that record every message and answer from a queue.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Db.h"
#include "platform/Dialogos.h"
#include "support/Impresion.h"

namespace prueba {

struct Llamada {
  enum class Tipo { Mensaje, Entrada, AbrirArchivo, GuardarArchivo, Carpeta } tipo;
  QString titulo;
  QString texto;
  dlg::Botones botones = dlg::Botones::Aceptar;
  dlg::Icono icono = dlg::Icono::Ninguno;
  std::optional<dlg::Respuesta> predeterminada = {};
  // What a plain Enter answers in the box (its default button).
  dlg::Respuesta conEnter() const { return dlg::Predeterminada({titulo, texto, botones, icono, predeterminada}); }
};

// Answers questions in order (a box with only OK takes no answer from the
// queue); with nothing queued a question gets its safe answer (No or
// Cancelar) and an input box or picker is cancelled. The next `enters`
// questions are answered first, as a plain Enter would: by the box's default
// button.
class DialogosGuion : public dlg::Dialogos {
 public:
  std::vector<Llamada> llamadas;
  std::deque<dlg::Respuesta> respuestas;
  std::deque<std::optional<QString>> textos;  // input boxes and pickers
  int enters = 0;

  dlg::Respuesta mensaje(const dlg::Mensaje& m) override;
  std::optional<QString> entrada(const QString& titulo, const QString& texto, const QString& inicial) override;
  QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
  QString guardarArchivo(const QString& titulo, const QString& ruta, const QString& filtro) override;
  QString elegirCarpeta(const QString& titulo, const QString& carpeta) override;

  // Texts of the message boxes shown, in order.
  QStringList textosMostrados() const;
  // The last message box's text ("" when none).
  QString ultimo() const;
};

// Installs DialogosGuion for the lifetime of the object.
class GuionDialogos {
 public:
  GuionDialogos();
  ~GuionDialogos();
  DialogosGuion* operator->() { return d_; }
  DialogosGuion& operator*() { return *d_; }

 private:
  DialogosGuion* d_;
};

// A temporary program folder with a fresh database (copied from one created
// once per test run), made current: rutaBaseDatos, the program folder and
// the current herd are set. Connections are closed on destruction.
class Carpeta {
 public:
  explicit Carpeta(bool conBaseDatos = true);
  ~Carpeta();
  QString ruta() const { return dir_.path(); }
  QString rutaBaseDatos() const;
  db::Database& bd();

 private:
  QTemporaryDir dir_;
};

// Makes the nth writing statement from now on fail (see
// db::pruebas::fallaEscritura) for the lifetime of the object.
class FalloEscritura {
 public:
  explicit FalloEscritura(int n) { db::pruebas::fallaEscritura(n); }
  ~FalloEscritura() { db::pruebas::fallaEscritura(0); }
  FalloEscritura(const FalloEscritura&) = delete;
  FalloEscritura& operator=(const FalloEscritura&) = delete;
};

// The disk fills up: every file written for the user through
// guardado::Salida fails, as on a full disk, once it would hold more than
// `cabe` bytes; and every disk reports `libre` bytes free. For the lifetime
// of the object.
class DiscoLleno {
 public:
  explicit DiscoLleno(qint64 cabe, qint64 libre = 0);
  ~DiscoLleno();
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
};

// Writes zeros over page `pagina` (1 first) of the database file at `ruta`,
// as a failing disk does; the file must be closed.
void danaPagina(const QString& ruta, int pagina);
// The pages of the database file at `ruta` (closed).
int paginasDe(const QString& ruta);
// Flips one bit of a row's key in a leaf page of the index `indice` of the
// database file at `ruta` (closed): its pages stay sound to the engine's
// quick check, the full check finds the index wrong.
void cambiaBitDeIndice(const QString& ruta, const QString& indice);
// The page numbers of the leaf pages of a table or index.
QList<int> hojasDe(const QString& ruta, const QString& nombre);

// What a program killed in the middle of a save leaves beside the database
// file at `ruta` (closed): the file as it then stands and its journal. With
// `wal` the statement `sql` was saved into the write-ahead log but not yet
// into the file; else its transaction was cut half-way, part of it already
// written into the file, and the rollback journal holds what it overwrote.
// The files at `ruta` are then left without that journal.
struct Corte {
  QByteArray base, diario;
};
Corte corta(const QString& ruta, const QString& sql, bool wal);

// Every row of every table, in a stable order: compare two dumps to show
// that a failed save left the database as it was.
QString volcado(db::Database& bd);
// The rows of a query, each its values joined by '|', Null written <null>.
QStringList filas(db::Database& bd, const QString& sql, const db::Params& p = {});

// Shows that a save is all or nothing: runs `guardar` once to count its
// writing statements, then once for each of them with that statement made to
// fail, and expects (gtest) the database unchanged after each failure. Every
// run happens inside an outer transaction that is rolled back, so the
// database ends as it began. `guardar` must set up what it needs each time
// (a new window, say); it may catch the failure and show a message.
// Gives the number of writing statements found.
int compruebaAtomicidad(db::Database& bd, const std::function<void()>& guardar);

// Adds a herd and gives its key.
qint32 anadeGanaderia(db::Database& bd, const QString& sigla, const QString& nombre, const QString& tipo = "U",
                      const QString& representante = {});

}  // namespace prueba
