#include "movements/CadenaAlimentaria.h"

#include "core/Globales.h"

namespace movements {

namespace {
db::Database& bd() { return core::bd(); }
constexpr int kLineasPrimeraHoja = 11;
}  // namespace

void ReconstruyeInformeSacrificios(qint32 codExplotacion) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios"));
    bd().execute(QStringLiteral("INSERT INTO T_InformeSacrificios (A_Fichas, NIdentificacion, fnacimiento) "
                                "SELECT A_Fichas, ifnull(NumeroIdentificacion, ''), FechaNacimiento FROM T_FICHAS "
                                "WHERE informeSacrificio IS NULL AND Numero IS NOT NULL AND ifnull(A_Explotaciones, 0) = ? "
                                "AND A_Ganaderias = ? ORDER BY A_Fichas"),
                 {codExplotacion, g::idGanaderia});
  });
}

db::Snapshot ListaCadena(OrdenCadena orden) {
  QString o;
  switch (orden) {
    case OrdenCadena::Inicial:
      o = QStringLiteral("F.Sexo, F.FechaNacimiento, F.Numero");
      break;
    case OrdenCadena::Crotal:
      o = QStringLiteral("substr(ifnull(F.NumeroIdentificacion, '0'), -4) COLLATE BINARY, F.Nombre");
      break;
    case OrdenCadena::Numero:
      o = QStringLiteral("val(ifnull(F.Numero, '0'))");
      break;
  }
  return bd().snapshot(
      QStringLiteral("SELECT I.rowid AS idFila, I.marca AS Marca, F.Sexo, F.Numero, F.FechaNacimiento AS FNacimiento, "
                     "F.FechaBaja, F.Nombre, F.NumeroIdentificacion, C.Descripcion AS Causa, I.A_Fichas, F.Sigla "
                     "FROM T_InformeSacrificios I LEFT JOIN T_FICHAS F ON I.A_Fichas = F.A_Fichas "
                     "LEFT JOIN T_CAUSABAJA C ON C.A_CausaBaja = F.A_CausaBaja ORDER BY ") +
      o + QStringLiteral(", I.rowid"));
}

bool CambiaMarca(qint64 idFicha) {
  bd().execute(QStringLiteral("UPDATE T_InformeSacrificios SET marca = NOT marca WHERE A_Fichas = ?"), {idFicha});
  return bd().scalar(QStringLiteral("SELECT marca FROM T_InformeSacrificios WHERE A_Fichas = ?"), {idFicha}).toBool();
}

void MarcaTodos(bool marca) {
  bd().execute(QStringLiteral("UPDATE T_InformeSacrificios SET marca = ? WHERE A_Fichas IS NOT NULL"), {marca});
}

int CuentaMarcados() { return bd().scalar(QStringLiteral("SELECT count(*) FROM T_InformeSacrificios WHERE marca")).toInt(); }

bool PreparaImpresion() {
  const int marcados = CuentaMarcados();
  if (marcados == 0) return false;
  bd().transaccion([&] {
    for (int i = marcados; i < kLineasPrimeraHoja; ++i)
      bd().execute(QStringLiteral("INSERT INTO T_InformeSacrificios (marca) VALUES (1)"));
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios WHERE NOT marca"));
  });
  return true;
}

db::Snapshot LineasDocumento(const QDate& hoy) {
  return bd().snapshot(
      QStringLiteral("SELECT F.Numero AS numero, I.NIdentificacion, "
                     "CASE WHEN I.fnacimiento IS NULL THEN NULL "
                     "ELSE CAST((julianday(?) - julianday(I.fnacimiento)) / 365 AS INTEGER) END AS edad, I.A_Fichas "
                     "FROM T_InformeSacrificios I LEFT JOIN T_FICHAS F ON I.A_Fichas = F.A_Fichas "
                     "ORDER BY (F.A_Fichas IS NULL), substr(ifnull(I.NIdentificacion, ''), -4) COLLATE BINARY, "
                     "ifnull(I.A_Fichas, 2147483647), I.rowid"),
      {db::fechaIso(hoy)});
}

int CuentaAnimalesDocumento() {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM T_InformeSacrificios WHERE A_Fichas IS NOT NULL")).toInt();
}

void CierraDocumento(bool estampar, const QDate& fecha) {
  bd().transaccion([&] {
    if (estampar)
      bd().execute(QStringLiteral("UPDATE T_FICHAS SET informeSacrificio = ? WHERE informeSacrificio IS NULL AND "
                                  "A_Fichas IN (SELECT A_Fichas FROM T_InformeSacrificios WHERE A_Fichas IS NOT NULL)"),
                   {db::fechaIso(fecha)});
    bd().execute(QStringLiteral("DELETE FROM T_InformeSacrificios"));
  });
}

}  // namespace movements
