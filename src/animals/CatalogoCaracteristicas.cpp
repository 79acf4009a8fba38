/*
 * Maintains the catalogue of apartados with their subapartados and tipos: queries for the lists,
 * validated saving, usage counts, deletion and the texts that ask for confirmation. Each Guarda
 * function checks the fields, then looks for duplicates with Existe, and writes through Escribe
 * once nothing was refused. The counts and the confirmation texts do not delete anything, and the
 * Elimina functions do not ask, so counting and asking must come first. Modes are plain strings:
 * "Editar" modifies an entry and any other value creates one.
 */
#include "animals/CatalogoCaracteristicas.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Numeros.h"

namespace animals {

namespace {

// These texts are both what is displayed and what DameCodigoHereda compares exactly, so changing
// one changes the two directions together.
const QString kHeredaPadre = QStringLiteral("Heredable de Padre");
const QString kHeredaMadre = QStringLiteral("Heredable de Madre");
const QString kNoHeredable = QStringLiteral("No Heredable");

// The count(*) statements passed here give one row, and a null result would read as 0.
int cuenta(const QString& sql, const db::Params& p) { return core::bd().scalar(sql, p).toInt(); }

// Whether another entry already holds `valor` in `campo` (compared as the
// lists compare text). In "Editar" a code belongs to the entry itself only;
// an order or a description is no duplicate when the row found holds exactly
// what the entry under modification holds.
bool Existe(const QString& tabla, const QString& clave, const QString& campo, const QString& valor,
            qint64 idApartado, const QString& modo, qint64 idEditado, bool esCodigo) {
  QString sql = QStringLiteral("SELECT %1 AS k, %2 AS v FROM %3 WHERE %2 = ?").arg(clave, campo, tabla);
  db::Params p{valor};
  // A negative apartado means no filter, which is how T_APARTADOS, whose entries have no parent,
  // is searched as a whole.
  if (idApartado >= 0) {
    sql += QStringLiteral(" AND A_Apartados = ?");
    p << idApartado;
  }
  const db::Snapshot rs = core::bd().snapshot(sql, p);
  if (rs.vacio()) return false;
  // A new entry has no row of its own yet, so any match is a duplicate.
  if (modo != QLatin1String("Editar")) return true;
  QString propio;
  // Read from the table and not from the form, because it must be the value held before this
  // change.
  if (!esCodigo)
    propio = core::bd()
                 .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(campo, tabla, clave), {idEditado})
                 .toString();
  // While entry 5 is edited, a code found on row 5 alone is accepted, and one found on rows 5 and
  // 8 is refused. For the other fields what counts is the stored value: leaving an order at "03"
  // passes even if another row also holds "03", while changing it from "03" to a "04" already in
  // use is refused.
  for (const auto& fila : rs.filas()) {
    if (esCodigo) {
      if (fila[0].toLongLong() != idEditado) return true;
    } else if (fila[1].toString() != propio) {
      return true;
    }
  }
  return false;
}

// A refusal carries its message and -1 as the key; a successful write from Escribe carries an
// empty message and the key of the row.
Guardado refusa(const QString& m, bool sinIcono = false) { return {m, sinIcono, -1}; }

// The apartado an entry of `tabla` belongs to (the current one for a new
// entry): a modification keeps the entry in its own apartado.
qint64 ApartadoDe(const QString& tabla, const QString& clave, const QString& modo, qint64 idEditado,
                  qint64 idApartado) {
  if (modo != QLatin1String("Editar")) return idApartado;
  const QVariant a =
      core::bd().scalar(QStringLiteral("SELECT A_Apartados FROM %1 WHERE %2 = ?").arg(tabla, clave), {idEditado});
  // When the entry is not found or has no apartado, the current one is used. The result serves
  // both the duplicate check and the saved column, so the two agree.
  return a.isNull() ? idApartado : a.toLongLong();
}

Guardado Escribe(const QString& tabla, const QString& clave, const QString& modo, qint64 idEditado,
                 const QVector<QPair<QString, QVariant>>& v) {
  // The same column list serves both ways, so a modification rewrites each listed column, changed
  // or not.
  if (modo == QLatin1String("Editar")) {
    core::bd().update(tabla, clave, idEditado, v);
    return {{}, false, idEditado};
  }
  return {{}, false, core::bd().insert(tabla, v)};
}

// Closes the three deletion warnings. The word is just asked for here; comparing the user's answer
// is left to the caller.
const QString kTeclee = QStringLiteral("\n\nSi desea seguir teclee CONTINUAR:");

}  // namespace

// A comparison with NULL is neither true nor false in SQL, so a row with a NULL key would escape
// both > 0 and <= 0. Here NULL becomes 0 and the text '12' becomes 12, which lets callers treat
// anything up to 0 as no key. `columna` is inserted as SQL and must be a column name.
QString ClaveSql(const QString& columna) { return QStringLiteral("ifnull(CAST(%1 AS INTEGER), 0)").arg(columna); }

// GuardaApartado demands two digits for the order, so "09" comes before "10" even when compared as
// text. Unlike SqlApartadosAnimal, this keeps apartados that have no order.
QString SqlApartadosCatalogo() { return QStringLiteral("SELECT * FROM T_APARTADOS ORDER BY Orden, A_Apartados"); }

QString SqlSubapartados(bool porDescripcion) {
  // The key comes last to give rows with equal texts a fixed order. The chosen order also matters
  // to BuscaEnLista, whose first greater row is the nearest one only when the list is sorted by
  // the field searched.
  return porDescripcion ? QStringLiteral("SELECT * FROM T_SUBAPARTADOS WHERE A_Apartados = ? "
                                         "ORDER BY Descripcion, A_SubAPartados")
                        : QStringLiteral("SELECT * FROM T_SUBAPARTADOS WHERE A_Apartados = ? "
                                         "ORDER BY CodCalificacion, Descripcion, A_SubAPartados");
}

QString SqlTipos(bool porDescripcion) {
  // Takes the apartado as its one placeholder, like SqlSubapartados, so BuscadorCatalogo can run
  // either query with the same value.
  return porDescripcion ? QStringLiteral("SELECT * FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? "
                                         "ORDER BY Descripcion, A_Tipos_Caracteristicas")
                        : QStringLiteral("SELECT * FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? "
                                         "ORDER BY CodCaracteristica, Descripcion, A_Tipos_Caracteristicas");
}

QString DameTextoHereda(const QString& hereda) {
  if (hereda == QLatin1String("P")) return kHeredaPadre;
  if (hereda == QLatin1String("M")) return kHeredaMadre;
  if (hereda.isEmpty()) return kNoHeredable;
  // An unknown code gives an empty text, which stays distinct from the "No Heredable" given for an
  // empty code.
  return {};
}

QString DameCodigoHereda(const QString& texto) {
  if (texto == kHeredaPadre) return QStringLiteral("P");
  if (texto == kHeredaMadre) return QStringLiteral("M");
  // "No Heredable" and any unrecognised text both end here and give no code, which DameTextoHereda
  // turns back into "No Heredable".
  return {};
}

const QStringList& TextosHereda() {
  // Built from the same constants that DameCodigoHereda compares, so a text picked from this list
  // maps back to its code.
  static const QStringList t{kNoHeredable, kHeredaPadre, kHeredaMadre};
  return t;
}

QString ValidaCampo(const QString& campo, const QString& valor, const QString& tipo, int longitud) {
  // The length must match exactly. With length 2, "7" fails here, "7a" fails the digit test below
  // and "07" passes.
  if (valor.size() != longitud)
    return QStringLiteral("El tamaño del dato introducido en el campo %1 debe tener %2 caracteres")
        .arg(campo)
        .arg(longitud);
  // Other values of `tipo` get just the length check. The range '0' to '9' also refuses digits of
  // other scripts, which QChar::isDigit would accept.
  if (tipo == QLatin1String("numero"))
    for (const QChar c : valor)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return QStringLiteral("Los caracteres introducidoen en el campo %1 deben ser numéricow.").arg(campo);
  return {};
}

Guardado GuardaApartado(const QString& modo, qint64 idEditado, const DatosApartado& d) {
  if (d.descripcion.isEmpty()) return refusa(QStringLiteral("Debe escribir una descripcion"));
  if (d.orden.isEmpty()) return refusa(QStringLiteral("Debe indicar un orden para el apartado"));
  if (const QString m = ValidaCampo(QStringLiteral("orden"), d.orden, QStringLiteral("numero"), 2); !m.isEmpty())
    return refusa(m, true);
  const QString t = QStringLiteral("T_APARTADOS"), k = QStringLiteral("A_Apartados");
  // Orders and descriptions must be unique among all apartados, hence the -1. Unique descriptions
  // also matter to EliminaApartado, which finds history rows by that text.
  if (Existe(t, k, QStringLiteral("Orden"), d.orden, -1, modo, idEditado, false))
    return refusa(QStringLiteral("Ya existe el orden del apartado escrito, debe cambiarlo"));
  if (Existe(t, k, QStringLiteral("Descripcion"), d.descripcion, -1, modo, idEditado, false))
    return refusa(QStringLiteral("Ya existe el apartado indicado"));
  return Escribe(t, k, modo, idEditado,
                 {{QStringLiteral("Descripcion"), d.descripcion},
                  {QStringLiteral("Mostrar"), d.mostrar},
                  {QStringLiteral("NoImprimir"), d.noImprimir},
                  {QStringLiteral("Orden"), d.orden},
                  {QStringLiteral("Hereda"), DameCodigoHereda(d.textoHereda)}});
}

Guardado GuardaSubapartado(const QString& modo, qint64 idEditado, qint64 idApartado, const DatosEntrada& d) {
  if (d.descripcionMacho.isEmpty())
    return refusa(QStringLiteral("Tiene que especificar una descripción para el macho"));
  if (d.descripcionHembra.isEmpty())
    return refusa(QStringLiteral("Tiene que especificar una descripción para la hembra"));
  if (d.codigo.isEmpty()) return refusa(QStringLiteral("Tiene que especificar un código para el subapartado"));
  // The code needs three characters but not digits, unlike the order of an apartado.
  if (d.codigo.size() != 3)
    return refusa(QStringLiteral("El código del subapartado debe tener 3 caracteres obligatoriamente"));
  const QString t = QStringLiteral("T_SUBAPARTADOS"), k = QStringLiteral("A_SubAPartados");
  const qint64 a = ApartadoDe(t, k, modo, idEditado, idApartado);
  // Uniqueness is per apartado, so code "001" may exist once in each. Each description is compared
  // with its own column, so male and female may share the same text.
  if (Existe(t, k, QStringLiteral("CodCalificacion"), d.codigo, a, modo, idEditado, true))
    return refusa(QStringLiteral("El código del subapartado ya existe"));
  if (Existe(t, k, QStringLiteral("Descripcion"), d.descripcionMacho, a, modo, idEditado, false))
    return refusa(QStringLiteral("La descripción del macho ya existe"));
  if (Existe(t, k, QStringLiteral("DescripcionHembra"), d.descripcionHembra, a, modo, idEditado, false))
    return refusa(QStringLiteral("La descripción de la hembra ya existe"));
  return Escribe(t, k, modo, idEditado,
                 {{QStringLiteral("Descripcion"), d.descripcionMacho},
                  {QStringLiteral("DescripcionHembra"), d.descripcionHembra},
                  {QStringLiteral("Orden"), numeros::LeeEntero(d.orden).value_or(0)},
                  {QStringLiteral("CodCalificacion"), d.codigo},
                  {QStringLiteral("A_Apartados"), a}});
}

Guardado GuardaTipo(const QString& modo, qint64 idEditado, qint64 idApartado, const DatosEntrada& d) {
  if (d.descripcionMacho.isEmpty()) return refusa(QStringLiteral("Debe escribir una descripción para el macho"));
  if (d.descripcionHembra.isEmpty()) return refusa(QStringLiteral("Debe escribir una descripción para la hembra"));
  // For a tipo the order is required and is saved as typed, while GuardaSubapartado converts it to
  // a number.
  if (d.orden.isEmpty()) return refusa(QStringLiteral("Tiene que escribir un orden para las características"));
  if (d.codigo.isEmpty()) return refusa(QStringLiteral("Tiene que escribir un código para las características"));
  if (d.codigo.size() != 3) return refusa(QStringLiteral("El código de la característica debe tener 3 caracteres"));
  const QString t = QStringLiteral("T_TIPOS_CARACTERISTICAS"), k = QStringLiteral("A_Tipos_Caracteristicas");
  // Found before the duplicate checks because they look within this apartado, which may differ
  // from the current one when an entry is modified.
  const qint64 a = ApartadoDe(t, k, modo, idEditado, idApartado);
  if (Existe(t, k, QStringLiteral("CodCaracteristica"), d.codigo, a, modo, idEditado, true))
    return refusa(QStringLiteral("El código está repetido."));
  if (Existe(t, k, QStringLiteral("DescripcionH"), d.descripcionHembra, a, modo, idEditado, false))
    return refusa(QStringLiteral("La descripción de la hembra ya existe"));
  if (Existe(t, k, QStringLiteral("Descripcion"), d.descripcionMacho, a, modo, idEditado, false))
    return refusa(QStringLiteral("La descripción del macho ya existe"));
  return Escribe(t, k, modo, idEditado,
                 {{QStringLiteral("Descripcion"), d.descripcionMacho},
                  {QStringLiteral("DescripcionH"), d.descripcionHembra},
                  {QStringLiteral("Orden"), d.orden},
                  {QStringLiteral("A_Apartados"), a},
                  {QStringLiteral("CodCaracteristica"), d.codigo}});
}

QString OrdenNuevoTipo(qint64 idApartado) {
  const QVariant m = core::bd().scalar(
      QStringLiteral("SELECT max(Orden) FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ?"), {idApartado});
  const QString t = m.isNull() ? QString() : m.toString();
  return t.isEmpty() ? QStringLiteral("1") : t;
}

int CuentaCaracteristicasApartado(qint64 idApartado) {
  // Counts rows across all ganaderías with the same condition EliminaApartado uses to delete them.
  return cuenta(QStringLiteral("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Apartados = ?"), {idApartado});
}

int CuentaCaracteristicasSubapartado(qint64 idApartado, qint64 idSub, qint32 idGan) {
  // Restricted to one ganadería, like the deletion in EliminaSubapartado, so the number shown
  // matches the rows that would go.
  return cuenta(QStringLiteral("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Apartados = ? AND "
                               "A_SubApartados = ? AND a_GANADERIAS = ?"),
                {idApartado, idSub, idGan});
}

int CuentaCaracteristicasTipo(qint64 idApartado, qint64 idTipo) {
  // Includes rows under any subapartado and in any ganadería, as EliminaTipo does.
  return cuenta(QStringLiteral("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Apartados = ? AND "
                               "A_Tipos_Caracteristicas = ?"),
                {idApartado, idTipo});
}

int CuentaSubapartadoOtrasGanaderias(qint64 idApartado, qint64 idSub, qint32 idGan) {
  // A row without a ganadería counts as belonging to another one: NULL <> 3 would drop it, while
  // -1 <> 3 keeps it.
  return cuenta(QStringLiteral("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Apartados = ? AND "
                               "A_SubApartados = ? AND ifnull(a_GANADERIAS, -1) <> ?"),
                {idApartado, idSub, idGan});
}

void EliminaApartado(qint64 idApartado) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    // The history identifies the apartado by its description, so the text has to be read before
    // the T_APARTADOS row is deleted.
    const QString descripcion =
        b.scalar(QStringLiteral("SELECT Descripcion FROM T_APARTADOS WHERE A_Apartados = ?"), {idApartado})
            .toString();
    b.execute(QStringLiteral("DELETE FROM T_SUBAPARTADOS WHERE A_Apartados = ?"), {idApartado});
    b.execute(QStringLiteral("DELETE FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ?"), {idApartado});
    b.execute(QStringLiteral("DELETE FROM T_APARTADOS WHERE A_Apartados = ?"), {idApartado});
    // The animals' rows are what finds the history: history first.
    b.execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE Apartado = ? AND a_fichas IN "
                             "(SELECT A_Fichas FROM T_CARACTERISTICAS WHERE A_Apartados = ?)"),
              {descripcion, idApartado});
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Apartados = ?"), {idApartado});
  });
}

// The catalogue row disappears for everyone, but animal rows go for `idGan` alone.
// CuentaSubapartadoOtrasGanaderias should therefore give 0 beforehand, or other ganaderías would
// keep rows naming a subapartado that no longer exists.
void EliminaSubapartado(qint64 idApartado, qint64 idSub, qint32 idGan) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    b.execute(QStringLiteral("DELETE FROM T_SUBAPARTADOS WHERE A_SubAPartados = ?"), {idSub});
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Apartados = ? AND A_SubApartados = ? AND "
                             "a_GANADERIAS = ?"),
              {idApartado, idSub, idGan});
  });
}

void EliminaTipo(qint64 idApartado, qint64 idTipo) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    b.execute(QStringLiteral("DELETE FROM T_TIPOS_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ?"), {idTipo});
    // The whole row goes, including one that also names a subapartado, whereas
    // DaBajaCaracteristica keeps such a row and clears its tipo.
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Apartados = ? AND A_Tipos_Caracteristicas = ?"),
              {idApartado, idTipo});
  });
}

Confirmacion ConfirmacionApartado(const QString& apartado, int cuenta) {
  // The first text names what will be deleted and the second gives the consequences. The number is
  // filled in before kTeclee is added.
  return {QStringLiteral("Va a eliminar el apartado ") + apartado,
          QStringLiteral("ATENCIÓN!!!! - Si continúa eliminando este apartado, se verán afectados %1 ejemplares en "
                         "TODAS LAS GANADERÍAS DE ESTA BASE DE DATOS")
                  .arg(cuenta) +
              kTeclee};
}

Confirmacion ConfirmacionSubapartado(const QString& sub, const QString& apartado, int cuenta,
                                     const QString& ganaderia) {
  // The count is put into the fixed text before the ganadería's name is joined, so a name
  // containing a percent sign cannot be taken for a placeholder.
  return {QStringLiteral("Va a eliminar el subapartado ") + sub + QStringLiteral(" del apartado ") + apartado,
          QStringLiteral("ATENCIÓN!!!! - Si continúa eliminando este subapartado, se verán afectados %1 ejemplares "
                         "en la ganadería actual\n(")
                  .arg(cuenta) +
              ganaderia + QStringLiteral(")") + kTeclee};
}

Confirmacion ConfirmacionTipo(const QString& tipo, const QString& apartado, int cuenta) {
  // Here arg applies to the last literal alone, which leaves the apartado's name untouched.
  return {QStringLiteral("Va a eliminar el tipo de caracteristica ") + tipo + QStringLiteral(" del apartado ") +
              apartado,
          QStringLiteral("ATENCIÓN!!!! - Si continúa eliminando este tipo de característica para el apartado ") +
              apartado + QStringLiteral(", se verán afectados %1 ejemplares en todas las ganaderias.").arg(cuenta) +
              kTeclee};
}

QString TextoSubapartadoEnOtrasGanaderias(int cuenta) {
  // The number refers to characteristics and not to animals, since
  // CuentaSubapartadoOtrasGanaderias counts rows.
  return QStringLiteral(
             "No se puede eliminar este subapartado: %1 características de ejemplares de otras ganaderías lo "
             "tienen asignado. Quíteselo primero desde esas ganaderías.")
      .arg(cuenta);
}

}  // namespace animals
