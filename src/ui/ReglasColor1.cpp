// Colour overrides, first table: the first windows, then frmAltaEjemplar to
// frmDesparasitodoAcc.
#include "ui/ReglasColor.h"

namespace ui {

using namespace datos;

namespace {

// The caption labels of the animal card.
Prueba etiquetaFichas() {
  // Only the name is tested. The kind of control and its window are not looked at, so a text box
  // called Label5 would pass just as a label does.
  return Prueba([](const Ctl& c) {
    // Case is kept here, unlike in prefijo, so LABEL5 is refused. Once this holds, the characters
    // from index 5 on are what follows the word, and the checks below count on that.
    if (!c.nombre.startsWith(QLatin1String("Label"))) return false;
    // The length check makes index 5 valid. Label5 to Label8 pass and Label1 does not; returning
    // at once keeps a single digit away from the two-digit list.
    if (c.nombre.size() == 6) return QStringLiteral("5678").contains(c.nombre.at(5));
    // Built on the first call that gets this far and shared by later ones. Inside this lambda the
    // name hides the helper dos from datos, so a row helper can't be called by that name here.
    static const QStringList dos = {"10", "12", "13", "15", "18", "23", "31", "32", "53", "54", "65"};
    // Just two characters are compared: Label12 gives "12" and passes, Label55 gives "55" and
    // fails although Label5 passes. A third digit is not read, so Label120 would pass as Label12
    // does. The bare name Label, five characters long, fails on the size.
    return c.nombre.size() >= 7 && dos.contains(c.nombre.mid(5, 2));
  });
}

}  // namespace

// Keep all rows of a window in one table. Since the first table that names a window supplies its
// rows, a frmLotes row added here would put the frmLotes rows of the second table out of use.
// Window names are matched exactly, so the lower-case frmmuestralotes must stay as it is written.
const std::vector<FilaColor>& ColoresGrupo1() {
  // The table is built on the first call and then kept until the program ends, so the address of a
  // row stays good for those who hold the pointers that FilasColorDe returns. Building it inside
  // the function also frees it from the initialisation order of globals in other source files.
  static const std::vector<FilaColor> t = [] {
    // A pointer to the palette member is stored, not the colour it holds now. The table is built
    // only once, so a stored colour would be frozen at its value from the first call.
    const Valor M = pal(&Paleta::colorMarron);
    // A literal does not follow the palette: text set with BL stays white whatever colour M gives
    // the background behind it.
    const Valor BL = lit(0xFFFFFF);
    // Only the class tag carries meaning in this value. Its literal is 0 and its palette pointer
    // null, so code that resolves a Valor must look at clase before it reads either of them.
    const Valor FV = fondoVentana();
    const Valor N = pal(&Paleta::colorNaranja);
    // This is a literal too, so the frmMenuProduccion rows that use it do not follow the palette
    // entry colorCaraBoton. The u suffix keeps the constant unsigned, as its top bit is set.
    const Valor caraBoton = lit(0x8000000Fu);
    // The narrow test must come before the wide one in this chain: txtGMONacimientoHasta is also a
    // TextBox, and with the two rows swapped it would get caraBoton like the others. The
    // shOrdenarSementales row colours three controls when that one shape is met, because two of
    // its assignments name another control. Shape1 has no colour of its own in the table and takes
    // the BackColor of O_CodGen.
    const QStringList menuProd = {"frmMenuProduccion"};
    // These rows are not chained, so each is tried for each control. They stay apart by their
    // tests: Label2 is missing from the characters etiquetaSelectGanaderia accepts, so it gets a
    // text colour only and keeps its background.
    const QStringList select = {"frmSelectGanaderia"};
    // The labels are picked by etiquetaFichas and the remaining controls by full name with case
    // kept, so a control renamed in the window drops out of its row without any error.
    const QStringList fichas = {"frmFichas"};
    // Exclusions compare whole names while prefixes compare beginnings. Frame11 is left alone, but
    // Frame10 begins with FR, equals none of the excluded names and is coloured. Label16 is taken
    // out of the LABEL row so that the row after it can set its text to M without touching its
    // background.
    const QStringList filtrosGen = {"frmFiltrosGenealogico"};
    // Operator precedence decides what a mixed test means: minus binds tighter than &, and &
    // tighter than |. The frmCafCalificaciones row needs its parentheses, or LABEL6 to LABEL8
    // would be taken away from the button names alone and still be coloured. Order matters where
    // rows overlap: in frmBajaVenta the LABEL row gives Label21 text in M, and the later row turns
    // it into white on M. With the two swapped, its text and background would both be M.
    return std::vector<FilaColor>{
        {{"frmConfiguracion"}, todos(), una("BackColor", FV)},
        // One chain: only the first row that holds runs.
        {menuProd, tipo({"TextBox"}) & nombre({"txtGMONacimientoHasta"}), una("BackColor", lit(0x80000005u))},
        {menuProd, tipo({"TextBox"}), una("BackColor", caraBoton), true},
        {menuProd, tipo({"TDBGrid"}), dos("BackColor", caraBoton, "HeadBackColor", caraBoton), true},
        {menuProd, tipo({"Shape"}) & nombre({"Shape1"}), una("BackColor", deControl("O_CodGen", "BackColor")), true},
        {menuProd,
         tipo({"Shape"}) & nombre({"shOrdenarSementales"}),
         {{"BackColor", caraBoton},
          {"BackColor", caraBoton, "o_Sementales_Fecha_Inicio"},
          {"BackColor", caraBoton, "o_Sementales_Codigo"}},
         true},
        {{"frmmuestralotes"}, prefijoCaso({"lbl"}), una("BackColor", pal(&Paleta::colorFondoFormulario))},
        {{"frmImportarExportar"}, tipo({"Label", "Frame"}), fondoTexto(M, BL)},
        {{"frmEditarDestinos"},
         nombre({"lblTitulo"}),
         dos("BackColor", pal(&Paleta::colorFondoFormulario), "FontSize", lit(32))},
        {{"frmAPP2"}, prefijoCaso({"lbl", "txt"}), una("BackColor", pal(&Paleta::colorFondoFormulario))},
        {select, etiquetaSelectGanaderia(), fondoTexto(pal(&Paleta::colorFondoForma), pal(&Paleta::colorMalva))},
        {select, nombre({"lblOrdenar"}), fondoTexto(pal(&Paleta::colorFondoFormulario), M)},
        {select, mayus({"LABEL2"}), una("ForeColor", N)},
        {select, prefijo({"TXT"}), fondoTexto(pal(&Paleta::colorMalva), M)},
        {fichas, nombre({"frConsanguinidad"}), una("BackColor", M)},
        {fichas, nombre({"lblNombreC", "lblEjemplarC"}), fondoTexto(M, BL)},
        {fichas, etiquetaFichas(), fondoTexto(M, BL)},
        {fichas, nombre({"txtBuscaNombre", "txtBusSexo", "txtBuscaNumero", "txtBuscaCrotal"}),
         una("BackColor", pal(&Paleta::colorVerdeClaro))},
        {fichas, nombre({"frmFiltrar"}), una("BackColor", pal(&Paleta::colorGrisClaro1))},
        {fichas, nombre({"cmbOrdenar"}), una("BackColor", pal(&Paleta::colorGrisClaro2))},
        {{"frmInformes"},
         prefijo({"FWC"}),
         {{"BackColor1", pal(&Paleta::colorFondoBoton1)},
          {"BackColor2", pal(&Paleta::colorFondoBoton2)},
          {"ForeColor", pal(&Paleta::colorTextoBoton)},
          {"BackColorPushed1", pal(&Paleta::colorFondoBotonPulsado1)},
          {"BackColorPushed2", pal(&Paleta::colorFondoBotonPulsado2)}}},
        {{"frmInfoDatosGenealogicos"}, prefijo({"FRA"}), fondoTexto(M, BL)},
        {{"frmInfoDatosGenealogicos"}, prefijo({"OP", "CK"}), fondoTexto(M, BL)},
        {{"frmGeneTamanoCampos"},
         mayus({"V"}) | prefijo({"SHA"}) | nombre({"Label1", "Label3", "Label6"}),
         fondoTexto(M, BL)},
        {filtrosGen,
         prefijo({"OP", "CK", "CHK"}) |
             (prefijo({"FR", "FM"}) - mayus({"FRAME1", "FRAME2", "FRAME4", "FRAME5", "FRAME6", "FRAME7", "FRAME11"})),
         fondoTexto(M, BL)},
        {filtrosGen, prefijo({"LABEL"}) - nombre({"Label16"}), fondoTexto(M, BL)},
        {filtrosGen, nombre({"Label16"}), una("ForeColor", M)},
        {{"frmDocumGL3Asociacion", "frmDocumSOL3", "frmDocumGL5"},
         prefijo({"LABEL", "FRAME", "OP"}),
         fondoTexto(M, BL)},
        {{"frmNFuegoLibres"}, prefijo({"SHAPE", "OP"}), fondoTexto(M, BL)},
        {{"frmDocumGL3"}, mayus({"LABEL1", "LABEL6"}) | prefijo({"FRAME", "OP"}), fondoTexto(M, BL)},
        {{"frmGuarismoSol4"}, prefijo({"FRAME", "OP", "SH"}), fondoTexto(M, BL)},
        {{"frmGuarismoSol4"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmFiltroCalidad"}, prefijo({"FR", "OP", "LABEL"}), fondoTexto(M, BL)},

        {{"frmAltaEjemplar"},
         mayus({"SHAPE4"}) | prefijo({"LABEL"}) | nombre({"ckReproductor", "ckDeclarado"}),
         fondoTexto(M, BL)},
        {{"frmAltaProvincia"}, mayus({"LABEL1", "LABEL16"}), fondoTexto(M, BL)},
        {{"frmAltaPais", "frmAltaLocalidades"}, mayus({"LABEL16"}), fondoTexto(M, BL)},
        {{"frmAmpliaLidia", "frmAmpliaTienta"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmAnadirCompra"}, prefijo({"LABEL", "FR"}), fondoTexto(M, BL)},
        {{"frmAnadirExplotacion"}, prefijo({"LABEL"}) - mayus({"LABEL10"}), fondoTexto(M, BL)},
        {{"frmAnadirMovimiento"}, prefijo({"CK"}), fondoTexto(M, BL)},
        {{"frmAnadirPartos"}, prefijo({"LABEL", "CK"}) | nombre({"chkReproductor"}), fondoTexto(M, BL)},
        {{"frmAnadirPartos"}, prefijo({"SHAPE"}), una("BackColor", M)},
        {{"frmAnadirPartos"}, nombre({"txtNumHembra", "txtNumMacho", "txtCrotalHembra"}), una("BackColor", BL)},
        {{"frmAnadirPlaza"}, prefijo({"LABEL"}) - mayus({"LABEL1"}), fondoTexto(M, BL)},
        {{"frmAnadirToroLidia"}, nombre({"lblTorolidia"}), fondoTexto(pal(&Paleta::colorMalva), M)},
        {{"frmAnadirToroLidia"}, prefijo({"SHAPE"}), una("BackColor", N)},
        {{"frmAnadirToroLidia"},
         mayus({"LABEL9", "LABEL10", "LABEL11", "LABEL12", "LABEL13", "LABEL14", "LABEL15", "LABEL17", "LABEL19"}) |
             nombre({"ckDeclarado"}) | prefijo({"O_"}),
         una("BackColor", N)},
        {{"frmAnadirTraslado"}, mayus({"SHAPE4"}) | nombre({"ckDeclarado", "Label21"}), una("BackColor", N)},
        {{"frmAsignarCaracteristicas"},
         mayus({"LABEL1", "LABEL2", "LABEL3", "LABEL4", "LABEL5", "LABEL6", "LABEL7"}),
         una("ForeColor", M)},
        {{"frmAsignarCaractGrupo"}, mayus({"LABEL1", "LABEL8", "LABEL9", "LABEL10", "LABEL11"}), una("ForeColor", M)},
        {{"frmBajaMuertes"}, mayus({"LABEL3", "LABEL4", "LABEL6", "LABEL8"}), una("ForeColor", M)},
        {{"frmBajaMuertes"},
         nombre({"Shape1", "Shape4", "ckDeclarado", "Label21"}) | prefijoCaso({"O_"}),
         fondoTexto(M, BL)},
        {{"frmBajas1", "frmBuscaEjemplares", "frmBuscaEjemplares2"}, prefijo({"LABEL"}), una("ForeColor", M)},
        {{"frmBajaSacrificio"}, mayus({"SHAPE4"}), una("BackColor", M)},
        {{"frmBajaSacrificio"}, nombre({"Label21", "ckDeclarado"}), fondoTexto(M, BL)},
        {{"frmBajaSacrificio"},
         nombre({"lblNToros"}) | mayus({"LABEL3", "LABEL4", "LABEL6", "LABEL7", "LABEL8"}),
         una("ForeColor", M)},
        {{"frmBajaVenta"}, nombre({"Shape4"}), una("BackColor", M)},
        {{"frmBajaVenta"}, prefijo({"LABEL"}) | nombre({"lblNToros"}), una("ForeColor", M)},
        {{"frmBajaVenta"}, nombre({"Label21", "Label16", "ckDeclarado"}), fondoTexto(M, BL)},
        {{"frmBrucelosis"}, nombre({"Label1"}), fondoTexto(FV, M)},
        {{"frmBrucelosisProducto"}, mayus({"LABEL1", "LABEL2"}), una("ForeColor", M)},
        {{"frmBurcelosisLocaliza"}, nombre({"ckFecha", "ckTipo"}), una("ForeColor", M)},
        {{"frmCafApartado"}, mayus({"SHAPE1", "SHAPE2"}), una("BackColor", M)},
        {{"frmCafApartado"}, mayus({"LABEL1", "LABEL2"}), dos("ForeColor", BL, "BackColor", M)},
        {{"frmCafCalificaciones"},
         (prefijo({"LABEL"}) | nombre({"btCalifHembra", "btPorcentaje", "btValorCalificacion"})) -
             mayus({"LABEL6", "LABEL7", "LABEL8"}),
         dos("ForeColor", BL, "BackColor", M)},
        {{"frmCafSubApartado"}, mayus({"LABEL7"}), fondoTexto(FV, M)},
        {{"frmCafSubApartado"}, mayus({"LABEL5", "LABEL6"}), fondoTexto(M, BL)},
        {{"frmCafSubApartado"}, mayus({"SHAPE1", "SHAPE2"}), una("BackColor", M)},
        {{"frmCalificacionesLidia"}, mayus({"SHAPE2", "SHAPE3"}), una("BackColor", M)},
        {{"frmCalificacionesLidia"}, mayus({"LABEL1"}), fondoTexto(FV, M)},
        {{"frmCalificacionesLidiaAnimal"},
         mayus({"LABEL1", "LABEL2", "LABEL3"}) |
             nombre({"lblApartados", "lblSubapartados", "txtNombre", "txtCodGenealogico", "txtCalificacionEjemplar"}),
         fondoTexto(FV, M)},
        {{"frmCalificacionesLidiaAnimal"},
         nombre({"shApartados", "shSubapartados", "Shape1"}),
         dos("BackColor", FV, "BorderColor", M)},
        {{"frmCalificacionesTienta"}, mayus({"LABEL1"}), fondoTexto(FV, M)},
        {{"frmCalificacionesTienta"}, mayus({"SHAPE1", "SHAPE2"}), fondoTexto(M, BL)},
        {{"frmCalificacionesTientaAnimal"},
         prefijo({"LABEL"}) | nombre({"lblApartados", "lblSubapartados"}),
         fondoTexto(FV, M)},
        {{"frmCalificacionesTientaAnimal"},
         nombre({"txtNombre", "txtCodGenealogico", "txtCalificacionEjemplar"}),
         una("ForeColor", M)},
        {{"frmCalificacionesTientaAnimal"},
         nombre({"shApartados", "shSubapartados", "Shape1", "Line1"}),
         una("BorderColor", M)},
        {{"frmCaracteristicas"}, mayus({"LABEL5"}), fondoTexto(FV, M)},
        {{"frmCaracteristicas"},
         mayus({"LABEL1", "LABEL2", "LABEL3", "LABEL4", "LABEL6", "LABEL7"}) |
             nombre({"lblOrdenApart", "lblDescripcion", "lblDescMachoSub", "lblDescHembraSub", "lblDescMachoCarac",
                     "lblDescHembraCarac"}),
         fondoTexto(M, BL)},
        {{"frmCaracteristicas"}, tipo({"Shape"}), una("FillColor", M)},
        {{"frmCaracteristicasTientaAnimal"},
         prefijo({"LABEL"}) | nombre({"lblApartados", "lblSubapartados"}),
         fondoTexto(FV, M)},
        {{"frmCaracteristicasTientaAnimal"},
         nombre({"txtNombre", "txtCodGenealogico", "txtCalificacionEjemplar"}),
         una("ForeColor", pal(&Paleta::colorFondoCajaTexto))},
        {{"frmCaracteristicasTientaAnimal"},
         nombre({"shApartados", "shSubapartados", "Shape1", "Line1"}),
         una("BorderColor", pal(&Paleta::colorRojo))},
        {{"frmChapado"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmChapado"}, nombre({"Shape1"}), una("BorderColor", M)},
        {{"frmComplejoAcc", "frmDesparasitodoAcc"}, prefijo({"LABEL"}), fondoTexto(M, BL)},
        {{"frmComplejoAcc", "frmDesparasitodoAcc"}, prefijo({"SHAPE"}), dos("BorderColor", M, "BackColor", M)},
        {{"frmComplejoVMultiple", "frmCurasMultiple"}, prefijo({"LABEL"}), fondoTexto(FV, M)},
        {{"frmCopiarLote"}, mayus({"LABEL4"}), fondoTexto(FV, M)},
        {{"frmDatosControlCubricion"}, prefijo({"LABEL", "LBL"}), fondoTexto(FV, M)},
        {{"frmDatosControlCubricion"}, mayus({"LINE1"}), una("BorderColor", M)},
    };
  }();
  // Each call returns the same vector. The rows hold their own copies of the values and window
  // lists named in the lambda, so nothing in them refers to locals that are gone.
  return t;
}

}  // namespace ui
