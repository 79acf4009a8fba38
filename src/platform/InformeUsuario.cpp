/*
 * Turns a report described by a user into a database query and a printable document. A description
 * names fields by key, and the catalogue supplies their SQL expressions, types and default layout.
 * It is saved and restored as JSON, checked by valida, run by lee and laid out by documento. lee
 * names the result columns c0, c1 and so on by position, and documento looks them up by the same
 * index, so both must get the same description. One operator table serves both the JSON names and
 * the SQL.
 */
#include "platform/InformeUsuario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace informe {

namespace {

struct NombreOperador {
  Operador op;
  const char* nombre;
  const char* sql;  // between the expression and the bound value
};
// The names are what saved descriptions contain, so renaming one makes deJson reject reports that
// use it. The LIKE entries declare the backslash as escape character, to go with db::escapaLike in
// valorDe.
constexpr NombreOperador kOperadores[] = {
    {Operador::Igual, "igual", " = ?"},          {Operador::Distinto, "distinto", " <> ?"},
    {Operador::Menor, "menor", " < ?"},          {Operador::MenorOIgual, "menorOIgual", " <= ?"},
    {Operador::Mayor, "mayor", " > ?"},          {Operador::MayorOIgual, "mayorOIgual", " >= ?"},
    {Operador::Contiene, "contiene", " LIKE ? ESCAPE '\\'"},
    {Operador::EmpiezaPor, "empiezaPor", " LIKE ? ESCAPE '\\'"},
    {Operador::EsNulo, "esNulo", " IS NULL"},     {Operador::NoEsNulo, "noEsNulo", " IS NOT NULL"}};

const NombreOperador& datosDe(Operador op) {
  for (const NombreOperador& n : kOperadores)
    if (n.op == op) return n;
  return kOperadores[0];
}

// These operators have no placeholder in their SQL, so no value may be bound for them or the later
// parameters would shift.
bool sinValor(Operador op) { return op == Operador::EsNulo || op == Operador::NoEsNulo; }

// The first ten characters are enough: 2024-03-05 10:20:30 gives 2024-03-05. Other text gives an
// invalid date, which valorDe turns into an invalid value.
QDate fechaDe(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The value bound for a filter, typed as its field; invalid when it is not.
QVariant valorDe(const CampoCatalogo& c, const FiltroUsuario& f) {
  switch (c.tipo) {
    case CampoCatalogo::Tipo::Texto: {
      if (f.valor.isNull() || !f.valor.canConvert<QString>()) return {};
      const QString t = f.valor.toString();
      // The outer % signs are added after escaping, so they keep their meaning as wildcards.
      if (f.operador == Operador::Contiene) return QStringLiteral("%") + db::escapaLike(t) + QStringLiteral("%");
      if (f.operador == Operador::EmpiezaPor) return db::escapaLike(t) + QStringLiteral("%");
      return t;
    }
    case CampoCatalogo::Tipo::Numero: {
      bool ok = false;
      const double n = f.valor.toDouble(&ok);
      return ok ? QVariant(n) : QVariant();
    }
    case CampoCatalogo::Tipo::Fecha: {
      const QDate d = fechaDe(f.valor);
      // Bound as ISO text because date() in expresionFiltro returns that same form, which also
      // sorts in date order.
      return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case CampoCatalogo::Tipo::SiNo:
      if (f.valor.typeId() != QMetaType::Bool && !f.valor.canConvert<int>()) return {};
      return f.valor.toBool() ? 1 : 0;
  }
  return {};
}

// The expression a filter compares, by the field's type.
QString expresionFiltro(const CampoCatalogo& c) {
  // A date field drops its time, so 2024-03-05 18:00:00 equals a filter on 2024-03-05. A yes/no
  // field is reduced to 1 or 0, with null as 0, to match the 1 or 0 that valorDe binds.
  switch (c.tipo) {
    case CampoCatalogo::Tipo::Fecha: return QStringLiteral("date(%1)").arg(c.expresion);
    case CampoCatalogo::Tipo::SiNo: return QStringLiteral("(ifnull(%1, 0) <> 0)").arg(c.expresion);
    default: return c.expresion;
  }
}

// Null tests and equality suit any type, the LIKE operators need text, and ordering comparisons
// are refused for yes/no fields.
bool admite(const CampoCatalogo& c, Operador op) {
  if (sinValor(op) || op == Operador::Igual || op == Operador::Distinto) return true;
  if (op == Operador::Contiene || op == Operador::EmpiezaPor) return c.tipo == CampoCatalogo::Tipo::Texto;
  return c.tipo != CampoCatalogo::Tipo::SiNo;
}

}  // namespace

// The pointer refers into campos, so it holds only while that list is unchanged. An unknown key
// gives nullptr.
const CampoCatalogo* Catalogo::campo(const QString& clave) const {
  for (const CampoCatalogo& c : campos)
    if (c.clave == clave) return &c;
  return nullptr;
}

QByteArray DescripcionInforme::aJson() const {
  QJsonObject o;
  o[QStringLiteral("titulo")] = titulo;
  o[QStringLiteral("papel")] = papel == Papel::A5 ? QStringLiteral("A5") : QStringLiteral("A4");
  o[QStringLiteral("apaisado")] = apaisado;
  QJsonArray cs, os, fs;
  for (const ColumnaUsuario& c : columnas)
    cs.append(QJsonObject{{QStringLiteral("campo"), c.campo}, {QStringLiteral("titulo"), c.titulo},
                          {QStringLiteral("ancho"), c.anchoMm}});
  for (const OrdenUsuario& c : orden)
    os.append(QJsonObject{{QStringLiteral("campo"), c.campo}, {QStringLiteral("descendente"), c.descendente}});
  for (const FiltroUsuario& f : filtros) {
    // Dates are written as ISO text, which fechaDe reads back, since the value returns from JSON
    // as a string.
    const QVariant v = f.valor.typeId() == QMetaType::QDate ? QVariant(f.valor.toDate().toString(Qt::ISODate)) : f.valor;
    fs.append(QJsonObject{{QStringLiteral("campo"), f.campo},
                          {QStringLiteral("operador"), QString::fromLatin1(datosDe(f.operador).nombre)},
                          {QStringLiteral("valor"), QJsonValue::fromVariant(v)}});
  }
  o[QStringLiteral("columnas")] = cs;
  o[QStringLiteral("orden")] = os;
  o[QStringLiteral("filtros")] = fs;
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Malformed JSON or an unknown operator gives nullopt. Missing keys fall back to defaults, and any
// paper other than A5 is read as A4. Field keys are not checked here; that needs the catalogue and
// is done by valida.
std::optional<DescripcionInforme> DescripcionInforme::deJson(const QByteArray& json) {
  QJsonParseError e{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &e);
  if (e.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  DescripcionInforme d;
  d.titulo = o.value(QStringLiteral("titulo")).toString();
  d.papel = o.value(QStringLiteral("papel")).toString() == QLatin1String("A5") ? Papel::A5 : Papel::A4;
  d.apaisado = o.value(QStringLiteral("apaisado")).toBool();
  for (const QJsonValue& v : o.value(QStringLiteral("columnas")).toArray()) {
    const QJsonObject c = v.toObject();
    d.columnas.append({c.value(QStringLiteral("campo")).toString(), c.value(QStringLiteral("titulo")).toString(),
                       c.value(QStringLiteral("ancho")).toDouble()});
  }
  for (const QJsonValue& v : o.value(QStringLiteral("orden")).toArray()) {
    const QJsonObject c = v.toObject();
    d.orden.append({c.value(QStringLiteral("campo")).toString(), c.value(QStringLiteral("descendente")).toBool()});
  }
  for (const QJsonValue& v : o.value(QStringLiteral("filtros")).toArray()) {
    const QJsonObject c = v.toObject();
    const QString nombre = c.value(QStringLiteral("operador")).toString();
    const NombreOperador* op = nullptr;
    for (const NombreOperador& n : kOperadores)
      if (nombre == QLatin1String(n.nombre)) op = &n;
    // Dropping just this filter would make the report return more rows than its user asked for.
    if (!op) return std::nullopt;
    d.filtros.append({c.value(QStringLiteral("campo")).toString(), op->op, c.value(QStringLiteral("valor")).toVariant()});
  }
  return d;
}

// Returns the first problem found as a message for the user, or an empty string when the
// description can be run.
QString valida(const DescripcionInforme& d, const Catalogo& c) {
  if (d.columnas.isEmpty()) return QStringLiteral("El informe no tiene columnas.");
  auto falta = [](const QString& clave) { return QStringLiteral("El campo \"%1\" no existe.").arg(clave); };
  for (const ColumnaUsuario& col : d.columnas)
    if (!c.campo(col.campo)) return falta(col.campo);
  for (const OrdenUsuario& o : d.orden)
    if (!c.campo(o.campo)) return falta(o.campo);
  for (const FiltroUsuario& f : d.filtros) {
    const CampoCatalogo* campo = c.campo(f.campo);
    if (!campo) return falta(f.campo);
    if (!admite(*campo, f.operador))
      return QStringLiteral("El campo \"%1\" no admite esa condición.").arg(campo->titulo);
    if (!sinValor(f.operador) && !valorDe(*campo, f).isValid())
      return QStringLiteral("El valor del filtro de \"%1\" no es válido.").arg(campo->titulo);
  }
  return {};
}

db::Snapshot lee(db::Database& bd, const Catalogo& c, const DescripcionInforme& d) {
  // Checked first because the code below dereferences the result of c.campo without testing it.
  const QString error = valida(d, c);
  if (!error.isEmpty()) throw db::Error(error);
  QStringList columnas, condiciones, orden;
  for (int i = 0; i < d.columnas.size(); ++i)
    columnas << QStringLiteral("%1 AS c%2").arg(c.campo(d.columnas[i].campo)->expresion).arg(i);
  // The parentheses keep an OR inside the fixed condition from mixing with the AND that joins the
  // filters.
  if (!c.condicionFija.isEmpty()) condiciones << QStringLiteral("(%1)").arg(c.condicionFija);
  db::Params params;
  for (const FiltroUsuario& f : d.filtros) {
    const CampoCatalogo& campo = *c.campo(f.campo);
    condiciones << expresionFiltro(campo) + QString::fromLatin1(datosDe(f.operador).sql);
    // Values are added in the order of their placeholders. The SQL text itself is built from
    // catalogue expressions and the operator table; what the user typed is bound.
    if (!sinValor(f.operador)) params << valorDe(campo, f);
  }
  for (const OrdenUsuario& o : d.orden)
    orden << c.campo(o.campo)->expresion + (o.descendente ? QStringLiteral(" DESC") : QString());
  QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QStringLiteral(", ")), c.origen);
  if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
  if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
  return bd.snapshot(sql, params);
}

Documento documento(const Catalogo& c, const DescripcionInforme& d, const db::Snapshot& filas) {
  Documento doc(d.titulo, d.apaisado, d.papel);
  const QString titulo = d.titulo;
  Redactor r(doc, [titulo](Redactor& r) {
    const Fuente f = Fuente().tam(13).bold();
    const double h = alto(titulo, f, r.anchoUtil());
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), h), titulo, f, Qt::AlignHCenter | Qt::AlignTop, true);
    r.y += h + mm(3);
  });
  QVector<Columna> columnas;
  for (int i = 0; i < d.columnas.size(); ++i) {
    const CampoCatalogo* campo = c.campo(d.columnas[i].campo);
    // Skipping a field does not renumber the others: the column name uses i, so c2 is still the
    // third column of the query.
    if (!campo) continue;
    // An empty title or a width of 0 or less takes the catalogue's own.
    Columna col(d.columnas[i].titulo.isEmpty() ? campo->titulo : d.columnas[i].titulo,
                mm(d.columnas[i].anchoMm > 0 ? d.columnas[i].anchoMm : campo->anchoMm), campo->alineacion,
                QStringLiteral("c%1").arg(i), false, campo->decimales);
    if (campo->tipo == CampoCatalogo::Tipo::SiNo) {
      const QString nombre = col.campo;
      // The name is captured by value because col is gone when the table calls this. Null stays
      // blank, apart from a plain No.
      col.valor = [nombre](const db::Snapshot& s) {
        const QVariant v = s.campo(nombre);
        return v.isNull() ? QString() : v.toLongLong() != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
      };
      // Keeps the Excel export from guessing a type from the alignment, so the cell holds the
      // words.
      col.tipo = Columna::Tipo::Texto;
    }
    columnas << col;
  }
  tabla(r, filas, columnas);
  r.termina();
  return doc;
}

}  // namespace informe
