-- The exported animals (sel set on the chosen ones, unset on ancestors brought
-- along) and the grades and scores of the chosen ones. a_ganaderias is stamped
-- with the receiving herd on import.
CREATE TABLE T_FICHAS_GEN (
  a_fichas INTEGER,
  CausaBaja TEXT(1) COLLATE ES,
  codMadre TEXT(15) COLLATE ES,
  codPadre TEXT(15) COLLATE ES,
  codDestino TEXT(2) COLLATE ES,
  FechaBaja DATE,
  FechaDestete DATE,
  FechaNacimiento DATE,
  FechaUltimoParto DATE,
  A_Destinos INTEGER,
  Nombre TEXT(30) COLLATE ES,
  Numero TEXT(4) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  Resena TEXT(14) COLLATE ES,
  Sexo TEXT(1) COLLATE ES,
  Sigla TEXT(3) COLLATE ES,
  NumeroIdentificacion TEXT(14) COLLATE ES,
  Explotacion TEXT(8) COLLATE ES,
  FechaAlta DATE,
  A_Padre INTEGER,
  A_Madre INTEGER,
  Reproductor BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  sel BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  PuntuaTemp TEXT(50) COLLATE ES,
  Tentado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_t_fichas_gen_clave ON T_FICHAS_GEN (a_fichas);
CREATE TABLE T_CALIFICACIONES_TIENTA_GEN (
  A_Calificaciones_Tienta INTEGER,
  Codigo TEXT(50) COLLATE ES,
  CodigoMadre TEXT(50) COLLATE ES,
  A_Categorias_Tienta INTEGER,
  A_Subcategorias_Tienta INTEGER,
  CodCalificacionTienta TEXT(3) COLLATE ES,
  A_Tipos_Calificaciones_Tienta INTEGER,
  A_Fichas INTEGER,
  a_ganaderias INTEGER
);
CREATE INDEX ix_t_calificaciones_tienta_gen_clave ON T_CALIFICACIONES_TIENTA_GEN (A_Calificaciones_Tienta);
CREATE INDEX ix_t_calificaciones_tienta_gen_ficha ON T_CALIFICACIONES_TIENTA_GEN (A_Fichas);
CREATE TABLE T_CALIFICACIONES_LIDIA_GEN (
  A_Calificaciones_Lidia INTEGER,
  Codigo TEXT(50) COLLATE ES,
  CodigoMadre TEXT(50) COLLATE ES,
  A_Categorias_Lidia INTEGER,
  A_Subcategorias_Lidia INTEGER,
  CodCalificacionLidia TEXT(3) COLLATE ES,
  A_Tipos_Calificaciones_Lidia INTEGER,
  A_Fichas INTEGER,
  a_ganaderias INTEGER
);
CREATE INDEX ix_t_calificaciones_lidia_gen_clave ON T_CALIFICACIONES_LIDIA_GEN (A_Calificaciones_Lidia);
CREATE INDEX ix_t_calificaciones_lidia_gen_ficha ON T_CALIFICACIONES_LIDIA_GEN (A_Fichas);
CREATE TABLE T_NOTAS_TIENTA_GEN (
  A_Notas_Calificaciones INTEGER,
  codNotasCalificaciones TEXT(10) COLLATE ES,
  Apartado TEXT(20) COLLATE ES,
  Puntuacion TEXT(4) COLLATE ES,
  A_Fichas INTEGER,
  A_Puntuaciones_Tienta INTEGER,
  a_ganaderias INTEGER
);
CREATE INDEX ix_t_notas_tienta_gen_clave ON T_NOTAS_TIENTA_GEN (A_Notas_Calificaciones);
CREATE INDEX ix_t_notas_tienta_gen_ficha ON T_NOTAS_TIENTA_GEN (A_Fichas);
CREATE TABLE T_NOTAS_LIDIA_GEN (
  A_Notas_Calificaciones INTEGER,
  codNotasCalificaciones TEXT(10) COLLATE ES,
  Apartado TEXT(20) COLLATE ES,
  Puntuacion TEXT(4) COLLATE ES,
  A_Fichas INTEGER,
  A_Puntuaciones_lidia INTEGER,
  a_ganaderias INTEGER
);
CREATE INDEX ix_t_notas_lidia_gen_clave ON T_NOTAS_LIDIA_GEN (A_Notas_Calificaciones);
CREATE INDEX ix_t_notas_lidia_gen_ficha ON T_NOTAS_LIDIA_GEN (A_Fichas);
