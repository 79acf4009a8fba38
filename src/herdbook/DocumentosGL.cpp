#include "herdbook/DocumentosGL.h"

#include "core/Globales.h"

namespace herdbook {

namespace {

QString q(const char* nombre) { return db::cita(QString::fromLatin1(nombre)); }

// Rows of the work table that are marked (every row when it has no mark
// column).
QString condicionMarcada(const Perfil& p) {
  return p.columnaMarca ? q(p.columnaMarca) + QStringLiteral(" <> 0") : QStringLiteral("1");
}

QString conAnimal(const Perfil& p) { return QStringLiteral("ifnull(%1, 0) <> 0").arg(q(p.columnaFicha)); }

// The animals the document lists.
QString listados(const Perfil& p) {
  return QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4")
      .arg(q(p.columnaFicha), q(p.tabla), condicionMarcada(p), conAnimal(p));
}

bool marcaEnFila(const Perfil& p) { return p.marca == Marca::SelYFila; }

}  // namespace

int RellenaGL2(int anio, int mes) {
  const QDate desde(anio, mes, 1);
  if (!desde.isValid()) return 0;
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_GL2"));
    n = bd.execute(
        "INSERT INTO T_GL2 (A_Fichas, Marca) SELECT f.A_Fichas, 0 FROM T_FICHAS f "
        "WHERE f.A_Ganaderias = ? AND f.FechaNacimiento >= ? AND f.FechaNacimiento < ? "
        "AND f.\"FechaGL-2\" IS NULL AND ifnull(f.Sexo, '') <> '' AND f.Sexo <> 'A' AND f.nomostrarGL2 = 0 "
        "AND NOT EXISTS (SELECT 1 FROM T_EJEMPLARES_GL2 e WHERE e.a_fichas = f.A_Fichas) ORDER BY f.A_Fichas",
        {g::idGanaderia, db::fechaIso(desde), db::fechaIso(desde.addMonths(1))});
  });
  return n;
}

void PreparaSeleccion(const Perfil& p) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM ") + q(p.tabla));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1"));
  });
}

db::Snapshot CandidatosSel(const Perfil& p, const QString& orden) {
  QString sql = QStringLiteral(
      "SELECT f.A_Fichas, f.Tentado, f.Sigla, f.Sexo, f.sel, f.FechaNacimiento, formato(f.Numero, '000') AS numero, "
      "f.FechaBaja, f.Nombre, guarismo(f.FechaNacimiento) AS GUARISMO, f.A_Ganaderias FROM T_FICHAS f "
      "WHERE f.A_Ganaderias = ? AND f.FechaBaja IS NULL");
  if (p.fechaDocumento) sql += QStringLiteral(" AND f.%1 IS NULL").arg(q(p.fechaDocumento));
  if (p.ocultar) sql += QStringLiteral(" AND f.%1 = 0").arg(q(p.ocultar));
  if (p.hechos)
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 e WHERE e.a_fichas = f.A_Fichas)").arg(q(p.hechos));
  if (p.documento == Documento::GL3) sql += QStringLiteral(" AND ifnull(f.Numero, '') <> ''");
  sql += orden.isEmpty() ? QStringLiteral(" ORDER BY f.A_Fichas") : QStringLiteral(" ORDER BY ") + orden;
  return core::bd().snapshot(sql, {g::idGanaderia});
}

int CuentaMarcados(const Perfil& p) {
  if (marcaEnFila(p))
    return core::bd().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), conAnimal(p))).toInt();
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), condicionMarcada(p)))
      .toInt();
}

ResultadoMarca CambiaMarca(const Perfil& p, qint64 ficha) {
  db::Database& bd = core::bd();
  ResultadoMarca r;
  bd.transaccion([&] {
    const int cuenta = CuentaMarcados(p);
    bool marcada = false;
    if (marcaEnFila(p)) {
      marcada = bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(q(p.tabla), q(p.columnaFicha)),
                          {ficha})
                    .toInt() > 0;
    } else {
      marcada = bd.scalar(QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 = ?")
                              .arg(q(p.columnaMarca), q(p.tabla), q(p.columnaFicha)),
                          {ficha})
                    .toInt() != 0;
    }
    if (!marcada && p.cuando == Limite::AlMarcar && p.limite > 0 && cuenta >= p.limite) {
      r.limite = true;
      r.cuenta = cuenta;
      return;
    }
    if (marcaEnFila(p)) {
      if (marcada)
        bd.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(p.tabla), q(p.columnaFicha)), {ficha});
      else
        bd.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(q(p.tabla), q(p.columnaFicha)), {ficha});
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas = ?"), {marcada ? 0 : 1, ficha});
    } else {
      bd.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q(p.tabla), q(p.columnaMarca), q(p.columnaFicha)),
                 {marcada ? 0 : 1, ficha});
    }
    r.cambiada = true;
    r.cuenta = cuenta + (marcada ? -1 : 1);
  });
  return r;
}

ResultadoMarca MarcaTodos(const Perfil& p) {
  db::Database& bd = core::bd();
  ResultadoMarca r;
  bd.transaccion([&] {
    const int n = bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(q(p.tabla), conAnimal(p))).toInt();
    if (p.limite > 0 && n > p.limite) {
      bd.execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 <> 0").arg(q(p.tabla), q(p.columnaMarca)));
      r.limite = true;
      r.cuenta = 0;
      return;
    }
    bd.execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3").arg(q(p.tabla), q(p.columnaMarca), conAnimal(p)));
    r.cambiada = true;
    r.cuenta = CuentaMarcados(p);
  });
  return r;
}

void DesmarcaTodos(const Perfil& p) {
  core::bd().execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3").arg(q(p.tabla), q(p.columnaMarca), conAnimal(p)));
}

int OcultaMarcados(const Perfil& p) {
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    n = bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = 1 WHERE A_Fichas IN (%2)").arg(q(p.ocultar), listados(p)));
    if (marcaEnFila(p)) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE A_Fichas IN (%1)").arg(listados(p)));
      bd.execute(QStringLiteral("DELETE FROM %1").arg(q(p.tabla)));
    } else {
      bd.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3").arg(q(p.tabla), condicionMarcada(p), conAnimal(p)));
    }
  });
  return n;
}

bool RecortaMarcas(const Perfil& p) {
  if (p.limite <= 0 || CuentaMarcados(p) <= p.limite) return false;
  core::bd().execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE rowid IN (SELECT rowid FROM %1 WHERE %2 <> 0 "
                                    "ORDER BY rowid LIMIT -1 OFFSET ?)")
                         .arg(q(p.tabla), q(p.columnaMarca)),
                     {p.limite});
  return true;
}

namespace {

const char* kPadresGL2 =
    "LEFT JOIN T_FICHAS f ON f.A_Fichas = w.A_Fichas LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
    "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre ";
const char* kColumnasGL2 =
    "w.Marca, f.Nombre, f.Resena, f.NumeroIdentificacion, f.Sexo, w.A_Fichas, f.Sigla, "
    "guarismo(f.FechaNacimiento) AS GUARISMO, m.Sigla AS SiglaM, guarismo(m.FechaNacimiento) AS GUARISMOM, "
    "m.Numero AS NumeroM, m.Nombre AS NombreM, p.Sigla AS SiglaP, guarismo(p.FechaNacimiento) AS GUARISMOP, "
    "p.Numero AS NumeroP, f.FechaNacimiento, f.Numero ";

}  // namespace

db::Snapshot ListaGL2() {
  return core::bd().snapshot(QStringLiteral("SELECT ") + kColumnasGL2 +
                             ", amp(m.Sigla, guarismo(m.FechaNacimiento), m.Sexo, m.Numero, ' ', m.Nombre) "
                             "AS DatosMadre FROM T_GL2 w " +
                             kPadresGL2 + "ORDER BY ifnull(f.NumeroIdentificacion, ''), w.rowid");
}

db::Snapshot LineasGL2() {
  return core::bd().snapshot(QStringLiteral("SELECT ") + kColumnasGL2 + "FROM T_GL2 w " + kPadresGL2 +
                             "WHERE w.Marca <> 0 ORDER BY CASE WHEN ifnull(f.Sexo, '') <> '' THEN 0 ELSE 1 END, "
                             "ifnull(f.NumeroIdentificacion, ''), w.rowid");
}

db::Snapshot LineasGL3() {
  return core::bd().snapshot(QStringLiteral(
      "SELECT w.a_RegistroDefinitivo, w.a_fichas, f.Sigla AS sigla, f.FechaNacimiento, f.Sexo, "
      "formato(f.Numero, '000') AS numero, f.Nombre, guarismo(f.FechaNacimiento, 2) AS GUARISMO "
      "FROM T_GL3 w LEFT JOIN T_FICHAS f ON f.A_Fichas = w.a_fichas ORDER BY w.a_RegistroDefinitivo"));
}

int CuentaAnimalesDocumento(const Perfil& p) {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(listados(p))).toInt();
}

qint64 GuardaGL2(const DatosDocumento& d) {
  db::Database& bd = core::bd();
  qint64 id = 0;
  bd.transaccion([&] {
    id = bd.insert(QStringLiteral("T_GL2_REALIZADOS"), {{"fechaGL2", db::fechaIso(d.FechaExpedicion)},
                                                        {"Finca", d.NombreFinca},
                                                        {"Mes", d.mes},
                                                        {"agno", d.ano},
                                                        {"MunicipioFinca", d.MunicipioFinca},
                                                        {"ProvinciaFinca", d.ProvinciaFinca},
                                                        {"a_ganaderia", g::idGanaderia},
                                                        {"sitio", d.Sitio}});
    bd.execute(QStringLiteral("INSERT INTO T_EJEMPLARES_GL2 (id_gl2_realizado, a_fichas) "
                              "SELECT ?, A_Fichas FROM T_GL2 WHERE Marca <> 0 ORDER BY rowid"),
               {id});
  });
  return id;
}

qint64 GuardaGL3(const DatosDocumento& d) {
  db::Database& bd = core::bd();
  qint64 id = 0;
  bd.transaccion([&] {
    id = bd.insert(QStringLiteral("T_GL3_REALIZADOS"), {{"FechaGL3", db::fechaIso(d.fecha)},
                                                        {"Ganadero", d.ganadero},
                                                        {"Propietario", d.Propietario},
                                                        {"Ganaderia", d.ganaderia},
                                                        {"Sigla", d.sigla},
                                                        {"Ciudad", d.ciudad},
                                                        {"a_ganaderia", g::idGanaderia}});
    bd.execute(QStringLiteral("INSERT INTO T_EJEMPLARES_GL3 (id_gl3_realizado, a_fichas) "
                              "SELECT ?, a_fichas FROM T_GL3 WHERE ifnull(a_fichas, 0) <> 0 "
                              "ORDER BY a_RegistroDefinitivo"),
               {id});
  });
  return id;
}

void CierraDocumento(const Perfil& p, bool si, const QDate& fecha) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    if (si) {
      const QString lista = listados(p);
      if (p.sello.tablaImpreso)
        bd.execute(QStringLiteral("UPDATE %1 SET impreso = 1 WHERE a_fichas IN (%2)").arg(q(p.sello.tablaImpreso), lista));
      if (p.sello.venta) {
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = ?, FechaBaja = ?, CausaBaja = 'G', A_CausaBaja = "
                                  "(SELECT A_CausaBaja FROM T_CAUSABAJA WHERE codcausabaja = 'G' "
                                  "ORDER BY A_CausaBaja LIMIT 1) WHERE A_Fichas IN (%2)")
                       .arg(q(p.sello.columna), lista),
                   {db::fechaIso(fecha), db::fechaIso(fecha)});
      } else if (p.sello.columna) {
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 = ? WHERE A_Fichas IN (%2)%3")
                       .arg(q(p.sello.columna), lista,
                            p.sello.soloVacia ? QStringLiteral(" AND %1 IS NULL").arg(q(p.sello.columna)) : QString()),
                   {db::fechaIso(fecha)});
      }
    }
    bd.execute(QStringLiteral("DELETE FROM ") + q(p.tabla));
  });
}

}  // namespace herdbook
