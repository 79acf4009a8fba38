-- Bullfights, the bulls run in them and encierros.
CREATE TABLE T_LIDIAS (
  A_Lidias INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Ganaderias INTEGER,
  FechaContrato DATE,
  FechaLidia DATE,
  A_Plazas INTEGER,
  A_Localidades INTEGER,
  A_Empresarios INTEGER,
  A_Representantes INTEGER,
  PrecioEuros REAL,
  SenalEuros REAL,
  FormaPagoSenal TEXT(50) COLLATE ES,
  FormaPagoResto TEXT(50) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  Pendiente BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  novillada BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  a_destinos INTEGER,
  PrecioPesetas REAL,
  SenalPesetas REAL,
  CodPlaza TEXT(10) COLLATE ES,
  CodEmpresario TEXT(10) COLLATE ES,
  Nif TEXT(10) COLLATE ES,
  CodRepresentante TEXT(10) COLLATE ES,
  CodProvincia TEXT(10) COLLATE ES,
  CodLocalidad TEXT(10) COLLATE ES
);
CREATE INDEX ix_lidias_ganaderia ON T_LIDIAS (A_Ganaderias, FechaLidia);
CREATE INDEX ix_lidias_plaza ON T_LIDIAS (A_Plazas);
CREATE INDEX ix_lidias_fecha ON T_LIDIAS (FechaLidia);

-- One row per animal and event: A_Lidias is a T_LIDIAS key, or a T_ENCIERROS
-- key when Encierro is set. At most one row per animal with sobrero unset.
CREATE TABLE T_TOROS_LIDIA (
  A_Toros_Lidia INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Lidias INTEGER,
  A_Ganaderias INTEGER,
  A_Toreros INTEGER,
  PrecioEuros REAL,
  PrecioPesetas REAL,
  PesoVivo REAL,
  PesoCanal REAL,
  OrdenSalida TEXT(10) COLLATE ES,
  Indultado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  sobrero BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Encierro BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  a_trofeos_toro INTEGER,
  a_trofeos_torero INTEGER,
  TrofeoToro TEXT(3) COLLATE ES,
  TrofeoMatador TEXT(3) COLLATE ES,
  ObservacionesA TEXT COLLATE ES,
  ObservacionesT TEXT COLLATE ES,
  retienta TEXT COLLATE ES,
  cVideo TEXT(50) COLLATE ES,
  hVideo TEXT(50) COLLATE ES,
  nVideo TEXT(50) COLLATE ES,
  CausaBaja TEXT(1) COLLATE ES,
  Sigla TEXT(3) COLLATE ES,
  Sexo TEXT(1) COLLATE ES
);
CREATE INDEX ix_toros_lidia_lidia ON T_TOROS_LIDIA (A_Lidias, Encierro);
CREATE INDEX ix_toros_lidia_ficha ON T_TOROS_LIDIA (A_Fichas, sobrero);
CREATE INDEX ix_toros_lidia_ganaderia ON T_TOROS_LIDIA (A_Ganaderias);
CREATE INDEX ix_toros_lidia_torero ON T_TOROS_LIDIA (A_Toreros);

-- Encierros: the key is A_Tientas and the date FechaTienta.
CREATE TABLE T_ENCIERROS (
  A_Tientas INTEGER PRIMARY KEY AUTOINCREMENT,
  FechaTienta DATE,
  FechaContrato DATE,
  A_Empresarios INTEGER,
  A_Representantes INTEGER,
  A_Localidades INTEGER,
  PrecioEuros REAL,
  SenalEuros REAL,
  FormaPagoSenal TEXT(50) COLLATE ES,
  FormaPagoResto TEXT(50) COLLATE ES,
  Observaciones TEXT COLLATE ES,
  A_Ganaderias INTEGER,
  A_Plazas INTEGER,
  CodPlaza TEXT(10) COLLATE ES,
  CodEmpresario TEXT(10) COLLATE ES,
  CodRepresentante TEXT(10) COLLATE ES,
  Nif TEXT(10) COLLATE ES,
  Pendiente BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  PrecioPesetas REAL,
  SenalPesetas REAL
);
CREATE INDEX ix_encierros_ganaderia ON T_ENCIERROS (A_Ganaderias, FechaContrato);
CREATE INDEX ix_encierros_fecha ON T_ENCIERROS (FechaTienta);
