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
CREATE INDEX ix_caracteristicas_ficha ON T_CARACTERISTICAS (A_Fichas, A_Apartados);
CREATE INDEX ix_caracteristicas_apartado ON T_CARACTERISTICAS (A_Apartados, A_SubApartados, A_Tipos_Caracteristicas);
CREATE INDEX ix_caracteristicas_tipo ON T_CARACTERISTICAS (A_Tipos_Caracteristicas);
CREATE INDEX ix_caracteristicas_ganaderia ON T_CARACTERISTICAS (a_GANADERIAS);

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
