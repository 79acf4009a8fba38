/*
 * Builds a small catalogue and two animals in a fresh database, and turns table rows into short
 * texts that tests can compare as lists. SetUp stores the keys in members, the insert helpers add
 * further rows through the same database, and the readers translate keys back into the members'
 * names. A new catalogue entry therefore needs a member, a line in SetUp and a pair in de, or its
 * bare key appears in the results.
 */
#pragma once
// A small catalogue of characteristics and animals for the tests of this area.

#include <gtest/gtest.h>

#include <QStringList>

#include "core/Globales.h"
#include "support/Entorno.h"

namespace prueba {

class CatalogoPrueba : public ::testing::Test {
 protected:
  // The apartados come first because the tipos and subapartados are stored with their keys. Herd 7
  // is set as the current one, but no row for it is inserted here.
  void SetUp() override {
    g::idGanaderia = propia;
    pelo = apartado("Pelo", "01");
    cuerna = apartado("Encornadura", "02");
    negro = tipo(pelo, "NEG", "Negro", "Negra");
    colorado = tipo(pelo, "COL", "Colorado", "Colorada");
    cardeno = tipo(pelo, "CAR", "Cardeno", "Cardena");
    bragado = sub(pelo, "BRA", "Bragado", "Bragada");
    lucero = sub(pelo, "LUC", "Lucero", "Lucera");
    cornalon = tipo(cuerna, "COR", "Cornalon", "Cornalona");
    toro = anadeFicha("M");
    vaca = anadeFicha("H");
  }
  db::Database& bd() { return carpeta.bd(); }
  // The order is text, so "01" keeps its leading zero.
  qint64 apartado(const QString& d, const QString& orden) {
    return bd().insert("T_APARTADOS", {{"Descripcion", d}, {"Orden", orden}, {"Mostrar", true}});
  }
  // Tipos share order 1 unless a test gives another, which matters to tests of the order proposed
  // for a new one.
  qint64 tipo(qint64 a, const QString& cod, const QString& m, const QString& h, int orden = 1) {
    return bd().insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", a},
                                                   {"CodCaracteristica", cod},
                                                   {"Descripcion", m},
                                                   {"DescripcionH", h},
                                                   {"Orden", orden}});
  }
  qint64 sub(qint64 a, const QString& cod, const QString& m, const QString& h) {
    return bd().insert("T_SUBAPARTADOS", {{"A_Apartados", a},
                                          {"CodCalificacion", cod},
                                          {"Descripcion", m},
                                          {"DescripcionHembra", h},
                                          {"Orden", 0}});
  }
  // A herd of 0 means the fixture's own herd, so 0 itself cannot be stored through this helper.
  qint32 anadeFicha(const QString& sexo, qint32 ganaderia = 0) {
    return static_cast<qint32>(bd().insert(
        "T_FICHAS", {{"Sigla", "ABC"}, {"Sexo", sexo}, {"Numero", "1"}, {"A_Ganaderias", ganaderia ? ganaderia : propia}}));
  }
  // The subapartado and the tipo are variants so that a test can store 0, -1 or an empty string,
  // the different ways a row may say "none". The row's herd is a value of its own and is not taken
  // from the animal; 0 again means the own herd.
  qint64 da(qint32 ficha, qint64 a, const QVariant& s, const QVariant& t, qint32 gan = 0) {
    return bd().insert("T_CARACTERISTICAS", {{"A_Fichas", ficha},
                                             {"A_Apartados", a},
                                             {"A_SubApartados", s},
                                             {"A_Tipos_Caracteristicas", t},
                                             {"a_GANADERIAS", gan ? gan : propia}});
  }
  // History holds names and not keys, so entries can be written for things the catalogue does not
  // contain.
  qint64 historia(qint32 ficha, const QString& fecha, const QString& ap, const QString& sub, const QString& car,
                  const QString& estado) {
    return bd().insert("T_HISTORICO", {{"a_fichas", ficha},
                                       {"Fecha", fecha},
                                       {"Apartado", ap},
                                       {"subApartado", sub},
                                       {"Caracteristica", car},
                                       {"Estado", estado}});
  }
  // "apartado/sub/tipo/herd" of each row of the animal, in key order; the
  // catalogue keys by name.
  QStringList de(qint32 ficha) {
    const db::Snapshot rs = bd().snapshot(
        "SELECT A_Apartados, A_SubApartados, A_Tipos_Caracteristicas, a_GANADERIAS FROM T_CARACTERISTICAS "
        "WHERE A_Fichas = ? ORDER BY A_Caracteristricas",
        {ficha});
    QStringList r;
    // The first arg call fills three places in one pass and the second puts the herd in the one
    // left. A row with pelo, no subapartado (0) and negro in herd 7 reads "pelo/0/negro/7".
    for (const auto& f : rs.filas())
      r << QStringLiteral("%1/%2/%3/%4")
               .arg(nombre(f[0], {{pelo, "pelo"}, {cuerna, "cuerna"}}),
                    nombre(f[1], {{bragado, "bragado"}, {lucero, "lucero"}}),
                    nombre(f[2], {{negro, "negro"}, {colorado, "colorado"}, {cardeno, "cardeno"}, {cornalon, "cornalon"}}))
               .arg(f[3].toInt());
    return r;
  }
  // "Fecha|Apartado|sub|car|Estado" of the animal's history, oldest first.
  QStringList historial(qint32 ficha) {
    const db::Snapshot rs = bd().snapshot(
        "SELECT Fecha, Apartado, subApartado, Caracteristica, Estado FROM T_HISTORICO WHERE a_fichas = ? "
        "ORDER BY a_historico",
        {ficha});
    QStringList r;
    // A null field becomes an empty string, so a missing subapartado shows as two bars in a row,
    // as in "Pelo||Negro".
    for (const auto& f : rs.filas())
      r << QStringList{f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(), f[4].toString()}.join('|');
    return r;
  }
  // Null and the empty string are told apart before the conversion, since toLongLong would turn
  // both into 0. A key without a name, such as 0 or -1, is returned as its own digits.
  static QString nombre(const QVariant& k, const QHash<qint64, QString>& n) {
    if (k.isNull()) return QStringLiteral("null");
    if (k.toString().isEmpty()) return QStringLiteral("vacio");
    return n.value(k.toLongLong(), k.toString());
  }
  QStringList marcados(const QString& tabla) {
    // A null Datos does not satisfy the condition and counts as unmarked. Sorting is by
    // description, so Colorado comes before Negro whatever their keys are.
    const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT Descripcion FROM %1 WHERE Datos <> 0 ORDER BY 1").arg(tabla));
    QStringList r;
    for (const auto& f : rs.filas()) r << f[0].toString();
    return r;
  }
  // The animals the characteristics filter chose.
  QStringList seleccionados() {
    // Sorted by the stored key, then turned into text, so expected lists must follow the order of
    // the keys.
    const db::Snapshot rs = bd().snapshot("SELECT A_Fichas FROM T_FILTRO_CARACTERISTICAS ORDER BY 1");
    QStringList r;
    for (const auto& f : rs.filas()) r << f[0].toString();
    return r;
  }

  prueba::Carpeta carpeta;
  qint32 propia = 7;
  // These hold 0 until SetUp has inserted the rows, so they must not be used in the initialisers
  // of a derived fixture.
  qint64 pelo = 0, cuerna = 0, negro = 0, colorado = 0, cardeno = 0, bragado = 0, lucero = 0, cornalon = 0;
  qint32 toro = 0, vaca = 0;
};

}  // namespace prueba
