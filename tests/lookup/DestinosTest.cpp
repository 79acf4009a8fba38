// The destinos window: filter by sex, search, the hand-back to each caller,
// deletion with its questions, and the editor's unique codes.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmAuxiliares.h"
#include "lookup/frmDestinos.h"
#include "lookup/frmEditarDestinos.h"

using prueba::Abierta;
using prueba::Llamador;
using prueba::Lookup;

namespace {
// Exercises the destinos list and its editor with real windows over four known rows, one for each
// value of `Sexo` and one without it. The list loads when first shown, so its filter and the names
// that identify the caller are set beforehand. Choosing a row fills program-wide values and then
// the caller's controls or properties, while deleting and editing go to the database and refresh
// the list. Dialog answers are queued before the click that asks for them, and the modal editor is
// handled by an action registered before it opens.
class Destinos : public Lookup {
 protected:
  qint64 a_, h_, m_, vacio_;
  void SetUp() override {
    vacia({"T_DESTINOS"});
    // The descriptions are already in alphabetical order, so without a filter these four are rows
    // 0 to 3 of the list.
    a_ = inserta("T_DESTINOS", {{"codDestino", "A1"}, {"Descripcion", "Ambos sexos"}, {"Sexo", "A"}});
    h_ = inserta("T_DESTINOS", {{"codDestino", "H1"}, {"Descripcion", "Hembra de vientre"}, {"Sexo", "H"}});
    m_ = inserta("T_DESTINOS", {{"codDestino", "M1"}, {"Descripcion", "Macho de lidia"}, {"Sexo", "M"}});
    vacio_ = inserta("T_DESTINOS", {{"codDestino", "X"}, {"Descripcion", "Sin sexo"}});
  }
  // Opens the editor from the list with `opcion` and acts on it.
  void editor(frmDestinos* d, bool alta, std::function<void(frmEditarDestinos*)> accion) {
    // Registered first, because the click below opens the editor as modal and the action runs on
    // it then.
    prueba::alAbrir<frmEditarDestinos>(std::move(accion));
    alta ? d->cmdAnadir_Click() : d->cmdModificar_Click();
  }
};
}  // namespace

TEST_F(Destinos, FiltroPorSexo) {
  // Filtering by \"M\" or \"H\" also lets through the destinos for both sexes, but not the one
  // without a sex, which shows only when there is no filter. \"A\" shows just those marked for
  // both.
  const std::pair<const char*, QStringList> casos[] = {
      {"", {"Ambos sexos", "Hembra de vientre", "Macho de lidia", "Sin sexo"}},
      {"M", {"Ambos sexos", "Macho de lidia"}},
      {"H", {"Ambos sexos", "Hembra de vientre"}},
      {"A", {"Ambos sexos"}}};
  for (const auto& [sexo, esperados] : casos) {
    SCOPED_TRACE(sexo);
    Abierta<frmDestinos> d;
    d.previa()->sexo = sexo;
    EXPECT_EQ(prueba::columna(*d->lista(), "Descripcion"), esperados);
    EXPECT_EQ(d->lista()->fila(), 0);
  }
}

TEST_F(Destinos, DesdeElMenuSinSeleccionarYConTodos) {
  frmAuxiliares menu;
  prueba::alAbrir<frmDestinos>([](frmDestinos* d) {
    EXPECT_FALSE(d->findChild<QPushButton*>("btnAceptar")->isVisible());
    EXPECT_EQ(d->lista()->cuenta(), 4);
  });
  menu.btnDestinos_Click();
  Abierta<frmDestinos> picker;
  // Selecting is off unless the caller asks for it; the menu opens the list only for maintenance.
  picker.previa()->bPermiteSeleccionar = true;
  EXPECT_TRUE(picker->findChild<QPushButton*>("btnAceptar")->isVisible());
}

TEST_F(Destinos, BuscarUnaParteDeLaDescripcion) {
  inserta("T_DESTINOS", {{"codDestino", "P"}, {"Descripcion", "100% lidia"}});
  Abierta<frmDestinos> d;
  auto* buscar = d->findChild<QLineEdit*>("txtBuscar");
  const std::pair<const char*, const char*> casos[] = {
      {"LIDIA", "100% lidia"},  // the first in description order
      {"vientre", "Hembra de vientre"},
      {"%", "100% lidia"},
      {"_", "100% lidia"},  // nothing found: back on the first row
      {"", "100% lidia"}};
  for (const auto& [texto, esperado] : casos) {
    SCOPED_TRACE(texto);
    // Each search starts away from the first row, on \"Macho de lidia\". That row also contains
    // \"lidia\", yet the search ends on \"100% lidia\", so it looks from the top and not from the
    // current row.
    d->lista()->irA(3);
    buscar->setText(texto);
    // Enter in the search box searches; it must not act as the accept button, which would close
    // the window.
    QTest::keyClick(buscar, Qt::Key_Return);
    EXPECT_EQ(d->lista()->texto("Descripcion"), esperado);
  }
  EXPECT_TRUE(d.abierta());
}

TEST_F(Destinos, SeleccionarEnUnaListaVacia) {
  vacia({"T_DESTINOS"});
  // A value set beforehand, to show that a refused selection leaves the earlier one alone.
  g::idDestinoSel = 77;
  Abierta<frmDestinos> d;
  d.previa()->bPermiteSeleccionar = true;
  d->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar un destino o cancelar");
  EXPECT_EQ(g::idDestinoSel, 77);
  EXPECT_TRUE(d.abierta());
}

TEST_F(Destinos, SeleccionarEntregaAlLlamadorQueNombraOpcion) {
  struct Caso {
    const char* opcion;
    const char* origen;
    const char* receptor;  // nullptr: only the program-wide values
  };
  // `opcion` and `origen` together name the caller, except for \"AsignarDestino\", which needs no
  // `origen`. A pair that names none still closes the window and fills the program-wide values.
  const Caso casos[] = {{"Tienta", "Alta", "frmTientasGrandes2"},     {"Tienta", "Modificar", "frmTientasGrandes3"},
                        {"Lidia", "Alta", "frmLidiasGrandes2"},       {"Lidia", "Modificar", "frmLidiasGrandes3"},
                        {"AsignarDestino", "", "frmAsignarDestinos"}, {"Tienta", "", nullptr},
                        {"", "", nullptr},                             {"Auxiliares", "Alta", nullptr}};
  const QStringList nombres = {"frmTientasGrandes2", "frmTientasGrandes3", "frmLidiasGrandes2", "frmLidiasGrandes3",
                               "frmAsignarDestinos"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.opcion) + "/" + c.origen);
    std::vector<std::unique_ptr<Llamador>> llamadores;
    for (const QString& n : nombres) llamadores.push_back(std::make_unique<Llamador>(n, QStringList{"txtDestino"}));
    Abierta<frmDestinos> d;
    d.previa()->opcion = c.opcion;
    d.previa()->origen = c.origen;
    d.previa()->sexo = "M";
    d.previa()->bPermiteSeleccionar = true;
    // With the filter \"M\" the rows are \"Ambos sexos\" and \"Macho de lidia\", so row 1 is `m_`.
    d->lista()->irA(1);
    d->btnAceptar_Click();
    EXPECT_FALSE(d.abierta());
    EXPECT_EQ(g::idDestinoSel, m_);
    EXPECT_EQ(g::descripcionDestinoSel, "Macho de lidia");
    EXPECT_EQ(g::codDestinoSel, "M1");
    for (const auto& l : llamadores) {
      const bool receptor = c.receptor && l->objectName() == c.receptor;
      EXPECT_EQ(l->texto("txtDestino"), receptor ? "Macho de lidia" : "") << l->objectName().toStdString();
      // Despite its name, the `codDestino` property receives the numeric key, not the code.
      EXPECT_EQ(l->property("codDestino"), receptor ? QVariant(m_) : QVariant());
    }
    if (c.receptor && QString(c.receptor) == "frmAsignarDestinos") {
      // This caller also gets the code as text, in a separate property. It is the last of
      // `nombres`, hence `back()`.
      EXPECT_EQ(llamadores.back()->property("codigoDestino").toString(), "M1");
    }
  }
}

TEST_F(Destinos, SeleccionarParaElAltaDeEjemplar) {
  Llamador alta("frmAltaEjemplar", {}, {"lblCodDestino", "lblDestino"});
  Abierta<frmDestinos> d;
  d.previa()->opcion = "AltaEjemplar";
  d.previa()->bPermiteSeleccionar = true;
  d->btnAceptar_Click();  // right after opening: the first row
  // The alta window takes the key in a property of its own, and the code and description in labels
  // instead of a text box.
  EXPECT_EQ(alta.property("VL_A_Destinos"), QVariant(a_));
  EXPECT_EQ(alta.texto("lblCodDestino"), "A1");
  EXPECT_EQ(alta.texto("lblDestino"), "Ambos sexos");
}

TEST_F(Destinos, SeleccionarParaTodosLosTorosDeLaLidia) {
  Llamador lidias("frmLidias2", {"txtDestino"});
  const qint64 lidia = inserta("T_LIDIAS", {});
  // The picker learns which lidia to change from this property of its caller, so it must be set
  // before accepting.
  lidias.setProperty("A_Lidias", lidia);
  QList<qint64> toros;
  for (int i = 0; i < 3; ++i) {
    toros << inserta("T_FICHAS", {});
    inserta("T_TOROS_LIDIA", {{"A_Lidias", lidia}, {"A_Fichas", toros.last()}});
  }
  Abierta<frmDestinos> d;
  d.previa()->opcion = "LidiaPrincipal";
  d.previa()->sexo = "M";
  d.previa()->bPermiteSeleccionar = true;
  d->lista()->irA(1);
  d->btnAceptar_Click();
  EXPECT_EQ(lidias.texto("txtDestino"), "Macho de lidia");
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Destino establecido con éxito"});
  // Accepting here does more than hand back a value: it writes the destino to the three bulls and
  // to the lidia.
  EXPECT_EQ(valor("SELECT count(*) FROM T_FICHAS WHERE A_Destinos = ? AND codDestino = 'M1'", {m_}).toInt(), 3);
  EXPECT_EQ(valor("SELECT a_destinos FROM T_LIDIAS WHERE A_Lidias = ?", {lidia}).toLongLong(), m_);
}

TEST_F(Destinos, SalirNoEntregaNada) {
  g::idDestinoSel = -1;
  Llamador tienta("frmTientasGrandes2", {"txtDestino"});
  Abierta<frmDestinos> d;
  d.previa()->opcion = "Tienta";
  d.previa()->origen = "Alta";
  d->cmdExit_Click();
  EXPECT_EQ(g::idDestinoSel, -1);
  EXPECT_EQ(tienta.texto("txtDestino"), "");
}

TEST_F(Destinos, EliminarConUnEjemplarSoloPideLaConfirmacion) {
  const qint64 ficha = inserta("T_FICHAS", {{"A_Destinos", a_}, {"codDestino", "A1"}});
  Abierta<frmDestinos> d;
  confirma("continuar");
  d->cmdEliminar_Click();
  // A single ficha does not bring up the question about several ejemplares; only the typed
  // confirmation is asked for.
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_EQ(entradas(), QStringList{"Va a eliminar el destino Ambos sexos"});
  EXPECT_TRUE(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {ficha}).isNull());
  EXPECT_EQ(valor("SELECT codDestino FROM T_FICHAS WHERE A_Fichas = ?", {ficha}).toString(), "A1");
  EXPECT_EQ(cuenta("T_DESTINOS"), 3);
  EXPECT_EQ(d->lista()->cuenta(), 3);
}

TEST_F(Destinos, EliminarConVariosEjemplaresPreguntaAntes) {
  QList<qint64> fichas;
  for (int i = 0; i < 5; ++i) fichas << inserta("T_FICHAS", {{"A_Destinos", a_}});
  Abierta<frmDestinos> d;
  // Answering No ends the deletion before the typed confirmation is reached, so no input box
  // appears.
  guion->respuestas.push_back(dlg::Respuesta::No);
  d->cmdEliminar_Click();
  EXPECT_EQ(guion->ultimo(),
            "Existen 5 ejemplares con este destino definido - Si lo elimina se desasignarán \n¿Desea continuar?");
  EXPECT_TRUE(entradas().isEmpty());
  EXPECT_EQ(cuenta("T_DESTINOS"), 4);

  guion->respuestas.push_back(dlg::Respuesta::Si);
  // The leading blank makes the word invalid: case is forgiven, but blanks are not trimmed. The
  // deletion stops although the question was answered Yes.
  confirma(" CONTINUAR");
  d->cmdEliminar_Click();
  EXPECT_EQ(cuenta("T_DESTINOS"), 4);

  // Each attempt starts again from the question, so both answers are queued once more.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  confirma();
  d->cmdEliminar_Click();
  EXPECT_EQ(cuenta("T_DESTINOS"), 3);
  for (qint64 f : fichas) EXPECT_TRUE(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {f}).isNull());
}

TEST_F(Destinos, EliminarElDestinoQueTieneElAltaDeEjemplar) {
  Llamador alta("frmAltaEjemplar", {}, {"lblCodDestino", "lblDestino"});
  // The caller holds `a_` both times. Deleting `h_` first must leave it alone; deleting `a_` must
  // set its key to 0 and blank its label, so that it does not keep a destino that is gone.
  for (qint64 clave : {h_, a_}) {
    alta.setProperty("VL_A_Destinos", a_);
    alta.findChild<QLabel*>("lblDestino")->setText("Ambos sexos");
    Abierta<frmDestinos> d;
    d.previa()->opcion = "AltaEjemplar";
    d->lista()->posicionaClave(clave);
    confirma();
    d->cmdEliminar_Click();
    const bool suyo = clave == a_;
    EXPECT_EQ(alta.property("VL_A_Destinos").toLongLong(), suyo ? 0 : a_);
    EXPECT_EQ(alta.texto("lblDestino"), suyo ? "" : "Ambos sexos");
  }
}

TEST_F(Destinos, EliminarUnDestinoDeUnaLidiaSeRechaza) {
  inserta("T_LIDIAS", {{"a_destinos", a_}});
  Abierta<frmDestinos> d;
  d->cmdEliminar_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar este destino porque lo utiliza 1 lidia.");
  // The refusal comes before any confirmation, so the user is not made to type the word for
  // nothing.
  EXPECT_TRUE(entradas().isEmpty());
  EXPECT_EQ(cuenta("T_DESTINOS"), 4);

  vacia({"T_DESTINOS"});
  Abierta<frmDestinos> vacia;
  vacia->cmdEliminar_Click();
  EXPECT_EQ(guion->ultimo(), "Seleccione un destino antes de eliminar");
}

TEST_F(Destinos, ElEditorRechazaCodigosRepetidos) {
  Abierta<frmDestinos> d;
  struct Caso {
    const char* codigo;
    bool aceptado;
  };
  // Codes clash when they differ only in case or accents, so \"a1\" and \"Á1\" are refused beside
  // \"A1\". A leading blank makes a different code, and \" A1\" is saved with it.
  const Caso casos[] = {{"a1", false}, {"Á1", false}, {" A1", true}, {"NUEVO", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    const int antes = cuenta("T_DESTINOS");
    // Cleared so that an empty `ultimo()` means this case showed no message, not that an earlier
    // case's message is still there.
    guion->llamadas.clear();
    editor(d.get(), true, [&](frmEditarDestinos* e) {
      EXPECT_EQ(e->lblTitulo()->text(), "Nuevo Destino");
      e->findChild<QLineEdit*>("txtDescripcion")->setText("Zeta " + QString(c.codigo));
      e->findChild<QLineEdit*>("txtcodDestino")->setText(c.codigo);
      e->cmdOK_Click();
      // A refused code leaves the editor open, so the text can be corrected; an accepted one
      // closes it.
      EXPECT_EQ(e->isVisible(), !c.aceptado);
    });
    EXPECT_EQ(cuenta("T_DESTINOS"), antes + (c.aceptado ? 1 : 0));
    EXPECT_EQ(guion->ultimo(), c.aceptado ? "" : "El código del destino introducido ya existe.");
    if (c.aceptado) {
      // After an alta the list stands on the new row.
      EXPECT_EQ(d->lista()->texto("codDestino"), c.codigo);
    }
  }
  // A new destino is for both sexes with every flag clear.
  EXPECT_EQ(valor("SELECT Sexo || Cubricion || Ganaderia || GL3 FROM T_DESTINOS WHERE codDestino = 'NUEVO'").toString(),
            "A000");
}

TEST_F(Destinos, ElEditorModificaLaFilaActual) {
  Abierta<frmDestinos> d;
  d->lista()->posicionaClave(h_);
  editor(d.get(), false, [](frmEditarDestinos* e) {
    EXPECT_EQ(e->lblTitulo()->text(), "Editar Destino");
    EXPECT_TRUE(e->findChild<QRadioButton*>("O_Hembra")->isChecked());
    // The check for repeated codes must not count the row being edited, or a destino could not be
    // saved with its own code.
    e->findChild<QLineEdit*>("txtcodDestino")->setText("h1");  // same code, other case
    e->findChild<QCheckBox*>("ch_GL3")->setChecked(true);
    e->cmdOK_Click();
  });
  // The three columns joined: code \"h1\", sex \"H\" and flag \"1\". The sex was not touched and
  // must survive the edit.
  EXPECT_EQ(valor("SELECT codDestino || Sexo || GL3 FROM T_DESTINOS WHERE A_Destinos = ?", {h_}).toString(), "h1H1");
  EXPECT_EQ(d->lista()->clave(), h_);

  editor(d.get(), false, [](frmEditarDestinos* e) {
    e->findChild<QLineEdit*>("txtcodDestino")->setText("m1");  // another destino's
    e->cmdOK_Click();
    EXPECT_TRUE(e->isVisible());
  });
  EXPECT_EQ(guion->ultimo(), "El código del destino introducido ya existe.");

  // A destino with no sex opens as "Ambos" and is saved as "A".
  d->lista()->posicionaClave(vacio_);
  editor(d.get(), false, [](frmEditarDestinos* e) {
    EXPECT_TRUE(e->findChild<QRadioButton*>("O_Ambos")->isChecked());
    e->cmdOK_Click();
  });
  EXPECT_EQ(valor("SELECT Sexo FROM T_DESTINOS WHERE A_Destinos = ?", {vacio_}).toString(), "A");
}

TEST_F(Destinos, ElEditorExigeDescripcionYCodigo) {
  Abierta<frmDestinos> d;
  editor(d.get(), true, [](frmEditarDestinos* e) {
    // With no description the editor shows one message and closes, without going on to ask for the
    // code.
    e->cmdOK_Click();
    EXPECT_FALSE(e->isVisible());
  });
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Tiene que escribir un destino"});
  editor(d.get(), true, [](frmEditarDestinos* e) {
    // Blanks count as a description here, so the check moves on to the missing code, which keeps
    // the editor open.
    e->findChild<QLineEdit*>("txtDescripcion")->setText("  ");
    e->cmdOK_Click();
    EXPECT_TRUE(e->isVisible());
  });
  EXPECT_EQ(guion->ultimo(), "Debe indicar un código para el destino");
  EXPECT_EQ(cuenta("T_DESTINOS"), 4);
}

TEST_F(Destinos, UnaHembraNuevaNoSeVeEnUnaListaDeMachos) {
  Abierta<frmDestinos> d;
  d.previa()->sexo = "M";
  d->lista()->irA(1);
  editor(d.get(), true, [](frmEditarDestinos* e) {
    // This name would sort first if the filter let it through, so its absence from the list is not
    // a matter of position.
    e->findChild<QLineEdit*>("txtDescripcion")->setText("Aaa hembra");
    e->findChild<QLineEdit*>("txtcodDestino")->setText("HH");
    e->findChild<QRadioButton*>("O_Hembra")->setChecked(true);
    e->cmdOK_Click();
  });
  EXPECT_EQ(valor("SELECT Sexo FROM T_DESTINOS WHERE codDestino = 'HH'").toString(), "H");
  EXPECT_EQ(prueba::columna(*d->lista(), "Descripcion"), QStringList({"Ambos sexos", "Macho de lidia"}));
  // The new row is saved but hidden by the filter, so the list cannot stand on it and goes to the
  // first row instead of staying on row 1.
  EXPECT_EQ(d->lista()->fila(), 0);
}
