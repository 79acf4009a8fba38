/*
 * Prepares the state the sheet tests share and undoes it afterwards. SetUp registers the windows,
 * inserts a herd, makes it the current one and empties nine catalogue tables, so a test sees just
 * the catalogue rows it adds. animal and fila write to that same database, and datos condenses it
 * into one string for comparing. TearDown closes what is still open and resets the current sheet
 * and the printer file, which live outside the fixture.
 */
#pragma once
// The fixture of the animal sheet tests: a folder with a current herd
// "ABC", empty catalogues and a way to add animals.

#include <gtest/gtest.h>

#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "animals/FichaActual.h"
#include "reports/Ventanas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace prueba {

class Hojas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Taken from carpeta, so carpeta must stay declared above it: members are initialised in
  // declaration order.
  db::Database& bd = carpeta.bd();
  qint32 herd = 0;

  void SetUp() override {
    reports::RegistraVentanas();
    forms::olvidaModales();
    herd = anadeGanaderia(bd, "ABC", "Ganadería de prueba");
    g::idGanaderia = herd;
    for (const char* t : {"T_APARTADOS", "T_SUBAPARTADOS", "T_TIPOS_CARACTERISTICAS", "T_CATEGORIAS_TIENTA",
                          "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CATEGORIAS_LIDIA",
                          "T_SUBCATEGORIAS_LIDIA", "T_TIPOS_CALIFICACIONES_LIDIA"})
      bd.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    genealogy::textoConsanguinidad.clear();
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    animals::fijaFichaActual(nullptr);
    informe::fijaImpresoraArchivo({});
    cierraVentanas();
  }

  // An empty date is stored as null, ganaderia 0 means the current herd, and an empty name becomes
  // "N" plus the number, so "7" gives "N7". The returned key can serve as padre or madre of a
  // later animal.
  qint32 animal(const QString& sigla, const QString& numero, const QString& sexo, const QString& nace,
                const QVariant& padre = -1, const QVariant& madre = -1, const QString& nombre = {},
                qint32 ganaderia = 0) {
    return static_cast<qint32>(bd.insert(
        "T_FICHAS", {{"Sigla", sigla},
                     {"Numero", numero},
                     {"Sexo", sexo},
                     {"FechaNacimiento", nace.isEmpty() ? db::nulo() : QVariant(nace)},
                     {"A_Padre", padre},
                     {"A_Madre", madre},
                     {"Nombre", nombre.isEmpty() ? QStringLiteral("N") + numero : nombre},
                     {"A_Ganaderias", ganaderia ? ganaderia : herd},
                     {"PuntuaTemp", QStringLiteral("P") + numero}}));
  }
  void fila(const char* tabla, const QVector<QPair<QString, QVariant>>& v) { bd.insert(tabla, v); }
  // A bar closes each table's part, so equal text in two different tables cannot be confused.
  QString datos() {
    QString r;
    for (const char* t : {"T_APARTADOS", "T_SUBAPARTADOS", "T_TIPOS_CARACTERISTICAS", "T_CATEGORIAS_TIENTA",
                          "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CATEGORIAS_LIDIA",
                          "T_SUBCATEGORIAS_LIDIA", "T_TIPOS_CALIFICACIONES_LIDIA"})
      r += bd.scalar(QStringLiteral("SELECT group_concat(Datos) FROM %1").arg(QString::fromLatin1(t))).toString() + "|";
    return r + bd.scalar("SELECT group_concat(selgen) FROM T_FICHAS").toString();
  }
};


}  // namespace prueba
