// The rows a document offers to Excel, in their small form.
#include <QDate>
#include <QHashFunctions>
#include <cstring>

#include "platform/Informe.h"

namespace informe {

namespace {
// The kinds of cell kept in place; any other value is kept as it comes.
enum Tipo : quint8 { kInvalido, kTexto, kTextoNulo, kEntero, kLargo, kReal, kFecha, kSiNo, kOtro };
constexpr qsizetype kVistos = 1024;  // recent texts looked up, a power of two

// Keeps the exact bits, so -0.0 and NaN survive the trip; a plain conversion would turn 2.5 into
// 2.
quint64 bitsDe(double d) {
  quint64 b = 0;
  std::memcpy(&b, &d, sizeof d);
  return b;
}

double realDe(quint64 b) {
  double d = 0;
  std::memcpy(&d, &b, sizeof d);
  return d;
}
}  // namespace

// Rows lie end to end in valores_ and tipos_, and inicios_ notes where each begins: rows of 3 and
// 2 cells give starts 0 and 3. Rows may differ in length.
void FilasExcel::append(const QVector<QVariant>& fila) {
  inicios_.append(quint32(valores_.size()));
  for (const QVariant& v : fila) {
    // Stays kOtro unless a case below picks a kind, so a Null, an invalid date or an unlisted type
    // ends up whole in otros_.
    quint8 tipo = kOtro;
    quint64 valor = 0;
    if (!v.isValid()) {
      tipo = kInvalido;
    } else if (!v.isNull()) {  // a Null of a kind stays as it comes
      switch (v.typeId()) {
        case QMetaType::QString: {
          const QString t = v.toString();
          if (t.isNull()) {
            tipo = kTextoNulo;
            break;
          }
          if (vistos_.isEmpty()) vistos_.resize(kVistos);
          quint32& visto = vistos_[qHash(t) & (kVistos - 1)];
          // The slot holds index + 1, with 0 for free. Different texts can fall in one slot, hence
          // the comparison; the newer one then takes the slot.
          if (!visto || textos_.at(visto - 1) != t) {
            textos_.append(t);
            visto = quint32(textos_.size());
          }
          tipo = kTexto;
          valor = visto - 1;
          break;
        }
        case QMetaType::Int:
          tipo = kEntero;
          // Widened with its sign first, so -1 comes back as -1 in celda().
          valor = quint64(qint64(v.toInt()));
          break;
        case QMetaType::LongLong:
          tipo = kLargo;
          valor = quint64(v.toLongLong());
          break;
        case QMetaType::Double:
          tipo = kReal;
          valor = bitsDe(v.toDouble());
          break;
        case QMetaType::QDate:
          if (v.toDate().isValid()) {
            tipo = kFecha;
            valor = quint64(v.toDate().toJulianDay());
          }
          break;
        case QMetaType::Bool:
          tipo = kSiNo;
          valor = v.toBool();
          break;
        default:
          break;
      }
    }
    if (tipo == kOtro) {
      otros_.append(v);
      valor = quint64(otros_.size() - 1);
    }
    valores_.append(valor);
    // Appended once for each value, so the same index serves both vectors.
    tipos_.append(tipo);
  }
}

// Here i counts cells across all rows, not within one. Each case returns the type that append()
// received, so an int does not come back as a qlonglong.
QVariant FilasExcel::celda(qsizetype i) const {
  const quint64 v = valores_.at(i);
  switch (tipos_.at(i)) {
    case kInvalido:
      return {};
    case kTexto:
      return textos_.at(qsizetype(v));
    case kTextoNulo:
      return QString();
    case kEntero:
      return int(qint64(v));
    case kLargo:
      return qlonglong(v);
    case kReal:
      return realDe(v);
    case kFecha:
      return QDate::fromJulianDay(qint64(v));
    case kSiNo:
      return v != 0;
    default:
      return otros_.at(qsizetype(v));
  }
}

QVector<QVariant> FilasExcel::at(qsizetype i) const {
  const qsizetype desde = inicios_.at(i);
  // The last row has no following start and ends with the values. An empty row has equal bounds
  // and gives an empty vector.
  const qsizetype hasta = i + 1 < inicios_.size() ? qsizetype(inicios_.at(i + 1)) : valores_.size();
  QVector<QVariant> r;
  r.reserve(hasta - desde);
  for (qsizetype k = desde; k < hasta; ++k) r.append(celda(k));
  return r;
}

void FilasExcel::anade(const FilasExcel& otro, qsizetype desde) {
  // Rows are rebuilt and appended again because the text and otros_ indices of otro mean nothing
  // in this object's tables.
  for (qsizetype i = desde; i < otro.size(); ++i) append(otro.at(i));
}

}  // namespace informe
