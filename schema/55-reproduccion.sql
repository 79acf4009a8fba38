-- Reproduction: breeding lots and their cows, the candidates of a new lot,
-- the monthly mating control and the matings.
CREATE TABLE T_LOTES (
  A_Lotes INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER,
  FechaInicio DATE,
  FechaFin DATE,
  FechaGL1 DATE,
  fechafinGL1 DATE,
  A_Explotaciones INTEGER,
  Explotacion TEXT(50) COLLATE ES,
  Observaciones TEXT COLLATE ES
);
CREATE INDEX ix_lotes_ganaderia ON T_LOTES (A_Ganaderias, FechaInicio);
CREATE INDEX ix_lotes_semental ON T_LOTES (A_Fichas);
CREATE INDEX ix_lotes_explotacion ON T_LOTES (A_Explotaciones);

-- Cows of a lot. A_Lotes -7 and -8 are staging rows of the lot windows;
-- A_Fichas_Vaca 0 is a blank line of a herd-book document.
CREATE TABLE T_HEMBRAS_LOTE (
  A_Hembras_Lote INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas_Vaca INTEGER DEFAULT 0,
  A_Lotes INTEGER,
  A_Fichas_Semental INTEGER,
  A_Ganaderias INTEGER,
  FechaInicio DATE,
  FechaFin DATE,
  Consanguinidad TEXT(10) COLLATE ES
);
CREATE INDEX ix_hembras_lote_lote ON T_HEMBRAS_LOTE (A_Lotes, A_Fichas_Vaca);
CREATE INDEX ix_hembras_lote_vaca ON T_HEMBRAS_LOTE (A_Fichas_Vaca);
CREATE INDEX ix_hembras_lote_semental ON T_HEMBRAS_LOTE (A_Fichas_Semental);

-- Candidate cows of the lot being built (guarismo holds the whole code).
CREATE TABLE T_POSIBLESVACASLOTE (
  a_fichas INTEGER,
  guarismo TEXT(20) COLLATE ES,
  NumeroIdentificacion TEXT(14) COLLATE ES,
  Nombre TEXT(30) COLLATE ES,
  maxFechaFin DATE,
  FechaUltimoParto DATE,
  Numero TEXT(4) COLLATE ES,
  sexo TEXT(1) COLLATE ES,
  Fechanacimiento DATE,
  sel BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_posiblesvacaslote_ficha ON T_POSIBLESVACASLOTE (a_fichas);

-- Monthly mating control of a cow in a lot.
CREATE TABLE T_CONTROL_CUBRICIONES (
  A_lotes INTEGER,
  a_fichas_vaca INTEGER,
  Mes1 TEXT(5) COLLATE ES,
  Mes2 TEXT(5) COLLATE ES,
  Mes3 TEXT(5) COLLATE ES,
  Mes4 TEXT(5) COLLATE ES,
  Mes5 TEXT(5) COLLATE ES,
  Mes6 TEXT(5) COLLATE ES,
  Mes7 TEXT(5) COLLATE ES,
  Mes8 TEXT(5) COLLATE ES,
  Mes9 TEXT(5) COLLATE ES,
  Mes10 TEXT(5) COLLATE ES,
  Mes11 TEXT(5) COLLATE ES
);
CREATE INDEX ix_control_cubriciones_lote ON T_CONTROL_CUBRICIONES (A_lotes, a_fichas_vaca);
CREATE INDEX ix_control_cubriciones_vaca ON T_CONTROL_CUBRICIONES (a_fichas_vaca);

CREATE TABLE T_CUBRICIONES (
  A_Cubriciones INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_cubriciones_ficha ON T_CUBRICIONES (A_Fichas);
CREATE INDEX ix_cubriciones_ganaderia ON T_CUBRICIONES (A_Ganaderias);

CREATE TABLE T_DIAGNOSTICOS_PALPACIONES (
  A_Diagnosticos_Palpaciones INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_diagnosticos_palpaciones_ganaderia ON T_DIAGNOSTICOS_PALPACIONES (A_Ganaderias);
