/*
 * Copies the marked animals (sel <> 0), their ancestors and the rows these refer to into a
 * separate SQLite file. ExportaGenealogia attaches that file as gen, empties it, lets Exportacion
 * walk the pedigree in memory and write the animals, then runs the catalogue copies, whose filters
 * read what is already in gen. The marks in T_FICHAS are shared state: sel is the input, selgen is
 * set on ancestors the walk wrote. The file's tables must exist beforehand, which
 * CompactaBaseGenealogia sees to, and MarcaDestinosExportados needs sel, so it has to run before
 * BorraMarcasExportacion.
 */
#include "genealogy/Intercambio.h"

#include <QFile>
#include <QSet>
#include <algorithm>

#include "core/Instalacion.h"
#include "genealogy/IntercambioTemporal.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Sincronia.h"
#include "ui/Progreso.h"

namespace genealogy {

namespace {

// One catalogue copy: the source table, its caption, the columns copied and
// which of its rows the exported animals need.
struct CopiaCatalogo {
  // Name without the _GEN that the copy adds for the target table. It is pasted into the statement
  // like the other SQL parts, so it must be constant text.
  const char* tabla;
  // Read as UTF-8 because one caption has an ñ; the SQL parts are read as Latin-1 and should stay
  // plain ASCII.
  const char* rotulo;
  const char* columnas;  // as written; the same names in source and target
  // Must give as many values as `columnas` and in the same order, since the insert matches them by
  // position.
  const char* origen;    // select list when it differs from `columnas`
  // The T_RESENAS filter cuts each Resena into pairs: 'ABCD' gives 'AB' with 'CD' left over, then
  // 'CD' with nothing left, and the recursion stops.
  const char* filtro;    // condition on the source row (alias o)
};

// The file carries only what the exported animals need: their tientas and
// characteristics, then the catalogue rows that those rows, the grades, the
// scores and the animals refer to. Each copy reads the file's tables filled
// before it, so they run in this order.
const CopiaCatalogo kCatalogos[] = {
    {"T_TIENTAS", "Exportando Tientas..",
     "A_Tientas, A_Toreros, FechaTienta, FechaRetienta, Lugar, LugarRetienta, ObserAnimal, ObserTorero, CodTorero, "
     "HVideo, NVideo, CVideo, Codigo, A_Fichas, A_Ganaderias",
     nullptr, "o.A_Fichas IN (SELECT a_fichas FROM gen.T_FICHAS_GEN)"},
    {"T_CARACTERISTICAS", "Exportando Caracteristicas..",
     "A_Caracteristricas, Codigo, CodigoMadre, A_Apartados, A_SubApartados, CodCaracteristica, A_Tipos_Caracteristicas, "
     "A_Fichas, A_Ganaderias, Datos",
     nullptr, "o.A_Fichas IN (SELECT a_fichas FROM gen.T_FICHAS_GEN)"},
    {"T_PUNTUACIONES_TIENTA", "Exportando Puntuaciones Tienta..",
     "A_Puntuaciones_Tienta, CodPuntuacionTienta, Descripcion, Apartado, Aprobado, Valor, A_Tipos_Puntuaciones_Tienta",
     nullptr, "o.A_Puntuaciones_Tienta IN (SELECT A_Puntuaciones_Tienta FROM gen.T_NOTAS_TIENTA_GEN)"},
    {"T_PUNTUACIONES_LIDIA", "Exportando Puntuaciones Lidia..",
     "A_Puntuaciones_lidia, CodPuntuacionlidia, Descripcion, Apartado, Aprobado, Valor, A_Tipos_Puntuaciones_lidia",
     nullptr, "o.A_Puntuaciones_lidia IN (SELECT A_Puntuaciones_lidia FROM gen.T_NOTAS_LIDIA_GEN)"},
    {"T_TIPOS_PUNTUACIONES_TIENTA", "Exportando Tipos Puntuaciones Tienta..",
     "A_Tipos_Puntuaciones_Tienta, Descripcion, Orden, Aprobado, PUNTUATEMP, PUNTUATEMPDES, PUNTUAEXP", nullptr,
     "o.A_Tipos_Puntuaciones_Tienta IN (SELECT A_Tipos_Puntuaciones_Tienta FROM gen.T_PUNTUACIONES_TIENTA_GEN)"},
    {"T_TIPOS_PUNTUACIONES_LIDIA", "Exportando Tipos Puntuaciones Lidia..",
     "A_Tipos_Puntuaciones_lidia, Descripcion, Orden, Aprobado, PUNTUATEMP, PUNTUATEMPDES, PUNTUAEXP", nullptr,
     "o.A_Tipos_Puntuaciones_lidia IN (SELECT A_Tipos_Puntuaciones_lidia FROM gen.T_PUNTUACIONES_LIDIA_GEN)"},
    {"T_TIPOS_CALIFICACIONES_TIENTA", "Exportando Calificaciones Tienta..",
     "A_Tipos_Calificaciones_Tienta, CodCalificacionTienta, Descripcion, DescripcionH, Orden, A_Categorias_Tienta, "
     "Datos, ValorCalificacion, PorcGrupo, titulo, ABREVIATURA",
     nullptr,
     "o.A_Tipos_Calificaciones_Tienta IN (SELECT A_Tipos_Calificaciones_Tienta FROM gen.T_CALIFICACIONES_TIENTA_GEN)"},
    // The lidia grade values carry their texts as texts: a Null becomes "".
    {"T_TIPOS_CALIFICACIONES_LIDIA", "Exportando Calificaciones Lidia..",
     "A_Tipos_Calificaciones_lidia, CodCalificacionlidia, Descripcion, DescripcionH, Orden, A_Categorias_lidia, Datos, "
     "ValorCalificacion, PorcGrupo, ABREVIATURA",
     "A_Tipos_Calificaciones_lidia, CodCalificacionlidia, COALESCE(Descripcion, ''), COALESCE(DescripcionH, ''), "
     "Orden, A_Categorias_lidia, Datos, ValorCalificacion, PorcGrupo, ABREVIATURA",
     "o.A_Tipos_Calificaciones_lidia IN (SELECT A_Tipos_Calificaciones_Lidia FROM gen.T_CALIFICACIONES_LIDIA_GEN)"},
    {"T_SUBCATEGORIAS_TIENTA", "Exportando Subcategorias Tienta..",
     "A_Subcategorias_Tienta, CodCalificacionTienta, Descripcion, DescripcionHembra, Orden, A_Categorias_Tienta, Datos",
     nullptr, "o.A_Subcategorias_Tienta IN (SELECT A_Subcategorias_Tienta FROM gen.T_CALIFICACIONES_TIENTA_GEN)"},
    {"T_SUBCATEGORIAS_LIDIA", "Exportando Subcategorias Lidia..",
     "A_Subcategorias_lidia, CodCalificacionlidia, Descripcion, DescripcionHembra, Orden, A_Categorias_lidia, Datos",
     nullptr, "o.A_Subcategorias_lidia IN (SELECT A_Subcategorias_Lidia FROM gen.T_CALIFICACIONES_LIDIA_GEN)"},
    {"T_CATEGORIAS_TIENTA", "Exportando Categorias Tienta..",
     "A_Categorias_Tienta, CodCategoriasTienta, Descripcion, Datos", nullptr,
     "o.A_Categorias_Tienta IN (SELECT A_Categorias_Tienta FROM gen.T_CALIFICACIONES_TIENTA_GEN UNION "
     "SELECT A_Categorias_Tienta FROM gen.T_SUBCATEGORIAS_TIENTA_GEN UNION "
     "SELECT A_Categorias_Tienta FROM gen.T_TIPOS_CALIFICACIONES_TIENTA_GEN)"},
    {"T_CATEGORIAS_LIDIA", "Exportando Categorias Lidia..", "A_Categorias_lidia, CodCategoriaslidia, Descripcion, Datos",
     nullptr,
     "o.A_Categorias_lidia IN (SELECT A_Categorias_Lidia FROM gen.T_CALIFICACIONES_LIDIA_GEN UNION "
     "SELECT A_Categorias_lidia FROM gen.T_SUBCATEGORIAS_LIDIA_GEN UNION "
     "SELECT A_Categorias_lidia FROM gen.T_TIPOS_CALIFICACIONES_LIDIA_GEN)"},
    {"T_TIPOS_CARACTERISTICAS", "Exportando Tipos Caracteristicas..",
     "A_Tipos_Caracteristicas, CodCaracteristica, Descripcion, DescripcionH, Orden, A_Apartados, Datos", nullptr,
     "o.A_Tipos_Caracteristicas IN (SELECT A_Tipos_Caracteristicas FROM gen.T_CARACTERISTICAS_GEN)"},
    {"T_SUBAPARTADOS", "Exportando Subapartados..",
     "A_SubAPartados, CodCalificacion, Descripcion, DescripcionHembra, Orden, A_Apartados, Datos", nullptr,
     "o.A_SubAPartados IN (SELECT A_SubApartados FROM gen.T_CARACTERISTICAS_GEN)"},
    {"T_APARTADOS", "Exportando Apartados..", "A_Apartados, codApartados, Descripcion, Mostrar, Orden, Datos, Hereda",
     nullptr,
     "o.A_Apartados IN (SELECT A_Apartados FROM gen.T_CARACTERISTICAS_GEN UNION "
     "SELECT A_Apartados FROM gen.T_SUBAPARTADOS_GEN UNION SELECT A_Apartados FROM gen.T_TIPOS_CARACTERISTICAS_GEN)"},
    {"T_DESTINOS", "Exportando Destinos..", "A_Destinos, codDestino, Descripcion, Cubricion, Ganaderia, Sexo, GL3",
     nullptr, "o.A_Destinos IN (SELECT A_Destinos FROM gen.T_FICHAS_GEN)"},
    {"T_TOREROS", "Exportando Toreros..", "A_Toreros, Nombre, Telefono, Observaciones, codTorero", nullptr,
     "o.A_Toreros IN (SELECT A_Toreros FROM gen.T_TIENTAS_GEN)"},
    // The coat codes of the animals, read two characters at a time.
    {"T_RESENAS", "Exportando Reseñas..", "A_Resenas, codResena, Abreviatura, Desc_M, Desc_H, Basico", nullptr,
     "upper(trim(o.codResena)) IN (WITH RECURSIVE p(resto, pieza) AS (SELECT substr(Resena, 3), "
     "upper(trim(substr(Resena, 1, 2))) FROM gen.T_FICHAS_GEN WHERE COALESCE(Resena, '') <> '' UNION ALL "
     "SELECT substr(resto, 3), upper(trim(substr(resto, 1, 2))) FROM p WHERE resto <> '') SELECT pieza FROM p)"},
};

// One per-animal copy of the grades, characteristics and scores.
struct CopiaEjemplar {
  const char* tabla;
  // Key by which a row already in the file is recognised and not copied again.
  const char* clave;
  const char* columnas;
};

const CopiaEjemplar kCalificaciones[] = {
    {"T_CALIFICACIONES_TIENTA", "A_Calificaciones_Tienta",
     "A_Calificaciones_Tienta, Codigo, CodigoMadre, A_Categorias_Tienta, A_Subcategorias_Tienta, "
     "CodCalificacionTienta, A_Tipos_Calificaciones_Tienta, A_Fichas"},
    {"T_CALIFICACIONES_LIDIA", "A_Calificaciones_Lidia",
     "A_Calificaciones_Lidia, Codigo, CodigoMadre, A_Categorias_Lidia, A_Subcategorias_Lidia, CodCalificacionLidia, "
     "A_Tipos_Calificaciones_Lidia, A_Fichas"},
};
// Copied only when scores are asked for. Without them the T_NOTAS tables of the file stay empty,
// so the filters of the score catalogues, and of the score types after them, select nothing.
const CopiaEjemplar kNotas[] = {
    {"T_NOTAS_TIENTA", "A_Notas_Calificaciones",
     "A_Notas_Calificaciones, codNotasCalificaciones, Apartado, Puntuacion, A_Fichas, A_Puntuaciones_Tienta"},
    {"T_NOTAS_LIDIA", "A_Notas_Calificaciones",
     "A_Notas_Calificaciones, codNotasCalificaciones, Apartado, Puntuacion, A_Fichas, A_Puntuaciones_lidia"},
};

// escribeArchivo splits this list to put an alias before each name, so the separator must be
// exactly a comma and one blank, also where the two literals join. The parent links, Reproductor,
// sel and PuntuaTemp are left out because that statement fills them itself.
const char* kColumnasFicha =
    "CausaBaja, codMadre, codPadre, codDestino, FechaBaja, FechaDestete, FechaNacimiento, FechaUltimoParto, "
    "A_Destinos, Nombre, Numero, Observaciones, Resena, Sexo, Sigla, NumeroIdentificacion, Explotacion, FechaAlta";

// A parent link as stored: an id, or 0 for none (Null, 0 or -1 all mean none).
qint32 idPadre(const QVariant& v) {
  if (v.isNull()) return 0;
  const qint32 id = v.toInt();
  return id == -1 ? 0 : id;
}

// The walk of one export run over the marked animals and their ancestors,
// all read at once; the file is written at the end in a few statements.
class Exportacion {
 public:
  explicit Exportacion(db::Database& bd) : bd_(bd) {
    // The join with k gives two rows for each animal, one for the sire and one for the dam. UNION,
    // unlike UNION ALL, drops ids already found, which is what ends the recursion in a looped
    // pedigree. A Null link fails the NOT IN test just as 0 and -1 do, and the last join drops ids
    // that have no row.
    const db::Snapshot rs = bd.snapshot(QStringLiteral(
        "WITH RECURSIVE a(id) AS (SELECT A_Fichas FROM main.T_FICHAS WHERE sel <> 0 UNION "
        "SELECT CASE k.n WHEN 0 THEN f.A_Padre ELSE f.A_Madre END FROM a JOIN main.T_FICHAS f ON f.A_Fichas = a.id "
        "CROSS JOIN (SELECT 0 AS n UNION ALL SELECT 1) AS k "
        "WHERE CASE k.n WHEN 0 THEN f.A_Padre ELSE f.A_Madre END NOT IN (0, -1)) "
        "SELECT f.A_Fichas, f.A_Padre, f.A_Madre, f.FechaNacimiento, f.NumeroIdentificacion, f.Nombre "
        "FROM a JOIN main.T_FICHAS f ON f.A_Fichas = a.id"));
    for (const auto& f : rs.filas()) {
      Animal a;
      a.existe = true;
      a.padre = idPadre(f[1]);
      a.madre = idPadre(f[2]);
      a.conFecha = db::aFecha(f[3]).isValid();
      a.nombre = f[4].toString() + QStringLiteral(" - ") + f[5].toString();
      animales_.insert(f[0].toInt(), a);
    }
  }

  // The id joins elegidos_ before the early return, because a marked animal may already have been
  // written as an ancestor. With 5 and 9 marked and 9 the sire of 5, the call for 5 writes both;
  // the call for 9 then writes nothing, but still gets its grades copied.
  void ExportaEjemplar(qint32 id) {
    elegidos_.insert(id);
    if (escritos_.contains(id)) return;
    const Animal a = animal(id);
    if (!a.existe) return;
    enCamino_.insert(id);
    // -1 is what the file stores for no parent, while 0 means the same in Animal.
    const qint32 padre = a.padre ? ExportaAscendiente(id, a.padre) : -1;
    const qint32 madre = a.madre ? ExportaAscendiente(id, a.madre) : -1;
    enCamino_.remove(id);
    // A looped pedigree may have written it as its own ancestor already.
    if (!escritos_.contains(id)) escribe(id, padre, madre);
  }

  // Writes the animals in the order walked (ancestors first) with their
  // links, marks the visited ancestors, and copies the grades and, with
  // `notas`, the scores of the chosen animals.
  void escribeArchivo(bool notas) {
    // Six values for each row, in the column order of the temporary table below. The position k
    // becomes its primary key and so keeps the order of the walk.
    db::Params filas;
    for (int k = 0; k < orden_.size(); ++k) {
      const Escrito& e = orden_[k];
      filas << k << e.id << e.padre << e.madre << (visitados_.contains(e.id) ? 1 : 0)
            << (elegidos_.contains(e.id) ? 1 : 0);
    }
    llenaTemporal(bd_, QStringLiteral("exporta_orden"),
                  QStringLiteral("orden INTEGER PRIMARY KEY, id INTEGER, padre INTEGER, madre INTEGER, "
                                 "visita INTEGER, elegido INTEGER"),
                  6, filas);
    QStringList columnas;
    for (const QString& c : QString::fromLatin1(kColumnasFicha).split(QStringLiteral(", ")))
      columnas << QStringLiteral("f.") + c;
    // The links come from the walk and not from T_FICHAS, so a parent that does not exist is
    // stored as -1 and not as a dangling id. The CASE has no ELSE: without `notas` PuntuaTemp is
    // written as Null.
    bd_.execute(QStringLiteral("INSERT INTO gen.T_FICHAS_GEN (a_fichas, %1, A_Padre, A_Madre, Reproductor, sel, "
                               "PuntuaTemp) SELECT f.A_Fichas, %2, o.padre, o.madre, f.Reproductor, f.sel, "
                               "CASE WHEN ? THEN f.PuntuaTemp END FROM temp.exporta_orden AS o "
                               "JOIN main.T_FICHAS AS f ON f.A_Fichas = o.id ORDER BY o.orden")
                    .arg(QLatin1String(kColumnasFicha), columnas.join(QStringLiteral(", "))),
                {notas ? 1 : 0});
    bd_.execute(QStringLiteral("UPDATE main.T_FICHAS SET selgen = 1 WHERE A_Fichas IN "
                               "(SELECT id FROM temp.exporta_orden WHERE visita <> 0)"));
    QVector<const CopiaEjemplar*> copias;
    for (const CopiaEjemplar& c : kCalificaciones) copias << &c;
    if (notas)
      for (const CopiaEjemplar& c : kNotas) copias << &c;
    // Only chosen animals bring these rows; an ancestor reached just by the walk is written
    // without grades or scores.
    for (const CopiaEjemplar* c : copias)
      bd_.execute(QStringLiteral("INSERT INTO gen.%1_GEN (%3) SELECT %3 FROM main.%1 AS o WHERE o.A_Fichas IN "
                                 "(SELECT id FROM temp.exporta_orden WHERE elegido <> 0) AND NOT EXISTS "
                                 "(SELECT 1 FROM gen.%1_GEN AS g WHERE g.%2 = o.%2)")
                      .arg(QLatin1String(c->tabla), QLatin1String(c->clave), QLatin1String(c->columnas)));
    bd_.execute(QStringLiteral("DROP TABLE temp.exporta_orden"));
  }

  // Counts all animals written, ancestors included, not just the marked ones.
  int escritos() const { return escritos_.size(); }
  // Identification number and name of animals without a valid birth date, each listed once, in the
  // order the walk met them.
  QStringList sinFecha;

 private:
  struct Animal {
    // Stays false in the default value that animal() gives for an unknown id, which is how a
    // missing animal is told from a read one.
    bool existe = false;
    qint32 padre = 0, madre = 0;
    bool conFecha = false;
    QString nombre;
  };
  // A row to be written. Here a missing parent is -1, already in the form the file stores.
  struct Escrito {
    qint32 id, padre, madre;
  };

  // Every animal reachable from the marked ones was read; any other does
  // not exist.
  Animal animal(qint32 id) const { return animales_.value(id); }

  void avisaFecha(qint32 id) {
    const Animal a = animal(id);
    if (!a.existe || a.conFecha || avisados_.contains(id)) return;
    avisados_.insert(id);
    sinFecha << a.nombre;
  }

  // Writes the ancestor and its own ancestors first; gives the link to store
  // (its id, or -1 when there is no such animal).
  qint32 ExportaAscendiente(qint32 idHijo, qint32 idFicha) {
    const Animal a = animal(idFicha);
    if (!a.existe) return -1;
    // An ancestor already handled, or still open further up the path, gives its id without another
    // walk. If 5 has sire 8 and 8 has sire 5, the walk from 5 opens 8, finds 5 open and returns
    // it; 8 is written with sire 5, then 5 with sire 8. In such a loop a link can name an animal
    // that is written later.
    if (visitados_.contains(idFicha) || enCamino_.contains(idFicha)) return idFicha;
    avisaFecha(idHijo);
    avisaFecha(idFicha);
    enCamino_.insert(idFicha);
    // A parent already written is linked without being walked again, so shared ancestors cost one
    // visit.
    const auto enlace = [&](qint32 p) {
      if (!p) return -1;
      return escritos_.contains(p) ? p : ExportaAscendiente(idFicha, p);
    };
    const qint32 padre = enlace(a.padre);
    const qint32 madre = enlace(a.madre);
    enCamino_.remove(idFicha);
    // A marked animal may have been written in its own turn before a descendant leads back to it;
    // the test keeps it from getting a second row.
    if (!escritos_.contains(idFicha)) {
      visitados_.insert(idFicha);
      escribe(idFicha, padre, madre);
    }
    return idFicha;
  }

  // Only records the row; the database is not touched until escribeArchivo. The callers test
  // escritos_ first, so an id appears once in orden_ and the set's size equals the number of rows.
  void escribe(qint32 id, qint32 padre, qint32 madre) {
    orden_.append({id, padre, madre});
    escritos_.insert(id);
  }

  db::Database& bd_;
  QHash<qint32, Animal> animales_;
  QVector<Escrito> orden_;
  // escritos_ holds the ids in orden_, visitados_ those written as ancestors, enCamino_ those open
  // on the current path, avisados_ those already reported without a date, and elegidos_ the marked
  // ones.
  QSet<qint32> escritos_, visitados_, enCamino_, avisados_, elegidos_;
};

// Detaches the exchange file whatever happens.
struct Adjunto {
  // The path is bound, so quotes in it do no harm, but the alias is pasted in and must be a plain
  // SQL name. If the attach throws, the destructor does not run and there is nothing to detach.
  Adjunto(db::Database& bd, const QString& ruta, const QString& alias) : bd_(bd), alias_(alias) {
    bd.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias), {ruta});
  }
  ~Adjunto() {
    // A destructor is noexcept by default, so an exception leaving it would end the program; a
    // failed detach is therefore swallowed.
    try {
      bd_.execute(QStringLiteral("DETACH DATABASE %1").arg(alias_));
    } catch (...) {
    }
  }
  db::Database& bd_;
  QString alias_;
};

}  // namespace

// Fills a temporary table from a flat list of values, row after row. The list's length must be a
// multiple of `columnas`. A table of that name left on the connection is emptied and reused with
// the definition it already has.
void llenaTemporal(db::Database& bd, const QString& tabla, const QString& definicion, int columnas,
                   const db::Params& valores) {
  bd.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(tabla, definicion));
  bd.execute(QStringLiteral("DELETE FROM temp.%1").arg(tabla));
  // Rows go in batches because SQLite limits the bound values of one statement. With 6 columns a
  // batch is 300 values: 120 rows (720 values) go in as 50, 50 and 20. An empty list runs no
  // insert.
  constexpr int kFilas = 50;
  // For three columns this is '(?, ?, ?)'; `columnas` must be at least 1.
  const QString fila = QLatin1Char('(') + QStringLiteral("?, ").repeated(columnas - 1) + QStringLiteral("?)");
  for (qsizetype i = 0; i < valores.size(); i += kFilas * columnas) {
    const db::Params lote = valores.mid(i, kFilas * columnas);
    const int n = int(lote.size() / columnas);
    bd.execute(QStringLiteral("INSERT INTO temp.%1 VALUES ").arg(tabla) +
                   (fila + QStringLiteral(", ")).repeated(n - 1) + fila,
               lote);
  }
}

// The health check and both emptying loops run over this list. A table that the export fills must
// be named here, or rows of an earlier run would stay in the file.
const QStringList& TablasGenealogia() {
  static const QStringList tablas = {
      "T_FICHAS_GEN", "T_NOTAS_LIDIA_GEN", "T_NOTAS_TIENTA_GEN", "T_PUNTUACIONES_TIENTA_GEN",
      "T_TIPOS_PUNTUACIONES_TIENTA_GEN", "T_PUNTUACIONES_LIDIA_GEN", "T_TIPOS_PUNTUACIONES_LIDIA_GEN",
      "T_DESTINOS_GEN", "T_RESENAS_GEN", "T_TIPOS_CALIFICACIONES_LIDIA_GEN", "T_TIPOS_CALIFICACIONES_TIENTA_GEN",
      "T_TIPOS_CARACTERISTICAS_GEN", "T_CALIFICACIONES_LIDIA_GEN", "T_CALIFICACIONES_TIENTA_GEN",
      "T_CARACTERISTICAS_GEN", "T_CATEGORIAS_LIDIA_GEN", "T_CATEGORIAS_TIENTA_GEN", "T_SUBCATEGORIAS_LIDIA_GEN",
      "T_SUBCATEGORIAS_TIENTA_GEN", "T_APARTADOS_GEN", "T_SUBAPARTADOS_GEN", "T_TIENTAS_GEN", "T_TOREROS_GEN"};
  return tablas;
}

// Leaves a sound file as it is and builds a new one when it is missing, cannot be read, fails
// quick_check or lacks a table. Rows in a replaced file are lost.
void CompactaBaseGenealogia(const QString& rutaPlantilla) {
  bool sana = QFile::exists(rutaPlantilla);
  if (sana) {
    try {
      db::Database& bd = db::Database::en(rutaPlantilla);
      sana = bd.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
      for (const QString& t : TablasGenealogia()) sana = sana && bd.existeTabla(t);
    } catch (const db::Error&) {
      sana = false;
    }
  }
  if (!sana) {
    // The connection opened for the check must be closed first, since Windows does not delete an
    // open file. The -wal and -shm files go too, because they belong to the old database and must
    // not be paired with the new one.
    db::Database::cierra(rutaPlantilla);
    QFile::remove(rutaPlantilla);
    QFile::remove(rutaPlantilla + QStringLiteral("-wal"));
    QFile::remove(rutaPlantilla + QStringLiteral("-shm"));
    core::CreaBaseGenealogia(rutaPlantilla);
  }
}

void VaciaPlantillaGenealogia(const QString& rutaPlantilla) {
  db::Database& gen = db::Database::en(rutaPlantilla);
  gen.transaccion([&] {
    for (const QString& t : TablasGenealogia()) gen.execute(QStringLiteral("DELETE FROM ") + t);
  });
}

void BorraMarcasExportacion(db::Database& datos) {
  // Scratch marks: only those set are written, and the disk is not waited for.
  db::sinEsperarAlDisco(datos, [&] { datos.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0")); });
}

// Two databases, so two separate steps and not one transaction. Afterwards no animal is marked,
// and an export would find nothing to write.
void VaciaTablasGenealogia(const QString& rutaPlantilla, db::Database& datos) {
  VaciaPlantillaGenealogia(rutaPlantilla);
  BorraMarcasExportacion(datos);
}

ResultadoExportacion ExportaGenealogia(db::Database& datos, const QString& rutaPlantilla, bool notas,
                                       ui::Avance* avance) {
  // Does nothing without a progress window; an empty caption leaves the present one standing.
  const auto paso = [&](const QString& rotulo, int hecho) {
    if (!avance) return;
    if (!rotulo.isEmpty()) avance->rotulo(rotulo);
    avance->hecho(hecho);
    avance->sigue();
  };
  ResultadoExportacion r;
  // Closes the program's own connection to the file, so that it is not open there and attached
  // here at once.
  db::Database::cierra(rutaPlantilla);
  // Declared outside the transaction, so the detach comes after it has ended, also when an
  // exception leaves it.
  Adjunto adjunto(datos, rutaPlantilla, QStringLiteral("gen"));
  datos.transaccion([&] {
    QVector<qint32> marcados;
    const db::Snapshot rs =
        datos.snapshot(QStringLiteral("SELECT A_Fichas FROM main.T_FICHAS WHERE sel <> 0 ORDER BY A_Fichas"));
    for (const auto& f : rs.filas()) marcados << f[0].toInt();
    // Old marks are cleared before escribeArchivo sets the new ones, so selgen describes this run
    // alone.
    datos.execute(QStringLiteral("UPDATE main.T_FICHAS SET selgen = 0 WHERE selgen <> 0"));
    // The run starts from an empty file whatever an earlier run left.
    for (const QString& t : TablasGenealogia()) datos.execute(QStringLiteral("DELETE FROM gen.") + t);

    if (avance) avance->total(100);
    Exportacion ex(datos);
    if (avance) avance->rotulo(QStringLiteral("Proceso de exportación de datos..."));
    for (int i = 0; i < marcados.size(); ++i) {
      // Three marked animals show 0, 33 and 66. The division cannot meet a zero, as the loop does
      // not run on an empty list.
      paso({}, i * 100 / marcados.size());
      ex.ExportaEjemplar(marcados[i]);
    }
    // Must come before the catalogue copies: their filters read the animals, grades and scores
    // written here.
    ex.escribeArchivo(notas);

    const int n = int(std::size(kCatalogos));
    for (int k = 0; k < n; ++k) {
      const CopiaCatalogo& c = kCatalogos[k];
      paso(QString::fromUtf8(c.rotulo), (k + 1) * 100 / n);
      // All four texts are given to one arg call, which fills the places in a single pass and does
      // not search the inserted text for markers.
      datos.execute(QStringLiteral("INSERT INTO gen.%1_GEN (%2) SELECT %3 FROM main.%1 AS o WHERE %4")
                        .arg(QLatin1String(c.tabla), QLatin1String(c.columnas),
                             QLatin1String(c.origen ? c.origen : c.columnas), QLatin1String(c.filtro)));
    }
    r.ejemplares = ex.escritos();
    r.sinFecha = ex.sinFecha;
  });
  return r;
}

// A marked male that is sire of any animal in T_FICHAS gets 'S' and a marked female that is dam of
// any gets 'G', replacing the code they had; marked animals without offspring keep theirs. The
// export copies codDestino from this table, so only a run made afterwards carries the new codes.
void MarcaDestinosExportados(db::Database& datos) {
  datos.execute(QStringLiteral(
      "UPDATE T_FICHAS SET codDestino = 'S' WHERE sel <> 0 AND Sexo = 'M' AND A_Fichas IN "
      "(SELECT A_Padre FROM T_FICHAS WHERE A_Padre IS NOT NULL AND A_Padre <> -1)"));
  datos.execute(QStringLiteral(
      "UPDATE T_FICHAS SET codDestino = 'G' WHERE sel <> 0 AND Sexo = 'H' AND A_Fichas IN "
      "(SELECT A_Madre FROM T_FICHAS WHERE A_Madre IS NOT NULL AND A_Madre <> -1)"));
}

}  // namespace genealogy
