-- The genealogy exchange template.
CREATE TABLE t_sistema (VERSION TEXT(10) COLLATE ES);
INSERT INTO t_sistema (VERSION) VALUES ('4.19');
