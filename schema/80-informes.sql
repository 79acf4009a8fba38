-- Reports: work tables that the report windows empty and fill, and the
-- catalogues of the report generator. Tables read back "in the order the rows
-- were added" have an increasing key to order by.

-- Report generator: the tables and fields offered.
CREATE TABLE T_TABLAS_INFORMES (
  A_Tablas_Informes INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(50) COLLATE ES
);
INSERT INTO T_TABLAS_INFORMES (A_Tablas_Informes, Descripcion) VALUES (1, 'Fichas');

CREATE TABLE T_INFORMES (
  A_INFORMES INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(50) COLLATE ES,
  A_Tablas_Informes INTEGER,
  TAMANO REAL
);
CREATE INDEX ix_informes_tabla ON T_INFORMES (A_Tablas_Informes);
-- The fields of the report generator, in the order it offers them; the
-- program knows each by its key.
INSERT INTO T_INFORMES (A_INFORMES, Descripcion, A_Tablas_Informes, TAMANO) VALUES
  (1, 'CG', 1, 15),
  (2, 'Nombre', 1, 30),
  (3, 'Sexo', 1, 5),
  (4, 'Fecha de nacimiento', 1, 12),
  (5, 'Año ganadero', 1, 8),
  (6, 'Número', 1, 8),
  (7, 'Número de identificación', 1, 16),
  (8, 'Crotal', 1, 12),
  (9, 'CG del padre', 1, 15),
  (10, 'CG de la madre', 1, 15),
  (11, 'Destino', 1, 15),
  (12, 'Fecha de baja', 1, 12),
  (13, 'Causa de baja', 1, 20),
  (14, 'Fecha de destete', 1, 12),
  (15, 'Tentado', 1, 8),
  (16, 'Sigla', 1, 6);

-- Source of the free report of scores.
CREATE TABLE CONSULTAAHORA (
  apartado TEXT(50) COLLATE ES,
  puntuacion TEXT(10) COLLATE ES,
  d1 REAL,
  d2 REAL,
  d3 REAL
);

-- Individual record report: headings and items of one animal.
CREATE TABLE T_FICHAINDIVIDUAL (
  A_FichaIndividual INTEGER PRIMARY KEY AUTOINCREMENT,
  a_fichas INTEGER,
  Apartado TEXT(50) COLLATE ES,
  Subapartado TEXT(50) COLLATE ES,
  Caracteristica TEXT(50) COLLATE ES,
  Valor TEXT(10) COLLATE ES,
  Tipo INTEGER
);

-- Births per year and month (year as text), free brand numbers, age pyramid.
CREATE TABLE T_PIRAMIDE2 (
  ano TEXT(4) COLLATE ES,
  mes TEXT(50) COLLATE ES,
  mes2 INTEGER,
  machos INTEGER,
  hembras INTEGER
);

CREATE TABLE T_NFUEGOLIBRES (
  A_NFuegoLibres INTEGER PRIMARY KEY AUTOINCREMENT,
  numeros TEXT(50) COLLATE ES
);

CREATE TABLE T_INFOPIRAMIDE (
  A_Piramide INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  Edad INTEGER,
  Guarismo INTEGER
);
CREATE INDEX ix_infopiramide_ficha ON T_INFOPIRAMIDE (A_Fichas);

-- Lines of the animal sheet: offspring line, detail or remark, rule.
CREATE TABLE T_INFORME_FICHA (
  A_Informe_Ficha INTEGER PRIMARY KEY AUTOINCREMENT,
  linea TEXT(50) COLLATE ES,
  linea2 TEXT COLLATE ES,
  linea3 TEXT(110) COLLATE ES,
  apartado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

-- Offspring statistics of a sire or dam: the offspring's grades and scores
-- (keys of the lidia or the tienta catalogue, as the run asks), the parent
-- and the computed blocks.
CREATE TABLE T_CALIFICACIONESMACHOS (
  a_fichas INTEGER,
  a_Calificaciones INTEGER,
  total INTEGER
);
CREATE INDEX ix_calificacionesmachos_calificacion ON T_CALIFICACIONESMACHOS (a_Calificaciones);
CREATE INDEX ix_calificacionesmachos_ficha ON T_CALIFICACIONESMACHOS (a_fichas);

CREATE TABLE T_CALIFICACIONESHEMBRAS (
  a_fichas INTEGER,
  a_Calificaciones INTEGER,
  total INTEGER
);
CREATE INDEX ix_calificacioneshembras_calificacion ON T_CALIFICACIONESHEMBRAS (a_Calificaciones);
CREATE INDEX ix_calificacioneshembras_ficha ON T_CALIFICACIONESHEMBRAS (a_fichas);

CREATE TABLE T_PUNTUACIONESMACHOS (
  a_fichas INTEGER,
  a_Puntuaciones INTEGER,
  total INTEGER
);
CREATE INDEX ix_puntuacionesmachos_puntuacion ON T_PUNTUACIONESMACHOS (a_Puntuaciones);
CREATE INDEX ix_puntuacionesmachos_ficha ON T_PUNTUACIONESMACHOS (a_fichas);

CREATE TABLE T_PUNTUACIONESHEMBRAS (
  a_fichas INTEGER,
  a_Puntuaciones INTEGER,
  total INTEGER
);
CREATE INDEX ix_puntuacioneshembras_puntuacion ON T_PUNTUACIONESHEMBRAS (a_Puntuaciones);
CREATE INDEX ix_puntuacioneshembras_ficha ON T_PUNTUACIONESHEMBRAS (a_fichas);

CREATE TABLE T_EJEMPLARCALIDAD (
  a_fichas INTEGER
);

CREATE TABLE T_ESTCALIFICACION (
  a_fichas INTEGER,
  Calificacion INTEGER,
  Sexo TEXT(1) COLLATE ES,
  Apartado TEXT(50) COLLATE ES,
  Subapartado TEXT(50) COLLATE ES,
  Ordena TEXT(10) COLLATE ES,
  Descripcion TEXT(100) COLLATE ES,
  Orden REAL,
  NejemplaresT INTEGER,
  NejemplaresP INTEGER
);
CREATE INDEX ix_estcalificacion_bloque ON T_ESTCALIFICACION (Calificacion, Apartado);

CREATE TABLE T_ESTPUNTUACION (
  Sexo TEXT(1) COLLATE ES,
  a_fichas INTEGER,
  Apartado TEXT(50) COLLATE ES,
  Descripcion TEXT(100) COLLATE ES,
  Orden REAL,
  NejemplaresT INTEGER,
  NejemplaresP INTEGER
);

-- Production report: one row per cow, ten years of calf (Ano6..Ano10) and
-- sire (Ano1..Ano5) flags and texts, the calving date of each year
-- (FechaParto1 the last year) and the calving rate.
CREATE TABLE T_INFOPRODUCCION (
  a_fichas INTEGER,
  anos INTEGER,
  sel BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano1 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano2 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano3 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano4 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano5 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano6 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano7 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano8 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano9 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Ano10 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  ano1pro TEXT(20) COLLATE ES,
  ano2pro TEXT(20) COLLATE ES,
  ano3pro TEXT(20) COLLATE ES,
  ano4pro TEXT(20) COLLATE ES,
  ano5pro TEXT(20) COLLATE ES,
  ano6pro TEXT(20) COLLATE ES,
  ano7pro TEXT(20) COLLATE ES,
  ano8pro TEXT(20) COLLATE ES,
  ano9pro TEXT(20) COLLATE ES,
  ano10pro TEXT(20) COLLATE ES,
  media REAL,
  A_LOTES INTEGER,
  NumMachos INTEGER,
  NumHembras INTEGER,
  FechaParto1 DATE,
  FechaParto2 DATE,
  FechaParto3 DATE,
  FechaParto4 DATE,
  FechaParto5 DATE
);
CREATE INDEX ix_infoproduccion_ficha ON T_INFOPRODUCCION (a_fichas);
CREATE INDEX ix_infoproduccion_lote ON T_INFOPRODUCCION (A_LOTES);

-- Camada book: the lines of one animal's record, in the order written
-- (A_Corvino), with the page and line each was printed on.
CREATE TABLE CORVINO (
  A_Corvino INTEGER PRIMARY KEY AUTOINCREMENT,
  columna1 TEXT(255) COLLATE ES,
  columna2 TEXT(255) COLLATE ES,
  NumeroPagina REAL,
  NumeroLinea REAL,
  NumeroHijo REAL,
  A_Fichas REAL,
  Impreso BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

-- Lidia and tienta record texts: one printed line each, headings marked.
CREATE TABLE T_INFORME_CALIFICACIONES (
  A_Informe_Calificaciones INTEGER PRIMARY KEY AUTOINCREMENT,
  linea TEXT COLLATE ES,
  apartado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
