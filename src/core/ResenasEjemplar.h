#pragma once
// Short texts of a reseña (abbreviations, codes), the stored abbreviation of
// the animals a report prints, and where a picked coat code goes.

#include <QString>
#include <QStringList>

namespace animals {

// The abbreviations of the known codes joined by ", ", at most 100
// characters.
QString DameResenaAbreviada(const QString& resena);
// The same for many, reading the catalogue once.
QStringList DameResenasAbreviadas(const QStringList& resenas);
// The known codes as the catalogue stores them, joined by ", ", at most 100
// characters.
QString DameCodigosResena(const QString& resena);
// The same for many, reading the catalogue once.
QStringList DameCodigosResenas(const QStringList& resenas);
// SQL: the first six codes of `tabla`.Resena joined by "-" (a "-" before
// each code after the first that is not empty); empty without a reseña.
QString ResenaSeisCodigosSql(const QString& tabla);
// Refreshes ResAbrevia of the animals marked with selgen.
void ActualizaResenaAbreviada();
// Refreshes ResAbrevia of the bulls of a bullfight.
void ActualizaResenaAbreviadaLidia(qint32 idLidia);

// A picked coat code for seven boxes: the box it goes into and the text
// written, or a message. `dobleClick` false is the Space key.
struct EleccionPelo {
  int caja = -1;    // 0..6; -1 writes nothing
  QString valor;
  QString mensaje;  // shown when not empty
};
EleccionPelo EligePelo(const QString& origen, const QStringList& cajas, const QString& codigo, bool dobleClick);

}  // namespace animals
