// Colour overrides, second table: frmDestinos to frmModificarHierro.
#include "ui/ReglasColor.h"

namespace ui {

using namespace datos;

namespace {

// The outside component's value, the same for every control.
Prueba valorExternoEs(Color c) {
  // The colour to compare with is copied into the test, but valorComponenteExterno is read each
  // time the test runs, not when the table is built. As the control is ignored, joining this with
  // prefijo({"LABEL"}) takes either all the labels of the window or none: all while the value is
  // 0x80000012, none otherwise.
  return Prueba([c](const Ctl&) { return valorComponenteExterno == c; });
}

}  // namespace

// Several tests here look at the colour a control has at that moment, and their rows then change
// that colour. They need the controls as the window first set them: in frmLidias a label
// recognised by its BackColor gets M in its place and would, on a second pass, no longer match
// unless M were that same colour.
const std::vector<FilaColor>& ColoresGrupo2() {
  // The tests are built once along with the rows and reused for each window, so a test must not
  // keep anything about a particular control between calls.
  static const std::vector<FilaColor> t = [] {
    // M serves as background under BL in some rows and as text over FV in others, so one change to
    // this palette entry moves both looks together.
    const Valor M = pal(&Paleta::colorMarron);
    const Valor BL = lit(0xFFFFFF);
    // Stands for the background of whichever window is being coloured, so one row can serve many
    // windows whose backgrounds differ.
    const Valor FV = fondoVentana();
    // Used together with negro in the rows of frmElegirComunidad and frmFiltrosInformeRegistro.
    // The text there is a literal and stays black, so the palette entry has to remain light enough
    // to read it on.
    const Valor malva = pal(&Paleta::colorMalva);
    const Valor negro = lit(0);
    // These windows share two rows: labels in white on M, and shapes with fill and border both in
    // M, so that no outline of another colour shows around them.
    const QStringList listas = {"frmDestinos",
                                "frmListaCompVitaminicos",
                                "frmListaEjemDesparasitado",
                                "frmListaEjemplaresCuras",
                                "frmListaEjemplaresInfecciones",
                                "frmMataderos"};
    // A window listed here gets one row, text in M over its own background, and it has no other
    // row in this table. One that needs more can stay in the list and have further rows added
    // below.
    const QStringList etiquetasMarron = {"frmDocumAgrupacion",
                                         "frmDocumLibroAndalucia",
                                         "frmEjemplaresCompra",
                                         "frmEjemplaresFiltros",
                                         "frmEjemplaresGenerados",
                                         "frmEjemplaresIncidencias",
                                         "frmEjemplaresInformeGuarismos",
                                         "frmEjemplaresTientaLidia",
                                         "frmEncierros",
                                         "frmFiltroCaracteristicas",
                                         "frmGuardarInformeGenealogicos",
                                         "frmGuarismoDestete",
                                         "frmHistoricoCaracteristicas",
                                         "frmHistoricoEditar",
                                         "frmInfeccionesMultiple",
                                         "frmInformeDestete",
                                         "frmIntroducirCamada",
                                         "frmLeucosisAcc",
                                         "frmLeucosisProducto",
                                         "frmLG1",
                                         "frmListaEjemTuberculosis",
                                         "frmLocalizarPartos"};
    // Both windows share the label and the shape and frame rows; only frmDocumSOL3Agrupacion also
    // has its OP controls coloured. In dos, the property named first takes the value right after
    // it, so the order of the pairs makes no difference.
    const QStringList agrupacion = {"frmDocumGL5Agrupacion", "frmDocumSOL3Agrupacion"};
    const QStringList empresarios = {"frmEmpresarios"};
    // One list serves two exclusions, LABEL and SHAPE, and names that don't fit the prefix have no
    // effect there. Label1 and Label25 are left to the row with text in M, while Label2 equals no
    // entry and becomes white on M. Shape1 gets just a border, the other shapes just a fill.
    const QStringList cuatro = {"SHAPE1", "LABEL1", "LABEL25", "LBLNIF"};
    // The rows for these windows are not chained. The first two set BackColor, which the third
    // then tests, so their order should be kept. They use dos with the text colour first, whereas
    // fondoTexto takes the background first; both arguments are Valor, so a mix-up compiles
    // without warning.
    const QStringList grandes = {"frmLidiasGrandes2", "frmLidiasGrandes3"};
    // The two label rows form a chain: a label whose BackColor is RGB(0, 64, 0) becomes white on
    // M, and the rest get text in M. Without true on the second row it would also take the first
    // kind and undo their colours. The MARCO and CHK rows apply to frmModifExplotacion alone.
    const QStringList modif = {"frmModifExplotacion", "frmModifGanaderia"};
    // Keep the rows of a chain next to each other, since a row marked true depends on those above
    // it. In frmEjemplaresIphone, Label14 stops at the first row and Label3 falls to the second;
    // the FR and CK row starts afresh. In frmGCI there is no chain, so a control of kind Label
    // named lblX fits both rows and must meet the LBL one last to end up with black text. The
    // check boxes ckDeclarado of frmEncierroEjemplares and chkEsquema are set through Color, not
    // BackColor.
    return std::vector<FilaColor>{
        {listas, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {listas, prefijo({"SHAPE"}), dos("BackColor", M, "BorderColor", M)},
        {etiquetasMarron, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {agrupacion, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmDocumSOL3Agrupacion"}, prefijo({"OP"}), fondoTexto(M, BL)},
        {agrupacion, prefijo({"SHAPE", "FRAME"}), dos("BorderColor", M, "BackColor", M)},
        {{"frmEditarConfRegistro"},
         prefijo({"LABEL"}) & valorEs("ForeColor", {ColorRGB(72, 128, 72)}),
         una("ForeColor", pal(&Paleta::colorNaranja))},
        {{"frmEditarConfRegistro"}, prefijo({"LABEL"}) & valorEs("ForeColor", {0x80000012u}), una("ForeColor", M)},
        {{"frmEditarLote2"}, prefijo({"LBL"}), fondoTexto(M, BL)},
        {{"frmEditarRegistro"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmEditarRegistro"}, prefijo({"SHAPE"}), dos("BorderColor", M, "BackColor", M)},
        {{"frmEditarRegistro"}, prefijo({"CK"}), fondoTexto(M, BL)},
        {{"frmEjemplaresCambioPelos"}, mayus({"LABEL15"}), fondoTexto(M, BL)},
        {{"frmEjemplaresCambioPelos"}, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {{"frmEjemplaresIphone"}, mayus({"LABEL1", "LABEL2", "LABEL4", "LABEL14", "LABEL15"}), fondoTexto(M, BL)},
        {{"frmEjemplaresIphone"}, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {{"frmEjemplaresIphone"}, prefijo({"FR", "CK"}), fondoTexto(M, BL)},
        {{"frmElegirComunidad"}, prefijo({"LABEL", "OP", "CK"}), fondoTexto(malva, negro)},
        {{"frmElegirComunidad"}, tipo({"Frame"}), fondoTexto(malva, negro)},
        {empresarios, mayus({"SHAPE1"}), una("BorderColor", M)},
        {empresarios, mayus({"LABEL1", "LABEL25", "LBLNIF"}), fondoTexto(FV, M)},
        {empresarios, prefijo({"LABEL"}) - mayus(cuatro), fondoTexto(M, BL)},
        {empresarios, prefijo({"SHAPE"}) - mayus(cuatro), una("BackColor", M)},
        {{"frmEncierroEditar"}, nombre({"Marco1"}), una("BorderColor", M)},
        {{"frmEncierroEjemplares"}, mayus({"SHAPE1"}), una("BorderColor", M)},
        {{"frmEncierroEjemplares"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmEncierroEjemplares"}, nombre({"ckDeclarado"}), una("Color", M)},
        {{"frmEnviarEmail"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmEnviarEmail"}, nombre({"frmDatos"}), una("BackColor", M)},
        {{"frmEsquema"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmEsquema"}, nombre({"chkEsquema"}), una("Color", M)},
        {{"frmExplotaciones"}, prefijo({"LABEL", "CHK"}), fondoTexto(FV, M)},
        {{"frmExplotaciones"}, prefijo({"SHAPE"}), una("BackColor", M)},
        {{"frmFichaLidiaVaresco", "frmFichaTientaVaresco"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmFichaLidiaVaresco", "frmFichaTientaVaresco"}, prefijo({"SH"}), una("BorderColor", M)},
        {{"frmFiltroFichas", "frmFiltroHijos"}, prefijo({"FR", "OP", "LABEL"}), fondoTexto(M, BL)},
        {{"frmFiltroLotesIphone"}, prefijo({"FR", "LABEL"}), fondoTexto(M, BL)},
        {{"frmFiltrosInformeRegistro"}, tipo({"Frame"}), fondoTexto(malva, negro)},
        {{"frmFiltrosInformeRegistro"},
         mayus({"opnidentificaion", "opnfechamov", "op4digitos", "opnnumeroguia", "op8digitos", "chkregistrosunicos"}),
         fondoTexto(malva, negro)},
        {{"frmFiltrosInformeRegistro"},
         mayus({"LABEL2", "LABEL8", "LABEL14", "OPEJEMVIVOS", "OPEJEMMUERTOS", "OPEJEMTODOS", "OPTALTAS", "OPTBAJAS",
                "OPTTODOSESTADO", "OPMACHOS", "OPHEMBRAS", "OPAMBOS"}),
         fondoTexto(malva, negro)},
        {{"frmFotos"}, prefijo({"FR", "CHK", "LABEL"}), fondoTexto(FV, M)},
        {{"frmGCI"}, prefijo({"FR", "SH", "CHK"}) | tipo({"Label"}), fondoTexto(M, BL)},
        {{"frmGCI"}, prefijo({"LBL"}), fondoTexto(pal(&Paleta::colorBlanco), negro)},
        {{"frmGenealogia"}, mayus({"LABEL1"}), fondoTexto(FV, M)},
        {{"frmGenealogia"}, prefijo({"LABEL"}), fondoTexto(M, BL), true},
        {{"frmGuarismoSol4Agrupacion"}, prefijo({"FRAME", "OP", "SH"}), fondoTexto(M, BL)},
        {{"frmGuarismoSol4Agrupacion"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmHembras"}, prefijo({"FRAME", "OP", "SH"}), fondoTexto(FV, M)},
        {{"frmHerrado"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmHerrado"}, nombre({"Shape1"}), una("BorderColor", M)},
        {{"frmimprimirarbol"}, prefijo({"LABEL", "SHAPE"}) | nombre({"chkEnviar"}), fondoTexto(M, BL)},
        {{"frmIncluirVaca"}, nombre({"Label59", "Label1"}), fondoTexto(M, BL)},
        {{"frmIncluirVaca"}, nombre({"chkMostrar", "Label4"}), fondoTexto(FV, M)},
        {{"frmInfeccionesAcc"}, prefijo({"LABEL", "SHAPE"}), fondoTexto(M, BL)},
        {{"frmInfeccionesLocaliza"}, prefijo({"CK"}), fondoTexto(M, BL)},
        {{"frmInfoPelo"}, mayus({"LABEL1"}), fondoTexto(M, BL)},
        {{"frmImportarTorvela"}, tipoNo({"Image", "vkCommand"}), fondoTexto(FV, M)},
        {{"frmLeucosisLocaliza", "frmLocalizaControl"}, prefijo({"CK"}), fondoTexto(FV, M)},
        {{"frmLidias", "frmLidias2"},
         prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(72, 128, 72)}),
         fondoTexto(M, BL)},
        {{"frmLidias", "frmLidias2"}, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {grandes, (prefijo({"LABEL"}) & valorEs("ForeColor", {0})) | nombre({"Label18"}),
         dos("ForeColor", M, "BackColor", FV)},
        {grandes, prefijo({"LABEL"}) & valorExternoEs(0x80000012u), dos("ForeColor", M, "BackColor", FV)},
        {grandes, prefijo({"LABEL"}) & valorEs("BackColor", {0x80000008u}), fondoTexto(M, BL)},
        {{"frmLidiasGrandes2"}, nombre({"ckDeclarado"}), fondoTexto(M, BL)},
        {grandes, nombre({"chIndultado", "chkSobrero"}), dos("ForeColor", M, "BackColor", FV)},
        {{"frmListaEjemLeucosis", "frmListaEjemPerineumonia", "frmListaEjemplaresBrucelosis", "frmLocalizaSementalLote",
          "frmLocalizaVacasLote"},
         prefijo({"LABEL"}),
         fondoTexto(M, BL)},
        {{"frmLotes"}, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(72, 128, 72)}), fondoTexto(M, BL)},
        {{"frmLotes"}, prefijo({"LBL", "LABEL"}) & valorEs("BackStyle", {0}), una("ForeColor", M)},
        {{"frmLstToroSinTienta"}, prefijo({"LABEL", "CK", "CHK"}), fondoTexto(FV, M)},
        {{"frmMenuRegistro"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmMenuRegistro"}, prefijo({"LINE"}), una("BorderColor", M)},
        {modif, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(0, 64, 0)}), fondoTexto(M, BL)},
        {modif, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {{"frmModifExplotacion"}, prefijo({"MARCO"}), una("BorderColor", M)},
        {{"frmModifExplotacion"}, prefijo({"CHK"}), fondoTexto(FV, M)},
        {{"frmModificarHierro"}, prefijo({"LABEL"}) | nombre({"lblNombre"}), fondoTexto(FV, M)},
    };
  }();
  // The reference is to the one shared table, and it is const because a changed row would alter
  // the look of each window that uses it.
  return t;
}

}  // namespace ui
