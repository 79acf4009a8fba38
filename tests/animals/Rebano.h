/*
 * Fills a test database with related animals and the catalogue rows their characteristics, scores
 * and grades point to. The constructor inserts in order of dependency, herds and destinos first,
 * then parents before their offspring, then the catalogues and the rows that join them to animals,
 * because a later insert uses keys returned by earlier ones. Those keys stay in the fields and in
 * id, so a test can name a row without querying for it. Construction ends by making herd A the
 * current one in the global state.
 */
#pragma once
// A small family spread over three herds, with characteristics, scores and
// grades, for the tests of the animal card.

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include "core/Globales.h"
#include "support/Entorno.h"

namespace prueba {

struct Rebano {
  qint32 A = 0, B = 0, C = 0;  // own, own, another breeder's
  qint32 d1 = 0, d2 = 0;       // destinos
  qint32 capa = 0, s1 = 0, t1 = 0;
  qint32 pt1 = 0, p8 = 0, p5 = 0;
  qint32 cat = 0, sub = 0;
  // Filled by ficha; a second animal with the same name would replace the first one's key here,
  // though both rows would exist.
  QHash<QString, qint32> id;  // by name

  // An invalid QVariant, an empty sex and an invalid date are stored as null, but -1 is stored as
  // it is. The family uses both forms of a missing parent: SEMENTAL has a null dam and MEDIO has
  // -1.
  qint32 ficha(db::Database& bd, const QString& nombre, qint32 ganaderia, const QString& sexo, const QDate& nacido,
               const QVariant& numero, QVariant padre = {}, QVariant madre = {}, QVariant destino = {},
               const QString& sigla = QStringLiteral("AAA"), const QVariant& identificacion = {}) {
    const qint32 k = static_cast<qint32>(bd.insert(
        QStringLiteral("T_FICHAS"),
        {{"Nombre", nombre},
         {"A_Ganaderias", ganaderia},
         {"Sexo", sexo.isEmpty() ? db::nulo() : QVariant(sexo)},
         {"FechaNacimiento", nacido.isValid() ? QVariant(db::fechaIso(nacido)) : db::nulo()},
         {"Numero", numero.isValid() ? numero : db::nulo()},
         {"A_Padre", padre.isValid() ? padre : db::nulo()},
         {"A_Madre", madre.isValid() ? madre : db::nulo()},
         {"A_Destinos", destino.isValid() ? destino : db::nulo()},
         {"Sigla", sigla},
         {"NumeroIdentificacion", identificacion.isValid() ? identificacion : db::nulo()}}));
    id[nombre] = k;
    return k;
  }

  explicit Rebano(db::Database& bd) {
    A = anadeGanaderia(bd, QStringLiteral("AAA"), QStringLiteral("Ganadería A"));
    B = anadeGanaderia(bd, QStringLiteral("BBB"), QStringLiteral("Ganadería B"));
    // C passes an empty fourth argument where A and B take the default, which is what sets it
    // apart from the two own herds.
    C = anadeGanaderia(bd, QStringLiteral("CCC"), QStringLiteral("Ganadería C"), QString());
    d1 = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "SEMENTAL"}, {"codDestino", "S"}}));
    d2 = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "VIENTRE"}, {"codDestino", "G"}}));
    const qint32 sem = ficha(bd, "SEMENTAL", A, "M", {2015, 3, 1}, "5", {}, {}, d1, "AAA", "ES0100000001234");
    const qint32 vaca = ficha(bd, "VACA", A, "H", {2016, 8, 10}, "12", {}, {}, d2, "AAA", "ES0100000002345");
    // ficha has no parameter for the leaving date, so it is set afterwards. VACA thus remains the
    // dam of HIJA and HIJO while no longer being in the herd.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = '2023-01-01' WHERE A_Fichas = ?"), {vaca});
    const qint32 hija = ficha(bd, "HIJA", A, "H", {2019, 2, 1}, "3", sem, vaca, -1, "AAA", "ES0100000003456");
    ficha(bd, "HIJO", A, "M", {2019, 9, 1}, "7", sem, vaca, {}, "AAA", "1111");
    // MEDIO shares just the sire with HIJA and HIJO, NIETO descends from SEMENTAL through HIJA,
    // and FUERA is a daughter of his kept in herd B.
    ficha(bd, "MEDIO", A, "H", {2020, 1, 1}, "8", sem, -1, d2);
    ficha(bd, "NIETO", A, "M", {2022, 3, 1}, "1", -1, hija, d2);
    ficha(bd, "FUERA", B, "H", {2021, 1, 1}, "2", sem, {}, d2, "BBB", "ES0100000009999");
    // Edge cases: RARO has an unexpected sex and neither birth date nor number, and SINSEXO has a
    // null sex.
    ficha(bd, "RARO", A, "X", {}, {}, {}, {}, d2, "ZZZ");
    ficha(bd, "SINSEXO", A, "", {2018, 1, 1}, "4", {}, {}, d2);
    ficha(bd, "HUERFANA", A, "H", {2018, 5, 5}, "9", -1, -1, d2);
    ficha(bd, "AJENO", C, "M", {2012, 4, 4}, "6", {}, {}, {}, "CCC", "ES0100000007777");

    capa = static_cast<qint32>(bd.insert("T_APARTADOS", {{"Descripcion", "CAPA"}, {"Mostrar", 1}, {"Orden", "1"}}));
    s1 = static_cast<qint32>(bd.insert("T_SUBAPARTADOS", {{"A_Apartados", capa}, {"Descripcion", "CARDENO"}}));
    t1 = static_cast<qint32>(
        bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", capa}, {"Descripcion", "CLARO"}, {"DescripcionH", "CLARA"}}));
    // The animal must already have been added: operator[] of QHash inserts 0 for an unknown name,
    // so a misspelling would give a row for animal 0 and no error.
    auto caracteristica = [&](const QString& animal, QVariant apartado, QVariant sub, QVariant tipo) {
      bd.insert("T_CARACTERISTICAS", {{"A_Fichas", id[animal]},
                                      {"A_Apartados", apartado},
                                      {"A_SubApartados", sub.isValid() ? sub : db::nulo()},
                                      {"A_Tipos_Caracteristicas", tipo.isValid() ? tipo : db::nulo()},
                                      {"a_GANADERIAS", A}});
    };
    caracteristica("SEMENTAL", capa, s1, t1);
    caracteristica("HIJA", capa, {}, t1);
    // Apartado 0 with no subapartado or type gives HIJO a row that leads to no catalogue text.
    caracteristica("HIJO", 0, {}, {});

    pt1 = static_cast<qint32>(bd.insert("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}}));
    p8 = static_cast<qint32>(bd.insert(
        "T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", pt1}, {"Descripcion", "ALTA"}, {"Valor", 8}}));
    p5 = static_cast<qint32>(bd.insert(
        "T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", pt1}, {"Descripcion", "MEDIA"}, {"Valor", 5}}));
    // The score is held twice, as the key of its catalogue row and as text, so the two have to
    // agree: p8 has Valor 8.
    bd.insert("T_NOTAS_LIDIA", {{"A_Fichas", sem}, {"A_Puntuaciones_Lidia", p8}, {"Puntuacion", "8"}});
    bd.insert("T_NOTAS_LIDIA", {{"A_Fichas", id["HIJO"]}, {"A_Puntuaciones_Lidia", p5}, {"Puntuacion", "5"}});

    cat = static_cast<qint32>(
        bd.insert("T_CATEGORIAS_TIENTA", {{"Descripcion", "CABALLO"}, {"CodCategoriasTienta", "1"}}));
    sub = static_cast<qint32>(
        bd.insert("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", cat}, {"Descripcion", "PRIMER PUYAZO"}}));
    bd.insert("T_CALIFICACIONES_TIENTA",
              {{"A_Fichas", vaca}, {"A_Categorias_Tienta", cat}, {"A_Subcategorias_Tienta", sub}});
    // Set last and global, so a test that needs another current herd must assign it after building
    // the Rebano.
    g::idGanaderia = A;
  }
};

}  // namespace prueba
