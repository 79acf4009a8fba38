#pragma once
// Fixtures of the herd-book document tests: a herd with its farm and
// animals, and readers of the work tables.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "core/Globales.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/DocumentosGL.h"
#include "herdbook/Perfiles.h"
#include "herdbook/Ventanas.h"
#include "platform/Formularios.h"
#include "ui/VisorInforme.h"
#include "support/Entorno.h"
#include "support/Impresion.h"
#include "support/Ventanas.h"

namespace prueba {

class Documentos : public ::testing::Test {
 public:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 otra = 0;

  void SetUp() override {
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mía", "U", "Juan Pérez");
    otra = anadeGanaderia(bd, "XYZ", "Otra");
  }
  void TearDown() override { cierraVentanas(); }

  // An animal of the current herd (or `herd`), its key.
  qint64 animal(const QString& nombre, const QString& nacimiento, const QString& sexo = "H",
                const QVector<QPair<QString, QVariant>>& mas = {}, qint32 herd = 0) {
    QVector<QPair<QString, QVariant>> v = {{"Nombre", nombre},
                                           {"FechaNacimiento", nacimiento},
                                           {"Sexo", sexo},
                                           {"Sigla", "ABC"},
                                           {"Numero", QString::number(++numero_)},
                                           {"A_Ganaderias", herd ? herd : g::idGanaderia}};
    for (const auto& p : mas) {
      bool hecho = false;
      for (auto& x : v)
        if (x.first == p.first) x.second = p.second, hecho = true;
      if (!hecho) v << p;
    }
    return bd.insert("T_FICHAS", v);
  }
  // Names of the animals a query gives, in its order.
  QStringList nombres(const QString& sql, const db::Params& p = {}) {
    QStringList r;
    const db::Snapshot s = bd.snapshot(sql, p);
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  int cuenta(const QString& sql, const db::Params& p = {}) { return bd.scalar(sql, p).toInt(); }

 private:
  int numero_ = 0;
};

// The windows registered, no modal window left from an earlier test.
class VentanasDocumentos : public Documentos {
 protected:
  void SetUp() override {
    Documentos::SetUp();
    herdbook::RegistraVentanas();
    forms::olvidaModales();
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    Documentos::TearDown();
  }
  // The next viewer: its first page's text into `hoja`, saved as PDF to
  // `pdf` when one is given.
  void alAbrirVisor(QString* hoja, const QString& pdf = {}) {
    forms::alAbrirModal([this, hoja, pdf](QWidget* w) {
      *hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
      if (pdf.isEmpty()) return;
      guion->textos = {pdf};
      pulsa(w, "cmdGuardarPDF");
    });
  }
  // Presses a button of a menu, answering Yes to the closing question.
  void pulsaEnMenu(const char* menu, const char* boton) {
    guion->respuestas = {dlg::Respuesta::Si};
    QWidget* m = forms::crea(QString::fromLatin1(menu));
    pulsa(m, boton);
    delete m;
  }
};

inline const herdbook::Perfil& unionDe(herdbook::Documento d) { return herdbook::perfil(herdbook::Variante::Union, d); }

}  // namespace prueba
