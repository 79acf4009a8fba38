// The videos browser with its panes, the video file and media editors, the
// link editor and the repair of media paths.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QtEndian>

#include "core/Actualizaciones.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "media/Selectores.h"
#include "media/Ventanas.h"
#include "media/frmAnadirFuente.h"
#include "media/frmAnadirVideo.h"
#include "media/frmRepararRutasVideos.h"
#include "media/frmVideoURL.h"
#include "media/frmvideos.h"
#include "platform/Formularios.h"
#include "platform/Reproductor.h"
#include "support/Ventanas.h"

using namespace prueba;

namespace {

// A short AVI: raw 8x8 pictures at 10 per second and 16-bit mono sound,
// which every multimedia backend decodes.
void escribeAviConSonido(const QString& ruta, int cuadros = 20) {
  // One picture is 8 * 8 * 3 = 192 bytes, and its 24-byte rows are already a multiple of four, so
  // they need no padding. The sound that goes with it is 8000 / 10 * 2 = 1600 bytes, or 800
  // samples.
  const quint32 ancho = 8, alto = 8, fps = 10, hz = 8000, cuadro = ancho * alto * 3, sonido = hz / fps * 2;
  // The argument is taken by value so that it can be turned to little-endian in place; QByteArray
  // copies its bytes before it goes out of scope.
  auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
  auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
  // A RIFF chunk is an id of four characters, the length of the data and the data. Data of odd
  // length would need a padding byte that is not added here, so what is passed in must have an
  // even length, as the 192-byte pictures and 1600-byte sounds do.
  auto trozo = [&](const char* id, const QByteArray& d) { return QByteArray(id, 4) + u32(d.size()) + d; };
  auto lista = [&](const char* tipo, const QByteArray& d) { return trozo("LIST", QByteArray(tipo, 4) + d); };
  // A stream runs at ritmo / escala units per second and largo counts those units. With 20
  // pictures the video has 20 units at 10 per second and the sound 20 * 1600 / 2 = 16000 at 8000
  // per second, so both last two seconds.
  auto cabecera = [&](const char* tipo, quint32 escala, quint32 ritmo, quint32 largo, quint32 muestra) {
    return QByteArray(tipo, 4) + QByteArray(4, 0) + u32(0) + u32(0) + u32(0) + u32(escala) + u32(ritmo) + u32(0) +
           u32(largo) + u32(0) + u32(0xFFFFFFFF) + u32(muestra) + QByteArray(8, 0);
  };
  // The first two values are the microseconds per picture, 1000000 / 10 = 100000, and the bytes
  // per second of both streams, 192 * 10 + 8000 * 2 = 17920.
  const QByteArray avih = u32(1000000 / fps) + u32(cuadro * fps + hz * 2) + u32(0) + u32(0x10) + u32(cuadros) +
                          u32(0) + u32(2) + u32(cuadro) + u32(ancho) + u32(alto) + QByteArray(16, 0);
  const QByteArray bmp = u32(40) + u32(ancho) + u32(alto) + u16(1) + u16(24) + u32(0) + u32(cuadro) + QByteArray(16, 0);
  const QByteArray wav = u16(1) + u16(1) + u32(hz) + u32(hz * 2) + u16(2) + u16(16) + u16(0);
  QByteArray hdrl = lista("hdrl", trozo("avih", avih) +
                                      lista("strl", trozo("strh", cabecera("vids", 1, fps, cuadros, 0)) +
                                                        trozo("strf", bmp)) +
                                      lista("strl", trozo("strh", cabecera("auds", 1, hz, cuadros * sonido / 2, 2)) +
                                                        trozo("strf", wav)));
  QByteArray movi, idx1;
  for (int i = 0; i < cuadros; ++i) {
    QByteArray tono(sonido, 0);
    // Only the high byte of every second 16-bit sample is set, so the samples alternate between
    // 0x2000 and 0.
    for (quint32 k = 0; k < sonido; k += 4) tono[k + 1] = 0x20;  // a square wave
    for (const auto& [id, d] : {std::pair{"00db", QByteArray(cuadro, char(i * 10))}, std::pair{"01wb", tono}}) {
      // The index entry goes in before the chunk is appended, because movi.size() must still be
      // the place where that chunk will begin. Offsets count from the "movi" tag, hence the 4: the
      // first picture is at 4 and its sound at 4 + 8 + 192 = 204.
      idx1 += QByteArray(id, 4) + u32(0x10) + u32(4 + movi.size()) + u32(d.size());
      movi += trozo(id, d);
    }
  }
  QFile f(ruta);
  // A failed assertion leaves only this helper; the test that called it goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(trozo("RIFF", "AVI " + hdrl + lista("movi", movi) + trozo("idx1", idx1)));
}

// Each test starts with one farm, one bull and one medium whose folder exists. Dialog answers are
// scripted through guion, and the texts shown are read back from it.
class VentanasVideos : public ::testing::Test {
 protected:
  void SetUp() override {
    media::RegistraVentanas();
    // With this player the tests can count the starts of a pane and raise its failure signal by
    // hand, and the empty files made by videos() are enough.
    reproductor::fijaFabrica([](const reproductor::Ajustes&, QWidget* p) {
      return new reproductor::ReproductorSimple(false, p);
    });
    core::CreaTablaVideosUrl(carpeta.bd());
    ganaderia = anadeGanaderia(carpeta.bd(), "ABC", "Los Álamos");
    // The browser takes the current farm from this global, so the bull opens normally and an
    // animal of another farm can be refused.
    g::idGanaderia = ganaderia;
    toro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "M", "123", QDate(2005, 3, 10), "TORO");
    dir = carpeta.ruta() + "/videos";
    QDir().mkpath(dir);
    medio = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Finca"}, {"UNIDAD", "/ [DATOS]"}, {"RUTADIRECTORIO", dir},
                                             {"HAYRUTA", 1}, {"DRIVERTYPE", "3"}});
  }
  // The player factory and the link opener outlive a test. The opener of the link test holds a
  // reference to a local list of that test, so it must not stay behind for the next one.
  void TearDown() override {
    cierraVentanas();
    reproductor::fijaFabrica({});
    media::fijaAbridor({});
  }
  // Adds n rows with their empty files, numbered with two digits: 7 gives ABC005M123V07.avi.
  // Without enMedio they belong to the medium of the fixture; a second call starts again at 01 and
  // reuses the same file names.
  void videos(int n, qint64 enMedio = 0) {
    for (int i = 1; i <= n; ++i) {
      const QString nombre = QStringLiteral("ABC005M123V%1.avi").arg(i, 2, 10, QLatin1Char('0'));
      QFile f(dir + "/" + nombre);
      f.open(QIODevice::WriteOnly);
      // UNIDAD already holds the leading slash, so mid(1) takes it off the folder; the two joined
      // give the full path again.
      carpeta.bd().insert("T_VIDEOS", {{"A_FICHAS", toro}, {"A_MEDIO", enMedio ? enMedio : medio}, {"UNIDAD", "/"},
                                       {"RUTADIRECTORIO", dir.mid(1)}, {"NOMBREARCHIVO", nombre},
                                       {"TITULO", QStringLiteral("Video %1").arg(i)}});
    }
  }
  // The animal is set before the window is shown, because the window decides at opening whether it
  // may be seen and what to list.
  frmvideos* abre(qint32 ficha) {
    auto* w = static_cast<frmvideos*>(forms::crea("frmvideos"));
    w->setProperty("ficha", ficha);
    w->show();
    return w;
  }
  // Sums up the panes as the last two characters of each file name, with "-" for an empty one: a
  // page with only the seventh video reads "07 - -".
  static QString panes(frmvideos* w) {
    QStringList r;
    for (auto* v : w->video) r << (v->archivo().isEmpty() ? QString("-") : QFileInfo(v->archivo()).baseName().right(2));
    return r.join(' ');
  }
  GuionDialogos guion;
  Carpeta carpeta;
  qint32 ganaderia = 0, toro = 0;
  qint64 medio = 0;
  QString dir;
};

TEST_F(VentanasVideos, UnAnimalDeOtraGanaderiaNoSeAbre) {
  const qint32 otra = anadeGanaderia(carpeta.bd(), "XYZ", "Otra");
  const qint32 ajeno = anadeAnimal(carpeta.bd(), otra, "XYZ", "M", "1", QDate(2005, 1, 1));
  // The window may be deleted once it has refused the animal, so a plain pointer could dangle
  // after the events are processed. Either outcome, deleted or hidden, is accepted.
  QPointer<frmvideos> w = abre(ajeno);
  QApplication::processEvents();
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Ejemplar no disponible en esta ganaderia"});
  EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(VentanasVideos, PaginaDeTresEnTresYLosPanelesNoArrancanSolos) {
  videos(7);
  frmvideos* w = abre(toro);
  EXPECT_EQ(panes(w), "- - -");
  pulsa(w, "cmdVervideos");
  EXPECT_EQ(panes(w), "01 02 03");
  // The first press after cmdVervideos still shows page one, so the list begins with it. Seven
  // videos then give pages of three, three and one, and the fourth press goes round to the
  // beginning.
  for (const char* esperado : {"01 02 03", "04 05 06", "07 - -", "01 02 03"}) {
    pulsa(w, "cmdSiguiente");
    EXPECT_EQ(panes(w), esperado);
  }
  // Only after the last page do the loaded panes start.
  auto* p = static_cast<reproductor::ReproductorSimple*>(w->video[0]);
  EXPECT_EQ(p->vecesReproducido, 1);
}

TEST_F(VentanasVideos, UnVideoQueElReproductorRechazaSeAvisaConSuMotivo) {
  videos(1);
  frmvideos* w = abre(toro);
  pulsa(w, "cmdVervideos");
  const QString motivo = reproductor::MotivoFallo(w->video[0]->archivo(), 2);
  // The signal is emitted by hand in place of a real playback failure; the window must show the
  // reason word for word, once.
  emit w->video[0]->fallo(motivo);
  EXPECT_EQ(guion->textosMostrados(), QStringList{motivo});
}

TEST_F(VentanasVideos, UnArchivoQueFaltaAvisaSegunElMedioYSigue) {
  videos(3);
  // The row stays in the database and only its file goes. The pane of the missing video is left
  // empty and the third video keeps its place, giving "01 - 03" and not "01 03 -".
  QFile::remove(dir + "/ABC005M123V02.avi");
  frmvideos* w = abre(toro);
  pulsa(w, "cmdVervideos");
  EXPECT_EQ(panes(w), "01 - 03");
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"Es posible que la carpeta correspondiente al medio Finca haya sido movida o borrada."});
  // A medium whose folder went missing: its videos are not listed at all.
  const qint64 perdido = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Perdido"}, {"UNIDAD", "/"},
                                                          {"RUTADIRECTORIO", carpeta.ruta() + "/no"}, {"HAYRUTA", 1}});
  videos(1, perdido);
  frmvideos* otra = abre(toro);
  // There are four rows now, and V01 does exist in the good folder. The fourth is left out because
  // of the folder of its medium, while the row of the deleted V02 is still listed.
  EXPECT_EQ(otra->gridVideos->model()->rowCount(), 3);
}

TEST_F(VentanasVideos, ElAudioSeOyeEnUnSoloPanel) {
  frmvideos* w = abre(toro);
  // One letter per pane, "o" for heard and "s" for silent.
  auto silencios = [&] {
    QString r;
    for (auto* v : w->video) r += v->silencio() ? "s" : "o";
    return r;
  };
  EXPECT_EQ(silencios(), "oss");
  w->audioB[0]->click();
  EXPECT_EQ(silencios(), "sss");
  // isHidden() tells whether the button itself was hidden, whatever the state of its parents, so
  // the check does not depend on the layout around it.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->audioA[i]->isHidden());
  w->audioA[1]->click();
  EXPECT_EQ(silencios(), "sos");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(w->audioA[i]->isHidden());
    // Turning on the sound of pane 1 silences the others, and the button to silence is left only
    // on the pane that is heard.
    EXPECT_EQ(w->audioB[i]->isHidden(), i != 1);
  }
}

TEST_F(VentanasVideos, ElReproductorSoloConservaLosPanelesUnaVez) {
  videos(4);
  frmvideos* w = abre(toro);
  pulsa(w, "cmdVervideos");
  pulsa(w, "cmdSiguiente");
  pulsa(w, "cmdSiguiente");
  EXPECT_EQ(panes(w), "04 - -");
  QString archivo;
  // The handler is set before the press, because the press does not return until the modal window
  // has closed.
  forms::alAbrirModal([&](QWidget* v) {
    archivo = v->findChild<reproductor::Reproductor*>("mdSoloVideo")->archivo();
  });
  pulsa(w, "cmdvd1Panatalla");
  EXPECT_TRUE(archivo.endsWith("ABC005M123V04.avi"));
  EXPECT_EQ(panes(w), "04 - -");  // kept after the single player
  forms::alAbrirModal([](QWidget*) {});
  pulsa(w, "cmdAlta");  // the editor closes without saving
  EXPECT_EQ(panes(w), "01 02 03");  // reloaded: "Solo" was read once
}

TEST_F(VentanasVideos, BorrarYEditarSinVideoActual) {
  videos(2);
  frmvideos* w = abre(toro);
  pulsa(w, "cmdVervideos");
  pulsa(w, "cmdSiguiente");  // past the last video
  pulsa(w, "cmdEditar");
  pulsa(w, "cmdBaja");
  EXPECT_EQ(guion->textosMostrados(), QStringList({"No hay videos para editar", "No hay videos para borrar"}));
  // Row 1 is the second video. Selecting it in the grid gives the window a current video again
  // after the paging had run out.
  w->gridVideos->selectRow(1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "cmdBaja");
  EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar Video 2?");
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS").toInt(), 1);
  // Deleting a video removes its row; the file stays on the disk.
  EXPECT_TRUE(QFile::exists(dir + "/ABC005M123V02.avi"));
}

TEST_F(VentanasVideos, BuscarPorNombreONumeroEnTodasLasGanaderias) {
  const qint32 otra = anadeGanaderia(carpeta.bd(), "XYZ", "Otra");
  anadeAnimal(carpeta.bd(), otra, "XYZ", "H", "007", QDate(2005, 1, 1), "TOROS");
  frmvideos* w = abre(toro);
  // The name is matched whole and without regard to case: "toro" finds TORO but not TOROS.
  w->txtBusca->setText("toro");
  pulsa(w, "cmdOkBusca");
  EXPECT_EQ(columna(w->gridFichas, 1), QStringList{"TORO"});
  w->optNumero->setChecked(true);
  // Numbers are compared by value, so "7" finds "007", and it does so in a farm other than the
  // current one.
  w->txtBusca->setText("7");
  pulsa(w, "cmdOkBusca");
  EXPECT_EQ(columna(w->gridFichas, 1), QStringList{"TOROS"});
  // Text that is not a number finds nothing and empties the grid, which also leaves the window
  // without an animal for the cmdAlta press below.
  w->txtBusca->setText("abc");
  pulsa(w, "cmdOkBusca");
  EXPECT_EQ(w->gridFichas->model()->rowCount(), 0);
  EXPECT_EQ(guion->ultimo(), "No hay ningún ejemplar con ese número");
  pulsa(w, "cmdAlta");  // no animal: told, nothing opened
  EXPECT_EQ(guion->ultimo(), "No hay ningún ejemplar seleccionado");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
}

TEST_F(VentanasVideos, EnlacesSeAbrenSinBlancosYSoloSiSonWeb) {
  carpeta.bd().insert("T_VIDEOS_URL", {{"A_Fichas", toro}, {"Titulo", "Faena"}, {"URL", "  https://v.ejemplo/f  "}});
  carpeta.bd().insert("T_VIDEOS_URL", {{"A_Fichas", toro}, {"Titulo", "Malo"}, {"URL", "file:///etc/passwd"}});
  QStringList abiertos;
  media::fijaAbridor([&](const QString& u) {
    abiertos << u;
    return true;
  });
  frmvideos* w = abre(toro);
  // No row has been selected yet, so this press uses the first link, the current one from the
  // opening. Its blanks are trimmed before the opener gets it.
  pulsa(w, "cmdURL");
  w->grdVideosURL->selectRow(1);
  // The second link has a file scheme: it is refused with a message and never reaches the opener,
  // so abiertos keeps a single entry.
  pulsa(w, "cmdURL");
  EXPECT_EQ(abiertos, QStringList{"https://v.ejemplo/f"});
  EXPECT_EQ(guion->ultimo(), media::kEnlaceNoValido);
  // Editing from the browser: the link editor gets the link and saves it.
  w->grdVideosURL->selectRow(0);
  forms::alAbrirModal([](QWidget* v) {
    auto* e = static_cast<frmVideoURL*>(v);
    EXPECT_EQ(e->txtURLNombre->text(), "Faena");
    EXPECT_EQ(e->lblNombre->text(), "TORO");
    e->txtURL->setText("https://v.ejemplo/nueva");
    e->cmdAceptar_Click();
  });
  pulsa(w, "cmdEditarU");
  // The grid is read again after the editor closes, so the new address shows without reopening the
  // browser.
  EXPECT_EQ(columna(w->grdVideosURL, 1), QStringList({"https://v.ejemplo/nueva", "file:///etc/passwd"}));
}

TEST_F(VentanasVideos, ElEditorDeEnlacesRechazaDuplicadosYSeQuedaAbierto) {
  carpeta.bd().insert("T_VIDEOS_URL", {{"A_Fichas", toro}, {"Titulo", "Faena 2019"}, {"URL", "http://v.ejemplo/1"}});
  auto* e = static_cast<frmVideoURL*>(forms::crea("frmVideoURL"));
  e->setProperty("sModo", "ADD");
  e->setProperty("idFicha", toro);
  e->show();
  e->cmdAceptar_Click();
  // The description is trimmed before it is compared, so this counts as a duplicate although the
  // address differs.
  e->txtURLNombre->setText(" Faena 2019 ");
  e->txtURL->setText("http://v.ejemplo/2");
  e->cmdAceptar_Click();
  e->txtURL->clear();
  e->cmdProbarURL_Click();
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"Debe cumplimentar una descripción y una URL del vídeo",
                         "Ya existe un vídeo con esta descripción para este ejemplar",
                         "Debe cumplimentar una URL del vídeo para comprobar que funciona"}));
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS_URL").toInt(), 1);
}

TEST_F(VentanasVideos, ElEditorDeVideoConservaTituloYDescripcionAlEditar) {
  // With the code ABC005M123 only the first and the last are offered. V2 has a single digit and
  // XYZ021H001 is another animal; the extension may vary.
  for (const char* n : {"ABC005M123V01.avi", "ABC005M123V2.avi", "XYZ021H001V01.avi", "ABC005M123V07.mkv"}) {
    QFile f(dir + "/" + n);
    f.open(QIODevice::WriteOnly);
  }
  // A second medium is there so that the editor has to pick the one the video belongs to; the
  // folder of this one does not directly hold the files listed.
  const qint64 otro = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Otro"}, {"UNIDAD", "/"}, {"RUTADIRECTORIO", carpeta.ruta()}, {"HAYRUTA", 1}});
  const qint64 id = carpeta.bd().insert("T_VIDEOS", {{"A_FICHAS", toro}, {"A_MEDIO", medio}, {"UNIDAD", "/"},
                                                     {"RUTADIRECTORIO", dir.mid(1)}, {"NOMBREARCHIVO", "ABC005M123V07.mkv"},
                                                     {"TITULO", "Tentadero"}, {"DESCRIPCION", "Con la muleta"}});
  Q_UNUSED(otro);
  auto* e = static_cast<frmAnadirVideo*>(forms::crea("frmAnadirVideo"));
  e->setProperty("situacion", "Editar");
  e->setProperty("idVideo", id);
  e->setProperty("codgen", "ABC005M123");
  e->show();
  EXPECT_TRUE(e->frPaso2->isEnabled());
  QStringList lista;
  for (int i = 0; i < e->File1->count(); ++i) lista << e->File1->item(i)->text();
  EXPECT_EQ(lista, QStringList({"ABC005M123V01.avi", "ABC005M123V07.mkv"}));
  EXPECT_EQ(e->File1->seleccionado(), "ABC005M123V07.mkv");
  EXPECT_EQ(e->txtTitulo->text(), "Tentadero");
  EXPECT_EQ(e->txtDescripcion->text(), "Con la muleta");
  e->File1->selecciona("ABC005M123V01.avi");
  e->cmdAnadir_Click();
  // Only the file was changed. Title, description and animal must survive the save, while UNIDAD
  // is taken anew from the medium: the row had "/" and ends with "/ [DATOS]".
  const auto v = carpeta.bd().snapshot("SELECT * FROM T_VIDEOS WHERE A_VIDEO = ?", {id});
  EXPECT_EQ(v.campo("NOMBREARCHIVO").toString(), "ABC005M123V01.avi");
  EXPECT_EQ(v.campo("TITULO").toString(), "Tentadero");
  EXPECT_EQ(v.campo("DESCRIPCION").toString(), "Con la muleta");
  EXPECT_EQ(v.campo("RUTADIRECTORIO").toString(), dir.mid(1));
  EXPECT_EQ(v.campo("UNIDAD").toString(), "/ [DATOS]");
  EXPECT_EQ(v.campo("A_FICHAS").toInt(), toro);
}

TEST_F(VentanasVideos, BorrarUnMedioPreguntaDosVeces) {
  videos(2);
  auto* e = static_cast<frmAnadirVideo*>(forms::crea("frmAnadirVideo"));
  e->setProperty("situacion", "Anadir");
  e->show();
  // Yes to the first question and No to the second must leave the medium in place.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No};
  e->cmdBaja_Click();
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_MEDIOS").toInt(), 1);
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  e->cmdBaja_Click();
  // The second attempt asks the same two questions again, so only the first pair is compared.
  EXPECT_EQ(guion->textosMostrados().mid(0, 2),
            QStringList({"¿Esta seguro que desea eliminar Finca y todos sus videos?",
                         "Si continua con este proceso perdera todos los videos dependientes de este medio,¿Desea "
                         "continuar?"}));
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_MEDIOS").toInt(), 0);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS").toInt(), 0);
  e->cmdEditar_Click();
  EXPECT_EQ(guion->ultimo(), "No hay fuente para editar");
}

TEST_F(VentanasVideos, ElEditorDeMediosExigeNombreYNoTocaLaAccesibilidad) {
  auto* f = static_cast<frmAnadirFuente*>(forms::crea("frmAnadirFuente"));
  f->setProperty("situacion", "Alta");
  f->show();
  f->cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "El Titulo no puede estar en blanco.");
  EXPECT_TRUE(f->isVisible());
  // Only an empty title is refused; two blanks pass and are stored as typed.
  f->txtTitulo->setText("  ");
  f->Dir1->fijaRuta(dir);
  f->cmdAceptar_Click();
  // The fixture already has a medium, so the new one is found by its highest key.
  const auto m = carpeta.bd().snapshot("SELECT * FROM T_MEDIOS ORDER BY A_MEDIO DESC LIMIT 1");
  EXPECT_EQ(m.campo("TITULO").toString(), "  ");
  EXPECT_EQ(m.campo("RUTADIRECTORIO").toString(), dir);
  EXPECT_EQ(m.campo("HAYRUTA").toInt(), 1);
  // Editing keeps HAYRUTA.
  carpeta.bd().execute("UPDATE T_MEDIOS SET HAYRUTA = 0 WHERE A_MEDIO = ?", {medio});
  auto* e = static_cast<frmAnadirFuente*>(forms::crea("frmAnadirFuente"));
  e->setProperty("situacion", "Editar");
  e->setProperty("idMedio", medio);
  e->show();
  EXPECT_EQ(e->txtTitulo->text(), "Finca");
  EXPECT_EQ(e->Dir1->ruta(), dir);
  e->txtDescripcion->setText("Disco de la finca");
  e->cmdAceptar_Click();
  // Joining both columns checks them in one query: the new description followed by the 0 set
  // above. The folder exists, yet saving does not turn HAYRUTA back to 1.
  EXPECT_EQ(carpeta.bd().scalar("SELECT DESCRIPCION || HAYRUTA FROM T_MEDIOS WHERE A_MEDIO = ?", {medio}).toString(),
            "Disco de la finca0");
}

TEST_F(VentanasVideos, RepararRutasListaLosMediosPerdidosYLosCambia) {
  videos(2);
  // This medium has the same title as the one of the fixture, whose folder exists. Only the lost
  // ones may be listed, with their path beside the title.
  const qint64 a = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Finca"}, {"UNIDAD", "/"}, {"RUTADIRECTORIO", "/no/Videos"}});
  carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Cortijo"}, {"UNIDAD", "/"}, {"RUTADIRECTORIO", "/no/Otros"}});
  carpeta.bd().execute("UPDATE T_VIDEOS SET A_MEDIO = ?", {a});
  auto* w = static_cast<frmRepararRutasVideos*>(forms::crea("frmRepararRutasVideos"));
  w->show();
  QStringList items;
  for (int i = 0; i < w->lstRutasMal->count(); ++i) items << w->lstRutasMal->item(i)->text();
  EXPECT_EQ(items, QStringList({"Finca(/no/Videos)", "Cortijo(/no/Otros)"}));
  EXPECT_FALSE(w->cmdCambiarRutas->isEnabled());
  w->lstRutasMal->setCurrentRow(0);
  EXPECT_TRUE(w->cmdCambiarRutas->isEnabled());
  // A folder that does not exist is refused, and the medium stays in the list to be tried again.
  w->txtRutaSeleccionada->setText(carpeta.ruta() + "/no-hay");
  pulsa(w, "cmdCambiarRutas");
  EXPECT_EQ(guion->ultimo(), "La ruta indicada no existe: Debe revisarla.");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Critico);
  w->txtRutaSeleccionada->setText(dir);
  pulsa(w, "cmdCambiarRutas");
  // The repaired medium leaves the list. The button goes off again until another row is chosen,
  // though Cortijo is still there.
  EXPECT_EQ(w->lstRutasMal->count(), 1);
  EXPECT_FALSE(w->cmdCambiarRutas->isEnabled());
  EXPECT_EQ(carpeta.bd().scalar("SELECT RUTADIRECTORIO || HAYRUTA FROM T_MEDIOS WHERE A_MEDIO = ?", {a}).toString(),
            dir + "1");
  frmvideos* v = abre(toro);
  pulsa(v, "cmdVervideos");
  EXPECT_EQ(panes(v), "01 02 -");
}

// The panes play files with sound on a machine without a sound server, and
// the window closes while they play. The backend that ships as the default
// in later Qt releases wrote the sound to an output it could not open.
TEST_F(VentanasVideos, SinServidorDeSonidoLosPanelesReproducenYLaVentanaSeCierra) {
  if (!reproductor::reproduceInterno()) GTEST_SKIP() << "el programa no reproduce videos";
  // Both variables must be set before the first player is created, since the backend is chosen
  // then. They last for the rest of the process.
  qputenv("PULSE_SERVER", QFile::encodeName("unix:" + carpeta.ruta() + "/sin-servidor"));
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  reproductor::fijaFabrica({});
  videos(3);
  // The empty files from videos() are overwritten with playable ones of two seconds.
  for (int i = 1; i <= 3; ++i)
    escribeAviConSonido(dir + QStringLiteral("/ABC005M123V%1.avi").arg(i, 2, 10, QLatin1Char('0')));
  // The second round shows that closing during playback leaves the process able to open and play
  // again.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    QPointer<frmvideos> w = abre(toro);
    pulsa(w, "cmdVervideos");  // one page holds the three: they start at once
    EXPECT_EQ(panes(w), "01 02 03");
    QObjectList jugadores;
    // The players are found by class name, so the test needs no multimedia header.
    for (QObject* o : w->findChildren<QObject*>())
      if (o->inherits("QMediaPlayer")) jugadores << o;
    ASSERT_EQ(jugadores.size(), 3);
    // Position is in milliseconds. Passing 300 in the three players proves that playback advances,
    // and leaves most of the two seconds for closing the window while they still play.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      for (QObject* j : jugadores)
        if (j->property("position").toLongLong() < 300) return false;
      return true;
    }, 5000));
    w->reject();
    // The window deletes itself through the event loop, so the test waits for the pointer to
    // become null and does not check it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
  }
}

}  // namespace
