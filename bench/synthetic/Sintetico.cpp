/*
 * Builds a made-up cattle database in a new ferrumba.imp and sums up what it holds. Genera creates
 * the file and runs a Generador inside one transaction. The herds are simulated year by year in
 * memory, since an animal's exit, calvings and tests are settled long after its birth, and its
 * card and register lines are written at the end. Lots, tests and bullfights go out during the
 * simulation, many of their rows through Lote batches that must be flushed at the end. Methods
 * pass animals around as positions in one growing vector, and random choices come from one Azar.
 */
#include "synthetic/Sintetico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "core/Comprobaciones.h"
#include "core/Instalacion.h"
#include "platform/Db.h"

namespace sintetico {

namespace {

constexpr int kAnioFinal = 2024;
// 1 sire, 2 parents, 4 grandparents and 8 great-grandparents make 15. compraSemental adds exactly
// that many, and the checks for room count on it.
constexpr int kAnimalesPorCompra = 15;  // a bought sire and three generations behind him
const QDate kActivacion(2003, 6, 1);    // register books open on this day
// Last day of the simulation: exits after it are ignored, and weanings or horn descriptions that
// would fall later are left out.
const QDate kHoy(kAnioFinal, 12, 31);

// Keys of the installed catalogues.
enum Destino { kNoDefinido = 1, kVenta = 2, kSemental = 3, kLidia = 6, kVacaGanaderia = 7 };
// These values index letras and causas in escribeAnimales, and those of Destino index
// codigosDestino there, so a new key needs its entry in those tables, and a new cause one in the
// salidas of escribeRegistro.
enum CausaBaja { kMuerte = 2, kVentaOtra = 4, kDesechoTienta = 5, kDesvieje = 8, kCausaLidia = 10, kEncierro = 13 };

// splitmix64: the same sequence on every platform and compiler.
class Azar {
 public:
  explicit Azar(quint64 semilla) : s_(semilla) {}
  quint64 siguiente() {
    // Only the state moves on, by a fixed step; the mixing below works on a copy, so the seed
    // alone settles the whole sequence.
    quint64 z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Both ends are included: entre(0, 4) takes the remainder by 5 and gives 0 to 4. b must not be
  // below a, since b = a - 1 would make the divisor zero.
  int entre(int a, int b) { return a + static_cast<int>(siguiente() % static_cast<quint64>(b - a + 1)); }
  // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to a value from 0
  // up to but not including 1. So prob(0) is never true and prob(1) always is.
  bool prob(double p) { return static_cast<double>(siguiente() >> 11) * 0x1.0p-53 < p; }
  // The vector must not be empty: entre would get the range 0 to -1 and divide by zero.
  template <typename T>
  const T& uno(const std::vector<T>& v) {
    return v[static_cast<size_t>(entre(0, static_cast<int>(v.size()) - 1))];
  }

 private:
  quint64 s_;
};

// An unset date is written as null, so callers can pass dates that never came about without
// checking them.
QVariant fecha(const QDate& d) { return d.isValid() ? QVariant(d) : db::nulo(); }
QVariant texto(const QString& t) { return t.isEmpty() ? db::nulo() : QVariant(t); }
// Keys of zero or below are all stored as -1, as happens with the farm of an outside animal.
QVariant clave(qint32 k) { return k > 0 ? QVariant(k) : QVariant(-1); }

// Rows of one table written many at a time through the database layer.
class Lote {
 public:
  // total is the owner's running count, held by reference, so the batch must not outlive it. The
  // 28 columns of T_FICHAS give 60 / 28 = 2 rows a statement and the 4 of T_FOTOS give 15; max
  // keeps one row for a table of more than 60 columns.
  Lote(db::Database& bd, QString tabla, QStringList columnas, qint64& total)
      : bd_(bd), tabla_(std::move(tabla)), columnas_(std::move(columnas)), total_(total) {
    // Binding costs grow with the values of a statement: some sixty values
    // a statement is the quickest.
    porSentencia_ = std::max<int>(1, 60 / static_cast<int>(columnas_.size()));
  }
  // Values are kept flat, row after row in column order, which is how the placeholders in vacia
  // take them. The row reaches the table only when the batch fills up or vacia is called; there is
  // no destructor to write what is left.
  void anade(const QVariantList& fila) {
    Q_ASSERT(fila.size() == columnas_.size());
    pendientes_ += fila;
    if (++filas_ == porSentencia_) vacia();
  }
  // Writes the pending rows as one INSERT with a group of placeholders for each: two rows of three
  // columns give VALUES (?,?,?),(?,?,?). An empty batch returns at once, as the statement would
  // have no values. The counters move after the execute, so a statement that throws is not
  // counted.
  void vacia() {
    if (filas_ == 0) return;
    const QString una = QStringLiteral("(") + QStringList(columnas_.size(), QStringLiteral("?")).join(',') + ')';
    bd_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                    .arg(tabla_, columnas_.join(','), QStringList(filas_, una).join(',')),
                pendientes_);
    total_ += filas_;
    escritas_ += filas_;
    pendientes_.clear();
    filas_ = 0;
  }
  // Includes the rows still pending, so the figure is the same before and after vacia.
  int escritas() const { return escritas_ + filas_; }

 private:
  db::Database& bd_;
  QString tabla_;
  QStringList columnas_;
  qint64& total_;
  int porSentencia_;
  QVariantList pendientes_;
  int filas_ = 0;
  int escritas_ = 0;
};

// An animal as the simulation knows it, kept in memory until escribeAnimales writes its card.
// padre and madre are database keys, whereas sale, pare and the lists of cows and bulls use
// positions in animales_. The two differ by 2: nuevo gives position 0 the key 2.
struct Animal {
  qint32 id = 0;
  qint32 ganaderia = -1;  // -1: outside animal kept as an ancestor
  int casa = -1;          // index of the own herd, -1 outside
  QString sigla, numero, nombre, identificacion, resena;
  QChar sexo;
  QDate nacimiento, alta, baja, ultimoParto, destete;
  qint32 padre = -1, madre = -1;
  int generacion = 1;
  qint32 explotacion = -1;
  // -1 while undecided. Own females are born so, and novillas finds them by it; own males start as
  // kLidia.
  int destino = -1;
  int causa = 0;  // key of T_CAUSABAJA, 0 while in the herd
  bool tentado = false, reproductor = false, corvino = false;
  // Scores of a test are separated by spaces and tests by a slash: 3 4 5/2 5 4 for a bull tested
  // at two and fought later.
  QString puntua;
  int pelo = 0;  // index of the coat characteristic
};

// An own herd. Its two farm vectors run in parallel and hold two entries, which nuevo and lotes
// rely on when they draw the farm as 0 or 1.
struct Casa {
  qint32 id = 0;
  QString sigla, nombre;
  std::vector<qint32> explotaciones;
  std::vector<QString> nombresExplotacion;
  std::vector<int> sementales;  // indexes of animals
  // A position in animales_, -1 until the first sire arrives. temporada does not retire him for
  // age, and candidatos may put one of his sons in his place.
  int mejorSemental = -1;
};

struct Ajena {
  qint32 id;
  QString sigla;
};

// A characteristic value, a scoring item, a grading scheme.
struct Tipo {
  qint32 id;
  QString texto, codigo;
};
// valores holds the keys of the scores 1 to 5 in order, so score v is found at v - 1.
struct Item {
  qint32 id;
  QString texto;
  std::vector<qint32> valores;
};
// categorias and grados run in parallel: grados[c] has the grade keys that belong to
// categorias[c].
struct Escala {
  std::vector<qint32> categorias;
  std::vector<std::vector<qint32>> grados;
  std::vector<Item> items;
};

// A register line that has no number yet: they are gathered animal by animal and can be numbered
// only once sorted by farm and date.
struct Apunte {
  qint32 explotacion;
  QDate fecha;
  bool alta;
  int animal;  // index
  QString causa, codigo;
};

// Stems that take an o for a male and an a for a female: Gitan gives Gitano and Gitana.
const char* const kRaices[] = {"Bravi",    "Carceler", "Jaraner",   "Hechicer",  "Ventaner", "Cantiner", "Peleoner",
                               "Taberner", "Cigarrer", "Castañuel", "Gitan",     "Rumbos",   "Primoros", "Dichos",
                               "Famos",    "Garbos",   "Lagartij",  "Mariquit",  "Navarr",   "Pajarit",  "Tortoler",
                               "Romancer", "Limonar",  "Marisma",   "Campanill", "Bonit",    "Cordober", "Aceiter",
                               "Barquer",  "Caramel",  "Zapater",   "Vencedor",  "Alcalain", "Sombrer",  "Cartujan",
                               "Granadin", "Serran",   "Molinet",   "Galan",     "Veleñ"};

struct Codigo {
  const char* codigo;
  const char* macho;
  const char* hembra;
  bool basico;
};
// The order counts: nuevo takes the main code from the first five entries, the basic ones, and the
// occasional second code from positions 5 to 9.
const Codigo kResenas[] = {{" N", "NEGRO", "NEGRA", true},          {"CA", "CASTAÑO", "CASTAÑA", true},
                           {"CO", "COLORADO", "COLORADA", true},    {"CR", "CÁRDENO", "CÁRDENA", true},
                           {"JA", "JABONERO", "JABONERA", true},    {"BR", "BRAGADO", "BRAGADA", false},
                           {"ME", "MEANO", "MEANA", false},         {"LU", "LUCERO", "LUCERA", false},
                           {"CH", "CHORREADO", "CHORREADA", false}, {"AL", "ALUNARADO", "ALUNARADA", false}};

// Holds the whole simulation and the batches it writes through. The batches refer to r_.filas, so
// an object has to stay where it was built: those of a copy would go on adding to the first one's
// total. genera is good for one run, as it clears neither the animals nor the counters.
class Generador {
 public:
  // The column lists set here fix the order of the values in every anade below. Lote checks only
  // how many values there are, and only in builds with assertions, so two swapped values would go
  // unnoticed.
  Generador(db::Database& bd, const Opciones& o)
      : bd_(bd),
        o_(o),
        azar_(o.semilla ^ 0x5F3759DFULL),
        fichas_(bd, "T_FICHAS",
                {"A_Fichas",  "Sigla",      "Numero",       "Nombre",           "Sexo",      "NumeroIdentificacion",
                 "A_Padre",   "A_Madre",    "A_Ganaderias", "A_Explotaciones",  "a_razas",   "FechaNacimiento",
                 "FechaAlta", "FechaBaja",  "FechaDestete", "FechaUltimoParto", "CausaBaja", "A_CausaBaja",
                 "A_Bajas",   "A_Destinos", "codDestino",   "fichacorvino",     "Resena",    "ResAbrevia",
                 "Tentado",   "PuntuaTemp", "Reproductor",  "\"FechaGL-2\""},
                r_.filas),
        bajas_(bd, "T_BAJAS", {"A_Bajas", "FechaBaja", "CausaBaja", "CodCausaBaja", "A_Fichas", "A_Ganaderias"},
               r_.filas),
        hembrasLote_(bd, "T_HEMBRAS_LOTE",
                     {"A_Fichas_Vaca", "A_Lotes", "A_Fichas_Semental", "A_Ganaderias", "Consanguinidad"}, r_.filas),
        tientas_(bd, "T_TIENTAS", {"A_Fichas", "A_Ganaderias", "A_Toreros", "FechaTienta", "Lugar", "ObserAnimal"},
                 r_.filas),
        califTienta_(bd, "T_CALIFICACIONES_TIENTA",
                     {"A_Fichas", "A_Ganaderias", "A_Categorias_Tienta", "A_Subcategorias_Tienta",
                      "A_Tipos_Calificaciones_Tienta"},
                     r_.filas),
        notasTienta_(
            bd, "T_NOTAS_TIENTA",
            {"A_Fichas", "A_Ganaderias", "Apartado", "Puntuacion", "A_Categorias_Tienta", "A_Puntuaciones_Tienta"},
            r_.filas),
        califLidia_(
            bd, "T_CALIFICACIONES_LIDIA",
            {"A_Fichas", "A_Ganaderias", "A_Categorias_Lidia", "A_Subcategorias_Lidia", "A_Tipos_Calificaciones_Lidia"},
            r_.filas),
        notasLidia_(
            bd, "T_NOTAS_LIDIA",
            {"A_Fichas", "A_Ganaderias", "Apartado", "Puntuacion", "A_Categorias_Lidia", "A_Puntuaciones_Lidia"},
            r_.filas),
        toros_(bd, "T_TOROS_LIDIA",
               {"A_Fichas", "A_Lidias", "A_Ganaderias", "A_Toreros", "PrecioEuros", "PesoVivo", "PesoCanal",
                "OrdenSalida", "Indultado", "Encierro", "a_trofeos_toro", "a_trofeos_torero", "ObservacionesA"},
               r_.filas),
        caracteristicas_(bd, "T_CARACTERISTICAS",
                         {"A_Fichas", "A_Apartados", "A_SubApartados", "A_Tipos_Caracteristicas", "a_GANADERIAS",
                          "CodCaracteristica"},
                         r_.filas),
        historico_(bd, "T_HISTORICO", {"a_fichas", "Fecha", "Apartado", "subApartado", "Caracteristica", "Estado"},
                   r_.filas),
        registro_(
            bd, "T_REGISTRO",
            {"A_Fichas", "A_Explotaciones", "FechaAltaBaja", "AltaBaja", "Causa", "CodigoProcenDest", "NumeroGuia",
             "Declarado", "Reproductor", "idMatadero", "numero_madrid", "Hoja", "BalanceM", "BalanceH", "Sexo"},
            r_.filas),
        enlaces_(bd, "T_FICHAS_EXPLOTACIONES", {"a_ficha", "a_explotacion", "numExtremadura"}, r_.filas),
        vendidos_(bd, "T_EJEMPLARES_GRUPO_VENTA",
                  {"A_GRUPOS_VENTA", "A_FICHAS", "FECHAVENTA", "A_GANADERIAS", "SIGLA", "PRECIOEUROS"}, r_.filas),
        fotos_(bd, "T_FOTOS", {"A_FICHAS", "archivo", "titulo", "predeterminada"}, r_.filas) {}

  // The order of the steps matters: farms draw their town from the catalogues, founders need the
  // sizes from planifica, and cards and register wait until no season can change an animal any
  // more. The year is the outer loop so that the herds grow side by side; one herd run through all
  // its years first could use up the animals asked for.
  Resumen genera() {
    catalogos();
    ganaderias();
    planifica();
    fundadores();
    for (int anio = anioInicial_; anio <= kAnioFinal; ++anio)
      for (size_t c = 0; c < casas_.size(); ++c) temporada(static_cast<int>(c), anio);
    completa();
    escribeAnimales();
    escribeRegistro();

    // A batch writes by itself only when full, so here each may still hold some last rows.
    for (Lote* l : {&fichas_, &bajas_, &hembrasLote_, &tientas_, &califTienta_, &notasTienta_, &califLidia_,
                    &notasLidia_, &toros_, &caracteristicas_, &historico_, &registro_, &enlaces_, &vendidos_, &fotos_})
      l->vacia();
    r_.animales = static_cast<int>(animales_.size());
    r_.tientas = tientas_.escritas();
    r_.torosLidiados = toros_.escritas();
    r_.vacasEnLotes = hembrasLote_.escritas();
    r_.caracteristicas = caracteristicas_.escritas();
    r_.historico = historico_.escritas();
    r_.apuntesRegistro = registro_.escritas();
    r_.fotos = fotos_.escritas();
    return r_;
  }

 private:
  // For rows written one at a time, mostly because their key is needed at once, as with a lot or a
  // sale. It does not go through a batch, so it adds its row to the total itself.
  qint64 inserta(const char* tabla, const QVector<QPair<QString, QVariant>>& valores) {
    ++r_.filas;
    return bd_.insert(QString::fromLatin1(tabla), valores);
  }

  // ---- catalogues ----------------------------------------------------

  void catalogos() {
    raza_ = static_cast<qint32>(inserta("T_RAZAS", {{"Descripcion", "LIDIA"}, {"Abrevia", "LID"}}));
    // The installed country and provinces are used; only what they lack is
    // added.
    const auto hay = [&](const char* sql, const QVariantList& valores) {
      // A null answer becomes an empty optional, which the callers below take as not installed and
      // insert the row.
      const QVariant v = bd_.scalar(QString::fromLatin1(sql), valores);
      return v.isNull() ? std::optional<qint64>() : std::optional<qint64>(v.toLongLong());
    };
    const std::optional<qint64> espana =
        hay("SELECT A_Paises FROM T_PAISES WHERE Pais = ? ORDER BY A_Paises LIMIT 1", {"ESPAÑA"});
    const qint64 pais = espana ? *espana : inserta("T_PAISES", {{"Pais", "ESPAÑA"}});
    const char* provincias[][2] = {{"BADAJOZ", "06"},  {"CÁCERES", "10"},   {"SALAMANCA", "37"}, {"SEVILLA", "41"},
                                   {"CÁDIZ", "11"},    {"MADRID", "28"},    {"TOLEDO", "45"},    {"CIUDAD REAL", "13"},
                                   {"ALBACETE", "02"}, {"VALLADOLID", "47"}};
    const char* pueblos[] = {"Olivenza", "Trujillo",  "Ciudad Rodrigo", "Utrera",  "Jerez de la Frontera",
                             "Colmenar", "Talavera",  "Almodóvar",      "Hellín",  "Medina del Campo",
                             "Zafra",    "Plasencia", "Vitigudino",     "Écija",   "Vejer de la Frontera",
                             "Aranjuez", "Oropesa",   "Valdepeñas",     "La Roda", "Tordesillas"};
    // A province is looked up by its code within the country, so an installed one is used even if
    // its name is spelt otherwise. Each gets the towns i and i + 10: BADAJOZ takes Olivenza and
    // Zafra.
    for (int i = 0; i < 10; ++i) {
      const std::optional<qint64> instalada =
          hay("SELECT A_Provincias FROM T_PROVINCIAS WHERE A_Paises = ? AND idprovincia = ? "
              "ORDER BY A_Provincias LIMIT 1",
              {pais, provincias[i][1]});
      const qint64 p =
          instalada ? *instalada
                    : inserta("T_PROVINCIAS",
                              {{"Provincia", provincias[i][0]}, {"A_Paises", pais}, {"idprovincia", provincias[i][1]}});
      for (int j = 0; j < 2; ++j)
        localidades_.push_back(
            static_cast<qint32>(inserta("T_LOCALIDADES", {{"Localidad", pueblos[i + 10 * j]}, {"A_Provincias", p}})));
    }
    const char* plazas[] = {"Las Ventas", "La Maestranza", "La Glorieta", "Vistalegre", "El Puerto",
                            "Pamplona",   "Bilbao",        "Valencia",    "Castellón",  "Nimes",
                            "Olivenza",   "Zafra",         "Jerez",       "Ronda"};
    // From here on rows draw a town from localidades_, which therefore has to be filled first.
    for (const char* p : plazas)
      plazas_.push_back(static_cast<qint32>(
          inserta("T_PLAZAS", {{"NOMBRE", p},
                               {"CATEGORIA", "1"},
                               {"A_LOCALIDADES", azar_.uno(localidades_)},
                               {"NUMEXPLOTACION", QStringLiteral("ES%1").arg(azar_.entre(100000000, 999999999))}})));
    const char* toreros[] = {"Curro Vázquez", "El Juli",         "José Tomás", "Morante",  "Manzanares",
                             "Talavante",     "Perera",          "Ponce",      "El Cid",   "Ureña",
                             "Roca Rey",      "Emilio de Justo", "Ferrera",    "Castella", "Luque",
                             "Aguado",        "Ortega",          "Fandi",      "Padilla",  "Escribano",
                             "Paco Ojeda",    "Espartaco",       "Joselito",   "Litri",    "Camino"};
    for (int i = 0; i < 25; ++i)
      toreros_.push_back(static_cast<qint32>(inserta(
          "T_TOREROS", {{"Nombre", toreros[i]}, {"codTorero", QStringLiteral("T%1").arg(i + 1, 3, 10, QChar('0'))}})));
    for (int i = 1; i <= 8; ++i) {
      empresarios_.push_back(
          static_cast<qint32>(inserta("T_EMPRESARIOS", {{"Nombre", QStringLiteral("Empresa Taurina %1").arg(i)},
                                                        {"A_Localidades", azar_.uno(localidades_)}})));
      if (i <= 4)
        representantes_.push_back(static_cast<qint32>(
            inserta("T_REPRESENTANTES", {{"Nombre", QStringLiteral("Apoderado %1").arg(i)}, {"A_Localidades", -1}})));
    }
    for (const auto& t : {std::pair{"V", "VUELTA AL RUEDO"}, std::pair{"A", "ARRASTRE LENTO"}})
      trofeosToro_.push_back(
          static_cast<qint32>(inserta("T_TROFEOS_TORO", {{"CODTROFEOSTORO", t.first}, {"DESCRIPCION", t.second}})));
    for (const auto& t : {std::pair{"O", "OREJA"}, std::pair{"2O", "DOS OREJAS"}, std::pair{"OV", "OVACIÓN"}})
      trofeosTorero_.push_back(static_cast<qint32>(
          inserta("T_TROFEOS_TOREROS", {{"CODTROFEOSTOREROS", t.first}, {"DESCRIPCION", t.second}})));
    // left(3) works on decoded characters and not on bytes, so accents survive: CÁRDENO gives CÁR.
    for (const Codigo& c : kResenas)
      inserta("T_RESENAS", {{"codResena", c.codigo},
                            {"Abreviatura", QString::fromUtf8(c.macho).left(3)},
                            {"Desc_M", QString::fromUtf8(c.macho)},
                            {"Desc_H", QString::fromUtf8(c.hembra)},
                            {"Basico", c.basico}});

    // Characteristics: coat and horns, with male and female texts.
    apPelo_ = static_cast<qint32>(inserta(
        "T_APARTADOS",
        {{"Descripcion", "Pelo"}, {"Orden", "01"}, {"Mostrar", true}, {"codApartados", "01"}, {"Hereda", "M"}}));
    apCuerna_ = static_cast<qint32>(inserta(
        "T_APARTADOS", {{"Descripcion", "Encornadura"}, {"Orden", "02"}, {"Mostrar", true}, {"codApartados", "02"}}));
    const char* pelos[][2] = {{"Negro", "Negra"},     {"Castaño", "Castaña"},   {"Colorado", "Colorada"},
                              {"Cárdeno", "Cárdena"}, {"Jabonero", "Jabonera"}, {"Berrendo", "Berrenda"}};
    const char* cuernas[][2] = {{"Veleto", "Veleta"},     {"Cornalón", "Cornalona"},
                                {"Brocho", "Brocha"},     {"Playero", "Playera"},
                                {"Astifino", "Astifina"}, {"Cornidelantero", "Cornidelantera"}};
    // The position in pelos_ is what Animal::pelo stores, so the draw from 0 to 5 in nuevo has to
    // match these six. Text and code are kept beside the key because pare writes both, in the
    // characteristics and in the history.
    for (int i = 0; i < 6; ++i) {
      pelos_.push_back(
          {static_cast<qint32>(inserta("T_TIPOS_CARACTERISTICAS",
                                       {{"A_Apartados", apPelo_},
                                        {"CodCaracteristica", QStringLiteral("P%1").arg(i + 1, 2, 10, QChar('0'))},
                                        {"Descripcion", QString::fromUtf8(pelos[i][0])},
                                        {"DescripcionH", QString::fromUtf8(pelos[i][1])},
                                        {"Orden", i + 1}})),
           QString::fromUtf8(pelos[i][0]), QStringLiteral("P%1").arg(i + 1, 2, 10, QChar('0'))});
      cuernas_.push_back(
          {static_cast<qint32>(inserta("T_TIPOS_CARACTERISTICAS",
                                       {{"A_Apartados", apCuerna_},
                                        {"CodCaracteristica", QStringLiteral("C%1").arg(i + 1, 2, 10, QChar('0'))},
                                        {"Descripcion", QString::fromUtf8(cuernas[i][0])},
                                        {"DescripcionH", QString::fromUtf8(cuernas[i][1])},
                                        {"Orden", i + 1}})),
           QString::fromUtf8(cuernas[i][0]), QStringLiteral("C%1").arg(i + 1, 2, 10, QChar('0'))});
    }

    // Grades and scores, tienta and lidia alike: two categories with five
    // grades each, three scoring items with five values each.
    for (int lidia = 0; lidia < 2; ++lidia) {
      // The same suffix completes table and column names, as in T_CATEGORIAS_TIENTA with
      // CodCategoriasTienta, so both sets of tables are filled by one body: the first pass fills
      // tienta_, the second lidia_.
      const QString s = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
      const QString t = s.toUpper();
      Escala& e = lidia ? lidia_ : tienta_;
      const char* categorias[] = {"Caballo", "Muleta"};
      const char* grados[][2] = {
          {"Superior", "Superior"}, {"Bravo", "Brava"}, {"Bueno", "Buena"}, {"Regular", "Regular"}, {"Manso", "Mansa"}};
      for (int c = 0; c < 2; ++c) {
        const qint64 cat = inserta(qPrintable("T_CATEGORIAS_" + t),
                                   {{"CodCategorias" + s, QString::number(c + 1)}, {"Descripcion", categorias[c]}});
        e.categorias.push_back(static_cast<qint32>(cat));
        std::vector<qint32> tipos;
        // ValorCalificacion goes down by two a grade, from best to worst: 10, 8, 6, 4, 2.
        for (int g = 0; g < 5; ++g)
          tipos.push_back(static_cast<qint32>(
              inserta(qPrintable("T_TIPOS_CALIFICACIONES_" + t), {{"A_Categorias_" + s, cat},
                                                                  {"CodCalificacion" + s, QString::number(g + 1)},
                                                                  {"Descripcion", grados[g][0]},
                                                                  {"DescripcionH", grados[g][1]},
                                                                  {"Orden", QString::number(g + 1)},
                                                                  {"ValorCalificacion", 10 - 2 * g},
                                                                  {"PorcGrupo", 50}})));
        e.grados.push_back(tipos);
      }
      const char* items[3] = {"CABALLO", lidia ? "TORERO" : "BRAVURA", lidia ? "CONJUNTO" : "MULETA"};
      for (int i = 0; i < 3; ++i) {
        const qint64 item = inserta(qPrintable("T_TIPOS_PUNTUACIONES_" + t),
                                    {{"Descripcion", items[i]}, {"Orden", QString::number(i + 1)}, {"Aprobado", 3}});
        std::vector<qint32> valores;
        for (int v = 1; v <= 5; ++v)
          valores.push_back(static_cast<qint32>(
              inserta(qPrintable("T_PUNTUACIONES_" + t), {{"A_Tipos_Puntuaciones_" + s, item},
                                                          {"CodPuntuacion" + s, QString::number(v)},
                                                          {"Descripcion", QStringLiteral("Nota %1").arg(v)},
                                                          {"Valor", v}})));
        e.items.push_back({static_cast<qint32>(item), QString::fromLatin1(items[i]), valores});
      }
    }
  }

  // ---- herds and farms -----------------------------------------------

  QString siglaNueva() {
    // Draws until a free one comes up. PAR is kept out because the sales benchmark uses it for the
    // private buyer. That leaves 26 * 26 * 26 - 1 = 17,575, and asking for more herds than that
    // would never return.
    for (;;) {
      QString s;
      for (int i = 0; i < 3; ++i) s += QChar('A' + azar_.entre(0, 25));
      if (s != QLatin1String("PAR") && !siglas_.contains(s)) {
        siglas_.insert(s);
        return s;
      }
    }
  }

  qint32 explotacion(qint32 ganaderia, const QString& sigla, const QString& nombre, bool propia) {
    return static_cast<qint32>(
        inserta("T_EXPLOTACIONES", {{"NumExplotacion", QStringLiteral("ES%1").arg(azar_.entre(100000000, 999999999))},
                                    {"Sigla", sigla},
                                    {"Nombre", nombre},
                                    {"A_Ganaderias", ganaderia},
                                    {"A_Localidades", azar_.uno(localidades_)},
                                    {"HECTAREAS", azar_.entre(150, 1500)},
                                    {"Propia", propia},
                                    {"defecto", false}}));
  }

  void ganaderias() {
    const char* lugares[] = {"Los Alcornocales", "El Palomar", "La Dehesilla", "Valdefresno", "Las Tiesas",
                             "El Quintanar",     "Torrealta",  "La Campana",   "Montealto",   "Los Majadales"};
    for (int i = 0; i < o_.ganaderiasPropias; ++i) {
      Casa c;
      c.sigla = siglaNueva();
      // Ten names with a running number: herd 0 is Los Alcornocales 1 and herd 10 is Los
      // Alcornocales 2.
      c.nombre = QStringLiteral("%1 %2").arg(QString::fromUtf8(lugares[i % 10])).arg(i / 10 + 1);
      // TIPOGANADERIA U is what sets own herds apart; outside herds are written without it, and
      // bench_ventas.cpp picks its herd by it.
      c.id = static_cast<qint32>(
          inserta("T_GANADERIAS", {{"SIGLA", c.sigla},
                                   {"NOMBRE", c.nombre},
                                   {"REPRESENTANTE", QStringLiteral("Representante %1").arg(i + 1)},
                                   {"TIPOREPRESENTANTE", "P"},
                                   {"MESESTIENTA", 24},
                                   {"CARTILLA", QString::number(1000 + i)},
                                   {"TELEFONO1", QStringLiteral("924%1").arg(azar_.entre(100000, 999999))},
                                   {"TIPOGANADERIA", "U"},
                                   {"fechaactivacion", kActivacion},
                                   {"SIGLA_UNION", c.sigla}}));
      for (int f = 0; f < 2; ++f) {
        const QString nombre = QStringLiteral("Finca %1 %2").arg(c.nombre).arg(f + 1);
        const qint32 e = explotacion(c.id, c.sigla, nombre, true);
        c.explotaciones.push_back(e);
        c.nombresExplotacion.push_back(nombre);
        // escribeRegistro updates this row with the farm's last line number and does not create
        // it, so every own farm needs one.
        inserta("T_REGISTROCONF", {{"a_Explotaciones", e},
                                   {"HojaInicial", 0},
                                   {"BalanceInicialM", 0},
                                   {"BalanceInicialH", 0},
                                   {"Raza", "LIDIA"}});
      }
      // casas_ stops growing when this loop ends, so the references to its elements that later
      // methods hold stay valid while animals are added.
      casas_.push_back(c);
    }
    for (int i = 0; i < o_.ganaderiasAjenas; ++i) {
      const QString sigla = siglaNueva();
      const qint32 id =
          static_cast<qint32>(inserta("T_GANADERIAS", {{"SIGLA", sigla},
                                                       {"NOMBRE", QStringLiteral("Ganadería de %1").arg(sigla)},
                                                       {"REPRESENTANTE", QStringLiteral("Ganadero %1").arg(i + 1)}}));
      explotacion(id, sigla, QStringLiteral("Finca de %1").arg(sigla), false);
      ajenas_.push_back({id, sigla});
    }
    r_.ganaderias = o_.ganaderiasPropias + o_.ganaderiasAjenas;
    r_.explotaciones = 2 * o_.ganaderiasPropias + o_.ganaderiasAjenas;
  }

  // Herd size and years bred so that the herd reaches the animals asked for.
  void planifica() {
    // A cow gives some 0.8 animals a year, counting calves and bought sires;
    // a little more is asked so that the last years still have births.
    constexpr double kPorVacaYAnio = 0.86;
    const double casas = std::max(1, o_.ganaderiasPropias);
    // Tries 75 years of breeding: 50,000 animals in one herd need 50000 / (0.86 * 75) = 775.2, so
    // 776 cows from 1950 on. A small request would give fewer than 8 cows, so the herd is held at
    // 8 and the years are cut: 400 animals give 400 / (0.86 * 8) = 58.1, so 59 years from 1966 on,
    // and there are never fewer than 6.
    vacas_ = static_cast<int>(std::ceil(o_.animales / (casas * kPorVacaYAnio * 75)));
    int anios = 75;
    if (vacas_ < 8) {
      vacas_ = 8;
      anios = std::max(6, static_cast<int>(std::ceil(o_.animales / (casas * kPorVacaYAnio * vacas_))));
    }
    anioInicial_ = kAnioFinal - anios + 1;
    // One sire for every 30 cows and at least two, so 776 cows get 25.
    porCasaSementales_ = std::max(2, vacas_ / 30);
    const int fundadores = o_.ganaderiasPropias * (vacas_ + porCasaSementales_ * kAnimalesPorCompra);
    // fundadores adds animals without asking whether they fit, so it has to be settled here. A
    // herd of 776 cows and 25 sires starts with 776 + 25 * 15 = 1,151.
    if (fundadores > o_.animales)
      throw db::Error(QStringLiteral("Se necesitan al menos %1 animales para %2 ganaderías propias.")
                          .arg(fundadores)
                          .arg(o_.ganaderiasPropias));
    r_.primerAnio = anioInicial_;
  }

  // ---- animals -------------------------------------------------------

  bool caben(int n) const { return static_cast<int>(animales_.size()) + n <= o_.animales; }
  bool lleno() const { return !caben(1); }

  // Any day from the first of mesDesde to the last of mesHasta: 11 and 11 give 1 to 30 November.
  // addMonths carries December over into the next year, so mesHasta may be 12.
  QDate diaDelAnio(int anio, int mesDesde, int mesHasta) {
    const QDate d(anio, mesDesde, 1);
    return d.addDays(azar_.entre(0, static_cast<int>(d.daysTo(QDate(anio, mesHasta, 1).addMonths(1))) - 1));
  }

  // Births from July on count for the following year: May 2010 gives 2010 and August 2010 gives
  // 2011.
  static int guarismo(const QDate& d) { return d.year() + (d.month() >= 7 ? 1 : 0); }

  // Adds an animal and gives its position. The parents come as positions, -1 when unknown, and
  // must have been added before. The push_back may move the vector, so a caller's references to
  // animals are no longer valid after this call and have to be taken again by position.
  int nuevo(int casa, const QString& sigla, QChar sexo, const QDate& nacimiento, int padre, int madre) {
    Animal a;
    a.id = static_cast<qint32>(animales_.size()) + 2;  // 1 is the reserved animal
    a.casa = casa;
    a.ganaderia = casa >= 0 ? casas_[static_cast<size_t>(casa)].id : -1;
    a.sigla = sigla;
    a.sexo = sexo;
    a.nacimiento = nacimiento;
    a.padre = padre >= 0 ? animales_[static_cast<size_t>(padre)].id : -1;
    a.madre = madre >= 0 ? animales_[static_cast<size_t>(madre)].id : -1;
    // One more than the deeper parent, or 1 without parents. A bought sire's great-grandparents
    // are 1, which makes him 4.
    int g = 0;
    if (padre >= 0) g = std::max(g, animales_[static_cast<size_t>(padre)].generacion);
    if (madre >= 0) g = std::max(g, animales_[static_cast<size_t>(madre)].generacion);
    a.generacion = g + 1;
    r_.generaciones = std::max(r_.generaciones, a.generacion);
    if (padre >= 0 && madre >= 0) {
      const Animal& p = animales_[static_cast<size_t>(padre)];
      const Animal& m = animales_[static_cast<size_t>(madre)];
      // Parents that share a sire or a dam count once, even when they share both. Keys of 1 or
      // less are the unknown parent and the reserved animal, and having those in common does not
      // make them related.
      if ((p.padre > 1 && p.padre == m.padre) || (p.madre > 1 && p.madre == m.madre)) ++r_.mediosHermanos;
    }
    // Numbers start at 1 for each sigla, year mark and sex, so a male and a female of one herd and
    // year can both be number 1.
    const QString clave = QStringLiteral("%1%2%3").arg(sigla).arg(guarismo(nacimiento)).arg(sexo);
    a.numero = QString::number(++numeros_[clave]);
    a.nombre = QString::fromUtf8(kRaices[azar_.entre(0, static_cast<int>(std::size(kRaices)) - 1)]) +
               (sexo == 'M' ? QStringLiteral("o") : QStringLiteral("a"));
    // Earlier births stay without identification, which is written as null. The running number is
    // added to 60000000000 and padded to twelve digits, so the first is ES060000000001.
    if (nacimiento.year() >= 1998)
      a.identificacion = QStringLiteral("ES%1").arg(++crotales_ + 60000000000LL, 12, 10, QChar('0'));
    // Coat: mostly the dam's.
    a.pelo = (madre >= 0 && azar_.prob(0.6)) ? animales_[static_cast<size_t>(madre)].pelo : azar_.entre(0, 5);
    // There are six coats and five basic codes; the remainder takes coat 5 back to the first code.
    a.resena = QString::fromUtf8(kResenas[a.pelo % 5].codigo);
    if (azar_.prob(0.3)) a.resena += QString::fromUtf8(kResenas[azar_.entre(5, 9)].codigo);
    if (casa >= 0) {
      const Casa& c = casas_[static_cast<size_t>(casa)];
      a.explotacion = c.explotaciones[static_cast<size_t>(azar_.entre(0, 1))];
      a.destete = nacimiento.addMonths(azar_.entre(7, 9));
      // A weaning still to come is left unset rather than dated after the last day.
      if (a.destete > kHoy) a.destete = QDate();
      a.destino = sexo == 'M' ? kLidia : -1;
    }
    animales_.push_back(a);
    return static_cast<int>(animales_.size()) - 1;
  }

  // An outside animal with its parents and grandparents.
  int ajenoConAncestros(const Ajena& h, QChar sexo, const QDate& nacimiento, int generaciones) {
    // Parents are added before the child, since nuevo needs their positions. With generaciones = 3
    // it adds 1 + 2 + 4 = 7 animals. All take the sigla of h and casa -1, which keeps them out of
    // the seasons and the register.
    int padre = -1, madre = -1;
    if (generaciones > 1) {
      padre = ajenoConAncestros(h, 'M', nacimiento.addYears(-azar_.entre(5, 9)), generaciones - 1);
      madre = ajenoConAncestros(h, 'H', nacimiento.addYears(-azar_.entre(4, 8)), generaciones - 1);
    }
    return nuevo(-1, h.sigla, sexo, nacimiento, padre, madre);
  }

  // An animal no longer counts as alive on the day it leaves, nor before it is born. The second
  // matters because lotes adds next year's calves ahead of time.
  bool vivo(const Animal& a, const QDate& d) const { return a.nacimiento <= d && (!a.baja.isValid() || a.baja > d); }

  // The first exit stands: a later call for the same animal, or a date after the last day, changes
  // nothing.
  void sale(int i, const QDate& d, int causa) {
    Animal& a = animales_[static_cast<size_t>(i)];
    if (a.baja.isValid() || d > kHoy) return;
    a.baja = d;
    a.causa = causa;
  }

  // Writes the value twice, as the animal's characteristic and as a dated line of its history. Any
  // heading other than apPelo_ goes into the history as Encornadura.
  void caracteristica(const Animal& a, qint32 apartado, const Tipo& t, const QDate& desde) {
    caracteristicas_.anade({a.id, apartado, 0, t.id, a.ganaderia, t.codigo});
    historico_.anade({a.id, fecha(desde), apartado == apPelo_ ? "Pelo" : "Encornadura", "", t.texto, "ALTA"});
  }

  void fundadores() {
    for (size_t c = 0; c < casas_.size(); ++c) {
      Casa& casa = casas_[c];
      // Founding cows are born 2 to 10 years before the first season, which spreads over several
      // years the age of 13 at which they begin to leave in numbers.
      for (int v = 0; v < vacas_; ++v)
        nuevo(static_cast<int>(c), casa.sigla, 'H', diaDelAnio(anioInicial_ - azar_.entre(2, 10), 1, 5), -1, -1);
      for (int v = 0; v < vacas_; ++v) {
        // Finds the herd's cows as the last vacas_ animals added, so this loop has to run before
        // the sires and their ancestors are added.
        Animal& a = animales_[animales_.size() - 1 - static_cast<size_t>(v)];
        a.destino = kVacaGanaderia;
        a.reproductor = true;
      }
      // These sires arrive the year before the first season and, without conCompra, leave no
      // purchase rows.
      for (int s = 0; s < porCasaSementales_; ++s) compraSemental(static_cast<int>(c), anioInicial_ - 1, false);
    }
  }

  // A sire bought from an outside herd, with his pedigree there.
  void compraSemental(int c, int anio, bool conCompra) {
    Casa& casa = casas_[static_cast<size_t>(c)];
    const Ajena& origen = ajenas_[static_cast<size_t>(azar_.entre(0, static_cast<int>(ajenas_.size()) - 1))];
    const QDate nacimiento = diaDelAnio(anio - azar_.entre(3, 4), 1, 5);
    const int padre = ajenoConAncestros(origen, 'M', nacimiento.addYears(-azar_.entre(5, 8)), 3);
    const int madre = ajenoConAncestros(origen, 'H', nacimiento.addYears(-azar_.entre(4, 9)), 3);
    // He belongs to herd c but keeps the sigla of the herd he comes from, so his number follows
    // that herd's series.
    const int s = nuevo(c, origen.sigla, 'M', nacimiento, padre, madre);
    // Taken after the last nuevo of this method; a reference taken earlier could point to where
    // the vector was before it grew.
    Animal& a = animales_[static_cast<size_t>(s)];
    a.destino = kSemental;
    a.reproductor = true;
    a.alta = QDate(anio, 2, 1);
    casa.sementales.push_back(s);
    if (casa.mejorSemental < 0) casa.mejorSemental = s;
    ++r_.sementales;
    if (!conCompra) return;
    const qint64 g =
        inserta("T_GRUPOS_COMPRA",
                {{"FechaCompra", a.alta}, {"Sigla", origen.sigla}, {"A_Ganaderias", casa.id}, {"vendedor", ""}});
    const auto euros = azar_.entre(3000, 9000);
    inserta("T_EJEMPLARES_GRUPO_COMPRA", {{"A_Grupos_Compra", g},
                                          {"A_Fichas", a.id},
                                          {"PrecioEuros", euros},
                                          {"PrecioPesetas", core::PesetasDeEuros(euros)}});
    ++r_.compras;
  }

  // Tienta of an animal: its grades and scores; gives the score total.
  int tienta(Animal& a, const QDate& d) {
    // Only for animals of an own herd, as casa is used as an index. The total given back runs from
    // 3 to 15, and novillas and candidatos rank by it.
    const Casa& casa = casas_[static_cast<size_t>(a.casa)];
    tientas_.anade({a.id, casa.id, azar_.uno(toreros_), d, QStringLiteral("Placa de %1").arg(casa.nombre),
                    azar_.prob(0.2) ? QVariant(QStringLiteral("Se empleó en el caballo")) : db::nulo()});
    a.tentado = true;
    const int total = notas(a, tienta_, notasTienta_, califTienta_, casa.id);
    return total;
  }

  int notas(Animal& a, const Escala& e, Lote& notas, Lote& calificaciones, qint32 ganaderia) {
    int total = 0;
    QStringList codigos;
    for (const Item& item : e.items) {
      // Three times in ten the mark goes up by one and is cut back at 5. So a 5 comes up with 0.2
      // + 0.2 * 0.3 = 26%, a 1 with 0.2 * 0.7 = 14%, and the rest with 20% each.
      const int v = std::clamp(azar_.entre(1, 5) + (azar_.prob(0.3) ? 1 : 0), 1, 5);
      total += v;
      codigos << QString::number(v);
      notas.anade({a.id, ganaderia, item.texto, QString::number(v), item.id, item.valores[static_cast<size_t>(v - 1)]});
    }
    for (size_t c = 0; c < e.categorias.size(); ++c)
      calificaciones.anade({a.id, ganaderia, e.categorias[c], 0, azar_.uno(e.grados[c])});
    a.puntua = a.puntua.isEmpty() ? codigos.join(' ') : a.puntua + '/' + codigos.join(' ');
    return total;
  }

  // Takes one herd through one year. The list of cows is made before novillas runs, so a heifer
  // kept this autumn goes to the lots from next year on. Cows that will leave this autumn are
  // already missing from it.
  void temporada(int c, int anio) {
    Casa& casa = casas_[static_cast<size_t>(c)];
    const QDate primavera(anio, 3, 1);

    // Old or barren cows and old sires leave; some animals die.
    std::vector<int> vacas;
    for (size_t i = 0; i < animales_.size(); ++i) {
      Animal& a = animales_[i];
      if (a.casa != c || !vivo(a, primavera)) continue;
      const int edad = anio - a.nacimiento.year();
      if (a.destino == kVacaGanaderia) {
        // From 13 years on a cow leaves with a probability of 0.45 + 0.55 * 0.03, about 0.47;
        // before that with 0.03.
        if ((edad >= 13 && azar_.prob(0.45)) || azar_.prob(0.03))
          sale(static_cast<int>(i), diaDelAnio(anio, 9, 11), azar_.prob(0.8) ? kDesvieje : kMuerte);
        else
          vacas.push_back(static_cast<int>(i));
      } else if (edad <= 1 && azar_.prob(0.015)) {
        // The check above lets through only animals born by 1 March, and the date drawn starts in
        // March, so no death comes before its birth.
        sale(static_cast<int>(i), diaDelAnio(anio, 3, 12), kMuerte);
      }
    }
    // The condition also acts: it gives an old sire his exit while taking him off the list. His
    // exit falls in autumn, so he still counts as alive in spring, and left on the list he would
    // be given cows this year.
    std::erase_if(casa.sementales, [&](int s) {
      Animal& a = animales_[static_cast<size_t>(s)];
      if (!vivo(a, primavera)) return true;
      if (anio - a.nacimiento.year() >= 11 && s != casa.mejorSemental && azar_.prob(0.4)) {
        sale(s, diaDelAnio(anio, 8, 10), kDesvieje);
        return true;
      }
      return false;
    });
    if (casa.mejorSemental >= 0 && !vivo(animales_[static_cast<size_t>(casa.mejorSemental)], primavera))
      casa.mejorSemental = casa.sementales.empty() ? -1 : casa.sementales.front();
    // Herds buy every 15 years, each in its own turn: herd 0 in 1965 and 1980, herd 1 in 1966 and
    // 1981. One left without sires does not wait for its turn. Either way nothing is bought unless
    // the sire and all his ancestors fit.
    if ((casa.sementales.empty() || (anio % 15 == c % 15 && anio > anioInicial_)) && caben(kAnimalesPorCompra))
      compraSemental(c, anio, true);

    novillas(c, anio, static_cast<int>(vacas.size()));
    candidatos(c, anio);
    lidias(c, anio);
    lotes(c, anio, vacas);
  }

  // Heifers tested at two: the best replace the cows that left, the rest are
  // sold to other herds or culled.
  void novillas(int c, int anio, int vacas) {
    std::vector<std::pair<int, int>> notas;
    for (size_t i = 0; i < animales_.size(); ++i) {
      Animal& a = animales_[i];
      // Picks the undecided females that turn two this year. Each one tested gets a destino
      // further down, whichever way she goes, so she is not picked again.
      if (a.casa != c || a.sexo != 'H' || a.destino != -1 || a.nacimiento.year() != anio - 2) continue;
      if (!vivo(a, QDate(anio, 10, 1))) continue;
      notas.push_back({tienta(a, diaDelAnio(anio, 10, 10)), static_cast<int>(i)});
    }
    // The sort is stable: heifers with the same total stay in the order they were added.
    std::stable_sort(notas.begin(), notas.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    // The herd keeps as many cows as the animals still to be born need.
    const double faltan = o_.animales - static_cast<double>(animales_.size());
    const double casas = static_cast<double>(casas_.size());
    // With 38,900 animals to go, one herd and 50 years left, 38900 / (0.78 * 50) = 997.4, so 998
    // cows are wanted. If the herd has 950, it keeps 998 - 950 + 998 / 8 = 172 heifers, the eighth
    // being a margin. The inner max avoids dividing by zero in the last year, and the clamp keeps
    // the target between 8 and three times the planned herd.
    const int objetivo = std::clamp(
        static_cast<int>(std::ceil(faltan / (casas * 0.78 * std::max(1, kAnioFinal - anio)))), 8, 3 * vacas_);
    const int quedan = std::max(0, objetivo - vacas + objetivo / 8);
    qint64 venta = 0;
    for (size_t k = 0; k < notas.size(); ++k) {
      Animal& a = animales_[static_cast<size_t>(notas[k].second)];
      if (static_cast<int>(k) < quedan) {
        a.destino = kVacaGanaderia;
        a.reproductor = true;
        continue;
      }
      if (azar_.prob(0.5)) {
        sale(notas[k].second, diaDelAnio(anio, 11, 11), kDesechoTienta);
        a.destino = kNoDefinido;
        continue;
      }
      const Ajena& comprador = ajenas_[static_cast<size_t>(azar_.entre(0, static_cast<int>(ajenas_.size()) - 1))];
      const QDate d(anio, 11, 20);
      // The sale is opened with the first heifer sold, so a year in which none is sold leaves no
      // empty group.
      if (venta == 0) {
        venta = inserta("T_GRUPOS_VENTA", {{"FechaVenta", d},
                                           {"A_Ganaderias", comprador.id},
                                           {"Sigla", comprador.sigla},
                                           {"INTERMEDIARIO", ""},
                                           {"COMISION", 0},
                                           {"A_FORMAS_PAGO", 0},
                                           {"destinatarioparticular", ""}});
        ++r_.ventas;
      }
      a.destino = kVenta;
      sale(notas[k].second, d, kVentaOtra);
      vendidos_.anade({venta, a.id, d, comprador.id, comprador.sigla, azar_.entre(600, 1500)});
    }
  }

  // Sons of the best sire tested at two; the best of them becomes a sire
  // of the herd, so his half sisters are put to him.
  void candidatos(int c, int anio) {
    Casa& casa = casas_[static_cast<size_t>(c)];
    // A son is looked for only while the herd is short of its planned sires, and there has to be a
    // best sire to take him from.
    if (static_cast<int>(casa.sementales.size()) >= porCasaSementales_ || casa.mejorSemental < 0) return;
    const qint32 padre = animales_[static_cast<size_t>(casa.mejorSemental)].id;
    int mejor = -1, nota = -1, probados = 0;
    // Tests the first four sons found and no more. The test leaves them as kLidia, so those not
    // chosen still go on to the bullfights.
    for (size_t i = 0; i < animales_.size() && probados < 4; ++i) {
      Animal& a = animales_[i];
      if (a.casa != c || a.sexo != 'M' || a.padre != padre || a.destino != kLidia) continue;
      if (a.nacimiento.year() != anio - 2 || !vivo(a, QDate(anio, 9, 1))) continue;
      ++probados;
      const int n = tienta(a, diaDelAnio(anio, 9, 9));
      // Strictly greater, so on equal totals the one tested first stays.
      if (n > nota) {
        nota = n;
        mejor = static_cast<int>(i);
      }
    }
    if (mejor < 0) return;
    Animal& s = animales_[static_cast<size_t>(mejor)];
    s.destino = kSemental;
    s.reproductor = true;
    casa.sementales.push_back(mejor);
    ++r_.sementales;
    // Three times in ten the son also becomes the best sire, and later candidates are then taken
    // from his own sons.
    if (azar_.prob(0.3)) casa.mejorSemental = mejor;
  }

  // Bulls of four and five are run in bullfights of six, some in encierros.
  void lidias(int c, int anio) {
    const Casa& casa = casas_[static_cast<size_t>(c)];
    std::vector<int> toros;
    for (size_t i = 0; i < animales_.size(); ++i) {
      const Animal& a = animales_[i];
      if (a.casa != c || a.sexo != 'M' || a.destino != kLidia || !vivo(a, QDate(anio, 4, 1))) continue;
      const int edad = anio - a.nacimiento.year();
      // Every bull of five is taken and about three in ten of those of four. The other
      // four-year-olds come up again next year, when they are five.
      if (edad == 5 || (edad == 4 && azar_.prob(0.3))) toros.push_back(static_cast<int>(i));
    }
    size_t k = 0;
    // In even years the first six bulls go to an encierro if there are that many; k then stands at
    // 6 and the bullfights go on from there.
    if (anio % 2 == 0 && toros.size() >= 6) {
      const QDate d = diaDelAnio(anio, 7, 9);
      const qint64 e = inserta("T_ENCIERROS", {{"FechaTienta", d},
                                               {"FechaContrato", d.addDays(-60)},
                                               {"A_Empresarios", azar_.uno(empresarios_)},
                                               {"A_Representantes", azar_.uno(representantes_)},
                                               {"A_Localidades", azar_.uno(localidades_)},
                                               {"PrecioEuros", 18000},
                                               {"A_Ganaderias", casa.id}});
      ++r_.encierros;
      for (; k < 6; ++k) {
        Animal& a = animales_[static_cast<size_t>(toros[k])];
        // Encierros share the table of the bullfights: their key goes into A_Lidias and the
        // Encierro flag tells which table it belongs to. There is no bullfighter, price or weight,
        // so those are 0.
        toros_.anade({a.id, e, casa.id, 0, 0, 0, 0, QString::number(k + 1), false, true, 0, 0, db::nulo()});
        sale(toros[k], d, kEncierro);
        a.corvino = true;
      }
    }
    while (k < toros.size()) {
      const QDate d = diaDelAnio(anio, 4, 10);
      // Groups of six with what is left over at the end: 14 bulls make 6, 6 and 2.
      const size_t hasta = std::min(toros.size(), k + 6);
      // The first bull decides for the group: if he is four, prices and weights are drawn from the
      // lower ranges for all of them.
      const bool novillada = anio - animales_[static_cast<size_t>(toros[k])].nacimiento.year() == 4;
      const qint32 plaza = azar_.uno(plazas_);
      // The price of one bull. The contract multiplies it by the bulls in the group, and the
      // deposit equals it: three bulls at 10,000 make 30,000 with 10,000 down.
      const int precio = novillada ? azar_.entre(3000, 6000) : azar_.entre(8000, 20000);
      const qint64 l = inserta("T_LIDIAS", {{"A_Ganaderias", casa.id},
                                            {"FechaContrato", d.addDays(-azar_.entre(30, 120))},
                                            {"FechaLidia", d},
                                            {"A_Plazas", plaza},
                                            {"A_Localidades", azar_.uno(localidades_)},
                                            {"A_Empresarios", azar_.uno(empresarios_)},
                                            {"A_Representantes", azar_.uno(representantes_)},
                                            {"PrecioEuros", precio * static_cast<int>(hasta - k)},
                                            {"SenalEuros", precio},
                                            {"FormaPagoSenal", "Transferencia"},
                                            {"Pendiente", anio == kAnioFinal},
                                            {"novillada", novillada},
                                            {"a_destinos", kLidia}});
      ++r_.lidias;
      const qint32 matadores[3] = {azar_.uno(toreros_), azar_.uno(toreros_), azar_.uno(toreros_)};
      for (size_t j = k; j < hasta; ++j) {
        Animal& a = animales_[static_cast<size_t>(toros[j])];
        const int peso = novillada ? azar_.entre(420, 500) : azar_.entre(480, 610);
        const bool trofeo = azar_.prob(0.25);
        // Each bullfighter gets two bulls in a row: positions 0 and 1 use index 0, 2 and 3 index
        // 1, 4 and 5 index 2, so a group of more than six would run past the array. PesoCanal is
        // 58% of the live weight: 500 gives 290.
        toros_.anade({a.id, l, casa.id, matadores[(j - k) / 2], precio, peso, qRound(peso * 0.58),
                      QString::number(j - k + 1), azar_.prob(0.002), false,
                      trofeo && azar_.prob(0.2) ? azar_.uno(trofeosToro_) : 0, trofeo ? azar_.uno(trofeosTorero_) : 0,
                      azar_.prob(0.3) ? QVariant(QStringLiteral("Bravo en el caballo")) : db::nulo()});
        notas(a, lidia_, notasLidia_, califLidia_, casa.id);
        // With the exit set he is no longer alive next April, which keeps him from being fought
        // twice.
        sale(toros[j], d, kCausaLidia);
        a.corvino = true;
      }
      k = hasta;
    }
  }

  // The cows are put in lots with the herd's sires (the best sire takes the
  // most); those that take calve the next year.
  void lotes(int c, int anio, const std::vector<int>& vacas) {
    Casa& casa = casas_[static_cast<size_t>(c)];
    if (casa.sementales.empty()) return;
    // Goes in step with casa.sementales. 0 means that the sire has no lot yet: it is opened with
    // his first cow, so a sire who gets none has no lot.
    std::vector<qint64> lote(casa.sementales.size(), 0);
    const QDate inicio(anio, 3, 1), fin(anio, 7, 15);
    for (int v : vacas) {
      Animal& vaca = animales_[static_cast<size_t>(v)];
      if (!vivo(vaca, fin)) continue;
      // With four sires the best one takes 0.4 + 0.6 / 4 = 55% of the cows. If he is not on the
      // list, find gives the position past its end, and the check below turns that into the first
      // sire.
      size_t s =
          azar_.prob(0.4)
              ? static_cast<size_t>(std::find(casa.sementales.begin(), casa.sementales.end(), casa.mejorSemental) -
                                    casa.sementales.begin())
              : static_cast<size_t>(azar_.entre(0, static_cast<int>(casa.sementales.size()) - 1));
      if (s >= casa.sementales.size()) s = 0;
      const int semental = casa.sementales[s];
      const Animal& toro = animales_[static_cast<size_t>(semental)];
      if (lote[s] == 0) {
        const size_t finca = static_cast<size_t>(azar_.entre(0, 1));
        // The lots of the last year have no end date and so stay open; the window benchmarks look
        // for one of those.
        lote[s] = inserta("T_LOTES",
                          {{"A_Fichas", toro.id},
                           {"A_Ganaderias", casa.id},
                           {"FechaInicio", inicio},
                           {"FechaFin", anio == kAnioFinal ? db::nulo() : QVariant(fin)},
                           {"FechaGL1", anio >= 2005 && anio < kAnioFinal ? QVariant(QDate(anio, 8, 1)) : db::nulo()},
                           {"A_Explotaciones", casa.explotaciones[finca]},
                           {"Explotacion", casa.nombresExplotacion[finca]}});
        ++r_.lotes;
      }
      // Written for every cow put to a sire, whether or not she calves.
      hembrasLote_.anade({vaca.id, lote[s], toro.id, casa.id, ""});
      // No calf is added after the last year or beyond the animals asked for; otherwise 82% of the
      // cows calve. pare has to stay the last step of the loop: the animal it adds may move the
      // vector, and vaca and toro would then point nowhere.
      if (anio + 1 > kAnioFinal || lleno() || !azar_.prob(0.82)) continue;
      pare(c, v, semental, diaDelAnio(anio + 1, 1, 5));
    }
  }

  // The herds fall a little short of the animals asked for: the cows of the
  // last season that did not take give late calves until the count is made.
  void completa() {
    std::vector<std::pair<int, int>> vacas;  // herd, cow
    for (size_t i = 0; i < animales_.size(); ++i) {
      const Animal& a = animales_[i];
      // An unset date has year 0, so cows that have not calved yet are taken too.
      if (a.casa >= 0 && a.destino == kVacaGanaderia && vivo(a, kHoy) && a.ultimoParto.year() < kAnioFinal &&
          !casas_[static_cast<size_t>(a.casa)].sementales.empty())
        vacas.push_back({a.casa, static_cast<int>(i)});
    }
    // Goes by positions gathered beforehand, since pare makes the vector grow. Each cow calves
    // once at most, so with too few cows the total still ends below the animals asked for.
    for (size_t k = 0; k < vacas.size() && !lleno(); ++k) {
      const auto [c, v] = vacas[k];
      pare(c, v, azar_.uno(casas_[static_cast<size_t>(c)].sementales), diaDelAnio(kAnioFinal, 6, 9));
    }
  }

  void pare(int c, int v, int semental, const QDate& parto) {
    const Casa& casa = casas_[static_cast<size_t>(c)];
    r_.ultimoAnio = std::max(r_.ultimoAnio, parto.year());
    // This comes first because it may move the vector; dam and calf are then reached by position.
    const int cria = nuevo(c, casa.sigla, azar_.prob(0.5) ? 'M' : 'H', parto, semental, v);
    animales_[static_cast<size_t>(v)].ultimoParto = parto;
    Animal& a = animales_[static_cast<size_t>(cria)];
    // Entry on the day of birth is what makes the register write NACIMIENTO and not COMPRA.
    a.alta = parto;
    caracteristica(a, apPelo_, pelos_[static_cast<size_t>(a.pelo)], parto);
    // Horns are described at one year of age, so calves born in the last year have only their
    // coat.
    if (parto.addYears(1) <= kHoy) {
      const Tipo& cuerna = azar_.uno(cuernas_);
      caracteristica(a, apCuerna_, cuerna, parto.addYears(1));
      if (azar_.prob(0.05) && parto.addYears(3) <= kHoy) {
        // Horns described again later: the history keeps both.
        historico_.anade({a.id, fecha(parto.addYears(3)), "Encornadura", "", cuerna.texto, "BAJA"});
        const Tipo& otra = azar_.uno(cuernas_);
        caracteristicas_.anade({a.id, apCuerna_, 0, otra.id, a.ganaderia, otra.codigo});
        historico_.anade({a.id, fecha(parto.addYears(3)), "Encornadura", "", otra.texto, "ALTA"});
      }
    }
  }

  // ---- writing -------------------------------------------------------

  void escribeAnimales() {
    static const char* letras[] = {"", "A", "M", "S", "G", "T", "D", "I", "V", "O", "L", "C", "F", "E"};
    static const char* causas[] = {"",
                                   "ABORTO",
                                   "MUERTE NATURAL",
                                   "CAMPAÑA SANEAMIENTO",
                                   "VENTA A OTRA GANADERIA",
                                   "DESECHO TIENTA",
                                   "CALIDAD DESCENDENCIA",
                                   "IMPRODUCTIVIDAD",
                                   "DESVIEJE",
                                   "OTRAS",
                                   "LIDIA",
                                   "MATADERO",
                                   "SACRIFICIO",
                                   "LIDIA EN CALLE"};
    // Indexed by Destino. The undecided -1 has no place in it, so the card checks for a value
    // above 0 first.
    static const char* codigosDestino[] = {"", "N", "V", "S", "I", "C", "L", "G"};
    qint32 bajas = 0;
    for (Animal& a : animales_) {
      qint32 aBaja = 0;
      // An exit by encierro keeps its numeric cause in A_CausaBaja but not the wording: text and
      // letter are empty in T_BAJAS and the letter is null in T_FICHAS.
      const bool encierro = a.causa == kEncierro;
      if (a.casa >= 0 && a.baja.isValid()) {
        // Exit keys are numbered here from 1, because the animal's card has to carry the same key
        // and a batch gives none back.
        aBaja = ++bajas;
        bajas_.anade({aBaja, a.baja, encierro ? "" : QString::fromUtf8(causas[a.causa]),
                      encierro ? "" : letras[a.causa], a.id, a.ganaderia});
      }
      // Only own animals born from 2005 on have this date, eight months after birth, and only if
      // that day has come.
      const bool gl2 = a.casa >= 0 && a.nacimiento.year() >= 2005 && a.nacimiento.addMonths(8) <= kHoy;
      // The founding cows have no arrival date of their own and take their date of birth; outside
      // animals get null.
      fichas_.anade({a.id,
                     a.sigla,
                     a.numero,
                     a.nombre,
                     QString(a.sexo),
                     texto(a.identificacion),
                     a.padre,
                     a.madre,
                     a.ganaderia,
                     clave(a.explotacion),
                     raza_,
                     a.nacimiento,
                     fecha(a.alta.isValid() ? a.alta : (a.casa >= 0 ? a.nacimiento : QDate())),
                     fecha(a.baja),
                     fecha(a.destete),
                     fecha(a.ultimoParto),
                     a.causa && !encierro ? QVariant(letras[a.causa]) : db::nulo(),
                     a.causa ? QVariant(a.causa) : db::nulo(),
                     aBaja ? QVariant(aBaja) : db::nulo(),
                     a.destino,
                     a.destino > 0 ? QVariant(codigosDestino[a.destino]) : db::nulo(),
                     a.corvino,
                     a.resena,
                     db::nulo(),
                     a.tentado,
                     texto(a.puntua),
                     a.reproductor,
                     gl2 ? QVariant(a.nacimiento.addMonths(8)) : db::nulo()});
      if (a.casa < 0) continue;
      // Sires get three pictures, and about 6% of the other own animals one. Only the rows are
      // made, with names such as 57f01.jpg, and the first picture is the default one.
      const int nfotos = a.destino == kSemental ? 3 : (azar_.prob(0.06) ? 1 : 0);
      for (int f = 1; f <= nfotos; ++f)
        fotos_.anade({a.id, QStringLiteral("%1f%2.jpg").arg(a.id).arg(f, 2, 10, QChar('0')),
                      f == 1 ? QStringLiteral("Campo") : QStringLiteral("Tentadero"), f == 1});
    }
  }

  // The register book of each own farm: opened on the activation day with the
  // animals then on the farm, then every birth, purchase and exit, numbered
  // per farm with ten lines a sheet and the running census by sex.
  void escribeRegistro() {
    std::vector<Apunte> apuntes;
    static const QHash<int, QString> salidas = {
        {kMuerte, "MUERTE"},       {kVentaOtra, "VENTA"},  {kDesechoTienta, "SACRIFICIO"},
        {kDesvieje, "SACRIFICIO"}, {kCausaLidia, "LIDIA"}, {kEncierro, "ENCIERRO"}};
    for (size_t i = 0; i < animales_.size(); ++i) {
      const Animal& a = animales_[i];
      if (a.casa < 0 || a.explotacion < 0) continue;
      const int idx = static_cast<int>(i);
      if (a.nacimiento <= kActivacion && vivo(a, kActivacion))
        apuntes.push_back({a.explotacion, kActivacion, true, idx, "Apertura del Libro", ""});
      else if (a.nacimiento > kActivacion)
        apuntes.push_back({a.explotacion, a.alta.isValid() ? a.alta : a.nacimiento, true, idx,
                           a.alta.isValid() && a.alta != a.nacimiento ? "COMPRA" : "NACIMIENTO", ""});
      else
        continue;
      // Only animals given an entry above get this far; those gone by the opening day were
      // skipped. So every exit finds the line of its entry.
      if (a.baja.isValid())
        apuntes.push_back({a.explotacion, a.baja, false, idx, salidas.value(a.causa, "MUERTE"), ""});
    }
    // On one day entries go before exits: an animal that comes and goes on the same date needs its
    // line number before its exit is written.
    std::stable_sort(apuntes.begin(), apuntes.end(), [](const Apunte& x, const Apunte& y) {
      if (x.explotacion != y.explotacion) return x.explotacion < y.explotacion;
      if (x.fecha != y.fecha) return x.fecha < y.fecha;
      return x.alta && !y.alta;
    });
    // Kept by farm: the last line given and the males and females present. lineaDe keeps the entry
    // line by animal.
    QHash<qint32, int> linea, censoM, censoH;
    QHash<int, int> lineaDe;
    for (const Apunte& p : apuntes) {
      const Animal& a = animales_[static_cast<size_t>(p.animal)];
      int n;
      if (p.alta) {
        n = ++linea[p.explotacion];
        lineaDe[p.animal] = n;
        enlaces_.anade({a.id, p.explotacion, n});
      } else {
        // An exit carries the number of the animal's entry and takes no new line.
        n = lineaDe.value(p.animal, -1);
      }
      int& censo = a.sexo == 'M' ? censoM[p.explotacion] : censoH[p.explotacion];
      censo += p.alta ? 1 : -1;
      registro_.anade({a.id, p.explotacion, p.fecha, p.alta ? "ALTA" : "BAJA", p.causa, "",
                       QStringLiteral("%1").arg(a.id),
                       p.fecha<QDate(kAnioFinal, 12, 1), a.reproductor, "0", n, n> 0 ? (n - 1) / 10 + 1 : -1,
                       censoM.value(p.explotacion), censoH.value(p.explotacion), QString(a.sexo)});
    }
    // Leaves the last line number in the farm's settings row. A farm without any lines is not
    // touched.
    for (auto it = linea.cbegin(); it != linea.cend(); ++it)
      bd_.execute(QStringLiteral("UPDATE T_REGISTROCONF SET ordenfichas = ? WHERE a_Explotaciones = ?"),
                  {it.value(), it.key()});
  }

  db::Database& bd_;
  Opciones o_;
  Azar azar_;
  // Has to be declared before the batches: members are initialised in this order, and each batch
  // takes a reference to its filas.
  Resumen r_;
  Lote fichas_, bajas_, hembrasLote_, tientas_, califTienta_, notasTienta_, califLidia_, notasLidia_, toros_,
      caracteristicas_, historico_, registro_, enlaces_, vendidos_, fotos_;

  // Only grows and is never reordered, so a position stays good for the whole run and the key is
  // the position plus 2. References to its elements do not outlast an addition.
  std::vector<Animal> animales_;
  std::vector<Casa> casas_;
  std::vector<Ajena> ajenas_;
  QSet<QString> siglas_;
  QHash<QString, int> numeros_;
  qint64 crotales_ = 0;
  int vacas_ = 0, anioInicial_ = 0, porCasaSementales_ = 2;

  qint32 raza_ = 0, apPelo_ = 0, apCuerna_ = 0;
  std::vector<qint32> localidades_, plazas_, toreros_, empresarios_, representantes_, trofeosToro_, trofeosTorero_;
  std::vector<Tipo> pelos_, cuernas_;
  Escala tienta_, lidia_;
};

}  // namespace

Resumen Genera(const QString& carpeta, const Opciones& opciones) {
  // Every herd buys its sires from an outside one, and drawing from an empty list of them would
  // divide by zero.
  if (opciones.ganaderiasPropias < 1 || opciones.ganaderiasAjenas < 1)
    throw db::Error(QStringLiteral("Se necesita al menos una ganadería propia y una ajena."));
  const QString ruta = QDir(carpeta).filePath(QStringLiteral("ferrumba.imp"));
  // Checked outside the try, so the removal in the catch cannot reach a database that was there
  // before the call.
  if (QFileInfo::exists(ruta))
    throw db::Error(QStringLiteral("Ya existe %1; bórrelo o elija otra carpeta.").arg(QDir::toNativeSeparators(ruta)));
  if (!QDir().mkpath(carpeta)) throw db::Error(QStringLiteral("No se pudo crear la carpeta %1.").arg(carpeta));

  core::CreaBaseDatos(ruta, carpeta);
  Resumen r;
  try {
    db::Database& bd = db::Database::en(ruta);
    // One transaction for everything, which also spares SQLite a commit for each statement.
    bd.transaccion([&] {
      // Indexes are built once at the end rather than row by row.
      const db::Snapshot indices =
          bd.snapshot(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
      // Indexes without SQL are left out by the query: SQLite makes them for PRIMARY KEY and
      // UNIQUE, and they cannot be dropped. While an explicit unique index is gone, a duplicate
      // goes unnoticed until the loop after genera builds it again, and that then undoes the whole
      // run.
      for (const auto& i : indices.filas()) bd.execute(QStringLiteral("DROP INDEX ") + i[0].toString());
      Generador g(bd, opciones);
      r = g.genera();
      for (const auto& i : indices.filas()) bd.execute(i[1].toString());
    });
    db::Database::cierra(ruta);
  } catch (...) {
    // Nothing half made is left behind.
    db::Database::cierra(ruta);
    QFile::remove(ruta);
    throw;
  }
  return r;
}

// Gives one line for each counter, as in lotes: 120, in the order of the table and without a line
// break at the end.
QString Texto(const Resumen& r) {
  const std::pair<const char*, qint64> filas[] = {{"animales", r.animales},
                                                  {"nacidos desde", r.primerAnio},
                                                  {"nacidos hasta", r.ultimoAnio},
                                                  {"generaciones", r.generaciones},
                                                  {"hijos de medios hermanos", r.mediosHermanos},
                                                  {"sementales", r.sementales},
                                                  {"ganaderías", r.ganaderias},
                                                  {"explotaciones", r.explotaciones},
                                                  {"tientas", r.tientas},
                                                  {"lidias", r.lidias},
                                                  {"toros lidiados y corridos", r.torosLidiados},
                                                  {"encierros", r.encierros},
                                                  {"lotes", r.lotes},
                                                  {"vacas en lotes", r.vacasEnLotes},
                                                  {"características", r.caracteristicas},
                                                  {"histórico", r.historico},
                                                  {"apuntes del registro", r.apuntesRegistro},
                                                  {"ventas", r.ventas},
                                                  {"compras", r.compras},
                                                  {"fotos", r.fotos},
                                                  {"filas escritas", r.filas}};
  QStringList l;
  for (const auto& [nombre, valor] : filas) l << QStringLiteral("%1: %2").arg(QString::fromUtf8(nombre)).arg(valor);
  return l.join('\n');
}

}  // namespace sintetico
