/*
 * Turns the lidia or tienta record of an animal into fixed-pitch text lines, stores them in a
 * table and lays them out on pages. GeneraFicha does the reading and wording for both kinds of
 * record, largely with the same queries, putting Lidia or Tienta into the table and column names.
 * The lines then pass through T_INFORME_CALIFICACIONES with their heading flag, and DocumentoFicha
 * turns that flag into a font size and a row height. Alignment comes from padding alone, so a
 * changed width moves whatever follows it on the line.
 */
#include "reports/FichasTexto.h"

#include "core/ResenasEjemplar.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/Informe.h"
#include "reports/LineasTexto.h"

namespace reports::fichas {

using texto::Ajusta;
using texto::Blancos;

namespace {

QString s(const QVariant& v) { return core::TextoDeValor(v); }
const QString kCaja = QStringLiteral("  [         ]");

}  // namespace

// Words may be split between rows, as the cut goes by length. A text of 230 characters gives three
// rows, the last with 30 characters and 70 blanks of filling.
void AnadeLineaInforme(QVector<LineaInforme>& lineas, const QString& t) {
  for (const QString& trozo : texto::Trozos(t, 100)) lineas.append({texto::Linea(20, trozo, 100), false});
}

// The returned campo goes into the SQL text of GeneraFicha as a column name, so it must be a
// column of the grade type table; mostrar itself is just compared. The code column is the one
// whose name depends on the kind of record.
ColumnaGrado ColumnaDe(const QString& mostrar, Registro tipo) {
  if (mostrar == QLatin1String("Codigo"))
    return {tipo == Registro::Lidia ? QStringLiteral("CodCalificacionLidia") : QStringLiteral("CodCalificacionTienta"), 3};
  if (mostrar == QLatin1String("Descripcion")) return {QStringLiteral("Descripcion"), 18};
  return {QStringLiteral("Abreviatura"), 9};
}

// Writes the rows from top to bottom: animal, six relatives, coat, scores, event, grading sections
// and, for a tienta, the characteristics. The letters in the comments below number the parts of
// the sheet. Rows meant as headings get the apartado flag, which decides their size in
// DocumentoFicha.
QVector<LineaInforme> GeneraFicha(db::Database& bd, qint64 id, const QString& mostrar, Registro tipo) {
  const bool lidia = tipo == Registro::Lidia;
  // The table names of the record's catalogues: "Lidia" or "Tienta".
  const QString x = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
  QVector<LineaInforme> r;
  auto fila = [&](const QString& t, bool apartado = false) { r.append({t, apartado}); };
  // A single row brings the animal, its parents and grandparents, its bullfight and its tienta.
  // The LEFT JOINs keep the animal when one of these is missing, and the min() subqueries take the
  // lowest key, since an animal with two tientas would otherwise come back twice. The alias
  // endings p, m, ap, aap, am and aam are put together again by cgDe and the loop over parientes,
  // so they must match.
  const db::Snapshot a = bd.snapshot(
      QStringLiteral(
          "SELECT f.Sigla, f.FechaNacimiento, f.Sexo, f.Numero, f.Nombre, f.PuntuaTemp, f.NumeroIdentificacion, "
          "f.Resena, (SELECT ObserAnimal FROM T_TIENTAS WHERE A_Fichas = f.A_Fichas ORDER BY A_Tientas LIMIT 1) AS "
          "ObserAnimal, pl.Nombre AS Plaza, l.FechaLidia, tr.Nombre AS Torero, ti.Lugar, ti.FechaTienta, "
          "trt.Nombre AS ToreroTienta, "
          "p.Sigla AS s_p, p.FechaNacimiento AS f_p, p.Sexo AS x_p, p.Numero AS n_p, p.Nombre AS nom_p, p.PuntuaTemp AS pt_p, "
          "m.Sigla AS s_m, m.FechaNacimiento AS f_m, m.Sexo AS x_m, m.Numero AS n_m, m.Nombre AS nom_m, m.PuntuaTemp AS pt_m, "
          "ap.Sigla AS s_ap, ap.FechaNacimiento AS f_ap, ap.Sexo AS x_ap, ap.Numero AS n_ap, ap.Nombre AS nom_ap, "
          "ap.PuntuaTemp AS pt_ap, aap.Sigla AS s_aap, aap.FechaNacimiento AS f_aap, aap.Sexo AS x_aap, "
          "aap.Numero AS n_aap, aap.Nombre AS nom_aap, aap.PuntuaTemp AS pt_aap, am.Sigla AS s_am, "
          "am.FechaNacimiento AS f_am, am.Sexo AS x_am, am.Numero AS n_am, am.Nombre AS nom_am, am.PuntuaTemp AS pt_am, "
          "aam.Sigla AS s_aam, aam.FechaNacimiento AS f_aam, aam.Sexo AS x_aam, aam.Numero AS n_aam, "
          "aam.Nombre AS nom_aam, aam.PuntuaTemp AS pt_aam "
          "FROM T_FICHAS f LEFT JOIN T_FICHAS p ON f.A_Padre = p.A_Fichas LEFT JOIN T_FICHAS m ON f.A_Madre = m.A_Fichas "
          "LEFT JOIN T_FICHAS ap ON p.A_Padre = ap.A_Fichas LEFT JOIN T_FICHAS aap ON p.A_Madre = aap.A_Fichas "
          "LEFT JOIN T_FICHAS am ON m.A_Padre = am.A_Fichas LEFT JOIN T_FICHAS aam ON m.A_Madre = aam.A_Fichas "
          "LEFT JOIN T_TOROS_LIDIA tl ON tl.A_Toros_Lidia = (SELECT min(A_Toros_Lidia) FROM T_TOROS_LIDIA WHERE "
          "A_Fichas = f.A_Fichas) LEFT JOIN T_LIDIAS l ON l.A_Lidias = tl.A_Lidias "
          "LEFT JOIN T_PLAZAS pl ON pl.A_Plazas = l.A_Plazas LEFT JOIN T_TOREROS tr ON tr.A_Toreros = tl.A_Toreros "
          "LEFT JOIN T_TIENTAS ti ON ti.A_Tientas = (SELECT min(A_Tientas) FROM T_TIENTAS WHERE A_Fichas = f.A_Fichas) "
          "LEFT JOIN T_TOREROS trt ON trt.A_Toreros = ti.A_Toreros "
          "WHERE f.A_Fichas = ?"),
      {id});
  // An unknown id gives an empty list, without labels or empty boxes.
  if (a.vacio()) return r;
  auto c = [&](const QString& campo) { return a.campo(campo); };
  // A relative counts as missing when both number and sigla are null; its code is then left blank
  // and not built from empty parts. With one of the two present the code is still made.
  auto cgDe = [&](const QString& x) {
    if (c(QStringLiteral("n_") + x).isNull() && c(QStringLiteral("s_") + x).isNull()) return QString();
    return cg::codigo(s(c(QStringLiteral("s_") + x)), db::aFecha(c(QStringLiteral("f_") + x)),
                      s(c(QStringLiteral("x_") + x)), s(c(QStringLiteral("n_") + x)));
  };
  // a. The animal.
  const QDate nace = db::aFecha(c(QStringLiteral("FechaNacimiento")));
  QString linea = QStringLiteral("            Ejemplar:   ") +
                  Ajusta(cg::codigo(s(c("Sigla")), nace, s(c("Sexo")), s(c("Numero"))), 10) + Blancos(2) +
                  Ajusta(s(c("Nombre")), 15) + Blancos(2) + Ajusta(s(c("NumeroIdentificacion")), 25) + Blancos(2);
  linea += nace.isValid() ? (lidia ? QStringLiteral(" F.Nac. : ") : QStringLiteral("F.Nac. : ")) + Ajusta(nace.toString(QStringLiteral("dd/MM/yy")), 8) : Blancos(8);
  fila(linea);
  // b to g. The parents and grandparents with their scores.
  const std::pair<const char*, const char*> parientes[] = {
      {"               Padre:   ", "p"},  {"               Madre:   ", "m"},  {"      Abuelo Paterno:   ", "ap"},
      {"      Abuela Paterna:   ", "aap"}, {"      Abuelo Materno:   ", "am"}, {"      Abuela Materna:   ", "aam"}};
  // A missing relative keeps its row, with label and blanks, so the sheet has the same height for
  // every pedigree. The score goes last because it is not padded.
  for (const auto& [etiqueta, x] : parientes) {
    const QString sx = QString::fromLatin1(x);
    fila(QString::fromLatin1(etiqueta) + Ajusta(cgDe(sx), 10) + Blancos(2) + Ajusta(s(c("nom_" + sx)), 15) +
         Blancos(2) + s(c("pt_" + sx)));
  }
  // h, i. Coat codes; score and tienta observations.
  AnadeLineaInforme(r, QStringLiteral("Reseñas: ") + animals::DameCodigosResena(s(c("Resena"))));
  if (lidia) {
    QString punt = QStringLiteral("Punt.: ") + s(c("PuntuaTemp"));
    // Null observations leave out their label as well. The line breaks become blanks because the
    // text is cut into rows by character count, and a break inside a row would spoil the layout.
    if (!c("ObserAnimal").isNull())
      punt += QStringLiteral(" Observaciones de la tienta: ") +
              s(c("ObserAnimal")).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    AnadeLineaInforme(r, punt);
  }
  // j, k, l. Rule, score types, the bullfight or the tienta.
  fila(QString(148, QLatin1Char('_')));
  const db::Snapshot tipos =
      bd.snapshot(QStringLiteral("SELECT Descripcion FROM T_TIPOS_PUNTUACIONES_%1 ORDER BY Orden").arg(x.toUpper()));
  if (!tipos.vacio()) {
    QString t = QStringLiteral("Puntuaciones :   ");
    for (const auto& f : tipos.filas()) t += s(f[0]).trimmed() + QStringLiteral(" :           ");
    fila(t);
  }
  // A place longer than 8 characters pushes the rest of the row to the right: one of 12 moves the
  // bullfighter and the date by 4 columns.
  auto evento = [&](const char* lugar, const char* torero, const char* fecha) {
    const QVariant f = c(QString::fromLatin1(fecha));
    // The place is written whole: padded to its 8 characters, never cut short.
    const QString sitio = s(c(lugar));
    fila(QStringLiteral("Lugar:   ") + (sitio.size() > 8 ? sitio : Ajusta(sitio, 8)) + Blancos(9) + QStringLiteral("Torero: ") +
         Ajusta(s(c(torero)), 17) + Blancos(7) + QStringLiteral("Fecha: ") +
         Ajusta(f.isNull() ? QString() : informe::fecha(f), 13));
  };
  // A lidia record has this row even without a bullfight, then with blank values. In a tienta
  // record the row and the grading heading depend on there being score types.
  if (lidia) {
    evento("Plaza", "Torero", "FechaLidia");
  } else if (!tipos.vacio()) {
    evento("Lugar", "ToreroTienta", "FechaTienta");
    fila(QStringLiteral("Calificaciones : "), true);
    fila(QString());
  }

  // The marked grading sections.
  const ColumnaGrado col = ColumnaDe(mostrar, tipo);
  // Datos <> 0 also drops the rows where Datos is null, as SQL does not take that comparison as
  // true.
  const db::Snapshot cats = bd.snapshot(
      QStringLiteral("SELECT A_Categorias_%1, Descripcion FROM T_CATEGORIAS_%2 WHERE Datos <> 0 ORDER BY CodCategorias%1")
          .arg(x, x.toUpper()));
  // Grade types by their order (a tienta's empty order first, then its code).
  const QString ordenGrados = lidia ? QStringLiteral("Orden, A_Tipos_Calificaciones_Lidia")
                                    : QStringLiteral("ifnull(Orden, ''), CodCalificacionTienta, A_Tipos_Calificaciones_Tienta");
  // The layout of a category follows from which of its two lists are empty: neither grades nor
  // sub-categories gives one box on the heading row, sub-categories alone a box each, grades alone
  // a list of options, and both a row of options per sub-category.
  for (const auto& cat : cats.filas()) {
    const QVariant clave = cat[0];
    const db::Snapshot grados = bd.snapshot(
        QStringLiteral("SELECT %1 FROM T_TIPOS_CALIFICACIONES_%2 WHERE Datos <> 0 AND A_Categorias_%3 = ? ORDER BY %4")
            .arg(col.campo, x.toUpper(), x, ordenGrados),
        {clave});
    const db::Snapshot subs = bd.snapshot(
        QStringLiteral("SELECT Descripcion FROM T_SUBCATEGORIAS_%1 WHERE Datos <> 0 AND A_Categorias_%2 = ? "
                       "ORDER BY CodCalificacion%2, A_Subcategorias_%2")
            .arg(x.toUpper(), x),
        {clave});
    const QString nombre = s(cat[1]).trimmed();
    const QString etiqueta = nombre.size() > 14 ? nombre.left(14) : Ajusta(nombre, 12);
    if (grados.vacio() && subs.vacio()) {
      fila(etiqueta + kCaja, true);
      continue;
    }
    fila(etiqueta, true);
    QStringList valores;
    for (const auto& g : grados.filas()) valores << Ajusta(s(g[0]).trimmed(), col.ancho);
    if (grados.vacio()) {
      // Four boxed sub-categories a row.
      QString l;
      for (const auto& sub : subs.filas()) {
        // A label takes 12 characters and a box with its gap 15, so the row grows 12, 39, 66, 93.
        // The fifth label finds 93 + 11 over the limit and starts a new row. The box of a label is
        // added with the next label or when the row is written, which is why both places append
        // kCaja.
        if (l.size() + 11 >= 100) {
          fila(l + kCaja + Blancos(2));
          l.clear();
        }
        l += (l.isEmpty() ? QString() : kCaja + Blancos(2)) + Ajusta(s(sub[0]).trimmed(), 12);
      }
      fila(l + kCaja);
    } else if (subs.vacio()) {
      // The options, as many a row as fit in 100 characters.
      QString l;
      for (const QString& v : valores) {
        // The 11 is an abbreviation of 9 plus its gap of 2, and is used for the other widths too.
        // A row ends up with nine abbreviations (97 characters), nineteen codes (93) or five
        // descriptions (98).
        if (l.size() + 11 >= 100) {
          fila(Blancos(14) + l);
          l.clear();
        }
        l += (l.isEmpty() ? QString() : Blancos(2)) + v;
      }
      fila(Blancos(14) + l);
    } else {
      // Each sub-category with the options.
      for (const auto& sub : subs.filas()) {
        QString l = Ajusta(s(sub[0]).trimmed(), 12) + QStringLiteral(" :");
        int filas = 0;
        // The first row already begins with the 14 characters of the sub-category and its colon;
        // the rows after it get 14 blanks in their place. With abbreviations that makes seven
        // options on the first row and up to nine on the next.
        auto suelta = [&] {
          fila(filas ? Blancos(14) + l : l);
          ++filas;
        };
        for (const QString& v : valores) {
          if (l.size() + 11 > 100) {
            suelta();
            l.clear();
          }
          l += (l.isEmpty() ? QString() : Blancos(2)) + v;
        }
        // A row is written in the loop just before another value is added, so the last one is
        // still pending here.
        suelta();
      }
    }
  }
  if (!lidia) {
    // Every characteristic section, with room to write.
    fila(QStringLiteral("Características : "), true);
    const db::Snapshot ap = bd.snapshot(QStringLiteral("SELECT Descripcion FROM T_APARTADOS ORDER BY codApartados"));
    for (const auto& f : ap.filas()) fila(s(f[0]) + QStringLiteral(" : "));
  }
  return r;
}

void GuardaInformeCalificaciones(db::Database& bd, const QVector<LineaInforme>& lineas) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFORME_CALIFICACIONES"));
    db::Preparada ins(bd, QStringLiteral("INSERT INTO T_INFORME_CALIFICACIONES (linea, apartado) VALUES (?, ?)"));
    // The rows go in by list order and leave the key to the database; LeeInformeCalificaciones
    // sorts by that key to get the same order back.
    for (const LineaInforme& l : lineas) ins.ejecuta({l.linea, l.apartado ? 1 : 0});
  });
}

QVector<LineaInforme> LeeInformeCalificaciones(db::Database& bd) {
  QVector<LineaInforme> r;
  const db::Snapshot t =
      bd.snapshot(QStringLiteral("SELECT linea, apartado FROM T_INFORME_CALIFICACIONES ORDER BY A_Informe_Calificaciones"));
  for (const auto& f : t.filas()) r.append({s(f[0]), f[1].toBool()});
  return r;
}

// Walks the lines with r.y as the cursor. Headings take 15 points of height and the other rows 10,
// a little more than their 12 and 8 point fonts.
informe::Documento DocumentoFicha(const QVector<LineaInforme>& lineas, bool cuartilla, const QString& ganaderia) {
  informe::Documento d(QStringLiteral("Informe"), cuartilla, cuartilla ? informe::Papel::A5 : informe::Papel::A4);
  const informe::Fuente linea = informe::Fuente{QStringLiteral("Liberation Mono"), 8}.bold();
  const informe::Fuente titulo = linea.tam(12);
  informe::Redactor r(
      d,
      [ganaderia](informe::Redactor& r) {
        r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), informe::mm(7)), ganaderia, informe::Fuente().tam(12).bold(),
                Qt::AlignHCenter | Qt::AlignVCenter);
        r.y += informe::mm(9);
      },
      {informe::mm(5), informe::mm(8), informe::mm(3), informe::mm(8)});
  for (const LineaInforme& l : lineas) {
    const double alto = informe::pt(l.apartado ? 15 : 10);
    // Room for the whole row is asked for before r.y is read, so the rectangle below has to be
    // worked out after this call.
    r.asegura(alto);
    // A line longer than the page is wide (the rule) is narrowed, never cut.
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), alto), l.linea,
            informe::cabeEn(l.linea, l.apartado ? titulo : linea, r.anchoUtil()), Qt::AlignLeft | Qt::AlignVCenter);
    r.y += alto;
  }
  r.termina();
  return d;
}

void VaciaInformeCalificaciones(db::Database& bd) { bd.execute(QStringLiteral("DELETE FROM T_INFORME_CALIFICACIONES")); }

}  // namespace reports::fichas
