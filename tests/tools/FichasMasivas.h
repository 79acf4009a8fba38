#pragma once
// The fixture of the bulk-assignment tests: a fresh database with scripted
// dialogs, animals added by name, and the windows opened by name.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>

#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Progreso.h"

namespace prueba {

struct FichasMasivas : ::testing::Test {
  Carpeta carpeta;
  GuionDialogos guion;
  QMap<QString, qint64> ids;  // the animals by name

  qint64 animal(const QString& nombre, qint32 ganaderia, const QVariant& numero, const QVariant& nacimiento,
                const QString& sexo, const QVariant& baja = {}, const QVariant& destino = {}) {
    const qint64 id = carpeta.bd().insert(
        "T_FICHAS", {{"Nombre", nombre}, {"A_Ganaderias", ganaderia}, {"Numero", numero},
                     {"FechaNacimiento", nacimiento}, {"Sexo", sexo}, {"FechaBaja", baja}, {"A_Destinos", destino}});
    ids[nombre] = id;
    return id;
  }
  void TearDown() override {
    ui::alAvanzarProgreso({});
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    cierraVentanas();
  }
  // The names of the animals that meet `condicion`, in key order.
  QStringList con(const QString& condicion) {
    QStringList r;
    const auto s = carpeta.bd().snapshot("SELECT Nombre FROM T_FICHAS WHERE " + condicion + " ORDER BY A_Fichas");
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  template <class T>
  T* ventana(const char* nombre) {
    auto* v = qobject_cast<T*>(forms::crea(nombre));
    v->show();
    QCoreApplication::processEvents();
    return v;
  }
  static void tilda(QWidget* v, const char* casilla) { control<QCheckBox>(v, casilla)->click(); }
  static void escribe(QWidget* v, const char* caja, const QString& t) { control<QLineEdit>(v, caja)->setText(t); }
};

}  // namespace prueba
