#pragma once
// The record texts of the tablet export: an animal's characteristics, its
// tienta grades and its lidia grades, each as one line. Each family's
// catalogue (sections, subsections, types) and all its entries are read once;
// the texts are then built in memory, with no writes to the catalogue's
// marks.

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

namespace db {
class Database;
}

namespace sincro {

enum class Familia { Caracteristicas, Tienta, Lidia };

class TextosRegistro {
 public:
  TextosRegistro(db::Database& bd, Familia f);
  ~TextosRegistro();
  // The animal's line; "" when it has nothing in the catalogue.
  QString texto(qint32 idFicha) const;

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};

// The three lines, built from one read of each catalogue.
struct TextosEjemplar {
  explicit TextosEjemplar(db::Database& bd);
  TextosRegistro caracteristicas;
  TextosRegistro tienta;
  TextosRegistro lidia;
};

}  // namespace sincro
