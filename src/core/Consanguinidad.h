#pragma once
// The inbreeding coefficient (Wright's F) of an animal or of a planned
// mating, by the tabular method over a fixed window of the pedigree: eight
// generations of ancestors by position (the animal at 1, the sire of p at 2p,
// the dam at 2p + 1) plus position 512. An ancestor's parents take part when
// the window holds them; the ancestors enter the table parents first, so
// none loses its parents to the order of entry.
//
// One in-memory pedigree serves any number of computations; a Calculador
// keeps its buffers from one computation to the next. A Pedigri is read-only
// once loaded and may be shared by threads; a Calculador belongs to one.

#include <QString>
#include <QVector>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Db.h"

namespace genealogy {

// Program-wide results of the last computation completed on the interface
// thread: "12,50%" and 12.5. textoConsanguinidad is empty after a cancelled
// or failed computation; valorConsanguinidad keeps its previous value then.
inline QString textoConsanguinidad;
inline double valorConsanguinidad = 0;

// Sire and dam of every animal of T_FICHAS. A parent counts only when its
// field holds an id above 0 that some animal has.
class Pedigri {
 public:
  // Every animal, in one scan.
  static Pedigri carga(db::Database& bd);

  // Adds or replaces an animal (tests): links are resolved again, so each
  // call reads the whole pedigree once.
  void pon(qint32 id, qint32 padre, qint32 madre);

  bool existe(qint32 id) const { return indice(id) >= 0; }
  qint32 padre(qint32 id) const;  // 0 when none
  qint32 madre(qint32 id) const;  // 0 when none
  int animales() const { return static_cast<int>(ids_.size()); }

 private:
  friend class Calculador;
  int indice(qint32 id) const;  // dense index, -1 when none
  void resuelve();

  std::vector<qint32> ids_;
  std::vector<qint32> padres_, madres_;      // as stored (0 for none)
  std::vector<int> padreIdx_, madreIdx_;     // dense, -1 when none
  std::unordered_map<qint32, int> porId_;
};

// The outcome of one computation.
struct Resultado {
  enum class Estado { Calculado, Cancelado, Incoherente };
  Estado estado = Estado::Calculado;
  double f = 0;       // 0 to 1
  qint32 idMal = 0;   // Incoherente: the animal with the bad record
  bool ciclo = false;  // Incoherente: its own ancestor (else same sire and dam)

  bool calculado() const { return estado == Estado::Calculado; }
  // Per cent rounded to two decimals, halves away from zero: 12.5.
  double valor() const;
  // "12,50%"; "" unless calculated.
  QString texto() const;
};

// Per cent with two decimals and a comma: 3.125 -> "3,13%" (halves away
// from zero). Negative values are taken as 0.
QString FormateaPorcentaje(double porcentaje);
// The same without the "%": "3,13".
QString FormateaDosDecimales(double porcentaje);

// Progress of a computation or a batch: phases, steps, and the cancel
// request, which a long computation tests between its steps.
struct Progreso {
  virtual ~Progreso() = default;
  virtual void fase(const QString& /*texto*/) {}
  virtual void avance(int /*hecho*/, int /*total*/) {}
  virtual bool cancelado() const { return false; }
};

class Calculador {
 public:
  explicit Calculador(const Pedigri& pedigri) : p_(pedigri) {}

  // The coefficient of an animal of the pedigree. An id the pedigree lacks
  // gives 0.
  Resultado animal(qint32 id, Progreso* progreso = nullptr);
  // The coefficient of the calf that a sire and a dam would have, from a
  // root that exists only here.
  Resultado pareja(qint32 idPadre, qint32 idMadre, Progreso* progreso = nullptr);

  // Ancestors that took part in the last table.
  int entradas() const { return static_cast<int>(orden_.size()); }

 private:
  Resultado calcula(int raiz, int padre, int madre, Progreso* progreso);
  double f(int x, int y) const;

  const Pedigri& p_;
  std::vector<int> posiciones_;   // dense index per position, -1 empty
  std::vector<int> entrada_;      // dense index -> entry number, by marca_
  std::vector<unsigned> marca_;   // run stamp of entrada_ and estado_
  std::vector<char> estado_;      // ordering: 0 new, 1 in progress, 2 placed
  std::vector<int> primera_;      // first (lowest) position of each entry
  std::vector<int> orden_;        // dense index of each entry, parents first
  std::vector<int> pila_;
  std::vector<double> tabla_;     // entries x entries, symmetric
  int lado_ = 0;
  unsigned corrida_ = 0;
};

// The message shown for a pedigree that cannot be computed.
QString TextoIncoherencia(db::Database& bd, const Resultado& r);

// The computation of one animal on the interface thread, as every window
// calls it: loads the pedigree, sets textoConsanguinidad and
// valorConsanguinidad (completed runs only) and gives the text, "" when
// cancelled or when the pedigree is incoherent (the user is told why).
QString CalculaConsanguinidad(qint32 idFicha, Progreso* progreso = nullptr);
// The same for a planned mating, from a virtual root.
QString CalculaConsanguinidadPareja(qint32 idPadre, qint32 idMadre, Progreso* progreso = nullptr);

}  // namespace genealogy
