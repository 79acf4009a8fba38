-- Animals: every animal the program knows, of the own herds or from outside,
-- its exit record, and the characteristics catalogue with what each animal holds.
CREATE TABLE T_FICHAS (
  -- key and identity
  A_Fichas INTEGER PRIMARY KEY AUTOINCREMENT,
  Sigla TEXT(3) COLLATE ES,
  Numero TEXT(4) COLLATE ES,
  Nombre TEXT(30) COLLATE ES,
  Sexo TEXT(1) COLLATE ES,
  NumeroIdentificacion TEXT(14) COLLATE ES,
  NumeroCrotal TEXT(5) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  -- parents (-1, 0 or Null: none)
  A_Padre INTEGER,
  A_Madre INTEGER,
  codPadre TEXT(15) COLLATE ES,
  codMadre TEXT(15) COLLATE ES,
  -- herd (-1 none), farm, breed
  A_Ganaderias INTEGER,
  A_Explotaciones INTEGER,
  Explotacion TEXT(8) COLLATE ES,
  numeroextremadura TEXT(4) COLLATE ES,
  a_razas INTEGER,
  -- dates of the animal's life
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
  -- exit
  CausaBaja TEXT(1) COLLATE ES,
  A_CausaBaja INTEGER,
  A_Matadero INTEGER,
  A_Bajas INTEGER,
  -- destino (-1 none)
  A_Destinos INTEGER,
  codDestino TEXT(2) COLLATE ES,
  fichacorvino BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  -- coat
  Resena TEXT(14) COLLATE ES,
  ResAbrevia TEXT(100) COLLATE ES,
  -- tienta, scores and inbreeding
  Tentado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  PuntuaTemp TEXT(50) COLLATE ES,
  puntuaesquema TEXT(50) COLLATE ES,
  Consanguinidad TEXT(10) COLLATE ES,
  -- herd-book documents
  "FechaGL-2" DATE,
  "FechaGL-3" DATE,
  "FechaGL-4" DATE,
  "FechaGL-5" DATE,
  nomostrarGL2 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL2A BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL3 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  nomostrarGL4 BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  -- selections, treatments and register
  sel BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  selgen BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  MarcaDes BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  DosisDes TEXT(50) COLLATE ES,
  Reproductor BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  aborto BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  -- camada book
  numLinea INTEGER,
  pagcorvino INTEGER,
  lineacorvino INTEGER,
  FechaCorvino DATE,
  -- genealogy exchange
  idgenealogia INTEGER,
  padre_genealogia TEXT(30) COLLATE ES,
  madre_genealogia TEXT(30) COLLATE ES,
  -- carried columns (copied with whole records)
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
-- With the sigla, the herd's siglas are read from the index alone.
CREATE INDEX ix_fichas_ganaderia ON T_FICHAS (A_Ganaderias, FechaBaja, Sigla);
CREATE INDEX ix_fichas_padre ON T_FICHAS (A_Padre);
CREATE INDEX ix_fichas_madre ON T_FICHAS (A_Madre, FechaNacimiento);
CREATE INDEX ix_fichas_explotacion ON T_FICHAS (A_Explotaciones);
CREATE INDEX ix_fichas_destino ON T_FICHAS (A_Destinos);
CREATE INDEX ix_fichas_codigo ON T_FICHAS (Sigla, Sexo, Numero, FechaNacimiento);
-- The genealogical code as lists filter and join on it (cg() is registered on every connection).
CREATE INDEX ix_fichas_cg ON T_FICHAS (cg(Sigla, FechaNacimiento, Sexo, Numero) COLLATE ES);
CREATE INDEX ix_fichas_nacimiento ON T_FICHAS (FechaNacimiento);
CREATE INDEX ix_fichas_identificacion ON T_FICHAS (NumeroIdentificacion);
CREATE INDEX ix_fichas_nombre ON T_FICHAS (Nombre);
CREATE INDEX ix_fichas_causabaja ON T_FICHAS (A_CausaBaja);
CREATE INDEX ix_fichas_raza ON T_FICHAS (a_razas);
CREATE INDEX ix_fichas_bajas ON T_FICHAS (A_Bajas);
CREATE INDEX ix_fichas_genealogia ON T_FICHAS (idgenealogia);
-- Scratch marks are true on few rows at a time: "where sel = 1" reads the index.
CREATE INDEX ix_fichas_sel ON T_FICHAS (sel);
CREATE INDEX ix_fichas_selgen ON T_FICHAS (selgen);
CREATE INDEX ix_fichas_marcades ON T_FICHAS (MarcaDes);

-- The reserved pseudo-animal of a planned mating: its parents are set to the
-- pair being tested. It has no herd, so no list shows it, and real animals
-- start after it.
INSERT INTO T_FICHAS (A_Fichas, A_Padre, A_Madre) VALUES (1, -1, -1);

-- The exit record of an animal: at most one row per animal.
CREATE TABLE T_BAJAS (
  A_Bajas INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaBaja DATE,
  CausaBaja TEXT(50) COLLATE ES,
  CodCausaBaja TEXT(1) COLLATE ES,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_bajas_ficha ON T_BAJAS (A_Fichas);
CREATE INDEX ix_bajas_ganaderia ON T_BAJAS (A_Ganaderias);

-- Characteristics: the catalogue (apartados, subapartados, tipos), the
-- characteristics each animal holds and their history.
CREATE TABLE T_APARTADOS (
  A_Apartados INTEGER PRIMARY KEY AUTOINCREMENT,
  Descripcion TEXT(50) COLLATE ES,
  Orden TEXT(2) COLLATE ES,
  Hereda TEXT(1) COLLATE ES,
  Mostrar BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  NoImprimir BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  codApartados TEXT(10) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  DatosCambio BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_apartados_orden ON T_APARTADOS (Orden);
CREATE INDEX ix_apartados_descripcion ON T_APARTADOS (Descripcion);

CREATE TABLE T_SUBAPARTADOS (
  A_SubAPartados INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Apartados INTEGER,
  CodCalificacion TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  DescripcionHembra TEXT(20) COLLATE ES,
  Orden INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  DatosCambio BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_subapartados_apartado ON T_SUBAPARTADOS (A_Apartados, CodCalificacion);

-- A tipo hangs from its apartado, not from a subapartado.
CREATE TABLE T_TIPOS_CARACTERISTICAS (
  A_Tipos_Caracteristicas INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Apartados INTEGER,
  CodCaracteristica TEXT(3) COLLATE ES,
  Descripcion TEXT(20) COLLATE ES,
  DescripcionH TEXT(20) COLLATE ES,
  Orden INTEGER,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  DatosCambio BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE INDEX ix_tipos_caracteristicas_apartado ON T_TIPOS_CARACTERISTICAS (A_Apartados, CodCaracteristica);

-- One characteristic, subapartado or both held by one animal; rows may be
-- written under a provisional animal id before the animal is saved.
CREATE TABLE T_CARACTERISTICAS (
  A_Caracteristricas INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Apartados INTEGER,
  A_SubApartados INTEGER,
  A_Tipos_Caracteristicas INTEGER,
  a_GANADERIAS INTEGER,
  CodCaracteristica TEXT(3) COLLATE ES,
  Codigo TEXT(50) COLLATE ES,
  codigoMadre TEXT(50) COLLATE ES,
  Datos BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
-- Walked alone, in order, it tells whether any characteristic is held twice.
CREATE INDEX ix_caracteristicas_ficha ON T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas);
CREATE INDEX ix_caracteristicas_apartado ON T_CARACTERISTICAS (A_Apartados, A_SubApartados, A_Tipos_Caracteristicas);
CREATE INDEX ix_caracteristicas_tipo ON T_CARACTERISTICAS (A_Tipos_Caracteristicas);
CREATE INDEX ix_caracteristicas_ganaderia ON T_CARACTERISTICAS (a_GANADERIAS);
-- Any row written, and any animal or herd added that already has rows, may
-- make a characteristic held twice: the entry into a herd then looks for
-- repetitions, and otherwise does not. The rows of a new animal or herd are
-- only looked up while the mark is off (bulk loads run with it on).
CREATE TRIGGER tr_caracteristicas_alta AFTER INSERT ON T_CARACTERISTICAS BEGIN
  UPDATE t_sistema SET revisarCaracteristicas = 1 WHERE revisarCaracteristicas <> 1; END;
CREATE TRIGGER tr_caracteristicas_cambio AFTER UPDATE OF A_Fichas, A_Apartados, A_SubApartados,
  A_Tipos_Caracteristicas, a_GANADERIAS, CodCaracteristica, Codigo, codigoMadre, Datos ON T_CARACTERISTICAS BEGIN
  UPDATE t_sistema SET revisarCaracteristicas = 1 WHERE revisarCaracteristicas <> 1; END;
CREATE TRIGGER tr_caracteristicas_ficha AFTER INSERT ON T_FICHAS
  WHEN (SELECT revisarCaracteristicas FROM t_sistema LIMIT 1) = 0
  AND EXISTS (SELECT 1 FROM T_CARACTERISTICAS WHERE A_Fichas = NEW.A_Fichas) BEGIN
  UPDATE t_sistema SET revisarCaracteristicas = 1 WHERE revisarCaracteristicas <> 1; END;
CREATE TRIGGER tr_caracteristicas_ganaderia AFTER INSERT ON T_GANADERIAS
  WHEN (SELECT revisarCaracteristicas FROM t_sistema LIMIT 1) = 0
  AND EXISTS (SELECT 1 FROM T_CARACTERISTICAS WHERE a_GANADERIAS = NEW.A_Ganaderias) BEGIN
  UPDATE t_sistema SET revisarCaracteristicas = 1 WHERE revisarCaracteristicas <> 1; END;

-- The animals the characteristics filter chose, one row an animal: the windows
-- that filter by characteristics read them. Scratch rows; an animal deleted
-- since is simply not found.
CREATE TABLE T_FILTRO_CARACTERISTICAS (A_Fichas INTEGER PRIMARY KEY);

-- History of the characteristics given to and removed from an animal, by text.
CREATE TABLE T_HISTORICO (
  a_historico INTEGER PRIMARY KEY AUTOINCREMENT,
  a_fichas INTEGER,
  Fecha DATE,
  Apartado TEXT(50) COLLATE ES,
  subApartado TEXT(50) COLLATE ES,
  Caracteristica TEXT(50) COLLATE ES,
  Estado TEXT(4) COLLATE ES
);
CREATE INDEX ix_historico_ficha ON T_HISTORICO (a_fichas, Fecha);
