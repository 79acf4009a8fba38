-- The installed database. Conventions of every file in this folder:
--   keys            INTEGER PRIMARY KEY AUTOINCREMENT (a deleted key is never given again)
--   whole numbers   INTEGER;  decimals REAL;  dates DATE (ISO text 'yyyy-MM-dd')
--   yes/no          BOOLEAN, stored 0/1, never Null (a Null written becomes the default)
--   text            TEXT(n) COLLATE ES (the size is the width the windows allow; long text has none)
-- No FOREIGN KEY clauses: many columns hold -1, 0 or -7 for "none" and some rows are
-- written under provisional ids; the code keeps the links. Link columns are indexed.

-- Configuration of the program: one row.
CREATE TABLE t_sistema (
  VERSION TEXT(10) COLLATE ES,
  fechaactualizacion DATE,
  repararCaracteristicas BOOLEAN DEFAULT 1,
  copiaSeguridadAuto BOOLEAN DEFAULT 1,
  copiaSeguridadAutoModo INTEGER DEFAULT 0,
  copiaSeguridadAutoRuta TEXT(255) COLLATE ES,
  -- Kept by triggers: 1 when a characteristic may be held twice since a
  -- look found none (see T_CARACTERISTICAS).
  revisarCaracteristicas INTEGER NOT NULL DEFAULT 1
);
INSERT INTO t_sistema (VERSION) VALUES ('4.19');
