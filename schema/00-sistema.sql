-- Configuration of the program: one row.
CREATE TABLE t_sistema (
  VERSION TEXT(10) COLLATE ES,
  fechaactualizacion DATE,
  repararCaracteristicas BOOLEAN DEFAULT 1,
  copiaSeguridadAuto BOOLEAN DEFAULT 1,
  copiaSeguridadAutoModo INTEGER DEFAULT 0,
  copiaSeguridadAutoRuta TEXT(255) COLLATE ES
);
INSERT INTO t_sistema (VERSION) VALUES ('4.19');
