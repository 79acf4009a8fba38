// Colour overrides, third table: frmModifMatadero to frmWorkSol4Agrupacion.
#include "ui/ReglasColor.h"

namespace ui {

using namespace datos;

// Being the last table, it is reached only by windows that neither of the first two names. A
// window moved here must lose its rows there, or these would not be used.
const std::vector<FilaColor>& ColoresGrupo3() {
  // The building lambda runs once, on the first call; C++ makes other threads that arrive
  // meanwhile wait until the table is complete.
  static const std::vector<FilaColor> t = [] {
    // Keeps which palette entry to use, so the rows need no rebuilding when the palette holds
    // other colours.
    const Valor M = pal(&Paleta::colorMarron);
    // Besides text, this is the border of the shapes in frmRepresentantes, where the other shape
    // rows of this table that set a border use M.
    const Valor BL = lit(0xFFFFFF);
    const Valor FV = fondoVentana();
    // The prefix LABEL does not cover names that begin with lbl, which is why lblMatadero needs
    // its own row, for frmModifMatadero only.
    const QStringList matadero = {"frmModifMatadero", "frmModifPlaza"};
    // Names that begin with SHAPE also begin with SH, so shapes meet both rows. That does no harm
    // as long as both give the border M; a different border in the SH row would override the one
    // above it.
    const QStringList ganaderia = {"frmNuevaGanaderia", "frmNuevaGanaderiaGeneral"};
    // The two label rows are chained so that a label fitting both tests takes only the first: its
    // background becomes M and its text stays as it was. If the second ran as well, text and
    // background would both be M. A label that fits neither keeps its colours.
    const QStringList esquema = {"frmNuevoEsquema"};
    // Labels and shapes are shared by the five windows; only frmTodasExplotaciones has a further
    // row, for its CHK controls.
    const QStringList tratamientos = {"frmOtrosTratamientosAcc", "frmPPLocalidades", "frmTiposTermos",
                                      "frmTodasExplotaciones", "frmVeterinarios"};
    // One row covers these windows and they appear nowhere else in this table. Names are compared
    // whole, so frmPlazasEspectaculos takes nothing from the rows of frmPlazas.
    const QStringList soloEtiquetas = {"frmPerineumoniaAcc",
                                       "frmPerineumoniaProducto",
                                       "frmPiramideOpciones",
                                       "frmPlazasEspectaculos",
                                       "frmRazas",
                                       "frmReportajeFotografico",
                                       "frmSelectExplotacion",
                                       "frmTorerosEspectaculos",
                                       "frmTuberculosisAcc",
                                       "frmTuberculosisProducto",
                                       "frmVerEjemplaresEncierro",
                                       "frmWorkSol4",
                                       "frmWorkSol4Agrupacion"};
    // The captions are looked for with LBL here, so a control named Label1 in these windows would
    // be left as it is.
    const QStringList progreso = {"frmProgreso", "frmProgresoCoherencia", "frmProgresoHijos"};
    // Shapes take the window's background and keep only a border in M. The CK and O_ rows further
    // down add to this for frmRegistroReproductores and frmSeleccionarVacasCamada.
    const QStringList puntuaciones = {"frmPuntuacionesEsquema", "frmRegistroReproductores",
                                      "frmSeleccionarVacasCamada"};
    const QStringList resumen = {"frmResumenGenInformes", "frmUtilidades"};
    // Label3 is taken out of the first row and coloured the other way round in the second. The
    // whole name is compared, so Label30 would stay in the first. The entry FRAME adds nothing to
    // FR, which already covers it.
    const QStringList guarismo = {"frmSeleccGuarCtrSan", "frmSelecGuarismo", "frmSelecGuarismo2"};
    // Lines are coloured in frmSelProcedenciaDestino only; a line in frmTientas keeps its border
    // colour.
    const QStringList procedencia = {"frmSelProcedenciaDestino", "frmTientas"};
    // Either of two background values sends a label to the first row of the chain, and other
    // labels fall to the second. The SHAPE row has no true, so it is tried whatever the label rows
    // took.
    const QStringList tientas = {"frmTientasGrandes2", "frmTientasGrandes3"};
    // This chain depends on the exact BackColor RGB(0, 64, 0) in the window. Labels redesigned
    // with even a slightly different green would fall to the second row. frmToreros and
    // frmSelecVacaLote work in the same way, each with a value of its own.
    const QStringList verde = {"frmResenas"};
    // Prefixes are compared letter by letter: in frmRegistroV2, FRM does not take names that begin
    // with FRAME, so those get a background but no text colour. The frmvideos rows use the palette
    // entry colorCaraBoton and therefore follow the palette. Window names keep their case, so
    // frmWorkGl2 and frmWorkGL4 must be written just so.
    return std::vector<FilaColor>{
        {matadero, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {matadero, prefijo({"SHAPE"}), dos("BackColor", M, "BorderColor", M)},
        {matadero, nombre({"Marco1"}), una("BorderColor", M)},
        {{"frmModifMatadero"}, nombre({"lblMatadero"}), fondoTexto(FV, M)},
        {{"frmModifPuntuacionLidia", "frmModifPuntuacionTienta"},
         prefijo({"LABEL"}) | nombre({"lblApartado"}),
         fondoTexto(FV, M)},
        {{"frmMuestraFichas", "frmMuestraFichasCalidad"}, prefijo({"LABEL", "OP"}), fondoTexto(FV, M)},
        {{"frmMuestraFichasIndividual"}, prefijo({"LABEL", "OP", "CHK"}), fondoTexto(FV, M)},
        {ganaderia, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {ganaderia, prefijo({"SHAPE"}), dos("BackColor", M, "BorderColor", M)},
        {ganaderia, prefijo({"LBL"}), fondoTexto(FV, M)},
        {ganaderia, prefijo({"SH"}), una("BorderColor", M)},
        {esquema, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(72, 128, 72), 0x8000000Eu}), una("BackColor", M)},
        {esquema, prefijo({"LABEL"}) & valorEs("ForeColor", {0x80000012u}), una("ForeColor", M), true},
        {esquema, prefijo({"O_"}), una("ForeColor", M)},
        {esquema, prefijo({"SH"}) | nombre({"Line2"}), una("BorderColor", M)},
        {{"frmNuevoInfoCons"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmNuevoInfoCons"}, prefijo({"O_", "FRAME"}), una("ForeColor", M)},
        {{"frmNuevoLote2"}, prefijo({"LABEL"}) | nombre({"lblNumVacas"}), fondoTexto(M, BL)},
        {{"frmOpcCtrlSanitario"}, prefijo({"LABEL", "CK"}), fondoTexto(M, BL)},
        {tratamientos, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {tratamientos, prefijo({"SHAPE"}), dos("BackColor", M, "BorderColor", M)},
        {{"frmTodasExplotaciones"}, prefijo({"CHK"}), fondoTexto(FV, M)},
        {soloEtiquetas, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmPerineumoniaLocaliza", "frmTuberculosisLocaliza"}, prefijo({"CK"}), fondoTexto(FV, M)},
        {{"frmPlazas"}, prefijo({"LABEL"}) - mayus({"LABEL5"}), fondoTexto(M, BL)},
        {{"frmPlazas"}, mayus({"LABEL5"}), fondoTexto(FV, M)},
        {{"frmPlazas"}, tipo({"Shape"}), dos("BackColor", M, "BorderColor", M)},
        {progreso, prefijo({"LBL"}), fondoTexto(FV, M)},
        {progreso, prefijo({"SHAPE"}), dos("BackColor", FV, "BorderColor", M)},
        {puntuaciones, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {puntuaciones, prefijo({"SHAPE"}), dos("BackColor", FV, "BorderColor", M)},
        {{"frmRegistroReproductores"}, prefijo({"CK"}), fondoTexto(FV, M)},
        {{"frmSeleccionarVacasCamada"}, prefijo({"O_"}), fondoTexto(FV, M)},
        {{"frmRegistroV2"}, prefijo({"FRM", "LABEL", "OP"}), fondoTexto(FV, M)},
        {{"frmRegistroV2"}, prefijo({"FRAME"}), una("BackColor", FV)},
        {{"frmRegistroV2"}, prefijo({"SHAPE"}), dos("BackColor", FV, "BorderColor", M)},
        {{"frmRepresentantes"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmRepresentantes"}, prefijo({"SHAPE"}), dos("BackColor", M, "BorderColor", BL)},
        {{"frmResenaHerrado", "frmSacarVacas"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {verde, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(0, 64, 0)}), fondoTexto(M, BL)},
        {verde, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {verde, prefijo({"CK"}), fondoTexto(FV, M)},
        {resumen, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {resumen, prefijo({"LINE"}), una("BorderColor", M)},
        {guarismo, (prefijo({"LABEL"}) - mayus({"LABEL3"})) | prefijo({"FRAME", "FR", "OP"}), fondoTexto(M, BL)},
        {guarismo, mayus({"LABEL3"}), fondoTexto(FV, M)},
        {{"frmSelecEjemplares"}, prefijo({"O_", "OP", "FRAME"}), fondoTexto(FV, M)},
        {{"frmSelecSementales"}, prefijo({"FRAME", "OP"}), fondoTexto(FV, M)},
        {{"frmSelecToro"}, prefijo({"LABEL", "OP", "O_", "CK"}), fondoTexto(FV, M)},
        {{"frmSelecToro"}, prefijo({"SHAPE"}), una("BorderColor", M)},
        {{"frmSelecVacaLote"}, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(72, 128, 72)}), fondoTexto(M, BL)},
        {{"frmSelecVacaLote"}, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {{"frmSelecVacaLote"}, prefijo({"FRAME", "OP", "CHK"}), fondoTexto(FV, M)},
        {procedencia, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {procedencia, prefijo({"SHAPE"}), una("BorderColor", M)},
        {{"frmSelProcedenciaDestino"}, prefijo({"LINE"}), una("BorderColor", M)},
        {tientas, prefijo({"LABEL"}) & valorEs("BackColor", {0x80000008u, ColorRGB(72, 128, 72)}), fondoTexto(M, BL)},
        {tientas, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {tientas, prefijo({"SHAPE"}), una("BorderColor", M)},
        {{"frmToreros"}, prefijo({"LABEL"}) & valorEs("BackColor", {ColorRGB(41, 82, 31)}), fondoTexto(M, BL)},
        {{"frmToreros"}, prefijo({"LABEL"}), fondoTexto(FV, M), true},
        {{"frmTorosSinLidia", "frmTuberculosisMultiple"}, prefijo({"LABEL", "CHK", "CK"}), fondoTexto(FV, M)},
        {{"frmTorosSinLidia"}, prefijo({"SHAPE"}), dos("BorderColor", M, "BackColor", FV)},
        {{"frmTrofeos"}, prefijo({"LBL"}), fondoTexto(FV, M)},
        {{"frmvideos"}, prefijo({"LABEL", "OP"}), fondoTexto(pal(&Paleta::colorCaraBoton), M)},
        {{"frmvideos"}, prefijo({"FRAME"}), una("BackColor", pal(&Paleta::colorCaraBoton))},
        {{"frmWorkCadenaAlimentaria", "frmWorkGL4"}, prefijo({"LABEL", "LBL", "O_", "CHK"}), fondoTexto(FV, M)},
        {{"frmWorkGl2"}, prefijo({"LABEL", "LBL", "CHK"}), fondoTexto(FV, M)},
        {{"frmWorkGl2Agrupacion", "frmWorkGl2Asociacion"}, prefijo({"CHK"}), fondoTexto(FV, M)},
        {{"frmWorkGL4Asociacion", "frmWorkLG4"}, prefijo({"LABEL", "O_", "CHK"}), fondoTexto(FV, M)},
    };
  }();
  // Later calls cost no more than returning this reference, so the table can be looked up for each
  // window that opens.
  return t;
}

}  // namespace ui
