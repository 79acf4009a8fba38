#pragma once
// The customised one-animal sheet: the animal and its ancestors by their
// ancestor codes, its score, coat, tienta and first characteristic, and the
// list of its offspring.

#include <QString>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace reports::corvino {

struct HojaEjemplar {
  bool existe = false;
  // Ancestor lines: the animal, sire, dam, sire's sire, sire's dam, dam's
  // sire, dam's dam.
  QString txtEjemplar, txtPadre, txtMadre, txtAbueloPaterno, txtAbuelaPaterna, txtAbueloMaterno, txtAbuelaMaterna;
  QString txtPuntuacionEjemplar, txtResenaEjemplar;
  QString txtFechaTienta, txtObservacionesTienta;
  QString txtCaracteristicaEjemplar;
  bool macho = false;
  // One row per offspring and combination of its tientas and bullfights:
  // CG, Sexo, Nombre, PuntuaTemp, NomPM (the other parent), GuarismoPM,
  // ObserAnimal, ObservacionesA...
  db::Snapshot hijos;
};

// Reads the sheet of the animal (read-only).
HojaEjemplar LeeHojaEjemplar(db::Database& bd, qint64 idFicha);
// Its pages, A4 portrait.
informe::Documento DocumentoHojaEjemplar(const HojaEjemplar& h);

}  // namespace reports::corvino
