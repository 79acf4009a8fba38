#pragma once
// The customised lidia and tienta records as text lines: the animal and its pedigree
// with scores, its coat codes, score and tienta observations, the score
// types, its bullfight and the grading sections marked in the catalogue
// (Datos), with the grades written as codes, abbreviations or descriptions.

#include <QString>
#include <QVector>

#include "platform/Informe.h"

namespace db {
class Database;
}

namespace reports::fichas {

struct LineaInforme {
  QString linea;
  bool apartado = false;  // a heading row (a grading category)
};

// Appends `texto` as rows of 20 blanks and 100 characters (cut at exactly
// 100, the last row filled to 120).
void AnadeLineaInforme(QVector<LineaInforme>& lineas, const QString& texto);
// The grade column by `mostrar`: "Codigo" (3), "Abreviatura" (9),
// "Descripcion" (18); anything else prints the abbreviation.
struct ColumnaGrado {
  QString campo;
  int ancho;
};
enum class Registro { Lidia, Tienta };
ColumnaGrado ColumnaDe(const QString& mostrar, Registro tipo = Registro::Lidia);

// The lidia or tienta record of the animal (read-only).
QVector<LineaInforme> GeneraFicha(db::Database& bd, qint64 idFicha, const QString& mostrar, Registro tipo);
inline QVector<LineaInforme> GeneraFichaLidia(db::Database& bd, qint64 idFicha, const QString& mostrar) {
  return GeneraFicha(bd, idFicha, mostrar, Registro::Lidia);
}
inline QVector<LineaInforme> GeneraFichaTienta(db::Database& bd, qint64 idFicha, const QString& mostrar) {
  return GeneraFicha(bd, idFicha, mostrar, Registro::Tienta);
}
// Replaces the rows of T_INFORME_CALIFICACIONES with the lines, in one
// transaction: a failure leaves the table as it was.
void GuardaInformeCalificaciones(db::Database& bd, const QVector<LineaInforme>& lineas);
// The lines kept in T_INFORME_CALIFICACIONES, in the order written.
QVector<LineaInforme> LeeInformeCalificaciones(db::Database& bd);
// The record's pages: A5 landscape on a cuartilla, else A4 portrait; the
// herd's name at the top; headings 12 points bold, the rest 8 points bold,
// fixed pitch.
informe::Documento DocumentoFicha(const QVector<LineaInforme>& lineas, bool cuartilla, const QString& ganaderia);
// Empties T_INFORME_CALIFICACIONES.
void VaciaInformeCalificaciones(db::Database& bd);

}  // namespace reports::fichas
