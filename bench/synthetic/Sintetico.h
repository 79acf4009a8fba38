#pragma once
// A made-up breeder's database for benchmarks and tests: own and outside
// herds with their farms, and animals bred year after year in closed herds
// (few sires, used for years, sons of the best sires put to their half
// sisters), with their tientas, bullfights, characteristics, lots, register
// book, sales, purchases and photos. The same semilla always gives the same
// database.

#include <QString>
#include <QtGlobal>

namespace sintetico {

struct Opciones {
  int animales = 50000;
  quint64 semilla = 1;
  int ganaderiasPropias = 3;
  int ganaderiasAjenas = 40;
};

struct Resumen {
  int animales = 0;                    // rows of T_FICHAS, the reserved one left out
  int primerAnio = 0, ultimoAnio = 0;  // years of the herds' births
  int generaciones = 0;                // longest line of ancestors, the animal included
  int mediosHermanos = 0;              // calves whose sire and dam share a parent
  int sementales = 0;
  int ganaderias = 0;
  int explotaciones = 0;
  int tientas = 0;
  int lidias = 0;
  int torosLidiados = 0;
  int encierros = 0;
  int lotes = 0;
  int vacasEnLotes = 0;
  int caracteristicas = 0;
  int historico = 0;
  int apuntesRegistro = 0;
  int ventas = 0;
  int compras = 0;
  int fotos = 0;
  qint64 filas = 0;  // rows written in all
};

// Creates carpeta/ferrumba.imp as the installation does and fills it in one
// transaction; on failure no file is left. Refuses (db::Error) when the file
// already exists or the animals asked for cannot hold the founding herds.
Resumen Genera(const QString& carpeta, const Opciones& opciones);

// The summary as lines of text, one figure per line.
QString Texto(const Resumen& r);

}  // namespace sintetico
