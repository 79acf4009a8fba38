// The items of a page in their small form.
#include <QHashFunctions>
#include <cstring>
#include <limits>

#include "platform/Informe.h"

namespace informe {

namespace {
// Marks a null text in dato. An empty text that is not null goes into textos_ like the rest, so
// at() gives back the same difference.
constexpr quint32 kSinTexto = std::numeric_limits<quint32>::max();
constexpr quint8 kTipo = 0x07;
constexpr quint8 kAjustar = 0x08;
constexpr quint8 kPlantilla = 0x10;
constexpr quint8 kNumeroPagina = 0x20;
constexpr quint8 kEntero = 0x40;
constexpr qsizetype kVistos = 256;  // recent texts (and as many figures) looked up, a power of two
// Indices are kept in 16 bits. A table stops growing at 65535 entries, so its last index is 65534.
constexpr qsizetype kMaxIndice = std::numeric_limits<quint16>::max();

// An item with an image or a path has no small form and is stored complete in enteros_.
bool entero(const Elemento& e) { return !e.imagen.isNull() || e.trazado.elementCount() > 0; }
}  // namespace

Elementos::Elementos(const QVector<Elemento>& todos) {
  registros_.reserve(todos.size());
  for (const Elemento& e : todos) append(e);
}

// Builds the item afresh from the shared tables. The result is const, so assigning to a field of
// it does not compile; changes go through fija().
const Elemento Elementos::at(qsizetype i) const {
  const Registro& r = registros_.at(i);
  if (r.marcas & kEntero) return enteros_.at(r.dato);
  Elemento e;
  e.tipo = Elemento::Tipo(r.marcas & kTipo);
  e.ajustar = r.marcas & kAjustar;
  e.plantilla = r.marcas & kPlantilla;
  e.numeroPagina = r.marcas & kNumeroPagina;
  e.rect = QRectF(valores_.at(r.x), valores_.at(r.y), valores_.at(r.ancho), valores_.at(r.alto));
  if (r.dato != kSinTexto) e.texto = textos_.at(r.dato);
  const Estilo& s = estilos_.at(r.estilo);
  e.fuente = s.fuente;
  e.trazo = s.trazo;
  e.fondo = s.fondo;
  e.grosor = s.grosor;
  e.alineacion = s.alineacion;
  return e;
}

// vistos_ holds index + 1, so 0 means a free slot: the first text gets index 0 and leaves 1 in its
// slot. A text whose slot was taken over by another is simply stored again.
quint32 Elementos::indiceTexto(const QString& t) {
  if (t.isNull()) return kSinTexto;
  quint32* visto = nullptr;
  if (!compactada_) {
    if (vistos_.isEmpty()) vistos_.resize(2 * kVistos);
    visto = &vistos_[qHash(t) & (kVistos - 1)];
    if (*visto && textos_.at(*visto - 1) == t) return *visto - 1;
  }
  textos_.append(t);
  const auto i = quint32(textos_.size() - 1);
  if (visto) *visto = i + 1;
  return i;
}

int Elementos::indiceValor(double v) {
  quint32* visto = nullptr;
  if (!compactada_) {
    if (vistos_.isEmpty()) vistos_.resize(2 * kVistos);
    visto = &vistos_[kVistos + (qHash(v) & (kVistos - 1))];
    // Compared bit for bit: 0.0 and -0.0 stay apart.
    if (*visto && std::memcmp(&valores_.at(*visto - 1), &v, sizeof v) == 0) return int(*visto - 1);
  }
  // Tested after the lookup, so a full table still serves the figures it remembers. The -1 makes
  // registro() keep the item whole.
  if (valores_.size() >= kMaxIndice) return -1;
  valores_.append(v);
  const auto i = quint32(valores_.size() - 1);
  if (visto) *visto = i + 1;
  return int(i);
}

quint16 Elementos::indiceEstilo(const Estilo& s) {
  // Items come in runs of one style: the newest styles are looked at first.
  for (qsizetype i = estilos_.size() - 1; i >= 0; --i)
    if (estilos_.at(i) == s) return quint16(i);
  estilos_.append(s);
  return quint16(estilos_.size() - 1);
}

Elementos::Registro Elementos::registro(const Elemento& e) {
  Registro r;
  const Estilo s{e.fuente, e.trazo, e.fondo, e.grosor, e.alineacion};
  const int x = indiceValor(e.rect.x()), y = indiceValor(e.rect.y()), ancho = indiceValor(e.rect.width()),
            alto = indiceValor(e.rect.height());
  // With the style table full, an item still fits the small form if its style is already there.
  // This must be settled before indiceEstilo(), which appends without checking for room.
  if (entero(e) || x < 0 || y < 0 || ancho < 0 || alto < 0 ||
      (estilos_.size() >= kMaxIndice && !estilos_.contains(s))) {
    enteros_.append(e);
    r.dato = quint32(enteros_.size() - 1);
    r.marcas = kEntero;
    return r;
  }
  r.x = quint16(x);
  r.y = quint16(y);
  r.ancho = quint16(ancho);
  r.alto = quint16(alto);
  r.estilo = indiceEstilo(s);
  r.dato = indiceTexto(e.texto);
  r.marcas = quint8((quint8(e.tipo) & kTipo) | (e.ajustar ? kAjustar : 0) | (e.plantilla ? kPlantilla : 0) |
                    (e.numeroPagina ? kNumeroPagina : 0));
  return r;
}

void Elementos::append(const Elemento& e) { registros_.append(registro(e)); }

void Elementos::fija(qsizetype i, const Elemento& e) {
  Q_ASSERT(i >= 0 && i < size());
  // Other records may share the old text, figures and style, so the tables are left alone and only
  // this record is replaced.
  const Registro antes = registros_.at(i);
  if (!(antes.marcas & kEntero) && !entero(e) && antes.dato != kSinTexto && !e.texto.isNull() &&
      textos_.at(antes.dato) == e.texto) {
    // The same text: only its marks or style change.
    Elemento sinTexto = e;
    // A null text makes registro() skip textos_; the old index is put back afterwards. This avoids
    // a second copy of the text once compacta() has ended the lookups.
    sinTexto.texto = QString();
    Registro r = registro(sinTexto);
    // If the figures or the style found no room, the record points to an item without its text, so
    // the complete one is stored below instead.
    if (!(r.marcas & kEntero)) {
      r.dato = antes.dato;
      registros_[i] = r;
      return;
    }
  }
  registros_[i] = registro(e);
}

namespace {
template <typename T>
void justo(QVector<T>& v, qsizetype holgura) {
  // With 10 elements and a holgura of 2, a capacity of 16 is rebuilt to about 12, while one of 12
  // stays as it is.
  if (v.capacity() <= v.size() + holgura) return;
  QVector<T> r;
  r.reserve(v.size() + holgura);
  r.append(v);
  v.swap(r);
}
}  // namespace

void Elementos::compacta(qsizetype holgura) {
  justo(registros_, holgura);
  justo(textos_, holgura);
  justo(valores_, holgura);
  justo(estilos_, 1);
  justo(enteros_, 0);
  vistos_ = {};
  // Items can still be added afterwards, but new texts and figures are no longer shared. Without
  // this mark the next append would allocate vistos_ again.
  compactada_ = true;
}

}  // namespace informe
