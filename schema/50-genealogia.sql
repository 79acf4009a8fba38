-- Genealogy: saved consanguinity studies, the mean consanguinity of the herd
-- over time, and the user's genealogical report definitions.
CREATE TABLE T_CONSANGUINIDADMEDIA (
  a_consanguinidadmedia INTEGER PRIMARY KEY AUTOINCREMENT,
  fecha DATE,
  machos TEXT(10) COLLATE ES,
  hembras TEXT(10) COLLATE ES,
  total TEXT(10) COLLATE ES
);
CREATE INDEX ix_consanguinidadmedia_fecha ON T_CONSANGUINIDADMEDIA (fecha);

-- A saved study and its lines (sire, dam, coefficient as text "12,50").
CREATE TABLE T_INFOCONS (
  a_infocons INTEGER PRIMARY KEY AUTOINCREMENT,
  a_consanguinidadmedia INTEGER,
  control BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  fecha DATE,
  titulo TEXT(100) COLLATE ES,
  a_ganaderia INTEGER
);
CREATE INDEX ix_infocons_ganaderia ON T_INFOCONS (a_ganaderia);
CREATE INDEX ix_infocons_control ON T_INFOCONS (control);

CREATE TABLE T_INFOCONSH (
  a_infocons INTEGER,
  a_macho INTEGER,
  a_fichas INTEGER,
  CONS TEXT(10) COLLATE ES
);
CREATE INDEX ix_infoconsh_infocons ON T_INFOCONSH (a_infocons);
CREATE INDEX ix_infoconsh_ficha ON T_INFOCONSH (a_fichas);

-- Genealogical report definitions: the header, its columns (in the order they
-- were added, kept by the key) and its filter questions. idinforme -1 is the
-- definition being edited.
CREATE TABLE T_INFORMES_DATOS_GENEALOGIA (
  idinforme INTEGER PRIMARY KEY AUTOINCREMENT,
  Nombre TEXT(50) COLLATE ES,
  Orden TEXT COLLATE ES,
  observaciones TEXT COLLATE ES,
  cuartilla BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  fechacreacion DATE,
  vertical BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  siete BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_informes_datos_genealogia_fecha ON T_INFORMES_DATOS_GENEALOGIA (fechacreacion);

CREATE TABLE T_INFORMEDATOSGEN_CONF (
  A_InformeDatosGen_Conf INTEGER PRIMARY KEY AUTOINCREMENT,
  idinforme INTEGER,
  nombre TEXT(50) COLLATE ES,
  campo TEXT(100) COLLATE ES,
  tamano REAL
);
CREATE INDEX ix_informedatosgen_conf_informe ON T_INFORMEDATOSGEN_CONF (idinforme, A_InformeDatosGen_Conf);

CREATE TABLE T_INFOCONSFILTRO (
  a_informe INTEGER,
  fechabaja BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  fechanacimiento BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Vivos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  crotal BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  guarismo BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  sexo BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  numero BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_infoconsfiltro_informe ON T_INFOCONSFILTRO (a_informe);

-- Kept for older data; the field catalogue of the reports lives in the program.
CREATE TABLE T_CAMPOSDATOSGENE (
  A_CamposDatosGene INTEGER PRIMARY KEY AUTOINCREMENT,
  nombre TEXT(50) COLLATE ES,
  campo TEXT(100) COLLATE ES,
  tamano REAL
);
