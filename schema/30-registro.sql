-- Register book: the entries (altas and bajas) of each farm, the links of an
-- animal to the farms it has been on, and each farm's book configuration.
CREATE TABLE T_REGISTRO (
  A_Registro INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Explotaciones INTEGER,
  FechaAltaBaja DATE,
  AltaBaja TEXT(50) COLLATE ES,
  Causa TEXT(50) COLLATE ES,
  CodigoProcenDest TEXT(50) COLLATE ES,
  NumeroGuia TEXT(50) COLLATE ES,
  Declarado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  Reproductor BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  idMatadero TEXT(50) COLLATE ES,
  nombreExplotacion TEXT(50) COLLATE ES,
  municipioExplotacion TEXT(50) COLLATE ES,
  idprovincia TEXT(50) COLLATE ES,
  numero_madrid INTEGER,
  Hoja INTEGER,
  Numero INTEGER,
  BalanceM INTEGER,
  BalanceH INTEGER,
  OrdenRegistro INTEGER,
  recrotalacion TEXT(50) COLLATE ES,
  a_razas INTEGER,
  Raza TEXT(50) COLLATE ES,
  Sexo TEXT(1) COLLATE ES,
  OrdenPortugal INTEGER,
  OrdenExtremadura INTEGER
);
CREATE INDEX ix_registro_explotacion ON T_REGISTRO (A_Explotaciones, FechaAltaBaja, OrdenRegistro);
CREATE INDEX ix_registro_linea ON T_REGISTRO (A_Explotaciones, numero_madrid);
CREATE INDEX ix_registro_ficha ON T_REGISTRO (A_Fichas, FechaAltaBaja, Causa);
CREATE INDEX ix_registro_fecha ON T_REGISTRO (FechaAltaBaja);

-- Animal on farm, with its running number on that farm. One row per alta.
CREATE TABLE T_FICHAS_EXPLOTACIONES (
  a_ficha INTEGER,
  a_explotacion INTEGER,
  numExtremadura INTEGER
);
CREATE INDEX ix_fichas_explotaciones_ficha ON T_FICHAS_EXPLOTACIONES (a_ficha, a_explotacion);
CREATE INDEX ix_fichas_explotaciones_explotacion ON T_FICHAS_EXPLOTACIONES (a_explotacion, numExtremadura);

-- Book configuration of a farm: last sheets used and opening balances per region.
-- ordenportugal: the last order number of the paper book (Portugal and
-- Extremadura); ordenfichas: the running number of the animals linked to the
-- farm (T_FICHAS_EXPLOTACIONES.numExtremadura).
CREATE TABLE T_REGISTROCONF (
  a_Explotaciones INTEGER,
  HojaInicial INTEGER,
  BalanceInicialM INTEGER,
  BalanceInicialH INTEGER,
  ordenportugal INTEGER,
  ordenextremadura INTEGER,
  ordenfichas INTEGER,
  HojaInicialReproductores INTEGER,
  BIHReprod INTEGER,
  BIMReprod INTEGER,
  HojaInicialNoReproductores INTEGER,
  BIHNoReprod INTEGER,
  BIMNoReprod INTEGER,
  BHojaInicialReprod INTEGER,
  BHojaInicialNoReprod INTEGER,
  HojaInicialMachos INTEGER,
  BalanceInicialMachos INTEGER,
  HIHembrasReprod INTEGER,
  BIHembrasReprod INTEGER,
  HIHembrasNoReprod INTEGER,
  BIHembrasNoReprod INTEGER,
  Raza TEXT(50) COLLATE ES
);
CREATE UNIQUE INDEX ix_registroconf_explotacion ON T_REGISTROCONF (a_Explotaciones);

-- Provisional entries under revision.
CREATE TABLE T_REGISTROTEMP (
  A_REGISTRO INTEGER PRIMARY KEY AUTOINCREMENT,
  A_Fichas INTEGER,
  A_Explotaciones INTEGER,
  Causa TEXT(50) COLLATE ES,
  FechaAltaBaja DATE,
  NumeroGuia TEXT(50) COLLATE ES,
  CodigoProcenDest TEXT(50) COLLATE ES,
  BalanceM INTEGER,
  BalanceH INTEGER,
  Declarado BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0,
  SEXO TEXT(1) COLLATE ES
);
CREATE INDEX ix_registrotemp_explotacion ON T_REGISTROTEMP (A_Explotaciones, FechaAltaBaja);
CREATE INDEX ix_registrotemp_ficha ON T_REGISTROTEMP (A_Fichas);

-- Work table of the balance sheets; the reports bind its columns in this order.
CREATE TABLE T_REGISTROAUX (
  FechaAltaBaja DATE,
  AltaBaja TEXT(50) COLLATE ES,
  Causa TEXT(50) COLLATE ES,
  NumeroGuia TEXT(50) COLLATE ES,
  NMachos INTEGER,
  NHembras INTEGER,
  BalanceM INTEGER,
  BalanceH INTEGER,
  NumeroIdentificacion TEXT(50) COLLATE ES,
  Hoja INTEGER,
  NMachos_negativo INTEGER,
  NHembras_negativo INTEGER
);

-- Work table of the Extremadura census report.
CREATE TABLE T_BALANCEEXTREMADURA (
  fecha DATE,
  censo TEXT(50) COLLATE ES
);
