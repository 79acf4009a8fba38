#pragma once
// The ancestors pop-up of the bull windows: sire, dam and the sire of each,
// with their codes, names and tienta scores, and whether each belongs to
// the current herd.

#include <QString>

#include "platform/Db.h"

namespace genealogy {

struct AntepasadoPopup {
  bool hay = false;       // a row is shown
  QString codigo;         // sigla, guarismo, number
  QString nombre;
  QString notas;          // tienta scores, one blank between them
  bool otraGanaderia = false;  // written in red
};

struct GenealogiaPopup {
  bool encontrado = false;  // the animal is one of the current herd's
  AntepasadoPopup padre, madre, abueloPaterno, abueloMaterno;
};

// The tienta scores of an animal in the order the database gives them.
QString DameNotasTienta(db::Database& bd, qint32 id);
GenealogiaPopup LeeGenealogia(db::Database& bd, qint32 ficha, qint32 idGanaderia);

}  // namespace genealogy
