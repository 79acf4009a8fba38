/*
 * Builds one animal's record as fixed-width lines, splits them into pages and chooses what a
 * printing run puts on paper that may already carry the first lines. RellenaCorvino reads the
 * animal, its ancestors and its offspring into a RegistroCorvino. NumeraPaginasCorvino must number
 * those lines before PreparaTirada or ConfirmaImpresion, since both take the last page from the
 * last line. Between runs the state lives in T_FICHAS: the count of lines on paper, the page less
 * one, and the marks of the offspring. ListaCamada stands apart and shows that state for a herd's
 * animals.
 */
#include "reports/Camada.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Informe.h"
#include "reports/LineasTexto.h"

namespace reports::camada {

using texto::Ajusta;
using texto::Blancos;
using texto::Linea;
using texto::Trozos;

namespace {

// A number 0 does not count as missing, because its text is "0".
bool falta(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }
QString s(const QVariant& v) { return core::TextoDeValor(v); }

// Number "000" (nothing when empty), "/", the guarismo's last three digits
// (nothing without a birth date).
QString codigoAncestro(const QVariant& numero, const QVariant& nacimiento) {
  // The slash is written even when both parts are empty, and lineaAncestro relies on that: a
  // result of just "/" means that there is no code.
  return (falta(numero) ? QString() : cg::numero000(s(numero))) + QLatin1Char('/') +
         cg::guarismo(db::aFecha(nacimiento), 3);
}

// With a name but no code, ten blanks stand in for the code: three digits, the slash, three digits
// and the three blanks before the name, 3 + 1 + 3 + 3 = 10. The names of the ancestors thus stay
// in one column.
QString lineaAncestro(const QString& etiqueta, const QString& codigo, const QVariant& nombre) {
  const bool hayNombre = !falta(nombre), hayCodigo = codigo != QLatin1String("/");
  if (hayCodigo && hayNombre) return etiqueta + codigo + Blancos(3) + s(nombre);
  if (hayNombre) return etiqueta + Blancos(10) + s(nombre);
  if (hayCodigo) return etiqueta + codigo;
  return etiqueta;
}

}  // namespace

// The blanks for an empty left column hold the right column in place on heading rows that have no
// observation text.
QString LineaCorvino::texto() const {
  return (columna1.isEmpty() ? Blancos(kAnchoIzquierda) : columna1) + (columna2.isNull() ? QString() : s(columna2));
}

// "First" means the lowest A_Tientas key, which need not be the earliest date.
PrimeraTienta LeePrimeraTienta(db::Database& bd, qint64 idFicha) {
  const db::Snapshot t = bd.snapshot(
      QStringLiteral("SELECT FechaTienta, ObserAnimal FROM T_TIENTAS WHERE A_Fichas = ? ORDER BY A_Tientas LIMIT 1"),
      {idFicha});
  if (t.vacio()) return {};
  return {true, db::aFecha(t.campo(0)), t.campo(1)};
}

// The inner joins pass over a characteristic whose subapartado or type row does not exist, so the
// next one by key is taken.
PrimeraCaracteristica LeePrimeraCaracteristica(db::Database& bd, qint64 idFicha) {
  const db::Snapshot car = bd.snapshot(
      QStringLiteral("SELECT S.Descripcion, T.Descripcion FROM T_CARACTERISTICAS C "
                     "JOIN T_SUBAPARTADOS S ON C.A_SubApartados = S.A_SubAPartados "
                     "JOIN T_TIPOS_CARACTERISTICAS T ON C.A_Tipos_Caracteristicas = T.A_Tipos_Caracteristicas "
                     "WHERE C.A_Fichas = ? ORDER BY C.A_Caracteristricas LIMIT 1"),
      {idFicha});
  if (car.vacio()) return {};
  return {true, s(car.campo(0)), s(car.campo(1))};
}

// The left joins keep the animal's row when an ancestor is unknown; the columns of that ancestor
// are then null, and so are those of the grandparents reached through it.
db::Snapshot AnimalYAncestros(db::Database& bd, qint64 id) {
  return bd.snapshot(
      QStringLiteral(
          "SELECT f.FechaNacimiento, f.Sexo, f.PuntuaTemp, f.Resena, f.Nombre, f.Sigla, f.Numero, "
          "p.Numero AS n_p, p.FechaNacimiento AS f_p, p.Nombre AS nom_p, "
          "m.Numero AS n_m, m.FechaNacimiento AS f_m, m.Nombre AS nom_m, "
          "ap.Numero AS n_ap, ap.FechaNacimiento AS f_ap, ap.Nombre AS nom_ap, "
          "aap.Numero AS n_aap, aap.FechaNacimiento AS f_aap, aap.Nombre AS nom_aap, "
          "am.Numero AS n_am, am.FechaNacimiento AS f_am, am.Nombre AS nom_am, "
          "aam.Numero AS n_aam, aam.FechaNacimiento AS f_aam, aam.Nombre AS nom_aam "
          "FROM T_FICHAS f LEFT JOIN T_FICHAS p ON f.A_Padre = p.A_Fichas "
          "LEFT JOIN T_FICHAS m ON f.A_Madre = m.A_Fichas "
          "LEFT JOIN T_FICHAS ap ON p.A_Padre = ap.A_Fichas LEFT JOIN T_FICHAS aap ON p.A_Madre = aap.A_Fichas "
          "LEFT JOIN T_FICHAS am ON m.A_Padre = am.A_Fichas LEFT JOIN T_FICHAS aam ON m.A_Madre = aam.A_Fichas "
          "WHERE f.A_Fichas = ?"),
      {id});
}

qint64 Redondea(double v) { return qint64(std::nearbyint(v)); }

void AnadeLineaCorvino(QVector<LineaCorvino>& lineas, const QString& t) {
  for (const QString& trozo : Trozos(t, 112)) lineas.append({Linea(5, trozo, 112), QVariant()});
}

// The limit of four rows keeps the heading block at seven, three fixed rows and these; text beyond
// 4 x 80 = 320 characters is left out. The row width, 5 + 80, equals kAnchoIzquierda, so the
// ancestor printed beside it keeps its column.
QStringList EscribeObservacionesCorvino(const QString& observaciones) {
  QStringList filas;
  for (const QString& trozo : Trozos(observaciones, 80)) {
    if (filas.size() == 4) break;
    filas << Linea(5, trozo, 80);
  }
  return filas;
}

// An unknown animal returns early with `existe` false and no lines. Otherwise the record holds
// seven heading rows, the separator and the offspring entries, with page and line numbers still at
// 0.
RegistroCorvino RellenaCorvino(db::Database& bd, qint64 id, double ajusteEjemplar, bool nueva) {
  RegistroCorvino r;
  const db::Snapshot q1 =
      bd.snapshot(QStringLiteral("SELECT A_Fichas, numLinea, pagcorvino FROM T_FICHAS WHERE A_Fichas = ?"), {id});
  if (q1.vacio()) return r;
  r.existe = true;
  r.numlinea = nueva ? QVariant() : q1.campo(QStringLiteral("numLinea"));
  r.pagcorvino = nueva ? QVariant(0) : q1.campo(QStringLiteral("pagcorvino"));
  // A null count stands for -1, so a record never printed gives -1 when the adjustment is 0, and
  // 50 stored lines with an adjustment of 2 give 52. PreparaTirada tests this value against -1 and
  // against the number of lines.
  r.lineaImpresa = Redondea((r.numlinea.isNull() ? -1.0 : r.numlinea.toDouble()) + ajusteEjemplar);

  const db::Snapshot a = AnimalYAncestros(bd, id);
  auto c = [&](const char* campo) { return a.campo(QString::fromLatin1(campo)); };
  const QString sexo = s(c("Sexo"));

  // The test: a cow's tienta; anyone else's lidia, else tienta.
  QString prueba, observaciones;
  QVariant fuente;
  // Sets the wording and the observations together. Without a tienta it leaves both untouched, so
  // the test text stays empty; a tienta without a valid date still prints its word and "el".
  auto tienta = [&](const QString& palabra) {
    const PrimeraTienta t = LeePrimeraTienta(bd, id);
    if (!t.hay) return false;
    prueba = palabra + QStringLiteral(" el ") +
             (t.fecha.isValid() ? t.fecha.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    fuente = t.observaciones;
    return true;
  };
  if (sexo == QLatin1String("H")) {
    tienta(QStringLiteral("Tentada"));
  } else {
    const QString palabraLidia = sexo.isEmpty() ? QStringLiteral("Tentado/a") : QStringLiteral("Lidiado");
    // The lowest A_Toros_Lidia key decides when the animal has several rows. The tienta is looked
    // up only if this query finds nothing.
    const db::Snapshot l = bd.snapshot(
        QStringLiteral("SELECT L.FechaLidia, TL.ObservacionesA FROM T_LIDIAS L JOIN T_TOROS_LIDIA TL ON "
                       "L.A_Lidias = TL.A_Lidias WHERE TL.A_Fichas = ? ORDER BY TL.A_Toros_Lidia LIMIT 1"),
        {id});
    if (!l.vacio()) {
      const QDate f = db::aFecha(l.campo(QStringLiteral("FechaLidia")));
      prueba = palabraLidia + QStringLiteral(" el ") + (f.isValid() ? f.toString(QStringLiteral("dd-MM-yyyy")) : QString());
      fuente = l.campo(QStringLiteral("ObservacionesA"));
    } else {
      tienta(sexo.isEmpty() ? QStringLiteral("Tentado/a") : QStringLiteral("Tentado"));
    }
  }
  // Each CR LF pair becomes a blank because the text is cut into rows by character count, and a
  // line break inside a row would upset the fixed layout.
  if (!fuente.isNull()) observaciones = s(fuente).replace(QStringLiteral("\r\n"), QStringLiteral(" "));

  // Row 1: code, name and the first characteristic.
  const PrimeraCaracteristica car = LeePrimeraCaracteristica(bd, id);
  const QString& sub = car.subapartado;
  const QString& tipo = car.tipo;
  const QString cgAnimal = s(c("Sigla")) + QLatin1Char(' ') + cg::guarismo(db::aFecha(c("FechaNacimiento")), 3) +
                           QLatin1Char(' ') + sexo + QLatin1Char(' ') +
                           (falta(c("Numero")) ? QString() : cg::numero000(s(c("Numero"))));
  // A heading longer than the left column is cut, so the right column
  // keeps its place.
  const QString fila1 = Ajusta(Blancos(5) + cgAnimal + Blancos(2) + s(c("Nombre")) + Blancos(10) +
                                   (sub.isEmpty() ? Blancos(10) : sub) + Blancos(3) + (tipo.isEmpty() ? Blancos(10) : tipo),
                               kAnchoIzquierda);
  // Row 2: the coat and the cells of sections 3 and 4.
  QString fila2 = Blancos(kAnchoIzquierda);
  // A null coat leaves the whole row blank, the cells of sections 3 and 4 included.
  if (!c("Resena").isNull()) {
    auto celda = [&](int apartado) {
      const db::Snapshot t = bd.snapshot(
          QStringLiteral("SELECT T.Descripcion FROM T_CARACTERISTICAS C LEFT JOIN T_TIPOS_CARACTERISTICAS T ON "
                         "C.A_Tipos_Caracteristicas = T.A_Tipos_Caracteristicas WHERE C.A_Apartados = ? AND "
                         "C.A_Fichas = ? ORDER BY C.A_Caracteristricas LIMIT 1"),
          {apartado, id});
      // At most five characters are kept in a cell of six, so one blank separates it from what
      // follows.
      return t.vacio() ? Blancos(6) : Ajusta(s(t.campo(0)).left(5), 6);
    };
    fila2 = Ajusta(Blancos(5) + core::DameTextoResenas(s(c("Resena")), false).left(34) + Blancos(2) + celda(3) +
                       celda(4),
                   kAnchoIzquierda);
  }
  const QString fila3 = Ajusta(Blancos(5) + s(c("PuntuaTemp")) + Blancos(40) + prueba, kAnchoIzquierda);

  QStringList izquierda = {fila1, fila2, fila3};
  izquierda << EscribeObservacionesCorvino(observaciones);
  while (izquierda.size() < 7) izquierda << QString();
  const QStringList derecha = {
      lineaAncestro(QStringLiteral("|Padre:  "), codigoAncestro(c("n_p"), c("f_p")), c("nom_p")),
      lineaAncestro(QStringLiteral("|Madre:  "), codigoAncestro(c("n_m"), c("f_m")), c("nom_m")),
      lineaAncestro(QStringLiteral("|A.p. :  "), codigoAncestro(c("n_ap"), c("f_ap")), c("nom_ap")),
      lineaAncestro(QStringLiteral("|Aa.p.:  "), codigoAncestro(c("n_aap"), c("f_aap")), c("nom_aap")),
      lineaAncestro(QStringLiteral("|A.m. :  "), codigoAncestro(c("n_am"), c("f_am")), c("nom_am")),
      lineaAncestro(QStringLiteral("|Aa.m.:  "), codigoAncestro(c("n_aam"), c("f_aam")), c("nom_aam"))};
  // There are six ancestors for seven rows, so the last heading row has a null right column.
  for (int i = 0; i < 7; ++i) r.lineas.append({izquierda[i], i < 6 ? QVariant(derecha[i]) : QVariant()});
  // NumeraPaginasCorvino recognises this row, and the closing row of each entry, by comparing the
  // text. Both must stay exactly equal to their constants, or the entries are no longer told
  // apart.
  r.lineas.append({kSeparadorHijos, QVariant()});

  // The offspring: a cow's by their dam with their sires, anyone else's by
  // their sire with their dams. Unmarked entries (new for the book) first
  // once the record has been printed.
  const bool vaca = sexo == QLatin1String("H");
  const QString propio = vaca ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre");
  const QString otro = vaca ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre");
  // The sort on fichacorvino is ascending: an entry with 0, the value ConfirmaImpresion stores for
  // listed offspring, comes before one with 1. The order matters because a continued printing
  // counts the lines on paper from the top.
  const QString orden = r.lineaImpresa != -1 ? QStringLiteral("f.fichacorvino, f.FechaNacimiento")
                                             : QStringLiteral("f.FechaNacimiento");
  // A daughter is listed when she has a score; other offspring when they have a row in
  // T_TOROS_LIDIA or one of the three destinations. The joins give one row per combination of
  // tienta and lidia, so an animal with two tientas and one lidia appears twice. The keys at the
  // end of the ORDER BY settle ties the same way on each run.
  const db::Snapshot h = bd.snapshot(
      QStringLiteral(
          "SELECT f.A_Fichas, f.Sexo, f.Numero, f.FechaNacimiento, f.Nombre, f.PuntuaTemp, o.Numero AS numOtro, "
          "o.Nombre AS nomOtro, o.FechaNacimiento AS nacOtro, ti.FechaTienta, ti.ObserAnimal, tl.Encierro, "
          "tl.ObservacionesA, l.FechaLidia, e.FechaTienta AS fechaEncierro, d.Descripcion FROM T_FICHAS f "
          "LEFT JOIN T_FICHAS o ON o.A_Fichas = f.%1 "
          "LEFT JOIN T_TIENTAS ti ON ti.A_Fichas = f.A_Fichas "
          "LEFT JOIN T_TOROS_LIDIA tl ON tl.A_Fichas = f.A_Fichas "
          "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
          "LEFT JOIN T_LIDIAS l ON l.A_Lidias = tl.A_Lidias "
          "LEFT JOIN T_ENCIERROS e ON e.A_Tientas = tl.A_Lidias "
          "WHERE f.%2 = ? AND CASE WHEN f.Sexo = 'H' THEN ifnull(f.PuntuaTemp, '') <> '' "
          "ELSE f.A_Fichas IN (SELECT A_Fichas FROM T_TOROS_LIDIA) "
          "OR upper(d.Descripcion) IN ('SEMENTAL', 'LIDIA CALLE', 'RTNTA MTDRO') END "
          "ORDER BY %3, f.A_Fichas, ti.A_Tientas, tl.A_Toros_Lidia")
          .arg(otro, propio, orden),
      {id});
  // The heading rows and the separator stay in the record even without offspring. The result is 0
  // if the animal was printed before and -1 if not; with `nueva` the count is null, so it is -1.
  if (h.vacio()) {
    r.sinHijos = !r.numlinea.isNull();
    r.resultado = r.sinHijos ? 0 : -1;
    return r;
  }
  r.resultado = r.numlinea.isNull() ? -1 : 1;
  const db::Columnas& cols = h.columnas();
  for (const auto& f : h.filas()) {
    auto v = [&](const char* campo) { return f[cols.indice(QString::fromLatin1(campo))]; };
    const QString sexoHijo = s(v("Sexo"));
    const bool hembra = sexoHijo == QLatin1String("H");
    // Gives the first of the named fields that is neither null nor empty, or a null value when all
    // are missing.
    auto primera = [&](std::initializer_list<const char*> campos) {
      for (const char* campo : campos)
        if (!falta(v(campo))) return v(campo);
      return QVariant();
    };
    QVariant fecha;
    // The order of the fields sets the preference and the later one is the fallback. A null
    // Encierro takes the last branch together with a true one; only an explicit false puts the
    // lidia date first.
    if (hembra)
      fecha = primera({"FechaTienta"});
    else if (s(v("Descripcion")).toUpper() == QLatin1String("SEMENTAL"))
      fecha = primera({"FechaTienta", "FechaLidia"});
    else if (!v("Encierro").isNull() && !v("Encierro").toBool())
      fecha = primera({"FechaLidia", "FechaTienta"});
    else
      fecha = primera({"fechaEncierro", "FechaTienta"});

    // Missing parts become three blanks here, unlike in codigoAncestro, so that the slash stays in
    // its column from one offspring to the next.
    const QString cgHijo = (falta(v("Numero")) ? Blancos(3) : cg::numero000(s(v("Numero")))) + QLatin1Char('/') +
                           (db::aFecha(v("FechaNacimiento")).isValid()
                                ? cg::guarismo(db::aFecha(v("FechaNacimiento")), 3)
                                : Blancos(3));
    QString nomPM;
    if (!falta(v("nomOtro")))
      nomPM = (falta(v("numOtro")) ? Blancos(3) : cg::numero000(s(v("numOtro")))) + QLatin1Char('-') + s(v("nomOtro"));
    const QDate nacOtro = db::aFecha(v("nacOtro"));

    QString l = Blancos(5);
    l += sexoHijo.isEmpty() ? Blancos(1) : sexoHijo + Blancos(2);
    l += cgHijo + Blancos(2);
    // From here a missing name, score, destination or other parent leaves as many blanks as the
    // filled cell takes: 14 + 4 = 18, 27 + 3 = 30, 13 + 4 = 17 and 17 + 1 = 18.
    l += falta(v("Nombre")) ? Blancos(18) : Ajusta(s(v("Nombre")), 14) + Blancos(4);
    l += fecha.isValid() ? informe::fecha(fecha) + Blancos(4) : Blancos(10);
    l += falta(v("PuntuaTemp")) ? Blancos(30) : Ajusta(s(v("PuntuaTemp")), 27) + Blancos(3);
    l += falta(v("Descripcion")) ? Blancos(17) : Ajusta(s(v("Descripcion")), 13) + Blancos(4);
    l += nomPM.isEmpty() ? Blancos(18) : Ajusta(nomPM, 17) + Blancos(1);
    if (nacOtro.isValid()) l += QLatin1Char('/') + cg::guarismo(nacOtro, 3);
    const qint64 idHijo = v("A_Fichas").toLongLong();
    LineaCorvino primeraLinea{l, QVariant()};
    // Only the first line of an entry carries the key; GuardaCorvino finds the printed offspring
    // through it.
    primeraLinea.aFichas = idHijo;
    r.lineas.append(primeraLinea);
    // The joins can repeat an offspring, and this check keeps its key once in the list that
    // ConfirmaImpresion walks.
    if (!r.hijos.contains(idHijo)) r.hijos.append(idHijo);

    const QVariant obsTienta = v("ObserAnimal"), obsLidia = v("ObservacionesA");
    // For a daughter only the tienta notes are written. For the others the lidia notes come first,
    // and the tienta notes follow with "CAMPO: " in front.
    if (hembra) {
      if (!obsTienta.isNull()) AnadeLineaCorvino(r.lineas, s(obsTienta));
    } else if (!falta(obsTienta)) {
      if (!obsLidia.isNull()) AnadeLineaCorvino(r.lineas, s(obsLidia));
      AnadeLineaCorvino(r.lineas, QStringLiteral("CAMPO: ") + s(obsTienta));
    } else if (!falta(obsLidia)) {
      AnadeLineaCorvino(r.lineas, s(obsLidia));
    }
    r.lineas.append({kCierreHijo, QVariant()});
  }
  return r;
}

// The heading and the separator get offspring number 0; entries count from 1, and a closing row
// still belongs to the entry it ends.
void NumeraPaginasCorvino(QVector<LineaCorvino>& lineas, int n) {
  int linea = 1, pagina = 1, hijo = 0;
  int inicioEntrada = -1;  // index of the first line of the entry in progress
  for (int i = 0; i < lineas.size(); ++i) {
    LineaCorvino& l = lineas[i];
    // The first line after the separator, a closing row or a split becomes the start of the entry
    // in progress.
    if (hijo > 0 && inicioEntrada < 0) inicioEntrada = i;
    l.pagina = pagina;
    l.linea = linea;
    l.hijo = hijo;
    if (l.columna1 == kSeparadorHijos) {
      hijo = 1;
      inicioEntrada = -1;
    } else if (l.columna1 == kCierreHijo) {
      ++hijo;
      inicioEntrada = -1;
    }
    // An entry that closes on the last line of the page has already reset its start, so nothing is
    // moved.
    if (++linea > n) {
      ++pagina;
      linea = 1;
      // The part of the entry in progress on this page moves to the next
      // one, unless the entry began the page (then it is split).
      if (inicioEntrada >= 0 && lineas[inicioEntrada].pagina == pagina - 1 && lineas[inicioEntrada].linea > 1) {
        for (int k = inicioEntrada; k <= i; ++k) {
          lineas[k].pagina = pagina;
          lineas[k].linea = linea++;
        }
      } else {
        // The rest of a split entry is then treated as starting on the new page, so it can be
        // split again if it fills that one too.
        inicioEntrada = -1;
      }
    }
  }
}

void GuardaCorvino(db::Database& bd, const QVector<LineaCorvino>& lineas, int impresas) {
  QSet<qint64> marcados;
  // The smaller of the two counts bounds the loop, so `impresas` may exceed the number of lines.
  for (int i = 0; i < std::min<qsizetype>(impresas, lineas.size()); ++i)
    if (lineas[i].aFichas) marcados.insert(lineas[i].aFichas);
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM CORVINO"));
    db::Preparada ins(bd, QStringLiteral("INSERT INTO CORVINO (columna1, columna2, NumeroPagina, NumeroLinea, "
                                         "NumeroHijo, A_Fichas, Impreso) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The mark goes by offspring, not by row: a repeated entry further down is marked too if its
    // first appearance was printed. Key 0 is never put in the set, so rows without a key get 0.
    for (const LineaCorvino& l : lineas)
      ins.ejecuta({l.columna1, l.columna2.isNull() ? db::nulo() : l.columna2, l.pagina, l.linea, l.hijo,
                   l.aFichas ? QVariant(l.aFichas) : QVariant(), marcados.contains(l.aFichas) ? 1 : 0});
  });
}

Tirada PreparaTirada(const RegistroCorvino& r, bool nueva, double ajusteEjemplar, double ajusteLinea) {
  const int total = r.lineas.size();
  const int ultima = total ? r.lineas.last().pagina : 0;
  // A negative adjustment counts as 0. The blank lines are added to the page's capacity, so an
  // adjustment of 3 gives 45 lines and the 42 of the record still fit.
  const qint64 preludio = std::max<qint64>(0, Redondea(ajusteLinea));
  informe::RejillaLineas::Opciones o;
  o.lineasPorPagina = int(kLineasPorPagina + preludio);
  o.preludio = int(preludio);
  // Narrow margins: an offspring line (118 characters) fits the width.
  o.margenes = {informe::mm(4), informe::mm(6), informe::mm(2), informe::mm(4)};
  Tirada t{QString(), informe::RejillaLineas(o), 0};
  const bool guardada = !nueva && !r.numlinea.isNull();
  if (guardada) {
    const double n = r.numlinea.toDouble() + ajusteEjemplar;
    // A value equal to the total is accepted and means that all the lines are on paper.
    if (n < 0 || n > total) {
      t.error = QStringLiteral("El Ajuste de Ejemplares está fuera de rango.");
      return t;
    }
  }
  const bool hayPagina = !r.pagcorvino.isNull();
  // The stored page is one below the page number, so a stored 1 means page 2.
  const qint64 pagActual = r.pagcorvino.toLongLong() + 1;
  if (r.lineaImpresa != -1 && hayPagina && pagActual == ultima && r.lineaImpresa == total) {
    t.error = QStringLiteral("No hay registros para imprimir");
    return t;
  }
  if (r.lineaImpresa != -1 && hayPagina && pagActual > ultima) {
    t.error = QStringLiteral("La última página del informe es la número %1").arg(ultima);
    return t;
  }
  // The lines already on paper and the first page to print.
  int enPapel = 0, desde = 1;
  if (!nueva) {
    // The adjusted count is cut to a whole number, and it is also the index of the first line not
    // yet on paper: with 50 lines printed, lineas[50] is the 51st. When all are on paper that
    // index would lie past the end, hence the separate case for the first page.
    enPapel = guardada ? int(std::clamp<double>(std::trunc(r.numlinea.toDouble() + ajusteEjemplar), 0, total)) : 0;
    desde = enPapel >= total ? int(r.pagcorvino.toLongLong()) : r.lineas[enPapel].pagina;
  }
  int paginaAnterior = -1;
  for (int i = 0; i < total; ++i) {
    const LineaCorvino& l = r.lineas[i];
    if (l.pagina < desde) continue;
    // The break is explicit because a page can end short when an entry was moved whole to the next
    // one.
    if (paginaAnterior != -1 && l.pagina != paginaAnterior) t.rejilla.saltoPagina();
    if (paginaAnterior != l.pagina) ++t.paginas;
    paginaAnterior = l.pagina;
    // Lines already on paper take up their space as blanks, so the new ones fall below them when
    // the same sheet is fed again.
    if (guardada && enPapel < total && i < enPapel)
      t.rejilla.blanca();
    else
      t.rejilla.linea(l.texto());
  }
  return t;
}

// The number of lines stored becomes the starting point of the next continued printing. One
// transaction keeps it in step with the offspring's marks, which decide their order in that
// printing. An empty record counts as page 1 and stores 0.
void ConfirmaImpresion(db::Database& bd, qint64 id, const RegistroCorvino& r, const QDate& fecha) {
  const int ultima = r.lineas.isEmpty() ? 1 : r.lineas.last().pagina;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET FechaCorvino = ?, numlinea = ?, pagcorvino = ? WHERE A_Fichas = ?"),
               {db::fechaIso(fecha), int(r.lineas.size()), ultima - 1, id});
    for (qint64 hijo : r.hijos)
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 0 WHERE A_Fichas = ?"), {hijo});
  });
}

// Takes the page number counted from 1 and stores it less one; ListaCamada adds the one back and
// shows 0 for a null.
void FijaPaginaCorvino(db::Database& bd, qint64 id, int pagina) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET pagcorvino = ? WHERE A_Fichas = ?"), {pagina - 1, id});
}

// An animal whose guarismo expression is null compares as an empty text, so it is listed only when
// `ini` is empty.
db::Snapshot ListaCamada(db::Database& bd, qint32 herd, const QString& ini, const QString& fin, const QString& estado,
                         const QString& destino, Orden orden) {
  QString sql = QStringLiteral(
      "SELECT T_FICHAS.A_Fichas, T_FICHAS.numlinea, T_FICHAS.pagcorvino, formato(T_FICHAS.Numero, '000') AS NUMERO, "
      "guarismo(T_FICHAS.FechaNacimiento, 3) AS Guarismo, T_FICHAS.NumeroIdentificacion, T_FICHAS.Sexo, "
      "T_FICHAS.Nombre, T_FICHAS.FechaNacimiento, formato(M.Numero, '000') AS NUMEROM, M.Nombre AS NombreMadre, "
      "CASE WHEN T_FICHAS.pagcorvino IS NULL THEN 0 ELSE T_FICHAS.pagcorvino + 1 END AS pagina, "
      "T_FICHAS.FechaCorvino AS FechaImpr, CASE WHEN T_FICHAS.FechaBaja IS NULL THEN 'Alta' ELSE 'Baja' END AS "
      "Estado, ifnull(D.Descripcion, '') AS DESTINO FROM T_FICHAS LEFT JOIN T_FICHAS M ON T_FICHAS.A_Madre = "
      "M.A_Fichas LEFT JOIN T_DESTINOS D ON T_FICHAS.A_Destinos = D.A_Destinos WHERE T_FICHAS.A_Ganaderias = ? "
      "AND ifnull(substr(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), -4), '') >= ? "
      "AND ifnull(substr(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), -4), '') <= ?");
  db::Params p{herd, ini, fin};
  // A state other than "Alta" or "Baja" adds no condition, so both kinds are listed.
  if (estado == QLatin1String("Alta")) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if (estado == QLatin1String("Baja")) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  if (destino == QLatin1String("Ninguno")) {
    sql += QStringLiteral(" AND ifnull(D.Descripcion, '') = ''");
  } else if (destino != QLatin1String("Todos") && !destino.isEmpty()) {
    // This placeholder comes after the three of the base query, so its value must be appended to
    // the parameters last.
    sql += QStringLiteral(" AND ifnull(D.Descripcion, '') = ?");
    p << destino;
  }
  switch (orden) {
    case Orden::Numero: sql += QStringLiteral(" ORDER BY T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, 0))"); break;
    case Orden::Nombre: sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre"); break;
    case Orden::Crotal:
      // Sorts on the last four characters of the identification, compared as text, with a null
      // taken as "0"; the name settles ties.
      sql += QStringLiteral(" ORDER BY substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4), T_FICHAS.Nombre");
      break;
    case Orden::Ninguno: break;
  }
  return bd.snapshot(sql, p);
}

}  // namespace reports::camada
