#pragma once
// What tells the herd-book documents apart: one constant row per variant and
// document (window names, work table and kind of mark, candidates, lines a
// sheet, limit, stamp, texts). The actions, sheets and windows of this area
// read their row; a new variant adds rows, not code paths. The rows are in
// TablaPerfiles.cpp, next to the sheets they point at.

#include <QString>

namespace informe {
class Documento;
}
namespace db {
class Snapshot;
}

namespace herdbook {

struct DatosDocumento;

enum class Variante { Union, Asociacion, Agrupacion, Bexal };
enum class Documento { GL1, GL2, GL3, GL4, GL5, SOL1, SOL2, SOL3, SOL4 };

// How an animal is marked for the document.
enum class Marca {
  Columna,    // a yes/no column of its work row (T_GL2.Marca, T_GL4.Marca)
  SelYFila,   // T_FICHAS.sel together with a row of the work table (T_GL3, T_GL5)
  Sel,        // T_FICHAS.sel alone
  FilasLote,  // the cows of a lot (T_HEMBRAS_LOTE)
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
  const char* columna = nullptr;       // T_FICHAS column, "FechaGL-2"; nullptr: no animal stamp
  bool soloVacia = true;               // only where it is still Null
  const char* tablaImpreso = nullptr;  // done-documents rows whose impreso is set
  bool venta = false;                  // also FechaBaja, CausaBaja "G" and its key
};

// Every field has a default; a row names the fields it sets (designated
// initialisers, in this order), so a value never lands in the wrong place.
struct Perfil {
  Variante variante = Variante::Union;
  Documento documento = Documento::GL1;
  const char* nombre = nullptr;  // "GL2", as the texts say it

  // The chain of windows; nullptr where the document has none.
  const char* menu = nullptr;
  const char* seleccion = nullptr;
  const char* lista = nullptr;
  const char* cabecera = nullptr;
  const char* visor = nullptr;
  const char* consulta = nullptr;

  // Work table: its animal column and its mark column (nullptr: every row).
  const char* tabla = nullptr;
  const char* columnaFicha = nullptr;
  const char* columnaMarca = nullptr;
  Marca marca = Marca::Columna;

  // Candidates: document date column, hiding flag, done-documents rows.
  const char* fechaDocumento = nullptr;
  const char* ocultar = nullptr;
  const char* hechos = nullptr;

  int lineas = 0;  // lines a sheet
  int limite = 0;  // animals one document takes (0: none)
  Limite cuando = Limite::Ninguno;
  const char* textoLimite = nullptr;       // one mark too many
  const char* textoLimiteTodos = nullptr;  // "Marcar" on too many
  const char* textoLimiteImprimir = nullptr;
  bool unSexoPorHoja = false;

  MapaCausas causas = MapaCausas::Ninguno;
  Capacidad capacidad = Capacidad::PCualquierCaso;
  int digitosGuarismo = 3;  // on the sheet
  int digitosAnio = 4;      // year of the date of issue on the sheet

  const char* pdf = nullptr;       // proposed PDF name; nullptr: printed only
  const char* pregunta = nullptr;  // asked on closing the viewer; nullptr: none
  const char* preguntaGuardar = nullptr;
  Sello sello{};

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
  // GL1: the sheet of page `pagina` of a lot (header `lote`, lines `lineas`).
  informe::Documento (*hojaLote)(const Perfil&, const DatosDocumento&, const db::Snapshot& lote,
                                 const db::Snapshot& lineas, int pagina) = nullptr;

  // What the windows offer -------------------------------------------------

  // GL2 selection: the farm chosen among the own farms (else the herd's
  // first farm); the farm's country asked and printed as well.
  bool eligeFinca = false;
  bool conPais = false;
  // GL4 selection: a range of years instead of two dates.
  bool periodoEnAnios = false;
  // The text of the selection's exit button.
  const char* textoSalir = "Salir";
  // Work list: the identification number among the GL2 list's columns; the
  // GL4 list finds a sex (for one-sex sheets) instead of filtering by it;
  // the notice under the GL2 list's buttons.
  bool listaConIdentificacion = false;
  bool buscaSexo = false;
  const char* aviso = nullptr;
  const char* textoMarcar = "Marcar Todos";
  const char* textoDesmarcar = "Desmarcar Todos";
  // The list offers to hide its marked animals for good (flag `ocultar`);
  // its hide button is hidden, not greyed, while the box is unticked.
  bool ocultaDesdeLista = false;
  bool aceptarOculto = false;
  // A list marked with sel and a work row tells of an empty list and of its
  // end when the user marks there.
  bool avisaAlMarcar = false;
  // GL1 lot chooser: its grid's name; the question to print a stamped lot
  // again when opened from the lots window; the text when no lot is left.
  const char* rejillaLotes = "dynGL1";
  bool ofreceReimpresion = false;
  const char* textoSinLotes = nullptr;
  // Header data: the capacity of the signer asked; the two telephones; the
  // longest text a box takes (0: the field's own); the boxes start empty;
  // the window stays open under the document.
  bool capacidadEnCabecera = true;
  bool telefonosEnCabecera = false;
  int maximoCabecera = 0;
  bool cabeceraVacia = false;
  bool cabeceraQuedaAbierta = false;

  // What the sheet prints -----------------------------------------------------

  // Its code, file title and heading; nullptr: the document's own.
  const char* codigoHoja = nullptr;
  const char* tituloHoja = nullptr;
  const char* nombreHoja = nullptr;
  // The association's name above the heading.
  bool membrete = false;
  // The birth date of each animal (SOL4); the calf's sigla and cattle year
  // (GL2).
  bool nacimientoEnHoja = false;
  bool siglaCriaEnHoja = false;
};

// The row of a variant's document. Throws std::out_of_range when the variant
// has no such document.
const Perfil& perfil(Variante v, Documento d);
// The engine's own row of a document (the union's), for a caller that
// names no variant.
const Perfil& perfilPropio(Documento d);
// Every row, for tests and registration.
const Perfil* perfiles(int* cuenta);

// The texts the union documents share.
inline const QString kNingunoMarcado =
    QStringLiteral("Debe marcar al menos un ejemplar para poder imprimir el documento");
inline const QString kNingunoSeleccionado = QStringLiteral("No ha seleccionado ningún ejemplar todavía");

}  // namespace herdbook
