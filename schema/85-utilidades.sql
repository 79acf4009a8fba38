-- Utilities: copies of merged duplicate animals and the sources of one-off
-- data migrations.

-- Whole rows of animals removed by a merge of duplicates, with their own keys;
-- the same columns as T_FICHAS.
CREATE TABLE T_FICHAS2 (
  A_Fichas INTEGER,
  Sigla TEXT(3) COLLATE ES,
  Numero TEXT(4) COLLATE ES,
  Nombre TEXT(30) COLLATE ES,
  Sexo TEXT(1) COLLATE ES,
  NumeroIdentificacion TEXT(14) COLLATE ES,
  NumeroCrotal TEXT(5) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  A_Padre INTEGER,
  A_Madre INTEGER,
  codPadre TEXT(15) COLLATE ES,
  codMadre TEXT(15) COLLATE ES,
  A_Ganaderias INTEGER,
  A_Explotaciones INTEGER,
  Explotacion TEXT(8) COLLATE ES,
  numeroextremadura TEXT(4) COLLATE ES,
  a_razas INTEGER,
  FechaNacimiento DATE,
  FechaAlta DATE,
  FechaBaja DATE,
  FechaDestete DATE,
  FechaUltimoParto DATE,
  FechaUltimoParto1 DATE,
  FechaUltimoParto2 DATE,
  FechaUltimoParto3 DATE,
  FechaUltimoParto4 DATE,
  informeSacrificio DATE,
  CausaBaja TEXT(1) COLLATE ES,
  A_CausaBaja INTEGER,
  A_Matadero INTEGER,
  A_Bajas INTEGER,
  A_Destinos INTEGER,
  codDestino TEXT(2) COLLATE ES,
  fichacorvino BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Resena TEXT(14) COLLATE ES,
  ResAbrevia TEXT(100) COLLATE ES,
  Tentado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  PuntuaTemp TEXT(50) COLLATE ES,
  puntuaesquema TEXT(50) COLLATE ES,
  Consanguinidad TEXT(10) COLLATE ES,
  "FechaGL-2" DATE,
  "FechaGL-3" DATE,
  "FechaGL-4" DATE,
  "FechaGL-5" DATE,
  nomostrarGL2 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL2A BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL3 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL4 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  sel BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  selgen BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  MarcaDes BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  DosisDes TEXT(50) COLLATE ES,
  Reproductor BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  aborto BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  numLinea INTEGER,
  pagcorvino INTEGER,
  lineacorvino INTEGER,
  FechaCorvino DATE,
  idgenealogia INTEGER,
  padre_genealogia TEXT(30) COLLATE ES,
  madre_genealogia TEXT(30) COLLATE ES,
  NumeroCrotal1 TEXT(14) COLLATE ES,
  NumeroCrotal2 TEXT(14) COLLATE ES,
  NumeroFolio TEXT(20) COLLATE ES,
  FechaFinSubvencion DATE,
  FAC3 TEXT(50) COLLATE ES,
  FSUBEST1 TEXT(50) COLLATE ES,
  FSUBEST2 TEXT(50) COLLATE ES,
  MachosInseminacion TEXT(50) COLLATE ES,
  NumeroLineaFicha TEXT(50) COLLATE ES,
  CambioPanel TEXT(50) COLLATE ES,
  TempPuntua TEXT(50) COLLATE ES,
  Precio REAL,
  A_Formas_Pago INTEGER
);
CREATE INDEX ix_fichas2_ficha ON T_FICHAS2 (A_Fichas);
CREATE INDEX ix_fichas2_ganaderia ON T_FICHAS2 (A_Ganaderias);

-- Old coat codes and the code that replaces each.
CREATE TABLE T_RESENASANTIGUO (
  codResena TEXT(2) COLLATE ES,
  a_resenas INTEGER
);
CREATE INDEX ix_resenasantiguo_cod ON T_RESENASANTIGUO (codResena);

-- Characteristic values brought from another program, by identification number.
CREATE TABLE T_VALORES_CARACT (
  numeroidentificacion TEXT(14) COLLATE ES,
  costillar TEXT(50) COLLATE ES,
  paletilla TEXT(50) COLLATE ES
);

CREATE TABLE T_ENCASTESO (
  A_Encasteso INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER
);
CREATE INDEX ix_encasteso_ficha ON T_ENCASTESO (A_Fichas);
