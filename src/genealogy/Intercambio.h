#pragma once
// Genealogy exchange between installations: the export of chosen animals
// with every ancestor, their grades, characteristics and scores and the
// catalogues they refer to into an exchange file (a database built like
// ferrumbagenealogia.imp), and the import that merges such a file.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/Db.h"

namespace ui {
class Avance;
}

namespace genealogy {

// The 23 tables of the exchange file, in the order they are emptied.
const QStringList& TablasGenealogia();

// Readies the template: a missing or damaged one is made again. It is not
// compacted here: the copy the user saves is written compact.
void CompactaBaseGenealogia(const QString& rutaPlantilla);
// Empties the 23 tables of the template and clears every animal's mark.
void VaciaTablasGenealogia(const QString& rutaPlantilla, db::Database& datos);
// The two halves of it: the template's tables, and the marks (sel).
void VaciaPlantillaGenealogia(const QString& rutaPlantilla);
void BorraMarcasExportacion(db::Database& datos);

struct ResultadoExportacion {
  int ejemplares = 0;      // rows written to T_FICHAS_GEN
  QStringList sinFecha;    // animals warned of a missing birth date (once each)
};

// The export run over the marked animals (sel) of `datos` into the template,
// in one transaction on both files: each marked animal with its ancestors,
// grades and, with `notas`, its scores; then the tientas and characteristics
// of every exported animal and the catalogue rows that all these rows refer
// to. Nothing of the other animals goes into the file. An error or a cancel
// (avance) rolls both back. Throws db::Error or ui::Cancelado.
ResultadoExportacion ExportaGenealogia(db::Database& datos, const QString& rutaPlantilla, bool notas,
                                       ui::Avance* avance = nullptr);

// Marks the destino code of the marked parents: "S" for sires, "G" for dams.
void MarcaDestinosExportados(db::Database& datos);

// Checks that the file is an exchange file that can be read: "" when it is,
// else the reason in Spanish.
QString CompruebaArchivoGenealogia(const QString& ruta);

// The rows of an exchange file that the import reads, held in memory.
struct ArchivoGenealogia {
  using Fila = QHash<QString, QVariant>;  // column names in lower case
  QVector<Fila> destinos, resenas, toreros, fichas;
  QHash<QString, QVector<Fila>> catalogos;  // other _GEN tables, by upper-case name
  // Reads the file read-only; throws db::Error when it cannot.
  static ArchivoGenealogia lee(const QString& ruta);
};

// Translation of a catalogue key of an exchange file into the key of the
// equivalent local row, for the sixteen kinds ("Destinos", "Toreros",
// "Fichas", ...). Answers are kept for the run.
class Equivalencias {
 public:
  Equivalencias(db::Database& datos, const ArchivoGenealogia& archivo) : datos_(datos), archivo_(archivo) {}
  // -1 when the key is not in the file or no local row matches; an unknown
  // kind throws std::invalid_argument.
  qint32 SacaIdEquivalente(qint32 id, const QString& tipo);
  void olvida() { cache_.clear(); }

 private:
  db::Database& datos_;
  const ArchivoGenealogia& archivo_;
  QHash<QString, QHash<qint32, qint32>> cache_;
};

// True when a local row of the kind ("Destinos", "Resenas", "Toreros") has
// that code and description (a Null code counts as empty).
bool ExisteEquivalente(db::Database& datos, const QString& codigo, const QString& descripcion, const QString& tipo);

struct ResultadoImportacion {
  int destinos = 0, resenas = 0, toreros = 0, fichas = 0;
  // One line per animal brought in with data corrected (an impossible date
  // or sex left empty, a text cut to its column) and per link left unset
  // (a parent of the wrong sex, born after the animal, or descending from
  // it), naming the animal.
  QStringList avisos;
};

// Merges the exchange file into `datos` in one transaction: destinos,
// reseñas, toreros, then the animals not held yet (by CG), then the parent
// links. The file is checked as the registration form checks an animal:
// texts are cut to their column's size, an impossible date or sex is stored
// empty, an impossible link is left unset. An error or a cancel rolls
// everything back.
ResultadoImportacion ImportaGenealogia(db::Database& datos, const ArchivoGenealogia& archivo, qint32 idGanaderia,
                                       ui::Avance* avance = nullptr);

// Turns the stored parent codes into links where a link is unset, leaving
// unset a link that the pedigree check refuses; gives one line per refusal.
QStringList ActualizaPadresGenealogia(db::Database& datos);

}  // namespace genealogy
