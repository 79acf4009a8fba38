/*
 * Inserts the rows that bullfight tests start from and reads animals back from the database. The
 * helpers chain by key: what plaza returns goes into lidia, and the keys from lidia and animal go
 * into toro. The defaults take g::idGanaderia as it stands at the call, so a test sets the current
 * herd first.
 */
#pragma once
// Fixtures of the bullfight tests: bullrings, bullfights, bulls and
// animals with their exits.

#include "bullfights/Lidias.h"
#include "core/FichasPrueba.h"
#include "lookup/Apoyo.h"
#include "support/Ventanas.h"

namespace prueba {

class Lidias : public Lookup {
 protected:
  void SetUp() override { forms::cierraModalesSinAccion(true); }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    cierraVentanas();
  }

  qint64 plaza(const QString& nombre) { return inserta("T_PLAZAS", {{"Nombre", nombre}}); }
  // A ganaderia of -1 means the current herd, and an invalid idPlaza is stored as NULL, a
  // bullfight with no bullring.
  qint64 lidia(const QDate& fecha, QVariant idPlaza = {}, qint32 ganaderia = -1) {
    return inserta("T_LIDIAS", {{"FechaLidia", fecha},
                                {"FechaContrato", fecha},
                                {"A_Plazas", idPlaza.isValid() ? idPlaza : db::nulo()},
                                {"A_Ganaderias", ganaderia == -1 ? g::idGanaderia : ganaderia}});
  }
  // With encierro true, idLidia is the key of an encierro: both kinds share the A_Lidias column
  // and the flag tells them apart.
  qint64 toro(qint64 idLidia, qint32 ficha, QVariant precio = {}, bool encierro = false) {
    return inserta("T_TOROS_LIDIA", {{"A_Lidias", idLidia},
                                     {"A_Fichas", ficha},
                                     {"A_Ganaderias", g::idGanaderia},
                                     {"PrecioEuros", precio.isValid() ? precio : db::nulo()},
                                     {"Encierro", encierro}});
  }
  qint32 animal(const QString& numero, const QString& sexo = QStringLiteral("M")) {
    Ficha f;
    f.numero = numero;
    f.sexo = sexo;
    f.ganaderia = g::idGanaderia;
    f.nacimiento = QDate(2019, 3, 1);
    f.nombre = QStringLiteral("TORO ") + numero;
    return anadeFicha(bd(), f);
  }
  // The animal's exit as the bull form writes it (cause 10), or another.
  void salida(qint32 ficha, const QDate& fecha, int causa = 10, const QString& letra = QStringLiteral("L")) {
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 1, A_CausaBaja = ?, CausaBaja = ?, "
                                "FechaBaja = ? WHERE A_Fichas = ?"),
                 {causa, letra, db::fechaIso(fecha), ficha});
  }
  QVariant campoFicha(qint32 ficha, const char* campo) {
    // A column name cannot be bound as a parameter, so it goes in as text; an expression such as
    // date(FechaBaja) works too.
    return valor(QStringLiteral("SELECT %1 FROM T_FICHAS WHERE A_Fichas = ?").arg(QLatin1String(campo)), {ficha});
  }
  QStringList textos() { return guion->textosMostrados(); }
};

}  // namespace prueba
