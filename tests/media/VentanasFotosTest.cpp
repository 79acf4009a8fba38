// The photos browser with its panes and paging, the single view, the photo
// editor, the multimedia menu and the photo report import with its log.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "media/MarcoFoto.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "media/Ventanas.h"
#include "media/frmAnadirFoto.h"
#include "media/frmFotos.h"
#include "media/frmReportajeFotografico.h"
#include "platform/Formularios.h"
#include "support/Documentos.h"
#include "support/Fotos.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"
#include "media/Comun.h"

using namespace prueba;

namespace {

// Drives the photo windows as a user would, by creating them by name, pressing their buttons and
// reading what they show, and then checks the rows and files left behind. Dialogs are answered and
// recorded by guion. Windows that open as modal are handled by a function given to
// forms::alAbrirModal, which has to be set before the button that opens them is pressed.
class VentanasFotos : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows are created by name below, so they have to be registered first.
    media::RegistraVentanas();
    ganaderia = anadeGanaderia(carpeta.bd(), "ABC", "Los Álamos");
    g::idGanaderia = ganaderia;
    // PALOMA goes in before TORO and also precedes it by name, so a list that starts with TORO
    // does so because that animal was asked for.
    otro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "H", "7", QDate(2006, 1, 1), "PALOMA");
    toro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "M", "123", QDate(2005, 3, 10), "TORO");
  }
  // Windows are closed here, while the folder and its database still exist; the fixture's members
  // are destroyed only after TearDown.
  void TearDown() override { cierraVentanas(); }
  // n photos of the toro, file i named p<i>.jpg; the default one given.
  void fotos(int n, int predeterminada = -1) {
    // File, title and row order share the number i, so p4 is the fourth row and "Foto 4" its
    // title. The default of -1 matches no i and leaves every photo unmarked.
    for (int i = 1; i <= n; ++i) {
      creaJpg(QDir(media::CarpetaFotos()).filePath(QStringLiteral("p%1.jpg").arg(i)));
      carpeta.bd().insert("T_FOTOS", {{"A_FICHAS", toro}, {"archivo", QStringLiteral("p%1.jpg").arg(i)},
                                      {"titulo", QStringLiteral("Foto %1").arg(i)}, {"predeterminada", i == predeterminada}});
    }
  }
  frmFotos* abre(qint32 ficha) {
    auto* w = static_cast<frmFotos*>(forms::crea("frmFotos"));
    // The animal is passed as a property before the window is shown, so that it is known when the
    // list is filled.
    w->setProperty("ficha", ficha);
    w->show();
    return w;
  }
  // What the panes show: the file of each, "-" when empty, "*" when its box
  // is ticked.
  static QString panes(frmFotos* w) {
    QStringList r;
    for (int i = 0; i < 3; ++i)
      r << (w->panel[i]->vacio() ? QString("-") : QFileInfo(w->panel[i]->ruta()).baseName()) +
               (w->chkFoto[i]->isChecked() ? "*" : "");
    return r.join(' ');
  }
  GuionDialogos guion;
  Carpeta carpeta;
  qint32 ganaderia = 0, toro = 0, otro = 0;
};

// A row whose file is missing says so in its pane, as the card does.
TEST_F(VentanasFotos, FilaSinArchivoDiceFotografiaNoDisponible) {
  fotos(4);
  QFile::remove(QDir(media::CarpetaFotos()).filePath("p2.jpg"));
  frmFotos* w = abre(toro);
  const auto avisos = [w] {
    QString r;
    for (auto* l : w->lblNoDisponible) r += l->isVisibleTo(w) ? "X" : "-";
    return r;
  };
  // The row without a file keeps its place in the page: p3 stays in the third pane instead of
  // moving up.
  EXPECT_EQ(panes(w), "p1 - p3");
  EXPECT_EQ(avisos(), "-X-");
  EXPECT_EQ(w->lblNoDisponible[1]->text(), "Fotografía no disponible");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "p4 - -");
  EXPECT_EQ(avisos(), "---") << "panes without a row stay blank";
}

// A page of three large 16-bit pictures decodes them one after another on
// the thread pool, and shows them all; one that would take too much memory
// says so in its pane and is never decoded.
TEST_F(VentanasFotos, LasFotosGrandesDeUnaPaginaSeDescodificanDeUnaEnUna) {
  const QDir dir(media::CarpetaFotos());
  QDir().mkpath(dir.path());
  for (int i = 1; i <= 4; ++i) {
    const QString nombre = QStringLiteral("p%1.png").arg(i);
    // A 3000 × 3000 picture at 8 bytes a pixel takes about 69 MB, large but under the 256 MB
    // limit; the fourth, at 10000 × 10000, would take 763 MB.
    ASSERT_TRUE(escribePng16(dir.filePath(nombre), i == 4 ? 10000 : 3000, i == 4 ? 10000 : 3000));
    carpeta.bd().insert("T_FOTOS", {{"A_FICHAS", toro}, {"archivo", nombre}, {"titulo", nombre}});
  }
  DescodificacionesGrandes grandes;
  frmFotos* w = abre(toro);
  const auto esperaPaneles = [w] {
    // Waits for the three panes together, ten seconds at most, and keeps the event loop running so
    // that finished pictures can arrive.
    for (int i = 0; i < 1000 && (w->panel[0]->cargando() || w->panel[1]->cargando() || w->panel[2]->cargando()); ++i)
      QTest::qWait(10);
  };
  esperaPaneles();
  EXPECT_EQ(panes(w), "p1 p2 p3");
  EXPECT_GE(grandes.cuantas(), 3);  // a pane laid out anew decodes at its new size
  // At most one large picture was being decoded at any moment, which keeps the memory in use to
  // that of one and not three.
  EXPECT_EQ(grandes.simultaneas(), 1);
  for (auto* p : w->panel) {
    EXPECT_EQ(p->aviso(), "");
    EXPECT_FALSE(p->imagen()->pixmap().isNull());
  }
  // The count starts again, so the zero checked at the end speaks of the second page alone.
  grandes.reinicia();
  pulsa(w, "cmdSiguiente");
  esperaPaneles();
  EXPECT_EQ(w->panel[0]->aviso(),
            "No se puede mostrar la imagen \"p4.png\": mide 10000 × 10000 píxeles, ocuparía 763 MB al leerla y el "
            "programa no muestra imágenes que ocupan más de 256 MB al leerlas.");
  // The warning is also shown as a dialog, not only inside the pane.
  EXPECT_TRUE(guion->ultimo().endsWith(w->panel[0]->aviso())) << qPrintable(guion->ultimo());
  EXPECT_EQ(grandes.cuantas(), 0);
}

TEST_F(VentanasFotos, PaginaDeTresEnTresYVuelveAlPrincipio) {
  fotos(7, 1);
  frmFotos* w = abre(toro);
  EXPECT_EQ(columna(w->gridFichas, 1).first(), "TORO");  // the animal asked for comes first
  EXPECT_EQ(panes(w), "p1* p2 p3");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "p4 p5 p6");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "p7 - -");
  pulsa(w, "cmdAnterior");
  // Going back does not return to p4 p5 p6. The pages fit a step of six rows back from the row
  // after the last one shown: after p7 that is 8, and 8 − 6 gives p2.
  EXPECT_EQ(panes(w), "p2 p3 p4");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "p5 p6 p7");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "p1 p2 p3");  // wrapped round: no box ticked
  pulsa(w, "cmdAnterior");
  // After p1 p2 p3 the same step would land before the first row, so the page stays at the
  // beginning.
  EXPECT_EQ(panes(w), "p1* p2 p3");
  // The picture keeps its proportions inside the pane.
  const QLabel* foto = w->panel[0]->imagen();
  // The test picture measures 40 × 30; the tolerance allows for sizes rounded to whole pixels.
  EXPECT_NEAR(double(foto->width()) / foto->height(), 40.0 / 30.0, 0.05);
}

TEST_F(VentanasFotos, UnaFotoSinArchivoDejaSuPanelVacioYSigue) {
  fotos(3);
  QFile::remove(QDir(media::CarpetaFotos()).filePath("p2.jpg"));
  frmFotos* w = abre(toro);
  EXPECT_EQ(panes(w), "p1 - p3");
  // Showing a photo whose file is gone neither deletes its row nor, as the next check says, opens
  // a dialog.
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 3);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(VentanasFotos, MarcarPredeterminadaYBorrar) {
  fotos(3, 1);
  frmFotos* w = abre(toro);
  w->chkFoto[1]->click();
  // Ticking one box unticks the former one on screen, and the marks read from the table below
  // agree with it.
  EXPECT_EQ(panes(w), "p1 p2* p3");
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(predeterminada, '') FROM (SELECT predeterminada FROM T_FOTOS ORDER BY A_FOTOS)").toString(), "010");
  // Past the last photo there is no current one.
  pulsa(w, "cmdEditar");
  pulsa(w, "cmdBaja");
  EXPECT_EQ(guion->textosMostrados(), QStringList({"No hay fotos para editar", "No hay fotos para dar de baja"}));
  // Choosing a row in this grid makes its photo the current one, so the button now has something
  // to delete.
  w->gridVideos->selectRow(0);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "cmdBaja");
  EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar Foto 1?");
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 2);
  // Only the row is deleted; the picture file stays in the folder.
  EXPECT_TRUE(QFile::exists(QDir(media::CarpetaFotos()).filePath("p1.jpg")));
  EXPECT_EQ(panes(w), "- - -");
  w->chkFoto[0]->click();  // an empty pane writes nothing
  // Two rows remain, p2 and p3, and the mark is still on p2: the click on the empty pane changed
  // nothing.
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(predeterminada, '') FROM (SELECT predeterminada FROM T_FOTOS ORDER BY A_FOTOS)").toString(), "10");
}

TEST_F(VentanasFotos, LaVistaSolaLlevaElCodigoYLaPaginaSeConserva) {
  fotos(4);
  frmFotos* w = abre(toro);
  pulsa(w, "cmdSiguiente");
  QString titulo;
  bool conImagen = false;
  forms::alAbrirModal([&](QWidget* v) {
    titulo = v->windowTitle();
    conImagen = !v->findChild<QLabel*>("fotosolo")->pixmap().isNull();
  });
  pulsa(w, "cmdvd1Panatalla");
  // The title is the name, a space and the code. This opener gives no name, so the title begins
  // with the space; the second one below gives both.
  EXPECT_EQ(titulo, " ABC005M123");
  EXPECT_TRUE(conImagen);
  EXPECT_EQ(panes(w), "p4 - -");  // kept: the view said "Solo"
  // Another opener: its name and spaced code.
  QWidget* solo = forms::crea("frmFotoSolo");
  solo->setProperty("cg", "ABC 005 M 123");
  solo->setProperty("Nombre", "TORO");
  solo->show();
  EXPECT_EQ(solo->windowTitle(), "TORO ABC 005 M 123");
  // A window this low leaves hardly any room for the picture, and the label's height must not come
  // out negative.
  solo->resize(400, 5);
  EXPECT_GE(solo->findChild<QLabel*>("fotosolo")->height(), 0);
  solo->close();
}

TEST_F(VentanasFotos, AltaDesdeElEditorYElNavegadorLaMuestra) {
  const QString dir = carpeta.ruta() + "/camara";
  creaJpg(dir + "/IMG_1.jpg", 60, 40);
  creaJpg(dir + "/notas.png");
  frmFotos* w = abre(toro);
  EXPECT_EQ(panes(w), "- - -");
  QStringList archivos;
  forms::alAbrirModal([&](QWidget* v) {
    auto* e = static_cast<frmAnadirFoto*>(v);
    EXPECT_EQ(e->txtCodGenealogico->text(), "ABC005M123");
    EXPECT_EQ(e->txtNombre->text(), "TORO");
    e->Dir1->fijaRuta(dir);
    e->File1->fijaRuta(dir);
    for (int i = 0; i < e->File1->count(); ++i) archivos << e->File1->item(i)->text();
    // Accepting without a selection warns and leaves the editor open, which is why the same editor
    // can go on to a valid choice.
    e->cmdAceptar_Click();  // nothing selected yet
    e->File1->selecciona("IMG_1.jpg");
    e->txtTitulo->setText("Campo");
    e->cmdAceptar_Click();
  });
  pulsa(w, "cmdAlta");
  // The file list offers the .jpg and leaves out the .png beside it.
  EXPECT_EQ(archivos, QStringList{"IMG_1.jpg"});
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Debe seleccionar un archivo de fotografia"});
  // The folder of the accepted photo is remembered, with a closing slash.
  EXPECT_EQ(g::carpetaUltimaImagen, dir + "/");
  const QString nombre = QString::number(toro) + "f00.jpg";
  EXPECT_EQ(carpeta.bd().scalar("SELECT titulo || '|' || archivo || '|' || predeterminada FROM T_FOTOS").toString(),
            "Campo|" + nombre + "|0");
  // The browser was empty before and shows the new photo as soon as the editor closes, without
  // being opened again.
  EXPECT_EQ(panes(w), QFileInfo(nombre).baseName() + " - -");
}

TEST_F(VentanasFotos, ElEditorRechazaLoQueNoEsImagenYEnterEnLasCarpetasSoloEntra) {
  const QString dir = carpeta.ruta() + "/camara";
  creaJpg(dir + "/sub/IMG_2.jpg");
  escribeArchivo(dir + "/falsa.jpg", "no es una foto");
  frmFotos* w = abre(toro);
  forms::alAbrirModal([&](QWidget* v) {
    auto* e = static_cast<frmAnadirFoto*>(v);
    e->Dir1->fijaRuta(dir);
    QListWidget* l = e->Dir1->lista();
    l->setFocus();
    l->setCurrentItem(l->findItems("sub", Qt::MatchExactly).value(0));
    QTest::keyClick(l, Qt::Key_Return);  // enters the folder, accepts nothing
    EXPECT_EQ(e->Dir1->ruta(), dir + "/sub");
    // The file list follows the folder list into the subfolder.
    EXPECT_EQ(e->File1->ruta(), dir + "/sub");
    EXPECT_TRUE(e->isVisible());
    e->File1->fijaRuta(dir);
    e->File1->selecciona("falsa.jpg");
    e->cmdAceptar_Click();
    EXPECT_TRUE(e->isVisible());
    // The refused file leaves the editor open, so the test closes it itself.
    e->close();
  });
  pulsa(w, "cmdAlta");
  const QStringList textos = guion->textosMostrados();
  ASSERT_FALSE(textos.isEmpty());
  EXPECT_EQ(textos.last(), "El archivo " + QDir::toNativeSeparators(dir + "/falsa.jpg") +
                               " no es una imagen que el programa pueda mostrar.");
  // Had the Return key also pressed the accept button, nothing would have been selected and this
  // warning would be among the texts.
  EXPECT_FALSE(textos.contains("Debe seleccionar un archivo de fotografia"));
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 0);
  EXPECT_TRUE(QDir(media::CarpetaFotos()).isEmpty());
}

TEST_F(VentanasFotos, ElMenuMultimediaAbreLasFotosDeSuAnimal) {
  fotos(1);
  QWidget* menu = forms::crea("frmMultimedia");
  menu->setProperty("idFicha", toro);
  menu->show();
  QString primero;
  forms::alAbrirModal([&](QWidget* v) { primero = columna(static_cast<frmFotos*>(v)->gridFichas, 1).first(); });
  pulsa(menu, "cmdFotografias");
  EXPECT_EQ(primero, "TORO");
  // The same menu is used twice with another animal, so the property must be read at each press
  // and not once on opening.
  menu->setProperty("idFicha", otro);
  forms::alAbrirModal([&](QWidget* v) { primero = columna(static_cast<frmFotos*>(v)->gridFichas, 1).first(); });
  pulsa(menu, "cmdFotografias");
  EXPECT_EQ(primero, "PALOMA");
}

TEST_F(VentanasFotos, BuscarPorNombreConComillaYPorSexoYNumero) {
  const qint32 otra = anadeGanaderia(carpeta.bd(), "XYZ", "Otra");
  anadeAnimal(carpeta.bd(), otra, "XYZ", "M", "123", QDate(2009, 1, 1), "TORO D'ORO");
  frmFotos* w = abre(toro);
  // The apostrophe is part of the search text and must not end a string in the query. Case is
  // ignored, and animals of other herds are found too.
  w->txtBusca->setText("toro d'");
  pulsa(w, "cmdOkBusca");
  EXPECT_EQ(columna(w->gridFichas, 1), QStringList{"TORO D'ORO"});
  w->optNumero->click();
  w->txtSexo->setText("M");
  // The zero in front does not count: 0123 finds number 123 in both herds, and the animal of 2009
  // comes before that of 2005.
  w->txtBusca->setText("0123");
  pulsa(w, "cmdOkBusca");
  EXPECT_EQ(columna(w->gridFichas, 1), QStringList({"TORO D'ORO", "TORO"}));  // newest guarismo first
}

TEST_F(VentanasFotos, ElReportajeImportaYMuestraSuRegistro) {
  const QString dir = carpeta.ruta() + "/reportaje";
  creaJpg(dir + "/ABC005M123.jpg");
  creaJpg(dir + "/ZZZ001M001.jpg");
  carpeta.bd().execute("INSERT INTO T_REPORTAJE (archivo) VALUES ('viejo.jpg')");
  auto* w = static_cast<frmReportajeFotografico*>(forms::crea("frmReportajeFotografico"));
  // Creating the window is enough to empty the log; it has not been shown yet.
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_REPORTAJE").toInt(), 0);  // emptied on opening
  w->show();
  w->Dir1->fijaRuta(dir);
  QStringList textos;
  forms::alAbrirModal([&](QWidget* v) {
    EXPECT_EQ(v->objectName(), "frmInformeReportaje");
    // The texts are gathered from the report's own pages, in document order, so their positions
    // can be compared below.
    for (const auto& p : static_cast<VisorInforme*>(v)->documento().paginas)
      for (const auto& e : p.elementos) textos << e.texto;
    EXPECT_NE(v->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  w->cmdAceptar_Click();
  EXPECT_TRUE(textos.contains("Ganadería: Los Álamos"));
  const int incluida = textos.indexOf("Incluida con éxito"), no = textos.indexOf("No se ha incluido");
  EXPECT_GE(incluida, 0);
  // The report keeps the order of the import: ABC005M123.jpg, which has an animal, comes before
  // ZZZ001M001.jpg, which has none.
  EXPECT_GT(no, incluida);
  EXPECT_TRUE(textos.contains("ABC005M123"));
}

}  // namespace

namespace {

TEST_F(VentanasFotos, ElRegistroSeGuardaEnPdfSoloSiSeAceptaElDialogo) {
  carpeta.bd().execute("INSERT INTO T_REPORTAJE (archivo, codejem, Resultado) VALUES ('ABC005M123.jpg', "
                       "'ABC005M123', 'Incluida con éxito')");
  QWidget* v = forms::crea("frmInformeReportaje");
  v->show();
  // An answer without a value stands for a cancelled file dialog; the next one gives a path.
  guion->textos = {std::nullopt};
  pulsa(v, "cmdGuardarPDF");
  // Looks through the subfolders too, and for names beginning with Informe, so a report saved
  // under another name after the cancellation would also be found.
  auto pdfs = [&] {
    QStringList r;
    QDirIterator it(carpeta.ruta(), {"*.pdf", "Informe*"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QFileInfo(it.next()).fileName();
    return r;
  };
  EXPECT_TRUE(pdfs().isEmpty());
  guion->textos = {carpeta.ruta() + "/reportaje.pdf"};
  pulsa(v, "cmdGuardarPDF");
  EXPECT_EQ(pdfs(), QStringList{"reportaje.pdf"});
  // The text is read back from the PDF, so an empty or broken document would not pass.
  EXPECT_TRUE(textoPdf(carpeta.ruta() + "/reportaje.pdf").contains("Incluida con éxito"));
}

}  // namespace
