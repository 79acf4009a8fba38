/*
 * Gathers the judgements of an animal's offspring into working tables and lays them out as report
 * documents. InformeCalidad drives the work: for each animal it runs two passes on a worker
 * thread, and after each pass it reads the heading data and builds that pass's documents.
 * PasadaCalidad collects raw grades and scores by sex, then turns them into rows of
 * T_ESTCALIFICACION, where Calificacion marks the block. A pass empties these shared tables, so
 * its documents must be built before the next pass starts.
 */
#include "reports/Calidad.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>
#include <atomic>
#include <exception>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/TextosAnimal.h"
#include "ui/frmProgresoHijos.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Guardado.h"
#include "platform/Numeros.h"
#include "ui/InformeEnLote.h"

namespace reports {

namespace {

// Holds the single observer set by trasCadaPunto, shared by the whole process. It is called on
// whichever thread runs the pass, which is the worker when the pass comes from pasadaConProgreso.
std::function<void(int)>& observadorPunto() {
  static std::function<void(int)> f;
  return f;
}

// The catalogue of one judgement.
struct Juicio {
  const char* grados;     // per-animal grades
  const char* notas;      // per-animal scores
  const char* tipos;      // grade values
  const char* categorias;
  const char* subcategorias;
  const char* codCategoria;
  const char* puntuaciones;  // score values
  const char* tiposPuntuacion;
  const char* codPuntuacion;
  const char* sufijo;  // of the key columns: Lidia or Tienta
};
// Positional like the struct. The suffix completes key columns such as A_Categorias_Lidia, so it
// must match the spelling of the columns in the tables named beside it.
const Juicio kLidia{"T_CALIFICACIONES_LIDIA", "T_NOTAS_LIDIA",         "T_TIPOS_CALIFICACIONES_LIDIA",
                    "T_CATEGORIAS_LIDIA",     "T_SUBCATEGORIAS_LIDIA", "CodCategoriasLidia",
                    "T_PUNTUACIONES_LIDIA",   "T_TIPOS_PUNTUACIONES_LIDIA", "CodPuntuacionLidia",
                    "Lidia"};
const Juicio kTienta{"T_CALIFICACIONES_TIENTA", "T_NOTAS_TIENTA",         "T_TIPOS_CALIFICACIONES_TIENTA",
                     "T_CATEGORIAS_TIENTA",     "T_SUBCATEGORIAS_TIENTA", "CodCategoriasTienta",
                     "T_PUNTUACIONES_TIENTA",   "T_TIPOS_PUNTUACIONES_TIENTA", "CodPuntuacionTienta",
                     "Tienta"};

QString L(const char* s) { return QString::fromLatin1(s); }

// Collects the grades and scores of the offspring of one sex.
void recoge(db::Database& bd, const QString& columnaPadre, qint32 padre, const char* sexo, const Juicio& j,
            const char* tablaGrados, const char* tablaNotas) {
  // This condition is used twice in each statement below, once inside the count and once in the
  // outer WHERE, and each use has its own marker; that is why padre is bound twice. The inner h of
  // the count hides the outer one, so total covers all offspring of that sex, judged or not.
  const QString hijos = QStringLiteral("upper(h.Sexo) = '%1' AND h.%2 = ?").arg(L(sexo), columnaPadre);
  const QString total = QStringLiteral("(SELECT COUNT(*) FROM T_FICHAS h WHERE %1)").arg(hijos);
  // Offspring in stored order, each one's rows in theirs.
  bd.execute(QStringLiteral("INSERT INTO %1 (a_fichas, a_Calificaciones, total) "
                            "SELECT h.A_Fichas, c.A_Tipos_Calificaciones_%2, %3 FROM T_FICHAS h "
                            "JOIN %4 c ON c.A_Fichas = h.A_Fichas WHERE %5 "
                            "AND c.A_Tipos_Calificaciones_%2 IS NOT NULL AND c.A_Tipos_Calificaciones_%2 <> -1 "
                            "ORDER BY h.rowid, c.rowid")
                 .arg(L(tablaGrados), L(j.sufijo), total, L(j.grados), hijos),
             {padre, padre});
  // Scores follow the same rule as grades: a null or -1 value is no judgement and is not
  // collected, so an animal with only such rows does not enter the distinct counts made later.
  bd.execute(QStringLiteral("INSERT INTO %1 (a_fichas, a_Puntuaciones, total) "
                            "SELECT h.A_Fichas, n.A_Puntuaciones_%2, %3 FROM T_FICHAS h "
                            "JOIN %4 n ON n.A_Fichas = h.A_Fichas WHERE %5 "
                            "AND n.A_Puntuaciones_%2 IS NOT NULL AND n.A_Puntuaciones_%2 <> -1 "
                            "ORDER BY h.rowid, n.rowid")
                 .arg(L(tablaNotas), L(j.sufijo), total, L(j.notas), hijos),
             {padre, padre});
}

// Block of grades: one row per collected grade and sub-category of its
// category; a value gone from the catalogue counts under its key with
// empty texts.
void bloqueGrados(db::Database& bd, qint32 padre, const char* tabla, const Juicio& j, int bloque, const char* sexo,
                  const QString& descripcion) {
  // NejemplaresT counts the distinct animals with any grade in the collecting table and
  // NejemplaresP those with this grade. If three sons are graded and two of them hold grade 7, its
  // rows carry 3 and 2. The join with sub-categories multiplies rows: those two sons in a category
  // with three sub-categories give six equal-count rows, which DocumentoCalifHijos folds again.
  // The LEFT JOINs keep a grade whose catalogue row is gone.
  bd.execute(
      QStringLiteral(
          "INSERT INTO T_ESTCALIFICACION (a_fichas, Apartado, Ordena, Descripcion, Subapartado, Orden, "
          "NejemplaresT, NejemplaresP, Calificacion, Sexo) "
          "SELECT ?, cat.Descripcion, cat.%1, %2, sub.Descripcion, t.Orden, "
          "(SELECT COUNT(DISTINCT a_fichas) FROM %3), p.n, %4, '%5' FROM %3 x "
          "JOIN (SELECT a_Calificaciones AS k, COUNT(DISTINCT a_fichas) AS n FROM %3 GROUP BY a_Calificaciones) p "
          "ON p.k = x.a_Calificaciones "
          "LEFT JOIN %6 t ON t.A_Tipos_Calificaciones_%7 = x.a_Calificaciones "
          "LEFT JOIN %8 cat ON cat.A_Categorias_%7 = t.A_Categorias_%7 "
          "LEFT JOIN %9 sub ON sub.A_Categorias_%7 = cat.A_Categorias_%7 "
          "ORDER BY t.Orden, x.rowid, sub.rowid")
          .arg(L(j.codCategoria), descripcion, L(tabla))
          .arg(bloque)
          .arg(L(sexo), L(j.tipos), L(j.sufijo), L(j.categorias), L(j.subcategorias)),
      {padre});
}

// Block of scores: one row per distinct score value.
void bloqueNotas(db::Database& bd, qint32 padre, const char* tabla, const Juicio& j, int bloque, const char* sexo) {
  // Grouping by score gives one row for each value, with the distinct animals that hold it. The
  // description joins code and text with a blank, as in "7 Text"; DocumentoPuntuaHijos sorts on
  // that leading code. ifnull is needed because joining a null in SQL would make the whole text
  // null.
  bd.execute(QStringLiteral("INSERT INTO T_ESTCALIFICACION (a_fichas, Apartado, Descripcion, Orden, "
                            "NejemplaresT, NejemplaresP, Calificacion, Sexo) "
                            "SELECT ?, tp.Descripcion, ifnull(v.%1, '') || ' ' || ifnull(v.Descripcion, ''), "
                            "tp.Orden, (SELECT COUNT(DISTINCT a_fichas) FROM %2), p.n, %3, '%4' "
                            "FROM (SELECT a_Puntuaciones AS k, COUNT(DISTINCT a_fichas) AS n, MIN(rowid) AS r "
                            "FROM %2 GROUP BY a_Puntuaciones) p "
                            "LEFT JOIN %5 v ON v.A_Puntuaciones_%6 = p.k "
                            "LEFT JOIN %7 tp ON tp.A_Tipos_Puntuaciones_%6 = v.A_Tipos_Puntuaciones_%6 "
                            "ORDER BY tp.Orden, p.r")
                 .arg(L(j.codPuntuacion), L(tabla))
                 .arg(bloque)
                 .arg(L(sexo), L(j.puntuaciones), L(j.sufijo), L(j.tiposPuntuacion)),
             {padre});
}

// A text that falls back on another when empty.
QString oBien(const QString& a, const QString& b) {
  // Returns an SQL expression, not a value: a and b are column names set into the statement. Null
  // and empty count alike, and the result is never null.
  return QStringLiteral("CASE WHEN ifnull(%1, '') = '' THEN ifnull(%2, '') ELSE %1 END").arg(a, b);
}

}  // namespace

void trasCadaPunto(std::function<void(int)> f) { observadorPunto() = std::move(f); }

// Runs one pass inside a single transaction. The callback receives 0, 25, 50, 62, 75, 88 and 100,
// and a false answer to any of them, even the last, makes the function return false. An empty
// callback lets the pass run to its end. Other exceptions are not caught here, so false means
// stopped and nothing else.
bool PasadaCalidad(db::Database& bd, qint32 padre, Pasada pasada, const Punto& punto) {
  struct Parada {};
  const auto checkpoint = [&](int avance) {
    if (observadorPunto()) observadorPunto()(avance);
    // Throwing leaves the transaction's body by an exception instead of a normal return, so a
    // stopped pass is not taken for a finished one. The local type cannot be confused with a real
    // error in the catch below.
    if (punto && !punto(avance)) throw Parada{};
  };
  // The two passes cross the judgements: in the Lidia pass sons are read from the lidia tables and
  // daughters from the tienta ones, and in the other pass the reverse. InformeCalidad picks its
  // LIDIA and TIENTA headings by the same rule, so both places must change together.
  const Juicio& machos = pasada == Pasada::Lidia ? kLidia : kTienta;
  const Juicio& hembras = pasada == Pasada::Lidia ? kTienta : kLidia;
  try {
    bd.transaccion([&] {
      for (const char* t : {"T_CALIFICACIONESMACHOS", "T_CALIFICACIONESHEMBRAS", "T_PUNTUACIONESMACHOS",
                            "T_PUNTUACIONESHEMBRAS"})
        bd.execute(QStringLiteral("DELETE FROM %1").arg(L(t)));
      // Offspring by the sire column for a male parent, else by the dam's.
      const bool macho =
          bd.scalar(QStringLiteral("SELECT upper(Sexo) FROM T_FICHAS WHERE A_Fichas = ?"), {padre}).toString() ==
          QLatin1String("M");
      const QString columna = macho ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre");
      checkpoint(0);
      recoge(bd, columna, padre, "M", machos, "T_CALIFICACIONESMACHOS", "T_PUNTUACIONESMACHOS");
      checkpoint(25);
      recoge(bd, columna, padre, "H", hembras, "T_CALIFICACIONESHEMBRAS", "T_PUNTUACIONESHEMBRAS");
      checkpoint(50);

      // Only the result tables are emptied here. The four collecting tables filled above must
      // stay, as the blocks below are computed from them and HayCalificaciones and HayPuntuaciones
      // read them after the pass.
      for (const char* t : {"T_ESTCALIFICACION", "T_ESTPUNTUACION", "T_EJEMPLARCALIDAD"})
        bd.execute(QStringLiteral("DELETE FROM %1").arg(L(t)));
      bd.execute(QStringLiteral("INSERT INTO T_EJEMPLARCALIDAD (a_fichas) VALUES (?)"), {padre});
      // Sons: the male text (the female one when empty) in the first pass,
      // the male text always in the second; daughters alike with the female.
      const bool primera = pasada == Pasada::Lidia;
      // The block number is stored in Calificacion: 1 and 2 are grades of sons and daughters, 3
      // and 4 their scores. The loader, kindText and the report queries all rely on these numbers.
      bloqueGrados(bd, padre, "T_CALIFICACIONESMACHOS", machos, 1, "M",
                   primera ? oBien(QStringLiteral("t.Descripcion"), QStringLiteral("t.DescripcionH"))
                           : QStringLiteral("t.Descripcion"));
      checkpoint(62);
      bloqueGrados(bd, padre, "T_CALIFICACIONESHEMBRAS", hembras, 2, "H",
                   primera ? oBien(QStringLiteral("t.DescripcionH"), QStringLiteral("t.Descripcion"))
                           : QStringLiteral("t.Descripcion"));
      checkpoint(75);
      bloqueNotas(bd, padre, "T_PUNTUACIONESMACHOS", machos, 3, "M");
      checkpoint(88);
      bloqueNotas(bd, padre, "T_PUNTUACIONESHEMBRAS", hembras, 4, "H");
      checkpoint(100);
    });
  } catch (const Parada&) {
    return false;
  }
  return true;
}

// Call it after PasadaCalidad for the same animal: names, ancestors and offspring totals come from
// the stored records, but the four counts of judged offspring come from the rows the last pass
// left in T_ESTCALIFICACION.
CabeceraCalidad CargaDatosCalidadEjemplar(db::Database& bd, qint32 idFicha) {
  CabeceraCalidad c;
  const QString codigo = QStringLiteral("cg(%1.Sigla, %1.FechaNacimiento, %1.Sexo, %1.Numero, %2)");
  const int variante = static_cast<int>(cg::Variante::BlancoNumero);
  // The animal's own row keeps the table name as its alias; the others are the join aliases of the
  // query below. The order must match destino, which is walked with the same index.
  const char* alias[] = {"T_FICHAS", "p", "m", "ap", "aap", "am", "aam"};
  QString campos;
  // Each alias adds three columns, for instance n_p, s_p and c_p for p. The CASE gives an empty
  // code for an ancestor that was not found, instead of calling cg with nulls.
  for (const char* a : alias)
    campos += QStringLiteral("%1.Nombre AS n_%1, %1.PuntuaTemp AS s_%1, CASE WHEN %1.A_Fichas IS NULL THEN '' ELSE ")
                  .arg(L(a)) +
              codigo.arg(L(a)).arg(variante) + QStringLiteral(" END AS c_%1, ").arg(L(a));
  // Drops the comma and blank left after the last column, which would otherwise break the SELECT.
  campos.chop(2);
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT %1 FROM T_FICHAS "
                     "LEFT JOIN T_FICHAS p ON p.A_Fichas = T_FICHAS.A_Padre "
                     "LEFT JOIN T_FICHAS m ON m.A_Fichas = T_FICHAS.A_Madre "
                     "LEFT JOIN T_FICHAS ap ON ap.A_Fichas = p.A_Padre "
                     "LEFT JOIN T_FICHAS aap ON aap.A_Fichas = p.A_Madre "
                     "LEFT JOIN T_FICHAS am ON am.A_Fichas = m.A_Padre "
                     "LEFT JOIN T_FICHAS aam ON aam.A_Fichas = m.A_Madre WHERE T_FICHAS.A_Fichas = ?")
          .arg(campos),
      {idFicha});
  CabeceraCalidad::Animal* destino[] = {&c.ejemplar, &c.p, &c.m, &c.ap, &c.aap, &c.am, &c.aam};
  for (int i = 0; i < 7; ++i) {
    const QString a = L(alias[i]);
    destino[i]->nombre = core::LeeCampo(rs, QStringLiteral("n_") + a);
    destino[i]->puntua = core::LeeCampo(rs, QStringLiteral("s_") + a);
    destino[i]->codgen = core::LeeCampo(rs, QStringLiteral("c_") + a);
  }
  c.tienta = core::DameDatosTienta(idFicha, false);
  c.descripcionTienta = core::DameDatosTienta(idFicha, true);
  c.calificacion = core::DameCalificacionesTienta(idFicha);
  // Offspring over all herds, whichever parent the animal is.
  const db::Snapshot hijos = bd.snapshot(
      QStringLiteral("SELECT SUM(upper(Sexo) = 'M') AS machos, SUM(upper(Sexo) = 'M' AND A_Destinos = 3) AS "
                     "sementales, SUM(upper(Sexo) = 'H') AS hembras FROM T_FICHAS WHERE A_Madre = ? OR A_Padre = ?"),
      {idFicha, idFicha});
  // Each SUM adds comparisons that are 1 or 0. Without offspring the sums are null, which toInt
  // reads as 0.
  c.totalMachos = hijos.campo(QStringLiteral("machos")).toInt();
  c.sementales = hijos.campo(QStringLiteral("sementales")).toInt();
  c.totalHembras = hijos.campo(QStringLiteral("hembras")).toInt();
  // The rows of one block all carry the same NejemplaresT, so any one of them will do and LIMIT 1
  // needs no order.
  const auto total = [&](int kind) {
    return bd.scalar(QStringLiteral("SELECT NejemplaresT FROM T_ESTCALIFICACION WHERE Calificacion = ? LIMIT 1"),
                     {kind})
        .toInt();
  };
  c.calificadosMachos = total(1);
  c.puntuadosMachos = total(3);
  c.calificadosHembras = total(2);
  c.puntuadosHembras = total(4);
  return c;
}

// With 3 judged of 8 the percentage is 3 * 100.0 / 8 = 37.5; the 100.0 keeps the division from
// being an integer one. A total below 1 gives an empty title, which avoids dividing by zero and
// which kindText replaces with a plain heading.
QString TituloTipoCalidad(const QString& modo, int conDatos, int total, const QString& verbo) {
  if (total < 1) return {};
  const QString pc = numeros::Escribe(conDatos * 100.0 / total, 2);
  return QStringLiteral("%1   (%2 %3 de %4 ejemplares) %5%")
      .arg(modo)
      .arg(conDatos)
      .arg(verbo)
      .arg(total)
      .arg(pc);
}

namespace {

using informe::mm;

// Title, the animal's line and a rule, on every page of the three reports.
std::function<void(informe::Redactor&)> cabecera(const QString& titulo, const CabeceraCalidad& c) {
  // Captures copies of the title and the data, because the Redactor keeps the function and may
  // call it for later pages. It moves r.y by 19 mm, or by 24 mm when there is a puntua line, so
  // the body starts right below the rule.
  return [titulo, c](informe::Redactor& r) {
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(8)), titulo, informe::Fuente().tam(14).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    r.y += mm(9);
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)),
            c.ejemplar.nombre + QStringLiteral("   ") + c.ejemplar.codgen, informe::Fuente().tam(11).bold());
    r.y += mm(6);
    if (!c.ejemplar.puntua.isEmpty()) {
      r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(5)), c.ejemplar.puntua, informe::Fuente().tam(9));
      r.y += mm(5);
    }
    r.linea(QPointF(r.izquierda(), r.y + mm(1)), QPointF(r.derecha(), r.y + mm(1)));
    r.y += mm(4);
  };
}

// Builds the heading of a group from its current row: odd block numbers are sons, even ones
// daughters. The judged count and the total are taken for the same sex, and without offspring of
// that sex the heading is just MACHOS or HEMBRAS.
QString kindText(const db::Snapshot& s, const CabeceraCalidad& c, const QString& modoM, const QString& modoH,
                 bool grados) {
  const int kind = s.campo(QStringLiteral("Calificacion")).toInt();
  const bool machos = kind == 1 || kind == 3;
  const QString verbo = grados ? QStringLiteral("calificados") : QStringLiteral("puntuados");
  const int con = grados ? (machos ? c.calificadosMachos : c.calificadosHembras)
                         : (machos ? c.puntuadosMachos : c.puntuadosHembras);
  const QString t =
      TituloTipoCalidad(machos ? modoM : modoH, con, machos ? c.totalMachos : c.totalHembras, verbo);
  return t.isEmpty() ? (machos ? QStringLiteral("MACHOS") : QStringLiteral("HEMBRAS")) : t;
}

}  // namespace

informe::Documento DocumentoCalidadGen(const CabeceraCalidad& c) {
  informe::Documento d(QStringLiteral("Informe de Calidad del Ejemplar"), false, informe::Papel::A4);
  informe::Redactor r(d, cabecera(QStringLiteral("Informe de Calidad del Ejemplar"), c));
  const informe::Fuente rotulo = informe::Fuente().tam(9).bold();
  const informe::Fuente normal = informe::Fuente().tam(9);
  const auto apartado = [&](const QString& t) {
    // Asks for 8 mm before drawing, a little more than the 7 mm used, so that the heading is not
    // cut at the foot of a page.
    r.asegura(mm(8));
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)), t, informe::Fuente().tam(11).bold());
    r.y += mm(7);
  };
  apartado(QStringLiteral("Tienta"));
  r.texto(QRectF(r.izquierda(), r.y, mm(35), mm(5)), QStringLiteral("Fecha / Torero:"), rotulo);
  r.texto(QRectF(r.izquierda() + mm(36), r.y, r.anchoUtil() - mm(36), mm(5)), c.tienta, normal);
  r.y += mm(6);
  r.texto(QRectF(r.izquierda(), r.y, mm(35), mm(5)), QStringLiteral("Observaciones:"), rotulo);
  r.y += mm(5);
  r.parrafo(c.descripcionTienta, normal, Qt::AlignLeft, mm(4));
  r.y += mm(2);
  r.texto(QRectF(r.izquierda(), r.y, mm(35), mm(5)), QStringLiteral("Calificaciones:"), rotulo);
  r.y += mm(5);
  // The grades come as one text with carriage returns between lines; empty lines are skipped.
  for (const QString& l : c.calificacion.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) r.parrafo(l, normal, Qt::AlignLeft, mm(4));
  r.y += mm(4);

  apartado(QStringLiteral("Genealogía"));
  const double ancho = r.anchoUtil() / 2;
  // Draws at the position given and leaves r.y alone, so the boxes can stand side by side. The 3
  // mm taken from the width is the gap between the columns.
  const auto caja = [&](double x, double y, const QString& quien, const CabeceraCalidad::Animal& a) {
    const QRectF marco(x, y, ancho - mm(3), mm(19));
    r.caja(marco);
    r.texto(QRectF(x + mm(2), y + mm(1), marco.width() - mm(4), mm(5)), quien, rotulo);
    r.texto(QRectF(x + mm(2), y + mm(6), marco.width() - mm(4), mm(5)), a.nombre + QStringLiteral("   ") + a.codgen,
            informe::Fuente().tam(10).bold());
    r.texto(QRectF(x + mm(2), y + mm(12), marco.width() - mm(4), mm(6)), a.puntua, normal);
  };
  // Offsets are in mm from y0 and each box is 19 high. The paternal grandparents fill 0 to 19 and
  // 21 to 40, with the father at 10 to 29, about halfway between them; the maternal side fills 44
  // to 84 likewise. The final 86 clears the lowest box.
  const double y0 = r.y;
  const double x0 = r.izquierda(), x1 = r.izquierda() + ancho;
  caja(x0, y0 + mm(10), QStringLiteral("Padre"), c.p);
  caja(x1, y0, QStringLiteral("Abuelo paterno"), c.ap);
  caja(x1, y0 + mm(21), QStringLiteral("Abuela paterna"), c.aap);
  caja(x0, y0 + mm(54), QStringLiteral("Madre"), c.m);
  caja(x1, y0 + mm(44), QStringLiteral("Abuelo materno"), c.am);
  caja(x1, y0 + mm(65), QStringLiteral("Abuela materna"), c.aam);
  r.y = y0 + mm(86);
  r.termina();
  return d;
}

informe::Documento DocumentoCalifHijos(db::Database& bd, const CabeceraCalidad& c, const QString& modoMachos,
                                       const QString& modoHembras) {
  informe::Documento d(QStringLiteral("Calificaciones de los hijos"), false, informe::Papel::A4);
  informe::Redactor r(d, cabecera(QStringLiteral("Calificaciones de los hijos"), c));
  // DISTINCT folds the rows repeated per sub-category.
  const db::Snapshot filas = bd.snapshot(QStringLiteral(
      "SELECT DISTINCT Ordena, Orden, trim(Apartado) AS Apartado, Descripcion, NejemplaresT, NejemplaresP, "
      "Calificacion FROM T_ESTCALIFICACION WHERE Calificacion = 1 OR Calificacion = 2 "
      "ORDER BY Calificacion, Orden, Ordena"));
  informe::OpcionesTabla o;
  informe::Grupo g;
  // Groups by block, which relies on the query sorting by Calificacion first so that each block's
  // rows arrive together.
  g.campo = QStringLiteral("Calificacion");
  g.titulo = [=](const db::Snapshot& s) { return kindText(s, c, modoMachos, modoHembras, true); };
  g.textoTotal.clear();
  o.grupos = {g};
  informe::tabla(r, filas,
                 {{QStringLiteral("Apartado"), mm(60), Qt::AlignLeft, QStringLiteral("Apartado")},
                  {QStringLiteral("Calificación"), mm(80), Qt::AlignLeft, QStringLiteral("Descripcion")},
                  {QStringLiteral("Nº Ejemplares"), mm(30), Qt::AlignRight, QStringLiteral("NejemplaresP")}},
                 o);
  r.termina();
  return d;
}

informe::Documento DocumentoPuntuaHijos(db::Database& bd, const CabeceraCalidad& c, const QString& modoMachos,
                                        const QString& modoHembras) {
  informe::Documento d(QStringLiteral("Puntuaciones de los hijos"), false, informe::Papel::A4);
  informe::Redactor r(d, cabecera(QStringLiteral("Puntuaciones de los hijos"), c));
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)),
          QStringLiteral("Este ejemplar tiene un total de ") + QString::number(c.sementales) +
              QStringLiteral(" sementales"),
          informe::Fuente().tam(10));
  // Leaves 2 mm below the 6 mm line before the table.
  r.y += mm(8);
  // Ejemplares_Parciales adds the counts of all scores in the same block and section: values held
  // by 2 and 3 animals give 5 on each of their rows. IS is used instead of = so that rows with a
  // null Apartado also match each other. The cast reads only the leading number, so "9 Text" sorts
  // before "10 Text", which a text order would reverse.
  const db::Snapshot filas = bd.snapshot(QStringLiteral(
      "SELECT e.*, (SELECT SUM(t.NejemplaresP) FROM T_ESTCALIFICACION t WHERE t.Calificacion = e.Calificacion "
      "AND t.Apartado IS e.Apartado) AS Ejemplares_Parciales FROM T_ESTCALIFICACION e "
      "WHERE e.Calificacion = 3 OR e.Calificacion = 4 "
      // The score types in their order; within one, the scores by their code (numbers as numbers).
      "ORDER BY e.Calificacion, e.Orden, e.Apartado, CAST(e.Descripcion AS REAL), e.Descripcion"));
  informe::OpcionesTabla o;
  informe::Grupo tipo;
  tipo.campo = QStringLiteral("Calificacion");
  tipo.titulo = [=](const db::Snapshot& s) { return kindText(s, c, modoMachos, modoHembras, false); };
  tipo.textoTotal.clear();
  informe::Grupo apartado;
  apartado.campo = QStringLiteral("Apartado");
  // Shows the section, its sum and the count of scored offspring of that sex, as in "Name   5 de
  // 8". An animal scored with two values of a section is in the sum twice, but only once in the
  // second figure.
  apartado.titulo = [=](const db::Snapshot& s) {
    const bool machos = s.campo(QStringLiteral("Calificacion")).toInt() == 3;
    const qint64 suma = core::SacaEnteroCampo(s, QStringLiteral("Ejemplares_Parciales"));
    return core::LeeCampo(s, QStringLiteral("Apartado")) + QStringLiteral("   ") + QString::number(suma) +
           QStringLiteral(" de ") + QString::number(machos ? c.puntuadosMachos : c.puntuadosHembras);
  };
  apartado.textoTotal.clear();
  // The outer group comes first; the query's order, with Calificacion before Orden and Apartado,
  // follows the same nesting.
  o.grupos = {tipo, apartado};
  informe::tabla(r, filas,
                 {{QStringLiteral("Puntuación"), mm(120), Qt::AlignLeft, QStringLiteral("Descripcion")},
                  {QStringLiteral("Nº Ejemplares"), mm(40), Qt::AlignRight, QStringLiteral("NejemplaresP")}},
                 o);
  r.termina();
  return d;
}

// Answers for the last pass only, since PasadaCalidad empties and refills both tables.
bool HayCalificaciones(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM T_CALIFICACIONESMACHOS) + "
                                  "(SELECT COUNT(*) FROM T_CALIFICACIONESHEMBRAS)"))
             .toInt() > 0;
}

bool HayPuntuaciones(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM T_PUNTUACIONESMACHOS) + "
                                  "(SELECT COUNT(*) FROM T_PUNTUACIONESHEMBRAS)"))
             .toInt() > 0;
}

// Looks at the stored records, so it needs no pass beforehand. Both parent columns are tested,
// whatever the animal's sex. The mere presence of a grade row is enough here, even one holding -1,
// which recoge would not collect.
bool TieneHijosJuzgados(db::Database& bd, qint32 idFicha) {
  return bd.scalar(QStringLiteral(
                       "SELECT EXISTS (SELECT 1 FROM T_FICHAS h WHERE (h.A_Padre = ? OR h.A_Madre = ?) AND "
                       "(h.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_LIDIA) OR "
                       "h.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA) OR h.PuntuaTemp IS NOT NULL))"),
                   {idFicha, idFicha})
      .toBool();
}

namespace {

// One pass on a worker thread (its own connection) behind the progress
// window; false when the user cancelled (the pass then rolled back).
bool pasadaConProgreso(qint32 id, Pasada pasada, QWidget* padre) {
  // Clears what an earlier run may have left; otherwise the loop below would cancel this pass at
  // once.
  genealogy::bCancelarHijos = false;
  frmProgresoHijos progreso(padre ? padre : QApplication::activeWindow());
  // Events are processed while the worker runs, so the window is modal to keep the user from
  // starting other work in the program's other windows.
  progreso.setWindowModality(Qt::ApplicationModal);
  progreso.show();
  std::atomic<bool> cancelar{false};
  std::atomic<int> avance{0};
  std::exception_ptr error;
  bool hecha = false;
  // The path is read on the calling thread, and the worker opens the database from it instead of
  // sharing this connection.
  const QString ruta = core::bd().ruta();
  QThread* hilo = QThread::create([&] {
    try {
      hecha = PasadaCalidad(db::Database::en(ruta), id, pasada, [&](int a) {
        avance = a;
        // Runs on the worker at each checkpoint, so a cancel takes effect only when the pass
        // reaches the next one.
        return !cancelar.load();
      });
    } catch (...) {
      // An exception must not leave the thread's function, as that would end the program; it is
      // kept here and thrown again on the calling thread.
      error = std::current_exception();
    }
    // Stands after the catch so that it also runs when the pass failed, and on the worker itself,
    // before that thread ends.
    db::Database::cierraTodas();
  });
  hilo->start();
  // Waits up to 15 ms at a time, then lets the window repaint and take clicks. The loop ends only
  // when the thread has finished, which matters because the worker uses this function's locals by
  // reference; after it, hecha and error can be read without a lock.
  while (!hilo->wait(QDeadlineTimer(15))) {
    QApplication::processEvents();
    progreso.PgbGeneral->setValue(avance.load());
    // The window's flag is read on this thread only and passed on through the atomic, which is
    // what the worker looks at.
    if (genealogy::bCancelarHijos) cancelar = true;
  }
  delete hilo;
  progreso.hide();
  // Comes after the window is hidden and before hecha is used, so a failed pass is reported as an
  // error and not as a cancel.
  if (error) std::rethrow_exception(error);
  if (!hecha) genealogy::bCancelarHijos = true;
  return hecha;
}

}  // namespace

// Returns nothing as soon as one pass is cancelled, dropping the pages already made for earlier
// animals. With an empty list it returns a document to which no report was added.
std::optional<informe::Documento> InformeCalidad(const QVector<qint32>& ids, QWidget* padre) {
  informe::Documento todo(QStringLiteral("Informe de Calidad"), false, informe::Papel::A4);
  db::Database& bd = core::bd();
  for (const qint32 id : ids) {
    for (const Pasada pasada : {Pasada::Lidia, Pasada::Tienta}) {
      if (!pasadaConProgreso(id, pasada, padre)) return std::nullopt;
      const CabeceraCalidad c = CargaDatosCalidadEjemplar(bd, id);
      const bool primera = pasada == Pasada::Lidia;
      const QString modoM = primera ? QStringLiteral("LIDIA") : QStringLiteral("TIENTA");
      const QString modoH = primera ? QStringLiteral("TIENTA") : QStringLiteral("LIDIA");
      // The sheet of the animal itself does not depend on the pass, so it is added once, in the
      // first. The offspring reports may appear twice, once for each pass, and are left out when
      // nothing was collected.
      if (primera) todo.anade(DocumentoCalidadGen(c));
      if (HayPuntuaciones(bd)) todo.anade(DocumentoPuntuaHijos(bd, c, modoM, modoH));
      if (HayCalificaciones(bd)) todo.anade(DocumentoCalifHijos(bd, c, modoM, modoH));
    }
  }
  // Numbering waits until all the parts are joined, so that it covers the whole document.
  todo.numeraPaginas();
  return todo;
}

// Saves first, then prints if asked, and last opens the saved file. An empty path from the save
// step ends the work there with an empty result, so nothing is printed or opened without a saved
// document.
QString EntregaInformeCalidad(const informe::Documento& d, bool imprimir, QWidget* padre) {
  archivos::creaCarpetas();
  // The folders are created just before, since the proposed path lies inside Informes. The PDF is
  // written by the function passed in, once the destination is known.
  const QString ruta = guardado::guardaComo(
      QStringLiteral("Salvar documento de pdf"), archivos::ruta(QStringLiteral("Informes/informeCalidad.pdf")),
      QStringLiteral("Documento de PDF|*.pdf"),
      [&](const QString& destino) { return ui::exportaConProgreso(d, destino, ui::escribePdf, padre); });
  if (ruta.isEmpty()) return {};
  if (imprimir) informe::imprime(d, padre, true);
  guardado::abreDocumento(ruta);
  return ruta;
}

}  // namespace reports
