-- Grading and scoring: the tienta and lidia catalogues of grades and scores,
-- the esquema scores, each animal's grades, scores and tientas, and the work
-- tables of the tienta sheets.

-- Tienta grades: categories, sub-categories and grade types; scoring items and
-- their values. The lidia catalogue has the same shape (it is copied from the
-- tienta one) and remembers the tienta rows it was copied from.
CREATE TABLE T_CATEGORIAS_TIENTA (
  A_Categorias_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  CodCategoriasTienta TEXT(10) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE TABLE T_SUBCATEGORIAS_TIENTA (
  A_Subcategorias_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Categorias_Tienta INTEGER,
  CodCalificacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionHembra TEXT(30) COLLATE ES,
  Orden INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_subcategorias_tienta_categoria ON T_SUBCATEGORIAS_TIENTA (A_Categorias_Tienta, CodCalificacionTienta);
CREATE TABLE T_TIPOS_CALIFICACIONES_TIENTA (
  A_Tipos_Calificaciones_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Categorias_Tienta INTEGER,
  CodCalificacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionH TEXT(30) COLLATE ES,
  Orden TEXT(3) COLLATE ES,
  ValorCalificacion INTEGER,
  PorcGrupo INTEGER,
  titulo TEXT(50) COLLATE ES,
  Abreviatura TEXT(9) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_tipos_calificaciones_tienta_categoria ON T_TIPOS_CALIFICACIONES_TIENTA (A_Categorias_Tienta, Orden);
CREATE TABLE T_TIPOS_PUNTUACIONES_TIENTA (
  A_Tipos_Puntuaciones_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(20) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  Aprobado INTEGER,
  puntuatemp INTEGER,
  puntuatempdes TEXT(10) COLLATE ES,
  puntuaexp INTEGER
);
CREATE TABLE T_PUNTUACIONES_TIENTA (
  A_Puntuaciones_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Tipos_Puntuaciones_Tienta INTEGER,
  CodPuntuacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  Valor INTEGER,
  Apartado TEXT(50) COLLATE ES,
  Aprobado REAL
);
CREATE INDEX ix_puntuaciones_tienta_tipo ON T_PUNTUACIONES_TIENTA (A_Tipos_Puntuaciones_Tienta);

CREATE TABLE T_CATEGORIAS_LIDIA (
  A_Categorias_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  CodCategoriasLidia TEXT(10) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  idCategoriaTienta INTEGER
);
CREATE TABLE T_SUBCATEGORIAS_LIDIA (
  A_Subcategorias_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Categorias_Lidia INTEGER,
  CodCalificacionLidia TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionHembra TEXT(30) COLLATE ES,
  Orden INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  idsubcategoriatienta INTEGER
);
CREATE INDEX ix_subcategorias_lidia_categoria ON T_SUBCATEGORIAS_LIDIA (A_Categorias_Lidia, CodCalificacionLidia);
CREATE TABLE T_TIPOS_CALIFICACIONES_LIDIA (
  A_Tipos_Calificaciones_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Categorias_Lidia INTEGER,
  CodCalificacionLidia TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionH TEXT(30) COLLATE ES,
  Orden TEXT(3) COLLATE ES,
  ValorCalificacion INTEGER,
  PorcGrupo INTEGER,
  Abreviatura TEXT(9) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_tipos_calificaciones_lidia_categoria ON T_TIPOS_CALIFICACIONES_LIDIA (A_Categorias_Lidia, Orden);
CREATE TABLE T_TIPOS_PUNTUACIONES_LIDIA (
  A_Tipos_Puntuaciones_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(20) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  Aprobado INTEGER,
  puntuatemp INTEGER,
  puntuatempdes TEXT(10) COLLATE ES,
  puntuaexp INTEGER
);
CREATE TABLE T_PUNTUACIONES_LIDIA (
  A_Puntuaciones_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Tipos_Puntuaciones_Lidia INTEGER,
  CodPuntuacionLidia TEXT(4) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  Valor INTEGER,
  Apartado TEXT(50) COLLATE ES,
  Aprobado REAL
);
CREATE INDEX ix_puntuaciones_lidia_tipo ON T_PUNTUACIONES_LIDIA (A_Tipos_Puntuaciones_Lidia);
CREATE INDEX ix_categorias_lidia_tienta ON T_CATEGORIAS_LIDIA (idCategoriaTienta);

-- Selection-scheme (esquema) scores.
CREATE TABLE T_TIPOS_PUNTUACIONES_ESQUEMA (
  A_Tipos_Puntuaciones_Esquema INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(20) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  DescripcionApartado TEXT COLLATE ES,
  puntuatemp INTEGER,
  puntuatempdes TEXT(10) COLLATE ES,
  puntuaexp INTEGER
);
CREATE TABLE T_PUNTUACIONES_ESQUEMA (
  A_Puntuaciones_Esquema INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Tipos_Puntuaciones_Esquema INTEGER,
  CodPuntuacionEsquema TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  Valor INTEGER
);
CREATE INDEX ix_puntuaciones_esquema_tipo ON T_PUNTUACIONES_ESQUEMA (A_Tipos_Puntuaciones_Esquema);
CREATE TABLE T_NOTAS_ESQUEMA (
  A_Notas_Calificaciones INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Puntuaciones_Esquema INTEGER,
  Puntuacion TEXT(3) COLLATE ES,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_notas_esquema_ficha ON T_NOTAS_ESQUEMA (A_Fichas);
CREATE INDEX ix_notas_esquema_puntuacion ON T_NOTAS_ESQUEMA (A_Puntuaciones_Esquema);

-- An animal's grades (at category level when the sub-category is 0 or -1) and scores.
CREATE TABLE T_CALIFICACIONES_TIENTA (
  A_Calificaciones_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  A_Categorias_Tienta INTEGER,
  A_Subcategorias_Tienta INTEGER,
  A_Tipos_Calificaciones_Tienta INTEGER,
  Codigo TEXT(50) COLLATE ES,
  CodigoMadre TEXT(50) COLLATE ES,
  CodCalificacionTienta TEXT(3) COLLATE ES
);
CREATE INDEX ix_calificaciones_tienta_ficha ON T_CALIFICACIONES_TIENTA (A_Fichas, A_Categorias_Tienta);
CREATE INDEX ix_calificaciones_tienta_tipo ON T_CALIFICACIONES_TIENTA (A_Tipos_Calificaciones_Tienta);
CREATE INDEX ix_calificaciones_tienta_ganaderia ON T_CALIFICACIONES_TIENTA (A_Ganaderias);
-- A_Categorias_Tienta holds the key of the scoring item (T_TIPOS_PUNTUACIONES_TIENTA).
CREATE TABLE T_NOTAS_TIENTA (
  A_Notas_Calificaciones INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  Apartado TEXT(20) COLLATE ES,
  Puntuacion TEXT(4) COLLATE ES,
  A_Categorias_Tienta INTEGER,
  A_Puntuaciones_Tienta INTEGER,
  codNotasCalificaciones TEXT(10) COLLATE ES
);
CREATE INDEX ix_notas_tienta_ficha ON T_NOTAS_TIENTA (A_Fichas);
CREATE INDEX ix_notas_tienta_puntuacion ON T_NOTAS_TIENTA (A_Puntuaciones_Tienta);
CREATE INDEX ix_notas_tienta_ganaderia ON T_NOTAS_TIENTA (A_Ganaderias);

CREATE TABLE T_CALIFICACIONES_LIDIA (
  A_Calificaciones_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  A_Categorias_Lidia INTEGER,
  A_Subcategorias_Lidia INTEGER,
  A_Tipos_Calificaciones_Lidia INTEGER,
  Codigo TEXT(50) COLLATE ES,
  CodigoMadre TEXT(50) COLLATE ES,
  CodCalificacionLidia TEXT(3) COLLATE ES
);
CREATE INDEX ix_calificaciones_lidia_ficha ON T_CALIFICACIONES_LIDIA (A_Fichas, A_Categorias_Lidia);
CREATE INDEX ix_calificaciones_lidia_tipo ON T_CALIFICACIONES_LIDIA (A_Tipos_Calificaciones_Lidia);
CREATE INDEX ix_calificaciones_lidia_ganaderia ON T_CALIFICACIONES_LIDIA (A_Ganaderias);
-- A_Categorias_Lidia holds the key of the scoring item (T_TIPOS_PUNTUACIONES_LIDIA).
CREATE TABLE T_NOTAS_LIDIA (
  A_Notas_Calificaciones INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  Apartado TEXT(20) COLLATE ES,
  Puntuacion TEXT(4) COLLATE ES,
  A_Categorias_Lidia INTEGER,
  A_Puntuaciones_Lidia INTEGER,
  codNotasCalificaciones TEXT(10) COLLATE ES
);
CREATE INDEX ix_notas_lidia_ficha ON T_NOTAS_LIDIA (A_Fichas);
CREATE INDEX ix_notas_lidia_puntuacion ON T_NOTAS_LIDIA (A_Puntuaciones_Lidia);
CREATE INDEX ix_notas_lidia_ganaderia ON T_NOTAS_LIDIA (A_Ganaderias);

-- Tientas of an animal (one per animal as a rule).
CREATE TABLE T_TIENTAS (
  A_Tientas INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  A_Toreros INTEGER,
  FechaTienta DATE,
  Lugar TEXT(50) COLLATE ES,
  LugarRetienta TEXT(50) COLLATE ES,
  ObserAnimal TEXT COLLATE ES,
  ObserTorero TEXT COLLATE ES,
  FechaRetienta DATE,
  CodTorero TEXT(10) COLLATE ES,
  HVideo TEXT(50) COLLATE ES,
  NVideo TEXT(50) COLLATE ES,
  CVideo TEXT(50) COLLATE ES,
  Codigo TEXT(50) COLLATE ES
);
CREATE INDEX ix_tientas_ficha ON T_TIENTAS (A_Fichas);
CREATE INDEX ix_tientas_ganaderia ON T_TIENTAS (A_Ganaderias, FechaTienta);
CREATE INDEX ix_tientas_torero ON T_TIENTAS (A_Toreros);

-- Bulls of tientas.
CREATE TABLE T_TOROS_TIENTA (
  A_Toros_Tienta INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_toros_tienta_ficha ON T_TOROS_TIENTA (A_Fichas);
CREATE INDEX ix_toros_tienta_ganaderia ON T_TOROS_TIENTA (A_Ganaderias);

-- Lines of the printed tienta sheets, by layout (TipoHoja 1, 2 or 3).
CREATE TABLE T_FICHATIENTA (
  a_FichaTienta INTEGER PRIMARY KEY AUTOINCREMENT,
  Apartado TEXT(50) COLLATE ES,
  titulo TEXT(50) COLLATE ES,
  Calif TEXT(3) COLLATE ES,
  CodGen1 TEXT(3) COLLATE ES, CodGen2 TEXT(3) COLLATE ES, CodGen3 TEXT(3) COLLATE ES, CodGen4 TEXT(3) COLLATE ES, CodGen5 TEXT(3) COLLATE ES,
  CodGen6 TEXT(3) COLLATE ES, CodGen7 TEXT(3) COLLATE ES, CodGen8 TEXT(3) COLLATE ES, CodGen9 TEXT(3) COLLATE ES, CodGen10 TEXT(3) COLLATE ES,
  CodGen11 TEXT(3) COLLATE ES, CodGen12 TEXT(3) COLLATE ES, CodGen13 TEXT(3) COLLATE ES, CodGen14 TEXT(3) COLLATE ES, CodGen15 TEXT(3) COLLATE ES,
  CodGen16 TEXT(3) COLLATE ES, CodGen17 TEXT(3) COLLATE ES, CodGen18 TEXT(3) COLLATE ES, CodGen19 TEXT(3) COLLATE ES, CodGen20 TEXT(3) COLLATE ES,
  TipoHoja INTEGER
);
CREATE INDEX ix_fichatienta_tipo ON T_FICHATIENTA (TipoHoja, a_FichaTienta);

-- Work table of the grade summary sheet (canon): one row per animal.
CREATE TABLE T_CANON (
  a_fichas INTEGER,
  nombreejem TEXT(30) COLLATE ES,
  codejem TEXT(20) COLLATE ES,
  nombrep TEXT(30) COLLATE ES,
  codp TEXT(20) COLLATE ES,
  nombrem TEXT(30) COLLATE ES,
  codm TEXT(20) COLLATE ES,
  Calificacion1 TEXT(16) COLLATE ES, Calificacion2 TEXT(16) COLLATE ES, Calificacion3 TEXT(16) COLLATE ES, Calificacion4 TEXT(16) COLLATE ES,
  Calificacion5 TEXT(16) COLLATE ES, Calificacion6 TEXT(16) COLLATE ES, Calificacion7 TEXT(16) COLLATE ES, Calificacion8 TEXT(16) COLLATE ES,
  Calificacion9 TEXT(16) COLLATE ES, Calificacion10 TEXT(16) COLLATE ES, Calificacion11 TEXT(16) COLLATE ES, Calificacion12 TEXT(16) COLLATE ES,
  Calificacion13 TEXT(16) COLLATE ES, Calificacion14 TEXT(16) COLLATE ES, Calificacion15 TEXT(16) COLLATE ES, Calificacion16 TEXT(16) COLLATE ES,
  Calificacion17 TEXT(16) COLLATE ES, Calificacion18 TEXT(16) COLLATE ES, Calificacion19 TEXT(16) COLLATE ES, Calificacion20 TEXT(16) COLLATE ES,
  Calificacion21 TEXT(16) COLLATE ES, Calificacion22 TEXT(16) COLLATE ES, Calificacion23 TEXT(16) COLLATE ES, Calificacion24 TEXT(16) COLLATE ES,
  Calificacion25 TEXT(16) COLLATE ES, Calificacion26 TEXT(16) COLLATE ES, Calificacion27 TEXT(16) COLLATE ES, Calificacion28 TEXT(16) COLLATE ES,
  Calificacion29 TEXT(16) COLLATE ES, Calificacion30 TEXT(16) COLLATE ES, Calificacion31 TEXT(16) COLLATE ES, Calificacion32 TEXT(16) COLLATE ES,
  Calificacion33 TEXT(16) COLLATE ES, Calificacion34 TEXT(16) COLLATE ES, Calificacion35 TEXT(16) COLLATE ES, Calificacion36 TEXT(16) COLLATE ES,
  Calificacion37 TEXT(16) COLLATE ES, Calificacion38 TEXT(16) COLLATE ES, Calificacion39 TEXT(16) COLLATE ES, Calificacion40 TEXT(16) COLLATE ES,
  Calificacion41 TEXT(16) COLLATE ES, Calificacion42 TEXT(16) COLLATE ES, Calificacion43 TEXT(16) COLLATE ES, Calificacion44 TEXT(16) COLLATE ES,
  Calificacion45 TEXT(16) COLLATE ES, Calificacion46 TEXT(16) COLLATE ES, Calificacion47 TEXT(16) COLLATE ES, Calificacion48 TEXT(16) COLLATE ES,
  Calificacion49 TEXT(16) COLLATE ES, Calificacion50 TEXT(16) COLLATE ES, Calificacion51 TEXT(16) COLLATE ES, Calificacion52 TEXT(16) COLLATE ES,
  Calificacion53 TEXT(16) COLLATE ES, Calificacion54 TEXT(16) COLLATE ES, Calificacion55 TEXT(16) COLLATE ES, Calificacion56 TEXT(16) COLLATE ES,
  Calificacion57 TEXT(16) COLLATE ES, Calificacion58 TEXT(16) COLLATE ES, Calificacion59 TEXT(16) COLLATE ES, Calificacion60 TEXT(16) COLLATE ES,
  Calificacion61 TEXT(16) COLLATE ES, Calificacion62 TEXT(16) COLLATE ES, Calificacion63 TEXT(16) COLLATE ES, Calificacion64 TEXT(16) COLLATE ES,
  Calificacion65 TEXT(16) COLLATE ES, Calificacion66 TEXT(16) COLLATE ES, Calificacion67 TEXT(16) COLLATE ES, Calificacion68 TEXT(16) COLLATE ES,
  Calificacion69 TEXT(16) COLLATE ES, Calificacion70 TEXT(16) COLLATE ES, Calificacion71 TEXT(16) COLLATE ES, Calificacion72 TEXT(16) COLLATE ES,
  Calificacion73 TEXT(16) COLLATE ES, Calificacion74 TEXT(16) COLLATE ES, Calificacion75 TEXT(16) COLLATE ES, Calificacion76 TEXT(16) COLLATE ES,
  Calificacion77 TEXT(16) COLLATE ES, Calificacion78 TEXT(16) COLLATE ES, Calificacion79 TEXT(16) COLLATE ES, Calificacion80 TEXT(16) COLLATE ES,
  Calificacion81 TEXT(16) COLLATE ES, Calificacion82 TEXT(16) COLLATE ES, Calificacion83 TEXT(16) COLLATE ES, Calificacion84 TEXT(16) COLLATE ES,
  Calificacion85 TEXT(16) COLLATE ES, Calificacion86 TEXT(16) COLLATE ES, Calificacion87 TEXT(16) COLLATE ES, Calificacion88 TEXT(16) COLLATE ES,
  Calificacion89 TEXT(16) COLLATE ES, Calificacion90 TEXT(16) COLLATE ES, Calificacion91 TEXT(16) COLLATE ES, Calificacion92 TEXT(16) COLLATE ES,
  Calificacion93 TEXT(16) COLLATE ES, Calificacion94 TEXT(16) COLLATE ES, Calificacion95 TEXT(16) COLLATE ES, Calificacion96 TEXT(16) COLLATE ES,
  Calificacion97 TEXT(16) COLLATE ES, Calificacion98 TEXT(16) COLLATE ES, Calificacion99 TEXT(16) COLLATE ES, Calificacion100 TEXT(16) COLLATE ES,
  Calificacion101 TEXT(16) COLLATE ES, Calificacion102 TEXT(16) COLLATE ES, Calificacion103 TEXT(16) COLLATE ES, Calificacion104 TEXT(16) COLLATE ES,
  Calificacion105 TEXT(16) COLLATE ES, Calificacion106 TEXT(16) COLLATE ES, Calificacion107 TEXT(16) COLLATE ES, Calificacion108 TEXT(16) COLLATE ES,
  Calificacion109 TEXT(16) COLLATE ES, Calificacion110 TEXT(16) COLLATE ES, Calificacion111 TEXT(16) COLLATE ES, Calificacion112 TEXT(16) COLLATE ES,
  Calificacion113 TEXT(16) COLLATE ES, Calificacion114 TEXT(16) COLLATE ES, Calificacion115 TEXT(16) COLLATE ES, Calificacion116 TEXT(16) COLLATE ES,
  Calificacion117 TEXT(16) COLLATE ES, Calificacion118 TEXT(16) COLLATE ES, Calificacion119 TEXT(16) COLLATE ES, Calificacion120 TEXT(16) COLLATE ES,
  caballo TEXT(20) COLLATE ES,
  torero TEXT(20) COLLATE ES,
  conjunto TEXT(20) COLLATE ES
);
