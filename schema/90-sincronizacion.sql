-- Tablet synchronisation: the user's credentials at the tablet web service,
-- one row per herd. The password is stored protected.
CREATE TABLE T_CLAVES_IPAD (
  a_ganaderia INTEGER,
  usuario TEXT(50) COLLATE ES,
  pass TEXT(255)
);
CREATE INDEX ix_claves_ipad_ganaderia ON T_CLAVES_IPAD (a_ganaderia);
