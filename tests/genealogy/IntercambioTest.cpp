// Genealogy exchange between two installations: the export of marked animals
// with their ancestors, the checks on a file to import, the import and the
// matching of catalogue rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "ApoyoArbol.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "genealogy/Intercambio.h"
#include "genealogy/frmGCI.h"
#include "platform/ModeloTabla.h"
#include "genealogy/frmImportarExportar.h"
#include "platform/LectorBase.h"
#include "support/Entorno.h"
#include "support/HerramientasJet.h"
#include "support/Ventanas.h"
#include "ui/Progreso.h"

namespace {

using namespace genealogy;
using prueba::anadeAnimal;

// Reads one value as an integer, a key as well as a count. A null value comes out as 0, so tests
// that must tell null from 0 ask bd.scalar directly.
int cuenta(db::Database& bd, const QString& sql, const db::Params& p = {}) { return bd.scalar(sql, p).toInt(); }

// The sending installation: a herd with a small pedigree and its catalogues.
struct Origen {
  // Declared first because bd and plantilla are initialised from it, and members are built in the
  // order of declaration.
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  QString plantilla = carpeta.ruta() + "/ferrumbagenealogia.imp";
  qint32 herd, abuelo, padre, madre, hijo, otro, destino;

  Origen() {
    // The export fills an exchange database that already exists, so the template has to be created
    // before any call to exporta.
    core::CreaBaseGenealogia(plantilla);
    herd = prueba::anadeGanaderia(bd, "ABC", "Origen");
    const qint32 ajena = prueba::anadeGanaderia(bd, "XYZ", "Ajena");
    destino = bd.insert("T_DESTINOS", {{"codDestino", "Q"}, {"Descripcion", "Tentadero"}});
    // Two toreros alike in each field but with different keys. The export keeps both, and the
    // import must bring them in as one.
    const qint32 torero1 =
        bd.insert("T_TOREROS", {{"Nombre", "Paco O'Neill"}, {"Telefono", "600"}, {"codTorero", "T1"}});
    const qint32 torero2 =
        bd.insert("T_TOREROS", {{"Nombre", "Paco O'Neill"}, {"Telefono", "600"}, {"codTorero", "T1"}});
    bd.insert("T_RESENAS", {{"codResena", "ZZ"}, {"Desc_M", "Jabonero"}, {"Desc_H", "Jabonera"}});
    // The grandsire has no birth date and lives in another herd.
    abuelo = anadeAnimal(bd, {{"Sigla", "XYZ"}, {"Sexo", "M"}, {"Numero", "3"}, {"Nombre", "Abuelo"},
                              {"A_Ganaderias", ajena}});
    padre = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "7"}, {"FechaNacimiento", "2008-09-01"},
                             {"Nombre", "Padre"}, {"A_Padre", abuelo}, {"A_Madre", -1}, {"A_Ganaderias", herd}});
    // The dam has no number: every import adds her again.
    madre = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "H"}, {"FechaNacimiento", "2009-02-01"},
                             {"Nombre", "Madre"}, {"A_Ganaderias", herd}});
    // One of the two marked animals. Through him the export reaches Padre, Madre and, one step
    // further, Abuelo; with the other marked animal that makes five.
    hijo = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "12"}, {"FechaNacimiento", "2015-03-01"},
                            {"Nombre", "Hijo"}, {"A_Padre", padre}, {"A_Madre", madre}, {"A_Destinos", destino}, {"Resena", "ZZ"},
                            {"PuntuaTemp", "4"}, {"sel", 1}, {"A_Ganaderias", herd}});
    // Sire recorded but missing, dam 0.
    otro = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "20"}, {"FechaNacimiento", "2016-01-01"},
                            {"A_Padre", 9999}, {"A_Madre", 0}, {"sel", 1}, {"A_Ganaderias", herd}});
    bd.insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", hijo}, {"Codigo", "c"}});
    // One tienta for each of the twin toreros, so that both catalogue rows are in use and have to
    // travel.
    bd.insert("T_TIENTAS", {{"A_Fichas", hijo}, {"A_Toreros", torero1}});
    bd.insert("T_TIENTAS", {{"A_Fichas", hijo}, {"A_Toreros", torero2}});
    bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", hijo}, {"Puntuacion", "4"}});
    // Padre is not marked, so this score must stay behind although he himself is exported.
    bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", padre}, {"Puntuacion", "2"}});
    // A characteristic of an unmarked ancestor, which does travel, unlike the score above.
    bd.insert("T_CARACTERISTICAS", {{"A_Fichas", abuelo}, {"Codigo", "x"}});
  }

  // Writes into the template itself, not into a copy. Running it again on the same Origen replaces
  // what the run before left there.
  ResultadoExportacion exporta(bool notas = true) { return ExportaGenealogia(bd, plantilla, notas); }
  db::Database& gen() { return db::Database::en(plantilla); }
};

TEST(ExportacionGenealogia, AnimalesConSusAscendientesUnaVezYLosCatalogosQueUsan) {
  Origen o;
  const ResultadoExportacion r = o.exporta();
  EXPECT_EQ(r.ejemplares, 5);
  // Of the five only Abuelo lacks a birth date, and the result names him so that the user can be
  // told.
  EXPECT_EQ(r.sinFecha, QStringList{" - Abuelo"});
  db::Database& gen = o.gen();
  const auto fila = [&](qint32 id) {
    return gen.snapshot("SELECT A_Padre, A_Madre, sel, PuntuaTemp FROM T_FICHAS_GEN WHERE a_fichas = ?", {id});
  };
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(DISTINCT a_fichas) FROM T_FICHAS_GEN"), 5);
  db::Snapshot h = fila(o.hijo);
  // The file keeps the sender's own keys, so parent links can be compared directly with those of
  // Origen.
  EXPECT_EQ(h.campo(0).toInt(), o.padre);
  EXPECT_EQ(h.campo(1).toInt(), o.madre);
  EXPECT_EQ(h.campo(2).toInt(), 1);
  EXPECT_EQ(h.campo(3).toString(), "4");
  db::Snapshot ot = fila(o.otro);
  // In the file -1 is the one value for no parent: the key 9999, which has no row, and the plain 0
  // both become -1.
  EXPECT_EQ(ot.campo(0).toInt(), -1);  // missing sire
  EXPECT_EQ(ot.campo(1).toInt(), -1);  // 0
  db::Snapshot p = fila(o.padre);
  EXPECT_EQ(p.campo(0).toInt(), o.abuelo);
  EXPECT_EQ(p.campo(1).toInt(), -1);
  // Padre came along only as an ancestor. The file keeps that difference in sel, and the import
  // relies on it to decide who joins the receiving herd.
  EXPECT_EQ(p.campo(2).toInt(), 0);
  // Ancestors are written before their descendants.
  EXPECT_LT(cuenta(gen, "SELECT rowid FROM T_FICHAS_GEN WHERE a_fichas = ?", {o.abuelo}),
            cuenta(gen, "SELECT rowid FROM T_FICHAS_GEN WHERE a_fichas = ?", {o.padre}));
  // Grades and scores of marked animals only; the catalogue rows they use,
  // keys kept.
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_NOTAS_TIENTA_GEN"), 1);
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_CALIFICACIONES_TIENTA_GEN"), 1);
  // This is Abuelo's row: characteristics go with each exported animal, marked or not.
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_CARACTERISTICAS_GEN"), 1);
  // The twin toreros are not merged here, since each tienta still points at its own key.
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_TOREROS_GEN"), 2);
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_DESTINOS_GEN WHERE A_Destinos = ?", {o.destino}), 1);
  // Visit marks on the ancestors only.
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE selgen <> 0"), 3);

  // Without scores: no notes and no PuntuaTemp.
  o.exporta(false);
  // Asked for again after the second export instead of using the earlier reference.
  db::Database& gen2 = o.gen();
  EXPECT_EQ(cuenta(gen2, "SELECT COUNT(*) FROM T_NOTAS_TIENTA_GEN"), 0);
  EXPECT_EQ(cuenta(gen2, "SELECT COUNT(*) FROM T_FICHAS_GEN WHERE PuntuaTemp IS NOT NULL"), 0);
  // Five plain rows after two exports: the second run cleared the first one's rows before writing
  // its own.
  EXPECT_EQ(cuenta(gen2, "SELECT COUNT(*) FROM T_FICHAS_GEN"), 5);
}

TEST(ExportacionGenealogia, TresAnimalesLlevanSoloLoSuyoYLoQueNecesitan) {
  // Fifty animals; each uses the catalogue rows of its number modulo 5, and
  // the last 25 are the calves of the first 25.
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const QString plantilla = carpeta.ruta() + "/ferrumbagenealogia.imp";
  core::CreaBaseGenealogia(plantilla);
  const qint32 herd = prueba::anadeGanaderia(bd, "MUC", "Muchos");
  // The keys of one complete set of catalogue rows. Rows that depend on another, such as a
  // subapartado on its apartado, point inside the same set, so exporting one set needs nothing
  // from the other four.
  struct Fila {
    qint32 destino, torero, apartado, subapartado, tipoCaract, categoria, subcategoria, tipoCalif, tipoPunt, punt;
    QString resena;
  };
  QVector<Fila> fila;
  for (int k = 0; k < 5; ++k) {
    Fila f;
    const QString n = QString::number(k);
    f.destino = bd.insert("T_DESTINOS", {{"codDestino", "D" + n}, {"Descripcion", "Destino " + n}});
    f.torero = bd.insert("T_TOREROS", {{"Nombre", "Torero " + n}});
    f.resena = "R" + n;
    bd.insert("T_RESENAS", {{"codResena", f.resena}, {"Desc_M", "Pelo " + n}});
    f.apartado = bd.insert("T_APARTADOS", {{"Descripcion", "Apartado " + n}});
    f.subapartado = bd.insert("T_SUBAPARTADOS", {{"A_Apartados", f.apartado}, {"Descripcion", "Sub " + n}});
    f.tipoCaract = bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", f.apartado}, {"Descripcion", "Tipo " + n}});
    f.categoria = bd.insert("T_CATEGORIAS_TIENTA", {{"Descripcion", "Categoría " + n}});
    f.subcategoria =
        bd.insert("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", f.categoria}, {"Descripcion", "Sub " + n}});
    f.tipoCalif = bd.insert("T_TIPOS_CALIFICACIONES_TIENTA",
                            {{"A_Categorias_Tienta", f.categoria}, {"Descripcion", "Calificación " + n}});
    // A note names only the score, not this type. The type can reach the file only if the export
    // follows the score to it.
    f.tipoPunt = bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Tipo " + n}});
    f.punt = bd.insert("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", f.tipoPunt}, {"Descripcion", n}});
    fila << f;
  }
  QVector<qint32> animal;
  for (int i = 0; i < 50; ++i) {
    const Fila& f = fila[i % 5];
    // Animal 27 is a calf of animal 2, and both use set 2, because 25 is a multiple of 5; the
    // sires therefore add no further set. Resena holds ZQ before the catalogue code, as in ZQR2,
    // and the export must still find the row R2.
    animal << anadeAnimal(bd, {{"Sigla", "MUC"}, {"Sexo", "M"}, {"Numero", QString::number(i)},
                               {"A_Padre", i >= 25 ? animal[i - 25] : -1}, {"A_Madre", -1},
                               {"A_Destinos", f.destino}, {"Resena", "ZQ" + f.resena},
                               {"A_Ganaderias", herd}});
    const qint32 id = animal.last();
    bd.insert("T_TIENTAS", {{"A_Fichas", id}, {"A_Toreros", f.torero}});
    bd.insert("T_CARACTERISTICAS", {{"A_Fichas", id}, {"A_Apartados", f.apartado},
                                    {"A_SubApartados", f.subapartado}, {"A_Tipos_Caracteristicas", f.tipoCaract}});
    bd.insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", id}, {"A_Categorias_Tienta", f.categoria},
                                          {"A_Subcategorias_Tienta", f.subcategoria},
                                          {"A_Tipos_Calificaciones_Tienta", f.tipoCalif}});
    bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", id}, {"A_Puntuaciones_Tienta", f.punt}});
  }
  // Three chosen, whose sires are three of the first animals.
  const QSet<qint32> elegidos{animal[25], animal[26], animal[27]};
  // The three calves 25, 26 and 27 with their sires 0, 1 and 2: six animals, while the other 44
  // must leave no trace in the file.
  const QSet<qint32> exportados = elegidos + QSet<qint32>{animal[0], animal[1], animal[2]};
  for (qint32 id : elegidos) bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {id});
  EXPECT_EQ(ExportaGenealogia(bd, plantilla, true).ejemplares, 6);

  db::Database& gen = db::Database::en(plantilla);
  // Gathers the first column of a query as a set. Comparing sets shows a missing key and a surplus
  // one alike, but not a repeated row.
  const auto claves = [&](const QString& sql) {
    QSet<qint32> r;
    const db::Snapshot s = gen.snapshot(sql);
    for (const auto& f : s.filas()) r.insert(f[0].toInt());
    return r;
  };
  EXPECT_EQ(claves("SELECT a_fichas FROM T_FICHAS_GEN"), exportados);
  // The tientas and characteristics of every exported animal; grades and
  // scores of the chosen ones.
  EXPECT_EQ(claves("SELECT A_Fichas FROM T_TIENTAS_GEN"), exportados);
  EXPECT_EQ(claves("SELECT A_Fichas FROM T_CARACTERISTICAS_GEN"), exportados);
  EXPECT_EQ(claves("SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA_GEN"), elegidos);
  EXPECT_EQ(claves("SELECT A_Fichas FROM T_NOTAS_TIENTA_GEN"), elegidos);
  // Counts rows because the sets above hide repeats: six tientas and six characteristics, one of
  // each for each exported animal.
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_TIENTAS_GEN") + cuenta(gen, "SELECT COUNT(*) FROM T_CARACTERISTICAS_GEN"),
            12);
  // The catalogue rows of numbers 0, 1 and 2 only: those the rows above use.
  const struct {
    const char* sql;
    // A pointer to member, so one loop can pick from each set the key that belongs to the table
    // being read.
    qint32 Fila::*clave;
  } catalogos[] = {
      {"SELECT A_Destinos FROM T_DESTINOS_GEN", &Fila::destino},
      {"SELECT A_Toreros FROM T_TOREROS_GEN", &Fila::torero},
      {"SELECT A_Apartados FROM T_APARTADOS_GEN", &Fila::apartado},
      {"SELECT A_SubApartados FROM T_SUBAPARTADOS_GEN", &Fila::subapartado},
      {"SELECT A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS_GEN", &Fila::tipoCaract},
      {"SELECT A_Categorias_Tienta FROM T_CATEGORIAS_TIENTA_GEN", &Fila::categoria},
      {"SELECT A_Subcategorias_Tienta FROM T_SUBCATEGORIAS_TIENTA_GEN", &Fila::subcategoria},
      {"SELECT A_Tipos_Calificaciones_Tienta FROM T_TIPOS_CALIFICACIONES_TIENTA_GEN", &Fila::tipoCalif},
      {"SELECT A_Tipos_Puntuaciones_Tienta FROM T_TIPOS_PUNTUACIONES_TIENTA_GEN", &Fila::tipoPunt},
      {"SELECT A_Puntuaciones_Tienta FROM T_PUNTUACIONES_TIENTA_GEN", &Fila::punt},
  };
  for (const auto& c : catalogos) {
    SCOPED_TRACE(c.sql);
    // The six exported animals leave the remainders 0, 1 and 2 when divided by 5, so sets 3 and 4
    // must be absent from each table.
    EXPECT_EQ(claves(c.sql), (QSet<qint32>{fila[0].*c.clave, fila[1].*c.clave, fila[2].*c.clave}));
  }
  // The reseñas are compared by their text code, which claves cannot read because it turns the
  // column into integers.
  QStringList resenas;
  const db::Snapshot codigos = gen.snapshot("SELECT codResena FROM T_RESENAS_GEN ORDER BY codResena");
  for (const auto& f : codigos.filas()) resenas << f[0].toString();
  EXPECT_EQ(resenas, (QStringList{"R0", "R1", "R2"}));
  // The test recorded nothing about lidia, so neither its grades and notes nor its catalogues may
  // appear, although the tienta ones do.
  for (const char* t : {"T_CALIFICACIONES_LIDIA_GEN", "T_NOTAS_LIDIA_GEN", "T_CATEGORIAS_LIDIA_GEN",
                        "T_PUNTUACIONES_LIDIA_GEN", "T_TIPOS_PUNTUACIONES_LIDIA_GEN"})
    EXPECT_EQ(cuenta(gen, QString("SELECT COUNT(*) FROM ") + t), 0) << t;
  // Closes the connection to the template while its folder still exists.
  db::Database::cierra(plantilla);
}

TEST(ExportacionGenealogia, UnBucleEnLaGenealogiaSeEscribeUnaVez) {
  Origen o;
  // Clears the marks that Origen sets, leaving the pair below as the only animals to export.
  o.bd.execute("UPDATE T_FICHAS SET sel = 0");
  const qint32 a = anadeAnimal(o.bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "50"}, {"sel", 1}});
  const qint32 b = anadeAnimal(o.bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "51"}, {"A_Padre", a}});
  // The loop can only be closed afterwards, because b has no key yet when a is inserted. Now a is
  // the sire of b and b the sire of a.
  o.bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = ?", {b, a});
  o.exporta();
  db::Database& gen = o.gen();
  EXPECT_EQ(cuenta(gen, "SELECT COUNT(*) FROM T_FICHAS_GEN"), 2);
  // Both links are written as they stand. The export only has to stop climbing; breaking a loop is
  // left to the import.
  EXPECT_EQ(cuenta(gen, "SELECT A_Padre FROM T_FICHAS_GEN WHERE a_fichas = ?", {a}), b);
  EXPECT_EQ(cuenta(gen, "SELECT A_Padre FROM T_FICHAS_GEN WHERE a_fichas = ?", {b}), a);
}

TEST(ExportacionGenealogia, UnErrorAMitadNoDejaNadaEscrito) {
  Origen o;
  // Fills the template first, so that the rollback below has five rows to bring back, and so that
  // the run being counted also has old rows to replace, as the failing one does.
  o.exporta();
  // With 0 no write fails and the count starts afresh; the export that follows tells how many
  // writes a whole run takes.
  db::pruebas::fallaEscritura(0);
  o.exporta();
  const int escrituras = db::pruebas::escriturasContadas();
  // Makes sure that half of the count falls well inside the run, after some rows have been written
  // and before the last ones.
  ASSERT_GT(escrituras, 30);
  // Takes off the visit marks of the earlier runs, so that any mark found at the end could come
  // only from the failed one.
  o.bd.execute("UPDATE T_FICHAS SET selgen = 0");
  {
    // The failure lasts as long as this object. The inner block ends it before the checks below
    // use the databases again.
    prueba::FalloEscritura fallo(escrituras / 2);
    EXPECT_THROW(o.exporta(), db::Error);
  }
  // The template was rolled back to the state before the run.
  EXPECT_EQ(cuenta(o.gen(), "SELECT COUNT(*) FROM T_FICHAS_GEN"), 5);
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE selgen <> 0"), 0);
}

TEST(ExportacionGenealogia, LaVentanaGuardaLaCopiaYMarcaLosDestinos) {
  Origen o;
  g::idGanaderia = o.herd;
  prueba::GuionDialogos guion;
  const QString destino = o.carpeta.ruta() + "/envio.imp";
  {
    // Puts something at the destination beforehand, so that a cancelled export can be seen to
    // leave it alone and a completed one to replace it.
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("viejo");
  }
  // Cancelled: no file, the old one stays.
  auto* w = new frmGCI;
  EXPECT_EQ(w->windowTitle(), g::tituloAplicacion);
  // Set only now because opening the window clears the marks; put before the constructor, they
  // would be lost.
  o.bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (?, ?)", {o.hijo, o.padre});
  // Presses the button of the progress dialog as soon as the progress moves, which cancels the
  // export while it is running.
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  guion->respuestas = {dlg::Respuesta::Si};
  w->btnAceptar_Click();
  // Removes the hook. Left in place, it would cancel the second export as well.
  ui::alAvanzarProgreso({});
  QFile viejo(destino);
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), "viejo");
  viejo.close();
  // The destination "S" belongs to a completed export, so a cancelled one may not write it.
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE codDestino = 'S'"), 0);

  // Completed: replaced after Yes; the marked sire gets "S".
  w = new frmGCI;
  // The second window has cleared the marks again, which is why they are set once more below.
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0"), 0);
  o.bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (?, ?)", {o.hijo, o.padre});
  guion->textos = {destino};
  guion->respuestas = {dlg::Respuesta::No, dlg::Respuesta::Si};
  w->btnAceptar_Click();
  EXPECT_TRUE(guion->textosMostrados().contains("El traspaso de la genealogía ha concluido con éxito"));
  // An empty answer means that the file is accepted: what the window saves can be read by the
  // import.
  EXPECT_EQ(CompruebaArchivoGenealogia(destino), "");
  // Hijo and Padre were marked; Madre and Abuelo come as their ancestors.
  EXPECT_EQ(ArchivoGenealogia::lee(destino).fichas.size(), 4);
  EXPECT_EQ(cuenta(o.bd, "SELECT codDestino = 'S' FROM T_FICHAS WHERE A_Fichas = ?", {o.padre}), 1);
  prueba::cierraVentanas();
}

// The selection list: crotal bounds, a literal search, an order and Space.
TEST(ExportacionGenealogia, LaListaFiltraBuscaOrdenaYMarcaConEspacio) {
  Origen o;
  g::idGanaderia = o.herd;
  prueba::GuionDialogos guion;
  const qint32 a = anadeAnimal(o.bd, {{"Sigla", "O'B"}, {"Sexo", "M"}, {"Numero", "5"},
                                      {"NumeroIdentificacion", "ES000000120"}, {"A_Ganaderias", o.herd}});
  const qint32 b = anadeAnimal(o.bd, {{"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "6"},
                                      {"NumeroIdentificacion", "ES000000009"}, {"A_Ganaderias", o.herd}});
  auto* w = new frmGCI;
  // The keys as the list shows them from top to bottom, so a comparison checks the filter and the
  // order together.
  const auto ids = [&] {
    QList<qint32> r;
    for (int f = 0; f < w->modelo->rowCount(); ++f) r << w->modelo->valor(f, "A_Fichas").toInt();
    return r;
  };
  const auto actual = [&] { return w->modelo->valor(w->gridSelecEjemplares->currentIndex().row(), "A_Fichas").toInt(); };

  // Crotal bounds compare the last four characters as numbers; typed text is a value.
  w->filtro.txtCrotalDesde->setText("10");
  w->filtro.txtCrotalHasta->setText("0120");
  w->CargaEjemplares(0);
  EXPECT_EQ(ids(), QList<qint32>{a});
  // Joined into the SQL text, this would let the whole list through; passed as a value it lets no
  // row through.
  w->filtro.txtCrotalDesde->setText("200' OR 1=1 --");
  w->CargaEjemplares(0);
  EXPECT_TRUE(ids().isEmpty());
  w->filtro.txtCrotalDesde->clear();
  w->filtro.txtCrotalHasta->clear();
  w->CargaEjemplares(0);
  // Origen's four animals of this herd and the two added here. Abuelo lives in the other herd. The
  // positions used below rely on this six, so the test stops if it differs.
  ASSERT_EQ(ids().size(), 6);

  // A sigla with a quote is found as typed, whatever its case.
  w->opNombre->setChecked(true);
  w->txtBusca->setText("o'b");
  w->btnBusca_Click();
  EXPECT_EQ(actual(), a);
  w->opNumero->setChecked(true);
  // By number, the sex typed beside it takes part in the search as well.
  w->txtSexo->setText("H");
  w->txtBusca->setText("6");
  w->btnBusca_Click();
  EXPECT_EQ(actual(), b);

  // By crotal: animals without one first, then the last four characters as text.
  w->opOrdCrotal->click();
  // The four animals without a crotal take rows 0 to 3, then come b with 0009 and a with 0120.
  EXPECT_EQ(ids().mid(4), (QList<qint32>{b, a}));

  // Space marks and moves on; past the last animal it only tells so.
  w->gridSelecEjemplares->setCurrentIndex(w->modelo->index(4, 0));
  QKeyEvent espacio(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  // The first press marks b and the second marks a. The third finds no animal left and must not
  // take the mark off a again, hence exactly two marks. sendEvent delivers at once and does not
  // take the event over, so one object on the stack serves for the three.
  for (int i = 0; i < 3; ++i) QApplication::sendEvent(w->gridSelecEjemplares, &espacio);
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0"), 2);
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0 AND A_Fichas IN (?, ?)", {a, b}), 2);
  EXPECT_TRUE(guion->textosMostrados().contains("No hay mas ejemplares"));
  EXPECT_EQ(w->lblNumeroSeleccionados->text(),
            "Registros: seleccionados: 2 / No seleccionados: 4 / Total filtrados: 6");
  EXPECT_EQ(ids().mid(4), (QList<qint32>{b, a}));  // the order stays
  prueba::cierraVentanas();
}

// Opening clears every mark, of every herd, and the list and its counts
// show them cleared.
TEST(ExportacionGenealogia, AlAbrirSeBorranLasMarcasYLaListaLasMuestraBorradas) {
  Origen o;
  g::idGanaderia = o.herd;
  prueba::GuionDialogos guion;
  // Reaches the animals of the other herd too, which the list of this window does not show.
  o.bd.execute("UPDATE T_FICHAS SET sel = 1");
  auto* w = new frmGCI;
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0"), 0);
  // Without rows the loop below would pass having looked at nothing.
  ASSERT_GT(w->modelo->rowCount(), 0);
  // Column 6 shows the mark, as "X" or as an empty text.
  for (int f = 0; f < w->modelo->rowCount(); ++f) EXPECT_EQ(w->modelo->index(f, 6).data().toString(), "") << f;
  EXPECT_TRUE(w->lblNumeroSeleccionados->text().startsWith("Registros: seleccionados: 0 / "));
  // A mark set afterwards shows as ever.
  w->gridSelecEjemplares->setCurrentIndex(w->modelo->index(0, 0));
  w->panel->alternaMarca(0);
  EXPECT_EQ(w->modelo->index(0, 6).data().toString(), "X");
  // The mark goes to the database at the moment it is set, not when the window is accepted.
  EXPECT_EQ(cuenta(o.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE sel <> 0"), 1);
  prueba::cierraVentanas();
}

// The receiving installation.
struct Destino {
  // Needed before bd and herd, which are initialised from it in this order.
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  qint32 herd = prueba::anadeGanaderia(bd, "DST", "Destino");
};

// Exports from o and returns the path of a copy to send. The copy lies in o's folder, so o has to
// outlive the use of the path.
QString envia(Origen& o) {
  o.exporta();
  // Closed before the copy, so that the file is copied whole and with no connection open on it.
  db::Database::cierra(o.plantilla);
  const QString ruta = o.carpeta.ruta() + "/envio.imp";
  // QFile::copy does not overwrite; a file left by an earlier call would make it fail.
  QFile::remove(ruta);
  EXPECT_TRUE(QFile::copy(o.plantilla, ruta));
  return ruta;
}

TEST(ImportacionGenealogia, AnimalesAscendientesEnlacesYCatalogos) {
  Origen o;
  const QString ruta = envia(o);
  Destino d;
  // Stored in the other letter case, with a key given by this installation, to show that the match
  // goes by code and description and not by key.
  d.bd.insert("T_DESTINOS", {{"codDestino", "q"}, {"Descripcion", "TENTADERO"}});
  const ArchivoGenealogia archivo = ArchivoGenealogia::lee(ruta);
  const ResultadoImportacion r = ImportaGenealogia(d.bd, archivo, d.herd);
  EXPECT_EQ(r.destinos, 0);  // all matched, the tentadero in other case too
  EXPECT_EQ(r.toreros, 1);   // the repeated torero once
  EXPECT_EQ(r.resenas, 1);
  EXPECT_EQ(r.fichas, 5);
  // Finds the local key of an animal by name, since the sender's keys mean nothing here. It needs
  // names that occur once in the receiving database.
  const auto id = [&](const char* nombre) {
    return cuenta(d.bd, "SELECT A_Fichas FROM T_FICHAS WHERE Nombre = ?", {nombre});
  };
  const db::Snapshot h = d.bd.snapshot(
      "SELECT A_Padre, A_Madre, A_Ganaderias, A_Destinos, idgenealogia, padre_genealogia FROM T_FICHAS "
      "WHERE Nombre = 'Hijo'");
  EXPECT_EQ(h.campo(0).toInt(), id("Padre"));
  EXPECT_EQ(h.campo(1).toInt(), id("Madre"));
  EXPECT_EQ(h.campo(2).toInt(), d.herd);
  // The sender's key was translated into the local key of the matching row, so the animal points
  // to the "q" that was already here.
  EXPECT_EQ(h.campo(3).toInt(), cuenta(d.bd, "SELECT A_Destinos FROM T_DESTINOS WHERE codDestino = 'q'"));
  // idgenealogia remembers the sender's key, which also tells imported animals from those entered
  // by hand.
  EXPECT_EQ(h.campo(4).toInt(), o.hijo);
  // The sire's code is kept as text beside the link. Padre was born on 2008-09-01, which gives the
  // year 009, and his number 7 is padded to 007.
  EXPECT_EQ(h.campo(5).toString(), "ABC009M007");
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Padre FROM T_FICHAS WHERE Nombre = 'Padre'"), id("Abuelo"));
  // Padre was not marked at the sender, so he comes in as an ancestor with no herd, while Hijo
  // joined the receiving one.
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Ganaderias FROM T_FICHAS WHERE Nombre = 'Padre'"), -1);
  EXPECT_TRUE(d.bd.scalar("SELECT madre_genealogia FROM T_FICHAS WHERE Nombre = 'Padre'").isNull());

  // A link corrected by hand stays; a second import adds only the animal
  // without a number.
  const qint32 otroPadre = anadeAnimal(d.bd, {{"Sigla", "OTR"}, {"Sexo", "M"}, {"Numero", "1"}});
  // Stands for the owner's own correction. The file still says Padre, and the second import must
  // not put him back.
  d.bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE Nombre = 'Hijo'", {otroPadre});
  const ResultadoImportacion r2 = ImportaGenealogia(d.bd, archivo, d.herd);
  // The one is Madre: without a number she cannot be recognised. The other four are found by
  // sigla, sex, number and year, Abuelo even without a birth date.
  EXPECT_EQ(r2.fichas, 1);
  EXPECT_EQ(r2.toreros + r2.destinos + r2.resenas, 0);
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Padre FROM T_FICHAS WHERE Nombre = 'Hijo'"), otroPadre);
}

TEST(ImportacionGenealogia, MismoCgDosVecesEntraUnaYNuncaEsSuPropioPadre) {
  Destino d;
  const QString ruta = d.carpeta.ruta() + "/a.imp";
  core::CreaBaseGenealogia(ruta);
  db::Database& gen = db::Database::en(ruta);
  // Two rows with the same sigla, sex and number, so they are one animal to the import, and the
  // second names the first as its sire. Once they are joined, that link would make the animal its
  // own sire.
  for (int k : {1, 2})
    gen.insert("T_FICHAS_GEN", {{"a_fichas", k}, {"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "5"},
                                {"A_Padre", k == 2 ? 1 : -1}, {"A_Madre", -1}, {"sel", 1}});
  // Names row 2, the repeated one, as sire. The link has to end at the single animal that both
  // rows became.
  gen.insert("T_FICHAS_GEN", {{"a_fichas", 3}, {"Sigla", "ABC"}, {"Sexo", "H"}, {"Numero", "6"}, {"A_Padre", 2},
                              {"A_Madre", -1}, {"sel", 0}});
  db::Database::cierra(ruta);
  const ResultadoImportacion r = ImportaGenealogia(d.bd, ArchivoGenealogia::lee(ruta), d.herd);
  // Three rows in the file, two animals in the database.
  EXPECT_EQ(r.fichas, 2);
  const qint32 macho = cuenta(d.bd, "SELECT A_Fichas FROM T_FICHAS WHERE Numero = '5'");
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Padre FROM T_FICHAS WHERE Numero = '6'"), macho);
  // No sire may be stored as null or as -1. COALESCE brings both to -1, and either is accepted as
  // long as the animal does not point at itself.
  EXPECT_NE(cuenta(d.bd, "SELECT COALESCE(A_Padre, -1) FROM T_FICHAS WHERE Numero = '5'"), macho);
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Ganaderias FROM T_FICHAS WHERE Numero = '6'"), -1);
}

TEST(ImportacionGenealogia, LoImposibleDelArchivoNoEntraYSeDiceQueEjemplares) {
  Destino d;
  const QString ruta = d.carpeta.ruta() + "/ajeno.imp";
  core::CreaBaseGenealogia(ruta);
  db::Database& gen = db::Database::en(ruta);
  // Far beyond what the fields take. The import has to cut the texts and say so, not refuse the
  // animal.
  const QString nombreLargo = QString(200000, QChar('N'));
  const QString notasLargas = QString(2000000, QChar('o'));
  // The id of a case is its key in the file and its number too, so it can be found again in the
  // message by its code. padre and madre are ids of other cases, -1 for none, and an empty
  // nacimiento is written as null.
  const struct {
    int id;
    const char* nombre;
    const char* sexo;
    QVariant nacimiento;
    int padre, madre;
    // In a loop only the link that would close it is dropped. 1 is linked to its sire 2, and then
    // 2 cannot have 1; in the loop of five, 11 to 14 keep their sires and 15 loses 11. The animals
    // themselves come in.
    const char* aviso;  // what the closing message says of it; "" nothing
  } casos[] = {
      // a cycle of two and one of five through the sires
      {1, "CICLO1", "M", {}, 2, -1, ""},
      {2, "CICLO2", "M", {}, 1, -1, "no se ha enlazado a su padre ABCM001, que desciende de él"},
      {11, "VUELTA1", "M", {}, 12, -1, ""},
      {12, "VUELTA2", "M", {}, 13, -1, ""},
      {13, "VUELTA3", "M", {}, 14, -1, ""},
      {14, "VUELTA4", "M", {}, 15, -1, ""},
      {15, "VUELTA5", "M", {}, 11, -1, "no se ha enlazado a su padre ABCM011, que desciende de él"},
      // wrong sexes
      {20, "HEMBRA", "H", "2010-01-01", -1, -1, ""},
      {21, "MACHO", "M", "2010-01-01", -1, -1, ""},
      {22, "CRIA", "M", "2015-01-01", 20, 21, "no se ha enlazado a su padre ABC010H020, que es una hembra"},
      // parents born after their calf
      {30, "MADREJOVEN", "H", "2024-06-01", -1, -1, ""},
      {31, "PADREJOVEN", "M", "2025-01-01", -1, -1, ""},
      {32, "TERNERO", "M", "2024-01-10", 31, 30,
       "no se ha enlazado a su padre ABC025M031, que nació después que él"},
      // dates and sexes that cannot be, texts too long
      {40, "FUTURO", "M", "2090-01-01", -1, -1,
       "la fecha de nacimiento (01/01/2090) es posterior a la fecha de hoy; se ha dejado vacía"},
      {41, "IMPOSIBLE", "H", "31/02/2020", -1, -1,
       "la fecha de nacimiento (31/02/2020) no es una fecha válida; se ha dejado vacía"},
      {42, "RARO", "5", "2019-05-05", -1, -1, "el sexo \"5\" no es válido y se ha dejado vacío"},
      {43, "", "H", "2019-05-05", -1, -1, "se han recortado textos demasiado largos (nombre, observaciones)"},
      // a sound dam, and her calf entered before it was born
      {50, "BUENA", "H", "2015-01-01", -1, -1, ""},
      {51, "HIJO", "M", "2018-02-01", -1, 50,
       "la fecha de alta (01/01/2017) es anterior a su fecha de nacimiento (01/02/2018); se ha dejado vacía"},
  };
  // Two cases get values that the table does not hold: 43 the overlong name and notes, and 51 an
  // entry date a year before its birth.
  for (const auto& c : casos)
    gen.insert("T_FICHAS_GEN", {{"a_fichas", c.id},
                                {"Sigla", "ABC"},
                                {"Numero", QString::number(c.id)},
                                {"Nombre", c.id == 43 ? nombreLargo : QString(c.nombre)},
                                {"Observaciones", c.id == 43 ? notasLargas : QString()},
                                {"Sexo", c.sexo},
                                {"FechaNacimiento", c.nacimiento.isValid() ? c.nacimiento : db::nulo()},
                                {"FechaAlta", c.id == 51 ? QVariant("2017-01-01") : db::nulo()},
                                {"A_Padre", c.padre},
                                {"A_Madre", c.madre},
                                {"sel", 1}});
  // The window opens the file by its path, so the writing connection is closed first.
  db::Database::cierra(ruta);

  prueba::GuionDialogos guion;
  frmImportarExportar w;
  w.ImportaArchivoGenealogia(ruta);
  const QString mensaje = guion->ultimo();
  // The import succeeds as a whole: the same closing message reports success and then lists the
  // corrected animals one to a line.
  EXPECT_TRUE(mensaje.startsWith("Importación de los datos realizada correctamente\n\nEstos ejemplares se han "
                                 "importado con datos corregidos o sin enlazar con su padre o su madre:\n"))
      << mensaje.left(500).toStdString();
  const QStringList lineas = mensaje.split('\n');
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    const QString numero = QString::number(c.id).rightJustified(3, '0');
    // Picks the lines of this case by name and number. Case 43 has no name in the table, because
    // its message shows the name after the cut, thirty times N.
    const QStringList suyas = lineas.filter(QRegularExpression("^(" + QString(c.nombre) + "|N{30}) \\[ABC.*" + numero + "\\]: "));
    // A line may hold more than one warning, so the expected text only has to be contained in it.
    // A case without a warning must have no line at all.
    if (*c.aviso) {
      EXPECT_TRUE(suyas.join('\n').contains(QString::fromUtf8(c.aviso))) << mensaje.left(3000).toStdString();
    } else {
      EXPECT_TRUE(suyas.isEmpty()) << suyas.join('\n').toStdString();
    }
  }
  // What came in: nothing impossible.
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE idgenealogia IS NOT NULL"), int(std::size(casos)));
  // Looks at the links that were stored, whatever the message said: no sire may be female or
  // younger than the calf. Where a birth date is missing the comparison is null and does not
  // count.
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS h JOIN T_FICHAS p ON p.A_Fichas = h.A_Padre "
                         "WHERE p.Sexo = 'H' OR p.FechaNacimiento > h.FechaNacimiento"), 0);
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS h JOIN T_FICHAS m ON m.A_Fichas = h.A_Madre "
                         "WHERE m.Sexo = 'M' OR m.FechaNacimiento > h.FechaNacimiento"), 0);
  // Climbs the sires of each animal and looks for one who comes back to the start. The limit of 20
  // steps is well above the loop of five and ends the query even if a loop had come in.
  EXPECT_EQ(cuenta(d.bd, "WITH RECURSIVE a(origen, id, n) AS (SELECT A_Fichas, A_Padre, 1 FROM T_FICHAS "
                         "UNION ALL SELECT a.origen, f.A_Padre, a.n + 1 FROM a JOIN T_FICHAS f ON f.A_Fichas = a.id "
                         "WHERE a.n < 20) SELECT COUNT(*) FROM a WHERE id = origen"), 0);
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE A_Padre > 0"), 5);  // 4 of 5 and 1 of 2
  // date() gives null for a text that is no real date, such as 31/02/2020, so this finds
  // impossible dates as well as future ones.
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE FechaNacimiento IS NOT NULL AND "
                         "(date(FechaNacimiento) IS NULL OR FechaNacimiento > date('now'))"), 0);
  EXPECT_TRUE(d.bd.scalar("SELECT FechaAlta FROM T_FICHAS WHERE Nombre = 'HIJO'").isNull());
  // Only the bad entry date of HIJO was dropped; the sound link to the dam stays.
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Madre FROM T_FICHAS WHERE Nombre = 'HIJO'"),
            cuenta(d.bd, "SELECT A_Fichas FROM T_FICHAS WHERE Nombre = 'BUENA'"));
  EXPECT_TRUE(d.bd.scalar("SELECT Sexo FROM T_FICHAS WHERE Nombre = 'RARO'").isNull());
  // The longest name and, below, the longest notes are exactly at the limit: the texts were cut,
  // not emptied.
  EXPECT_EQ(cuenta(d.bd, "SELECT max(length(Nombre)) FROM T_FICHAS"), 30);
  EXPECT_EQ(cuenta(d.bd, "SELECT max(length(Observaciones)) FROM T_FICHAS"), 65535);

  // A second import brings nothing twice.
  const ResultadoImportacion r = ImportaGenealogia(d.bd, ArchivoGenealogia::lee(ruta), d.herd);
  // Each case has a number. Even those whose date or sex was emptied on the way in must be
  // recognised the second time.
  EXPECT_EQ(r.fichas, 0);
}

TEST(ImportacionGenealogia, UnFalloOUnaAnulacionDejanLaBaseComoEstaba) {
  Origen o;
  const QString ruta = envia(o);
  Destino d;
  // Read once and outside the operation under test, so that only the import's writes are
  // interrupted.
  const ArchivoGenealogia archivo = ArchivoGenealogia::lee(ruta);
  // The error is caught inside, because what matters here is the state the database is left in,
  // not the exception.
  prueba::compruebaAtomicidad(d.bd, [&] {
    try {
      ImportaGenealogia(d.bd, archivo, d.herd);
    } catch (const db::Error&) {
    }
  });

  // Cancelled from the window.
  prueba::GuionDialogos guion;
  // The whole content as text. Comparing dumps catches a change in any table, the catalogues
  // included.
  const QString antes = prueba::volcado(d.bd);
  frmImportarExportar w;
  ui::alAvanzarProgreso([](QProgressDialog* p) {
    if (auto* b = p->findChild<QPushButton*>()) b->click();
  });
  w.ImportaArchivoGenealogia(ruta);
  // Without this the import below would be cancelled too.
  ui::alAvanzarProgreso({});
  EXPECT_EQ(guion->ultimo(), "Importación anulada");
  EXPECT_EQ(prueba::volcado(d.bd), antes);

  w.ImportaArchivoGenealogia(ruta);
  // The same window can import after a cancellation. The message must match exactly, with no list
  // of corrected animals: a missing birth date or an unknown sire in the file is not reported as
  // one.
  EXPECT_EQ(guion->ultimo(), "Importación de los datos realizada correctamente");
  EXPECT_EQ(cuenta(d.bd, "SELECT COUNT(*) FROM T_FICHAS WHERE idgenealogia IS NOT NULL"), 5);
}

TEST(ImportacionGenealogia, ArchivosRechazados) {
  Destino d;
  const QString dir = d.carpeta.ruta();
  // Starts from a good exchange file and alters it with one script, so each rejection can come
  // only from that alteration. It closes the file before handing back the path.
  const auto base = [&](const QString& nombre, const QString& cambio) {
    const QString r = dir + "/" + nombre;
    core::CreaBaseGenealogia(r);
    db::Database::en(r).executeScript(cambio);
    db::Database::cierra(r);
    return r;
  };
  {
    QFile f(dir + "/texto.imp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es una base de datos, aunque sea bastante largo");
  }
  // A view with the right name does not count as the table, and a table short of one column is
  // refused too. The reason names what is missing.
  const struct {
    QString ruta;
    QString espera;
  } casos[] = {
      {dir + "/texto.imp", "no es un archivo de intercambio"},
      {base("sin.imp", "DROP TABLE T_TOREROS_GEN"), "Le falta la tabla T_TOREROS_GEN"},
      {base("vista.imp", "DROP TABLE T_RESENAS_GEN; CREATE VIEW T_RESENAS_GEN AS SELECT 1 AS codResena"),
       "Le falta la tabla T_RESENAS_GEN"},
      {base("columna.imp", "ALTER TABLE T_DESTINOS_GEN DROP COLUMN GL3"), "le falta la columna GL3"},
  };
  prueba::GuionDialogos guion;
  const QString antes = prueba::volcado(d.bd);
  frmImportarExportar w;
  for (const auto& c : casos) {
    // The check alone and the window must give the same reason for a refusal.
    EXPECT_TRUE(CompruebaArchivoGenealogia(c.ruta).contains(c.espera)) << c.ruta.toStdString();
    w.ImportaArchivoGenealogia(c.ruta);
    EXPECT_TRUE(guion->ultimo().contains(c.espera));
  }
  w.ImportaArchivoGenealogia(dir + "/no-existe.imp");
  EXPECT_EQ(guion->ultimo(), "El archivo solicitado no existe.");
  // One comparison after the whole series: none of the refused files may have written anything,
  // not even a catalogue row.
  EXPECT_EQ(prueba::volcado(d.bd), antes);
}

// The program's own files are never taken as a file to import: the live
// database, the template and its staging copy in Informes.
TEST(ImportacionGenealogia, RechazaLosArchivosDelPrograma) {
  Destino d;
  // The template may already be there from the installation or from another test; creating it is
  // needed only when it is not.
  if (!QFile::exists(g::rutaBaseGenealogia)) core::CreaBaseGenealogia(g::rutaBaseGenealogia);
  // Closed so that the copy below is taken from a file with no open connection.
  db::Database::cierra(g::rutaBaseGenealogia);
  const QString copia = d.carpeta.ruta() + "/Informes/ferrumbagenealogia.imp";
  ASSERT_TRUE(QFile::copy(g::rutaBaseGenealogia, copia));
  // Shows that the refusals below do not come from the content: taken as a file, the template
  // would pass the check.
  ASSERT_TRUE(CompruebaArchivoGenealogia(g::rutaBaseGenealogia).isEmpty()) << "the template reads as an exchange file";
  prueba::GuionDialogos guion;
  const QString antes = prueba::volcado(d.bd);
  frmImportarExportar w;
  for (const QString& propio : {g::rutaBaseDatos, g::rutaBaseGenealogia, copia}) {
    // Cleared on each turn, so the count below covers one file only.
    guion->llamadas.clear();
    guion->textos = {propio};
    w.cmdImportar_Click();
    // Two calls, the file dialog and the refusal. A third would mean that the import had gone
    // further. The test stops here if the count differs, because the next lines read these calls.
    ASSERT_EQ(guion->llamadas.size(), 2u) << propio.toStdString();
    EXPECT_NE(guion->llamadas[0].texto, d.carpeta.ruta()) << "the dialog does not open among the program's files";
    EXPECT_EQ(guion->ultimo(), "\"" + QDir::toNativeSeparators(propio) +
                                   "\" es un archivo del propio programa, no un archivo de intercambio recibido de "
                                   "otro ganadero. No se ha importado nada.");
  }
  EXPECT_EQ(prueba::volcado(d.bd), antes);
}

TEST(ImportacionGenealogia, ArchivoDeJetPorLasHerramientas) {
  Destino d;
  // Builds a column listing in the layout that the Jet tools print. Keys are long integers and the
  // rest text; a_fichas is named apart because its small letter fails the test for "A_".
  const auto texto = [](const char* cols) {
    QString r;
    for (const QString& c : QString::fromLatin1(cols).split(','))
      r += "\t[" + c + "]\t\t\t" + (c.startsWith("A_") || c == "a_fichas" ? "Long Integer" : "Text (50)") + ",\n";
    return r;
  };
  // Sets up tools that answer with these listings and with one JSON object per line, and returns
  // the path to import. The birth date is declared as DateTime and arrives with a time of
  // 00:00:00.
  const QString jet = prueba::creaHerramientasJet(
      d.carpeta.ruta(),
      {{"T_DESTINOS_GEN",
        {texto("A_Destinos,codDestino,Descripcion,Cubricion,Ganaderia,Sexo,GL3"),
         "{\"A_Destinos\":5,\"codDestino\":\"Q\",\"Descripcion\":\"Tentadero\"}\n"}},
       {"T_RESENAS_GEN", {texto("codResena,Abreviatura,Desc_M,Desc_H,Basico"), ""}},
       {"T_TOREROS_GEN", {texto("Nombre,Telefono,codTorero"), "{\"Nombre\":\"Curro\"}\n"}},
       {"T_FICHAS_GEN",
        {texto("a_fichas,CausaBaja,codMadre,codPadre,codDestino,FechaBaja,FechaDestete,FechaNacimiento,"
               "FechaUltimoParto,A_Destinos,Nombre,Numero,Observaciones,Resena,Sexo,Sigla,Tentado,"
               "NumeroIdentificacion,Explotacion,FechaAlta,A_Padre,A_Madre,Reproductor,sel")
             .replace("[FechaNacimiento]\t\t\tText (50)", "[FechaNacimiento]\t\t\tDateTime"),
         "{\"a_fichas\":9,\"Sigla\":\"ABC\",\"Sexo\":\"M\",\"Numero\":\"7\",\"A_Padre\":-1,\"A_Madre\":-1,"
         "\"FechaNacimiento\":\"2008-09-01 00:00:00\",\"A_Destinos\":5,\"sel\":1}\n"
         "{\"a_fichas\":10,\"Sigla\":\"ABC\",\"Sexo\":\"H\",\"Numero\":\"8\",\"A_Padre\":9,\"A_Madre\":-1,"
         "\"sel\":1}\n"}}});
  // Passing the check means that the tables and columns were recognised through the tools, as they
  // are in an SQLite file.
  EXPECT_EQ(CompruebaArchivoGenealogia(jet), "");
  const ResultadoImportacion r = ImportaGenealogia(d.bd, ArchivoGenealogia::lee(jet), d.herd);
  EXPECT_EQ(r.fichas, 2);
  // One destino and one torero are new; the reseñas table came without rows.
  EXPECT_EQ(r.destinos + r.toreros, 2);
  // Both links are compared through local keys: the file's sire 9 and destino 5 must have been
  // translated.
  const qint32 padre = cuenta(d.bd, "SELECT A_Fichas FROM T_FICHAS WHERE Numero = '7'");
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Padre FROM T_FICHAS WHERE Numero = '8'"), padre);
  EXPECT_EQ(cuenta(d.bd, "SELECT A_Destinos FROM T_FICHAS WHERE Numero = '7'"),
            cuenta(d.bd, "SELECT A_Destinos FROM T_DESTINOS WHERE codDestino = 'Q'"));

  // Tools that fail: refused with a message.
  QFile f(d.carpeta.ruta() + "/mdb-tables");
  // Opening it this way empties the existing file and keeps its permissions, so it can still be
  // run as a program.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\nexit 1\n");
  f.close();
  EXPECT_TRUE(CompruebaArchivoGenealogia(jet).contains("ha fallado"));
  // The tools folder is a global setting. Left as it is, later tests would look for the tools in
  // this test's folder.
  lectura::fijaCarpetaHerramientas({});
}

TEST(EquivalenciasGenealogia, CodigosNulosVaciosYMayusculas) {
  Destino d;
  db::Database& bd = d.bd;
  // A null code here and an empty one in the destino below: on either side both count as no code.
  bd.insert("T_TOREROS", {{"Nombre", "Juan O'Hara"}, {"codTorero", db::nulo()}});
  bd.insert("T_RESENAS", {{"codResena", "AB"}, {"Desc_M", "Negro"}, {"Desc_H", "Negra"}});
  bd.insert("T_DESTINOS", {{"codDestino", ""}, {"Descripcion", "Sin código"}});
  // Code and description must both match, letter case aside. "S" with another description fails,
  // and so does a code against a row that has none. A reseña is also recognised by its description
  // for females, as "AB" with "Negra" shows.
  const struct {
    const char* codigo;
    const char* descripcion;
    const char* tipo;
    bool existe;
  } casos[] = {
      {"s", "SEMENTAL", "Destinos", true},    {"S", "Otro", "Destinos", false},
      {"", "Sin código", "Destinos", true},   {"X", "Sin código", "Destinos", false},
      {"", "Juan O'Hara", "Toreros", true},   {"T", "Juan O'Hara", "Toreros", false},
      {"AB", "Negra", "Resenas", true},       {"AB", "Blanco", "Resenas", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ExisteEquivalente(bd, c.codigo, c.descripcion, c.tipo), c.existe) << c.descripcion << " " << c.tipo;

  // SacaIdEquivalente over a file with rows of several kinds.
  ArchivoGenealogia a;
  using F = ArchivoGenealogia::Fila;
  // Rows as the file reader delivers them, with the column names in small letters. The null code
  // of 50 must match the local empty one.
  a.catalogos["T_DESTINOS_GEN"] = {F{{"a_destinos", 50}, {"coddestino", QVariant()}, {"descripcion", "Sin código"}},
                                   F{{"a_destinos", 51}, {"coddestino", "S"}, {"descripcion", "semental"}},
                                   F{{"a_destinos", 52}, {"coddestino", "S"}, {"descripcion", QVariant()}}};
  // This row has no code column at all, which must count the same as a null code.
  a.catalogos["T_TOREROS_GEN"] = {F{{"a_toreros", 7}, {"nombre", "JUAN O'HARA"}}};
  // An apartado is compared by its order as well as its description, so both sides carry "2".
  const qint32 apartado = bd.insert("T_APARTADOS", {{"Descripcion", "Capa"}, {"Orden", "2"}});
  a.catalogos["T_APARTADOS_GEN"] = {F{{"a_apartados", 3}, {"descripcion", "capa"}, {"orden", "2"}}};
  const qint32 tipo = bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Caballo"}});
  const qint32 punt = bd.insert("T_PUNTUACIONES_TIENTA", {{"Descripcion", "Bravo"}, {"CodPuntuacionTienta", "B"},
                                                          {"A_Tipos_Puntuaciones_Tienta", tipo}});
  a.catalogos["T_TIPOS_PUNTUACIONES_TIENTA_GEN"] = {F{{"a_tipos_puntuaciones_tienta", 8}, {"descripcion", "Caballo"}}};
  // The score points to its type by the file's key 8, which is not the local key. The two scores
  // can be matched only by first finding the local equivalent of that type.
  a.catalogos["T_PUNTUACIONES_TIENTA_GEN"] = {F{{"a_puntuaciones_tienta", 9}, {"descripcion", "Bravo"},
                                                {"codpuntuaciontienta", "B"}, {"a_tipos_puntuaciones_tienta", 8}}};
  // The sigla is in small letters in the file and in capitals here, and the animal must still be
  // found.
  const qint32 ficha = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "7"}, {"Nombre", "Rayo"},
                                        {"FechaNacimiento", "2008-09-01"}});
  a.catalogos["T_FICHAS_GEN"] = {F{{"a_fichas", 4}, {"sigla", "abc"}, {"sexo", "M"}, {"numero", "7"},
                                   {"nombre", "Rayo"}, {"fechanacimiento", "2008-09-01"}}};
  // Built once the database and the file's rows are both complete.
  Equivalencias eq(bd, a);
  // -1 stands for no equivalent: for a key that the file lacks, such as 99, and also for a known
  // kind whose table is absent from the file, such as CategoriasLidia.
  const struct {
    qint32 id;
    const char* tipo;
    qint32 espera;
  } ids[] = {
      {50, "Destinos", cuenta(bd, "SELECT A_Destinos FROM T_DESTINOS WHERE Descripcion = 'Sin código'")},
      {51, "Destinos", 3},
      {52, "Destinos", -1},  // a Null description matches no local one
      {99, "Destinos", -1},
      {7, "Toreros", cuenta(bd, "SELECT A_Toreros FROM T_TOREROS WHERE codTorero IS NULL")},
      {3, "Apartados", apartado},
      {9, "PuntuacionesTienta", punt},
      {4, "Fichas", ficha},
      {1, "CategoriasLidia", -1},
  };
  for (const auto& c : ids) EXPECT_EQ(eq.SacaIdEquivalente(c.id, c.tipo), c.espera) << c.tipo << " " << c.id;
  // An unknown kind is an error of the caller, so it throws and cannot be mistaken for a row
  // without an equivalent.
  EXPECT_THROW(eq.SacaIdEquivalente(1, "Nada"), std::invalid_argument);
}

}  // namespace
