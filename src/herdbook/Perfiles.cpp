/*
 * Holds the constant table that sets the herd-book documents of the four variants apart, and finds
 * rows in it by variant and document. Some rows are written out in full; others come from helpers
 * that fill in a common pattern, adapt a copy of another row or start from the defaults. perfil
 * returns the first row that matches both keys, and perfiles hands out the whole table. The full
 * rows are positional, so the order of the fields in Perfil is part of this code: a field inserted
 * in the middle shifts each value after it.
 */
#include "herdbook/Perfiles.h"

#include "herdbook/Hojas.h"

#include <stdexcept>

namespace herdbook {

namespace {

// Asked by the union's GL4 alone. The other two long questions say nearly the same in slightly
// different words, so check which rows use a text before merging or editing it.
constexpr const char* kPreguntaImpresoGL4 =
    "¿Se ha impreso correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aparecer en "
    "la selección de ejemplares de este documento";
// The figure is written into the text, while the limit itself is the row's `limite`. Changing 44
// in the agrupación's GL2, or in the BEXAL row copied from it, means changing this text as well.
constexpr const char* kMasDe44 =
    "Ha selecionado mas de 44 ejemplares; puesto que en este documento solo se pueden inscribir 44 ejemplares solo se "
    "ejecutara esta operación sobre los 44 primeros, para imprimir el resto tendra que repetir el proceso anterior";
// Shared by the GL4 rows of the agrupación, BEXAL and the association, each with a limit of 49. If
// one of them gets another limit it needs a text of its own, as the association's GL2 has for its
// 20.
constexpr const char* kMasDe49 =
    "Ha selecionado mas de 49 ejemplares; puesto que en este documento solo se pueden inscribir 49 ejemplares solo se "
    "ejecutara esta operación sobre los 49 primeros, para imprimir el resto tendra que repetir el proceso anterior";
// Used by the agrupación's GL4 and, through the copy, by BEXAL's.
constexpr const char* kPreguntaImprimidoTexto =
    "¿Se ha imprimido correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aprecer en "
    "la selección de ejemplares de este documento";
// Common to the GL1 rows of the four variants. It promises nothing about animals leaving the
// selection, and those rows name neither a document date column nor a stamp.
constexpr const char* kPreguntaGL1 = "¿Se ha imprimido correctamente el Documento?";

// The mating declaration of the agrupación, the association and BEXAL: the
// union's ranking and stamp on each variant's windows and sheet.
constexpr Perfil lg1(Variante v, const char* seleccion, const char* cabecera, const char* visor, const char* pagina2,
                     const char* pagina3) {
  // Values follow the field order of Perfil. Here 50, 0 are the lines a sheet and no limit on
  // animals, and 3, 2 are the digits of the guarismo and of the year. The empty Sello leaves its
  // column null, so no animal is stamped. The two last names fill continuacion[0] and
  // continuacion[1], and each field after them keeps its default.
  return {v, Documento::GL1, "GL1",
          nullptr, seleccion, nullptr, cabecera, visor, nullptr,
          "T_HEMBRAS_LOTE", "A_Fichas_Vaca", nullptr, Marca::FilasLote,
          nullptr, nullptr, nullptr,
          50, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
          MapaCausas::Ninguno, Capacidad::SoloRMayuscula, 3, 2,
          "Informe", kPreguntaGL1, nullptr,
          {}, false, nullptr, nullptr, {pagina2, pagina3}};
}

// Each row that asks this also names a date column in its Sello, which goes with the promise that
// the listed animals won't appear again. A row with no stamp shouldn't ask it.
constexpr const char* kPreguntaImpresoTexto =
    "¿Se ha impreso correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aprecer en "
    "la selección de ejemplares de este documento";

// The agrupación: no documents kept, limits applied when printing, one sex a
// GL-4 sheet.
constexpr Perfil kAgrupacionGL2 = {
    Variante::Agrupacion, Documento::GL2, "GL2",
    nullptr, "frmDocumGL2Agrupacion", "frmWorkGl2Agrupacion", nullptr, "frmGL2Agrupacion", nullptr,
    "T_GL2", "A_Fichas", "Marca", Marca::Columna,
    "FechaGL-2", "nomostrarGL2A", nullptr,
    44, 44, Limite::AlImprimir, nullptr, nullptr, kMasDe44,
    false, MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
    "Ficha Individual", kPreguntaImpresoTexto, nullptr,
    {"FechaGL-2", false, nullptr, false},
    true, nullptr, crGL2Agrupacion};
// Departs from the GL2 and GL4 rows around it. The limit of 44 applies while marking, so only the
// text for one mark too many is set. The stamp fills the date just where it is still Null and also
// reaches the rows of T_EJEMPLARES_GL3, whereas GL2 and GL4 overwrite the date and name no such
// table. The null PDF name means it is printed only.
constexpr Perfil kAgrupacionGL3 = {
    Variante::Agrupacion, Documento::GL3, "GL3",
    nullptr, "frmDocumGL3Agrupacion", nullptr, "frmConfGL3Agrupacion", "frmGL3Agrupacion", nullptr,
    "T_GL3", "a_fichas", nullptr, Marca::SelYFila,
    "FechaGL-3", "nomostrarGL3", "T_EJEMPLARES_GL3",
    44, 44, Limite::AlMarcar, "Ya ha marcado 44 animales para GL3", nullptr, nullptr,
    false, MapaCausas::Ninguno, Capacidad::SoloPMayuscula, 2, 4,
    nullptr, kPreguntaImpresoTexto, nullptr,
    {"FechaGL-3", true, "T_EJEMPLARES_GL3", false},
    true, nullptr, crGL3Agrupacion};
// This row and its BEXAL copy are the ones that ask for one sex a sheet and for the agrupación's
// causes of exit. The figure 49 stands in three places, the lines, the limit and the text shown on
// printing, and they have to change together.
constexpr Perfil kAgrupacionGL4 = {
    Variante::Agrupacion, Documento::GL4, "GL4",
    nullptr, "frmDocumLG4", "frmWorkLG4", nullptr, "frmLG4", nullptr,
    "T_GL4", "A_Fichas", "Marca", Marca::Columna,
    "FechaGL-4", "nomostrarGL4", nullptr,
    49, 49, Limite::AlImprimir, nullptr, nullptr, kMasDe49,
    true, MapaCausas::Agrupacion, Capacidad::PCualquierCaso, 3, 4,
    "Ficha Individual", kPreguntaImprimidoTexto, nullptr,
    {"FechaGL-4", false, nullptr, false},
    true, nullptr, crLG4};

// BEXAL follows the agrupación's rules under its own windows, PDF name and
// sheets.
constexpr Perfil comoBexal(Perfil p, const char* seleccion, const char* lista, const char* cabecera, const char* visor,
                           informe::Documento (*hoja)(const DatosDocumento&)) {
  // p is a copy, so the agrupación's row stays as it was. What isn't assigned here carries over,
  // including the limits, texts, stamp and work table: a change to one of those in the
  // agrupación's row changes BEXAL's too.
  p.variante = Variante::Bexal;
  p.seleccion = seleccion;
  p.lista = lista;
  p.cabecera = cabecera;
  p.visor = visor;
  // Only a row that already has a PDF name gets the new one. GL2 and GL4 go from "Ficha
  // Individual" to "Informe", while GL3 keeps its null and is still printed only.
  if (p.pdf) p.pdf = "Informe";
  p.hoja = hoja;
  return p;
}

// A request: no work table, no mark, nothing asked or stamped on closing; its
// data window, its viewer and its sheet.
constexpr Perfil solicitud(Variante v, Documento d, const char* nombre, const char* datos, const char* visor,
                           informe::Documento (*hoja)(const DatosDocumento&)) {
  // Starts from the defaults of Perfil, which already give no table, no limit, no question and no
  // stamp column. `marca` keeps its default too, but means nothing without a work table.
  Perfil p{};
  p.variante = v;
  p.documento = d;
  p.nombre = nombre;
  // The data window takes the place of the selection window in the chain. SOL1 and SOL2 of the
  // same variant pass the same one and differ in viewer and sheet.
  p.seleccion = datos;
  p.visor = visor;
  p.capacidad = Capacidad::PCualquierCaso;
  p.digitosAnio = 4;
  p.pdf = "Informe";
  p.hoja = hoja;
  return p;
}

// Holds 26 rows: 7 for the union, 4 for the association, 9 for the agrupación and 6 for BEXAL. A
// pair of variant and document may appear once only, since perfil stops at the first match and a
// second row would never be reached. The order is otherwise free. A full row can end early, and
// the fields left out take their defaults: the union's GL3 stops after its Sello, so its `hoja` is
// null. The helpers and the copied rows must be declared above this point.
const Perfil kPerfiles[] = {
    {Variante::Union, Documento::GL1, "GL1",
     nullptr, "frmGL1", nullptr, "frmDatosGL1", "frmdocumGL1", nullptr,
     "T_HEMBRAS_LOTE", "A_Fichas_Vaca", nullptr, Marca::FilasLote,
     nullptr, nullptr, nullptr,
     50, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::SoloRMayuscula, 3, 2,
     "Informe", kPreguntaGL1, nullptr,
     {}, false, nullptr, nullptr, {"frmDocum2gl1", "frmDocum3gl1"}},
    {Variante::Union, Documento::GL2, "GL2",
     "frmMenuGL2", "frmDocumGL2", "frmWorkGl2", nullptr, "frmGL2", "frmConsultaGl2",
     "T_GL2", "A_Fichas", "Marca", Marca::Columna,
     "FechaGL-2", "nomostrarGL2", "T_EJEMPLARES_GL2",
     44, 44, Limite::AlMarcar,
     "Ha llegado al máximo de becerros declarado por GL2. Envíe estos becerros seleccionados y haga un nuevo GL2 con "
     "el resto.",
     "Ha llegado al máximo de becerros declarado por GL2; Deberá realizar el proceso manualmente.",
     "Ha llegado al máximo de becerros declarado por GL2. Envíe estos becerros seleccionados y haga un nuevo GL2 con "
     "el resto.",
     false, MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
     "Informe", kPreguntaImpresoTexto,
     "Con esta opción guardará el GL2 para posteriormente poder imprimirlo o enviarlo a la GREMIA@, ¿desea "
     "continuar?",
     {"FechaGL-2", true, "T_EJEMPLARES_GL2", false},
     false, "ifnull(f.Sexo, '') <> '' AND f.Sexo <> 'A'"},
    {Variante::Union, Documento::GL3, "GL3",
     "frmMenuGL3", "frmDocumGL3", nullptr, "frmConfGL3", "frmGL3", "frmConsultaGl3",
     "T_GL3", "a_fichas", nullptr, Marca::SelYFila,
     "FechaGL-3", "nomostrarGL3", "T_EJEMPLARES_GL3",
     44, 44, Limite::AlMarcar,
     "Ha llegado al máximo de animales declarados por GL3. Envíe estos animales seleccionados y haga un nuevo GL3 con "
     "el resto",
     nullptr, nullptr, false, MapaCausas::Ninguno, Capacidad::SoloPMayuscula, 2, 2,
     nullptr, kPreguntaImpresoTexto,
     "Con esta opción guardará el GL3 para posteriormente poder imprimirlo o enviarlo a la GREMIA@, ¿desea "
     "continuar?",
     {"FechaGL-3", true, "T_EJEMPLARES_GL3", false}},
    {Variante::Union, Documento::GL4, "GL4",
     "frmMenuGL4", "frmDocumGL4", "frmWorkGL4", nullptr, "frmGL4", "frmConsultaGl4",
     "T_GL4", "A_Fichas", "Marca", Marca::Columna,
     "FechaGL-4", "nomostrarGL4", "T_EJEMPLARES_GL4",
     50, 50, Limite::AlMarcar,
     "Ha llegado al máximo de animales declarados por GL4. Envíe estos animales seleccionados y haga un nuevo GL4 con "
     "el resto",
     "Ha llegado al máximo de animales declarados por GL4. Deberá realizar el proceso manualmente.",
     "Ha llegado al máximo de animales declarados por GL4. Envíe estos animales seleccionados y haga un nuevo GL4 con "
     "el resto",
     false, MapaCausas::Union, Capacidad::PCualquierCaso, 3, 4,
     "Ficha Individual", kPreguntaImpresoGL4,
     "Con esta opción guardará el GL4 para posteriormente poder imprimirlo o enviarlo a la GREMIA@",
     {"FechaGL-4", true, "T_EJEMPLARES_GL4", false}},
    {Variante::Union, Documento::GL5, "GL5",
     nullptr, "frmDocumGL5", nullptr, "frmConfGL5", "frmGL5", nullptr,
     "T_GL5", "a_fichas", nullptr, Marca::SelYFila,
     "FechaGL-5", nullptr, nullptr,
     25, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 2, 2,
     "Informe", kPreguntaImpresoTexto, nullptr,
     {"FechaGL-5", false, nullptr, true}},
    {Variante::Union, Documento::SOL3, "SOL3",
     nullptr, "frmDocumSOL3", nullptr, "frmConfSOL3", "frmSOL3", nullptr,
     "T_GL5", "a_fichas", nullptr, Marca::SelYFila,
     nullptr, nullptr, nullptr,
     22, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 2,
     nullptr, nullptr, nullptr,
     {}},
    {Variante::Union, Documento::SOL4, "SOL4",
     nullptr, "frmGuarismoSol4", "frmWorkSol4", "frmDocumSol4", "frmSol4", nullptr,
     nullptr, "A_Fichas", "sel", Marca::Sel,
     nullptr, nullptr, nullptr,
     40, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
     nullptr, nullptr, nullptr,
     {}},
    {Variante::Asociacion, Documento::GL2, "GL2",
     nullptr, "frmDocumGL2Asociacion", "frmWorkGl2Asociacion", nullptr, "frmGL2Asociacion", nullptr,
     "T_GL2", "A_Fichas", "Marca", Marca::Columna,
     "FechaGL-2", "nomostrarGL2A", nullptr,
     20, 20, Limite::AlImprimir, nullptr, nullptr,
     "Ha selecionado mas de 20 ejemplares; puesto que en este documento solo se pueden inscribir 20 ejemplares solo "
     "se ejecutara esta operación sobre los 20 primeros, para imprimir el resto tendra que repetir el proceso anterior",
     false, MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
     nullptr, kPreguntaImpresoTexto, nullptr,
     {"FechaGL-2", false, nullptr, false},
     true},
    {Variante::Asociacion, Documento::GL3, "GL3",
     nullptr, "frmDocumGL3Asociacion", nullptr, "frmConfGL3Asociacion", "frmGL3Asociacion", nullptr,
     "T_GL3", "a_fichas", nullptr, Marca::SelYFila,
     "FechaGL-3", "nomostrarGL3", "T_EJEMPLARES_GL3",
     44, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::SoloPMayuscula, 2, 2,
     "Informe", kPreguntaImpresoTexto, nullptr,
     {"FechaGL-3", false, nullptr, false}},
    {Variante::Asociacion, Documento::GL4, "GL4",
     nullptr, "frmDocumGL4Asociacion", "frmWorkGL4Asociacion", nullptr, "frmGL4Asociacion", nullptr,
     "T_GL4", "A_Fichas", "Marca", Marca::Columna,
     "FechaGL-4", "nomostrarGL4", nullptr,
     49, 49, Limite::AlImprimir, nullptr, nullptr,
     kMasDe49, false, MapaCausas::UnionSinCodigo, Capacidad::PCualquierCaso, 3, 4,
     nullptr, kPreguntaImpresoTexto, nullptr,
     {"FechaGL-4", false, nullptr, false},
     true},

    lg1(Variante::Agrupacion, "frmLG1", "frmDatosLG1", "frmdocumLG1", "frmDocum2lg1", "frmDocum3lg1"),
    lg1(Variante::Asociacion, "frmLG1Asociacion", "frmDatosLG1Asociacion", "frmDocumLG1Asociacion",
        "frmDocum2lg1Asociacion", "frmDocum3lg1Asociacion"),
    lg1(Variante::Bexal, "frmLG1_BEXAL", "frmDatosLG1_BEXAL", "frmdocumLG1_BEXAL", "frmDocum2lg1_BEXAL",
        "frmDocum3lg1_BEXAL"),
    kAgrupacionGL2,
    kAgrupacionGL3,
    kAgrupacionGL4,
    comoBexal(kAgrupacionGL2, "frmDocumGL2_BEXAL", "frmWorkGl2_BEXAL", nullptr, "frmGL2_BEXAL", crGL2_BEXAL),
    comoBexal(kAgrupacionGL3, "frmDocumGL3_BEXAL", nullptr, "frmConfGL3_BEXAL", "frmGL3_BEXAL", crGL3_BEXAL),
    comoBexal(kAgrupacionGL4, "frmDocumLG4_BEXAL", "frmWorkLG4_BEXAL", nullptr, "frmLG4_BEXAL", crLG4_BEXAL),
    // The agrupación's GL5 is the union's sale with its own windows and a
    // three-digit guarismo.
    {Variante::Agrupacion, Documento::GL5, "GL5",
     nullptr, "frmDocumGL5Agrupacion", nullptr, "frmConfGL5Agrupacion", "frmGL5Agrupacion", nullptr,
     "T_GL5", "a_fichas", nullptr, Marca::SelYFila,
     "FechaGL-5", nullptr, nullptr,
     25, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 2,
     "Informe", kPreguntaImpresoTexto, nullptr,
     {"FechaGL-5", false, nullptr, true},
     true, nullptr, crGL5Agrupacion},
    // Its SOL-3 asks nothing and stamps nothing; the header is the herd's.
    {Variante::Agrupacion, Documento::SOL3, "SOL3",
     nullptr, "frmDocumSOL3Agrupacion", nullptr, "frmConfSOL3Agrupacion", "frmSOL3Agrupacion", nullptr,
     "T_GL5", "a_fichas", nullptr, Marca::SelYFila,
     nullptr, nullptr, nullptr,
     22, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
     "Informe", nullptr, nullptr,
     {},
     true, nullptr, crSOL3Agrupacion},
    // Its SOL-4 marks with a work row as well, and pads its sheets of 29.
    {Variante::Agrupacion, Documento::SOL4, "SOL4",
     nullptr, "frmGuarismoSol4Agrupacion", "frmWorkSol4Agrupacion", "frmDocumSol4Agrupacion", "frmSol4Agrupacion",
     nullptr,
     "T_GL5", "a_fichas", nullptr, Marca::SelYFila,
     nullptr, nullptr, nullptr,
     29, 0, Limite::Ninguno, nullptr, nullptr, nullptr, false,
     MapaCausas::Ninguno, Capacidad::PCualquierCaso, 3, 4,
     "Informe", nullptr, nullptr,
     {},
     true, nullptr, CrSol4Agrupacion},
    solicitud(Variante::Agrupacion, Documento::SOL1, "SOL1", "frmDocumSOL1Agrupacion", "frmSol1Agrupacion",
              CrSol1Agrupacion),
    solicitud(Variante::Agrupacion, Documento::SOL2, "SOL2", "frmDocumSOL1Agrupacion", "frmSol2Agrupacion",
              CrSol2Agrupacion),
    solicitud(Variante::Bexal, Documento::SOL1, "SOL1", "frmDocumSOL1_BEXAL", "frmSol1_BEXAL", CrSol1_BEXAL),
    solicitud(Variante::Bexal, Documento::SOL2, "SOL2", "frmDocumSOL1_BEXAL", "frmSol2_BEXAL", CrSol2_BEXAL),
};

}  // namespace

// The reference is to a row with static storage, so callers can keep it for the whole run and have
// nothing to release. The texts in it are string literals and last as long.
const Perfil& perfil(Variante v, Documento d) {
  // A linear search is enough for so few rows. Both keys must match: GL2 alone occurs in four
  // rows, one for each variant.
  for (const Perfil& p : kPerfiles)
    if (p.variante == v && p.documento == d) return p;
  // Reached by pairs without a row, such as the union's SOL1 or BEXAL's GL5. The function returns
  // a reference and so can't answer with null; a caller that isn't sure the document exists has to
  // catch this or walk perfiles instead.
  throw std::out_of_range("perfil de documento desconocido");
}

const Perfil* perfiles(int* cuenta) {
  // A null `cuenta` is accepted and skips the count. The size is taken from the array itself, so
  // added rows are counted without further changes.
  if (cuenta) *cuenta = int(std::size(kPerfiles));
  // Points at the first row. The table has no closing mark, so a caller that walks it needs the
  // count to know where to stop.
  return kPerfiles;
}

}  // namespace herdbook
