/*
 * Turns one bullfight into a sheet of fixed-width text lines and lays those lines out on pages.
 * PreparaFichaLidia does the database work inside one transaction: it refreshes the coat
 * abbreviations first, because the detail query reads them, then gathers the header, the animals'
 * blocks and the closing remarks in one list, and last replaces the content of CORVINO with that
 * list. DocumentoFichaLidia works from the list alone and asks SaltosDePagina where to break. An
 * empty string in the list is the mark that ends a block, so a line that should merely look blank
 * has to hold spaces.
 */
#include "bullfights/HojaLidia.h"

#include <QSet>
#include <cmath>

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace bullfights {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A negative count gives an empty string.
QString blancos(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// Works on a copy, since remove changes the string in place. A lone CR or LF stays in the text.
QString sinCrLf(QString t) { return t.remove(kCrLf); }

// The value cut to `corte` characters and padded to `ancho`.
QString celda(const QString& valor, int corte, int ancho) { return valor.left(corte).leftJustified(ancho, ' '); }

QString texto(const db::Snapshot& s, const char* campo) {
  const QVariant v = s.campo(QString::fromLatin1(campo));
  return v.isNull() ? QString() : v.toString();
}

// Whole part of an average, "" without value.
QString media(const QVariant& v) {
  if (v.isNull()) return {};
  // Cut, not rounded: an average of 512.9 prints as 512.
  return QString::number(static_cast<qint64>(std::trunc(v.toDouble())));
}

// A weight as text.
QString peso(const QVariant& v) { return v.isNull() ? QString() : core::TextoDeValor(v); }

// The animal's number and cattle year: "005/06" (year only with a birth date).
QString numeroAnio(const db::Snapshot& s, const QString& prefijo, bool barraSiempre) {
  // `prefijo` is the column suffix used in kDetalle: empty for the animal itself, P, M or AM for
  // its relatives. With `barraSiempre` a missing year still leaves the slash, so number 005 gives
  // "005/"; without it the result is "005".
  const QVariant numero = s.campo(QStringLiteral("Numero") + prefijo);
  // The temporary QByteArray lives until the end of the full expression, so the pointer stays
  // valid during the call to texto.
  const QString anio = texto(s, QStringLiteral("Anio%1").arg(prefijo).toLatin1().constData());
  QString r = numero.isNull() ? QString() : numero.toString();
  if (barraSiempre || !anio.isEmpty()) r += QLatin1Char('/') + anio;
  return r;
}

QString cgNombre(const db::Snapshot& s, const QString& prefijo) {
  // A null key means the LEFT JOIN found no such animal. kDetalle selects no NombreM, which is why
  // the mother's cell is built with numeroAnio and not here.
  if (s.campo(QStringLiteral("Existe") + prefijo).isNull()) return QStringLiteral(" ");
  return numeroAnio(s, prefijo, false) + QLatin1Char(' ') +
         texto(s, QStringLiteral("Nombre%1").arg(prefijo).toLatin1().constData());
}

// An animal can have several characteristics in one section; the one with the lowest key is taken.
QString caracteristica(db::Database& bd, const QVariant& ficha, int apartado) {
  const QVariant v = bd.scalar(QStringLiteral("SELECT T.Descripcion FROM T_CARACTERISTICAS C LEFT JOIN "
                                              "T_TIPOS_CARACTERISTICAS T ON C.A_Tipos_Caracteristicas = "
                                              "T.A_Tipos_Caracteristicas WHERE C.A_Fichas = ? AND C.A_Apartados = ? "
                                              "ORDER BY C.A_Caracteristricas LIMIT 1"),
                               {ficha, apartado});
  return v.isNull() ? QString() : v.toString();
}

// Parameters in order: the bullfight, then the animal. Suffix P is the father, M the mother and AM
// the mother's father. The bullfight is tested in the ON clause, so the animal's row survives
// without a match there. Each extra row in T_TIENTAS multiplies the result: an animal with two
// tientas gives two rows, and so two blocks on the sheet.
const char* const kDetalle =
    "SELECT F.A_Fichas AS Existe, formato(F.Numero, '000') AS Numero, guarismo(F.FechaNacimiento, 2) AS Anio, "
    "F.Nombre AS Nombre, F.ResAbrevia, "
    "P.A_Fichas AS ExisteP, formato(P.Numero, '000') AS NumeroP, guarismo(P.FechaNacimiento, 2) AS AnioP, "
    "P.Nombre AS NombreP, "
    "M.A_Fichas AS ExisteM, formato(M.Numero, '000') AS NumeroM, guarismo(M.FechaNacimiento, 2) AS AnioM, "
    "AM.A_Fichas AS ExisteAM, formato(AM.Numero, '000') AS NumeroAM, guarismo(AM.FechaNacimiento, 2) AS AnioAM, "
    "AM.Nombre AS NombreAM, "
    "TL.ObservacionesA, TL.PesoVivo, TL.PesoCanal, TT.Descripcion AS TrofeoTorero, TR.Descripcion AS TrofeoToro, "
    "TI.ObserAnimal "
    "FROM T_FICHAS F LEFT JOIN T_FICHAS P ON P.A_Fichas = F.A_Padre "
    "LEFT JOIN T_FICHAS M ON M.A_Fichas = F.A_Madre LEFT JOIN T_FICHAS AM ON AM.A_Fichas = M.A_Padre "
    "LEFT JOIN T_TOROS_LIDIA TL ON TL.A_Fichas = F.A_Fichas AND TL.A_Lidias = ? AND TL.Encierro = 0 "
    "LEFT JOIN T_TIENTAS TI ON TI.A_Fichas = F.A_Fichas "
    "LEFT JOIN T_TROFEOS_TOREROS TT ON TL.a_trofeos_torero = TT.A_Trofeos_Torero "
    "LEFT JOIN T_TROFEOS_TORO TR ON TL.a_trofeos_toro = TR.A_Trofeos_Toro "
    "WHERE F.A_Fichas = ? ORDER BY TL.A_Toros_Lidia, TI.A_Tientas";

void cabecera(QStringList& filas, db::Database& bd, qint64 idLidia) {
  const db::Snapshot lidia = bd.snapshot(
      QStringLiteral("SELECT T_PLAZAS.Nombre, T_LIDIAS.FechaLidia FROM T_LIDIAS LEFT JOIN T_PLAZAS "
                     "ON T_LIDIAS.A_Plazas = T_PLAZAS.A_Plazas WHERE T_LIDIAS.A_Lidias = ?"),
      {idLidia});
  // nullif takes zero weights out of the average: 500, 0 and 520 give 510, not 340. When no weight
  // is left avg is null and media prints nothing.
  const db::Snapshot medias = bd.snapshot(
      QStringLiteral("SELECT avg(nullif(PesoVivo, 0)), avg(nullif(PesoCanal, 0)) FROM T_TOROS_LIDIA "
                     "WHERE A_Lidias = ? AND Encierro = 0"),
      {idLidia});
  const QString plaza = lidia.vacio() ? QString() : core::LeeCampo(lidia, QStringLiteral("Nombre"));
  const QDate fecha = lidia.vacio() ? QDate() : db::aFecha(lidia.campo(1));
  filas << blancos(6) + QStringLiteral("Lugar : ") + celda(plaza, 29, 30) + QStringLiteral("Pesos medios : Vivo. ") +
               media(medias.campo(0)) + QStringLiteral("  Canal. ") + media(medias.campo(1)) + blancos(13) +
               QStringLiteral("Fecha : ") + (fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
               blancos(14);
  filas << blancos(110) + QStringLiteral("Pesos") + blancos(5);
  filas << blancos(14) + QStringLiteral("Ejemplar") + blancos(14) + QStringLiteral("Pelo") + blancos(5) +
               QStringLiteral("Hierro") + blancos(1) + QStringLiteral("Madre") + blancos(1) + QStringLiteral("Varios") +
               blancos(4) + QStringLiteral("Abuelo materno") + blancos(12) + QStringLiteral("Padre") + blancos(11) +
               QStringLiteral("V.  C.");
  QStringList grupos;
  // The first six groups plus the joining blank give the cell widths of the animal rows: 25, 14,
  // 6, 7, 6 and 23. Change both together or the columns drift from their underlines.
  for (int n : {24, 13, 5, 6, 5, 22, 21, 3, 3}) grupos << QString(n, QLatin1Char('_'));
  filas << blancos(6) + grupos.join(QLatin1Char(' '));
  filas << QString();
}

}  // namespace

void AnadeLineaFicha(QStringList& filas, const QString& t) {
  if (t.size() <= 84) {
    filas << (blancos(28) + sinCrLf(t)).leftJustified(112, QLatin1Char(' '));
    return;
  }
  // Reached from 85 characters on: a text of 85 gives 31 blanks with 84 characters, then 47 blanks
  // with the last one.
  ParteLineaFicha(filas, t, 84, 31);
}

void ParteLineaFicha(QStringList& filas, const QString& t, int ancho, int sangria) {
  QString pendiente = t;
  int w = ancho, i = sangria;
  for (;;) {
    const QString cabeza = pendiente.left(w);
    // The pairs leave the whole remainder before it is measured, so the later cuts of 68 count
    // only characters that will be printed.
    const QString resto = sinCrLf(pendiente.mid(w));
    filas << blancos(i) + sinCrLf(cabeza);
    // With `ancho` 84, a text of 200 characters leaves 116, more than 68, so the loop runs again
    // and leaves 48 for the last line: three lines in all. Cuts fall at a character count, not
    // between words.
    if (resto.size() > 68) {
      pendiente = resto;
      w = 68;
      i = 47;
      continue;
    }
    // Written even when nothing remains. Its 47 blanks keep it from being empty, so it doesn't
    // count as the end of a block.
    filas << blancos(47) + resto;
    return;
  }
}

QVector<bool> SaltosDePagina(const QStringList& filas) {
  const int n = filas.size();
  QVector<bool> saltos(n, false);
  // Position (1-based) of the next empty line after each line; 0 when none.
  QVector<int> siguiente(n, 0);
  int proxima = 0;
  // Runs backwards and stores the position before testing the line itself, so an empty line gets
  // the one after it and not its own.
  for (int i = n - 1; i >= 0; --i) {
    siguiente[i] = proxima;
    if (filas[i].isEmpty()) proxima = i + 1;
  }
  int pagina = 0;
  for (int i = 0; i < n; ++i) {
    if (!filas[i].isEmpty()) continue;
    const int q = siguiente[i];
    // Position 40 or 41 means the block ends right at the page edge and can stay. The value 0, for
    // no further empty line, is also caught here, so the last empty line gets no break.
    if (q % 40 == 0 || q % 40 == 1) continue;
    const int banda = q / 40;
    // At most one break for each band of 40 lines; a block that spans several bands gets just one.
    if (banda > pagina) {
      pagina = banda;
      saltos[i] = true;
    }
  }
  return saltos;
}

void ActualizaResenaAbreviadaLidia(qint64 idLidia) {
  db::Database& bd = core::bd();
  const db::Snapshot fichas = bd.snapshot(
      QStringLiteral("SELECT A_Fichas, Resena FROM T_FICHAS WHERE Resena IS NOT NULL AND A_Fichas IN "
                     "(SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ?)"),
      {idLidia});
  for (const auto& fila : fichas.filas()) {
    const QString resena = fila[1].toString();
    QStringList partes;
    // The coat text is read in steps of two characters, each step one code; an odd length leaves a
    // final code of one character.
    for (int i = 0; i < resena.size(); i += 2) {
      const QString codigo = resena.mid(i, 2).trimmed();
      const db::Snapshot r = bd.snapshot(
          QStringLiteral("SELECT Abreviatura FROM T_RESENAS WHERE codResena = ? ORDER BY A_Resenas LIMIT 1"), {codigo});
      // A code without a row in T_RESENAS is left out, with no gap in the joined text.
      if (!r.vacio()) partes << core::LeeCampo(r, QStringLiteral("Abreviatura"));
    }
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET ResAbrevia = ? WHERE A_Fichas = ?"),
               {partes.join(QStringLiteral(", ")).left(100), fila[0]});
  }
}

QStringList PreparaFichaLidia(qint64 idLidia) {
  db::Database& bd = core::bd();
  QStringList filas;
  bd.transaccion([&] {
    ActualizaResenaAbreviadaLidia(idLidia);
    cabecera(filas, bd, idLidia);
    // DISTINCT works on the pair of animal and order, so an animal entered twice with different
    // orders comes twice; `vistos` keeps its first place.
    const db::Snapshot toros = bd.snapshot(
        QStringLiteral("SELECT DISTINCT F.A_Fichas, ifnull(TL.OrdenSalida, '') AS Orden FROM T_FICHAS F "
                       "JOIN T_TOROS_LIDIA TL ON TL.A_Fichas = F.A_Fichas WHERE TL.A_Lidias = ? AND TL.Encierro = 0 "
                       "ORDER BY ifnull(TL.OrdenSalida, ''), TL.A_Toros_Lidia"),
        {idLidia});
    QSet<qint64> vistos;
    for (const auto& toro : toros.filas()) {
      const QVariant ficha = toro[0];
      if (vistos.contains(ficha.toLongLong())) continue;
      vistos.insert(ficha.toLongLong());
      db::Snapshot d = bd.snapshot(QString::fromLatin1(kDetalle), {idLidia, ficha});
      // Sections 3 and 4 fill the Hierro and Varios columns. They depend on the animal alone, so
      // they are read once for all its detail rows.
      const QString hierro = caracteristica(bd, ficha, 3);
      const QString varios = caracteristica(bd, ficha, 4);
      for (d.moveFirst(); !d.eof(); d.moveNext()) {
        // Each cell is cut shorter than it is padded, so neighbouring columns keep at least one
        // blank between them.
        filas << blancos(6) + celda(cgNombre(d, QString()), 24, 25) + celda(texto(d, "ResAbrevia"), 13, 14) +
                     celda(hierro, 5, 6) + celda(d.campo(QStringLiteral("ExisteM")).isNull()
                                                     ? QStringLiteral("/")
                                                     : numeroAnio(d, QStringLiteral("M"), true),
                                                 6, 7) +
                     celda(varios, 5, 6) + celda(cgNombre(d, QStringLiteral("AM")), 21, 23) +
                     celda(cgNombre(d, QStringLiteral("P")), 21, 23) +
                     celda(peso(d.campo(QStringLiteral("PesoVivo"))), 3, 5) +
                     celda(peso(d.campo(QStringLiteral("PesoCanal"))), 3, 4);
        // Only null skips the line; an empty stored text still prints its label.
        const auto opcional = [&](const char* campo, const QString& etiqueta) {
          const QVariant v = d.campo(QString::fromLatin1(campo));
          if (!v.isNull()) AnadeLineaFicha(filas, etiqueta + v.toString());
        };
        opcional("ObservacionesA", QStringLiteral("Observaciones : (Toro) "));
        opcional("TrofeoTorero", QStringLiteral("Trofeos .......: (Torero)"));
        opcional("TrofeoToro", QStringLiteral("Trofeos .......: (Toro)"));
        opcional("ObserAnimal", QStringLiteral("Datos tienta ..: "));
        // Closes the block; SaltosDePagina relies on this line.
        filas << QString();
      }
    }
    const QVariant obs = bd.scalar(QStringLiteral("SELECT Observaciones FROM T_LIDIAS WHERE A_Lidias = ?"), {idLidia});
    if (!obs.isNull() && !obs.toString().trimmed().isEmpty()) {
      filas << QString() << QString();
      AnadeLineaFicha(filas, QStringLiteral("Observaciones de la lidia : ") + obs.toString());
    }
    // CORVINO holds one sheet at a time: the whole table is emptied, whatever bullfight filled it.
    bd.execute(QStringLiteral("DELETE FROM CORVINO"));
    for (const QString& f : filas)
      bd.execute(QStringLiteral("INSERT INTO CORVINO (columna1, columna2) VALUES (?, '')"), {f});
  });
  return filas;
}

informe::Documento DocumentoFichaLidia(const QStringList& filas) {
  informe::Documento doc(QStringLiteral("Ficha de la lidia"), true);
  informe::Fuente fuente;
  fuente.familia = QStringLiteral("Courier New");
  fuente.puntos = 8;
  const double altoLinea = informe::pt(9);
  const double margen = informe::mm(10);
  const QSizeF tam = doc.tamano();
  const QVector<bool> saltos = SaltosDePagina(filas);
  informe::Pagina* pagina = nullptr;
  double y = 0;
  const auto nuevaPagina = [&] {
    // The pointer is renewed with each page added, so lines go to the newest one.
    pagina = &doc.nueva();
    y = margen;
  };
  for (int i = 0; i < filas.size(); ++i) {
    if (!pagina) nuevaPagina();
    // A page also ends when a whole line no longer fits above the bottom margin. Only a planned
    // break lowers the text, by 3 x 9 = 27 points.
    if (saltos[i] || y + altoLinea > tam.height() - margen) {
      nuevaPagina();
      if (saltos[i]) y += 3 * altoLinea;
    }
    informe::Elemento e;
    e.rect = QRectF(margen, y, tam.width() - 2 * margen, altoLinea);
    e.texto = filas[i].isEmpty() ? blancos(85) : filas[i];
    e.fuente = fuente;
    pagina->elementos.append(e);
    y += altoLinea;
  }
  return doc;
}

}  // namespace bullfights
