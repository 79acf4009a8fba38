-- Movements: sales, purchases, culls and the food-chain document of slaughter.
CREATE TABLE T_GRUPOS_VENTA (
  A_GRUPOS_VENTA INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaVenta DATE,
  A_Ganaderias INTEGER,
  Sigla TEXT(3) COLLATE ES,
  INTERMEDIARIO TEXT(200) COLLATE ES,
  COMISION REAL,
  A_FORMAS_PAGO INTEGER,
  destinatarioparticular TEXT(200) COLLATE ES,
  Observaciones TEXT COLLATE ES
);
CREATE INDEX ix_grupos_venta_ganaderia ON T_GRUPOS_VENTA (A_Ganaderias);

CREATE TABLE T_EJEMPLARES_GRUPO_VENTA (
  A_Ejemplares_Grupo INTEGER PRIMARY KEY AUTOINCREMENT,
  A_GRUPOS_VENTA INTEGER,
  A_FICHAS INTEGER,
  FECHAVENTA DATE,
  A_GANADERIAS INTEGER,
  SIGLA TEXT(3) COLLATE ES,
  PRECIOEUROS REAL
);
CREATE INDEX ix_ejemplares_grupo_venta_grupo ON T_EJEMPLARES_GRUPO_VENTA (A_GRUPOS_VENTA);
CREATE INDEX ix_ejemplares_grupo_venta_ficha ON T_EJEMPLARES_GRUPO_VENTA (A_FICHAS);
CREATE INDEX ix_ejemplares_grupo_venta_ganaderia ON T_EJEMPLARES_GRUPO_VENTA (A_GANADERIAS);

-- A_Ganaderias is the buying herd; Sigla the seller's.
CREATE TABLE T_GRUPOS_COMPRA (
  A_Grupos_Compra INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaCompra DATE,
  Sigla TEXT(3) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  A_Ganaderias INTEGER,
  vendedor TEXT(10) COLLATE ES
);
CREATE INDEX ix_grupos_compra_ganaderia ON T_GRUPOS_COMPRA (A_Ganaderias);

CREATE TABLE T_EJEMPLARES_GRUPO_COMPRA (
  A_Ejemplares_Grupo INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Grupos_Compra INTEGER,
  A_Fichas INTEGER,
  PrecioPesetas REAL,
  PrecioEuros REAL
);
CREATE INDEX ix_ejemplares_grupo_compra_grupo ON T_EJEMPLARES_GRUPO_COMPRA (A_Grupos_Compra);
CREATE INDEX ix_ejemplares_grupo_compra_ficha ON T_EJEMPLARES_GRUPO_COMPRA (A_Fichas);

CREATE TABLE T_EJEMPLARES_GRUPO (
  A_Ejemplares_Grupo INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER
);
CREATE INDEX ix_ejemplares_grupo_ficha ON T_EJEMPLARES_GRUPO (A_Fichas);

CREATE TABLE T_DESECHOS (
  A_Desechos INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Ganaderias INTEGER
);
CREATE INDEX ix_desechos_ficha ON T_DESECHOS (A_Fichas);
CREATE INDEX ix_desechos_ganaderia ON T_DESECHOS (A_Ganaderias);

-- Work table of the food-chain document: animals offered and marked.
CREATE TABLE T_InformeSacrificios (
  A_Fichas INTEGER,
  marca BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  NIdentificacion TEXT(14) COLLATE ES,
  fnacimiento DATE
);
CREATE INDEX ix_informesacrificios_ficha ON T_InformeSacrificios (A_Fichas);
