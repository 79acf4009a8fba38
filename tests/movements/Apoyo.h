#pragma once
// Fixtures of the movement tests: places, farms, animals, and a stand-in
// receiver that records what is written into it, in order.

#include <gtest/gtest.h>

#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/Salidas.h"
#include "platform/ModeloTabla.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace prueba {

inline qint32 anadeLocalidad(db::Database& bd, const QString& localidad, const QVariant& idprovincia) {
  const qint64 p = bd.insert("T_PROVINCIAS", {{"Provincia", "Provincia " + localidad}, {"idprovincia", idprovincia}});
  return static_cast<qint32>(bd.insert("T_LOCALIDADES", {{"Localidad", localidad}, {"A_Provincias", p}}));
}

inline qint32 anadeExplotacion(db::Database& bd, const QString& numero, const QString& nombre, bool propia,
                               const QVariant& localidad = db::nulo(), const QVariant& sigla = "ABC") {
  return static_cast<qint32>(bd.insert("T_EXPLOTACIONES", {{"NumExplotacion", numero},
                                                           {"Nombre", nombre},
                                                           {"Propia", propia},
                                                           {"Sigla", sigla},
                                                           {"A_Localidades", localidad}}));
}

// A window of another area that opens the chooser: its boxes, and the log
// of every property and box written, in order.
class Receptor : public QDialog {
 public:
  QStringList escrito;
  explicit Receptor(const QString& nombre, const QStringList& cajas = {}) {
    setObjectName(nombre);
    for (const QString& c : cajas) {
      auto* e = new QLineEdit(this);
      e->setObjectName(c);
      connect(e, &QLineEdit::textChanged, this, [this, c](const QString& t) { escrito << c + "=" + t; });
    }
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange) {
      const QByteArray p = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
      escrito << QString::fromLatin1(p) + "=" + property(p).toString();
    }
    return QDialog::event(e);
  }
};

// Prices typed into one box of a pair that the purchase and the sales
// editor refuse, with their message.
struct PrecioRehusado {
  const char* caja;
  const char* tecleado;
  const char* mensaje;
};
inline constexpr PrecioRehusado kPreciosRehusados[] = {
    {"txtEuros", "-3", "Revise el precio: no puede ser un número negativo."},
    {"txtPesetas", "-3", "Revise el precio: no puede ser un número negativo."},
    {"txtEuros", "abc", "No puede introducir un precio no numérico"},
    {"txtEuros", "", "No puede introducir un precio no numérico"},
    {"txtPesetas", "", "No puede introducir un precio no numérico"},
};

// An animal added in the sales editor.
inline movements::LineaVenta lineaVentaNueva(const QString& identificacion = {}) {
  movements::LineaVenta l;
  l.sigla = "XYZ";
  l.nacimiento = QDate(2020, 1, 1);
  l.sexo = "H";
  l.nombre = "Nueva";
  l.numero = "5";
  l.identificacion = identificacion;
  return l;
}

// The sale as the editor saves it with that date and the buyer XYZ: each
// line with its euros as stored, or with `euros` typed over every one.
inline movements::EdicionVenta edicionVenta(qint64 grupo, const QDate& fecha, const QString& euros = {}) {
  movements::EdicionVenta e;
  e.idGrupo = grupo;
  e.fecha = fecha;
  e.sigla = "XYZ";
  e.intermediario = "Paco";
  e.comision = "0";
  const db::Snapshot s = movements::EjemplaresVenta(grupo);
  for (const auto& f : s.filas()) {
    movements::LineaVenta l;
    l.idLinea = f[0].toLongLong();
    l.idFicha = f[4].toInt();
    if (euros.isEmpty()) {
      l.eurosGuardados = f[2];
      l.euros = core::TextoDeValor(f[2]);
    } else {
      l.euros = euros;
    }
    e.lineas << l;
  }
  return e;
}

// What a date box says when a row stored with a date is left with none.
inline const QString kFaltaFecha = QStringLiteral(
    "Falta la fecha. Escríbala como día/mes/año, por ejemplo 10/03/2021.\n\n"
    "Corríjala, o pulse Esc para volver a la fecha anterior.");

// Empties the date box as the user does: into it, its text selected, Delete.
inline void vaciaFecha(QDateEdit* caja) {
  tecleaFecha(caja, {});
  QTest::keyClick(caja, Qt::Key_Delete);
}

inline void formatoSpanish() {
  db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
}

}  // namespace prueba
