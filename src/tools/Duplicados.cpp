/*
 * Finds animals recorded more than once, keeps the review marks on them and merges a marked
 * animal's duplicates into it. SQL fragments at the top give the lists, the marks and the merge a
 * shared notion of code and group. The marks live in the database: sel holds the user's choice,
 * MarcaDes the alternate groups of the list. PasaEjemplares takes the animals marked with sel one
 * by one, each in its own transaction, and a Fusionador moves the references before it deletes the
 * duplicates. The functions share the connection core::bd(), so a helper called inside a
 * transaction takes part in it.
 */
#include "tools/Duplicados.h"

#include <QSet>
#include <memory>
#include <vector>

#include "core/Globales.h"
#include "platform/Db.h"

namespace tools::duplicados {

namespace {

// The code as the duplicate windows write it: "ABC 021 M 007".
QString codigo(const QString& t) {
  // The argument is pasted into the SQL in four places, so it must be a table name or alias of the
  // query, not user data.
  return QStringLiteral("cg(%1.Sigla, %1.FechaNacimiento, %1.Sexo, %1.Numero, 1)").arg(t);
}

// A parent's code as the duplicates list writes it: "ABC021 007".
QString codigoPadre(const QString& t) {
  // Joining with || gives NULL as soon as one part is NULL, hence the ifnull around the parts: a
  // parent with a NULL Sigla still shows "021 007".
  return QStringLiteral("(ifnull(%1.Sigla, '') || ifnull(guarismo(%1.FechaNacimiento), '') || ' ' || "
                        "ifnull(formato(%1.Numero, '000'), ''))")
      .arg(t);
}

// The duplicate groups: birth date, number, sex and sigla shared by more
// than one animal, none of them empty, numbered in their order.
const QString kGrupos = QStringLiteral(
    "grupos AS (SELECT FechaNacimiento, Numero, Sexo, Sigla, "
    "row_number() OVER (ORDER BY FechaNacimiento, Numero, Sexo, Sigla) AS Orden FROM T_FICHAS "
    "WHERE FechaNacimiento IS NOT NULL AND Numero <> '' AND Sexo <> '' AND Sigla <> '' "
    "GROUP BY FechaNacimiento, Numero, Sexo, Sigla HAVING count(*) > 1)");

// The animals with the same code and birth date as an animal, bound as
// (birth date, code).
QString mismoGrupo() {
  // This compares the formatted code, not the raw columns, so "7" and "007" fall into one group
  // here while kGrupos numbers them as two. A NULL birth date matches no row.
  return QStringLiteral("T_FICHAS.FechaNacimiento = ? AND ") + codigo(QStringLiteral("T_FICHAS")) +
         QStringLiteral(" = ? COLLATE ES");
}

// One row as it was when read. Callers go on using these old values after they have updated the
// row, so reading it again halfway would change their decisions. When existe is false the other
// fields hold their defaults.
struct Animal {
  bool existe = false;
  // Kept as QVariant so that NULL stays distinct from 0 and from empty text, and so that the birth
  // date is bound back into queries exactly as it was read.
  QVariant nacimiento, padre, madre;
  QString cg, sexo;
  bool sel = false;
};

Animal lee(db::Database& bd, qint64 ficha) {
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT FechaNacimiento, A_Padre, A_Madre, Sexo, sel, ") +
                                         codigo(QStringLiteral("T_FICHAS")) +
                                         QStringLiteral(" AS CG FROM T_FICHAS WHERE A_Fichas = ?"),
                                     {ficha});
  Animal a;
  if (s.vacio()) return a;
  // The fields are read by position, so their order must follow the SELECT list above.
  const auto& f = s.filas().first();
  a.existe = true;
  a.nacimiento = f[0];
  a.padre = f[1];
  a.madre = f[2];
  a.sexo = f[3].toString();
  a.sel = f[4].toInt() != 0;
  a.cg = f[5].toString();
  return a;
}

// The text in mas is SQL added to the WHERE clause. It must start with " AND" and hold no
// placeholder, because just three values are bound.
QVector<qint64> otrosDelGrupo(db::Database& bd, const Animal& a, qint64 ficha, const QString& mas = {}) {
  QVector<qint64> r;
  if (a.nacimiento.isNull()) return r;
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE ") + mismoGrupo() +
                                         QStringLiteral(" AND A_Fichas <> ?") + mas +
                                         QStringLiteral(" ORDER BY A_Fichas"),
                                     {a.nacimiento, a.cg, ficha});
  for (const auto& f : s.filas()) r << f[0].toLongLong();
  return r;
}

// An unknown parent is stored in three ways: NULL, empty text or -1. Key 0 counts as a parent.
bool sinPadre(const QVariant& v) { return v.isNull() || v.toString().isEmpty() || v.toLongLong() == -1; }

// The columns that refer to an animal, moved from a duplicate to the animal
// that stays.
struct Enlace {
  const char* tabla;
  const char* columna;
};
// A table stands here once for each column that refers to an animal, so T_HEMBRAS_LOTE has two
// entries. A referring table left out would keep the key of a deleted animal. A_Padre and A_Madre
// of T_FICHAS are not listed because pasa() moves them itself.
const Enlace kEnlaces[] = {
    {"T_BAJAS", "A_Fichas"},
    {"T_CALIFICACIONES_LIDIA", "A_Fichas"},
    {"T_CALIFICACIONES_TIENTA", "A_Fichas"},
    {"T_CALIFICACIONESHEMBRAS", "A_Fichas"},
    {"T_CALIFICACIONESMACHOS", "A_Fichas"},
    {"T_CARACTERISTICAS", "A_Fichas"},
    {"T_CONTROL_CUBRICIONES", "A_Fichas_Vaca"},
    {"T_CUBRICIONES", "A_Fichas"},
    {"T_DESECHOS", "A_Fichas"},
    {"T_EJEM_CAMPANA_SANEAMIENTO", "Id_Ficha"},
    {"T_EJEMPLARCALIDAD", "A_Fichas"},
    {"T_EJEMPLARES_GRUPO_COMPRA", "A_Fichas"},
    {"T_EJEMPLARES_GRUPO_VENTA", "A_Fichas"},
    {"T_EJEMPLARES_SANEAMIENTO", "A_Fichas"},
    {"T_ENCASTESO", "A_Fichas"},
    {"T_ESTCALIFICACION", "A_Fichas"},
    {"T_ESTPUNTUACION", "A_Fichas"},
    {"T_FICHAINDIVIDUAL", "A_Fichas"},
    {"T_FOTOS", "A_Fichas"},
    {"T_GL2", "A_Fichas"},
    {"T_GL3", "A_Fichas"},
    {"T_GL4", "A_Fichas"},
    {"T_HEMBRAS_LOTE", "A_Fichas_Vaca"},
    {"T_HEMBRAS_LOTE", "A_Fichas_Semental"},
    {"T_HISTORICO", "A_Fichas"},
    {"T_INFOCONSH", "A_Fichas"},
    {"T_INFOPIRAMIDE", "A_Fichas"},
    {"T_INFOPRODUCCION", "A_Fichas"},
    {"T_LOTES", "A_Fichas"},
    {"T_NOTAS_LIDIA", "A_Fichas"},
    {"T_NOTAS_TIENTA", "A_Fichas"},
    {"T_PUNTUACIONESHEMBRAS", "A_Fichas"},
    {"T_PUNTUACIONESMACHOS", "A_Fichas"},
    {"T_REGISTRO", "A_Fichas"},
    {"T_REGISTROTEMP", "A_Fichas"},
    {"T_TIENTAS", "A_Fichas"},
    {"T_TOROS_LIDIA", "A_Fichas"},
    {"T_TOROS_TIENTA", "A_Fichas"},
    // rows that would otherwise be left pointing at a deleted animal
    {"T_NOTAS_ESQUEMA", "A_Fichas"},
    {"T_VIDEOS", "A_Fichas"},
    {"T_VIDEOS_URL", "A_Fichas"},
    {"T_FICHAS_EXPLOTACIONES", "a_ficha"},
    {"T_EJEMPLARES_GL2", "a_fichas"},
    {"T_EJEMPLARES_GL3", "a_fichas"},
    {"T_EJEMPLARES_GL4", "a_fichas"},
    {"T_GL5", "a_fichas"},
    {"T_INCIDENCIAS", "a_fichas"},
    {"T_INFORMESACRIFICIOS", "A_Fichas"},
    {"T_EJEMPLARES_GRUPO", "A_Fichas"},
};

// The merge of one animal's group, with its statements prepared once for
// every animal of a run.
class Fusionador {
 public:
  // Builds the SQL from the tables and columns the database really has, so a column added to a
  // listed table joins the comparison of identical rows without a change here. Nothing is modified
  // yet.
  explicit Fusionador(db::Database& bd) : bd_(bd) {
    QStringList comprueba;
    for (const Enlace& e : kEnlaces) {
      const QString tabla = QString::fromLatin1(e.tabla), columna = QString::fromLatin1(e.columna);
      if (!bd.existeTabla(tabla)) continue;  // made by the program only once used
      // A row is the same as one the animal has when every column but the
      // table's own key and the animal's matches.
      bool tieneColumna = false;
      QStringList resto;
      const db::Snapshot info = bd.snapshot(QStringLiteral("SELECT name, pk FROM pragma_table_info(?)"), {tabla});
      for (const auto& f : info.filas()) {
        const QString c = f[0].toString();
        // Column names are compared without regard to case, as SQLite does; kEnlaces itself mixes
        // "A_Fichas" and "a_fichas".
        if (c.compare(columna, Qt::CaseInsensitive) == 0) tieneColumna = true;
        else if (f[1].toInt() == 0) resto << c;
      }
      if (!tieneColumna) continue;
      const QString t = db::cita(tabla), col = db::cita(columna);
      QString iguales;
      // IS treats two NULLs as equal. With = a row holding a NULL would not be recognised as
      // identical and would end up twice under the animal that stays.
      for (const QString& c : resto) iguales += QStringLiteral(" AND k.%1 IS %2.%1").arg(db::cita(c), t);
      Dependiente d;
      // The row to delete belongs to the duplicate and k to the animal that stays, so the keys are
      // bound as (duplicate, staying). The UPDATE below takes them the other way round.
      d.borraIguales = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND EXISTS (SELECT 1 FROM %1 AS k WHERE k.%2 = ?%3)")
                           .arg(t, col, iguales);
      d.mueve = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(t, col);
      // The number selected is the index this entry is about to get in dependientes_, so it must
      // be taken before the push_back. The third usable entry gives "SELECT 2 WHERE EXISTS ...".
      comprueba << QStringLiteral("SELECT %1 WHERE EXISTS (SELECT 1 FROM %2 WHERE %3 IN (SELECT k FROM d))")
                       .arg(dependientes_.size())
                       .arg(t, col);
      dependientes_.push_back(std::move(d));
    }
    // All the branches read the key from d, so one bound value serves the whole query. It returns
    // the indexes of the entries where that animal has rows: with rows in three of them, the merge
    // runs six statements for the duplicate instead of two for each entry.
    conFilas_ = QStringLiteral("WITH d(k) AS (SELECT ?) ") + comprueba.join(QStringLiteral(" UNION ALL "));

    // The copy to T_FICHAS2 names the columns both tables have, so neither their order nor a
    // column found in just one of them matters.
    QSet<QString> enCopia;
    for (const QString& c : bd.columnas(QStringLiteral("T_FICHAS2"))) enCopia << c.toUpper();
    QStringList comunes;
    for (const QString& c : bd.columnas(QStringLiteral("T_FICHAS")))
      if (enCopia.contains(c.toUpper())) comunes << db::cita(c);
    columnasCopia_ = comunes.join(QStringLiteral(", "));
  }

  // Merges the group of `s` into it; throws on any failure.
  void pasa(qint64 s, qint64 ganaderia) {
    // Must run inside the caller's transaction, since the steps below leave the group half merged
    // between them. The row is read before the first update, so the code, date and parents used
    // are the original ones.
    const Animal a = lee(bd_, s);
    if (!a.existe) return;  // merged already as another marked animal's duplicate
    // its mark goes with it: an animal left marked is one not merged
    prepara(ganaderia_, "UPDATE T_FICHAS SET A_Ganaderias = ?, sel = 0 WHERE A_Fichas = ?").ejecuta({ganaderia, s});
    const QVector<qint64> dups = otrosDelGrupo(bd_, a, s);
    // Sex decides which column the children use: "H" is looked up as a dam, and any other value as
    // a sire.
    auto& hijos = a.sexo == QLatin1String("H") ? prepara(hijosMadre_, "UPDATE T_FICHAS SET A_Madre = ? WHERE A_Madre = ?")
                                               : prepara(hijosPadre_, "UPDATE T_FICHAS SET A_Padre = ? WHERE A_Padre = ?");
    for (qint64 x : dups) hijos.ejecuta({s, x});
    // The duplicates must still exist here, because their rows supply the missing parents.
    if (sinPadre(a.padre) || sinPadre(a.madre)) CompletaPadresDuplicado(a.cg, a.nacimiento, s);
    if (dups.isEmpty()) return;

    QStringList claves;
    for (qint64 x : dups) claves << QString::number(x);
    // The copy must come before the deletion below. The keys are integers read from the database,
    // so they can be joined as text: 12 and 15 give IN (12,15).
    bd_.execute(QStringLiteral("INSERT INTO T_FICHAS2 (%1) SELECT %1 FROM T_FICHAS WHERE A_Fichas IN (%2)")
                    .arg(columnasCopia_, claves.join(QLatin1Char(','))));
    for (qint64 x : dups) {
      const db::Snapshot tablas = bd_.snapshot(conFilas_, {x});
      for (const auto& f : tablas.filas()) {
        Dependiente& d = dependientes_[f[0].toInt()];
        // Identical rows go first; after the UPDATE they would stand twice under s. If x has two
        // rows and one of them equals a row of s, that one is deleted and the other is moved.
        prepara(d.borra, d.borraIguales).ejecuta({x, s});
        prepara(d.mover, d.mueve).ejecuta({s, x});
      }
      // Comes last, once the children and the rows of the listed tables point to s.
      prepara(borraFicha_, "DELETE FROM T_FICHAS WHERE A_Fichas = ?").ejecuta({x});
    }
  }

 private:
  // The SQL of one kEnlaces entry and its prepared forms, which stay null until a duplicate with
  // rows there needs them.
  struct Dependiente {
    QString borraIguales, mueve;
    std::unique_ptr<db::Preparada> borra, mover;
  };

  // The text counts only on the first call for a given p, so a pointer must stay with one
  // statement. That is why the dam and sire updates have separate members.
  db::Preparada& prepara(std::unique_ptr<db::Preparada>& p, const QString& sql) {
    if (!p) p = std::make_unique<db::Preparada>(bd_, sql);
    return *p;
  }
  db::Preparada& prepara(std::unique_ptr<db::Preparada>& p, const char* sql) {
    return prepara(p, QString::fromLatin1(sql));
  }

  // Not owned: the database must outlive this object and its prepared statements.
  db::Database& bd_;
  // The order is fixed once the constructor ends, because conFilas_ returns positions in this
  // vector.
  std::vector<Dependiente> dependientes_;
  QString conFilas_, columnasCopia_;
  std::unique_ptr<db::Preparada> ganaderia_, hijosMadre_, hijosPadre_, borraFicha_;
};

}  // namespace

QString ConsultaDuplicados() {
  // The FechaGL names carry SQL quotes because a bare hyphen would be read as a subtraction.
  static const char* const kColumnas[] = {
      "FechaNacimiento", "Numero", "MarcaDes", "Sexo", "Sigla", "NumeroIdentificacion", "A_Fichas", "CausaBaja",
      "codMadre", "codPadre", "NumeroCrotal", "NumeroCrotal1", "NumeroCrotal2", "codDestino", "FAC3", "FSUBEST1",
      "FSUBEST2", "FechaBaja", "FechaDestete", "\"FechaGL-2\"", "\"FechaGL-3\"", "\"FechaGL-4\"", "\"FechaGL-5\"",
      "NumeroFolio", "FechaFinSubvencion", "FechaUltimoParto", "MachosInseminacion", "NumeroLineaFicha",
      "CambioPanel", "Nombre", "Resena", "Tentado", "Explotacion", "FechaAlta", "A_Ganaderias", "A_Padre", "A_Madre",
      "A_Destinos", "A_Explotaciones", "A_Bajas", "DosisDes", "Precio", "A_Formas_Pago", "A_CausaBaja", "A_Matadero",
      "Reproductor", "TempPuntua", "sel", "PuntuaTemp", "a_Razas"};
  QStringList columnas;
  for (const char* c : kColumnas) columnas << QStringLiteral("T_FICHAS.") + QString::fromLatin1(c);
  // The inner join with grupos keeps just the animals of a group, while the LEFT JOINs keep those
  // whose sire, dam or herd has no row. T_FICHAS is joined three times, so its columns need their
  // alias.
  return QStringLiteral("WITH ") + kGrupos + QStringLiteral(" SELECT ") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(", T_FICHAS_1.Nombre AS NombrePadre, ") + codigo(QStringLiteral("T_FICHAS")) +
         QStringLiteral(" AS CG, ") + codigoPadre(QStringLiteral("T_FICHAS_1")) + QStringLiteral(" AS CGPADRES, ") +
         codigoPadre(QStringLiteral("T_FICHAS_2")) +
         QStringLiteral(
             " AS CGMADRES, T_GANADERIAS.Nombre AS NombreGanaderia FROM grupos JOIN T_FICHAS "
             "ON T_FICHAS.FechaNacimiento = grupos.FechaNacimiento AND T_FICHAS.Numero = grupos.Numero "
             "AND T_FICHAS.Sexo = grupos.Sexo AND T_FICHAS.Sigla = grupos.Sigla "
             "LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Padre = T_FICHAS_1.A_Fichas "
             "LEFT JOIN T_GANADERIAS ON T_FICHAS.A_Ganaderias = T_GANADERIAS.A_Ganaderias "
             "LEFT JOIN T_FICHAS AS T_FICHAS_2 ON T_FICHAS.A_Madre = T_FICHAS_2.A_Fichas "
             "ORDER BY T_FICHAS.FechaNacimiento, T_FICHAS.Numero, T_FICHAS.Sexo, T_FICHAS.Sigla, T_FICHAS.A_Fichas");
}

QString ConsultaSinGanaderia() {
  // An animal with a NULL herd drops out, since NULL <> -7 is not true. The parents are joined
  // under the aliases Madre and Padre, so codigo() writes their codes in the same form as the
  // animal's own.
  return QStringLiteral(
             "SELECT T_FICHAS.Nombre, T_FICHAS.Sexo, T_FICHAS.Numero, T_FICHAS.sel, T_FICHAS.A_Fichas, "
             "T_FICHAS.FechaNacimiento, T_FICHAS.FechaBaja, ") +
         codigo(QStringLiteral("T_FICHAS")) + QStringLiteral(" AS CG, ") + codigo(QStringLiteral("Madre")) +
         QStringLiteral(" AS CGmadre, ") + codigo(QStringLiteral("Padre")) +
         QStringLiteral(
             " AS CGpadre FROM T_FICHAS LEFT JOIN T_FICHAS AS Madre ON T_FICHAS.A_Madre = Madre.A_Fichas "
             "LEFT JOIN T_FICHAS AS Padre ON T_FICHAS.A_Padre = Padre.A_Fichas "
             "WHERE T_FICHAS.Nombre <> 'XXXXArbolZeloXXXXXX' AND T_FICHAS.A_Ganaderias <> -7 AND "
             "T_FICHAS.A_Ganaderias NOT IN (SELECT A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U') "
             "ORDER BY T_FICHAS.Sexo, T_FICHAS.Numero, ifnull(guarismo(T_FICHAS.FechaNacimiento), '')");
}

// Groups are numbered by their raw columns and then gathered by code. With groups 1 to 4, where 2
// and 3 share code and date, the last numbers are 1, 3 and 4, so only group 4 is marked. The
// result is still 4, the count of raw groups.
int MarcaDuplicados(const std::function<void()>& sigue) {
  db::Database& bd = core::bd();
  int grupos = 0;
  const auto paso = [&] {
    if (sigue) sigue();
  };
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET MarcaDes = 0 WHERE MarcaDes <> 0"));
    paso();
    grupos = bd.scalar(QStringLiteral("WITH ") + kGrupos + QStringLiteral(" SELECT count(*) FROM grupos")).toInt();
    paso();
    // This leaves the lambda, not the function, so the clearing above is still committed. A single
    // group has number 1, which is odd and takes no mark.
    if (grupos < 2) return;
    // Every second group, found by its code and birth date; groups of one
    // code ("7" and "007") take the mark of the last of them.
    bd.execute(QStringLiteral("WITH ") + kGrupos +
               QStringLiteral(", codigos AS (SELECT ") + codigo(QStringLiteral("grupos")) +
               QStringLiteral(" COLLATE ES AS Codigo, FechaNacimiento, max(Orden) AS Ultimo FROM grupos GROUP BY 1, 2), "
                              "pares AS (SELECT Codigo, FechaNacimiento FROM codigos WHERE Ultimo % 2 = 0) "
                              "UPDATE T_FICHAS SET MarcaDes = 1 WHERE FechaNacimiento IN (SELECT FechaNacimiento "
                              "FROM pares) AND (") +
               codigo(QStringLiteral("T_FICHAS")) +
               QStringLiteral(" COLLATE ES, FechaNacimiento) IN (SELECT Codigo, FechaNacimiento FROM pares)"));
    paso();
  });
  return grupos;
}

// Both updates share a transaction, so animal and herd marks are cleared together or not at all.
void LimpiaMarcas(bool ganaderias) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
    if (ganaderias) bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET sel = 0 WHERE sel <> 0"));
  });
}

// If 10 is unmarked and 14, of the same group, is marked, calling this with 10 gives {10, true}
// and {14, false}, so a window can update just those rows.
QVector<Marca> CambiaMarcaEjemplar(qint64 ficha) {
  db::Database& bd = core::bd();
  QVector<Marca> r;
  bd.transaccion([&] {
    const Animal a = lee(bd, ficha);
    if (!a.existe) return;
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas = ?"), {a.sel ? 0 : 1, ficha});
    r << Marca{ficha, !a.sel};
    // a.sel is the mark before the flip: the animal has just lost it, and the rest of the group is
    // left alone.
    if (a.sel) return;
    // Read before the UPDATE below, after which no other animal of the group would still match sel
    // <> 0.
    const QVector<qint64> otros = otrosDelGrupo(bd, a, ficha, QStringLiteral(" AND sel <> 0"));
    if (otros.isEmpty()) return;
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0 AND A_Fichas <> ? AND ") + mismoGrupo(),
               {ficha, a.nacimiento, a.cg});
    for (qint64 o : otros) r << Marca{o, false};
  });
  return r;
}

void MarcaGanaderia(qint64 ganaderia) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET sel = 0 WHERE sel <> 0"));
    // The herd's mark was cleared just above, so NOT sel turns 0 into 1 even for a herd that was
    // marked before the call.
    bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET sel = NOT sel WHERE A_Ganaderias = ?"), {ganaderia});
  });
}

// When no herd is marked, nombre is left as the caller had it.
qint64 GanaderiaMarcada(QString* nombre) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Ganaderias, Nombre FROM T_GANADERIAS WHERE sel <> 0 ORDER BY A_Ganaderias LIMIT 1"));
  if (s.vacio()) return -1;
  if (nombre) *nombre = s.filas().first()[1].toString();
  return s.filas().first()[0].toLongLong();
}

int CuentaMarcados() { return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel <> 0")).toInt(); }

// An unknown animal, or one without a birth date, gives an empty list.
QVector<qint64> Duplicados(qint64 ficha) {
  db::Database& bd = core::bd();
  const Animal a = lee(bd, ficha);
  return a.existe ? otrosDelGrupo(bd, a, ficha) : QVector<qint64>{};
}

// The sort key A_Fichas <> ? is 0 for the animal's own row and 1 for the others, which then follow
// by key. Runs in the caller's transaction when there is one.
void CompletaPadresDuplicado(const QString& cg, const QVariant& nacimiento, qint64 ficha) {
  db::Database& bd = core::bd();
  // its own row first, so that a parent it knows is kept
  const db::Snapshot s =
      bd.snapshot(QStringLiteral("SELECT A_Padre, A_Madre FROM T_FICHAS WHERE ") + mismoGrupo() +
                      QStringLiteral(" ORDER BY A_Fichas <> ?, A_Fichas"),
                  {nacimiento, cg, ficha});
  qint64 padre = -1, madre = -1;
  // Sire and dam are sought separately and may come from different rows: if the animal knows only
  // dam 8 and its duplicate has sire 3 and dam 9, it ends with 3 and 8.
  for (const auto& f : s.filas()) {
    if (padre != -1 && madre != -1) break;
    if (padre == -1 && !f[0].isNull() && !f[0].toString().isEmpty() && f[0].toLongLong() > -1) padre = f[0].toLongLong();
    if (madre == -1 && !f[1].isNull() && !f[1].toString().isEmpty() && f[1].toLongLong() > -1) madre = f[1].toLongLong();
  }
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?"), {padre, madre, ficha});
}

Fusion PasaEjemplares(qint64 ganaderia) {
  db::Database& bd = core::bd();
  Fusion r;
  // The list is fixed before the first merge. If 10 and 15 are duplicates and both marked, 10
  // absorbs 15, and pasa() then finds no row for 15 and returns.
  const db::Snapshot marcados =
      bd.snapshot(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel <> 0 ORDER BY A_Fichas"));
  if (marcados.vacio()) return r;
  // One object serves the whole run, so the table inspection and the prepared statements are not
  // repeated for each animal.
  Fusionador f(bd);
  for (const auto& fila : marcados.filas()) {
    const qint64 s = fila[0].toLongLong();
    try {
      bd.transaccion([&] { f.pasa(s, ganaderia); });
    } catch (const db::Error& e) {
      // The failed transaction has been undone by now, so lee() reads the animal as it was. Merges
      // committed before it stay.
      r.fallido = s;
      r.codigoFallido = lee(bd, s).cg;
      r.error = e.mensaje();
      return r;
    }
    ++r.pasados;
  }
  return r;
}

// Herd and mark change in one UPDATE, so no animal is left hidden but still marked.
void OcultaMarcados() {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = ?, sel = 0 WHERE sel <> 0"),
                     {kGanaderiaOculta});
}

}  // namespace tools::duplicados
