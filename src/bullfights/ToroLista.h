#pragma once
// The bull window of the older bullfight list: its list of animals, the
// bull row it changes, and its searches over the list.

#include <QString>
#include <QVector>

#include "core/Comprobaciones.h"
#include "platform/Db.h"

namespace bullfights {

// The animals the window lists, without ORDER BY: to add a bull, the herd's
// living numbered males whose destino is not 3 and that have no fought row;
// to change one (cambio), the animal idFicha alone. Columns: A_Fichas,
// A_Explotaciones, A_Ganaderias, A_Destinos, Sigla, Sexo, Numero, NumeroTres,
// Guarismo, FechaNacimiento, NumeroIdentificacion, Nombre, NumeroCrotal,
// codDestino, Descripcion.
QString ConsultaFichasLista(bool cambio, qint64 idFicha, qint32 idGanaderia, db::Params& p);
enum class OrdenLista { NumeroGuarismo, Nombre, Numero };
QString OrdenFichasLista(OrdenLista orden);

// A stored bull row as the window shows it. The trophies come back as keys
// (the row's key, or the trophy of its stored short code) with their
// descriptions; the torero's key is 0 when that torero no longer exists.
struct ToroDeLista {
  bool existe = false;
  QString torero;
  qint64 idTorero = 0;
  QString codTrofeoToro = QStringLiteral("-1"), codTrofeoTorero = QStringLiteral("-1");
  QString trofeoToro, trofeoMatador;
  QString codigoToro, codigoMatador;  // the short codes stored in the row
  QString cVideo, obserToro, obserMatador, orden, pesoCanal, pesoVivo, pesetas, euros;
  core::Precio precio;  // as stored
  bool indultado = false;
};
ToroDeLista LeeToroLista(qint64 idToroLidia);

// Takes that destino into the program-wide destino selection; false (and
// idDestinoSel -1) when there is no such destino.
bool TomaDestino(qint64 idDestino);

// The searches of the window, over the rows in their shown order; the typed
// text is a value, never a pattern. -1 when nothing matches.
// By name: the first name holding the text, else the first sorting after it.
int FilaPorNombre(const QVector<QString>& nombres, const QString& texto);
// By number: the first number holding the digits of the typed number (a text
// that is not a number counts as 0), else the first greater one; with
// guarismo set, only rows of that guarismo count.
struct FilaNumero {
  QString numero, guarismo;
};
int FilaPorNumero(const QVector<FilaNumero>& filas, const QString& texto, const QString* guarismo = nullptr);

}  // namespace bullfights
