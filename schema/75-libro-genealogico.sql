-- Herd-book documents: the work lists of GL2 to GL5 (emptied and refilled for
-- each document; blank lines have no animal), the documents issued with their
-- animals, the union credentials and the incidences the union reports.
CREATE TABLE T_GL2 (
  A_Fichas INTEGER,
  Marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_gl2_ficha ON T_GL2 (A_Fichas);

CREATE TABLE T_GL2_REALIZADOS (
  id_gl2_realizados INTEGER PRIMARY KEY AUTOINCREMENT,
  fechaGL2 DATE,
  Finca TEXT(50) COLLATE ES,
  Mes INTEGER,
  agno INTEGER,
  MunicipioFinca TEXT(50) COLLATE ES,
  ProvinciaFinca TEXT(50) COLLATE ES,
  a_ganaderia INTEGER,
  sitio TEXT(50) COLLATE ES
);
CREATE INDEX ix_gl2_realizados_ganaderia ON T_GL2_REALIZADOS (a_ganaderia, fechaGL2);

CREATE TABLE T_EJEMPLARES_GL2 (
  id_gl2_realizado INTEGER,
  a_fichas INTEGER,
  marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  impreso BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  enviado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_ejemplares_gl2_documento ON T_EJEMPLARES_GL2 (id_gl2_realizado);
CREATE INDEX ix_ejemplares_gl2_ficha ON T_EJEMPLARES_GL2 (a_fichas);

CREATE TABLE T_GL3 (
  a_RegistroDefinitivo INTEGER PRIMARY KEY AUTOINCREMENT,
  a_fichas INTEGER DEFAULT 0,
  marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_gl3_ficha ON T_GL3 (a_fichas);

CREATE TABLE T_GL3_REALIZADOS (
  id_gl3_realizados INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaGL3 DATE,
  Ganadero TEXT(100) COLLATE ES,
  Propietario TEXT(20) COLLATE ES,
  Ganaderia TEXT(100) COLLATE ES,
  Sigla TEXT(3) COLLATE ES,
  Ciudad TEXT(50) COLLATE ES,
  a_ganaderia INTEGER
);
CREATE INDEX ix_gl3_realizados_ganaderia ON T_GL3_REALIZADOS (a_ganaderia, FechaGL3);

CREATE TABLE T_EJEMPLARES_GL3 (
  id_gl3_realizado INTEGER,
  a_fichas INTEGER,
  marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  impreso BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  enviado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  fechaEnvio DATE
);
CREATE INDEX ix_ejemplares_gl3_documento ON T_EJEMPLARES_GL3 (id_gl3_realizado);
CREATE INDEX ix_ejemplares_gl3_ficha ON T_EJEMPLARES_GL3 (a_fichas);

CREATE TABLE T_GL4 (
  Marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  A_Fichas INTEGER,
  Sexo TEXT(1) COLLATE ES,
  Numero TEXT(4) COLLATE ES,
  FNacimiento DATE,
  Nombre TEXT(30) COLLATE ES,
  Causa TEXT(50) COLLATE ES,
  causaUnion TEXT(1) COLLATE ES
);
CREATE INDEX ix_gl4_ficha ON T_GL4 (A_Fichas);

CREATE TABLE T_GL4_REALIZADOS (
  id_gl4_realizados INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaGL4 DATE,
  Ganadero TEXT(100) COLLATE ES,
  Propietario TEXT(20) COLLATE ES,
  Ganaderia TEXT(100) COLLATE ES,
  Sigla TEXT(3) COLLATE ES,
  Ciudad TEXT(50) COLLATE ES,
  a_ganaderia INTEGER
);
CREATE INDEX ix_gl4_realizados_ganaderia ON T_GL4_REALIZADOS (a_ganaderia, FechaGL4);

CREATE TABLE T_EJEMPLARES_GL4 (
  id_ejemplar_gl4 INTEGER PRIMARY KEY AUTOINCREMENT,
  id_gl4_realizado INTEGER,
  a_fichas INTEGER,
  causa TEXT(50) COLLATE ES,
  causaUnion TEXT(1) COLLATE ES,
  marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  impreso BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  enviado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  fechaEnvio DATE
);
CREATE INDEX ix_ejemplares_gl4_documento ON T_EJEMPLARES_GL4 (id_gl4_realizado);
CREATE INDEX ix_ejemplares_gl4_ficha ON T_EJEMPLARES_GL4 (a_fichas);

CREATE TABLE T_GL5 (
  a_RegistroDefinitivo INTEGER PRIMARY KEY AUTOINCREMENT,
  a_fichas INTEGER
);
CREATE INDEX ix_gl5_ficha ON T_GL5 (a_fichas);

-- The user's credentials at the union's web service, one row per herd.
CREATE TABLE T_CLAVES (
  a_ganaderia INTEGER,
  usuario TEXT(3) COLLATE ES,
  pass TEXT(255)
);
CREATE INDEX ix_claves_ganaderia ON T_CLAVES (a_ganaderia);

-- Incidences of the herd's animals as the union reported them.
CREATE TABLE T_INCIDENCIAS (
  a_fichas INTEGER,
  incidencia TEXT COLLATE ES,
  fecha DATE
);
CREATE INDEX ix_incidencias_ficha ON T_INCIDENCIAS (a_fichas);
