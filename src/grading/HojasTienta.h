#pragma once
// The tienta sheets (the lines kept in T_FICHATIENTA, in three layouts) and
// the customised tientas listing, as printable documents.

#include <QImage>
#include <QString>

#include "platform/Informe.h"

namespace grading {

// What the sheet of one animal (layout 2) shows beside its lines.
struct CabeceraHojaTienta {
  qint32 idFicha = -1;
  QString Nombre, codgen, NumeroIden, FechaNacimiento;
  // Father, mother, father's father, father's mother, mother's father,
  // mother's mother: name, CG and score text.
  QString nombres[6], codigos[6], puntuaciones[6];
};

// The animal's first default photo whose file, inside `fotos`, can be read,
// stretched to 640 × 480 pixels (decoded at that size); a null image when
// there is none.
QImage FotoPredeterminada(qint32 ficha);
// The program's logo from img/, read at the size it prints in a box of
// `caja` twips (a null image when missing).
QImage LogoPrograma(const QSizeF& caja);

// The sheet of layout 1 or 3: its CG text and its lines with four values.
informe::Documento HojaTienta(int tipoHoja, const QString& codgen);
// The sheet of one animal, layout 2: identity, photo, pedigree, logo twice and
// its lines with ten values.
informe::Documento HojaTientaAnimal(const CabeceraHojaTienta& c);

// Every tienta of the database with its animal and torero, one line per
// grade the animal holds.
QString ConsultaListadoTientas();
informe::Documento ListadoTientas();

}  // namespace grading
