// The GL3 and GL4 inclusion editor: the filter, excluding and including
// again the listed animals, one box at a time, and the printed list.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "Apoyo.h"
#include "herdbook/ConsultasUnion.h"
#include "herdbook/EditorGL.h"
#include "herdbook/Ventanas.h"
#include "platform/Formularios.h"

using namespace prueba;
using namespace herdbook;

namespace {

// Each test starts with its own frmEditarGL, created by name and held in w, and acts on it the way
// a user would: elige checks a radio button, btnImprimir_Click fills the list, and the helpers
// read back either the grid or the flags in T_FICHAS.
class Editor : public Documentos {
 protected:
  void SetUp() override {
    Documentos::SetUp();
    // The windows must be registered first, because forms::crea finds frmEditarGL by its name.
    RegistraVentanas();
    w = qobject_cast<frmEditarGL*>(forms::crea("frmEditarGL"));
  }
  frmEditarGL* w = nullptr;
  void elige(const char* opcion) { control<QRadioButton>(w, opcion)->setChecked(true); }
  QStringList listados() { return columna(w->grid(), 1); }
  // The flag is a column name, which SQL cannot take as a bound value, so it is put into the text.
  // Names come back in key order, which is the order the test created the animals in.
  QStringList excluidos(const char* flag = "nomostrarGL3") {
    return nombres(QString("SELECT Nombre FROM T_FICHAS WHERE %1 <> 0 ORDER BY A_Fichas").arg(flag));
  }
  // Column 0 holds a check state instead of text, so it is read through Qt::CheckStateRole.
  bool marcada(int fila) {
    return w->grid()->model()->index(fila, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
};

TEST_F(Editor, ElFiltroEligeLosEjemplaresDeLaGanaderia) {
  animal("Toro15", "2014-08-10", "M", {{"NumeroIdentificacion", "ES9"}});
  animal("Vaca15", "2015-03-01", "H", {{"FechaBaja", "2022-04-04"}, {"NumeroCrotal", "O'12"}});
  animal("Becerra", QString(), "H", {{"NumeroIdentificacion", "ES1"}});
  // This animal belongs to the herd otra, so it must be absent even from the unfiltered list.
  animal("Ajena", "2015-03-01", "H", {}, otra);
  EXPECT_EQ(control<QLabel>(w, "lblTotalEjemplares")->text(), "Total Ejemplares Seleccionados: 0");
  w->btnImprimir_Click();
  EXPECT_EQ(listados(), (QStringList{"Toro15", "Vaca15", "Becerra"}));
  EXPECT_EQ(control<QLabel>(w, "lblTotalEjemplares")->text(), "Total Ejemplares: 3");
  // Each case gives the two guarismo bounds, the leaving year, the crotal, one option to check
  // (nullptr for none) and the names expected in list order. Births in August 2014 and March 2015
  // both have guarismo 015; the bound has to be written with its zero, as "15" finds nothing.
  // Sorted by identification number, Vaca15 comes first because it has none, then ES1 and ES9.
  const struct {
    QString desde, hasta, anoBaja, crotal;
    const char* opcion;
    QStringList esperados;
  } casos[] = {
      {"15", "", "", "", nullptr, {}},
      {"015", "015", "", "", nullptr, {"Toro15", "Vaca15"}},
      {"", "016", "", "", nullptr, {"Toro15", "Vaca15"}},  // no birth date, no guarismo
      {"", "", "2022", "", nullptr, {"Vaca15"}},
      {"", "", "", "O'12", nullptr, {"Vaca15"}},
      {"", "", "", "", "opSexoMacho", {"Toro15"}},
      {"", "", "", "", "opBaja", {"Vaca15"}},
      {"", "", "", "", "opNumIdentificacion", {"Vaca15", "Becerra", "Toro15"}},
  };
  // The same window serves every case, so all four texts and the three default options are set
  // again before the case's own option is checked. Otherwise a choice such as opBaja would carry
  // over into the next case.
  for (const auto& c : casos) {
    control(w, "txtGuarismoDesde")->setText(c.desde);
    control(w, "txtGuarismoHasta")->setText(c.hasta);
    control(w, "txtAnoBaja")->setText(c.anoBaja);
    control(w, "txtCrotal")->setText(c.crotal);
    for (const char* o : {"opSexoTodos", "opAltaBaja", "opOrdenarCodigo"}) elige(o);
    if (c.opcion) elige(c.opcion);
    w->btnImprimir_Click();
    EXPECT_EQ(listados(), c.esperados) << c.desde.toStdString() << c.crotal.toStdString() << (c.opcion ? c.opcion : "");
  }
  control(w, "txtAnoBaja")->setText("dos mil");
  w->btnImprimir_Click();
  EXPECT_EQ(guion->ultimo(), "El año de baja debe ser un número, por ejemplo 2015.");
}

// The eight columns of the list, the code shown whole; no internal key.
TEST_F(Editor, OchoColumnasYElCodigoEntero) {
  // The expected code ABC015M123 is ABC, guarismo 015 for a birth in August 2014, the sex M and
  // the number 123.
  animal("Toro15", "2014-08-10", "M", {{"NumeroIdentificacion", "ES9"}, {"Numero", "123"}});
  w->resize(1024, 740);
  w->show();
  w->btnImprimir_Click();
  QApplication::processEvents();
  QAbstractItemModel* m = w->grid()->model();
  QStringList titulos;
  for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(titulos, (QStringList{"Excl.", "Nombre", "Código", "Num.Idenfificación", "Destino", "F. Baja",
                                  "Causa Baja", "GMO."}));
  const QModelIndex codigo = m->index(0, 2);
  EXPECT_EQ(codigo.data().toString(), "ABC015M123");
  // The text is measured in the grid's own font, so the check does not depend on which font the
  // platform supplies.
  const QFontMetrics fm(w->grid()->font());
  EXPECT_GE(w->grid()->columnWidth(2), fm.horizontalAdvance(codigo.data().toString()))
      << w->grid()->columnWidth(2);
}

TEST_F(Editor, EliminarYRecuperarActuanSobreLaUltimaLista) {
  // Both animals carry a GL-3 date and a line in a saved GL3, but only Vaca starts out excluded.
  // Toro's extra GL4 line is there to show that recovering for GL3 leaves GL4 alone.
  const qint64 toro = animal("Toro", "2015-01-01", "M", {{"FechaGL-3", "2023-01-01"}});
  const qint64 vaca = animal("Vaca", "2015-01-01", "H", {{"nomostrarGL3", 1}, {"FechaGL-3", "2023-01-01"}});
  const qint64 doc = bd.insert("T_GL3_REALIZADOS", {{"FechaGL3", "2023-01-01"}, {"a_ganaderia", g::idGanaderia}});
  for (qint64 a : {toro, vaca}) bd.insert("T_EJEMPLARES_GL3", {{"id_gl3_realizado", doc}, {"a_fichas", a}});
  bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", 1}, {"a_fichas", toro}});
  // The males listed; the box changed afterwards does not count.
  elige("opSexoMacho");
  w->btnImprimir_Click();
  elige("opSexoHembra");
  guion->respuestas = {dlg::Respuesta::Si};
  w->vkCommand2_Click();
  EXPECT_TRUE(guion->ultimo().startsWith("DECLARACION GL3 - Se marcarán como excluídos TODOS LOS EJEMPLARES "
                                         "FILTRADOS\r\n\r\nPor tanto, se EXCLUIRÁN"));
  // Toro was the only animal listed, and Vaca was flagged from the start. Had the button read the
  // sex box again, Toro would not be here.
  EXPECT_EQ(excluidos(), (QStringList{"Toro", "Vaca"}));
  EXPECT_TRUE(marcada(0));
  // Excluding leaves the dates and the saved documents.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-3\" IS NOT NULL"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL3"), 2);

  // "Si" and Recuperar: every listed animal included again, even though the
  // filter tests the flag.
  elige("opSexoTodos");
  elige("opDeclaradosSi");
  w->btnImprimir_Click();
  ASSERT_EQ(listados(), (QStringList{"Toro", "Vaca"}));
  // Answering No must leave both flags as they were.
  guion->respuestas = {dlg::Respuesta::No};
  w->vkCommand3_Click();
  EXPECT_EQ(excluidos().size(), 2);
  const QVector<qint64> ambos{toro, vaca};
  EXPECT_GE(compruebaAtomicidad(bd, [&] { RecuperaEditor(FiltroEditor::Tipo::GL3, ambos); }), 3);
  guion->respuestas = {dlg::Respuesta::Si};
  w->vkCommand3_Click();
  EXPECT_TRUE(excluidos().isEmpty());
  // Including again undoes more than the flag: the GL-3 dates and the lines in saved GL3 documents
  // go too, unlike excluding, which kept them.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-3\" IS NOT NULL"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL3"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL4"), 1);  // the other type's stay
  EXPECT_FALSE(marcada(1));
}

TEST_F(Editor, UnaCasillaExcluyeOIncluyeUnEjemplar) {
  const qint64 a = animal("Uno", "2015-01-01", "H", {{"FechaGL-4", "2023-01-01"}});
  animal("Dos", "2015-01-01", "H");
  bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", 1}, {"a_fichas", a}});
  elige("opGL4");
  w->btnImprimir_Click();
  // The call toggles row 0. No answer is queued for excluding; the calls that include the animal
  // again each queue one.
  w->cambiaExcluido(0);
  EXPECT_EQ(excluidos("nomostrarGL4"), QStringList{"Uno"});
  EXPECT_TRUE(marcada(0));
  // No keeps the box ticked and the animal excluded.
  guion->respuestas = {dlg::Respuesta::No};
  w->cambiaExcluido(0);
  EXPECT_EQ(guion->ultimo(), "Va a volver a incluir el ejemplar en la declaración, ¿Está seguro?");
  EXPECT_TRUE(marcada(0));
  EXPECT_EQ(excluidos("nomostrarGL4"), QStringList{"Uno"});
  guion->respuestas = {dlg::Respuesta::Si};
  w->cambiaExcluido(0);
  EXPECT_FALSE(marcada(0));
  EXPECT_TRUE(excluidos("nomostrarGL4").isEmpty());
  EXPECT_TRUE(bd.scalar("SELECT \"FechaGL-4\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).isNull());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL4"), 0);
}

TEST_F(Editor, LaListaImpresaLlevaSusTitulosYSuOrden) {
  const qint64 b = animal("Bravo", "2016-01-01", "H", {{"Numero", "2"}, {"NumeroIdentificacion", "ES1"}});
  const qint64 a = animal("Alfa", "2014-01-01", "H", {{"Numero", "9"}, {"NumeroIdentificacion", "ES2"}});
  FiltroEditor f;
  f.sexo = FiltroEditor::Sexo::Hembra;
  // With only a lower bound the title says "mayor que 014"; with both bounds, as in the second
  // filter below, it adds "y menor que 020".
  f.guarismoDesde = "014";
  EXPECT_EQ(Titulo1Editor(f, "Mía", QDate(2024, 5, 6)), "Informe GL3(06/05/2024) - Mía");
  EXPECT_EQ(Titulo2Editor(f),
            "Declarados y No declarados - Guarismos mayor que 014 - Sexo: Hembra - Ejemplares Alta y Baja - ");
  f = {};
  f.excluidos = FiltroEditor::Excluidos::No;
  f.guarismoDesde = "010";
  f.guarismoHasta = "020";
  f.situacion = FiltroEditor::Situacion::Alta;
  EXPECT_EQ(Titulo2Editor(f), "No Declarados - Guarismos mayor que 010 y menor que 020 - Sexo: Todos - "
                              "Ejemplares Alta - ");
  QStringList textos;
  // The keys are passed with Bravo first, and Bravo also has the lower number and identification,
  // so only sorting by the code puts Alfa's ABC014H009 ahead.
  for (const auto& p : InformeEditor(f, {b, a}, QDate(2024, 5, 6)).paginas)
    for (const auto& e : p.elementos) textos << e.texto;
  const QString t = textos.join("|");
  // By the code: 014 before 016.
  EXPECT_LT(t.indexOf("ABC014H009"), t.indexOf("ABC016H002"));
  EXPECT_TRUE(t.contains("Informe GL3(06/05/2024) - Mía"));
}

}  // namespace
