-- Sanitary treatments (groups of treated animals with their doses), the type
-- catalogue of each kind of treatment, and the official sanitary campaigns.
CREATE TABLE T_GRUPOS_SANEAMIENTO (
  A_Grupos_Saneamiento INTEGER PRIMARY KEY AUTOINCREMENT,
  A_GANADERIAS INTEGER,
  FechaTratamiento DATE,
  TipoTratamiento TEXT(50) COLLATE ES,
  Producto TEXT(100) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  tiposaneamiento TEXT(5) COLLATE ES,
  EDITANDO BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_grupos_saneamiento_ganaderia ON T_GRUPOS_SANEAMIENTO (A_GANADERIAS, tiposaneamiento);
CREATE INDEX ix_grupos_saneamiento_editando ON T_GRUPOS_SANEAMIENTO (EDITANDO);

CREATE TABLE T_EJEMPLARES_SANEAMIENTO (
  A_GRUPOS_SANEAMIENTO INTEGER,
  A_FICHAS INTEGER,
  DOSIS TEXT(50) COLLATE ES
);
CREATE INDEX ix_ejemplares_saneamiento_grupo ON T_EJEMPLARES_SANEAMIENTO (A_GRUPOS_SANEAMIENTO, A_FICHAS);
CREATE INDEX ix_ejemplares_saneamiento_ficha ON T_EJEMPLARES_SANEAMIENTO (A_FICHAS);

-- Type catalogues, one per kind. The program only reads them; a treatment
-- group names its type by code.
CREATE TABLE T_TIPOS_DESPARASITADO (
  CodTiposDesparasitado TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_tipos_desparasitado_cod ON T_TIPOS_DESPARASITADO (CodTiposDesparasitado);
INSERT INTO T_TIPOS_DESPARASITADO (CodTiposDesparasitado, Descripcion) VALUES
  ('IVE', 'IVERMECTINA'),
  ('DOR', 'DORAMECTINA'),
  ('ALB', 'ALBENDAZOL'),
  ('FEN', 'FENBENDAZOL'),
  ('LEV', 'LEVAMISOL'),
  ('CLO', 'CLOSANTEL'),
  ('OTR', 'OTROS ANTIPARASITARIOS');

CREATE TABLE T_COMPLEJOS_VITAMINICOS (
  CodComplejosVitaminicos TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_complejos_vitaminicos_cod ON T_COMPLEJOS_VITAMINICOS (CodComplejosVitaminicos);
INSERT INTO T_COMPLEJOS_VITAMINICOS (CodComplejosVitaminicos, Descripcion) VALUES
  ('ADE', 'VITAMINAS A, D Y E'),
  ('B12', 'VITAMINA B12'),
  ('BCO', 'COMPLEJO B'),
  ('SEL', 'SELENIO Y VITAMINA E'),
  ('MIN', 'CORRECTOR MINERAL'),
  ('OTR', 'OTROS COMPLEJOS');

CREATE TABLE T_INFECCIONES (
  CodInfecciones TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_infecciones_cod ON T_INFECCIONES (CodInfecciones);
INSERT INTO T_INFECCIONES (CodInfecciones, Descripcion) VALUES
  ('NEU', 'NEUMONÍA'),
  ('DIA', 'DIARREA'),
  ('POD', 'PODODERMATITIS'),
  ('QUE', 'QUERATOCONJUNTIVITIS'),
  ('MAM', 'MAMITIS'),
  ('MET', 'METRITIS'),
  ('OTR', 'OTRAS INFECCIONES');

CREATE TABLE T_TIPOS_CURAS (
  CodTiposCuras TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_tipos_curas_cod ON T_TIPOS_CURAS (CodTiposCuras);
INSERT INTO T_TIPOS_CURAS (CodTiposCuras, Descripcion) VALUES
  ('HER', 'HERIDAS'),
  ('COR', 'CORNADAS'),
  ('PEZ', 'PEZUÑAS'),
  ('OMB', 'OMBLIGO'),
  ('OJO', 'OJOS'),
  ('FRA', 'FRACTURAS Y LUXACIONES'),
  ('OTR', 'OTRAS CURAS');

CREATE TABLE T_OTROS_TRATAMIENTOS (
  CodOtrosTratamientos TEXT(10) COLLATE ES,
  Descripcion TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_otros_tratamientos_cod ON T_OTROS_TRATAMIENTOS (CodOtrosTratamientos);
INSERT INTO T_OTROS_TRATAMIENTOS (CodOtrosTratamientos, Descripcion) VALUES
  ('VAC', 'VACUNACIÓN'),
  ('ANT', 'ANTIINFLAMATORIO'),
  ('HOR', 'TRATAMIENTO HORMONAL'),
  ('SUE', 'SUEROTERAPIA'),
  ('OTR', 'OTROS TRATAMIENTOS');

-- Official campaigns (no herd column) and their animals. The campaign column
-- of the animals' table is spelled Id_CamapanaSaneamiento.
CREATE TABLE T_CampanaSaneamiento (
  Id_CampanaSaneamiento INTEGER PRIMARY KEY AUTOINCREMENT,
  Tipo TEXT(50) COLLATE ES,
  FechaP DATE,
  FechaComp DATE,
  Producto TEXT(100) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  Editando BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_campanasaneamiento_fecha ON T_CampanaSaneamiento (FechaP, Tipo);
CREATE INDEX ix_campanasaneamiento_editando ON T_CampanaSaneamiento (Editando);

CREATE TABLE T_Ejem_Campana_Saneamiento (
  Id_CamapanaSaneamiento INTEGER,
  Id_Ficha INTEGER,
  Positivo BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_ejem_campana_saneamiento_campana ON T_Ejem_Campana_Saneamiento (Id_CamapanaSaneamiento, Id_Ficha);
CREATE INDEX ix_ejem_campana_saneamiento_ficha ON T_Ejem_Campana_Saneamiento (Id_Ficha);

CREATE TABLE T_CONTROLES_SANITARIOS (
  A_Controles_Sanitarios INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_controles_sanitarios_ganaderia ON T_CONTROLES_SANITARIOS (A_Ganaderias);
