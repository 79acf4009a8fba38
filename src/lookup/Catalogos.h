#pragma once
// The lookup tables: each one's table and key, the columns of other tables
// that hold its keys, and a deletion that refuses a row still in use. Also
// the literal text match of the list searches and the fixed causes of exit.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace lookup {

using Valores = QVector<QPair<QString, QVariant>>;

// A column of another table that holds keys of a lookup table.
struct Uso {
  QString tabla;
  QString columna;
  QString singular;  // "tienta"
  QString plural;    // "tientas"
};

struct Catalogo {
  QString tabla;
  QString clave;
  QString nombre;     // "este torero": how the refusal names the row
  QString pronombre;  // "lo" or "la"
  QVector<Uso> usos;
};

namespace cat {
extern const Catalogo Veterinarios;
extern const Catalogo CausasVacaVacia;
extern const Catalogo Termos;
extern const Catalogo Pajuelas;
extern const Catalogo MetodosDiagnostico;
extern const Catalogo Razas;
extern const Catalogo FormasPago;
extern const Catalogo TrofeosToro;
extern const Catalogo TrofeosTorero;
extern const Catalogo Destinos;
extern const Catalogo Empresarios;
extern const Catalogo Representantes;
extern const Catalogo Paises;
extern const Catalogo Provincias;
extern const Catalogo Localidades;
extern const Catalogo Plazas;
extern const Catalogo Mataderos;
extern const Catalogo Toreros;
extern const Catalogo Resenas;
}  // namespace cat

// "" when no row of another table holds the key; otherwise the Spanish
// message that refuses the deletion, with how many rows use it.
QString UsosDe(const Catalogo& c, qint64 clave);

// Deletes the row in one transaction. While other rows use it nothing is
// deleted and the refusal is returned; otherwise `antes` runs first (rows
// that the deletion frees) and "" is returned. Database errors throw.
QString EliminaFila(const Catalogo& c, qint64 clave, const std::function<void()>& antes = {});

qint64 Inserta(const Catalogo& c, const Valores& valores);
void Actualiza(const Catalogo& c, qint64 clave, const Valores& valores);

// How the searches of the lists compare: the typed text is taken literally,
// letters without regard to case or accents. A Null value never matches.
enum class Busqueda { Contiene, Empieza, Igual };
bool Coincide(const QVariant& valor, const QString& texto, Busqueda modo);

// The causes of exit offered by the picker, in order. "T" stands twice.
struct CausaBaja {
  QString codigo;
  QString texto;
};
const QVector<CausaBaja>& CausasBaja();

// The key, as text, of the T_CAUSABAJA row whose description is the given
// text (case and accents aside, never a part of a longer text); "" when
// there is none.
QString SacaCodCausaBajaTabla(const QString& descripcion);

}  // namespace lookup
