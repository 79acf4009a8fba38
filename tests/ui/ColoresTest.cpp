// The palette, the colouring by name prefix and kind, the overrides of
// particular windows and the system colours.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "VentanaPrueba.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/ReglasColor.h"

namespace {

using prueba::VentanaPrueba;
using ui::Color;
using ui::LeePropiedad;

// Colours are packed as 0xBBGGRR, red in the lowest byte: kMarron 0x091C5E is red 0x5E, green
// 0x1C, blue 0x09, that is QColor(94, 28, 9) or "#5e1c09" in a style sheet. Swapping the ends
// gives another colour without any error.
constexpr Color kMarron = 0x091C5E;
constexpr Color kBlanco = 0xFFFFFF;
constexpr Color kMalva = 0xBEADBE;
constexpr Color kNaranja = 0x0B7EEC;
constexpr Color kPalido = 0xD8E8D8;
constexpr Color kAmarillo = 0xC8FFFF;
// Values with the top bit set are system colours, not RGB: the low byte is an index, which
// ui::AColor turns into a role of the application palette. They are compared here as raw numbers,
// so these tests don't depend on the desktop theme.
constexpr Color kCaraBoton = 0x8000000F;
constexpr Color kTextoBoton = 0x80000012;
constexpr Color kTextoVentana = 0x80000008;

// A property the widget does not have reads as 0xDEADBEEF, which none of the expected colours
// equals, so a missing property fails the comparison instead of dereferencing an empty result.
Color lee(QWidget* w, const char* p) {
  const auto v = LeePropiedad(w, QString::fromLatin1(p));
  return v ? *v : 0xDEADBEEF;
}

// Loads the palette and then colours the window and its controls. Whatever a test sets on a
// control beforehand is the design value that the rules find, so properties must be put on before
// this call.
void colorea(QWidget* ventana) {
  ui::CargaColores();
  ui::AplicaColores(ventana);
}

TEST(Colores, PaletaConSusCopias) {
  ui::CargaColores();
  const ui::Paleta& p = ui::paleta;
  EXPECT_EQ(p.colorMarron, kMarron);
  EXPECT_EQ(p.colorNaranja, kNaranja);
  EXPECT_EQ(p.colorMalva, kMalva);
  EXPECT_EQ(p.colorRojo, 0x0000FFu);
  // Several entries repeat a base colour under the name of their use; comparing them with the base
  // entry, not with a number, ties the two together if the base changes.
  EXPECT_EQ(p.colorFondoForma, p.colorMarron);
  EXPECT_EQ(p.colorFondoBoton1, p.colorNaranja);
  EXPECT_EQ(p.colorFondoBotonPulsado1, p.colorMarron);
  EXPECT_EQ(p.colorFondoBoton2, 0x0BA3E2u);
  EXPECT_EQ(p.colorFondoBotonPulsado2, 0x133AC0u);
  EXPECT_EQ(p.colorFondoSeleccionRejilla, 0x008080u);
  EXPECT_EQ(p.colorVerdeClaro, 0xB4DEC5u);
  EXPECT_EQ(p.colorGrisClaro1, 0xF2F2F2u);
  EXPECT_EQ(p.colorCaraBoton, kCaraBoton);
  EXPECT_EQ(p.colorTextoCombo, kTextoVentana);
  EXPECT_EQ(p.colorFondoInactivoRejilla, kCaraBoton);
}

// The expected colours are taken from the running application's palette, so the test holds under
// any theme. The last two rows are plain RGB values and check the byte order: 0x0000FF has to come
// out red, not blue.
TEST(Colores, ColoresDelSistemaSonRolesDeLaPaleta) {
  const QPalette pal = QApplication::palette();
  struct {
    Color c;
    QColor esperado;
  } casos[] = {
      {0x80000005, pal.color(QPalette::Active, QPalette::Base)},
      {0x80000008, pal.color(QPalette::Active, QPalette::Text)},
      {0x8000000D, pal.color(QPalette::Active, QPalette::Highlight)},
      {0x8000000E, pal.color(QPalette::Active, QPalette::HighlightedText)},
      {0x8000000F, pal.color(QPalette::Active, QPalette::Button)},
      {0x80000012, pal.color(QPalette::Active, QPalette::ButtonText)},
      {0x80000011, pal.color(QPalette::Disabled, QPalette::Text)},
      {kMarron, QColor(94, 28, 9)},
      {0x0000FF, QColor(255, 0, 0)},
  };
  for (const auto& c : casos) EXPECT_EQ(ui::AColor(c.c), c.esperado) << std::hex << c.c;
}

// The kind comes from the widget class together with its name: a QLabel is "Label" as lblA but
// "Image" as imgA, and a QTableView is "TDBGrid" or "MSFlexGrid" in the same way. The colour rules
// by kind depend on these strings.
TEST(Colores, TiposDeControl) {
  VentanaPrueba v("frmPrueba");
  struct {
    QWidget* w;
    const char* tipo;
  } casos[] = {
      {v.anade<QLineEdit>("txtA"), "TextBox"},
      {v.anade<QLabel>("lblA"), "Label"},
      {v.anade<QLabel>("imgA"), "Image"},
      {v.anade<QTableView>("gridA"), "TDBGrid"},
      {v.anade<QTableView>("MSFlexGrid1"), "MSFlexGrid"},
      {v.anade<QPushButton>("cmdA"), "vkCommand"},
      {v.anade<QCheckBox>("chkA"), "CheckBox"},
      {v.anade<QRadioButton>("optA"), "OptionButton"},
      {v.anade<QGroupBox>("Frame1"), "Frame"},
      {v.anade<QComboBox>("cmbA"), "ComboBox"},
      {v.anade<QFrame>("Shape1"), "Shape"},
  };
  for (const auto& c : casos) EXPECT_EQ(ui::TipoControl(c.w), c.tipo) << c.w->objectName().toStdString();
  // A plain QFrame counts as "Shape"; the horizontal line shape is what makes this one a "Line".
  auto* linea = v.anade<QFrame>("Line1");
  linea->setFrameShape(QFrame::HLine);
  EXPECT_EQ(ui::TipoControl(linea), "Line");
  auto* declarado = v.anade<QCheckBox>("ckDeclarado");
  // A kind declared in the "tipoControl" property wins over the one the class would give, here
  // "CheckBox".
  declarado->setProperty("tipoControl", "FWCheck");
  EXPECT_EQ(ui::TipoControl(declarado), "FWCheck");
  EXPECT_EQ(ui::TipoControl(v.get()), "Form");
  // Controls are the named widgets, containers' contents included.
  auto* marco = v.anade<QGroupBox>("Frame2");
  // The radio button's parent is the group box and not the window, so finding it needs a search
  // below the direct children.
  auto* dentro = v.anade<QRadioButton>("optDentro", marco);
  EXPECT_TRUE(ui::Controles(v.get()).contains(dentro));
}

// Covers both ways a control gets its colours: by the start of its name, in either case (LBLTotal
// is treated as lblNombre), and by its kind when the name has no rule, as with wkSalir and ok. A
// rule writes only the properties that the control really has.
TEST(Colores, PorPrefijoYPorTipo) {
  VentanaPrueba v("frmPrueba");
  auto* etiqueta = v.anade<QLabel>("lblNombre");
  auto* mayusculas = v.anade<QLabel>("LBLTotal");
  auto* label = v.anade<QLabel>("Label1");
  auto* caja = v.anade<QLineEdit>("txtNombre");
  auto* combo = v.anade<QComboBox>("cmbSexo");
  auto* rejilla = v.anade<QTableView>("gridLotes");
  auto* cajaGri = v.anade<QLineEdit>("griTexto");
  auto* forma = v.anade<QFrame>("shaCaja");
  auto* boton = v.anade<QPushButton>("cmdAceptar");
  auto* porTipo = v.anade<QPushButton>("wkSalir");
  // A name of two letters, shorter than the prefixes used here, must still reach the rule for
  // buttons by kind.
  auto* corto = v.anade<QPushButton>("ok");
  auto* casilla = v.anade<QCheckBox>("btnMarca");
  colorea(v.get());

  // The window turns white even though the palette's colorFondoForma is the brown.
  EXPECT_EQ(lee(v.get(), "BackColor"), kBlanco);
  EXPECT_EQ(lee(v.get(), "ForeColor"), kTextoBoton);
  for (QWidget* w : {etiqueta, mayusculas}) {
    EXPECT_EQ(lee(w, "BackColor"), kPalido);
    EXPECT_EQ(lee(w, "ForeColor"), 0u);
  }
  EXPECT_EQ(lee(label, "BackColor"), kCaraBoton) << "'lab' has no rule: its design colours stay";
  EXPECT_EQ(lee(caja, "BackColor"), kPalido);
  EXPECT_EQ(lee(caja, "ForeColor"), kTextoBoton);
  EXPECT_EQ(lee(combo, "BackColor"), kAmarillo);
  EXPECT_EQ(lee(combo, "ForeColor"), kTextoVentana);
  EXPECT_EQ(lee(rejilla, "HeadBackColor"), kAmarillo);
  EXPECT_EQ(lee(rejilla, "SelectedBackColor"), 0x008080u);
  EXPECT_EQ(lee(rejilla, "InactiveBackColor"), kCaraBoton);
  EXPECT_EQ(lee(rejilla, "FooterForeColor"), kTextoVentana);
  EXPECT_EQ(lee(cajaGri, "BackColor"), kAmarillo) << "a text box named gri... takes what it has";
  // The grid rule that "gri" selects also writes header colours, but a line edit must not gain a
  // property that belongs to grids.
  EXPECT_FALSE(LeePropiedad(cajaGri, "HeadBackColor"));
  EXPECT_EQ(lee(forma, "BackColor"), kMarron);
  for (QPushButton* b : {boton, porTipo, corto}) {
    EXPECT_EQ(lee(b, "BackColor1"), kNaranja) << b->objectName().toStdString();
    EXPECT_EQ(lee(b, "BackColor2"), 0x0BA3E2u);
    EXPECT_EQ(lee(b, "BackColorPushed1"), kMarron);
    EXPECT_EQ(lee(b, "BackColorPushed2"), 0x133AC0u);
    EXPECT_EQ(lee(b, "ForeColor"), kBlanco);
  }
  EXPECT_EQ(lee(casilla, "ForeColor"), kBlanco) << "a check box named btn... takes the text colour only";
  EXPECT_FALSE(LeePropiedad(casilla, "BackColor1"));

  // What the user sees.
  EXPECT_TRUE(etiqueta->autoFillBackground());
  // From here on the widgets themselves are checked, since a property could hold the right number
  // and never reach the screen. kPalido 0xD8E8D8 is 216, 232, 216.
  EXPECT_EQ(etiqueta->palette().color(QPalette::Window), QColor(216, 232, 216));
  EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(216, 232, 216));
  // 0x008080 has red 0x80, green 0x80 and blue 0, hence 128, 128, 0.
  EXPECT_EQ(rejilla->palette().color(QPalette::Active, QPalette::Highlight), QColor(128, 128, 0));
  // Headers and buttons get their colour through a style sheet, where the order is red first:
  // kAmarillo 0xC8FFFF is written "#ffffc8" and kNaranja 0x0B7EEC "#ec7e0b".
  EXPECT_TRUE(rejilla->horizontalHeader()->styleSheet().contains("#ffffc8"));
  EXPECT_TRUE(boton->styleSheet().contains("#ec7e0b"));
  EXPECT_EQ(v->palette().color(QPalette::Window), QColor(Qt::white));
}

// Colouring a window again must change nothing, though the second pass starts from the colours
// left by the first. This window has a list of its own, so both the prefix rule and the override
// run twice.
TEST(Colores, DosVecesIgualQueUna) {
  VentanaPrueba v("frmSelectGanaderia");
  auto* caja = v.anade<QLabel>("txtCartilla");
  colorea(v.get());
  const QPalette una = caja->palette();
  colorea(v.get());
  EXPECT_EQ(caja->palette(), una);
  EXPECT_EQ(lee(caja, "BackColor"), kMalva);
}

// The herd chooser's list applies to a window of exactly that name.
TEST(Colores, ListaDeLaVentanaPorNombreExacto) {
  // The second name differs only in case and must get the general rules alone: its Label controls
  // keep the design colours, and lbl and txt names take those of their prefix.
  for (const char* nombre : {"frmSelectGanaderia", "frmselectganaderia"}) {
    const bool propia = QString(nombre) == "frmSelectGanaderia";
    VentanaPrueba v(nombre);
    QMap<QString, QLabel*> e;
    // Label3b is here to show that a longer name is coloured like Label3, while Label1 and Label11
    // must stay out even though Label10 is in.
    for (const char* n : {"Label2", "Label3", "Label7", "Label9", "Label10", "Label1", "Label11", "Label3b",
                          "lblOrdenar", "txtCartilla", "txtFax"})
      e[n] = v.anade<QLabel>(n);
    colorea(v.get());
    for (const char* n : {"Label3", "Label7", "Label9", "Label10", "Label3b"}) {
      EXPECT_EQ(lee(e[n], "BackColor"), propia ? kMarron : kCaraBoton) << nombre << " " << n;
      EXPECT_EQ(lee(e[n], "ForeColor"), propia ? kMalva : kTextoBoton) << nombre << " " << n;
    }
    for (const char* n : {"Label1", "Label11"}) EXPECT_EQ(lee(e[n], "BackColor"), kCaraBoton) << n;
    // Only the text of Label2 changes; its background keeps the design colour in both windows.
    EXPECT_EQ(lee(e["Label2"], "ForeColor"), propia ? kNaranja : kTextoBoton);
    EXPECT_EQ(lee(e["Label2"], "BackColor"), kCaraBoton);
    EXPECT_EQ(lee(e["lblOrdenar"], "BackColor"), propia ? kBlanco : kPalido);
    EXPECT_EQ(lee(e["lblOrdenar"], "ForeColor"), propia ? kMarron : 0u);
    for (const char* n : {"txtCartilla", "txtFax"}) {
      EXPECT_EQ(lee(e[n], "BackColor"), propia ? kMalva : kPalido) << n;
      EXPECT_EQ(lee(e[n], "ForeColor"), propia ? kMarron : kTextoBoton) << n;
    }
  }
}

// Label5 is the exception and the other labels take the colours for their kind. Label55 checks
// that the exception needs the whole name and not just its beginning.
TEST(Colores, PlazasExcepcionYFormasPorTipo) {
  VentanaPrueba v("frmPlazas");
  auto* l5 = v.anade<QLabel>("Label5");
  auto* l4 = v.anade<QLabel>("LABEL4");
  auto* l55 = v.anade<QLabel>("Label55");
  auto* marco = v.anade<QFrame>("Marco");
  colorea(v.get());
  EXPECT_EQ(lee(l5, "BackColor"), kBlanco);
  EXPECT_EQ(lee(l5, "ForeColor"), kMarron);
  for (QLabel* l : {l4, l55}) {
    EXPECT_EQ(lee(l, "BackColor"), kMarron);
    EXPECT_EQ(lee(l, "ForeColor"), kBlanco);
  }
  EXPECT_EQ(lee(marco, "BackColor"), kMarron);
  EXPECT_EQ(lee(marco, "BorderColor"), kMarron);
  EXPECT_TRUE(marco->styleSheet().contains("#5e1c09"));
}

// The window's own rows run over the result of the prefix rules, replacing some properties and
// leaving others: the grid's header goes from kAmarillo to kCaraBoton, while txtDesde keeps its
// text colour.
TEST(Colores, CadenaDeMenuProduccion) {
  VentanaPrueba v("frmMenuProduccion");
  auto* hasta = v.anade<QLineEdit>("txtGMONacimientoHasta");
  auto* otra = v.anade<QLineEdit>("txtDesde");
  auto* rejilla = v.anade<QTableView>("gridProduccion");
  auto* codGen = v.anade<QRadioButton>("O_CodGen");
  auto* fecha = v.anade<QRadioButton>("o_Sementales_Fecha_Inicio");
  auto* codigo = v.anade<QRadioButton>("o_Sementales_Codigo");
  auto* shape1 = v.anade<QFrame>("Shape1");
  auto* orden = v.anade<QFrame>("shOrdenarSementales");
  // An arbitrary colour found in no rule: when Shape1 ends up with it, it can only have been
  // copied from this button.
  ui::PonPropiedad(codGen, "BackColor", 0x123456);
  colorea(v.get());
  EXPECT_EQ(lee(hasta, "BackColor"), 0x80000005u);
  EXPECT_EQ(lee(otra, "BackColor"), kCaraBoton);
  EXPECT_EQ(lee(otra, "ForeColor"), kTextoBoton) << "the prefix rule's text stays";
  EXPECT_EQ(lee(rejilla, "BackColor"), kCaraBoton);
  EXPECT_EQ(lee(rejilla, "HeadBackColor"), kCaraBoton);
  EXPECT_EQ(lee(shape1, "BackColor"), 0x123456u);
  EXPECT_EQ(lee(orden, "BackColor"), kCaraBoton);
  EXPECT_EQ(lee(fecha, "BackColor"), kCaraBoton);
  EXPECT_EQ(lee(codigo, "BackColor"), kCaraBoton);
}

// Rows may depend on the colours a control already has. A label with background 0x8000000E gets a
// brown background and keeps its text; the others keep their background, and their text turns
// brown only if it still has the default colour. Label2 and Label3 differ just in that: Label3's
// red text stays.
TEST(Colores, PruebasDeColorYSino) {
  VentanaPrueba v("frmNuevoEsquema");
  auto* resaltada = v.anade<QLabel>("Label1");
  ui::PonPropiedad(resaltada, "BackColor", 0x8000000E);
  auto* normal = v.anade<QLabel>("Label2");
  ui::PonPropiedad(normal, "BackColor", 0x00FF00);
  auto* ajena = v.anade<QLabel>("Label3");
  ui::PonPropiedad(ajena, "BackColor", 0x00FF00);
  ui::PonPropiedad(ajena, "ForeColor", 0x0000FF);
  auto* opcion = v.anade<QRadioButton>("O_Uno");
  auto* linea = v.anade<QFrame>("Line2");
  linea->setFrameShape(QFrame::HLine);
  colorea(v.get());
  EXPECT_EQ(lee(resaltada, "BackColor"), kMarron);
  EXPECT_EQ(lee(resaltada, "ForeColor"), kTextoBoton);
  EXPECT_EQ(lee(normal, "BackColor"), 0x00FF00u);
  EXPECT_EQ(lee(normal, "ForeColor"), kMarron);
  EXPECT_EQ(lee(ajena, "BackColor"), 0x00FF00u);
  EXPECT_EQ(lee(ajena, "ForeColor"), 0x0000FFu);
  EXPECT_EQ(lee(opcion, "ForeColor"), kMarron);
  EXPECT_EQ(lee(linea, "BorderColor"), kMarron);
}

// Label2 meets two conditions at once, the green background and the transparent style (BackStyle
// 0), whereas lblTotal meets only the second. So lblTotal keeps the background of its prefix rule
// and gets just the brown text.
TEST(Colores, EtiquetaTransparenteDeLotes) {
  VentanaPrueba v("frmLotes");
  auto* verde = v.anade<QLabel>("Label2");
  ui::PonPropiedad(verde, "BackColor", ui::ColorRGB(72, 128, 72));
  ui::PonPropiedad(verde, "BackStyle", 0);
  auto* transparente = v.anade<QLabel>("lblTotal");
  ui::PonPropiedad(transparente, "BackStyle", 0);
  colorea(v.get());
  EXPECT_EQ(lee(verde, "BackColor"), kMarron);
  EXPECT_EQ(lee(verde, "ForeColor"), kMarron) << "both rows take it; the later wins";
  EXPECT_EQ(lee(transparente, "BackColor"), kPalido);
  EXPECT_EQ(lee(transparente, "ForeColor"), kMarron);
  // The BackColor property is still written, as checked above, but is not painted while BackStyle
  // is 0.
  EXPECT_FALSE(transparente->autoFillBackground()) << "a transparent label shows no background";
}

TEST(Colores, ListasPorFilasIndependientes) {
  VentanaPrueba gci("frmGCI");
  auto* sexo = gci.anade<QLabel>("lblSexo");
  auto* label1 = gci.anade<QLabel>("Label1");
  colorea(gci.get());
  // The window's row changes only the background of lblSexo; the text colour 0 comes from the lbl
  // prefix rule.
  EXPECT_EQ(lee(sexo, "BackColor"), kBlanco);
  EXPECT_EQ(lee(sexo, "ForeColor"), 0u);
  EXPECT_EQ(lee(label1, "BackColor"), kMarron);
  EXPECT_EQ(lee(label1, "ForeColor"), kBlanco);

  VentanaPrueba destinos("frmEditarDestinos");
  auto* titulo = destinos.anade<QLabel>("lblTitulo");
  colorea(destinos.get());
  // Rows can set more than colours: this one also changes the font size.
  EXPECT_EQ(titulo->font().pointSize(), 32);
  EXPECT_EQ(lee(titulo, "BackColor"), kBlanco);

  // Here the name in the rules is the lower-case one, so the usual spelling with a capital V gets
  // nothing from them.
  for (const char* nombre : {"frmvideos", "frmVideos"}) {
    const bool propia = QString(nombre) == "frmvideos";
    VentanaPrueba v(nombre);
    auto* etiqueta = v.anade<QLabel>("Label1");
    auto* marco = v.anade<QGroupBox>("Frame1");
    // Without a green start the test would prove nothing, because the value the rule writes,
    // kCaraBoton, is also the default background.
    ui::PonPropiedad(marco, "BackColor", 0x00FF00);
    colorea(v.get());
    EXPECT_EQ(lee(etiqueta, "ForeColor"), propia ? kMarron : kTextoBoton) << nombre;
    EXPECT_EQ(lee(marco, "BackColor"), propia ? kCaraBoton : 0x00FF00u) << nombre;
    EXPECT_EQ(lee(marco, "ForeColor"), kTextoBoton) << nombre;
  }
}

// A rule of this window compares with a global value instead of one of the control's own. With
// 0x80000012 the label becomes brown on white, and with 0 white on brown.
TEST(Colores, ValorDelComponenteExterno) {
  for (Color externo : {0u, 0x80000012u}) {
    ui::valorComponenteExterno = externo;
    VentanaPrueba v("frmLidiasGrandes2");
    auto* l2 = v.anade<QLabel>("Label2");
    ui::PonPropiedad(l2, "BackColor", 0x80000008);
    colorea(v.get());
    if (externo == 0x80000012u) {
      EXPECT_EQ(lee(l2, "BackColor"), kBlanco);
      EXPECT_EQ(lee(l2, "ForeColor"), kMarron);
    } else {
      EXPECT_EQ(lee(l2, "BackColor"), kMarron);
      EXPECT_EQ(lee(l2, "ForeColor"), kBlanco);
    }
  }
  // The value is global to the whole test program, so it is put back to 0 for the tests that
  // follow.
  ui::valorComponenteExterno = 0;
}

TEST(Colores, CadaVentanaEnUnaSolaTabla) {
  // A window takes the rows of the first table that names it.
  EXPECT_FALSE(ui::FilasColorDe("frmMenuProduccion").empty());
  EXPECT_TRUE(ui::FilasColorDe("frmSinReglas").empty());
  // Sets, because a window may appear in several rows of the same table and must count once.
  QSet<QString> vistas[3];
  const std::vector<ui::FilaColor>* tablas[] = {&ui::ColoresGrupo1(), &ui::ColoresGrupo2(), &ui::ColoresGrupo3()};
  for (int i = 0; i < 3; ++i)
    for (const auto& f : *tablas[i])
      for (const QString& v : f.ventanas) vistas[i].insert(v);
  // As lookup stops at the first table that names a window, rows for it in a later table would
  // silently never apply; hence no name may be in two tables.
  EXPECT_TRUE((vistas[0] & vistas[1]).isEmpty());
  EXPECT_TRUE((vistas[0] & vistas[2]).isEmpty());
  EXPECT_TRUE((vistas[1] & vistas[2]).isEmpty());
  // The sets don't overlap, so their sizes add up to the number of different windows with rules.
  // Adding or removing a window in any table means updating this figure.
  EXPECT_EQ(vistas[0].size() + vistas[1].size() + vistas[2].size(), 206);
}

}  // namespace
