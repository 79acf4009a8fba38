/*
 * Turns the offspring of one animal into fixed-column text rows. LlenaInformeFicha empties
 * T_INFORME_FICHA, reads the offspring with their joined data in one query, then writes a block
 * per result row: a main row with linea and linea2, a row for each remark, and a closing rule in
 * linea3. The main row has apartado true, the remarks false. Delete, reads and inserts share one
 * transaction.
 */
#include "reports/LineasFicha.h"

#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Informe.h"

namespace reports::lineas {

namespace {

// NULL and empty text count alike as missing, so a fallback moves on past both.
bool falta(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

// The first n characters, filled with blanks to n.
QString ajusta(const QString& t, int n) { return t.left(n).leftJustified(n, QLatin1Char(' ')); }

QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

void AnadeLineaInforme(db::Dynaset& rs, const QString& texto, const QString& columna) {
  rs.addNew();
  rs.set(columna, texto);
  rs.update();
}

void LlenaInformeFicha(db::Database& bd, qint32 idFicha) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFORME_FICHA"));
    const QVariant sexoAnimal = bd.scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha});
    // A null sex does not tell whether the animal exists, so its row is looked for separately. An
    // unknown id leaves the table empty; an animal without a sex goes on as a sire.
    if (!bd.snapshot(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha}).vacio()) {
      // A cow's offspring by their dam, with their sires; anyone else's by
      // their sire, with their dams.
      const bool vaca = sexoAnimal.toString() == QLatin1String("H");
      const QString propio = vaca ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre");
      const QString otro = vaca ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre");
      // A daughter is listed only with a non-empty PuntuaTemp; the rest need a T_TOROS_LIDIA row
      // or one of the three destinos. The joins multiply: an offspring with two tientas comes back
      // at least twice, with a block each time. One arg call fills the three markers together, so
      // the SQL put in for %1 is not searched for %2.
      const db::Snapshot rs = bd.snapshot(
          QStringLiteral(
              "SELECT f.Sexo, f.Nombre, f.PuntuaTemp, %1 AS CG, o.Numero AS numOtro, o.Nombre AS nomOtro, "
              "o.FechaNacimiento AS nacOtro, ti.FechaTienta, ti.ObserAnimal, tl.Encierro, tl.ObservacionesA, "
              "l.FechaLidia, e.FechaTienta AS fechaEncierro, d.Descripcion FROM T_FICHAS f "
              "LEFT JOIN T_FICHAS o ON o.A_Fichas = f.%2 "
              "LEFT JOIN T_TIENTAS ti ON ti.A_Fichas = f.A_Fichas "
              "LEFT JOIN T_TOROS_LIDIA tl ON tl.A_Fichas = f.A_Fichas "
              "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
              "LEFT JOIN T_LIDIAS l ON l.A_Lidias = tl.A_Lidias "
              "LEFT JOIN T_ENCIERROS e ON e.A_Tientas = tl.A_Lidias "
              "WHERE f.%3 = ? AND CASE WHEN f.Sexo = 'H' THEN ifnull(f.PuntuaTemp, '') <> '' "
              "ELSE f.A_Fichas IN (SELECT A_Fichas FROM T_TOROS_LIDIA) "
              "OR upper(d.Descripcion) IN ('SEMENTAL', 'LIDIA CALLE', 'RTNTA MTDRO') END "
              "ORDER BY f.FechaNacimiento, f.A_Fichas, ti.A_Tientas, tl.A_Toros_Lidia")
              .arg(cg::expresionSql(QStringLiteral("f"), cg::Variante::Espaciado), otro, propio),
          {idFicha});
      // The false condition opens the set without rows, as it serves only to append.
      db::Dynaset t = bd.dynaset(QStringLiteral("T_INFORME_FICHA"), QStringLiteral("A_Informe_Ficha"),
                                 QStringLiteral("0 = 1"));
      for (const auto& f : rs.filas()) {
        auto v = [&](const char* c) { return f[rs.columnas().indice(QString::fromLatin1(c))]; };
        auto s = [&](const char* c) { return core::TextoDeValor(v(c), false); };
        const QString sexo = s("Sexo");
        const bool hembra = sexo == QLatin1String("H");
        const bool semental = s("Descripcion").toUpper() == QLatin1String("SEMENTAL");
        // The date shown: the tienta for a daughter; for a sire the tienta,
        // else the lidia; for other sons their run's date, else the tienta.
        QVariant fecha;
        // Gives an invalid QVariant when no column has a value; the isValid test on fecha below
        // relies on that.
        auto primera = [&](std::initializer_list<const char*> cs) {
          for (const char* c : cs)
            if (!falta(v(c))) return v(c);
          return QVariant();
        };
        // Encierro is checked for null before toInt, which turns null into 0: without that check a
        // son with no Encierro would take the lidia date ahead of his run's date.
        if (hembra)
          fecha = primera({"FechaTienta"});
        else if (semental)
          fecha = primera({"FechaTienta", "FechaLidia"});
        else if (!v("Encierro").isNull() && v("Encierro").toInt() == 0)
          fecha = primera({"FechaLidia", "FechaTienta"});
        else
          fecha = primera({"fechaEncierro", "FechaTienta"});

        QString linea = sexo.isEmpty() ? blancos(1) : sexo + blancos(2);
        linea += s("CG").isEmpty() ? blancos(7) : s("CG") + blancos(2);
        linea += s("Nombre").isEmpty() ? blancos(18) : s("Nombre").left(14);

        QString linea2 = fecha.isValid() ? informe::fecha(fecha) + blancos(4) : blancos(10);
        // Text plus filler must equal the blanks of a missing value, or the later columns shift:
        // 27 + 3 = 30 for the scores, 13 + 4 = 17 for the destino, and 17 + 1 = 18 for the other
        // parent.
        linea2 += falta(v("PuntuaTemp")) ? blancos(30) : ajusta(s("PuntuaTemp"), 27) + blancos(3);
        linea2 += falta(v("Descripcion")) ? blancos(17) : ajusta(s("Descripcion"), 13) + blancos(4);
        // The other parent: number, "-" and name; nothing without a name.
        const QString nomOtro = s("nomOtro");
        if (nomOtro.isEmpty()) {
          linea2 += blancos(18);
        } else {
          const QString num = s("numOtro").isEmpty() ? blancos(3) : cg::numero000(s("numOtro"));
          linea2 += ajusta(num + QLatin1Char('-') + nomOtro, 17) + blancos(1);
        }
        const QDate nacOtro = db::aFecha(v("nacOtro"));
        if (nacOtro.isValid()) linea2 += QLatin1Char('/') + cg::guarismo(nacOtro, 3);

        t.addNew();
        t.set(QStringLiteral("linea"), linea);
        t.set(QStringLiteral("linea2"), linea2);
        t.set(QStringLiteral("apartado"), true);
        t.update();

        // A son with both remarks gets two rows, the lidia's first and the tienta's marked "CAMPO:
        // "; one with only the lidia's gets it unmarked. Where isNull is the test, an empty text
        // still makes a row; where falta is, it does not.
        QStringList notas;
        const QVariant tienta = v("ObserAnimal"), lidia = v("ObservacionesA");
        if (hembra) {
          if (!tienta.isNull()) notas << s("ObserAnimal");
        } else if (!falta(tienta)) {
          if (!lidia.isNull()) notas << s("ObservacionesA");
          notas << QStringLiteral("CAMPO: ") + s("ObserAnimal");
        } else if (!falta(lidia)) {
          notas << s("ObservacionesA");
        }
        for (const QString& n : notas) {
          t.addNew();
          t.set(QStringLiteral("linea2"), n);
          t.set(QStringLiteral("apartado"), false);
          t.update();
        }
        AnadeLineaInforme(t, QString(110, QLatin1Char('_')), QStringLiteral("linea3"));
      }
    }
  });
}

}  // namespace reports::lineas
