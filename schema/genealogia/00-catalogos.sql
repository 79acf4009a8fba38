-- Genealogy exchange file: a database of the same kind as the main one that
-- carries animals with their ancestors, grades, scores and characteristics to
-- another installation. Every table is named after a table of the main database
-- with "_GEN" appended; columns keep the source's names and types, and keys keep
-- the exporting database's values (plain integers, never renumbered).

-- Whole copies of the catalogues (and of the tientas and characteristics).
CREATE TABLE T_PUNTUACIONES_TIENTA_GEN (
  A_Puntuaciones_Tienta INTEGER,
  CodPuntuacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  Apartado TEXT(50) COLLATE ES,
  Aprobado REAL,
  Valor INTEGER,
  A_Tipos_Puntuaciones_Tienta INTEGER
);
CREATE INDEX ix_t_puntuaciones_tienta_gen_clave ON T_PUNTUACIONES_TIENTA_GEN (A_Puntuaciones_Tienta);
CREATE TABLE T_TIENTAS_GEN (
  A_Tientas INTEGER,
  A_Toreros INTEGER,
  FechaTienta DATE,
  FechaRetienta DATE,
  Lugar TEXT(50) COLLATE ES,
  LugarRetienta TEXT(50) COLLATE ES,
  ObserAnimal TEXT COLLATE ES,
  ObserTorero TEXT COLLATE ES,
  CodTorero TEXT(10) COLLATE ES,
  HVideo TEXT(50) COLLATE ES,
  NVideo TEXT(50) COLLATE ES,
  CVideo TEXT(50) COLLATE ES,
  Codigo TEXT(50) COLLATE ES,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_t_tientas_gen_clave ON T_TIENTAS_GEN (A_Tientas);
CREATE INDEX ix_t_tientas_gen_ficha ON T_TIENTAS_GEN (A_Fichas);
CREATE TABLE T_PUNTUACIONES_LIDIA_GEN (
  A_Puntuaciones_lidia INTEGER,
  CodPuntuacionlidia TEXT(4) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  Apartado TEXT(50) COLLATE ES,
  Aprobado REAL,
  Valor INTEGER,
  A_Tipos_Puntuaciones_lidia INTEGER
);
CREATE INDEX ix_t_puntuaciones_lidia_gen_clave ON T_PUNTUACIONES_LIDIA_GEN (A_Puntuaciones_lidia);
CREATE TABLE T_TIPOS_PUNTUACIONES_TIENTA_GEN (
  A_Tipos_Puntuaciones_Tienta INTEGER,
  Descripcion TEXT(20) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  Aprobado INTEGER,
  PUNTUATEMP INTEGER,
  PUNTUATEMPDES TEXT(10) COLLATE ES,
  PUNTUAEXP INTEGER
);
CREATE INDEX ix_t_tipos_puntuaciones_tienta_gen_clave ON T_TIPOS_PUNTUACIONES_TIENTA_GEN (A_Tipos_Puntuaciones_Tienta);
CREATE TABLE T_TIPOS_PUNTUACIONES_LIDIA_GEN (
  A_Tipos_Puntuaciones_lidia INTEGER,
  Descripcion TEXT(20) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  Aprobado INTEGER,
  PUNTUATEMP INTEGER,
  PUNTUATEMPDES TEXT(10) COLLATE ES,
  PUNTUAEXP INTEGER
);
CREATE INDEX ix_t_tipos_puntuaciones_lidia_gen_clave ON T_TIPOS_PUNTUACIONES_LIDIA_GEN (A_Tipos_Puntuaciones_lidia);
CREATE TABLE T_SUBCATEGORIAS_TIENTA_GEN (
  A_Subcategorias_Tienta INTEGER,
  CodCalificacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionHembra TEXT(30) COLLATE ES,
  Orden INTEGER,
  A_Categorias_Tienta INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_subcategorias_tienta_gen_clave ON T_SUBCATEGORIAS_TIENTA_GEN (A_Subcategorias_Tienta);
CREATE TABLE T_SUBCATEGORIAS_LIDIA_GEN (
  A_Subcategorias_lidia INTEGER,
  CodCalificacionlidia TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionHembra TEXT(30) COLLATE ES,
  Orden INTEGER,
  A_Categorias_lidia INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_subcategorias_lidia_gen_clave ON T_SUBCATEGORIAS_LIDIA_GEN (A_Subcategorias_lidia);
CREATE TABLE T_CATEGORIAS_TIENTA_GEN (
  A_Categorias_Tienta INTEGER,
  CodCategoriasTienta TEXT(10) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_categorias_tienta_gen_clave ON T_CATEGORIAS_TIENTA_GEN (A_Categorias_Tienta);
CREATE TABLE T_CATEGORIAS_LIDIA_GEN (
  A_Categorias_lidia INTEGER,
  CodCategoriaslidia TEXT(10) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_categorias_lidia_gen_clave ON T_CATEGORIAS_LIDIA_GEN (A_Categorias_lidia);
CREATE TABLE T_TIPOS_CALIFICACIONES_TIENTA_GEN (
  A_Tipos_Calificaciones_Tienta INTEGER,
  CodCalificacionTienta TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionH TEXT(30) COLLATE ES,
  Orden TEXT(3) COLLATE ES,
  A_Categorias_Tienta INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  ValorCalificacion INTEGER,
  PorcGrupo INTEGER,
  titulo TEXT(50) COLLATE ES,
  ABREVIATURA TEXT(9) COLLATE ES
);
CREATE INDEX ix_t_tipos_calificaciones_tienta_gen_clave ON T_TIPOS_CALIFICACIONES_TIENTA_GEN (A_Tipos_Calificaciones_Tienta);
CREATE TABLE T_TIPOS_CALIFICACIONES_LIDIA_GEN (
  A_Tipos_Calificaciones_lidia INTEGER,
  CodCalificacionlidia TEXT(3) COLLATE ES,
  Descripcion TEXT(30) COLLATE ES,
  DescripcionH TEXT(30) COLLATE ES,
  Orden TEXT(3) COLLATE ES,
  A_Categorias_lidia INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  ValorCalificacion INTEGER,
  PorcGrupo INTEGER,
  ABREVIATURA TEXT(9) COLLATE ES
);
CREATE INDEX ix_t_tipos_calificaciones_lidia_gen_clave ON T_TIPOS_CALIFICACIONES_LIDIA_GEN (A_Tipos_Calificaciones_lidia);
CREATE TABLE T_TIPOS_CARACTERISTICAS_GEN (
  A_Tipos_Caracteristicas INTEGER,
  CodCaracteristica TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  DescripcionH TEXT(20) COLLATE ES,
  Orden INTEGER,
  A_Apartados INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_tipos_caracteristicas_gen_clave ON T_TIPOS_CARACTERISTICAS_GEN (A_Tipos_Caracteristicas);
CREATE TABLE T_APARTADOS_GEN (
  A_Apartados INTEGER,
  codApartados TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES,
  Mostrar BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Orden TEXT(2) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Hereda TEXT(1) COLLATE ES
);
CREATE INDEX ix_t_apartados_gen_clave ON T_APARTADOS_GEN (A_Apartados);
CREATE TABLE T_SUBAPARTADOS_GEN (
  A_SubAPartados INTEGER,
  CodCalificacion TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  DescripcionHembra TEXT(20) COLLATE ES,
  Orden INTEGER,
  A_Apartados INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_subapartados_gen_clave ON T_SUBAPARTADOS_GEN (A_SubAPartados);
CREATE TABLE T_CARACTERISTICAS_GEN (
  A_Caracteristricas INTEGER,
  Codigo TEXT(50) COLLATE ES,
  CodigoMadre TEXT(50) COLLATE ES,
  A_Apartados INTEGER,
  A_SubApartados INTEGER,
  CodCaracteristica TEXT(3) COLLATE ES,
  A_Tipos_Caracteristicas INTEGER,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_caracteristicas_gen_clave ON T_CARACTERISTICAS_GEN (A_Caracteristricas);
CREATE INDEX ix_t_caracteristicas_gen_ficha ON T_CARACTERISTICAS_GEN (A_Fichas);
CREATE TABLE T_DESTINOS_GEN (
  A_Destinos INTEGER,
  codDestino TEXT(2) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES,
  Cubricion BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ganaderia BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Sexo TEXT(1) COLLATE ES,
  GL3 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_destinos_gen_clave ON T_DESTINOS_GEN (A_Destinos);
CREATE TABLE T_TOREROS_GEN (
  A_Toreros INTEGER,
  Nombre TEXT(30) COLLATE ES,
  Telefono TEXT(15) COLLATE ES,
  Observaciones TEXT(250) COLLATE ES,
  codTorero TEXT(10) COLLATE ES
);
CREATE INDEX ix_t_toreros_gen_clave ON T_TOREROS_GEN (A_Toreros);
CREATE TABLE T_RESENAS_GEN (
  A_Resenas INTEGER,
  codResena TEXT(2) COLLATE ES,
  Abreviatura TEXT(10) COLLATE ES,
  Desc_M TEXT(50) COLLATE ES,
  Desc_H TEXT(20) COLLATE ES,
  Basico BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_resenas_gen_clave ON T_RESENAS_GEN (A_Resenas);
