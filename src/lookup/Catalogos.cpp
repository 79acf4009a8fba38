/*
 * Describes each lookup table as data and builds the shared operations on those descriptions. A
 * deletion goes through EliminaFila, which asks UsosDe for rows that still hold the key and
 * deletes only when it gets no refusal. A new reference to a lookup table therefore has to be
 * added to its list of uses, or the deletion will not notice it. The text match and the causes of
 * exit stand apart from this.
 */
#include "lookup/Catalogos.h"

#include <QStringList>

#include "core/Globales.h"

namespace lookup {

namespace {
// A pattern with an empty column that usoDe fills in. It must stay above the catalogues, because
// objects in one source file are initialised in the order they are defined.
const Uso kFichas{"T_FICHAS", "", "ejemplar", "ejemplares"};
Uso usoDe(const Uso& base, const char* columna) {
  Uso u = base;
  u.columna = QString::fromLatin1(columna);
  return u;
}
// Table and column names are plain ASCII, but the words shown to the user carry accents, as in
// "explotación", and need UTF-8.
Uso uso(const char* tabla, const char* columna, const char* singular, const char* plural) {
  return {QString::fromLatin1(tabla), QString::fromLatin1(columna), QString::fromUtf8(singular),
          QString::fromUtf8(plural)};
}
}  // namespace

namespace cat {
// With an empty list of uses UsosDe finds nothing to count, so EliminaFila never refuses these
// rows.
const Catalogo Veterinarios{"T_VETERINARIOS", "A_Veterinarios", "este veterinario", "lo", {}};
const Catalogo CausasVacaVacia{"T_CAUSAS_VACA_VACIA", "A_Causas_Vaca_Vacia", "esta causa", "la", {}};
const Catalogo Termos{"T_TERMOS", "A_Termos", "este termo", "lo", {}};
const Catalogo Pajuelas{"T_PAJUELAS", "A_Pajuelas", "esta pajuela", "la", {}};
const Catalogo MetodosDiagnostico{"T_METODOS_DIAGNOSTICO", "A_Metodos_Diagnostico", "este método", "lo", {}};
const Catalogo Razas{"T_RAZAS",
                     "a_Razas",
                     "esta raza",
                     "la",
                     {usoDe(kFichas, "a_Razas"),
                      uso("T_REGISTRO", "a_razas", "apunte del libro de registro", "apuntes del libro de registro")}};
const Catalogo FormasPago{"T_FORMAS_PAGO",
                          "A_Formas_Pago",
                          "esta forma de pago",
                          "la",
                          {uso("T_GRUPOS_VENTA", "A_FORMAS_PAGO", "venta", "ventas"), usoDe(kFichas, "A_Formas_Pago")}};
const Catalogo TrofeosToro{"T_TROFEOS_TORO",
                           "A_Trofeos_Toro",
                           "este trofeo",
                           "lo",
                           {uso("T_TOROS_LIDIA", "A_TROFEOS_TORO", "toro lidiado", "toros lidiados")}};
// Looks at the same table as TrofeosToro with the same wording; only the column tells the two
// kinds of trophy apart.
const Catalogo TrofeosTorero{"T_TROFEOS_TOREROS",
                             "A_Trofeos_Torero",
                             "este trofeo",
                             "lo",
                             {uso("T_TOROS_LIDIA", "A_TROFEOS_TORERO", "toro lidiado", "toros lidiados")}};
// Animals are freed by the deletion itself; bullfights must not keep a
// destino that no longer exists.
const Catalogo Destinos{
    "T_DESTINOS", "A_Destinos", "este destino", "lo", {uso("T_LIDIAS", "a_destinos", "lidia", "lidias")}};
const Catalogo Empresarios{"T_EMPRESARIOS",
                           "A_Empresarios",
                           "este empresario",
                           "lo",
                           {uso("T_LIDIAS", "A_Empresarios", "lidia", "lidias"),
                            uso("T_ENCIERROS", "A_Empresarios", "encierro", "encierros")}};
const Catalogo Representantes{"T_REPRESENTANTES",
                              "A_Representantes",
                              "este representante",
                              "lo",
                              {uso("T_LIDIAS", "A_Representantes", "lidia", "lidias"),
                               uso("T_ENCIERROS", "A_Representantes", "encierro", "encierros")}};
const Catalogo Paises{
    "T_PAISES", "A_Paises", "este país", "lo", {uso("T_PROVINCIAS", "A_Paises", "provincia", "provincias")}};
const Catalogo Provincias{"T_PROVINCIAS",
                          "A_Provincias",
                          "esta provincia",
                          "la",
                          {uso("T_LOCALIDADES", "A_Provincias", "localidad", "localidades")}};
// The order of the uses is the order in which the refusal names them.
const Catalogo Localidades{
    "T_LOCALIDADES",
    "A_Localidades",
    "esta localidad",
    "la",
    {uso("T_EXPLOTACIONES", "A_Localidades", "explotación", "explotaciones"),
     uso("T_PLAZAS", "A_LOCALIDADES", "plaza", "plazas"), uso("T_MATADEROS", "A_LOCALIDADES", "matadero", "mataderos"),
     uso("T_EMPRESARIOS", "A_Localidades", "empresario", "empresarios"),
     uso("T_REPRESENTANTES", "A_Localidades", "representante", "representantes"),
     uso("T_LIDIAS", "A_Localidades", "lidia", "lidias"),
     uso("T_ENCIERROS", "A_Localidades", "encierro", "encierros")}};
const Catalogo Plazas{
    "T_PLAZAS",
    "A_PLAZAS",
    "esta plaza",
    "la",
    {uso("T_LIDIAS", "A_Plazas", "lidia", "lidias"), uso("T_ENCIERROS", "A_Plazas", "encierro", "encierros")}};
// The animals' column is A_Matadero, without the final s of the key: a use carries the column's
// own name, which need not equal the key's.
const Catalogo Mataderos{"T_MATADEROS", "A_MATADEROS", "este matadero", "lo", {usoDe(kFichas, "A_Matadero")}};
const Catalogo Toreros{"T_TOREROS",
                       "A_Toreros",
                       "este torero",
                       "lo",
                       {uso("T_TIENTAS", "A_Toreros", "tienta", "tientas"),
                        uso("T_TOROS_LIDIA", "A_Toreros", "toro lidiado", "toros lidiados")}};
const Catalogo Resenas{"T_RESENAS", "A_Resenas", "esta reseña", "la", {}};
}  // namespace cat

// Counts the rows per use and joins the counts into one sentence. A torero with 2 tientas and 1
// bull gives "No se puede eliminar este torero porque lo utilizan 2 tientas y 1 toro lidiado."
QString UsosDe(const Catalogo& c, qint64 clave) {
  db::Database& bd = core::bd();
  QStringList partes;
  int total = 0;
  for (const Uso& u : c.usos) {
    // A database without this table or column cannot hold the key there, and counting would fail,
    // so the use is skipped.
    if (!bd.existeTabla(u.tabla) || !bd.existeColumna(u.tabla, u.columna)) continue;
    // SQL cannot bind names as parameters, so table and column are quoted into the text and only
    // the key is bound.
    const int n =
        bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(db::cita(u.tabla), db::cita(u.columna)),
                  {clave})
            .toInt();
    if (n == 0) continue;
    total += n;
    partes << QStringLiteral("%1 %2").arg(n).arg(n == 1 ? u.singular : u.plural);
  }
  if (partes.isEmpty()) return {};
  // The last part is set aside to be joined with " y ", the others with commas: three parts read
  // "a, b y c".
  QString lista = partes.takeLast();
  if (!partes.isEmpty()) lista = partes.join(QStringLiteral(", ")) + QStringLiteral(" y ") + lista;
  // The verb follows the total of rows, not the number of parts: one lidia alone gives "utiliza",
  // but one lidia and one encierro make 2 and give "utilizan".
  return QStringLiteral("No se puede eliminar %1 porque %2 %3 %4.")
      .arg(c.nombre, c.pronombre, total == 1 ? QStringLiteral("utiliza") : QStringLiteral("utilizan"), lista);
}

QString EliminaFila(const Catalogo& c, qint64 clave, const std::function<void()>& antes) {
  QString rechazo;
  // Check, freeing and deletion share one transaction, so they work on the same state. The return
  // inside leaves only the lambda; the refusal gets out through the captured rechazo.
  core::bd().transaccion([&] {
    rechazo = UsosDe(c, clave);
    if (!rechazo.isEmpty()) return;
    // Runs after the check, so a refused deletion changes no other rows. The test is needed
    // because calling an empty std::function throws.
    if (antes) antes();
    core::bd().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(db::cita(c.tabla), db::cita(c.clave)),
                       {clave});
  });
  return rechazo;
}

qint64 Inserta(const Catalogo& c, const Valores& valores) { return core::bd().insert(c.tabla, valores); }

void Actualiza(const Catalogo& c, qint64 clave, const Valores& valores) {
  core::bd().update(c.tabla, c.clave, clave, valores);
}

bool Coincide(const QVariant& valor, const QString& texto, Busqueda modo) {
  // A Null would turn into "" below and match an empty search text.
  if (!valor.isValid() || valor.isNull()) return false;
  const QString v = db::pliegaTexto(valor.toString());
  const QString t = db::pliegaTexto(texto);
  // Both sides are folded by now. For "José" the text "jos" satisfies Contiene and Empieza but not
  // Igual; an empty text satisfies the first two for every value that is not Null.
  switch (modo) {
    case Busqueda::Contiene:
      return v.contains(t);
    case Busqueda::Empieza:
      return v.startsWith(t);
    case Busqueda::Igual:
      return v == t;
  }
  return false;
}

// The list is built on the first call and lives until the program ends, so the reference may be
// kept.
const QVector<CausaBaja>& CausasBaja() {
  static const QVector<CausaBaja> lista{{"A", "ABORTO"},
                                        {"M", "MUERTE NATURAL"},
                                        {"S", "CAMPAÑA SANEAMIENTO"},
                                        {"G", "VENTA A OTRA GANADERIA"},
                                        {"T", "DESECHO TIENTA"},
                                        {"D", "CALIDAD DESCENDENCIA"},
                                        {"I", "IMPRODUCTIVIDAD"},
                                        {"V", "DESVIEJE"},
                                        {"O", "OTRAS"},
                                        {"L", "LIDIA"},
                                        {"C", "MATADERO"},
                                        {"F", "SACRIFICIO"},
                                        {"E", "LIDIA EN CALLE"},
                                        {"T", "TEMPORAL"}};
  return lista;
}

// Folding both sides inside the SQL keeps the comparison whole, with no wildcards. The ordering
// makes the choice stable when several rows share a description. pliega is no standard SQL
// function, so the connection has to provide it.
QString SacaCodCausaBajaTabla(const QString& descripcion) {
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE pliega(Descripcion) = pliega(?) ORDER BY A_CausaBaja"),
      {descripcion});
  return v.isNull() ? QString() : v.toString();
}

}  // namespace lookup
