/*
 * Computes inbreeding from the sire and dam links of T_FICHAS. Pedigri turns ids into dense
 * indices; Calculador::calcula then lays out the window, collects the distinct ancestors, orders
 * them and fills a kinship table, where the cell of sire against dam is the result. Cancellation
 * and bad records come back as a state in Resultado, whereas a failed load throws. The interface
 * functions load the pedigree afresh on each call and pass the outcome to Publica, which updates
 * the shared text and value.
 */
#include "core/Consanguinidad.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"

namespace genealogy {

namespace {

// Position 256 writes its dam at 2 * 256 + 1 = 513, so the array must reach that far although the
// entries stop at 512.
constexpr int kPosiciones = 513;  // 1..513; 513 never takes part
constexpr int kUltimaRecorrida = 256;
constexpr int kUltimaUsada = 512;

// Null, non-numeric, zero, negative or over-large values all become 0, the mark for no animal.
qint32 aId(const QVariant& v) {
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  return ok && n > 0 && n <= INT32_MAX ? static_cast<qint32>(n) : 0;
}

}  // namespace

// ---- Pedigri

Pedigri Pedigri::carga(db::Database& bd) {
  Pedigri p;
  QSqlQuery q(bd.conexion());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT A_Fichas, A_Padre, A_Madre FROM T_FICHAS")))
    throw db::Error(q.lastError().text(), 0, q.lastQuery());
  while (q.next()) {
    const qint32 id = aId(q.value(0));
    if (id == 0) continue;
    p.porId_.emplace(id, static_cast<int>(p.ids_.size()));
    p.ids_.push_back(id);
    p.padres_.push_back(aId(q.value(1)));
    p.madres_.push_back(aId(q.value(2)));
  }
  // Links are resolved only after the last row, because a parent may be read later than its
  // offspring.
  p.resuelve();
  return p;
}

void Pedigri::pon(qint32 id, qint32 padre, qint32 madre) {
  if (id <= 0) return;
  const auto it = porId_.find(id);
  if (it == porId_.end()) {
    porId_.emplace(id, static_cast<int>(ids_.size()));
    ids_.push_back(id);
    padres_.push_back(std::max(padre, 0));
    madres_.push_back(std::max(madre, 0));
  } else {
    padres_[it->second] = std::max(padre, 0);
    madres_[it->second] = std::max(madre, 0);
  }
  resuelve();
}

void Pedigri::resuelve() {
  padreIdx_.resize(ids_.size());
  madreIdx_.resize(ids_.size());
  for (size_t i = 0; i < ids_.size(); ++i) {
    // A stored parent id that has no card of its own becomes -1 here, and the calculation then
    // treats that parent as unknown.
    padreIdx_[i] = indice(padres_[i]);
    madreIdx_[i] = indice(madres_[i]);
  }
}

int Pedigri::indice(qint32 id) const {
  if (id <= 0) return -1;
  const auto it = porId_.find(id);
  return it == porId_.end() ? -1 : it->second;
}

qint32 Pedigri::padre(qint32 id) const {
  const int i = indice(id);
  return i < 0 || padreIdx_[i] < 0 ? 0 : ids_[padreIdx_[i]];
}

qint32 Pedigri::madre(qint32 id) const {
  const int i = indice(id);
  return i < 0 || madreIdx_[i] < 0 ? 0 : ids_[madreIdx_[i]];
}

// ---- Resultado and texts

namespace {
// Hundredths of a per cent, halves away from zero on the decimal figure: a
// sum or a mean that is an exact half in decimals (0,565) but a hair below
// it in binary is cleared of that noise before rounding.
qint64 centesimas(double porcentaje) {
  // For 0.565 the product may fall just under 56.5; rounding at the sixth decimal restores 56.5,
  // and llround then gives 57, shown as "0,57".
  const double x = std::max(porcentaje, 0.0) * 100.0;
  return std::llround(std::round(x * 1e6) / 1e6);
}
}  // namespace

double Resultado::valor() const { return static_cast<double>(centesimas(f * 100.0)) / 100.0; }

QString Resultado::texto() const { return calculado() ? FormateaPorcentaje(f * 100.0) : QString(); }

QString FormateaDosDecimales(double porcentaje) {
  const qint64 c = centesimas(porcentaje);
  return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

QString FormateaPorcentaje(double porcentaje) { return FormateaDosDecimales(porcentaje) + QLatin1Char('%'); }

// ---- Calculador

double Calculador::f(int x, int y) const {
  if (x < 0 || y < 0) return 0;
  // x and y are entry numbers of the latest table, not dense indices; -1, an unknown parent, has
  // already given 0.
  return tabla_[static_cast<size_t>(x) * lado_ + y];
}

Resultado Calculador::animal(qint32 id, Progreso* progreso) {
  const int raiz = p_.indice(id);
  if (raiz < 0) return {};
  return calcula(raiz, p_.padreIdx_[raiz], p_.madreIdx_[raiz], progreso);
}

Resultado Calculador::pareja(qint32 idPadre, qint32 idMadre, Progreso* progreso) {
  // The root -1 has no card. The walk starts at position 2, so it never needs one.
  return calcula(-1, p_.indice(idPadre), p_.indice(idMadre), progreso);
}

Resultado Calculador::calcula(int raiz, int padre, int madre, Progreso* progreso) {
  Resultado r;
  orden_.clear();
  if (progreso) {
    if (progreso->cancelado()) return {Resultado::Estado::Cancelado};
    progreso->fase(QStringLiteral("Recorriendo ejemplares"));
  }
  const auto incoherente = [&](int i, bool ciclo) {
    Resultado mal{Resultado::Estado::Incoherente};
    mal.idMal = i >= 0 ? p_.ids_[i] : 0;
    mal.ciclo = ciclo;
    return mal;
  };
  // Two unknown parents are both -1 and must not count as the same animal. For a planned mating
  // the root is -1, so idMal is left at 0.
  if (padre >= 0 && padre == madre) return incoherente(raiz, false);

  // Walk of the window: position p holds the dense index of its animal.
  posiciones_.assign(kPosiciones + 1, -1);
  posiciones_[1] = raiz;
  posiciones_[2] = padre;
  posiciones_[3] = madre;
  // Children's slots are filled from lower positions, so each slot is ready before it is read:
  // position 5, the sire's dam, fills 10 and 11.
  for (int pos = 2; pos <= kUltimaRecorrida; ++pos) {
    const int a = posiciones_[pos];
    if (a < 0) continue;
    posiciones_[2 * pos] = p_.padreIdx_[a];
    posiciones_[2 * pos + 1] = p_.madreIdx_[a];
  }

  // The entries: the distinct ancestors at positions 2 to 512.
  if (++corrida_ == 0) {
    std::fill(marca_.begin(), marca_.end(), 0u);
    corrida_ = 1;
  }
  const size_t n = p_.ids_.size();
  if (marca_.size() < n) {
    marca_.resize(n, 0u);
    entrada_.resize(n, -1);
    estado_.resize(n, 0);
    primera_.resize(n, 0);
  }
  for (int pos = 2; pos <= kUltimaUsada; ++pos) {
    const int a = posiciones_[pos];
    // An ancestor that appears several times makes a single entry. Positions are visited in rising
    // order, so primera_ keeps the lowest one.
    if (a < 0 || marca_[a] == corrida_) continue;
    if (a == raiz) return incoherente(raiz, true);
    if (p_.padreIdx_[a] >= 0 && p_.padreIdx_[a] == p_.madreIdx_[a]) return incoherente(a, false);
    marca_[a] = corrida_;
    estado_[a] = 0;
    entrada_[a] = -1;
    primera_[a] = pos;
  }
  const auto enTabla = [&](int a) { return a >= 0 && marca_[a] == corrida_; };
  // The parents of an ancestor as the window holds them: beside its first
  // position, when that position's parents lie within 2 to 512.
  const auto padreEn = [&](int a) { return primera_[a] <= kUltimaRecorrida ? p_.padreIdx_[a] : -1; };
  // The limits for sire and dam differ at one place: an ancestor first seen at 256 has its sire at
  // 512, which counts, and its dam at 513, which does not.
  const auto madreEn = [&](int a) { return 2 * primera_[a] + 1 <= kUltimaUsada ? p_.madreIdx_[a] : -1; };

  // Parents first: a depth-first walk up each ancestor's parents in the set.
  if (progreso) {
    if (progreso->cancelado()) return {Resultado::Estado::Cancelado};
    progreso->fase(QStringLiteral("Construyendo Tabla de Operaciones"));
  }
  for (int pos = 2; pos <= kUltimaUsada; ++pos) {
    const int inicio = posiciones_[pos];
    if (inicio < 0 || estado_[inicio] != 0) continue;
    pila_.clear();
    pila_.push_back(inicio);
    estado_[inicio] = 1;
    while (!pila_.empty()) {
      // The animal stays on the stack while it has an unplaced parent in the set. Each pass pushes
      // one such parent and starts again from it, so the animal is numbered only when both are
      // done.
      const int u = pila_.back();
      bool sube = false;
      for (const int c : {padreEn(u), madreEn(u)}) {
        if (!enTabla(c) || estado_[c] == 2) continue;
        // State 1 means the parent is still on the current path, so it has been reached from its
        // own ancestry and no order exists.
        if (estado_[c] == 1) return incoherente(c, true);
        estado_[c] = 1;
        pila_.push_back(c);
        sube = true;
        break;
      }
      if (sube) continue;
      pila_.pop_back();
      estado_[u] = 2;
      // Parents already have lower numbers at this point, which the table below depends on.
      entrada_[u] = static_cast<int>(orden_.size());
      orden_.push_back(u);
    }
  }

  // The table, row by row; the diagonal holds (1 + F) / 2 of each entry.
  // Kept whole and symmetric, so that a row is read from its parents' rows.
  if (progreso) progreso->fase(QStringLiteral("Realizando Cálculo de Operaciones"));
  const int total = static_cast<int>(orden_.size());
  lado_ = total;
  // resize does not clear values left by an earlier run; that does no harm because the loop writes
  // each cell before reading it.
  tabla_.resize(static_cast<size_t>(total) * total);
  const auto numero = [&](int a) { return enTabla(a) ? entrada_[a] : -1; };
  double* const t = tabla_.data();
  for (int i = 0; i < total; ++i) {
    // Cancellation is polled once every 64 rows, so the rows themselves run without virtual calls.
    if (progreso && (i & 63) == 0) {
      if (progreso->cancelado()) return {Resultado::Estado::Cancelado};
      progreso->avance(i, total);
    }
    const int u = orden_[i];
    const int s = numero(padreEn(u));
    const int d = numero(madreEn(u));
    double* fila = t + static_cast<size_t>(i) * total;
    const double* fs = s >= 0 ? t + static_cast<size_t>(s) * total : nullptr;
    const double* fd = d >= 0 ? t + static_cast<size_t>(d) * total : nullptr;
    if (fs && fd) {
      // The kinship of an animal with an earlier entry j is the mean of its parents' kinships with
      // j; an unknown parent contributes 0, hence the halved single row in the next branch.
      for (int j = 0; j < i; ++j) fila[j] = 0.5 * (fs[j] + fd[j]);
    } else if (fs || fd) {
      const double* uno = fs ? fs : fd;
      for (int j = 0; j < i; ++j) fila[j] = 0.5 * uno[j];
    } else {
      std::fill(fila, fila + i, 0.0);
    }
    // Unrelated or unknown parents give 0.5. Full siblings born of unrelated founders have a
    // kinship of 0.25, so their offspring's diagonal is 0.625.
    fila[i] = 0.5 * (1.0 + (fs && fd ? fs[d] : 0.0));
    // The mirror copy is required: a later row reads its parent's row at columns beyond that
    // parent's own number.
    for (int j = 0; j < i; ++j) t[static_cast<size_t>(j) * total + i] = fila[j];
  }
  if (progreso) progreso->avance(total, total);

  // For parents that share only an unrelated sire, the sire's diagonal is 0.5, his kinship with
  // each is 0.25 and theirs with each other 0.125, which is shown as "12,50%". A missing parent
  // gives 0.
  r.f = f(numero(padre), numero(madre));
  return r;
}

// ---- Interface thread

QString TextoIncoherencia(db::Database& bd, const Resultado& r) {
  // The bare id remains in the message if the card cannot be found.
  QString quien = QStringLiteral("%1").arg(r.idMal);
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT Nombre, Sigla, FechaNacimiento, Sexo, Numero FROM T_FICHAS WHERE A_Fichas = ?"),
      {r.idMal});
  if (!rs.vacio()) {
    const QString codigo = cg::codigo(core::LeeCampo(rs, QStringLiteral("Sigla")),
                                      db::aFecha(rs.campo(QStringLiteral("FechaNacimiento"))),
                                      core::LeeCampo(rs, QStringLiteral("Sexo")),
                                      core::LeeCampo(rs, QStringLiteral("Numero")));
    const QString nombre = core::LeeCampo(rs, QStringLiteral("Nombre"));
    quien = (nombre.isEmpty() ? codigo : nombre + QStringLiteral(" (") + codigo + QLatin1Char(')')).trimmed();
  }
  if (r.ciclo)
    return QStringLiteral(
               "No se puede calcular la consanguinidad: el ejemplar %1 figura en su genealogía como antepasado de "
               "sí mismo. Corrija sus padres.")
        .arg(quien);
  return QStringLiteral(
             "No se puede calcular la consanguinidad: el ejemplar %1 tiene el mismo animal como padre y como "
             "madre. Corrija sus padres.")
      .arg(quien);
}

namespace {

QString Publica(const Resultado& r) {
  textoConsanguinidad.clear();
  if (r.estado == Resultado::Estado::Incoherente) {
    core::MuestraAviso(TextoIncoherencia(core::bd(), r));
    return {};
  }
  // A cancelled run leaves the text empty and valorConsanguinidad untouched, so callers must check
  // the text before using the number.
  if (!r.calculado()) return {};
  textoConsanguinidad = r.texto();
  valorConsanguinidad = r.valor();
  return textoConsanguinidad;
}

}  // namespace

QString CalculaConsanguinidad(qint32 idFicha, Progreso* progreso) {
  // Cleared before loading, so an exception from carga cannot leave the previous animal's result
  // on show.
  textoConsanguinidad.clear();
  const Pedigri p = Pedigri::carga(core::bd());
  Calculador c(p);
  return Publica(c.animal(idFicha, progreso));
}

QString CalculaConsanguinidadPareja(qint32 idPadre, qint32 idMadre, Progreso* progreso) {
  textoConsanguinidad.clear();
  const Pedigri p = Pedigri::carga(core::bd());
  // The Calculador holds a reference to p, so the pedigree must outlive it.
  Calculador c(p);
  return Publica(c.pareja(idPadre, idMadre, progreso));
}

}  // namespace genealogy
