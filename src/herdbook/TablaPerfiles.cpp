// The rows of the herd-book documents. They point at the sheet layouts, which
// read the documents' data, so the rows sit above the sheets while the
// profile itself (Perfiles.h) stays below everything that reads it.

#include <stdexcept>

#include "herdbook/Hojas.h"
#include "herdbook/Perfiles.h"

namespace herdbook {

namespace {

// Only the union's GL4 row asks this. It differs from kPreguntaImpresoTexto by a few letters, so
// the two constants are not the same text; changing one leaves the other documents' question as it
// was.
constexpr const char* kPreguntaImpresoGL4 =
    "¿Se ha impreso correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aparecer en "
    "la selección de ejemplares de este documento";
// Goes in textoLimiteImprimir of the agrupación's GL2, and so of the BEXAL row copied from it. The
// number 44 is written into the text and isn't built from the profile, so a change to .limite in
// that row needs the same change here. By this wording, 50 chosen animals mean 44 handled now and
// 6 left for another round.
constexpr const char* kMasDe44 =
    "Ha selecionado mas de 44 ejemplares; puesto que en este documento solo se pueden inscribir 44 ejemplares solo se "
    "ejecutara esta operación sobre los 44 primeros, para imprimir el resto tendra que repetir el proceso anterior";
// The same notice for sheets of 49, used by the GL4 rows of the agrupación, BEXAL and the
// association. All three set .limite = 49; giving one of them another limit means giving it a text
// of its own.
constexpr const char* kMasDe49 =
    "Ha selecionado mas de 49 ejemplares; puesto que en este documento solo se pueden inscribir 49 ejemplares solo se "
    "ejecutara esta operación sobre los 49 primeros, para imprimir el resto tendra que repetir el proceso anterior";
// Asked by the agrupación's GL4 and by BEXAL's copy of it. It says "imprimido" where
// kPreguntaImpresoTexto says "impreso", which is why the GL4 of these two variants has a constant
// apart from the association's GL4.
constexpr const char* kPreguntaImprimidoTexto =
    "¿Se ha imprimido correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aprecer en "
    "la selección de ejemplares de este documento";
// Shared by the union's GL1 row and the three rows made by lg1. Unlike the other questions it
// doesn't tell the user that the animals will drop out of the selection.
constexpr const char* kPreguntaGL1 = "¿Se ha imprimido correctamente el Documento?";

// The question of most rows that ask one: GL2, GL3 and GL5 wherever they appear, and the
// association's GL4. An edit here therefore reaches all four variants at once, BEXAL through the
// rows that comoBexal copies.
constexpr const char* kPreguntaImpresoTexto =
    "¿Se ha impreso correctamente el informe?, Si contesta que si los ejemplares listados no volveran a aprecer en "
    "la selección de ejemplares de este documento";

// The mating declaration of the agrupación, the association and BEXAL: the
// union's ranking and stamp on each variant's windows and sheet.
constexpr Perfil lg1(Variante v, const char* seleccion, const char* cabecera, const char* visor, const char* pagina2,
                     const char* pagina3) {
  // Only the window names and the variant differ between the three rows built here; table, sheet,
  // marking and texts are common, so a change to this body changes all three. The letterhead is
  // worked out from the variant: it is true for Asociacion and false for Agrupacion and Bexal.
  // Setting telefonosEnCabecera makes the header window add its two telephone boxes, ten fields in
  // place of eight. The union's GL1 is written out in the table, because it has another sheet,
  // offers a reprint and keeps its header open.
  return {.variante = v,
          .documento = Documento::GL1,
          .nombre = "GL1",
          .seleccion = seleccion,
          .cabecera = cabecera,
          .visor = visor,
          .tabla = "T_HEMBRAS_LOTE",
          .columnaFicha = "A_Fichas_Vaca",
          .marca = Marca::FilasLote,
          .lineas = 50,
          .capacidad = Capacidad::SoloRMayuscula,
          .digitosAnio = 2,
          .pdf = "Informe",
          .pregunta = kPreguntaGL1,
          .continuacion = {pagina2, pagina3},
          .hojaLote = crLG1,
          .textoSalir = "Exit",
          .rejillaLotes = "gridTiposComplejosVitaminicos",
          .textoSinLotes = "No ha ningún lote sin fecha e LG-1",
          .telefonosEnCabecera = true,
          .membrete = v == Variante::Asociacion};
}

// Title of the sheet for the agrupación, BEXAL and the association. The union's GL2 row spells out
// its own title, with the code GL-2a, so it doesn't follow a change made here.
constexpr const char* kTituloGL2 = "GL-2 Declaración de nacimientos";
// Used by the GL3 rows of the agrupación, BEXAL and the association; the union's GL3 row sets no
// sheet title.
constexpr const char* kTituloGL3 = "GL-3 Inscripción en el registro definitivo";
// Goes in nombreHoja beside kTituloGL3 in tituloHoja. The rows that set one set the other too, so
// the pair should be kept together when a GL3 row is added.
constexpr const char* kNombreGL3 = "INSCRIPCIÓN EN EL REGISTRO DEFINITIVO";

// The agrupación: no documents kept, limits applied when printing, one sex a
// GL-4 sheet.
constexpr Perfil kAgrupacionGL2 = {.variante = Variante::Agrupacion,
                                   .documento = Documento::GL2,
                                   .nombre = "GL2",
                                   .seleccion = "frmDocumGL2Agrupacion",
                                   .lista = "frmWorkGl2Agrupacion",
                                   .visor = "frmGL2Agrupacion",
                                   .tabla = "T_GL2",
                                   .columnaFicha = "A_Fichas",
                                   .columnaMarca = "Marca",
                                   .marca = Marca::Columna,
                                   .fechaDocumento = "FechaGL-2",
                                   .ocultar = "nomostrarGL2A",
                                   .lineas = 44,
                                   .limite = 44,
                                   .cuando = Limite::AlImprimir,
                                   .textoLimiteImprimir = kMasDe44,
                                   .digitosAnio = 4,
                                   .pdf = "Ficha Individual",
                                   .pregunta = kPreguntaImpresoTexto,
                                   .sello = {"FechaGL-2", false, nullptr, false},
                                   .ordenDeTabla = true,
                                   .hoja = crGL2Agrupacion,
                                   .ocultaDesdeLista = true,
                                   .codigoHoja = "GL-2",
                                   .tituloHoja = kTituloGL2};
// This row departs from the agrupación's GL2 and GL4. Its limit works while marking (AlMarcar), so
// the message sits in textoLimite and not in textoLimiteImprimir, and it names T_EJEMPLARES_GL3
// both as hechos and inside the stamp. It goes through a header window instead of a work list,
// marks with SelYFila and so gives no columnaMarca. It also sets no PDF name, a case comoBexal has
// to allow for when it copies the row.
constexpr Perfil kAgrupacionGL3 = {.variante = Variante::Agrupacion,
                                   .documento = Documento::GL3,
                                   .nombre = "GL3",
                                   .seleccion = "frmDocumGL3Agrupacion",
                                   .cabecera = "frmConfGL3Agrupacion",
                                   .visor = "frmGL3Agrupacion",
                                   .tabla = "T_GL3",
                                   .columnaFicha = "a_fichas",
                                   .marca = Marca::SelYFila,
                                   .fechaDocumento = "FechaGL-3",
                                   .ocultar = "nomostrarGL3",
                                   .hechos = "T_EJEMPLARES_GL3",
                                   .lineas = 44,
                                   .limite = 44,
                                   .cuando = Limite::AlMarcar,
                                   .textoLimite = "Ya ha marcado 44 animales para GL3",
                                   .capacidad = Capacidad::SoloPMayuscula,
                                   .digitosGuarismo = 2,
                                   .digitosAnio = 4,
                                   .pregunta = kPreguntaImpresoTexto,
                                   .sello = {"FechaGL-3", true, "T_EJEMPLARES_GL3", false},
                                   .ordenDeTabla = true,
                                   .hoja = crGL3Agrupacion,
                                   .ocultaDesdeLista = true,
                                   .tituloHoja = kTituloGL3,
                                   .nombreHoja = kNombreGL3};
// Like the agrupación's GL2, this one is limited when printing and its stamp names no table. What
// is particular to it is the sheet of 49 lines, one sex a sheet, the agrupación's own map of
// causes and a period given in years. The association's GL4 looks similar but uses UnionSinCodigo
// for the causes and doesn't ask for one sex a sheet, so the two rows can't be merged.
constexpr Perfil kAgrupacionGL4 = {.variante = Variante::Agrupacion,
                                   .documento = Documento::GL4,
                                   .nombre = "GL4",
                                   .seleccion = "frmDocumLG4",
                                   .lista = "frmWorkLG4",
                                   .visor = "frmLG4",
                                   .tabla = "T_GL4",
                                   .columnaFicha = "A_Fichas",
                                   .columnaMarca = "Marca",
                                   .marca = Marca::Columna,
                                   .fechaDocumento = "FechaGL-4",
                                   .ocultar = "nomostrarGL4",
                                   .lineas = 49,
                                   .limite = 49,
                                   .cuando = Limite::AlImprimir,
                                   .textoLimiteImprimir = kMasDe49,
                                   .unSexoPorHoja = true,
                                   .causas = MapaCausas::Agrupacion,
                                   .digitosAnio = 4,
                                   .pdf = "Ficha Individual",
                                   .pregunta = kPreguntaImprimidoTexto,
                                   .sello = {"FechaGL-4", false, nullptr, false},
                                   .ordenDeTabla = true,
                                   .hoja = crLG4,
                                   .periodoEnAnios = true,
                                   .buscaSexo = true,
                                   .textoMarcar = "Marcar Todo",
                                   .textoDesmarcar = "Desmarcar Todo",
                                   .ocultaDesdeLista = true};

// BEXAL follows the agrupación's rules under its own windows, PDF name and
// sheets.
constexpr Perfil comoBexal(Perfil p, const char* seleccion, const char* lista, const char* cabecera, const char* visor,
                           informe::Documento (*hoja)(const DatosDocumento&)) {
  // The profile arrives by value, so these assignments change a copy and the agrupación's constant
  // stays as it was. Whatever isn't assigned here is inherited: table, limits, texts, stamp and
  // marking. A change to one of the kAgrupacion constants therefore reaches BEXAL as well, unless
  // it touches a field replaced below.
  p.variante = Variante::Bexal;
  p.seleccion = seleccion;
  // Null is a meaningful value here: GL3 has no work list and passes nullptr for it, while GL2 and
  // GL4 pass nullptr for the header window on the next line. Swapping the two arguments would
  // still compile, as both are plain strings.
  p.lista = lista;
  p.cabecera = cabecera;
  p.visor = visor;
  // Renames the PDF only where the source row has a name. GL2 and GL4 go from "Ficha Individual"
  // to "Informe"; GL3 sets none, and without the test BEXAL's GL3 would gain a PDF name that the
  // agrupación's lacks.
  if (p.pdf) p.pdf = "Informe";
  // The sheet must be replaced along with the windows, or BEXAL would print on the agrupación's
  // layout.
  p.hoja = hoja;
  return p;
}

// BEXAL's GL2 prints the calf's sigla and cattle year as well.
constexpr Perfil conSiglaCria(Perfil p) {
  // Wraps the result of comoBexal for GL2 alone. Keeping the flag out of comoBexal is what leaves
  // BEXAL's GL3 and GL4 without it.
  p.siglaCriaEnHoja = true;
  return p;
}

// A request: no work table, no mark, nothing asked or stamped on closing; its
// data window, its viewer and its sheet.
constexpr Perfil solicitud(Variante v, Documento d, const char* nombre, const char* datos, const char* visor,
                           informe::Documento (*hoja)(const DatosDocumento&)) {
  // The data window goes in seleccion, since a request has no animals to pick from a list. Leaving
  // out tabla, marca, pregunta and sello is deliberate: those fields keep the defaults of Perfil.
  // SOL1 and SOL2 of a variant share one data window, for example frmDocumSOL1Agrupacion, and
  // differ in name, viewer and sheet. The window's name alone therefore doesn't tell which of the
  // two requests is being made; the profile does.
  return {.variante = v,
          .documento = d,
          .nombre = nombre,
          .seleccion = datos,
          .visor = visor,
          .capacidad = Capacidad::PCualquierCaso,
          .digitosGuarismo = 0,
          .digitosAnio = 4,
          .pdf = "Informe",
          .hoja = hoja};
}

// The union's GL2 shows this both when marking and when printing. It names no number, so it stays
// true if the limit of 44 in that row changes.
constexpr const char* kMaximoGL2 =
    "Ha llegado al máximo de becerros declarado por GL2. Envíe estos becerros seleccionados y haga un nuevo GL2 con "
    "el resto.";
// The counterpart for the union's GL4, again used for marking and printing. Marking all at once
// has a separate text in textoLimiteTodos, which sends the user to the manual process.
constexpr const char* kMaximoGL4 =
    "Ha llegado al máximo de animales declarados por GL4. Envíe estos animales seleccionados y haga un nuevo GL4 con "
    "el resto";

// One row for each pair of variant and document that exists, 26 in all. Designated initialisers
// must follow the order in which Perfil declares its fields, and a field left out keeps its
// default. Where a row sets limite it equals lineas, and where a stamp names a table it is the
// same one as in hechos; keep both matches when editing. SOL3, and the agrupación's SOL4, work on
// T_GL5, the table of the GL5 document, so a change to that table concerns them too.
const Perfil kPerfiles[] = {
    {.variante = Variante::Union,
     .documento = Documento::GL1,
     .nombre = "GL1",
     .seleccion = "frmGL1",
     .cabecera = "frmDatosGL1",
     .visor = "frmdocumGL1",
     .tabla = "T_HEMBRAS_LOTE",
     .columnaFicha = "A_Fichas_Vaca",
     .marca = Marca::FilasLote,
     .lineas = 50,
     .capacidad = Capacidad::SoloRMayuscula,
     .digitosAnio = 2,
     .pdf = "Informe",
     .pregunta = kPreguntaGL1,
     .continuacion = {"frmDocum2gl1", "frmDocum3gl1"},
     .hojaLote = crGL1,
     .ofreceReimpresion = true,
     .textoSinLotes = "No ha ningún lote sin fecha e GL-1",
     .cabeceraQuedaAbierta = true},
    {.variante = Variante::Union,
     .documento = Documento::GL2,
     .nombre = "GL2",
     .menu = "frmMenuGL2",
     .seleccion = "frmDocumGL2",
     .lista = "frmWorkGl2",
     .visor = "frmGL2",
     .consulta = "frmConsultaGl2",
     .tabla = "T_GL2",
     .columnaFicha = "A_Fichas",
     .columnaMarca = "Marca",
     .marca = Marca::Columna,
     .fechaDocumento = "FechaGL-2",
     .ocultar = "nomostrarGL2",
     .hechos = "T_EJEMPLARES_GL2",
     .lineas = 44,
     .limite = 44,
     .cuando = Limite::AlMarcar,
     .textoLimite = kMaximoGL2,
     .textoLimiteTodos = "Ha llegado al máximo de becerros declarado por GL2; Deberá realizar el proceso manualmente.",
     .textoLimiteImprimir = kMaximoGL2,
     .digitosAnio = 4,
     .pdf = "Informe",
     .pregunta = kPreguntaImpresoTexto,
     .preguntaGuardar = "Con esta opción guardará el GL2 para posteriormente poder imprimirlo o enviarlo a la "
                        "GREMIA@, ¿desea continuar?",
     .sello = {"FechaGL-2", true, "T_EJEMPLARES_GL2", false},
     .condicion = "ifnull(f.Sexo, '') <> '' AND f.Sexo <> 'A'",
     .eligeFinca = true,
     .listaConIdentificacion = true,
     .aviso = "Si no sale ningún ejemplar en ésta pantalla puede ser que ya haya sacado el GL2 de todos los "
              "ejemplares del mes indicado o que haya guardado el GL2, por lo que vaya a Consulta de GL2 para "
              "comprobar sul estado",
     .textoMarcar = "Marcar",
     .textoDesmarcar = "Desmarcar",
     .codigoHoja = "GL-2a",
     .tituloHoja = "GL-2a Declaración de nacimientos"},
    {.variante = Variante::Union,
     .documento = Documento::GL3,
     .nombre = "GL3",
     .menu = "frmMenuGL3",
     .seleccion = "frmDocumGL3",
     .cabecera = "frmConfGL3",
     .visor = "frmGL3",
     .consulta = "frmConsultaGl3",
     .tabla = "T_GL3",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .fechaDocumento = "FechaGL-3",
     .ocultar = "nomostrarGL3",
     .hechos = "T_EJEMPLARES_GL3",
     .lineas = 44,
     .limite = 44,
     .cuando = Limite::AlMarcar,
     .textoLimite = "Ha llegado al máximo de animales declarados por GL3. Envíe estos animales seleccionados y haga "
                    "un nuevo GL3 con el resto",
     .capacidad = Capacidad::SoloPMayuscula,
     .digitosGuarismo = 2,
     .digitosAnio = 2,
     .pregunta = kPreguntaImpresoTexto,
     .preguntaGuardar = "Con esta opción guardará el GL3 para posteriormente poder imprimirlo o enviarlo a la "
                        "GREMIA@, ¿desea continuar?",
     .sello = {"FechaGL-3", true, "T_EJEMPLARES_GL3", false},
     .ocultaDesdeLista = true},
    {.variante = Variante::Union,
     .documento = Documento::GL4,
     .nombre = "GL4",
     .menu = "frmMenuGL4",
     .seleccion = "frmDocumGL4",
     .lista = "frmWorkGL4",
     .visor = "frmGL4",
     .consulta = "frmConsultaGl4",
     .tabla = "T_GL4",
     .columnaFicha = "A_Fichas",
     .columnaMarca = "Marca",
     .marca = Marca::Columna,
     .fechaDocumento = "FechaGL-4",
     .ocultar = "nomostrarGL4",
     .hechos = "T_EJEMPLARES_GL4",
     .lineas = 50,
     .limite = 50,
     .cuando = Limite::AlMarcar,
     .textoLimite = kMaximoGL4,
     .textoLimiteTodos = "Ha llegado al máximo de animales declarados por GL4. Deberá realizar el proceso manualmente.",
     .textoLimiteImprimir = kMaximoGL4,
     .causas = MapaCausas::Union,
     .digitosAnio = 4,
     .pdf = "Ficha Individual",
     .pregunta = kPreguntaImpresoGL4,
     .preguntaGuardar = "Con esta opción guardará el GL4 para posteriormente poder imprimirlo o enviarlo a la GREMIA@",
     .sello = {"FechaGL-4", true, "T_EJEMPLARES_GL4", false},
     .textoSalir = "Exit",
     .textoMarcar = "Marcar Todo",
     .textoDesmarcar = "Desmarcar Todo",
     .ocultaDesdeLista = true},
    {.variante = Variante::Union,
     .documento = Documento::GL5,
     .nombre = "GL5",
     .seleccion = "frmDocumGL5",
     .cabecera = "frmConfGL5",
     .visor = "frmGL5",
     .tabla = "T_GL5",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .fechaDocumento = "FechaGL-5",
     .lineas = 25,
     .digitosGuarismo = 2,
     .digitosAnio = 2,
     .pdf = "Informe",
     .pregunta = kPreguntaImpresoTexto,
     .sello = {"FechaGL-5", false, nullptr, true},
     .cabeceraVacia = true},
    {.variante = Variante::Union,
     .documento = Documento::SOL3,
     .nombre = "SOL3",
     .seleccion = "frmDocumSOL3",
     .cabecera = "frmConfSOL3",
     .visor = "frmSOL3",
     .tabla = "T_GL5",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .lineas = 22,
     .digitosAnio = 2,
     .sello = {},
     .cabeceraVacia = true},
    {.variante = Variante::Union,
     .documento = Documento::SOL4,
     .nombre = "SOL4",
     .seleccion = "frmGuarismoSol4",
     .lista = "frmWorkSol4",
     .cabecera = "frmDocumSol4",
     .visor = "frmSol4",
     .columnaFicha = "A_Fichas",
     .columnaMarca = "sel",
     .marca = Marca::Sel,
     .lineas = 40,
     .digitosAnio = 4,
     .sello = {},
     .textoMarcar = "Marcar",
     .textoDesmarcar = "Desmarcar"},
    {.variante = Variante::Asociacion,
     .documento = Documento::GL2,
     .nombre = "GL2",
     .seleccion = "frmDocumGL2Asociacion",
     .lista = "frmWorkGl2Asociacion",
     .visor = "frmGL2Asociacion",
     .tabla = "T_GL2",
     .columnaFicha = "A_Fichas",
     .columnaMarca = "Marca",
     .marca = Marca::Columna,
     .fechaDocumento = "FechaGL-2",
     .ocultar = "nomostrarGL2A",
     .lineas = 20,
     .limite = 20,
     .cuando = Limite::AlImprimir,
     .textoLimiteImprimir = "Ha selecionado mas de 20 ejemplares; puesto que en este documento solo se pueden "
                            "inscribir 20 ejemplares solo se ejecutara esta operación sobre los 20 primeros, para "
                            "imprimir el resto tendra que repetir el proceso anterior",
     .digitosAnio = 4,
     .pregunta = kPreguntaImpresoTexto,
     .sello = {"FechaGL-2", false, nullptr, false},
     .ordenDeTabla = true,
     .conPais = true,
     .ocultaDesdeLista = true,
     .codigoHoja = "GL-2",
     .tituloHoja = kTituloGL2},
    {.variante = Variante::Asociacion,
     .documento = Documento::GL3,
     .nombre = "GL3",
     .seleccion = "frmDocumGL3Asociacion",
     .cabecera = "frmConfGL3Asociacion",
     .visor = "frmGL3Asociacion",
     .tabla = "T_GL3",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .fechaDocumento = "FechaGL-3",
     .ocultar = "nomostrarGL3",
     .hechos = "T_EJEMPLARES_GL3",
     .lineas = 44,
     .capacidad = Capacidad::SoloPMayuscula,
     .digitosGuarismo = 2,
     .digitosAnio = 2,
     .pdf = "Informe",
     .pregunta = kPreguntaImpresoTexto,
     .sello = {"FechaGL-3", false, nullptr, false},
     .ocultaDesdeLista = true,
     .aceptarOculto = true,
     .tituloHoja = kTituloGL3,
     .nombreHoja = kNombreGL3},
    {.variante = Variante::Asociacion,
     .documento = Documento::GL4,
     .nombre = "GL4",
     .seleccion = "frmDocumGL4Asociacion",
     .lista = "frmWorkGL4Asociacion",
     .visor = "frmGL4Asociacion",
     .tabla = "T_GL4",
     .columnaFicha = "A_Fichas",
     .columnaMarca = "Marca",
     .marca = Marca::Columna,
     .fechaDocumento = "FechaGL-4",
     .ocultar = "nomostrarGL4",
     .lineas = 49,
     .limite = 49,
     .cuando = Limite::AlImprimir,
     .textoLimiteImprimir = kMasDe49,
     .causas = MapaCausas::UnionSinCodigo,
     .digitosAnio = 4,
     .pregunta = kPreguntaImpresoTexto,
     .sello = {"FechaGL-4", false, nullptr, false},
     .ordenDeTabla = true,
     .periodoEnAnios = true,
     .buscaSexo = true,
     .ocultaDesdeLista = true,
     .aceptarOculto = true},

    lg1(Variante::Agrupacion, "frmLG1", "frmDatosLG1", "frmdocumLG1", "frmDocum2lg1", "frmDocum3lg1"),
    lg1(Variante::Asociacion, "frmLG1Asociacion", "frmDatosLG1Asociacion", "frmDocumLG1Asociacion",
        "frmDocum2lg1Asociacion", "frmDocum3lg1Asociacion"),
    lg1(Variante::Bexal, "frmLG1_BEXAL", "frmDatosLG1_BEXAL", "frmdocumLG1_BEXAL", "frmDocum2lg1_BEXAL",
        "frmDocum3lg1_BEXAL"),
    kAgrupacionGL2,
    kAgrupacionGL3,
    kAgrupacionGL4,
    conSiglaCria(
        comoBexal(kAgrupacionGL2, "frmDocumGL2_BEXAL", "frmWorkGl2_BEXAL", nullptr, "frmGL2_BEXAL", crGL2_BEXAL)),
    comoBexal(kAgrupacionGL3, "frmDocumGL3_BEXAL", nullptr, "frmConfGL3_BEXAL", "frmGL3_BEXAL", crGL3_BEXAL),
    comoBexal(kAgrupacionGL4, "frmDocumLG4_BEXAL", "frmWorkLG4_BEXAL", nullptr, "frmLG4_BEXAL", crLG4_BEXAL),
    // The agrupación's GL5 is the union's sale with its own windows and a
    // three-digit guarismo.
    {.variante = Variante::Agrupacion,
     .documento = Documento::GL5,
     .nombre = "GL5",
     .seleccion = "frmDocumGL5Agrupacion",
     .cabecera = "frmConfGL5Agrupacion",
     .visor = "frmGL5Agrupacion",
     .tabla = "T_GL5",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .fechaDocumento = "FechaGL-5",
     .lineas = 25,
     .digitosGuarismo = 3,
     .digitosAnio = 2,
     .pdf = "Informe",
     .pregunta = kPreguntaImpresoTexto,
     .sello = {"FechaGL-5", false, nullptr, true},
     .ordenDeTabla = true,
     .hoja = crGL5Agrupacion,
     .cabeceraVacia = true},
    // Its SOL-3 asks nothing and stamps nothing; the header is the herd's.
    {.variante = Variante::Agrupacion,
     .documento = Documento::SOL3,
     .nombre = "SOL3",
     .seleccion = "frmDocumSOL3Agrupacion",
     .cabecera = "frmConfSOL3Agrupacion",
     .visor = "frmSOL3Agrupacion",
     .tabla = "T_GL5",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .lineas = 22,
     .digitosAnio = 4,
     .pdf = "Informe",
     .sello = {},
     .ordenDeTabla = true,
     .hoja = crSOL3Agrupacion,
     .capacidadEnCabecera = false},
    // Its SOL-4 marks with a work row as well, and pads its sheets of 29.
    {.variante = Variante::Agrupacion,
     .documento = Documento::SOL4,
     .nombre = "SOL4",
     .seleccion = "frmGuarismoSol4Agrupacion",
     .lista = "frmWorkSol4Agrupacion",
     .cabecera = "frmDocumSol4Agrupacion",
     .visor = "frmSol4Agrupacion",
     .tabla = "T_GL5",
     .columnaFicha = "a_fichas",
     .marca = Marca::SelYFila,
     .lineas = 29,
     .digitosAnio = 4,
     .pdf = "Informe",
     .sello = {},
     .ordenDeTabla = true,
     .hoja = CrSol4Agrupacion,
     .textoMarcar = "Marcar",
     .textoDesmarcar = "Desmarcar",
     .avisaAlMarcar = true,
     .capacidadEnCabecera = false,
     .maximoCabecera = 50,
     .nacimientoEnHoja = true},
    solicitud(Variante::Agrupacion, Documento::SOL1, "SOL1", "frmDocumSOL1Agrupacion", "frmSol1Agrupacion",
              CrSol1Agrupacion),
    solicitud(Variante::Agrupacion, Documento::SOL2, "SOL2", "frmDocumSOL1Agrupacion", "frmSol2Agrupacion",
              CrSol2Agrupacion),
    solicitud(Variante::Bexal, Documento::SOL1, "SOL1", "frmDocumSOL1_BEXAL", "frmSol1_BEXAL", CrSol1_BEXAL),
    solicitud(Variante::Bexal, Documento::SOL2, "SOL2", "frmDocumSOL1_BEXAL", "frmSol2_BEXAL", CrSol2_BEXAL),
};

}  // namespace

// Looks a row up by variant and document. The reference points into the constant table, so it
// stays valid for the rest of the program and callers may keep its address. The first match wins,
// so a second row for the same pair would never be found.
const Perfil& perfil(Variante v, Documento d) {
  for (const Perfil& p : kPerfiles)
    if (p.variante == v && p.documento == d) return p;
  // Not every pair has a row: the association has no GL5 and no requests, BEXAL no GL5, SOL3 or
  // SOL4, and the union no SOL1 or SOL2. Asking for one of these throws instead of returning an
  // empty profile, so callers need no null check but must offer only documents that exist.
  throw std::out_of_range("perfil de documento desconocido");
}

// Shortcut for the union's rows. It throws for SOL1 and SOL2, which only the agrupación and BEXAL
// have.
const Perfil& perfilPropio(Documento d) { return perfil(Variante::Union, d); }

// Gives the whole table for walking through it. There is no closing row to stop at, so a caller
// that loops needs the count; one that passes null gets just the first row's address.
const Perfil* perfiles(int* cuenta) {
  // std::size works here because kPerfiles is still an array at this point; it couldn't be applied
  // to the pointer returned below. The count follows the table by itself when rows are added.
  if (cuenta) *cuenta = int(std::size(kPerfiles));
  return kPerfiles;
}

}  // namespace herdbook
