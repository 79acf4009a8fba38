#pragma once
// What tells the herd-book documents apart: one constant row per variant and
// document (window names, work table and kind of mark, candidates, lines a
// sheet, limit, stamp, texts). The actions, sheets and windows of this area
// read their row; a new variant adds rows, not code paths.

#include <QString>

namespace informe {
class Documento;
}

namespace herdbook {

struct DatosDocumento;

enum class Variante { Union, Asociacion, Agrupacion, Bexal };
enum class Documento { GL1, GL2, GL3, GL4, GL5, SOL1, SOL2, SOL3, SOL4 };

// How an animal is marked for the document.
enum class Marca {
  Columna,      // a yes/no column of its work row (T_GL2.Marca, T_GL4.Marca)
  SelYFila,     // T_FICHAS.sel together with a row of the work table (T_GL3, T_GL5)
  Sel,          // T_FICHAS.sel alone
  FilasLote,    // the cows of a lot (T_HEMBRAS_LOTE)
};

// When the limit of animals is enforced.
enum class Limite { Ninguno, AlMarcar, AlImprimir };

// How the herd's tiporepresentante turns into the capacity of the signer.
enum class Capacidad {
  PCualquierCaso,  // "Propietario" for "P" or "p", else "Representante"
  SoloPMayuscula,  // "Propietario" only for exactly "P"
  SoloRMayuscula,  // "Representante" only for exactly "R", else "Propietario"
};

// The causes of exit as the document names them: the union's (text and
// code), the union's texts alone, the agrupación's, or none.
enum class MapaCausas { Ninguno, Union, UnionSinCodigo, Agrupacion };

struct Sello {
  const char* columna = nullptr;        // T_FICHAS column, "FechaGL-2"; nullptr: no animal stamp
  bool soloVacia = true;                // only where it is still Null
  const char* tablaImpreso = nullptr;   // done-documents rows whose impreso is set
  bool venta = false;                   // also FechaBaja, CausaBaja "G" and its key
};

struct Perfil {
  Variante variante;
  Documento documento;
  const char* nombre;  // "GL2", as the texts say it

  // The chain of windows; nullptr where the document has none.
  const char* menu;
  const char* seleccion;
  const char* lista;
  const char* cabecera;
  const char* visor;
  const char* consulta;

  // Work table: its animal column and its mark column (nullptr: every row).
  const char* tabla;
  const char* columnaFicha;
  const char* columnaMarca;
  Marca marca;

  // Candidates: document date column, hiding flag, done-documents rows.
  const char* fechaDocumento;
  const char* ocultar;
  const char* hechos;

  int lineas;        // lines a sheet
  int limite;        // animals one document takes (0: none)
  Limite cuando;
  const char* textoLimite;       // one mark too many
  const char* textoLimiteTodos;  // "Marcar" on too many
  const char* textoLimiteImprimir;
  bool unSexoPorHoja;

  MapaCausas causas;
  Capacidad capacidad;
  int digitosGuarismo;  // on the sheet
  int digitosAnio;      // year of the date of issue on the sheet

  const char* pdf;       // proposed PDF name; nullptr: printed only
  const char* pregunta;  // asked on closing the viewer; nullptr: none
  const char* preguntaGuardar;
  Sello sello;

  // The work list and the sheet follow the work table's order (rowid).
  bool ordenDeTabla = false;
  // A further condition of the candidates over the animal `f` (fixed SQL of
  // the row, never outside input); nullptr: none.
  const char* condicion = nullptr;
  // The sheet, laid out from the work table and the caller's data; nullptr:
  // the engine's own for the document.
  informe::Documento (*hoja)(const DatosDocumento&) = nullptr;
  // GL1: the windows of page 2 and of page 3 and later.
  const char* continuacion[2] = {nullptr, nullptr};
};

// The row of a variant's document. Throws std::out_of_range when the variant
// has no such document.
const Perfil& perfil(Variante v, Documento d);
// Every row, for tests and registration.
const Perfil* perfiles(int* cuenta);

// The texts the union documents share.
inline const QString kNingunoMarcado =
    QStringLiteral("Debe marcar al menos un ejemplar para poder imprimir el documento");
inline const QString kNingunoSeleccionado = QStringLiteral("No ha seleccionado ningún ejemplar todavía");

}  // namespace herdbook
